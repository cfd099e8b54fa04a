/*
 * Fills the lookup tables behind the value sets. A member's numeric value indexes m_u32IdTable and
 * m_pi8ReportTextTable, while an id indexes m_eEnumTable and leads back to the member, so the
 * first and the last have to stay inverse to each other. Id and member value are equal in every
 * set except CFirmwareUpdateStatus, where 10 and 11 cross. Two sets carry one more table that
 * turns a member into a member of another set. All entries are constants, so the tables are filled
 * before constructors of global objects run, although each object is defined above its own tables.
 */
#include "ValueSets/SensorSystemSets.h"

namespace Qor_Engine
{
// CSensorCalibType
const CSensorCalibType SensorCalibType;
// Too many entries for ENUM_N fail to compile, but too few compile and the rest becomes 0. A
// member added without its id here would therefore share id 0 with VERIFICATION.
const uint32_t CSensorCalibType::m_u32IdTable[ENUM_N] = {
    0, 1
};
// The index is an id, so it has to be below ID_N, here 0 or 1; a plain array does not check this.
// The member names need no class prefix because the initialiser of a static member is looked up in
// the scope of its class.
const CSensorCalibType::Enum CSensorCalibType::m_eEnumTable[ID_N] = {
    VERIFICATION, ADJUSTMENT
};
// The order follows the member values: ADJUSTMENT is 1 and so takes the second text. A text left
// out at the end would be a null pointer, not an empty string.
const char* const CSensorCalibType::m_pi8ReportTextTable[ENUM_N] = {
    "Verification", "Adjustment"
};

// CCalibResultStatus
const CCalibResultStatus CalibResultStatus;
const uint32_t CCalibResultStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
// Each failure keeps its own id, so the kind of failure survives the way out and back: FAILURE_2
// gives id 2, and slot 2 gives FAILURE_2 again.
const CCalibResultStatus::Enum CCalibResultStatus::m_eEnumTable[ID_N] = {
    VALID, FAILURE_1, FAILURE_2, FAILURE_3
};
const char* const CCalibResultStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// COnCoreSensorCalstatEvent
const COnCoreSensorCalstatEvent OnCoreSensorCalstatEvent;
const uint32_t COnCoreSensorCalstatEvent::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const COnCoreSensorCalstatEvent::Enum COnCoreSensorCalstatEvent::m_eEnumTable[ID_N] = {
    MENU_CLOSED, MENU_OPENED, MEAS_RUNNING, MEAS_ABORTED
};
const char* const COnCoreSensorCalstatEvent::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// CSensorCicAction
const CSensorCicAction SensorCicAction;
const uint32_t CSensorCicAction::m_u32IdTable[ENUM_N] = {
    0, 1
};
// Id 1 is REFERENCE here but ADJUSTMENT in CSensorCalibType, while id 0 is VERIFICATION in both.
// An id can be read only together with the set it belongs to.
const CSensorCicAction::Enum CSensorCicAction::m_eEnumTable[ID_N] = {
    VERIFICATION, REFERENCE
};
const char* const CSensorCicAction::m_pi8ReportTextTable[ENUM_N] = {
    "Verification", "Reference"
};

// CCicResultStatus
const CCicResultStatus CicResultStatus;
const uint32_t CCicResultStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9
};
// The second row continues the count, so MEAS_SERIES_ENABLED stands in slot 9. Inserting a member
// further up shifts all later slots and has to be matched in the enum.
const CCicResultStatus::Enum CCicResultStatus::m_eEnumTable[ID_N] = {
    DONE, PASSED, FAILED, NO_REFERENCE, NO_VERIFIVATION, NO_VMD, TOO_NOISY, NOT_SUPPORTED, INTERNAL_ERROR,
    MEAS_SERIES_ENABLED
};
// These texts are written without spaces, unlike those of CFirmwareUpdateStatusUI or
// CPowerDownReason. Keep that form for new entries, since code that splits or compares report text
// may depend on it.
const char* const CCicResultStatus::m_pi8ReportTextTable[ENUM_N] = {
    "Done", "Passed", "Failed", "NoReference", "NoVerification", "NoVmd", "TooNoisy", "NotSupported",
    "InternalError", "MeasSeriesOn"
};

// CCicAutoExecWarning
const CCicAutoExecWarning CicAutoExecWarning;
const uint32_t CCicAutoExecWarning::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// The numbering is independent of CCicResultStatus: NOT_SUPPORTED is 2 here and 7 there,
// MEAS_SERIES_ENABLED is 4 here and 9 there. Convert between the two sets by name, never by
// casting the number.
const CCicAutoExecWarning::Enum CCicAutoExecWarning::m_eEnumTable[ID_N] = {
    NONE, NO_VMD_MIC_FOUND, NOT_SUPPORTED, REFERENCE_MISSING, MEAS_SERIES_ENABLED
};
// Slot 4 uses the same text as slot 9 of CCicResultStatus, so the text alone does not tell which
// of the two sets a report entry came from.
const char* const CCicAutoExecWarning::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "MeasSeriesOn"
};

