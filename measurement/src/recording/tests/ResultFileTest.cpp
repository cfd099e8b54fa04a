// Result files on real databases under a private root: the tables they hold,
// the signature trailer judged by a Python verifier, the table copier and
// what happens when the core database stays locked.

#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/ResultDbTable.h"
#include "Core/Recording/SlmRecordingDbInterface.h"
#include "Core/Recording/ResultFileTableNames.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "DataBase/ParamDbInterface.h"
#include "PythonOracle.h"
#include "ScopedTz.h"
#include "keystore/ProtectedSettings.h"
#include "recording/MeasViewResume/MeasSeriesResume.h"
#include "recording/RecordingPath.h"
#include "recording/ResultFileTriggers.h"
#include "recording/ResultsFileExporter.h"
#include "recording/ZelFile.h"
#include "recording/ZelFileHasher.h"

#include "Identity/TaManager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zeltest
{
namespace result_file_test
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* kMount = "/media/SdCard1";
constexpr const char* kFolder = "/media/SdCard1/B7R-XXXXX_Projects/P/2024-05-01_SLM_0007";
constexpr int64_t kMay1st10hUtc = 1714557600000LL;

constexpr const char* kTrailerVerifier = R"PY(
import hashlib, struct, sys
path, conf = sys.argv[1], sys.argv[2]
settings = {}
for line in open(conf):
    line = line.strip()
    if line and not line.startswith('#') and '=' in line:
        k, v = line.split('=', 1)
        settings[k.strip()] = bytes.fromhex(v.strip())
data = open(path, 'rb').read()
t = data[-48:]
if t[:8] != b'ZEL_SIGN': print('FAIL tags'); sys.exit(1)
flag, length = struct.unpack('<II', t[8:16])
if length != len(data) - 48: print('FAIL length'); sys.exit(1)
digest = hashlib.sha256(settings['result_file_key_block'] + settings['result_file_fixed_bytes'] + data[:length] + t[:16]).digest()
print('OK' if digest == t[16:] else 'FAIL digest', flag)
)PY";

