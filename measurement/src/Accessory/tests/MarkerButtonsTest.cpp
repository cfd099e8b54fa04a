// The marker buttons of the measurement display and the keys of the M8
// keypad during a logged measurement: which markers run (the bits the signal
// processing receives), the counters and status flags, the keypad LED, the
// time-outs and the display's button panel.

#include "Accessory/MarkerButtons.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/ParamMemory/ParamRequestHandler.h"
#include "Core/RunStatus/RunStatusHandlers.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace marker_buttons_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Drives the marker handlers through a simulated measurement, with a settable clock and scheduler
// timers owned by the test, so debounce and time-outs are checked without waiting. Key and button
// events enter through the dispatch table; the handlers share one mask of running markers, in
// which marker n is bit n - 1. Changes of that mask come out as messages to the signal processing
// and LED commands to the M8 thread, which take() collects. The handlers are global objects, so
// the fixture resets them before and after a test.
constexpr uint64_t MS = 1000000;  // ns
// At file scope because the clock handed to the key handler is a lambda without captures, which
// can read nothing but globals.
uint64_t g_u64NowNs = 0;

// The LED command as its eight bytes.
std::array<uint8_t, 8> bytesOf(uint64_t u64)
{
    std::array<uint8_t, 8> a{};
    std::memcpy(a.data(), &u64, 8);
    return a;
}
// Bytes in memory order. The two commands differ in byte 3 alone; byte 7 is 1 in both.
constexpr std::array<uint8_t, 8> LED_ON = {0, 0, 0, 1, 0, 0, 0, 1};
constexpr std::array<uint8_t, 8> LED_OFF = {0, 0, 0, 0, 0, 0, 0, 1};

// Leaves a logged measurement running with all six buttons active and their counters at zero.
// Tests then choose source and mode with setMode, send events and read the outcome with take() or
// lastBits().
class CMarkerButtonsTest : public CRunStatusTest
{
protected:
    CMarkerButtonsTest()
    {
        for (CCoreParamHandler* p : std::initializer_list<CCoreParamHandler*>{
                 &MarkerUiButtonTriggerHandler, &MarkerUIButtonPanelInfoHandler, &MarkerUiButtonTimeoutRegisterHandler,
                 &MarkerTimeoutReachedHandler, &M8DigiIoHandler, &MarkerLvlTrigReceivedHandler,
                 &UiRunstatEventHandlerObj, &DspRunstatEventHandlerObj, &ParamRequestHandler})
            p->registerObjectToDispatcher();
        watchQueue(m_M8);
        // Time-outs registered by the handlers land in the timers of this fixture, where a test
        // can look them up by parameter id.
        setCoreTimers(&m_SchedulerTimers);
        CM8DigiIoHandler::setClock([] { return g_u64NowNs; });
        g_u64NowNs = 10000 * MS;
        // The running mask, the key handler's state and the time-outs would otherwise carry over
        // from an earlier test and make a first press look like a stop.
        RunningMarkerManager.m_runningMarkers = 0;
        M8DigiIoHandler.reset();
        CMarkerUiButtonHandler::clearAllTimeouts();
        setStored(CParams::SLM_RECORDING_ON, 1);
        setStored(CParams::SLM_MARKER_BUTTON_MAX_DURATION, 60000);
        setStored(CParams::SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE, 0);
        // The ids of one button lie three apart from those of the next, so button 4 is found at
        // the id of button 1 plus 9.
        for (uint32_t b = 1; b <= 6; ++b)
        {
            setStored(static_cast<CParams::Enum>(CParams::SLM_MARKER_BUTTON_1_ACTIVE + 3 * (b - 1)), 1);
            setStored(static_cast<CParams::Enum>(CParams::SLM_MARKER_BUTTON_1_COUNT + 3 * (b - 1)), 0);
        }
        // Comes last so that the measurement starts with the settings above already in place.
        startMeasurement();
    }
    // The clock and the timers are detached again, because the global handlers live on and must
    // not keep a pointer into a destroyed fixture.
    ~CMarkerButtonsTest() override
    {
        CMarkerUiButtonHandler::clearAllTimeouts();
        CM8DigiIoHandler::setClock(nullptr);
        M8DigiIoHandler.reset();
        RunningMarkerManager.m_runningMarkers = 0;
        setCoreTimers(nullptr);
    }

