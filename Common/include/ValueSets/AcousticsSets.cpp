/*
 * Supplies the constant tables behind the acoustics value sets, from reverberation time and sound
 * insulation to speech intelligibility and noise curves, and rates STI values against two of them.
 * TValueSet reads the id, member and text tables to answer lookups in either direction, while
 * further tables link a member to a parameter, screen, function or member of another set. Rows are
 * found by position alone, so the tables of a set must list its members in one and the same order.
 * An initializer list that is too short still compiles and leaves zeros or null pointers at the
 * end, so a new member needs a row in each table of its set.
 */
#include "ValueSets/AcousticsSets.h"

#include "DataTypeBase.h"

#include <cmath>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// An STI is undefined when it holds the program's undefined float (-0.0) or a
// NaN from a peer; neither may be rated, least of all as the best class.
bool isUndefinedSti(float f32Sti)
{
    // The check works on the bit pattern because -0.0f == 0.0f is true: a float comparison would
    // also throw out a measured 0.0. Copying with memcpy is the well-defined way to read those
    // bits, unlike a pointer cast.
    uint32_t u32Bits;
    std::memcpy(&u32Bits, &f32Sti, sizeof u32Bits);
    // NaN needs its own test since many bit patterns are NaN and no single constant covers them.
    return u32Bits == FLOAT_UNDEF_BITS || std::isnan(f32Sti);
}

// Returns the first member whose threshold lies above the value, so a threshold is an exclusive
// upper bound. TRating must offer UNDEFINED, ENUM_N and m_f32LessThanThresholdTable, with
// thresholds rising in member order. For 0.50 the value rating passes 0.0, 0.36, 0.40, 0.44 and
// 0.48, stops at 0.52 and returns member 5, G; the bar rating stops at 0.60 with member 3, FAIR.
template <class TRating>
typename TRating::Enum rateSti(float f32Sti)
{
    // This has to come before the loop. A NaN compares false with every threshold and would fall
    // through to the last member, and -0.0 is not below 0.0 but is below the next threshold, so it
    // would get the lowest real class.
    if (isUndefinedSti(f32Sti))
        return TRating::UNDEFINED;
    // Member 0 has the threshold 0.0, so a negative value ends here as UNDEFINED while exactly 0.0
    // moves on to member 1.
    for (unsigned i = 0; i < TRating::ENUM_N; ++i)
        if (f32Sti < TRating::m_f32LessThanThresholdTable[i])
            return static_cast<typename TRating::Enum>(i);
    // Reached by values at or above the last threshold, which count as the best class instead of
    // indexing past the table.
    return static_cast<typename TRating::Enum>(TRating::ENUM_N - 1);
}
}  // namespace

// CRT60TMeas
const CRT60TMeas RT60TMeas;
// The id table and the enum table must be inverses: m_eEnumTable[m_u32IdTable[m]] has to give m
// again. The ids go over the wire, so renumbering them changes what a peer understands; this holds
// for the id tables of the other sets too.
const uint32_t CRT60TMeas::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// Indexed by wire id, not by member. The two happen to agree in this set, but CSiTopMenuSelect
// below shows that they need not.
const CRT60TMeas::Enum CRT60TMeas::m_eEnumTable[ID_N] = {
    OFF, EDT, T15, T20, T30
};
const char* const CRT60TMeas::m_pi8ReportTextTable[ENUM_N] = {
    "---", "EDT", "T15", "T20", "T30"
};
// The numbers rise with the member, from OFF with 0 to T30 with 4. Reordering the members means
// reordering these as well.
const uint32_t CRT60TMeas::m_u32PriorityTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// A caller picks the accessor by member instead of switching over the decay ranges. OFF has
// functions of its own, so its slot is not null and can be called like the others. Getter and
// setter of a member must stay in the same slot, or a value is written to one range and read from
// another.
const CRT60TMeas::ResultGetterFcn CRT60TMeas::m_eRT60ResultGetterFcnTable[ENUM_N] = {
    &getRt60ResultOff, &getRt60ResultEdt, &getRt60ResultT15, &getRt60ResultT20, &getRt60ResultT30
};
const CRT60TMeas::ResultSetterFcn CRT60TMeas::m_eRT60ResultSetterFcnTable[ENUM_N] = {
    &setRt60ResultOff, &setRt60ResultEdt, &setRt60ResultT15, &setRt60ResultT20, &setRt60ResultT30
};
// The status accessors form a second pair beside the result accessors; a result and its status are
// reached with the same member index.
const CRT60TMeas::StatusGetterFcn CRT60TMeas::m_eRT60StatusGetterFcnTable[ENUM_N] = {
    &getRt60StatusOff, &getRt60StatusEdt, &getRt60StatusT15, &getRt60StatusT20, &getRt60StatusT30
};
const CRT60TMeas::StatusSetterFcn CRT60TMeas::m_eRT60StatusSetterFcnTable[ENUM_N] = {
    &setRt60StatusOff, &setRt60StatusEdt, &setRt60StatusT15, &setRt60StatusT20, &setRt60StatusT30
};
// This and the next three tables repeat the result and status accessors for the MSAvg values. They
// are separate functions, so one member index leads to either family depending on the table
// chosen.
const CRT60TMeas::MSAvgResultGetterFcn CRT60TMeas::m_eRT60MSAvgResultGetterFcnTable[ENUM_N] = {
    &getRt60ResOffMSAvg, &getRt60ResEdtMSAvg, &getRt60ResT15MSAvg, &getRt60ResT20MSAvg, &getRt60ResT30MSAvg
};
const CRT60TMeas::MSAvgResultSetterFcn CRT60TMeas::m_eRT60MSAvgResultSetterFcnTable[ENUM_N] = {
    &setRt60ResOffMSAvg, &setRt60ResEdtMSAvg, &setRt60ResT15MSAvg, &setRt60ResT20MSAvg, &setRt60ResT30MSAvg
};
const CRT60TMeas::MSAvgStatusGetterFcn CRT60TMeas::m_eRT60MSAvgStatusGetterFcnTable[ENUM_N] = {
    &getRt60StatOffMSAvg, &getRt60StatEdtMSAvg, &getRt60StatT15MSAvg, &getRt60StatT20MSAvg,
    &getRt60StatT30MSAvg
};
const CRT60TMeas::MSAvgStatusSetterFcn CRT60TMeas::m_eRT60MSAvgStatusSetterFcnTable[ENUM_N] = {
    &setRt60StatOffMSAvg, &setRt60StatEdtMSAvg, &setRt60StatT15MSAvg, &setRt60StatT20MSAvg,
    &setRt60StatT30MSAvg
};
// OFF has no select parameter and yields CParams::UNDEF, which a caller has to expect before using
// the entry as a parameter.
const CParams::Enum CRT60TMeas::m_eResultInterestParamTable[ENUM_N] = {
    CParams::UNDEF, CParams::RT60_RESULT_SELECT_EDT, CParams::RT60_RESULT_SELECT_T15, CParams::RT60_RESULT_SELECT_T20,
    CParams::RT60_RESULT_SELECT_T30,
};

