// The sound-insulation bar on the widget bench, where its frame puts it
// (display y 710..800): pause and run state as the level meter's, the
// partition start as an event, the warning button of the result screens and
// what the frame's settings show and hide.
#include "Application/ApplicationControlBarSoundInsulation.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace application_control_bar_sound_insulation_test
{
namespace
{
using namespace displaytest;

// The bar is 90 pixels high, so kTop + 45 in the tap points below is its middle line, y 755.
constexpr int32_t kTop = 710;
// These ids are written as numbers, so the messages are checked against fixed ids and not against
// what the parameter objects say of themselves.
constexpr uint32_t kPidRunStatus = 66;
constexpr uint32_t kPidRunstatEvent = 67;
constexpr uint32_t kPidCalcStatus = 492;
constexpr uint32_t kPidPartitionPressed = 446;
constexpr uint32_t kRunningB = 1u << 1;
constexpr uint32_t kMarkersB = 1u << 15;
constexpr uint32_t kSeriesEnabledA = 1u << 18;
// The warning button is tapped here too: when it shows, it lies in the pause button's place.
constexpr KitPoint kPause{430, kTop + 45};
constexpr KitPoint kStart{240, kTop + 45};
// Where a tap must stay without effect, since this bar never shows the marker button.
constexpr KitPoint kMarker{370, kTop + 45};

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}
bool enabled(const CoreView& view)
{
    return view.HasState(KitViewStateEnabled);
}

// The bar stands on the bench without its frame. The tests therefore call the setters for the
// warning, pause, live and measurement views themselves.
class ApplicationControlBarSoundInsulationTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_Bar = AddWidget<ApplicationControlBarSoundInsulation>(EwNewRect(0, kTop, 480, 800));
        // Blinking views start in their visible phase, and the messages caused so far are then
        // dropped, so each test begins with an empty list.
        toggle(true);
        Sent();
    }
    void runStatus(int32_t iStatus)
    {
        Receive(kPidRunStatus, le32(static_cast<uint32_t>(iStatus)));
        Settle();
    }
    void calcStatus(int32_t iStatus)
    {
        Receive(kPidCalcStatus, le32(static_cast<uint32_t>(iStatus)));
        Settle();
    }
    // A new second turns the device's toggle on, the same second again off.
    void toggle(bool bOn)
    {
        // From 0, toggle(true) sends second 1 and toggle(false) repeats 1, which turns the toggle
        // off again.
        if (bOn)
            ++m_u8Second;
        Receive(EwGetAutoObject(ParametersSYSTEM_TIME), Bytes{10, 0, m_u8Second, 1});
        Settle();
        ASSERT_EQ(EwGetAutoObject(DeviceDevice)->TimeDrivenToggle, bOn);
    }
    // Empties the list like Sent() itself, so a second call returns only what came after the
    // first.
    std::vector<SSent> published() { return WithoutRequests(Sent()); }

    KitRef<ApplicationControlBarSoundInsulation> m_Bar;
    uint8_t m_u8Second = 0;
};

TEST_F(ApplicationControlBarSoundInsulationTest, PauseResumesWhilePausedAndPausesWhileRunning)
{
    // One status, the event value a press must send in it, and whether the button's ring then
    // stays hidden until another status arrives.
    struct SRow
    {
        int32_t Status;
        uint32_t Sends;
        bool RingHiddenUntilNextStatus;
    };
    // Statuses 11 and 12 count as paused and send 3, to resume; 10 and 0 send 2, to pause.
    const SRow aRows[] = {{11, 3, false}, {12, 3, false}, {10, 2, true}, {0, 2, true}};
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.Status);
        runStatus(row.Status);
        // The on phase is set before the press, so a hidden ring is the work of the press and not
        // of the blinking.
        toggle(true);
        Tap(kPause, 80);
        Settle();
        EXPECT_EQ(published(), (std::vector<SSent>{{kPidRunstatEvent, le32(row.Sends)}}));
        EXPECT_EQ(visible(m_Bar->PauseButton.Outline), !row.RingHiddenUntilNextStatus);
        if (row.RingHiddenUntilNextStatus)
        {
            // A status other than the held one is needed as the next status: after 10 comes 0,
            // after 0 comes 10.
            runStatus(row.Status == 10 ? 0 : 10);
            EXPECT_TRUE(visible(m_Bar->PauseButton.Outline));
        }
        RunFor(500);
    }
}

