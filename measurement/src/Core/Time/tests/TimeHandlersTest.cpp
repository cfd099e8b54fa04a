/*
 * Sends messages through the real dispatch table and checks what the handlers pass to displays,
 * system service, log and parameter memory. The fixture replaces the wall clock with a fake one
 * and registers the handlers before each test. Its tick helper moves monotonic and wall time
 * separately, which is how clock jumps are made. The handlers and their clock are globals, so the
 * fixture has to restore shared state when it ends. Expected zone offsets come from Python's zone
 * database rather than from the table under test.
 */
#include "Core/ClientIds.h"
#include "Core/ParamMemory/ParamRequestHandler.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Core/ThreadAccessors.h"
#include "Core/Time/TimeHandlers.h"
#include "Core/tests/CoreTestSupport.h"
#include "threads/ParamDispatchTable.h"
#include "Core/RunStatus/tests/RunStatusDriver.h"
#include "ValueSets/TimeZones.h"
#include "pevent/PeriodicEvent.h"
#include "testing/PythonOracle.h"
#include "testing/ScopedTz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace time_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// The two readings are independent: m_Local decides what the displays show, while m_i64NowMs feeds
// the jump watch. A test can therefore change the date without causing a jump, or cause a jump
// while the shown time stands still.
class CFakeClock final : public IClockSource
{
public:
    int64_t m_i64NowMs = 1'798'761'598'000;  // 2026-12-31 23:59:58 UTC
    SLocalTime m_Local{2026, 12, 31, 23, 59, 58};
    int64_t nowSinceEpochMs() const override { return m_i64NowMs; }
    SLocalTime localTime() const override { return m_Local; }
};

// The display formats, written out from their bit layout.
uint32_t packedTime(uint32_t u32Hour, uint32_t u32Minute, uint32_t u32Second)
{
    // One byte each for hour, minute and second, from the lowest up: 23:59:58 gives 0x013A3B17.
    return u32Hour + u32Minute * 0x100 + u32Second * 0x10000 + 0x01000000;
}
uint32_t packedDate(uint32_t u32Year, uint32_t u32Month, uint32_t u32Day)
{
    // The year fills the low 16 bits, then a byte for the month and one for the day: 2026-12-31
    // gives 0x1F0C07EA.
    return u32Year + u32Month * 0x10000 + u32Day * 0x1000000;
}

class CTimeHandlersTest : public CCoreTest
{
protected:
    CTimeHandlersTest()
    {
        // Must come before the handlers are registered, because registering UiTimeHandler takes
        // the jump watch's starting time from this clock.
        CoreClock.use(&m_Clock);
        watchQueue(m_Core);
        watchQueue(m_Recording);  // the state-of-health record of each new minute
        watchQueue(m_PeriodicEvent);
        // Needed by the tests that send PARAM_REQUEST to ask a handler for its value.
        ParamRequestHandler.registerObjectToDispatcher();
        for (CCoreParamHandler* p : std::initializer_list<CCoreParamHandler*>{
                 &UiTimeHandler, &UiDateHandler, &TimeZoneHandler, &TimeZoneSetSuccessHandler,
                 &InputControlStatusHandler, &TriggerScreenShotHandler, &OpenCalibScreenHandler, &PavoMenuHandler})
            p->registerObjectToDispatcher();
        m_PeriodicEvent.drain();  // the timer registration, looked at in its own test
        m_Links.clear();
    }
    ~CTimeHandlersTest() override
    {
        // CoreClock outlives the fixture and would otherwise keep a pointer to the destroyed
        // m_Clock.
        CoreClock.use(nullptr);
        zeltest::resetRunStatus();
    }

    static void dispatch(CStdMsg& msg) { ParamDispatchTabObj.handleParam(msg, "test"); }

    // One display-clock tick, u32MonotonicStep after the previous one, with
    // the wall clock moved by i64WallStep.
    void tick(uint32_t u32MonotonicStep, int64_t i64WallStep)
    {
        // Unsigned, so running past 0xFFFFFFFF wraps to 0 as the real millisecond counter would.
        m_u32Monotonic += u32MonotonicStep;
        m_Clock.m_i64NowMs += i64WallStep;
        CStdMsg msg(CParams::TIME_TO_UI_TRIGGER, PEVENT, m_u32Monotonic);
        dispatch(msg);
    }

