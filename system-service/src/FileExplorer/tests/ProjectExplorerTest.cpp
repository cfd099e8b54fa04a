// The project explorer on a projects folder under a temporary root: the
// list by selected name, new project folders, selections and the file
// history of a project.

#include "FileExplorer/ProjectExplorer.h"
#include "FileExplorer/tests/ExplorerFixture.h"

namespace project_explorer_test
{
namespace
{
using namespace Qor_Engine;
using ProjectList = CProjectEntryList::SData;

// The mark of one kind of sender in the upper bits of a client number, with the sender's own
// number added below it: TAG_MF + 4 is 0x20004.
constexpr uint32_t TAG_MF = 0x20000;

// The project explorer answers through the core, so the helpers read m_Core and not the displays.
// Reading the messages does not use them up: several helpers may look at the same ones until
// clearAll() or m_Core.clear().
class CProjectExplorerTest : public zeltest::CExplorerFixture
{
protected:
    // The paths must be known before the root path is announced. initialize() is left out, since
    // it sends a request of its own that one test counts.
    void SetUp() override
    {
        knowRoot(m_Folders);
        m_Explorer.onUpdatedActualRootPath();
    }

    // The project lists the explorer handed to the core.
    std::vector<zeltest::SSeenMsg> lists() { return of(m_Core.taken(), CParams::PROJECT_LIST); }
    ProjectList lastList()
    {
        const auto all = lists();
        return all.empty() ? ProjectList{} : recordOf<ProjectList>(all.back());
    }
    // Enters a project name as the core would send it. The payload belongs to the test and is
    // freed right after the call, so the explorer has to take what it needs from the text during
    // the call. Texts over 115 characters are cut by textMsg().
    void name(const std::string& strName, uint32_t u32Client = 0)
    {
        CStdMsg msg = textMsg(CParams::PROJECT_NAME_SAVE, strName, u32Client);
        m_Explorer.onNewProjectName(msg);
        msg.freePayload();
    }
    void requestList(uint32_t u32Client)
    {
        CStdMsg msg(CParams::PARAM_REQUEST, OSCORE, static_cast<uint32_t>(CParams::PROJECT_LIST));
        msg.setClient(u32Client);
        m_Explorer.onContentRequest(msg);
    }
    // Requests the file history and returns the names of its entries, at most the ten a list
    // holds. The core's messages are cleared first so that exactly one answer is expected. EXPECT
    // is used because ASSERT needs a function returning void; the early return keeps sent[0] from
    // being read when no answer came.
    std::vector<std::string> history(uint32_t u32Client = 7)
    {
        m_Core.clear();
        CStdMsg msg(CParams::PARAM_REQUEST, OSCORE, static_cast<uint32_t>(CParams::FILE_HISTORY_CONTENT));
        msg.setClient(u32Client);
        m_Explorer.onHistoryContentRequest(msg);
        const auto sent = of(m_Core.taken(), CParams::FILE_HISTORY_CONTENT);
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty())
            return {};
        EXPECT_EQ(sent[0].u32Client, u32Client);
        const auto list = recordOf<CFileHistoryEntryList::SData>(sent[0]);
        std::vector<std::string> names;
        for (uint32_t i = 0; i < list.NumOfAllEntries && i < 10; ++i)
            names.push_back(list.ListOfEntries[i].Name.String);
        return names;
    }

    CProjectsFolderMgr m_Folders;
    CProjectExplorer m_Explorer{FILEEXPL, m_Folders};
};

TEST_F(CProjectExplorerTest, TheStartAsksForTheProjectName)
{
    m_Explorer.initialize();
    const auto asked = of(m_Core.taken(), CParams::PARAM_REQUEST);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].u32(), static_cast<uint32_t>(CParams::PROJECT_NAME_SAVE));
    EXPECT_EQ(asked[0].u32Source, static_cast<uint32_t>(FILEEXPL));
}

