/*
 * Shows a long column of items through a small set of row views that are reused as the list
 * scrolls. The setters only record a value and ask for an update; UpdateViewState then picks the
 * range of items to hold, moves, creates or drops rows to match it, and places them. The child
 * order is the item order, from firstLoadedItem to lastLoadedItem, so a row's number is found by
 * counting children. Drags and scroll effects both end in OnSetScrollOffset, and at most one
 * effect runs at a time, remembered with its completion slot.
 */
#include "Components/ComponentsVerticalList.h"

#include <algorithm>
#include <string>

namespace
{
// Rows follow the list's width and keep their top.
constexpr uint32_t kRowLayout =
    KitLayoutResizeHorz | KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop;

int32_t height(const KitRect& r)
{
    return r.Point2.Y - r.Point1.Y;
}
}  // namespace

ComponentsVerticalList::ComponentsVerticalList()
{
    ItemClass = ViewsText::Class();
    OnSetBounds(EwNewRect(0, 0, 170, 120));
}

// The closed child-list operations.

void ComponentsVerticalList::closed(const char* pszMethod)
{
    // The qualified base calls further down (ComponentsGroup::Add, CoreGroup::Remove and the like)
    // are how the list itself still changes its children.
    EwThrow((std::string("The method ") + pszMethod + "() is not available in Components::VerticalList.").c_str());
}

void ComponentsVerticalList::RestackBehind(CoreView*, CoreView*)
{
    closed("RestackBehind");
}
void ComponentsVerticalList::RestackBack(CoreView*)
{
    closed("RestackBack");
}
void ComponentsVerticalList::RestackTop(CoreView*)
{
    closed("RestackTop");
}
void ComponentsVerticalList::Restack(CoreView*, int32_t)
{
    closed("Restack");
}
void ComponentsVerticalList::Remove(CoreView*)
{
    closed("Remove");
}
void ComponentsVerticalList::AddBehind(CoreView*, CoreView*)
{
    closed("AddBehind");
}
void ComponentsVerticalList::Add(CoreView*, int32_t)
{
    closed("Add");
}

// The lookups answer as if there were no children, so code that walks views through them does not
// meet rows that may show another item after the next scroll.
int32_t ComponentsVerticalList::GetIndexOfView(CoreView*)
{
    return -1;
}
CoreView* ComponentsVerticalList::GetViewAtIndex(int32_t)
{
    return nullptr;
}
int32_t ComponentsVerticalList::CountViews()
{
    return 0;
}
CoreView* ComponentsVerticalList::FindViewInDirection(CoreView*, int32_t, uint32_t)
{
    return nullptr;
}
CoreView* ComponentsVerticalList::FindViewAtPosition(CoreView*, KitRect, uint32_t)
{
    return nullptr;
}
CoreView* ComponentsVerticalList::FindNextView(CoreView*, uint32_t)
{
    return nullptr;
}
CoreView* ComponentsVerticalList::FindSiblingView(CoreView*, uint32_t)
{
    return nullptr;
}

// Properties.

void ComponentsVerticalList::OnSetNoOfItems(int32_t iCount)
{
    iCount = std::max(iCount, 0);
    if (iCount == NoOfItems)
        return;
    // Only the strip between the old and the new end is redrawn. With offset 0 and height 24,
    // going from 3 to 5 items redraws y 72 to 120.
    const int32_t iOldEnd = ScrollOffset + NoOfItems * ItemHeight;
    const int32_t iNewEnd = ScrollOffset + iCount * ItemHeight;
    NoOfItems = iCount;
    RequestUpdate(KitViewStatePendingViewState);
    InvalidateArea(
        EwNewRect(0, std::min(iOldEnd, iNewEnd), Bounds.Point2.X - Bounds.Point1.X, std::max(iOldEnd, iNewEnd)));
}

void ComponentsVerticalList::OnSetItemHeight(int32_t iHeight)
{
    // At least 1, because UpdateViewState and GetItemAtPosition divide by the height.
    iHeight = std::max(iHeight, 1);
    if (iHeight == ItemHeight)
        return;
    ItemHeight = iHeight;
    // Releasing every row makes the next update load each one again through OnLoadItem. The
    // handler is the place to give a row its new height, as place() moves rows without resizing
    // them.
    releaseAllRows();
    InvalidateViewState();
}

