// The XLR plug and phantom-power detection: their decisions as tables, their
// threads on simulated input devices and ADC files.

#include "LogCapture.h"
#include "TempRoot.h"
#include "sensor/PhantomPowerCtl.h"
#include "sensor/XlrDetection.h"
#include "sensor/tests/SensorFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace xlr_detection_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
// Takes what a detection thread sends, in place of the sensor data thread.
class CSendCapture final : public CThreadCommBase
{
public:
    // The shown tests never start this object as a thread; the base class is needed so that a
    // detection thread accepts it as the receiver of its messages.
    CSendCapture() : CThreadCommBase(SENSORDATA, 3, POLICY_RR) {}
    // Runs on the detection thread while the test thread polls sent(), so both take m_Lock. The
    // three values are copied out of the message, so no entry depends on msg after the call.
    int send(CStdMsg& msg) override
    {
        std::lock_guard lock(m_Lock);
        m_aSent.push_back({msg.id(), msg.getUInt(), msg.source()});
        return 0;
    }
    struct SMsg
    {
        uint32_t u32Id, u32Value, u32Source;
    };
    // Returns a copy made under the lock: a test can index it while the detection thread goes on
    // appending to the original.
    std::vector<SMsg> sent() const
    {
        std::lock_guard lock(m_Lock);
        return m_aSent;
    }
    // Polls every 2 ms and returns true once at least uCount messages are there, so more may have
    // arrived. The count is tested before the deadline, and the lock is free during each sleep,
    // which lets send() get through.
    bool waitFor(std::size_t uCount, std::chrono::milliseconds timeout = 5s) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (sent().size() < uCount)
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

protected:
    void _run() override {}

private:
    // Mutable because the const sent() has to lock it.
    mutable std::mutex m_Lock;
    std::vector<SMsg> m_aSent;
};

// The phantom detection after its first good reading (both statuses 1).
CPhantomDetector startedDetector(uint32_t u32FirstReading = 0)
{
    // The default first reading of 0 lies below the microphone thresholds, so a later high reading
    // counts as a change and is reported.
    CPhantomDetector detector;
    detector.begin(true, u32FirstReading);
    return detector;
}
}  // namespace

TEST(CPhantomDetectorTest, MicrophoneStatusHasItsHysteresis)
{
    struct SCase
    {
        const char* pszWhat;
        std::vector<uint32_t> au32Readings;
        uint32_t u32Status;
        std::vector<uint32_t> au32Sent;
    };
    // Status 2 needs a reading above 280, and status 1 comes back at 200 or below; readings from
    // 201 to 280 keep what was there. A failed read clears the status to 0, which is why 100 after
    // it sends a 1 although the detector had started at 1.
    const SCase kaCases[] = {
        {"280 keeps status 1", {280}, 1, {}},
        {"281 gives 2", {281}, 2, {2}},
        {"at 2, 201 keeps 2", {281, 201}, 2, {2}},
        {"at 2, 200 gives 1", {281, 200}, 1, {2, 1}},
        {"a failed read, then 281", {0xFFFFFFFF, 281}, 2, {2}},
        {"a failed read, then 100", {0xFFFFFFFF, 100}, 1, {1}},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        CPhantomDetector detector = startedDetector();
        std::vector<uint32_t> au32Sent;
        for (uint32_t r : c.au32Readings)
        {
            // In this table 0xFFFFFFFF marks a failed read; any other number is passed on as a
            // good one.
            const CPhantomDetector::SOutput out = detector.step(r != 0xFFFFFFFF, r);
            if (out.bSendMic)
                au32Sent.push_back(out.u32Mic);
        }
        EXPECT_EQ(detector.micStatus(), c.u32Status);
        EXPECT_EQ(au32Sent, c.au32Sent);
    }
}

