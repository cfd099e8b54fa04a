/*
 * Turns four parameter messages into calls on the run states, the set-up control and the level
 * engine. A new measurement function first resets whatever is running, then raises the set-up
 * flags and sends the request, and only then switches SLMParam and the engine. Later run-state
 * events are routed by the function held in SLMParam, so the two handlers depend on each other
 * through it.
 */
#include "DSP/Thread/DspEngineHandlers.h"

#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/LevelChainStages.h"
#include "DSP/SLM/SL.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Thread/DspOutputs.h"
#include "DSP/Thread/DspSetupCtrl.h"
#include "ValueSets/MeasFunction.h"
#include "ZelLog.h"
#include "ThreadIdsMeasurement.h"

namespace Qor_Engine
{
CDspMeasFunction DspMeasFunction;
CPhDspRunStatus PhDspRunStatus;
CLumexLiveDataActiveHandler LumexLiveDataActiveHandler;
CDspVmdSensorDataHandler DspVmdSensorDataHandler;

namespace
{
// Null when there is no engine or the reference is of another type, so callers test the result
// before they use it.
CSL* engine()
{
    return dynamic_cast<CSL*>(GetSLRef());
}

// Lowering goes through SetSetupInProgress too, so clearing a raised SETUP_DSP also sends its
// message to the post-processing thread.
void setAllSetups(bool bInProgress)
{
    for (unsigned i = 0; i < CDSPSetupCtrl::SETUP_N; ++i)
        DSPSetupCtrl.SetSetupInProgress(static_cast<CDSPSetupCtrl::ESetup>(i), bInProgress);
}
}  // namespace

bool CDspMeasFunction::registerObjectToDispatcher()
{
    return registerMyParam(CParams::MEAS_FUNCTION);
}

void CDspMeasFunction::handleParam(CStdMsg& msg)
{
    const uint32_t u32Function = msg.getUInt();
    if (DSPSLMRunState.getState() != CDspRunStateCtrl::STOPPED)
        DSPSLMRunState.Reset();
    if (!RT60RunState().IsIdle())
        RT60RunState().Reset();
    // Raised before the request goes out, so the gate is already shut while the new set-up is on
    // its way.
    setAllSetups(true);
    // A value above STIPA must not reach the table lookup below. No request is sent for it, so no
    // answer would ever lower the flags; they are lowered here, though the run states stay reset.
    if (u32Function > CMeasFunction::STIPA)
    {
        setAllSetups(false);
        return;
    }
    const auto eFunction = static_cast<CMeasFunction::Enum>(u32Function);
    // The overload of a result the core loads with the set-up must not be
    // cleared by the start-up's first announcement after it.
    DSPSLMRunState.announceOverloadOnce();
    DSPSetupCtrl.requestSetup(CMeasFunction::m_eDspSetupParamTable[eFunction]);
    if (eFunction == CMeasFunction::SOUND_INSULATION)
        return;  // the level meter's chain stays in place
    SLMParam.SetMeasFunction(eFunction);
    CSampleBlockIntervalReset::ResetOnMeasStartAndMeasFctChange(CBandAndReset::RESET_AT_START);
    if (CSL* pEngine = engine())
        pEngine->SetMeasFunction(eFunction);
}

bool CPhDspRunStatus::registerObjectToDispatcher()
{
    return registerMyParam(CParams::CORE_RUNSTAT_EVENT);
}

void CPhDspRunStatus::handleParam(CStdMsg& msg)
{
    const auto eEvent = static_cast<COnCoreRunstatEvent::Enum>(msg.getUInt());
    if (SLMParam.GetMeasFunction() != CMeasFunction::REVERBERATION_TIME)
    {
        DSPSLMRunState.SetCoreEvent(eEvent);
        return;
    }
    RT60RunState().SetCoreEvent(eEvent);
    // The receiver is to see the signal processing as the sender, not the event's original source.
    msg.setSource(DSP);
    // The message goes on as it is; nothing here touches it afterwards.
    DspOutputs().sendToPostProc(msg);
}

bool CLumexLiveDataActiveHandler::registerObjectToDispatcher()
{
    return registerMyParam(CParams::SLM_LUMEX_LIVE_DATA_ACTIVE);
}

void CLumexLiveDataActiveHandler::handleParam(CStdMsg& msg)
{
    if (!IsSLParentValid())
        return;
    if (CSL* pEngine = engine())
        pEngine->SetLumexLiveDataEnabled(msg.getUInt());
}

bool CDspVmdSensorDataHandler::registerObjectToDispatcher()
{
    return registerMyParam(CParams::SENSOR_DATA);
}

void CDspVmdSensorDataHandler::handleParam(CStdMsg& msg)
{
    if (!msg.hasPayload() || msg.hheapobj().dataptr() == nullptr)
        return;
    RT60BandsContainer.ResetRealtimeProcessing();
}
}  // namespace Qor_Engine
