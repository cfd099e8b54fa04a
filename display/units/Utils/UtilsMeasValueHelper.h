#pragma once
// The texts of values: parameter objects and measured-value records written
// with their unit, unit prefix, range marks and limit colour, and the texts
// of values that are not defined. Two styles shape the number format: two
// decimals while style 8 (extended precision) is set, a decimal comma while
// style 16 is set. No state; every text is made for the styles active when
// it is asked for.

#include "kit/Kit.h"

#include <cstdint>

class EnumsE_SLM_LEVEL_TYPE;
class EnumsE_UNIT_SCALE;
class ParameterParameter;
class StructsS_MEAS_VAL;

class UtilsMeasValueHelper : public KitObject
{
    KIT_CLASS(UtilsMeasValueHelper, KitObject, "Utils::MeasValueHelper")
public:
    static constexpr uint32_t STYLE_EXTENDED_PRECISION = 8;
    static constexpr uint32_t STYLE_DECIMAL_COMMA = 16;
    // RangeViolation of a measured value.
    static constexpr int32_t RANGE_UNDERLOAD = 1;
    static constexpr int32_t RANGE_OVERLOAD = 2;

    // 2 with extended precision, else 1.
    int32_t GetDecimals();
    // The first "." becomes "," while the comma style is set.
    KitString stringtoDecimalSeperator(const KitString& text);
    KitString getNotDefinedStringInt();
    // "--", "--.-" or "--.--" for 0, 1 or 2 decimals; other counts take
    // GetDecimals().
    KitString getNotDefinedStringFloat(int32_t iDecimals);
    bool isUintValueNotDefined(uint32_t u32Value) { return u32Value == 0x7FFFFFFF; }

    // A float parameter's own value text, with its unit unless bWithoutUnit;
    // the not-defined text for GetDecimals() for NaN and for an object that
    // is no float parameter.
    KitString GetValueFromFloatParameter(ParameterParameter* pParam, bool bWithoutUnit);
    // Values from 1 to below 1000, and 0, as GetValueFromFloatParameter
    // writes them (followed by the text of iUnit, a unit of UnitsCUnits,
    // when it is not 0); others with iDecimals decimals and the unit prefix
    // that brings them into that range, pico to tera ("12.5 kPa"). Beyond
    // those ends the number stays unscaled, so that number and prefix still
    // say the value. The unit text is the parameter's unit set's, else
    // iUnit's.
    KitString GetValueFromFloatParameterWithAutoScale(ParameterParameter* pParam, int32_t iDecimals, int32_t iUnit);
    // The text of the current unit of the level type's unit set.
    KitString GetUnitFromLevelType(EnumsE_SLM_LEVEL_TYPE* pLevelType);
    // The parameter's value without unit, a space, the prefix and the level
    // type's unit; "ErrVal" when any of the three is missing.
    KitString GetValueFromParameter_LevelType_Scale(ParameterParameter* pParam, EnumsE_SLM_LEVEL_TYPE* pLevelType,
                                                    EnumsE_UNIT_SCALE* pScale);
    // An underload puts its mark (`<´ in the text view's script) before the
    // text; an overload replaces the text by its mark (`!!!´); any other
    // value leaves the text.
    KitString RangeViolationCheck(const KitString& text, int32_t iRangeViolation);

    // A measured value (a StructsS_MEAS_VAL) with iDigits significant digits
    // and at most iDecimals decimals (-1: GetDecimals()), its range mark in
    // front; the not-defined text while the value is NaN; empty, with a
    // trace, for an object that is no measured value.
    KitString getValueFromMeasValue_NoUnit(ParameterParameter* pMeasVal, int8_t i8Digits, int8_t i8Decimals,
                                           bool bKeepTrailingZeros);
    // The same, a space, the unit prefix and the unit text: the text of
    // iUnit (a unit of UnitsCUnits) when it is not 0, else the record's own
    // ("94.3 dB"). For an object that is no measured value, the not-defined
    // text for GetDecimals() and the trace.
    KitString getValueFromMeasValue(ParameterParameter* pMeasVal, int32_t iUnit, int8_t i8Digits, int8_t i8Decimals,
                                    bool bKeepTrailingZeros);
    // The prefix of Attr.UnitScale; empty without Attr, for a NaN value and
    // for a scale outside the prefixes.
    KitString getUnitScaleString(ParameterParameter* pMeasVal);
    // Attr.RangeViolation 2 or 1; false without a measured value or Attr.
    bool IsOverloadRangeViolation(ParameterParameter* pMeasVal);
    bool IsUnderloadRangeViolation(ParameterParameter* pMeasVal);
    // Amber for Attr.LimitViolation 1, red for 2, else (and without Attr)
    // the screen text colour of the active scheme.
    KitColor getLimitColor(ParameterParameter* pMeasVal);
};

extern const KitAutoObject<UtilsMeasValueHelper> UtilsValueHelper;
