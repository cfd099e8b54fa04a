// The sound-insulation import explorers of the recording thread on a project
// tree prepared under the test's root: the lists the displays get, the
// import of a base measurement's series tables into the core database (read
// back with Python's sqlite3) and of its files into the current measurement
// folder, and the event that tells the core what was copied.

#include "Core/ClientIds.h"
#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/tests/CoreTestSupport.h"
#include "PythonOracle.h"
#include "recording/AcousticsRecordingServices.h"
#include "recording/RecordingPath.h"
#include "recording/explorer/SiFileExplorers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace si_file_explorers_test
{

using namespace Qor_Engine;
using namespace zeltest;
namespace fs = std::filesystem;

namespace
{
constexpr const char* kMount = "/media/SdCard1";
constexpr const char* kProject = "P";
constexpr int64_t kCreateMs = 1714730000000;  // 2024-05-03

void setText(CString::SData& text, const std::string& str)
{
    std::memset(&text, 0, sizeof(text));
    std::strncpy(text.String, str.c_str(), sizeof(text.String) - 1);
}

class CSiFileExplorersTest : public CCoreTest
{
protected:
    CSiFileExplorersTest()
    {
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
        fs::create_directories(m_Root / kMount);
        CRecordingPath::initializeRootFolder();
        CStorageDeviceItem::SData item{};
        CStorageDeviceItem::setMountPath(item, kMount);
        StorageSelectorObj.setStorage(&item);
        SavePathObj = CSavePath();
        SavePathObj.init(kProject);
        SavePathObj.setCreateTime(kCreateMs);
        SavePathObj.setup();
        watchQueue(m_Core);
        m_Links.clear();
    }
    ~CSiFileExplorersTest() override
    {
        CStorageDeviceItem::SData none{};
        StorageSelectorObj.setStorage(&none);
        SavePathObj = CSavePath();
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        CSiImportExplorer::m_PathSetup = {};
        std::memset(CSiImportExplorer::m_CurrentFolderName, 0, sizeof(CSiImportExplorer::m_CurrentFolderName));
    }

    // The system path of the project folder.
    static std::string projectPath() { return std::string(kMount) + CRecordingPath::getRootFolder() + "/" + kProject; }
    fs::path real(const std::string& strSystemPath) const { return m_Root / strSystemPath; }
    static std::string readFile(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeFile(const fs::path& file, const std::string& strBytes)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << strBytes;
    }
    // A series result file with rows in its two series tables; the CREATE
    // statement of the program unless another is given.
    void writeSeriesFile(const fs::path& file, const std::string& strHeader, const std::string& strData, unsigned n,
                         const std::string& strCreate = "")
    {
        fs::create_directories(file.parent_path());
        const std::string strColumns = strCreate.empty() ? std::string(CDataBlobModel::COLUMNS) : strCreate;
        const SPythonResult r = runPythonScript(R"(
import sqlite3, sys
path, header, data, n, columns = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
db = sqlite3.connect(path)
for t in (header, data):
    db.execute('CREATE TABLE %s (%s)' % (t, columns))
cols = [c[1] for c in db.execute('PRAGMA table_info(%s)' % header)]
for t in (header, data):
    for i in range(n):
        values = []
        for c in cols:
            if c == 'blob':
                values.append(bytes([i, len(t)]) * (i + 1))
            elif c == 'x':
                values.append(None)
            else:
                values.append(i + 1)
        db.execute('INSERT INTO %s (%s) VALUES (%s)' % (t, ','.join(cols), ','.join('?' * len(cols))), values)
db.commit()
)",
                                                {file.string(), strHeader, strData, std::to_string(n), strColumns});
        ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    }
    // The rows of a table as text, from a database file.
    static std::string rows(const fs::path& file, const std::string& strTable)
    {
        const SPythonResult r = runPythonScript(R"(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
try:
    print(sorted(db.execute('SELECT blob_id, blob, blob_size FROM %s' % sys.argv[2]).fetchall()))
except sqlite3.Error as e:
    print('error', e)
)",
                                                {file.string(), strTable});
        return r.strOutput;
    }

    void sendText(const char* pszHandler, CParams::Enum eId, const std::string& strText)
    {
        CString::SData text{};
        setText(text, strText);
        sendRecord(pszHandler, eId, text);
    }
    template <class TRecord>
    void sendRecord(const char* pszHandler, CParams::Enum eId, const TRecord& record, uint32_t u32Client = 0)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(TRecord));
        ASSERT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), &record, sizeof(TRecord));
        CStdMsg msg(eId, MFCORE, h);
        msg.setClient(u32Client);
        m_Services.handle(pszHandler, msg);
        msg.freePayload();
    }
    void sendValue(const char* pszHandler, CParams::Enum eId, uint64_t u64Value, uint32_t u32Client = 0)
    {
        CStdMsg msg(eId, MFCORE);
        msg.setUInt64(u64Value);
        msg.setClient(u32Client);
        m_Services.handle(pszHandler, msg);
    }
    // Storage, projects folder and project known; the destination and the
    // current folder set as the core sends them.
    void initialise()
    {
        sendText("onMsgStorageMountPath", CParams::STORAGE_MOUNT_PATH, kMount);
        CStdMsg folder(CParams::PROJECTS_FOLDER, REC);
        CString::SData name{};
        setText(name, CRecordingPath::getRootFolder().substr(1));
        const hheapobj_t h = hheapobj_t::alloc(sizeof(name));
        std::memcpy(h.dataptr(), &name, sizeof(name));
        folder.setHHeapobj(h);
        m_Services.onTopProjectsFolder(folder);
        folder.freePayload();
        sendText("onMsgProjectNameSave", CParams::PROJECT_NAME_SAVE, kProject);
        CRecordingPathSetup::SData destination{};
        SavePathObj.get(&destination);
        sendRecord("onMsgSiImportPathSetup", CParams::SI_IMPORT_DST_PATH_SETUP, destination);
        CCurrentMeasFolder::SData current{};
        setText(current.MeasName, SavePathObj.getCurrentMeasName());
        sendRecord("onMsgCurrentMeasurementFolder", CParams::CURRENT_MEASUREMENT_FOLDER, current);
    }
    std::vector<CSiImportExplorerList::SData> lists(CParams::Enum eId)
    {
        std::vector<CSiImportExplorerList::SData> v;
        for (const SSent& s : m_Links.to(LOCALUI))
        {
            if (s.u32Id != static_cast<uint32_t>(eId))
                continue;
            CSiImportExplorerList::SData l{};
            EXPECT_GE(s.au8Payload.size(), sizeof(l));
            std::memcpy(&l, s.au8Payload.data(), std::min(sizeof(l), s.au8Payload.size()));
            v.push_back(l);
        }
        return v;
    }
    // The copied base measurements the core was told of, one vector per event.
    std::vector<std::vector<uint32_t>> events()
    {
        std::vector<std::vector<uint32_t>> v;
        for (const SSent& s : m_Core.takeAll())
            if (s.u32Id == CParams::SI_COPY_TABLE_FINISHED_EVT)
                v.push_back(s.words(4));
        return v;
    }
    // The destination folder of a base measurement in the current measurement.
    static std::string destinationOf(CSiBaseMeasurement::Enum eBase)
    {
        CRecordingPathSetup::SData setup{};
        SavePathObj.get(&setup);
        setup.SiBaseMeasurement = eBase;
        setup.MappedMeasFunction = CSiBaseMeasurement::m_eBaseMeasFunctionTable[eBase];
        setup.MeasSeriesPos = CRecordingPathSetup::NONE;
        CRecordingPath path(setup);
        path.createRecordingPath();
        return path.path();
    }
    // A stored measurement "2024-05-01_SI_0003" with L1-1 (two positions and
    // a report) and L1-2, B2 and T2 series files.
    void prepareStoredMeasurement()
    {
        const std::string strEntry = projectPath() + "/2024-05-01_SI_0003";
        for (const char* pszKind : {"L1-1", "L1-2", "B2"})
        {
            const std::string strBase = std::string(pszKind) + "_2024-05-01_SLM_0003";
            writeSeriesFile(real(strEntry + "/" + strBase + "/" + strBase + ".zelms"), "SlmSeriesHeader",
                            "SlmSeriesData", 3);
        }
        const std::string strT2 = "T2_2024-05-01_RT_0003";
        writeSeriesFile(real(strEntry + "/" + strT2 + "/" + strT2 + ".zelms"), "Rt60SeriesHeader", "Rt60SeriesData", 2);
        const std::string strL1 = strEntry + "/L1-1_2024-05-01_SLM_0003/";
        writeFile(real(strL1 + "Position_#01/L1-1_2024-05-01_SLM_0003_#01.zel"), std::string(5000, 'a'));
        writeFile(real(strL1 + "Position_#02/L1-1_2024-05-01_SLM_0003_#02.zel"), "position two");
        writeFile(real(strL1 + "L1-1_2024-05-01_SLM_0003_Report.txt"), "the L1-1 report\r\n");
    }

    CAcousticsRecordingServices m_Services;
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
};
}  // namespace

