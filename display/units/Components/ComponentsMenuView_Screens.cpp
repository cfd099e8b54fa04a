#include "Components/ComponentsMenuView_Screens.h"

#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsScreen.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr uint32_t kFollowAll = KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop |
                                KitLayoutAlignToBottom | KitLayoutResizeHorz | KitLayoutResizeVert;

int32_t widthOf(const KitRect& r)
{
    return r.Point2.X - r.Point1.X;
}
int32_t heightOf(const KitRect& r)
{
    return r.Point2.Y - r.Point1.Y;
}

void setSize(CoreRectView* pView, int32_t iWidth, int32_t iHeight)
{
    const KitPoint at = pView->Bounds.Point1;
    pView->OnSetBounds(EwNewRect(at.X, at.Y, at.X + iWidth, at.Y + iHeight));
}
}  // namespace

// ComponentsMenuView_Screens

ComponentsMenuView_Screens::ComponentsMenuView_Screens()
{
    OnSetBounds(EwNewRect(0, 0, 420, 620));

    SlideHandler.OnSetLayout(kFollowAll);
    SlideHandler.OnSetBounds(EwNewRect(0, 0, 420, 620));
    SlideHandler.SnapNext = KitPoint{0, 75};
    SlideHandler.SlideHorz = false;
    SlideHandler.SlideVert = true;
    SlideHandler.OnSlide = KitSlot(this, &ComponentsMenuView_Screens::onSlide);
    Add(&SlideHandler, 0);

    Outline.OnSetBounds(EwNewRect(0, 0, 420, 620));
    Outline.OnSetFormation(FORMATION_TOP_TO_BOTTOM);
    Outline.OnSetSlideHandler(&SlideHandler);
    Add(&Outline, 0);

    Scrollbar.OnSetBounds(EwNewRect(410, 0, 420, 620));
    Scrollbar.OnSetVisible(false);
    Scrollbar.OnSetViewArea(100);
    Scrollbar.OnSetContentArea(260);
    Add(&Scrollbar, 0);
    m_InsertMark = &Scrollbar;
}

void ComponentsMenuView_Screens::ReInit()
{
    ComponentsGroup::ReInit();
    queueMenuUpdate(false);
}

void ComponentsMenuView_Screens::OnSetTopMenuProvider(DeviceMenuProvider* pProvider)
{
    if (pProvider == TopMenuProvider.get())
        return;
    TopMenuProvider = pProvider;
    EntryCount = pProvider ? pProvider->GetNumbersOfEntries() : 0;
    queueMenuUpdate(true);
}

void ComponentsMenuView_Screens::OnSetOnMenuItemActivate(const KitSlot& slot)
{
    if (EwCompSlot(slot, OnMenuItemActivate) == 0)
        return;
    OnMenuItemActivate = slot;
    queueMenuUpdate(false);
}

void ComponentsMenuView_Screens::OnSetItemHeight(int32_t iHeight)
{
    if (iHeight == ItemHeight)
        return;
    ItemHeight = iHeight;
    queueMenuUpdate(true);
}

void ComponentsMenuView_Screens::OnSetItemWidth(int32_t iWidth)
{
    if (iWidth == ItemWidth)
        return;
    ItemWidth = iWidth;
    onMenuUpdate(this);
}

void ComponentsMenuView_Screens::OnSetInvertListOrder(bool bInvert)
{
    if (bInvert == InvertListOrder)
        return;
    InvertListOrder = bInvert;
    onMenuUpdate(this);
}

void ComponentsMenuView_Screens::OnSetHorizontalMode(bool bHorizontal)
{
    if (bHorizontal == HorizontalMode)
        return;
    HorizontalMode = bHorizontal;
    Outline.OnSetFormation(bHorizontal ? FORMATION_RIGHT_TO_LEFT : FORMATION_TOP_TO_BOTTOM);
    SlideHandler.SlideHorz = bHorizontal;
    SlideHandler.SlideVert = !bHorizontal;
    m_bScrollbarWanted = !bHorizontal;
    Scrollbar.OnSetVisible(!bHorizontal);
}

int32_t ComponentsMenuView_Screens::CountItems()
{
    int32_t n = 0;
    for (CoreView* p = Outline.FindNextView(nullptr, 0); p; p = Outline.FindNextView(p, 0))
        ++n;
    return n;
}

ComponentsListItemBase* ComponentsMenuView_Screens::ItemAt(int32_t iIndex)
{
    if (iIndex < 0)
        return nullptr;
    int32_t i = 0;
    for (CoreView* p = Outline.FindNextView(nullptr, 0); p; p = Outline.FindNextView(p, 0), ++i)
        if (i == iIndex)
            return EwCastObject<ComponentsListItemBase>(p);
    return nullptr;
}

