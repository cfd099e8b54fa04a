#include "Utils/UtilsConvert.h"

#include "Utils/UtilsMeasValueHelper.h"

#include <algorithm>
#include <cmath>

const KitAutoObject<UtilsConvertClass> UtilsConvert{{"UtilsConvert"}, nullptr};

namespace
{
// The kit writes at most nine decimals; 10^9 still fits the remainders below.
constexpr int32_t kMaxDecimals = 9;
constexpr int64_t kai64PowersOfTen[kMaxDecimals + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The integer part of log10(|x|) + 1, towards zero: the digits before the
// point, 0 and below for values under 1 (0.5 gives 0, 0.005 gives -1). Zero
// has its own case: log10 of 0 is minus infinity, which no integer holds.
int32_t integerDigits(double dValue)
{
    if (dValue == 0.0)
        return 0;
    return static_cast<int32_t>(std::trunc(std::log10(std::fabs(dValue)) + 1.0));
}

// Digits of f once its trailing zeros are dropped, at most iMax.
int32_t significantDecimals(int64_t i64Fraction, int32_t iMax)
{
    int32_t iCount = 0;
    for (int64_t f = i64Fraction; f != 0 && iCount < iMax; f /= 10)
        if (f % 10 != 0 || iCount != 0)
            ++iCount;
    return iCount;
}
}  // namespace

bool UtilsConvertClass::isFloatValueDefined(float fValue)
{
    return !std::isnan(fValue);
}

KitString UtilsConvertClass::FloatToConstDigitsString(int8_t i8Digits, int8_t i8MaxDecimals, bool bKeepTrailingZeros,
                                                      float fValue)
{
    UtilsMeasValueHelper* pHelper = EwGetAutoObject(UtilsValueHelper);
    // A value from a peer may be infinite or NaN: none of them may reach an
    // integer conversion.
    if (!std::isfinite(fValue))
        return pHelper->getNotDefinedStringFloat(i8MaxDecimals);
    const double dValue = fValue;
    const int32_t iMaxDecimals = i8MaxDecimals;
    int32_t iDecimals = std::clamp(std::min(iMaxDecimals, std::max(i8Digits - integerDigits(dValue), 0)), 0, kMaxDecimals);
    if (!bKeepTrailingZeros)
    {
        const int64_t i64Scale = kai64PowersOfTen[iDecimals];
        const int64_t i64Fraction =
            static_cast<int64_t>(std::round((dValue - std::trunc(dValue)) * static_cast<double>(i64Scale))) % i64Scale;
        const int32_t iFractionDigits = integerDigits(static_cast<double>(i64Fraction));
        // A fraction that begins with zeros (1.05) keeps all its places.
        if (iFractionDigits == 0 || iDecimals <= iFractionDigits)
            iDecimals = iMaxDecimals <= 0 || i64Fraction == 0 ? 0 : significantDecimals(i64Fraction, iMaxDecimals);
    }
    // The text rounds half away from zero; a value that rounds to zero is
    // written as a positive zero, never as "-0.0".
    if (fValue < 0.0f && std::round(dValue * static_cast<double>(kai64PowersOfTen[iDecimals])) == 0.0)
        fValue = -fValue;
    return pHelper->stringtoDecimalSeperator(EwNewStringFloat(fValue, 0, iDecimals));
}

float UtilsConvertClass::StringToFloat(const KitString& text, float fDefault)
{
    const int32_t iComma = text.FindChar(u',');
    if (iComma < 0)
        return text.ParseFloat(fDefault);
    return (text.Left(iComma) + KitString(".") + text.Mid(iComma + 1, text.Length() - iComma - 1)).ParseFloat(fDefault);
}

KitString UtilsConvertClass::fwToString(const KitString& version)
{
    const int32_t iFirst = version.FindChar(u'.');
    const int32_t iSecond = iFirst < 0 ? -1 : version.FindChar(u'.', iFirst + 1);
    const int32_t iThird = iSecond < 0 ? -1 : version.FindChar(u'.', iSecond + 1);
    if (iThird < 0)
        return version;
    if (version.Mid(iSecond + 1, iThird - iSecond - 1).ParseInt32(0) != 99)
        return version;
    // "ta" in any case: the upper-case text holds "TA".
    const bool bTa = EwGetStringUpper(version).Find(KitString("TA")) >= 0;
    return version.Left(iSecond) + KitString(bTa ? "-TA" : "");
}
