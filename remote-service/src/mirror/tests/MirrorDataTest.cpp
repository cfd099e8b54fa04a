// The mirror of measurement-program values: validity, the items' setters and
// getters, and the synchronisation walk against a fake ZelNonTA.

#include "LogCapture.h"
#include "MirrorTestSupport.h"
#include "mirror/MirrorData.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace mirror_data_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Returns -1 if nothing was thrown, which none of the expected causes equals. An exception of
// another type passes through and fails the test.
int causeOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const mirrordata_exception& ex) {
        return ex.cause();
    }
    return -1;
}

// Every item set, as one synchronisation brings them.
void fillAll(CMirrorData& mirror)
{
    // An ASSERT in a helper leaves the helper, not the test that called it; callers that need a
    // filled mirror therefore check isValid() themselves. The values are the indices 0 to 3, so
    // the third gliding time gets 2.
    for (unsigned u = 0; u < CMirrorData::NUM_GLIDING_TIMES; ++u) {
        ASSERT_EQ(mirror.setGlidingEqTime(static_cast<CParams::Enum>(CParams::SLM_GLIDLEQ_1 + u), u), 0);
    }
    for (unsigned u = 0; u < CMirrorData::NUM_PERCENTILES; ++u) {
        // Gives 0, 5, 10 and so on up to 30 for the seventh, all within the accepted 0 to 100.
        ASSERT_EQ(mirror.setPercentileValue(static_cast<CParams::Enum>(CParams::SLM_PERCENTILE_1 + u), 5.0f * u), 0);
    }
    ASSERT_EQ(mirror.setSpectrumHoldTime(CParams::SLM_SPECTRUM_HOLD_TIME, CSlmSpectrumHoldTime::SECONDS_5), 0);
    // The lengths leave out the terminating zero: 7 characters here, 12 in the serial number
    // below.
    ASSERT_EQ(mirror.setProductVersion(CParams::FW_VERSION, "3.0.0.1", 7), 0);
    ASSERT_EQ(mirror.setProductSerialNumber(CParams::SERIAL_NO_STRING, "B7R-00001-01", 12), 0);
    ASSERT_EQ(mirror.setMeasFunction(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME), 0);
    ASSERT_EQ(mirror.setProgramLostState(CParams::PROGRAM_LOST, CProgramLostState::NORMAL, kControlSocketThread), 0);
}

// The sixteen items in the order in which the synchronisation asks for them. One test compares the
// queries with this array position by position, so entries must not be rearranged for looks.
constexpr CParams::Enum kaItems[] = {
    CParams::SLM_GLIDLEQ_1,    CParams::SLM_GLIDLEQ_2,    CParams::SLM_GLIDLEQ_3,
    CParams::SLM_GLIDLEQ_4,    CParams::SLM_PERCENTILE_1, CParams::SLM_PERCENTILE_2,
    CParams::SLM_PERCENTILE_3, CParams::SLM_PERCENTILE_4, CParams::SLM_PERCENTILE_5,
    CParams::SLM_PERCENTILE_6, CParams::SLM_PERCENTILE_7, CParams::SLM_SPECTRUM_HOLD_TIME,
    CParams::FW_VERSION,       CParams::SERIAL_NO_STRING, CParams::MEAS_FUNCTION,
    CParams::PROGRAM_LOST,
};

// Marks every item but one as updated, without values.
void markAllBut(CMirrorData& mirror, CParams::Enum eLeftOut)
{
    // With a parameter that is not in the list, such as UNDEF, nothing is left out and the mirror
    // becomes valid.
    for (const CParams::Enum e : kaItems) {
        if (e != eLeftOut) {
            ASSERT_EQ(mirror.setUpdateMaskOnly(e), 0) << e;
        }
    }
}

class CMirror : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Mirror.setLinks(&m_Links);
        // The flag is static and so shared by all mirrors in the process. Without the reset, an
        // earlier test's first synchronisation would use up the single documentation write that a
        // later test counts.
        CMirrorData::m_bRunPostMirrorSyncOnce = false;
    }
    void TearDown() override { CMirrorData::m_bRunPostMirrorSyncOnce = false; }

    CMirrorData m_Mirror;
    CFakeMirrorLinks m_Links{m_Mirror};
};
}  // namespace

