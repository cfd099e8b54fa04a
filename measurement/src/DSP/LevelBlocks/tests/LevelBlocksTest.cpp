// Block timing and its notifiers, reset groups, back-erase archive and the
// sample-block intervals. The registries are program-wide, so every test
// builds its own objects and counts from what was there before it.

#include "DSP/LevelBlocks/BackErase.h"
#include "DSP/LevelBlocks/BandAndReset.h"
#include "DSP/LevelBlocks/NSamples.h"
#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

using namespace Qor_Engine;

namespace
{
// Puts the block size back to 960 for the tests that follow.
struct CRestoreBlockSize
{
    ~CRestoreBlockSize() { CNSamples::SetNSamples(960); }
};

// ---------------------------------------------------------------------------
// Block timing

TEST(BlockTiming, FollowsTheSampleRateAndCapsAt960)
{
    CRestoreBlockSize restore;
    struct SCase
    {
        unsigned n;
        unsigned uExpectedN;
        float fBlocksPerSecond;
        float fPeriodMs;
    };
    // 96000 Hz / n blocks per second, 1000 / that in ms.
    const SCase kaCases[] = {
        {960, 960, 100.0f, 10.0f}, {480, 480, 200.0f, 5.0f},  {96, 96, 1000.0f, 1.0f},
        {1920, 960, 100.0f, 10.0f}, {961, 960, 100.0f, 10.0f},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "n " << c.n);
        CNSamples::SetNSamples(c.n);
        EXPECT_EQ(CNSamples::m_gNSamples, c.uExpectedN);
        EXPECT_FLOAT_EQ(CNSamples::m_gFreqPerBlock, c.fBlocksPerSecond);
        EXPECT_FLOAT_EQ(CNSamples::m_gPeriodPerBlockMs, c.fPeriodMs);
    }
}

// Every notifier appends its list's name, so the order of the calls shows.
struct CCallLog
{
    std::vector<std::string> calls;
};
struct CTimeWeightUser : CUpdTimeWeightOnNSamples
{
    explicit CTimeWeightUser(CCallLog& log) : m_Log(log) {}
    void setTimeWeighting() override { m_Log.calls.push_back("timeweight"); }
    CCallLog& m_Log;
};
struct CTimerUser : CUpdTimerOnNSamples
{
    explicit CTimerUser(CCallLog& log) : m_Log(log) {}
    void UpdateOnNSamplesChange() override { m_Log.calls.push_back("timer"); }
    CCallLog& m_Log;
};
struct CIntervalUser : CUpdSampleBlockIntervalOnNSamples
{
    explicit CIntervalUser(CCallLog& log) : m_Log(log) {}
    void UpdateIntervalOnNSamplesChange() override { m_Log.calls.push_back("interval"); }
    CCallLog& m_Log;
};
struct CTransitionUser : CUpdTransitionSmoothingOnNSamples
{
    explicit CTransitionUser(CCallLog& log) : m_Log(log) {}
    void GenerateExpTransition() override { m_Log.calls.push_back("transition"); }
    CCallLog& m_Log;
};

TEST(BlockTiming, SetNSamplesNotifiesTheListsInOrderAndTheIntervalsFollow)
{
    CRestoreBlockSize restore;
    ASSERT_EQ(CUpdTransitionSmoothingOnNSamples::GetNumOfObjects(), 0u);
    CCallLog log;
    // Built in the reverse order of the calls, so construction order cannot
    // pass for call order.
    CTransitionUser transition(log);
    CIntervalUser interval(log);
    CTimerUser timer(log);
    CTimeWeightUser timeWeight(log);
    CSampleBlockInterval panel("panel", 370.0f);
    ASSERT_EQ(panel.GetIntervalBlocks(), 37u);
    for (int i = 0; i < 5; ++i)
        panel.Count();
    ASSERT_EQ(panel.GetBlockCounter(), 5u);

    CNSamples::SetNSamples(480);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"timeweight", "timer", "interval", "transition"}));
    EXPECT_EQ(panel.GetIntervalBlocks(), 74u);  // 370 ms / 5 ms
    EXPECT_EQ(panel.GetBlockCounter(), 0u);
}

