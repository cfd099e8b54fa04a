// The weather thread as the measurement program sees it: a fake ZelNonTA on
// the remote-core socket pair sends the weather requests with their sync
// data; the stations are the simulated ones on pseudo-terminals.

#include "weather/Sdi12Thread.h"
#include "weather/ThreadWeather.h"
#include "weather/tests/DlgFrames.h"
#include "weather/tests/FakeStations.h"

#include "KoltThreadIds.h"
#include "LogCapture.h"
#include "PythonOracle.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "core/RemCoreSocket.h"
#include "core/ThreadRemoteCore.h"
#include "tests/KoltTestProgram.h"
#include "tests/KoltTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace weather_thread_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
// Runs the weather thread, the remote-core thread and the socket controller together and judges
// them from outside, by the answer datagrams, the log and the commands the simulated stations
// recorded. A test sends sync data with request(), waits in answer() for the matching wire id, and
// has decodeListAndData() turn a 1080-byte answer into text to compare. Stations are linked before
// the base SetUp() starts the threads, so that the first scan can meet them. Program periods are
// shortened to ticks, and checks for silence first wait until work under way has ended. The last
// test needs no threads and checks only the text of the sensor list.
constexpr const char* kToMf = "/sockets_unpriv/FromRemCoreToMfCore";
// The tests take the measurement program's side: the peer is created on the path above and hears
// the answers there, while request() sends to this one.
constexpr const char* kToKolt = "/sockets_unpriv/FromMfCoreToRemCore";

// Wire ids of the weather exchange.
constexpr uint32_t WIRE_CONN_STATUS_REQ = 484;
constexpr uint32_t WIRE_CONN_STATUS_RESP = 485;
constexpr uint32_t WIRE_INITIAL_SCAN_REQ = 560;
constexpr uint32_t WIRE_INITIAL_SCAN_RESP = 561;
constexpr uint32_t WIRE_ACCESSORY_SCAN_REQ = 726;
constexpr uint32_t WIRE_ACCESSORY_SCAN_RESP = 727;
// Has no response id of its own: its data come back under WIRE_ACCESSORY_SCAN_RESP, and only the
// echoed sync data tell the two answers apart.
constexpr uint32_t WIRE_POST_INITIAL_SCAN_DREQ = 742;
constexpr uint32_t WIRE_MEAS_OPEN_REQ = 744;
constexpr uint32_t WIRE_MEAS_OPEN_RESP = 745;
constexpr uint32_t WIRE_DATA_REQ = 476;
constexpr uint32_t WIRE_DATA_RESP = 477;
// One command id serves several actions; the sync id in the payload picks the action, and the
// response is nothing but the echoed sync data.
constexpr uint32_t WIRE_LOOP_CMD = 383;
constexpr uint32_t WIRE_LOOP_RESP = 450;
constexpr uint32_t WIRE_START_REQ = 478;
constexpr uint32_t WIRE_START_RESP = 479;

// CSlmWeatherLogInterval members.
constexpr uint32_t LOG_1S = 0;
// Requests carry the interval as this enum value, whereas the data header gives it in
// milliseconds: 5 comes back as 60000 and 6 as 300000.
constexpr uint32_t LOG_60S = 5;
constexpr uint32_t LOG_300S = 6;

// CKoltWeatherLoopSyncData: transaction, sync id, opcode.
Bytes sync(uint32_t u32Transaction, uint16_t u16SyncId, uint16_t u16OpCode = 0)
{
    // Eight bytes, low byte first: sync(0x01020304, 2) gives 04 03 02 01 02 00 00 00. Answers
    // repeat them, so the same call builds both the request and the expected echo.
    return cat({le32(u32Transaction), {static_cast<uint8_t>(u16SyncId), static_cast<uint8_t>(u16SyncId >> 8)},
                {static_cast<uint8_t>(u16OpCode), static_cast<uint8_t>(u16OpCode >> 8)}});
}

// The payload reaches Python as a program argument, which cannot hold zero bytes, hence two hex
// digits per byte: 0x2B has the nibbles 2 and 11 and becomes "2b".
std::string hexOf(const Bytes& data)
{
    static const char* kDigits = "0123456789abcdef";
    std::string strHex;
    for (uint8_t u8 : data)
    {
        strHex += kDigits[u8 >> 4];
        strHex += kDigits[u8 & 0x0F];
    }
    return strHex;
}

