// The battery status: the six values from decoded statuses (a table), and
// the thread's handling of driver events, with the driver played by a FIFO
// and a plain status file under a temporary root.

#include "BatteryStatus/BatteryValues.h"
#include "BatteryStatus/ThrdBattStatus.h"
#include "LogCapture.h"
#include "Payloads/HealthBattery.h"
#include "PollUntil.h"
#include "RuntimeEnv.h"
#include "tests/SystemServiceTestProgram.h"
#include "tests/TestRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace battery_status_test
{
namespace
{
using namespace Qor_Engine;
using namespace std::chrono_literals;

// One row of the value table: the fields down to bPrecharge feed statusOf(), the last four are
// what computeBatteryValues() has to return. Rows are filled by position, so a field added in the
// middle shifts the values of the rows below.
struct SCase
{
    const char* pszCase;
    uint32_t u32PackCtrl;
    uint8_t u8PowerBits;
    uint8_t u8Charging;
    uint8_t u8UsbMode;
    uint8_t u8Soc;
    uint8_t u8Temperature;
    bool bPrecharge;
    uint32_t u32Charging;  // expected values
    int32_t i32Soc;
    uint32_t u32SocInfo;
    uint32_t u32PowerSource;
};

// Turns a row into a status that raises no battery exception by itself, so a test that wants one
// only has to change the extra control word afterwards.
MspBatteryStatus statusOf(const SCase& c)
{
    MspBatteryStatus status;
    MspBatteryStatus::SFields& f = status.fields();
    f.u32StatusValid = 1;
    f.u32BattPackCtrlStatus = c.u32PackCtrl;
    f.u8PowerSource = c.u8PowerBits;
    f.u8ChargingStatus = c.u8Charging;
    // The USB mode belongs in the upper four bits: mode 3 is stored as 0x30.
    f.u8UsbStatus = static_cast<uint8_t>(c.u8UsbMode << 4);
    f.u8StateOfCharge_pct = c.u8Soc;
    f.u8BattTemperatureStatus = c.u8Temperature;
    f.au8ChargerReg[0] = f.au8ChargerReg[1] = c.bPrecharge ? 0x10 : 0x00;
    // Both OK bits have to be set: with either one missing, computeBatteryValues() reports
    // exception 3 or 4 instead of 0.
    f.u32ExtraCtrlStatus = MspBatteryStatus::EXTRA_CTRL_CHARGER_OK | MspBatteryStatus::EXTRA_CTRL_USB_CHARGING_OK;
    return status;
}

// Neighbouring rows differ in as little as possible, so a failure points at one rule. The charge
// rows sit on both sides of each limit: 3 gives info 2, 4 and 14 give 1, 15 gives 0. Without a
// battery (pack 255) the charge becomes -1 and the info 0, although the raw charge of 3 would
// otherwise give 2.
TEST(BatteryValuesTest, SixValuesAsATable)
{
    // pack, power bits, charging, USB mode, charge, temperature, precharge -> expected
    const SCase aCases[] = {
        {"USB host, mode 1", 1, 0x01, 1, 1, 50, 1, false, 1, 50, 0, 1},
        {"USB host, mode 0", 1, 0x01, 1, 0, 50, 1, false, 3, 50, 0, 1},
        {"USB host, mode 2", 1, 0x01, 3, 2, 50, 1, false, 3, 50, 0, 1},
        {"USB host, mode 3", 1, 0x01, 1, 3, 50, 1, false, 2, 50, 0, 1},
        {"USB host, mode 0, full", 1, 0x01, 1, 0, 100, 1, false, 1, 100, 0, 1},
        {"wall adapter", 1, 0x02, 1, 0, 50, 1, false, 2, 50, 0, 2},
        {"not charging", 1, 0x02, 2, 0, 50, 1, false, 0, 50, 0, 2},
        {"precharge, too hot", 1, 0x02, 1, 0, 50, 3, true, 4, 50, 0, 2},
        {"precharge", 1, 0x02, 1, 0, 50, 1, true, 5, 50, 0, 2},
        {"charge 3", 1, 0x00, 0, 0, 3, 1, false, 0, 3, 2, 0},
        {"charge 4", 1, 0x00, 0, 0, 4, 1, false, 0, 4, 1, 0},
        {"charge 14", 1, 0x00, 0, 0, 14, 1, false, 0, 14, 1, 0},
        {"charge 15", 1, 0x00, 0, 0, 15, 1, false, 0, 15, 0, 0},
        {"no battery", 255, 0x01, 1, 1, 3, 1, false, 0, -1, 0, 1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszCase);
        // False means that the controller answers; true would turn the exception into 2 in each
        // row.
        const SBatteryValues v = computeBatteryValues(statusOf(c), false);
        EXPECT_EQ(v.u32ChargingStatus, c.u32Charging);
        EXPECT_EQ(v.i32StateOfCharge, c.i32Soc);
        EXPECT_EQ(v.u32StateOfChargeInfo, c.u32SocInfo);
        EXPECT_EQ(v.u32PowerSource, c.u32PowerSource);
        EXPECT_EQ(v.u32BatteryException, 0u);
    }
}

// Works on a single status that is changed step by step, so each expectation depends on the
// assignments above it.
TEST(BatteryValuesTest, ExceptionsInTheirOrder)
{
    // Only the inputs count here; statusOf() does not read the four expected values at the end.
    SCase c = {"", 1, 0x01, 0, 0, 50, 1, false, 0, 0, 0, 0};
    MspBatteryStatus status = statusOf(c);
    EXPECT_EQ(computeBatteryValues(status, true).u32BatteryException, 2u);  // the controller is silent
    status.fields().u32ExtraCtrlStatus |= MspBatteryStatus::EXTRA_CTRL_TEMPERATURE_READING_FAILURE;
    EXPECT_EQ(computeBatteryValues(status, false).u32BatteryException, 1u);
    // A plain assignment, not an OR: it removes the temperature reading failure, which would
    // otherwise still be there, and leaves the charger's OK bit as the one that is missing.
    status.fields().u32ExtraCtrlStatus = MspBatteryStatus::EXTRA_CTRL_USB_CHARGING_OK;
    EXPECT_EQ(computeBatteryValues(status, false).u32BatteryException, 4u);
    status.fields().u32ExtraCtrlStatus = MspBatteryStatus::EXTRA_CTRL_CHARGER_OK;
    EXPECT_EQ(computeBatteryValues(status, false).u32BatteryException, 3u);
    // The temperature exception is a value of its own, next to the battery exception.
    status.fields().u8BattTemperatureStatus = 5;
    EXPECT_EQ(computeBatteryValues(status, false).u32TemperatureException, 1u);
}

// A driver record: the exchange header and the status bytes that matter.
std::vector<char> record(uint32_t u32Valid, uint32_t u32Flags, uint32_t u32PackCtrl, uint32_t u32AliveRequest = 0)
{
    // The full record length matters, because handleEvent() ignores an event of another size.
    std::vector<char> bytes(CThrdBattStatus::RECORD_SIZE, 0);
    auto put32 = [&](std::size_t uOffset, uint32_t u32) { std::memcpy(bytes.data() + uOffset, &u32, 4); };
    put32(8, 96);
    put32(24, u32Valid);
    put32(28, u32Flags);
    put32(48, u32AliveRequest);
    // An arbitrary number that the invalid-record test finds again in the log line, as "(77)".
    put32(52, 77);
    // The status starts at byte 80 of the record. The pack value gets one byte here, so 255 is the
    // largest a record can carry.
    bytes[80 + 14] = static_cast<char>(u32PackCtrl);
    bytes[80 + 24] = 50;  // percent
    bytes[80 + 25] = 0x02;
    return bytes;
}

// Gives each test a root, a log capture and a recorder in place of the core thread. Tests of
// single events call handleEvent() directly and can check at once; tests with a running thread
// have to poll the log.
class CBatteryThreadTest : public ::testing::Test
{
protected:
    std::vector<zeltest::SSeenMsg> taken(CParams::Enum eId)
    {
        std::vector<zeltest::SSeenMsg> some;
        for (const zeltest::SSeenMsg& m : m_Core.taken())
            if (m.u32Id == static_cast<uint32_t>(eId))
                some.push_back(m);
        return some;
    }

    zeltest::CTestRoot m_Root;
    zeltest::CLogCapture m_Log;
    zeltest::CRecordingReceiver m_Core{OSCORE};
    // Declared last because it points to m_Core: it is built after the recorder and destroyed
    // before it.
    zeltest::CTestObjectsScope m_Scope{zeltest::SSystemServiceTestObjects{.pCore = &m_Core}};
};

// The order of the two messages is the point here, so the test looks at the whole list instead of
// using taken(), which filters by id.
TEST_F(CBatteryThreadTest, AShutdownRequestGoesToTheCoreBeforeTheStatus)
{
    CThrdBattStatus thread;
    const auto bytes = record(1, 0x01 | 0x20, 1);
    thread.handleEvent(bytes.data(), static_cast<long>(bytes.size()));
    const auto all = m_Core.taken();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].u32Id, static_cast<uint32_t>(CParams::SYSTEM_SHUT_DOWN));
    EXPECT_EQ(all[0].u32(), 2u);
    EXPECT_EQ(all[0].u32Source, static_cast<uint32_t>(BATTSTAT));
    EXPECT_EQ(all[1].u32Id, static_cast<uint32_t>(CParams::BATT_STATUS));
    CBatteryStatus::SData data{};
    // Copied out because the payload is a plain byte buffer, with no promise of the alignment that
    // SData needs.
    std::memcpy(&data, all[1].payload.data(), sizeof(data));
    EXPECT_EQ(data.StateOfCharge, 50);
    EXPECT_EQ(data.PowerSource, 2u);
    EXPECT_EQ(m_Log.count(EMERG, "Very Low Battery!"), 1u);
}

