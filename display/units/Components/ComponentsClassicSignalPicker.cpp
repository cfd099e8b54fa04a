/*
 * Builds the levels of a selector tree as blocks of buttons and follows the user's clicks, or a
 * remembered path, down to a leaf. onStart shows the start node's children through displayNodes;
 * each button's OnActivate leads to onNodeClick, which shows the next level and, for an id of 0 or
 * more, marks the selection valid. m_SelectedBranch holds the path by level, and displayNodes
 * activates the button that matches it, so a preselected path opens step by step through the same
 * click handling. A changed filter or global state clears the view with resetNodes and then posts
 * onStart.
 */
#include "Components/ComponentsClassicSignalPicker.h"

#include "Components/ComponentsTreeNode.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kTopToBottom = 1;
// The level-type differences, shown as a list of long buttons.
constexpr int32_t kaiListIds[] = {115, 116, 117, 138, 139, 140, 141};
constexpr int32_t kBranch = -1;

const KitStringConstant kPathPrefix{{u"Path: "}};
const KitStringConstant kPathSeparator{{u" / "}};

// Captions alone decide unless both nodes carry a parameter; then the first parameter has to be
// the same object too, which keeps apart entries that share a caption.
bool sameNode(ComponentsTreeNode* pRemembered, ComponentsTreeNode* pShown)
{
    if (pRemembered->Caption != pShown->Caption)
        return false;
    auto* pA = EwCastObject<ComponentsTreeNodeParam>(pRemembered);
    auto* pB = EwCastObject<ComponentsTreeNodeParam>(pShown);
    return !pA || !pB || pA->FirstParameter.get() == pB->FirstParameter.get();
}
}  // namespace

ComponentsClassicSignalPicker::ComponentsClassicSignalPicker()
{
    OnSetBounds(EwNewRect(0, 0, 460, 480));
    PathText.OnSetBounds(EwNewRect(0, 0, 460, 30));
    PathText.OnSetString(KitString("Text"));
    PathText.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    PathText.OnSetFont(KitLoadFont(ResFontH4));
    PathText.ChangeViewState(0, KitViewStateVisible);
    Add(&PathText, 0);
    FilterByUnitSet = EwGetAutoObject(ParametersUNITS_NONE);
}

KitPropRef<int32_t> ComponentsClassicSignalPicker::outletOf(int32_t iLevel)
{
    using P = ComponentsClassicSignalPicker;
    switch (KIT_CHECKED_INDEX(iLevel, LEVELS))
    {
    case 0: return KitPropRef<int32_t>(this, &P::OnGetSelected0, &P::OnSetSelected0);
    case 1: return KitPropRef<int32_t>(this, &P::OnGetSelected1, &P::OnSetSelected1);
    case 2: return KitPropRef<int32_t>(this, &P::OnGetSelected2, &P::OnSetSelected2);
    case 3: return KitPropRef<int32_t>(this, &P::OnGetSelected3, &P::OnSetSelected3);
    default: return KitPropRef<int32_t>(this, &P::OnGetSelected4, &P::OnSetSelected4);
    }
}

void ComponentsClassicSignalPicker::OnSetRootObject(ComponentsTreeNode* pRoot)
{
    if (pRoot == RootObject.get())
        return;
    RootObject = pRoot;
    m_StartNode = pRoot;
}

void ComponentsClassicSignalPicker::OnSetPreselection(ParameterParameter* pPreselection)
{
    if (pPreselection == Preselection.get())
        return;
    // The observer has to leave the old object before Preselection is replaced, or changes of that
    // object would go on rebuilding this picker. The signal posted at the end builds the path for
    // the new value, also when it is null.
    const KitSlot observer(this, &ComponentsClassicSignalPicker::addPreselectedNodesFromLeaf);
    if (Preselection)
        EwDetachObjObserver(observer, Preselection, 0);
    Preselection = pPreselection;
    if (Preselection)
        EwAttachObjObserver(observer, Preselection, 0);
    EwPostSignal(observer, this);
}

void ComponentsClassicSignalPicker::OnSetSelectionValid(bool bValid)
{
    if (bValid == SelectionValid)
        return;
    SelectionValid = bValid;
    if (bValid)
        OnSetFocus(nullptr);
    EwNotifyRefObservers(KitPropRef<bool>(this, &ComponentsClassicSignalPicker::OnGetSelectionValid,
                                          &ComponentsClassicSignalPicker::OnSetSelectionValid));
}

// str holds the bare path and only the shown text gets the prefix, so onBack can cut segments from
// str.
void ComponentsClassicSignalPicker::OnSetstr(const KitString& text)
{
    if (text == str)
        return;
    str = text;
    PathText.OnSetString(kPathPrefix.Get() + str);
}

