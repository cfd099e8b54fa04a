#include "explorer/ScrollList.h"
#include "files/tests/FilesTestTools.h"
#include "TestProgramIds.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace scroll_list_test
{

using namespace Qor_Engine;
namespace fs = std::filesystem;

namespace
{
struct SScrollCase
{
    uint32_t u32First, u32Count, u32Total;
    uint32_t u32WantFirst, u32WantCount;
};

constexpr uint32_t kMax = std::numeric_limits<uint32_t>::max();

// A list whose window position a test can set, as the derived explorers do.
class CTestScrollList : public CScrollList
{
public:
    CTestScrollList() : CScrollList(RECORDER) {}
    void scrollTo(uint32_t u32First) { m_u32FirstVisibleIndex = u32First; }
};

DirListEntry entryNamed(const char* pszName)
{
    DirListEntry entry{};
    std::strncpy(entry.m_szName, pszName, sizeof(entry.m_szName) - 1);
    entry.m_u32Mode = 0x8000u;
    return entry;
}
}  // namespace

TEST(ScrollListBase, WindowIsFittedIntoTheList)
{
    const SScrollCase aCases[] = {
        {0, 13, 5, 0, 5},          // larger than the list: the whole list
        {3, 13, 5, 0, 5},          // ... from the top, wherever it was asked for
        {10, 13, 20, 7, 13},       // runs past the end: moved back to end at the last entry
        {2, 13, 20, 2, 13},        // fits: left alone
        {7, 13, 20, 7, 13},        // ends exactly at the last entry
        {8, 13, 20, 7, 13},
        {5, 0, 0, 0, 0},           // empty list
        {0, 0, 20, 0, 0},
        {25, 0, 20, 20, 0},        // an empty window past the end moves to the end
        // A first index from a display near 2^32 must not wrap first + count
        // into a small number and pass for a fitting window.
        {kMax - 5, 13, 20, 7, 13},
        {kMax, 1, kMax, kMax - 1, 1},
    };
    for (const SScrollCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "first " << c.u32First << " count " << c.u32Count << " total " << c.u32Total);
        uint32_t u32First = c.u32First;
        uint32_t u32Count = c.u32Count;
        CScrollListBase::validateAndAdjustScrollSizes(u32First, u32Count, c.u32Total);
        EXPECT_EQ(u32First, c.u32WantFirst);
        EXPECT_EQ(u32Count, c.u32WantCount);
    }
}

TEST(ScrollListBase, AdjustedWindowAlwaysLiesInsideTheList)
{
    // Checked in 64 bits, where nothing wraps, over small values and the
    // values next to the 32-bit limit.
    const uint32_t aValues[] = {0, 1, 2, 5, 13, 20, 1000, kMax / 2, kMax - 13, kMax - 1, kMax};
    for (uint32_t u32Total : aValues)
        for (uint32_t u32First0 : aValues)
            for (uint32_t u32Count0 : aValues)
            {
                uint32_t u32First = u32First0;
                uint32_t u32Count = u32Count0;
                CScrollListBase::validateAndAdjustScrollSizes(u32First, u32Count, u32Total);
                SCOPED_TRACE(testing::Message() << u32First0 << "," << u32Count0 << "," << u32Total);
                EXPECT_LE(uint64_t{u32First} + u32Count, uint64_t{u32Total});
                EXPECT_EQ(u32Count, std::min(u32Count0, u32Total));
                if (uint64_t{u32First0} + u32Count0 <= u32Total)
                {
                    EXPECT_EQ(u32First, u32First0);
                }
            }
}

TEST(ScrollList, FindNameGivesTheFirstExactMatch)
{
    CTestScrollList list;
    EXPECT_EQ(list.findName("Hall"), -1);
    EXPECT_EQ(list.findName(""), -1);

    list.directory().addEntryToFront(entryNamed("Hall"));
    list.directory().addEntryToFront(entryNamed("hall"));
    list.directory().addEntryToFront(entryNamed("Hall"));
    list.directory().addEntryToFront(entryNamed("Room"));
    // Room, Hall, hall, Hall
    EXPECT_EQ(list.findName("Hall"), 1);
    EXPECT_EQ(list.findName("hall"), 2);
    EXPECT_EQ(list.findName("HALL"), -1);
    EXPECT_EQ(list.findName("Hal"), -1);
    EXPECT_EQ(list.findName("Room"), 0);
    EXPECT_EQ(list.findName(nullptr), -1);
}

TEST(ScrollList, ResetEmptiesTheListingAndKeepsItsPath)
{
    zeltest::CTempRoot root;
    const fs::path folder = root.path() / "media" / "SdCard1";
    zeltest::makeFile(folder / "a.txt");
    zeltest::makeFile(folder / "b.txt");

    CTestScrollList list;
    EXPECT_EQ(list._xid(), RECORDER);
    EXPECT_EQ(list.firstVisibleIndex(), 0u);
    ASSERT_TRUE(list.directory().scandir(folder.string(), CDirectory::SCAN_SKIP_PARENT, nullptr));
    ASSERT_EQ(list.directory().count(), 2u);
    list.scrollTo(1);

    list.resetList();
    EXPECT_EQ(list.directory().count(), 0u);
    EXPECT_FALSE(list.directory().isScanOk());
    EXPECT_EQ(list.directory().scanPath(), folder.string());
    EXPECT_EQ(list.firstVisibleIndex(), 0u);
    EXPECT_EQ(list.findName("a.txt"), -1);
}
}  // namespace scroll_list_test
