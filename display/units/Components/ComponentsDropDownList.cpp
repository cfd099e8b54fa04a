/*
 * Lists the values of an enumeration or unit set in a sliding window and reports when the user is
 * done with it. UpdateParameterData counts the rows and sizes the window, the new size leads to
 * UpdateLayout, and OnLoadItem fills the row views that Rows asks for. Slides and keys move the
 * offset of Rows, and the scrollbar follows from there. A choice, an escape key and a touch
 * outside all end in the layer's onActivate, so its owner learns that the list is finished but
 * must read the value itself. The layer also keeps the focus it took from its owner and gives it
 * back on closing.
 */
#include "Components/ComponentsDropDownList.h"

#include "Configs/ConfigsPresets.h"
#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"

#include <algorithm>

namespace
{
constexpr uint32_t kAllWipes = KitRetargetWipeLeft | KitRetargetWipeRight | KitRetargetWipeUp | KitRetargetWipeDown;

int32_t heightOf(const KitRect& r)
{
    return r.Point2.Y - r.Point1.Y;
}

void show(CoreView& view, bool bVisible)
{
    view.ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
}
}  // namespace

ComponentsDropDownList::ComponentsDropDownList() : EscapeKey(this), DownKey(this), UpKey(this)
{
    OnSetBounds(EwNewRect(0, 0, 390, 240));
    RowAppearance = EwGetAutoObject(ConfigsDropDownItemConfig);

    Background.OnSetBounds(EwNewRect(0, 0, 50, 50));
    Background.OnSetEdges(ComponentsRoundedVectorRectangle::EDGE_BOTTOM_LEFT |
                          ComponentsRoundedVectorRectangle::EDGE_BOTTOM_RIGHT);
    Background.OnSetColor(UTILS_COLOR_REF(ColorScreenBg));
    Add(&Background, 0);

    TitleBar.OnSetBounds(EwNewRect(0, 0, 480, TITLE_HEIGHT));
    TitleBar.OnSetEdges(ComponentsRoundedVectorRectangle::EDGE_TOP_LEFT | ComponentsRoundedVectorRectangle::EDGE_TOP_RIGHT);
    TitleBar.OnSetColor(UTILS_COLOR_REF(ColorStatusBar));
    Add(&TitleBar, 0);

    SlideHandler.OnSetBounds(EwNewRect(0, 0, 260, 120));
    // Vertical sliding is switched by UpdateLayout according to the window's height.
    SlideHandler.SlideHorz = false;
    Add(&SlideHandler, 0);

    Rows.OnSetBounds(EwNewRect(0, TITLE_HEIGHT, 450, 340));
    Rows.OnSetItemHeight(ROW_HEIGHT);
    Rows.OnSetNoOfItems(10);
    Rows.OnSetItemClass(ItemClass);
    Rows.OnSetSlideHandler(&SlideHandler);
    // Runs as the list moves, which keeps the scrollbar level with the rows.
    Rows.OnItemsUpdated = KitSlot(this, &ComponentsDropDownList::onSlide);
    Rows.OnLoadItem = KitSlot(this, &ComponentsDropDownList::OnLoadItem);
    Add(&Rows, 0);

    TitleText.OnSetBounds(EwNewRect(20, 0, 390, TITLE_HEIGHT));
    TitleText.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    TitleText.OnSetString(KitString("Title"));
    TitleText.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    TitleText.OnSetFormatString(KitString("Title"));
    TitleText.OnSetFont(KitLoadFont(ResFontH3));
    TitleText.OnSetScriptFont(KitLoadFont(ResFontT3));
    Add(&TitleText, 0);

    Scrollbar.OnSetBounds(EwNewRect(450, 90, 470, 330));
    Scrollbar.OnSetViewArea(100);
    Scrollbar.OnSetContentArea(260);
    Add(&Scrollbar, 0);

    EscapeKey.Filter = KEYCODE_ESCAPE;
    // Press, hold and release all signal, so one stroke of the key can report more than once and
    // the receiver must bear a repeat.
    EscapeKey.OnPress = EscapeKey.OnHold = EscapeKey.OnRelease = KitSlot(this, &ComponentsDropDownList::onEscape);
    DownKey.Filter = KitKeyDown;
    DownKey.OnPress = DownKey.OnHold = KitSlot(this, &ComponentsDropDownList::onScrollDown);
    UpKey.Filter = KitKeyUp;
    UpKey.OnPress = UpKey.OnHold = KitSlot(this, &ComponentsDropDownList::onScrollUp);
}

// A negative count is taken as 0, as is a parameter of another type, so heights and row numbers
// built on it start from a usable value.
int32_t ComponentsDropDownList::rowCount()
{
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        return std::max(pEnum->GetNumbersOfValidEntry(), 0);
    if (auto* pUnits = EwCastObject<ParameterTypeUnitSet>(Parameter.get()))
        return std::max(pUnits->GetNumbersOfEntries(), 0);
    return 0;
}

