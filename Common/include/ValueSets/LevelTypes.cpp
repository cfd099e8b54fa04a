/*
 * Holds the constant lookup tables behind four value sets: log types, K corrections, gliding times
 * and sound level types. Nothing is computed here: a value is found by indexing a table with an
 * enumerator, except in the m_eEnumTable arrays, which are indexed by wire id and lead back to the
 * enumerator. CSlmLevelType ties the sets together, since its log type and K tables yield
 * CLogTypes and CKValueAdd enumerators that can index those classes' own tables. Because the
 * tables are linked by position alone, an enumerator added, removed or moved has to be carried
 * through each table of its class in the same change.
 */
#include "ValueSets/LevelTypes.h"

namespace Qor_Engine
{
// These four objects have no initializer, which C++ accepts for a const object only if its class
// can be default constructed as const. The tables below are static members, so they belong to the
// classes and not to these objects.
const CLogTypes LogTypes;
const CKValueAdd KValueAdd;
const CGlidingTime GlidingTime;
const CSlmLevelType SlmLevelType;

// Enumerator to wire id. The ids equal the positions here, so value 3 goes out as 3. The literals
// are constant initializers, so the table is filled before any constructor of a global object
// runs.
const uint32_t CLogTypes::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 4};
// Wire id to enumerator, the reverse of the table above. Because that table maps each position to
// itself, the round trip only works while the enumerators are numbered in the order listed here.
// Plain arrays check no bounds, so an id taken from outside must be tested against ID_N before it
// is used as an index.
const CLogTypes::Enum CLogTypes::m_eEnumTable[ID_N] = {NOT_LOGGED, NO_LEVEL, RUNNING, RUNNING_AND_INTERVAL, UNUSED};
// The second const makes the pointers read-only as well as the characters. An initializer list
// longer than ENUM_N fails to compile, but a shorter one compiles and fills the rest with null
// pointers, so a new enumerator needs its own string here.
const char* const CLogTypes::m_pi8ReportTextTable[ENUM_N] = {"", "", "", "", ""};

// Position and id are the same for the three K settings, so the ids may be reordered only together
// with m_eEnumTable below.
const uint32_t CKValueAdd::m_u32IdTable[ENUM_N] = {0, 1, 2};
// Indexed by wire id: 0 gives NONE, 1 gives K1 and 2 gives K2. It must stay the exact inverse of
// m_u32IdTable, or a setting that is sent and read back would change.
const CKValueAdd::Enum CKValueAdd::m_eEnumTable[ID_N] = {NONE, K1, K2};
// Suffixes that start with a plus sign, so they can follow a level name directly. The level texts
// further down leave the correction out: LAS and LAS_K1 both read "LAS", and "+k1" is what tells
// them apart.
const char* const CKValueAdd::m_pi8ReportTextTable[ENUM_N] = {"", "+k1", "+k2"};

// Eleven gliding times, with ids in ascending order of duration. The id is a position and not a
// number of seconds: id 4 stands for 30 seconds, as m_u16SecondsTable shows.
const uint32_t CGlidingTime::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Indexed by wire id and listed from shortest to longest. The report texts and the seconds below
// follow the same order, so a new duration placed in the middle shifts the ids of all longer ones
// and has to be inserted at the same place in each of the four tables.
const CGlidingTime::Enum CGlidingTime::m_eEnumTable[ID_N] = {
    SECONDS_1, SECONDS_5, SECONDS_10, SECONDS_15, SECONDS_30, MINUTES_1,
    MINUTES_5, MINUTES_10, MINUTES_15, MINUTES_30, MINUTES_60,
};
// Seconds with a double quote, minutes with an apostrophe.
const char* const CGlidingTime::m_pi8ReportTextTable[ENUM_N] = {
    "1\"", "5\"", "10\"", "15\"", "30\"", "1'", "5'", "10'", "15'", "30'", "60'",
};
// Duration in seconds for each enumerator, with the minute values already converted. MINUTES_5 is
// at position 6, where this table has 300 and the report text is 5 with an apostrophe. The element
// type is 16 bits wide, so an entry can't exceed 65535 seconds, a little over 18 hours; the
// longest one here is 3600.
const uint16_t CGlidingTime::m_u16SecondsTable[ENUM_N] = {1, 5, 10, 15, 30, 60, 300, 600, 900, 1800, 3600};

namespace
{
// Short names for the column tables below.
using L = CLogTypes;
using K = CKValueAdd;
using A = ESlmLevelMSAvgAccessor;
}  // namespace

// Enumerator to wire id. The ids don't follow the enumerator order: LAFINST is at position 12 but
// has id 134, and LAPEAK at 19 has id 44. Ids must therefore come from this table and never from a
// cast. For ids other than 127 to 130 and 137, m_eEnumTable is the exact inverse: 12 gives 134,
// and entry 134 there is LAFINST again. A new level needs an unused id here and the matching entry
// there, because two levels sharing an id could not be told apart on reception.
const uint32_t CSlmLevelType::m_u32IdTable[ENUM_N] = {
    /*   0 */ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 134, 12, 13, 14, 15, 16, 17, 44, 45, 42, 43, 18, 19, 133, 20,
    /*  27 */ 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 46, 47, 48, 49,
    /*  52 */ 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 135, 62, 63, 64, 65, 66, 67, 94, 95, 96, 97, 92, 93,
    /*  77 */ 68, 69, 132, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91,
    /* 102 */ 98, 99, 100, 101, 102, 103, 136, 104, 105, 106, 112, 113, 111, 107, 108, 131, 109, 110, 118, 119, 120,
    /* 123 */ 121, 122, 123, 124, 125, 126, 137, 114, 115, 116, 117, 138, 139, 140, 141, 127, 128, 129, 130,
};

