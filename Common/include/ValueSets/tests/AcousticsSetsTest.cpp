/*
 * Checks the value sets for reverberation time, sound insulation, speech intelligibility and noise
 * curves against fixed expectations. One catalogue test runs the common contract over a list of
 * sets, and the others look at single tables, conversions and rating limits. The reverberation
 * accessors reach their data through a store installed with setRt60ResultStore, which is state
 * shared by the tests. One test expects that no store is installed, so the test that installs one
 * takes it out again at its end.
 */
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/Rt60ResultStore.h"
#include "ValueSets/tests/ControlSelectionsFamilyCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace acoustics_sets_test
{

using namespace Qor_Engine;

TEST(AcousticsSetsCatalogue, EverySetKeepsTheFamilyContract)
{
    // Each row gives the set object, its class name, the number of enum values, the number of ids
    // and the default value. The numbers are written out rather than taken from the classes, so a
    // member added by accident makes the test fail. A new member needs its row changed as well.
    const zeltest::SSetRow aRows[] = {
        {&RT60TMeas, "CRT60TMeas", 5, 5, 3},
        {&RT60RemoteTSelect, "CRT60RemoteTSelect", 4, 4, 2},
        {&RT60SignalSmoothing, "CRT60SignalSmoothing", 3, 3, 0},
        {&RT60RunStateException, "CRT60RunStateException", 4, 4, 0},
        {&OnRt60DspRunstatEvent, "COnRt60DspRunstatEvent", 3, 3, 0},
        {&OnRt60PostProcRunstatEvent, "COnRt60PostProcRunstatEvent", 2, 2, 0},
        {&ToplineStatus, "CToplineStatus", 15, 15, 0},
        {&NumOfSpeakerPositions, "CNumOfSpeakerPositions", 4, 4, 0},
        {&SiBaseMeasurement, "CSiBaseMeasurement", 11, 11, 0},
        {&SiTopMenuSelect, "CSiTopMenuSelect", 32, 32, 0},
        {&SiDelMeasAction, "CSiDelMeasAction", 5, 5, 0},
        {&SiFacadeMethod, "CSiFacadeMethod", 5, 5, 0},
        {&SiImpactSource, "CSiImpactSource", 2, 2, 0},
        {&SiImportAction, "CSiImportAction", 4, 4, 0},
        {&SiImportAvailableMeas, "CSiImportAvailableMeas", 4, 4, 0},
        {&SiImportDataExisting, "CSiImportDataExisting", 4, 4, 0},
        {&SiMeasDuration, "CSiMeasDuration", 4, 4, 0},
        {&SiPartitionType, "CSiPartitionType", 3, 3, 0},
        {&SiRtMode, "CSiRtMode", 2, 2, 0},
        {&SiSpectrumAdaptionTerms, "CSiSpectrumAdaptionTerms", 11, 11, 0},
        {&SiStandard, "CSiStandard", 11, 11, 0},
        {&DotNetSvrStatus, "CDotNetSvrStatus", 5, 5, 0},
        {&DotNetSvrNXRCalcStatus, "CDotNetSvrNXRCalcStatus", 8, 8, 0},
        {&StipaEdition, "CStipaEdition", 4, 4, 0},
        {&StipaMeasureMode, "CStipaMeasureMode", 2, 2, 0},
        {&StipaAnMeasureTime, "CStipaAnMeasureTime", 9, 9, 0},
        {&StipaANoiseFSpec, "CStipaANoiseFSpec", 7, 7, 0},
        {&AmbientNoiseSource, "CAmbientNoiseSource", 4, 4, 0},
        {&StiValueRating, "CStiValueRating", 13, 13, 0},
        {&StiBarRating, "CStiBarRating", 6, 6, 0},
        {&NoiseCurvesMeasure, "CNoiseCurvesMeasure", 7, 7, 0},
        {&NoiseCurvesStandard, "CNoiseCurvesStandard", 5, 5, 0},
        {&NoiseCurvesResult, "CNoiseCurvesResult", 6, 6, 0},
    };
    for (const zeltest::SSetRow& row : aRows)
        zeltest::expectFamilyContract(row);
}

namespace
{
// Builds the float that marks an undefined value from its bit pattern. The bytes are copied
// because a cast would convert the integer's numeric value instead, and reading it through a float
// pointer would break the aliasing rules.
float undefinedFloat()
{
    const uint32_t u32Bits = FLOAT_UNDEF_BITS;
    float f32;
    std::memcpy(&f32, &u32Bits, sizeof f32);
    return f32;
}
}  // namespace

// Classes of IEC 60268-16: U below 0.36, J from 0.36, then one class per 0.04
// up to A+ from 0.76; bar: bad, poor, fair, good, excellent from 0.30, 0.45,
// 0.60, 0.75.
TEST(StiRating, ValueAndBarRatingAtTheClassBoundaries)
{
    struct SCase
    {
        float f32Sti;
        CStiValueRating::Enum eValue;
        CStiBarRating::Enum eBar;
    };
    // The rows sit on the limits or just beside them, where a wrong comparison or rounding shows.
    // J is 2 and each class spans 0.04, so 0.52 lies (0.52 - 0.36) / 0.04 = 4 classes above J and
    // is F. The two scales have different limits: 0.30 is still U but already POOR. Values above 1
    // stay in the best class, while negative ones are undefined. NaN needs its own row because
    // every ordered comparison with it is false, so a chain of "below this limit" tests would run
    // through to the top class.
    const SCase aCases[] = {
        {0.36f, CStiValueRating::J, CStiBarRating::POOR},
        {0.359f, CStiValueRating::U, CStiBarRating::POOR},
        {0.0f, CStiValueRating::U, CStiBarRating::BAD},
        {0.2999f, CStiValueRating::U, CStiBarRating::BAD},
        {0.30f, CStiValueRating::U, CStiBarRating::POOR},
        {0.52f, CStiValueRating::F, CStiBarRating::FAIR},
        {0.60f, CStiValueRating::D, CStiBarRating::GOOD},
        {0.75f, CStiValueRating::A, CStiBarRating::EXCELLENT},
        {0.76f, CStiValueRating::A_PLUS, CStiBarRating::EXCELLENT},
        {1.0f, CStiValueRating::A_PLUS, CStiBarRating::EXCELLENT},
        {1.2f, CStiValueRating::A_PLUS, CStiBarRating::EXCELLENT},
        {-0.1f, CStiValueRating::UNDEFINED, CStiBarRating::UNDEFINED},
        {undefinedFloat(), CStiValueRating::UNDEFINED, CStiBarRating::UNDEFINED},
        // A NaN from a peer is no measurement, not the best class.
        {std::numeric_limits<float>::quiet_NaN(), CStiValueRating::UNDEFINED, CStiBarRating::UNDEFINED},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.f32Sti);
        EXPECT_EQ(CStiValueRating::getRating(c.f32Sti), c.eValue);
        EXPECT_EQ(CStiBarRating::getRating(c.f32Sti), c.eBar);
    }
    // Pins the numbers themselves: from J to A_PLUS there are ten steps of 0.04, which matches the
    // distance from 0.36 to 0.76.
    EXPECT_EQ(static_cast<unsigned>(CStiValueRating::J), 2u);
    EXPECT_EQ(static_cast<unsigned>(CStiValueRating::A_PLUS), 12u);
    EXPECT_EQ(static_cast<unsigned>(CStiBarRating::EXCELLENT), 5u);
}

