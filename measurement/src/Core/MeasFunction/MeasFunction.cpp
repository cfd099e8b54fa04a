#include "Core/MeasFunction/MeasFunction.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/Neighbours/MeasFunctionTimeNeighbours.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ParamMemory/ParamRequestHandler.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
CMeasFunctionHandler MeasFunctionHandler;

namespace
{
CMeasFunction::Enum asFunction(uint32_t u32Value)
{
    return u32Value <= CMeasFunction::NOISE_CURVES ? static_cast<CMeasFunction::Enum>(u32Value) : CMeasFunction::SLM;
}

// The value a MEAS_FUNCTION message carries, in its value words or (as
// another program may send it) in a payload, which is returned to the heap.
uint32_t takeValue(CStdMsg& msg)
{
    uint32_t u32Value = 0;
    uint32_t u32Available = 0;
    const void* pValue = CCoreParamHandler::valueOf(msg, u32Available);
    if (pValue != nullptr && u32Available >= sizeof(u32Value))
        std::memcpy(&u32Value, pValue, sizeof(u32Value));
    msg.freePayload();
    return u32Value;
}
}  // namespace

CMeasFunction::Enum getCurrentMeasFunction()
{
    return asFunction(ParamData.getValue(CParams::MEAS_FUNCTION));
}

bool isMeasFunctionActive(CMeasFunction::Enum eFunction)
{
    return getCurrentMeasFunction() == eFunction;
}

CMeasFunction::Enum getMappedMeasFunction()
{
    const CMeasFunction::Enum eFunction = getCurrentMeasFunction();
    if (eFunction != CMeasFunction::SOUND_INSULATION)
        return eFunction;
    const uint32_t u32Select = ParamData.getValue(CParams::SI_TOP_MENU_SELECT);
    // A selection beyond the table is a sound-insulation sub-measurement too.
    return u32Select < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eBaseMeasFunctionTable[u32Select]
                                                : CMeasFunction::SOUND_INSULATION;
}

bool isMappedMeasFunctionActive(CMeasFunction::Enum eFunction)
{
    return getMappedMeasFunction() == eFunction;
}

uint32_t CMeasFunctionHandler::getValue(CParams::Enum)
{
    return getCurrentMeasFunction();
}

void CMeasFunctionHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
}

void CMeasFunctionHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    msg.freePayload();
    CoreOutbox.sendAsciiRemoteSetResponse(CParams::MEAS_FUNCTION, CRemoteResponseError::NOT_IMPLEMENTED);
}

bool CMeasFunctionHandler::hasMeasFunctionChanged(uint32_t u32Function) const
{
    // Resuming or loading a stored measurement re-applies even the same
    // function: its settings have just replaced the current ones.
    return SavePath().isPartitionFlagSet() || asFunction(u32Function) != getCurrentMeasFunction();
}

void CMeasFunctionHandler::disableDspMeasurementSeries()
{
    if (m_bMeasSeriesDisabled)
        return;
    switch (getCurrentMeasFunction())
    {
    case CMeasFunction::SOUND_INSULATION:
        TopMenuSelectHandler().sendMeasurementSeriesEnable(false);
        break;
    case CMeasFunction::REVERBERATION_TIME:
        // Bypassing the function gate: the series belongs to the function
        // that is being left.
        if (ParamData.getValue(CParams::RT60_MEAS_SERIES_ENABLED) == COffOn::ON)
            CoreOutbox.sendToPostProcBypassChecks(CParams::RT60_MEAS_SERIES_ENABLED, static_cast<uint32_t>(COffOn::OFF));
        break;
    case CMeasFunction::SLM:
        if (ParamData.getValue(CParams::SLM_MEAS_SERIES_ENABLED) == COffOn::ON)
            CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_ENABLED, static_cast<uint32_t>(COffOn::OFF));
        break;
    case CMeasFunction::STIPA:
    case CMeasFunction::NOISE_CURVES:
        break;
    }
    m_bMeasSeriesDisabled = true;
}

void CMeasFunctionHandler::updateFolderStructure()
{
    SavePath().setFolderStructure(AsciiRemRecordingFolderStructureHandler().getValue());
}

void CMeasFunctionHandler::resetParams()
{
    for (const CParams::Enum eId : {CParams::MEASUREMENT_OVERLOAD, CParams::RUN_STATUS})
    {
        CCoreParamHandler* pHandler = CParamRequestHandler::getDispatcherObj(eId);
        if (pHandler == nullptr)
            continue;
        ParamData.setValueToDefault(eId);
        pHandler->handleUiRequest(eId, CLIENT_ALL);
    }
}

void CMeasFunctionHandler::initAtStartup()
{
    const CMeasFunction::Enum eMapped = getMappedMeasFunction();
    // Nothing is being refused at start: the gate has nothing to judge.
    CoreOutbox.sendToPostProcBypassChecks(CParams::MEAS_FUNCTION, static_cast<uint32_t>(eMapped));
    CoreOutbox.sendToDspBypassChecks(CParams::MEAS_FUNCTION, static_cast<uint32_t>(eMapped));
    RecordingManager().changeRecordingFcn(eMapped);
}

void CMeasFunctionHandler::handlePavoCoreParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    const uint32_t u32Client = msg.getClient();
    uint32_t u32Value = takeValue(msg);

    const bool bChange = hasMeasFunctionChanged(u32Value);
    if (bChange)
        disableDspMeasurementSeries();
    // Cleared whatever the message was: a switch-off done for a change that
    // did not come must not stand in for the next real change.
    m_bMeasSeriesDisabled = false;

    ParamData.setValue(CParams::MEAS_FUNCTION, &u32Value, sizeof(u32Value));

    // While a stored measurement is being loaded its function is not shown
    // yet: the load reports to the displays when it is done.
    if (!SavePath().isPartitionFlagSet())
        CoreOutbox.sendToAllUis(CParams::MEAS_FUNCTION, u32Value);

    if (isMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
    {
        GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ENABLED);
        GlobalStateA.publish();
        // The threads run the engine of the selected sub-measurement.
        u32Value = getMappedMeasFunction();
    }

    if (bChange)
        applyChange(u32Value);

    CStdMsg remote = CCoreOutbox::makeMsg(CParams::REMOTE_MEAS_FUNCTION, u32Value, u32Client);
    CoreOutbox.sendToPavoCore(remote);
}

void CMeasFunctionHandler::applyChange(uint32_t u32Value)
{
    ScreenFocusSelectManagerMf.goBack(CScreenHandling::SCREEN_BACK);
    CoreOutbox.sendToPostProc(CParams::MEAS_FUNCTION, u32Value);
    CoreOutbox.sendToDsp(CParams::MEAS_FUNCTION, u32Value);
    CGlobalStateInit::exec();
    RecordingManager().changeRecordingFcn(asFunction(u32Value));
    RunStatusManager.resetPauseAtMeasFunctionChange();
    resetParams();
    TaManager().setLed();
    StartTime.setInvalid();
    AsciiRemRecordingFolderStructureHandler().updateGlobalState();
    AsciiRemConfigLoadFinishedHandler().onMeasFcnChangeFinished();
    updateFolderStructure();
    ZEL_LOG(INFO, "switched measurement to %s", CMeasFunction::m_pi8ReportTextTable[getCurrentMeasFunction()]);
}
}  // namespace Qor_Engine
