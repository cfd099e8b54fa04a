#pragma once
// File names that users type (measurement name prefixes, exported file
// names) made safe to use, and two small text and value helpers.

#include "Payloads/TextTimeNetwork.h"

#include <string>
#include <vector>

namespace Qor_Engine
{
class CFileName
{
public:
    CFileName() = delete;

    static constexpr unsigned MAX_LENGTH = sizeof(CString::SData::String) - 1;  // 115
    // Characters no file name may hold, in this order: \ / : * ? " < > |
    static const char m_ForbiddenChars[9];

    // Cuts to MAX_LENGTH, strips outer characters at both ends, then turns
    // every forbidden character that is left into "#". Nothing without a text.
    static void cleanup(CString::SData* pText);
    // The cut and the stripping of cleanup(); false without a text.
    static bool stripForbiddenChars(CString::SData* pText);
    static void replaceForbiddenChars(CString::SData* pText);
    // The leading form moves the rest of the text to the front.
    static void removeLeadingForbiddenChars(CString::SData* pText);
    static void removeTailingForbiddenChars(CString::SData* pText);
    // A forbidden character, a blank or a tab.
    static bool isOuterCharForbidden(char c);

    // Cuts ".ext" off when the text after the last "." equals one of the
    // extensions exactly (without the dot, case-sensitive); else false and
    // the text stays.
    static bool removeExt(CString::SData* pText, const std::vector<std::string>& extensions);
};

// The text behind the n-th c counted from the right; the whole text when it
// holds fewer than n of them.
std::string getStrAfterNthCharOccurFromRight(const std::string& strText, char c, unsigned n);

// Marks n floats as undefined (-0.0, the bits 0x80000000).
void SetVectorUndef(float* pf32Values, unsigned n);
}  // namespace Qor_Engine