// CRT60RemoteTSelect
const CRT60RemoteTSelect RT60RemoteTSelect;
// There is no OFF here, so ids and members sit one below those of CRT60TMeas: id 1 means T15 in
// this set but EDT in that one.
const uint32_t CRT60RemoteTSelect::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CRT60RemoteTSelect::Enum CRT60RemoteTSelect::m_eEnumTable[ID_N] = {
    EDT, T15, T20, T30
};
const char* const CRT60RemoteTSelect::m_pi8ReportTextTable[ENUM_N] = {
    "EDT", "T15", "T20", "T30"
};
// Converts a remote selection to the measurement set. A plain cast would be off by one: EDT is 0
// here and would turn into CRT60TMeas::OFF.
const CRT60TMeas::Enum CRT60RemoteTSelect::m_eRT60TMeasTable[ENUM_N] = {
    CRT60TMeas::EDT, CRT60TMeas::T15, CRT60TMeas::T20, CRT60TMeas::T30
};

// CRT60SignalSmoothing
const CRT60SignalSmoothing RT60SignalSmoothing;
const uint32_t CRT60SignalSmoothing::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CRT60SignalSmoothing::Enum CRT60SignalSmoothing::m_eEnumTable[ID_N] = {
    SMOOTHING_0, SMOOTHING_1, SMOOTHING_2
};
const char* const CRT60SignalSmoothing::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CRT60RunStateException
const CRT60RunStateException RT60RunStateException;
const uint32_t CRT60RunStateException::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
// Id 0 stands for the state without an exception; the numbered exceptions follow from 1.
const CRT60RunStateException::Enum CRT60RunStateException::m_eEnumTable[ID_N] = {
    NO_EXCEPTION, EXCEPTION_1, EXCEPTION_2, EXCEPTION_3
};
const char* const CRT60RunStateException::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// COnRt60DspRunstatEvent
const COnRt60DspRunstatEvent OnRt60DspRunstatEvent;
const uint32_t COnRt60DspRunstatEvent::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const COnRt60DspRunstatEvent::Enum COnRt60DspRunstatEvent::m_eEnumTable[ID_N] = {
    ARMED, NOISE, DECAY
};
const char* const COnRt60DspRunstatEvent::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};
// Translates an event into the run status of the same name. Going through the table keeps the
// event numbers independent of the numbering in CRunStatus.
const CRunStatus::Enum COnRt60DspRunstatEvent::m_eUiRunStatTable[ENUM_N] = {
    CRunStatus::ARMED, CRunStatus::NOISE, CRunStatus::DECAY
};

