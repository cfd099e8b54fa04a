// The measurement display's root against a raw peer on the measurement
// program's path: the starting overlay through the handshake, and the start
// and stop keys on the wire.
#include "Application/ApplicationApplication.h"
#include "Components/ComponentsChart.h"
#include "DisplayLinkFixture.h"
#include "BoardSupport.h"
#include "ParamRegistry.h"
#include "Parameters/Parameters.h"
#include "ShadowFrameBuffer.h"
#include "Popups/PopupsPopupContainer.h"
#include "Popups/PopupsStatus.h"
#include "Utils/UtilsPopup.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

namespace application_application_test
{
namespace
{
using namespace displaytest;

// Wire ids of the measurement program.
constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kRunState = 67;
constexpr uint32_t kCoreIsStarted = 228;
constexpr uint32_t kInputControl = 307;

uint32_t pidOf(const char* pszName)
{
    return static_cast<uint32_t>(ParametersRowByName(pszName)->Pid);
}

class ApplicationApplicationTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        // The backlight word lives in the shared control block.
        EwBspTouchInit(480, 800, 480, 800);
        DeviceBacklight_set(1);
        m_App = KitNew<ApplicationApplication>();
        m_App->Initialize(KitPoint{480, 800});
    }
    void TearDown() override
    {
        closeAll();
        popups()->PopupContainer = nullptr;
        EwBspTouchDone();
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        DisplayLinkFixture::TearDown();
    }
    void key(int32_t iCode, bool bDown) { m_App->DriveKeyboardHitting(iCode, 0, bDown); }
    // Any popup class will do: the keys look only at whether one is open.
    void openPopup()
    {
        m_Data = KitNew<UtilsPopupData>();
        m_Data->PopupClass = PopupsWorkingMessage::Class();
        ASSERT_NE(popups()->PopupContainer.get(), nullptr);
        ASSERT_NE(popups()->OpenPopup(m_Data), nullptr);
        m_Kit.Settle();
    }
    void closeAll()
    {
        while (popups()->IsPopupOpen())
            popups()->ClosePopup(nullptr);
        m_Kit.Settle();
    }
    UtilsPopupManagerClass* popups() { return m_App->PopupManager; }

    KitRef<ApplicationApplication> m_App;
    KitRef<UtilsPopupData> m_Data;
};

