// The reverberation-time report on real files: the recording thread driven
// with the messages the core sends, the file read back and compared with
// rows written out here from the report's column rules, the checksum
// section checked by the outside verifier.

#include "recording/tests/ReportThreadTest.h"

#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "ScopedTz.h"
#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/ResultDbTable.h"
#include "DataBase/ParamDbInterface.h"
#include "PythonOracle.h"
#include "recording/RecordingPath.h"
#include "recording/tests/ChecksumVerifier.h"
#include "FileSizeLimit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace zeltest
{
namespace report_rt60_test
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* kMount = "/media/SdCard1";
constexpr int64_t kStartMs = 1714558530000;  // 2024-05-01 10:15:30 UTC, 12:15:30 in Berlin

// The columns of one band as the report writes them: the text over a tab and
// seven blanks.
std::string col(const std::string& strText)
{
    std::string s = "\t       ";
    s.replace(1, strText.size(), strText);
    return s;
}
const std::string kStatusEmpty = "\t        ";
const unsigned kaOctaves[] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};

class CReportRT60Test : public CReportThreadTest
{
protected:
    CReportRT60Test()
    {
        // The cycles and the series.
        storeCoreMeasurement(7, {"Rt60CyclesHeader", "Rt60CyclesData", "Rt60SeriesHeader", "Rt60SeriesData"});

        CRt60ReportSetup::SData& s = m_Setup;
        s.PathSetup.CreateTime = kStartMs;
        setText(s.PathSetup.DrivePath, kMount);
        setText(s.PathSetup.DateFolder, "P");
        s.PathSetup.MeasFunction = CMeasFunction::REVERBERATION_TIME;
        s.PathSetup.MappedMeasFunction = CMeasFunction::REVERBERATION_TIME;
        s.PathSetup.MeasIdx = 3;
        s.PathSetup.NameStyle = 4;
        s.PathSetup.MeasIdxFcn = 1;
        s.PathSetup.MeasSeriesPos = CRecordingPathSetup::NONE;
        s.PathSetup.EventTime = CRecordingPathSetup::NO_EVENT_TIME;
        std::memcpy(s.HwSetup.DeviceSerial, "12345", 5);
        s.HwSetup.SerialNumber = 0x7FFFFFFF;
        s.GeneralSetup.StartTime = kStartMs;
        s.GeneralSetup.UseUtc = 1;  // the report writes local time all the same
        std::memcpy(s.GeneralSetup.ReportComment, "Hall 2", 6);
        s.Duration = 3723000;
        s.OctaveResolution = CTwelfthSpectrumOctRes::OCT_1_1;
        s.SelectT20 = COffOn::ON;
        s.SelectEDT = COffOn::ON;
    }
    ~CReportRT60Test() override { CReportRT60::m_bRT60SetupValid = false; }

    // T20 values 1.xx with status MEAS_OK ("-"), EDT undefined with status
    // LOW_SNR ("D"), in the octave bands.
    static CRt60ReportData::SData bandValues(float f32Base)
    {
        CRt60ReportData::SData d{};
        // Each block's floats undefined. (A range-for over a braced list of
        // the blocks' addresses loses the stores after it with GCC 12 -O2.)
        CRt60Result::SData* const apBlocks[] = {&d.T30, &d.T20, &d.T15, &d.EDT};
        for (CRt60Result::SData* p : apBlocks)
            for (float& f : p->Data)
                f = -0.0f;
        for (unsigned i = 3; i <= 10; ++i)
        {
            d.T20.Data[i] = f32Base + 0.01f * static_cast<float>(i);
            d.T20.Status[i] = CToplineStatus::MEAS_OK;
            d.EDT.Status[i] = CToplineStatus::LOW_SNR;
        }
        return d;
    }
    static CRt60ReportCycle::SData cycle(uint32_t u32Cycle, uint32_t u32StartMs)
    {
        CRt60ReportCycle::SData c{};
        c.StartMs = u32StartMs;
        c.Cycle = u32Cycle;
        c.NumValidBands = 12;
        c.Data = bandValues(1.0f);
        return c;
    }
    static CRt60MeasSeriesPosition::SData position(uint32_t u32Position, bool bUsed)
    {
        CRt60MeasSeriesPosition::SData p{};
        p.PositionTime = kStartMs + 3600000;  // 13:15:30 in Berlin
        p.Duration = 65000;
        p.Position = u32Position;
        p.NumValidBands = 12;
        p.Data = bandValues(1.0f);
        p.Used = bUsed ? 1 : 0;
        return p;
    }
    // The band columns of a row of bandValues(): "1.03" ... "1.10", "-.--", " -D".
    static std::string bands(bool bComma)
    {
        std::string s;
        for (unsigned i = 3; i <= 10; ++i)
        {
            char sz[16];
            std::snprintf(sz, sizeof(sz), bComma ? "1,%02u" : "1.%02u", i);
            s += col(sz) + col(bComma ? "-,--" : "-.--") + "\t -D     ";
        }
        return s;
    }

