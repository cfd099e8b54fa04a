// The screen manager with the screens that are no result screens, in a kit
// root on the test clock.

#include "TitleScreens.h"
#include "Device/Device.h"
#include "Utils/UtilsScreen.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace utils_screen_test
{
namespace
{
using namespace displaytest;

// Records the order of the enter and leave hooks of every screen.
std::vector<std::string> g_aHooks;

// Two separate classes let a cast tell which screen is current, and the letter in each hook string
// tells whose hook ran.
class RecordingScreenA : public UtilsScreenView
{
    KIT_CLASS(RecordingScreenA, UtilsScreenView, "Test::RecordingScreenA")
public:
    void onEnterFunc(KitObject*) override { g_aHooks.push_back("enter A"); }
    void onLeaveFunc(KitObject*) override { g_aHooks.push_back("leave A"); }
};
class RecordingScreenB : public UtilsScreenView
{
    KIT_CLASS(RecordingScreenB, UtilsScreenView, "Test::RecordingScreenB")
public:
    void onEnterFunc(KitObject*) override { g_aHooks.push_back("enter B"); }
    void onLeaveFunc(KitObject*) override { g_aHooks.push_back("leave B"); }
};

// Each test gets its own container and manager, but UtilsScreenClasses is global. The fixture
// therefore swaps in the test table and puts the saved one back, so that later tests in the same
// process don't see it.
class UtilsScreenTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        // The hook list outlives a single test, so entries from an earlier one would break the
        // exact comparisons below.
        g_aHooks.clear();
        m_Saved = UtilsScreenClasses;
        UtilsScreenClasses = TestTitleScreenTable();
        m_pContainer = AddWidget<UtilsScreenContainer>(EwNewRect(0, 0, 480, 800));
        m_pManager = KitNew<UtilsScreenManagerClass>();
        m_pManager->ScreenContainer = m_pContainer.get();
        Settle();
    }
    void TearDown() override
    {
        UtilsScreenClasses = m_Saved;
        WidgetBench::TearDown();
    }

    UtilsScreenClassTable m_Saved{};
    KitRef<UtilsScreenContainer> m_pContainer;
    KitRef<UtilsScreenManagerClass> m_pManager;
};

TEST_F(UtilsScreenTest, AnIdWithoutScreenGivesNoClassAndOneTracePerRequest)
{
    for (int32_t iId : {0, 16, 45, 46, 47, 48, 255, -1})
    {
        SCOPED_TRACE(iId);
        // Cleared for each id, so a trace left by the previous id cannot satisfy this one.
        m_Kit.ClearConsole();
        EXPECT_EQ(UtilsScreenContainer::GetScreenClass(iId), nullptr);
        const std::string strOut = m_Kit.Console();
        const size_t uAt = strOut.find("Screen not Found");
        ASSERT_NE(uAt, std::string::npos);
        // Searching again from one past the first hit proves there is no second trace.
        EXPECT_EQ(strOut.find("Screen not Found", uAt + 1), std::string::npos);
    }
    // The counterpart: an id that has a screen shows that the lookup doesn't simply fail for
    // everything.
    EXPECT_EQ(UtilsScreenContainer::GetScreenClass(3), TestTitleScreen::Class());
}

TEST_F(UtilsScreenTest, ANewScreenLeavesTheCurrentOneBeforeItEnters)
{
    m_pManager->OpenScreenByView(RecordingScreenA::Class());
    // Read without a Settle in between: the new screen has to be current as soon as the open call
    // returns.
    UtilsScreenView* pA = m_pManager->GetCurrentScreen();
    ASSERT_NE(EwCastObject<RecordingScreenA>(pA), nullptr);
    m_pManager->OpenScreenByView(RecordingScreenB::Class());
    Settle();
    EXPECT_EQ(g_aHooks, (std::vector<std::string>{"enter A", "leave A", "enter B"}));
    EXPECT_NE(EwCastObject<RecordingScreenB>(m_pManager->GetCurrentScreen()), nullptr);
    // One dialog, not two: A has gone from the container and isn't merely covered by B.
    EXPECT_EQ(m_pContainer->CountDialogs(), 1);

    m_pManager->CloseScreen();
    Settle();
    EXPECT_EQ(g_aHooks.back(), "leave B");
    EXPECT_EQ(m_pManager->GetCurrentScreen(), nullptr);
    EXPECT_EQ(m_pContainer->CountDialogs(), 0);
}

TEST_F(UtilsScreenTest, AClassThatIsNoScreenIsRefusedAndTheCurrentScreenStays)
{
    m_pManager->OpenScreenByView(RecordingScreenA::Class());
    // Kept as a pointer so that the later checks prove the very same object stays, not a fresh
    // screen of the same class.
    UtilsScreenView* pA = m_pManager->GetCurrentScreen();
    m_Kit.ClearConsole();
    UtilsScreenData* pData = m_pManager->OpenScreenByView(ComponentsView::Class());
    ASSERT_NE(pData, nullptr);
    // The returned record still names the refused class, so a non-null record doesn't mean that a
    // screen opened.
    EXPECT_EQ(pData->ViewClass, ComponentsView::Class());
    EXPECT_NE(m_Kit.Console().find("ScreenManager, Exception: Unhandled view class. Please derive from Utils::ScreenView."),
              std::string::npos);
    EXPECT_EQ(m_pManager->GetCurrentScreen(), pA);
    // Neither a leave nor a second enter: the refusal comes before the current screen is touched.
    EXPECT_EQ(g_aHooks, std::vector<std::string>{"enter A"});

    // Without a class a record comes back and nothing opens.
    EXPECT_NE(m_pManager->OpenScreenByView(nullptr), nullptr);
    EXPECT_EQ(m_pManager->GetCurrentScreen(), pA);
}

TEST_F(UtilsScreenTest, TheTitleScreenShowsTheTitleOfTheScreenIdTheDeviceHolds)
{
    Device()->OnSetScreen(3);
    Settle();
    Sent();
    m_pManager->OpenScreenByView(UtilsScreenContainer::GetScreenClass(3));
    Settle();
    UtilsScreenView* pScreen = m_pManager->GetCurrentScreen();
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->Caption, EwGetAutoObject(DeviceScreenHelper)->ToString(3));
    // Two empty strings would pass the comparison above, so the title must also have text.
    EXPECT_FALSE(pScreen->Caption == KitString(""));
    Render();
    // One pixel away from the text serves as background. The scan then walks row 350 from x = 40
    // to 439 and stops at the first pixel that differs.
    const SRgb background = Rgb(240, 100);
    bool bText = false;
    for (int32_t x = 40; x < 440 && !bText; ++x)
        bText = !(Rgb(x, 350) == background);
    EXPECT_TRUE(bText);
    Gallery("TestTitleScreen-settings");
}
}  // namespace
}  // namespace utils_screen_test