// A list page has 10 rows and opens at the selected project as far as the end of the list allows.
TEST_F(CProjectExplorerTest, TheListStartsAtTheSelectedProject)
{
    for (int i = 0; i < 14; ++i)
        folder(zeltest::numbered("P", 10 + i));  // P10 .. P23
    folder("NoiseMonitoring");
    folder(".hidden");
    name("P21");
    // Entering the name has already sent a list; it must not be mistaken for the answer to the
    // request.
    clearAll();
    requestList(5);
    ProjectList list = lastList();
    EXPECT_EQ(lists().back().u32Client, 5u);
    EXPECT_EQ(list.NumOfAllEntries, 15u);  // with .hidden, without NoiseMonitoring
    EXPECT_EQ(list.HasBeenRequested, 1u);
    // P21 is entry 12 (after .hidden): pulled back to end at the last entry.
    EXPECT_EQ(list.SelectedItem, 12);
    // With 15 entries the last full page starts at 15 - 10 = 5, so the selected entry 12 is on the
    // page but not its first row. Entry 0 is .hidden and entry 1 is P10, which makes entry 5 P14.
    EXPECT_EQ(list.ViewPanStart, 5);
    EXPECT_EQ(list.ViewPanStop, 14);
    EXPECT_STREQ(list.ListOfEntries[0].Name.String, "P14");

    // Scrolling: the given start, not requested.
    CStdMsg scroll(CParams::PROJECT_LIST_SCROLL_IDX, OSCORE, 2u);
    scroll.setClient(TAG_MF + 3);
    m_Explorer.onScrollList(scroll);
    list = lastList();
    EXPECT_EQ(list.HasBeenRequested, 0u);
    EXPECT_EQ(list.ViewPanStart, 2);
    // A scroll is answered to the exact client number, whereas a list caused by a new name goes to
    // the bare tag, as the next test shows.
    EXPECT_EQ(lists().back().u32Client, TAG_MF + 3);

    // A name that is not listed selects nothing.
    name("Nowhere/../..");
    requestList(5);
    EXPECT_EQ(lastList().SelectedItem, -1);
    EXPECT_EQ(lastList().ViewPanStart, 0);
}

// A new name does three things: it makes the folder, selects it and sends one list that counts as
// requested.
TEST_F(CProjectExplorerTest, ANewNameGetsItsFolderAndTheListGoesBackToWhoeverSentIt)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32Client;
        uint32_t u32Answered;
    };
    // The answer's client is derived from the sender's: 0x20004 is answered to 0x20000, and a
    // display's 0x10000 to 0.
    constexpr SCase aCases[] = {
        {"FromDisplay", 0x10000, 0},
        {"FromMf", TAG_MF + 4, TAG_MF},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        clearAll();
        name(c.pszName, c.u32Client);
        EXPECT_TRUE(zeltest::fs::is_directory(root() / c.pszName));
        const auto sent = lists();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].u32Client, c.u32Answered);
        const ProjectList list = recordOf<ProjectList>(sent[0]);
        EXPECT_EQ(list.HasBeenRequested, 1u);
        // SelectedItem counts from the start of the whole list and ListOfEntries from the start of
        // the page, hence the subtraction.
        EXPECT_STREQ(list.ListOfEntries[list.SelectedItem - list.ViewPanStart].Name.String, c.pszName);
    }
    // A folder that exists already is no failure; names that would leave
    // the root make no folder.
    clearAll();
    name("FromMf");
    EXPECT_EQ(lists().size(), 1u);
    for (const char* pszBad : {"..", ".", ""})
    {
        clearAll();
        name(pszBad);
        EXPECT_TRUE(lists().empty()) << pszBad;
    }
    // The folder belongs inside the projects folder, so nothing of that name may appear one level
    // up, directly under the mount path.
    EXPECT_FALSE(zeltest::fs::exists(m_Root / "/media/SdCard1/FromDisplay"));
}

