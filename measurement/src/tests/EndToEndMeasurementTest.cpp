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
#include "DataBase/ParamDbInterface.h"
#include "DataBase/tests/DbTestTools.h"
#include "recording/tests/ChecksumVerifier.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "ProgramProcess.h"
#include "tests/TestProcessRoot.h"
#include "threads/ThreadBaseData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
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
        zeltest::createSimulatedSoundCard(m_Root);
    }

    void TearDown() override
    {
        m_pProgram.reset();
        // A program that had to be killed leaves its queues behind.
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    void startProgram()
    {
        m_pProgram =
            std::make_unique<CProgramProcess>(ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, m_CaptureFile));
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

    // The stop asks whether to keep the measurement (auto-save "prompt", the
    // default); the user keeps it, and the run ends once it is saved.
    // A burst of datagrams after the stop may overflow the display's socket
    // and lose the status: the display asks for it again each second.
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
            << historyText(m_Display.runStatusHistory()) << "\n" << log();
        ASSERT_TRUE(m_Display.set(WIRE_SAVE_DIALOG_RESPONSE, POPUP_BUTTON_SAVE));
        ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() == RUN_STATUS_STOPPED; }, kStopDeadline))
            << historyText(m_Display.runStatusHistory()) << "\n" << log();
    }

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

    // The display shows the numeric screen; panel 2 shows LAeq by default,
    // the display sets panel 1 to LAE.
    ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_1_VISIBLE, 1));
    ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_SIGNAL[0], LEVEL_LAE));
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

// The spectrum record of the displays as the local display receives it,
// decoded by Python's struct from the datagram's payload: the band count,
// the bar spectrum with its A and Z wideband values, the top line of the
// valid bands and the range word.
TEST_F(CEndToEndMeasurementTest, TheSpectrumShowsTheToneInItsOneKilohertzBandBesideItsWidebandBars)
{
    writeTone(m_CaptureFile, 30.0, 94.0, 0.02);
    ASSERT_TRUE(m_SystemService.isBound());
    ASSERT_TRUE(m_Display.isBound());
    startProgram();
    ASSERT_TRUE(m_pProgram->isSpawned());
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();

    // The view becomes visible through its setting; the bands and the FAST
    // levels settle within a second.
    ASSERT_TRUE(m_Display.set(WIRE_SLM_SPECTRUM_VISIBLE, 1));
    const auto visibleAt = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return m_Display.spectrum() && m_Display.spectrumAt() > visibleAt + 3s; }, 10s))
        << "no spectrum record\n" << log();
    const SDatagram record = *m_Display.spectrum();
    ASSERT_EQ(record.payload.size(), 2344u);
    const std::filesystem::path file = m_Root.path() / "spectrum.bin";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(record.payload.data()),
                                                static_cast<std::streamsize>(record.payload.size()));
    // Words: the band count, bar (144 bands, A, Z), dash, line, top line
    // (144 bands, 2 wideband words), range.
    const zeltest::SPythonResult decoded = zeltest::runPythonScript(R"(
import struct, sys
w = open(sys.argv[1], 'rb').read()
u = struct.unpack('<586I', w)
f = struct.unpack('<586f', w)
bands = u[0]
print(bands, f[1 + 22], f[145], f[146], max(u[439:439 + bands]), u[585])
)",
                                                                    {file.string()});
    ASSERT_EQ(decoded.iExitCode, 0) << decoded.strOutput;
    SCOPED_TRACE(decoded.strOutput);
    std::istringstream in(decoded.strOutput);
    unsigned u32Bands = 0, u32MaxStatus = 99, u32Range = 99;
    float f32Band1k = 0, f32A = 0, f32Z = 0;
    in >> u32Bands >> f32Band1k >> f32A >> f32Z >> u32MaxStatus >> u32Range;
    EXPECT_EQ(u32Bands, 36u);
    // The 1 kHz band of the live bar holds the whole tone: the Z-weighted
    // wideband level within 0.1 dB.
    EXPECT_NEAR(f32Band1k, f32Z, 0.1f);
    EXPECT_NEAR(f32Z, 94.0f, 0.1f);
    EXPECT_NEAR(f32A, 94.0f, 0.1f);  // A is 0 dB at 1 kHz
    // No sound insulation runs: no band carries a top-line status.
    EXPECT_EQ(u32MaxStatus, 0u);
    EXPECT_EQ(u32Range, 0u);

    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(kStopDeadline)) << log();
}

