#pragma once
// Why a control is disabled: the localised reason of a global-state
// condition. A condition v names bit v / 4 of the 64 global-state bits (word
// A 0..31, word B 32..63), v & 1 the bit's value while the condition is not
// active and v & 2 a disabling (not hiding) condition; a menu entry disabled
// by bit b asks for the reason of 4 b + 2. No state.

#include "kit/Kit.h"

#include <cstdint>

class GlobalStateDescriptionClass : public KitObject
{
    KIT_CLASS(GlobalStateDescriptionClass, KitObject, "GlobalState::DescriptionClass")
public:
    // The empty text for a condition without a reason: the tooltip then
    // shows none.
    KitString DisabledReason(uint32_t u32Condition);
};
