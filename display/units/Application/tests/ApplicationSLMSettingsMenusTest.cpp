// The level meter's settings overview, its layout page and its marker menu
// on the widget bench: the entries their providers give, which screen an
// entry opens, and which layout value an entry sets.
#include "Application/ApplicationSLM_SettingsScreen.h"

#include "Components/ComponentsSettingsItem.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Menus/Menus.h"
#include "Parameters/Parameters.h"
#include "SettingsPagesBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace application_slm_settings_menus_test
{
namespace
{
using namespace displaytest;

// The same id serves both ways here: receiveValue plays a value in under it, and valuesSent picks
// out what the page sends back under it.
constexpr uint32_t kPidPanelLayout = 48;
constexpr uint32_t kPidSeriesEnabled = 31;

class ApplicationSLMSettingsMenusTest : public SettingsPagesBench
{
protected:
    // The cast is unchecked, so each row of the menu must be a ComponentsListItem. Captions come
    // in menu order, which lets a caller compare order as well as content.
    static std::vector<std::string> titles(ComponentsSettingsMenu& menu)
    {
        std::vector<std::string> aTitles;
        for (int32_t i = 0; i < menu.CountItems(); ++i)
            aTitles.push_back(static_cast<ComponentsListItem*>(menu.ItemAt(i))->Caption.FormatString.ToUtf8());
        return aTitles;
    }
    // The provider is asked for no count: entries are read from 0 until the not-found text comes
    // back. A gap in the indices would therefore end the list early, and a provider that lacks
    // that answer would keep the loop running.
    static std::vector<std::string> providerTexts(DeviceMenuProvider& provider)
    {
        std::vector<std::string> aTexts;
        for (int32_t i = 0; provider.GetTextByEnum(i) != EnumsNameNotFound(); ++i)
            aTexts.push_back(provider.GetTextByEnum(i).ToUtf8());
        return aTexts;
    }
    // The item is dereferenced at once and the cast is unchecked, so i must be the index of an
    // existing row that is a ComponentsSettingsItem.
    ComponentsSettingsItem& row(ComponentsSettingsMenu& menu, int32_t i)
    {
        return *static_cast<ComponentsSettingsItem*>(menu.ItemAt(i));
    }
};

// The expected captions come from a second provider made by the test, so a changed text needs no
// change here. The screen numbers, by contrast, are written out and must follow the menu.
TEST_F(ApplicationSLMSettingsMenusTest, TheOverviewListsItsProviderAndOpensThePageOfAnEntry)
{
    auto* pPage = addPage<ApplicationSLM_SettingsScreen>();
    KitRef<DeviceMenuProvider> provider = KitNew<MenusM_SLM_SETTINGS>();
    const std::vector<std::string> aExpected = providerTexts(*provider);
    // Two empty lists would compare equal, so an empty provider has to stop the test before the
    // comparison.
    ASSERT_FALSE(aExpected.empty());
    EXPECT_EQ(titles(pPage->Menu), aExpected);

    struct SCase { int32_t Index; int32_t Screen; };
    for (const SCase& c : {SCase{0, 4}, SCase{2, 5}, SCase{4, 7}, SCase{5, 8}, SCase{7, 43}})
    {
        SCOPED_TRACE(c.Index);
        // Screen 1 is the target of none of the cases. Without this reset a dead entry could go
        // unnoticed behind the screen an earlier case left.
        Device()->Screen = 1;
        pPage->Menu.ItemAt(c.Index)->Activate();
        RunFor(100);
        EXPECT_EQ(Device()->Screen, c.Screen);
    }
}

// A user who touches an entry as soon as the overview shows: the row under
// the finger must be the one the page keeps. A row built again while the
// finger is down takes the touch with it, on the display the tap is lost.
TEST_F(ApplicationSLMSettingsMenusTest, TheNewOverviewsFirstRowsAreTheRowsItKeeps)
{
    // The passes are stepped by hand from here, and the loop ends at the first one that gives the
    // menu a row. The press then comes as early as there is something to touch; 20 passes bound
    // the wait if no row appears.
    auto* pPage = AddWidget<ApplicationSLM_SettingsScreen>(EwNewRect(0, 0, 480, 590));
    for (int32_t i = 0; i < 20 && pPage->Menu.CountItems() == 0; ++i)
        Pass();
    ASSERT_GT(pPage->Menu.CountItems(), 0);
    // Only the address is kept, to be compared later. It must not be dereferenced, since a rebuilt
    // menu may have let this row go.
    const CoreView* pFirstRow = pPage->Menu.ItemAt(0);
    // The row's middle is 5 + 80 / 2 = 45, the y pressed below.
    Device()->Screen = 1;
    // The first row: 80 px high from the menu's top at 5.
    ASSERT_TRUE(Press(KitPoint{240, 45}));
    // The finger is still down while the page settles, because that is the span in which a rebuild
    // would swap the row. Releasing first would let the tap through and hide the loss.
    Settle();
    EXPECT_EQ(pPage->Menu.ItemAt(0), pFirstRow);
    Release();
    RunFor(100);
    EXPECT_EQ(Device()->Screen, 4);
}

TEST_F(ApplicationSLMSettingsMenusTest, TheSeriesEntrySwitchesItsParameterAndOpensNoScreen)
{
    auto* pPage = addPage<ApplicationSLM_SettingsScreen>();
    // Starting from 0 makes the expected 1 a real switch.
    receiveValue(kPidSeriesEnabled, 0);
    Device()->Screen = 3;
    // The row is looked up by its caption, so it may move within the menu; -1 stays if no caption
    // matches and fails the assertion below.
    int32_t iSeries = -1;
    for (int32_t i = 0; i < pPage->Menu.CountItems(); ++i)
        if (row(pPage->Menu, i).Caption.FormatString.ToUtf8() == "Measurement Series")
            iSeries = i;
    ASSERT_GE(iSeries, 0);
    // Unlike the static cast in row(), this cast checks the class and gives null for a row without
    // an on/off toggle.
    auto* pRow = EwCastObject<ComponentsSettingsItemOnOff>(&row(pPage->Menu, iSeries));
    ASSERT_NE(pRow, nullptr);
    // Sent() hands over what has gone out so far and empties it, so the next call holds the tap's
    // messages alone.
    Sent();
    tapOn(pRow->Toggle);
    EXPECT_EQ(valuesSent(Sent(), kPidSeriesEnabled), (std::vector<uint32_t>{1}));
    EXPECT_EQ(Device()->Screen, 3);
}

TEST_F(ApplicationSLMSettingsMenusTest, ALayoutEntrySetsTheValidMemberAtItsIndex)
{
    auto* pPage = addPage<ApplicationSLM_Set_Layout>();
    // This is the shared object, not a copy, so members hidden on it are hidden for the page's
    // menu too. The reference is held across all cases.
    KitRef<EnumsE_SLM_PANEL_LAYOUT> layout = EwGetAutoObject(ParametersSLM_PANEL_LAYOUT);
    receiveValue(kPidPanelLayout, 0);
    ASSERT_EQ(pPage->Menu.CountItems(), 3);
    EXPECT_EQ(titles(pPage->Menu), (std::vector<std::string>{"Small", "Medium", "Large"}));

    // With the first member hidden, entry i is the member after it.
    struct SCase { uint32_t HiddenIds; int32_t Index; uint32_t Sent; };
    // Bit n of the mask hides the member with id n. With bits 0 and 2 set, members 1 and 3 lead
    // the list, so entry 1 sends 3 and not its own index.
    const SCase aCases[] = {{0, 2, 2}, {0, 1, 1}, {1u << 0, 0, 1}, {1u << 0 | 1u << 2, 1, 3}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.HiddenIds << " " << c.Index);
        layout->OnSetManualHideByID(c.HiddenIds);
        // 5 is expected by no case, so each tap has a value to change.
        receiveValue(kPidPanelLayout, 5);
        Sent();
        tapOn(*pPage->Menu.ItemAt(c.Index));
        EXPECT_EQ(valuesSent(Sent(), kPidPanelLayout), (std::vector<uint32_t>{c.Sent}));
    }
    // The object was fetched and not made here, so its mask is cleared before the test lets go of
    // it.
    layout->OnSetManualHideByID(0);
}

TEST_F(ApplicationSLMSettingsMenusTest, ALockedConfigurationGreysEveryLayoutEntryWithItsReason)
{
    auto* pPage = addPage<ApplicationSLM_Set_Layout>();
    receiveValue(kPidPanelLayout, 0);
    // A series and a running measurement together leave the entries enabled; for this page the
    // lock alone greys them.
    ReceiveGlobalState(kSeriesActiveA, kMeasRunningB);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_TRUE(enabled(*pPage->Menu.ItemAt(i))) << i;
    ReceiveGlobalState(0, kConfigLockedB);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_FALSE(enabled(*pPage->Menu.ItemAt(i))) << i;
    Sent();
    // Tooltips raised earlier would spoil the count of exactly one below.
    ClearTooltips();
    // A greyed entry still answers a tap: it sends no value but raises one tooltip with the
    // reason.
    tapOn(*pPage->Menu.ItemAt(2));
    EXPECT_TRUE(valuesSent(Sent(), kPidPanelLayout).empty());
    ASSERT_EQ(Tooltips().size(), 1u);
    EXPECT_EQ(Tooltips()[0].Text, KitString("Configuration locked"));
}

TEST_F(ApplicationSLMSettingsMenusTest, TheMarkerMenuOpensTheThreeMarkerPages)
{
    auto* pPage = addPage<ApplicationSLM_Set_Markers>();
    KitRef<DeviceMenuProvider> provider = KitNew<MenusM_SLM_SETTINGS_EVENTS>();
    EXPECT_EQ(titles(pPage->Menu), providerTexts(*provider));
    ASSERT_EQ(pPage->Menu.CountItems(), 3);
    for (int32_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        // The pages are 38, 39 and 40 for entries 0 to 2, so starting each round at 37 shows that
        // the entry itself made the change.
        Device()->Screen = 37;
        pPage->Menu.ItemAt(i)->Activate();
        RunFor(100);
        EXPECT_EQ(Device()->Screen, 38 + i);
    }
}

TEST_F(ApplicationSLMSettingsMenusTest, Gallery)
{
    auto* pOverview = addPage<ApplicationSLM_SettingsScreen>();
    const KitPngImage overview = Gallery("SLM_SettingsScreen-overview");
    // Each earlier page is hidden before the next is added, so a picture shows one page alone.
    pOverview->OnSetVisible(false);
    auto* pLayout = addPage<ApplicationSLM_Set_Layout>();
    receiveValue(kPidPanelLayout, 1);
    const KitPngImage layout = Gallery("SLM_Set_Layout-medium");
    ReceiveGlobalState(0, kConfigLockedB);
    EXPECT_TRUE(Differs(layout, Gallery("SLM_Set_Layout-locked"), EwNewRect(0, 0, 480, 300)));
    pLayout->OnSetVisible(false);
    // Without this the marker menu would be pictured with the lock still set, and greying alone
    // could make it differ from the overview.
    ReceiveGlobalState(0, 0);
    addPage<ApplicationSLM_Set_Markers>();
    EXPECT_TRUE(Differs(overview, Gallery("SLM_Set_Markers-menu"), EwNewRect(0, 0, 480, 300)));
}
}  // namespace
}  // namespace application_slm_settings_menus_test
