// Unattended operation driven as the periodic-event thread, the displays and
// the system service drive it: the user-interaction watchdog, the daily
// measurement window, the power-save sleep, the autorun restart and the
// firmware-update button. The clock is the test's, the time zone Berlin's;
// the expected instants come from Python's zoneinfo.

#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/RunStatusHandlers.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "UIController/UIController.h"
#include "Unattended/AutorunRestartTimer.h"
#include "Unattended/DailyMeasManager.h"
#include "Unattended/PowerSaveSleep.h"
#include "Unattended/SchedulerTools.h"
#include "Unattended/UserInteractionWatchDog.h"
#include "testing/HexBytes.h"
#include "testing/PythonOracle.h"
#include "testing/ScopedTz.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace unattended_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// The clock the scheduler reads through testNowMs(), in milliseconds. It stands still until a test
// sets it or request() moves it on.
int64_t g_i64NowMs = 0;
int64_t testNowMs()
{
    return g_i64NowMs;
}

// Seconds since 1970 of a Berlin wall-clock time "YYYY-MM-DD HH:MM[:SS]".
int64_t berlin(const std::string& strLocal)
{
    // Python resolves the zone by its name, independently of the process's time zone and of the
    // C++ code under test. The digits it prints are followed by a newline, at which stoll() stops.
    const std::string strOut = runPython(
        "from zoneinfo import ZoneInfo\nfrom datetime import datetime\n"
        "t = datetime.fromisoformat('" + strLocal + "').replace(tzinfo=ZoneInfo('Europe/Berlin'))\n"
        "print(int(t.timestamp()))\n");
    return std::stoll(strOut);
}

// A timer callback is a plain function pointer without an argument, so the three functions leave
// their number in a global. The vector thus shows which timers fired, how often and in which
// order.
std::vector<int> g_aFired;
void fired1() { g_aFired.push_back(1); }
void fired2() { g_aFired.push_back(2); }
void fired3() { g_aFired.push_back(3); }

// Drives the global managers through the parameter dispatcher, with the sender of each message
// chosen by the test. What the program sends in return is collected in m_Links, and its timer
// commands go to m_SchedulerTimers. These timers do not send their triggers here: a test looks at
// the planned delay, sets the clock and sends the trigger itself.
class CUnattendedTest : public CRunStatusTest
{
protected:
    CUnattendedTest()
    {
        // dispatch() reaches these handlers through the dispatch table, so they have to be
        // registered before the first message of a test.
        for (CCoreParamHandler* p : std::initializer_list<CCoreParamHandler*>{
                 &UiInteractionRequestHandler, &UiInteractionResponseHandler, &DailyMeasOnHandler,
                 &DailyMeasHoursHandler, &DailyMeasMinutesHandler, &DailyMeasPwrSaveDelayHandler,
                 &DailyMeasStartTriggerHandler, &DailyMeasEndTriggerHandler, &DailyMeasPowerSaveTriggerHandler,
                 &DailyMeasPopupCloseHandler, &FwUpdateBtnPressedHandler, &UiRunstatEventHandlerObj,
                 &DspRunstatEventHandlerObj})
            p->registerObjectToDispatcher();
        // The managers and the vector are globals that outlive a fixture, so the state a test
        // relies on is put back here. The links are cleared last, so that a test counts just the
        // messages it causes itself.
        g_aFired.clear();
        setDailyScheduler(false);
        setCoreTimers(&m_SchedulerTimers);
        CSchedulerTools::setClock(&testNowMs);
        g_i64NowMs = 0;
        setStored(CParams::SLM_DAILY_MEAS_POWER_SAVE, 0);
        setStored(CParams::SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES, 0);
        setStored(CParams::SLM_AUTO_RUN, 0);
        UICtrl()->localPair()->enableSending();
        UICtrl()->remotePair()->enableSending();
        m_Links.clear();
    }
    ~CUnattendedTest() override
    {
        // The watchdog is global, and a timer left in it would fire in the next test. Ids are odd
        // and count up from 1, so steps of 2 reach each id given out so far, and stop() ignores
        // those already gone. Stopping the last timer calls into the core timers, so this must
        // happen while the fixture's timers still exist.
        for (uint32_t u32Id = 1; u32Id < CTimerObject::m_IdCounter; u32Id += 2)
            UserInteractionWatchDog.stop(u32Id);
        UICtrl()->localPair()->disableSending();
        UICtrl()->remotePair()->disableSending();
    }

