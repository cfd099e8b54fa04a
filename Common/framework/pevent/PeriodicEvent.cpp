#include "pevent/PeriodicEvent.h"

#include "ZelLog.h"
#include "threads/ThreadBaseData.h"
#include "threads/ThreadCommItf.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace Qor_Engine
{
namespace
{
constexpr long NS_PER_TICK = static_cast<long>(CPeriodicEvent::TICK_MS) * 1000000L;
constexpr long NS_PER_SECOND = 1000000000L;

const char* nameOf(uint32_t u32Id)
{
    return CThreadBaseData::getParamName(u32Id);
}

// Words 4 and 5 of a message, in word order whatever the byte order.
struct SWords
{
    uint32_t u32Word4;
    uint32_t u32Word5;
};

SWords wordsOf(const CStdMsg& msg)
{
    uint32_t au32[2] = {};
    msg.getValue64(au32);
    return {au32[0], au32[1]};
}

void setWords(CStdMsg& msg, uint32_t u32Word4, uint32_t u32Word5)
{
    const uint32_t au32[2] = {u32Word4, u32Word5};
    msg.setValue64ByRef(au32);
}

// Tick counters wrap after 13 years of uptime; compare by distance.
bool isBefore(uint32_t u32Tick, uint32_t u32Now)
{
    return static_cast<int32_t>(u32Tick - u32Now) < 0;
}
}  // namespace

CPeriodicEvent::CPeriodicEvent(EThreadXID eId, EThreadXID eControlSender)
    : CPeriodicEvent(eId, eControlSender, &ThreadCommItf::getThreadCommBaseByXId)
{
}

CPeriodicEvent::CPeriodicEvent(EThreadXID eId, EThreadXID eControlSender, ResolveTarget resolveTarget)
    : CThreadQueueBase(eId, CThreadBaseData::queueSetup(eId).i32Depth, CThreadBaseData::queueSetup(eId).i32Priority,
                       CThreadBaseData::queueSetup(eId).eCpu),
      m_eControlSender(eControlSender),
      m_ResolveTarget(std::move(resolveTarget))
{
}

CPeriodicEvent::~CPeriodicEvent()
{
    terminate();
}

uint32_t CPeriodicEvent::getNowMonotonicMillisecs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t u64Ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(u64Ms);
}

uint32_t CPeriodicEvent::getTicksFromMilliseconds(uint32_t u32Milliseconds)
{
    if (u32Milliseconds > 4294967194u)
        return u32Milliseconds / TICK_MS;
    return (u32Milliseconds + TICK_MS - 1) / TICK_MS;
}

bool CPeriodicEvent::isEventAllowed(CParams::Enum eId)
{
    return eId != CParams::RETRIGGER_TIMER && eId != CParams::REMOVE_TIMER && eId != CParams::CHANGE_TIMER_DELAY;
}

void CPeriodicEvent::post(CStdMsg& msg)
{
    std::lock_guard lock(m_OverflowLock);
    long lDepth = 0;
    long lCount = 0;
    // Posters go through here one at a time and the thread only takes
    // messages out, so room seen here is still there for the send.
    const bool bFull = m_MsgQueue.getMsgsInfo(lDepth, lCount) == 0 && lCount >= lDepth;
    if (m_aOverflow.empty() && !bFull)
    {
        send(msg);  // a failure other than a full queue is counted and logged by send()
        return;
    }
    if (m_aOverflow.empty())
        ZEL_LOG(DEBUG, "%s: queue full, %s waits for the next pass", threadName(), nameOf(msg.id()));
    m_aOverflow.push_back(msg);  // timer commands carry no payload
}

