// The accessory explorer: the list of connected accessories in its order,
// the detailed views with their value texts and units, what a running log
// holds back, and the thread's timers.

#include "LogCapture.h"
#include "PollUntil.h"
#include "TempRoot.h"
#include "pevent/PeriodicEvent.h"
#include "recording/AccessoryExplorer/ThreadAccessoryExplorer.h"
#include "threads/ThreadCommItf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace zeltest
{
namespace accessory_explorer_test
{
namespace
{
using DT = CAccessoryDeviceType;
using I = CAccessoryDetailedViewItem;

// The messages the explorer sends to the core, with their payloads.
class CCoreCapture final : public CThreadCommBase
{
public:
    // The payload is held as a copy of its bytes, so a test can read it long after the heap object
    // was freed.
    struct SMessage
    {
        CParams::Enum eParam;
        uint32_t u32Client;
        uint32_t u32Value;
        std::vector<uint8_t> payload;
    };
    CCoreCapture() : CThreadCommBase(MFCORE, 0, POLICY_OTHER) {}
    int createThread() override { return 0; }
    void start() override {}
    int terminate() override { return 0; }
    // Takes over the payload as a receiving thread would: copies it, then frees it. The lock is
    // needed because in the thread test this runs on the explorer's thread while the test thread
    // calls take().
    int send(CStdMsg& msg) override
    {
        SMessage m{msg.getParam(), msg.getClient(), msg.getUInt(), {}};
        if (msg.hasPayload())
        {
            const auto* p = static_cast<const uint8_t*>(msg.getpValue());
            m.payload.assign(p, p + msg.hheapobj().getAllocatedSize());
            msg.freePayload();
        }
        const std::lock_guard<std::mutex> lock(m_Lock);
        m_Messages.push_back(std::move(m));
        return 0;
    }
    // Empties the store, so each call returns just what was sent since the previous one.
    std::vector<SMessage> take()
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        std::vector<SMessage> v;
        v.swap(m_Messages);
        return v;
    }
    // Messages with another id are discarded too, because the store is emptied through take(). A
    // test that needs two kinds of message from one step has to call take() and sort them itself.
    std::vector<SMessage> of(CParams::Enum e)
    {
        std::vector<SMessage> v;
        for (SMessage& m : take())
            if (m.eParam == e)
                v.push_back(m);
        return v;
    }

protected:
    void _run() override {}

private:
    std::mutex m_Lock;
    std::vector<SMessage> m_Messages;
};

// Copies instead of casting, since a byte vector promises no alignment for TData. A payload that
// is too short fails the test, but is not read past its end; the rest of the record keeps its
// initial values.
template <class TData>
TData recordOf(const CCoreCapture::SMessage& m)
{
    TData d{};
    EXPECT_GE(m.payload.size(), sizeof(d));
    std::memcpy(&d, m.payload.data(), std::min(sizeof(d), m.payload.size()));
    return d;
}

// This bit pattern is negative zero, which compares equal to 0.0f. It can be told from a real zero
// by its bits, not by ==.
constexpr float kUndefined = std::bit_cast<float>(0x80000000u);

// The explorer's handlers, called as its thread's dispatch calls them.
class CAccessoryExplorerTest : public testing::Test
{
protected:
    CAccessoryExplorerTest()
    {
        m_Explorer.setCore(&m_Core);
        // addStation() uses this count as the index of the next free slot.
        m_pWeather->ListAndData.SensorsList.NumOfSensors = 0;
    }

    // Takes the place of the thread's handler table for messages that carry just a value and a
    // client. Records are handed to the update methods directly, and an id without a case here
    // fails the test.
    void dispatch(CParams::Enum e, unsigned u32Value = 0, uint32_t u32Client = 0)
    {
        CStdMsg msg(e, MFCORE, u32Value);
        msg.setClient(u32Client);
        CAccessoryExplorer& x = m_Explorer;
        switch (e)
        {
        case CParams::ACCESSORY_EXPLORER_CONTENT: x.onMsgRequestAccessoryContent(msg); break;
        case CParams::ACCESSORY_EXPLORER_ITEM_SELECTED: x.onMsgAccessoryItemAction(msg); break;
        case CParams::ACCESSORY_EXPLORER_SCROLL_TO_LIST_IDX: x.onMsgScrollAccessoryList(msg); break;
        case CParams::ACCESSORY_SCAN: x.onMsgAccessoryScan(msg); break;
        case CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED: x.onMsgDetailedViewClosed(msg); break;
        case CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_UPDATE_TICK: x.onMsgDetailedViewUpdateTick(msg); break;
        case CParams::ACCESSORY_KEYPAD_STATUS: x.updateKeypadStatus(u32Value); break;
        default: ADD_FAILURE() << "no handler in the test for " << e;
        }
    }
    // Delivers the current weather record as a heap payload. No run loop is at work here, so the
    // test frees the payload itself once the handler has returned.
    void scanFinished()
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(*m_pWeather));
        std::memcpy(h.dataptr(), m_pWeather.get(), sizeof(*m_pWeather));
        CStdMsg msg(CParams::WEATHER_SENSOR_ACCESSORY_SCAN_FINISHED, MFCORE, h);
        m_Explorer.onMsgAccessoryScanFinished(msg);
        msg.freePayload();
    }

    // Fills the same slot in two parallel arrays: the sensor list at the old count, and the
    // weather data at the new count minus one. The wind direction is marked undefined because a
    // field left at 0 would read as a direction.
    void addStation(uint32_t u32Type, uint32_t u32Interface, uint32_t u32Address, const char* pszSerial)
    {
        CWeatherSensorsList::SData& list = m_pWeather->ListAndData.SensorsList;
        CWeatherSensorListEntry::SData& s = list.Sensors[list.NumOfSensors++];
        s.SensorType = u32Type;
        s.Descr = {u32Interface, u32Address};
        std::snprintf(s.SerialNumber, sizeof(s.SerialNumber), "%s", pszSerial);
        m_pWeather->ListAndData.WeatherData.Sensors[list.NumOfSensors - 1].Wind.Values.DirectionAvg =
            CWeatherWindDataValues::DIRECTION_UNDEFINED;
    }

    // Gives every kind of accessory a presence, which makes six list entries: monitors, noise
    // locator, GPS, two stations and keypad. With the default fix of 1 the GPS is listed although
    // its view shows no position, even though coordinates are set.
    void connectAll(uint32_t u32GpsFix = 1)
    {
        m_Soh.NoiseLocInfo.Type = 1;
        std::snprintf(m_Soh.NoiseLocInfo.SerialNumber.String, 32, "NL-0042");
        std::snprintf(m_Soh.NoiseLocInfo.FwVersion.String, 32, "2.1.7");
        m_Soh.GpsLocation.FixStatus = u32GpsFix;
        m_Soh.GpsLocation.Latitude = 52.5200081;
        m_Soh.GpsLocation.Longitude = -13.404954;
        // 0.0042 A is chosen to show the scaling: the view prints it as 4 with the milli scale.
        m_Soh.IPhantom = 0.0042f;
        m_Soh.IPhantomUnit = CUnits::AMPERE_DC;
        m_Soh.VDcIn = 12.345f;
        m_Soh.VDcInUnit = CUnits::VOLT_DC;
        m_Soh.CpuTemperature = 47.26f;
        m_Soh.CpuTemperatureUnit = CUnits::DEG_CELSIUS;
        m_Explorer.updateSohData(m_Soh);
        addStation(1, CWeatherSensorInterface::USB, 0, "W1");
        addStation(3, CWeatherSensorInterface::SDI_12, 1, "W2");
        m_Explorer.updateWeatherData(*m_pWeather);
        dispatch(CParams::ACCESSORY_KEYPAD_STATUS, 1);
    }

    // The view that selecting the entry sends.
    CAccessoryDetailedDeviceInfo::SData select(unsigned index)
    {
        // Drops earlier messages, so that the one view expected below can only come from this
        // selection.
        m_Core.take();
        dispatch(CParams::ACCESSORY_EXPLORER_ITEM_SELECTED, index);
        const auto views = m_Core.of(CParams::ACCESSORY_EXPLORER_DETAILED_INFO);
        EXPECT_EQ(views.size(), 1u);
        // EXPECT_EQ does not stop the test, so an empty result must not be indexed; the caller
        // then gets an empty view.
        return views.empty() ? CAccessoryDetailedDeviceInfo::SData{} : recordOf<CAccessoryDetailedDeviceInfo::SData>(views[0]);
    }

    // Turns the used rows into "item=value" texts, so that one comparison covers their number,
    // order, names and values. Rows past NumberOfRows are left out.
    static std::vector<std::string> rowTexts(const CAccessoryDetailedDeviceInfo::SData& v)
    {
        std::vector<std::string> rows;
        for (unsigned i = 0; i < v.NumberOfRows; ++i)
            rows.push_back(std::string(AccessoryDetailedViewItem.getReportText(v.InfoRows[i].ItemKey)) + "=" +
                           v.InfoRows[i].ValueText.String);
        return rows;
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    // Declared before the explorer, which holds a pointer to it. Members are destroyed in reverse
    // order, so the core outlives the explorer.
    CCoreCapture m_Core;
    CAccessoryExplorer m_Explorer{ACCESSEXPL};
    CRecordingStateOfHealthData::SData m_Soh{};
    std::unique_ptr<CRecordingWeatherData::SData> m_pWeather = std::make_unique<CRecordingWeatherData::SData>();
};

TEST_F(CAccessoryExplorerTest, TheListShowsTheAccessoriesInTheirOrderAndNeverANinth)
{
    connectAll();
    dispatch(CParams::ACCESSORY_EXPLORER_CONTENT, 0, 5);
    auto lists = m_Core.of(CParams::ACCESSORY_EXPLORER_CONTENT);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].u32Client, 5u) << "the answer goes to the client that asked";
    auto list = recordOf<CAccessoryExplorerEntriesList::SData>(lists[0]);
    ASSERT_EQ(list.NumOfAllEntries, 6u);
    EXPECT_EQ(list.ViewPanStart, 0);
    // The stop index is inclusive: six entries give 0 to 5.
    EXPECT_EQ(list.ViewPanStop, 5);
    // Station details join vendor, serial number and connection. The address appears for SDI-12
    // alone: address 1 gives "A1", while the USB station shows none.
    const std::pair<uint32_t, const char*> expected[] = {
        {DT::SOH_MONITORS, ""},
        {DT::NOISE_LOCATOR, "Qor Audio, NL-0042, USB"},
        {DT::GPS, "USB"},
        {DT::WEATHER_STATION, "Vaisala, W1, USB"},
        {DT::WEATHER_STATION, "LCJ Capteurs, W2, SDI-12 A1"},
        {DT::KEYPAD, "Qor Audio, Digital I/O"},
    };
    for (unsigned i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.ListOfEntries[i].EntryType, expected[i].first);
        EXPECT_STREQ(list.ListOfEntries[i].ItemDetails.String, expected[i].second);
    }

    // Five stations make nine accessories: the keypad, last, stays out.
    for (const char* psz : {"W3", "W4", "W5"})
        addStation(2, CWeatherSensorInterface::SDI_12, 0, psz);
    m_Explorer.updateWeatherData(*m_pWeather);
    dispatch(CParams::ACCESSORY_EXPLORER_CONTENT, 0, 2);
    lists = m_Core.of(CParams::ACCESSORY_EXPLORER_CONTENT);
    // Exactly one list since the last look also means that the weather update sent none by itself.
    ASSERT_EQ(lists.size(), 1u);
    list = recordOf<CAccessoryExplorerEntriesList::SData>(lists[0]);
    // Monitors, noise locator and GPS take three places and the five stations the other five,
    // which fills all eight. The last station therefore stands at index 7, where the keypad would
    // be with fewer stations.
    EXPECT_EQ(list.NumOfAllEntries, 8u);
    EXPECT_EQ(list.ListOfEntries[7].EntryType, DT::WEATHER_STATION);
    EXPECT_STREQ(list.ListOfEntries[7].ItemDetails.String, "LCJ Capteurs, W5, SDI-12 A0");

    // Scrolling sends the window from the entry to every client.
    dispatch(CParams::ACCESSORY_EXPLORER_SCROLL_TO_LIST_IDX, 3);
    lists = m_Core.of(CParams::ACCESSORY_EXPLORER_CONTENT);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].u32Client, 0u);
    // The scroll asked for entry 3, but the window starts at 0 again, because everything after a
    // start at 3 would not fill it.
    list = recordOf<CAccessoryExplorerEntriesList::SData>(lists[0]);
    EXPECT_EQ(list.ViewPanStart, 0) << "eight entries fit into one window of 13";
    EXPECT_EQ(list.ViewPanStop, 7);

}