    // (id, value) of what the local display received.
    std::vector<std::pair<uint32_t, uint32_t>> shownLocally() const
    {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const SSent& s : m_Links.to(LOCALUI))
            out.emplace_back(s.u32Id, s.low());
        return out;
    }

    CFakeClock m_Clock;
    // Starts 4096 ms before the wrap: eight ticks of 500 ms reach 0xFFFFFFA0 and the ninth lands
    // on 404. In the jump test that is the first tick of the third case, which expects no jump.
    uint32_t m_u32Monotonic = 0xFFFFF000u;  // wraps during the longer tests
    // The comma operator calls the accessor first and passes on only the queue name, so whatever
    // the accessor sets up is in place before the reader is built.
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
    CQueueReader m_PeriodicEvent{(ICommQSPeriodicEvent(), "qorQueuePeriodicEvent")};
    CQueueReader m_Recording{(ICommQSRecording(), "qorQueueRecording")};
};
}  // namespace

TEST_F(CTimeHandlersTest, TheClockTicksEvery500MsFromThePeriodicEventThread)
{
    // Registered again because the fixture drained the first timer request from the queue before
    // the periodic-event object could take it.
    UiTimeHandler.registerObjectToDispatcher();
    // The periodic-event thread takes the registration in its first 100 ms
    // tick and fires every fifth tick after it into the core queue.
    CPeriodicEvent* pEvent = PeriodicEventThread();
    std::vector<uint32_t> au32FiredAt;
    for (uint32_t u32Tick = 1; u32Tick <= 16; ++u32Tick)
    {
        pEvent->tick();
        for (const SSent& s : m_Core.takeAll())
        {
            EXPECT_EQ(s.u32Id, static_cast<uint32_t>(CParams::TIME_TO_UI_TRIGGER));
            EXPECT_EQ(s.u32Source, static_cast<uint32_t>(PEVENT));
            au32FiredAt.push_back(u32Tick);
        }
    }
    // Taken in tick 1, then fired every five ticks of 100 ms, which makes 500 ms. Sixteen ticks
    // are just enough for three firings.
    EXPECT_EQ(au32FiredAt, (std::vector<uint32_t>{6, 11, 16}));
    const CPeriodicEvent::STimer* pTimer = pEvent->getTimer(CParams::TIME_TO_UI_TRIGGER);
    // Fatal on failure, since the next lines dereference the pointer.
    ASSERT_NE(pTimer, nullptr);
    EXPECT_EQ(pTimer->eType, CPeriodicEvent::TIMER_PERIODIC);
    EXPECT_EQ(pTimer->eTargetXid, MFCORE);
}

TEST_F(CTimeHandlersTest, TimeEveryTickAndTheDateOncePerChange)
{
    tick(500, 500);
    // The first tick always sends the date: the clock starts at 2020-01-01.
    EXPECT_EQ(shownLocally(), (std::vector<std::pair<uint32_t, uint32_t>>{
                                  {CParams::SYSTEM_TIME, packedTime(23, 59, 58)},
                                  {CParams::SYSTEM_DATE, packedDate(2026, 12, 31)}}));
    // Every display gets both.
    EXPECT_EQ(m_Links.to(REMOTEUI).size(), 2u);

    m_Links.clear();
    m_Clock.m_Local = {2026, 12, 31, 23, 59, 59};
    // Same day as before, so the time goes out alone.
    tick(500, 500);
    EXPECT_EQ(shownLocally(),
              (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::SYSTEM_TIME, packedTime(23, 59, 59)}}));

    // Midnight.
    m_Links.clear();
    // Only the local reading crosses midnight; the millisecond clock still moves by a regular 500
    // ms.
    m_Clock.m_Local = {2027, 1, 1, 0, 0, 0};
    tick(500, 500);
    EXPECT_EQ(shownLocally(), (std::vector<std::pair<uint32_t, uint32_t>>{
                                  {CParams::SYSTEM_TIME, packedTime(0, 0, 0)},
                                  {CParams::SYSTEM_DATE, packedDate(2027, 1, 1)}}));
    m_Links.clear();
    // The tick after midnight shows that the date-changed flag was cleared once the date had been
    // sent.
    m_Clock.m_Local = {2027, 1, 1, 0, 0, 1};
    tick(500, 500);
    EXPECT_EQ(shownLocally(),
              (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::SYSTEM_TIME, packedTime(0, 0, 1)}}));
}

