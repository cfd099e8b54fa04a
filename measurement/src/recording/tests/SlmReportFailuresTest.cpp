// The level-meter report flow on real files: what its failures answer to
// the sender, which file the last-error pathname names, and that the report
// files left are closed with verifying checksum sections; what the report
// takes from the recording thread, and which files its setup leaves.

#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/ResultDbTable.h"
#include "Core/Recording/SlmRecordingDbInterface.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/tests/CoreTestSupport.h"
#include "DataBase/ParamDbInterface.h"
#include "FileSizeLimit.h"
#include "RuntimeEnv.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/MeasFunction.h"
#include "recording/RecordingPath.h"
#include "recording/SlmReporting.h"
#include "recording/tests/ChecksumVerifier.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

#include <set>

#include <unistd.h>

namespace zeltest
{
namespace slm_report_failures_test
{
namespace
{
namespace fs = std::filesystem;
using Replies = std::vector<std::pair<uint32_t, uint32_t>>;

// The recording thread's counters as a report sees them.
struct SFakeHost final : CReportHostItf
{
    unsigned targets = 0, mounts = 0, notified = 0;
    EThreadXID eTarget = UNKNOWN;
    std::string strMount;
    void takeTarget(EThreadXID eSource) override
    {
        if (targets++ == 0)
            eTarget = eSource;
    }
    void releaseTarget() override
    {
        if (targets > 0 && --targets == 0)
            eTarget = UNKNOWN;
    }
    EThreadXID responseTarget() const override { return eTarget; }
    void setupMountPath(const std::string& strMountPath, const char*) override
    {
        strMount = strMountPath;
        ++mounts;
    }
    void removeMountPath(const char*) override { --mounts; }
    void notifyDiskSpaceToCore() override { ++notified; }
};

class CSlmReportFailuresTest : public CCoreTest
{
protected:
    CSlmReportFailuresTest()
    {
        fs::create_directories(m_Root / kStreamMount);
        CRecordingPath::initializeRootFolder();
        watchQueue(m_Core);
        watchQueue(m_Dsp);
        m_pResult->Setup = *makeNoiseMonitoringSetup({CSlmLevelType::LAEQ});
        CRecordingSlmSetup::SData& s = m_pResult->Setup;
        s.PathSetup.FolderStructure = 0;
        s.PathSetup.LogFileFormat = 0;
        setText(s.PathSetup.DateFolder, "P");
        s.RecordingSpectra = CRecordingSpectrum::LEQ;
        s.SpectrumVisualize[0] = CSlmSpectrumFwtwVisualize::A_FAST;
        s.GeneralSetup.ReportIndex = 1;
        m_pResult->WbData.Levels[0] = 70.0f;
        m_pResult->WbData.ElapsedMs = 60000;
        m_pResult->SpectrumData.ElapsedMs = 60000;
    }
    ~CSlmReportFailuresTest() override { unlockFolder(); }

    // The keys of the text checksums and of the result file, and the core
    // database that the result file copies, so that a report's end can
    // succeed.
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
        const std::string strRecord = "SlmData record";
        CSlmRecordingDbInterface(CSlmRecordingDbInterface::SLM_TABLE)
            .SetBlob(reinterpret_cast<const unsigned char*>(strRecord.data()), static_cast<unsigned>(strRecord.size()));
        return strSettings;
    }

