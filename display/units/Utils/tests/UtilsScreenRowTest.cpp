// The row of result screens of a measurement function, in a kit root on the
// test clock. Built into the tests of both display programs: the row is the
// same in both, but only the measurement display turns a slide into a screen
// request and switches the live data with it.

#include "Application/ApplicationContentScreen.h"
#include "TitleScreens.h"
#include "Device/Device.h"
#include "Device/DeviceBuild.h"
#include "Enums/Enums.h"
#include "Menus/Menus.h"
#include "Parameters/Parameters.h"
#include "Strings/Strings.h"
#include "Utils/UtilsScreen.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace utils_screen_row_test
{
namespace
{
using namespace displaytest;

// Wire ids of the level meter's stream switches, as the measurement program
// knows them.
constexpr uint32_t kSlmPanel1Visible = 42;
constexpr uint32_t kSlmXtChartVisible = 41;
constexpr uint32_t kSlmSpectrumVisible = 331;

// The order of the enter and leave hooks of the screens below.
std::vector<std::string> g_aHooks;

class RecordingResultScreen : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(RecordingResultScreen, ApplicationMeasFunctionContentScreen, "Test::RecordingResultScreen")
public:
    void onEnterFunc(KitObject*) override { g_aHooks.push_back("enter result"); }
    void onLeaveFunc(KitObject*) override { g_aHooks.push_back("leave result"); }
};
class RecordingSettingsScreen : public ApplicationContentScreen
{
    KIT_CLASS(RecordingSettingsScreen, ApplicationContentScreen, "Test::RecordingSettingsScreen")
public:
    void onEnterFunc(KitObject*) override { g_aHooks.push_back("enter settings"); }
    void onLeaveFunc(KitObject*) override { g_aHooks.push_back("leave settings"); }
};

// The level meter's tab bar with the level-time chart behind global-state
// bit 5 of word A.
constexpr SMenusEntry kaChartBehindBit5[] = {
    {.Text = &StringsTXT_SCREEN_NUMERICAL, .Screen = 1},
    {.Text = &StringsTXT_SLM_XT_CHART, .Screen = 32, .DisableBits = {5}},
    {.Text = &StringsTXT_SCREEN_RTA, .Screen = 2},
};
constexpr SMenusTable kChartBehindBit5{kaChartBehindBit5, 3, 1, 4};
class ChartBehindBit5Provider : public MenusTableProvider
{
    KIT_CLASS(ChartBehindBit5Provider, MenusTableProvider, "Test::ChartBehindBit5Provider")
public:
    ChartBehindBit5Provider() : MenusTableProvider(kChartBehindBit5) {}
};

class UtilsScreenRowTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        g_aHooks.clear();
        m_SavedScreens = UtilsScreenClasses;
        m_SavedMenus = EnumsTopMenuProviderClasses;
        UtilsScreenClasses = TestTitleScreenTable();
        EnumsTopMenuProviderClasses = MenusTopMenuClasses();
        m_pContainer = AddWidget<UtilsScreenContainer>(EwNewRect(0, 0, 480, 800));
        m_pManager = KitNew<UtilsScreenManagerClass>();
        m_pManager->ScreenContainer = m_pContainer.get();
        Settle();
    }
    void TearDown() override
    {
        UtilsScreenClasses = m_SavedScreens;
        EnumsTopMenuProviderClasses = m_SavedMenus;
        WidgetBench::TearDown();
    }

    // What the shell does when the measurement program asks for a screen.
    void open(uint8_t u8Screen)
    {
        Device()->OnSetScreen(u8Screen);
        m_pManager->OpenScreenByView(UtilsScreenContainer::GetScreenClass(u8Screen));
        Settle();
    }
    // The ids of the screens in the row, in order.
    std::vector<int32_t> row()
    {
        std::vector<int32_t> aIds;
        for (int32_t i = 0; CoreView* pScreen = m_pContainer->GetScreenAtIndex(i); ++i)
            aIds.push_back(UtilsScreenContainer::GetScreenID(pScreen->GetClass()));
        return aIds;
    }
    int32_t focusedId() const
    {
        CoreView* pFocus = m_pContainer->Focus();
        return pFocus ? UtilsScreenContainer::GetScreenID(pFocus->GetClass()) : -1;
    }
    // A finger drag across the row from x to x, 10 pixels each 10 ms, still
    // down at the end.
    void drag(int32_t iFromX, int32_t iToX)
    {
        Press(KitPoint{iFromX, 300});
        RunFor(20);
        const int32_t iStep = iFromX < iToX ? 10 : -10;
        for (int32_t x = iFromX + iStep; iStep > 0 ? x <= iToX : x >= iToX; x += iStep)
        {
            MoveTo(KitPoint{x, 300});
            RunFor(10);
        }
    }
    void swipe(int32_t iFromX, int32_t iToX)
    {
        drag(iFromX, iToX);
        Release();
    }
    // The last value sent for each stream switch.
    static std::map<uint32_t, Bytes> lastStreams(const std::vector<SSent>& aSent)
    {
        std::map<uint32_t, Bytes> last;
        for (const SSent& sent : aSent)
            if (sent.Pid == kSlmPanel1Visible || sent.Pid == kSlmXtChartVisible || sent.Pid == kSlmSpectrumVisible)
                last[sent.Pid] = sent.Payload;
        return last;
    }
    static std::vector<int32_t> streamsOn()
    {
        return {EwGetAutoObject(ParametersSLM_PANEL_1_VISIBLE)->ID, EwGetAutoObject(ParametersSLM_XT_CHART_VISIBLE)->ID,
                EwGetAutoObject(ParametersSLM_SPECTRUM_VISIBLE)->ID};
    }

    UtilsScreenClassTable m_SavedScreens{};
    SEnumsTopMenuClasses m_SavedMenus{};
    KitRef<UtilsScreenContainer> m_pContainer;
    KitRef<UtilsScreenManagerClass> m_pManager;
};