// The level-time chart on the local display: while running one record every
// 500 ms (the logging interval is above 120 ms), its first graph (LAF)
// filling from the end, oldest first, with one point per logging interval;
// the second graph ("---") undefined. Stopped, a request of the display is
// answered once. (The local socket stamps every datagram with the display's
// own client id; that the answer goes to the asking client alone is the
// core's routing, tested with the core's handlers.)
TEST_F(CEndToEndMeasurementTest, TheChartGrowsFromTheEndAndAnswersARequestToItsDisplay)
{
    writeTone(m_CaptureFile, 45.0, 94.0, 0.02);
    ASSERT_TRUE(m_SystemService.isBound());
    ASSERT_TRUE(m_Display.isBound());
    startProgram();
    ASSERT_TRUE(m_pProgram->isSpawned());
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();

    ASSERT_TRUE(m_Display.set(WIRE_SLM_XT_CHART_VISIBLE, 1));
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); },
                          kRunningDeadline))
        << historyText(m_Display.runStatusHistory()) << "\n" << log();
    const auto runningSince = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince > 4500ms; }, 6s));

    std::vector<CLocalDisplayPeer::STimedDatagram> running;
    for (const CLocalDisplayPeer::STimedDatagram& c : m_Display.charts())
        if (c.at > runningSince + 600ms)
            running.push_back(c);
    ASSERT_GE(running.size(), 5u) << log();
    std::vector<long> aGapsMs;
    for (std::size_t i = 0; i < running.size(); ++i)
    {
        EXPECT_EQ(running[i].d.payload.size(), 3124u);
        if (i > 0)
            aGapsMs.push_back(static_cast<long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(running[i].at - running[i - 1].at).count()));
    }
    std::sort(aGapsMs.begin(), aGapsMs.end());
    EXPECT_NEAR(static_cast<double>(aGapsMs[aGapsMs.size() / 2]), 500.0, 150.0);

    // Words: 390 floats of graph 1, 390 of graph 2, the new-data flag;
    // undefined points arrive as NaN.
    auto decode = [&](const SDatagram& record) {
        const std::filesystem::path file = m_Root.path() / "chart.bin";
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(record.payload.data()),
                   static_cast<std::streamsize>(record.payload.size()));
        return zeltest::runPythonScript(R"(
import math, struct, sys
w = open(sys.argv[1], 'rb').read()
f = struct.unpack('<780f', w[:3120])
flag = struct.unpack('<I', w[3120:])[0]
g1, g2 = f[:390], f[390:]
defined = [i for i, v in enumerate(g1) if not math.isnan(v)]
first = defined[0] if defined else 390
contiguous = defined == list(range(first, 390))
print(len(defined), int(contiguous), min(g1[first:]) if defined else 0, max(g1[first:]) if defined else 0,
      sum(1 for v in g2 if not math.isnan(v)), flag)
)",
                                        {file.string()});
    };
    const zeltest::SPythonResult last = decode(running.back().d);
    ASSERT_EQ(last.iExitCode, 0) << last.strOutput;
    SCOPED_TRACE(last.strOutput);
    std::istringstream in(last.strOutput);
    unsigned u32Defined = 0, u32Contiguous = 0, u32Graph2 = 99, u32Flag = 0;
    float f32Min = 0, f32Max = 0;
    in >> u32Defined >> u32Contiguous >> f32Min >> f32Max >> u32Graph2 >> u32Flag;
    // A point per logging interval of the 4.5 s run, at the end of the line.
    EXPECT_GE(u32Defined, 2u);
    EXPECT_LE(u32Defined, 6u);
    EXPECT_EQ(u32Contiguous, 1u);
    EXPECT_NEAR(f32Min, 94.0f, 0.3f);
    EXPECT_NEAR(f32Max, 94.0f, 0.3f);
    EXPECT_EQ(u32Graph2, 0u);

    // Stopped: no more periodic records; a request is answered to the
    // display that asked.
    ASSERT_NO_FATAL_FAILURE(stopAndKeep());
    // What was on its way before the stop arrives first.
    (void)pumpUntil([] { return false; }, 1s);
    const std::size_t u32Before = m_Display.charts().size();
    ASSERT_TRUE(m_Display.request(WIRE_SLM_XT_CHART_DATA));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.charts().size() > u32Before; }, 3s)) << "no answer\n" << log();
    (void)pumpUntil([] { return false; }, 1s);
    EXPECT_EQ(m_Display.charts().size(), u32Before + 1);
    const SDatagram& answer = m_Display.charts()[u32Before].d;
    EXPECT_EQ(answer.payload.size(), 3124u);

    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(kStopDeadline)) << log();
}