int32_t ComponentsDropDownList::getValidItemIndex()
{
    if (auto* pUnits = EwCastObject<ParameterTypeUnitSet>(Parameter.get()))
        return pUnits->ID;
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get()))
    {
        // Rows are numbered by valid values, not by ID. With the valid IDs 0, 2 and 5, an ID of 5
        // marks row 2.
        const int32_t iIndex = pEnum->GetValidIndexByID(pEnum->ID);
        return iIndex >= 0 ? iIndex : pEnum->ID;
    }
    return 0;
}

void ComponentsDropDownList::UpdateParameterData(KitObject* pSender)
{
    if (!EwCastObject<ParameterTypeEnum>(Parameter.get()) && !EwCastObject<ParameterTypeUnitSet>(Parameter.get()))
        return;
    const int32_t iCount = rowCount();
    Rows.OnSetNoOfItems(iCount);
    // Any negative index becomes -1, so that different negative values do not count as a change of
    // selection.
    const int32_t iSelected = std::max(getValidItemIndex(), -1);
    if (iSelected != Rows.SelectedItem)
    {
        Rows.OnSetSelectedItem(iSelected);
        Rows.InvalidateViewState();
    }
    // 64-bit: a count near the enumeration's limit must not overflow the
    // height before it is capped.
    const int64_t i64List = static_cast<int64_t>(OnGetbottomEdgeRadius()) + int64_t{ROW_HEIGHT} * iCount;
    // With an edge radius of 10, three rows need 10 + 210 = 220, and the title makes it 300;
    // centred on y = 240 the window runs from 90 to 390. Ten rows would need 710, are capped at
    // 400 and give a window of 480.
    const int32_t H = static_cast<int32_t>(std::min<int64_t>(i64List, MAX_LIST_HEIGHT)) + TITLE_HEIGHT;
    const KitPoint c = PositionofWindow;
    OnSetBounds(EwNewRect(c.X - WIDTH / 2, c.Y - H / 2, c.X + WIDTH / 2, c.Y + H / 2));
    updateScrollbar(this);
    ComponentsGroup::UpdateParameterData(pSender);
}

void ComponentsDropDownList::OnSetPositionofWindow(KitPoint position)
{
    if (position == PositionofWindow)
        return;
    PositionofWindow = position;
    // The bounds are worked out from the position and the row count together, so a move goes
    // through the same path as new data.
    UpdateParameterData(this);
}

void ComponentsDropDownList::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const int32_t r = OnGetbottomEdgeRadius();
    const int32_t w = size.X;
    const int32_t h = size.Y;
    const KitPoint rowsAt = Rows.Bounds.Point1;
    // The rows stop one edge radius above the bottom, so they do not cover the panel's rounded
    // corners.
    Rows.OnSetBounds(EwNewRect(rowsAt.X, rowsAt.Y, w, h - r));
    const KitPoint slideAt = SlideHandler.Bounds.Point1;
    SlideHandler.OnSetBounds(EwNewRect(slideAt.X, slideAt.Y, w, h - r));
    Background.OnSetBounds(EwNewRect(0, TitleBar.Bounds.Point2.Y, w, h));
    TitleBar.OnSetBounds(EwNewRect(TitleBar.Bounds.Point1.X, TitleBar.Bounds.Point1.Y, w, TitleBar.Bounds.Point2.Y));
    Scrollbar.OnSetBounds(EwNewRect(w - 30, Scrollbar.Bounds.Point1.Y, w - 10, h - 10));
    // With a radius of 10, three rows make a window of 300, which stands still, and four make 370,
    // which slides.
    if (h >= MIN_SLIDING_HEIGHT)
    {
        SlideHandler.SlideVert = true;
        // Put off until idle time, so the scroll to the marked row works with the bounds set in
        // this pass.
        EwIdleSignal(KitSlot(this, &ComponentsDropDownList::EnsureVisibilityForPreSelectedItem), this);
    }
    else
    {
        SlideHandler.SlideVert = false;
    }
    // Loaded rows carry the old width and the old wipe setting, so all of them are loaded again.
    Rows.InvalidateItems(0, rowCount() - 1);
    updateScrollbar(this);
}

void ComponentsDropDownList::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    TitleText.OnSetColor(KitColor::FromWord(0xFFFFFFFF));
}

void ComponentsDropDownList::onGlobalStateEvent(KitObject* pSender)
{
    ComponentsGroup::onGlobalStateEvent(pSender);
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get()))
    {
        // Clearing LookupValid marks the table of valid values as stale before it is asked for its
        // count; the rows are then reloaded from it.
        pEnum->LookupValid = false;
        pEnum->GetNoOfValidElements();
    }
    Rows.InvalidateItems(0, rowCount() - 1);
}

