#pragma once
// Text replacement for the display programs: the "§" mark of a message
// text becomes a value, a character of a name becomes another.

#include "kit/Kit.h"

class UtilsStringsClass : public KitObject
{
    KIT_CLASS(UtilsStringsClass, KitObject, "Utils::StringsClass")
public:
    // Every occurrence of find, from left to right without overlap; an
    // empty find leaves the text as it is.
    KitString Replace(const KitString& text, const KitString& find, const KitString& replacement);
    // The first occurrence only; an empty text or find, or none found,
    // leave the text as it is.
    KitString ReplaceFirst(const KitString& text, const KitString& find, const KitString& replacement);
};

extern const KitAutoObject<UtilsStringsClass> UtilsStrings;
