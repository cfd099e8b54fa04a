/*
 * Defines the set objects and the constant tables that give the members of each set their ids,
 * report texts and properties. A table of length ENUM_N is indexed by member number, one of length
 * ID_N by id, and the id table and enum table of a set undo each other. Entries are placed by
 * position alone, so a new member needs an entry at its own index in each member table and at its
 * id in the enum table. A list that is too short still compiles and is filled up with zeros, which
 * means a null text pointer, id 0 or member 0.
 */
#include "ValueSets/ControlSelections.h"

namespace Qor_Engine
{
// CRunStatusSoh
const CRunStatusSoh RunStatusSoh;
// Ids and member numbers coincide in this set, so both directions are the identity. Code should
// still go through the tables, because several other sets here number the two differently.
const uint32_t CRunStatusSoh::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6
};
const CRunStatusSoh::Enum CRunStatusSoh::m_eEnumTable[ID_N] = {
    STOPPED, STARTING, RUNNING, PAUSE, FROZEN, STOPPING, SAVING
};
// "Starting" has no counterpart among the CRunStatus texts, where the nine settling steps carry a
// countdown instead.
const char* const CRunStatusSoh::m_pi8ReportTextTable[ENUM_N] = {
    "Stopped", "Starting", "Running", "Pause", "Frozen", "Stopping", "Saving"
};

// CRunStatus
const CRunStatus RunStatus;
// Ids and member numbers part between 11 and 16. RECORDING is member 11 with id 15 and EVENT is
// member 12 with id 16, while PAUSE to SAVING, members 13 to 16, have ids 11 to 14. A plain cast
// would turn id 11, which is PAUSE, into RECORDING.
const uint32_t CRunStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 23
};
// Listed in id order, so PAUSE follows RUNNING directly: id 11 gives PAUSE, member 13, and entry
// 13 of the id table is 11 again. If one side changes without the other, a status comes back from
// a round trip as a different one.
const CRunStatus::Enum CRunStatus::m_eEnumTable[ID_N] = {
    STOP, SETTLING_9, SETTLING_8, SETTLING_7, SETTLING_6, SETTLING_5, SETTLING_4, SETTLING_3, SETTLING_2,
    SETTLING_1, RUNNING, PAUSE, FREEZE, STOPPING, SAVING, RECORDING, EVENT, ARMED, NOISE, DECAY,
    SCHEDULER_PENDING, SCHEDULER_RUNNING, SCHEDULER_RECORDING, AUTO_CIC
};
// The texts are not unique: RUNNING and SCHEDULER_RUNNING share "Running", RECORDING and
// SCHEDULER_RECORDING share "Recording". A status therefore cannot be recovered from its text.
// EVENT reads "Marker".
const char* const CRunStatus::m_pi8ReportTextTable[ENUM_N] = {
    "Stopped", "Settling 9", "Settling 8", "Settling 7", "Settling 6", "Settling 5", "Settling 4",
    "Settling 3", "Settling 2", "Settling 1", "Running", "Recording", "Marker", "Pause", "Frozen", "Stopping",
    "Saving", "Armed", "Noise", "Decay", "", "Running", "Recording", ""
};
// Only three entries differ from their index: STOP becomes SCHEDULER_PENDING, RUNNING becomes
// SCHEDULER_RUNNING and RECORDING becomes SCHEDULER_RECORDING. The scheduler members map to
// themselves, so applying the map twice changes nothing. EVENT has no scheduler variant and stays
// EVENT.
const CRunStatus::Enum CRunStatus::m_eMapSchedulerTable[ENUM_N] = {
    SCHEDULER_PENDING, SETTLING_9, SETTLING_8, SETTLING_7, SETTLING_6, SETTLING_5, SETTLING_4, SETTLING_3,
    SETTLING_2, SETTLING_1, SCHEDULER_RUNNING, SCHEDULER_RECORDING, EVENT, PAUSE, FREEZE, STOPPING, SAVING,
    ARMED, NOISE, DECAY, SCHEDULER_PENDING, SCHEDULER_RUNNING, SCHEDULER_RECORDING, AUTO_CIC
};
// Folds the scheduler variants back: 20 to STOP, 21 to RUNNING, 22 to RECORDING. RECORDING, member
// 11, becomes 22 through the scheduler map and 11 again here, so either map may be applied to a
// status that has already been through the other.
const CRunStatus::Enum CRunStatus::m_eMapPlainTable[ENUM_N] = {
    STOP, SETTLING_9, SETTLING_8, SETTLING_7, SETTLING_6, SETTLING_5, SETTLING_4, SETTLING_3, SETTLING_2,
    SETTLING_1, RUNNING, RECORDING, EVENT, PAUSE, FREEZE, STOPPING, SAVING, ARMED, NOISE, DECAY, STOP, RUNNING,
    RECORDING, AUTO_CIC
};
// Condenses 24 states to seven. SETTLING_9 to SETTLING_1 all become STARTING; RECORDING, EVENT,
// ARMED, NOISE and DECAY count as RUNNING; AUTO_CIC counts as STOPPING. A scheduler variant gives
// the same result as its plain member, for example STOPPED for both STOP and SCHEDULER_PENDING, so
// it does not matter whether a display map was applied first.
const CRunStatusSoh::Enum CRunStatus::m_eMAP_SOHTable[ENUM_N] = {
    CRunStatusSoh::STOPPED, CRunStatusSoh::STARTING, CRunStatusSoh::STARTING, CRunStatusSoh::STARTING,
    CRunStatusSoh::STARTING, CRunStatusSoh::STARTING, CRunStatusSoh::STARTING, CRunStatusSoh::STARTING,
    CRunStatusSoh::STARTING, CRunStatusSoh::STARTING, CRunStatusSoh::RUNNING, CRunStatusSoh::RUNNING,
    CRunStatusSoh::RUNNING, CRunStatusSoh::PAUSE, CRunStatusSoh::FROZEN, CRunStatusSoh::STOPPING,
    CRunStatusSoh::SAVING, CRunStatusSoh::RUNNING, CRunStatusSoh::RUNNING, CRunStatusSoh::RUNNING,
    CRunStatusSoh::STOPPED, CRunStatusSoh::RUNNING, CRunStatusSoh::RUNNING, CRunStatusSoh::STOPPING
};

