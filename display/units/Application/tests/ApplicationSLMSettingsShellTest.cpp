// The level meter's settings as the measurement display's root shows them,
// over a raw peer on the measurement program's path: the overview's entry opens its page in the settings
// frame, and the logging interval the measurement program sends grows the
// page's rows.
#include "Application/ApplicationApplication.h"
#include "Application/ApplicationContentContainer.h"
#include "TitleScreens.h"
#include "Application/ApplicationSLM_SettingsScreen.h"
#include "Application/ApplicationSLM_Set_ReportRecording.h"
#include "BoardSupport.h"
#include "Components/ComponentsSettingsItem.h"
#include "DisplayLinkFixture.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Menus/Menus.h"
#include "Popups/PopupsPopupContainer.h"
#include "ShadowFrameBuffer.h"
#include "Utils/UtilsPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/mman.h>
#include <vector>

namespace application_slm_settings_shell_test
{
namespace
{
using namespace displaytest;

// This id is used in both directions: a record received under it brings up a screen, and
// askedScreens looks for it among the messages sent.
constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kCoreIsStarted = 228;
constexpr uint32_t kPidInterval = 214;

// The screen number is the first of eight bytes and the other seven are zero, so record(3) is 3
// followed by seven zeros.
Bytes record(uint8_t u8Screen)
{
    return Bytes{u8Screen, 0, 0, 0, 0, 0, 0, 0};
}

// An extent counts from its owner's corner, so each owner's top left is added up to the root. A
// view at (10, 20) in a group at (0, 100) of a root at (0, 0) lands at (10, 120). Nothing is
// clipped, so a view scrolled out of sight still gets a rectangle.
KitRect onDisplay(CoreView& view)
{
    KitRect r = view.GetExtent();
    for (const CoreGroup* p = view.Owner(); p; p = p->Owner())
        r = KitMoveRect(r, p->Bounds.Point1);
    return r;
}

// The class tables are globals shared by the whole test program. They are saved before the root
// exists and put back once its screen is closed, so tests that follow find them unchanged.
class ApplicationSLMSettingsShellTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        // The two screens as the program's wiring registers them.
        m_SavedScreens = UtilsScreenClasses;
        // The index in the table is the screen number, which is why record(3) and record(4) bring
        // up these two classes.
        UtilsScreenClasses = TestTitleScreenTable();
        UtilsScreenClasses[3] = ApplicationSLM_SettingsScreen::Class();
        UtilsScreenClasses[4] = ApplicationSLM_Set_ReportRecording::Class();
        m_SavedMenus = EnumsTopMenuProviderClasses;
        EnumsTopMenuProviderClasses = MenusTopMenuClasses();
        m_SavedBars = ApplicationControlBarClasses;
        ApplicationControlBarClasses = {};
        EwBspTouchInit(480, 800, 480, 800);
        DeviceBacklight_set(1);
        // The tables above must be filled by now, or a lookup made while the root starts would
        // meet the former entries.
        m_App = KitNew<ApplicationApplication>();
        m_App->Initialize(KitPoint{480, 800});
        receive(kCoreIsStarted, le32(0));
        receive(kScreenFocusSelect, record(1));
        // What the start-up sent is taken out here and does not reach the tests.
        sent(true);
    }
    void TearDown() override
    {
        // Popups may be stacked, so closing goes on until none is open; settling then lets the
        // closing finish while the container is still attached.
        while (m_App->PopupManager->IsPopupOpen())
            m_App->PopupManager->ClosePopup(nullptr);
        m_Kit.Settle();
        m_App->PopupManager->PopupContainer = nullptr;
        // The screen is closed before its container is detached. The manager is fetched and not
        // owned by the root, so a container left in it would point into a root that is going away.
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        EwGetAutoObject(UtilsScreenManager)->ScreenContainer = nullptr;
        UtilsScreenClasses = m_SavedScreens;
        EnumsTopMenuProviderClasses = m_SavedMenus;
        ApplicationControlBarClasses = m_SavedBars;
        // Removing the shared memory name below keeps a later test from attaching to this one's
        // frame buffer.
        EwBspTouchDone();
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        DisplayLinkFixture::TearDown();
    }
    // Gives null when the current screen is of another class, so a null check also tells which
    // screen is up.
    template <class T>
    T* shownScreen()
    {
        return EwCastObject<T>(EwGetAutoObject(UtilsScreenManager)->GetCurrentScreen());
    }
    // A finger's tap, the layouts due run first as the main loop runs them.
    void touchAt(KitPoint at)
    {
        m_App->DoesNeedUpdate();
        m_App->DriveMultiTouchHitting(true, 0, at);
        m_Kit.RunFor(80, 10);
        // A layout that the press made due is run before the release, so the finger lifts over the
        // rows as they then stand.
        m_App->DoesNeedUpdate();
        m_App->DriveMultiTouchHitting(false, 0, at);
        m_Kit.RunFor(300, 10);
    }
    // Aims at the middle: a view from (0, 100) to (480, 180) is touched at (240, 140). The
    // position is taken before touchAt runs the layouts due, so the view must already have its
    // place.
    void touch(CoreView& view)
    {
        const KitRect r = onDisplay(view);
        touchAt(KitPoint{(r.Point1.X + r.Point2.X) / 2, (r.Point1.Y + r.Point2.Y) / 2});
    }
    // The size check comes first because bytes up to 18 are read. The eight bytes of the record
    // begin at 12, so b[12] is the screen number and b[18] the record's seventh byte, which must
    // be zero for the message to count. Reading takes the messages out, so a second call does not
    // see them again.
    std::vector<uint8_t> askedScreens()
    {
        std::vector<uint8_t> screens;
        for (const Bytes& b : sent())
            if (b.size() >= 20 && b[8] == kScreenFocusSelect && b[18] == 0)
                screens.push_back(b[12]);
        return screens;
    }

