// The measurement explorer on a projects folder under a temporary root:
// pages, entries, navigation, information, deletion, the measurement
// program's resume and load, and symbolic links that lead out of the root.

#include "Core/ParamMemory/ParamData.h"
#include "FileExplorer/MeasurementExplorer.h"
#include "FileExplorer/tests/ExplorerFixture.h"
#include "GlobalStateBits.h"

#include <unistd.h>

namespace measurement_explorer_test
{
namespace
{
using namespace Qor_Engine;
using zeltest::fs::path;
using EntryList = CExplorerEntryList::SData;
using zeltest::pageNames;

// The client number that most requests of these tests carry. The page answer must come back with
// it, which tells the requester's answer from pages sent to other clients.
constexpr uint32_t DISPLAY = 0x10000;
// Compared after a cast to int32_t, where it is -1. A finished page has it as its progress value,
// a progress page as its ViewPanStop.
constexpr uint32_t NONE = 0xFFFFFFFF;

// Packs the 64-bit value of FILE_EXPLORER_ACTION: the entry's index in the low 32 bits, the action
// in the high 32. Index 2 with an action of value 1 gives 0x100000002. The action has to be
// widened before the shift, since shifting a 32-bit value by 32 is undefined.
uint64_t action(uint32_t u32Index, CExplorerEntryAction::Enum eAction)
{
    return u32Index | (static_cast<uint64_t>(eAction) << 32);
}

// Drives the explorer by direct calls, with no thread or queue between: a helper builds the
// message, calls the handler, and the answer is read back from the recording displays. An action
// names its entry by index in the folder last scanned, so a request, an opened folder or a tree
// reset has to come before act(). The clock moves 200 ms at each reading, so the progress counts
// expected below depend on how often the explorer reads it.
class CMeasurementExplorerTest : public zeltest::CExplorerFixture
{
protected:
    // The order matters: the folder manager must know the mount path and the projects folder
    // before the explorer is told that its root path changed. The CEM state lives in the global
    // ParamData, which outlasts a single test, so it is cleared here and again in TearDown.
    void SetUp() override
    {
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u);
        m_Explorer.initialize();
        knowRoot(m_Folders);
        m_Explorer.onUpdatedActualRootPath();
    }
    void TearDown() override { ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u); }

    // Asks for the current page as a display does: a PARAM_REQUEST whose value is the id of the
    // wanted parameter. The earlier records are dropped first, so the page returned is the answer
    // to this request; whoever needs older records must read them before the call.
    EntryList request(uint32_t u32Client = DISPLAY)
    {
        CStdMsg msg(CParams::PARAM_REQUEST, OSCORE, static_cast<uint32_t>(CParams::FILE_EXPLORER_CONTENT));
        msg.setClient(u32Client);
        m_Displays.sent.clear();
        m_Explorer.onContentRequest(msg);
        return lastPage();
    }
    // Sends the wanted first index and returns the page that answers it. The explorer may move the
    // start, so compare ViewPanStart rather than rely on u32Start.
    EntryList scroll(uint32_t u32Start)
    {
        CStdMsg msg(CParams::FILE_EXPLORER_SCROLL_TO_LIST_IDX, OSCORE, u32Start);
        m_Displays.sent.clear();
        m_Explorer.onScrollList(msg);
        return lastPage();
    }
    // Looks the name up in the explorer's current folder and sends the action with the index
    // found. The full folder name is needed, not the shortened one of the page. It clears no
    // records, so a test that counts messages calls clearAll() before. A failed ASSERT_GE leaves
    // this helper but not the test, which then goes on without the action.
    void act(const std::string& strName, CExplorerEntryAction::Enum eAction, uint32_t u32Client = DISPLAY)
    {
        const int iIndex = m_Explorer.findName(strName.c_str());
        ASSERT_GE(iIndex, 0) << strName;
        CStdMsg msg = valueMsg(CParams::FILE_EXPLORER_ACTION, action(static_cast<uint32_t>(iIndex), eAction), u32Client);
        m_Explorer.onAction(msg);
    }
    // The newest content page among the records, progress pages included; a value-initialised page
    // when there is none.
    EntryList lastPage() const
    {
        const auto pages = records<EntryList>(CParams::FILE_EXPLORER_CONTENT);
        return pages.empty() ? EntryList{} : pages.back();
    }
    // Reads the result of the last GET_INFO through a request of its own. The records are kept, so
    // progress records of the count may stand before the answer; the last one is taken.
    CExplorerMeasInfo::SData info()
    {
        CStdMsg msg(CParams::PARAM_REQUEST, OSCORE, static_cast<uint32_t>(CParams::FILE_EXPLORER_MEASUREMENT_INFO));
        msg.setClient(DISPLAY);
        m_Explorer.onMeasurementInfoRequest(msg);
        const auto all = records<CExplorerMeasInfo::SData>(CParams::FILE_EXPLORER_MEASUREMENT_INFO);
        return all.empty() ? CExplorerMeasInfo::SData{} : all.back();
    }
    static std::string text(const CString::SData& s) { return s.String; }
    static void cem(bool bOn) { ParamData.setValue(CParams::GLOBAL_STATE_SET_B, bOn ? CGlobalStateSetB::CEM_ENABLED : 0u); }

