// A user calibration from the outside: ZelNonTA started as a process under a
// temporary root, the fixture microphone (50 mV/Pa) on its one-wire bus, the
// calibrator's tone (1 kHz, 94.0 dB SPL for that microphone, written by the
// tone generator) as its input, and the local display setting the calibrator
// level, opening the calibration screen and starting the measurement.
//
// The display sees the live level every 500 ms while the screen is open and,
// after the measurement, the success popup (window 6) whose last deviation is
// 20·lg(measured / current sensitivity): within 0.5 % of 50 mV/Pa that is
// within ±0.043 dB of 0.
//
// A level that wanders by far more than 1.25 % is never stable: after ten
// attempts the first failure popup (window 2). A tone beyond the microphone's
// overload limit is never stable either, and its last attempt, overloaded,
// gives the overload popup (window 5) instead. An
// abort through the running popup ends the measurement without a result and
// the screen goes on with its live level.

#include "BuildPaths.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "QueueQuotaGate.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "sensor/tests/SensorFixture.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace calibration_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

constexpr uint32_t WIRE_SENSOR_UI_SENSITIVITY = 103;
constexpr uint32_t WIRE_SENSOR_CALIBRATOR_LEVEL = 169;
constexpr uint32_t WIRE_SENSOR_CALIB_DELTA_INITIAL_POPUP = 161;
constexpr uint32_t WIRE_SENSOR_CALIB_DELTA_LAST_POPUP = 162;
constexpr uint32_t WIRE_SENSOR_CALIB_START_BUTTON = 163;
constexpr uint32_t WIRE_SENSOR_CALIB_MENU_OPEN = 164;
constexpr uint32_t WIRE_SENSOR_CALIB_LIVE_LEVEL = 165;
constexpr const char* kapszTestPoints[] = {"41", "36", "37", "34"};
constexpr uint32_t WIRE_CONFIRM_POPUP = 158;
constexpr uint32_t POPUP_CALIBRATION_RUNNING = 1;
constexpr uint32_t POPUP_CALIBRATION_UNSTABLE = 2;
constexpr uint32_t POPUP_CALIBRATION_OVERLOADED = 5;
constexpr uint32_t POPUP_CALIBRATION_FINISHED = 6;

float floatOf(const std::vector<uint8_t>& payload)
{
    float f32 = NAN;
    if (payload.size() >= 4)
        std::memcpy(&f32, payload.data(), 4);
    return f32;
}

class CCalibrationProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_CaptureFile = m_Root.path() / "capture.raw";
        std::filesystem::create_directories(m_Root / "/media/SdCard1");
        std::filesystem::create_directories(m_Root / "/dev/snd");
        for (const char* pszNode : {"controlC0", "pcmC0D0c", "pcmC0D2p", "pcmC0D3c"})
            std::ofstream(m_Root / (std::string("/dev/snd/") + pszNode)).put('\0');
        // The board's probe test points, exported as inputs.
        for (const char* pszLine : kapszTestPoints)
        {
            std::filesystem::create_directories(m_Root / (std::string("/sys/class/gpio/gpio") + pszLine));
            std::ofstream(m_Root / (std::string("/sys/class/gpio/gpio") + pszLine + "/direction")) << "in";
            std::ofstream(m_Root / (std::string("/sys/class/gpio/gpio") + pszLine + "/value")) << "0";
        }
    }
    void TearDown() override
    {
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    void writeTone(double dSeconds, double dLevel = 94.0) { writeToneTo(m_CaptureFile, dSeconds, dLevel); }
    void writeToneTo(const std::filesystem::path& file, double dSeconds, double dLevel)
    {
        const std::string strCommand = std::string(ZEL_SIM_TONE_PATH) + " -l " + std::to_string(dLevel) +
                                       " -s 0.05 -t " + std::to_string(dSeconds) + " " +
                                       zeltest::shellQuoted(file.string());
        ASSERT_EQ(zeltest::runShell(strCommand).iExitCode, 0) << strCommand;
    }
    // 94 and 95 dB by turns, a quarter of a second each: the pressure moves
    // by 12 % within every one-second attempt.
    void writeWanderingTone(unsigned uSeconds)
    {
        const std::filesystem::path low = m_Root.path() / "low.raw";
        const std::filesystem::path high = m_Root.path() / "high.raw";
        writeToneTo(low, 0.25, 94.0);
        writeToneTo(high, 0.25, 95.0);
        std::ifstream inLow(low, std::ios::binary);
        std::ifstream inHigh(high, std::ios::binary);
        const std::string strLow{std::istreambuf_iterator<char>(inLow), std::istreambuf_iterator<char>()};
        const std::string strHigh{std::istreambuf_iterator<char>(inHigh), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(strLow.empty());
        std::ofstream out(m_CaptureFile, std::ios::binary | std::ios::trunc);
        for (unsigned u = 0; u < uSeconds * 2; ++u)
            out << strLow << strHigh;
    }
    void startProgram()
    {
        m_pProgram = std::make_unique<CProgramProcess>(
            ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, m_CaptureFile));
    }
    void pump(std::chrono::milliseconds time)
    {
        zeltest::pumpFor(time, [&] {
            m_SystemService.pump(5ms);
            m_Display.pump(20ms);
        });
    }
    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pProgram.get()}, [&] { pump(25ms); });
    }
    std::string log() const { return zeltest::logOf(m_pProgram); }

    // The fixture microphone plugged, the program up, the microphone's
    // 50 mV/Pa taken over, the calibrator at 94 dB and the screen open with
    // its live level.
    void openCalibrationScreen()
    {
        m_Hardware.plugMicrophone(zeltest::SFixtureMicrophone{});
        m_Hardware.setPlugPin(true);
        ASSERT_TRUE(m_SystemService.isBound());
        ASSERT_TRUE(m_Display.isBound());
        startProgram();
        ASSERT_TRUE(m_pProgram->isSpawned());
        const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, 40s);
        if (log().find("Failed to create queue") != std::string::npos)
            GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                            "processes); run again alone";
        ASSERT_TRUE(bOpen) << log();
        ASSERT_TRUE(pumpUntil(
            [&] {
                m_Display.request(WIRE_SENSOR_UI_SENSITIVITY);
                pump(100ms);
                const auto value = m_Display.last(WIRE_SENSOR_UI_SENSITIVITY);
                return value && std::fabs(floatOf(*value) - 50.0f) < 0.01f;
            },
            30s))
            << log();
        ASSERT_TRUE(m_Display.set(WIRE_SENSOR_CALIBRATOR_LEVEL, std::bit_cast<uint32_t>(94.0f)));
        ASSERT_TRUE(m_Display.set(WIRE_SENSOR_CALIB_MENU_OPEN, 1));
        ASSERT_TRUE(pumpUntil([&] { return m_Display.count(WIRE_SENSOR_CALIB_LIVE_LEVEL) > 0; }, 5s)) << log();
    }
    // The popup the display is shown once it is not the running one; the
    // display asks for it as its screen focus would.
    std::optional<uint32_t> resultPopup(Clock::duration deadline)
    {
        const bool bShown = pumpUntil(
            [&] {
                m_Display.request(WIRE_POPUP_OPEN);
                pump(100ms);
                return m_Display.popup() && m_Display.popup()->u32Window != POPUP_CALIBRATION_RUNNING;
            },
            deadline);
        return bShown ? std::optional<uint32_t>(m_Display.popup()->u32Window) : std::nullopt;
    }
    void stopProgram()
    {
        m_pProgram->signal(SIGTERM);
        EXPECT_TRUE(m_pProgram->waitForExit(20s)) << log();
    }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    zeltest::CFakeSensorHardware m_Hardware{m_Root.path()};
    std::filesystem::path m_CaptureFile;
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    CLocalDisplayPeer m_Display;
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace

TEST_F(CCalibrationProcessTest, ACalibratorToneOnTheFixtureMicrophoneGivesItsOwnSensitivity)
{
    writeTone(120.0);
    // The microphone is taken over (the display's sensitivity is its
    // 50 mV/Pa), the calibrator gives 94 dB (the setting's default is
    // 114 dB) and the screen opens: the live level every 500 ms.
    ASSERT_NO_FATAL_FAILURE(openCalibrationScreen());
    if (IsSkipped())
        return;
    const unsigned uFirst = m_Display.count(WIRE_SENSOR_CALIB_LIVE_LEVEL);
    pump(3000ms);
    const unsigned uLevels = m_Display.count(WIRE_SENSOR_CALIB_LIVE_LEVEL) - uFirst;
    EXPECT_GE(uLevels, 5u);
    EXPECT_LE(uLevels, 7u);
    EXPECT_NEAR(floatOf(*m_Display.last(WIRE_SENSOR_CALIB_LIVE_LEVEL)), 94.0f, 0.1f);

    // The measurement: popup 1 while it runs (a stable first attempt ends
    // it after about a second), then the result popup.
    const auto startedAt = Clock::now();
    ASSERT_TRUE(m_Display.set(WIRE_SENSOR_CALIB_START_BUTTON, 1));
    ASSERT_TRUE(resultPopup(30s).has_value()) << log();
    // One attempt of a second, not ten.
    EXPECT_LT(Clock::now() - startedAt, 5s);
    auto delta = [&](uint32_t u32Wire) {
        const unsigned uBefore = m_Display.count(u32Wire);
        m_Display.request(u32Wire);
        pumpUntil([&] { return m_Display.count(u32Wire) > uBefore; }, 5s);
        return m_Display.last(u32Wire) ? floatOf(*m_Display.last(u32Wire)) : NAN;
    };
    const float f32Last = delta(WIRE_SENSOR_CALIB_DELTA_LAST_POPUP);
    const float f32Initial = delta(WIRE_SENSOR_CALIB_DELTA_INITIAL_POPUP);
    EXPECT_EQ(m_Display.popup()->u32Window, POPUP_CALIBRATION_FINISHED)
        << "last deviation " << f32Last << " dB, from the factory " << f32Initial << " dB\n"
        << log();
    EXPECT_NEAR(f32Last, 0.0f, 0.043f);
    stopProgram();
}

