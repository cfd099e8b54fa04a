// The speech-intelligibility report on real files: the recording thread
// driven with the messages the core sends at saving, the file read back and
// compared with rows written out here from the report's column rules, the
// checksum section checked by the outside verifier.

#include "recording/tests/ReportThreadTest.h"

#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "FileSizeLimit.h"
#include "ScopedTz.h"
#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/ResultDbTable.h"
#include "DataBase/ParamDbInterface.h"
#include "PythonOracle.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/Units.h"
#include "recording/RecordingPath.h"
#include "recording/tests/ChecksumVerifier.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace zeltest
{
namespace report_stipa_test
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* kMount = "/media/SdCard1";
constexpr int64_t kStartMs = 1714558530000;  // 2024-05-01 10:15:30 UTC, 12:15:30 in Berlin
// The largest 64-bit value stands for a time that was never set. The report shows it as blanks in
// a row and as dashes in the ambient noise section.
constexpr int64_t kUnsetTime = static_cast<int64_t>(0x7FFFFFFFFFFFFFFFull);

// A column of eight characters after its tab, right-aligned.
std::string col(const std::string& strText)
{
    // The text may have at most eight characters: the size is unsigned, and a longer text would
    // make the difference wrap to a huge count. "72.5" gets four blanks in front.
    return "\t" + std::string(8 - strText.size(), ' ') + strText;
}

// The comment (21 characters) and cycle (7) columns.
std::string leading(const std::string& strComment, const std::string& strCycle)
{
    // The comment is padded here, but the cycle text must already be seven characters wide, as "
    // #01   " is. A comment may have at most 21 characters.
    return "\t" + strComment + std::string(21 - strComment.size(), ' ') + "\t" + strCycle;
}

// Sets up stored cycles and a set-up without the noise correction. The helpers come in pairs:
// cycle() builds a message and bands() the columns expected from it, so a change to one needs the
// same change in the other.
class CReportStipaTest : public CReportThreadTest
{
protected:
    CReportStipaTest()
    {
        // The cycles.
        storeCoreMeasurement(7, {"StipaCyclesHeader", "StipaCyclesData"});

        CStipaReportSetup::SData& s = m_Setup;
        s.PathSetup.CreateTime = kStartMs;
        setText(s.PathSetup.DrivePath, kMount);
        setText(s.PathSetup.DateFolder, "P");
        s.PathSetup.MeasFunction = CMeasFunction::STIPA;
        s.PathSetup.MappedMeasFunction = CMeasFunction::STIPA;
        s.PathSetup.MeasIdx = 4;
        s.PathSetup.NameStyle = 4;
        s.PathSetup.MeasIdxFcn = 1;
        s.PathSetup.MeasSeriesPos = CRecordingPathSetup::NONE;
        s.PathSetup.EventTime = CRecordingPathSetup::NO_EVENT_TIME;
        std::memcpy(s.HwSetup.DeviceSerial, "12345", 5);
        s.HwSetup.SerialNumber = 0x7FFFFFFF;
        s.GeneralSetup.StartTime = kStartMs;
        // Six characters without a terminator; the zeros behind them come from the
        // value-initialised m_Setup.
        std::memcpy(s.GeneralSetup.ReportComment, "Hall 2", 6);
        s.Edition = CStipaEdition::EDITION_4;
        s.StiUnit = CUnitSetSti::STI;
        // Decides which index the report shows: Sti when off, StiCorrected and an ambient noise
        // section when on.
        s.NoiseAdded = COffOn::OFF;
        for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
            s.AmbientNoise.Bands[j] = 40.0f + static_cast<float>(j);
        // Expected as "47.0", rounded to one decimal; the bands above it run from 40.0 to 46.0.
        s.AmbientNoise.LAeq = 46.96f;
        s.AmbientNoiseTime = kStartMs - 3600000;
        s.AmbientNoiseSource = CAmbientNoiseSource::FROM_FILE;
    }
    // The flag is static, so a test that ends with a report still running would otherwise leave it
    // set for the next one.
    ~CReportStipaTest() override { CReportStipa::m_bStipaSetupValid = false; }

    // Band j: LZeq 60 + j dB, ratios 0.80 and 0.75, status OK; the 1 kHz
    // level undefined.
    static CStipaReportCycle::SData cycle(uint32_t u32Cycle, int64_t i64Start, float f32Sti, float f32Corrected)
    {
        CStipaReportCycle::SData c{};
        c.Cycle = u32Cycle;
        c.Sti = {f32Sti, {0, 0, 1, 4}};
        c.StiCorrected = {f32Corrected, {0, 0, 1, 4}};
        c.Result.StartTime = i64Start;
        // The rows below expect 00:00:15 in the duration column for this value.
        c.Result.ElapsedMs = 16010;
        c.Result.State = CResultErrorState::OK;
        // Expected as "72.5".
        c.Result.LAeq = {72.46f, {0, 0, 0, 4}};
        for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
        {
            c.Result.MfTable.LZeq[j] = 60.0f + static_cast<float>(j);
            c.Result.MfTable.MF1[j] = 0.8f;
            c.Result.MfTable.MF2[j] = 0.75f;
            c.Result.MfTable.Status[j] = CResultErrorState::OK;
        }
        // Index 3 is 1000 Hz, as the bands start at 125 Hz and double. Negative zero marks the
        // level as undefined, and its column shows "-.-" instead of a number; the ratios and the
        // status of that band are still printed.
        c.Result.MfTable.LZeq[3] = -0.0f;
        return c;
    }
    // The columns of the bands of cycle().
    static std::string bands()
    {
        std::string s;
        // Four columns for each band: level, the two ratios and the status, in the order in which
        // resultHeader() titles them.
        for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
            s += (j == 3 ? std::string("\t     -.-") : col(std::to_string(60 + j) + ".0")) + col("0.80") + col("0.75") +
                 col("OK");
        return s;
    }
    // Builds the three title rows above the results. They are the same in each report apart from
    // the unit under the index, "[STI]" or "[CIS]".
    static std::string resultHeader(const std::string& strUnit)
    {
        std::string strRow1 = "\r\n# STIPA Results\r\n" + leading("", "       ") +
                              "\t            \t            \t            \t        \t        \t        \tBand [Hz]    ";
        // The frequency stands over the first of its band's four columns; the three blank ones
        // keep the next frequency in line.
        for (const char* pszBand : {"125.0", "250.0", "500.0", "1000.0", "2000.0", "4000.0", "8000.0"})
            strRow1 += col(pszBand) + col("") + col("") + col("");
        std::string strRow2 = leading("Comment", " Cycle ") +
                              "\tDate        \tTime        \tDuration    " + col("STIPA") + col("LAeq") + col("Status") +
                              "\t             ";
        std::string strRow3 = leading("", "       ") + "\t[YYYY-MM-DD]\t[hh:mm:ss]  \t[hh:mm:ss]  " + col(strUnit) +
                              col("[dB]") + col("") + "\t             ";
        for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
        {
            strRow2 += col("LZeq") + col("mr1") + col("mr2") + col("Status");
            strRow3 += col("[dB]") + col("[x1]") + col("[x1]") + col("");
        }
        return strRow1 + "\r\n" + strRow2 + "\r\n" + strRow3 + "\r\n";
    }

    // The result files below the card with the tables each holds.
    std::map<std::string, std::string> resultFiles() const
    {
        std::map<std::string, std::string> found;
        // Searches all folders below the card, so a result file left in an unexpected place is
        // found too.
        for (const auto& entry : fs::recursive_directory_iterator(m_Root / kMount))
            if (entry.path().filename().string().ends_with(".zel"))
                found[entry.path().filename().string()] =
                    runCommand("sqlite3 " + shellQuoted(entry.path().string()) +
                               " 'select name from sqlite_master where type=\"table\" order by rowid'");
        return found;
    }
    // Value-initialised before the constructor fills it; tests change fields before they deliver
    // it.
    CStipaReportSetup::SData m_Setup{};
};

// An averaged series without the correction: the plain index, three
// decimals per cycle and two for the average, the comment in the first row
// only, the average without a time; the result file and the voice note at
// the end, then the close answer.
TEST_F(CReportStipaTest, CyclesAndAverageWithoutTheCorrection)
{
    deliver(CParams::STIPA_REPORT_SETUP, m_Setup);
    EXPECT_EQ(m_pThread->stipaReportingState(), 1u);
    EXPECT_TRUE(workFolderFileExists());
    // The corrected index differs from the plain one, so 0.5 in the row would show that the wrong
    // one was taken. 0.6234 is expected as 0.623.
    deliver(CParams::STIPA_REPORT_CYCLE, cycle(1, kStartMs, 0.6234f, 0.5f));
    deliver(CParams::STIPA_REPORT_CYCLE, cycle(2, kStartMs + 20000, 0.6f, 0.5f));
    // Cycle 0 marks the average: the row says " av" and the index has two decimals, 0.6117
    // becoming 0.61. The message also ends the report.
    deliver(CParams::STIPA_REPORT_AVERAGE,
            cycle(0, static_cast<int64_t>(0x7FFFFFFFFFFFFFFFull), 0.6117f, 0.5f));
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));
    EXPECT_EQ(m_pThread->stipaReportingState(), 0u);
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
    EXPECT_EQ(m_pThread->mountPathSetupCount(), 0u);
    const std::map<std::string, std::string> files = resultFiles();
    // Must hold before the first element is read below.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.begin()->second, "core_settings\nStipaCyclesHeader\nStipaCyclesData\n");
    EXPECT_FALSE(workFolderFileExists());

    const std::string strReport = report();
    EXPECT_TRUE(strReport.starts_with("Zel STIPA Report:\r\n----------------\r\n\r\n\r\n# Hardware Configuration\r\n"))
        << strReport;
    EXPECT_NE(strReport.find("\r\n# Measurement Setup\r\n"), std::string::npos);
    EXPECT_NE(strReport.find("\tIEC 60268-16:   \ted4.0 2011\r\n"), std::string::npos) << strReport;
    // The correction is off, so the noise held in the set-up must not appear.
    EXPECT_EQ(strReport.find("# Ambient Noise to add"), std::string::npos);
    EXPECT_EQ(strReport.find("\r\n# Time\r\n"), std::string::npos);

    // Level and status are the same in the three rows, as cycle() fixes them; only comment, cycle,
    // times and index change.
    const std::string strLevel = col("72.5") + col("OK") + "\t             ";
    const std::string strCycle1 = leading("Hall 2", " #01   ") + "\t2024-05-01  \t12:15:30    \t00:00:15    " +
                                  col("0.623") + strLevel + bands() + "\r\n";
    const std::string strCycle2 = leading("", " #02   ") + "\t2024-05-01  \t12:15:50    \t00:00:15    " +
                                  col("0.600") + strLevel + bands() + "\r\n";
    const std::string strAverage = leading("", " av    ") + "\t" + std::string(10, ' ') + "  \t" +
                                   std::string(8, ' ') + "    \t" + std::string(8, ' ') + "    " + col("0.61") +
                                   strLevel + bands() + "\r\n";
    // One joined string proves that the rows follow the header in this order, with nothing before
    // the checksum section.
    EXPECT_NE(strReport.find(resultHeader("[STI]") + strCycle1 + strCycle2 + strAverage + "\r\n\r\n#CheckSum\r\n"),
              std::string::npos)
        << strReport;
    EXPECT_EQ(verifyChecksum(reports().at(0).string(), m_strSettings), "OK\n");
}