    static void dispatch(CStdMsg& msg)
    {
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    void startMeasurement()
    {
        CStdMsg start(CParams::UI_RUNSTAT_EVENT, LOCALUI, static_cast<unsigned>(COnUiRunstatEvent::START));
        dispatch(start);
        CStdMsg started(CParams::DSP_RUNSTAT_EVENT, DSP, static_cast<unsigned>(COnDspRunstatEvent::MEAS_STARTED));
        dispatch(started);
        ASSERT_TRUE(RunStatusManager.isMeasurementRunning());
        // Empties the outlets, so a test sees nothing of the start itself. If the assertion above
        // fails, this function returns early and the messages remain.
        take();
    }
    // Unlike startMeasurement, this leaves the resulting messages in the queues, since what the
    // stop sends is itself checked.
    void stopMeasurement()
    {
        CStdMsg stop(CParams::UI_RUNSTAT_EVENT, LOCALUI, static_cast<unsigned>(COnUiRunstatEvent::STOP));
        dispatch(stop);
        CStdMsg stopped(CParams::DSP_RUNSTAT_EVENT, DSP, static_cast<unsigned>(COnDspRunstatEvent::MEAS_STOPPED));
        dispatch(stopped);
    }
    void setMode(CSlmMarkerButtonSource::Enum eSource, CSlmMarkerButtonMode::Enum eMode)
    {
        setStored(CParams::SLM_MARKER_BUTTON_SOURCE, eSource);
        setStored(CParams::SLM_MARKER_BUTTON_MODE, eMode);
    }
    // A key event: bit k - 1 of each mask for key k.
    void keys(uint8_t u8Pressed, uint8_t u8Released, uint64_t u64AtMs)
    {
        // The clock is moved before the event is dispatched, as the handler reads the time while
        // handling it.
        g_u64NowNs = u64AtMs * MS;
        uint8_t au8[8] = {};
        // Bytes 0 to 3 are the pressed flags of keys 1 to 4 and bytes 4 to 7 the released flags. A
        // pressed mask of 0x2 sets byte 1, a released mask of 0x4 sets byte 6.
        for (unsigned k = 0; k < 4; ++k)
        {
            au8[k] = (u8Pressed >> k) & 1;
            au8[4 + k] = (u8Released >> k) & 1;
        }
        uint64_t u64 = 0;
        std::memcpy(&u64, au8, 8);
        CStdMsg msg(CParams::M8_DIGI_IO_INPUT_EVENT, M8ONEWIRE, u64);
        dispatch(msg);
    }
    void button(uint32_t u32Button, bool bPressed)
    {
        // The button number is the low word and the pressed flag the high word, so pressing button
        // 6 gives 0x100000006.
        CStdMsg msg(CParams::SLM_MARKER_UI_BUTTON_TRIGGER_DATA, LOCALUI,
                    (uint64_t{bPressed ? 1u : 0u} << 32) | u32Button);
        dispatch(msg);
    }
    // A full tap. In toggle mode the press switches the marker and the release changes nothing; in
    // hold mode the release would end it at once.
    void press(uint32_t u32Button)
    {
        button(u32Button, true);
        button(u32Button, false);
    }

    // What reached the signal processing and the M8 thread since the last call.
    void take()
    {
        // The lists are replaced, not extended: they hold what came since the previous call.
        // Messages with other ids are dropped for good.
        m_au32Bits.clear();
        for (const SSent& s : m_Dsp.takeAll())
            if (s.u32Id == CParams::SLM_MARKER_REC_DATA)
                m_au32Bits.push_back(s.low());
        m_aLeds.clear();
        for (const SSent& s : m_M8.takeAll())
            if (s.u32Id == CParams::M8_DIGI_IO_LED_OUT)
                m_aLeds.push_back(bytesOf(s.u64Value));
        m_Links.clear();
    }
    uint32_t lastBits()
    {
        take();
        // 0xDEAD marks that no marker message arrived, which must not be mistaken for a received
        // 0, meaning that all markers have stopped. Since take() has run, m_aLeds covers the same
        // span and can be checked right after.
        return m_au32Bits.empty() ? 0xDEAD : m_au32Bits.back();
    }
    static uint32_t stored(CParams::Enum eId) { return ParamData.getValue(eId); }
    static uint32_t countOf(uint32_t b)
    {
        return stored(static_cast<CParams::Enum>(CParams::SLM_MARKER_BUTTON_1_COUNT + 3 * (b - 1)));
    }
    static uint32_t statusOf(uint32_t b)
    {
        // The status ids follow one another directly, without the step of three used for the
        // counters.
        return stored(static_cast<CParams::Enum>(CParams::SLM_MARKER_UI_BUTTON_1_STATUS + b - 1));
    }

    CQueueReader m_M8{(ICommQSM8OneWire(), "qorQueueM8OneWire")};
    std::vector<uint32_t> m_au32Bits;
    std::vector<std::array<uint8_t, 8>> m_aLeds;
};
}  // namespace

