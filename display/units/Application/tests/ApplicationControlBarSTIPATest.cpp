// The speech-intelligibility bar on the widget bench: the averaging button
// opens the averaging and switches it on at every press, the frame hides
// the bar's control buttons on the ambient-noise screen only, run state and
// overload blink with the device's toggle, and the bar's colours lie where
// the frame puts it.
#include "Application/ApplicationControlBarSTIPA.h"

#include "Application/ApplicationContentContainer.h"
#include "TitleScreens.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Menus/Menus.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsScreen.h"
#include "IconInk.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace application_control_bar_stipa_test
{
namespace
{
using namespace displaytest;

constexpr int32_t kBarTop = 630;   // where the frame lays the bar

bool visible(const CoreView& view) { return view.HasState(KitViewStateVisible); }
// The view's Bounds count from the bar's own corner, so the bar's top is added to y; x needs
// nothing because the bar starts at x 0. A view with y 100 to 160 in the bar is tapped at 630 +
// 130 = 760. This holds only for direct children of the bar.
KitPoint centreOf(const CoreGroup& view)
{
    return KitPoint{(view.Bounds.Point1.X + view.Bounds.Point2.X) / 2, kBarTop + (view.Bounds.Point1.Y + view.Bounds.Point2.Y) / 2};
}

// Tests reach the bar through show(), which builds the real frame on its first call and reuses it
// afterwards. The fixture replaces three global class tables and puts them back at the end, since
// they outlive a single test.
class ApplicationControlBarSTIPATest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        // The global table is saved before it is overwritten; the same save and replace follows
        // for the menus and the bars, and TearDown relies on all three copies.
        m_SavedScreens = UtilsScreenClasses;
        UtilsScreenClasses = TestTitleScreenTable();
        m_SavedMenus = EnumsTopMenuProviderClasses;
        EnumsTopMenuProviderClasses = MenusTopMenuClasses();
        m_SavedBars = ApplicationControlBarClasses;
        ApplicationControlBarClasses = {.STIPA = ApplicationControlBarSTIPA::Class()};
        // References are held for the whole test, so each later EwGetAutoObject call meets the
        // object that received the earlier values. The casts give the list one common element
        // type.
        for (ParameterParameter* p : {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRUN_STATUS)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersMEASUREMENT_OVERLOAD)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_MEAS_AVRG_ACTIVE))})
            m_Held.emplace_back(p);
    }
    void TearDown() override
    {
        // The screen is closed while its container still exists. The container pointer is cleared
        // next, because it points into m_Frame and must not outlive it.
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        EwGetAutoObject(UtilsScreenManager)->ScreenContainer = nullptr;
        UtilsScreenClasses = m_SavedScreens;
        EnumsTopMenuProviderClasses = m_SavedMenus;
        ApplicationControlBarClasses = m_SavedBars;
        WidgetBench::TearDown();
    }
    // Opens the screen and returns the frame's bar, or null when the frame's bar is of another
    // class. Because the frame is kept, a bar pointer from an earlier call is still good after
    // switching screens.
    ApplicationControlBarSTIPA* show(int32_t iScreen)
    {
        if (!m_Frame)
        {
            // The device already knows the screen when the frame is built. On the first call the
            // same number is simply set again below.
            Device()->OnSetScreen(static_cast<uint8_t>(iScreen));
            m_Frame = AddWidget<ApplicationContentContainerWithSTIPAControlBar>(EwNewRect(0, 0, 480, 800));
            // A plain address of a member of the frame, not a copy: the manager then opens screens
            // inside this frame.
            EwGetAutoObject(UtilsScreenManager)->ScreenContainer = &m_Frame->ScreenContainer;
        }
        Device()->OnSetScreen(static_cast<uint8_t>(iScreen));
        m_Frame->OpenContent(iScreen);
        Settle();
        return EwCastObject<ApplicationControlBarSTIPA>(m_Frame->ControlBar.get());
    }
    // Negative values travel as their two's complement, so -4 is sent as the bytes of 0xFFFFFFFC.
    void receive(ParameterParameter* p, int32_t iValue)
    {
        Receive(p, le32(static_cast<uint32_t>(iValue)));
        Settle();
    }
    // A new second turns the device's toggle on, the same second again off.
    void toggle(bool bOn)
    {
        // Starting from 0, toggle(true) sends second 1, toggle(false) sends 1 again and the next
        // toggle(true) sends 2. Calling it twice with true also works, as the second moves on each
        // time.
        if (bOn)
            ++m_u8Second;
        Receive(EwGetAutoObject(ParametersSYSTEM_TIME), Bytes{10, 0, m_u8Second, 1});
        Settle();
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_EQ(Device()->TimeDrivenToggle, bOn);
    }

    // Null until the first show().
    KitRef<ApplicationContentContainerWithSTIPAControlBar> m_Frame;
    std::vector<KitRef<ParameterParameter>> m_Held;
    UtilsScreenClassTable m_SavedScreens{};
    SEnumsTopMenuClasses m_SavedMenus{};
    SApplicationControlBarClasses m_SavedBars{};
    uint8_t m_u8Second = 0;
};

