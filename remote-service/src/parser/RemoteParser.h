#pragma once
// The table-driven parser of the command language: one received line is cut
// into commands at ";", each command is matched against a command table by
// its keywords and its parameters are checked and converted. Parsing never
// throws and never reads beyond the line; every failure is an error number,
// and after a failing command the rest of the line can still be parsed.
//
// One object per server thread: it remembers the command tree (the keywords
// of the last good command up to its last ":"), against which the next
// command of the same line is resolved.

#include "parser/ParserCmdTypes.h"
#include "time/SystemTime.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
class CRemoteParser : public CParserCmdTypes
{
public:
    // The table must outlive the parser; parsed parameters point into it.
    explicit CRemoteParser(const RemoteCommandsSpec* pSpec);
    virtual ~CRemoteParser() = default;
    CRemoteParser(const CRemoteParser&) = delete;
    CRemoteParser& operator=(const CRemoteParser&) = delete;

    // Parses the next command at the cursor and moves the cursor (and the
    // remaining count) past it; a zero byte also ends the line. Returns 0,
    // an error number, or ERR_NO_INPUT (10) when only ";" and white space are
    // left. bFirstOfLine starts the line at the root of the command tree.
    // The parameters point into the line, which must outlive their use.
    uint32_t Parse(const char*& pszCursor, std::size_t& uRemaining, bool bFirstOfLine, uint32_t& u32CmdIndex,
                   strParam (&aParams)[MAX_PARAMS], uint32_t& u32NumSuffixes,
                   uint32_t (&au32Suffixes)[MAX_SUFFIXES]) noexcept;

    // Records of the table, the end record included.
    uint32_t getCommandCount() const noexcept { return m_u32NumRecords; }
    virtual bool isValidIndex(uint32_t u32Index) const noexcept { return u32Index < m_u32NumRecords; }
    uint32_t getCommandParamListType(uint32_t u32Index) const noexcept;
    bool cmd_is_query(uint32_t u32Index) const noexcept;

    // What the parser hands every handler in sRemCmdCtlData::u32SocketId.
    virtual uint32_t getObjectControlData() const noexcept { return 0; }

    // Clears ctl, fills its socket-id field and runs the handler of the
    // parsed command's record: 400 for an invalid index or a record without
    // handler. Whatever the handler throws reaches the caller.
    uint32_t callRemoteCommandHandler(const SParsedData& parsed, EThreadXID eSender, sRemCmdCtlData& ctl) const;

    // Conversions for handlers: the index-th parameter (202 when the index is
    // 10 or more) of a parsed command; 40 when it has another type.
    static uint32_t doTranslateCmdEnum(uint32_t u32Index, const SParsedData& parsed, uint32_t& u32Item) noexcept;
    // The item, and the numeric insertion when one was given (else false, 0,
    // 0); a negative insertion gives 86.
    static uint32_t doTranslateCmdEnumWithNumInsertion(uint32_t u32Index, const SParsedData& parsed,
                                                       uint32_t& u32Item, bool& bInsertion, uint32_t& u32Value,
                                                       uint32_t& u32Decimals) noexcept;
    static uint32_t doTranslateCmdUInt32(uint32_t u32Index, const SParsedData& parsed, uint32_t& u32Value) noexcept;
    static uint32_t doTranslateCmdSInt32(uint32_t u32Index, const SParsedData& parsed, int32_t& i32Value) noexcept;
    static uint32_t doTranslateCmdUInt64(uint32_t u32Index, const SParsedData& parsed, uint64_t& u64Value) noexcept;
    static uint32_t doTranslateCmdSInt64(uint32_t u32Index, const SParsedData& parsed, int64_t& i64Value) noexcept;
    static uint32_t doTranslateCmdDouble(uint32_t u32Index, const SParsedData& parsed, double& dValue) noexcept;
    // A quoted or unquoted string or a numeric list: the text without its
    // quotes or brackets (doubled quotes stay doubled); not terminated.
    static uint32_t doTranslateString(uint32_t u32Index, const SParsedData& parsed, const char*& pText,
                                      uint32_t& u32Length) noexcept;
    static uint32_t doTranslateIeeeBinary(uint32_t u32Index, const SParsedData& parsed, const uint8_t*& pData,
                                          uint32_t& u32Length) noexcept;
    // An unquoted "YYYY-MM-DD": 150 for another form, 151 for a day that does not exist.
    static uint32_t doTranslateDateFromUnquotedString(uint32_t u32Index, const SParsedData& parsed,
                                                      SDate& date) noexcept;
    // "YYYY-MM-DD hh:mm[:ss[.fff]]" in a string; bit 0 of u32Flags refuses the
    // fraction. 150 for the form, 151 for a date or time that does not exist.
    static uint32_t doTranslateDateTimeString(uint32_t u32Index, const SParsedData& parsed, CSystemTime& time,
                                              uint32_t u32Flags) noexcept;
    // A string of blank-separated items of one list (at most 512 words, else
    // 115); the first u32Max of them are translated into aItems.
    static uint32_t doTranslateChardatListingParamString(uint32_t u32Index, const SParsedData& parsed,
                                                         const SCharDataAttr& spec, SChardatItem* aItems,
                                                         uint32_t& u32Count, uint32_t u32Max) noexcept;
    static bool parameterExists(uint32_t u32Index, const SParsedData& parsed) noexcept;

    // mantissa * 10^exponent: an integer result truncates a fraction and is
    // 20 when it does not fit (a signed 32-bit result stays within
    // +-0x7FFFFFFF; an unsigned one takes the magnitude of a negative
    // number); 40 for a parameter that is not a numeric value.
    static uint32_t ParamToUnsignedLong(const strParam& param, unsigned long& ulValue) noexcept;
    static uint32_t ParamToUInt32(const strParam& param, uint32_t& u32Value) noexcept;
    static uint32_t ParamToLong(const strParam& param, long& lValue) noexcept;
    static uint32_t ParamToSInt32(const strParam& param, int32_t& i32Value) noexcept;
    static uint32_t ParamToUInt64(const strParam& param, uint64_t& u64Value) noexcept;
    static uint32_t ParamToSInt64(const strParam& param, int64_t& i64Value) noexcept;
    static uint32_t ParamToDouble(const strParam& param, double& dValue) noexcept;

private:
    static constexpr std::size_t TREE_SIZE = 256;

    uint32_t ParseSingleCommand(const char* pCmd, std::size_t uLen, uint32_t& u32CmdIndex,
                                strParam (&aParams)[MAX_PARAMS], uint32_t& u32NumSuffixes,
                                uint32_t (&au32Suffixes)[MAX_SUFFIXES]) noexcept;
    void resetCommandTree() noexcept;
    void setCommandTree(const char* pszPattern) noexcept;

    const RemoteCommandsSpec* const m_SpecCommand;
    uint32_t m_u32NumRecords = 0;

    // The command tree as the text matched in front of a relative command:
    // the last good command's pattern up to its last ":", without "[", "]"
    // and "#" (a relative command cannot repeat a suffix of the tree).
    char m_acCmdTree[TREE_SIZE] = {};
    uint32_t m_u32CmdTreeLen = 0;
};
}  // namespace Qor_Engine
