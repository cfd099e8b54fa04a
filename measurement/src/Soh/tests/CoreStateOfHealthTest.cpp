// The core's state-of-health record, its senders, the over-temperature
// shutdown, the noise-locator status and the autorun-failure marker, driven
// as the state-of-health thread, the system service, the sensor data thread,
// the remote service and the noise-locator daemon drive them. Records are
// read back with Python's struct.

#include "Core/GlobalState/GlobalState.h"
#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/RunStatusHandlers.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "DefaultValue.h"
#include "Soh/CoreStateOfHealth.h"
#include "Soh/ThreadSohAdcData.h"
#include "UIController/UIController.h"
#include "Unattended/PowerSaveSleep.h"
#include "testing/HexBytes.h"
#include "testing/PythonOracle.h"
#include "threads/ParamDispatchTable.h"
#include "time/SystemTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace core_state_of_health_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Feeds messages straight into the dispatcher under the sender id of the thread that would send
// them, then inspects what the core sent on. No state-of-health thread runs here; sample() stands
// in for its output.
class CCoreSohTest : public CRunStatusTest
{
protected:
    CCoreSohTest()
    {
        for (CCoreParamHandler* p : std::initializer_list<CCoreParamHandler*>{
                 &BatteryStatusParamHandler, &SohIMonPhanParamHandler, &SohAdcDataParamHandler,
                 &SohAccessoryDataTickHandler, &AsciiRemExtPowerSourceHandler, &SohWeatherStationCountParamHandler,
                 &GpsStateHandler, &SohClockSourceStatusHandler, &NoiseLocatorConnectionStatusHandler,
                 &SohNoiseLocatorStatusHandler, &UiRunstatEventHandlerObj, &DspRunstatEventHandlerObj})
            p->registerObjectToDispatcher();
        // Set before the telemetry feed handler is registered; a later test looks up that
        // handler's periodic timer in m_Timers.
        setCoreTimers(&m_Timers);
        SohTelemetryFeedHandler.registerObjectToDispatcher();
        // These objects are global and would otherwise carry counters and records from one test
        // into the next.
        CoreStateOfHealth.reset();
        CpuOverTemperature.reset();
        SohStreamDataTickHandlerObj.reset();
        SohNoiseLocatorStatusHandler.reset();
        PowerSaveSleep.reset();
        UICtrl()->localPair()->enableSending();
        watchQueue(m_AccessoryExplorer);
        // Drops whatever the setup itself has sent, so that tests count only their own messages.
        m_Links.clear();
    }
    ~CCoreSohTest() override
    {
        // m_Timers is a member and is destroyed after this body, so the core must let go of its
        // pointer here.
        setCoreTimers(nullptr);
        UICtrl()->localPair()->disableSending();
    }