TEST_F(CAccessoryExplorerTest, TheViewsShowTheirRowsWithTheirPrecisionsAndUnits)
{
    connectAll();
    // A station with every capability, its direction undefined.
    CWeatherSensorListEntry::SData& w1 = m_pWeather->ListAndData.SensorsList.Sensors[0];
    w1.ExtCap = {1, 0, 1, 1};
    CSensorWeatherData::SData& v1 = m_pWeather->ListAndData.WeatherData.Sensors[0];
    // The unit is given in the wind speed's own enumeration, while the row must carry the id from
    // the general unit table. The check on row 3 below covers this translation.
    v1.Wind.Values.SpeedAvg = 3.27f;
    v1.Wind.Units.SpeedUnit = CUnitSetWindSpeed::MILES_PER_HOUR;
    // 45.55f is stored slightly below 45.55, so one decimal gives 45.5 and not 45.6.
    v1.Ptu.Values = {21.04f, 45.55f, 1013.26f, 0};
    // The two rows show the difference between no value and zero: undefined prints "-.-", 0.0f
    // prints "0.0".
    v1.Precipitation.Values = {kUndefined, 0.0f};
    // The row shows a class with its name instead of the number: a score of 1.2 is shown as 2.
    v1.RainScore.Values.RainScore = 1.2f;
    m_Explorer.updateWeatherData(*m_pWeather);
    // The indexes selected below refer to the list this request brings up to date: 0 monitors, 1
    // noise locator, 2 GPS, 3 and 4 stations, 5 keypad.
    dispatch(CParams::ACCESSORY_EXPLORER_CONTENT, 0, 2);

    const auto weather = select(3);
    EXPECT_EQ(weather.EntryType, DT::WEATHER_STATION);
    EXPECT_EQ(rowTexts(weather),
              (std::vector<std::string>{"Vendor=Vaisala", "Serial Number=W1", "Connection=USB", "Wind Speed Avg=3.3",
                                        "Wind Direction Avg=---", "Air Temperature=21.0", "Rel. Humidity=45.5",
                                        "Air Pressure=1013.3", "Rain Intensity=-.-", "Hail Intensity=0.0",
                                        "Rain Score=2 (Moderate Rain)"}));
    EXPECT_EQ(weather.InfoRows[3].UnitMemberId, static_cast<int32_t>(Units.getIdFromEnum(CUnits::MILES_PER_HOUR)));
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED);
    // A temperature-only station shows no humidity and no pressure.
    m_pWeather->ListAndData.SensorsList.Sensors[1].ExtCap = {0, 1, 0, 0};
    m_Explorer.updateWeatherData(*m_pWeather);
    // Three rows of identification, two of wind and one of temperature.
    EXPECT_EQ(select(4).NumberOfRows, 6u);
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED);

    const auto gps = select(2);
    // Without a fix the coordinates are withheld, although the record contains them.
    EXPECT_EQ(rowTexts(gps), (std::vector<std::string>{"Connection=USB", "Fix Status=None"}));
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED);
    m_Soh.GpsLocation.FixStatus = 3;
    m_Explorer.updateSohData(m_Soh);
    const auto fix = select(2);
    EXPECT_EQ(rowTexts(fix), (std::vector<std::string>{"Connection=USB", "Fix Status=Mode 3D", "Latitude=52.520008",
                                                       "Longitude=-13.404954"}));
    EXPECT_EQ(fix.InfoRows[2].UnitMemberId, 30);
    // The open GPS view follows every tick.
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_UPDATE_TICK);
    EXPECT_EQ(m_Core.of(CParams::ACCESSORY_EXPLORER_DETAILED_INFO).size(), 1u);
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED);

    // Set while no view is open, so the states must be kept until the keypad is selected. Of the
    // eight states the view prints the first four: 0100 here, and the 1 at index 5 does not
    // appear.
    m_Explorer.updateKeypadOutputStatusData({0, 1, 0, 0, 0, 1, 0, 0});
    const auto keypad = select(5);
    // The fifth input is set as well and must not show up: the text is 1010 and not 10101.
    m_Explorer.updateKeypadInputStatusData({1, 0, 1, 0, 1, 0, 0, 0});
    const auto pressed = m_Core.of(CParams::ACCESSORY_EXPLORER_DETAILED_INFO);
    ASSERT_EQ(pressed.size(), 1u) << "an input change refreshes the open view";
    const auto keys = recordOf<CAccessoryDetailedDeviceInfo::SData>(pressed[0]);
    EXPECT_EQ(rowTexts(keypad), (std::vector<std::string>{"Connection=Digital I/O", "In[1..4] / Out[1..4]=0000 0100"}));
    EXPECT_EQ(rowTexts(keys), (std::vector<std::string>{"Connection=Digital I/O", "In[1..4] / Out[1..4]=1010 0100"}));
    // Reads the four inputs as consecutive bytes starting at Input1. The view carries them as
    // numbers besides the text row.
    EXPECT_EQ(std::vector<uint8_t>(&keys.IOAdapterInputStatus.Input1, &keys.IOAdapterInputStatus.Input1 + 4),
              (std::vector<uint8_t>{1, 0, 1, 0}));
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED);

    const auto soh = select(0);
    // 12.345 V prints with two decimals as 12.35, the current with none as 4, and the temperature
    // with one, 47.26 as 47.3.
    EXPECT_EQ(rowTexts(soh), (std::vector<std::string>{"External DC Voltage=12.35", "Mic. Phantom Current=4",
                                                       "Cpu Temperature=47.3"}));
    EXPECT_EQ(soh.InfoRows[1].UnitScaling, uint32_t{CUnitScale::MILLI});
    EXPECT_EQ(soh.InfoRows[1].UnitMemberId, static_cast<int32_t>(Units.getIdFromEnum(CUnits::AMPERE_DC)));
    EXPECT_EQ(soh.InfoRows[0].UnitScaling, uint32_t{CUnitScale::X1});
    // The view has three rows, so row 5 is unused and shows what the initialization leaves there.
    EXPECT_EQ(soh.InfoRows[5].UnitScaling, uint32_t{CUnitScale::X1}) << "unused rows too";
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED);

    // The noise locator: undefined until a valid result arrives; its view
    // tells the core when it is visible.
    const auto noiseLoc = select(1);
    EXPECT_EQ(rowTexts(noiseLoc),
              (std::vector<std::string>{"Model=" + std::string(AccessoryDevice.getReportText(CAccessoryDevice::KT9)),
                                        "Vendor=Qor Audio", "Serial Number=NL-0042", "FW Version=2.1.7",
                                        "Connection=USB", "Azimuth=---", "Elevation=---", "Li=-.-", "Lp=-.-"}));
    CNoiseLocResults::SData results = NoiseLocatorDefaultMsgPayload::m_defaultResults;
    results.ErrorCode = CNoiseLocErrorCode::OK;
    // The values go through different precisions: 123.4 gives 123 and -5.6 gives -6 without
    // decimals. 61.25 is an exact tie in binary and prints as 61.2, rounded to the even digit. The
    // last value is positive infinity, shown as 999.9.
    results.Broadband = {{123.4f, -5.6f}, 61.25f, std::bit_cast<float>(0x7F800000u)};
    m_Explorer.updateNoiseLocData(results);
    const auto located = m_Core.of(CParams::ACCESSORY_EXPLORER_DETAILED_INFO);
    ASSERT_EQ(located.size(), 1u);
    const auto rows = rowTexts(recordOf<CAccessoryDetailedDeviceInfo::SData>(located[0]));
    // The first five rows describe the device; the measured values start at index 5.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 5, rows.end()),
              (std::vector<std::string>{"Azimuth=123", "Elevation=-6", "Li=61.2", "Lp=999.9"}));
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED);
    // Earlier calls of of() have discarded whatever opening the view sent, so the single message
    // found here stems from closing it and carries 0.
    const auto visible = m_Core.of(CParams::ACCESSORY_NOISELOC_DETAILEDVIEW_VISIBLE);
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].u32Value, 0u);
}

