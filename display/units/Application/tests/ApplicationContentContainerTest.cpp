// The frames of the screens on the widget bench: where their bars lie and in
// which colours, what the settings frames' back and close do, the menu bar's
// title and lock, the function frames' control bars, and the status bar's
// recording icon.
#include "Application/ApplicationContentContainer.h"
#include "Application/ApplicationControlBarSLM.h"
#include "Application/ApplicationControlBarSTIPA.h"
#include "Application/ApplicationStatusBar.h"
#include "Enums/Enums.h"
#include "Menus/Menus.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "TitleScreens.h"
#include "IconInk.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>

namespace application_content_container_test
{
namespace
{
using namespace displaytest;

// Wire ids of the measurement program.
constexpr uint32_t kScreenHandling = 253;

// The configuration record as 116 bytes, the text first and zeros after it. A longer text is cut
// at 116 bytes and then has no closing zero; the names used here are far shorter.
Bytes text116(const char* pszText)
{
    Bytes bytes(116, 0);
    for (size_t i = 0; pszText[i] != '\0' && i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(pszText[i]);
    return bytes;
}

// Swaps process-wide tables for the length of one test: the screen classes, the menu providers and
// the control bar classes. With these in place, a frame can open a screen by its id, fill its tabs
// and create its bar.
class ApplicationContentContainerTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        // The tables are saved before they are overwritten, so that TearDown can put back what
        // other tests in the same process expect.
        m_SavedScreens = UtilsScreenClasses;
        UtilsScreenClasses = TestTitleScreenTable();
        m_SavedMenus = EnumsTopMenuProviderClasses;
        EnumsTopMenuProviderClasses = MenusTopMenuClasses();
        ApplicationControlBarClasses = {.SLM = ApplicationControlBarSLM::Class(),
                                        .STIPA = ApplicationControlBarSTIPA::Class()};
    }
    void TearDown() override
    {
        // The screen is closed first and the manager's container pointer cleared next, because
        // that pointer leads into a frame of this test. Only then do the tables go back and the
        // bench go down.
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        EwGetAutoObject(UtilsScreenManager)->ScreenContainer = nullptr;
        UtilsScreenClasses = m_SavedScreens;
        EnumsTopMenuProviderClasses = m_SavedMenus;
        // Emptied rather than restored: no earlier value is kept for the control bar classes.
        ApplicationControlBarClasses = {};
        WidgetBench::TearDown();
    }
    // The frame over the whole display with the screen of the id open in
    // it, as the root shows it.
    template <class T>
    T* show(int32_t iScreen)
    {
        // The device's screen is set before the frame exists, so the frame and its bars start out
        // with the right id. The cast fits the ids used here, the highest of which is 35.
        Device()->OnSetScreen(static_cast<uint8_t>(iScreen));
        auto* pFrame = AddWidget<T>(EwNewRect(0, 0, 480, 800));
        // The manager gets the address of a member of this frame and must have it before
        // OpenContent. The pointer has to be replaced or cleared before the frame goes away.
        EwGetAutoObject(UtilsScreenManager)->ScreenContainer = &pFrame->ScreenContainer;
        pFrame->OpenContent(iScreen);
        Settle();
        return pFrame;
    }
    // Every probe point of the area in the colour.
    void expectArea(KitRect area, const KitColorResource& color, const char* pszWhat)
    {
        const SRgb expected = RgbOf(EwGetVariantOfColor(color));
        // Corners and edges: what a bar holds lies inside.
        for (int32_t y : {area.Point1.Y, area.Point1.Y + 1, area.Point2.Y - 1})
            for (int32_t x : {area.Point1.X, area.Point1.X + 2, (area.Point1.X + area.Point2.X) / 2, area.Point2.X - 1})
                EXPECT_EQ(Rgb(x, y), expected) << pszWhat << " at " << x << ", " << y;
    }

