/*
 * Holds the constant tables for markers, timers, measurement splitting and the K-set, and links
 * each timer mode to the parameters that store its duration. The rows become compile-time tables
 * which the shared lookup code reads by id or by list index. Where members were numbered out of
 * their natural sequence, a separate order array arranges them for lists while the ids stay as
 * they are. The timer mode methods at the end turn the current id into a catalogue row name, look
 * up that parameter and cast it to the type the caller needs; a mode without a duration gives
 * null.
 */
#include "Enums/Enums.h"

#include "Parameters/Parameters.h"
#include "Strings/Strings.h"

namespace
{
using T = EEnumsMemberType;
constexpr int8_t N = kEnumsNoRule;
// Global-state bits of the rules.
constexpr int8_t A14 = 14;
// Hides the "unselected" rows below: while bit 15 of GlobalStateA (mask 0x8000) is set,
// GetHideByEnum(0) is true for those tables. The rows stay in the table, so their id and name can
// still be looked up.
constexpr int8_t A15 = 15;

// The default is id 1, ten seconds, and not the first row. Id 0 stands for no choice and is the
// only row with a hide rule.
constexpr SEnumsMember kaMarkerShortTimeDuration[] = {
    {0, "DURATION_UNSELECTED", &StringsEMPTY, &StringsEMPTY, T::Member, A15, N},
    {1, "DURATION_10_SEC", &StringsDURATION_10_SEC, &StringsEMPTY, T::Default, N, N},
    {2, "DURATION_15_SEC", &StringsDURATION_15_SEC, &StringsEMPTY, T::Member, N, N},
    {3, "DURATION_20_SEC", &StringsDURATION_20_SEC, &StringsEMPTY, T::Member, N, N},
    {4, "DURATION_30_SEC", &StringsDURATION_30_SEC, &StringsEMPTY, T::Member, N, N},
    {5, "DURATION_1_MIN", &StringsDURATION_1_MIN, &StringsEMPTY, T::Member, N, N},
    {6, "DURATION_2_MIN", &StringsDURATION_2_MIN, &StringsEMPTY, T::Member, N, N},
    {7, "DURATION_5_MIN", &StringsDURATION_5_MIN, &StringsEMPTY, T::Member, N, N},
    {8, "DURATION_10_MIN", &StringsDURATION_10_MIN, &StringsEMPTY, T::Member, N, N},
};

// Ids 9 and 10 are the two shortest durations although they come last, and id 9 is the default.
// Ids therefore don't grow with the duration, and comparing two of them does not tell which time
// is longer.
constexpr SEnumsMember kaMarkerLongTimeDuration[] = {
    {0, "DURATION_UNSELECTED", &StringsEMPTY, &StringsEMPTY, T::Member, A15, N},
    {1, "DURATION_5_MIN", &StringsDURATION_5_MIN, &StringsEMPTY, T::Member, N, N},
    {2, "DURATION_10_MIN", &StringsDURATION_10_MIN, &StringsEMPTY, T::Member, N, N},
    {3, "DURATION_15_MIN", &StringsDURATION_15_MIN, &StringsEMPTY, T::Member, N, N},
    {4, "DURATION_30_MIN", &StringsDURATION_30_MIN, &StringsEMPTY, T::Member, N, N},
    {5, "DURATION_1_HOUR", &StringsDURATION_1_HOUR, &StringsEMPTY, T::Member, N, N},
    {6, "DURATION_2_HOUR", &StringsDURATION_2_HOUR, &StringsEMPTY, T::Member, N, N},
    {7, "DURATION_6_HOUR", &StringsDURATION_6_HOUR, &StringsEMPTY, T::Member, N, N},
    {8, "DURATION_12_HOUR", &StringsDURATION_12_HOUR, &StringsEMPTY, T::Member, N, N},
    {9, "DURATION_1_MIN", &StringsDURATION_1_MIN, &StringsEMPTY, T::Default, N, N},
    {10, "DURATION_2_MIN", &StringsDURATION_2_MIN, &StringsEMPTY, T::Member, N, N},
};
// Puts the durations in rising order after the unselected entry: index 1 gives id 9 (1 minute),
// index 2 gives id 10 (2 minutes) and index 3 gives id 1 (5 minutes). The default id 9 thus sits
// at index 1, so an id must not be used as a list position.
constexpr int32_t kaiMarkerLongTimeDurationOrder[] = {0, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8};

constexpr SEnumsMember kaMarkerThrsLvlOperation[] = {
    {0, "LEVEL_ABOVE", &StringsTXT_ON_LEVEL_ABOVE, &StringsTXT_ON_LEVEL_ABOVE_SHORT, T::Default, N, N},
    {1, "LEVEL_BELOW", &StringsTXT_ON_LEVEL_BELOW, &StringsTXT_ON_LEVEL_BELOW_SHORT, T::Member, N, N},
};

// Both rows have a short text of their own, unlike many tables here whose short column is
// StringsEMPTY.
constexpr SEnumsMember kaMarkerLevelEvaluation[] = {
    {0, "LEVEL", &StringsTXT_MARKER_EVALUATION_LEVEL_ABSOLUTE, &StringsTXT_MARKER_EVALUATION_LEVEL_ABSOLUTE_SHORT,
     T::Default, N, N},
    {1, "LEVEL_DIFFERENCE", &StringsTXT_MARKER_EVALUATION_LEVEL_DIFFERNECE,
     &StringsTXT_MARKER_EVALUATION_LEVEL_DIFFERNECE_SHORT, T::Member, N, N},
};

// Has both an unselected entry and an OFF entry, and they are different states: id 0 is no choice
// and can be hidden, id 1 is a real choice of no pre-recording and is the default.
constexpr SEnumsMember kaSlmMarkerPreRecTimeUi[] = {
    {0, "PRE_REC_UNSELECTED", &StringsEMPTY, &StringsEMPTY, T::Member, A15, N},
    {1, "OFF", &StringsSWITCH_IS_OFF, &StringsEMPTY, T::Default, N, N},
    {2, "PRE_REC_5_SEC", &StringsDURATION_5_SEC, &StringsEMPTY, T::Member, N, N},
    {3, "PRE_REC_10_SEC", &StringsDURATION_10_SEC, &StringsEMPTY, T::Member, N, N},
    {4, "PRE_REC_15_SEC", &StringsDURATION_15_SEC, &StringsEMPTY, T::Member, N, N},
    {5, "PRE_REC_20_SEC", &StringsDURATION_20_SEC, &StringsEMPTY, T::Member, N, N},
    {6, "PRE_REC_30_SEC", &StringsDURATION_30_SEC, &StringsEMPTY, T::Member, N, N},
};

// The default is the second row, so a new object starts at id 1 while index 0 still gives SCREEN.
constexpr SEnumsMember kaSlmMarkerButtonSource[] = {
    {0, "SCREEN", &StringsSLM_MARKER_BUTTON_SOURCE_SCREEN, &StringsEMPTY, T::Member, N, N},
    {1, "KEYPAD", &StringsSLM_MARKER_BUTTON_SOURCE_KEYPAD, &StringsEMPTY, T::Default, N, N},
};

constexpr SEnumsMember kaSlmMarkerButtonMode[] = {
    {0, "TOGGLE", &StringsSLM_MARKER_BUTTON_MODE_TOGGLE, &StringsEMPTY, T::Default, N, N},
    {1, "HOLD", &StringsSLM_MARKER_BUTTON_MODE_HOLD, &StringsEMPTY, T::Member, N, N},
};

// These ids also index kaTimerDurations further down. A mode added here without a row there would
// be treated as having no duration.
constexpr SEnumsMember kaTimerMode[] = {
    {0, "CONTINUOUS", &StringsTM_CONTINUOUS, &StringsTM_CONTINUOUS_short, T::Default, N, N},
    {1, "SINGLE", &StringsTM_SINGLE, &StringsTM_SINGLE_short, T::Member, N, N},
    {2, "REPEATED", &StringsTM_REPEATED, &StringsTM_REPEATED_short, T::Member, N, N},
    {3, "REPEATED_SYNC", &StringsTM_REPEATED_SYNC, &StringsTM_REPEATED_SYNC_short, T::Member, N, N},
};

// Id 10, twenty minutes, follows the sixty-minute row, so the ids alone are not in order of time;
// the array after the table restores it.
constexpr SEnumsMember kaTimerSetRepeat[] = {
    {0, "REPEAT_5_SEC", &StringsTIMER_5_SEC, &StringsEMPTY, T::Default, N, N},
    {1, "REPEAT_10_SEC", &StringsTIMER_10_SEC, &StringsEMPTY, T::Member, N, N},
    {2, "REPEAT_15_SEC", &StringsTIMER_15_SEC, &StringsEMPTY, T::Member, N, N},
    {3, "REPEAT_30_SEC", &StringsTIMER_30_SEC, &StringsEMPTY, T::Member, N, N},
    {4, "REPEAT_1_MIN", &StringsTIMER_1_MIN, &StringsEMPTY, T::Member, N, N},
    {5, "REPEAT_5_MIN", &StringsTIMER_5_MIN, &StringsEMPTY, T::Member, N, N},
    {6, "REPEAT_10_MIN", &StringsTIMER_10_MIN, &StringsEMPTY, T::Member, N, N},
    {7, "REPEAT_15_MIN", &StringsTIMER_15_MIN, &StringsEMPTY, T::Member, N, N},
    {8, "REPEAT_30_MIN", &StringsTIMER_30_MIN, &StringsEMPTY, T::Member, N, N},
    {9, "REPEAT_60_MIN", &StringsTIMER_1_HOUR, &StringsEMPTY, T::Member, N, N},
    {10, "REPEAT_20_MIN", &StringsTIMER_20_MIN, &StringsEMPTY, T::Member, N, N},
};
// Slots id 10 between 15 and 30 minutes: index 7 gives id 7, index 8 gives id 10, index 9 gives id
// 8 and index 10 gives id 9. All 11 members appear, so no index below the entry count gives -1.
constexpr int32_t kaiTimerSetRepeatOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 8, 9};

