// Parameter splitting, the translation of each parameter type and the
// conversions that handlers call.

#include "ParserTestHelpers.h"
#include "parser/RemoteParser.h"
#include "parser/testing/ParserTestTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace param_translate_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using Types = CParserCmdTypes;

class CParamTranslate : public ::testing::Test
{
protected:
    // The one command of a line that must parse.
    Types::SParsedData parseGood(const std::string& strLine)
    {
        m_strLine = strLine;
        const SCommand c = parseOne(m_Parser, m_strLine);
        EXPECT_EQ(c.u32Err, 0u) << strLine;
        return c.parsed;
    }
    uint32_t parseError(const std::string& strLine)
    {
        m_strLine = strLine;
        return parseOne(m_Parser, m_strLine).u32Err;
    }
    // A table row: the line gives the row's error, and only a line that must
    // parse fills `parsed` and gives true.
    bool parseRow(const std::string& strLine, uint32_t u32Err, Types::SParsedData& parsed)
    {
        if (u32Err != 0) {
            EXPECT_EQ(parseError(strLine), u32Err);
            return false;
        }
        parsed = parseGood(strLine);
        return true;
    }

    CRemoteParser m_Parser{kaParserTestTable};
    std::string m_strLine;  // the parsed parameters point into it
};

int64_t signedExponent(const Types::strParam& p)
{
    return p.u8ExponentNegative ? -static_cast<int64_t>(p.u8Exponent) : p.u8Exponent;
}
}  // namespace

TEST_F(CParamTranslate, NumbersKeepMantissaAndDecimalExponent)
{
    struct SCase
    {
        const char* pszParam;
        uint32_t u32Err;
        uint64_t u64Mantissa;
        int64_t i64Exponent;
        bool bNegative;
        Types::enUnits eUnit;
    };
    // TEST:FREQuency: default unit Hz, so HZ and KHZ are accepted.
    const SCase aCases[] = {
        {"1.5E3 KHZ", 0, 15, 5, false, Types::UNIT_HZ},
        {"1.5E3KHZ", 0, 15, 5, false, Types::UNIT_HZ},
        {"1.5 e+3 k hz", 0, 15, 5, false, Types::UNIT_HZ},
        {"1.5E3 HZ", 0, 15, 2, false, Types::UNIT_HZ},
        {"1500", 0, 15, 2, false, Types::UNIT_HZ},
        {"-0.25", 0, 25, -2, true, Types::UNIT_HZ},
        {"+7", 0, 7, 0, false, Types::UNIT_HZ},
        {".5", 0, 5, -1, false, Types::UNIT_HZ},
        {"5.", 0, 5, 0, false, Types::UNIT_HZ},
        {"0.000", 0, 0, 0, false, Types::UNIT_HZ},
        {"-0", 0, 0, 0, false, Types::UNIT_HZ},
        {"1E43", 0, 1, 43, false, Types::UNIT_HZ},
        {"1E-43", 0, 1, -43, false, Types::UNIT_HZ},
        {"1E44", 20, 0, 0, false, Types::UNIT_NONE},
        {"10E43", 20, 0, 0, false, Types::UNIT_NONE},
        {"1E-44", 0, 0, 0, false, Types::UNIT_HZ},
        {"1E43 KHZ", 20, 0, 0, false, Types::UNIT_NONE},
        {"1E99999999999", 20, 0, 0, false, Types::UNIT_NONE},
        {"0E99", 0, 0, 0, false, Types::UNIT_HZ},
        {"#H1F", 0, 31, 0, false, Types::UNIT_HZ},
        {"#hff", 0, 255, 0, false, Types::UNIT_HZ},
        {"#Q17", 0, 15, 0, false, Types::UNIT_HZ},
        {"#B1010", 0, 1, 1, false, Types::UNIT_HZ},
        {"#HFFFFFFFFFFFFFFFF", 0, 0xFFFFFFFFFFFFFFFFu, 0, false, Types::UNIT_HZ},
        {"#H10000000000000000", 20, 0, 0, false, Types::UNIT_NONE},
        {"#H", 40, 0, 0, false, Types::UNIT_NONE},
        {"#Q8", 40, 0, 0, false, Types::UNIT_NONE},
        {"#X1", 40, 0, 0, false, Types::UNIT_NONE},
        {"18446744073709551615", 0, 18446744073709551615u, 0, false, Types::UNIT_HZ},
        // Digits beyond 64 bits are dropped and counted into the exponent:
        // 12345678901234567890 fits, ten more digits do not.
        {"123456789012345678901234567890", 0, 1234567890123456789u, 11, false, Types::UNIT_HZ},
        {"184467440737095516150", 0, 18446744073709551615u, 1, false, Types::UNIT_HZ},
        {"0.12345678901234567890123", 0, 1234567890123456789u, -19, false, Types::UNIT_HZ},
        {"1 SEC", 30, 0, 0, false, Types::UNIT_NONE},
        {"1 XYZ", 40, 0, 0, false, Types::UNIT_NONE},
        {"abc", 40, 0, 0, false, Types::UNIT_NONE},
        {"1E", 40, 0, 0, false, Types::UNIT_NONE},
        {"E5", 40, 0, 0, false, Types::UNIT_NONE},
        {".", 40, 0, 0, false, Types::UNIT_NONE},
        {"-", 40, 0, 0, false, Types::UNIT_NONE},
        {"1.2.3", 40, 0, 0, false, Types::UNIT_NONE},
        {"1E 3", 40, 0, 0, false, Types::UNIT_NONE},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszParam);
        const std::string strLine = std::string("TEST:FREQ ") + c.pszParam;
        Types::SParsedData parsed;
        if (!parseRow(strLine, c.u32Err, parsed)) {
            continue;
        }
        const Types::strParam p = parsed.aParams[0];
        EXPECT_EQ(p.u32Type, Types::PT_NUMERIC);
        EXPECT_EQ(p.u64Mantissa, c.u64Mantissa);
        EXPECT_EQ(signedExponent(p), c.i64Exponent);
        EXPECT_EQ(p.u8MantissaNegative != 0, c.bNegative);
        EXPECT_EQ(p.eUnit, c.eUnit);
    }
}

