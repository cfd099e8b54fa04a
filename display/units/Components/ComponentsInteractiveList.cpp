#include "Components/ComponentsInteractiveList.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

#include <algorithm>
#include <string>


namespace
{
// Disabled during a running measurement.
constexpr uint32_t kDisabledWhileMeasuring = 134;
constexpr KitColor kLightGrey = KitColor::FromWord(0xFFC7C7C7);
constexpr int32_t kRemoveWidth = 50;

KitRect withSize(KitRect r, KitPoint size)
{
    return KitRect{r.Point1, KitPoint{r.Point1.X + size.X, r.Point1.Y + size.Y}};
}
}  // namespace

ComponentsInteractiveList::ComponentsInteractiveList()
{
    OnSetBounds(EwNewRect(0, 0, 390, 555));
    List.OnSetBounds(EwNewRect(0, 0, 355, 350));
    // The rows stand as far apart as this list makes them tall, also before
    // an owner sets ItemHeight.
    List.OnSetItemHeight(ItemHeight);
    List.OnLoadItem = KitSlot(this, &ComponentsInteractiveList::OnLoadItem);
    Add(&List, 0);
    AddButton.OnSetBounds(EwNewRect(0, 0, 50, 50));
    AddButton.OnSetIcon(KitLoadBitmap(ResAddButton));
    AddButton.OnSetAppearance(EwGetAutoObject(ConfigsListIconButtonConfig));
    AddButton.GlobalState0 = kDisabledWhileMeasuring;
    AddButton.OnActivate = KitSlot(this, &ComponentsInteractiveList::onAddSlot);
    Add(&AddButton, 0);
    DeleteButton.OnSetBounds(EwNewRect(0, 505, 50, 555));
    DeleteButton.OnSetIcon(KitLoadBitmap(ResDelete));
    DeleteButton.OnSetAppearance(EwGetAutoObject(ConfigsListIconButtonConfig));
    DeleteButton.OnSetVisible(false);
    DeleteButton.OnActivate = KitSlot(this, &ComponentsInteractiveList::onDeleteSlot);
    Add(&DeleteButton, 0);
}

void ComponentsInteractiveList::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pRecord = EwCastObject<StructsRecord>(Parameter.get());
    if (!pRecord)
        return;
    listKind = KIND_RECORDING;
    if (auto* pSignals = EwCastObject<StructsS_RECORDING_SELECTED_SIGNALS>(pRecord))
    {
        m_iCapacity = pSignals->GetNoOfData();
        // The count comes from the peer: beyond the record's rows the rows
        // would read outside it, and a huge count overflows the height.
        const int64_t i64Count = static_cast<int32_t>(pSignals->NumOfActiveSignals);
        m_iItems = static_cast<int32_t>(std::clamp<int64_t>(i64Count, 0, m_iCapacity));
        if (m_iItems != i64Count)
            EwTrace("%s%i%s%i", "Recording list: active signals ", static_cast<int32_t>(i64Count), " capped to ",
                    m_iItems);
    }
    else if (auto* pAveraging = EwCastObject<StructsS_STIPA_AVERAGING>(pRecord))
    {
        listKind = KIND_STIPA_AVERAGING;
        m_iCapacity = pAveraging->GetNoOfData();
        m_iItems = 0;
        while (m_iItems < m_iCapacity)
        {
            auto* pCycle = EwCastObject<StructsS_STIPA_AVERAGING_CYCLE>(pAveraging->GetObjectData(m_iItems));
            if (!pCycle || pCycle->StiValue == 0.0f)
                break;
            ++m_iItems;
        }
    }
    else
        return;

    updateAddButton();
    const int32_t iTop = Header ? Header->Bounds.Point2.Y - Header->Bounds.Point1.Y : 0;
    const int32_t iRows = listKind == KIND_RECORDING ? m_iItems : m_iCapacity;
    KitRect list = List.Bounds;
    list.Point1.Y = iTop;
    list.Point2.Y = iTop + ItemHeight * iRows;
    List.OnSetBounds(list);
    List.OnSetNoOfItems(m_iItems);
    List.InvalidateItems(0, m_iItems - 1);

    int32_t iHeight = list.Point2.Y;
    if (listKind == KIND_RECORDING)
        iHeight += AddButton.Bounds.Point2.Y - AddButton.Bounds.Point1.Y;
    KitRect own = Bounds;
    own.Point2.Y = own.Point1.Y + iHeight;
    OnSetBounds(own);
    UpdateLayout(KitPoint{own.Point2.X - own.Point1.X, iHeight});
}