void setText(CString::SData& text, const std::string& str)
{
    std::memset(text.String, 0, sizeof(text.String));
    std::memcpy(text.String, str.data(), std::min(str.size(), sizeof(text.String) - 1));
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class CResultFileTest : public CCoreTest
{
protected:
    CResultFileTest()
    {
        fs::create_directories(m_Root / kMount);
        CRecordingPath::initializeRootFolder();
        CLockFile::ClearPushLockQueue();
        watchQueue(m_Core);
        TaManagerObj.setTaMode(false);

        std::memset(&m_Setup, 0, sizeof(m_Setup));
        m_Setup.CreateTime = kMay1st10hUtc;
        setText(m_Setup.DrivePath, kMount);
        setText(m_Setup.DateFolder, "P");
        m_Setup.MeasIdx = 7;
        m_Setup.NameStyle = 4;
        m_Setup.MeasIdxFcn = 1;
        m_Setup.MeasSeriesPos = CRecordingPathSetup::NONE;

        const fs::path settings = m_Root / ProtectedSettings::FILE_PATHNAME;
        fs::create_directories(settings.parent_path());
        std::ofstream(settings) << "result_file_key_block = "
                                   "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f\n"
                                   "result_file_fixed_bytes = 0102030405060708\n";
        fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
        m_strSettings = settings.string();

        // The core database: settings and a level-meter result.
        const std::string strCore = m_Root / CResultDbTable::CORE_DATABASE;
        CParamDbInterface coreSettings(strCore.c_str(), "core_settings");
        for (uint32_t u32MemId = 1; u32MemId <= 3; ++u32MemId)
            coreSettings.SetParam(u32MemId, &u32MemId, sizeof(u32MemId));
        addBlobs("SlmData", 2);
        addBlobs("Rt60CyclesData", 2);
    }
    ~CResultFileTest() override { TaManagerObj.setTaMode(false); }

    // Rows that name their table. The last level-meter result is one row
    // of its own table: the last of the records replaces the others there.
    static void addBlobs(const char* pszTable, int iCount)
    {
        if (std::string(pszTable) == CSlmRecordingDbInterface::SLM_TABLE ||
            std::string(pszTable) == CSlmRecordingDbInterface::SI_SLM_TABLE)
        {
            const std::string strRecord = std::string(pszTable) + " record " + std::to_string(iCount - 1);
            CSlmRecordingDbInterface(pszTable).SetBlob(reinterpret_cast<const unsigned char*>(strRecord.data()),
                                                       static_cast<unsigned>(strRecord.size()));
            return;
        }
        CDataBlobModel table(pszTable);
        for (int i = 0; i < iCount; ++i)
        {
            const std::string strRecord = std::string(pszTable) + " record " + std::to_string(i);
            table.Serialize(i, reinterpret_cast<const unsigned char*>(strRecord.data()), static_cast<int>(strRecord.size()));
        }
    }

    std::string sqlite(const fs::path& db, const std::string& strSql)
    {
        return runCommand("sqlite3 " + shellQuoted(db.string()) + " " + shellQuoted(strSql));
    }
    fs::path core() const { return m_Root / CResultDbTable::CORE_DATABASE; }
    fs::path folder() const { return m_Root / kFolder; }

    // The paths of the files pushed since the last call.
    std::vector<std::string> pushed()
    {
        std::vector<std::string> out;
        for (const SSent& s : m_Core.takeAll())
            if (s.u32Id == CParams::NM_PUSH_SERVICE_NOTIFY)
                out.emplace_back(reinterpret_cast<const char*>(s.au8Payload.data()));
        return out;
    }

    CRecordingPathSetup::SData m_Setup{};
    std::string m_strSettings;
    CScopedTz m_Tz{"Europe/Berlin"};
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
};

TEST_F(CResultFileTest, AMeasurementAndASoundInsulationFileHoldTheCoresTables)
{
    CZelFile zel(TbnZelFileSlm, 0);
    ASSERT_TRUE(zel.writeTables(m_Setup, TbnZelFileSlm));
    const fs::path file = folder() / "2024-05-01_SLM_0007.zel";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(sqlite(file, "pragma integrity_check; select name from sqlite_master where type='table'"),
              "ok\ncore_settings\nSlmData\n");
    for (const char* pszTable : {"core_settings", "SlmData"})
    {
        const std::string strQuery = std::string("select * from \"") + pszTable + "\" order by 1";
        EXPECT_EQ(sqlite(file, strQuery), sqlite(core(), strQuery)) << pszTable;
    }
    EXPECT_EQ(pushed(), std::vector<std::string>{std::string(kFolder) + "/2024-05-01_SLM_0007.zel"});
    EXPECT_TRUE(CZelFileHasher::verifyHash(file.string()));

    for (const char* pszTable : TbnZelSiFile)
        addBlobs(pszTable, 1);
    m_Setup.MeasFunction = CMeasFunction::SOUND_INSULATION;
    m_Setup.MappedMeasFunction = CMeasFunction::SOUND_INSULATION;
    CZelSiFile si(TbnZelSiFile, CFileCtrlBase::FLAG_CURRENT_FUNCTION | CFileCtrlBase::FLAG_OVERWRITE);
    ASSERT_TRUE(si.writeTables(m_Setup, TbnZelSiFile));
    std::string strExpected = "core_settings\n";
    for (const char* pszTable : TbnZelSiFile)
        strExpected += std::string(pszTable) + "\n";
    EXPECT_EQ(sqlite(m_Root / si.finalPathname(), "select name from sqlite_master where type='table' order by rowid"),
              strExpected);
    EXPECT_EQ(si.fileName(), "2024-05-01_SI_0007.zelsi");
    EXPECT_EQ(TbnZelSiFile.size(), 21u);
}

TEST_F(CResultFileTest, TheTrailerSignsTheFileAndAnyChangeBreaksIt)
{
    TaManagerObj.setTaMode(true);
    CZelFile zel(TbnZelFileSlm, CFileCtrlBase::FLAG_NO_PUSH);
    ASSERT_TRUE(zel.writeTables(m_Setup, TbnZelFileSlm));
    const fs::path file = m_Root / zel.finalPathname();
    const std::string strSigned = readFile(file);
    ASSERT_GT(strSigned.size(), 48u);
    const std::string strTrailer = strSigned.substr(strSigned.size() - 48);
    EXPECT_EQ(strTrailer.substr(0, 8), "ZEL_SIGN");
    uint32_t au32[2];
    std::memcpy(au32, strTrailer.data() + 8, 8);
    EXPECT_EQ(au32[0], 1u) << "type-approved";
    EXPECT_EQ(au32[1], strSigned.size() - 48);
    EXPECT_EQ(runPythonScript(kTrailerVerifier, {file.string(), m_strSettings}).strOutput, "OK 1\n");

    // Signing again replaces the trailer.
    ASSERT_TRUE(CZelFileHasher::appendHash(file.string()));
    EXPECT_EQ(readFile(file).size(), strSigned.size());
    EXPECT_TRUE(CZelFileHasher::verifyHash(file.string()));

    // Any changed byte: in the body, either tag, the flag, the length, the digest.
    const std::size_t body = strSigned.size() - 48;
    for (const std::size_t offset : {std::size_t{0}, body / 2, body - 1, body, body + 5, body + 8, body + 12, body + 47})
    {
        std::string strChanged = strSigned;
        strChanged[offset] = static_cast<char>(strChanged[offset] ^ 0x01);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << strChanged;
        EXPECT_FALSE(CZelFileHasher::verifyHash(file.string())) << "byte " << offset;
    }
    // "SIGN" in place but a length that is not the trailer's offset: unsigned.
    std::string strWrongLength = strSigned;
    strWrongLength[body + 12] = static_cast<char>(strWrongLength[body + 12] + 1);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << strWrongLength;
    FILE* pFile = std::fopen(file.c_str(), "rb");
    SZelFileHashHeader header{};
    EXPECT_FALSE(CZelFileHasher::readHeader(pFile, header));
    EXPECT_EQ(std::ftell(pFile), static_cast<long>(strWrongLength.size()));
    std::fclose(pFile);
    EXPECT_TRUE(CZelFileHasher::removeHash(file.string()));
    EXPECT_EQ(fs::file_size(file), strWrongLength.size()) << "no trailer found, nothing cut";

    std::ofstream(file, std::ios::binary | std::ios::trunc) << strSigned;
    EXPECT_TRUE(CZelFileHasher::removeHash(file.string()));
    EXPECT_EQ(readFile(file), strSigned.substr(0, body));
    EXPECT_FALSE(CZelFileHasher::verifyHash(file.string()));

    // The verifier reads the same setting: another key block, another digest.
    std::ofstream(m_strSettings) << "result_file_key_block = "
                                    "ff0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f\n";
    ASSERT_TRUE(CZelFileHasher::appendHash(file.string()));
    EXPECT_EQ(runPythonScript(kTrailerVerifier, {file.string(), m_strSettings}).iExitCode, 1) << "fixed bytes unset";
    EXPECT_EQ(m_Log.count("ff0102"), 0u);
}

TEST_F(CResultFileTest, TheCopierReplacesOrKeepsRowsAndRefusesForeignDefinitions)
{
    const fs::path target = m_Root.path() / "target.db";
    {
        CResultsFileExporter exporter(target.c_str());
        EXPECT_EQ(exporter.ExportTable("Rt60CyclesData", nullptr, false), 2);
        addBlobs("Rt60CyclesData", 3);  // rows 0 and 1 again, row 2 new
        EXPECT_EQ(exporter.ExportTable("Rt60CyclesData", "Rt60CyclesData", true), 3);
        EXPECT_EQ(exporter.ExportTable("Rt60CyclesData", "Rt60CyclesData", false), 3);
        EXPECT_EQ(exporter.ExportTable("NoSuchTable", nullptr, false), -1);
        EXPECT_EQ(m_Log.count(ERROR, "Error copying table NoSuchTable contents from database ZelCoreDB: table does not exist"),
                  1u);
        EXPECT_EQ(exporter.ExportTable(nullptr, nullptr, false), -4);
        EXPECT_EQ(exporter.ExportTables("core_settings, Rt60CyclesData"), 6);
    }
    EXPECT_EQ(sqlite(target, "select count(*) from Rt60CyclesData"), "3\n");

    // A table whose definition names it without quotes is made under its
    // source name, so the rows find no destination.
    sqlite(core(), "create table Plain (a INTEGER); insert into Plain values (1);");
    {
        CResultsFileExporter exporter(target.c_str());
        EXPECT_EQ(exporter.ExportTable("Plain", "Renamed", false), -2);
        EXPECT_TRUE(exporter.TableExists("Plain", nullptr));
        EXPECT_FALSE(exporter.TableExists("Renamed", nullptr));
    }

    // Import: the program's own definition comes in, anything else is refused
    // before the core loses its table.
    const fs::path foreign = m_Root.path() / "foreign.zel";
    sqlite(foreign, "create table \"Rt60CyclesData\" (blob_id INTEGER, blob BLOB, evil TEXT);"
                    "insert into Rt60CyclesData values (9, x'00', 'x');"
                    "create table \"core_settings\" (memid INTEGER NOT NULL PRIMARY KEY, data BLOB NOT NULL, updated TEXT NULL);"
                    "insert into core_settings values (42, x'2a000000', NULL);");
    const std::string strCoreBefore = sqlite(core(), "select * from Rt60CyclesData order by 1");
    {
        CResultsFileExporter importer(foreign.c_str());
        m_Log.clear();
        EXPECT_EQ(importer.ImportTable("Rt60CyclesData", nullptr, false), -1);
        EXPECT_EQ(m_Log.count(ERROR, "Refused to import table Rt60CyclesData"), 1u);
        EXPECT_EQ(importer.ImportTable("core_settings", nullptr, true), 1);
        EXPECT_EQ(importer.ImportTable("Missing", nullptr, false), -1);
        EXPECT_EQ(m_Log.count(ERROR, "Error copying table Missing contents to database ZelCoreDB: table does not exist"), 1u);
    }
    EXPECT_EQ(sqlite(core(), "select * from Rt60CyclesData order by 1"), strCoreBefore);
    EXPECT_EQ(sqlite(core(), "select memid from core_settings order by 1"), "1\n2\n3\n42\n");
    {
        CResultsFileExporter importer(target.c_str());
        sqlite(core(), "drop table Rt60CyclesData");
        EXPECT_EQ(importer.ImportTable("Rt60CyclesData", nullptr, false), 3);
    }
    EXPECT_EQ(sqlite(core(), "select count(*) from Rt60CyclesData"), "3\n");
    EXPECT_TRUE(CDataBlobModel("Rt60CyclesData").TableExists());

    struct SCreate
    {
        std::string strSql;
        bool bAccepted;
    };
    const std::string strCols = CDataBlobModel::COLUMNS;
    const SCreate creates[] = {
        {"CREATE TABLE \"SlmData\" (" + strCols + ")", true},
        {"CREATE TABLE SlmData(" + strCols + ");", true},
        {"create table \"SlmData\" (" + strCols + ", extra TEXT)", false},
        {"CREATE TABLE \"Other\" (" + strCols + ")", false},
        {"CREATE TABLE \"SlmData\" (" + strCols + "); DROP TABLE core_settings", false},
        {"CREATE VIEW \"SlmData\" AS SELECT 1", false},
    };
    for (const SCreate& c : creates)
        EXPECT_EQ(CResultsFileExporter::isExpectedCreateStatement(c.strSql, "SlmData", strCols), c.bAccepted) << c.strSql;
}

TEST_F(CResultFileTest, AFileThatCannotBeWrittenKeepsItsHiddenNameAndIsNotPushed)
{
    // A data table the core does not have: three attempts, then no file.
    CZelFile missing(TbnZelFileRt60, 0);
    EXPECT_FALSE(missing.writeTables(m_Setup, TbnZelFileRt60));
    EXPECT_TRUE(fs::exists(folder() / ".2024-05-01_SLM_0007.zel"));
    EXPECT_FALSE(fs::exists(folder() / "2024-05-01_SLM_0007.zel"));
    EXPECT_EQ(m_Log.count(ERROR, "Error copying table Rt60CyclesHeader contents from database ZelCoreDB: table does not exist"),
              3u);
    EXPECT_TRUE(pushed().empty());

    // A name the connection text cannot carry: refused, logged, nothing else.
    setText(m_Setup.NamePrefix, "Hall\"A");
    CZelFile quoted(TbnZelFileSlm, 0);
    EXPECT_FALSE(quoted.writeTables(m_Setup, TbnZelFileSlm));
    EXPECT_EQ(m_Log.count(WARNING, "CZelFile::writeTables"), 1u);
    EXPECT_TRUE(pushed().empty());
}

TEST_F(CResultFileTest, ALockedCoreDatabaseFailsThreeAttemptsAfterTheirBusyTimeOuts)
{
    sqlite3* pDb = nullptr;
    ASSERT_EQ(sqlite3_open(core().c_str(), &pDb), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(pDb, "BEGIN EXCLUSIVE; INSERT INTO core_settings VALUES (99, x'00', NULL);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    CZelFile zel(TbnZelFileSlm, 0);
    EXPECT_FALSE(zel.writeTables(m_Setup, TbnZelFileSlm));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    sqlite3_exec(pDb, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(pDb);
    // Each attempt waits out the 2 s busy time-out once; 100 ms between them.
    EXPECT_GE(elapsed, std::chrono::milliseconds(3 * 2000 + 2 * 100));
    EXPECT_LT(elapsed, std::chrono::milliseconds(9000));
    EXPECT_FALSE(fs::exists(folder() / "2024-05-01_SLM_0007.zel"));
    EXPECT_TRUE(pushed().empty());
}

// The result files of the measurements that just ended.
class CResultFileTriggerTest : public CResultFileTest
{
protected:
    // The result files below the project, by name below the project.
    std::vector<std::string> resultFiles() const
    {
        std::vector<std::string> out;
        const fs::path project = folder().parent_path();
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(project))
            if (e.is_regular_file())
                out.push_back(fs::relative(e.path(), project).string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string rows(const fs::path& db, const char* pszTable)
    {
        return sqlite(db, std::string("select * from \"") + pszTable + "\" order by 1");
    }
};

TEST_F(CResultFileTriggerTest, SoundInsulationFilesTakeTheirOwnTablesUnderTheFunctionsNames)
{
    // Every table with rows that name it, so a copy of the wrong one shows.
    for (const char* pszTable : TbnZelSiFile)
        addBlobs(pszTable, 2);
    addBlobs("SiSlmData", 3);
    m_Setup.MeasFunction = CMeasFunction::SOUND_INSULATION;
    // The working folder carries the current function, the names the mapped one.
    const fs::path measurement = folder().parent_path() / "2024-05-01_SI_0007";

    ASSERT_TRUE(writeSlmZelFile(m_Setup));
    const fs::path single = measurement / "2024-05-01_SLM_0007.zel";
    EXPECT_EQ(sqlite(single, "select name from sqlite_master where type='table' order by rowid"),
              "core_settings\nSlmData\n");
    EXPECT_EQ(rows(single, "SlmData"), rows(core(), "SiSlmData"));

    m_Setup.SiBaseMeasurement = CSiBaseMeasurement::L2_3;
    ASSERT_TRUE(writeSlmZelMsFile(m_Setup));
    const fs::path series = measurement / "L2-3_2024-05-01_SLM_0007" / "L2-3_2024-05-01_SLM_0007.zelms";
    ASSERT_TRUE(fs::exists(series)) << testing::PrintToString(resultFiles());
    EXPECT_EQ(sqlite(series, "select name from sqlite_master where type='table' order by rowid"),
              "core_settings\nSlmSeriesHeader\nSlmSeriesData\n");
    EXPECT_EQ(rows(series, "SlmSeriesHeader"), rows(core(), "SiL2_3Header"));
    EXPECT_EQ(rows(series, "SlmSeriesData"), rows(core(), "SiL2_3Data"));
    EXPECT_NE(rows(series, "SlmSeriesData"), rows(core(), "SiL2_2Data"));
    // The sound-insulation import reads the file back the same way.
    sqlite(core(), "drop table SiL2_3Data");
    {
        CResultsFileExporter importer(series.c_str());
        EXPECT_EQ(importer.ImportTable("SlmSeriesData", "SiL2_3Data", false), 2);
    }
    EXPECT_EQ(rows(core(), "SiL2_3Data"), rows(series, "SlmSeriesData"));
}

// A reported STIPA result: the set-up row and the cycles with their
// average, as the core keeps them, beside the settings.
TEST_F(CResultFileTriggerTest, AStipaResultFileHoldsItsSetupAndCycles)
{
    addBlobs("StipaCyclesHeader", 1);
    addBlobs("StipaCyclesData", 4);
    m_Setup.MeasFunction = CMeasFunction::STIPA;
    m_Setup.MappedMeasFunction = CMeasFunction::STIPA;
    ASSERT_TRUE(writeStipaZelFile(m_Setup));
    const std::vector<std::string> files = resultFiles();
    ASSERT_EQ(files.size(), 1u);
    ASSERT_TRUE(files[0].ends_with(".zel")) << files[0];
    const fs::path zel = folder().parent_path() / files[0];
    EXPECT_EQ(sqlite(zel, "select name from sqlite_master where type='table' order by rowid"),
              "core_settings\nStipaCyclesHeader\nStipaCyclesData\n");
    EXPECT_EQ(rows(zel, "StipaCyclesHeader"), rows(core(), "StipaCyclesHeader"));
    EXPECT_EQ(rows(zel, "StipaCyclesData"), rows(core(), "StipaCyclesData"));
    EXPECT_NE(rows(zel, "StipaCyclesData"), "");
}

TEST_F(CResultFileTriggerTest, TheOverwriteByteReplacesTheFileInsteadOfNamingANewOne)
{
    struct SCase
    {
        uint8_t u8Resumed;
        unsigned flagsIn;
        unsigned flagsOut;
    };
    for (const SCase& c : {SCase{0, 0, 0}, SCase{1, 0, 0x10}, SCase{0, 0x20, 0x20}, SCase{1, 0x20, 0x30},
                           SCase{1, 0x10, 0x10}})
    {
        m_Setup.Resumed = c.u8Resumed;
        EXPECT_EQ(getOvwrtFlag(m_Setup, c.flagsIn), c.flagsOut) << int(c.u8Resumed) << " " << c.flagsIn;
    }

    addBlobs("SlmSeriesHeader", 1);
    addBlobs("SlmSeriesData", 1);
    m_Setup.Resumed = 1;
    ASSERT_TRUE(writeSlmZelMsFile(m_Setup));
    ASSERT_TRUE(writeSlmZelMsFile(m_Setup));
    EXPECT_EQ(resultFiles(), std::vector<std::string>{"2024-05-01_SLM_0007/2024-05-01_SLM_0007.zelms"});
    m_Setup.Resumed = 0;
    ASSERT_TRUE(writeSlmZelMsFile(m_Setup));
    const std::vector<std::string> files = resultFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1].size(), files[0].size() + 9) << files[1] << ": \"_\" and eight characters";

    // The sound-insulation file is named after the current function and
    // always overwrites when the byte is set.
    for (const char* pszTable : TbnZelSiFile)
        addBlobs(pszTable, 1);
    m_Setup.MeasFunction = CMeasFunction::SOUND_INSULATION;
    m_Setup.MappedMeasFunction = CMeasFunction::REVERBERATION_TIME;
    m_Setup.Resumed = 1;
    ASSERT_TRUE(writeSiZelFile(m_Setup));
    ASSERT_TRUE(writeSiZelFile(m_Setup));
    const fs::path si = m_Root / kMount / "B7R-XXXXX_Projects/P/2024-05-01_SI_0007/2024-05-01_SI_0007.zelsi";
    EXPECT_TRUE(fs::exists(si));
    EXPECT_EQ(std::count_if(fs::directory_iterator(si.parent_path()), fs::directory_iterator(),
                            [](const fs::directory_entry&) { return true; }),
              1);
    EXPECT_TRUE(CZelFileHasher::verifyHash(si.string()));
}

// Loading a stored measurement back into the core database.
class CMeasSeriesResumeTest : public CResultFileTriggerTest
{
protected:
    CMeasSeriesResumeTest() { buildStaticObjects(); }

    // The request of the core, answered on the core's queue.
    uint64_t loadSettings(const CRecordingPathSetup::SData& setup)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(setup));
        std::memcpy(h.dataptr(), &setup, sizeof(setup));
        CStdMsg msg(CParams::LOAD_CORE_SETTINGS_FROM_TEST, MFCORE, h);
        m_Resume.onCoreSettingsLoad(msg);
        msg.freePayload();
        return answer(CParams::CORE_SETTINGS_LOAD_RESPONSE);
    }
    std::optional<uint64_t> loadData(uint32_t u32Value)
    {
        CStdMsg msg(CParams::LOAD_MEAS_VAL_TABLES_FROM_TEST, MFCORE, u32Value);
        m_Resume.onMeasDataLoad(msg);
        const std::vector<SSent> sent = m_Core.takeAll();
        if (sent.empty())
            return std::nullopt;
        EXPECT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::CORE_MEAS_VAL_LOAD_RESPONSE));
        return sent[0].u64Value;
    }
    uint64_t answer(CParams::Enum eId)
    {
        const std::vector<SSent> sent = m_Core.takeAll();
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty())
            return 99;
        EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(eId));
        EXPECT_EQ(sent[0].u32Source, static_cast<uint32_t>(REC));
        return sent[0].u64Value;
    }
    // The stored settings of a file, marked by one setting of its own.
    void writeFile(CZelFile& file, const std::vector<const char*>& tables, uint32_t u32Mark)
    {
        CParamDbInterface coreSettings(core().c_str(), "core_settings");
        coreSettings.SetParam(100, &u32Mark, sizeof(u32Mark));
        ASSERT_TRUE(file.writeTables(m_Setup, tables));
        m_Core.drain();
    }
    std::string loadedMark() { return sqlite(core(), "select hex(data) from core_settings_load where memid = 100"); }

    CMeasSeriesResume m_Resume;
};

