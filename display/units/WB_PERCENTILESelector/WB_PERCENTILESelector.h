#pragma once
// The percentile source selector: the tree the level that the wide-band
// percentiles are computed from (EnumsE_SLM_WB_PERCENTILE_SOURCE) is chosen
// from, first A, C or Z, then FAST, SLOW or the equivalent level over one
// second. The node classes are WB_PERCENTILESelectorRoot and
// WB_PERCENTILESelector followed by the node's path
// (WB_PERCENTILESelectorCWTD_EQ1). GUI thread only.

#include "Components/ComponentsTreeNode.h"
#include "kit/Kit.h"

#include <cstdint>
#include <string_view>

// What a popup makes a fresh tree from.
const KitClass* WB_PERCENTILESelectorRootClass();
// The class of the node named so ("WB_PERCENTILESelectorZWTD"); null for a
// name that is no node of the tree.
const KitClass* WB_PERCENTILESelectorClass(std::string_view name);
// A new root and the new nodes down to the leaf of the member, each added to
// the one above; the leaf. Null, and nothing made, for an id that is no
// member.
ComponentsTreeNode* WB_PERCENTILESelectorBranchByEnum(int32_t iId);