// COnRt60PostProcRunstatEvent
const COnRt60PostProcRunstatEvent OnRt60PostProcRunstatEvent;
const uint32_t COnRt60PostProcRunstatEvent::m_u32IdTable[ENUM_N] = {
    0, 1
};
// Unlike the DSP events above, these two have no table that leads to a run status.
const COnRt60PostProcRunstatEvent::Enum COnRt60PostProcRunstatEvent::m_eEnumTable[ID_N] = {
    ABORT, STOP
};
const char* const COnRt60PostProcRunstatEvent::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CToplineStatus
const CToplineStatus ToplineStatus;
const uint32_t CToplineStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14
};
const CToplineStatus::Enum CToplineStatus::m_eEnumTable[ID_N] = {
    NO_MEAS, MEAS_PARTIAL_OK, MEAS_OK, MEAS_ERROR, LOW_SNR, DECAY_TOO_SHORT, DECAY_TOO_LONG, DECAY_NOT_LINEAR,
    DECAY_CURVATURE, GENERIC, EQUAL_BIGGER, OVERLOAD, ADJ_BAND_L1_X_EXCEEDED, SI_BG_NOISE_CORR_ALERT_MINOR,
    SI_BG_NOISE_CORR_ALERT_MAJOR
};
// The marks are not unique: "-" stands for both NO_MEAS and MEAS_OK, "E" for MEAS_ERROR and
// GENERIC, and "L" for DECAY_NOT_LINEAR and ADJ_BAND_L1_X_EXCEEDED. A status can therefore not be
// recovered from its printed mark.
const char* const CToplineStatus::m_pi8ReportTextTable[ENUM_N] = {
    "-", "?", "-", "E", "D", "<", ">", "L", "C", "E", "?", "", "L", "", ""
};
// Only the first three states, NO_MEAS, MEAS_PARTIAL_OK and MEAS_OK, are no error. Everything from
// MEAS_ERROR on counts as one, including both background noise alerts, the minor one too.
const CBoolean::Enum CToplineStatus::m_eErrorTable[ENUM_N] = {
    CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_,
    CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_,
    CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_
};

// CNumOfSpeakerPositions
const CNumOfSpeakerPositions NumOfSpeakerPositions;
const uint32_t CNumOfSpeakerPositions::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
// The member number is one less than the number of positions: POS_4 has id 3 and prints "4".
const CNumOfSpeakerPositions::Enum CNumOfSpeakerPositions::m_eEnumTable[ID_N] = {
    POS_1, POS_2, POS_3, POS_4
};
const char* const CNumOfSpeakerPositions::m_pi8ReportTextTable[ENUM_N] = {
    "1", "2", "3", "4"
};

// CSiBaseMeasurement
const CSiBaseMeasurement SiBaseMeasurement;
const uint32_t CSiBaseMeasurement::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
};
const CSiBaseMeasurement::Enum CSiBaseMeasurement::m_eEnumTable[ID_N] = {
    OFF, L1_1, L1_2, L1_3, L1_4, L2_1, L2_2, L2_3, L2_4, B2, T2
};
// These display texts use a hyphen, while the database names below use an underscore: "L1-1"
// belongs to "SiL1_1Data". One cannot be used in place of the other.
const char* const CSiBaseMeasurement::m_pi8ReportTextTable[ENUM_N] = {
    "off", "L1-1", "L1-2", "L1-3", "L1-4", "L2-1", "L2-2", "L2-3", "L2-4", "B2", "T2"
};
// True for the four L1 members alone. The background noise table that follows is true for the four
// L2 members alone, so no member takes both corrections, and B2 and T2 take neither.
const CBoolean::Enum CSiBaseMeasurement::m_eAdjBandL1XCorrecTable[ENUM_N] = {
    CBoolean::FALSE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::FALSE_,
    CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_
};
const CBoolean::Enum CSiBaseMeasurement::m_eBGNoiseCorrectionTable[ENUM_N] = {
    CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::TRUE_,
    CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::FALSE_, CBoolean::FALSE_
};
// Data and header names pair up by index: L2_3 gives "SiL2_3Data" here and "SiL2_3Header" in the
// next table. The OFF row holds "Off" in both and does not follow that pattern.
const char* const CSiBaseMeasurement::m_pi8DbDataTableNameTable[ENUM_N] = {
    "Off", "SiL1_1Data", "SiL1_2Data", "SiL1_3Data", "SiL1_4Data", "SiL2_1Data", "SiL2_2Data", "SiL2_3Data",
    "SiL2_4Data", "SiB2Data", "SiT2Data"
};
const char* const CSiBaseMeasurement::m_pi8DbHeaderTableNameTable[ENUM_N] = {
    "Off", "SiL1_1Header", "SiL1_2Header", "SiL1_3Header", "SiL1_4Header", "SiL2_1Header", "SiL2_2Header",
    "SiL2_3Header", "SiL2_4Header", "SiB2Header", "SiT2Header"
};
// T2 is the one member measured with the reverberation time function; the level measurements and
// B2 use the sound level meter. OFF answers with SOUND_INSULATION itself.
const CMeasFunction::Enum CSiBaseMeasurement::m_eBaseMeasFunctionTable[ENUM_N] = {
    CMeasFunction::SOUND_INSULATION, CMeasFunction::SLM, CMeasFunction::SLM, CMeasFunction::SLM, CMeasFunction::SLM,
    CMeasFunction::SLM, CMeasFunction::SLM, CMeasFunction::SLM, CMeasFunction::SLM, CMeasFunction::SLM,
    CMeasFunction::REVERBERATION_TIME,
};
// Each real measurement has its own position count parameter; OFF gives UNDEF.
const CParams::Enum CSiBaseMeasurement::m_eNumOfPositionsParamTable[ENUM_N] = {
    CParams::UNDEF, CParams::SI_NUM_OF_POSITIONS_L1_1, CParams::SI_NUM_OF_POSITIONS_L1_2,
    CParams::SI_NUM_OF_POSITIONS_L1_3, CParams::SI_NUM_OF_POSITIONS_L1_4, CParams::SI_NUM_OF_POSITIONS_L2_1,
    CParams::SI_NUM_OF_POSITIONS_L2_2, CParams::SI_NUM_OF_POSITIONS_L2_3, CParams::SI_NUM_OF_POSITIONS_L2_4,
    CParams::SI_NUM_OF_POSITIONS_B2, CParams::SI_NUM_OF_POSITIONS_T2,
};