// Wire ids 127 to 130 (the impulse levels) come back as LAF and 137 (the
// event counter) as the empty selection: these are sent, never received.
const CSlmLevelType::Enum CSlmLevelType::m_eEnumTable[ID_N] = {
    /*   0 */ LAS, LAS_K1, LASMAX, LASMAX_K1, LASMIN, LASMIN_K1, LAF, LAF_K1, LAFMAX, LAFMAX_K1, LAFMIN, LAFMIN_K1,
    /*  12 */ LAI, LAI_K1, LAIMAX, LAIMAX_K1, LAIMIN, LAIMIN_K1, LAEQ, LAEQ_LOG_ABS, LAEQ_K1, LAEQ_K1_LOG_ABS,
    /*  22 */ LAEQ_PRE, LAEQ_PRE_K1, LAEQG1, LAEQG1_K1, LAEQG1MAX, LAEQG1MAX_K1, LAEQG2, LAEQG2_K1, LAEQG2MAX,
    /*  31 */ LAEQG2MAX_K1, LAEQG3, LAEQG3_K1, LAEQG3MAX, LAEQG3MAX_K1, LAEQG4, LAEQG4_K1, LAEQG4MAX, LAEQG4MAX_K1,
    /*  40 */ LAIEQ, LAIEQ_K1, LAE, LAE_K1, LAPEAK, LAPEAKMAX, LAFT3, LAFT3EQ, LAFT5, LAFT5EQ, LCS, LCS_K2, LCSMAX,
    /*  53 */ LCSMAX_K2, LCSMIN, LCSMIN_K2, LCF, LCF_K2, LCFMAX, LCFMAX_K2, LCFMIN, LCFMIN_K2, LCI, LCI_K2, LCIMAX,
    /*  65 */ LCIMAX_K2, LCIMIN, LCIMIN_K2, LCEQ, LCEQ_LOG_ABS, LCEQ_K2, LCEQ_K2_LOG_ABS, LCEQ_PRE, LCEQ_PRE_K2,
    /*  74 */ LCEQG1, LCEQG1_K2, LCEQG1MAX, LCEQG1MAX_K2, LCEQG2, LCEQG2_K2, LCEQG2MAX, LCEQG2MAX_K2, LCEQG3,
    /*  83 */ LCEQG3_K2, LCEQG3MAX, LCEQG3MAX_K2, LCEQG4, LCEQG4_K2, LCEQG4MAX, LCEQG4MAX_K2, LCIEQ, LCIEQ_K2, LCE,
    /*  93 */ LCE_K2, LCPEAK, LCPEAK_K2, LCPEAKMAX, LCPEAKMAX_K2, LZS, LZSMAX, LZSMIN, LZF, LZFMAX, LZFMIN, LZI,
    /* 105 */ LZIMAX, LZIMIN, LZEQ, LZEQ_LOG_ABS, LZEQ_PRE, LZIEQ, LZE, LZPEAK, LZPEAKMAX, OFF_STD, LAFT5mEQ,
    /* 116 */ LAIEQmAEQ, LCEQmLAEQ, PERZ1, PERZ2, PERZ3, PERZ4, PERZ5, PERZ6, PERZ7, K1, K2, LAF, LAF, LAF, LAF,
    /* 131 */ LZEQ_DT, LCEQ_DT, LAEQ_DT, LAFINST, LCFINST, LZFINST, OFF_STD, LCEQG1mLAEQG1, LCEQG2mLAEQG2,
    /* 140 */ LCEQG3mLAEQG3, LCEQG4mLAEQG4,
};

