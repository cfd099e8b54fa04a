#pragma once
// The level selector: the tree a level type (EnumsE_SLM_LEVEL_TYPE) is
// chosen from in the level panels, the logged signals, the marker triggers
// and the level-time chart. Its first level is the frequency weighting (A,
// C, Z) and "More"; below come the time weighting or the kind of level, the
// reading and the correction. The node classes are LevelSelectorRoot and
// LevelSelector followed by the node's path (LevelSelectorAWTD_FAST_LIVE_KOFF
// is A-weighted, FAST, live, no correction). GUI thread only.

#include "Components/ComponentsTreeNode.h"
#include "kit/Kit.h"

#include <cstdint>
#include <string_view>

// What a popup makes a fresh tree from.
const KitClass* LevelSelectorRootClass();
// The class of the node named so ("LevelSelectorMORE_MATH"); null for a name
// that is no node of the tree.
const KitClass* LevelSelectorClass(std::string_view name);
// The branch of a level type, found from the member's name: a new root and
// a new node for each step down to the leaf, each added to the one above;
// the leaf. Null, and nothing made, for an id that is no level type.
// LAEQ_LOG_ABS and LCEQ_LOG_ABS give the hidden leaves that answer 21 and 71.
ComponentsTreeNode* LevelSelectorBranchByEnum(int32_t iId);
