// The system display's root on its own link, against a raw peer playing
// PavoCore, on the test clock: the frame and status bar of each screen type,
// the keys, the backlight while the system display has the input, the
// shutdown request, its popup column, and the quick and main menus as the
// system service opens them.
#include "Application/ApplicationContentContainer.h"
#include "Application/ApplicationOnboardScreen.h"
#include "Application/ApplicationPavo.h"
#include "Application/ApplicationPopupClasses.h"
#include "Application/ApplicationStatusBar.h"
#include "BoardSupport.h"
#include "BuildPaths.h"
#include "Components/ComponentsScreenLock.h"
#include "Device/DeviceBuild.h"
#include "DisplayLinkFixture.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Pavo.h"
#include "Popups/PopupsMenus.h"
#include "Popups/PopupsMessagePopup.h"
#include "Popups/PopupsPopupContainer.h"
#include "Popups/PopupsService.h"
#include "Popups/PopupsShutdown.h"
#include "Popups/PopupsStatus.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"
// Last: the input headers define key names as macros.
#include "FakeInputDevices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace pavo_root_test
{

static_assert(kSystemDisplayBuild, "the system display's root runs on the units' system display build");

namespace
{
using namespace displaytest;
using displaytest::CFakeTouchPanel;

constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kCoreIsStarted = 228;
constexpr uint8_t kOpen = 1;
constexpr uint8_t kClose = 2;

uint32_t pid(const char* pszName)
{
    const SParametersRow* pRow = ParametersRowByName(pszName);
    return pRow ? static_cast<uint32_t>(pRow->Pid) : 0;
}

Bytes record(uint8_t u8Screen, uint16_t u16Popup = 0, uint8_t u8Command = 0)
{
    return Bytes{u8Screen, 0, 0, 0, static_cast<uint8_t>(u16Popup), static_cast<uint8_t>(u16Popup >> 8), u8Command, 0};
}

struct SPopupAsked
{
    uint16_t Id;
    uint8_t Command;
    friend bool operator==(const SPopupAsked&, const SPopupAsked&) = default;
};

void PrintTo(const SPopupAsked& asked, std::ostream* pOut)
{
    *pOut << "popup " << asked.Id << " command " << int{asked.Command};
}

// A page of stored configurations as the measurement program sends it.
Bytes configurations(const std::vector<std::string>& names)
{
    Bytes bytes;
    const auto append = [&bytes](const Bytes& b) { bytes.insert(bytes.end(), b.begin(), b.end()); };
    for (size_t r = 0; r < 10; ++r)
    {
        Bytes name(116, 0);
        if (r < names.size())
            std::copy(names[r].begin(), names[r].end(), name.begin());
        append(name);
        append(le32(0));
    }
    append(le32(static_cast<uint32_t>(names.size())));
    append(le32(0));
    append(le32(static_cast<uint32_t>(names.size()) - 1));
    append(le32(0));
    return bytes;
}

// Keeps what the device shows, as the program's bubble would show it.
class PavoRecordingTooltip : public DeviceTooltip
{
    KIT_CLASS(PavoRecordingTooltip, DeviceTooltip, "Test::PavoRecordingTooltip")
public:
    void OnSetTooltipMessage(const KitString& text) override { Texts.push_back(text); }
    std::vector<KitString> Texts;
};

// The board's touch panel of the whole test program, whose control block
// holds the backlight; a panel of the test's own root would stay mapped for
// the tests after it. Made before the test's root, which its own root
// would replace.
struct SBoardTouchPanel
{
    SBoardTouchPanel() { CFakeTouchPanel::instance(480, 800); }
};

class PavoRootTest : private SBoardTouchPanel, public DisplayLinkFixture
{
protected:
    PavoRootTest() : DisplayLinkFixture(kSystemDisplayLink) {}

    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        m_SavedScreens = UtilsScreenClasses;
        m_SavedPopups = ApplicationPopupClasses;
        PavoChooseClasses();
        m_Tooltip = KitNew<PavoRecordingTooltip>();
        device()->Tooltip = m_Tooltip.get();
        m_iBacklight = DeviceBacklight_get();
        DeviceBacklight_set(1);
        m_App = KitNew<ApplicationPavo>();
        m_App->Initialize(KitPoint{480, 800});
    }
    void TearDown() override
    {
        while (popups()->IsPopupOpen())
            popups()->ClosePopup(nullptr);
        device()->TouchScreenLock(false);
        device()->InputControlState = 0;
        m_Kit.Settle();
        popups()->PopupContainer = nullptr;
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        EwGetAutoObject(UtilsScreenManager)->ScreenContainer = nullptr;
        UtilsScreenClasses = m_SavedScreens;
        ApplicationPopupClasses = m_SavedPopups;
        DeviceTooltipClass = nullptr;
        DeviceBacklight_set(m_iBacklight);
        DisplayLinkFixture::TearDown();
    }

    // The handshake answered, the first screen named.
    void upWith(uint8_t u8Screen)
    {
        receive(kCoreIsStarted, le32(0));
        receive(kScreenFocusSelect, record(u8Screen));
        sent(true);
    }
    void value(const char* pszName, uint32_t u32Value) { receive(pid(pszName), le32(u32Value)); }
    void key(int32_t iCode, bool bDown) { m_App->DriveKeyboardHitting(iCode, 0, bDown); }
    void shortKey(int32_t iCode)
    {
        key(iCode, true);
        key(iCode, false);
        m_Kit.Settle();
    }
    // Down long enough for the key's hold, with the loop's repeats.
    void heldKey(int32_t iCode)
    {
        for (int i = 0; i < 3; ++i)
            key(iCode, true);
        key(iCode, false);
        m_Kit.Settle();
    }
    // As the loop does before it reads the touch panel: the layout of what
    // opened since the last frame is done.
    void touch(bool bDown, KitPoint at)
    {
        m_App->DoesNeedUpdate();
        m_App->DriveMultiTouchHitting(bDown, 0, at);
    }
    void move(KitPoint to)
    {
        m_App->DoesNeedUpdate();
        m_App->DriveMultiTouchMovement(0, to);
    }
    void tap(KitPoint at)
    {
        touch(true, at);
        m_Kit.RunFor(60, 10);
        touch(false, at);
        m_Kit.RunFor(400, 10);
    }
    void wipe(KitPoint from, KitPoint to)
    {
        touch(true, from);
        m_Kit.RunFor(20, 10);
        move(KitPoint{(from.X + to.X) / 2, (from.Y + to.Y) / 2});
        m_Kit.RunFor(20, 10);
        move(to);
        m_Kit.RunFor(20, 10);
        touch(false, to);
        m_Kit.RunFor(400, 10);
    }
    // The system service opens a popup: the record, then its transition.
    // What the root traced on the way; the program's console is stdout.
    std::string openFromPeer(uint16_t u16Id)
    {
        testing::internal::CaptureStdout();
        receive(kScreenFocusSelect, record(device()->Screen, u16Id, kOpen));
        m_Kit.RunFor(400, 10);
        std::fflush(stdout);
        // The device's echo of the record.
        sent();
        return testing::internal::GetCapturedStdout();
    }
    static std::vector<SPopupAsked> popupsAsked(const std::vector<Bytes>& sent)
    {
        std::vector<SPopupAsked> asked;
        for (const Bytes& b : sent)
            if (b.size() >= 20 && b[8] == kScreenFocusSelect && b[18] != 0)
                asked.push_back({static_cast<uint16_t>(b[16] | b[17] << 8), b[18]});
        return asked;
    }
    // The screen of each record sent; a popup request carries it too.
    static std::vector<uint8_t> screensAsked(const std::vector<Bytes>& sent)
    {
        std::vector<uint8_t> screens;
        for (const Bytes& b : sent)
            if (b.size() >= 20 && b[8] == kScreenFocusSelect)
                screens.push_back(b[12]);
        return screens;
    }
    // The values of one parameter that went out.
    static std::vector<uint32_t> valuesOf(const char* pszName, const std::vector<Bytes>& sent)
    {
        std::vector<uint32_t> values;
        const uint32_t u32Pid = pid(pszName);
        for (const Bytes& b : sent)
            if (b.size() >= 16 && (b[8] | b[9] << 8 | b[10] << 16 | static_cast<uint32_t>(b[11]) << 24) == u32Pid)
                values.push_back(b[12] | b[13] << 8 | b[14] << 16 | static_cast<uint32_t>(b[15]) << 24);
        return values;
    }
    // The whole root drawn into a PNG of the gallery, read back.
    KitPngImage gallery(const std::string& strName)
    {
        const std::filesystem::path path = std::filesystem::path(ZEL_TEST_BINARY_DIR) / "display" / "gallery" / (strName + ".png");
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        m_App->DoesNeedUpdate();
        KitSurface* pSurface = KitCreateSurface(480, 800);
        KitBitmap* pBitmap = KitCreateBitmapOver(pSurface);
        const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
        canvas->AttachBitmap(pBitmap);
        m_App->InvalidateArea(EwNewRect(0, 0, 480, 800));
        m_App->UpdateGE20(canvas);
        canvas->DetachBitmap();
        EXPECT_TRUE(KitWriteSurfacePng(pSurface, path.c_str())) << path;
        KitFreeBitmap(pBitmap);
        KitFreeSurface(pSurface);
        KitPngImage image;
        EXPECT_TRUE(KitReadPng(path.string(), image)) << path;
        return image;
    }
    UtilsPopupManagerClass* popups() { return m_App->PopupManager; }
    const KitClass* topPopup()
    {
        UtilsPopup* pPopup = popups()->GetCurrentPopup();
        return pPopup ? pPopup->GetClass() : nullptr;
    }
    const KitClass* frameClass() const
    {
        return m_App->ContentContainer ? m_App->ContentContainer->GetClass() : nullptr;
    }

    KitRef<ApplicationPavo> m_App;
    KitRef<PavoRecordingTooltip> m_Tooltip;
    UtilsScreenClassTable m_SavedScreens{};
    ApplicationPopupClassTable m_SavedPopups{};
    int32_t m_iBacklight = 0;
};

TEST_F(PavoRootTest, EachScreenTypeGetsItsFrameAndOnlySettingsEnableTheStatusBar)
{
    struct SStep
    {
        uint8_t Screen;
        const KitClass* Frame;   // null: no frame, and no screen container
        bool StatusBar;
        bool NewFrame;
    };
    const SStep aSteps[] = {
        {11, ApplicationContentContainerSettings::Class(), true, true},     // type 4
        {15, ApplicationContentContainerSettings::Class(), true, false},    // type 5, same frame
        {29, ApplicationContentContainerOnboard::Class(), false, true},     // type 8
        {1, nullptr, false, false},                                         // type 0
        {2, nullptr, false, false},                                         // type 1
        {20, ApplicationContentContainerSettings::Class(), true, true},     // type 4 again
        {3, nullptr, false, false},                                         // type 2
        {4, nullptr, false, false},                                         // type 3
        {12, ApplicationContentContainerSettings::Class(), true, true},
        {0, nullptr, false, false},                                         // type 9: onboarding done
        {46, nullptr, false, false},                                        // type 9
        // Outside the table: dropped, the frame stays removed.
        {48, nullptr, false, false},
    };
    receive(kCoreIsStarted, le32(0));
    ApplicationContentContainer* pLast = nullptr;
    for (const SStep& step : aSteps)
    {
        SCOPED_TRACE(testing::Message() << "screen " << int{step.Screen});
        receive(kScreenFocusSelect, record(step.Screen));
        EXPECT_EQ(frameClass(), step.Frame);
        EXPECT_EQ(m_App->StatusBar->HasState(KitViewStateEnabled), step.StatusBar);
        UtilsScreenManagerClass* pScreens = EwGetAutoObject(UtilsScreenManager);
        if (step.Frame)
        {
            EXPECT_EQ(m_App->ContentContainer.get() != pLast, step.NewFrame);
            // Behind the status bar, which has the keys.
            EXPECT_EQ(m_App->ContentContainer->Next(), m_App->StatusBar.get());
            EXPECT_EQ(m_App->Focus(), m_App->StatusBar.get());
            EXPECT_EQ(pScreens->ScreenContainer.get(), &m_App->ContentContainer->ScreenContainer);
            EXPECT_NE(pScreens->GetCurrentScreen(), nullptr);
        }
        else
        {
            EXPECT_EQ(pScreens->ScreenContainer.get(), nullptr);
            EXPECT_EQ(pScreens->GetCurrentScreen(), nullptr);
        }
        // The menus open over the status bar.
        EXPECT_EQ(m_App->StatusBar->Next(), m_App->PopupContainer.get());
        pLast = m_App->ContentContainer;
    }
    EXPECT_EQ(device()->CurrentScreen, 46);
}

TEST_F(PavoRootTest, StartAndStopKeysDoNothingUnderAPopupOrOnTheBoardingScreen)
{
    upWith(11);
    shortKey(50);
    shortKey(50);
    shortKey(53);
    EXPECT_EQ(valuesOf("UI_RUNSTAT_EVENT", sent()), (std::vector<uint32_t>{1, 1, 0}));

    openFromPeer(89);
    ASSERT_TRUE(popups()->IsPopupOpen());
    sent();
    shortKey(50);
    shortKey(53);
    EXPECT_TRUE(valuesOf("UI_RUNSTAT_EVENT", sent()).empty()) << "under a popup";
    receive(kScreenFocusSelect, record(11, 89, kClose));
    m_Kit.RunFor(400, 10);
    ASSERT_FALSE(popups()->IsPopupOpen());

    receive(kScreenFocusSelect, record(ApplicationPavo::kBoardingSetupScreen));
    sent();
    shortKey(50);
    shortKey(53);
    EXPECT_TRUE(valuesOf("UI_RUNSTAT_EVENT", sent()).empty()) << "on the boarding screen";
}

TEST_F(PavoRootTest, BackAndOkKeysReachTheFrameAndTheScreenOnEveryScreenTheSystemDisplayShows)
{
    // SCREEN_HANDLING: 0 one page back, 1 back to the last main screen.
    using Handling = std::vector<uint32_t>;
    const struct
    {
        uint8_t Screen;
        Handling Back;   // what key 150 publishes
    } aCases[] = {
        {11, {1}},   // system settings: top level, the key closes
        {12, {0}},   // connections
        {13, {0}},   // Wi-Fi
        {14, {0}},   // battery
        {15, {0}},   // general
        {17, {0}},   // about
        {20, {1}},   // explorer: top level
        {41, {0}},   // accessory list
        {42, {0}},   // accessory detail
        {44, {0}},   // accessory inputs and outputs
    };
    upWith(11);
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "screen " << int{c.Screen});
        receive(kScreenFocusSelect, record(c.Screen));
        m_Kit.RunFor(400, 10);
        sent();
        // The settings pages have no OK action: the key changes nothing.
        shortKey(1);
        EXPECT_TRUE(valuesOf("SCREEN_HANDLING", sent()).empty());
        EXPECT_EQ(device()->CurrentScreen, c.Screen);
        shortKey(150);
        EXPECT_EQ(valuesOf("SCREEN_HANDLING", sent()), c.Back);
    }

    // After a popup has closed the status bar has the focus again; the keys
    // still reach the frame. Under the popup they do not.
    receive(kScreenFocusSelect, record(12));
    openFromPeer(89);
    ASSERT_TRUE(popups()->IsPopupOpen());
    shortKey(150);
    EXPECT_TRUE(valuesOf("SCREEN_HANDLING", sent()).empty()) << "under a popup";
    receive(kScreenFocusSelect, record(12, 89, kClose));
    m_Kit.RunFor(400, 10);
    ASSERT_FALSE(popups()->IsPopupOpen());
    sent();
    shortKey(150);
    EXPECT_EQ(valuesOf("SCREEN_HANDLING", sent()), Handling{0}) << "after the popup";

    // The setup wizard: OK goes forward, back goes back, each only while its
    // button shows.
    receive(kScreenFocusSelect, record(ApplicationPavo::kBoardingSetupScreen));
    m_Kit.RunFor(400, 10);
    auto* pWizard = EwCastObject<ApplicationOnboardScreen>(EwGetAutoObject(UtilsScreenManager)->GetCurrentScreen());
    ASSERT_NE(pWizard, nullptr);
    ASSERT_EQ(pWizard->PageIndex, 0);
    shortKey(1);
    EXPECT_EQ(pWizard->PageIndex, 0) << "the preparation page waits for the network manager";
    value("NM_AVAILABLE", 0);
    value("NM_AVAILABLE", 1);
    m_Kit.RunFor(400, 10);
    ASSERT_EQ(pWizard->PageIndex, 1);
    shortKey(150);
    EXPECT_EQ(pWizard->PageIndex, 1) << "the general page has no way back";
    shortKey(1);
    m_Kit.RunFor(400, 10);
    const int32_t iSecond = pWizard->PageIndex;
    EXPECT_GT(iSecond, 1) << "OK on the general page";
    shortKey(150);
    m_Kit.RunFor(400, 10);
    EXPECT_EQ(pWizard->PageIndex, 1) << "back from page " << iSecond;
}

