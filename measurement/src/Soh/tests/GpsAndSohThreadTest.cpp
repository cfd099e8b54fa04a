// The GPS reader against a fake gpsd, and the state-of-health thread's
// readings and samples on fixture files under the test root.

#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "Soh/GpsDataThread.h"
#include "Soh/ThreadSohAdcData.h"
#include "Soh/tests/FakeGpsd.h"
#include "pevent/PeriodicEvent.h"
#include "testing/LogCapture.h"
#include "testing/PollUntil.h"
#include "testing/TempRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace gps_and_soh_thread_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
// Short, so that the reconnect test can see several attempts within a fraction of a second.
constexpr auto kRetry = 100ms;
// The alt field stands last on purpose: a number is read only when a comma follows it, so lon must
// not end the object.
const std::string kTpv =
    R"({"class":"TPV","device":"/dev/ttyS0","mode":3,"lat":48.1,"lon":11.5,"alt":520.0})";

// Each test starts with the reader connected to the fake daemon. Members are destroyed in reverse
// order, and TearDown() has ended the reader before the daemon goes.
class CGpsReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Gpsd.isListening());
        ASSERT_EQ(m_Reader.createThread(), 0);
        m_Reader.start();
        // sendLine() sends nothing while no client is connected and the tests do not check its
        // result, so a line sent before this point would be lost.
        ASSERT_TRUE(pollUntil([this] { return m_Gpsd.hasClient(); }));
    }
    void TearDown() override { m_Reader.terminate(); }

    // The reader has the report: the record once it changed to what is expected.
    bool waitFor(uint32_t u32Mode, uint8_t u8Valid)
    {
        // The position is not compared, so two reports with the same mode and validity cannot be
        // told apart here.
        return pollUntil([&] {
            CGpsDataThread::GPS_DATA_t gps{};
            return m_Reader.getGpsData(gps) && gps.u32Mode == u32Mode && gps.u8Valid == u8Valid;
        });
    }
    CGpsDataThread::GPS_DATA_t data()
    {
        // The return value is left aside on purpose: once the connection is lost getGpsData()
        // returns false, and the tests still look at the cleared values.
        CGpsDataThread::GPS_DATA_t gps{};
        m_Reader.getGpsData(gps);
        return gps;
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CFakeGpsd m_Gpsd;  // after the root: it sets the port offset
    CGpsDataThread m_Reader{kRetry};
};
}  // namespace

TEST_F(CGpsReaderTest, SubscribesOnceAndReadsThePositionOfTheTpvReport)
{
    ASSERT_TRUE(pollUntil([this] { return !m_Gpsd.received().empty(); }));
    // received() keeps everything since the start, so a second subscription within this time would
    // make the text longer and fail the comparison.
    std::this_thread::sleep_for(50ms);  // nothing more follows
    EXPECT_EQ(m_Gpsd.received(), "?WATCH={\"enable\":true,\"json\":true}");
    EXPECT_EQ(m_Reader.threadName(), std::string("GPSDATA"));

    // Other classes are skipped; the TPV report gives mode and position.
    m_Gpsd.sendLine(R"({"class":"VERSION","release":"3.22","proto_major":3,"proto_minor":14})");
    m_Gpsd.sendLine(R"({"class":"SKY","device":"/dev/ttyS0","mode":2,"lat":1.0,"lon":2.0})");
    m_Gpsd.sendLine(kTpv);
    ASSERT_TRUE(waitFor(3, 1));
    // Compared exactly: the text 48.1 has to be read as the same double as the literal.
    EXPECT_EQ(data().f64Latitude, 48.1);
    EXPECT_EQ(data().f64Longitude, 11.5);
    EXPECT_EQ(m_Reader.getState(), CGpsDataThread::STATE_READING);
}

TEST_F(CGpsReaderTest, ReportsWithoutAFixOrWithABadFieldAreNotValid)
{
    struct SCase
    {
        const char* pszWhat;
        std::string strLine;
        uint32_t u32Mode;
        double f64Latitude, f64Longitude;
    };
    // Without lat or lon the whole record is zero, even the mode that was sent. A field that is
    // present but malformed loses only its own value: 48.1e1 gives latitude 0.0, not 481, while
    // mode 3 and longitude 11.5 stay. In the last case lon ends at the brace instead of a comma
    // and reads 0.0.
    const SCase kaCases[] = {
        {"no lat", R"({"class":"TPV","mode":1,"lon":11.5,"time":"x"})", 0, 0.0, 0.0},
        {"no lon", R"({"class":"TPV","mode":2,"lat":48.1,"time":"x"})", 0, 0.0, 0.0},
        {"foreign character in lat", R"({"class":"TPV","mode":3,"lat":48.1e1,"lon":11.5,"alt":1})", 3, 0.0, 11.5},
        {"mode not a number", R"({"class":"TPV","mode":"3","lat":48.1,"lon":11.5,"alt":1})", 0, 48.1, 11.5},
        {"last field without a comma", R"({"class":"TPV","mode":3,"lat":-48.25,"lon":-11.5})", 3, -48.25, 0.0},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // A valid record comes first in every round. Otherwise the invalid record of the round
        // before could satisfy the wait below, as "no lat" and "no lon" both expect mode 0.
        m_Gpsd.sendLine(kTpv);
        ASSERT_TRUE(waitFor(3, 1));
        m_Gpsd.sendLine(c.strLine);
        ASSERT_TRUE(waitFor(c.u32Mode, 0));
        EXPECT_EQ(data().f64Latitude, c.f64Latitude);
        EXPECT_EQ(data().f64Longitude, c.f64Longitude);
    }
    // A report longer than the receive buffer is dropped; the next one reads.
    m_Gpsd.sendLine(std::string(CGpsDataThread::CTcpGps::BUFFER_SIZE + 100, 'x'));
    // The last case left mode 3 with validity 0, so the wait below succeeds only if this report is
    // read after the dropped one.
    m_Gpsd.sendLine(kTpv);
    ASSERT_TRUE(waitFor(3, 1));
}