TEST(CPhantomDetectorTest, ShortCircuitNeedsEightHighReadingsInARow)
{
    CPhantomDetector detector = startedDetector();
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(detector.step(true, 4050).bSendShortCircuit);
    // A single reading below 4050 has to clear the count. If the seven before it still counted,
    // the first 4095 of the next loop would be the eighth and would report too early.
    EXPECT_FALSE(detector.step(true, 4049).bSendShortCircuit);
    EXPECT_EQ(detector.shortCircuitStatus(), 1u);
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(detector.step(true, 4095).bSendShortCircuit) << i;
    // The eighth high reading in a row, with 4050 itself counting as high. The ninth, below, sends
    // nothing because the status is already 2.
    CPhantomDetector::SOutput out = detector.step(true, 4050);
    EXPECT_TRUE(out.bSendShortCircuit);
    EXPECT_EQ(out.u32ShortCircuit, 2u);
    EXPECT_FALSE(detector.step(true, 4050).bSendShortCircuit);
    // The way back has no such delay: one reading of 4049 returns the status to 1 and reports it.
    out = detector.step(true, 4049);
    EXPECT_TRUE(out.bSendShortCircuit);
    EXPECT_EQ(out.u32ShortCircuit, 1u);
}

TEST(CPhantomDetectorTest, AFailedReadResetsBothStatusesWhichTheNextGoodReadReportsAgain)
{
    CPhantomDetector detector = startedDetector();
    ASSERT_TRUE(detector.step(true, 500).bSendMic);
    // The failure sets both statuses to 0 without sending anything; the receiver learns of it
    // solely through the values sent after recovery.
    CPhantomDetector::SOutput out = detector.step(false, CPhantomDetector::FAILED_READING);
    EXPECT_TRUE(out.bLogReadFailure);
    EXPECT_FALSE(out.bSendMic);
    EXPECT_FALSE(out.bSendShortCircuit);
    EXPECT_EQ(detector.micStatus(), 0u);
    EXPECT_EQ(detector.shortCircuitStatus(), 0u);
    EXPECT_FALSE(detector.step(false, CPhantomDetector::FAILED_READING).bLogReadFailure) << "logged once";
    // Both statuses leave 0 here, so both are sent, even the short-circuit value 1 that was
    // already valid before the failure.
    out = detector.step(true, 500);
    EXPECT_TRUE(out.bSendMic);
    EXPECT_EQ(out.u32Mic, 2u);
    EXPECT_TRUE(out.bSendShortCircuit);
    EXPECT_EQ(out.u32ShortCircuit, 1u);
    // The good reading in between re-arms the log message, so each new run of failures is logged
    // once.
    EXPECT_TRUE(detector.step(false, CPhantomDetector::FAILED_READING).bLogReadFailure) << "logged again";
}

TEST(CPhantomDetectorTest, EverySeventyFifthReadingReportsTheCurrent)
{
    CPhantomDetector detector = startedDetector();
    std::vector<unsigned> auReported;
    std::vector<float> af32Current;
    for (unsigned u = 1; u <= 225; ++u)
    {
        // The failure is placed on a reporting step, the second multiple of 75, to show that
        // failed reads are counted too and that the report still goes out.
        const bool bFail = u == 150;
        const CPhantomDetector::SOutput out = detector.step(!bFail, bFail ? CPhantomDetector::FAILED_READING : 1000);
        if (out.bSendCurrent)
        {
            auReported.push_back(u);
            af32Current.push_back(out.f32CurrentA);
        }
    }
    EXPECT_EQ(auReported, (std::vector<unsigned>{75, 150, 225}));
    // Compared exactly, so the detector must do the same single-precision product: 1000 counts
    // give about 0.010986 A.
    EXPECT_EQ(af32Current[0], 1000.0f * 1.0986328561557457e-05f);
    // The bit pattern is that of negative zero. A plain float comparison would also accept
    // positive zero, so the bits are compared.
    EXPECT_EQ(std::bit_cast<uint32_t>(af32Current[1]), 0x80000000u) << "undefined after a failed read";
    EXPECT_EQ(af32Current[2], af32Current[0]);
    EXPECT_EQ(detector.strVoltageQueue(), "1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000");
}