    UtilsScreenClassTable m_SavedScreens{};
    SEnumsTopMenuClasses m_SavedMenus{};
};

// The parts stack without gaps or overlap: menu bar 40 to 95, tabs 95 to 150, screen 150 to 710,
// control bar 710 to 800. Moving one edge means moving its neighbour's as well.
TEST_F(ApplicationContentContainerTest, TheLevelMeterFrameLaysItsBarsWhereTheScreenExpectsThem)
{
    auto* pFrame = show<ApplicationContentContainerWithSLMControlBar>(1);
    EXPECT_EQ(pFrame->ScreenContainer.Bounds, EwNewRect(0, 150, 480, 710));
    ASSERT_NE(pFrame->ControlBar.get(), nullptr);
    EXPECT_EQ(pFrame->ControlBar->GetClass(), ApplicationControlBarSLM::Class());
    EXPECT_EQ(pFrame->ControlBar->Bounds, EwNewRect(0, 710, 480, 800));
    EXPECT_EQ(pFrame->MenuBar.Bounds, EwNewRect(0, 40, 480, 95));
    EXPECT_EQ(pFrame->TabBar.Bounds, EwNewRect(0, 95, 480, 150));
    ASSERT_NE(EwGetAutoObject(UtilsScreenManager)->GetCurrentScreen(), nullptr);
    EXPECT_EQ(EwGetAutoObject(UtilsScreenManager)->GetCurrentScreen()->GetClass(), TestResultTitleScreen<1>::Class());

    Gallery("ApplicationContentContainerWithSLMControlBar-Numerical");
    // The strip the system display's status bar shows in, the tabs' band
    // (between the tabs) and the control bar.
    expectArea(EwNewRect(0, 0, 480, 40), ResColoStatusBar, "status strip");
    expectArea(EwNewRect(0, 710, 480, 800), ResColorMenuTopBar, "control bar");
    for (int32_t y : {90, 93})
        for (int32_t x : {0, 240, 479})
            EXPECT_EQ(Rgb(x, y), RgbOf(EwGetVariantOfColor(ResColorMenuTopBar))) << "tab band at " << x << ", " << y;
    // The bar's keys and run state: ink of another colour.
    bool bInk = false;
    // Row 755 is the middle of the control bar, 710 to 800. The search stops at the first pixel
    // that is not the bar's background, so it proves that something is drawn but not what.
    for (int32_t x = 100; x < 380 && !bInk; ++x)
        bInk = Rgb(x, 755) != RgbOf(EwGetVariantOfColor(ResColorMenuTopBar));
    EXPECT_TRUE(bInk) << "the bar shows its keys";
}

// The screen area ends where the bar begins. The STIPA bar is 170 high instead of 90, so its
// screen ends at 630 and not at 710.
TEST_F(ApplicationContentContainerTest, EachFunctionFrameHasItsBarAndScreenArea)
{
    struct SCase
    {
        const char* Name;
        int32_t Screen;
        KitRect ScreenArea;
        KitRect Bar;
    };
    const SCase aCases[] = {
        {"ApplicationContentContainerWithRT60ControlBar", 10, EwNewRect(0, 150, 480, 710), EwNewRect(0, 710, 480, 800)},
        {"ApplicationContentContainerWithSIControlbar", 22, EwNewRect(0, 150, 480, 710), EwNewRect(0, 710, 480, 800)},
        {"ApplicationContentContainerWithSTIPAControlBar", 33, EwNewRect(0, 150, 480, 630), EwNewRect(0, 630, 480, 800)},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        ApplicationContentContainerWithControlBar* pFrame = nullptr;
        // The frame's class is a template argument and must be known when compiling, so the row's
        // screen id picks the call here.
        if (c.Screen == 10)
            pFrame = show<ApplicationContentContainerWithRT60ControlBar>(c.Screen);
        else if (c.Screen == 22)
            pFrame = show<ApplicationContentContainerWithSIControlbar>(c.Screen);
        else
            pFrame = show<ApplicationContentContainerWithSTIPAControlBar>(c.Screen);
        EXPECT_EQ(pFrame->ScreenContainer.Bounds, c.ScreenArea);
        ASSERT_NE(pFrame->ControlBar.get(), nullptr);
        EXPECT_EQ(pFrame->ControlBar->Bounds, c.Bar);
        Gallery(c.Name);
        // Takes the frame out before the next row adds its own, so that frames do not pile up in
        // the container.
        Container()->Remove(pFrame);
    }
}

// One frame stays open while the screens change, so the flags have to be cleared as well as set.
// The last row repeats the first to show that nothing from the screens in between sticks.
TEST_F(ApplicationContentContainerTest, TheSoundInsulationFrameAllowsTheBarsControlsByScreen)
{
    struct SCase
    {
        int32_t Screen;
        bool TimerMode, LiveSwitch, Pause, MeasureButtons, Warning;
    };
    const SCase aCases[] = {
        {22, true, true, true, true, false},      // level-meter bar, result: everything
        {26, false, false, false, false, true},   // result table: only the warning
        {23, false, false, true, true, false},    // reverberation bars
        {30, true, false, false, false, false},   // level-meter settings
        {27, false, false, false, false, true},
        {22, true, true, true, true, false},      // and back again
    };
    auto* pFrame = show<ApplicationContentContainerWithSIControlbar>(22);
    EXPECT_EQ(pFrame->MenuButton.Bounds, EwNewRect(356, 47, 486, 87));
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Screen);
        Device()->OnSetScreen(static_cast<uint8_t>(c.Screen));
        pFrame->OpenContent(c.Screen);
        Settle();
        // Fetched anew for each row, after the screen has changed, so the test does not depend on
        // the frame keeping the same bar object.
        const ApplicationControlBar& bar = *pFrame->ControlBar;
        EXPECT_EQ(bar.TimerModeEnabled, c.TimerMode);
        EXPECT_EQ(bar.LiveSwitchEnabled, c.LiveSwitch);
        EXPECT_EQ(bar.PauseButtonEnabled, c.Pause);
        EXPECT_EQ(bar.MeasureButtonsVisible, c.MeasureButtons);
        EXPECT_EQ(bar.WarningButtonEnabled, c.Warning);
    }
    // Its menu button asks for the sound-insulation menu.
    Sent();
    pFrame->openSIMenu(nullptr);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{103, 1, 0}}));
}