TEST_F(CGpsReaderTest, AGoneDaemonClearsThePositionAndIsTriedAgainWithoutALogLine)
{
    m_Gpsd.sendLine(kTpv);
    ASSERT_TRUE(waitFor(3, 1));
    // Emptied before the connection breaks, so that the check at the end sees only what the loss
    // and the new attempts log.
    m_Log.clear();
    // Refusing has to come before the drop, or the reader could connect again in between. Refused
    // connections are still accepted and closed at once, which is how accepted() goes on counting
    // the attempts.
    m_Gpsd.stopListening();
    m_Gpsd.dropClient();
    ASSERT_TRUE(pollUntil([this] {
        CGpsDataThread::GPS_DATA_t gps{};
        return !m_Reader.getGpsData(gps);
    }));
    EXPECT_EQ(data().u32Mode, 0u);
    EXPECT_EQ(data().f64Latitude, 0.0);
    const int iBefore = m_Gpsd.accepted();
    const auto start = std::chrono::steady_clock::now();
    // The first of the three may come at any moment after the count was taken, so only the two
    // waits between them are certain: 2 x 100 ms = 200 ms.
    ASSERT_TRUE(pollUntil([&] { return m_Gpsd.accepted() >= iBefore + 3; }));
    // Three attempts, each after the wait.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 2 * kRetry);
    EXPECT_TRUE(m_Log.records().empty());
}