void ComponentsMenuView_Screens::removeItems()
{
    std::vector<CoreView*> items;
    for (CoreView* p = Outline.FindNextView(nullptr, 0); p; p = Outline.FindNextView(p, 0))
        items.push_back(p);
    for (CoreView* p : items)
        Remove(p);
    m_InsertMark = &Scrollbar;
}

void ComponentsMenuView_Screens::insertItem(ComponentsListItemBase* pItem)
{
    pItem->OnSetEmbedded(true);
    AddBehind(pItem, m_InsertMark);
    if (InvertListOrder)
        m_InsertMark = pItem;
}

void ComponentsMenuView_Screens::queueMenuUpdate(bool bAtIdlePass)
{
    m_bRebuildAsked = true;
    const KitSlot slot(this, &ComponentsMenuView_Screens::onQueuedMenuUpdate);
    if (bAtIdlePass)
        EwIdleSignal(slot, this);
    else
        EwPostSignal(slot, this);
}

void ComponentsMenuView_Screens::onQueuedMenuUpdate(KitObject* pSender)
{
    if (m_bRebuildAsked)
        onMenuUpdate(pSender);
}

void ComponentsMenuView_Screens::onMenuUpdate(KitObject* /*pSender*/)
{
    m_bRebuildAsked = false;
    removeItems();
    if (TopMenuProvider && EntryCount > 0)
    {
        m_CurrentIcons = UpperListBitmap;
        addMenuItems(TopMenuProvider);
    }
    OnSetSelectedItem(0);
}

void ComponentsMenuView_Screens::addMenuItems(DeviceMenuProvider* pProvider)
{
    if (!pProvider)
        return;
    // The provider's count stops at its own limit, so a peer's long list
    // never makes more rows than that.
    const int32_t iCount = pProvider->GetNumbersOfEntries();
    for (int32_t i = 0; i < iCount; ++i)
    {
        auto* pItem = KitNew<ComponentsMenuItem_Screen_Popup>();
        if (!pItem)
            break;
        pItem->OnSetEmbedded(true);
        pItem->OnActivate = OnMenuItemActivate;
        pItem->OnSetMenuProvider(pProvider);
        if (Appearance)
            pItem->OnSetAppearance(Appearance);
        pItem->OnSetBitmap(m_CurrentIcons);
        pItem->UpdateData(i);
        setSize(pItem, HorizontalMode ? ItemWidth : widthOf(Outline.Bounds), ItemHeight);
        insertItem(pItem);
    }
    OnSetFocus(nullptr);
    EwPostSignal(KitSlot(this, &ComponentsMenuView_Screens::updateScrollbar), this);
}

void ComponentsMenuView_Screens::OnSetSelectedItem(int32_t /*iIndex*/) {}

int32_t ComponentsMenuView_Screens::OnGetSelectedItem()
{
    int32_t i = 0;
    for (CoreView* p = Outline.FindNextView(nullptr, 0); p; p = Outline.FindNextView(p, 0), ++i)
        if (auto* pItem = EwCastObject<ComponentsTouchControl>(p); pItem && pItem->Selected)
            return i;
    return -1;
}

void ComponentsMenuView_Screens::updateScrollbar(KitObject* /*pSender*/)
{
    Outline.Arrange();
    const int32_t iContent = std::max(0, heightOf(Outline.GetContentArea()));
    const int32_t iView = heightOf(Outline.Bounds);
    Scrollbar.OnSetContentArea(iContent);
    Scrollbar.OnSetViewArea(iView);
    for (CoreView* p = Outline.FindNextView(nullptr, 0); p; p = Outline.FindNextView(p, 0))
        if (auto* pGroup = EwCastObject<CoreGroup>(p))
            pGroup->InvalidateViewState();
    const int32_t x = Outline.ScrollOffset.X;
    if (iContent <= iView)
        Outline.OnSetScrollOffset(KitPoint{x, 0});
    else
        Outline.OnSetScrollOffset(KitPoint{x, -std::min(Scrollbar.Position, iContent - iView)});
}

void ComponentsMenuView_Screens::onSlide(KitObject* /*pSender*/)
{
    Scrollbar.OnSetPosition(std::max(0, -Outline.ScrollOffset.Y));
}