    // The result files below the card with the tables each holds.
    std::map<std::string, std::string> resultFiles() const
    {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(m_Root / kMount))
        {
            const std::string strName = entry.path().filename().string();
            if (strName.ends_with(".zel") || strName.ends_with(".zelms"))
                found[fs::relative(entry.path(), m_Root / kMount).string()] =
                    runCommand("sqlite3 " + shellQuoted(entry.path().string()) +
                               " 'select name from sqlite_master where type=\"table\" order by rowid'");
        }
        return found;
    }
    CRt60ReportSetup::SData m_Setup{};
};

TEST_F(CReportRT60Test, DecaysOfAnOctaveReportWithT20AndEdt)
{
    deliver(CParams::RT60_REPORT_SETUP, m_Setup);
    EXPECT_EQ(m_pThread->rt60ReportingState(), 1u);
    EXPECT_TRUE(workFolderFileExists());
    deliver(CParams::RT60_REPORT_CYCLE, cycle(1, 0));
    deliver(CParams::RT60_REPORT_CYCLE, cycle(2, 3723000));
    deliver(CParams::RT60_REPORT_AVERAGE, cycle(0, 0));
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));
    EXPECT_EQ(m_pThread->rt60ReportingState(), 0u);
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
    EXPECT_EQ(m_pThread->mountPathSetupCount(), 0u);
    EXPECT_EQ(resultFiles(), (std::map<std::string, std::string>{
                                 {"B7R-XXXXX_Projects/P/2024-05-01_RT_0003/2024-05-01_RT_0003.zel",
                                  "core_settings\nRt60CyclesHeader\nRt60CyclesData\n"}}));
    EXPECT_FALSE(workFolderFileExists());

    const std::string strReport = report();
    EXPECT_TRUE(strReport.starts_with("Zel RT Report:\r\n-------------\r\n\r\n\r\n# Hardware Configuration\r\n"));
    // Local time although the instrument writes UTC elsewhere: the stop is
    // the start plus the duration.
    EXPECT_NE(strReport.find("\r\n# Time\r\n\tStart:          \t2024-05-01, 12:15:30\r\n"
                             "\tStop:           \t2024-05-01, 13:17:33\r\n"),
              std::string::npos)
        << strReport;
    EXPECT_NE(strReport.find("\tResolution:     \t1/1 Octave\r\n"), std::string::npos);

    std::string strRow1 = "\r\n# RT Results\r\n\t                     \t       \tStart Time  \tBand [Hz]    ";
    std::string strRow2 = "\tComment              \t Decay \tOffset      \t             ";
    std::string strRow3 = "\t                     \t       \t[hh:mm:ss]  \t             ";
    for (unsigned f : kaOctaves)
    {
        strRow1 += col(std::to_string(f)) + col("") + kStatusEmpty;
        strRow2 += col("T20") + col("EDT") + "\tStatus  ";
        strRow3 += "\t[s]    \t[s]    " + kStatusEmpty;
    }
    const std::string strHeader = strRow1 + "\r\n" + strRow2 + "\r\n" + strRow3 + "\r\n";
    const std::string strDecay1 = "\t                     \t 01    \t00:00:00    \t             " + bands(false) + "\r\n";
    const std::string strDecay2 = "\t                     \t 02    \t01:02:03    \t             " + bands(false) + "\r\n";
    const std::string strAverage =
        "\tHall 2               \t av    \t            \t             " + bands(false) + "\r\n";
    EXPECT_NE(strReport.find(strHeader + strDecay1 + strDecay2 + strAverage + "\r\n\r\n#CheckSum\r\n"),
              std::string::npos)
        << strReport;
    EXPECT_EQ(verifyChecksum(reports().at(0).string(), m_strSettings), "OK\n");
}

