// The USB weather stations against simulated ones on pseudo-terminals: the
// Vaisala transmitter in its ASCII protocol and the DLG anemometer with its
// binary frames.

#include "weather/UsbLcjCapteursDlg.h"
#include "weather/UsbVaisala.h"
#include "weather/tests/DlgFrames.h"
#include "weather/tests/FakeStations.h"

#include "LogCapture.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

namespace usb_stations_test
{


using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
bool isUndef(float f)
{
    return isValueUndefined(f);
}

// A hex escape runs on as long as hex digits follow. R, V and S are none, so each command is two
// bytes, 0xFF and the letter; a letter from A to F would need a split literal.
const std::string kCmdReset = "\xFFR";
const std::string kCmdVersion = "\xFFV";
const std::string kCmdSample = "\xFFS";
}  // namespace

// Covers the choice of node by name, the order among several matches, and the log entries for no
// match and for a match that does not open.
TEST(WeatherUsbVaisala, TheFirstAdapterNamedForAVaisalaIsOpened)
{
    CTempRoot root;
    CLogCapture log;
    ZeUsbVaisala vaisala;
    EXPECT_FALSE(vaisala.openPort());
    EXPECT_EQ(log.count(DEBUG, "No Vaisala USB device found"), 1u);

    // Two stations, so that every node which must not be taken leads to the other one.
    CFakeVaisala station;
    CFakeVaisala other;
    other.station().linkAs("/dev_passthrough/ttyUSB10_Vaisala_two-digit");  // not the name of an adapter
    other.station().linkAs("/dev_passthrough/ttyUSB0_LCJCapteurs_77");
    other.station().linkAs("/dev_passthrough/ttyS0");
    // The name fits and sorts before ttyACM3, but it is a directory, so the search has to look at
    // the kind of entry too.
    std::filesystem::create_directories(root / "/dev_passthrough/ttyACM0_Vaisala_folder");
    station.station().linkAs("/dev_passthrough/ttyACM3_Vaisala_PTB330");
    other.station().linkAs("/dev_passthrough/ttyUSB4_Vaisala_WXT");  // sorted after ttyACM3
    ASSERT_TRUE(vaisala.openPort());
    EXPECT_EQ(vaisala.devicePath(), "/dev_passthrough/ttyACM3_Vaisala_PTB330");

    // A node whose station is gone: the open fails, logged with the path.
    station.station().unlinkAs("/dev_passthrough/ttyACM3_Vaisala_PTB330");
    // A dangling link: it is listed by name, but opening it gives error 2, no such file. ttyACM1
    // sorts before the working ttyUSB4, and the open does not move on to that one after the
    // failure.
    std::filesystem::create_symlink("/nonexistent/pts/99", root / "/dev_passthrough/ttyACM1_Vaisala_gone");
    ZeUsbVaisala another;
    EXPECT_FALSE(another.openPort());
    // The text to find stops after the error number, because the message behind it depends on the
    // system.
    EXPECT_EQ(log.count(ERROR, "Open Vaisala USB port /dev_passthrough/ttyACM1_Vaisala_gone failed (2 : "), 1u);
}