// CSiTopMenuSelect
const CSiTopMenuSelect SiTopMenuSelect;
// Here member order and wire id differ. Members 14 to 19 have ids 18 to 23 and members 20 to 23
// have ids 14 to 17. For example, member 14, the row printed as "L'n", goes out as id 18, and
// entry 18 of the enum table leads back to TM_L_PR_N.
const uint32_t CSiTopMenuSelect::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23, 14, 15, 16, 17, 24, 25, 26, 27, 28,
    29, 30, 31
};
// Listed in id order, so the GLM entries and SETTINGS stand before the TM, RB and ELM entries. The
// tables after this one use member order instead; copying this order into them would attach rows
// to the wrong menu entries.
const CSiTopMenuSelect::Enum CSiTopMenuSelect::m_eEnumTable[ID_N] = {
    L1_1, L1_2, L1_3, L1_4, L2_1, L2_2, L2_3, L2_4, B2, T2, D, DN, DNT, R_PR, GLM_DLS_2M, GLM_DLS_2MN,
    GLM_DLS_2MNT, SETTINGS, TM_L_PR_N, TM_L_PR_NT, RB_L_PR_FMAX, RB_L_PR_FMAX_VT, ELM_D, ELM_R_PR_45, ASTM_NR,
    ASTM_NNR, ASTM_ATL, ASTM_ISPL, ASTM_ANISPL, ASTM_RTNISPL, ASTM_OINR, ASTM_AOITL
};
const char* const CSiTopMenuSelect::m_pi8ReportTextTable[ENUM_N] = {
    "L1-1", "L1-2", "L1-3", "L1-4", "L2-1", "L2-2", "L2-3", "L2-4", "B2", "T2", "D", "Dn", "DnT", "R'", "L'n",
    "L'nT", "L'i,Fmax", "L'i,Fmax V,T", "D", "R'45deg", "Dls,2m", "Dls,2m,n", "Dls,2m,nT", "", "NR", "NNR",
    "ATL", "ISPL", "ANISPL", "RTNISPL", "OINR", "AOITL"
};
// The first ten menu entries are the measurements themselves, one number below their
// CSiBaseMeasurement counterpart because that set starts with OFF. The other 22 entries map to
// OFF.
const CSiBaseMeasurement::Enum CSiTopMenuSelect::m_eBaseMeasurementTable[ENUM_N] = {
    CSiBaseMeasurement::L1_1, CSiBaseMeasurement::L1_2, CSiBaseMeasurement::L1_3, CSiBaseMeasurement::L1_4,
    CSiBaseMeasurement::L2_1, CSiBaseMeasurement::L2_2, CSiBaseMeasurement::L2_3, CSiBaseMeasurement::L2_4,
    CSiBaseMeasurement::B2, CSiBaseMeasurement::T2, CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF,
    CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF,
    CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF,
    CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF,
    CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF,
    CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF, CSiBaseMeasurement::OFF
};
// Level measurements and B2 open the SLM bar screen, T2 the RT bar screen, and the remaining
// entries, SETTINGS included, the result table.
const CScreens::Enum CSiTopMenuSelect::m_eEnterScreenTable[ENUM_N] = {
    CScreens::SOUND_INS_SLM_BAR, CScreens::SOUND_INS_SLM_BAR, CScreens::SOUND_INS_SLM_BAR,
    CScreens::SOUND_INS_SLM_BAR, CScreens::SOUND_INS_SLM_BAR, CScreens::SOUND_INS_SLM_BAR,
    CScreens::SOUND_INS_SLM_BAR, CScreens::SOUND_INS_SLM_BAR, CScreens::SOUND_INS_SLM_BAR,
    CScreens::SOUND_INS_RT_BAR, CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE,
    CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE,
    CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE,
    CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE,
    CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE,
    CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE,
    CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE,
    CScreens::SOUND_INS_RESULT_TABLE, CScreens::SOUND_INS_RESULT_TABLE
};
// The first ten entries have their own number; the later ones share 9 with T2, so the number 9
// alone does not identify T2.
const uint32_t CSiTopMenuSelect::m_eInputVectorTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9
};
// True for L1_1 to L1_4, the same members that m_eAdjBandL1XCorrecTable marks in
// CSiBaseMeasurement. Keep the two in step.
const CBoolean::Enum CSiTopMenuSelect::m_eAdjBand8dBCheckTable[ENUM_N] = {
    CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::FALSE_, CBoolean::FALSE_,
    CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_,
    CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_,
    CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_,
    CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_,
    CBoolean::FALSE_, CBoolean::FALSE_
};
// Group 0 is shared by the ten measurements, D and SETTINGS, so it does not by itself mean D. The
// numbers do not follow member order: "L'n" has 9 while "Dls,2m" has 4, and the last two rows are
// 20 for OINR and 19 for AOITL.
const uint32_t CSiTopMenuSelect::m_eResultGroupTable[ENUM_N] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 9, 10, 11, 12, 7, 8, 4, 5, 6, 0, 13, 14, 15, 16, 17, 18, 20, 19
};
// Agrees with looking up m_eBaseMeasurementTable first and then the function table of
// CSiBaseMeasurement: entry 9 leads to T2 and so to REVERBERATION_TIME, entry 10 to OFF and so to
// SOUND_INSULATION. A change in one place needs the matching change in the other.
const CMeasFunction::Enum CSiTopMenuSelect::m_eBaseMeasFunctionTable[ENUM_N] = {
    /*  0 */ CMeasFunction::SLM, CMeasFunction::SLM, CMeasFunction::SLM, CMeasFunction::SLM, CMeasFunction::SLM,
    /*  5 */ CMeasFunction::SLM, CMeasFunction::SLM, CMeasFunction::SLM, CMeasFunction::SLM,
    /*  9 */ CMeasFunction::REVERBERATION_TIME,
    /* 10 */ CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION,
    /* 13 */ CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION,
    /* 16 */ CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION,
    /* 19 */ CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION,
    /* 22 */ CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION,
    /* 25 */ CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION,
    /* 28 */ CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION, CMeasFunction::SOUND_INSULATION,
    /* 31 */ CMeasFunction::SOUND_INSULATION,
};
// Entries 0 to 9 name the same parameters as the table in CSiBaseMeasurement; from entry 10 on
// there is no position count and the answer is UNDEF.
const CParams::Enum CSiTopMenuSelect::m_eNumOfPositionsParamTable[ENUM_N] = {
    CParams::SI_NUM_OF_POSITIONS_L1_1, CParams::SI_NUM_OF_POSITIONS_L1_2, CParams::SI_NUM_OF_POSITIONS_L1_3,
    CParams::SI_NUM_OF_POSITIONS_L1_4, CParams::SI_NUM_OF_POSITIONS_L2_1, CParams::SI_NUM_OF_POSITIONS_L2_2,
    CParams::SI_NUM_OF_POSITIONS_L2_3, CParams::SI_NUM_OF_POSITIONS_L2_4, CParams::SI_NUM_OF_POSITIONS_B2,
    CParams::SI_NUM_OF_POSITIONS_T2,
    CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF,
    CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF,
    CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF, CParams::UNDEF,
    CParams::UNDEF,
};