    static void dispatch(CStdMsg& msg)
    {
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    static void from(EThreadXID eFrom, CParams::Enum eId, uint32_t u32Value, uint32_t u32Client = 0)
    {
        CStdMsg msg = messageFrom(eFrom, eId, u32Value, u32Client);
        dispatch(msg);
    }
    static void userEvent(uint32_t u32Event) { from(LOCALUI, CParams::UI_RUNSTAT_EVENT, u32Event, 0x10000); }
    static void dspEvent(COnDspRunstatEvent::Enum eEvent) { from(DSP, CParams::DSP_RUNSTAT_EVENT, eEvent); }

    // One 2-s request of the periodic-event thread, and the display's answer
    // when it gives one.
    void request(int iAnswer)
    {
        // The clock moves by the same 2 s that the watchdog adds to its timers, so both stay in
        // step. A negative answer stands for a display that stays silent: the question remains
        // open until the next request.
        g_i64NowMs += 2000;
        from(PEVENT, CParams::TRIGGER_USER_INTERACTION_REQUEST, 0);
        if (iAnswer >= 0)
            from(LOCALUI, CParams::WAS_ANY_USER_INTERACTION, static_cast<uint32_t>(iAnswer), 0x10000);
    }
    void quietFor(unsigned uSeconds)
    {
        // Whole requests of 2 s: 58 s make 29 of them, and an odd number of seconds is rounded
        // down.
        for (unsigned i = 0; i < uSeconds / 2; ++i)
            request(0);
    }

    // The timers' commands handled; the timer of the id, or nullptr.
    const CPeriodicEvent::STimer* timer(CParams::Enum eId)
    {
        m_SchedulerTimers.tick();
        return m_SchedulerTimers.getTimer(eId);
    }
    // Its delay in 100-ms ticks, rounded up as the timers round.
    static uint32_t ticksOf(int64_t i64Ms) { return static_cast<uint32_t>((i64Ms + 99) / 100); }

    // Hours and minutes are local wall-clock time. The measurement function and the daily switch
    // are stored too, so that the window applies.
    void setWindow(uint32_t u32StartHour, uint32_t u32StartMinute, uint32_t u32EndHour, uint32_t u32EndMinute)
    {
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setStored(CParams::SLM_DAILY_MEAS_ON, 1);
        setStored(CParams::SLM_DAILY_MEAS_START_HOUR, u32StartHour);
        setStored(CParams::SLM_DAILY_MEAS_START_MINUTE, u32StartMinute);
        setStored(CParams::SLM_DAILY_MEAS_END_HOUR, u32EndHour);
        setStored(CParams::SLM_DAILY_MEAS_END_MINUTE, u32EndMinute);
    }
    static void setNow(int64_t i64Seconds) { g_i64NowMs = i64Seconds * 1000; }

    std::vector<SSent> toSystemService(CParams::Enum eId) const
    {
        // Holds the messages since the last m_Links.clear(), oldest first; a test that counts one
        // phase clears the links before it.
        std::vector<SSent> out;
        for (const SSent& s : m_Links.to(PAVOCORE))
            if (s.u32Id == eId)
                out.push_back(s);
        return out;
    }

    // A member, so the zone is set before the constructor's body runs and is still in force in the
    // destructor's.
    CScopedTz m_Tz{"Europe/Berlin"};
};
}  // namespace

TEST_F(CUnattendedTest, ARetriggeringWaitFiresAfterItsTimeWithoutInteraction)
{
    // The first request comes 2 s after the start, so 60 s are reached at the 30th. After 29
    // requests the timer stands at 58 s.
    const uint32_t u32Id = UserInteractionWatchDog.startRetriggering(60, &fired1);
    EXPECT_EQ(u32Id % 2, 1u);
    for (int i = 0; i < 29; ++i)
        request(0);
    EXPECT_TRUE(g_aFired.empty());
    EXPECT_EQ(UserInteractionWatchDog.getElapsedTime(u32Id), 58u);
    request(0);  // the answer after the 30th request
    EXPECT_EQ(g_aFired, std::vector<int>{1});
    // A timer that has fired is gone; it does not start over by itself.
    EXPECT_EQ(UserInteractionWatchDog.getNumOfTimers(), 0u);

    // An interaction at 58 s starts the 60 s again.
    UserInteractionWatchDog.startRetriggering(60, &fired2);
    for (int i = 0; i < 28; ++i)
        request(0);
    // The 2 s of this request are added first and then wiped out by its answer, so the 60 s count
    // from here and need 30 more requests.
    request(1);
    for (int i = 0; i < 29; ++i)
        request(0);
    EXPECT_EQ(g_aFired, std::vector<int>{1});
    request(0);
    EXPECT_EQ(g_aFired, (std::vector<int>{1, 2}));

    // Every request asks every display and the system service.
    EXPECT_EQ(toSystemService(CParams::WAS_ANY_USER_INTERACTION).size(), 89u);
    // 89 is the sum of both waits: 30 requests for the first, and 28 + 1 + 29 + 1 = 59 for the
    // second. The displays are asked as often as the system service, with the value 0 in each
    // question.
    for (const EThreadXID eDisplay : {LOCALUI, REMOTEUI})
    {
        std::size_t uAsked = 0;
        for (const SSent& s : m_Links.to(eDisplay))
            if (s.u32Id == CParams::WAS_ANY_USER_INTERACTION)
            {
                EXPECT_EQ(s.low(), 0u);
                ++uAsked;
            }
        EXPECT_EQ(uAsked, 89u);
    }
}

