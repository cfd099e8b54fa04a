/*
 * Runs the popups in which a signal is picked from a tree: one with several pickers on tabs, one
 * with a single picker. Pickers get a tree early, and a root in the popup data replaces it when
 * the data arrives. An update then sets the preselection and attaches an observer to each picker's
 * validity, which lets OK and its keys work only while the selection is valid. Clicks on nodes fit
 * the popup's height to the content. The destructors detach the observers.
 */
#include "Popups/PopupsSignalPickerPopup.h"

#include "Components/ComponentsTreeNode.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"

#include <algorithm>

namespace
{
const KitStringConstant kNoLevelTitle{{u"Level"}};

// Names the validity property of one picker for the observer calls. Attach and detach both build
// it here, so that they refer to the same object and accessors.
KitPropRef<bool> validityOf(ComponentsClassicSignalPicker& picker)
{
    return KitPropRef<bool>(&picker, &ComponentsClassicSignalPicker::OnGetSelectionValid,
                            &ComponentsClassicSignalPicker::OnSetSelectionValid);
}

int32_t heightOf(const KitRect& r)
{
    return r.Point2.Y - r.Point1.Y;
}
}  // namespace

// The right button, Enter and the OK key all confirm, so they are switched together; otherwise a
// key could still confirm what the button refuses.
void PopupsEnableOk(UtilsPopupView& popup, bool bEnabled)
{
    popup.Background.RightButton.OnSetEnabled(bEnabled);
    popup.EnterKeyHandler.Enabled = bEnabled;
    popup.OkKeyHandler.Enabled = bEnabled;
}

// A root in the data wins over the class. Without either, or when the class is not a tree node,
// the result is null. The calls in setUp and setRoot pass null data and so get a new tree for each
// call.
ComponentsTreeNode* PopupsPickerRoot(UtilsPopupData* pData, const KitClass* pRootClass)
{
    if (pData && pData->SelectorRoot)
        return pData->SelectorRoot;
    return pRootClass ? EwCastObject<ComponentsTreeNode>(EwNewObjectIndirect(pRootClass, 0)) : nullptr;
}

PopupsTabbedSignalPopup::PopupsTabbedSignalPopup()
{
    for (ComponentsClassicSignalPicker& picker : Pickers)
    {
        // Even a picker the popup does not use starts once: on an empty
        // tree it shows nothing.
        picker.OnSetRootObject(KitNew<ComponentsTreeNode>());
        picker.OnSetVisible(false);
        picker.OnSetNodeWasKlicked(KitSlot(this, &PopupsTabbedSignalPopup::onNodeKlicked));
    }
}

PopupsTabbedSignalPopup::~PopupsTabbedSignalPopup()
{
    observeValidity(false);
}

// PickerCount is set here before the loop and bounds most later loops, so this has to run before
// the popup is updated. layout.Pickers must not exceed the size of Pickers, as the index is not
// checked here.
void PopupsTabbedSignalPopup::setUp(const SLayout& layout, DeviceMenuProvider* pTabs)
{
    Background.OnSetBounds(layout.Panel);
    TabMenu.OnSetBounds(layout.Tabs);
    TabMenu.OnSetTopMenuProvider(pTabs);
    PickerCount = layout.Pickers;
    TitlesFollowSelection = layout.TitlesFollowSelection;
    // Pickers the popup does not use stay out of the tree: a picker in it
    // rebuilds on every change of the global state, tree or none.
    for (int32_t i = 0; i < PickerCount; ++i)
    {
        Pickers[i].OnSetBounds(layout.Pages);
        // A tree from the start: a picker builds on the first change of the
        // global state, which may come before the popup data.
        Pickers[i].OnSetRootObject(PopupsPickerRoot(nullptr, rootClassOf(i)));
        Add(&Pickers[i], 0);
    }
}

// No class means that PopupsPickerRoot gives null for this picker.
const KitClass* PopupsTabbedSignalPopup::rootClassOf(int32_t)
{
    return nullptr;
}

ParameterParameter* PopupsTabbedSignalPopup::preselectionOf(int32_t)
{
    return nullptr;
}

// Attaches or detaches all used pickers at once. The flag lets onUpdatePopup ask on every update
// without attaching twice, and lets the destructor ask even if nothing was attached.
void PopupsTabbedSignalPopup::observeValidity(bool bObserve)
{
    if (bObserve == m_bObserving)
        return;
    m_bObserving = bObserve;
    const KitSlot slot(this, &PopupsTabbedSignalPopup::onUpdateContentOfSignalSelector);
    for (int32_t i = 0; i < PickerCount; ++i)
    {
        if (bObserve)
            EwAttachRefObserver(slot, validityOf(Pickers[i]));
        else
            EwDetachRefObserver(slot, validityOf(Pickers[i]));
    }
}

