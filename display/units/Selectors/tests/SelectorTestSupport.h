#pragma once
// What the selector-tree tests share: the four trees handed to the
// enumerations as the program's wiring hands them, a node's class by the
// name the trees give it, and the walk that enters every node from a root.

#include "Enums/Enums.h"
#include "FWTWSelector/FWTWSelector.h"
#include "LevelSelector/LevelSelector.h"
#include "ReadingSelector/ReadingSelector.h"
#include "WB_PERCENTILESelector/WB_PERCENTILESelector.h"

#include <functional>
#include <string>
#include <vector>

namespace selectortest
{
// Hands the trees to the enumerations for the fixture's life.
struct SWiredTrees
{
    SWiredTrees()
    {
        EnumsMenuBranches = {&LevelSelectorBranchByEnum, &FWTWSelectorBranchByEnum, &ReadingSelectorBranchByEnum,
                             &WB_PERCENTILESelectorBranchByEnum};
    }
    ~SWiredTrees() { EnumsMenuBranches = {}; }
    SWiredTrees(const SWiredTrees&) = delete;
    SWiredTrees& operator=(const SWiredTrees&) = delete;
};

// "LevelSelectorAWTD" for the kit's "LevelSelector::AWTD"; "" for none.
inline std::string className(const ComponentsTreeNode* pNode)
{
    if (!pNode)
        return "";
    std::string name = pNode->GetClass()->TypeName;
    const size_t uColons = name.find("::");
    return uColons == std::string::npos ? name : name.erase(uColons, 2);
}

// The chain from the root down to the node, root first.
inline std::vector<ComponentsTreeNode*> chainTo(ComponentsTreeNode* pNode)
{
    std::vector<ComponentsTreeNode*> chain;
    for (ComponentsTreeNode* p = pNode; p; p = p->Parent)
        chain.insert(chain.begin(), p);
    return chain;
}

// Enters every node below pRoot, depth first, and calls back for each node
// with its chain from the root.
inline void walk(ComponentsTreeNode* pRoot,
                 const std::function<void(const std::vector<ComponentsTreeNode*>& chain)>& visit)
{
    std::vector<ComponentsTreeNode*> chain;
    std::function<void(ComponentsTreeNode*)> enter = [&](ComponentsTreeNode* pNode) {
        chain.push_back(pNode);
        visit(chain);
        pNode->Enter();
        for (ComponentsTreeNode* p = pNode->FirstChild; p; p = p->NextSibling)
            enter(p);
        chain.pop_back();
    };
    enter(pRoot);
}

// One tree with its enumeration, whose GetMenuBranchByEnum the pickers
// reach it by.
struct STree
{
    const char* pszUnit;
    const KitClass* (*pfnRootClass)();
    const KitClass* (*pfnClass)(std::string_view name);
    ParameterTypeEnum* (*pfnNewEnum)();
    ComponentsTreeNode* (*pfnBranch)(ParameterTypeEnum* pEnum, int32_t iId);
    int32_t iMembers;  // ids 0..n-1
};

template <class TEnum>
ParameterTypeEnum* newEnum()
{
    return KitNew<TEnum>();
}
template <class TEnum>
ComponentsTreeNode* branchOf(ParameterTypeEnum* pEnum, int32_t iId)
{
    return static_cast<TEnum*>(pEnum)->GetMenuBranchByEnum(iId);
}
#define SELECTORTEST_TREE(Unit, Enum, Members)                                                                         \
    STree                                                                                                              \
    {                                                                                                                  \
#Unit, &Unit##RootClass, &Unit##Class, &newEnum < Enum>, &branchOf < Enum>, Members                            \
    }
inline const STree kaTrees[] = {
    SELECTORTEST_TREE(LevelSelector, EnumsE_SLM_LEVEL_TYPE, 142),
    SELECTORTEST_TREE(FWTWSelector, EnumsE_SLM_SPECTRUM_FWTW, 8),
    SELECTORTEST_TREE(ReadingSelector, EnumsE_SLM_SPECTRUM_SIGNAL_UI, 17),
    SELECTORTEST_TREE(WB_PERCENTILESelector, EnumsE_SLM_WB_PERCENTILE_SOURCE, 9),
};
#undef SELECTORTEST_TREE
}  // namespace selectortest
