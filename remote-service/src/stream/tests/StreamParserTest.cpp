// The stream command tables: their shape, the channel of a command text, and
// random and mutated lines through both, under the parser's invariants.

#include "stream/StreamParser.h"

#include "parser/testing/ParserInvariants.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace stream_parser_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Rows are compared by index, so the order of the tables is fixed here as well as their contents.
// Moving a row in a parser's table means moving it here.
TEST(StreamTables, RowsChannelsAndListTypes)
{
    struct SRow
    {
        const char* pszKeyword;
        // Channels count from 0 here, unlike the ids on the wire: SPLLOG is 0 in the table but 1
        // in a package, WEATHER is 2 but 4.
        int32_t i32Channel;
        uint32_t u32ListType;
    };
    const SRow aBinary[] = {
        {"SPLLOG:FROM", 0, 11}, {"SPLLOG:LIVE", 0, 14}, {"SPLLOG", 0, 13},    {"SPLLOG:STOP", 0, 1},
        {"AUDIO:FROM", 1, 20},  {"AUDIO", 1, 21},       {"WEATHER:FROM", 2, 17}, {"WEATHER:LIVE", 2, 1},
        {"WEATHER", 2, 19},     {"WEATHER:STOP", 2, 1}, {"SOH", 3, 1},        {"SOH:STOP", 3, 1},
        {"SPLREP", 4, 13},      {"SPLREP:FROM", 4, 11}, {"SPLREP:STOP", 4, 1},
    };
    const SRow aText[] = {
        {"SPLLOG", 0, 13},   {"SPLLOG:FROM", 0, 11}, {"SPLLOG:STOP", 0, 1},  {"AUDIO:FROM", 1, 20},
        {"AUDIO", 1, 21},    {"WEATHER", 2, 19},     {"WEATHER:FROM", 2, 17}, {"WEATHER:STOP", 2, 1},
        {"SOH", 3, 1},       {"SOH:STOP", 3, 1},     {"SPLREP", 4, 13},      {"SPLREP:FROM", 4, 11},
        {"SPLREP:STOP", 4, 1}, {"SYSTem:CONFiguration", -1, 8},
    };
    CStreamParser binary(1);
    CTextStreamParser text(3);
    const auto check = [](const CStreamParserBase& parser, const CParserCmdTypes::RemoteCommandsSpec* pTable,
                          const SRow* pRows, std::size_t n) {
        // The closing empty row is counted, so 15 binary rows give 16. A wrong count leaves the
        // lambda at once, before the loop could index past the table.
        ASSERT_EQ(parser.getCommandCount(), n + 1);
        for (uint32_t i = 0; i < n; ++i)
        {
            SCOPED_TRACE(pRows[i].pszKeyword);
            EXPECT_STREQ(pTable[i].pszKeyword, pRows[i].pszKeyword);
            EXPECT_EQ(pTable[i].u8Query, 0u);
            EXPECT_EQ(parser.getCmdListItemData(i), pRows[i].i32Channel);
            EXPECT_EQ(parser.getCommandParamListType(i), pRows[i].u32ListType);
        }
        EXPECT_STREQ(pTable[n].pszKeyword, "");
        // An index well beyond the table must be answered with the system row instead of a read
        // outside it.
        EXPECT_EQ(parser.getCmdListItemData(static_cast<uint32_t>(n + 5)), CStreamParserBase::SYSTEM_ROW);
    };
    check(binary, CStreamParser::m_sSpecStreamRemoteCommand, aBinary, std::size(aBinary));
    check(text, CTextStreamParser::m_sSpecStreamRemoteCommand, aText, std::size(aText));
    EXPECT_EQ(binary.getObjectControlData(), 1u);
    EXPECT_EQ(text.getObjectControlData(), 3u);
}