// With the correction on: the ambient noise that was added, the corrected
// index, the unit CIS; a single measurement has no cycle number.
TEST_F(CReportStipaTest, ASingleMeasurementWithTheCorrectionInCis)
{
    struct SCase
    {
        const char* pszWhat;
        int64_t i64AmbientTime;
        const char* pszTime;
    };
    const SCase kaCases[] = {
        {"set an hour before", kStartMs - 3600000, "2024-05-01 11:15:30"},
        {"never set", kUnsetTime, "---- -- -- --:--:--"},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // Removes the report of the case before, so that report() reads the new one.
        for (const fs::path& old : reports())
            fs::remove(old);
        m_Setup.NoiseAdded = COffOn::ON;
        m_Setup.StiUnit = CUnitSetSti::CIS;
        m_Setup.Edition = CStipaEdition::EDITION_3;
        m_Setup.AmbientNoiseTime = c.i64AmbientTime;
        deliver(CParams::STIPA_REPORT_SETUP, m_Setup);
        // This cycle number leaves the cycle column blank where 0 would give " av". The time is
        // set, so date and time are printed, unlike in the average of a series.
        deliver(CParams::STIPA_REPORT_AVERAGE, cycle(0x7FFFFFFF, kStartMs, 0.7f, 0.655f));
        EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));

        const std::string strReport = report();
        EXPECT_NE(strReport.find("\tIEC 60268-16:   \ted3.0 2003\r\n"), std::string::npos) << strReport;
        // The noise section as a whole: source, time, the sum level and the seven band levels. Its
        // values are left-aligned, so col() doesn't fit here.
        const std::string strAmbient = std::string("\r\n# Ambient Noise to add\r\n") +
                                       "\tSet Method:     \tImported from file\r\n" + "\tSet Time:       \t" +
                                       c.pszTime + "\r\n\r\n" + "\tLAeq [dB]       \t47.0   \r\n" +
                                       "\tBand [Hz]       \t125.0  \t250.0  \t500.0  \t1000.0 \t2000.0 \t4000.0 \t8000.0 \r\n" +
                                       "\tLZeq [dB]       \t40.0   \t41.0   \t42.0   \t43.0   \t44.0   \t45.0   \t46.0   \r\n";
        // The result header must follow the noise section directly.
        EXPECT_NE(strReport.find(strAmbient + resultHeader("[CIS]")), std::string::npos) << strReport;
        // 0.655 is a little below its decimal: 0.65 or 0.66 as printf
        // rounds the float, the same way here.
        char szCorrected[16];
        std::snprintf(szCorrected, sizeof(szCorrected), "%.2f", static_cast<double>(0.655f));
        const std::string strRow = leading("Hall 2", "       ") + "\t2024-05-01  \t12:15:30    \t00:00:15    " +
                                   col(szCorrected) + col("72.5") + col("OK") + "\t             " + bands() + "\r\n";
        EXPECT_NE(strReport.find(strRow + "\r\n\r\n#CheckSum\r\n"), std::string::npos) << strReport;
    }
}