// Texts are not unique, so a level can't be looked up by its text. K variants share the text of
// the plain level, as do the LOG_ABS variants, and the four G groups differ only in their
// enumerators. The byte 0xA7 stands at the variable part of the group, percentile and group
// difference names; alone it is not valid UTF-8, so the strings have to be handled as single-byte
// text. A hex escape takes in all hex digits that follow it, so a letter from a to f or a digit
// directly after \xA7 would change the byte; the m, % and - used here end it.
const char* const CSlmLevelType::m_pi8ReportTextTable[ENUM_N] = {
    "LAS",  // 0 LAS
    "LAS",  // 1 LAS_K1
    "LASmax",  // 2 LASMAX
    "LASmax",  // 3 LASMAX_K1
    "LASmin",  // 4 LASMIN
    "LASmin",  // 5 LASMIN_K1
    "LAF",  // 6 LAF
    "LAF",  // 7 LAF_K1
    "LAFmax",  // 8 LAFMAX
    "LAFmax",  // 9 LAFMAX_K1
    "LAFmin",  // 10 LAFMIN
    "LAFmin",  // 11 LAFMIN_K1
    "LAFinst",  // 12 LAFINST
    "LAI",  // 13 LAI
    "LAI",  // 14 LAI_K1
    "LAImax",  // 15 LAIMAX
    "LAImax",  // 16 LAIMAX_K1
    "LAImin",  // 17 LAIMIN
    "LAImin",  // 18 LAIMIN_K1
    "LAPK",  // 19 LAPEAK
    "LAPKmax",  // 20 LAPEAKMAX
    "LAE",  // 21 LAE
    "LAE",  // 22 LAE_K1
    "LAeq",  // 23 LAEQ
    "LAeq",  // 24 LAEQ_LOG_ABS
    "LAeq_dt",  // 25 LAEQ_DT
    "LAeq",  // 26 LAEQ_K1
    "LAeq",  // 27 LAEQ_K1_LOG_ABS
    "Prev_LAeq",  // 28 LAEQ_PRE
    "Prev_LAeq",  // 29 LAEQ_PRE_K1
    "LAeq_g\xA7",  // 30 LAEQG1
    "LAeq_g\xA7",  // 31 LAEQG1_K1
    "LAeq_g\xA7max",  // 32 LAEQG1MAX
    "LAeq_g\xA7max",  // 33 LAEQG1MAX_K1
    "LAeq_g\xA7",  // 34 LAEQG2
    "LAeq_g\xA7",  // 35 LAEQG2_K1
    "LAeq_g\xA7max",  // 36 LAEQG2MAX
    "LAeq_g\xA7max",  // 37 LAEQG2MAX_K1
    "LAeq_g\xA7",  // 38 LAEQG3
    "LAeq_g\xA7",  // 39 LAEQG3_K1
    "LAeq_g\xA7max",  // 40 LAEQG3MAX
    "LAeq_g\xA7max",  // 41 LAEQG3MAX_K1
    "LAeq_g\xA7",  // 42 LAEQG4
    "LAeq_g\xA7",  // 43 LAEQG4_K1
    "LAeq_g\xA7max",  // 44 LAEQG4MAX
    "LAeq_g\xA7max",  // 45 LAEQG4MAX_K1
    "LAIeq",  // 46 LAIEQ
    "LAIeq",  // 47 LAIEQ_K1
    "LAFT3",  // 48 LAFT3
    "LAFT3eq",  // 49 LAFT3EQ
    "LAFT5",  // 50 LAFT5
    "LAFT5eq",  // 51 LAFT5EQ
    "LCS",  // 52 LCS
    "LCS",  // 53 LCS_K2
    "LCSmax",  // 54 LCSMAX
    "LCSmax",  // 55 LCSMAX_K2
    "LCSmin",  // 56 LCSMIN
    "LCSmin",  // 57 LCSMIN_K2
    "LCF",  // 58 LCF
    "LCF",  // 59 LCF_K2
    "LCFmax",  // 60 LCFMAX
    "LCFmax",  // 61 LCFMAX_K2
    "LCFmin",  // 62 LCFMIN
    "LCFmin",  // 63 LCFMIN_K2
    "LCFinst",  // 64 LCFINST
    "LCI",  // 65 LCI
    "LCI",  // 66 LCI_K2
    "LCImax",  // 67 LCIMAX
    "LCImax",  // 68 LCIMAX_K2
    "LCImin",  // 69 LCIMIN
    "LCImin",  // 70 LCIMIN_K2
    "LCPK",  // 71 LCPEAK
    "LCPK",  // 72 LCPEAK_K2
    "LCPKmax",  // 73 LCPEAKMAX
    "LCPKmax",  // 74 LCPEAKMAX_K2
    "LCE",  // 75 LCE
    "LCE",  // 76 LCE_K2
    "LCeq",  // 77 LCEQ
    "LCeq",  // 78 LCEQ_LOG_ABS
    "LCeq_dt",  // 79 LCEQ_DT
    "LCeq",  // 80 LCEQ_K2
    "LCeq",  // 81 LCEQ_K2_LOG_ABS
    "Prev_LCeq",  // 82 LCEQ_PRE
    "Prev_Lceq",  // 83 LCEQ_PRE_K2
    "LCeq_g\xA7",  // 84 LCEQG1
    "LCeq_g\xA7",  // 85 LCEQG1_K2
    "LCeq_g\xA7max",  // 86 LCEQG1MAX
    "LCeq_g\xA7max",  // 87 LCEQG1MAX_K2
    "LCeq_g\xA7",  // 88 LCEQG2
    "LCeq_g\xA7",  // 89 LCEQG2_K2
    "LCeq_g\xA7max",  // 90 LCEQG2MAX
    "LCeq_g\xA7max",  // 91 LCEQG2MAX_K2
    "LCeq_g\xA7",  // 92 LCEQG3
    "LCeq_g\xA7",  // 93 LCEQG3_K2
    "LCeq_g\xA7max",  // 94 LCEQG3MAX
    "LCeq_g\xA7max",  // 95 LCEQG3MAX_K2
    "LCeq_g\xA7",  // 96 LCEQG4
    "LCeq_g\xA7",  // 97 LCEQG4_K2
    "LCeq_g\xA7max",  // 98 LCEQG4MAX
    "LCeq_g\xA7max",  // 99 LCEQG4MAX_K2
    "LCIeq",  // 100 LCIEQ
    "LCIeq",  // 101 LCIEQ_K2
    "LZS",  // 102 LZS
    "LZSmax",  // 103 LZSMAX
    "LZSmin",  // 104 LZSMIN
    "LZF",  // 105 LZF
    "LZFmax",  // 106 LZFMAX
    "LZFmin",  // 107 LZFMIN
    "LZFinst",  // 108 LZFINST
    "LZI",  // 109 LZI
    "LZImax",  // 110 LZIMAX
    "LZImin",  // 111 LZIMIN
    "LZPK",  // 112 LZPEAK
    "LZPKmax",  // 113 LZPEAKMAX
    "LZE",  // 114 LZE
    "LZeq",  // 115 LZEQ
    "LZeq",  // 116 LZEQ_LOG_ABS
    "LZeq_dt",  // 117 LZEQ_DT
    "Prev_LZeq",  // 118 LZEQ_PRE
    "LZIeq",  // 119 LZIEQ
    "L\xA7%",  // 120 PERZ1
    "L\xA7%",  // 121 PERZ2
    "L\xA7%",  // 122 PERZ3
    "L\xA7%",  // 123 PERZ4
    "L\xA7%",  // 124 PERZ5
    "L\xA7%",  // 125 PERZ6
    "L\xA7%",  // 126 PERZ7
    "k1",  // 127 K1
    "k2",  // 128 K2
    "EvtCount",  // 129 EvtCount
    "---",  // 130 OFF_STD
    "LAFT5eq-LAeq",  // 131 LAFT5mEQ
    "LAIeq-LAeq",  // 132 LAIEQmAEQ
    "LCeq-LAeq",  // 133 LCEQmLAEQ
    "LCeq_g\xA7-LAeq_g\xA7",  // 134 LCEQG1mLAEQG1
    "LCeq_g\xA7-LAeq_g\xA7",  // 135 LCEQG2mLAEQG2
    "LCeq_g\xA7-LAeq_g\xA7",  // 136 LCEQG3mLAEQG3
    "LCeq_g\xA7-LAeq_g\xA7",  // 137 LCEQG4mLAEQG4
    "ImpPenalty",  // 138 IMP_PNLTY
    "ImpPen_max",  // 139 IMP_PNLTY_MAX
    "ImpOnset",  // 140 IMP_OSR
    "ImpLvlDif",  // 141 IMP_LVL_DIF
};

// One mask per level, either 0 or the single bit 0x8000. The bit is set for the five LOG_ABS
// levels (24, 27, 78, 81 and 116), for EvtCount at 129 and for the four impulse entries 138 to
// 141. The masks are bits and not flags of type bool, so test them with a bitwise AND. A level
// whose entry is forgotten at the end of the list gets 0, which is the same as having no bit set.
const uint32_t CSlmLevelType::m_u32DisableMaskATable[ENUM_N] = {
    /*   0 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x8000, 0, 0, 0x8000, 0, 0, 0,
    /*  31 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  65 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x8000, 0, 0, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /*  96 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 128 */ 0, 0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0x8000, 0x8000, 0x8000, 0x8000,
};

