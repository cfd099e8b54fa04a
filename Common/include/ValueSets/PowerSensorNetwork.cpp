/*
 * Fills the lookup tables and creates the shared object of each value set declared in the header.
 * A member's number is the position in the id, text and property tables, while the enum table runs
 * the other way and takes a wire id as its position, so the id and enum tables must stay inverse
 * to each other. The microphone corrections add one step: a size class picks a check function, and
 * that function reads one fit table by member. The tables consist of constants, so they are filled
 * before any dynamic initialisation runs. Surplus entries fail to compile, but missing ones are
 * silently filled with zero.
 */
#include "ValueSets/PowerSensorNetwork.h"

namespace Qor_Engine
{
// CChargingStatus
const CChargingStatus ChargingStatus;
// Position is the member, entry its wire id. Both numbers agree here and in the other sets of this
// source, except for the accessory corrections. A missing last entry would read as id 0, which
// already belongs to the first member.
const uint32_t CChargingStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5
};
// Position is the wire id, entry the member. Round trip: FAST is member 2, its id is 2, and entry
// 2 gives FAST back. A missing entry would be filled with value 0 and read as NO.
const CChargingStatus::Enum CChargingStatus::m_eEnumTable[ID_N] = {
    NO, SLOW, FAST, INSUFFICIENT, WARNING, PRECHARGE
};
// Texts stand in member order and need not follow the enumerator's name: SLOW (1) reads "Charging"
// and INSUFFICIENT (3) reads "InsufficientChargingPower". A missing entry would become a null
// pointer, not an empty text.
const char* const CChargingStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", "Charging", "FastCharging", "InsufficientChargingPower", "", ""
};

// CBatteryTemperatureException
const CBatteryTemperatureException BatteryTemperatureException;
const uint32_t CBatteryTemperatureException::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// The unqualified names are looked up in the class named before the array, so NONE here does not
// clash with NONE in CPowerSource. The element type stands ahead of that class name and therefore
// needs its own qualifier.
const CBatteryTemperatureException::Enum CBatteryTemperatureException::m_eEnumTable[ID_N] = {
    NONE, NO_DISCHARGE_TMAX, NO_DISCHARGE_TMIN, NO_CHARGE_TMAX, NO_CHARGE_TMIN
};
const char* const CBatteryTemperatureException::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", ""
};

// CStateOfChargeInfo
const CStateOfChargeInfo StateOfChargeInfo;
const uint32_t CStateOfChargeInfo::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CStateOfChargeInfo::Enum CStateOfChargeInfo::m_eEnumTable[ID_N] = {
    NORMAL, LOW, CRITICAL
};
const char* const CStateOfChargeInfo::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CBatteryExceptions
const CBatteryExceptions BatteryExceptions;
const uint32_t CBatteryExceptions::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7
};
// All entries have the same type, so two swapped names still compile. Check the order against the
// id table: position 5 must be PACKCODE_READING_FAILED_EXCP because that member's id is 5.
const CBatteryExceptions::Enum CBatteryExceptions::m_eEnumTable[ID_N] = {
    NOEXCEPTION, TEMPERATURE_READING_EXCP, BMS_EXCP, USB_CHARGING_EXCP, CHARGER_EXCP,
    PACKCODE_READING_FAILED_EXCP, PACKCODE_NOT_PROGRAMMED_EXCP, PACKCODE_IS_NEWER_EXCP
};
const char* const CBatteryExceptions::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", ""
};

// CPowerSource
const CPowerSource PowerSource;
const uint32_t CPowerSource::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CPowerSource::Enum CPowerSource::m_eEnumTable[ID_N] = {
    NONE, USB, WALL_ADAPTER
};
// These strings differ from the enumerators in spelling, as in WALL_ADAPTER (2) and "WallAdapter",
// so a search for one does not find the other.
const char* const CPowerSource::m_pi8ReportTextTable[ENUM_N] = {
    "None", "USB", "WallAdapter"
};

