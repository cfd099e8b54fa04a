/*
 * Keeps a column or grid of radio rows in step with one enumeration parameter. The list gives the
 * same parameter to each row together with one valid ID, and a row compares that ID with the
 * parameter's current one to decide on its mark. A tap writes the row's ID into the parameter, and
 * the marks then follow through UpdateParameterData. ReapplyFormation must have run before rows
 * are built, since it computes the width they get.
 */
#include "Components/ComponentsRadioButtonListParameter.h"

#include "Parameter/Parameter.h"

#include <algorithm>

// ComponentsRadioButtonListItem

ComponentsRadioButtonListItem::ComponentsRadioButtonListItem()
{
    OnSetBounds(EwNewRect(0, 0, 340, 40));
    // The first argument names the states to set, the second those to clear: the mark is shown and
    // the icon is hidden.
    Face.ChangeViewState(KitViewStateVisible, 0);
    IconImage.ChangeViewState(0, KitViewStateVisible);
    IconImage.OnSetBounds(EwNewRect(40, 0, 340, 40));
    OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    // Placeholder until UpdateParameterData puts in the text of EnumID.
    OnSetLabel(KitString("Test Item"));
}

void ComponentsRadioButtonListItem::OnSetEnumID(int32_t iId)
{
    if (iId == EnumID)
        return;
    EnumID = iId;
    // The ID is stored before the signal, because the update reads it for both mark and label. The
    // slot names the base class, but the function is virtual, so the row's override runs.
    EwSignal(KitSlot(static_cast<ComponentsGroup*>(this), &ComponentsGroup::UpdateParameterData), this);
}

void ComponentsRadioButtonListItem::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    // Centres the mark vertically. At a height of 40, y is (40 - 24) / 2 = 8, so the mark covers 8
    // to 32 and the caption starts at x 24 + 10 = 34.
    const int32_t y = (size.Y - MARK_SIZE) / 2;
    Face.OnSetBounds(EwNewRect(0, y, MARK_SIZE, y + MARK_SIZE));
    Caption.OnSetBounds(EwNewRect(Face.Bounds.Point2.X + MARK_GAP, 0, size.X, size.Y));
    IconImage.OnSetBounds(Caption.Bounds);
}

void ComponentsRadioButtonListItem::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    if (!pEnum)
        return;
    // With the parameter at ID 2 and rows for 1, 2 and 3, this is true for the second row alone.
    // Checked and the selected view state are kept equal.
    Checked = pEnum->ID == EnumID;
    if (Checked)
        ChangeViewState(KitViewStateSelected, 0);
    else
        ChangeViewState(0, KitViewStateSelected);
    OnSetLabel(pEnum->GetTextByEnum(EnumID));
    InvalidateViewState();
}

void ComponentsRadioButtonListItem::onActivateFunction(KitObject* /*pSender*/)
{
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        pEnum->OnSetID(EnumID);
}

// ComponentsRadioButtonListParameter

ComponentsRadioButtonListParameter::ComponentsRadioButtonListParameter()
{
    ItemOutline.OnSetLayout(KitLayoutAlignToLeft | KitLayoutAlignToTop | KitLayoutResizeHorz | KitLayoutResizeVert);
    ItemOutline.OnSetBounds(EwNewRect(0, 0, 440, 290));
    ItemOutline.OnSetSpaceVert(ROW_SPACE);
    ItemOutline.OnSetFormation(1);
    OnSetBounds(EwNewRect(0, 0, 440, 290));
    Add(&ItemOutline, 0);
}

void ComponentsRadioButtonListParameter::OnSetFormation(int32_t iFormation)
{
    if (iFormation == Formation)
        return;
    Formation = iFormation;
    ReapplyFormation();
}

