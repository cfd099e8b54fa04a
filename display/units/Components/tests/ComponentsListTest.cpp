// The service-fed list on the widget bench: content records arrive through
// the parameter objects as the service would send them, page requests are
// read off the wire, touches and keys go through the root.

#include "Components/ComponentsList.h"
#include "Components/ComponentsListItem.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "ListBench.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace components_list_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kExplorerStartPid = 268;   // FILE_EXPLORER_SCROLL_TO_LIST_IDX
constexpr uint32_t kProjectStartPid = 328;    // PROJECT_LIST_SCROLL_IDX

void append(Bytes& bytes, const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// Builds a fixed-width text field. At most size - 1 bytes are copied, so the field always ends in
// a zero byte and longer text is cut. The size must be at least 1.
Bytes text(const std::string& str, size_t size)
{
    Bytes bytes(size, 0);
    std::memcpy(bytes.data(), str.data(), std::min(str.size(), size - 1));
    return bytes;
}

std::string nameOf(int32_t i)
{
    return "file " + std::to_string(i);
}

// An explorer window: N entries in all, rows first..last named by
// nameOf(i) + suffix; rows of the block beyond the window stay zero.
Bytes Explorer(uint32_t u32Count, int32_t iFirst, int32_t iLast, const std::string& strSuffix = "")
{
    Bytes bytes;
    // The block always carries 13 entries, however short the window is, so the fields after it
    // keep their offsets. An entry takes 4 + 4 + 116 + 116 = 240 bytes, with the name at offset 8.
    for (int32_t r = 0; r < 13; ++r)
    {
        const int32_t i = iFirst + r;
        Bytes entry = le32(0);
        append(entry, le32(0));
        append(entry, text(i <= iLast ? nameOf(i) + strSuffix : "", 116));
        append(entry, text("", 116));
        append(bytes, entry);
    }
    append(bytes, le32(u32Count));
    // Negative indices travel as their two's complement: -3 is sent as 0xFFFFFFFD. The tests for
    // bad windows depend on this.
    append(bytes, le32(static_cast<uint32_t>(iFirst)));
    append(bytes, le32(static_cast<uint32_t>(iLast)));
    append(bytes, le32(0));           // SortedBy
    append(bytes, text("/", 116));    // ActualPath
    append(bytes, le32(0));           // ProgressBarValue
    return bytes;
}

// A row that shows its entry's name, as the explorer rows do.
class CNamedRow : public ComponentsListItem
{
    KIT_CLASS(CNamedRow, ComponentsListItem, "Test::NamedRow")
public:
    // The list creates its rows from the class alone, with no arguments, so the style reaches them
    // through the static pointer. It must be set before the list builds a row.
    CNamedRow() { OnSetAppearance(s_pStyle); }
    // The fixture's style, whose backgrounds a probe tells apart.
    static inline CProbeRowStyle* s_pStyle = nullptr;
    // Shown is cleared first, so a row whose Parameter is null ends up empty and does not keep the
    // name of the entry it showed before. The casts then try the three entry types in turn, which
    // lets one row class serve every content record.
    void UpdateParameterData(KitObject* pSender) override
    {
        ComponentsListItem::UpdateParameterData(pSender);
        Shown = KitString();
        if (auto* pEntry = EwCastObject<StructsS_EXPLORER_ENTRY>(Parameter.get()); pEntry && pEntry->Name)
            Shown = pEntry->Name->String;
        else if (auto* pProject = EwCastObject<StructsS_PROJECT_ENTRY>(Parameter.get()); pProject && pProject->Name)
            Shown = pProject->Name->String;
        else if (auto* pFile = EwCastObject<StructsS_FILE_HISTORY_ENTRY>(Parameter.get()); pFile && pFile->Name)
            Shown = pFile->Name->String;
        Caption.OnSetFormatString(Shown);
    }
    KitString Shown;
};

// Keeps the rows the list signals.
class CRowLog : public KitObject
{
    KIT_CLASS(CRowLog, KitObject, "Test::ListRowLog")
public:
    // The rows are held by reference, so a test can still read one after the list has let go of
    // it.
    void On(KitObject* pSender) { Rows.push_back(EwCastObject<ComponentsListItem>(pSender)); }
    KitSlot Slot() { return KitSlot(this, &CRowLog::On); }
    std::vector<KitRef<ComponentsListItem>> Rows;
};

class ComponentsListTest : public WidgetBench
{
protected:
    // Seven rows of 50 px at (0, 100).
    static constexpr int32_t TOP = 100;
    // Seven rows of 50 px make a view of 350 px, from y = 100 to y = 450. The expected scroll
    // offsets and touch points are derived from these constants.
    static constexpr int32_t ROW = 50;
    static constexpr int32_t ROWS = 7;

    // Builds the list with its content parameter and its start parameter; pStart may be null for a
    // record that has no start index. Creating the list calls for an order: the static style
    // before any row exists, then the item class and height, then the parameters that bring in
    // data.
    ComponentsList* makeList(ParameterParameter* pContent, ParameterParameter* pStart)
    {
        m_Style = KitNew<CProbeRowStyle>();
        CNamedRow::s_pStyle = m_Style;
        m_pList = AddWidget<ComponentsList>(EwNewRect(0, TOP, 480, TOP + ROWS * ROW));
        m_pList->OnSetItemClass(CNamedRow::Class());
        m_pList->OnSetItemHeight(ROW);
        m_pList->OnSetParameter(pContent);
        m_pList->OnSetParameter1(pStart);
        m_Log = KitNew<CRowLog>();
        m_pList->OnActivate = m_Log->Slot();
        Settle();
        return m_pList;
    }
    ComponentsList* makeExplorer()
    {
        return makeList(EwGetAutoObject(ParametersFILE_EXPLORER_CONTENT),
                        EwGetAutoObject(ParametersFILE_EXPLORER_SCROLL_TO_LIST_IDX));
    }
    void content(const Bytes& record)
    {
        Receive(EwGetAutoObject(ParametersFILE_EXPLORER_CONTENT), record);
        Settle();
    }
    // The start indices published since the last call.
    std::vector<uint32_t> starts(uint32_t u32Pid = kExplorerStartPid)
    {
        std::vector<uint32_t> out;
        // Reading what was sent also uses it up, so a bare call to starts() drops earlier traffic
        // and the next call reports only what follows.
        for (const SSent& s : WithoutRequests(Sent()))
        {
            // The index is put together from little-endian bytes: 0D 00 00 00 gives 13. The
            // highest byte is widened before its shift, because shifting it by 24 as an int could
            // reach the sign bit.
            if (s.Pid == u32Pid && s.Payload.size() == 4)
                out.push_back(s.Payload[0] | s.Payload[1] << 8 | s.Payload[2] << 16 | uint32_t{s.Payload[3]} << 24);
        }
        return out;
    }
    // Tells two empty cases apart: "" is a row without an entry, "<no row>" means the list has no
    // view for that item.
    std::string shown(int32_t iItem)
    {
        auto* pRow = EwCastObject<CNamedRow>(m_pList->VerticalList.GetViewForItem(iItem));
        return pRow ? pRow->Shown.ToUtf8() : "<no row>";
    }
    // Takes the row's place on screen, not its item index. Place 2 is y = 100 + 100 + 25 = 225;
    // with the list scrolled to 40, that is item 42.
    KitPoint rowCentre(int32_t iOnScreen) const { return KitPoint{200, TOP + iOnScreen * ROW + ROW / 2}; }

    void TearDown() override
    {
        // The static pointer owns nothing and would outlive the fixture's style, so it is cleared
        // here.
        CNamedRow::s_pStyle = nullptr;
        WidgetBench::TearDown();
    }

    ComponentsList* m_pList = nullptr;
    KitRef<CRowLog> m_Log;
    KitRef<CProbeRowStyle> m_Style;
};

TEST_F(ComponentsListTest, AsksForTheFirstPageAndShowsTheEntriesOfThePage)
{
    makeExplorer();
    EXPECT_EQ(starts(), std::vector<uint32_t>{}) << "the start parameter holds 0 already";
    content(Explorer(100, 0, 12));
    EXPECT_EQ(m_pList->VerticalList.NoOfItems, 100);
    EXPECT_EQ(m_pList->OnGetvisibleRows(), ROWS);
    for (int32_t i : {0, 3, 6})
        EXPECT_EQ(shown(i), nameOf(i));
    // 12 is the last entry of the page received and 13 the first one missing, so these two lines
    // check the exact end of the cache.
    EXPECT_EQ(m_pList->CachedEntry(12) != nullptr, true);
    EXPECT_EQ(m_pList->CachedEntry(13), nullptr);
}

TEST_F(ComponentsListTest, PublishesTheStartOfThePageBeyondTheRowsOnScreen)
{
    makeExplorer();
    content(Explorer(100, 0, 12));
    starts();
    // With row 6 on top the screen ends at row 12, the last of the page, so the list asks for 6 +
    // 7 = 13.
    m_pList->ScrollListTo(6);
    Settle();
    EXPECT_EQ(starts(), std::vector<uint32_t>{13});
    // The list does not take its own request for the service moving the
    // view: it stays where it was scrolled.
    EXPECT_EQ(m_pList->OnGetslideIndex(), 6);
    EXPECT_EQ(m_pList->VerticalList.ScrollOffset, -6 * ROW);

    content(Explorer(100, 13, 25));
    // Row 20 on top ends the screen at 26, past the page's last row 25, so the request is 20 + 7 =
    // 27.
    m_pList->ScrollListTo(20);
    Settle();
    EXPECT_EQ(starts(), std::vector<uint32_t>{27});
    // The page 13..25 is sent again instead of the one asked for. Going back to its first row then
    // asks for 13 - 7 = 6, while rows 13..19 can still be shown from the page.
    content(Explorer(100, 13, 25));
    m_pList->ScrollListTo(13);
    Settle();
    EXPECT_EQ(starts(), std::vector<uint32_t>{6});
    for (int32_t i = 13; i < 20; ++i)
        EXPECT_EQ(shown(i), nameOf(i));
}

TEST_F(ComponentsListTest, TheServiceMovingTheViewScrollsTheList)
{
    makeExplorer();
    content(Explorer(100, 0, 12));
    starts();
    // This value comes from the service and not from the list's own request, so the view has to
    // follow it.
    Receive(EwGetAutoObject(ParametersFILE_EXPLORER_SCROLL_TO_LIST_IDX), le32(40));
    Settle();
    EXPECT_EQ(m_pList->OnGetslideIndex(), 40);
    EXPECT_EQ(m_pList->VerticalList.ScrollOffset, -40 * ROW);
    // Beyond the last screenful, or beyond int32, it stops at the last
    // screenful.
    for (uint32_t u32Sent : {99u, 0x7FFFFFFFu, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(u32Sent);
        Receive(EwGetAutoObject(ParametersFILE_EXPLORER_SCROLL_TO_LIST_IDX), le32(u32Sent));
        Settle();
        // The last top row that still fills the screen is 100 - 7 = 93, at an offset of -4650 px.
        // Values above INT32_MAX must end there too and not turn negative.
        EXPECT_EQ(m_pList->OnGetslideIndex(), 100 - ROWS);
        EXPECT_EQ(m_pList->VerticalList.ScrollOffset, -(100 - ROWS) * ROW);
    }
}

TEST_F(ComponentsListTest, ASlideRequestsAtItsFirstStepAndAListThatFitsNeverAsksForward)
{
    makeExplorer();
    content(Explorer(100, 0, 12));
    starts();
    // The finger drags the list up by two rows: the first step of the
    // slide asks for the rows beyond the screen although the page holds
    // them; later steps inside the page ask nothing.
    Press(rowCentre(4));
    // The finger moves from y = 325 to y = 175 in steps of 10 px, with time passing between them,
    // so the list sees a drag and not a jump.
    for (int32_t y = rowCentre(4).Y - 10; y >= rowCentre(1).Y; y -= 10)
    {
        MoveTo(KitPoint{200, y});
        RunFor(2, 2);
    }
    Release();
    Settle();
    EXPECT_GE(m_pList->OnGetslideIndex(), 2);
    // A single request, made when the top row became 1: 1 + 7 = 8. The later steps stay inside the
    // page 0..12.
    EXPECT_EQ(starts(), std::vector<uint32_t>{8});

    m_pList->ScrollListTo(0);
    content(Explorer(5, 0, 4));
    ASSERT_EQ(m_pList->VerticalList.NoOfItems, 5);
    starts();
    // Five entries fit into seven rows, so there is nothing further to ask for, even with the top
    // row set to 3 directly.
    m_pList->OnSetslideIndex(3);
    Settle();
    EXPECT_EQ(starts(), std::vector<uint32_t>{});
    m_pList->OnSetslideIndex(0);
    starts();
    Press(rowCentre(3));
    for (int32_t y = rowCentre(3).Y - 10; y >= rowCentre(0).Y; y -= 10)
    {
        MoveTo(KitPoint{200, y});
        RunFor(2, 2);
    }
    Release();
    // Lets any movement after the release come to rest, so a late request would be seen as well.
    RunFor(1000);
    EXPECT_EQ(starts(), std::vector<uint32_t>{});
}

TEST_F(ComponentsListTest, ContentThatArrivesWhileAFingerIsDownShowsAfterTheRelease)
{
    makeExplorer();
    content(Explorer(100, 0, 12));
    Press(rowCentre(1));
    Settle();
    EXPECT_TRUE(m_pList->fingerDown);
    // The same window with other names. While the finger is down the rows keep the old ones and
    // updatePending records that there is something to show.
    content(Explorer(100, 0, 12, " new"));
    EXPECT_EQ(shown(1), nameOf(1));
    EXPECT_TRUE(m_pList->updatePending);
    Release();
    RunFor(100);
    Settle();
    EXPECT_FALSE(m_pList->fingerDown);
    EXPECT_FALSE(m_pList->updatePending);
    EXPECT_EQ(shown(1), nameOf(1) + " new");
    EXPECT_EQ(shown(5), nameOf(5) + " new");
    // The tap on row 1 reached the owner with the row and its entry.
    ASSERT_EQ(m_Log->Rows.size(), 1u);
    EXPECT_EQ(m_Log->Rows[0]->ItemIndex, 1);
    // The log holds the row itself, so its entry is read as it stands after the delayed update.
    auto* pEntry = EwCastObject<StructsS_EXPLORER_ENTRY>(m_Log->Rows[0]->Parameter.get());
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->Name->String.ToUtf8(), nameOf(1) + " new");
}

TEST_F(ComponentsListTest, ARowWhosePageHasNotArrivedShowsNothingAndPassesNoEntry)
{
    makeExplorer();
    content(Explorer(100, 0, 12));
    // Only page 0..12 has arrived. Slots repeat every 32 entries, so rows 40..44 would show
    // entries 8..12 if the cache did not compare the index.
    m_pList->ScrollListTo(40);
    Settle();
    // Rows 40..46 share the cache slots of entries 8..14.
    for (int32_t i = 40; i < 47; ++i)
        EXPECT_EQ(shown(i), "") << "row " << i;
    Tap(rowCentre(2));
    RunFor(100);
    ASSERT_EQ(m_Log->Rows.size(), 1u);
    EXPECT_EQ(m_Log->Rows[0]->ItemIndex, 42);
    // The tap is still reported, but without an entry: an owner has to expect a row whose
    // Parameter is null.
    EXPECT_EQ(m_Log->Rows[0]->Parameter.get(), nullptr);
    // The page asked for fills them.
    content(Explorer(100, 40, 52));
    for (int32_t i = 40; i < 47; ++i)
        EXPECT_EQ(shown(i), nameOf(i));
}

// A project record: ten names of 116 bytes, then count, window, selection and a flag. In these
// tests 1 marks a record sent unasked and 0 an answer to the list's own request.
Bytes Projects(uint32_t u32Count, int32_t iFirst, int32_t iLast, int32_t iSelected, uint32_t u32Requested)
{
    Bytes bytes;
    for (int32_t r = 0; r < 10; ++r)
        append(bytes, text(iFirst + r <= iLast ? "project " + std::to_string(iFirst + r) : "", 116));
    append(bytes, le32(u32Count));
    append(bytes, le32(static_cast<uint32_t>(iFirst)));
    append(bytes, le32(static_cast<uint32_t>(iLast)));
    append(bytes, le32(static_cast<uint32_t>(iSelected)));
    append(bytes, le32(u32Requested));
    return bytes;
}

TEST_F(ComponentsListTest, AProjectListSentUnaskedIsFetchedAgainAroundItsWindowAndShowsItsSelection)
{
    makeList(EwGetAutoObject(ParametersPROJECT_LIST), EwGetAutoObject(ParametersPROJECT_LIST_SCROLL_IDX));
    starts(kProjectStartPid);
    Receive(EwGetAutoObject(ParametersPROJECT_LIST), Projects(100, 40, 49, 45, 1));
    Settle();
    std::vector<uint32_t> sent = starts(kProjectStartPid);
    ASSERT_FALSE(sent.empty());
    // The fetch starts one page length before the window. Only the first request is checked,
    // because moving the view to the selection may publish further ones.
    EXPECT_EQ(sent.front(), 40u - ComponentsList::DEFAULT_PAGE_LENGTH);
    EXPECT_EQ(m_pList->SelectedItem, 45);
    EXPECT_EQ(m_pList->VerticalList.SelectedItem, 45);
    // The selected row becomes the top one, which is possible because 45 lies below the last full
    // screen at 93.
    EXPECT_EQ(m_pList->OnGetslideIndex(), 45);
    EXPECT_EQ(m_pList->VerticalList.ScrollOffset, -45 * ROW);
    EXPECT_EQ(shown(45), "project 45");

    // The same again with the start already at 20: published once more.
    m_pList->ScrollListTo(0);
    Settle();
    // Makes the start parameter hold the very value the list is about to ask for. An unchanged
    // value is normally not published, as the first explorer test shows, so this covers the forced
    // repeat.
    Receive(EwGetAutoObject(ParametersPROJECT_LIST_SCROLL_IDX), le32(20));
    Settle();
    starts(kProjectStartPid);
    Receive(EwGetAutoObject(ParametersPROJECT_LIST), Projects(100, 40, 49, 45, 1));
    Settle();
    sent = starts(kProjectStartPid);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), 20u);

    // An answer to the list's own request leaves the view alone.
    m_pList->ScrollListTo(0);
    Settle();
    starts(kProjectStartPid);
    // The selection is 45 here too, but with the flag at 0 the view must stay at the top and
    // nothing may be published.
    Receive(EwGetAutoObject(ParametersPROJECT_LIST), Projects(100, 0, 9, 45, 0));
    Settle();
    EXPECT_EQ(starts(kProjectStartPid), std::vector<uint32_t>{});
    EXPECT_EQ(m_pList->OnGetslideIndex(), 0);

    // A window and a selection from the ends of int32 ask for the start and
    // show the last rows.
    Receive(EwGetAutoObject(ParametersPROJECT_LIST), Projects(100, INT32_MIN, 5, INT32_MAX, 1));
    Settle();
    sent = starts(kProjectStartPid);
    ASSERT_FALSE(sent.empty());
    // Going back one page length from INT32_MIN would overflow, so the start has to stop at 0. The
    // selection INT32_MAX is likewise limited to the last full screen, 93.
    EXPECT_EQ(sent.front(), 0u);
    EXPECT_EQ(m_pList->OnGetslideIndex(), 100 - ROWS);
    EXPECT_EQ(m_pList->VerticalList.ScrollOffset, -(100 - ROWS) * ROW);
}