// Screen 35 is entered once from 33 and once from 34, and the buttons have to return after each
// visit.
TEST_F(ApplicationContentContainerTest, OnlyTheAmbientNoiseScreenHidesTheStipaControlButtons)
{
    auto* pFrame = show<ApplicationContentContainerWithSTIPAControlBar>(33);
    for (const auto& [iScreen, bVisible] : {std::pair{33, true}, {35, false}, {34, true}, {35, false}, {33, true}})
    {
        SCOPED_TRACE(iScreen);
        Device()->OnSetScreen(static_cast<uint8_t>(iScreen));
        pFrame->OpenContent(iScreen);
        Settle();
        EXPECT_EQ(pFrame->ControlBar->ControlButtonsVisible, bVisible);
    }
}

// On a top-level screen the title starts at x 20 and escape sends 1, which closes. Below one, the
// back button takes the left edge, the title moves to 60 and escape sends 0, which goes back.
TEST_F(ApplicationContentContainerTest, SystemScreensShowBackOnlyBelowATopLevelScreen)
{
    struct SCase
    {
        int32_t Screen;
        bool Back;
        int32_t TitleLeft;
        int32_t EscapeSends;   // SCREEN_HANDLING
    };
    const SCase aCases[] = {
        {11, false, 20, 1},   // system settings: top level, escape closes
        {12, true, 60, 0},    // connections: a sub-page, escape goes back
        {20, false, 20, 1},
        {15, true, 60, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Screen);
        auto* pFrame = show<ApplicationContentContainerSettings>(c.Screen);
        EXPECT_EQ(pFrame->ScreenContainer.Bounds, EwNewRect(0, 100, 480, 800));
        EXPECT_EQ(pFrame->BackButton.Visible, c.Back);
        EXPECT_EQ(pFrame->BackButton.Enabled, c.Back);
        EXPECT_EQ(pFrame->Title.Bounds.Point1.X, c.TitleLeft);
        // The expected title comes from the same helper that names screens, so a reworded caption
        // does not break this test.
        EXPECT_EQ(pFrame->Title.String, EwGetAutoObject(DeviceScreenHelper)->ToString(c.Screen));
        Sent();
        // Clears the focus inside the frame and then leads it from the root through the container
        // to the frame, so that the frame itself handles the escape key.
        pFrame->OnSetFocus(nullptr);
        Root()->OnSetFocus(Container());
        Container()->OnSetFocus(pFrame);
        Key(150);
        // Requests for values are filtered out, since opening a screen may cause them. Exactly one
        // message must remain.
        EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kScreenHandling, le32(c.EscapeSends)}}));
        Gallery("ApplicationContentContainerSettings-" + std::to_string(c.Screen));
        Container()->Remove(pFrame);
    }
}