void ComponentsVerticalList::OnSetItemClass(const KitClass* pClass)
{
    if (pClass == ItemClass)
        return;
    ItemClass = pClass;
    releaseAllRows();
    // Spare rows of the old class are of no use any more.
    for (int32_t i = 0; i < poolCount; ++i)
        viewPool[i] = nullptr;
    // The pool is emptied after the release, not before: release() has just put rows of the old
    // class into it.
    poolCount = 0;
    InvalidateViewState();
}

void ComponentsVerticalList::OnSetScrollOffset(int32_t iOffset)
{
    if (iOffset == ScrollOffset)
        return;
    ScrollOffset = iOffset;
    // The handler starts its next drag from where the list is, whoever
    // moved it.
    if (SlideHandler)
        SlideHandler->Offset = KitPoint{0, iOffset};
    InvalidateViewState();
}

void ComponentsVerticalList::OnSetSelectedItem(int32_t iItem)
{
    // -1 means no selection. There is no upper limit here; rowOf() and DispatchEvent() check the
    // index when they use it.
    iItem = std::max(iItem, -1);
    if (iItem == SelectedItem)
        return;
    SelectedItem = iItem;
    RequestUpdate(KitViewStatePendingViewState);
}

void ComponentsVerticalList::OnSetSlideHandler(CoreSlideTouchHandler* pHandler)
{
    if (pHandler == SlideHandler.get())
        return;
    // These two are compared with what the handler already carries: empty slots or this list's own
    // are accepted, anything else counts as a foreign connection.
    const KitSlot start(this, &ComponentsVerticalList::onStartSlideSlot);
    const KitSlot slide(this, &ComponentsVerticalList::onSlideSlot);
    if (pHandler &&
        ((pHandler->OnStart && !(pHandler->OnStart == start)) || (pHandler->OnSlide && !(pHandler->OnSlide == slide))))
    {
        EwTrace("%s%*%s", "The Slide Touch Handler:", pHandler, "is already connected with a view.");
        EwThrow("The Slide Touch Handler is already connected with a view to scroll its content.");
    }
    if (SlideHandler)
    {
        // The old handler is unhooked so that it stops moving this list and passes the check above
        // when it is given to another one.
        SlideHandler->OnStart = KitSlot();
        SlideHandler->OnSlide = KitSlot();
    }
    SlideHandler = pHandler;
    if (pHandler)
    {
        pHandler->OnStart = start;
        pHandler->OnSlide = slide;
        pHandler->Offset = KitPoint{0, ScrollOffset};
    }
}

// Queries.

CoreView* ComponentsVerticalList::GetViewForItem(int32_t iItem)
{
    // During an update the rows and their numbers are out of step, so no row is given out then.
    if (updating || iItem >= NoOfItems)
        return nullptr;
    return rowOf(iItem);
}

CoreView* ComponentsVerticalList::rowOf(int32_t iItem)
{
    // Beyond this check the row is iItem - firstLoadedItem steps from the first child: with items
    // 4 to 9 loaded, item 6 is two steps on.
    if (iItem < 0 || iItem < firstLoadedItem || iItem > lastLoadedItem)
        return nullptr;
    CoreView* pRow = FirstView();
    for (int32_t i = firstLoadedItem; pRow && i < iItem; ++i)
        pRow = pRow->Next();
    return pRow;
}

int32_t ComponentsVerticalList::GetItemAtPosition(KitPoint point)
{
    if (NoOfItems <= 0 || point.X < Bounds.Point1.X || point.X >= Bounds.Point2.X)
        return -1;
    const int32_t y = point.Y - Bounds.Point1.Y - ScrollOffset;
    // Tested before the division, which rounds towards zero: -5 / 24 is 0 and would report item 0
    // for a point above it.
    if (y < 0)
        return -1;
    const int32_t iItem = y / ItemHeight;
    return iItem < NoOfItems ? iItem : -1;
}

