/*
 * Wraps small enumerations in classes that carry their sizes, default, name and translation
 * tables. Each class passes itself to TValueSet, which lets code in the base template reach these
 * static members without virtual calls. A value leaves as an id through m_u32IdTable and comes
 * back through m_eEnumTable. The ids of each set run from 0 without gaps, so ENUM_N equals ID_N,
 * and DEFAULT is the member with value 0. Adding a member means changing the enum, both sizes and
 * every table of that class together.
 */
#pragma once
// Value sets of sensor calibration and the calibration check, state of health, firmware
// update, power-down log, program-lost state, date and time setting, keyboard and unit system,
// and the loading of configurations and settings.

#include "ValueSet.h"
#include "ValueSets/PowerSensorNetwork.h"

#include <cstdint>

namespace Qor_Engine
{
// The unscoped enum puts its names into the class and not into the namespace, so this VERIFICATION
// and the one in CSensorCicAction do not clash.
class CSensorCalibType : public TValueSet<CSensorCalibType>
{
public:
    // With the fixed type uint32_t, a variable of this type can hold any 32-bit number, not just
    // the members listed. A number cast to Enum therefore needs a check against ENUM_N before it
    // indexes a table.
    enum Enum : uint32_t
    {
        VERIFICATION = 0,
        ADJUSTMENT = 1,
    };
    // Counts the members and sizes the tables that are indexed by member. It has to be the highest
    // member value plus one, here 1 + 1 = 2.
    static constexpr unsigned ENUM_N = 2;
    // Sizes the table that is indexed by id, so it has to be the highest id plus one. It would
    // grow beyond ENUM_N if the ids ever had a gap.
    static constexpr unsigned ID_N = 2;
    // The value is 0, so a zero-initialised variable and one set to DEFAULT hold the same member.
    static constexpr Enum DEFAULT = VERIFICATION;
    // A hand-written literal that nothing ties to the class name, so renaming the class means
    // changing it too.
    static constexpr const char* CLASS_NAME = "CSensorCalibType";
    // Leads from a member to its id. Use it instead of casting the member, because the two numbers
    // are not equal in every set: see CFirmwareUpdateStatus.
    static const uint32_t m_u32IdTable[ENUM_N];
    // Leads from an id back to the member, as the inverse of m_u32IdTable. The id has to be
    // checked against ID_N first, since an index of 2 would read past the end.
    static const Enum m_eEnumTable[ID_N];
    // Both the pointers and the characters are const, so the entries can neither be redirected nor
    // edited at run time.
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
// A const object at namespace scope is local to its source file by default. This extern
// declaration, seen before the definition, makes it one object shared by all files that include
// the header.
extern const CSensorCalibType SensorCalibType;

// Outcome of a sensitivity calibration.
class CCalibResultStatus : public TValueSet<CCalibResultStatus>
{
public:
    // Only VALID is 0, so comparing with VALID covers all three failures, while comparing with a
    // single failure misses the other two.
    enum Enum : uint32_t
    {
        VALID = 0,
        FAILURE_1 = 1,
        FAILURE_2 = 2,
        FAILURE_3 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    // The default reads as a successful calibration. Code that starts from it has to store the
    // real outcome before anyone evaluates the value.
    static constexpr Enum DEFAULT = VALID;
    static constexpr const char* CLASS_NAME = "CCalibResultStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CCalibResultStatus CalibResultStatus;

// Events that the measurement core sends to the calibration control of the signal processing.
class COnCoreSensorCalstatEvent : public TValueSet<COnCoreSensorCalstatEvent>
{
public:
    // The members fall into two pairs, menu closed or opened and measurement running or aborted.
    // One variable holds just the latest event, so the menu state cannot be read from it after a
    // measurement event.
    enum Enum : uint32_t
    {
        MENU_CLOSED = 0,
        MENU_OPENED = 1,
        MEAS_RUNNING = 2,
        MEAS_ABORTED = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = MENU_CLOSED;
    static constexpr const char* CLASS_NAME = "COnCoreSensorCalstatEvent";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const COnCoreSensorCalstatEvent OnCoreSensorCalstatEvent;

// Shares the name and value of VERIFICATION with CSensorCalibType but differs at 1, so the two
// enums must not be cast into each other.
class CSensorCicAction : public TValueSet<CSensorCicAction>
{
public:
    enum Enum : uint32_t
    {
        VERIFICATION = 0,
        REFERENCE = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = VERIFICATION;
    static constexpr const char* CLASS_NAME = "CSensorCicAction";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSensorCicAction SensorCicAction;

// Several members besides FAILED describe a check without a pass, such as TOO_NOISY or
// NO_REFERENCE. A test for FAILED alone does not catch them.
class CCicResultStatus : public TValueSet<CCicResultStatus>
{
public:
    enum Enum : uint32_t
    {
        // Separate from PASSED, so a comparison with one of the two does not cover the other.
        DONE = 0,
        PASSED = 1,
        FAILED = 2,
        NO_REFERENCE = 3,
        NO_VERIFIVATION = 4,
        NO_VMD = 5,
        TOO_NOISY = 6,
        NOT_SUPPORTED = 7,
        INTERNAL_ERROR = 8,
        MEAS_SERIES_ENABLED = 9,
    };
    static constexpr unsigned ENUM_N = 10;
    static constexpr unsigned ID_N = 10;
    // DONE is also a real result, so a variable still at its default cannot be told apart from one
    // that received DONE.
    static constexpr Enum DEFAULT = DONE;
    static constexpr const char* CLASS_NAME = "CCicResultStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CCicResultStatus CicResultStatus;

// Overlaps in meaning with CCicResultStatus but not in numbers, so a result has to be translated
// member by member.
class CCicAutoExecWarning : public TValueSet<CCicAutoExecWarning>
{
public:
    enum Enum : uint32_t
    {
        NONE = 0,
        NO_VMD_MIC_FOUND = 1,
        NOT_SUPPORTED = 2,
        REFERENCE_MISSING = 3,
        MEAS_SERIES_ENABLED = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    // As NONE is 0, a plain truth test on the value is false without a warning and true for each
    // of the four warnings.
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CCicAutoExecWarning";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CCicAutoExecWarning CicAutoExecWarning;

// Step of a calibration check for which measured values are requested.
class CCicValueRequest : public TValueSet<CCicValueRequest>
{
public:
    // The values rise in the order of the steps, so a later step compares greater than an earlier
    // one. Keep this order if a step is added.
    enum Enum : uint32_t
    {
        AT_START = 0,
        AFTER_FIRST_SWITCH = 1,
        AFTER_SECOND_SWITCH = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = AT_START;
    static constexpr const char* CLASS_NAME = "CCicValueRequest";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CCicValueRequest CicValueRequest;

// Three states, so it must not be treated as a flag: NOT_SUPPORTED is 2 and would count as true
// just like SUPPORTED. Compare with the member that is meant.
class CSensorCapsuleXchgStatus : public TValueSet<CSensorCapsuleXchgStatus>
{
public:
    enum Enum : uint32_t
    {
        NO_MIC = 0,
        SUPPORTED = 1,
        NOT_SUPPORTED = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = NO_MIC;
    static constexpr const char* CLASS_NAME = "CSensorCapsuleXchgStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSensorCapsuleXchgStatus SensorCapsuleXchgStatus;

// The values match false and true, so a member converts to bool as expected. The other way needs a
// cast or a choice, because C++ does not convert a bool to an enum implicitly.
class CSensorTedsLightCaldateVisibility : public TValueSet<CSensorTedsLightCaldateVisibility>
{
public:
    enum Enum : uint32_t
    {
        HIDE = 0,
        SHOW = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = HIDE;
    static constexpr const char* CLASS_NAME = "CSensorTedsLightCaldateVisibility";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSensorTedsLightCaldateVisibility SensorTedsLightCaldateVisibility;

// INTERNAL is 0, so a truth test separates it from the three other sources, but telling those
// apart needs a comparison.
class CSohClockSource : public TValueSet<CSohClockSource>
{
public:
    enum Enum : uint32_t
    {
        INTERNAL = 0,
        NTP = 1,
        GPS = 2,
        PPS = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = INTERNAL;
    static constexpr const char* CLASS_NAME = "CSohClockSource";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSohClockSource SohClockSource;

// The items of a state-of-health record, in the order in which they are streamed and logged.
class CSohStreamItem : public TValueSet<CSohStreamItem>
{
public:
    // The values are positions in the record, so inserting an item in the middle moves all that
    // follow. A reader that still expects TEMPERATURE at 10 would then take a neighbouring item
    // for it.
    enum Enum : uint32_t
    {
        TIME_STAMP = 0,
        LOCAL_TIME = 1,
        TIME_ZONE = 2,
        BATTERY_SOC = 3,
        RUN_STATUS = 4,
        WEATHER_STATIONS = 5,
        V_DC_IN = 6,
        I_PHANTOM = 7,
        FREE_STORAGE = 8,
        GPS_LOCATION = 9,
        TEMPERATURE = 10,
        AIR_PRESSURE = 11,
        POWER_SOURCE = 12,
        CLOCK_SOURCE = 13,
        CPU_TEMPERATURE = 14,
        CIC_TIME = 15,
        CIC_STATUS = 16,
        CIC_DELTA_F1 = 17,
        CIC_DELTA_F2 = 18,
    };
    // The last item has value 18, so the count is 19. Code that loops over the record from 0 to
    // below ENUM_N visits each item once.
    static constexpr unsigned ENUM_N = 19;
    static constexpr unsigned ID_N = 19;
    static constexpr Enum DEFAULT = TIME_STAMP;
    static constexpr const char* CLASS_NAME = "CSohStreamItem";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSohStreamItem SohStreamItem;

// Has one member more than CFirmwareUpdateStatus, IS_STARTING, and numbers the members from 10 on
// differently. Get a value of this set from the other through m_eFwUpdateStatusUITable.
class CFirmwareUpdateStatusUI : public TValueSet<CFirmwareUpdateStatusUI>
{
public:
    enum Enum : uint32_t
    {
        OFFLINE = 0,
        UP_TO_DATE = 1,
        NEW_AVAILABLE = 2,
        DOWNLOADING = 3,
        DOWNLOADING_OFFLINE = 4,
        READY_TO_INSTALL = 5,
        READY_TO_INSTALL_RUNNING = 6,
        INSTALLING = 7,
        DOWNLOAD_FAILED = 8,
        READY_TO_INSTALL_BATTERY_LOW = 9,
        VALIDATION = 10,
        PACKAGE_CORRUPTED = 11,
        // Has no counterpart in CFirmwareUpdateStatus. It pushes NO_SPACE and FW_UPDATE_IS_LOCKED
        // one number higher than there, to 13 and 14.
        IS_STARTING = 12,
        NO_SPACE = 13,
        FW_UPDATE_IS_LOCKED = 14,
    };
    static constexpr unsigned ENUM_N = 15;
    static constexpr unsigned ID_N = 15;
    static constexpr Enum DEFAULT = OFFLINE;
    static constexpr const char* CLASS_NAME = "CFirmwareUpdateStatusUI";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CFirmwareUpdateStatusUI FirmwareUpdateStatusUI;

// Firmware update status as the system service reports it; members 10 and 11 exchange their wire ids.
class CFirmwareUpdateStatus : public TValueSet<CFirmwareUpdateStatus>
{
public:
    // These are member values, not the ids that are exchanged. A raw id cast to this type would
    // turn 10 into PACKAGE_CORRUPTED although id 10 stands for VALIDATION.
    enum Enum : uint32_t
    {
        OFFLINE = 0,
        UP_TO_DATE = 1,
        NEW_AVAILABLE = 2,
        DOWNLOADING = 3,
        DOWNLOADING_OFFLINE = 4,
        READY_TO_INSTALL = 5,
        READY_TO_INSTALL_RUNNING = 6,
        INSTALLING = 7,
        DOWNLOAD_FAILED = 8,
        READY_TO_INSTALL_BATTERY_LOW = 9,
        // Sent as id 11, while VALIDATION with value 11 is sent as id 10. Members 0 to 9, 12 and
        // 13 have ids equal to their values.
        PACKAGE_CORRUPTED = 10,
        VALIDATION = 11,
        NO_SPACE = 12,
        FW_UPDATE_IS_LOCKED = 13,
    };
    // One less than in CFirmwareUpdateStatusUI, so neither enum's count fits the tables of the
    // other.
    static constexpr unsigned ENUM_N = 14;
    static constexpr unsigned ID_N = 14;
    static constexpr Enum DEFAULT = OFFLINE;
    static constexpr const char* CLASS_NAME = "CFirmwareUpdateStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // Sized by the members of this class, since it is read by them; only the entries belong to the
    // UI set. That class has to stay declared above this one because its nested enum is the
    // element type.
    static const CFirmwareUpdateStatusUI::Enum m_eFwUpdateStatusUITable[ENUM_N];  // the status shown for it
};
extern const CFirmwareUpdateStatus FirmwareUpdateStatus;

// INVISIBLE is 0 and each of the other members stands for a button action, so the one value
// carries both the visibility and the action.
class CFirmwareUpdateButtonStatus : public TValueSet<CFirmwareUpdateButtonStatus>
{
public:
    enum Enum : uint32_t
    {
        INVISIBLE = 0,
        DOWNLOAD = 1,
        CANCEL_DOWNLOAD = 2,
        INSTALL_NOW = 3,
        OK = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = INVISIBLE;
    static constexpr const char* CLASS_NAME = "CFirmwareUpdateButtonStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CFirmwareUpdateButtonStatus FirmwareUpdateButtonStatus;

// LOCKABLE is a third state beside locked and unlocked. A truth test would count it as locked,
// because 2 is not zero; compare with LOCKED instead.
class CFwUpdateLockStatus : public TValueSet<CFwUpdateLockStatus>
{
public:
    enum Enum : uint32_t
    {
        UNLOCKED = 0,
        LOCKED = 1,
        LOCKABLE = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = UNLOCKED;
    static constexpr const char* CLASS_NAME = "CFwUpdateLockStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CFwUpdateLockStatus FwUpdateLockStatus;

// Four separate states, so a value other than RCLONE_FAIL does not mean that all files are
// synchronised: it may also be RCLONE_SYNCING or RCLONE_NOT_CONFIGURED.
class CCloudFileSyncStatus : public TValueSet<CCloudFileSyncStatus>
{
public:
    enum Enum : uint32_t
    {
        RCLONE_NOT_CONFIGURED = 0,
        RCLONE_ALL_SYNCED = 1,
        RCLONE_SYNCING = 2,
        RCLONE_FAIL = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = RCLONE_NOT_CONFIGURED;
    static constexpr const char* CLASS_NAME = "CCloudFileSyncStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CCloudFileSyncStatus CloudFileSyncStatus;

// Mixes requests by the user, such as USER_REBOOT, with protective and error cases such as
// LOW_BATTERY. Code that handles just one group has to list its members, as the numbers do not
// separate the groups.
class CPowerDownReason : public TValueSet<CPowerDownReason>
{
public:
    enum Enum : uint32_t
    {
        UNKNOWN = 0,
        CONNECTION_WATCHDOG = 1,
        USER_SHUTDOWN = 2,
        USER_REBOOT = 3,
        OTA_UPDATE = 4,
        // The same name exists in CProgramLostState with value 1, so always qualify it with the
        // class when both are in use.
        PROGRAM_LOST = 5,
        LOW_BATTERY = 6,
        AUDIO_IO_ERROR = 7,
        FIRMWARE_UPDATE_LOCK = 8,
        // Kept apart from UNKNOWN: a missing log is a reason of its own, so a check for UNKNOWN
        // alone does not cover it.
        POWER_DOWN_LOG_MISSING = 9,
        POWER_SAVING_SLEEP = 10,
        CPU_COOLING = 11,
        AUDIO_STACK_LOAD_ERROR = 12,
    };
    static constexpr unsigned ENUM_N = 13;
    static constexpr unsigned ID_N = 13;
    static constexpr Enum DEFAULT = UNKNOWN;
    static constexpr const char* CLASS_NAME = "CPowerDownReason";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CPowerDownReason PowerDownReason;

// Members 1 and 2 each make the measurement program show its program-lost popup.
class CProgramLostState : public TValueSet<CProgramLostState>
{
public:
    // Comparing with NORMAL covers both states that raise the popup, whereas a comparison with
    // PROGRAM_LOST would miss OVERLAY_ALTERED.
    enum Enum : uint32_t
    {
        NORMAL = 0,
        PROGRAM_LOST = 1,
        OVERLAY_ALTERED = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = NORMAL;
    static constexpr const char* CLASS_NAME = "CProgramLostState";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CProgramLostState ProgramLostState;

// Result of setting the system date and time.
class CSystemSetDateTimeResult : public TValueSet<CSystemSetDateTimeResult>
{
public:
    // A refused request and a failed attempt stay separate, so the remote side can receive a
    // different error for each.
    enum Enum : uint32_t
    {
        DONE = 0,
        FAILED = 1,
        NOT_ALLOWED = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    // The default means success, so a path that returns early has to set FAILED or NOT_ALLOWED
    // itself.
    static constexpr Enum DEFAULT = DONE;
    static constexpr const char* CLASS_NAME = "CSystemSetDateTimeResult";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // The answer to the remote set.
    static const CRemoteResponseError::Enum m_eRemoteSetResponseErrorTable[ENUM_N];
};
extern const CSystemSetDateTimeResult SystemSetDateTimeResult;

// The values serve as table positions, so a further layout belongs after AZERTY with value 3, and
// ENUM_N and ID_N then become 4.
class CKeyboardLayout : public TValueSet<CKeyboardLayout>
{
public:
    enum Enum : uint32_t
    {
        QWERTY = 0,
        QWERTZ = 1,
        AZERTY = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = QWERTY;
    static constexpr const char* CLASS_NAME = "CKeyboardLayout";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CKeyboardLayout KeyboardLayout;

// Unit system with which the remote service configures its sensor data.
class CUnitSystem : public TValueSet<CUnitSystem>
{
public:
    // The names carry only the number, so a reader cannot notice an exchange of the two. Their
    // values must stay as they are for the ids to keep their meaning.
    enum Enum : uint32_t
    {
        SYSTEM_0 = 0,
        SYSTEM_1 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = SYSTEM_0;
    static constexpr const char* CLASS_NAME = "CUnitSystem";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CUnitSystem UnitSystem;

// Where a configuration load was started.
class CConfigLoadSource : public TValueSet<CConfigLoadSource>
{
public:
    // The two sources differ in id and in report text, so both forms have to be extended when a
    // further source is added.
    enum Enum : uint32_t
    {
        CONFIG_EXPLORER = 0,
        CONTROL_API = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = CONFIG_EXPLORER;
    static constexpr const char* CLASS_NAME = "CConfigLoadSource";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CConfigLoadSource ConfigLoadSource;

// Whether the display shows the popup of a configuration load error.
class CConfigErrorPopupMode : public TValueSet<CConfigErrorPopupMode>
{
public:
    enum Enum : uint32_t
    {
        MODE_0 = 0,
        MODE_1 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = MODE_0;
    static constexpr const char* CLASS_NAME = "CConfigErrorPopupMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CConfigErrorPopupMode ConfigErrorPopupMode;

// A set of its own although it has two members like CLoadFinishState: the separate enum type keeps
// a response from being assigned to a load state without a cast.
class CCoreSettingsLoadResponse : public TValueSet<CCoreSettingsLoadResponse>
{
public:
    enum Enum : uint32_t
    {
        RESPONSE_0 = 0,
        RESPONSE_1 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = RESPONSE_0;
    static constexpr const char* CLASS_NAME = "CCoreSettingsLoadResponse";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CCoreSettingsLoadResponse CoreSettingsLoadResponse;

// How loading a stored speech-intelligibility result ended.
class CLoadFinishState : public TValueSet<CLoadFinishState>
{
public:
    // Success is 0 here, so a truth test on the value is true for FAILED, the opposite of a usual
    // success flag.
    enum Enum : uint32_t
    {
        LOADED = 0,
        FAILED = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    // Reads as a finished load, so it does not show whether loading has ended at all. That has to
    // be tracked separately before the value is used.
    static constexpr Enum DEFAULT = LOADED;
    static constexpr const char* CLASS_NAME = "CLoadFinishState";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CLoadFinishState LoadFinishState;

// Kind of data being loaded.
class CLoadType : public TValueSet<CLoadType>
{
public:
    enum Enum : uint32_t
    {
        TYPE_0 = 0,
        TYPE_1 = 1,
        TYPE_2 = 2,
        TYPE_3 = 3,
        TYPE_4 = 4,
    };
    // The highest value is 4, so the count is 5. An incoming number is a valid member only if it
    // is below this count.
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = TYPE_0;
    static constexpr const char* CLASS_NAME = "CLoadType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CLoadType LoadType;

}  // namespace Qor_Engine