    // Declared before the explorer, which is built on it and still uses it after SetUp has filled
    // it in. Swapping the two would hand the explorer an object not yet constructed.
    CProjectsFolderMgr m_Folders;
    CMeasurementExplorer m_Explorer{FILEEXPL, m_Folders, &zeltest::SStepClock::read};
};

// Follows the page window from the root to an empty folder and to one longer than a page. A page
// has 13 rows, and ViewPanStop is the index of the last row shown, not one past it.
TEST_F(CMeasurementExplorerTest, PagesOfTheRootAndOfAProject)
{
    folder("Empty");
    for (int i = 0; i < 19; ++i)
        folder("Big/" + std::string(1, static_cast<char>('a' + i)));
    folder("Alpha");

    // The root lists no "..".
    EntryList page = request();
    // The names come sorted although "Empty" and "Big" were made before "Alpha".
    EXPECT_EQ(pageNames(page), (std::vector<std::string>{"Alpha", "Big", "Empty"}));
    EXPECT_EQ(page.NumOfAllEntries, 3u);
    EXPECT_EQ(page.ViewPanStart, 0);
    EXPECT_EQ(page.ViewPanStop, 2);
    EXPECT_EQ(text(page.ActualPath), "/");
    EXPECT_EQ(page.ProgressBarValue, static_cast<int32_t>(NONE));
    EXPECT_EQ(m_Displays.sent.back().msg.u32Client, DISPLAY);
    EXPECT_EQ(m_Displays.sent.back().msg.u32Source, static_cast<uint32_t>(FILEEXPL));

    // An empty project: only "..".
    act("Empty", CExplorerEntryAction::OPEN);
    page = lastPage();
    EXPECT_EQ(pageNames(page), (std::vector<std::string>{".."}));
    EXPECT_EQ(page.ListOfEntries[0].EntryType, static_cast<uint32_t>(CExplorerEntryType::PARENT_DIRECTORY));
    EXPECT_EQ(page.NumOfAllEntries, 1u);
    EXPECT_EQ(page.ViewPanStart, 0);
    EXPECT_EQ(page.ViewPanStop, 0);
    EXPECT_EQ(text(page.ActualPath), "/Empty");

    // Back, then into the project of 19 folders: 20 entries with "..".
    act("..", CExplorerEntryAction::OPEN);
    EXPECT_EQ(text(lastPage().ActualPath), "/");
    act("Big", CExplorerEntryAction::OPEN);
    struct SScroll
    {
        uint32_t u32Asked;
        int32_t i32Start;
        int32_t i32Stop;
    };
    // With 20 entries the last full page starts at 20 - 13 = 7. Asked for 15, the start is pulled
    // back to 7 and the stop is 7 + 12 = 19; asked for 3, the page runs from 3 to 15. 0xFFFFFFF0
    // would be -16 as a signed number; the expected 7 shows that it counts as a large index and is
    // not raised to 0.
    constexpr SScroll aScrolls[] = {{15, 7, 19}, {7, 7, 19}, {3, 3, 15}, {0, 0, 12}, {0xFFFFFFF0, 7, 19}};
    for (const SScroll& s : aScrolls)
    {
        SCOPED_TRACE(s.u32Asked);
        page = scroll(s.u32Asked);
        EXPECT_EQ(page.NumOfAllEntries, 20u);
        EXPECT_EQ(page.ViewPanStart, s.i32Start);
        EXPECT_EQ(page.ViewPanStop, s.i32Stop);
        // A scrolled page goes to all displays, whereas the requested page above carried the
        // number of the client that asked.
        EXPECT_EQ(m_Displays.sent.back().eWay, zeltest::CRecordingDisplays::TO_ALL);
    }
    // Fewer than 13 always start at 0.
    act("..", CExplorerEntryAction::OPEN);
    EXPECT_EQ(scroll(2).ViewPanStart, 0);
}

