// The block-counting clock of a measurement: 100 blocks per second, a timer
// tick every 10 blocks.

#include "DSP/Time/TimeControl.h"
#include "DSP/Time/tests/FakeWallClock.h"
#include "testing/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace time_control_test
{
namespace
{
using namespace Qor_Engine;
using zeltest::CFakeWallClock;

constexpr long long MAY06_100730 = 1714990050;  // 2024-05-06 10:07:30 UTC
constexpr long long MAY06_235955 = 1715039995;  // 2024-05-06 23:59:55 UTC
constexpr long long MAY06_103712 = MAY06_100730 + 29 * 60 + 42;  // 10:37:12 UTC
constexpr long long MAY06_110000 = MAY06_100730 + 52 * 60 + 30;  // 11:00:00 UTC

// Keeps every value in the order sent, so a test can compare the whole sequence and notice an
// extra send as well as a missing one.
class CSentValues final : public CMeasTimerOutput
{
public:
    void sendTimerValue(uint32_t u32Ms) override { m_au32Ms.push_back(u32Ms); }
    std::vector<uint32_t> m_au32Ms;
};

class CTimeCtrlAt100BlocksPerSecond : public testing::Test
{
protected:
    CTimeCtrlAt100BlocksPerSecond() : m_Tz("UTC0") { m_SysTime.setClock(&CFakeWallClock::now); }
    // The block size is static and outlives the fixture; a test that changes it would otherwise
    // alter the block counts of the tests after it.
    ~CTimeCtrlAt100BlocksPerSecond() override { CNSamples::SetNSamples(960); }

    // The object as the program builds it, then a fresh measurement start at
    // the given instant with the given timer.
    CTimeCtrl& start(long long i64Now, CTimerMode::Enum eMode = CTimerMode::CONTINUOUS, uint32_t u32TimerMs = 0)
    {
        // The clock must be set first, because constructing CTimeCtrl already runs Start and takes
        // a time stamp.
        CFakeWallClock::set(i64Now);
        m_Ctrl.emplace(m_SysTime);
        m_Ctrl->getMeasTimer().setOutput(&m_Sent);
        m_Ctrl->getMeasTimer().SetMode(eMode);
        m_Ctrl->getMeasTimer().SetIntervalMs(u32TimerMs);
        // Drops what an earlier case of the same test sent, so the first recorded value is the one
        // the following Start sends.
        m_Sent.m_au32Ms.clear();
        // The Start inside the constructor ran before the mode and interval were set; this one
        // loads the timer from them.
        m_Ctrl->Start(false);
        return *m_Ctrl;
    }

    // Runs blocks until the predicate holds after a block; returns that
    // block's number counted from now, or 0 when it never held.
    unsigned runUntil(unsigned u32Max, const std::function<bool()>& pred, bool bPaused = false)
    {
        for (unsigned n = 1; n <= u32Max; ++n)
        {
            m_Ctrl->Run(bPaused);
            if (pred())
                return n;
        }
        return 0;
    }
    void run(unsigned n, bool bPaused = false)
    {
        for (unsigned i = 0; i < n; ++i)
            m_Ctrl->Run(bPaused);
    }

    // Member order matters: the zone is in place before m_SysTime is built, and m_Ctrl, which
    // refers to m_SysTime and m_Sent, is destroyed before them.
    zeltest::CScopedTz m_Tz;
    CDSPSysTime m_SysTime;
    CSentValues m_Sent;
    std::optional<CTimeCtrl> m_Ctrl;
};

TEST_F(CTimeCtrlAt100BlocksPerSecond, LoggingIntervalEndsOnItsBlocks)
{
    struct SCase
    {
        float f32Ms;
        std::vector<unsigned> blocks;  // in the first 300
    };
    const SCase aCases[] = {
        {1000.0f, {100, 200, 300}},
        {1500.0f, {150, 300}},
        {2500.0f, {250}},
        {370.0f, {37, 74, 111, 148, 185, 222, 259, 296}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.f32Ms);
        CTimeCtrl& ctrl = start(MAY06_100730);
        ctrl.getRecording().SetIntervalMs(c.f32Ms);
        ctrl.Start(false);
        std::vector<unsigned> blocks;
        // Every block is looked at, so an interval end on a wrong block fails the comparison just
        // as a missing one does.
        for (unsigned n = 1; n <= 300; ++n)
        {
            ctrl.Run(false);
            if (ctrl.getRecording().isIntervalComplete())
                blocks.push_back(n);
        }
        EXPECT_EQ(blocks, c.blocks);
        EXPECT_EQ(ctrl.getBlockCounter(), 300u);
    }
}

TEST_F(CTimeCtrlAt100BlocksPerSecond, StopTakesEffectAtTheEndOfTheIntervalOnAWholeSecond)
{
    struct SCase
    {
        float f32IntervalMs;
        unsigned u32RequestAtBlock;
        unsigned u32StopAtBlock;
    };
    const SCase aCases[] = {
        {10000.0f, 300, 1000},  // 3 s into a 10 s interval: 7 s later
        {1500.0f, 50, 300},     // the end at 1.5 s is no whole second
        {1000.0f, 100, 200},    // asked in the block that ended one: the next
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.f32IntervalMs);
        CTimeCtrl& ctrl = start(MAY06_100730);
        ctrl.getRecording().SetIntervalMs(c.f32IntervalMs);
        ctrl.Start(false);
        run(c.u32RequestAtBlock);
        ctrl.getRecording().RequestStop();
        const unsigned n = runUntil(20000, [&] { return ctrl.getRecording().isStopReached(); });
        // n counts from the request: 300 + 700 = 1000 in the first row, 50 + 250 = 300 in the
        // second. If the stop never came, n would be 0 and the sum would miss the expected block.
        EXPECT_EQ(c.u32RequestAtBlock + n, c.u32StopAtBlock);
        EXPECT_FALSE(ctrl.getRecording().isStopPending());
    }
}

TEST_F(CTimeCtrlAt100BlocksPerSecond, RepeatedTimerCyclesEndOnTheHourGrid)
{
    struct SCase
    {
        const char* pszName;
        CTimerMode::Enum eMode;
        long long i64Start;
        uint32_t u32FirstValue;  // ticks
    };
    const SCase aCases[] = {
        {"synchronised at 10:07:30", CTimerMode::REPEATED_SYNC, MAY06_100730, 4500},  // ends 10:15:00
        {"synchronised on the hour", CTimerMode::REPEATED_SYNC, MAY06_110000, 9000},
        {"not synchronised", CTimerMode::REPEATED, MAY06_100730, 9000},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CTimeCtrl& ctrl = start(c.i64Start, c.eMode, 15 * 60 * 1000);
        CMeasTimer& timer = ctrl.getMeasTimer();
        EXPECT_EQ(timer.getValue(), c.u32FirstValue);
        EXPECT_EQ(m_Sent.m_au32Ms.front(), c.u32FirstValue * 100);
        const unsigned n = runUntil(200000, [&] { return timer.isCycleRestart(); });
        // Ten blocks make a tick, so the first row restarts after 45000 blocks and the others
        // after 90000, well inside the limit of 200000.
        EXPECT_EQ(n, c.u32FirstValue * 10);
        EXPECT_EQ(timer.getValue(), 9000u);  // every later cycle is the whole interval
        // The tick that restarts the cycle still reports the length of the finished one; the reset
        // follows with the next tick.
        EXPECT_EQ(timer.getElapsed(), c.u32FirstValue);
        run(10);
        EXPECT_EQ(timer.getElapsed(), 1u);  // counted from the cycle restart
    }
}

TEST_F(CTimeCtrlAt100BlocksPerSecond, SingleTimerCountsDownAndSendsWholeSeconds)
{
    CTimeCtrl& ctrl = start(MAY06_100730, CTimerMode::SINGLE, 10000);
    CMeasTimer& timer = ctrl.getMeasTimer();
    EXPECT_EQ(timer.getValue(), 100u);
    for (unsigned tick = 1; tick <= 100; ++tick)
    {
        run(10);
        // An assertion, not an expectation, so one wrong tick ends the test instead of repeating
        // the failure for all later ticks.
        ASSERT_EQ(timer.getValue(), 100u - tick) << "tick " << tick;
        ASSERT_EQ(timer.isExpired(), tick == 100) << "tick " << tick;
    }
    // Start sends 10000, each whole second sends once, and the closing 0 comes from the expiry
    // branch, which suppresses the regular send in the same tick.
    const std::vector<uint32_t> expected = {10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000, 0};
    EXPECT_EQ(m_Sent.m_au32Ms, expected);
}

TEST_F(CTimeCtrlAt100BlocksPerSecond, PausedContinuousAndSingleStandStillRepeatedCounts)
{
    struct SCase
    {
        CTimerMode::Enum eMode;
        bool bCounts;
    };
    const SCase aCases[] = {
        {CTimerMode::CONTINUOUS, false},
        {CTimerMode::SINGLE, false},
        {CTimerMode::REPEATED, true},
        {CTimerMode::REPEATED_SYNC, true},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.eMode);
        // At 11:00:00 the synchronised timer also begins with its full 600 ticks, so both repeated
        // modes start from the same value.
        CTimeCtrl& ctrl = start(MAY06_110000, c.eMode, 60000);
        const uint32_t u32Before = ctrl.getMeasTimer().getValue();
        // 100 blocks are 10 ticks: a repeated timer falls from 600 to 590, far from a reload that
        // could bring back the starting value and hide the count.
        run(100, true);
        EXPECT_EQ(ctrl.getMeasTimer().getValue() != u32Before, c.bCounts);
        run(100, false);
        EXPECT_NE(ctrl.getMeasTimer().getValue(), u32Before);
    }
}

