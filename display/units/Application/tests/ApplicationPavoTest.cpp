// The system display's root as the measurement display's build compiles it:
// the quick menu's screenshot entry, which asks the system display's root
// for a shot only in the system display's build, here only closes the menu.
#include "Application/ApplicationPavo.h"
#include "Application/ApplicationPopupClasses.h"
#include "Device/DeviceBuild.h"
#include "DisplayLinkFixture.h"
#include "Parameters/Parameters.h"
#include "Popups/PopupsMenus.h"
#include "Popups/PopupsPopupContainer.h"
#include "Utils/UtilsPopup.h"

#include <gtest/gtest.h>

#include <vector>

namespace application_pavo_test
{

// Builds only where kSystemDisplayBuild is false, then drives an ApplicationPavo root with link
// records and touches. The fixture replaces the global popup class table with one whose only entry
// is the quick menu, and puts the saved table back at the end. The test opens that menu by a
// record, taps one of its entries, and expects the menu closed and no record sent for the
// screenshot parameter.
static_assert(!kSystemDisplayBuild, "the measurement display's build of the units");

namespace
{
using namespace displaytest;

constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kCoreIsStarted = 228;

class ApplicationPavoTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        m_SavedPopups = ApplicationPopupClasses;
        ApplicationPopupClasses = {};
        ApplicationPopupClasses[41].Class = PopupsQuickMenu::Class();
        m_App = KitNew<ApplicationPavo>();
        m_App->Initialize(KitPoint{480, 800});
    }
    void TearDown() override
    {
        UtilsPopupManagerClass* pPopups = m_App->PopupManager;
        while (pPopups->IsPopupOpen())
            pPopups->ClosePopup(nullptr);
        m_Kit.Settle();
        pPopups->PopupContainer = nullptr;
        ApplicationPopupClasses = m_SavedPopups;
        DisplayLinkFixture::TearDown();
    }
    void touch(bool bDown, KitPoint at)
    {
        m_App->DoesNeedUpdate();
        m_App->DriveMultiTouchHitting(bDown, 0, at);
    }

    KitRef<ApplicationPavo> m_App;
    ApplicationPopupClassTable m_SavedPopups{};
};

TEST_F(ApplicationPavoTest, TheQuickMenusScreenshotEntryOnlyClosesTheMenu)
{
    receive(kCoreIsStarted, le32(0));
    // Bytes 4 and 5 hold the popup id, low byte first, so 41, 0 is popup 41, the one class SetUp
    // registered; the 1 after them is the open command.
    receive(kScreenFocusSelect, Bytes{11, 0, 0, 0, 41, 0, 1, 0});
    m_Kit.RunFor(400, 10);
    // Proves the menu is really up; without it the closed check below would also pass if nothing
    // had ever opened.
    ASSERT_NE(EwCastObject<PopupsQuickMenu>(m_App->PopupManager->GetCurrentPopup()), nullptr);
    sent(true);

    touch(true, KitPoint{370, 25});
    m_Kit.RunFor(60, 10);
    touch(false, KitPoint{370, 25});
    m_Kit.RunFor(1000, 10);
    EXPECT_FALSE(m_App->PopupManager->IsPopupOpen());
    const uint32_t u32ScreenShot = static_cast<uint32_t>(EwGetAutoObject(ParametersSTORE_SCREEN_SHOT)->Pid);
    // The parameter id sits in bytes 8 and 9 of a sent record, low byte first.
    for (const Bytes& b : sent())
        EXPECT_NE(b[8] | b[9] << 8, static_cast<int>(u32ScreenShot)) << "no screenshot asked for";
}
}  // namespace
}  // namespace application_pavo_test