// Back and close are commands rather than states, so a repeated value must be sent again.
// Comparing whole vectors also catches a tap that sends twice.
TEST_F(ApplicationContentContainerTest, BackAndCloseAreSentEachTime)
{
    auto* pFrame = show<ApplicationContentContainerSettings>(12);
    Sent();
    // Back, by touch: 0 each time, also when it holds 0 already.
    for (int i = 0; i < 2; ++i)
    {
        Tap(KitPoint{30, 70});
        RunFor(500);
        EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kScreenHandling, le32(0)}}));
    }
    // The close button at the right edge sends 1, and does so again on the second tap although 1
    // was the value sent last.
    Tap(KitPoint{450, 70});
    RunFor(500);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kScreenHandling, le32(1)}}));
    Tap(KitPoint{450, 70});
    RunFor(500);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kScreenHandling, le32(1)}}));
    (void)pFrame;
}

// The title bar from 150 to 210 lies below the tabs here, so the screen area begins at 210. The
// colour check takes only its right part, from x 320, clear of the title's text.
TEST_F(ApplicationContentContainerTest, AFunctionsSettingsPageHasItsTitleBackAndTabs)
{
    auto* pFrame = show<ApplicationContentContainerMeasFunctionSettings>(4);
    EXPECT_EQ(pFrame->ScreenContainer.Bounds, EwNewRect(0, 210, 480, 800));
    EXPECT_EQ(pFrame->Title.String, EwGetAutoObject(DeviceScreenHelper)->ToString(4));
    ASSERT_NE(pFrame->TabBar.TopMenuProvider.get(), nullptr) << "the level meter's tabs";
    Gallery("ApplicationContentContainerMeasFunctionSettings-4");
    expectArea(EwNewRect(320, 150, 480, 210), ResColorTopBar, "title bar");
    Sent();
    Root()->OnSetFocus(Container());
    Container()->OnSetFocus(pFrame);
    // Two escapes in a row must give two messages with the same value 0; the second is not dropped
    // as unchanged.
    Key(150);
    Key(150);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kScreenHandling, le32(0)}, {kScreenHandling, le32(0)}}));
}

// The configuration text decides both title and lock. A single blank stands for no named
// configuration and gives the function's caption without a lock; a real name shows itself with the
// lock.
TEST_F(ApplicationContentContainerTest, TheMenuBarNamesTheConfigurationOrTheFunction)
{
    auto* pFrame = show<ApplicationContentContainerWithSLMControlBar>(1);
    ApplicationMenuBar& bar = pFrame->MenuBar;
    EXPECT_EQ(bar.Title.ValueText.FormatString, KitString("--")) << "nothing received yet";
    EXPECT_FALSE(bar.LockIcon.HasState(KitViewStateVisible));

    Receive(EwGetAutoObject(ParametersCURRENT_CONFIG), text116(" "));
    Settle();
    EXPECT_EQ(bar.Title.ValueText.FormatString, KitString("Sound Level Meter"));
    EXPECT_FALSE(bar.LockIcon.HasState(KitViewStateVisible));

    Receive(EwGetAutoObject(ParametersCURRENT_CONFIG), text116("Traffic"));
    Settle();
    EXPECT_EQ(bar.Title.ValueText.FormatString, KitString("Traffic"));
    EXPECT_TRUE(bar.LockIcon.HasState(KitViewStateVisible));
    // Right after the text: the title starts at 60, the text is narrower
    // than the bar.
    EXPECT_GT(bar.LockIcon.Bounds.Point1.X, 60);
    EXPECT_LT(bar.LockIcon.Bounds.Point1.X, 300);
    // The lock is placed from the measured width of the title, so it moves with the text: a title
    // 80 wide would put it at 140.
    EXPECT_EQ(bar.LockIcon.Bounds.Point1.X, 60 + bar.Title.GetContentSizeX());
    Gallery("ApplicationMenuBar-Named");

    // Sent after a named configuration, so the lock has to go from shown to hidden and not merely
    // stay hidden.
    Receive(EwGetAutoObject(ParametersCURRENT_CONFIG), text116(""));
    Settle();
    EXPECT_FALSE(bar.LockIcon.HasState(KitViewStateVisible));
}

