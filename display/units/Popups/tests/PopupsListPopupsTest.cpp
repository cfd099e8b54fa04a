// The folder, ambient-noise and import list popups on the test clock,
// opened from the rows of the measurement display's popup table and fed
// the measurement program's list records: what a pick sends, which popups
// stay open, the import actions an entry offers, and how the lists follow
// and cap what the peer sends.
#include "Application/ApplicationPopupClasses.h"
#include "FrontisPopupTable.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsFileHistoryList.h"
#include "Popups/PopupsNoiseImportPopup.h"
#include "Popups/PopupsProjectSelector.h"
#include "Popups/PopupsSIImportList.h"
#include "Structs/Structs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace popups_list_popups_test
{
namespace
{
using namespace displaytest;

// Ids under which the tests hand in a page with Receive, or look up what a pick sent with SentTo.
constexpr uint32_t kPidSiSourceContent = 238;
constexpr uint32_t kPidSiSourceAction = 516;
constexpr uint32_t kPidProjectList = 318;
constexpr uint32_t kPidProjectSelected = 319;
constexpr uint32_t kPidHistory = 323;
constexpr uint32_t kPidNoiseList = 581;
constexpr uint32_t kPidNoiseSelected = 583;
constexpr uint32_t kPidNoiseName = 584;

// Appends text as a fixed-size field filled up with zeros. At most u32Size - 1 bytes are copied,
// so the last byte stays 0 even for a text that is too long: "Tower" gives 5 letters and 111
// zeros, while 200 letters are cut to 115. u32Size has to be at least 1, or the subtraction wraps.
void put(Bytes& bytes, const std::string& text, size_t u32Size = 116)
{
    Bytes field(u32Size, 0);
    std::memcpy(field.data(), text.data(), std::min(text.size(), u32Size - 1));
    bytes.insert(bytes.end(), field.begin(), field.end());
}
void put32(Bytes& bytes, uint32_t u32)
{
    const Bytes b = le32(u32);
    bytes.insert(bytes.end(), b.begin(), b.end());
}

// A page of names, padded to the capacity, then the count and the window.
Bytes namesPage(const std::vector<std::string>& names, uint32_t u32Capacity, uint32_t u32Count, int32_t iStart,
                bool bWindow)
{
    Bytes bytes;
    for (const std::string& name : names)
        put(bytes, name);
    // Brings the names to the fixed page size, so the count lands at the same offset for two names
    // as for ten. The resize also cuts, so names beyond u32Capacity would be lost. u32Count is
    // written as given and may exceed the names on the page.
    bytes.resize(u32Capacity * 116, 0);
    put32(bytes, u32Count);
    if (bWindow)
    {
        put32(bytes, static_cast<uint32_t>(iStart));
        // The window's end is inclusive: ten names from index 20 give 20 and 29.
        put32(bytes, static_cast<uint32_t>(iStart + static_cast<int32_t>(names.size()) - 1));
    }
    return bytes;
}

// The codes are signed so that a test can send values out of range, such as -1, which goes out as
// FF FF FF FF.
struct SImportEntry
{
    std::string Name;
    int32_t CodeA;
    int32_t CodeB;
};
// Each record takes 4 + 4 + 4 + 116 + 116 = 244 bytes. The order of the puts is the layout, so
// swapping two of them shifts the fields behind them.
Bytes importPage(const std::vector<SImportEntry>& entries)
{
    Bytes bytes;
    for (const SImportEntry& e : entries)
    {
        put32(bytes, 7);   // a level-meter measurement
        put32(bytes, static_cast<uint32_t>(e.CodeA));
        put32(bytes, static_cast<uint32_t>(e.CodeB));
        put(bytes, e.Name);
        put(bytes, "");
    }
    // Room for 13 records, 3172 bytes, whatever the number of entries; the count, the window and
    // the project name follow at fixed offsets.
    bytes.resize(13 * 244, 0);
    put32(bytes, static_cast<uint32_t>(entries.size()));
    put32(bytes, 0);
    // With no entries, size() - 1 would wrap to a huge index. The window is then 0 to 0, and only
    // the count of 0 says that the list is empty.
    put32(bytes, entries.empty() ? 0 : static_cast<uint32_t>(entries.size() - 1));
    put(bytes, "Tower");
    return bytes;
}

// Opens popups by their id in the popup table. The tests call Receive before openRow, so the pages
// have to survive until the popup reads them; m_aKeep sees to that.
class PopupsListPopupsTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        // References to the parameter objects for the whole test. An auto object that nobody holds
        // can be reclaimed, and a page received before its popup opens would go with it.
        for (ParameterParameter* pParameter :
             {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_IMPORT_SRC_ROOM_CONTENT)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersPROJECT_LIST)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_HISTORY_CONTENT)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_LIST)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_FILENAME))})
            m_aKeep.push_back(pParameter);
        Settle();
    }
    template <class T>
    T* openRow(uint16_t u16Id)
    {
        return OpenRow<T>(m_Table, u16Id, m_aKeep);
    }
    void tapRow(const ComponentsList& list, int32_t iRow)
    {
        // Rows are 70 px high and the tap goes to the middle of one: row 2 is hit 2 * 70 + 35 =
        // 175 px below the top of the list. This holds only while the list is not scrolled.
        Tap(KitPoint{240, list.Bounds.Point1.Y + iRow * 70 + 35}, 60);
        RunFor(400);
    }
    void closeAll()
    {
        // The trailing Sent() throws away what closing sent, so the next round sees only its own
        // messages.
        CloseAllPopups();
        RunFor(300);
        Sent();
    }

    const ApplicationPopupClassTable m_Table = FrontisPopupClasses();
    std::vector<KitRef<KitObject>> m_aKeep;
};