TEST(StreamTables, TheChannelOfACommandText)
{
    struct SCase
    {
        std::string strText;
        bool bFound;
        uint32_t u32Channel;
    };
    // A keyword has to match at the start, after blanks and tabs and in either case, but what
    // follows it is free: "SOHX" is still channel 3. A shortened keyword such as "SPLLO" finds
    // nothing, nor does one with a NUL inside.
    const SCase aCases[] = {
        {"SPLLOG:LIVE LAEQ", true, 0}, {"  \tspllog", true, 0}, {"AUDIO:XYZ", true, 1},
        {"weather:live", true, 2},     {"SOHX", true, 3},       {"SPLREPORT", true, 4},
        {"SPLLO", false, 0},           {"", false, 0},          {"   ", false, 0},
        {"XSPLLOG", false, 0},         {std::string("SPL\0LOG", 7), false, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::PrintToString(c.strText));
        // 99 is no channel, so a found case passes only if the call really writes its result.
        uint32_t u32Channel = 99;
        EXPECT_EQ(CStreamParserBase::commandStartsWithStreamingChannel(c.strText.data(), c.strText.size(),
                                                                       u32Channel),
                  c.bFound);
        if (c.bFound)
        {
            EXPECT_EQ(u32Channel, c.u32Channel);
        }
    }
    // The length given ends the comparison.
    uint32_t u32Channel = 0;
    // Only "SPLLO" may be looked at, although the memory holds the whole keyword.
    EXPECT_FALSE(CStreamParserBase::commandStartsWithStreamingChannel("SPLLOG", 5, u32Channel));
    // Channels run from 0 to 4, so 5 is the first index without keywords.
    EXPECT_EQ(CStreamParserBase::getChannelKeywords(5), nullptr);
    EXPECT_EQ(CStreamParserBase::getChannelIdOfKeywords(5), 0u);
}

TEST(StreamTables, AnyLineKeepsBothParsersSound)
{
    const char* const kapszSeeds[] = {
        "SPLLOG:FROM \"2024-03-10 12:34:56.789\",LAEQ OCT12_AEQ 3OCT36_AEQ,5",
        "SPLLOG 1000,LCEQ-LAEQ LAEQ_G1 OCT5_NL,-1",
        "SPLLOG:LIVE LAEQ LN7",
        "AUDIO:FROM \"2024-03-10 12:34\",0.5;AUDIO 5,7200",
        "WEATHER:FROM \"2024-03-10 12:34\";WEATHER:LIVE;:WEATHER:STOP",
        "SOH;SOH:STOP;SPLREP 0,LAEQ;SPLREP:STOP",
        "SYSTem:CONFiguration \"c1\",QUJD",
    };
    const char* const kapszTokens[] = {"SPLLOG", "AUDIO", "WEATHER", "SOH", "SPLREP", ":FROM", ":LIVE", ":STOP",
                                       "SYST:CONF", " ", ",", ";", "\"", "OCT", "3OCT", "\xA7", "_AEQ", "12",
                                       "-", ".", "LAEQ", "2024-03-10 12:34", "1E44", "#", "'", ""};
    // The fixed seed gives the same sequence of lines in each run, so a failing line can be met
    // again.
    std::mt19937_64 random(0x57EA4u);
    // n must not be 0, as the remainder would be undefined; hence the "+ 1" for insert positions
    // and the check for an empty string before erasing.
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const auto next = [&]() {
        std::string s = kapszSeeds[below(std::size(kapszSeeds))];
        // Between one and six changes are stacked on a seed, so most of its structure tends to
        // survive and the parser gets beyond the first keyword.
        for (std::size_t n = 1 + below(6); n > 0; --n)
        {
            const std::size_t at = below(s.size() + 1);
            switch (below(4))
            {
                case 0: s.insert(at, 1, static_cast<char>(below(256))); break;
                case 1: {
                    // A C string cannot hold a NUL, so the empty token stands for one.
                    const char* psz = kapszTokens[below(std::size(kapszTokens))];
                    s.insert(at, *psz ? std::string(psz) : std::string(1, '\0'));
                    break;
                }
                case 2:
                    if (!s.empty())
                        s.erase(below(s.size()), 1 + below(8));
                    break;
                default: s += std::string(";") + kapszSeeds[below(std::size(kapszSeeds))]; break;
            }
        }
        return s;
    };

    // Both parsers live through all lines, so state left behind by one line would meet the next.
    CStreamParser binary(0);
    CTextStreamParser text(2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    uint32_t u32Lines = 0;
    for (; u32Lines < 100000 && std::chrono::steady_clock::now() < deadline; ++u32Lines)
    {
        const std::string strLine = next();
        // The copy holds exactly the line's bytes. Unlike the string it has no NUL behind it, so a
        // read past the given length leaves the buffer and a memory checker can see it.
        const std::vector<char> line(strLine.begin(), strLine.end());
        ASSERT_EQ(checkLine(binary, CStreamParser::m_sSpecStreamRemoteCommand, line.data(), line.size()), "")
            << testing::PrintToString(strLine);
        ASSERT_EQ(checkLine(text, CTextStreamParser::m_sSpecStreamRemoteCommand, line.data(), line.size()), "")
            << testing::PrintToString(strLine);
    }
    // The loop may end on time instead of on its count; this keeps a slow run from passing with
    // hardly any lines tried.
    EXPECT_GT(u32Lines, 10000u);
}
}  // namespace
}  // namespace stream_parser_test
