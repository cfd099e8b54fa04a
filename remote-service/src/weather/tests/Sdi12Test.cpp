// The SDI-12 bus against a simulated bus on a pseudo-terminal: which driver
// an identification gets, the scan, the set-up commands, the replies, the
// power line and the SDI-12 thread with its polling.

#include "weather/Sdi12Mgr.h"
#include "weather/Sdi12Port.h"
#include "weather/Sdi12Sensors.h"
#include "weather/Sdi12Thread.h"
#include "weather/tests/FakeStations.h"

#include "KoltThreadIds.h"
#include "LogCapture.h"
#include "PollUntil.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace sdi12_test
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

// Commands from the index on.
std::vector<std::string> commandsFrom(const CPtyStation& station, std::size_t first)
{
    // The texts are held in a local list, so erasing from it leaves the station's own record
    // alone.
    std::vector<std::string> texts = station.commandTexts();
    // The index is clamped to the size, as erasing past the end is undefined. With three texts and
    // an index of 5 the minimum is 3, so all three go and the result is empty.
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(std::min(first, texts.size())));
    return texts;
}

// A transmitter that has wind values only: "0R2!" and "0R3!" get the address alone.
SFakeSdi12Device windOnly(const std::string& strVendorModel, const std::string& strSerial)
{
    // One device serves both drivers: the Vaisala ones read their wind with "R1", the LCJ one with
    // "R0". The two replies differ in every value, so an average direction of 240 or 20 tells
    // which command was used.
    SFakeSdi12Device device;
    device.strIdentification = sdi12Identification(strVendorModel, strSerial);
    device.replies["R1"] = "+236+240+246+0.5+0.7+0.9";
    device.replies["R0"] = "+10+20+30+1.5+2.5+3.5";
    return device;
}

// The GPIO line of the bus power as the kernel shows it.
class CPowerLine
{
public:
    // The files have to be there before the SDI-12 thread is made, because the power is switched
    // on along with its port object. The line starts as an output at 0, which is power off.
    explicit CPowerLine(const CTempRoot& root) : m_Folder(root / "/sys/class/gpio/gpio137")
    {
        std::filesystem::create_directories(m_Folder);
        write("direction", "out\n");
        write("value", "0\n");
        // The unnamed stream creates an empty file and closes it at the end of the statement.
        std::ofstream(root / "/sys/class/gpio/export");
    }
    // Gives the whole file with its line end, or an empty string if it cannot be read. Callers
    // compare only the first character through substr(0, 1), which is valid on an empty string
    // too.
    std::string value() const
    {
        std::ifstream in(m_Folder / "value");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Changes the line without telling the thread, which can notice it only by reading the file
    // again.
    void switchOff() const { write("value", "0\n"); }

private:
    // Opening truncates the file, and the temporary stream is flushed and closed at the end of the
    // statement, so a reader that comes afterwards sees the new text alone.
    void write(const char* pszFile, const char* pszText) const { std::ofstream(m_Folder / pszFile) << pszText; }
    std::filesystem::path m_Folder;
};

// The port and the manager on the simulated bus, driven from the test's thread.
class WeatherSdi12Bus : public testing::Test
{
protected:
    // The members are built before this runs, so the simulated bus already exists when the port is
    // opened. A failed assertion here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(m_Port.openPort()); }

    // The order of the members matters: the root comes first and outlives the rest, and the
    // manager is built from the port and so has to follow it.
    CTempRoot m_Root;
    CLogCapture m_Log;
    CFakeSdi12Bus m_Bus;
    ZeSdi12 m_Port;
    ZeSdi12Mgr m_Mgr{m_Port};
};
}  // namespace

