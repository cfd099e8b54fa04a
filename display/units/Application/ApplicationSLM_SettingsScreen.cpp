/*
 * Holds three menu screens and the step from an activated menu entry to its effect. Each
 * constructor sets up its menu through setUpMenu(), which connects a provider of entries and an
 * icon bitmap, and then adds it to the screen. The settings and marker menus pass the activated
 * entry to ApplicationOpenSettingsItemScreen(), which switches the device to that entry's screen.
 * The layout menu changes its own parameter instead.
 */
#include "Application/ApplicationSLM_SettingsScreen.h"

#include "Components/ComponentsSettingsItem.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Menus/Menus.h"
#include "Parameters/Parameters.h"

namespace
{
void setUpMenu(ComponentsSettingsMenu& menu, KitRect bounds, DeviceMenuProvider* pProvider, const KitBitmapResource& icons)
{
    menu.OnSetBounds(bounds);
    menu.OnSetEnabled(true);
    menu.SeparatorHeight = 0;
    menu.OnSetUpperListBitmap(KitLoadBitmap(icons));
    menu.OnSetTopMenuProvider(pProvider);
}
}  // namespace

void ApplicationOpenSettingsItemScreen(KitObject* pSender)
{
    // A null sender or one of another class gives null here and is ignored. The screen number is
    // narrowed to eight bits below, so it has to stay within 255.
    auto* pItem = EwCastObject<ComponentsSettingsItem>(pSender);
    if (pItem && pItem->Screen != 0)
        EwGetAutoObject(DeviceDevice)->OnSetScreen(static_cast<uint8_t>(pItem->Screen));
}

// ApplicationSLM_SettingsScreen

ApplicationSLM_SettingsScreen::ApplicationSLM_SettingsScreen()
{
    setUpMenu(Menu, EwNewRect(0, 5, 480, 650), KitNew<MenusM_SLM_SETTINGS>(), ResSLMSettingsIcons);
    Menu.OnSetOnMenuItemActivate(KitSlot(this, &ApplicationSLM_SettingsScreen::onMenuItemActivated));
    Add(&Menu, 0);
}

void ApplicationSLM_SettingsScreen::onMenuItemActivated(KitObject* pSender)
{
    ApplicationOpenSettingsItemScreen(pSender);
}

// ApplicationSLM_Set_Layout

ApplicationSLM_Set_Layout::ApplicationSLM_Set_Layout()
{
    Menu.OnSetParameter(EwGetAutoObject(ParametersSLM_PANEL_LAYOUT));
    Menu.OnSetIconRight(KitLoadBitmap(ResIconsLayout));
    setUpMenu(Menu, EwNewRect(0, 0, 480, 590), KitNew<MenusM_LAYOUT_SETTINGS>(), ResLayoutSelector);
    Menu.OnSetOnMenuItemActivate(KitSlot(this, &ApplicationSLM_Set_Layout::onItemPressed));
    Add(&Menu, 0);
}

void ApplicationSLM_Set_Layout::onItemPressed(KitObject* pSender)
{
    auto* pLayout = EwCastObject<ParameterTypeEnum>(Menu.Parameter.get());
    if (!pLayout)
        return;
    // The row is found by identity, and its position is then translated into a value: if the valid
    // members were 1, 2 and 4, the third row, index 2, would set 4 and not 2.
    for (int32_t i = 0; i < Menu.CountItems(); ++i)
    {
        if (Menu.ItemAt(i) != pSender)
            continue;
        const int32_t iId = pLayout->GetValidIDByIndex(i);
        // A negative result means that no valid member has this index; the layout then stays as it
        // is.
        if (iId >= 0)
            pLayout->OnSetID(iId);
        return;
    }
}

// ApplicationSLM_Set_Markers

ApplicationSLM_Set_Markers::ApplicationSLM_Set_Markers()
{
    setUpMenu(Menu, EwNewRect(0, 0, 480, 590), KitNew<MenusM_SLM_SETTINGS_EVENTS>(), ResSLMMarkersTypeIcons);
    Menu.OnSetOnMenuItemActivate(KitSlot(this, &ApplicationSLM_Set_Markers::onMenuItemActivated));
    Add(&Menu, 0);
}

void ApplicationSLM_Set_Markers::onMenuItemActivated(KitObject* pSender)
{
    ApplicationOpenSettingsItemScreen(pSender);
}
