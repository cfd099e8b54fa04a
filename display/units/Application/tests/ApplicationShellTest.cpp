// The measurement display's root follows the screen-focus records of a raw
// peer on the measurement program's path: the frame and the screen of each
// id, the select values, the next-screen key's walk through the tabs, and
// the lock mark on what a locked display swallows.
#include "Application/ApplicationApplication.h"
#include "Application/ApplicationContentContainer.h"
#include "TitleScreens.h"
#include "BoardSupport.h"
#include "Components/ComponentsScreenLock.h"
#include "DisplayLinkFixture.h"
#include "Enums/Enums.h"
#include "Menus/Menus.h"
#include "Parameters/Parameters.h"
#include "Popups/PopupsPopupContainer.h"
#include "Popups/PopupsStatus.h"
#include "ShadowFrameBuffer.h"
#include "Utils/UtilsPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/mman.h>

namespace application_shell_test
{
namespace
{
using namespace displaytest;

// Wire ids of the measurement program.
constexpr uint32_t kMeasFunction = 3;
constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kCoreIsStarted = 228;

Bytes record(uint8_t u8Screen, uint8_t u8Focus = 0, uint8_t u8Select = 0, uint8_t u8Popup = 0, uint8_t u8Command = 0)
{
    return Bytes{u8Screen, u8Focus, u8Select, 0, u8Popup, 0, u8Command, 0};
}

// Counts the popup records the device hands on to the root's dispatcher.
class PopupSignalCounter : public KitObject
{
    KIT_CLASS(PopupSignalCounter, KitObject, "Test::PopupSignalCounter")
public:
    void onPopup(KitObject*) { ++Count; }
    int Count = 0;
};

class ApplicationShellTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        m_SavedScreens = UtilsScreenClasses;
        UtilsScreenClasses = TestTitleScreenTable();
        m_SavedMenus = EnumsTopMenuProviderClasses;
        EnumsTopMenuProviderClasses = MenusTopMenuClasses();
        ApplicationControlBarClasses = {};
        EwBspTouchInit(480, 800, 480, 800);
        DeviceBacklight_set(1);
        m_App = KitNew<ApplicationApplication>();
        m_App->Initialize(KitPoint{480, 800});
    }
    void TearDown() override
    {
        while (popups()->IsPopupOpen())
            popups()->ClosePopup(nullptr);
        // The lock is the board's, which outlives the test.
        device()->TouchScreenLock(false);
        m_Kit.Settle();
        popups()->PopupContainer = nullptr;
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        EwGetAutoObject(UtilsScreenManager)->ScreenContainer = nullptr;
        UtilsScreenClasses = m_SavedScreens;
        EnumsTopMenuProviderClasses = m_SavedMenus;
        EwBspTouchDone();
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        DisplayLinkFixture::TearDown();
    }
    // The handshake answered, the first screen named.
    void upWith(uint8_t u8Screen)
    {
        receive(kCoreIsStarted, le32(0));
        receive(kScreenFocusSelect, record(u8Screen));
        sent(true);
    }
    void key(int32_t iCode, bool bDown) { m_App->DriveKeyboardHitting(iCode, 0, bDown); }
    void shortKey(int32_t iCode)
    {
        key(iCode, true);
        key(iCode, false);
        m_Kit.Settle();
    }
    // The screens the display asked for since the last call.
    std::vector<uint8_t> askedScreens()
    {
        std::vector<uint8_t> screens;
        // Records that ask for a popup carry the screen shown: no request.
        for (const Bytes& b : sent())
            if (b.size() >= 20 && b[8] == kScreenFocusSelect && b[18] == 0)
                screens.push_back(b[12]);
        return screens;
    }
    const KitClass* frameClass() const
    {
        return m_App->ContentContainer ? m_App->ContentContainer->GetClass() : nullptr;
    }
    const KitClass* screenClass() const
    {
        UtilsScreenView* pScreen = EwGetAutoObject(UtilsScreenManager)->GetCurrentScreen();
        return pScreen ? pScreen->GetClass() : nullptr;
    }
    UtilsPopupManagerClass* popups() { return m_App->PopupManager; }
    void openPopup()
    {
        m_Data = KitNew<UtilsPopupData>();
        m_Data->PopupClass = PopupsWorkingMessage::Class();
        ASSERT_NE(popups()->OpenPopup(m_Data), nullptr);
        m_Kit.Settle();
    }

