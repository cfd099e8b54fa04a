#pragma once
// The main menu's row of system functions: a horizontal screen menu fed by
// the main-menu provider, five items to the row. Choosing one opens its
// screen; the microphone calibration is asked of the service program
// instead, which decides whether it may open.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsMenuView_Screens.h"

class ComponentsSystemFunctions : public ComponentsGroup
{
    KIT_CLASS(ComponentsSystemFunctions, ComponentsGroup, "Components::SystemFunctions")
public:
    // The calibration screen's id: requested, never switched to here.
    static constexpr int32_t CALIBRATION_SCREEN = 9;
    static constexpr int32_t ITEMS_PER_ROW = 5;

    ComponentsSystemFunctions();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    void onMenuItemActivated(KitObject* pSender);

    ViewsRectangle Background;
    ComponentsMenuView_Screens Menu;
    // Signalled after a function was started; the main menu closes on it.
    KitSlot OnFunctionSelected;
};