TEST_F(CBatteryThreadTest, WhatIsReportedAndWhatIsOnlyLogged)
{
    CThrdBattStatus thread;
    // An attach event of a battery: reported.
    auto bytes = record(1, 0x10, 1);
    thread.handleEvent(bytes.data(), static_cast<long>(bytes.size()));
    EXPECT_EQ(taken(CParams::BATT_STATUS).size(), 1u);
    EXPECT_EQ(m_Log.count(INFO, "Battery control status changed event: battery inserted"), 1u);

    // An attach event from a driver that could not read the pack (65535, a
    // value no record byte holds: the decoder's mark): logged, not reported.
    m_Core.clear();
    MspBatteryStatus readFailure;
    readFailure.fields().u32StatusValid = 1;
    readFailure.fields().u32EventFlags = 0x10;
    readFailure.fields().u32BattPackCtrlStatus = MspBatteryStatus::PACK_CTRL_DRIVER_READ_FAILURE;
    thread.handleDecodedStatus(readFailure);
    EXPECT_TRUE(m_Core.taken().empty());
    EXPECT_EQ(m_Log.count(INFO, "Battery control status changed event: drv read failure"), 1u);

    // An invalid record: the ERROR line and nothing else.
    m_Core.clear();
    // The earlier steps logged "changed event" lines; without clearing them the count of 0 below
    // would fail.
    m_Log.clear();
    // Event flags are set as well, to show that a valid word of 0 keeps them from being evaluated.
    bytes = record(0, 0x20, 255);
    thread.handleEvent(bytes.data(), static_cast<long>(bytes.size()));
    EXPECT_TRUE(m_Core.taken().empty());
    EXPECT_EQ(m_Log.count(ERROR, "Read battery status is invalid, possible unexpected wakeup (77)"), 1u);
    EXPECT_EQ(m_Log.count(INFO, "changed event"), 0u);
    // Another length: ignored.
    thread.handleEvent(bytes.data(), 100);
    EXPECT_TRUE(m_Core.taken().empty());
}