void ComponentsInteractiveList::updateAddButton()
{
    AddButton.OnSetEnabled(editable && m_iItems != m_iCapacity);
}

void ComponentsInteractiveList::OnLoadItem(KitObject* /*pSender*/)
{
    auto* pRow = EwCastObject<ComponentsInteractiveListItem>(List.ViewToLoad.get());
    if (!pRow)
        return;
    const int32_t i = List.ItemToLoad;
    pRow->OnSetArrayIndex(i);
    pRow->OnSetParameter(Parameter);
    pRow->OnSetBounds(withSize(pRow->Bounds, KitPoint{List.Bounds.Point2.X - List.Bounds.Point1.X, ItemHeight}));
    pRow->OnSetEnabled(editable);
    pRow->OnSelectedChanged = KitSlot(this, &ComponentsInteractiveList::onSelect);
    pRow->OnSetSelected((selectionMask & bitOf(i)) != 0);
    pRow->InvalidateViewState();
}

uint32_t ComponentsInteractiveList::bitOf(int32_t iItem)
{
    return 1u << std::min(iItem, MASK_BITS - 1);
}

void ComponentsInteractiveList::onSelect(KitObject* pSender)
{
    auto* pRow = EwCastObject<ComponentsInteractiveListItem>(pSender);
    if (!pRow || pRow->ArrayIndex < 0)
        return;
    if (pRow->Selected)
        selectionMask |= bitOf(pRow->ArrayIndex);
    else
        selectionMask &= ~bitOf(pRow->ArrayIndex);
    adapt(false);
}

void ComponentsInteractiveList::onSelectAll(KitObject* /*pSender*/)
{
    adapt(true);
}

void ComponentsInteractiveList::adapt(bool bFromHeader)
{
    if (!Header)
        return;
    if (bFromHeader)
    {
        const bool bAll = Header->Selected;
        for (int32_t i = List.FirstLoadedItem(); i <= List.LastLoadedItem(); ++i)
            if (auto* pRow = EwCastObject<ComponentsInteractiveListItem>(List.GetViewForItem(i)))
                pRow->OnSetSelected(bAll);
        selectionMask = 0;
        for (int32_t i = List.FirstLoadedItem(); i <= List.LastLoadedItem(); ++i)
            if (auto* pRow = EwCastObject<ComponentsInteractiveListItem>(List.GetViewForItem(i)))
                if (pRow->Selected)
                    selectionMask |= bitOf(i);
    }
    Header->OnSetSelected(static_cast<int32_t>(selectionMask) > 0);
    DeleteButton.OnSetVisible(Header->Selected);
    AddButton.OnSetVisible(!Header->Selected);
}

void ComponentsInteractiveList::onAddSlot(KitObject* /*pSender*/)
{
    EwSignal(OnAdd, this);
}

void ComponentsInteractiveList::onDeleteSlot(KitObject* /*pSender*/)
{
    EwSignal(OnDelete, this);
    if (Header)
        Header->OnSetSelected(false);
    adapt(true);
}

void ComponentsInteractiveList::OnSetHeader(ComponentsTouchControl* pHeader)
{
    if (pHeader == Header.get())
        return;
    if (Header && Header->Owner() == this)
        Remove(Header);
    Header = pHeader;
    if (Header)
    {
        Add(Header, 0);
        Header->OnActivate = KitSlot(this, &ComponentsInteractiveList::onSelectAll);
    }
    UpdateParameterData(this);
}

