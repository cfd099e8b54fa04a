/*
 * Converts the text of one parameter into a typed result, with translateParam() choosing the
 * translator by type code. Numbers pass through scanning, normalising, the unit lookup and a
 * second normalising; booleans and list entries reuse that path. Character data is matched item by
 * item and may then fall back to one alternative type, which leads back into translateParam().
 * Strings, lists and blocks are not copied: their results point into the caller's text, which must
 * live as long as they are used. The date parsers at the end work on their own and write their
 * output only on success.
 */
#include "parser/ParserText.h"

#include <cstdlib>
#include <initializer_list>
#include <limits>

namespace Qor_Engine::parser_detail
{
namespace
{
constexpr int64_t MAX_EXPONENT = 43;  // the magnitude fits the parameter's 8-bit field
// translateCharData() and translateParam() call each other; this bound ends the recursion even if
// an alternative's attributes refer back to themselves.
constexpr int MAX_ALTERNATIVE_DEPTH = 1;

// Only the text is converted to upper case, so pszWord must already be upper case. Both must end
// together: "O" does not equal "ON".
bool equalsNoCase(const char* p, std::size_t n, const char* pszWord) noexcept
{
    std::size_t i = 0;
    for (; i < n && pszWord[i] != '\0'; ++i) {
        if (asciiUpper(p[i]) != pszWord[i]) {
            return false;
        }
    }
    return i == n && pszWord[i] == '\0';
}

int digitValue(char c, uint32_t u32Base) noexcept
{
    // Stays -1 for a character that is no digit, and the range test below also gives -1 for a
    // digit too big for the base, such as "8" in base 8.
    int iValue = -1;
    if (isDigit(c)) {
        iValue = c - '0';
    } else if (asciiUpper(c) >= 'A' && asciiUpper(c) <= 'F') {
        iValue = asciiUpper(c) - 'A' + 10;
    }
    return iValue >= 0 && static_cast<uint32_t>(iValue) < u32Base ? iValue : -1;
}

// The value is mantissa times ten to the exponent, with the sign apart: "12.50" is scanned as 1250
// and -2.
struct SNumber
{
    uint64_t u64Mantissa = 0;
    int64_t i64Exponent = 0;
    bool bNegative = false;
};

// Reads the number at the start of [p, p + n): sign, digits, point, digits,
// exponent; or "#H", "#Q", "#B" digits. uEnd is where the number stops.
uint32_t scanNumber(const char* p, std::size_t n, std::size_t& uEnd, SNumber& num) noexcept
{
    // Adds to what num already holds, so the caller passes a fresh one.
    std::size_t i = 0;
    if (i < n && (p[i] == '+' || p[i] == '-')) {
        num.bNegative = p[i] == '-';
        ++i;
    }
    // A lone "#" has no base letter and drops to the decimal path, where it fails for lack of
    // digits.
    if (i + 1 < n && p[i] == '#') {
        const char cBase = asciiUpper(p[i + 1]);
        const uint32_t u32Base = cBase == 'H' ? 16 : cBase == 'Q' ? 8 : cBase == 'B' ? 2 : 0;
        if (u32Base == 0) {
            return Types::ERR_WRONG_TYPE;
        }
        i += 2;
        std::size_t uDigits = 0;
        // Ends at the first character that is no digit of the base. In "#B102" the number is
        // "#B10", and the caller then looks at "2" as a unit.
        for (int d; i < n && (d = digitValue(p[i], u32Base)) >= 0; ++i, ++uDigits) {
            // Dropping digits of a non-decimal number would change its value.
            if (num.u64Mantissa > (std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(d)) / u32Base) {
                return Types::ERR_NUMERIC_OVERFLOW;
            }
            num.u64Mantissa = num.u64Mantissa * u32Base + static_cast<uint64_t>(d);
        }
        uEnd = i;
        return uDigits > 0 ? Types::ERR_NONE : Types::ERR_WRONG_TYPE;
    }

    std::size_t uDigits = 0;
    bool bFull = false;  // once a digit was dropped, every later one is too
    auto takeDigit = [&](char c, bool bFraction) {
        const auto d = static_cast<uint64_t>(c - '0');
        ++uDigits;
        // A digit that no longer fits is dropped: one before the point raises the exponent to keep
        // the magnitude, one behind it changes nothing. The flag matters in
        // "184467440737095516190": the 9 does not fit behind the first 19 digits, but the 0 after
        // it would and would land in the wrong place.
        if (!bFull && num.u64Mantissa <= (std::numeric_limits<uint64_t>::max() - d) / 10) {
            num.u64Mantissa = num.u64Mantissa * 10 + d;
            num.i64Exponent -= bFraction ? 1 : 0;
        } else {
            bFull = true;
            num.i64Exponent += bFraction ? 0 : 1;
        }
    };
    for (; i < n && isDigit(p[i]); ++i) {
        takeDigit(p[i], false);
    }
    if (i < n && p[i] == '.') {
        for (++i; i < n && isDigit(p[i]); ++i) {
            takeDigit(p[i], true);
        }
    }
    // Digits on one side of the point are enough: ".5" and "5." pass, "." does not.
    if (uDigits == 0) {
        return Types::ERR_WRONG_TYPE;
    }
    // Set before looking for an exponent, so without one the number ends here, ahead of any white
    // space.
    uEnd = i;

    // White space may stand before the "E", as in "1.5 E3". Once an "E" is seen, exponent digits
    // are required, so the rest can no longer be taken as a unit.
    std::size_t j = static_cast<std::size_t>(skipWhite(p + i, p + n) - p);
    if (j < n && asciiUpper(p[j]) == 'E') {
        ++j;
        bool bExpNegative = false;
        if (j < n && (p[j] == '+' || p[j] == '-')) {
            bExpNegative = p[j] == '-';
            ++j;
        }
        int64_t i64Exp = 0;
        std::size_t uExpDigits = 0;
        for (; j < n && isDigit(p[j]); ++j, ++uExpDigits) {
            // Stops adding once the limit is passed. However many digits follow, the sum cannot
            // overflow and stays large enough for the check below to refuse it.
            if (i64Exp <= std::numeric_limits<int32_t>::max()) {
                i64Exp = i64Exp * 10 + (p[j] - '0');
            }
        }
        if (uExpDigits == 0) {
            return Types::ERR_WRONG_TYPE;
        }
        if (i64Exp > std::numeric_limits<int32_t>::max()) {
            return Types::ERR_NUMERIC_OVERFLOW;
        }
        // Added to the exponent left by the decimals: "1.25E-3" has mantissa 125 and exponent -2 -
        // 3 = -5.
        num.i64Exponent += bExpNegative ? -i64Exp : i64Exp;
        uEnd = j;
    }
    return Types::ERR_NONE;
}

// Trailing zeros into the exponent; too small a value becomes 0, too large
// an exponent is an overflow.
uint32_t normalise(SNumber& num) noexcept
{
    // Brings equal values to one form, which the list check for decimals relies on: 1250 and -2
    // become 125 and -1. The test for 0 keeps the loop from running forever, as 0 is divisible by
    // 10 without end.
    while (num.u64Mantissa != 0 && num.u64Mantissa % 10 == 0) {
        num.u64Mantissa /= 10;
        ++num.i64Exponent;
    }
    if (num.u64Mantissa == 0 || num.i64Exponent < -MAX_EXPONENT) {
        // Resets the sign as well, so "-0" and a negative value too small to hold both become a
        // plain 0.
        num = SNumber{};
        return Types::ERR_NONE;
    }
    return num.i64Exponent > MAX_EXPONENT ? Types::ERR_NUMERIC_OVERFLOW : Types::ERR_NONE;
}

// The unit of a suffix, case and white space inside it ignored; nullptr for
// a text that is no unit.
const Types::SUnitSuffix* findUnit(const char* p, std::size_t n) noexcept
{
    char acKey[16];
    std::size_t uKey = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (isWhite(p[i])) {
            continue;
        }
        // One place is kept for the terminator. A text of more than 15 characters, white space not
        // counted, is therefore no unit.
        if (uKey + 1 == sizeof(acKey)) {
            return nullptr;
        }
        acKey[uKey++] = asciiUpper(p[i]);
    }
    acKey[uKey] = '\0';
    for (const Types::SUnitSuffix& unit : Types::sSpecUnits) {
        if (equalsNoCase(acKey, uKey, unit.pszSuffix)) {
            return &unit;
        }
    }
    return nullptr;
}

bool acceptsUnit(const Types::SNumValueAttr& attr, Types::enUnits eUnit) noexcept
{
    if (eUnit == attr.eDefaultUnit) {
        return true;
    }
    // The list of further units may be null; otherwise it must end with UNIT_LIST_END, as nothing
    // else stops the loop.
    for (const Types::enUnits* pe = attr.peFurtherUnits; pe != nullptr && *pe != Types::UNIT_LIST_END; ++pe) {
        if (*pe == eUnit) {
            return true;
        }
    }
    return false;
}

uint32_t translateNumeric(const Types::SNumValueAttr* pAttr, const char* p, std::size_t n,
                          Types::strParam& out) noexcept
{
    // Without attributes the number is read under the rules of snNoUnits.
    const Types::SNumValueAttr& attr = pAttr ? *pAttr : snNoUnits;
    SNumber num;
    std::size_t uEnd = 0;
    uint32_t u32Err = scanNumber(p, n, uEnd, num);
    if (u32Err == Types::ERR_NONE) {
        u32Err = normalise(num);
    }
    if (u32Err != Types::ERR_NONE) {
        return u32Err;
    }
    const char* pUnit = skipWhite(p + uEnd, p + n);
    Types::enUnits eUnit = attr.eDefaultUnit;
    // A written suffix replaces the default exponent; the two are not added.
    int64_t i64UnitExponent = attr.i8DefaultExponent;
    if (pUnit < p + n) {
        const Types::SUnitSuffix* pSuffix = findUnit(pUnit, static_cast<std::size_t>(p + n - pUnit));
        if (pSuffix == nullptr) {
            return Types::ERR_WRONG_TYPE;
        }
        if (!acceptsUnit(attr, pSuffix->eUnit)) {
            return Types::ERR_WRONG_UNIT;
        }
        eUnit = pSuffix->eUnit;
        i64UnitExponent = pSuffix->i8Exponent;
    }
    if (num.u64Mantissa != 0) {
        // With a suffix exponent of 3, "2.5" goes from 25 and -1 to 25 and 2, which is 2500. The
        // shift can push the exponent past its limit or make the value vanish, hence the second
        // normalising.
        num.i64Exponent += i64UnitExponent;
        if ((u32Err = normalise(num)) != Types::ERR_NONE) {
            return u32Err;
        }
    }
    out.u32Type = Types::PT_NUMERIC;
    out.u64Mantissa = num.u64Mantissa;
    // normalise() keeps the magnitude at 43 or less, so it fits the 8-bit field; the sign goes
    // into a field of its own.
    out.u8Exponent = static_cast<uint8_t>(std::llabs(num.i64Exponent));
    out.u8ExponentNegative = num.i64Exponent < 0 ? 1 : 0;
    out.u8MantissaNegative = num.bNegative ? 1 : 0;
    out.eUnit = eUnit;
    return Types::ERR_NONE;
}

// Tries the words first, then the default for an empty text, then a number without attributes of
// its own. An empty text without a default is an error, not OFF.
uint32_t translateBoolean(const Types::SBooleanAttr* pAttr, const char* p, std::size_t n,
                          Types::strParam& out) noexcept
{
    uint32_t u32Value = 0;
    if (equalsNoCase(p, n, "ON")) {
        u32Value = 1;
    } else if (equalsNoCase(p, n, "OFF")) {
        u32Value = 0;
    } else if (n == 0) {
        if (pAttr == nullptr || !pAttr->u8HasDefault) {
            return Types::ERR_WRONG_TYPE;
        }
        u32Value = pAttr->u8Default ? 1 : 0;
    } else {
        // Translated into a local result, so out gets no numeric fields. Whatever error the number
        // gives is reported as a wrong type.
        Types::strParam number;
        if (translateNumeric(&snNoUnits, p, n, number) != Types::ERR_NONE) {
            return Types::ERR_WRONG_TYPE;
        }
        // On when the number rounds (halves away from zero) to anything but 0.
        const double dValue = numericToDouble(number);
        // "0.4" is off, "0.5" and "-0.5" are on.
        u32Value = (dValue >= 0.5 || dValue <= -0.5) ? 1 : 0;
    }
    out.u32Type = Types::PT_BOOLEAN;
    out.u8Bool = static_cast<uint8_t>(u32Value);
    return Types::ERR_NONE;
}

// The result excludes the outer quotes but keeps doubled ones: the six characters "a""b" give a
// text of length 4. The other kind of quote is ordinary text inside.
uint32_t translateQuoted(const char* p, std::size_t n, Types::strParam& out) noexcept
{
    if (n == 0 || (p[0] != '"' && p[0] != '\'')) {
        return Types::ERR_WRONG_TYPE;
    }
    const char cQuote = p[0];
    for (std::size_t i = 1; i < n; ++i) {
        if (p[i] != cQuote) {
            continue;
        }
        if (i + 1 < n && p[i + 1] == cQuote) {  // a doubled quote stands for one; kept as written
            // Skips the second quote of the pair; otherwise it would be taken for the closing one.
            // A text that ends in such a pair is still open and falls out of the loop as
            // unmatched.
            ++i;
            continue;
        }
        if (i + 1 != n) {
            return Types::ERR_WRONG_TYPE;  // text behind the closing quote
        }
        out.u32Type = Types::PT_QUOTED_STRING;
        out.pText = p + 1;
        out.u32TextLength = static_cast<uint32_t>(i - 1);
        out.cQuote = cQuote;
        return Types::ERR_NONE;
    }
    return Types::ERR_UNMATCHED_QUOTE;
}

// Only checks the number; its value is dropped, because the list is handed on as text. An empty
// entry fails here, as it has no digits.
uint32_t checkListNumber(const Types::SNumListAttr& attr, const char* p, const char* pEnd) noexcept
{
    const char* pBegin = skipWhite(p, pEnd);
    pEnd = trimWhiteEnd(pBegin, pEnd);
    Types::strParam number;
    const uint32_t u32Err = translateNumeric(&snNoUnits, pBegin, static_cast<std::size_t>(pEnd - pBegin), number);
    if (u32Err != Types::ERR_NONE) {
        return u32Err;
    }
    // Normalised: a negative exponent of a non-zero mantissa means decimals.
    if (!attr.u8Reals && number.u8ExponentNegative) {
        return Types::ERR_LIST_VALUE;
    }
    if (!attr.u8Negatives && number.u8MantissaNegative) {
        return Types::ERR_LIST_VALUE;
    }
    if (attr.u8RangeCheck) {
        const double dValue = numericToDouble(number);
        // Both limits belong to the permitted range.
        if (dValue < attr.i32Min || dValue > attr.i32Max) {
            return Types::ERR_LIST_VALUE;
        }
    }
    return Types::ERR_NONE;
}

uint32_t translateNumericList(const Types::SNumListAttr* pAttr, const char* p, std::size_t n,
                              Types::strParam& out) noexcept
{
    if (n < 2 || p[0] != '(' || p[n - 1] != ')') {
        return Types::ERR_WRONG_TYPE;
    }
    const Types::SNumListAttr& attr = pAttr ? *pAttr : sNLAnyNumber;
    const char* const pInner = p + 1;
    const char* const pInnerEnd = p + n - 1;
    // A list with nothing but white space between its parentheses is valid and skips the entry
    // checks.
    if (skipWhite(pInner, pInnerEnd) != pInnerEnd) {
        const char* pEntry = pInner;
        // Takes one entry per round: "(1,3/5)" gives "1" and then "3/5", whose two bounds are
        // checked separately and not compared with each other.
        while (true) {
            const char* pEntryEnd = pEntry;
            while (pEntryEnd < pInnerEnd && *pEntryEnd != ',') {
                ++pEntryEnd;
            }
            // An entry is one number or a range of two joined by "/".
            const char* pSlash = pEntry;
            while (pSlash < pEntryEnd && *pSlash != '/') {
                ++pSlash;
            }
            uint32_t u32Err = checkListNumber(attr, pEntry, pSlash);
            if (u32Err == Types::ERR_NONE && pSlash < pEntryEnd) {
                // Reached only if the first bound is good, so its error takes precedence over the
                // one for a second slash.
                for (const char* q = pSlash + 1; q < pEntryEnd; ++q) {
                    if (*q == '/') {
                        return Types::ERR_WRONG_TYPE;
                    }
                }
                u32Err = checkListNumber(attr, pSlash + 1, pEntryEnd);
            }
            if (u32Err != Types::ERR_NONE) {
                return u32Err;
            }
            if (pEntryEnd == pInnerEnd) {
                break;
            }
            // After a trailing comma this is the end of the list; the next round then sees an
            // empty entry and refuses "(1,)".
            pEntry = pEntryEnd + 1;
        }
    }
    out.u32Type = Types::PT_NUMERIC_LIST;
    // The text between the parentheses is passed on as written, white space included, so a reader
    // has to split it again.
    out.pText = pInner;
    out.u32TextLength = static_cast<uint32_t>(pInnerEnd - pInner);
    out.cQuote = 0;
    return Types::ERR_NONE;
}

uint32_t translateBlock(const char* p, std::size_t n, Types::strParam& out) noexcept
{
    std::size_t uHeader = 0;
    std::size_t uData = 0;
    // The order matters: readBlockHeader() relies on a proper start of the block. Header and data
    // must fill the text exactly, so trailing characters are refused, and a length error is
    // reported as a wrong type too.
    if (!startsBlock(p, p + n) || readBlockHeader(p, p + n, uHeader, uData) != Types::ERR_NONE ||
        uHeader + uData != n) {
        return Types::ERR_WRONG_TYPE;
    }
    out.u32Type = Types::PT_BLOCK;
    out.pBlock = reinterpret_cast<const uint8_t*>(p + uHeader);
    out.u32BlockLength = static_cast<uint32_t>(uData);
    return Types::ERR_NONE;
}
}  // namespace

