// Measurement audio from the outside: ZelNonTA started as a process on the
// simulated sound card with a steady 94 dB SPL tone at 1 kHz as its input,
// audio recording switched on by the local display (24-bit PCM at 96 kHz),
// the audio files split every 5 s through the switch file
// "AudioFileSplitSetup.txt" on the card. The files are read by soxi and by
// Python alone.
//
// The oracle: a file's full scale is the level its broadcast description
// states, "0dBFS = 151.0 dBSPL" at the default 0.02 V/Pa (117.5012 -
// 20·lg(0.02) = 151.48, rounded to whole dB, as the samples are scaled), so
// the RMS of the samples (full scale 1.0) gives the level as 20·lg(rms) + 151.

#include "CParams.h"
#include "ValueSets/ControlSelections.h"
#include "FileSwitch/FileSwitchManager.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "ProgramProcess.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using Qor_Engine::CParams;
using zeltest::CProgramProcess;
namespace fs = std::filesystem;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kRunningDeadline = 30s;
constexpr auto kStopDeadline = 20s;

uint32_t wireOf(CParams::Enum eParam)
{
    return CParams::m_u32IdTable[eParam];
}

class CEndToEndAudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_CaptureFile = m_Root.path() / "capture.raw";
        m_CardFolder = m_Root / "/media/SdCard1";
        fs::create_directories(m_CardFolder);
        zeltest::createSimulatedSoundCard(m_Root);
    }

    void TearDown() override
    {
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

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

    // Starts the program and waits for the displays to open; false when the
    // machine's queue memory left the program without queues.
    bool startAndOpen(const std::vector<std::string>& extraEnv = {})
    {
        std::vector<std::string> env = zeltest::simulatedCardEnvironment(m_Root, m_CaptureFile);
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        m_pProgram = std::make_unique<CProgramProcess>(ZEL_NONTA_PATH, env);
        EXPECT_TRUE(m_pProgram->isSpawned());
        (void)pumpUntil([&] { return m_Display.isOpen() && m_SystemService.isSynced(); }, kDisplaysOpenDeadline);
        return log().find("Failed to create queue") == std::string::npos;
    }

    // The stop asks whether to keep the measurement; the user keeps it.
    void stopAndKeep()
    {
        ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_STOP));
        auto nextAsk = Clock::now() + 1s;
        ASSERT_TRUE(pumpUntil(
            [&] {
                if (Clock::now() >= nextAsk)
                {
                    m_Display.request(WIRE_RUN_STATUS);
                    nextAsk = Clock::now() + 1s;
                }
                return m_Display.runStatus() == RUN_STATUS_SAVING;
            },
            kStopDeadline))
            << log();
        ASSERT_TRUE(m_Display.set(WIRE_SAVE_DIALOG_RESPONSE, POPUP_BUTTON_SAVE));
        ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() == RUN_STATUS_STOPPED; }, kStopDeadline)) << log();
    }

    std::vector<fs::path> filesEndingIn(const std::string& strEnd) const
    {
        std::vector<fs::path> files;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(m_CardFolder))
        {
            const std::string strName = e.path().filename().string();
            if (e.is_regular_file() && strName.size() > strEnd.size() &&
                strName.compare(strName.size() - strEnd.size(), strEnd.size(), strEnd) == 0)
                files.push_back(e.path());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    void stopProgram()
    {
        m_pProgram->signal(SIGTERM);
        ASSERT_TRUE(m_pProgram->waitForExit(kStopDeadline)) << log();
        ASSERT_TRUE(WIFEXITED(m_pProgram->status())) << log();
        EXPECT_EQ(WEXITSTATUS(m_pProgram->status()), 0);
    }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    fs::path m_CaptureFile;
    fs::path m_CardFolder;
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    CLocalDisplayPeer m_Display;
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace

TEST_F(CEndToEndAudioTest, TheToneIsRecordedAs24BitAudioAt94DbAndItsPartsShareTheirRecordingId)
{
    const std::string strTone = std::string(ZEL_SIM_TONE_PATH) + " -l 94 -s 0.02 -t 60 " +
                                zeltest::shellQuoted(m_CaptureFile.string());
    ASSERT_EQ(zeltest::runShell(strTone).iExitCode, 0) << strTone;
    std::ofstream(m_CardFolder / "AudioFileSplitSetup.txt") << "5\n";
    if (!startAndOpen())
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(m_Display.isOpen() && m_SystemService.isSynced()) << log();
    // The system service switches the split file on; the core reads it at once.
    ASSERT_TRUE(m_SystemService.set(WIRE_FILE_SWITCH, 1u << Qor_Engine::CFileSwitchManager::FS_AUDIO_FILE_SPLIT_SETUP));
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_RECORDING_AUDIO_MODE), 1 /* on */));
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_RECORDING_AUDIO_FORMAT), 1 /* 24-bit */));
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE), 0 /* 96 kHz */));
    pump(1s);

    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); },
                          kRunningDeadline))
        << log();
    // Two whole parts of 5 s and the start of a third.
    const auto runningSince = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince > 12s; }, 15s)) << log();
    ASSERT_NO_FATAL_FAILURE(stopAndKeep());

    const std::vector<fs::path> waves = filesEndingIn(".wav");
    ASSERT_GE(waves.size(), 2u) << log();
    std::vector<std::string> args;
    for (const fs::path& wave : waves)
    {
        SCOPED_TRACE(wave.string());
        EXPECT_NE(wave.filename().string().find("FS151.0dB(PK)"), std::string::npos);
        for (const auto& [pszOption, pszValue] : {std::pair{"-r", "96000\n"}, {"-c", "1\n"}, {"-b", "24\n"}})
            EXPECT_EQ(zeltest::runCommand("soxi " + std::string(pszOption) + " " + zeltest::shellQuoted(wave.string())),
                      pszValue)
                << pszOption;
        args.push_back(wave.string());
    }

    // Per file: its length in seconds, the level of its inner part (half a
    // second off either end, where the measurement's start and stop lie),
    // and its "WSID" chunk in hex.
    const zeltest::SPythonResult r = zeltest::runPythonScript(R"(
import math, struct, sys, wave
for path in sys.argv[1:]:
    b = open(path, "rb").read()
    w = wave.open(path)
    n = w.getnframes()
    frames = w.readframes(n)
    s = [int.from_bytes(frames[3*i:3*i+3], "little", signed=True) / 8388608 for i in range(n)]
    inner = s[48000:n - 48000] if n > 3 * 96000 else []
    fs = float(b[44:44 + 256].split(b"\r\n")[0].decode().split("=")[1].split()[0])
    level = 20 * math.log10(math.sqrt(sum(x * x for x in inner) / len(inner))) + fs if inner else 0
    print("%.2f %.3f %s %s" % (n / 96000, level, b[992:996].decode(), b[1000:1016].hex()))
)",
                                                              args);
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    const std::vector<std::string> lines = zeltest::splitLines(r.strOutput);
    ASSERT_EQ(lines.size(), waves.size()) << r.strOutput;
    std::string strFirstId;
    unsigned u32Whole = 0;
    for (const std::string& line : lines)
    {
        SCOPED_TRACE(line);
        std::istringstream in(line);
        double dSeconds = 0, dLevel = 0;
        std::string strChunk, strId;
        in >> dSeconds >> dLevel >> strChunk >> strId;
        EXPECT_LE(dSeconds, 5.0 + 1e-6);
        if (dSeconds > 3.0)
        {
            ++u32Whole;
            EXPECT_NEAR(dLevel, 94.0, 0.1);
        }
        EXPECT_EQ(strChunk, "WSID");
        if (strFirstId.empty())
            strFirstId = strId;
        EXPECT_EQ(strId, strFirstId) << "the parts of one recording share its id";
        EXPECT_NE(strId, std::string(32, '0'));
    }
    EXPECT_GE(u32Whole, 1u) << r.strOutput;
    stopProgram();
}