// Codes 1 L1, 2 B2, 3 T2; anything else, also outside 0..31, holds nothing.
TEST(PopupsSIImportListActions, AnEntryOffersWhatItsTwoCodesHold)
{
    struct SCase
    {
        int32_t A, B, Hidden;
    };
    // Hidden reads as a bit mask in which a set bit takes one action away. Codes 2 and 3 give 1,
    // so only bit 0 (L1) is hidden, while B2, T2 and both together remain. Codes 1 and 3 give 14,
    // which leaves L1 alone. A code out of range counts as holding nothing: 40 and 3 give 11, the
    // same as T2 alone.
    constexpr SCase kaCases[] = {
        {1, 1, 14}, {1, 3, 14}, {2, 3, 1}, {3, 2, 1}, {2, 2, 13}, {2, 0, 13}, {3, 3, 11},
        {0, 0, PopupsSIImportList::NOTHING_OFFERED}, {-1, 40, PopupsSIImportList::NOTHING_OFFERED},
        {32, 33, PopupsSIImportList::NOTHING_OFFERED}, {40, 3, 11}, {1, -1, 14},
    };
    for (const SCase& c : kaCases)
        EXPECT_EQ(PopupsSIImportList::HiddenActions(c.A, c.B), c.Hidden) << "codes " << c.A << ", " << c.B;
}

TEST_F(PopupsListPopupsTest, PickingAnImportActionClosesTheListAndThenSendsEntryAndAction)
{
    // Rows 0 and 2 hold nothing to import, one through zero codes and one through codes out of
    // range. Only row 1, with B2 and T2, may open the menu.
    Receive(kPidSiSourceContent, importPage({{"Hall A", 0, 0}, {"Hall B", 2, 3}, {"Hall C", -1, 40}}));
    auto* pPopup = openRow<PopupsSIImportList>(117);
    ASSERT_NE(pPopup, nullptr);
    Settle();
    EXPECT_FALSE(pPopup->EmptyText.HasState(KitViewStateVisible));

    // Nothing to offer: no menu.
    for (int32_t iRow : {0, 2})
    {
        tapRow(pPopup->List, iRow);
        EXPECT_FALSE(pPopup->ActionMenu.MenuOpen) << "row " << iRow;
    }
    tapRow(pPopup->List, 1);
    EXPECT_TRUE(pPopup->ActionMenu.MenuOpen);
    // The same mask as in the table above for codes 2 and 3: only action 0 is hidden.
    EXPECT_EQ(pPopup->Action->OnGetManualHideByID(), 1u);
    // Opening the menu must not import anything yet. Reading Sent() here also empties it, so the
    // list taken after the pick holds nothing older.
    EXPECT_TRUE(SentTo(kPidSiSourceAction, Sent()).empty());

    // The user picks "Import B2 + T2" in the menu.
    pPopup->Action->OnSetID(3);
    Settle();
    RunFor(300);
    const std::vector<SSent> sent = Sent();
    // The fields are the popup id, the command, where 2 means close, and 0.
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{117, 2, 0}}));
    // The index of the tapped entry and then the action id, as one record of eight bytes: 1 and 3,
    // each little-endian.
    Bytes record = le32(1);
    put32(record, 3);
    EXPECT_EQ(SentTo(kPidSiSourceAction, sent), (std::vector<SSent>{{kPidSiSourceAction, record}}));
}

TEST_F(PopupsListPopupsTest, AnImportProjectWithoutEntriesSaysSo)
{
    Receive(kPidSiSourceContent, importPage({}));
    auto* pPopup = openRow<PopupsSIImportList>(117);
    ASSERT_NE(pPopup, nullptr);
    Settle();
    EXPECT_TRUE(pPopup->EmptyText.HasState(KitViewStateVisible));
    EXPECT_EQ(pPopup->List.OnGetNumOfAllEntries(), 0);
    Gallery("PopupsSIImportList-empty");
}

