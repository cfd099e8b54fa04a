// The weather log and the weather stream file on real files, and the
// streaming of the weather channel.

#include "ScopedTz.h"
#include "recording/RecordingStreamServices.h"
#include "recording/WeatherFiles.h"
#include "recording/tests/ChecksumVerifier.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zeltest
{
namespace weather_files_test
{
namespace
{
namespace fs = std::filesystem;
using C = CStreamingContentId;

// The four flags say which optional signals the sensor has, in the order of ExtCap; the wind
// values are there without a flag. The serial number is cut to its field and stays terminated.
CWeatherSensorListEntry::SData sensor(uint32_t ptu, uint32_t temp, uint32_t rain, uint32_t score, const char* pszSerial)
{
    CWeatherSensorListEntry::SData e{};
    e.SensorType = 1;
    e.Descr = {CWeatherSensorInterface::SDI_12, 3};
    e.ExtCap = {ptu, temp, rain, score};
    std::snprintf(e.SerialNumber, sizeof(e.SerialNumber), "%s", pszSerial);
    return e;
}

// Holds one setup that the tests fill with sensors and then use for opening files and making rows.
// sensors() has to come before row(), which copies the list and the flags from the setup.
class CWeatherFilesTest : public testing::Test
{
protected:
    CWeatherFilesTest()
    {
        fs::create_directories(m_Root / kStreamMount);
        CRecordingPath::initializeRootFolder();
        auto pSlm = makeNoiseMonitoringSetup({CSlmLevelType::LAEQ});
        m_pSetup->SlmSetup = *pSlm;
        // One row a minute, the spacing in which most tests below write their rows.
        m_pSetup->LogIntervalMs = 60000;
    }

    void sensors(std::initializer_list<CWeatherSensorListEntry::SData> list)
    {
        // Clears the old list first, so that each call replaces it and does not add to it.
        m_pSetup->SensorsList = {};
        for (const auto& e : list)
            m_pSetup->SensorsList.Sensors[m_pSetup->SensorsList.NumOfSensors++] = e;
    }

    // Makes a row with the same values for every listed sensor. A test that needs a difference
    // changes the row afterwards.
    std::unique_ptr<CRecordingWeatherData::SData> row(uint32_t u32ElapsedMs, float f32Speed = 3.25f)
    {
        auto p = std::make_unique<CRecordingWeatherData::SData>();
        p->ElapsedMs = u32ElapsedMs;
        p->ListAndData.SensorsList = m_pSetup->SensorsList;
        for (unsigned i = 0; i < m_pSetup->SensorsList.NumOfSensors; ++i)
        {
            CSensorWeatherData::SData& d = p->ListAndData.WeatherData.Sensors[i];
            // The 0x7FFFFFFF in place of the average direction means no value: the text log shows
            // it as dashes, the text stream as -.-.
            d.Wind.Values = {f32Speed, 2.0f, 4.5f, 10, 0x7FFFFFFF, 350};
            d.Ptu.Values = {21.5f, 55.0f, 1013.2f, 0};
            d.Precipitation.Values = {1.5f, 0.25f};
            d.RainScore.Values = {2.0f};
            d.ExtCap = m_pSetup->SensorsList.Sensors[i].ExtCap;
        }
        return p;
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CScopedTz m_Tz{"UTC"};
    CStreamCapture m_Capture;
    std::unique_ptr<CInternalRecordingWeatherSetup> m_pSetup = std::make_unique<CInternalRecordingWeatherSetup>();
    // Initialised with m_Root, so it must stay declared after it. The checksum test needs the path
    // of this settings file.
    const std::string m_strSettings = writeProtectedSettings(
        m_Root, "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", "00000000000000000000000000000001");
};

// Writes one row for a sensor with wind only and one with everything, and compares the lines
// character by character. The order is fixed: header, rows, finalizeRecfile(), then closing, and
// only then the checksum.
TEST_F(CWeatherFilesTest, TheTextLogHasAColumnPerSignalOfEverySensor)
{
    auto plain = sensor(0, 0, 0, 0, "P1");
    auto full = sensor(1, 0, 1, 1, "F2");
    full.Units.Precipitation.HailIntensityUnit = 0;
    sensors({plain, full});
    CWeatherRecordingFile file;
    ASSERT_TRUE(file.openFile(*m_pSetup, CFileCtrlBase::FLAG_NO_PUSH));
    ASSERT_EQ(file.writeRecfileHeader(*m_pSetup), 1);
    auto pRow = row(61000, std::numeric_limits<float>::infinity());
    // The setup still lists the sensor with these signals, so its columns stay and only the values
    // of this row become -.-.
    pRow->ListAndData.WeatherData.Sensors[1].ExtCap.HasPtu = 0;  // no valid humidity this time
    ASSERT_TRUE(file.writeDatarow(*pRow, *m_pSetup));
    ASSERT_EQ(file.finalizeRecfile(*m_pSetup), 1);
    file.closeFile();
    const std::string strPath = (m_Root / file.finalPathname()).string();
    EXPECT_EQ(verifyChecksum(strPath, m_strSettings), "OK\n");
    const std::string strText = readFileBytes(strPath);
    EXPECT_NE(strText.find("\r\n\tSensor S1:      \tVaisala, SNo. P1, SDI-12 A3\r\n"), std::string::npos)
        << strText.substr(0, 600);
    const std::size_t title = strText.find("# Weather Log Results\r\n");
    ASSERT_NE(title, std::string::npos);
    std::vector<std::string> rows;
    for (std::size_t b = title + 23, e; (e = strText.find("\r\n", b)) != std::string::npos && rows.size() < 4; b = e + 2)
        rows.push_back(strText.substr(b, e - b));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0],
              "\tDate        \tTime        \t Speed_Min\t Speed_Avg\t Speed_Max\t   Dir_Min\t   Dir_Avg\t   Dir_Max"
              "\t          \t Speed_Min\t Speed_Avg\t Speed_Max\t   Dir_Min\t   Dir_Avg\t   Dir_Max\t      Temp"
              "\t  Humidity\t  Pressure\t  Rain_Int\t    Hail_Int\tRain_Score");
    // The hail unit widens its column to 13 characters.
    EXPECT_EQ(rows[2].substr(rows[2].size() - 24), "\t[hits/cm2_h]\t        []") << rows[2];
    // 61000 ms after noon is 12:01:01. The infinite speed is printed as 999.90, which keeps the
    // column width, and 0.25 with one decimal becomes 0.2.
    EXPECT_EQ(rows[3],
              "\t2024-06-03  \t12:01:01    \t    999.90\t      2.00\t      4.50\t        10\t       ---\t       350"
              "\t          \t    999.90\t      2.00\t      4.50\t        10\t       ---\t       350\t       -.-"
              "\t       -.-\t       -.-\t       1.5\t         0.2\t       2.0");
}

// Reads the binary header and blocks back, once without sensors and once with two that have
// different signals.
TEST_F(CWeatherFilesTest, TheStreamFileHoldsTheSensorsAndTheirSignalsAsFloats)
{
    for (const bool bNone : {true, false})
    {
        SCOPED_TRACE(bNone);
        // Without sensors a block is just its 4-byte time offset, and the file still has to be
        // valid.
        if (bNone)
            sensors({});
        else
            sensors({sensor(1, 0, 1, 1, "A1"), sensor(0, 1, 0, 0, "B2")});
        CNMStreamingWeatherRecFile file;
        ASSERT_TRUE(file.openFile(*m_pSetup, true, CFileCtrlBase::FLAG_NO_PUSH));
        for (unsigned i = 1; i <= 3; ++i)
            ASSERT_TRUE(file.writeDatarow(*row(60000 * i), *m_pSetup));
        file.closeFile();
        // The data starts at 4096, and the row count times the block size must equal both the
        // stored data size and the real one. Each table entry is a pair of sensor and signal: the
        // first sensor has 12 signals, so entry 11 is (0, 11) and entry 12 starts the second
        // sensor at (1, 0). The last value is the speed in the second block, right after its time
        // offset.
        const SPythonResult r = runPythonScript(R"(
import struct, sys
b = open(sys.argv[1], "rb").read()
d = 2096
bs = struct.unpack_from("<H", b, 22)[0]
print(b[8:12].decode(), struct.unpack_from("<H", b, 20)[0], bs, b[d:d+4].decode(), struct.unpack_from("<II", b, d + 4),
      struct.unpack_from("<II", b, d + 40), struct.unpack_from("<QQ", b, d + 48), b[3832:3836].decode(),
      struct.unpack_from("<I", b, 3836)[0])
print(struct.unpack_from("<I", b, 2088)[0] * bs == struct.unpack_from("<I", b, 4092)[0] == len(b) - 4096)
if bs > 4:
    print([struct.unpack_from("<II", b, d + 880 + 8 * i) for i in (0, 11, 12, 18)], b[d + 80 + 20:d + 80 + 22].decode(),
          struct.unpack_from("<4I", b, d + 80 + 72 + 0)[:2], struct.unpack_from("<f", b, 4096 + bs + 4)[0])
)",
                                                {(m_Root / file.finalPathname()).string()});
        ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
        if (bNone)
        {
            EXPECT_EQ(r.strOutput, "NMWD 2 4 DDWD (1728, 1640) (0, 0) (1717416000000, 1717416060000) PAD  224\nTrue\n");
            continue;
        }
        // (1, -, 1, 1) has 9 + 2 + 1 values, (-, 1, -, -) 7: 19 floats and the offset.
        EXPECT_EQ(r.strOutput, "NMWD 2 80 DDWD (1728, 1640) (2, 19) (1717416000000, 1717416060000) PAD  224\nTrue\n"
                               "[(0, 0), (0, 11), (1, 0), (1, 6)] A1 (1, 1) 3.25\n");
    }
}

// Writes five blocks and streams them as text and as binary, each time from the place
// findNextDataFile() found.
TEST_F(CWeatherFilesTest, TheWeatherChannelStreamsFromTheBlockAtTheRequestedTime)
{
    sensors({sensor(0, 1, 0, 0, "A1")});
    CNMStreamingWeatherRecFile file;
    ASSERT_TRUE(file.openFile(*m_pSetup, true, CFileCtrlBase::FLAG_NO_PUSH));
    // The speed equals the row number, so the blocks can be told apart; the second gets a negative
    // zero, which the text stream shows as a missing value.
    for (unsigned i = 1; i <= 5; ++i)
        ASSERT_TRUE(file.writeDatarow(*row(60000 * i, i == 2 ? -0.0f : 1.0f * i), *m_pSetup));
    file.closeFile();
    CNMWeatherStreamingHistory history;
    const std::string strRoot = std::string(kStreamMount) + CRecordingPath::getRootFolder();
    history.setupRootPath(strRoot.c_str(), static_cast<unsigned>(strRoot.size()));
    struct SCase
    {
        const char* pszName;
        long long ts;
        long long firstTime;
    };
    // Blocks at 12:01, 12:02, ... 12:05.
    const SCase cases[] = {
        {"before the first block", kJune3rd2024Noon, kJune3rd2024Noon + 60000},
        {"exactly at the third block", kJune3rd2024Noon + 180000, kJune3rd2024Noon + 180000},
        {"between two blocks", kJune3rd2024Noon + 130000, kJune3rd2024Noon + 180000},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // Empties the capture, so that data[0] below belongs to this request and not to the one
        // before.
        m_Capture.take();
        ASSERT_EQ(history.findNextDataFile(c.ts, "", "", 100), 0u);
        file.streamHistoryData(history, {CStreamPackagingMode::ASCII_TEXT, 3});
        const auto data = m_Capture.of(C::DATA);
        ASSERT_FALSE(data.empty());
        EXPECT_EQ(std::stoll(data[0].text()), c.firstTime);
    }
    m_Capture.take();
    // The search is repeated before each streaming, to set the history back to the first block.
    history.findNextDataFile(kJune3rd2024Noon, "", "", 100);
    file.streamHistoryData(history, {CStreamPackagingMode::ASCII_TEXT, 3});
    const auto data = m_Capture.of(C::DATA);
    ASSERT_EQ(data.size(), 5u);
    // Text mode sends one message per block, with its absolute time and two decimals even for the
    // whole-number directions.
    EXPECT_EQ(data[0].text(), std::to_string(kJune3rd2024Noon + 60000) + ";1.00|2.00|4.50|10.00|-.-|350.00|21.50");
    // The 13 digits of the time and the five characters after them make 18.
    EXPECT_EQ(data[1].text().substr(0, 18), std::to_string(kJune3rd2024Noon + 120000) + ";-.-|");
    const auto begin = m_Capture.of(C::BEGIN_OF_STREAM);
    ASSERT_EQ(begin.size(), 1u);
    // The begin message carries the time of the first block sent, not the start of the recording,
    // then the interval of 60000 ms, the sensor and its 7 signals with names and units.
    EXPECT_EQ(begin[0].text(), std::to_string(kJune3rd2024Noon + 60000) +
                                   ";60000;1;Vaisala;SDI-12.A3;A1;7;1|1|1|1|1|1|1;Speed_Min|Speed_Avg|Speed_Max|"
                                   "Dir_Min|Dir_Avg|Dir_Max|Temp;m/s|m/s|m/s|deg|deg|deg|degC");

    // Binary: the raw blocks and a begin header of 40 + 48 + 7 x 8 bytes.
    m_Capture.take();
    history.findNextDataFile(kJune3rd2024Noon, "", "", 100);
    file.streamHistoryData(history, {CStreamPackagingMode::BINARY, 3});
    ASSERT_EQ(m_Capture.of(C::BEGIN_OF_STREAM).size(), 1u);
    EXPECT_EQ(m_Capture.of(C::BEGIN_OF_STREAM)[0].data.NumOfBytes, 40u + 48u + 7u * 8u);
    // Binary mode packs the five blocks into one message. A block is the 4-byte offset and 7
    // floats, 32 bytes.
    ASSERT_EQ(m_Capture.of(C::DATA).size(), 1u);
    EXPECT_EQ(m_Capture.of(C::DATA)[0].data.NumOfBytes, 5u * 32u);
}
}  // namespace
}  // namespace weather_files_test
}  // namespace zeltest