// Sends messages in the wrong state or without a payload, then aborts twice, once with nothing
// running and once with an open report.
TEST_F(CReportStipaTest, OutOfOrderMessagesAreLoggedAndAnAbortAnswersZero)
{
    deliver(CParams::STIPA_REPORT_CYCLE, cycle(1, kStartMs, 0.6f, 0.6f));
    deliver(CParams::STIPA_REPORT_AVERAGE, cycle(0, kStartMs, 0.6f, 0.6f));
    deliverValue(CParams::STIPA_REPORT_CYCLE, 0);
    deliverValue(CParams::STIPA_REPORT_AVERAGE, 0);
    deliverValue(CParams::STIPA_REPORT_SETUP, 0);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected STIPA_REPORT_CYCLE in non-active state!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected STIPA_REPORT_AVERAGE in non-active state!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Missing payload in STIPA_REPORT_CYCLE message!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Missing payload in STIPA_REPORT_AVERAGE message!"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Missing payload in STIPA_REPORT_SETUP message!"), 1u);
    EXPECT_TRUE(reports().empty());

    // Nothing running: only the answer.
    deliverValue(CParams::STIPA_REPORT_ABORT, 0);
    // The one answer belongs to the abort; the five faulty messages before it were logged and not
    // answered.
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}}));
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);

    // A running report: a second set-up is refused; an abort closes it
    // with its checksum, answers 0 and releases the counts, without a
    // result file.
    deliver(CParams::STIPA_REPORT_SETUP, m_Setup);
    // Both counts are 1 while a report is open. The refused second set-up must not raise them, or
    // the abort below couldn't bring them back to 0.
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 1u);
    EXPECT_EQ(m_pThread->mountPathSetupCount(), 1u);
    deliver(CParams::STIPA_REPORT_SETUP, m_Setup);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected STIPA_REPORT_SETUP in non-idle state!"), 1u);
    deliverValue(CParams::STIPA_REPORT_ABORT, 0);
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}}));
    EXPECT_EQ(m_pThread->stipaReportingState(), 0u);
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
    EXPECT_EQ(m_pThread->mountPathSetupCount(), 0u);
    // The abort leaves a text report with its checksum section but no result file.
    EXPECT_TRUE(resultFiles().empty());
    EXPECT_FALSE(CReportStipa::m_bStipaSetupValid);
    EXPECT_NE(report().find("#CheckSum\r\n"), std::string::npos);
}