// COnUiRunstatEvent
const COnUiRunstatEvent OnUiRunstatEvent;
const uint32_t COnUiRunstatEvent::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const COnUiRunstatEvent::Enum COnUiRunstatEvent::m_eEnumTable[ID_N] = {
    STOP, START, PAUSE_START, PAUSE_STOP
};
// Both pause requests share the text "Pause", so only the member or the id tells whether a pause
// begins or ends.
const char* const COnUiRunstatEvent::m_pi8ReportTextTable[ENUM_N] = {
    "Stopped", "Start", "Pause", "Pause"
};

// CRemoteMeasFunction
const CRemoteMeasFunction RemoteMeasFunction;
const uint32_t CRemoteMeasFunction::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CRemoteMeasFunction::Enum CRemoteMeasFunction::m_eEnumTable[ID_N] = {
    SLM, SI, RT, STIPA
};
const char* const CRemoteMeasFunction::m_pi8ReportTextTable[ENUM_N] = {
    "SLM", "SI", "RT", "STIPA"
};
// Translates by enumerator name, so this set does not depend on the numbering in CMeasFunction.
// RT, member 2, gives REVERBERATION_TIME and SI, member 1, gives SOUND_INSULATION.
const CMeasFunction::Enum CRemoteMeasFunction::m_eMeasurementFunctionTable[ENUM_N] = {
    CMeasFunction::SLM, CMeasFunction::SOUND_INSULATION, CMeasFunction::REVERBERATION_TIME, CMeasFunction::STIPA,
};

// CMarkerShortTimeDuration
const CMarkerShortTimeDuration MarkerShortTimeDuration;
const uint32_t CMarkerShortTimeDuration::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8
};
const CMarkerShortTimeDuration::Enum CMarkerShortTimeDuration::m_eEnumTable[ID_N] = {
    DURATION_UNSELECTED, DURATION_10_SEC, DURATION_15_SEC, DURATION_20_SEC, DURATION_30_SEC, DURATION_1_MIN,
    DURATION_2_MIN, DURATION_5_MIN, DURATION_10_MIN
};
const char* const CMarkerShortTimeDuration::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", ""
};
// Indexed by member: a mask bit is set for DURATION_UNSELECTED alone, and the real durations carry
// none.
const uint32_t CMarkerShortTimeDuration::m_u32DisableMaskATable[ENUM_N] = {
    0x8000, 0, 0, 0, 0, 0, 0, 0, 0
};
// Entry 0 yields 0 ms. Code that divides by the duration or waits for it has to rule out
// DURATION_UNSELECTED first.
const uint32_t CMarkerShortTimeDuration::m_u32ValueMsTable[ENUM_N] = {
    0, 10000, 15000, 20000, 30000, 60000, 120000, 300000, 600000
};