    // Handling is synchronous: when this returns, the handler's effects can be checked. The
    // payload is released here, after the handler has seen it.
    static void dispatch(CStdMsg& msg)
    {
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    // Copies the record bytewise into a heap object, so TRecord has to be trivially copyable.
    template <class TRecord>
    static void fromWithRecord(EThreadXID eFrom, CParams::Enum eId, const TRecord& record)
    {
        hheapobj_t h = hheapobj_t::alloc(sizeof(record));
        std::memcpy(h.dataptr(), &record, sizeof(record));
        CStdMsg msg(eId, eFrom, h);
        dispatch(msg);
    }
    static void from(EThreadXID eFrom, CParams::Enum eId, uint32_t u32Value, uint32_t u32Client = 0)
    {
        CStdMsg msg = messageFrom(eFrom, eId, u32Value, u32Client);
        dispatch(msg);
    }
    // The defaults describe a 3D fix at a plausible position. Ambient temperature and pressure are
    // always -0.0, the undefined reading, so only the CPU temperature and the position vary
    // between tests.
    static void sample(float f32CpuDegrees, uint32_t u32Fix = 3, double f64Lat = 48.1, double f64Lon = 11.5)
    {
        CSohAdcData::SData s{};
        s.GpsLocation = {u32Fix, 0, f64Lat, f64Lon};
        s.VDcIn = 10.8f;
        s.DeviceTemperature = -0.0f;
        s.AirPressure = -0.0f;
        s.CpuTemperature = f32CpuDegrees;
        fromWithRecord(SOHADC, CParams::SOH_ADC_DATA_UPDATE, s);
    }
    // Creates the file under the runtime root, directories included. The temporary stream is
    // closed at the end of its statement, so the text is readable once this returns.
    static void write(const char* pszPath, const std::string& strText)
    {
        const std::filesystem::path path = RuntimeEnv::path(pszPath);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << strText;
    }

    // The payloads of the messages of the id that reached the system service.
    std::vector<SSent> toSystemService(CParams::Enum eId) const
    {
        // Leaves m_Links as it is: a second call finds the same messages again until the test
        // clears them.
        std::vector<SSent> out;
        for (const SSent& s : m_Links.to(PAVOCORE))
            if (s.u32Id == eId)
                out.push_back(s);
        return out;
    }
    // A record's fields as Python's struct reads them.
    static std::string decode(const std::vector<uint8_t>& au8Record)
    {
        // Prints three lines, for bytes 8 to 47, 48 to 107 and 352 to 383, little-endian and
        // without padding. The first 8 bytes hold the time, which differs in every run and is
        // checked separately; bytes 108 to 351 are not looked at. Rounding to 6 places makes a
        // 32-bit 0.0045 print as 0.0045, and -0.0 keeps its sign, so an undefined reading differs
        // from a real zero.
        return runPython("import struct\n"
                         "b = bytes.fromhex('" + toHex(au8Record) + "')[:384]\n"
                         "r = lambda t: tuple(round(v, 6) if isinstance(v, float) else v for v in t)\n"
                         "print(r(struct.unpack_from('<I6IIIf', b, 8)))\n"
                         "print(r(struct.unpack_from('<fIfIIIddfIfII', b, 48)))\n"
                         "print(r(struct.unpack_from('<fIqIffI', b, 352)))\n");
    }

    // Only the core's queue can be resolved; for any other target the timers get a null pointer.
    CPeriodicEvent m_Timers{PEVENT, MFCORE, [](EThreadXID eXid) { return eXid == MFCORE ? ICommQSCore() : nullptr; }};
    // The comma expression calls the queue's accessor first and then passes only the queue's name
    // to the reader.
    CQueueReader m_AccessoryExplorer{(ICommQSAccessoryExpl(), "qorQueueAccessoryExpl")};
};
}  // namespace

