#include "LogCapture.h"
#include "TempRoot.h"
#include "pevent/DelayTimer.h"
#include "pevent/Event.h"
#include "pevent/RoundTripTimingInfo.h"
#include "pevent/TimeOut.h"
#include "TestProgramIds.h"
#include "PollUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace wait_helpers_test
{

using namespace Qor_Engine;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

static_assert(sizeof(CRoundTripTimingInfo::au64Timestamps) == 128, "the users clear 128 bytes of time stamps");

namespace
{
long long msSince(steady_clock::time_point t0)
{
    return std::chrono::duration_cast<milliseconds>(steady_clock::now() - t0).count();
}

class CProbeTarget final : public CThreadCommBase
{
public:
    explicit CProbeTarget(EThreadXID eId) : CThreadCommBase(eId, 0, POLICY_OTHER) {}
    int send(CStdMsg& msg) override
    {
        std::lock_guard lock(m_Lock);
        m_aIds.push_back(msg.id());
        m_aSources.push_back(msg.source());
        m_aArrival.push_back(steady_clock::now());
        msg.freePayload();
        return 0;
    }
    std::size_t count()
    {
        std::lock_guard lock(m_Lock);
        return m_aIds.size();
    }
    std::vector<uint32_t> m_aIds;
    std::vector<uint32_t> m_aSources;
    std::vector<steady_clock::time_point> m_aArrival;

protected:
    void _run() override {}

private:
    std::mutex m_Lock;
};
}  // namespace

// The wall clock cannot be stepped from a test; what makes a wait immune to
// a step is that both its deadline and the condition variable run on
// CLOCK_MONOTONIC. A monotonic deadline (seconds since boot) read on the
// real-time clock (seconds since 1970) lies decades in the past, so the timed
// wait below would return at once if the condition variable used the wall
// clock.
TEST(Event, WaitsRunOnTheMonotonicClock)
{
    CEvent event(false);
    EXPECT_EQ(event.getWaitClock(), CLOCK_MONOTONIC);

    timespec mono{};
    clock_gettime(CLOCK_MONOTONIC, &mono);
    const timespec deadline = monotonicDeadline(1500);
    const long long llDiffMs =
        (deadline.tv_sec - mono.tv_sec) * 1000LL + (deadline.tv_nsec - mono.tv_nsec) / 1000000LL;
    EXPECT_GE(llDiffMs, 1499);
    EXPECT_LE(llDiffMs, 1600);

    const auto t0 = steady_clock::now();
    EXPECT_FALSE(event.wait(150));
    const long long llWaited = msSince(t0);
    EXPECT_GE(llWaited, 150);
    EXPECT_LT(llWaited, 1500);

    const long long llBefore = CEvent::getTimestamp_ms();
    const long long llNow = std::chrono::duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    EXPECT_LE(std::llabs(llNow - llBefore), 5);  // steady_clock is CLOCK_MONOTONIC on Linux
}

TEST(Event, ASetWakesTheWaiterAndAutoResetConsumesTheSignal)
{
    struct SCase
    {
        bool bAutoReset;
        bool bSecondWait;  // the answer of a second wait right after the first
    };
    for (const SCase c : {SCase{true, false}, SCase{false, true}})
    {
        SCOPED_TRACE(c.bAutoReset);
        CEvent event(c.bAutoReset);
        std::atomic<bool> bWoken{false};
        const auto t0 = steady_clock::now();
        std::thread waiter([&] { bWoken = event.wait(10000); });
        std::this_thread::sleep_for(milliseconds(30));  // let it block; it must not end on its own
        EXPECT_FALSE(bWoken.load());
        event.set();
        waiter.join();
        EXPECT_TRUE(bWoken.load());
        EXPECT_LT(msSince(t0), 5000);
        const auto t1 = steady_clock::now();
        EXPECT_EQ(event.wait(50), c.bSecondWait);
        EXPECT_GE(msSince(t1), c.bSecondWait ? 0 : 50);
    }

    CEvent event(false);
    event.set();
    EXPECT_TRUE(event.wait(0));  // already signalled: at once
    event.reset();
    EXPECT_FALSE(event.wait(0));
    EXPECT_FALSE(event.wait(-5));
}

TEST(EventThreadSafety, AWaiterCancelledInItsWaitLeavesTheEventToItsSetter)
{
    // As a receiving thread that is stopped while it waits for an answer:
    // the answering thread's set() must not hang on the mutex the cancelled
    // wait took back. Kept on the heap: on a failure the setter stays stuck
    // with it.
    auto* pEvent = new CEvent(false);
    std::atomic<bool> bWaiting{false};
    struct SWaiter
    {
        CEvent* pEvent;
        std::atomic<bool>* pbWaiting;
    } waiter{pEvent, &bWaiting};
    pthread_t thread{};
    ASSERT_EQ(pthread_create(
                  &thread, nullptr,
                  [](void* p) -> void* {
                      auto* pWaiter = static_cast<SWaiter*>(p);
                      *pWaiter->pbWaiting = true;
                      pWaiter->pEvent->wait(60000);
                      return nullptr;
                  },
                  &waiter),
              0);
    // Its one cancellation point after this is the timed wait: a cancel
    // that comes before the wait ends it there.
    ASSERT_TRUE(zeltest::pollUntil([&] { return bWaiting.load(); }));
    ASSERT_EQ(pthread_cancel(thread), 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);

    std::atomic<bool> bSet{false};
    std::thread setter([&] {
        pEvent->set();
        bSet = true;
    });
    if (!zeltest::pollUntil([&] { return bSet.load(); }, std::chrono::seconds(5)))
    {
        setter.detach();
        FAIL() << "set() hangs on the mutex of the cancelled wait";
    }
    setter.join();
    EXPECT_TRUE(pEvent->wait(0));
    delete pEvent;
}

class CDelayTimerTest : public ::testing::Test
{
protected:
    zeltest::CLogCapture m_Log;
    CProbeTarget m_Target{CORE};
};

TEST_F(CDelayTimerTest, FiresOnceAfterTheDelay)
{
    CDelayTimer timer(120, m_Target, CParams::MSG_Q_LOST_COUNTER);
    EXPECT_TRUE(timer.is_alive());
    std::this_thread::sleep_for(milliseconds(150));
    EXPECT_EQ(m_Target.count(), 0u);  // nothing before start()
    const auto t0 = steady_clock::now();
    timer.start();
    timer.start();  // the second does nothing
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Target.count() == 1; }));
    EXPECT_GE(std::chrono::duration_cast<milliseconds>(m_Target.m_aArrival[0] - t0).count(), 120);
    EXPECT_EQ(m_Target.m_aIds[0], static_cast<uint32_t>(CParams::MSG_Q_LOST_COUNTER));
    EXPECT_EQ(m_Target.m_aSources[0], static_cast<uint32_t>(MAIN));
    EXPECT_TRUE(zeltest::pollUntil([&] { return !timer.is_alive(); }));
    EXPECT_FALSE(timer.restart());  // fired: nothing to restart
    std::this_thread::sleep_for(milliseconds(150));
    EXPECT_EQ(m_Target.count(), 1u);
}