    KitRef<ApplicationApplication> m_App;
    KitRef<UtilsPopupData> m_Data;
    UtilsScreenClassTable m_SavedScreens{};
    SEnumsTopMenuClasses m_SavedMenus{};
};

TEST_F(ApplicationShellTest, EachScreenIdGetsTheFrameOfItsTypeAndFunction)
{
    struct SStep
    {
        uint8_t Screen;
        const KitClass* Frame;
        const KitClass* Screen_;   // null: no screen open
        bool NewFrame;
        bool NotFound;             // "Screen not Found" traced
    };
    const SStep aSteps[] = {
        {1, ApplicationContentContainerWithSLMControlBar::Class(), TestResultTitleScreen<1>::Class(), true, false},
        {1, ApplicationContentContainerWithSLMControlBar::Class(), TestResultTitleScreen<1>::Class(), false, false},
        {32, ApplicationContentContainerWithSLMControlBar::Class(), TestResultTitleScreen<32>::Class(), false, false},
        {10, ApplicationContentContainerWithRT60ControlBar::Class(), TestResultTitleScreen<10>::Class(), true, false},
        {22, ApplicationContentContainerWithSIControlbar::Class(), TestResultTitleScreen<22>::Class(), true, false},
        // The overview of sound insulation: a newly built frame of the same class.
        {28, ApplicationContentContainerWithSIControlbar::Class(), TestTitleScreen::Class(), true, false},
        {33, ApplicationContentContainerWithSTIPAControlBar::Class(), TestResultTitleScreen<33>::Class(), true, false},
        {4, ApplicationContentContainerMeasFunctionSettings::Class(), TestTitleScreen::Class(), true, false},
        {15, ApplicationContentContainerSettings::Class(), TestTitleScreen::Class(), true, false},
        {12, ApplicationContentContainerSettings::Class(), TestTitleScreen::Class(), false, false},
        {29, ApplicationContentContainerOnboard::Class(), TestTitleScreen::Class(), true, false},
        // No screen of its own: the frame stays, with what it shows.
        {45, ApplicationContentContainerOnboard::Class(), TestTitleScreen::Class(), false, true},
        {46, ApplicationContentContainerDefault::Class(), nullptr, true, true},
        {47, ApplicationContentContainerDefault::Class(), nullptr, false, true},
        {3, ApplicationContentContainerDefault::Class(), TestTitleScreen::Class(), false, false},
        {2, ApplicationContentContainerWithSLMControlBar::Class(), TestResultTitleScreen<2>::Class(), true, false},
        // Past the screens: what is shown stays.
        {48, ApplicationContentContainerWithSLMControlBar::Class(), TestResultTitleScreen<2>::Class(), false, false},
        {255, ApplicationContentContainerWithSLMControlBar::Class(), TestResultTitleScreen<2>::Class(), false, false},
    };
    receive(kCoreIsStarted, le32(0));
    ApplicationContentContainer* pLast = nullptr;
    for (const SStep& step : aSteps)
    {
        SCOPED_TRACE(testing::Message() << "screen " << int{step.Screen});
        m_Kit.ClearConsole();
        receive(kScreenFocusSelect, record(step.Screen));
        EXPECT_EQ(frameClass(), step.Frame);
        EXPECT_EQ(screenClass(), step.Screen_);
        EXPECT_EQ(m_App->ContentContainer.get() != pLast, step.NewFrame);
        EXPECT_EQ(m_Kit.Console().find("Screen not Found") != std::string::npos, step.NotFound) << m_Kit.Console();
        // Always right behind the popups, and the keys go to it.
        EXPECT_EQ(m_App->ContentContainer->Next(), m_App->PopupContainer.get());
        EXPECT_EQ(m_App->Focus(), m_App->ContentContainer.get());
        pLast = m_App->ContentContainer;
    }
}