TEST_F(CMirror, BeforeTheFirstSynchronisation)
{
    std::string strSerial;
    std::string strVersion;
    m_Mirror.getSerialAndVersion(strSerial, strVersion);
    // Serial number, version and hold time can be read before the mirror is valid and give
    // placeholders or a default; the getters further down throw instead.
    EXPECT_EQ(strSerial, "B7R-xxxxx-xx");
    EXPECT_EQ(strVersion, "0.0.0.0");
    EXPECT_FALSE(m_Mirror.isValid());
    // An invalid mirror answers yes here, although getProgramLostState() throws in the same state.
    EXPECT_TRUE(m_Mirror.isProgramLostStateOk());
    EXPECT_EQ(m_Mirror.getSpectrumHoldTime(), CSlmSpectrumHoldTime::SECONDS_3);
    EXPECT_EQ(causeOf([&] { m_Mirror.getMeasureFunction(); }), mirrordata_exception::NOT_INITIALIZED);
    EXPECT_EQ(causeOf([&] { m_Mirror.getProgramLostState(); }), mirrordata_exception::NOT_INITIALIZED);
    EXPECT_EQ(causeOf([&] { m_Mirror.getGlidingEqTime(CParams::SLM_GLIDLEQ_1); }),
              mirrordata_exception::NOT_INITIALIZED);
    EXPECT_EQ(causeOf([&] { m_Mirror.getPercentileValue(CParams::SLM_PERCENTILE_1); }),
              mirrordata_exception::NOT_INITIALIZED);

    // The values from before the first synchronisation, once valid.
    markAllBut(m_Mirror, CParams::UNDEF);
    // Marking sets the bits without storing anything, so the getters now give the values the
    // mirror was constructed with.
    ASSERT_TRUE(m_Mirror.isValid());
    EXPECT_EQ(m_Mirror.getGlidingEqTime(CParams::SLM_GLIDLEQ_1), CGlidingTime::SECONDS_5);
    EXPECT_EQ(m_Mirror.getGlidingEqTime(CParams::SLM_GLIDLEQ_2), CGlidingTime::MINUTES_10);
    EXPECT_EQ(m_Mirror.getGlidingEqTime(CParams::SLM_GLIDLEQ_3), CGlidingTime::MINUTES_15);
    EXPECT_EQ(m_Mirror.getGlidingEqTime(CParams::SLM_GLIDLEQ_4), CGlidingTime::MINUTES_60);
    const float af32Percentiles[] = {1.0f, 5.0f, 10.0f, 50.0f, 90.0f, 95.0f, 99.0f};
    for (unsigned u = 0; u < 7; ++u) {
        EXPECT_EQ(m_Mirror.getPercentileValue(static_cast<CParams::Enum>(CParams::SLM_PERCENTILE_1 + u)),
                  af32Percentiles[u]);
    }
    EXPECT_EQ(m_Mirror.getMeasureFunction(), CMeasFunction::SLM);
    EXPECT_EQ(m_Mirror.getProgramLostState(), CProgramLostState::NORMAL);
}