// CCicValueRequest
const CCicValueRequest CicValueRequest;
const uint32_t CCicValueRequest::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CCicValueRequest::Enum CCicValueRequest::m_eEnumTable[ID_N] = {
    AT_START, AFTER_FIRST_SWITCH, AFTER_SECOND_SWITCH
};
const char* const CCicValueRequest::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CSensorCapsuleXchgStatus
const CSensorCapsuleXchgStatus SensorCapsuleXchgStatus;
const uint32_t CSensorCapsuleXchgStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CSensorCapsuleXchgStatus::Enum CSensorCapsuleXchgStatus::m_eEnumTable[ID_N] = {
    NO_MIC, SUPPORTED, NOT_SUPPORTED
};
const char* const CSensorCapsuleXchgStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CSensorTedsLightCaldateVisibility
const CSensorTedsLightCaldateVisibility SensorTedsLightCaldateVisibility;
const uint32_t CSensorTedsLightCaldateVisibility::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CSensorTedsLightCaldateVisibility::Enum CSensorTedsLightCaldateVisibility::m_eEnumTable[ID_N] = {
    HIDE, SHOW
};
const char* const CSensorTedsLightCaldateVisibility::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CSohClockSource
const CSohClockSource SohClockSource;
const uint32_t CSohClockSource::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CSohClockSource::Enum CSohClockSource::m_eEnumTable[ID_N] = {
    INTERNAL, NTP, GPS, PPS
};
const char* const CSohClockSource::m_pi8ReportTextTable[ENUM_N] = {
    "Internal", "NTP", "GPS", "PPS"
};

// CSohStreamItem
const CSohStreamItem SohStreamItem;
const uint32_t CSohStreamItem::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18
};
// The rows cover slots 0 to 7, 8 to 14 and 15 to 18. The report texts below break at the same
// places, which makes it easy to compare the two tables row by row.
const CSohStreamItem::Enum CSohStreamItem::m_eEnumTable[ID_N] = {
    TIME_STAMP, LOCAL_TIME, TIME_ZONE, BATTERY_SOC, RUN_STATUS, WEATHER_STATIONS, V_DC_IN, I_PHANTOM,
    FREE_STORAGE, GPS_LOCATION, TEMPERATURE, AIR_PRESSURE, POWER_SOURCE, CLOCK_SOURCE, CPU_TEMPERATURE,
    CIC_TIME, CIC_STATUS, CIC_DELTA_F1, CIC_DELTA_F2
};
// Each text names the item in the slot of the same number, so CPU_TEMPERATURE with value 14 gives
// "CpuTemperature". Swapping two texts would still compile and would label the values wrongly.
const char* const CSohStreamItem::m_pi8ReportTextTable[ENUM_N] = {
    "TimeStamp", "LocalTime", "TimeZone", "BatterySOC", "RunStatus", "WeatherStations", "VDcIn", "IPhantom",
    "FreeStorage", "GpsLocation", "Temperature", "AirPressure", "PowerSource", "ClockSource", "CpuTemperature",
    "CicTime", "CicStatus", "CicDeltaF1", "CicDeltaF2"
};

// CFirmwareUpdateStatusUI
const CFirmwareUpdateStatusUI FirmwareUpdateStatusUI;
const uint32_t CFirmwareUpdateStatusUI::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14
};
// VALIDATION comes before PACKAGE_CORRUPTED, as in the enum of this class. CFirmwareUpdateStatus
// numbers these two members the other way round, so a row must not be copied from one set to the
// other unchecked.
const CFirmwareUpdateStatusUI::Enum CFirmwareUpdateStatusUI::m_eEnumTable[ID_N] = {
    OFFLINE, UP_TO_DATE, NEW_AVAILABLE, DOWNLOADING, DOWNLOADING_OFFLINE, READY_TO_INSTALL,
    READY_TO_INSTALL_RUNNING, INSTALLING, DOWNLOAD_FAILED, READY_TO_INSTALL_BATTERY_LOW, VALIDATION,
    PACKAGE_CORRUPTED, IS_STARTING, NO_SPACE, FW_UPDATE_IS_LOCKED
};
// Slot 10 is the text for VALIDATION and slot 11 the one for PACKAGE_CORRUPTED. Indexing with a
// CFirmwareUpdateStatus member would compile but exchange the two, so that status has to pass
// through m_eFwUpdateStatusUITable first.
const char* const CFirmwareUpdateStatusUI::m_pi8ReportTextTable[ENUM_N] = {
    "Offline", "Up to date", "New FW available", "Downloading", "Downloading offline", "Ready to install",
    "Ready to install but meas running", "Installing", "Download failed", "Ready to install but battery low",
    "Validating", "Download corrupted", "Starting update", "No space", ""
};

