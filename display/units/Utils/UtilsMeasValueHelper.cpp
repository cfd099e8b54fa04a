/*
 * Formats parameters and measured values as display text. Plain float parameters keep their own
 * formatting or are scaled by thousands to a prefix, while measured-value records carry their
 * prefix, range and limit state in their attributes. Significant digits are worked out by
 * UtilsConvert, which calls back here for the decimal separator and the not-defined text. Styles
 * are read on every call, so a changed style shows in the next text that is built.
 */
#include "Utils/UtilsMeasValueHelper.h"

#include "Enums/Enums.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsConvert.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

const KitAutoObject<UtilsMeasValueHelper> UtilsValueHelper{{"UtilsValueHelper"}, nullptr};

namespace
{
constexpr int32_t kPrefixNone = 4;  // X1 of EnumsE_UNIT_SCALE
// Neighbouring indexes differ by a factor of 1000, which the scaling loops below rely on.
constexpr int32_t kPrefixLast = 8;  // TERA

// The text view's script marks: the grave accent opens, the acute accent
// closes.
constexpr char16_t kUnderloadMark[] = u"\u0060<\u00B4";
constexpr char16_t kOverloadMark[] = u"\u0060!!!\u00B4";

// The parts as one text: one copy, where chained additions would copy at
// every step (a screen refresh writes many values).
KitString joined(std::initializer_list<std::u16string_view> parts)
{
    // Adding up the lengths first lets the buffer be reserved once, so appending never
    // reallocates.
    size_t uLength = 0;
    for (std::u16string_view part : parts)
        uLength += part.size();
    std::u16string text;
    text.reserve(uLength);
    for (std::u16string_view part : parts)
        text.append(part);
    return KitString(std::u16string_view(text));
}

// A unit text without the one blank or no-break space it may start with.
KitString withoutLeadingBlank(const KitString& text)
{
    // Removes one character at most: " dB" becomes "dB", so that a scale prefix can stand directly
    // before the unit.
    if (text[0] == u' ' || text[0] == u'\u00A0')
        return text.Mid(1, text.Length() - 1);
    return text;
}

// The record's attributes; null for no measured value or one without.
StructsS_MEAS_ATTR* attributes(ParameterParameter* pMeasVal)
{
    // The returned pointer is borrowed from the record and must not be kept longer than the
    // record.
    auto* pRecord = EwCastObject<StructsS_MEAS_VAL>(pMeasVal);
    return pRecord ? pRecord->Attr.get() : nullptr;
}

void traceNotAMeasuredValue(ParameterParameter* pObject)
{
    EwTrace("%s%*%s", "Parameter", pObject, " is not type MeasValue");
}

// The prefix of an EnumsE_UNIT_SCALE index, read from the enumeration's
// own table; nothing outside 0..8.
KitString prefixText(int32_t iScale)
{
    // The index may come from a received record, so it is checked against both the fixed last
    // prefix and the table's own member count before the table is read.
    if (iScale < 0 || iScale > kPrefixLast || iScale >= kEnumsUnitScale.MemberCount)
        return KitString();
    const KitStringConstant* pText = kEnumsUnitScale.Members[iScale].Text;
    return pText ? pText->Get() : KitString();
}
}  // namespace

int32_t UtilsMeasValueHelper::GetDecimals()
{
    return (KitGetStyles() & STYLE_EXTENDED_PRECISION) != 0 ? 2 : 1;
}

KitString UtilsMeasValueHelper::stringtoDecimalSeperator(const KitString& text)
{
    if ((KitGetStyles() & STYLE_DECIMAL_COMMA) == 0)
        return text;
    // Only the first point is replaced: "94.0" becomes "94,0", and a text without a point is
    // returned as it is.
    const int32_t iPoint = text.FindChar(u'.');
    if (iPoint < 0)
        return text;
    std::u16string withComma(text.View());
    withComma[static_cast<size_t>(iPoint)] = u',';
    return KitString(std::u16string_view(withComma));
}

KitString UtilsMeasValueHelper::getNotDefinedStringInt()
{
    return stringtoDecimalSeperator(KitString("--"));
}

KitString UtilsMeasValueHelper::getNotDefinedStringFloat(int32_t iDecimals)
{
    // Also keeps the index inside the three texts below: 3 or -1 falls back to the one or two
    // decimals of the active style.
    if (iDecimals < 0 || iDecimals > 2)
        iDecimals = GetDecimals();
    static const char* const apszText[] = {"--", "--.-", "--.--"};
    return stringtoDecimalSeperator(KitString(apszText[iDecimals]));
}

