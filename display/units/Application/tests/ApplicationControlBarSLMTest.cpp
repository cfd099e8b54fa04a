// The level meter's bar on the widget bench, as the content container puts
// it below the screens (display y 710..800): what it shows for each run
// state and overload value, how its views blink on the device's toggle,
// what its buttons send, and which of them the global state shows.
#include "Application/ApplicationControlBarSLM.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace application_control_bar_slm_test
{
namespace
{
using namespace displaytest;

// The bar is driven from two sides: received parameter values stand for the device, taps and
// presses for the user. The results are read from view flags and labels, from the messages sent
// and from rendered pixels. The fixture starts each test with the marker button shown, the blink
// toggle on and the send log empty. Its helpers settle the bench after each value they feed in, so
// a test can read the views right away. Positions are display coordinates, hence kTop in the
// points and areas.
constexpr int32_t kTop = 710;
constexpr uint32_t kPidRunStatus = 66;
constexpr uint32_t kPidRunstatEvent = 67;
constexpr uint32_t kPidOverload = 222;
constexpr uint32_t kPidSavePressed = 275;
constexpr uint32_t kPidSeriesPressed = 346;
// The last letter of these masks tells which word of ReceiveGlobalState they belong to: A is the
// first argument, B the second. The two words use their bits independently, so a mask passed in
// the wrong place sets an unrelated bit.
constexpr uint32_t kSeriesEnabledA = 1u << 18;
constexpr uint32_t kSeriesActiveA = 1u << 16;
constexpr uint32_t kRunningB = 1u << 1;
constexpr uint32_t kAutoSaveB = 1u << 2;
constexpr uint32_t kMarkersB = 1u << 15;
constexpr KitPoint kPause{430, kTop + 45};
constexpr KitPoint kMarker{370, kTop + 45};
// Also the place of the series button, which takes over from the save button when kSeriesEnabledA
// is set.
constexpr KitPoint kSave{240, kTop + 45};
constexpr KitPoint kTimer{70, kTop + 20};

// Reads the view's own flag, not pixels, so a view in the hidden half of its blinking counts as
// not visible.
bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

class ApplicationControlBarSLMTest : public WidgetBench
{
protected:
    // The marker bit and the toggle must be set before the log is emptied, otherwise the traffic
    // they cause would turn up in a test's first look at the sent messages.
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_pBar = AddWidget<ApplicationControlBarSLM>(EwNewRect(0, kTop, 480, 800));
        ReceiveGlobalState(0, kMarkersB);
        toggle(true);
        Sent();
    }

    void runStatus(int32_t iStatus)
    {
        Receive(kPidRunStatus, le32(static_cast<uint32_t>(iStatus)));
        Settle();
    }
    void overload(int32_t iValue)
    {
        // The cast keeps the bit pattern, so a negative value such as -4 travels as 0xFFFFFFFC and
        // can be read back as -4.
        Receive(kPidOverload, le32(static_cast<uint32_t>(iValue)));
        Settle();
    }
    // The device's toggle: a new second turns it on, the same second again
    // off.
    void toggle(bool bOn)
    {
        // SetUp sends second 1, which turns the toggle on; toggle(false) then sends 1 again and
        // toggle(true) sends 2. Repeating a call is allowed: on again takes another new second,
        // off again repeats the old one.
        if (bOn)
            ++m_u8Second;
        Receive(EwGetAutoObject(ParametersSYSTEM_TIME), Bytes{10, 0, m_u8Second, 1});
        Settle();
        // A failure here leaves this helper only and the calling test goes on, so look at this
        // message first when blink checks fail after it.
        ASSERT_EQ(EwGetAutoObject(DeviceDevice)->TimeDrivenToggle, bOn);
    }
    // Empties the log as well, so two calls in a row do not give the same messages. Parameter
    // requests are dropped, which leaves what the buttons sent.
    std::vector<SSent> published() { return WithoutRequests(Sent()); }
    // Labels hold escaped text, so the expected text has to go through the same escaping before it
    // is compared.
    static KitString shown(const char* pszText) { return ComponentsPushButton::EscapeText(KitString(pszText)); }

    ApplicationControlBarSLM* m_pBar = nullptr;
    // Must stay a valid second. The longest user is the run state test, which reaches 25: one from
    // SetUp and one for each of its 24 rows.
    uint8_t m_u8Second = 0;
};

// The blink columns name what disappears while the toggle is off. PauseSends is the value a tap on
// the pause button must send in that state.
struct SRunRow
{
    int32_t Status;
    const char* Text;
    bool StatusBlinks;
    bool PauseBlinks;
    bool MarkerBlinks;
    bool Schedule;
    uint32_t PauseSends;
};

// The text alone does not identify a state: 0 and 12 both read READY, but 12 blinks the pause ring
// and sends 3 as 11 does. Likewise 21 and 22 repeat the texts of 10 and 15 and add the schedule
// icon. The spaces after LOGGING are part of the compared text.
const SRunRow kaRunRows[] = {
    {0, "READY", false, false, false, false, 2},       {1, "START IN 9", false, false, false, false, 2},
    {2, "START IN 8", false, false, false, false, 2},  {3, "START IN 7", false, false, false, false, 2},
    {4, "START IN 6", false, false, false, false, 2},  {5, "START IN 5", false, false, false, false, 2},
    {6, "START IN 4", false, false, false, false, 2},  {7, "START IN 3", false, false, false, false, 2},
    {8, "START IN 2", false, false, false, false, 2},  {9, "STARTING", false, false, false, false, 2},
    {10, "RUNNING", true, false, false, false, 2},     {11, "PAUSE", true, true, false, false, 3},
    {12, "READY", false, true, false, false, 3},       {13, "STOPPING", false, false, false, false, 2},
    {14, "SAVING", false, false, false, false, 2},     {15, "LOGGING  ", true, false, false, false, 2},
    {16, "MARKER", true, false, true, false, 2},       {17, "MEASURE", true, false, false, false, 2},
    {18, "SIGNAL", false, false, false, false, 2},     {19, "DECAY", false, false, false, false, 2},
    {20, "WAITING", false, false, false, true, 2},     {21, "RUNNING", true, false, false, true, 2},
    {22, "LOGGING  ", true, false, false, true, 2},    {23, "CHECK MIC", false, false, false, false, 2},
};

TEST_F(ApplicationControlBarSLMTest, EachRunStateShowsItsTextBlinksItsViewsAndPausesOrResumes)
{
    // All rows run on the same bar, so blinking left over from one state shows up as a failure in
    // the next, for example when 13 follows 12.
    for (const SRunRow& row : kaRunRows)
    {
        SCOPED_TRACE(row.Status);
        runStatus(row.Status);
        EXPECT_EQ(m_pBar->RunStatusViewer.Label, shown(row.Text));
        EXPECT_EQ(visible(m_pBar->ScheduleIcon), row.Schedule);

        // Off: what blinks goes; what does not stays.
        toggle(false);
        EXPECT_EQ(visible(m_pBar->RunStatusViewer), !row.StatusBlinks);
        EXPECT_EQ(visible(m_pBar->PauseButton.Outline), !row.PauseBlinks);
        EXPECT_EQ(visible(m_pBar->MarkerButton.Outline), !row.MarkerBlinks);
        // Needed before the tap too: the ring has to be visible first, or its disappearance
        // afterwards would prove nothing.
        toggle(true);
        EXPECT_TRUE(visible(m_pBar->RunStatusViewer));
        EXPECT_TRUE(visible(m_pBar->PauseButton.Outline));
        EXPECT_TRUE(visible(m_pBar->MarkerButton.Outline));

        Tap(kPause, 80);
        Settle();
        // Every state but 11 and 12 expects 2, the request that hides the ring. Row 1 expects the
        // ring back after row 0 hid it, so the hiding must not outlast the next state.
        EXPECT_EQ(published(), (std::vector<SSent>{{kPidRunstatEvent, le32(row.PauseSends)}}));
        // Asking for a pause hides the ring until the state answers.
        EXPECT_EQ(visible(m_pBar->PauseButton.Outline), row.PauseSends == 3);
    }
}

TEST_F(ApplicationControlBarSLMTest, ResumingShowsThePauseRingAgainThoughTheToggleHadHiddenIt)
{
    runStatus(11);
    toggle(false);
    ASSERT_FALSE(visible(m_pBar->PauseButton.Outline));
    // The toggle is still off here, so the ring has to come back through the new state itself and
    // not through the next blink.
    runStatus(10);
    EXPECT_TRUE(visible(m_pBar->PauseButton.Outline));
    // Status still blinks; the ring does not any more.
    toggle(false);
    EXPECT_TRUE(visible(m_pBar->PauseButton.Outline));
    EXPECT_FALSE(visible(m_pBar->RunStatusViewer));
    // A look change of the button (a press) does not bring back a hidden
    // ring either.
    runStatus(11);
    toggle(false);
    // Checked while the finger is still down, as the pressed look is what could redraw the ring.
    // In state 11 a hidden ring comes from the toggle, since a tap there sends 3 and leaves the
    // ring visible.
    Press(kPause);
    Settle();
    EXPECT_FALSE(visible(m_pBar->PauseButton.Outline));
    Release();
    Settle();
}

TEST_F(ApplicationControlBarSLMTest, APauseTheProgramDidNotTakeCanBeAskedForAgain)
{
    runStatus(10);
    Tap(kPause, 80);
    Settle();
    // No run status arrives between the taps, so the bar is still in state 10 and must send the
    // same 2 again instead of waiting for an answer.
    RunFor(500);
    Tap(kPause, 80);
    Settle();
    EXPECT_EQ(published(), (std::vector<SSent>{{kPidRunstatEvent, le32(2)}, {kPidRunstatEvent, le32(2)}}));
}

TEST_F(ApplicationControlBarSLMTest, SaveAndSeriesButtonsSendTheirEventOnEveryPress)
{
    // Both passes tap the same point; word A decides whether the save or the series button lies
    // there and so which parameter is sent.
    for (auto [u32WordA, u32Pid] : {std::pair{0u, kPidSavePressed}, std::pair{kSeriesEnabledA, kPidSeriesPressed}})
    {
        ReceiveGlobalState(u32WordA, kMarkersB);
        Sent();
        Tap(kSave, 80);
        Settle();
        RunFor(500);
        Tap(kSave, 80);
        Settle();
        const std::vector<SSent> sent = published();
        ASSERT_EQ(sent.size(), 2u) << u32Pid;
        EXPECT_EQ(sent[0].Pid, u32Pid);
        // The value itself is left open. What counts is that the second press sends the same
        // message again, even though nothing changed in between.
        EXPECT_EQ(sent[0], sent[1]);
        RunFor(500);
    }
}

TEST_F(ApplicationControlBarSLMTest, TimerAndMarkerButtonsAskForTheirPopups)
{
    Tap(kTimer, 80);
    Settle();
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{42, 1, 0}}));
    RunFor(500);
    Tap(kMarker, 80);
    Settle();
    // Holds the marker's request alone, because the check before it emptied the log.
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{170, 1, 0}}));
}