// The lists: the current measurement's folder left out, the availability
// words of each room, an empty list before the root is known, 13 entries a
// page, and a reset when the storage changes.
TEST_F(CSiFileExplorersTest, ListsShowWhatEachRoomCanImport)
{
    // Before the project is known: an empty list and the error.
    sendValue("onMsgRequestSourceRoomContent", CParams::PARAM_REQUEST, CParams::SI_IMPORT_SRC_ROOM_CONTENT,
              CLIENT_ID_LOCAL_UI);
    std::vector<CSiImportExplorerList::SData> src = lists(CParams::SI_IMPORT_SRC_ROOM_CONTENT);
    ASSERT_EQ(src.size(), 1u);
    EXPECT_EQ(src[0].NumOfAllEntries, 0u);
    EXPECT_EQ(m_Log.count(ERROR, "CSiImportExplorer: Attempt to request contents with incomplete path initializations (00): "
                                 "aborted!"),
              1u);
    EXPECT_EQ(m_Links.to(LOCALUI).back().u32Client, CLIENT_ID_LOCAL_UI) << "to the asking display";
    EXPECT_TRUE(m_Links.to(REMOTEUI).empty());

    prepareStoredMeasurement();
    const std::string strProject = projectPath();
    // Only B2 and T2 in the second; an L1-3 folder without a series file in the third.
    writeSeriesFile(real(strProject + "/2024-05-02_SI_0004/B2_2024-05-02_SLM_0004/B2_2024-05-02_SLM_0004.zelms"),
                    "SlmSeriesHeader", "SlmSeriesData", 1);
    writeSeriesFile(real(strProject + "/2024-05-02_SI_0004/T2_2024-05-02_RT_0004/T2_2024-05-02_RT_0004.zelms"),
                    "Rt60SeriesHeader", "Rt60SeriesData", 1);
    writeFile(real(strProject + "/2024-04-30_SI_0002/L1-3_2024-04-30_SLM_0002/notes.txt"), "x");
    // A level measurement and the current measurement itself are never offered.
    fs::create_directories(real(strProject + "/2024-04-29_SLM_0001"));
    initialise();
    fs::create_directories(real(strProject + "/" + SavePathObj.getCurrentMeasName()));
    m_Links.clear();

    sendValue("onMsgRequestSourceRoomContent", CParams::PARAM_REQUEST, CParams::SI_IMPORT_SRC_ROOM_CONTENT,
              CLIENT_ID_LOCAL_UI);
    sendValue("onMsgRequestReceivingRoomContent", CParams::PARAM_REQUEST, CParams::SI_IMPORT_RCV_ROOM_CONTENT,
              CLIENT_ID_LOCAL_UI);
    src = lists(CParams::SI_IMPORT_SRC_ROOM_CONTENT);
    const std::vector<CSiImportExplorerList::SData> rcv = lists(CParams::SI_IMPORT_RCV_ROOM_CONTENT);
    ASSERT_EQ(src.size(), 1u);
    ASSERT_EQ(rcv.size(), 1u);
    EXPECT_STREQ(src[0].Project.String, kProject);
    struct SWant
    {
        const char* pszName;
        uint32_t au32Src[2];
        uint32_t au32Rcv[2];
    };
    const SWant kaWant[] = {
        {"2024-04-30_SI_0002", {0, 0}, {0, 0}},
        {"2024-05-01_SI_0003", {0, 1}, {2, 3}},
        {"2024-05-02_SI_0004", {0, 0}, {2, 3}},
    };
    ASSERT_EQ(src[0].NumOfAllEntries, std::size(kaWant));
    for (unsigned i = 0; i < std::size(kaWant); ++i)
    {
        SCOPED_TRACE(kaWant[i].pszName);
        EXPECT_STREQ(src[0].ListOfEntries[i].Name.String, kaWant[i].pszName);
        EXPECT_EQ(src[0].ListOfEntries[i].AvailableMeas[0], kaWant[i].au32Src[0]);
        EXPECT_EQ(src[0].ListOfEntries[i].AvailableMeas[1], kaWant[i].au32Src[1]);
        EXPECT_EQ(rcv[0].ListOfEntries[i].AvailableMeas[0], kaWant[i].au32Rcv[0]);
        EXPECT_EQ(rcv[0].ListOfEntries[i].AvailableMeas[1], kaWant[i].au32Rcv[1]);
    }

    // Twenty stored measurements in another project, asked from the first.
    const std::string strMany = std::string(kMount) + CRecordingPath::getRootFolder() + "/Many";
    for (unsigned i = 1; i <= 20; ++i)
        fs::create_directories(real(strMany + "/2024-06-" + (i < 10 ? "0" : "") + std::to_string(i) + "_SI_" +
                                    std::to_string(1000 + i)));
    sendText("onMsgProjectNameSave", CParams::PROJECT_NAME_SAVE, "Many");
    m_Links.clear();
    sendValue("onMsgRequestSourceRoomContent", CParams::PARAM_REQUEST, CParams::SI_IMPORT_SRC_ROOM_CONTENT,
              CLIENT_ID_LOCAL_UI);
    src = lists(CParams::SI_IMPORT_SRC_ROOM_CONTENT);
    ASSERT_EQ(src.size(), 1u);
    EXPECT_EQ(src[0].NumOfAllEntries, 20u);
    EXPECT_EQ(src[0].ViewPanStart, 0);
    EXPECT_EQ(src[0].ViewPanStop, 12);
    EXPECT_STREQ(src[0].ListOfEntries[12].Name.String, "2024-06-13_SI_1013");
    // Scrolled to 15: the last window, to every display.
    m_Links.clear();
    sendValue("onMsgScrollSourceRoomExplorerList", CParams::SI_IMPORT_SRC_ROOM_SCROLL_TO_LIST_IDX, 15);
    src = lists(CParams::SI_IMPORT_SRC_ROOM_CONTENT);
    ASSERT_EQ(src.size(), 1u);
    EXPECT_EQ(src[0].ViewPanStart, 7);
    EXPECT_EQ(src[0].ViewPanStop, 19);

    // A new storage empties both lists.
    EXPECT_TRUE(m_Services.siExplorers().sourceRoom().isScanned());
    sendText("onMsgStorageMountPath", CParams::STORAGE_MOUNT_PATH, kMount);
    EXPECT_FALSE(m_Services.siExplorers().sourceRoom().isScanned());
    EXPECT_FALSE(m_Services.siExplorers().receivingRoom().isScanned());
}

