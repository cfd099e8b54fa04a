#pragma once
// The signal picker: the user walks a selector tree one level at a time.
// Each level is a block of branch buttons under a headline, the children of
// the node chosen on the level above; choosing a leaf completes the
// selection (SelectionValid, SelectedId). A preselection, the current value
// of an enumeration parameter, opens the path to that value by itself, and
// while it is set the filters (ExcludeType, ShowHideable, FilterByUnitSet)
// keep entries out that must not be offered.
//
// Trees are at most five levels deep below the root: the outlets and the
// chosen branches are arrays of five, and a deeper tree halts the program.
//
// GUI thread only.

#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGroup.h"
#include "Components/ComponentsMenuBranchDisplay.h"
#include "Components/ComponentsOutline.h"

class ComponentsTreeNode;
class ParameterTypeUnitSet;

class ComponentsClassicSignalPicker : public ComponentsGroup
{
    KIT_CLASS(ComponentsClassicSignalPicker, ComponentsGroup, "Components::ClassicSignalPicker")
public:
    static constexpr int32_t LEVELS = 5;
    static constexpr int32_t LEVEL_BOTTOMS = 10;
    static constexpr int32_t BUTTONS_PER_ROW = 4;
    static constexpr int32_t TITLE_GAP = 10;
    static constexpr int32_t SIDE_MARGIN = 20;
    static constexpr int32_t ROW_SPACING = 8;
    static constexpr int32_t COLUMN_SPACING = 10;
    static constexpr int32_t ROW_HEIGHT = 40;
    static constexpr float LIST_VISIBLE_ROWS = 3.5f;
    static constexpr int32_t NO_EXCLUSION = 4;

    ComponentsClassicSignalPicker();

    // Any change of the global state rebuilds from the start node.
    void onGlobalStateEvent(KitObject* pSender) override;

    void OnSetRootObject(ComponentsTreeNode* pRoot);
    void OnSetPreselection(ParameterParameter* pPreselection);
    void OnSetSelectionValid(bool bValid);
    bool OnGetSelectionValid() { return SelectionValid; }
    void OnSetstr(const KitString& text);
    void OnSetNodeWasKlicked(const KitSlot& slot);
    void OnSetShowHideable(bool bShow);
    void OnSetFilterByUnitSet(ParameterTypeUnitSet* pUnitSet);

    // The outlets of the levels' buttons.
    int32_t OnGetSelected0() { return Selected[0]; }
    void OnSetSelected0(int32_t i) { Selected[0] = i; }
    int32_t OnGetSelected1() { return Selected[1]; }
    void OnSetSelected1(int32_t i) { Selected[1] = i; }
    int32_t OnGetSelected2() { return Selected[2]; }
    void OnSetSelected2(int32_t i) { Selected[2] = i; }
    int32_t OnGetSelected3() { return Selected[3]; }
    void OnSetSelected3(int32_t i) { Selected[3] = i; }
    int32_t OnGetSelected4() { return Selected[4]; }
    void OnSetSelected4(int32_t i) { Selected[4] = i; }

    void onStart(KitObject* pSender);
    void displayNodes(ComponentsTreeNode* pNode, int32_t iLevel);
    // Whether the node offers nothing selectable under the filters.
    bool checkForExclusion(ComponentsTreeNode* pNode);
    void onNodeClick(KitObject* pSender);
    void onSelectedBackOtherTree(KitObject* pSender);
    void onSelectedBackInTree(KitObject* pSender);
    void onBack();
    void resetNodes();
    void OpenSelectedNodeAutomatic();
    void addPreselectedNodesFromLeaf(KitObject* pSender);
    void addPreselectedTreeNodeToBranch(ComponentsTreeNode* pLeaf, int32_t iDepth);
    static bool needsToBeShownAsList(int32_t iId);
    void SelectedBranchSet(int32_t iIndex, ComponentsTreeNode* pNode);
    ComponentsTreeNode* SelectedBranchGet(int32_t iIndex);

    ViewsText PathText;

    KitRef<ComponentsTreeNode> RootObject;
    KitRef<ParameterParameter> Preselection;
    int32_t Selected[LEVELS] = {-1, -1, -1, -1, -1};
    bool SelectionValid = false;
    KitString str;
    bool ShowCompleteSelection = true;
    // A log-type class (0..3) whose level types are not offered; 4 none.
    int32_t ExcludeType = NO_EXCLUSION;
    KitSlot NodeWasKlicked;
    bool ShowHideable = true;
    KitRef<ParameterTypeUnitSet> FilterByUnitSet;

    // Read by the popups.
    int32_t SelectedId = -1;
    int32_t ContentBottom = 0;

    // Read by tests.
    ComponentsTreeNode* DisplayedNode() const { return m_DisplayedNode; }
    ComponentsMenuBranchDisplay* PreselectedButton() const { return m_PreselectedButton; }
    int32_t LevelCount() const { return m_iLevelCount; }

private:
    KitPropRef<int32_t> outletOf(int32_t iLevel);
    bool isExcluded(ComponentsTreeNode* pCandidate, int32_t iId);

    KitRef<ComponentsTreeNode> m_StartNode;
    KitRef<ComponentsTreeNode> m_DisplayedNode;
    KitRef<ComponentsMenuBranchDisplay> m_PreselectedButton;
    KitRef<ComponentsTreeNode> m_SelectedBranch[LEVELS];
    int32_t m_iLevelCount = 0;
    int32_t m_aiLevelBottom[LEVEL_BOTTOMS] = {};
};