// The title has 480 - 60 = 420 pixels. The four captions must fit into that, while the long name
// must be cut and still take one row.
TEST_F(ApplicationContentContainerTest, TheMenuBarTitleStaysOneLineInsideTheBar)
{
    struct SCase
    {
        int32_t Screen;
        const char* Configuration;   // " ": the function's caption
        bool Cut;
    };
    const SCase aCases[] = {
        {1, " ", false},    // "Sound Level Meter"
        {10, " ", false},   // "Reverberation Time"
        {22, " ", false},
        {33, " ", false},
        {1, "Traffic noise at the northern crossing, night", true},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "screen " << c.Screen << " \"" << c.Configuration << "\"");
        ApplicationContentContainer* pFrame = nullptr;
        if (c.Screen == 1)
            pFrame = show<ApplicationContentContainerWithSLMControlBar>(c.Screen);
        else if (c.Screen == 10)
            pFrame = show<ApplicationContentContainerWithRT60ControlBar>(c.Screen);
        else if (c.Screen == 22)
            pFrame = show<ApplicationContentContainerWithSIControlbar>(c.Screen);
        else
            pFrame = show<ApplicationContentContainerWithSTIPAControlBar>(c.Screen);
        // The menu bar belongs to the default frame class, which the shared base pointer does not
        // offer, hence the cast.
        auto* pBar = &EwCastObject<ApplicationContentContainerDefault>(pFrame)->MenuBar;
        Receive(EwGetAutoObject(ParametersCURRENT_CONFIG), text116(c.Configuration));
        Settle();
        ComponentsTextView& title = pBar->Title.ValueText;
        EXPECT_EQ(title.GetNoOfRows(), 1) << title.String.ToUtf8();
        // The title's box is (60, 0)-(480, 50) of the bar, which lies at y 40.
        EXPECT_EQ(pBar->Title.Bounds, EwNewRect(60, 0, 480, pBar->Bounds.Point2.Y - pBar->Bounds.Point1.Y));
        // Measures the whole string and not what is drawn. For the cut name it exceeds 420, so
        // String keeps the full name and the shortening happens in the display.
        const int32_t iAdvance = TextAdvance(ResFontH1, title.String);
        if (c.Cut)
        {
            EXPECT_GT(iAdvance, 420) << "the name is wider than the bar";
        }
        else
        {
            EXPECT_LE(iAdvance, 420) << title.String.ToUtf8();
        }
        // The pixel checks below read this picture; without a new rendering they would see the
        // previous row's.
        Render();
        // Ink of the title only inside the bar's title row: none on the
        // tabs below it, some in its middle row.
        const SRgb bar = RgbOf(EwGetVariantOfColor(ResColorMenuTopBar));
        bool bInkInRow = false;
        for (int32_t x = 62; x < 478 && !bInkInRow; ++x)
            for (int32_t y = 50; y < 80 && !bInkInRow; ++y)
                bInkInRow = Rgb(x, y) != bar;
        EXPECT_TRUE(bInkInRow) << "the title shows in the bar";
        for (int32_t x = 62; x < 478; x += 2)
            EXPECT_EQ(Rgb(x, 41), bar) << "nothing of the title above its row at " << x;
        // A cut name ends in its dots inside the bar, not in a letter the
        // bar's edge cuts.
        for (int32_t x = 476; x < 480 && c.Cut; ++x)
            for (int32_t y = 45; y < 85; ++y)
                EXPECT_EQ(Rgb(x, y), bar) << "ink at the bar's edge " << x << ", " << y;
        // The frame goes and its screen is closed before the next row, which points the manager at
        // a new frame's container.
        Container()->Remove(pFrame);
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        Settle();
    }
}

