#pragma once
// A group that hands out the identifiers of the widgets inside it and knows
// which of them is focused and selected: the base of the screen and popup
// views, the menu bar and the status bar. Views start their counter apart
// (screens 50, popups 180, the menu bar 10), so that an identifier tells the
// view it belongs to.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

class ComponentsView : public ComponentsGroup
{
    KIT_CLASS(ComponentsView, ComponentsGroup, "Components::View")
public:
    // A change of language redraws the view.
    KitObject* HandleEvent(CoreEvent* pEvent) override;
    // The kit's operation, then identifiers for the added widget and what
    // it holds, from this view's counter, and for the view itself, from the
    // view it lies in.
    void AddBehind(CoreView* pView, CoreView* pSibling) override;
    void Add(CoreView* pView, int32_t iOrder) override;

    // The counter after adding 1.
    int32_t GetNextID();
    // The identifier of the focused component when it is a touch control
    // that is selected, else 0.
    int32_t OnGetSelect();
    // Selects the focused touch control when it has the identifier (the
    // service program asks for it) and posts OnSelect.
    void OnSetSelect(int32_t iId);
    // The deepest ComponentsGroup on the focus chain from this view, null
    // when none.
    ComponentsGroup* getFocusedComponent();

    KitSlot OnSelect;
    int32_t IDCounter = 0;   // the last identifier handed out

private:
    void numberAdded(CoreView* pView);
};
