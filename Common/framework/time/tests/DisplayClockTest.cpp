#include "time/DisplayClock.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Qor_Engine
{
namespace display_clock_test
{
namespace
{
class CFakeClock : public IClockSource
{
public:
    int64_t m_i64NowMs = 1'700'000'000'000;
    SLocalTime m_local{2026, 12, 17, 23, 59, 58};
    int64_t nowSinceEpochMs() const override { return m_i64NowMs; }
    SLocalTime localTime() const override { return m_local; }
};

TEST(UiTimeTest, PacksTimeAndReportsADateChangeOnce)
{
    CFakeClock clock;
    CUiTime uiTime(clock);
    // 23:59:58 -> 0x01 3A 3B 17
    EXPECT_EQ(uiTime.getTime(), 0x013A3B17u);
    // The first tick always differs from the start date 2020-01-01.
    EXPECT_TRUE(uiTime.isDateChanged());
    EXPECT_EQ(uiTime.getDate(), 2026u | (12u << 16) | (17u << 24));
    uiTime.clearDateChanged();

    clock.m_local.u8Second = 59;
    uiTime.getTime();
    EXPECT_FALSE(uiTime.isDateChanged());

    // Midnight.
    clock.m_local = {2026, 12, 18, 0, 0, 0};
    EXPECT_EQ(uiTime.getTime(), 0x01000000u);
    EXPECT_TRUE(uiTime.isDateChanged());
    EXPECT_EQ(uiTime.getDate() >> 24, 18u);
}

TEST(UiTimeTest, SystemClockMatchesTheCLibrary)
{
    CUiTime uiTime(systemClockSource());
    const std::time_t t = std::time(nullptr);
    std::tm tmLocal{};
    localtime_r(&t, &tmLocal);
    uiTime.getTime();
    EXPECT_EQ(uiTime.getDate() & 0xFFFFu, static_cast<uint32_t>(tmLocal.tm_year + 1900));
    const int64_t i64Diff = systemClockSource().nowSinceEpochMs() / 1000 - static_cast<int64_t>(t);
    EXPECT_LE(i64Diff, 1);
    EXPECT_GE(i64Diff, 0);
}

class TimeContinuumCheckTest : public ::testing::Test
{
protected:
    // A first regular tick 500 ms after start, so a later tick is judged.
    void start()
    {
        m_check.setLastSystemTimeToNow();
        tick(500, 500);
    }
    void tick(uint32_t u32MonotonicStep, int64_t i64WallStep)
    {
        m_u32Monotonic += u32MonotonicStep;
        m_clock.m_i64NowMs += i64WallStep;
        m_check.trigger(m_u32Monotonic);
    }

    CFakeClock m_clock;
    CTimeContinuumCheck m_check{m_clock};
    uint32_t m_u32Monotonic = 0xFFFFFE00u;  // wraps during the tests
};

TEST_F(TimeContinuumCheckTest, WallClockDriftAgainstTheTick)
{
    struct SCase
    {
        int64_t i64WallStep;
        bool bContinuous;
    };
    const SCase aCases[] = {
        {500, true},
        {500 - 900, true},   // lags by 900 ms
        {500 - 999, true},
        {500 - 1000, false},  // lags by 1000 ms
        {500 + 999, true},
        {500 + 1000, false},
        {500 + 3'600'000, false},  // set forward by one hour
    };
    for (const SCase& c : aCases)
    {
        CFakeClock clock;
        CTimeContinuumCheck check(clock);
        check.setLastSystemTimeToNow();
        clock.m_i64NowMs += c.i64WallStep;
        check.trigger(1000);  // first tick: the monotonic time is only remembered
        EXPECT_EQ(check.isContinuous(), c.bContinuous) << c.i64WallStep;
        EXPECT_EQ(check.getLastJumpMs(), c.i64WallStep - 500) << c.i64WallStep;
    }
}

TEST_F(TimeContinuumCheckTest, AJumpIsReportedOnlyOnTheTickThatSawIt)
{
    start();
    tick(500, 500 + 3'600'000);
    EXPECT_FALSE(m_check.isContinuous());
    EXPECT_EQ(m_check.getLastJumpMs(), 3'600'000);
    tick(500, 500);
    EXPECT_TRUE(m_check.isContinuous());
}

TEST_F(TimeContinuumCheckTest, ALateTickSkipsTheCheck)
{
    zeltest::CLogCapture log;
    start();
    // 700 ms after the previous tick: an overloaded system, not a clock jump,
    // even though the wall clock moved by 700 ms too.
    tick(700, 700);
    EXPECT_TRUE(m_check.isContinuous());
    EXPECT_EQ(log.count(WARNING, "Monotonic time jump of 200 ms detected"), 1u);
    // The skipped tick's wall time is the new reference.
    tick(500, 500);
    EXPECT_TRUE(m_check.isContinuous());
    // Both bounds of the accepted tick period.
    tick(401, 401);
    tick(599, 599);
    EXPECT_EQ(log.count(WARNING, "Monotonic time jump"), 1u);
    tick(400, 400);
    EXPECT_EQ(log.count(WARNING, "Monotonic time jump of -100 ms"), 1u);
}
}  // namespace
}  // namespace display_clock_test
}  // namespace Qor_Engine
