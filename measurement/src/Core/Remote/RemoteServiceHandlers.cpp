#include "Core/Remote/RemoteServiceHandlers.h"

#include "Core/DspSetup/DspSetupHandlers.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Payloads/HealthBattery.h"
#include "Soh/CoreStateOfHealth.h"
#include "ThreadIdsMeasurement.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/SpectrumSelections.h"
#include "ZelLog.h"
#include "sensor/SensorHandlers.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
using P = CParams;
using RE = CRemoteResponseError;

// Log-file formats with the binary file (CRecordingLogFileFormat).
constexpr uint32_t kLogFormatTextTsv = 0;

void answerRemote(P::Enum eId, RE::Enum eCode)
{
    CoreOutbox.sendAsciiRemoteSetResponse(eId, eCode);
}

// A request is forwarded to the signal processing, which answers it.
void forwardToDsp(CStdMsg& msg)
{
    CoreOutbox.sendToDsp(msg);
}
}  // namespace

// ---- start-up and weather state ----

void CWeatherRemoteCoreHasStartedHandler::handleKoltRemoteCoreParam(CStdMsg& /*msg*/)
{
    // The socket's receiving thread waits for this acknowledgement.
    CoreOutbox.send(CCoreOutbox::KOLT_CORE, P::REMOTE_HAS_STARTED_MFCORE_RESP, 0u);
    const uint32_t u32Pin2 = ParamData.getValue(P::M8_DIGI_IO_PIN2);
    // A running measurement keeps the stations it set up.
    if (!RunStatusManager.isMeasurementRunning())
        CoreOutbox.send(CCoreOutbox::KOLT_CORE, P::WEATHER_SENSOR_INITIAL_SCAN, u32Pin2);
    CoreOutbox.sendToDspBypassChecks(P::M8_DIGI_IO_PIN2, u32Pin2);
    if (!m_bStarted)
    {
        m_bStarted = true;
        GlobalStateB.clearBits(CGlobalStateSetB::REMOTE_SERVICE_NOT_AVAILABLE);
        GlobalStateB.publish();
    }
}

void CWeatherRemoteCoreHasStartedHandler::initGlobalState()
{
    if (m_bStarted)
        return;
    GlobalStateB.setBits(CGlobalStateSetB::REMOTE_SERVICE_NOT_AVAILABLE);
    GlobalStateB.publish();
}

void CWeatherSensorConnectionStatusHandler::handleKoltRemoteCoreParam(CStdMsg& msg)
{
    storeMsgValue(msg);
    CoreOutbox.sendToPavoCore(msg);
}

// ---- remote reset ----

CAsciiRemoteReset AsciiRemoteReset;

const CAsciiRemoteReset::SResetValue CAsciiRemoteReset::m_ResetValueTable[3] = {
    {P::AUTO_SAVE_MODE, 0},             // manually
    {P::SLM_RECORDING_INTERVAL_UI, 0},  // off
    {P::SLM_RECORDING_ON, 0},           // off
};

void CAsciiRemoteReset::start()
{
    // The reset waits for the running measurement to be stopped and saved.
    SilentStop.start(&CAsciiRemoteReset::setup, CSilentStop::CIC_NORMAL);
}

void CAsciiRemoteReset::setup()
{
    for (uint32_t u32Id = 0; u32Id < CParamData::NUM_OF_PARAMS; ++u32Id)
        if (CParams::m_ePreserveAtRemoteResetTable[u32Id] == 0)
            ParamData.setValueToDefault(u32Id);
    for (const SResetValue& reset : m_ResetValueTable)
        if (CParamData::hasValue(reset.eParam))
            ParamData.setValue(reset.eParam, &reset.u32Value, sizeof(reset.u32Value));
    Rt60ResultDataManager().resetAllResults();
    SlmResultDataManager().resetAllResults();
    // The level meter, as if the system service had chosen it; the system
    // service then learns of it.
    CStdMsg function(P::MEAS_FUNCTION, MFCORE, static_cast<unsigned>(CMeasFunction::SLM));
    MeasFunctionHandler.handlePavoCoreParam(function);
    CoreOutbox.sendToPavoCore(P::MEAS_FUNCTION, static_cast<uint32_t>(CMeasFunction::SLM));
    SlmDspSetupHandler.updateDsp();
    CGlobalStateInit::exec();
    // The displays ask for every parameter again.
    CoreOutbox.sendToAllUis(P::CORE_IS_STARTED, 0u);
    answerRemote(P::REMOTE_STAR_RESET, RE::OK);
}