TEST_F(PavoRootTest, OnlyAHeldLockKeyOrTheToggleLocksAndUnlocks)
{
    upWith(11);
    shortKey(152);
    EXPECT_FALSE(device()->isTouchScreenLocked());
    EXPECT_TRUE(sent().empty()) << "a short press asks for nothing";

    heldKey(152);
    EXPECT_TRUE(device()->isTouchScreenLocked());
    EXPECT_EQ(popupsAsked(sent()), (std::vector<SPopupAsked>{{2, kOpen}}));
    m_Kit.RunFor(2500, 50);   // the lock popup's own timeout
    sent();
    heldKey(152);
    EXPECT_FALSE(device()->isTouchScreenLocked());
    EXPECT_EQ(popupsAsked(sent()), (std::vector<SPopupAsked>{{3, kOpen}}));

    // The system service's toggle, each value once.
    value("SCREEN_LOCK_TOGGLE", 1);
    EXPECT_TRUE(device()->isTouchScreenLocked());
    value("SCREEN_LOCK_TOGGLE", 1);
    EXPECT_FALSE(device()->isTouchScreenLocked());
}

TEST_F(PavoRootTest, TheScreenshotChordPublishesOneThenZeroEachAfterTwoHundredMilliseconds)
{
    upWith(11);
    for (uint32_t u32Expected : {1u, 0u, 0u})
    {
        SCOPED_TRACE(u32Expected);
        heldKey(85);
        m_Kit.RunFor(150, 10);
        EXPECT_TRUE(valuesOf("STORE_SCREEN_SHOT", sent()).empty()) << "not before 200 ms";
        m_Kit.RunFor(100, 10);
        EXPECT_EQ(valuesOf("STORE_SCREEN_SHOT", sent()), (std::vector<uint32_t>{u32Expected}));
        // Written locally, so that the next request is a change.
        EXPECT_EQ(m_App->ScreenShot->Value, 99u);
        m_Kit.RunFor(1000, 50);
        EXPECT_TRUE(valuesOf("STORE_SCREEN_SHOT", sent()).empty()) << "once per hold";
    }
}