// Called from initSlot and onUpdatePopup; the first call that finds popup data decides. The flag
// is set even if that data has no root, so later data changes nothing. With three pickers, the
// first takes the data's root and the other two keep theirs from setUp.
void PopupsTabbedSignalPopup::setRoots()
{
    if (m_bRootsSet || !PopupData)
        return;
    // The dispatcher's fresh root serves the first picker only: a tree
    // shown by two pickers would have its nodes taken by both.
    m_bRootsSet = true;
    if (PopupData->SelectorRoot)
        Pickers[0].OnSetRootObject(PopupData->SelectorRoot);
}

void PopupsTabbedSignalPopup::initSlot(KitObject* pSender)
{
    // Popup data may not be there yet; then this does nothing and onUpdatePopup sets the root.
    setRoots();
    PopupsBigPopupWithTabMenu::initSlot(pSender);
}

// The order counts: the root comes before the preselection, which has to be found in the tree.
// Validity may change before the observers are attached, so the OK state is then set once by a
// direct call.
void PopupsTabbedSignalPopup::onUpdatePopup(KitObject* pSender)
{
    PopupsBigPopupWithTabMenu::onUpdatePopup(pSender);
    setRoots();
    for (int32_t i = 0; i < PickerCount; ++i)
        Pickers[i].OnSetPreselection(preselectionOf(i));
    observeValidity(true);
    onUpdateContentOfSignalSelector(this);
    if (TitlesFollowSelection)
        for (int32_t i = 0; i < PickerCount; ++i)
            showLevelInTab(i);
}

// Pickers on tabs not in view count too: with three pickers, one without a valid selection is
// enough to block OK.
bool PopupsTabbedSignalPopup::AllSelectionsValid()
{
    for (int32_t i = 0; i < PickerCount; ++i)
        if (!Pickers[i].SelectionValid)
            return false;
    return true;
}

void PopupsTabbedSignalPopup::onUpdateContentOfSignalSelector(KitObject*)
{
    PopupsEnableOk(*this, AllSelectionsValid());
}

// Checks again rather than rely on the disabled button, whose state follows the selection only
// when the observer has been called.
void PopupsTabbedSignalPopup::onOk(KitObject* pSender)
{
    if (AllSelectionsValid())
        PopupsBigPopupWithTabMenu::onOk(pSender);
}

// The picker's index is also its tab's index. The level object is made only to look up the menu
// branch for the selected ID. With no valid selection, or no branch for it, the tab falls back to
// the plain title.
void PopupsTabbedSignalPopup::showLevelInTab(int32_t iPicker)
{
    ComponentsClassicSignalPicker& picker = Pickers[KIT_CHECKED_INDEX(iPicker, MAX_PICKERS)];
    ComponentsTreeNode* pNode = nullptr;
    if (picker.SelectionValid)
    {
        KitRef<EnumsE_SLM_LEVEL_TYPE> level = KitNew<EnumsE_SLM_LEVEL_TYPE>();
        pNode = level->GetMenuBranchByEnum(picker.SelectedId);
    }
    TabMenu.SetDisplayedNodeInItem(iPicker, pNode);
    if (!pNode)
        TabMenu.SetTitleInItem(iPicker, kNoLevelTitle.Get());
}

// Only the tab of the picker that sent the signal is renamed, but the height is checked for every
// click, as opening a node can lengthen the page.
void PopupsTabbedSignalPopup::onNodeKlicked(KitObject* pSender)
{
    for (int32_t i = 0; i < PickerCount; ++i)
        if (pSender == &Pickers[i] && TitlesFollowSelection)
            showLevelInTab(i);
    ChangeHeightDueToSelection();
}

// An index without a picker, such as -1 or PickerCount, leaves all pages invisible.
void PopupsTabbedSignalPopup::showPage(int32_t iTab)
{
    for (int32_t i = 0; i < PickerCount; ++i)
        Pickers[i].OnSetVisible(i == iTab);
}

// Tab strip, page content and button row added up. A strip from 100 to 160 and a ContentBottom of
// 300 give 360 plus BUTTON_HEIGHT. A tab without a picker counts as a page of height 0.
int32_t PopupsTabbedSignalPopup::popupHeight(int32_t iTab)
{
    const int32_t iPage = iTab >= 0 && iTab < PickerCount ? Pickers[iTab].ContentBottom : 0;
    return heightOf(TabMenu.Bounds) + iPage + ComponentsPopupBackground::BUTTON_HEIGHT;
}

void PopupsTabbedSignalPopup::ChangeHeightDueToSelection()
{
    const int32_t iHeight = popupHeight(TabMenu.SelectedTab);
    // A popup that already has the right height is left alone, so no needless height change is
    // started.
    if (iHeight != heightOf(Background.Bounds))
        ChangeHeightTo(iHeight);
}

void PopupsTabbedSignalPopup::onTabSelected(KitObject* pMenu)
{
    PopupsBigPopupWithTabMenu::onTabSelected(pMenu);
    // The strip makes its tabs anew from the provider after the popup has
    // opened: the titles are set again once a tab can be selected.
    if (TitlesFollowSelection)
        for (int32_t i = 0; i < PickerCount; ++i)
            showLevelInTab(i);
    showPage(TabMenu.SelectedTab);
    ChangeHeightDueToSelection();
}