TEST_F(CTimeHandlersTest, ADisplayAskingForTheDateTakesThePendingChange)
{
    // Uses up the date change that is pending from the start, so the one seen below can only come
    // from the new day.
    tick(500, 500);
    m_Clock.m_Local = {2027, 1, 2, 10, 20, 30};
    // Raises the date-changed flag without sending anything, which leaves the change pending for
    // the request.
    UiTimeHandler.uiTime().getTime();  // the clock has seen the new day
    m_Links.clear();

    // The value of a PARAM_REQUEST is the id that is asked for.
    CStdMsg ask = messageFrom(LOCALUI, CParams::PARAM_REQUEST, CParams::SYSTEM_DATE, CLIENT_ID_LOCAL_UI);
    dispatch(ask);
    EXPECT_EQ(shownLocally(),
              (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::SYSTEM_DATE, packedDate(2027, 1, 2)}}));
    EXPECT_TRUE(m_Links.to(REMOTEUI).empty());

    m_Links.clear();
    // The reply has taken the change, so this tick sends only the time.
    tick(500, 500);
    EXPECT_EQ(shownLocally(),
              (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::SYSTEM_TIME, packedTime(10, 20, 30)}}));

    // Nobody sets the date: dropped, and not even logged.
    m_Links.clear();
    m_Log.clear();
    for (const EThreadXID eFrom : {LOCALUI, PAVOCORE, KOLT})
    {
        // A date other than the fake clock's.
        CStdMsg set = messageFrom(eFrom, CParams::SYSTEM_DATE, packedDate(2000, 1, 1));
        dispatch(set);
    }
    EXPECT_TRUE(m_Links.all().empty());
    EXPECT_TRUE(m_Log.records().empty());
}

TEST_F(CTimeHandlersTest, ClockJumpsAreLoggedAndRescheduleWhenIdle)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32MonotonicStep;
        int64_t i64WallStep;
        bool bRunning;
        const char* pszJumpLogged;  // nullptr: no jump
        bool bMonotonicWarning;
    };
    // The deviation is the wall step less the 500 ms tick: a wall step of -400 gives -900 and is
    // tolerated, -500 gives -1000 and is a jump. A tick that comes 200 ms late is not judged at
    // all, so even an hour's change in it goes unreported.
    const SCase kaCases[] = {
        {"set forward by one hour", 500, 500 + 3'600'000, false, "found time jump of 3600000 ms", false},
        {"one hour during a measurement", 500, 500 + 3'600'000, true, "found time jump of 3600000 ms", false},
        {"lags by 900 ms", 500, 500 - 900, false, nullptr, false},
        {"lags by 1000 ms", 500, 500 - 1000, false, "found time jump of -1000 ms", false},
        {"ahead by 999 ms", 500, 500 + 999, false, nullptr, false},
        {"late tick of 700 ms", 700, 700, false, nullptr, true},
        {"late tick hides a jump", 700, 700 + 3'600'000, false, nullptr, true},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        tick(500, 500);
        tick(500, 500);  // a regular pair: the next tick is judged
        zeltest::setMeasurementRunning(c.bRunning);
        // Cleared only after the two leading ticks, so nothing they log or send is counted.
        m_Log.clear();
        m_Links.clear();
        tick(c.u32MonotonicStep, c.i64WallStep);
        // Shows that a jump is reported once, and that one hidden by a late tick is not reported
        // afterwards either.
        tick(500, 500);  // back to regular: nothing more
        // The daily schedule, recomputed, shows the run status again.
        std::size_t u32RunStatusShown = 0;
        for (const SSent& s : m_Links.to(LOCALUI))
            u32RunStatusShown += s.u32Id == CParams::RUN_STATUS ? 1 : 0;
        // Ends the simulated measurement, so that the next case starts idle.
        zeltest::resetRunStatus();

        const std::size_t u32Jumps = c.pszJumpLogged != nullptr ? 1 : 0;
        EXPECT_EQ(m_Log.count(INFO, "Time Continuum Check: found time jump"), u32Jumps);
        // The exact text is compared only where a jump is expected; the pointer is null otherwise.
        if (c.pszJumpLogged != nullptr)
        {
            EXPECT_EQ(m_Log.count(INFO, c.pszJumpLogged), 1u);
        }
        // A jump during a measurement is logged but must not reschedule, so the expected count is
        // 1 only when idle.
        const std::size_t u32Reschedules = u32Jumps == 1 && !c.bRunning ? 1 : 0;
        EXPECT_EQ(u32RunStatusShown, u32Reschedules);
        EXPECT_EQ(m_Log.count(DEBUG, "CIC scheduler: reschedule after a clock change"), u32Reschedules);
        EXPECT_EQ(m_Log.count(WARNING, "Time Continuum Check: Monotonic time jump of 200 ms detected => Skip time "
                                       "continuum check (calculation Power problem)"),
                  c.bMonotonicWarning ? 1u : 0u);
    }
}

