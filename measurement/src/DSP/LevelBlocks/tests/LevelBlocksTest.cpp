// The sample-block intervals, and the capacity of the reset groups that
// restart them with a measurement.

#include "DSP/LevelBlocks/NVoiceMicSamples.h"
#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/SLM/LevelBlocks.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <deque>

namespace level_blocks_test
{

using namespace Qor_Engine;

namespace
{
// Puts the block size back to 960 for the tests that follow.
struct CRestoreBlockSize
{
    // The block size is static and outlives a test; a destructor also restores it when a failed
    // ASSERT leaves the test early.
    ~CRestoreBlockSize() { CNSamples::SetNSamples(960); }
};

class CTestBlock : public CBandAndReset
{
public:
    using CBandAndReset::CBandAndReset;
    // Counting the calls shows which blocks took part in a group reset.
    void reset() override { ++m_iResets; }
    int m_iResets = 0;
};

TEST(ResetGroups, TheRegistryHolds194LevelBlocksAndRefusesTheNext)
{
    // Must exist before the blocks are built, because the refusal is detected by its assertion
    // text in the log.
    zeltest::CLogCapture logs;
    ASSERT_EQ(CBandAndReset::MAXOBJECTS, 194u);
    // Only the program's global level blocks (the event marker) hold places
    // before the test; the object after the last free place is refused.
    const unsigned u32Taken = CBandAndReset::GetNumOfObjects();
    ASSERT_LE(u32Taken, 2u);
    // A deque never moves its elements when it grows at the end, so the addresses the blocks
    // registered stay valid.
    std::deque<CTestBlock> blocks;
    // The limit of 300 ends the loop even if no refusal is ever logged.
    while (logs.count("nObjects<MAXOBJECTS") == 0 && blocks.size() < 300)
        blocks.emplace_back(1, 1, MEAS_TYPE_MEASUREMENT);
    // The refused block is in the deque too: with 1 place taken, 193 blocks fit and the 194th is
    // refused, 195 - 1 in all.
    EXPECT_EQ(blocks.size(), 195u - u32Taken);
    EXPECT_EQ(CBandAndReset::GetNumOfObjects(), 194u);
    EXPECT_EQ(logs.count(CRIT, "nObjects<MAXOBJECTS"), 1u);
    CBandAndReset::ResetObjects(CBandAndReset::RST_ALL);
    EXPECT_EQ(blocks.front().m_iResets, 1);
    // The block in the last free place: with 1 place taken this is index 192, the 193rd block.
    EXPECT_EQ(blocks[193 - u32Taken].m_iResets, 1);
    EXPECT_EQ(blocks.back().m_iResets, 0);  // refused: takes part in nothing
}

TEST(SampleBlockInterval, CountsBlocksOfTheRoundedInterval)
{
    struct SCase
    {
        float fMs;
        unsigned uBlocks;
    };
    // ms / 10 ms + 0.5, truncated.
    const SCase kaCases[] = {{370.0f, 37}, {500.0f, 50}, {14.9f, 1}, {15.0f, 2},
                             {4.9f, 0},    {1000.0f, 100}, {-20.0f, 0}};
    // 14.9 ms gives 1.49 + 0.5 = 1.99, so 1 block, while 15 ms reaches exactly 2. The negative
    // case is caught before the conversion.
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.fMs << " ms");
        CSampleBlockInterval interval("test", c.fMs);
        EXPECT_EQ(interval.GetIntervalBlocks(), c.uBlocks);
    }
    CSampleBlockInterval interval("panel", 370.0f);
    int iTicks = 0;
    int iFirstTick = 0;
    // 111 blocks are three whole intervals, completed on blocks 37, 74 and 111, which also shows
    // that no block is lost at a restart.
    for (int iBlock = 1; iBlock <= 111; ++iBlock)
    {
        if (interval.Count())
        {
            ++iTicks;
            if (iFirstTick == 0)
                iFirstTick = iBlock;
        }
    }
    EXPECT_EQ(iFirstTick, 37);
    EXPECT_EQ(iTicks, 3);
}

TEST(SampleBlockInterval, ABlockSizeChangeRecomputesAndRestartsTheCount)
{
    CRestoreBlockSize restore;
    CSampleBlockInterval panel("panel", 370.0f);
    for (int i = 0; i < 5; ++i)
        panel.Count();
    // Halving the samples halves the block period from 10 ms to 5 ms; the five blocks already
    // counted are dropped because they had the old length.
    CNSamples::SetNSamples(480);
    EXPECT_EQ(panel.GetIntervalBlocks(), 74u);  // 370 ms / 5 ms
    EXPECT_EQ(panel.GetBlockCounter(), 0u);
    CNSamples::SetNSamples(960);
    EXPECT_EQ(panel.GetIntervalBlocks(), 37u);
}