TEST(CGpsReaderStopTest, ACancelEndsTheReaderWhileItWaits)
{
    CTempRoot root;
    // An hour cannot run out during the test, so a return within 2 s shows that terminate()
    // interrupts the wait.
    CGpsDataThread reader(std::chrono::hours(1));  // nobody there; it waits
    ASSERT_EQ(reader.createThread(), 0);
    reader.start();
    // Gives the reader time to fail its first attempt and enter the wait.
    std::this_thread::sleep_for(20ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(reader.terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

namespace
{
class CSohThreadTest : public CCoreTest
{
protected:
    CSohThreadTest()
    {
        watchQueue(m_Core);
        m_Links.clear();
    }
    // Replaces the file under the test root. The temporary stream is closed at the end of its
    // statement, so the text is in the file before a reading follows.
    static void write(const char* pszPath, const std::string& strText)
    {
        const std::filesystem::path path = RuntimeEnv::path(pszPath);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << strText;
    }

    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
};
}  // namespace

TEST_F(CSohThreadTest, BoardReadingsAndTheirUnits)
{
    // For 2048: 2048 x 1.8 / 4096 = 0.9 V, times 12 gives 10.8 V. The inputs come with and without
    // a newline, and both must be read.
    struct SCase
    {
        const char* pszRaw;
        float f32Volt;
    };
    // raw x 1.8 V / 4096 behind a 1:12 divider
    for (const SCase& c : {SCase{"2048\n", 10.8f}, SCase{"4095", 21.594727f}, SCase{"0\n", 0.0f}})
    {
        SCOPED_TRACE(c.pszRaw);
        write(CThreadSohAdcData::m_pszVMonDcIn, c.pszRaw);
        EXPECT_FLOAT_EQ(CThreadSohAdcData::getVMonDcIn(), c.f32Volt);
    }
    // The files hold thousandths of a degree: 45000 is 45.0 and 85500 is 85.5.
    write(CThreadSohAdcData::m_pszCpuTemperature, "45000\n");
    write(CThreadSohAdcData::m_pszCpuTripPoint, "85500");
    EXPECT_FLOAT_EQ(CThreadSohAdcData::getCpuTemperature(), 45.0f);
    EXPECT_FLOAT_EQ(CThreadSohAdcData::getCpuTemperatureThreshold(), 85.5f);

    // Unreadable: undefined.
    write(CThreadSohAdcData::m_pszCpuTemperature, "");
    // Two kinds of failure are covered: the temperature file is empty, the voltage file is
    // missing.
    std::filesystem::remove(RuntimeEnv::path(CThreadSohAdcData::m_pszVMonDcIn));
    for (const float f32 : {CThreadSohAdcData::getCpuTemperature(), CThreadSohAdcData::getVMonDcIn()})
    {
        EXPECT_EQ(f32, 0.0f);
        // Undefined is negative zero. It compares equal to 0.0f, so only the sign bit tells it
        // from a true reading of 0.
        EXPECT_TRUE(std::signbit(f32));
    }
}

TEST_F(CSohThreadTest, EveryTickSendsASampleWithThePositionAndAsksForTheClockSource)
{
    // Has to exist before the thread starts, because its constructor sets the port offset through
    // which the reader finds it.
    CFakeGpsd gpsd;
    ASSERT_TRUE(gpsd.isListening());
    write(CThreadSohAdcData::m_pszVMonDcIn, "2048");
    write(CThreadSohAdcData::m_pszCpuTemperature, "51250");
    write(CThreadSohAdcData::m_pszLps25Failure, "1");  // left by an earlier run
    CThreadSohAdcData* pSoh = nullptr;
    // The timers and the thread need each other: the thread takes the timers in its constructor,
    // so the lookup captures pSoh by reference and finds the thread once it is set below.
    CPeriodicEvent timers(PEVENT, MFCORE, [&pSoh](EThreadXID eXid) -> CThreadCommBase* {
        return eXid == SOHADC ? pSoh : nullptr;
    });
    CThreadSohAdcData soh(&timers, kRetry);
    pSoh = &soh;
    ASSERT_EQ(soh.createThread(), 0);
    soh.start();
    ASSERT_TRUE(pollUntil([&] { return gpsd.hasClient(); }));
    gpsd.sendLine(kTpv);
    // The position must be in before the timer runs out, or the first sample would go out without
    // it.
    ASSERT_TRUE(pollUntil([&] {
        CStateOfHealthGpsLocData::SData location{};
        soh.getGpsLocation(location);
        return location.FixStatus == 3;
    }));
    EXPECT_FALSE(std::filesystem::exists(RuntimeEnv::path(CThreadSohAdcData::m_pszLps25Failure)));

    // The thread's timer, ticked here: 10 s, periodic, to the thread itself.
    timers.tick();
    const CPeriodicEvent::STimer* pTimer = timers.getTimer(CParams::SOH_DATA_UPDATE_TICK);
    ASSERT_NE(pTimer, nullptr);
    EXPECT_EQ(pTimer->u32Delay, 100u);
    EXPECT_EQ(pTimer->eType, CPeriodicEvent::TIMER_PERIODIC);
    // Runs the delay down by hand: 100 ticks stand for the 10 s, so the test does not wait for
    // them.
    for (uint32_t i = 0; i < pTimer->u32Delay; ++i)
        timers.tick();

    std::vector<SSent> aSamples;
    ASSERT_TRUE(pollUntil([&] {
        for (SSent& s : m_Core.takeAll())
            aSamples.push_back(std::move(s));
        return !aSamples.empty();
    }));
    ASSERT_EQ(aSamples[0].u32Id, static_cast<uint32_t>(CParams::SOH_ADC_DATA_UPDATE));
    EXPECT_EQ(aSamples[0].u32Source, static_cast<uint32_t>(SOHADC));
    CSohAdcData::SData sample{};
    // Keeps the copy below from reading past the end of a shorter payload.
    ASSERT_GE(aSamples[0].au8Payload.size(), sizeof(sample));
    std::memcpy(&sample, aSamples[0].au8Payload.data(), sizeof(sample));
    EXPECT_EQ(sample.GpsLocation.FixStatus, 3u);
    EXPECT_EQ(sample.GpsLocation.Latitude, 48.1);
    EXPECT_EQ(sample.GpsLocation.Longitude, 11.5);
    EXPECT_FLOAT_EQ(sample.VDcIn, 10.8f);
    EXPECT_FLOAT_EQ(sample.CpuTemperature, 51.25f);
    EXPECT_TRUE(std::signbit(sample.DeviceTemperature));  // no pressure and temperature reader
    EXPECT_TRUE(std::signbit(sample.AirPressure));
    // The request goes to another thread's queue and may arrive after the sample, so it is polled
    // for as well.
    ASSERT_TRUE(pollUntil([&] {
        for (const SSent& s : m_Links.to(PAVOCORE))
            if (s.u32Id == CParams::PARAM_REQUEST && s.low() == CParams::SOH_CLOCK_SOURCE_STATUS)
                return true;
        return false;
    }));

    // Stopped: the timer goes, and the reader with the thread.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(soh.terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    // The timer is looked up only after one more tick, just as it was after the start.
    timers.tick();
    EXPECT_EQ(timers.getTimer(CParams::SOH_DATA_UPDATE_TICK), nullptr);
}
}  // namespace gps_and_soh_thread_test