TEST(SiTopMenuSelect, OutOfSequenceWireIdsAndWhatASelectionOpens)
{
    // Shows that enum value and id differ in this set: value 14 has id 18, while id 14 belongs to
    // GLM_DLS_2M. Using one for the other would select a different menu entry.
    EXPECT_EQ(SiTopMenuSelect.getIdFromEnum(14), 18u);
    EXPECT_EQ(SiTopMenuSelect.getEnumFromId(14), CSiTopMenuSelect::GLM_DLS_2M);
    EXPECT_EQ(SiTopMenuSelect.getIdFromEnum(CSiTopMenuSelect::SETTINGS), 17u);
    struct SCase
    {
        CSiTopMenuSelect::Enum eSelect;
        CSiBaseMeasurement::Enum eBase;
        CScreens::Enum eScreen;
        uint32_t u32Input;
        uint32_t u32ResultGroup;
    };
    // Two kinds of selection are covered. A measurement names its base measurement, opens a level
    // or reverberation screen and has result group 0; a result has base OFF, opens the result
    // table and has a group other than 0. The input value does not separate them, since T2 and the
    // results share 9.
    const SCase aCases[] = {
        {CSiTopMenuSelect::L1_1, CSiBaseMeasurement::L1_1, CScreens::SOUND_INS_SLM_BAR, 0, 0},
        {CSiTopMenuSelect::B2, CSiBaseMeasurement::B2, CScreens::SOUND_INS_SLM_BAR, 8, 0},
        {CSiTopMenuSelect::T2, CSiBaseMeasurement::T2, CScreens::SOUND_INS_RT_BAR, 9, 0},
        {CSiTopMenuSelect::DNT, CSiBaseMeasurement::OFF, CScreens::SOUND_INS_RESULT_TABLE, 9, 2},
        {CSiTopMenuSelect::TM_L_PR_N, CSiBaseMeasurement::OFF, CScreens::SOUND_INS_RESULT_TABLE, 9, 9},
        {CSiTopMenuSelect::GLM_DLS_2M, CSiBaseMeasurement::OFF, CScreens::SOUND_INS_RESULT_TABLE, 9, 4},
        {CSiTopMenuSelect::ASTM_AOITL, CSiBaseMeasurement::OFF, CScreens::SOUND_INS_RESULT_TABLE, 9, 19},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.eSelect);
        // These tables are indexed by the enum value; an id would hit the wrong row here.
        EXPECT_EQ(CSiTopMenuSelect::m_eBaseMeasurementTable[c.eSelect], c.eBase);
        EXPECT_EQ(CSiTopMenuSelect::m_eEnterScreenTable[c.eSelect], c.eScreen);
        EXPECT_EQ(CSiTopMenuSelect::m_eInputVectorTable[c.eSelect], c.u32Input);
        EXPECT_EQ(CSiTopMenuSelect::m_eResultGroupTable[c.eSelect], c.u32ResultGroup);
    }
}