// A K-set measurement at the audience location from the display's run
// button: the progress climbs, and after the 10 s the location's views show
// the tone's 94.0 dB (LCx as LCeq, the selection set first); the status says
// one location is measured (CKSetValueStatus 1, wire id 3). The results stay in the settings database
// across a restart and come back on a display's request.
TEST_F(CEndToEndMeasurementTest, AKSetMeasurementAtTheAudienceShowsTheToneAndSurvivesARestart)
{
    constexpr uint32_t WIRE_K_SET_K2_SELECT = 49;
    constexpr uint32_t WIRE_K_SET_AUDIENCE_RUN_BUTTON = 47;
    constexpr uint32_t WIRE_K_SET_AUDIENCE_PROGRESS_BAR = 136;
    constexpr uint32_t WIRE_K_SET_AUDIENCE_LAEQ_UI = 37;
    constexpr uint32_t WIRE_K_SET_AUDIENCE_LCX_UI = 141;
    constexpr uint32_t WIRE_K_SET_VALUE_STATUS = 156;
    constexpr uint32_t WIRE_K_SET_MEAS_TIME = 35;
    constexpr uint32_t K2_LCEQ = 1;
    constexpr uint32_t MEAS_TIME_10_S = 1;
    constexpr uint32_t RUN_BUTTON_START = 0;

    writeTone(m_CaptureFile, 60.0, 94.0, 0.02);
    startProgram();
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();

    auto f32Of = [&](uint32_t u32Wire) {
        const auto payload = m_Display.last(u32Wire);
        float f = NAN;
        if (payload && payload->size() >= 4)
            std::memcpy(&f, payload->data(), 4);
        return f;
    };
    ASSERT_TRUE(m_Display.set(WIRE_K_SET_K2_SELECT, K2_LCEQ));
    ASSERT_TRUE(m_Display.set(WIRE_K_SET_MEAS_TIME, MEAS_TIME_10_S));
    // The filters settle on the tone before the location is measured.
    pump(3s);
    const unsigned u32ViewsBefore = m_Display.count(WIRE_K_SET_AUDIENCE_LAEQ_UI);
    ASSERT_TRUE(m_Display.set(WIRE_K_SET_AUDIENCE_RUN_BUTTON, RUN_BUTTON_START));
    const auto startedAt = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return m_Display.count(WIRE_K_SET_AUDIENCE_LAEQ_UI) > u32ViewsBefore; }, 20s))
        << log();
    // A step each 100 ms of the 10 s (the last, 0, at the close).
    EXPECT_GE(Clock::now() - startedAt, 9s);
    EXPECT_GE(m_Display.count(WIRE_K_SET_AUDIENCE_PROGRESS_BAR), 90u);
    EXPECT_NEAR(f32Of(WIRE_K_SET_AUDIENCE_LAEQ_UI), 94.0, 0.1);
    EXPECT_NEAR(f32Of(WIRE_K_SET_AUDIENCE_LCX_UI), 94.0, 0.1);
    const auto status = m_Display.last(WIRE_K_SET_VALUE_STATUS);
    ASSERT_TRUE(status && status->size() >= 4);
    // Value sets travel and are stored by their wire ids.
    const uint32_t u32OneLocation = Qor_Engine::CKSetValueStatus::m_u32IdTable[1];
    EXPECT_EQ((*status)[0], u32OneLocation);

    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(kStopDeadline)) << log();

    // The audience LAeq (memory 76) and the status (88) in the settings
    // table, decoded by Python.
    const std::string strDb = (m_Root / "/root/ZelCore.sqlite3").string();
    const zeltest::SPythonResult stored = zeltest::runPythonScript(R"(
import sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
row = lambda m: db.execute('SELECT data FROM core_settings WHERE memid = ?', (m,)).fetchone()[0]
print('%.2f %d' % (struct.unpack('<f', row(76)[:4])[0], struct.unpack('<I', row(88)[:4])[0]))
)",
                                                                   {strDb});
    ASSERT_EQ(stored.iExitCode, 0) << stored.strOutput;
    std::istringstream in(stored.strOutput);
    float f32Laeq = 0.0f;
    unsigned u32Status = 0;
    in >> f32Laeq >> u32Status;
    EXPECT_NEAR(f32Laeq, 94.0, 0.1);
    EXPECT_EQ(u32Status, u32OneLocation);

    // Started again: the display asks (until the program has opened its
    // displays and answers) and gets the stored view.
    const unsigned u32Answers = m_Display.count(WIRE_K_SET_AUDIENCE_LAEQ_UI);
    startProgram();
    auto nextAsk = Clock::now();
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (Clock::now() >= nextAsk)
            {
                m_Display.request(WIRE_K_SET_AUDIENCE_LAEQ_UI);
                nextAsk = Clock::now() + 500ms;
            }
            return m_Display.count(WIRE_K_SET_AUDIENCE_LAEQ_UI) > u32Answers;
        },
        kDisplaysOpenDeadline))
        << log();
    EXPECT_NEAR(f32Of(WIRE_K_SET_AUDIENCE_LAEQ_UI), 94.0, 0.1);
    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(kStopDeadline)) << log();
}