TEST_F(ApplicationApplicationTest, TheOverlayStaysUntilTheFirstScreenAnswerAndReturnsOnARestart)
{
    ASSERT_TRUE(m_App->IsStarting());
    EXPECT_EQ(m_App->StartingOverlay->Bounds, EwNewRect(0, 0, 480, 800));
    EXPECT_EQ(m_App->StartingOverlay->Text.String, KitString("Working"));
    // On top of the slave strip and the title.
    EXPECT_EQ(m_App->StartingOverlay->Next(), nullptr);

    receive(kCoreIsStarted, le32(0));
    EXPECT_TRUE(device()->DeviceReady);
    EXPECT_TRUE(m_App->IsStarting()) << "ready, but no screen named yet";
    receive(kScreenFocusSelect, Bytes{1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(m_App->IsStarting());

    // The measurement program restarted: black again, and the popup that was
    // open is gone, until it names a screen anew.
    openPopup();
    openPopup();
    receive(kCoreIsStarted, le32(1));
    EXPECT_TRUE(m_App->IsStarting());
    EXPECT_FALSE(popups()->IsPopupOpen());
    EXPECT_EQ(m_App->PopupContainer->CountDialogs(), 0);
    receive(kScreenFocusSelect, Bytes{2, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(m_App->IsStarting());

    // Values other than 0 and 1 are no restart.
    receive(kCoreIsStarted, le32(5));
    EXPECT_FALSE(m_App->IsStarting());
}

TEST_F(ApplicationApplicationTest, StartOnReleaseStopOnPressEachTimeAndNotUnderAPopup)
{
    ready();
    struct SStep
    {
        const char* Name;
        int32_t Key;
        bool Down;
        bool PopupOpen;
        std::vector<Bytes> Sent;
    };
    const SStep aSteps[] = {
        {"start pressed", 50, true, false, {}},
        {"start released", 50, false, false, {message(kRunState, le32(1))}},
        {"start again while it holds 1", 50, true, false, {}},
        {"start released again", 50, false, false, {message(kRunState, le32(1))}},
        {"stop pressed", 53, true, false, {message(kRunState, le32(0))}},
        {"stop released", 53, false, false, {}},
        {"stop again while it holds 0", 53, true, false, {message(kRunState, le32(0))}},
        {"stop released again", 53, false, false, {}},
        {"start pressed under a popup", 50, true, true, {}},
        {"start released under a popup", 50, false, true, {}},
        {"stop pressed under a popup", 53, true, true, {}},
        {"stop released under a popup", 53, false, true, {}},
        {"another key", 51, true, false, {}},
        {"another key released", 51, false, false, {}},
    };
    for (const SStep& step : aSteps)
    {
        SCOPED_TRACE(step.Name);
        if (step.PopupOpen && !popups()->IsPopupOpen())
            openPopup();
        if (!step.PopupOpen)
            closeAll();
        key(step.Key, step.Down);
        EXPECT_EQ(sent(), step.Sent);
    }

    // The cycle-positions popup lets both keys through.
    closeAll();
    ComponentsCyclesPositionsPopupClass = PopupsWorkingMessage::Class();
    openPopup();
    key(50, true);
    key(50, false);
    key(53, true);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(kRunState, le32(1)), message(kRunState, le32(0))}));
    ComponentsCyclesPositionsPopupClass = nullptr;
}
TEST_F(ApplicationApplicationTest, TheBacklightGoesOffAfterTheIdleTimeAndTheNextKeyOnlyWakesIt)
{
    const uint32_t kOffTime = pidOf("DISPLAY_OFF_TIME_VALUE");
    const uint32_t kBacklight = pidOf("DISPLAY_BACKLIGHT_ON");
    receive(kCoreIsStarted, le32(0));
    receive(kScreenFocusSelect, Bytes{1, 0, 0, 0, 0, 0, 0, 0});
    sent();

    // Never, the value it starts with: no idle time at all.
    m_Kit.RunFor(4000000, 100000);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(device()->isBacklightOn());

    receive(kOffTime, le32(0));   // 5 s
    m_Kit.RunFor(3000, 100);
    key(51, true);   // restarts the idle time
    key(51, false);
    m_Kit.RunFor(4900, 100);
    EXPECT_TRUE(sent().empty());
    m_Kit.RunFor(200, 100);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(kBacklight, le32(0))}));
    EXPECT_FALSE(device()->isBacklightOn());

    // The start key in the dark wakes the display and starts nothing.
    key(50, true);
    key(50, false);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(kBacklight, le32(1))}));
    EXPECT_TRUE(device()->isBacklightOn());
    key(50, true);
    key(50, false);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(kRunState, le32(1))}));

    // The measurement program switches it off: not sent back, and the idle
    // time starts again.
    receive(kBacklight, le32(0));
    EXPECT_FALSE(device()->isBacklightOn());
    receive(kBacklight, le32(1));
    EXPECT_TRUE(device()->isBacklightOn());
    m_Kit.RunFor(4900, 100);
    EXPECT_TRUE(sent().empty());

    // While the system display has the input this root leaves the backlight
    // alone: no timer, no wake-up, and its own settings are not applied.
    receive(kInputControl, le32(1));
    m_Kit.RunFor(10000, 100);
    receive(kBacklight, le32(0));
    key(51, true);
    key(51, false);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(device()->isBacklightOn());

    // Given back: on, and the idle time runs again.
    receive(kInputControl, le32(0));
    m_Kit.RunFor(5100, 100);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(kBacklight, le32(0))}));

    // NEVER, and a value past it, keep it on.
    for (uint32_t u32Never : {6u, 9u})
    {
        SCOPED_TRACE(u32Never);
        key(51, true);
        key(51, false);
        receive(kOffTime, le32(0));
        receive(kOffTime, le32(u32Never));
        sent();
        m_Kit.RunFor(4000000, 100000);
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(device()->isBacklightOn());
    }
}
// Held, a key repeats every 750 ms: the first repetition is the hold.
TEST_F(ApplicationApplicationTest, HoldingTheScreenshotChordTogglesTheRequestOncePerHold)
{
    const uint32_t kScreenShot = pidOf("STORE_SCREEN_SHOT");
    ready();
    const auto hold = [&](int iRepetitions) {
        for (int i = 0; i <= iRepetitions; ++i)
            key(85, true);
        key(85, false);
        return sent();
    };
    EXPECT_TRUE(hold(0).empty()) << "a short press is no hold";
    EXPECT_EQ(hold(3), (std::vector<Bytes>{message(kScreenShot, le32(1))}));
    EXPECT_EQ(hold(1), (std::vector<Bytes>{message(kScreenShot, le32(0))}));
    receive(kInputControl, le32(1));
    sent();
    EXPECT_TRUE(hold(2).empty()) << "the system display has the input";
}