TEST_F(ComponentsListTest, CursorKeysMoveTheSelectionAndStopAtTheEnds)
{
    makeExplorer();
    content(Explorer(5, 0, 4));
    // Keys enter at the root and follow the focus, so both the container and the list need it.
    Root()->OnSetFocus(Container());
    Container()->OnSetFocus(m_pList);
    Settle();
    Key(KitKeyUp);
    EXPECT_EQ(m_pList->VerticalList.SelectedItem, -1) << "up from no selection";
    struct SStep
    {
        int32_t Key;
        int32_t Selected;
    };
    // The steps repeat Up at 0 and Down at 4, the last of five entries: the selection stays there
    // and does not wrap around.
    const SStep aSteps[] = {{KitKeyDown, 0}, {KitKeyDown, 1}, {KitKeyUp, 0}, {KitKeyUp, 0},
                            {KitKeyDown, 1}, {KitKeyDown, 2}, {KitKeyDown, 3}, {KitKeyDown, 4},
                            {KitKeyDown, 4}};
    for (const SStep& s : aSteps)
    {
        Key(s.Key);
        Settle();
        EXPECT_EQ(m_pList->VerticalList.SelectedItem, s.Selected);
    }
    EXPECT_EQ(m_pList->SelectedItem, 4);
    // Left and right are the owner's.
    EXPECT_FALSE(KeyDown(KitKeyLeft));
    KeyUp(KitKeyLeft);
    EXPECT_FALSE(KeyDown(KitKeyRight));
    KeyUp(KitKeyRight);
    // A disabled list's rows follow it.
    m_pList->OnSetEnabled(false);
    Settle();
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_FALSE(m_pList->VerticalList.GetViewForItem(i)->HasState(KitViewStateEnabled)) << i;
    m_pList->OnSetEnabled(true);
    Settle();
    EXPECT_TRUE(m_pList->VerticalList.GetViewForItem(2)->HasState(KitViewStateEnabled));
}