KitRect ComponentsVerticalList::GetItemsArea(int32_t iFirst, int32_t iLast)
{
    iFirst = std::max(iFirst, 0);
    iLast = std::min(iLast, NoOfItems - 1);
    if (iFirst > iLast)
        return KitRect{};
    // With the list's top at 0, offset -10 and height 24, items 2 to 3 lie from y 38 to 86.
    const int32_t y = Bounds.Point1.Y + ScrollOffset + iFirst * ItemHeight;
    return EwNewRect(Bounds.Point1.X, y, Bounds.Point2.X, y + (iLast - iFirst + 1) * ItemHeight);
}

void ComponentsVerticalList::InvalidateItems(int32_t iFirst, int32_t iLast)
{
    iFirst = std::max(iFirst, 0);
    if (iLast < iFirst)
        return;
    // First greater than last means nothing is marked. There is one range only, so marking 2 to 3
    // and then 8 to 9 gives 2 to 9, and the loaded rows between are filled again too.
    if (invalidFirst > invalidLast)
    {
        invalidFirst = iFirst;
        invalidLast = iLast;
    }
    else
    {
        invalidFirst = std::min(invalidFirst, iFirst);
        invalidLast = std::max(invalidLast, iLast);
    }
    RequestUpdate(KitViewStatePendingViewState);
    // In the list's own coordinates, without Bounds.Point1, unlike GetItemsArea().
    const int32_t y = ScrollOffset + iFirst * ItemHeight;
    InvalidateArea(EwNewRect(0, y, Bounds.Point2.X - Bounds.Point1.X, y + (iLast - iFirst + 1) * ItemHeight));
}

// Rows.

CoreView* ComponentsVerticalList::newRow()
{
    if (poolCount > 0)
    {
        KitRef<CoreView> row = viewPool[--poolCount];
        // The slot is cleared so that a row in use is not held by the pool as well. A pooled row
        // still has the layout it got when it was created.
        viewPool[poolCount] = nullptr;
        return row.get();
    }
    auto* pRow = EwCastObject<CoreView>(EwNewObjectIndirect(ItemClass, 0));
    if (pRow)
        pRow->OnSetLayout(kRowLayout);
    return pRow;
}

void ComponentsVerticalList::fill(CoreView* pRow, int32_t iItem)
{
    // Both fields are meaningful only while OnLoadItem runs, and the handler must read them there.
    ItemToLoad = iItem;
    ViewToLoad = pRow;
    EwSignal(OnLoadItem, this);
    ItemToLoad = -1;
    ViewToLoad = nullptr;
}

void ComponentsVerticalList::place(CoreView* pRow, int32_t y)
{
    // The extent is relative to the list, so y is too. A row already in place is left alone, which
    // avoids needless moves.
    const KitRect extent = pRow->GetExtent();
    if (extent.Point1.X != 0 || extent.Point1.Y != y)
        pRow->MoveView(KitPoint{-extent.Point1.X, y - extent.Point1.Y}, false);
}

void ComponentsVerticalList::loadHead()
{
    // Callers make sure that firstLoadedItem is above 0; the wanted range never starts below item
    // 0.
    const int32_t iItem = firstLoadedItem - 1;
    KitRef<CoreView> row = newRow();
    if (!row)
        return;
    // Filled before it joins the list, so it already carries its item's content when it becomes a
    // child.
    fill(row, iItem);
    ComponentsGroup::AddBehind(row, FirstView());
    firstLoadedItem = iItem;
    // The selected item's row takes the focus as soon as it exists, so that keys reach it.
    if (iItem == SelectedItem)
        OnSetFocus(row);
}

void ComponentsVerticalList::loadTail()
{
    const int32_t iItem = lastLoadedItem + 1;
    KitRef<CoreView> row = newRow();
    if (!row)
        return;
    fill(row, iItem);
    ComponentsGroup::Add(row, 0);
    lastLoadedItem = iItem;
    if (iItem == SelectedItem)
        OnSetFocus(row);
}

void ComponentsVerticalList::release(CoreView* pRow)
{
    // Holds the row while it leaves the list and until the pool has taken it. When the pool is
    // full, the list lets go of it here.
    KitRef<CoreView> keep = pRow;
    if (Focus() == pRow)
        OnSetFocus(nullptr);
    CoreGroup::Remove(pRow);
    if (poolCount < POOL_SIZE)
        viewPool[poolCount++] = pRow;
}

