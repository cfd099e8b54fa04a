/*
 * Runs a thread that counts ticks and posts a notification to its target whenever the period is
 * full. Start and stop arrive through the thread's own queue, so the running flag, the tick count
 * and the schedule need no lock. While stopped the thread blocks on the queue; while running it
 * alternates between draining the queue, checking the count and sleeping to the next tick. A
 * command sent during a sleep therefore takes effect after that sleep.
 */
#include "weather/IntermediateTimer.h"

#include "ZelLog.h"

#include <cerrno>
#include <cstring>
#include <time.h>

namespace Qor_Engine
{
namespace
{
timespec addMs(timespec t, long long llMs)
{
    t.tv_sec += static_cast<time_t>(llMs / 1000);
    t.tv_nsec += static_cast<long>((llMs % 1000) * 1000000);
    // One carry is enough for a tick that is not negative, as both parts are below a second: 0.7 s
    // plus 1500 ms gives 1.2 s in the nanoseconds, carried into 2.2 s.
    if (t.tv_nsec >= 1000000000L)
    {
        t.tv_nsec -= 1000000000L;
        ++t.tv_sec;
    }
    return t;
}

bool isAfter(const timespec& a, const timespec& b)
{
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}
}  // namespace

CIntermediateTimer::CIntermediateTimer(EThreadXID eOwnId, CThreadCommBase* pTarget, EThreadXID eOwnerId)
    : CThreadQueueDispatch(eOwnId, QUEUE_DEPTH, PRIORITY, POLICY_OTHER, CPU_ASSIGN_NONE), m_pTarget(pTarget),
      m_eOwnerId(eOwnerId)
{
    registerMessageHandlers();
}

CIntermediateTimer::~CIntermediateTimer()
{
    // Called here because _run and the handlers use this class's members, which are gone once this
    // destructor has finished.
    terminate();
}

void CIntermediateTimer::registerMessageHandlers()
{
    registerFn(CParams::KOLT_WEATHER_INTERMEDIATE_TIMER_START, &CIntermediateTimer::onStart);
    registerFn(CParams::KOLT_WEATHER_INTERMEDIATE_TIMER_STOP, &CIntermediateTimer::onStop);
}

void CIntermediateTimer::startTimer(uint32_t u32PeriodSeconds)
{
    CStdMsg msg(CParams::KOLT_WEATHER_INTERMEDIATE_TIMER_START, m_eOwnerId, u32PeriodSeconds);
    send(msg);
}

void CIntermediateTimer::stopTimer()
{
    CStdMsg msg(CParams::KOLT_WEATHER_INTERMEDIATE_TIMER_STOP, m_eOwnerId);
    send(msg);
}

unsigned CIntermediateTimer::onStart(const CStdMsg& msg)
{
    // A zero period would notify on every pass. The message is dropped and a timer already running
    // keeps its period.
    if (msg.getUInt() == 0)
    {
        ZEL_LOG(ERROR, "(%s): timer start without a period ignored", threadName());
        return 0;
    }
    m_u32PeriodSeconds = msg.getUInt();
    // A start while running begins anew: the count and the schedule restart from now, so the first
    // notification comes a full period later.
    m_u32Ticks = 0;
    clock_gettime(CLOCK_MONOTONIC, &m_NextTick);
    m_bRunning = true;
    return 0;
}

unsigned CIntermediateTimer::onStop()
{
    m_bRunning = false;
    return 0;
}

bool CIntermediateTimer::handle(CStdMsg& msg)
{
    if (msg.id() == TERMINATE_THREAD)
    {
        m_bRun = false;
        return false;
    }
    dispatchMessage(msg);
    msg.freePayload();
    return true;
}

void CIntermediateTimer::sleepToNextTick()
{
    const long long llTickMs = m_TickMs.load();
    m_NextTick = addMs(m_NextTick, llTickMs);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (isAfter(m_NextTick, now))
    {
        // The deadline is absolute, so sleeping again after a signal does not lengthen the wait.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &m_NextTick, nullptr) == EINTR)
        {
        }
    }
    else
    {
        // Behind the schedule: catch up in short steps, still seeing commands.
        const timespec pause = addMs({0, 0}, llTickMs / 10);
        nanosleep(&pause, nullptr);
    }
    ++m_u32Ticks;
}

void CIntermediateTimer::_run()
{
    m_bRun = true;
    while (m_bRun)
    {
        CStdMsg msg;
        if (!m_bRunning)
        {
            receiveNext(msg);
            if (!handle(msg))
                break;
        }
        // The break leaves only this inner loop, so m_bRun is tested again below.
        while (m_MsgQueue.receiveNB(msg) >= 0)
            if (!handle(msg))
                break;
        if (!m_bRun)
            break;

        // Checked after the queue is drained, so a stop that came during the last sleep still
        // prevents the notification.
        if (m_bRunning && m_u32Ticks >= m_u32PeriodSeconds)
        {
            m_u32Ticks = 0;
            CStdMsg notify(CParams::KOLT_WEATHER_INTERMEDIATE_TIMER_NOTIFY, getThreadXID(), m_u32PeriodSeconds * 1000u);
            m_pTarget->send(notify);
        }
        if (m_bRunning)
            sleepToNextTick();
    }
}
}  // namespace Qor_Engine