// A measurement folder's name is cut at the first underscore: "M_2024-05-01_SLM_001" shows as "M"
// with the subtitle "2024-05-01_SLM_001", and the part after the date gives the type. A name
// without this pattern stays whole and has no subtitle.
TEST_F(CMeasurementExplorerTest, EntriesAreTypedNamedAndTheirResumeTold)
{
    folder("Proj/M_2024-05-01_SLM_001");
    file("Proj/M_2024-05-01_SLM_001/M_2024-05-01_SLM_001.zelms");
    folder("Proj/R_2024-05-02_RT_003");
    file("Proj/R_2024-05-02_RT_003/R_2024-05-02_RT_003.zelms");
    folder("Proj/S_2024-05-01_SI_001");
    file("Proj/S_2024-05-01_SI_001/S_2024-05-01_SI_001.zelms");  // SI resumes from .zelsi only
    folder("Proj/T_2024-05-01_STIPA_001");
    file("Proj/T_2024-05-01_STIPA_001/T_2024-05-01_STIPA_001.zelms");
    folder("Proj/misc");
    file("Proj/notes.txt");
    request();
    act("Proj", CExplorerEntryAction::OPEN);
    const EntryList page = lastPage();
    struct SRow
    {
        const char* pszName;
        const char* pszSubTitle;
        CExplorerEntryType::Enum eType;
        uint32_t u32Resumable;
    };
    // The rows stand in the expected order: the parent, the folders sorted without regard to case
    // ("misc" between "M" and "R"), then the file, although "notes.txt" would sort before "R". The
    // S and T folders hold a .zelms file like the M and R ones and still are not resumable, so the
    // type decides as well as the file.
    const SRow aRows[] = {
        {"..", "", CExplorerEntryType::PARENT_DIRECTORY, 0},
        {"M", "2024-05-01_SLM_001", CExplorerEntryType::SLM, 1},
        {"misc", "", CExplorerEntryType::DIRECTORY, 0},
        {"R", "2024-05-02_RT_003", CExplorerEntryType::RT, 1},
        {"S", "2024-05-01_SI_001", CExplorerEntryType::SI, 0},
        {"T", "2024-05-01_STIPA_001", CExplorerEntryType::STIPA, 0},
        {"notes.txt", "", CExplorerEntryType::FILE, 0},
    };
    ASSERT_EQ(page.NumOfAllEntries, std::size(aRows));
    for (std::size_t i = 0; i < std::size(aRows); ++i)
    {
        SCOPED_TRACE(aRows[i].pszName);
        EXPECT_EQ(text(page.ListOfEntries[i].Name), aRows[i].pszName);
        EXPECT_EQ(text(page.ListOfEntries[i].SubTitle), aRows[i].pszSubTitle);
        EXPECT_EQ(page.ListOfEntries[i].EntryType, static_cast<uint32_t>(aRows[i].eType));
        EXPECT_EQ(page.ListOfEntries[i].Resumable, aRows[i].u32Resumable);
    }
}

// The flag is 1 with CEM on for a project at the root and for an SLM folder inside a project. It
// stays 0 for an RT folder, for NoiseMonitoring and what lies below it, and for any of the rows
// with CEM off.
TEST_F(CMeasurementExplorerTest, TheRestrictedDeleteFlagFollowsTheCemStateAndTheDepth)
{
    folder("Proj/M_2024-05-01_SLM_001");
    folder("Proj/R_2024-05-02_RT_003");
    folder("NoiseMonitoring/2024");
    struct SRow
    {
        const char* pszOpen;  // nullptr: stay at the root
        const char* pszEntry;
        bool bCem;
        uint32_t u32Flag;
    };
    const SRow aRows[] = {
        {nullptr, "Proj", false, 0},
        {nullptr, "Proj", true, 1},
        {nullptr, "NoiseMonitoring", true, 0},
        {"Proj", "M_2024-05-01_SLM_001", true, 1},
        {"Proj", "R_2024-05-02_RT_003", true, 0},
        {"Proj", "M_2024-05-01_SLM_001", false, 0},
        {"NoiseMonitoring", "2024", true, 0},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(std::string(row.pszOpen != nullptr ? row.pszOpen : "/") + " " + row.pszEntry);
        cem(row.bCem);
        // An action leaves the explorer in the folder it opened, so each row starts again from the
        // root. The reset also lists the root anew, which act() needs because no request() comes
        // before it here.
        CStdMsg reset(CParams::FILE_EXPLORER_TREE_RESET, OSCORE, 0u);
        m_Explorer.onProjectsPathTreeReset(reset);
        if (row.pszOpen != nullptr)
            act(row.pszOpen, CExplorerEntryAction::OPEN);
        act(row.pszEntry, CExplorerEntryAction::GET_INFO);
        EXPECT_EQ(info().UseRestrictedDelete, row.u32Flag);
    }
}