TEST_F(ApplicationShellTest, ScreenZeroAppliesFocusSelectAndPopupButLeavesTheScreen)
{
    upWith(1);
    const KitRef<PopupSignalCounter> counter = KitNew<PopupSignalCounter>();
    device()->PopupSignal = KitSlot(counter.get(), &PopupSignalCounter::onPopup);
    ApplicationContentContainer* pFrame = m_App->ContentContainer;
    receive(kScreenFocusSelect, record(0, 2, 12, 7, 1));
    EXPECT_EQ(m_App->ContentContainer.get(), pFrame);
    EXPECT_EQ(screenClass(), TestResultTitleScreen<1>::Class());
    EXPECT_EQ(device()->CurrentScreen, 1);
    EXPECT_EQ(device()->Focus, 2);
    EXPECT_EQ(device()->Select, 12);
    EXPECT_EQ(counter->Count, 1);
    // Named again, the screen is not rebuilt.
    receive(kScreenFocusSelect, record(1));
    EXPECT_EQ(m_App->ContentContainer.get(), pFrame);
    device()->PopupSignal = KitSlot();
}

// The service program answers each screen request in turn; a busy one may
// answer the tab the user touched after the user already touched an entry
// on it. That answer must not take the display back to the tab.
TEST_F(ApplicationShellTest, AnAnswerThatALaterScreenRequestOvertookLeavesTheLaterScreen)
{
    upWith(1);
    const KitRef<PopupSignalCounter> counter = KitNew<PopupSignalCounter>();
    device()->PopupSignal = KitSlot(counter.get(), &PopupSignalCounter::onPopup);
    const auto ask = [&](uint8_t u8Screen) {
        device()->OnSetScreen(u8Screen);
        m_Kit.Settle();
        EXPECT_EQ(askedScreens(), std::vector<uint8_t>{u8Screen});
    };
    ask(3);
    ask(4);
    receive(kScreenFocusSelect, record(3));
    EXPECT_EQ(device()->CurrentScreen, 4);
    EXPECT_EQ(frameClass(), ApplicationContentContainerMeasFunctionSettings::Class());
    receive(kScreenFocusSelect, record(4));
    EXPECT_EQ(device()->CurrentScreen, 4);
    EXPECT_TRUE(askedScreens().empty()) << "the display asks for nothing again";

    // With no request on the way, the service program's own screen is shown.
    receive(kScreenFocusSelect, record(2));
    EXPECT_EQ(device()->CurrentScreen, 2);
    EXPECT_EQ(frameClass(), ApplicationContentContainerWithSLMControlBar::Class());

    // An overtaken answer that opens a message window is applied.
    ask(3);
    ask(4);
    receive(kScreenFocusSelect, record(3, 0, 0, 7, 1));
    EXPECT_EQ(device()->CurrentScreen, 3);
    EXPECT_EQ(counter->Count, 1);
    device()->PopupSignal = KitSlot();
}

// Both settings overviews use the same frame class: only the change of
// function makes the second a new frame, and the screen is asked for once.
TEST_F(ApplicationShellTest, AChangeOfFunctionRebuildsTheFrameOfTheNextScreen)
{
    upWith(3);
    ApplicationContentContainer* pFirst = m_App->ContentContainer;
    receive(kScreenFocusSelect, record(19));
    EXPECT_EQ(m_App->ContentContainer.get(), pFirst) << "same class, same function change: none";

    receive(kMeasFunction, le32(0));
    std::vector<Bytes> asked = sent(true);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), request(kScreenFocusSelect)), 1);
    receive(kScreenFocusSelect, record(3));
    EXPECT_NE(m_App->ContentContainer.get(), pFirst);
    EXPECT_EQ(frameClass(), ApplicationContentContainerDefault::Class());

    // Once only: the next screen of the same class keeps it.
    ApplicationContentContainer* pSecond = m_App->ContentContainer;
    receive(kScreenFocusSelect, record(19));
    EXPECT_EQ(m_App->ContentContainer.get(), pSecond);
}