// The status bar stands alone here, with no frame under it, so the strip's colour can come only
// from the bar itself.
TEST_F(ApplicationContentContainerTest, TheStatusBarDrawsItsOwnStripAndTheTimeInItInEveryScheme)
{
    const uint32_t u32Styles = KitGetStyles();
    auto* pBar = AddWidget<ApplicationStatusBar>(EwNewRect(0, 0, 480, 40));
    Receive(EwGetAutoObject(ParametersSYSTEM_TIME), Bytes{12, 34, 56, 1});
    Settle();
    EXPECT_EQ(pBar->DateTime.Text.String, KitString("12:34:56   "));
    for (uint32_t u32Scheme : {0x4u, 0x1u, 0x2u})
    {
        SCOPED_TRACE(testing::Message() << "scheme style " << u32Scheme);
        // Replaces only the three scheme bits and keeps the others: styles 12 with scheme 1 become
        // (12 & ~7) | 1 = 9.
        KitSetStyles((u32Styles & ~0x7u) | u32Scheme);
        Settle();
        Render();
        // The strip is the bar's own, also where no frame lies under it.
        const SRgb strip = RgbOf(EwGetVariantOfColor(ResColoStatusBar));
        for (KitPoint at : {KitPoint{2, 2}, KitPoint{240, 38}, KitPoint{477, 20}, KitPoint{15, 20}})
            EXPECT_EQ(Rgb(at.X, at.Y), strip) << at.X << ", " << at.Y;
        // The time in white ink between x 20 and 110.
        int32_t iWhite = 0;
        // Counts pure white pixels only; blended edge pixels of the digits do not count. More than
        // 20 of the 3600 in this area are enough to show that the clock is drawn.
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 20; x < 110; ++x)
                iWhite += Rgb(x, y) == SRgb{0xFF, 0xFF, 0xFF};
        EXPECT_GT(iWhite, 20) << "the clock's white ink";
    }
    Gallery("ApplicationStatusBar-Time");
    // The styles are global and have to be put back for later tests. The checks above are EXPECTs,
    // which do not leave the test, so this line is reached even when one fails.
    KitSetStyles(u32Styles);
}

TEST_F(ApplicationContentContainerTest, TheMenuKeyTheButtonAndTheCornerOpenTheMainMenuEachTime)
{
    const uint32_t kOpenMainMenu = static_cast<uint32_t>(EwGetAutoObject(ParametersOPEN_MAIN_MENU)->Pid);
    // The value held before is what each opening sends, so the message goes out although the value
    // does not change.
    const uint32_t u32Held = EwGetAutoObject(ParametersOPEN_MAIN_MENU)->Value;
    auto* pFrame = show<ApplicationContentContainerWithSLMControlBar>(1);
    Root()->OnSetFocus(Container());
    Container()->OnSetFocus(pFrame);
    Sent();
    Key(149);
    Key(149);
    Tap(KitPoint{30, 60});   // the button
    RunFor(500);
    Tap(KitPoint{5, 92});    // the corner left of the tabs
    RunFor(500);
    const SSent open{kOpenMainMenu, le32(u32Held)};
    // Two keys and two taps give four equal messages; a missing or doubled one changes the
    // vector's length.
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{open, open, open, open}));
}

// This frame has no menu bar or tabs above its screens: their area runs from the strip's lower
// edge at 40 to the bottom. The focus goes to the header and not to the screen.
TEST_F(ApplicationContentContainerTest, TheOnboardingFrameKeepsTheStripAndGivesTheHeaderTheFocus)
{
    auto* pFrame = show<ApplicationContentContainerOnboard>(29);
    EXPECT_EQ(pFrame->ScreenContainer.Bounds, EwNewRect(0, 40, 480, 800));
    EXPECT_EQ(pFrame->Focus(), &pFrame->Header);
    Gallery("ApplicationContentContainerOnboard");
    expectArea(EwNewRect(0, 0, 480, 40), ResColoStatusBar, "status strip");
    expectArea(EwNewRect(0, 730, 480, 800), ResColorScreenBg, "the screens over the header");
}

