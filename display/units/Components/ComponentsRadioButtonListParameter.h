#pragma once
// A choice among the valid values of one enumeration parameter as radio
// buttons: one row per valid value, in the enumeration's order, in one or
// two columns; the row of the current value carries the mark, and a tap on
// another row makes its value the parameter's (which publishes it).
//
// The list rebuilds its rows whenever the enumeration or the global state
// changes, reusing the rows it has and removing those past the new count.
// It shows at most MAX_ITEMS rows: valid values past the tenth are left out
// with a trace line, as the set follows the service program's global state
// at run time and must not stop the display.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsPushButton.h"

class ComponentsRadioButtonListItem : public ComponentsPushButton
{
    KIT_CLASS(ComponentsRadioButtonListItem, ComponentsPushButton, "Components::RadioButtonListItem")
public:
    static constexpr int32_t MARK_SIZE = 24;
    static constexpr int32_t MARK_GAP = 10;

    ComponentsRadioButtonListItem();

    void UpdateLayout(KitPoint size) override;
    // The mark and the text of EnumID; no OnUpdate.
    void UpdateParameterData(KitObject* pSender) override;
    // Sets the enumeration to EnumID.
    void onActivateFunction(KitObject* pSender) override;

    // Updates the row at once when the value changes.
    void OnSetEnumID(int32_t iId);

    int32_t EnumID = 0;
};

class ComponentsRadioButtonListParameter : public ComponentsGroup
{
    KIT_CLASS(ComponentsRadioButtonListParameter, ComponentsGroup, "Components::RadioButtonListParameter")
public:
    static constexpr int32_t MAX_ITEMS = 10;
    static constexpr int32_t ROW_SPACE = 10;

    ComponentsRadioButtonListParameter();

    void UpdateLayout(KitPoint size) override;
    // Every row takes the list's enabled state.
    void UpdateViewState(uint32_t u32State) override;
    // The conditions, then a rebuild.
    void onGlobalStateEvent(KitObject* pSender) override;
    void initSlot(KitObject* pSender) override;
    // Builds the rows from the enumeration's valid values.
    void UpdateParameterData(KitObject* pSender) override;

    // A changed formation removes the rows and builds them again at the new
    // width (the full width for 1 and 2, half of it for the others).
    void OnSetFormation(int32_t iFormation);
    void ReapplyFormation();

    int32_t Formation = 1;
    ComponentsOutline ItemOutline;
    KitRef<ComponentsRadioButtonListItem> items[MAX_ITEMS];
    // The rows shown: the valid values, at most MAX_ITEMS.
    int32_t itemCount = 0;
    int32_t itemWidth = 0;

private:
    void removeFrom(int32_t iFirst);
    bool m_bTooManyTraced = false;
};