// The two Enabled columns count only where the matching Shown column is true; the test does not
// look at the enabled flag of a hidden button.
struct SStateRow
{
    const char* Name;
    uint32_t WordA;
    uint32_t WordB;
    bool SeriesShown;
    bool SeriesEnabled;
    bool SaveShown;
    bool SaveEnabled;
    bool MarkerShown;
    bool SeriesFocused;
};

TEST_F(ApplicationControlBarSLMTest, TheGlobalStateChoosesBetweenSaveSeriesAndMarker)
{
    // Series mode replaces the save button and hides the marker button too, although its bit is
    // set. Running keeps the save or series button in place but disabled, while auto saving
    // removes the save button altogether.
    const SStateRow aRows[] = {
        {"plain", 0, kMarkersB, false, false, true, true, true, false},
        {"no markers", 0, 0, false, false, true, true, false, false},
        {"running", 0, kMarkersB | kRunningB, false, false, true, false, true, false},
        {"auto saving", 0, kMarkersB | kAutoSaveB, false, false, false, false, true, false},
        {"invalid result", 0, kMarkersB | (1u << 3), false, false, true, false, true, false},
        {"series", kSeriesEnabledA, kMarkersB, true, true, false, false, false, false},
        {"series running", kSeriesEnabledA, kMarkersB | kRunningB, true, false, false, false, false, false},
        {"series active", kSeriesEnabledA | kSeriesActiveA, kMarkersB, true, true, false, false, false, true},
    };
    for (const SStateRow& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        ReceiveGlobalState(row.WordA, row.WordB);
        EXPECT_EQ(visible(m_pBar->SeriesButton), row.SeriesShown);
        if (row.SeriesShown)
        {
            EXPECT_EQ(m_pBar->SeriesButton.HasState(KitViewStateEnabled), row.SeriesEnabled);
        }
        EXPECT_EQ(visible(m_pBar->SaveButton), row.SaveShown);
        if (row.SaveShown)
        {
            EXPECT_EQ(m_pBar->SaveButton.HasState(KitViewStateEnabled), row.SaveEnabled);
        }
        EXPECT_EQ(visible(m_pBar->MarkerButton), row.MarkerShown);
        EXPECT_EQ(m_pBar->SeriesButton.Focused, row.SeriesFocused);
    }
}