TEST_F(ApplicationControlBarSTIPATest, EachAveragingPressOpensTheAveragingAndSendsTrue)
{
    ApplicationControlBarSTIPA* pBar = show(33);
    ASSERT_NE(pBar, nullptr);
    // Sent() hands over the collected messages and empties the list, so this drops what opening
    // the screen produced.
    Sent();
    const auto kPidActive = static_cast<uint32_t>(EwGetAutoObject(ParametersSTIPA_MEAS_AVRG_ACTIVE)->Pid);
    // The second press comes without any answer from the device in between. The object then
    // already holds true, and the value must still go out.
    for (int press = 0; press < 2; ++press)
    {
        SCOPED_TRACE(testing::Message() << "press " << press);
        Tap(centreOf(pBar->AverageButton), 80);
        RunFor(100);
        const std::vector<SSent> sent = Sent();
        EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{ApplicationControlBarSTIPA::AVERAGING_POPUP, 1, 0}}));
        // Only messages for the averaging parameter are compared, so others sent by the opening
        // popup do not matter. Comparing with a list of one catches a missing message as well as a
        // doubled one.
        std::vector<SSent> active;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == kPidActive)
                active.push_back(s);
        EXPECT_EQ(active, (std::vector<SSent>{{kPidActive, le32(1)}}));
    }
}

TEST_F(ApplicationControlBarSTIPATest, OnlyTheAmbientNoiseScreenHidesAveragingSaveAndSeries)
{
    ApplicationControlBarSTIPA* pBar = show(33);
    ASSERT_NE(pBar, nullptr);
    // Screen 35 is entered from 33 and from 34, and once from itself, so the hiding must survive a
    // repeated opening and be undone towards either neighbour.
    for (const auto& [iScreen, bShown] : {std::pair{33, true}, {35, false}, {34, true}, {35, false}, {35, false}, {33, true}})
    {
        SCOPED_TRACE(iScreen);
        show(iScreen);
        EXPECT_EQ(pBar->HideCtrlButtons, !bShown);
        EXPECT_EQ(visible(pBar->AverageButton), bShown);
        // Without series enabled (A18 clear) the save button is the one of
        // the two that shows.
        EXPECT_EQ(visible(pBar->SaveButton), bShown);
        EXPECT_FALSE(visible(pBar->SeriesButton));
        EXPECT_TRUE(visible(pBar->RatingBar)) << "the rating stays";
    }
    // Series enabled: the series button takes the save button's place.
    ReceiveGlobalState(1u << 18, 0);
    Settle();
    EXPECT_TRUE(visible(pBar->SeriesButton));
    EXPECT_FALSE(visible(pBar->SaveButton));
    // With series enabled, screen 35 still hides the button, and leaving for 34 must bring back
    // the series button.
    show(35);
    EXPECT_FALSE(visible(pBar->SeriesButton));
    show(34);
    EXPECT_TRUE(visible(pBar->SeriesButton));
}

TEST_F(ApplicationControlBarSTIPATest, RunStateAndOverloadBlinkWithTheToggle)
{
    // The statuses that blink and those that stay steady are mixed, so going from one kind to the
    // other is covered in both directions.
    const struct
    {
        int32_t Status;
        bool Blinks;
    } aRows[] = {{0, false}, {10, true}, {11, true}, {12, false}, {15, true}, {16, true}, {17, true}, {3, false}};
    ApplicationControlBarSTIPA* pBar = show(33);
    // Each row starts in the on phase, where the viewer shows either way. The off phase then tells
    // blinking from steady.
    toggle(true);
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Status);
        receive(EwGetAutoObject(ParametersRUN_STATUS), row.Status);
        toggle(false);
        EXPECT_EQ(visible(pBar->RunStatusViewer), !row.Blinks);
        toggle(true);
        EXPECT_TRUE(visible(pBar->RunStatusViewer));
    }
    // Without an overload the viewer is hidden even in the on phase. The value 1 arrives in that
    // phase and shows at once, without waiting for the next toggle.
    EXPECT_FALSE(visible(pBar->OverloadViewer));
    receive(EwGetAutoObject(ParametersMEASUREMENT_OVERLOAD), 1);
    EXPECT_TRUE(visible(pBar->OverloadViewer));
    toggle(false);
    EXPECT_FALSE(visible(pBar->OverloadViewer));
    toggle(true);
    EXPECT_TRUE(visible(pBar->OverloadViewer));
    receive(EwGetAutoObject(ParametersMEASUREMENT_OVERLOAD), 0);
    toggle(false);
    EXPECT_FALSE(visible(pBar->OverloadViewer));
}