// Covers ids 0..44. The odd hours from 5 to 23 are legacy rows with null texts: GetTextByEnum(21)
// answers "Name Not Found", while GetEnumName(21) still gives "SINGLE_5_HOURS", so such an id can
// be named but has no text to show. Removing these rows would make their ids unknown. Ids 41 to 44
// are shorter times placed after the hours and sorted in by the order array.
constexpr SEnumsMember kaTimerSetSingle[] = {
    {0, "SINGLE_1_SEC", &StringsTIMER_1_SEC, &StringsEMPTY, T::Default, N, N},
    {1, "SINGLE_2_SEC", &StringsTIMER_2_SEC, &StringsEMPTY, T::Member, N, N},
    {2, "SINGLE_3_SEC", &StringsTIMER_3_SEC, &StringsEMPTY, T::Member, N, N},
    {3, "SINGLE_4_SEC", &StringsTIMER_4_SEC, &StringsEMPTY, T::Member, N, N},
    {4, "SINGLE_5_SEC", &StringsTIMER_5_SEC, &StringsEMPTY, T::Member, N, N},
    {5, "SINGLE_6_SEC", &StringsTIMER_6_SEC, &StringsEMPTY, T::Member, N, N},
    {6, "SINGLE_7_SEC", &StringsTIMER_7_SEC, &StringsEMPTY, T::Member, N, N},
    {7, "SINGLE_8_SEC", &StringsTIMER_8_SEC, &StringsEMPTY, T::Member, N, N},
    {8, "SINGLE_9_SEC", &StringsTIMER_9_SEC, &StringsEMPTY, T::Member, N, N},
    {9, "SINGLE_10_SEC", &StringsTIMER_10_SEC, &StringsEMPTY, T::Member, N, N},
    {10, "SINGLE_15_SEC", &StringsTIMER_15_SEC, &StringsEMPTY, T::Member, N, N},
    {11, "SINGLE_30_SEC", &StringsTIMER_30_SEC, &StringsEMPTY, T::Member, N, N},
    {12, "SINGLE_1_MIN", &StringsTIMER_1_MIN, &StringsEMPTY, T::Member, N, N},
    {13, "SINGLE_5_MIN", &StringsTIMER_5_MIN, &StringsEMPTY, T::Member, N, N},
    {14, "SINGLE_10_MIN", &StringsTIMER_10_MIN, &StringsEMPTY, T::Member, N, N},
    {15, "SINGLE_15_MIN", &StringsTIMER_15_MIN, &StringsEMPTY, T::Member, N, N},
    {16, "SINGLE_30_MIN", &StringsTIMER_30_MIN, &StringsEMPTY, T::Member, N, N},
    {17, "SINGLE_1_HOUR", &StringsTIMER_1_HOUR, &StringsEMPTY, T::Member, N, N},
    {18, "SINGLE_2_HOURS", &StringsTIMER_2_HOURS, &StringsEMPTY, T::Member, N, N},
    {19, "SINGLE_3_HOURS", &StringsTIMER_3_HOURS, &StringsEMPTY, T::Member, N, N},
    {20, "SINGLE_4_HOURS", &StringsTIMER_4_HOURS, &StringsEMPTY, T::Member, N, N},
    {21, "SINGLE_5_HOURS", nullptr, nullptr, T::Legacy, N, N},
    {22, "SINGLE_6_HOURS", &StringsTIMER_6_HOURS, &StringsEMPTY, T::Member, N, N},
    {23, "SINGLE_7_HOURS", nullptr, nullptr, T::Legacy, N, N},
    {24, "SINGLE_8_HOURS", &StringsTIMER_8_HOURS, &StringsEMPTY, T::Member, N, N},
    {25, "SINGLE_9_HOURS", nullptr, nullptr, T::Legacy, N, N},
    {26, "SINGLE_10_HOURS", &StringsTIMER_10_HOURS, &StringsEMPTY, T::Member, N, N},
    {27, "SINGLE_11_HOURS", nullptr, nullptr, T::Legacy, N, N},
    {28, "SINGLE_12_HOURS", &StringsTIMER_12_HOURS, &StringsEMPTY, T::Member, N, N},
    {29, "SINGLE_13_HOURS", nullptr, nullptr, T::Legacy, N, N},
    {30, "SINGLE_14_HOURS", &StringsTIMER_14_HOURS, &StringsEMPTY, T::Member, N, N},
    {31, "SINGLE_15_HOURS", nullptr, nullptr, T::Legacy, N, N},
    {32, "SINGLE_16_HOURS", &StringsTIMER_16_HOURS, &StringsEMPTY, T::Member, N, N},
    {33, "SINGLE_17_HOURS", nullptr, nullptr, T::Legacy, N, N},
    {34, "SINGLE_18_HOURS", &StringsTIMER_18_HOURS, &StringsEMPTY, T::Member, N, N},
    {35, "SINGLE_19_HOURS", nullptr, nullptr, T::Legacy, N, N},
    {36, "SINGLE_20_HOURS", &StringsTIMER_20_HOURS, &StringsEMPTY, T::Member, N, N},
    {37, "SINGLE_21_HOURS", nullptr, nullptr, T::Legacy, N, N},
    {38, "SINGLE_22_HOURS", &StringsTIMER_22_HOURS, &StringsEMPTY, T::Member, N, N},
    {39, "SINGLE_23_HOURS", nullptr, nullptr, T::Legacy, N, N},
    {40, "SINGLE_24_HOURS", &StringsTIMER_24_HOURS, &StringsEMPTY, T::Member, N, N},
    {41, "SINGLE_20_MIN", &StringsTIMER_20_MIN, &StringsEMPTY, T::Member, N, N},
    {42, "SINGLE_20_SEC", &StringsTIMER_20_SEC, &StringsEMPTY, T::Member, N, N},
    {43, "SINGLE_2_MIN", &StringsTIMER_2_MIN, &StringsEMPTY, T::Member, N, N},
    {44, "SINGLE_3_MIN", &StringsTIMER_3_MIN, &StringsEMPTY, T::Member, N, N},
};
// Lists 35 of the 45 members in rising time and leaves out the ten legacy ones. Index 11 gives id
// 42 (20 seconds, between 15 and 30), index 19 gives id 41 (20 minutes) and index 25 gives id 22,
// which skips the five-hour id 21. The entry count stays 45, so indexes 35 to 44 give -1 and a
// loop up to that count has to expect it.
constexpr int32_t kaiTimerSetSingleOrder[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 42, 11, 12, 43, 44, 13, 14,
                                              15, 41, 16, 17, 18, 19, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40};