// Scales by ten step by step, so the result may carry rounding errors. The unit's exponent is
// already part of the parameter and must not be applied again.
double numericToDouble(const Types::strParam& param) noexcept
{
    double dValue = static_cast<double>(param.u64Mantissa);
    for (uint32_t i = 0; i < param.u8Exponent; ++i) {
        dValue = param.u8ExponentNegative ? dValue / 10.0 : dValue * 10.0;
    }
    return param.u8MantissaNegative ? -dValue : dValue;
}

// The item number is the position in the "|" separated list, counted from 0. Empty items count as
// well: in "A||B", "B" is item 2. The first item that matches wins, so the order of the list
// decides between overlapping patterns.
uint32_t translateCharData(const Types::SCharDataAttr* pAttr, const char* p, std::size_t n, Types::strParam& out,
                           int iDepth) noexcept
{
    if (pAttr == nullptr || pAttr->pszItems == nullptr) {
        return Types::ERR_WRONG_TYPE;
    }
    if (n == 0) {
        if (pAttr->u8DefaultItem == Types::NO_DEFAULT_ITEM) {
            return Types::ERR_KEYWORD;
        }
        out.u32Type = Types::PT_CHARDATA;
        out.u32Item = pAttr->u8DefaultItem;
        out.pszItemList = pAttr->pszItems;
        return Types::ERR_NONE;
    }
    const SMatchInput in{nullptr, 0, p, n};
    uint32_t u32Best = Types::ERR_KEYWORD;
    uint32_t u32Item = 0;
    for (const char* pItem = pAttr->pszItems;; ++u32Item) {
        const char* pItemEnd = pItem;
        while (*pItemEnd != '\0' && *pItemEnd != '|') {
            ++pItemEnd;
        }
        if (pItemEnd != pItem) {  // an empty item never matches
            SMatchResult match;
            const uint32_t u32Err = matchKeyword(pItem, static_cast<std::size_t>(pItemEnd - pItem), in, match);
            if (u32Err == Types::ERR_NONE) {
                out.u32Type = Types::PT_CHARDATA;
                out.u32Item = u32Item;
                out.pszItemList = pAttr->pszItems;
                // A number inserted in the item is passed on, but suffixes found by the matcher
                // are not.
                out.sNumIns = match.sNumIns;
                return Types::ERR_NONE;
            }
            // The lowest error code seen is kept. As the search starts with ERR_KEYWORD, an item's
            // error replaces it only if its code is smaller.
            u32Best = u32Err < u32Best ? u32Err : u32Best;
        }
        if (*pItemEnd == '\0') {
            break;
        }
        pItem = pItemEnd + 1;
    }
    uint32_t u32AltErr = Types::ERR_WRONG_TYPE;
    // The alternative is tried only after the whole item list has failed, so an item takes
    // precedence over, for example, a number with the same spelling.
    if (pAttr->u32AltType != Types::PT_NONE && iDepth < MAX_ALTERNATIVE_DEPTH) {
        u32AltErr = translateParam(pAttr->u32AltType, pAttr->pAltAttr, p, n, out, iDepth + 1);
        if (u32AltErr == Types::ERR_NONE) {
            return Types::ERR_NONE;
        }
        // Makes sure that a failed alternative leaves no partial result behind.
        out = Types::strParam{};
    }
    return u32AltErr < u32Best ? u32AltErr : u32Best;
}

