// Result files on real databases under a private root: the tables they hold,
// the signature trailer judged by a Python verifier, the table copier and
// what happens when the core database stays locked.

#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/ResultDbTable.h"
#include "Core/Recording/ResultFileTableNames.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "DataBase/ParamDbInterface.h"
#include "PythonOracle.h"
#include "ScopedTz.h"
#include "StandIns/CoreCollaboratorStandIns.h"
#include "keystore/ProtectedSettings.h"
#include "recording/RecordingPath.h"
#include "recording/ResultsFileExporter.h"
#include "recording/ZelFile.h"
#include "recording/ZelFileHasher.h"

#include "Identity/TaManager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zeltest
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
    }
    ~CResultFileTest() override { TaManagerObj.setTaMode(false); }

    static void addBlobs(const char* pszTable, int iCount)
    {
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
        EXPECT_EQ(exporter.ExportTable("SlmData", nullptr, false), 2);
        addBlobs("SlmData", 3);  // rows 0 and 1 again, row 2 new
        EXPECT_EQ(exporter.ExportTable("SlmData", "SlmData", true), 3);
        EXPECT_EQ(exporter.ExportTable("SlmData", "SlmData", false), 3);
        EXPECT_EQ(exporter.ExportTable("NoSuchTable", nullptr, false), -1);
        EXPECT_EQ(m_Log.count(ERROR, "Error copying table NoSuchTable contents from database ZelCoreDB: table does not exist"),
                  1u);
        EXPECT_EQ(exporter.ExportTable(nullptr, nullptr, false), -4);
        EXPECT_EQ(exporter.ExportTables("core_settings, SlmData"), 6);
    }
    EXPECT_EQ(sqlite(target, "select count(*) from SlmData"), "3\n");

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
    sqlite(foreign, "create table \"SlmData\" (blob_id INTEGER, blob BLOB, evil TEXT);"
                    "insert into SlmData values (9, x'00', 'x');"
                    "create table \"core_settings\" (memid INTEGER NOT NULL PRIMARY KEY, data BLOB NOT NULL, updated TEXT NULL);"
                    "insert into core_settings values (42, x'2a000000', NULL);");
    const std::string strCoreBefore = sqlite(core(), "select * from SlmData order by 1");
    {
        CResultsFileExporter importer(foreign.c_str());
        m_Log.clear();
        EXPECT_EQ(importer.ImportTable("SlmData", nullptr, false), -1);
        EXPECT_EQ(m_Log.count(ERROR, "Refused to import table SlmData"), 1u);
        EXPECT_EQ(importer.ImportTable("core_settings", nullptr, true), 1);
        EXPECT_EQ(importer.ImportTable("Missing", nullptr, false), -1);
        EXPECT_EQ(m_Log.count(ERROR, "Error copying table Missing contents to database ZelCoreDB: table does not exist"), 1u);
    }
    EXPECT_EQ(sqlite(core(), "select * from SlmData order by 1"), strCoreBefore);
    EXPECT_EQ(sqlite(core(), "select memid from core_settings order by 1"), "1\n2\n3\n42\n");
    {
        CResultsFileExporter importer(target.c_str());
        sqlite(core(), "drop table SlmData");
        EXPECT_EQ(importer.ImportTable("SlmData", nullptr, false), 3);
    }
    EXPECT_EQ(sqlite(core(), "select count(*) from SlmData"), "3\n");
    EXPECT_TRUE(CDataBlobModel("SlmData").TableExists());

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
}  // namespace
}  // namespace zeltest