TEST_F(CParamTranslate, UnitSuffixesMustBeTheDefaultOrAListedUnit)
{
    struct SCase
    {
        const char* pszLine;
        uint32_t u32Err;
        Types::enUnits eUnit;
    };
    // TEST:LEVel: default unit DB, DBSPL listed as well.
    const SCase aCases[] = {
        {"TEST:LEV 70", 0, Types::UNIT_DB},
        {"TEST:LEV 70 db", 0, Types::UNIT_DB},
        {"TEST:LEV 70 DBSPL", 0, Types::UNIT_DBSPL},
        {"TEST:LEV 70 DB SPL", 0, Types::UNIT_DBSPL},
        {"TEST:LEV 70 DBV", 30, Types::UNIT_NONE},
        {"TEST:LEV 70 HZ", 30, Types::UNIT_NONE},
        // No unit at all is accepted where the table has none.
        {"MEAS:TIM:SET:SING 5", 0, Types::UNIT_NONE},
        {"MEAS:TIM:SET:SING 5 SEC", 30, Types::UNIT_NONE},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszLine);
        Types::SParsedData parsed;
        if (parseRow(c.pszLine, c.u32Err, parsed)) {
            EXPECT_EQ(parsed.aParams[0].eUnit, c.eUnit);
        }
    }
}

TEST(UnitSuffixes, EverySuffixGivesItsUnitAndScale)
{
    // A few rows of the unit table, and every suffix distinct and present.
    struct SCase
    {
        const char* pszSuffix;
        Types::enUnits eUnit;
        int8_t i8Exponent;
    };
    const SCase aCases[] = {
        {"PERCENT_TOL", Types::UNIT_PERCENT_TOL, 0}, {"DBV_PER_PA", Types::UNIT_DBV_PER_PA, 0},
        {"KHZ", Types::UNIT_HZ, 3},                  {"MV_PER_PA", Types::UNIT_V_PER_PA, -3},
        {"MOHM", Types::UNIT_OHM, -3},               {"KOHM", Types::UNIT_OHM, 3},
        {"MSEC", Types::UNIT_SEC, -3},               {"V_PER_SEC", Types::UNIT_V_PER_SEC, 0},
        {"MW", Types::UNIT_W, -3},                   {"W", Types::UNIT_W, 0},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszSuffix);
        const Types::SNumValueAttr units{c.eUnit, nullptr, 0};
        const Types::RemoteCommandsSpec aTable[] = {
            {"X", 0, 7, {{0, Types::PT_NUMERIC, &units}}, nullptr, CParams::UNDEF},
            {"", 0, 0, {}, nullptr, CParams::UNDEF},
        };
        CRemoteParser parser(aTable);
        const std::string strLine = std::string("X 2 ") + c.pszSuffix;
        const SCommand cmd = parseOne(parser, strLine);
        ASSERT_EQ(cmd.u32Err, 0u);
        EXPECT_EQ(cmd.parsed.aParams[0].eUnit, c.eUnit);
        EXPECT_EQ(signedExponent(cmd.parsed.aParams[0]), c.i8Exponent);
    }
    for (std::size_t i = 0; i < Types::UNIT_SUFFIX_COUNT; ++i) {
        ASSERT_NE(Types::sSpecUnits[i].pszSuffix, nullptr) << i;
        EXPECT_GT(Types::sSpecUnits[i].eUnit, Types::UNIT_NONE) << i;
        EXPECT_LT(Types::sSpecUnits[i].eUnit, Types::UNIT_LIST_END) << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_STRNE(Types::sSpecUnits[i].pszSuffix, Types::sSpecUnits[j].pszSuffix);
        }
    }
}

