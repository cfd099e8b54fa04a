#include "Components/ComponentsList.h"

#include "Components/ComponentsListItem.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"

#include <algorithm>

namespace
{
constexpr uint32_t kFollowAll = KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop |
                                KitLayoutAlignToBottom | KitLayoutResizeHorz | KitLayoutResizeVert;
constexpr uint32_t kScrollbarLayout =
    KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop | KitLayoutResizeVert;

// What a content record says: the peer's count as sent, and the first and
// last index of the page it holds.
struct SContent
{
    uint32_t Count = 0;
    uint32_t First = 0;
    uint32_t Last = 0;
    ParameterTypeDataProvider* Rows = nullptr;
};

template <class TList>
bool readPaged(ParameterTypeDataProvider* pRecord, SContent& content)
{
    auto* pList = EwCastObject<TList>(pRecord);
    if (!pList)
        return false;
    content.Count = pList->NumOfAllEntries;
    content.First = static_cast<uint32_t>(pList->ViewPanStart);
    content.Last = static_cast<uint32_t>(pList->ViewPanStop);
    content.Rows = pList;
    return true;
}

// False for a record of a type the list does not know.
bool readContent(ParameterTypeDataProvider* pRecord, SContent& content)
{
    if (auto* pHistory = EwCastObject<StructsS_FILE_HISTORY_ENTRIES_LIST>(pRecord))
    {
        // No window: entry i in row i. A count beyond the block's rows names
        // entries that no message can ever bring, so it is cut to the rows.
        content.Count = std::min(pHistory->NumOfAllEntries, static_cast<uint32_t>(std::max(pHistory->GetNoOfData(), 0)));
        content.First = 0;
        content.Last = content.Count - 1;
        content.Rows = pHistory;
        return true;
    }
    return readPaged<StructsS_EXPLORER_ENTRIES_LIST>(pRecord, content) ||
           readPaged<StructsS_CONFIG_ENTRIES_LIST>(pRecord, content) ||
           readPaged<StructsS_PROJECT_ENTRIES_LIST>(pRecord, content) ||
           readPaged<StructsS_STIPA_AMBIENT_NOISE_ENTRIES_LIST>(pRecord, content) ||
           readPaged<StructsS_WIFI_ENTRIES_LIST>(pRecord, content) ||
           readPaged<StructsS_SI_IMPORT_EXPLORER_LIST>(pRecord, content) ||
           readPaged<StructsS_ACCESSORY_EXPLORER_ENTRIES_LIST>(pRecord, content);
}

int32_t heightOf(const KitRect& r)
{
    return r.Point2.Y - r.Point1.Y;
}
int32_t widthOf(const KitRect& r)
{
    return r.Point2.X - r.Point1.X;
}
}  // namespace

bool ComponentsListCursorKeys::HandleKey(CoreKeyEvent* pEvent)
{
    if (pEvent && (pEvent->Code == KitKeyLeft || pEvent->Code == KitKeyRight))
        return false;
    return CoreKeyPressHandler::HandleKey(pEvent);
}

ComponentsList::ComponentsList() : KeyHandler(this)
{
    OnSetBounds(EwNewRect(0, 0, 480, 200));

    SlideHandler.OnSetLayout(kFollowAll);
    SlideHandler.OnSetBounds(EwNewRect(0, 0, 480, 200));
    SlideHandler.SlideHorz = false;
    Add(&SlideHandler, 0);

    VerticalList.OnSetBounds(EwNewRect(0, 0, 480, 200));
    VerticalList.OnLoadItem = KitSlot(this, &ComponentsList::OnLoadItem);
    VerticalList.OnItemsUpdated = KitSlot(this, &ComponentsList::UpdateScrollbar);
    VerticalList.OnSetSlideHandler(&SlideHandler);
    // The vertical list scrolls with the handler; the list hears each step
    // first, passes it on and then decides about the next page.
    SlideHandler.OnStart = KitSlot(this, &ComponentsList::onStartSliding);
    SlideHandler.OnSlide = KitSlot(this, &ComponentsList::onSlide);
    SlideHandler.OnEnd = KitSlot(this, &ComponentsList::onDoneSliding);
    Add(&VerticalList, 0);

    VertScrollbar.OnSetLayout(kScrollbarLayout);
    VertScrollbar.OnSetBounds(EwNewRect(472, 0, 480, 200));
    VertScrollbar.OnSetVisible(false);
    Add(&VertScrollbar, 0);

    // The cursor keys reach the list only on the focus path.
    ChangeViewState(KitViewStateFocusable, 0);
    KeyHandler.Filter = KitKeyCategoryCursorKeys;
    KeyHandler.OnPress = KitSlot(this, &ComponentsList::onPressCursorKey);
    KeyHandler.OnHold = KitSlot(this, &ComponentsList::onPressCursorKey);

    ItemHeight = VerticalList.ItemHeight;
    OnSetItemClass(ComponentsListItem::Class());
    setVisibleRows();
}