KitString UtilsMeasValueHelper::GetValueFromFloatParameter(ParameterParameter* pParam, bool bWithoutUnit)
{
    auto* pFloat = EwCastObject<ParameterTypeFloat>(pParam);
    if (!pFloat)
        return getNotDefinedStringFloat(GetDecimals());
    // The placeholder takes its decimals from the style, whereas a defined value is formatted by
    // the parameter itself. The unit is appended exactly as the parameter gives it.
    if (std::isnan(pFloat->Value))
    {
        const KitString notDefined = getNotDefinedStringFloat(GetDecimals());
        return bWithoutUnit ? notDefined : notDefined + pFloat->getUnitAsString();
    }
    return stringtoDecimalSeperator(bWithoutUnit ? pFloat->GetValueWithoutUnitAsString() : pFloat->GetValueAsString());
}

KitString UtilsMeasValueHelper::GetValueFromFloatParameterWithAutoScale(ParameterParameter* pParam, int32_t iDecimals,
                                                                        int32_t iUnit)
{
    auto* pFloat = EwCastObject<ParameterTypeFloat>(pParam);
    if (!pFloat)
        return getNotDefinedStringFloat(GetDecimals());
    // Work is done on a copy holding the same unit set and value, so the caller's parameter is not
    // touched.
    const KitRef<ParameterTypeFloat> copy = KitNew<ParameterTypeFloat>();
    if (!copy)
        return getNotDefinedStringFloat(GetDecimals());
    copy->ParamUnit = pFloat->ParamUnit;
    copy->Value = pFloat->Value;
    float fValue = copy->Value;
    // An infinite value would never leave the scaling loop below.
    if (!std::isfinite(fValue))
        return getNotDefinedStringFloat(iDecimals);

    UnitsCUnits* pUnits = EwGetAutoObject(UnitsUnits);
    const float fMagnitude = std::fabs(fValue);
    // Values that need no prefix keep the parameter's own format, and iDecimals plays no part.
    // Zero belongs here because no multiplication brings it up to 1; the loop would only run down
    // to the smallest prefix.
    if (fValue == 0.0f || (fMagnitude >= 1.0f && fMagnitude < 1000.0f))
    {
        // Unit 0 stands for the parameter's own unit; any other index replaces it.
        if (iUnit == 0)
            return GetValueFromFloatParameter(copy, false);
        return GetValueFromFloatParameter(copy, true) + KitString(" ") + pUnits->GetTextByUnit(iUnit);
    }

    // Scaled only as far as a prefix exists: 10^16 is 10000 T, not the
    // 10 T a clamped prefix alone would claim.
    int32_t iPrefix = kPrefixNone;
    // 25000 becomes 25 with prefix index 5. At most one of the two loops changes the value, since
    // a division here never leaves it below 1.
    while (std::fabs(fValue) >= 1000.0f && iPrefix < kPrefixLast)
    {
        fValue /= 1000.0f;
        ++iPrefix;
    }
    // 0.005 becomes 5 with prefix index 3. Below the smallest prefix the number simply stays under
    // 1.
    while (std::fabs(fValue) < 1.0f && iPrefix > 0)
    {
        fValue *= 1000.0f;
        --iPrefix;
    }
    // Asking for 20 significant digits leaves iDecimals to set the places for values of ordinary
    // size: 25 with two decimals reads "25.00".
    const KitString number =
        EwGetAutoObject(UtilsConvert)->FloatToConstDigitsString(20, static_cast<int8_t>(iDecimals), true, fValue);
    // On this scaled path the parameter's own unit set comes first, and iUnit counts only when
    // there is none.
    KitString unitText;
    if (copy->ParamUnit)
        unitText = copy->getUnitAsString();
    else if (iUnit != 0)
        unitText = pUnits->GetTextByUnit(iUnit);
    unitText = withoutLeadingBlank(unitText);
    // Without a unit the prefix follows the number directly, with no blank between them.
    if (unitText.IsEmpty())
        return number + prefixText(iPrefix);
    return number + KitString(" ") + prefixText(iPrefix) + unitText;
}

KitString UtilsMeasValueHelper::GetUnitFromLevelType(EnumsE_SLM_LEVEL_TYPE* pLevelType)
{
    // Goes from level type to unit set to unit index to table text, and a missing link gives an
    // empty text. The leading blank of the table text is kept for the caller to strip.
    ParameterTypeUnitSet* pUnitSet = pLevelType ? pLevelType->OnGetUnitSet() : nullptr;
    if (!pUnitSet)
        return KitString();
    return EwGetAutoObject(UnitsUnits)->GetTextByUnit(pUnitSet->OnGetUnit());
}

KitString UtilsMeasValueHelper::GetValueFromParameter_LevelType_Scale(ParameterParameter* pParam,
                                                                      EnumsE_SLM_LEVEL_TYPE* pLevelType,
                                                                      EnumsE_UNIT_SCALE* pScale)
{
    // The callers pass only some of the three: any one missing is an error
    // text, never a dereference.
    if (!pParam || !pLevelType || !pScale)
        return KitString("ErrVal");
    return pParam->GetValueWithoutUnitAsString() + KitString(" ") + pScale->OnGetText() +
           withoutLeadingBlank(GetUnitFromLevelType(pLevelType));
}

