/*
 * Fills a coloured bar with a horizontal menu and turns the item the user picks into a screen
 * change. The menu hands the chosen item to onMenuItemActivated, which passes its Screen to the
 * device or publishes a calibration request, and then signals OnFunctionSelected. Layout passes
 * stretch both views to the new size and fit the item width to it.
 */
#include "Components/ComponentsSystemFunctions.h"

#include "Components/ComponentsListItem.h"
#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Menus/Menus.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"

ComponentsSystemFunctions::ComponentsSystemFunctions()
{
    OnSetBounds(EwNewRect(0, 0, 410, 60));
    Background.OnSetBounds(EwNewRect(0, 0, 410, 230));
    Background.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Add(&Background, 0);
    Menu.OnSetBounds(EwNewRect(0, 0, 410, 225));
    Menu.OnSetHorizontalMode(true);
    Menu.OnSetItemHeight(60);
    Menu.OnSetItemWidth(100);
    Menu.OnSetInvertListOrder(true);
    Menu.OnSetAppearance(EwGetAutoObject(ConfigsMenuItemMainMenuSettingsConfig));
    Menu.OnSetOnMenuItemActivate(KitSlot(this, &ComponentsSystemFunctions::onMenuItemActivated));
    Menu.OnSetUpperListBitmap(KitLoadBitmap(ResSystemFunctions));
    Menu.OnSetTopMenuProvider(KitNew<MenusM_MAIN_MENU>());
    Add(&Menu, 0);
}

void ComponentsSystemFunctions::onMenuItemActivated(KitObject* pSender)
{
    auto* pItem = EwCastObject<ComponentsMenuItem_Screen_Popup>(pSender);
    // A sender of another type, or an item with Screen 0, starts nothing, so OnFunctionSelected
    // stays silent too.
    if (!pItem || pItem->Screen == 0)
        return;
    if (pItem->Screen == CALIBRATION_SCREEN)
        EwGetAutoObject(ParametersOPEN_CALIB_SCREEN)->Publish();
    else
        EwGetAutoObject(DeviceDevice)->OnSetScreen(static_cast<uint8_t>(pItem->Screen));
    EwSignal(OnFunctionSelected, this);
}

void ComponentsSystemFunctions::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    KitRect menu = Menu.Bounds;
    menu.Point2 = size;
    Menu.OnSetBounds(menu);
    KitRect back = Background.Bounds;
    back.Point2 = size;
    Background.OnSetBounds(back);
    // Integer division: a width of 410 gives 82 per item in place of the constructor's 100, and
    // 412 also gives 82 with 2 pixels left over.
    if (Menu.ItemWidth != size.X / ITEMS_PER_ROW)
        Menu.OnSetItemWidth(size.X / ITEMS_PER_ROW);
}

void ComponentsSystemFunctions::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    Background.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
}