TEST(WeatherSdi12Factory, TheIdentificationChoosesTheDriver)
{
    CTempRoot root;
    CLogCapture log;
    // The port is never opened here: creating a driver object sends nothing on the bus.
    ZeSdi12 port;
    struct SCase
    {
        std::string strIdentification;
        // A plain int, so that -1 fits beside the enum values. It is cast to the enum only after
        // the negative case has been left.
        int iType;  // -1: no driver
        const char* pszSerial;
    };
    // The strings are laid out as the reply to an identify command: the address, two digits of the
    // protocol version, then vendor and model, then the serial number.
    const SCase aCases[] = {
        {"0" + sdi12Identification("VAISALA_WXT530", "K1230012"), CWeatherSensorType::VAISALA, "K1230012"},
        {"1" + sdi12Identification("VAISALA_WMT530", "M77"), CWeatherSensorType::VAISALA, "M77"},
        {"0" + sdi12Identification("LCJ_CAPTCV7   ", "CV0042"), CWeatherSensorType::LCJ_CAPTEURS, "CV0042"},
        // Too short to carry a serial number: none, rather than a read past the end.
        {"013VAISALA_WXT530", CWeatherSensorType::VAISALA, ""},
        {"0" + sdi12Identification("ACME____WIND01", "1"), -1, ""},
        {"", -1, ""},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE("identification \"" + c.strIdentification + "\"");
        const std::unique_ptr<ZeSdi12SensorBase> pSensor = ZeSdi12Fct::createSensorObject(c.strIdentification, port, 1);
        // Without a driver there is no object to look into, so the case ends before the checks
        // that dereference it.
        if (c.iType < 0)
        {
            EXPECT_EQ(pSensor, nullptr);
            continue;
        }
        ASSERT_NE(pSensor, nullptr);
        EXPECT_EQ(pSensor->getType(), static_cast<CWeatherSensorType::Enum>(c.iType));
        EXPECT_EQ(pSensor->getSerial(), c.pszSerial);
        // The first three characters, address and version, are cut off: "013VAISALA_WXT530" leaves
        // "VAISALA_WXT530".
        EXPECT_EQ(pSensor->getIdentification(), c.strIdentification.substr(3));
        // The address comes from the argument and not from the text: three of the four
        // identifications that get a driver begin with "0", and the object still reports 1.
        EXPECT_EQ(pSensor->address(), 1u);
    }
    // The two cases without a driver log different warnings, one with the unknown identification
    // and one for the empty string. The four others log one creation each.
    EXPECT_EQ(log.count(WARNING, "Unknown sdi12 device, unable to create object: 013ACME____WIND01"), 1u);
    EXPECT_EQ(log.count(WARNING, "Attempt to create SDI-12 sensor device object without identification"), 1u);
    EXPECT_EQ(log.count(INFO, "SDI-12 sensor device object created for"), 4u);
}

TEST_F(WeatherSdi12Bus, SetUpForTheIntervalSendsTheExtendedCommandsInOrder)
{
    SFakeSdi12Device wxt = fakeWxt530();
    // The reply keys leave out the address and the closing "!". The address is put in front when
    // the device answers, which is why the settings read back below begin with "0XU" and "0XWU".
    wxt.replies["XXU"] = "XU,A=0,M=R,T=0,C=1,I=0,B=1200,D=7,P=E,S=1";
    wxt.replies["XWU"] = "XWU,R=11111100&01001000,I=5,A=60,G=1,U=M,D=0,N=W,F=4";
    m_Bus.setDevice(0, wxt);
    m_Mgr.scanAllSensors(60000);

    // Both addresses are identified before the set-up begins. Each settings group is read, written
    // and read again, and the writes go out even where the reply already shows the wanted value,
    // as with M=R and I=0. "0R2!" and "0R3!" come before the "0XTU" and "0XRU" groups because
    // their answers decide whether these groups are sent at all.
    const std::vector<std::string> expected = {
        "0I!",
        "1I!",
        "0XXU!",
        "0XXU,M=R,I=0!",
        "0XXU!",
        "0XWU!",
        "0XWU,R=1111110001001000!",
        "0XWU,I=5,A=60,G=1,F=4!",
        "0XWU,U=M!",
        "0XWU!",
        "0R2!",
        "0R3!",
        "0XTU!",
        "0XTU,R=1101000011010000!",
        "0XTU,I=5!",
        "0XTU,P=H,T=C!",
        "0XTU!",
        "0XRU!",
        "0XRU,R=1111110010000000,M=T,Z=A!",
        "0XRU,I=5!",
        "0XRU,U=M,S=M!",
        "0XRU!",
    };
    EXPECT_EQ(m_Bus.station().commandTexts(), expected);
    // The settings and capabilities belong to the concrete driver, so the manager's base pointer
    // is cast down. A null result would mean that the scan chose another driver.
    const auto* pSensor = dynamic_cast<const ZeSdi12SensorVaisalaWXT530*>(m_Mgr.getSensor(0));
    ASSERT_NE(pSensor, nullptr);
    EXPECT_EQ(pSensor->capabilities(), ZeVaisalaBase::CAP_PTU | ZeVaisalaBase::CAP_PRECIPITATION);
    EXPECT_EQ(pSensor->communicationSettings(), "0XU,A=0,M=R,T=0,C=1,I=0,B=1200,D=7,P=E,S=1");
    EXPECT_EQ(pSensor->windSettings(), "0XWU,R=11111100&01001000,I=5,A=60,G=1,U=M,D=0,N=W,F=4");
    // Both capability bits together make 3, the value in the log line.
    EXPECT_EQ(m_Log.count(DEBUG, "SDI-12 A0: Vaisala extended capabilities = 0x00000003"), 1u);
}

