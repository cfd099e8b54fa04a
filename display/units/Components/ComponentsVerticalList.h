#pragma once
// A column of equally tall rows, any number of them, of which only the rows
// near the visible band exist as views: the list creates rows of ItemClass,
// asks its owner to fill each (OnLoadItem, reading ItemToLoad and
// ViewToLoad), and keeps up to POOL_SIZE spare rows so that scrolling
// creates no objects once it has warmed up. Rows ahead of the direction of
// movement are loaded half a page in advance, a third of a page behind.
//
// The rows are the list's only children and the list places them, so the
// kit's child-list operations are closed: adding or restacking from outside
// halts the program.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

class EffectsInt32Effect;

class ComponentsVerticalList : public ComponentsGroup
{
    KIT_CLASS(ComponentsVerticalList, ComponentsGroup, "Components::VerticalList")
public:
    static constexpr int32_t POOL_SIZE = 8;

    ComponentsVerticalList();

    KitObject* DispatchEvent(CoreEvent* pEvent) override;
    void UpdateViewState(uint32_t u32State) override;
    int32_t GetIndexOfView(CoreView* pView) override;
    CoreView* GetViewAtIndex(int32_t iIndex) override;
    int32_t CountViews() override;
    CoreView* FindViewInDirection(CoreView* pView, int32_t iDirection, uint32_t u32Filter) override;
    CoreView* FindViewAtPosition(CoreView* pView, KitRect area, uint32_t u32Filter) override;
    CoreView* FindNextView(CoreView* pView, uint32_t u32Filter) override;
    CoreView* FindSiblingView(CoreView* pView, uint32_t u32Filter) override;
    [[noreturn]] void RestackBehind(CoreView* pView, CoreView* pSibling) override;
    [[noreturn]] void RestackBack(CoreView* pView) override;
    [[noreturn]] void RestackTop(CoreView* pView) override;
    [[noreturn]] void Restack(CoreView* pView, int32_t iOrder) override;
    [[noreturn]] void Remove(CoreView* pView) override;
    [[noreturn]] void AddBehind(CoreView* pView, CoreView* pSibling) override;
    [[noreturn]] void Add(CoreView* pView, int32_t iOrder) override;

    void OnSetNoOfItems(int32_t iCount);
    void OnSetItemHeight(int32_t iHeight);
    void OnSetItemClass(const KitClass* pClass);
    void OnSetScrollOffset(int32_t iOffset);
    int32_t OnGetScrollOffset() { return ScrollOffset; }
    void OnSetSelectedItem(int32_t iItem);
    // A handler already bound to another list halts the program.
    void OnSetSlideHandler(CoreSlideTouchHandler* pHandler);

    // The row showing the item; null during an update, outside 0..NoOfItems-1
    // or when the item has no row.
    CoreView* GetViewForItem(int32_t iItem);
    // The item under a point in the owner's coordinates, -1 for none.
    int32_t GetItemAtPosition(KitPoint point);
    // Where items iFirst..iLast lie in the owner's coordinates; empty when
    // none of them exists.
    KitRect GetItemsArea(int32_t iFirst, int32_t iLast);
    // Marks the items to be filled again at the next update.
    void InvalidateItems(int32_t iFirst, int32_t iLast);
    // Scrolls the item into view: with pEffect as one animated cycle, else
    // at once; onDone follows when it is there.
    void EnsureVisible(int32_t iItem, bool bFully, EffectsInt32Effect* pEffect, const KitSlot& onDone);
    // Closes a gap above the first or below the last item.
    void AdjustList(EffectsInt32Effect* pEffect, const KitSlot& onDone);
    void StopScrollEffect(bool bJumpToEnd, bool bSignalDone);

    void onStartSlideSlot(KitObject* pSender);
    void onSlideSlot(KitObject* pSender);
    void onFinishScrollSlot(KitObject* pSender);

    int32_t NoOfItems = 0;
    int32_t ItemHeight = 24;
    const KitClass* ItemClass = nullptr;
    // Item 0's top relative to the list's top: 0, or negative once scrolled.
    int32_t ScrollOffset = 0;
    int32_t SelectedItem = -1;
    KitRef<CoreSlideTouchHandler> SlideHandler;
    KitSlot OnLoadItem;      // signalled to fill ViewToLoad with ItemToLoad
    KitSlot OnItemsUpdated;  // posted after every update

    int32_t ItemToLoad = -1;
    KitRef<CoreView> ViewToLoad;

    // Read by tests and by owners that count rows.
    int32_t FirstLoadedItem() const { return firstLoadedItem; }
    int32_t LastLoadedItem() const { return lastLoadedItem; }

private:
    [[noreturn]] static void closed(const char* pszMethod);
    void moveTo(int32_t iOffset, EffectsInt32Effect* pEffect, const KitSlot& onDone);
    void releaseAllRows();
    void releaseHead();
    void releaseTail();
    void release(CoreView* pRow);
    CoreView* newRow();
    CoreView* rowOf(int32_t iItem);
    void fill(CoreView* pRow, int32_t iItem);
    void place(CoreView* pRow, int32_t y);
    void loadHead();
    void loadTail();
    bool needsReload(int32_t iItem) const { return iItem >= invalidFirst && iItem <= invalidLast; }

    int32_t firstLoadedItem = 0;
    int32_t lastLoadedItem = -1;
    int32_t invalidFirst = 0;
    int32_t invalidLast = -1;
    KitRef<CoreView> viewPool[POOL_SIZE];
    int32_t poolCount = 0;
    bool updating = false;
    KitRef<EffectsInt32Effect> runningScrollEffect;
    KitSlot pendingScrollDone;
};
