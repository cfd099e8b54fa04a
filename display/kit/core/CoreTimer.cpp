/*
 * Fires callbacks when tick counts pass, from one list of running timers. The property setters
 * lead to Schedule or Unschedule, which keep the list and m_bScheduled in step. EwProcessTimers
 * walks the list, moves each due timer on to its next expiry and then calls Trigger;
 * EwNextTimerExpiration reads the same due ticks to tell how long nothing will expire.
 */
#include "kit/core/CoreTimer.h"

#include <algorithm>
#include <vector>

namespace
{
// The running timers; weak: a timer leaves the list when it is destroyed.
std::vector<CoreTimer*>& Running()
{
    // Allocated once and not deleted, so a timer destroyed during program exit can still take
    // itself off the list.
    static auto* s_p = new std::vector<CoreTimer*>;
    return *s_p;
}

// Tick counts wrap; a difference of less than half the range decides order.
int32_t Until(uint32_t u32Due, uint32_t u32Now)
{
    // Due 0x10 and now 0xFFFFFFF0 give 32: the expiry lies ahead, across the wrap.
    return static_cast<int32_t>(u32Due - u32Now);
}
}   // namespace

CoreTimer::~CoreTimer()
{
    Unschedule();
}

void CoreTimer::OnSetPeriod(int32_t iPeriod)
{
    iPeriod = std::max(iPeriod, 0);
    if (iPeriod == Period)
        return;
    Period = iPeriod;
    if (Enabled)
        Schedule();
}

void CoreTimer::OnSetBegin(int32_t iBegin)
{
    iBegin = std::max(iBegin, 0);
    if (iBegin == Begin)
        return;
    Begin = iBegin;
    if (Enabled)
        Schedule();
}

void CoreTimer::OnSetEnabled(bool bEnabled)
{
    if (bEnabled == Enabled)
        return;
    Enabled = bEnabled;
    if (Enabled)
        Schedule();
    else
        Unschedule();
}

void CoreTimer::StartTimer()
{
    // Off first: OnSetEnabled ignores an unchanged value, so enabling a running timer would not
    // restart it.
    OnSetEnabled(false);
    OnSetEnabled(true);
}

void CoreTimer::Trigger()
{
    EwSignal(OnTrigger, this);
}

void CoreTimer::Schedule()
{
    const int32_t iFirst = Begin > 0 ? Begin : Period;
    if (iFirst <= 0)
    {
        // Nothing would ever expire.
        Unschedule();
        return;
    }
    m_u32Due = KitGetTicks() + static_cast<uint32_t>(iFirst);
    // A restarted timer is in the list already; Unschedule erases one entry, so a second would
    // stay behind.
    if (!m_bScheduled)
        Running().push_back(this);
    m_bScheduled = true;
}

void CoreTimer::Unschedule()
{
    if (!m_bScheduled)
        return;
    auto& running = Running();
    running.erase(std::find(running.begin(), running.end(), this));
    m_bScheduled = false;
}

int32_t EwProcessTimers()
{
    const uint32_t u32Now = KitGetTicks();
    // Handlers may start or stop timers, which changes Running(), so the due ones are collected
    // first.
    std::vector<CoreTimer*> due;
    for (CoreTimer* pTimer : Running())
        if (Until(pTimer->m_u32Due, u32Now) <= 0)
            due.push_back(pTimer);
    std::stable_sort(due.begin(), due.end(),
                     [&](CoreTimer* a, CoreTimer* b) { return Until(a->m_u32Due, u32Now) < Until(b->m_u32Due, u32Now); });
    bool bFired = false;
    for (size_t i = 0; i < due.size(); ++i)
    {
        CoreTimer* pTimer = due[i];
        // An earlier trigger may have stopped or restarted this one.
        if (!pTimer->m_bScheduled || Until(pTimer->m_u32Due, u32Now) > 0)
            continue;
        if (pTimer->Period > 0)
        {
            const auto u32Period = static_cast<uint32_t>(pTimer->Period);
            // Due 1000, period 100, now 1250: two periods missed, so the next due tick is 1300.
            // Set before Trigger, it does not overwrite a restart made by the handler.
            const uint32_t u32Missed = (u32Now - pTimer->m_u32Due) / u32Period;
            pTimer->m_u32Due += (u32Missed + 1) * u32Period;
        }
        else
        {
            // Switched off before Trigger, so the handler can enable the one shot again.
            pTimer->Enabled = false;
            pTimer->Unschedule();
        }
        bFired = true;
        pTimer->Trigger();
    }
    return bFired ? 1 : 0;
}

int32_t EwNextTimerExpiration()
{
    const uint32_t u32Now = KitGetTicks();
    int32_t iNext = 0x7FFFFFFF;
    for (const CoreTimer* pTimer : Running())
        iNext = std::min(iNext, std::max(Until(pTimer->m_u32Due, u32Now), 0));
    return iNext;
}

std::vector<CoreTimer*> EwRunningTimers()
{
    return Running();
}