TEST_F(ComponentsListTest, KeysOnASelectionScrolledFarAwayDoNotFail)
{
    makeExplorer();
    content(Explorer(100, 0, 12));
    Root()->OnSetFocus(Container());
    Container()->OnSetFocus(m_pList);
    // Selects row 0 and then scrolls to 90, so the selected row is far off screen when the key
    // arrives.
    m_pList->OnSetSelectedItem(0);
    m_pList->ScrollListTo(90);
    Settle();
    Key(KitKeyDown);
    Settle();
    // Which row the key picks is left open. It only has to lie past row 0 and have a view, and the
    // next Down must continue from it.
    const int32_t iSelected = m_pList->VerticalList.SelectedItem;
    EXPECT_GE(iSelected, 1);
    EXPECT_NE(m_pList->VerticalList.GetViewForItem(iSelected), nullptr) << "a row that exists was chosen";
    Key(KitKeyDown);
    Settle();
    EXPECT_EQ(m_pList->VerticalList.SelectedItem, iSelected + 1);
    m_pList->ScrollListTo(0);
    Settle();
    Key(KitKeyUp);
    Settle();
    // The same in the other direction: the selection is now far below the view, and Up may neither
    // move it further down nor leave the list.
    EXPECT_LE(m_pList->VerticalList.SelectedItem, iSelected + 1);
    EXPECT_GE(m_pList->VerticalList.SelectedItem, 0);
}