// The bits lie in groups: gliding times from 0x1, percentiles from 0x100, texts from 0x10000,
// function and hold time from 0x100000, and the program state at the top. First and last members
// are tested where a group is a range.
TEST_F(CMirror, EachItemHasItsOwnUpdateBit)
{
    const struct
    {
        CParams::Enum eParam;
        uint32_t u32Bit;
    } aCases[] = {
        {CParams::SLM_GLIDLEQ_1, 0x1},          {CParams::SLM_GLIDLEQ_4, 0x8},
        {CParams::SLM_PERCENTILE_1, 0x100},     {CParams::SLM_PERCENTILE_7, 0x4000},
        {CParams::FW_VERSION, 0x10000},         {CParams::SERIAL_NO_STRING, 0x20000},
        {CParams::MEAS_FUNCTION, 0x100000},     {CParams::SLM_SPECTRUM_HOLD_TIME, 0x200000},
        {CParams::PROGRAM_LOST, 0x80000000},
    };
    for (const auto& c : aCases) {
        // Without the reset the bits would add up from case to case.
        m_Mirror.resetMirror();
        ASSERT_EQ(m_Mirror.setUpdateMaskOnly(c.eParam), 0);
        uint32_t u32Complete = 0;
        uint32_t u32Actual = 0;
        m_Mirror.debug_getUpdateMasks(u32Complete, u32Actual);
        // 0xF for four gliding times, 0x7F00 for seven percentiles, 0x30000 for the two texts,
        // 0x300000 for function and hold time and 0x80000000 for the program state add up to this
        // mask.
        EXPECT_EQ(u32Complete, 0x80337F0Fu);
        EXPECT_EQ(u32Actual, c.u32Bit) << c.eParam;
    }
    // A parameter that is not mirrored has no bit and is refused.
    EXPECT_EQ(m_Mirror.setUpdateMaskOnly(CParams::RUN_STATUS), -1);
}

TEST_F(CMirror, ValidOnceEveryItemHasArrivedUntilTheNextReset)
{
    fillAll(m_Mirror);
    ASSERT_TRUE(m_Mirror.isValid());
    EXPECT_EQ(m_Mirror.getMeasureFunction(), CMeasFunction::REVERBERATION_TIME);
    // fillAll stored the index 2 for the third gliding time, which is read back as SECONDS_10.
    EXPECT_EQ(m_Mirror.getGlidingEqTime(CParams::SLM_GLIDLEQ_3), CGlidingTime::SECONDS_10);
    // The seventh percentile was filled with 5 * 6 = 30.
    EXPECT_EQ(m_Mirror.getPercentileValue(CParams::SLM_PERCENTILE_7), 30.0f);
    EXPECT_EQ(m_Mirror.getSpectrumHoldTime(), CSlmSpectrumHoldTime::SECONDS_5);

    // A reset takes back the update bits alone. The getters that check validity refuse again,
    // while the stored values remain until new ones arrive.
    m_Mirror.resetMirror();
    EXPECT_FALSE(m_Mirror.isValid());
    EXPECT_EQ(causeOf([&] { m_Mirror.getMeasureFunction(); }), mirrordata_exception::NOT_INITIALIZED);
    // The values stay.
    std::string strSerial;
    std::string strVersion;
    m_Mirror.getSerialAndVersion(strSerial, strVersion);
    EXPECT_EQ(strSerial, "B7R-00001-01");
    EXPECT_EQ(m_Mirror.getSpectrumHoldTime(), CSlmSpectrumHoldTime::SECONDS_5);
}

TEST_F(CMirror, SettersRefuseAnotherItemsParameter)
{
    // Each setter gets a parameter that belongs to another item, with a value that would be
    // harmless for its own, so the refusal comes from the parameter.
    EXPECT_EQ(m_Mirror.setGlidingEqTime(CParams::SLM_PERCENTILE_1, 0), -1);
    EXPECT_EQ(m_Mirror.setPercentileValue(CParams::SLM_GLIDLEQ_1, 10.0f), -1);
    EXPECT_EQ(m_Mirror.setSpectrumHoldTime(CParams::MEAS_FUNCTION, 0), -1);
    EXPECT_EQ(m_Mirror.setMeasFunction(CParams::SLM_SPECTRUM_HOLD_TIME, 0), -1);
    EXPECT_EQ(m_Mirror.setProgramLostState(CParams::MEAS_FUNCTION, 1, kControlSocketThread), -1);
    EXPECT_EQ(m_Mirror.setProductVersion(CParams::SERIAL_NO_STRING, "x", 1), -1);
    EXPECT_EQ(m_Mirror.setProductSerialNumber(CParams::FW_VERSION, "x", 1), -1);
    uint32_t u32Complete = 0;
    uint32_t u32Actual = 0;
    m_Mirror.debug_getUpdateMasks(u32Complete, u32Actual);
    EXPECT_EQ(u32Actual, 0u);
    // A refused program state must not reach the stream core either, even with the value 1.
    EXPECT_TRUE(m_Links.streamCore().empty());

    // The mirror is made valid first, so that a missing synchronisation cannot be the cause that
    // the getters report.
    fillAll(m_Mirror);
    EXPECT_EQ(causeOf([&] { m_Mirror.getGlidingEqTime(CParams::SLM_PERCENTILE_1); }),
              mirrordata_exception::EQ_TIME_INDEX);
    EXPECT_EQ(causeOf([&] { m_Mirror.getPercentileValue(CParams::SLM_GLIDLEQ_4); }),
              mirrordata_exception::PERCENTILE_INDEX);
}

