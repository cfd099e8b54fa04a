/*
 * Walks a line through the parser command by command and returns the first broken rule as text, or
 * an empty text when all of them held. checkLine owns the loop and the cursor checks; a command
 * that parsed without error goes first to checkParams, which compares it with its table row, then
 * to checkTranslators, which runs the parser's static conversions on it. Parsed parameters point
 * into the line, so its bytes must stay in place during the check.
 */
#pragma once
// What must hold for any line the parser is given, whatever its bytes: the
// random-line test and the fuzz target both check it.

#include "parser/RemoteParser.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace zeltest
{
namespace invariants_detail
{
using Types = Qor_Engine::CParserCmdTypes;

// Accepts only the listed numbers, so a new parser error must be added here or checkLine reports
// it. ERR_NO_INPUT is absent because checkLine leaves its loop before asking.
inline bool isParseError(uint32_t u32Err)
{
    switch (u32Err) {
        case 0:
        case 5:
        case 14:
        case 16:
        case 20:
        case 30:
        case 40:
        case 41:
        case 50:
        case 60:
        case 65:
        case 70:
        case 75:
        case 80:
        case 82:
        case 83:
            return true;
        default:
            return false;
    }
}

// 40 is expected because each conversion also runs on parameters of other types and on absent
// ones. 202 is absent because the indexes used stay below MAX_PARAMS, so an index error counts as
// a violation.
inline bool isTranslatorError(uint32_t u32Err)
{
    switch (u32Err) {
        case 0:
        case 20:
        case 40:
        case 86:
        case 115:
        case 150:
        case 151:
            return true;
        default:
            return false;
    }
}

// Counts the bars plus one, so an empty member keeps its number: "AUTO|MANual" gives 2, "A||B"
// gives 3 and an empty text 1.
inline uint32_t itemCount(const char* pszItems)
{
    uint32_t u32Count = 1;
    for (const char* p = pszItems; *p != '\0'; ++p) {
        u32Count += *p == '|' ? 1 : 0;
    }
    return u32Count;
}

// Every parameter's type fits its descriptor, every text lies in the line.
inline std::string checkParams(const Types::RemoteCommandsSpec& spec, const Types::SParsedData& parsed,
                               const char* pLine, std::size_t uLen)
{
    // The length is compared before the subtraction, because uLen - n would wrap for a longer
    // text. In a line of 10 bytes, a text of 4 may start at offset 6 at the latest.
    auto inLine = [pLine, uLen](const void* p, std::size_t n) {
        const char* pc = static_cast<const char*>(p);
        return pc != nullptr && pc >= pLine && n <= uLen && pc <= pLine + uLen - n;
    };
    // One past the last mandatory descriptor, so an optional one in front of a mandatory one
    // counts as required too: optional, mandatory, optional gives 2.
    uint32_t u32Required = 0;
    for (uint32_t i = 0; i < Types::MAX_PARAMS && spec.aParams[i].u32Type != Types::PT_NONE; ++i) {
        u32Required = spec.aParams[i].u8Optional ? u32Required : i + 1;
    }
    // Visits the slots without a descriptor as well: a value there fails the type comparison
    // against PT_NONE.
    for (uint32_t i = 0; i < Types::MAX_PARAMS; ++i) {
        const Types::strParam& p = parsed.aParams[i];
        const Types::SParamSpec& desc = spec.aParams[i];
        std::ostringstream where;
        where << "parameter " << i << " of \"" << spec.pszKeyword << "\": ";
        if (p.u32Type == Types::PT_NONE) {
            if (i < u32Required) {
                return where.str() + "a required parameter is absent";
            }
            continue;
        }
        const auto* pCharData = static_cast<const Types::SCharDataAttr*>(desc.pAttr);
        // A list may admit one other type in place of its items: a number for TEST:CHOice is
        // PT_NUMERIC against PT_CHARDATA, yet passes because u32AltType is PT_NUMERIC. The
        // descriptor's type is tested first, since pAttr points to a different structure for other
        // types.
        const bool bAlternative = desc.u32Type == Types::PT_CHARDATA && pCharData != nullptr &&
                                  pCharData->u32AltType == p.u32Type;
        if (p.u32Type != desc.u32Type && !bAlternative) {
            return where.str() + "type " + std::to_string(p.u32Type) + " against the descriptor's " +
                   std::to_string(desc.u32Type);
        }
        switch (p.u32Type) {
            case Types::PT_NUMERIC:
                // Each value may have one form only: no trailing decimal zero in the mantissa, and
                // zero without exponent or sign. 1500 must arrive as mantissa 15 with exponent 2,
                // not as 150 with exponent 1.
                if (p.u8Exponent > 43 || (p.u64Mantissa == 0 && (p.u8Exponent != 0 || p.u8MantissaNegative)) ||
                    (p.u64Mantissa != 0 && p.u64Mantissa % 10 == 0)) {
                    return where.str() + "numeric value not normalised";
                }
                break;
            case Types::PT_BOOLEAN:
                if (p.u8Bool > 1) {
                    return where.str() + "boolean beyond 1";
                }
                break;
            case Types::PT_CHARDATA:
                // Compares the list pointers, not their text: the parameter must refer to the
                // descriptor's own list.
                if (p.pszItemList != pCharData->pszItems || p.u32Item >= itemCount(pCharData->pszItems)) {
                    return where.str() + "item outside its list";
                }
                break;
            case Types::PT_QUOTED_STRING:
                // The range is widened by one byte on each side and tested first, so that the two
                // quotes are read only inside the line. An empty quoted text therefore still
                // covers 2 bytes.
                if (!inLine(p.pText - 1, p.u32TextLength + 2) || p.pText[-1] != p.cQuote ||
                    p.pText[p.u32TextLength] != p.cQuote) {
                    return where.str() + "quoted text not between its quotes in the line";
                }
                break;
            case Types::PT_UNQUOTED_STRING:
                if (p.u32TextLength > 0 && !inLine(p.pText, p.u32TextLength)) {
                    return where.str() + "text outside the line";
                }
                break;
            case Types::PT_NUMERIC_LIST:
                if (!inLine(p.pText - 1, p.u32TextLength + 2) || p.pText[-1] != '(' ||
                    p.pText[p.u32TextLength] != ')') {
                    return where.str() + "list not between its brackets in the line";
                }
                break;
            case Types::PT_BLOCK:
                if (!inLine(p.pBlock, p.u32BlockLength)) {
                    return where.str() + "block outside the line";
                }
                break;
            default:
                return where.str() + "unknown type";
        }
    }
    return {};
}

// Runs every translator on every parameter; none may fail in a way the
// handlers do not expect or hand back a text outside the line.
inline std::string checkTranslators(const Types::SParsedData& parsed, const char* pLine, std::size_t uLen)
{
    using Qor_Engine::CRemoteParser;
    static constexpr Types::SCharDataAttr kWords{"LAS|LAF|L\xA7%|ON", Types::NO_DEFAULT_ITEM, 0, nullptr};
    for (uint32_t i = 0; i < Types::MAX_PARAMS; ++i) {
        uint32_t u32 = 0;
        int32_t i32 = 0;
        uint64_t u64 = 0;
        int64_t i64 = 0;
        double d = 0;
        bool b = false;
        const char* pText = nullptr;
        const uint8_t* pData = nullptr;
        Types::SDate date;
        Qor_Engine::CSystemTime time;
        Types::SChardatItem aItems[4];
        // Only the error numbers count here, so the calls share u32 as a throwaway output. The
        // limit 4 must not exceed the size of aItems, and i & 1 makes the odd parameters refuse a
        // fraction while the even ones allow it.
        const uint32_t au32Results[] = {
            CRemoteParser::doTranslateCmdEnum(i, parsed, u32),
            CRemoteParser::doTranslateCmdEnumWithNumInsertion(i, parsed, u32, b, u32, u32),
            CRemoteParser::doTranslateCmdUInt32(i, parsed, u32),
            CRemoteParser::doTranslateCmdSInt32(i, parsed, i32),
            CRemoteParser::doTranslateCmdUInt64(i, parsed, u64),
            CRemoteParser::doTranslateCmdSInt64(i, parsed, i64),
            CRemoteParser::doTranslateCmdDouble(i, parsed, d),
            CRemoteParser::doTranslateDateFromUnquotedString(i, parsed, date),
            CRemoteParser::doTranslateDateTimeString(i, parsed, time, i & 1),
            CRemoteParser::doTranslateChardatListingParamString(i, parsed, kWords, aItems, u32, 4),
        };
        for (uint32_t u32Err : au32Results) {
            if (!isTranslatorError(u32Err)) {
                return "translator of parameter " + std::to_string(i) + " gave " + std::to_string(u32Err);
            }
        }
        if (CRemoteParser::doTranslateString(i, parsed, pText, u32) == 0 && u32 > 0 &&
            !(pText >= pLine && u32 <= uLen && pText <= pLine + uLen - u32)) {
            return "string of parameter " + std::to_string(i) + " outside the line";
        }
        if (CRemoteParser::doTranslateIeeeBinary(i, parsed, pData, u32) == 0 && u32 > 0 &&
            !(reinterpret_cast<const char*>(pData) >= pLine &&
              reinterpret_cast<const char*>(pData) + u32 <= pLine + uLen)) {
            return "block of parameter " + std::to_string(i) + " outside the line";
        }
    }
    return {};
}
}  // namespace invariants_detail

// Parses every command of the line (which need not be terminated) and
// returns the first violation found, or an empty text. pu32Errors, when
// given, receives the error of every command in order (at most u32MaxErrors).
inline std::string checkLine(Qor_Engine::CRemoteParser& parser,
                             const Qor_Engine::CParserCmdTypes::RemoteCommandsSpec* pTable, const char* pLine,
                             std::size_t uLen, uint32_t* pu32Errors = nullptr, uint32_t u32MaxErrors = 0,
                             uint32_t* pu32Commands = nullptr)
{
    using namespace invariants_detail;
    // pTable must be the table the parser was built with, because the index the parser returns
    // selects the row in it.
    const char* pCursor = pLine;
    std::size_t uRemaining = uLen;
    uint32_t u32Commands = 0;
    for (std::size_t uCall = 0;; ++uCall) {
        // Ends the loop even if the parser never reports the end. Each command takes at least one
        // byte, so n bytes allow n commands and one final call, where uCall equals n.
        if (uCall > uLen) {
            return "more commands than characters";
        }
        Types::SParsedData parsed;
        const char* const pBefore = pCursor;
        // The first call drops the tree left by an earlier line; later calls keep it, so in
        // "MEASure:FUNCtion SLM;FUNCtion?" the second command is resolved below "MEASure:".
        const uint32_t u32Err = parser.Parse(pCursor, uRemaining, uCall == 0, parsed.u32CmdIndex, parsed.aParams,
                                             parsed.u32NumSuffixes, parsed.au32Suffixes);
        // Cursor and count must agree: 4 bytes into a line of 10, 6 must remain. An empty line is
        // exempt, as its pointer may be null.
        if (uLen > 0 && (pCursor < pLine || pCursor > pLine + uLen ||
                         uRemaining != uLen - static_cast<std::size_t>(pCursor - pLine))) {
            return "cursor left the line";
        }
        if (u32Err == Types::ERR_NO_INPUT) {
            break;
        }
        if (pCursor <= pBefore) {
            return "a command did not move the cursor";
        }
        if (!isParseError(u32Err)) {
            return "unexpected error " + std::to_string(u32Err);
        }
        if (pu32Errors != nullptr && u32Commands < u32MaxErrors) {
            pu32Errors[u32Commands] = u32Err;
        }
        ++u32Commands;
        // The results of a failed command are not examined, but the loop goes on, so recovery
        // within the line is tested too.
        if (u32Err != 0) {
            continue;
        }
        // The count includes the end record: of 37 records, index 35 is the last that may match.
        if (parsed.u32CmdIndex + 1 >= parser.getCommandCount()) {
            return "matched the end record or beyond";
        }
        if (parsed.u32NumSuffixes > Types::MAX_SUFFIXES) {
            return "too many suffixes";
        }
        std::string strFault = checkParams(pTable[parsed.u32CmdIndex], parsed, pLine, uLen);
        if (strFault.empty()) {
            strFault = checkTranslators(parsed, pLine, uLen);
        }
        if (!strFault.empty()) {
            return strFault;
        }
    }
    // Written only when the whole line passed; after a violation the caller's variable keeps its
    // value.
    if (pu32Commands != nullptr) {
        *pu32Commands = u32Commands;
    }
    return {};
}
}  // namespace zeltest