// Follows one transmitter through set-up, a node that will not open and a station that falls
// silent, and checks after each whether it still counts as available.
TEST(WeatherUsbVaisala, SetUpAsksTheSerialNumberFirstThenSendsThePlainCommands)
{
    CTempRoot root;
    CFakeVaisala station;
    station.station().linkAs("/dev_passthrough/ttyUSB0_Vaisala_WXT536");
    ZeUsbVaisala vaisala;
    ASSERT_TRUE(vaisala.openPort());
    ASSERT_TRUE(vaisala.initialSetup(60000));
    vaisala.closePort();

    // The list is compared as a whole, so order and number count. The settings commands 0XU, 0WU,
    // 0TU and 0RU are sent bare first, then with their new fields, then bare once more. 0R2 and
    // 0R3 are sent between the wind and the 0TU block.
    const std::vector<std::string> expected = {
        "0XF\r\n",
        "0XU\r\n",
        "0XU,M=P,I=0\r\n",
        "0XU\r\n",
        "0WU\r\n",
        "0WU,R=1111110001001000\r\n",
        "0WU,I=5,A=60,G=1,F=4\r\n",
        "0WU,U=M\r\n",
        "0WU\r\n",
        "0R2\r\n",
        "0R3\r\n",
        "0TU\r\n",
        "0TU,R=1101000011010000\r\n",
        "0TU,I=5\r\n",
        "0TU,P=H,T=C\r\n",
        "0TU\r\n",
        "0RU\r\n",
        "0RU,R=1111110010000000,M=T,Z=A\r\n",
        "0RU,I=5\r\n",
        "0RU,U=M,S=M\r\n",
        "0RU\r\n",
    };
    EXPECT_EQ(station.station().commandTexts(), expected);
    EXPECT_TRUE(vaisala.isSensorAvailable());
    EXPECT_EQ(vaisala.getSerial(), "V4130012");
    EXPECT_EQ(vaisala.ptuSettings(), "0TU");

    CWeatherSensorListEntry::SData entry{};
    vaisala.getSensorListData(entry);
    EXPECT_EQ(entry.SensorType, CWeatherSensorType::VAISALA);
    EXPECT_EQ(entry.Descr.Interface, CWeatherSensorInterface::USB);
    EXPECT_EQ(entry.Descr.Address, 0u);
    EXPECT_STREQ(entry.SerialNumber, "V4130012");
    EXPECT_EQ(entry.ExtCap.HasPtu, 1u);
    EXPECT_EQ(entry.ExtCap.HasPrecipitation, 1u);

    // A node that is there but does not open: no longer listed.
    station.station().unlinkAs("/dev_passthrough/ttyUSB0_Vaisala_WXT536");
    // The same name now leads nowhere. This failed open is enough to make the sensor unavailable,
    // although the set-up before had succeeded.
    std::filesystem::create_symlink("/nonexistent/pts/99", root / "/dev_passthrough/ttyUSB0_Vaisala_WXT536");
    EXPECT_FALSE(vaisala.openPort());
    EXPECT_FALSE(vaisala.isSensorAvailable());
    // This link was made by the test directly and is removed the same way, which frees the name
    // for the station again.
    std::filesystem::remove(root / "/dev_passthrough/ttyUSB0_Vaisala_WXT536");
    station.station().linkAs("/dev_passthrough/ttyUSB0_Vaisala_WXT536");

    // A transmitter that does not give its serial number is not set up.
    station.setReply("0XF", "<silent>");
    // Drops the commands of the first set-up, so that the list below shows the second one alone.
    station.station().clearCommands();
    ASSERT_TRUE(vaisala.openPort());
    EXPECT_FALSE(vaisala.initialSetup(60000));
    EXPECT_FALSE(vaisala.isSensorAvailable());
    // One request and nothing after it: without an answer to 0XF no settings are written to the
    // transmitter.
    EXPECT_EQ(station.station().commandTexts(), std::vector<std::string>{"0XF\r\n"});
}

TEST(WeatherUsbVaisala, RowsBecomeValuesAndTheResultTellsWhetherAllGroupsWereRead)
{
    CTempRoot root;
    CFakeVaisala station;
    station.station().linkAs("/dev_passthrough/ttyUSB0_Vaisala_WXT536");
    ZeUsbVaisala vaisala;
    ASSERT_TRUE(vaisala.openPort());
    // This set-up leaves the port open, so the queries follow without a re-open; the DLG set-up
    // further down closes it.
    ASSERT_TRUE(vaisala.initialSetup(60000));

    struct SCase
    {
        const char* pszName;
        const char* pszCommand;
        const char* pszReply;
        ZeSensorBase::EQueryDataResult eResult;
    };
    // A row changes the reply to a single command and names the result for the whole query. A
    // wrong unit, a foreign row and silence all come out as INCOMPLETE; the values checked below
    // tell them apart.
    const SCase aCases[] = {
        {"all groups", "0R2", "0R2,Ta=23.4C,Ua=45.2P,Pa=1013.2H", ZeSensorBase::QUERY_OK},
        {"Fahrenheit where Celsius was set", "0R2", "0R2,Ta=23.4F,Ua=45.2P,Pa=1013.2H",
         ZeSensorBase::QUERY_INCOMPLETE},
        {"another group's row", "0R2", "0R1,Dn=236D,Dm=240D,Dx=246D,Sn=0.5M,Sm=0.7M,Sx=0.9M",
         ZeSensorBase::QUERY_INCOMPLETE},
        {"silent wind", "0R1", "<silent>", ZeSensorBase::QUERY_INCOMPLETE},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CFakeVaisala* pStation = &station;
        // The good replies are put back before the row's own is set. In the other order the change
        // would be overwritten, and without this step it would carry over into the next row.
        pStation->setReply("0R1", "0R1,Dn=236D,Dm=240D,Dx=246D,Sn=0.5M,Sm=0.7M,Sx=0.9M");
        pStation->setReply("0R2", "0R2,Ta=23.4C,Ua=45.2P,Pa=1013.2H");
        pStation->setReply(c.pszCommand, c.pszReply);
        CSensorWeatherData::SData entry{};
        EXPECT_EQ(vaisala.queryWeatherData(entry), c.eResult);
        EXPECT_EQ(entry.ExtCap.HasPtu, 1u);
        EXPECT_EQ(entry.ExtCap.HasPrecipitation, 1u);
        // Checked for each row: the rain group is read although another group failed or did not
        // answer.
        EXPECT_FLOAT_EQ(entry.Precipitation.Values.RainIntensity, 1.5f);
        if (std::string(c.pszName) == "silent wind")
        {
            EXPECT_TRUE(isUndef(entry.Wind.Values.SpeedAvg));
            EXPECT_EQ(entry.Wind.Values.DirectionMax, CWeatherWindDataValues::DIRECTION_UNDEFINED);
        }
        else
        {
            EXPECT_EQ(entry.Wind.Values.DirectionMax, 246);
        }
        if (std::string(c.pszName) == "another group's row")
        {
            // The 0R2 request was answered with a wind row. It is not taken for temperature data,
            // and the wind values still come out right.
            EXPECT_TRUE(isUndef(entry.Ptu.Values.Temperature));
        }
        else
        {
            // With the wrong unit the value is kept; only the group fails.
            EXPECT_FLOAT_EQ(entry.Ptu.Values.Temperature, 23.4f);
            EXPECT_FLOAT_EQ(entry.Ptu.Values.RelHumidity, 45.2f);
            EXPECT_FLOAT_EQ(entry.Ptu.Values.AirPressure, 1013.2f);
        }
    }
}