void CPeriodicEvent::registerTimer(CParams::Enum eId, unsigned u32Milliseconds, CThreadCommBase* pTarget,
                                   ETimerType eType)
{
    if (!isEventAllowed(eId))
        return;
    // Caught here, on the caller's thread, where the cause is known: a target
    // that the registry does not return for its id would never get a message.
    const EThreadXID eTargetXid = pTarget != nullptr ? pTarget->getThreadXID() : NO_THREAD_XID;
    if (pTarget == nullptr || m_ResolveTarget(eTargetXid) != pTarget)
    {
        ZEL_LOG(ERROR, "%s: Could not register %s as timer, its target is not the receiver of thread id %u",
                "registerTimer", nameOf(eId), static_cast<unsigned>(eTargetXid));
        return;
    }
    CStdMsg msg(eId, eTargetXid);
    setWords(msg, eTargetXid, (getTicksFromMilliseconds(u32Milliseconds) << 1) | (eType & 1u));
    post(msg);
}

void CPeriodicEvent::retriggerTimer(CParams::Enum eId)
{
    CStdMsg msg(CParams::RETRIGGER_TIMER, m_eControlSender, static_cast<unsigned>(eId));
    post(msg);
}

void CPeriodicEvent::removeTimer(CParams::Enum eId)
{
    ZEL_LOG(INFO, "%s: sending message to remove event %s", "removeTimer", nameOf(eId));
    CStdMsg msg(CParams::REMOVE_TIMER, m_eControlSender, static_cast<unsigned>(eId));
    post(msg);
}

void CPeriodicEvent::changeTimerDelay(CParams::Enum eId, unsigned u32Milliseconds)
{
    CStdMsg msg(CParams::CHANGE_TIMER_DELAY, m_eControlSender);
    setWords(msg, eId, getTicksFromMilliseconds(u32Milliseconds));
    post(msg);
}

void CPeriodicEvent::setRunning(bool bRunning)
{
    if (bRunning)
        return;
    CStdMsg msg(TERMINATE_THREAD, m_eControlSender);
    post(msg);
}

CPeriodicEvent::STimer* CPeriodicEvent::findTimer(CParams::Enum eId)
{
    const auto it = std::find_if(m_aTimers.begin(), m_aTimers.end(), [eId](const STimer& t) { return t.eId == eId; });
    return it != m_aTimers.end() ? &*it : nullptr;
}

const CPeriodicEvent::STimer* CPeriodicEvent::getTimer(CParams::Enum eId) const
{
    return const_cast<CPeriodicEvent*>(this)->findTimer(eId);
}

bool CPeriodicEvent::isEventAlreadyRegistered(CParams::Enum eId) const
{
    return getTimer(eId) != nullptr;
}

bool CPeriodicEvent::tick()
{
    if (!handleCommands())
        return false;
    fireDueTimers();
    ++m_u32TickCounter;
    return true;
}

bool CPeriodicEvent::handleCommands()
{
    bool bTerminate = false;
    const auto handle = [&](CStdMsg& msg) {
        if (msg.id() == TERMINATE_THREAD)
            bTerminate = true;  // the rest of the commands are still handled
        else
            handleCommand(msg);
        msg.freePayload();
    };
    CStdMsg msg;
    while (m_MsgQueue.receiveNB(msg) > 0)
        handle(msg);
    // Posted after everything that was in the queue.
    std::vector<CStdMsg> aOverflow;
    {
        std::lock_guard lock(m_OverflowLock);
        aOverflow.swap(m_aOverflow);
    }
    for (CStdMsg& overflow : aOverflow)
        handle(overflow);
    return !bTerminate;
}

void CPeriodicEvent::handleCommand(const CStdMsg& msg)
{
    const SWords words = wordsOf(msg);
    switch (msg.id())
    {
    case CParams::RETRIGGER_TIMER:
        retrigger(static_cast<CParams::Enum>(words.u32Word4));
        break;
    case CParams::REMOVE_TIMER:
        remove(static_cast<CParams::Enum>(words.u32Word4));
        break;
    case CParams::CHANGE_TIMER_DELAY:
        changeDelay(static_cast<CParams::Enum>(words.u32Word4), words.u32Word5);
        break;
    default:
        addNewTimer(msg);
        break;
    }
}

