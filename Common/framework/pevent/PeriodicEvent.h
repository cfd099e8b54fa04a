#pragma once
// A program's periodic-event thread: named timers, one per parameter id, on
// a fixed tick of 100 ms. A due timer sends its
// parameter's message to the thread that registered it, where it is
// dispatched like any other message, so no thread has to sleep for a delay.
//
// Every operation that changes a timer is a message to the thread's own
// queue; the timer list belongs to the thread alone and needs no lock.
// Commands come in bursts larger than the queue (a screen of settings, a
// popup with its timers, a start-up before the thread runs): one that does
// not fit waits, in order, in a short list that the next pass takes after
// the queue. No command is lost and no caller waits.
//
// A registration names its target by thread id, never by address: the
// message word has 32 bits, an address on this 64-bit build machine has 64.
// The thread finds the receiver of the id in the thread registry
// (ThreadCommItf), so a timer can only target a thread that the registry
// knows.

#include "CParams.h"
#include "threads/ThreadQueueBase.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <vector>

namespace Qor_Engine
{
class CPeriodicEvent : public CThreadQueueBase
{
public:
    enum ETimerType : uint32_t
    {
        TIMER_ONE_SHOT = 0,
        TIMER_PERIODIC = 1,
    };

    struct STimer
    {
        CParams::Enum eId;         // the parameter the timer's message carries
        uint32_t u32Delay;         // ticks
        uint32_t u32NextTick;      // the tick counter value at which it fires
        EThreadXID eTargetXid;
        CThreadCommBase* pTarget;  // the registry's receiver of eTargetXid
        ETimerType eType;
        bool bExpired;             // a one-shot timer that has fired
        bool bEnabled;             // false while the delay is 0
    };

    static constexpr uint32_t TICK_MS = 100;

    // Finds the receiver of a thread id; the program uses the thread
    // registry, tests their own receivers.
    using ResolveTarget = std::function<CThreadCommBase*(EThreadXID)>;

    // The program names the thread's id, whose queue and queue set-up come
    // from its thread table, and the id that its control messages carry as
    // sender (its core thread's).
    CPeriodicEvent(EThreadXID eId, EThreadXID eControlSender);
    CPeriodicEvent(EThreadXID eId, EThreadXID eControlSender, ResolveTarget resolveTarget);
    ~CPeriodicEvent() override;

    // Any thread. Each posts one message to this thread's queue, or, while
    // the queue is full, to the overflow list behind it.
    //
    // The target must be the registry's receiver of its own thread id; any
    // other target is refused with an ERROR line. The three control ids
    // (isEventAllowed) are refused silently.
    void registerTimer(CParams::Enum eId, unsigned u32Milliseconds, CThreadCommBase* pTarget, ETimerType eType);
    // Restarts the timer from the tick at which the request is handled.
    void retriggerTimer(CParams::Enum eId);
    void removeTimer(CParams::Enum eId);
    // A timer whose next tick has already gone by is scheduled one new delay
    // from the tick at which the request is handled; otherwise its next tick
    // stays and the new delay counts from there.
    void changeTimerDelay(CParams::Enum eId, unsigned u32Milliseconds);
    // false posts TERMINATE_THREAD; true does nothing.
    void setRunning(bool bRunning);

    // The monotonic clock in milliseconds, cut to 32 bits.
    static uint32_t getNowMonotonicMillisecs();
    // Rounded up to whole ticks.
    static uint32_t getTicksFromMilliseconds(uint32_t u32Milliseconds);
    // False for RETRIGGER_TIMER, REMOVE_TIMER and CHANGE_TIMER_DELAY.
    static bool isEventAllowed(CParams::Enum eId);

    // This thread only (or a test driving tick() without the thread).
    bool isEventAlreadyRegistered(CParams::Enum eId) const;
    // nullptr when the id has no timer.
    const STimer* getTimer(CParams::Enum eId) const;
    std::size_t getNumOfTimers() const { return m_aTimers.size(); }
    uint32_t getTickCounter() const { return m_u32TickCounter; }

    // One pass of the run loop without its sleep: handle every queued
    // command, fire the due timers, count the tick. False, with nothing
    // fired, once TERMINATE_THREAD was among the commands. The run loop calls
    // it every 100 ms; tests call it directly on a thread that was never
    // created.
    bool tick();

protected:
    void _run() override;

private:
    // False when TERMINATE_THREAD was among the commands.
    bool handleCommands();
    void handleCommand(const CStdMsg& msg);
    void addNewTimer(const CStdMsg& msg);
    void retrigger(CParams::Enum eId);
    void remove(CParams::Enum eId);
    void changeDelay(CParams::Enum eId, uint32_t u32Delay);
    void fireDueTimers();
    STimer* findTimer(CParams::Enum eId);
    void post(CStdMsg& msg);

    // Commands that found the queue full, in posting order. While it holds
    // any, every new command joins it, so that the order stays.
    std::mutex m_OverflowLock;
    std::vector<CStdMsg> m_aOverflow;

    EThreadXID m_eControlSender;
    ResolveTarget m_ResolveTarget;
    // Counts passes of the run loop; the first pass is tick 1.
    uint32_t m_u32TickCounter = 1;
    timespec m_NextTick{};  // CLOCK_MONOTONIC
    // In registration order, which is the order of firing within a tick.
    std::vector<STimer> m_aTimers;
};
}  // namespace Qor_Engine