// CMarkerLongTimeDuration
const CMarkerLongTimeDuration MarkerLongTimeDuration;
// The two shortest intervals have the highest ids: one minute is member 1 with id 9, two minutes
// is member 2 with id 10, and five minutes, member 3, has id 1. Member order is therefore the
// order of duration, id order is not.
const uint32_t CMarkerLongTimeDuration::m_u32IdTable[ENUM_N] = {
    0, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8
};
const CMarkerLongTimeDuration::Enum CMarkerLongTimeDuration::m_eEnumTable[ID_N] = {
    DURATION_UNSELECTED, DURATION_5_MIN, DURATION_10_MIN, DURATION_15_MIN, DURATION_30_MIN, DURATION_1_HOUR,
    DURATION_2_HOUR, DURATION_6_HOUR, DURATION_12_HOUR, DURATION_1_MIN, DURATION_2_MIN
};
const char* const CMarkerLongTimeDuration::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", ""
};
const uint32_t CMarkerLongTimeDuration::m_u32DisableMaskATable[ENUM_N] = {
    0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
};
// Ascending by member. The largest entry, 12 hours, is 12 * 3600 * 1000 = 43200000, far below the
// limit of a 32-bit unsigned number.
const uint32_t CMarkerLongTimeDuration::m_u32ValueMsTable[ENUM_N] = {
    0, 60000, 120000, 300000, 600000, 900000, 1800000, 3600000, 7200000, 21600000, 43200000
};

// CSlmMarkerPreRecTimeUI
const CSlmMarkerPreRecTimeUI SlmMarkerPreRecTimeUI;
const uint32_t CSlmMarkerPreRecTimeUI::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6
};
const CSlmMarkerPreRecTimeUI::Enum CSlmMarkerPreRecTimeUI::m_eEnumTable[ID_N] = {
    PRE_REC_UNSELECTED, OFF, PRE_REC_5_SEC, PRE_REC_10_SEC, PRE_REC_15_SEC, PRE_REC_20_SEC, PRE_REC_30_SEC
};
const char* const CSlmMarkerPreRecTimeUI::m_pi8ReportTextTable[ENUM_N] = {
    "", "off", "", "", "", "", ""
};
// OFF, member 1, has no mask bit, so it stays apart from PRE_REC_UNSELECTED although both have a
// time of 0.
const uint32_t CSlmMarkerPreRecTimeUI::m_u32DisableMaskATable[ENUM_N] = {
    0x8000, 0, 0, 0, 0, 0, 0
};
// Entries 0 and 1 are both 0 ms. The time alone cannot tell an unselected value from OFF, and a
// search from 0 ms back to a member that stops at the first match finds PRE_REC_UNSELECTED.
const uint32_t CSlmMarkerPreRecTimeUI::m_u32ValueMsTable[ENUM_N] = {
    0, 0, 5000, 10000, 15000, 20000, 30000
};

// CLegacyEvtStartTrigger
const CLegacyEvtStartTrigger LegacyEvtStartTrigger;
const uint32_t CLegacyEvtStartTrigger::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CLegacyEvtStartTrigger::Enum CLegacyEvtStartTrigger::m_eEnumTable[ID_N] = {
    OFF, EXTERNAL_KEY, LEVEL_THRESHOLD, PERIODIC
};
const char* const CLegacyEvtStartTrigger::m_pi8ReportTextTable[ENUM_N] = {
    "off", "", "", ""
};

// CMarkerStopTrigger
const CMarkerStopTrigger MarkerStopTrigger;
const uint32_t CMarkerStopTrigger::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CMarkerStopTrigger::Enum CMarkerStopTrigger::m_eEnumTable[ID_N] = {
    NEXT_KEY_PRESS, KEY_RELEASE
};
const char* const CMarkerStopTrigger::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CMarkerThrsLvlOperation
const CMarkerThrsLvlOperation MarkerThrsLvlOperation;
const uint32_t CMarkerThrsLvlOperation::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CMarkerThrsLvlOperation::Enum CMarkerThrsLvlOperation::m_eEnumTable[ID_N] = {
    LEVEL_ABOVE, LEVEL_BELOW
};
const char* const CMarkerThrsLvlOperation::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CMarkerLevelEvaluation
const CMarkerLevelEvaluation MarkerLevelEvaluation;
const uint32_t CMarkerLevelEvaluation::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CMarkerLevelEvaluation::Enum CMarkerLevelEvaluation::m_eEnumTable[ID_N] = {
    LEVEL, LEVEL_DIFFERENCE
};
const char* const CMarkerLevelEvaluation::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CSlmMarkerButtonSource
const CSlmMarkerButtonSource SlmMarkerButtonSource;
const uint32_t CSlmMarkerButtonSource::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CSlmMarkerButtonSource::Enum CSlmMarkerButtonSource::m_eEnumTable[ID_N] = {
    SCREEN, KEYPAD
};
const char* const CSlmMarkerButtonSource::m_pi8ReportTextTable[ENUM_N] = {
    "Screen", "Keypad"
};