TEST(BlockTiming, AFullListRefusesAndDoesNotNotifyTheExtraObject)
{
    zeltest::CLogCapture logs;
    CRestoreBlockSize restore;
    const unsigned uRoom = CUpdTimerOnNSamples::MAXOBJECTS - CUpdTimerOnNSamples::GetNumOfObjects();
    ASSERT_EQ(CUpdTimerOnNSamples::MAXOBJECTS, 2u);
    CCallLog log;
    std::deque<CTimerUser> users;
    for (unsigned i = 0; i < uRoom; ++i)
        users.emplace_back(log);
    EXPECT_EQ(logs.count("m_ObjCount<CUpdTimerOnNSamples::MAXOBJECTS"), 0u);
    {
        CCallLog extraLog;
        CTimerUser extra(extraLog);
        EXPECT_EQ(logs.count(CRIT, "m_ObjCount<CUpdTimerOnNSamples::MAXOBJECTS"), 1u);
        CNSamples::SetNSamples(960);
        EXPECT_TRUE(extraLog.calls.empty());
        EXPECT_EQ(log.calls.size(), uRoom);
    }
    // The refused object took nobody out of the list on its way.
    EXPECT_EQ(CUpdTimerOnNSamples::GetNumOfObjects(), CUpdTimerOnNSamples::MAXOBJECTS);
}

TEST(BlockTiming, RemovingFromAnEmptyListIsAsserted)
{
    zeltest::CLogCapture logs;
    ASSERT_EQ(CUpdTransitionSmoothingOnNSamples::GetNumOfObjects(), 0u);
    CCallLog log;
    auto pFirst = std::make_unique<CTransitionUser>(log);
    auto pRefused = std::make_unique<CTransitionUser>(log);  // capacity 1
    pFirst.reset();
    EXPECT_EQ(logs.count("m_ObjCount != 0"), 0u);
    pRefused.reset();
    EXPECT_EQ(logs.count(CRIT, "m_ObjCount != 0"), 1u);
}

// ---------------------------------------------------------------------------
// Reset groups

class CTestBlock : public CBandAndReset
{
public:
    using CBandAndReset::CBandAndReset;
    void reset() override
    {
        ++m_iResets;
        m_eStartSeen = m_StartType;
    }
    int m_iResets = 0;
    eResetEnableType m_eStartSeen = RESET_AT_START;
};

class CDisablingBlock : public CTestBlock
{
public:
    using CTestBlock::CTestBlock;
    void disable() override { ++m_iDisables; }
    int m_iDisables = 0;
};

// Objects of every kind the group operations tell apart.
struct SGroupFixture
{
    CTestBlock spectralMeas{132, 36, MEAS_TYPE_MEASUREMENT};
    CTestBlock spectralLog{132, 12, MEAS_TYPE_LOGGING};
    CTestBlock widebandMeas{1, 1, MEAS_TYPE_MEASUREMENT};
    CTestBlock widebandLog{1, 1, MEAS_TYPE_LOGGING};
    CTestBlock widebandRemote{1, 1, MEAS_TYPE_REMOTE};
    // A measurement-series average: survives a measurement start and a
    // series start, stops when the series is full.
    CDisablingBlock seriesAverage{1, 1, MEAS_TYPE_MEASUREMENT, false, false, true};
    // Flagged for disable but keeping the base disable().
    CTestBlock seriesKeepsBase{132, 36, MEAS_TYPE_MEASUREMENT, true, true, true};

    std::vector<int> resets() const
    {
        return {spectralMeas.m_iResets,   spectralLog.m_iResets,    widebandMeas.m_iResets, widebandLog.m_iResets,
                widebandRemote.m_iResets, seriesAverage.m_iResets, seriesKeepsBase.m_iResets};
    }
};

