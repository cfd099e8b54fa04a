// The check of the measurement chain by charge injection from the outside:
// ZelNonTA started as a process under a temporary root with a model 7425
// microphone on the simulated one-wire bus, its input the simulated sound
// card reading a pipe, and the local display pressing the buttons.
//
// The test plays the microphone's injection: while the sensor's switch
// output reads byte 1 (setting 1) the 31.5 Hz tone is raised, while it
// reads byte 0 (setting 2) the 1 kHz tone; otherwise both stay at the
// background level. The tone words follow the end-to-end measurement's
// derivation: a level L dB SPL at s V/Pa is a peak of 20 µPa · 10^(L/20) ·
// s · √2 V, and the capture word of a path with gain g is
// round(v / 17.89527 · g · 2^23) · 256.

#include "BuildPaths.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "ProgramProcess.h"
#include "sensor/tests/SensorFixture.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace end_to_end_cic_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

constexpr uint32_t WIRE_SLM_CIC_REF_F1_VALUE = 747;
constexpr uint32_t WIRE_SLM_CIC_REF_F2_VALUE = 748;
constexpr uint32_t WIRE_SLM_CIC_REF_MEASURE_BTN = 749;
constexpr uint32_t WIRE_SLM_CIC_VERIFY_F1_DELTA = 751;
constexpr uint32_t WIRE_SLM_CIC_VERIFY_F2_DELTA = 752;
constexpr uint32_t WIRE_SLM_CIC_VERIFY_STATUS = 753;
constexpr uint32_t WIRE_SLM_CIC_VERIFY_MEASURE_BTN = 754;
// The popup of a too noisy check (member 69) on the wire, and its value
// fields.
constexpr uint32_t POPUP_CIC_TOO_NOISY = 68;
constexpr uint32_t WIRE_SLM_CIC_F1_BACKGROUND_NOISE = 765;
constexpr uint32_t WIRE_SLM_CIC_F2_BACKGROUND_NOISE = 766;
constexpr uint32_t WIRE_SHOW_WORKING_MESSAGE = 337;
constexpr uint32_t WIRE_HIDE_WORKING_MESSAGE = 338;
constexpr uint32_t WIRE_WORKING_MESSAGE_TEXT = 339;
constexpr uint32_t WORKING_MESSAGE_CIC = 4;

constexpr uint32_t STATUS_PASSED = 1;
constexpr uint32_t STATUS_FAILED = 2;
constexpr uint32_t STATUS_NO_VMD = 5;
constexpr uint32_t STATUS_TOO_NOISY = 6;
constexpr uint32_t STATUS_NOT_SUPPORTED = 7;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kCheckDeadline = 40s;  // three captures of 4 s and the switch answers, generously

constexpr double kSensitivity = 0.05;  // the fixture microphone's
constexpr double kF1 = 31.622776601683793;  // the 31.5 Hz band's centre
constexpr double kF2 = 1000.0;
constexpr double kBackgroundDb = 50.0;

