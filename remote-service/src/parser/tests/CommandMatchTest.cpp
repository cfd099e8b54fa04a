// Splitting lines into commands, keyword matching and the command tree.

#include "LogCapture.h"
#include "ParserTestHelpers.h"
#include "parser/RemoteParser.h"
#include "parser/testing/ParserTestTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace command_match_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr uint32_t FAIL = 0xFFFF;  // the row of a command that fails

struct SLineCase
{
    const char* pszLine;
    // {error, row} per command of the line, in order
    std::vector<std::pair<uint32_t, uint32_t>> expected;
};

class CCommandMatch : public ::testing::Test
{
protected:
    void expectLine(const SLineCase& c)
    {
        SCOPED_TRACE(c.pszLine);
        const std::vector<SCommand> commands = parseLine(m_Parser, c.pszLine);
        ASSERT_EQ(commands.size(), c.expected.size());
        for (std::size_t i = 0; i < commands.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "command " << i);
            EXPECT_EQ(commands[i].u32Err, c.expected[i].first);
            if (c.expected[i].first == 0) {
                EXPECT_EQ(commands[i].parsed.u32CmdIndex, c.expected[i].second);
            }
        }
    }

    CRemoteParser m_Parser{kaParserTestTable};
};
}  // namespace

TEST_F(CCommandMatch, RelativeCommandsResolveAgainstTheLastGoodCommand)
{
    const SLineCase aCases[] = {
        {"MEAS:SLM:SPEC:RES 1/3;WEIG?", {{0, ROW_SPEC_RES}, {0, ROW_SPEC_WEIGHT_QUERY}}},
        // RTA is no child of SPECtrum, so the relative form does not reach it ...
        {"MEAS:SLM:SPEC:RES 1/3;RTA:RES?", {{0, ROW_SPEC_RES}, {70, FAIL}}},
        // ... while a leading ":" starts at the root again.
        {"MEAS:SLM:SPEC:RES 1/3;:MEAS:SLM:RTA:RESO?", {{0, ROW_SPEC_RES}, {0, ROW_RTA_RES_QUERY}}},
        // The short form of "RESOlution" is RESO: RES is a partial long form
        // and fails even from the root, as the rules of the keywords demand.
        {"MEAS:SLM:SPEC:RES 1/3;:MEAS:SLM:RTA:RES?", {{0, ROW_SPEC_RES}, {70, FAIL}}},
        // A common command matches at the root and leaves the tree alone.
        {"MEAS:FUNC?;*IDN?;DECI?", {{0, ROW_FUNCTION_QUERY}, {0, ROW_IDN}, {0, ROW_DECIMALS_QUERY}}},
        {"MEAS:FUNC?;*IDN?;DEC?", {{0, ROW_FUNCTION_QUERY}, {0, ROW_IDN}, {70, FAIL}}},
        // A failed command leaves the tree as it was.
        {"MEAS:SLM:SPEC:RES 1/3;XYZ?;WEIG?", {{0, ROW_SPEC_RES}, {70, FAIL}, {0, ROW_SPEC_WEIGHT_QUERY}}},
        // The tree of a command with a numeric suffix stops before the suffix.
        {"MEAS:SLM:GLEQ3 10SEC;GLEQ2?;SPEC:WEIG?",
         {{0, ROW_GLEQ}, {0, ROW_GLEQ_QUERY}, {0, ROW_SPEC_WEIGHT_QUERY}}},
        // A relative command below a node with a suffix does not repeat it.
        {"TEST:SUFF7:CHAN1;CHAN2", {{0, ROW_TEST_CHANNEL}, {0, ROW_TEST_CHANNEL}}},
        // A root command has an empty tree: the next command is from the root.
        {"INIT START;*RST;INIT STOP", {{0, ROW_INITIATE}, {0, ROW_RST}, {0, ROW_INITIATE}}},
    };
    for (const SLineCase& c : aCases) {
        expectLine(c);
    }
}

TEST_F(CCommandMatch, EveryLineStartsAtTheRoot)
{
    expectLine({"MEAS:FUNC?", {{0, ROW_FUNCTION_QUERY}}});
    expectLine({"DECI?", {{70, FAIL}}});
    expectLine({"MEAS:FUNC?", {{0, ROW_FUNCTION_QUERY}}});
    // A failing first command must not leave the previous line's tree behind.
    expectLine({"XYZ;DECI?", {{70, FAIL}, {70, FAIL}}});
}