// Properties.

void ComponentsList::OnSetItemClass(const KitClass* pClass)
{
    if (pClass == ItemClass)
        return;
    ItemClass = pClass;
    VerticalList.OnSetItemClass(pClass);
}

void ComponentsList::OnSetItemHeight(int32_t iHeight)
{
    if (iHeight == ItemHeight)
        return;
    ItemHeight = std::max(iHeight, 1);
    VerticalList.OnSetItemHeight(ItemHeight);
    setVisibleRows();
}

void ComponentsList::setVisibleRows()
{
    m_Paging.VisibleRows = heightOf(VerticalList.Bounds) / std::max(ItemHeight, 1);
}

void ComponentsList::OnSetSelectedItem(int32_t iItem)
{
    if (iItem == SelectedItem)
        return;
    SelectedItem = iItem;
    VerticalList.OnSetSelectedItem(std::max(iItem, -1));
    VerticalList.EnsureVisible(iItem, true, nullptr, KitSlot());
}

void ComponentsList::OnSetScrollbar(bool bScrollbar)
{
    if (bScrollbar == Scrollbar)
        return;
    Scrollbar = bScrollbar;
    VertScrollbar.OnSetVisible(bScrollbar);
}

void ComponentsList::OnSetslideIndex(int32_t iIndex)
{
    if (iIndex == m_Paging.SlideIndex)
        return;
    const int32_t iStart = m_Paging.OnSetSlideIndex(iIndex);
    if (!EwCastObject<ParameterTypeUint32>(Parameter1.get()))
    {
        // Nothing to ask the service: the rows are filled from the record
        // held.
        RequestNextValues(0, false);
        return;
    }
    if (iStart != ComponentsListPaging::NO_REQUEST)
        RequestNextValues(iStart, false);
}

// Requests.

void ComponentsList::RequestNextValues(int32_t iStart, bool bForce)
{
    auto* pStart = EwCastObject<ParameterTypeUint32>(Parameter1.get());
    if (!pStart)
    {
        EwPostSignal(KitSlot(this, &ComponentsList::UpdateParameterData), this);
        return;
    }
    if (iStart < 0)
        return;
    // Locked, so that the list does not take its own request for the
    // service moving the view.
    pStart->lockLocalUpdate();
    if (pStart->Value != static_cast<uint32_t>(iStart))
        pStart->OnSetValue(static_cast<uint32_t>(iStart));
    else if (bForce)
        pStart->Publish();
    pStart->unlockLocalUpdate();
}

void ComponentsList::ScrollListTo(int32_t iIndex)
{
    // An index from the service may lie anywhere in uint32; beyond the last
    // screenful no top row exists, and the offset of such a row would
    // overflow.
    iIndex = std::clamp(iIndex, 0, std::max(m_Paging.NumOfAllEntries - m_Paging.VisibleRows, 0));
    if (iIndex == m_Paging.SlideIndex)
        return;
    OnSetslideIndex(iIndex);
    VerticalList.OnSetScrollOffset(-ItemHeight * m_Paging.SlideIndex);
    EwIdleSignal(KitSlot(this, &ComponentsList::UpdateScrollbar), this);
}

// Content.

void ComponentsList::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pRecord = EwCastObject<ParameterTypeDataProvider>(Parameter.get());
    if (!pRecord)
        return;
    takeContent(pRecord);
    if (fingerDown)
    {
        updatePending = true;
        return;
    }
    VerticalList.InvalidateItems(m_Paging.PageFirst, m_Paging.PageLast);
    VerticalList.AdjustList(nullptr, KitSlot());
    EwPostSignal(KitSlot(this, &ComponentsList::UpdateScrollbar), this);
}

