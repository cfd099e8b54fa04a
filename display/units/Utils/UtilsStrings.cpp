/*
 * Builds replaced texts by copying the stretches between the matches into a new string; the given
 * text is not changed.
 */
#include "Utils/UtilsStrings.h"

const KitAutoObject<UtilsStringsClass> UtilsStrings{{"UtilsStrings"}, nullptr};

KitString UtilsStringsClass::Replace(const KitString& text, const KitString& find, const KitString& replacement)
{
    if (find.IsEmpty())
        return text;
    KitString result;
    int32_t iFrom = 0;
    for (int32_t iAt = text.Find(find); iAt >= 0; iAt = text.Find(find, iFrom))
    {
        result += text.Mid(iFrom, iAt - iFrom) + replacement;
        // Continues behind the match in the source text, so a replacement that contains the mark
        // is not searched again.
        iFrom = iAt + find.Length();
    }
    return iFrom == 0 ? text : result + text.Mid(iFrom, text.Length() - iFrom);
}

KitString UtilsStringsClass::ReplaceFirst(const KitString& text, const KitString& find, const KitString& replacement)
{
    const int32_t iAt = text.Find(find);
    if (iAt < 0)
        return text;
    return text.Left(iAt) + replacement + text.Mid(iAt + find.Length(), text.Length() - iAt - find.Length());
}