TEST_F(CCalibrationProcessTest, AWanderingLevelFailsAfterTenAttempts)
{
    writeWanderingTone(120);
    ASSERT_NO_FATAL_FAILURE(openCalibrationScreen());
    if (IsSkipped())
        return;
    const auto startedAt = Clock::now();
    ASSERT_TRUE(m_Display.set(WIRE_SENSOR_CALIB_START_BUTTON, 1));
    const std::optional<uint32_t> window = resultPopup(40s);
    ASSERT_TRUE(window.has_value()) << log();
    EXPECT_EQ(*window, POPUP_CALIBRATION_UNSTABLE) << log();
    // Ten attempts of a second each, not one.
    EXPECT_GE(Clock::now() - startedAt, 9s);
    stopProgram();
}

TEST_F(CCalibrationProcessTest, AnOverloadedLastAttemptFailsAsOverloaded)
{
    // 160 dB SPL: above the quarter-inch microphone's overload limit of
    // 155 dB, below the input's full scale.
    writeTone(120.0, 160.0);
    ASSERT_NO_FATAL_FAILURE(openCalibrationScreen());
    if (IsSkipped())
        return;
    const auto startedAt = Clock::now();
    ASSERT_TRUE(m_Display.set(WIRE_SENSOR_CALIB_START_BUTTON, 1));
    const std::optional<uint32_t> window = resultPopup(30s);
    ASSERT_TRUE(window.has_value()) << log();
    EXPECT_EQ(*window, POPUP_CALIBRATION_OVERLOADED) << log();
    EXPECT_GE(Clock::now() - startedAt, 9s) << "an overloaded attempt is tried again";
    stopProgram();
}

TEST_F(CCalibrationProcessTest, AnAbortReturnsToTheLiveLevelWithoutAResult)
{
    writeWanderingTone(120);
    ASSERT_NO_FATAL_FAILURE(openCalibrationScreen());
    if (IsSkipped())
        return;
    ASSERT_TRUE(m_Display.set(WIRE_SENSOR_CALIB_START_BUTTON, 1));
    ASSERT_TRUE(pumpUntil(
        [&] {
            m_Display.request(WIRE_POPUP_OPEN);
            pump(100ms);
            return m_Display.popup() && m_Display.popup()->u32Window == POPUP_CALIBRATION_RUNNING;
        },
        10s))
        << log();
    // While the attempts run the screen gets no live level.
    pump(1500ms);
    const unsigned uBeforeAbort = m_Display.count(WIRE_SENSOR_CALIB_LIVE_LEVEL);
    pump(1500ms);
    EXPECT_EQ(m_Display.count(WIRE_SENSOR_CALIB_LIVE_LEVEL), uBeforeAbort) << "live level while measuring";

    // Any button of the running popup aborts.
    std::vector<uint8_t> confirm(8, 0);
    const uint32_t u32Button = 1;
    const uint32_t u32Instance = m_Display.popup()->u32Instance;
    std::memcpy(confirm.data(), &u32Button, 4);
    std::memcpy(confirm.data() + 4, &u32Instance, 4);
    ASSERT_TRUE(m_Display.set(WIRE_CONFIRM_POPUP, confirm));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.count(WIRE_SENSOR_CALIB_LIVE_LEVEL) > uBeforeAbort; }, 5s))
        << "monitoring again\n"
        << log();
    // Well past the ten attempts a wandering level would take: no result.
    pump(12s);
    m_Display.request(WIRE_POPUP_OPEN);
    pump(300ms);
    ASSERT_TRUE(m_Display.popup().has_value());
    for (uint32_t u32Result : {POPUP_CALIBRATION_UNSTABLE, POPUP_CALIBRATION_OVERLOADED, POPUP_CALIBRATION_FINISHED})
        EXPECT_NE(m_Display.popup()->u32Window, u32Result);
    EXPECT_GT(m_Display.count(WIRE_SENSOR_CALIB_LIVE_LEVEL), uBeforeAbort + 15);
    stopProgram();
}

TEST_F(CCalibrationProcessTest, TheProgramSetsTheProbeTestPointsUpAsOutputs)
{
    writeTone(60.0);
    ASSERT_NO_FATAL_FAILURE(openCalibrationScreen());
    if (IsSkipped())
        return;
    for (const char* pszLine : kapszTestPoints)
    {
        SCOPED_TRACE(pszLine);
        std::ifstream in(m_Root / (std::string("/sys/class/gpio/gpio") + pszLine + "/direction"));
        std::string strDirection;
        in >> strDirection;
        EXPECT_EQ(strDirection, "out");
    }
    stopProgram();
}
}  // namespace calibration_process_test