// Selects the accessor that stands for the level's value. K variants have accessors of their own:
// LAFMAX at 8 maps to A_FAST_Max and LAFMAX_K1 at 9 to A_FAST_Max_K1, so the correction is part of
// the selection and must not be added again to a value read through the K accessor. OFF_STD is the
// only entry with undef, as an empty selection has nothing to read. ESlmLevelAccessor is a
// separate enumeration, so convert through this table and not with a cast. The compiler doesn't
// check the trailing index comments, so keep them in step when inserting a line.
const ESlmLevelAccessor CSlmLevelType::m_eGetterFcnTable[ENUM_N] = {
    ESlmLevelAccessor::A_SLOW_Live,  // 0 LAS
    ESlmLevelAccessor::A_SLOW_Live_K1,  // 1 LAS_K1
    ESlmLevelAccessor::A_SLOW_Max,  // 2 LASMAX
    ESlmLevelAccessor::A_SLOW_Max_K1,  // 3 LASMAX_K1
    ESlmLevelAccessor::A_SLOW_Min,  // 4 LASMIN
    ESlmLevelAccessor::A_SLOW_Min_K1,  // 5 LASMIN_K1
    ESlmLevelAccessor::A_FAST_Live,  // 6 LAF
    ESlmLevelAccessor::A_FAST_Live_K1,  // 7 LAF_K1
    ESlmLevelAccessor::A_FAST_Max,  // 8 LAFMAX
    ESlmLevelAccessor::A_FAST_Max_K1,  // 9 LAFMAX_K1
    ESlmLevelAccessor::A_FAST_Min,  // 10 LAFMIN
    ESlmLevelAccessor::A_FAST_Min_K1,  // 11 LAFMIN_K1
    ESlmLevelAccessor::A_FAST_Inst,  // 12 LAFINST
    ESlmLevelAccessor::A_IMPULS_Live,  // 13 LAI
    ESlmLevelAccessor::A_IMPULS_Live_K1,  // 14 LAI_K1
    ESlmLevelAccessor::A_IMPULS_Max,  // 15 LAIMAX
    ESlmLevelAccessor::A_IMPULS_Max_K1,  // 16 LAIMAX_K1
    ESlmLevelAccessor::A_IMPULS_Min,  // 17 LAIMIN
    ESlmLevelAccessor::A_IMPULS_Min_K1,  // 18 LAIMIN_K1
    ESlmLevelAccessor::A_PeakSquare,  // 19 LAPEAK
    ESlmLevelAccessor::A_PeakSquareMax,  // 20 LAPEAKMAX
    ESlmLevelAccessor::A_Expo,  // 21 LAE
    ESlmLevelAccessor::A_Expo_K1,  // 22 LAE_K1
    ESlmLevelAccessor::A_Eq,  // 23 LAEQ
    ESlmLevelAccessor::A_Eq_logabs,  // 24 LAEQ_LOG_ABS
    ESlmLevelAccessor::A_Eq_dt,  // 25 LAEQ_DT
    ESlmLevelAccessor::A_Eq_K1,  // 26 LAEQ_K1
    ESlmLevelAccessor::A_Eq_logabs_K1,  // 27 LAEQ_K1_LOG_ABS
    ESlmLevelAccessor::A_Eq_Pre,  // 28 LAEQ_PRE
    ESlmLevelAccessor::A_Eq_Pre_K1,  // 29 LAEQ_PRE_K1
    ESlmLevelAccessor::A_GLeq_1,  // 30 LAEQG1
    ESlmLevelAccessor::A_GLeq_1_K1,  // 31 LAEQG1_K1
    ESlmLevelAccessor::A_GLeq_1_Max,  // 32 LAEQG1MAX
    ESlmLevelAccessor::A_GLeq_1_Max_K1,  // 33 LAEQG1MAX_K1
    ESlmLevelAccessor::A_GLeq_2,  // 34 LAEQG2
    ESlmLevelAccessor::A_GLeq_2_K1,  // 35 LAEQG2_K1
    ESlmLevelAccessor::A_GLeq_2_Max,  // 36 LAEQG2MAX
    ESlmLevelAccessor::A_GLeq_2_Max_K1,  // 37 LAEQG2MAX_K1
    ESlmLevelAccessor::A_GLeq_3,  // 38 LAEQG3
    ESlmLevelAccessor::A_GLeq_3_K1,  // 39 LAEQG3_K1
    ESlmLevelAccessor::A_GLeq_3_Max,  // 40 LAEQG3MAX
    ESlmLevelAccessor::A_GLeq_3_Max_K1,  // 41 LAEQG3MAX_K1
    ESlmLevelAccessor::A_GLeq_4,  // 42 LAEQG4
    ESlmLevelAccessor::A_GLeq_4_K1,  // 43 LAEQG4_K1
    ESlmLevelAccessor::A_GLeq_4_Max,  // 44 LAEQG4MAX
    ESlmLevelAccessor::A_GLeq_4_Max_K1,  // 45 LAEQG4MAX_K1
    ESlmLevelAccessor::A_IMPULS_Eq,  // 46 LAIEQ
    ESlmLevelAccessor::A_IMPULS_Eq_K1,  // 47 LAIEQ_K1
    ESlmLevelAccessor::A_FAST_t3max,  // 48 LAFT3
    ESlmLevelAccessor::A_FAST_t3maxEq,  // 49 LAFT3EQ
    ESlmLevelAccessor::A_FAST_t5max,  // 50 LAFT5
    ESlmLevelAccessor::A_FAST_t5maxEq,  // 51 LAFT5EQ
    ESlmLevelAccessor::C_SLOW_Live,  // 52 LCS
    ESlmLevelAccessor::C_SLOW_Live_K2,  // 53 LCS_K2
    ESlmLevelAccessor::C_SLOW_Max,  // 54 LCSMAX
    ESlmLevelAccessor::C_SLOW_Max_K2,  // 55 LCSMAX_K2
    ESlmLevelAccessor::C_SLOW_Min,  // 56 LCSMIN
    ESlmLevelAccessor::C_SLOW_Min_K2,  // 57 LCSMIN_K2
    ESlmLevelAccessor::C_FAST_Live,  // 58 LCF
    ESlmLevelAccessor::C_FAST_Live_K2,  // 59 LCF_K2
    ESlmLevelAccessor::C_FAST_Max,  // 60 LCFMAX
    ESlmLevelAccessor::C_FAST_Max_K2,  // 61 LCFMAX_K2
    ESlmLevelAccessor::C_FAST_Min,  // 62 LCFMIN
    ESlmLevelAccessor::C_FAST_Min_K2,  // 63 LCFMIN_K2
    ESlmLevelAccessor::C_FAST_Inst,  // 64 LCFINST
    ESlmLevelAccessor::C_IMPULS_Live,  // 65 LCI
    ESlmLevelAccessor::C_IMPULS_Live_K2,  // 66 LCI_K2
    ESlmLevelAccessor::C_IMPULS_Max,  // 67 LCIMAX
    ESlmLevelAccessor::C_IMPULS_Max_K2,  // 68 LCIMAX_K2
    ESlmLevelAccessor::C_IMPULS_Min,  // 69 LCIMIN
    ESlmLevelAccessor::C_IMPULS_Min_K2,  // 70 LCIMIN_K2
    ESlmLevelAccessor::C_PeakSquare,  // 71 LCPEAK
    ESlmLevelAccessor::C_PeakSquare_K2,  // 72 LCPEAK_K2
    ESlmLevelAccessor::C_PeakSquareMax,  // 73 LCPEAKMAX
    ESlmLevelAccessor::C_PeakSquareMax_K2,  // 74 LCPEAKMAX_K2
    ESlmLevelAccessor::C_Expo,  // 75 LCE
    ESlmLevelAccessor::C_Expo_K2,  // 76 LCE_K2
    ESlmLevelAccessor::C_Eq,  // 77 LCEQ
    ESlmLevelAccessor::C_Eq_logabs,  // 78 LCEQ_LOG_ABS
    ESlmLevelAccessor::C_Eq_dt,  // 79 LCEQ_DT
    ESlmLevelAccessor::C_Eq_K2,  // 80 LCEQ_K2
    ESlmLevelAccessor::C_Eq_logabs_K2,  // 81 LCEQ_K2_LOG_ABS
    ESlmLevelAccessor::C_Eq_Pre,  // 82 LCEQ_PRE
    ESlmLevelAccessor::C_Eq_Pre_K2,  // 83 LCEQ_PRE_K2
    ESlmLevelAccessor::C_GLeq_1,  // 84 LCEQG1
    ESlmLevelAccessor::C_GLeq_1_K2,  // 85 LCEQG1_K2
    ESlmLevelAccessor::C_GLeq_1_Max,  // 86 LCEQG1MAX
    ESlmLevelAccessor::C_GLeq_1_Max_K2,  // 87 LCEQG1MAX_K2
    ESlmLevelAccessor::C_GLeq_2,  // 88 LCEQG2
    ESlmLevelAccessor::C_GLeq_2_K2,  // 89 LCEQG2_K2
    ESlmLevelAccessor::C_GLeq_2_Max,  // 90 LCEQG2MAX
    ESlmLevelAccessor::C_GLeq_2_Max_K2,  // 91 LCEQG2MAX_K2
    ESlmLevelAccessor::C_GLeq_3,  // 92 LCEQG3
    ESlmLevelAccessor::C_GLeq_3_K2,  // 93 LCEQG3_K2
    ESlmLevelAccessor::C_GLeq_3_Max,  // 94 LCEQG3MAX
    ESlmLevelAccessor::C_GLeq_3_Max_K2,  // 95 LCEQG3MAX_K2
    ESlmLevelAccessor::C_GLeq_4,  // 96 LCEQG4
    ESlmLevelAccessor::C_GLeq_4_K2,  // 97 LCEQG4_K2
    ESlmLevelAccessor::C_GLeq_4_Max,  // 98 LCEQG4MAX
    ESlmLevelAccessor::C_GLeq_4_Max_K2,  // 99 LCEQG4MAX_K2
    ESlmLevelAccessor::C_IMPULS_Eq,  // 100 LCIEQ
    ESlmLevelAccessor::C_IMPULS_Eq_K2,  // 101 LCIEQ_K2
    ESlmLevelAccessor::Z_SLOW_Live,  // 102 LZS
    ESlmLevelAccessor::Z_SLOW_Max,  // 103 LZSMAX
    ESlmLevelAccessor::Z_SLOW_Min,  // 104 LZSMIN
    ESlmLevelAccessor::Z_FAST_Live,  // 105 LZF
    ESlmLevelAccessor::Z_FAST_Max,  // 106 LZFMAX
    ESlmLevelAccessor::Z_FAST_Min,  // 107 LZFMIN
    ESlmLevelAccessor::Z_FAST_Inst,  // 108 LZFINST
    ESlmLevelAccessor::Z_IMPULS_Live,  // 109 LZI
    ESlmLevelAccessor::Z_IMPULS_Max,  // 110 LZIMAX
    ESlmLevelAccessor::Z_IMPULS_Min,  // 111 LZIMIN
    ESlmLevelAccessor::Z_PeakSquare,  // 112 LZPEAK
    ESlmLevelAccessor::Z_PeakSquareMax,  // 113 LZPEAKMAX
    ESlmLevelAccessor::Z_Expo,  // 114 LZE
    ESlmLevelAccessor::Z_Eq,  // 115 LZEQ
    ESlmLevelAccessor::Z_Eq_logabs,  // 116 LZEQ_LOG_ABS
    ESlmLevelAccessor::Z_Eq_dt,  // 117 LZEQ_DT
    ESlmLevelAccessor::Z_Eq_Pre,  // 118 LZEQ_PRE
    ESlmLevelAccessor::Z_IMPULS_Eq,  // 119 LZIEQ
    ESlmLevelAccessor::Perz_P1,  // 120 PERZ1
    ESlmLevelAccessor::Perz_P2,  // 121 PERZ2
    ESlmLevelAccessor::Perz_P3,  // 122 PERZ3
    ESlmLevelAccessor::Perz_P4,  // 123 PERZ4
    ESlmLevelAccessor::Perz_P5,  // 124 PERZ5
    ESlmLevelAccessor::Perz_P6,  // 125 PERZ6
    ESlmLevelAccessor::Perz_P7,  // 126 PERZ7
    ESlmLevelAccessor::k1,  // 127 K1
    ESlmLevelAccessor::k2,  // 128 K2
    ESlmLevelAccessor::EvtCount,  // 129 EvtCount
    ESlmLevelAccessor::undef,  // 130 OFF_STD
    ESlmLevelAccessor::LAFTm5eq_m_LAEQ,  // 131 LAFT5mEQ
    ESlmLevelAccessor::LAIEQ_m_LAEQ,  // 132 LAIEQmAEQ
    ESlmLevelAccessor::LCEQ_m_LAEQ,  // 133 LCEQmLAEQ
    ESlmLevelAccessor::GLCEQ_m_GLAEQ_1,  // 134 LCEQG1mLAEQG1
    ESlmLevelAccessor::GLCEQ_m_GLAEQ_2,  // 135 LCEQG2mLAEQG2
    ESlmLevelAccessor::GLCEQ_m_GLAEQ_3,  // 136 LCEQG3mLAEQG3
    ESlmLevelAccessor::GLCEQ_m_GLAEQ_4,  // 137 LCEQG4mLAEQG4
    ESlmLevelAccessor::Prominence,  // 138 IMP_PNLTY
    ESlmLevelAccessor::ProminenceMax,  // 139 IMP_PNLTY_MAX
    ESlmLevelAccessor::OnSetRate,  // 140 IMP_OSR
    ESlmLevelAccessor::LevelDiff,  // 141 IMP_LVL_DIF
};

