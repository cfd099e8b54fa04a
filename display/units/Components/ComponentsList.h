#pragma once
// A long list that lives in a service program (measurement files, projects,
// configurations, file histories, imports, ambient-noise entries, Wi-Fi
// networks, accessories), shown as one scrolling list.
//
// Parameter is the content record: the total count and one page of
// entries. Parameter1, a uint32 parameter, is the start index the list asks
// for: when the top row moves beyond the page held, the list publishes the
// index of the page it wants next and the service answers with a new
// content record. Without Parameter1 a request only re-reads the record.
// Received entries wait in a cache of ComponentsListPaging's slots; a row is
// a ComponentsListItem whose Parameter is its entry and whose ItemIndex is
// the entry's index, and the owner hears of activations and long presses
// with the row as sender.
//
// Content that arrives while a finger rests on the list is applied when the
// finger lifts, so a row never changes under the finger.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsListPaging.h"
#include "Components/ComponentsVertScrollbar.h"
#include "Components/ComponentsVerticalList.h"

class ParameterTypeDataProvider;

// The list's cursor keys: up and down move the selection; left and right
// pass on to the owners.
class ComponentsListCursorKeys : public CoreKeyPressHandler
{
    KIT_CLASS(ComponentsListCursorKeys, CoreKeyPressHandler, "Components::ListCursorKeys")
public:
    explicit ComponentsListCursorKeys(CoreGroup* pOwner = nullptr) : CoreKeyPressHandler(pOwner) {}
    bool HandleKey(CoreKeyEvent* pEvent) override;
};

class ComponentsList : public ComponentsGroup
{
    KIT_CLASS(ComponentsList, ComponentsGroup, "Components::List")
public:
    static constexpr int32_t DEFAULT_PAGE_LENGTH = 20;

    ComponentsList();

    // A finger taken or released by a row or the slide handler.
    KitObject* HandleEvent(CoreEvent* pEvent) override;
    void OnSetEnabled(bool bEnabled) override;
    void UpdateLayout(KitPoint size) override;
    void initSlot(KitObject* pSender) override;
    // The content record changed.
    void UpdateParameterData(KitObject* pSender) override;
    // The start index changed from outside (the service moved the view).
    void UpdateParameterData1(KitObject* pSender) override;

    void OnSetItemClass(const KitClass* pClass);
    void OnSetItemHeight(int32_t iHeight);
    void OnSetSelectedItem(int32_t iItem);
    int32_t OnGetSelectedItem() const { return SelectedItem; }
    void OnSetScrollbar(bool bScrollbar);
    // The top visible entry; a change asks for the page beyond the rows on
    // screen when the page held runs out.
    void OnSetslideIndex(int32_t iIndex);
    int32_t OnGetslideIndex() const { return m_Paging.SlideIndex; }
    void OnSetpageLength(int32_t iLength) { pageLength = iLength; }

    // Publishes the start index (again with force when it is unchanged),
    // without the list hearing its own request. A negative start asks
    // nothing.
    void RequestNextValues(int32_t iStart, bool bForce);
    void ScrollListTo(int32_t iIndex);

    void UpdateScrollbar(KitObject* pSender);
    void OnLoadItem(KitObject* pSender);
    void onSlide(KitObject* pSender);
    void onStartSliding(KitObject* pSender);
    void onDoneSliding(KitObject* pSender);
    void onActivate(KitObject* pSender);
    void onLongPress(KitObject* pSender);
    void onPressCursorKey(KitObject* pSender);

    int32_t OnGetvisibleRows() const { return m_Paging.VisibleRows; }
    int32_t OnGetpageFirst() const { return m_Paging.PageFirst; }
    int32_t OnGetpageLast() const { return m_Paging.PageLast; }
    int32_t OnGetNumOfAllEntries() const { return m_Paging.NumOfAllEntries; }
    bool OnGetslideStarted() const { return m_Paging.SlideStarted; }
    // The cached entry of index i; null while its page has not arrived.
    ParameterParameter* CachedEntry(int32_t iIndex) const { return entryCache.At(iIndex); }

    const KitClass* ItemClass = nullptr;
    int32_t ItemHeight = 24;
    int32_t SelectedItem = -1;
    // Shows or hides the scrollbar at once; every update of the rows then
    // shows it exactly while they do not fit.
    bool Scrollbar = false;
    KitSlot OnActivate;    // sender: the row
    KitSlot OnLongPress;   // sender: the row
    int32_t pageLength = DEFAULT_PAGE_LENGTH;
    TComponentsListCache<KitRef<ParameterParameter>> entryCache;
    bool fingerDown = false;
    bool updatePending = false;

    CoreSlideTouchHandler SlideHandler;
    ComponentsVerticalList VerticalList;
    ComponentsVertScrollbar VertScrollbar;
    ComponentsListCursorKeys KeyHandler;

private:
    void setVisibleRows();
    // The count, page and entries of a supported record; halts on a record
    // of another type.
    void takeContent(ParameterTypeDataProvider* pRecord);

    ComponentsListPaging m_Paging;
};