void ComponentsMenuView_Screens::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    // The bar keeps its width and sits along the right edge.
    const int32_t iBar = widthOf(Scrollbar.Bounds);
    Scrollbar.OnSetBounds(EwNewRect(size.X - iBar, 10, size.X, size.Y - 10));
    SlideHandler.OnSetBounds(KitRect{{0, 0}, size});
    // Hidden until the first layout, then shown wherever the rows run top
    // to bottom; it still hides itself while everything fits.
    Scrollbar.OnSetVisible(m_bScrollbarWanted);
    EwPostSignal(KitSlot(this, &ComponentsMenuView_Screens::updateLayoutSlot), this);
}

void ComponentsMenuView_Screens::updateLayoutSlot(KitObject* /*pSender*/)
{
    const KitPoint size = KitRectSize(Bounds);
    Outline.OnSetBounds(KitRect{Outline.Bounds.Point1, size});
}

// ComponentsHorizontalMenuScreenTabs

ComponentsHorizontalMenuScreenTabs::ComponentsHorizontalMenuScreenTabs()
{
    OnSetBounds(EwNewRect(0, 0, 420, 30));
    SlideHandler.SnapNext = KitPoint{170, 0};
    SlideHandler.SlideHorz = true;
    SlideHandler.SlideVert = false;
    Outline.OnSetFormation(FORMATION_LEFT_TO_RIGHT);
    m_bScrollbarWanted = false;
    Scrollbar.OnSetVisible(false);
}

int32_t ComponentsHorizontalMenuScreenTabs::indexOf(KitObject* pItem)
{
    int32_t i = 0;
    for (CoreView* p = Outline.FindNextView(nullptr, 0); p; p = Outline.FindNextView(p, 0), ++i)
        if (p == pItem)
            return i;
    return -1;
}

void ComponentsHorizontalMenuScreenTabs::UpdateLayout(KitPoint size)
{
    ComponentsMenuView_Screens::UpdateLayout(size);
    // Tabs built before the first layout were sized for a bar of no width:
    // a new width builds them again, as a new height does.
    const bool bNewWidth = size.X != TabAreaWidth;
    TabAreaWidth = size.X;
    if (size.Y != ItemHeight || bNewWidth)
    {
        ItemHeight = size.Y;
        queueMenuUpdate(true);
    }
}

void ComponentsHorizontalMenuScreenTabs::addMenuItems(DeviceMenuProvider* pProvider)
{
    if (!pProvider)
        return;
    const int32_t iCount = pProvider->GetNumbersOfEntries();
    bool bHighlighted = false;
    for (int32_t i = 0; i < iCount; ++i)
    {
        auto* pTab = KitNew<ComponentsScreenSelectButton>();
        if (!pTab)
            break;
        pTab->OnSetBitmap(IconForTabs);
        setSize(pTab, iCount > MAX_SHARED_TABS ? FIXED_TAB_WIDTH : TabAreaWidth / iCount, ItemHeight);
        pTab->OnActivate = KitSlot(this, &ComponentsHorizontalMenuScreenTabs::onItemSelected);
        pTab->OnSetMenuProvider(pProvider);
        pTab->UpdateData(i);
        if (Appearance)
            pTab->OnSetAppearance(Appearance);
        insertItem(pTab);
        pProvider->OnSetID(i);
        if (!bHighlighted && pProvider->OnGetDisable() == 0)
        {
            bHighlighted = true;
            pTab->UpdateLayout(KitRectSize(pTab->Bounds));
            pTab->ShowHighlight();
        }
    }
    EwPostSignal(KitSlot(static_cast<ComponentsMenuView_Screens*>(this), &ComponentsMenuView_Screens::updateScrollbar),
                 this);
}

void ComponentsHorizontalMenuScreenTabs::onItemSelected(KitObject* pItem)
{
    EwSignal(OnMenuItemActivate, this);
    if (EwCastObject<ComponentsScreenSelectButton>(pItem))
    {
        OnSetSelectedItem(indexOf(pItem));
        ensureVisibilityForItem(pItem);
    }
}

void ComponentsHorizontalMenuScreenTabs::ensureVisibilityForItem(KitObject* pItem)
{
    Outline.EnsureVisible(EwCastObject<CoreView>(pItem), true, false);
}

// ComponentsHorizontalMenuGenericTabs

ComponentsHorizontalMenuGenericTabs::ComponentsHorizontalMenuGenericTabs()
{
    OnSetBounds(EwNewRect(0, 0, 420, 83));
    Background.OnSetBounds(EwNewRect(0, 0, 420, 70));
    Background.OnSetEdges(6);
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    Background.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorStatusBar,
                                               &UtilsColorsHelperClass::OnSetColorStatusBar));
    // Behind the slide handler, the outline and the scrollbar.
    Add(&Background, -3);
}