// A CWeatherListAndData from the wire, taken apart by Python's struct: one
// "name value" line per field the tests look at.
std::map<std::string, std::string> decodeListAndData(const Bytes& payload)
{
    // The offsets are written out here instead of taken from the C++ structs, so a changed struct
    // layout shows as a failure. Five list entries of 96 bytes from offset 16 end at 496, where
    // the data block starts; its 20-byte head and five entries of 112 bytes end at 1076, and the
    // last four bytes are not read. A change of the wire layout has to be repeated in this script.
    const SPythonResult result = runPythonScript(R"(
import struct, sys
b = bytes.fromhex(sys.argv[1])
assert len(b) == 1080, len(b)
def out(name, *values):
    print(name, ' '.join('nan' if isinstance(v, float) and v != v else
                         ('%.4g' % v if isinstance(v, float) else str(v)) for v in values))
transaction, sync_id, opcode = struct.unpack_from('<IHH', b, 0)
out('sync', transaction, sync_id, opcode)
count, = struct.unpack_from('<I', b, 8)
out('list.count', count)
for i in range(5):
    o = 16 + 96 * i
    stype, interface, address = struct.unpack_from('<III', b, o)
    caps = struct.unpack_from('<IIII', b, o + 48)
    serial = b[o + 64:o + 96].split(b'\0')[0].decode()
    out('list.%d' % i, stype, interface, address, serial or '-')
    out('list.%d.caps' % i, *caps)
stamp, entries, valid, interval = struct.unpack_from('<qIII', b, 496)
out('data.head', entries, valid, interval)
out('data.stamp', stamp)
for i in range(5):
    o = 496 + 20 + 112 * i
    interface, address = struct.unpack_from('<II', b, o)
    wind = struct.unpack_from('<fffiii', b, o + 8)
    ptu = struct.unpack_from('<fff', b, o + 40)
    rain, hail = struct.unpack_from('<ff', b, o + 72)
    score, = struct.unpack_from('<f', b, o + 88)
    caps = struct.unpack_from('<IIII', b, o + 96)
    out('data.%d' % i, interface, address)
    out('data.%d.wind' % i, *wind)
    out('data.%d.ptu' % i, *ptu)
    out('data.%d.precip' % i, rain, hail, score)
    out('data.%d.caps' % i, *caps)
)",
                                                 {hexOf(payload)});
    // Not fatal, since a function that returns a value cannot use ASSERT. After a failed script
    // the expected names are missing from the map, and operator[] then gives empty strings, so the
    // caller's comparisons fail too.
    EXPECT_EQ(result.iExitCode, 0) << result.strOutput;
    std::map<std::string, std::string> fields;
    for (const std::string& strLine : splitLines(result.strOutput))
    {
        // Only the first space separates, because the values hold spaces themselves: "data.0 0 0"
        // becomes the name "data.0" with the value "0 0".
        const std::size_t space = strLine.find(' ');
        if (space != std::string::npos)
            fields[strLine.substr(0, space)] = strLine.substr(space + 1);
    }
    return fields;
}

// Gives the commands recorded from index first on. The clamp keeps the erase inside the vector
// when fewer were recorded: first = 5 with three commands gives an empty list.
std::vector<std::string> commandsFrom(const CPtyStation& station, std::size_t first)
{
    std::vector<std::string> texts = station.commandTexts();
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(std::min(first, texts.size())));
    return texts;
}

// The power line of the SDI-12 bus under the root.
void layOutPowerLine(const CTempRoot& root)
{
    // SetUp() calls this before it creates the weather thread's object, so the files are there
    // from the thread's first access. The export file is only created, and stays empty.
    std::filesystem::create_directories(root / "/sys/class/gpio/gpio137");
    std::ofstream(root / "/sys/class/gpio/gpio137/direction") << "out\n";
    std::ofstream(root / "/sys/class/gpio/gpio137/value") << "0\n";
    std::ofstream(root / "/sys/class/gpio/export");
}

// Holds the three program objects, the peer and the temporary root for one test. By itself it has
// no stations; a derived fixture adds them and must finish its own set-up before it calls this
// SetUp().
class WeatherThread : public testing::Test
{
protected:
    // Stands for one second of the program's periods, which is why the tests write their waits as
    // a number of seconds times TICK.
    static constexpr auto TICK = 5ms;  // the 180 s of the anemometer readout take 0.9 s

