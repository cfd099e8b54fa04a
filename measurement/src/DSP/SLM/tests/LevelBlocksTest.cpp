// Reset groups, the back-erase archive and the block timing.

#include "DSP/SLM/LevelAccumulators.h"
#include "DSP/SLM/LevelBlocks.h"
#include "DSP/SLM/LevelStatistics.h"
#include "DSP/SLM/SeriesAccumulators.h"
#include "testing/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace level_blocks_test
{
namespace
{
using namespace Qor_Engine;

// A level block that counts what is done to it.
class CCountingBlock final : public CBandAndReset
{
public:
    // The last three flags decide which group calls reach the object. With the defaults it takes
    // part in the reset at a measurement start and at a series start, but not in the disabling
    // when the series is full.
    CCountingBlock(uint32_t u32Max, uint32_t u32Bands, EMeasType eType, bool bResetAtStart = true,
                   bool bResetAtSeries = true, bool bDisable = false)
        : CBandAndReset(u32Max, u32Bands, eType, bResetAtStart, bResetAtSeries, bDisable)
    {
    }
    void reset() override { ++m_u32Resets; }
    void disable() override { ++m_u32Disables; }
    unsigned m_u32Resets = 0;
    unsigned m_u32Disables = 0;
};

// One word of state: the number of the snapshot it was in.
class CCounterParticipant final : public CBackErase
{
public:
    // The same call saves and restores: the archive's direction decides whether the word is
    // written out or loaded back into m_u32Value.
    void BackEraseSerialize(CBackEraseArchive& archive) override { archive.SerializeU32(m_u32Value); }
    // Must match the number of words BackEraseSerialize moves, because the slice is sized from
    // these counts.
    unsigned BackEraseGetNWords() override { return 1; }
    uint32_t m_u32Value = 0;
};

class CLevelBlocksTest : public testing::Test
{
protected:
    // Start type, callback and block size are static and would carry over into the next test.
    ~CLevelBlocksTest() override
    {
        CBandAndReset::m_StartType = CBandAndReset::RESET_AT_START;
        CBandAndReset::setIntervalResetOnMeasStart(nullptr);
        CNSamples::SetNSamples(960);
    }
};

// ReadSlice takes the number of snapshots to go back and returns in the same variable how many it
// went. 0 counts as 1, and the reach is capped at the number written and at 20: with 30 written
// and 50 asked it goes back 20, to snapshot 30 + 1 - 20 = 11.
TEST_F(CLevelBlocksTest, EraseGoesBackAtMostWhatWasWrittenAndTwentySnapshots)
{
    struct SCase
    {
        unsigned u32Written;
        unsigned u32Asked;
        unsigned u32GoneBack;
    };
    const SCase aCases[] = {
        {1, 0, 1},  // 0 asks for the last snapshot
        {25, 0, 1},
        {0, 0, 0},  // nothing to go back to
        {0, 5, 0},
        {7, 3, 3},
        {7, 50, 7},
        {30, 50, 20},
        {21, 20, 20},
    };
    CCounterParticipant p;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.u32Written << " written, " << c.u32Asked << " asked");
        CBackErase::Init();  // a second creation also starts the ring afresh
        for (unsigned i = 1; i <= c.u32Written; ++i)
        {
            p.m_u32Value = i;
            CBackErase::WriteNextSlice();
        }
        p.m_u32Value = 1000;  // the present, after the last snapshot
        unsigned n = c.u32Asked;
        CBackErase::ReadSlice(n);
        EXPECT_EQ(n, c.u32GoneBack);
        EXPECT_EQ(p.m_u32Value, c.u32GoneBack == 0 ? 1000u : c.u32Written + 1 - c.u32GoneBack);
        // The archive must be back at writing after a restore, or the next snapshot would load
        // instead of save.
        EXPECT_EQ(CBackErase::m_BackEraseArchive.GetDirection(), CBackEraseArchive::DIR_WRITING);
    }
}

