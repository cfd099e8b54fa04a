#pragma once
// A value with a decimal prefix (p .. T) for display, and back to the plain
// value. The prefix travels in the value's attributes (Attr.UnitScale).

#include "Payloads/LevelSpectrum.h"

namespace Qor_Engine
{
class CScaleValue
{
public:
    CScaleValue() = delete;

    // The prefix is chosen by the magnitude, so a negative value gets the same
    // prefix as its positive counterpart and keeps its sign. An undefined
    // value, or one of 1e15 or more, comes back undefined with the plain
    // prefix and all other attributes 0; a scaled one has State OK.
    static CMeasVal::SData getScaled(float f32Value);
    // The value without its prefix; undefined when the value is undefined or
    // the prefix is none of CUnitScale.
    static float getLinear(const CMeasVal::SData* pValue);
};
}  // namespace Qor_Engine
