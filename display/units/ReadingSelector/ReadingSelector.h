#pragma once
// The reading selector: the tree the reading of the spectrum
// (EnumsE_SLM_SPECTRUM_SIGNAL_UI) is chosen from: live, eq, min, max, a hold
// time, capture, exposure, a percentile or none. The node classes are
// ReadingSelectorRoot and ReadingSelector followed by the node's path
// (ReadingSelectorHOLD_H0). GUI thread only.

#include "Components/ComponentsTreeNode.h"
#include "kit/Kit.h"

#include <cstdint>
#include <string_view>

// What a popup makes a fresh tree from.
const KitClass* ReadingSelectorRootClass();
// The class of the node named so ("ReadingSelectorPERZ"); null for a name
// that is no node of the tree.
const KitClass* ReadingSelectorClass(std::string_view name);
// A new root and the new nodes down to the leaf of the member, each added to
// the one above; the leaf. Null, and nothing made, for an id that is no
// member.
ComponentsTreeNode* ReadingSelectorBranchByEnum(int32_t iId);