TEST_F(CMirror, PercentilesOutsideZeroToHundredAreRefused)
{
    // Both limits belong to the range. NaN needs a case of its own because it compares false with
    // everything, so a test for "below 0 or above 100" would let it pass.
    const struct
    {
        float f32Value;
        int iResult;
    } aCases[] = {
        {0.0f, 0},   {100.0f, 0}, {99.9f, 0}, {120.0f, -1}, {100.01f, -1}, {-0.5f, -1},
        {std::numeric_limits<float>::quiet_NaN(), -1},
    };
    for (const auto& c : aCases) {
        m_Mirror.resetMirror();
        EXPECT_EQ(m_Mirror.setPercentileValue(CParams::SLM_PERCENTILE_3, c.f32Value), c.iResult) << c.f32Value;
        uint32_t u32Complete = 0;
        uint32_t u32Actual = 0;
        m_Mirror.debug_getUpdateMasks(u32Complete, u32Actual);
        // 0x400 is 0x100 << 2, the bit of the third percentile; a refused value leaves it unset.
        EXPECT_EQ(u32Actual, c.iResult == 0 ? 0x400u : 0u) << c.f32Value;
    }
    // A refused percentile keeps the mirror invalid.
    m_Mirror.resetMirror();
    // With the other fifteen items marked, validity hangs on this percentile alone: 120 keeps the
    // mirror invalid, 12.5 then completes it.
    markAllBut(m_Mirror, CParams::SLM_PERCENTILE_3);
    EXPECT_EQ(m_Mirror.setPercentileValue(CParams::SLM_PERCENTILE_3, 120.0f), -1);
    EXPECT_FALSE(m_Mirror.isValid());
    EXPECT_EQ(m_Mirror.setPercentileValue(CParams::SLM_PERCENTILE_3, 12.5f), 0);
    EXPECT_TRUE(m_Mirror.isValid());
}

TEST_F(CMirror, ProgramLostIsReportedOnlyWhenValidAndEndsTheStreams)
{
    EXPECT_EQ(m_Mirror.setProgramLostState(CParams::PROGRAM_LOST, CProgramLostState::PROGRAM_LOST, kControlSocketThread),
              0);
    // Not valid yet: lines are not blamed.
    EXPECT_TRUE(m_Mirror.isProgramLostStateOk());
    // The stream core hears of the loss even though the mirror is not valid yet; validity matters
    // just for the question above.
    EXPECT_EQ(m_Links.streamCore(), std::vector<uint32_t>{CProgramLostState::PROGRAM_LOST});

    // This also sets the state back to NORMAL, so the next check starts from a running program.
    fillAll(m_Mirror);
    EXPECT_TRUE(m_Mirror.isProgramLostStateOk());
    m_Mirror.setProgramLostState(CParams::PROGRAM_LOST, CProgramLostState::PROGRAM_LOST, kControlSocketThread);
    EXPECT_FALSE(m_Mirror.isProgramLostStateOk());
    // An altered overlay is no lost program.
    m_Mirror.setProgramLostState(CParams::PROGRAM_LOST, CProgramLostState::OVERLAY_ALTERED, kControlSocketThread);
    EXPECT_TRUE(m_Mirror.isProgramLostStateOk());
    // Four states were set: lost, normal, lost, altered. The two losses were passed on, the others
    // not.
    EXPECT_EQ(m_Links.streamCore().size(), 2u);
}