void ComponentsVerticalList::releaseHead()
{
    if (CoreView* pRow = FirstView())
    {
        // The row and the counter change together; every other method relies on the two agreeing.
        release(pRow);
        ++firstLoadedItem;
    }
}

void ComponentsVerticalList::releaseTail()
{
    if (CoreView* pRow = LastView())
    {
        release(pRow);
        --lastLoadedItem;
    }
}

void ComponentsVerticalList::releaseAllRows()
{
    while (LastView())
        releaseTail();
    // 0 and -1 are the empty range, whatever numbers the loop ended on.
    firstLoadedItem = 0;
    lastLoadedItem = -1;
}

// The update.

void ComponentsVerticalList::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    if (!ItemClass)
    {
        // Without a class there is nothing to load, but owners waiting for the update still get
        // their signal.
        EwPostSignal(OnItemsUpdated, this);
        return;
    }
    updating = true;
    const int32_t H = height(Bounds);
    const int32_t h = ItemHeight;
    // With a height of 120, rows of 24 and offset -50, items 2 to 7 are visible, 5 rows make a
    // page, and the margins are 2 rows ahead and 1 behind.
    const int32_t iFirstVisible = -ScrollOffset / h;
    const int32_t iLastVisible = (H - ScrollOffset - 1) / h;
    const int32_t n = (H + h - 1) / h;
    const int32_t a = std::max(n / 2, 1);
    const int32_t b = std::max(n / 3, 1);

    // The range stays as it is while it covers the visible items, so small movements load nothing.
    // A new list at offset 0 loads 0 to 6; at offset -50 item 7 is missing and the range becomes 1
    // to 9.
    int32_t iFirst = firstLoadedItem;
    int32_t iLast = lastLoadedItem;
    if (firstLoadedItem > iFirstVisible)
    {
        iFirst = iFirstVisible - a;
        iLast = iLastVisible + b;
    }
    else if (iLastVisible > lastLoadedItem)
    {
        iFirst = iFirstVisible - b;
        iLast = iLastVisible + a;
    }
    iFirst = std::max(iFirst, 0);
    // This also drops rows past the end when NoOfItems has shrunk, even if the range was otherwise
    // kept.
    iLast = std::min(iLast, NoOfItems - 1);

    const bool bLoaded = firstLoadedItem <= lastLoadedItem;
    if (iFirst > iLast)
        releaseAllRows();
    else if (bLoaded && iFirst <= lastLoadedItem && iLast >= firstLoadedItem)
    {
        // Rows leaving one end go round to the other (the pool hands the
        // same view back at once), then the ends are trimmed and filled.
        while (firstLoadedItem < iFirst && lastLoadedItem < iLast)
        {
            // Going from 0..6 to 1..9, the row of item 0 becomes item 7 here, and the last loop
            // below adds 8 and 9.
            releaseHead();
            loadTail();
        }
        while (lastLoadedItem > iLast && firstLoadedItem > iFirst)
        {
            releaseTail();
            loadHead();
        }
        while (firstLoadedItem < iFirst)
            releaseHead();
        while (lastLoadedItem > iLast)
            releaseTail();
        while (firstLoadedItem > iFirst)
            loadHead();
        while (lastLoadedItem < iLast)
            loadTail();
    }
    else
    {
        // A jump: the rows stay and show the new items.
        int32_t iCount = 0;
        for (CoreView* pRow = FirstView(); pRow; pRow = pRow->Next())
            ++iCount;
        firstLoadedItem = iFirst;
        // With no rows yet this is iFirst - 1, and the last loop then loads the whole range.
        lastLoadedItem = iFirst + iCount - 1;
        if (iCount > 0)
        {
            // Renumbered rows still show their old items, so they are marked for the passes below.
            // Rows added by loadTail() are filled there.
            const int32_t iRenumberedLast = std::min(lastLoadedItem, iLast);
            if (invalidFirst > invalidLast)
            {
                invalidFirst = iFirst;
                invalidLast = iRenumberedLast;
            }
            else
            {
                invalidFirst = std::min(invalidFirst, iFirst);
                invalidLast = std::max(invalidLast, iRenumberedLast);
            }
        }
        while (lastLoadedItem > iLast)
            releaseTail();
        while (lastLoadedItem < iLast)
            loadTail();
    }

    // Place the rows; visible rows are filled again before those held ahead.
    int32_t y = ScrollOffset + firstLoadedItem * h;
    // Both passes count items along the children, so a handler must not change the number or order
    // of rows.
    int32_t iItem = firstLoadedItem;
    for (CoreView* pRow = FirstView(); pRow; pRow = pRow->Next(), ++iItem, y += h)
    {
        // Filled before it is placed: a handler that sets the row's bounds
        // does not undo the placement.
        if (needsReload(iItem) && y + h > 0 && y < H)
            fill(pRow, iItem);
        place(pRow, y);
    }
    y = ScrollOffset + firstLoadedItem * h;
    iItem = firstLoadedItem;
    for (CoreView* pRow = FirstView(); pRow; pRow = pRow->Next(), ++iItem, y += h)
        if (needsReload(iItem) && !(y + h > 0 && y < H))
        {
            // The first pass placed this row before the handler ran, so it is placed again in case
            // its bounds were changed.
            fill(pRow, iItem);
            place(pRow, y);
        }

    // rowOf() is used because GetViewForItem() gives null while updating is set. If the selected
    // item has no row the focus becomes null, which is what DispatchEvent() tests for.
    OnSetFocus(rowOf(SelectedItem));
    // Marks on items without a row can go too: such items are filled when they are loaded.
    invalidFirst = 0;
    invalidLast = -1;
    ItemToLoad = -1;
    ViewToLoad = nullptr;
    updating = false;
    EwPostSignal(OnItemsUpdated, this);
}