// How deep a folder opens depends on the branch: a project is the last level of its own, while
// NoiseMonitoring goes on through year and month.
TEST_F(CMeasurementExplorerTest, NavigationOpensProjectsAndNoiseMonitoringToTheMonth)
{
    folder("Proj/M_2024-05-01_SLM_001");
    folder("NoiseMonitoring/2024/05/N_2024-05-03_SLM_001");
    request();

    // A project's measurement folder does not open, but the action ends.
    act("Proj", CExplorerEntryAction::OPEN);
    // The page of the opened project is dropped here, so that the check for no content page below
    // covers the refused open alone.
    clearAll();
    act("M_2024-05-01_SLM_001", CExplorerEntryAction::OPEN);
    EXPECT_STREQ(m_Explorer.workPath(), "Proj");
    EXPECT_TRUE(sentToDisplays(CParams::FILE_EXPLORER_CONTENT).empty());
    // The refused open is still answered with one done message of value 0, sent to all displays.
    const auto done = sentToDisplays(CParams::FILE_EXPLORER_LOAD_ACTION_DONE);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].u32(), 0u);
    EXPECT_EQ(m_Displays.sent.back().eWay, zeltest::CRecordingDisplays::TO_ALL);

    act("..", CExplorerEntryAction::OPEN);
    act("NoiseMonitoring", CExplorerEntryAction::OPEN);
    act("2024", CExplorerEntryAction::OPEN);
    act("05", CExplorerEntryAction::OPEN);
    EXPECT_STREQ(m_Explorer.workPath(), "NoiseMonitoring/2024/05");
    EXPECT_EQ(text(lastPage().ActualPath), "/NoiseMonitoring/2024/05");
    act("N_2024-05-03_SLM_001", CExplorerEntryAction::OPEN);
    EXPECT_STREQ(m_Explorer.workPath(), "NoiseMonitoring/2024/05");
    // NoiseMonitoring, 2024 and 05 make three levels; the measurement folder would have been the
    // fourth.
    EXPECT_EQ(m_Explorer.depth(), 3u);
}

// The limit is tested on both sides by the link count: 997 sub-folders give 999 links and open,
// 998 give 1000 and are refused.
TEST_F(CMeasurementExplorerTest, AFolderOfAThousandLinksIsNotOpened)
{
    // A folder's link count is 2 plus its sub-folders.
    for (int i = 0; i < 997; ++i)
        folder(zeltest::numbered("Fits/", i));
    for (int i = 0; i < 998; ++i)
        folder(zeltest::numbered("TooMany/", i));
    request();
    // Checks the assumption the test rests on. On a file system that does not count sub-folders in
    // a folder's links, the test ends here instead of failing later with a misleading result.
    ASSERT_EQ(m_Explorer.directory()[static_cast<std::size_t>(m_Explorer.findName("Fits"))].m_u32Links, 999u);

    act("TooMany", CExplorerEntryAction::OPEN);
    // An empty work path is the root: the refused folder left the explorer where it was, and the
    // popup request went to the core, not to the displays.
    EXPECT_STREQ(m_Explorer.workPath(), "");
    EXPECT_EQ(of(m_Core.taken(), CParams::MEASEXPLORER_SHOW_TOO_MANY_ENTRIES_POPUP).size(), 1u);

    m_Core.clear();
    act("Fits", CExplorerEntryAction::OPEN);
    EXPECT_STREQ(m_Explorer.workPath(), "Fits");
    EXPECT_TRUE(m_Core.taken().empty());
    EXPECT_EQ(lastPage().NumOfAllEntries, 998u);  // 997 and ".."

    // The limit itself can be asked for; the value goes through the core and carries the number of
    // the client that asked.
    CStdMsg ask(CParams::PARAM_REQUEST, OSCORE, static_cast<uint32_t>(CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_VALUE));
    ask.setClient(9);
    m_Explorer.onMaxEntriesScanValue(ask);
    const auto value = of(m_Core.taken(), CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_VALUE);
    ASSERT_EQ(value.size(), 1u);
    EXPECT_EQ(value[0].u32(), 1000u);
    EXPECT_EQ(value[0].u32Client, 9u);
}

// Progress pages are told from real ones by a ViewPanStop of -1. They depend on three figures
// together: the scan's step of 50 entries, the clock's 200 ms and the 500 ms limit. Changing one
// of them changes the number of pages expected.
TEST_F(CMeasurementExplorerTest, AScanOfAnOpenedFolderShowsThrottledProgress)
{
    // 600 sub-folders: 12 progress calls of the scan (every 50 entries), the
    // clock 200 ms on at each: every third is more than 500 ms after the
    // last page shown.
    for (int i = 0; i < 600; ++i)
        folder(zeltest::numbered("Large/", i));
    request();
    clearAll();
    act("Large", CExplorerEntryAction::OPEN);
    std::vector<EntryList> progress;
    for (const EntryList& page : records<EntryList>(CParams::FILE_EXPLORER_CONTENT))
        if (page.ViewPanStop == static_cast<int32_t>(NONE))
            progress.push_back(page);
    // Twelve calls, of which the 3rd, 6th, 9th and 12th send a page, after 150, 300, 450 and 600
    // entries.
    ASSERT_EQ(progress.size(), 4u);
    // 100 / 602 expected entries (the folder's link count) per entry seen.
    const int32_t aExpected[] = {100 * 150 / 602, 100 * 300 / 602, 100 * 450 / 602, 100 * 600 / 602};
    for (std::size_t i = 0; i < progress.size(); ++i)
    {
        EXPECT_EQ(progress[i].ProgressBarValue, aExpected[i]);
        // A progress page counts no entries, yet its first row already holds "..", so pageNames()
        // would return nothing for it.
        EXPECT_EQ(progress[i].NumOfAllEntries, 0u);
        EXPECT_EQ(text(progress[i].ActualPath), "/Large");
        EXPECT_EQ(text(progress[i].ListOfEntries[0].Name), "..");
    }
    // Then the page itself.
    EXPECT_EQ(lastPage().NumOfAllEntries, 601u);
}