TEST_F(WeatherSdi12Bus, TheIntervalPicksTheUpdateAndAveragingTimes)
{
    struct SCase
    {
        uint32_t u32IntervalMs;
        const char* pszCommand;
    };
    // The averaging time follows the interval in seconds, with steps in between: 7000 ms gives
    // A=10, 15000 ms gives A=15. The update time grows with it, up to I=360 for an hour. Two hours
    // is beyond the table's range and falls back to I=5 and A=60, the same pair that 60000 ms
    // gets.
    const SCase aCases[] = {
        {1000, "0XWU,I=1,A=1,G=1,F=4!"},        {5000, "0XWU,I=1,A=5,G=1,F=4!"},
        {7000, "0XWU,I=1,A=10,G=1,F=4!"},       {15000, "0XWU,I=2,A=15,G=1,F=4!"},
        {300000, "0XWU,I=30,A=300,G=1,F=4!"},   {3600000, "0XWU,I=360,A=3600,G=1,F=4!"},
        {7200000, "0XWU,I=5,A=60,G=1,F=4!"},
    };
    // A transmitter without PTU and precipitation: no "0XTU" and "0XRU" commands.
    m_Bus.setDevice(0, windOnly("VAISALA_WMT530", "W1"));
    m_Bus.setDevice(1, windOnly("VAISALA_WMT530", "W2"));  // answers at once, then is dropped
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.u32IntervalMs << " ms");
        // Every round scans the same bus again, so the list is emptied first. Otherwise the fixed
        // index below would point into an earlier round.
        m_Bus.station().clearCommands();
        m_Mgr.scanAllSensors(c.u32IntervalMs);
        const std::vector<std::string> commands = m_Bus.station().commandTexts();
        // Twelve are two identifications, three "0XXU", five "0XWU" and the two probes "0R2!" and
        // "0R3!". The fourth has to hold before index 7, the third "0XWU" command, is read, so a
        // different count ends the test.
        ASSERT_EQ(commands.size(), 12u);
        EXPECT_EQ(commands[7], c.pszCommand);
    }
}

TEST_F(WeatherSdi12Bus, WhenTwoAddressesAnswerOnlyAddressZeroStays)
{
    m_Bus.setDevice(0, windOnly("LCJ_CAPTCV7   ", "CV1"));
    m_Bus.setDevice(1, fakeWxt530("K2"));
    m_Mgr.scanAllSensors(60000);
    EXPECT_EQ(m_Mgr.getSensorCount(), 1u);
    // The sensors are walked by address: first the lowest one, then the next from there, with -1
    // as the end.
    EXPECT_EQ(m_Mgr.getFirstSensor(), 0);
    EXPECT_EQ(m_Mgr.getNextSensor(), -1);
    EXPECT_EQ(m_Mgr.getSensor(1), nullptr);
    EXPECT_EQ(m_Mgr.getSensor(7), nullptr);
    // The first two commands are the identifications, and "1I!" rightly begins with '1'. The check
    // therefore starts at index 2.
    for (const std::string& strCommand : commandsFrom(m_Bus.station(), 2))
        EXPECT_NE(strCommand[0], '1') << strCommand << ": the dropped transmitter is not set up";

    CWeatherSensorListEntry::SData entry{};
    m_Mgr.getSensorListData(0, entry);
    EXPECT_EQ(entry.SensorType, CWeatherSensorType::LCJ_CAPTEURS);
    EXPECT_EQ(entry.Descr.Interface, CWeatherSensorInterface::SDI_12);
    EXPECT_EQ(entry.Descr.Address, 0u);
    EXPECT_STREQ(entry.SerialNumber, "CV1");

    // Only address 1 answers: it stays.
    m_Bus.removeDevice(0);
    // A new scan replaces the result of the last one. The remaining transmitter keeps address 1 as
    // its index and does not move to slot 0.
    m_Mgr.scanAllSensors(60000);
    EXPECT_EQ(m_Mgr.getFirstSensor(), 1);
    m_Mgr.getSensorListData(1, entry);
    EXPECT_EQ(entry.SensorType, CWeatherSensorType::VAISALA);
    EXPECT_EQ(entry.Descr.Address, 1u);
    EXPECT_STREQ(entry.SerialNumber, "K2");
}

