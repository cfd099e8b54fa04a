#include "Core/Remote/ConfigLoadHandlers.h"

#include "Core/DspSetup/DspSetupHandlers.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/MeasFunctionTimeNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/ResultDataManager.h"
#include "Core/Remote/RemoteServiceHandlers.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/RunStatus/StartupMeasResume.h"
#include "Payloads/StorageExplorer.h"
#include "ThreadIdsMeasurement.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
using P = CParams;
using RE = CRemoteResponseError;
using A = CAsciiRemConfigLoadFinishedHandler;

// CConfigLoadSetupMode.
constexpr uint32_t kSetupKeepResults = 0;
constexpr uint32_t kSetupResetFunction = 1;
constexpr uint32_t kSetupAllScopes = 2;

constexpr std::size_t kTextSize = 116;

uint32_t shadowValue(P::Enum eId)
{
    uint32_t u32 = 0;
    ShadowParamData.at(eId).element().get(&u32, sizeof(u32));
    return u32;
}
uint32_t storedValue(P::Enum eId)
{
    return ParamData.getValue(eId);
}
bool isDailyOnInShadow()
{
    return shadowValue(P::SLM_DAILY_MEAS_ON) != 0;
}
bool isDailyOnNow()
{
    return storedValue(P::SLM_DAILY_MEAS_ON) != 0;
}
bool isSeriesEnabled()
{
    return GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED);
}
bool isRunning()
{
    return RunStatusManager.isMeasurementRunning();
}
void answerRemote(P::Enum eId, RE::Enum eCode)
{
    CoreOutbox.sendAsciiRemoteSetResponse(eId, eCode);
}
}  // namespace

CConfigurationLoadStatus ConfigurationLoadStatusObj;
CAsciiRemConfigLoadStartHandler AsciiRemConfigLoadStartHandlerObj;
CAsciiRemConfigLoadFinishedHandler* CAsciiRemConfigLoadFinishedHandler::m_Instance = nullptr;
CAsciiRemConfigLoadFinishedHandler AsciiRemConfigLoadFinishedHandlerObj;
CConfigLoadStateHandler ConfigLoadStateHandlerObj;
CSlmAutoRunHandler SlmAutoRunHandlerObj;

// ---- start ----

void CAsciiRemConfigLoadStartHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    CConfigurationLoadStartParam::SData start{};
    msg.getValue64(&start);
    CConfigurationLoadStatus& status = ConfigurationLoadStatusObj;
    status.m_u32SetupMode = start.SetupMode;
    status.m_u32Source = start.Source;
    status.m_eMeasFunction = start.MeasFunction < CMeasFunction::ENUM_N
                                 ? static_cast<CMeasFunction::Enum>(start.MeasFunction)
                                 : CMeasFunction::SLM;
    if (!isLoadAllowed())
    {
        answerRemote(P::CONFIG_LOAD_START, RE::LOCAL_OPERATION_ACTIVE);
        return;
    }
    initShadowParameter();
    status.m_iLoading = 1;
    answerRemote(P::CONFIG_LOAD_START, RE::OK);
}

bool CAsciiRemConfigLoadStartHandler::isLoadAllowed()
{
    const CConfigurationLoadStatus& status = ConfigurationLoadStatusObj;
    if (status.m_u32Source == CConfigurationLoadStatus::SOURCE_CONFIG_EXPLORER ||
        status.m_u32SetupMode == kSetupAllScopes)
        return true;
    if (isManualStopInProgress())
        return false;
    return !UserInteractionWatchDogState().isActive();
}

bool CAsciiRemConfigLoadStartHandler::isManualStopInProgress()
{
    if (SaveDialog().isPopupOpen())
        return true;
    return RunStatusManager.getStatus() == CRunStatusManager::AUTO_CIC && !SilentStop.isActive();
}

void CAsciiRemConfigLoadStartHandler::initShadowParameter()
{
    ShadowParamData.copyParamToShadowParam(ParamData);
    const uint32_t u32Mode = ConfigurationLoadStatusObj.m_u32SetupMode;
    if (u32Mode == kSetupResetFunction || u32Mode == kSetupAllScopes)
    {
        resetScopeToDefault(ShadowParamData, &GlobalResetOnConfig);
        resetScopeToDefault(ShadowParamData,
                            CMeasFunction::m_peConfigResetParamsTable[ConfigurationLoadStatusObj.m_eMeasFunction]);
    }
}

