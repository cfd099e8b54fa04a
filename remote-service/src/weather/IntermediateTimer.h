#pragma once
// A small periodic timer thread of the weather part: started with a period
// in seconds, it posts KOLT_WEATHER_INTERMEDIATE_TIMER_NOTIFY (the period in
// milliseconds, its own thread id as sender) to its target every period,
// on an absolute schedule of whole seconds from the start: a late wake-up
// does not shift the later ones. Used for the anemometer's intermediate
// readout and for the SDI-12 polling.
//
// Start and stop are messages to the timer's own queue, so any thread may
// call them; everything else belongs to the timer thread.

#include "threads/ThreadQueueDispatch.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>

namespace Qor_Engine
{
class CIntermediateTimer : public CThreadQueueDispatch
{
public:
    static constexpr int QUEUE_DEPTH = 48;
    static constexpr int32_t PRIORITY = 3;
    static constexpr std::chrono::milliseconds TICK{1000};

    // eOwnerId: the sender of the start and stop messages.
    CIntermediateTimer(EThreadXID eOwnId, CThreadCommBase* pTarget, EThreadXID eOwnerId);
    ~CIntermediateTimer() override;

    void startTimer(uint32_t u32PeriodSeconds);
    void stopTimer();

    // Before the thread starts: the length of one of the timer's seconds.
    void setTickLength(std::chrono::milliseconds tick) { m_TickMs.store(tick.count()); }

protected:
    void _run() override;

private:
    void registerMessageHandlers();
    unsigned onStart(const CStdMsg& msg);
    unsigned onStop();
    // False once TERMINATE_THREAD came.
    bool handle(CStdMsg& msg);
    void sleepToNextTick();

    CThreadCommBase* m_pTarget;
    EThreadXID m_eOwnerId;
    std::atomic<long long> m_TickMs{TICK.count()};
    // The timer thread's own.
    bool m_bRun = true;
    bool m_bRunning = false;
    uint32_t m_u32PeriodSeconds = 0;
    uint32_t m_u32Ticks = 0;
    timespec m_NextTick{};  // CLOCK_MONOTONIC
};
}  // namespace Qor_Engine
