/*
 * Supplies the constant tables behind the measurement enumerations and the lookups that turn a
 * member id into further data. Row arrays give each member its id, name, texts, kind and rules,
 * and EnumsTable binds them into the kEnums constants. A second group of arrays is indexed by the
 * same ids: the OnGet methods read them through ID and, for unit sets and panels, pass the
 * catalogue name found there to ParametersObjectByName. Band classes take another path: they have
 * no member rows, and ID indexes a list of frequencies directly. An id is therefore a shared key,
 * and renumbering a row means changing the order and property arrays with it.
 */
#include "Enums/Enums.h"

#include "Parameters/Parameters.h"
#include "Strings/Strings.h"

namespace
{
using T = EEnumsMemberType;
// Fills the last two columns of a row that carries no rule. The few rows that do carry one have
// A15 in the first of these columns; the second is N in every row of this file.
constexpr int8_t N = kEnumsNoRule;
// Global-state bits of the rules.
constexpr int8_t A15 = 15;

// Ids start at 0 and have no gaps, so a row's position equals its id. Ids 1 to 9 count down: id n
// is SETTLING_(10 - n), so id 1 is SETTLING_9 and id 9 is SETTLING_1. PAUSE uses a text of the UI
// event set, which means that a change to that string shows in both sets.
constexpr SEnumsMember kaRunStatus[] = {
    {0, "STOP", &StringsRUN_STAT_STOP, &StringsEMPTY, T::Default, N, N},
    {1, "SETTLING_9", &StringsRUN_STAT_SETTLING_9, &StringsEMPTY, T::Member, N, N},
    {2, "SETTLING_8", &StringsRUN_STAT_SETTLING_8, &StringsEMPTY, T::Member, N, N},
    {3, "SETTLING_7", &StringsRUN_STAT_SETTLING_7, &StringsEMPTY, T::Member, N, N},
    {4, "SETTLING_6", &StringsRUN_STAT_SETTLING_6, &StringsEMPTY, T::Member, N, N},
    {5, "SETTLING_5", &StringsRUN_STAT_SETTLING_5, &StringsEMPTY, T::Member, N, N},
    {6, "SETTLING_4", &StringsRUN_STAT_SETTLING_4, &StringsEMPTY, T::Member, N, N},
    {7, "SETTLING_3", &StringsRUN_STAT_SETTLING_3, &StringsEMPTY, T::Member, N, N},
    {8, "SETTLING_2", &StringsRUN_STAT_SETTLING_2, &StringsEMPTY, T::Member, N, N},
    {9, "SETTLING_1", &StringsRUN_STAT_SETTLING_1, &StringsEMPTY, T::Member, N, N},
    {10, "RUNNING", &StringsRUN_STAT_RUNNING, &StringsEMPTY, T::Member, N, N},
    {11, "PAUSE", &StringsUI_EVENT_PAUSE_START, &StringsEMPTY, T::Member, N, N},
    {12, "FREEZE", &StringsRUN_STAT_FREEZE, &StringsEMPTY, T::Member, N, N},
    {13, "STOPPING", &StringsRUN_STAT_STOPPING, &StringsEMPTY, T::Member, N, N},
    {14, "SAVING", &StringsRUN_STAT_SAVING, &StringsEMPTY, T::Member, N, N},
    {15, "RECORDING", &StringsRUN_STAT_RECORDING, &StringsEMPTY, T::Member, N, N},
    {16, "EVENT", &StringsRUN_STAT_EVENT, &StringsEMPTY, T::Member, N, N},
    {17, "ARMED", &StringsRUN_STAT_ARMED, &StringsEMPTY, T::Member, N, N},
    {18, "NOISE", &StringsRUN_STAT_NOISE, &StringsEMPTY, T::Member, N, N},
    {19, "DECAY", &StringsRUN_STAT_DECAY, &StringsEMPTY, T::Member, N, N},
    {20, "SCHEDULER_PENDING", &StringsRUN_STAT_SCHED_PENDING, &StringsEMPTY, T::Member, N, N},
    {21, "SCHEDULER_RUNNING", &StringsRUN_STAT_SCHED_RUNNING, &StringsEMPTY, T::Member, N, N},
    {22, "SCHEDULER_RECORDING", &StringsRUN_STAT_SCHED_RECORDING, &StringsEMPTY, T::Member, N, N},
    {23, "AUTO_CIC", &StringsRUN_STAT_AUTO_CIC, &StringsEMPTY, T::Member, N, N},
};
// Holds ids, not positions. Entries 11 and 12 are 15 and 16, which puts RECORDING and EVENT
// straight after RUNNING and ahead of PAUSE while their ids stay as they are. A new status needs a
// row above and an entry here.
constexpr int32_t kaiRunStatusOrder[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 15,
                                         16, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 23};

// These ids do not correspond to those of kaRunStatus, although STOP is 0 in both: 1 is START here
// and SETTLING_9 there. A value of one set must not be stored as the other.
constexpr SEnumsMember kaOnUiRunstatEvent[] = {
    {0, "STOP", &StringsRUN_STAT_STOP, &StringsEMPTY, T::Default, N, N},
    {1, "START", &StringsUI_EVENT_START, &StringsEMPTY, T::Member, N, N},
    {2, "PAUSE_START", &StringsUI_EVENT_PAUSE_STOPP, &StringsEMPTY, T::Member, N, N},
    {3, "PAUSE_STOP", &StringsUI_EVENT_PAUSE_START, &StringsEMPTY, T::Member, N, N},
};

// Rows 0 to 12 have a text of their own in both text columns. Rows 13 and 14 have StringsEMPTY in
// the first and their own text only in the second, so a display has to use the second column to
// tell these two alerts apart.
constexpr SEnumsMember kaToplineStatus[] = {
    {0, "NO_MEAS", &StringsTXT_RT60ERR_EMPTY, &StringsTXT_RT60ERR_EMPTY_S, T::Default, N, N},
    {1, "MEAS_PARTIAL_OK", &StringsTXT_RT60ERR_MEAS_PARTIAL_OK, &StringsTXT_RT60ERR_MEAS_PARTIAL_OK_S, T::Member, N, N},
    {2, "MEAS_OK", &StringsTXT_RT60ERR_MEAS_OK, &StringsTXT_RT60ERR_MEAS_OK_S, T::Member, N, N},
    {3, "MEAS_ERROR", &StringsTXT_RT60ERR_ERROR, &StringsTXT_RT60ERR_ERROR_S, T::Member, N, N},
    {4, "LOW_SNR", &StringsTXT_RT60ERR_LOW_SNR, &StringsTXT_RT60ERR_LOW_SNR_S, T::Member, N, N},
    {5, "DECAY_TOO_SHORT", &StringsTXT_RT60ERR_TOO_SHORT, &StringsTXT_RT60ERR_TOO_SHORT_S, T::Member, N, N},
    {6, "DECAY_TOO_LONG", &StringsTXT_RT60ERR_TOO_LONG, &StringsTXT_RT60ERR_TOO_LONG_S, T::Member, N, N},
    {7, "DECAY_NOT_LINEAR", &StringsTXT_RT60ERR_NON_LINEAR, &StringsTXT_RT60ERR_NON_LINEAR_S, T::Member, N, N},
    {8, "DECAY_CURVATURE", &StringsTXT_RT60ERR_CURVATURE, &StringsTXT_RT60ERR_CURVATURE_S, T::Member, N, N},
    {9, "GENERIC", &StringsTXT_RT60ERR_GENERIC_ERROR, &StringsTXT_RT60ERR_GENERIC_ERROR_S, T::Member, N, N},
    {10, "EQUAL_BIGGER", &StringsTXT_RT60ERR_EQUAL_BIGGER, &StringsTXT_RT60ERR_EQUAL_BIGGER_S, T::Member, N, N},
    {11, "OVERLOAD", &StringsTXT_RT60ERR_OVERLOAD, &StringsTXT_RT60ERR_OVERLOAD_S, T::Member, N, N},
    {12, "ADJ_BAND_L1_X_EXCEEDED", &StringsTXT_SLMERR_ADJ_BAND_8DB_EXCEEDED, &StringsTXT_SLMERR_ADJ_BAND_8DB_EXCEEDED_S,
     T::Member, N, N},
    {13, "SI_BG_NOISE_CORR_ALERT_MINOR", &StringsEMPTY, &StringsSI_BG_NOISE_CORR_ALERT_MINOR_S, T::Member, N, N},
    {14, "SI_BG_NOISE_CORR_ALERT_MAJOR", &StringsEMPTY, &StringsSI_BG_NOISE_CORR_ALERT_MAJOR_S, T::Member, N, N},
};

// UNDEFINED is the Default row, which keeps a result without a verdict distinct from both OK and
// FAULT. Code that tests for success should compare with id 1, since a test for "not FAULT" would
// also accept UNDEFINED.
constexpr SEnumsMember kaResultErrorState[] = {
    {0, "UNDEFINED", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "OK", &StringsTXT_CHECK_MARK, &StringsEMPTY, T::Member, N, N},
    {2, "FAULT", &StringsTXT_QUESTION_MARK, &StringsEMPTY, T::Member, N, N},
};

// Both rows use StringsEMPTY in both text columns, so the members differ only by id and name and
// have no display text of their own.
constexpr SEnumsMember kaInputControlStatus[] = {
    {0, "MF", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "OS", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};

// The two START members share one button text, and so do the two END members. The text alone does
// not say whether a series or a partition is meant; the SERIES and PARTITION texts are in the
// subtitle set that follows.
constexpr SEnumsMember kaSaveButtonSate[] = {
    {0, "SAVE", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "SAVE_DATA_AVAILABLE", &StringsTXT_BUTTON_UNSAVED_DATA, &StringsEMPTY, T::Member, N, N},
    {2, "START_SERIES", &StringsTXT_BUTTON_START, &StringsEMPTY, T::Member, N, N},
    {3, "END_SERIES", &StringsTXT_BUTTON_END, &StringsEMPTY, T::Member, N, N},
    {4, "START_PARTITION", &StringsTXT_BUTTON_START, &StringsEMPTY, T::Member, N, N},
    {5, "END_PARTITION", &StringsTXT_BUTTON_END, &StringsEMPTY, T::Member, N, N},
};

// Ids here are independent of the button states: SERIES is 1 while START_SERIES and END_SERIES are
// 2 and 3, and PARTITION is 2 while its button states are 4 and 5. Whoever sets the button state
// has to pick the matching subtitle explicitly.
constexpr SEnumsMember kaSaveButtonSubtitleState[] = {
    {0, "EMPTY", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "SERIES", &StringsTXT_BUTTON_SERIES, &StringsEMPTY, T::Member, N, N},
    {2, "PARTITION", &StringsTXT_BUTTON_PARTITION, &StringsEMPTY, T::Member, N, N},
};

// The Default row is ASSISTED with id 1, not the row with id 0. A value cleared to 0 therefore
// means OFF, which is not the same as a value left at its default.
constexpr SEnumsMember kaAutoSaveMode[] = {
    {0, "OFF", &StringsTXT_SYSSET_SAVE_MANUALLY, &StringsEMPTY, T::Member, N, N},
    {1, "ASSISTED", &StringsTXT_SYSSET_SAVE_PROMT, &StringsEMPTY, T::Default, N, N},
    {2, "ON", &StringsTXT_SYSSET_SAVE_AUTO, &StringsEMPTY, T::Member, N, N},
};

// Position equals id from 0 to 141, and kai8LogTypes and kau8UnitSet further down are indexed by
// the same ids, so a new level type needs an entry in all three and in the order array. The
// LOG_ABS members reuse the text of the plain member just before them, e.g. 18 and 19 both show
// LAEQ; id, name and rule A15 tell them apart. Legacy rows keep their places so that later ids do
// not shift. LAF, id 6, is the Default.
constexpr SEnumsMember kaSlmLevelType[] = {
    {0, "LAS", &StringsSLM_LEVEL_TYPE_LAS, &StringsEMPTY, T::Member, N, N},
    {1, "LAS_K1", &StringsSLM_LEVEL_TYPE_LAS_K1, &StringsEMPTY, T::Member, N, N},
    {2, "LASMAX", &StringsSLM_LEVEL_TYPE_LASMAX, &StringsEMPTY, T::Member, N, N},
    {3, "LASMAX_K1", &StringsSLM_LEVEL_TYPE_LASMAX_K1, &StringsEMPTY, T::Member, N, N},
    {4, "LASMIN", &StringsSLM_LEVEL_TYPE_LASMIN, &StringsEMPTY, T::Member, N, N},
    {5, "LASMIN_K1", &StringsSLM_LEVEL_TYPE_LASMIN_K1, &StringsEMPTY, T::Member, N, N},
    {6, "LAF", &StringsSLM_LEVEL_TYPE_LAF, &StringsEMPTY, T::Default, N, N},
    {7, "LAF_K1", &StringsSLM_LEVEL_TYPE_LAF_K1, &StringsEMPTY, T::Member, N, N},
    {8, "LAFMAX", &StringsSLM_LEVEL_TYPE_LAFMAX, &StringsEMPTY, T::Member, N, N},
    {9, "LAFMAX_K1", &StringsSLM_LEVEL_TYPE_LAFMAX_K1, &StringsEMPTY, T::Member, N, N},
    {10, "LAFMIN", &StringsSLM_LEVEL_TYPE_LAFMIN, &StringsEMPTY, T::Member, N, N},
    {11, "LAFMIN_K1", &StringsSLM_LEVEL_TYPE_LAFMIN_K1, &StringsEMPTY, T::Member, N, N},
    {12, "LAI", &StringsSLM_LEVEL_TYPE_LAI, &StringsEMPTY, T::Member, N, N},
    {13, "LAI_K1", &StringsSLM_LEVEL_TYPE_LAI_K1, &StringsEMPTY, T::Member, N, N},
    {14, "LAIMAX", &StringsSLM_LEVEL_TYPE_LAIMAX, &StringsEMPTY, T::Member, N, N},
    {15, "LAIMAX_K1", &StringsSLM_LEVEL_TYPE_LAIMAX_K1, &StringsEMPTY, T::Member, N, N},
    {16, "LAIMIN", &StringsSLM_LEVEL_TYPE_LAIMIN, &StringsEMPTY, T::Member, N, N},
    {17, "LAIMIN_K1", &StringsSLM_LEVEL_TYPE_LAIMIN_K1, &StringsEMPTY, T::Member, N, N},
    {18, "LAEQ", &StringsSLM_LEVEL_TYPE_LAEQ, &StringsEMPTY, T::Member, N, N},
    {19, "LAEQ_LOG_ABS", &StringsSLM_LEVEL_TYPE_LAEQ, &StringsEMPTY, T::Member, A15, N},
    {20, "LAEQ_K1", &StringsSLM_LEVEL_TYPE_LAEQ_K1, &StringsEMPTY, T::Member, N, N},
    {21, "LAEQ_K1_LOG_ABS", &StringsSLM_LEVEL_TYPE_LAEQ_K1, &StringsEMPTY, T::Member, A15, N},
    {22, "LAEQ_PRE", &StringsSLM_LEVEL_TYPE_LAEQ_PRE, &StringsEMPTY, T::Member, N, N},
    {23, "LAEQ_PRE_K1", &StringsSLM_LEVEL_TYPE_LAEQ_PRE_K1, &StringsEMPTY, T::Member, N, N},
    {24, "LAEQG1", &StringsSLM_LEVEL_TYPE_LAEQG1, &StringsEMPTY, T::Member, N, N},
    {25, "LAEQG1_K1", &StringsSLM_LEVEL_TYPE_LAEQG1_K1, &StringsEMPTY, T::Member, N, N},
    {26, "LAEQG1MAX", &StringsSLM_LEVEL_TYPE_LAEQG1MAX, &StringsEMPTY, T::Member, N, N},
    {27, "LAEQG1MAX_K1", &StringsSLM_LEVEL_TYPE_LAEQG1MAX_K1, &StringsEMPTY, T::Member, N, N},
    {28, "LAEQG2", &StringsSLM_LEVEL_TYPE_LAEQG2, &StringsEMPTY, T::Member, N, N},
    {29, "LAEQG2_K1", &StringsSLM_LEVEL_TYPE_LAEQG2_K1, &StringsEMPTY, T::Member, N, N},
    {30, "LAEQG2MAX", &StringsSLM_LEVEL_TYPE_LAEQG2MAX, &StringsEMPTY, T::Member, N, N},
    {31, "LAEQG2MAX_K1", &StringsSLM_LEVEL_TYPE_LAEQG2MAX_K1, &StringsEMPTY, T::Member, N, N},
    {32, "LAEQG3", &StringsSLM_LEVEL_TYPE_LAEQG3, &StringsEMPTY, T::Member, N, N},
    {33, "LAEQG3_K1", &StringsSLM_LEVEL_TYPE_LAEQG3_K1, &StringsEMPTY, T::Member, N, N},
    {34, "LAEQG3MAX", &StringsSLM_LEVEL_TYPE_LAEQG3MAX, &StringsEMPTY, T::Member, N, N},
    {35, "LAEQG3MAX_K1", &StringsSLM_LEVEL_TYPE_LAEQG3MAX_K1, &StringsEMPTY, T::Member, N, N},
    {36, "LAEQG4", &StringsSLM_LEVEL_TYPE_LAEQG4, &StringsEMPTY, T::Member, N, N},
    {37, "LAEQG4_K1", &StringsSLM_LEVEL_TYPE_LAEQG4_K1, &StringsEMPTY, T::Member, N, N},
    {38, "LAEQG4MAX", &StringsSLM_LEVEL_TYPE_LAEQG4MAX, &StringsEMPTY, T::Member, N, N},
    {39, "LAEQG4MAX_K1", &StringsSLM_LEVEL_TYPE_LAEQG4MAX_K1, &StringsEMPTY, T::Member, N, N},
    {40, "LAIEQ", &StringsSLM_LEVEL_TYPE_LAIEQ, &StringsEMPTY, T::Member, N, N},
    {41, "LAIEQ_K1", &StringsSLM_LEVEL_TYPE_LAIEQ_K1, &StringsEMPTY, T::Member, N, N},
    {42, "LAE", &StringsSLM_LEVEL_TYPE_LAE, &StringsEMPTY, T::Member, N, N},
    {43, "LAE_K1", &StringsSLM_LEVEL_TYPE_LAE_K1, &StringsEMPTY, T::Member, N, N},
    {44, "LAPEAK", &StringsSLM_LEVEL_TYPE_LAPEAK, &StringsEMPTY, T::Member, N, N},
    {45, "LAPEAKMAX", &StringsSLM_LEVEL_TYPE_LAPEAKMAX, &StringsEMPTY, T::Member, N, N},
    {46, "LAFT3", &StringsSLM_LEVEL_TYPE_LAFT3, &StringsEMPTY, T::Member, N, N},
    {47, "LAFT3EQ", &StringsSLM_LEVEL_TYPE_LAFT3EQ, &StringsEMPTY, T::Member, N, N},
    {48, "LAFT5", &StringsSLM_LEVEL_TYPE_LAFT5, &StringsEMPTY, T::Member, N, N},
    {49, "LAFT5EQ", &StringsSLM_LEVEL_TYPE_LAFT5EQ, &StringsEMPTY, T::Member, N, N},
    {50, "LCS", &StringsSLM_LEVEL_TYPE_LCS, &StringsEMPTY, T::Member, N, N},
    {51, "LCS_K2", &StringsSLM_LEVEL_TYPE_LCS_K2, &StringsEMPTY, T::Member, N, N},
    {52, "LCSMAX", &StringsSLM_LEVEL_TYPE_LCSMAX, &StringsEMPTY, T::Member, N, N},
    {53, "LCSMAX_K2", &StringsSLM_LEVEL_TYPE_LCSMAX_K2, &StringsEMPTY, T::Member, N, N},
    {54, "LCSMIN", &StringsSLM_LEVEL_TYPE_LCSMIN, &StringsEMPTY, T::Member, N, N},
    {55, "LCSMIN_K2", &StringsSLM_LEVEL_TYPE_LCSMIN_K2, &StringsEMPTY, T::Member, N, N},
    {56, "LCF", &StringsSLM_LEVEL_TYPE_LCF, &StringsEMPTY, T::Member, N, N},
    {57, "LCF_K2", &StringsSLM_LEVEL_TYPE_LCF_K2, &StringsEMPTY, T::Member, N, N},
    {58, "LCFMAX", &StringsSLM_LEVEL_TYPE_LCFMAX, &StringsEMPTY, T::Member, N, N},
    {59, "LCFMAX_K2", &StringsSLM_LEVEL_TYPE_LCFMAX_K2, &StringsEMPTY, T::Member, N, N},
    {60, "LCFMIN", &StringsSLM_LEVEL_TYPE_LCFMIN, &StringsEMPTY, T::Member, N, N},
    {61, "LCFMIN_K2", &StringsSLM_LEVEL_TYPE_LCFMIN_K2, &StringsEMPTY, T::Member, N, N},
    {62, "LCI", &StringsSLM_LEVEL_TYPE_LCI, &StringsEMPTY, T::Member, N, N},
    {63, "LCI_K2", &StringsSLM_LEVEL_TYPE_LCI_K2, &StringsEMPTY, T::Member, N, N},
    {64, "LCIMAX", &StringsSLM_LEVEL_TYPE_LCIMAX, &StringsEMPTY, T::Member, N, N},
    {65, "LCIMAX_K2", &StringsSLM_LEVEL_TYPE_LCIMAX_K2, &StringsEMPTY, T::Member, N, N},
    {66, "LCIMIN", &StringsSLM_LEVEL_TYPE_LCIMIN, &StringsEMPTY, T::Member, N, N},
    {67, "LCIMIN_K2", &StringsSLM_LEVEL_TYPE_LCIMIN_K2, &StringsEMPTY, T::Member, N, N},
    {68, "LCEQ", &StringsSLM_LEVEL_TYPE_LCEQ, &StringsEMPTY, T::Member, N, N},
    {69, "LCEQ_LOG_ABS", &StringsSLM_LEVEL_TYPE_LCEQ, &StringsEMPTY, T::Member, A15, N},
    {70, "LCEQ_K2", &StringsSLM_LEVEL_TYPE_LCEQ_K2, &StringsEMPTY, T::Member, N, N},
    {71, "LCEQ_K2_LOG_ABS", &StringsSLM_LEVEL_TYPE_LCEQ_K2, &StringsEMPTY, T::Member, A15, N},
    {72, "LCEQ_PRE", &StringsSLM_LEVEL_TYPE_LCEQ_PRE, &StringsEMPTY, T::Member, N, N},
    {73, "LCEQ_PRE_K2", &StringsSLM_LEVEL_TYPE_LCEQ_PRE_K2, &StringsEMPTY, T::Member, N, N},
    {74, "LCEQG1", &StringsSLM_LEVEL_TYPE_LCEQG1, &StringsEMPTY, T::Member, N, N},
    {75, "LCEQG1_K2", &StringsSLM_LEVEL_TYPE_LCEQG1_K2, &StringsEMPTY, T::Member, N, N},
    {76, "LCEQG1MAX", &StringsSLM_LEVEL_TYPE_LCEQG1MAX, &StringsEMPTY, T::Member, N, N},
    {77, "LCEQG1MAX_K2", &StringsSLM_LEVEL_TYPE_LCEQG1MAX_K2, &StringsEMPTY, T::Member, N, N},
    {78, "LCEQG2", &StringsSLM_LEVEL_TYPE_LCEQG2, &StringsEMPTY, T::Member, N, N},
    {79, "LCEQG2_K2", &StringsSLM_LEVEL_TYPE_LCEQG2_K2, &StringsEMPTY, T::Member, N, N},
    {80, "LCEQG2MAX", &StringsSLM_LEVEL_TYPE_LCEQG2MAX, &StringsEMPTY, T::Member, N, N},
    {81, "LCEQG2MAX_K2", &StringsSLM_LEVEL_TYPE_LCEQG2MAX_K2, &StringsEMPTY, T::Member, N, N},
    {82, "LCEQG3", &StringsSLM_LEVEL_TYPE_LCEQG3, &StringsEMPTY, T::Member, N, N},
    {83, "LCEQG3_K2", &StringsSLM_LEVEL_TYPE_LCEQG3_K2, &StringsEMPTY, T::Member, N, N},
    {84, "LCEQG3MAX", &StringsSLM_LEVEL_TYPE_LCEQG3MAX, &StringsEMPTY, T::Member, N, N},
    {85, "LCEQG3MAX_K2", &StringsSLM_LEVEL_TYPE_LCEQG3MAX_K2, &StringsEMPTY, T::Member, N, N},
    {86, "LCEQG4", &StringsSLM_LEVEL_TYPE_LCEQG4, &StringsEMPTY, T::Member, N, N},
    {87, "LCEQG4_K2", &StringsSLM_LEVEL_TYPE_LCEQG4_K2, &StringsEMPTY, T::Member, N, N},
    {88, "LCEQG4MAX", &StringsSLM_LEVEL_TYPE_LCEQG4MAX, &StringsEMPTY, T::Member, N, N},
    {89, "LCEQG4MAX_K2", &StringsSLM_LEVEL_TYPE_LCEQG4MAX_K2, &StringsEMPTY, T::Member, N, N},
    {90, "LCIEQ", &StringsSLM_LEVEL_TYPE_LCIEQ, &StringsEMPTY, T::Member, N, N},
    {91, "LCIEQ_K2", &StringsSLM_LEVEL_TYPE_LCIEQ_K2, &StringsEMPTY, T::Member, N, N},
    {92, "LCE", &StringsSLM_LEVEL_TYPE_LCE, &StringsEMPTY, T::Member, N, N},
    {93, "LCE_K2", &StringsSLM_LEVEL_TYPE_LCE_K2, &StringsEMPTY, T::Member, N, N},
    {94, "LCPEAK", &StringsSLM_LEVEL_TYPE_LCPEAK, &StringsEMPTY, T::Member, N, N},
    {95, "LCPEAK_K2", &StringsSLM_LEVEL_TYPE_LCPEAK_K2, &StringsEMPTY, T::Member, N, N},
    {96, "LCPEAKMAX", &StringsSLM_LEVEL_TYPE_LCPEAKMAX, &StringsEMPTY, T::Member, N, N},
    {97, "LCPEAKMAX_K2", &StringsSLM_LEVEL_TYPE_LCPEAKMAX_K2, &StringsEMPTY, T::Member, N, N},
    {98, "LZS", &StringsSLM_LEVEL_TYPE_LZS, &StringsEMPTY, T::Member, N, N},
    {99, "LZSMAX", &StringsSLM_LEVEL_TYPE_LZSMAX, &StringsEMPTY, T::Member, N, N},
    {100, "LZSMIN", &StringsSLM_LEVEL_TYPE_LZSMIN, &StringsEMPTY, T::Member, N, N},
    {101, "LZF", &StringsSLM_LEVEL_TYPE_LZF, &StringsEMPTY, T::Member, N, N},
    {102, "LZFMAX", &StringsSLM_LEVEL_TYPE_LZFMAX, &StringsEMPTY, T::Member, N, N},
    {103, "LZFMIN", &StringsSLM_LEVEL_TYPE_LZFMIN, &StringsEMPTY, T::Member, N, N},
    {104, "LZI", &StringsSLM_LEVEL_TYPE_LZI, &StringsEMPTY, T::Member, N, N},
    {105, "LZIMAX", &StringsSLM_LEVEL_TYPE_LZIMAX, &StringsEMPTY, T::Member, N, N},
    {106, "LZIMIN", &StringsSLM_LEVEL_TYPE_LZIMIN, &StringsEMPTY, T::Member, N, N},
    {107, "LZEQ", &StringsSLM_LEVEL_TYPE_LZEQ, &StringsEMPTY, T::Member, N, N},
    {108, "LZEQ_LOG_ABS", &StringsSLM_LEVEL_TYPE_LZEQ, &StringsEMPTY, T::Member, A15, N},
    {109, "LZEQ_PRE", &StringsSLM_LEVEL_TYPE_LZEQ_PRE, &StringsEMPTY, T::Member, N, N},
    {110, "LZIEQ", &StringsSLM_LEVEL_TYPE_LZIEQ, &StringsEMPTY, T::Member, N, N},
    {111, "LZE", &StringsSLM_LEVEL_TYPE_LZE, &StringsEMPTY, T::Member, N, N},
    {112, "LZPEAK", &StringsSLM_LEVEL_TYPE_LZPEAK, &StringsEMPTY, T::Member, N, N},
    {113, "LZPEAKMAX", &StringsSLM_LEVEL_TYPE_LZPEAKMAX, &StringsEMPTY, T::Member, N, N},
    {114, "OFF_STD", &StringsSLM_LEVEL_TYPE_OFF, &StringsEMPTY, T::Member, N, N},
    {115, "LAFT5mEQ", &StringsSLM_LEVEL_TYPE_LAFT5mEQ, &StringsEMPTY, T::Member, N, N},
    {116, "LAIEQmAEQ", &StringsSLM_LEVEL_TYPE_LAIEQmAEQ, &StringsEMPTY, T::Member, N, N},
    {117, "LCEQmLAEQ", &StringsSLM_LEVEL_TYPE_LCEQmLAEQ, &StringsEMPTY, T::Member, N, N},
    {118, "PERZ1", &StringsSLM_LEVEL_TYPE_PERZ1, &StringsEMPTY, T::Member, N, N},
    {119, "PERZ2", &StringsSLM_LEVEL_TYPE_PERZ2, &StringsEMPTY, T::Member, N, N},
    {120, "PERZ3", &StringsSLM_LEVEL_TYPE_PERZ3, &StringsEMPTY, T::Member, N, N},
    {121, "PERZ4", &StringsSLM_LEVEL_TYPE_PERZ4, &StringsEMPTY, T::Member, N, N},
    {122, "PERZ5", &StringsSLM_LEVEL_TYPE_PERZ5, &StringsEMPTY, T::Member, N, N},
    {123, "PERZ6", &StringsSLM_LEVEL_TYPE_PERZ6, &StringsEMPTY, T::Member, N, N},
    {124, "PERZ7", &StringsSLM_LEVEL_TYPE_PERZ7, &StringsEMPTY, T::Member, N, N},
    {125, "K1", &StringsSLM_LEVEL_TYPE_K1, &StringsEMPTY, T::Member, N, N},
    {126, "K2", &StringsSLM_LEVEL_TYPE_K2, &StringsEMPTY, T::Member, N, N},
    {127, "IMP_PNLTY", &StringsSLM_LEVEL_TYPE_IMP_PNLTY, &StringsEMPTY, T::Legacy, N, N},
    {128, "IMP_PNLTY_MAX", &StringsSLM_LEVEL_TYPE_IMP_PNLTY_MAX, &StringsEMPTY, T::Legacy, N, N},
    {129, "IMP_OSR", &StringsSLM_LEVEL_TYPE_IMP_OSR, &StringsEMPTY, T::Legacy, A15, N},
    {130, "IMP_LVL_DIF", &StringsSLM_LEVEL_TYPE_IMP_LVL_DIF, &StringsEMPTY, T::Legacy, A15, N},
    {131, "LZEQ_DT", &StringsSLM_LEVEL_TYPE_LZEQ_DT, &StringsEMPTY, T::Member, N, N},
    {132, "LCEQ_DT", &StringsSLM_LEVEL_TYPE_LCEQ_DT, &StringsEMPTY, T::Member, N, N},
    {133, "LAEQ_DT", &StringsSLM_LEVEL_TYPE_LAEQ_DT, &StringsEMPTY, T::Member, N, N},
    {134, "LAFINST", &StringsSLM_LEVEL_TYPE_LAFINST, &StringsEMPTY, T::Member, N, N},
    {135, "LCFINST", &StringsSLM_LEVEL_TYPE_LCFINST, &StringsEMPTY, T::Member, N, N},
    {136, "LZFINST", &StringsSLM_LEVEL_TYPE_LZFINST, &StringsEMPTY, T::Member, N, N},
    {137, "EvtCount", &StringsSLM_MARKER_COUNT, &StringsEMPTY, T::Legacy, N, N},
    {138, "LCEQG1mLAEQG1", &StringsSLM_LEVEL_TYPE_LCEQG1mLAEQG1, &StringsEMPTY, T::Member, N, N},
    {139, "LCEQG2mLAEQG2", &StringsSLM_LEVEL_TYPE_LCEQG2mLAEQG2, &StringsEMPTY, T::Member, N, N},
    {140, "LCEQG3mLAEQG3", &StringsSLM_LEVEL_TYPE_LCEQG3mLAEQG3, &StringsEMPTY, T::Member, N, N},
    {141, "LCEQG4mLAEQG4", &StringsSLM_LEVEL_TYPE_LCEQG4mLAEQG4, &StringsEMPTY, T::Member, N, N},
};
// Contains each id from 0 to 141 exactly once. It lets members with late ids stand beside their
// relatives: 134 (LAFINST) follows 11 (LAFMIN_K1), and 133 (LAEQ_DT) follows 19 (LAEQ_LOG_ABS).
// The Legacy ids 127 to 130 close the list, while the Legacy id 137 stands after K2. Leaving an id
// out or entering it twice would break the one-to-one match with the rows.
constexpr int32_t kaiSlmLevelTypeOrder[] = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  134, 12,  13,  14,  15,  16,  17,  44,  45,
    42,  43,  18,  19,  133, 20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,
    36,  37,  38,  39,  40,  41,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,
    61,  135, 62,  63,  64,  65,  66,  67,  94,  95,  96,  97,  92,  93,  68,  69,  132, 70,  71,  72,  73,
    74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  98,  99,  100,
    101, 102, 103, 136, 104, 105, 106, 112, 113, 111, 107, 108, 131, 109, 110, 118, 119, 120, 121, 122, 123,
    124, 125, 126, 137, 114, 115, 116, 117, 138, 139, 140, 141, 127, 128, 129, 130};

// Names count from 1 and ids from 0, so id 2 is PANEL_3. The id is also the index into kaPanels,
// which needs one entry for each row here.
constexpr SEnumsMember kaSlmPanel[] = {
    {0, "PANEL_1", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "PANEL_2", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "PANEL_3", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {3, "PANEL_4", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {4, "PANEL_5", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};

// The Default is the last row, LAYOUT_6 with id 5. As with the panels, the number in the name is
// the id plus one.
constexpr SEnumsMember kaSlmPanelLayout[] = {
    {0, "LAYOUT_1", &StringsSLM_PANEL_LAYOUT_1, &StringsEMPTY, T::Member, N, N},
    {1, "LAYOUT_2", &StringsSLM_PANEL_LAYOUT_2, &StringsEMPTY, T::Member, N, N},
    {2, "LAYOUT_3", &StringsSLM_PANEL_LAYOUT_3, &StringsEMPTY, T::Member, N, N},
    {3, "LAYOUT_4", &StringsSLM_PANEL_LAYOUT_4, &StringsEMPTY, T::Member, N, N},
    {4, "LAYOUT_5", &StringsSLM_PANEL_LAYOUT_5, &StringsEMPTY, T::Member, N, N},
    {5, "LAYOUT_6", &StringsSLM_PANEL_LAYOUT_6, &StringsEMPTY, T::Default, N, N},
};

// An id is a choice, not a duration: id 5 is one minute and id 1, the Default, is five seconds.
// Arithmetic on ids gives no meaningful time.
constexpr SEnumsMember kaGlidingTime[] = {
    {0, "SECONDS_1", &StringsGLIDING_SECONDS_1, &StringsEMPTY, T::Member, N, N},
    {1, "SECONDS_5", &StringsGLIDING_SECONDS_5, &StringsEMPTY, T::Default, N, N},
    {2, "SECONDS_10", &StringsGLIDING_SECONDS_10, &StringsEMPTY, T::Member, N, N},
    {3, "SECONDS_15", &StringsGLIDING_SECONDS_15, &StringsEMPTY, T::Member, N, N},
    {4, "SECONDS_30", &StringsGLIDING_SECONDS_30, &StringsEMPTY, T::Member, N, N},
    {5, "MINUTES_1", &StringsGLIDING_MINUTES_1, &StringsEMPTY, T::Member, N, N},
    {6, "MINUTES_5", &StringsGLIDING_MINUTES_5, &StringsEMPTY, T::Member, N, N},
    {7, "MINUTES_10", &StringsGLIDING_MINUTES_10, &StringsEMPTY, T::Member, N, N},
    {8, "MINUTES_15", &StringsGLIDING_MINUTES_15, &StringsEMPTY, T::Member, N, N},
    {9, "MINUTES_30", &StringsGLIDING_MINUTES_30, &StringsEMPTY, T::Member, N, N},
    {10, "MINUTES_60", &StringsGLIDING_MINUTES_60, &StringsEMPTY, T::Member, N, N},
};

// Rows climb by a factor of 1000, so the power of ten of an SI prefix follows from the id as 3 x
// (id - 4): MILLI, id 3, gives -3 and MEGA, id 6, gives 6. X1, id 4, is the Default and has no
// prefix text of its own. Inserting a scale between two rows would break this relation.
constexpr SEnumsMember kaUnitScale[] = {
    {0, "PICO", &StringsUNIT_SCALE_PICO, &StringsEMPTY, T::Member, N, N},
    {1, "NANO", &StringsUNIT_SCALE_NANO, &StringsEMPTY, T::Member, N, N},
    {2, "MICRO", &StringsUNIT_SCALE_MICRO, &StringsEMPTY, T::Member, N, N},
    {3, "MILLI", &StringsUNIT_SCALE_MILLI, &StringsEMPTY, T::Member, N, N},
    {4, "X1", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {5, "KILO", &StringsUNIT_SCALE_KILO, &StringsEMPTY, T::Member, N, N},
    {6, "MEGA", &StringsUNIT_SCALE_MEGA, &StringsEMPTY, T::Member, N, N},
    {7, "GIGA", &StringsUNIT_SCALE_GIGA, &StringsEMPTY, T::Member, N, N},
    {8, "TERA", &StringsUNIT_SCALE_TERA, &StringsEMPTY, T::Member, N, N},
};

// Neither direction of violation has a text, so a display must choose its own sign for underload
// and overload from the id.
constexpr SEnumsMember kaRangeViolation[] = {
    {0, "SIGNAL_IN_RANGE", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "SIGNAL_UNDERLOAD", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "SIGNAL_OVERLOAD", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};

// Unlike SIGNAL_OVERLOAD in the set above, OVERLOAD here has id 1 and both a long and a short
// text. The two sets are not interchangeable: 1 means underload there.
constexpr SEnumsMember kaMeasurementOverload[] = {
    {0, "IN_RANGE", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "OVERLOAD", &StringsMEASUREMENT_OVERLOAD, &StringsMEASUREMENT_OVERLOAD_SHORT, T::Member, N, N},
};

// The three HOLD members share one text, so the hold time of 3, 5 or 10 seconds is told only by
// the id and the name. OFF_STD reuses the text of the level type of the same name.
constexpr SEnumsMember kaSlmSpectrumSignalUi[] = {
    {0, "LIVE", &StringsLVL_SLCT_LIVE, &StringsEMPTY, T::Default, N, N},
    {1, "EQ_STD", &StringsLVL_SLCT_EQ, &StringsEMPTY, T::Member, N, N},
    {2, "MIN", &StringsLVL_SLCT_MIN, &StringsEMPTY, T::Member, N, N},
    {3, "MAX_STD", &StringsLVL_SLCT_MAX, &StringsEMPTY, T::Member, N, N},
    {4, "HOLD_3_SEC", &StringsLVL_SLCT_HOLD, &StringsEMPTY, T::Member, N, N},
    {5, "HOLD_5_SEC", &StringsLVL_SLCT_HOLD, &StringsEMPTY, T::Member, N, N},
    {6, "HOLD_10_SEC", &StringsLVL_SLCT_HOLD, &StringsEMPTY, T::Member, N, N},
    {7, "CAPTURE", &StringsLVL_SLCT_CAPTURE, &StringsEMPTY, T::Member, N, N},
    {8, "EXPOSITION", &StringsLVL_SLCT_EXPO, &StringsEMPTY, T::Member, N, N},
    {9, "PERCENTILE_1", &StringsLVL_SLCT_PERZ1, &StringsEMPTY, T::Member, N, N},
    {10, "PERCENTILE_2", &StringsLVL_SLCT_PERZ1, &StringsEMPTY, T::Member, N, N},
    {11, "PERCENTILE_3", &StringsLVL_SLCT_PERZ1, &StringsEMPTY, T::Member, N, N},
    {12, "PERCENTILE_4", &StringsLVL_SLCT_PERZ1, &StringsEMPTY, T::Member, N, N},
    {13, "PERCENTILE_5", &StringsLVL_SLCT_PERZ1, &StringsEMPTY, T::Member, N, N},
    {14, "PERCENTILE_6", &StringsLVL_SLCT_PERZ1, &StringsEMPTY, T::Member, N, N},
    {15, "PERCENTILE_7", &StringsLVL_SLCT_PERZ1, &StringsEMPTY, T::Member, N, N},
    {16, "OFF_STD", &StringsSLM_LEVEL_TYPE_OFF, &StringsEMPTY, T::Member, N, N},
};

// FAST and SLOW alternate within each weighting, so an even id is FAST and the odd id after it is
// the SLOW of the same weighting: 2 is C_FAST, 3 is C_SLOW. The set that follows repeats these
// eight rows under the same ids.
constexpr SEnumsMember kaSlmSpectrumFwtw[] = {
    {0, "A_FAST", &StringsTYP_SLCT_A_FAST, &StringsEMPTY, T::Default, N, N},
    {1, "A_SLOW", &StringsTYP_SLCT_A_SLOW, &StringsEMPTY, T::Member, N, N},
    {2, "C_FAST", &StringsTYP_SLCT_C_FAST, &StringsEMPTY, T::Member, N, N},
    {3, "C_SLOW", &StringsTYP_SLCT_C_SLOW, &StringsEMPTY, T::Member, N, N},
    {4, "Z_FAST", &StringsTYP_SLCT_Z_FAST, &StringsEMPTY, T::Member, N, N},
    {5, "Z_SLOW", &StringsTYP_SLCT_Z_SLOW, &StringsEMPTY, T::Member, N, N},
    {6, "INV_FAST", &StringsTYP_SLCT_INV_FAST, &StringsEMPTY, T::Member, N, N},
    {7, "INV_SLOW", &StringsTYP_SLCT_INV_SLOW, &StringsEMPTY, T::Member, N, N},
};

// Ids 0 to 7 match kaSlmSpectrumFwtw in name and text, so an id of that set means the same here.
// The reverse holds only below 8: ids 8 to 12 add weightings without a time constant and EMPTY. A
// change to either set's first eight rows has to be made in both.
constexpr SEnumsMember kaSlmSpectrumFwtwVisualize[] = {
    {0, "A_FAST", &StringsTYP_SLCT_A_FAST, &StringsEMPTY, T::Default, N, N},
    {1, "A_SLOW", &StringsTYP_SLCT_A_SLOW, &StringsEMPTY, T::Member, N, N},
    {2, "C_FAST", &StringsTYP_SLCT_C_FAST, &StringsEMPTY, T::Member, N, N},
    {3, "C_SLOW", &StringsTYP_SLCT_C_SLOW, &StringsEMPTY, T::Member, N, N},
    {4, "Z_FAST", &StringsTYP_SLCT_Z_FAST, &StringsEMPTY, T::Member, N, N},
    {5, "Z_SLOW", &StringsTYP_SLCT_Z_SLOW, &StringsEMPTY, T::Member, N, N},
    {6, "INV_FAST", &StringsTYP_SLCT_INV_FAST, &StringsEMPTY, T::Member, N, N},
    {7, "INV_SLOW", &StringsTYP_SLCT_INV_SLOW, &StringsEMPTY, T::Member, N, N},
    {8, "A", &StringsTYP_SLCT_A, &StringsEMPTY, T::Member, N, N},
    {9, "C", &StringsTYP_SLCT_C, &StringsEMPTY, T::Member, N, N},
    {10, "Z", &StringsTYP_SLCT_Z, &StringsEMPTY, T::Member, N, N},
    {11, "INV", &StringsTYP_SLCT_INV, &StringsEMPTY, T::Member, N, N},
    {12, "EMPTY", &StringsTYP_SLCT_EMPTY, &StringsEMPTY, T::Member, N, N},
};

// Three rows for each weighting, FAST, SLOW and EQ, so ids part from kaSlmSpectrumFwtw from 2
// onwards: 2 is A_EQ here and C_FAST there, and C_FAST is 3 here. Converting between the sets
// needs a mapping, not a copy of the id.
constexpr SEnumsMember kaSlmWbPercentileSource[] = {
    {0, "A_FAST", &StringsTYP_SLCT_A_FAST, &StringsEMPTY, T::Default, N, N},
    {1, "A_SLOW", &StringsTYP_SLCT_A_SLOW, &StringsEMPTY, T::Member, N, N},
    {2, "A_EQ", &StringsTYP_SLCT_A_EQ1, &StringsEMPTY, T::Member, N, N},
    {3, "C_FAST", &StringsTYP_SLCT_C_FAST, &StringsEMPTY, T::Member, N, N},
    {4, "C_SLOW", &StringsTYP_SLCT_C_SLOW, &StringsEMPTY, T::Member, N, N},
    {5, "C_EQ", &StringsTYP_SLCT_C_EQ1, &StringsEMPTY, T::Member, N, N},
    {6, "Z_FAST", &StringsTYP_SLCT_Z_FAST, &StringsEMPTY, T::Member, N, N},
    {7, "Z_SLOW", &StringsTYP_SLCT_Z_SLOW, &StringsEMPTY, T::Member, N, N},
    {8, "Z_EQ", &StringsTYP_SLCT_Z_EQ1, &StringsEMPTY, T::Member, N, N},
};

// OCT_1_2 is a Legacy row that only holds id 1, so that OCT_1_3 and the finer resolutions keep 2,
// 3 and 4. Its text pointers are null rather than &StringsEMPTY, so code that walks the rows has
// to check them before use.
constexpr SEnumsMember kaTwelfthSpectrumOctres[] = {
    {0, "OCT_1_1", &StringsOct_1_1, &StringsOct_1_1_short, T::Member, N, N},
    {1, "OCT_1_2", nullptr, nullptr, T::Legacy, N, N},
    {2, "OCT_1_3", &StringsOct_1_3, &StringsOct_1_3_short, T::Default, N, N},
    {3, "OCT_1_6", &StringsOct_1_6, &StringsOct_1_6_short, T::Member, N, N},
    {4, "OCT_1_12", &StringsOct_1_12, &StringsOct_1_12_short, T::Member, N, N},
};
// Leaves out id 1, so anything that walks this list never meets the row with null texts. A
// position here is therefore not an id: position 1 holds id 2.
constexpr int32_t kaiTwelfthSpectrumOctresOrder[] = {0, 2, 3, 4};

// AUTOMATIC is the Default; both members have a long and a short text, so either column can be
// shown.
constexpr SEnumsMember kaCursorMode[] = {
    {0, "AUTOMATIC", &StringsCURSOR_MODE_AUTOMATIC, &StringsCURSOR_MODE_AUTOMATIC_SHORT, T::Default, N, N},
    {1, "MANUAL", &StringsCURSOR_MODE_MANUAL, &StringsCURSOR_MODE_MANUAL_SHORT, T::Member, N, N},
};

// The ids run from coarse to fine: 0 is one second and 1 is a tenth of that. Neither row has a
// display text of its own.
constexpr SEnumsMember kaXtChartResolution[] = {
    {0, "TRES_1_SECOND", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "TRES_100_MILLISECONDS", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};

// The ids count from 0 and the names from 1, so id 0 is ZOOM_1, the Default.
constexpr SEnumsMember kaXtChartScale[] = {
    {0, "ZOOM_1", &StringsTXT_XT_CART_X_ZOOM_1, &StringsEMPTY, T::Default, N, N},
    {1, "ZOOM_2", &StringsTXT_XT_CART_X_ZOOM_2, &StringsEMPTY, T::Member, N, N},
    {2, "ZOOM_3", &StringsTXT_XT_CART_X_ZOOM_3, &StringsEMPTY, T::Member, N, N},
};

// Runs from the widest division to the narrowest and has to stay parallel to kaf32ZoomResolutions,
// which holds the number for each id; ZOOM_2z5, id 3, pairs with 2.5 there.
constexpr SEnumsMember kaZoomResolution[] = {
    {0, "ZOOM_20", &StringsTXT_SPECTRUM_RESOLUTION_20, &StringsEMPTY, T::Default, N, N},
    {1, "ZOOM_10", &StringsTXT_SPECTRUM_RESOLUTION_10, &StringsEMPTY, T::Member, N, N},
    {2, "ZOOM_5", &StringsTXT_SPECTRUM_RESOLUTION_5, &StringsEMPTY, T::Member, N, N},
    {3, "ZOOM_2z5", &StringsTXT_SPECTRUM_RESOLUTION_2_5, &StringsEMPTY, T::Member, N, N},
};

}  // namespace

// A constexpr variable at namespace scope is local to its file unless an earlier declaration makes
// it extern, in the way EnumsMarkers.h declares its own tables. A table added here needs such a
// declaration to be reachable from other files. Being constant expressions, the tables are ready
// before any constructor of a global object runs. This one passes an order array besides its rows.
constexpr SEnumsTable kEnumsRunStatus = EnumsTable(kaRunStatus, kaiRunStatusOrder);
// Passes no order array, so the sequence of the rows is the only order given for this set. The
// same holds for the other one-argument calls below.
constexpr SEnumsTable kEnumsOnUiRunstatEvent = EnumsTable(kaOnUiRunstatEvent);
constexpr SEnumsTable kEnumsToplineStatus = EnumsTable(kaToplineStatus);
constexpr SEnumsTable kEnumsResultErrorState = EnumsTable(kaResultErrorState);
constexpr SEnumsTable kEnumsInputControlStatus = EnumsTable(kaInputControlStatus);
constexpr SEnumsTable kEnumsSaveButtonSate = EnumsTable(kaSaveButtonSate);
constexpr SEnumsTable kEnumsSaveButtonSubtitleState = EnumsTable(kaSaveButtonSubtitleState);
constexpr SEnumsTable kEnumsAutoSaveMode = EnumsTable(kaAutoSaveMode);
// Rows and order array must cover the same ids; both have 142 entries at present.
constexpr SEnumsTable kEnumsSlmLevelType = EnumsTable(kaSlmLevelType, kaiSlmLevelTypeOrder);
constexpr SEnumsTable kEnumsSlmPanel = EnumsTable(kaSlmPanel);
constexpr SEnumsTable kEnumsSlmPanelLayout = EnumsTable(kaSlmPanelLayout);
constexpr SEnumsTable kEnumsGlidingTime = EnumsTable(kaGlidingTime);
constexpr SEnumsTable kEnumsUnitScale = EnumsTable(kaUnitScale);
constexpr SEnumsTable kEnumsRangeViolation = EnumsTable(kaRangeViolation);
constexpr SEnumsTable kEnumsMeasurementOverload = EnumsTable(kaMeasurementOverload);
constexpr SEnumsTable kEnumsSlmSpectrumSignalUi = EnumsTable(kaSlmSpectrumSignalUi);
constexpr SEnumsTable kEnumsSlmSpectrumFwtw = EnumsTable(kaSlmSpectrumFwtw);
constexpr SEnumsTable kEnumsSlmSpectrumFwtwVisualize = EnumsTable(kaSlmSpectrumFwtwVisualize);
constexpr SEnumsTable kEnumsSlmWbPercentileSource = EnumsTable(kaSlmWbPercentileSource);
// Passes fewer order entries than rows, 4 against 5, because the Legacy resolution is not listed.
// The two lengths must not be assumed equal.
constexpr SEnumsTable kEnumsTwelfthSpectrumOctres = EnumsTable(kaTwelfthSpectrumOctres, kaiTwelfthSpectrumOctresOrder);
constexpr SEnumsTable kEnumsCursorMode = EnumsTable(kaCursorMode);
constexpr SEnumsTable kEnumsXtChartResolution = EnumsTable(kaXtChartResolution);
constexpr SEnumsTable kEnumsXtChartScale = EnumsTable(kaXtChartScale);
// The number in dB for a member of this set is not in the table; OnGetValue of
// EnumsE_ZOOM_RESOLUTION finds it by id.
constexpr SEnumsTable kEnumsZoomResolution = EnumsTable(kaZoomResolution);

namespace
{
// Level types by id: their log type and the catalogue row of their unit set.
// clang-format off
constexpr int8_t kai8LogTypes[] = {
    /*   0 */ 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 3,
    /*  20 */ 1, 3, 0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    /*  40 */ 1, 1, 1, 1, 0, 1, 3, 3, 3, 3, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1,
    /*  60 */ 1, 1, 0, 0, 1, 1, 1, 1, 1, 3, 1, 3, 0, 0, 3, 3, 3, 3, 3, 3,
    /*  80 */ 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1,
    /* 100 */ 1, 0, 1, 1, 0, 1, 1, 1, 3, 0, 1, 1, 0, 1, 2, 3, 3, 3, 3, 3,
    /* 120 */ 3, 3, 3, 3, 3, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 3, 3,
    /* 140 */ 3, 3,
};
// Values index kapszUnitSets and must stay between 0 and 3, since OnGetUnitSet uses them there
// without a further check. Most level types take entry 0. The differences such as LCEQmLAEQ (117),
// together with K1 and K2, take 1 for UNITS_DB, the two IMP_PNLTY types take 2, and EvtCount (137)
// takes 3 for UNITS_NONE.
constexpr uint8_t kau8UnitSet[] = {
    /*   0 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  20 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  40 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  60 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  80 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 100 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0,
    /* 120 */ 0, 0, 0, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 3, 1, 1,
    /* 140 */ 1, 1,
};
// clang-format on
constexpr const char* kapszUnitSets[] = {"UNITS_LEVEL_SLM", "UNITS_DB", "UNITS_PROMINENCE", "UNITS_NONE"};

// Panels by id: the catalogue rows of their level type and measured value.
struct SPanel
{
    // Catalogue name of the parameter that holds the panel's level type. OnGetSignalParam casts
    // the object found to EnumsE_SLM_LEVEL_TYPE, so the name has to belong to a parameter of that
    // class.
    const char* pszSignal;
    // Catalogue name of the parameter that holds the panel's reading. It is looked up as a plain
    // ParameterParameter, so no particular subclass is required.
    const char* pszValue;
};
// Index is the panel id, so the number in the names is one higher: id 0 reads the SLM_PANEL_1
// rows. Entry 0 also serves as the fallback of both panel lookups and has to remain a valid panel.
constexpr SPanel kaPanels[] = {
    {"SLM_PANEL_1_SIGNAL", "SLM_PANEL_1_VALUE"}, {"SLM_PANEL_2_SIGNAL", "SLM_PANEL_2_VALUE"},
    {"SLM_PANEL_3_SIGNAL", "SLM_PANEL_3_VALUE"}, {"SLM_PANEL_4_SIGNAL", "SLM_PANEL_4_VALUE"},
    {"SLM_PANEL_5_SIGNAL", "SLM_PANEL_5_VALUE"},
};

// dB per division by id.
constexpr float kaf32ZoomResolutions[] = {20.0f, 10.0f, 5.0f, 2.5f};

// Nominal mid-band frequencies in hertz. The one-sixth and one-twelfth
// octave bands follow 1000 Hz x 10^((2i - 77) / 40) and 10^((2i - 155) / 80),
// rounded to three significant digits below a leading 5 and to two from it.
// clang-format off
constexpr float kaf32Bands1_1[] = {
    /*   0 */ 8.0f, 16.0f, 31.5f, 63.0f, 125.0f, 250.0f, 500.0f, 1000.0f, 2000.0f, 4000.0f,
    /*  10 */ 8000.0f, 16000.0f,
};
// Ten bands make a decade, so entry i + 10 is ten times entry i: 6.3 at 0, 63 at 10. The octave
// bands are every third entry from index 1: octave i equals entry 3i + 1 here, e.g. octave 7 and
// entry 22 are both 1000 Hz. Band indices of different resolutions cannot be exchanged without
// such a conversion.
constexpr float kaf32Bands1_3[] = {
    /*   0 */ 6.3f, 8.0f, 10.0f, 12.5f, 16.0f, 20.0f, 25.0f, 31.5f, 40.0f, 50.0f,
    /*  10 */ 63.0f, 80.0f, 100.0f, 125.0f, 160.0f, 200.0f, 250.0f, 315.0f, 400.0f, 500.0f,
    /*  20 */ 630.0f, 800.0f, 1000.0f, 1250.0f, 1600.0f, 2000.0f, 2500.0f, 3150.0f, 4000.0f, 5000.0f,
    /*  30 */ 6300.0f, 8000.0f, 10000.0f, 12500.0f, 16000.0f, 20000.0f,
};
// Twenty bands make a decade. For i = 0 the exponent is -77 / 40 = -1.925, which gives 11.885 Hz
// and is rounded to 11.9; for i = 13 it is -1.275, which gives 53.09 Hz and, with a leading 5,
// becomes 53. The odd numerator never reaches zero, so no band sits on 1000 Hz: entries 38 and 39
// are 940 and 1060.
constexpr float kaf32Bands1_6[] = {
    /*   0 */ 11.9f, 13.3f, 15.0f, 16.8f, 18.8f, 21.1f, 23.7f, 26.6f, 29.9f, 33.5f,
    /*  10 */ 37.6f, 42.2f, 47.3f, 53.0f, 60.0f, 67.0f, 75.0f, 84.0f, 94.0f, 106.0f,
    /*  20 */ 119.0f, 133.0f, 150.0f, 168.0f, 188.0f, 211.0f, 237.0f, 266.0f, 299.0f, 335.0f,
    /*  30 */ 376.0f, 422.0f, 473.0f, 530.0f, 600.0f, 670.0f, 750.0f, 840.0f, 940.0f, 1060.0f,
    /*  40 */ 1190.0f, 1330.0f, 1500.0f, 1680.0f, 1880.0f, 2110.0f, 2370.0f, 2660.0f, 2990.0f, 3350.0f,
    /*  50 */ 3760.0f, 4220.0f, 4730.0f, 5300.0f, 6000.0f, 6700.0f, 7500.0f, 8400.0f, 9400.0f, 10600.0f,
    /*  60 */ 11900.0f, 13300.0f, 15000.0f, 16800.0f, 18800.0f, 21100.0f,
};
// Forty bands make a decade, so entry 40 is ten times entry 0. For i = 0 the exponent is -155 / 80
// = -1.9375, which gives 11.55 Hz and the listed 11.5; the last entry, i = 131, has 107 / 80 and
// gives about 21752 Hz, listed as 21800. 1000 Hz lies between entries 77 and 78, 970 and 1030.
constexpr float kaf32Bands1_12[] = {
    /*   0 */ 11.5f, 12.2f, 13.0f, 13.7f, 14.5f, 15.4f, 16.3f, 17.3f, 18.3f, 19.4f,
    /*  10 */ 20.5f, 21.8f, 23.0f, 24.4f, 25.9f, 27.4f, 29.0f, 30.7f, 32.5f, 34.5f,
    /*  20 */ 36.5f, 38.7f, 41.0f, 43.4f, 46.0f, 48.7f, 52.0f, 55.0f, 58.0f, 61.0f,
    /*  30 */ 65.0f, 69.0f, 73.0f, 77.0f, 82.0f, 87.0f, 92.0f, 97.0f, 103.0f, 109.0f,
    /*  40 */ 115.0f, 122.0f, 130.0f, 137.0f, 145.0f, 154.0f, 163.0f, 173.0f, 183.0f, 194.0f,
    /*  50 */ 205.0f, 218.0f, 230.0f, 244.0f, 259.0f, 274.0f, 290.0f, 307.0f, 325.0f, 345.0f,
    /*  60 */ 365.0f, 387.0f, 410.0f, 434.0f, 460.0f, 487.0f, 520.0f, 550.0f, 580.0f, 610.0f,
    /*  70 */ 650.0f, 690.0f, 730.0f, 770.0f, 820.0f, 870.0f, 920.0f, 970.0f, 1030.0f, 1090.0f,
    /*  80 */ 1150.0f, 1220.0f, 1300.0f, 1370.0f, 1450.0f, 1540.0f, 1630.0f, 1730.0f, 1830.0f, 1940.0f,
    /*  90 */ 2050.0f, 2180.0f, 2300.0f, 2440.0f, 2590.0f, 2740.0f, 2900.0f, 3070.0f, 3250.0f, 3450.0f,
    /* 100 */ 3650.0f, 3870.0f, 4100.0f, 4340.0f, 4600.0f, 4870.0f, 5200.0f, 5500.0f, 5800.0f, 6100.0f,
    /* 110 */ 6500.0f, 6900.0f, 7300.0f, 7700.0f, 8200.0f, 8700.0f, 9200.0f, 9700.0f, 10300.0f, 10900.0f,
    /* 120 */ 11500.0f, 12200.0f, 13000.0f, 13700.0f, 14500.0f, 15400.0f, 16300.0f, 17300.0f, 18300.0f, 19400.0f,
    /* 130 */ 20500.0f, 21800.0f,
};
// clang-format on
}  // namespace

// The count comes from the array itself, so adding or removing a frequency keeps the bound used by
// EnumsBandClass::OnGetValue right. This list has 12 bands.
const SEnumsBands kEnumsBands1_1{kaf32Bands1_1, static_cast<int32_t>(std::size(kaf32Bands1_1))};
// 36 bands, valid indices 0 to 35.
const SEnumsBands kEnumsBands1_3{kaf32Bands1_3, static_cast<int32_t>(std::size(kaf32Bands1_3))};
// 66 bands, valid indices 0 to 65.
const SEnumsBands kEnumsBands1_6{kaf32Bands1_6, static_cast<int32_t>(std::size(kaf32Bands1_6))};
// 132 bands, valid indices 0 to 131. There is no list for one-half octaves, whose resolution is a
// Legacy member.
const SEnumsBands kEnumsBands1_12{kaf32Bands1_12, static_cast<int32_t>(std::size(kaf32Bands1_12))};

// The one object defined here that is not const, so its contents can change at run time and are
// shared by all code that uses it. Everything else in this file is fixed data.
SEnumsMenuBranches EnumsMenuBranches{};

// Works in three steps: ID selects an entry of kau8UnitSet, that entry selects a name in
// kapszUnitSets, and the name is looked up in the parameter catalogue. For LCEQmLAEQ, id 117, the
// entry is 1 and the name is UNITS_DB; for LAF, id 6, it is 0 and UNITS_LEVEL_SLM.
ParameterTypeUnitSet* EnumsE_SLM_LEVEL_TYPE::OnGetUnitSet()
{
    // The lookup returns a general parameter object, so the cast is needed to get the unit set
    // type. The fallback is written as uint8_t{0} to match the element type of the table, and 0
    // leads to UNITS_LEVEL_SLM.
    return EwCastObject<ParameterTypeUnitSet>(
        ParametersObjectByName(kapszUnitSets[EnumsPropertyOf(kau8UnitSet, ID, uint8_t{0})]));
}

// Reads the log type straight from kai8LogTypes by id. LAEQ, id 18, gives 1 while LAEQ_LOG_ABS, id
// 19, gives 3, so two types with the same display text can still differ here.
int32_t EnumsE_SLM_LEVEL_TYPE::OnGetLogTypes()
{
    // The table stores int8_t to stay small and the fallback has the same type; the value widens
    // to int32_t on return without loss.
    return EnumsPropertyOf(kai8LogTypes, ID, int8_t{0});
}

// Leads from a panel to the level type parameter assigned to it. The object returned is itself an
// EnumsE_SLM_LEVEL_TYPE, so a caller can go on to its OnGetUnitSet and OnGetLogTypes to learn how
// the panel's reading is expressed. Id 2 looks up SLM_PANEL_3_SIGNAL.
EnumsE_SLM_LEVEL_TYPE* EnumsE_SLM_PANEL::OnGetSignalParam()
{
    // The fallback is the whole first row, so the member access after the call always has a struct
    // to read and pszSignal is never taken from a missing entry.
    return EwCastObject<EnumsE_SLM_LEVEL_TYPE>(
        ParametersObjectByName(EnumsPropertyOf(kaPanels, ID, kaPanels[0]).pszSignal));
}

// Counterpart of OnGetSignalParam: uses the same row of kaPanels, so for one ID the level type and
// the reading belong to the same panel. If ID changes between the two calls, the results no longer
// form a pair.
ParameterParameter* EnumsE_SLM_PANEL::OnGetValueParam()
{
    // No cast here, because the declared result is already the general parameter type; a caller
    // that needs a specific class has to cast it.
    return ParametersObjectByName(EnumsPropertyOf(kaPanels, ID, kaPanels[0]).pszValue);
}

// Translates the id into dB per division: id 1 gives 10 and id 3 gives 2.5. The id itself falls as
// the division widens, so it cannot stand in for the value.
float EnumsE_ZOOM_RESOLUTION::OnGetValue()
{
    // The fallback is entry 0, 20 dB, the same value that the Default member ZOOM_20 has.
    return EnumsPropertyOf(kaf32ZoomResolutions, ID, kaf32ZoomResolutions[0]);
}

// No members: entry count 0, initial id 0.
constexpr SEnumsTable kEnumsNoMembers{nullptr, 0, nullptr, 0, 0, 0};

// The base class receives a table without members because a band has no name or text of its own;
// ID then serves purely as an index into the given list. The list must hold at least one
// frequency, since OnGetValue reads its first entry whenever ID is out of range.
EnumsBandClass::EnumsBandClass(const SEnumsBands& bands) : EnumsTableClass(kEnumsNoMembers), m_Bands(bands) {}

// Returns the frequency in hertz of the band that ID selects. The same ID means another frequency
// in another list: 7 is 1000 Hz in the octave list and 31.5 Hz in the one-third octave list.
float EnumsBandClass::OnGetValue()
{
    // Casting both sides to uint32_t checks the two bounds with one comparison: an ID of -1
    // becomes 4294967295, is not below Count and yields the first band. With the 36 one-third
    // octave bands, ID 35 gives 20000 Hz and ID 36 falls back to 6.3 Hz. An out-of-range ID thus
    // looks like a valid first band to the caller.
    return static_cast<uint32_t>(ID) < static_cast<uint32_t>(m_Bands.Count) ? m_Bands.Values[ID] : m_Bands.Values[0];
}