TEST_F(WeatherSdi12Bus, RepliesBecomeValuesAndResults)
{
    struct SCase
    {
        const char* pszName;
        const char* pszReply;  // to "0R1!"
        ZeSensorBase::EQueryDataResult eResult;
        bool bValues;
    };
    // The address in front of the reply counts as an item, so six values make seven items. One
    // missing or unreadable value spoils the whole group: "six items" still carries a minimum
    // speed of 0.5, yet that speed has to come out undefined.
    const SCase aCases[] = {
        {"seven items", "+236+240+246+0.5+0.7+0.9", ZeSensorBase::QUERY_OK, true},
        {"six items", "+236+240+246+0.5+0.7", ZeSensorBase::QUERY_INCOMPLETE, false},
        {"not a number", "+236+240+2a6+0.5+0.7+0.9", ZeSensorBase::QUERY_INCOMPLETE, false},
        {"silence", "<silent>", ZeSensorBase::QUERY_NO_ANSWER, false},
    };
    m_Bus.setDevice(0, windOnly("VAISALA_WXT530", "K1"));
    m_Mgr.scanAllSensors(60000);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // The reply is changed only after the scan, so the set-up is the same for all cases.
        m_Bus.setReply(0, "R1", c.pszReply);
        // A fresh zeroed entry for each case: an undefined value can then come only from this
        // query and not from the one before.
        CSensorWeatherData::SData entry{};
        EXPECT_EQ(m_Mgr.queryWeatherData(0, entry, false), c.eResult);
        // Interface and address are filled in for every outcome, so a failed entry can still be
        // matched to its transmitter.
        EXPECT_EQ(entry.Descr.Interface, CWeatherSensorInterface::SDI_12);
        EXPECT_EQ(entry.Descr.Address, 0u);
        EXPECT_EQ(entry.ExtCap.HasPtu, 0u);
        if (c.bValues)
        {
            EXPECT_EQ(entry.Wind.Values.DirectionMin, 236);
            EXPECT_EQ(entry.Wind.Values.DirectionAvg, 240);
            EXPECT_EQ(entry.Wind.Values.DirectionMax, 246);
            EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedMin, 0.5f);
            EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedAvg, 0.7f);
            EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedMax, 0.9f);
        }
        else
        {
            EXPECT_TRUE(isUndef(entry.Wind.Values.SpeedMin));
            EXPECT_TRUE(isUndef(entry.Wind.Values.SpeedMax));
            EXPECT_EQ(entry.Wind.Values.DirectionAvg, CWeatherWindDataValues::DIRECTION_UNDEFINED);
        }
    }

    CSensorWeatherData::SData entry{};
    m_Bus.station().clearCommands();
    // The last argument asks for default values, which is a result of its own and not a failure.
    EXPECT_EQ(m_Mgr.queryWeatherData(0, entry, true), ZeSensorBase::QUERY_DEFAULTS);
    EXPECT_TRUE(isUndef(entry.Wind.Values.SpeedAvg));
    EXPECT_TRUE(m_Bus.station().commandTexts().empty()) << "defaults need no bus traffic";

    // No sensor was found at address 1. The entry is reused from the query before, so the address
    // 1 checked below has to be written by this call.
    EXPECT_EQ(m_Mgr.queryWeatherData(1, entry, false), ZeSensorBase::QUERY_NO_ANSWER);
    EXPECT_EQ(entry.Descr.Address, 1u);
    EXPECT_EQ(entry.Wind.Values.DirectionAvg, 0) << "an empty slot gives a zeroed entry";
    EXPECT_EQ(m_Log.count(ERROR, "Query weather data: Lost sensor object for sdi-12 address 1"), 1u);
}

