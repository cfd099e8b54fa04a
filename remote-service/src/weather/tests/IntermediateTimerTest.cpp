// The weather part's periodic timer: notifications a whole period apart on
// a schedule counted from the start.

#include "weather/IntermediateTimer.h"

#include "KoltThreadIds.h"
#include "TempRoot.h"
#include "tests/KoltTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace intermediate_timer_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
using Clock = std::chrono::steady_clock;

// The weather thread as the timer's target: what came, and when.
class CTimedReceiver final : public CThreadCommBase
{
public:
    CTimedReceiver() : CThreadCommBase(WEATHER, 0, POLICY_OTHER) {}
    // The first notification holds the timer thread up this long.
    void delayFirst(std::chrono::milliseconds delay) { m_FirstDelay = delay; }
    int send(CStdMsg& msg) override
    {
        if (m_FirstDelay.count() > 0)
        {
            std::this_thread::sleep_for(m_FirstDelay);
            m_FirstDelay = {};
        }
        {
            std::lock_guard lock(m_Lock);
            m_Times.push_back(Clock::now());
        }
        return m_Recorder.send(msg);
    }
    std::vector<SRecordedMsg> messages() { return m_Recorder.messages(); }
    // The arrival times, once that many have come.
    std::vector<Clock::time_point> arrivals(std::size_t count)
    {
        EXPECT_TRUE(m_Recorder.waitFor(count - 1, 10s).has_value());
        std::lock_guard lock(m_Lock);
        return m_Times;
    }

protected:
    void _run() override {}

private:
    std::chrono::milliseconds m_FirstDelay{0};  // the timer thread's
    std::mutex m_Lock;
    std::vector<Clock::time_point> m_Times;
    CRecordingReceiver m_Recorder{WEATHER};
};

class WeatherIntermediateTimer : public testing::Test
{
protected:
    static constexpr auto TICK = 20ms;  // one of the timer's seconds

    void SetUp() override
    {
        m_Timer.setTickLength(TICK);
        ASSERT_EQ(m_Timer.createThread(), 0);
        m_Timer.start();
    }
    void TearDown() override
    {
        const auto start = Clock::now();
        EXPECT_EQ(m_Timer.terminate(), 0);
        EXPECT_LT(Clock::now() - start, 2s);
    }

    CTempRoot m_Root;
    CTimedReceiver m_Target;
    CIntermediateTimer m_Timer{WEATHITMR, &m_Target, WEATHER};
};
}  // namespace

TEST_F(WeatherIntermediateTimer, NotifiesEveryPeriodFromAFullPeriodAfterTheStart)
{
    const auto start = Clock::now();
    m_Timer.startTimer(3);
    const std::vector<Clock::time_point> times = m_Target.arrivals(8);
    for (std::size_t k = 0; k < times.size(); ++k)
    {
        SCOPED_TRACE(testing::Message() << "notification " << k + 1);
        // Never early: the k-th comes k whole periods after the start.
        EXPECT_GE(times[k] - start, (k + 1) * 3 * TICK);
    }
    // Late wake-ups do not add up: eight periods take about eight periods.
    EXPECT_LT(times[7] - start, 8 * 3 * TICK + 400ms);
    for (const SRecordedMsg& msg : m_Target.messages())
    {
        EXPECT_EQ(msg.u32Id, CParams::KOLT_WEATHER_INTERMEDIATE_TIMER_NOTIFY);
        EXPECT_EQ(msg.u32Source, WEATHITMR);
        EXPECT_EQ(static_cast<uint32_t>(msg.u64Value), 3000u) << "the period in milliseconds";
    }
}

TEST_F(WeatherIntermediateTimer, StopEndsTheNotificationsAndAStartBeginsAFreshPeriod)
{
    m_Timer.startTimer(2);
    m_Target.arrivals(2);
    m_Timer.stopTimer();
    std::this_thread::sleep_for(3 * TICK);
    const std::size_t stopped = m_Target.messages().size();
    std::this_thread::sleep_for(10 * TICK);
    EXPECT_EQ(m_Target.messages().size(), stopped);

    const auto restart = Clock::now();
    m_Timer.startTimer(5);
    const std::vector<Clock::time_point> times = m_Target.arrivals(stopped + 1);
    EXPECT_GE(times[stopped] - restart, 5 * TICK);
    EXPECT_EQ(static_cast<uint32_t>(m_Target.messages()[stopped].u64Value), 5000u);
}

TEST_F(WeatherIntermediateTimer, ATimerHeldUpCatchesUpWithItsSchedule)
{
    // A hold-up of twenty periods: the last notification's own lateness on a
    // busy machine stays far below it.
    m_Target.delayFirst(800ms);
    const auto start = Clock::now();
    m_Timer.startTimer(2);
    const std::vector<Clock::time_point> times = m_Target.arrivals(40);
    // Forty periods from the start, not forty periods after the hold-up.
    EXPECT_GE(times[39] - start, 40 * 2 * TICK);
    EXPECT_LT(times[39] - start, 40 * 2 * TICK + 500ms);
}
}  // namespace intermediate_timer_test