TEST_F(ApplicationShellTest, SelectValuesReachTabsScreenOrPopupAndOthersAreTraced)
{
    upWith(1);
    struct SCase
    {
        uint8_t Select;
        bool Popup;
        const char* Trace;   // null: none
    };
    const SCase aCases[] = {
        // The tab bar's, the screen's and no one's, each range to its ends.
        {10, false, nullptr},
        {19, false, nullptr},
        {12, false, nullptr},
        {50, false, nullptr},
        {60, false, nullptr},
        {179, false, nullptr},
        {5, false, "Could not find a corresponding View Value for ID: 5"},
        {20, false, "Could not find a corresponding View Value for ID: 20"},
        {30, false, "Could not find a corresponding View Value for ID: 30"},
        {49, false, "Could not find a corresponding View Value for ID: 49"},
        {255, false, "Could not find a corresponding View Value for ID: 255"},
        // The popup's, with none open and then with one.
        {180, false, "Expecting an Opened Popup, but no Popup is opened"},
        {200, false, "Expecting an Opened Popup, but no Popup is opened"},
        {180, true, nullptr},
        {201, true, nullptr},
        {254, true, nullptr},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(int{c.Select});
        if (c.Popup && !popups()->IsPopupOpen())
            openPopup();
        m_Kit.ClearConsole();
        receive(kScreenFocusSelect, record(1, 0, c.Select));
        const std::string strOut = m_Kit.Console();
        if (c.Trace)
            EXPECT_NE(strOut.find(c.Trace), std::string::npos) << strOut;
        else
            EXPECT_EQ(strOut.find("Could not find"), std::string::npos) << strOut;
        EXPECT_EQ(strOut.find("Expecting an Opened Popup") != std::string::npos,
                  c.Trace && std::string(c.Trace).find("Popup") != std::string::npos);
    }
    auto* pFrame = EwCastObject<ApplicationContentContainerDefault>(m_App->ContentContainer.get());
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->TabBar.SelectedItem, 2) << "12: the third tab";
}

TEST_F(ApplicationShellTest, TheNextScreenKeyWalksTheResultTabsOfTheFunction)
{
    upWith(1);
    // The level meter's tabs: 1, 32, 2 and the settings (3), which is no
    // result screen.
    for (uint8_t u8Next : {32, 2, 1, 32})
    {
        SCOPED_TRACE(int{u8Next});
        shortKey(152);
        EXPECT_EQ(askedScreens(), (std::vector<uint8_t>{u8Next}));
        EXPECT_EQ(device()->CurrentScreen, u8Next);
    }
    EXPECT_EQ(screenClass(), TestResultTitleScreen<32>::Class());

    // Under a popup: nothing.
    openPopup();
    shortKey(152);
    EXPECT_TRUE(askedScreens().empty());
    while (popups()->IsPopupOpen())
        popups()->ClosePopup(nullptr);

    // In a frame without tabs: nothing.
    receive(kScreenFocusSelect, record(15));
    sent();
    shortKey(152);
    EXPECT_TRUE(askedScreens().empty());
}

// The level meter's tabs with the chart's disabled, as the global state
// would disable an entry.
class TabsWithADisabledChart : public DeviceMenuProvider
{
    KIT_CLASS(TabsWithADisabledChart, DeviceMenuProvider, "Test::TabsWithADisabledChart")
public:
    static constexpr int32_t kaScreens[] = {1, 32, 2, 3};
    int32_t OnGetScreen() override { return ID >= 0 && ID < 4 ? kaScreens[ID] : 0; }
    int32_t OnGetDisable() override { return ID == 1 ? 5 : 0; }
    KitString OnGetText() override { return ID >= 0 && ID < 4 ? KitString("tab") : KitString("Name Not Found"); }
};

TEST_F(ApplicationShellTest, ADisabledTabIsPassedOver)
{
    EnumsTopMenuProviderClasses.Slm = TabsWithADisabledChart::Class();
    upWith(1);
    for (uint8_t u8Next : {2, 1, 2})
    {
        SCOPED_TRACE(int{u8Next});
        shortKey(152);
        EXPECT_EQ(askedScreens(), (std::vector<uint8_t>{u8Next}));
    }
}