TEST_F(WeatherSdi12Bus, TheWorstGroupGivesTheResultOfAStationWithPtuAndPrecipitation)
{
    m_Bus.setDevice(0, fakeWxt530());
    m_Mgr.scanAllSensors(60000);
    CSensorWeatherData::SData entry{};
    EXPECT_EQ(m_Mgr.queryWeatherData(0, entry, false), ZeSensorBase::QUERY_OK);
    EXPECT_EQ(entry.ExtCap.HasPtu, 1u);
    EXPECT_EQ(entry.ExtCap.HasPrecipitation, 1u);
    EXPECT_FLOAT_EQ(entry.Ptu.Values.Temperature, 23.4f);
    EXPECT_FLOAT_EQ(entry.Ptu.Values.AirPressure, 1013.2f);
    EXPECT_FLOAT_EQ(entry.Precipitation.Values.RainIntensity, 1.5f);
    EXPECT_FLOAT_EQ(entry.Precipitation.Values.HailIntensity, 0.3f);

    // Too few values for the group: even the temperature, which is in the reply, becomes
    // undefined. The wind group of the same query is not affected.
    m_Bus.setReply(0, "R2", "+23.4+45.2");
    EXPECT_EQ(m_Mgr.queryWeatherData(0, entry, false), ZeSensorBase::QUERY_INCOMPLETE);
    EXPECT_TRUE(isUndef(entry.Ptu.Values.Temperature));
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedAvg, 0.7f);
    // "R2" is still incomplete at this point, so the result shows that a missing answer outranks
    // an incomplete one.
    m_Bus.setReply(0, "R3", "<silent>");
    EXPECT_EQ(m_Mgr.queryWeatherData(0, entry, false), ZeSensorBase::QUERY_NO_ANSWER);
    EXPECT_TRUE(isUndef(entry.Precipitation.Values.RainIntensity));

    // The CV7 reads its wind with "0R0".
    m_Bus.setDevice(0, windOnly("LCJ_CAPTCV7   ", "CV1"));
    // The driver is chosen during the scan. Without a new one the old Vaisala driver would go on
    // asking with "0R1!".
    m_Mgr.scanAllSensors(60000);
    m_Bus.station().clearCommands();
    EXPECT_EQ(m_Mgr.queryWeatherData(0, entry, false), ZeSensorBase::QUERY_OK);
    // A single command, because the scan found neither PTU nor precipitation values on this
    // transmitter.
    EXPECT_EQ(m_Bus.station().commandTexts(), std::vector<std::string>{"0R0!"});
    EXPECT_EQ(entry.Wind.Values.DirectionAvg, 20);
    EXPECT_FLOAT_EQ(entry.Wind.Values.SpeedMax, 3.5f);
    // The entry is reused and had this flag at 1, so the query has to clear it.
    EXPECT_EQ(entry.ExtCap.HasPtu, 0u);
}

namespace
{
// The SDI-12 thread on the simulated bus, with the power line under the root.
class WeatherSdi12Thread : public testing::Test
{
protected:
    static constexpr auto POWER_UP = 1500ms;
    static constexpr auto TICK = 100ms;  // polling every 300 ms