void ComponentsHorizontalMenuGenericTabs::UpdateLayout(KitPoint size)
{
    ComponentsHorizontalMenuScreenTabs::UpdateLayout(size);
    setSize(&Background, size.X, heightOf(Background.Bounds));
}

void ComponentsHorizontalMenuGenericTabs::addMenuItems(DeviceMenuProvider* pProvider)
{
    const int32_t n = pProvider ? pProvider->GetNumbersOfEntries() : 1;
    if (n <= 0)
        return;
    const int32_t W = TabWidthWeights[0] + (n > 1 ? TabWidthWeights[1] : 0) + (n > 2 ? TabWidthWeights[2] : 0);
    for (int32_t i = 0; i < n; ++i)
    {
        auto* pTab = KitNew<ComponentsTabSelectButton>();
        if (!pTab)
            break;
        pTab->OnSetBitmap(IconForTabs);
        // All weights 0 would divide by 0: such tabs get no width.
        const int32_t iWidth =
            n <= WEIGHT_COUNT ? (W > 0 ? TabWidthWeights[i] * TabAreaWidth / W : 0) : TabAreaWidth / WEIGHT_COUNT;
        setSize(pTab, iWidth, ItemHeight);
        pTab->OnActivate = KitSlot(static_cast<ComponentsHorizontalMenuScreenTabs*>(this),
                                   &ComponentsHorizontalMenuScreenTabs::onItemSelected);
        pTab->OnSetMenuProvider(pProvider);
        if (Appearance)
            pTab->OnSetAppearance(Appearance);
        insertItem(pTab);
        pTab->UpdateData(i);
    }
    HighlightAndActivateItem();
    EwPostSignal(KitSlot(static_cast<ComponentsMenuView_Screens*>(this), &ComponentsMenuView_Screens::updateScrollbar),
                 this);
}

void ComponentsHorizontalMenuGenericTabs::HighlightAndActivateItem()
{
    if (!TopMenuProvider)
    {
        if (ComponentsListItemBase* pTab = ItemAt(0))
            pTab->Activate();
        return;
    }
    const int32_t iCount = TopMenuProvider->GetNumbersOfEntries();
    for (int32_t i = 0; i < iCount; ++i)
    {
        if (i != SelectedTab)
            continue;
        TopMenuProvider->OnSetID(i);
        if (TopMenuProvider->OnGetDisable() != 0)
        {
            // The next enabled tab is taken instead.
            ++SelectedTab;
            continue;
        }
        if (ComponentsListItemBase* pTab = ItemAt(i))
        {
            pTab->UpdateLayout(KitRectSize(pTab->Bounds));
            pTab->Activate();
        }
        return;
    }
}

void ComponentsHorizontalMenuGenericTabs::onItemSelected(KitObject* pItem)
{
    for (int32_t i = CountItems() - 1; i >= 0; --i)
    {
        auto* pTab = EwCastObject<ComponentsTabSelectButton>(ItemAt(i));
        if (!pTab)
            continue;
        if (pTab == pItem)
        {
            SelectedTab = i;
            ensureVisibilityForItem(pTab);
        }
        else if (pTab->Highlighted)
            pTab->DismissHighlight();
    }
    ComponentsHorizontalMenuScreenTabs::onItemSelected(pItem);
}

void ComponentsHorizontalMenuGenericTabs::onGlobalStateEvent(KitObject* pSender)
{
    ComponentsHorizontalMenuScreenTabs::onGlobalStateEvent(pSender);
    for (int32_t i = 0, n = CountItems(); i < n; ++i)
        if (ComponentsListItemBase* pTab = ItemAt(i))
            pTab->UpdateData(pTab->ItemIndex);
}

void ComponentsHorizontalMenuGenericTabs::SetTitleInItem(int32_t iIndex, const KitString& text)
{
    if (auto* pTab = EwCastObject<ComponentsListItem>(ItemAt(iIndex)))
        pTab->Caption.OnSetFormatString(text);
}

void ComponentsHorizontalMenuGenericTabs::SetDisplayedNodeInItem(int32_t iIndex, ComponentsTreeNode* pNode)
{
    if (auto* pTab = EwCastObject<ComponentsTabSelectButton>(ItemAt(iIndex)))
        pTab->OnSetDisplayedNode(pNode);
}

// ComponentsHorizontalMenuScreenSelection