// CSlmMarkerButtonMode
const CSlmMarkerButtonMode SlmMarkerButtonMode;
const uint32_t CSlmMarkerButtonMode::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CSlmMarkerButtonMode::Enum CSlmMarkerButtonMode::m_eEnumTable[ID_N] = {
    TOGGLE, HOLD
};
const char* const CSlmMarkerButtonMode::m_pi8ReportTextTable[ENUM_N] = {
    "Toggle", "Hold"
};

// CTimerMode
const CTimerMode TimerMode;
const uint32_t CTimerMode::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CTimerMode::Enum CTimerMode::m_eEnumTable[ID_N] = {
    CONTINUOUS, SINGLE, REPEATED, REPEATED_SYNC
};
// The plain text "Repeated" belongs to REPEATED_SYNC, member 3; REPEATED, member 2, is the one
// that reads "Repeated no sync".
const char* const CTimerMode::m_pi8ReportTextTable[ENUM_N] = {
    "Continuous", "Single", "Repeated no sync", "Repeated"
};
const uint32_t CTimerMode::m_u32DisableMaskATable[ENUM_N] = {
    0, 0, 0x400000, 0
};
// Zero just for CONTINUOUS, the one mode whose entries in the two parameter tables below are
// UNDEF. Testing this flag first keeps UNDEF from being used as a parameter. The three tables have
// to stay in step when a mode is added.
const uint8_t CTimerMode::m_u8TimerValDefinedTable[ENUM_N] = {
    0, 1, 1, 1
};
// Both repeated modes name the same parameter, so they work with one common period, while SINGLE
// has a parameter of its own.
const CParams::Enum CTimerMode::m_eSlmTimerSetParamTable[ENUM_N] = {
    CParams::UNDEF, CParams::SLM_TIMER_SET_SINGLE, CParams::SLM_TIMER_SET_REPEAT, CParams::SLM_TIMER_SET_REPEAT,
};
const CParams::Enum CTimerMode::m_eSlmUiTimerSetParamTable[ENUM_N] = {
    CParams::UNDEF, CParams::SLM_TIMER_SET_SINGLE_UI, CParams::SLM_TIMER_SET_REPEAT_UI,
    CParams::SLM_TIMER_SET_REPEAT_UI,
};

// CTimerSetRepeat
const CTimerSetRepeat TimerSetRepeat;
// Twenty minutes is member 8 but has id 10, which moves the ids of the next two down: 30 minutes
// is member 9 with id 8, 60 minutes is member 10 with id 9.
const uint32_t CTimerSetRepeat::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 10, 8, 9
};
const CTimerSetRepeat::Enum CTimerSetRepeat::m_eEnumTable[ID_N] = {
    REPEAT_5_SEC, REPEAT_10_SEC, REPEAT_15_SEC, REPEAT_30_SEC, REPEAT_1_MIN, REPEAT_5_MIN, REPEAT_10_MIN,
    REPEAT_15_MIN, REPEAT_30_MIN, REPEAT_60_MIN, REPEAT_20_MIN
};
const char* const CTimerSetRepeat::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", ""
};
// Follows member order, so 1200000 (20 minutes) stands at index 8. Indexing with the id 8 instead
// of the member would give 20 minutes where 30 were meant.
const uint32_t CTimerSetRepeat::m_u32ValueMsTable[ENUM_N] = {
    5000, 10000, 15000, 30000, 60000, 300000, 600000, 900000, 1200000, 1800000, 3600000
};

