#pragma once
// A row of the STIPA averaging list: one measured cycle with its number and
// status mark, its STI and its LAeq, and a check box that marks a deletable
// cycle for deletion. Only the check-box half of the row reacts.
//
// GUI thread only.

#include "Components/ComponentsAverageTextView.h"
#include "Components/ComponentsInteractiveList.h"

class ComponentsStipaAvgListItem : public ComponentsInteractiveListItem
{
    KIT_CLASS(ComponentsStipaAvgListItem, ComponentsInteractiveListItem, "Components::StipaAvgListItem")
public:
    ComponentsStipaAvgListItem();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // Parameter: the whole StructsS_STIPA_AVERAGING record; the row shows
    // cycle ArrayIndex. An entry that is no cycle halts the program.
    void UpdateParameterData(KitObject* pSender) override;
    // A cycle that may not be deleted cannot be marked.
    void OnSetSelected(bool bSelected) override;
    // A tap toggles the mark.
    void onActivateFunction(KitObject* pSender) override;

    void OnSetLabel1(const KitString& text);
    void OnSetLabel2(const KitString& text);

    ComponentsAverageTextView Value1Text;
    ComponentsAverageTextView Value2Text;

    KitString Label1;   // the STI, escaped
    KitString Label2;   // the LAeq, escaped
    bool deletable = true;
    // The cycle does not count in the average.
    bool inactive = false;
};