TEST_F(CMirror, TextsAreKeptUpTo115CharactersAndCopiedWithTheirTerminator)
{
    // The text is longer than the mirror keeps and the buffer below is larger than both, so the
    // cut to 115 is the mirror's own.
    const std::string strLong(200, 'v');
    m_Mirror.setProductVersion(CParams::FW_VERSION, strLong.c_str(), strLong.size());
    char szBuffer[256];
    EXPECT_EQ(m_Mirror.getVersion(szBuffer, sizeof(szBuffer)), 115u);
    EXPECT_EQ(std::string(szBuffer), std::string(115, 'v'));

    m_Mirror.setProductSerialNumber(CParams::SERIAL_NO_STRING, "B7R-12345-67", 12);
    char szSmall[5];
    // Five bytes take four characters and the zero; the returned length does not count the zero.
    EXPECT_EQ(m_Mirror.getSerial(szSmall, sizeof(szSmall)), 4u);
    EXPECT_STREQ(szSmall, "B7R-");
    // A null buffer copies nothing and gives 0, whatever size is claimed.
    EXPECT_EQ(m_Mirror.getSerial(nullptr, 10), 0u);
}

TEST(MirrorDataException, TextsOfTheCauses)
{
    CLogCapture log;
    // Causes 1 to 3 are those of the mirror's getters; 4 lies beyond them and shows the text for
    // an unknown number.
    const struct
    {
        int iCause;
        const char* pszText;
    } aCases[] = {
        {0, "no exception"},
        {1, "Mirror data not initialized"},
        {2, "EQ time index out of range"},
        {3, "Precentile index out of range"},
        {4, "unknown mirrordata exception cause"},
    };
    for (const auto& c : aCases) {
        try {
            throwMirrorDataException(c.iCause);
        } catch (const mirrordata_exception& ex) {
            EXPECT_STREQ(ex.what(), c.pszText);
            EXPECT_EQ(ex.cause(), c.iCause);
        }
    }
    // Throwing is logged with the cause, and the loop throws cause 3 once.
    EXPECT_EQ(log.count(DEBUG, "Throwing a mirrordata_exception: cause 3"), 1u);
}

TEST_F(CMirror, SynchronisationQueriesTheListInOrderTheFirstOneSilently)
{
    // The order of the synchronisation list.
    const auto& aeOrder = kaItems;
    ASSERT_EQ(m_Mirror.syncMirror(kControlWorkerThread, CMirrorData::SYNC_ALL), 0);
    const auto queries = m_Links.queries();
    // Checked with ASSERT, because the loop below indexes the expected order by the position of
    // each query.
    ASSERT_EQ(queries.size(), std::size(aeOrder));
    for (std::size_t i = 0; i < queries.size(); ++i) {
        EXPECT_EQ(queries[i].eParam, aeOrder[i]) << i;
        // The first query alone is silent; that is the one that goes unanswered when ZelNonTA is
        // not running.
        EXPECT_EQ(queries[i].bSilent, i == 0) << i;
    }
    ASSERT_TRUE(m_Mirror.isValid());
    // This and the values below are the fake's answers, so they differ from the defaults checked
    // in the first test.
    EXPECT_EQ(m_Mirror.getMeasureFunction(), CMeasFunction::STIPA);
    EXPECT_EQ(m_Mirror.getGlidingEqTime(CParams::SLM_GLIDLEQ_4), CGlidingTime::SECONDS_15);
    EXPECT_EQ(m_Mirror.getPercentileValue(CParams::SLM_PERCENTILE_2), 50.0f);
    EXPECT_EQ(m_Mirror.getSpectrumHoldTime(), CSlmSpectrumHoldTime::SECONDS_10);
    std::string strSerial;
    std::string strVersion;
    m_Mirror.getSerialAndVersion(strSerial, strVersion);
    EXPECT_EQ(strSerial, "B7R-54321-09");
    EXPECT_EQ(strVersion, "2.7.1.0");

    // The documentation files are written after the first walk only.
    EXPECT_EQ(m_Links.documentationWrites(), 1);
    ASSERT_EQ(m_Mirror.syncMirror(kControlWorkerThread, CMirrorData::SYNC_ALL), 0);
    // Still 1: the static flag remembers the first successful walk, and the second one writes
    // nothing more.
    EXPECT_EQ(m_Links.documentationWrites(), 1);
}

