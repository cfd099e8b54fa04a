#pragma once
// Timers of the kit. Part of the core group; include "kit/core/Core.h".

#include "kit/rte/Rte.h"

#include <vector>

// Signals OnTrigger, with the timer as sender, Begin ms after it was enabled
// (Period ms when Begin is 0) and then every Period ms; with Period 0 it
// fires once and switches itself off. Changing Period or Begin of a running
// timer starts it over. A timer that is not enabled costs nothing, and the
// list of running timers does not keep a timer alive.
class CoreTimer : public KitObject
{
    KIT_CLASS(CoreTimer, KitObject, "Core::Timer")
public:
    ~CoreTimer() override;

    int32_t Period = 1000;   // ms; 0: one shot
    int32_t Begin = 0;       // ms to the first expiry; 0: Period
    bool Enabled = false;
    KitSlot OnTrigger;

    void OnSetPeriod(int32_t iPeriod);
    void OnSetBegin(int32_t iBegin);
    void OnSetEnabled(bool bEnabled);
    // Stops the timer and starts it again from now.
    void StartTimer();
    // The expiry itself; signals OnTrigger.
    virtual void Trigger();

private:
    void Schedule();
    void Unschedule();
    friend int32_t EwProcessTimers();
    friend int32_t EwNextTimerExpiration();
    uint32_t m_u32Due = 0;
    bool m_bScheduled = false;
};

// Fires every timer that is due (each at most once per call, keeping its
// phase when the call comes late). 1 when one fired.
int32_t EwProcessTimers();
// Milliseconds to the next expiry: 0 when one is due, 0x7FFFFFFF when no
// timer runs.
int32_t EwNextTimerExpiration();
// The timers running now, in the order they were started; what keeps the
// main loop waking.
std::vector<CoreTimer*> EwRunningTimers();
