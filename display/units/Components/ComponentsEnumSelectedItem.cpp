#include "Components/ComponentsEnumSelectedItem.h"

#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"

#include <vector>

ComponentsEnumSelectedItem::ComponentsEnumSelectedItem()
{
    // The outline is drawn over icon and caption.
    Restack(&IconImage, -1);
    Restack(&Caption, -1);
}

void ComponentsEnumSelectedItem::OnSetOutlet(const KitPropRef<int32_t>& outlet)
{
    if (outlet == Outlet)
        return;
    const KitSlot observer(this, &ComponentsEnumSelectedItem::onOutlet);
    if (Outlet)
        EwDetachRefObserver(observer, Outlet);
    Outlet = outlet;
    if (Outlet)
        EwAttachRefObserver(observer, Outlet);
    EwPostSignal(observer, this);
}

void ComponentsEnumSelectedItem::OnSetEnumID(int32_t iId)
{
    if (iId == EnumID)
        return;
    EnumID = iId;
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get()))
    {
        // An id that is no member is nothing to show or choose.
        const bool bMember = pEnum->GetIndexByID(iId) >= 0;
        OnSetLabel(bMember ? pEnum->GetTextByEnum(iId) : KitString());
        OnSetEnabled(bMember && !pEnum->GetDisableByEnum(iId));
    }
}

void ComponentsEnumSelectedItem::onOutlet(KitObject* /*pSender*/)
{
    OnSetSelected(Outlet && Outlet.Get() == EnumID);
}

void ComponentsEnumSelectedItem::onActivate(KitObject* pSender)
{
    // A disabled choice only says why.
    const bool bEnabled = HasState(KitViewStateEnabled);
    ComponentsPushButton::onActivate(pSender);
    if (bEnabled && Outlet)
        Outlet.Set(EnumID);
}

void ComponentsEnumSelectedItem::UpdateViewState(uint32_t u32State)
{
    ComponentsPushButton::UpdateViewState(u32State);
    auto* pStyle = EwCastObject<ConfigsEnumSelectedItemConfigClass>(Appearance.get());
    if (!pStyle)
        return;
    if (Selected)
    {
        Face.OnSetBitmap(pStyle->FacePressed);
        Face.OnSetFrameNumber(pStyle->FaceFramePressed);
        Face.OnSetColor(pStyle->FaceTintPressed);
        Caption.OnSetColor(pStyle->TextColorPressed);
        IconImage.OnSetColor(pStyle->TextColorPressed);
    }
    else if (u32State & KitViewStateSelected)
    {
        // Being the owner's focus is no choice: the default look.
        Face.OnSetBitmap(pStyle->FaceDefault);
        Face.OnSetFrameNumber(pStyle->FaceFrameDefault);
        Face.OnSetColor(pStyle->OnGetFaceTintDefault());
        Caption.OnSetColor(pStyle->TextColorDefault);
        IconImage.OnSetColor(pStyle->TextColorDefault);
    }
}

// The grid.

ComponentsEnumGrid::ComponentsEnumGrid()
{
    Outline.OnSetSpaceHorz(SPACING);
    Outline.OnSetSpaceVert(SPACING);
    Outline.OnSetFormation(9);
    Add(&Outline, 0);
    OnSetBounds(EwNewRect(0, 0, 460, 211));
    OnSetAppearance(EwGetAutoObject(ConfigsEnumSelectedItemConfig));
}

void ComponentsEnumGrid::OnSetBounds(KitRect bounds)
{
    ComponentsGroup::OnSetBounds(bounds);
    Outline.OnSetBounds(EwNewRect(0, 0, bounds.Point2.X - bounds.Point1.X, bounds.Point2.Y - bounds.Point1.Y));
}

void ComponentsEnumGrid::OnSetOutletValue(const KitPropRef<int32_t>& outlet)
{
    if (outlet != OutletValue)
        OutletValue = outlet;
}

void ComponentsEnumGrid::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    std::vector<CoreView*> entries;
    for (CoreView* pView = Outline.FindNextView(nullptr, 0); pView; pView = Outline.FindNextView(pView, 0))
        entries.push_back(pView);
    for (CoreView* pView : entries)
        Remove(pView);

    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    if (!pEnum)
        return;
    const int32_t f = pEnum->GetIndexByID(FirstEnumID);
    const int32_t l = pEnum->GetIndexByID(LastEnumID);
    const int32_t n = pEnum->GetNumbersOfValidEntry();
    if (LastEnumID > n)
        LastEnumID = n - 1;
    for (int32_t k = 0; k < n; ++k)
    {
        const int32_t iId = pEnum->GetValidIDByIndex(k);
        const int32_t i = pEnum->GetIndexByID(iId);
        if (i < f || i > l)
            continue;
        auto* pItem = KitNew<ComponentsEnumSelectedItem>();
        pItem->OnSetParameter(Parameter);
        pItem->OnSetParameter1(Parameter1);
        pItem->OnSetEnumID(iId);
        pItem->OnSetBounds(EwNewRect(0, 0, ITEM_WIDTH, ITEM_HEIGHT));
        pItem->OnSetAppearance(Appearance);
        pItem->OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
        pItem->ChangeViewState(KitViewStateEmbedded, 0);
        pItem->OnSetOutlet(OutletValue);
        Add(pItem, 0);
    }
}