// The type code alone decides how pAttr is cast, so the two must belong together. A null pAttr is
// accepted, but character data then fails, whereas numbers and lists use their default attributes.
uint32_t translateParam(uint32_t u32Type, const void* pAttr, const char* p, std::size_t n, Types::strParam& out,
                        int iDepth) noexcept
{
    switch (u32Type) {
        case Types::PT_NUMERIC:
            return translateNumeric(static_cast<const Types::SNumValueAttr*>(pAttr), p, n, out);
        case Types::PT_BOOLEAN:
            return translateBoolean(static_cast<const Types::SBooleanAttr*>(pAttr), p, n, out);
        case Types::PT_CHARDATA:
            return translateCharData(static_cast<const Types::SCharDataAttr*>(pAttr), p, n, out, iDepth);
        case Types::PT_QUOTED_STRING:
            return translateQuoted(p, n, out);
        // Takes the text as it is, even if empty.
        case Types::PT_UNQUOTED_STRING:
            out.u32Type = Types::PT_UNQUOTED_STRING;
            out.pText = p;
            out.u32TextLength = static_cast<uint32_t>(n);
            out.cQuote = 0;
            return Types::ERR_NONE;
        case Types::PT_NUMERIC_LIST:
            return translateNumericList(static_cast<const Types::SNumListAttr*>(pAttr), p, n, out);
        case Types::PT_BLOCK:
            return translateBlock(p, n, out);
        default:
            return Types::ERR_WRONG_TYPE;
    }
}