// A report that cannot be opened is answered with error 2 and leaves
// nothing running.
TEST_F(CReportStipaTest, AReportThatCannotBeOpenedIsAnsweredWithError2)
{
    // A different drive from the one the fixture uses, so the report can't be opened there.
    setText(m_Setup.PathSetup.DrivePath, "/media/SdCard9");
    deliver(CParams::STIPA_REPORT_SETUP, m_Setup);
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 2}}));
    EXPECT_EQ(m_pThread->stipaReportingState(), 0u);
    // The failed opening has to give back what it took, since no later message will end this
    // report.
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
    EXPECT_EQ(m_pThread->mountPathSetupCount(), 0u);
    EXPECT_FALSE(CReportStipa::m_bStipaSetupValid);
    EXPECT_FALSE(workFolderFileExists());
    // The next report opens as usual.
    setText(m_Setup.PathSetup.DrivePath, kMount);
    deliver(CParams::STIPA_REPORT_SETUP, m_Setup);
    EXPECT_EQ(m_pThread->stipaReportingState(), 1u);
    // A successful opening isn't answered; the answer comes when the report ends.
    EXPECT_TRUE(replies().empty());
}

// The first failure of a report is answered once; its later rows, the
// average row included, are dropped unwritten and unanswered, and its end
// does not answer it as a closed report.
TEST_F(CReportStipaTest, AFailedHeaderIsAnsweredOnceAndTheEndIsNoSuccess)
{
    {
        // 100 bytes are too few for the header, yet the file can still be created, which is why
        // the error is 3 and not 2.
        CFileSizeLimit limit(100);
        deliver(CParams::STIPA_REPORT_SETUP, m_Setup);
    }
    EXPECT_EQ(m_Log.count(ERROR, "Failed to write stipa report file header:"), 1u);
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));
    // The report stays active after its failure, so that the cycles still to come are dropped
    // quietly and not logged as unexpected. The average ends it.
    EXPECT_EQ(m_pThread->stipaReportingState(), 1u);
    const std::uintmax_t size = fs::file_size(reports().at(0));
    deliver(CParams::STIPA_REPORT_CYCLE, cycle(1, kStartMs, 0.6f, 0.6f));
    deliver(CParams::STIPA_REPORT_CYCLE, cycle(2, kStartMs, 0.6f, 0.6f));
    // No log entry means that the rows weren't even tried, though the limit is lifted by now.
    EXPECT_EQ(m_Log.count(ERROR, "Failed to write stipa cycle data row"), 0u);
    EXPECT_TRUE(replies().empty());
    deliver(CParams::STIPA_REPORT_AVERAGE, cycle(0, kUnsetTime, 0.6f, 0.6f));
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));
    // The size is unchanged to the byte: after a failed header neither rows nor a checksum section
    // are added.
    EXPECT_EQ(fs::file_size(reports().at(0)), size);
    EXPECT_EQ(m_pThread->stipaReportingState(), 0u);
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
    EXPECT_EQ(m_pThread->mountPathSetupCount(), 0u);
}