TEST_F(CTimeCtrlAt100BlocksPerSecond, ContinuousTimerWrapsAfterADay)
{
    start(MAY06_100730);
    CMeasTimer& timer = m_Ctrl->getMeasTimer();
    // Without an output the day's run does not pile up a value in m_Sent for each of its seconds.
    timer.setOutput(nullptr);
    // Update is called directly, one call per tick, which avoids the ten blocks that Run would
    // need for each. Counting starts at 0, so this many calls land exactly on the last tick.
    for (unsigned i = 0; i < CMeasTimer::CONTINUOUS_LAST_TICK; ++i)
        timer.Update(false);
    EXPECT_EQ(timer.getValue(), 863999u);  // 86399.9 s
    EXPECT_EQ(timer.getElapsed(), 863999u);
    timer.Update(false);
    EXPECT_EQ(timer.getValue(), 0u);
}

TEST_F(CTimeCtrlAt100BlocksPerSecond, SplitIsReachedWhenTheCounterRunsOut)
{
    // Has to come before start, since the distance to the split is worked out there.
    m_SysTime.SetFolderStructure(CRecordingFolderStructure::NOISE_MONITORING);  // UTC midnight
    CTimeCtrl& ctrl = start(MAY06_235955);
    EXPECT_EQ(ctrl.getMeasTimer().getSplitCounter(), 50u);
    // 49 ticks bring the counter from 50 down to 1 and the 50th raises the flag, hence 50 x 10
    // blocks.
    const unsigned n = runUntil(1000, [&] { return ctrl.getMeasTimer().isSplitReached(); });
    EXPECT_EQ(n, 500u);  // the 50th tick, 5.0 s after the start
    run(100);
    EXPECT_TRUE(ctrl.getMeasTimer().isSplitReached());  // stays until the next start

    // The next period of the measurement: a whole day from the split.
    ctrl.Start(true);
    // The fake clock still reads 23:59:55. The full 86400 s, or 864000 ticks, arise because a
    // resume continues from the end of the previous period instead of reading the time.
    EXPECT_EQ(ctrl.getMeasTimer().getSplitCounter(), 864000u);
    EXPECT_FALSE(ctrl.getMeasTimer().isSplitReached());
}