// CPowerLedState
const CPowerLedState PowerLedState;
const uint32_t CPowerLedState::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CPowerLedState::Enum CPowerLedState::m_eEnumTable[ID_N] = {
    STATE_0, STATE_1, STATE_2
};
const char* const CPowerLedState::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CLedTriggerSource
const CLedTriggerSource LedTriggerSource;
const uint32_t CLedTriggerSource::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CLedTriggerSource::Enum CLedTriggerSource::m_eEnumTable[ID_N] = {
    SOURCE_0, SOURCE_1, SOURCE_2, SOURCE_3
};
const char* const CLedTriggerSource::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// CShutDownAction
const CShutDownAction ShutDownAction;
const uint32_t CShutDownAction::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CShutDownAction::Enum CShutDownAction::m_eEnumTable[ID_N] = {
    SHUT_DOWN, REBOOT, BATTERY_SHUT_DOWN, ALSA_ERROR
};
// The last two texts name the cause along with the action: member 2 is a shutdown because of the
// battery, member 3 a reboot after an ALSA error.
const char* const CShutDownAction::m_pi8ReportTextTable[ENUM_N] = {
    "Shutdown", "Reboot", "BatteryShutdown", "ALSA Error Reboot"
};

// CCoreStartupAction
const CCoreStartupAction CoreStartupAction;
const uint32_t CCoreStartupAction::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CCoreStartupAction::Enum CCoreStartupAction::m_eEnumTable[ID_N] = {
    DO_RESPOND, KEEP_QUIET
};
const char* const CCoreStartupAction::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CSensitivitySource
const CSensitivitySource SensitivitySource;
const uint32_t CSensitivitySource::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CSensitivitySource::Enum CSensitivitySource::m_eEnumTable[ID_N] = {
    NOT_CALIBRATED, MANUALLY_SET, CALIBRATED, SOURCE_3
};
// Entry 0 is a prompt to the user, not the name of a state. CSensitivityStatus repeats the same
// wording for its own NOT_CALIBRATED, so a change of wording has two places.
const char* const CSensitivitySource::m_pi8ReportTextTable[ENUM_N] = {
    "Please calibrate!", "Manually set", "Calibrated", ""
};

// CSensorCalibStat
const CSensorCalibStat SensorCalibStat;
const uint32_t CSensorCalibStat::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CSensorCalibStat::Enum CSensorCalibStat::m_eEnumTable[ID_N] = {
    NONE, INITIAL, CAL_CENTER, USER
};
const char* const CSensorCalibStat::m_pi8ReportTextTable[ENUM_N] = {
    "", "Initial", "Cal. Center", "User"
};
// A second code per member besides the wire id: USER has wire id 3 but the code 'K'. NONE maps to
// the number 0, not to the character '0'. There is no reverse table here, so going from code to
// member takes a search through these four entries.
const uint8_t CSensorCalibStat::m_u8VmdIdMapTable[ENUM_N] = {
    0, 'G', 'S', 'K'
};

// CSensitivityStatus
const CSensitivityStatus SensitivityStatus;
const uint32_t CSensitivityStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
const CSensitivityStatus::Enum CSensitivityStatus::m_eEnumTable[ID_N] = {
    NOT_CALIBRATED, FACTORY, CAL_CENTER, MANUALLY_SET, CALIBRATOR
};
// FACTORY (1) reads "Initial", the same text that CSensorCalibStat gives its member INITIAL, and
// CALIBRATOR (4) reads "Calibrated". The texts therefore do not tell which of the sets a value
// came from.
const char* const CSensitivityStatus::m_pi8ReportTextTable[ENUM_N] = {
    "Please calibrate!", "Initial", "Cal. Center", "Manually set", "Calibrated"
};