TEST_F(UtilsScreenRowTest, TheLevelMetersRowHoldsItsResultScreensInTabOrderAndOpeningOneOnlyScrolls)
{
    // Held, as the tab bar holds it: an auto object nobody holds is reclaimed.
    const KitRef<EnumsE_MEAS_FUNCTION> function = EwGetAutoObject(ParametersMEAS_FUNCTION);
    function->OnSetID(3);
    open(1);
    ASSERT_EQ(row(), (std::vector<int32_t>{1, 32, 2}));
    EXPECT_EQ(focusedId(), 1);
    EXPECT_EQ(m_pManager->GetCurrentScreen(), m_pContainer->GetScreenAtIndex(0));
    EXPECT_EQ(function->ID, 0);
    EXPECT_TRUE(m_pContainer->SlideHandler.Enabled);
    const KitRef<CoreView> numerical = m_pContainer->GetScreenAtIndex(0);
    const KitRef<CoreView> spectrum = m_pContainer->GetScreenAtIndex(2);

    // Another screen of the same row: the same screens, scrolled to it.
    open(2);
    EXPECT_EQ(m_pContainer->GetScreenAtIndex(0), numerical.get());
    EXPECT_EQ(m_pContainer->GetScreenAtIndex(2), spectrum.get());
    EXPECT_EQ(m_pContainer->Outline.ScrollOffset, (KitPoint{-960, 0}));
    EXPECT_EQ(m_pContainer->SlideHandler.Offset, (KitPoint{-960, 0}));
    EXPECT_EQ(spectrum->GetExtent().Point1, (KitPoint{0, 0}));
    EXPECT_EQ(focusedId(), 2);
    EXPECT_EQ(m_pManager->GetCurrentScreen(), spectrum.get());

    // The reverberation time shares the level meter's sub-function value, but
    // not its row.
    open(10);
    EXPECT_EQ(row(), (std::vector<int32_t>{10, 18, 21}));
    EXPECT_EQ(focusedId(), 10);
    EXPECT_EQ(m_pContainer->Outline.ScrollOffset, (KitPoint{0, 0}));
    EXPECT_EQ(function->ID, 2);

    // Within the sound insulation each sub-function has its row.
    open(22);
    EXPECT_EQ(row(), (std::vector<int32_t>{22}));
    EXPECT_EQ(focusedId(), 22);
    open(27);
    EXPECT_EQ(row(), (std::vector<int32_t>{26, 27}));
    EXPECT_EQ(focusedId(), 27);
    EXPECT_EQ(m_pContainer->Outline.ScrollOffset, (KitPoint{-480, 0}));
}