TEST_F(CDelayTimerTest, ARestartCountsTheDelayAgainFromNow)
{
    // The restart comes well inside the delay, even when a busy machine
    // stretches the sleep before it.
    CDelayTimer timer(1000, m_Target, CParams::MSG_Q_LOST_COUNTER);
    EXPECT_FALSE(timer.restart());  // not started
    timer.start();
    std::this_thread::sleep_for(milliseconds(200));
    const auto tRestart = steady_clock::now();
    EXPECT_TRUE(timer.restart());
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Target.count() == 1; }));
    EXPECT_GE(std::chrono::duration_cast<milliseconds>(m_Target.m_aArrival[0] - tRestart).count(), 1000);
}

TEST_F(CDelayTimerTest, ACancelledTimerSendsNothing)
{
    {
        CDelayTimer timer(100, m_Target, CParams::MSG_Q_LOST_COUNTER);
        timer.start();
        timer.cancel();
        EXPECT_FALSE(timer.is_alive());
        EXPECT_FALSE(timer.restart());
    }
    {
        CDelayTimer neverStarted(100, m_Target, CParams::MSG_Q_LOST_COUNTER);
    }  // the destructor cancels a thread that waits at its start gate
    {
        CDelayTimer running(100, m_Target, CParams::MSG_Q_LOST_COUNTER);
        running.start();
    }  // and one that waits for its deadline
    std::this_thread::sleep_for(milliseconds(200));
    EXPECT_EQ(m_Target.count(), 0u);
}

TEST(TimeOut, ElapsesAfterItsTime)
{
    CTimeOut never;
    EXPECT_TRUE(never.isElapsed());

    CTimeOut timeout;
    timeout.set(0);
    EXPECT_TRUE(timeout.isElapsed());
    const auto t0 = steady_clock::now();
    timeout.set(100);
    EXPECT_FALSE(timeout.isElapsed());
    ASSERT_TRUE(zeltest::pollUntil([&] { return timeout.isElapsed(); }));
    EXPECT_GE(msSince(t0), 99);  // the uptime counts whole, rounded milliseconds
}

TEST(TimeOut, APeriodAnswersTrueOncePerPeriod)
{
    CPeriod period(150);
    const auto t0 = steady_clock::now();
    EXPECT_TRUE(period.isElapsed());
    EXPECT_FALSE(period.isElapsed());
    ASSERT_TRUE(zeltest::pollUntil([&] { return period.isElapsed(); }));
    const auto t1 = steady_clock::now();
    EXPECT_GE(std::chrono::duration_cast<milliseconds>(t1 - t0).count(), 149);
    EXPECT_FALSE(period.isElapsed());  // the next period started from now
    ASSERT_TRUE(zeltest::pollUntil([&] { return period.isElapsed(); }));
    EXPECT_GE(msSince(t1), 149);
}

TEST(TimeOut, ASingleTimerTellsHowFarItHasRun)
{
    CSingleTimer unset;
    EXPECT_EQ(unset.getPercentElapsed(), 0.0f);
    CSingleTimer zero;
    zero.setNext(0);
    EXPECT_EQ(zero.getPercentElapsed(), 0.0f);
    EXPECT_TRUE(zero.isElapsed());

    // The part is bracketed by the time measured before and after it is
    // read, so a busy machine that holds the test up between the two reads
    // moves both bounds with it.
    CSingleTimer timer;
    const auto tBeforeSet = steady_clock::now();
    timer.setNext(400);
    const auto tAfterSet = steady_clock::now();
    std::this_thread::sleep_for(milliseconds(100));  // a quarter: elapsed, not remaining
    const float f32Least = static_cast<float>(msSince(tAfterSet) - 1) / 400.0f;  // whole milliseconds
    const float f32Part = timer.getPercentElapsed();
    const float f32Most = std::min(1.0f, static_cast<float>(msSince(tBeforeSet) + 1) / 400.0f);
    EXPECT_GE(f32Part, f32Least);
    EXPECT_LE(f32Part, f32Most);
    EXPECT_GT(f32Part, 0.0f);
    ASSERT_TRUE(zeltest::pollUntil([&] { return timer.isElapsed(); }));
    EXPECT_EQ(timer.getPercentElapsed(), 1.0f);
}
}  // namespace wait_helpers_test