TEST_F(CMeasSeriesResumeTest, TheSingleFileIsPreferredUnlessTheMeasurementIsASeries)
{
    addBlobs("SlmSeriesHeader", 1);
    addBlobs("SlmSeriesData", 2);
    CZelFile single(TbnZelFileSlm, 0);
    writeFile(single, TbnZelFileSlm, 0x11);
    CZelMsFile series(TbnZelmsFileSlm, 0);
    writeFile(series, TbnZelmsFileSlm, 0x22);
    sqlite(core(), "drop table SlmData; drop table SlmSeriesHeader; drop table SlmSeriesData");

    EXPECT_EQ(loadSettings(m_Setup), 1u);
    EXPECT_EQ(loadedMark(), "11000000\n");
    EXPECT_FALSE(m_Resume.isSeriesFile());
    EXPECT_EQ(loadData(1), 1u);
    EXPECT_EQ(sqlite(core(), "select data from SlmData"), "SlmData record 1\n");
    EXPECT_EQ(sqlite(core(), "select count(*) from sqlite_master where name like 'SlmSeries%'"), "0\n");

    // The explorer hands every measurement over as a series going on; one
    // loaded to be looked at still comes from its single file.
    m_Setup.SeriesStarted = 1;
    m_Setup.Resumed = 1;
    m_Setup.ResumeAction = 0;
    EXPECT_EQ(loadSettings(m_Setup), 1u);
    EXPECT_EQ(loadedMark(), "11000000\n");
    EXPECT_FALSE(m_Resume.isSeriesFile());

    // A resumed series goes on in the series file, whatever single file is
    // there.
    m_Setup.ResumeAction = 1;
    EXPECT_EQ(loadSettings(m_Setup), 1u);
    EXPECT_EQ(loadedMark(), "22000000\n");
    EXPECT_EQ(loadData(1), 1u);
    EXPECT_EQ(sqlite(core(), "select count(*) from SlmSeriesData"), "2\n");

    // Without its single file, a measurement takes the series file.
    m_Setup.SeriesStarted = 0;
    fs::remove(folder() / "2024-05-01_SLM_0007.zel");
    EXPECT_EQ(loadSettings(m_Setup), 1u);
    EXPECT_TRUE(m_Resume.isSeriesFile());
    EXPECT_EQ(loadedMark(), "22000000\n");
}

