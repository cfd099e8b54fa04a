#include "Core/DspSetup/DspSetupHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ParamMemory/ParamRequestHandler.h"
#include "Core/StartupSync/StartupSync.h"
#include "ValueSets/ControlSelections.h"
#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
// Built in this order: simple forwarder, block-running forwarder, SLM, RT60,
// SI, STIPA set-up handler.
CSimpleForwardToDspHandler SimpleForwardToDspHandler;
CBlockRunningForwardToDspHandler BlockRunningForwardToDspHandler;
CSlmDspSetupHandler SlmDspSetupHandler;
CRT60DspSetupHandler RT60DspSetupHandler;
CSiDspSetupHandler SiDspSetupHandler;
CStipaDspSetupHandler StipaDspSetupHandler;

namespace
{
uint32_t registeredValue(CParams::Enum eId)
{
    if (CCoreParamHandler* pHandler = CParamRequestHandler::getDispatcherObj(eId))
        return pHandler->getValue(eId);
    return ParamData.getValue(eId);
}

bool isOn(CParams::Enum eId)
{
    return registeredValue(eId) == COffOn::ON;
}
}  // namespace

CDspSetupHandlerBase::CDspSetupHandlerBase(CParams::Enum eDspSetupParam, const CDspInitBase& dspInit,
                                           const CDspInitBase& postProcInit, CParams::Enum ePostProcSetupParam)
    : m_eDspSetupParam(eDspSetupParam),
      m_DspInit(dspInit),
      m_PostProcInit(postProcInit),
      m_ePostProcSetupParam(ePostProcSetupParam)
{
}

hheapobj_t CDspSetupHandlerBase::getSetupValueList(const CDspInitBase* pList)
{
    if (pList == nullptr || pList->getNumOfParams() == 0)
        return hheapobj_t();
    const uint32_t u32Count = pList->getNumOfParams();
    if (u32Count > DSP_INIT_MAX_PARAMS)
    {
        // The receiving thread reads one 512-byte record; a longer list
        // would be written past the buffer.
        ZEL_LOG(CRIT, "Set-up list of %u parameters exceeds the %u of a set-up record", u32Count,
                static_cast<unsigned>(DSP_INIT_MAX_PARAMS));
        return hheapobj_t();
    }
    const hheapobj_t h = hheapobj_t::alloc(SETUP_LIST_BYTES);
    auto* pu8Data = static_cast<uint8_t*>(h.dataptr());
    if (pu8Data == nullptr)
        return hheapobj_t();
    std::memset(pu8Data, 0, SETUP_LIST_BYTES);
    for (uint32_t i = 0; i < u32Count; ++i)
    {
        const uint32_t u32Value = registeredValue(pList->getParam(i));
        std::memcpy(pu8Data + i * sizeof(uint32_t), &u32Value, sizeof(u32Value));
    }
    return h;
}

void CDspSetupHandlerBase::sendSetupValueList(const CDspInitBase* pDspInit, const CDspInitBase* pPostProcInit,
                                              CParams::Enum eDspMsg, CParams::Enum ePostProcMsg)
{
    const hheapobj_t hPostProc = getSetupValueList(pPostProcInit);
    if (hPostProc.dataptr() == nullptr)
    {
        ZEL_LOG(CRIT, "Msg Payload Heap Allocation Failed in %s", __FILE__);
        ZEL_ASSERT(0);
    }
    else
    {
        CoreOutbox.sendToPostProcBypassChecks(ePostProcMsg, hPostProc);
    }
    const hheapobj_t hDsp = getSetupValueList(pDspInit);
    if (hDsp.dataptr() == nullptr)
    {
        ZEL_LOG(CRIT, "Msg Payload Heap Allocation Failed in %s", __FILE__);
        ZEL_ASSERT(0);
    }
    else
    {
        CoreOutbox.sendToDspBypassChecks(eDspMsg, hDsp);
    }
}

void CDspSetupHandlerBase::finishSetup()
{
    MfCoreSyncedHandler.setDspInitialized();
    CoreOutbox.sendToPostProcBypassChecks(CParams::SYNC_SETUP_FINISHED, 1u);
    CoreOutbox.sendToDspBypassChecks(CParams::SYNC_SETUP_FINISHED, 1u);
}

void CDspSetupHandlerBase::updateDsp()
{
    sendSetupValueList(&m_DspInit, &m_PostProcInit, m_eDspSetupParam, m_ePostProcSetupParam);
}

CSlmDspSetupHandler::CSlmDspSetupHandler()
    : CDspSetupHandlerBase(CParams::SLM_DSP_SETUP, SlmDspInit, SlmPostProcInit, CParams::SLM_POST_PROC_SETUP)
{
}