// CTimerSetSingle
const CTimerSetSingle TimerSetSingle;
// For whole hours the id is the number of hours plus 16, wherever the member stands: one hour has
// id 17, five hours (member 35) id 21, six hours (member 25) id 22 and 24 hours id 40. The ids 41
// to 44 belong to 20 minutes, 20 seconds, 2 minutes and 3 minutes.
const uint32_t CTimerSetSingle::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 42, 11, 12, 43, 44, 13, 14, 15, 41, 16, 17, 18, 19, 20, 22, 24, 26, 28,
    30, 32, 34, 36, 38, 40, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39
};
// Durations rise with the id from 0 to 40; the four entries after that are short ones out of
// order. A list shown in id order would end with 24 hours, 20 minutes, 20 seconds, 2 minutes, 3
// minutes.
const CTimerSetSingle::Enum CTimerSetSingle::m_eEnumTable[ID_N] = {
    SINGLE_1_SEC, SINGLE_2_SEC, SINGLE_3_SEC, SINGLE_4_SEC, SINGLE_5_SEC, SINGLE_6_SEC, SINGLE_7_SEC,
    SINGLE_8_SEC, SINGLE_9_SEC, SINGLE_10_SEC, SINGLE_15_SEC, SINGLE_30_SEC, SINGLE_1_MIN, SINGLE_5_MIN,
    SINGLE_10_MIN, SINGLE_15_MIN, SINGLE_30_MIN, SINGLE_1_HOUR, SINGLE_2_HOURS, SINGLE_3_HOURS, SINGLE_4_HOURS,
    SINGLE_5_HOURS, SINGLE_6_HOURS, SINGLE_7_HOURS, SINGLE_8_HOURS, SINGLE_9_HOURS, SINGLE_10_HOURS,
    SINGLE_11_HOURS, SINGLE_12_HOURS, SINGLE_13_HOURS, SINGLE_14_HOURS, SINGLE_15_HOURS, SINGLE_16_HOURS,
    SINGLE_17_HOURS, SINGLE_18_HOURS, SINGLE_19_HOURS, SINGLE_20_HOURS, SINGLE_21_HOURS, SINGLE_22_HOURS,
    SINGLE_23_HOURS, SINGLE_24_HOURS, SINGLE_20_MIN, SINGLE_20_SEC, SINGLE_2_MIN, SINGLE_3_MIN
};
const char* const CTimerSetSingle::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
};
// Not sorted as a whole: entry 34 is 86400000 (24 hours) and entry 35 drops to 18000000 (5 hours).
// A search for a duration has to look at the full table; a binary search would miss entries.
const uint32_t CTimerSetSingle::m_u32ValueMsTable[ENUM_N] = {
    1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 15000, 20000, 30000, 60000, 120000, 180000,
    300000, 600000, 900000, 1200000, 1800000, 3600000, 7200000, 10800000, 14400000, 21600000, 28800000,
    36000000, 43200000, 50400000, 57600000, 64800000, 72000000, 79200000, 86400000, 18000000, 25200000,
    32400000, 39600000, 46800000, 54000000, 61200000, 68400000, 75600000, 82800000
};

// CDailySplitTime
const CDailySplitTime DailySplitTime;
const uint32_t CDailySplitTime::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24
};
const CDailySplitTime::Enum CDailySplitTime::m_eEnumTable[ID_N] = {
    SPLIT_24_HOURS_AFTER_START, SPLIT_AT_00, SPLIT_AT_01, SPLIT_AT_02, SPLIT_AT_03, SPLIT_AT_04, SPLIT_AT_05,
    SPLIT_AT_06, SPLIT_AT_07, SPLIT_AT_08, SPLIT_AT_09, SPLIT_AT_10, SPLIT_AT_11, SPLIT_AT_12, SPLIT_AT_13,
    SPLIT_AT_14, SPLIT_AT_15, SPLIT_AT_16, SPLIT_AT_17, SPLIT_AT_18, SPLIT_AT_19, SPLIT_AT_20, SPLIT_AT_21,
    SPLIT_AT_22, SPLIT_AT_23
};
const char* const CDailySplitTime::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
};
// For the fixed hours the entry is (member - 1) * 3600: SPLIT_AT_23 is member 24 and gives 23 *
// 3600 = 82800. The -1 in entry 0 needs the signed type and has to be tested before the offset is
// added to a midnight, or the split would land one second before it.
const int32_t CDailySplitTime::m_i32OffsetTable[ENUM_N] = {
    -1, 0, 3600, 7200, 10800, 14400, 18000, 21600, 25200, 28800, 32400, 36000, 39600, 43200, 46800, 50400,
    54000, 57600, 61200, 64800, 68400, 72000, 75600, 79200, 82800
};