namespace
{
// Segments of 1 kHz tone, each (seconds, dB SPL) at 0.02 V/Pa, written by
// Python as the converter delivers them: a path whose word would pass full
// scale is clipped there and carries the clip mark (bit 3 of the low byte).
const char* const kSegmentsProgram = R"(
import math, struct, sys
path = sys.argv[1]
segments = [(float(sys.argv[i]), float(sys.argv[i + 1])) for i in range(2, len(sys.argv), 2)]
full = 2 ** 23 - 1
def word(x):
    w = round(x * 2 ** 23)
    if abs(w) > full:
        return (full if w > 0 else -full) * 256 + 8
    return w * 256
out = open(path, 'wb')
for seconds, level in segments:
    peak = 20e-6 * 10 ** (level / 20) * 0.02 * math.sqrt(2)
    period = b''
    for n in range(96):
        v = peak * math.sin(2 * math.pi * 1000 * n / 96000)
        for gain in (15.995581, 1.0, 0.06251727):
            period += struct.pack('<i', word(v / 17.89527 * gain))
        period += struct.pack('<i', 0)
    out.write(period * int(seconds * 1000))
)";

uint32_t wireOfLevel(Qor_Engine::CSlmLevelType::Enum eType)
{
    return Qor_Engine::CSlmLevelType::m_u32IdTable[eType];
}
}  // namespace