    void SetUp() override
    {
        // Taken before the thread object exists, and so before the power comes on. The time
        // measured from here is never shorter than the real power-up time, and the lower limit in
        // the test cannot fail by mistake.
        m_PowerOn = std::chrono::steady_clock::now();
        m_pThread = std::make_unique<CZeSdi12Thread>(WEATHER);
        // The waits are set before the thread runs, so that its first wait already uses them.
        m_pThread->setWaits({POWER_UP, TICK});
        ASSERT_EQ(m_pThread->createThread(), 0);
        m_pThread->start();
    }
    // Runs even if an assertion in SetUp failed. The thread object is made before the first
    // assertion, so the pointer is valid here.
    void TearDown() override
    {
        const auto start = std::chrono::steady_clock::now();
        m_pThread->terminate();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CPowerLine m_Power{m_Root};
    CFakeSdi12Bus m_Bus;
    std::chrono::steady_clock::time_point m_PowerOn;
    // Declared last and therefore destroyed first, while the bus, the power line and the root
    // still exist. It is a pointer because the thread is made in SetUp, after the power line's
    // files.
    std::unique_ptr<CZeSdi12Thread> m_pThread;
};
}  // namespace

TEST_F(WeatherSdi12Thread, TheFirstScanWaitsForThePowerUpALaterOneOnlyWhenThePowerWasOff)
{
    m_Bus.setDevice(0, windOnly("VAISALA_WXT530", "K1"));
    m_Bus.setDevice(1, windOnly("VAISALA_WXT530", "K2"));
    EXPECT_EQ(m_Power.value().substr(0, 1), "1") << "the power comes on with the port object";

    // The call returns after the scan, so the commands can be read straight away.
    m_pThread->initializeSDI12(60000, CKoltWeatherScanAttrib::SDI12, false);
    std::vector<CPtyStation::SCommand> commands = m_Bus.station().commands();
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0].strText, "0I!");
    EXPECT_EQ(commands[1].strText, "1I!");
    EXPECT_GE(commands[0].time - m_PowerOn, POWER_UP);

    CWeatherSensorsList::SData list{};
    // The second argument is the number of entries already in the list, and the result is the new
    // total. Two transmitters answered but only address 0 is kept: 1 + 1 = 2, with the new entry
    // at index 1.
    EXPECT_EQ(m_pThread->getSensorsList(list, 1), 2u);
    EXPECT_EQ(list.Sensors[1].Descr.Interface, CWeatherSensorInterface::SDI_12);
    EXPECT_EQ(list.Sensors[1].Descr.Address, 0u);
    EXPECT_STREQ(list.Sensors[1].SerialNumber, "K1");

    m_Bus.station().clearCommands();
    auto request = std::chrono::steady_clock::now();
    m_pThread->initializeSDI12(60000, CKoltWeatherScanAttrib::SDI12, false);
    commands = m_Bus.station().commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_LT(commands[0].time - request, POWER_UP) << "the bus is powered already";

    m_Power.switchOff();
    // The list is emptied before each scan, so that commands[0] is the first command of that scan
    // and its time can be set against the request.
    m_Bus.station().clearCommands();
    request = std::chrono::steady_clock::now();
    m_pThread->initializeSDI12(60000, CKoltWeatherScanAttrib::SDI12, false);
    commands = m_Bus.station().commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_GE(commands[0].time - request, POWER_UP);
    EXPECT_EQ(m_Power.value().substr(0, 1), "1");

    // Scan attribute 1 leaves the bus alone and lists nothing.
    m_Bus.station().clearCommands();
    m_pThread->initializeSDI12(60000, CKoltWeatherScanAttrib::SPDIF, false);
    EXPECT_TRUE(m_Bus.station().commandTexts().empty());
    EXPECT_EQ(m_pThread->getSensorsList(list, 0), 0u);
    CWeatherData::SData record{};
    m_pThread->getWeatherData(record, 0, false);
    EXPECT_EQ(record.NumOfEntries, 0u);
}

TEST_F(WeatherSdi12Thread, AShortIntervalIsPolledAndServedWithoutBusTraffic)
{
    m_Bus.setDevice(0, windOnly("VAISALA_WXT530", "K1"));
    m_pThread->initializeSDI12(1000, CKoltWeatherScanAttrib::SDI12, true);
    // What the bus records beyond this count is polling.
    const std::size_t setup = m_Bus.station().commands().size();

    // Polls about one polling period apart: the mean over four periods, as
    // a poll held up on a busy machine shortens the gap behind it.
    constexpr std::size_t POLLS = 6;
    ASSERT_TRUE(m_Bus.station().waitForCommands(setup + POLLS, 10s));
    const std::vector<CPtyStation::SCommand> polls = m_Bus.station().commands();
    for (std::size_t i = setup; i < setup + POLLS; ++i)
        EXPECT_EQ(polls[i].strText, "0R1!");
    // The first gap is left out: from the second to the sixth poll there are four gaps, hence
    // POLLS - 2. At 300 ms each that is 1200 / 4 = 300 ms, inside the limits below.
    const auto period = (polls[setup + POLLS - 1].time - polls[setup + 1].time) / (POLLS - 2);
    EXPECT_GE(period, 250ms);
    EXPECT_LT(period, 1000ms);

    // The request after a poll reads that poll, and the bus stays quiet.
    m_Bus.setReply(0, "R1", "+100+110+120+5.0+6.0+7.0");
    // Counted after the reply was changed, so the next command is sure to get the new one.
    const std::size_t before = m_Bus.station().commands().size();
    ASSERT_TRUE(m_Bus.station().waitForCommands(before + 1, 5s));
    // The record comes with one entry already in it, and the SDI-12 entry is added behind it at
    // index 1. That is why both counts are 2 further down. Index 1 starts out zeroed, so a
    // direction of 110 can come only from the bus.
    const auto request = [&] {
        CWeatherData::SData got{};
        got.NumOfEntries = 1;
        got.NumOfValid = 1;
        m_pThread->getWeatherData(got, 1, false);
        return got;
    };
    // The wait above ends when the command arrives, which is before its reply has been read. The
    // request is therefore repeated until the new value shows.
    ASSERT_TRUE(pollUntil([&] { return request().Sensors[1].Wind.Values.DirectionAvg == 110; }, 5s))
        << "the poll's reply is read and stored";
    const std::size_t now = m_Bus.station().commands().size();
    const CWeatherData::SData record = request();
    EXPECT_EQ(m_Bus.station().commands().size(), now);
    EXPECT_EQ(record.NumOfEntries, 2u);
    EXPECT_EQ(record.NumOfValid, 2u);
    EXPECT_EQ(record.Sensors[1].Descr.Interface, CWeatherSensorInterface::SDI_12);
    EXPECT_EQ(record.Sensors[1].Wind.Values.DirectionAvg, 110);

    // The end of the measurement stops the polling. A poll under way ends
    // first (a busy machine may stretch it): the count is taken once the bus
    // has been still for a polling period, and stays so for three more.
    m_pThread->onMeasurementClosed();
    const std::optional<std::size_t> stopped =
        countOnceStill([&] { return m_Bus.station().commands().size(); }, 3 * TICK);
    // The value is dereferenced below, so the test has to end here if the bus never became still.
    ASSERT_TRUE(stopped.has_value()) << "the polling went on";
    std::this_thread::sleep_for(9 * TICK);
    EXPECT_EQ(m_Bus.station().commands().size(), *stopped);
}