TEST_F(PavoRootTest, TheBacklightIsTheSystemDisplaysOnlyWhileItHasTheInput)
{
    upWith(11);
    value("DISPLAY_OFF_TIME_VALUE", 0);   // 5 s
    // The measurement display has the input: nothing here switches it.
    value("INPUT_CONTROL_STATUS", 0);
    m_Kit.RunFor(6000, 100);
    value("DISPLAY_BACKLIGHT_ON", 0);
    shortKey(149);
    m_Kit.RunFor(6000, 100);
    EXPECT_TRUE(valuesOf("DISPLAY_BACKLIGHT_ON", sent()).empty());
    EXPECT_TRUE(device()->isBacklightOn());

    // Handed over: the idle time runs out here.
    value("INPUT_CONTROL_STATUS", 1);
    EXPECT_EQ(device()->InputControlState, 1u);
    m_Kit.RunFor(4800, 100);
    EXPECT_TRUE(valuesOf("DISPLAY_BACKLIGHT_ON", sent()).empty());
    m_Kit.RunFor(400, 100);
    EXPECT_EQ(valuesOf("DISPLAY_BACKLIGHT_ON", sent()), (std::vector<uint32_t>{0}));
    EXPECT_FALSE(device()->isBacklightOn());
    // A key in the dark only wakes.
    shortKey(50);
    std::vector<Bytes> woken = sent();
    EXPECT_EQ(valuesOf("DISPLAY_BACKLIGHT_ON", woken), (std::vector<uint32_t>{1}));
    EXPECT_TRUE(valuesOf("UI_RUNSTAT_EVENT", woken).empty());

    // Taken back: the timer stops with it.
    value("INPUT_CONTROL_STATUS", 0);
    m_Kit.RunFor(6000, 100);
    EXPECT_TRUE(valuesOf("DISPLAY_BACKLIGHT_ON", sent()).empty());
    EXPECT_TRUE(device()->isBacklightOn());
}