// The text is the file count, a sign, a line break and the size. The sign is "&" for exactly one
// file and "$" otherwise, zero included.
TEST_F(CMeasurementExplorerTest, SizeTextsAsATable)
{
    struct SRow
    {
        uint32_t u32Files;
        int64_t i64Bytes;
        const char* pszText;
    };
    // Sizes are divided by 1024 and cut, not rounded: 900000 bytes are 878.9 KB and show as 878.
    // The next unit starts above 1000, not at 1024: 1024000 bytes are 1000 KB and stay, 1025024
    // are 1001 KB and become MB. A size above zero shows at least 1, so 100 bytes give 1 KB and
    // 1001 KB give 1 MB.
    constexpr SRow aRows[] = {
        {3, 900000, "3 $\n878 KB"},        {3, 1500000, "3 $\n1 MB"},      {1, 100, "1 &\n1 KB"},
        {1, 0, "1 &\n0 KB"},               {0, 0, "0 $\n0 KB"},            {2, 1024, "2 $\n1 KB"},
        {5, 2000000000, "5 $\n1 GB"},      {4, 1024000, "4 $\n1000 KB"},   {4, 1025024, "4 $\n1 MB"},
    };
    for (const SRow& row : aRows)
        EXPECT_EQ(CMeasurementExplorer::buildMeasInfoFileCountAndSizeText(row.u32Files, row.i64Bytes), row.pszText)
            << row.u32Files << " " << row.i64Bytes;
}

// The three files add up to 900000 bytes, which is the 878 KB expected. The one in "sub" is
// counted, the folder "sub" itself is not.
TEST_F(CMeasurementExplorerTest, InformationCountsTheFolderWithThrottledProgress)
{
    folder("Proj/M_2024-05-01_SLM_001");
    file("Proj/M_2024-05-01_SLM_001/a.wav", 400000);
    file("Proj/M_2024-05-01_SLM_001/b.zel", 300000);
    file("Proj/M_2024-05-01_SLM_001/sub/c.txt", 200000);
    folder("Proj/One");
    file("Proj/One/empty");
    file("Proj/loose.txt", 5000);
    request();
    act("Proj", CExplorerEntryAction::OPEN);

    clearAll();
    act("M_2024-05-01_SLM_001", CExplorerEntryAction::GET_INFO);
    // Three files, 200 ms apart: the second is more than 330 ms after the start.
    const auto progress = records<CExplorerMeasInfo::SData>(CParams::FILE_EXPLORER_MEASUREMENT_INFO);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].ShowProgressBar, 1u);
    // Only the count is compared. Which two files were seen by then depends on the order in which
    // the file system lists them, and so does the size.
    EXPECT_EQ(text(progress[0].Info).substr(0, 4), "2 $\n");
    ASSERT_EQ(sentToDisplays(CParams::FILE_EXPLORER_LOAD_ACTION_DONE).size(), 1u);
    CExplorerMeasInfo::SData result = info();
    EXPECT_EQ(text(result.Info), "3 $\n878 KB");
    EXPECT_EQ(text(result.Name), "M");
    EXPECT_EQ(text(result.SubTitle), "2024-05-01_SLM_001");
    EXPECT_EQ(result.Type, static_cast<uint32_t>(CExplorerEntryType::SLM));
    EXPECT_EQ(result.ShowProgressBar, 0u);
    // The time is that of the test run, so the check is for the length of the format alone.
    EXPECT_EQ(text(result.LastChanged).size(), std::string("2024-05-01 12:00").size());

    act("One", CExplorerEntryAction::GET_INFO);
    EXPECT_EQ(text(info().Info), "1 &\n0 KB");
    // The 5000 bytes of the file do not show: the count covers what lies inside a folder, and a
    // plain file gives zero files and zero size.
    act("loose.txt", CExplorerEntryAction::GET_INFO);
    result = info();
    EXPECT_EQ(text(result.Info), "0 $\n0 KB");
    EXPECT_EQ(text(result.Name), "loose.txt");
    EXPECT_EQ(result.Type, static_cast<uint32_t>(CExplorerEntryType::FILE));

    // Closing the information view while it counts: nothing counted.
    int iReadings = 0;
    // The hook runs inside the clock reading, so the cancel arrives in the middle of the count, at
    // the second reading. The result is then zero, not the part counted so far; a cancelled
    // deletion, by contrast, reports the number it reached.
    zeltest::SStepClock::hook() = [&] {
        if (++iReadings == 2)
            m_Explorer.setExplorerTreeScanCancelEvent();
    };
    act("M_2024-05-01_SLM_001", CExplorerEntryAction::GET_INFO);
    EXPECT_EQ(text(info().Info), "0 $\n0 KB");
}

