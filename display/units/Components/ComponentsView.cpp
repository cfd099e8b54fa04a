#include "Components/ComponentsView.h"

#include "Components/ComponentsListItem.h"
#include "Components/ComponentsTouchControl.h"

KitObject* ComponentsView::HandleEvent(CoreEvent* pEvent)
{
    if (auto* pLanguage = EwCastObject<CoreLanguageEvent>(pEvent); pLanguage && pLanguage->OldLanguage != pLanguage->NewLanguage)
        InvalidateViewState();
    return ComponentsGroup::HandleEvent(pEvent);
}

void ComponentsView::Add(CoreView* pView, int32_t iOrder)
{
    CoreGroup::Add(pView, iOrder);
    numberAdded(pView);
}

void ComponentsView::AddBehind(CoreView* pView, CoreView* pSibling)
{
    CoreGroup::AddBehind(pView, pSibling);
    numberAdded(pView);
}

void ComponentsView::numberAdded(CoreView* pView)
{
    // The added widget first: numbering the view itself first would give a
    // view inside another view's widgets the outer view's identifiers.
    if (auto* pGroup = EwCastObject<ComponentsGroup>(pView))
        pGroup->GenerateID();
    GenerateID();
}

int32_t ComponentsView::GetNextID()
{
    return ++IDCounter;
}

ComponentsGroup* ComponentsView::getFocusedComponent()
{
    ComponentsGroup* pFound = nullptr;
    CoreView* pView = Focus();
    while (pView)
    {
        if (auto* pComponent = EwCastObject<ComponentsGroup>(pView))
            pFound = pComponent;
        auto* pGroup = EwCastObject<CoreGroup>(pView);
        if (!pGroup)
            break;
        pView = pGroup->Focus();
    }
    return pFound;
}

int32_t ComponentsView::OnGetSelect()
{
    auto* pControl = EwCastObject<ComponentsTouchControl>(getFocusedComponent());
    return pControl && pControl->Selected ? pControl->ID : 0;
}

void ComponentsView::OnSetSelect(int32_t iId)
{
    ComponentsGroup* pFocused = getFocusedComponent();
    if (!pFocused || OnGetSelect() == iId)
        return;
    // A selected list row is told again, whatever the identifier: rows that
    // react to the selection signal it once more.
    if (auto* pRow = EwCastObject<ComponentsListItem>(pFocused); pRow && pRow->Selected)
    {
        pRow->OnSetSelected(true);
        EwPostSignal(OnSelect, this);
        return;
    }
    auto* pControl = EwCastObject<ComponentsTouchControl>(pFocused);
    if (!pControl || pControl->ID != iId)
        return;
    pControl->OnSetSelected(true);
    EwPostSignal(OnSelect, this);
}