void CAsciiRemoteResetHandler::handleAsciiRemoteParam(CStdMsg& /*msg*/)
{
    AsciiRemoteReset.start();
}

void CAsciiRemMeasureInitiateHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    forwardToDsp(msg);
    answerRemote(P::REMOTE_MEASURE_INITIATE, RE::OK);
}

// ---- recording folder structure and log-file format ----

CAsciiRemRecordingFolderStructureHandler AsciiRemRecordingFolderStructureHandlerObj;

void CAsciiRemRecordingFolderStructureHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    storeAndSendToAllUis(msg);
    updateGlobalState();
    // The measurement series is judged again for the new structure.
    if (CCoreParamHandler* pSeries =
            dynamic_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(P::SLM_MEAS_SERIES_ENABLED));
        pSeries != nullptr && pSeries != this)
    {
        // Handled as a display's set; the state of the message in progress
        // (its answer code, its client) is this one's again afterwards.
        const CRemoteResponseError::Enum eCode = m_RemoteResponseError;
        const uint32_t u32Client = m_CurrentClient;
        CStdMsg series(P::SLM_MEAS_SERIES_ENABLED, LOCALUI, ParamData.getValue(P::SLM_MEAS_SERIES_ENABLED));
        pSeries->handleParam(series);
        series.freePayload();
        m_RemoteResponseError = eCode;
        m_CurrentClient = u32Client;
    }
    CoreOutbox.sendToPavoCore(P::SLM_RECORDING_FOLDER_STRUCTURE, ParamData.getValue(P::SLM_RECORDING_FOLDER_STRUCTURE));
}

uint32_t CAsciiRemRecordingFolderStructureHandler::getValue()
{
    return isMeasFunctionActive(CMeasFunction::SLM) ? ParamData.getValue(P::SLM_RECORDING_FOLDER_STRUCTURE) : 0;
}

void CAsciiRemRecordingFolderStructureHandler::updateGlobalState()
{
    if (getValue() == NOISE_MONITORING)
        GlobalStateA.setBits(CGlobalStateSetA::NM_FOLDER_ACTIVE);
    else
        GlobalStateA.clearBits(CGlobalStateSetA::NM_FOLDER_ACTIVE);
    GlobalStateA.publish();
}

void CAsciiRemRecordingFolderStructureHandler::sendToPavoCoreAfterConfigLoad()
{
    CStdMsg msg = CCoreOutbox::makeMsg(P::SLM_RECORDING_FOLDER_STRUCTURE,
                                       ParamData.getValue(P::SLM_RECORDING_FOLDER_STRUCTURE), CONFIG_LOAD_CLIENT);
    CoreOutbox.sendToPavoCore(msg);
}

void CAsciiRemRecordingLogFileFormatHandler::handleUiParam(CStdMsg& msg)
{
    storeAndSendToAllUis(msg);
    initGlobalState();
    // The remote service follows the format, whoever set it.
    answerRemote(P::SLM_RECORDING_LOGFILE_FORMAT, RE::OK);
}

