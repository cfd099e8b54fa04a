#pragma once
// The window a drop-down shows over the dimmed screen, and the layer that
// carries it.
//
// ComponentsDropDownList: a rounded panel with a coloured title bar, the
// title, one row per valid value of an enumeration (or per unit of a unit
// set) with the current value marked, and a scrollbar. It is 400 px wide,
// centred on PositionofWindow, and as tall as its rows need up to a list
// part of MAX_LIST_HEIGHT, below which it scrolls. A chosen row, or an
// escape key, signals OnItemSelected; the row has already written its value.
//
// ComponentsDropDownContent: the full-screen layer of the popup container
// that holds the list while a drop-down is open. A touch outside the list
// counts as a choice of nothing: it too signals onActivate, so the owner
// closes the layer.
//
// GUI thread only.

#include "Components/ComponentsEnumListItem.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTextView.h"
#include "Components/ComponentsVertScrollbar.h"
#include "Components/ComponentsVerticalList.h"
#include "Popups/PopupsPopupContainer.h"

class ComponentsDropDownList : public ComponentsGroup
{
    KIT_CLASS(ComponentsDropDownList, ComponentsGroup, "Components::DropDownList")
public:
    static constexpr int32_t WIDTH = 400;
    static constexpr int32_t TITLE_HEIGHT = 80;
    static constexpr int32_t ROW_HEIGHT = 70;
    static constexpr int32_t MAX_LIST_HEIGHT = 400;
    // Lower windows show all their rows and do not slide.
    static constexpr int32_t MIN_SLIDING_HEIGHT = 350;
    static constexpr int32_t SCROLL_MS = 250;
    static constexpr int32_t KEYCODE_ESCAPE = 150;

    ComponentsDropDownList();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void onGlobalStateEvent(KitObject* pSender) override;
    void UpdateParameterData(KitObject* pSender) override;

    // One of the enumeration, unit and unit-scale row classes; any other is
    // refused with a trace line and changes nothing.
    void OnSetItemClass(const KitClass* pClass);
    void OnSetPositionofWindow(KitPoint position);
    int32_t OnGetbottomEdgeRadius() const { return Background.OnGetEdgeRadius(); }

    // The row to mark: a unit set's current unit; an enumeration's current
    // value among its valid values, or the raw value when it is none of
    // them; 0 for anything else.
    int32_t getValidItemIndex();
    void itemSelected(KitObject* pSender);
    void OnLoadItem(KitObject* pSender);
    void EnsureVisibilityForPreSelectedItem(KitObject* pSender);
    void updateScrollbar(KitObject* pSender);
    void onSlide(KitObject* pSender);
    void onScrollUp(KitObject* pSender);
    void onScrollDown(KitObject* pSender);
    void onEscape(KitObject* pSender);

    const KitClass* ItemClass = ComponentsEnumListItem::Class();
    KitPoint PositionofWindow;
    KitSlot OnItemSelected;
    KitRef<ComponentsWidgetConfig> RowAppearance;

    ComponentsRoundedVectorRectangle Background;
    ComponentsRoundedVectorRectangle TitleBar;
    CoreSlideTouchHandler SlideHandler;
    ComponentsVerticalList Rows;
    ComponentsTextView TitleText;
    ComponentsVertScrollbar Scrollbar;
    CoreKeyPressHandler EscapeKey;
    CoreKeyPressHandler DownKey;
    CoreKeyPressHandler UpKey;

private:
    int32_t rowCount();
    bool canSlide() const { return SlideHandler.SlideVert; }
};

class ComponentsDropDownContent : public PopupsPopupContainer
{
    KIT_CLASS(ComponentsDropDownContent, PopupsPopupContainer, "Components::DropDownContent")
public:
    ComponentsDropDownContent();

    // Enables the layer and shows the list centred on it, on top and
    // focused; enabling starts the fade of the dimming.
    void openMenu(KitObject* pSender);
    void closeMenu(KitObject* pSender);
    void ShowListContent(bool bShow);
    void onEntrySelected(KitObject* pSender);
    void OnSetListContent(CoreGroup* pList);
    void OnSetTitle(const KitString& title);
    void OnSetonActivate(const KitSlot& slot);

    KitRef<CoreGroup> ListContent;
    KitString Title;
    KitSlot onActivate;
    bool ListShown = false;

    CoreSimpleTouchHandler TouchHandler;

private:
    KitRef<CoreView> m_PreviousFocus;
};