// CSensorAccessoryCorrections
const CSensorAccessoryCorrections SensorAccessoryCorrections;
// Here wire ids and members differ, so neither number may be used in place of the other.
// WINDSCREEN_90 is member 1 with id 3, while id 1 belongs to RV12_WEATHER_PROTECTION_H, member 3.
// Each id from 0 to 11 occurs exactly once.
const uint32_t CSensorAccessoryCorrections::m_u32IdTable[ENUM_N] = {
    0, 3, 4, 1, 2, 7, 8, 11, 5, 6, 9, 10
};
// Inverse of the id table, in id order: RV36_WEATHER_PROTECTION_H is member 8 with id 5, and entry
// 5 names it again. Changing an id means changing both tables, or a value would come back from the
// wire as another accessory.
const CSensorAccessoryCorrections::Enum CSensorAccessoryCorrections::m_eEnumTable[ID_N] = {
    OFF, RV12_WEATHER_PROTECTION_H, RV12_WEATHER_PROTECTION_V, WINDSCREEN_90, WINDSCREEN_50,
    RV36_WEATHER_PROTECTION_H, RV36_WEATHER_PROTECTION_V, RV24_WEATHER_PROTECTION_H, RV24_WEATHER_PROTECTION_V,
    RV37_WEATHER_PROTECTION_H, RV37_WEATHER_PROTECTION_V, RV24_RS9_WEATHER_PROTECTION_H
};
// Member order again, not id order: entry 1 is the 90 mm wind screen, whose wire id is 3. Indexing
// this table with a wire id would show the wrong accessory.
const char* const CSensorAccessoryCorrections::m_pi8ReportTextTable[ENUM_N] = {
    "No Accessory", "Wind Screen 90 mm", "Wind Screen 50 mm", "RV12 Community", "RV12 Aircraft",
    "RV24 Community", "RV24 Aircraft", "RV24+2ndRS9 Community", "RV36 Community", "RV36 Aircraft",
    "RV37 Community", "RV37 Aircraft"
};
// The mask follows the size class in the fit tables below: OFF has none, members 1 to 7 that fit
// only half-inch microphones share one bit, and members 8 to 11 that fit only quarter-inch ones
// share another. Keep it in step with those tables when adding an accessory.
const uint32_t CSensorAccessoryCorrections::m_u32DisableMaskATable[ENUM_N] = {
    0, 0x200000, 0x200000, 0x200000, 0x200000, 0x200000, 0x200000, 0x200000, 0x100000, 0x100000, 0x100000,
    0x100000
};
// With the size class unknown, no accessory is ruled out.
const uint8_t CSensorAccessoryCorrections::m_u8CorrectionSetUnknownTable[ENUM_N] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
};
// OFF and members 1 to 7 fit; the RV36 and RV37 entries, 8 to 11, do not.
const uint8_t CSensorAccessoryCorrections::m_u8CorrectionSetHalfTable[ENUM_N] = {
    1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0
};
// Complement of the half-inch table except at OFF, which fits both. Any other member must have a 1
// in exactly one of the two tables.
const uint8_t CSensorAccessoryCorrections::m_u8CorrectionSetQuarterTable[ENUM_N] = {
    1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1
};
uint32_t CSensorAccessoryCorrections::getCorrectionSetUnknown(uint32_t u32Member)
{
    // The index is checked before the read, so a number from outside the set yields "does not fit"
    // instead of a read past the table. A negative number converted to uint32_t becomes huge and
    // ends up there too.
    return u32Member < ENUM_N ? m_u8CorrectionSetUnknownTable[u32Member] : 0;
}
uint32_t CSensorAccessoryCorrections::getCorrectionSetHalf(uint32_t u32Member)
{
    // Example: RV24_RS9_WEATHER_PROTECTION_H is 7 and gives 1, RV36_WEATHER_PROTECTION_H is 8 and
    // gives 0, and 12 gives 0 because it is no member. The argument is the member, not the wire
    // id.
    return u32Member < ENUM_N ? m_u8CorrectionSetHalfTable[u32Member] : 0;
}
uint32_t CSensorAccessoryCorrections::getCorrectionSetQuarter(uint32_t u32Member)
{
    // A result of 0 does not tell a poor fit from an invalid number: WINDSCREEN_90 (1) and the
    // non-member 12 both give 0.
    return u32Member < ENUM_N ? m_u8CorrectionSetQuarterTable[u32Member] : 0;
}