void ComponentsClassicSignalPicker::OnSetNodeWasKlicked(const KitSlot& slot)
{
    NodeWasKlicked = slot;
}

void ComponentsClassicSignalPicker::OnSetShowHideable(bool bShow)
{
    if (bShow == ShowHideable)
        return;
    ShowHideable = bShow;
    EwPostSignal(KitSlot(this, &ComponentsClassicSignalPicker::onGlobalStateEvent), this);
}

void ComponentsClassicSignalPicker::OnSetFilterByUnitSet(ParameterTypeUnitSet* pUnitSet)
{
    if (pUnitSet == FilterByUnitSet.get())
        return;
    FilterByUnitSet = pUnitSet;
    EwPostSignal(KitSlot(this, &ComponentsClassicSignalPicker::onGlobalStateEvent), this);
}

void ComponentsClassicSignalPicker::SelectedBranchSet(int32_t iIndex, ComponentsTreeNode* pNode)
{
    m_SelectedBranch[KIT_CHECKED_INDEX(iIndex, LEVELS)] = pNode;
}

ComponentsTreeNode* ComponentsClassicSignalPicker::SelectedBranchGet(int32_t iIndex)
{
    return m_SelectedBranch[KIT_CHECKED_INDEX(iIndex, LEVELS)];
}

bool ComponentsClassicSignalPicker::needsToBeShownAsList(int32_t iId)
{
    return std::find(std::begin(kaiListIds), std::end(kaiListIds), iId) != std::end(kaiListIds);
}

void ComponentsClassicSignalPicker::onStart(KitObject* /*pSender*/)
{
    OnSetstr(KitString());
    displayNodes(m_StartNode, 0);
    if (ShowCompleteSelection)
        OpenSelectedNodeAutomatic();
}