// 139 dB SPL for 3 s in a running measurement: above the default sensor's
// overload limit of 140 dB SPL RMS (a sine's peak passes it from 137 dB),
// though only the most sensitive path clips there. A second after the loud
// part the live LAF is in range again, while LAeq, LAE, LAFmax and LCpeakmax
// show the overload; the statistics log the overload once, not per block.
// The display hears of the overload once; a new measurement clears it from
// the indicator and from every panel.
TEST_F(CEndToEndMeasurementTest, AnOverloadStaysOnTheIntegratedValuesWhileTheLiveLevelClears)
{
    using Qor_Engine::CSlmLevelType;
    zeltest::SPythonResult tone =
        zeltest::runPythonScript(kSegmentsProgram, {m_CaptureFile.string(), "35", "94", "3", "139", "70", "94"});
    ASSERT_EQ(tone.iExitCode, 0) << tone.strOutput;
    std::vector<uint32_t> overloadHistory;
    m_Display.onDatagram = [&](const SDatagram& d) {
        if (d.u32Wire == WIRE_MEASUREMENT_OVERLOAD && d.payload.size() >= 4)
            overloadHistory.push_back(d.u32());
    };
    const auto historyOf = [&] {
        std::string str;
        for (uint32_t u32 : overloadHistory)
            str += std::to_string(u32) + " ";
        return str;
    };
    startProgram();
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();
    ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_1_VISIBLE, 1));
    const CSlmLevelType::Enum kaPanels[5] = {CSlmLevelType::LAF, CSlmLevelType::LAEQ, CSlmLevelType::LAE,
                                             CSlmLevelType::LAFMAX, CSlmLevelType::LCPEAKMAX};
    for (unsigned p = 0; p < 5; ++p)
        ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_SIGNAL[p], wireOfLevel(kaPanels[p])));
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
        << historyText(m_Display.runStatusHistory()) << "\n" << log();
    EXPECT_EQ(m_Display.panel(1) ? m_Display.panel(1)->au8Attr[0] : 99, 0) << "in range before the loud part";

    // The loud part comes, and goes.
    ASSERT_TRUE(pumpUntil([&] { return m_Display.panel(0) && m_Display.panel(0)->f32Value > 130.0f; }, 40s)) << log();
    ASSERT_TRUE(m_Display.runStatus() && isRunning(*m_Display.runStatus())) << "the measurement ran before it";
    EXPECT_EQ(m_Display.panel(0)->au8Attr[0], 2) << "LAF during the overload";
    ASSERT_TRUE(pumpUntil([&] { return m_Display.panel(0) && m_Display.panel(0)->f32Value < 100.0f; }, 10s));
    const auto quietSince = Clock::now();
    ASSERT_TRUE(pumpUntil(
        [&] { return m_Display.panel(4) && m_Display.panel(4)->at > quietSince + 1500ms; }, 5s));
    EXPECT_EQ(m_Display.panel(0)->au8Attr[0], 0) << "LAF a second after the overload";
    for (unsigned p = 1; p < 5; ++p)
        EXPECT_EQ(m_Display.panel(p)->au8Attr[0], 2) << "panel " << p + 1 << " after the overload";
    const std::string strLog = log();
    std::size_t u32Lines = 0;
    for (std::size_t i = strLog.find("sample <= ANALOG_RANGE_MAX_DBV"); i != std::string::npos;
         i = strLog.find("sample <= ANALOG_RANGE_MAX_DBV", i + 1))
        ++u32Lines;
    EXPECT_LE(u32Lines, 3u);
    // The overload reached the display as one 1 and nothing since.
    EXPECT_EQ(std::count(overloadHistory.begin(), overloadHistory.end(), 1u), 1) << historyOf();
    ASSERT_FALSE(overloadHistory.empty());
    EXPECT_EQ(overloadHistory.back(), 1u) << historyOf();

    // The next measurement, of the 94 dB tone only, starts from a cleared
    // indicator and shows no overload on any panel.
    ASSERT_NO_FATAL_FAILURE(stopAndKeep());
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
        << historyText(m_Display.runStatusHistory()) << "\n" << log();
    const auto restartedAt = Clock::now();
    ASSERT_TRUE(pumpUntil(
        [&] { return m_Display.panel(4) && m_Display.panel(4)->at > restartedAt + 1500ms; }, 5s));
    EXPECT_EQ(overloadHistory.back(), 0u) << historyOf();
    for (unsigned p = 0; p < 5; ++p)
    {
        EXPECT_EQ(m_Display.panel(p)->au8Attr[0], 0) << "panel " << p + 1 << " of the new measurement";
    }
    EXPECT_NEAR(m_Display.panel(1)->f32Value, 94.0f, 0.2f) << "LAeq of the new measurement";

    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(kStopDeadline)) << log();
}