void ComponentsInteractiveList::OnSetItemHeight(int32_t iHeight)
{
    if (iHeight == ItemHeight)
        return;
    ItemHeight = iHeight;
    List.OnSetItemHeight(iHeight);
}

void ComponentsInteractiveList::OnSetItemClass(const KitClass* pClass)
{
    ItemClass = pClass;
    List.OnSetItemClass(pClass);
}

void ComponentsInteractiveList::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    const bool bEnabled = (u32State & KitViewStateEnabled) != 0;
    List.OnSetEnabled(bEnabled);
    const bool bChanged = bEnabled != editable;
    editable = bEnabled;
    // A full list keeps its add button off whatever the view state says.
    updateAddButton();
    if (bChanged)
        EwPostSignal(KitSlot(this, &ComponentsInteractiveList::UpdateParameterData), this);
}

void ComponentsInteractiveList::updateEnable(KitObject* pSender)
{
    ComponentsGroup::updateEnable(pSender);
    UpdateParameterData(this);
}

void ComponentsInteractiveList::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    KitRect list = List.Bounds;
    list.Point2.X = size.X;
    List.OnSetBounds(list);
    if (Header)
    {
        KitRect header = Header->Bounds;
        header.Point2.X = size.X;
        Header->OnSetBounds(header);
    }
    const KitPoint button{AddButton.Bounds.Point2.X - AddButton.Bounds.Point1.X,
                          AddButton.Bounds.Point2.Y - AddButton.Bounds.Point1.Y};
    const int32_t iLeft = listKind == KIND_STIPA_AVERAGING ? size.X - button.X : 0;
    const KitRect place = EwNewRect(iLeft, size.Y - button.Y, iLeft + button.X, size.Y);
    AddButton.OnSetBounds(place);
    DeleteButton.OnSetBounds(place);
    postOnUpdate();
}

// The row base.

ComponentsInteractiveListItem::ComponentsInteractiveListItem()
{
    OnSetBounds(EwNewRect(0, 0, 340, 50));
    Restack(&Face, -1);
    Restack(&IconImage, -1);
    Restack(&Caption, -1);
    TouchHandler.RetargetCondition = KitRetargetWipeLeft | KitRetargetWipeRight | KitRetargetWipeUp | KitRetargetWipeDown;
    OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    setCaptionFont(KitLoadFont(ResFontT5));
    OnSetAppearance(EwGetAutoObject(ConfigsListIconButtonConfig));
    Separator.OnSetPoint1(KitPoint{50, 40});
    Separator.OnSetPoint2(KitPoint{330, 40});
    Separator.OnSetWidth(2);
    Separator.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
    Separator.ChangeViewState(0, KitViewStateVisible);
    Add(&Separator, 0);
}

void ComponentsInteractiveListItem::OnSetArrayIndex(int32_t iIndex)
{
    if (iIndex == ArrayIndex)
        return;
    ArrayIndex = iIndex;
    if (Parameter)
        UpdateParameterData(this);
}

void ComponentsInteractiveListItem::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    const KitRect caption = EwNewRect(0, Caption.Bounds.Point1.Y, size.X, size.Y);
    Caption.OnSetBounds(caption);
    IconImage.OnSetBounds(KitRect{IconImage.Bounds.Point1, caption.Point2});
    Face.OnSetBounds(EwNewRect(5, Face.Bounds.Point1.Y, caption.Point2.X, Face.Bounds.Point2.Y));
    Separator.OnSetPoint1(KitPoint{0, size.Y - 3});
    Separator.OnSetPoint2(KitPoint{size.X, size.Y - 3});
}