// Gives each source its own recognisable values, then compares the packed record field by field,
// once while paused and once while saving.
TEST_F(CCoreSohTest, TheRecordHoldsWhatWasLastReceived)
{
    setStored(CParams::TIME_ZONE, 7);
    fromWithRecord(PAVOCORE, CParams::BATT_STATUS, CBatteryStatus::SData{1, 2, 87, 2, 3, 4});
    // The current travels as the bit pattern of a float in the 32-bit message value, not as a
    // converted number.
    from(SENSORDATA, CParams::SOH_IMON_PHAN, std::bit_cast<uint32_t>(0.0045f));
    from(REMCORSOCK, CParams::SOH_WEATHER_STATION_COUNT, 2);
    from(PAVOCORE, CParams::SOH_CLOCK_SOURCE_STATUS, 1);
    sample(45.0f);
    // Paused: run state 3.
    from(LOCALUI, CParams::UI_RUNSTAT_EVENT, COnUiRunstatEvent::START, 0x10000);
    from(DSP, CParams::DSP_RUNSTAT_EVENT, COnDspRunstatEvent::MEAS_STARTED);
    from(LOCALUI, CParams::UI_RUNSTAT_EVENT, COnUiRunstatEvent::PAUSE_START, 0x10000);
    // Checked before the record is requested, so that a wrong run state in the record cannot be
    // blamed on the event sequence above.
    ASSERT_EQ(RunStatusManager.getUiRunStatus(), CRunStatus::PAUSE);
    // The events above have sent messages of their own; from here on only the answer is counted.
    m_Links.clear();

    // The system service asks with its client id.
    SohTelemetryFeedHandler.handlePavoCoreRequest(CParams::SOH_DATA_FOR_TELEMETRY_FEED, 0x40003);
    std::vector<SSent> aRecords = toSystemService(CParams::SOH_DATA_FOR_TELEMETRY_FEED);
    ASSERT_EQ(aRecords.size(), 1u);
    // The answer carries the asker's client id, unlike the periodic feed, which goes out with
    // client 0.
    EXPECT_EQ(aRecords[0].u32Client, 0x40003u);
    EXPECT_EQ(decode(aRecords[0].au8Payload),
              "(7, 1, 2, 87, 2, 3, 4, 3, 2, -0.0)\n"
              "(10.8, 39, 0.0045, 40, 3, 0, 48.1, 11.5, -0.0, 13, -0.0, 32, 1)\n"
              "(45.0, 13, 9223372036854775807, 4, -0.0, -0.0, 5)\n");
    int64_t i64Time = 0;
    std::memcpy(&i64Time, aRecords[0].au8Payload.data(), sizeof(i64Time));
    // The reference time is taken after the Python process has run, so the tolerance has to cover
    // that process too.
    EXPECT_NEAR(static_cast<double>(i64Time), static_cast<double>(CSystemTime::nowSinceEpoch()), 5000.0);

    // Saving: 6; an unreadable CPU temperature: undefined.
    sample(-0.0f, 0, 0.0, 0.0);
    from(LOCALUI, CParams::UI_RUNSTAT_EVENT, COnUiRunstatEvent::STOP, 0x10000);
    CSaveDialog::m_bStayOpen = true;
    from(DSP, CParams::DSP_RUNSTAT_EVENT, COnDspRunstatEvent::MEAS_STOPPED);
    // Confirms that the run is still in its saving phase when the second record is taken;
    // handleSavingFinished() ends that phase at the bottom of the test.
    ASSERT_EQ(RunStatusManager.getUiRunStatus(), CRunStatus::SAVING);
    m_Links.clear();
    SohTelemetryFeedHandler.handlePavoCoreRequest(CParams::SOH_DATA_FOR_TELEMETRY_FEED, 0x40003);
    aRecords = toSystemService(CParams::SOH_DATA_FOR_TELEMETRY_FEED);
    ASSERT_EQ(aRecords.size(), 1u);
    const std::vector<std::string> astrLines = splitLines(decode(aRecords[0].au8Payload));
    ASSERT_EQ(astrLines.size(), 3u);
    // Against the first record only the run state has changed here, from 3 to 6; the battery, time
    // zone and station count persist without being sent again.
    EXPECT_EQ(astrLines[0], "(7, 1, 2, 87, 2, 3, 4, 6, 2, -0.0)");
    // The CPU temperature has gone from 45.0 to -0.0: an unreadable value replaces the last good
    // one instead of leaving it in place. The middle line is not compared this time.
    EXPECT_EQ(astrLines[2], "(-0.0, 13, 9223372036854775807, 4, -0.0, -0.0, 5)");
    // The run status manager is global, so saving is finished before the test ends.
    RunStatusManager.handleSavingFinished();
}