TEST_F(PavoRootTest, AShutdownRequestOpensTheShutdownPopupOrWhileLockedOnlyTheLockMark)
{
    upWith(11);
    value("SYSTEM_SHUT_DOWN_REQUEST", 1);
    m_Kit.RunFor(400, 10);
    EXPECT_EQ(topPopup(), PopupsShutdown::Class());
    EXPECT_EQ(popupsAsked(sent()), (std::vector<SPopupAsked>{{ApplicationPavo::kShutDownPopup, kOpen}}));
    EXPECT_EQ(m_App->ShutDownRequestValue->Value, 99u);
    receive(kScreenFocusSelect, record(11, ApplicationPavo::kShutDownPopup, kClose));
    m_Kit.RunFor(400, 10);
    ASSERT_FALSE(popups()->IsPopupOpen());
    sent();

    device()->TouchScreenLock(true);
    value("SYSTEM_SHUT_DOWN_REQUEST", 1);
    m_Kit.RunFor(400, 10);
    EXPECT_FALSE(popups()->IsPopupOpen());
    EXPECT_TRUE(popupsAsked(sent()).empty());
    ASSERT_NE(m_App->LockedScreen.get(), nullptr);
    EXPECT_EQ(m_App->LockedScreen->Owner(), m_App.get());
}