// CSiDelMeasAction
const CSiDelMeasAction SiDelMeasAction;
const uint32_t CSiDelMeasAction::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// Not interchangeable with CSiImportAction, although the first three names match: id 3 is L2 here
// and B2_AND_T2 there.
const CSiDelMeasAction::Enum CSiDelMeasAction::m_eEnumTable[ID_N] = {
    L1, B2, T2, L2, ALL_RECEIVING
};
const char* const CSiDelMeasAction::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", ""
};

// CSiFacadeMethod
const CSiFacadeMethod SiFacadeMethod;
const uint32_t CSiFacadeMethod::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
const CSiFacadeMethod::Enum CSiFacadeMethod::m_eEnumTable[ID_N] = {
    ELEMENT_SPEAKERS, GLOBAL_SPEAKER, CALIBRATED_SOURCE, NEARBY_AVERAGE, FLUSH
};
const char* const CSiFacadeMethod::m_pi8ReportTextTable[ENUM_N] = {
    "Element Loudspeaker", "Global Loudspeaker", "Calibrated Source", "Nearby Average", "Flush"
};

// CSiImpactSource
const CSiImpactSource SiImpactSource;
const uint32_t CSiImpactSource::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CSiImpactSource::Enum CSiImpactSource::m_eEnumTable[ID_N] = {
    TAPPING_MACHINE, RUBBER_BALL
};
const char* const CSiImpactSource::m_pi8ReportTextTable[ENUM_N] = {
    "Tapping Machine", "Rubber Ball"
};