// A lost average row or result file is answered with error 3, not as a
// closed report.
TEST_F(CReportStipaTest, ALostAverageRowOrResultFileIsNoSuccess)
{
    deliver(CParams::STIPA_REPORT_SETUP, m_Setup);
    deliver(CParams::STIPA_REPORT_CYCLE, cycle(1, kStartMs, 0.6f, 0.6f));
    // Asked for while the report is open, as the file moves when it ends.
    const fs::path hidden = m_Root / m_pThread->stipaReport().pathname();
    {
        // The cycle is already in the file, so the limit stops just what the average row would
        // add.
        CFileSizeLimit limit(fs::file_size(hidden));
        deliver(CParams::STIPA_REPORT_AVERAGE, cycle(0, kUnsetTime, 0.6f, 0.6f));
    }
    EXPECT_EQ(m_Log.count(ERROR, "Failed to write stipa average data row"), 1u);
    // One answer here: the row that fails is the one that ends the report, so failure and end
    // share it.
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));

    // The core lost the cycles' table: the result file cannot be written.
    runCommand("sqlite3 " + shellQuoted((m_Root / CResultDbTable::CORE_DATABASE).string()) +
               " 'drop table StipaCyclesHeader'");
    // The missing table doesn't hinder the opening or the text; it matters when the result file is
    // made at the end, and the answer is then error 3.
    deliver(CParams::STIPA_REPORT_SETUP, m_Setup);
    deliver(CParams::STIPA_REPORT_AVERAGE, cycle(0, kUnsetTime, 0.6f, 0.6f));
    EXPECT_EQ(replies(), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));
    // The counts are released on this path too.
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
}
}  // namespace
}  // namespace report_stipa_test
}  // namespace zeltest
