/*
 * Checks the periodic-event thread mostly without running it: a test posts commands through the
 * public interface, then calls tick() by hand, so a delay becomes an exact tick number instead of
 * a measured time. A command takes effect in the pass that handles it; a due timer calls send() on
 * a probe, which records the message for the expectations. The fixture passes its own resolver in
 * place of the thread registry, while the registry tests use the real one and look at the posted
 * messages. One test runs the real thread to cover the loop's sleep and its stop.
 */
#include "LogCapture.h"
#include "TempRoot.h"
#include "pevent/PeriodicEvent.h"
#include "threads/ThreadCommItf.h"
#include "TestProgramIds.h"
#include "PollUntil.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace periodic_event_test
{

using namespace Qor_Engine;

namespace
{
// A receiver that keeps what it is sent.
class CProbeTarget final : public CThreadCommBase
{
public:
    struct SReceived
    {
        uint32_t u32Id;
        uint32_t u32Source;
        uint32_t u32Value;
        uint32_t u32ArrivalMs;  // monotonic, when send() was called
    };

    explicit CProbeTarget(EThreadXID eId) : CThreadCommBase(eId, 0, POLICY_OTHER) {}

    // Runs on whichever thread calls tick(). While the real thread runs, the test polls received()
    // at the same time, hence the lock. The fields are read before the payload is given up.
    int send(CStdMsg& msg) override
    {
        std::lock_guard lock(m_Lock);
        m_aReceived.push_back({msg.id(), msg.source(), msg.getUInt(), CPeriodicEvent::getNowMonotonicMillisecs()});
        msg.freePayload();
        return 0;
    }
    std::vector<SReceived> received()
    {
        std::lock_guard lock(m_Lock);
        return m_aReceived;
    }
    std::vector<SReceived> take()
    {
        std::lock_guard lock(m_Lock);
        // Swapping under the lock hands each message out once, which lets firingTicksUntil()
        // credit it to the pass that sent it.
        std::vector<SReceived> a;
        a.swap(m_aReceived);
        return a;
    }

protected:
    void _run() override {}

private:
    std::mutex m_Lock;
    std::vector<SReceived> m_aReceived;
};

// Keeps the raw messages that the interface posts, then queues them.
class CRecordingPeriodicEvent final : public CPeriodicEvent
{
public:
    using CPeriodicEvent::CPeriodicEvent;
    // post() calls this override while the queue has room and the overflow list is empty. Commands
    // that go to the overflow list bypass it, so a test that counts m_aPosted must stay within the
    // queue's depth.
    int send(CStdMsg& msg) override
    {
        CStdMsg copy;
        msg.plaincopy(copy);
        m_aPosted.push_back(copy);
        return CPeriodicEvent::send(msg);
    }
    std::vector<CStdMsg> m_aPosted;
};

// Neither may be a control id, or registerTimer() would drop it. The log expectations spell out
// both names, so another choice here means changing those strings too.
constexpr CParams::Enum kTimerA = CParams::MSG_Q_LOST_COUNTER;
constexpr CParams::Enum kTimerB = CParams::TIME_TO_UI_TRIGGER;

// Members are destroyed in reverse order, so m_Event must stay last: its destructor terminates the
// thread while the probes that its timers point to still exist.
class CPeriodicEventTest : public ::testing::Test
{
protected:
    CPeriodicEventTest()
        : m_Core(CORE),
          m_Dsp(WORKER),
          m_Event(TIMER, CORE, [this](EThreadXID eXid) -> CThreadCommBase* {
              // A registration passes when this returns the very pointer that was registered, so
              // the two probes are the targets a test can use.
              if (eXid == CORE)
                  return &m_Core;
              if (eXid == WORKER)
                  return &m_Dsp;
              return nullptr;
          })
    {
    }

    // Runs passes up to and including the given tick counter; answers the
    // tick of every message that reached the core probe.
    std::vector<uint32_t> firingTicksUntil(uint32_t u32LastTick, CParams::Enum eId = kTimerA)
    {
        std::vector<uint32_t> aTicks;
        while (m_Event.getTickCounter() <= u32LastTick)
        {
            // Read before the pass, because tick() raises the counter after firing: a timer due at
            // 11 fires in the pass that starts at 11 and ends at 12.
            const uint32_t u32Tick = m_Event.getTickCounter();
            EXPECT_TRUE(m_Event.tick());
            // Messages with another id are taken and dropped here as well, so they do not turn up
            // in a later received().
            for (const CProbeTarget::SReceived& r : m_Core.take())
                if (r.u32Id == static_cast<uint32_t>(eId))
                    aTicks.push_back(u32Tick);
        }
        return aTicks;
    }
    void runUntil(uint32_t u32LastTick) { firingTicksUntil(u32LastTick); }

    zeltest::CTempRoot m_Root;  // before the event: its queue gets the private prefix
    zeltest::CLogCapture m_Log;
    CProbeTarget m_Core;
    CProbeTarget m_Dsp;
    CPeriodicEvent m_Event;
};
}  // namespace

TEST(PeriodicEventTicks, MillisecondsRoundUpToWholeTicks)
{
    struct SCase
    {
        uint32_t u32Ms;
        uint32_t u32Ticks;
    };
    // Adding 99 before the division by 100 does the rounding: 100 gives 199 / 100 = 1 and 101
    // gives 200 / 100 = 2. 0 gives 99 / 100 = 0, which leaves a timer disabled.
    const SCase aCases[] = {
        {0, 0},
        {1, 1},
        {99, 1},
        {100, 1},
        {101, 2},
        {150, 2},
        {1000, 10},
        {4294967194u, 42949672},  // (ms + 99) / 100 still fits
        {4294967195u, 42949671},  // from here on the 99 is left out
        {4294967295u, 42949672},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Ms);
        EXPECT_EQ(CPeriodicEvent::getTicksFromMilliseconds(c.u32Ms), c.u32Ticks);
    }
}

