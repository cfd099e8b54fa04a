// The error queue and the error texts that its list shows.

#include "LogCapture.h"
#include "api/CmdParserErrNo.h"
#include "api/RemoteErrorQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace error_queue_test
{

using namespace Qor_Engine;

namespace
{
// Builds the list text a test expects: strFirst once, then strEach iCount times, parted by a comma
// and a space. The separator is put in only when some text already stands, so an empty strFirst
// gives a list without a leading comma. For example "800", "70" and 2 give "800, 70, 70".
std::string joined(const std::string& strFirst, const std::string& strEach, int iCount)
{
    std::string s = strFirst;
    for (int i = 0; i < iCount; ++i) {
        s += (s.empty() ? "" : ", ") + strEach;
    }
    return s;
}
}  // namespace

// A read of an empty queue still has to answer something, so number 0 stands in for the missing
// entry. With the texts switched on, each number is followed by a bar and its quoted text, and the
// 0 is no exception.
TEST(RemoteErrorQueue, AnEmptyQueueReadsAsNoError)
{
    CRemoteErrorQueue queue;
    EXPECT_EQ(queue.getErrorList(), "0");
    queue.enableAddErrorTextsToList(true);
    EXPECT_EQ(queue.getErrorList(), "0|\"No error\"");
}

TEST(RemoteErrorQueue, ReadingGivesEveryEntryOldestFirstAndEmptiesTheQueue)
{
    CRemoteErrorQueue queue;
    queue.push(70);
    queue.push(40);
    queue.push(1002);
    EXPECT_EQ(queue.getErrorList(), "70, 40, 1002");
    // The first read took the entries out, so a client that reads twice gets each error once.
    EXPECT_EQ(queue.getErrorList(), "0");

    queue.enableAddErrorTextsToList(true);
    queue.push(70);
    queue.push(970);
    EXPECT_EQ(queue.getErrorList(),
              "70|\"Command keywords were not recognized\", 970|\"PROGRAM LOST\"");
}

// The queue holds 50 entries, and the overflow entry takes one of those places. That leaves room
// for 49 real errors.
TEST(RemoteErrorQueue, AFullQueueKeepsTheNewest49BehindAnOverflowEntry)
{
    CRemoteErrorQueue queue;
    for (int i = 0; i < 60; ++i) {
        queue.push(70);
    }
    // 60 pushes end as one entry 800 and 49 entries 70, and size() counts the overflow entry too.
    EXPECT_EQ(queue.size(), 50u);
    EXPECT_EQ(queue.getErrorList(), joined("800", "70", 49));
    // The queue must be empty here, because the second half counts its own 55 pushes from nothing.
    EXPECT_EQ(queue.getErrorList(), "0");

    // Distinct numbers show which ones survive: 6..55 are the newest 50,
    // and the oldest of them (6) gives way to the overflow entry.
    for (uint32_t u = 1; u <= 55; ++u) {
        queue.push(u);
    }
    CRemoteErrorQueue::SEntry entry{};
    // pop() takes the oldest entry first, so the overflow entry comes out ahead of the errors that
    // outlived it.
    ASSERT_TRUE(queue.pop(entry));
    EXPECT_EQ(entry.u32ErrNo, 800u);
    for (uint32_t u = 7; u <= 55; ++u) {
        ASSERT_TRUE(queue.pop(entry));
        EXPECT_EQ(entry.u32ErrNo, u);
    }
    // 7 to 55 are 49 numbers, which with the 800 makes 50 pops. The next one finds nothing and
    // returns false.
    EXPECT_FALSE(queue.pop(entry));
}

// The boundary of the case above: the fiftieth error still finds a place, so no 800 shows up in
// the list.
TEST(RemoteErrorQueue, ExactlyFiftyErrorsFitWithoutOverflow)
{
    CRemoteErrorQueue queue;
    for (int i = 0; i < 50; ++i) {
        queue.push(40);
    }
    EXPECT_EQ(queue.getErrorList(), joined("", "40", 50));
}

// The texts setting is not part of what clear() resets, which is why resetControlApiState switches
// it off with a call of its own.
TEST(RemoteErrorQueue, ClearEmptiesButKeepsTheTextsSetting)
{
    CRemoteErrorQueue queue;
    queue.enableAddErrorTextsToList(true);
    queue.push(70);
    queue.clear();
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_TRUE(queue.isAddErrorTextsToListEnabled());
    EXPECT_EQ(queue.getErrorList(), "0|\"No error\"");
}

// The clock is read before and after the push, and the stamp must lie between the two. All are
// whole milliseconds, so equality has to be allowed: the three readings can fall into the same
// one.
TEST(RemoteErrorQueue, EntriesCarryTheRealTimeClock)
{
    CRemoteErrorQueue queue;
    const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    queue.push(70);
    const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    CRemoteErrorQueue::SEntry entry{};
    ASSERT_TRUE(queue.pop(entry));
    EXPECT_GE(static_cast<long long>(entry.u64TimeStampMs), static_cast<long long>(before));
    EXPECT_LE(static_cast<long long>(entry.u64TimeStampMs), static_cast<long long>(after));
}

// A number missing from the table gets a text by its range: 375 and 559 are configuration file
// errors, 971 and 979 API errors, and the others here parser errors. 369 and 980 lie just outside
// such ranges.
TEST(CmdParserErrNo, TextsOfTheTableAndOfTheRangesAroundIt)
{
    const struct
    {
        uint32_t u32Number;
        const char* pszText;
    } aCases[] = {
        {0, "No error"},
        {70, "Command keywords were not recognized"},
        {202, "IMPLEMENTATION ERROR: Parameter index is out of range"},
        {401, "Access to uninitialized mirror data"},
        {581, "Path is not relative (starts with '/' or '\\'"},
        {800, "Error queue overflow"},
        {810, "Input buffer overflow"},
        {1000, "OK"},
        {1055, "Audio recording permanently disabled"},
        // Configuration-file errors.
        {370, "Invalid configuration file header"},
        {371, "Unexpected empty configuration file header"},
        {375, "Unknown configuration file error"},
        {550, "Configuration File I/O error"},
        {552, "File I/O: unexpected content"},
        {559, "Unknown configuration file error"},
        {970, "PROGRAM LOST"},
        {971, "UNKNOWN API ERROR"},
        {979, "UNKNOWN API ERROR"},
        // Numbers the table skips, and everything beyond it.
        {1, "Unknown parser error"},
        {369, "Unknown parser error"},
        {980, "Unknown parser error"},
        {1010, "Unknown parser error"},
        {1056, "Unknown parser error"},
        {0xFFFFFFFF, "Unknown parser error"},
    };
    for (const auto& c : aCases) {
        EXPECT_STREQ(CCmdParserErrNo::getErrorText(c.u32Number), c.pszText) << c.u32Number;
    }
}

TEST(CmdParserErrNo, EveryNumberOfTheTableFindsItsOwnText)
{
    // The count is fixed here on purpose, so adding or removing an entry of the table means
    // changing this number as well.
    ASSERT_EQ(CCmdParserErrNo::m_pszErrorTexts.size(), 135u);
    // Called without an argument, the check runs over the program's own table, whose numbers must
    // rise strictly.
    EXPECT_TRUE(CCmdParserErrNo::validateOrderOfErrorCodes());
    for (const auto& entry : CCmdParserErrNo::m_pszErrorTexts) {
        EXPECT_STREQ(CCmdParserErrNo::getErrorText(entry.u32Number), entry.pszText) << entry.u32Number;
    }
}

TEST(CmdParserErrNo, AnOutOfOrderTableIsReported)
{
    zeltest::CLogCapture log;
    // Two neighbours are wrong: 5 after 5, since equal numbers do not rise, and 4 after 5. The
    // message looked for below belongs to the first pair, whose second entry is at position 2
    // counted from 0.
    const CCmdParserErrNo::SErrorText aBad[] = {{0, "a"}, {5, "b"}, {5, "c"}, {4, "d"}};
    EXPECT_FALSE(CCmdParserErrNo::validateOrderOfErrorCodes(aBad));
    EXPECT_EQ(log.count(ERROR, "Wrong error code order in tab: previous code 5 not less than current code 5 at tab pos 2"),
              1u);
}
}  // namespace error_queue_test
