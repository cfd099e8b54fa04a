// Touches on the measurement display's root over a raw peer on the
// measurement program's path: while a popup is open, no touch reaches the
// views behind the popup layer, not even the end of a press begun before
// the popup came; and a tap on a settings page reaches the control shown
// under the finger.
#include "Application/ApplicationApplication.h"
#include "Application/ApplicationPopupClasses.h"
#include "Application/ApplicationContentContainer.h"
#include "TitleScreens.h"
#include "Application/ApplicationSLM_SettingsScreen.h"
#include "Application/ApplicationSLM_Set_ReportRecording.h"
#include "BoardSupport.h"
#include "Components/ComponentsPushButton.h"
#include "DisplayLinkFixture.h"
#include "FrontisPopupTable.h"
#include "Menus/Menus.h"
#include "Parameters/ParametersCatalogue.h"
#include "Popups/PopupsAverageStipa.h"
#include "Popups/PopupsPopupContainer.h"
#include "ShadowFrameBuffer.h"
#include "Utils/UtilsPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <sys/mman.h>

namespace application_touch_layers_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kCoreIsStarted = 228;
constexpr uint32_t kPidInterval = 214;
constexpr uint8_t OPEN = 1;
// The screen's button lies under the save dialog's name editor.
const KitRect kButton = EwNewRect(40, 380, 440, 420);
const KitPoint kOnButton{240, 400};

class CTouchCounter : public KitObject
{
    KIT_CLASS(CTouchCounter, KitObject, "Test::TouchCounter")
public:
    void Count(KitObject*) { ++iCount; }
    void Activate(KitObject*) { ++iActivations; }
    int32_t iCount = 0;
    int32_t iActivations = 0;
};

class ApplicationTouchLayersTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        EwBspTouchInit(480, 800, 480, 800);
        DeviceBacklight_set(1);
        ApplicationPopupClasses = FrontisPopupClasses();
        m_SavedScreens = UtilsScreenClasses;
        UtilsScreenClasses = TestTitleScreenTable();
        m_App = KitNew<ApplicationApplication>();
        m_App->Initialize(KitPoint{480, 800});
        // Up and running: the start-up overlay has gone.
        receive(kCoreIsStarted, le32(0));
        receive(kScreenFocusSelect, Bytes{1, 0, 0, 0, 0, 0, 0, 0});
        // The screen behind: a button that counts its activations over a
        // touch area that counts every press reaching the screen.
        m_Counter = KitNew<CTouchCounter>();
        m_Content = KitNew<CoreGroup>();
        m_Content->OnSetBounds(EwNewRect(0, 0, 480, 800));
        m_Behind = KitNew<CoreSimpleTouchHandler>();
        m_Behind->SetArea(EwNewRect(0, 0, 480, 800));
        m_Behind->OnPress = KitSlot(m_Counter.get(), &CTouchCounter::Count);
        m_Content->Add(m_Behind, 0);
        m_Button = KitNew<ComponentsPushButton>();
        m_Button->OnSetBounds(kButton);
        m_Button->OnActivate = KitSlot(m_Counter.get(), &CTouchCounter::Activate);
        m_Content->Add(m_Button, 0);
        m_App->AddBehind(m_Content, m_App->PopupContainer);
        m_App->OnSetFocus(m_Content);
        m_Kit.Settle();
        sent(true);
    }
    void TearDown() override
    {
        while (m_App->PopupManager->IsPopupOpen())
            m_App->PopupManager->ClosePopup(nullptr);
        m_Kit.Settle();
        m_App->PopupManager->PopupContainer = nullptr;
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        EwGetAutoObject(UtilsScreenManager)->ScreenContainer = nullptr;
        UtilsScreenClasses = m_SavedScreens;
        ApplicationPopupClasses = {};
        EwBspTouchDone();
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        DisplayLinkFixture::TearDown();
    }
    void openPopup(uint16_t u16Id)
    {
        receive(kScreenFocusSelect, Bytes{0, 0, 0, 0, static_cast<uint8_t>(u16Id), static_cast<uint8_t>(u16Id >> 8), OPEN, 0});
        m_Kit.RunFor(600, 10);
    }
    void tap(KitPoint at)
    {
        m_App->DoesNeedUpdate();
        m_App->DriveMultiTouchHitting(true, 0, at);
        m_Kit.RunFor(80, 10);
        m_App->DoesNeedUpdate();
        m_App->DriveMultiTouchHitting(false, 0, at);
        m_Kit.RunFor(300, 10);
    }

    KitRef<ApplicationApplication> m_App;
    KitRef<CoreGroup> m_Content;
    KitRef<CoreSimpleTouchHandler> m_Behind;
    KitRef<ComponentsPushButton> m_Button;
    KitRef<CTouchCounter> m_Counter;
    UtilsScreenClassTable m_SavedScreens{};
};