TEST_F(CAccessoryExplorerTest, ARunningLogHoldsBackScansAndWeatherViews)
{
    connectAll();
    dispatch(CParams::ACCESSORY_EXPLORER_CONTENT, 0, 2);
    // Removes the list just requested; the loop below would otherwise take it for a message sent
    // during the log.
    m_Core.take();

    m_Explorer.setLogging(true);
    dispatch(CParams::ACCESSORY_SCAN);
    scanFinished();
    dispatch(CParams::ACCESSORY_EXPLORER_ITEM_SELECTED, 3);
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_UPDATE_TICK);
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED);
    // Checks by exclusion: no scan request, list, weather open, data request or close may be among
    // the messages. How many views were sent is left open.
    for (const auto& m : m_Core.take())
        EXPECT_EQ(m.eParam, CParams::ACCESSORY_EXPLORER_DETAILED_INFO) << "only the view itself";

    m_Explorer.setLogging(false);
    dispatch(CParams::ACCESSORY_SCAN);
    EXPECT_EQ(m_Core.of(CParams::WEATHER_SENSOR_ACCESSORY_SCAN).size(), 1u);
    addStation(4, CWeatherSensorInterface::USB, 0, "W3");
    // Unlike in the other tests the list is not requested: the end of a scan sends it unasked. The
    // third station makes seven entries out of the earlier six.
    scanFinished();
    auto lists = m_Core.of(CParams::ACCESSORY_EXPLORER_CONTENT);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(recordOf<CAccessoryExplorerEntriesList::SData>(lists[0]).NumOfAllEntries, 7u);

    dispatch(CParams::ACCESSORY_EXPLORER_ITEM_SELECTED, 3);
    auto open = m_Core.of(CParams::ACCESSORY_WEATHER_MEAS_OPEN);
    ASSERT_EQ(open.size(), 1u);
    // The value is 0 and not the list index 3: W1 is the first of the stations.
    EXPECT_EQ(open[0].u32Value, 0u);
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_UPDATE_TICK);
    const auto requests = m_Core.of(CParams::SLM_ACCESSORY_WEATHER_DATA);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_GE(requests[0].payload.size(), 1096u);
    uint32_t au32[3];
    // The start of the request is compared as raw 32-bit words, copied out because the payload is
    // a plain byte vector.
    std::memcpy(au32, requests[0].payload.data(), sizeof(au32));
    EXPECT_EQ(au32[0], 0u);
    EXPECT_EQ(au32[1], 0u);
    EXPECT_EQ(au32[2], 1000u);
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED);
    EXPECT_EQ(m_Core.of(CParams::ACCESSORY_WEATHER_MEAS_CLOSE).size(), 1u);

    // A view opened during a log stays without its weather measurement
    // after the log: it is not closed either.
    m_Explorer.setLogging(true);
    dispatch(CParams::ACCESSORY_EXPLORER_ITEM_SELECTED, 4);
    // The log ends while the view is open. What counts is the flag at the moment of opening, so
    // neither the tick nor the close below may send a weather message.
    m_Explorer.setLogging(false);
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_UPDATE_TICK);
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED);
    for (const auto& m : m_Core.take())
        EXPECT_EQ(m.eParam, CParams::ACCESSORY_EXPLORER_DETAILED_INFO);
}