// CFirmwareUpdateStatus
const CFirmwareUpdateStatus FirmwareUpdateStatus;
// The crossed pair is intended: PACKAGE_CORRUPTED has value 10 and id 11, VALIDATION has value 11
// and id 10. Sorting this row would make a received id 10 and a sent id 10 stand for different
// states.
const uint32_t CFirmwareUpdateStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 13
};
// Ordered by id, not by member value, so slot 10 holds VALIDATION, whose value is 11. This undoes
// the crossing in m_u32IdTable: VALIDATION gives id 10, and id 10 gives VALIDATION.
const CFirmwareUpdateStatus::Enum CFirmwareUpdateStatus::m_eEnumTable[ID_N] = {
    OFFLINE, UP_TO_DATE, NEW_AVAILABLE, DOWNLOADING, DOWNLOADING_OFFLINE, READY_TO_INSTALL,
    READY_TO_INSTALL_RUNNING, INSTALLING, DOWNLOAD_FAILED, READY_TO_INSTALL_BATTERY_LOW, VALIDATION,
    PACKAGE_CORRUPTED, NO_SPACE, FW_UPDATE_IS_LOCKED
};
const char* const CFirmwareUpdateStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", ""
};
// Indexed by member value, not by id. Id 10 first becomes VALIDATION with value 11, and slot 11
// here gives the UI member VALIDATION with value 10. A cast would go wrong from 10 upwards:
// NO_SPACE is 12 here, but 12 in the UI set is IS_STARTING. No entry yields IS_STARTING, so this
// mapping never produces that state.
const CFirmwareUpdateStatusUI::Enum CFirmwareUpdateStatus::m_eFwUpdateStatusUITable[ENUM_N] = {
    CFirmwareUpdateStatusUI::OFFLINE, CFirmwareUpdateStatusUI::UP_TO_DATE,
    CFirmwareUpdateStatusUI::NEW_AVAILABLE, CFirmwareUpdateStatusUI::DOWNLOADING,
    CFirmwareUpdateStatusUI::DOWNLOADING_OFFLINE, CFirmwareUpdateStatusUI::READY_TO_INSTALL,
    CFirmwareUpdateStatusUI::READY_TO_INSTALL_RUNNING, CFirmwareUpdateStatusUI::INSTALLING,
    CFirmwareUpdateStatusUI::DOWNLOAD_FAILED, CFirmwareUpdateStatusUI::READY_TO_INSTALL_BATTERY_LOW,
    CFirmwareUpdateStatusUI::PACKAGE_CORRUPTED, CFirmwareUpdateStatusUI::VALIDATION,
    CFirmwareUpdateStatusUI::NO_SPACE, CFirmwareUpdateStatusUI::FW_UPDATE_IS_LOCKED
};

// CFirmwareUpdateButtonStatus
const CFirmwareUpdateButtonStatus FirmwareUpdateButtonStatus;
const uint32_t CFirmwareUpdateButtonStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
const CFirmwareUpdateButtonStatus::Enum CFirmwareUpdateButtonStatus::m_eEnumTable[ID_N] = {
    INVISIBLE, DOWNLOAD, CANCEL_DOWNLOAD, INSTALL_NOW, OK
};
const char* const CFirmwareUpdateButtonStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", ""
};

// CFwUpdateLockStatus
const CFwUpdateLockStatus FwUpdateLockStatus;
const uint32_t CFwUpdateLockStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CFwUpdateLockStatus::Enum CFwUpdateLockStatus::m_eEnumTable[ID_N] = {
    UNLOCKED, LOCKED, LOCKABLE
};
const char* const CFwUpdateLockStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CCloudFileSyncStatus
const CCloudFileSyncStatus CloudFileSyncStatus;
const uint32_t CCloudFileSyncStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CCloudFileSyncStatus::Enum CCloudFileSyncStatus::m_eEnumTable[ID_N] = {
    RCLONE_NOT_CONFIGURED, RCLONE_ALL_SYNCED, RCLONE_SYNCING, RCLONE_FAIL
};
const char* const CCloudFileSyncStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// CPowerDownReason
const CPowerDownReason PowerDownReason;
const uint32_t CPowerDownReason::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12
};
// The rows cover slots 0 to 6, 7 to 11 and 12. Append new reasons at the end, because an insertion
// renumbers the later ones and changes what an id already written to a log means.
const CPowerDownReason::Enum CPowerDownReason::m_eEnumTable[ID_N] = {
    UNKNOWN, CONNECTION_WATCHDOG, USER_SHUTDOWN, USER_REBOOT, OTA_UPDATE, PROGRAM_LOST, LOW_BATTERY,
    AUDIO_IO_ERROR, FIRMWARE_UPDATE_LOCK, POWER_DOWN_LOG_MISSING, POWER_SAVING_SLEEP, CPU_COOLING,
    AUDIO_STACK_LOAD_ERROR
};
// The rows break at other places than in the table above, so count the slots when adding a text:
// "Low Battery" opens the second row but is slot 6.
const char* const CPowerDownReason::m_pi8ReportTextTable[ENUM_N] = {
    "Unknown", "Connection Watchdog", "User Shutdown", "User Reboot", "OTA Update", "Program Lost",
    "Low Battery", "Audio I/O Error", "Firmware Update Lock", "Power Down Log Missing", "Power Saving Sleep",
    "CPU Cooling", "Audio Stack Load Error"
};