    int send(CParams::Enum e, EThreadXID eFrom)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CSlmResult::SData));
        std::memcpy(h.dataptr(), m_pResult.get(), sizeof(CSlmResult::SData));
        CStdMsg msg(e, eFrom, h);
        const int iResult = m_Reporting.onReportingMsg(msg);
        msg.freePayload();
        return iResult;
    }
    // FILE_RUNSTAT_EVENT replies in a queue: {event, error} each.
    static Replies replies(CQueueReader& queue)
    {
        Replies out;
        for (const SSent& s : queue.takeAll())
            if (s.u32Id == CParams::FILE_RUNSTAT_EVENT)
                out.emplace_back(static_cast<uint32_t>(s.u64Value), static_cast<uint32_t>(s.u64Value >> 32));
        return out;
    }
    static std::string lastError()
    {
        char szPath[CRecordingLastErrorPathname::SIZE];
        CLastErrorPathname::get(szPath, sizeof(szPath));
        return szPath;
    }
    // The measurement folder and the final names of both reports, learnt from
    // a report that succeeds; the folder is then removed again.
    void learnNames()
    {
        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, MFCORE), 0);
        m_Folder = fs::path(RuntimeEnv::path(m_Reporting.widebandReport().folderPath()));
        m_strWideband = m_Reporting.widebandReport().fileName();
        m_strSpectrum = m_Reporting.spectrumReport().fileName();
        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_END, MFCORE), 0);
        EXPECT_EQ(replies(m_Core), (Replies{{1, 0}}));
        fs::remove_all(m_Folder);
        RecordingLastErrorPathname().clear();
        m_Log.clear();
    }
    // The series tables the core keeps, for the series result file.
    static void addSeriesRows()
    {
        for (const char* pszTable : {"SlmSeriesHeader", "SlmSeriesData"})
        {
            const std::string strRecord = std::string(pszTable) + " record";
            CDataBlobModel(pszTable).Serialize(0, reinterpret_cast<const unsigned char*>(strRecord.data()),
                                               static_cast<int>(strRecord.size()));
        }
    }
    // Every entry of a folder, hidden ones too.
    static std::set<std::string> filesIn(const fs::path& folder)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The final name of the binary report, learnt in the same way.
    void learnStreamName()
    {
        uint32_t& u32Format = m_pResult->Setup.PathSetup.LogFileFormat;
        const uint32_t u32Was = u32Format;
        u32Format = 1;
        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, MFCORE), 0);
        m_strStream = m_Stream.fileName();
        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_END, MFCORE), 0);
        EXPECT_EQ(replies(m_Core), (Replies{{1, 0}}));
        u32Format = u32Was;
        fs::remove_all(m_Folder);
        m_Log.clear();
    }
    // A voice note of the report's measurement, as the voice microphone
    // leaves it in the temporary folder; its file there.
    fs::path recordVoiceNote()
    {
        auto pNote = std::make_unique<CRecordingAudioSetup::SData>();
        pNote->WaveType = CRecordingWaveType::VOICE_MIC;
        pNote->HwSetup = m_pResult->Setup.HwSetup;
        pNote->HwSetup.Sensitivity.Value = 20.0f;
        pNote->GeneralSetup = m_pResult->Setup.GeneralSetup;
        pNote->PathSetup = m_pResult->Setup.PathSetup;
        pNote->AudioFormat = CRecordingAudioFormat::FLOAT_32BIT;
        pNote->SampleRate = CRecordingAudioSampleRate::KHZ_96;
        EXPECT_TRUE(m_Wave.openFile(*pNote, true, false));
        std::vector<float> af32(960);
        for (std::size_t i = 0; i < af32.size(); ++i)
            af32[i] = 0.1f * static_cast<float>(i % 48) / 48.0f;
        for (uint64_t u64Sample = 0; u64Sample < 9600; u64Sample += af32.size())
            EXPECT_TRUE(m_Wave.writeChannelData(af32.data(), static_cast<unsigned>(af32.size()), u64Sample));
        const fs::path note = m_Root / m_Wave.finalPathname();
        m_Wave.closeFile();
        return note;
    }
    void unlockFolder()
    {
        std::error_code ec;
        fs::permissions(m_Folder, fs::perms::owner_all, fs::perm_options::add, ec);
    }
    // Both reports are closed, and every file they left ends with its
    // checksum section (one without a header has no device row to verify
    // it by). A file the size limit filled has no room for it.
    void expectClosedWithChecksums(const std::string& strFull = {})
    {
        EXPECT_FALSE(m_Reporting.widebandReport().isOpen());
        EXPECT_FALSE(m_Reporting.spectrumReport().isOpen());
        for (const std::string& strName : {m_strWideband, m_strSpectrum})
            if (strName != strFull && fs::exists(m_Folder / strName))
            {
                EXPECT_NE(readFileBytes(m_Folder / strName).find("\r\n\r\n#CheckSum\r\n\t"), std::string::npos)
                    << strName;
            }
    }
    std::string verify(const std::string& strName) const
    {
        return verifyChecksum((m_Folder / strName).string(), m_strSettings);
    }

    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
    CNMStreamingSlmReportFile m_Stream;
    CRecordingWaveFile m_Wave;
    CSlmReporting m_Reporting{m_Stream, m_Wave};
    std::unique_ptr<CSlmResult::SData> m_pResult = std::make_unique<CSlmResult::SData>();
    const std::string m_strSettings = writeSettings();
    fs::path m_Folder;
    std::string m_strWideband, m_strSpectrum, m_strStream;
};