TEST_F(CParamTranslate, IntegerAndFloatConversionsScaleAndCheckTheRange)
{
    constexpr uint32_t OK = 0;
    struct SCase
    {
        const char* pszNumber;
        uint32_t u32ErrU32;
        uint32_t u32U32;
        uint32_t u32ErrS32;
        int32_t i32S32;
        uint32_t u32ErrU64;
        uint64_t u64U64;
        uint32_t u32ErrS64;
        int64_t i64S64;
    };
    const SCase aCases[] = {
        {"0", OK, 0, OK, 0, OK, 0, OK, 0},
        {"1.5E3", OK, 1500, OK, 1500, OK, 1500, OK, 1500},
        {"1.9", OK, 1, OK, 1, OK, 1, OK, 1},
        {"-1.9", OK, 1, OK, -1, OK, 1, OK, -1},
        {"-5", OK, 5, OK, -5, OK, 5, OK, -5},
        {"2147483647", OK, 2147483647u, OK, 2147483647, OK, 2147483647u, OK, 2147483647},
        {"-2147483647", OK, 2147483647u, OK, -2147483647, OK, 2147483647u, OK, -2147483647},
        // A signed 32-bit result never takes the value 0x80000000.
        {"-2147483648", OK, 2147483648u, 20, 0, OK, 2147483648u, OK, -2147483648LL},
        {"2147483648", OK, 2147483648u, 20, 0, OK, 2147483648u, OK, 2147483648LL},
        {"4294967295", OK, 4294967295u, 20, 0, OK, 4294967295u, OK, 4294967295LL},
        {"4294967296", 20, 0, 20, 0, OK, 4294967296u, OK, 4294967296LL},
        {"9223372036854775807", 20, 0, 20, 0, OK, 9223372036854775807u, OK, 9223372036854775807LL},
        {"1E19", 20, 0, 20, 0, OK, 10000000000000000000u, 20, 0},
        {"1E20", 20, 0, 20, 0, 20, 0, 20, 0},
        {"123E-2", OK, 1, OK, 1, OK, 1, OK, 1},
        {"1E-43", OK, 0, OK, 0, OK, 0, OK, 0},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszNumber);
        const Types::SParsedData parsed = parseGood(std::string("MEAS:TIM:SET:SING ") + c.pszNumber);
        uint32_t u32 = 0;
        int32_t i32 = 0;
        uint64_t u64 = 0;
        int64_t i64 = 0;
        EXPECT_EQ(CRemoteParser::doTranslateCmdUInt32(0, parsed, u32), c.u32ErrU32);
        EXPECT_EQ(CRemoteParser::doTranslateCmdSInt32(0, parsed, i32), c.u32ErrS32);
        EXPECT_EQ(CRemoteParser::doTranslateCmdUInt64(0, parsed, u64), c.u32ErrU64);
        EXPECT_EQ(CRemoteParser::doTranslateCmdSInt64(0, parsed, i64), c.u32ErrS64);
        if (c.u32ErrU32 == OK) {
            EXPECT_EQ(u32, c.u32U32);
        }
        if (c.u32ErrS32 == OK) {
            EXPECT_EQ(i32, c.i32S32);
        }
        if (c.u32ErrU64 == OK) {
            EXPECT_EQ(u64, c.u64U64);
        }
        if (c.u32ErrS64 == OK) {
            EXPECT_EQ(i64, c.i64S64);
        }
        unsigned long ul = 0;
        long l = 0;
        EXPECT_EQ(CRemoteParser::ParamToUnsignedLong(parsed.aParams[0], ul) == OK,
                  c.u32ErrU64 == OK && c.u64U64 <= std::numeric_limits<unsigned long>::max());
        EXPECT_EQ(CRemoteParser::ParamToLong(parsed.aParams[0], l) == OK,
                  c.u32ErrS64 == OK && std::llabs(c.i64S64) <= std::numeric_limits<long>::max());
    }

    const struct
    {
        const char* pszNumber;
        double dExpected;
    } aDoubles[] = {{"1.5E3", 1500.0}, {"-0.001", -0.001}, {"1E-43", 1e-43}, {"#H1F", 31.0}, {"2.5E30", 2.5e30}};
    for (const auto& c : aDoubles) {
        SCOPED_TRACE(c.pszNumber);
        const Types::SParsedData parsed = parseGood(std::string("MEAS:TIM:SET:SING ") + c.pszNumber);
        double d = 0;
        ASSERT_EQ(CRemoteParser::doTranslateCmdDouble(0, parsed, d), 0u);
        EXPECT_NEAR(d, c.dExpected, std::fabs(c.dExpected) * 1e-14);
    }
}

