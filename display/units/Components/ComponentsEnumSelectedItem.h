#pragma once
// Choices of an enumeration laid out as a grid of buttons. Each
// ComponentsEnumSelectedItem writes its value into a shared outlet when
// tapped and looks pressed while the outlet holds its value; the owner of
// the outlet decides what to do with the choice (the grid itself publishes
// nothing). ComponentsEnumGrid builds the buttons for a range of the
// enumeration's valid values, in member order.
//
// GUI thread only.

#include "Components/ComponentsOutline.h"
#include "Components/ComponentsPushButton.h"

class ComponentsEnumSelectedItem : public ComponentsPushButton
{
    KIT_CLASS(ComponentsEnumSelectedItem, ComponentsPushButton, "Components::EnumSelectedItem")
public:
    ComponentsEnumSelectedItem();

    void UpdateViewState(uint32_t u32State) override;
    void onActivate(KitObject* pSender) override;

    // Each stores a changed value only.
    void OnSetOutlet(const KitPropRef<int32_t>& outlet);
    void OnSetEnumID(int32_t iId);
    void onOutlet(KitObject* pSender);

    KitPropRef<int32_t> Outlet;
    int32_t EnumID = 99;
};

class ComponentsEnumGrid : public ComponentsGroup
{
    KIT_CLASS(ComponentsEnumGrid, ComponentsGroup, "Components::EnumGrid")
public:
    static constexpr int32_t ITEM_WIDTH = 82;
    static constexpr int32_t ITEM_HEIGHT = 40;
    static constexpr int32_t SPACING = 10;

    ComponentsEnumGrid();

    // The outline always covers the whole grid.
    void OnSetBounds(KitRect bounds) override;
    // Builds the buttons again.
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetOutletValue(const KitPropRef<int32_t>& outlet);

    ComponentsOutline Outline;
    KitPropRef<int32_t> OutletValue;
    // The first and last value to offer; a LastEnumID past the valid
    // entries is brought back to the last one for the next build.
    int32_t FirstEnumID = 0;
    int32_t LastEnumID = 99;
};