TEST(CXlrPhantomThreadTest, ReadsTheAdcOnlyWhilePhantomPowerIsOn)
{
    CTempRoot root;
    CFakeSensorHardware hardware(root.path());
    // The file must exist before the thread object is built, since the constructor already opens
    // it, as the check before createThread() shows.
    hardware.put(ThrdXlrPhanDet::m_pszVoltagePhanIMonFileName, "500\n");
    // This switch is static state outside the thread object, so the test sets it explicitly before
    // the thread can read it.
    PhantomPowerCtl::enablePhantomPower(true);
    CSendCapture capture;
    ThrdXlrPhanDet thread(&capture);
    ASSERT_TRUE(thread.isAdcFileOpen());
    thread.createThread();
    thread.start();
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(capture.sent().empty()) << "nothing before the sensor data thread's set-up";
    thread.notifyPhanInitComplete();
    // The reading of 500 is above 280, so the first message is microphone status 2.
    ASSERT_TRUE(capture.waitFor(1));
    std::vector<CSendCapture::SMsg> sent = capture.sent();
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::SENSOR_XLR_PHAN_MIC_EVENT));
    EXPECT_EQ(sent[0].u32Value, 2u);
    EXPECT_EQ(sent[0].u32Source, static_cast<uint32_t>(XLRPHANDET));

    // Off: the readings are 0, so the microphone seems to go.
    PhantomPowerCtl::enablePhantomPower(false);
    // The file still holds 500. Counting it as 0 takes the reading to 200 or below, and the status
    // falls from 2 to 1.
    ASSERT_TRUE(capture.waitFor(2));
    sent = capture.sent();
    EXPECT_EQ(sent[1].u32Id, static_cast<uint32_t>(CParams::SENSOR_XLR_PHAN_MIC_EVENT));
    EXPECT_EQ(sent[1].u32Value, 1u);
    EXPECT_EQ(thread.cancel(true), 0);
}

TEST(CXlrPhantomThreadTest, WithoutTheAdcTheThreadEndsWithAWarning)
{
    // No ADC file is put into this root, so opening it fails.
    CTempRoot root;
    CLogCapture log;
    CSendCapture capture;
    ThrdXlrPhanDet thread(&capture);
    EXPECT_FALSE(thread.isAdcFileOpen());
    thread.createThread();
    thread.start();
    thread.notifyPhanInitComplete();
    // The warning is written on the other thread, so the test looks for it up to 500 times, 5 ms
    // apart, about 2.5 seconds at most.
    for (int i = 0; i < 500 && log.count(WARNING, "XlrPhanDet: Could not open ADC voltage driver interface files!") == 0; ++i)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(log.count(WARNING, "XlrPhanDet: Could not open ADC voltage driver interface files!"), 1u);
    // A join without a cancel returns because the thread's run ends by itself after the warning.
    EXPECT_EQ(thread.join(), 0);
}

TEST(CHwSwitchEventTest, TheHandlerLineOfTheNamedDevice)
{
    // The name is matched as a part of the quoted one, "Microphone" in "qor Microphone Jack". The
    // search must pass over the Phys line to reach the handlers, and the blanks at the end of that
    // line are dropped.
    const std::string strDevices =
        "I: Bus=0019 Vendor=0001 Product=0001 Version=0100\n"
        "N: Name=\"gpio-keys\"\n"
        "H: Handlers=kbd event0 \n"
        "\n"
        "I: Bus=0019 Vendor=0001 Product=0001 Version=0100\n"
        "N: Name=\"qor Microphone Jack\"\n"
        "P: Phys=gpio-keys/input0\n"
        "H: Handlers=event3   \n"
        "B: EV=21\n";
    struct SCase
    {
        const char* pszName;
        bool bFound;
        const char* pszHandlers;
    };
    for (const SCase& c : {SCase{"Microphone", true, "event3"}, SCase{"gpio-keys", true, "kbd event0"},
                           SCase{"Headphones", false, ""}})
    {
        SCOPED_TRACE(c.pszName);
        std::string strHandlers;
        EXPECT_EQ(CThreadHwSwitchEventBase::findEventInText(strDevices, c.pszName, strHandlers), c.bFound);
        EXPECT_EQ(strHandlers, c.pszHandlers);
    }
}