TEST_F(CUnattendedTest, DetectionWaitsAndTheOrderOfTimersDueTogether)
{
    // Fires at the first interaction, however far its time-out.
    UserInteractionWatchDog.startDetection(3600, &fired1);
    request(0);
    request(0);
    EXPECT_TRUE(g_aFired.empty());
    // Just 6 of the 3600 s have passed, so it is the interaction that fires it.
    request(1);
    EXPECT_EQ(g_aFired, std::vector<int>{1});

    // Three timers due at one answer fire in the order they were made; an
    // unknown id changes nothing.
    g_aFired.clear();
    // The callbacks are numbered 3, 1, 2 on purpose: an order by number would give another result
    // than the order of creation. The mix of both kinds shows that the kind does not matter
    // either.
    const uint32_t u32A = UserInteractionWatchDog.startRetriggering(4, &fired3);
    const uint32_t u32B = UserInteractionWatchDog.startDetection(4, &fired1);
    const uint32_t u32C = UserInteractionWatchDog.startRetriggering(4, &fired2);
    EXPECT_TRUE(u32A % 2 == 1 && u32B % 2 == 1 && u32C % 2 == 1);
    EXPECT_TRUE(u32A < u32B && u32B < u32C);
    // Ids are odd, so u32A + 1 is even and names no timer, and neither does 0. If one of these
    // calls hit a timer, the three would not fire together after 4 s.
    UserInteractionWatchDog.stop(u32A + 1);
    UserInteractionWatchDog.changeTimeOut(0, 1);
    request(0);
    request(0);
    EXPECT_EQ(g_aFired, (std::vector<int>{3, 1, 2}));

    // A changed time-out starts counting again; isActive tells whether a
    // retriggering timer is there.
    g_aFired.clear();
    const uint32_t u32D = UserInteractionWatchDog.startDetection(10, &fired1);
    EXPECT_FALSE(UserInteractionWatchDog.isActive());
    const uint32_t u32E = UserInteractionWatchDog.startRetriggering(4, &fired2);
    EXPECT_TRUE(UserInteractionWatchDog.isActive());
    // Both timers now stand at 2 s. The change puts the second back to 0 with 6 s to go, which
    // takes three more requests. The detection timer then stands at 8 of its 10 s and stays
    // silent, so the one number expected is 2.
    request(0);
    UserInteractionWatchDog.changeTimeOut(u32E, 6);
    EXPECT_EQ(UserInteractionWatchDog.getElapsedTime(u32E), 0u);
    request(0);
    request(0);
    EXPECT_TRUE(g_aFired.empty());
    request(0);
    EXPECT_EQ(g_aFired, std::vector<int>{2});
    UserInteractionWatchDog.stop(u32D);
}

TEST_F(CUnattendedTest, TheRequestsRunOnlyWhileATimerExists)
{
    // A timer without a callback is allowed: update() leaves out the call and removes the timer
    // all the same.
    const uint32_t u32A = UserInteractionWatchDog.startRetriggering(60, nullptr);
    const CPeriodicEvent::STimer* pTimer = timer(CParams::TRIGGER_USER_INTERACTION_REQUEST);
    ASSERT_NE(pTimer, nullptr);
    EXPECT_EQ(pTimer->eType, CPeriodicEvent::TIMER_PERIODIC);
    // 20 ticks of 100 ms are the 2000 ms of REQUEST_PERIOD_MS.
    EXPECT_EQ(pTimer->u32Delay, 20u);
    EXPECT_EQ(pTimer->eTargetXid, MFCORE);
    const uint32_t u32B = UserInteractionWatchDog.startDetection(60, nullptr);
    // The second timer still needs the questions. They end when it goes as well, and a later timer
    // starts them afresh.
    UserInteractionWatchDog.stop(u32A);
    EXPECT_NE(timer(CParams::TRIGGER_USER_INTERACTION_REQUEST), nullptr);
    UserInteractionWatchDog.stop(u32B);
    EXPECT_EQ(timer(CParams::TRIGGER_USER_INTERACTION_REQUEST), nullptr);
    UserInteractionWatchDog.startDetection(60, nullptr);
    EXPECT_NE(timer(CParams::TRIGGER_USER_INTERACTION_REQUEST), nullptr);
}