TEST_F(CCommandMatch, KeywordsInShortOrCompleteLongFormAnyCase)
{
    const SLineCase aCases[] = {
        {"MEAS:FUNC?", {{0, ROW_FUNCTION_QUERY}}},
        {"measure:function?", {{0, ROW_FUNCTION_QUERY}}},
        {"MeAsUrE:fUnC?", {{0, ROW_FUNCTION_QUERY}}},
        {"MEASU:FUNC?", {{70, FAIL}}},
        {"MEAS:FUNCT?", {{70, FAIL}}},
        {"MEA:FUNC?", {{70, FAIL}}},
        {"MEAS:FUNC", {{50, FAIL}}},        // the set form needs its parameter
        {"MEAS:FUNC?X", {{70, FAIL}}},      // input left over after the pattern
        {"MEAS:FUNC:", {{70, FAIL}}},
        {"MEAS::FUNC?", {{70, FAIL}}},
        {":MEAS:FUNC?", {{0, ROW_FUNCTION_QUERY}}},
        {":*IDN?", {{0, ROW_IDN}}},
        {"*idn?", {{0, ROW_IDN}}},
        {"*IDN", {{70, FAIL}}},
        {":", {{70, FAIL}}},
        {"MEAS:TIM:SET:SING 5", {{0, ROW_TIMER_SINGLE}}},
        {"MEASURE:TIMER:SET:SINGLE 5", {{0, ROW_TIMER_SINGLE}}},
        // Optional parts in brackets.
        {"VOLT?", {{0, ROW_TEST_VOLT}}},
        {"SENS:VOLT?", {{0, ROW_TEST_VOLT}}},
        {"sense:voltage:dc?", {{0, ROW_TEST_VOLT}}},
        {"VOLT:DC?", {{0, ROW_TEST_VOLT}}},
        {"SENS:VOLT:D?", {{70, FAIL}}},
        {"SENSX:VOLT?", {{70, FAIL}}},
        {"SENSE:VOLT:DC:DC?", {{70, FAIL}}},
    };
    for (const SLineCase& c : aCases) {
        expectLine(c);
    }
}

TEST_F(CCommandMatch, LinesSplitAtSemicolonsOutsideQuotesAndBlocks)
{
    const SLineCase aCases[] = {
        {"", {}},
        {" ; ;;\t\r ", {}},
        {"*IDN?\r", {{0, ROW_IDN}}},
        {";;*IDN?;; ;*RST;", {{0, ROW_IDN}, {0, ROW_RST}}},
        {"XYZ;*IDN?", {{70, FAIL}, {0, ROW_IDN}}},
        {"SYST:CONF:FILE:LOAD \"a;b\";*IDN?", {{0, ROW_FILE_LOAD}, {0, ROW_IDN}}},
        {"SYST:CONF:FILE:LOAD 'a;\"b';*IDN?", {{0, ROW_FILE_LOAD}, {0, ROW_IDN}}},
        {"TEST:BLOC #13a;b;*IDN?", {{0, ROW_TEST_BLOCK}, {0, ROW_IDN}}},
        // A block longer than the line ends the line.
        {"TEST:BLOC #220abc;*IDN?", {{75, FAIL}}},
        // A bad length digit fails its command only.
        {"TEST:BLOC #2x5abc;*IDN?", {{70, FAIL}, {0, ROW_IDN}}},
        // "#" without a digit from 1 to 9 is an ordinary character.
        {"TEST:BLOC #0;*IDN?", {{41, FAIL}, {0, ROW_IDN}}},
        // An unclosed quote runs to the end of the line.
        {"SYST:CONF:FILE:LOAD 'abc;*IDN?", {{60, FAIL}}},
    };
    for (const SLineCase& c : aCases) {
        expectLine(c);
    }
}