// CProgramLostState
const CProgramLostState ProgramLostState;
const uint32_t CProgramLostState::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CProgramLostState::Enum CProgramLostState::m_eEnumTable[ID_N] = {
    NORMAL, PROGRAM_LOST, OVERLAY_ALTERED
};
const char* const CProgramLostState::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CSystemSetDateTimeResult
const CSystemSetDateTimeResult SystemSetDateTimeResult;
const uint32_t CSystemSetDateTimeResult::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CSystemSetDateTimeResult::Enum CSystemSetDateTimeResult::m_eEnumTable[ID_N] = {
    DONE, FAILED, NOT_ALLOWED
};
const char* const CSystemSetDateTimeResult::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};
// Indexed by member value, so DONE gives OK and NOT_ALLOWED, value 2, gives the third error. A new
// result needs its own entry, as a missing one would become the error with value 0.
const CRemoteResponseError::Enum CSystemSetDateTimeResult::m_eRemoteSetResponseErrorTable[ENUM_N] = {
    CRemoteResponseError::OK, CRemoteResponseError::SYSTEM_SET_DATETIME_FAILED,
    CRemoteResponseError::SYSTEM_SET_DATETIME_NOT_ALLOWED
};

// CKeyboardLayout
const CKeyboardLayout KeyboardLayout;
const uint32_t CKeyboardLayout::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CKeyboardLayout::Enum CKeyboardLayout::m_eEnumTable[ID_N] = {
    QWERTY, QWERTZ, AZERTY
};
const char* const CKeyboardLayout::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CUnitSystem
const CUnitSystem UnitSystem;
const uint32_t CUnitSystem::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CUnitSystem::Enum CUnitSystem::m_eEnumTable[ID_N] = {
    SYSTEM_0, SYSTEM_1
};
const char* const CUnitSystem::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CConfigLoadSource
const CConfigLoadSource ConfigLoadSource;
const uint32_t CConfigLoadSource::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CConfigLoadSource::Enum CConfigLoadSource::m_eEnumTable[ID_N] = {
    CONFIG_EXPLORER, CONTROL_API
};
// These texts are lower case with underscores, unlike the other report texts here. Keep the
// spelling when members are added or renamed.
const char* const CConfigLoadSource::m_pi8ReportTextTable[ENUM_N] = {
    "config_explorer", "control_api"
};

// CConfigErrorPopupMode
const CConfigErrorPopupMode ConfigErrorPopupMode;
const uint32_t CConfigErrorPopupMode::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CConfigErrorPopupMode::Enum CConfigErrorPopupMode::m_eEnumTable[ID_N] = {
    MODE_0, MODE_1
};
const char* const CConfigErrorPopupMode::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CCoreSettingsLoadResponse
const CCoreSettingsLoadResponse CoreSettingsLoadResponse;
const uint32_t CCoreSettingsLoadResponse::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CCoreSettingsLoadResponse::Enum CCoreSettingsLoadResponse::m_eEnumTable[ID_N] = {
    RESPONSE_0, RESPONSE_1
};
const char* const CCoreSettingsLoadResponse::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CLoadFinishState
const CLoadFinishState LoadFinishState;
const uint32_t CLoadFinishState::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CLoadFinishState::Enum CLoadFinishState::m_eEnumTable[ID_N] = {
    LOADED, FAILED
};
const char* const CLoadFinishState::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CLoadType
const CLoadType LoadType;
const uint32_t CLoadType::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
const CLoadType::Enum CLoadType::m_eEnumTable[ID_N] = {
    TYPE_0, TYPE_1, TYPE_2, TYPE_3, TYPE_4
};
const char* const CLoadType::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", ""
};

}  // namespace Qor_Engine