// The project has 18 entries: "..", the 16 folders a to p and the one deleted. The test checks the
// deletion's records, the page that follows and the copy kept for later requests.
TEST_F(CMeasurementExplorerTest, ADeletionReportsItsProgressAndTheRescannedPage)
{
    for (int i = 0; i < 8; ++i)
        file(zeltest::numbered("Proj/Old_2024-01-01_SLM_001/f", i));
    for (char c = 'a'; c <= 'p'; ++c)
        folder(std::string("Proj/") + c);
    request();
    act("Proj", CExplorerEntryAction::OPEN);
    scroll(4);  // 18 entries: the page shows 4 to 16
    clearAll();
    act("Old_2024-01-01_SLM_001", CExplorerEntryAction::DELETE, 5);
    EXPECT_FALSE(zeltest::fs::exists(root() / "Proj/Old_2024-01-01_SLM_001"));

    // Nine removals (8 files, the folder), one clock reading each: a
    // progress record at every second, more than 330 ms apart.
    const auto deleted = records<CExplorerDeletedInfo::SData>(CParams::FILE_EXPLORER_DELETE_OPERATION_INFO);
    ASSERT_GE(deleted.size(), 2u);
    for (std::size_t i = 0; i + 1 < deleted.size(); ++i)
        EXPECT_EQ(deleted[i].OperationDone, 0u);
    EXPECT_EQ(deleted.back().OperationDone, 1u);
    // The final count includes the folder itself: 8 files and 1 folder.
    EXPECT_EQ(text(deleted.back().Info), "9");
    EXPECT_EQ(text(deleted.back().Name), "Old_2024-01-01_SLM_001");
    for (const zeltest::SSeenMsg& m : sentToDisplays(CParams::FILE_EXPLORER_DELETE_OPERATION_INFO))
        EXPECT_EQ(m.u32Client, 5u);
    const EntryList page = lastPage();
    EXPECT_EQ(page.NumOfAllEntries, 17u);
    // After the deletion 17 entries are left, and 17 - 13 = 4 is the last possible start. The view
    // therefore keeps its place; one entry fewer would have moved it.
    EXPECT_EQ(page.ViewPanStart, 4);
    ASSERT_EQ(sentToDisplays(CParams::FILE_EXPLORER_LOAD_ACTION_DONE).size(), 1u);

    // The last delete information on request.
    m_Displays.sent.clear();
    CStdMsg ask(CParams::PARAM_REQUEST, OSCORE, static_cast<uint32_t>(CParams::FILE_EXPLORER_DELETE_OPERATION_INFO));
    ask.setClient(DISPLAY);
    // The explorer keeps the last record after the deletion has ended, so a display that asks
    // later still gets it.
    m_Explorer.onDeleteInfoRequest(ask);
    const auto last = records<CExplorerDeletedInfo::SData>(CParams::FILE_EXPLORER_DELETE_OPERATION_INFO);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].OperationDone, 1u);
}

// The cancel comes at the sixth clock reading, well before the 40 files are gone. The operation
// still ends as done, with the number removed so far.
TEST_F(CMeasurementExplorerTest, ACancelDuringADeletionStopsItWithTheCountReached)
{
    for (int i = 0; i < 40; ++i)
        file(zeltest::numbered("Proj/Big_2024-01-01_RT_001/f", i));
    request();
    act("Proj", CExplorerEntryAction::OPEN);
    int iReadings = 0;
    zeltest::SStepClock::hook() = [&] {
        if (++iReadings == 6)
            m_Explorer.setExplorerDeleteCancelEvent();
    };
    act("Big_2024-01-01_RT_001", CExplorerEntryAction::DELETE);
    const auto deleted = records<CExplorerDeletedInfo::SData>(CParams::FILE_EXPLORER_DELETE_OPERATION_INFO);
    ASSERT_FALSE(deleted.empty());
    EXPECT_EQ(deleted.back().OperationDone, 1u);
    const unsigned uReached = static_cast<unsigned>(std::stoul(text(deleted.back().Info)));
    EXPECT_GT(uReached, 0u);
    EXPECT_LT(uReached, 40u);
    std::size_t uLeft = 0;
    for ([[maybe_unused]] const auto& e : zeltest::fs::directory_iterator(root() / "Proj/Big_2024-01-01_RT_001"))
        ++uLeft;
    // The sum works out because the folder itself is still there: the count reached covers files
    // only, and these are exactly the ones missing on disk.
    EXPECT_EQ(uLeft, 40u - uReached);
    // The folder was rescanned all the same.
    EXPECT_EQ(lastPage().NumOfAllEntries, 2u);
}