TEST_F(ApplicationControlBarSTIPATest, ValuesThatAreNoMembersLeaveTheRunStateAndOverloadAsTheyWere)
{
    ApplicationControlBarSTIPA* pBar = show(33);
    receive(EwGetAutoObject(ParametersRUN_STATUS), 10);
    receive(EwGetAutoObject(ParametersMEASUREMENT_OVERLOAD), 1);
    // The label is kept for comparison, as the unknown status must not change the text either.
    const KitString running = pBar->RunStatusViewer.Label;
    // Emptied so that the searches below find only what the two unknown values write.
    m_Kit.ClearConsole();
    receive(EwGetAutoObject(ParametersRUN_STATUS), 99);
    EXPECT_TRUE(pBar->StatusBlinking);
    EXPECT_EQ(pBar->RunStatusViewer.Label, running);
    // The object itself refuses 99 and keeps 10, so other readers of the parameter do not see the
    // bad number.
    EXPECT_EQ(EwGetAutoObject(ParametersRUN_STATUS)->ID, 10);
    receive(EwGetAutoObject(ParametersMEASUREMENT_OVERLOAD), -4);
    EXPECT_TRUE(pBar->OverloadBlinking);
    EXPECT_EQ(EwGetAutoObject(ParametersMEASUREMENT_OVERLOAD)->ID, 1);
    const std::string console = m_Kit.Console();
    EXPECT_NE(console.find("RUN_STATUS 99"), std::string::npos) << console;
    EXPECT_NE(console.find("MEASUREMENT_OVERLOAD -4"), std::string::npos) << console;
    // The next members are taken again.
    receive(EwGetAutoObject(ParametersRUN_STATUS), 0);
    EXPECT_FALSE(pBar->StatusBlinking);
    receive(EwGetAutoObject(ParametersMEASUREMENT_OVERLOAD), 0);
    EXPECT_FALSE(pBar->OverloadBlinking);
}

TEST_F(ApplicationControlBarSTIPATest, TheBarsBackgroundLiesBelowItsRatingBand)
{
    show(33);
    Gallery("ApplicationControlBarSTIPA");
    // The expected colour comes from the resource, so the test follows the colour scheme in use.
    const SRgb bar = RgbOf(EwGetVariantOfColor(ResColorMenuTopBar));
    // Corners of the background (0, 710)-(480, 800), clear of its views.
    for (const KitPoint p : {KitPoint{0, 710}, KitPoint{479, 710}, KitPoint{0, 799}, KitPoint{479, 799}, KitPoint{160, 712}})
        EXPECT_EQ(Rgb(p.X, p.Y), bar) << p.X << ", " << p.Y;
    // The rating band above it is drawn in colours of its own.
    bool bOther = false;
    // Samples every eighth pixel at y 670, the middle of the band from 630 to 710, and stops at
    // the first one that differs from the background.
    for (int32_t x = 0; x < 480 && !bOther; x += 8)
        bOther = Rgb(x, 670) != bar;
    EXPECT_TRUE(bOther);
}
TEST_F(ApplicationControlBarSTIPATest, TheAveragingButtonShowsItsIcon)
{
    ApplicationControlBarSTIPA* pBar = show(33);
    ASSERT_NE(pBar, nullptr);
    // Taken before the icon is removed. What this picture has beyond the later one is the icon's
    // ink alone, as the button's face is in both.
    const KitPngImage with = Render();
    pBar->AverageButton.OnSetIcon(nullptr);
    Settle();
    const KitRect b = pBar->AverageButton.Bounds;
    // The button's bounds are moved down by the bar's top, as in centreOf, so that only the
    // button's area of the display is compared.
    EXPECT_TRUE(looksLikeAnIcon(addedInk(with, Render(), EwNewRect(b.Point1.X, kBarTop + b.Point1.Y, b.Point2.X, kBarTop + b.Point2.Y))));
}

}  // namespace
}  // namespace application_control_bar_stipa_test