TEST(SiBaseMeasurement, ResultTablesAndCorrections)
{
    // Table names keep the underscore of the member (SiL2_3Data), whereas the report text uses a
    // hyphen (L1-4), so neither can stand in for the other.
    EXPECT_STREQ(CSiBaseMeasurement::m_pi8DbDataTableNameTable[CSiBaseMeasurement::OFF], "Off");
    EXPECT_STREQ(CSiBaseMeasurement::m_pi8DbDataTableNameTable[CSiBaseMeasurement::L2_3], "SiL2_3Data");
    EXPECT_STREQ(CSiBaseMeasurement::m_pi8DbHeaderTableNameTable[CSiBaseMeasurement::T2], "SiT2Header");
    EXPECT_STREQ(SiBaseMeasurement.getReportText(CSiBaseMeasurement::L1_4), "L1-4");
    for (unsigned u = 0; u < CSiBaseMeasurement::ENUM_N; ++u)
    {
        // The two corrections exclude each other: 1 to 4 take the adjacent-band one, 5 to 8 the
        // background-noise one, and 0, 9 and 10 neither. The limits are plain numbers, so
        // inserting a measurement means moving them.
        EXPECT_EQ(CSiBaseMeasurement::m_eAdjBandL1XCorrecTable[u], u >= 1 && u <= 4 ? CBoolean::TRUE_ : CBoolean::FALSE_);
        EXPECT_EQ(CSiBaseMeasurement::m_eBGNoiseCorrectionTable[u], u >= 5 && u <= 8 ? CBoolean::TRUE_ : CBoolean::FALSE_);
    }
}