// Apart from id 0, which splits 24 hours after the start, the id is the hour plus one: SPLIT_AT_00
// is id 1, SPLIT_AT_13 is id 14 and SPLIT_AT_23 is id 24. Code that needs the hour has to subtract
// one and handle id 0 first.
constexpr SEnumsMember kaDailySplitTime[] = {
    {0, "SPLIT_24_HOURS_AFTER_START", &StringsTXT_SPLIT_24_HRS_AFTER_START, &StringsEMPTY, T::Default, N, N},
    {1, "SPLIT_AT_00", &StringsTXT_SPLIT_AT_00, &StringsEMPTY, T::Member, N, N},
    {2, "SPLIT_AT_01", &StringsTXT_SPLIT_AT_01, &StringsEMPTY, T::Member, N, N},
    {3, "SPLIT_AT_02", &StringsTXT_SPLIT_AT_02, &StringsEMPTY, T::Member, N, N},
    {4, "SPLIT_AT_03", &StringsTXT_SPLIT_AT_03, &StringsEMPTY, T::Member, N, N},
    {5, "SPLIT_AT_04", &StringsTXT_SPLIT_AT_04, &StringsEMPTY, T::Member, N, N},
    {6, "SPLIT_AT_05", &StringsTXT_SPLIT_AT_05, &StringsEMPTY, T::Member, N, N},
    {7, "SPLIT_AT_06", &StringsTXT_SPLIT_AT_06, &StringsEMPTY, T::Member, N, N},
    {8, "SPLIT_AT_07", &StringsTXT_SPLIT_AT_07, &StringsEMPTY, T::Member, N, N},
    {9, "SPLIT_AT_08", &StringsTXT_SPLIT_AT_08, &StringsEMPTY, T::Member, N, N},
    {10, "SPLIT_AT_09", &StringsTXT_SPLIT_AT_09, &StringsEMPTY, T::Member, N, N},
    {11, "SPLIT_AT_10", &StringsTXT_SPLIT_AT_10, &StringsEMPTY, T::Member, N, N},
    {12, "SPLIT_AT_11", &StringsTXT_SPLIT_AT_11, &StringsEMPTY, T::Member, N, N},
    {13, "SPLIT_AT_12", &StringsTXT_SPLIT_AT_12, &StringsEMPTY, T::Member, N, N},
    {14, "SPLIT_AT_13", &StringsTXT_SPLIT_AT_13, &StringsEMPTY, T::Member, N, N},
    {15, "SPLIT_AT_14", &StringsTXT_SPLIT_AT_14, &StringsEMPTY, T::Member, N, N},
    {16, "SPLIT_AT_15", &StringsTXT_SPLIT_AT_15, &StringsEMPTY, T::Member, N, N},
    {17, "SPLIT_AT_16", &StringsTXT_SPLIT_AT_16, &StringsEMPTY, T::Member, N, N},
    {18, "SPLIT_AT_17", &StringsTXT_SPLIT_AT_17, &StringsEMPTY, T::Member, N, N},
    {19, "SPLIT_AT_18", &StringsTXT_SPLIT_AT_18, &StringsEMPTY, T::Member, N, N},
    {20, "SPLIT_AT_19", &StringsTXT_SPLIT_AT_19, &StringsEMPTY, T::Member, N, N},
    {21, "SPLIT_AT_20", &StringsTXT_SPLIT_AT_20, &StringsEMPTY, T::Member, N, N},
    {22, "SPLIT_AT_21", &StringsTXT_SPLIT_AT_21, &StringsEMPTY, T::Member, N, N},
    {23, "SPLIT_AT_22", &StringsTXT_SPLIT_AT_22, &StringsEMPTY, T::Member, N, N},
    {24, "SPLIT_AT_23", &StringsTXT_SPLIT_AT_23, &StringsEMPTY, T::Member, N, N},
};