// CSiImportAction
const CSiImportAction SiImportAction;
const uint32_t CSiImportAction::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CSiImportAction::Enum CSiImportAction::m_eEnumTable[ID_N] = {
    L1, B2, T2, B2_AND_T2
};
const char* const CSiImportAction::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// CSiImportAvailableMeas
const CSiImportAvailableMeas SiImportAvailableMeas;
const uint32_t CSiImportAvailableMeas::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CSiImportAvailableMeas::Enum CSiImportAvailableMeas::m_eEnumTable[ID_N] = {
    AVAILABLE_0, AVAILABLE_1, AVAILABLE_2, AVAILABLE_3
};
const char* const CSiImportAvailableMeas::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// CSiImportDataExisting
const CSiImportDataExisting SiImportDataExisting;
const uint32_t CSiImportDataExisting::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
// Same members and ids as CSiImportAction, yet a type of its own; an order changed in one set does
// not carry over to the other.
const CSiImportDataExisting::Enum CSiImportDataExisting::m_eEnumTable[ID_N] = {
    L1, B2, T2, B2_AND_T2
};
const char* const CSiImportDataExisting::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// CSiMeasDuration
const CSiMeasDuration SiMeasDuration;
const uint32_t CSiMeasDuration::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CSiMeasDuration::Enum CSiMeasDuration::m_eEnumTable[ID_N] = {
    SEC_6, SEC_15, SEC_30, SEC_60
};
const char* const CSiMeasDuration::m_pi8ReportTextTable[ENUM_N] = {
    "6s", "15s", "30s", "60s"
};
// Durations in milliseconds, matching the printed seconds row by row: SEC_15 prints "15s" and
// gives 15000.
const uint32_t CSiMeasDuration::m_u32MilliSecondsTable[ENUM_N] = {
    6000, 15000, 30000, 60000
};

// CSiPartitionType
const CSiPartitionType SiPartitionType;
const uint32_t CSiPartitionType::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CSiPartitionType::Enum CSiPartitionType::m_eEnumTable[ID_N] = {
    AIRBORNE, IMPACT, FACADE
};
const char* const CSiPartitionType::m_pi8ReportTextTable[ENUM_N] = {
    "Airborne", "Impact", "Facade"
};
// Each partition type has its own parameter for the start of the graph's Y axis, so the three are
// stored apart.
const CParams::Enum CSiPartitionType::m_eResultGraphYStartParamTable[ENUM_N] = {
    CParams::SI_RESULT_AIRBORNE_ZOOM_Y_START, CParams::SI_RESULT_IMPACT_ZOOM_Y_START,
    CParams::SI_RESULT_FACADE_ZOOM_Y_START,
};

// CSiRtMode
const CSiRtMode SiRtMode;
const uint32_t CSiRtMode::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CSiRtMode::Enum CSiRtMode::m_eEnumTable[ID_N] = {
    T20, T30
};
const char* const CSiRtMode::m_pi8ReportTextTable[ENUM_N] = {
    "T20", "T30"
};
// A cast would not do here: T20 is 0 in this set, which is OFF in CRT60TMeas.
const CRT60TMeas::Enum CSiRtMode::m_eRt60MeasModeTable[ENUM_N] = {
    CRT60TMeas::T20, CRT60TMeas::T30
};
// Names the same parameters that CRT60TMeas::m_eResultInterestParamTable holds for the modes
// chosen in the table above, so the two have to change together.
const CParams::Enum CSiRtMode::m_eRt60ResultSelectParamTable[ENUM_N] = {
    CParams::RT60_RESULT_SELECT_T20, CParams::RT60_RESULT_SELECT_T30,
};

// CSiSpectrumAdaptionTerms
const CSiSpectrumAdaptionTerms SiSpectrumAdaptionTerms;
const uint32_t CSiSpectrumAdaptionTerms::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
};
// The four C ranges and the four CTR ranges come in the same order, four ids apart: C_50_3150 is 2
// and CTR_50_3150 is 6. The CI terms have only two ranges, both ending at 2500.
const CSiSpectrumAdaptionTerms::Enum CSiSpectrumAdaptionTerms::m_eEnumTable[ID_N] = {
    OFF, C_100_3150, C_50_3150, C_50_5000, C_100_5000, CTR_100_3150, CTR_50_3150, CTR_50_5000, CTR_100_5000,
    CI_100_2500, CI_50_2500
};
const char* const CSiSpectrumAdaptionTerms::m_pi8ReportTextTable[ENUM_N] = {
    "", "C100-3150", "C50-3150", "C50-5000", "C100-5000", "Ctr,100-3150", "Ctr,50-3150", "Ctr,50-5000",
    "Ctr,100-5000", "Ci,100-2500", "Ci,50-2500"
};

// CSiStandard
const CSiStandard SiStandard;
const uint32_t CSiStandard::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
};
// SIA 181 appears twice: SIA_181 with id 5 is the 2006 edition, SIA_181_2020 with id 9 the 2020
// one. The ids follow no sorting, so a further standard belongs at the end, where it moves no
// existing id.
const CSiStandard::Enum CSiStandard::m_eEnumTable[ID_N] = {
    ISO_16283, ISO_140, DOC_E, ASTM, GBT_19889, SIA_181, DIN_4109, ISO_10140, BB_93, SIA_181_2020, NEN_5077
};
const char* const CSiStandard::m_pi8ReportTextTable[ENUM_N] = {
    "ISO 16283", "ISO 140", "England/Wales: Approved Document E (2003)", "ASTM", "GB/T 19889", "SIA 181:2006",
    "DIN 4109", "ISO 10140", "BB 93", "SIA 181:2020", "NEN 5077"
};