TEST_F(ApplicationTouchLayersTest, AFingerDownWhenAPopupOpensEndsOnThePopupWithoutPressingTheScreen)
{
    // Without a popup the same touch presses the screen's button.
    tap(kOnButton);
    EXPECT_EQ(m_Counter->iActivations, 1);

    m_Counter->iActivations = 0;
    m_App->DriveMultiTouchHitting(true, 0, kOnButton);
    m_Kit.RunFor(80, 10);
    openPopup(70);
    KitRef<UtilsPopup> popup = m_App->PopupManager->GetCurrentPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(m_App->GetGrabbedView(0), nullptr);
    m_App->DriveMultiTouchHitting(false, 0, kOnButton);
    m_Kit.RunFor(300, 10);
    EXPECT_EQ(m_Counter->iActivations, 0);
    EXPECT_EQ(m_App->PopupManager->GetCurrentPopup(), popup.get());

    // The next touch on the popup belongs to the popup alone.
    m_Counter->iCount = 0;
    for (const KitPoint at : {kOnButton, KitPoint{240, 60}, KitPoint{240, 700}})
    {
        tap(at);
        EXPECT_EQ(m_Counter->iCount, 0) << at.X << "," << at.Y;
    }
    EXPECT_EQ(m_Counter->iActivations, 0);
}

KitRect onDisplay(CoreView& view)
{
    KitRect r = view.GetExtent();
    for (const CoreGroup* p = view.Owner(); p; p = p->Owner())
        r = KitMoveRect(r, p->Bounds.Point1);
    return r;
}

// The STIPA averaging on the root's popup layer: while a measurement runs
// (bit 1 of word B) a tap on its greyed CLOSE, on the cycle list and its
// add button or on the panel around them neither closes it nor switches
// the averaging off, and reaches nothing behind; once the run has ended
// CLOSE does both.
TEST_F(ApplicationTouchLayersTest, WhileAMeasurementRunsNoTapEndsTheStipaAveraging)
{
    const auto kGlobalStateB = static_cast<uint32_t>(ParametersRowByName("GLOBAL_STATE_SET_B")->Pid);
    const Bytes off = message(static_cast<uint32_t>(ParametersRowByName("STIPA_MEAS_AVRG_ACTIVE")->Pid), le32(0));
    const auto sentOff = [&] {
        const std::vector<Bytes> all = sent(true);
        return std::count(all.begin(), all.end(), off);
    };
    openPopup(119);
    KitRef<UtilsPopup> popup = m_App->PopupManager->GetCurrentPopup();
    auto* pAveraging = EwCastObject<PopupsAverageStipa>(popup.get());
    ASSERT_NE(pAveraging, nullptr);
    receive(kGlobalStateB, le32(1u << 1));
    m_Kit.RunFor(100, 10);
    m_App->DoesNeedUpdate();
    const KitRect b = pAveraging->Background.LeftButton.Bounds;
    const KitPoint o = pAveraging->Background.Bounds.Point1;
    const KitPoint close{o.X + (b.Point1.X + b.Point2.X) / 2, o.Y + (b.Point1.Y + b.Point2.Y) / 2};
    sent(true);
    m_Counter->iCount = 0;
    for (const KitPoint at : {close, KitPoint{240, 300}, KitPoint{395, 518}, KitPoint{240, 100}, KitPoint{240, 450}})
    {
        SCOPED_TRACE(testing::Message() << at.X << "," << at.Y);
        tap(at);
        EXPECT_EQ(m_App->PopupManager->GetCurrentPopup(), popup.get());
        EXPECT_EQ(sentOff(), 0);
    }
    EXPECT_EQ(m_Counter->iCount, 0);
    receive(kGlobalStateB, le32(0));
    m_Kit.RunFor(100, 10);

    // Eight cycles: the list's add button greys, and a tap on it does
    // nothing either.
    Bytes full;
    const auto put = [&](uint32_t u32) {
        const Bytes w = le32(u32);
        full.insert(full.end(), w.begin(), w.end());
    };
    for (int32_t i = 0; i < 2; ++i)
    {
        put(std::bit_cast<uint32_t>(0.6f));
        put(0x04010000);   // state OK, no prefix
    }
    for (int32_t i = 0; i < 8; ++i)
        for (uint32_t u32 : {std::bit_cast<uint32_t>(0.6f), std::bit_cast<uint32_t>(60.0f), 1u, 1u, 1u})
            put(u32);
    receive(static_cast<uint32_t>(ParametersRowByName("STIPA_AVERAGE_DATA")->Pid), full);
    m_Kit.RunFor(100, 10);
    m_App->DoesNeedUpdate();
    ComponentsPushButton& add = pAveraging->CycleList.AddButton;
    ASSERT_FALSE(add.HasState(KitViewStateEnabled));
    const KitRect a = onDisplay(add);
    sent(true);
    tap(KitPoint{(a.Point1.X + a.Point2.X) / 2, (a.Point1.Y + a.Point2.Y) / 2});
    EXPECT_EQ(m_App->PopupManager->GetCurrentPopup(), popup.get());
    EXPECT_TRUE(sent().empty());

    tap(close);
    EXPECT_EQ(sentOff(), 1);
}

class ApplicationSettingsTouchTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        m_SavedScreens = UtilsScreenClasses;
        UtilsScreenClasses = TestTitleScreenTable();
        UtilsScreenClasses[3] = ApplicationSLM_SettingsScreen::Class();
        UtilsScreenClasses[4] = ApplicationSLM_Set_ReportRecording::Class();
        m_SavedMenus = EnumsTopMenuProviderClasses;
        EnumsTopMenuProviderClasses = MenusTopMenuClasses();
        m_SavedBars = ApplicationControlBarClasses;
        ApplicationControlBarClasses = {};
        EwBspTouchInit(480, 800, 480, 800);
        DeviceBacklight_set(1);
        m_App = KitNew<ApplicationApplication>();
        m_App->Initialize(KitPoint{480, 800});
        receive(kCoreIsStarted, le32(0));
        receive(kScreenFocusSelect, Bytes{1, 0, 0, 0, 0, 0, 0, 0});
        sent(true);
    }
    void TearDown() override
    {
        while (m_App->PopupManager->IsPopupOpen())
            m_App->PopupManager->ClosePopup(nullptr);
        m_Kit.Settle();
        m_App->PopupManager->PopupContainer = nullptr;
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        EwGetAutoObject(UtilsScreenManager)->ScreenContainer = nullptr;
        UtilsScreenClasses = m_SavedScreens;
        EnumsTopMenuProviderClasses = m_SavedMenus;
        ApplicationControlBarClasses = m_SavedBars;
        EwBspTouchDone();
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        DisplayLinkFixture::TearDown();
    }
    // A finger's tap on the middle of a view as it is shown: the layouts due
    // run first, as the main loop runs them before it draws, and only then
    // the view's place is read.
    void touch(CoreView& view)
    {
        m_App->DoesNeedUpdate();
        const KitRect r = onDisplay(view);
        const KitPoint at{(r.Point1.X + r.Point2.X) / 2, (r.Point1.Y + r.Point2.Y) / 2};
        m_App->DriveMultiTouchHitting(true, 0, at);
        m_Kit.RunFor(80, 10);
        m_App->DoesNeedUpdate();
        m_App->DriveMultiTouchHitting(false, 0, at);
        m_Kit.RunFor(300, 10);
    }

    KitRef<ApplicationApplication> m_App;
    UtilsScreenClassTable m_SavedScreens{};
    SEnumsTopMenuClasses m_SavedMenus{};
    SApplicationControlBarClasses m_SavedBars{};
};

TEST_F(ApplicationSettingsTouchTest, EachMenuOfTheReportPageOpensItsOwnListFromATap)
{
    receive(kScreenFocusSelect, Bytes{4, 0, 0, 0, 0, 0, 0, 0});
    receive(kPidInterval, le32(0));
    KitRef<ApplicationSLM_Set_ReportRecording> page =
        EwCastObject<ApplicationSLM_Set_ReportRecording>(EwGetAutoObject(UtilsScreenManager)->GetCurrentScreen());
    ASSERT_TRUE(page);
    // Interval first: before the page's first layout its title lies where
    // the Spectra row ends up.
    for (ComponentsDropDownMenuBase* pMenu : {&page->Interval, &page->Spectra, &page->Interval})
    {
        touch(pMenu->Title);
        EXPECT_TRUE(pMenu->MenuOpen) << pMenu->ListTitle.ToUtf8();
        EXPECT_EQ(page->Interval.MenuOpen + page->Spectra.MenuOpen, 1);
        pMenu->CloseMenu(nullptr);
        m_Kit.Settle();
    }
}
}  // namespace
}  // namespace application_touch_layers_test