TEST_F(CParamTranslate, TranslatorsRefuseOtherTypesAndIndices)
{
    const Types::SParsedData chardat = parseGood("MEAS:FUNC SLM");
    const Types::SParsedData number = parseGood("MEAS:TIM:SET:SING 5");
    uint32_t u32 = 0;
    int32_t i32 = 0;
    uint64_t u64 = 0;
    int64_t i64 = 0;
    double d = 0;
    const char* p = nullptr;
    const uint8_t* pb = nullptr;
    bool b = false;
    Types::SDate date;
    CSystemTime time;
    EXPECT_EQ(CRemoteParser::doTranslateCmdUInt32(0, chardat, u32), 40u);
    EXPECT_EQ(CRemoteParser::doTranslateCmdDouble(0, chardat, d), 40u);
    EXPECT_EQ(CRemoteParser::doTranslateCmdEnum(0, number, u32), 40u);
    EXPECT_EQ(CRemoteParser::doTranslateString(0, number, p, u32), 40u);
    EXPECT_EQ(CRemoteParser::doTranslateIeeeBinary(0, number, pb, u32), 40u);
    EXPECT_EQ(CRemoteParser::doTranslateDateTimeString(0, number, time, 0), 40u);
    EXPECT_EQ(CRemoteParser::doTranslateDateFromUnquotedString(0, number, date), 40u);
    // An absent parameter has no type either.
    EXPECT_EQ(CRemoteParser::doTranslateCmdUInt32(1, number, u32), 40u);
    EXPECT_FALSE(CRemoteParser::parameterExists(1, number));
    EXPECT_TRUE(CRemoteParser::parameterExists(0, number));

    for (uint32_t u32Index : {10u, 11u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(u32Index);
        EXPECT_EQ(CRemoteParser::doTranslateCmdEnum(u32Index, chardat, u32), 202u);
        EXPECT_EQ(CRemoteParser::doTranslateCmdEnumWithNumInsertion(u32Index, chardat, u32, b, u32, u32), 202u);
        EXPECT_EQ(CRemoteParser::doTranslateCmdUInt32(u32Index, number, u32), 202u);
        EXPECT_EQ(CRemoteParser::doTranslateCmdSInt32(u32Index, number, i32), 202u);
        EXPECT_EQ(CRemoteParser::doTranslateCmdUInt64(u32Index, number, u64), 202u);
        EXPECT_EQ(CRemoteParser::doTranslateCmdSInt64(u32Index, number, i64), 202u);
        EXPECT_EQ(CRemoteParser::doTranslateCmdDouble(u32Index, number, d), 202u);
        EXPECT_EQ(CRemoteParser::doTranslateString(u32Index, number, p, u32), 202u);
        EXPECT_EQ(CRemoteParser::doTranslateIeeeBinary(u32Index, number, pb, u32), 202u);
        EXPECT_EQ(CRemoteParser::doTranslateDateTimeString(u32Index, number, time, 0), 202u);
        EXPECT_EQ(CRemoteParser::doTranslateDateFromUnquotedString(u32Index, number, date), 202u);
        EXPECT_EQ(CRemoteParser::doTranslateChardatListingParamString(u32Index, number, seSlmWbLevels, nullptr,
                                                                      u32, 0),
                  202u);
        EXPECT_FALSE(CRemoteParser::parameterExists(u32Index, number));
    }
}

TEST_F(CParamTranslate, QuotedStringsKeepDoubledQuotes)
{
    struct SCase
    {
        const char* pszParam;
        uint32_t u32Err;
        const char* pszText;
        char cQuote;
    };
    const SCase aCases[] = {
        {"'it''s'", 0, "it''s", '\''},
        {"\"say \"\"hi\"\"\"", 0, "say \"\"hi\"\"", '"'},
        {"\"a'b\"", 0, "a'b", '"'},
        {"''", 0, "", '\''},
        {"  \"x y\"  ", 0, "x y", '"'},
        {"'it's'", 60, nullptr, 0},
        {"'abc", 60, nullptr, 0},
        {"'abc'x", 40, nullptr, 0},
        {"abc", 40, nullptr, 0},
        {"x'abc'", 40, nullptr, 0},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszParam);
        const std::string strLine = std::string("SYST:CONF:FILE:LOAD ") + c.pszParam;
        Types::SParsedData parsed;
        if (!parseRow(strLine, c.u32Err, parsed)) {
            continue;
        }
        const char* p = nullptr;
        uint32_t u32Length = 0;
        ASSERT_EQ(CRemoteParser::doTranslateString(0, parsed, p, u32Length), 0u);
        EXPECT_EQ(text(p, u32Length), c.pszText);
        EXPECT_EQ(parsed.aParams[0].cQuote, c.cQuote);
        EXPECT_EQ(parsed.aParams[0].u32Type, Types::PT_QUOTED_STRING);
    }
    // An unquoted string is the trimmed text up to the next ",".
    const Types::SParsedData page = parseGood("VMD:DS2431:PAGE1   00 'F;F'  ");
    EXPECT_EQ(text(page.aParams[0].pText, page.aParams[0].u32TextLength), "00 'F;F'");
    EXPECT_EQ(page.aParams[0].cQuote, 0);
    EXPECT_EQ(parseError("VMD:DS2431:PAGE1 00 FF, 01"), 50u);
}