TEST_F(PavoRootTest, ThePopupColumnOpensTheSystemPopupsAndTracesTheOthers)
{
    upWith(11);
    struct SCase
    {
        uint16_t Id;
        const KitClass* Class;   // null: "Unknown Popup", nothing opens
    };
    const SCase aCases[] = {
        {41, PopupsQuickMenu::Class()},
        {59, PopupsMainMenu::Class()},
        {79, PopupsFontPopup::Class()},
        {36, PopupsMessagePopupViewError::Class()},
        {147, PopupsMessagePopupViewInfo::Class()},
        {148, PopupsMicLockConfirmation::Class()},
        {88, PopupsShutdown::Class()},
        {65, PopupsDebug::Class()},
        // The measurement screens' popups, and ids past the column.
        {9, nullptr},
        {11, nullptr},
        {38, nullptr},
        {4, nullptr},
        {149, nullptr},
        {171, nullptr},
        {300, nullptr},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Id);
        const std::string strTrace = openFromPeer(c.Id);
        EXPECT_EQ(topPopup(), c.Class);
        EXPECT_EQ(strTrace.find("Unknown Popup") != std::string::npos, c.Class == nullptr) << strTrace;
        if (c.Class)
        {
            EXPECT_EQ(m_App->Focus(), m_App->PopupContainer.get());
            receive(kScreenFocusSelect, record(11, c.Id, kClose));
            m_Kit.RunFor(400, 10);
        }
        else
            EXPECT_EQ(m_App->Focus(), m_App->StatusBar.get()) << "the keys stay where they were";
        EXPECT_FALSE(popups()->IsPopupOpen());
    }
}
// Where a view's centre lies on the screen.
KitPoint centreOnScreen(CoreView* pView)
{
    const KitRect own = pView->GetExtent();
    KitPoint at{(own.Point1.X + own.Point2.X) / 2, (own.Point1.Y + own.Point2.Y) / 2};
    for (CoreGroup* pOwner = pView->Owner(); pOwner && pOwner->Owner(); pOwner = pOwner->Owner())
    {
        at.X += pOwner->Bounds.Point1.X;
        at.Y += pOwner->Bounds.Point1.Y;
    }
    return at;
}

