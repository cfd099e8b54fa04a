// The report and result file that a running measurement keeps rewriting
// under their hidden names, on real files: what each write leaves, that a
// rewrite cut short (a full card, a power loss) leaves the last one whole,
// that the next start shows the last whole set, and that nothing of them
// stays once they are discarded for the measurement's own end.

#include "Core/Recording/ResultDbTable.h"
#include "Core/Recording/SlmRecordingDbInterface.h"
#include "Core/tests/CoreTestSupport.h"
#include "DataBase/ParamDbInterface.h"
#include "FileSizeLimit.h"
#include "RuntimeEnv.h"
#include "recording/ProvisionalResult.h"
#include "recording/RecordingPath.h"
#include "recording/UnfinishedMeasurements.h"
#include "recording/ZelFileHasher.h"
#include "recording/tests/ChecksumVerifier.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <sqlite3.h>

namespace zeltest
{
namespace provisional_result_test
{
namespace
{
namespace fs = std::filesystem;

class CProvisionalResultTest : public CCoreTest
{
protected:
    CProvisionalResultTest()
    {
        fs::create_directories(m_Root / kStreamMount);
        CRecordingPath::initializeRootFolder();
        // The files that the next start shows are pushed through the core.
        watchQueue(m_Core);
        m_pResult->Setup = *makeNoiseMonitoringSetup({CSlmLevelType::LAEQ});
        CRecordingSlmSetup::SData& s = m_pResult->Setup;
        s.PathSetup.FolderStructure = 0;
        s.PathSetup.LogFileFormat = 0;
        setText(s.PathSetup.DateFolder, "P");
        s.RecordingSpectra = CRecordingSpectrum::LEQ;
        s.SpectrumVisualize[0] = CSlmSpectrumFwtwVisualize::A_FAST;
        s.GeneralSetup.ReportIndex = 1;
        m_pResult->WbData.ElapsedMs = 30000;
        m_pResult->SpectrumData.ElapsedMs = 30000;
    }