TEST_F(CParamTranslate, CharacterDataMatchesItemsInShortOrLongForm)
{
    struct SCase
    {
        const char* pszLine;
        uint32_t u32Err;
        uint32_t u32Item;
    };
    const SCase aCases[] = {
        {"MEAS:FUNC stipa", 0, 3},
        {"MEAS:FUNC STI", 40, 0},
        {"MEAS:FUNC 'SLM'", 40, 0},
        // "REPEated" has the short form REPE; REP is a partial long form.
        {"MEAS:TIM:MODE REPE", 0, 2},
        {"MEAS:TIM:MODE REP", 40, 0},
        {"MEAS:TIM:MODE repeated", 0, 2},
        {"MEAS:TIM:MODE REPEAT", 40, 0},
        {"MEAS:TIM:MODE REPEATED_NOSYNC", 40, 0},
        {"MEAS:SLM:SPEC? E", 0, 9},
        {"MEAS:SLM:SPEC? EXPOSITION", 0, 9},
        {"MEAS:SLM:SPEC? EXPO", 40, 0},
        {"MEAS:SLM:SPEC? HOLD10", 0, 7},
        {"MEAS:SLM:SPEC:RES 1/12", 0, 3},
        {"MEAS:SLM:SPEC:WEIG X-1S", 0, 7},
        {"MEAS:SLM:123? LASMAX", 0, 2},
        {"MEAS:SLM:123? K1", 0, 8},
        {"MEAS:SLM:123? 'LAS'", 40, 0},
        // The alternative type is tried when no item matches.
        {"TEST:CHO MAN", 0, 1},
        {"TEST:CHO XYZ", 40, 0},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszLine);
        Types::SParsedData parsed;
        if (!parseRow(c.pszLine, c.u32Err, parsed)) {
            continue;
        }
        uint32_t u32Item = 0xFFFF;
        EXPECT_EQ(CRemoteParser::doTranslateCmdEnum(0, parsed, u32Item), 0u);
        EXPECT_EQ(u32Item, c.u32Item);
    }

    const Types::strParam alt = parseGood("TEST:CHO 12.5").aParams[0];
    EXPECT_EQ(alt.u32Type, Types::PT_NUMERIC);
    EXPECT_EQ(alt.u64Mantissa, 125u);
    EXPECT_EQ(signedExponent(alt), -1);

    // An empty item text takes the list's default; without one it is absent
    // when optional.
    const Types::SParsedData defaults = parseGood("TEST:MODE ,MAN");
    uint32_t u32Item = 0xFFFF;
    EXPECT_EQ(CRemoteParser::doTranslateCmdEnum(0, defaults, u32Item), 0u);
    EXPECT_EQ(u32Item, 0u);
    EXPECT_EQ(CRemoteParser::doTranslateCmdEnum(1, defaults, u32Item), 0u);
    EXPECT_EQ(u32Item, 1u);
    const Types::SParsedData serial = parseGood("VMD:MICSVC:ADAPTER:SERIAL 4188,12345,");
    EXPECT_FALSE(CRemoteParser::parameterExists(2, serial));
}

TEST_F(CParamTranslate, NumericInsertionsOfItems)
{
    struct SCase
    {
        const char* pszLine;
        uint32_t u32Err;  // of the parse, then of doTranslateCmdEnumWithNumInsertion
        uint32_t u32Item;
        bool bInsertion;
        uint32_t u32Value;
        uint32_t u32Decimals;
    };
    const SCase aCases[] = {
        {"MEAS:SLM:SPEC? 95.5%", 0, 10, true, 955, 1},
        {"MEAS:SLM:SPEC? 5%", 0, 10, true, 5, 0},
        {"MEAS:SLM:SPEC? 0.125%", 0, 10, true, 125, 3},
        {"MEAS:SLM:SPEC? 4294967295%", 0, 10, true, 4294967295u, 0},
        {"MEAS:SLM:SPEC? LIVE", 0, 0, false, 0, 0},
        {"MEAS:SLM:123? L90%", 0, 7, true, 90, 0},
        {"MEAS:SLM:123? l0.5%", 0, 7, true, 5, 1},
        {"MEAS:SLM:SPEC? -5%", 86, 0, false, 0, 0},
        // Item errors give way to 40, the error of a list without alternative.
        {"MEAS:SLM:SPEC? %", 40, 0, false, 0, 0},
        {"MEAS:SLM:SPEC? 4294967296%", 40, 0, false, 0, 0},
        {"MEAS:SLM:SPEC? 5.5.5%", 40, 0, false, 0, 0},
        {"MEAS:SLM:SPEC? 5-%", 40, 0, false, 0, 0},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszLine);
        m_strLine = c.pszLine;
        const SCommand cmd = parseOne(m_Parser, m_strLine);
        if (cmd.u32Err != 0) {
            EXPECT_EQ(cmd.u32Err, c.u32Err);
            continue;
        }
        uint32_t u32Item = 0xFFFF;
        bool bInsertion = !c.bInsertion;
        uint32_t u32Value = 0xFFFF;
        uint32_t u32Decimals = 0xFFFF;
        ASSERT_EQ(CRemoteParser::doTranslateCmdEnumWithNumInsertion(0, cmd.parsed, u32Item, bInsertion, u32Value,
                                                                    u32Decimals),
                  c.u32Err);
        if (c.u32Err != 0) {
            continue;
        }
        EXPECT_EQ(u32Item, c.u32Item);
        EXPECT_EQ(bInsertion, c.bInsertion);
        EXPECT_EQ(u32Value, c.u32Value);
        EXPECT_EQ(u32Decimals, c.u32Decimals);
    }
}

