#pragma once
// Folder-private: character classes, keyword matching and parameter
// translation of the command parser. Everything works on a pointer and a
// length and never reads past them, because a received line is neither
// trusted nor necessarily terminated.

#include "parser/ParserCmdTypes.h"
#include "time/SystemTime.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine::parser_detail
{
using Types = CParserCmdTypes;

// White space of the command language: every control character and the blank.
inline bool isWhite(char c) noexcept
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}
inline bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
inline bool isLower(char c) noexcept { return c >= 'a' && c <= 'z'; }
// ASCII only, so that matching does not depend on the process locale.
inline char asciiUpper(char c) noexcept { return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

inline const char* skipWhite(const char* p, const char* pEnd) noexcept
{
    while (p < pEnd && isWhite(*p)) {
        ++p;
    }
    return p;
}
inline const char* trimWhiteEnd(const char* pBegin, const char* pEnd) noexcept
{
    while (pEnd > pBegin && isWhite(pEnd[-1])) {
        --pEnd;
    }
    return pEnd;
}

// A definite-length block "#" n <n length digits> <data>: true when p starts one.
inline bool startsBlock(const char* p, const char* pEnd) noexcept
{
    return pEnd - p >= 2 && p[0] == '#' && p[1] >= '1' && p[1] <= '9';
}
// Reads the header of the block at p (startsBlock is true). 0 with the
// header size and the data length; ERR_KEYWORD when the length digits are
// not all digits (or the text ends among them); ERR_BLOCK when the data
// reaches beyond pEnd.
uint32_t readBlockHeader(const char* p, const char* pEnd, std::size_t& uHeaderLen, std::size_t& uDataLen) noexcept;

// The text a keyword pattern is matched against: the command tree (without
// "[", "]" and "#") followed by the keyword text of the command.
struct SMatchInput
{
    const char* pPrefix = nullptr;
    std::size_t uPrefixLen = 0;
    const char* pText = nullptr;
    std::size_t uTextLen = 0;

    std::size_t length() const noexcept { return uPrefixLen + uTextLen; }
    char at(std::size_t i) const noexcept { return i < uPrefixLen ? pPrefix[i] : pText[i - uPrefixLen]; }
};

struct SMatchResult
{
    uint32_t u32NumSuffixes = 0;
    uint32_t au32Suffixes[Types::MAX_SUFFIXES] = {};
    Types::strNumInsData sNumIns;
};

// Matches the whole input against one pattern (a command pattern or one item
// of a list). 0 on a match; ERR_KEYWORD, or the suffix and insertion errors.
uint32_t matchKeyword(const char* pPattern, std::size_t uPatternLen, const SMatchInput& in,
                      SMatchResult& result) noexcept;

// Translates one parameter text (already split and trimmed) as the given
// type into out, which the caller has cleared. iDepth counts alternative
// types followed, so a list that names itself as its alternative ends.
uint32_t translateParam(uint32_t u32Type, const void* pAttr, const char* p, std::size_t n, Types::strParam& out,
                        int iDepth = 0) noexcept;

// Character data against a list alone (the listing translator uses it).
uint32_t translateCharData(const Types::SCharDataAttr* pAttr, const char* p, std::size_t n, Types::strParam& out,
                           int iDepth) noexcept;

// mantissa * 10^exponent with the sign, one factor of ten per step.
double numericToDouble(const Types::strParam& param) noexcept;

uint32_t parseDateTime(const char* p, std::size_t n, uint32_t u32Flags, CSystemTime& out) noexcept;
uint32_t parseDate(const char* p, std::size_t n, Types::SDate& out) noexcept;
}  // namespace Qor_Engine::parser_detail