TEST_F(CSlmReportFailuresTest, AnOpenFailureIsAnsweredOneOrTwoAndNamesTheFile)
{
    learnNames();
    learnStreamName();
    struct SCase
    {
        const char* pszName;
        uint32_t u32Format;
        std::function<void()> arrange;
        uint32_t u32Error;
        // The end of the last-error pathname: what failed.
        std::string strFailing;
    };
    const std::vector<SCase> cases = {
        // A file stands where the measurement folder should be.
        {"no folder possible", 0, [&] { std::ofstream(m_Folder) << "not a folder"; }, 2, m_strWideband},
        // The broadband report opens, the spectrum report's place is taken
        // by a folder.
        {"spectrum report blocked", 0,
         [&] {
             fs::create_directories(m_Folder / ("." + m_strSpectrum));
         },
         2, m_strSpectrum},
        // A folder the process may not write; root may write anyway.
        {"folder not writable", 0,
         [&] {
             fs::create_directories(m_Folder);
             fs::permissions(m_Folder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         1, m_strWideband},
        // The binary report opens first: when it cannot, no text report
        // is tried.
        {"text and binary, binary report blocked", 2,
         [&] { fs::create_directories(m_Folder / ("." + m_strStream)); }, 2, m_strStream},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        unlockFolder();
        fs::remove_all(m_Folder);
        m_Log.clear();
        if (c.u32Error == 1 && ::geteuid() == 0)
            continue;  // permissions do not hold root back
        c.arrange();
        m_pResult->Setup.PathSetup.LogFileFormat = c.u32Format;
        EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, DSP), -1);
        EXPECT_EQ(replies(m_Dsp), (Replies{{0, c.u32Error}})) << "to the sender";
        EXPECT_TRUE(replies(m_Core).empty());
        EXPECT_FALSE(m_Reporting.session().isActive()) << "the next message tries again";
        EXPECT_TRUE(lastError().ends_with(c.strFailing)) << lastError();
        expectClosedWithChecksums();
        if (c.u32Format != 0)
        {
            EXPECT_FALSE(m_Stream.isOpen());
            EXPECT_EQ(m_Log.count(INFO, "Open Report Text Files"), 0u);
            EXPECT_FALSE(fs::exists(m_Folder / m_strWideband));
        }
    }
}

// Eleven blocks make the spectrum report much longer than the broadband
// one: a size limit between them fails the spectrum report alone and
// leaves room for the broadband report's checksum section.
TEST_F(CSlmReportFailuresTest, AHeaderFailureIsAnsweredThreeOnceAndNamesTheFile)
{
    learnNames();
    struct SCase
    {
        const char* pszName;
        uint32_t u32SpectrumMode;
        rlim_t limit;
        bool bSpectrumFails;
    };
    for (const SCase& c : {SCase{"broadband header", CRecordingSpectrum::LEQ, 300, false},
                           SCase{"spectrum header", CRecordingSpectrum::ALL, 3000, true}})
    {
        SCOPED_TRACE(c.pszName);
        fs::remove_all(m_Folder);
        m_Log.clear();
        m_pResult->Setup.RecordingSpectra = c.u32SpectrumMode;
        const std::string& strFailing = c.bSpectrumFails ? m_strSpectrum : m_strWideband;
        {
            CFileSizeLimit limit(c.limit);
            EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, MFCORE), -1);
            EXPECT_EQ(replies(m_Core), (Replies{{0, 3}})) << "to the report's target";
            EXPECT_TRUE(lastError().ends_with(strFailing)) << lastError();
            expectClosedWithChecksums(strFailing);
            // The later rows are dropped, neither written nor answered.
            EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, DSP), 0);
            EXPECT_TRUE(replies(m_Dsp).empty());
        }
        if (c.bSpectrumFails)
        {
            EXPECT_EQ(verify(m_strWideband), "OK\n");
        }
        EXPECT_EQ(m_Log.count(ERROR, "Failed to write report file header"), 1u);
        EXPECT_EQ(m_Log.count(ERROR, "report data row"), 0u);
        EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_END, MFCORE), 0);
        EXPECT_EQ(replies(m_Core), (Replies{{1, 0}})) << "the end answers as ever";
        EXPECT_FALSE(m_Reporting.session().isActive());
    }
}