TEST_F(CParamTranslate, ParameterCountsAndAbsentOptionalParameters)
{
    struct SCase
    {
        const char* pszLine;
        uint32_t u32Err;
        uint32_t u32Present;  // parameters present after the parse
    };
    const SCase aCases[] = {
        {"MEAS:SLM:123? LAS,LAF,LAEQ", 0, 3},
        {"MEAS:SLM:123? LAS,LAF,LAEQ,LAS,LAF,LAEQ,LAS,LAF,LAEQ,K1", 0, 10},
        {"MEAS:SLM:123? LAS,LAF,LAEQ,LAS,LAF,LAEQ,LAS,LAF,LAEQ,K1,LAS", 50, 0},
        {"MEAS:SLM:123?", 50, 0},
        {"MEAS:SLM:123? ,LAF", 70, 0},
        {"MEAS:SLM:123? LAS,,LAF", 0, 2},
        {"MEAS:FUNC", 50, 0},
        {"MEAS:FUNC SLM,SLM", 50, 0},
        {"*IDN? x", 50, 0},
        {"*IDN?    ", 0, 0},
        {"VMD:MICSVC:ADAPTER:SERIAL 4188,12345", 0, 2},
        {"VMD:MICSVC:ADAPTER:SERIAL 4188,12345,TRUE", 0, 3},
        {"VMD:MICSVC:ADAPTER:SERIAL 4188,12345,MAYBE", 40, 0},
        {"VMD:MICSVC:ADAPTER:SERIAL 4188,12345,TRUE,x", 50, 0},
        {"VMD:MICSVC:ADAPTER:SERIAL 4188", 50, 0},
        {"VMD:MICSVC:TEDSLIGHT 4188,50.1,2024-01-31,'AB',SHOW_CAL_DATE", 0, 5},
        {"VMD:MICSVC:TEDSLIGHT 4188,50.1,2024-01-31,AB,SHOW_CAL_DATE", 40, 0},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszLine);
        Types::SParsedData parsed;
        if (!parseRow(c.pszLine, c.u32Err, parsed)) {
            continue;
        }
        uint32_t u32Present = 0;
        for (uint32_t i = 0; i < Types::MAX_PARAMS; ++i) {
            u32Present += CRemoteParser::parameterExists(i, parsed) ? 1 : 0;
        }
        EXPECT_EQ(u32Present, c.u32Present);
    }
    const Types::SParsedData wb = parseGood("MEAS:SLM:123? LAS,,LAF");
    uint32_t u32Item = 0;
    EXPECT_EQ(CRemoteParser::doTranslateCmdEnum(2, wb, u32Item), 0u);
    EXPECT_EQ(u32Item, 4u);
}

TEST_F(CParamTranslate, BooleansAreOnOffOrRoundedNumbers)
{
    struct SCase
    {
        const char* pszParams;
        uint32_t u32Err;
        uint8_t u8First;
        uint8_t u8Second;  // 2: absent
    };
    const SCase aCases[] = {
        {"ON", 0, 1, 2},   {"off", 0, 0, 2},   {"0", 0, 0, 2},    {"0.4", 0, 0, 2},   {"0.5", 0, 1, 2},
        {"-0.7", 0, 1, 2}, {"-0.49", 0, 0, 2}, {"2E10", 0, 1, 2}, {"1E-44", 0, 0, 2}, {"YES", 40, 0, 0},
        {"ONN", 40, 0, 0}, {"1 HZ", 40, 0, 0}, {"ON,OFF", 0, 1, 0},
        // An empty second parameter takes its default (ON); the first has none.
        {"OFF,", 0, 0, 1}, {",ON", 40, 0, 0},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszParams);
        const std::string strLine = std::string("TEST:BOOL ") + c.pszParams;
        Types::SParsedData parsed;
        if (!parseRow(strLine, c.u32Err, parsed)) {
            continue;
        }
        EXPECT_EQ(parsed.aParams[0].u32Type, Types::PT_BOOLEAN);
        EXPECT_EQ(parsed.aParams[0].u8Bool, c.u8First);
        if (c.u8Second == 2) {
            EXPECT_FALSE(CRemoteParser::parameterExists(1, parsed));
        } else {
            EXPECT_EQ(parsed.aParams[1].u32Type, Types::PT_BOOLEAN);
            EXPECT_EQ(parsed.aParams[1].u8Bool, c.u8Second);
        }
    }
}

TEST_F(CParamTranslate, NumericListsAreCheckedAgainstTheirAttributes)
{
    struct SCase
    {
        const char* pszLine;
        uint32_t u32Err;
        const char* pszText;
    };
    const SCase aCases[] = {
        {"TEST:LIST (1,2.5,-3/4)", 0, "1,2.5,-3/4"},
        {"TEST:LIST ( 1 , 2 / 3 )", 0, " 1 , 2 / 3 "},
        {"TEST:LIST ()", 0, ""},
        {"TEST:LIST (1E3,#H10)", 0, "1E3,#H10"},
        {"TEST:LIST (1/2/3)", 40, nullptr},
        {"TEST:LIST (1,,2)", 40, nullptr},
        {"TEST:LIST (a)", 40, nullptr},
        {"TEST:LIST (1 HZ)", 30, nullptr},
        {"TEST:LIST 1", 40, nullptr},
        {"TEST:LIST (1,2", 65, nullptr},
        {"TEST:LIST (1))", 65, nullptr},
        {"TEST:LIST ((1)", 65, nullptr},
        {"TEST:LIST ((1))", 40, nullptr},
        {"TEST:POSL (0,255,7/9)", 0, "0,255,7/9"},
        {"TEST:POSL (1.0,2E2)", 0, "1.0,2E2"},
        {"TEST:POSL (256)", 16, nullptr},
        {"TEST:POSL (-1)", 16, nullptr},
        {"TEST:POSL (1.5)", 16, nullptr},
        {"TEST:POSL (3/-4)", 16, nullptr},
        {"TEST:POSL (1E-44)", 0, "1E-44"},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszLine);
        Types::SParsedData parsed;
        if (!parseRow(c.pszLine, c.u32Err, parsed)) {
            continue;
        }
        const char* p = nullptr;
        uint32_t u32Length = 0;
        ASSERT_EQ(CRemoteParser::doTranslateString(0, parsed, p, u32Length), 0u);
        EXPECT_EQ(text(p, u32Length), c.pszText);
        EXPECT_EQ(parsed.aParams[0].u32Type, Types::PT_NUMERIC_LIST);
    }
}

