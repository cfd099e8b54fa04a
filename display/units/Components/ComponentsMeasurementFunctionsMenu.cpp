/*
 * Lays a list over a background of the same size, passes size and enabled state down to them, and
 * turns an activated row into a parameter update followed by a signal.
 */
#include "Components/ComponentsMeasurementFunctionsMenu.h"

#include "Components/ComponentsSettingsItem.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"

ComponentsMeasurementFunctionsMenu::ComponentsMeasurementFunctionsMenu()
{
    OnSetBounds(EwNewRect(0, 0, 410, 521));

    Background.OnSetBounds(EwNewRect(0, 0, 410, 521));
    Background.OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    Add(&Background, 0);

    List.OnSetBounds(EwNewRect(0, 0, 410, 521));
    List.OnSetItemClass(ComponentsConfigFunctionItem::Class());
    List.OnSetItemHeight(ITEM_HEIGHT);
    List.OnSetpageLength(PAGE_LENGTH);
    List.OnSetParameter(EwGetAutoObject(ParametersCONFIG_CONTENT));
    List.OnSetParameter1(EwGetAutoObject(ParametersCONFIG_SCROLL_TO_LIST_IDX));
    List.OnActivate = KitSlot(this, &ComponentsMeasurementFunctionsMenu::onEntryActivate);
    Add(&List, 0);
}

void ComponentsMeasurementFunctionsMenu::onEntryActivate(KitObject* pItem)
{
    // A sender of another class publishes nothing and raises no signal.
    auto* pRow = EwCastObject<ComponentsConfigFunctionItem>(pItem);
    if (!pRow)
        return;
    ParameterTypeUint32* pSelect = EwGetAutoObject(ParametersCONFIG_SELECT_IDX);
    const uint32_t u32Index = static_cast<uint32_t>(pRow->ItemIndex);
    // The same choice again is still a request: the value does not change,
    // so it is published by hand.
    if (pSelect->Value != u32Index)
        pSelect->OnSetValue(u32Index);
    else
        pSelect->Publish();
    // Signalled after the parameter carries the index, so a handler that reads it at once finds
    // the new choice.
    EwSignal(OnFunctionSelected, this);
}

void ComponentsMeasurementFunctionsMenu::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Background.OnSetBounds(KitRect{{0, 0}, size});
    List.OnSetBounds(KitRect{{0, 0}, size});
}

void ComponentsMeasurementFunctionsMenu::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    // The constructor's colour is only the first one; the variant is looked up again here on each
    // view-state update.
    Background.OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    // Disabling the menu must also stop choices from its rows.
    List.OnSetEnabled((u32State & KitViewStateEnabled) != 0);
}