void CAsciiRemConfigLoadStartHandler::resetScopeToDefault(CShadowParamData& shadow, const CDspInitBase* pList)
{
    if (pList == nullptr)
        return;
    for (unsigned u = 0; u < pList->getNumOfParams(); ++u)
        shadow.setValueToDefault(pList->getParam(u));
}

void CAsciiRemConfigLoadStartHandler::resetAllScopesToDefault()
{
    resetScopeToDefault(ShadowParamData, &GlobalResetOnConfig);
    for (const CDspInitBase* pList : CMeasFunction::m_peConfigResetParamsTable)
        resetScopeToDefault(ShadowParamData, pList);
}

// ---- finish ----

bool CAsciiRemConfigLoadFinishedHandler::isConfigLoadAllowedAnyway()
{
    const CConfigurationLoadStatus& status = ConfigurationLoadStatusObj;
    if (status.m_eMeasFunction != CMeasFunction::SLM || status.m_u32SetupMode != kSetupResetFunction)
        return false;
    return isDailyOnInShadow() || isDailyOnNow() || shadowValue(P::SLM_AUTO_RUN) == 1 ||
           storedValue(P::SLM_AUTO_RUN) == 1;
}

bool CAsciiRemConfigLoadFinishedHandler::isRestartRequiredSettingChanged()
{
    for (uint32_t u32Id = 0; u32Id < CParams::RMBR_N; ++u32Id)
    {
        if (CParams::m_eMeasRestartRequiredTable[u32Id] == 0 || !CParamData::hasValue(u32Id))
            continue;
        const uint32_t u32Size = ParamData.getSize(u32Id);
        if (u32Size == kTextSize)
        {
            char acNow[kTextSize] = {};
            char acLoaded[kTextSize] = {};
            ParamData.get(u32Id, acNow, sizeof(acNow));
            ShadowParamData.at(u32Id).element().get(acLoaded, sizeof(acLoaded));
            if (std::memcmp(acNow, acLoaded, sizeof(acNow)) != 0)
                return true;
        }
        else if (ParamData.getValue(u32Id) != shadowValue(static_cast<P::Enum>(u32Id)))
        {
            return true;
        }
    }
    return false;
}

void CAsciiRemConfigLoadFinishedHandler::setNextAutorunAction()
{
    const uint32_t u32New = shadowValue(P::SLM_AUTO_RUN);
    const uint32_t u32Old = storedValue(P::SLM_AUTO_RUN);
    const bool bDaily = isDailyOnInShadow();
    EAction eAction = ACTION_NONE;
    const auto newAutorun = [&] {
        if (isSeriesEnabled())
            eAction = ACTION_STOP_AND_START;
        else if (!isRunning())
            eAction = ACTION_START;
    };
    if (u32Old == 1 && bDaily)
    {
        if (isRunning())
            eAction = ACTION_STOP;
    }
    else if (u32Old == 1 && u32New == 1)
    {
        newAutorun();
    }
    else if (u32Old == 1)
    {
        if (u32New == 0 && isRunning())
            eAction = ACTION_STOP;
    }
    else if (u32New == 1 && !bDaily)
    {
        newAutorun();
    }
    if (isRunning() && eAction == ACTION_NONE && !bDaily && isRestartRequiredSettingChanged())
        eAction = ACTION_STOP_AND_START;
    m_eNextAutorunAction = eAction;
}

void CAsciiRemConfigLoadFinishedHandler::setNextDailyAction()
{
    EAction eAction = ACTION_NONE;
    if (!isDailyOnInShadow())
    {
        if (DailyMeasManager().isStarted())
            eAction = ACTION_STOP;
    }
    else if (isSeriesEnabled())
    {
        eAction = ACTION_STOP_AND_START;
    }
    else if (!DailyMeasManager().isStarted())
    {
        eAction = ACTION_START;
    }
    else if (isRestartRequiredSettingChanged() || DailyMeasManager().isDisablingRequired())
    {
        eAction = ACTION_STOP_AND_START;
    }
    m_eNextDailyAction = eAction;
}