TEST_F(CPeriodicEventTest, TimersFireOnTheTickTheirDelayNames)
{
    struct SCase
    {
        const char* pszName;
        unsigned u32Ms;
        CPeriodicEvent::ETimerType eType;
        std::vector<uint32_t> aFiringTicks;  // registration handled in tick 1
    };
    // The first firing is tick 1 plus the delay in ticks: 1000 ms are 10 ticks, so 11, then 21 and
    // 31. 150 ms round up to 2 ticks, so 3, 5, 7 and so on.
    const SCase aCases[] = {
        {"1000 ms periodic", 1000, CPeriodicEvent::TIMER_PERIODIC, {11, 21, 31}},
        {"1 ms once", 1, CPeriodicEvent::TIMER_ONE_SHOT, {2}},
        {"1000 ms once", 1000, CPeriodicEvent::TIMER_ONE_SHOT, {11}},
        {"150 ms periodic", 150, CPeriodicEvent::TIMER_PERIODIC,
         {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31}},
        {"0 ms periodic", 0, CPeriodicEvent::TIMER_PERIODIC, {}},
        {"0 ms once", 0, CPeriodicEvent::TIMER_ONE_SHOT, {}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        m_Event.registerTimer(kTimerA, c.u32Ms, &m_Core, c.eType);
        // The registration is still in the queue here; the next pass, which has this counter
        // value, handles it.
        const uint32_t u32First = m_Event.getTickCounter();
        std::vector<uint32_t> aTicks = firingTicksUntil(u32First + 31);
        // The counter runs on between cases. The second case starts at 34 and its timer fires at
        // 35; less 33, that is tick 2.
        for (uint32_t& u32Tick : aTicks)
            u32Tick -= u32First - 1;  // as if registered before tick 1
        EXPECT_EQ(aTicks, c.aFiringTicks);
        ASSERT_NE(m_Event.getTimer(kTimerA), nullptr);  // a fired one-shot stays registered
        // The next case uses the same id and would be refused as already registered. The removal
        // takes effect in the pass below.
        m_Event.removeTimer(kTimerA);
        ASSERT_TRUE(m_Event.tick());
        EXPECT_FALSE(m_Event.isEventAlreadyRegistered(kTimerA));
    }
}

TEST_F(CPeriodicEventTest, TheFiredMessageComesFromPeventWithTheMonotonicMilliseconds)
{
    m_Event.registerTimer(kTimerA, 100, &m_Core, CPeriodicEvent::TIMER_ONE_SHOT);
    m_Event.registerTimer(kTimerB, 100, &m_Dsp, CPeriodicEvent::TIMER_ONE_SHOT);
    // This pass registers both timers in tick 1; with a delay of one tick they fire in the next
    // pass, which the two clock readings enclose.
    ASSERT_TRUE(m_Event.tick());
    timespec before{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    ASSERT_TRUE(m_Event.tick());
    timespec after{};
    clock_gettime(CLOCK_MONOTONIC, &after);
    // Rounds down and cuts to 32 bits just as getNowMonotonicMillisecs() does; rounding
    // differently could put the lower bound above the message's value.
    const auto toMs = [](const timespec& t) {
        const uint64_t u64Ms = static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1000000u;
        return static_cast<uint32_t>(u64Ms);
    };

    const auto core = m_Core.received();
    const auto dsp = m_Dsp.received();
    ASSERT_EQ(core.size(), 1u);
    ASSERT_EQ(dsp.size(), 1u);
    EXPECT_EQ(core[0].u32Id, static_cast<uint32_t>(kTimerA));
    EXPECT_EQ(dsp[0].u32Id, static_cast<uint32_t>(kTimerB));
    for (const auto& r : {core[0], dsp[0]})
    {
        EXPECT_EQ(r.u32Source, static_cast<uint32_t>(TIMER));
        EXPECT_GE(r.u32Value, toMs(before));
        EXPECT_LE(r.u32Value, toMs(after));
    }
}

// The registration message used to carry the target's address in word 4,
// which cannot hold a 64-bit pointer; it carries the thread id now, and the
// thread finds the receiver in the registry.
TEST(PeriodicEventRegistry, ARegistrationNamesItsTargetByThreadId)
{
    zeltest::CTempRoot root;
    CRecordingPeriodicEvent event(TIMER, CORE);  // the program's form: targets come from the registry
    CThreadCommBase* pCore = ThreadCommItf::getThreadCommBaseByXId(CORE);
    ASSERT_NE(pCore, nullptr);

    event.registerTimer(kTimerA, 1000, pCore, CPeriodicEvent::TIMER_PERIODIC);
    ASSERT_EQ(event.m_aPosted.size(), 1u);
    const CStdMsg& posted = event.m_aPosted[0];
    uint32_t au32[2] = {};
    posted.getValue64(au32);
    EXPECT_EQ(posted.id(), static_cast<uint32_t>(kTimerA));
    EXPECT_EQ(posted.source(), static_cast<uint32_t>(CORE));
    EXPECT_EQ(au32[0], static_cast<uint32_t>(CORE));
    // Word 5 packs the delay and the type: 10 ticks shifted left by one, plus 1 for periodic, make
    // 21. addNewTimer() takes them apart again.
    EXPECT_EQ(au32[1], (10u << 1) | 1u);

    // A single pass stays well short of tick 11, so no timer message goes to the core's real
    // receiver.
    ASSERT_TRUE(event.tick());
    const CPeriodicEvent::STimer* pTimer = event.getTimer(kTimerA);
    ASSERT_NE(pTimer, nullptr);
    EXPECT_EQ(pTimer->pTarget, pCore);
    EXPECT_EQ(pTimer->eTargetXid, CORE);
    EXPECT_EQ(pTimer->u32Delay, 10u);
    EXPECT_EQ(pTimer->u32NextTick, 11u);
    EXPECT_EQ(pTimer->eType, CPeriodicEvent::TIMER_PERIODIC);
    EXPECT_TRUE(pTimer->bEnabled);
    EXPECT_FALSE(pTimer->bExpired);
}

// The thread's id and the sender of its control messages are the program's
// choice; the framework names neither.
TEST(PeriodicEventRegistry, ControlMessagesCarryTheSenderTheProgramNamed)
{
    zeltest::CTempRoot root;
    CRecordingPeriodicEvent event(TIMER, WORKER);
    EXPECT_EQ(event.getThreadXID(), TIMER);
    // No pass follows, so it does not matter that kTimerA is not registered: the posted messages
    // are what counts.
    event.retriggerTimer(kTimerA);
    event.removeTimer(kTimerA);
    event.changeTimerDelay(kTimerA, 500);
    event.setRunning(false);
    const uint32_t au32Ids[] = {CParams::RETRIGGER_TIMER, CParams::REMOVE_TIMER, CParams::CHANGE_TIMER_DELAY,
                                TERMINATE_THREAD};
    ASSERT_EQ(event.m_aPosted.size(), std::size(au32Ids));
    for (std::size_t i = 0; i < std::size(au32Ids); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(event.m_aPosted[i].id(), au32Ids[i]);
        EXPECT_EQ(event.m_aPosted[i].source(), static_cast<uint32_t>(WORKER));
    }
}

TEST_F(CPeriodicEventTest, ATargetThatTheRegistryDoesNotReturnForItsIdIsRefused)
{
    CProbeTarget stranger(CORE);  // claims the core's id, but is not its receiver
    CProbeTarget outside(CThreadBase::NO_THREAD_XID);
    // The null target needs its own check in registerTimer(): the resolver also answers nullptr
    // for NO_THREAD_XID, so comparing the two pointers would let it through.
    for (CThreadCommBase* pTarget : {static_cast<CThreadCommBase*>(&stranger), static_cast<CThreadCommBase*>(&outside),
                                     static_cast<CThreadCommBase*>(nullptr)})
    {
        m_Log.clear();
        m_Event.registerTimer(kTimerA, 100, pTarget, CPeriodicEvent::TIMER_PERIODIC);
        // Nothing was queued, so the refusal took place on the caller's side and not in
        // addNewTimer().
        EXPECT_EQ(m_Event.getNumOfMsgQueueEntries(), 0);
        EXPECT_EQ(m_Log.count(ERROR, "registerTimer: Could not register MSG_Q_LOST_COUNTER as timer"), 1u);
    }
    ASSERT_TRUE(m_Event.tick());
    EXPECT_EQ(m_Event.getNumOfTimers(), 0u);
}

// A registration message uses the parameter id as its message id. Registering REMOVE_TIMER would
// therefore reach handleCommand() as a removal, with the target's thread id read as the timer to
// remove.
TEST_F(CPeriodicEventTest, ControlIdsCannotBeTimers)
{
    for (const CParams::Enum eId : {CParams::RETRIGGER_TIMER, CParams::REMOVE_TIMER, CParams::CHANGE_TIMER_DELAY})
    {
        SCOPED_TRACE(eId);
        EXPECT_FALSE(CPeriodicEvent::isEventAllowed(eId));
        m_Event.registerTimer(eId, 100, &m_Core, CPeriodicEvent::TIMER_PERIODIC);
        EXPECT_EQ(m_Event.getNumOfMsgQueueEntries(), 0);
    }
    EXPECT_TRUE(CPeriodicEvent::isEventAllowed(kTimerA));
    runUntil(5);
    EXPECT_EQ(m_Event.getNumOfTimers(), 0u);
    EXPECT_TRUE(m_Core.received().empty());
}

TEST_F(CPeriodicEventTest, ASecondRegistrationOfARegisteredIdIsRefusedWithAWarning)
{
    m_Event.registerTimer(kTimerA, 100, &m_Core, CPeriodicEvent::TIMER_ONE_SHOT);
    EXPECT_EQ(firingTicksUntil(3), (std::vector<uint32_t>{2}));  // fired: expired, still registered

    // The target is valid, so registerTimer() posts this one; addNewTimer() refuses it when the
    // next pass handles it, and the warning appears then.
    m_Event.registerTimer(kTimerA, 1000, &m_Dsp, CPeriodicEvent::TIMER_PERIODIC);
    EXPECT_EQ(firingTicksUntil(30), (std::vector<uint32_t>{}));
    EXPECT_EQ(m_Log.count(WARNING, "addNewTimer: Could not register MSG_Q_LOST_COUNTER as timer, already registered"),
              1u);
    const CPeriodicEvent::STimer* pTimer = m_Event.getTimer(kTimerA);
    ASSERT_NE(pTimer, nullptr);
    // One tick is the first registration's delay; the second asked for 10.
    EXPECT_EQ(pTimer->u32Delay, 1u);
    EXPECT_EQ(pTimer->pTarget, &m_Core);
    EXPECT_TRUE(pTimer->bExpired);
    EXPECT_TRUE(m_Dsp.received().empty());
    EXPECT_EQ(m_Log.count(DEBUG, "Timer Event MSG_Q_LOST_COUNTER registered"), 1u);
}

TEST_F(CPeriodicEventTest, ARetriggeredTimerRunsAFullDelayFromTheRetrigger)
{
    m_Event.registerTimer(kTimerA, 500, &m_Core, CPeriodicEvent::TIMER_ONE_SHOT);
    EXPECT_EQ(firingTicksUntil(10), (std::vector<uint32_t>{6}));
    // Retriggering clears bExpired, so a one-shot that has fired runs again: 5 ticks from 11 make
    // 16.
    m_Event.retriggerTimer(kTimerA);  // handled in tick 11
    EXPECT_EQ(firingTicksUntil(20), (std::vector<uint32_t>{16}));

    // Before it fires, a retrigger pushes it out again.
    m_Event.retriggerTimer(kTimerA);  // tick 21, due at 26
    runUntil(24);
    m_Event.retriggerTimer(kTimerA);  // tick 25, due at 30
    EXPECT_EQ(firingTicksUntil(35), (std::vector<uint32_t>{30}));

    // Unknown ids change nothing.
    m_Event.retriggerTimer(kTimerB);
    runUntil(36);
    EXPECT_EQ(m_Event.getNumOfTimers(), 1u);
}

TEST_F(CPeriodicEventTest, DelayZeroStopsATimerWithoutRemovingIt)
{
    m_Event.registerTimer(kTimerA, 300, &m_Core, CPeriodicEvent::TIMER_PERIODIC);
    EXPECT_EQ(firingTicksUntil(8), (std::vector<uint32_t>{4, 7}));
    // The timer fired at 4 and 7 and is next due at 10. Delay 0 disables it but leaves that next
    // tick as it is.
    m_Event.changeTimerDelay(kTimerA, 0);  // tick 9
    m_Event.retriggerTimer(kTimerA);       // does nothing while the delay is 0
    EXPECT_EQ(firingTicksUntil(20), (std::vector<uint32_t>{}));
    ASSERT_NE(m_Event.getTimer(kTimerA), nullptr);
    EXPECT_FALSE(m_Event.getTimer(kTimerA)->bEnabled);

    // Its tick (10) has gone by: the new delay counts from the change.
    m_Event.changeTimerDelay(kTimerA, 200);  // tick 21
    EXPECT_EQ(firingTicksUntil(28), (std::vector<uint32_t>{23, 25, 27}));
}

// A change of delay used to keep a next tick that had already gone by, and a
// timer fires only on the tick that equals it: the timer never fired again.
TEST_F(CPeriodicEventTest, ADelayGivenToATimerRegisteredWithZeroMakesItFireFromNow)
{
    // With delay 0 the next tick is the registration's own, 1. The change in tick 5 finds it gone
    // by and sets 5 + 3 = 8.
    m_Event.registerTimer(kTimerA, 0, &m_Core, CPeriodicEvent::TIMER_PERIODIC);
    runUntil(4);
    m_Event.changeTimerDelay(kTimerA, 300);  // tick 5
    EXPECT_EQ(firingTicksUntil(15), (std::vector<uint32_t>{8, 11, 14}));

    m_Event.registerTimer(kTimerB, 0, &m_Core, CPeriodicEvent::TIMER_ONE_SHOT);
    runUntil(19);
    m_Event.changeTimerDelay(kTimerB, 100);  // tick 20
    // kTimerA still fires every third tick, at 20, 23, 26 and 29 in this stretch; the id argument
    // leaves those out.
    EXPECT_EQ(firingTicksUntil(30, kTimerB), (std::vector<uint32_t>{21}));
}

TEST_F(CPeriodicEventTest, ADelayChangeBeforeTheNextTickTakesEffectAfterIt)
{
    m_Event.registerTimer(kTimerA, 1000, &m_Core, CPeriodicEvent::TIMER_PERIODIC);  // due at 11
    runUntil(2);
    m_Event.changeTimerDelay(kTimerA, 200);  // tick 3
    // Tick 11 is still ahead when the change is handled, so it stays. Firing there adds the new
    // delay of 2 ticks, which gives 13 and 15.
    EXPECT_EQ(firingTicksUntil(16), (std::vector<uint32_t>{11, 13, 15}));
}

TEST_F(CPeriodicEventTest, RemovingAndChangingUnknownTimersIsLoggedAndChangesNothing)
{
    m_Event.registerTimer(kTimerA, 200, &m_Core, CPeriodicEvent::TIMER_PERIODIC);
    runUntil(1);
    m_Event.removeTimer(kTimerB);
    m_Event.changeTimerDelay(kTimerB, 500);
    EXPECT_EQ(firingTicksUntil(5), (std::vector<uint32_t>{3, 5}));
    // removeTimer() writes this line when it posts, before anyone knows whether the timer exists.
    // The DEBUG line below comes from the pass that handles the command.
    EXPECT_EQ(m_Log.count(INFO, "removeTimer: sending message to remove event TIME_TO_UI_TRIGGER"), 1u);
    EXPECT_EQ(m_Log.count(DEBUG, "removeTimer: Could NOT remove event TIME_TO_UI_TRIGGER, Event is not registered"),
              1u);
    EXPECT_EQ(m_Log.count(ERROR, "can NOT update delay - Event TIME_TO_UI_TRIGGER not registered as timer\n"), 1u);

    m_Event.removeTimer(kTimerA);
    // The removal is handled in tick 6, one tick before the timer would have fired again at 7.
    EXPECT_EQ(firingTicksUntil(12), (std::vector<uint32_t>{}));
    EXPECT_EQ(m_Log.count(DEBUG, "removeTimer: removing event MSG_Q_LOST_COUNTER"), 1u);
    EXPECT_EQ(m_Event.getNumOfTimers(), 0u);
}

TEST_F(CPeriodicEventTest, TerminateEndsThePassAfterTheRestOfTheQueue)
{
    m_Event.registerTimer(kTimerA, 100, &m_Core, CPeriodicEvent::TIMER_PERIODIC);
    runUntil(1);
    m_Event.setRunning(true);  // does nothing
    EXPECT_EQ(m_Event.getNumOfMsgQueueEntries(), 0);
    m_Event.setRunning(false);
    m_Event.registerTimer(kTimerB, 100, &m_Core, CPeriodicEvent::TIMER_PERIODIC);
    // Commands behind TERMINATE_THREAD are still handled, so kTimerB gets registered, but tick()
    // returns before it fires anything or raises the counter.
    EXPECT_FALSE(m_Event.tick());  // tick 2: kTimerA would be due
    EXPECT_TRUE(m_Core.received().empty());
    EXPECT_TRUE(m_Event.isEventAlreadyRegistered(kTimerB));
}

// The one test on the real thread: 100 ms passes on the monotonic clock.
TEST_F(CPeriodicEventTest, TheThreadFiresOnARealTimeSchedule)
{
    ASSERT_EQ(m_Event.createThread(), 0);
    // Posted before start(), the command waits in the queue for the first pass, which handles it
    // as tick 1.
    m_Event.registerTimer(kTimerA, 200, &m_Core, CPeriodicEvent::TIMER_PERIODIC);
    const uint32_t u32StartMs = CPeriodicEvent::getNowMonotonicMillisecs();
    m_Event.start();
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Core.received().size() >= 4; }));
    // The thread sees the request at its next pass, so join() waits for about one tick.
    m_Event.setRunning(false);
    EXPECT_EQ(m_Event.join(), 0);
    EXPECT_FALSE(m_Event.isRunning());

    const auto received = m_Core.received();
    // The schedule is absolute: a late pass does not delay the ones after it.
    const uint32_t u32Span = received[3].u32Value - received[0].u32Value;
    EXPECT_GE(u32Span, 450u);  // 600 ms, give or take a late pass on a busy machine
    EXPECT_LE(u32Span, 900u);
    // The first pass runs at once and the timer is due two ticks later, about 200 ms after the
    // start; 150 leaves some slack.
    EXPECT_GE(received[0].u32Value - u32StartMs, 150u);
    for (const auto& r : received)
        EXPECT_EQ(r.u32Source, static_cast<uint32_t>(TIMER));
}