TEST_F(ApplicationControlBarSLMTest, OverloadBlinksOvrAndItsEndHidesItAtOnce)
{
    EXPECT_FALSE(visible(m_pBar->OverloadViewer));
    overload(1);
    EXPECT_TRUE(visible(m_pBar->OverloadViewer));
    EXPECT_EQ(m_pBar->OverloadViewer.Label, shown("OVR"));
    toggle(false);
    EXPECT_FALSE(visible(m_pBar->OverloadViewer));
    toggle(true);
    EXPECT_TRUE(visible(m_pBar->OverloadViewer));
    // The toggle is on at this point, so the view would be visible if it were still blinking; it
    // must go without waiting for the next change.
    overload(0);
    EXPECT_FALSE(visible(m_pBar->OverloadViewer));
    // A new second with the toggle on would bring the view back if it were still among those that
    // blink.
    toggle(true);
    EXPECT_FALSE(visible(m_pBar->OverloadViewer));
}

TEST_F(ApplicationControlBarSLMTest, ValuesThatAreNoMembersLeaveTheBarAsItWasWithOneTrace)
{
    runStatus(10);
    overload(1);
    // Drops the output of the two valid values, so the line count below covers the rejected ones
    // alone.
    m_Kit.ClearConsole();
    runStatus(99);
    EXPECT_EQ(m_pBar->RunStatusViewer.Label, shown("RUNNING"));
    EXPECT_TRUE(m_pBar->StatusBlinking);
    // The parameter keeps 10 as well, not just the label, so the rejected 99 is not left behind
    // for other readers.
    EXPECT_EQ(EwGetAutoObject(ParametersRUN_STATUS)->ID, 10);
    overload(-4);
    EXPECT_TRUE(m_pBar->OverloadBlinking);
    const std::string console = m_Kit.Console();
    EXPECT_NE(console.find("RUN_STATUS 99"), std::string::npos) << console;
    EXPECT_NE(console.find("MEASUREMENT_OVERLOAD -4"), std::string::npos) << console;
    // One line for each rejected value: a missing trace fails this check, and so does a repeated
    // one.
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 2) << console;
    // The next member is taken again.
    runStatus(11);
    EXPECT_EQ(m_pBar->RunStatusViewer.Label, shown("PAUSE"));
}