// What stays depends on the folder as well as on the file name: .zel and .zelms survive inside an
// SLM folder, while r.zel in an RT folder goes with its folder. The CEM state is switched on
// before anything is listed.
TEST_F(CMeasurementExplorerTest, TheRestrictedDeletionKeepsTheLevelMetersResults)
{
    cem(true);
    file("Proj/M_2024-05-01_SLM_001/a.zel", 10);
    file("Proj/M_2024-05-01_SLM_001/a.zelms", 10);
    file("Proj/M_2024-05-01_SLM_001/a.wav", 10);
    file("Proj/R_2024-05-02_RT_001/r.zel", 10);
    file("Other/M_2024-05-03_SLM_002/b.zelms", 10);
    file("Other/M_2024-05-03_SLM_002/b.wav", 10);
    file("Other/R_2024-05-03_RT_002/r.zel", 10);
    file("Other/readme.txt", 10);
    file("Plain/R_2024-05-03_RT_004/r.wav", 10);
    request();

    // Below the root: the SLM folder keeps a.zel and a.zelms; other types go whole.
    act("Proj", CExplorerEntryAction::OPEN);
    act("M_2024-05-01_SLM_001", CExplorerEntryAction::RESTRICTED_DELETE);
    EXPECT_TRUE(zeltest::fs::exists(root() / "Proj/M_2024-05-01_SLM_001/a.zel"));
    EXPECT_TRUE(zeltest::fs::exists(root() / "Proj/M_2024-05-01_SLM_001/a.zelms"));
    EXPECT_FALSE(zeltest::fs::exists(root() / "Proj/M_2024-05-01_SLM_001/a.wav"));
    act("R_2024-05-02_RT_001", CExplorerEntryAction::DELETE);
    EXPECT_FALSE(zeltest::fs::exists(root() / "Proj/R_2024-05-02_RT_001"));

    // A project with SLM folders is emptied and stays.
    act("..", CExplorerEntryAction::OPEN);
    // The same action one level higher works through the project: its SLM folder is thinned out as
    // above, while the RT folder and the loose file are removed.
    act("Other", CExplorerEntryAction::RESTRICTED_DELETE);
    EXPECT_TRUE(zeltest::fs::exists(root() / "Other/M_2024-05-03_SLM_002/b.zelms"));
    EXPECT_FALSE(zeltest::fs::exists(root() / "Other/M_2024-05-03_SLM_002/b.wav"));
    EXPECT_FALSE(zeltest::fs::exists(root() / "Other/R_2024-05-03_RT_002"));
    EXPECT_FALSE(zeltest::fs::exists(root() / "Other/readme.txt"));
    // Without SLM folders the project goes whole.
    act("Plain", CExplorerEntryAction::RESTRICTED_DELETE);
    EXPECT_FALSE(zeltest::fs::exists(root() / "Plain"));
    // The page was sent anew after the deletion. "Proj" is still listed because its SLM folder was
    // kept earlier.
    EXPECT_EQ(pageNames(lastPage()), (std::vector<std::string>{"Other", "Proj"}));
}

// The explorer passes on the entry and its type but does no loading itself. The folder is empty
// here, and RESUME is handed on all the same.
TEST_F(CMeasurementExplorerTest, ResumeAndLoadAreHandedToTheMeasurementProgram)
{
    folder("Proj/M_2024-05-01_SLM_001");
    request();
    act("Proj", CExplorerEntryAction::OPEN);
    for (const CExplorerEntryAction::Enum eAction : {CExplorerEntryAction::RESUME, CExplorerEntryAction::LOAD})
    {
        SCOPED_TRACE(eAction);
        clearAll();
        act("M_2024-05-01_SLM_001", eAction);
        const auto sent = of(m_MfCore.taken(), CParams::FILE_EXPLORER_LOAD_TO_MF_ACTION);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].u32Source, static_cast<uint32_t>(FILEEXPL));
        const auto load = recordOf<CExplorerLoadToMfAction::SData>(sent[0]);
        EXPECT_EQ(load.Action, static_cast<uint32_t>(eAction));
        EXPECT_EQ(load.EntryType, static_cast<uint32_t>(CExplorerEntryType::SLM));
        // Name carries the whole folder name and SubTitle the project, unlike a page entry, where
        // the folder name is split over the two fields.
        EXPECT_EQ(text(load.Name), "M_2024-05-01_SLM_001");
        EXPECT_EQ(text(load.SubTitle), "Proj");
        // The measurement program reports a resume done itself.
        EXPECT_EQ(sentToDisplays(CParams::FILE_EXPLORER_LOAD_ACTION_DONE).size(),
                  eAction == CExplorerEntryAction::RESUME ? 0u : 1u);
    }
}

