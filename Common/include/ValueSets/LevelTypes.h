#pragma once
// The wideband level results of the level meter (CSlmLevelType) and the three
// small sets that its columns use: log types, k values and gliding times.

#include "CParams.h"
#include "ValueSet.h"

#include <cstdint>

namespace Qor_Engine
{
// How a level goes into a log.
class CLogTypes : public TValueSet<CLogTypes>
{
public:
    enum Enum : uint32_t
    {
        NOT_LOGGED = 0,            // a live value only
        NO_LEVEL = 1,              // the empty selection
        RUNNING = 2,               // logged as the running value only
        RUNNING_AND_INTERVAL = 3,  // logged as running and as interval value
        UNUSED = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = NO_LEVEL;
    static constexpr const char* CLASS_NAME = "CLogTypes";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};

// The k value that a level includes; its text follows the level's name in files.
class CKValueAdd : public TValueSet<CKValueAdd>
{
public:
    enum Enum : uint32_t
    {
        NONE = 0,
        K1 = 1,
        K2 = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = K1;
    static constexpr const char* CLASS_NAME = "CKValueAdd";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};

// The averaging time of a gliding average.
class CGlidingTime : public TValueSet<CGlidingTime>
{
public:
    enum Enum : uint32_t
    {
        SECONDS_1 = 0,
        SECONDS_5 = 1,
        SECONDS_10 = 2,
        SECONDS_15 = 3,
        SECONDS_30 = 4,
        MINUTES_1 = 5,
        MINUTES_5 = 6,
        MINUTES_10 = 7,
        MINUTES_15 = 8,
        MINUTES_30 = 9,
        MINUTES_60 = 10,
    };
    static constexpr unsigned ENUM_N = 11;
    static constexpr unsigned ID_N = 11;
    static constexpr Enum DEFAULT = SECONDS_5;
    static constexpr const char* CLASS_NAME = "CGlidingTime";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint16_t m_u16SecondsTable[ENUM_N];
};

// The accessor pair of the level computation that reads and writes a level:
// get_<name>(EMeasType, EMaxHoldType) and set_<name>(float*). The level
// computation owns the functions and keeps one of each per name; the level
// types name them only, so every program can carry these tables.
enum class ESlmLevelAccessor : uint8_t
{
    A_SLOW_Live,
    A_SLOW_Live_K1,
    A_SLOW_Max,
    A_SLOW_Max_K1,
    A_SLOW_Min,
    A_SLOW_Min_K1,
    A_FAST_Live,
    A_FAST_Live_K1,
    A_FAST_Max,
    A_FAST_Max_K1,
    A_FAST_Min,
    A_FAST_Min_K1,
    A_FAST_Inst,
    A_IMPULS_Live,
    A_IMPULS_Live_K1,
    A_IMPULS_Max,
    A_IMPULS_Max_K1,
    A_IMPULS_Min,
    A_IMPULS_Min_K1,
    A_PeakSquare,
    A_PeakSquareMax,
    A_Expo,
    A_Expo_K1,
    A_Eq,
    A_Eq_logabs,
    A_Eq_dt,
    A_Eq_K1,
    A_Eq_logabs_K1,
    A_Eq_Pre,
    A_Eq_Pre_K1,
    A_GLeq_1,
    A_GLeq_1_K1,
    A_GLeq_1_Max,
    A_GLeq_1_Max_K1,
    A_GLeq_2,
    A_GLeq_2_K1,
    A_GLeq_2_Max,
    A_GLeq_2_Max_K1,
    A_GLeq_3,
    A_GLeq_3_K1,
    A_GLeq_3_Max,
    A_GLeq_3_Max_K1,
    A_GLeq_4,
    A_GLeq_4_K1,
    A_GLeq_4_Max,
    A_GLeq_4_Max_K1,
    A_IMPULS_Eq,
    A_IMPULS_Eq_K1,
    A_FAST_t3max,
    A_FAST_t3maxEq,
    A_FAST_t5max,
    A_FAST_t5maxEq,
    C_SLOW_Live,
    C_SLOW_Live_K2,
    C_SLOW_Max,
    C_SLOW_Max_K2,
    C_SLOW_Min,
    C_SLOW_Min_K2,
    C_FAST_Live,
    C_FAST_Live_K2,
    C_FAST_Max,
    C_FAST_Max_K2,
    C_FAST_Min,
    C_FAST_Min_K2,
    C_FAST_Inst,
    C_IMPULS_Live,
    C_IMPULS_Live_K2,
    C_IMPULS_Max,
    C_IMPULS_Max_K2,
    C_IMPULS_Min,
    C_IMPULS_Min_K2,
    C_PeakSquare,
    C_PeakSquare_K2,
    C_PeakSquareMax,
    C_PeakSquareMax_K2,
    C_Expo,
    C_Expo_K2,
    C_Eq,
    C_Eq_logabs,
    C_Eq_dt,
    C_Eq_K2,
    C_Eq_logabs_K2,
    C_Eq_Pre,
    C_Eq_Pre_K2,
    C_GLeq_1,
    C_GLeq_1_K2,
    C_GLeq_1_Max,
    C_GLeq_1_Max_K2,
    C_GLeq_2,
    C_GLeq_2_K2,
    C_GLeq_2_Max,
    C_GLeq_2_Max_K2,
    C_GLeq_3,
    C_GLeq_3_K2,
    C_GLeq_3_Max,
    C_GLeq_3_Max_K2,
    C_GLeq_4,
    C_GLeq_4_K2,
    C_GLeq_4_Max,
    C_GLeq_4_Max_K2,
    C_IMPULS_Eq,
    C_IMPULS_Eq_K2,
    Z_SLOW_Live,
    Z_SLOW_Max,
    Z_SLOW_Min,
    Z_FAST_Live,
    Z_FAST_Max,
    Z_FAST_Min,
    Z_FAST_Inst,
    Z_IMPULS_Live,
    Z_IMPULS_Max,
    Z_IMPULS_Min,
    Z_PeakSquare,
    Z_PeakSquareMax,
    Z_Expo,
    Z_Eq,
    Z_Eq_logabs,
    Z_Eq_dt,
    Z_Eq_Pre,
    Z_IMPULS_Eq,
    Perz_P1,
    Perz_P2,
    Perz_P3,
    Perz_P4,
    Perz_P5,
    Perz_P6,
    Perz_P7,
    k1,
    k2,
    EvtCount,
    undef,
    LAFTm5eq_m_LAEQ,
    LAIEQ_m_LAEQ,
    LCEQ_m_LAEQ,
    GLCEQ_m_GLAEQ_1,
    GLCEQ_m_GLAEQ_2,
    GLCEQ_m_GLAEQ_3,
    GLCEQ_m_GLAEQ_4,
    Prominence,
    ProminenceMax,
    OnSetRate,
    LevelDiff,
};

// The accessor pair of a measurement series' average, get_<name>/set_<name>;
// undef reads the undefined value and ignores what it is given.
enum class ESlmLevelMSAvgAccessor : uint8_t
{
    undef,
    A_SLOW_Max_MSAvg,
    A_SLOW_Max_K1_MSAvg,
    A_FAST_Max_MSAvg,
    A_FAST_Max_K1_MSAvg,
    A_Eq_MSAvg,
    A_Eq_K1_MSAvg,
    C_SLOW_Max_MSAvg,
    C_SLOW_Max_K2_MSAvg,
    C_FAST_Max_MSAvg,
    C_FAST_Max_K2_MSAvg,
    C_Eq_MSAvg,
    C_Eq_K2_MSAvg,
    Z_SLOW_Max_MSAvg,
    Z_FAST_Max_MSAvg,
    Z_Eq_MSAvg,
};

// Every wideband level that a panel, a limit, a chart line, a marker trigger,
// a log column or a remote request can name. Member order keeps the levels of
// one weighting together; the wire ids keep an order of their own.
class CSlmLevelType : public TValueSet<CSlmLevelType>
{
public:
    enum Enum : uint32_t
    {
        LAS = 0,
        LAS_K1 = 1,
        LASMAX = 2,
        LASMAX_K1 = 3,
        LASMIN = 4,
        LASMIN_K1 = 5,
        LAF = 6,
        LAF_K1 = 7,
        LAFMAX = 8,
        LAFMAX_K1 = 9,
        LAFMIN = 10,
        LAFMIN_K1 = 11,
        LAFINST = 12,
        LAI = 13,
        LAI_K1 = 14,
        LAIMAX = 15,
        LAIMAX_K1 = 16,
        LAIMIN = 17,
        LAIMIN_K1 = 18,
        LAPEAK = 19,
        LAPEAKMAX = 20,
        LAE = 21,
        LAE_K1 = 22,
        LAEQ = 23,
        LAEQ_LOG_ABS = 24,
        LAEQ_DT = 25,
        LAEQ_K1 = 26,
        LAEQ_K1_LOG_ABS = 27,
        LAEQ_PRE = 28,
        LAEQ_PRE_K1 = 29,
        LAEQG1 = 30,
        LAEQG1_K1 = 31,
        LAEQG1MAX = 32,
        LAEQG1MAX_K1 = 33,
        LAEQG2 = 34,
        LAEQG2_K1 = 35,
        LAEQG2MAX = 36,
        LAEQG2MAX_K1 = 37,
        LAEQG3 = 38,
        LAEQG3_K1 = 39,
        LAEQG3MAX = 40,
        LAEQG3MAX_K1 = 41,
        LAEQG4 = 42,
        LAEQG4_K1 = 43,
        LAEQG4MAX = 44,
        LAEQG4MAX_K1 = 45,
        LAIEQ = 46,
        LAIEQ_K1 = 47,
        LAFT3 = 48,
        LAFT3EQ = 49,
        LAFT5 = 50,
        LAFT5EQ = 51,
        LCS = 52,
        LCS_K2 = 53,
        LCSMAX = 54,
        LCSMAX_K2 = 55,
        LCSMIN = 56,
        LCSMIN_K2 = 57,
        LCF = 58,
        LCF_K2 = 59,
        LCFMAX = 60,
        LCFMAX_K2 = 61,
        LCFMIN = 62,
        LCFMIN_K2 = 63,
        LCFINST = 64,
        LCI = 65,
        LCI_K2 = 66,
        LCIMAX = 67,
        LCIMAX_K2 = 68,
        LCIMIN = 69,
        LCIMIN_K2 = 70,
        LCPEAK = 71,
        LCPEAK_K2 = 72,
        LCPEAKMAX = 73,
        LCPEAKMAX_K2 = 74,
        LCE = 75,
        LCE_K2 = 76,
        LCEQ = 77,
        LCEQ_LOG_ABS = 78,
        LCEQ_DT = 79,
        LCEQ_K2 = 80,
        LCEQ_K2_LOG_ABS = 81,
        LCEQ_PRE = 82,
        LCEQ_PRE_K2 = 83,
        LCEQG1 = 84,
        LCEQG1_K2 = 85,
        LCEQG1MAX = 86,
        LCEQG1MAX_K2 = 87,
        LCEQG2 = 88,
        LCEQG2_K2 = 89,
        LCEQG2MAX = 90,
        LCEQG2MAX_K2 = 91,
        LCEQG3 = 92,
        LCEQG3_K2 = 93,
        LCEQG3MAX = 94,
        LCEQG3MAX_K2 = 95,
        LCEQG4 = 96,
        LCEQG4_K2 = 97,
        LCEQG4MAX = 98,
        LCEQG4MAX_K2 = 99,
        LCIEQ = 100,
        LCIEQ_K2 = 101,
        LZS = 102,
        LZSMAX = 103,
        LZSMIN = 104,
        LZF = 105,
        LZFMAX = 106,
        LZFMIN = 107,
        LZFINST = 108,
        LZI = 109,
        LZIMAX = 110,
        LZIMIN = 111,
        LZPEAK = 112,
        LZPEAKMAX = 113,
        LZE = 114,
        LZEQ = 115,
        LZEQ_LOG_ABS = 116,
        LZEQ_DT = 117,
        LZEQ_PRE = 118,
        LZIEQ = 119,
        PERZ1 = 120,
        PERZ2 = 121,
        PERZ3 = 122,
        PERZ4 = 123,
        PERZ5 = 124,
        PERZ6 = 125,
        PERZ7 = 126,
        K1 = 127,
        K2 = 128,
        EvtCount = 129,
        OFF_STD = 130,
        LAFT5mEQ = 131,
        LAIEQmAEQ = 132,
        LCEQmLAEQ = 133,
        LCEQG1mLAEQG1 = 134,
        LCEQG2mLAEQG2 = 135,
        LCEQG3mLAEQG3 = 136,
        LCEQG4mLAEQG4 = 137,
        IMP_PNLTY = 138,
        IMP_PNLTY_MAX = 139,
        IMP_OSR = 140,
        IMP_LVL_DIF = 141,
    };

