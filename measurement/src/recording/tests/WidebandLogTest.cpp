// The broadband log: column titles and widths, units, data rows, setup rows
// and a whole log on real files, judged by Python's csv and the checksum
// verifier.

#include "LogCapture.h"
#include "PythonOracle.h"
#include "ScopedTz.h"
#include "TempRoot.h"
#include "recording/RecordingPath.h"
#include "recording/WidebandRecordingFile.h"
#include "recording/tests/ChecksumVerifier.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace zeltest
{
namespace wideband_log_test
{
namespace
{
namespace fs = std::filesystem;
using T = CSlmLevelType;

constexpr const char* kMount = "/media/SdCard1";
constexpr int64_t kMay1st10hUtc = 1714557600000LL;  // 2024-05-01 10:00:00 UTC, 12:00 in Berlin

// sizeof works on the destination because String is an array member. The buffer is cleared first
// and at most size - 1 bytes are copied, so the text stays zero-terminated and a longer one is
// cut.
void setText(CString::SData& text, const std::string& str)
{
    std::memset(text.String, 0, sizeof(text.String));
    std::memcpy(text.String, str.data(), std::min(str.size(), sizeof(text.String) - 1));
}

std::string readFile(const fs::path& path)
{
    // Binary mode keeps the \r\n line ends that the expected texts spell out. A file that cannot
    // be opened gives an empty string, so the comparison in the caller fails rather than this
    // helper.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The broadband report's columns, for the rows that differ from a log.
class CTestReport final : public CWidebandFileBase
{
public:
    // Nothing but the file type passed to the base tells this class from a log in these tests;
    // titles, columns and setup rows follow from it.
    CTestReport() : CWidebandFileBase(FILE_TYPE_REPORT) {}
    std::string getIndividualFileName() const override { return "Report"; }
    void invalidateSlmFinalData() override {}
};

// Each test starts from one baseline setup: Berlin time, decimal point, continuous timer, a 1 s
// interval, no markers, and the two signals LAF and LAEQG1MAX. The tests change single fields of
// it and compare whole rows, so a change to the baseline alters nearly every expected text below.
class CWidebandLogTest : public testing::Test
{
protected:
    CWidebandLogTest()
    {
        // The mount folder has to exist in the temporary root before the recording path is
        // initialised and files are opened below it.
        fs::create_directories(m_Root / kMount);
        CRecordingPath::initializeRootFolder();
        // The flag is static and outlives a test, so it is reset here to keep the tests
        // independent of their order.
        CRecordingFileBaseSlm::m_bSetupValid = false;
        CRecordingSlmSetup::SData& s = *m_pSetup;
        // Zeroing sets the defaults the expected rows count on, such as local time, the decimal
        // point, markers off and k values not measured. It also ends the serial number, of which
        // only five characters are copied below.
        std::memset(&s, 0, sizeof(s));
        s.PathSetup.CreateTime = kMay1st10hUtc;
        setText(s.PathSetup.DrivePath, kMount);
        setText(s.PathSetup.DateFolder, "P");
        s.PathSetup.MeasIdx = 7;
        s.PathSetup.NameStyle = 4;
        s.PathSetup.MeasIdxFcn = 1;
        s.PathSetup.MeasSeriesPos = CRecordingPathSetup::NONE;
        std::memcpy(s.HwSetup.DeviceSerial, "12345", 5);
        s.HwSetup.SensorDetected = 1;
        s.GeneralSetup.StartTime = kMay1st10hUtc;
        s.RecordingOn = 1;
        s.RecordingInterval = 1000;
        // Index 0 belongs to the G1 signals: five minutes appear as "g5'" in their titles.
        // Percentiles[0] serves PERZ1 in the same way.
        s.GlidingTimes[0] = CGlidingTime::MINUTES_5;
        s.Percentiles[0] = 90.0f;
        s.PercentileSource = 0;  // LAF
        signals({T::LAF, T::LAEQG1MAX});
    }

    void signals(std::initializer_list<T::Enum> types)
    {
        // The list replaces the former one by restarting the count; older entries beyond the new
        // count stay in the array but no longer matter. The types must fit into Signals, as
        // nothing here checks that.
        m_pSetup->NumOfSignals = 0;
        for (T::Enum e : types)
            m_pSetup->Signals[m_pSetup->NumOfSignals++] = e;
    }

    // A row of values at 12:00:01 with an interval of 1.0 s.
    static CRecordingSlmWbData::SData row(std::initializer_list<float> values)
    {
        // Value initialisation leaves everything not set here at zero: no range violation, no
        // marker, no pause. ElapsedMs counts from StartTime, so 1000 turns 12:00:00 into 12:00:01.
        CRecordingSlmWbData::SData d{};
        d.ElapsedMs = 1000;
        d.Interval = 1000;
        unsigned i = 0;
        for (float f : values)
            d.Levels[i++] = f;
        return d;
    }

    // What one data row looks like after the titles fixed the widths.
    std::string dataRow(const CRecordingSlmWbData::SData& data)
    {
        // The title row is created only for the column widths it stores in the object. It is
        // returned as text and not written, so the file holds the data row alone.
        CWidebandRecordingFile log;
        EXPECT_TRUE(log.openFile(*m_pSetup, CFileCtrlBase::FLAG_NO_PUSH));
        log.createSignalTitleRow(*m_pSetup);
        EXPECT_TRUE(log.writeDatarow(m_pSetup->NumOfSignals, data, *m_pSetup));
        // While it is open the file carries a dot before its name. Reading it before closeFile()
        // also shows that the row has already reached the file.
        const std::string strRow = readFile(m_Root / (log.folderPath() + "/." + log.fileName()));
        log.closeFile();
        return strRow;
    }

    // The setup section of a fresh file.
    template <class TFile>
    std::string setupSection()
    {
        // The file type decides the rows: the same setup goes through the log and the report
        // class, and the caller compares what each of them wrote.
        TFile file;
        EXPECT_TRUE(file.openFile(*m_pSetup, CFileCtrlBase::FLAG_NO_PUSH));
        EXPECT_EQ(file.writeRecfileMeSetupSection(*m_pSetup), 1);
        const std::string strText = readFile(m_Root / (file.folderPath() + "/." + file.fileName()));
        file.closeFile();
        return strText;
    }

    // Members are initialised in the order of their declaration, and m_strSettings writes its file
    // below m_Root. The root therefore has to stay ahead of it.
    CTempRoot m_Root;
    // Berlin is two hours ahead of UTC in May, so a row in local time cannot be mistaken for one
    // in UTC.
    CScopedTz m_Tz{"Europe/Berlin"};
    CLogCapture m_Log;
    std::unique_ptr<CRecordingSlmSetup::SData> m_pSetup = std::make_unique<CRecordingSlmSetup::SData>();
    const std::string m_strSettings = writeProtectedSettings(
        m_Root, "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", "00000000000000000000000000000001");
};

TEST_F(CWidebandLogTest, ColumnTitlesCarryGlidingTimesPercentilesAndTheirSuffixes)
{
    struct SCase
    {
        T::Enum eType;
        bool bLog;
        std::function<void(CRecordingSlmSetup::SData&)> change;
        const char* pszTitle;
    };
    // The digit in a type's name picks the array entry, counted from one: LCEQG2 reads
    // GlidingTimes[1] and PERZ3 reads Percentiles[2]. In a log a plain maximum gets "_dt", placed
    // before a k suffix; a gliding maximum does not, and a report leaves it out.
    const SCase cases[] = {
        {T::LAEQG1MAX, true, [](auto&) {}, "LAeq_g5'max"},
        {T::LAEQG1MAX_K1, false, [](auto&) {}, "LAeq_g5'max+k1"},
        {T::LAEQG1, true, [](auto& s) { s.GlidingTimes[0] = CGlidingTime::MINUTES_60; }, "LAeq_g60'"},
        {T::LCEQG2, true, [](auto& s) { s.GlidingTimes[1] = CGlidingTime::SECONDS_10; }, "LCeq_g10\""},
        {T::PERZ1, true, [](auto&) {}, "LAF90.0%"},
        {T::PERZ3, true, [](auto& s) { s.PercentileSource = 5; s.Percentiles[2] = 5.5f; }, "LCeq1\"5.5%"},
        {T::LAFMAX, true, [](auto&) {}, "LAFmax_dt"},
        {T::LAFMAX, false, [](auto&) {}, "LAFmax"},
        {T::LAFMAX_K1, true, [](auto&) {}, "LAFmax_dt+k1"},
        {T::LCEQ_K2, false, [](auto&) {}, "LCeq+k2"},
        {T::LAF, true, [](auto&) {}, "LAF"},
    };
    CWidebandRecordingFile log;
    CTestReport report;
    for (const SCase& c : cases)
    {
        // Each case changes its own copy, so a gliding time set for one title does not leak into
        // the next.
        auto pSetup = std::make_unique<CRecordingSlmSetup::SData>(*m_pSetup);
        c.change(*pSetup);
        // One operand needs the cast because the log and the report class share only a base; the
        // other then converts to it by itself.
        CWidebandFileBase& file = c.bLog ? static_cast<CWidebandFileBase&>(log) : report;
        EXPECT_STREQ(file.getSignalReportText(c.eType, *pSetup), c.pszTitle) << c.eType;
    }
    // Both lookups return an index counted from zero, so PERZ7 gives 6 and LCEQG4MAX_K2 gives 3.
    // As 0 is a valid index, a type of another kind gives -1.
    EXPECT_EQ(CWidebandFileBase::isPrecentile(T::PERZ7), 6);
    EXPECT_EQ(CWidebandFileBase::isPrecentile(T::K1), -1);
    EXPECT_EQ(CWidebandFileBase::isGlidingEq(T::LCEQG4MAX_K2), 3);
    EXPECT_EQ(CWidebandFileBase::isGlidingEq(T::LAF), -1);
    EXPECT_EQ(m_Log.count("Assertion"), 0u);
}

TEST_F(CWidebandLogTest, TheTitleRowFixesTheWidthsThatUnitsAndRowsFollow)
{
    m_pSetup->MarkersOn = 1;
    CWidebandRecordingFile log;
    EXPECT_EQ(log.createSignalTitleRow(*m_pSetup),
              "\tDate        \tTime        \tTimer       \t     LAF\tLAeq_g5'max\tLow(eq/peak)\tOverload\tMarkers   "
              "\tPause\r\n");
    // A width includes the tab before the column. "LAeq_g5'max" has 11 characters and gives 12,
    // while "LAF" is padded to 8 and gives 9. The entries run from the signals through range,
    // overload and markers to pause.
    const int32_t aExpected[] = {9, 12, 13, 9, 11, 6};
    for (unsigned i = 0; i < std::size(aExpected); ++i)
        EXPECT_EQ(log.columnWidth(i), aExpected[i]) << i;
    // The unit row depends on the widths stored by the title row just before, so the order of the
    // two calls matters.
    EXPECT_EQ(log.createSignalUnitRow(*m_pSetup),
              "\t[YYYY-MM-DD]\t[hh:mm:ss]  \t[hh:mm:ss]  \t    [dB]\t       [dB]\t            \t        "
              "\t[12345678]\t     \r\n");

    m_pSetup->MarkersOn = 0;
    // A second title row on the same object replaces the layout of the first; the marker column
    // disappears without a new file object.
    EXPECT_EQ(log.createSignalTitleRow(*m_pSetup),
              "\tDate        \tTime        \tTimer       \t     LAF\tLAeq_g5'max\tLow(eq/peak)\tOverload\tPause\r\n");
    CTestReport report;
    m_pSetup->GeneralSetup.Reserved3 = 1;  // the used column
    EXPECT_EQ(report.createSignalTitleRow(*m_pSetup),
              "\tComment              \t Pos   \tDate        \tTime        \tDuration    \t     LAF\tLAeq_g5'max"
              "\tLow(eq/peak)\tOverload\tUsed\r\n");
    EXPECT_EQ(report.createSignalUnitRow(*m_pSetup),
              "\t                     \t       \t[YYYY-MM-DD]\t[hh:mm:ss]  \t[hh:mm:ss]  \t    [dB]\t       [dB]"
              "\t            \t        \t    \r\n");
}

TEST_F(CWidebandLogTest, DataRowsFormatValuesRangesMarkersAndPause)
{
    // Three columns come from StartTime plus ElapsedMs: the date, the local time and the elapsed
    // time with tenths.
    const std::string strTime = "\t2024-05-01  \t12:00:01    \t00:00:01.0  ";
    struct SCase
    {
        const char* pszName;
        std::function<void(CRecordingSlmSetup::SData&, CRecordingSlmWbData::SData&)> change;
        const char* pszColumns;  // after the time columns
    };
    // A level of -0.0f stands for "undefined" and prints as dashes. In RangeViolations the entries
    // 0 and 2 are the A and Z letters before the slash, 4 and 5 the C and Z letters after it. The
    // value 1 prints the letter; the value 2 prints no letter but a 1 in the overload column.
    const SCase cases[] = {
        {"undefined and a value", [](auto&, auto&) {}, "\t     -.-\t       45.3\t     ---/---\t        \t     \r\n"},
        {"decimal comma", [](auto& s, auto&) { s.GeneralSetup.DecimalSeparator = 1; },
         "\t     -,-\t       45,3\t     ---/---\t        \t     \r\n"},
        {"A eq and C peak below range",
         [](auto&, auto& d) { d.RangeViolations[0] = 1; d.RangeViolations[4] = 1; },
         "\t     -.-\t       45.3\t     A--/-C-\t        \t     \r\n"},
        {"C peak overload",
         [](auto&, auto& d) { d.RangeViolations[0] = 1; d.RangeViolations[4] = 2; },
         "\t     -.-\t       45.3\t     A--/---\t       1\t     \r\n"},
        {"Z eq and Z peak", [](auto&, auto& d) { d.RangeViolations[2] = 1; d.RangeViolations[5] = 1; },
         "\t     -.-\t       45.3\t     --Z/--Z\t        \t     \r\n"},
        {"markers 1 and 8",
         [](auto& s, auto& d) { s.MarkersOn = 1; d.MarkerLabels.Markers[0] = 1; d.MarkerLabels.Markers[7] = 1; },
         "\t     -.-\t       45.3\t     ---/---\t        \t 1------1 \t     \r\n"},
        {"paused", [](auto&, auto& d) { d.Paused = 1; }, "\t     -.-\t       45.3\t     ---/---\t        \t    1\r\n"},
    };
    for (const SCase& c : cases)
    {
        // The change goes into the shared setup because dataRow() reads it from there; the copy
        // restores it after the case.
        auto pSaved = std::make_unique<CRecordingSlmSetup::SData>(*m_pSetup);
        CRecordingSlmWbData::SData data = row({-0.0f, 45.3f});
        c.change(*m_pSetup, data);
        // The decimal separator applies to the tenths of the timer column as well as to the
        // levels.
        const std::string strTimeCols =
            m_pSetup->GeneralSetup.DecimalSeparator == 1 ? "\t2024-05-01  \t12:00:01    \t00:00:01,0  " : strTime;
        EXPECT_EQ(dataRow(data), strTimeCols + c.pszColumns) << c.pszName;
        *m_pSetup = *pSaved;
    }

    // UTC rows, and a pause that counts only once the start is known.
    m_pSetup->GeneralSetup.UseUtc = 1;
    CRecordingSlmWbData::SData paused = row({1.0f, 2.0f});
    paused.Paused = 1;
    EXPECT_EQ(dataRow(paused), "\t2024-05-01  \t10:00:01    \t00:00:01.0  \t     1.0\t        2.0\t     ---/---\t        \t    1\r\n");
    // With -1 the start counts as unknown, and the pause column stays blank although Paused is
    // still 1.
    m_pSetup->GeneralSetup.StartTime = -1;
    // The last eight characters are the pause column: one tab, five blanks and the line end of
    // two.
    EXPECT_EQ(dataRow(paused).substr(dataRow(paused).size() - 8), "\t     \r\n");

    // Every level type once: a long row, still well inside its buffer.
    m_pSetup->GeneralSetup.StartTime = kMay1st10hUtc;
    m_pSetup->MarkersOn = 1;
    m_pSetup->NumOfSignals = T::ENUM_N;
    for (unsigned i = 0; i < T::ENUM_N; ++i)
        m_pSetup->Signals[i] = i;
    CRecordingSlmWbData::SData all{};
    for (float& f : all.Levels)
        f = 123.4f;
    // Each of the 142 value columns takes at least 9 characters with its tab, so a complete row
    // must exceed 142 * 9 = 1278. A shorter one would have lost columns.
    const std::string strAll = dataRow(all);
    EXPECT_LT(strAll.size(), 1800u);
    EXPECT_GT(strAll.size(), 142u * 9);
    EXPECT_EQ(m_Log.count("Assertion"), 0u);
}

TEST_F(CWidebandLogTest, ARowThatDoesNotFitItsBufferIsRefusedNotCut)
{
    // 142 gliding maxima with k value: 16-character columns, 2272 bytes of values.
    m_pSetup->GlidingTimes[0] = CGlidingTime::MINUTES_60;
    m_pSetup->NumOfSignals = T::ENUM_N;
    // The title "LAeq_g60'max+k1" has 15 characters, which with the tab makes the 16 checked
    // below. Using one long type for all signals is what pushes the row over the limit.
    for (unsigned i = 0; i < T::ENUM_N; ++i)
        m_pSetup->Signals[i] = T::LAEQG1MAX_K1;
    CWidebandRecordingFile log;
    ASSERT_TRUE(log.openFile(*m_pSetup, CFileCtrlBase::FLAG_NO_PUSH));
    // Without this call the row would have no widths from the long titles, and the overflow would
    // not come about.
    log.createSignalTitleRow(*m_pSetup);
    EXPECT_EQ(log.columnWidth(0), 16);
    EXPECT_FALSE(log.writeDatarow(T::ENUM_N, row({}), *m_pSetup));
    EXPECT_EQ(m_Log.count(EMERG, "Recording: Temporary buffer too small for data row!"), 1u);
    // The size of zero proves that the refusal comes before the first byte is written, so no
    // partial row is left in the file.
    EXPECT_EQ(fs::file_size(m_Root / (log.folderPath() + "/." + log.fileName())), 0u);
    log.closeFile();
    CWidebandRecordingFile closed;
    // This object was never opened. Writing a row must then report failure instead of finding a
    // file from elsewhere.
    EXPECT_FALSE(closed.writeDatarow(1, row({1.0f}), *m_pSetup));
}

TEST_F(CWidebandLogTest, SetupRowsNameTimerIntervalKValuesAndMarkers)
{
    const std::string strBase = "\r\n# Measurement Setup\r\n\tConfiguration:  \tSound Level Meter\r\n";
    struct SCase
    {
        const char* pszName;
        std::function<void(CRecordingSlmSetup::SData&)> change;
        const char* pszRows;  // after the configuration row
    };
    // In these cases KSetValueStatus 0 prints "not measured", 2 prints the date, and 3 adds the
    // note on manual adjustment. A k value of 0 prints as 0.0, but -0.0f prints as dashes, just
    // like an undefined level.
    const SCase cases[] = {
        {"continuous, 0.1 s, not measured", [](auto& s) { s.RecordingInterval = 100; },
         "\tTimer mode:     \tContinuous\r\n\tTimer set:      \t--:--:--\r\n\tLog-Interval:   \t00:00:00.1\r\n"
         "\tk1:             \t0.0 dB\r\n\tk2:             \t0.0 dB\r\n\tkset date:      \tk-Values not measured\r\n"},
        {"single, comma, manually adjusted",
         [](auto& s) {
             s.TimerMode = CTimerMode::SINGLE;
             // 3723000 ms are 3723 s, that is 3600 + 120 + 3, hence 01:02:03. In the continuous
             // cases the timer row shows dashes instead.
             s.TimerSet = 3723000;
             s.RecordingInterval = 100;
             s.GeneralSetup.DecimalSeparator = 1;
             s.K1 = 2.5f;
             s.K2 = -0.0f;
             s.KSetValueStatus = 3;
             s.KSetTimeStamp = kMay1st10hUtc;
         },
         "\tTimer mode:     \tSingle\r\n\tTimer set:      \t01:02:03\r\n\tLog-Interval:   \t00:00:00,1\r\n"
         "\tk1:             \t2,5 dB\r\n\tk2:             \t-,- dB\r\n"
         "\tkset date:      \t2024-05-01 12:00 (manually adjusted)\r\n"},
        {"measured, UTC", [](auto& s) { s.KSetValueStatus = 2; s.KSetTimeStamp = kMay1st10hUtc; s.GeneralSetup.UseUtc = 1; },
         "\tTimer mode:     \tContinuous\r\n\tTimer set:      \t--:--:--\r\n\tLog-Interval:   \t00:00:01.0\r\n"
         "\tk1:             \t0.0 dB\r\n\tk2:             \t0.0 dB\r\n\tkset date:      \t2024-05-01 10:00\r\n"},
        {"measured without a date", [](auto& s) { s.KSetValueStatus = 2; s.KSetTimeStamp = 0x7FFFFFFF00000000LL; },
         "\tTimer mode:     \tContinuous\r\n\tTimer set:      \t--:--:--\r\n\tLog-Interval:   \t00:00:01.0\r\n"
         "\tk1:             \t0.0 dB\r\n\tk2:             \t0.0 dB\r\n\tkset date:      \t---- -- -- --:--\r\n"},
        {"markers", [](auto& s) {
             s.MarkersOn = 1;
             const char* apszNames[] = {"A", "B", "C", "D", "E", "F", "Zel Periodic", "Zel Level"};
             for (unsigned k = 0; k < 8; ++k)
                 setText(s.MarkerSetup.Name[k], apszNames[k]);
         },
         "\tTimer mode:     \tContinuous\r\n\tTimer set:      \t--:--:--\r\n\tLog-Interval:   \t00:00:01.0\r\n"
         "\tk1:             \t0.0 dB\r\n\tk2:             \t0.0 dB\r\n\tkset date:      \tk-Values not measured\r\n"
         "\tMarkers:        \tA, B, C, D, E, F, Zel Periodic, Zel Level\r\n"},
    };
    for (const SCase& c : cases)
    {
        auto pSaved = std::make_unique<CRecordingSlmSetup::SData>(*m_pSetup);
        c.change(*m_pSetup);
        // Clearing the captured log makes the count below cover this case alone.
        m_Log.clear();
        EXPECT_EQ(setupSection<CWidebandRecordingFile>(), strBase + c.pszRows) << c.pszName;
        // A status that claims a measurement while the time stamp is the undefined one must leave
        // exactly one error in the log. Every other case must leave none.
        EXPECT_EQ(m_Log.count(ERROR, "ksetDate time stamp is erroneously undefined where we expect a valid time stamp"),
                  std::string(c.pszName) == "measured without a date" ? 1u : 0u)
            << c.pszName;
        *m_pSetup = *pSaved;
    }
    // A report has neither the interval nor the markers.
    m_pSetup->MarkersOn = 1;
    // Markers are switched on first, so a missing marker row can only come from the file type and
    // not from the setup.
    const std::string strReport = setupSection<CTestReport>();
    EXPECT_EQ(strReport.find("Log-Interval"), std::string::npos);
    EXPECT_EQ(strReport.find("Markers"), std::string::npos);
    // This row must be present, otherwise an empty section would satisfy the two checks above as
    // well.
    EXPECT_NE(strReport.find("\tkset date:      \t"), std::string::npos);
}

// Python reads the result section: every row has its title's columns, each
// field as wide as its title.
constexpr const char* kColumnsAligned = R"PY(
import csv, io, sys
text = open(sys.argv[1], 'rb').read().decode('latin-1')
section = text.split('\r\n# Broadband Log Results\r\n', 1)[1].split('\r\n\r\n#CheckSum', 1)[0]
rows = [r for r in csv.reader(io.StringIO(section, newline=''), delimiter='\t') if r]
titles = rows[0]
data = [r for r in rows[1:] if not r[0].startswith('#') and r[1:2] != [' not available in repeat timer mode']]
for r in data:
    if len(r) != len(titles): print('columns', len(r), len(titles)); sys.exit(1)
    for t, f in zip(titles, r):
        if len(t) != len(f): print('width', repr(t), repr(f)); sys.exit(1)
print(len(data), 'rows aligned')
)PY";

TEST_F(CWidebandLogTest, AWholeLogOnRealFiles)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32TimerMode;
        bool bFinal;
        const char* pszEnd;
    };
    // Without final values the closing row keeps its dashes and the start time, since nothing has
    // elapsed. With them it shows the 3000 ms set below, so 12:00:03. In repeat mode a fixed text
    // replaces the row even though final values were set.
    const SCase cases[] = {
        {"continuous without final values", CTimerMode::CONTINUOUS, false,
         "\r\n# Broadband Log Results over whole log period\r\n\t2024-05-01  \t12:00:00    \t00:00:00.0  "
         "\t     -.-\t        -.-\t     -.-\t     ---/---\t        \t     \r\n\r\n\r\n#CheckSum\r\n\t"},
        {"single with final values", CTimerMode::SINGLE, true,
         "\r\n# Broadband Log Results over whole log period\r\n\t2024-05-01  \t12:00:03    \t00:00:03.0  "
         "\t    50.0\t       51.0\t    52.0\t     ---/---\t        \t     \r\n\r\n\r\n#CheckSum\r\n\t"},
        {"repeated timer", CTimerMode::REPEATED, true,
         "\r\n# Broadband Log Results over whole log period\r\n\t not available in repeat timer mode\r\n"
         "\r\n\r\n#CheckSum\r\n\t"},
    };
    signals({T::LAF, T::LAEQG1MAX, T::PERZ1});
    // The sub-index 2 becomes the "_02" at the end of the file name checked below, and MeasIdx 7
    // becomes "0007".
    m_pSetup->PathSetup.UseFileSubIndex = 1;
    m_pSetup->PathSetup.FileSubIndex = 2;
    for (const SCase& c : cases)
    {
        m_pSetup->TimerMode = c.u32TimerMode;
        // This stores the setup in the static m_SlmSetupData, which the calls below are given
        // instead of the fixture's own copy.
        CRecordingFileBaseSlm::setupRecording(*m_pSetup);
        CWidebandRecordingFile log;
        // All three cases yield the same file name, so the later ones need the overwrite flag.
        ASSERT_TRUE(log.openFile(CRecordingFileBaseSlm::m_SlmSetupData, CFileCtrlBase::FLAG_NO_PUSH | CFileCtrlBase::FLAG_OVERWRITE));
        EXPECT_EQ(log.fileName(), "2024-05-01_SLM_0007_Log_02.txt");
        ASSERT_EQ(log.writeRecfileHeader(CRecordingFileBaseSlm::m_SlmSetupData), 1);
        // Final values start out undefined. Unless setFinalData() follows, finalizeRecfile()
        // prints them as dashes.
        log.invalidateSlmFinalData();
        for (uint32_t u32Second = 1; u32Second <= 3; ++u32Second)
        {
            CRecordingSlmWbData::SData data = row({40.0f + u32Second, 41.0f, 42.0f});
            data.ElapsedMs = u32Second * 1000;
            ASSERT_TRUE(log.writeDatarow(3, data, CRecordingFileBaseSlm::m_SlmSetupData));
        }
        if (c.bFinal)
        {
            CRecordingSlmWbData::SData final = row({50.0f, 51.0f, 52.0f});
            final.ElapsedMs = 3000;
            final.Interval = 3000;
            log.setFinalData(final);
        }
        // Finalizing adds the whole-period section and the checksum, so it comes after the last
        // row and before closeFile(). Only then is the file read under its final name.
        ASSERT_EQ(log.finalizeRecfile(CRecordingFileBaseSlm::m_SlmSetupData), 1);
        log.closeFile();
        const fs::path file = m_Root / log.finalPathname();
        const std::string strFile = readFile(file);
        // The expected end stops right after the checksum heading because the value itself depends
        // on the content; verifyChecksum() judges it below.
        EXPECT_NE(strFile.find(c.pszEnd), std::string::npos) << c.pszName << "\n" << strFile;
        EXPECT_NE(strFile.find("\tLog-Interval:   \t00:00:01.0\r\n"), std::string::npos);
        EXPECT_NE(strFile.find("\r\n# Broadband Log Results\r\n\tDate        \tTime        \tTimer       \t     LAF"
                               "\tLAeq_g5'max\tLAF90.0%\tLow(eq/peak)\tOverload\tPause\r\n"),
                  std::string::npos);
        EXPECT_EQ(verifyChecksum(file.string(), m_strSettings), "OK\n") << c.pszName;
        const SPythonResult aligned = runPythonScript(kColumnsAligned, {file.string()});
        EXPECT_EQ(aligned.iExitCode, 0) << aligned.strOutput;
        // The script drops headings, blank lines and the "not available" text. That leaves 1 unit
        // row + 3 data rows + 1 whole-period row = 5, or 4 with a repeated timer.
        EXPECT_EQ(aligned.strOutput, c.u32TimerMode < CTimerMode::REPEATED ? "5 rows aligned\n" : "4 rows aligned\n")
            << "the unit row, three rows and the whole period";
    }

    // Too many signals: clamped to 142, with the assertion.
    m_Log.clear();
    m_pSetup->NumOfSignals = 150;
    CRecordingFileBaseSlm::setupRecording(*m_pSetup);
    // The clamp shows in the stored copy, so code that loops over its signals stays within 142.
    EXPECT_EQ(CRecordingFileBaseSlm::m_SlmSetupData.NumOfSignals, 142u);
    EXPECT_EQ(m_Log.count("Assertion"), 1u);

    // The stored setup, once invalid, opens nothing.
    CRecordingFileBaseSlm::m_bSetupValid = false;
    // The flag guards only the stored setup: the tests above open files from their own setup while
    // it is false.
    CWidebandRecordingFile refused;
    EXPECT_FALSE(refused.openFile(CRecordingFileBaseSlm::m_SlmSetupData, CFileCtrlBase::FLAG_NO_PUSH));
}
}  // namespace
}  // namespace wideband_log_test
}  // namespace zeltest
