/*
 * Lays out the spectrum readings as a constant table of nodes and answers for them with kit
 * classes and finished branches. One tree object, built from the table at the first call, stands
 * behind the three public functions. Going from a class name or the root to a node needs only that
 * tree; going from an id first passes through a second table, which gives the path down to the
 * leaf. The two tables must agree on ids and paths.
 */
#include "ReadingSelector/ReadingSelector.h"

#include "Parameters/Parameters.h"
#include "Selectors/SelectorTree.h"

#include <iterator>
#include <string>
#include <vector>

namespace
{
constexpr KitStringConstant kCaptionHold{{u"hold"}};
// Seconds, with the seconds mark.
constexpr KitStringConstant kCaptionHold3{{u"3\""}};
constexpr KitStringConstant kCaptionHold5{{u"5\""}};
constexpr KitStringConstant kCaptionHold10{{u"10\""}};
constexpr KitStringConstant kCaptionCapture{{u"Capt"}};
constexpr KitStringConstant kHeadlineHold{{u"hold"}};

// Row for one percentile, at depth 2, so it has to stand below a depth 1 row such as PERZ. The
// percentile is a template argument because the row holds a plain function pointer, which can't
// carry the entry along. The second parameter is the same for each percentile.
template <const auto& percentile>
constexpr SSelectorNode percentileNode(const char* pszPath, int32_t iId)
{
    return {
        2,   pszPath, &SelectorCaptionValue,          &SelectorHeadlinePercentiles,
        iId, false,   &SelectorParameter<percentile>, &SelectorParameter<ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION>};
}

// clang-format off
constexpr SSelectorNode kaNodes[] = {
    {0, "Root", &SelectorCaptionRoot, &SelectorHeadlineRoot},
    {1, "LIVE", &SelectorCaptionLive, &SelectorHeadlineReading, 0},
    {1, "EQ_STD", &SelectorCaptionEq, &SelectorHeadlineReading, 1},
    {1, "MIN", &SelectorCaptionMin, &SelectorHeadlineReading, 2},
    {1, "MAX_STD", &SelectorCaptionMax, &SelectorHeadlineReading, 3},
    {1, "HOLD", &kCaptionHold, &SelectorHeadlineReading},
    {2, "HOLD_H0", &kCaptionHold3, &kHeadlineHold, 4},
    {2, "HOLD_H1", &kCaptionHold5, &kHeadlineHold, 5},
    {2, "HOLD_H2", &kCaptionHold10, &kHeadlineHold, 6},
    {1, "CAPT", &kCaptionCapture, &SelectorHeadlineReading, 7},
    {1, "EXPO", &SelectorCaptionExposure, &SelectorHeadlineReading, 8},
    {1, "PERZ", &SelectorCaptionPercentileGroup, &SelectorHeadlineReading},
    percentileNode<ParametersSLM_PERCENTILE_1>("PERZ_P1", 9),
    percentileNode<ParametersSLM_PERCENTILE_2>("PERZ_P2", 10),
    percentileNode<ParametersSLM_PERCENTILE_3>("PERZ_P3", 11),
    percentileNode<ParametersSLM_PERCENTILE_4>("PERZ_P4", 12),
    percentileNode<ParametersSLM_PERCENTILE_5>("PERZ_P5", 13),
    percentileNode<ParametersSLM_PERCENTILE_6>("PERZ_P6", 14),
    percentileNode<ParametersSLM_PERCENTILE_7>("PERZ_P7", 15),
    {1, "OFF", &SelectorCaptionNone, &SelectorHeadlineReading, 16},
};
// clang-format on
static_assert(SelectorTableIsATree(kaNodes));

// Declared ahead of its body because the two need each other: the factories take this function as
// a template argument, and the body passes the factories to the constructor.
const SelectorTree& tree();
constexpr auto kaFactories = SelectorFactories<&tree>(std::make_index_sequence<std::size(kaNodes)>());

const SelectorTree& tree()
{
    // Must stay a single object: nodes point back to it, and classes are compared by address.
    static const SelectorTree s_Tree("ReadingSelector", kaNodes, kaFactories);
    return s_Tree;
}

// The leaf of each member, by id, and the node between it and the root.
struct SReadingLeaf
{
    const char* Between;  // null: directly below the root
    const char* Leaf;
};
// The position is the id, so the order has to follow the ids in kaNodes: position 9 is PERZ_P1,
// whose row has id 9.
constexpr SReadingLeaf kaLeaves[] = {
    {nullptr, "LIVE"},   {nullptr, "EQ_STD"}, {nullptr, "MIN"},    {nullptr, "MAX_STD"}, {"HOLD", "HOLD_H0"},
    {"HOLD", "HOLD_H1"}, {"HOLD", "HOLD_H2"}, {nullptr, "CAPT"},   {nullptr, "EXPO"},    {"PERZ", "PERZ_P1"},
    {"PERZ", "PERZ_P2"}, {"PERZ", "PERZ_P3"}, {"PERZ", "PERZ_P4"}, {"PERZ", "PERZ_P5"},  {"PERZ", "PERZ_P6"},
    {"PERZ", "PERZ_P7"}, {nullptr, "OFF"},
};
}  // namespace

const KitClass* ReadingSelectorRootClass()
{
    return tree().RootClass();
}

const KitClass* ReadingSelectorClass(std::string_view name)
{
    return tree().ClassByName(name);
}

ComponentsTreeNode* ReadingSelectorBranchByEnum(int32_t iId)
{
    // Tested before the cast and the lookup: with 17 entries, -1 and 17 both give null.
    if (iId < 0 || static_cast<size_t>(iId) >= std::size(kaLeaves))
        return nullptr;
    const SReadingLeaf& leaf = kaLeaves[iId];
    // Id 5 gives Root, HOLD, HOLD_H1; id 16 gives Root, OFF.
    if (leaf.Between)
        return tree().Branch({leaf.Between, leaf.Leaf});
    return tree().Branch({leaf.Leaf});
}