// Both selections take an index into the list last built, so a list is requested first. They
// differ in the parameter that carries the name to the core.
TEST_F(CProjectExplorerTest, ASelectionBecomesTheProjectNameOrTheImportFolder)
{
    for (int i = 0; i < 12; ++i)
        folder(zeltest::numbered("Q", 10 + i));
    requestList(0);
    struct SCase
    {
        CParams::Enum eAnswer;
        uint32_t u32Index;
        const char* pszName;  // nullptr: nothing
    };
    // Q10 has index 0, so 3 is Q13 and 11 is Q21, the last of twelve. Index 12 is the first one
    // past the end and must send nothing at all.
    constexpr SCase aCases[] = {
        {CParams::PROJECT_NAME_SAVE, 3, "Q13"},
        {CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER, 11, "Q21"},
        {CParams::PROJECT_NAME_SAVE, 12, nullptr},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Index);
        clearAll();
        CStdMsg msg(c.eAnswer == CParams::PROJECT_NAME_SAVE ? CParams::PROJECT_SELECTED : CParams::STIPA_AN_FOLDER_SELECT,
                    OSCORE, c.u32Index);
        if (c.eAnswer == CParams::PROJECT_NAME_SAVE)
            m_Explorer.onSelect(msg);
        else
            m_Explorer.onStipaAnFolderSelect(msg);
        const auto sent = of(m_Core.taken(), c.eAnswer);
        if (c.pszName == nullptr)
        {
            EXPECT_TRUE(m_Core.taken().empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].payload.data()), c.pszName);
        // The import folder's selection moves the selected name too, not just the choice of a
        // project.
        EXPECT_EQ(m_Explorer.selectedName(), c.pszName);
    }
}

// The history takes the part of a measurement folder's name before the first underscore: the two A
// folders give one "A", and neither "misc" nor "loose.txt" appears by name. The list of "Proj"
// ends with an empty name, which is counted as an entry.
TEST_F(CProjectExplorerTest, TheHistoryIsTheMeasurementNamesOfTheProjectEachOnce)
{
    for (const char* pszFolder : {"A_2024-01-01_SLM_001", "A_2024-01-02_SLM_002", "B_2024-01-02_RT_001", "misc"})
        folder(std::string("Proj/") + pszFolder);
    file("Proj/loose.txt");
    name("Proj");
    EXPECT_EQ(history(), (std::vector<std::string>{"A", "B", ""}));

    // More than ten names: the first ten.
    for (char c = 'C'; c <= 'N'; ++c)
        folder(std::string("Many/") + c + "_2024-02-01_SLM_001");
    name("Many");
    // The file list is reset between the change of project and the request, so that the history is
    // built from "Many". Of its twelve names C to N, the last two do not fit.
    m_Explorer.resetFileList();
    EXPECT_EQ(history(), (std::vector<std::string>{"C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}));
}

// The folder "Proj" exists on disk, so the empty list comes from the refusal and not from an empty
// root. The explorer under test is a second one, whose folder manager never got its paths; its
// messages still reach the fixture's core and log.
TEST_F(CProjectExplorerTest, BeforeTheRootIsKnownNothingIsListedOrMade)
{
    CProjectsFolderMgr unknown;
    CProjectExplorer explorer(FILEEXPL, unknown);
    folder("Proj");
    CStdMsg ask(CParams::PARAM_REQUEST, OSCORE, static_cast<uint32_t>(CParams::PROJECT_LIST));
    explorer.onContentRequest(ask);
    EXPECT_EQ(m_Log.count(ERROR, "CProjectExplorer: Attempt to request contents with incomplete path initializations (00): aborted!"),
              1u);
    EXPECT_EQ(lastList().NumOfAllEntries, 0u);
    CStdMsg msg = textMsg(CParams::PROJECT_NAME_SAVE, "New");
    explorer.onNewProjectName(msg);
    msg.freePayload();
    EXPECT_EQ(m_Log.count(ERROR, "Attempt to set a new project with incomplete path initializations (00)"), 1u);
}
}  // namespace
}  // namespace project_explorer_test
