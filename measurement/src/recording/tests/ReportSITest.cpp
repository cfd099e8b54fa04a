// The sound-insulation report on real files: the recording thread driven
// with the messages the core sends, the file read back and compared with
// rows written out here from the report's column rules, the checksum
// section checked by the outside verifier, the ".zelsi" read with sqlite3.

#include "recording/tests/ReportThreadTest.h"

#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/ResultDbTable.h"
#include "Core/Recording/ResultFileTableNames.h"
#include "Core/Recording/Rt60ResultDataStorage.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "DSP/PostProc/PostProcParam.h"
#include "DataBase/ParamDbInterface.h"
#include "PythonOracle.h"
#include "ScopedTz.h"
#include "keystore/ProtectedSettings.h"
#include "recording/RecordingPath.h"
#include "recording/tests/ChecksumVerifier.h"
#include "FileSizeLimit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zeltest
{
namespace report_si_test
{
namespace
{
namespace fs = std::filesystem;

// The set-up's drive path. kFolder below starts with it, so the two strings must change together.
constexpr const char* kMount = "/media/SdCard1";
// The folder expected from the set-up made in the constructor: "P" is its DateFolder, 2024-05-01
// the day of CreateTime, and MeasIdx 3 becomes the four-digit 0003. The tests look up their files
// here and delete it between reports.
constexpr const char* kFolder = "/media/SdCard1/B7R-XXXXX_Projects/P/2024-05-01_SI_0003";
constexpr int64_t kStartMs = 1714558530000;  // 2024-05-01 10:15:30 UTC, 12:15:30 in Berlin
// The 21 band titles of the result header, in the order of the band indexes 9 to 29 that data()
// fills: index 9 is 50 Hz, index 22 is 1 kHz and index 29 is 5 kHz.
const unsigned kaThirds[] = {50,  63,  80,  100,  125,  160,  200,  250,  315,  400, 500,
                             630, 800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000};

// A column: a tab, the text, blanks up to the width.
std::string col(const std::string& strText, std::size_t width = 8)
{
    // Text longer than the width is cut, so a row keeps its column positions whatever is passed
    // in.
    std::string s = "\t" + strText.substr(0, width);
    // The extra character is the tab: col("50") is a tab, "50" and six blanks, nine characters in
    // all.
    s.resize(1 + width, ' ');
    return s;
}
// Four blank columns of eight characters, each with its tab. They stand between the rating and the
// adaption terms in the header as well as in the rows.
const std::string kFour = "\t        \t        \t        \t        ";

// Gives each test a stored partition, a set-up that opens a report and two adaption terms. A test
// changes m_Setup where it needs to and delivers messages to the inherited thread: a set-up, then
// result lines or decay triggers, then a final result or an abort. What it checks is the replies,
// the log and the files left behind.
class CReportSITest : public CReportThreadTest
{
protected:
    CReportSITest()
    {
        // The partition's tables.
        storeCoreMeasurement(1, TbnZelSiFile);

        // A reference, so the assignments below go straight into the member that the tests
        // deliver.
        CSiReportingSetup::SData& s = m_Setup;
        s.PathSetup.CreateTime = kStartMs;
        setText(s.PathSetup.DrivePath, kMount);
        setText(s.PathSetup.DateFolder, "P");
        s.PathSetup.MeasFunction = CMeasFunction::SOUND_INSULATION;
        s.PathSetup.MappedMeasFunction = CMeasFunction::SOUND_INSULATION;
        s.PathSetup.MeasIdx = 3;
        s.PathSetup.NameStyle = 4;
        s.PathSetup.MeasIdxFcn = 1;
        s.PathSetup.MeasSeriesPos = CRecordingPathSetup::NONE;
        s.PathSetup.EventTime = CRecordingPathSetup::NO_EVENT_TIME;
        // Five characters without a terminator; the rest of the field stays as the
        // value-initialised m_Setup left it.
        std::memcpy(s.HwSetup.DeviceSerial, "12345", 5);
        s.HwSetup.SerialNumber = 0x7FFFFFFF;
        s.GeneralSetup.StartTime = kStartMs;
        s.GeneralSetup.UseUtc = 1;  // the report writes local time all the same
        // 3723 seconds are 1:02:03, which puts the expected stop time at 13:17:33 after a start at
        // 12:15:30.
        s.Duration = 3723000;
        s.OctaveResolution = CTwelfthSpectrumOctRes::OCT_1_3;
        s.Standard = CSiStandard::ISO_16283;
        s.PartitionType = CSiPartitionType::AIRBORNE;
        // Area and volumes differ from each other, so a value printed in the wrong row fails the
        // comparison.
        s.PartitionArea = 12.5f;
        s.ReceivingRoomVolume = 50.25f;
        // For a façade under ASTM the same field is expected in the row of the angle of incidence,
        // printed there as "61" without decimals.
        s.SendingRoomVolume = 61.0f;
        s.RtMode = CRT60TMeas::T20;
        s.NumOfSpeakerPositions = CNumOfSpeakerPositions::POS_2;
        // The order counts: TermValues[0] of a result belongs to the first term listed here and
        // TermValues[1] to the second, and the header shows the titles in the same order.
        const uint32_t au32Terms[] = {CSiSpectrumAdaptionTerms::C_50_3150, CSiSpectrumAdaptionTerms::CTR_100_3150};
        PostProcParam.SetSiAdaptionTerms(au32Terms, 2);
    }
    ~CReportSITest() override
    {
        // The flag is static and would carry over into the next test, as would the term list,
        // which is emptied with a count of 0.
        CReportSI::m_bSiSetupValid = false;
        PostProcParam.SetSiAdaptionTerms(nullptr, 0);
    }

    // Bands 50 Hz .. 5 kHz of base + 0.1 per band, the rest undefined.
    static CSiReportData::SData data(float f32Base, uint32_t u32Quantity)
    {
        CSiReportData::SData d{};
        // Negative zero marks a value as undefined. It compares equal to 0.0f, so the two can't be
        // told apart with ==; a real zero must not be written as -0.0f here.
        for (float& f : d.Spectrum.Band)
            f = -0.0f;
        // With a base of 40 this gives 40.0 at 50 Hz, 41.3 at 1 kHz and 42.0 at 5 kHz.
        // Neighbouring bands differ, so a shift by one column shows up.
        for (unsigned i = 9; i <= 29; ++i)
            d.Spectrum.Band[i] = f32Base + 0.1f * static_cast<float>(i - 9);
        // An undefined single number leaves the rating column blank in the expected rows. Tests of
        // final results overwrite it.
        d.SingleNumber = -0.0f;
        // Without a value the term columns are blank in a result line, but hold "---" in a final
        // row.
        for (int32_t& i : d.TermValues)
            i = CSiReportData::NO_TERM_VALUE;
        d.Rating = u32Quantity;
        return d;
    }
    // Writes the expected band columns for data() with the same base. The format sets the
    // decimals: "%.1f" for levels, "%.2f" for decay times.
    static std::string dataCols(float f32Base, const char* pszFormat, bool bComma = false)
    {
        std::string s;
        for (unsigned i = 9; i <= 29; ++i)
        {
            char sz[32];
            // The sum is formed in float exactly as in data() and only then widened. Computed in
            // double it could round to another last digit than the report does.
            std::snprintf(sz, sizeof(sz), pszFormat, static_cast<double>(f32Base + 0.1f * static_cast<float>(i - 9)));
            std::string str = sz;
            if (bComma)
                std::replace(str.begin(), str.end(), '.', ',');
            s += col(str);
        }
        return s;
    }
    // A level line taken an hour after the start. Callers change single fields of the returned
    // copy to get a sub-cycle or a decay line.
    static CSiReportResultLine::SData line(uint32_t u32Quantity, uint32_t u32Position, uint32_t u32Used)
    {
        CSiReportResultLine::SData l{};
        l.Time = kStartMs + 3600000;  // 13:15:30 in Berlin
        l.Rating = u32Quantity;
        l.Position = u32Position;
        // Without a cycle the position column reads " #02   "; with cycle 5 it becomes " #02_05".
        l.Cycle = CSiReportResultLine::NO_CYCLE;
        // 65 seconds, expected as 00:01:05 in the duration column.
        l.Duration = 65000;
        l.Unit = CUnits::DBSPL;
        l.Used = u32Used;
        l.Data = data(40.0f, u32Quantity);
        return l;
    }

    // The report's rows from the first whose position column is the given one.
    static std::string rowsFrom(const std::string& strReport, const std::string& strStart)
    {
        const std::size_t at = strReport.find(strStart);
        return at == std::string::npos ? std::string() : strReport.substr(at);
    }
    // Value-initialised before the constructor body runs, so fields that the constructor leaves
    // out are zero.
    CSiReportingSetup::SData m_Setup{};
};

// Runs one report from set-up to final result, first checking the thread's state and replies, then
// the finished text as a whole and last the tables of the result file.
TEST_F(CReportSITest, AnAirbornePartitionReportsItsLinesAndFinalRatings)
{
    // Opens the report: the state goes to 1 and a file appears in the work folder, where it stays
    // until the report ends.
    deliver(CParams::SI_REPORTING_SETUP, m_Setup);
    EXPECT_EQ(m_pThread->siReportingState(), 1u);
    EXPECT_TRUE(workFolderFileExists());
    deliver(CParams::SI_REPORT_RESULT_LINE, line(CSiTopMenuSelect::L1_1, 2, 1));
    // The same position again, now as one of its cycles and not used, which gives a row of its own
    // with "0" in the Used column.
    CSiReportResultLine::SData sub = line(CSiTopMenuSelect::L1_1, 2, 0);
    sub.Cycle = 5;
    deliver(CParams::SI_REPORT_RESULT_LINE, sub);
    // Position 0 is the average over the positions: its row is marked " av", and date, time and
    // duration stay blank although the line carries them. The Used value given here leaves that
    // column blank too.
    deliver(CParams::SI_REPORT_RESULT_LINE, line(CSiTopMenuSelect::L1_1, 0, 0x7FFFFFFF));
    CSiReportResultLine::SData t2 = line(CSiTopMenuSelect::T2, 1, 1);
    // The unit has to be changed along with the quantity. With seconds the row shows "[s]" and two
    // decimals instead of "[dB]" and one.
    t2.Unit = CUnits::SECONDS;
    t2.Data = data(1.25f, CSiTopMenuSelect::T2);
    deliver(CParams::SI_REPORT_RESULT_LINE, t2);

    // make_unique value-initialises the results, so an entry that the loop doesn't fill has
    // quantity 0, and that ends the final rows.
    const std::unique_ptr<CSiFinalResult::SData> pFinal = std::make_unique<CSiFinalResult::SData>();
    const uint32_t au32Quantities[] = {CSiTopMenuSelect::R_PR, CSiTopMenuSelect::D, CSiTopMenuSelect::DN,
                                       CSiTopMenuSelect::DNT};
    for (unsigned i = 0; i < 4; ++i)
    {
        pFinal->Results[i] = data(30.0f + static_cast<float>(i), au32Quantities[i]);
        // 52.6 to 55.6 are expected rounded to whole numbers, 53 to 56.
        pFinal->Results[i].SingleNumber = 52.6f + static_cast<float>(i);
        pFinal->Results[i].TermValues[0] = -1;
        // The last quantity, DnT, lacks its second term, so that one row must show "---" where the
        // others show "-4".
        pFinal->Results[i].TermValues[1] = i == 3 ? CSiReportData::NO_TERM_VALUE : -4;
    }
    deliver(CParams::SI_FINAL_RESULT, *pFinal);
    // One answer for the whole report: the four lines before the final result drew none. replies()
    // returns what has come in since its last call, so a test that reads it twice sees new answers
    // only.
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));
    EXPECT_EQ(m_pThread->siReportingState(), 0u);
    // Both counts are taken when a report opens and must be back at 0 after its end; a leftover
    // would show that the report didn't release what it held.
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
    EXPECT_EQ(m_pThread->mountPathSetupCount(), 0u);
    EXPECT_FALSE(workFolderFileExists());

    const std::string strReport = report();
    EXPECT_TRUE(strReport.starts_with("Zel Sound Insulation Report:\r\n---------------------------\r\n\r\n"
                                      "\r\n# Hardware Configuration\r\n"))
        << strReport;
    EXPECT_NE(strReport.find("\tStandard:                  \tISO 16283\r\n"
                             "\tType:                      \tAirborne\r\n"
                             "\tSource Positions:          \t"),
              std::string::npos)
        << strReport;
    // The expected order is area, source room, receiving room, which is not the order of the
    // fields in the set-up.
    EXPECT_NE(strReport.find("\tUnit:                      \tm\r\n"
                             "\tArea of common partition:  \t12.50\r\n"
                             "\tSource room volume:        \t61.00\r\n"
                             "\tReceiving room volume:     \t50.25\r\n"),
              std::string::npos)
        << strReport;
    EXPECT_NE(strReport.find("\r\n# Time\r\n\tStart:          \t2024-05-01, 12:15:30\r\n"
                             "\tStop:           \t2024-05-01, 13:17:33\r\n"),
              std::string::npos);

    // The titles are built with col() as the values are, so header and rows share their tab
    // positions.
    std::string strFreqs;
    for (unsigned f : kaThirds)
        strFreqs += col(std::to_string(f));
    const std::string strHeader =
        "\r\n# Results\r\n\tComment              \t Pos   \tDate        \tTime        \tDuration    \r\n"
        "\t                     \t       \t[YYYY-MM-DD]\t[hh:mm:ss]  \t[hh:mm:ss]  \t[Hz]    " +
        strFreqs + "\tUsed \tRating w " + kFour + "\tC50-3150      \tCtr,100-3150  \r\n";
    // The end of a row without ratings: nine blanks for the rating, the four blank columns and one
    // 14-character column for each of the two terms.
    const std::string strTail = "\t         " + kFour + "\t              \t              \r\n";
    const std::string strPos = "\tL1-1                 \t #02   \t2024-05-01  \t13:15:30    \t00:01:05    \t[dB]    " +
                               dataCols(40.0f, "%.1f") + "\t1    " + strTail;
    const std::string strSub = "\tL1-1                 \t #02_05\t2024-05-01  \t13:15:30    \t00:01:05    \t[dB]    " +
                               dataCols(40.0f, "%.1f") + "\t0    " + strTail;
    const std::string strAv = "\tL1-1                 \t av    \t            \t            \t            \t[dB]    " +
                              dataCols(40.0f, "%.1f") + "\t     " + strTail;
    const std::string strT2 = "\tT2                   \t #01   \t2024-05-01  \t13:15:30    \t00:01:05    \t[s]     " +
                              dataCols(1.25f, "%.2f") + "\t1    " + strTail;
    std::string strFinal;
    const char* apszNames[] = {"R'", "D", "Dn", "DnT"};
    // In a final row the quantity's name stands in the 21-character comment column, while
    // position, times and Used are blank. For i = 0 the row has R', bands from 30.0, the rating 53
    // and the terms -1 and -4.
    for (unsigned i = 0; i < 4; ++i)
        strFinal += col(apszNames[i], 21) + "\t       \t            \t            \t            \t[dB]    " +
                    dataCols(30.0f + static_cast<float>(i), "%.1f") + "\t     " + col(std::to_string(53 + i), 9) + kFour + col("-1", 14) + col(i == 3 ? "---" : "-4", 14) + "\r\n";
    // Searching for one joined string also proves the order of the rows and that nothing stands
    // between header, rows and checksum section.
    EXPECT_NE(strReport.find(strHeader + strPos + strSub + strAv + strT2 + strFinal + "\r\n\r\n#CheckSum\r\n"),
              std::string::npos)
        << strReport;
    EXPECT_EQ(verifyChecksum(filesEndingIn("_Report.txt").at(0).string(), m_strSettings), "OK\n");

    // The result file holds the settings and every table of the partition.
    const std::vector<fs::path> zelsi = filesEndingIn(".zelsi");
    // An assertion, not an expectation, because the next lines index the first element.
    ASSERT_EQ(zelsi.size(), 1u);
    EXPECT_EQ(zelsi[0].parent_path(), m_Root / kFolder);
    std::string strExpected = "core_settings\n";
    std::vector<std::string> tables(TbnZelSiFile.begin(), TbnZelSiFile.end());
    // Sorted by name with core_settings put in front afterwards, which is the order the query
    // below asks for: its comparison yields 1 for core_settings and 0 for the rest, and descending
    // order puts the 1 first.
    std::sort(tables.begin(), tables.end());
    tables.insert(tables.begin(), "core_settings");
    std::string strTables;
    for (const std::string& str : tables)
        strTables += str + "\n";
    // 21 tables of the partition and core_settings.
    EXPECT_EQ(tables.size(), 22u);
    EXPECT_EQ(runCommand("sqlite3 " + shellQuoted(zelsi[0].string()) +
                         " \"select name from sqlite_master where type='table' order by name='core_settings' desc, name\""),
              strTables);
}

// Opens a report for each case and aborts it at once. The set-up rows and the result header are
// written when the report opens, so no result line is needed to read them.
TEST_F(CReportSITest, TheSetupRowsFollowThePartitionTypeAndStandard)
{
    // What goes into the set-up, the rows that must and must not appear, and the title expected
    // over the rating column.
    struct SCase
    {
        uint32_t u32Type, u32Standard, u32Impact, u32Comma;
        std::vector<std::string> present, absent;
        const char* pszRating;
    };
    const std::string kStd = "\tStandard:                  \t";
    const std::string kArea = "\tArea of common partition:  \t";
    const std::string kSrc = "\tSource room volume:        \t";
    const std::string kRcv = "\tReceiving room volume:     \t";
    const std::string kImpact = "\tImpact Source:             \t";
    const std::string kAstm = "\tASTM Method:               \t";
    const std::string kMethod = "\tMeasurement Method:        \t";
    const std::string kAngle = "\tAngle of incidence:        \t";
    // The rubber ball changes the rating title to "Rating A" for an impact partition. The first
    // façade case carries the same impact source and still expects "Rating w" and no impact row,
    // so the source must count for impact partitions alone.
    const SCase aCases[] = {
        {CSiPartitionType::AIRBORNE, CSiStandard::ISO_16283, 0, 1,
         {kArea + "12,50\r\n", kSrc + "61,00\r\n", kRcv + "50,25\r\n"}, {kImpact, kAstm, kMethod, kAngle}, "Rating w"},
        {CSiPartitionType::IMPACT, CSiStandard::ISO_16283, CSiImpactSource::RUBBER_BALL, 0,
         {kImpact + "Rubber Ball\r\n", kRcv + "50.25\r\n"}, {kArea, kSrc, kAstm, kMethod, kAngle}, "Rating A"},
        {CSiPartitionType::IMPACT, CSiStandard::ISO_16283, CSiImpactSource::TAPPING_MACHINE, 0,
         {kImpact + "Tapping Machine\r\n"}, {kArea, kSrc}, "Rating w"},
        {CSiPartitionType::FACADE, CSiStandard::ASTM, CSiImpactSource::RUBBER_BALL, 0,
         {kStd + "ASTM\r\n", kAstm, kArea + "12.50\r\n", kRcv + "50.25\r\n", kAngle + "61\r\n"},
         {kMethod, kSrc, kImpact}, "Rating w"},
        {CSiPartitionType::FACADE, CSiStandard::ISO_16283, 0, 1, {kMethod, kArea + "12,50\r\n", kRcv + "50,25\r\n"},
         {kAstm, kAngle, kSrc}, "Rating w"},
    };
    // Eight terms in use: every title is 15 characters wide.
    const uint32_t au32Terms[] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Replaces the two terms of the constructor; the destructor empties the list again.
    PostProcParam.SetSiAdaptionTerms(au32Terms, 8);
    for (const SCase& c : aCases)
    {
        m_Setup.PartitionType = c.u32Type;
        m_Setup.Standard = c.u32Standard;
        m_Setup.ImpactSource = c.u32Impact;
        // With 1 the area reads "12,50", with 0 it reads "12.50".
        m_Setup.GeneralSetup.DecimalSeparator = c.u32Comma;
        m_Setup.SendingRoomVolume = 61.0f;
        deliver(CParams::SI_REPORTING_SETUP, m_Setup);
        // Ends the report so that the thread is idle again. A set-up delivered while one is
        // running is refused, and the next case would then test nothing.
        deliverValue(CParams::SI_REPORT_ERROR_ABORT, 0);
        const std::string strReport = report();
        for (const std::string& str : c.present)
            EXPECT_NE(strReport.find(str), std::string::npos) << c.u32Type << " " << str << "\n" << strReport;
        for (const std::string& str : c.absent)
            EXPECT_EQ(strReport.find(str), std::string::npos) << c.u32Type << " " << str;
        std::string strTitles;
        // The titles in the order of the term numbers 1 to 8 delivered above.
        for (const char* pszTerm : {"C100-3150", "C50-3150", "C50-5000", "C100-5000", "Ctr,100-3150", "Ctr,50-3150",
                                    "Ctr,50-5000", "Ctr,100-5000"})
            strTitles += col(pszTerm, 14);
        EXPECT_NE(strReport.find(std::string("\tUsed \t") + c.pszRating + " " + kFour + strTitles + "\r\n"),
                  std::string::npos)
            << strReport;
        // Clears the folder so that the next case finds its own report and not this one.
        fs::remove_all(m_Root / kFolder);
    }
}

// Writes a real result file with three decay cycles, then has the thread add them to a running
// report twice, once from T20 and once from T30, and checks that a position without a file is
// passed over.
TEST_F(CReportSITest, AT2PositionsDecaysComeFromItsResultFile)
{
    CRecordingPathSetup::SData position = m_Setup.PathSetup;
    // Base measurement, mapped function and series position together give the subfolder
    // "T2_2024-05-01_RT_0003/Position_#03". The rest is copied from the partition's set-up, which
    // keeps it below the same folder.
    position.SiBaseMeasurement = CSiBaseMeasurement::T2;
    position.MappedMeasFunction = CMeasFunction::REVERBERATION_TIME;
    position.MeasSeriesPos = 3;
    const fs::path folder = m_Root / kFolder / "T2_2024-05-01_RT_0003/Position_#03";
    fs::create_directories(folder);
    {
        // The enclosing block ends the model's life before the thread opens the same file.
        CDataBlobModel cycles((folder / "T2_2024-05-01_RT_0003_#03.zel").c_str(), "Rt60CyclesData");
        CRt60ResultDataStorage storage;
        for (uint32_t u32Cycle = 1; u32Cycle <= 3; ++u32Cycle)
        {
            CRt60ReportCycle::SData cycle{};
            // Relative to the position's time: cycle 1 starts 10 s after 12:15:30, so its row must
            // say 12:15:40.
            cycle.StartMs = 10000 * u32Cycle;
            cycle.Cycle = u32Cycle;
            // Starts with every band of the four decay sets undefined, so bands outside 50 Hz to 5
            // kHz don't look like measured zeros.
            for (unsigned i = 0; i < CRt60Result::BANDS_N; ++i)
            {
                cycle.Data.T20.Data[i] = -0.0f;
                cycle.Data.T30.Data[i] = -0.0f;
                cycle.Data.T15.Data[i] = -0.0f;
                cycle.Data.EDT.Data[i] = -0.0f;
            }
            for (unsigned i = 9; i <= 29; ++i)
            {
                // T20 depends on cycle and band (cycle 2 runs from 2.00 to 4.00) while T30 is 5.0
                // throughout, so the rows reveal which of the two was read.
                cycle.Data.T20.Data[i] = static_cast<float>(u32Cycle) + 0.1f * static_cast<float>(i - 9);
                cycle.Data.T30.Data[i] = 5.0f;
            }
            const std::vector<unsigned char> record = storage.makeCycleRecord(cycle);
            // A failed write stops the test here, since the rows expected later would have no
            // source.
            ASSERT_EQ(cycles.Serialize(static_cast<int>(u32Cycle), record.data(), static_cast<int>(record.size())), 0);
        }
    }
    CSiT2CyclesOfPosReportTrigger::SData trigger{};
    trigger.PathSetup = position;
    trigger.PositionTime = kStartMs;  // 12:15:30 in Berlin
    trigger.Used = 1;
    trigger.RtMode = CSiRtMode::T20;
    // Checks the path by itself first, so a wrong name shows here and not just as missing rows.
    EXPECT_EQ(CReportSiT2Cycles::resultFilePath(trigger),
              std::string(kFolder) + "/T2_2024-05-01_RT_0003/Position_#03/T2_2024-05-01_RT_0003_#03.zel");

    deliver(CParams::SI_REPORTING_SETUP, m_Setup);
    deliver(CParams::SI_STORE_T2_CYCLES_TO_REPORT, trigger);
    // The same file again with the other decay set and not used: three more rows, with 5.00 in
    // each band and "0" under Used.
    trigger.RtMode = CSiRtMode::T30;
    trigger.Used = 0;
    deliver(CParams::SI_STORE_T2_CYCLES_TO_REPORT, trigger);
    // A position without a result file adds nothing.
    trigger.PathSetup.MeasSeriesPos = 4;
    deliver(CParams::SI_STORE_T2_CYCLES_TO_REPORT, trigger);
    deliverValue(CParams::SI_REPORT_ERROR_ABORT, 0);
    // Looking for the missing file must not create its folder.
    EXPECT_FALSE(fs::exists(m_Root / kFolder / "T2_2024-05-01_RT_0003/Position_#04"));

    const std::string strTail = "\t         " + kFour + "\t              \t              \r\n";
    std::string strRows;
    const char* apszStart[] = {"12:15:40", "12:15:50", "12:16:00"};
    for (unsigned u32Cycle = 1; u32Cycle <= 3; ++u32Cycle)
        strRows += "\tT2                   \t #03_0" + std::to_string(u32Cycle) + "\t2024-05-01  \t" +
                   apszStart[u32Cycle - 1] + "    \t00:00:00    \t[s]     " +
                   dataCols(static_cast<float>(u32Cycle), "%.2f") + "\t1    " + strTail;
    std::string strFives;
    for (unsigned i = 9; i <= 29; ++i)
        strFives += col("5.00");
    for (unsigned u32Cycle = 1; u32Cycle <= 3; ++u32Cycle)
        strRows += "\tT2                   \t #03_0" + std::to_string(u32Cycle) + "\t2024-05-01  \t" +
                   apszStart[u32Cycle - 1] + "    \t00:00:00    \t[s]     " + strFives + "\t0    " + strTail;
    const std::string strReport = report();
    // The leading line break is the end of the header. Six rows and then the checksum section
    // leave no room for a row of position 4.
    EXPECT_NE(strReport.find("\r\n" + strRows + "\r\n\r\n#CheckSum\r\n"), std::string::npos) << strReport;
}

// Goes through the failing paths in turn: messages without a running report, the abort, a line
// that can't be written and a result file that can't be written. After each the thread must be
// idle, and the next report must open.
TEST_F(CReportSITest, OutOfOrderMessagesFailuresAndTheCoresAbort)
{
    deliver(CParams::SI_REPORT_RESULT_LINE, line(CSiTopMenuSelect::L1_1, 1, 1));
    const std::unique_ptr<CSiFinalResult::SData> pFinal = std::make_unique<CSiFinalResult::SData>();
    deliver(CParams::SI_FINAL_RESULT, *pFinal);
    deliverValue(CParams::SI_REPORTING_SETUP, 0);
    deliverValue(CParams::SI_REPORT_RESULT_LINE, 0);
    deliverValue(CParams::SI_FINAL_RESULT, 0);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected SI_REPORT_RESULT_LINE in non-active state!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected SI_FINAL_RESULT in non-active state!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Missing payload in SI_REPORTING_SETUP message!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Missing payload in SI_REPORT_RESULT_LINE message!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Missing payload in SI_FINAL_RESULT message!"), 1u);
    // The single answer checked next also shows that none of the five messages before it was
    // answered; they were only logged.
    deliverValue(CParams::SI_REPORT_ERROR_ABORT, 0, MFCORE);
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}}));
    EXPECT_TRUE(filesEndingIn("_Report.txt").empty());

    // The core's abort of a running report closes it with its checksum,
    // answers 0, releases what the report took and lets the next one start.
    deliver(CParams::SI_REPORTING_SETUP, m_Setup);
    deliver(CParams::SI_REPORTING_SETUP, m_Setup);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected SI_REPORTING_SETUP in non-idle state!"), 1u);
    // Still 1 after two set-ups: the refused one must not take a second count, which the abort
    // would leave behind.
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 1u);
    deliverValue(CParams::SI_REPORT_ERROR_ABORT, 0);
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}}));
    EXPECT_EQ(m_pThread->siReportingState(), 0u);
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
    EXPECT_EQ(m_pThread->mountPathSetupCount(), 0u);
    EXPECT_FALSE(CReportSI::m_bSiSetupValid);
    EXPECT_FALSE(workFolderFileExists());
    // An abort closes the text report but makes no result file.
    EXPECT_TRUE(filesEndingIn(".zelsi").empty());
    EXPECT_EQ(verifyChecksum(filesEndingIn("_Report.txt").at(0).string(), m_strSettings), "OK\n");
    fs::remove_all(m_Root / kFolder);

    // A line that cannot be written is answered to its sender once; the
    // rest of that report is dropped and its end is no success.
    deliver(CParams::SI_REPORTING_SETUP, m_Setup);
    EXPECT_EQ(m_pThread->siReportingState(), 1u);
    // The path is asked for while the report is open, because the file has yet to move to its
    // final place.
    const fs::path file = m_Root / m_pThread->siReport().pathname();
    {
        // A limit equal to the present size makes any further write fail. The block confines it to
        // this one line.
        CFileSizeLimit limit(fs::file_size(file));
        deliver(CParams::SI_REPORT_RESULT_LINE, line(CSiTopMenuSelect::L1_1, 1, 1));
    }
    EXPECT_EQ(m_Log.count(ERROR, "Failed to write si result data row:"), 1u);
    deliver(CParams::SI_REPORT_RESULT_LINE, line(CSiTopMenuSelect::L1_1, 2, 1));
    // The count stays at 1 although a second line came in: after the first failure the lines are
    // dropped without another attempt to write.
    EXPECT_EQ(m_Log.count(ERROR, "Failed to write si result data row:"), 1u);
    deliver(CParams::SI_FINAL_RESULT, *pFinal);
    // Two answers with error 3, one from the failed line and one from the final result; the
    // dropped line adds none.
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}, {0, 3}}));
    EXPECT_EQ(m_pThread->siReportingState(), 0u);
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
    fs::remove_all(m_Root / kFolder);

    // A report whose result file cannot be written is no success either.
    // The limit leaves room for the report's end, not for the database of
    // 22 tables.
    deliver(CParams::SI_REPORTING_SETUP, m_Setup);
    {
        CFileSizeLimit limit(32 * 1024);
        deliver(CParams::SI_FINAL_RESULT, *pFinal);
    }
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));
    // The text report itself is complete with its checksum section; the error concerns the result
    // file, of which nothing may remain under its final name.
    EXPECT_NE(report().find("#CheckSum\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_Root / kFolder / "2024-05-01_SI_0003.zelsi"));
}

// The final rows end at the first entry of quantity 0 ("L1-1", no result
// of the server) or 23 (the empty one).
TEST_F(CReportSITest, FinalRowsStopAtTheFirstEmptyEntry)
{
    struct SCase
    {
        std::vector<uint32_t> quantities;
        std::vector<std::string> rows;
    };
    // In the first two cases valid quantities follow the empty entry and must not appear: the rows
    // end there and don't skip it. In the third the first entry is already empty, which gives no
    // rows but still a successful report.
    const SCase aCases[] = {
        {{CSiTopMenuSelect::R_PR, CSiTopMenuSelect::SETTINGS, CSiTopMenuSelect::D, CSiTopMenuSelect::DN}, {"R'"}},
        {{CSiTopMenuSelect::D, CSiTopMenuSelect::DNT, CSiTopMenuSelect::L1_1, CSiTopMenuSelect::DN}, {"D", "DnT"}},
        {{CSiTopMenuSelect::L1_1, CSiTopMenuSelect::D, CSiTopMenuSelect::DN, CSiTopMenuSelect::DNT}, {}},
    };
    for (const SCase& c : aCases)
    {
        auto pFinal = std::make_unique<CSiFinalResult::SData>();
        for (unsigned i = 0; i < 4; ++i)
        {
            pFinal->Results[i] = data(30.0f, c.quantities[i]);
            pFinal->Results[i].SingleNumber = 50.0f;
        }
        deliver(CParams::SI_REPORTING_SETUP, m_Setup);
        deliver(CParams::SI_FINAL_RESULT, *pFinal);
        EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));
        const std::string strReport = report();
        // The rows between the result header and the checksum section.
        const std::size_t from = strReport.find("Ctr,100-3150  \r\n");
        const std::size_t to = strReport.find("\r\n\r\n#CheckSum");
        // Both positions must be found before they are used to compute the substring below.
        ASSERT_NE(from, std::string::npos);
        ASSERT_NE(to, std::string::npos);
        // The 16 skipped characters are the 12 of the title, two blanks and the line break.
        // Without rows both ends coincide and the text is empty.
        const std::string strRows = strReport.substr(from + 16, to - from - 16);
        std::vector<std::string> names;
        for (std::size_t at = 0; at < strRows.size();)
        {
            const std::size_t end = strRows.find("\r\n", at);
            // Skips the row's tab and takes the name up to the first blank. The column is padded
            // to 21 characters, so a blank follows even the longest name, "DnT".
            names.push_back(strRows.substr(at + 1, strRows.find(' ', at) - at - 1));
            at = end + 2;
        }
        EXPECT_EQ(names, c.rows);
        fs::remove_all(m_Root / kFolder);
    }
}
}  // namespace
}  // namespace report_si_test
}  // namespace zeltest