TEST_F(UtilsScreenRowTest, ASettingsScreenOverAResultScreenLeavesTheResultFirst)
{
    UtilsScreenClasses[1] = RecordingResultScreen::Class();
    UtilsScreenClasses[3] = RecordingSettingsScreen::Class();
    open(1);
    ASSERT_EQ(row(), (std::vector<int32_t>{1, 32, 2}));
    open(3);
    EXPECT_EQ(m_pContainer->CountDialogs(), 1);
    EXPECT_NE(EwCastObject<RecordingSettingsScreen>(m_pManager->GetCurrentScreen()), nullptr);
    open(1);
    EXPECT_EQ(m_pContainer->CountDialogs(), 0);
    EXPECT_EQ(m_pManager->GetCurrentScreen(), m_pContainer->GetScreenAtIndex(0));
    EXPECT_EQ(g_aHooks, (std::vector<std::string>{"enter result", "leave result", "enter settings", "leave settings",
                                                  "enter result"}));
    // The row was kept under the settings screen.
    EXPECT_EQ(row(), (std::vector<int32_t>{1, 32, 2}));
}

TEST_F(UtilsScreenRowTest, OnlyResultScreenClassesHaveAnId)
{
    for (int32_t iId = 0; iId < 48; ++iId)
    {
        SCOPED_TRACE(iId);
        const KitClass* pClass = UtilsScreenClasses[static_cast<size_t>(iId)];
        const bool bResult = pClass && pClass->IsDerivedFrom(ApplicationMeasFunctionContentScreen::Class());
        EXPECT_EQ(UtilsScreenContainer::GetScreenID(pClass), bResult ? iId : 0);
    }
    EXPECT_EQ(UtilsScreenContainer::GetScreenID(TestTitleScreen::Class()), 0);
    EXPECT_EQ(UtilsScreenContainer::GetScreenID(nullptr), 0);
    // Each result id its own class: the row tells its screens apart by it.
    EXPECT_NE(UtilsScreenClasses[1], UtilsScreenClasses[32]);
}