// CKSetMeasTime
const CKSetMeasTime KSetMeasTime;
const uint32_t CKSetMeasTime::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CKSetMeasTime::Enum CKSetMeasTime::m_eEnumTable[ID_N] = {
    SECONDS_5, SECONDS_10, SECONDS_15, SECONDS_20
};
const char* const CKSetMeasTime::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};
// Unlike the marker and timer tables this one is not in milliseconds: five seconds is 5 here and
// 5000 there.
const uint32_t CKSetMeasTime::m_u32SecondsTable[ENUM_N] = {
    5, 10, 15, 20
};

// CKSetLocation
const CKSetLocation KSetLocation;
const uint32_t CKSetLocation::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CKSetLocation::Enum CKSetLocation::m_eEnumTable[ID_N] = {
    AUDIENCE, MEASURE
};
const char* const CKSetLocation::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};
const CParams::Enum CKSetLocation::m_eProgressBarParamTable[ENUM_N] = {
    CParams::SLM_K_SET_AUDIENCE_PROGRESS_BAR, CParams::SLM_K_SET_MEASURE_PROGRESS_BAR,
};
// Parallel to the progress table above. Swapping the order in one of them would pair the progress
// of one location with the result of the other.
const CParams::Enum CKSetLocation::m_eResultParamTable[ENUM_N] = {
    CParams::SLM_K_SET_AUDIENCE_RESULT, CParams::SLM_K_SET_MEASURE_RESULT,
};

// CKSetValueStatus
const CKSetValueStatus KSetValueStatus;
// The ids are shifted by two against the members: CLEARED is member 0 with id 2, and MEASURED is
// member 2 with id 0. An id field that is merely zero therefore reads as MEASURED and not as the
// default.
const uint32_t CKSetValueStatus::m_u32IdTable[ENUM_N] = {
    2, 3, 0, 1
};
// The shift by two undoes itself in a set of four, so both tables hold the same numbers 2, 3, 0,
// 1: member 1 has id 3, and id 3 gives member 1.
const CKSetValueStatus::Enum CKSetValueStatus::m_eEnumTable[ID_N] = {
    MEASURED, MANUALLY_ADJUSTED, CLEARED, JUST_ONE_LOCATION_MEASURED
};
const char* const CKSetValueStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// CKSetK2Select
const CKSetK2Select KSetK2Select;
const uint32_t CKSetK2Select::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CKSetK2Select::Enum CKSetK2Select::m_eEnumTable[ID_N] = {
    LC_PEAK, LC_EQ
};
const char* const CKSetK2Select::m_pi8ReportTextTable[ENUM_N] = {
    "LCPK", "LCeq"
};

// CKSetLocationRunButton
const CKSetLocationRunButton KSetLocationRunButton;
const uint32_t CKSetLocationRunButton::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CKSetLocationRunButton::Enum CKSetLocationRunButton::m_eEnumTable[ID_N] = {
    START, STOP
};
const char* const CKSetLocationRunButton::m_pi8ReportTextTable[ENUM_N] = {
    "Start", "Stop"
};

// CRangeViolation
const CRangeViolation RangeViolation;
const uint32_t CRangeViolation::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
// In range comes first, so the ids do not follow the signal level: underload is 1 and overload is
// 2, both above the id of a signal in range.
const CRangeViolation::Enum CRangeViolation::m_eEnumTable[ID_N] = {
    SIGNAL_IN_RANGE, SIGNAL_UNDERLOAD, SIGNAL_OVERLOAD
};
const char* const CRangeViolation::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CLimitViolation
const CLimitViolation LimitViolation;
const uint32_t CLimitViolation::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CLimitViolation::Enum CLimitViolation::m_eEnumTable[ID_N] = {
    NO_VIOLATION, AMBER, RED
};
const char* const CLimitViolation::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CMeasurementOverload
const CMeasurementOverload MeasurementOverload;
const uint32_t CMeasurementOverload::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CMeasurementOverload::Enum CMeasurementOverload::m_eEnumTable[ID_N] = {
    IN_RANGE, OVERLOAD
};
const char* const CMeasurementOverload::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// COffOn
const COffOn OffOn;
const uint32_t COffOn::m_u32IdTable[ENUM_N] = {
    0, 1
};
const COffOn::Enum COffOn::m_eEnumTable[ID_N] = {
    OFF, ON
};
// Lower case, and spelled the same as the text of OFF in CSlmMarkerPreRecTimeUI and
// CLegacyEvtStartTrigger, although OFF is member 1 in the first of these.
const char* const COffOn::m_pi8ReportTextTable[ENUM_N] = {
    "off", "on"
};

}  // namespace Qor_Engine
