// The configuration explorer on "/media/Configurations" under a temporary
// root: the listing with its virtual configurations, the selection's four
// cases, the backup and its bounded wait, load answers, and loads asked for
// through the control API.

#include "Core/ParamMemory/ParamData.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "FileExplorer/ConfigurationExplorer.h"
#include "FileExplorer/tests/ExplorerFixture.h"
#include "GlobalStateBits.h"
#include "Payloads/RemoteStreaming.h"
#include "PollUntil.h"

#include <chrono>
#include <thread>

namespace configuration_explorer_test
{
namespace
{
using namespace Qor_Engine;
using namespace std::chrono_literals;
using ConfigList = CConfigEntryList::SData;

constexpr uint32_t DISPLAY = 0x10000;
constexpr const char* kUuid = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";

// Gives the cases a configuration folder under a temporary root, ways to set the configuration in
// force, and readers for what the explorer sent to each receiver. The readers look at the recorded
// messages without removing them, so a case calls clearAll() before the step whose messages it
// wants to count.
class CConfigurationExplorerTest : public zeltest::CExplorerFixture
{
protected:
    void SetUp() override
    {
        // A name of one space stands for a virtual configuration; a file in force is set by its
        // name without the extension.
        setActual(" ", CMeasFunction::SLM);
        zeltest::fs::create_directories(folder());
    }
    // setActual() writes to ParamData, which outlives the fixture, so both parameters go back to
    // their defaults for the next case.
    void TearDown() override { zeltest::restoreDefaults({CParams::CURRENT_CONFIG, CParams::MEAS_FUNCTION}); }

