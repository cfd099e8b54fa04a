#pragma once
// The core's handlers of the remote service: its start-up announcement and
// the weather stations' state, the commands that are more than a stored
// value (reset, measurement trigger, recording folder and log format,
// backup export, state of health, reverberation times, date and time, the
// unusable network adapter), the sensor-service commands it only relays,
// and the level and spectrum requests checked before the signal processing
// answers them.
//
// Sets from the remote service come from the data pair (sender KOLT) and are
// answered with REMOTE_SET_RESPONSE; answers leave on the same pair.
//
// Core thread only.

#include "CParams.h"
#include "Core/CoreOutbox.h"
#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/Neighbours/MeasFunctionTimeNeighbours.h"
#include "Payloads/TextTimeNetwork.h"

#include <cstdint>

namespace Qor_Engine
{
// ---- start-up and weather state ----

// REMOTE_HAS_STARTED from the remote-core socket: acknowledged, the weather
// stations scanned while nothing measures, and, the first time, the remote
// service counts as available.
class CWeatherRemoteCoreHasStartedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::REMOTE_HAS_STARTED); }
    void handleKoltRemoteCoreParam(CStdMsg& msg) override;
    // Bit 17 of word B (remote service not available) until the first
    // announcement.
    void initGlobalState() override;

    bool hasStarted() const { return m_bStarted; }

private:
    bool m_bStarted = false;
};

// WEATHER_SENSOR_CONNECTION_STATUS: the stations' state as the remote
// service reports it, stored and handed to the system service.
class CWeatherSensorConnectionStatusHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::WEATHER_SENSOR_CONNECTION_STATUS); }
    void handleKoltRemoteCoreParam(CStdMsg& msg) override;
};

// ---- commands ----

// The remote reset ("*RST"): every setting that is not kept goes back to its
// default once the running measurement has stopped.
class CAsciiRemoteReset
{
public:
    struct SResetValue
    {
        CParams::Enum eParam;
        uint32_t u32Value;
    };
    // Applied after the defaults.
    static const SResetValue m_ResetValueTable[3];

    void start();
    // The silent stop's finishing step.
    static void setup();
};
extern CAsciiRemoteReset AsciiRemoteReset;

class CAsciiRemoteResetHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::REMOTE_STAR_RESET); }
    // Answered when the reset has run.
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};

class CAsciiRemMeasureInitiateHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::REMOTE_MEASURE_INITIATE); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};

// SLM_RECORDING_FOLDER_STRUCTURE: "standard" or "noisemonitoring" (bit 13 of
// word A).
class CAsciiRemRecordingFolderStructureHandler final : public CCoreParamHandler, public CRecordingFolderStructureItf
{
public:
    static constexpr uint32_t NOISE_MONITORING = 1;
    // The client id of the value that the system service gets at the end of
    // a configuration load.
    static constexpr uint32_t CONFIG_LOAD_CLIENT = 0x00010001;

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_FOLDER_STRUCTURE); }
    void handleUiParam(CStdMsg& msg) override;
    void initGlobalState() override { updateGlobalState(); }

    using CCoreParamHandler::getValue;
    // 0 while the level meter is not the active function.
    uint32_t getValue() override;
    void updateGlobalState() override;
    // The stored value to the system service after a configuration load.
    void sendToPavoCoreAfterConfigLoad();
};
extern CAsciiRemRecordingFolderStructureHandler AsciiRemRecordingFolderStructureHandlerObj;

// SLM_RECORDING_LOGFILE_FORMAT: "Text TSV", "Binary" or both (bit 14 of word
// A for those with the binary file). Every set is answered to the remote
// service, also one of a display.
class CAsciiRemRecordingLogFileFormatHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_RECORDING_LOGFILE_FORMAT); }
    void handleUiParam(CStdMsg& msg) override;
    void handleAsciiRemoteParam(CStdMsg& msg) override { handleUiParam(msg); }
    void initGlobalState() override;
};

// BACKUP_EXPORT: while on, a configuration read gives the export default of
// the settings that have one.
class CBackupExportHandler final : public CCoreParamHandler, public CBackupExportItf
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::BACKUP_EXPORT); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
    bool isBackupExportActive() override;
    void setBackupExportPending() override { m_bPending = true; }

private:
    bool m_bExport = false;
    bool m_bPending = false;
};
extern CBackupExportHandler BackupExportHandlerObj;

// REMOTE_RESET_MIRROR_UPDATE from the software-test tool: nothing is
// mirrored to the control pair until it is asked for again.
class CAsciiRemResetMirrorHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::REMOTE_RESET_MIRROR_UPDATE); }
    void handleSwTestParam(CStdMsg& msg) override;
};

// REMOTE_SET_RESPONSE that other threads give to remote sets.
class CAsciiRemResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::REMOTE_SET_RESPONSE); }
    void handleDspParam(CStdMsg& msg) override { CoreOutbox.sendToAsciiRemote(msg); }
    void handleHardwareParam(CStdMsg& msg) override { CoreOutbox.sendToAsciiRemote(msg); }
    void handlePostProcParam(CStdMsg& msg) override { CoreOutbox.sendToAsciiRemote(msg); }
};

class CAsciiRemSohDataRequestHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SOH_REMOTE_REQUEST_DATA); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};

class CAsciiRemRT60ResultDataRequestHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_REM_AVERAGE_REQUEST); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};

class CAsciiRemRT60ResultDataResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RT60_REM_AVERAGE_RESPONSE); }
    void handlePostProcParam(CStdMsg& msg) override { CoreOutbox.sendToAsciiRemote(msg); }
};

class CAsciiRemSystemSetDatetimeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::REMOTE_SYSTEM_SET_DATE_TIME); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};

class CAsciiRemSystemSetDatetimeResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::REMOTE_SYSTEM_SET_DATE_TIME_RESPONSE);
    }
    void handlePavoCoreParam(CStdMsg& msg) override;
};

// USB_ETH_INVALID_ADAPTER: the system service found a network adapter it
// cannot use; the user is told by popup 56.
class CBadUsbEthernetAdapterHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::USB_ETH_INVALID_ADAPTER); }
    void handlePavoCoreParam(CStdMsg& msg) override { onInvalidAdapter(msg); }
    void handleSwTestParam(CStdMsg& msg) override { onInvalidAdapter(msg); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

private:
    void onInvalidAdapter(CStdMsg& msg);
    void emitNothing() {}
    void confirmNothing(CPopupButton::Enum) {}

    CString::SData m_AdapterName{};
};

// ---- relays between the remote service and the sensor thread ----

// A command of the remote service, unchanged to the sensor thread.
template <CParams::Enum eId>
class TAsciiRemToVmd : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(eId); }
    void handleAsciiRemoteParam(CStdMsg& msg) override { CoreOutbox.sendToVmd(msg); }
};
// An answer of the sensor thread, unchanged to the remote service.
template <CParams::Enum eId>
class TVmdToAsciiRem : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(eId); }
    void handleHardwareParam(CStdMsg& msg) override { CoreOutbox.sendToAsciiRemote(msg); }
};

class CAsciiRemVmdPageRequestHandler final : public TAsciiRemToVmd<CParams::SENSOR_VMD_PAGE_REQUEST>
{
};
class CAsciiRemVmdPageResponseHandler final : public TVmdToAsciiRem<CParams::SENSOR_VMD_PAGE_RESPONSE>
{
};
class CAsciiRemVmdPageWriteHandler final : public TAsciiRemToVmd<CParams::SENSOR_VMD_PAGE_WRITE>
{
};
class CAsciiRemVmdMicsvcCapsuleXchgMicInfoRequestHandler final
    : public TAsciiRemToVmd<CParams::SENSOR_VMD_MICSVC_CAPXCHG_INFO_QRY>
{
};
class CAsciiRemVmdMicsvcCapsuleXchgMicInfoDataHandler final
    : public TVmdToAsciiRem<CParams::SENSOR_VMD_MICSVC_CAPXCHG_INFO_DATA>
{
};
class CAsciiRemVmdMicsvcCapsuleExchangeWriteHandler final
    : public TAsciiRemToVmd<CParams::SENSOR_VMD_MICSVC_CAPXCHG_WRITE>
{
};
class CAsciiRemVmdMicsvcCustomSensitivityWriteHandler final
    : public TAsciiRemToVmd<CParams::SENSOR_VMD_MICSVC_CUSTOMSENS_WRITE>
{
};
class CAsciiRemVmdMicsvcTedsLightInfoRequestHandler final
    : public TAsciiRemToVmd<CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_DATA_QRY>
{
};
class CAsciiRemVmdMicsvcTedsLightInfoDataHandler final
    : public TVmdToAsciiRem<CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_DATA>
{
};
class CAsciiRemVmdMicsvcTedsLightDataWriteHandler final
    : public TAsciiRemToVmd<CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_WRITE>
{
};
class CAsciiRemVmdMicsvcVdAdapterSerialDataQueryHandler final
    : public TAsciiRemToVmd<CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_QRY>
{
};
class CAsciiRemVmdMicsvcVdAdapterSerialDataHandler final
    : public TVmdToAsciiRem<CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_DATA>
{
};
class CAsciiRemVmdMicsvcVdAdapterSerialDataWriteHandler final
    : public TAsciiRemToVmd<CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_WRITE>
{
};
class CAsciiRemSensorTemperatureQueryHandler final : public TAsciiRemToVmd<CParams::SENSOR_TEMPERATURE_QUERY>
{
};
class CAsciiRemSensorTemperatureResponseHandler final
    : public TVmdToAsciiRem<CParams::SENSOR_TEMPERATURE_QUERY_RESPONSE>
{
};

// SENSOR_VMD_SYNC, from the remote service or a display: the sensor thread's
// next data are taken at once.
class CAsciiRemVmdSyncHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SENSOR_VMD_SYNC); }
    void handleAsciiRemoteParam(CStdMsg& msg) override { sync(msg); }
    void handleUiParam(CStdMsg& msg) override { sync(msg); }

private:
    static void sync(CStdMsg& msg);
};

// ---- level and spectrum requests ----

// A request the signal processing can answer goes there (its level type
// possibly substituted); any other is refused with code 4.
class CAsciiRemoteWbAbsRequestHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_REM_WB_REQUEST_ABS); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};
class CAsciiRemoteWbDtRequestHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_REM_WB_REQUEST_DT); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};
class CAsciiRemoteSpectrumAbsRequestHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_REM_SPECTRUM_REQUEST_ABS); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};
class CAsciiRemoteSpectrumDtRequestHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_REM_SPECTRUM_REQUEST_DT); }
    void handleAsciiRemoteParam(CStdMsg& msg) override;
};
// The signal processing's results, unchanged to the remote service.
class CAsciiRemoteResultHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        static constexpr CParams::Enum kaeIds[] = {CParams::SLM_REM_SPECTRUM_RESULT, CParams::SLM_REM_WB_RESULT};
        return registerMyParams(kaeIds);
    }
    void handleDspParam(CStdMsg& msg) override { CoreOutbox.sendToAsciiRemote(msg); }
};
}  // namespace Qor_Engine