TEST_F(CUnattendedTest, WithoutAnyAnswerTheWaitsStillEnd)
{
    // Nobody answers: each request that stayed unanswered counts as "no
    // interaction" at the next one.
    UserInteractionWatchDog.startRetriggering(60, &fired1);
    UserInteractionWatchDog.startDetection(20, &fired2);
    int iRequests = 0;
    int iFirstAt = 0;
    // The limit of 100 requests ends the loop if a timer never fires; the checks below then fail
    // instead of the test hanging.
    while (g_aFired.size() < 2 && iRequests < 100)
    {
        request(-1);
        ++iRequests;
        if (g_aFired.size() == 1 && iFirstAt == 0)
            iFirstAt = iRequests;
    }
    EXPECT_EQ(iFirstAt, 11);  // 20 s had passed at the 10th, judged at the 11th
    EXPECT_EQ(g_aFired, (std::vector<int>{2, 1}));
    // The 60 s are full at the 30th request and judged at the 31st, one request later than with a
    // display that answers.
    EXPECT_EQ(iRequests, 31);

    // An answer in between is the answer: nothing is judged twice.
    g_aFired.clear();
    UserInteractionWatchDog.startRetriggering(6, &fired1);
    request(1);
    // The answer before this request has settled its question, so nothing is judged here. The
    // timer goes from 0 to 2, 4 and 6 s over three requests, and the fourth finds it due.
    request(-1);
    request(-1);
    request(-1);  // 6 s since the interaction, judged at the next
    EXPECT_TRUE(g_aFired.empty());
    request(-1);
    EXPECT_EQ(g_aFired, std::vector<int>{1});
}

TEST_F(CUnattendedTest, DailyWindowsInLocalTime)
{
    struct SCase
    {
        const char* pszWhat;
        const char* pszNow;
        // Start hour, start minute, end hour, end minute.
        uint32_t au32Window[4];
        const char* pszStart;
        const char* pszEnd;  // nullptr: start + 86395 s
    };
    // The first window ends on the next calendar day. The second has no length by its settings and
    // is taken as a day less 5 s, 86395 s. The third lies at UTC+1 while the two in June lie at
    // UTC+2, so a fixed offset would fail.
    const SCase kaCases[] = {
        {"over midnight", "2024-06-10 12:00", {22, 0, 6, 0}, "2024-06-10 22:00", "2024-06-11 06:00"},
        {"start equals end", "2024-06-10 07:00", {8, 0, 8, 0}, "2024-06-10 08:00", nullptr},
        {"winter", "2024-01-15 06:30", {7, 15, 19, 45}, "2024-01-15 07:15", "2024-01-15 19:45"},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // The manager is global and would otherwise carry the plan of the case before into this
        // one.
        DailyMeasManagerObj.reset();
        setWindow(c.au32Window[0], c.au32Window[1], c.au32Window[2], c.au32Window[3]);
        setNow(berlin(c.pszNow));
        DailyMeasManagerObj.initMeasurementStart(CDailyMeasManager::SRC_RESUME_OR_USER);
        const int64_t i64Start = berlin(c.pszStart);
        const int64_t i64End = c.pszEnd != nullptr ? berlin(c.pszEnd) : i64Start + 86395;
        EXPECT_EQ(DailyMeasManagerObj.getStartTime(), i64Start);
        EXPECT_EQ(DailyMeasManagerObj.getEndTime(), i64End);
        // The start timer 2 s before the start.
        const CPeriodicEvent::STimer* pStart = timer(CParams::SLM_DAILY_MEAS_START_TRIGGER);
        ASSERT_NE(pStart, nullptr);
        // In the first case the start is 10 h away: 36000000 - 2000 ms are 359980 ticks.
        EXPECT_EQ(pStart->u32Delay, ticksOf((i64Start - g_i64NowMs / 1000) * 1000 - 2000));
        EXPECT_EQ(pStart->eType, CPeriodicEvent::TIMER_ONE_SHOT);
        // In all three cases now lies before the window, so the start is planned and nothing runs
        // yet.
        EXPECT_EQ(RunStatusManager.getStatus(), CRunStatusManager::STOPPED);
    }
}