    void SetUp() override
    {
        layOutPowerLine(m_Root);
        m_pWeather = std::make_unique<CThreadWeather>();
        // Must come before the thread starts. The power-up wait is read from a member so that a
        // derived fixture can change it before it calls this SetUp().
        m_pWeather->setWaits({m_PowerUp, TICK});
        m_pRemCore = std::make_unique<CThreadRemoteCore>();
        m_pSocket = std::make_unique<CRemCoreSocketCtrl>();
        // The scope gets raw pointers while the fixture keeps the ownership, so TearDown() has to
        // drop the scope before the objects.
        SKoltTestObjects objects;
        objects.pMfCore = &m_pSocket->socket();
        objects.pRemCore = m_pRemCore.get();
        objects.pWeather = m_pWeather.get();
        m_pObjects = std::make_unique<CKoltTestObjectsScope>(objects);
        // The peer listens before any thread runs, so a datagram sent right at the start finds its
        // receiver.
        m_pPeer = std::make_unique<CRawPeer>(RuntimeEnv::path(kToMf));
        // All three threads are created before the first is started, and the weather thread starts
        // last, when the two that carry its messages are already running.
        ASSERT_EQ(m_pSocket->createThread(), 0);
        ASSERT_EQ(m_pRemCore->createThread(), 0);
        ASSERT_EQ(m_pWeather->createThread(), 0);
        m_pSocket->start();
        m_pRemCore->start();
        m_pWeather->start();
    }
    void TearDown() override
    {
        // A test may have called terminate() already, as the power-up test does, so the call below
        // must also work, and return quickly, the second time.
        const auto start = std::chrono::steady_clock::now();
        m_pWeather->terminate();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "the weather thread and its timers stop";
        // The stop goes from the weather thread towards the socket, so the transport is still
        // there while the thread that answers through it ends.
        m_pRemCore->terminate();
        m_pSocket->terminate();
        m_pObjects.reset();
        m_pWeather.reset();
        m_pRemCore.reset();
        m_pSocket.reset();
        // A leak check over the whole test: with the threads and their queues gone, no payload
        // buffer may still be held, including those of requests that were dropped or cut short.
        EXPECT_TRUE(pollUntil([] { return payloadBuffersInUse() == 0; }, 2s));
    }

    void request(uint32_t u32WireId, const Bytes& payload)
    {
        // A failed ASSERT leaves only this helper, not the test; the test then goes on and also
        // reports the missing answer.
        ASSERT_TRUE(m_pPeer->sendTo(RuntimeEnv::path(kToKolt), datagram(u32WireId, payload)));
    }
    // The payload of the next answer of that wire id; other datagrams (the
    // start-up announcement) are passed over.
    Bytes answer(uint32_t u32WireId, std::chrono::milliseconds timeout = 60s)
    {
        // One deadline covers the whole search. Each receive gets only the time that is left, so
        // datagrams passed over do not lengthen the wait.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline)
        {
            const std::optional<Bytes> got = m_pPeer->receive(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
            // The header takes 12 bytes with the wire id at offset 8, and the payload follows. A
            // datagram with another id is discarded, not kept for later, so answers have to be
            // fetched in the order in which they arrive.
            if (got && got->size() >= 12 && readLe32(*got, 8) == u32WireId)
                return Bytes(got->begin() + 12, got->end());
        }
        ADD_FAILURE() << "no answer " << u32WireId;
        return {};
    }
    // Status and count of a CWeatherConnectionStatus.
    static std::pair<uint32_t, uint32_t> statusOf(const Bytes& payload)
    {
        // Eight bytes of sync data, then the status and the count, four bytes each. A short
        // payload yields a pair of all-ones values, which equals no expected pair, so the caller's
        // check fails as well and nothing is read past the end.
        EXPECT_EQ(payload.size(), 16u);
        if (payload.size() < 16)
            return {~0u, ~0u};
        return {readLe32(payload, 8), readLe32(payload, 12)};
    }
    // The status is 0 without stations, 1 when every listed station answers and 2 when one of them
    // is missing. The count is the length of the list, so with one of three unplugged the pair is
    // 2 and 3.
    std::pair<uint32_t, uint32_t> connectionStatus(uint32_t u32Transaction)
    {
        request(WIRE_CONN_STATUS_REQ, sync(u32Transaction, CKoltWeatherSyncId::CONNECTION_STATUS));
        const Bytes status = answer(WIRE_CONN_STATUS_RESP);
        // Cut to the size received, because answer() returns an empty payload on a timeout; the
        // comparison then fails without reading beyond it.
        EXPECT_EQ(Bytes(status.begin(), status.begin() + std::min<std::size_t>(8, status.size())),
                  sync(u32Transaction, CKoltWeatherSyncId::CONNECTION_STATUS));
        return statusOf(status);
    }
    // With opcode 0 the sensors are read for the answer; opcode 1 returns the list and default
    // values without any access to them.
    std::map<std::string, std::string> data(uint32_t u32Transaction, uint16_t u16OpCode = 0)
    {
        request(WIRE_DATA_REQ, sync(u32Transaction, CKoltWeatherSyncId::RECORDING_DATA, u16OpCode));
        const Bytes payload = answer(WIRE_DATA_RESP);
        EXPECT_EQ(payload.size(), 1080u);
        return decodeListAndData(payload);
    }

    // Not a constant, because the power-up fixture replaces it before SetUp() hands it to the
    // thread.
    std::chrono::milliseconds m_PowerUp = 200ms;  // the SDI-12 sensors' start-up
    // Declared first and so destroyed last, after the peer whose path lies in it and after the
    // stations of derived fixtures.
    CTempRoot m_Root;
    CLogCapture m_Log;
    std::unique_ptr<CThreadWeather> m_pWeather;
    std::unique_ptr<CThreadRemoteCore> m_pRemCore;
    std::unique_ptr<CRemCoreSocketCtrl> m_pSocket;
    std::unique_ptr<CKoltTestObjectsScope> m_pObjects;
    std::unique_ptr<CRawPeer> m_pPeer;
};

// Vaisala on USB, a DLG RAIN on USB and a WXT530 at SDI-12 address 0.
class WeatherThreadWithThreeStations : public WeatherThread
{
protected:
    void SetUp() override
    {
        // The nodes and the bus device have to exist before the base SetUp() below starts the
        // threads; a station linked later could be missing from the scan.
        m_Vaisala.station().linkAs("/dev_passthrough/ttyUSB0_Vaisala_WXT536");
        m_Dlg.station().linkAs(kDlgNode);
        m_Dlg.setStandingFrame(dlgFrame({{0x00, 0x2B, 0x0A}, {0x00, 0x2B, 0x14}}));  // 40 degrees, 1 and 2 m/s
        m_Bus.setDevice(0, fakeWxt530());
        WeatherThread::SetUp();
    }

