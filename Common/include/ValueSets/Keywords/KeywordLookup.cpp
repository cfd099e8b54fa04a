/*
 * Turns a text back into a member number by a linear search over a type's keywords. Both public
 * functions hand findFirst a getter for the keyword and a lambda for the comparison; findFirst
 * owns the loop, the empty-text rule and the first-match rule.
 */
#include "ValueSets/Keywords/KeywordLookup.h"

namespace Qor_Engine
{
namespace
{
// Not toupper(): the letters of a keyword must not depend on the locale that
// some thread has set, and bytes above 0x7F are never letters here.
char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isAsciiLower(char c)
{
    return c >= 'a' && c <= 'z';
}

bool equalText(const char* pszA, const char* pszB, EKeywordCase eCase)
{
    for (;; ++pszA, ++pszB)
    {
        const char a = eCase == EKeywordCase::EXACT ? *pszA : asciiUpper(*pszA);
        const char b = eCase == EKeywordCase::EXACT ? *pszB : asciiUpper(*pszB);
        if (a != b)
            return false;
        // Reached with equal characters, so one terminator means both texts end here; a mere
        // prefix has already failed above.
        if (a == '\0')
            return true;
    }
}

// The keyword with its lower-case letters skipped, compared without case.
bool equalShortForm(const char* pszKeyword, const char* pszText)
{
    // For "CONTinuous" and "cont", C, O, N and T match, "inuous" is skipped and the two
    // terminators meet. Digits and signs stay in the short form.
    for (;; ++pszKeyword)
    {
        if (isAsciiLower(*pszKeyword))
            continue;
        if (asciiUpper(*pszKeyword) != asciiUpper(*pszText))
            return false;
        if (*pszText == '\0')
            return true;
        ++pszText;
    }
}

using TKeywordOf = const char* (CDataTypeBase::*)(unsigned int) const;

template <class TMatch>
std::optional<unsigned int> findFirst(const CDataTypeBase& type, const char* pszText, TKeywordOf pfKeyword, TMatch match)
{
    // An all-lower-case keyword such as "binary" has an empty short form, which an empty text
    // would otherwise match.
    if (pszText == nullptr || *pszText == '\0')
        return std::nullopt;
    const unsigned int uCount = type.getNumOfMembers();
    for (unsigned int uMember = 0; uMember < uCount; ++uMember)
    {
        const char* pszKeyword = (type.*pfKeyword)(uMember);
        if (pszKeyword != nullptr && *pszKeyword != '\0' && match(pszKeyword, pszText))
            return uMember;
    }
    return std::nullopt;
}
}  // namespace

std::optional<unsigned int> findMemberByConfigText(const CDataTypeBase& type, const char* pszText, EKeywordCase eCase)
{
    return findFirst(type, pszText, &CDataTypeBase::getConfigText,
                     [eCase](const char* pszKeyword, const char* psz) { return equalText(pszKeyword, psz, eCase); });
}

std::optional<unsigned int> findMemberByRemoteText(const CDataTypeBase& type, const char* pszText, EKeywordForm eForm)
{
    return findFirst(type, pszText, &CDataTypeBase::getRemoteText, [eForm](const char* pszKeyword, const char* psz) {
        // The long form is tried first for each member, before the search moves on to the next
        // member.
        return equalText(pszKeyword, psz, EKeywordCase::IGNORE_CASE) ||
               (eForm == EKeywordForm::SHORT_OR_LONG && equalShortForm(pszKeyword, psz));
    });
}
}  // namespace Qor_Engine
