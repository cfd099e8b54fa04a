#pragma once
// Float and text conversions of the display programs: numbers with a
// constant count of significant digits, numbers typed in with either
// decimal separator, and the short form of firmware versions. No state;
// nothing here depends on the C locale.

#include "kit/Kit.h"

#include <cstdint>

class UtilsConvertClass : public KitObject
{
    KIT_CLASS(UtilsConvertClass, KitObject, "Utils::ConvertClass")
public:
    // False for NaN, the float that is not defined.
    bool isFloatValueDefined(float fValue);
    // The value with iDigits significant digits, but never more than
    // iMaxDecimals decimals; unless bKeepTrailingZeros, the decimals end at
    // the last non-zero one (1.50 gives 1.5, 1.00 gives 1). A negative zero
    // is written without its sign, the decimal separator follows the comma
    // style, and a value that is not finite gives the not-defined text for
    // iMaxDecimals decimals.
    KitString FloatToConstDigitsString(int8_t i8Digits, int8_t i8MaxDecimals, bool bKeepTrailingZeros, float fValue);
    // The first "," is read as the decimal point; fDefault when the text
    // does not start with a number.
    float StringToFloat(const KitString& text, float fDefault);
    // A version whose third number is 99 (a build of the development line)
    // is shown by its first two: "2.3.99.1" as "2.3", with "-TA" where the
    // text names the line ("2.3.99.1-ta" as "2.3-TA"); every other text as
    // it is.
    KitString fwToString(const KitString& version);
};

extern const KitAutoObject<UtilsConvertClass> UtilsConvert;