TEST_F(PopupsListPopupsTest, PickingANoiseFileImportsItAndLeavesThePopupOpen)
{
    Receive(kPidNoiseList, namesPage({"street", "office"}, 10, 2, 0, true));
    auto* pPopup = openRow<PopupsNoiseImportPopup>(131);
    ASSERT_NE(pPopup, nullptr);
    Settle();
    Gallery("PopupsNoiseImportPopup-files");
    // The same row is tapped in both rounds. The second pick must go out again although the index
    // is still 1, and neither may ask to close the popup.
    for (int32_t iRound = 0; iRound < 2; ++iRound)
    {
        tapRow(pPopup->List, 1);
        const std::vector<SSent> sent = Sent();
        EXPECT_EQ(SentTo(kPidNoiseSelected, sent), (std::vector<SSent>{{kPidNoiseSelected, le32(1)}}));
        EXPECT_TRUE(PopupRequests(sent).empty());
        EXPECT_EQ(m_pManager->GetCurrentPopup(), pPopup);
    }
    // Enter ends nothing either.
    Key(UtilsPopup::KEYCODE_ENTER);
    RunFor(300);
    EXPECT_TRUE(PopupRequests(Sent()).empty());
}

// Unlike the import popup, this list asks to close on a pick, so each round opens it anew and ends
// with closeAll. The second round shows that a name equal to the last one sent is not held back.
TEST_F(PopupsListPopupsTest, TheSameNoiseHistoryNamePickedTwiceIsSentTwice)
{
    Receive(kPidNoiseList, namesPage({"street", "office"}, 10, 2, 0, true));
    for (int32_t iRound = 0; iRound < 2; ++iRound)
    {
        auto* pPopup = openRow<PopupsNoiseFileHistoryList>(132);
        ASSERT_NE(pPopup, nullptr);
        Settle();
        tapRow(pPopup->List, 0);
        const std::vector<SSent> sent = Sent();
        // The name goes out as the full zero-filled field of 116 bytes, not as the six letters
        // alone.
        Bytes name;
        put(name, "street");
        EXPECT_EQ(SentTo(kPidNoiseName, sent), (std::vector<SSent>{{kPidNoiseName, name}})) << "round " << iRound;
        EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{132, 2, 0}}));
        closeAll();
    }
}

TEST_F(PopupsListPopupsTest, PickingAFolderSendsItsIndexAsTheSelectorCloses)
{
    Bytes page = namesPage({"Site A", "Site B", "Site C"}, 10, 3, 0, true);
    // A folder page has two more words after its window; without them the record would be too
    // short.
    put32(page, 0);
    put32(page, 1);
    Receive(kPidProjectList, page);
    auto* pPopup = openRow<PopupsProjectSelector>(82);
    ASSERT_NE(pPopup, nullptr);
    Settle();
    Gallery("PopupsProjectSelector-folders");
    // Rows count from 0, so this is "Site C" and index 2 is expected.
    tapRow(pPopup->List, 2);
    const std::vector<SSent> sent = Sent();
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{82, 2, 0}}));
    EXPECT_EQ(SentTo(kPidProjectSelected, sent), (std::vector<SSent>{{kPidProjectSelected, le32(2)}}));
}

TEST_F(PopupsListPopupsTest, TheFolderListFollowsTheWindowOfItsPage)
{
    std::vector<std::string> names;
    for (int32_t i = 20; i < 30; ++i)
        names.push_back("Folder " + std::to_string(i));
    // Ten names that stand for entries 20 to 29 of 40. The list must take its length from the
    // count and place the names by the window: entry 20 is the first name on the page, and entry
    // 0, which was not sent, has no cached object.
    Bytes page = namesPage(names, 10, 40, 20, true);
    put32(page, 0);
    put32(page, 1);
    Receive(kPidProjectList, page);
    auto* pPopup = openRow<PopupsProjectSelector>(82);
    ASSERT_NE(pPopup, nullptr);
    Settle();
    EXPECT_EQ(pPopup->List.OnGetNumOfAllEntries(), 40);
    auto* pEntry = EwCastObject<StructsS_PROJECT_ENTRY>(pPopup->List.CachedEntry(20));
    ASSERT_NE(pEntry, nullptr);
    ASSERT_NE(pEntry->Name.get(), nullptr);
    EXPECT_EQ(pEntry->Name->String, KitString("Folder 20"));
    EXPECT_EQ(pPopup->List.CachedEntry(0), nullptr);
}

TEST_F(PopupsListPopupsTest, AHistoryOfMoreNamesThanItHoldsShowsTheFirstOnes)
{
    // The page announces 15 names but has room for 10, and the list must stop at 10 rather than
    // read past its records. This page has no window, hence the false.
    Receive(kPidHistory, namesPage({"a", "b", "c"}, 10, 15, 0, false));
    auto* pPopup = openRow<PopupsFileHistoryList>(87);
    ASSERT_NE(pPopup, nullptr);
    Settle();
    EXPECT_EQ(pPopup->List.OnGetNumOfAllEntries(), 10);
}
}  // namespace
}  // namespace popups_list_popups_test