TEST_F(ApplicationShellTest, LockedKeysAndTouchesShowTheLockMarkAndGoNoFurther)
{
    upWith(1);
    for (int i = 0; i < 3; ++i)
        key(152, true);
    key(152, false);
    m_Kit.Settle();
    ASSERT_TRUE(device()->isTouchScreenLocked());
    EXPECT_TRUE(askedScreens().empty()) << "the release that ends the hold walks no tab";
    EXPECT_EQ(m_App->LockedScreen.get(), nullptr);

    struct SInput
    {
        const char* Name;
        std::function<void()> Do;
    };
    const SInput aInputs[] = {
        {"start key", [&] { shortKey(50); }},
        {"short next-screen key", [&] { shortKey(152); }},
        {"touch", [&] {
             m_App->DriveMultiTouchHitting(true, 0, KitPoint{240, 400});
             m_App->DriveMultiTouchHitting(false, 0, KitPoint{240, 400});
             m_Kit.Settle();
         }},
    };
    for (const SInput& input : aInputs)
    {
        SCOPED_TRACE(input.Name);
        if (m_App->LockedScreen && m_App->LockedScreen->Owner())
            m_App->Remove(m_App->LockedScreen);
        input.Do();
        ASSERT_NE(m_App->LockedScreen.get(), nullptr);
        EXPECT_EQ(m_App->LockedScreen->Owner(), m_App.get());
        EXPECT_TRUE(m_App->LockedScreen->Animating);
        EXPECT_TRUE(sent().empty()) << "no start, no screen";
        EXPECT_EQ(device()->CurrentScreen, 1);
    }
    // In the dark the lock mark stays away.
    m_App->Remove(m_App->LockedScreen);
    receive(static_cast<uint32_t>(ParametersRowByName("DISPLAY_BACKLIGHT_ON")->Pid), le32(0));
    shortKey(50);
    EXPECT_EQ(m_App->LockedScreen->Owner(), nullptr);
    EXPECT_FALSE(device()->isBacklightOn()) << "locked, a key does not wake";
}

TEST_F(ApplicationShellTest, TouchesRestartTheIdleTimeAndInTheDarkOnlyWake)
{
    const uint32_t kOffTime = static_cast<uint32_t>(ParametersRowByName("DISPLAY_OFF_TIME_VALUE")->Pid);
    const uint32_t kBacklight = static_cast<uint32_t>(ParametersRowByName("DISPLAY_BACKLIGHT_ON")->Pid);
    upWith(1);
    const auto touch = [&](KitPoint at) {
        const bool bTaken = m_App->DriveMultiTouchHitting(true, 0, at);
        m_App->DriveMultiTouchHitting(false, 0, at);
        return bTaken;
    };
    receive(kOffTime, le32(0));   // 5 s
    m_Kit.RunFor(3000, 100);
    touch(KitPoint{240, 400});
    m_Kit.RunFor(4900, 100);
    EXPECT_TRUE(sent().empty());
    m_Kit.RunFor(200, 100);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(kBacklight, le32(0))}));

    // The main-menu button in the dark: the display wakes, no menu opens.
    EXPECT_TRUE(touch(KitPoint{30, 60}));
    m_Kit.RunFor(500, 10);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(kBacklight, le32(1))}));
    // Lit, the same touch opens it.
    touch(KitPoint{30, 60});
    m_Kit.RunFor(500, 10);
    const std::vector<Bytes> after = sent();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0][8], static_cast<uint8_t>(ParametersRowByName("OPEN_MAIN_MENU")->Pid & 0xFF));
}