// Maps the sample's fix status to the stored GPS state: 0 stays 0, 1 stays 1, and both 2 and 3
// become 2. The position is stored only for the last two.
TEST_F(CCoreSohTest, TheGpsStateAndThePositionFollowTheFix)
{
    struct SCase
    {
        uint32_t u32Fix;
        uint32_t u32GpsState;
        bool bPositionStored;
    };
    // Cases with and without a fix alternate, so each loss of the fix has a stored position to
    // replace with the defaults. The state also changes with every step, so these cases do not
    // show what an unchanged state would send.
    for (const SCase& c : {SCase{3, 2, true}, SCase{1, 1, false}, SCase{2, 2, true}, SCase{0, 0, false}})
    {
        SCOPED_TRACE(c.u32Fix);
        m_Links.clear();
        sample(40.0f, c.u32Fix, 48.25, -11.5);
        EXPECT_EQ(ParamData.getValue(CParams::GPS_STATE), c.u32GpsState);
        const std::vector<SSent> aState = toSystemService(CParams::GPS_STATE);
        ASSERT_EQ(aState.size(), 1u);
        EXPECT_EQ(aState[0].low(), c.u32GpsState);
        // Client 0 marks the unrequested update; the request below gets its own client id back.
        EXPECT_EQ(aState[0].u32Client, 0u);
        double af64Stored[2] = {};
        ParamData.get(CParams::GPS_LATITUDE, &af64Stored[0], sizeof(double));
        ParamData.get(CParams::GPS_LONGITUDE, &af64Stored[1], sizeof(double));
        // Read from the default table rather than written out here, so the test follows a change
        // of the defaults.
        double af64Default[2] = {};
        CDefaultValue::get(CParams::GPS_LATITUDE, &af64Default[0], sizeof(double));
        CDefaultValue::get(CParams::GPS_LONGITUDE, &af64Default[1], sizeof(double));
        // Exact comparison works because 48.25 and -11.5 have exact binary representations.
        EXPECT_EQ(af64Stored[0], c.bPositionStored ? 48.25 : af64Default[0]);
        EXPECT_EQ(af64Stored[1], c.bPositionStored ? -11.5 : af64Default[1]);
        // The new position is stored without being passed on to the system service; only the state
        // is announced.
        EXPECT_TRUE(toSystemService(CParams::GPS_LATITUDE).empty());
        // A system-service request gets the stored state with its client id.
        m_Links.clear();
        GpsStateHandler.handlePavoCoreRequest(CParams::GPS_STATE, 0x40001);
        const std::vector<SSent> aAnswer = toSystemService(CParams::GPS_STATE);
        ASSERT_EQ(aAnswer.size(), 1u);
        EXPECT_EQ(aAnswer[0].low(), c.u32GpsState);
        EXPECT_EQ(aAnswer[0].u32Client, 0x40001u);
    }
}

// Checks that the shutdown needs seven hot samples in a row, and that the wake-up time is sent
// only after the running measurement has stopped.
TEST_F(CCoreSohTest, SevenSamplesAtTheTripPointShutTheInstrumentDownToCool)
{
    // Thousandths of a degree, so the threshold is 80.0. It is written before the first sample, so
    // the file is there whenever the core reads it.
    write(CThreadSohAdcData::m_pszCpuTripPoint, "80000\n");
    from(LOCALUI, CParams::UI_RUNSTAT_EVENT, COnUiRunstatEvent::START, 0x10000);
    from(DSP, CParams::DSP_RUNSTAT_EVENT, COnDspRunstatEvent::MEAS_STARTED);
    // Discards the events caused by starting the measurement; the later checks then see only what
    // the overheating triggers.
    takeDspEvents();
    for (int i = 0; i < 6; ++i)
        sample(80.0f);
    // Without the restart, the six samples before this one and the first 81.0 after it would
    // already make seven.
    sample(79.9f);  // one below: counting starts again
    for (int i = 0; i < 6; ++i)
        sample(81.0f);
    // Six hot samples in a row have no visible effect: no warning, no shutdown flag, no event to
    // the DSP.
    EXPECT_EQ(m_Log.count(WARNING, "CPU temperature"), 0u);
    EXPECT_FALSE(GlobalStateB.isSet(CGlobalStateSetB::SYSTEM_SHUTDOWN));
    EXPECT_TRUE(takeDspEvents().empty());

    // The seventh consecutive hot sample, after six at 81.0.
    sample(81.5f);
    // The two spaces before 80.0 belong to the logged text and have to match.
    EXPECT_EQ(m_Log.count(WARNING, "CPU temperature 81.5 degrees is above the threshold of  80.0 degrees"), 1u);
    EXPECT_TRUE(GlobalStateB.isSet(CGlobalStateSetB::SYSTEM_SHUTDOWN));
    EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{1});  // the silent stop
    EXPECT_EQ(SilentStop.getCicMode(), CSilentStop::CIC_NO_AUTO_MEAS);
    // The measurement is still running at this point, so the wake-up time is held back until the
    // DSP reports the stop.
    EXPECT_TRUE(toSystemService(CParams::RTC_LOCAL_WAKE_UP_TIME).empty());
    from(DSP, CParams::DSP_RUNSTAT_EVENT, COnDspRunstatEvent::MEAS_STOPPED);
    const std::vector<SSent> aWake = toSystemService(CParams::RTC_LOCAL_WAKE_UP_TIME);
    ASSERT_EQ(aWake.size(), 1u);
    // The wake-up is the local time 1800 s from now.
    const std::string strVerdict =
        runPython("import struct, time, datetime\n"
                  "y, mo, d, h, mi, s, r = struct.unpack('<7I', bytes.fromhex('" + toHex(aWake[0].au8Payload) + "'))\n"
                  "t = time.mktime((y, mo, d, h, mi, s, 0, 0, -1))\n"
                  "print(r, abs(t - (time.time() + 1800)) < 10)\n");
    // The first six fields are the calendar time, which mktime reads as local time; its last
    // argument, -1, leaves the choice of daylight saving to the library. The 10 s tolerance covers
    // the time until Python runs. The seventh field is compared as it stands.
    EXPECT_EQ(strVerdict, "11 True\n");
}

