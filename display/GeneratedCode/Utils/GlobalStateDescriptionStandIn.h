#pragma once
// Stand-in for the reason texts of the global-state conditions until the
// screens unit's GlobalStateDescriptionClass is built: the English text of
// each condition value that has one. Chosen where the program is wired.

#include "kit/Kit.h"

#include <cstdint>

// The empty string for a value without a text.
KitString GlobalStateDescriptionStandIn_DisabledReason(uint32_t u32Condition);