TEST(ResetGroups, GroupOperationsPickTheirObjects)
{
    using V = std::vector<int>;
    struct SCase
    {
        const char* pszWhat;
        void (*fnRun)();
        V expected;  // resets per fixture object, in fixture order
    };
    const SCase kaCases[] = {
        {"ResetObjects spectral", [] { CBandAndReset::ResetObjects(CBandAndReset::RST_SPECTRAL); },
         V{1, 1, 0, 0, 0, 0, 1}},
        {"ResetObjects wideband", [] { CBandAndReset::ResetObjects(CBandAndReset::RST_WIDEBAND); },
         V{0, 0, 1, 1, 1, 1, 0}},
        {"ResetObjects all", [] { CBandAndReset::ResetObjects(CBandAndReset::RST_ALL); }, V{1, 1, 1, 1, 1, 1, 1}},
        {"ResetDtObjects 0", [] { CBandAndReset::ResetDtObjects(MEAS_TYPE_MEASUREMENT); }, V{0, 0, 0, 0, 0, 0, 0}},
        {"ResetDtObjects 1", [] { CBandAndReset::ResetDtObjects(MEAS_TYPE_LOGGING); }, V{0, 0, 0, 1, 0, 0, 0}},
        {"ResetDtObjects 2", [] { CBandAndReset::ResetDtObjects(MEAS_TYPE_REMOTE); }, V{0, 0, 0, 0, 1, 0, 0}},
        {"measurement start, all",
         [] {
             CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_START, CBandAndReset::RST_ALL);
         },
         V{1, 1, 1, 1, 1, 0, 1}},
        {"measurement start, wideband",
         [] {
             CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_START,
                                                           CBandAndReset::RST_WIDEBAND);
         },
         V{0, 0, 1, 1, 1, 0, 0}},
        {"series start, all", [] { CBandAndReset::ResetObjectsOnMeasSeriesStart(CBandAndReset::RST_ALL); },
         V{1, 1, 1, 1, 1, 0, 1}},
        {"series start, spectral", [] { CBandAndReset::ResetObjectsOnMeasSeriesStart(CBandAndReset::RST_SPECTRAL); },
         V{1, 1, 0, 0, 0, 0, 1}},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        SGroupFixture f;
        c.fnRun();
        EXPECT_EQ(f.resets(), c.expected);
    }
}

TEST(ResetGroups, MeasurementStartRecordsTheStartTypeBeforeTheResets)
{
    SGroupFixture f;
    for (CBandAndReset::eResetEnableType e :
         {CBandAndReset::RESET_AT_TIMER_CYCLE, CBandAndReset::RESET_AT_SPLIT, CBandAndReset::RESET_AT_START})
    {
        CBandAndReset::ResetObjectsOnMeasurementStart(e, CBandAndReset::RST_ALL);
        EXPECT_EQ(CBandAndReset::m_StartType, e);
        EXPECT_EQ(f.widebandMeas.m_eStartSeen, e);  // what an interval Leq reads in its reset()
    }
}