// Covers the three unrequested ways out of the core: the recording stream, the accessory view and
// the telemetry feed.
TEST_F(CCoreSohTest, TheSendersOfTheRecord)
{
    CQueueReader recording((ICommQSRecording(), "qorQueueRecording"));
    watchQueue(recording);
    // The display clock: the first tick remembers, a minute change sends.
    EXPECT_FALSE(SohStreamDataTickHandlerObj.isStreamTick(0x01000A0B));  // 11:10:00
    // The low byte is the hour, the next the minute and the third the second: 0x0B, 0x0A and 0x30
    // are 11:10:48. The minute is that of the first tick, so nothing is due.
    EXPECT_FALSE(SohStreamDataTickHandlerObj.isStreamTick(0x01300A0B));  // 11:10:48
    // The minute byte goes from 0x0A to 0x0B, although only 13 s have passed since the last tick:
    // the change counts, not the elapsed time.
    EXPECT_TRUE(SohStreamDataTickHandlerObj.isStreamTick(0x01010B0B));   // 11:11:01
    // One second later in the same minute, so the change has been remembered and fires once.
    EXPECT_FALSE(SohStreamDataTickHandlerObj.isStreamTick(0x01020B0B));
    SohStreamDataTickHandlerObj.onStreamTick();
    const std::vector<SSent> aStream = recording.takeAll();
    ASSERT_EQ(aStream.size(), 1u);
    EXPECT_EQ(aStream[0].u32Id, static_cast<uint32_t>(CParams::SOH_RECORDING_STREAM_DATA));
    // A lower bound, as the payload may be longer than the 384 bytes that decode() looks at.
    EXPECT_GE(aStream[0].au8Payload.size(), 384u);

    // The accessory view's 20-s tick.
    from(PEVENT, CParams::SOH_ACCESSORY_DATA_UPDATE_TICK, 0);
    const std::vector<SSent> aView = m_AccessoryExplorer.takeAll();
    ASSERT_EQ(aView.size(), 1u);
    EXPECT_EQ(aView[0].u32Id, static_cast<uint32_t>(CParams::SOH_ACCESSORY_VIEW_DATA));

    // The telemetry feed every 300 s, to every client.
    m_Timers.tick();
    const CPeriodicEvent::STimer* pTimer = m_Timers.getTimer(CParams::SOH_DATA_FOR_TELEMETRY_FEED);
    ASSERT_NE(pTimer, nullptr);
    // The timer counts in steps of 100 ms: 3000 * 100 ms = 300 s.
    EXPECT_EQ(pTimer->u32Delay, 3000u);
    EXPECT_EQ(pTimer->eType, CPeriodicEvent::TIMER_PERIODIC);
    EXPECT_EQ(pTimer->eTargetXid, MFCORE);
    m_Links.clear();
    // The same id that the timer carries, now delivered as its tick; the handler sends the record
    // without a request.
    from(PEVENT, CParams::SOH_DATA_FOR_TELEMETRY_FEED, 0);
    const std::vector<SSent> aFeed = toSystemService(CParams::SOH_DATA_FOR_TELEMETRY_FEED);
    ASSERT_EQ(aFeed.size(), 1u);
    // A tick has no asking client, hence 0 instead of an id such as 0x40003.
    EXPECT_EQ(aFeed[0].u32Client, 0u);
}