TEST_F(CCommandMatch, TheLineEndsAtItsLengthOrAtAZeroByte)
{
    const std::string strLine("*IDN?;*RST\0*IDN?", 16);
    EXPECT_EQ(parseLine(m_Parser, strLine).size(), 2u);

    // Only the given length is read, whatever follows in memory.
    const std::string strLong = "*IDN?;*RST";
    const std::vector<SCommand> commands = parseLine(m_Parser, std::string_view(strLong.data(), 5));
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].parsed.u32CmdIndex, ROW_IDN);

    // Each call moves the cursor past its own command only.
    const char* pCursor = strLong.data();
    std::size_t uRemaining = strLong.size();
    SCommand c;
    ASSERT_EQ(m_Parser.Parse(pCursor, uRemaining, true, c.parsed.u32CmdIndex, c.parsed.aParams,
                             c.parsed.u32NumSuffixes, c.parsed.au32Suffixes),
              0u);
    EXPECT_EQ(std::string(pCursor, uRemaining), ";*RST");
}

TEST_F(CCommandMatch, NumericSuffixesAreReturnedInPatternOrder)
{
    struct SCase
    {
        const char* pszLine;
        uint32_t u32Err;
        std::vector<uint32_t> suffixes;
    };
    const SCase aCases[] = {
        {"MEAS:SLM:GLEQ3 10SEC", 0, {3}},
        {"MEAS:SLM:GLEQ 10SEC", 0, {CParserCmdTypes::SUFFIX_NOT_GIVEN}},
        {"MEAS:SLM:GLEQTIME12?", 0, {12}},
        {"MEAS:SLM:GLEQT12?", 70, {}},
        {"VMD:DS2431:PAGE0 00FF", 0, {0}},
        {"TEST:SUFF7:CHAN12", 0, {7, 12}},
        {"TEST:SUFF:CHAN4294967294", 0, {CParserCmdTypes::SUFFIX_NOT_GIVEN, 4294967294u}},
        {"TEST:SUFF1:CHAN4294967296", 14, {}},
        {"TEST:SUFF99999999999999999999999:CHAN1", 14, {}},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(c.pszLine);
        const SCommand cmd = parseOne(m_Parser, c.pszLine);
        ASSERT_EQ(cmd.u32Err, c.u32Err);
        if (c.u32Err != 0) {
            continue;
        }
        ASSERT_EQ(cmd.parsed.u32NumSuffixes, c.suffixes.size());
        for (std::size_t i = 0; i < c.suffixes.size(); ++i) {
            EXPECT_EQ(cmd.parsed.au32Suffixes[i], c.suffixes[i]);
        }
    }
    // The tree keeps no suffix value: a relative command gives its own only.
    const std::vector<SCommand> relative = parseLine(m_Parser, "TEST:SUFF7:CHAN1;CHAN2");
    ASSERT_EQ(relative.size(), 2u);
    ASSERT_EQ(relative[1].u32Err, 0u);
    EXPECT_EQ(relative[1].parsed.au32Suffixes[0], CParserCmdTypes::SUFFIX_NOT_GIVEN);
    EXPECT_EQ(relative[1].parsed.au32Suffixes[1], 2u);

    const SCommand gleq = parseOne(m_Parser, "MEAS:SLM:GLEQ3 10SEC");
    uint32_t u32Item = 0;
    EXPECT_EQ(CRemoteParser::doTranslateCmdEnum(0, gleq.parsed, u32Item), 0u);
    EXPECT_EQ(u32Item, 2u);
}

TEST(CommandTable, MoreThanTenSuffixesInAPatternIsADesignError)
{
    const CParserCmdTypes::RemoteCommandsSpec aTable[] = {
        {"A#B#C#D#E#F#G#H#I#J#K#", 0, 1, {}, nullptr, CParams::UNDEF},
        {"", 0, 0, {}, nullptr, CParams::UNDEF},
    };
    CRemoteParser parser(aTable);
    EXPECT_EQ(parseOne(parser, "A1B1C1D1E1F1G1H1I1J1K1").u32Err, 5u);
}