TEST(WeatherUsbDlg, SetUpTakesTheSerialFromTheNodeAndTheTypeFromTheVersion)
{
    struct SCase
    {
        const char* pszVersion;
        uint32_t u32IntervalMs;
        CWeatherSensorType::Enum eType;
        // Expected for the rain type at five minutes, and not for the plain type at four.
        bool bIntermediate;
    };
    const SCase aCases[] = {
        {"DLG-RAIN V2.1", 300000, CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN, true},
        {"DLG V1.0", 240000, CWeatherSensorType::LCJ_CAPTEURS_DLG, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszVersion);
        CTempRoot root;
        CFakeDlg dlg(c.pszVersion);
        // The serial number is the part of the node name behind the last underscore; the commands
        // checked below contain no request for it.
        dlg.station().linkAs("/dev_passthrough/ttyUSB1_LCJCapteurs_A1B2C3");
        ZeUsbLcjCapteursDlg sensor;
        ASSERT_TRUE(sensor.openPort());
        ASSERT_TRUE(sensor.initialSetup(c.u32IntervalMs));
        EXPECT_FALSE(sensor.isOpen()) << "the set-up closes the port";
        // The reset comes before the version request, and nothing else is sent.
        EXPECT_EQ(dlg.station().commandTexts(), (std::vector<std::string>{kCmdReset, kCmdVersion}));
        EXPECT_EQ(sensor.getSerial(), "A1B2C3");
        EXPECT_EQ(sensor.getLogSensorString(), "LCJ Capteurs USB (Sonic-Anemo-Dlg) A1B2C3");
        // The version is kept as readable text, so its line end appears as the four characters
        // \r\n instead of two control bytes.
        EXPECT_EQ(sensor.versionText(), std::string(c.pszVersion) + "\\r\\n");
        EXPECT_EQ(sensor.getType(), c.eType);
        EXPECT_TRUE(sensor.isSensorAvailable());
        EXPECT_EQ(sensor.isIntermediateReadoutRequired(), c.bIntermediate);

        CWeatherSensorListEntry::SData entry{};
        sensor.getSensorListData(entry);
        EXPECT_EQ(entry.SensorType, c.eType);
        EXPECT_EQ(entry.ExtCap.HasTemperature, 1u);
        // Temperature is reported for both types, the rain score for the rain type alone.
        EXPECT_EQ(entry.ExtCap.HasRainScore, c.eType == CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN ? 1u : 0u);
        EXPECT_STREQ(entry.SerialNumber, "A1B2C3");
    }
}