// Uses a second explorer on a folder manager that was never given its paths, because SetUp has
// already prepared the fixture's own. Both write to the same displays and the same log.
TEST_F(CMeasurementExplorerTest, BeforeTheRootIsKnownEveryRequestIsRefused)
{
    CProjectsFolderMgr unknown;
    CMeasurementExplorer explorer(FILEEXPL, unknown, &zeltest::SStepClock::read);
    explorer.initialize();
    folder("Proj");
    CStdMsg msg(CParams::PARAM_REQUEST, OSCORE, static_cast<uint32_t>(CParams::FILE_EXPLORER_CONTENT));
    msg.setClient(DISPLAY);
    explorer.onContentRequest(msg);
    EXPECT_EQ(m_Log.count(ERROR, "Attempt to request contents with incomplete path initializations (00): aborted!"), 1u);
    // The refusal still sends a page: no entries and a stop of -1.
    EXPECT_EQ(lastPage().NumOfAllEntries, 0u);
    EXPECT_EQ(lastPage().ViewPanStop, static_cast<int32_t>(NONE));
    // The message is built by hand with index 0, as act() would look the name up in the fixture's
    // explorer and send the action there.
    CStdMsg open = valueMsg(CParams::FILE_EXPLORER_ACTION, action(0, CExplorerEntryAction::OPEN));
    explorer.onAction(open);
    EXPECT_EQ(m_Log.count(ERROR, "Receiving an invalid FILE_EXPLORER_ACTION without a valid mount path."), 1u);
}

// Links are placed at the root and inside a project, to folders and to a file, and one of them is
// named like a measurement. Opening, counting and deleting must each stop at the link itself.
TEST_F(CMeasurementExplorerTest, SymbolicLinksNeverLeadOutOfTheProjectsRoot)
{
    // Outside the root: a folder with a file, and a file.
    const path outside = m_Root / "/etc/zel-outside";
    zeltest::fs::create_directories(outside);
    std::ofstream(outside / "precious") << "keep me";
    std::ofstream(m_Root / "/etc/zel-system-file") << "system";
    folder("Proj");
    zeltest::fs::create_directory_symlink(outside, root() / "Proj/toFolder");
    zeltest::fs::create_symlink(m_Root / "/etc/zel-system-file", root() / "Proj/toFile");
    // A real folder of this name would be typed SLM. As a link it has to be a FILE entry, so the
    // link check must take precedence over the name.
    zeltest::fs::create_directory_symlink(outside, root() / "Proj/Linked_2024-01-01_SLM_001");
    zeltest::fs::create_directory_symlink(m_Root / "/", root() / "toRoot");
    request();

    // A link is a file entry: it does not open.
    EXPECT_EQ(lastPage().ListOfEntries[1].EntryType, static_cast<uint32_t>(CExplorerEntryType::FILE));
    act("toRoot", CExplorerEntryAction::OPEN);
    EXPECT_STREQ(m_Explorer.workPath(), "");
    act("Proj", CExplorerEntryAction::OPEN);
    for (const char* pszLink : {"toFolder", "toFile", "Linked_2024-01-01_SLM_001"})
    {
        SCOPED_TRACE(pszLink);
        const EntryList page = lastPage();
        const int iIndex = m_Explorer.findName(pszLink);
        ASSERT_GE(iIndex, 0);
        // The index from findName() can be used on the page directly only because the few entries
        // fit on one page that starts at 0.
        EXPECT_EQ(page.ListOfEntries[iIndex].EntryType, static_cast<uint32_t>(CExplorerEntryType::FILE));
        act(pszLink, CExplorerEntryAction::OPEN);
        EXPECT_STREQ(m_Explorer.workPath(), "Proj");
        act(pszLink, CExplorerEntryAction::GET_INFO);
        EXPECT_EQ(text(info().Info), "0 $\n0 KB");
    }
    // Deleting a link removes the link, never what it points to.
    act("toFile", CExplorerEntryAction::DELETE);
    act("toFolder", CExplorerEntryAction::DELETE);
    // is_symlink looks at the link itself. exists would follow it, and would also be false for a
    // link left behind with its target gone.
    EXPECT_FALSE(zeltest::fs::is_symlink(root() / "Proj/toFile"));
    EXPECT_FALSE(zeltest::fs::is_symlink(root() / "Proj/toFolder"));
    EXPECT_TRUE(zeltest::fs::exists(m_Root / "/etc/zel-system-file"));
    EXPECT_TRUE(zeltest::fs::exists(outside / "precious"));

    // A deleted project that holds a link to the outside leaves the outside alone.
    act("..", CExplorerEntryAction::OPEN);
    // "Linked_2024-01-01_SLM_001" was left in place above, so this deletion has to walk over a
    // link to an outside folder.
    act("Proj", CExplorerEntryAction::DELETE);
    EXPECT_FALSE(zeltest::fs::exists(root() / "Proj"));
    EXPECT_TRUE(zeltest::fs::exists(outside / "precious"));
    EXPECT_TRUE(zeltest::fs::exists(m_Root / "/etc/zel-system-file"));
}
}  // namespace
}  // namespace measurement_explorer_test