TEST_F(CParamTranslate, DefiniteLengthBlocksCarryAnyBytes)
{
    struct SCase
    {
        std::string strLine;
        uint32_t u32Err;
        std::string strData;
        const char* pszSecond;  // nullptr: absent
    };
    const SCase aCases[] = {
        {"TEST:BLOC #15hello", 0, "hello", nullptr},
        {"TEST:BLOC #15he,lo , rest ", 0, "he,lo", "rest"},
        {std::string("TEST:BLOC #14a\0\"(", 17), 0, std::string("a\0\"(", 4), nullptr},
        {"TEST:BLOC #3003 ;  ", 0, " ; ", nullptr},
        {"TEST:BLOC #10", 0, "", nullptr},
        {"TEST:BLOC #15hello x", 41, "", nullptr},
        {"TEST:BLOC #15hellox", 41, "", nullptr},
        {"TEST:BLOC #0", 41, "", nullptr},
        {"TEST:BLOC hello", 40, "", nullptr},
        {"TEST:BLOC #19abc", 75, "", nullptr},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.strLine);
        Types::SParsedData parsed;
        if (!parseRow(c.strLine, c.u32Err, parsed)) {
            continue;
        }
        const uint8_t* pData = nullptr;
        uint32_t u32Length = 0;
        ASSERT_EQ(CRemoteParser::doTranslateIeeeBinary(0, parsed, pData, u32Length), 0u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(pData), u32Length), c.strData);
        if (c.pszSecond == nullptr) {
            EXPECT_FALSE(CRemoteParser::parameterExists(1, parsed));
        } else {
            EXPECT_EQ(text(parsed.aParams[1].pText, parsed.aParams[1].u32TextLength), c.pszSecond);
        }
    }
}

TEST_F(CParamTranslate, DateTimeStringsGiveTheirFields)
{
    struct SCase
    {
        const char* pszText;
        uint32_t u32Flags;
        uint32_t u32Err;
        uint16_t au16Fields[7];  // year, month, day, hour, minute, second, millisecond
    };
    const SCase aCases[] = {
        {"2024-05-01 12:30", 0, 0, {2024, 5, 1, 12, 30, 0, 0}},
        {"2024-05-01 12:30:45", 0, 0, {2024, 5, 1, 12, 30, 45, 0}},
        {"2024-05-01 12:30:45.5", 0, 0, {2024, 5, 1, 12, 30, 45, 500}},
        {"2024-05-01 12:30:45.25", 0, 0, {2024, 5, 1, 12, 30, 45, 250}},
        {"2024-05-01 12:30:45.123", 0, 0, {2024, 5, 1, 12, 30, 45, 123}},
        {"2024-05-01 12:30:45.123999", 0, 0, {2024, 5, 1, 12, 30, 45, 123}},
        {"2024-05-01 12:30:45.000001", 0, 0, {2024, 5, 1, 12, 30, 45, 0}},
        {"  2024-5-1   7:05:09  ", 0, 0, {2024, 5, 1, 7, 5, 9, 0}},
        {"2024-02-29 00:00", 0, 0, {2024, 2, 29, 0, 0, 0, 0}},
        {"2000-02-29 23:59:60", 0, 0, {2000, 2, 29, 23, 59, 60, 0}},
        {"1970-01-01 00:00", 0, 0, {1970, 1, 1, 0, 0, 0, 0}},
        {"2024-05-01 12:30:45", 1, 0, {2024, 5, 1, 12, 30, 45, 0}},
        {"2024-05-01 12:30:45.5", 1, 150, {}},
        {"2024-05-01", 0, 150, {}},
        {"2024-05-01 12", 0, 150, {}},
        {"2024-05-01 12:30 ", 0, 150, {}},  // a blank may follow day, second or fraction only
        {"2024-05-01 12:30:45.", 0, 150, {}},
        {"2024/05/01 12:30", 0, 150, {}},
        {"2024-05-01T12:30", 0, 150, {}},
        {"2024-05-01 12:30:45:10", 0, 150, {}},
        {"2024-05-01-02 12:30", 0, 150, {}},
        {"65536-01-01 00:00", 0, 150, {}},
        {"2024-05-01 12:30:45.1000000", 0, 150, {}},
        {"", 0, 150, {}},
        {"2024-02-30 12:00", 0, 151, {}},
        {"2023-02-29 00:00", 0, 151, {}},
        {"2100-02-29 00:00", 0, 151, {}},
        {"2024-13-01 00:00", 0, 151, {}},
        {"2024-00-01 00:00", 0, 151, {}},
        {"2024-05-00 00:00", 0, 151, {}},
        {"2024-05-01 24:00", 0, 151, {}},
        {"2024-05-01 12:60", 0, 151, {}},
        {"2024-05-01 12:30:61", 0, 151, {}},
        {"1969-12-31 23:59", 0, 151, {}},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszText);
        const Types::SParsedData parsed = parseGood(std::string("SYST:DATE \"") + c.pszText + "\"");
        CSystemTime time;
        time.m_u16DayOfWeek = 9;  // must come back cleared
        ASSERT_EQ(CRemoteParser::doTranslateDateTimeString(0, parsed, time, c.u32Flags), c.u32Err);
        if (c.u32Err != 0) {
            continue;
        }
        const uint16_t au16Got[7] = {time.m_u16Year,   time.m_u16Month,  time.m_u16Day,         time.m_u16Hour,
                                     time.m_u16Minute, time.m_u16Second, time.m_u16Milliseconds};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(au16Got[i], c.au16Fields[i]) << "field " << i;
        }
        EXPECT_EQ(time.m_u16DayOfWeek, 0u);
        EXPECT_EQ(time.m_u16DaylightSaving, 0u);
    }
}