// CSensorSoundFieldCorrections
const CSensorSoundFieldCorrections SensorSoundFieldCorrections;
const uint32_t CSensorSoundFieldCorrections::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CSensorSoundFieldCorrections::Enum CSensorSoundFieldCorrections::m_eEnumTable[ID_N] = {
    OFF, K3XXX_DIFFUSE_FIELD_HALF, K7XXX_DIFFUSE_FIELD_QUARTER
};
const char* const CSensorSoundFieldCorrections::m_pi8ReportTextTable[ENUM_N] = {
    "Free Field", "Diffuse Field 1/2 Inch", "Diffuse Field 1/4 Inch"
};
// Uses the same two bits as the accessory masks, again split by size: the half-inch correction has
// one and the quarter-inch correction the other.
const uint32_t CSensorSoundFieldCorrections::m_u32DisableMaskATable[ENUM_N] = {
    0, 0x200000, 0x100000
};
const uint8_t CSensorSoundFieldCorrections::m_u8CorrectionSetUnknownTable[ENUM_N] = {
    1, 1, 1
};
// The quarter-inch diffuse-field correction, member 2, is the one that is refused.
const uint8_t CSensorSoundFieldCorrections::m_u8CorrectionSetHalfTable[ENUM_N] = {
    1, 1, 0
};
// OFF keeps its 1 here as well, so switching the correction off is possible with either size.
const uint8_t CSensorSoundFieldCorrections::m_u8CorrectionSetQuarterTable[ENUM_N] = {
    1, 0, 1
};
uint32_t CSensorSoundFieldCorrections::getCorrectionSetUnknown(uint32_t u32Member)
{
    // The limit is this class's own ENUM_N, 3, not the 12 of the accessory corrections. Accessory
    // member 5 passed here by mistake would give 0.
    return u32Member < ENUM_N ? m_u8CorrectionSetUnknownTable[u32Member] : 0;
}
uint32_t CSensorSoundFieldCorrections::getCorrectionSetHalf(uint32_t u32Member)
{
    return u32Member < ENUM_N ? m_u8CorrectionSetHalfTable[u32Member] : 0;
}
uint32_t CSensorSoundFieldCorrections::getCorrectionSetQuarter(uint32_t u32Member)
{
    // K7XXX_DIFFUSE_FIELD_QUARTER (2) gives 1 and K3XXX_DIFFUSE_FIELD_HALF (1) gives 0, the
    // reverse of the half-inch check.
    return u32Member < ENUM_N ? m_u8CorrectionSetQuarterTable[u32Member] : 0;
}

// CSensorCorrectionSet
const CSensorCorrectionSet SensorCorrectionSet;
const uint32_t CSensorCorrectionSet::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CSensorCorrectionSet::Enum CSensorCorrectionSet::m_eEnumTable[ID_N] = {
    UNKNOWN, HALF_INCH, QUARTER_INCH
};
const char* const CSensorCorrectionSet::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};
// Indexed by size class, so the order must be unknown, half, quarter as in the enum. Entry
// HALF_INCH (1) called with RV36_WEATHER_PROTECTION_H (8) returns 0, entry QUARTER_INCH (2)
// returns 1. The called function checks its member, but nothing checks the index into this table,
// so it must be below 3.
const CSensorCorrectionSet::CorrectionSetFcn CSensorCorrectionSet::m_eAccessoryCorrFcnTable[ENUM_N] = {
    &CSensorAccessoryCorrections::getCorrectionSetUnknown, &CSensorAccessoryCorrections::getCorrectionSetHalf,
    &CSensorAccessoryCorrections::getCorrectionSetQuarter
};
// Same order as the accessory table. Both tables have the same function type, so an accessory
// function entered here would compile and judge sound-field members by accessory rules.
const CSensorCorrectionSet::CorrectionSetFcn CSensorCorrectionSet::m_eSoundFieldCorrFcnTable[ENUM_N] = {
    &CSensorSoundFieldCorrections::getCorrectionSetUnknown,
    &CSensorSoundFieldCorrections::getCorrectionSetHalf, &CSensorSoundFieldCorrections::getCorrectionSetQuarter
};