// All rows but DAILY share the hide rule of bit 14 in GlobalStateA, so while that bit is set DAILY
// is the only one not hidden. It is also the default, so a new object starts on a choice that the
// rule can't hide.
constexpr SEnumsMember kaMeasSplitInterval[] = {
    {0, "DAILY", &StringsTXT_DAILY, &StringsEMPTY, T::Default, N, N},
    {1, "HOURLY", &StringsTXT_EVERY_FULL_HOUR, &StringsEMPTY, T::Member, A14, N},
    {2, "EVERY_15_MIN", &StringsTXT_EVERY_15_MIN, &StringsEMPTY, T::Member, A14, N},
    {3, "EVERY_10_MIN", &StringsTXT_EVERY_10_MIN, &StringsEMPTY, T::Member, A14, N},
    {4, "EVERY_5_MIN", &StringsTXT_EVERY_5_MIN, &StringsEMPTY, T::Member, A14, N},
    {5, "EVERY_30_MIN", &StringsTXT_EVERY_30_MIN, &StringsEMPTY, T::Member, A14, N},
    {6, "EVERY_20_MIN", &StringsTXT_EVERY_20_MIN, &StringsEMPTY, T::Member, A14, N},
};
// Runs from the longest interval to the shortest: daily, hourly, then 30, 20, 15, 10 and 5
// minutes. Ids 5 and 6 are therefore pulled forward to indexes 2 and 3.
constexpr int32_t kaiMeasSplitIntervalOrder[] = {0, 1, 5, 6, 2, 3, 4};