void ComponentsRadioButtonListParameter::ReapplyFormation()
{
    ItemOutline.OnSetFormation(Formation);
    const int32_t w = Bounds.Point2.X - Bounds.Point1.X;
    // In a list 440 wide, formations 1 and 2 give rows of 440 and the others rows of 220. This has
    // to be set before the signal below, whose handler applies it to the rows.
    itemWidth = (Formation == 1 || Formation == 2) ? w : w / 2;
    removeFrom(0);
    if (Parameter)
        EwSignal(KitSlot(static_cast<ComponentsGroup*>(this), &ComponentsGroup::UpdateParameterData), this);
}

void ComponentsRadioButtonListParameter::removeFrom(int32_t iFirst)
{
    // Runs to MAX_ITEMS and not to itemCount, because UpdateParameterData has already stored the
    // new count when it calls this. Going from five rows to three clears slots 3 and 4.
    for (int32_t i = iFirst; i < MAX_ITEMS; ++i)
    {
        if (!items[i])
            continue;
        // The row leaves the group while its slot still refers to it; only then is the reference
        // dropped.
        CoreGroup::Remove(items[i]);
        items[i] = nullptr;
    }
}

void ComponentsRadioButtonListParameter::initSlot(KitObject* pSender)
{
    ComponentsGroup::initSlot(pSender);
    // Called directly, because OnSetFormation returns early for the default formation and
    // itemWidth would stay 0.
    ReapplyFormation();
}

void ComponentsRadioButtonListParameter::UpdateParameterData(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData(pSender);
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    if (!pEnum)
        return;
    const int32_t iValid = pEnum->GetNumbersOfValidEntry();
    if (iValid > MAX_ITEMS && !m_bTooManyTraced)
        EwTrace("%s%i%s%i%s", "Radio button list: ", iValid, " valid values, the first ", MAX_ITEMS, " shown");
    // Cleared once the count is back at ten or fewer, so a long list is traced once and a later
    // overflow is traced again.
    m_bTooManyTraced = iValid > MAX_ITEMS;
    itemCount = std::clamp(iValid, 0, MAX_ITEMS);
    for (int32_t i = 0; i < itemCount; ++i)
    {
        KitRef<ComponentsRadioButtonListItem> row = items[i];
        if (!row)
            row = KitNew<ComponentsRadioButtonListItem>();
        // Without a new row the rebuild ends here. The rows before this one stay, and itemCount
        // already holds the new count.
        if (!row)
            return;
        row->OnSetParameter(pEnum);
        const int32_t iId = pEnum->GetValidIDByIndex(i);
        if (iId != row->EnumID)
            row->OnSetEnumID(iId);
        row->OnSetEmbedded(true);
        row->OnSetAppearance(Appearance);
        const KitPoint origin = row->Bounds.Point1;
        // Only the width is changed; origin and height stay as the row has them.
        row->OnSetBounds(KitRect{origin, {origin.X + itemWidth, row->Bounds.Point2.Y}});
        // A reused row already has an owner and must not be added a second time.
        if (!row->Owner())
        {
            items[i] = row;
            Add(row, 0);
        }
    }
    removeFrom(itemCount);
}

void ComponentsRadioButtonListParameter::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    const bool bEnabled = (u32State & KitViewStateEnabled) != 0;
    // itemCount can be larger than the number of filled slots, for instance after ReapplyFormation
    // has emptied them, so each slot is tested.
    for (int32_t i = 0; i < itemCount; ++i)
        if (items[i])
            items[i]->OnSetEnabled(bEnabled);
}

void ComponentsRadioButtonListParameter::onGlobalStateEvent(KitObject* pSender)
{
    ComponentsGroup::onGlobalStateEvent(pSender);
    if (Parameter)
        EwSignal(KitSlot(static_cast<ComponentsGroup*>(this), &ComponentsGroup::UpdateParameterData), this);
}

void ComponentsRadioButtonListParameter::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    ItemOutline.OnSetBounds(KitRect{ItemOutline.Bounds.Point1, size});
}
