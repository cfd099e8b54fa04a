/*
 * Matches input text against a keyword pattern and reads the length header of a data block. The
 * matcher moves one cursor through the pattern and one through the input. At each "[" it saves its
 * state, and on a mismatch it returns to the innermost open one and continues behind the matching
 * "]". An optional part is thus tried first and skipped only if its own content fails to match.
 */
#include "parser/ParserText.h"

namespace Qor_Engine::parser_detail
{
namespace
{
// Position after the "]" that closes the "[" at uOpen (the pattern's end
// when it is never closed).
std::size_t skipOptionalPart(const char* pPattern, std::size_t uLen, std::size_t uOpen) noexcept
{
    // Counting starts on the opening bracket itself, so nested pairs are passed over: for
    // "[a[b]c]" with uOpen 0 the result is 7, not 5.
    uint32_t u32Depth = 0;
    for (std::size_t p = uOpen; p < uLen; ++p) {
        if (pPattern[p] == '[') {
            ++u32Depth;
        } else if (pPattern[p] == ']' && --u32Depth == 0) {
            return p + 1;
        }
    }
    return uLen;
}
}  // namespace

// The caller must have made sure that p[0] and p[1] exist and that p[1] is a digit, since it is
// used unchecked as the number of length digits. "#15HELLO" has one length digit, giving header
// length 3 and data length 5. The two outputs are written only on success.
uint32_t readBlockHeader(const char* p, const char* pEnd, std::size_t& uHeaderLen, std::size_t& uDataLen) noexcept
{
    const std::size_t uDigits = static_cast<std::size_t>(p[1] - '0');
    const std::size_t uAvail = static_cast<std::size_t>(pEnd - p);
    if (uAvail < 2 + uDigits) {
        return Types::ERR_KEYWORD;
    }
    std::size_t uLen = 0;  // at most nine digits: no overflow
    for (std::size_t i = 0; i < uDigits; ++i) {
        const char c = p[2 + i];
        if (!isDigit(c)) {
            return Types::ERR_KEYWORD;
        }
        uLen = uLen * 10 + static_cast<std::size_t>(c - '0');
    }
    // Cannot wrap below zero, because the check above proved that the header fits.
    if (uLen > uAvail - 2 - uDigits) {
        return Types::ERR_BLOCK;
    }
    uHeaderLen = 2 + uDigits;
    uDataLen = uLen;
    return Types::ERR_NONE;
}

uint32_t matchKeyword(const char* pPattern, std::size_t uPatternLen, const SMatchInput& in,
                      SMatchResult& result) noexcept
{
    // What an optional part has to give back when it does not match.
    struct SOptional
    {
        std::size_t uPattern;
        std::size_t uInput;
        uint32_t u32NumSuffixes;
        bool bLowerTaken;
        uint32_t u32Insertions;
        Types::strNumInsData sNumIns;
    };
    constexpr std::size_t MAX_NESTING = 8;
    SOptional aOptional[MAX_NESTING];
    std::size_t uNesting = 0;

    // Starts from a clean result, but a failed match may leave it partly filled: use it only after
    // ERR_NONE.
    result = SMatchResult{};
    const std::size_t uInputLen = in.length();
    std::size_t p = 0;
    std::size_t i = 0;
    // Once a lower-case letter of a keyword matched, the keyword must be
    // written in full: "MEAS" and "MEASURE" pass, "MEASU" does not.
    bool bLowerTaken = false;
    uint32_t u32Insertions = 0;

    while (p < uPatternLen) {
        const char pc = pPattern[p];
        if (pc == '[') {
            if (uNesting == MAX_NESTING) {
                return Types::ERR_KEYWORD;
            }
            aOptional[uNesting++] = {p, i, result.u32NumSuffixes, bLowerTaken, u32Insertions, result.sNumIns};
            ++p;
            continue;
        }
        if (pc == ']') {
            if (uNesting > 0) {
                // The optional part matched, so its saved state is dropped. A later mismatch can
                // no longer return to it and skip it.
                --uNesting;
            }
            ++p;
            continue;
        }
        if (pc == '#') {
            if (result.u32NumSuffixes == Types::MAX_SUFFIXES) {
                return Types::ERR_TOO_MANY_SUFFIXES;
            }
            uint64_t u64Value = 0;
            bool bDigits = false;
            while (i < uInputLen && isDigit(in.at(i))) {
                u64Value = u64Value * 10 + static_cast<uint64_t>(in.at(i) - '0');
                // The all-ones value stands for "not given", so it is refused too.
                if (u64Value >= Types::SUFFIX_NOT_GIVEN) {
                    return Types::ERR_SUFFIX_VALUE;
                }
                // Without digits the suffix still takes a slot, marked as not given, so later
                // suffixes keep their positions.
                bDigits = true;
                ++i;
            }
            result.au32Suffixes[result.u32NumSuffixes++] =
                bDigits ? static_cast<uint32_t>(u64Value) : Types::SUFFIX_NOT_GIVEN;
            ++p;
            continue;
        }
        if (pc == Types::NUM_INSERTION) {
            // The counter is restored with the other state on backtracking, so an insertion in a
            // skipped optional part does not count.
            if (++u32Insertions > 1) {
                return Types::ERR_TOO_MANY_INSERTIONS;
            }
            std::size_t j = i;
            const bool bNegative = j < uInputLen && in.at(j) == '-';
            if (bNegative) {
                ++j;
            }
            uint64_t u64Value = 0;
            uint32_t u32Digits = 0;
            uint32_t u32Decimals = 0;
            bool bPoint = false;
            // Collects the digits without the point and counts those behind it: "-12.50" gives
            // value 1250, 2 decimals, negative. The limit is tested per digit, which also keeps
            // the 64-bit sum from overflowing.
            for (; j < uInputLen; ++j) {
                const char c = in.at(j);
                if (isDigit(c)) {
                    u64Value = u64Value * 10 + static_cast<uint64_t>(c - '0');
                    if (u64Value > 0xFFFFFFFFu) {
                        return Types::ERR_INSERTION_VALUE;
                    }
                    ++u32Digits;
                    u32Decimals += bPoint ? 1 : 0;
                } else if (c == '.' && !bPoint) {
                    bPoint = true;
                } else {
                    break;
                }
            }
            if (u32Digits == 0) {
                return Types::ERR_NO_INSERTION;
            }
            result.sNumIns.u8Present = 1;
            result.sNumIns.u32Value = static_cast<uint32_t>(u64Value);
            result.sNumIns.u8Decimals = static_cast<uint8_t>(u32Decimals > 255 ? 255 : u32Decimals);
            result.sNumIns.u8Negative = bNegative ? 1 : 0;
            i = j;
            ++p;
            continue;
        }
        if (i < uInputLen && asciiUpper(pc) == asciiUpper(in.at(i))) {
            if (pc == ':') {
                // A colon begins a new keyword, which may again choose its short or long form.
                bLowerTaken = false;
            } else if (isLower(pc)) {
                bLowerTaken = true;
            }
            ++p;
            ++i;
            continue;
        }
        // Short form: the lower-case rest of the keyword is left out.
        if (isLower(pc) && !bLowerTaken) {
            // Only the pattern advances here; the current input character is compared with
            // whatever follows the lower-case run.
            while (p < uPatternLen && isLower(pPattern[p])) {
                ++p;
            }
            continue;
        }
        if (uNesting > 0) {
            // Gives back what the part consumed. Pattern "[A:]B" with input "B" fails on "A",
            // returns to input position 0 and goes on at pattern position 4, where "B" matches.
            const SOptional& o = aOptional[--uNesting];
            i = o.uInput;
            result.u32NumSuffixes = o.u32NumSuffixes;
            bLowerTaken = o.bLowerTaken;
            u32Insertions = o.u32Insertions;
            result.sNumIns = o.sNumIns;
            p = skipOptionalPart(pPattern, uPatternLen, o.uPattern);
            continue;
        }
        return Types::ERR_KEYWORD;
    }
    // Input left over behind a finished pattern is a mismatch.
    return i == uInputLen ? Types::ERR_NONE : Types::ERR_KEYWORD;
}
}  // namespace Qor_Engine::parser_detail