TEST_F(CUnattendedTest, TheNextDayAcrossADaylightSavingChange)
{
    struct SCase
    {
        const char* pszNow;  // after today's window
        const char* pszNextStart;
        const char* pszNextEnd;
        int64_t i64Hours;  // from today's start, textbook
    };
    // The clocks change in the night after each of the first two dates, between today's window and
    // the next. The last date has no change and shows the plain 24 h.
    const SCase kaCases[] = {
        {"2024-10-26 12:00", "2024-10-27 10:00", "2024-10-27 11:00", 25},
        {"2024-03-30 12:00", "2024-03-31 10:00", "2024-03-31 11:00", 23},
        {"2024-06-10 12:00", "2024-06-11 10:00", "2024-06-11 11:00", 24},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszNow);
        DailyMeasManagerObj.reset();
        setWindow(10, 0, 11, 0);
        setNow(berlin(c.pszNow));
        DailyMeasManagerObj.initMeasurementStart(CDailyMeasManager::SRC_RESUME_OR_USER);
        EXPECT_EQ(DailyMeasManagerObj.getStartTime(), berlin(c.pszNextStart));
        EXPECT_EQ(DailyMeasManagerObj.getEndTime(), berlin(c.pszNextEnd));
        // Now is 12:00, 7200 s after today's start, and adding them gives the time from start to
        // start. In October the next start is 23 h after now, and 23 + 2 = 25.
        EXPECT_EQ(DailyMeasManagerObj.getStartTime() - berlin(c.pszNow) + 7200, c.i64Hours * 3600);
    }
}

TEST_F(CUnattendedTest, AStartBeforeTheWindowIsRefusedWithAPopupAndOneInsideItPlansTheStop)
{
    setWindow(10, 0, 11, 0);
    setNow(berlin("2024-06-10 09:50"));
    userEvent(COnUiRunstatEvent::START);
    // The refused start must not reach the DSP, even though it leads to a plan.
    EXPECT_TRUE(takeDspEvents().empty());
    EXPECT_EQ(RunStatusManager.getStatus(), CRunStatusManager::STOPPED);
    ASSERT_TRUE(PopupManager.isPopupCurrent());
    EXPECT_EQ(static_cast<uint32_t>(PopupManager.getCurrentWindow()), 68u);
    // The start is planned for today, 2 s before 10:00.
    EXPECT_EQ(DailyMeasManagerObj.getStartTime(), berlin("2024-06-10 10:00"));
    const CPeriodicEvent::STimer* pStart = timer(CParams::SLM_DAILY_MEAS_START_TRIGGER);
    ASSERT_NE(pStart, nullptr);
    // 598000 ms are 5980 ticks.
    EXPECT_EQ(pStart->u32Delay, ticksOf(600000 - 2000));
    const CPeriodicEvent::STimer* pClose = timer(CParams::SLM_DAILY_MEAS_POPUP_CLOSE);
    ASSERT_NE(pClose, nullptr);
    EXPECT_EQ(pClose->u32Delay, 200u);  // 20 s
    // A second refusal shows no second popup.
    userEvent(COnUiRunstatEvent::START);
    EXPECT_EQ(PopupManager.getQueuedCount(), 0u);
    // The 20 s are over: closed.
    from(PEVENT, CParams::SLM_DAILY_MEAS_POPUP_CLOSE, 0);
    EXPECT_FALSE(PopupManager.isPopupCurrent());
    EXPECT_FALSE(DailyMeasManagerObj.isPopupShown());
    EXPECT_EQ(timer(CParams::SLM_DAILY_MEAS_POPUP_CLOSE), nullptr);

    // At the start timer the measurement starts by itself.
    setNow(berlin("2024-06-10 09:59:58"));
    from(PEVENT, CParams::SLM_DAILY_MEAS_START_TRIGGER, 0);
    EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{0});  // the start event to the DSP
    EXPECT_EQ(timer(CParams::SLM_DAILY_MEAS_START_TRIGGER), nullptr);
    // ... and the allowed start planned the stop 1 s before 11:00.
    const CPeriodicEvent::STimer* pEnd = timer(CParams::SLM_DAILY_MEAS_END_TRIGGER);
    ASSERT_NE(pEnd, nullptr);
    // From 09:59:58 to 11:00 are 3602 s, less 1 s: 36010 ticks.
    EXPECT_EQ(pEnd->u32Delay, ticksOf((berlin("2024-06-10 11:00") - berlin("2024-06-10 09:59:58")) * 1000 - 1000));
    // The start event is a request to the DSP. The run status is checked after the DSP has
    // reported that the measurement began.
    dspEvent(COnDspRunstatEvent::MEAS_STARTED);
    EXPECT_TRUE(RunStatusManager.isMeasurementRunning());

    // The end timer stops it without asking and plans tomorrow.
    setNow(berlin("2024-06-10 10:59:59"));
    from(PEVENT, CParams::SLM_DAILY_MEAS_END_TRIGGER, 0);
    EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{1});  // stop
    dspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_FALSE(RunStatusManager.isMeasurementRunning());
    // At 10:59:59 today's window is not quite over, and still the plan must move on to tomorrow. A
    // plan for today would start the measurement again at once.
    EXPECT_EQ(DailyMeasManagerObj.getStartTime(), berlin("2024-06-11 10:00"));
    EXPECT_EQ(DailyMeasManagerObj.getEndTime(), berlin("2024-06-11 11:00"));
}

