#pragma once
// A one-shot delay on a thread of its own: after the delay it sends
// CStdMsg(id, MAIN) to the target, unless it was cancelled first. For delays
// finer than the 100 ms tick of the periodic-event thread.
//
// The delay runs on CLOCK_MONOTONIC, so a change of the wall clock neither
// shortens nor stretches it.

#include "CParams.h"
#include "threads/ThreadBase.h"

#include <pthread.h>

namespace Qor_Engine
{
class CDelayTimer : public CThreadBase
{
public:
    // Creates the thread ("THDELAY", nice level 3, outside the thread
    // table); it waits for start().
    CDelayTimer(long long llMilliseconds, CThreadCommBase& target, CParams::Enum eId);
    // Cancels.
    ~CDelayTimer() override;
    CDelayTimer(const CDelayTimer&) = delete;
    CDelayTimer& operator=(const CDelayTimer&) = delete;

    // Starts the delay; a second start does nothing.
    void start() override;
    // While the delay runs: starts it again from now. Answers whether the
    // timer was still pending (running, not fired, not cancelled).
    bool restart();
    // Stops the delay without a message and ends the thread.
    void cancel();
    using CThreadBase::cancel;
    // Neither fired nor cancelled, and the thread exists.
    bool is_alive();

    const char* threadName() const override { return "THDELAY"; }

protected:
    void _run() override;

private:
    void fire();

    pthread_mutex_t m_Mutex;
    pthread_cond_t m_Cond;  // CLOCK_MONOTONIC
    long long m_llMilliseconds;
    CThreadCommBase& m_Target;
    CParams::Enum m_eId;
    bool m_bStartRequested = false;
    bool m_bRestartRequested = false;
    bool m_bCancelRequested = false;
    bool m_bFired = false;
    bool m_bCancelled = false;
    bool m_bThreadEnded = false;
};
}  // namespace Qor_Engine