// CSensorModelSelect
const CSensorModelSelect SensorModelSelect;
const uint32_t CSensorModelSelect::m_u32IdTable[ENUM_N] = {
    0, 1
};
// Id 0 is OTHER although the set's default is QOR_SENSOR, so a zero-filled id does not lead to the
// default.
const CSensorModelSelect::Enum CSensorModelSelect::m_eEnumTable[ID_N] = {
    OTHER, QOR_SENSOR
};
const char* const CSensorModelSelect::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CSensorCalSwitchSetting
const CSensorCalSwitchSetting SensorCalSwitchSetting;
const uint32_t CSensorCalSwitchSetting::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CSensorCalSwitchSetting::Enum CSensorCalSwitchSetting::m_eEnumTable[ID_N] = {
    SETTING_0, SETTING_1, SETTING_2
};
const char* const CSensorCalSwitchSetting::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CVmdEepromDevice
const CVmdEepromDevice VmdEepromDevice;
const uint32_t CVmdEepromDevice::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CVmdEepromDevice::Enum CVmdEepromDevice::m_eEnumTable[ID_N] = {
    DEVICE_0, DEVICE_1
};
const char* const CVmdEepromDevice::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CEepromActionResponse
const CEepromActionResponse EepromActionResponse;
const uint32_t CEepromActionResponse::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7
};
const CEepromActionResponse::Enum CEepromActionResponse::m_eEnumTable[ID_N] = {
    RESPONSE_0, RESPONSE_1, RESPONSE_2, RESPONSE_3, RESPONSE_4, RESPONSE_5, RESPONSE_6, RESPONSE_7
};
const char* const CEepromActionResponse::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", ""
};

// CPhantomPwrAtStartup
const CPhantomPwrAtStartup PhantomPwrAtStartup;
const uint32_t CPhantomPwrAtStartup::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CPhantomPwrAtStartup::Enum CPhantomPwrAtStartup::m_eEnumTable[ID_N] = {
    RESTORE_LAST, KEEP_OFF
};
const char* const CPhantomPwrAtStartup::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CHPJackStatus
const CHPJackStatus HPJackStatus;
const uint32_t CHPJackStatus::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CHPJackStatus::Enum CHPJackStatus::m_eEnumTable[ID_N] = {
    DETACHED, ATTACHED
};
const char* const CHPJackStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CNMActiveConnectionState
const CNMActiveConnectionState NMActiveConnectionState;
const uint32_t CNMActiveConnectionState::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12
};
const CNMActiveConnectionState::Enum CNMActiveConnectionState::m_eEnumTable[ID_N] = {
    UNKNOWN, UNMANAGED, UNAVAILABLE, DISCONNECTED, PREPARE, CONFIG, NEED_AUTH, IP_CONFIG, IP_CHECK,
    SECONDARIES, ACTIVATED, DEACTIVATING, FAILED
};
// The text at position 2 belongs to UNAVAILABLE; inserting a state before it would move "off" to
// another member unless this table grows at the same place.
const char* const CNMActiveConnectionState::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "off", "", "", "", "", "", "", "", "", "", ""
};

// CNMState
const CNMState NMState;
const uint32_t CNMState::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7
};
const CNMState::Enum CNMState::m_eEnumTable[ID_N] = {
    UNKNOWN, ETHERNET, WIFI_FULL, WIFI_HALF, WIFI_POOR, MOBILE_FULL, MOBILE_HALF, MOBILE_POOR
};
const char* const CNMState::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", ""
};

// CWIFISignalStrength
const CWIFISignalStrength WIFISignalStrength;
const uint32_t CWIFISignalStrength::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CWIFISignalStrength::Enum CWIFISignalStrength::m_eEnumTable[ID_N] = {
    UNKNOWN, WIFI_FULL, WIFI_HALF, WIFI_POOR
};
const char* const CWIFISignalStrength::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// CWIFISecurity
const CWIFISecurity WIFISecurity;
const uint32_t CWIFISecurity::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7
};
const CWIFISecurity::Enum CWIFISecurity::m_eEnumTable[ID_N] = {
    NONE, WEP, WPA, WPA2WPA3, WPA3, WPAENTERPRISE, WPA2ENTERPRISE, WPA3ENTERPRISE
};
const char* const CWIFISecurity::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", ""
};

