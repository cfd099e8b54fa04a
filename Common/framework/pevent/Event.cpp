#include "pevent/Event.h"

#include "ZelLog.h"

#include <cerrno>

namespace Qor_Engine
{
clockid_t initMonotonicCond(pthread_cond_t& cond)
{
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    const int iSet = pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    ZEL_ASSERT(iSet == 0);
    clockid_t clock = CLOCK_REALTIME;
    pthread_condattr_getclock(&attr, &clock);
    pthread_cond_init(&cond, &attr);
    pthread_condattr_destroy(&attr);
    return clock;
}

timespec monotonicDeadline(long long llMilliseconds)
{
    if (llMilliseconds < 0)
        llMilliseconds = 0;
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    const long long llNs = static_cast<long long>(deadline.tv_nsec) + (llMilliseconds % 1000) * 1000000LL;
    deadline.tv_sec += static_cast<time_t>(llMilliseconds / 1000 + llNs / 1000000000LL);
    deadline.tv_nsec = static_cast<long>(llNs % 1000000000LL);
    return deadline;
}

CEvent::CEvent(bool bAutoReset) : m_bAutoReset(bAutoReset)
{
    pthread_mutex_init(&m_Mutex, nullptr);
    m_WaitClock = initMonotonicCond(m_Cond);
}

CEvent::~CEvent()
{
    pthread_cond_destroy(&m_Cond);
    pthread_mutex_destroy(&m_Mutex);
}

long long CEvent::getTimestamp_ms()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000LL + now.tv_nsec / 1000000L;
}

void CEvent::set()
{
    pthread_mutex_lock(&m_Mutex);
    m_bSignalled = true;
    pthread_cond_broadcast(&m_Cond);
    pthread_mutex_unlock(&m_Mutex);
}

void CEvent::reset()
{
    pthread_mutex_lock(&m_Mutex);
    m_bSignalled = false;
    pthread_mutex_unlock(&m_Mutex);
}

namespace
{
// A thread cancelled inside the timed wait gets the mutex back before it
// unwinds; this gives it up again on the way out, so that the event's setter
// does not hang on it and the event can be destroyed (a receiving thread is
// cancelled at its stop while it waits for an answer).
class CUnlockOnExit
{
public:
    explicit CUnlockOnExit(pthread_mutex_t& mutex) : m_Mutex(mutex) {}
    ~CUnlockOnExit() { pthread_mutex_unlock(&m_Mutex); }
    CUnlockOnExit(const CUnlockOnExit&) = delete;
    CUnlockOnExit& operator=(const CUnlockOnExit&) = delete;

private:
    pthread_mutex_t& m_Mutex;
};
}  // namespace

bool CEvent::wait(long long llMilliseconds)
{
    pthread_mutex_lock(&m_Mutex);
    const CUnlockOnExit unlock(m_Mutex);
    if (!m_bSignalled)
    {
        const timespec deadline = monotonicDeadline(llMilliseconds);
        // Other wake-ups without the signal (spurious ones included) wait on
        // for the rest of the same deadline.
        while (!m_bSignalled)
        {
            if (pthread_cond_timedwait(&m_Cond, &m_Mutex, &deadline) == ETIMEDOUT)
                break;
        }
    }
    const bool bSignalled = m_bSignalled;
    if (bSignalled && m_bAutoReset)
        m_bSignalled = false;
    return bSignalled;
}
}  // namespace Qor_Engine