// Tries to set the source to 1 from the remote service and from the display while the battery
// record says 2, then reads it back.
TEST_F(CCoreSohTest, TheExternalPowerSourceIsReadOnly)
{
    fromWithRecord(PAVOCORE, CParams::BATT_STATUS, CBatteryStatus::SData{0, 2, 50, 0, 0, 0});
    m_Links.clear();
    from(KOLT, CParams::REMOTE_EXTERNAL_POWER_SOURCE, 1);
    from(LOCALUI, CParams::REMOTE_EXTERNAL_POWER_SOURCE, 1, 0x10000);
    // A read request, in contrast to the two set attempts above; it is answered with the value
    // itself.
    AsciiRemExtPowerSourceHandler.handleAsciiRemoteRequest(CParams::REMOTE_EXTERNAL_POWER_SOURCE);
    std::vector<std::vector<uint32_t>> aToRemote;
    for (const SSent& s : m_Links.to(KOLT))
        aToRemote.push_back({s.u32Id, s.low(), s.high()});
    // The comparison includes the order: first the response to the set attempt with code 4, then
    // the answer to the read with source 2.
    EXPECT_EQ(aToRemote, (std::vector<std::vector<uint32_t>>{
                             {CParams::REMOTE_SET_RESPONSE, CParams::REMOTE_EXTERNAL_POWER_SOURCE, 4},
                             {CParams::REMOTE_EXTERNAL_POWER_SOURCE, 2, 0}}));
    std::vector<std::vector<uint32_t>> aToDisplay;
    for (const SSent& s : m_Links.to(LOCALUI))
        aToDisplay.push_back({s.u32Id, s.low(), s.high()});
    // Each sender gets the response to its own attempt: the display sees one message and nothing
    // of the remote service's read.
    EXPECT_EQ(aToDisplay, (std::vector<std::vector<uint32_t>>{
                              {CParams::REMOTE_SET_RESPONSE, CParams::REMOTE_EXTERNAL_POWER_SOURCE, 4}}));
    // Still the 2 from the battery record, so neither attempt has reached the stored state.
    EXPECT_EQ(CoreStateOfHealth.getBattery().PowerSource, 2u);
}