void ComponentsInteractiveListItem::UpdateViewState(uint32_t u32State)
{
    ComponentsPushButton::UpdateViewState(u32State);
    const bool bEnabled = (u32State & KitViewStateEnabled) != 0;
    TouchHandler.OnSetEnabled(bEnabled);
    Caption.OnSetColor(bEnabled ? EwGetVariantOfColor(ResColorScreenText) : kLightGrey);
}

// The recording row.

ComponentsRecordingListItem::ComponentsRecordingListItem()
{
    RemoveButton.OnSetBounds(EwNewRect(290, 0, 340, 50));
    RemoveButton.OnSetLabel(KitString::FromUtf8("×"));
    RemoveButton.OnSetAppearance(EwGetAutoObject(ConfigsPanelSettingsButtonConfig));
    RemoveButton.OnActivate = KitSlot(this, &ComponentsRecordingListItem::onDeleteEntry);
    Add(&RemoveButton, 0);
}

void ComponentsRecordingListItem::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pSignals = EwCastObject<StructsS_RECORDING_SELECTED_SIGNALS>(Parameter.get());
    if (!pSignals || ArrayIndex < 0 || ArrayIndex >= pSignals->GetNoOfData())
        return;
    KitRef<EnumsE_SLM_LEVEL_TYPE> level = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    const int32_t iId = pSignals->GetInt32Data(ArrayIndex);
    level->SetIDPure(iId);
    OnSetLabel(KitString((std::to_string(ArrayIndex + 1) + ". ").c_str()) + level->GetValueAsString());
    OnSetlastSelectedNode(level->GetMenuBranchByEnum(iId));
}

void ComponentsRecordingListItem::onActivateFunction(KitObject* /*pSender*/)
{
    if (!EwCastObject<StructsS_RECORDING_SELECTED_SIGNALS>(Parameter.get()))
        return;
    if (ArrayIndex >= 0 && ArrayIndex < SIGNAL_POPUPS)
        EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(static_cast<uint16_t>(FIRST_SIGNAL_POPUP + ArrayIndex));
    else
        EwTrace("%s", "Unknown Entry in Recording List selected");
}

void ComponentsRecordingListItem::onDeleteEntry(KitObject* /*pSender*/)
{
    auto* pSignals = EwCastObject<StructsS_RECORDING_SELECTED_SIGNALS>(Parameter.get());
    if (!pSignals || pSignals->NumOfActiveSignals < 1 || ArrayIndex < 0 || ArrayIndex >= pSignals->GetNoOfData())
        return;
    pSignals->lockSending();
    pSignals->SetInt32Data(ArrayIndex, SIGNAL_OFF);
    pSignals->unlockSending();
    pSignals->Publish();
}

void ComponentsRecordingListItem::UpdateLayout(KitPoint size)
{
    ComponentsInteractiveListItem::UpdateLayout(size);
    const KitRect remove = EwNewRect(size.X - kRemoveWidth, RemoveButton.Bounds.Point1.Y, size.X, size.Y);
    RemoveButton.OnSetBounds(remove);
    const KitRect caption = EwNewRect(0, Caption.Bounds.Point1.Y, remove.Point1.X, size.Y);
    Caption.OnSetBounds(caption);
    IconImage.OnSetBounds(KitRect{IconImage.Bounds.Point1, caption.Point2});
    Face.OnSetBounds(EwNewRect(5, Face.Bounds.Point1.Y, caption.Point2.X, Face.Bounds.Point2.Y));
    Separator.OnSetPoint1(KitPoint{0, size.Y - 5});
    Separator.OnSetPoint2(KitPoint{remove.Point1.X, size.Y - 5});
    // A touch on the remove button is not the row's.
    TouchHandler.SetArea(EwNewRect(0, 0, remove.Point1.X, size.Y));
}

void ComponentsRecordingListItem::UpdateViewState(uint32_t u32State)
{
    ComponentsInteractiveListItem::UpdateViewState(u32State);
    RemoveButton.OnSetVisible((u32State & KitViewStateEnabled) != 0);
}