void CPeriodicEvent::addNewTimer(const CStdMsg& msg)
{
    const auto eId = static_cast<CParams::Enum>(msg.id());
    if (findTimer(eId) != nullptr)
    {
        ZEL_LOG(WARNING, "%s: Could not register %s as timer, already registered", "addNewTimer", nameOf(eId));
        return;
    }
    const SWords words = wordsOf(msg);
    const auto eTargetXid = static_cast<EThreadXID>(words.u32Word4);
    CThreadCommBase* pTarget = m_ResolveTarget(eTargetXid);
    if (pTarget == nullptr)
    {
        // registerTimer() checks this; only a message that did not come from
        // it gets here.
        ZEL_LOG(ERROR, "%s: Could not register %s as timer, no receiver for thread id %u", "addNewTimer",
                nameOf(eId), static_cast<unsigned>(eTargetXid));
        return;
    }
    const uint32_t u32Delay = words.u32Word5 >> 1;
    m_aTimers.push_back({eId, u32Delay, m_u32TickCounter + u32Delay, eTargetXid, pTarget,
                         static_cast<ETimerType>(words.u32Word5 & 1u), false, u32Delay != 0});
    ZEL_LOG(DEBUG, "Timer Event %s registered", nameOf(eId));
}

void CPeriodicEvent::retrigger(CParams::Enum eId)
{
    STimer* pTimer = findTimer(eId);
    if (pTimer == nullptr || pTimer->u32Delay == 0)
        return;
    pTimer->bExpired = false;
    pTimer->bEnabled = true;
    pTimer->u32NextTick = m_u32TickCounter + pTimer->u32Delay;
}

void CPeriodicEvent::remove(CParams::Enum eId)
{
    const auto it = std::find_if(m_aTimers.begin(), m_aTimers.end(), [eId](const STimer& t) { return t.eId == eId; });
    if (it == m_aTimers.end())
    {
        ZEL_LOG(DEBUG, "%s: Could NOT remove event %s, Event is not registered", "removeTimer", nameOf(eId));
        return;
    }
    ZEL_LOG(DEBUG, "%s: removing event %s", "removeTimer", nameOf(eId));
    m_aTimers.erase(it);
}

void CPeriodicEvent::changeDelay(CParams::Enum eId, uint32_t u32Delay)
{
    STimer* pTimer = findTimer(eId);
    if (pTimer == nullptr)
    {
        ZEL_LOG(ERROR, "can NOT update delay - Event %s not registered as timer\n", nameOf(eId));
        return;
    }
    pTimer->u32Delay = u32Delay;
    pTimer->bEnabled = u32Delay != 0;
    // A timer fires only in the pass whose counter equals its next tick, so a
    // next tick that has gone by (a timer registered with 0 ms, or one
    // stopped with delay 0 past its tick) would never come round again.
    if (pTimer->bEnabled && isBefore(pTimer->u32NextTick, m_u32TickCounter))
        pTimer->u32NextTick = m_u32TickCounter + u32Delay;
}

void CPeriodicEvent::fireDueTimers()
{
    for (STimer& timer : m_aTimers)
    {
        if (!timer.bEnabled || timer.bExpired || timer.u32NextTick != m_u32TickCounter)
            continue;
        if (timer.eType == TIMER_PERIODIC)
            timer.u32NextTick += timer.u32Delay;
        else
            timer.bExpired = true;
        CStdMsg msg(timer.eId, getThreadXID(), getNowMonotonicMillisecs());
        timer.pTarget->send(msg);  // a loss is logged by the receiver's send()
    }
}

void CPeriodicEvent::_run()
{
    clock_gettime(CLOCK_MONOTONIC, &m_NextTick);
    m_u32TickCounter = 1;
    for (;;)
    {
        m_NextTick.tv_nsec += NS_PER_TICK;
        if (m_NextTick.tv_nsec >= NS_PER_SECOND)
        {
            m_NextTick.tv_nsec -= NS_PER_SECOND;
            ++m_NextTick.tv_sec;
        }
        if (!tick())
            break;
        // An absolute time: the schedule does not drift with the time a pass
        // takes, and a late pass does not sleep at all.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &m_NextTick, nullptr) == EINTR)
        {
        }
    }
}
}  // namespace Qor_Engine