// Follows one device through connection, two interval changes, disconnection and a last interval
// change. The start message carries 0 for an interval of 500 ms and 1 for 2000 ms; the exact limit
// of 1000 ms is not tried.
TEST_F(CCoreSohTest, TheNoiseLocatorStreamsWithTheLoggingInterval)
{
    // Starts from the default identification, so that only the fields set below matter to the
    // test.
    CNoiseLocInformation::SData info = NoiseLocatorDefaultMsgPayload::m_defaultIdentification;
    info.ErrorCode = CNoiseLocErrorCode::OK;
    info.Type = 1;
    info.RunStatus = 0;
    setStored(CParams::SLM_RECORDING_INTERVAL, 500);
    // Reads m_Links without emptying it, so each step has to clear the links before it causes new
    // messages.
    auto noiseLocator = [this] {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const SSent& s : m_Links.to(NOISELOC))
            out.emplace_back(s.u32Id, s.low());
        return out;
    };
    // Takes the messages out of the DSP queue, so each call sees only what has arrived since the
    // previous one, and other DSP messages are dropped on the way.
    auto dspActive = [this] {
        std::vector<uint32_t> out;
        for (const SSent& s : m_Dsp.takeAll())
            if (s.u32Id == CParams::NOISELOC_ACTIVE)
                out.push_back(s.low());
        return out;
    };

    // The identification alone starts the streaming, tells the DSP and announces the connection;
    // no separate start request is made.
    fromWithRecord(NOISELOC, CParams::NOISELOC_IDENTIFICATION_RESPONSE, info);
    EXPECT_EQ(noiseLocator(), (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::NOISELOC_COMM_START, 0}}));
    EXPECT_EQ(dspActive(), std::vector<uint32_t>{1});
    std::vector<SSent> aStatus = toSystemService(CParams::NOISELOC_CONNECTION_STATUS);
    ASSERT_EQ(aStatus.size(), 1u);
    EXPECT_EQ(aStatus[0].low(), 1u);
    // Compares every byte, so the identification must be kept exactly as it was received.
    EXPECT_EQ(std::memcmp(&CoreStateOfHealth.getNoiseLocInfo(), &info, sizeof(info)), 0);

    // 500 ms to 2000 ms: the streaming starts again with value 1; the DSP
    // already knows.
    m_Links.clear();
    setStored(CParams::SLM_RECORDING_INTERVAL, 2000);
    // The stored interval is changed first because the call passes no value.
    SohNoiseLocatorStatusHandler.onLogIntervalChanged();
    // The order matters to this check: the old streaming is stopped before it starts with the new
    // value.
    EXPECT_EQ(noiseLocator(), (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::NOISELOC_COMM_STOP, 0},
                                                                         {CParams::NOISELOC_COMM_START, 1}}));
    EXPECT_TRUE(dspActive().empty());
    // The same side of 1000 ms: nothing.
    m_Links.clear();
    // 2000 ms and 5000 ms both call for value 1, so a restart would only interrupt the stream.
    setStored(CParams::SLM_RECORDING_INTERVAL, 5000);
    SohNoiseLocatorStatusHandler.onLogIntervalChanged();
    EXPECT_TRUE(noiseLocator().empty());

    // Gone while streaming: the DSP stops, and so does the stream.
    m_Links.clear();
    info.ErrorCode = CNoiseLocErrorCode::NOT_FOUND;
    // The device is reported as streaming and missing at once, which is the case that needs a stop
    // message.
    info.RunStatus = 1;
    fromWithRecord(NOISELOC, CParams::NOISELOC_IDENTIFICATION_RESPONSE, info);
    EXPECT_EQ(dspActive(), std::vector<uint32_t>{0});
    EXPECT_EQ(noiseLocator(), (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::NOISELOC_COMM_STOP, 0}}));
    aStatus = toSystemService(CParams::NOISELOC_CONNECTION_STATUS);
    ASSERT_EQ(aStatus.size(), 1u);
    EXPECT_EQ(aStatus[0].low(), 0u);
    // Disconnected, a change of interval does nothing.
    m_Links.clear();
    // Going from 5000 ms to 500 ms crosses the limit and would restart a connected device, so the
    // silence below comes from the disconnection.
    setStored(CParams::SLM_RECORDING_INTERVAL, 500);
    SohNoiseLocatorStatusHandler.onLogIntervalChanged();
    EXPECT_TRUE(noiseLocator().empty());
}

// Writes the marker twice, reads it back and removes it twice, all under the runtime root.
TEST_F(CCoreSohTest, TheAutorunFailureMarkerHoldsItsReason)
{
    const std::filesystem::path marker = RuntimeEnv::path(CAutoRunFailIndicator::m_pszPath);
    std::filesystem::create_directories(marker.parent_path());
    // The longer reason comes first on purpose: without truncation the 13 characters of the second
    // would leave the tail of the first, "File IO errorvalid".
    AutoRunFailIndicator.create("Storage is invalid");
    AutoRunFailIndicator.create("File IO error");  // truncates
    std::ifstream in(marker);
    // Reads the whole file including its end, so a stray line break or leftover would fail the
    // comparison.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "File IO error");
    AutoRunFailIndicator.remove();
    EXPECT_FALSE(std::filesystem::exists(marker));
    AutoRunFailIndicator.remove();  // nothing there: nothing happens
}
}  // namespace core_state_of_health_test