// Second accessor table, for the MSAvg form of a level. Only fifteen levels have one: the SLOW and
// FAST maxima and the plain Eq level, each for A and C with and without K and for Z without. The
// rest hold undef, including near relatives such as LAIMAX at 15, LAEQ_LOG_ABS at 24 and the G
// group levels, so undef is the normal case here and has to be checked before the accessor is
// used. Example: LAEQ_K1 at 26 gives A_Eq_K1_MSAvg, while LAEQ_DT at 25 gives undef.
const ESlmLevelMSAvgAccessor CSlmLevelType::m_eMSAvgGetterFcnTable[ENUM_N] = {
    /*   0 */ A::undef, A::undef, A::A_SLOW_Max_MSAvg, A::A_SLOW_Max_K1_MSAvg, A::undef, A::undef, A::undef,
    /*   7 */ A::undef, A::A_FAST_Max_MSAvg, A::A_FAST_Max_K1_MSAvg, A::undef, A::undef, A::undef, A::undef,
    /*  14 */ A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef,
    /*  23 */ A::A_Eq_MSAvg, A::undef, A::undef, A::A_Eq_K1_MSAvg, A::undef, A::undef, A::undef, A::undef, A::undef,
    /*  32 */ A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef,
    /*  42 */ A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef,
    /*  52 */ A::undef, A::undef, A::C_SLOW_Max_MSAvg, A::C_SLOW_Max_K2_MSAvg, A::undef, A::undef, A::undef,
    /*  59 */ A::undef, A::C_FAST_Max_MSAvg, A::C_FAST_Max_K2_MSAvg, A::undef, A::undef, A::undef, A::undef,
    /*  66 */ A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef,
    /*  76 */ A::undef, A::C_Eq_MSAvg, A::undef, A::undef, A::C_Eq_K2_MSAvg, A::undef, A::undef, A::undef, A::undef,
    /*  85 */ A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef,
    /*  95 */ A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::Z_SLOW_Max_MSAvg,
    /* 104 */ A::undef, A::undef, A::Z_FAST_Max_MSAvg, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef,
    /* 113 */ A::undef, A::undef, A::Z_Eq_MSAvg, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef,
    /* 122 */ A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef,
    /* 132 */ A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef, A::undef,
};