TEST_F(ApplicationShellTest, TheMenuAndBackKeysReachTheFrame)
{
    const uint32_t kOpenMainMenu = static_cast<uint32_t>(ParametersRowByName("OPEN_MAIN_MENU")->Pid);
    const uint32_t kScreenHandling = static_cast<uint32_t>(ParametersRowByName("SCREEN_HANDLING")->Pid);
    upWith(1);
    shortKey(149);
    shortKey(149);
    const Bytes open = message(kOpenMainMenu, le32(EwGetAutoObject(ParametersOPEN_MAIN_MENU)->Value));
    EXPECT_EQ(sent(), (std::vector<Bytes>{open, open}));

    // A top-level system screen: escape closes; a sub-page: escape is back.
    receive(kScreenFocusSelect, record(11));
    sent();
    shortKey(150);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(kScreenHandling, le32(1))}));
    receive(kScreenFocusSelect, record(12));
    sent();
    shortKey(150);
    shortKey(150);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(kScreenHandling, le32(0)), message(kScreenHandling, le32(0))}));
}
}  // namespace

namespace
{
TEST_F(ApplicationShellTest, TheUserInteractionQueryIsAnsweredEachTimeAndClearsTheMark)
{
    const uint32_t kInteraction = static_cast<uint32_t>(ParametersRowByName("WAS_ANY_USER_INTERACTION")->Pid);
    receive(kCoreIsStarted, le32(0));
    sent(true);
    // Up and running: answered once, nothing taken yet.
    receive(kScreenFocusSelect, record(1));
    const std::vector<Bytes> first = sent();
    EXPECT_NE(std::find(first.begin(), first.end(), message(kInteraction, le32(0))), first.end());

    struct SStep
    {
        const char* Name;
        bool KeyTaken;
        uint32_t Answer;
    };
    const SStep aSteps[] = {
        {"a taken key", true, 1},
        {"nothing since", false, 0},
        {"nothing again", false, 0},
        {"another key", true, 1},
    };
    for (const SStep& step : aSteps)
    {
        SCOPED_TRACE(step.Name);
        if (step.KeyTaken)
            shortKey(149);   // the menu key: the frame takes it
        sent();
        receive(kInteraction, le32(0));
        EXPECT_EQ(sent(), (std::vector<Bytes>{message(kInteraction, le32(step.Answer))}));
    }
}

TEST_F(ApplicationShellTest, ALoadedMeasurementOpensTheLoadSuccessPopup)
{
    const uint32_t kLoaded = static_cast<uint32_t>(ParametersRowByName("LOADED_MEASUREMENT_PATH")->Pid);
    upWith(1);
    const auto loaded = [](uint32_t u32Type) {
        Bytes payload = le32(u32Type);
        payload.resize(236, 0);
        return payload;
    };
    const Bytes open = message(kScreenFocusSelect, Bytes{1, 0, 0, 0, 128, 0, 1, 0});
    receive(kLoaded, loaded(0));
    EXPECT_TRUE(sent().empty()) << "no entry";
    receive(kLoaded, loaded(2));
    EXPECT_EQ(sent(), (std::vector<Bytes>{open}));
}

TEST_F(ApplicationShellTest, AWipeOverTheTopStripAsksForTheQuickMenuUnlessTheSystemDisplayHasTheInput)
{
    const uint32_t kQuickMenu = static_cast<uint32_t>(ParametersRowByName("OPEN_QUICK_MENU")->Pid);
    const uint32_t kInputControl = static_cast<uint32_t>(ParametersRowByName("INPUT_CONTROL_STATUS")->Pid);
    upWith(11);   // a system screen: nothing of the frame in the strip
    const auto wipe = [&] {
        m_App->DriveMultiTouchHitting(true, 0, KitPoint{300, 20});
        for (int32_t x = 290; x >= 150; x -= 20)
        {
            m_Kit.RunFor(16, 16);
            m_App->DriveMultiTouchMovement(0, KitPoint{x, 20});
        }
        m_App->DriveMultiTouchHitting(false, 0, KitPoint{150, 20});
        m_Kit.Settle();
    };
    const Bytes ask = message(kQuickMenu, le32(EwGetAutoObject(ParametersOPEN_QUICK_MENU)->Value));
    wipe();
    EXPECT_EQ(sent(), (std::vector<Bytes>{ask}));
    wipe();
    EXPECT_EQ(sent(), (std::vector<Bytes>{ask}));
    receive(kInputControl, le32(1));
    sent();
    wipe();
    EXPECT_TRUE(sent().empty());
}
}  // namespace
}  // namespace application_shell_test