TEST(CommandTable, HandlersAreCalledWithTheirRowsParameterAndACleanControlRecord)
{
    struct SSeen
    {
        uint32_t u32Row = 0;
        uint32_t u32Sender = 0;
        CParams::Enum eParam = CParams::UNITS_NONE;
        int64_t i64TimeoutSeen = -1;
    };
    static SSeen seen;
    auto handler = [](const CParserCmdTypes::SParsedData& parsed, sRemCmdCtlData& ctl, EThreadXID eSender,
                      CParams::Enum eParam) -> uint32_t {
        seen = {parsed.u32CmdIndex, static_cast<uint32_t>(eSender), eParam, ctl.i64AnswerTimeoutMs};
        ctl.u8AnsweredLocally = 1;
        return 42;
    };
    const CParserCmdTypes::RemoteCommandsSpec aTable[] = {
        {"FIRSt", 0, 1, {}, handler, CParams::UNDEF},
        {"SECond?", 1, 3, {}, handler, CParams::ENUM_N},
        {"NOHandler", 0, 1, {}, nullptr, CParams::UNDEF},
        {"", 0, 0, {}, nullptr, CParams::UNDEF},
    };
    CRemoteParser parser(aTable);
    EXPECT_EQ(parser.getCommandCount(), 4u);
    EXPECT_EQ(parser.getCommandParamListType(1), 3u);
    EXPECT_TRUE(parser.cmd_is_query(1));
    EXPECT_FALSE(parser.cmd_is_query(0));

    SCommand cmd = parseOne(parser, "SEC?");
    ASSERT_EQ(cmd.u32Err, 0u);
    sRemCmdCtlData ctl;
    ctl.i64AnswerTimeoutMs = 777;
    ctl.u32PostExecCode = 5;
    EXPECT_EQ(parser.callRemoteCommandHandler(cmd.parsed, static_cast<EThreadXID>(9), ctl), 42u);
    EXPECT_EQ(seen.u32Row, 1u);
    EXPECT_EQ(seen.u32Sender, 9u);
    EXPECT_EQ(seen.eParam, CParams::ENUM_N);
    EXPECT_EQ(seen.i64TimeoutSeen, 0);
    EXPECT_EQ(ctl.u32PostExecCode, 0u);
    EXPECT_EQ(ctl.u8AnsweredLocally, 1u);

    for (uint32_t u32Row : {2u, 3u, 4u, 1000u}) {
        SCOPED_TRACE(u32Row);
        cmd.parsed.u32CmdIndex = u32Row;
        ctl.u32PostExecCode = 5;
        EXPECT_EQ(parser.callRemoteCommandHandler(cmd.parsed, static_cast<EThreadXID>(0), ctl), 400u);
        EXPECT_EQ(ctl.u32PostExecCode, 0u);
    }

    // A derived parser narrows what counts as a valid row.
    class CFirstRowOnly : public CRemoteParser
    {
    public:
        using CRemoteParser::CRemoteParser;
        bool isValidIndex(uint32_t u32Index) const noexcept override { return u32Index == 0; }
    };
    CFirstRowOnly narrow(aTable);
    cmd.parsed.u32CmdIndex = 1;
    EXPECT_EQ(narrow.callRemoteCommandHandler(cmd.parsed, static_cast<EThreadXID>(0), ctl), 400u);
}

TEST(CommandTable, ANullTableIsReportedAndParsesNothing)
{
    CLogCapture log;
    CRemoteParser parser(nullptr);
    EXPECT_EQ(log.count(CRIT, "m_SpecCommand != nullptr"), 1u);
    EXPECT_EQ(parseOne(parser, "*IDN?").u32Err, 70u);
    CParserCmdTypes::SParsedData parsed;
    sRemCmdCtlData ctl;
    EXPECT_EQ(parser.callRemoteCommandHandler(parsed, static_cast<EThreadXID>(0), ctl), 400u);
}

TEST(CommandTable, GetKeywordPicksOneItemOfAList)
{
    struct SCase
    {
        const char* pszList;
        uint32_t u32Count;
        uint32_t u32Index;
        const char* pszExpected;
    };
    const SCase aCases[] = {
        {"OFF|ON", 2, 0, "OFF"},  {"OFF|ON", 2, 1, "ON"},  {"OFF|ON", 2, 2, ""},
        {"A||C", 3, 1, ""},       {"A||C", 3, 2, "C"},     {"A|B", 5, 3, ""},
        {"FALSE|TRUE", 1, 1, ""}, {"", 1, 0, ""},
    };
    for (const SCase& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.pszList << " " << c.u32Index);
        EXPECT_EQ(CParserCmdTypes::getKeyword(c.pszList, c.u32Count, c.u32Index), c.pszExpected);
    }
}
}  // namespace command_match_test