// The views of the popup layer: what a screenshot would show of it.
bool layerShows(PopupsPopupContainer* pLayer)
{
    for (CoreView* pView = pLayer->FirstView(); pView; pView = pView->Next())
        if (EwCastObject<UtilsPopup>(pView))
            return true;
    return false;
}

TEST_F(PavoRootTest, TheQuickMenuClosesBelowItAndItsButtonsReachTheSystemService)
{
    upWith(12);
    openFromPeer(41);
    ASSERT_EQ(topPopup(), PopupsQuickMenu::Class());
    EXPECT_TRUE(layerShows(m_App->PopupContainer));
    tap(KitPoint{160, 60});
    tap(KitPoint{5, 275});
    EXPECT_EQ(topPopup(), PopupsQuickMenu::Class()) << "a tap on the menu";
    EXPECT_TRUE(popupsAsked(sent()).empty());
    tap(KitPoint{240, 300});
    EXPECT_EQ(popupsAsked(sent()), (std::vector<SPopupAsked>{{41, kClose}}));
    EXPECT_FALSE(popups()->IsPopupOpen());
    EXPECT_FALSE(layerShows(m_App->PopupContainer));

    // Settings: closed, and the system settings asked for.
    openFromPeer(41);
    sent();
    tap(KitPoint{435, 25});
    std::vector<Bytes> out = sent();
    EXPECT_EQ(popupsAsked(out), (std::vector<SPopupAsked>{{41, kClose}}));
    ASSERT_FALSE(screensAsked(out).empty());
    EXPECT_EQ(screensAsked(out).back(), PopupsQuickMenu::SYSTEM_SETTINGS);
    EXPECT_FALSE(popups()->IsPopupOpen());

    // Brightness: published at once, the menu stays.
    openFromPeer(41);
    sent();
    tap(KitPoint{85, 220});
    const std::vector<uint32_t> brightness = valuesOf("DISPLAY_BRIGHTNESS", sent());
    ASSERT_EQ(brightness.size(), 1u);
    EXPECT_EQ(brightness[0], static_cast<uint32_t>(EwGetAutoObject(ParametersDISPLAY_BRIGHTNESS)->GetIDByIndex(0)));
    EXPECT_EQ(topPopup(), PopupsQuickMenu::Class());

    // The network not yet available (B5): the tile says so and does nothing.
    auto* pMenu = EwCastObject<PopupsQuickMenu>(popups()->GetCurrentPopup());
    ASSERT_NE(pMenu, nullptr);
    value("GLOBAL_STATE_SET_B", 1u << 5);
    EXPECT_FALSE(pMenu->NetworkTile.HasState(KitViewStateEnabled));
    m_Kit.Advance(1000);
    tap(KitPoint{240, 135});
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(m_Tooltip->Texts, (std::vector<KitString>{KitString("The network is not yet available")}));
    EXPECT_EQ(topPopup(), PopupsQuickMenu::Class());
}

TEST_F(PavoRootTest, TheQuickMenusScreenshotLeavesTwoHundredMillisecondsAfterTheMenuHasGone)
{
    upWith(11);
    openFromPeer(41);
    sent();
    touch(true, KitPoint{370, 25});
    m_Kit.RunFor(60, 10);
    touch(false, KitPoint{370, 25});
    m_Kit.RunFor(150, 10);
    std::vector<Bytes> out = sent();
    EXPECT_EQ(popupsAsked(out), (std::vector<SPopupAsked>{{41, kClose}}));
    EXPECT_TRUE(valuesOf("STORE_SCREEN_SHOT", out).empty()) << "not before 200 ms";
    m_Kit.RunFor(100, 10);
    EXPECT_EQ(valuesOf("STORE_SCREEN_SHOT", sent()), (std::vector<uint32_t>{1}));
    EXPECT_FALSE(layerShows(m_App->PopupContainer)) << "the shot shows no menu";
    m_Kit.RunFor(1000, 50);
    EXPECT_TRUE(valuesOf("STORE_SCREEN_SHOT", sent()).empty()) << "once";
}