void ComponentsList::takeContent(ParameterTypeDataProvider* pRecord)
{
    SContent content;
    if (!readContent(pRecord, content))
        EwThrow("ERROR, NO DATA SUPPORTED");

    const int32_t iCount = ComponentsListPaging::CapEntryCount(content.Count, ItemHeight);
    m_Paging.NumOfAllEntries = iCount;
    VerticalList.OnSetNoOfItems(iCount);

    if (auto* pProjects = EwCastObject<StructsS_PROJECT_ENTRIES_LIST>(pRecord);
        pProjects && pProjects->HasBeenRequested && pProjects->HasBeenRequested->ID == 1)
    {
        // The service sent its list unasked (a project was chosen
        // elsewhere): fetch the pages around its window again and show the
        // selected project.
        // 64 bits: the window's start is the peer's and may be INT32_MIN.
        const int64_t i64Start = int64_t{pProjects->ViewPanStart} - pageLength;
        RequestNextValues(static_cast<int32_t>(std::clamp<int64_t>(i64Start, 0, INT32_MAX)), true);
        OnSetSelectedItem(pProjects->SelectedItem);
        const int32_t iTop = std::max(
            std::min(std::max(VerticalList.SelectedItem, 0), iCount - m_Paging.VisibleRows), 0);
        if (iTop != m_Paging.SlideIndex)
            ScrollListTo(iTop);
    }

    // A window outside the count, or reversed, fills nothing; the page held
    // before stays the one the paging rule reckons with.
    if (!ComponentsListPaging::PageFits(content.First, content.Last, iCount))
        return;
    m_Paging.PageFirst = static_cast<int32_t>(content.First);
    m_Paging.PageLast = static_cast<int32_t>(content.Last);
    // A window longer than the block leaves entries no row holds.
    const int32_t iRows = content.Rows->GetNoOfData();
    for (int32_t i = m_Paging.PageFirst; i <= m_Paging.PageLast && i - m_Paging.PageFirst < iRows; ++i)
        entryCache.Put(i, EwCastObject<ParameterParameter>(content.Rows->GetObjectData(i - m_Paging.PageFirst)));
}

void ComponentsList::UpdateParameterData1(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pStart = EwCastObject<ParameterTypeUint32>(Parameter1.get());
    if (!pStart)
        return;
    // An index beyond int32 is no row; the last rows are as far as it goes.
    const int32_t iIndex = static_cast<int32_t>(std::min<uint32_t>(pStart->Value, INT32_MAX));
    if (iIndex != m_Paging.SlideIndex)
        ScrollListTo(iIndex);
}

void ComponentsList::initSlot(KitObject* pSender)
{
    ComponentsGroup::initSlot(pSender);
    // Stores 0 and asks for the first page.
    OnSetslideIndex(-1);
}

// Rows.

void ComponentsList::OnLoadItem(KitObject* /*pSender*/)
{
    auto* pRow = EwCastObject<ComponentsListItem>(VerticalList.ViewToLoad.get());
    if (!pRow || m_Paging.PageFirst < 0)
        return;
    const int32_t iIndex = VerticalList.ItemToLoad;
    pRow->OnActivate = KitSlot(this, &ComponentsList::onActivate);
    pRow->OnSetOnLongPress(KitSlot(this, &ComponentsList::onLongPress));
    pRow->OnSetEnabled(Enabled);
    pRow->UpdateData(iIndex);
    // Null while the entry's page has not arrived: the row shows nothing
    // rather than the entry that shares its cache slot.
    pRow->OnSetParameter(entryCache.At(iIndex));
    const KitPoint at = pRow->Bounds.Point1;
    pRow->OnSetBounds(EwNewRect(at.X, at.Y, at.X + widthOf(VerticalList.Bounds), at.Y + ItemHeight));
}

void ComponentsList::onActivate(KitObject* pSender)
{
    fingerDown = false;
    EwSignal(OnActivate, pSender);
}

void ComponentsList::onLongPress(KitObject* pSender)
{
    fingerDown = false;
    EwSignal(OnLongPress, pSender);
}