TEST_F(CMeasSeriesResumeTest, SoundInsulationTakesItsOwnFileUnlessASingleOneIsThere)
{
    for (const char* pszTable : TbnZelSiFile)
        addBlobs(pszTable, 1);
    m_Setup.MeasFunction = CMeasFunction::SOUND_INSULATION;
    m_Setup.MappedMeasFunction = CMeasFunction::SOUND_INSULATION;
    CZelSiFile si(TbnZelSiFile, CFileCtrlBase::FLAG_CURRENT_FUNCTION);
    writeFile(si, TbnZelSiFile, 0x33);
    EXPECT_EQ(loadSettings(m_Setup), 1u);
    EXPECT_TRUE(m_Resume.isSeriesFile());
    EXPECT_TRUE(m_Resume.fullFileName().ends_with("/2024-05-01_SI_0007.zelsi")) << m_Resume.fullFileName();
    EXPECT_EQ(m_Resume.getTableNames(), TbnZelSiFile);
    EXPECT_EQ(loadedMark(), "33000000\n");

    CZelFile single(TbnZelSiFile, 0);
    writeFile(single, TbnZelSiFile, 0x44);
    EXPECT_EQ(loadSettings(m_Setup), 1u);
    EXPECT_FALSE(m_Resume.isSeriesFile());
    EXPECT_TRUE(m_Resume.fullFileName().ends_with("/2024-05-01_SI_0007.zel")) << m_Resume.fullFileName();
    EXPECT_EQ(loadedMark(), "44000000\n");
}