TEST(CAccessoryListDataStringTest, ValuesPrintByPrecisionWithTheirMarks)
{
    struct SCase
    {
        float f32;
        unsigned precision;
        const char* pszText;
    };
    // Undefined keeps the shape of the chosen precision: "---" for 0 and "-.---" for 3. -0.5 must
    // still print as a number although its sign bit is set like that of the undefined pattern. A
    // precision of 7 is held to three decimals, giving "1.000".
    const SCase cases[] = {
        {2.345f, 0, "2"}, {2.345f, 2, "2.35"}, {-0.5f, 1, "-0.5"}, {kUndefined, 0, "---"}, {kUndefined, 3, "-.---"},
        {std::bit_cast<float>(0x7F800000u), 2, "999.90"}, {1.0f, 7, "1.000"},
    };
    for (const SCase& c : cases)
    {
        char sz[32];
        CAccessoryListDataString::value2str(sz, sizeof(sz), c.f32, c.precision);
        EXPECT_STREQ(sz, c.pszText) << c.precision;
    }
    char sz[32];
    // The integer form has its own undefined value, the largest int32_t, but prints the same
    // marks.
    CAccessoryListDataString::value2str(sz, sizeof(sz), int32_t{0x7FFFFFFF}, 1);
    EXPECT_STREQ(sz, "-.-");
    CAccessoryListDataString::value2str(sz, sizeof(sz), int32_t{271}, 0);
    EXPECT_STREQ(sz, "271");
}

