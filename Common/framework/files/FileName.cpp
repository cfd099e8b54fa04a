/*
 * Turns typed text into a usable file name, working in place on the fixed-size text record. The
 * methods that take a record do nothing when it is null, and cut it to its length limit before
 * reading it, so that the string calls behind the cut find a terminator. Cleaning has a fixed
 * order: both ends are stripped first, then what is left inside is replaced. The two free helpers
 * at the end share no state with this.
 */
#include "files/FileName.h"

#include "DataTypeBase.h"

#include <cstring>

namespace Qor_Engine
{
const char CFileName::m_ForbiddenChars[9] = {'\\', '/', ':', '*', '?', '"', '<', '>', '|'};

namespace
{
bool isForbidden(char c)
{
    // The table has no terminator, so the search goes by its size; strchr would run past the end.
    return std::memchr(CFileName::m_ForbiddenChars, c, sizeof(CFileName::m_ForbiddenChars)) != nullptr;
}

// The record's bytes after the terminator are undefined, so a text that
// fills the record has no terminator of its own until it is cut.
void cut(CString::SData* pText)
{
    pText->String[CFileName::MAX_LENGTH] = '\0';
}
}  // namespace

bool CFileName::isOuterCharForbidden(char c)
{
    return c == ' ' || c == '\t' || isForbidden(c);
}

void CFileName::removeLeadingForbiddenChars(CString::SData* pText)
{
    if (pText == nullptr)
        return;
    cut(pText);
    std::size_t skip = 0;
    while (pText->String[skip] != '\0' && isOuterCharForbidden(pText->String[skip]))
        ++skip;
    // Source and target overlap, hence memmove; the + 1 carries the terminator along.
    if (skip > 0)
        std::memmove(pText->String, pText->String + skip, std::strlen(pText->String + skip) + 1);
}

void CFileName::removeTailingForbiddenChars(CString::SData* pText)
{
    if (pText == nullptr)
        return;
    cut(pText);
    std::size_t length = std::strlen(pText->String);
    while (length > 0 && isOuterCharForbidden(pText->String[length - 1]))
        pText->String[--length] = '\0';
}

bool CFileName::stripForbiddenChars(CString::SData* pText)
{
    if (pText == nullptr)
        return false;
    cut(pText);
    removeLeadingForbiddenChars(pText);
    removeTailingForbiddenChars(pText);
    return true;
}

void CFileName::replaceForbiddenChars(CString::SData* pText)
{
    if (pText == nullptr)
        return;
    cut(pText);
    for (char* p = pText->String; *p != '\0'; ++p)
        if (isForbidden(*p))
            *p = '#';
}

void CFileName::cleanup(CString::SData* pText)
{
    // Stripping has to come first, or outer characters would turn into "#" and stay: " a/b: "
    // becomes "a/b" and then "a#b".
    if (stripForbiddenChars(pText))
        replaceForbiddenChars(pText);
}

bool CFileName::removeExt(CString::SData* pText, const std::vector<std::string>& extensions)
{
    if (pText == nullptr)
        return false;
    cut(pText);
    // Only the last dot counts: "a.tar.gz" with "gz" in the list becomes "a.tar".
    char* pDot = std::strrchr(pText->String, '.');
    if (pDot == nullptr)
        return false;
    for (const std::string& strExtension : extensions)
    {
        if (strExtension == pDot + 1)
        {
            *pDot = '\0';
            return true;
        }
    }
    return false;
}

std::string getStrAfterNthCharOccurFromRight(const std::string& strText, char c, unsigned n)
{
    unsigned count = 0;
    // pos is the index just behind the tested character: "a_b_c" with '_' and n = 2 stops at pos 2
    // and gives "b_c".
    for (std::size_t pos = strText.size(); pos > 0; --pos)
    {
        if (strText[pos - 1] == c && ++count == n)
            return strText.substr(pos);
    }
    return strText;
}

void SetVectorUndef(float* pf32Values, unsigned n)
{
    if (pf32Values == nullptr)
        return;
    // Copied as bits: -0.0 compares equal to 0.0, so a reader has to test the bits to tell
    // undefined from zero.
    for (unsigned i = 0; i < n; ++i)
        std::memcpy(&pf32Values[i], &FLOAT_UNDEF_BITS, sizeof(float));
}
}  // namespace Qor_Engine