void ComponentsDropDownList::OnSetItemClass(const KitClass* pClass)
{
    if (pClass == ItemClass)
        return;
    // The class pointers are compared for identity, so null and a class derived from one of the
    // three are refused too.
    if (pClass != ComponentsEnumListItem::Class() && pClass != ComponentsUnitListItem::Class() &&
        pClass != ComponentsUnitScaleListItem::Class())
    {
        EwTrace("%s", "ERROR: only Components::EnumListItem or Components::UnitListItem are allowed for the "
                      "Components::EnumList");
        return;
    }
    ItemClass = pClass;
    Rows.OnSetItemClass(pClass);
}

void ComponentsDropDownList::OnLoadItem(KitObject* /*pSender*/)
{
    CoreView* pView = Rows.ViewToLoad;
    const int32_t i = Rows.ItemToLoad;
    ComponentsPushButton* pRow = nullptr;
    // Rows names the view to fill and its row number before it signals. The view's class decides
    // how it is bound: an enumeration row gets a value's ID, a unit row gets the row number
    // itself.
    if (auto* pEnumRow = EwCastObject<ComponentsEnumListItem>(pView))
    {
        pEnumRow->OnSetParameter(Parameter);
        pEnumRow->OnSetParameter1(Parameter1);
        auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
        // Without an enumeration the row number stands in for the ID.
        pEnumRow->OnSetEnumID(pEnum ? pEnum->GetValidIDByIndex(i) : i);
        pRow = pEnumRow;
    }
    else if (auto* pUnitRow = EwCastObject<ComponentsUnitListItem>(pView))
    {
        pUnitRow->OnSetParameter(Parameter);
        pUnitRow->OnSetItemNo(i);
        pRow = pUnitRow;
    }
    // A view of an unknown class, or none, is left alone.
    if (!pRow)
        return;
    pRow->OnActivate = KitSlot(this, &ComponentsDropDownList::itemSelected);
    pRow->OnSetAppearance(RowAppearance);
    // A window that cannot slide keeps every wipe on the row.
    pRow->TouchHandler.RetargetCondition = canSlide() ? kAllWipes : 0;
    const KitPoint at = pRow->Bounds.Point1;
    const int32_t iWidth = Rows.Bounds.Point2.X - Rows.Bounds.Point1.X;
    pRow->OnSetBounds(EwNewRect(at.X, at.Y, at.X + iWidth, at.Y + Rows.ItemHeight));
}

void ComponentsDropDownList::itemSelected(KitObject* /*pSender*/)
{
    // The row has written its value by now, so the mark is read back from the parameter. It moves
    // before the signal, since the receiver may take the list away.
    const int32_t iSelected = std::max(getValidItemIndex(), -1);
    if (iSelected != Rows.SelectedItem)
    {
        Rows.OnSetSelectedItem(iSelected);
        Rows.InvalidateViewState();
    }
    EwSignal(OnItemSelected, this);
}

void ComponentsDropDownList::onEscape(KitObject* /*pSender*/)
{
    // The same signal as for a choice, but with the value and the mark left unchanged.
    EwSignal(OnItemSelected, this);
}

void ComponentsDropDownList::EnsureVisibilityForPreSelectedItem(KitObject* /*pSender*/)
{
    auto* pEffect = KitNew<EffectsInt32Effect>();
    pEffect->OnSetCycleDuration(SCROLL_MS);
    pEffect->OnSetNoOfCycles(1);
    pEffect->Timing = KitTimingFastInEaseOut;
    Rows.EnsureVisible(Rows.SelectedItem, true, pEffect, KitSlot());
}

void ComponentsDropDownList::updateScrollbar(KitObject* /*pSender*/)
{
    // The scrollbar gets the full height of the rows and the height of their visible part. Both
    // are kept at 0 or more, as bounds not yet laid out can give a negative height.
    Scrollbar.OnSetContentArea(std::max(rowCount() * Rows.ItemHeight, 0));
    Scrollbar.OnSetViewArea(std::max(heightOf(Rows.Bounds), 0));
}

void ComponentsDropDownList::onSlide(KitObject* /*pSender*/)
{
    // The offset goes negative as the list moves up: at -140, two rows of 70 are above the view
    // and the position is 140.
    Scrollbar.OnSetPosition(std::max(0, -Rows.ScrollOffset));
}

void ComponentsDropDownList::onScrollDown(KitObject* /*pSender*/)
{
    if (!Scrollbar.HasState(KitViewStateVisible))
        return;
    const int32_t h = Rows.ItemHeight;
    // L is the lowest offset from which the keys take no further step. A view of 390 holds five
    // whole rows of 70, so ten rows give (5 - 10) * 70 = -350. If all rows fit, L is 0 or more and
    // an offset of 0 does not move. ItemHeight must not be 0 here.
    const int32_t L = (heightOf(Rows.Bounds) / h - rowCount()) * h;
    if (Rows.ScrollOffset > L)
        Rows.OnSetScrollOffset(Rows.ScrollOffset - h);
}

