// The sensor data thread on a simulated microphone bus.

#include "PollUntil.h"
#include "Payloads/RemoteStreaming.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "sensor/PhantomPowerCtl.h"
#include "sensor/SensorHandlers.h"
#include "threads/ParamDispatchTable.h"
#include "sensor/tests/SensorDataTestSupport.h"
#include "testing/PythonOracle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace thread_sensor_data_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using RE = CRemoteResponseError;
using HW = CFakeSensorHardware;

// The RefTime that the sensor record carries when no CIC reference is stored.
constexpr int64_t kNoCicReference = INT64_MAX;

// A DS2431 page of the memory as the file holds it.
std::vector<uint8_t> pageOf(const std::vector<uint8_t>& image, unsigned uPage)
{
    // The image must hold at least (uPage + 1) * 32 bytes; the iterators are not checked.
    return std::vector<uint8_t>(image.begin() + uPage * 32, image.begin() + (uPage + 1) * 32);
}

// The same simulated hardware with model 10500 and a small serial number, for the service codes
// that write adapter data. The remaining fields keep the fixture's defaults.
SFixtureMicrophone adapter()
{
    SFixtureMicrophone mic;
    mic.page0.u32Model = 10500;
    mic.page0.u32Serial = 77;
    return mic;
}
}  // namespace

TEST_F(CSensorDataThreadTest, StartUpLoadsTheDriversAndReportsTheMicrophone)
{
    m_Hardware.plugMicrophone({});
    const std::optional<SSent> first = startThread();
    ASSERT_TRUE(first.has_value());
    const CSensorData::SData d = sensorData(*first);
    EXPECT_EQ(first->u32Source, static_cast<uint32_t>(SENSORDATA));
    EXPECT_EQ(d.SensorDetected, 1u);
    // The record carries volts, while the decoded template carries millivolts: 50 there is 0.05
    // here. The tolerance is again half a code step.
    EXPECT_NEAR(d.FactorySensitivity, 0.05, 0.05 * 1e-4);
    EXPECT_EQ(d.FactoryCalTime, 1709596800000LL);  // 2024-03-05, midnight UTC
    EXPECT_EQ(d.ManufacturerId, 95u);
    EXPECT_EQ(d.ModelNumber, 4201u);
    EXPECT_EQ(d.SerialNumber, 123456u);
    EXPECT_EQ(d.SensitivitySource, static_cast<uint32_t>('G'));  // no user calibration stored
    EXPECT_EQ(d.FactorySource, static_cast<uint32_t>('G'));
    EXPECT_EQ(d.PhantomPower, 0u);
    EXPECT_EQ(d.Reserved, 0u);
    EXPECT_EQ(d.CicReference.RefTime, kNoCicReference);
    // The bit pattern is that of -0.0f. It is compared as an integer because -0.0f == 0.0f is
    // true, so a float comparison could not tell "no level" from a level of zero.
    EXPECT_EQ(std::bit_cast<uint32_t>(d.CicReference.RefLevel1), 0x80000000u);
    EXPECT_EQ(std::bit_cast<uint32_t>(d.CicReference.RefLevel2), 0x80000000u);
    EXPECT_TRUE(m_pThread->isAttached());

    // The four slave drivers in their order, without a shell.
    std::lock_guard lock(m_CommandLock);
    // The comparison is on whole argument lists, so an extra driver, another order or a command
    // passed as one string would fail.
    EXPECT_EQ(m_aCommands, (std::vector<std::vector<std::string>>{{"/sbin/modprobe", "w1_ds2431"},
                                                                   {"/sbin/modprobe", "w1_ds2433"},
                                                                   {"/sbin/modprobe", "w1_ds2408"},
                                                                   {"/sbin/modprobe", "w1_ds2406"}}));
    EXPECT_EQ(m_Log.count(INFO, "probing w1_ds2406 successful"), 1u);
    EXPECT_EQ(m_Log.count(INFO, "Mic w1 search invoked by Initial Setup: 4 slaves found:"), 1u);
}

TEST_F(CSensorDataThreadTest, DriversThatCannotBeLoadedLeaveOneWarning)
{
    // Replaces the runner before the thread starts, since the drivers are loaded during start-up.
    // w1_ds2433 runs but ends with code 1; the other three cannot be run at all and report EPERM.
    RuntimeEnv::setCommandRunner([](const std::vector<std::string>& args, RuntimeEnv::ECommandPrivilege) {
        return args[1] == "w1_ds2433" ? RuntimeEnv::SCommandResult{true, 1, 0}
                                      : RuntimeEnv::SCommandResult{false, -1, EPERM};
    });
    m_Hardware.plugMicrophone({});
    ASSERT_TRUE(startThread().has_value());
    // Three drivers fail with EPERM, yet just one warning is expected. The ds2433 failure has its
    // own error line, and the start-up goes on to report sensor data.
    EXPECT_EQ(m_Log.count(WARNING, "not possible"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "probing w1_ds2433 returns with error: retcode = 1"), 1u);
}