// FT4711 is rejected as a serial number. The check comes before the first byte is sent, so the
// anemometer receives no reset either.
TEST(WeatherUsbDlg, AnUnprogrammedSerialNumberAbortsTheSetUp)
{
    CTempRoot root;
    CLogCapture log;
    CFakeDlg dlg;
    dlg.station().linkAs("/dev_passthrough/ttyUSB0_LCJCapteurs_FT4711");
    ZeUsbLcjCapteursDlg sensor;
    ASSERT_TRUE(sensor.openPort());
    EXPECT_FALSE(sensor.initialSetup(60000));
    EXPECT_FALSE(sensor.isSensorAvailable());
    EXPECT_TRUE(dlg.station().commandTexts().empty());
    EXPECT_EQ(log.count("LCJ Capteurs USB serial number seems not to be correctly programmed - setup aborted"), 1u);

    // A new object with no node left: that is logged at debug level, unlike a serial number that
    // is refused.
    ZeUsbLcjCapteursDlg none;
    dlg.station().unlinkAs("/dev_passthrough/ttyUSB0_LCJCapteurs_FT4711");
    EXPECT_FALSE(none.openPort());
    EXPECT_EQ(log.count(DEBUG, "No LCJ Capteurs Sonic-Anemo USB device found"), 1u);
}

// One sensor object goes through the whole sequence, and the expected values build on the frames
// before. Moving or dropping a query changes what later ones must return.
TEST(WeatherUsbDlg, QueriesAverageTheFramesAndABadFrameLeavesThePreviousResults)
{
    // The damaged frames hold 4.0 m/s around 180 degrees, far from the 2.0 m/s around north of
    // frame 0, so a damaged frame that was accepted would show at once.
    const std::vector<std::string> frames = dlgFrames({
        {{dlgWind(2.0, 350), dlgWind(2.0, 10)}},                      // 0
        {{dlgWind(4.0, 170), dlgWind(4.0, 190)}, 80, 65, EDlgDamage::CheckByte},  // 1
        {{dlgWind(4.0, 170), dlgWind(4.0, 190)}, 80, 65, EDlgDamage::Star},       // 2
        // Direction 13 at 1.0 m/s: the bytes 0x00 0x0D 0x0A, a CR LF in the middle.
        {{{0x00, 0x0D, 0x0A}, dlgWind(3.0, 13)}, 88, 60},              // 3
        {{}},                                                           // 4
        {{dlgWind(1.0, 90)}},                                           // 5
        {{dlgWind(3.0, 90)}},                                           // 6
    });
    CTempRoot root;
    CFakeDlg dlg("DLG V1.0");
    dlg.station().linkAs("/dev_passthrough/ttyUSB1_LCJCapteurs_A1B2C3");
    ZeUsbLcjCapteursDlg sensor;
    ASSERT_TRUE(sensor.openPort());
    ASSERT_TRUE(sensor.initialSetup(300000));
    // The set-up closed the port, so it must be opened again before the first query.
    ASSERT_TRUE(sensor.reopenPort());

    // Takes a whole frame or a list of pieces. The frame is queued before the query asks for it.
    // QUERY_OK is expected for damaged and empty frames too, so the values alone show that such a
    // frame was not used.
    const auto query = [&](const auto& frame) {
        dlg.queueFrame(frame);
        CSensorWeatherData::SData entry{};
        EXPECT_EQ(sensor.queryWeatherData(entry), ZeSensorBase::QUERY_OK);
        EXPECT_EQ(entry.ExtCap.HasTemperature, 1u);
        EXPECT_EQ(entry.ExtCap.HasRainScore, 0u);
        return entry;
    };
    CSensorWeatherData::SData entry = query(frames[0]);
    // 350 and 10 degrees average to 0 across north; a plain mean of the numbers would give 180,
    // the opposite direction.
    EXPECT_EQ(entry.Wind.Values.DirectionAvg, 0);
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedAvg, 2.0f);
    EXPECT_FLOAT_EQ(entry.Ptu.Values.Temperature, 25.0f);

    for (std::size_t i : {1u, 2u})
    {
        SCOPED_TRACE(i == 1 ? "wrong check byte" : "no star");
        entry = query(frames[i]);
        // Still the results of frame 0. Had the damaged frame counted, they would be 180 degrees
        // and 4.0 m/s.
        EXPECT_EQ(entry.Wind.Values.DirectionAvg, 0);
        EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedAvg, 2.0f);
    }

    // Its first piece ends with that CR LF; the frame is still read whole.
    const std::size_t split = frames[3].find("\r\n") + 2;
    // Makes sure that the CR LF found lies inside the data and is not the end of the frame;
    // otherwise the second piece would be empty and the test would prove nothing.
    ASSERT_LT(split, frames[3].size() - 2);
    entry = query(std::vector<std::string>{frames[3].substr(0, split), frames[3].substr(split)});
    EXPECT_EQ(entry.Wind.Values.DirectionMin, 13);
    // The mean of 1.0 and 3.0 m/s. The first sample contains the CR LF, so this value needs both
    // pieces.
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedAvg, 2.0f);
    EXPECT_FLOAT_EQ(entry.Ptu.Values.Temperature, 20.0f);
    EXPECT_FLOAT_EQ(entry.Ptu.Values.AirPressure, 12.5f);

    entry = query(frames[4]);
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedAvg, 2.0f) << "no samples: the last results";

    // An intermediate readout joins the next query's interval.
    dlg.queueFrame(frames[5]);
    // Reads frame 5 without returning a result; its 1.0 m/s is kept until the next query. Together
    // with the 3.0 m/s of frame 6 this gives minimum 1.0, mean 2.0 and maximum 3.0.
    sensor.intermediateQueryWeatherData();
    entry = query(frames[6]);
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedMin, 1.0f);
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedAvg, 2.0f);
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedMax, 3.0f);

    // A new measurement forgets the last results.
    sensor.onMeasStartReset();
    // The same empty frame gave the last results before. After the reset there are none to fall
    // back on, so the speed is undefined.
    entry = query(frames[4]);
    EXPECT_TRUE(isUndef(entry.Wind.Values.SpeedAvg));
    CSensorWeatherData::SData defaults{};
    sensor.getDefaultWeatherData(defaults);
    EXPECT_TRUE(isUndef(defaults.Wind.Values.SpeedMin));
    EXPECT_EQ(defaults.Wind.Values.DirectionAvg, CWeatherWindDataValues::DIRECTION_UNDEFINED);
    EXPECT_TRUE(isUndef(defaults.Ptu.Values.Temperature));
    EXPECT_TRUE(isUndef(defaults.RainScore.Values.RainScore));
}