// How each level may be logged. Minima, maxima, E, Eq and the INST levels are mostly
// RUNNING_AND_INTERVAL. The LOG_ABS, G group, LAFT, percentile and difference levels are RUNNING
// only. The live SLOW, FAST and IMPULS levels, the non-max peaks, the DT and PRE levels, K1, K2,
// EvtCount and IMP_PNLTY are NOT_LOGGED. OFF_STD alone has NO_LEVEL, which keeps the empty
// selection distinct from a real level that is merely not logged.
const CLogTypes::Enum CSlmLevelType::m_eLogTypeTable[ENUM_N] = {
    /*   0 */ L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL,
    /*   4 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::NOT_LOGGED,
    /*   8 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL,
    /*  12 */ L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /*  16 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED,
    /*  20 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL,
    /*  24 */ L::RUNNING, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::RUNNING, L::NOT_LOGGED, L::NOT_LOGGED,
    /*  30 */ L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING,
    /*  38 */ L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING,
    /*  46 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING,
    /*  52 */ L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL,
    /*  56 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::NOT_LOGGED,
    /*  60 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL,
    /*  64 */ L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /*  68 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED,
    /*  72 */ L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL,
    /*  76 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::RUNNING, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /*  81 */ L::RUNNING, L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING,
    /*  89 */ L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING,
    /*  97 */ L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED,
    /* 103 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /* 107 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /* 111 */ L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL,
    /* 115 */ L::RUNNING_AND_INTERVAL, L::RUNNING, L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /* 120 */ L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::NOT_LOGGED,
    /* 128 */ L::NOT_LOGGED, L::NOT_LOGGED, L::NO_LEVEL, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING,
    /* 136 */ L::RUNNING, L::RUNNING, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL,
    /* 141 */ L::RUNNING_AND_INTERVAL,
};

// Same as m_eLogTypeTable except that every K1 and K2 variant is NOT_LOGGED. LASMAX at 2 is
// RUNNING_AND_INTERVAL in both tables, but LASMAX_K1 at 3 is so only in the table above. A K
// variant differs from its plain level by the correction, so the plain entries still cover each
// quantity once. When an entry without K changes in one table, change it in the other too, or this
// relation is lost.
const CLogTypes::Enum CSlmLevelType::m_eLogAllTypeTable[ENUM_N] = {
    /*   0 */ L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /*   5 */ L::NOT_LOGGED, L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED,
    /*  10 */ L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::NOT_LOGGED,
    /*  15 */ L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::NOT_LOGGED,
    /*  20 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::RUNNING,
    /*  25 */ L::NOT_LOGGED, L::NOT_LOGGED, L::NOT_LOGGED, L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED,
    /*  32 */ L::RUNNING, L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED, L::RUNNING,
    /*  39 */ L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED,
    /*  46 */ L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::NOT_LOGGED,
    /*  53 */ L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED,
    /*  58 */ L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /*  63 */ L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /*  68 */ L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::NOT_LOGGED, L::NOT_LOGGED,
    /*  73 */ L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED,
    /*  77 */ L::RUNNING_AND_INTERVAL, L::RUNNING, L::NOT_LOGGED, L::NOT_LOGGED, L::NOT_LOGGED, L::NOT_LOGGED,
    /*  83 */ L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED,
    /*  90 */ L::RUNNING, L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED, L::RUNNING,
    /*  97 */ L::NOT_LOGGED, L::RUNNING, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::NOT_LOGGED,
    /* 103 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /* 107 */ L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /* 111 */ L::RUNNING_AND_INTERVAL, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL,
    /* 115 */ L::RUNNING_AND_INTERVAL, L::RUNNING, L::NOT_LOGGED, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL,
    /* 120 */ L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::NOT_LOGGED,
    /* 128 */ L::NOT_LOGGED, L::NOT_LOGGED, L::NO_LEVEL, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING, L::RUNNING,
    /* 136 */ L::RUNNING, L::RUNNING, L::NOT_LOGGED, L::RUNNING_AND_INTERVAL, L::RUNNING_AND_INTERVAL,
    /* 141 */ L::RUNNING_AND_INTERVAL,
};