TEST_F(ComponentsListTest, ARecordOfAnotherTypeHalts)
{
    // The statement runs in a child process, so the halt ends only that process. Exit code and
    // error output are both compared.
    EXPECT_EXIT(
        {
            auto* pList = AddWidget<ComponentsList>(EwNewRect(0, 0, 480, 200));
            pList->OnSetParameter(KitNew<StructsS_DRIVE_SPACE>());
            Settle();
        },
        ::testing::ExitedWithCode(1), "ERROR, NO DATA SUPPORTED\nPANIC: System halted");
}

TEST_F(ComponentsListTest, APeersBadCountsAndWindowsAreCappedOrIgnored)
{
    makeExplorer();
    content(Explorer(100, 0, 12));
    struct SCase
    {
        const char* What;
        uint32_t Count;
        int32_t First;
        int32_t Last;
        int32_t Items;
        bool Filled;
    };
    // At 50 px a row the limit is 42949672 entries, or 2147483600 px; one more would pass
    // INT32_MAX. For a bad window the count is still taken over, and only the entries are ignored.
    const SCase aCases[] = {
        {"a count read as negative", 0x80000000u, 0, 12, INT32_MAX / ROW, true},
        {"the largest count", 0xFFFFFFFFu, 0, 12, INT32_MAX / ROW, true},
        {"rows that would overflow the pixels", INT32_MAX / ROW + 1, 0, 12, INT32_MAX / ROW, true},
        {"a window past the count", 10, 5, 17, 10, false},
        {"a reversed window", 100, 12, 0, 100, false},
        {"a window before the first entry", 100, -3, 9, 100, false},
        {"no entries", 0, 0, 0, 0, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.What);
        // Row 0 must be in view, as its name tells whether the new entries were taken.
        m_pList->ScrollListTo(0);
        Settle();
        m_Kit.ClearConsole();
        testing::internal::CaptureStdout();
        content(Explorer(c.Count, c.First, c.Last, " again"));
        // The message is looked for in both standard output and the kit's console, each started
        // afresh for this case.
        const std::string strOut = testing::internal::GetCapturedStdout() + m_Kit.Console();
        EXPECT_EQ(m_pList->VerticalList.NoOfItems, c.Items);
        // True where the expected rows are fewer than the count after limiting it to int32.
        // 0x80000000 becomes INT32_MAX, which is more than 42949672, so a message is due; 100 of
        // 100 gives none.
        const bool bCapped = c.Items != static_cast<int32_t>(std::min<uint32_t>(c.Count, INT32_MAX));
        size_t uLines = 0;
        for (size_t u = strOut.find("capped"); u != std::string::npos; u = strOut.find("capped", u + 1))
            ++uLines;
        EXPECT_EQ(uLines, bCapped ? 1u : 0u) << strOut;
        // The suffix tells new entries from those of the last good page: after an ignored window
        // row 0 still reads "file 0". A list without rows is not asked for one.
        const bool bAgain = c.Items > 0 && shown(0) == nameOf(0) + " again";
        EXPECT_EQ(bAgain, c.Filled);
        // Scrolling all the way stays inside the rows.
        Receive(EwGetAutoObject(ParametersFILE_EXPLORER_SCROLL_TO_LIST_IDX), le32(0xFFFFFFFFu));
        Settle();
        EXPECT_EQ(m_pList->OnGetslideIndex(), std::max(c.Items - ROWS, 0));
        EXPECT_EQ(static_cast<int64_t>(m_pList->VerticalList.ScrollOffset),
                  -int64_t{std::max(c.Items - ROWS, 0)} * ROW);
        Render();
        // Puts a good page back, so the next case again starts from 100 entries with known names.
        content(Explorer(100, 0, 12));
    }
}

