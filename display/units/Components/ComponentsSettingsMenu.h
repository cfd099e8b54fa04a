#pragma once
// The settings lists of the settings screens, built from a menu provider
// like every menu: one row per entry, rebuilt whole on every change.
//
// ComponentsSettingsMenu: an entry with a MenuParameter becomes an on/off
// row (ComponentsSettingsItemOnOff), any other a plain settings row. The
// menu observes the global-state words, and each change makes every row
// read its entry's enable and hide flags again.
//
// ComponentsSettingsMenuDoubleIcon: rows with a second icon; the row whose
// index equals the value of Parameter (an enumeration) shows the selected
// look, and a new value rebuilds the menu.
//
// GUI thread only.

#include "Components/ComponentsMenuView_Screens.h"

class ComponentsSettingsMenu : public ComponentsMenuView_Screens
{
    KIT_CLASS(ComponentsSettingsMenu, ComponentsMenuView_Screens, "Components::SettingsMenu")
public:
    ComponentsSettingsMenu();

    void UpdateLayout(KitPoint size) override;
    void onGlobalStateEvent(KitObject* pSender) override;
    void addMenuItems(DeviceMenuProvider* pProvider) override;

    // Every row as wide as the outline.
    void changeItemsWidth(KitObject* pSender);

protected:
    // The steps every row of a settings menu takes before it is added.
    void prepareItem(ComponentsListItemBase* pItem, DeviceMenuProvider* pProvider, int32_t iIndex);
};

class ComponentsSettingsMenuDoubleIcon : public ComponentsSettingsMenu
{
    KIT_CLASS(ComponentsSettingsMenuDoubleIcon, ComponentsSettingsMenu, "Components::SettingsMenuDoubleIcon")
public:
    void addMenuItems(DeviceMenuProvider* pProvider) override;
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetIconRight(ResourcesBitmap* pBitmap) { IconRight = pBitmap; }

    KitRef<ResourcesBitmap> IconRight;
};