TEST_F(CMarkerButtonsTest, KeypadTogglePressesCloserThanTheDebounceAreIgnored)
{
    // The rows enclose the limit: a second press 1299 ms after the first is ignored, one after
    // 1300 ms stops the marker.
    const struct
    {
        uint64_t u64GapMs;
        bool bSecondStops;
    } cases[] = {{1200, false}, {1299, false}, {1300, true}, {1400, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.u64GapMs);
        setMode(CSlmMarkerButtonSource::KEYPAD, CSlmMarkerButtonMode::TOGGLE);
        // Starting 5 s after the last event keeps the cases apart. The first case presses at 15000
        // and 16200 ms and stops at 20000 ms, so the second begins at 25000 ms.
        const uint64_t u64T0 = g_u64NowNs / MS + 5000;
        keys(0x2, 0, u64T0);  // key 2
        EXPECT_EQ(lastBits(), 0x2u);
        EXPECT_EQ(m_aLeds, (std::vector<std::array<uint8_t, 8>>{LED_ON}));
        EXPECT_EQ(statusOf(2), 1u);
        // The time-out of the keypad markers is scheduled.
        m_SchedulerTimers.tick();
        EXPECT_NE(m_SchedulerTimers.getTimer(CParams::SLM_MARKER_BUTTON_TRIGGER_TIMEOUT_REACHED), nullptr);
        keys(0x2, 0, u64T0 + c.u64GapMs);
        take();
        EXPECT_EQ(M8DigiIoHandler.isRunning(), !c.bSecondStops);
        EXPECT_EQ(RunningMarkerManager.m_runningMarkers, c.bSecondStops ? 0u : 0x2u);
        if (c.bSecondStops)
        {
            EXPECT_EQ(m_au32Bits, std::vector<uint32_t>{0u});
            EXPECT_EQ(m_aLeds, (std::vector<std::array<uint8_t, 8>>{LED_OFF}));
            EXPECT_EQ(statusOf(2), 0u);
        }
        else
        {
            EXPECT_TRUE(m_au32Bits.empty());
            // 5000 ms after the first press is well beyond the debounce, so this press is accepted
            // and ends the marker.
            keys(0x2, 0, u64T0 + 5000);  // stop it for the next case
        }
        // The counter counts starts. Neither the ignored press nor the stopping one raises it.
        EXPECT_EQ(countOf(2), 1u);
        setStored(CParams::SLM_MARKER_BUTTON_2_COUNT, 0);
        take();
    }
}

TEST_F(CMarkerButtonsTest, KeypadHoldRunsWhileAnyKeyIsHeldAndAllReleasedStopIt)
{
    setMode(CSlmMarkerButtonSource::KEYPAD, CSlmMarkerButtonMode::HOLD);
    // Mask 0xF starts markers 1 to 4 in one event, and each of the four counters goes up by one.
    keys(0xF, 0, 1000);  // all four at once
    EXPECT_EQ(lastBits(), 0xFu);
    for (uint32_t b = 1; b <= 4; ++b)
        EXPECT_EQ(countOf(b), 1u);
    EXPECT_EQ(countOf(5), 0u);
    // Key 1 is reported pressed and released in the same event, which is contradictory. No message
    // may follow, and the markers go on as they were.
    keys(0x1, 0x1, 1100);  // both flags at once: ignored
    EXPECT_TRUE((take(), m_au32Bits.empty()));
    keys(0, 0xF, 1200);
    take();
    EXPECT_EQ(m_au32Bits, std::vector<uint32_t>{0u});
    EXPECT_EQ(m_aLeds, (std::vector<std::array<uint8_t, 8>>{LED_OFF}));
    // Covers 5 and 6 too, which have no key, to show that the stop leaves no status flag set.
    for (uint32_t b = 1; b <= 6; ++b)
        EXPECT_EQ(statusOf(b), 0u);
    // No time-out in "Hold" mode.
    m_SchedulerTimers.tick();
    EXPECT_EQ(m_SchedulerTimers.getTimer(CParams::SLM_MARKER_BUTTON_TRIGGER_TIMEOUT_REACHED), nullptr);
}

