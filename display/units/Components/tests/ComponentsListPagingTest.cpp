// The paging rule of the service-fed lists as a table of top-row changes,
// and the entry cache that must not hand out another page's entry.

#include "Components/ComponentsListPaging.h"

#include <gtest/gtest.h>

#include <string>

namespace components_list_paging_test
{
namespace
{
// One change of the top row: the page held and the slide flag before it, the new top, and the
// request expected in return.
struct SStep
{
    int32_t PageFirst;
    int32_t PageLast;
    bool SlideStarted;
    int32_t NewTop;
    int32_t Requested;   // NO_REQUEST: none
};

constexpr int32_t NONE = ComponentsListPaging::NO_REQUEST;

TEST(ComponentsListPaging, RequestsThePageBeyondTheRowsOnScreen)
{
    struct SCase
    {
        const char* What;
        int32_t N;
        int32_t Rows;
        int32_t StartTop;
        SStep Step;
    };
    // With 7 rows, going forward from 0 to 6 asks for 6 + 7 = 13, which lies past the page's last
    // row 12; going to 4 gives 11, which the page holds. Going back from 20 to 13 reaches the
    // page's first row and asks for 13 - 7 = 6. Near the end, 90 + 7 = 97 is lowered to 100 - 7 =
    // 93.
    const SCase aCases[] = {
        {"forward past the page", 100, 7, 0, {0, 12, false, 6, 13}},
        {"forward inside the page", 100, 7, 0, {0, 12, false, 4, NONE}},
        {"back before the page", 100, 7, 20, {13, 25, false, 13, 6}},
        {"back inside the page", 100, 7, 20, {13, 25, false, 15, NONE}},
        {"forward near the end stops a screenful before it", 100, 7, 80, {80, 92, false, 90, 93}},
        {"a list that fits never asks forward", 5, 7, 0, {0, 4, false, 3, NONE}},
        {"a list that fits, even sliding", 5, 7, 0, {0, 4, true, 3, NONE}},
        {"the first change of a slide asks inside the page", 100, 7, 0, {0, 12, true, 1, 8}},
        {"back from a slide asks inside the page", 100, 7, 20, {13, 25, true, 19, 12}},
        {"the top asks for the start", 100, 7, 20, {13, 25, false, 0, 0}},
        {"a negative top asks for the start", 100, 7, 20, {13, 25, false, -3, 0}},
        {"the same top asks nothing", 100, 7, 20, {13, 25, true, 20, NONE}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.What);
        ComponentsListPaging paging;
        paging.NumOfAllEntries = c.N;
        paging.VisibleRows = c.Rows;
        paging.SlideIndex = c.StartTop;
        paging.PageFirst = c.Step.PageFirst;
        paging.PageLast = c.Step.PageLast;
        paging.SlideStarted = c.Step.SlideStarted;
        EXPECT_EQ(paging.OnSetSlideIndex(c.Step.NewTop), c.Step.Requested);
        // A negative top is stored as 0: -3 becomes 0.
        EXPECT_EQ(paging.SlideIndex, std::max(c.Step.NewTop, 0));
        // A request ends the slide's claim; a change that asks nothing keeps it.
        if (c.Step.Requested > 0)
        {
            EXPECT_FALSE(paging.SlideStarted);
        }
    }
}

TEST(ComponentsListPaging, OnlyTheFirstChangeOfASlideForcesARequest)
{
    ComponentsListPaging paging;
    paging.NumOfAllEntries = 100;
    paging.VisibleRows = 7;
    paging.PageFirst = 0;
    paging.PageLast = 12;
    paging.SlideStarted = true;
    // Row 1 + 7 = 8 is already in the page 0..12, so only the slide flag causes this request. The
    // request clears the flag, and the next step to 2 finds row 9 in the page and asks nothing.
    EXPECT_EQ(paging.OnSetSlideIndex(1), 8);
    EXPECT_EQ(paging.OnSetSlideIndex(2), NONE);
}

TEST(ComponentsListPaging, CapsThePeersCountAndRefusesPagesOutsideIt)
{
    struct SCount
    {
        uint32_t Sent;
        int32_t ItemHeight;
        int32_t Used;
    };
    // The cap keeps count times height within int32. For 85 px it is 25264513 entries, which make
    // 2147483605 px; one more entry would exceed INT32_MAX. A height of 0 counts as 1, so 7 stays
    // 7.
    const SCount aCounts[] = {
        {100, 85, 100},
        {0, 85, 0},
        {0x80000000u, 1, INT32_MAX},
        {0xFFFFFFFFu, 85, INT32_MAX / 85},
        {INT32_MAX / 85 + 1, 85, INT32_MAX / 85},   // rows would overflow int32
        {INT32_MAX / 85, 85, INT32_MAX / 85},
        {7, 0, 7},
    };
    for (const SCount& c : aCounts)
    {
        SCOPED_TRACE(testing::Message() << c.Sent << " entries of " << c.ItemHeight);
        const int32_t iUsed = ComponentsListPaging::CapEntryCount(c.Sent, c.ItemHeight);
        EXPECT_EQ(iUsed, c.Used);
        // Widened before the multiplication, so that the check cannot overflow itself.
        EXPECT_LE(static_cast<int64_t>(iUsed) * std::max(c.ItemHeight, 1), INT32_MAX);
    }
    struct SPage
    {
        uint32_t First;
        uint32_t Last;
        int32_t Count;
        bool Fits;
    };
    // A page fits if First <= Last and Last < Count. 99..99 of 100 is the last entry alone, 0..100
    // runs one past it, and a list without entries accepts no page.
    const SPage aPages[] = {
        {0, 12, 100, true},         {13, 25, 100, true},        {99, 99, 100, true},  {0, 100, 100, false},
        {26, 13, 100, false},       {0xFFFFFFFFu, 5, 100, false}, {0, 0, 0, false},   {5, 0xFFFFFFFFu, 100, false},
    };
    for (const SPage& p : aPages)
    {
        SCOPED_TRACE(testing::Message() << "page " << p.First << ".." << p.Last << " of " << p.Count);
        EXPECT_EQ(ComponentsListPaging::PageFits(p.First, p.Last, p.Count), p.Fits);
    }
}

TEST(ComponentsListCache, ARowWhosePageHasNotArrivedShowsNothing)
{
    TComponentsListCache<std::string> cache;
    for (int32_t i = 0; i <= 12; ++i)
        cache.Put(i, "entry " + std::to_string(i));
    // Entries 0..12 are in the cache, each under its own index.
    EXPECT_EQ(cache.At(8), "entry 8");
    // Rows 40..46 share slots 8..14 with the page received: they stay empty.
    for (int32_t i = 40; i <= 46; ++i)
    {
        EXPECT_EQ(cache.At(i), "") << "row " << i;
    }
    // 40 and 8 share a slot, being 32 apart, so storing entry 40 displaces entry 8, and row 8 must
    // then read as empty.
    cache.Put(40, "entry 40");
    EXPECT_EQ(cache.At(40), "entry 40");
    EXPECT_EQ(cache.At(8), "");
    EXPECT_EQ(cache.At(-1), "");
    // A negative index must be dropped. Wrapped by 32, -5 would land in slot 27, which is why row
    // 27 is read afterwards.
    cache.Put(-5, "bad");
    EXPECT_EQ(cache.At(27), "");
}
}  // namespace
}  // namespace components_list_paging_test