TEST(CHwSwitchEventTest, TheStateOfOneReadOfBoardRecords)
{
    // The board's 16-byte records: two time words, type, code, value.
    auto records = [](std::initializer_list<int32_t> values) {
        // Built byte by byte because the input_event struct of a 64-bit host is 24 bytes long and
        // would not match this layout. The value sits at offset 12.
        std::vector<uint8_t> bytes;
        for (int32_t v : values)
        {
            uint8_t au8[16] = {};
            au8[8] = 5;  // EV_SW
            std::memcpy(au8 + 12, &v, 4);
            bytes.insert(bytes.end(), au8, au8 + 16);
        }
        return bytes;
    };
    struct SCase
    {
        const char* pszWhat;
        std::vector<uint8_t> bytes;
        CEventSwitch::Enum eState;
    };
    // With two records the value of the first one decides. A read of just 16 bytes gives
    // NOT_PLUGGED even though its value is 1.
    const SCase kaCases[] = {
        {"switch and report records, value 1", records({1, 0}), CEventSwitch::PLUGGED},
        {"switch and report records, value 0", records({0, 0}), CEventSwitch::NOT_PLUGGED},
        {"exactly one record", records({1}), CEventSwitch::NOT_PLUGGED},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(CThreadHwSwitchEventBase::handleSwitchEvent(c.bytes.data(), static_cast<ssize_t>(c.bytes.size())),
                  c.eState);
    }
}

TEST(CHwSwitchEventTest, PlugEventsFromTheInputDevice)
{
    CTempRoot root;
    CFakeSensorHardware hardware(root.path());
    hardware.put("/proc/bus/input/devices", "N: Name=\"qor Microphone\"\nH: Handlers=event3 \n");
    const std::string strFifo = hardware.real("/dev/input/event3");
    std::filesystem::create_directories(std::filesystem::path(strFifo).parent_path());
    // A FIFO stands in for the event device: a read on it blocks until the test writes records.
    ASSERT_EQ(::mkfifo(strFifo.c_str(), 0600), 0);
    // The test keeps the writing end, so that the thread's reads wait for it.
    const int iWriter = ::open(strFifo.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(iWriter, 0);

    CSendCapture capture;
    ThrdXlrPlugDet thread(&capture);
    // createThread() already finds and opens the event file, before start(), so the device list
    // and the FIFO with its writer must be in place by now.
    thread.createThread();
    EXPECT_TRUE(thread.isEventFileOpen());
    EXPECT_EQ(thread.eventFilePath(), "/dev/input/event3");
    thread.start();

    // Two records of 16 bytes with everything zero except the first value. The type stays 0 too,
    // and the plug event is still expected.
    uint8_t au8Records[32] = {};
    const int32_t i32One = 1;
    std::memcpy(au8Records + 12, &i32One, 4);
    ASSERT_EQ(::write(iWriter, au8Records, 32), 32);
    // Waiting here keeps the two writes apart. Otherwise one read could return 48 bytes and yield
    // a single event.
    ASSERT_TRUE(capture.waitFor(1));
    // The same first record, still with value 1, but alone in its read, so the expected message
    // carries 0.
    ASSERT_EQ(::write(iWriter, au8Records, 16), 16);
    ASSERT_TRUE(capture.waitFor(2));
    const std::vector<CSendCapture::SMsg> sent = capture.sent();
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::HW_XLR_SWITCH_EVENT));
    EXPECT_EQ(sent[0].u32Source, static_cast<uint32_t>(XLRPLUGDET));
    EXPECT_EQ(sent[0].u32Value, 1u);
    EXPECT_EQ(sent[1].u32Value, 0u);
    EXPECT_EQ(thread.cancel(true), 0);
    ::close(iWriter);
}

TEST(CHwSwitchEventTest, NoDeviceWithinSixteenLooksEndsTheThread)
{
    CTempRoot root;
    CLogCapture log;
    CFakeSensorHardware hardware(root.path());
    hardware.put("/proc/bus/input/devices", "N: Name=\"gpio-keys\"\nH: Handlers=event0\n");
    CSendCapture capture;
    ThrdXlrPlugDet thread(&capture);
    const auto start = std::chrono::steady_clock::now();
    // The search runs inside createThread() on the calling thread, so the time it blocks can be
    // measured around the call.
    thread.createThread();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 7400ms);  // 15 pauses of 500 ms between 16 looks
    EXPECT_LT(waited, 10s);
    EXPECT_EQ(log.count(ERROR, "Failure: Polling for HW event for device Microphone has timed out"), 1u);
    // Starting is still allowed without an event file: the thread logs its warning and returns, so
    // join() succeeds without a cancel.
    thread.start();
    EXPECT_EQ(thread.join(), 0);
    EXPECT_EQ(log.count(WARNING, "XLRPLUGDET: Could not open xlr event interface files: Is driver running?"), 1u);
}
}  // namespace xlr_detection_test