    // Which further levels are recorded with a level chosen for recording.
    enum EDxRequired : uint8_t
    {
        DX_NONE = 0,
        DX_NEXT = 1,      // the next member, its running-value variant
        DX_PREVIOUS = 2,  // the member before, whose running value this is
        DX_LAEQ = 3,      // the groups from here on name level pairs that
        DX_LCEQ = 4,      // the recording appends after all chosen levels
        DX_LAFMAX = 5,
        DX_LAFMAX_LAEQ = 6,
        DX_LAIEQ_LAEQ = 7,
        DX_LCEQ_LAEQ = 8,
        DX_IMPULSE = 9,  // impulse onset rate and impulse level difference
    };

    // The underload indicator that applies to a level.
    enum EUnderloadSrc : uint8_t
    {
        UL_NONE = 0,
        UL_A = 1,
        UL_C = 2,
        UL_Z = 3,
        UL_A_PEAK = 4,
        UL_C_PEAK = 5,
        UL_Z_PEAK = 6,
        UL_PERCENTILE_SOURCE = 7,  // the weighting of the percentile source
    };

    // Whether a level keeps showing its live value while a stored position or
    // a series average is reviewed.
    enum ELiveResult : uint8_t
    {
        RESULT_STORED = 0,
        RESULT_LIVE = 1,
    };

