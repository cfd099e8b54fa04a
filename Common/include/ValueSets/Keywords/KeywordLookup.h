#pragma once
// From a keyword back to the member of a data type: what the readers of
// configuration documents, configuration-file headers and control API
// commands do with the texts that getConfigText and getRemoteText give.
//
// The members are tried from 0 upwards and the first whose keyword matches
// wins, so a text that several members share reads back as the lowest of
// them. A member without keyword (the empty text) is never matched, and no
// text matches anything in a type without keywords. Letters are compared as
// ASCII: the byte 0xA7 and other bytes above 0x7F match only themselves.

#include "DataTypeBase.h"

#include <optional>

namespace Qor_Engine
{
enum class EKeywordCase
{
    EXACT,        // configuration-file header
    IGNORE_CASE,  // configuration document
};

enum class EKeywordForm
{
    // The whole keyword, as the command lists use it once upper-cased.
    LONG_ONLY,
    // The whole keyword or its short form, the keyword without its lower-case
    // letters ("CONT" or "CONTINUOUS" for "CONTinuous"); only lists that keep
    // the capitals of their keywords accept a short form.
    SHORT_OR_LONG,
};

// The first member whose configuration keyword equals pszText; none for a
// null or empty text and for a text that no member has.
std::optional<unsigned int> findMemberByConfigText(const CDataTypeBase& type, const char* pszText,
                                                   EKeywordCase eCase = EKeywordCase::EXACT);

// The first member whose remote keyword matches pszText. Remote keywords are
// always compared without regard to letter case.
std::optional<unsigned int> findMemberByRemoteText(const CDataTypeBase& type, const char* pszText,
                                                   EKeywordForm eForm = EKeywordForm::LONG_ONLY);
}  // namespace Qor_Engine
