#pragma once
// The one reason-text object of the display programs, and the form of its
// operation the widget base is wired with (ComponentsDisabledReason).

#include "GlobalState/GlobalStateDescriptionClass.h"
#include "kit/Kit.h"

#include <cstdint>

extern const KitAutoObject<GlobalStateDescriptionClass> UtilsGlobalStateDescription;

// The reason of the condition, from UtilsGlobalStateDescription.
KitString UtilsDisabledReason(uint32_t u32Condition);