// CDotNetSvrStatus
const CDotNetSvrStatus DotNetSvrStatus;
const uint32_t CDotNetSvrStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// ERROR is also a macro in the Windows GDI headers. A unit that includes those before this set,
// without NOGDI, would see the member name replaced and fail to compile.
const CDotNetSvrStatus::Enum CDotNetSvrStatus::m_eEnumTable[ID_N] = {
    OFFLINE, WAIT_FOR_CORE, READY, BUSY, ERROR
};
const char* const CDotNetSvrStatus::m_pi8ReportTextTable[ENUM_N] = {
    "Offline", "Wait for core", "Ready", "Busy", "Error"
};

// CDotNetSvrNXRCalcStatus
const CDotNetSvrNXRCalcStatus DotNetSvrNXRCalcStatus;
const uint32_t CDotNetSvrNXRCalcStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7
};
// The numbers differ from CDotNetSvrStatus even for equal names: READY is 1 here and 2 there,
// ERROR is 7 here and 4 there.
const CDotNetSvrNXRCalcStatus::Enum CDotNetSvrNXRCalcStatus::m_eEnumTable[ID_N] = {
    OFFLINE, READY, SETUP_OK, CALC_OK, ERR_SETUP, ERR_CALC, WARNING, ERROR
};
const char* const CDotNetSvrNXRCalcStatus::m_pi8ReportTextTable[ENUM_N] = {
    "Offline", "Ready", "Setup OK", "Calculation OK", "Setup Error", "Calculation Error",
    "Calculation has warning(s)", "Error"
};

// CStipaEdition
const CStipaEdition StipaEdition;
const uint32_t CStipaEdition::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
// The newest edition comes first, so the edition is 5 minus the id: id 0 is edition 5 and id 3 is
// edition 2. A greater id means an older edition.
const CStipaEdition::Enum CStipaEdition::m_eEnumTable[ID_N] = {
    EDITION_5, EDITION_4, EDITION_3, EDITION_2
};
const char* const CStipaEdition::m_pi8ReportTextTable[ENUM_N] = {
    "ed5.0 2020", "ed4.0 2011", "ed3.0 2003", "ed2.0 1998"
};

// CStipaMeasureMode
const CStipaMeasureMode StipaMeasureMode;
const uint32_t CStipaMeasureMode::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CStipaMeasureMode::Enum CStipaMeasureMode::m_eEnumTable[ID_N] = {
    STI, AMBIENT_NOISE
};
const char* const CStipaMeasureMode::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CStipaAnMeasureTime
const CStipaAnMeasureTime StipaAnMeasureTime;
const uint32_t CStipaAnMeasureTime::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8
};
const CStipaAnMeasureTime::Enum CStipaAnMeasureTime::m_eEnumTable[ID_N] = {
    REPEAT_5_SEC, REPEAT_10_SEC, REPEAT_15_SEC, REPEAT_30_SEC, REPEAT_60_SEC, REPEAT_90_SEC, REPEAT_2_MIN,
    REPEAT_5_MIN, REPEAT_10_MIN
};
const char* const CStipaAnMeasureTime::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", ""
};
// Milliseconds for each member; the names change from seconds to minutes after REPEAT_90_SEC, so
// REPEAT_2_MIN is 120000.
const uint32_t CStipaAnMeasureTime::m_u32ValueMsTable[ENUM_N] = {
    5000, 10000, 15000, 30000, 60000, 90000, 120000, 300000, 600000
};

// CStipaANoiseFSpec
const CStipaANoiseFSpec StipaANoiseFSpec;
const uint32_t CStipaANoiseFSpec::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6
};
// Octave bands from 125 Hz upwards, each twice the one before: member 3 is 125 * 8 = 1000 Hz.
const CStipaANoiseFSpec::Enum CStipaANoiseFSpec::m_eEnumTable[ID_N] = {
    HZ_125, HZ_250, HZ_500, KHZ_1, KHZ_2, KHZ_4, KHZ_8
};
const char* const CStipaANoiseFSpec::m_pi8ReportTextTable[ENUM_N] = {
    "125Hz", "250Hz", "500Hz", "1kHz", "2kHz", "4kHz", "8kHz"
};
// Leads from a band to the parameter that holds its level. Using the table avoids relying on the
// parameter numbers being consecutive.
const CParams::Enum CStipaANoiseFSpec::m_eAssociatedPidTable[ENUM_N] = {
    CParams::STIPA_AN_SPEC_125, CParams::STIPA_AN_SPEC_250, CParams::STIPA_AN_SPEC_500, CParams::STIPA_AN_SPEC_1K,
    CParams::STIPA_AN_SPEC_2K, CParams::STIPA_AN_SPEC_4K, CParams::STIPA_AN_SPEC_8K,
};