void CAsciiRemRecordingLogFileFormatHandler::initGlobalState()
{
    if (ParamData.getValue(P::SLM_RECORDING_LOGFILE_FORMAT) != kLogFormatTextTsv)
        GlobalStateA.setBits(CGlobalStateSetA::BINARY_LOG_FORMAT);
    else
        GlobalStateA.clearBits(CGlobalStateSetA::BINARY_LOG_FORMAT);
    GlobalStateA.publish();
}

// ---- backup export, mirror, answers ----

CBackupExportHandler BackupExportHandlerObj;

void CBackupExportHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    m_bExport = msg.getUInt() == 1;
    answerRemote(P::BACKUP_EXPORT, RE::OK);
}

bool CBackupExportHandler::isBackupExportActive()
{
    const bool bActive = m_bExport && m_bPending;
    m_bPending = false;
    return bActive;
}

void CAsciiRemResetMirrorHandler::handleSwTestParam(CStdMsg& msg)
{
    CParamHandlerBase* const pDefault = ParamDispatchTabObj.getObj(static_cast<P::Enum>(CParams::ENUM_N));
    for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
        if (p != pDefault)
            p->clearMirrored();
    CoreOutbox.sendToSwTest(msg);
}

void CAsciiRemSohDataRequestHandler::handleAsciiRemoteParam(CStdMsg& /*msg*/)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingStateOfHealthData::SData));
    auto* pRecord = static_cast<CRecordingStateOfHealthData::SData*>(h.dataptr());
    if (pRecord == nullptr)
    {
        ZEL_LOG(ERROR, "No payload buffer for the state of health of the remote service");
        return;
    }
    std::memset(pRecord, 0, sizeof(*pRecord));
    CoreStateOfHealth.fillRecordingData(*pRecord);
    CoreOutbox.send(CCoreOutbox::ASCII_REMOTE, P::REMOTE_STATE_OF_HEALTH_RESPONSE, h);
}

void CAsciiRemRT60ResultDataRequestHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    if (ParamData.getValue(P::MEAS_FUNCTION) != CMeasFunction::REVERBERATION_TIME)
    {
        answerRemote(P::RT60_REM_AVERAGE_REQUEST, RE::NOT_REVERBERATION_TIME_MEAS_FUNC);
        return;
    }
    // The post-processing answers with the averages or a refusal.
    CoreOutbox.sendToPostProcBypassChecks(msg);
}

void CAsciiRemSystemSetDatetimeHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    if (RunStatusManager.isMeasurementRunning())
    {
        answerRemote(P::REMOTE_SYSTEM_SET_DATE_TIME, RE::MEASUREMENT_IS_RUNNING);
        return;
    }
    if (TaManager().isTypeApproved())
    {
        answerRemote(P::REMOTE_SYSTEM_SET_DATE_TIME, RE::SYSTEM_SET_DATETIME_NOT_ALLOWED);
        return;
    }
    // The system service sets the clock and answers.
    CoreOutbox.sendToPavoCore(msg);
}

void CAsciiRemSystemSetDatetimeResponseHandler::handlePavoCoreParam(CStdMsg& msg)
{
    const uint32_t u32Result = msg.getUInt();
    const RE::Enum eCode = u32Result < CSystemSetDateTimeResult::ENUM_N
                               ? CSystemSetDateTimeResult::m_eRemoteSetResponseErrorTable[u32Result]
                               : RE::SYSTEM_SET_DATETIME_FAILED;
    answerRemote(P::REMOTE_SYSTEM_SET_DATE_TIME, eCode);
}