TEST_F(CSensorDataThreadTest, PlugEventsAttachAndDetachAndASyncAlwaysReads)
{
    m_Hardware.plugMicrophone({});
    // The microphone's slaves are on the bus but the plug pin is low, so the first report shows
    // that the pin decides.
    m_Hardware.setPlugPin(false);
    const std::optional<SSent> first = startThread();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(sensorData(*first).SensorDetected, 0u) << "no plug in the socket";

    m_Hardware.setPlugPin(true);
    sendUInt(CParams::HW_XLR_SWITCH_EVENT, 1);
    std::optional<SSent> data = awaitCore(CParams::SENSOR_DATA);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(sensorData(*data).SensorDetected, 1u);
    EXPECT_EQ(m_Log.count(INFO, "Mic w1 search invoked by XLR Plug Event"), 1u);

    // Already attached: the plug event reads nothing.
    const int iSearches = m_Hardware.searches();
    sendUInt(CParams::HW_XLR_SWITCH_EVENT, 1);
    // Nothing is expected to arrive, so there is no message to wait for; the thread gets time to
    // handle the event before the two checks.
    settle();
    EXPECT_FALSE(received(CParams::SENSOR_DATA));
    EXPECT_EQ(m_Hardware.searches(), iSearches);

    // A sync from the control API always reads again.
    send(CParams::SENSOR_VMD_SYNC, 0);
    data = awaitCore(CParams::SENSOR_DATA);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(sensorData(*data).SensorDetected, 1u);
    // Exactly one more search than before proves that the data came from a fresh read and not from
    // a stored copy.
    EXPECT_EQ(m_Hardware.searches(), iSearches + 1);
    std::optional<SSent> answer = awaitCore(CParams::REMOTE_SET_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    // A sync is answered twice: the sensor record first, then this result that names the request
    // it belongs to.
    EXPECT_EQ(response(*answer), (std::pair<uint32_t, uint32_t>{CParams::SENSOR_VMD_SYNC, RE::OK}));

    // The plug comes out: not detected, and the memories leave the master.
    const std::size_t uRemovedBefore = m_Hardware.removed().size();
    m_Hardware.setPlugPin(false);
    sendUInt(CParams::HW_XLR_SWITCH_EVENT, 0);
    data = awaitCore(CParams::SENSOR_DATA);
    ASSERT_TRUE(data.has_value());
    const CSensorData::SData d = sensorData(*data);
    // An unplugged sensor clears the whole record: the model goes back to 0 and the reference time
    // to its "none" value.
    EXPECT_EQ(d.SensorDetected, 0u);
    EXPECT_EQ(d.ModelNumber, 0u);
    EXPECT_EQ(d.CicReference.RefTime, kNoCicReference);
    // The simulated master reads the removals on a thread of its own.
    EXPECT_TRUE(zeltest::pollUntil([&] { return m_Hardware.removed().size() >= uRemovedBefore + 2; }));
    const std::vector<std::string> removed = m_Hardware.removed();
    // The two memories are taken off the master, TEDS first. The simulated bus had four slaves, so
    // the exact list also shows that the other two stay.
    EXPECT_EQ(std::vector<std::string>(removed.begin() + static_cast<std::ptrdiff_t>(uRemovedBefore), removed.end()),
              (std::vector<std::string>{HW::TEDS_SLAVE, HW::DATA_SLAVE}));

    // Without a plug there is nothing to sync.
    send(CParams::SENSOR_VMD_SYNC, 0);
    answer = awaitCore(CParams::REMOTE_SET_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    // The sync still gets an answer, with an error code, so the sender is not left waiting.
    EXPECT_EQ(response(*answer).second, static_cast<uint32_t>(RE::VMD_OPERATION_FAILED));
}

TEST_F(CSensorDataThreadTest, MemoryThatReadsDifferentlyTwiceIsRejected)
{
    struct SCase
    {
        const char* pszWhat;
        bool bDifferingReads;
        uint32_t u32TemplateId;
    };
    // The first row has a valid template and fails on reading; the second reads steadily and fails
    // on its content. Both must end the same way.
    const SCase kaCases[] = {
        {"two reads of the same range differ", true, 27},
        {"page 0 holds template 26", false, 26},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        SFixtureMicrophone mic;
        mic.page0.u32TemplateId = c.u32TemplateId;
        m_Hardware.plugMicrophone(mic);
        // The thread object exists only after startThread, which already looks for a sensor. With
        // the plug out, that first look reads no memory, and m_bDifferingReads can be set before
        // the read that matters.
        m_Hardware.setPlugPin(false);
        ASSERT_TRUE(startThread().has_value());
        m_pThread->m_bDifferingReads = c.bDifferingReads;
        m_Hardware.setPlugPin(true);
        sendUInt(CParams::HW_XLR_SWITCH_EVENT, 1);
        const std::optional<SSent> data = awaitCore(CParams::SENSOR_DATA);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(sensorData(*data).SensorDetected, 0u);
        EXPECT_FALSE(m_pThread->isAttached());
        // The rejected memory has to leave the master as well, although the attach never
        // completed. The removal is seen later, on the simulated master's thread.
        EXPECT_TRUE(zeltest::pollUntil([&] {
            const std::vector<std::string> removed = m_Hardware.removed();
            return std::find(removed.begin(), removed.end(), HW::TEDS_SLAVE) != removed.end();
        }));
        // The next row calls startThread again, so this thread must be gone first.
        stopThread();
    }
}

TEST_F(CSensorDataThreadTest, SensorDataLogIsYamlWithTheRawPagesAndTheDecodedData)
{
    SFixtureMicrophone mic;
    const uint32_t u32UserDate = (44u << 25) | (3u << 21) | (5u << 16) | (14u << 11) | (7u << 5) | 4u;
    mic.page1 = page1(0xA1, 'K', 49.5f, u32UserDate);
    // The seconds are 2^32 + 5, a value that needs the fifth byte. Cut to 32 bits it would be 5, a
    // moment in 1970.
    mic.page2 = page2(0xC1, (uint64_t{1} << 32) | 5, 93.5f, 94.25f);
    m_Hardware.plugMicrophone(mic);
    const std::optional<SSent> first = startThread();
    ASSERT_TRUE(first.has_value());

    // The report of a stored user calibration and CIC reference.
    const CSensorData::SData d = sensorData(*first);
    // The stored user calibration now supplies the sensitivity source, while the factory source
    // still shows the template's 'G'.
    EXPECT_EQ(d.SensitivitySource, static_cast<uint32_t>('K'));
    EXPECT_EQ(d.FactorySource, static_cast<uint32_t>('G'));
    EXPECT_FLOAT_EQ(d.UserSensitivity, 0.0495f);
    // This is in milliseconds and even-numbered seconds, because the packed date drops the odd
    // one. The CIC reference time below is in seconds.
    EXPECT_EQ(d.UserCalTime, 1709647628000LL);
    EXPECT_EQ(d.CicReference.RefTime, (int64_t{1} << 32) + 5);
    EXPECT_EQ(d.CicReference.RefLevel1, 93.5f);
    EXPECT_EQ(d.CicReference.RefLevel2, 94.25f);

    const std::vector<uint8_t> image = mic.tedsImage();
    // Formats eight bytes as the log is expected to show them: two upper-case digits each, with
    // single spaces between. Four characters are enough for the digits and the terminator.
    auto hexRow = [&](std::size_t uFrom) {
        std::string str;
        for (std::size_t i = uFrom; i < uFrom + 8; ++i)
        {
            char sz[4];
            std::snprintf(sz, sizeof(sz), "%02X", image[i]);
            if (!str.empty())
                str += ' ';
            str += sz;
        }
        return str;
    };
    // A real YAML parser reads the log, so quoting and nesting are tested too. The row keys must
    // come out as text: an unquoted 10 or 18 would load as a number, and the lookups of '00' and
    // '18' rely on strings.
    const std::string strOut = runPython(
        "import yaml\n"
        "d = yaml.safe_load(open(r'" + (m_Root / "/var/log/zel/sensordata.log").string() +
        "'))['SENSOR-DATA']\n"
        "v = d['VMDDATA']\n"
        "print(d['SENSORDATA'])\n"
        "print(sorted(d['RAWDATA']['PAGE0'].keys()))\n"
        "for p in ('PAGE0', 'PAGE1', 'PAGE2'):\n"
        "    print(d['RAWDATA'][p]['00'], '|', d['RAWDATA'][p]['18'])\n"
        "for k in ('Model', 'SerialNum', 'TypeName', 'CalStatus', 'TemplateMicSensitivity', 'UserMicSensitivity',\n"
        "          'TemplateCalDate', 'UserCalDate', 'CicReferenceDate', 'CicReferenceLevelF1', 'CicReferenceLevelF2'):\n"
        "    print(k, '=', v[k])\n"
        "print('CicReference' in v, d['DATE'].endswith(' UTC'))\n");
    // The row keys are hexadecimal offsets within a page, so '18' is byte 24, or byte 56 of the
    // image for page 1. CalStatus 75 is the character code of 'K'. 94.25 prints as 94.2 because
    // one decimal is kept. The reference date in 2106 proves that the full 40 bits reached the
    // log.
    EXPECT_EQ(strOut, "valid\n"
                      "['00', '08', '10', '18']\n" +
                          hexRow(0) + " | " + hexRow(24) + "\n" + hexRow(32) + " | " + hexRow(56) + "\n" +
                          hexRow(64) + " | " + hexRow(88) +
                          "\n"
                          "Model = K4201\n"
                          "SerialNum = 123456\n"
                          "TypeName = ACO\n"
                          "CalStatus = 75\n"
                          "TemplateMicSensitivity = 50.0 mV\n"
                          "UserMicSensitivity = 49.5 mV\n"
                          "TemplateCalDate = 2024-03-05 00:00:00 UTC\n"
                          "UserCalDate = 2024-03-05 14:07:08 UTC\n"
                          "CicReferenceDate = 2106-02-07 06:28:21 UTC\n"
                          "CicReferenceLevelF1 = 93.5 dBSPL\n"
                          "CicReferenceLevelF2 = 94.2 dBSPL\n"
                          "False True\n");
}

TEST_F(CSensorDataThreadTest, RawPagesAreReadAndWrittenWithTheirCodes)
{
    m_Hardware.plugMicrophone({});
    ASSERT_TRUE(startThread().has_value());
    const std::vector<uint8_t> image = m_Hardware.tedsImage();

    struct SRead
    {
        uint32_t u32Device, u32Page, u32Code;
    };
    // For each device the table holds the last valid page and the one after it: 3 and 4 for device
    // 0, 15 and 16 for device 1.
    const SRead kaReads[] = {
        {0, 3, RE::OK}, {0, 4, RE::VMD_DEVICE_PAGE_OUT_OF_RANGE}, {1, 15, RE::OK}, {1, 16, RE::VMD_DEVICE_PAGE_OUT_OF_RANGE},
    };
    for (const SRead& r : kaReads)
    {
        SCOPED_TRACE(testing::Message() << "device " << r.u32Device << " page " << r.u32Page);
        // The request packs the device into the low 32 bits and the page into the high 32 bits of
        // one value.
        send(CParams::SENSOR_VMD_PAGE_REQUEST, r.u32Device | (uint64_t{r.u32Page} << 32));
        const std::optional<SSent> answer = awaitCore(CParams::SENSOR_VMD_PAGE_RESPONSE);
        ASSERT_TRUE(answer.has_value());
        CVmdPageData::SData page{};
        std::memcpy(&page, answer->au8Payload.data(), sizeof(page));
        EXPECT_EQ(page.Result, r.u32Code);
        // Device and page are echoed even when the read is refused, so the receiver can match the
        // answer to its request.
        EXPECT_EQ(page.Device, r.u32Device);
        EXPECT_EQ(page.PageIndex, r.u32Page);
        if (r.u32Code == RE::OK && r.u32Device == 0)
        {
            EXPECT_EQ(std::vector<uint8_t>(page.PageData, page.PageData + 32), pageOf(image, r.u32Page));
        }
        if (r.u32Code == RE::OK && r.u32Device == 1)
        {
            // The simulated data memory holds the low byte of offset * 7. Page 15 starts at 480,
            // and 480 * 7 = 3360 leaves 0x20, so a read from the wrong page would show.
            EXPECT_EQ(page.PageData[0], static_cast<uint8_t>(15 * 32 * 7));
        }
    }

    // A raw write lands in the memory.
    CVmdPageData::SData write{};
    write.Device = 0;
    write.PageIndex = 3;
    for (uint8_t i = 0; i < 32; ++i)
        write.PageData[i] = static_cast<uint8_t>(0xA0 + i);
    sendRecord(CParams::SENSOR_VMD_PAGE_WRITE, write);
    std::optional<SSent> answer = awaitCore(CParams::REMOTE_SET_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(response(*answer), (std::pair<uint32_t, uint32_t>{CParams::SENSOR_VMD_PAGE_WRITE, RE::OK}));
    // Reads the simulated memory itself and not a second page request, so the check does not
    // depend on the thread's own read path.
    EXPECT_EQ(pageOf(m_Hardware.tedsImage(), 3), std::vector<uint8_t>(write.PageData, write.PageData + 32));

    // A service switch makes every write fail as incomplete.
    m_Hardware.put("/tmp/simulateVmdWriteFailure", "");
    // Byte 0 changes from 0xA0 to 0, so a write that got through in spite of the switch would be
    // visible.
    write.PageData[0] = 0;
    sendRecord(CParams::SENSOR_VMD_PAGE_WRITE, write);
    answer = awaitCore(CParams::REMOTE_SET_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(response(*answer).second, static_cast<uint32_t>(RE::VMD_OPERATION_FAILED));
    // The failed write must leave the old content in place; the error code alone would not show
    // that.
    EXPECT_EQ(pageOf(m_Hardware.tedsImage(), 3)[0], 0xA0);
}

TEST_F(CSensorDataThreadTest, CicSwitchSettingsAndTheirHoldTime)
{
    m_Hardware.plugMicrophone({});
    ASSERT_TRUE(startThread().has_value());
    // 0xFF is the state the output has before anything writes to it, so this proves that the
    // start-up made no write.
    EXPECT_EQ(m_Hardware.switchOutput(), std::vector<uint8_t>{0xFF}) << "the start-up leaves the switch alone";
    send(CParams::SENSOR_VMD_SYNC, 0);
    ASSERT_TRUE(awaitCore(CParams::REMOTE_SET_RESPONSE).has_value());
    EXPECT_EQ(m_Hardware.switchOutput(), std::vector<uint8_t>{3}) << "an attach sets setting 0";

    struct SCase
    {
        uint32_t u32Setting;
        uint8_t u8Byte;
    };
    // Setting 1 gives byte 1, setting 2 gives 0 and setting 0 gives 3. Setting 7 is accepted with
    // OK and gives the same byte as setting 2.
    for (const SCase& c : {SCase{1, 1}, SCase{2, 0}, SCase{0, 3}, SCase{7, 0}})
    {
        SCOPED_TRACE(c.u32Setting);
        sendUInt(CParams::SENSOR_CAL_SWITCH_SET, c.u32Setting);
        const std::optional<SSent> answer = awaitCore(CParams::SENSOR_CAL_SWITCH_SET_RESPONSE);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(response(*answer), (std::pair<uint32_t, uint32_t>{CParams::SENSOR_CAL_SWITCH_SET, RE::OK}));
        EXPECT_EQ(m_Hardware.switchOutput(), std::vector<uint8_t>{c.u8Byte});
    }

    // The timer thread's ticks until the switch is back at byte 3.
    auto ticksUntilReleased = [&](unsigned uMax) -> unsigned {
        // Waiting for the thread after each of 600 ticks would be slow. It is done every 50 ticks
        // to let the queue drain, and after each tick from 591 on, where the exact count matters.
        for (unsigned u = 1; u <= uMax; ++u)
        {
            tickTimers(1);
            if (u % 50 == 0 || u > 590)
                settle();
            if (m_Hardware.switchOutput() == std::vector<uint8_t>{3})
                return u;
        }
        return 0;
    };
    sendUInt(CParams::SENSOR_CAL_SWITCH_SET, 1);
    ASSERT_TRUE(awaitCore(CParams::SENSOR_CAL_SWITCH_SET_RESPONSE).has_value());
    const unsigned uTicks = ticksUntilReleased(700);
    // 600 ticks make up the 60 s, so one tick is 100 ms. The two extra ticks allow for where the
    // start falls between ticks.
    EXPECT_GE(uTicks, 600u);
    EXPECT_LE(uTicks, 602u);

    // A second setting within the 60 s starts them again.
    sendUInt(CParams::SENSOR_CAL_SWITCH_SET, 2);
    ASSERT_TRUE(awaitCore(CParams::SENSOR_CAL_SWITCH_SET_RESPONSE).has_value());
    tickTimers(1);
    tickTimers(299);
    sendUInt(CParams::SENSOR_CAL_SWITCH_SET, 1);
    ASSERT_TRUE(awaitCore(CParams::SENSOR_CAL_SWITCH_SET_RESPONSE).has_value());
    // 300 ticks have already passed since setting 2. If its timer were still running, the release
    // would come after about 300 more, so a count of 600 proves the restart.
    const unsigned uAfterRestart = ticksUntilReleased(700);
    EXPECT_GE(uAfterRestart, 600u);
    EXPECT_LE(uAfterRestart, 602u);
}

TEST_F(CSensorDataThreadTest, SensorOperationCodesWithoutTheirSlaves)
{
    SFixtureMicrophone mic;
    // The TEDS memory stays, so the sensor is attached, while the data memory and the switch are
    // missing.
    mic.bDataEeprom = false;
    mic.bCicSwitch = false;
    // The checksum line ends in NO, so the reading is invalid even though t=23125 looks like a
    // normal temperature.
    mic.strTemperatureText = "72 01 4b 46 7f ff 0e 10 57 : crc=57 NO\n72 01 4b 46 7f ff 0e 10 57 t=23125\n";
    m_Hardware.plugMicrophone(mic);
    ASSERT_TRUE(startThread().has_value());

    send(CParams::SENSOR_VMD_PAGE_REQUEST, 1);  // the data memory, page 0
    std::optional<SSent> answer = awaitCore(CParams::SENSOR_VMD_PAGE_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->words(1)[0], static_cast<uint32_t>(RE::VMD_DEVICE_NOT_FOUND));

    sendUInt(CParams::SENSOR_CAL_SWITCH_SET, 1);
    answer = awaitCore(CParams::SENSOR_CAL_SWITCH_SET_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    // A sensor is present but has no switch, which gives "not supported". The same request without
    // any sensor gives "not connected" further down.
    EXPECT_EQ(response(*answer).second, static_cast<uint32_t>(RE::SENSOR_DEVICE_OPERATION_NOT_SUPPORTED));

    send(CParams::SENSOR_TEMPERATURE_QUERY, 0);
    answer = awaitCore(CParams::SENSOR_TEMPERATURE_QUERY_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    // The second word is the result. The bad checksum must turn into an error instead of 23.125
    // degrees.
    EXPECT_EQ(answer->words(2)[1], static_cast<uint32_t>(RE::SENSOR_DEVICE_OPERATION_FAILED));

    // No sensor at all.
    m_Hardware.setPlugPin(false);
    sendUInt(CParams::HW_XLR_SWITCH_EVENT, 0);
    ASSERT_TRUE(awaitCore(CParams::SENSOR_DATA).has_value());
    sendUInt(CParams::SENSOR_CAL_SWITCH_SET, 0);
    answer = awaitCore(CParams::SENSOR_CAL_SWITCH_SET_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(response(*answer).second, static_cast<uint32_t>(RE::SENSOR_NOT_CONNECTED));
    send(CParams::SENSOR_VMD_PAGE_REQUEST, 0);
    answer = awaitCore(CParams::SENSOR_VMD_PAGE_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    // A page request has the same code for a missing sensor as for a missing memory, unlike the
    // switch request above.
    EXPECT_EQ(answer->words(1)[0], static_cast<uint32_t>(RE::VMD_DEVICE_NOT_FOUND));
}

TEST_F(CSensorDataThreadTest, TemperatureInDegreesWithTheRemoteAnswerRecord)
{
    m_Hardware.plugMicrophone({});
    ASSERT_TRUE(startThread().has_value());
    send(CParams::SENSOR_TEMPERATURE_QUERY, 0);
    const std::optional<SSent> answer = awaitCore(CParams::SENSOR_TEMPERATURE_QUERY_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    // The answer is four words: the request it belongs to, the result, the temperature and a last
    // word with a fixed value.
    const std::vector<uint32_t> words = answer->words(4);
    EXPECT_EQ(words[0], static_cast<uint32_t>(CParams::SENSOR_TEMPERATURE_QUERY));
    EXPECT_EQ(words[1], static_cast<uint32_t>(RE::OK));
    // The temperature travels as the bits of a float, not as a rounded integer. 23.125 can be held
    // exactly, so an exact comparison is right.
    EXPECT_EQ(std::bit_cast<float>(words[2]), 23.125f);
    EXPECT_EQ(words[3], 0x00010000u);
    // The strong pull-up is switched off again ("1" in the kernel's sense).
    EXPECT_EQ(m_Hardware.get(std::string(HW::MASTER) + "/w1_master_pullup"), "1");
}

TEST_F(CSensorDataThreadTest, MicrophoneServiceCodes)
{
    m_Hardware.plugMicrophone(adapter());
    ASSERT_TRUE(startThread().has_value());

    struct SAdapterCase
    {
        const char* pszWhat;
        uint32_t u32Model, u32Serial, u32Flag, u32Code, u32SerialAfter;
    };
    // The rows share one memory and must run in this order. The first stores 0xFFFFFF, and the
    // refused rows after it have to leave that serial in place. The largest serial is 2^24 - 1,
    // because the field has 24 bits. The last row changes the model too, so a row placed after it
    // would start from another adapter.
    const SAdapterCase kaAdapter[] = {
        {"serial of 24 bits", 10500, 0xFFFFFF, 0, RE::OK, 0xFFFFFF},
        {"serial of 2^24", 10500, 16777216, 0, RE::VMD_MICSVC_VD_ADAPTER_FAILED_TO_UPD_SERIAL, 0xFFFFFF},
        {"standard adapter with flag 1", 10907, 5, 1, RE::VMD_MICSVC_VD_ADAPTER_UPD_NOT_ALLOWED, 0xFFFFFF},
        {"model above 16383", 16384, 5, 0, RE::VMD_MICSVC_UNEXPECTED_ADAPTER_CHG, 0xFFFFFF},
        {"a microphone's own number", 4201, 5, 0, RE::VMD_MICSVC_VD_ADAPTER_MODEL_NOT_SUPPORTED, 0xFFFFFF},
        {"flag 1 makes it the standard adapter", 10500, 42, 1, RE::OK, 42},
    };
    for (const SAdapterCase& c : kaAdapter)
    {
        SCOPED_TRACE(c.pszWhat);
        CVmdMicsvcAdapterSerialData::SData write{c.u32Model, c.u32Serial, c.u32Flag};
        sendRecord(CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_WRITE, write);
        const std::optional<SSent> answer = awaitCore(CParams::REMOTE_SET_RESPONSE);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(response(*answer),
                  (std::pair<uint32_t, uint32_t>{CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_WRITE, c.u32Code}));
        // The core learns the sensor's content from a fresh read either way.
        const std::optional<SSent> data = awaitCore(CParams::SENSOR_DATA);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(sensorData(*data).SerialNumber, c.u32SerialAfter);
        // Bits 40 to 63 of page 0 hold the serial. Reading them from the memory confirms that the
        // report and the stored content agree.
        EXPECT_EQ(getBits(m_Hardware.tedsImage().data(), 40, 24), c.u32SerialAfter);
    }
    // The last row sent model 10500 with flag 1, and the memory now holds 10907, the number that
    // the third row calls the standard adapter.
    EXPECT_EQ(getBits(m_Hardware.tedsImage().data(), 14, 15), 10907u);

    // The identification data cannot carry a model number above 14 bits.
    CVmdMicsvcTedsLightData::SData light{};
    // 16384 is 2^14, the first number that does not fit. The other fields are valid, so the model
    // number is the one thing that can be refused.
    light.ModelNumber = 16384;
    light.Sensitivity = 50.0f;
    light.CalYear = 2024;
    light.CalMonth = 3;
    light.CalDay = 5;
    sendRecord(CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_WRITE, light);
    std::optional<SSent> answer = awaitCore(CParams::REMOTE_SET_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(response(*answer).second, static_cast<uint32_t>(RE::VMD_MICSVC_UPD_MODEL_FAILED));
    // A refused write is also followed by a fresh sensor record, which has to be consumed here
    // before the next step.
    ASSERT_TRUE(awaitCore(CParams::SENSOR_DATA).has_value());

    // A page that does not read back as written is a failed write.
    light.ModelNumber = 10907;
    // From here on what is read back differs from what was written. The flag is not reset, so a
    // step that needs a good read has to go above this one.
    m_pThread->m_bCorruptReads = true;
    sendRecord(CParams::SENSOR_VMD_MICSVC_TEDSLIGHT_WRITE, light);
    answer = awaitCore(CParams::REMOTE_SET_RESPONSE);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(response(*answer).second, static_cast<uint32_t>(RE::VMD_OPERATION_FAILED));
}

TEST_F(CSensorDataThreadTest, CapsuleExchangeRewritesTheTemplate)
{
    m_Hardware.plugMicrophone({});  // model 4201 on the PX420 preamplifier
    ASSERT_TRUE(startThread().has_value());

    send(CParams::SENSOR_VMD_MICSVC_CAPXCHG_INFO_QRY, 0);
    std::optional<SSent> info = awaitCore(CParams::SENSOR_VMD_MICSVC_CAPXCHG_INFO_DATA);
    ASSERT_TRUE(info.has_value());
    // The words are the serial number, the model number and a third value, expected to be 1 for
    // this microphone.
    EXPECT_EQ(info->words(3), (std::vector<uint32_t>{123456, 4201, 1}));

    struct SCase
    {
        const char* pszWhat;
        uint32_t u32Expected, u32New, u32Code;
    };
    // The refused rows come first, so the memory still holds model 4201 when the valid exchange
    // runs. In the first row the sender expects another microphone than the one attached; in the
    // second the new capsule belongs to another preamplifier.
    const SCase kaCases[] = {
        {"expected preamplifier differs", 4101, 4202, RE::VMD_MICSVC_UNEXPECTED_PREAMP_XCHG},
        {"new capsule for another preamplifier", 4201, 4102, RE::VMD_MICSVC_PREAMP_DOESNT_FIT_QOR_DATA},
        {"exchange", 4201, 4202, RE::OK},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        CVmdMicsvcCapsuleXchgData::SData x{};
        x.MicModelNumber = c.u32Expected;
        x.CapsuleModelNumber = c.u32New;
        x.Sensitivity = 42.0f;
        x.CalYear = 2025;
        x.CalMonth = 1;
        x.CalDay = 2;
        // Copies five characters without a terminator; the rest of the field is already zero from
        // the initialisation of x.
        std::memcpy(x.CapsuleSerialNumber, "12345", 5);
        sendRecord(CParams::SENSOR_VMD_MICSVC_CAPXCHG_WRITE, x);
        const std::optional<SSent> answer = awaitCore(CParams::REMOTE_SET_RESPONSE);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(response(*answer).second, c.u32Code);
        // The record follows refused exchanges as well, so it is awaited in each round.
        ASSERT_TRUE(awaitCore(CParams::SENSOR_DATA).has_value());
    }
    const std::vector<uint8_t> image = m_Hardware.tedsImage();
    EXPECT_EQ(getBits(image.data(), 14, 15), 4202u);
    // 42 mV is 0.042 V. With a start of 1e-5 V and a tolerance of 0.01 %, one step is a factor of
    // 1.0002, which gives code 41718. The value comes from the helper's own formula, not from the
    // coder.
    EXPECT_EQ(getBits(image.data(), 75, 16), conRelResCode(0.042, 1e-5, 0.01));
    EXPECT_EQ(getBits(image.data(), 104, 16), 9863u);  // 2025-01-02
    // The capsule type was 1 ('A') in the fixture's page, so the exchange changed it without the
    // request naming a type.
    EXPECT_EQ(getBits(image.data(), 130, 5), 2u);      // capsule type 'B'
    EXPECT_EQ(getBits(image.data(), 40, 24), 123456u);  // the rest stays
    EXPECT_EQ(getBits(image.data(), 135, 12), 365u);
    EXPECT_EQ(std::vector<uint8_t>(image.begin() + 24, image.begin() + 32), std::vector<uint8_t>(8, 0));
}

TEST_F(CSensorDataThreadTest, UserCalibrationAndCicReferencePages)
{
    m_Hardware.plugMicrophone({});
    ASSERT_TRUE(startThread().has_value());

    CSensorUsrCalibData::SData cal{};
    // Neither the 123 ms nor the odd second fits the packed date, so the page is expected to hold
    // 14:07:08.
    cal.CalTime = 1709647629123LL;  // 2024-03-05 14:07:09.123 UTC
    cal.Sensitivity = 0.0495f;
    cal.SourceId = 'K';
    sendRecord(CParams::SENSOR_USR_CALIB_DATA, cal);
    // The reference time is in seconds and has 0x12 above the low 32 bits, so that byte 5 of the
    // page is tested as well.
    CSensorCicReference::SData ref{(int64_t{0x12} << 32) | 0x345678, 93.5f, 94.25f};
    sendRecord(CParams::SENSOR_STORE_CIC_REFERENCE, ref);
    // A successful calibration write is not awaited. The calibration was sent first, so once this
    // answer has arrived it has been handled too, and the check for a missing failure message
    // means something.
    std::optional<SSent> stored = awaitCore(CParams::SENSOR_CIC_REF_STORE_ERROR);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->low(), 0u);
    EXPECT_FALSE(received(CParams::SENSOR_CALDATA_WRITE_FAILURE));

    const std::vector<uint8_t> image = m_Hardware.tedsImage();
    const uint32_t u32Packed = (44u << 25) | (3u << 21) | (5u << 16) | (14u << 11) | (7u << 5) | 4u;
    // Reserved fields of the blank page stay 0; the rest of the page is 0.
    std::vector<uint8_t> expected(32, 0);
    expected[0] = 0xA1;
    expected[5] = 'K';
    // Uses the float product of the stored sensitivity and 1000 instead of the literal 49.5f,
    // which could differ in the last bit and fail the comparison of bytes.
    putF32(&expected[6], cal.Sensitivity * 1000.0f);
    putU32(&expected[10], u32Packed);
    EXPECT_EQ(pageOf(image, 1), expected);
    EXPECT_EQ(pageOf(image, 2), page2(0xC1, (uint64_t{0x12} << 32) | 0x345678, 93.5f, 94.25f));

    // A negative time is refused and leaves the page alone.
    ref.RefTime = -1;
    sendRecord(CParams::SENSOR_STORE_CIC_REFERENCE, ref);
    stored = awaitCore(CParams::SENSOR_CIC_REF_STORE_ERROR);
    ASSERT_TRUE(stored.has_value());
    // The low word is an error flag: 0 for the stored reference above, 1 for this refusal.
    EXPECT_EQ(stored->low(), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Invalid Cic Reference time stamp"), 1u);

    // Without a sensor the calibration cannot be written.
    m_Hardware.setPlugPin(false);
    sendUInt(CParams::HW_XLR_SWITCH_EVENT, 0);
    ASSERT_TRUE(awaitCore(CParams::SENSOR_DATA).has_value());
    sendRecord(CParams::SENSOR_USR_CALIB_DATA, cal);
    // The failure message is the sole reply to a calibration record, so without it the sender
    // could not know that nothing was stored.
    EXPECT_TRUE(awaitCore(CParams::SENSOR_CALDATA_WRITE_FAILURE).has_value());
}

TEST_F(CSensorDataThreadTest, HistoryEntriesGoToTheFilesAndTheRecordingThreadHearsOfIt)
{
    m_Hardware.plugMicrophone({});
    ASSERT_TRUE(startThread().has_value());
    // The records are all zeros because this test is about the route of the entries, not their
    // content.
    sendRecord(CParams::SENSOR_CALIB_HISTORY_DATA, CSensorCalibHistoryData::SData{});
    sendRecord(CParams::SENSOR_CIC_HISTORY_DATA, CSensorCicHistoryData::SData{});
    send(CParams::SENSOR_CALIB_HISTORY_DATA, 0);  // without a record: nothing
    settle();
    // The message without a record had the calibration id, so a count of 1 shows that it added no
    // entry.
    EXPECT_EQ(m_History.calibrations(), 1u);
    EXPECT_EQ(m_History.cics(), 1u);
    std::vector<uint32_t> au32Notified;
    for (const SSent& s : m_Recording.takeAll())
        au32Notified.push_back(s.u32Id);
    // One notification per stored entry, in the order of the records. A third one would mean that
    // the empty message was announced too.
    EXPECT_EQ(au32Notified, (std::vector<uint32_t>{CParams::NOTIFY_CALHISTORY_UPDATED,
                                                   CParams::NOTIFY_CICHISTORY_UPDATED}));
}

TEST_F(CSensorDataThreadTest, PhantomPowerAndThePhantomMicrophoneStatus)
{
    m_Hardware.plugMicrophone({});
    ASSERT_TRUE(startThread().has_value());

    // Phantom power off: a microphone that draws no current says nothing.
    sendUInt(CParams::PHANTOM_POWER_ENABLE, 0);
    sendUInt(CParams::SENSOR_XLR_PHAN_MIC_EVENT, 1);
    settle();
    // The attached microphone stays as it is: with the power off, event value 1 must not detach
    // it.
    EXPECT_FALSE(received(CParams::SENSOR_DATA));
    EXPECT_EQ(m_Hardware.get("/sys/class/gpio/gpio46/value"), "0");

    sendUInt(CParams::PHANTOM_POWER_ENABLE, 1);
    settle();
    EXPECT_EQ(m_Hardware.get("/sys/class/gpio/gpio46/value"), "1");
    // The shared flag has to follow the pin, since other code can read it without asking this
    // thread.
    EXPECT_TRUE(PhantomPowerCtl::m_bPhantomPowerEnabled.load());
    // The same event as before, now with the power on, reports the sensor as not detected.
    sendUInt(CParams::SENSOR_XLR_PHAN_MIC_EVENT, 1);
    std::optional<SSent> data = awaitCore(CParams::SENSOR_DATA);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(sensorData(*data).SensorDetected, 0u);

    // Value 2 starts a new search. The microphone is still on the bus, so it is found again.
    sendUInt(CParams::SENSOR_XLR_PHAN_MIC_EVENT, 2);
    data = awaitCore(CParams::SENSOR_DATA);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(sensorData(*data).SensorDetected, 1u);
    EXPECT_EQ(m_Log.count(INFO, "Mic w1 search invoked by Phantom Power Event"), 1u);

    // A failed reading detaches whatever the power.
    sendUInt(CParams::SENSOR_XLR_PHAN_MIC_EVENT, 0);
    data = awaitCore(CParams::SENSOR_DATA);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(sensorData(*data).SensorDetected, 0u);

    // The current passes on to the core.
    CStdMsg current(CParams::SOH_IMON_PHAN, XLRPHANDET, 0.0125f);
    // The message goes in with XLRPHANDET as its source. The forwarded one must carry SENSORDATA,
    // with the bits of the float unchanged.
    m_pThread->send(current);
    const std::optional<SSent> forwarded = awaitCore(CParams::SOH_IMON_PHAN);
    ASSERT_TRUE(forwarded.has_value());
    EXPECT_EQ(std::bit_cast<float>(forwarded->low()), 0.0125f);
    EXPECT_EQ(forwarded->u32Source, static_cast<uint32_t>(SENSORDATA));
    // The power flag is not part of the thread object and would stay set for later tests, so it is
    // switched off here. The settle lets the thread handle the message before the fixture is torn
    // down.
    sendUInt(CParams::PHANTOM_POWER_ENABLE, 0);
    settle();
}

TEST_F(CSensorDataThreadTest, ASearchThatDoesNotEndCountsAsNoSlave)
{
    struct SCase
    {
        const char* pszWhat;
        bool bStuck;
    };
    // In the first row the search count stays above 0, in the second the file that holds it is
    // removed. Both must end in a time-out, not in an endless wait.
    for (const SCase& c : {SCase{"count never reaches 0", true}, SCase{"count cannot be read", false}})
    {
        SCOPED_TRACE(c.pszWhat);
        m_Hardware.plugMicrophone({});
        m_Hardware.setSearchStuck(c.bStuck);
        if (!c.bStuck)
            std::filesystem::remove(m_Hardware.real(std::string(HW::MASTER) + "/w1_master_search"));
        const auto start = std::chrono::steady_clock::now();
        const std::optional<SSent> first = startThread();
        ASSERT_TRUE(first.has_value());
        // The upper limit covers the whole start-up and proves that the wait for the search is
        // bounded.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 6s);
        EXPECT_EQ(sensorData(*first).SensorDetected, 0u);
        EXPECT_EQ(m_Log.count(WARNING, "did not end"), 1u);
        stopThread();
        // Clears the captured log so that the count of 1 holds for each row separately.
        m_Log.clear();
        m_Hardware.setSearchStuck(false);
        // Puts the search file back with a count of 0, since a row may have removed it.
        m_Hardware.put(std::string(HW::MASTER) + "/w1_master_search", "0");
    }
}

// The template's two phantom bits become the record's phantom word, which the
// core reads as "0: wants phantom power" and passes on to this thread.
TEST_F(CSensorDataThreadTest, ThePhantomFieldOfTheTemplateSwitchesPhantomPowerThroughTheCore)
{
    // The comma expression calls ICommQSSensorData() first and then passes just the queue name to
    // the reader. The reader takes the place of the sensor thread at the receiving end.
    CQueueReader toSensorThread{(ICommQSSensorData(), "qorQueueSensorData")};
    CQueueReader toDsp{(ICommQSDsp(), "qorQueueSignalProc")};
    // Messages left by earlier tests would be counted as enables below, so both queues are emptied
    // first.
    toSensorThread.drain();
    toDsp.drain();
    // Without this registration handleParam would not reach the handler that turns the sensor
    // record into a power command.
    VmdDataHandlerrObj.registerObjectToDispatcher();
    struct SCase
    {
        uint32_t u32Field, u32Word, u32Enable;
    };
    // Field 0 gives word 0 and switches the power on; field 2 gives word 1 and switches it off.
    // The word therefore has the opposite sense of the enable value.
    for (const SCase& c : {SCase{0, 0, 1}, SCase{2, 1, 0}})
    {
        SCOPED_TRACE(c.u32Field);
        SFixtureMicrophone mic;
        mic.page0.u32Phantom = c.u32Field;
        mic.page0.u32Serial = 1000 + c.u32Field;
        m_Hardware.plugMicrophone(mic);
        const std::optional<SSent> data = startThread();
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(sensorData(*data).PhantomPower, c.u32Word);

        // The test plays the core's part: it copies the record from the thread's message into a
        // heap object and dispatches it itself. The object must stay alive until handleParam
        // returns, so it is freed after that.
        hheapobj_t h = hheapobj_t::alloc(sizeof(CSensorData::SData));
        std::memcpy(h.dataptr(), data->au8Payload.data(), sizeof(CSensorData::SData));
        CStdMsg msg(CParams::SENSOR_DATA, SENSORDATA, h);
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();

        std::vector<uint32_t> au32Enable;
        // Messages with other ids are skipped. The comparison with a vector of one element also
        // fails when the command is missing or sent twice.
        for (const SSent& s : toSensorThread.takeAll())
            if (s.u32Id == CParams::PHANTOM_POWER_ENABLE)
                au32Enable.push_back(s.low());
        EXPECT_EQ(au32Enable, std::vector<uint32_t>{c.u32Enable});
        toDsp.drain();  // the record goes on to the signal processing as well
        stopThread();
    }
}
}  // namespace thread_sensor_data_test