// CAmbientNoiseSource
const CAmbientNoiseSource AmbientNoiseSource;
const uint32_t CAmbientNoiseSource::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CAmbientNoiseSource::Enum CAmbientNoiseSource::m_eEnumTable[ID_N] = {
    DEFAULT_VALUES, MANUALLY_EDITED, MEASURED, FROM_FILE
};
const char* const CAmbientNoiseSource::m_pi8ReportTextTable[ENUM_N] = {
    "default", "Manually edited", "Measured", "Imported from file"
};

// CStiValueRating
const CStiValueRating StiValueRating;
const uint32_t CStiValueRating::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12
};
// Apart from UNDEFINED the classes run from worst to best, U to A_PLUS. getRating depends on this
// order, since it returns the position of a threshold as the member.
const CStiValueRating::Enum CStiValueRating::m_eEnumTable[ID_N] = {
    UNDEFINED, U, J, I, H, G, F, E, D, C, B, A, A_PLUS
};
const char* const CStiValueRating::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", "", "", ""
};
// Exclusive upper bounds in steps of 0.04 between 0.36 and 0.76, so a value on a bound belongs to
// the better class: 0.36 is J, not U. The last bound lies above 1.0, the top of the STI scale, so
// a full score still finds its class in the loop.
const float CStiValueRating::m_f32LessThanThresholdTable[ENUM_N] = {
    0.0f, 0.36f, 0.40f, 0.44f, 0.48f, 0.52f, 0.56f, 0.60f, 0.64f, 0.68f, 0.72f, 0.76f, 1.1f
};

// CStiBarRating
const CStiBarRating StiBarRating;
const uint32_t CStiBarRating::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5
};
const CStiBarRating::Enum CStiBarRating::m_eEnumTable[ID_N] = {
    UNDEFINED, BAD, POOR, FAIR, GOOD, EXCELLENT
};
const char* const CStiBarRating::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", ""
};
// Same rule with five wider classes: 0.30 is already POOR and 0.75 already EXCELLENT. The values
// must stay ascending, or a class behind a greater bound is never reached.
const float CStiBarRating::m_f32LessThanThresholdTable[ENUM_N] = {
    0.0f, 0.30f, 0.45f, 0.60f, 0.75f, 1.1f
};

// CNoiseCurvesMeasure
const CNoiseCurvesMeasure NoiseCurvesMeasure;
const uint32_t CNoiseCurvesMeasure::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6
};
// A member combines a curve with the edition of its standard, so noise criteria occur twice, with
// id 1 for 2019 and id 3 for 1995.
const CNoiseCurvesMeasure::Enum CNoiseCurvesMeasure::m_eEnumTable[ID_N] = {
    NR_ISO_1996, NC_ANSI_2019, RNC_ANSI_2019, NC_ANSI_1995, RC_ANSI_1995, PNC_ASA_1971, GK_DIN_15996
};
const char* const CNoiseCurvesMeasure::m_pi8ReportTextTable[ENUM_N] = {
    "Noise Rating (ISO 1996)", "Noise Criteria (ANSI/ASA 12.2-2019)",
    "Room Noise Criteria (ANSI/ASA 12.2-2019)", "Noise Criteria (ANSI/ASA 12.2-1995)",
    "Room Criteria (ANSI/ASA 12.2-1995)", "Preferred Noise Criteria (ASA 1971)", "Grenzkurven (DIN 15996)"
};

// CNoiseCurvesStandard
const CNoiseCurvesStandard NoiseCurvesStandard;
const uint32_t CNoiseCurvesStandard::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// Five standards face seven measures because both ANSI/ASA 12.2 editions cover two measures each.
// The ids do not line up: id 2 is the 1995 edition here but RNC_ANSI_2019 among the measures.
const CNoiseCurvesStandard::Enum CNoiseCurvesStandard::m_eEnumTable[ID_N] = {
    ISO_1996, ANSI_ASA_12_2_2019, ANSI_ASA_12_2_1995, ASA_1971, DIN_15996
};
const char* const CNoiseCurvesStandard::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", ""
};

// CNoiseCurvesResult
const CNoiseCurvesResult NoiseCurvesResult;
const uint32_t CNoiseCurvesResult::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5
};
// The kind of result without the edition, which leaves six members: both noise criteria measures
// correspond to NOISE_CRITERIA.
const CNoiseCurvesResult::Enum CNoiseCurvesResult::m_eEnumTable[ID_N] = {
    NOISE_RATING, NOISE_CRITERIA, ROOM_NOISE_CRITERIA, ROOM_CRITERIA, PREFERRED_NOISE_CRITERIA, LIMIT_CURVES
};
const char* const CNoiseCurvesResult::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", ""
};

// Gives the fine letter class; an undefined or negative value yields UNDEFINED. The template stays
// local to this unit, so other units reach it through the two getRating functions.
CStiValueRating::Enum CStiValueRating::getRating(float f32Sti)
{
    return rateSti<CStiValueRating>(f32Sti);
}

// Gives the coarse class for the same input. The bounds of the two scales do not coincide: going
// from 0.74 to 0.75 the bar changes from GOOD to EXCELLENT while the letter stays A.
CStiBarRating::Enum CStiBarRating::getRating(float f32Sti)
{
    return rateSti<CStiBarRating>(f32Sti);
}

}  // namespace Qor_Engine
