/*
 * Each class describes one closed list of choices: an enum of members, a default, and tables that
 * lead from a member to its id, its text and its properties, and from an id back to the member. A
 * class passes itself to TValueSet as the template argument, which lets the common base code reach
 * the tables of the particular set by name. Some tables lead on to other sets: a run status to a
 * state-of-health status, a remote function to a CMeasFunction member, a timer mode or k-value
 * location to a CParams parameter. Numbers are meaningful only inside their own set.
 */
#pragma once
// Value sets that drive a measurement: run status and run requests, marker triggers and
// durations, the measurement timer and daily split time, the k-value set-up, range, limit and
// overload states and the general on/off set.

#include "CParams.h"
#include "ValueSet.h"
#include "ValueSets/MeasFunction.h"

#include <cstdint>

namespace Qor_Engine
{
// Run status as written into the state-of-health records.
class CRunStatusSoh : public TValueSet<CRunStatusSoh>
{
public:
    // The fixed underlying type lets a cast turn any 32-bit number into an Enum without complaint.
    // A number from outside has to be checked against ENUM_N, or ID_N if it is an id, before it
    // indexes a table. The same holds for the other sets here.
    enum Enum : uint32_t
    {
        STOPPED = 0,
        STARTING = 1,
        RUNNING = 2,
        PAUSE = 3,
        FROZEN = 4,
        STOPPING = 5,
        SAVING = 6,
    };
    // One more than the highest member, as the members run from 0 without gaps. It sizes the
    // tables that are indexed by member, so it has to grow together with the enum.
    static constexpr unsigned ENUM_N = 7;
    // Sizes the table indexed by id. It equals ENUM_N as long as each member has one id of its own
    // and the ids have no gaps, which holds for the sets in this header.
    static constexpr unsigned ID_N = 7;
    static constexpr Enum DEFAULT = STOPPED;
    // Spelled exactly like the class. The compiler does not check this, so renaming a class means
    // changing the string by hand.
    static constexpr const char* CLASS_NAME = "CRunStatusSoh";
    // Member to id: index with the member's number.
    static const uint32_t m_u32IdTable[ENUM_N];
    // Id to member, the inverse of the table above: index with an id below ID_N.
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
// The extern matters: a const object at namespace scope is otherwise local to each source file,
// and the definition in the .cpp would not be visible to the others.
extern const CRunStatusSoh RunStatusSoh;

// The run status that the displays and the system service show.
class CRunStatus : public TValueSet<CRunStatus>
{
public:
    // Members 0 to 19 are plain states and 20 to 22 are the scheduler variants of STOP, RUNNING
    // and RECORDING. CRunStatusSoh has to be declared before this class because its Enum is the
    // element type of a table below.
    enum Enum : uint32_t
    {
        STOP = 0,
        // The settling members count down while their numbers go up: number and digit add up to
        // 10, so SETTLING_9 is 1 and SETTLING_1 is 9.
        SETTLING_9 = 1,
        SETTLING_8 = 2,
        SETTLING_7 = 3,
        SETTLING_6 = 4,
        SETTLING_5 = 5,
        SETTLING_4 = 6,
        SETTLING_3 = 7,
        SETTLING_2 = 8,
        SETTLING_1 = 9,
        RUNNING = 10,
        // From here to SAVING the member number is not the id, so a stored or transmitted id has
        // to pass through the enum table.
        RECORDING = 11,
        EVENT = 12,
        PAUSE = 13,
        FREEZE = 14,
        STOPPING = 15,
        SAVING = 16,
        ARMED = 17,
        NOISE = 18,
        DECAY = 19,
        SCHEDULER_PENDING = 20,
        SCHEDULER_RUNNING = 21,
        SCHEDULER_RECORDING = 22,
        // Has no plain or scheduler counterpart, so both display maps leave it as it is.
        AUTO_CIC = 23,
    };
    static constexpr unsigned ENUM_N = 24;
    static constexpr unsigned ID_N = 24;
    static constexpr Enum DEFAULT = STOP;
    static constexpr const char* CLASS_NAME = "CRunStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // Both maps accept every member, scheduler variants included, and return a member of this same
    // set, so the result can index the text or state-of-health table directly.
    static const Enum m_eMapSchedulerTable[ENUM_N];  // shown while the daily measurement scheduler is enabled
    static const Enum m_eMapPlainTable[ENUM_N];  // shown while it is disabled
    // The run status written into the state-of-health data.
    static const CRunStatusSoh::Enum m_eMAP_SOHTable[ENUM_N];
};
extern const CRunStatus RunStatus;

// A run request from a display or the remote service.
class COnUiRunstatEvent : public TValueSet<COnUiRunstatEvent>
{
public:
    // Pausing has one member for each direction, so a request says whether the pause is to begin
    // or to end instead of toggling it.
    enum Enum : uint32_t
    {
        STOP = 0,
        START = 1,
        PAUSE_START = 2,
        PAUSE_STOP = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = STOP;
    static constexpr const char* CLASS_NAME = "COnUiRunstatEvent";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const COnUiRunstatEvent OnUiRunstatEvent;

// The measurement function as the remote command language offers it.
class CRemoteMeasFunction : public TValueSet<CRemoteMeasFunction>
{
public:
    // These numbers are this set's own. The way to a CMeasFunction member is the table below, not
    // a cast.
    enum Enum : uint32_t
    {
        SLM = 0,
        SI = 1,
        RT = 2,
        STIPA = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = SLM;
    static constexpr const char* CLASS_NAME = "CRemoteMeasFunction";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // The function that a measurement-function command of the remote service selects.
    static const CMeasFunction::Enum m_eMeasurementFunctionTable[ENUM_N];
};
extern const CRemoteMeasFunction RemoteMeasFunction;

// Duration choices of markers; member 0 is never offered.
class CMarkerShortTimeDuration : public TValueSet<CMarkerShortTimeDuration>
{
public:
    // Ascending by duration after the unselected entry, and the ids equal the member numbers.
    enum Enum : uint32_t
    {
        DURATION_UNSELECTED = 0,
        DURATION_10_SEC = 1,
        DURATION_15_SEC = 2,
        DURATION_20_SEC = 3,
        DURATION_30_SEC = 4,
        DURATION_1_MIN = 5,
        DURATION_2_MIN = 6,
        DURATION_5_MIN = 7,
        DURATION_10_MIN = 8,
    };
    static constexpr unsigned ENUM_N = 9;
    static constexpr unsigned ID_N = 9;
    // Not member 0: a variable that is only zeroed holds DURATION_UNSELECTED, so it has to be set
    // to DEFAULT explicitly. The long durations and the pre-recording time have the same trap.
    static constexpr Enum DEFAULT = DURATION_10_SEC;
    static constexpr const char* CLASS_NAME = "CMarkerShortTimeDuration";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32DisableMaskATable[ENUM_N];
    static const uint32_t m_u32ValueMsTable[ENUM_N];  // milliseconds
};
extern const CMarkerShortTimeDuration MarkerShortTimeDuration;

// Interval of periodic markers; member 0 is never offered.
class CMarkerLongTimeDuration : public TValueSet<CMarkerLongTimeDuration>
{
public:
    // Shares enumerator names with CMarkerShortTimeDuration but not their numbers: DURATION_5_MIN
    // is 3 here and 7 there, and the number 5 means 15 minutes here and one minute there. A value
    // can move between the two sets by its milliseconds or its name, not by number.
    enum Enum : uint32_t
    {
        DURATION_UNSELECTED = 0,
        DURATION_1_MIN = 1,
        DURATION_2_MIN = 2,
        DURATION_5_MIN = 3,
        DURATION_10_MIN = 4,
        DURATION_15_MIN = 5,
        DURATION_30_MIN = 6,
        DURATION_1_HOUR = 7,
        DURATION_2_HOUR = 8,
        DURATION_6_HOUR = 9,
        DURATION_12_HOUR = 10,
    };
    static constexpr unsigned ENUM_N = 11;
    static constexpr unsigned ID_N = 11;
    // The shortest interval, member 1, whose id is 9.
    static constexpr Enum DEFAULT = DURATION_1_MIN;
    static constexpr const char* CLASS_NAME = "CMarkerLongTimeDuration";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32DisableMaskATable[ENUM_N];
    static const uint32_t m_u32ValueMsTable[ENUM_N];  // milliseconds
};
extern const CMarkerLongTimeDuration MarkerLongTimeDuration;

// Audio recorded before a marker; member 0 is never offered.
class CSlmMarkerPreRecTimeUI : public TValueSet<CSlmMarkerPreRecTimeUI>
{
public:
    // Two members stand for no pre-recording time, but they are different states:
    // PRE_REC_UNSELECTED means nothing has been chosen, OFF is a choice.
    enum Enum : uint32_t
    {
        PRE_REC_UNSELECTED = 0,
        // Number 1 here, whereas OFF is 0 in COffOn and CLegacyEvtStartTrigger. Testing for zero
        // would miss it.
        OFF = 1,
        PRE_REC_5_SEC = 2,
        PRE_REC_10_SEC = 3,
        PRE_REC_15_SEC = 4,
        PRE_REC_20_SEC = 5,
        PRE_REC_30_SEC = 6,
    };
    static constexpr unsigned ENUM_N = 7;
    static constexpr unsigned ID_N = 7;
    static constexpr Enum DEFAULT = OFF;
    static constexpr const char* CLASS_NAME = "CSlmMarkerPreRecTimeUI";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32DisableMaskATable[ENUM_N];
    static const uint32_t m_u32ValueMsTable[ENUM_N];  // milliseconds
};
extern const CSlmMarkerPreRecTimeUI SlmMarkerPreRecTimeUI;

// Start trigger of event recording in older configurations.
class CLegacyEvtStartTrigger : public TValueSet<CLegacyEvtStartTrigger>
{
public:
    enum Enum : uint32_t
    {
        OFF = 0,
        EXTERNAL_KEY = 1,
        LEVEL_THRESHOLD = 2,
        PERIODIC = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    // The default is member 0, so a zeroed value means that no start trigger is set.
    static constexpr Enum DEFAULT = OFF;
    static constexpr const char* CLASS_NAME = "CLegacyEvtStartTrigger";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CLegacyEvtStartTrigger LegacyEvtStartTrigger;

// Stop of a key-triggered event in older configurations.
class CMarkerStopTrigger : public TValueSet<CMarkerStopTrigger>
{
public:
    enum Enum : uint32_t
    {
        NEXT_KEY_PRESS = 0,
        KEY_RELEASE = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = NEXT_KEY_PRESS;
    static constexpr const char* CLASS_NAME = "CMarkerStopTrigger";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CMarkerStopTrigger MarkerStopTrigger;

// Says on which side of a threshold a level has to lie. The set leaves open what happens when the
// level equals the threshold; the code that compares has to settle that.
class CMarkerThrsLvlOperation : public TValueSet<CMarkerThrsLvlOperation>
{
public:
    enum Enum : uint32_t
    {
        LEVEL_ABOVE = 0,
        LEVEL_BELOW = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = LEVEL_ABOVE;
    static constexpr const char* CLASS_NAME = "CMarkerThrsLvlOperation";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CMarkerThrsLvlOperation MarkerThrsLvlOperation;

// Tells whether a level is judged by itself or as a difference. LEVEL is both member 0 and the
// default, so a zeroed value and the default agree.
class CMarkerLevelEvaluation : public TValueSet<CMarkerLevelEvaluation>
{
public:
    enum Enum : uint32_t
    {
        LEVEL = 0,
        LEVEL_DIFFERENCE = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = LEVEL;
    static constexpr const char* CLASS_NAME = "CMarkerLevelEvaluation";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CMarkerLevelEvaluation MarkerLevelEvaluation;

// Where a marker button press comes from. The default, KEYPAD, is member 1, so a zeroed value
// means SCREEN and differs from the default.
class CSlmMarkerButtonSource : public TValueSet<CSlmMarkerButtonSource>
{
public:
    enum Enum : uint32_t
    {
        SCREEN = 0,
        KEYPAD = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = KEYPAD;
    static constexpr const char* CLASS_NAME = "CSlmMarkerButtonSource";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSlmMarkerButtonSource SlmMarkerButtonSource;

// How a marker button acts, with TOGGLE as member 0 and default. Source and mode are separate
// sets, so each source can be combined with each mode.
class CSlmMarkerButtonMode : public TValueSet<CSlmMarkerButtonMode>
{
public:
    enum Enum : uint32_t
    {
        TOGGLE = 0,
        HOLD = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = TOGGLE;
    static constexpr const char* CLASS_NAME = "CSlmMarkerButtonMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSlmMarkerButtonMode SlmMarkerButtonMode;

// The measurement timer mode.
class CTimerMode : public TValueSet<CTimerMode>
{
public:
    // Both repeated modes use the same period setting and differ in synchronisation alone. Code
    // that asks whether the timer repeats has to test for REPEATED as well as REPEATED_SYNC.
    enum Enum : uint32_t
    {
        CONTINUOUS = 0,
        SINGLE = 1,
        REPEATED = 2,
        REPEATED_SYNC = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = CONTINUOUS;
    static constexpr const char* CLASS_NAME = "CTimerMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // Bit 0x400000 keeps "Repeated no sync" out of the control API's choices.
    static const uint32_t m_u32DisableMaskATable[ENUM_N];
    static const uint8_t m_u8TimerValDefinedTable[ENUM_N];  // whether the mode has a timer value
    static const CParams::Enum m_eSlmTimerSetParamTable[ENUM_N];    // the parameter holding the timer value
    static const CParams::Enum m_eSlmUiTimerSetParamTable[ENUM_N];  // the display's choice of it
};
extern const CTimerMode TimerMode;

// Repetition period of the repeated timer.
class CTimerSetRepeat : public TValueSet<CTimerSetRepeat>
{
public:
    // Ascending by period, so comparing two members compares their periods. This does not hold for
    // the ids, where 20 minutes comes last.
    enum Enum : uint32_t
    {
        REPEAT_5_SEC = 0,
        REPEAT_10_SEC = 1,
        REPEAT_15_SEC = 2,
        REPEAT_30_SEC = 3,
        REPEAT_1_MIN = 4,
        REPEAT_5_MIN = 5,
        REPEAT_10_MIN = 6,
        REPEAT_15_MIN = 7,
        REPEAT_20_MIN = 8,
        REPEAT_30_MIN = 9,
        REPEAT_60_MIN = 10,
    };
    // One more than REPEAT_60_MIN. A period inserted in the middle would renumber the later
    // members, and each table indexed by member would have to shift with it.
    static constexpr unsigned ENUM_N = 11;
    static constexpr unsigned ID_N = 11;
    static constexpr Enum DEFAULT = REPEAT_5_SEC;
    static constexpr const char* CLASS_NAME = "CTimerSetRepeat";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32ValueMsTable[ENUM_N];  // milliseconds
};
extern const CTimerSetRepeat TimerSetRepeat;

// Duration of the single timer. The odd hours from five hours on are members 35 to 44,
// after the others so that no member moves: each wire id names its own duration.
class CTimerSetSingle : public TValueSet<CTimerSetSingle>
{
public:
    // Members 0 to 34 ascend by duration, then the numbering starts again at five hours. Comparing
    // member numbers therefore does not compare durations: SINGLE_5_HOURS is 35 and
    // SINGLE_24_HOURS is 34. Compare the milliseconds instead.
    enum Enum : uint32_t
    {
        SINGLE_1_SEC = 0,
        SINGLE_2_SEC = 1,
        SINGLE_3_SEC = 2,
        SINGLE_4_SEC = 3,
        SINGLE_5_SEC = 4,
        SINGLE_6_SEC = 5,
        SINGLE_7_SEC = 6,
        SINGLE_8_SEC = 7,
        SINGLE_9_SEC = 8,
        SINGLE_10_SEC = 9,
        SINGLE_15_SEC = 10,
        SINGLE_20_SEC = 11,
        SINGLE_30_SEC = 12,
        SINGLE_1_MIN = 13,
        SINGLE_2_MIN = 14,
        SINGLE_3_MIN = 15,
        SINGLE_5_MIN = 16,
        SINGLE_10_MIN = 17,
        SINGLE_15_MIN = 18,
        SINGLE_20_MIN = 19,
        SINGLE_30_MIN = 20,
        SINGLE_1_HOUR = 21,
        SINGLE_2_HOURS = 22,
        SINGLE_3_HOURS = 23,
        SINGLE_4_HOURS = 24,
        // From here to SINGLE_24_HOURS the step is two hours: an even hour h is member 25 + (h -
        // 6) / 2, so 24 hours is 25 + 9 = 34.
        SINGLE_6_HOURS = 25,
        SINGLE_8_HOURS = 26,
        SINGLE_10_HOURS = 27,
        SINGLE_12_HOURS = 28,
        SINGLE_14_HOURS = 29,
        SINGLE_16_HOURS = 30,
        SINGLE_18_HOURS = 31,
        SINGLE_20_HOURS = 32,
        SINGLE_22_HOURS = 33,
        SINGLE_24_HOURS = 34,
        // The odd hours follow the same pattern from a new start: hour h is member 35 + (h - 5) /
        // 2, so 23 hours is 35 + 9 = 44.
        SINGLE_5_HOURS = 35,
        SINGLE_7_HOURS = 36,
        SINGLE_9_HOURS = 37,
        SINGLE_11_HOURS = 38,
        SINGLE_13_HOURS = 39,
        SINGLE_15_HOURS = 40,
        SINGLE_17_HOURS = 41,
        SINGLE_19_HOURS = 42,
        SINGLE_21_HOURS = 43,
        SINGLE_23_HOURS = 44,
    };
    static constexpr unsigned ENUM_N = 45;
    static constexpr unsigned ID_N = 45;
    static constexpr Enum DEFAULT = SINGLE_1_SEC;
    static constexpr const char* CLASS_NAME = "CTimerSetSingle";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32ValueMsTable[ENUM_N];  // milliseconds
};
extern const CTimerSetSingle TimerSetSingle;

// When a daily measurement is split into files.
class CDailySplitTime : public TValueSet<CDailySplitTime>
{
public:
    // A fixed hour h is member h + 1, because entry 0 is taken by the split that has no clock
    // time: SPLIT_AT_00 is 1 and SPLIT_AT_23 is 24. Taking the member number as the hour would be
    // one hour late.
    enum Enum : uint32_t
    {
        SPLIT_24_HOURS_AFTER_START = 0,
        SPLIT_AT_00 = 1,
        SPLIT_AT_01 = 2,
        SPLIT_AT_02 = 3,
        SPLIT_AT_03 = 4,
        SPLIT_AT_04 = 5,
        SPLIT_AT_05 = 6,
        SPLIT_AT_06 = 7,
        SPLIT_AT_07 = 8,
        SPLIT_AT_08 = 9,
        SPLIT_AT_09 = 10,
        SPLIT_AT_10 = 11,
        SPLIT_AT_11 = 12,
        SPLIT_AT_12 = 13,
        SPLIT_AT_13 = 14,
        SPLIT_AT_14 = 15,
        SPLIT_AT_15 = 16,
        SPLIT_AT_16 = 17,
        SPLIT_AT_17 = 18,
        SPLIT_AT_18 = 19,
        SPLIT_AT_19 = 20,
        SPLIT_AT_20 = 21,
        SPLIT_AT_21 = 22,
        SPLIT_AT_22 = 23,
        SPLIT_AT_23 = 24,
    };
    // The 24 hours of a day plus the split that counts from the start.
    static constexpr unsigned ENUM_N = 25;
    static constexpr unsigned ID_N = 25;
    static constexpr Enum DEFAULT = SPLIT_24_HOURS_AFTER_START;
    static constexpr const char* CLASS_NAME = "CDailySplitTime";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const int32_t m_i32OffsetTable[ENUM_N];  // seconds since midnight; -1 splits 24 hours after the start
};
extern const CDailySplitTime DailySplitTime;

// Measuring time of one k-value measurement.
class CKSetMeasTime : public TValueSet<CKSetMeasTime>
{
public:
    // The time is 5 * (member + 1) seconds, so member 3 gives 20. The table below is still the
    // place to read it from, as a further time need not fit that rule.
    enum Enum : uint32_t
    {
        SECONDS_5 = 0,
        SECONDS_10 = 1,
        SECONDS_15 = 2,
        SECONDS_20 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = SECONDS_5;
    static constexpr const char* CLASS_NAME = "CKSetMeasTime";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32SecondsTable[ENUM_N];  // seconds
};
extern const CKSetMeasTime KSetMeasTime;

// The two measuring locations of the k-value set-up.
class CKSetLocation : public TValueSet<CKSetLocation>
{
public:
    // The member picks the matching entries in both parameter tables, so one location value leads
    // to its progress and to its result.
    enum Enum : uint32_t
    {
        AUDIENCE = 0,
        MEASURE = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = AUDIENCE;
    static constexpr const char* CLASS_NAME = "CKSetLocation";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CParams::Enum m_eProgressBarParamTable[ENUM_N];  // the progress of the location's measurement
    static const CParams::Enum m_eResultParamTable[ENUM_N];       // its result
};
extern const CKSetLocation KSetLocation;

// How the present k-value came about: none yet, one of the two locations measured, measured, or
// changed by hand. JUST_ONE_LOCATION_MEASURED is nonzero, so a test against zero does not show
// that the value is complete.
class CKSetValueStatus : public TValueSet<CKSetValueStatus>
{
public:
    // The member numbers are not the ids: CLEARED is 0 here but has id 2, and id 0 stands for
    // MEASURED.
    enum Enum : uint32_t
    {
        CLEARED = 0,
        JUST_ONE_LOCATION_MEASURED = 1,
        MEASURED = 2,
        MANUALLY_ADJUSTED = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = CLEARED;
    static constexpr const char* CLASS_NAME = "CKSetValueStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CKSetValueStatus KSetValueStatus;

// Which C-weighted level k2 uses.
class CKSetK2Select : public TValueSet<CKSetK2Select>
{
public:
    // The numbers match the ids, and LC_PEAK as member 0 is also the default.
    enum Enum : uint32_t
    {
        LC_PEAK = 0,
        LC_EQ = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = LC_PEAK;
    static constexpr const char* CLASS_NAME = "CKSetK2Select";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CKSetK2Select KSetK2Select;

// The two faces of the run button of a k-value location. The numbers run opposite to
// COnUiRunstatEvent, where STOP is 0 and START is 1, so a cast between the two sets would turn a
// start into a stop.
class CKSetLocationRunButton : public TValueSet<CKSetLocationRunButton>
{
public:
    enum Enum : uint32_t
    {
        START = 0,
        STOP = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = START;
    static constexpr const char* CLASS_NAME = "CKSetLocationRunButton";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CKSetLocationRunButton KSetLocationRunButton;

// Tells a signal that is too low from one that is too high. In range is 0, so a nonzero value
// means a violation of either kind, and the direction needs a comparison with the member.
class CRangeViolation : public TValueSet<CRangeViolation>
{
public:
    enum Enum : uint32_t
    {
        SIGNAL_IN_RANGE = 0,
        SIGNAL_UNDERLOAD = 1,
        SIGNAL_OVERLOAD = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = SIGNAL_IN_RANGE;
    static constexpr const char* CLASS_NAME = "CRangeViolation";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CRangeViolation RangeViolation;

// State of a panel value against its limits; a value equal to a limit does not violate it.
class CLimitViolation : public TValueSet<CLimitViolation>
{
public:
    // Numbers rise from no violation over AMBER to RED, so the larger of two states is the more
    // severe one. A new state has to keep this order if code relies on it.
    enum Enum : uint32_t
    {
        NO_VIOLATION = 0,
        AMBER = 1,
        RED = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = NO_VIOLATION;
    static constexpr const char* CLASS_NAME = "CLimitViolation";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CLimitViolation LimitViolation;

// Knows overload only, without an underload state. Its OVERLOAD is 1, which in CRangeViolation is
// SIGNAL_UNDERLOAD; there overload is 2, so values have to be translated by name.
class CMeasurementOverload : public TValueSet<CMeasurementOverload>
{
public:
    enum Enum : uint32_t
    {
        IN_RANGE = 0,
        OVERLOAD = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = IN_RANGE;
    static constexpr const char* CLASS_NAME = "CMeasurementOverload";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CMeasurementOverload MeasurementOverload;

// General two-state set. A bool converts to 0 or 1, which are the numbers of OFF and ON, so a flag
// can index the tables directly; any other nonzero number would read past their end.
class COffOn : public TValueSet<COffOn>
{
public:
    enum Enum : uint32_t
    {
        OFF = 0,
        ON = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = OFF;
    static constexpr const char* CLASS_NAME = "COffOn";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const COffOn OffOn;

}  // namespace Qor_Engine
