// One measurement from the outside: ZelNonTA started as a process on the
// simulated sound card, a steady 1 kHz tone as its input, the system service
// and the local display played on their real socket pairs.
//
// The input: 94.0 dB SPL is 20 µPa · 10^(94/20) = 1.00237 Pa RMS; at the
// default sensitivity of 0.02 V/Pa that is 0.0200475 V RMS, 0.0283514 V peak
// at the input. The ranging turns a capture word w of the reference path
// (channel 1) into w · 2^-31 · 17.89527 V, and the high-gain path (channel 0,
// the one it measures with while nothing clips) into w · 2^-31 · 0.06251727
// · 17.89527 V; so channel 1 carries 0.0283514 / 17.89527 = 0.00158428 of
// full scale (word amplitude 3.40e6), channel 0 15.995581 times that and
// channel 2 0.06251727 times that. A-weighting is 0 dB at 1 kHz, so LAeq
// reads 94.0 dB, and the exposure over T seconds is LAeq + 10·lg(T / 1 s):
// +10.0 dB after 10 s.

#include "CParams.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "tests/ProgramProcess.h"
#include "tests/TestProcessRoot.h"
#include "threads/ThreadBaseData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mqueue.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

constexpr auto kDisplaysOpenDeadline = 40s;  // start-up waits of the signal processing included
constexpr auto kRunningDeadline = 30s;       // settling of the slowest weighting included
constexpr auto kPauseDeadline = 5s;
constexpr auto kStopDeadline = 20s;
constexpr auto kRunningTime = 10s;

// The tone as Python writes it from the derivation above, without the
// program's or the generator's code: one period of 96 frames repeated.
const char* const kToneProgram = R"(
import math, struct, sys
path, seconds, level, sens = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
peak = 20e-6 * 10 ** (level / 20) * sens * math.sqrt(2)
frame = b''
for n in range(96):
    v = peak * math.sin(2 * math.pi * 1000 * n / 96000)
    for gain in (15.995581, 1.0, 0.06251727):
        frame += struct.pack('<i', round(v / 17.89527 * gain * 2 ** 23) * 256)
    frame += struct.pack('<i', 0)
with open(path, 'wb') as f:
    f.write(frame * int(seconds * 1000))
)";

void writeTone(const std::filesystem::path& file, double dSeconds, double dLevelDb, double dSensitivity)
{
    const zeltest::SPythonResult result = zeltest::runPythonScript(
        kToneProgram,
        {file.string(), std::to_string(dSeconds), std::to_string(dLevelDb), std::to_string(dSensitivity)});
    ASSERT_EQ(result.iExitCode, 0) << result.strOutput;
}

std::vector<char> readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string historyText(const std::vector<uint32_t>& history)
{
    std::ostringstream out;
    for (uint32_t u32 : history)
        out << u32 << " (" << runStatusText(u32) << ") ";
    return out.str();
}

class CEndToEndMeasurementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_CaptureFile = m_Root.path() / "capture.raw";
        m_CardFolder = m_Root / "/media/SdCard1";
        std::filesystem::create_directories(m_CardFolder);
        // The sound driver's device nodes that the signal processing waits for.
        std::filesystem::create_directories(m_Root / "/dev/snd");
        for (const char* pszNode : {"controlC0", "pcmC0D0c", "pcmC0D2p", "pcmC0D3c"})
            std::ofstream(m_Root / (std::string("/dev/snd/") + pszNode)).put('\0');
    }

    void TearDown() override
    {
        m_pProgram.reset();
        // A program that had to be killed leaves its queues behind.
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    void startProgram()
    {
        const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
        m_pProgram = std::make_unique<CProgramProcess>(
            ZEL_NONTA_PATH, std::vector<std::string>{
                                "ZEL_ROOT=" + m_Root.path().string(),
                                "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix(),
                                std::string("ZEL_PORT_OFFSET=") + (pszOffset != nullptr ? pszOffset : "0"),
                                "ZEL_LOG_STDERR=1",
                                std::string("ALSA_CONFIG_PATH=") + ZEL_ALSA_SIM_CONF,
                                "ZEL_ALSA_CAPTURE=zelsim_capture:FILE=\"" + m_CaptureFile.string() + "\"",
                                "ZEL_ALSA_VOICE=zelsim_capture",
                                "ZEL_ALSA_PLAYBACK=zelsim_playback",
                            });
    }

    // Plays both peers for the time given.
    void pump(std::chrono::milliseconds time)
    {
        const auto end = Clock::now() + time;
        do
        {
            m_SystemService.pump(5ms);
            m_Display.pump(20ms);
        } while (Clock::now() < end);
    }

    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        const auto end = Clock::now() + deadline;
        while (!done())
        {
            if (Clock::now() > end || m_pProgram->hasExited())
                return done();
            pump(25ms);
        }
        return true;
    }

    std::string log() const { return m_pProgram != nullptr ? m_pProgram->err() : std::string(); }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    std::filesystem::path m_CaptureFile;
    std::filesystem::path m_CardFolder;
    // Bound before the program starts, so that nothing it sends is lost.
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    CLocalDisplayPeer m_Display;
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace

