/*
 * Describes a three-level choice as a flat table in which the first number is the depth and the
 * last one, on the leaves, the member id. The table and one factory per node feed a single shared
 * SelectorTree, and the public functions all answer from it. A second table leads from an id back
 * to the node names, so both tables must change together.
 */
#include "WB_PERCENTILESelector/WB_PERCENTILESelector.h"

#include "Selectors/SelectorTree.h"

#include <iterator>
#include <string>
#include <vector>

namespace
{
// The equivalent level over one second: eq, subscript 1 and the seconds mark.
constexpr KitStringConstant kCaptionEq1{{u"eq`1\""}};

// clang-format off
constexpr SSelectorNode kaNodes[] = {
    {0, "Root", &SelectorCaptionRoot, &SelectorHeadlineRoot},
    {1, "AWTD", &SelectorCaptionA, &SelectorHeadlineFrequencyWeighting},
    {2, "AWTD_FAST", &SelectorCaptionFast, &SelectorHeadlineTimeWeighting, 0},
    {2, "AWTD_SLOW", &SelectorCaptionSlow, &SelectorHeadlineTimeWeighting, 1},
    {2, "AWTD_EQ1", &kCaptionEq1, &SelectorHeadlineGlidingTime, 2},
    {1, "CWTD", &SelectorCaptionC, &SelectorHeadlineFrequencyWeighting},
    {2, "CWTD_FAST", &SelectorCaptionFast, &SelectorHeadlineTimeWeighting, 3},
    {2, "CWTD_SLOW", &SelectorCaptionSlow, &SelectorHeadlineTimeWeighting, 4},
    {2, "CWTD_EQ1", &kCaptionEq1, &SelectorHeadlineGlidingTime, 5},
    {1, "ZWTD", &SelectorCaptionZ, &SelectorHeadlineFrequencyWeighting},
    {2, "ZWTD_FAST", &SelectorCaptionFast, &SelectorHeadlineTimeWeighting, 6},
    {2, "ZWTD_SLOW", &SelectorCaptionSlow, &SelectorHeadlineTimeWeighting, 7},
    {2, "ZWTD_EQ1", &kCaptionEq1, &SelectorHeadlineGlidingTime, 8},
};
// clang-format on
static_assert(SelectorTableIsATree(kaNodes));

// Declared ahead because the two need each other: the factories take the address of tree() as a
// template argument, and tree() hands the factories to the tree it builds.
const SelectorTree& tree();
constexpr auto kaFactories = SelectorFactories<&tree>(std::make_index_sequence<std::size(kaNodes)>());

const SelectorTree& tree()
{
    // A local static is built on the first call and then shared by all later ones.
    static const SelectorTree s_Tree("WB_PERCENTILESelector", kaNodes, kaFactories);
    return s_Tree;
}

// The branch of each member, by id: the weighting's node and the leaf.
constexpr const char* kaapszBranches[][2] = {
    {"AWTD", "AWTD_FAST"}, {"AWTD", "AWTD_SLOW"}, {"AWTD", "AWTD_EQ1"},  {"CWTD", "CWTD_FAST"}, {"CWTD", "CWTD_SLOW"},
    {"CWTD", "CWTD_EQ1"},  {"ZWTD", "ZWTD_FAST"}, {"ZWTD", "ZWTD_SLOW"}, {"ZWTD", "ZWTD_EQ1"},
};
}  // namespace

const KitClass* WB_PERCENTILESelectorRootClass()
{
    return tree().RootClass();
}

const KitClass* WB_PERCENTILESelectorClass(std::string_view name)
{
    return tree().ClassByName(name);
}

// The id is the row in kaapszBranches, so the rows must keep the order of the leaf ids in kaNodes.
// Id 5, for example, gives CWTD and CWTD_EQ1; 9 is the first id past the end.
ComponentsTreeNode* WB_PERCENTILESelectorBranchByEnum(int32_t iId)
{
    if (iId < 0 || static_cast<size_t>(iId) >= std::size(kaapszBranches))
        return nullptr;
    return tree().Branch({kaapszBranches[iId][0], kaapszBranches[iId][1]});
}
