/*
 * Cuts a received line into commands, finds the table record for each and turns the parameters
 * into typed values. Parse takes one command per call, and ParseSingleCommand tries the records in
 * table order: keywords first, then the parameter count, then each parameter through splitParam
 * and translateParam. The first record that passes all three fills the outputs; placed in an
 * SParsedData, they go to callRemoteCommandHandler, and the doTranslate methods read single values
 * back out. The command tree carries over from one command to the next, so the commands of a line
 * must be parsed in order, with bFirstOfLine set for the first.
 */
#include "parser/RemoteParser.h"

#include "ZelLog.h"
#include "parser/ParserText.h"

#include <cstring>
#include <limits>

namespace Qor_Engine
{
using namespace parser_detail;

namespace
{
// End of the command that starts at p: a ";" outside quotes or a zero byte.
// Blocks are skipped whole, so their data may hold any byte. u32Err becomes
// ERR_KEYWORD for a block header with bad length digits (the command still
// ends at its ";") or ERR_BLOCK for a block that reaches beyond the line.
const char* findCommandEnd(const char* p, const char* pEnd, uint32_t& u32Err) noexcept
{
    // Once set, the error stays: a later good block does not clear it, and the scan goes on just
    // to find where the command stops.
    u32Err = CParserCmdTypes::ERR_NONE;
    char cQuote = 0;
    while (p < pEnd) {
        const char c = *p;
        // Tested before the quote state, so a zero byte ends the command even inside an open
        // quote.
        if (c == '\0') {
            break;
        }
        if (cQuote != 0) {
            // Only the character that opened the quote closes it. A doubled quote closes and
            // reopens at once, so the ";" in "a"";b" still counts as quoted.
            cQuote = c == cQuote ? 0 : cQuote;
            ++p;
            continue;
        }
        if (c == ';') {
            break;
        }
        if (c == '"' || c == '\'') {
            cQuote = c;
            ++p;
            continue;
        }
        if (startsBlock(p, pEnd)) {
            std::size_t uHeader = 0;
            std::size_t uData = 0;
            const uint32_t u32BlockErr = readBlockHeader(p, pEnd, uHeader, uData);
            // The announced data length runs past the line, so nothing tells where a next command
            // would begin. Returning pEnd gives up the rest of the line.
            if (u32BlockErr == CParserCmdTypes::ERR_BLOCK) {
                u32Err = u32BlockErr;
                return pEnd;
            }
            if (u32BlockErr != CParserCmdTypes::ERR_NONE) {
                u32Err = u32BlockErr;
                // Steps over "#" and the digit, two bytes that startsBlock has already found in
                // the text, so p cannot pass pEnd.
                p += 2;
                continue;
            }
            p += uHeader + uData;
            continue;
        }
        ++p;
    }
    return p;
}

// Parameters in the text after the keywords: none when it is empty, else one
// more than the "," outside quotes, parentheses and blocks.
uint32_t countParams(const char* p, const char* pEnd) noexcept
{
    p = skipWhite(p, pEnd);
    if (p == pEnd) {
        return 0;
    }
    // In "1,(2,3),4" the count starts at 1, the comma in parentheses is passed over and the other
    // two raise it to 3. A trailing comma also counts, which gives an empty last parameter.
    uint32_t u32Count = 1;
    char cQuote = 0;
    uint32_t u32Depth = 0;
    while (p < pEnd) {
        const char c = *p;
        if (cQuote != 0) {
            cQuote = c == cQuote ? 0 : cQuote;
        } else if (c == '"' || c == '\'') {
            cQuote = c;
        } else if (c == '(') {
            ++u32Depth;
        } else if (c == ')') {
            // The depth is unsigned and is held at 0 for a stray ")", as wrapping round would hide
            // every later comma. Reporting the bracket is left to splitParam, whose depth is
            // signed.
            u32Depth -= u32Depth > 0 ? 1 : 0;
        } else if (c == ',' && u32Depth == 0) {
            ++u32Count;
        } else if (startsBlock(p, pEnd)) {
            std::size_t uHeader = 0;
            std::size_t uData = 0;
            // With a header that cannot be read, the scan moves on by one byte as for plain text,
            // because this function has no way to return an error.
            if (readBlockHeader(p, pEnd, uHeader, uData) == CParserCmdTypes::ERR_NONE) {
                p += uHeader + uData;
                continue;
            }
        }
        ++p;
    }
    return u32Count;
}

// A piece of the command text, not a copy and not terminated; n is 0 for a parameter left empty
// between two commas.
struct SParamText
{
    const char* p = nullptr;
    std::size_t n = 0;
};

// Cuts the next parameter from [p, pEnd): its text (leading and trailing
// white space removed, except inside a block) and where the next one starts.
uint32_t splitParam(const char* p, const char* pEnd, SParamText& text, const char*& pNext) noexcept
{
    const char* const pBegin = skipWhite(p, pEnd);
    // startsBlock accepts the digits 1 to 9 only, so without this test a parameter that begins
    // with "#0" would be scanned as ordinary text.
    if (pEnd - pBegin >= 2 && pBegin[0] == '#' && pBegin[1] == '0') {
        return CParserCmdTypes::ERR_WRONG_FORMAT;
    }
    // Remembered from the first bytes, because a block that starts later, for instance inside
    // parentheses, must not decide where the parameter ends.
    const bool bBlockParam = startsBlock(pBegin, pEnd);
    const char* pBlockEnd = nullptr;
    char cQuote = 0;
    int32_t i32Depth = 0;
    const char* x = pBegin;
    while (x < pEnd) {
        const char c = *x;
        if (cQuote != 0) {
            cQuote = c == cQuote ? 0 : cQuote;
            ++x;
            continue;
        }
        if (c == '"' || c == '\'') {
            cQuote = c;
        } else if (c == '(') {
            ++i32Depth;
        } else if (c == ')') {
            // Fails at the first ")" without a partner; a "(" left open is found after the loop,
            // when the depth is not back at 0.
            if (--i32Depth < 0) {
                return CParserCmdTypes::ERR_UNMATCHED_BRACKET;
            }
        } else if (c == ',' && i32Depth == 0) {
            break;
        } else if (startsBlock(x, pEnd)) {
            std::size_t uHeader = 0;
            std::size_t uData = 0;
            if (readBlockHeader(x, pEnd, uHeader, uData) != CParserCmdTypes::ERR_NONE) {
                return CParserCmdTypes::ERR_WRONG_FORMAT;
            }
            x += uHeader + uData;
            // Taken before the white space behind the block is skipped, so that the parameter ends
            // exactly at the last data byte.
            pBlockEnd = pBlockEnd ? pBlockEnd : x;
            // Only white space may stand between a block and the next ",".
            x = skipWhite(x, pEnd);
            if (x < pEnd && *x != ',') {
                return CParserCmdTypes::ERR_WRONG_FORMAT;
            }
            continue;
        }
        ++x;
    }
    if (cQuote != 0) {
        return CParserCmdTypes::ERR_UNMATCHED_QUOTE;
    }
    if (i32Depth != 0) {
        return CParserCmdTypes::ERR_UNMATCHED_BRACKET;
    }
    text.p = pBegin;
    // A block must not be trimmed, since its data may end in bytes that look like white space. In
    // "#12A " the header "#12" announces two data bytes, "A" and a blank; all five bytes belong to
    // the parameter, and trimming would leave four.
    text.n = static_cast<std::size_t>((bBlockParam ? pBlockEnd : trimWhiteEnd(pBegin, x)) - pBegin);
    // The loop leaves x short of pEnd only at a separating comma, so the step goes over that
    // comma; otherwise the next start is the end itself.
    pNext = x < pEnd ? x + 1 : x;
    return CParserCmdTypes::ERR_NONE;
}

// Picks the error to report when several records fail: the lowest number wins, and ERR_NONE as
// u32Best means none was seen yet. After 50 and then 30 the result is 30, in either order.
uint32_t smaller(uint32_t u32Best, uint32_t u32Err) noexcept
{
    return (u32Best == CParserCmdTypes::ERR_NONE || u32Err < u32Best) ? u32Err : u32Best;
}

// |mantissa * 10^exponent| with a fraction truncated; false when it exceeds 64 bits.
bool magnitude(const CParserCmdTypes::strParam& param, uint64_t& u64Magnitude) noexcept
{
    // Scales in integers to keep all 64 bits exact, which a double could not. Mantissa 15 with
    // exponent 2 becomes 1500; mantissa 1999 with exponent -3 goes 199, 19, 1. A value that
    // reaches 0 ends the loop early.
    uint64_t u64 = param.u64Mantissa;
    for (uint32_t i = 0; i < param.u8Exponent && u64 != 0; ++i) {
        if (param.u8ExponentNegative) {
            u64 /= 10;
        } else if (u64 > std::numeric_limits<uint64_t>::max() / 10) {
            return false;
        } else {
            u64 *= 10;
        }
    }
    u64Magnitude = u64;
    return true;
}

// Unsigned results take the magnitude; signed ones stay within +-max.
template <typename T>
uint32_t paramToInteger(const CParserCmdTypes::strParam& param, T& value) noexcept
{
    if (param.u32Type != CParserCmdTypes::PT_NUMERIC) {
        return CParserCmdTypes::ERR_WRONG_TYPE;
    }
    uint64_t u64 = 0;
    // The limit is the largest T for both signs, which keeps the negation below from overflowing.
    // For int32_t a magnitude of 2147483647 passes and 2147483648 gives ERR_NUMERIC_OVERFLOW,
    // whichever sign it has.
    if (!magnitude(param, u64) || u64 > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
        return CParserCmdTypes::ERR_NUMERIC_OVERFLOW;
    }
    if constexpr (std::numeric_limits<T>::is_signed) {
        value = param.u8MantissaNegative ? -static_cast<T>(u64) : static_cast<T>(u64);
    } else {
        value = static_cast<T>(u64);
    }
    return CParserCmdTypes::ERR_NONE;
}

// Null stands for an index outside the array, which the callers turn into ERR_PARAM_INDEX. An
// index inside it that was not given yields a parameter of type PT_NONE, so the translators answer
// ERR_WRONG_TYPE for it.
const CParserCmdTypes::strParam* paramAt(uint32_t u32Index, const CParserCmdTypes::SParsedData& parsed) noexcept
{
    return u32Index < CParserCmdTypes::MAX_PARAMS ? &parsed.aParams[u32Index] : nullptr;
}
}  // namespace

// Keeps the pointer and not a copy, so the table must outlive the parser. The count relies on a
// closing record with a null or empty pattern; without one the loop would read past the table.
CRemoteParser::CRemoteParser(const RemoteCommandsSpec* pSpec) : m_SpecCommand(pSpec)
{
    ZEL_ASSERT(m_SpecCommand != nullptr);
    if (m_SpecCommand == nullptr) {
        return;
    }
    // The end record counts: a handler index may name it.
    while (m_SpecCommand[m_u32NumRecords].pszKeyword != nullptr &&
           m_SpecCommand[m_u32NumRecords].pszKeyword[0] != '\0') {
        ++m_u32NumRecords;
    }
    ++m_u32NumRecords;
}

uint32_t CRemoteParser::getCommandParamListType(uint32_t u32Index) const noexcept
{
    return u32Index < m_u32NumRecords ? m_SpecCommand[u32Index].u32ParamListType : 0;
}

bool CRemoteParser::cmd_is_query(uint32_t u32Index) const noexcept
{
    return u32Index < m_u32NumRecords && m_SpecCommand[u32Index].u8Query != 0;
}

// The control data is cleared and given the socket id before the index is checked, so the caller
// finds it in a defined state even after ERR_NO_HANDLER. Otherwise the handler's own result is
// returned unchanged.
uint32_t CRemoteParser::callRemoteCommandHandler(const SParsedData& parsed, EThreadXID eSender,
                                                 sRemCmdCtlData& ctl) const
{
    ctl = sRemCmdCtlData{};
    ctl.u32SocketId = getObjectControlData();
    if (!isValidIndex(parsed.u32CmdIndex) || parsed.u32CmdIndex >= m_u32NumRecords ||
        m_SpecCommand[parsed.u32CmdIndex].pfnHandler == nullptr) {
        return ERR_NO_HANDLER;
    }
    const RemoteCommandsSpec& spec = m_SpecCommand[parsed.u32CmdIndex];
    return spec.pfnHandler(parsed, ctl, eSender, spec.eParam);
}

// Dropping the length is enough: the text has no terminator and matching reads just the counted
// characters.
void CRemoteParser::resetCommandTree() noexcept
{
    m_u32CmdTreeLen = 0;
}

// Keeps the pattern up to and including its last colon as the prefix for the next command.
// "MEASure:SLM:SPECtrum:RESolution?" leaves "MEASure:SLM:SPECtrum:", so a following "RESolution?"
// is matched as the full path. The text comes from the table and not from the line, so digits
// typed in a keyword are not carried over. A pattern without a colon leaves the tree at the root.
void CRemoteParser::setCommandTree(const char* pszPattern) noexcept
{
    const char* pLastColon = std::strrchr(pszPattern, ':');
    resetCommandTree();
    if (pLastColon == nullptr) {
        return;
    }
    for (const char* p = pszPattern; p <= pLastColon; ++p) {
        if (*p == '[' || *p == ']' || *p == '#') {
            continue;
        }
        // Checked before the store, so the buffer cannot overrun. The tree falls back to the root,
        // because a cut-off prefix could match the wrong command.
        if (m_u32CmdTreeLen == TREE_SIZE) {
            ZEL_ASSERT(m_u32CmdTreeLen < TREE_SIZE);  // a table pattern this long is a design fault
            resetCommandTree();
            return;
        }
        m_acCmdTree[m_u32CmdTreeLen++] = *p;
    }
}

// Call repeatedly on the same cursor until ERR_NO_INPUT. For "A 1;B 2" with 7 bytes the first call
// leaves the cursor on the ";" with 4 bytes remaining, and the second call starts by skipping it.
uint32_t CRemoteParser::Parse(const char*& pszCursor, std::size_t& uRemaining, bool bFirstOfLine,
                              uint32_t& u32CmdIndex, strParam (&aParams)[MAX_PARAMS], uint32_t& u32NumSuffixes,
                              uint32_t (&au32Suffixes)[MAX_SUFFIXES]) noexcept
{
    if (bFirstOfLine) {
        resetCommandTree();
    }
    if (pszCursor == nullptr) {
        uRemaining = 0;
        return ERR_NO_INPUT;
    }
    const char* p = pszCursor;
    const char* const pEnd = pszCursor + uRemaining;
    while (p < pEnd && (*p == ';' || isWhite(*p))) {
        ++p;
    }
    // A zero byte where a command should start ends the whole line, so whatever follows it is
    // discarded.
    if (p == pEnd || *p == '\0') {
        pszCursor = pEnd;
        uRemaining = 0;
        return ERR_NO_INPUT;
    }
    uint32_t u32ScanErr = ERR_NONE;
    const char* const pCmdEnd = findCommandEnd(p, pEnd, u32ScanErr);
    // The cursor moves on before any error is returned, so the caller can carry on with the next
    // command after a failed one instead of meeting the same text again.
    pszCursor = pCmdEnd;
    uRemaining = static_cast<std::size_t>(pEnd - pCmdEnd);
    if (u32ScanErr != ERR_NONE) {
        return u32ScanErr;
    }
    return ParseSingleCommand(p, static_cast<std::size_t>(pCmdEnd - p), u32CmdIndex, aParams, u32NumSuffixes,
                              au32Suffixes);
}

// The command index, parameters and suffixes are written on success only; after an error they
// still hold what the caller put there. The tree is the exception, as a leading ":" resets it even
// if the command then fails.
uint32_t CRemoteParser::ParseSingleCommand(const char* pCmd, std::size_t uLen, uint32_t& u32CmdIndex,
                                           strParam (&aParams)[MAX_PARAMS], uint32_t& u32NumSuffixes,
                                           uint32_t (&au32Suffixes)[MAX_SUFFIXES]) noexcept
{
    const char* const pEnd = pCmd + uLen;
    const char* pKeyword = pCmd;
    if (pKeyword < pEnd && *pKeyword == ':') {
        resetCommandTree();
        ++pKeyword;
    }
    const bool bCommon = pKeyword < pEnd && *pKeyword == '*';
    const char* pKeywordEnd = pKeyword;
    // The keyword text runs to the first white space and includes a closing "?", so a parameter
    // needs a blank in front of it.
    while (pKeywordEnd < pEnd && !isWhite(*pKeywordEnd)) {
        ++pKeywordEnd;
    }
    const char* const pParams = skipWhite(pKeywordEnd, pEnd);
    const uint32_t u32Given = countParams(pParams, pEnd);

    // Common commands ("*IDN?") always stand at the root.
    SMatchInput input;
    input.pPrefix = m_acCmdTree;
    input.uPrefixLen = bCommon ? 0 : m_u32CmdTreeLen;
    input.pText = pKeyword;
    input.uTextLen = static_cast<std::size_t>(pKeywordEnd - pKeyword);

    uint32_t u32Best = ERR_NONE;
    // Stops before the end record, whose pattern may be null. The first record that fits wins, so
    // table order matters where patterns overlap. A record that fails on its parameters does not
    // end the search, which lets several records share a keyword and differ in their parameters.
    for (uint32_t u32Index = 0; m_SpecCommand != nullptr && u32Index + 1 < m_u32NumRecords; ++u32Index) {
        const RemoteCommandsSpec& spec = m_SpecCommand[u32Index];
        SMatchResult match;
        uint32_t u32Err = matchKeyword(spec.pszKeyword, std::strlen(spec.pszKeyword), input, match);
        if (u32Err == ERR_KEYWORD) {
            continue;
        }
        // The keywords fit but a suffix or insertion did not; this is remembered in case no later
        // record succeeds.
        if (u32Err != ERR_NONE) {
            u32Best = smaller(u32Best, u32Err);
            continue;
        }

        // The required count reaches up to the last mandatory parameter. With optional, mandatory,
        // optional it is 2 of 3, so the first may be left empty but its comma must be there. The
        // bound on u32Described also keeps every index below inside the arrays, since u32Given may
        // not exceed it.
        uint32_t u32Described = 0;
        uint32_t u32Required = 0;
        while (u32Described < MAX_PARAMS && spec.aParams[u32Described].u32Type != PT_NONE) {
            if (!spec.aParams[u32Described].u8Optional) {
                u32Required = u32Described + 1;
            }
            ++u32Described;
        }
        if (u32Given < u32Required || u32Given > u32Described) {
            u32Best = smaller(u32Best, ERR_PARAM_COUNT);
            continue;
        }

        // Fresh for each record, so that values translated before a failure reach neither the next
        // record nor the caller.
        strParam aTranslated[MAX_PARAMS];
        const char* pNext = pParams;
        for (uint32_t i = 0; i < u32Given && u32Err == ERR_NONE; ++i) {
            SParamText text;
            u32Err = splitParam(pNext, pEnd, text, pNext);
            if (u32Err != ERR_NONE) {
                break;
            }
            const SParamSpec& desc = spec.aParams[i];
            u32Err = translateParam(desc.u32Type, desc.pAttr, text.p, text.n, aTranslated[i]);
            // Translation is tried first, so a type that accepts an empty text keeps its result.
            // The reset removes anything the failed attempt may have written.
            if (u32Err != ERR_NONE && text.n == 0 && desc.u8Optional) {
                aTranslated[i] = strParam{};  // an empty optional parameter is simply absent
                u32Err = ERR_NONE;
            }
        }
        if (u32Err != ERR_NONE) {
            u32Best = smaller(u32Best, u32Err);
            continue;
        }

        u32CmdIndex = u32Index;
        for (uint32_t i = 0; i < MAX_PARAMS; ++i) {
            aParams[i] = aTranslated[i];
        }
        u32NumSuffixes = match.u32NumSuffixes;
        for (uint32_t i = 0; i < MAX_SUFFIXES; ++i) {
            // Unused entries of the match result are 0, which would read as a typed suffix of 0,
            // so they are replaced by the marker.
            au32Suffixes[i] = i < match.u32NumSuffixes ? match.au32Suffixes[i] : SUFFIX_NOT_GIVEN;
        }
        // A common command leaves the tree alone, so in "MEASure:SLM:X;*IDN?;Y" the last keyword
        // is still looked up below "MEASure:SLM:".
        if (!bCommon) {
            setCommandTree(spec.pszKeyword);
        }
        return ERR_NONE;
    }
    // ERR_KEYWORD remains when no record got past its keywords; any more specific error takes
    // precedence.
    return u32Best != ERR_NONE ? u32Best : ERR_KEYWORD;
}

// Delivers the position of the matched item in its list. The type test also catches text that was
// accepted as the list's alternative type, for which u32Item has no meaning.
uint32_t CRemoteParser::doTranslateCmdEnum(uint32_t u32Index, const SParsedData& parsed, uint32_t& u32Item) noexcept
{
    const strParam* pParam = paramAt(u32Index, parsed);
    if (pParam == nullptr) {
        return ERR_PARAM_INDEX;
    }
    if (pParam->u32Type != PT_CHARDATA) {
        return ERR_WRONG_TYPE;
    }
    u32Item = pParam->u32Item;
    return ERR_NONE;
}

uint32_t CRemoteParser::doTranslateCmdEnumWithNumInsertion(uint32_t u32Index, const SParsedData& parsed,
                                                           uint32_t& u32Item, bool& bInsertion, uint32_t& u32Value,
                                                           uint32_t& u32Decimals) noexcept
{
    const uint32_t u32Err = doTranslateCmdEnum(u32Index, parsed, u32Item);
    if (u32Err != ERR_NONE) {
        return u32Err;
    }
    // Direct indexing is fine here, as the call above has already refused an index outside the
    // array.
    const strNumInsData& ins = parsed.aParams[u32Index].sNumIns;
    if (ins.u8Present && ins.u8Negative) {
        return ERR_NEGATIVE_INSERTION;
    }
    bInsertion = ins.u8Present != 0;
    // Value and decimals are set to 0 without an insertion. With "95.5%" against an item that has
    // one, they are 955 and 1, and the caller does the scaling.
    u32Value = bInsertion ? ins.u32Value : 0;
    u32Decimals = bInsertion ? ins.u8Decimals : 0;
    return ERR_NONE;
}

uint32_t CRemoteParser::doTranslateCmdUInt32(uint32_t u32Index, const SParsedData& parsed,
                                             uint32_t& u32Value) noexcept
{
    const strParam* pParam = paramAt(u32Index, parsed);
    return pParam ? ParamToUInt32(*pParam, u32Value) : ERR_PARAM_INDEX;
}

uint32_t CRemoteParser::doTranslateCmdSInt32(uint32_t u32Index, const SParsedData& parsed, int32_t& i32Value) noexcept
{
    const strParam* pParam = paramAt(u32Index, parsed);
    return pParam ? ParamToSInt32(*pParam, i32Value) : ERR_PARAM_INDEX;
}

uint32_t CRemoteParser::doTranslateCmdUInt64(uint32_t u32Index, const SParsedData& parsed,
                                             uint64_t& u64Value) noexcept
{
    const strParam* pParam = paramAt(u32Index, parsed);
    return pParam ? ParamToUInt64(*pParam, u64Value) : ERR_PARAM_INDEX;
}

uint32_t CRemoteParser::doTranslateCmdSInt64(uint32_t u32Index, const SParsedData& parsed, int64_t& i64Value) noexcept
{
    const strParam* pParam = paramAt(u32Index, parsed);
    return pParam ? ParamToSInt64(*pParam, i64Value) : ERR_PARAM_INDEX;
}

uint32_t CRemoteParser::doTranslateCmdDouble(uint32_t u32Index, const SParsedData& parsed, double& dValue) noexcept
{
    const strParam* pParam = paramAt(u32Index, parsed);
    return pParam ? ParamToDouble(*pParam, dValue) : ERR_PARAM_INDEX;
}

// The text points into the received line and has no terminator, so use it with its length and only
// while the line buffer lives. The surrounding quotes or brackets are not part of it.
uint32_t CRemoteParser::doTranslateString(uint32_t u32Index, const SParsedData& parsed, const char*& pText,
                                          uint32_t& u32Length) noexcept
{
    const strParam* pParam = paramAt(u32Index, parsed);
    if (pParam == nullptr) {
        return ERR_PARAM_INDEX;
    }
    if (pParam->u32Type != PT_QUOTED_STRING && pParam->u32Type != PT_UNQUOTED_STRING &&
        pParam->u32Type != PT_NUMERIC_LIST) {
        return ERR_WRONG_TYPE;
    }
    pText = pParam->pText;
    u32Length = pParam->u32TextLength;
    return ERR_NONE;
}

// The data is not copied either and may contain zero bytes; the length alone tells where it ends.
uint32_t CRemoteParser::doTranslateIeeeBinary(uint32_t u32Index, const SParsedData& parsed, const uint8_t*& pData,
                                              uint32_t& u32Length) noexcept
{
    const strParam* pParam = paramAt(u32Index, parsed);
    if (pParam == nullptr) {
        return ERR_PARAM_INDEX;
    }
    if (pParam->u32Type != PT_BLOCK) {
        return ERR_WRONG_TYPE;
    }
    pData = pParam->pBlock;
    u32Length = pParam->u32BlockLength;
    return ERR_NONE;
}

uint32_t CRemoteParser::doTranslateDateFromUnquotedString(uint32_t u32Index, const SParsedData& parsed,
                                                          SDate& date) noexcept
{
    const strParam* pParam = paramAt(u32Index, parsed);
    if (pParam == nullptr) {
        return ERR_PARAM_INDEX;
    }
    if (pParam->u32Type != PT_UNQUOTED_STRING) {
        return ERR_WRONG_TYPE;
    }
    return parseDate(pParam->pText, pParam->u32TextLength, date);
}

uint32_t CRemoteParser::doTranslateDateTimeString(uint32_t u32Index, const SParsedData& parsed, CSystemTime& time,
                                                  uint32_t u32Flags) noexcept
{
    const strParam* pParam = paramAt(u32Index, parsed);
    if (pParam == nullptr) {
        return ERR_PARAM_INDEX;
    }
    if (pParam->u32Type != PT_QUOTED_STRING && pParam->u32Type != PT_UNQUOTED_STRING) {
        return ERR_WRONG_TYPE;
    }
    // Cleared first, so fields that the parser leaves alone do not keep values from the caller's
    // earlier use.
    time = CSystemTime{};
    return parseDateTime(pParam->pText, pParam->u32TextLength, u32Flags, time);
}

// Works in two passes: the first counts the words, so that an overlong listing is refused before
// any item is stored, and the second translates them. After an error in a word, u32Count tells how
// many items before it were stored.
uint32_t CRemoteParser::doTranslateChardatListingParamString(uint32_t u32Index, const SParsedData& parsed,
                                                             const SCharDataAttr& spec, SChardatItem* aItems,
                                                             uint32_t& u32Count, uint32_t u32Max) noexcept
{
    constexpr uint32_t MAX_WORDS = 512;
    u32Count = 0;
    const strParam* pParam = paramAt(u32Index, parsed);
    if (pParam == nullptr) {
        return ERR_PARAM_INDEX;
    }
    if (pParam->u32Type != PT_QUOTED_STRING && pParam->u32Type != PT_UNQUOTED_STRING) {
        return ERR_WRONG_TYPE;
    }
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const char* const pEnd = pParam->pText + pParam->u32TextLength;
    uint32_t u32Words = 0;
    for (const char* p = pParam->pText; p < pEnd;) {
        while (p < pEnd && isBlank(*p)) {
            ++p;
        }
        if (p == pEnd) {
            break;
        }
        ++u32Words;
        while (p < pEnd && !isBlank(*p)) {
            ++p;
        }
    }
    if (u32Words > MAX_WORDS) {
        return ERR_TOO_MANY_ITEMS;
    }
    // Stops at u32Max items, so words beyond that are not translated. A null aItems skips the pass
    // and leaves the count at 0.
    for (const char* p = pParam->pText; p < pEnd && u32Count < u32Max && aItems != nullptr;) {
        while (p < pEnd && isBlank(*p)) {
            ++p;
        }
        const char* pWord = p;
        while (p < pEnd && !isBlank(*p)) {
            ++p;
        }
        // Reached when only blanks were left at the end of the text; an empty word must not go to
        // the translator.
        if (p == pWord) {
            break;
        }
        strParam item;
        const uint32_t u32Err = translateCharData(&spec, pWord, static_cast<std::size_t>(p - pWord), item, 0);
        if (u32Err != ERR_NONE) {
            return u32Err;
        }
        if (item.u32Type != PT_CHARDATA) {
            return ERR_WRONG_TYPE;  // matched only as the list's alternative type
        }
        aItems[u32Count].u32Item = item.u32Item;
        aItems[u32Count].sNumIns = item.sNumIns;
        ++u32Count;
    }
    return ERR_NONE;
}

// Ask this before reading an optional parameter, as the translators report an absent one as an
// error. An index outside the array simply counts as absent.
bool CRemoteParser::parameterExists(uint32_t u32Index, const SParsedData& parsed) noexcept
{
    const strParam* pParam = paramAt(u32Index, parsed);
    return pParam != nullptr && pParam->u32Type != PT_NONE;
}

// The limit follows the width of long, which is 32 bits on some platforms and 64 on others; the
// fixed-width variants behave the same everywhere.
uint32_t CRemoteParser::ParamToUnsignedLong(const strParam& param, unsigned long& ulValue) noexcept
{
    return paramToInteger(param, ulValue);
}

uint32_t CRemoteParser::ParamToUInt32(const strParam& param, uint32_t& u32Value) noexcept
{
    return paramToInteger(param, u32Value);
}

uint32_t CRemoteParser::ParamToLong(const strParam& param, long& lValue) noexcept
{
    return paramToInteger(param, lValue);
}

uint32_t CRemoteParser::ParamToSInt32(const strParam& param, int32_t& i32Value) noexcept
{
    return paramToInteger(param, i32Value);
}

uint32_t CRemoteParser::ParamToUInt64(const strParam& param, uint64_t& u64Value) noexcept
{
    return paramToInteger(param, u64Value);
}

uint32_t CRemoteParser::ParamToSInt64(const strParam& param, int64_t& i64Value) noexcept
{
    return paramToInteger(param, i64Value);
}

// Has no overflow error, unlike the integer conversions, and keeps both the sign and the fraction.
uint32_t CRemoteParser::ParamToDouble(const strParam& param, double& dValue) noexcept
{
    if (param.u32Type != PT_NUMERIC) {
        return ERR_WRONG_TYPE;
    }
    dValue = numericToDouble(param);
    return ERR_NONE;
}
}  // namespace Qor_Engine