KitString UtilsMeasValueHelper::RangeViolationCheck(const KitString& text, int32_t iRangeViolation)
{
    // An underload keeps the number behind its mark, while an overload replaces the number
    // altogether.
    if (iRangeViolation == RANGE_UNDERLOAD)
        return KitString(kUnderloadMark) + text;
    if (iRangeViolation == RANGE_OVERLOAD)
        return KitString(kOverloadMark);
    return text;
}

KitString UtilsMeasValueHelper::getValueFromMeasValue_NoUnit(ParameterParameter* pMeasVal, int8_t i8Digits,
                                                             int8_t i8Decimals, bool bKeepTrailingZeros)
{
    // -1 asks for the decimals of the active style, and this must be settled before either the
    // not-defined text or the number is built.
    if (i8Decimals == -1)
        i8Decimals = static_cast<int8_t>(GetDecimals());
    auto* pRecord = EwCastObject<StructsS_MEAS_VAL>(pMeasVal);
    if (!pRecord)
    {
        traceNotAMeasuredValue(pMeasVal);
        return KitString();
    }
    // NaN returns before the range check, so its dashes never carry an underload or overload mark.
    // An infinite value goes on, gets its dashes from the conversion and can still be marked.
    if (std::isnan(pRecord->Value))
        return getNotDefinedStringFloat(i8Decimals);
    const KitString text = EwGetAutoObject(UtilsConvert)
                               ->FloatToConstDigitsString(i8Digits, i8Decimals, bKeepTrailingZeros, pRecord->Value);
    return pRecord->Attr ? RangeViolationCheck(text, pRecord->Attr->RangeViolation) : text;
}

KitString UtilsMeasValueHelper::getValueFromMeasValue(ParameterParameter* pMeasVal, int32_t iUnit, int8_t i8Digits,
                                                      int8_t i8Decimals, bool bKeepTrailingZeros)
{
    // Checked here as well, because the method without unit returns an empty text for a wrong
    // type, and a unit would then stand alone.
    if (!EwCastObject<StructsS_MEAS_VAL>(pMeasVal))
    {
        traceNotAMeasuredValue(pMeasVal);
        return getNotDefinedStringFloat(GetDecimals());
    }
    // A non-zero iUnit overrides the record's own unit.
    const KitString unitText = withoutLeadingBlank(iUnit != 0 ? EwGetAutoObject(UnitsUnits)->GetTextByUnit(iUnit)
                                                              : pMeasVal->getUnitAsString());
    const KitString number = getValueFromMeasValue_NoUnit(pMeasVal, i8Digits, i8Decimals, bKeepTrailingZeros);
    // The order is number, blank, prefix, unit. The temporary prefix string lives until the call
    // has finished, so its view stays valid while the parts are copied.
    return joined({number.View(), u" ", getUnitScaleString(pMeasVal).View(), unitText.View()});
}

KitString UtilsMeasValueHelper::getUnitScaleString(ParameterParameter* pMeasVal)
{
    const StructsS_MEAS_ATTR* pAttr = attributes(pMeasVal);
    // The static cast is sound only after the null test: attributes gives a pointer solely for an
    // object that passed the checked cast. An undefined value has no prefix, so its dashes are
    // followed by the plain unit.
    if (!pAttr || std::isnan(static_cast<StructsS_MEAS_VAL*>(pMeasVal)->Value))
        return KitString();
    return prefixText(pAttr->UnitScale);
}

bool UtilsMeasValueHelper::IsOverloadRangeViolation(ParameterParameter* pMeasVal)
{
    // A value without attributes counts as neither overloaded nor underloaded.
    const StructsS_MEAS_ATTR* pAttr = attributes(pMeasVal);
    return pAttr && pAttr->RangeViolation == RANGE_OVERLOAD;
}

bool UtilsMeasValueHelper::IsUnderloadRangeViolation(ParameterParameter* pMeasVal)
{
    const StructsS_MEAS_ATTR* pAttr = attributes(pMeasVal);
    return pAttr && pAttr->RangeViolation == RANGE_UNDERLOAD;
}

KitColor UtilsMeasValueHelper::getLimitColor(ParameterParameter* pMeasVal)
{
    const StructsS_MEAS_ATTR* pAttr = attributes(pMeasVal);
    // Violation 1 is amber and 2 is red. Any other number, or a value without attributes, takes
    // the normal text colour of the active scheme.
    if (pAttr && pAttr->LimitViolation == 1)
        return EwGetVariantOfColor(ResSignalAmber);
    if (pAttr && pAttr->LimitViolation == 2)
        return EwGetVariantOfColor(ResSignalRed);
    return EwGetVariantOfColor(ResColorScreenText);
}