// One bar takes all the run states in turn, so the icon has to switch between three pictures and
// hide in between. State 20 is the one that shows an icon without blinking.
TEST_F(ApplicationContentContainerTest, TheRecordingIconFollowsTheRunState)
{
    struct SCase
    {
        int32_t RunState;
        const KitBitmapResource* Icon;   // null: hidden
        bool Blinking;
    };
    const SCase aCases[] = {
        {0, nullptr, false},    {9, nullptr, false},  {10, &ResRecordingIcon24, true},
        {11, &ResRecordingIcon24, true},               {12, nullptr, false},  // FREEZE
        {13, nullptr, false},   {14, nullptr, false},  {15, &ResRecordingIcon24, true},
        {16, &ResRecordingEventIcon24, true},          {20, &ResRecordingScheduleIcon24, false},   // SCHEDULER_PENDING
        {21, &ResRecordingScheduleIcon24, true},       {22, &ResRecordingScheduleIcon24, true},
        {23, &ResRecordingIcon24, true},
    };
    auto* pBar = AddWidget<ApplicationStatusBar>(EwNewRect(0, 0, 480, 40));
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.RunState);
        Receive(EwGetAutoObject(ParametersRUN_STATUS), le32(static_cast<uint32_t>(c.RunState)));
        Settle();
        EXPECT_EQ(pBar->Recording.Visible, c.Icon != nullptr);
        EXPECT_EQ(pBar->Recording.Blinking, c.Blinking);
        if (c.Icon)
        {
            // Compares the bitmap objects, which works because loading the same resource again
            // gives the same object.
            EXPECT_EQ(pBar->Recording.Icon.Bitmap.get(), KitLoadBitmap(*c.Icon));
        }
    }
    Gallery("ApplicationStatusBar-Recording");
}

// The storage alert blinks in the slot the recording icon shares, with the
// picture of the current device's state; with no errors it hides.
TEST_F(ApplicationContentContainerTest, TheStorageAlertShowsTheCurrentDevicesStateUnlessItHasNoErrors)
{
    auto* pBar = AddWidget<ApplicationStatusBar>(EwNewRect(0, 0, 480, 40));
    Settle();
    EXPECT_FALSE(pBar->StorageAlert.Visible) << "before the device is known";
    // The state follows the type in the item's 88 bytes.
    const auto item = [](uint32_t u32State) {
        Bytes record(88, 0);
        const Bytes state = le32(u32State);
        std::copy(state.begin(), state.end(), record.begin() + 4);
        return record;
    };
    const struct
    {
        uint32_t State;
        bool Shown;
    } aCases[] = {{2, true} /* unmounted */, {6, false} /* no errors */, {5, true} /* mount failed */, {3, true} /* read only */};
    // The hidden state 6 comes between shown ones, so the alert has to disappear and return. The
    // state number is also the frame number within the alert's bitmap.
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.State);
        Receive(EwGetAutoObject(ParametersSTORAGE_DEVICE_CURRENT), item(c.State));
        Settle();
        ASSERT_EQ(pBar->StorageAlert.Visible, c.Shown);
        if (!c.Shown)
            continue;
        EXPECT_TRUE(pBar->StorageAlert.Blinking);
        EXPECT_EQ(pBar->StorageAlert.Icon.FrameNumber, static_cast<int32_t>(c.State));
        const KitPngImage with = Render();
        // Taking the bitmap away and rendering again leaves the icon as the only difference
        // between the two pictures, so the ink found in the slot belongs to it and not to the bar.
        pBar->StorageAlert.Icon.OnSetBitmap(nullptr);
        Settle();
        EXPECT_TRUE(looksLikeAnIcon(addedInk(with, Render(), EwNewRect(263, 8, 289, 32))));
        // Puts the bitmap back that the check took away, so that the next row and the gallery
        // picture have one to draw.
        pBar->StorageAlert.Icon.OnSetBitmap(KitLoadBitmap(ResStorageAlert24p));
    }
    Receive(EwGetAutoObject(ParametersSTORAGE_DEVICE_CURRENT), item(2));
    Settle();
    Gallery("ApplicationStatusBar-StorageAlert");
}
}  // namespace
}  // namespace application_content_container_test