TEST_F(CMirror, SynchronousModeLeavesTheMeasurementFunctionToTheConfigurationLoad)
{
    // Gives the measurement function a value and its update bit beforehand, since the walk below
    // does not ask for it.
    fillAll(m_Mirror);
    ASSERT_EQ(m_Mirror.syncMirror(kControlWorkerThread, CMirrorData::SYNC_SYNCHRONOUS), 0);
    for (const auto& q : m_Links.queries()) {
        EXPECT_NE(q.eParam, CParams::MEAS_FUNCTION);
    }
    // The sixteen items less the measurement function.
    EXPECT_EQ(m_Links.queries().size(), 15u);
    ASSERT_TRUE(m_Mirror.isValid());
    // The function set by fillAll survives; the fake would have answered STIPA. That the mirror is
    // valid shows that the walk did not leave the function's bit missing.
    EXPECT_EQ(m_Mirror.getMeasureFunction(), CMeasFunction::REVERBERATION_TIME);
}

TEST_F(CMirror, AQueryWithoutAnswerEndsTheSynchronisation)
{
    m_Links.unanswered = {CParams::SLM_PERCENTILE_1};
    EXPECT_EQ(m_Mirror.syncMirror(kControlWorkerThread, CMirrorData::SYNC_ALL), -1);
    // Four gliding times were answered and the first percentile was not: five queries, and none
    // after the failure.
    EXPECT_EQ(m_Links.queries().size(), 5u);
    EXPECT_FALSE(m_Mirror.isValid());
    // A walk that was broken off does not count as the first one, so the documentation is not
    // written.
    EXPECT_EQ(m_Links.documentationWrites(), 0);

    // ZelNonTA not running: the very first query ends it.
    m_Links.unanswered = {CParams::SLM_GLIDLEQ_1};
    EXPECT_EQ(m_Mirror.syncMirror(kControlWorkerThread, CMirrorData::SYNC_ALL), -1);
    // The fake's list goes on growing: the five queries from before and the one that failed now.
    EXPECT_EQ(m_Links.queries().size(), 6u);
}

TEST_F(CMirror, APartlyRefusedSynchronisationLeavesTheMirrorInvalid)
{
    CLogCapture log;
    // The fake answers each percentile with a value above 100, which the setter refuses.
    m_Links.f32Percentile = 120.0f;
    // All queries were answered, so the walk returns 0 although values were refused. A caller that
    // needs a usable mirror has to ask isValid() as well.
    EXPECT_EQ(m_Mirror.syncMirror(kControlWorkerThread, CMirrorData::SYNC_ALL), 0);
    EXPECT_FALSE(m_Mirror.isValid());
    // The two masks differ by 0x7F00, the bits of the seven percentiles.
    EXPECT_EQ(log.count(ERROR, "Failed to sync mirror completely: complete = 80337F0F, actual = 8033000F"), 1u);
}

// Uses a mirror of its own instead of the fixture, whose SetUp would link it.
TEST(MirrorUnlinked, QueriesFailUntilTheProgramLinksTheMirror)
{
    CLogCapture log;
    CMirrorData mirror;
    EXPECT_EQ(mirror.queryPid(CParams::FW_VERSION, kControlWorkerThread, false), -1);
    EXPECT_EQ(mirror.syncMirror(kControlWorkerThread, CMirrorData::SYNC_ALL), -1);
    // At least one and not an exact number, since both calls above run without links and may each
    // log.
    EXPECT_GE(log.count(ERROR, "Mirror data: no link to ZelNonTA"), 1u);
}
}  // namespace mirror_data_test
