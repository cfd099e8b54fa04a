/*
 * Turns the entries of a menu provider into rows and keeps them in step with it. addMenuItems
 * creates a row per entry, lets prepareItem set it up and inserts it; the scrollbar update is
 * posted once at the end. Later changes take two paths: a global-state event refreshes the
 * existing rows in place, while a new parameter value in the double-icon menu goes through
 * onMenuUpdate.
 */
#include "Components/ComponentsSettingsMenu.h"

#include "Components/ComponentsSettingsItem.h"
#include "Device/Device.h"
#include "Parameter/Parameter.h"

namespace
{
void setWidth(CoreRectView* pView, int32_t iWidth)
{
    const KitRect b = pView->Bounds;
    pView->OnSetBounds(EwNewRect(b.Point1.X, b.Point1.Y, b.Point1.X + iWidth, b.Point2.Y));
}
}  // namespace

// ComponentsSettingsMenu

ComponentsSettingsMenu::ComponentsSettingsMenu()
{
    OnSetBounds(EwNewRect(0, 0, 480, 610));
    // The rows follow the entries' disable and hide bits, so the menu
    // watches the words even without conditions of its own.
    GlobalStateActive = true;
}

// UpdateData must come last: it reads from the provider set in the first step and does nothing
// useful without it.
void ComponentsSettingsMenu::prepareItem(ComponentsListItemBase* pItem, DeviceMenuProvider* pProvider, int32_t iIndex)
{
    pItem->OnSetMenuProvider(pProvider);
    if (auto* pRow = EwCastObject<ComponentsSettingsItem>(pItem))
        pRow->OnSetIconBitmap(m_CurrentIcons);
    pItem->OnSetEmbedded(true);
    setWidth(pItem, Outline.Bounds.Point2.X - Outline.Bounds.Point1.X);
    pItem->OnActivate = OnMenuItemActivate;
    pItem->OnSetEnabled(Enabled);
    pItem->UpdateData(iIndex);
}

void ComponentsSettingsMenu::addMenuItems(DeviceMenuProvider* pProvider)
{
    if (!pProvider)
        return;
    // The provider's count stops at its own limit.
    const int32_t iCount = pProvider->GetNumbersOfEntries();
    for (int32_t i = 0; i < iCount; ++i)
    {
        // The provider answers for one current entry, so the ID must be set before its parameter
        // and screen are asked for.
        pProvider->OnSetID(i);
        ComponentsSettingsItem* pItem = nullptr;
        if (pProvider->OnGetMenuParameter())
        {
            auto* pOnOff = KitNew<ComponentsSettingsItemOnOff>();
            if (pOnOff)
                pOnOff->opensScreen = pProvider->OnGetScreen() != 0;
            pItem = pOnOff;
        }
        else
            pItem = KitNew<ComponentsSettingsItem>();
        // If a row cannot be created the menu ends there; the rows already inserted stay, and the
        // scrollbar is still updated.
        if (!pItem)
            break;
        prepareItem(pItem, pProvider, i);
        insertItem(pItem);
    }
    OnSetFocus(nullptr);
    EwPostSignal(KitSlot(static_cast<ComponentsMenuView_Screens*>(this), &ComponentsMenuView_Screens::updateScrollbar),
                 this);
}

void ComponentsSettingsMenu::UpdateLayout(KitPoint size)
{
    ComponentsMenuView_Screens::UpdateLayout(size);
    // Posted rather than called, so the rows take their width from the outline after this layout
    // step.
    EwPostSignal(KitSlot(this, &ComponentsSettingsMenu::changeItemsWidth), this);
}

void ComponentsSettingsMenu::changeItemsWidth(KitObject* /*pSender*/)
{
    const int32_t iWidth = Outline.Bounds.Point2.X - Outline.Bounds.Point1.X;
    for (int32_t i = 0, n = CountItems(); i < n; ++i)
        if (ComponentsListItemBase* pItem = ItemAt(i))
            setWidth(pItem, iWidth);
}

void ComponentsSettingsMenu::onGlobalStateEvent(KitObject* pSender)
{
    ComponentsMenuView_Screens::onGlobalStateEvent(pSender);
    // Each row reads its own entry again by its stored index, so no row is created or removed
    // here.
    for (int32_t i = 0, n = CountItems(); i < n; ++i)
        if (ComponentsListItemBase* pItem = ItemAt(i))
            pItem->UpdateData(pItem->ItemIndex);
}

// ComponentsSettingsMenuDoubleIcon

void ComponentsSettingsMenuDoubleIcon::addMenuItems(DeviceMenuProvider* pProvider)
{
    if (!pProvider)
        return;
    // Without an enumeration as Parameter this is null and no row is marked.
    auto* pChoice = EwCastObject<ParameterTypeEnum>(Parameter.get());
    const int32_t iCount = pProvider->GetNumbersOfEntries();
    for (int32_t i = 0; i < iCount; ++i)
    {
        auto* pItem = KitNew<ComponentsItemWithSecondIcon>();
        if (!pItem)
            break;
        // The bitmap is in place before prepareItem, whose UpdateData call chooses the frame in
        // it.
        pItem->OnSetSecondIconBitmap(IconRight);
        prepareItem(pItem, pProvider, i);
        insertItem(pItem);
        pItem->OnSetSelected(pChoice && pChoice->ID == i);
    }
    EwPostSignal(KitSlot(static_cast<ComponentsMenuView_Screens*>(this), &ComponentsMenuView_Screens::updateScrollbar),
                 this);
}

void ComponentsSettingsMenuDoubleIcon::UpdateParameterData(KitObject* pSender)
{
    ComponentsSettingsMenu::UpdateParameterData(pSender);
    // Rebuilt, never patched: the mark comes with the new rows.
    onMenuUpdate(this);
}