    static constexpr const char* kDlgNode = "/dev_passthrough/ttyUSB1_LCJCapteurs_A1B2C3";
    // As members of the derived class, the stations are built after the root they link into. They
    // also outlast the threads, since TearDown() runs before any member is destroyed.
    CFakeVaisala m_Vaisala;
    CFakeDlg m_Dlg{"DLG-RAIN V2.1"};
    CFakeSdi12Bus m_Bus;
};
}  // namespace

TEST_F(WeatherThreadWithThreeStations, TheInitialScanListsUsbBeforeSdi12AndDataComeInListOrder)
{
    request(WIRE_INITIAL_SCAN_REQ, cat({sync(7, CKoltWeatherSyncId::INITIAL_SCAN), le32(0)}));
    const Bytes scan = answer(WIRE_INITIAL_SCAN_RESP);
    EXPECT_EQ(Bytes(scan.begin(), scan.begin() + 8), sync(7, CKoltWeatherSyncId::INITIAL_SCAN));
    EXPECT_EQ(statusOf(scan), std::make_pair(1u, 3u));
    EXPECT_EQ(m_Log.count(INFO, "Weather sensor list:\n"
                                "USB: Vaisala, SNo. V4130012, +PTU +PRECIP\n"
                                "USB: LCJ Capteurs DLG RAIN, SNo. A1B2C3\n"
                                "SDI-12 A0: Vaisala, SNo. K1230012, +PTU +PRECIP"),
              1u);

    // The four bytes of the transaction all differ, so a swapped byte order would show: 0x01020304
    // must come back as 16909060.
    std::map<std::string, std::string> fields = data(0x01020304);
    EXPECT_EQ(fields["sync"], "16909060 2 0");
    EXPECT_EQ(fields["list.count"], "3");
    // Sensor type, interface, address and serial number. Interface 0 is USB and 1 is SDI-12, so
    // entry 2 is a Vaisala at bus address 0; an unused entry is all zeros without a serial number.
    EXPECT_EQ(fields["list.0"], "1 0 0 V4130012");
    EXPECT_EQ(fields["list.1"], "4 0 0 A1B2C3");
    EXPECT_EQ(fields["list.2"], "1 1 0 K1230012");
    EXPECT_EQ(fields["list.3"], "0 0 0 -");
    EXPECT_EQ(fields["list.1.caps"], "0 1 0 1");
    // Entries, valid entries and the interval in milliseconds. No recording has been started yet,
    // so 60000 is what the thread uses without one.
    EXPECT_EQ(fields["data.head"], "3 3 60000");
    EXPECT_NE(fields["data.stamp"], "0");
    EXPECT_EQ(fields["data.0"], "0 0");
    EXPECT_EQ(fields["data.0.wind"], "0.5 0.7 0.9 236 240 246");
    EXPECT_EQ(fields["data.0.ptu"], "23.4 45.2 1013");
    EXPECT_EQ(fields["data.1"], "0 0");
    // The standing frame's samples of 1 and 2 m/s give the minimum 1, the mean 1.5 and the maximum
    // 2; both have the same direction.
    EXPECT_EQ(fields["data.1.wind"], "1 1.5 2 40 40 40");
    EXPECT_EQ(fields["data.1.precip"], "0 0 3") << "no rain and hail values, rain score 3";
    EXPECT_EQ(fields["data.2"], "1 0");
    EXPECT_EQ(fields["data.2.wind"], "0.5 0.7 0.9 236 240 246");
    EXPECT_EQ(fields["data.2.precip"], "1.5 0.3 0");
    EXPECT_EQ(connectionStatus(8), std::make_pair(1u, 3u));

    // The anemometer unplugged: its entry is undefined and not answered.
    m_Dlg.station().unlinkAs(kDlgNode);
    fields = data(9);
    // The entry stays in its place and only the valid count falls, so the bus station is still at
    // index 2 and data indexes keep matching the list.
    EXPECT_EQ(fields["data.head"], "3 2 60000");
    // Undefined floats are negative zero and undefined integers the largest int32_t. Comparing
    // text matters here: as numbers -0 and 0 are equal, and a measured zero could not be told from
    // a missing value.
    EXPECT_EQ(fields["data.1.wind"], "-0 -0 -0 2147483647 2147483647 2147483647");
    EXPECT_EQ(fields["data.1.caps"], "0 1 0 1") << "the list's capabilities";
    EXPECT_EQ(fields["data.2.wind"], "0.5 0.7 0.9 236 240 246");
    EXPECT_EQ(connectionStatus(10), std::make_pair(2u, 3u));

    // Opcode 1 asks for no sensor access: defaults, and an open port counts.
    m_Vaisala.station().clearCommands();
    // Clears the commands of the earlier reads, so the two checks for empty lists at the end speak
    // only of the request with opcode 1.
    m_Bus.station().clearCommands();
    fields = data(11, 1);
    EXPECT_EQ(fields["sync"], "11 2 1");
    // Two entries count as valid although all their values are defaults: the unplugged anemometer
    // is left out, the two stations with open ports are not.
    EXPECT_EQ(fields["data.head"], "3 2 60000");
    EXPECT_EQ(fields["data.0.wind"], "-0 -0 -0 2147483647 2147483647 2147483647");
    EXPECT_EQ(fields["data.0.caps"], "1 0 1 0");
    EXPECT_EQ(fields["data.2.wind"], "-0 -0 -0 2147483647 2147483647 2147483647");
    EXPECT_TRUE(m_Vaisala.station().commandTexts().empty());
    EXPECT_TRUE(m_Bus.station().commandTexts().empty());
}

