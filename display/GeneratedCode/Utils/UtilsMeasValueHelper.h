#pragma once
// Texts of values that are not defined, and the two styles that shape the
// number format: two decimals while style 8 (extended precision) is set, a
// decimal comma while style 16 is set.

#include "kit/Kit.h"

#include <cstdint>

class UtilsMeasValueHelper : public KitObject
{
    KIT_CLASS(UtilsMeasValueHelper, KitObject, "Utils::MeasValueHelper")
public:
    static constexpr uint32_t STYLE_EXTENDED_PRECISION = 8;
    static constexpr uint32_t STYLE_DECIMAL_COMMA = 16;

    // 2 with extended precision, else 1.
    int32_t GetDecimals();
    // The first "." becomes "," while the comma style is set.
    KitString stringtoDecimalSeperator(const KitString& text);
    KitString getNotDefinedStringInt();
    // "--", "--.-" or "--.--" for 0, 1 or 2 decimals; other counts take
    // GetDecimals().
    KitString getNotDefinedStringFloat(int32_t iDecimals);
    bool isUintValueNotDefined(uint32_t u32Value) { return u32Value == 0x7FFFFFFF; }
};

extern const KitAutoObject<UtilsMeasValueHelper> UtilsValueHelper;