    KitRef<ApplicationApplication> m_App;
    UtilsScreenClassTable m_SavedScreens{};
    SEnumsTopMenuClasses m_SavedMenus{};
    SApplicationControlBarClasses m_SavedBars{};
};

TEST_F(ApplicationSLMSettingsShellTest, TheOverviewEntryOpensTheReportPageWhoseRowsFollowTheLoggingInterval)
{
    receive(kScreenFocusSelect, record(3));
    auto* pOverview = shownScreen<ApplicationSLM_SettingsScreen>();
    ASSERT_NE(pOverview, nullptr);
    // The entry is found by the screen it opens and not by its place, so the overview may be
    // reordered.
    ComponentsListItemBase* pEntry = nullptr;
    for (int32_t i = 0; i < pOverview->Menu.CountItems(); ++i)
        if (static_cast<ComponentsSettingsItem*>(pOverview->Menu.ItemAt(i))->Screen == 4)
            pEntry = pOverview->Menu.ItemAt(i);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(static_cast<ComponentsListItem*>(pEntry)->Caption.FormatString.ToUtf8(), "Report & Logging");
    sent();
    touch(*pEntry);
    EXPECT_EQ(askedScreens(), (std::vector<uint8_t>{4}));

    // The touch only asks for screen 4. The page comes up when the peer answers with this record,
    // so the order of asking and receiving matters.
    receive(kScreenFocusSelect, record(4));
    receive(kPidInterval, le32(0));
    auto* pPage = shownScreen<ApplicationSLM_Set_ReportRecording>();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(m_App->ContentContainer->GetClass(), ApplicationContentContainerMeasFunctionSettings::Class());
    EXPECT_FALSE(pPage->AudioRow.HasState(KitViewStateVisible));
    EXPECT_FALSE(pPage->WeatherRow.HasState(KitViewStateVisible));

    // The measurement program's answer to a chosen interval grows the page.
    receive(kPidInterval, le32(1));
    // Interval 1 brings the audio and weather rows but leaves the format row hidden, so the growth
    // is a choice of rows and not a showing of them all.
    EXPECT_TRUE(pPage->AudioRow.HasState(KitViewStateVisible));
    EXPECT_TRUE(pPage->WeatherRow.HasState(KitViewStateVisible));
    EXPECT_FALSE(pPage->FormatRow.HasState(KitViewStateVisible));
}
}  // namespace
}  // namespace application_slm_settings_shell_test
