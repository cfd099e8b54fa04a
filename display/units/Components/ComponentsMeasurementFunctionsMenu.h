#pragma once
// The main menu's list of stored configurations (measurement functions):
// a list fed page by page with ParametersCONFIG_CONTENT, one
// ComponentsConfigFunctionItem per configuration. Choosing one publishes
// its index as ParametersCONFIG_SELECT_IDX, also when it is the one
// selected already (so that the measurement program loads it again), then
// tells the main menu through OnFunctionSelected.
//
// GUI thread only.

#include "Components/ComponentsList.h"

class ComponentsMeasurementFunctionsMenu : public ComponentsGroup
{
    KIT_CLASS(ComponentsMeasurementFunctionsMenu, ComponentsGroup, "Components::MeasurementFunctionsMenu")
public:
    static constexpr int32_t ITEM_HEIGHT = 85;
    static constexpr int32_t PAGE_LENGTH = 10;

    ComponentsMeasurementFunctionsMenu();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    // The list's activation; sender: the row.
    void onEntryActivate(KitObject* pItem);

    ViewsRectangle Background;
    ComponentsList List;
    // Signalled at once, with the menu as sender, after a choice.
    KitSlot OnFunctionSelected;
};