TEST_F(PavoRootTest, TheMainMenuClosesBesideItAndAsksForShutdownOverItself)
{
    upWith(11);
    openFromPeer(59);
    ASSERT_EQ(topPopup(), PopupsMainMenu::Class());
    // The press in the strip right of the column alone does nothing.
    touch(true, KitPoint{445, 400});
    m_Kit.RunFor(100, 10);
    EXPECT_TRUE(popupsAsked(sent()).empty());
    touch(false, KitPoint{445, 400});
    m_Kit.RunFor(400, 10);
    EXPECT_EQ(popupsAsked(sent()), (std::vector<SPopupAsked>{{59, kClose}}));
    EXPECT_FALSE(popups()->IsPopupOpen());

    openFromPeer(59);
    sent();
    wipe(KitPoint{300, 30}, KitPoint{100, 30});
    EXPECT_EQ(popupsAsked(sent()), (std::vector<SPopupAsked>{{59, kClose}}));
    EXPECT_FALSE(popups()->IsPopupOpen());

    openFromPeer(59);
    UtilsPopup* pMenu = popups()->GetCurrentPopup();
    sent();
    tap(KitPoint{376, 34});
    EXPECT_EQ(popupsAsked(sent()), (std::vector<SPopupAsked>{{88, kOpen}}));
    EXPECT_EQ(topPopup(), PopupsShutdown::Class());
    // Over the menu, which stays below it.
    popups()->ClosePopup(nullptr);
    EXPECT_EQ(popups()->GetCurrentPopup(), pMenu);
}

TEST_F(PavoRootTest, DuringAMeasurementTheMainMenusFunctionsSayWhyTheyAreBlocked)
{
    upWith(11);
    openFromPeer(59);
    auto* pMenu = EwCastObject<PopupsMainMenu>(popups()->GetCurrentPopup());
    ASSERT_NE(pMenu, nullptr);
    receive(pid("CONFIG_CONTENT"), configurations({"Room A", "Plain"}));
    value("GLOBAL_STATE_SET_B", 1u << 1);
    EXPECT_FALSE(pMenu->MeasurementFunctions.HasState(KitViewStateEnabled));
    EXPECT_TRUE(pMenu->SystemFunctions.HasState(KitViewStateEnabled));
    sent();
    m_Kit.Advance(1000);
    tap(KitPoint{200, 68 + 85 + 40});   // the second configuration
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(m_Tooltip->Texts, (std::vector<KitString>{KitString("Ongoing measurement")}));
    EXPECT_EQ(topPopup(), PopupsMainMenu::Class());
}

