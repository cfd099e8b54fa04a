/*
 * Sends one message to a target thread after a delay, using a thread of its own. start() lets
 * _run() begin, which waits on the condition until the deadline, a restart or a cancellation. The
 * flags shared between callers and the thread are changed under m_Mutex. Once fired or cancelled,
 * the timer cannot be used again.
 */
#include "pevent/DelayTimer.h"

#include "ZelLog.h"
#include "pevent/Event.h"

#include <cerrno>

namespace Qor_Engine
{
namespace
{
constexpr EThreadXID kMainThread = static_cast<EThreadXID>(0);  // "MAIN" heads every thread table
constexpr int32_t kNiceLevel = 3;

bool hasPassed(const timespec& deadline)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec > deadline.tv_sec || (now.tv_sec == deadline.tv_sec && now.tv_nsec >= deadline.tv_nsec);
}
}  // namespace

CDelayTimer::CDelayTimer(long long llMilliseconds, CThreadCommBase& target, CParams::Enum eId)
    : CThreadBase(NO_THREAD_XID, kNiceLevel, POLICY_OTHER),
      m_llMilliseconds(llMilliseconds),
      m_Target(target),
      m_eId(eId)
{
    // Mutex and condition have to exist before the thread that uses them is created.
    pthread_mutex_init(&m_Mutex, nullptr);
    initMonotonicCond(m_Cond);
    createThread();
}

CDelayTimer::~CDelayTimer()
{
    // Ends the thread first, as it may still be using the condition and mutex destroyed below.
    cancel();
    pthread_cond_destroy(&m_Cond);
    pthread_mutex_destroy(&m_Mutex);
}

// Only the first call starts the thread; repeated calls and a call after cancel() do nothing.
void CDelayTimer::start()
{
    pthread_mutex_lock(&m_Mutex);
    const bool bFirst = !m_bStartRequested && !m_bCancelled;
    m_bStartRequested = true;
    pthread_mutex_unlock(&m_Mutex);
    if (bFirst)
        CThreadBase::start();
}

bool CDelayTimer::restart()
{
    pthread_mutex_lock(&m_Mutex);
    const bool bPending = nativeHandle() != 0 && m_bStartRequested && !m_bFired && !m_bCancelled && !m_bThreadEnded;
    if (bPending)
    {
        m_bRestartRequested = true;
        pthread_cond_signal(&m_Cond);
    }
    pthread_mutex_unlock(&m_Mutex);
    return bPending;
}

void CDelayTimer::cancel()
{
    pthread_mutex_lock(&m_Mutex);
    m_bRestartRequested = false;
    const bool bStarted = m_bStartRequested;
    // Once fired, the message is no longer held back, but the join below still waits until fire()
    // has finished.
    if (!m_bFired)
    {
        m_bCancelled = true;
        m_bCancelRequested = true;
        pthread_cond_signal(&m_Cond);
    }
    pthread_mutex_unlock(&m_Mutex);
    if (nativeHandle() == 0)
        return;
    // A thread still at its start gate never looks at the request.
    if (bStarted)
        join();
    else
        CThreadBase::cancel(true);
}

bool CDelayTimer::is_alive()
{
    pthread_mutex_lock(&m_Mutex);
    const bool bAlive = nativeHandle() != 0 && !m_bFired && !m_bCancelled && !m_bThreadEnded;
    pthread_mutex_unlock(&m_Mutex);
    return bAlive;
}

void CDelayTimer::_run()
{
    bool bFire = false;
    pthread_mutex_lock(&m_Mutex);
    for (;;)
    {
        // Computed anew in each round: a 500 ms timer restarted after 300 ms fires about 800 ms
        // after its start.
        const timespec deadline = monotonicDeadline(m_llMilliseconds);
        m_bRestartRequested = false;
        bool bTimedOut = false;
        // Only a request or the deadline ends the wait; a spurious wake-up
        // must not count as a cancellation.
        while (!m_bRestartRequested && !m_bCancelRequested && !bTimedOut)
            bTimedOut = pthread_cond_timedwait(&m_Cond, &m_Mutex, &deadline) == ETIMEDOUT;
        // Checked first, so a cancellation wins over a restart or a timeout seen at the same
        // wake-up.
        if (m_bCancelRequested)
            break;
        // A restart noticed after the deadline no longer extends the wait, and the timer fires.
        if (m_bRestartRequested && !hasPassed(deadline))
            continue;  // again, from now
        bFire = true;
        m_bFired = true;
        break;
    }
    m_bThreadEnded = true;
    pthread_mutex_unlock(&m_Mutex);
    // Runs after the unlock, so a slow send() does not block callers of is_alive() or restart().
    if (bFire)
        fire();
}

void CDelayTimer::fire()
{
    CStdMsg msg(m_eId, kMainThread);
    m_Target.send(msg);  // a loss is logged by the receiver's send()
}
}  // namespace Qor_Engine
