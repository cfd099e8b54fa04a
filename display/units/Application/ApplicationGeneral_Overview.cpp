/*
 * Fills the content area with one settings list and wires its activation signal to a handler,
 * which casts the activated row and passes the row's Screen to the device object.
 */
#include "Application/ApplicationGeneral_Overview.h"

#include "Components/ComponentsSettingsItem.h"
#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Menus/Menus.h"

ApplicationGeneral_Overview::ApplicationGeneral_Overview()
{
    OnSetBounds(EwNewRect(0, 0, 480, 700));
    SettingsMenu.OnSetBounds(EwNewRect(0, 0, 480, 700));
    SettingsMenu.SeparatorHeight = 0;
    SettingsMenu.OnSetUpperListBitmap(KitLoadBitmap(ResSettingsListUpper));
    SettingsMenu.OnSetTopMenuProvider(KitNew<MenusM_SYSTEM_SETTINGS_TOP>());
    SettingsMenu.OnSetOnMenuItemActivate(KitSlot(this, &ApplicationGeneral_Overview::onMenuItemActivated));
    Add(&SettingsMenu, 0);
}

void ApplicationGeneral_Overview::onMenuItemActivated(KitObject* pItem)
{
    // Screen is narrowed to eight bits, so just ids 0 to 255 arrive unchanged.
    if (auto* pSettingsItem = EwCastObject<ComponentsSettingsItem>(pItem))
        EwGetAutoObject(DeviceDevice)->OnSetScreen(static_cast<uint8_t>(pSettingsItem->Screen));
}