void ComponentsDropDownList::onScrollUp(KitObject* /*pSender*/)
{
    if (!Scrollbar.HasState(KitViewStateVisible))
        return;
    // A slide can leave the offset between rows; one step up never opens a
    // gap above the first row.
    if (Rows.ScrollOffset < 0)
        Rows.OnSetScrollOffset(std::min(Rows.ScrollOffset + Rows.ItemHeight, 0));
    else
        Rows.OnSetScrollOffset(0);
}

// The layer.

ComponentsDropDownContent::ComponentsDropDownContent()
{
    OnSetBounds(ConfigsScreenSize);
    show(Shadow, true);
    // Spans the whole screen but lies below the list, which is added later and raised to the top,
    // so touches on the list do not end here.
    TouchHandler.SetArea(ConfigsScreenSize);
    TouchHandler.OnRelease = KitSlot(this, &ComponentsDropDownContent::onEntrySelected);
    Add(&TouchHandler, 0);
    // The container's touch blocker goes behind the dimming.
    if (CoreView* pFirst = FirstView(); pFirst && pFirst->Next())
        RestackBehind(pFirst->Next(), pFirst);
}

void ComponentsDropDownContent::ShowListContent(bool bShow)
{
    // ListShown guards against adding the list twice or removing one that was not added.
    if (!ListContent || bShow == ListShown)
        return;
    if (!bShow)
    {
        Remove(ListContent);
        ListShown = false;
        return;
    }
    Add(ListContent, 0);
    ListShown = true;
    if (auto* pList = EwCastObject<ComponentsDropDownList>(ListContent.get()))
    {
        const KitRect& b = Bounds;
        // The centre is in the layer's own coordinates, so half its width and height are enough.
        // Other kinds of content keep the place they came with.
        pList->OnSetPositionofWindow(
            KitPoint{(b.Point2.X - b.Point1.X) / 2, (b.Point2.Y - b.Point1.Y) / 2});
    }
    RestackTop(ListContent);
    OnSetFocus(ListContent);
}

void ComponentsDropDownContent::openMenu(KitObject* /*pSender*/)
{
    OnSetEnabled(true);
    ShowListContent(true);
    if (CoreGroup* pOwner = Owner())
    {
        pOwner->RestackTop(this);
        // The list's keys (escape, up, down) reach it only along the focus
        // path; the owner's focus comes back when the layer closes.
        if (pOwner->Focus() != this)
            m_PreviousFocus = pOwner->Focus();
        pOwner->OnSetFocus(this);
    }
    InvalidateArea(EwNewRect(0, 0, Bounds.Point2.X - Bounds.Point1.X, Bounds.Point2.Y - Bounds.Point1.Y));
}

void ComponentsDropDownContent::closeMenu(KitObject* /*pSender*/)
{
    ShowListContent(false);
    OnSetEnabled(false);
    // The focus goes back only if the layer still holds it; a view that took it in the meantime
    // keeps it.
    if (CoreGroup* pOwner = Owner(); pOwner && pOwner->Focus() == this)
        pOwner->OnSetFocus(m_PreviousFocus);
    m_PreviousFocus = nullptr;
}

void ComponentsDropDownContent::OnSetListContent(CoreGroup* pList)
{
    if (pList == ListContent.get())
        return;
    // The old list must leave before ListContent is replaced, because ShowListContent removes
    // whatever ListContent points to.
    ShowListContent(false);
    ListContent = pList;
    if (auto* pDropDown = EwCastObject<ComponentsDropDownList>(pList))
    {
        pDropDown->OnItemSelected = KitSlot(this, &ComponentsDropDownContent::onEntrySelected);
        pDropDown->TitleText.OnSetFormatString(Title);
    }
    // The new list is shown at once, even before openMenu, whose own request to show it then
    // changes nothing. A null list shows nothing.
    ShowListContent(true);
}

void ComponentsDropDownContent::OnSetTitle(const KitString& title)
{
    if (title == Title)
        return;
    Title = title;
    if (auto* pDropDown = EwCastObject<ComponentsDropDownList>(ListContent.get()))
        pDropDown->TitleText.OnSetFormatString(title);
}

void ComponentsDropDownContent::OnSetonActivate(const KitSlot& slot)
{
    if (EwCompSlot(slot, onActivate) == 0)
        return;
    onActivate = slot;
}

void ComponentsDropDownContent::onEntrySelected(KitObject* /*pSender*/)
{
    EwSignal(onActivate, this);
}