// -10 dB SPL: below the default sensor's self-noise limit, so the levels
// show under-range. Then the input falls silent (zero words): the filters
// and peak detectors decay towards nothing, and no panel ever reads below
// the level floor of -146 dB.
TEST_F(CEndToEndMeasurementTest, AToneBelowTheSensorsNoiseShowsUnderRange)
{
    using Qor_Engine::CSlmLevelType;
    constexpr float kFloorDb = -146.0f;
    // -400 dB SPL is far below one converter step: every word is 0.
    zeltest::SPythonResult tone =
        zeltest::runPythonScript(kSegmentsProgram, {m_CaptureFile.string(), "30", "-10", "40", "-400"});
    ASSERT_EQ(tone.iExitCode, 0) << tone.strOutput;
    float af32Lowest[5] = {1e9f, 1e9f, 1e9f, 1e9f, 1e9f};
    m_Display.onPanel = [&](unsigned u32Panel, const SPanelValue& v) {
        af32Lowest[u32Panel] = std::min(af32Lowest[u32Panel], v.f32Value);
    };
    startProgram();
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();
    ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_1_VISIBLE, 1));
    const CSlmLevelType::Enum kaPanels[5] = {CSlmLevelType::LAF, CSlmLevelType::LAEQ, CSlmLevelType::LCPEAK,
                                             CSlmLevelType::LZF, CSlmLevelType::LAS};
    for (unsigned p = 0; p < 5; ++p)
        ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_SIGNAL[p], wireOfLevel(kaPanels[p])));
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
        << historyText(m_Display.runStatusHistory()) << "\n" << log();
    const auto runningSince = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return m_Display.panel(1) && m_Display.panel(1)->at > runningSince + 2s; }, 6s));
    EXPECT_EQ(m_Display.panel(0)->au8Attr[0], 1) << "LAF " << m_Display.panel(0)->f32Value;
    EXPECT_EQ(m_Display.panel(1)->au8Attr[0], 1) << "LAeq " << m_Display.panel(1)->f32Value;

    // The silence, and five seconds of the decay after it.
    ASSERT_TRUE(pumpUntil([&] { return m_Display.panel(2) && m_Display.panel(2)->f32Value < -60.0f; }, 40s))
        << "LCpeak never fell: " << (m_Display.panel(2) ? m_Display.panel(2)->f32Value : 0.0f) << "\n" << log();
    (void)pumpUntil([] { return false; }, 5s);
    for (unsigned p = 0; p < 5; ++p)
    {
        EXPECT_GE(af32Lowest[p], kFloorDb) << "panel " << p + 1;
    }
    EXPECT_LT(af32Lowest[2], -100.0f) << "the silence reached the LCpeak panel";
    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(kStopDeadline)) << log();
}

// The user sets the sensitivity (no sensor that states its own is
// connected), in V/Pa as a value with the unit scale 1.
std::vector<uint8_t> sensitivityPayload(float f32VoltsPerPascal)
{
    constexpr uint8_t kUnitScaleOne = 4;
    std::vector<uint8_t> payload(8, 0);
    std::memcpy(payload.data(), &f32VoltsPerPascal, 4);
    payload[7] = kUnitScaleOne;
    return payload;
}

