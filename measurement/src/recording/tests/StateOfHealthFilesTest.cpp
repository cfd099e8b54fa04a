// The noise-locator log, the state-of-health log and the state-of-health
// stream, on real files and a capture of the stream channel.

#include "ScopedTz.h"
#include "recording/SpectrumFiles.h"
#include "recording/StateOfHealthFiles.h"
#include "recording/tests/ChecksumVerifier.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zeltest
{
namespace state_of_health_files_test
{
namespace
{
namespace fs = std::filesystem;
using C = CStreamingContentId;

// Splits at tabs and, unlike a split into terminated lines, keeps the text behind the last one. A
// row with n tabs gives n + 1 fields, and a row that starts with a tab has an empty field 0, so
// its first column is field 1.
std::vector<std::string> fieldsOf(const std::string& strRow)
{
    std::vector<std::string> fields;
    std::size_t begin = 0;
    for (std::size_t end; (end = strRow.find('\t', begin)) != std::string::npos; begin = end + 1)
        fields.push_back(strRow.substr(begin, end - begin));
    fields.push_back(strRow.substr(begin));
    return fields;
}

// Returns the row that lies n rows below the title, without its CR LF; n = 0 is the row directly
// after it. strTitle has to include its own line end, and the text must have at least n further
// rows. A title that is not found gives an empty string.
std::string rowAfter(const std::string& strText, const std::string& strTitle, unsigned n)
{
    std::size_t pos = strText.find(strTitle);
    if (pos == std::string::npos)
        return {};
    pos += strTitle.size();
    for (unsigned i = 0; i < n; ++i)
        pos = strText.find("\r\n", pos) + 2;
    return strText.substr(pos, strText.find("\r\n", pos) - pos);
}

class CStateOfHealthFilesTest : public testing::Test
{
protected:
    CStateOfHealthFilesTest()
    {
        fs::create_directories(m_Root / kStreamMount);
        CRecordingPath::initializeRootFolder();
        m_pSetup = makeNoiseMonitoringSetup({CSlmLevelType::LAEQ});
        m_pSetup->PathSetup.FolderStructure = 0;
        setText(m_pSetup->PathSetup.DateFolder, "P");
        // The locator has to be present without an error for its type, serial number and firmware
        // to appear in the log header as "SNo. NL-77, FW2.1".
        m_pSetup->HwSetup.NoiseLocInfo.ErrorCode = CNoiseLocErrorCode::OK;
        m_pSetup->HwSetup.NoiseLocInfo.Type = CNoiseLocType::KT9;
        setText(m_pSetup->HwSetup.NoiseLocInfo.SerialNumber, "NL-77");
        setText(m_pSetup->HwSetup.NoiseLocInfo.FwVersion, "2.1");
    }

    // One record that mixes valid and undefined values, so a single row shows how each is written.
    // The argument picks the GPS case: 1 has no position, 3 has one, and 4 lies outside the range
    // of the enumeration.
    CRecordingStateOfHealthData::SData record(uint32_t u32Fix)
    {
        CRecordingStateOfHealthData::SData r{};
        r.Timestamp = kJune3rd2024Noon;
        r.TimeZone = CTimeZone::EU_BERLIN;
        r.Battery.StateOfCharge = 87;
        r.RunStatus = 2;
        r.WeatherStations = 1;
        r.FreeStorage = 1234.5f;
        // Negative zero stands for an undefined measurement. In this log it leaves the field
        // empty, where the level logs print "-.-".
        r.VDcIn = -0.0f;
        r.IPhantom = 0.004f;
        // The latitude has more digits than the files show: both the log and the stream round
        // 48.123456789 to 48.123457.
        r.GpsLocation = {u32Fix, 0, 48.123456789, 11.5};
        r.DeviceTemperature = 23.45f;
        r.AirPressure = 1001.0f;
        r.CpuTemperature = 50.0f;
        // The upper 32 bits are 0x7FFFFFFF and the lower ones zero, a time that counts as not set:
        // the log leaves the CIC time field empty for it.
        r.CicResult.Time = static_cast<int64_t>(0x7FFFFFFFull << 32);
        r.CicResult.Level = 0.25f;
        r.CicResult.Deviation = -0.0f;
        return r;
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CScopedTz m_Tz{"UTC"};
    CStreamCapture m_Capture;
    std::unique_ptr<CRecordingSlmSetup::SData> m_pSetup;
    // Written into m_Root during construction, so it has to stay declared after that member.
    const std::string m_strSettings = writeProtectedSettings(
        m_Root, "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", "00000000000000000000000000000001");
};

TEST_F(CStateOfHealthFilesTest, TheNoiseLocatorLogHasFourColumnsForEachOfEightBands)
{
    CRecordingFileBaseSlm::setupRecording(*m_pSetup);
    CNoiselocRecordingFile file;
    ASSERT_TRUE(file.openFile(*m_pSetup, CFileCtrlBase::FLAG_NO_PUSH));
    ASSERT_EQ(file.writeRecfileHeader(*m_pSetup), 1);
    CRecordingSlmWbData::SData row{};
    row.ElapsedMs = 5000;
    row.Interval = 5000;
    // Every float of the results holds its own index as a value.
    auto* pf32 = reinterpret_cast<float*>(&row.NoiseLocResults);
    // Index 0 is left at zero and the values start at 1. Floats 1 to 32 are four quantities for
    // eight bands, the broadband one included, and 100 + index tells which float a column was
    // taken from.
    for (unsigned i = 1; i < 33; ++i)
        pf32[i] = 100.0f + static_cast<float>(i);
    // The index works out as 2 * 3 - 1 = 5. The negative zero replaces 105 and makes this one
    // angle missing, while its neighbours keep their values.
    pf32[2 * 3 - 1] = -0.0f;  // band 3, azimuth
    ASSERT_TRUE(file.writeDatarow(row, *m_pSetup));
    ASSERT_EQ(file.finalizeRecfile(*m_pSetup), 1);
    file.closeFile();
    const std::string strPath = (m_Root / file.finalPathname()).string();
    EXPECT_EQ(verifyChecksum(strPath, m_strSettings), "OK\n");
    const std::string strText = readFileBytes(strPath);
    // The device type is the set's own text.
    EXPECT_NE(strText.find(std::string("\r\n\tNoise Locator:  \t") + NoiseLocType.getReportText(CNoiseLocType::KT9) +
                           ", SNo. NL-77, FW2.1\r\n"),
              std::string::npos)
        << strText;
    // The title is passed with its CR LF, and the data row is the fourth line below it.
    const std::vector<std::string> fields = fieldsOf(rowAfter(strText, "# Noise Locator Log Results (A-Weighted)\r\n", 3));
    // Field 0 is the empty text before the first tab, fields 1 to 4 lead the row, and 32 values
    // follow. The broadband values take fields 5 to 8 and bands 1 to 7 the groups of four from
    // field 9 on.
    ASSERT_EQ(fields.size(), 1u + 4u + 32u);
    EXPECT_EQ(fields[1], "2024-06-03  ");
    // Broadband: Lp float 32, Li 31, azimuth 29, elevation 30.
    EXPECT_EQ(fields[5], "       132.0");
    EXPECT_EQ(fields[6], "       131.0");
    // Angles are written as whole numbers and levels with one decimal, both right-aligned in
    // twelve characters.
    EXPECT_EQ(fields[7], "         129");
    EXPECT_EQ(fields[8], "         130");
    // Band b: b + 21, b + 14, 2b - 1, 2b; band 3's azimuth is missing.
    const unsigned b = 3;
    // For band 3 the level is float 24, so field 17 reads 124.0; the next field comes from float
    // 17 and reads 117.0.
    EXPECT_EQ(fields[5 + 4 * b], "       " + std::to_string(100 + b + 21) + ".0");
    EXPECT_EQ(fields[6 + 4 * b], "       " + std::to_string(100 + b + 14) + ".0");
    // A missing angle takes eight characters instead of twelve, so the columns behind it shift in
    // such a row.
    EXPECT_EQ(fields[7 + 4 * b], "     -.-") << "4 characters narrower";
    // The elevation, float 6, still reads 106: a missing azimuth does not blank the other angle of
    // the band.
    EXPECT_EQ(fields[8 + 4 * b], "         " + std::to_string(100 + 2 * b));
}

// Starts a second log while the first is open. The first has to be finalised with a valid
// checksum, and the second then runs to its regular end.
TEST_F(CStateOfHealthFilesTest, TheStateOfHealthLogWritesItsItemsAndTerminatesAnOpenLog)
{
    CRecordingStateOfHealth soh;
    ASSERT_TRUE(soh.beginLogging(*m_pSetup, CFileCtrlBase::FLAG_NO_PUSH));
    soh.writeStateOfHealthData(record(1));
    // The name is kept here because the next beginLogging makes soh.file() stand for the second
    // log.
    const std::string strFirst = soh.file().finalPathname();
    // An open log does not make the new start fail: the call reports the error, closes the old
    // file properly and returns true.
    ASSERT_TRUE(soh.beginLogging(*m_pSetup, CFileCtrlBase::FLAG_NO_PUSH));
    EXPECT_EQ(m_Log.count(ERROR, "Start SOH logging: Logging already started but not terminated, forced termination!"), 1u);
    EXPECT_EQ(verifyChecksum((m_Root / strFirst).string(), m_strSettings), "OK\n");
    soh.writeStateOfHealthData(record(3));
    soh.terminateLogging(*m_pSetup);
    const std::string strText = readFileBytes(m_Root / strFirst);
    const std::vector<std::string> titles = fieldsOf(rowAfter(strText, "# State of Health Log Results\r\n", 0));
    // Three leading fields come before the 17 items, so the items have the indices 3 to 19.
    // Latitude and longitude are separate columns here.
    ASSERT_EQ(titles.size(), 3u + 17u);
    EXPECT_EQ(titles[3], "BatterySOC");
    EXPECT_EQ(titles[9], "GpsLatitude ");
    EXPECT_EQ(titles[10], "GpsLongitude");
    EXPECT_EQ(titles[19], "CicDeltaF2");
    // The row at offset 2 is the first data row; one line lies between it and the titles.
    const std::vector<std::string> row = fieldsOf(rowAfter(strText, "# State of Health Log Results\r\n", 2));
    ASSERT_EQ(row.size(), 20u);
    // Every field is padded to its title's column.
    for (unsigned i = 3; i < row.size(); ++i)
        EXPECT_EQ(row[i].size(), titles[i].size()) << titles[i];
    // For a field of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the result
    // is the empty string that the checks below expect.
    auto trimmed = [](const std::string& str) { return str.substr(0, str.find_last_not_of(' ') + 1); };
    EXPECT_EQ(trimmed(row[3]), "87.0");
    EXPECT_EQ(trimmed(row[4]), "Running");
    EXPECT_EQ(trimmed(row[6]), "") << "an undefined voltage is empty";
    EXPECT_EQ(trimmed(row[7]), "0.004");
    EXPECT_EQ(trimmed(row[9]), "") << "no fix: no latitude";
    EXPECT_EQ(trimmed(row[16]), "") << "no CIC time";
    // The CIC level is written although the CIC time is empty, so the two fields are handled
    // independently.
    EXPECT_EQ(trimmed(row[18]), "0.25");
    // The second log is read after terminateLogging, when finalPathname gives the name of the
    // finished file. Its record has fix 3, so the position is filled in.
    const std::vector<std::string> fixed = fieldsOf(rowAfter(readFileBytes(m_Root / soh.file().finalPathname()),
                                                             "# State of Health Log Results\r\n", 2));
    ASSERT_EQ(fixed.size(), 20u);
    // Six decimals, left-aligned and padded to the twelve characters of the title.
    EXPECT_EQ(fixed[9], "48.123457   ");
    EXPECT_EQ(fixed[10], "11.500000   ");
    EXPECT_EQ(verifyChecksum((m_Root / soh.file().finalPathname()).string(), m_strSettings), "OK\n");
}

TEST_F(CStateOfHealthFilesTest, TheStreamSendsHeaderAndRecordsUntilEightAreOpen)
{
    CRecordingStateOfHealth soh;
    CDataStreamingQueryData::SData query{};
    query.Header.ChannelId = CStreamingChannelId::SOH;
    query.Header.PackagingMode = CStreamPackagingMode::ASCII_TEXT;
    query.Header.ConnectionId = 4;
    // The query is answered with the header alone, because no record has been written yet; the
    // binary query further down finds one and sends it as well.
    soh.doStreamingQueryData(query);
    auto begin = m_Capture.of(C::BEGIN_OF_STREAM);
    ASSERT_EQ(begin.size(), 1u);
    const std::string strBegin = begin[0].text();
    const std::size_t semi = strBegin.find(';');
    // The ten characters from the first semicolon on are the interval of 60000 ms and the 18
    // items. The list of names starts right behind them, and a further semicolon divides it from
    // the units.
    EXPECT_EQ(strBegin.substr(semi, 10), ";60000;18;");
    const std::string strLists = strBegin.substr(semi + 10);
    const std::size_t split = strLists.find(';');
    ASSERT_NE(split, std::string::npos);
    EXPECT_EQ(strLists.substr(0, split),
              "LocalTime|TimeZone|BatterySOC|RunStatus|WeatherStations|VDcIn|IPhantom|FreeStorage|GpsLocation|"
              "Temperature|AirPressure|PowerSource|ClockSource|CpuTemperature|CicTime|CicStatus|CicDeltaF1|CicDeltaF2");
    // There is one unit for each of the 18 names, in the same order, with "-" where an item has
    // none.
    EXPECT_EQ(strLists.substr(split + 1), "-|-|%|-|-|V|A|MB|deg|degC|hPa|-|-|degC|-|-|dB|dB");

    soh.writeStateOfHealthData(record(3));
    const auto data = m_Capture.of(C::DATA);
    ASSERT_EQ(data.size(), 1u);
    const std::string strLine = data[0].text();
    // The time stamp is in milliseconds: thirteen digits and the semicolon make the 14 characters
    // compared.
    EXPECT_EQ(strLine.substr(0, 14), std::to_string(kJune3rd2024Noon) + ";");
    // 18 items need 17 separators. The position is a single item with a blank between latitude and
    // longitude, unlike the two columns of the log.
    EXPECT_EQ(std::count(strLine.begin(), strLine.end(), '|'), 17) << strLine;
    EXPECT_NE(strLine.find("|48.123457 11.500000|"), std::string::npos) << strLine;

    // Without acknowledgements: the header and seven records fill the window.
    for (unsigned i = 0; i < 10; ++i)
        soh.writeStateOfHealthData(record(3));
    // Eleven records were written in all. The header and seven records make eight open messages;
    // the next record stops the stream, and the later ones cause neither a second error nor a
    // second close.
    EXPECT_EQ(m_Capture.of(C::DATA).size(), 7u);
    EXPECT_EQ(m_Log.count(ERROR, "SOH streaming: Internal buffer limit exceeded - streaming stopped!"), 1u);
    EXPECT_EQ(m_Capture.closes(), 1u);

    // Binary: a header of 124 bytes announcing the 132-byte blocks it sends.
    m_Capture.take();
    // The stream was stopped above, so this also shows that a new query on the same object starts
    // it again.
    query.Header.PackagingMode = CStreamPackagingMode::BINARY;
    soh.doStreamingQueryData(query);
    ASSERT_EQ(m_Capture.of(C::BEGIN_OF_STREAM).size(), 1u);
    const auto header = m_Capture.of(C::BEGIN_OF_STREAM)[0];
    EXPECT_EQ(header.data.NumOfBytes, 124u);
    uint32_t au32[3] = {};
    // The three words begin at byte 8 of the header. Copying them avoids reading integers at an
    // address that may not be aligned for them.
    std::memcpy(au32, header.data.Data + 8, sizeof(au32));
    EXPECT_EQ(au32[0], 60000u);
    // The binary form announces 19 items where the text form has 18.
    EXPECT_EQ(au32[1], 19u);
    EXPECT_EQ(au32[2], 132u);
    ASSERT_EQ(m_Capture.of(C::DATA).size(), 1u) << "the held record follows at once";
    // The block has exactly the size that the header announced, so a receiver can cut the data by
    // that number.
    EXPECT_EQ(m_Capture.of(C::DATA)[0].data.NumOfBytes, 132u);

    auto bad = record(4);
    m_Log.clear();
    soh.writeStateOfHealthData(bad);
    EXPECT_EQ(m_Log.count("CGpsFixStatus: EnumMember >= 4"), 1u);
}

TEST(CSpectrumRefDataTest, BandCountsAndFrequencies)
{
    // The index runs from the coarsest to the finest resolution. 12, 36 and 132 are also the block
    // widths that the spectrum log shows for 1/1, 1/3 and 1/12 octaves.
    EXPECT_EQ(CSpectrumRefData::getFreqArrayCount(0), 12u);
    EXPECT_EQ(CSpectrumRefData::getFreqArrayCount(1), 36u);
    EXPECT_EQ(CSpectrumRefData::getFreqArrayCount(2), 66u);
    EXPECT_EQ(CSpectrumRefData::getFreqArrayCount(3), 132u);
    // Bands count from 0 at 8 Hz and double each time, which puts 1 kHz at index 7.
    EXPECT_FLOAT_EQ(CSpectrumRefData::getFreqValue(0, 7), 1000.0f);
    // Index 12 is the first one past the twelve octave bands. It gives negative zero, the same
    // mark as a missing value; since -0.0f == 0.0f is true, the sign bit has to be checked
    // separately.
    const float f32 = CSpectrumRefData::getFreqValue(0, 12);
    EXPECT_TRUE(f32 == 0.0f && std::signbit(f32)) << "beyond the count";
}
}  // namespace
}  // namespace state_of_health_files_test
}  // namespace zeltest
