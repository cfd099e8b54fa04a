/*
 * Declares enumerations whose members double as table positions, each wrapped in a class with its
 * sizes, default, name and tables, plus one shared object per class. Every class passes itself to
 * TValueSet, so generic code can reach the tables through the class without a separate
 * registration. A value travels as wire id and is turned back into a member through the enum
 * table; texts and properties are looked up by member. The two correction sets also offer fit
 * checks, which CSensorCorrectionSet collects by microphone size. A new member needs an
 * enumerator, larger counts and an entry in each table of the source.
 */
#pragma once
// Value sets of battery and power, power LED, shutdown and start-up, the measurement
// microphone and its corrections, phantom power, headphone jack, network state and the result
// code that answers every set from the remote service.

#include "ValueSet.h"

#include <cstdint>

namespace Qor_Engine
{
// Charging state of the battery. INSUFFICIENT, WARNING and PRECHARGE are states of their own, so a
// test for charging cannot simply ask for anything other than NO.
class CChargingStatus : public TValueSet<CChargingStatus>
{
public:
    // Values run from 0 without gaps because they index the tables. The fixed underlying type lets
    // the enum hold any uint32_t, so a cast from a foreign number is valid C++ but may lie outside
    // the tables; compare with ENUM_N first.
    enum Enum : uint32_t
    {
        NO = 0,
        SLOW = 1,
        FAST = 2,
        INSUFFICIENT = 3,
        WARNING = 4,
        PRECHARGE = 5,
    };
    // Number of members and length of every table indexed by member. Raising it without adding
    // table entries still compiles and leaves a zero-filled tail, so change both together.
    static constexpr unsigned ENUM_N = 6;
    // Length of the table indexed by wire id, which is the highest id plus one: ids 0 to 5 give 6.
    // It is kept apart from ENUM_N because the two count different things, even though they agree
    // in this header.
    static constexpr unsigned ID_N = 6;
    // A named member rather than a number, so it stays right if the members are renumbered.
    static constexpr Enum DEFAULT = NO;
    // Written by hand, so renaming the class does not change this text.
    static constexpr const char* CLASS_NAME = "CChargingStatus";
    // Wire id of each member; read it before sending a value out.
    static const uint32_t m_u32IdTable[ENUM_N];
    // Member for each wire id. An incoming id must be below ID_N before it is used as the index.
    static const Enum m_eEnumTable[ID_N];
    // Report text of each member, in member order and independent of the enumerator's spelling.
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
// A const object at namespace scope is private to its source file by default. This extern
// declaration gives it external linkage, so all users share the one object; the defining source
// must therefore include this header.
extern const CChargingStatus ChargingStatus;

// Names the barred direction of current and the temperature limit behind it: discharge is 1 and 2,
// charge is 3 and 4, with the maximum before the minimum in each pair. One value holds one
// exception, so two at once cannot be expressed.
class CBatteryTemperatureException : public TValueSet<CBatteryTemperatureException>
{
public:
    enum Enum : uint32_t
    {
        NONE = 0,
        NO_DISCHARGE_TMAX = 1,
        NO_DISCHARGE_TMIN = 2,
        NO_CHARGE_TMAX = 3,
        NO_CHARGE_TMIN = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CBatteryTemperatureException";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CBatteryTemperatureException BatteryTemperatureException;

// The members rise with urgency, from NORMAL (0) over LOW (1) to CRITICAL (2). A new level belongs
// at its place in that order if values are to stay comparable, which renumbers the ones after it.
class CStateOfChargeInfo : public TValueSet<CStateOfChargeInfo>
{
public:
    enum Enum : uint32_t
    {
        NORMAL = 0,
        LOW = 1,
        CRITICAL = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = NORMAL;
    static constexpr const char* CLASS_NAME = "CStateOfChargeInfo";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CStateOfChargeInfo StateOfChargeInfo;

// Plain codes, not bit flags: 3 is USB_CHARGING_EXCP and not a mix of 1 and 2. Compare for
// equality and do not combine them with a bitwise or.
class CBatteryExceptions : public TValueSet<CBatteryExceptions>
{
public:
    enum Enum : uint32_t
    {
        NOEXCEPTION = 0,
        TEMPERATURE_READING_EXCP = 1,
        BMS_EXCP = 2,
        USB_CHARGING_EXCP = 3,
        CHARGER_EXCP = 4,
        PACKCODE_READING_FAILED_EXCP = 5,
        PACKCODE_NOT_PROGRAMMED_EXCP = 6,
        PACKCODE_IS_NEWER_EXCP = 7,
    };
    static constexpr unsigned ENUM_N = 8;
    static constexpr unsigned ID_N = 8;
    static constexpr Enum DEFAULT = NOEXCEPTION;
    static constexpr const char* CLASS_NAME = "CBatteryExceptions";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CBatteryExceptions BatteryExceptions;

// Origin of the external supply. NONE is 0, so a zero-initialised value means that no such source
// is present.
class CPowerSource : public TValueSet<CPowerSource>
{
public:
    enum Enum : uint32_t
    {
        NONE = 0,
        USB = 1,
        WALL_ADAPTER = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CPowerSource";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CPowerSource PowerSource;

// State of the power LED in the power-LED set-up record.
class CPowerLedState : public TValueSet<CPowerLedState>
{
public:
    // The number in a name equals its value, so renumbering a state means renaming it as well.
    enum Enum : uint32_t
    {
        STATE_0 = 0,
        STATE_1 = 1,
        STATE_2 = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = STATE_0;
    static constexpr const char* CLASS_NAME = "CPowerLedState";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CPowerLedState PowerLedState;

// What triggers the power LED.
class CLedTriggerSource : public TValueSet<CLedTriggerSource>
{
public:
    // Four sources, one more than the LED has states; the two sets are separate, and a source
    // number must not be used as a state.
    enum Enum : uint32_t
    {
        SOURCE_0 = 0,
        SOURCE_1 = 1,
        SOURCE_2 = 2,
        SOURCE_3 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = SOURCE_0;
    static constexpr const char* CLASS_NAME = "CLedTriggerSource";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CLedTriggerSource LedTriggerSource;

// What a system shutdown does.
class CShutDownAction : public TValueSet<CShutDownAction>
{
public:
    // BATTERY_SHUT_DOWN and ALSA_ERROR carry a cause as well as an action. By its text, ALSA_ERROR
    // is a reboot too, so code that asks whether the system comes up again has to consider both 1
    // and 3.
    enum Enum : uint32_t
    {
        SHUT_DOWN = 0,
        REBOOT = 1,
        BATTERY_SHUT_DOWN = 2,
        ALSA_ERROR = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = SHUT_DOWN;
    static constexpr const char* CLASS_NAME = "CShutDownAction";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CShutDownAction ShutDownAction;

// How the receiver of a start-up announcement reacts.
class CCoreStartupAction : public TValueSet<CCoreStartupAction>
{
public:
    // Responding is the value 0, so a zero-initialised value asks for an answer and silence must
    // be requested explicitly.
    enum Enum : uint32_t
    {
        DO_RESPOND = 0,
        KEEP_QUIET = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = DO_RESPOND;
    static constexpr const char* CLASS_NAME = "CCoreStartupAction";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CCoreStartupAction CoreStartupAction;

// Where the microphone sensitivity in use comes from.
class CSensitivitySource : public TValueSet<CSensitivitySource>
{
public:
    // Differs in numbering from CSensitivityStatus: MANUALLY_SET is 1 here and 3 there, and value
    // 2 means CALIBRATED here but CAL_CENTER there. Convert by name, never by casting the number.
    enum Enum : uint32_t
    {
        NOT_CALIBRATED = 0,
        MANUALLY_SET = 1,
        CALIBRATED = 2,
        SOURCE_3 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = NOT_CALIBRATED;
    static constexpr const char* CLASS_NAME = "CSensitivitySource";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSensitivitySource SensitivitySource;

// Who calibrated the sensor last, as stored in the sensor's memory.
class CSensorCalibStat : public TValueSet<CSensorCalibStat>
{
public:
    // These numbers are not what the sensor's memory holds; they must go through m_u8VmdIdMapTable
    // first. CAL_CENTER, for example, is member 2 but is stored as 'S'.
    enum Enum : uint32_t
    {
        NONE = 0,
        INITIAL = 1,
        CAL_CENTER = 2,
        USER = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CSensorCalibStat";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint8_t m_u8VmdIdMapTable[ENUM_N];  // code of the member in the sensor's memory
};
extern const CSensorCalibStat SensorCalibStat;

// State of the microphone sensitivity in finer steps than CSensitivitySource: factory value,
// calibration centre, manual entry and calibrator are told apart.
class CSensitivityStatus : public TValueSet<CSensitivityStatus>
{
public:
    enum Enum : uint32_t
    {
        NOT_CALIBRATED = 0,
        FACTORY = 1,
        CAL_CENTER = 2,
        MANUALLY_SET = 3,
        CALIBRATOR = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = NOT_CALIBRATED;
    static constexpr const char* CLASS_NAME = "CSensitivityStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSensitivityStatus SensitivityStatus;

// The accessory mounted on the microphone, whose frequency response is corrected.
class CSensorAccessoryCorrections : public TValueSet<CSensorAccessoryCorrections>
{
public:
    // The numbering groups the accessories by microphone size: 0 is none, 1 to 7 fit half-inch and
    // 8 to 11 quarter-inch microphones. The wire ids follow another order, so writing a member out
    // without the id table would select a different accessory: member 1, sent as it is, would be
    // read as id 1, which is member 3.
    enum Enum : uint32_t
    {
        OFF = 0,
        WINDSCREEN_90 = 1,
        WINDSCREEN_50 = 2,
        RV12_WEATHER_PROTECTION_H = 3,
        RV12_WEATHER_PROTECTION_V = 4,
        RV24_WEATHER_PROTECTION_H = 5,
        RV24_WEATHER_PROTECTION_V = 6,
        RV24_RS9_WEATHER_PROTECTION_H = 7,
        RV36_WEATHER_PROTECTION_H = 8,
        RV36_WEATHER_PROTECTION_V = 9,
        RV37_WEATHER_PROTECTION_H = 10,
        RV37_WEATHER_PROTECTION_V = 11,
    };
    // Whether a correction fits the microphone size class; 0 for a value that is no member.
    static uint32_t getCorrectionSetUnknown(uint32_t u32Member);
    // Reads the half-inch table: 1 for OFF and members 1 to 7, otherwise 0. Being static, it needs
    // no object and can be stored as a plain function pointer in CSensorCorrectionSet.
    static uint32_t getCorrectionSetHalf(uint32_t u32Member);
    // Reads the quarter-inch table: 1 for OFF and members 8 to 11, otherwise 0. Its signature must
    // stay equal to CorrectionSetFcn, or the function table no longer compiles.
    static uint32_t getCorrectionSetQuarter(uint32_t u32Member);
    static constexpr unsigned ENUM_N = 12;
    // The ids are a reordering of 0 to 11 without gaps, which is why this equals ENUM_N although
    // ids and members differ. A new accessory can take id 12 and leave the existing ids untouched.
    static constexpr unsigned ID_N = 12;
    static constexpr Enum DEFAULT = OFF;
    static constexpr const char* CLASS_NAME = "CSensorAccessoryCorrections";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // One mask per member, 0 for OFF. Members that fit the same microphone size have the same
    // mask.
    static const uint32_t m_u32DisableMaskATable[ENUM_N];
    static const uint8_t m_u8CorrectionSetUnknownTable[ENUM_N];  // fits an unknown microphone
    static const uint8_t m_u8CorrectionSetHalfTable[ENUM_N];  // fits a half-inch microphone
    static const uint8_t m_u8CorrectionSetQuarterTable[ENUM_N];  // fits a quarter-inch microphone
};
extern const CSensorAccessoryCorrections SensorAccessoryCorrections;

// The sound-field correction.
class CSensorSoundFieldCorrections : public TValueSet<CSensorSoundFieldCorrections>
{
public:
    // Each diffuse-field correction belongs to one size: 1 to half-inch, 2 to quarter-inch
    // microphones. OFF stands for the free field and fits both.
    enum Enum : uint32_t
    {
        OFF = 0,
        K3XXX_DIFFUSE_FIELD_HALF = 1,
        K7XXX_DIFFUSE_FIELD_QUARTER = 2,
    };
    // Whether a correction fits the microphone size class; 0 for a value that is no member.
    static uint32_t getCorrectionSetUnknown(uint32_t u32Member);
    // Gives 1 for OFF and K3XXX_DIFFUSE_FIELD_HALF. It shares its name with the accessory check
    // but reads this class's table, so the class in front of the call decides which kind of
    // correction is judged.
    static uint32_t getCorrectionSetHalf(uint32_t u32Member);
    // Gives 1 for OFF and K7XXX_DIFFUSE_FIELD_QUARTER. After a change from a half-inch to a
    // quarter-inch microphone, the half-inch correction therefore no longer passes.
    static uint32_t getCorrectionSetQuarter(uint32_t u32Member);
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = OFF;
    static constexpr const char* CLASS_NAME = "CSensorSoundFieldCorrections";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // Follows the accessory masks: corrections for the same microphone size carry the same bit in
    // both classes.
    static const uint32_t m_u32DisableMaskATable[ENUM_N];
    static const uint8_t m_u8CorrectionSetUnknownTable[ENUM_N];  // fits an unknown microphone
    static const uint8_t m_u8CorrectionSetHalfTable[ENUM_N];  // fits a half-inch microphone
    static const uint8_t m_u8CorrectionSetQuarterTable[ENUM_N];  // fits a quarter-inch microphone
};
extern const CSensorSoundFieldCorrections SensorSoundFieldCorrections;

// The size class of the connected microphone, which decides the corrections that fit it.
class CSensorCorrectionSet : public TValueSet<CSensorCorrectionSet>
{
public:
    // The members index the two function tables below, so a new size class needs a check function
    // in both correction classes and an entry in both tables. UNKNOWN is a real entry whose checks
    // accept every member of the correction sets.
    enum Enum : uint32_t
    {
        UNKNOWN = 0,
        HALF_INCH = 1,
        QUARTER_INCH = 2,
    };
    using CorrectionSetFcn = uint32_t (*)(uint32_t u32Member);
    // Also the length of the two function tables. A missing entry there would be a null function
    // pointer, and calling it is undefined behaviour.
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = UNKNOWN;
    static constexpr const char* CLASS_NAME = "CSensorCorrectionSet";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CorrectionSetFcn m_eAccessoryCorrFcnTable[ENUM_N];  // accessory corrections that fit
    static const CorrectionSetFcn m_eSoundFieldCorrFcnTable[ENUM_N];  // sound-field corrections that fit
};
extern const CSensorCorrectionSet SensorCorrectionSet;

// Distinguishes a QOR_SENSOR from any other model.
class CSensorModelSelect : public TValueSet<CSensorModelSelect>
{
public:
    enum Enum : uint32_t
    {
        OTHER = 0,
        QOR_SENSOR = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    // The one default in this header that is not 0. A zero-initialised value holds OTHER, so
    // assign DEFAULT explicitly where the default is wanted.
    static constexpr Enum DEFAULT = QOR_SENSOR;
    static constexpr const char* CLASS_NAME = "CSensorModelSelect";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSensorModelSelect SensorModelSelect;

// The setting of the detected sensor's built-in calibration switch that the calibration check requests.
class CSensorCalSwitchSetting : public TValueSet<CSensorCalSwitchSetting>
{
public:
    // The suffix equals the value. Three settings mean that a bool cannot carry the request
    // without losing one.
    enum Enum : uint32_t
    {
        SETTING_0 = 0,
        SETTING_1 = 1,
        SETTING_2 = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = SETTING_0;
    static constexpr const char* CLASS_NAME = "CSensorCalSwitchSetting";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSensorCalSwitchSetting SensorCalSwitchSetting;

// Which of the two memory chips of a detected sensor a page request addresses.
class CVmdEepromDevice : public TValueSet<CVmdEepromDevice>
{
public:
    // The two chips are numbered from 0, so the highest valid number is 1, not 2.
    enum Enum : uint32_t
    {
        DEVICE_0 = 0,
        DEVICE_1 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = DEVICE_0;
    static constexpr const char* CLASS_NAME = "CVmdEepromDevice";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CVmdEepromDevice VmdEepromDevice;

// Result code of a read or write of the board's data memory.
class CEepromActionResponse : public TValueSet<CEepromActionResponse>
{
public:
    // Eight results numbered from 0. They are a separate code space from CRemoteResponseError,
    // where the same numbers mean other things, so a result has to be translated before it is
    // passed on as such.
    enum Enum : uint32_t
    {
        RESPONSE_0 = 0,
        RESPONSE_1 = 1,
        RESPONSE_2 = 2,
        RESPONSE_3 = 3,
        RESPONSE_4 = 4,
        RESPONSE_5 = 5,
        RESPONSE_6 = 6,
        RESPONSE_7 = 7,
    };
    static constexpr unsigned ENUM_N = 8;
    static constexpr unsigned ID_N = 8;
    static constexpr Enum DEFAULT = RESPONSE_0;
    static constexpr const char* CLASS_NAME = "CEepromActionResponse";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CEepromActionResponse EepromActionResponse;

// Phantom power after switching on.
class CPhantomPwrAtStartup : public TValueSet<CPhantomPwrAtStartup>
{
public:
    // RESTORE_LAST is both 0 and the default, so a zero-initialised setting brings the last state
    // back; KEEP_OFF has to be chosen.
    enum Enum : uint32_t
    {
        RESTORE_LAST = 0,
        KEEP_OFF = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = RESTORE_LAST;
    static constexpr const char* CLASS_NAME = "CPhantomPwrAtStartup";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CPhantomPwrAtStartup PhantomPwrAtStartup;

// Whether something is plugged into the headphone jack. DETACHED is 0, so the value can be tested
// like a flag.
class CHPJackStatus : public TValueSet<CHPJackStatus>
{
public:
    enum Enum : uint32_t
    {
        DETACHED = 0,
        ATTACHED = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = DETACHED;
    static constexpr const char* CLASS_NAME = "CHPJackStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CHPJackStatus HPJackStatus;

// The state of a network connection as the network manager reports it.
class CNMActiveConnectionState : public TValueSet<CNMActiveConnectionState>
{
public:
    // The names from PREPARE (4) to ACTIVATED (10) trace the build-up of a connection, and only
    // ACTIVATED is the finished state. DEACTIVATING and FAILED have higher numbers still, so a
    // test for "at least ACTIVATED" would count them as connected.
    enum Enum : uint32_t
    {
        UNKNOWN = 0,
        UNMANAGED = 1,
        UNAVAILABLE = 2,
        DISCONNECTED = 3,
        PREPARE = 4,
        CONFIG = 5,
        NEED_AUTH = 6,
        IP_CONFIG = 7,
        IP_CHECK = 8,
        SECONDARIES = 9,
        ACTIVATED = 10,
        DEACTIVATING = 11,
        FAILED = 12,
    };
    static constexpr unsigned ENUM_N = 13;
    static constexpr unsigned ID_N = 13;
    static constexpr Enum DEFAULT = UNKNOWN;
    static constexpr const char* CLASS_NAME = "CNMActiveConnectionState";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNMActiveConnectionState NMActiveConnectionState;

// The network symbol of the status bar.
class CNMState : public TValueSet<CNMState>
{
public:
    // Joins the kind of network and its signal strength in one value. The Wi-Fi members lie one
    // above those of CWIFISignalStrength: WIFI_HALF is 3 here and 2 there. UNKNOWN is 0 in both,
    // so a conversion by adding 1 must leave it out, or it would turn into ETHERNET.
    enum Enum : uint32_t
    {
        UNKNOWN = 0,
        ETHERNET = 1,
        WIFI_FULL = 2,
        WIFI_HALF = 3,
        WIFI_POOR = 4,
        MOBILE_FULL = 5,
        MOBILE_HALF = 6,
        MOBILE_POOR = 7,
    };
    static constexpr unsigned ENUM_N = 8;
    static constexpr unsigned ID_N = 8;
    static constexpr Enum DEFAULT = UNKNOWN;
    static constexpr const char* CLASS_NAME = "CNMState";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNMState NMState;

// Strength falls as the number rises: WIFI_FULL is 1 and WIFI_POOR is 3. A comparison for a better
// signal must look for the smaller number and handle UNKNOWN (0) separately, since it would
// otherwise rank as the best.
class CWIFISignalStrength : public TValueSet<CWIFISignalStrength>
{
public:
    enum Enum : uint32_t
    {
        UNKNOWN = 0,
        WIFI_FULL = 1,
        WIFI_HALF = 2,
        WIFI_POOR = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = UNKNOWN;
    static constexpr const char* CLASS_NAME = "CWIFISignalStrength";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CWIFISignalStrength WIFISignalStrength;

// The enterprise kinds are grouped at the end, from WPAENTERPRISE (5) to WPA3ENTERPRISE (7).
// WPA2WPA3 is one member for both, not a combination of flags.
class CWIFISecurity : public TValueSet<CWIFISecurity>
{
public:
    enum Enum : uint32_t
    {
        NONE = 0,
        WEP = 1,
        WPA = 2,
        WPA2WPA3 = 3,
        WPA3 = 4,
        WPAENTERPRISE = 5,
        WPA2ENTERPRISE = 6,
        WPA3ENTERPRISE = 7,
    };
    static constexpr unsigned ENUM_N = 8;
    static constexpr unsigned ID_N = 8;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CWIFISecurity";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CWIFISecurity WIFISecurity;

// Two-valued internet status, separate from the state of a single connection: DISCONNECTED is 0
// here but 3 in CNMActiveConnectionState, so the two must not be cast into each other.
class CInternetStatusEnum : public TValueSet<CInternetStatusEnum>
{
public:
    enum Enum : uint32_t
    {
        DISCONNECTED = 0,
        CONNECTED = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = DISCONNECTED;
    static constexpr const char* CLASS_NAME = "CInternetStatusEnum";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CInternetStatusEnum InternetStatusEnum;

// The result code of a set from the remote service; member 10 is reserved.
class CRemoteResponseError : public TValueSet<CRemoteResponseError>
{
public:
    // Wire id and member are equal for every code, so the number in an answer can be read directly
    // off this list. Add new codes at the end; inserting one would change the meaning of all later
    // numbers for existing receivers.
    enum Enum : uint32_t
    {
        OK = 0,
        OUT_OF_RANGE = 1,
        MEASUREMENT_IS_RUNNING = 2,
        NOT_IMPLEMENTED = 3,
        PARAMETER_NOT_AVAILABLE = 4,
        REQUEST_FORBIDDEN = 5,
        INTERNAL_MEMORY_ERROR = 6,
        VMD_DEVICE_NOT_FOUND = 7,
        VMD_DEVICE_PAGE_OUT_OF_RANGE = 8,
        VMD_OPERATION_FAILED = 9,
        // Keeps number 10 occupied, so that the codes from 11 on stay where they are.
        RESERVED_10 = 10,
        CFG_NOT_IN_LOADING_STATE = 11,
        CFG_SLM_LIMIT_SETUP_INCOMPLETE = 12,
        CFG_FILE_IO_ERROR = 13,
        CFG_FILE_MEMORY_ERROR = 14,
        CFG_FILE_INVALID_FORMAT = 15,
        CFG_FILE_INVALID_HEADER = 16,
        CFG_FILE_PARSING_CFG_FAILED = 17,
        CFG_FILE_LOAD_WAIT_FOR_RESPONSE_TIMEOUT = 18,
        CFG_FILE_LOAD_MEMORY_ERROR = 19,
        CFG_FILE_LOAD_UNKNOWN_ERROR = 20,
        CFG_FILE_LOAD_NOT_SPECIFIED_ERROR = 21,
        CFG_SLM_LOG_AUDIO_FS_NOT_IN_COMPR_FMT = 22,
        CFG_LOAD_ERR_ENUM_NOT_FOUND = 23,
        CFG_LOAD_ERR_TYPE_MISMATCH_ENUM = 24,
        CFG_LOAD_ERR_TYPE_MISMATCH_FLOAT = 25,
        CFG_LOAD_ERR_TYPE_MISMATCH_SINT = 26,
        CFG_LOAD_ERR_TYPE_MISMATCH_UINT = 27,
        CFG_LOAD_ERR_TYPE_MISMATCH_TEXT = 28,
        // Named a warning among errors. A check for anything other than OK catches it as well, so
        // callers that want to accept a partly handled configuration must test for 29 explicitly.
        CFG_LOAD_WARNING_NOT_ALL_ELEMENTS_HANDLED = 29,
        // This code and the next keep accessory and diffuse-field mismatches apart, in line with
        // the two separate correction sets above.
        CFG_LOAD_ERR_ACCESSORY_CORR_MISMATCH_TO_MIC = 30,
        CFG_LOAD_ERR_DIFF_FIELD_CORR_MISMATCH_TO_MIC = 31,
        SENSOR_DEVICE_OPERATION_NOT_SUPPORTED = 32,
        SENSOR_NOT_CONNECTED = 33,
        SENSOR_DEVICE_OPERATION_FAILED = 34,
        MEASUREMENT_SERIES_IS_ACTIVE = 35,
        VMD_MICSVC_NO_MIC = 36,
        VMD_MICSVC_UNSUPPORTED_PREAMP = 37,
        VMD_MICSVC_UNEXPECTED_PREAMP_XCHG = 38,
        VMD_MICSVC_PREAMP_DOESNT_FIT_QOR_DATA = 39,
        VMD_MICSVC_UPD_MODEL_FAILED = 40,
        VMD_MICSVC_UPD_CAPTYPE_FAILED = 41,
        VMD_MICSVC_UPD_SENSITIVITY_FAILED = 42,
        VMD_MICSVC_UNEXPECTED_ADAPTER_CHG = 43,
        VMD_MICSVC_VD_ADAPTER_UPD_NOT_ALLOWED = 44,
        VMD_MICSVC_VD_ADAPTER_MODEL_NOT_SUPPORTED = 45,
        VMD_MICSVC_VD_ADAPTER_FAILED_TO_UPD_SERIAL = 46,
        NOT_REVERBERATION_TIME_MEAS_FUNC = 47,
        MEASUREMENT_SERIES_IS_ENABLED = 48,
        REM_LOAD_CFG_FILE_NOT_FOUND = 49,
        LOCAL_OPERATION_ACTIVE = 50,
        SYSTEM_SET_DATETIME_NOT_ALLOWED = 51,
        SYSTEM_SET_DATETIME_FAILED = 52,
        // Distinct from NOT_IMPLEMENTED (3) and from SENSOR_DEVICE_OPERATION_NOT_SUPPORTED (32); a
        // check for one does not cover the others.
        NOT_SUPPORTED = 53,
        NAME_CONTAINS_FORBIDDEN_CHARACTERS = 54,
        AUDIO_REC_PERMANENTLY_DISABLED = 55,
        NOISELOCATOR_NOT_PRESENT = 56,
        NOISELOCATOR_OPERATION_FAILED = 57,
        NOISELOCATOR_OPERATION_ERROR = 58,
    };
    // One more than the last code, 58, since counting starts at 0. The reserved member counts too.
    static constexpr unsigned ENUM_N = 59;
    static constexpr unsigned ID_N = 59;
    // The default is success, so code that reports a failure must set the result explicitly.
    static constexpr Enum DEFAULT = OK;
    static constexpr const char* CLASS_NAME = "CRemoteResponseError";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CRemoteResponseError RemoteResponseError;

}  // namespace Qor_Engine