TEST_F(CUnattendedTest, AUserStopInsideTheWindowStartsAgainAfterSixtySecondsWithoutInteraction)
{
    setWindow(10, 0, 11, 0);
    setNow(berlin("2024-06-10 10:20"));
    userEvent(COnUiRunstatEvent::START);
    dspEvent(COnDspRunstatEvent::MEAS_STARTED);
    takeDspEvents();
    userEvent(COnUiRunstatEvent::STOP);
    dspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    takeDspEvents();
    // An id other than 0 shows that the manager has a wait running in the watchdog.
    ASSERT_NE(DailyMeasManagerObj.getWatchdogId(), 0u);
    quietFor(58);
    // This request completes 60 s, but its answer is an interaction, which sets the wait back to 0
    // before it can expire. The next 58 s are therefore not enough, and the request after them is.
    request(1);  // somebody is there
    quietFor(58);
    EXPECT_TRUE(takeDspEvents().empty());
    request(0);
    EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{0});
    // The id is given up after firing, so that the manager does not hold one that names no timer.
    EXPECT_EQ(DailyMeasManagerObj.getWatchdogId(), 0u);
}

TEST_F(CUnattendedTest, TheDailySettingsOfAConfigurationAreChecked)
{
    struct SCase
    {
        CParams::Enum eId;
        uint32_t u32Value;
        bool bOutOfRange;
    };
    // Each pair tries a limit from both sides: 23 is the last hour and 59 the last minute. The
    // delay stays below a whole day, 1440 minutes.
    const SCase kaCases[] = {
        {CParams::SLM_DAILY_MEAS_START_HOUR, 24, true},    {CParams::SLM_DAILY_MEAS_END_HOUR, 23, false},
        {CParams::SLM_DAILY_MEAS_START_MINUTE, 60, true},  {CParams::SLM_DAILY_MEAS_END_MINUTE, 59, false},
        {CParams::SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES, 1440, true},
        {CParams::SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES, 1439, false},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << CParams::m_pi8ParamNameTable[c.eId] << " " << c.u32Value);
        m_Links.clear();
        from(KOLTCONFIG, c.eId, c.u32Value);
        std::vector<uint32_t> au32Codes;
        // The response carries the parameter it answers in its low half and the result code in its
        // high half. Exactly one is expected for each setting, refused or accepted.
        for (const SSent& s : m_Links.to(KOLTCONFIG))
            if (s.u32Id == CParams::REMOTE_SET_RESPONSE && s.low() == static_cast<uint32_t>(c.eId))
                au32Codes.push_back(s.high());
        ASSERT_EQ(au32Codes.size(), 1u);
        EXPECT_EQ(au32Codes[0] == CRemoteResponseError::OUT_OF_RANGE, c.bOutOfRange);
    }
}