// A tone written as 139 dB SPL for a sensor of 0.02 V/Pa. Told that the
// sensor gives 0.05 V/Pa, the program hears the same volts as
// 139 - 20·lg(2.5) = 131.0 dB SPL, and the sensor model's overload limit,
// which it states in sound pressure, now lies 2.5 times higher in volts:
// the tone is in range. Back at 0.02 V/Pa the limit follows, and the same
// tone overloads.
TEST_F(CEndToEndMeasurementTest, TheOverloadLimitFollowsTheSensitivity)
{
    constexpr uint32_t kWireSensorUiSensitivity = 103;
    zeltest::SPythonResult tone = zeltest::runPythonScript(kSegmentsProgram, {m_CaptureFile.string(), "150", "139"});
    ASSERT_EQ(tone.iExitCode, 0) << tone.strOutput;
    startProgram();
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();
    ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_1_VISIBLE, 1));
    ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_SIGNAL[0], wireOfLevel(Qor_Engine::CSlmLevelType::LAF)));
    ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_SIGNAL[1], wireOfLevel(Qor_Engine::CSlmLevelType::LAEQ)));

    struct SCase
    {
        float f32Sensitivity;
        float f32Level;
        uint8_t u8Range;
    };
    const SCase kaCases[] = {{0.05f, 131.04f, 0}, {0.02f, 139.0f, 2}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.f32Sensitivity << " V/Pa");
        ASSERT_TRUE(m_Display.set(kWireSensorUiSensitivity, sensitivityPayload(c.f32Sensitivity)));
        ASSERT_TRUE(pumpUntil(
            [&] { return m_Display.panel(0) && std::fabs(m_Display.panel(0)->f32Value - c.f32Level) < 0.3f; }, 10s))
            << "LAF " << (m_Display.panel(0) ? m_Display.panel(0)->f32Value : 0.0f) << "\n" << log();
        ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
        ASSERT_TRUE(
            pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
            << historyText(m_Display.runStatusHistory()) << "\n" << log();
        const auto runningSince = Clock::now();
        ASSERT_TRUE(pumpUntil([&] { return m_Display.panel(1) && m_Display.panel(1)->at > runningSince + 2s; }, 6s));
        EXPECT_NEAR(m_Display.panel(1)->f32Value, c.f32Level, 0.2f) << "LAeq";
        EXPECT_EQ(m_Display.panel(0)->au8Attr[0], c.u8Range) << "LAF " << m_Display.panel(0)->f32Value;
        EXPECT_EQ(m_Display.panel(1)->au8Attr[0], c.u8Range) << "LAeq " << m_Display.panel(1)->f32Value;
        ASSERT_NO_FATAL_FAILURE(stopAndKeep());
    }
    m_pProgram->signal(SIGTERM);
    ASSERT_TRUE(m_pProgram->waitForExit(kStopDeadline)) << log();
}