TEST(ResetGroups, DisableReachesOnlyFlaggedObjects)
{
    SGroupFixture f;
    CDisablingBlock notFlagged{1, 1, MEAS_TYPE_MEASUREMENT};
    CBandAndReset::DisableObjectOnMeasSeriesFull();
    EXPECT_EQ(f.seriesAverage.m_iDisables, 1);
    EXPECT_EQ(notFlagged.m_iDisables, 0);
    EXPECT_EQ(f.resets(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
}

TEST(ResetGroups, SetnBandsResizesOnlyMultiBandObjectsThatDiffer)
{
    zeltest::CLogCapture logs;
    SGroupFixture f;
    CTestBlock smallSpectral{12, 12, MEAS_TYPE_MEASUREMENT};
    CBandAndReset::setnBands(36);
    // 36 already in use: no reset; 12 -> 36 on a 132-band object; 1-band
    // objects keep their one band; 36 exceeds a 12-band maximum.
    EXPECT_EQ(f.spectralMeas.getnBands(), 36u);
    EXPECT_EQ(f.spectralMeas.m_iResets, 0);
    EXPECT_EQ(f.spectralLog.getnBands(), 36u);
    EXPECT_EQ(f.spectralLog.m_iResets, 1);
    EXPECT_EQ(f.widebandMeas.getnBands(), 1u);
    EXPECT_EQ(f.widebandMeas.m_iResets, 0);
    EXPECT_EQ(smallSpectral.getnBands(), 12u);
    EXPECT_EQ(smallSpectral.m_iResets, 0);
    EXPECT_EQ(logs.count(CRIT, "nBands <= m_u32MaxBands"), 1u);

    CBandAndReset::setnBands(132);
    EXPECT_EQ(f.spectralMeas.getnBands(), 132u);
    EXPECT_EQ(f.spectralMeas.m_iResets, 1);
}

TEST(ResetGroups, TheRegistryHolds194AndRefusesTheNext)
{
    zeltest::CLogCapture logs;
    const unsigned uRoom = CBandAndReset::MAXOBJECTS - CBandAndReset::GetNumOfObjects();
    ASSERT_EQ(CBandAndReset::MAXOBJECTS, 194u);
    std::deque<CTestBlock> blocks;
    for (unsigned i = 0; i < uRoom; ++i)
        blocks.emplace_back(1, 1, MEAS_TYPE_MEASUREMENT);
    EXPECT_EQ(logs.count("nObjects<MAXOBJECTS"), 0u);
    {
        CTestBlock refused{1, 1, MEAS_TYPE_MEASUREMENT};
        EXPECT_EQ(logs.count(CRIT, "nObjects<MAXOBJECTS"), 1u);
        CBandAndReset::ResetObjects(CBandAndReset::RST_ALL);
        EXPECT_EQ(refused.m_iResets, 0);
        EXPECT_EQ(blocks.front().m_iResets, 1);
        EXPECT_EQ(blocks.back().m_iResets, 1);
    }
    EXPECT_EQ(CBandAndReset::GetNumOfObjects(), CBandAndReset::MAXOBJECTS);
    blocks.clear();
    // Out-of-order destruction leaves no stale entry: the next group
    // operation touches only live objects.
    CTestBlock a{1, 1, MEAS_TYPE_MEASUREMENT};
    {
        auto pB = std::make_unique<CTestBlock>(1, 1, MEAS_TYPE_MEASUREMENT);
        CTestBlock c{1, 1, MEAS_TYPE_MEASUREMENT};
        pB.reset();
        CBandAndReset::ResetObjects(CBandAndReset::RST_ALL);
        EXPECT_EQ(c.m_iResets, 1);
    }
    EXPECT_EQ(a.m_iResets, 1);
}

// ---------------------------------------------------------------------------
// Back-erase

// A level block whose whole state is a few words stamped with one value.
class CStampBlock : public CBackErase
{
public:
    explicit CStampBlock(unsigned uWords) : m_au32State(uWords, 0u) {}
    void BackEraseSerialize(CBackEraseArchive& archive) override
    {
        archive.Serialize(m_au32State.data(), static_cast<unsigned>(m_au32State.size()));
    }
    unsigned BackEraseGetNWords() override { return static_cast<unsigned>(m_au32State.size()); }
    void stamp(uint32_t u32) { m_au32State.assign(m_au32State.size(), u32); }
    std::vector<uint32_t> m_au32State;
};

struct SEraseFixture
{
    SEraseFixture()
    {
        CBackErase::Init();
        CBackErase::m_BackEraseArchive.ResetAccess();
    }
    // Snapshot number k stamps k into every participant.
    void writeSnapshots(unsigned uCount)
    {
        for (unsigned k = 0; k < uCount; ++k)
        {
            ++m_u32Stamp;
            a.stamp(m_u32Stamp);
            b.stamp(m_u32Stamp * 1000u);
            CBackErase::WriteNextSlice();
        }
    }
    CStampBlock a{3};
    CStampBlock b{132};
    uint32_t m_u32Stamp = 0;
};

TEST(BackErase, GoesBackAsFarAsTheArchiveAllows)
{
    struct SCase
    {
        unsigned uWritten;
        unsigned uAsked;
        unsigned uGoneBack;
    };
    const SCase kaCases[] = {
        {1, 0, 1},   {5, 0, 1},   {30, 50, 20}, {7, 50, 7},
        {30, 20, 20}, {30, 21, 20}, {3, 2, 2},    {21, 20, 20},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.uWritten << " written, " << c.uAsked << " asked");
        SEraseFixture f;
        ASSERT_EQ(CBackErase::m_BackEraseArchive.GetSliceWords(), 135u);
        f.writeSnapshots(c.uWritten);
        f.a.stamp(0xDEAD);
        f.b.stamp(0xDEAD);
        unsigned n = c.uAsked;
        CBackErase::ReadSlice(n);
        EXPECT_EQ(n, c.uGoneBack);
        // n snapshots back from the last one is snapshot number written - n + 1.
        const uint32_t u32Expected = c.uWritten - c.uGoneBack + 1;
        EXPECT_EQ(f.a.m_au32State, std::vector<uint32_t>(3, u32Expected));
        EXPECT_EQ(f.b.m_au32State, std::vector<uint32_t>(132, u32Expected * 1000u));
        // Reading leaves the archive writing where it was.
        EXPECT_EQ(CBackErase::m_BackEraseArchive.GetDirection(), CBackEraseArchive::DIR_WRITING);
        EXPECT_EQ(CBackErase::m_BackEraseArchive.GetWriteIndex(), c.uWritten % 21);
    }
}

TEST(BackErase, NothingWrittenSinceTheAccessResetRestoresNothing)
{
    SEraseFixture f;
    f.writeSnapshots(4);
    CBackErase::m_BackEraseArchive.ResetAccess();  // a new measurement begins to run
    f.a.stamp(77);
    for (unsigned uAsked : {0u, 1u, 20u})
    {
        unsigned n = uAsked;
        CBackErase::ReadSlice(n);
        EXPECT_EQ(n, 0u);
        EXPECT_EQ(f.a.m_au32State, std::vector<uint32_t>(3, 77u));
    }
}

TEST(BackErase, TheWritePositionWrapsFrom20To0)
{
    SEraseFixture f;
    f.writeSnapshots(20);
    EXPECT_EQ(CBackErase::m_BackEraseArchive.GetWriteIndex(), 20u);
    f.writeSnapshots(1);
    EXPECT_EQ(CBackErase::m_BackEraseArchive.GetWriteIndex(), 0u);
    EXPECT_EQ(CBackErase::m_BackEraseArchive.GetSlicesWritten(), 21u);
    // 20 back from index 0 is slice 1, which still holds snapshot 2.
    unsigned n = 20;
    CBackErase::ReadSlice(n);
    EXPECT_EQ(CBackErase::m_BackEraseArchive.GetReadIndex(), 1u);
    EXPECT_EQ(f.a.m_au32State[0], 2u);
}

TEST(BackErase, AParticipantThatOverrunsItsSliceCopiesNothing)
{
    zeltest::CLogCapture logs;
    SEraseFixture f;
    // b grows after Init: the slice has no room for its extra word.
    f.b.m_au32State.resize(133, 0u);
    f.a.stamp(9);
    f.b.stamp(9);
    CBackErase::WriteNextSlice();
    EXPECT_EQ(logs.count(CRIT, "Assertion Failed Expression : 0"), 1u);
    f.a.stamp(1);
    f.b.stamp(1);
    unsigned n = 0;
    CBackErase::ReadSlice(n);
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(f.a.m_au32State, std::vector<uint32_t>(3, 9u));
    // Neither written nor read: b keeps what it had, and nothing beyond the
    // slice was touched.
    EXPECT_EQ(logs.count(CRIT, "Assertion Failed Expression : 0"), 2u);
    EXPECT_EQ(f.b.m_au32State, std::vector<uint32_t>(133, 1u));
}

TEST(BackErase, BeforeCreateTheArchiveDoesNothing)
{
    CBackEraseArchive archive;
    uint32_t au32In[2] = {1, 2};
    uint32_t au32Out[2] = {5, 5};
    archive.Write(au32In, 2);
    archive.SetNextWriteSlice();
    archive.Read(au32Out, 2);
    EXPECT_EQ(au32Out[0], 5u);
    EXPECT_EQ(archive.GetSlicesWritten(), 0u);
}

TEST(BackErase, CircularIndexRejectsStepsBeyondTheRing)
{
    zeltest::CLogCapture logs;
    const CCircularIndex idx(21);
    EXPECT_EQ(idx.Step(20, 1), 0u);
    EXPECT_EQ(idx.Step(0, -1), 20u);
    EXPECT_EQ(idx.Step(5, -21), 5u);
    EXPECT_EQ(logs.count("fabs(dIdx) <= m_Length"), 0u);
    EXPECT_EQ(idx.Step(5, 22), 5u);
    EXPECT_EQ(logs.count(CRIT, "fabs(dIdx) <= m_Length"), 1u);
}

// ---------------------------------------------------------------------------
// Sample-block intervals

TEST(SampleBlockInterval, CountsBlocksOfTheRoundedInterval)
{
    struct SCase
    {
        float fMs;
        unsigned uBlocks;
    };
    // ms / 10 ms + 0.5, truncated.
    const SCase kaCases[] = {{370.0f, 37}, {500.0f, 50}, {14.9f, 1}, {15.0f, 2}, {4.9f, 0}, {1000.0f, 100}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.fMs << " ms");
        CSampleBlockInterval interval("test", c.fMs);
        EXPECT_EQ(interval.GetIntervalBlocks(), c.uBlocks);
    }
    CSampleBlockInterval interval("panel", 370.0f);
    int iTicks = 0;
    int iFirstTick = 0;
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

TEST(SampleBlockInterval, MeasurementStartRestartsOnlyFlaggedIntervals)
{
    CSampleBlockInterval flagged("flagged", 1000.0f);
    flagged.SetResetAtMeasStart(true);
    CSampleBlockInterval kept("kept", 1000.0f);
    for (int i = 0; i < 10; ++i)
    {
        flagged.Count();
        kept.Count();
    }
    SGroupFixture f;
    CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_TIMER_CYCLE, CBandAndReset::RST_ALL);
    EXPECT_EQ(flagged.GetBlockCounter(), 0u);
    EXPECT_EQ(kept.GetBlockCounter(), 10u);
}