TEST_F(CMarkerButtonsTest, KeypadStartsAreShapedByTreatAllAsOneAndByInactiveButtons)
{
    setMode(CSlmMarkerButtonSource::KEYPAD, CSlmMarkerButtonMode::HOLD);
    setStored(CParams::SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE, 1);
    // With all buttons treated as one, key 3 is booked as marker 1: bit 0x1, counter 1 and status
    // 1, while counter 3 stays at zero.
    keys(0x4, 0, 1000);  // key 3
    EXPECT_EQ(lastBits(), 0x1u);
    EXPECT_EQ(countOf(1), 1u);
    EXPECT_EQ(countOf(3), 0u);
    EXPECT_EQ(statusOf(1), 1u);
    // The release of key 3 ends marker 1, so the second half starts with nothing running.
    keys(0, 0x4, 1100);
    take();

    setStored(CParams::SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE, 0);
    setStored(CParams::SLM_MARKER_BUTTON_4_ACTIVE, 0);
    // Mask 0x9 is key 1 plus key 4. One inactive button cancels the whole event: even the active
    // key 1 starts nothing and the LED stays untouched.
    keys(0x9, 0, 2000);  // key 1 (active) with key 4 (inactive)
    take();
    EXPECT_TRUE(m_au32Bits.empty());
    EXPECT_TRUE(m_aLeds.empty());
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0u);
    EXPECT_FALSE(M8DigiIoHandler.isRunning());
}

TEST_F(CMarkerButtonsTest, KeyEventsCountOnlyWhileALoggedMeasurementRunsFromTheKeypad)
{
    // The obstacles are set up one at a time and removed before the next, so each failed start has
    // a single cause: the wrong source, recording switched off, then a measurement series. The
    // same key press succeeds at the end, once none is left.
    setMode(CSlmMarkerButtonSource::SCREEN, CSlmMarkerButtonMode::HOLD);
    keys(0x1, 0, 1000);
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0u);
    setMode(CSlmMarkerButtonSource::KEYPAD, CSlmMarkerButtonMode::HOLD);
    setStored(CParams::SLM_RECORDING_ON, 0);
    keys(0x1, 0, 2000);
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0u);
    setStored(CParams::SLM_RECORDING_ON, 1);
    GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ENABLED);
    keys(0x1, 0, 3000);
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0u);
    GlobalStateA.clearBits(CGlobalStateSetA::MEAS_SERIES_ENABLED);
    keys(0x1, 0, 4000);
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0x1u);
}

TEST_F(CMarkerButtonsTest, TheLedStaysOnUntilTheLastDisplayMarkerStops)
{
    setMode(CSlmMarkerButtonSource::SCREEN, CSlmMarkerButtonMode::TOGGLE);
    press(2);
    press(5);
    take();
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0x12u);
    // Each message carries the complete mask and not the change: 0x2 for button 2, then 0x12 once
    // button 5 adds 0x10.
    EXPECT_EQ(m_au32Bits, (std::vector<uint32_t>{0x2u, 0x12u}));
    // A single command for two markers, since the LED was already on when the second one started.
    EXPECT_EQ(m_aLeds, (std::vector<std::array<uint8_t, 8>>{LED_ON}));
    press(2);
    EXPECT_EQ(lastBits(), 0x10u);
    // Marker 5 still runs, so stopping marker 2 must not send an LED command.
    EXPECT_TRUE(m_aLeds.empty());
    EXPECT_EQ(statusOf(2), 0u);
    EXPECT_EQ(statusOf(5), 1u);
    press(5);
    EXPECT_EQ(lastBits(), 0u);
    EXPECT_EQ(m_aLeds, (std::vector<std::array<uint8_t, 8>>{LED_OFF}));
    // Both buttons were pressed twice, yet each counter reads 1, because the second press was a
    // stop.
    EXPECT_EQ(countOf(2), 1u);
    EXPECT_EQ(countOf(5), 1u);
}