void CAsciiRemConfigLoadFinishedHandler::handleAsciiRemoteParam(CStdMsg& /*msg*/)
{
    CConfigurationLoadStatus& status = ConfigurationLoadStatusObj;
    RE::Enum eCode = RE::OK;
    if (!status.isLoading())
        eCode = RE::CFG_NOT_IN_LOADING_STATE;
    else if (isConfigLoadAllowedAnyway())
        eCode = RE::OK;
    else if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE))
        eCode = RE::MEASUREMENT_SERIES_IS_ACTIVE;
    else if (isRunning())
        eCode = RE::MEASUREMENT_IS_RUNNING;
    m_eNextAutorunAction = ACTION_NONE;
    m_eNextDailyAction = ACTION_NONE;
    if (eCode != RE::OK)
    {
        // The shadow values are never applied.
        status.m_iLoading = 0;
        answerRemote(P::CONFIG_LOAD_FINISH, eCode);
        return;
    }
    if (status.m_eMeasFunction != CMeasFunction::SLM)
    {
        doFinishing();
        return;
    }
    setNextAutorunAction();
    setNextDailyAction();
    bool bStopStarted = false;
    if (m_eNextAutorunAction == ACTION_STOP_AND_START || m_eNextAutorunAction == ACTION_STOP)
    {
        ZEL_LOG(INFO, "deactivate configuration with active autorun -> stop measurement");
        bStopStarted = true;
        SilentStop.start(&CAsciiRemConfigLoadFinishedHandler::finishLoad, CSilentStop::CIC_NORMAL);
    }
    if (m_eNextDailyAction == ACTION_STOP_AND_START || m_eNextDailyAction == ACTION_STOP)
    {
        ZEL_LOG(INFO, "deactivate configuration with active autorun -> stop measurement");
        // Only a measurement the schedule is stopping ends the load later; a
        // schedule without one is ended at once.
        if (DailyMeasManager().disable(&CAsciiRemConfigLoadFinishedHandler::finishLoad))
            bStopStarted = true;
    }
    if (!bStopStarted)
        doFinishing();
}

void CAsciiRemConfigLoadFinishedHandler::finishLoad()
{
    // A second completion (the stop and the schedule both ended) finds the
    // load done.
    if (m_Instance != nullptr && ConfigurationLoadStatusObj.isLoading())
        m_Instance->doFinishing();
}

uint32_t CAsciiRemConfigLoadFinishedHandler::getScheduleStartSource() const
{
    return ConfigurationLoadStatusObj.m_u32Source == CConfigurationLoadStatus::SOURCE_CONTROL_API ? 1 : 2;
}

void CAsciiRemConfigLoadFinishedHandler::doFinishing()
{
    CConfigurationLoadStatus& status = ConfigurationLoadStatusObj;
    if (status.m_u32SetupMode != kSetupKeepResults)
        ResultDataManagerObj.resetResult(status.m_eMeasFunction);
    ParamData.copyFromShadowParam(ShadowParamData);
    LegacyParamManager().processLoad();
    ConfigLimitDataManager().updateFromConfig();
    CGlobalStateInit::exec();
    AsciiRemRecordingFolderStructureHandlerObj.sendToPavoCoreAfterConfigLoad();
    // The displays ask for every parameter again.
    CoreOutbox.sendToAllUis(P::CORE_IS_STARTED, 1u);

    switch (getMappedMeasFunction())
    {
    case CMeasFunction::SOUND_INSULATION:
        SiDspSetupHandler.updateDsp();
        break;
    case CMeasFunction::REVERBERATION_TIME:
        RT60DspSetupHandler.updateDsp();
        break;
    case CMeasFunction::STIPA:
        StipaDspSetupHandler.updateDsp();
        break;
    default:
        SlmDspSetupHandler.updateDsp();
        break;
    }
    CoreOutbox.sendToDspBypassChecks(P::M8_DIGI_IO_PIN2, storedValue(P::M8_DIGI_IO_PIN2));
    CoreOutbox.sendToDspBypassChecks(P::M8_DIGI_IO_PIN4, storedValue(P::M8_DIGI_IO_PIN4));

    CoreOutbox.sendToAllUis(P::RUN_STATUS, storedValue(P::RUN_STATUS));
    if (!isRunning())
        StartupMeasResumeManager.updatePowerLossResumeTrigger(CBoolean::FALSE_);

    if (m_eNextAutorunAction == ACTION_STOP_AND_START || m_eNextAutorunAction == ACTION_START)
        m_bAutorunPending = true;
    else if (m_eNextAutorunAction == ACTION_STOP || !isRunning())
        StartTime.setInvalid();
    if (m_eNextDailyAction == ACTION_STOP_AND_START || m_eNextDailyAction == ACTION_START)
        m_bDailyPending = true;
    if (isMeasFunctionActive(CMeasFunction::SLM))
        onMeasFcnChangeFinished();

    status.m_iLoading = 0;
    CoreOutbox.sendToPavoCore(P::SLM_AUTO_RUN, SlmAutoRunHandlerObj.getValue(P::SLM_AUTO_RUN));
    CoreOutbox.sendToPavoCore(P::NM_CONNECTION_WATCHDOG_ACTIVE, storedValue(P::NM_CONNECTION_WATCHDOG_ACTIVE));
}