TEST_F(CMeasSeriesResumeTest, ATypeApprovedInstrumentLoadsOnlyFilesItSigned)
{
    CZelFile single(TbnZelFileSlm, 0);
    writeFile(single, TbnZelFileSlm, 0x55);
    const fs::path file = folder() / "2024-05-01_SLM_0007.zel";
    const std::string strSigned = readFile(file);
    TaManagerObj.setTaMode(true);

    std::string strChanged = strSigned;
    strChanged[strChanged.size() - 1] = static_cast<char>(strChanged.back() ^ 0x01);
    for (const std::string& strContent : {strChanged, strSigned.substr(0, strSigned.size() - 48)})
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << strContent;
        EXPECT_EQ(loadSettings(m_Setup), 0u);
        EXPECT_EQ(sqlite(core(), "select count(*) from sqlite_master where name = 'core_settings_load'"), "0\n");
        EXPECT_EQ(loadData(1), 0u);
    }

    std::ofstream(file, std::ios::binary | std::ios::trunc) << strSigned;
    EXPECT_EQ(loadSettings(m_Setup), 1u);
    EXPECT_EQ(loadedMark(), "55000000\n");
    // Everything of the settings table arrives: the three settings and the mark.
    EXPECT_EQ(sqlite(core(), "select count(*) from core_settings_load"), "4\n");
}