void CSlmDspSetupHandler::handleDspRequest(CParams::Enum /*eId*/)
{
    sendOwnLists();
    if (!isMeasFunctionActive(CMeasFunction::SLM))
    {
        // The level meter runs for a sound-insulation sub-measurement.
        SiDspSetupHandler.updateDsp();
        CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_ENABLED, 1u);
        TopMenuSelectHandler().updateDsp();
    }
    else if (isOn(CParams::SLM_MEAS_SERIES_ENABLED))
    {
        CoreOutbox.sendToDsp(CParams::SLM_MEAS_SERIES_ENABLED, 1u);
        SlmResultDataManager().loadSeries();
        if (SavePath().isSeriesResumeMarked())
            MeasSeriesButtonEventHandler().resumeSlmSeries();
    }
    else
    {
        SlmResultDataManager().loadResult();
    }
    finishSetup();
}

CRT60DspSetupHandler::CRT60DspSetupHandler()
    : CDspSetupHandlerBase(CParams::RT60_DSP_SETUP, Reverberation_TimeDspInit, Reverberation_TimePostProcInit,
                           CParams::RT60_POST_PROC_SETUP)
{
}

void CRT60DspSetupHandler::handleDspRequest(CParams::Enum /*eId*/)
{
    sendOwnLists();
    if (isMeasFunctionActive(CMeasFunction::REVERBERATION_TIME))
    {
        if (isOn(CParams::RT60_MEAS_SERIES_ENABLED))
        {
            CoreOutbox.sendToPostProc(CParams::RT60_MEAS_SERIES_ENABLED, 1u);
            Rt60ResultDataManager().loadSeries();
            if (SavePath().isSeriesResumeMarked())
                MeasSeriesButtonEventHandler().resumeRt60Series();
        }
        else
        {
            Rt60ResultDataManager().loadResult();
        }
    }
    else
    {
        SiDspSetupHandler.updateDsp();
        CoreOutbox.sendToPostProcBypassChecks(CParams::RT60_MEAS_SERIES_ENABLED, 1u);
        TopMenuSelectHandler().updateDsp();
    }
    finishSetup();
}

CSiDspSetupHandler::CSiDspSetupHandler()
    : CDspSetupHandlerBase(CParams::SI_DSP_SETUP, Sound_InsulationDspInit, Sound_InsulationPostProcInit,
                           CParams::SI_POST_PROC_SETUP)
{
}

void CSiDspSetupHandler::handleDspRequest(CParams::Enum /*eId*/)
{
    sendOwnLists();
    TopMenuSelectHandler().updateDsp();
    finishSetup();
}

CStipaDspSetupHandler::CStipaDspSetupHandler()
    : CDspSetupHandlerBase(CParams::STIPA_DSP_SETUP, StipaDspInit, StipaPostProcInit, CParams::STIPA_POST_PROC_SETUP)
{
}

void CStipaDspSetupHandler::handleDspRequest(CParams::Enum /*eId*/)
{
    sendOwnLists();
    finishSetup();
    StipaRecordingManager().setupDsp();
    StipaResultDataManager().loadResult();
}

bool CSimpleForwardToDspHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {
        CParams::SLM_WB_PERCENTILE_SOURCE_SELECTION,
        CParams::SLM_PANEL_1_LIMIT_ON,
        CParams::SLM_PANEL_2_LIMIT_ON,
        CParams::SLM_PANEL_3_LIMIT_ON,
        CParams::SLM_PANEL_4_LIMIT_ON,
        CParams::SLM_PANEL_5_LIMIT_ON,
        CParams::SLM_K_SET_MEAS_TIME,
    };
    return registerMyParams(kaeIds);
}

void CSimpleForwardToDspHandler::handleUiParam(CStdMsg& msg)
{
    // The displays consume their message; the DSP gets its own.
    CStdMsg toDsp;
    const bool bCopied = toDsp.copy(msg);
    storeAndSendToAllUis(msg);
    if (bCopied)
        CoreOutbox.sendToDsp(toDsp);
}

bool CBlockRunningForwardToDspHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {
        CParams::UNITS_NONE, CParams::UNITS_LEVEL, CParams::UNITS_LEVEL_SLM_SPECTRUM, CParams::UNITS_LEVEL_SLM,
        CParams::UNITS_DB,   CParams::UNITS_PROMINENCE, CParams::UNITS_PERCENTILE,
    };
    return registerMyParams(kaeIds);
}

void CBlockRunningForwardToDspHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    CStdMsg toDsp;
    const bool bCopied = toDsp.copy(msg);
    storeAndSendToAllUis(msg);
    // sendToDsp passes nothing on for a refused change.
    if (bCopied)
        CoreOutbox.sendToDsp(toDsp);
}
}  // namespace Qor_Engine