TEST_F(UtilsScreenRowTest, ATabDisabledByTheGlobalStateLeavesTheRowAndTheShownScreenStays)
{
    EnumsTopMenuProviderClasses.Slm = ChartBehindBit5Provider::Class();
    struct SCase
    {
        uint8_t Shown;
        std::vector<int32_t> Row;
        int32_t Focused;
        int32_t Offset;
        std::vector<SScreenRequest> Requests;
    };
    const SCase aCases[] = {
        // The spectrum moves from the third place to the second.
        {2, {1, 2}, 2, -480, {}},
        // The chart itself goes: the row's first screen is shown and asked for.
        {32, {1, 2}, 1, 0, {{1, 0, 0}}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(int(c.Shown));
        ReceiveGlobalState(0, 0);
        open(1);
        open(c.Shown);
        ASSERT_EQ(row(), (std::vector<int32_t>{1, 32, 2}));
        Sent();

        ReceiveGlobalState(1u << 5, 0);
        EXPECT_EQ(row(), c.Row);
        EXPECT_EQ(focusedId(), c.Focused);
        EXPECT_EQ(m_pContainer->Outline.ScrollOffset.X, c.Offset);
        EXPECT_EQ(Device()->Screen, c.Focused);
        EXPECT_EQ(ScreenRequests(Sent()), c.Requests);
        // The manager names the screen of the new row, not one removed.
        ASSERT_NE(m_pManager->GetCurrentScreen(), nullptr);
        EXPECT_EQ(m_pManager->GetCurrentScreen(), m_pContainer->Focus());
        EXPECT_EQ(m_pManager->GetCurrentScreen()->Owner(), m_pContainer);
    }
    // Enabled again, the chart comes back in its place.
    ReceiveGlobalState(0, 0);
    EXPECT_EQ(row(), (std::vector<int32_t>{1, 32, 2}));
    EXPECT_EQ(focusedId(), 1);
    EXPECT_EQ(m_pManager->GetCurrentScreen(), m_pContainer->Focus());
}

TEST_F(UtilsScreenRowTest, ASwipeEndsOnTheNextScreenAndOnlyTheMeasurementDisplaySwitchesToIt)
{
    open(1);
    ASSERT_EQ(row(), (std::vector<int32_t>{1, 32, 2}));
    Sent();
    const std::vector<int32_t> before = streamsOn();

    drag(400, 50);
    // While the finger drags, both neighbours show part of themselves.
    EXPECT_LT(m_pContainer->SlideHandler.Offset.X, -300);
    EXPECT_EQ(streamsOn(), kSystemDisplayBuild ? before : (std::vector<int32_t>{1, 1, 1}));
    std::vector<SSent> aSent = Sent();
    Release();
    RunFor(2000);
    for (const SSent& sent : Sent())
        aSent.push_back(sent);

    EXPECT_EQ(m_pContainer->SlideHandler.Offset, (KitPoint{-480, 0}));
    EXPECT_EQ(m_pContainer->GetScreenAtIndex(1)->GetExtent().Point1, (KitPoint{0, 0}));
    if constexpr (kSystemDisplayBuild)
    {
        // The row slides all the same; nothing else changes.
        EXPECT_EQ(Device()->Screen, 1);
        EXPECT_EQ(Device()->CurrentScreen, 1);
        EXPECT_EQ(streamsOn(), before);
        EXPECT_EQ(aSent, std::vector<SSent>{});
    }
    else
    {
        EXPECT_EQ(Device()->Screen, 32);
        EXPECT_EQ(streamsOn(), (std::vector<int32_t>{0, 1, 0}));
        const std::map<uint32_t, Bytes> expected{
            {kSlmPanel1Visible, le32(0)}, {kSlmXtChartVisible, le32(1)}, {kSlmSpectrumVisible, le32(0)}};
        EXPECT_EQ(lastStreams(aSent), expected);
        EXPECT_EQ(ScreenRequests(aSent), (std::vector<SScreenRequest>{{32, 0, 0}}));
    }
}

TEST_F(UtilsScreenRowTest, ADragShorterThanTheResetSpaceSnapsBackAndAsksForNothing)
{
    open(1);
    Sent();
    swipe(400, 370);
    RunFor(1000);
    const std::vector<SSent> aSent = Sent();
    EXPECT_EQ(m_pContainer->SlideHandler.Offset, (KitPoint{0, 0}));
    EXPECT_EQ(Device()->Screen, 1);
    EXPECT_EQ(ScreenRequests(aSent), std::vector<SScreenRequest>{});
    // Screen 1's stream alone is on again (never on at all on the system
    // display).
    EXPECT_EQ(streamsOn(), (std::vector<int32_t>{kSystemDisplayBuild ? 0 : 1, 0, 0}));
}

TEST_F(UtilsScreenRowTest, ALockedRowSlidesButTheEndOfTheSlideChangesNothing)
{
    open(1);
    m_pContainer->MoveLocked = true;
    Sent();
    swipe(400, 50);
    RunFor(2000);
    EXPECT_EQ(m_pContainer->SlideHandler.Offset, (KitPoint{-480, 0}));
    EXPECT_EQ(Device()->Screen, 1);
    EXPECT_EQ(ScreenRequests(Sent()), std::vector<SScreenRequest>{});
}

#if !ZEL_SYSTEM_DISPLAY_BUILD
TEST_F(UtilsScreenRowTest, GalleryOfAScreenMidSlideAndSettled)
{
    open(1);
    const KitPngImage settled = Gallery("UtilsScreenContainer-settled");
    drag(400, 160);
    const KitPngImage& midSlide = Gallery("UtilsScreenContainer-mid-slide");
    // The titles of both screens lie across the middle of the row.
    EXPECT_TRUE(Differs(settled, midSlide, EwNewRect(0, 230, 480, 330)));
    Release();
    RunFor(2000);
}
#endif
}  // namespace
}  // namespace utils_screen_row_test