// Shows the children of pNode as level iLevel, below the bottom stored for the level above. A leaf
// on the deepest level arrives with iLevel 5 and returns for want of children before Selected and
// m_SelectedBranch, which end at index 4, are reached.
void ComponentsClassicSignalPicker::displayNodes(ComponentsTreeNode* pNode, int32_t iLevel)
{
    if (!pNode)
    {
        EwTrace("%s", "ERROR: Node does not exist!");
        return;
    }
    pNode->Enter();
    ContentBottom = iLevel > 0 ? m_aiLevelBottom[KIT_CHECKED_INDEX(iLevel - 1, LEVEL_BOTTOMS)] : 0;
    m_DisplayedNode = pNode;
    if (!pNode->FirstChild)
        return;

    const int32_t w = Bounds.Point2.X - Bounds.Point1.X;
    // At a width of 460 a cell is (460 - 40 - 30) / 4 = 97 px wide, the columns start at 20, 127,
    // 234 and 341, and the last ends at 438, inside the right margin at 440.
    const int32_t iCell = (w - 2 * SIDE_MARGIN - COLUMN_SPACING * (BUTTONS_PER_ROW - 1)) / BUTTONS_PER_ROW;
    const int32_t iListWidth = w - 2 * SIDE_MARGIN;
    ComponentsEntryTitle* pHeadline = nullptr;
    ComponentsOutline* pOutline = nullptr;
    ComponentsMenuBranchDisplay* pLast = nullptr;
    bool bMatch = false;
    int32_t i = 0;
    for (ComponentsTreeNode* c = pNode->FirstChild; c; c = c->NextSibling)
    {
        // The filters apply only while a preselection is set. Skipped children do not advance i,
        // so the shown buttons close up without gaps.
        if (Preselection && checkForExclusion(c))
            continue;
        if (!pHeadline)
        {
            pHeadline = iLevel == 0 ? KitNew<ComponentsEntryTitle>() : KitNew<ComponentsEntryTitleWithLine>();
            pHeadline->OnSetTextPaddingFromTop(TITLE_GAP);
            const int32_t iFontHeight = pHeadline->Font ? pHeadline->Font->Ascent + pHeadline->Font->Descent : 0;
            pHeadline->OnSetBounds(EwNewRect(SIDE_MARGIN, ContentBottom, w - SIDE_MARGIN, ContentBottom + iFontHeight + TITLE_GAP));
            pHeadline->OnSetTitle(c->Headline);
            Add(pHeadline, 0);
            ContentBottom = pHeadline->Bounds.Point2.Y;
        }
        c->Level = iLevel;
        auto* b = KitNew<ComponentsMenuBranchDisplay>();
        b->OnSetCaption(c->Caption);
        b->OnSetCaptionShort(c->CaptionShort);
        b->OnActivate = KitSlot(this, &ComponentsClassicSignalPicker::onNodeClick);
        b->OnSelectedBackOtherTree = KitSlot(this, &ComponentsClassicSignalPicker::onSelectedBackOtherTree);
        b->OnSelectedBackInTree = KitSlot(this, &ComponentsClassicSignalPicker::onSelectedBackInTree);
        int32_t iWidth = iCell, iRow = i / BUTTONS_PER_ROW, iColumn = i % BUTTONS_PER_ROW;
        if (needsToBeShownAsList(c->GetIdByMenuBranch()))
        {
            if (!pOutline)
            {
                pOutline = KitNew<ComponentsOutline>();
                auto* pSlide = KitNew<CoreSlideTouchHandler>();
                pOutline->OnSetFormation(kTopToBottom);
                pOutline->OnSetBounds(EwNewRect(SIDE_MARGIN, ContentBottom + TITLE_GAP, SIDE_MARGIN + w, ContentBottom + TITLE_GAP));
                pOutline->OnSetSlideHandler(pSlide);
                pOutline->OnSetSpaceVert(ROW_SPACING);
                pSlide->SlideHorz = false;
                Add(pSlide, 0);
                Add(pOutline, 0);
            }
            // The visible list grows by 48 px with each row up to 3.5 rows: 48, 96, 144, then 168
            // from the fourth row on. Further rows are reached by sliding, so the slide handler
            // has to cover the same area.
            KitRect r = pOutline->Bounds;
            r.Point2.Y = r.Point1.Y + static_cast<int32_t>(static_cast<float>(ROW_HEIGHT + ROW_SPACING) *
                                                           std::min(static_cast<float>(i + 1), LIST_VISIBLE_ROWS));
            pOutline->OnSetBounds(r);
            pOutline->SlideHandler->OnSetBounds(r);
            b->OnSetEmbedded(true);
            iWidth = iListWidth;
            iRow = i;
            iColumn = 0;
        }
        const int32_t x = SIDE_MARGIN + iColumn * (iCell + COLUMN_SPACING);
        const int32_t y = ContentBottom + TITLE_GAP + iRow * (ROW_HEIGHT + ROW_SPACING);
        b->OnSetBounds(EwNewRect(x, y, x + iWidth, y + ROW_HEIGHT));
        b->OnSetOutlet(outletOf(iLevel));
        b->OutletSelector = i;
        b->OnSetNode(c);
        if (i == 0)
            b->HeadLineView = pHeadline;
        ComponentsTreeNode* pRemembered = m_SelectedBranch[KIT_CHECKED_INDEX(iLevel, LEVELS)];
        if (pRemembered && sameNode(pRemembered, c))
        {
            m_PreselectedButton = b;
            bMatch = true;
        }
        Add(b, 0);
        if (i == 0)
            OnSetFocus(b);
        pLast = b;
        ++i;
    }
    // A level whose children are all excluded keeps its top as its bottom.
    if (pOutline)
        ContentBottom = pOutline->Bounds.Point2.Y;
    else if (pLast)
        ContentBottom = pLast->Bounds.Point2.Y;
    ContentBottom += TITLE_GAP;
    m_aiLevelBottom[KIT_CHECKED_INDEX(iLevel, LEVEL_BOTTOMS)] = ContentBottom;
    ++m_iLevelCount;

    // A match opens the next level. If a branch was remembered but no shown button fits it, this
    // entry and the deeper ones are dropped, since the path cannot continue from here.
    if (bMatch)
    {
        m_PreselectedButton->OnSetPreSelected(true);
        OpenSelectedNodeAutomatic();
    }
    else if (m_SelectedBranch[KIT_CHECKED_INDEX(iLevel, LEVELS)])
        for (int32_t k = iLevel; k < LEVELS; ++k)
            m_SelectedBranch[k] = nullptr;
}