TEST_F(ApplicationControlBarSLMTest, TheMeasurementTimeShowsAllItsDigitsInsideItsView)
{
    // Every second of a running measurement must be seen: each step of the
    // last digit changes pixels of the view (20, 40)-(116, 80), and every
    // digit lies inside it.
    KitRef<ParameterParameter> pTime = EwGetAutoObject(ParametersSLM_UI_TIMER_VAL);
    const ComponentsTimerWithStructuredTimeParameter& view = m_pBar->TimeView;
    // Display coordinates for comparing images. The text bounds checked below are relative to the
    // view instead, which is why they are held against 0 and the width.
    const KitRect area{{20, kTop + 40}, {116, kTop + 80}};
    const int32_t iWidth = view.Bounds.Point2.X - view.Bounds.Point1.X;
    KitPngImage previous;
    for (const uint8_t u8Second : {0, 1, 8, 9})
    {
        SCOPED_TRACE(static_cast<int>(u8Second));
        Receive(pTime, Bytes{23, 59, u8Second, 1});
        Settle();
        EXPECT_GE(view.HoursText.Bounds.Point1.X, 0);
        EXPECT_LE(view.SecondsText.Bounds.Point2.X, iWidth);
        const KitPngImage image = Render();
        // The first pass has no earlier image to compare with. The others compare 0 with 1, 1 with
        // 8 and 8 with 9.
        if (u8Second != 0)
        {
            EXPECT_TRUE(Differs(previous, image, area));
        }
        previous = image;
    }
}

TEST_F(ApplicationControlBarSLMTest, Gallery)
{
    const SRgb bar = RgbOf(EwGetVariantOfColor(ResColorMenuTopBar));
    const KitPngImage ready = Gallery("ControlBarSLM-ready");
    EXPECT_EQ(Rgb(250, kTop + 5), bar);
    EXPECT_EQ(Rgb(470, kTop + 85), bar);
    // All three changes go in before the next image, so the areas below are compared between the
    // idle bar and one with everything switched.
    runStatus(10);
    overload(1);
    ReceiveGlobalState(kSeriesEnabledA, kMarkersB);
    const KitPngImage running = Gallery("ControlBarSLM-running-overload-series");
    // The status text changed, OVR appeared, the save place took the series
    // button; the pause button stays as it was.
    EXPECT_TRUE(Differs(ready, running, EwNewRect(44, kTop + 10, 179, kTop + 50)));
    EXPECT_TRUE(Differs(ready, running, EwNewRect(313, kTop, 333, kTop + 90)));
    EXPECT_FALSE(Differs(ready, running, EwNewRect(400, kTop + 15, 460, kTop + 75)));
    toggle(false);
    const KitPngImage off = Render();
    // State 10 does not blink the pause ring, so nothing from x 400 on may change when the toggle
    // goes off, while the strip from 313 to 333 must.
    EXPECT_FALSE(Differs(running, off, EwNewRect(400, kTop, 480, kTop + 90)));
    EXPECT_TRUE(Differs(running, off, EwNewRect(313, kTop, 333, kTop + 90)));
}
}  // namespace
}  // namespace application_control_bar_slm_test