TEST(Reverberation, DefaultsAndTheirMeaning)
{
    EXPECT_EQ(RT60TMeas.getDefaultValue(), CRT60TMeas::T20);
    // The remote selection has its own numbering, so its default is translated through the table
    // before it is compared with T20.
    EXPECT_EQ(CRT60RemoteTSelect::m_eRT60TMeasTable[RT60RemoteTSelect.getDefaultValue()], CRT60TMeas::T20);
    EXPECT_EQ(CSiRtMode::m_eRt60MeasModeTable[CSiRtMode::T30], CRT60TMeas::T30);
    // The shown result is the selected one of highest priority: T30 first.
    for (unsigned u = 1; u < CRT60TMeas::ENUM_N; ++u)
        EXPECT_GT(CRT60TMeas::m_u32PriorityTable[u], CRT60TMeas::m_u32PriorityTable[u - 1]);
    EXPECT_STREQ(RunStatus.getReportText(COnRt60DspRunstatEvent::m_eUiRunStatTable[COnRt60DspRunstatEvent::NOISE]), "Noise");
    EXPECT_STREQ(RunStatus.getReportText(COnRt60DspRunstatEvent::m_eUiRunStatTable[COnRt60DspRunstatEvent::DECAY]), "Decay");
}

TEST(ToplineStatus, ErrorsFromMeasErrorOn)
{
    // The error flag follows from the position alone: a new status that is no error has to stand
    // before MEAS_ERROR.
    for (unsigned u = 0; u < CToplineStatus::ENUM_N; ++u)
        EXPECT_EQ(CToplineStatus::m_eErrorTable[u], u >= CToplineStatus::MEAS_ERROR ? CBoolean::TRUE_ : CBoolean::FALSE_) << u;
}

// Without a store the accessors behave as a store without a result object.
TEST(Reverberation, AccessorTablesAnswerNullWithoutAResultObject)
{
    // Relies on no store being installed when it runs. Only the getters are called, with cycles 0
    // and 1 where they take one.
    for (unsigned u = 0; u < CRT60TMeas::ENUM_N; ++u)
    {
        EXPECT_EQ(CRT60TMeas::m_eRT60ResultGetterFcnTable[u](0), nullptr);
        EXPECT_EQ(CRT60TMeas::m_eRT60StatusGetterFcnTable[u](1), nullptr);
        EXPECT_EQ(CRT60TMeas::m_eRT60MSAvgResultGetterFcnTable[u](), nullptr);
        EXPECT_EQ(CRT60TMeas::m_eRT60MSAvgStatusGetterFcnTable[u](), nullptr);
    }
}

namespace
{
// Records which range and cycle each accessor reached; getters answer a
// buffer of their own kind.
class CRecordingStore final : public Qor_Engine::CRt60ResultStoreItf
{
public:
    using Range = Qor_Engine::CRT60TMeas::Enum;
    // The comma operator first records the call and then yields the address of the buffer. Each
    // kind of getter has a buffer of its own, so the returned pointer alone tells which one was
    // reached.
    float* getResult(Range e, unsigned c) override { return note("getResult", e, c), &m_f32Result; }
    void setResult(Range e, float*, unsigned c) override { note("setResult", e, c); }
    unsigned* getStatus(Range e, unsigned c) override { return note("getStatus", e, c), &m_u32Status; }
    void setStatus(Range e, unsigned*, unsigned c) override { note("setStatus", e, c); }
    // The average accessors take no cycle, so a fixed 0 is recorded to keep the entries in one
    // format.
    float* getMSAvgResult(Range e) override { return note("getMSAvgResult", e, 0), &m_f32Avg; }
    void setMSAvgResult(Range e, float*) override { note("setMSAvgResult", e, 0); }
    unsigned* getMSAvgStatus(Range e) override { return note("getMSAvgStatus", e, 0), &m_u32AvgStatus; }
    void setMSAvgStatus(Range e, unsigned*) override { note("setMSAvgStatus", e, 0); }

