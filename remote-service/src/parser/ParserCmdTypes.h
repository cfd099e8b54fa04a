#pragma once
// The records of a command specification table and of a parsed command, as
// the command parser (RemoteParser.h) reads and fills them. A table is plain
// constant data built once before main; the parser never copies it, so every
// pointer in a parsed command points into the table or into the text line.

#include "CParams.h"
#include "threads/ThreadXID.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Qor_Engine
{
// What a handler hands back to the server besides its error number; cleared
// before every handler call.
struct sRemCmdCtlData
{
    uint8_t u8AnsweredLocally = 0;   // 1: no answer of the measurement program to wait for
    int64_t i64AnswerTimeoutMs = 0;  // 0: the default time-out of the answer wait
    uint32_t u32PostExecCode = 0;    // 0 or the code of a step to run after the lock is released
    uint32_t u32SocketId = 0;        // the parser's own datum (a stream server's socket id)
};

class CParserCmdTypes
{
public:
    static constexpr uint32_t MAX_PARAMS = 10;
    static constexpr uint32_t MAX_SUFFIXES = 10;
    static constexpr uint32_t SUFFIX_NOT_GIVEN = 0xFFFFFFFF;
    static constexpr uint8_t NO_DEFAULT_ITEM = 255;
    // The byte that marks a numeric insertion in an item pattern ("§" in Latin-1).
    static constexpr char NUM_INSERTION = '\xA7';

    // Error numbers of the parser and its translators; their texts belong to
    // the control API's error table.
    enum EParseError : uint32_t
    {
        ERR_NONE = 0,
        ERR_TOO_MANY_SUFFIXES = 5,
        ERR_NO_INPUT = 10,
        ERR_SUFFIX_VALUE = 14,
        ERR_LIST_VALUE = 16,
        ERR_NUMERIC_OVERFLOW = 20,
        ERR_WRONG_UNIT = 30,
        ERR_WRONG_TYPE = 40,
        ERR_WRONG_FORMAT = 41,
        ERR_PARAM_COUNT = 50,
        ERR_UNMATCHED_QUOTE = 60,
        ERR_UNMATCHED_BRACKET = 65,
        ERR_KEYWORD = 70,
        ERR_BLOCK = 75,
        ERR_INSERTION_VALUE = 80,
        ERR_TOO_MANY_INSERTIONS = 82,
        ERR_NO_INSERTION = 83,
        ERR_NEGATIVE_INSERTION = 86,
        ERR_TOO_MANY_ITEMS = 115,
        ERR_DATETIME_FORMAT = 150,
        ERR_DATETIME_CONTENT = 151,
        ERR_PARAM_INDEX = 202,
        ERR_NO_HANDLER = 400,
    };

    // Parameter types of a descriptor.
    enum EParamType : uint32_t
    {
        PT_NONE = 0,
        PT_NUMERIC = 1,
        PT_BOOLEAN = 2,
        PT_CHARDATA = 3,
        PT_QUOTED_STRING = 4,
        PT_UNQUOTED_STRING = 5,
        PT_NUMERIC_LIST = 7,
        PT_BLOCK = 9,
    };

    // Units of numeric values; UNIT_LIST_END closes a list of accepted units.
    enum enUnits : uint32_t
    {
        UNIT_NONE = 0,
        UNIT_PERCENT = 1,
        UNIT_PERCENT_FS = 2,
        UNIT_PERCENT_FSP = 3,
        UNIT_PERCENT_TOL = 4,
        UNIT_UNITY = 5,
        UNIT_A = 6,
        UNIT_DB = 7,
        UNIT_DBFS = 8,
        UNIT_DBFSP = 9,
        UNIT_DBM = 10,
        UNIT_DBMP = 11,
        UNIT_DBPA = 12,
        UNIT_DBR = 13,
        UNIT_DBSPL = 14,
        UNIT_DBU = 15,
        UNIT_DBUP = 16,
        UNIT_DBV = 17,
        UNIT_DBVP = 18,
        UNIT_DBV_PER_PA = 19,
        UNIT_DEG = 20,
        UNIT_DEG_C = 21,
        UNIT_DEG_F = 22,
        UNIT_FEET = 23,
        UNIT_FFS = 24,
        UNIT_FFSP = 25,
        UNIT_HZ = 26,
        UNIT_METER = 27,
        UNIT_V_PER_PA = 28,
        UNIT_OHM = 29,
        UNIT_PA_PER_SEC = 30,
        UNIT_PPM = 31,
        UNIT_PPMR = 32,
        UNIT_RAD = 33,
        UNIT_SEC = 34,
        UNIT_V = 35,
        UNIT_VP = 36,
        UNIT_V_PER_SEC = 37,
        UNIT_W = 38,
        UNIT_LIST_END = 39,
    };

    // One unit suffix of a number: "1.5 KHZ" is 1.5E3 Hz.
    struct SUnitSuffix
    {
        const char* pszSuffix;
        enUnits eUnit;
        int8_t i8Exponent;
    };
    static constexpr std::size_t UNIT_SUFFIX_COUNT = 44;
    static const SUnitSuffix sSpecUnits[UNIT_SUFFIX_COUNT];

    // Attributes of the parameter types.
    struct SNumValueAttr
    {
        enUnits eDefaultUnit;
        const enUnits* peFurtherUnits;  // ended by UNIT_LIST_END; nullptr: the default unit only
        int8_t i8DefaultExponent;       // the scale of a number written without a unit
    };
    struct SBooleanAttr
    {
        uint8_t u8HasDefault;
        uint8_t u8Default;
    };
    struct SCharDataAttr
    {
        const char* pszItems;   // "OFF|ON"
        uint8_t u8DefaultItem;  // NO_DEFAULT_ITEM: none
        uint32_t u32AltType;    // tried when no item matches; PT_NONE: none
        const void* pAltAttr;   // attributes of the alternative type
    };
    struct SNumListAttr
    {
        uint8_t u8Reals;
        uint8_t u8Negatives;
        uint8_t u8RangeCheck;
        int32_t i32Min;
        int32_t i32Max;
    };

    struct SParamSpec
    {
        uint8_t u8Optional;  // 1: the parameter may be missing
        uint32_t u32Type;    // EParamType; PT_NONE ends the descriptors
        const void* pAttr;   // SNumValueAttr, SBooleanAttr, SCharDataAttr or SNumListAttr by type
    };

    // Numeric insertion of an item ("95.5%" against "§%"): all digits as one
    // integer (955), the count of digits after the point (1) and the sign.
    struct strNumInsData
    {
        uint8_t u8Present = 0;
        uint32_t u32Value = 0;
        uint8_t u8Decimals = 0;
        uint8_t u8Negative = 0;
    };

    // One parsed parameter; u32Type PT_NONE means absent.
    struct strParam
    {
        uint32_t u32Type = PT_NONE;
        // numeric value: mantissa * 10^(+-exponent)
        uint64_t u64Mantissa = 0;
        uint8_t u8Exponent = 0;  // magnitude, at most 43
        uint8_t u8MantissaNegative = 0;
        uint8_t u8ExponentNegative = 0;
        enUnits eUnit = UNIT_NONE;
        // boolean
        uint8_t u8Bool = 0;
        // character data
        uint32_t u32Item = 0;
        const char* pszItemList = nullptr;
        strNumInsData sNumIns;
        // quoted or unquoted string, numeric list: the text without quotes or brackets
        const char* pText = nullptr;
        uint32_t u32TextLength = 0;
        char cQuote = 0;  // 0 for an unquoted text
        // definite-length block
        const uint8_t* pBlock = nullptr;
        uint32_t u32BlockLength = 0;
    };

    // One item of a blank-separated listing of character data.
    struct SChardatItem
    {
        uint32_t u32Item = 0;
        strNumInsData sNumIns;
    };

    // One parsed command; a value-initialised object is a cleared one.
    struct SParsedData
    {
        uint32_t u32CmdIndex = 0;
        uint32_t u32NumSuffixes = 0;
        uint32_t au32Suffixes[MAX_SUFFIXES] = {SUFFIX_NOT_GIVEN, SUFFIX_NOT_GIVEN, SUFFIX_NOT_GIVEN,
                                               SUFFIX_NOT_GIVEN, SUFFIX_NOT_GIVEN, SUFFIX_NOT_GIVEN,
                                               SUFFIX_NOT_GIVEN, SUFFIX_NOT_GIVEN, SUFFIX_NOT_GIVEN,
                                               SUFFIX_NOT_GIVEN};
        strParam aParams[MAX_PARAMS];
        uint32_t u32ParamListType = 0;  // filled in by the caller from the matched record
        uint8_t u8Query = 0;            // likewise
    };

    // The handler of a command: 0 or an error number. It runs only when the
    // caller asks for it (CRemoteParser::callRemoteCommandHandler).
    using RemCmdHandler = uint32_t (*)(const SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                                       CParams::Enum eParam);

    // One command of a table; the table ends with a record whose pattern is empty.
    struct RemoteCommandsSpec
    {
        const char* pszKeyword;  // "MEASure:SLM:SPECtrum:RESolution?"
        uint8_t u8Query;
        uint32_t u32ParamListType;  // tells the handler which translators fit; not read by the parser
        SParamSpec aParams[MAX_PARAMS];
        RemCmdHandler pfnHandler;
        CParams::Enum eParam;
    };

    // A calendar date as the date translator delivers it.
    struct SDate
    {
        uint16_t u16Year = 0;
        uint16_t u16Month = 0;
        uint16_t u16Day = 0;
    };

    // The index-th item of a "|"-separated list; empty when the index is not
    // below the count or the item is empty.
    static std::string_view getKeyword(const char* pszList, uint32_t u32Count, uint32_t u32Index) noexcept;

    // Month 1..12 and a day of that month in the Gregorian calendar.
    static bool validateDate(const SDate& date) noexcept;

    // -100 dB to 200 dB, both included.
    static bool checkStdRange_dBSPLValue(double dValue) noexcept;
};

// Attributes shared by every table; constant so that tables built during
// static initialisation may point at them in any order.
inline constexpr CParserCmdTypes::SNumValueAttr snNoUnits{CParserCmdTypes::UNIT_NONE, nullptr, 0};
inline constexpr CParserCmdTypes::SBooleanAttr sBNoDef{0, 0};
inline constexpr CParserCmdTypes::SBooleanAttr sBDefOn{1, 1};
inline constexpr CParserCmdTypes::SBooleanAttr sBDefOff{1, 0};
// Numeric lists: {reals, negatives, range check, minimum, maximum}.
inline constexpr CParserCmdTypes::SNumListAttr sNLAnyNumber{1, 1, 0, 0, 0};
inline constexpr CParserCmdTypes::SNumListAttr sNLPosNumber{1, 0, 0, 0, 0};
inline constexpr CParserCmdTypes::SNumListAttr sNLInts{0, 1, 0, 0, 0};
inline constexpr CParserCmdTypes::SNumListAttr sNLPosInts{0, 0, 0, 0, 0};
inline constexpr CParserCmdTypes::SNumListAttr sNL8BitPosInts{0, 0, 1, 0, 255};
}  // namespace Qor_Engine