uint32_t parseDate(const char* p, std::size_t n, Types::SDate& out) noexcept
{
    // Exactly "YYYY-MM-DD".
    if (n != 10 || p[4] != '-' || p[7] != '-') {
        return Types::ERR_DATETIME_FORMAT;
    }
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!isDigit(p[i])) {
            return Types::ERR_DATETIME_FORMAT;
        }
    }
    // Four digits give at most 9999, so the 16-bit sum cannot overflow.
    auto number = [p](std::size_t uFrom, std::size_t uCount) {
        uint16_t u16 = 0;
        for (std::size_t i = uFrom; i < uFrom + uCount; ++i) {
            u16 = static_cast<uint16_t>(u16 * 10 + (p[i] - '0'));
        }
        return u16;
    };
    Types::SDate date;
    date.u16Year = number(0, 4);
    date.u16Month = number(5, 2);
    date.u16Day = number(8, 2);
    // A well-formed text with an impossible date gets its own error code, apart from the format
    // error.
    if (!Types::validateDate(date)) {
        return Types::ERR_DATETIME_CONTENT;
    }
    out = date;
    return Types::ERR_NONE;
}

// Reads one number per round, and the separator behind it decides which field comes next.
// "2024-5-7 9:03" runs from YEAR to MINUTE and ends there with seconds and fraction at 0. Fields
// need no leading zeros.
uint32_t parseDateTime(const char* p, std::size_t n, uint32_t u32Flags, CSystemTime& out) noexcept
{
    enum EField
    {
        YEAR,
        MONTH,
        DAY,
        HOUR,
        MINUTE,
        SECOND,
        FRACTION,
        FIELD_COUNT
    };
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    uint32_t au32Field[FIELD_COUNT] = {};
    std::size_t uFractionDigits = 0;
    int iField = YEAR;
    std::size_t i = 0;
    while (true) {
        // Blanks before a field are ignored, so several may stand between day and hour, and "12:
        // 30" is read like "12:30".
        while (i < n && isBlank(p[i])) {
            ++i;
        }
        // Tested after every digit: 65535 is the most that survives the 16-bit casts below, and
        // the fraction stays under a million. The running value can thus never overflow.
        const uint32_t u32Limit = iField == FRACTION ? 1000000u : 65536u;
        uint32_t u32Value = 0;
        std::size_t uDigits = 0;
        for (; i < n && isDigit(p[i]); ++i, ++uDigits) {
            u32Value = u32Value * 10 + static_cast<uint32_t>(p[i] - '0');
            if (u32Value >= u32Limit) {
                return Types::ERR_DATETIME_FORMAT;
            }
        }
        // Also catches a separator at the end of the text, as in "12:", because the next round
        // finds no digits.
        if (uDigits == 0) {
            return Types::ERR_DATETIME_FORMAT;
        }
        au32Field[iField] = u32Value;
        if (iField == FRACTION) {
            uFractionDigits = uDigits;
        }
        if (i == n) {
            break;
        }
        const char c = p[i++];
        if (c == '-' && (iField == YEAR || iField == MONTH)) {
            ++iField;
        } else if (c == ':' && (iField == HOUR || iField == MINUTE)) {
            ++iField;
        } else if (c == '.' && iField == SECOND && (u32Flags & 1u) == 0) {
            iField = FRACTION;
        } else if (isBlank(c) && iField == DAY) {
            iField = HOUR;
        } else if (isBlank(c) && (iField == SECOND || iField == FRACTION)) {
            // Behind the seconds or the fraction nothing but blanks may follow.
            while (i < n && isBlank(p[i])) {
                ++i;
            }
            if (i != n) {
                return Types::ERR_DATETIME_FORMAT;
            }
            break;
        } else {
            return Types::ERR_DATETIME_FORMAT;
        }
    }
    // The hour and minute are required; a date alone or an hour without minutes is refused.
    if (iField < MINUTE) {
        return Types::ERR_DATETIME_FORMAT;
    }

    uint32_t u32Millis = au32Field[FRACTION];
    // The digit count is needed because leading zeros are lost in the value: "5" becomes 500 but
    // "05" becomes 50. Longer fractions are cut, not rounded: "123456" gives 123. Without a
    // fraction neither loop runs.
    for (std::size_t d = uFractionDigits; d > 0 && d < 3; ++d) {
        u32Millis *= 10;
    }
    for (std::size_t d = uFractionDigits; d > 3; --d) {
        u32Millis /= 10;
    }

    CSystemTime time;
    time.m_u16Year = static_cast<uint16_t>(au32Field[YEAR]);
    time.m_u16Month = static_cast<uint16_t>(au32Field[MONTH]);
    time.m_u16Day = static_cast<uint16_t>(au32Field[DAY]);
    time.m_u16Hour = static_cast<uint16_t>(au32Field[HOUR]);
    time.m_u16Minute = static_cast<uint16_t>(au32Field[MINUTE]);
    time.m_u16Second = static_cast<uint16_t>(au32Field[SECOND]);
    time.m_u16Milliseconds = static_cast<uint16_t>(u32Millis);
    // The range of a valid system time: from 1970, a real calendar day, a
    // leap second allowed.
    const Types::SDate date{time.m_u16Year, time.m_u16Month, time.m_u16Day};
    if (time.m_u16Year < 1970 || !Types::validateDate(date) || time.m_u16Hour > 23 || time.m_u16Minute > 59 ||
        time.m_u16Second > 60) {
        return Types::ERR_DATETIME_CONTENT;
    }
    // Assigned after the last check, so a failed call leaves the caller's time unchanged.
    out = time;
    return Types::ERR_NONE;
}
}  // namespace Qor_Engine::parser_detail