// Keys for a selected item scrolled away.

KitObject* ComponentsVerticalList::DispatchEvent(CoreEvent* pEvent)
{
    // Without a focused row, a key goes to a temporary row filled with the selected item, so the
    // item reacts as if it were on screen.
    if (EwCastObject<CoreKeyEvent>(pEvent) && SelectedItem >= 0 && SelectedItem < NoOfItems && !Focus() && ItemClass)
    {
        KitRef<CoreView> temp = EwCastObject<CoreView>(EwNewObjectIndirect(ItemClass, 0));
        if (temp)
        {
            fill(temp, SelectedItem);
            ComponentsGroup::Add(temp, 0);
            KitObject* pTaken = nullptr;
            if (auto* pGroup = EwCastObject<CoreGroup>(temp.get()))
                pTaken = pGroup->DispatchEvent(pEvent);
            else
                pTaken = temp->HandleEvent(pEvent);
            // Removed at once, as lastLoadedItem does not count this extra child and the next
            // update would take it for an item's row.
            CoreGroup::Remove(temp);
            if (pTaken)
                return pTaken;
        }
    }
    return ComponentsGroup::DispatchEvent(pEvent);
}

// Scrolling.

void ComponentsVerticalList::onStartSlideSlot(KitObject* /*pSender*/)
{
    // A drag takes over from wherever the animation has got to, and the interrupted scroll's
    // completion is not signalled.
    StopScrollEffect(false, false);
    if (!SlideHandler)
        return;
    const int32_t iContent = NoOfItems * ItemHeight;
    const int32_t H = height(Bounds);
    SlideHandler->Offset = KitPoint{0, ScrollOffset};
    SlideHandler->MaxOffset = KitPoint{0, 0};
    // Ten rows of 24 in a height of 120 allow offsets from -120 to 0. Content that fits gives 0
    // for both limits, so nothing can be dragged.
    SlideHandler->MinOffset = KitPoint{0, std::min(0, H - iContent)};
}

void ComponentsVerticalList::onSlideSlot(KitObject* /*pSender*/)
{
    if (SlideHandler)
        OnSetScrollOffset(SlideHandler->Offset.Y);
}

