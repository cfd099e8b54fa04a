// Random and mutated lines through the parser: it must stay within the line,
// end every line, keep its results consistent and forget the previous line.
// The same checks run under the sanitizers in the libFuzzer target; this test
// runs in every build, without clang.

#include "parser/RemoteParser.h"
#include "parser/testing/ParserInvariants.h"
#include "parser/testing/ParserTestTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace parser_random_lines_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Lines the command language knows, as a start for mutations.
const char* const kapszSeeds[] = {
    "MEAS:SLM:SPEC:RES 1/3;WEIG?",
    "MEAS:SLM:SPEC:RES 1/3;:MEAS:SLM:RTA:RESO?",
    "MEAS:FUNC?;*IDN?;DECI?",
    "MEAS:SLM:123? LAS,LAF,LAEQ,L95%",
    "MEAS:SLM:SPEC? 95.5%,EQ,Exposition",
    "MEAS:SLM:GLEQ3 10SEC;GLEQ2?",
    "MEAS:TIM:SET:SING 1.5E3",
    "TEST:FREQ 1.5E3 KHZ",
    "TEST:LEV #H1F DBSPL",
    "TEST:BOOL ON,0.5",
    "TEST:LIST (1,2.5,-3/4)",
    "TEST:POSL (0,255,7/9)",
    "TEST:BLOC #15he,lo , rest",
    "SYST:CONF:FILE:LOAD 'it''s';*RST",
    "SYST:DATE \"2024-05-01 12:30:45.5\"",
    "VMD:MICSVC:TEDSLIGHT 4188,50.1,2024-01-31,'AB',SHOW_CAL_DATE",
    "VMD:MICSVC:ADAPTER:SERIAL 4188,12345,TRUE",
    "VMD:DS2431:PAGE1 LAS LAF L90% ON",
    "SENS:VOLT:DC?;TEST:SUFF7:CHAN12;TEST:CHO 12.5;TEST:MODE ,MAN",
};

const char* const kapszTokens[] = {
    "MEAS", "MEASURE", ":", ";", ",", " ", "SLM", "SPEC", "RTA", "RES", "RESO", "WEIG?", "*IDN?", "*RST",
    "FUNC?", "GLEQ", "123?", "TEST:", "BLOC ", "LIST ", "BOOL ", "FREQ ", "CHO ", "SYST:DATE ", "#", "#H",
    "#Q", "#B", "#1", "#2", "#9", "#0", "'", "''", "\"", "(", ")", "/", "E", "E-", "E+44", "1E44", ".", "-",
    "%", "\xA7", "KHZ", "DBSPL", "ON", "OFF", "1/3", "LAS", "L95%", "2024-02-29 23:59:60.999", "\r", "\t",
    "" /* a zero byte */, "4294967296", "99999999999999999999999",
};

class CLineMaker
{
public:
    explicit CLineMaker(uint64_t u64Seed) : m_Random(u64Seed) {}

    std::string next()
    {
        switch (below(5)) {
            case 0: return randomBytes(0, 255);
            case 1: return randomBytes(32, 126);
            case 2: return tokens();
            default: return mutate(kapszSeeds[below(std::size(kapszSeeds))]);
        }
    }

private:
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(m_Random() % n); }
    char anyByte() { return static_cast<char>(below(256)); }

    std::string randomBytes(int iLow, int iHigh)
    {
        std::string s(below(120), ' ');
        for (char& c : s) {
            c = static_cast<char>(iLow + static_cast<int>(below(static_cast<std::size_t>(iHigh - iLow + 1))));
        }
        return s;
    }

    std::string tokens()
    {
        std::string s;
        for (std::size_t n = 1 + below(24); n > 0; --n) {
            const char* psz = kapszTokens[below(std::size(kapszTokens))];
            s += *psz ? std::string(psz) : std::string(1, '\0');
        }
        return s;
    }

    std::string mutate(std::string s)
    {
        for (std::size_t n = 1 + below(6); n > 0; --n) {
            const std::size_t uAt = s.empty() ? 0 : below(s.size() + 1);
            switch (below(6)) {
                case 0:
                    s.insert(uAt, 1, anyByte());
                    break;
                case 1:
                    s.insert(uAt, kapszTokens[below(std::size(kapszTokens))]);
                    break;
                case 2:
                    if (!s.empty()) {
                        s.erase(below(s.size()), 1 + below(8));
                    }
                    break;
                case 3:
                    if (!s.empty()) {
                        s[below(s.size())] = anyByte();
                    }
                    break;
                case 4:
                    s.insert(uAt, s.substr(below(s.size() + 1), below(16)));
                    break;
                default:
                    s += ';';
                    s += kapszSeeds[below(std::size(kapszSeeds))];
                    break;
            }
        }
        return s;
    }

    std::mt19937_64 m_Random;
};
}  // namespace

TEST(ParserRandomLines, AnyLineKeepsTheParserSound)
{
    constexpr uint32_t LINES = 300000;
    // The time is the test thread's own processor time: a busy machine that
    // shares the processors out stretches the run, never shortens it.
    const auto cpuNow = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    };
    const auto deadline = cpuNow() + std::chrono::seconds(20);

    CLineMaker maker(0x5EEDC0DEu);
    CRemoteParser parser(kaParserTestTable);
    uint32_t u32Lines = 0;
    uint32_t u32Good = 0;
    for (; u32Lines < LINES; ++u32Lines) {
        if ((u32Lines & 1023) == 0 && cpuNow() > deadline) {
            break;
        }
        const std::string strLine = maker.next();
        // An exact-size copy, not terminated, so a read past the end shows
        // under a sanitizer.
        const std::vector<char> line(strLine.begin(), strLine.end());
        uint32_t au32Errors[64] = {};
        uint32_t u32Commands = 0;
        const std::string strFault =
            checkLine(parser, kaParserTestTable, line.data(), line.size(), au32Errors, 64, &u32Commands);
        ASSERT_EQ(strFault, "") << "line " << u32Lines << ": " << testing::PrintToString(strLine);

        // What the parser kept from the previous line must not matter.
        if ((u32Lines & 7) == 0) {
            CRemoteParser fresh(kaParserTestTable);
            uint32_t au32Fresh[64] = {};
            uint32_t u32FreshCommands = 0;
            checkLine(fresh, kaParserTestTable, line.data(), line.size(), au32Fresh, 64, &u32FreshCommands);
            ASSERT_EQ(u32FreshCommands, u32Commands) << testing::PrintToString(strLine);
            for (uint32_t i = 0; i < u32Commands && i < 64; ++i) {
                ASSERT_EQ(au32Fresh[i], au32Errors[i]) << "command " << i << " of " << testing::PrintToString(strLine);
            }
        }
        for (uint32_t i = 0; i < u32Commands && i < 64; ++i) {
            u32Good += au32Errors[i] == 0 ? 1 : 0;
        }
    }
    // The lines must reach the translators, not only the keyword matching.
    EXPECT_GT(u32Good, u32Lines / 10) << "good commands among " << u32Lines << " lines";
    EXPECT_GT(u32Lines, 50000u) << "too few lines within the time";
}
}  // namespace parser_random_lines_test