TEST_F(CTimeHandlersTest, TheZoneOffsetFollowsTheLocalDaylightSavingRules)
{
    struct SCase
    {
        CTimeZone::Enum eZone;
        const char* pszTz;
        int64_t i64T;
    };
    const SCase kaCases[] = {
        {CTimeZone::EU_BERLIN, "Europe/Berlin", 1719835200},      // July
        {CTimeZone::EU_BERLIN, "Europe/Berlin", 1705320000},      // January
        {CTimeZone::EU_BERLIN, "Europe/Berlin", 1711846799},      // the second before the spring change
        {CTimeZone::EU_BERLIN, "Europe/Berlin", 1711846800},      // the change
        {CTimeZone::AM_NEW_YORK, "America/New_York", 1719835200},
        {CTimeZone::AM_NEW_YORK, "America/New_York", 1705320000},
        {CTimeZone::AU_SYDNEY, "Australia/Sydney", 1705320000},   // southern summer
        {CTimeZone::AU_SYDNEY, "Australia/Sydney", 1719835200},
        {CTimeZone::AS_TOKYO, "Asia/Tokyo", 1719835200},
        {CTimeZone::AS_KOLKATA, "Asia/Kolkata", 1705320000},
    };
    std::string strArgs;
    for (const SCase& c : kaCases)
        strArgs += std::string(" ") + c.pszTz + " " + std::to_string(c.i64T);
    // Python gets the zones and times as alternating arguments and prints one line per case: total
    // offset and daylight-saving share, both in seconds.
    const std::vector<std::string> lines = splitLines(runCommand(
        "python3 -c " + shellQuoted("import sys, datetime, zoneinfo\n"
                                    "a = sys.argv[1:]\n"
                                    "for z, t in zip(a[0::2], a[1::2]):\n"
                                    "    d = datetime.datetime.fromtimestamp(int(t), zoneinfo.ZoneInfo(z))\n"
                                    "    print(int(d.utcoffset().total_seconds()), int(d.dst().total_seconds()))\n") +
        strArgs));
    // Fatal, because the loop pairs lines with cases by index; a failed Python run would leave too
    // few lines.
    ASSERT_EQ(lines.size(), std::size(kaCases));
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const SCase& c = kaCases[i];
        SCOPED_TRACE(std::string(c.pszTz) + " " + std::to_string(c.i64T));
        // Sets the C library's zone while the message below sets the stored one. getOffset draws
        // on both, so they have to agree in each case.
        const CScopedTz tz(c.pszTz);
        CStdMsg set = messageFrom(PAVOCORE, CParams::TIME_ZONE, c.eZone);
        dispatch(set);
        EXPECT_EQ(ParamData.getValue(CParams::TIME_ZONE), static_cast<uint32_t>(c.eZone));

        int iOffset = 0, iDst = 0;
        ASSERT_EQ(std::sscanf(lines[i].c_str(), "%d %d", &iOffset, &iDst), 2);
        // Berlin in July: 7200 - 3600 = 3600. New York in July: -14400 - 3600 = -18000.
        EXPECT_EQ(TimeZoneHandler.getTimeZoneOffset(), iOffset - iDst);  // the standard offset
        // The two spring cases lie one second apart and differ by an hour: 3600 before the change,
        // 7200 from it on.
        EXPECT_EQ(TimeZoneHandler.getOffset(static_cast<std::time_t>(c.i64T)), iOffset);
        EXPECT_EQ(CTimeZoneHandler::isDaylightSavingTimeActive(static_cast<std::time_t>(c.i64T)), iDst != 0);
    }
    // A zone the table does not hold counts as UTC.
    setStored(CParams::TIME_ZONE, CTimeZone::ENUM_N);
    // ENUM_N is the first number past the table, so this checks the very edge of the range test.
    EXPECT_EQ(TimeZoneHandler.getTimeZoneOffset(), 0);
}