TEST(SampleBlockInterval, MeasurementStartRestartsOnlyFlaggedIntervals)
{
    CSampleBlockInterval flagged("flagged", 1000.0f);
    flagged.SetResetAtMeasStart(true);
    CSampleBlockInterval kept("kept", 1000.0f);
    // Ten blocks are far from the 100 of the interval, so a count of 0 later on can only come from
    // a reset.
    for (int i = 0; i < 10; ++i)
    {
        flagged.Count();
        kept.Count();
    }
    // Through the reset groups, as the run-state control starts a
    // measurement, whatever kind of start it is.
    for (CBandAndReset::eResetEnableType eStart :
         {CBandAndReset::RESET_AT_TIMER_CYCLE, CBandAndReset::RESET_AT_SPLIT, CBandAndReset::RESET_AT_START})
    {
        SCOPED_TRACE(eStart);
        // Counted again before each start; otherwise the 0 left by the previous start type would
        // pass the check.
        flagged.Count();
        CBandAndReset::ResetObjectsOnMeasurementStart(eStart, CBandAndReset::RST_WIDEBAND);
        EXPECT_EQ(CBandAndReset::m_StartType, eStart);
        EXPECT_EQ(flagged.GetBlockCounter(), 0u);
    }
    // Not counted inside the loop, so the ten blocks from before must still be there after three
    // starts.
    EXPECT_EQ(kept.GetBlockCounter(), 10u);
}

TEST(SampleBlockInterval, TheResetListHolds37AndRefusesTheNext)
{
    zeltest::CLogCapture logs;
    // Intervals that already exist take places as well, so only the remaining ones are filled.
    const unsigned uRoom = CSampleBlockIntervalReset::MAXOBJECTS - CSampleBlockIntervalReset::GetNumOfObjects();
    ASSERT_EQ(CSampleBlockIntervalReset::MAXOBJECTS, 37u);
    std::deque<CSampleBlockInterval> intervals;
    for (unsigned i = 0; i < uRoom; ++i)
        intervals.emplace_back("fill", 100.0f);
    EXPECT_EQ(logs.count("nObjects<MAXOBJECTS"), 0u);
    CSampleBlockInterval refused("refused", 100.0f);
    EXPECT_EQ(logs.count(CRIT, "nObjects<MAXOBJECTS"), 1u);
    // With the flag set, only its absence from the registry can explain why the count survives the
    // start.
    refused.SetResetAtMeasStart(true);
    refused.Count();
    CSampleBlockIntervalReset::ResetOnMeasStartAndMeasFctChange(CBandAndReset::RESET_AT_START);
    EXPECT_EQ(refused.GetBlockCounter(), 1u);
    // Still on the block-size list, which has room for 50.
    CRestoreBlockSize restore;
    CNSamples::SetNSamples(480);
    // 100 ms in 5 ms blocks. The new count and the restart both show that the block-size change
    // still reaches the refused object.
    EXPECT_EQ(refused.GetIntervalBlocks(), 20u);
    EXPECT_EQ(refused.GetBlockCounter(), 0u);
}

TEST(VoiceMicBlockTiming, FollowsThe48kHzRate)
{
    CNVoiceMicSamples::SetNSamples(480);
    // 480 samples at 48 kHz last 10 ms, which makes 100 blocks per second; the 960 samples below
    // last 20 ms.
    EXPECT_EQ(CNVoiceMicSamples::m_gNVoiceMicSamples, 480u);
    EXPECT_FLOAT_EQ(CNVoiceMicSamples::m_gVoiceMicFreqPerBlock, 100.0f);
    EXPECT_FLOAT_EQ(CNVoiceMicSamples::m_gVoiceMicPeriodPerBlockMs, 10.0f);
    CNVoiceMicSamples::SetNSamples(4800);
    EXPECT_EQ(CNVoiceMicSamples::m_gNVoiceMicSamples, 960u);
    EXPECT_FLOAT_EQ(CNVoiceMicSamples::m_gVoiceMicPeriodPerBlockMs, 20.0f);
}
}  // namespace
}  // namespace level_blocks_test