TEST_F(CMarkerButtonsTest, ADisplayMarkerEndsAtItsTimeOutOrWhenItsButtonIsReleasedInHoldMode)
{
    setMode(CSlmMarkerButtonSource::SCREEN, CSlmMarkerButtonMode::TOGGLE);
    press(3);
    m_SchedulerTimers.tick();
    const CPeriodicEvent::STimer* pTimer =
        m_SchedulerTimers.getTimer(CParams::SLM_MARKER_UI_BUTTON_3_TRIGGER_TIMEOUT_REACHED);
    ASSERT_NE(pTimer, nullptr);
    // The delay is the maximum duration of 60000 ms stored by the fixture, converted into
    // scheduler ticks.
    EXPECT_EQ(pTimer->u32Delay, CPeriodicEvent::getTicksFromMilliseconds(60000));
    // The expiry is sent by hand in place of ticking through a whole minute. It carries the button
    // in its id, so the value plays no part in choosing the marker.
    CStdMsg timeout(CParams::SLM_MARKER_UI_BUTTON_3_TRIGGER_TIMEOUT_REACHED, PEVENT, 0u);
    dispatch(timeout);
    EXPECT_EQ(lastBits(), 0u);
    EXPECT_EQ(statusOf(3), 0u);
    // A late time-out finds nothing to stop.
    dispatch(timeout);
    EXPECT_TRUE((take(), m_au32Bits.empty()));

    setMode(CSlmMarkerButtonSource::SCREEN, CSlmMarkerButtonMode::HOLD);
    button(6, true);
    EXPECT_EQ(lastBits(), 0x20u);
    button(6, false);
    EXPECT_EQ(lastBits(), 0u);
    // Buttons outside 1..6 and inactive ones do nothing.
    setStored(CParams::SLM_MARKER_BUTTON_1_ACTIVE, 0);
    // Three events and one check: button 1 is inactive, 7 and 0 lie outside the range. A reaction
    // to one of them would show up in the collected messages.
    button(1, true);
    button(7, true);
    button(0, true);
    EXPECT_TRUE((take(), m_au32Bits.empty()));
}

// The level meter's marker runs from a real trigger report beside a button
// marker of each source in "Toggle" mode; the end of the measurement ends
// both, with their time-out, so that in the next measurement the same button
// or key starts its marker at once (and is not taken for a stop).
TEST_F(CMarkerButtonsTest, TheEndOfAMeasurementEndsEveryMarkerAndTheirTimeOuts)
{
    const struct
    {
        CSlmMarkerButtonSource::Enum eSource;
        CParams::Enum eTimeout;
    } cases[] = {{CSlmMarkerButtonSource::SCREEN, CParams::SLM_MARKER_UI_BUTTON_4_TRIGGER_TIMEOUT_REACHED},
                 {CSlmMarkerButtonSource::KEYPAD, CParams::SLM_MARKER_BUTTON_TRIGGER_TIMEOUT_REACHED}};
    // Every key press moves this time on by 2000 ms, more than the debounce of 1300 ms. Without
    // that, the press in the second measurement could be ignored for being too close, which would
    // hide what is tested.
    uint64_t u64AtMs = 20000;
    auto markFour = [&](CSlmMarkerButtonSource::Enum eSource) {
        if (eSource == CSlmMarkerButtonSource::SCREEN)
            press(4);
        else
            keys(0x8, 0, u64AtMs += 2000);
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.eSource);
        setMode(c.eSource, CSlmMarkerButtonMode::TOGGLE);
        markFour(c.eSource);
        CStdMsg level(CParams::SLM_MARKER_LVL_TRIG_RECEIVED, DSP, 1u);
        dispatch(level);
        // 0x88 is button marker 4 (0x08) together with the level marker (0x80), so both sources
        // share one mask.
        ASSERT_EQ(lastBits(), 0x88u);
        ASSERT_TRUE(MarkerLvlTrigReceivedHandler.isRunning());
        EXPECT_EQ(stored(CParams::SLM_MARKER_LVL_STATUS), 1u);

        stopMeasurement();
        take();
        EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0u);
        ASSERT_FALSE(m_au32Bits.empty());
        // Just the last message counts here, as the markers may end one after another with
        // intermediate masks.
        EXPECT_EQ(m_au32Bits.back(), 0u);
        ASSERT_FALSE(m_aLeds.empty());
        EXPECT_EQ(m_aLeds.back(), LED_OFF);
        EXPECT_EQ(statusOf(4), 0u);
        EXPECT_EQ(stored(CParams::SLM_MARKER_LVL_STATUS), 0u);
        EXPECT_FALSE(MarkerLvlTrigReceivedHandler.isRunning());
        EXPECT_FALSE(M8DigiIoHandler.isRunning());
        // Ticked first so that a pending removal takes effect before the timer is looked up.
        m_SchedulerTimers.tick();
        EXPECT_EQ(m_SchedulerTimers.getTimer(c.eTimeout), nullptr);

        startMeasurement();
        markFour(c.eSource);
        // Exactly 0x8 shows two things: the press was taken as a start, and the level marker did
        // not come back from the previous measurement.
        EXPECT_EQ(lastBits(), 0x8u);
        EXPECT_EQ(m_aLeds, (std::vector<std::array<uint8_t, 8>>{LED_ON}));
        EXPECT_EQ(statusOf(4), 1u);
        m_SchedulerTimers.tick();
        EXPECT_NE(m_SchedulerTimers.getTimer(c.eTimeout), nullptr);
        // Ends the marker just started and opens a fresh measurement, so the next source finds no
        // running marker and empty queues.
        stopMeasurement();
        startMeasurement();
    }
}