    static zeltest::fs::path folderOf(const zeltest::CTestRoot& root) { return root / "/media/Configurations"; }
    zeltest::fs::path folder() const { return folderOf(m_Root); }
    // A configuration file as the remote service writes it.
    void config(const std::string& strFile, const char* pszFunction) const
    {
        std::ofstream(folder() / strFile) << "{\n    \"MeasurementID\": \"" << pszFunction << "\",\n    \"UUID\": \"" << kUuid
                                          << "\"\n}\n##CONFIG:\n{\"Slm\": {}}\n";
    }
    static void setActual(const std::string& strName, CMeasFunction::Enum eFunction)
    {
        CString::SData name{};
        // The zero-initialized record and the limit of one byte less than the array keep the name
        // terminated even when it is cut.
        std::strncpy(name.String, strName.c_str(), sizeof(name.String) - 1);
        ParamData.setValue(CParams::CURRENT_CONFIG, &name);
        ParamData.setValue(CParams::MEAS_FUNCTION, static_cast<uint32_t>(eFunction));
    }
    ConfigList content(CConfigurationExplorer& explorer)
    {
        CStdMsg ask(CParams::PARAM_REQUEST, OSCORE, static_cast<uint32_t>(CParams::CONFIG_CONTENT));
        ask.setClient(DISPLAY);
        // Clearing earlier pages first lets the check below prove that one request produces
        // exactly one page.
        m_Displays.sent.clear();
        explorer.onContentRequest(ask);
        const auto pages = records<ConfigList>(CParams::CONFIG_CONTENT);
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? ConfigList{} : pages.back();
    }
    static std::vector<std::pair<std::string, uint32_t>> entries(const ConfigList& list)
    {
        std::vector<std::pair<std::string, uint32_t>> all;
        // ViewPanStop is inclusive: 0 to 6 gives seven entries. The test on NumOfAllEntries is
        // needed because an empty list with both bounds at 0 would otherwise yield one entry.
        for (int32_t i = 0; i <= list.ViewPanStop - list.ViewPanStart && list.NumOfAllEntries > 0; ++i)
            all.emplace_back(list.ListOfEntries[i].Name.String, list.ListOfEntries[i].MeasFunction);
        return all;
    }
    void select(CConfigurationExplorer& explorer, uint32_t u32Index)
    {
        CStdMsg msg(CParams::CONFIG_SELECT_IDX, OSCORE, u32Index);
        explorer.onSelect(msg);
    }
    // Plays the remote service's answer to a load. u32Source repeats the Source of the load
    // request: 0 for a selection in the list, 1 for the control API.
    void answerLoad(CConfigurationExplorer& explorer, uint32_t u32Code, uint32_t u32Source)
    {
        CConfigLoadResponse::SData response{};
        response.Response.Param = CParams::EXPLORER_CONFIG_LOAD;
        response.Response.Error = u32Code;
        std::strcpy(response.ErrorText.String, "line 3: what is this");
        response.Source = u32Source;
        const hheapobj_t h = hheapobj_t::alloc(sizeof(response));
        std::memcpy(h.dataptr(), &response, sizeof(response));
        CStdMsg msg(CParams::EXPLORER_CONFIG_LOAD_RESPONSE, OSCORE, h);
        explorer.onLoadResponse(msg);
        // onLoadResponse() is called directly, without the thread loop that would free the payload
        // afterwards, so it is freed here.
        msg.freePayload();
    }
    std::vector<CConfigLoadData::SData> loads()
    {
        std::vector<CConfigLoadData::SData> all;
        for (const zeltest::SSeenMsg& m : of(m_Kolt.taken(), CParams::EXPLORER_CONFIG_LOAD))
            all.push_back(recordOf<CConfigLoadData::SData>(m));
        return all;
    }
    std::vector<uint32_t> configIsLoading()
    {
        std::vector<uint32_t> all;
        for (const zeltest::SSeenMsg& m : of(m_MfCore.taken(), CParams::CONFIG_IS_LOADING))
            all.push_back(m.u32());
        return all;
    }
    std::string currentConfigSent()
    {
        const auto sent = of(m_Core.taken(), CParams::CURRENT_CONFIG);
        return sent.empty() ? "(none)" : reinterpret_cast<const char*>(sent.back().payload.data());
    }
};

TEST_F(CConfigurationExplorerTest, AnEmptyFolderListsTheFourVirtualConfigurations)
{
    CConfigurationExplorer explorer(FILEEXPL);
    explorer.initialize();
    const ConfigList list = content(explorer);
    EXPECT_EQ(list.NumOfAllEntries, 4u);
    using E = std::pair<std::string, uint32_t>;
    // The index is not the function value: index 1 carries function 2 and index 2 carries function
    // 1.
    EXPECT_EQ(entries(list), (std::vector<E>{{" ", 0}, {" ", 2}, {" ", 1}, {" ", 3}}));
    EXPECT_EQ(list.Active, 0u);  // the virtual SLM configuration is in force
    EXPECT_EQ(m_Displays.sent.back().msg.u32Client, DISPLAY);
}

TEST_F(CConfigurationExplorerTest, OnlyConfigurationFilesAreListedByNameAfterTheVirtualOnes)
{
    config("b.zelcfg", "RT");
    config("A.zelcfg", "STIPA");
    // This file and the next four entries must stay out of the listing: the default file, the
    // backup file, a name with a further suffix, an upper-case extension and a directory.
    config("default.zelcfg", "SLM");
    config(".gen_backup.zelcfg", "SLM");
    config("x.zelcfg.bak", "SLM");
    config("X.ZELCFG", "SLM");
    zeltest::fs::create_directories(folder() / "dir.zelcfg");
    std::ofstream(folder() / "bad.zelcfg") << "not a header\n##CONFIG:\n{}\n";
    CConfigurationExplorer explorer(FILEEXPL);
    explorer.initialize();
    const ConfigList list = content(explorer);
    using E = std::pair<std::string, uint32_t>;
    // Four virtual entries and three files make indices 0 to 6. The unreadable file comes last
    // although '?' has a lower character code than 'A', so its displayed text does not decide its
    // place.
    EXPECT_EQ(entries(list),
              (std::vector<E>{{" ", 0}, {" ", 2}, {" ", 1}, {" ", 3}, {"A", 3}, {"b", 2}, {"???", 0}}));

    // Selecting the file whose header cannot be read: code 49 and the error popup.
    clearAll();
    select(explorer, 6);
    // The failure is settled inside the explorer: nothing goes to the remote service, and the core
    // gets the finished message, the response and the popup in this order.
    EXPECT_TRUE(loads().empty());
    const auto core = m_Core.taken();
    ASSERT_EQ(core.size(), 3u);
    EXPECT_EQ(core[0].u32Id, static_cast<uint32_t>(CParams::CONFIG_LOAD_FINISHED));
    EXPECT_EQ(core[1].u32Id, static_cast<uint32_t>(CParams::EXPLORER_CONFIG_LOAD_RESPONSE));
    EXPECT_EQ(recordOf<CConfigLoadResponse::SData>(core[1]).Response.Error, 49u);
    EXPECT_EQ(core[2].u32Id, static_cast<uint32_t>(CParams::CONFIG_LOAD_ERROR_POPUP_SHOW));
    EXPECT_EQ(core[2].u32(), 0u);
    // An index beyond the listing.
    select(explorer, 7);
    // The last valid index is 6, so 7 is the first one to be refused.
    EXPECT_EQ(m_Log.count(ERROR, "Receiving an invalid configuration list index (7) from UI."), 1u);
}

// What was in force before decides as much as the entry selected. A backup is made only when a
// file replaces a virtual configuration, and it is loaded again only when a virtual entry replaces
// a file.
TEST_F(CConfigurationExplorerTest, TheSelectionsFourCasesAsATable)
{
    struct SCase
    {
        const char* pszCase;
        const char* pszActual;
        CMeasFunction::Enum eActualFunction;
        bool bBackupFile;
        uint32_t u32Select;           // 0..3 virtual, 4 "A", 5 "b"
        const char* pszLoaded;        // nullptr: no load
        uint32_t u32Restore;
        bool bBackupFirst;
    };
    // The last row has a backup file on disk and still expects no load, which shows that the file
    // alone does not trigger a restore.
    const SCase aCases[] = {
        {"file over virtual", " ", CMeasFunction::SLM, false, 4, "A", 0, true},
        {"file over file", "b", CMeasFunction::REVERBERATION_TIME, false, 4, "A", 0, false},
        {"virtual over file with backup", "A", CMeasFunction::STIPA, true, 1, ".gen_backup", 1, false},
        {"virtual over file without backup", "A", CMeasFunction::STIPA, false, 1, nullptr, 0, false},
        {"virtual over virtual", " ", CMeasFunction::SLM, true, 2, nullptr, 0, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszCase);
        // The folder is rebuilt for each row, so that a .gen_backup file from one row cannot
        // change the result of the next.
        zeltest::fs::remove_all(folder());
        zeltest::fs::create_directories(folder());
        config("A.zelcfg", "STIPA");
        config("b.zelcfg", "RT");
        if (c.bBackupFile)
            config(".gen_backup.zelcfg", "SLM");
        setActual(c.pszActual, c.eActualFunction);
        CConfigurationExplorer explorer(FILEEXPL);
        explorer.initialize();
        // The listing is requested before the selection, so that indices 4 and 5 stand for "A" and
        // "b".
        content(explorer);
        clearAll();
        // The remote service confirms a backup at once.
        std::thread confirm;
        // select() blocks until the backup is confirmed, so the confirmation has to come from a
        // second thread. It waits for the backup request to appear first, as an earlier
        // confirmation would not answer that request.
        if (c.bBackupFirst)
            confirm = std::thread([&] {
                zeltest::pollUntil([&] { return !of(m_Kolt.taken(), CParams::EXPLORER_CONFIG_BACKUP_SAVE).empty(); }, 5s);
                explorer.onExplorerConfigBackupResponse();
            });
        const auto start = std::chrono::steady_clock::now();
        select(explorer, c.u32Select);
        if (confirm.joinable())
            confirm.join();
        // The limit lies below the three seconds an unanswered backup costs, so a confirmation
        // that failed to end the wait would be noticed here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);

        const auto toKolt = m_Kolt.taken();
        const auto backups = of(toKolt, CParams::EXPLORER_CONFIG_BACKUP_SAVE);
        ASSERT_EQ(backups.size(), c.bBackupFirst ? 1u : 0u);
        if (c.bBackupFirst)
        {
            EXPECT_STREQ(reinterpret_cast<const char*>(backups[0].payload.data()), ".gen_backup");
            // The backup must be the first message to the remote service; a load ahead of it would
            // replace the settings that are to be saved.
            EXPECT_EQ(toKolt[0].u32Id, static_cast<uint32_t>(CParams::EXPLORER_CONFIG_BACKUP_SAVE));
        }
        const auto sentLoads = loads();
        // Without a load the switch is complete when select() returns, so its results are checked
        // at once, with no answer from the remote service.
        if (c.pszLoaded == nullptr)
        {
            EXPECT_TRUE(sentLoads.empty());
            EXPECT_TRUE(configIsLoading().empty());
            EXPECT_EQ(m_Log.count(INFO, "Leave Configuration"), 1u);
            // Each row expects exactly one log line, so the log is emptied before the next row.
            m_Log.clear();
            EXPECT_EQ(explorer.actualIndex(), c.u32Select);
            EXPECT_EQ(currentConfigSent(), " ");
            // The measurement function of the virtual entry, and bit 0x100 cleared.
            const auto fn = of(m_Core.taken(), CParams::MEAS_FUNCTION);
            ASSERT_EQ(fn.size(), 1u);
            // Indexed by list position: selecting entry 1 must send function 2, and entry 2 must
            // send function 1.
            const uint32_t aVirtualFunctions[] = {0, 2, 1, 3};
            EXPECT_EQ(fn[0].u32(), aVirtualFunctions[c.u32Select]);
            const auto bits = of(m_MfCore.taken(), CParams::SET_CLEAR_GLOBAL_STATE_B);
            ASSERT_EQ(bits.size(), 1u);
            // The upper 32 bits name the bits to clear and the lower 32 the bits to set. Shifted
            // up, CONFIG_ACTIVE is cleared; the case of a loaded file expects it unshifted, which
            // sets it.
            EXPECT_EQ(bits[0].u64Value, static_cast<uint64_t>(CGlobalStateSetB::CONFIG_ACTIVE) << 32);
            continue;
        }
        ASSERT_EQ(sentLoads.size(), 1u);
        EXPECT_STREQ(sentLoads[0].Name.String, c.pszLoaded);
        EXPECT_EQ(sentLoads[0].Source, 0u);
        // Backup is 1 only in the row that loads .gen_backup, which tells a restore from the load
        // of a file the user chose.
        EXPECT_EQ(sentLoads[0].Backup, c.u32Restore);
        EXPECT_EQ(configIsLoading(), (std::vector<uint32_t>{1}));
        EXPECT_EQ(m_Log.count(INFO, std::string("Load Configuration ") + c.pszLoaded), 1u);
        m_Log.clear();
    }
}

// Nobody confirms here, so select() runs into its time limit. The load must still go out
// afterwards: a missing confirmation delays it but does not cancel it.
TEST_F(CConfigurationExplorerTest, AnUnansweredBackupHoldsTheLoadAtMostThreeSeconds)
{
    config("A.zelcfg", "STIPA");
    CConfigurationExplorer explorer(FILEEXPL);
    explorer.initialize();
    content(explorer);
    clearAll();
    const auto start = std::chrono::steady_clock::now();
    select(explorer, 4);
    const auto waited = std::chrono::steady_clock::now() - start;
    // The bounds leave a little room below three seconds for timer tolerance and more above for a
    // busy machine.
    EXPECT_GE(waited, 2900ms);
    EXPECT_LT(waited, 4500ms);
    ASSERT_EQ(loads().size(), 1u);
}

TEST_F(CConfigurationExplorerTest, ALoadedFileBecomesTheActiveEntryAndItsNameIsReported)
{
    config("A.zelcfg", "STIPA");
    config("b.zelcfg", "RT");
    setActual("b", CMeasFunction::REVERBERATION_TIME);
    CConfigurationExplorer explorer(FILEEXPL);
    explorer.initialize();
    // A file in force: Active points at it, not at the virtual entry of its function.
    EXPECT_EQ(content(explorer).Active, 5u);

    select(explorer, 4);
    // Clearing after the selection removes its CONFIG_IS_LOADING 1, so that the check further down
    // sees only the 0 sent when the load ends.
    clearAll();
    answerLoad(explorer, 0, 0);
    // The name changes with the answer, not with the selection: the explorer needs a successful
    // response before it takes "A" as the configuration in force.
    EXPECT_EQ(explorer.actualName(), "A");
    EXPECT_EQ(currentConfigSent(), "A");
    const auto fn = of(m_Core.taken(), CParams::MEAS_FUNCTION);
    ASSERT_EQ(fn.size(), 1u);
    EXPECT_EQ(fn[0].u32(), static_cast<uint32_t>(CMeasFunction::STIPA));
    EXPECT_EQ(of(m_Core.taken(), CParams::CONFIG_LOAD_FINISHED).size(), 1u);
    EXPECT_TRUE(of(m_Core.taken(), CParams::CONFIG_LOAD_ERROR_POPUP_SHOW).empty());
    const auto bits = of(m_MfCore.taken(), CParams::SET_CLEAR_GLOBAL_STATE_B);
    ASSERT_EQ(bits.size(), 1u);
    EXPECT_EQ(bits[0].u64Value, static_cast<uint64_t>(CGlobalStateSetB::CONFIG_ACTIVE));
    EXPECT_EQ(configIsLoading(), (std::vector<uint32_t>{0}));
    EXPECT_EQ(content(explorer).Active, 4u);

    // Code 29: loaded, with the warning popup.
    select(explorer, 5);
    clearAll();
    // Code 29 counts as a success, so the name moves on to "b". The popup value separates the two
    // outcomes: 1 for a warning on a loaded file, 0 for a failed load.
    answerLoad(explorer, 29, 0);
    EXPECT_EQ(explorer.actualName(), "b");
    const auto popup = of(m_Core.taken(), CParams::CONFIG_LOAD_ERROR_POPUP_SHOW);
    ASSERT_EQ(popup.size(), 1u);
    EXPECT_EQ(popup[0].u32(), 1u);

    // A failed load of a file leaves the configuration as it was.
    select(explorer, 4);
    clearAll();
    answerLoad(explorer, 13, 0);
    // "b" comes from the load before this one. The failed load of "A" changes neither the name nor
    // what the core is told about the current configuration.
    EXPECT_EQ(explorer.actualName(), "b");
    EXPECT_EQ(currentConfigSent(), "(none)");
    ASSERT_EQ(of(m_Core.taken(), CParams::CONFIG_LOAD_ERROR_POPUP_SHOW).size(), 1u);
    EXPECT_EQ(of(m_Core.taken(), CParams::CONFIG_LOAD_ERROR_POPUP_SHOW)[0].u32(), 0u);
}

TEST_F(CConfigurationExplorerTest, LoadsFromTheControlApiAreAnsweredThroughTheCore)
{
    CConfigurationExplorer explorer(FILEEXPL);
    explorer.initialize();
    // This scan sees an empty folder, so the load below can find "cfg1" only by scanning again.
    content(explorer);
    // Written after the last scan: found by the rescan.
    config("cfg1.zelcfg", "RT");
    clearAll();
    CStdMsg load = textMsg(CParams::REMOTE_LOAD_CONFIG_FROM_FILE, "cfg1");
    // The virtual configuration is in force, so a load from the control API makes a backup first
    // as well and blocks until this thread confirms it.
    std::thread confirm([&] {
        zeltest::pollUntil([&] { return !of(m_Kolt.taken(), CParams::EXPLORER_CONFIG_BACKUP_SAVE).empty(); }, 5s);
        explorer.onExplorerConfigBackupResponse();
    });
    explorer.onRemoteLoadConfigFromFile(load);
    confirm.join();
    load.freePayload();
    const auto sentLoads = loads();
    ASSERT_EQ(sentLoads.size(), 1u);
    EXPECT_STREQ(sentLoads[0].Name.String, "cfg1");
    EXPECT_EQ(sentLoads[0].Source, 1u);
    // A load with Source 1 does not announce itself with CONFIG_IS_LOADING, unlike a selection in
    // the list.
    EXPECT_TRUE(configIsLoading().empty());
    answerLoad(explorer, 0, 1);
    const auto answers = of(m_Core.taken(), CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE);
    ASSERT_EQ(answers.size(), 1u);
    // The answer holds the request id in its lower 32 bits and the result code in the upper 32, so
    // a plain id means code 0, success.
    EXPECT_EQ(answers[0].u64Value, static_cast<uint64_t>(CParams::REMOTE_LOAD_CONFIG_FROM_FILE));
    // The caller of the control API gets the result in the answer, so no popup is raised on the
    // displays.
    EXPECT_TRUE(of(m_Core.taken(), CParams::CONFIG_LOAD_ERROR_POPUP_SHOW).empty());

    struct SCase
    {
        const char* pszName;  // nullptr: no payload
        uint32_t u32Code;
        const char* pszLog;
    };
    constexpr SCase aCases[] = {
        {"missing", 49, "Failed to load configuration missing from control API: not found even after re-scan."},
        {nullptr, 6, "Received an invalid config load msg payload from control API."},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Code);
        clearAll();
        // The second row sends a message without a payload, which must be answered with code 6
        // rather than read as a name.
        CStdMsg msg = c.pszName != nullptr ? textMsg(CParams::REMOTE_LOAD_CONFIG_FROM_FILE, c.pszName)
                                           : CStdMsg(CParams::REMOTE_LOAD_CONFIG_FROM_FILE, OSCORE);
        explorer.onRemoteLoadConfigFromFile(msg);
        msg.freePayload();
        EXPECT_TRUE(loads().empty());
        const auto answer = of(m_Core.taken(), CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE);
        ASSERT_EQ(answer.size(), 1u);
        // Shifting out the request id leaves the code: 49 for a name not found, 6 for the missing
        // payload.
        EXPECT_EQ(answer[0].u64Value >> 32, c.u32Code);
        EXPECT_EQ(m_Log.count(ERROR, c.pszLog), 1u);
    }
}

// The message carries a function, not a list index: REVERBERATION_TIME has the value 2 and its
// virtual entry is at index 1, so the explorer has to translate one into the other.
TEST_F(CConfigurationExplorerTest, AMeasurementFunctionSetRemotelySwitchesToItsVirtualConfiguration)
{
    config("A.zelcfg", "STIPA");
    setActual("A", CMeasFunction::STIPA);
    CConfigurationExplorer explorer(FILEEXPL);
    explorer.initialize();
    CStdMsg msg(CParams::REMOTE_MEAS_FUNCTION, OSCORE, static_cast<uint32_t>(CMeasFunction::REVERBERATION_TIME));
    explorer.onRemoteMeasurementFunction(msg);
    // No backup file: only the function changes.
    EXPECT_TRUE(loads().empty());
    EXPECT_EQ(explorer.actualIndex(), 1u);
    const auto fn = of(m_Core.taken(), CParams::MEAS_FUNCTION);
    ASSERT_EQ(fn.size(), 1u);
    EXPECT_EQ(fn[0].u32(), static_cast<uint32_t>(CMeasFunction::REVERBERATION_TIME));
}

TEST_F(CConfigurationExplorerTest, WithoutAConfigurationFolderTheListIsEmpty)
{
    // SetUp() has created the folder, so it is removed before the explorer is built.
    zeltest::fs::remove_all(folder());
    CConfigurationExplorer explorer(FILEEXPL);
    explorer.initialize();
    const ConfigList list = content(explorer);
    // An existing but empty folder gives four virtual entries; without the folder even those are
    // absent. The request is still answered with one page, as content() checks.
    EXPECT_EQ(list.NumOfAllEntries, 0u);
}
}  // namespace
}  // namespace configuration_explorer_test