TEST(CSimToneGeneratorTest, WritesTheToneOfTheDerivation)
{
    // The generator that the run script feeds the sound card with against
    // Python's words, for levels where no path clips.
    zeltest::CTempRoot root;
    for (const double dLevel : {94.0, 114.0, 40.0})
    {
        SCOPED_TRACE(dLevel);
        const std::filesystem::path expected = root.path() / "expected.raw";
        const std::filesystem::path actual = root.path() / "actual.raw";
        writeTone(expected, 0.25, dLevel, 0.05);
        const std::string strCommand = std::string(ZEL_SIM_TONE_PATH) + " -l " + std::to_string(dLevel) +
                                       " -s 0.05 -t 0.25 " + zeltest::shellQuoted(actual.string());
        ASSERT_EQ(zeltest::runShell(strCommand).iExitCode, 0) << strCommand;
        EXPECT_EQ(readBytes(actual), readBytes(expected));
        EXPECT_EQ(std::filesystem::file_size(actual), 24000u * 16u);
    }
    // Bad arguments are refused, nothing is written.
    for (const char* pszArgs : {"-l", "-s 0 out.raw", "-f 60000 out.raw", "-t x out.raw", ""})
    {
        SCOPED_TRACE(pszArgs);
        EXPECT_EQ(zeltest::runShell(std::string(ZEL_SIM_TONE_PATH) + " " + pszArgs + " 2>/dev/null").iExitCode, 2);
    }
}

TEST_F(CEndToEndMeasurementTest, A94DbToneMeasures94DbLAeqAndTheExposureOfTenSeconds)
{
    // Long enough for the start-up, the settling and ten seconds of running
    // time; after its end the card delivers silence.
    writeTone(m_CaptureFile, 45.0, 94.0, 0.02);
    // Panel 1 shows LAE, as left by an earlier session: the setting stored
    // in the core database in wire form reaches the signal processing with
    // its set-up.
    const std::filesystem::path database = m_Root / "/root/ZelCore.sqlite3";
    std::filesystem::create_directories(database.parent_path());
    const std::string strSeed =
        "import sqlite3, struct, sys\n"
        "db = sqlite3.connect(sys.argv[1])\n"
        "db.execute('CREATE TABLE IF NOT EXISTS core_settings (memid INTEGER NOT NULL PRIMARY KEY, "
        "data BLOB NOT NULL, updated TEXT NULL)')\n"
        "db.execute('INSERT OR REPLACE INTO core_settings (memid, data) VALUES (?, ?)', "
        "(int(sys.argv[2]), struct.pack('<I', int(sys.argv[3]))))\n"
        "db.commit()\n";
    const std::string strCommand =
        "python3 -c " + zeltest::shellQuoted(strSeed) + " " + zeltest::shellQuoted(database.string()) + " " +
        std::to_string(Qor_Engine::CParams::getMemIdFromEnum(Qor_Engine::CParams::SLM_PANEL_1_SIGNAL)) + " " + std::to_string(LEVEL_LAE);
    ASSERT_EQ(zeltest::runShell(strCommand).iExitCode, 0) << strCommand;
    ASSERT_TRUE(m_SystemService.isBound());
    ASSERT_TRUE(m_Display.isBound());

    startProgram();
    ASSERT_TRUE(m_pProgram->isSpawned());

    // Start-up: the system service's fetch, then the displays open once the
    // signal processing has its set-up.
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    // The user's queue memory is shared by every process on the machine;
    // without its queues the program cannot be measured at all.
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(m_SystemService.isSynced()) << "the program never finished its settings fetch\n" << log();
    ASSERT_TRUE(bOpen) << log();

    // Panel 2 shows LAeq by default; panel 1 shows LAE from the stored
    // settings (seeded before the start).
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    const bool bRunning = pumpUntil(
        [&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline);
    ASSERT_TRUE(bRunning) << historyText(m_Display.runStatusHistory()) << "\n" << log();
    const auto runningSince = Clock::now();

    // Settling counts down (displayed "Settling 9" .. "Settling 1") and
    // then runs; nothing else comes between.
    // A "Stopped" published before the start may lead.
    std::vector<uint32_t> history = m_Display.runStatusHistory();
    while (!history.empty() && history.front() == RUN_STATUS_STOPPED)
        history.erase(history.begin());
    ASSERT_GE(history.size(), 2u) << historyText(m_Display.runStatusHistory());
    for (std::size_t i = 0; i + 1 < history.size(); ++i)
    {
        EXPECT_TRUE(isSettling(history[i])) << historyText(history);
        if (i > 0)
        {
            EXPECT_GT(history[i], history[i - 1]) << historyText(history);
        }
    }

    // While running: the level of the tone, in range.
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince > 2s; }, 5s));
    std::optional<SPanelValue> laeq = m_Display.panel(1);
    ASSERT_TRUE(laeq.has_value()) << "no LAeq panel value while running";
    EXPECT_NEAR(laeq->f32Value, 94.0, 0.1);
    EXPECT_EQ(laeq->au8Attr[0], 0) << "range violation";

    // Ten seconds of running time, then pause: the whole-measurement
    // results stand still and can be read at leisure.
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince >= kRunningTime; }, kRunningTime + 5s));
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_PAUSE));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() == RUN_STATUS_PAUSE; }, kPauseDeadline))
        << historyText(m_Display.runStatusHistory());
    const auto pausedAt = Clock::now();
    ASSERT_TRUE(pumpUntil(
        [&] {
            return m_Display.panel(0) && m_Display.panel(0)->at > pausedAt + 600ms && m_Display.panel(1) &&
                   m_Display.panel(1)->at > pausedAt + 600ms;
        },
        5s));
    const SPanelValue lae = *m_Display.panel(0);
    laeq = m_Display.panel(1);
    EXPECT_NEAR(laeq->f32Value, 94.0, 0.1);
    EXPECT_NEAR(lae.f32Value - laeq->f32Value, 10.0, 0.1) << "LAE " << lae.f32Value << ", LAeq " << laeq->f32Value;

    // The stop signal ends the program cleanly.
    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(kStopDeadline)) << log();
    ASSERT_TRUE(WIFEXITED(m_pProgram->status())) << log();
    EXPECT_EQ(WEXITSTATUS(m_pProgram->status()), 0);
}