TEST_F(CUnattendedTest, PowerSaveAfterAConfigurationLoadSleepsAtOnceUntilThreeMinutesBeforeTheStart)
{
    setWindow(10, 0, 11, 0);
    setStored(CParams::SLM_DAILY_MEAS_POWER_SAVE, 1);
    setNow(berlin("2024-06-10 06:00"));
    DailyMeasManagerObj.initMeasurementStart(CDailyMeasManager::SRC_CONFIG_LOAD_KIND_1);
    // The fixture stored a delay of 0 minutes, and from 06:00 to the wake-up at 09:57 there are
    // 14220 s, far more than the 600 s a sleep needs. The message is there without a timer having
    // come first.
    const std::vector<SSent> aWake = toSystemService(CParams::RTC_LOCAL_WAKE_UP_TIME);
    ASSERT_EQ(aWake.size(), 1u);
    EXPECT_EQ(aWake[0].u32Client, 0u);
    const std::string strRecord = toHex(aWake[0].au8Payload);
    // Seven little-endian 32-bit words: year, month, day, hour, minute, a 0, and the reason for
    // the power-down in the last place.
    EXPECT_EQ(runPython("import struct\nprint(struct.unpack('<7I', bytes.fromhex('" + strRecord + "')))\n"),
              "(2024, 6, 10, 9, 57, 0, 10)\n");
    EXPECT_FALSE(UICtrl()->localPair()->isSendingEnabled());
    EXPECT_FALSE(UICtrl()->remotePair()->isSendingEnabled());
    EXPECT_EQ(m_Log.count(INFO, "Shutdown now because of Power Saving Sleep, next wake up at 2024-06-10 09:57"), 1u);
    // The power-save bit of the state word B is set and published.
    EXPECT_TRUE(GlobalStateB.isSet(CGlobalStateSetB::POWER_SAVE_SLEEP));

    // With the next start 9 minutes away there is no time for a sleep.
    m_Links.clear();
    // Both objects remember the first plan and the shutdown already sent, so they are put back
    // before the second case.
    PowerSaveSleep.reset();
    DailyMeasManagerObj.reset();
    // The wake-up would be at 09:57, 360 s from now and less than MIN_SLEEP_S.
    setNow(berlin("2024-06-10 09:51"));
    DailyMeasManagerObj.initMeasurementStart(CDailyMeasManager::SRC_CONFIG_LOAD_KIND_1);
    EXPECT_TRUE(toSystemService(CParams::RTC_LOCAL_WAKE_UP_TIME).empty());
    EXPECT_EQ(m_Log.count(INFO, "not enough time for power save sleep"), 1u);
}

TEST_F(CUnattendedTest, InteractionDuringTheDelayHoldsTheSleepBackUntilSixtyQuietSeconds)
{
    setWindow(10, 0, 11, 0);
    setStored(CParams::SLM_DAILY_MEAS_POWER_SAVE, 1);
    setStored(CParams::SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES, 2);
    // A start after the window plans tomorrow (source "next day") and the
    // sleep after the 2-minute delay.
    setNow(berlin("2024-06-10 12:00"));
    userEvent(COnUiRunstatEvent::START);
    EXPECT_TRUE(takeDspEvents().empty());
    const CPeriodicEvent::STimer* pSleep = timer(CParams::SLM_DAILY_MEAS_POWER_SAVE_TRIGGER);
    ASSERT_NE(pSleep, nullptr);
    EXPECT_EQ(pSleep->u32Delay, 1200u);
    EXPECT_EQ(m_Log.count(INFO, "Schedule shutdown in 120 seconds"), 1u);

    // Counted from the plan, the interactions come at 22, 64 and 106 s. The gaps of 42 s are
    // shorter than the 60 s of the hold, so it lasts from the first interaction on and is still
    // there when the sleep falls due at 120 s.
    quietFor(20);
    request(1);  // somebody is there: held back
    EXPECT_TRUE(PowerSaveSleep.isBlocked());
    quietFor(40);
    request(1);
    quietFor(40);
    request(1);  // the last interaction, 106 s after the plan
    quietFor(14);
    from(PEVENT, CParams::SLM_DAILY_MEAS_POWER_SAVE_TRIGGER, 0);  // due, but held back
    // The trigger comes once. That it came is kept, so the sleep can follow when the hold ends.
    EXPECT_TRUE(PowerSaveSleep.isStarted());
    // From 106 s on, 14 + 44 = 58 s are quiet, one request short of the end of the hold.
    quietFor(44);
    EXPECT_TRUE(toSystemService(CParams::RTC_LOCAL_WAKE_UP_TIME).empty());
    request(0);  // 60 s without interaction
    const std::vector<SSent> aWake = toSystemService(CParams::RTC_LOCAL_WAKE_UP_TIME);
    ASSERT_EQ(aWake.size(), 1u);
    // Tomorrow's start at 10:00 less the lead of 180 s. The late shutdown does not move the
    // wake-up.
    EXPECT_EQ(aWake[0].words(7), (std::vector<uint32_t>{2024, 6, 11, 9, 57, 0, 10}));
    EXPECT_FALSE(PowerSaveSleep.isBlocked());
}