// Once the panel has its new height, all pickers get the new lower edge and not just the visible
// one, so a page is already fitted when its tab is selected.
void PopupsTabbedSignalPopup::onFinishedAnimation(KitObject* pSender)
{
    PopupsBigPopupWithTabMenu::onFinishedAnimation(pSender);
    const int32_t iBottom = Background.Bounds.Point2.Y - BOTTOM_GAP;
    for (ComponentsClassicSignalPicker& picker : Pickers)
    {
        const KitRect r = picker.Bounds;
        // Keeps a picker's old bounds if the panel now ends at or above its top; the rectangle
        // would otherwise be empty or upside down.
        if (iBottom > r.Point1.Y)
            picker.OnSetBounds(EwNewRect(r.Point1.X, r.Point1.Y, r.Point2.X, iBottom));
    }
}

PopupsSignalSelectorPopup::PopupsSignalSelectorPopup()
{
    SignalPicker.OnSetNodeWasKlicked(KitSlot(this, &PopupsSignalSelectorPopup::onNodeKlicked));
    Add(&SignalPicker, 0);
}

PopupsSignalSelectorPopup::~PopupsSignalSelectorPopup()
{
    // The slot points to this popup, so it must not outlive it. Detaching is needed only if an
    // update has attached it.
    if (m_bObserving)
        EwDetachRefObserver(KitSlot(this, &PopupsSignalSelectorPopup::onUpdateContentOfSignalSelector),
                            validityOf(SignalPicker));
}

ParameterParameter* PopupsSignalSelectorPopup::preselection()
{
    return nullptr;
}

void PopupsSignalSelectorPopup::setRoot(const KitClass* pRootClass)
{
    SignalPicker.OnSetRootObject(PopupsPickerRoot(nullptr, pRootClass));
}

void PopupsSignalSelectorPopup::initSlot(KitObject* pSender)
{
    // Unlike the flag of the tabbed popup, m_bDataRoot is set only when a root has really come:
    // data without one leaves the way open for a later root, but the first root stays.
    if (PopupData && PopupData->SelectorRoot && !m_bDataRoot)
    {
        m_bDataRoot = true;
        SignalPicker.OnSetRootObject(PopupData->SelectorRoot);
    }
    PopupsBigPopup::initSlot(pSender);
}

void PopupsSignalSelectorPopup::onUpdatePopup(KitObject* pSender)
{
    PopupsBigPopup::onUpdatePopup(pSender);
    const KitRect panel = Background.Bounds;
    // Under the title bar when there is a title.
    const int32_t iTop = panel.Point1.Y + (Caption.IsEmpty() ? 0 : ComponentsPopupBackground::TITLE_HEIGHT);
    // The picker fills the panel between title and button row. On a panel too low for both, the
    // maximum keeps the bottom from rising above the top.
    SignalPicker.OnSetBounds(EwNewRect(panel.Point1.X, iTop, panel.Point2.X,
                                       std::max(iTop, panel.Point2.Y - ComponentsPopupBackground::BUTTON_HEIGHT)));
    if (PopupData && PopupData->SelectorRoot && !m_bDataRoot)
    {
        m_bDataRoot = true;
        SignalPicker.OnSetRootObject(PopupData->SelectorRoot);
    }
    SignalPicker.OnSetPreselection(preselection());
    if (!m_bObserving)
    {
        m_bObserving = true;
        EwAttachRefObserver(KitSlot(this, &PopupsSignalSelectorPopup::onUpdateContentOfSignalSelector),
                            validityOf(SignalPicker));
    }
    // Sets OK for the selection as it stands now, since the observer reports only later changes.
    onUpdateContentOfSignalSelector(this);
}

void PopupsSignalSelectorPopup::onUpdateContentOfSignalSelector(KitObject*)
{
    PopupsEnableOk(*this, SignalPicker.SelectionValid);
}

// Measures from the panel's top: with the panel at 100, the picker at 150 and a ContentBottom of
// 300, the height is 50 + 300 + BELOW_CONTENT. An equal height ends the call with the picker's
// bounds untouched.
void PopupsSignalSelectorPopup::onNodeKlicked(KitObject*)
{
    const KitRect picker = SignalPicker.Bounds;
    const int32_t iTop = Background.Bounds.Point1.Y;
    const int32_t iHeight = picker.Point1.Y - iTop + SignalPicker.ContentBottom + BELOW_CONTENT;
    if (iHeight == heightOf(Background.Bounds))
        return;
    // The picker takes what it shows, or its lower levels could not be
    // touched.
    SignalPicker.OnSetBounds(EwNewRect(picker.Point1.X, picker.Point1.Y, picker.Point2.X,
                                       iTop + iHeight - ComponentsPopupBackground::BUTTON_HEIGHT));
    // Comes after the picker has its final size, which was worked out from the target height and
    // not from the panel's present bounds.
    ChangeHeightTo(iHeight);
}

// A confirmation that arrives while the selection is not valid is dropped, and the popup stays
// open.
void PopupsSignalSelectorPopup::onOk(KitObject* pSender)
{
    if (SignalPicker.SelectionValid)
        PopupsBigPopup::onOk(pSender);
}