ComponentsHorizontalMenuScreenSelection::ComponentsHorizontalMenuScreenSelection()
{
    OnSetBounds(EwNewRect(0, 0, 420, 30));
    UtilsScreenManagerClass* pScreens = EwGetAutoObject(UtilsScreenManager);
    EwAttachRefObserver(KitSlot(this, &ComponentsHorizontalMenuScreenSelection::onScreenChanged),
                        KitPropRef<bool>(pScreens, &UtilsScreenManagerClass::OnGetonOpeningNewScreen));
}

void ComponentsHorizontalMenuScreenSelection::UpdateParameterData(KitObject* pSender)
{
    if (auto* pFunction = EwCastObject<EnumsE_MEAS_FUNCTION>(Parameter))
    {
        OnSetTopMenuProvider(EwGetAutoObject(DeviceMeasFunctionHelper)->GetMenuProvider(pFunction->OnGetScreen()));
        const KitBitmapResource* const apStrips[] = {&ResSLM_TABS, &ResSI_TABS, &ResRT_TABS, &ResSTIPA_TABS};
        if (pFunction->ID >= 0 && pFunction->ID < 4)
            OnSetIconForTabs(KitLoadBitmap(*apStrips[pFunction->ID]));
    }
    ComponentsHorizontalMenuScreenTabs::UpdateParameterData(pSender);
}

void ComponentsHorizontalMenuScreenSelection::addMenuItems(DeviceMenuProvider* pProvider)
{
    if (!pProvider)
        return;
    BuiltProvider = pProvider;
    const int32_t iCount = pProvider->GetNumbersOfEntries();
    for (int32_t i = 0; i < iCount; ++i)
    {
        pProvider->OnSetID(i);
        if (pProvider->OnGetDisable() != 0)
            continue;
        auto* pTab = KitNew<ComponentsScreenSelectButton>();
        if (!pTab)
            break;
        pTab->OnSetBitmap(IconForTabs);
        pTab->OnActivate = KitSlot(static_cast<ComponentsHorizontalMenuScreenTabs*>(this),
                                   &ComponentsHorizontalMenuScreenTabs::onItemSelected);
        pTab->OnSetMenuProvider(pProvider);
        pTab->UpdateData(i);
        setSize(pTab, widthOf(Bounds) / iCount, ItemHeight);
        if (Appearance)
            pTab->OnSetAppearance(Appearance);
        insertItem(pTab);
    }
    EwPostSignal(KitSlot(static_cast<ComponentsMenuView_Screens*>(this), &ComponentsMenuView_Screens::updateScrollbar),
                 this);
    onScreenChanged(this);
}

void ComponentsHorizontalMenuScreenSelection::onScreenChanged(KitObject* /*pSender*/)
{
    DeviceMenuProvider* pProvider = BuiltProvider;
    if (!pProvider)
        return;
    const int32_t iScreen = EwGetAutoObject(DeviceDevice)->Screen;
    int32_t iGroup = 4;
    const int32_t iCount = pProvider->GetNumbersOfEntries();
    for (int32_t i = 0; i < iCount; ++i)
    {
        pProvider->OnSetID(i);
        if (pProvider->OnGetScreen() == iScreen)
        {
            iGroup = pProvider->OnGetSubMeasFunction();
            break;
        }
    }
    std::vector<ComponentsScreenSelectButton*> tabs;
    int32_t iVisible = 0;
    for (int32_t i = 0, n = CountItems(); i < n; ++i)
        if (auto* pTab = EwCastObject<ComponentsScreenSelectButton>(ItemAt(i)))
        {
            pProvider->OnSetID(pTab->ItemIndex);
            const bool bShown = pProvider->OnGetSubMeasFunction() == iGroup;
            pTab->OnSetVisible(bShown);
            iVisible += bShown ? 1 : 0;
            tabs.push_back(pTab);
        }
    if (iVisible == 0)
        return;
    const int32_t iWidth = iVisible > MAX_SHARED_TABS ? FIXED_TAB_WIDTH : TabAreaWidth / iVisible;
    for (ComponentsScreenSelectButton* pTab : tabs)
    {
        setSize(pTab, iWidth, heightOf(pTab->Bounds));
        pTab->onScreenChanged(this);
    }
}

void ComponentsHorizontalMenuScreenSelection::onGlobalStateEvent(KitObject* pSender)
{
    ComponentsHorizontalMenuScreenTabs::onGlobalStateEvent(pSender);
    onMenuUpdate(this);
}

void ComponentsHorizontalMenuScreenSelection::ensureVisibilityForItem(KitObject* pItem)
{
    if (!pItem)
        return;
    Outline.OnSetScrollOffset(KitPoint{0, Outline.ScrollOffset.Y});
}
