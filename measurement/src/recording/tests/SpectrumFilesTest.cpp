// The spectrum log, the spectrum and broadband reports and the report flow
// of the recording thread, on real files with their checksum sections.

#include "Core/ParamMemory/ParamData.h"
#include "FileSizeLimit.h"
#include "ScopedTz.h"
#include "recording/SlmReporting.h"
#include "recording/SpectrumFiles.h"
#include "recording/tests/ChecksumVerifier.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

namespace zeltest
{
namespace spectrum_files_test
{
namespace
{
namespace fs = std::filesystem;
using T = CSlmLevelType;
using W = CSlmSpectrumFwtwVisualize;

// Splits at CR LF without keeping it. Blank lines come back as empty strings, so offsets such as
// title + 4 count them too; text after the last CR LF is dropped, so a row without its line end is
// not returned.
std::vector<std::string> rowsOf(const std::string& strText)
{
    std::vector<std::string> rows;
    std::size_t begin = 0;
    for (std::size_t end; (end = strText.find("\r\n", begin)) != std::string::npos; begin = end + 2)
        rows.push_back(strText.substr(begin, end - begin));
    return rows;
}

// Counts matches that do not overlap, because the search resumes behind the whole match. strPart
// must hold at least one character, since the position advances by its length.
std::size_t countOf(const std::string& strText, const std::string& strPart)
{
    std::size_t n = 0;
    for (std::size_t pos = 0; (pos = strText.find(strPart, pos)) != std::string::npos; pos += strPart.size())
        ++n;
    return n;
}

class CSpectrumFilesTest : public testing::Test
{
protected:
    // The mount folder is created under the temporary root before the recording root is
    // initialised. The setup built here is shared by the logs of a test, and what a test changes
    // in it stays for its later logs.
    CSpectrumFilesTest()
    {
        fs::create_directories(m_Root / kStreamMount);
        CRecordingPath::initializeRootFolder();
        m_pSetup = makeNoiseMonitoringSetup({T::LAEQ});
        m_pSetup->PathSetup.FolderStructure = 0;
        m_pSetup->PathSetup.LogFileFormat = 0;
        setText(m_pSetup->PathSetup.DateFolder, "P");
        // Four different weightings give each block its own titles (LAFeq, LASmin, LCFmax,
        // LZSinst), so a block written with the wrong weighting shows up in the title counts.
        m_pSetup->SpectrumVisualize[0] = W::A_FAST;
        m_pSetup->SpectrumVisualize[1] = W::A_SLOW;
        m_pSetup->SpectrumVisualize[2] = W::C_FAST;
        m_pSetup->SpectrumVisualize[3] = W::Z_SLOW;
    }

    // Runs one complete log and returns its bytes: set up, open, header, the caller's rows,
    // finalise, close, read back. The callback gets the open file between the header and the
    // closing section, so it may write any number of rows, or none. The mode and resolution are
    // stored in m_pSetup and overwritten by the next call.
    std::string logOf(uint32_t u32Mode, uint32_t u32Resolution, const std::function<void(CSpectrumRecordingFile&)>& rows,
                      std::string* pPath = nullptr)
    {
        m_pSetup->RecordingSpectra = u32Mode;
        m_pSetup->SpectrumOctRes = u32Resolution;
        CRecordingFileBaseSlm::setupRecording(*m_pSetup);
        CSpectrumRecordingFile file;
        EXPECT_TRUE(file.openFile(*m_pSetup, CFileCtrlBase::FLAG_NO_PUSH));
        EXPECT_EQ(file.writeRecfileHeader(*m_pSetup), 1);
        // The tests supply no results for the whole period, so finalizeRecfile works on final data
        // that were invalidated here.
        file.invalidateSlmFinalData();
        rows(file);
        EXPECT_EQ(file.finalizeRecfile(*m_pSetup), 1);
        // The file is closed before it is read back, so that the bytes returned, and the checksum
        // a test verifies, are those of the finished log.
        file.closeFile();
        const std::string strPath = (m_Root / file.finalPathname()).string();
        if (pPath != nullptr)
            *pPath = strPath;
        return readFileBytes(strPath);
    }