TEST_F(ApplicationControlBarSoundInsulationTest, TheWarningButtonShowsErrorsRedAndWarningsAmberOnlyWhereAllowed)
{
    struct SRow
    {
        bool Allowed;
        int32_t Status;
        bool Shown;
        KitColor Colour;
    };
    const KitColor red = EwGetVariantOfColor(ResSignalRed);
    const KitColor amber = EwGetVariantOfColor(ResSignalAmber);
    // Status 6 is the only warning; 4, 5 and 7 are errors. 99 and -1 lie outside the list and show
    // nothing. The last two rows repeat shown statuses with the button not allowed. The empty
    // colour of hidden rows is not compared.
    const SRow aRows[] = {
        {true, 6, true, amber}, {true, 3, false, {}}, {true, 4, true, red},   {true, 5, true, red},
        {true, 7, true, red},   {true, 0, false, {}}, {true, 99, false, {}},  {true, -1, false, {}},
        {false, 6, false, {}},  {false, 7, false, {}},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(testing::Message() << row.Allowed << " " << row.Status);
        // Here the permission comes before the status; the block after the loop takes them the
        // other way round.
        m_Bar->OnSetWarningButtonEnabled(row.Allowed);
        calcStatus(row.Status);
        EXPECT_EQ(visible(m_Bar->WarningButton), row.Shown);
        if (row.Shown)
        {
            EXPECT_EQ(m_Bar->WarningButton.IconColor, row.Colour);
        }
    }

    // Allowed after the status arrived: shown at once, and it opens the
    // calculation message.
    m_Bar->OnSetWarningButtonEnabled(false);
    calcStatus(6);
    m_Bar->OnSetWarningButtonEnabled(true);
    Settle();
    ASSERT_TRUE(visible(m_Bar->WarningButton));
    Sent();
    // The tap goes to the pause button's point, and only the warning button may answer: a single
    // popup request is expected.
    Tap(kPause, 80);
    Settle();
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{114, 1, 0}}));
    Gallery("ControlBarSoundInsulation-warning");
    // The area is 60 by 60 pixels around the tapped point (430, 755).
    EXPECT_TRUE(ShowsColour(EwNewRect(400, kTop + 15, 460, kTop + 75), RgbOf(amber)));
}

TEST_F(ApplicationControlBarSoundInsulationTest, TheStartButtonSendsItsEventOnEveryPressAndRestsWhileRunning)
{
    Tap(kStart, 80);
    Settle();
    RunFor(500);
    Tap(kStart, 80);
    Settle();
    const std::vector<SSent> sent = published();
    // ASSERT, as the lines below index both messages.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Pid, kPidPartitionPressed);
    // Both presses send the same value, so the button reports an event and does not switch between
    // two states.
    EXPECT_EQ(sent[0], sent[1]);

    ReceiveGlobalState(0, kRunningB);
    // The state change may send messages of its own; they are dropped before the tap is judged.
    Sent();
    EXPECT_FALSE(enabled(m_Bar->StartButton));
    RunFor(500);
    Tap(kStart, 80);
    Settle();
    EXPECT_TRUE(published().empty());
}

TEST_F(ApplicationControlBarSoundInsulationTest, TheLevelMetersMarkerSeriesAndSaveNeverShow)
{
    // The words under which the level meter's bar shows each of them.
    for (auto [u32A, u32B] : {std::pair{0u, kMarkersB}, std::pair{kSeriesEnabledA, 0u}, std::pair{0u, 0u}})
    {
        // The first pair would show the marker, the second the series button and the last, with
        // both words clear, the save button.
        ReceiveGlobalState(u32A, u32B);
        EXPECT_FALSE(visible(m_Bar->MarkerButton));
        EXPECT_FALSE(visible(m_Bar->SeriesButton));
        EXPECT_FALSE(visible(m_Bar->SaveButton));
    }
    Sent();
    Tap(kMarker, 80);
    Settle();
    // Sent() is used unfiltered here, so even a popup request would fail the test.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ApplicationControlBarSoundInsulationTest, HiddenMeasurementViewsStayHiddenThroughTheBlink)
{
    runStatus(10);
    m_Bar->OnSetMeasureButtonsVisible(false);
    Settle();
    // Two full blink periods, because each toggle would be a chance for the blinking to show the
    // views again.
    for (bool bOn : {false, true, false, true})
    {
        toggle(bOn);
        EXPECT_FALSE(visible(m_Bar->RunStatusViewer));
        EXPECT_FALSE(visible(m_Bar->TimeView));
        EXPECT_FALSE(visible(m_Bar->TimerModeIcon));
    }
    // A new status also updates the viewer and must respect the hiding as well.
    runStatus(0);
    EXPECT_FALSE(visible(m_Bar->RunStatusViewer));

    // Shown again, a running measurement blinks again.
    runStatus(10);
    // The status arrived while the views were hidden, so showing them must pick up the blinking
    // that is already due.
    m_Bar->OnSetMeasureButtonsVisible(true);
    Settle();
    EXPECT_TRUE(visible(m_Bar->TimeView));
    toggle(false);
    EXPECT_FALSE(visible(m_Bar->RunStatusViewer));
    toggle(true);
    EXPECT_TRUE(visible(m_Bar->RunStatusViewer));
}

TEST_F(ApplicationControlBarSoundInsulationTest, TheLiveSwitchAndThePauseFollowTheFrame)
{
    // The switch is hidden until the frame asks for it.
    EXPECT_FALSE(visible(m_Bar->LiveSwitch));
    m_Bar->OnSetLiveSwitchEnabled(true);
    m_Bar->OnSetPauseButtonEnabled(false);
    Settle();
    EXPECT_TRUE(visible(m_Bar->LiveSwitch));
    EXPECT_TRUE(visible(m_Bar->LiveTitle));
    EXPECT_FALSE(visible(m_Bar->PauseButton));
    Gallery("ControlBarSoundInsulation-live");

    // The switch sends the live values' visibility.
    Tap(KitPoint{357, kTop + 30}, 80);
    Settle();
    const std::vector<SSent> sent = published();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Pid, 637u);

    // Both settings are reversed, which shows that neither works only once.
    m_Bar->OnSetLiveSwitchEnabled(false);
    m_Bar->OnSetPauseButtonEnabled(true);
    Settle();
    EXPECT_FALSE(visible(m_Bar->LiveSwitch));
    EXPECT_FALSE(visible(m_Bar->LiveTitle));
    EXPECT_TRUE(visible(m_Bar->PauseButton));
}
}  // namespace
}  // namespace application_control_bar_sound_insulation_test