TEST_F(ApplicationApplicationTest, TheRestartChordHeldTenSecondsShowsRestartingAndSetsTheShutdownWord)
{
    EwBspKeyPadInit();
    ready();
    key(86, true);
    m_Kit.RunFor(9900, 100);
    key(86, false);
    m_Kit.RunFor(5000, 100);
    EXPECT_EQ(GetGlobalShutdownVal(), 0) << "let go before the ten seconds";

    key(86, true);
    m_Kit.RunFor(10100, 100);
    auto* pOverlay = EwCastObject<PopupsStartingMessageOverlay>(m_App->LastView());
    ASSERT_NE(pOverlay, nullptr);
    EXPECT_EQ(pOverlay->Text.String, KitString("Restarting UI..."));
    EXPECT_EQ(pOverlay->Bounds, EwNewRect(0, 0, 480, 800));
    EXPECT_EQ(GetGlobalShutdownVal(), 1);
    EwBspKeyPadDone();
}
TEST_F(ApplicationApplicationTest, LanguagePrecisionAndSeparatorFollowTheMeasurementProgram)
{
    struct SCase
    {
        const char* Parameter;
        uint32_t Value;
        int32_t Language;   // the kit's afterwards
        uint32_t Styles;    // bits 8 and 16 afterwards
    };
    const SCase aCases[] = {
        {"APPERANCE_LANGUAGE", 1, 1, 0},
        {"APPERANCE_LANGUAGE", 6, 6, 0},
        {"APPERANCE_LANGUAGE", 9, 0, 0},   // unknown: English
        {"APPERANCE_LANGUAGE", 3, 3, 0},
        {"APPERANCE_LANGUAGE", 0, 0, 0},
        {"SLM_EXTENDED_PRECISION", 1, 0, 8},
        {"DECIMAL_SEPARATOR", 1, 0, 8 | 16},
        {"SLM_EXTENDED_PRECISION", 0, 0, 16},
        {"DECIMAL_SEPARATOR", 0, 0, 0},
        {"DECIMAL_SEPARATOR", 1, 0, 16},
        {"DECIMAL_SEPARATOR", 7, 0, 0},
    };
    ready();
    KitSetStyles(2);   // a colour scheme, which the two bits leave alone
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Parameter << " " << c.Value);
        receive(pidOf(c.Parameter), le32(c.Value));
        EXPECT_EQ(KitGetLanguage(), c.Language);
        EXPECT_EQ(KitGetStyles(), 2u | c.Styles);
    }
    KitSetStyles(0);
}
// The answer to the screen-focus request is lost on the way: asked again
// every second until one arrives, then never again.
TEST_F(ApplicationApplicationTest, ALostScreenFocusAnswerIsAskedForAgainEverySecond)
{
    receive(kCoreIsStarted, le32(0));
    sent(true);
    m_Kit.RunFor(2100, 50);
    EXPECT_EQ(sent(true), (std::vector<Bytes>{request(kScreenFocusSelect), request(kScreenFocusSelect)}));
    EXPECT_TRUE(m_App->IsStarting());
    receive(kScreenFocusSelect, Bytes{1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(m_App->IsStarting());
    sent(true);
    m_Kit.RunFor(3000, 50);
    for (const Bytes& b : sent(true))
        EXPECT_NE(b, request(kScreenFocusSelect));
}
TEST_F(ApplicationApplicationTest, HoldingTheNextScreenKeyLocksAndUnlocksOncePerHold)
{
    ready();
    const auto holdTab = [&](int iRepetitions) {
        for (int i = 0; i <= iRepetitions; ++i)
            key(152, true);
        key(152, false);
        m_Kit.Settle();
    };
    // The screen-focus record asking to open a popup: screen and select 0,
    // the popup's id, command 1 (open), tab 0.
    const auto openPopup = [](uint8_t u8Id) { return message(kScreenFocusSelect, Bytes{0, 0, 0, 0, u8Id, 0, 1, 0}); };
    holdTab(0);
    EXPECT_FALSE(device()->isTouchScreenLocked()) << "a short press is no hold";
    EXPECT_TRUE(sent().empty());
    holdTab(3);
    EXPECT_TRUE(device()->isTouchScreenLocked());
    EXPECT_EQ(sent(), (std::vector<Bytes>{openPopup(2)}));

    // Locked: the start key is swallowed.
    key(50, true);
    key(50, false);
    EXPECT_TRUE(sent().empty());

    holdTab(1);
    EXPECT_FALSE(device()->isTouchScreenLocked());
    EXPECT_EQ(sent(), (std::vector<Bytes>{openPopup(3)}));

    // The measurement program toggles it too, each value a toggle.
    const uint32_t kToggle = pidOf("SCREEN_LOCK_TOGGLE");
    receive(kToggle, le32(1));
    EXPECT_TRUE(device()->isTouchScreenLocked());
    receive(kToggle, le32(1));
    EXPECT_FALSE(device()->isTouchScreenLocked());
    EXPECT_EQ(sent(), (std::vector<Bytes>{openPopup(2), openPopup(3)}));
    key(50, true);
    key(50, false);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(kRunState, le32(1))}));
}
TEST_F(ApplicationApplicationTest, EveryShowAndHideOfTheWorkingMessageAsksToOpenOrCloseIt)
{
    ready();
    const auto popup = [](uint8_t u8Command) { return message(kScreenFocusSelect, Bytes{0, 0, 0, 0, 89, 0, u8Command, 0}); };
    const uint32_t kShow = pidOf("SHOW_WORKING_MESSAGE");
    const uint32_t kHide = pidOf("HIDE_WORKING_MESSAGE");
    receive(kShow, le32(0));
    EXPECT_EQ(sent(), (std::vector<Bytes>{popup(1)}));
    receive(kHide, le32(0));
    EXPECT_EQ(sent(), (std::vector<Bytes>{popup(2)}));
    // The same values again are news again.
    receive(kShow, le32(0));
    EXPECT_EQ(sent(), (std::vector<Bytes>{popup(1)}));
    receive(kHide, le32(0));
    EXPECT_EQ(sent(), (std::vector<Bytes>{popup(2)}));
}
}  // namespace
}  // namespace application_application_test