// The events themselves are valid and only ask for the check; the silence comes from the status
// file. Each request logs its own CRIT line, but only the change from alive to dead is reported.
TEST_F(CBatteryThreadTest, ASilentControllerIsReportedOnceAsABmsException)
{
    // The driver: an event FIFO held open by the test, a status file whose
    // valid word is 0 (the controller answers nothing).
    const std::string strFifo = RuntimeEnv::pathForCreate(CThrdBattStatus::m_pszEventFileName);
    ASSERT_EQ(::mkfifo(strFifo.c_str(), 0600), 0);
    // Opening for reading and writing does not wait for a reader on Linux, and it keeps a writer
    // on the FIFO, so the thread's reads block instead of ending with 0 bytes.
    const int iWriter = ::open(strFifo.c_str(), O_RDWR);
    ASSERT_GE(iWriter, 0);
    const auto silent = record(0, 0, 1);
    std::ofstream(RuntimeEnv::pathForCreate(CThrdBattStatus::m_pszStatusFileName), std::ios::binary)
        .write(silent.data(), static_cast<std::streamsize>(silent.size()));

    CThrdBattStatus thread;
    thread.createThread();
    thread.start();
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Log.count("starting battery status event loop") > 0; }, 5s));
    // Two alive-check requests, one record per driver event.
    const auto alive = record(1, 0, 1, 1);
    // The second record waits for the first one's log line. A FIFO keeps no record boundaries, so
    // two records written together, 672 bytes, could reach the thread in one read of the wrong
    // length.
    for (std::size_t i = 1; i <= 2; ++i)
    {
        ASSERT_EQ(::write(iWriter, alive.data(), alive.size()), static_cast<ssize_t>(alive.size()));
        ASSERT_TRUE(zeltest::pollUntil([&] { return m_Log.count(CRIT, "seems to be dead") == i; }, 5s));
    }
    // Joins the thread before the messages are counted, so no late report can be missed. The
    // writer is closed only afterwards, which keeps an end of file out of this test.
    thread.terminate();
    ::close(iWriter);

    const auto reports = taken(CParams::BATT_STATUS);
    ASSERT_EQ(reports.size(), 1u);
    CBatteryStatus::SData data{};
    std::memcpy(&data, reports[0].payload.data(), sizeof(data));
    // The same 2 that computeBatteryValues() gives for a silent controller.
    EXPECT_EQ(data.BatteryException, 2u);
    EXPECT_EQ(m_Log.count(CRIT, "Battery exception status: Management exception (MSP dead)"), 1u);
}
TEST_F(CBatteryThreadTest, AFailingEventReadBacksOffWithOneLine)
{
    const std::string strFifo = RuntimeEnv::pathForCreate(CThrdBattStatus::m_pszEventFileName);
    ASSERT_EQ(::mkfifo(strFifo.c_str(), 0600), 0);
    const int iWriter = ::open(strFifo.c_str(), O_RDWR);
    ASSERT_GE(iWriter, 0);
    // A valid status, so that the start is normal and the event read is the only thing that fails.
    const auto status = record(1, 0, 1);
    std::ofstream(RuntimeEnv::pathForCreate(CThrdBattStatus::m_pszStatusFileName), std::ios::binary)
        .write(status.data(), static_cast<std::streamsize>(status.size()));

    CThrdBattStatus thread;
    thread.createThread();
    thread.start();
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Log.count("starting battery status event loop") > 0; }, 5s));
    // The driver goes away: every read now ends at once with 0 bytes.
    ::close(iWriter);
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Log.count(ERROR, "Failed to read battery status on event") > 0; }, 5s));
    // Long enough for the first three waits: reads fail at about 0, 0.2, 0.6 and 1.4 s, and the
    // next would come at about 3 s. That makes four failures, one below the limit checked further
    // down.
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(m_Log.count(ERROR, "Failed to read battery status on event: 0"), 1u);
    // Waits of 0.2, 0.4 and 0.8 s: a few reads, not a busy loop.
    EXPECT_LE(thread.failedEventReads(), 5u);
    // Failing reads must not end the thread, since the driver may come back.
    EXPECT_TRUE(thread.isRunning());
    thread.terminate();
}
}  // namespace
}  // namespace battery_status_test