// The ring has 21 places, one more than can be gone back; the write index wraps to 0 while the
// count of snapshots runs on.
TEST_F(CLevelBlocksTest, WritePositionWrapsAfterTwentyOneSnapshots)
{
    CCounterParticipant p;
    CBackErase::Init();
    for (unsigned i = 1; i <= 20; ++i)
        CBackErase::WriteNextSlice();
    EXPECT_EQ(CBackErase::m_BackEraseArchive.GetWriteIndex(), 20u);
    CBackErase::WriteNextSlice();
    EXPECT_EQ(CBackErase::m_BackEraseArchive.GetWriteIndex(), 0u);
    EXPECT_EQ(CBackErase::m_BackEraseArchive.GetSlicesWritten(), 21u);

    zeltest::CLogCapture log;
    uint32_t au32Big[2] = {};
    CBackErase::m_BackEraseArchive.Write(au32Big, 2);  // the slice holds one word
    EXPECT_EQ(log.count(CRIT, "Expression : 0"), 1u);
}

// Every level block that can be taken back restores the state of the snapshot.
TEST_F(CLevelBlocksTest, ErasedBlocksShowTheirSnapshotState)
{
    CLeq leq(4, MEAS_TYPE_MEASUREMENT);
    CLEQdt dt(4, 1.0f);
    CLEQdtForcedReset forced(4, 0.5f);
    CArrMinMax minmax(4, MEAS_TYPE_MEASUREMENT);
    CLevelStatistics stats(192.7f, 1.0f, 4);
    CMSAverage avg(4);
    CLeqGlide glide;
    CBackErase::Init();
    // Init runs after all blocks exist, and the slice holds the sum of their words, here 4470. A
    // block that saves one word more or less changes this sum.
    EXPECT_EQ(CBackErase::m_BackEraseArchive.GetSliceWords(),
              (2 * 4 + 2) + (2 * 4 + 3) + (2 * 4 + 2) + 2 * 4 + 4 * (194 + 7) + (2 * 4 + 3) + 9 + (3600 + 2) + 5);

    auto feed = [&](unsigned n, float v) {
        const float values[4] = {v, 2 * v, 3 * v, 4 * v};
        for (unsigned i = 0; i < n; ++i)
        {
            leq.addSample(values);
            dt.add(values);
            dt.getAndReset();  // as the owner reads it, every block
            forced.add(values);
            minmax.addSample(values);
            stats.addSample(values);
            glide.addSample(values, CLeqGlide::BLOCK_RUNNING);
        }
    };
    // dt is left out because its read also resets; its restored state is checked below by when its
    // interval completes.
    auto snapshot = [&] {
        std::vector<float> s;
        auto put = [&](const float* p, unsigned n) { s.insert(s.end(), p, p + n); };
        put(leq.getLeq(false), 4);
        put(forced.getLastMeas(), 4);
        put(minmax.getMax(false), 4);
        put(stats.getResult(3), 4);
        put(avg.getAverage(), 4);
        put(glide.getResults(), 4);
        put(glide.getMaxima(), 4);
        s.push_back(static_cast<float>(glide.getUpdateCount()));
        return s;
    };
    feed(250, 0.01f);
    const float pos[4] = {1.0f, 2.0f, 3.0f, 4.0f};
    avg.SetPosition(pos);
    avg.AddPositionToCumulated();
    CBackErase::WriteNextSlice();
    const std::vector<float> before = snapshot();
    // Blocks 251 to 325 run past block 300, the end of dt's third second, so the restore has to
    // undo a completed interval and not just a partial sum.
    feed(75, 5.0f);  // a loud event to be erased, in the middle of a second
    avg.SetPosition(pos);
    avg.AddPositionToCumulated();
    EXPECT_NE(snapshot(), before);

    unsigned n = 1;
    CBackErase::ReadSlice(n);
    EXPECT_EQ(snapshot(), before);
    // The interval Leq goes on from where it stood: 50 blocks into its
    // second, 50 more complete it.
    feed(49, 0.01f);
    EXPECT_TRUE(std::signbit(dt.getAndReset()[0]));
    feed(1, 0.01f);
    // feed has read this interval once already; a second read before the next block shows it
    // again.
    EXPECT_NEAR(dt.getAndReset()[0], 0.01f, 1e-8f);  // a float sum of 100 x 0.01
}