void CBadUsbEthernetAdapterHandler::onInvalidAdapter(CStdMsg& msg)
{
    uint32_t u32Available = 0;
    if (msg.hasPayload())
    {
        if (const void* pText = valueOf(msg, u32Available); pText != nullptr)
        {
            std::memset(&m_AdapterName, 0, sizeof(m_AdapterName));
            std::memcpy(&m_AdapterName, pText, std::min<uint32_t>(u32Available, sizeof(m_AdapterName)));
            // The text is the peer's: it ends here whatever it held.
            m_AdapterName.String[sizeof(m_AdapterName.String) - 1] = '\0';
        }
    }
    ZEL_LOG(ERROR, "Invalid USB to Ethernet adapter detected: %s", m_AdapterName.String);
    PopupManager.storePopup(
        CPopupWindow::USB_ETH_INVALID_ADAPTER,
        new CTypedEmit<CBadUsbEthernetAdapterHandler>(*this, &CBadUsbEthernetAdapterHandler::emitNothing),
        new CTypedConfirm<CBadUsbEthernetAdapterHandler>(*this, &CBadUsbEthernetAdapterHandler::confirmNothing));
    msg.freePayload();
}

void CBadUsbEthernetAdapterHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(m_AdapterName));
    if (h.dataptr() == nullptr)
        return;
    std::memcpy(h.dataptr(), &m_AdapterName, sizeof(m_AdapterName));
    CStdMsg msg = CCoreOutbox::makeMsg(eId, h, u32Client);
    CoreOutbox.sendToUi(msg);
}

void CAsciiRemVmdSyncHandler::sync(CStdMsg& msg)
{
    VmdDataHandlerrObj.endSwTestHoldOff();
    CoreOutbox.sendToVmd(msg);
}

// ---- level and spectrum requests ----

void CAsciiRemoteWbAbsRequestHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    using L = CSlmLevelType;
    const uint32_t u32Level = msg.getUInt();
    if (u32Level >= L::ENUM_N || L::m_eLogTypeTable[u32Level] == CLogTypes::NO_LEVEL)
    {
        answerRemote(P::SLM_REM_WB_REQUEST_ABS, RE::PARAMETER_NOT_AVAILABLE);
        return;
    }
    // Since the start, the equivalent levels are their running values.
    switch (u32Level)
    {
    case L::LAEQ:
    case L::LAEQ_K1:
    case L::LCEQ:
    case L::LCEQ_K2:
    case L::LZEQ:
        // Each is followed by its running variant (LAEQ_LOG_ABS and its kin).
        msg.setUInt(u32Level + 1);
        break;
    default:
        break;
    }
    forwardToDsp(msg);
}

void CAsciiRemoteWbDtRequestHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    using L = CSlmLevelType;
    const uint32_t u32Level = msg.getUInt();
    if (u32Level >= L::ENUM_N || L::m_eLogTypeTable[u32Level] != CLogTypes::RUNNING_AND_INTERVAL)
    {
        answerRemote(P::SLM_REM_WB_REQUEST_DT, RE::PARAMETER_NOT_AVAILABLE);
        return;
    }
    forwardToDsp(msg);
}

void CAsciiRemoteSpectrumAbsRequestHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    using S = CSlmSpectrumSignalSelect;
    const uint32_t u32Signal = msg.getUInt();
    if (u32Signal >= S::ENUM_N || S::m_eRemoteLogTypeTable[u32Signal] == CLogTypes::NOT_LOGGED ||
        S::m_eRemoteLogTypeTable[u32Signal] == CLogTypes::NO_LEVEL)
    {
        answerRemote(P::SLM_REM_SPECTRUM_REQUEST_ABS, RE::PARAMETER_NOT_AVAILABLE);
        return;
    }
    forwardToDsp(msg);
}

void CAsciiRemoteSpectrumDtRequestHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    using S = CSlmSpectrumSignalSelect;
    const uint32_t u32Signal = msg.getUInt();
    if (u32Signal >= S::ENUM_N || S::m_eRemoteLogTypeTable[u32Signal] != CLogTypes::RUNNING_AND_INTERVAL)
    {
        answerRemote(P::SLM_REM_SPECTRUM_REQUEST_DT, RE::PARAMETER_NOT_AVAILABLE);
        return;
    }
    forwardToDsp(msg);
}