// Judges one node by its own id and flags, not by its children. Preselection must be set, because
// its class is used below; checkForExclusion makes sure of that.
bool ComponentsClassicSignalPicker::isExcluded(ComponentsTreeNode* pCandidate, int32_t iId)
{
    KitRef<EnumsE_SLM_LEVEL_TYPE> level = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    level->SetIDPure(iId);
    if (iId != kBranch)
    {
        if (ExcludeType != NO_EXCLUSION && level->OnGetLogTypes() == ExcludeType)
            return true;
        // A new object of the preselection's class is asked whether its type hides the value;
        // classes that are not a ParameterTypeEnum skip this test.
        KitRef<KitObject> own = EwNewObjectIndirect(Preselection->GetClass(), 0);
        if (auto* pOwn = EwCastObject<ParameterTypeEnum>(own.get()); pOwn && pOwn->GetHideByEnum(iId))
            return true;
    }
    if (!ShowHideable && pCandidate->Hidden)
        return true;
    if (iId != kBranch && level->GetTypeByEnum(iId) == KitString("MEMBER_LEGACY"))
        return true;
    ParameterTypeUnitSet* pNone = EwGetAutoObject(ParametersUNITS_NONE);
    if (FilterByUnitSet && FilterByUnitSet.get() != pNone)
    {
        // Unit sets are compared by Pid, and UNITS_NONE means no filter. A branch has no level
        // type and counts as UNITS_LEVEL_SLM, so under a filter for another unit set it is
        // excluded without a look at its children.
        ParameterTypeUnitSet* pSet = iId == kBranch ? static_cast<ParameterTypeUnitSet*>(EwGetAutoObject(ParametersUNITS_LEVEL_SLM))
                                                    : level->OnGetUnitSet();
        if (!pSet || pSet->Pid != FilterByUnitSet->Pid)
            return true;
    }
    return false;
}

// The node is excluded when none of its candidates passes; the first that does ends the search.
// Candidates are the children, or the node itself if it has none.
bool ComponentsClassicSignalPicker::checkForExclusion(ComponentsTreeNode* pNode)
{
    if (!pNode || !Preselection)
        return false;
    pNode->Enter();
    std::vector<KitRef<ComponentsTreeNode>> candidates;
    // References are taken before Leave because the children are still used after it.
    for (ComponentsTreeNode* c = pNode->FirstChild; c; c = c->NextSibling)
        candidates.emplace_back(c);
    pNode->Leave();
    if (candidates.empty())
        candidates.emplace_back(pNode);
    for (KitRef<ComponentsTreeNode>& c : candidates)
    {
        if (isExcluded(c, c->GetIdByMenuBranch()))
            continue;
        c->Enter();
        // For a leaf FirstChild is null, the call returns false, and the leaf counts as
        // selectable.
        const bool bExcluded = checkForExclusion(c->FirstChild);
        c->Leave();
        if (!bExcluded)
            return false;
    }
    return true;
}

void ComponentsClassicSignalPicker::onNodeClick(KitObject* pSender)
{
    // Validity is withdrawn first, so choosing a branch after a leaf leaves no completed selection
    // behind.
    OnSetSelectionValid(false);
    auto* pButton = EwCastObject<ComponentsMenuBranchDisplay>(pSender);
    if (!pButton)
        return;
    OnSetstr(str.IsEmpty() ? pButton->GetNodeText() : str + kPathSeparator.Get() + pButton->GetNodeText());
    KitRef<ComponentsTreeNode> n = pButton->Node;
    if (!n)
        return;
    n->Lock();
    SelectedBranchSet(n->Level, n);
    displayNodes(n, n->Level + 1);
    const int32_t iId = n->GetIdByMenuBranch();
    // Ids of 0 or more complete the selection. With id 115 the path "A / B" becomes "A / B => ID
    // 115".
    if (iId >= 0)
    {
        OnSetstr(str + KitString(" => ID ") + KitString(std::to_string(iId).c_str()));
        OnSetSelectionValid(true);
    }
    SelectedId = iId;
    if (ShowCompleteSelection)
        OpenSelectedNodeAutomatic();
    EwPostSignal(NodeWasKlicked, this);
}

void ComponentsClassicSignalPicker::OpenSelectedNodeAutomatic()
{
    if (m_PreselectedButton)
        EwPostSignal(KitSlot(m_PreselectedButton.get(), &ComponentsMenuBranchDisplay::onActivate), m_PreselectedButton);
}

void ComponentsClassicSignalPicker::onSelectedBackOtherTree(KitObject* pSender)
{
    auto* pButton = EwCastObject<ComponentsMenuBranchDisplay>(pSender);
    if (m_DisplayedNode)
    {
        // One step back per level, from the displayed node up to the clicked button's level, both
        // included. With a node of level 2 displayed and a button of level 0 clicked, n is 2 and
        // onBack runs three times, which leaves the parent of the level 0 node displayed. The
        // activation posted below then opens the new branch from there.
        const int32_t n = m_DisplayedNode->Level - (pButton && pButton->Node ? pButton->Node->Level : 0);
        for (int32_t k = 0; n >= 0 && k <= n; ++k)
            onBack();
    }
    else
        onBack();
    if (pButton)
        EwPostSignal(KitSlot(pButton, &ComponentsMenuBranchDisplay::onActivate), pButton);
}