void CAsciiRemConfigLoadFinishedHandler::onMeasFcnChangeFinished()
{
    if (m_bAutorunPending)
        executeAutorun();
    if (m_bDailyPending)
        executeDailyMeasurement();
}

void CAsciiRemConfigLoadFinishedHandler::executeAutorun()
{
    m_bAutorunPending = false;
    if (!StorageSelector().getSelectedPath().empty())
    {
        ZEL_LOG(INFO, "loaded configuration with active autorun -> start measurement");
        const uint32_t u32NotLoading = 0;
        ParamData.setValue(P::CONFIG_IS_LOADING, &u32NotLoading, sizeof(u32NotLoading));
        RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, CRunStatusManager::SRC_LOCAL);
        return;
    }
    AutorunFailIndicator().create("no storage available");
    ZEL_LOG(WARNING, "loaded configuration with active autorun but no storage available -> measurement NOT started");
}

void CAsciiRemConfigLoadFinishedHandler::executeDailyMeasurement()
{
    m_bDailyPending = false;
    if (!StorageSelector().getSelectedPath().empty())
    {
        ZEL_LOG(INFO, "loaded configuration with active daily measurement -> start measurement");
        DailyMeasManager().initMeasurementStart(getScheduleStartSource());
        return;
    }
    AutorunFailIndicator().create("no storage available");
    ZEL_LOG(WARNING,
            "loaded configuration with active daily measurement but no storage available -> measurement NOT started");
}

// ---- abort, state, autorun ----

void CAsciiRemConfigLoadAbortHandler::handleAsciiRemoteParam(CStdMsg& /*msg*/)
{
    ConfigurationLoadStatusObj.m_iLoading = 0;
    answerRemote(P::CONFIG_LOAD_ABORT, RE::OK);
}

uint32_t CConfigLoadStateHandler::getValue() const
{
    return ParamData.getValue(P::CONFIG_IS_LOADING);
}

uint32_t CSlmAutoRunHandler::getValue(CParams::Enum /*eId*/)
{
    if (!isMeasFunctionActive(CMeasFunction::SLM) || storedValue(P::SLM_DAILY_MEAS_ON) != 0)
        return 0;
    return storedValue(P::SLM_AUTO_RUN);
}

bool CSlmAutoRunHandler::isAutorunActive() const
{
    return const_cast<CSlmAutoRunHandler*>(this)->getValue(P::SLM_AUTO_RUN) == 1;
}

void CSlmAutoRunHandler::handlePavoCoreParam(CStdMsg& /*msg*/)
{
    // The system service has the loaded autorun: the load is done.
    answerRemote(P::CONFIG_LOAD_FINISH, RE::OK);
    if (getValue(P::SLM_AUTO_RUN) != 1)
        AutorunRestartTimer().deactivate();
}

bool CInternalParamHandler::registerObjectToDispatcher()
{
    bool bAll = true;
    for (uint32_t u = 0; u < 10; ++u)
        bAll = registerMyParam(static_cast<P::Enum>(P::SLM_RECORDING_SIGNAL_SEL_1 + u)) && bAll;
    return bAll;
}

namespace
{
CAsciiRemConfigLoadAbortHandler AsciiRemConfigLoadAbortHandler;
CInternalParamHandler InternalParamHandler;
}  // namespace
}  // namespace Qor_Engine