// Writes the measurement input into the pipe the simulated card reads, in
// real time as the card takes it, with the injection the switch asks for.
class CInjectedTones
{
public:
    CInjectedTones(std::filesystem::path pipe, zeltest::CFakeSensorHardware& hardware)
        : m_Pipe(std::move(pipe)), m_Hardware(hardware)
    {
        ::mkfifo(m_Pipe.c_str(), 0600);
        // Held open for reading too, so that neither end waits for the
        // other and a reopened capture finds the pipe.
        m_iFd = ::open(m_Pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        m_Thread = std::thread([this] { run(); });
    }
    ~CInjectedTones()
    {
        m_bStop = true;
        m_Thread.join();
        if (m_iFd >= 0)
            ::close(m_iFd);
    }
    bool isOpen() const { return m_iFd >= 0; }
    // The levels with injection, in dB SPL.
    void setInjection(double dF1Db, double dF2Db)
    {
        m_dF1Db = dF1Db;
        m_dF2Db = dF2Db;
    }

private:
    void run()
    {
        constexpr unsigned FRAMES = 960;  // 10 ms
        constexpr double RATE = 96000.0;
        const double adGain[3] = {15.995581, 1.0, 0.06251727};
        std::vector<int32_t> block(FRAMES * 4);
        uint64_t u64Frame = 0;
        uint8_t u8Switch = 0xFF;
        unsigned uBlocks = 0;
        while (!m_bStop)
        {
            if (uBlocks++ % 5 == 0)
            {
                const std::vector<uint8_t> out = m_Hardware.switchOutput();
                u8Switch = out.size() == 1 ? out[0] : 0xFF;
            }
            const double dL1 = u8Switch == 1 ? m_dF1Db.load() : kBackgroundDb;
            const double dL2 = u8Switch == 0 ? m_dF2Db.load() : kBackgroundDb;
            const double dPeak1 = 20e-6 * std::pow(10.0, dL1 / 20.0) * kSensitivity * std::sqrt(2.0);
            const double dPeak2 = 20e-6 * std::pow(10.0, dL2 / 20.0) * kSensitivity * std::sqrt(2.0);
            for (unsigned i = 0; i < FRAMES; ++i, ++u64Frame)
            {
                const double t = static_cast<double>(u64Frame) / RATE;
                const double v = dPeak1 * std::sin(2.0 * M_PI * kF1 * t) + dPeak2 * std::sin(2.0 * M_PI * kF2 * t);
                for (unsigned c = 0; c < 3; ++c)
                    block[i * 4 + c] = static_cast<int32_t>(std::lround(v / 17.89527 * adGain[c] * 8388608.0)) * 256;
                block[i * 4 + 3] = 0;
            }
            writeAll(reinterpret_cast<const uint8_t*>(block.data()), block.size() * sizeof(int32_t));
        }
    }
    void writeAll(const uint8_t* p, std::size_t uBytes)
    {
        while (uBytes > 0 && !m_bStop)
        {
            pollfd pfd{m_iFd, POLLOUT, 0};
            if (::poll(&pfd, 1, 50) <= 0)
                continue;
            const ssize_t n = ::write(m_iFd, p, uBytes);
            if (n < 0)
            {
                if (errno == EAGAIN || errno == EINTR)
                    continue;
                return;
            }
            p += n;
            uBytes -= static_cast<std::size_t>(n);
        }
    }

    std::filesystem::path m_Pipe;
    zeltest::CFakeSensorHardware& m_Hardware;
    int m_iFd = -1;
    std::atomic<bool> m_bStop{false};
    std::atomic<double> m_dF1Db{kBackgroundDb + 30.0};
    std::atomic<double> m_dF2Db{kBackgroundDb + 30.0};
    std::thread m_Thread;
};

float measValue(const std::optional<std::vector<uint8_t>>& payload)
{
    float f = NAN;
    if (payload && payload->size() >= 4)
        std::memcpy(&f, payload->data(), 4);
    return f;
}

class CEndToEndCicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root / "/media/SdCard1");
        std::filesystem::create_directories(m_Root / "/root");
        zeltest::createSimulatedSoundCard(m_Root);
    }
    void plug(uint32_t u32Model)
    {
        zeltest::SFixtureMicrophone mic;
        mic.page0.u32Model = u32Model;
        mic.page0.u32Serial = 4711;
        m_Hardware.plugMicrophone(mic);
    }
    // Started, its displays open and the sensor's first search done; false
    // when the program got no queues (the test is skipped then).
    bool startProgram()
    {
        m_pProgram = std::make_unique<CProgramProcess>(
            ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, m_Root.path() / "capture.pipe"));
        EXPECT_TRUE(m_pProgram->isSpawned());
        const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
        if (log().find("Failed to create queue") != std::string::npos)
            return false;
        EXPECT_TRUE(bOpen) << log();
        m_Display.onDatagram = [this](const zeltest::SDatagram& d) {
            if (d.u32Wire == WIRE_POPUP_OPEN && d.payload.size() >= 4)
                m_aPopups.push_back(d.u32());
            else if (d.u32Wire == WIRE_WORKING_MESSAGE_TEXT && d.payload.size() == 4)
                m_aWorkingMessages.push_back(d.u32());
        };
        return true;
    }
    // The sensor's search logged, then the reference button pressed: the
    // status the displays are sent.
    void checkRefused(const char* pszSearched, uint32_t u32Status)
    {
        ASSERT_TRUE(pumpUntil([&] { return log().find(pszSearched) != std::string::npos; }, 20s)) << log();
        pump(500ms);
        ASSERT_TRUE(press(WIRE_SLM_CIC_REF_MEASURE_BTN, WIRE_SLM_CIC_VERIFY_STATUS)) << log();
        EXPECT_EQ(verificationStatus(), u32Status);
        EXPECT_TRUE(m_aWorkingMessages.empty());
        m_pProgram->signal(SIGTERM);
        ASSERT_TRUE(m_pProgram->waitForExit(20s)) << log();
    }
    uint32_t verificationStatus() const
    {
        const std::optional<std::vector<uint8_t>> status = m_Display.last(WIRE_SLM_CIC_VERIFY_STATUS);
        uint32_t u32Status = 0xFFFFFFFF;
        if (status && status->size() == 4)
            std::memcpy(&u32Status, status->data(), 4);
        return u32Status;
    }
    void TearDown() override
    {
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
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

    // Presses a check's button and waits until the display has been sent
    // the parameter that ends the check's run.
    bool press(uint32_t u32Button, uint32_t u32EndWire)
    {
        const unsigned uBefore = m_Display.count(u32EndWire);
        if (!m_Display.set(u32Button, 1))
            return false;
        return pumpUntil([&] { return m_Display.count(u32EndWire) > uBefore; }, kCheckDeadline);
    }
    // Every popup window the display was told to open, every working
    // message it was told to show.
    std::vector<uint32_t> m_aPopups;
    std::vector<uint32_t> m_aWorkingMessages;
    std::string popupsText() const
    {
        std::ostringstream out;
        out << "popups:";
        for (uint32_t u : m_aPopups)
            out << ' ' << u;
        return out.str();
    }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    zeltest::CFakeSensorHardware m_Hardware{m_Root.path()};
    CInjectedTones m_Tones{m_Root.path() / "capture.pipe", m_Hardware};
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    CLocalDisplayPeer m_Display;
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace

// A reference with the injection 30 dB above the background, then a
// verification of the same levels (passed), one 2 dB off at 1 kHz (failed)
// and one with the injection only 10 dB above the background (too noisy,
// popup 69).
TEST_F(CEndToEndCicTest, AReferenceAndItsVerificationsThroughTheWholeChain)
{
    ASSERT_TRUE(m_Tones.isOpen());
    ASSERT_TRUE(m_Display.isBound());
    plug(7425);
    if (!startProgram())
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    // The microphone is taken over, without a verification row yet.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return log().find("Error retrieving values for sensor model 7425 S/N 4711 in table cic_verify") !=
                   std::string::npos;
        },
        20s))
        << log();

    m_Tones.setInjection(kBackgroundDb + 30.0, kBackgroundDb + 30.0);
    const int64_t i64StartSeconds = static_cast<int64_t>(std::time(nullptr));
    ASSERT_TRUE(press(WIRE_SLM_CIC_REF_MEASURE_BTN, WIRE_SLM_CIC_REF_F2_VALUE)) << log();
    // The blocking popup (the display's popup 89: the working message 4)
    // was shown while it measured, and hidden after.
    EXPECT_NE(std::find(m_aWorkingMessages.begin(), m_aWorkingMessages.end(), WORKING_MESSAGE_CIC), m_aWorkingMessages.end());
    EXPECT_GT(m_Display.count(WIRE_SHOW_WORKING_MESSAGE), 0u);
    EXPECT_GT(m_Display.count(WIRE_HIDE_WORKING_MESSAGE), 0u);
    const float f32Ref1 = measValue(m_Display.last(WIRE_SLM_CIC_REF_F1_VALUE));
    const float f32Ref2 = measValue(m_Display.last(WIRE_SLM_CIC_REF_F2_VALUE));
    EXPECT_NEAR(f32Ref1, kBackgroundDb + 30.0, 0.5);
    EXPECT_NEAR(f32Ref2, kBackgroundDb + 30.0, 0.5);
    // The switch is off again.
    EXPECT_EQ(m_Hardware.switchOutput(), std::vector<uint8_t>{3});
    // The reference is in the sensor's page 2: its marker, the time of the
    // run and the two levels the displays show.
    const std::vector<uint8_t> teds = m_Hardware.tedsImage();
    ASSERT_GE(teds.size(), 96u);
    const std::vector<uint8_t> page(teds.begin() + 64, teds.begin() + 96);
    uint32_t u32Seconds = 0;
    std::memcpy(&u32Seconds, &page[1], 4);
    const uint64_t u64Seconds = u32Seconds | (static_cast<uint64_t>(page[5]) << 32);
    EXPECT_GE(u64Seconds, static_cast<uint64_t>(i64StartSeconds));
    EXPECT_LE(u64Seconds, static_cast<uint64_t>(std::time(nullptr)) + 1);
    EXPECT_EQ(page, zeltest::page2(0xC1, u64Seconds, f32Ref1, f32Ref2));

    struct SCase
    {
        const char* pszName;
        double dF1Db, dF2Db;
        uint32_t u32Status;
    };
    const SCase kaCases[] = {
        {"same levels", kBackgroundDb + 30.0, kBackgroundDb + 30.0, STATUS_PASSED},
        {"2 dB off at 1 kHz", kBackgroundDb + 30.0, kBackgroundDb + 32.0, STATUS_FAILED},
        {"10 dB above the background", kBackgroundDb + 10.0, kBackgroundDb + 30.0, STATUS_TOO_NOISY},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        m_Tones.setInjection(c.dF1Db, c.dF2Db);
        m_aPopups.clear();
        ASSERT_TRUE(press(WIRE_SLM_CIC_VERIFY_MEASURE_BTN, WIRE_SLM_CIC_VERIFY_STATUS)) << log();
        pump(300ms);
        EXPECT_EQ(verificationStatus(), c.u32Status);
        if (c.u32Status == STATUS_TOO_NOISY)
        {
            // The display is told a popup opens and asks which.
            ASSERT_TRUE(m_Display.request(WIRE_POPUP_OPEN));
            EXPECT_TRUE(pumpUntil(
                [&] {
                    return std::find(m_aPopups.begin(), m_aPopups.end(), POPUP_CIC_TOO_NOISY) != m_aPopups.end();
                },
                5s))
                << popupsText();
            ASSERT_TRUE(m_Display.request(WIRE_SLM_CIC_F1_BACKGROUND_NOISE));
            ASSERT_TRUE(m_Display.request(WIRE_SLM_CIC_F2_BACKGROUND_NOISE));
            ASSERT_TRUE(pumpUntil(
                [&] {
                    return m_Display.last(WIRE_SLM_CIC_F1_BACKGROUND_NOISE) &&
                           m_Display.last(WIRE_SLM_CIC_F2_BACKGROUND_NOISE);
                },
                5s));
            EXPECT_NEAR(measValue(m_Display.last(WIRE_SLM_CIC_F1_BACKGROUND_NOISE)), kBackgroundDb, 0.5);
            EXPECT_NEAR(measValue(m_Display.last(WIRE_SLM_CIC_F2_BACKGROUND_NOISE)), kBackgroundDb, 0.5);
            continue;
        }
        EXPECT_NEAR(measValue(m_Display.last(WIRE_SLM_CIC_VERIFY_F1_DELTA)), c.dF1Db - (kBackgroundDb + 30.0), 0.2);
        EXPECT_NEAR(measValue(m_Display.last(WIRE_SLM_CIC_VERIFY_F2_DELTA)), c.dF2Db - (kBackgroundDb + 30.0), 0.2);
    }

    // One row in the core database for the sensor.
    const zeltest::SPythonResult rows = zeltest::runPythonScript(
        "import sqlite3, sys\n"
        "print(sqlite3.connect(sys.argv[1]).execute('SELECT COUNT(*), MIN(ModelNo), MIN(SerialNo) FROM "
        "cic_verify').fetchone())\n",
        {(m_Root.path() / "root" / "ZelCore.sqlite3").string()});
    EXPECT_EQ(rows.strOutput, "(1, 7425, 4711)\n");

    // A new reference deletes the sensor's verification row.
    m_Tones.setInjection(kBackgroundDb + 30.0, kBackgroundDb + 30.0);
    ASSERT_TRUE(press(WIRE_SLM_CIC_REF_MEASURE_BTN, WIRE_SLM_CIC_REF_F2_VALUE)) << log();
    pump(300ms);
    const zeltest::SPythonResult after = zeltest::runPythonScript(
        "import sqlite3, sys\n"
        "print(sqlite3.connect(sys.argv[1]).execute('SELECT COUNT(*) FROM cic_verify').fetchone()[0])\n",
        {(m_Root.path() / "root" / "ZelCore.sqlite3").string()});
    EXPECT_EQ(after.strOutput, "0\n");

    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(20s)) << log();
    EXPECT_TRUE(WIFEXITED(m_pProgram->status())) << log();
}

// Without a sensor the check cannot start ("NoVmd"), with a microphone of
// another model it is not supported ("NotSupported"); neither shows the
// working message nor touches the switch.
TEST_F(CEndToEndCicTest, WithoutASensorTheCheckDoesNotRun)
{
    ASSERT_TRUE(m_Tones.isOpen());
    if (!startProgram())
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    checkRefused("Mic w1 search invoked by Initial Setup", STATUS_NO_VMD);
}

TEST_F(CEndToEndCicTest, WithAnotherModelTheCheckDoesNotRun)
{
    ASSERT_TRUE(m_Tones.isOpen());
    plug(4188);
    if (!startProgram())
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    checkRefused("VMD sensor detected: K4188", STATUS_NOT_SUPPORTED);
    const std::vector<uint8_t> switchByte = m_Hardware.switchOutput();
    EXPECT_NE(switchByte, std::vector<uint8_t>{1});
    EXPECT_NE(switchByte, std::vector<uint8_t>{0});
}
}  // namespace end_to_end_cic_test