TEST_F(CMeasSeriesResumeTest, FailedLoadsAnswerZeroAndADataLoadNeedsItsSettings)
{
    // No file.
    m_Log.clear();
    EXPECT_EQ(loadSettings(m_Setup), 0u);
    EXPECT_EQ(m_Log.count(WARNING, "Resume Measurement failed: file name '2024-05-01_SLM_0007.zelms' does not exist"),
              1u);
    // No payload.
    CStdMsg empty(CParams::LOAD_CORE_SETTINGS_FROM_TEST, MFCORE);
    m_Resume.onCoreSettingsLoad(empty);
    EXPECT_EQ(answer(CParams::CORE_SETTINGS_LOAD_RESPONSE), 0u);

    // Data without settings: nothing is copied.
    CZelFile single(TbnZelFileSlm, 0);
    writeFile(single, TbnZelFileSlm, 0x66);
    sqlite(core(), "drop table SlmData");
    EXPECT_EQ(loadData(1), 0u);
    EXPECT_EQ(sqlite(core(), "select count(*) from sqlite_master where name = 'SlmData'"), "0\n");

    // Another value answers nothing and disarms the next data load.
    EXPECT_EQ(loadSettings(m_Setup), 1u);
    EXPECT_EQ(loadData(0), std::nullopt);
    EXPECT_EQ(loadData(1), 0u);
    EXPECT_EQ(sqlite(core(), "select count(*) from sqlite_master where name = 'SlmData'"), "0\n");

    // A table that does not arrive fails the load and is named.
    addBlobs("SlmSeriesHeader", 1);
    addBlobs("SlmSeriesData", 1);
    CZelMsFile series(TbnZelmsFileSlm, 0);
    writeFile(series, TbnZelmsFileSlm, 0x77);
    const fs::path file = folder() / "2024-05-01_SLM_0007.zelms";
    sqlite(file, "drop table SlmSeriesData");
    m_Setup.SeriesStarted = 1;
    m_Setup.ResumeAction = 1;
    EXPECT_EQ(loadSettings(m_Setup), 1u);
    m_Log.clear();
    EXPECT_EQ(loadData(1), 0u);
    EXPECT_EQ(m_Log.count(WARNING, "table SlmSeriesData"), 1u);
}
}  // namespace
}  // namespace result_file_test
}  // namespace zeltest