// A logged measurement saved automatically leaves its files on the card:
// the log and the report text files and the result file in the
// measurement's folder, none of them still hidden, and every log row reads
// the tone's LAeq.
TEST_F(CEndToEndMeasurementTest, ALoggedMeasurementLeavesItsLogReportAndResultFile)
{
    constexpr uint32_t AUTO_SAVE_AUTOMATIC = 2;
    constexpr uint32_t INTERVAL_1_S = 1;
    constexpr uint32_t ON = 1;

    // Stored in the core's database before the start, as a user left them.
    {
        const std::string strCore = m_Root / "/root/ZelCore.sqlite3";
        std::filesystem::create_directories(std::filesystem::path(strCore).parent_path());
        Qor_Engine::CParamDbInterface settings(strCore.c_str(), "core_settings");
        for (const auto& [eId, u32Value] : {std::pair{Qor_Engine::CParams::AUTO_SAVE_MODE, AUTO_SAVE_AUTOMATIC},
                                            std::pair{Qor_Engine::CParams::SLM_RECORDING_INTERVAL_UI, INTERVAL_1_S},
                                            std::pair{Qor_Engine::CParams::SLM_RECORDING_ON, ON}})
            settings.SetParam(Qor_Engine::CParams::getMemIdFromEnum(eId), &u32Value, sizeof(u32Value));
    }
    // The keys of the text files' checksums, which a verifier reads too.
    const std::string strSettings = zeltest::writeProtectedSettings(
        m_Root, "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", "00000000000000000000000000000001");
    writeTone(m_CaptureFile, 60.0, 94.0, 0.02);
    startProgram();
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); },
                          kRunningDeadline))
        << historyText(m_Display.runStatusHistory()) << "\n" << log();
    const auto runningSince = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince >= kRunningTime; }, kRunningTime + 5s));

    // Saved without a question: the notice closes itself, then the run ends.
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_STOP));
    auto nextAsk = Clock::now() + 1s;
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (Clock::now() >= nextAsk)
            {
                m_Display.request(WIRE_RUN_STATUS);
                nextAsk = Clock::now() + 1s;
            }
            const std::vector<uint32_t>& history = m_Display.runStatusHistory();
            return std::find(history.begin(), history.end(), RUN_STATUS_SAVING) != history.end() &&
                   m_Display.runStatus() == RUN_STATUS_STOPPED;
        },
        kStopDeadline + 10s))
        << historyText(m_Display.runStatusHistory()) << "\n" << log();

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_CardFolder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::string strListing;
    for (const auto& file : files)
        strListing += std::filesystem::relative(file, m_CardFolder).string() + "\n";
    const auto named = [&](const std::string& strEnd) {
        return std::find_if(files.begin(), files.end(), [&](const std::filesystem::path& p) {
            return p.filename().string().ends_with(strEnd) && p.filename().string().find("_SLM_0001") != std::string::npos;
        });
    };
    const auto logFile = named("_SLM_0001_Log.txt");
    ASSERT_NE(logFile, files.end()) << strListing << log();
    EXPECT_NE(named("_SLM_0001_Report.txt"), files.end()) << strListing;
    EXPECT_NE(named("_SLM_0001.zel"), files.end()) << strListing;
    for (const auto& file : files)
    {
        if (file.extension() == ".txt")
        {
            EXPECT_EQ(zeltest::verifyChecksum(file.string(), strSettings), "OK\n") << file;
        }
        EXPECT_NE(file.filename().string().front(), '.') << "still hidden: " << file;
        EXPECT_EQ(file.parent_path(), logFile->parent_path()) << "outside the measurement's folder: " << file;
    }
    const std::string strFolder = std::filesystem::relative(logFile->parent_path(), m_CardFolder).string();
    EXPECT_NE(strFolder.find("_Projects/MyProject/"), std::string::npos) << strFolder;
    EXPECT_TRUE(strFolder.ends_with("_SLM_0001")) << strFolder;

    // The result file lists the core's settings and the level meter's result.
    const auto zel = named("_SLM_0001.zel");
    if (zel != files.end())
    {
        EXPECT_EQ(zeltest::sqliteCli(zel->string(), "select name from sqlite_master where name in "
                                                    "('core_settings', 'SlmData') order by name"),
                  "SlmData\ncore_settings");
    }

    // Every row of the log reads the tone's LAeq, in its LAeq column.
    const zeltest::SPythonResult rows = zeltest::runPythonScript(R"(
import csv, io, re, sys
text = open(sys.argv[1], 'rb').read().decode('latin-1')
section = text.split('\r\n# Broadband Log Results\r\n', 1)[1]
section = re.split(r'\r\n# Broadband Log Results over whole log period|\r\n\r\n#CheckSum', section)[0]
rows = [r for r in csv.reader(io.StringIO(section, newline=''), delimiter='\t') if r]
col = [t.strip() for t in rows[0]].index('LAeq')
values = [r[col].strip() for r in rows[1:] if re.match(r'\d{4}-\d\d-\d\d', r[1].strip() if len(r) > 1 else '')]
print(len(values), ' '.join(values))
)",
                                                                  {logFile->string()});
    ASSERT_EQ(rows.iExitCode, 0) << rows.strOutput << readBytes(*logFile).size();
    std::istringstream in(rows.strOutput);
    int iRows = 0;
    in >> iRows;
    EXPECT_GE(iRows, 8) << rows.strOutput;
    for (std::string strValue; in >> strValue;)
    {
        EXPECT_NEAR(std::stod(strValue), 94.0, 0.1) << rows.strOutput;
    }
}