// The expected vectors follow the order of all: spectral, wideband, logging, remote,
// loggingSpectral, series.
TEST_F(CLevelBlocksTest, GroupOperationsPickTheirObjects)
{
    CCountingBlock spectral(132, 36, MEAS_TYPE_MEASUREMENT);
    CCountingBlock wideband(1, 1, MEAS_TYPE_MEASUREMENT);
    CCountingBlock logging(1, 1, MEAS_TYPE_LOGGING);
    CCountingBlock remote(1, 1, MEAS_TYPE_REMOTE);
    CCountingBlock loggingSpectral(132, 36, MEAS_TYPE_LOGGING);
    CCountingBlock series(132, 36, MEAS_TYPE_MEASUREMENT, false, true, true);
    std::vector<CCountingBlock*> all = {&spectral, &wideband, &logging, &remote, &loggingSpectral, &series};
    // Reads the counts and clears them, so each comparison sees just the calls since the last one.
    auto resets = [&] {
        std::vector<unsigned> r;
        for (CCountingBlock* p : all)
        {
            r.push_back(p->m_u32Resets);
            p->m_u32Resets = 0;
        }
        return r;
    };
    using V = std::vector<unsigned>;

    CBandAndReset::setnBands(36);  // the band count in use: nothing happens
    EXPECT_EQ(resets(), (V{0, 0, 0, 0, 0, 0}));
    // Objects with a maximum of one band keep it and are not reset; the three built for up to 132
    // bands are.
    CBandAndReset::setnBands(132);
    EXPECT_EQ(resets(), (V{1, 0, 0, 0, 1, 1}));
    EXPECT_EQ(spectral.getnBands(), 132u);
    EXPECT_EQ(wideband.getnBands(), 1u);

    CBandAndReset::ResetDtObjects(MEAS_TYPE_MEASUREMENT);
    EXPECT_EQ(resets(), (V{0, 0, 0, 0, 0, 0}));
    // The interval reset goes by type and also leaves out the spectral logging object; for
    // MEAS_TYPE_MEASUREMENT it finds nothing to reset.
    CBandAndReset::ResetDtObjects(MEAS_TYPE_LOGGING);
    EXPECT_EQ(resets(), (V{0, 0, 1, 0, 0, 0}));
    CBandAndReset::ResetDtObjects(MEAS_TYPE_REMOTE);
    EXPECT_EQ(resets(), (V{0, 0, 0, 1, 0, 0}));

    // Static because the callback is a lambda without captures; zeroed apart from its definition
    // so that a repeated run of the test starts from 0 again.
    static unsigned s_u32IntervalResets;
    s_u32IntervalResets = 0;
    CBandAndReset::setIntervalResetOnMeasStart([] { ++s_u32IntervalResets; });
    CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_SPLIT, CBandAndReset::RST_ALL);
    EXPECT_EQ(CBandAndReset::m_StartType, CBandAndReset::RESET_AT_SPLIT);
    EXPECT_EQ(resets(), (V{1, 1, 1, 1, 1, 0}));  // the series object is not reset by a start
    EXPECT_EQ(s_u32IntervalResets, 1u);
    CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_START, CBandAndReset::RST_WIDEBAND);
    EXPECT_EQ(resets(), (V{0, 1, 1, 1, 0, 0}));
    // A direct group reset does not look at the start flag, so the series object is reset here
    // too.
    CBandAndReset::ResetObjects(CBandAndReset::RST_SPECTRAL);
    EXPECT_EQ(resets(), (V{1, 0, 0, 0, 1, 1}));
    CBandAndReset::ResetObjectsOnMeasSeriesStart(CBandAndReset::RST_ALL);
    EXPECT_EQ(resets(), (V{1, 1, 1, 1, 1, 1}));

    CBandAndReset::DisableObjectOnMeasSeriesFull();
    EXPECT_EQ(series.m_u32Disables, 1u);
    EXPECT_EQ(spectral.m_u32Disables, 0u);
}

