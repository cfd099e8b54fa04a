// Settings menus on the test clock: which row each entry becomes, rows
// following the global state, the marked choice of the double-icon menu and
// its rebuild, and a menu in the gallery.
#include "Components/ComponentsSettingsItem.h"
#include "Components/ComponentsSettingsMenu.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "SettingsBench.h"
#include "Utils/UtilsColors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace components_settings_menu_test
{
namespace
{
using namespace displaytest;

// Builds whole settings menus from a provider and checks the rows they make, the marked choice and
// the rendered result. A menu gets its bitmaps and then its provider, and after Settle it holds
// one row per entry, in provider order. Later changes take two paths: edited provider entries
// reach the existing rows with the next global state message, while a new value of the double-icon
// menu's parameter replaces the rows.
class ComponentsSettingsMenuTest : public WidgetBench
{
protected:
    // No menu here has more than four rows, 4 x 85 = 340 of the 610 pixels, so all rows are in
    // view and row i begins at display y 100 + 85 * i.
    static constexpr KitRect kMenu{{0, 100}, {480, 710}};

    template <class T = ComponentsSettingsMenu>
    T* addMenu(CSettingsProvider* pProvider)
    {
        auto* pMenu = AddWidget<T>(kMenu);
        pMenu->SeparatorHeight = 0;
        pMenu->OnSetUpperListBitmap(KitLoadBitmap(ResSettingsListUpper));
        // The provider comes last, so the icon bitmap is already set when the rows are made.
        pMenu->OnSetTopMenuProvider(pProvider);
        Settle();
        return pMenu;
    }
    // Gives one value per row in provider order; hidden rows count too, so the length stays that
    // of the provider's list.
    static std::vector<bool> states(ComponentsMenuView_Screens* pMenu, uint32_t u32Flag)
    {
        std::vector<bool> out;
        for (int32_t i = 0; i < pMenu->CountItems(); ++i)
            out.push_back(pMenu->ItemAt(i)->HasState(u32Flag));
        return out;
    }
    static EnumsE_OFF_ON* onOff() { return EwGetAutoObject(ParametersSLM_MEAS_SERIES_ENABLED); }
};

TEST_F(ComponentsSettingsMenuTest, EntriesWithAParameterBecomeOnOffRowsThatKnowWhetherTheyLeadToAScreen)
{
    KitRef<CActivations> activations = KitNew<CActivations>();
    auto* pMenu = AddWidget<ComponentsSettingsMenu>(kMenu);
    // The slot is given to the menu before it has any rows; the tap at the end shows that rows
    // made later use it.
    pMenu->OnSetOnMenuItemActivate(activations->Slot());
    pMenu->OnSetUpperListBitmap(KitLoadBitmap(ResSettingsListUpper));
    // A parameter makes the entry an on/off row, and its screen number decides opensScreen: 0
    // gives false, 31 gives true.
    pMenu->OnSetTopMenuProvider(MakeSettingsProvider({
        {"Display"},
        {"Measurement series", "", "", 0, false, 0, onOff()},
        {"Markers", "", "", 0, false, 31, onOff()},
    }));
    Settle();
    // Stops the test on a wrong count, before ItemAt is asked for rows that do not exist.
    ASSERT_EQ(pMenu->CountItems(), 3);
    auto* pPlain = EwCastObject<ComponentsSettingsItem>(pMenu->ItemAt(0));
    auto* pSwitch = EwCastObject<ComponentsSettingsItemOnOff>(pMenu->ItemAt(1));
    auto* pScreen = EwCastObject<ComponentsSettingsItemOnOff>(pMenu->ItemAt(2));
    ASSERT_NE(pPlain, nullptr);
    // An on/off row is also a ComponentsSettingsItem, so the first cast alone would accept it;
    // this one shows that the row is a plain one.
    EXPECT_EQ(EwCastObject<ComponentsSettingsItemOnOff>(pPlain), nullptr);
    ASSERT_NE(pSwitch, nullptr);
    ASSERT_NE(pScreen, nullptr);
    EXPECT_FALSE(pSwitch->opensScreen);
    EXPECT_TRUE(pScreen->opensScreen);
    EXPECT_EQ(pSwitch->Toggle.Parameter.get(), onOff());
    // In provider order, each the menu's width, with the screen's icons.
    for (int32_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        auto* pRow = static_cast<ComponentsSettingsItem*>(pMenu->ItemAt(i));
        EXPECT_EQ(pRow->Bounds.Point2.X - pRow->Bounds.Point1.X, 480);
        EXPECT_EQ(pRow->Bounds.Point1.Y, 85 * i);
        EXPECT_EQ(pRow->IconBitmap.get(), KitLoadBitmap(ResSettingsListUpper));
        EXPECT_EQ(pRow->Icon.FrameNumber, i);
    }
    // A row's activation reaches the menu's slot.
    Tap(KitPoint{150, 100 + 40}, 80);
    RunFor(100);
    // The tap at y 140 falls in the first row, which covers 100 to 185. The sender is the row
    // itself and not the menu.
    EXPECT_EQ(activations->Senders, (std::vector<KitObject*>{pPlain}));
}

TEST_F(ComponentsSettingsMenuTest, AGlobalStateChangeMakesEveryRowReadItsEntryAgain)
{
    // The pointer is kept so that the test can edit the entries while the menu is using them.
    CSettingsProvider* pProvider = MakeSettingsProvider({{"Display"}, {"Network"}, {"Bluetooth"}});
    auto* pMenu = addMenu(pProvider);
    EXPECT_EQ(states(pMenu, KitViewStateEnabled), (std::vector<bool>{true, true, true}));

    // The provider's answers follow the device state; the rows follow at
    // the next change of a word, not before.
    pProvider->Entries[1].Disable = kOngoingBit;
    pProvider->Entries[2].Hide = true;
    Settle();
    EXPECT_EQ(states(pMenu, KitViewStateEnabled), (std::vector<bool>{true, true, true}));
    // The message just makes the rows ask again; what they then show comes from the edited Disable
    // and Hide values.
    ReceiveGlobalState(0, kWordBOngoing);
    EXPECT_EQ(states(pMenu, KitViewStateEnabled), (std::vector<bool>{true, false, true}));
    // The hidden row stays in the menu and stays enabled: hiding and disabling are separate
    // states.
    EXPECT_EQ(states(pMenu, KitViewStateVisible), (std::vector<bool>{true, true, false}));

    pProvider->Entries[1].Disable = 0;
    pProvider->Entries[2].Hide = false;
    ReceiveGlobalState(0, 0);
    EXPECT_EQ(states(pMenu, KitViewStateEnabled), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(states(pMenu, KitViewStateVisible), (std::vector<bool>{true, true, true}));
}

TEST_F(ComponentsSettingsMenuTest, TheDoubleIconMenuMarksTheCurrentChoiceAndRebuildsWhenItChanges)
{
    KitRef<EnumsE_SLM_PANEL_LAYOUT> layout = KitNew<EnumsE_SLM_PANEL_LAYOUT>();
    // The value is matched with the row's index, so 2 marks the third row.
    layout->SetIDPure(2);
    auto* pMenu = AddWidget<ComponentsSettingsMenuDoubleIcon>(kMenu);
    pMenu->OnSetIconRight(KitLoadBitmap(ResSettingsListUpper));
    pMenu->OnSetParameter(layout);
    pMenu->OnSetTopMenuProvider(MakeSettingsProvider({{"Layout 1"}, {"Layout 2"}, {"Layout 3"}, {"Layout 4"}}));
    Settle();
    ASSERT_EQ(pMenu->CountItems(), 4);
    // Asks the menu for its rows on every call, because a rebuild replaces them and kept pointers
    // would show the old ones.
    const auto marked = [pMenu] {
        std::vector<bool> out;
        for (int32_t i = 0; i < pMenu->CountItems(); ++i)
            out.push_back(static_cast<ComponentsTouchControl*>(pMenu->ItemAt(i))->Selected);
        return out;
    };
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, true, false}));
    auto* pRow = EwCastObject<ComponentsItemWithSecondIcon>(pMenu->ItemAt(2));
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->SecondIconBitmap.get(), KitLoadBitmap(ResSettingsListUpper));
    EXPECT_EQ(pRow->SecondIcon.FrameNumber, 2);
    // The marked row shows the selected background at its left edge.
    const SRgb selected = RgbOf(EwGetVariantOfColor(ResColorItemSelectedBg));
    Render();
    // Row 2 covers y 270 to 355, so 310 lies inside it; the same spot in row 1 is at 225.
    EXPECT_EQ(Rgb(2, 100 + 2 * 85 + 40), selected);
    EXPECT_NE(Rgb(2, 100 + 1 * 85 + 40), selected);

    // The reference keeps the old row alive after the menu lets go of it. Otherwise a new row
    // could get the same address, and Owner() could not be read below.
    KitRef<ComponentsListItemBase> before = pMenu->ItemAt(0);
    layout->OnSetID(0);
    Settle();
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false, false}));
    EXPECT_NE(pMenu->ItemAt(0), before.get());
    EXPECT_EQ(before->Owner(), nullptr);
}

TEST_F(ComponentsSettingsMenuTest, Gallery)
{
    AddScreenBackground(Container());
    Receive(onOff(), le32(1));
    auto* pMenu = addMenu(MakeSettingsProvider({
        {"Display", "Brightness, colours"},
        {"Measurement series", "", "", 0, false, 0, onOff()},
        {"Network", "", "Measuring", kOngoingBit},
        {"Date and time", "12:00, 1 Jan 2027"},
    }));
    const KitPngImage menu = Gallery("SettingsMenu-four-entries");
    // The second picture, with the menu hidden, shows that the first one held more than the
    // background within the menu's rectangle.
    pMenu->OnSetVisible(false);
    Settle();
    EXPECT_TRUE(Differs(menu, Render(), kMenu));
}
}  // namespace
}  // namespace components_settings_menu_test