    // Builds a record with a flat spectrum for each of the four blocks, each with its own value,
    // so counting a value tells which block was written. The bands are filled up to
    // SLM_SPECTRUM_BANDS_N, so the same record serves each resolution.
    std::unique_ptr<CRecordingSlmSpectrumData::SData> row(float f32Eq)
    {
        auto p = std::make_unique<CRecordingSlmSpectrumData::SData>();
        // The two times differ on purpose in the result: the elapsed 61000 ms move the clock
        // column from 12:00:00 to 12:01:01 UTC, while the interval of 61500 ms appears in the
        // timer column as 00:01:01.5.
        p->ElapsedMs = 61000;
        p->Interval = 61500;
        for (unsigned b = 0; b < SLM_SPECTRUM_BANDS_N; ++b)
        {
            p->Spectrum1[b] = f32Eq;
            p->Spectrum2[b] = 20.5f;
            // 80.25 is exact in binary and lies halfway between two tenths; the log shows 80.2,
            // rounded to the even digit.
            p->Spectrum3[b] = 80.25f;
            p->Spectrum4[b] = 55.0f;
        }
        return p;
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CScopedTz m_Tz{"Europe/Berlin"};
    std::unique_ptr<CRecordingSlmSetup::SData> m_pSetup;
    // Members are initialised in the order of their declaration, so m_Root has to stay above this
    // one, which writes into it. The result is what verifyChecksum needs besides the path of a
    // log.
    const std::string m_strSettings = writeProtectedSettings(
        m_Root, "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", "00000000000000000000000000000001");
};

TEST_F(CSpectrumFilesTest, TheSpectrumLogWritesItsBlocksAlignedUnderTheirTitles)
{
    std::string strPath;
    const std::string strText = logOf(CRecordingSpectrum::ALL, CTwelfthSpectrumOctRes::OCT_1_1, [&](auto& file) {
        // Negative zero marks a missing value and is written as "-.-". With band 3 set to 42.25
        // the eq block starts with three dashes and then 42.2.
        auto pRow = row(-0.0f);
        pRow->Spectrum1[3] = 42.25f;
        EXPECT_TRUE(file.writeDatarow(*pRow, false));
    }, &strPath);
    EXPECT_EQ(verifyChecksum(strPath, m_strSettings), "OK\n");
    const std::vector<std::string> rows = rowsOf(strText);
    // The rows are addressed from the section title: + 1 holds the names, + 2 the band frequencies
    // and + 4 the first data row.
    const auto title = std::find(rows.begin(), rows.end(), "# Spectrum Log Results");
    ASSERT_NE(title, rows.end());
    const std::string& strNames = *(title + 1);
    // Names are right-aligned in ten characters after the tab: two blanks before LAFeq_dt, one
    // before LASmin_dt, none before LZSinst_dt. Twelve of each is one per octave band.
    EXPECT_EQ(countOf(strNames, "\t  LAFeq_dt"), 12u);
    EXPECT_EQ(countOf(strNames, "\t LASmin_dt"), 12u);
    EXPECT_EQ(countOf(strNames, "\t LCFmax_dt"), 12u);
    EXPECT_EQ(countOf(strNames, "\tLZSinst_dt"), 12u);
    EXPECT_EQ(countOf(strNames, "\t        \t"), 3u) << "four blocks, three separators";
    const std::string& strFreqs = *(title + 2);
    // rfind with position 0 can match only at the start of the string, so a result of 0 means that
    // the row begins with this text.
    EXPECT_EQ(strFreqs.rfind("\tDate        \tTime        \tTimer       \tBand [Hz] \t       8.0\t      16.0", 0), 0u);
    const std::string& strRow = *(title + 4);
    // 12:00:00 UTC + 61 s is 14:01:01 in Berlin; the timer in tenths.
    EXPECT_EQ(strRow.rfind("\t2024-06-03  \t14:01:01    \t00:01:01.5  \t          \t       -.-\t       -.-\t       -.-"
                           "\t      42.2",
                           0),
              0u)
        << strRow;
    EXPECT_EQ(countOf(strRow, "\t      20.5"), 12u);
    EXPECT_EQ(countOf(strRow, "\t      80.2"), 12u);
    // Every value ends where its title does.
    EXPECT_EQ(strRow.size(), strNames.size() - std::string("\t            \t            \t            \t          ").size() +
                                 std::string("\t2024-06-03  \t14:01:01    \t00:01:01.5  \t          ").size());
    EXPECT_NE(strText.find("\r\n# Spectrum Log Results over whole log period\r\n"), std::string::npos);
}

TEST_F(CSpectrumFilesTest, ModesCommaUtcRepeatTimerAndTheFinestResolution)
{
    // Both settings act on the whole row: the comma appears in levels, frequencies and the timer,
    // and the clock column shows 12:01:01 instead of Berlin's 14:01:01. They remain in force for
    // the other logs of this test.
    m_pSetup->GeneralSetup.DecimalSeparator = CDecimalSeparator::COMMA;
    m_pSetup->GeneralSetup.UseUtc = 1;
    const std::string strEq = logOf(CRecordingSpectrum::LEQ, CTwelfthSpectrumOctRes::OCT_1_3,
                                    [&](auto& file) { EXPECT_TRUE(file.writeDatarow(*row(33.3f), false)); });
    const std::vector<std::string> rows = rowsOf(strEq);
    const auto title = std::find(rows.begin(), rows.end(), "# Spectrum Log Results");
    ASSERT_NE(title, rows.end());
    // A third-octave log has three times the twelve octave bands. The LEQ mode writes the first
    // block alone, so there is no separator column, although the record holds four spectra.
    EXPECT_EQ(countOf(*(title + 1), "LAFeq_dt"), 36u);
    EXPECT_EQ(countOf(*(title + 1), "\t        \t"), 0u) << "one block";
    EXPECT_NE((title + 2)->find("\t    1000,0"), std::string::npos);
    EXPECT_EQ((title + 4)->rfind("\t2024-06-03  \t12:01:01    \t00:01:01,5  \t          \t      33,3", 0), 0u) << *(title + 4);

    // In this mode the section for the whole period keeps its title but holds a note instead of
    // values. The mode also stays set for the fine log below.
    m_pSetup->TimerMode = CTimerMode::REPEATED;
    // The callback writes no row, so the header and the closing section have to come out without
    // any data.
    const std::string strRepeat = logOf(CRecordingSpectrum::LEQ, CTwelfthSpectrumOctRes::OCT_1_1, [](auto&) {});
    EXPECT_NE(strRepeat.find("\r\n# Spectrum Log Results over whole log period\r\n\t not available in repeat timer mode\r\n"),
              std::string::npos);

    // The largest row: four blocks of 132 bands are 528 values. 60,0 is found 132 times because
    // the other blocks hold 20,5, 80,2 and 55,0.
    const std::string strFine = logOf(CRecordingSpectrum::ALL, CTwelfthSpectrumOctRes::OCT_1_12,
                                      [&](auto& file) { EXPECT_TRUE(file.writeDatarow(*row(60.0f), false)); });
    EXPECT_EQ(countOf(strFine, "\t      60,0"), 132u) << "four blocks of 132 bands, the first the eq";
    EXPECT_EQ(m_Log.count("Assertion"), 0u);
}

// Counts the signals that the loop controller hands out for each recording mode. INST is left out
// of the count, which is why LEQ and LEQ_INST both expect one block.
TEST_F(CSpectrumFilesTest, TheSpectrumReportWalksItsSignalsButInst)
{
    struct SCase
    {
        uint32_t u32Mode;
        bool bFutureUse;
        unsigned blocks;
    };
    for (const SCase& c : {SCase{CRecordingSpectrum::LEQ, false, 1}, SCase{CRecordingSpectrum::LEQ_INST, false, 1},
                           SCase{CRecordingSpectrum::LEQ_LMAX_LMIN, false, 3}, SCase{CRecordingSpectrum::ALL, false, 11},
                           SCase{CRecordingSpectrum::ALL, true, 12}})
    {
        SCOPED_TRACE(c.u32Mode);
        // The controller is built before the switch is written, yet the last case expects the
        // capture signal, so the switch has to be evaluated while the loop runs and not in the
        // constructor.
        SpectrumSignalLoopCtrl loop(c.u32Mode);
        unsigned n = 0;
        bool bCapt = false;
        CSlmSpectrumSignalSelect::Enum e{};
        // Switch 0 is bit 0 of FILE_SWITCH in the parameter memory.
        const uint32_t u32Switches = c.bFutureUse ? 1u : 0u;
        ParamData.setValue(CParams::FILE_SWITCH, &u32Switches, sizeof(u32Switches));
        while (loop.nextSignal(e))
            if (e != CSlmSpectrumSignalSelect::INST)
            {
                ++n;
                // The capture signal is the twelfth block: ALL gives 11 without the switch and 12
                // with it.
                bCapt |= e == CSlmSpectrumSignalSelect::CAPTURE;
            }
        EXPECT_EQ(n, c.blocks);
        EXPECT_EQ(bCapt, c.bFutureUse);
    }
    // ParamData is shared beyond this test, so the switch is set back to 0 before other tests
    // build their reports.
    const uint32_t u32Off = 0;
    ParamData.setValue(CParams::FILE_SWITCH, &u32Off, sizeof(u32Off));
    m_pSetup->SpectrumFwtw = CSlmSpectrumFwtw::A_SLOW;
    m_pSetup->Percentiles[1] = 5.0f;
    // Percentiles counts from 0, so PERCENTILE_2 takes element 1. The name joins the weighting
    // A_SLOW as LAS with the value to one decimal.
    EXPECT_EQ(CSpectrumReportFile::signalName(CSlmSpectrumSignalSelect::PERCENTILE_2, *m_pSetup), "LAS5.0%");
    // The exposure is named LAFE although the spectrum weighting is A_SLOW, so its F does not
    // follow that setting.
    EXPECT_EQ(CSpectrumReportFile::signalName(CSlmSpectrumSignalSelect::EXPOSURE, *m_pSetup), "LAFE");
    EXPECT_EQ(CSpectrumReportFile::signalName(CSlmSpectrumSignalSelect::CAPTURE, *m_pSetup), "L_Capt");
}

// Drives two periods of messages through the reporting object: a good report that is opened by a
// repeat result and closed by an end result, then one whose header cannot be written.
TEST_F(CSpectrumFilesTest, TheReportFlowWritesOneRowAPeriodAndCloses)
{
    m_pSetup->RecordingSpectra = CRecordingSpectrum::LEQ;
    m_pSetup->GeneralSetup.Reserved3 = 1;  // the used column
    CNMStreamingSlmReportFile stream;
    CRecordingWaveFile wave;
    CSlmReporting reporting(stream, wave);
    auto pResult = std::make_unique<CSlmResult::SData>();
    // The setup is copied into the result, so later changes to pResult->Setup leave m_pSetup as it
    // was.
    pResult->Setup = *m_pSetup;
    pResult->WbData.Levels[0] = 70.0f;
    pResult->SpectrumData.ElapsedMs = 60000;
    pResult->Setup.GeneralSetup.ReportIndex = 1;
    // Each band gets its own level from 50 to 61 dB, so 50.0 may occur just once in the data row.
    for (unsigned b = 0; b < 12; ++b)
        pResult->SpectrumData.Spectra[CSlmSpectrumSignalSelect::EQ].Band[b] = 50.0f + b;
    // Sends the present content of pResult as a fresh heap payload and returns the handler's
    // answer. Tests alter pResult between calls; the payload is released here after the handler
    // has returned.
    auto send = [&](CParams::Enum e) {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CSlmResult::SData));
        std::memcpy(h.dataptr(), pResult.get(), sizeof(CSlmResult::SData));
        CStdMsg msg(e, MFCORE, h);
        const int iResult = reporting.onReportingMsg(msg);
        msg.freePayload();
        return iResult;
    };
    EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT), 0);
    ASSERT_TRUE(reporting.widebandReport().isOpen());
    ASSERT_TRUE(reporting.spectrumReport().isOpen());
    // The names are taken while the files are open, because the end message below closes them and
    // the contents are read afterwards.
    const std::string strWideband = reporting.widebandReport().finalPathname();
    const std::string strSpectrum = reporting.spectrumReport().finalPathname();
    EXPECT_NE(strWideband.find("_Report.txt"), std::string::npos);
    EXPECT_NE(strSpectrum.find("_Spectrum_Report.txt"), std::string::npos);
    // With a start time of -1 the end message adds the average row, whose date, time and timer
    // cells are expected to be blank.
    pResult->Setup.GeneralSetup.StartTime = -1;
    EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_END), 0);
    EXPECT_FALSE(reporting.session().isActive());
    EXPECT_FALSE(reporting.widebandReport().isOpen());
    for (const std::string& strFile : {strWideband, strSpectrum})
        EXPECT_EQ(verifyChecksum((m_Root / strFile).string(), m_strSettings), "OK\n") << strFile;
    const std::vector<std::string> rows = rowsOf(readFileBytes(m_Root / strSpectrum));
    const auto title = std::find(rows.begin(), rows.end(), "# Spectrum Results");
    ASSERT_NE(title, rows.end());
    EXPECT_EQ((title + 1)->substr((title + 1)->size() - 5), "\tUsed");
    // The first data row is four rows below the title and the average row follows directly, so
    // this file holds one row for the one repeat message.
    EXPECT_EQ(countOf(*(title + 4), "\t      50.0"), 1u) << *(title + 4);
    const std::string& strAverage = *(title + 5);
    EXPECT_NE(strAverage.find(" av    \t            \t            \t            "), std::string::npos) << strAverage;
    EXPECT_EQ(strAverage.substr(strAverage.size() - 5), "\t   0");

    // A report whose header fails drops its rows and still answers at its end.
    m_Log.clear();
    pResult->Setup.GeneralSetup.StartTime = kJune3rd2024Noon;
    {
        // While this object lives no file may grow beyond 300 bytes, which is too little for the
        // header. The braces end the limit before the last checks.
        CFileSizeLimit limit(300);
        // The failed header is answered with -1, but the session stays active and is marked as
        // failed. The next repeat then returns 0 without a second attempt, and the end message
        // clears the session.
        EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT), -1);
        EXPECT_EQ(m_Log.count(ERROR, "Failed to write report file header"), 1u);
        EXPECT_TRUE(reporting.session().isActive());
        EXPECT_TRUE(reporting.session().hasFailed());
        EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_REPEAT), 0);
        EXPECT_EQ(send(CParams::SLM_REPORT_RESULT_END), 0);
    }
    EXPECT_EQ(m_Log.count(ERROR, "Failed to write report file header"), 1u) << "reported once";
    EXPECT_EQ(m_Log.count(ERROR, "report data row"), 0u) << "the later rows are dropped";
    EXPECT_FALSE(reporting.session().isActive()) << "the end releases the report";
}
}  // namespace
}  // namespace spectrum_files_test
}  // namespace zeltest
