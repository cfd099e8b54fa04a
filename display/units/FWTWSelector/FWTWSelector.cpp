/*
 * Offers the spectrum's weighting tree to its callers, as classes to build from or as a ready
 * branch for one member. The node table and its factories feed a single SelectorTree, built on
 * first use and shared by the public functions. The branch table is indexed by member id, so its
 * order has to follow the leaf ids 0 to 7 in the node table.
 */
#include "FWTWSelector/FWTWSelector.h"

#include "Selectors/SelectorTree.h"

#include <iterator>
#include <string>
#include <vector>

namespace
{
// The inverse A-weighting, x to the power -1.
constexpr KitStringConstant kCaptionInverse{{u"x\u00B4-1"}};

// clang-format off
constexpr SSelectorNode kaNodes[] = {
    {0, "Root", &SelectorCaptionRoot, &SelectorHeadlineRoot},
    {1, "AWTD", &SelectorCaptionA, &SelectorHeadlineFrequencyWeighting},
    {2, "AWTD_FAST", &SelectorCaptionFast, &SelectorHeadlineTimeWeighting, 0},
    {2, "AWTD_SLOW", &SelectorCaptionSlow, &SelectorHeadlineTimeWeighting, 1},
    {1, "CWTD", &SelectorCaptionC, &SelectorHeadlineFrequencyWeighting},
    {2, "CWTD_FAST", &SelectorCaptionFast, &SelectorHeadlineTimeWeighting, 2},
    {2, "CWTD_SLOW", &SelectorCaptionSlow, &SelectorHeadlineTimeWeighting, 3},
    {1, "ZWTD", &SelectorCaptionZ, &SelectorHeadlineFrequencyWeighting},
    {2, "ZWTD_FAST", &SelectorCaptionFast, &SelectorHeadlineTimeWeighting, 4},
    {2, "ZWTD_SLOW", &SelectorCaptionSlow, &SelectorHeadlineTimeWeighting, 5},
    {1, "INV", &kCaptionInverse, &SelectorHeadlineFrequencyWeighting},
    {2, "INV_FAST", &SelectorCaptionFast, &SelectorHeadlineTimeWeighting, 6},
    {2, "INV_SLOW", &SelectorCaptionSlow, &SelectorHeadlineTimeWeighting, 7},
};
// clang-format on
static_assert(SelectorTableIsATree(kaNodes));

// Declared ahead of its definition because the factories take its address, while its body in turn
// needs the factories.
const SelectorTree& tree();
constexpr auto kaFactories = SelectorFactories<&tree>(std::make_index_sequence<std::size(kaNodes)>());

const SelectorTree& tree()
{
    // Built once, on the first call; later calls return the same object.
    static const SelectorTree s_Tree("FWTWSelector", kaNodes, kaFactories);
    return s_Tree;
}

// The branch of each member, by id: the weighting's node and the leaf.
constexpr const char* kaapszBranches[][2] = {
    {"AWTD", "AWTD_FAST"}, {"AWTD", "AWTD_SLOW"}, {"CWTD", "CWTD_FAST"}, {"CWTD", "CWTD_SLOW"},
    {"ZWTD", "ZWTD_FAST"}, {"ZWTD", "ZWTD_SLOW"}, {"INV", "INV_FAST"},   {"INV", "INV_SLOW"},
};
}  // namespace

const KitClass* FWTWSelectorRootClass()
{
    return tree().RootClass();
}

const KitClass* FWTWSelectorClass(std::string_view name)
{
    return tree().ClassByName(name);
}

ComponentsTreeNode* FWTWSelectorBranchByEnum(int32_t iId)
{
    // Only 0 to 7 index a row; -1 or 8 leaves here before the table is read.
    if (iId < 0 || static_cast<size_t>(iId) >= std::size(kaapszBranches))
        return nullptr;
    // Id 5, for example, passes ZWTD and then ZWTD_SLOW; the root is not listed.
    return tree().Branch({kaapszBranches[iId][0], kaapszBranches[iId][1]});
}