namespace
{
TEST_F(CPeriodicEventTest, ABurstOfCommandsBeyondTheQueueLosesNoneAndKeepsTheirOrder)
{
    // Fifteen commands before the thread's next pass, five more than its
    // queue holds: the last one removes the first timer again.
    const CParams::Enum aeIds[] = {
        CParams::MSG_Q_LOST_COUNTER, CParams::TIME_TO_UI_TRIGGER, CParams::DISPLAY_OFF_TIMER_EVENT,
        CParams::NM_CLOSE_CONN_WATCHDOG_POPUP, CParams::CLOSE_UPDATE_SUCCESS_NOTIFIER, CParams::SLM_PANEL_1_SIGNAL,
        CParams::SLM_PANEL_2_SIGNAL, CParams::SLM_PANEL_3_SIGNAL, CParams::SLM_PANEL_4_SIGNAL,
        CParams::SLM_PANEL_5_SIGNAL, CParams::MEAS_FUNCTION, CParams::AUTO_SAVE_MODE, CParams::RUN_STATUS,
        CParams::DEVICE_NAME,
    };
    for (CParams::Enum eId : aeIds)
        m_Event.registerTimer(eId, 100, &m_Core, CPeriodicEvent::TIMER_ONE_SHOT);
    // The queue holds ten, so this command and the last four registrations go to the overflow
    // list. It has to be handled after the first registration, or it would find no timer to remove
    // and the timer would stay.
    m_Event.removeTimer(aeIds[0]);
    // post() looks for room before it sends, so a full queue leads to the overflow list and not to
    // a failed send.
    EXPECT_EQ(m_Log.count(ERROR, "Failed to send msg"), 0u);

    ASSERT_TRUE(m_Event.tick());
    // Fourteen registrations less the one removal leave 13 timers, after a single pass that took
    // both the queue and the overflow list.
    EXPECT_EQ(m_Event.getNumOfTimers(), std::size(aeIds) - 1);
    EXPECT_FALSE(m_Event.isEventAlreadyRegistered(aeIds[0]));
    for (std::size_t i = 1; i < std::size(aeIds); ++i)
        EXPECT_TRUE(m_Event.isEventAlreadyRegistered(aeIds[i])) << i;
    // All fire on the next pass.
    ASSERT_TRUE(m_Event.tick());
    // Registered in tick 1 with a delay of one tick, the 13 one-shots are due together in tick 2
    // and send one message each.
    EXPECT_EQ(m_Core.take().size(), std::size(aeIds) - 1);
}
}  // namespace
}  // namespace periodic_event_test