    // The keys of the text checksums and of the result file, and the core
    // database that the result file copies.
    std::string writeSettings()
    {
        const std::string strSettings = writeProtectedSettings(
            m_Root, "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",
            "00000000000000000000000000000001");
        fs::permissions(strSettings, fs::perms::owner_write, fs::perm_options::add);
        std::ofstream(strSettings, std::ios::app)
            << "result_file_key_block = 000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f\n"
               "result_file_fixed_bytes = 0102030405060708\n";
        const std::string strCore = m_Root / CResultDbTable::CORE_DATABASE;
        const uint32_t u32Value = 1;
        CParamDbInterface(strCore.c_str(), "core_settings").SetParam(1, &u32Value, sizeof(u32Value));
        return strSettings;
    }
    // The measurement's result as the core keeps it for the result file,
    // and as the report prints it.
    void measured(float f32LAeq, const std::string& strRecord)
    {
        m_pResult->WbData.Levels[CSlmLevelType::LAEQ] = f32LAeq;
        CSlmRecordingDbInterface(CSlmRecordingDbInterface::SLM_TABLE)
            .SetBlob(reinterpret_cast<const unsigned char*>(strRecord.data()), static_cast<unsigned>(strRecord.size()));
    }
    // The measurement folder: the one folder below the projects' with files.
    fs::path folder() const
    {
        for (const auto& entry : fs::recursive_directory_iterator(m_Root / kStreamMount))
            if (entry.is_regular_file())
                return entry.path().parent_path();
        return {};
    }
    std::set<std::string> filesIn(const fs::path& dir) const
    {
        std::set<std::string> names;
        if (dir.empty())
            return names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The record the result file holds, "" when it cannot be read.
    static std::string recordIn(const fs::path& zel)
    {
        sqlite3* pDb = nullptr;
        std::string strRecord;
        if (sqlite3_open_v2(zel.c_str(), &pDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        {
            sqlite3_stmt* pStmt = nullptr;
            if (sqlite3_prepare_v2(pDb, "SELECT data FROM SlmData", -1, &pStmt, nullptr) == SQLITE_OK &&
                sqlite3_step(pStmt) == SQLITE_ROW)
                strRecord.assign(static_cast<const char*>(sqlite3_column_blob(pStmt, 0)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(pStmt, 0)));
            sqlite3_finalize(pStmt);
        }
        sqlite3_close(pDb);
        return strRecord;
    }
    // The hidden report, spectrum report and result file of the folder.
    struct SNames
    {
        std::string strReport, strSpectrum, strZel;
    };
    SNames hiddenNames() const
    {
        SNames names;
        for (const std::string& strName : filesIn(folder()))
        {
            if (strName.ends_with("_Spectrum_Report.txt"))
                names.strSpectrum = strName;
            else if (strName.ends_with("_Report.txt"))
                names.strReport = strName;
            else if (strName.ends_with(".zel"))
                names.strZel = strName;
        }
        return names;
    }
    // Both reports verify and the result file is signed; the report prints
    // the level, the result file holds the record.
    void expectWhole(const SNames& names, const char* pszLevel, const std::string& strRecord)
    {
        const fs::path dir = folder();
        for (const std::string& strName : {names.strReport, names.strSpectrum})
        {
            SCOPED_TRACE(strName);
            ASSERT_FALSE(strName.empty());
            EXPECT_EQ(strName.front(), '.') << "under its hidden name";
            EXPECT_EQ(verifyChecksum((dir / strName).string(), m_strSettings), "OK\n");
        }
        EXPECT_NE(readFileBytes(dir / names.strReport).find(pszLevel), std::string::npos)
            << "[" << readFileBytes(dir / names.strReport) << "]";
        ASSERT_FALSE(names.strZel.empty());
        EXPECT_EQ(names.strZel.front(), '.');
        EXPECT_TRUE(CZelFileHasher::verifyHash((dir / names.strZel).string()));
        EXPECT_EQ(recordIn(dir / names.strZel), strRecord);
    }

    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
    std::unique_ptr<CSlmResult::SData> m_pResult = std::make_unique<CSlmResult::SData>();
    const std::string m_strSettings = writeSettings();
    CProvisionalResult m_Provisional;
};
}  // namespace

// Each write replaces the last one under the same hidden names: three files,
// no part beside them, each whole with the latest values. Discarded, none
// is left.
TEST_F(CProvisionalResultTest, EachWriteReplacesTheLastOneUnderTheHiddenNamesAndADiscardLeavesNone)
{
    measured(70.0f, "record 1");
    ASSERT_TRUE(m_Provisional.write(*m_pResult));
    const SNames names = hiddenNames();
    EXPECT_EQ(filesIn(folder()), (std::set<std::string>{names.strReport, names.strSpectrum, names.strZel}));
    expectWhole(names, "70.0", "record 1");

    measured(71.5f, "record 2");
    ASSERT_TRUE(m_Provisional.write(*m_pResult));
    EXPECT_EQ(filesIn(folder()), (std::set<std::string>{names.strReport, names.strSpectrum, names.strZel}));
    expectWhole(names, "71.5", "record 2");
    EXPECT_EQ(readFileBytes(folder() / names.strReport).find("70.0"), std::string::npos) << "one row, the latest";

    const fs::path dir = folder();
    EXPECT_TRUE(m_Provisional.hasFiles());
    m_Provisional.discard();
    EXPECT_EQ(filesIn(dir), std::set<std::string>{});
    EXPECT_FALSE(m_Provisional.hasFiles());
}

// A rewrite that cannot be finished (the card full: each file stops part-way)
// leaves the last whole set as it was, with no part beside it.
TEST_F(CProvisionalResultTest, ARewriteThatFailsPartWayLeavesTheLastOneWhole)
{
    measured(70.0f, "record 1");
    ASSERT_TRUE(m_Provisional.write(*m_pResult));
    const SNames names = hiddenNames();
    measured(71.5f, "record 2");
    for (const rlim_t limit : {rlim_t{0}, rlim_t{300}, rlim_t{1000}})
    {
        SCOPED_TRACE(limit);
        {
            CFileSizeLimit small(limit);
            EXPECT_FALSE(m_Provisional.write(*m_pResult));
        }
        EXPECT_EQ(filesIn(folder()), (std::set<std::string>{names.strReport, names.strSpectrum, names.strZel}));
        expectWhole(names, "70.0", "record 1");
    }
}

// A power loss during a rewrite leaves the parts beside the last whole set
// (the result file's with the database's journal). The next start removes
// the parts and shows the whole set under the final names.
TEST_F(CProvisionalResultTest, TheNextStartAfterAPowerLossDuringARewriteShowsTheLastWholeSet)
{
    measured(70.0f, "record 1");
    ASSERT_TRUE(m_Provisional.write(*m_pResult));
    const SNames names = hiddenNames();
    const fs::path dir = folder();
    const std::string strPart = CFileCtrlBase::PROVISIONAL_SUFFIX;
    std::ofstream(dir / (names.strReport + strPart)) << "Zel Broadband Report:\r\n---";
    std::ofstream(dir / (names.strZel + strPart)) << "SQLite format 3";
    std::ofstream(dir / (names.strZel + strPart + "-journal")) << "journal";

    const SUnfinishedResult result = finishUnfinishedMeasurements(kStreamMount);
    EXPECT_EQ(result.uRemoved, 3u);
    EXPECT_EQ(result.uRevealed, 3u);
    EXPECT_EQ(result.uSealed, 0u) << "the stand-ins carry their checksum sections already";
    EXPECT_EQ(result.uFailed, 0u);
    const SNames shown{names.strReport.substr(1), names.strSpectrum.substr(1), names.strZel.substr(1)};
    EXPECT_EQ(filesIn(dir), (std::set<std::string>{shown.strReport, shown.strSpectrum, shown.strZel}));
    for (const std::string& strName : {shown.strReport, shown.strSpectrum})
        EXPECT_EQ(verifyChecksum((dir / strName).string(), m_strSettings), "OK\n") << strName;
    EXPECT_TRUE(CZelFileHasher::verifyHash((dir / shown.strZel).string()));
    EXPECT_EQ(recordIn(dir / shown.strZel), "record 1");
}

// A measurement logged in the binary format only has no text report: the
// result file alone stands in.
TEST_F(CProvisionalResultTest, WithoutATextReportOnlyTheResultFileStandsIn)
{
    m_pResult->Setup.PathSetup.LogFileFormat = 1;
    measured(70.0f, "record 1");
    ASSERT_TRUE(m_Provisional.write(*m_pResult));
    const SNames names = hiddenNames();
    EXPECT_EQ(filesIn(folder()), std::set<std::string>{names.strZel});
    EXPECT_EQ(recordIn(folder() / names.strZel), "record 1");
}
}  // namespace provisional_result_test
}  // namespace zeltest