// Tells which correction a level includes. K1 appears only with A levels and K2 only with C
// levels; the Z levels, percentiles, differences and impulse entries have none. The enumerators K1
// and K2 of CSlmLevelType at 127 and 128 are the corrections themselves shown as values, so they
// are NONE here as well. The result indexes the CKValueAdd tables: LCEQ_K2 at 80 gives K2, whose
// report text is "+k2".
const CKValueAdd::Enum CSlmLevelType::m_eKValueAddTable[ENUM_N] = {
    /*   0 */ K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::K1,
    /*  12 */ K::NONE, K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::NONE, K::NONE, K::K1, K::NONE,
    /*  24 */ K::NONE, K::NONE, K::K1, K::K1, K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::K1,
    /*  36 */ K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::K1, K::NONE, K::K1,
    /*  48 */ K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::K2, K::NONE, K::K2, K::NONE, K::K2, K::NONE, K::K2,
    /*  60 */ K::NONE, K::K2, K::NONE, K::K2, K::NONE, K::NONE, K::K2, K::NONE, K::K2, K::NONE, K::K2, K::NONE,
    /*  72 */ K::K2, K::NONE, K::K2, K::NONE, K::K2, K::NONE, K::NONE, K::NONE, K::K2, K::K2, K::NONE, K::K2,
    /*  84 */ K::NONE, K::K2, K::NONE, K::K2, K::NONE, K::K2, K::NONE, K::K2, K::NONE, K::K2, K::NONE, K::K2,
    /*  96 */ K::NONE, K::K2, K::NONE, K::K2, K::NONE, K::K2, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE,
    /* 108 */ K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE,
    /* 119 */ K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE,
    /* 130 */ K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE, K::NONE,
    /* 141 */ K::NONE,
};

// Names the other data a level depends on. DX_NEXT and DX_PREVIOUS are relative to the enumerator
// order: LAEQ at 23 has DX_NEXT and LAEQ_LOG_ABS at 24 has DX_PREVIOUS, so each points at the
// other. The same holds for 26 and 27, 77 and 78, 80 and 81, and 115 and 116. Putting an
// enumerator between such a pair would break the link without a compile error. The remaining
// values name the source directly: G groups need LAEQ or LCEQ, LAFT levels need LAFMAX, and
// differences name both operands.
const CSlmLevelType::EDxRequired CSlmLevelType::m_eDxRequiredTable[ENUM_N] = {
    /*   0 */ DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE,
    /*  11 */ DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE,
    /*  22 */ DX_NONE, DX_NEXT, DX_PREVIOUS, DX_NONE, DX_NEXT, DX_PREVIOUS, DX_NONE, DX_NONE, DX_LAEQ, DX_LAEQ,
    /*  32 */ DX_LAEQ, DX_LAEQ, DX_LAEQ, DX_LAEQ, DX_LAEQ, DX_LAEQ, DX_LAEQ, DX_LAEQ, DX_LAEQ, DX_LAEQ, DX_LAEQ,
    /*  43 */ DX_LAEQ, DX_LAEQ, DX_LAEQ, DX_NONE, DX_NONE, DX_LAFMAX, DX_LAFMAX, DX_LAFMAX, DX_LAFMAX, DX_NONE,
    /*  53 */ DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE,
    /*  64 */ DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE,
    /*  75 */ DX_NONE, DX_NONE, DX_NEXT, DX_PREVIOUS, DX_NONE, DX_NEXT, DX_PREVIOUS, DX_NONE, DX_NONE, DX_LCEQ,
    /*  85 */ DX_LCEQ, DX_LCEQ, DX_LCEQ, DX_LCEQ, DX_LCEQ, DX_LCEQ, DX_LCEQ, DX_LCEQ, DX_LCEQ, DX_LCEQ, DX_LCEQ,
    /*  96 */ DX_LCEQ, DX_LCEQ, DX_LCEQ, DX_LCEQ, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE,
    /* 107 */ DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NEXT, DX_PREVIOUS, DX_NONE,
    /* 118 */ DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE, DX_NONE,
    /* 129 */ DX_NONE, DX_NONE, DX_LAFMAX_LAEQ, DX_LAIEQ_LAEQ, DX_LCEQ_LAEQ, DX_LCEQ_LAEQ, DX_LCEQ_LAEQ,
    /* 136 */ DX_LCEQ_LAEQ, DX_LCEQ_LAEQ, DX_NONE, DX_IMPULSE, DX_NONE, DX_NONE,
};

// Source that decides whether a level counts as underloaded. It follows the weighting: A for 0 to
// 51, C for 52 to 101 and Z for 102 to 119, with the peak levels (19, 20, 71 to 74, 112 and 113)
// using the separate peak source of their weighting. Percentiles 120 to 126 have no fixed
// weighting in this table and point to UL_PERCENTILE_SOURCE instead. From 127 on the entry is
// UL_NONE, which includes the differences even though they are built from A and C levels.
const CSlmLevelType::EUnderloadSrc CSlmLevelType::m_eUnderloadSrcTable[ENUM_N] = {
    /*   0 */ UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A,
    /*  17 */ UL_A, UL_A, UL_A_PEAK, UL_A_PEAK, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A,
    /*  32 */ UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A, UL_A,
    /*  49 */ UL_A, UL_A, UL_A, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C,
    /*  66 */ UL_C, UL_C, UL_C, UL_C, UL_C, UL_C_PEAK, UL_C_PEAK, UL_C_PEAK, UL_C_PEAK, UL_C, UL_C, UL_C, UL_C,
    /*  79 */ UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_C,
    /*  96 */ UL_C, UL_C, UL_C, UL_C, UL_C, UL_C, UL_Z, UL_Z, UL_Z, UL_Z, UL_Z, UL_Z, UL_Z, UL_Z, UL_Z, UL_Z,
    /* 112 */ UL_Z_PEAK, UL_Z_PEAK, UL_Z, UL_Z, UL_Z, UL_Z, UL_Z, UL_Z, UL_PERCENTILE_SOURCE, UL_PERCENTILE_SOURCE,
    /* 122 */ UL_PERCENTILE_SOURCE, UL_PERCENTILE_SOURCE, UL_PERCENTILE_SOURCE, UL_PERCENTILE_SOURCE,
    /* 126 */ UL_PERCENTILE_SOURCE, UL_NONE, UL_NONE, UL_NONE, UL_NONE, UL_NONE, UL_NONE, UL_NONE, UL_NONE, UL_NONE,
    /* 136 */ UL_NONE, UL_NONE, UL_NONE, UL_NONE, UL_NONE, UL_NONE,
};

// Zero-based G group of a level, or -1 for a level that belongs to no group. The enumerator names
// count from 1, so LAEQG1 to LAEQG1MAX_K1 (30 to 33) give 0 and the G4 levels give 3. A and C
// levels of the same group share an index, as does their difference: LAEQG2, LCEQG2 and
// LCEQG2mLAEQG2 all give 1. The type is signed for the sake of -1; test for it before indexing an
// array. An entry left out at the end would become 0 and wrongly mean the first group.
const int32_t CSlmLevelType::m_i32GlideEqIndexTable[ENUM_N] = {
    /*   0 */ -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    /*  25 */ -1, -1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, -1, -1, -1, -1, -1, -1, -1, -1,
    /*  54 */ -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    /*  79 */ -1, -1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, -1, -1, -1, -1, -1, -1, -1, -1,
    /* 108 */ -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    /* 133 */ -1, 0, 1, 2, 3, -1, -1, -1, -1,
};