TEST_F(CTimeCtrlAt100BlocksPerSecond, WeatherLinesFallOnTheClockAndLiveDataEveryHalfSecond)
{
    CTimeCtrl& ctrl = start(MAY06_103712);
    // Set before Start, which picks the clock grid for the counter from the chosen interval.
    ctrl.SetWeatherInterval(CSlmWeatherLogInterval::SECONDS_60);
    ctrl.Start(false);
    EXPECT_EQ(ctrl.getWeatherCounter(), 120u);  // 12 s of the minute gone
    std::vector<unsigned> weather;
    std::vector<unsigned> live;
    for (unsigned n = 1; n <= 12000; ++n)
    {
        ctrl.Run(false);
        // Taking the flag after each block clears it, so a line is noted at the one block where it
        // became due.
        if (ctrl.takeWeatherLineDue())
            weather.push_back(n);
        if (ctrl.takeLiveDataDue() && n <= 200)
            live.push_back(n);
    }
    // The first line needs the missing 600 - 120 = 480 ticks, or 4800 blocks; the next follows a
    // whole minute, 6000 blocks, later.
    EXPECT_EQ(weather, (std::vector<unsigned>{4800, 10800}));  // 10:38:00, 10:39:00
    // Five ticks of ten blocks make 50 blocks, counted from the start and not from the clock.
    EXPECT_EQ(live, (std::vector<unsigned>{50, 100, 150, 200}));

    ctrl.Start(true);  // a resume keeps counting from the interval's start
    EXPECT_EQ(ctrl.getWeatherCounter(), 0u);
}

TEST_F(CTimeCtrlAt100BlocksPerSecond, BlockSizeChangeRecomputesTheCounts)
{
    CTimeCtrl& ctrl = start(MAY06_100730, CTimerMode::SINGLE, 1000);
    CNSamples::SetNSamples(480);  // 200 blocks per second
    // Checked before the next Start, so the counts must have followed the block size change by
    // themselves.
    EXPECT_EQ(ctrl.getRecording().getIntervalBlocks(), 200u);
    EXPECT_EQ(ctrl.getRecording().getBlocksPerSecond(), 200u);
    ctrl.Start(false);
    const unsigned n = runUntil(1000, [&] { return ctrl.getMeasTimer().isExpired(); });
    // A tick now takes 100 / 5 = 20 blocks, and the 1000 ms timer needs 10 ticks.
    EXPECT_EQ(n, 200u);  // 1 s of 5 ms blocks
}

TEST_F(CTimeCtrlAt100BlocksPerSecond, CountingModeWithoutIntervalIsLogged)
{
    // The capture must exist before start, because the message is logged while the timer starts.
    zeltest::CLogCapture log;
    start(MAY06_100730, CTimerMode::SINGLE, 0);
    EXPECT_EQ(log.count("m_TimerInterval != 0"), 1u);
    // 4 ms is shorter than the 10 ms block. The request is logged but not refused, and the
    // interval becomes one block, so every block ends one.
    m_Ctrl->getRecording().SetIntervalMs(4.0f);
    EXPECT_EQ(log.count("gPeriodPerBlockMs()<=m_RecIntervalMs"), 1u);
    EXPECT_EQ(m_Ctrl->getRecording().getIntervalBlocks(), 1u);
}
}  // namespace
}  // namespace time_control_test