// CInternetStatusEnum
const CInternetStatusEnum InternetStatusEnum;
const uint32_t CInternetStatusEnum::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CInternetStatusEnum::Enum CInternetStatusEnum::m_eEnumTable[ID_N] = {
    DISCONNECTED, CONNECTED
};
const char* const CInternetStatusEnum::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CRemoteResponseError
const CRemoteResponseError RemoteResponseError;
const uint32_t CRemoteResponseError::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55,
    56, 57, 58
};
// The list must match the header's numbering entry by entry, since a swap compiles and reports the
// wrong error. RESERVED_10 holds position 10; dropping it would shift every later result down by
// one and leave the last entry filled with OK.
const CRemoteResponseError::Enum CRemoteResponseError::m_eEnumTable[ID_N] = {
    OK, OUT_OF_RANGE, MEASUREMENT_IS_RUNNING, NOT_IMPLEMENTED, PARAMETER_NOT_AVAILABLE, REQUEST_FORBIDDEN,
    INTERNAL_MEMORY_ERROR, VMD_DEVICE_NOT_FOUND, VMD_DEVICE_PAGE_OUT_OF_RANGE, VMD_OPERATION_FAILED,
    RESERVED_10, CFG_NOT_IN_LOADING_STATE, CFG_SLM_LIMIT_SETUP_INCOMPLETE, CFG_FILE_IO_ERROR,
    CFG_FILE_MEMORY_ERROR, CFG_FILE_INVALID_FORMAT, CFG_FILE_INVALID_HEADER, CFG_FILE_PARSING_CFG_FAILED,
    CFG_FILE_LOAD_WAIT_FOR_RESPONSE_TIMEOUT, CFG_FILE_LOAD_MEMORY_ERROR, CFG_FILE_LOAD_UNKNOWN_ERROR,
    CFG_FILE_LOAD_NOT_SPECIFIED_ERROR, CFG_SLM_LOG_AUDIO_FS_NOT_IN_COMPR_FMT, CFG_LOAD_ERR_ENUM_NOT_FOUND,
    CFG_LOAD_ERR_TYPE_MISMATCH_ENUM, CFG_LOAD_ERR_TYPE_MISMATCH_FLOAT, CFG_LOAD_ERR_TYPE_MISMATCH_SINT,
    CFG_LOAD_ERR_TYPE_MISMATCH_UINT, CFG_LOAD_ERR_TYPE_MISMATCH_TEXT,
    CFG_LOAD_WARNING_NOT_ALL_ELEMENTS_HANDLED, CFG_LOAD_ERR_ACCESSORY_CORR_MISMATCH_TO_MIC,
    CFG_LOAD_ERR_DIFF_FIELD_CORR_MISMATCH_TO_MIC, SENSOR_DEVICE_OPERATION_NOT_SUPPORTED, SENSOR_NOT_CONNECTED,
    SENSOR_DEVICE_OPERATION_FAILED, MEASUREMENT_SERIES_IS_ACTIVE, VMD_MICSVC_NO_MIC,
    VMD_MICSVC_UNSUPPORTED_PREAMP, VMD_MICSVC_UNEXPECTED_PREAMP_XCHG, VMD_MICSVC_PREAMP_DOESNT_FIT_QOR_DATA,
    VMD_MICSVC_UPD_MODEL_FAILED, VMD_MICSVC_UPD_CAPTYPE_FAILED, VMD_MICSVC_UPD_SENSITIVITY_FAILED,
    VMD_MICSVC_UNEXPECTED_ADAPTER_CHG, VMD_MICSVC_VD_ADAPTER_UPD_NOT_ALLOWED,
    VMD_MICSVC_VD_ADAPTER_MODEL_NOT_SUPPORTED, VMD_MICSVC_VD_ADAPTER_FAILED_TO_UPD_SERIAL,
    NOT_REVERBERATION_TIME_MEAS_FUNC, MEASUREMENT_SERIES_IS_ENABLED, REM_LOAD_CFG_FILE_NOT_FOUND,
    LOCAL_OPERATION_ACTIVE, SYSTEM_SET_DATETIME_NOT_ALLOWED, SYSTEM_SET_DATETIME_FAILED, NOT_SUPPORTED,
    NAME_CONTAINS_FORBIDDEN_CHARACTERS, AUDIO_REC_PERMANENTLY_DISABLED, NOISELOCATOR_NOT_PRESENT,
    NOISELOCATOR_OPERATION_FAILED, NOISELOCATOR_OPERATION_ERROR
};
const char* const CRemoteResponseError::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", ""
};

}  // namespace Qor_Engine
