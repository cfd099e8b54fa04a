#pragma once
// The spectrum's weighting selector: the tree the frequency and time
// weighting of the spectrum (EnumsE_SLM_SPECTRUM_FWTW) is chosen from, first
// A, C, Z or the inverse A-weighting, then FAST or SLOW. The node classes
// are FWTWSelectorRoot and FWTWSelector followed by the node's path
// (FWTWSelectorINV_FAST). GUI thread only.

#include "Components/ComponentsTreeNode.h"
#include "kit/Kit.h"

#include <cstdint>
#include <string_view>

// What a popup makes a fresh tree from.
const KitClass* FWTWSelectorRootClass();
// The class of the node named so ("FWTWSelectorAWTD"); null for a name that
// is no node of the tree.
const KitClass* FWTWSelectorClass(std::string_view name);
// A new root and the new nodes down to the leaf of the member, each added to
// the one above; the leaf. Null, and nothing made, for an id that is no
// member.
ComponentsTreeNode* FWTWSelectorBranchByEnum(int32_t iId);