void ComponentsVerticalList::moveTo(int32_t iTarget, EffectsInt32Effect* pEffect, const KitSlot& onDone)
{
    // Must come before the new effect is stored, since it clears the running effect and its slot.
    // An earlier scroll is dropped without its signal.
    StopScrollEffect(false, false);
    if (!pEffect)
    {
        OnSetScrollOffset(iTarget);
        EwSignal(onDone, this);
        return;
    }
    runningScrollEffect = pEffect;
    pendingScrollDone = onDone;
    pEffect->OnSetNoOfCycles(1);
    pEffect->Value1 = ScrollOffset;
    pEffect->Value2 = iTarget;
    pEffect->Reversed = false;
    pEffect->Outlet = KitPropRef<int32_t>(this, &ComponentsVerticalList::OnGetScrollOffset,
                                          &ComponentsVerticalList::OnSetScrollOffset);
    pEffect->OnFinished = KitSlot(this, &ComponentsVerticalList::onFinishScrollSlot);
    // Enabled last, once the range, the outlet and the finish slot are all set.
    pEffect->OnSetEnabled(true);
}

void ComponentsVerticalList::EnsureVisible(int32_t iItem, bool bFully, EffectsInt32Effect* pEffect,
                                           const KitSlot& onDone)
{
    // For an index outside the list nothing moves and onDone is not signalled.
    if (iItem < 0 || iItem >= NoOfItems)
        return;
    const KitRect A = GetItemsArea(iItem, iItem);
    const KitRect& B = Bounds;
    const bool bInside = A.Point1.Y >= B.Point1.Y && A.Point2.Y <= B.Point2.Y;
    const bool bTouches = !KitIsRectEmpty(KitIntersectRect(A, B));
    if ((bFully && bInside) || (!bFully && bTouches))
    {
        EwSignal(onDone, this);
        return;
    }
    // In a list from 0 to 120, an item at 130 to 154 gives 34 and ends at the bottom edge; one at
    // -20 to 4 gives -20 and starts at the top. For an item taller than the list the smaller value
    // wins, which keeps its top in view.
    const int32_t d = std::min(A.Point1.Y - B.Point1.Y, std::max(A.Point2.Y - B.Point2.Y, 0));
    moveTo(ScrollOffset - d, pEffect, onDone);
}

void ComponentsVerticalList::AdjustList(EffectsInt32Effect* pEffect, const KitSlot& onDone)
{
    int32_t iMove = 0;
    if (ScrollOffset > 0)
        iMove = -ScrollOffset;
    else
    {
        const int32_t iGap = height(Bounds) - ScrollOffset - NoOfItems * ItemHeight;
        // Six rows of 24 at offset -40 in a height of 120 leave a gap of 16, so the offset becomes
        // -24. Three rows leave 88, but the move is limited to 40 so that item 0 stops at the top.
        if (iGap > 0 && ScrollOffset != 0)
            iMove = std::min(iGap, -ScrollOffset);
    }
    if (iMove == 0)
    {
        EwSignal(onDone, this);
        return;
    }
    moveTo(ScrollOffset + iMove, pEffect, onDone);
}

void ComponentsVerticalList::StopScrollEffect(bool bJumpToEnd, bool bSignalDone)
{
    KitRef<EffectsInt32Effect> effect = runningScrollEffect;
    const KitSlot done = pendingScrollDone;
    // Cleared before anything is signalled, so that a completion handler can start a new scroll
    // without losing its state.
    runningScrollEffect = nullptr;
    pendingScrollDone = KitSlot();
    if (!effect)
        return;
    effect->OnSetEnabled(false);
    // Detached so that the effect, which belongs to the caller, no longer writes to this list.
    effect->Outlet = KitPropRef<int32_t>();
    effect->OnFinished = KitSlot();
    if (bJumpToEnd)
        OnSetScrollOffset(effect->Value2);
    if (bSignalDone)
        EwSignal(done, this);
}

void ComponentsVerticalList::onFinishScrollSlot(KitObject* /*pSender*/)
{
    KitRef<EffectsInt32Effect> effect = runningScrollEffect;
    const KitSlot done = pendingScrollDone;
    runningScrollEffect = nullptr;
    pendingScrollDone = KitSlot();
    if (effect)
    {
        effect->Outlet = KitPropRef<int32_t>();
        effect->OnFinished = KitSlot();
    }
    // Signalled last, for the same reason as in StopScrollEffect(): the handler may call moveTo()
    // again.
    EwSignal(done, this);
}