// Separates levels with a momentary value from those taken from a stored result. Live are the
// SLOW, FAST, IMPULS and INST levels, the non-max peaks, LAFT3 and LAFT5, the G group levels
// without MAX, EvtCount and the four group differences. Minima, maxima, E and Eq levels,
// percentiles and the three overall differences are stored. Related levels can therefore differ:
// LAEQG1 at 30 is live while LAEQG1MAX at 32 is stored, and LCEQmLAEQ at 133 is stored while
// LCEQG1mLAEQG1 at 134 is live.
const CSlmLevelType::ELiveResult CSlmLevelType::m_eLiveResultTable[ENUM_N] = {
    /*   0 */ RESULT_LIVE, RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_LIVE,
    /*   7 */ RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_LIVE,
    /*  14 */ RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_STORED,
    /*  21 */ RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED,
    /*  27 */ RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_LIVE, RESULT_STORED, RESULT_STORED,
    /*  34 */ RESULT_LIVE, RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_LIVE, RESULT_STORED,
    /*  41 */ RESULT_STORED, RESULT_LIVE, RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED,
    /*  48 */ RESULT_LIVE, RESULT_STORED, RESULT_LIVE, RESULT_STORED, RESULT_LIVE, RESULT_LIVE, RESULT_STORED,
    /*  55 */ RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_LIVE, RESULT_STORED, RESULT_STORED,
    /*  62 */ RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_LIVE, RESULT_LIVE, RESULT_STORED, RESULT_STORED,
    /*  69 */ RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_STORED,
    /*  76 */ RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED,
    /*  82 */ RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_LIVE,
    /*  89 */ RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_LIVE, RESULT_STORED, RESULT_STORED,
    /*  96 */ RESULT_LIVE, RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_LIVE,
    /* 103 */ RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_LIVE,
    /* 110 */ RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED,
    /* 117 */ RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED,
    /* 123 */ RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_LIVE,
    /* 130 */ RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_LIVE, RESULT_LIVE, RESULT_LIVE,
    /* 137 */ RESULT_LIVE, RESULT_STORED, RESULT_STORED, RESULT_STORED, RESULT_STORED,
};

// Default lower limit for each level, in the unit that m_eUnitSetTable assigns to it. Most entries
// are 90. Quantities on a smaller scale have lower defaults: 10 for EvtCount at 129 and for the
// differences 131 to 137, and 5 for IMP_PNLTY and IMP_PNLTY_MAX at 138 and 139. An entry missing
// at the end would become 0.0f, a limit that nearly any reading exceeds.
const float CSlmLevelType::m_f32DefaultAmberLimitLevelTable[ENUM_N] = {
    /*   0 */ 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f,
    /*  14 */ 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f,
    /*  28 */ 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f,
    /*  42 */ 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f,
    /*  56 */ 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f,
    /*  70 */ 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f,
    /*  84 */ 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f,
    /*  98 */ 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f,
    /* 112 */ 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f, 90.0f,
    /* 126 */ 90.0f, 90.0f, 90.0f, 10.0f, 90.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 5.0f, 5.0f, 90.0f,
    /* 141 */ 90.0f,
};

// Default upper limit, to be kept above the amber limit at the same index. The pairs are 90 and
// 100 for most levels, 10 and 15 for EvtCount and the differences, and 5 and 10 for the two
// penalty entries. With LCEQmLAEQ at 133, for example, a difference of 12 lies between amber at 10
// and red at 15. Raising an amber default past its red partner would leave no room for the amber
// range.
const float CSlmLevelType::m_f32DefaultRedLimitLevelTable[ENUM_N] = {
    /*   0 */ 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f,
    /*  12 */ 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f,
    /*  24 */ 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f,
    /*  36 */ 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f,
    /*  48 */ 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f,
    /*  60 */ 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f,
    /*  72 */ 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f,
    /*  84 */ 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f,
    /*  96 */ 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f,
    /* 108 */ 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f,
    /* 120 */ 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 15.0f, 100.0f, 15.0f, 15.0f,
    /* 133 */ 15.0f, 15.0f, 15.0f, 15.0f, 15.0f, 10.0f, 10.0f, 100.0f, 100.0f,
};

// The unit-set parameters as the unit table writes them.
namespace
{
// Unit set for absolute levels, used by the weighted levels, the percentiles and OFF_STD. The
// unnamed namespace keeps these four names local to this source file, so they can't clash with the
// same names elsewhere.
constexpr CParams::Enum U_LEVEL = CParams::UNITS_LEVEL_SLM;
// For relative values in decibels, such as the K corrections and the differences between two
// levels, which have no weighting of their own.
constexpr CParams::Enum U_DB = CParams::UNITS_DB;
// Used only by IMP_PNLTY and IMP_PNLTY_MAX.
constexpr CParams::Enum U_PROMINENCE = CParams::UNITS_PROMINENCE;
// For a plain count without a unit; EvtCount is its only user.
constexpr CParams::Enum U_NONE = CParams::UNITS_NONE;
}  // namespace

// Gives the parameter that names the unit set, not the unit text itself. Positions 0 to 126 and
// OFF_STD at 130 use U_LEVEL. K1, K2, the differences 131 to 137 and the last two impulse entries
// use U_DB, EvtCount at 129 uses U_NONE, and 138 and 139 use U_PROMINENCE. Subtracting two levels
// changes the unit set: LCEQ and LAEQ are both U_LEVEL, but LCEQmLAEQ is U_DB. A new level added
// at the end needs an explicit entry, since an omitted one becomes the parameter with value 0.
const CParams::Enum CSlmLevelType::m_eUnitSetTable[ENUM_N] = {
    /*   0 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*   8 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*  16 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*  24 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*  32 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*  40 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*  48 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*  56 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*  64 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*  72 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*  80 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*  88 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /*  96 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /* 104 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /* 112 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL,
    /* 120 */ U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_LEVEL, U_DB,
    /* 128 */ U_DB, U_NONE, U_LEVEL, U_DB, U_DB, U_DB, U_DB, U_DB,
    /* 136 */ U_DB, U_DB, U_PROMINENCE, U_PROMINENCE, U_DB, U_DB,
};
}  // namespace Qor_Engine