// The bus sensors' start-up as long as on the instrument's first scan (and
// longer): the program's stop does not wait for it.
class WeatherThreadDuringAPowerUp : public WeatherThreadWithThreeStations
{
protected:
    void SetUp() override
    {
        // Has to precede the base SetUp(), which passes the value on. At 60 s it is far above the
        // 3 s allowed for the stop, so a stop that sat out the wait would fail.
        m_PowerUp = 60s;
        WeatherThreadWithThreeStations::SetUp();
    }
};

TEST_F(WeatherThreadDuringAPowerUp, TheStopEndsAScanThatWaitsForTheBus)
{
    request(WIRE_INITIAL_SCAN_REQ, cat({sync(3, CKoltWeatherSyncId::INITIAL_SCAN), le32(0)}));
    // The stop is meant for the scan itself, not for a request still on its
    // way there (a busy machine can keep it on the way past the wait below):
    // the request's payload is held, by no queue, and still so a moment later,
    // only while the weather thread handles it.
    const auto isBeingHandled = [&] {
        return payloadBuffersInUse() > 0 && m_pRemCore->getNumOfMsgQueueEntries() == 0 &&
               m_pWeather->getNumOfMsgQueueEntries() == 0;
    };
    ASSERT_TRUE(pollUntil(isBeingHandled, 10s));
    std::this_thread::sleep_for(300ms);
    // Asked a second time because the first hit could fall into the short moment in which a
    // request has left one queue and not yet entered the next.
    ASSERT_TRUE(pollUntil(isBeingHandled, 10s));
    // Another datagram, such as the start-up announcement, may arrive here; only a scan answer
    // would mean that the wait was skipped.
    const std::optional<Bytes> early = m_pPeer->receive(500ms);
    EXPECT_FALSE(early && early->size() >= 12 && readLe32(*early, 8) == WIRE_INITIAL_SCAN_RESP)
        << "the scan waits for the bus sensors";
    const auto start = std::chrono::steady_clock::now();
    m_pWeather->terminate();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(WeatherThread, WithoutStationsTheStatusIsNoneAndStaysSo)
{
    request(WIRE_INITIAL_SCAN_REQ, cat({sync(1, CKoltWeatherSyncId::INITIAL_SCAN), le32(0)}));
    EXPECT_EQ(statusOf(answer(WIRE_INITIAL_SCAN_RESP)), std::make_pair(0u, 0u));
    EXPECT_EQ(m_Log.count(INFO, "No weather sensor found"), 1u);
    std::map<std::string, std::string> fields = data(2);
    EXPECT_EQ(fields["list.count"], "0");
    // The header carries the interval even when there is no entry to go with it.
    EXPECT_EQ(fields["data.head"], "0 0 60000");
    EXPECT_EQ(connectionStatus(3), std::make_pair(0u, 0u));
}

TEST_F(WeatherThreadWithThreeStations, AShortIntervalPollsTheBusALongOneQueriesItPerRequest)
{
    request(WIRE_START_REQ, cat({sync(1, CKoltWeatherSyncId::RECORDING_START), le32(LOG_1S), le32(0)}));
    EXPECT_EQ(answer(WIRE_START_RESP), sync(1, CKoltWeatherSyncId::RECORDING_START));
    // A baseline only: it holds the commands of the scan, the set-up and any poll made so far.
    // What is recorded after it must be polling alone.
    const std::size_t setup = m_Bus.station().commands().size();
    // Polling began with the scan; it goes on by itself.
    ASSERT_TRUE(m_Bus.station().waitForCommands(setup + 9, 10s)) << "three polls of three groups";
    for (const std::string& strCommand : commandsFrom(m_Bus.station(), setup))
        EXPECT_TRUE(strCommand == "0R1!" || strCommand == "0R2!" || strCommand == "0R3!") << strCommand;

    // The accessory's measurement closes: the polling stops. A poll under
    // way then ends first (a busy machine may stretch it); the count is
    // taken once the bus has been still for three of the program's poll
    // periods, and stays so for ten more.
    request(WIRE_LOOP_CMD, sync(9, CKoltWeatherSyncId::ACCESSORY_MEAS_CLOSE));
    EXPECT_EQ(answer(WIRE_LOOP_RESP), sync(9, CKoltWeatherSyncId::ACCESSORY_MEAS_CLOSE));
    const auto pollPeriod = CZeSdi12Thread::POLLING_PERIOD_S * TICK;
    // Stays empty when the count never rests, which the next line turns into a failure of its own
    // instead of a misleading comparison.
    const std::optional<std::size_t> closed =
        countOnceStill([&] { return m_Bus.station().commands().size(); }, 3 * pollPeriod);
    ASSERT_TRUE(closed.has_value()) << "the bus never came to rest";
    std::this_thread::sleep_for(10 * pollPeriod);
    EXPECT_EQ(m_Bus.station().commands().size(), *closed);

    request(WIRE_START_REQ, cat({sync(2, CKoltWeatherSyncId::RECORDING_START), le32(LOG_60S), le32(0)}));
    EXPECT_EQ(answer(WIRE_START_RESP), sync(2, CKoltWeatherSyncId::RECORDING_START));
    // Lets set-up commands and a last poll finish before the list is cleared; otherwise they would
    // look like polling at the 60 s interval.
    ASSERT_TRUE(countOnceStill([&] { return m_Bus.station().commands().size(); }, 20 * TICK).has_value());
    m_Bus.station().clearCommands();
    std::this_thread::sleep_for(20 * TICK);
    EXPECT_TRUE(m_Bus.station().commandTexts().empty()) << "no polling for 60 s";
    std::map<std::string, std::string> fields = data(3);
    // Without polling, the data request itself reads the bus, each of the three groups once and in
    // order.
    EXPECT_EQ(m_Bus.station().commandTexts(), (std::vector<std::string>{"0R1!", "0R2!", "0R3!"}));
    EXPECT_EQ(fields["data.2.wind"], "0.5 0.7 0.9 236 240 246");
}

namespace
{
// Two bytes, 0xFF and the letter S. The hex escape ends before the S because S is no hex digit; a
// letter from A to F there would be taken into the number.
const std::string kCmdSample = "\xFFS";

// Counts exact matches only, so other commands sent to the anemometer do not pass for readouts.
std::size_t sampleRequests(const CPtyStation& station)
{
    std::size_t n = 0;
    for (const std::string& strCommand : station.commandTexts())
        n += strCommand == kCmdSample ? 1 : 0;
    return n;
}
}  // namespace

TEST_F(WeatherThreadWithThreeStations, LongIntervalsReadTheAnemometerBetweenRequestsUntilTheMeasurementCloses)
{
    // 180 ticks of 5 ms, which is 900 ms.
    const auto readoutPeriod = 180 * TICK;
    // Taken before the request: a busy machine may hold the answer up, never
    // the readout timer's start before it.
    const auto started = std::chrono::steady_clock::now();
    request(WIRE_START_REQ, cat({sync(1, CKoltWeatherSyncId::RECORDING_START), le32(LOG_300S), le32(0)}));
    EXPECT_EQ(answer(WIRE_START_RESP), sync(1, CKoltWeatherSyncId::RECORDING_START));
    ASSERT_TRUE(pollUntil([&] { return sampleRequests(m_Dlg.station()) >= 2; }, 10s));
    const std::vector<CPtyStation::SCommand> commands = m_Dlg.station().commands();
    std::vector<std::chrono::steady_clock::time_point> readouts;
    for (const CPtyStation::SCommand& c : commands)
        if (c.strText == kCmdSample)
            readouts.push_back(c.time);
    EXPECT_GE(readouts[0] - started, readoutPeriod) << "a full period after the start";
    // Only half a period is required: if the first readout was held up and the second was on time,
    // the gap between them is shorter than a period.
    EXPECT_GE(readouts[1] - readouts[0], readoutPeriod / 2);

    // The two readouts join the regular request's frame.
    std::map<std::string, std::string> fields = data(2);
    EXPECT_EQ(fields["data.head"], "3 3 300000");
    EXPECT_EQ(fields["data.1.wind"], "1 1.5 2 40 40 40");

    // Sync id 3 is only echoed; the readouts go on.
    request(WIRE_LOOP_CMD, sync(3, 3));
    EXPECT_EQ(answer(WIRE_LOOP_RESP), sync(3, 3));
    // Counted after the echo has arrived, so the readout awaited next must have been made after
    // the command with sync id 3.
    std::size_t before = sampleRequests(m_Dlg.station());
    ASSERT_TRUE(pollUntil([&] { return sampleRequests(m_Dlg.station()) > before; }, 10s));

    // The file closes: no readouts any more. One under way ends first (a busy
    // machine may stretch it); the count is taken once the anemometer has
    // been still for a third of the period, and stays so for two periods.
    request(WIRE_LOOP_CMD, sync(4, CKoltWeatherSyncId::RECORDING_CLOSE_FILE));
    EXPECT_EQ(answer(WIRE_LOOP_RESP), sync(4, CKoltWeatherSyncId::RECORDING_CLOSE_FILE));
    const std::optional<std::size_t> closed =
        countOnceStill([&] { return sampleRequests(m_Dlg.station()); }, readoutPeriod / 3);
    ASSERT_TRUE(closed.has_value()) << "the readouts went on";
    // Needed besides the stillness above: 300 ms without a readout also occur between two regular
    // ones, whereas 1.8 s would contain at least one if the timer still ran.
    std::this_thread::sleep_for(2 * readoutPeriod);
    EXPECT_EQ(sampleRequests(m_Dlg.station()), *closed);

    // A minute's interval needs no readouts between requests.
    request(WIRE_START_REQ, cat({sync(5, CKoltWeatherSyncId::RECORDING_START), le32(LOG_60S), le32(0)}));
    answer(WIRE_START_RESP);
    data(6);
    // Taken after the data request, which reads the anemometer itself; a count from before it
    // would mistake that read for a timed one.
    before = sampleRequests(m_Dlg.station());
    std::this_thread::sleep_for(2 * readoutPeriod);
    EXPECT_EQ(sampleRequests(m_Dlg.station()), before);
}

TEST_F(WeatherThreadWithThreeStations, AnAccessoryMeasurementWithANewIntervalSetsTheStationsUpAgain)
{
    // Unlike the initial scan, which answers with status and count, this one returns the full list
    // together with data.
    request(WIRE_ACCESSORY_SCAN_REQ, cat({sync(1, CKoltWeatherSyncId::ACCESSORY_SCAN), le32(LOG_60S), le32(0)}));
    const Bytes scan = answer(WIRE_ACCESSORY_SCAN_RESP);
    ASSERT_EQ(scan.size(), 1080u);
    std::map<std::string, std::string> fields = decodeListAndData(scan);
    EXPECT_EQ(fields["sync"], "1 9 0");
    EXPECT_EQ(fields["data.head"], "3 3 60000");

    // Leaves only what the change from 60 s to 300 s sends to the stations.
    m_Vaisala.station().clearCommands();
    m_Bus.station().clearCommands();
    m_Dlg.station().clearCommands();
    request(WIRE_MEAS_OPEN_REQ, cat({sync(2, CKoltWeatherSyncId::ACCESSORY_MEAS_OPEN), le32(LOG_300S), le32(0)}));
    EXPECT_EQ(answer(WIRE_MEAS_OPEN_RESP), sync(2, CKoltWeatherSyncId::ACCESSORY_MEAS_OPEN));
    const std::vector<std::string> vaisala = m_Vaisala.station().commandTexts();
    // The interval arrives as the averaging time in seconds, A=300. The USB station gets the plain
    // command ended by CR LF; on the bus the same settings follow the address and an X, and end
    // with an exclamation mark.
    EXPECT_NE(std::find(vaisala.begin(), vaisala.end(), "0WU,I=30,A=300,G=1,F=4\r\n"), vaisala.end());
    const std::vector<std::string> bus = m_Bus.station().commandTexts();
    EXPECT_NE(std::find(bus.begin(), bus.end(), "0XWU,I=30,A=300,G=1,F=4!"), bus.end());
    EXPECT_TRUE(m_Dlg.station().commandTexts().empty()) << "the anemometer is only reset in its averaging";

    // The averaging starts afresh: a bad frame now finds no last results.
    m_Dlg.queueFrame(dlgFrame({dlgWind(9.0, 90)}, EDlgDamage::CheckByte));
    request(WIRE_POST_INITIAL_SCAN_DREQ, sync(3, CKoltWeatherSyncId::ACCESSORY_DATA));
    fields = decodeListAndData(answer(WIRE_ACCESSORY_SCAN_RESP));
    EXPECT_EQ(fields["sync"], "3 10 0");
    // The damaged frame still leaves three valid entries, so the count tells which stations were
    // reached and not whether their values are defined; compare the unplugged anemometer, which
    // lowers it to 2.
    EXPECT_EQ(fields["data.head"], "3 3 300000");
    EXPECT_EQ(fields["data.1.wind"], "-0 -0 -0 2147483647 2147483647 2147483647");

    // The same interval again: nothing to configure.
    m_Vaisala.station().clearCommands();
    m_Bus.station().clearCommands();
    // The interval equals the one in force, so the request is answered without a command to either
    // weather station.
    request(WIRE_MEAS_OPEN_REQ, cat({sync(4, CKoltWeatherSyncId::ACCESSORY_MEAS_OPEN), le32(LOG_300S), le32(0)}));
    answer(WIRE_MEAS_OPEN_RESP);
    EXPECT_TRUE(m_Vaisala.station().commandTexts().empty());
    EXPECT_TRUE(m_Bus.station().commandTexts().empty());
}

TEST_F(WeatherThread, RequestsWithoutTheirPayloadAreDroppedAndTheDebugCommandIgnored)
{
    struct SCase
    {
        CParams::Enum eId;
        const char* pszLog;
    };
    const SCase aCases[] = {
        {CParams::SLM_KOLT_REC_WEATHER_START_REQ, "weather start message has invalid payload {nullptr}"},
        {CParams::KOLT_WEATHER_SENSOR_INITIAL_SCAN_REQ, "weather scan request message has invalid payload {nullptr}"},
        {CParams::KOLT_WEATHER_SENSOR_ACCESSORY_SCAN_REQ, "weather accessory scan has an invalid payload {nullptr}"},
        {CParams::KOLT_ACCESSORY_WEATHER_MEAS_OPEN_REQ, "weather accessory start has an invalid payload {nullptr}"},
        {CParams::WEATHER_DEBUG_CMD, nullptr},
    };
    for (const SCase& c : aCases)
    {
        // Put straight into the weather thread's queue, past the socket, as a message that carries
        // a plain number and no payload buffer.
        CStdMsg msg(c.eId, REMOTECORE, uint64_t{0x1234});
        ASSERT_EQ(m_pWeather->send(msg), 0);
        // The debug command has no expected log line; for it, the check is that the thread still
        // answers the request that follows the loop.
        if (c.pszLog != nullptr)
        {
            EXPECT_TRUE(pollUntil([&] { return m_Log.count(ERROR, c.pszLog) == 1; }));
        }
    }
    // The connection status request behind them is the first thing answered.
    EXPECT_EQ(connectionStatus(5), std::make_pair(0u, 0u));
    EXPECT_FALSE(m_pPeer->receive(100ms).has_value());
}

TEST(WeatherSensorListLog, OneLinePerSensorWithTheCapabilitiesOfAVaisala)
{
    // The braces set everything to zero, so the list starts with no sensors.
    CWeatherSensorsList::SData list{};
    EXPECT_EQ(CThreadWeather::sensorListText(list), "No weather sensor found");
    list.NumOfSensors = 4;
    list.Sensors[0] = {CWeatherSensorType::VAISALA, {CWeatherSensorInterface::USB, 0}, {}, {1, 0, 0, 0}, "P1"};
    list.Sensors[1] = {CWeatherSensorType::LCJ_CAPTEURS, {CWeatherSensorInterface::SDI_12, 1}, {}, {}, "CV7"};
    list.Sensors[2] = {7, {5, 0}, {}, {1, 0, 1, 0}, "X"};
    list.Sensors[3] = {CWeatherSensorType::VAISALA, {CWeatherSensorInterface::SDI_12, 0}, {}, {0, 0, 1, 0}, ""};
    // Fills the whole field so that no zero byte ends it. The text must stop by itself after 31
    // characters, one fewer than the 32 bytes of the field, and must not run on into the memory
    // behind it.
    std::memset(list.Sensors[1].SerialNumber, 'S', sizeof(list.Sensors[1].SerialNumber));  // no terminator
    EXPECT_EQ(CThreadWeather::sensorListText(list), "Weather sensor list:\n"
                                                     "USB: Vaisala, SNo. P1, +PTU\n"
                                                     "SDI-12 A1: LCJ Capteurs, SNo. " +
                                                         std::string(31, 'S') +
                                                         "\n"
                                                         "???: unknown, SNo. X\n"
                                                         "SDI-12 A0: Vaisala, SNo. , +PRECIP");
}
}  // namespace weather_thread_test