TEST(SampleBlockInterval, ResetListHolds37AndRefusesTheNext)
{
    zeltest::CLogCapture logs;
    const unsigned uRoom = CSampleBlockIntervalReset::MAXOBJECTS - CSampleBlockIntervalReset::GetNumOfObjects();
    ASSERT_EQ(CSampleBlockIntervalReset::MAXOBJECTS, 37u);
    std::deque<CSampleBlockInterval> intervals;
    for (unsigned i = 0; i < uRoom; ++i)
        intervals.emplace_back("fill", 100.0f);
    EXPECT_EQ(logs.count("nObjects<MAXOBJECTS"), 0u);
    CSampleBlockInterval refused("refused", 100.0f);
    EXPECT_EQ(logs.count(CRIT, "nObjects<MAXOBJECTS"), 1u);
    refused.SetResetAtMeasStart(true);
    refused.Count();
    CSampleBlockIntervalReset::ResetOnMeasStartAndMeasFctChange(CBandAndReset::RESET_AT_START);
    EXPECT_EQ(refused.GetBlockCounter(), 1u);
    // Still on the block-size list, which has room for 50.
    CRestoreBlockSize restore;
    CNSamples::SetNSamples(480);
    EXPECT_EQ(refused.GetIntervalBlocks(), 20u);
    EXPECT_EQ(refused.GetBlockCounter(), 0u);
}
}  // namespace