TEST_F(CSlmReportFailuresTest, ARowFailureIsAnsweredThreeToItsSenderAndNamesTheFile)
{
    learnNames();
    // The files as they are written, before their final names.
    const auto size = [](const CFileCtrl& file) { return fs::file_size(RuntimeEnv::path(file.pathname())); };
    struct SCase
    {
        const char* pszName;
        uint32_t u32SpectrumMode;
        bool bSpectrumFails;
        const char* pszLogged;
    };
    for (const SCase& c : {SCase{"broadband row", CRecordingSpectrum::LEQ, false, "Failed to write WB report data row"},
                           SCase{"spectrum row", CRecordingSpectrum::ALL, true, "Failed to write spectrum report data row"}})
    {
        SCOPED_TRACE(c.pszName);
        fs::remove_all(m_Folder);
        m_Log.clear();
        m_pResult->Setup.RecordingSpectra = c.u32SpectrumMode;
        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, MFCORE), 0);
        const CFileCtrl& spectrum = m_Reporting.spectrumReport();
        const CFileCtrl& wideband = m_Reporting.widebandReport();
        const uintmax_t failing = size(c.bSpectrumFails ? spectrum : wideband);
        const uintmax_t other = size(c.bSpectrumFails ? wideband : spectrum);
        // The spectrum report is the longer: when it fails, the broadband
        // report has room for its last row and checksum section.
        if (c.bSpectrumFails)
        {
            ASSERT_GT(failing, other + 500);
        }
        {
            CFileSizeLimit limit(failing + 10);
            EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, DSP), 0);
            EXPECT_EQ(replies(m_Dsp), (Replies{{0, 3}})) << "to the row's sender";
            EXPECT_TRUE(replies(m_Core).empty());
            EXPECT_TRUE(lastError().ends_with(c.bSpectrumFails ? m_strSpectrum : m_strWideband)) << lastError();
            EXPECT_FALSE(m_Reporting.widebandReport().isOpen());
            EXPECT_FALSE(m_Reporting.spectrumReport().isOpen());
            // The rows after it are dropped, not failed and answered again.
            EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, DSP), 0);
            EXPECT_TRUE(replies(m_Dsp).empty());
        }
        if (c.bSpectrumFails)
        {
            EXPECT_EQ(verify(m_strWideband), "OK\n");
        }
        EXPECT_EQ(m_Log.count(ERROR, c.pszLogged), 1u);
        EXPECT_EQ(m_Log.count(ERROR, "report data row"), 1u);
        EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_END, MFCORE), 0);
        EXPECT_EQ(replies(m_Core), (Replies{{1, 0}}));
        EXPECT_FALSE(m_Reporting.session().isActive());
    }
}
TEST_F(CSlmReportFailuresTest, AReportHoldsTheTargetAndTheMediumUntilItsEnd)
{
    learnNames();
    SFakeHost host;
    m_Reporting.setHost(&host);
    host.takeTarget(MFCORE);  // a log runs
    struct SCase
    {
        const char* pszName;
        rlim_t limit;
        Replies toCore;
        unsigned notified;
    };
    for (const SCase& c : {SCase{"report written", RLIM_INFINITY, {}, 2}, SCase{"header failed", 300, {{0, 3}}, 1}})
    {
        SCOPED_TRACE(c.pszName);
        fs::remove_all(m_Folder);
        host.notified = 0;
        {
            CFileSizeLimit limit(c.limit);
            send(CParams::SLM_REPORT_RESULT_REPEAT, DSP);
        }
        EXPECT_EQ(host.targets, 2u);
        EXPECT_EQ(host.mounts, 1u);
        EXPECT_EQ(host.strMount, kStreamMount);
        // A header failure answers the log's target, not the report's sender.
        EXPECT_EQ(replies(m_Core), c.toCore);
        EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_END, DSP), 0);
        EXPECT_EQ(replies(m_Dsp), (Replies{{1, 0}}));
        EXPECT_EQ(host.targets, 1u) << "the log keeps its target";
        EXPECT_EQ(host.eTarget, MFCORE);
        EXPECT_EQ(host.mounts, 0u);
        // Free space after every message that wrote its rows.
        EXPECT_EQ(host.notified, c.notified);
    }
    // A reset gives back what an unfinished report took.
    EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, DSP), 0);
    EXPECT_EQ(host.mounts, 1u);
    m_Reporting.resetReporting(m_pResult->Setup.HwSetup);
    EXPECT_EQ(host.targets, 1u);
    EXPECT_EQ(host.mounts, 0u);
    EXPECT_FALSE(m_Reporting.session().isActive());
    EXPECT_FALSE(m_Reporting.widebandReport().isOpen());
}
// The setup chooses what a report leaves in its measurement folder: the
// log-file format the text reports and the stream file (the stream file
// opened first), the spectrum mode the spectrum report, the end status the
// result file, the series flag whether the work-folder log stays; a voice
// note recorded before the end is moved in beside them.
TEST_F(CSlmReportFailuresTest, TheSetupChoosesWhatTheReportLeaves)
{
    learnNames();
    learnStreamName();
    addSeriesRows();
    const fs::path workFolderLog = RuntimeEnv::path(CRecWorkFolderLogFile::m_pszLogFilePathname);
    const std::string strMeasurement = m_Folder.filename().string();
    const std::string strSingle = strMeasurement + ".zel", strSeries = strMeasurement + ".zelms";
    const std::string strSingleTables = "core_settings\nSlmData\n";
    const std::string strSeriesTables = "core_settings\nSlmSeriesHeader\nSlmSeriesData\n";
    const char* pszBinary = "Open Report Binary File";
    const char* pszText = "Open Report Text Files";
    struct SCase
    {
        const char* pszName;
        uint32_t u32Format;  // 0 text, 1 binary, 2 both
        uint32_t u32SpectrumMode;
        uint8_t u8SeriesStarted;
        uint32_t u32EndStatus;
        bool bVoiceNote;
        std::set<std::string> files;  // the folder's files after the end, the voice note aside
        std::string strTables;        // of the result file, as sqlite3 lists them
        std::vector<std::string> opened;
        bool bWorkFolderLogKept;
    };
    const std::vector<SCase> cases = {
        {"text, spectrum off", 0, CRecordingSpectrum::NO, 0, 0, false, {m_strWideband, strSingle}, strSingleTables,
         {pszText}, false},
        {"text with spectrum, a series that ends", 0, CRecordingSpectrum::LEQ, 1, 4, true,
         {m_strWideband, m_strSpectrum, strSeries}, strSeriesTables, {pszText}, true},
        {"binary only, spectrum on", 1, CRecordingSpectrum::LEQ, 0, 0, true, {m_strStream, strSingle},
         strSingleTables, {pszBinary}, false},
        {"text and binary", 2, CRecordingSpectrum::LEQ, 0, 0, false,
         {m_strStream, m_strWideband, m_strSpectrum, strSingle}, strSingleTables, {pszBinary, pszText}, false},
        {"text and binary, spectrum off, a series that ends", 2, CRecordingSpectrum::NO, 1, 4, true,
         {m_strStream, m_strWideband, strSeries}, strSeriesTables, {pszBinary, pszText}, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        fs::remove_all(m_Folder);
        m_Log.clear();
        CRecordingSlmSetup::SData& setup = m_pResult->Setup;
        setup.PathSetup.LogFileFormat = c.u32Format;
        setup.RecordingSpectra = c.u32SpectrumMode;
        setup.PathSetup.SeriesStarted = c.u8SeriesStarted;
        setup.ReportStatus = c.u32EndStatus;
        CRecWorkFolderLogFile::writeFile(m_Folder.string());
        ASSERT_TRUE(fs::exists(workFolderLog));
        std::string strNote;
        fs::path temporaryNote, movedNote;
        if (c.bVoiceNote)
        {
            temporaryNote = recordVoiceNote();
            strNote = readFileBytes(temporaryNote);
            ASSERT_FALSE(strNote.empty());
            movedNote = m_Folder / CRecordingWaveFile::m_voicenote_destination_filename;
        }

        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, MFCORE), 0);
        EXPECT_EQ(m_Reporting.widebandReport().isOpen(), c.u32Format != 1);
        EXPECT_EQ(m_Reporting.spectrumReport().isOpen(),
                  c.u32Format != 1 && c.u32SpectrumMode != CRecordingSpectrum::NO);
        std::vector<std::string> opened;
        for (const auto& record : m_Log.records())
            for (const char* pszOpen : {pszBinary, pszText})
                if (record.level == INFO && record.strText.find(pszOpen) != std::string::npos)
                    opened.push_back(pszOpen);
        EXPECT_EQ(opened, c.opened);
        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, MFCORE), 0);
        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_END, MFCORE), 0);
        EXPECT_EQ(replies(m_Core), (Replies{{1, 0}}));
        EXPECT_FALSE(m_Reporting.session().isActive());

        std::set<std::string> files = filesIn(m_Folder);
        if (c.bVoiceNote)
        {
            EXPECT_EQ(files.erase(movedNote.filename().string()), 1u) << "the voice note moved in";
        }
        EXPECT_EQ(files, c.files);
        for (const std::string& strName : {m_strWideband, m_strSpectrum})
            if (c.files.contains(strName))
            {
                EXPECT_EQ(verify(strName), "OK\n") << strName;
            }
        if (c.files.contains(m_strStream))
        {
            EXPECT_EQ(readFileBytes(m_Folder / m_strStream).substr(0, 4), "RIFF");
        }
        const std::string& strResult = c.u32EndStatus == 4 ? strSeries : strSingle;
        EXPECT_EQ(runCommand("sqlite3 " + shellQuoted((m_Folder / strResult).string()) +
                             " \"select name from sqlite_master where type='table' order by rowid\""),
                  c.strTables);
        if (c.bVoiceNote)
        {
            EXPECT_TRUE(movedNote.filename().string().starts_with(strMeasurement)) << movedNote;
            EXPECT_EQ(movedNote.extension(), ".wav");
            EXPECT_FALSE(fs::exists(temporaryNote)) << "moved, not copied";
            EXPECT_EQ(readFileBytes(movedNote), strNote) << movedNote;
        }
        EXPECT_EQ(fs::exists(workFolderLog), c.bWorkFolderLogKept) << "the work-folder log is kept in a series only";
        CRecWorkFolderLogFile::deleteFile();
    }
}
// A report that continues the files of its measurement, a resumed series,
// writes its reports and its series file again under their names; without
// that request every report takes new names beside the old ones.
TEST_F(CSlmReportFailuresTest, AReportThatContinuesItsFilesWritesThemUnderTheirNames)
{
    learnNames();
    addSeriesRows();
    CRecordingSlmSetup::SData& setup = m_pResult->Setup;
    setup.PathSetup.SeriesStarted = 1;
    setup.ReportStatus = 4;
    // Each report names itself in the comment of its rows.
    const auto report = [&](const char* pszComment) {
        std::snprintf(setup.GeneralSetup.ReportComment, sizeof(setup.GeneralSetup.ReportComment), "%s", pszComment);
        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, MFCORE), 0);
        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_END, MFCORE), 0);
        EXPECT_EQ(replies(m_Core), (Replies{{1, 0}}));
    };
    report("first");
    const std::set<std::string> first = filesIn(m_Folder);
    EXPECT_EQ(first, (std::set<std::string>{m_strWideband, m_strSpectrum, m_Folder.filename().string() + ".zelms"}));
    setup.PathSetup.Resumed = 1;
    report("second");
    EXPECT_EQ(filesIn(m_Folder), first);
    const std::string strReport = readFileBytes(m_Folder / m_strWideband);
    EXPECT_NE(strReport.find("\tsecond "), std::string::npos) << "the new report";
    EXPECT_EQ(strReport.find("\tfirst "), std::string::npos) << "in place of the old one";
    EXPECT_EQ(verify(m_strWideband), "OK\n");
    setup.PathSetup.Resumed = 0;
    report("third");
    EXPECT_EQ(filesIn(m_Folder).size(), 2 * first.size()) << testing::PrintToString(filesIn(m_Folder));
    CRecWorkFolderLogFile::deleteFile();
}
// A level-meter series of a sound-insulation measurement keeps its rows in
// the core's tables of its base measurement: the series file that its report
// end writes holds those, under the level meter's series names.
TEST_F(CSlmReportFailuresTest, ASoundInsulationSeriesFileHoldsItsBaseMeasurementsRows)
{
    addSeriesRows();
    for (const char* pszTable : {"SiL2_3Header", "SiL2_3Data", "SiL2_2Data"})
    {
        const std::string strRecord = std::string(pszTable) + " record";
        CDataBlobModel(pszTable).Serialize(0, reinterpret_cast<const unsigned char*>(strRecord.data()),
                                           static_cast<int>(strRecord.size()));
    }
    CRecordingPathSetup::SData& path = m_pResult->Setup.PathSetup;
    path.MeasFunction = CMeasFunction::SOUND_INSULATION;
    path.SiBaseMeasurement = CSiBaseMeasurement::L2_3;
    path.SeriesStarted = 1;
    m_pResult->Setup.ReportStatus = 4;
    ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, MFCORE), 0);
    ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_END, MFCORE), 0);
    EXPECT_EQ(replies(m_Core), (Replies{{1, 0}}));
    std::vector<fs::path> series;
    for (const auto& entry : fs::recursive_directory_iterator(m_Root / kStreamMount))
        if (entry.path().extension() == ".zelms")
            series.push_back(entry.path());
    ASSERT_EQ(series.size(), 1u);
    const auto select = [](const fs::path& db, const std::string& strSql) {
        return runCommand("sqlite3 " + shellQuoted(db.string()) + " " + shellQuoted(strSql));
    };
    EXPECT_EQ(select(series[0], "select name from sqlite_master where type='table' order by rowid"),
              "core_settings\nSlmSeriesHeader\nSlmSeriesData\n");
    const fs::path core = m_Root / CResultDbTable::CORE_DATABASE;
    EXPECT_EQ(select(series[0], "select * from SlmSeriesHeader"), select(core, "select * from SiL2_3Header"));
    EXPECT_EQ(select(series[0], "select * from SlmSeriesData"), select(core, "select * from SiL2_3Data"));
    EXPECT_NE(select(series[0], "select * from SlmSeriesData"), select(core, "select * from SlmSeriesData"));
    CRecWorkFolderLogFile::deleteFile();
}
TEST_F(CSlmReportFailuresTest, TheFullSpectrumReportWritesElevenBlocksAndTheCaptureBlockWithSwitchZero)
{
    learnNames();
    m_pResult->Setup.RecordingSpectra = CRecordingSpectrum::ALL;
    struct SCase
    {
        uint32_t u32Switches;  // FILE_SWITCH: bit 0 is "FutureUse.txt"
        std::size_t blocks;
    };
    for (const SCase& c : {SCase{0x80000000u, 11}, SCase{0x1u, 12}})
    {
        SCOPED_TRACE(c.u32Switches);
        fs::remove_all(m_Folder);
        ParamData.setValue(CParams::FILE_SWITCH, &c.u32Switches, sizeof(c.u32Switches));
        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT, MFCORE), 0);
        ASSERT_EQ(send(CParams::SLM_REPORT_RESULT_END, MFCORE), 0);
        EXPECT_EQ(replies(m_Core), (Replies{{1, 0}}));
        const std::string strText = readFileBytes(m_Folder / m_strSpectrum);
        const std::size_t title = strText.find("\r\n# Spectrum Results\r\n");
        ASSERT_NE(title, std::string::npos);
        const std::size_t begin = title + std::strlen("\r\n# Spectrum Results\r\n");
        const std::string strNames = strText.substr(begin, strText.find("\r\n", begin) - begin);
        // Blocks after the first start with a tab and eight blanks.
        std::size_t separators = 0;
        for (std::size_t pos = 0; (pos = strNames.find("\t        \t", pos)) != std::string::npos; pos += 9)
            ++separators;
        EXPECT_EQ(separators + 1, c.blocks) << strNames;
        EXPECT_EQ(strNames.find("L_Capt") != std::string::npos, c.blocks == 12) << strNames;
        EXPECT_EQ(strNames.find("inst"), std::string::npos) << "no inst block";
    }
    const uint32_t u32None = 0x80000000u;
    ParamData.setValue(CParams::FILE_SWITCH, &u32None, sizeof(u32None));
}
}  // namespace
}  // namespace slm_report_failures_test
}  // namespace zeltest