TEST_F(CUnattendedTest, TheCoolingShutdownIsSentOnce)
{
    setNow(berlin("2024-06-10 12:00"));
    // 1800 s from 12:00 are 12:30 exactly: the lead of the power-save sleep is not taken off here.
    // The last word differs from that sleep's too, 11 instead of 10.
    EXPECT_EQ(PowerSaveSleep.shutdownForGivenTime(1800, CPowerDownReason::CPU_COOLING), 1u);
    // The second call returns 0 and sends nothing, which the single message below confirms.
    EXPECT_EQ(PowerSaveSleep.shutdownForGivenTime(1800, CPowerDownReason::CPU_COOLING), 0u);
    const std::vector<SSent> aWake = toSystemService(CParams::RTC_LOCAL_WAKE_UP_TIME);
    ASSERT_EQ(aWake.size(), 1u);
    EXPECT_EQ(aWake[0].words(7), (std::vector<uint32_t>{2024, 6, 10, 12, 30, 0, 11}));
}

TEST_F(CUnattendedTest, AFirmwareUpdatePressStopsTheDailyMeasurementAndRestartsItAfterTenQuietMinutes)
{
    setWindow(10, 0, 11, 0);
    setNow(berlin("2024-06-10 10:10"));
    userEvent(COnUiRunstatEvent::START);
    dspEvent(COnDspRunstatEvent::MEAS_STARTED);
    takeDspEvents();
    from(PAVOCORE, CParams::FW_UPDATE_BUTTON_PRESSED, 1);
    // The press first leads to a stop event for the DSP. The system service gets its answer, the
    // value 0, once the DSP has reported the stop.
    EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{1});
    EXPECT_TRUE(toSystemService(CParams::FW_UPDATE_BUTTON_PRESSED).empty());  // after the stop
    dspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    const std::vector<SSent> aAnswer = toSystemService(CParams::FW_UPDATE_BUTTON_PRESSED);
    ASSERT_EQ(aAnswer.size(), 1u);
    EXPECT_EQ(aAnswer[0].low(), 0u);
    EXPECT_EQ(aAnswer[0].u32Client, 0u);
    // 299 requests, and one more makes the 600 s. The clock then stands at 10:20, still inside the
    // window, so the measurement may start again.
    quietFor(598);
    EXPECT_TRUE(takeDspEvents().empty());
    request(0);
    EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{0});
}

TEST_F(CUnattendedTest, AUserStoppedAutorunMeasurementStartsAgainUnlessTheUserStartsFirst)
{
    setStored(CParams::SLM_AUTO_RUN, 1);
    setMedium(true);
    userEvent(COnUiRunstatEvent::START);
    dspEvent(COnDspRunstatEvent::MEAS_STARTED);
    userEvent(COnUiRunstatEvent::STOP);
    dspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    // The events of the first start and the stop are taken out, so the check after the wait sees
    // just the restart.
    takeDspEvents();
    EXPECT_TRUE(AutorunRestartTimerObj.isActive());
    quietFor(58);
    EXPECT_TRUE(takeDspEvents().empty());
    request(0);
    EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{0});
    EXPECT_EQ(m_Log.count(INFO, "autorun restart timer is elapsed -> start measurement"), 1u);
    dspEvent(COnDspRunstatEvent::MEAS_STARTED);

    // Stopped again, the user starts before the 60 s are over: no second start.
    userEvent(COnUiRunstatEvent::STOP);
    dspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_TRUE(AutorunRestartTimerObj.isActive());
    // The wait has 40 s left when the user starts. That start has to end it and remove its timer
    // from the watchdog, or a second start would follow in the middle of the measurement.
    quietFor(20);
    userEvent(COnUiRunstatEvent::START);
    EXPECT_FALSE(AutorunRestartTimerObj.isActive());
    EXPECT_EQ(UserInteractionWatchDog.getNumOfTimers(), 0u);
    // Takes out the user's own start event. The 80 s that follow are twice what was left of the
    // wait, so a restart still pending would show.
    takeDspEvents();
    quietFor(80);
    EXPECT_TRUE(takeDspEvents().empty());

    // Without autorun nothing waits.
    dspEvent(COnDspRunstatEvent::MEAS_STARTED);
    // Autorun is switched off while the measurement runs, and the stop that comes after it must
    // already go by the new setting.
    setStored(CParams::SLM_AUTO_RUN, 0);
    userEvent(COnUiRunstatEvent::STOP);
    dspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_FALSE(AutorunRestartTimerObj.isActive());
}
}  // namespace unattended_test
