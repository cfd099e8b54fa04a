#pragma once
// Menus of screen and popup entries and the tab bars built on them. A menu
// makes one row per entry of its provider, arranged by an outline that its
// slide handler scrolls, with a scrollbar beside it; every rebuild removes
// and recreates all rows, so their state comes from the provider and the
// device again. The tab bars lay their tabs out side by side: the screen
// tabs under the header of the measurement screens follow the open screen,
// the weighted tabs of the big popups follow SelectedTab.
//
// GUI thread only.

#include "Components/ComponentsOutline.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTabButtons.h"
#include "Components/ComponentsVertScrollbar.h"

class DeviceMenuProvider;

class ComponentsMenuView_Screens : public ComponentsGroup
{
    KIT_CLASS(ComponentsMenuView_Screens, ComponentsGroup, "Components::MenuView_Screens")
public:
    static constexpr int32_t FORMATION_TOP_TO_BOTTOM = 1;
    static constexpr int32_t FORMATION_LEFT_TO_RIGHT = 3;
    static constexpr int32_t FORMATION_RIGHT_TO_LEFT = 4;

    ComponentsMenuView_Screens();

    void UpdateLayout(KitPoint size) override;
    // A language change reads the texts again.
    void ReInit() override;

    // The slots of the method table, after the group's.
    virtual void addMenuItems(DeviceMenuProvider* pProvider);
    virtual void OnSetSelectedItem(int32_t iIndex);
    virtual int32_t OnGetSelectedItem();

    void OnSetTopMenuProvider(DeviceMenuProvider* pProvider);
    void OnSetUpperListBitmap(ResourcesBitmap* pBitmap) { UpperListBitmap = pBitmap; }
    void OnSetOnMenuItemActivate(const KitSlot& slot);
    void OnSetItemHeight(int32_t iHeight);
    void OnSetItemWidth(int32_t iWidth);
    void OnSetInvertListOrder(bool bInvert);
    void OnSetHorizontalMode(bool bHorizontal);

    void onMenuUpdate(KitObject* pSender);
    void updateScrollbar(KitObject* pSender);
    void updateLayoutSlot(KitObject* pSender);
    void onSlide(KitObject* pSender);

    // The rows of the last build, in outline order.
    int32_t CountItems();
    ComponentsListItemBase* ItemAt(int32_t iIndex);

    KitRef<DeviceMenuProvider> TopMenuProvider;
    int32_t EntryCount = 0;
    KitRef<ResourcesBitmap> UpperListBitmap;
    KitSlot OnMenuItemActivate;
    int32_t ItemHeight = 75;
    int32_t ItemWidth = 60;
    bool InvertListOrder = false;
    bool HorizontalMode = false;
    int32_t SeparatorHeight = 3;  // kept; draws nothing

    CoreSlideTouchHandler SlideHandler;
    ComponentsOutline Outline;
    ComponentsVertScrollbar Scrollbar;

protected:
    // Adds a row behind the insertion mark, so rows keep the provider's
    // order, or the reverse with InvertListOrder.
    void insertItem(ComponentsListItemBase* pItem);
    void removeItems();
    KitRef<ResourcesBitmap> m_CurrentIcons;
    KitRef<CoreView> m_InsertMark;
    bool m_bScrollbarWanted = true;

    // A rebuild for a later pass, posted or at the idle pass. One
    // construction asks for several through its setters; the first that
    // runs builds the rows and the others find nothing asked since. Rows
    // built again under a finger that came down on the new page would lose
    // its tap.
    void queueMenuUpdate(bool bAtIdlePass);
    void onQueuedMenuUpdate(KitObject* pSender);
    bool m_bRebuildAsked = false;
};

class ComponentsHorizontalMenuScreenTabs : public ComponentsMenuView_Screens
{
    KIT_CLASS(ComponentsHorizontalMenuScreenTabs, ComponentsMenuView_Screens, "Components::HorizontalMenuScreenTabs")
public:
    // More entries than this give tabs of FIXED_TAB_WIDTH that scroll.
    static constexpr int32_t MAX_SHARED_TABS = 5;
    static constexpr int32_t FIXED_TAB_WIDTH = 100;

    ComponentsHorizontalMenuScreenTabs();

    void UpdateLayout(KitPoint size) override;
    void addMenuItems(DeviceMenuProvider* pProvider) override;
    void OnSetSelectedItem(int32_t iIndex) override { SelectedItem = iIndex; }
    int32_t OnGetSelectedItem() override { return SelectedItem; }

    // The slots of the method table, after the menu's.
    virtual void onItemSelected(KitObject* pItem);
    virtual void ensureVisibilityForItem(KitObject* pItem);

    void OnSetIconForTabs(ResourcesBitmap* pBitmap) { IconForTabs = pBitmap; }

    KitRef<ResourcesBitmap> IconForTabs;
    int32_t SelectedItem = 0;
    int32_t TabAreaWidth = 0;

protected:
    int32_t indexOf(KitObject* pItem);
};

class ComponentsHorizontalMenuGenericTabs : public ComponentsHorizontalMenuScreenTabs
{
    KIT_CLASS(ComponentsHorizontalMenuGenericTabs, ComponentsHorizontalMenuScreenTabs,
              "Components::HorizontalMenuGenericTabs")
public:
    static constexpr int32_t WEIGHT_COUNT = 3;

    ComponentsHorizontalMenuGenericTabs();

    void UpdateLayout(KitPoint size) override;
    void onGlobalStateEvent(KitObject* pSender) override;
    void addMenuItems(DeviceMenuProvider* pProvider) override;
    void onItemSelected(KitObject* pItem) override;

    void HighlightAndActivateItem();
    // A tab index outside the bar is ignored.
    void SetTitleInItem(int32_t iIndex, const KitString& text);
    void SetDisplayedNodeInItem(int32_t iIndex, ComponentsTreeNode* pNode);

    ComponentsRoundedVectorRectangle Background;
    uint8_t TabWidthWeights[WEIGHT_COUNT] = {1, 1, 1};
    int32_t SelectedTab = 0;
};

class ComponentsHorizontalMenuScreenSelection : public ComponentsHorizontalMenuScreenTabs
{
    KIT_CLASS(ComponentsHorizontalMenuScreenSelection, ComponentsHorizontalMenuScreenTabs,
              "Components::HorizontalMenuScreenSelection")
public:
    ComponentsHorizontalMenuScreenSelection();

    void onGlobalStateEvent(KitObject* pSender) override;
    // Parameter: the measurement function, whose tabs it shows.
    void UpdateParameterData(KitObject* pSender) override;
    void addMenuItems(DeviceMenuProvider* pProvider) override;
    void ensureVisibilityForItem(KitObject* pItem) override;

    // Shows the tabs of the open screen's group, highlighting its tab.
    void onScreenChanged(KitObject* pSender);

    KitRef<DeviceMenuProvider> BuiltProvider;
};