TEST_F(CParamTranslate, PlainDatesAreUnquotedYearMonthDay)
{
    struct SCase
    {
        const char* pszText;
        uint32_t u32Err;
        Types::SDate date;
    };
    const SCase aCases[] = {
        {"2024-02-29", 0, {2024, 2, 29}}, {"1999-12-31", 0, {1999, 12, 31}}, {"2023-02-29", 151, {}},
        {"2024-04-31", 151, {}},          {"2024-2-29", 150, {}},            {"2024-02-29x", 150, {}},
        {"2024 02 29", 150, {}},          {"abcd-ef-gh", 150, {}},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszText);
        const Types::SParsedData parsed = parseGood(std::string("VMD:DS2431:PAGE1 ") + c.pszText);
        Types::SDate date;
        ASSERT_EQ(CRemoteParser::doTranslateDateFromUnquotedString(0, parsed, date), c.u32Err);
        if (c.u32Err == 0) {
            EXPECT_EQ(date.u16Year, c.date.u16Year);
            EXPECT_EQ(date.u16Month, c.date.u16Month);
            EXPECT_EQ(date.u16Day, c.date.u16Day);
        }
    }
}

TEST(ParserCmdTypes, ValidateDateFollowsTheGregorianCalendar)
{
    // std::chrono's civil calendar is the oracle.
    for (int iYear = 1582; iYear <= 2500; ++iYear) {
        for (unsigned uMonth = 0; uMonth <= 13; ++uMonth) {
            for (unsigned uDay = 0; uDay <= 32; ++uDay) {
                const std::chrono::year_month_day ymd{std::chrono::year{iYear}, std::chrono::month{uMonth},
                                                      std::chrono::day{uDay}};
                const Types::SDate date{static_cast<uint16_t>(iYear), static_cast<uint16_t>(uMonth),
                                        static_cast<uint16_t>(uDay)};
                ASSERT_EQ(Types::validateDate(date), ymd.ok()) << iYear << "-" << uMonth << "-" << uDay;
            }
        }
    }
}

TEST(ParserCmdTypes, DbSplRangeIncludesItsLimits)
{
    EXPECT_TRUE(Types::checkStdRange_dBSPLValue(-100.0));
    EXPECT_TRUE(Types::checkStdRange_dBSPLValue(200.0));
    EXPECT_TRUE(Types::checkStdRange_dBSPLValue(94.0));
    EXPECT_FALSE(Types::checkStdRange_dBSPLValue(-100.01));
    EXPECT_FALSE(Types::checkStdRange_dBSPLValue(200.01));
}

TEST_F(CParamTranslate, ListingsOfItemsAreCutAtBlanks)
{
    const Types::SParsedData parsed = parseGood("VMD:DS2431:PAGE1  LAS  laf L95.5%   K1 ");
    Types::SChardatItem aItems[8];
    uint32_t u32Count = 0;
    ASSERT_EQ(
        CRemoteParser::doTranslateChardatListingParamString(0, parsed, seSlmWbLevels, aItems, u32Count, 8),
        0u);
    ASSERT_EQ(u32Count, 4u);
    EXPECT_EQ(aItems[0].u32Item, 0u);
    EXPECT_EQ(aItems[1].u32Item, 4u);
    EXPECT_EQ(aItems[2].u32Item, 7u);
    EXPECT_EQ(aItems[2].sNumIns.u32Value, 955u);
    EXPECT_EQ(aItems[2].sNumIns.u8Decimals, 1u);
    EXPECT_EQ(aItems[3].u32Item, 8u);
    EXPECT_EQ(aItems[0].sNumIns.u8Present, 0u);

    // Only the first u32Max are translated.
    ASSERT_EQ(
        CRemoteParser::doTranslateChardatListingParamString(0, parsed, seSlmWbLevels, aItems, u32Count, 2),
        0u);
    EXPECT_EQ(u32Count, 2u);

    EXPECT_EQ(CRemoteParser::doTranslateChardatListingParamString(0, parseGood("VMD:DS2431:PAGE1 LAS XYZ LAF"),
                                                                  seSlmWbLevels, aItems, u32Count, 8),
              40u);

    // 512 words are the most a listing may hold.
    std::string strWords;
    for (int i = 0; i < 512; ++i) {
        strWords += " LAS";
    }
    EXPECT_EQ(CRemoteParser::doTranslateChardatListingParamString(0, parseGood("VMD:DS2431:PAGE1 " + strWords),
                                                                  seSlmWbLevels, aItems, u32Count, 8),
              0u);
    EXPECT_EQ(u32Count, 8u);
    EXPECT_EQ(CRemoteParser::doTranslateChardatListingParamString(
                  0, parseGood("VMD:DS2431:PAGE1 " + strWords + " LAF"), seSlmWbLevels, aItems, u32Count, 8),
              115u);
}
}  // namespace param_translate_test