TEST_F(CMarkerButtonsTest, ThePanelListsTheActiveButtonsAndHidesFiveAndSixForTheKeypad)
{
    setStored(CParams::SLM_MARKER_BUTTON_2_ACTIVE, 0);
    setStored(CParams::SLM_MARKER_PERIODIC_ACTIVE, 1);
    setStored(CParams::SLM_MARKER_LVL_ACTIVE, 0);
    CString::SData name{};
    std::strcpy(name.String, "Truck");
    ParamData.setValue(CParams::SLM_MARKER_BUTTON_1_NAME, &name, sizeof(name));
    // Sends the request as the local display would and returns just the panel answers. The links
    // are cleared first, so an empty result means that this request was not answered.
    auto ask = [&] {
        m_Links.clear();
        CStdMsg msg =
            messageFrom(LOCALUI, CParams::PARAM_REQUEST, CParams::SLM_MARKER_UI_BUTTON_PANEL_INFO, CLIENT_ID_LOCAL_UI);
        dispatch(msg);
        std::vector<SSent> answers;
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == CParams::SLM_MARKER_UI_BUTTON_PANEL_INFO)
                answers.push_back(s);
        return answers;
    };
    GlobalStateB.clearBits(CGlobalStateSetB::MARKERS_ENABLED);
    // While markers are unavailable the request stays without a panel answer, even though active
    // buttons are stored.
    EXPECT_TRUE(ask().empty());
    GlobalStateB.setBits(CGlobalStateSetB::MARKERS_ENABLED);

    const struct
    {
        CSlmMarkerButtonSource::Enum eSource;
        // The flags stand for buttons 1 to 6, then the periodic and the level marker. Button 2 is
        // inactive and the level marker off, hence the zeros in both rows; the keypad row also
        // hides 5 and 6, as the keypad has four keys.
        std::vector<uint32_t> au32Visible;
    } cases[] = {{CSlmMarkerButtonSource::SCREEN, {1, 0, 1, 1, 1, 1, 1, 0}},
                 {CSlmMarkerButtonSource::KEYPAD, {1, 0, 1, 1, 0, 0, 1, 0}}};
    for (const auto& c : cases)
    {
        setStored(CParams::SLM_MARKER_BUTTON_SOURCE, c.eSource);
        const std::vector<SSent> answers = ask();
        ASSERT_EQ(answers.size(), 1u);
        const std::vector<uint8_t>& p = answers[0].au8Payload;
        // Eight names of 116 bytes take 928 bytes and eight 32-bit flags another 32, together 960.
        // Asserted before the payload is read at fixed offsets.
        ASSERT_GE(p.size(), 960u);
        EXPECT_STREQ(reinterpret_cast<const char*>(p.data()), "Truck");
        EXPECT_STREQ(reinterpret_cast<const char*>(p.data() + 6 * 116), "Periodic");
        EXPECT_STREQ(reinterpret_cast<const char*>(p.data() + 7 * 116), "Level");
        std::vector<uint32_t> au32Visible(8);
        // The flags begin behind the names, at 8 * 116 = 928. They are copied out because a byte
        // buffer may not be read as 32-bit words directly.
        std::memcpy(au32Visible.data(), p.data() + 928, 32);
        EXPECT_EQ(au32Visible, c.au32Visible);
        EXPECT_EQ(answers[0].u32Client, CLIENT_ID_LOCAL_UI);
    }
}
}  // namespace marker_buttons_test
