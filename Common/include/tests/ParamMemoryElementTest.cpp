/*
 * Binds memory cells to parameters, then reads, writes, compares and assigns them, checking size,
 * value and logged assertions after each step. A cell takes its size and default value from the
 * parameter given to init, and set, get and the comparisons then work on that many bytes. Refusals
 * are observed through a log capture, which is created before the cells are used. The last test
 * shares one cell between a writing and a reading thread and looks for words mixed from two
 * values.
 */
#include "ParamMemoryElement.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

namespace param_memory_element_test
{

using namespace Qor_Engine;

namespace
{
// Message text searched for in the captured log; the assignment test expects it zero times for
// equal sizes and once after a mismatch.
constexpr const char* SIZE_ASSERT = "Assertion Failed Expression : m_Size == src.m_Size";

// Offers get only 599 of the 600 zeroed bytes, so the last byte stays zero and the result ends
// even if a cell were filled without a terminator.
std::string textOf(const CParamMemoryElement& cell)
{
    std::array<char, 600> aText{};
    cell.get(aText.data(), static_cast<unsigned int>(aText.size() - 1));
    return aText.data();
}
}  // namespace

TEST(ParamMemoryElement, StartsUnboundAndEqualToEverything)
{
    CParamMemoryElement cell;
    EXPECT_EQ(cell.getParam(), CParams::UNDEF);
    EXPECT_EQ(cell.getSize(), 0u);
    // An unbound cell has size 0, so a comparison has no bytes to disagree on, whatever the
    // pattern.
    const uint32_t u32Any = 0xDEADBEEF;
    EXPECT_TRUE(cell.isEqual(&u32Any));
    EXPECT_TRUE(cell.isEqual8(&u32Any));
    EXPECT_TRUE(cell.isEqual32(&u32Any));
}

TEST(ParamMemoryElement, BindsWithTheDataTypeSizeAndTheDefault)
{
    struct SCase
    {
        CParams::Enum eMember;
        unsigned int u32Size;
        const char* pszText;  // for texts; null for a word
        uint32_t u32FirstWord;
    };
    const SCase aCases[] = {
        {CParams::SLM_TIMER_SET_REPEAT, 4, nullptr, 1800000},
        {CParams::SLM_GLIDLEQ_4, 4, nullptr, 10},                 // a set member: "60 min"
        {CParams::GPS_LATITUDE, 8, nullptr, 0},                   // -0.0: the low word first
        {CParams::FW_VERSION_STR, 116, "unknown", 0},
        {CParams::DOTNETSVR_NXR_STATUS_STRING, 500, "", 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[c.eMember]);
        CParamMemoryElement cell;
        cell.init(c.eMember);
        EXPECT_EQ(cell.getParam(), c.eMember);
        EXPECT_EQ(cell.getSize(), c.u32Size);
        if (c.pszText)
        {
            EXPECT_EQ(textOf(cell), c.pszText);
            // isEqual takes no length, so the buffer must cover the cell's whole size; 500 bytes
            // fits the largest case. For "unknown", 7 letters are followed by zeros up to byte
            // 115.
            std::array<char, 500> aZeros{};
            std::memcpy(aZeros.data(), c.pszText, std::strlen(c.pszText));
            EXPECT_TRUE(cell.isEqual(aZeros.data()));  // the rest of the text is zero
        }
        else
        {
            // Starts as all ones, so a get that wrote nothing could not pass for an expected 0.
            uint32_t u32Word = 0xFFFFFFFF;
            cell.get(&u32Word, 4);
            EXPECT_EQ(u32Word, c.u32FirstWord);
        }
    }

    CParamMemoryElement latitude;
    latitude.init(CParams::GPS_LATITUDE);
    // The bits of the double -0.0: only the sign bit is set. Comparing bits matters, because as
    // numbers -0.0 and 0.0 are equal.
    const uint64_t u64Undefined = 0x8000000000000000ull;
    EXPECT_TRUE(latitude.isEqual(&u64Undefined));
}

TEST(ParamMemoryElement, GetCopiesTheSmallerOfTheTwoLengths)
{
    CParamMemoryElement word;
    word.init(CParams::SLM_RECORDING_INTERVAL);  // 1000 = 0x000003E8
    // The filler 0xAA shows which bytes get touched: a length of 2 copies the low half E8 03 and
    // leaves the other two alone.
    std::array<uint8_t, 4> aTwo = {0xAA, 0xAA, 0xAA, 0xAA};
    word.get(aTwo.data(), 2);
    EXPECT_EQ(aTwo, (std::array<uint8_t, 4>{0xE8, 0x03, 0xAA, 0xAA}));

    CParamMemoryElement text;
    text.init(CParams::PROJECT_NAME_SAVE);
    // Wider than the 116-byte cell: bytes 0 to 115 come from the cell, and from 116 on the filler
    // must survive although get was offered 200.
    std::array<uint8_t, 200> aWide;
    aWide.fill(0xEE);
    text.get(aWide.data(), static_cast<unsigned int>(aWide.size()));
    EXPECT_STREQ(reinterpret_cast<const char*>(aWide.data()), "MyProject");
    EXPECT_EQ(aWide[115], 0);
    EXPECT_EQ(aWide[116], 0xEE);
    EXPECT_EQ(aWide[199], 0xEE);
}

TEST(ParamMemoryElement, SetThenCompareAlignedAndUnalignedAlike)
{
    CParamMemoryElement cell;
    cell.init(CParams::SLM_LIMIT_DB_RED_VAL_1);
    // 97.5 has an exact float representation (0x42C30000), so the value read back can be compared
    // without a tolerance.
    const float f32Value = 97.5f;
    cell.set(&f32Value);
    float f32Back = 0;
    cell.get(&f32Back, 4);
    EXPECT_EQ(f32Back, 97.5f);

    // The same four bytes at an aligned and at an odd address, equal and
    // differing in the last byte.
    alignas(4) std::array<uint8_t, 12> aBuffer{};
    uint8_t* pu8Aligned = aBuffer.data();
    // The base is a multiple of 4, so 5 bytes further can never be word aligned; the four bytes
    // end at index 8, inside the buffer.
    uint8_t* pu8Odd = aBuffer.data() + 5;
    ASSERT_TRUE(cell.isAligned32(pu8Aligned));
    ASSERT_FALSE(cell.isAligned32(pu8Odd));
    for (uint8_t* p : {pu8Aligned, pu8Odd})
    {
        std::memcpy(p, &f32Value, 4);
        EXPECT_TRUE(cell.isEqual(p));
        EXPECT_TRUE(cell.isEqual8(p));
        // Changes only the fourth byte, 0x42 to 0x43, so a comparison that stopped after three
        // bytes would still report equality.
        p[3] ^= 0x01;
        EXPECT_FALSE(cell.isEqual(p));
        EXPECT_FALSE(cell.isEqual8(p));
    }
}

TEST(ParamMemoryElement, AssignmentCopiesTheValueAndAssertsOnUnequalSizes)
{
    zeltest::CLogCapture log;
    CParamMemoryElement first, second;
    first.init(CParams::SLM_PERCENTILE_1);   // 1.0
    second.init(CParams::SLM_PERCENTILE_7);  // 99.0
    first = second;
    float f32Value = 0;
    first.get(&f32Value, 4);
    EXPECT_EQ(f32Value, 99.0f);
    EXPECT_EQ(first.getParam(), CParams::SLM_PERCENTILE_1);
    // Also the baseline for the count of 1 below, which must then come from the mismatched
    // assignment alone.
    EXPECT_EQ(log.count(CRIT, SIZE_ASSERT), 0u);

    // A 116-byte text into a 4-byte cell: asserted, then 4 bytes copied; the
    // target keeps its own parameter and size.
    CParamMemoryElement text;
    text.init(CParams::USER_NAME);  // "My Name"
    first = text;
    EXPECT_EQ(log.count(CRIT, SIZE_ASSERT), 1u);
    EXPECT_EQ(first.getSize(), 4u);
    EXPECT_EQ(first.getParam(), CParams::SLM_PERCENTILE_1);
    std::array<char, 4> aCopied{};
    first.get(aCopied.data(), 4);
    EXPECT_EQ(aCopied, (std::array<char, 4>{'M', 'y', ' ', 'N'}));
}

TEST(ParamMemoryElement, RebindsAndRefusesAMemberWithoutDefault)
{
    zeltest::CLogCapture log;
    CParamMemoryElement cell;
    cell.init(CParams::SLM_PERCENTILE_2);
    cell.init(CParams::CONFIG_DESCRIPTION);  // re-binding replaces size and value
    EXPECT_EQ(cell.getParam(), CParams::CONFIG_DESCRIPTION);
    EXPECT_EQ(cell.getSize(), 116u);
    EXPECT_EQ(textOf(cell), "");

    // DFLT_N is the first value beyond the accepted range. The refused init logs an assertion and
    // must leave the previous binding whole, not half replaced.
    cell.init(static_cast<CParams::Enum>(CParams::DFLT_N));
    EXPECT_EQ(log.count(CRIT, "member < CParams::DFLT_N"), 1u);
    EXPECT_EQ(cell.getParam(), CParams::CONFIG_DESCRIPTION);
    EXPECT_EQ(cell.getSize(), 116u);
}

TEST(ParamMemoryElementThreadSafety, AReaderSeesEveryWordOfAnAssignedValueWhole)
{
    // The core assigns its shadow cells to the live ones while other threads
    // read them (the signal processing asks the file switches): each word
    // read is the old or the new one, never part of each.
    CParamMemoryElement live, first, second;
    // All cells share one parameter, so the sizes agree and the assignments never run into the
    // size assertion.
    for (CParamMemoryElement* pCell : {&live, &first, &second})
        pCell->init(CParams::USER_NAME);
    // 115 letters plus the terminator fill the 116-byte cell exactly, which is also all that set
    // can read from the string. Each word holds one letter only, so something like "AABB" exposes
    // a torn word.
    const std::string astrTexts[2] = {std::string(115, 'A'), std::string(115, 'B')};
    first.set(astrTexts[0].c_str());
    second.set(astrTexts[1].c_str());
    // Must happen before the writer starts, or an early read could find the shorter default text
    // and be counted as torn.
    live = first;
    std::atomic<bool> bStop{false};
    std::thread writer([&] {
        for (int i = 0; !bStop.load(); ++i)
            live = (i & 1) != 0 ? second : first;
    });
    int iTornWords = 0;
    int iReads = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (; iReads < 5000 && std::chrono::steady_clock::now() < deadline; ++iReads)
    {
        const std::string strRead = textOf(live);
        // A length other than 115 means a zero byte turned up early or the terminator was lost, so
        // the word check is skipped for this read.
        if (strRead.size() != 115)
        {
            ++iTornWords;
            continue;
        }
        // Neighbouring words may differ, as only a single word has to be whole. The last step
        // starts at 112 and takes the remaining 3 letters.
        for (std::size_t u = 0; u < strRead.size(); u += 4)
        {
            const std::string strWord = strRead.substr(u, 4);
            if (strWord.find_first_not_of(strWord[0]) != std::string::npos)
                ++iTornWords;
        }
    }
    // The writer uses locals by reference, so it has to be stopped and joined before they go out
    // of scope.
    bStop = true;
    writer.join();
    EXPECT_EQ(iTornWords, 0);
    // Zero torn words would mean little if the deadline had cut the loop after a few reads.
    EXPECT_GT(iReads, 100);
}
}  // namespace param_memory_element_test