TEST_F(PavoRootTest, TheDebugPagesVideoButtonsStartAndStopFramesEveryQuarterSecond)
{
    upWith(11);
    openFromPeer(65);
    auto* pDebug = EwCastObject<PopupsDebug>(popups()->GetCurrentPopup());
    ASSERT_NE(pDebug, nullptr);
    sent();
    tap(centreOnScreen(&pDebug->StartVideoButton));
    ASSERT_TRUE(m_App->Video);
    sent();
    m_Kit.RunFor(1000, 10);
    EXPECT_EQ(valuesOf("STORE_SCREEN_SHOT", sent()), (std::vector<uint32_t>{1, 1, 1, 1}));
    tap(centreOnScreen(&pDebug->StopVideoButton));
    EXPECT_FALSE(m_App->Video);
    m_Kit.RunFor(1000, 10);
    sent();
    m_Kit.RunFor(1000, 10);
    EXPECT_TRUE(valuesOf("STORE_SCREEN_SHOT", sent()).empty());
}
// The system service sends every record to every display, the one that
// asked included: a popup it names is applied and not asked for again, or
// the two would hand it back and forth without end.
TEST_F(PavoRootTest, APopupTheSystemServiceNamesIsAppliedAndNotSentBack)
{
    upWith(11);
    receive(kScreenFocusSelect, record(11, 41, kOpen));
    m_Kit.RunFor(400, 10);
    EXPECT_EQ(topPopup(), PopupsQuickMenu::Class());
    EXPECT_TRUE(popupsAsked(sent(true)).empty());

    // The menu closed here goes out once; its echo changes nothing.
    tap(KitPoint{240, 600});
    EXPECT_EQ(popupsAsked(sent()), (std::vector<SPopupAsked>{{41, kClose}}));
    for (int i = 0; i < 3; ++i)
        receive(kScreenFocusSelect, record(11, 41, kClose));
    m_Kit.RunFor(400, 10);
    EXPECT_TRUE(popupsAsked(sent(true)).empty());
    EXPECT_FALSE(popups()->IsPopupOpen());

    // A request of this display's in the same pass as a record still leaves.
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(59);
    receive(kScreenFocusSelect, record(11));
    m_Kit.RunFor(400, 10);
    EXPECT_EQ(popupsAsked(sent()), (std::vector<SPopupAsked>{{59, kOpen}}));
}
// The status bar's strip opens the quick menu here, and only where the
// status bar is enabled.
TEST_F(PavoRootTest, AWipeDownTheStatusBarOpensTheQuickMenuOnSettingsScreensOnly)
{
    upWith(29);
    wipe(KitPoint{240, 10}, KitPoint{240, 200});
    EXPECT_FALSE(popups()->IsPopupOpen()) << "the onboarding frame's status bar is disabled";
    EXPECT_TRUE(popupsAsked(sent()).empty());

    receive(kScreenFocusSelect, record(11));
    sent();
    wipe(KitPoint{240, 10}, KitPoint{240, 200});
    EXPECT_EQ(topPopup(), PopupsQuickMenu::Class());
    EXPECT_EQ(popupsAsked(sent()), (std::vector<SPopupAsked>{{41, kOpen}}));
}
bool sameRgb(const KitPngImage& image, KitPoint a, KitPoint b)
{
    return std::memcmp(image.At(a.X, a.Y), image.At(b.X, b.Y), 3) == 0;
}

bool isRgb(const KitPngImage& image, KitPoint at, KitColor color)
{
    const uint8_t* p = image.At(at.X, at.Y);
    return p[0] == color.Red && p[1] == color.Green && p[2] == color.Blue;
}

TEST_F(PavoRootTest, TheStatusBarTopsTheSettingsScreenAndTheQuickMenuCoversItDownTo280)
{
    upWith(11);
    m_Kit.RunFor(100, 10);
    const KitPngImage settings = gallery("ApplicationPavo-systemSettings");
    ASSERT_EQ(settings.Width, 480);
    // The bar's icons along the strip: more than its background in row 20.
    int iChanges = 0;
    for (int32_t x = 1; x < settings.Width; ++x)
        iChanges += !sameRgb(settings, {x, 20}, {x - 1, 20});
    EXPECT_GE(iChanges, 4) << "icons in the strip";

    openFromPeer(41);
    const KitPngImage menu = gallery("ApplicationPavo-quickMenu");
    // The menu's background from the top edge, over the bar, down to y 280;
    // the dimmed screen below.
    const KitColor background = EwGetVariantOfColor(ResColorScreenBg);
    EXPECT_TRUE(isRgb(menu, {160, 60}, background));
    EXPECT_TRUE(isRgb(menu, {160, 275}, background));
    EXPECT_FALSE(sameRgb(menu, {160, 275}, {160, 290}));
    // Over the strip and the frame's header alike.
    EXPECT_TRUE(isRgb(menu, {240, 45}, background));
    EXPECT_TRUE(isRgb(menu, {5, 30}, background));
    EXPECT_FALSE(isRgb(settings, {5, 30}, background)) << "without the menu the strip is the bar's";
}
}  // namespace

namespace
{
TEST_F(PavoRootTest, OverAMeasurementScreenTheStripIsTheStatusBarsOwnWithTheTimeInWhite)
{
    // Screen 1 has no frame here: the measurement display copies these rows
    // over its own strip, so they must not be the screen background.
    upWith(1);
    ASSERT_EQ(m_App->ContentContainer.get(), nullptr);
    receive(pid("SYSTEM_TIME"), Bytes{9, 41, 7, 1});
    m_Kit.RunFor(100, 10);
    const KitPngImage strip = gallery("ApplicationPavo-measurementScreenStrip");
    ASSERT_EQ(strip.Width, 480);
    const KitColor background = EwGetVariantOfColor(ResColoStatusBar);
    for (KitPoint at : {KitPoint{2, 2}, KitPoint{240, 37}, KitPoint{477, 20}, KitPoint{12, 20}})
        EXPECT_TRUE(isRgb(strip, at, background)) << at.X << ", " << at.Y;
    int32_t iWhite = 0;
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 20; x < 110; ++x)
            iWhite += isRgb(strip, {x, y}, KitColor::FromWord(0xFFFFFFFF));
    EXPECT_GT(iWhite, 20) << "the time in the strip";
}
}  // namespace
}  // namespace pavo_root_test