TEST_F(CReportRT60Test, ASeriesHasNoTimeSectionAndAUsedColumn)
{
    m_Setup.PathSetup.SeriesStarted = 1;
    m_Setup.GeneralSetup.DecimalSeparator = 1;
    deliver(CParams::RT60_MEAS_SERIES_REP_SETUP, m_Setup);
    deliver(CParams::RT60_MEAS_SERIES_REP_POSITION, position(1, true));
    deliver(CParams::RT60_MEAS_SERIES_REP_POSITION, position(2, false));
    deliver(CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE, position(0, true));
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));
    const std::map<std::string, std::string> files = resultFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files.begin()->first.ends_with(".zelms")) << files.begin()->first;
    EXPECT_EQ(files.begin()->second, "core_settings\nRt60SeriesHeader\nRt60SeriesData\n");
    // The series goes on: where it writes stays known.
    EXPECT_TRUE(workFolderFileExists());

    const std::string strReport = report();
    EXPECT_EQ(strReport.find("\r\n# Time\r\n"), std::string::npos);
    std::string strRow2 = "\tComment              \t Pos   \tDate        \tTime        \tDuration    \t             ";
    std::string strRow3 = "\t                     \t       \t[YYYY-MM-DD]\t[hh:mm:ss]  \t[hh:mm:ss]  \t             ";
    for (unsigned i = 0; i < std::size(kaOctaves); ++i)
    {
        strRow2 += col("T20") + col("EDT") + "\tStatus  ";
        strRow3 += "\t[s]    \t[s]    " + kStatusEmpty;
    }
    const std::string strPosition = "\t                     \t #01   \t2024-05-01  \t13:15:30    \t00:01:05    \t             ";
    const std::string strDisabled = "\t                     \t #02   \t2024-05-01  \t13:15:30    \t00:01:05    \t             ";
    const std::string strAverage =
        "\t                     \t av    \t            \t            \t            \t             ";
    EXPECT_NE(strReport.find(strRow2 + "\tUsed\r\n" + strRow3 + "\t    \r\n" + strPosition + bands(true) +
                             "\t   1\r\n" + strDisabled + bands(true) + "\t   0\r\n" + strAverage + bands(true) +
                             "\t    \r\n"),
              std::string::npos)
        << strReport;
}

TEST_F(CReportRT60Test, OutOfOrderMessagesAreLoggedAndAnAbortAnswersZero)
{
    deliver(CParams::RT60_REPORT_CYCLE, cycle(1, 0));
    deliver(CParams::RT60_REPORT_AVERAGE, cycle(0, 0));
    deliver(CParams::RT60_MEAS_SERIES_REP_POSITION, position(1, true));
    deliver(CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE, position(0, true));
    deliverValue(CParams::RT60_REPORT_CYCLE, 0);
    deliverValue(CParams::RT60_REPORT_SETUP, 0);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected RT60_REPORT_CYCLE in non-active state!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected RT60_REPORT_AVERAGE in non-active state!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected RT60_MEAS_SERIES_REP_CYCLE in non-active state!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected RT60_MEAS_SERIES_REP_AVERAGE in non-active state!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Missing payload in RT60_REPORT_CYCLE message!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Missing payload in RT60_REPORT_SETUP message!"), 1u);
    EXPECT_TRUE(reports().empty());

    deliverValue(CParams::RT60_REPORT_ABORT, 0);
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}}));

    // A running report: a second set-up is refused; an abort closes it
    // with its checksum and answers 0, without a result file.
    deliver(CParams::RT60_REPORT_SETUP, m_Setup);
    deliver(CParams::RT60_REPORT_SETUP, m_Setup);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected RT60_REPORT_SETUP in non-idle state!"), 1u);
    deliverValue(CParams::RT60_REPORT_ABORT, 0);
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}}));
    EXPECT_EQ(m_pThread->rt60ReportingState(), 0u);
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
    EXPECT_EQ(m_pThread->mountPathSetupCount(), 0u);
    EXPECT_TRUE(resultFiles().empty());
    EXPECT_NE(report().find("#CheckSum\r\n"), std::string::npos);
}