    static constexpr unsigned ENUM_N = 142;
    static constexpr unsigned ID_N = 142;
    static constexpr unsigned MEMBER_N = ENUM_N;
    static constexpr Enum DEFAULT = LAF;
    static constexpr const char* CLASS_NAME = "CSlmLevelType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    // The gliding averages and the percentiles carry the byte 0xA7 where the
    // gliding time or the percentile's level goes when the name is printed.
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32DisableMaskATable[ENUM_N];

    static const ESlmLevelAccessor m_eGetterFcnTable[ENUM_N];
    static const ESlmLevelMSAvgAccessor m_eMSAvgGetterFcnTable[ENUM_N];
    // An accessor id names a get_/set_ pair, so a level is written through the
    // same id it is read through: the setter columns are the getter columns.
    static constexpr const ESlmLevelAccessor (&m_eSetterFcnTable)[ENUM_N] = m_eGetterFcnTable;
    static constexpr const ESlmLevelMSAvgAccessor (&m_eMSAvgSetterFcnTable)[ENUM_N] = m_eMSAvgGetterFcnTable;
    static const CLogTypes::Enum m_eLogTypeTable[ENUM_N];
    static const CLogTypes::Enum m_eLogAllTypeTable[ENUM_N];
    static const CKValueAdd::Enum m_eKValueAddTable[ENUM_N];
    static const EDxRequired m_eDxRequiredTable[ENUM_N];
    static const EUnderloadSrc m_eUnderloadSrcTable[ENUM_N];
    // The gliding-average slot 0..3 (SLM_GLIDLEQ_1..4); -1 for none.
    static const int32_t m_i32GlideEqIndexTable[ENUM_N];
    static const ELiveResult m_eLiveResultTable[ENUM_N];
    // In the level's unit, at unit scale factor 1.
    static const float m_f32DefaultAmberLimitLevelTable[ENUM_N];
    static const float m_f32DefaultRedLimitLevelTable[ENUM_N];
    // The unit-set parameter that gives the level's unit: UNITS_LEVEL_SLM, or
    // UNITS_DB for level differences and k values, UNITS_PROMINENCE for the
    // impulse penalty, UNITS_NONE for the event count.
    static const CParams::Enum m_eUnitSetTable[ENUM_N];
};

extern const CLogTypes LogTypes;
extern const CKValueAdd KValueAdd;
extern const CGlidingTime GlidingTime;
extern const CSlmLevelType SlmLevelType;
}  // namespace Qor_Engine