TEST_F(CLevelBlocksTest, AnObjectGoneOutOfOrderLeavesNoEntryBehind)
{
    auto first = std::make_unique<CCountingBlock>(1, 1, MEAS_TYPE_MEASUREMENT);
    CCountingBlock second(1, 1, MEAS_TYPE_MEASUREMENT);
    // This is the reset of unique_ptr and deletes the block. Its entry must leave the list with
    // it, or ResetObjects would call through a dangling pointer.
    first.reset();  // destroyed before the younger one
    CBandAndReset::ResetObjects(CBandAndReset::RST_ALL);
    EXPECT_EQ(second.m_u32Resets, 1u);
}

// Notifiers in their list order, each told once.
std::vector<std::string> g_Calls;
class CTw final : public CUpdTimeWeightOnNSamples
{
    void setTimeWeighting() override { g_Calls.push_back("time weighting"); }
};
class CTimerListener final : public CUpdTimerOnNSamples
{
    void UpdateOnNSamplesChange() override { g_Calls.push_back("timer"); }
};
class CInterval final : public CUpdSampleBlockIntervalOnNSamples
{
    void UpdateIntervalOnNSamplesChange() override { g_Calls.push_back("interval"); }
};
class CTransition final : public CUpdTransitionSmoothingOnNSamples
{
    void GenerateExpTransition() override { g_Calls.push_back("transition"); }
};

// At 96000 samples per second a block of 480 gives 200 blocks per second of 5 ms each; a request
// for 2000 is cut to the maximum of 960.
TEST_F(CLevelBlocksTest, BlockSizeChangeTellsEveryList)
{
    struct SCase
    {
        unsigned u32Asked;
        unsigned u32Samples;
        float f32BlocksPerSecond;
        float f32PeriodMs;
    };
    const SCase aCases[] = {
        {480, 480, 200.0f, 5.0f},
        {96, 96, 1000.0f, 1.0f},
        {960, 960, 100.0f, 10.0f},
        {2000, 960, 100.0f, 10.0f},
    };
    // Created in the reverse of the order expected below, so the order seen comes from the lists
    // and not from construction.
    CTransition transition;
    CInterval interval;
    CTimerListener timer;
    CTw tw;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Asked);
        g_Calls.clear();
        CNSamples::SetNSamples(c.u32Asked);
        EXPECT_EQ(CNSamples::m_gNSamples, c.u32Samples);
        EXPECT_FLOAT_EQ(CNSamples::m_gFreqPerBlock, c.f32BlocksPerSecond);
        EXPECT_FLOAT_EQ(CNSamples::m_gPeriodPerBlockMs, c.f32PeriodMs);
        EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "time weighting"), 1);
        EXPECT_EQ(g_Calls.front(), "time weighting");
        EXPECT_EQ(g_Calls.back(), "transition");
        EXPECT_EQ(std::find(g_Calls.begin(), g_Calls.end(), "timer") < std::find(g_Calls.begin(), g_Calls.end(), "interval"),
                  true);
    }
    EXPECT_EQ(blocksOfMs(370.0f), 37u);

    zeltest::CLogCapture log;
    // The list is full with the first object, so the second is logged and left out, and the change
    // below reaches one transition.
    CTransition second;  // the list holds one
    EXPECT_EQ(log.count("m_ObjCount<CUpdTransitionSmoothingOnNSamples::MAXOBJECTS"), 1u);
    g_Calls.clear();
    CNSamples::SetNSamples(960);
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "transition"), 1);
}
}  // namespace
}  // namespace level_blocks_test