TEST(WeatherUsbDlg, ARenamedNodeIsFoundAgainByItsSerialNumberAndTheAnemometerReset)
{
    CTempRoot root;
    CLogCapture log;
    CFakeDlg dlg;
    CFakeDlg stranger;
    dlg.station().linkAs("/dev_passthrough/ttyUSB1_LCJCapteurs_A1B2C3");
    ZeUsbLcjCapteursDlg sensor;
    ASSERT_TRUE(sensor.openPort());
    // Leaves the port closed and the serial number A1B2C3 known; the re-open below searches by
    // that number.
    ASSERT_TRUE(sensor.initialSetup(60000));

    // Unplugged and plugged in again: another number, and another anemometer
    // sorted before it.
    dlg.station().unlinkAs("/dev_passthrough/ttyUSB1_LCJCapteurs_A1B2C3");
    // ttyUSB0 sorts before ttyUSB3, so a search that took the first DLG node would open this
    // stranger.
    stranger.station().linkAs("/dev_passthrough/ttyUSB0_LCJCapteurs_Z9");
    dlg.station().linkAs("/dev_passthrough/ttyUSB3_LCJCapteurs_A1B2C3");
    dlg.station().clearCommands();
    ASSERT_TRUE(sensor.reopenPort());
    EXPECT_EQ(sensor.devicePath(), "/dev_passthrough/ttyUSB3_LCJCapteurs_A1B2C3");
    // A reset alone: the version is not asked again, and the stranger receives no byte.
    EXPECT_EQ(dlg.station().commandTexts(), std::vector<std::string>{kCmdReset});
    EXPECT_TRUE(stranger.station().commandTexts().empty());
    EXPECT_EQ(log.count(DEBUG, "Successfully re-open USB port after pathname recovery: "
                               "/dev_passthrough/ttyUSB3_LCJCapteurs_A1B2C3"),
              1u);
    sensor.closePort();

    // Gone for good: the re-open fails and nothing is reset.
    dlg.station().unlinkAs("/dev_passthrough/ttyUSB3_LCJCapteurs_A1B2C3");
    // The stranger's node is still there, but its serial number differs, so it is not taken as a
    // replacement.
    EXPECT_FALSE(sensor.reopenPort());
    EXPECT_TRUE(stranger.station().commandTexts().empty());
}
}  // namespace usb_stations_test