// The source room's L1 series: tables into the core, positions and reports
// into the current measurement's folders, one event for both L1 found.
TEST_F(CSiFileExplorersTest, ImportOfTheSourceRoom)
{
    prepareStoredMeasurement();
    initialise();
    sendValue("onMsgRequestSourceRoomContent", CParams::PARAM_REQUEST, CParams::SI_IMPORT_SRC_ROOM_CONTENT);
    m_Core.drain();
    const std::string strSource = projectPath() + "/2024-05-01_SI_0003/L1-1_2024-05-01_SLM_0003";
    EXPECT_EQ(m_Services.siExplorers().sourceRoom().getSeriesFilePath(
                  m_Services.siExplorers().sourceRoom().directory()[0], CSiTopMenuSelect::L1_1),
              strSource + "/L1-1_2024-05-01_SLM_0003.zelms");

    sendValue("onMsgSourceRoomAction", CParams::SI_IMPORT_SRC_ROOM_ACTION, 0);
    EXPECT_EQ(events(), (std::vector<std::vector<uint32_t>>{{CSiBaseMeasurement::L1_1, CSiBaseMeasurement::L1_2, 0, 0}}));
    const fs::path core = m_Root / "/root/ZelCore.sqlite3";
    const fs::path series = real(strSource + "/L1-1_2024-05-01_SLM_0003.zelms");
    const std::string strRows = rows(series, "SlmSeriesHeader");
    EXPECT_NE(strRows.find("(3, "), std::string::npos) << strRows;
    EXPECT_EQ(rows(core, "SiL1_1Header"), strRows);
    EXPECT_EQ(rows(core, "SiL1_1Data"), rows(series, "SlmSeriesData"));

    const std::string strDestination = destinationOf(CSiBaseMeasurement::L1_1);
    const std::string strName = fs::path(strDestination).filename().string();
    EXPECT_EQ(strName.substr(0, 5), "L1-1_");
    const fs::path first = real(strDestination + "/Position_#01/" + strName + "_#01.zel");
    EXPECT_EQ(readFile(first), std::string(5000, 'a'));
    EXPECT_EQ(readFile(real(strDestination + "/Position_#02/" + strName + "_#02.zel")), "position two");
    EXPECT_EQ(readFile(real(strDestination + "/" + strName + "_Report.txt")), "the L1-1 report\r\n");
    struct stat st{};
    ASSERT_EQ(::stat(first.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0u) << "a result file is never executable";

    // Again from a shorter source: exact copies, no tail of the first.
    writeFile(real(strSource + "/Position_#01/L1-1_2024-05-01_SLM_0003_#01.zel"), "short");
    sendValue("onMsgSourceRoomAction", CParams::SI_IMPORT_SRC_ROOM_ACTION, 0);
    EXPECT_EQ(events().size(), 1u);
    EXPECT_EQ(runShell("cmp '" + real(strSource + "/Position_#01/L1-1_2024-05-01_SLM_0003_#01.zel").string() + "' '" +
                       first.string() + "'")
                  .iExitCode,
              0);

    // An entry beyond the list does nothing.
    sendValue("onMsgSourceRoomAction", CParams::SI_IMPORT_SRC_ROOM_ACTION, 9);
    EXPECT_TRUE(events().empty());
}

// The receiving room by selection; a file whose table the program would not
// make is not taken and not counted; a fifth table is dropped.
TEST_F(CSiFileExplorersTest, ImportOfTheReceivingRoom)
{
    prepareStoredMeasurement();
    initialise();
    sendValue("onMsgRequestReceivingRoomContent", CParams::PARAM_REQUEST, CParams::SI_IMPORT_RCV_ROOM_CONTENT);
    m_Core.drain();
    const uint64_t u64Both = uint64_t{3} << 32;
    sendValue("onMsgReceivingRoomAction", CParams::SI_IMPORT_RCV_ROOM_ACTION, u64Both);
    EXPECT_EQ(events(), (std::vector<std::vector<uint32_t>>{{CSiBaseMeasurement::B2, CSiBaseMeasurement::T2, 0, 0}}));
    const fs::path core = m_Root / "/root/ZelCore.sqlite3";
    EXPECT_EQ(rows(core, "SiT2Data"),
              rows(real(projectPath() + "/2024-05-01_SI_0003/T2_2024-05-01_RT_0003/T2_2024-05-01_RT_0003.zelms"),
                   "Rt60SeriesData"));

    m_Log.clear();
    sendValue("onMsgReceivingRoomAction", CParams::SI_IMPORT_RCV_ROOM_ACTION, 0);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(m_Log.count(CRIT, "false"), 1u);

    // B2 defined otherwise than the program makes it: refused, not counted.
    const std::string strB2 = projectPath() + "/2024-05-01_SI_0003/B2_2024-05-01_SLM_0003/B2_2024-05-01_SLM_0003.zelms";
    fs::remove(real(strB2));
    writeSeriesFile(real(strB2), "SlmSeriesHeader", "SlmSeriesData", 1,
                    "blob_id INTEGER NOT NULL, blob BLOB NOT NULL, blob_size INTEGER NOT NULL, "
                    "blob_hash TEXT NOT NULL UNIQUE, x TEXT DEFAULT 'from the medium', PRIMARY KEY(blob_id)");
    sendValue("onMsgReceivingRoomAction", CParams::SI_IMPORT_RCV_ROOM_ACTION, uint64_t{1} << 32);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(m_Log.count(ERROR, "Refused to import table SlmSeriesHeader"), 1u);

    CSiTableCopiedResponse response;
    for (unsigned i = 0; i < 5; ++i)
        response.addCopiedTable(CSiBaseMeasurement::L1_1);
    EXPECT_EQ(response.count(), 4u);
    EXPECT_EQ(m_Log.count(CRIT, "m_TablesCntr<_countof(CSiCopyTableFinishedEvt::SData::Copied)"), 1u);
}

// A copy that fails leaves no partial destination behind.
TEST_F(CSiFileExplorersTest, AFailedCopyLeavesNoDestination)
{
    // A folder opens for reading but cannot be sent.
    fs::create_directories(real("/media/SdCard1/from"));
    EXPECT_FALSE(CSiImportExplorer::copyFile("/media/SdCard1/from", "/media/SdCard1/to.zel"));
    EXPECT_FALSE(fs::exists(real("/media/SdCard1/to.zel")));
    EXPECT_EQ(m_Log.count(ERROR, "Import SI Data: copy of '/media/SdCard1/from'"), 1u);
    // A missing source is skipped without a file.
    EXPECT_FALSE(CSiImportExplorer::copyFile("/media/SdCard1/none.zel", "/media/SdCard1/to.zel"));
    EXPECT_FALSE(fs::exists(real("/media/SdCard1/to.zel")));
}
}  // namespace si_file_explorers_test