TEST_F(WeatherSdi12Thread, ALongIntervalQueriesOncePerRequestAndWaitsAtMostTwoAndAHalfSeconds)
{
    m_Bus.setDevice(0, fakeWxt530());
    m_pThread->initializeSDI12(60000, CKoltWeatherScanAttrib::SDI12, true);
    std::this_thread::sleep_for(4 * TICK);
    // Emptied after 400 ms, so that commands sent until then do not mix with those of the request.
    m_Bus.station().clearCommands();

    CWeatherData::SData record{};
    m_pThread->getWeatherData(record, 0, false);
    EXPECT_EQ(m_Bus.station().commandTexts(), (std::vector<std::string>{"0R1!", "0R2!", "0R3!"}));
    EXPECT_EQ(record.NumOfEntries, 1u);
    EXPECT_EQ(record.NumOfValid, 1u);
    EXPECT_FLOAT_EQ(record.Sensors[0].Ptu.Values.RelHumidity, 45.2f);

    // Defaults only: no bus traffic, and the entry counts as answered.
    m_Bus.station().clearCommands();
    // Cleared so that counts and values of the last answer cannot pass for this one.
    record = {};
    m_pThread->getWeatherData(record, 0, true);
    EXPECT_TRUE(m_Bus.station().commandTexts().empty());
    EXPECT_EQ(record.NumOfValid, 1u);
    EXPECT_TRUE(isUndef(record.Sensors[0].Wind.Values.SpeedAvg));

    // Three silent groups take three seconds on the bus; the request returns
    // after its 2500 ms.
    for (const char* pszGroup : {"R1", "R2", "R3"})
        m_Bus.setReply(0, pszGroup, "<silent>");
    record = {};
    const auto start = std::chrono::steady_clock::now();
    m_pThread->getWeatherData(record, 0, false);
    const auto took = std::chrono::steady_clock::now() - start;
    // The lower limit leaves 100 ms of slack below the 2500 ms. The upper one shows that the
    // request did not wait for the third group to time out.
    EXPECT_GE(took, 2400ms);
    EXPECT_LT(took, 3000ms) << "short of the three seconds the silent groups take";
    // The late answer reaches the next request.
    std::this_thread::sleep_for(1000ms);
    for (const char* pszGroup : {"R1", "R2", "R3"})
        m_Bus.setReply(0, pszGroup, "<silent>");
    record = {};
    m_pThread->getWeatherData(record, 0, false);
    // The transmitter stays in the record although it is silent. Only the valid count tells that
    // it gave no answer.
    EXPECT_EQ(record.NumOfEntries, 1u);
    EXPECT_EQ(record.NumOfValid, 0u) << "the transmitter stopped answering";
}
}  // namespace sdi12_test