TEST(CThreadAccessoryExplorerTest, TheThreadRegistersItsTwoTicksAndRemovesThemAtItsEnd)
{
    CTempRoot root;
    CLogCapture log;
    CCoreCapture core;
    CThreadAccessoryExplorer* pThread = nullptr;
    // Timer service and thread need each other, so the lookup captures pThread by reference and
    // finds the thread once it has been assigned below. Until then it returns nullptr for that id.
    CPeriodicEvent timers(PEVENT, MFCORE, [&](EThreadXID e) -> CThreadCommBase* {
        return e == ACCESSEXPL ? static_cast<CThreadCommBase*>(pThread) : e == MFCORE ? &core : nullptr;
    });
    // The third link stays empty, which the thread has to tolerate.
    CThreadAccessoryExplorer thread({[&] { return static_cast<CThreadCommBase*>(&core); }, [&] { return &timers; }, {}});
    pThread = &thread;
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    // isRunning() turns true after the timer registration, so waiting for it keeps the checks
    // below from coming too early.
    ASSERT_TRUE(pollUntil([&] { return thread.isRunning(); }, std::chrono::seconds(5)));
    timers.tick();
    const CPeriodicEvent::STimer* pView = timers.getTimer(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_UPDATE_TICK);
    const CPeriodicEvent::STimer* pSoh = timers.getTimer(CParams::SOH_ACCESSORY_DATA_UPDATE_TICK);
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pSoh, nullptr);
    // The delay is counted in steps of 100 ms: 1000 ms gives 10, and 20000 ms gives 200 for the
    // other timer.
    EXPECT_EQ(pView->u32Delay, 10u);
    EXPECT_EQ(pView->eTargetXid, ACCESSEXPL);
    EXPECT_EQ(pView->eType, CPeriodicEvent::TIMER_PERIODIC);
    EXPECT_EQ(pSoh->u32Delay, 200u);
    EXPECT_EQ(pSoh->eTargetXid, MFCORE);

    // The data and requests as they come through the queue.
    CRecordingStateOfHealthData::SData soh{};
    soh.GpsLocation.FixStatus = 3;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(soh));
    std::memcpy(h.dataptr(), &soh, sizeof(soh));
    CStdMsg sohMsg(CParams::SOH_ACCESSORY_VIEW_DATA, MFCORE, h);
    // The payload goes with the message, and the run loop frees it after dispatch; the test must
    // not free it as well.
    thread.send(sohMsg);
    CStdMsg keypad(CParams::ACCESSORY_KEYPAD_STATUS, MFCORE, 1u);
    thread.send(keypad);
    const uint8_t au8Inputs[8] = {1, 0, 1, 0, 1, 0, 1, 0};
    CStdMsg inputs(CParams::ACCESSORY_KEYPAD_INPUT_STATUS_DATA, MFCORE);
    inputs.setValue64ByRef(au8Inputs);
    thread.send(inputs);
    // Sent after the data on purpose: the list can contain GPS and keypad only if the earlier
    // messages were handled first.
    CStdMsg request(CParams::PARAM_REQUEST, MFCORE, unsigned{CParams::ACCESSORY_EXPLORER_CONTENT});
    request.setClient(3);
    thread.send(request);
    // Index 2 is the keypad here, since noise locator and stations are absent.
    CStdMsg select(CParams::ACCESSORY_EXPLORER_ITEM_SELECTED, MFCORE, 2u);
    thread.send(select);
    // Sent last, so its log entry tells that the messages before it have been handled.
    CStdMsg unexpected(CParams::PARAM_REQUEST, MFCORE, unsigned{CParams::ACCESSORY_SCAN});
    thread.send(unexpected);
    std::vector<CCoreCapture::SMessage> got;
    // take() empties the store at each poll, so the messages are gathered in got across the
    // rounds. Waiting for the log entry as well lets the exact count of two afterwards rule out a
    // surplus message.
    ASSERT_TRUE(pollUntil(
        [&] {
            for (auto& m : core.take())
                got.push_back(m);
            return got.size() >= 2 && log.count(ERROR, "CThreadAccessoryExplorer: Unexpected param request 798") == 1;
        },
        std::chrono::seconds(5)));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].eParam, CParams::ACCESSORY_EXPLORER_CONTENT);
    EXPECT_EQ(got[0].u32Client, 3u);
    const auto list = recordOf<CAccessoryExplorerEntriesList::SData>(got[0]);
    EXPECT_EQ(list.NumOfAllEntries, 3u) << "monitors, GPS, keypad";
    EXPECT_EQ(list.ListOfEntries[2].EntryType, DT::KEYPAD);
    ASSERT_EQ(got[1].eParam, CParams::ACCESSORY_EXPLORER_DETAILED_INFO);
    const auto view = recordOf<CAccessoryDetailedDeviceInfo::SData>(got[1]);
    EXPECT_STREQ(view.InfoRows[1].ValueText.String, "1010 0000");

    // The run loop removes both timers on its way out. As after the start, a tick is run before
    // the timers are looked up.
    EXPECT_EQ(thread.terminate(), 0);
    timers.tick();
    EXPECT_EQ(timers.getTimer(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_UPDATE_TICK), nullptr);
    EXPECT_EQ(timers.getTimer(CParams::SOH_ACCESSORY_DATA_UPDATE_TICK), nullptr);
}
}  // namespace
}  // namespace accessory_explorer_test
}  // namespace zeltest