// The time in seconds is 5 * (id + 1), so id 0 is 5 and id 3 is 20; the id itself is not a number
// of seconds.
constexpr SEnumsMember kaKSetMeasTime[] = {
    {0, "SECONDS_5", &StringsK_SET_MEAS_TIME_5, &StringsK_SET_MEAS_TIME_5, T::Default, N, N},
    {1, "SECONDS_10", &StringsK_SET_MEAS_TIME_10, &StringsK_SET_MEAS_TIME_10, T::Member, N, N},
    {2, "SECONDS_15", &StringsK_SET_MEAS_TIME_15, &StringsK_SET_MEAS_TIME_15, T::Member, N, N},
    {3, "SECONDS_20", &StringsK_SET_MEAS_TIME_20, &StringsK_SET_MEAS_TIME_20, T::Member, N, N},
};

// The default is id 2, CLEARED. Id 0 means MEASURED, so a zero must not be taken for an empty or
// initial status.
constexpr SEnumsMember kaKSetValueStatus[] = {
    {0, "MEASURED", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {1, "MANUALLY_ADJUSTED", &StringsK_VALUE_MANUALLY_ADJUSTED, &StringsEMPTY, T::Member, N, N},
    {2, "CLEARED", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {3, "JUST_ONE_LOCATION_MEASURED", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};
// Starts with the cleared state: index 0 gives id 2, index 1 gives id 3, and MEASURED and
// MANUALLY_ADJUSTED follow at indexes 2 and 3.
constexpr int32_t kaiKSetValueStatusOrder[] = {2, 3, 0, 1};

// Long and short text use the same constant, so both lookups return the level name.
constexpr SEnumsMember kaKSetK2Select[] = {
    {0, "LC_PEAK", &StringsSLM_LEVEL_TYPE_LCPEAK, &StringsSLM_LEVEL_TYPE_LCPEAK, T::Default, N, N},
    {1, "LC_EQ", &StringsSLM_LEVEL_TYPE_LCEQ, &StringsSLM_LEVEL_TYPE_LCEQ, T::Member, N, N},
};

constexpr SEnumsMember kaKSetLocationRunButton[] = {
    {0, "START", &StringsUI_EVENT_START, &StringsUI_EVENT_START, T::Default, N, N},
    {1, "STOP", &StringsUI_EVENT_STOP, &StringsUI_EVENT_STOP, T::Member, N, N},
};

}  // namespace

// Tables built without an order argument must number their rows 0..n-1 in sequence; a gap or a
// swapped row fails at compile time. Those with an order argument skip that check, and nothing
// compares the order with the members, so both arrays have to be edited together.
constexpr SEnumsTable kEnumsMarkerShortTimeDuration = EnumsTable(kaMarkerShortTimeDuration);
constexpr SEnumsTable kEnumsMarkerLongTimeDuration =
    EnumsTable(kaMarkerLongTimeDuration, kaiMarkerLongTimeDurationOrder);
constexpr SEnumsTable kEnumsMarkerThrsLvlOperation = EnumsTable(kaMarkerThrsLvlOperation);
constexpr SEnumsTable kEnumsMarkerLevelEvaluation = EnumsTable(kaMarkerLevelEvaluation);
constexpr SEnumsTable kEnumsSlmMarkerPreRecTimeUi = EnumsTable(kaSlmMarkerPreRecTimeUi);
constexpr SEnumsTable kEnumsSlmMarkerButtonSource = EnumsTable(kaSlmMarkerButtonSource);
constexpr SEnumsTable kEnumsSlmMarkerButtonMode = EnumsTable(kaSlmMarkerButtonMode);
constexpr SEnumsTable kEnumsTimerMode = EnumsTable(kaTimerMode);
constexpr SEnumsTable kEnumsTimerSetRepeat = EnumsTable(kaTimerSetRepeat, kaiTimerSetRepeatOrder);
// The one table here whose order is shorter than its member list: 35 indexes against 45 entries.
constexpr SEnumsTable kEnumsTimerSetSingle = EnumsTable(kaTimerSetSingle, kaiTimerSetSingleOrder);
constexpr SEnumsTable kEnumsDailySplitTime = EnumsTable(kaDailySplitTime);
constexpr SEnumsTable kEnumsMeasSplitInterval = EnumsTable(kaMeasSplitInterval, kaiMeasSplitIntervalOrder);
constexpr SEnumsTable kEnumsKSetMeasTime = EnumsTable(kaKSetMeasTime);
constexpr SEnumsTable kEnumsKSetValueStatus = EnumsTable(kaKSetValueStatus, kaiKSetValueStatusOrder);
constexpr SEnumsTable kEnumsKSetK2Select = EnumsTable(kaKSetK2Select);
constexpr SEnumsTable kEnumsKSetLocationRunButton = EnumsTable(kaKSetLocationRunButton);

namespace
{
// By id: the catalogue rows of the mode's duration, as the display picks it
// and as the measurement program keeps it.
struct STimerDuration
{
    // Row of the parameter holding the choice as an enumeration id; read through
    // OnGetSlmUiTimerSetParam(). Null for a mode without a duration.
    const char* pszUi;
    // Row of the matching parameter read as an unsigned number through OnGetSlmTimerSetParam().
    // The two names are set or null together.
    const char* pszValue;
};
// Row 0 serves CONTINUOUS and doubles as the fallback for ids outside the table. REPEATED and
// REPEATED_SYNC name the same rows, so a change of the repeat time in one mode also applies to the
// other.
constexpr STimerDuration kaTimerDurations[] = {
    {nullptr, nullptr},
    {"SLM_TIMER_SET_SINGLE_UI", "SLM_TIMER_SET_SINGLE"},
    {"SLM_TIMER_SET_REPEAT_UI", "SLM_TIMER_SET_REPEAT"},
    {"SLM_TIMER_SET_REPEAT_UI", "SLM_TIMER_SET_REPEAT"},
};

// Shared by both methods below, which differ only in the column they read and the type they ask
// for. The type must fit the object that the row name leads to.
template <class TObject>
TObject* durationObject(const char* pszRow)
{
    // The null name is caught here, before the catalogue is searched, so a mode without a duration
    // ends as a null result.
    return pszRow ? EwCastObject<TObject>(ParametersObjectByName(pszRow)) : nullptr;
}
}  // namespace

// Returns the parameter to edit for the current mode: SINGLE (1) leads to
// "SLM_TIMER_SET_SINGLE_UI", modes 2 and 3 to "SLM_TIMER_SET_REPEAT_UI". Callers have to expect
// null, which is what CONTINUOUS gives.
ParameterTypeEnum* EnumsE_TIMER_MODE::OnGetSlmUiTimerSetParam()
{
    // EnumsPropertyOf() returns the row by value. The name taken from that temporary stays valid
    // because it points to a string literal.
    return durationObject<ParameterTypeEnum>(EnumsPropertyOf(kaTimerDurations, ID, kaTimerDurations[0]).pszUi);
}

ParameterTypeUint32* EnumsE_TIMER_MODE::OnGetSlmTimerSetParam()
{
    // Same path with the other column: mode 3 gives "SLM_TIMER_SET_REPEAT" as an unsigned
    // parameter, and mode 0 or an id such as 4 falls to row 0 and gives null.
    return durationObject<ParameterTypeUint32>(EnumsPropertyOf(kaTimerDurations, ID, kaTimerDurations[0]).pszValue);
}