// Every handler object of this unit registers itself in the core's list.
namespace
{
CWeatherRemoteCoreHasStartedHandler WeatherRemoteCoreHasStartedHandler;
CWeatherSensorConnectionStatusHandler WeatherSensorConnectionStatusHandler;
CAsciiRemoteResetHandler AsciiRemoteResetHandler;
CAsciiRemMeasureInitiateHandler AsciiRemMeasureInitiateHandler;
CAsciiRemRecordingLogFileFormatHandler AsciiRemRecordingLogFileFormatHandler;
CAsciiRemResetMirrorHandler AsciiRemResetMirrorHandler;
CAsciiRemResponseHandler AsciiRemResponseHandler;
CAsciiRemSohDataRequestHandler AsciiRemSohDataRequestHandler;
CAsciiRemRT60ResultDataRequestHandler AsciiRemRT60ResultDataRequestHandler;
CAsciiRemRT60ResultDataResponseHandler AsciiRemRT60ResultDataResponseHandler;
CAsciiRemSystemSetDatetimeHandler AsciiRemSystemSetDatetimeHandler;
CAsciiRemSystemSetDatetimeResponseHandler AsciiRemSystemSetDatetimeResponseHandler;
CBadUsbEthernetAdapterHandler BadUsbEthernetAdapterHandler;
CAsciiRemVmdPageRequestHandler AsciiRemVmdPageRequestHandler;
CAsciiRemVmdPageResponseHandler AsciiRemVmdPageResponseHandler;
CAsciiRemVmdPageWriteHandler AsciiRemVmdPageWriteHandler;
CAsciiRemVmdSyncHandler AsciiRemVmdSyncHandler;
CAsciiRemVmdMicsvcCapsuleXchgMicInfoRequestHandler AsciiRemVmdMicsvcCapsuleXchgMicInfoRequestHandler;
CAsciiRemVmdMicsvcCapsuleXchgMicInfoDataHandler AsciiRemVmdMicsvcCapsuleXchgMicInfoDataHandler;
CAsciiRemVmdMicsvcCapsuleExchangeWriteHandler AsciiRemVmdMicsvcCapsuleExchangeWriteHandler;
CAsciiRemVmdMicsvcCustomSensitivityWriteHandler AsciiRemVmdMicsvcCustomSensitivityWriteHandler;
CAsciiRemVmdMicsvcTedsLightInfoRequestHandler AsciiRemVmdMicsvcTedsLightInfoRequestHandler;
CAsciiRemVmdMicsvcTedsLightInfoDataHandler AsciiRemVmdMicsvcTedsLightInfoDataHandler;
CAsciiRemVmdMicsvcTedsLightDataWriteHandler AsciiRemVmdMicsvcTedsLightDataWriteHandler;
CAsciiRemVmdMicsvcVdAdapterSerialDataQueryHandler AsciiRemVmdMicsvcVdAdapterSerialDataQueryHandler;
CAsciiRemVmdMicsvcVdAdapterSerialDataHandler AsciiRemVmdMicsvcVdAdapterSerialDataHandler;
CAsciiRemVmdMicsvcVdAdapterSerialDataWriteHandler AsciiRemVmdMicsvcVdAdapterSerialDataWriteHandler;
CAsciiRemSensorTemperatureQueryHandler AsciiRemSensorTemperatureQueryHandler;
CAsciiRemSensorTemperatureResponseHandler AsciiRemSensorTemperatureResponseHandler;
CAsciiRemoteWbAbsRequestHandler AsciiRemoteWbAbsRequestHandler;
CAsciiRemoteWbDtRequestHandler AsciiRemoteWbDtRequestHandler;
CAsciiRemoteSpectrumAbsRequestHandler AsciiRemoteSpectrumAbsRequestHandler;
CAsciiRemoteSpectrumDtRequestHandler AsciiRemoteSpectrumDtRequestHandler;
CAsciiRemoteResultHandler AsciiRemoteResultHandler;
}  // namespace
}  // namespace Qor_Engine