TEST_F(CTimeHandlersTest, TheSystemServiceReportsTheZoneChange)
{
    // The value 2 shows that anything other than 1 is logged as a failure.
    for (const auto& [u32Value, pszLogged] : {std::pair{1u, "success"}, std::pair{0u, "failure"},
                                              std::pair{2u, "failure"}})
    {
        m_Log.clear();
        CStdMsg msg = messageFrom(PAVOCORE, CParams::TIME_ZONE_SET_SUCCESS, u32Value);
        dispatch(msg);
        EXPECT_EQ(m_Log.count(INFO, std::string("Time Zone setting ") + pszLogged + " received from Pavo Core"), 1u);
    }
}

TEST_F(CTimeHandlersTest, InputControlGoesToItsDisplayAndDisplaysAskTheSystemService)
{
    // The client in the message picks the display, which is why the remote one gets nothing below.
    CStdMsg msg = messageFrom(PAVOCORE, CParams::INPUT_CONTROL_STATUS, 1, CLIENT_ID_LOCAL_UI);
    dispatch(msg);
    EXPECT_EQ(shownLocally(), (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::INPUT_CONTROL_STATUS, 1}}));
    EXPECT_TRUE(m_Links.to(REMOTEUI).empty());
    EXPECT_EQ(ParamData.getValue(CParams::INPUT_CONTROL_STATUS), 1u);
    // The status is kept twice, in the parameter memory and in the handler, and both must follow
    // the message.
    EXPECT_EQ(InputControlStatusHandler.getValue(CParams::INPUT_CONTROL_STATUS), 1u);

    m_Links.clear();
    CStdMsg ask = messageFrom(REMOTEUI, CParams::PARAM_REQUEST, CParams::INPUT_CONTROL_STATUS, 5);
    dispatch(ask);
    const std::vector<SSent> sent = m_Links.all();
    // Exactly one message: the request is forwarded, and the display gets no answer from the
    // handler's own copy.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].eTo, PAVOCORE);
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::PARAM_REQUEST));
    EXPECT_EQ(sent[0].low(), static_cast<uint32_t>(CParams::INPUT_CONTROL_STATUS));
    // The asking client stays in the forwarded request, so the reply can find its way back.
    EXPECT_EQ(sent[0].u32Client, 5u);
}

TEST_F(CTimeHandlersTest, SystemServiceCommandsForTheDisplays)
{
    // A screenshot is the local display's, whoever it was meant for.
    CStdMsg shot = messageFrom(PAVOCORE, CParams::TRIGGER_MF_SCREEN_SHOT, 1, 0);
    // Sent with client 0; the handler replaces it with the local display's.
    dispatch(shot);
    EXPECT_EQ(shownLocally(), (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::TRIGGER_MF_SCREEN_SHOT, 1}}));
    EXPECT_TRUE(m_Links.to(REMOTEUI).empty());

    // The calibration screen opens on every display.
    m_Links.clear();
    CStdMsg calib = messageFrom(PAVOCORE, CParams::OPEN_CALIB_SCREEN, 1);
    dispatch(calib);
    for (const EThreadXID eTo : {LOCALUI, REMOTEUI})
    {
        const std::vector<SSent> sent = m_Links.to(eTo);
        ASSERT_FALSE(sent.empty());
        // Only the last message is checked, so others sent before it do not matter.
        EXPECT_EQ(sent.back().u32Id, static_cast<uint32_t>(CParams::SCREEN_FOCUS_SELECT));
        // Compares all 64 bits, so the fields of the record beside the screen number must be zero.
        EXPECT_EQ(sent.back().u64Value, 9u);
    }
    // The focus manager must hold the screen too, not just the displays.
    EXPECT_EQ(ScreenFocusSelectManagerMf.getTopLayer().Screen, 9u);

    // The system menus are the system service's.
    for (const CParams::Enum eMenu : {CParams::OPEN_MAIN_MENU, CParams::OPEN_QUICK_MENU})
    {
        m_Links.clear();
        CStdMsg open = messageFrom(LOCALUI, eMenu, 1, CLIENT_ID_LOCAL_UI);
        dispatch(open);
        const std::vector<SSent> sent = m_Links.all();
        // One message in all: the menu request is passed on and not echoed to a display.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].eTo, PAVOCORE);
        EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(eMenu));
    }
}
}  // namespace time_handlers_test