    std::vector<std::string> m_aCalls;
    float m_f32Result = 0.0f, m_f32Avg = 0.0f;
    unsigned m_u32Status = 0, m_u32AvgStatus = 0;

private:
    void note(const char* psz, Range e, unsigned c)
    {
        // The range is written as its number, which lets the test build the expected text from its
        // loop index.
        m_aCalls.push_back(std::string(psz) + " " + std::to_string(e) + " " + std::to_string(c));
    }
};
}  // namespace

// The function tables reach the installed store, each entry with its own
// decay range.
TEST(Reverberation, AccessorTablesReachTheInstalledStoreByRange)
{
    using namespace Qor_Engine;
    CRecordingStore store;
    // The store is a local object and only its address is handed over, so it has to be uninstalled
    // before the test returns.
    setRt60ResultStore(&store);
    for (unsigned u = 0; u < CRT60TMeas::ENUM_N; ++u)
    {
        SCOPED_TRACE(u);
        // Starts each range with an empty list, because the comparison below expects exactly the
        // eight calls of one round.
        store.m_aCalls.clear();
        // The cycles 2, 3, 4 and 5 differ from call to call, so an accessor that passes on a wrong
        // or fixed cycle is noticed. The checks are EXPECT and not ASSERT: an ASSERT would leave
        // the function on failure and skip the removal of the store, which would leave a dangling
        // pointer for later tests.
        EXPECT_EQ(CRT60TMeas::m_eRT60ResultGetterFcnTable[u](2), &store.m_f32Result);
        CRT60TMeas::m_eRT60ResultSetterFcnTable[u](&store.m_f32Result, 3);
        EXPECT_EQ(CRT60TMeas::m_eRT60StatusGetterFcnTable[u](4), &store.m_u32Status);
        CRT60TMeas::m_eRT60StatusSetterFcnTable[u](&store.m_u32Status, 5);
        EXPECT_EQ(CRT60TMeas::m_eRT60MSAvgResultGetterFcnTable[u](), &store.m_f32Avg);
        CRT60TMeas::m_eRT60MSAvgResultSetterFcnTable[u](&store.m_f32Avg);
        EXPECT_EQ(CRT60TMeas::m_eRT60MSAvgStatusGetterFcnTable[u](), &store.m_u32AvgStatus);
        CRT60TMeas::m_eRT60MSAvgStatusSetterFcnTable[u](&store.m_u32AvgStatus);
        const std::string r = std::to_string(u);
        // Compares order, range and cycle at once; for range 3 the list begins with "getResult 3
        // 2". The extra parentheses keep the preprocessor from splitting the macro argument at the
        // commas inside the braces.
        EXPECT_EQ(store.m_aCalls, (std::vector<std::string>{
                                      "getResult " + r + " 2", "setResult " + r + " 3", "getStatus " + r + " 4",
                                      "setStatus " + r + " 5", "getMSAvgResult " + r + " 0",
                                      "setMSAvgResult " + r + " 0", "getMSAvgStatus " + r + " 0",
                                      "setMSAvgStatus " + r + " 0"}));
    }
    // Takes the store out while it still exists and then confirms that the getters answer null
    // again, as the test without a store expects.
    setRt60ResultStore(nullptr);
    EXPECT_EQ(CRT60TMeas::m_eRT60ResultGetterFcnTable[CRT60TMeas::T20](0), nullptr);
}
}  // namespace acoustics_sets_test