// This record has no window, only ten names and a count, so the count can claim more entries than
// the block holds.
Bytes History(uint32_t u32Count)
{
    Bytes bytes;
    for (int32_t r = 0; r < 10; ++r)
        append(bytes, text("recent " + std::to_string(r), 116));
    append(bytes, le32(u32Count));
    return bytes;
}

TEST_F(ComponentsListTest, AFileHistoryShowsNoMoreRowsThanItsBlockHolds)
{
    // No start parameter: a request re-reads the record.
    makeList(EwGetAutoObject(ParametersFILE_HISTORY_CONTENT), nullptr);
    for (uint32_t u32Count : {3u, 10u, 50u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(u32Count);
        Receive(EwGetAutoObject(ParametersFILE_HISTORY_CONTENT), History(u32Count));
        Settle();
        // The minimum is taken before the cast: 0xFFFFFFFF becomes 10, while casting first would
        // give -1.
        const int32_t iRows = static_cast<int32_t>(std::min(u32Count, 10u));
        EXPECT_EQ(m_pList->VerticalList.NoOfItems, iRows);
        EXPECT_EQ(shown(iRows - 1), "recent " + std::to_string(iRows - 1));
        EXPECT_EQ(starts(), std::vector<uint32_t>{});
    }
    // Ten entries on seven rows leave 10 - 7 = 3 as the last top row, which brings entry 9 to the
    // bottom of the screen.
    m_pList->ScrollListTo(3);
    Settle();
    EXPECT_EQ(m_pList->OnGetslideIndex(), 3);
    EXPECT_EQ(shown(9), "recent 9");
}

TEST_F(ComponentsListTest, TheScrollbarFollowsTheViewAndGoesToTheGallery)
{
    makeExplorer();
    m_pList->OnSetScrollbar(true);
    content(Explorer(100, 0, 12));
    ASSERT_TRUE(m_pList->VertScrollbar.HasState(KitViewStateVisible));
    EXPECT_EQ(m_pList->VertScrollbar.ContentArea, 100 * ROW);
    EXPECT_EQ(m_pList->VertScrollbar.ViewArea, ROWS * ROW);
    // The bar is 8 px wide and ends 5 px before the right edge, from x = 467 to x = 475. Its
    // bounds are relative to the list, so y starts at 0.
    EXPECT_EQ(m_pList->VertScrollbar.Bounds, EwNewRect(480 - 8 - 5, 0, 480 - 5, ROWS * ROW));
    m_pList->ScrollListTo(6);
    Settle();
    EXPECT_EQ(m_pList->VertScrollbar.Position, 6 * ROW);
    Render();
    // The thumb: 350 of 5000 px shown, 300 px down, in the 350-px bar.
    const int32_t x = 480 - 5 - 4;
    // The thumb is 350 * 350 / 5000 = 24.5 px long and starts 300 * 350 / 5000 = 21 px down.
    // Adding 12 hits its middle, and 200 px down lies well below it.
    EXPECT_NE(Rgb(x, TOP + 21 + 12), Rgb(x, TOP + 200));
    EXPECT_EQ(Rgb(x, TOP + 200), RgbOf(kDefaultBg));
    EXPECT_EQ(Rgb(10, TOP + ROWS * ROW - 10), RgbOf(kDefaultBg)) << "the last row on screen";
    EXPECT_NE(Rgb(10, TOP + ROWS * ROW + 10), RgbOf(kDefaultBg)) << "nothing below the list";
    Gallery("List-scrollbar");
    // A list that fits shows none.
    content(Explorer(5, 0, 4));
    EXPECT_FALSE(m_pList->VertScrollbar.HasState(KitViewStateVisible));
}
}  // namespace
}  // namespace components_list_test
