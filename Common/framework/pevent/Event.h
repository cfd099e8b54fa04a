#pragma once
// An event that one thread sets and another waits for, with a time-out.
//
// The time-out runs on CLOCK_MONOTONIC: the instrument's wall clock is set
// by the user, by GPS and by the network while threads wait, and a wait
// measured on it would end early after a forward step and last as long as
// the step after a backward one.

#include <ctime>
#include <pthread.h>

namespace Qor_Engine
{
class CEvent
{
public:
    // With bAutoReset, a wait that sees the signal consumes it.
    explicit CEvent(bool bAutoReset);
    ~CEvent();
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    void set();
    void reset();
    // Waits at most the time (a negative time counts as 0) and answers
    // whether the event was signalled.
    bool wait(long long llMilliseconds);

    // The monotonic clock in milliseconds.
    static long long getTimestamp_ms();
    // The clock that the condition variable's time-outs run on, as its
    // attributes were set; CLOCK_MONOTONIC unless the system refused it.
    clockid_t getWaitClock() const { return m_WaitClock; }

private:
    pthread_mutex_t m_Mutex;
    pthread_cond_t m_Cond;
    clockid_t m_WaitClock = CLOCK_REALTIME;
    bool m_bSignalled = false;
    bool m_bAutoReset;
};

// Initialises a condition variable whose timed waits run on CLOCK_MONOTONIC;
// answers the clock that the attributes report afterwards.
clockid_t initMonotonicCond(pthread_cond_t& cond);
// An absolute CLOCK_MONOTONIC time, the given milliseconds from now.
timespec monotonicDeadline(long long llMilliseconds);
}  // namespace Qor_Engine