// The first failure of a report is answered once; its later rows are
// dropped unwritten and unanswered, and its end does not answer it as a
// closed report.
TEST_F(CReportRT60Test, AFailedHeaderIsAnsweredOnceAndTheEndIsNoSuccess)
{
    {
        CFileSizeLimit limit(100);
        deliver(CParams::RT60_REPORT_SETUP, m_Setup);
    }
    EXPECT_EQ(m_Log.count(ERROR, "Failed to write rt60 report file header:"), 1u);
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));
    EXPECT_EQ(m_pThread->rt60ReportingState(), 1u);
    deliver(CParams::RT60_REPORT_CYCLE, cycle(1, 0));
    deliver(CParams::RT60_REPORT_CYCLE, cycle(2, 1000));
    EXPECT_EQ(m_Log.count(ERROR, "Failed to write rt60 cycle data row"), 0u);
    EXPECT_TRUE(replies().empty());
    deliver(CParams::RT60_REPORT_AVERAGE, cycle(0, 0));
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));
    EXPECT_EQ(m_pThread->rt60ReportingState(), 0u);
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
    EXPECT_EQ(m_pThread->mountPathSetupCount(), 0u);
}

TEST_F(CReportRT60Test, ALostAverageRowOrResultFileIsNoSuccess)
{
    deliver(CParams::RT60_REPORT_SETUP, m_Setup);
    deliver(CParams::RT60_REPORT_CYCLE, cycle(1, 0));
    const fs::path hidden = m_Root / m_pThread->rt60Report().pathname();
    {
        CFileSizeLimit limit(fs::file_size(hidden));
        deliver(CParams::RT60_REPORT_AVERAGE, cycle(0, 0));
    }
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));

    // The core lost the cycles' table: the result file cannot be written.
    runCommand("sqlite3 " + shellQuoted((m_Root / CResultDbTable::CORE_DATABASE).string()) +
               " 'drop table Rt60CyclesHeader'");
    deliver(CParams::RT60_REPORT_SETUP, m_Setup);
    deliver(CParams::RT60_REPORT_AVERAGE, cycle(0, 0));
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));
}

TEST_F(CReportRT60Test, AThirdOctaveReportNamesItsTwentyFourBands)
{
    m_Setup.OctaveResolution = CTwelfthSpectrumOctRes::OCT_1_3;
    m_Setup.SelectEDT = COffOn::OFF;
    m_Setup.SelectT30 = COffOn::ON;
    deliver(CParams::RT60_REPORT_SETUP, m_Setup);
    deliverValue(CParams::RT60_REPORT_ABORT, 0);
    const std::string strReport = report();
    const unsigned au32Third[] = {50,   63,   80,   100,  125,  160,  200,  250,  315,  400,  500,  630,
                                  800,  1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000};
    std::string strRow1 = "\tStart Time  \tBand [Hz]    ";
    std::string strRow2 = "\tOffset      \t             ";
    for (unsigned f : au32Third)
    {
        strRow1 += col(std::to_string(f)) + col("") + kStatusEmpty;
        strRow2 += col("T30") + col("T20") + "\tStatus  ";
    }
    EXPECT_NE(strReport.find(strRow1 + "\r\n"), std::string::npos) << strReport;
    EXPECT_NE(strReport.find(strRow2 + "\r\n"), std::string::npos) << strReport;
    EXPECT_NE(strReport.find("\tResolution:     \t1/3 Octave\r\n"), std::string::npos);
}
}  // namespace
}  // namespace report_rt60_test
}  // namespace zeltest