KitObject* ComponentsList::HandleEvent(CoreEvent* pEvent)
{
    if (auto* pGrab = EwCastObject<CoreCursorGrabEvent>(pEvent); pGrab && pGrab->Target.get() != this)
    {
        fingerDown = pGrab->Down;
        if (!fingerDown && updatePending)
        {
            updatePending = false;
            UpdateParameterData(this);
        }
    }
    return ComponentsGroup::HandleEvent(pEvent);
}

// Scrolling.

void ComponentsList::onStartSliding(KitObject* pSender)
{
    m_Paging.SlideStarted = true;
    VerticalList.onStartSlideSlot(pSender);
}

void ComponentsList::onSlide(KitObject* pSender)
{
    VerticalList.onSlideSlot(pSender);
    const int32_t iCount = m_Paging.NumOfAllEntries;
    int32_t iTop = VerticalList.GetItemAtPosition(VerticalList.Bounds.Point1);
    if (iTop < 0)
        iTop = 0;
    else if (m_Paging.VisibleRows + iTop >= iCount)
        iTop = std::max(iCount - m_Paging.VisibleRows, 0);
    OnSetslideIndex(iTop);
}

void ComponentsList::onDoneSliding(KitObject* /*pSender*/)
{
    VerticalList.OnSetSlideHandler(&SlideHandler);
}

void ComponentsList::UpdateScrollbar(KitObject* /*pSender*/)
{
    const int64_t i64Content = int64_t{m_Paging.NumOfAllEntries} * ItemHeight;
    VertScrollbar.OnSetContentArea(static_cast<int32_t>(std::clamp<int64_t>(i64Content, 0, INT32_MAX)));
    VertScrollbar.OnSetViewArea(std::max(heightOf(VerticalList.Bounds), 0));
    const bool bScrolls = VertScrollbar.ContentArea > VertScrollbar.ViewArea;
    VertScrollbar.OnSetVisible(bScrolls);
    if (bScrolls)
        VertScrollbar.OnSetPosition(std::max(-VerticalList.ScrollOffset, 0));
}

// Keys.

void ComponentsList::onPressCursorKey(KitObject* /*pSender*/)
{
    const int32_t iCount = VerticalList.NoOfItems;
    if (iCount < 1)
        return;
    const int32_t iFrom = VerticalList.SelectedItem;
    // Only rows that exist can say whether they are enabled; an entry
    // scrolled far away has none and is passed over, so the search never
    // leaves the rows loaded.
    const int32_t iLoadedFirst = std::max(VerticalList.FirstLoadedItem(), 0);
    const int32_t iLoadedLast = std::min(VerticalList.LastLoadedItem(), iCount - 1);
    const auto enabled = [&](int32_t i) {
        CoreView* pRow = VerticalList.GetViewForItem(i);
        return pRow && pRow->HasState(KitViewStateEnabled);
    };
    int32_t iTo = iFrom;
    if (KeyHandler.Code == KitKeyUp)
    {
        for (int32_t i = std::min(iFrom - 1, iLoadedLast); i >= iLoadedFirst; --i)
            if (enabled(i))
            {
                iTo = i;
                break;
            }
    }
    else if (KeyHandler.Code == KitKeyDown)
    {
        for (int32_t i = std::max(iFrom + 1, iLoadedFirst); i <= iLoadedLast; ++i)
            if (enabled(i))
            {
                iTo = i;
                break;
            }
    }
    SelectedItem = std::max(iTo, -1);
    VerticalList.OnSetSelectedItem(SelectedItem);
    VerticalList.EnsureVisible(iTo, true, nullptr, KitSlot());
}

// State.

void ComponentsList::OnSetEnabled(bool bEnabled)
{
    if (bEnabled != Enabled)
        ComponentsGroup::OnSetEnabled(bEnabled);
    VerticalList.OnSetEnabled(bEnabled);
    VerticalList.InvalidateItems(0, m_Paging.NumOfAllEntries - 1);
}

void ComponentsList::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const int32_t iBarWidth = widthOf(VertScrollbar.Bounds);
    VertScrollbar.OnSetBounds(EwNewRect(size.X - iBarWidth - 5, 0, size.X - 5, size.Y));
    VerticalList.OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    const KitPoint at = SlideHandler.Bounds.Point1;
    SlideHandler.OnSetBounds(EwNewRect(at.X, at.Y, at.X + size.X, at.Y + size.Y));
    m_Paging.VisibleRows = size.Y / std::max(ItemHeight, 1);
}