void ComponentsClassicSignalPicker::onSelectedBackInTree(KitObject* /*pSender*/) {}

void ComponentsClassicSignalPicker::onBack()
{
    // Turns automatic opening after a click off; nothing in this class turns it on again.
    ShowCompleteSelection = false;
    OnSetSelectionValid(false);
    const std::u16string_view path = str.View();
    const size_t last = path.rfind(u" / ");
    // Cuts the last segment together with its id: "A / B => ID 115" becomes "A", and a path
    // without a separator becomes empty.
    OnSetstr(last == std::u16string_view::npos ? KitString() : KitString(std::u16string(path.substr(0, last))));
    // Nothing is shown: nothing to step back from.
    KitRef<ComponentsTreeNode> d = m_DisplayedNode;
    if (!d)
        return;
    // displayNodes counts a level only for a node with children, so the count goes down only in
    // this case.
    if (d->FirstChild && d->Locked)
    {
        d->Leave();
        m_DisplayedNode = d->Parent;
        --m_iLevelCount;
    }
    else
    {
        d->Release();
        m_DisplayedNode = d->Parent;
    }
}

void ComponentsClassicSignalPicker::resetNodes()
{
    // The buttons go, and with them the leaf that was chosen: a rebuild that
    // ends on no leaf must not leave the popup's OK enabled.
    OnSetSelectionValid(false);
    SelectedId = -1;
    m_PreselectedButton = nullptr;
    RemoveAll();
    m_iLevelCount = 0;
    ContentBottom = 0;
    m_DisplayedNode = nullptr;
    if (m_StartNode)
        m_StartNode->Leave();
}

void ComponentsClassicSignalPicker::addPreselectedNodesFromLeaf(KitObject* /*pSender*/)
{
    if (m_iLevelCount > 0 && m_DisplayedNode)
        resetNodes();
    // A preselection of none of the four types, null included, gets an empty node without a
    // parent, so no path is remembered and only the first level opens. The reference named empty
    // keeps that node alive until leaf takes it over.
    ComponentsTreeNode* pLeaf = nullptr;
    KitRef<ComponentsTreeNode> empty;
    if (auto* p = EwCastObject<EnumsE_SLM_LEVEL_TYPE>(Preselection.get()))
        pLeaf = p->GetMenuBranchByEnum(p->ID);
    else if (auto* p = EwCastObject<EnumsE_SLM_SPECTRUM_FWTW>(Preselection.get()))
        pLeaf = p->GetMenuBranchByEnum(p->ID);
    else if (auto* p = EwCastObject<EnumsE_SLM_SPECTRUM_SIGNAL_UI>(Preselection.get()))
        pLeaf = p->GetMenuBranchByEnum(p->ID);
    else if (auto* p = EwCastObject<EnumsE_SLM_WB_PERCENTILE_SOURCE>(Preselection.get()))
        pLeaf = p->GetMenuBranchByEnum(p->ID);
    else
        pLeaf = empty = KitNew<ComponentsTreeNode>();
    KitRef<ComponentsTreeNode> leaf = pLeaf;
    // The path of the last preselection would otherwise open again.
    for (int32_t k = 0; k < LEVELS; ++k)
        SelectedBranchSet(k, nullptr);
    addPreselectedTreeNodeToBranch(leaf, 0);
    EwPostSignal(KitSlot(this, &ComponentsClassicSignalPicker::onStart), this);
}

// The chain runs from the leaf upward and is stored in reverse: for root, A, B, leaf it holds
// leaf, B, A, and indices 0 to 2 receive A, B, leaf. More than five nodes below the root stop at
// the checked index.
void ComponentsClassicSignalPicker::addPreselectedTreeNodeToBranch(ComponentsTreeNode* pLeaf, int32_t /*iDepth*/)
{
    if (!pLeaf || !pLeaf->Parent)
        return;
    std::vector<ComponentsTreeNode*> chain;   // from the leaf up, the root left out
    for (ComponentsTreeNode* p = pLeaf; p->Parent; p = p->Parent)
        chain.push_back(p);
    const int32_t iDepth = static_cast<int32_t>(chain.size());
    for (int32_t k = 0; k < iDepth; ++k)
        SelectedBranchSet(k, chain[iDepth - 1 - k]);
}

// resetNodes keeps m_SelectedBranch, so the rebuild finds the open path again and follows it as
// far as the filters still show it.
void ComponentsClassicSignalPicker::onGlobalStateEvent(KitObject* pSender)
{
    ComponentsGroup::onGlobalStateEvent(pSender);
    resetNodes();
    EwPostSignal(KitSlot(this, &ComponentsClassicSignalPicker::onStart), this);
}
