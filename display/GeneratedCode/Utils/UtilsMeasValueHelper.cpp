/*
 * Shapes number texts by the style bits, which are read anew on each call, so a text made before a
 * style change keeps its old form.
 */
#include "Utils/UtilsMeasValueHelper.h"

const KitAutoObject<UtilsMeasValueHelper> UtilsValueHelper{{"UtilsValueHelper"}, nullptr};

int32_t UtilsMeasValueHelper::GetDecimals()
{
    return (KitGetStyles() & STYLE_EXTENDED_PRECISION) != 0 ? 2 : 1;
}

KitString UtilsMeasValueHelper::stringtoDecimalSeperator(const KitString& text)
{
    if ((KitGetStyles() & STYLE_DECIMAL_COMMA) == 0)
        return text;
    const int32_t iPoint = text.FindChar(u'.');
    if (iPoint < 0)
        return text;
    // "12.5" has iPoint 2: "12", a comma, then the 4 - 2 - 1 = 1 character from index 3 give
    // "12,5".
    return text.Left(iPoint) + KitString(",") + text.Mid(iPoint + 1, text.Length() - iPoint - 1);
}

KitString UtilsMeasValueHelper::getNotDefinedStringInt()
{
    return stringtoDecimalSeperator(KitString("--"));
}

KitString UtilsMeasValueHelper::getNotDefinedStringFloat(int32_t iDecimals)
{
    // Also keeps the index inside the three texts.
    if (iDecimals < 0 || iDecimals > 2)
        iDecimals = GetDecimals();
    static const char* const apszText[] = {"--", "--.-", "--.--"};
    return stringtoDecimalSeperator(KitString(apszText[iDecimals]));
}
