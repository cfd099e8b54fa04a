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

#include "BuildPaths.h"
#include "CParams.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/RecordingSelections.h"
#include "recording/tests/ChecksumVerifier.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "SmallFileSystem.h"
#include "TempRoot.h"
#include "ProgramProcess.h"
#include "tests/SimulatedCardProcessTest.h"
#include "tests/TestProcessRoot.h"
#include "threads/ThreadBaseData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mqueue.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace end_to_end_measurement_test
{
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
// The state byte of a panel value (its third attribute byte).
constexpr uint8_t kStateDefined = 1;  // CResultErrorState::OK
constexpr uint8_t kStateFault = 2;    // CResultErrorState::FAULT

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

class CEndToEndMeasurementTest : public zeltest::CSimulatedCardProcessTest
{
protected:
    void SetUp() override
    {
        CSimulatedCardProcessTest::SetUp();
        m_CardFolder = m_Root / "/media/SdCard1";
    }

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

    std::filesystem::path m_CardFolder;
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
    // On a machine too busy for real time the simulated card overruns: the
    // audio it drops is missing from the exposure, and the program marks
    // its integrated values for it.
    const bool bOverran = lae.au8Attr[2] == kStateFault || laeq->au8Attr[2] == kStateFault;
    if (!bOverran)
    {
        EXPECT_NEAR(lae.f32Value - laeq->f32Value, 10.0, 0.1)
            << "LAE " << lae.f32Value << ", LAeq " << laeq->f32Value << "\n" << log();
    }

    // The stop signal ends the program cleanly.
    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
    ASSERT_TRUE(WIFEXITED(m_pProgram->status())) << log();
    EXPECT_EQ(WEXITSTATUS(m_pProgram->status()), 0);
    if (bOverran)
        GTEST_SKIP() << "the simulated card overran, so the exposure of ten seconds was not measured whole: the "
                        "machine is too busy for real time";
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

    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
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
contiguous = defined == list(range(0, len(defined)))
print(len(defined), int(contiguous), min(g1[i] for i in defined) if defined else 0,
      max(g1[i] for i in defined) if defined else 0, sum(1 for v in g2 if not math.isnan(v)), flag)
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
    // A point per logging interval of the 4.5 s run, newest first: from
    // entry 0 on, with nothing undefined between them.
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

    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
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

    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();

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
    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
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

    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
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
    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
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
    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
}

// A measurement of the tone logged each second for ten seconds and saved
// automatically into project "MyProject", with the settings the function
// adds; the program has ended when it returns.
class CEndToEndLoggingTest : public CEndToEndMeasurementTest
{
protected:
    static constexpr uint32_t WIRE_SLM_RECORDING_INTERVAL_UI = 214;
    static constexpr uint32_t WIRE_AUTO_SAVE_MODE = 233;

    // iStopSignal 0: the display stops the measurement, then SIGTERM ends
    // the program; otherwise the signal alone ends both, within
    // stopDeadline, fnBeforeSignal having run just before it.
    void logAndSave(const std::function<void()>& fnSettings, int iStopSignal = 0,
                    const std::function<void()>& fnBeforeSignal = {}, Clock::duration stopDeadline = kStopDeadline)
    {
        writeTone(m_CaptureFile, 60.0, 94.0, 0.02);
        m_strSettings = zeltest::writeProtectedSettings(m_Root, std::string(64, '1'), std::string(32, '2'));
        std::ofstream(m_strSettings, std::ios::app)
            << "result_file_key_block = " << std::string(64, '3') << "\nresult_file_fixed_bytes = 0102030405060708\n";
        m_SystemService.setProject("MyProject");
        startProgram();
        const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
        if (log().find("Failed to create queue") != std::string::npos)
        {
            m_bNoQueues = true;
            return;
        }
        ASSERT_TRUE(bOpen) << log();

        // A log row each second; the measurement saved without asking (the
        // system service owns the auto-save mode).
        using Qor_Engine::CAutoSaveMode;
        using Qor_Engine::CRecordingInterval;
        ASSERT_TRUE(
            m_Display.set(WIRE_SLM_RECORDING_INTERVAL_UI, CRecordingInterval::m_u32IdTable[CRecordingInterval::SEC1]));
        ASSERT_TRUE(m_SystemService.set(WIRE_AUTO_SAVE_MODE, CAutoSaveMode::m_u32IdTable[CAutoSaveMode::ON]));
        fnSettings();
        pump(500ms);
        ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
        ASSERT_TRUE(
            pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
            << historyText(m_Display.runStatusHistory()) << "\n"
            << log();
        const auto runningSince = Clock::now();
        ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince >= kRunningTime; }, kRunningTime + 5s));
        if (iStopSignal != 0)
        {
            if (fnBeforeSignal)
                fnBeforeSignal();
            const auto stoppedAt = Clock::now();
            ASSERT_TRUE(endProgram(iStopSignal, stopDeadline)) << log();
            ASSERT_LT(Clock::now() - stoppedAt, stopDeadline) << log();
            return;
        }

        // The stop saves at once; the notice closes itself, and the run ends
        // once the report's files are closed.
        ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_STOP));
        auto nextAsk = Clock::now() + 1s;
        ASSERT_TRUE(pumpUntil(
            [&] {
                if (Clock::now() >= nextAsk)
                {
                    m_Display.request(WIRE_RUN_STATUS);
                    nextAsk = Clock::now() + 1s;
                }
                return m_Display.runStatus() == RUN_STATUS_STOPPED;
            },
            kStopDeadline + 10s))
            << historyText(m_Display.runStatusHistory()) << "\n"
            << log();
        ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
    }

    // The folders of the project's first level-meter measurement.
    std::vector<std::filesystem::path> measurementFolders() const
    {
        std::vector<std::filesystem::path> folders;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_CardFolder))
            if (entry.is_directory() && entry.path().filename().string().ends_with("_SLM_0001") &&
                entry.path().parent_path().filename() == "MyProject")
                folders.push_back(entry.path());
        return folders;
    }

    // The measurement's folder holds the log and the report with verifying
    // checksum sections and a whole result file, and no hidden file.
    void expectSavedWhole()
    {
        namespace fs = std::filesystem;
        const std::vector<fs::path> folders = measurementFolders();
        ASSERT_EQ(folders.size(), 1u) << log();
        const std::string strName = folders[0].filename().string();
        const fs::path logFile = folders[0] / (strName + "_Log.txt");
        const fs::path reportFile = folders[0] / (strName + "_Report.txt");
        const fs::path resultFile = folders[0] / (strName + ".zel");
        for (const fs::path& file : {logFile, reportFile, resultFile})
            ASSERT_TRUE(fs::exists(file)) << file << " missing\n" << log();
        EXPECT_EQ(zeltest::verifyChecksum(logFile.string(), m_strSettings), "OK\n");
        EXPECT_EQ(zeltest::verifyChecksum(reportFile.string(), m_strSettings), "OK\n");
        const zeltest::SCommandResult integrity =
            zeltest::runShell("sqlite3 " + zeltest::shellQuoted(resultFile.string()) + " 'PRAGMA integrity_check'");
        EXPECT_EQ(integrity.strOutput, "ok\n");
        for (const auto& entry : fs::recursive_directory_iterator(m_CardFolder))
            EXPECT_NE(entry.path().filename().string().front(), '.') << "a hidden file is left: " << entry.path();
    }

    std::string m_strSettings;
    bool m_bNoQueues = false;
};

// A logged and automatically saved measurement leaves its files on the card:
// the level log of every second, the report, the result file, each text file
// with a verifying checksum, and no hidden file left behind.
TEST_F(CEndToEndLoggingTest, ALoggedMeasurementLeavesItsLogReportAndResultFileInTheProject)
{
    namespace fs = std::filesystem;
    logAndSave([] {});
    if (m_bNoQueues)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    if (HasFatalFailure())
        return;
    const std::string& strSettings = m_strSettings;

    // "B7R-<serial>_Projects/MyProject/<date>_SLM_0001/".
    std::vector<fs::path> folders;
    for (const auto& entry : fs::recursive_directory_iterator(m_CardFolder))
        if (entry.is_directory() && entry.path().filename().string().ends_with("_SLM_0001") &&
            entry.path().parent_path().filename() == "MyProject" &&
            entry.path().parent_path().parent_path().filename().string().starts_with("B7R-") &&
            entry.path().parent_path().parent_path().filename().string().ends_with("_Projects"))
            folders.push_back(entry.path());
    ASSERT_EQ(folders.size(), 1u) << log();
    const std::string strName = folders[0].filename().string();
    EXPECT_EQ(strName.size(), std::string("YYYY-MM-DD_SLM_0001").size()) << strName;
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(m_CardFolder))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folders[0]).string());
    std::sort(files.begin(), files.end());
    for (const std::string& strFile : files)
        EXPECT_NE(fs::path(strFile).filename().string().front(), '.') << "a hidden file is left: " << strFile;
    const fs::path logFile = folders[0] / (strName + "_Log.txt");
    const fs::path reportFile = folders[0] / (strName + "_Report.txt");
    const fs::path resultFile = folders[0] / (strName + ".zel");
    for (const fs::path& file : {logFile, reportFile, resultFile})
        ASSERT_TRUE(fs::exists(file)) << file << " missing; files: " << testing::PrintToString(files) << "\n" << log();
    EXPECT_EQ(zeltest::verifyChecksum(logFile.string(), strSettings), "OK\n");
    EXPECT_EQ(zeltest::verifyChecksum(reportFile.string(), strSettings), "OK\n");
    const zeltest::SCommandResult tables = zeltest::runShell("sqlite3 " + zeltest::shellQuoted(resultFile.string()) +
                                                             " 'select name from sqlite_master where type=\"table\"'");
    EXPECT_NE(tables.strOutput.find("core_settings\n"), std::string::npos) << tables.strOutput;
    EXPECT_NE(tables.strOutput.find("SlmData\n"), std::string::npos) << tables.strOutput;

    // The LAeq column of every row of the log: the tone's 94 dB.
    const zeltest::SPythonResult laeq = zeltest::runPythonScript(R"(
import sys
lines = open(sys.argv[1], encoding='latin-1', newline='').read().split('\r\n')
header = next(i for i, l in enumerate(lines) if [f.strip() for f in l.split('\t')].count('LAeq') == 1)
col = [f.strip() for f in lines[header].split('\t')].index('LAeq')
width = len(lines[header].split('\t'))
values = []
for l in lines[header + 1:]:
    f = l.split('\t')
    if len(f) != width:
        if values: break
        continue
    try: values.append(float(f[col].replace(',', '.')))
    except ValueError: pass
print(len(values), min(values), max(values))
)",
                                                                 {logFile.string()});
    ASSERT_EQ(laeq.iExitCode, 0) << laeq.strOutput << "\n"
                                 << zeltest::runShell("cat " + zeltest::shellQuoted(logFile.string())).strOutput;
    std::istringstream in(laeq.strOutput);
    unsigned u32Rows = 0;
    double dMin = 0.0;
    double dMax = 0.0;
    in >> u32Rows >> dMin >> dMax;
    EXPECT_GE(u32Rows, 9u) << laeq.strOutput;
    EXPECT_NEAR(dMin, 94.0, 0.1) << laeq.strOutput;
    EXPECT_NEAR(dMax, 94.0, 0.1) << laeq.strOutput;
}

// Ctrl-C, SIGTERM or the terminal closing while a logged measurement runs
// ends it as a stop from the display does: the program stops and saves it
// before it stops its threads, so the folder holds the log and the report
// with verifying checksum sections and a whole result file, and the program
// still ends in time and with status 0.
class CEndToEndStopSignalTest : public CEndToEndLoggingTest, public testing::WithParamInterface<int>
{
};

TEST_P(CEndToEndStopSignalTest, AStopSignalDuringALoggedMeasurementSavesItWhole)
{
    logAndSave([] {}, GetParam());
    if (m_bNoQueues)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WIFEXITED(m_pProgram->status()) && WEXITSTATUS(m_pProgram->status()) == 0)
        << "wait status " << m_pProgram->status();
    expectSavedWhole();
}

// A system service that stops reading its socket, the socket full to the
// brim, then SIGTERM: the program's messages to it are lost after a bounded
// wait, and the orderly stop still ends in time, the measurement saved.
TEST_F(CEndToEndLoggingTest, ASigtermEndsInTimeAndSavesWhileTheSystemServiceHasStoppedReading)
{
    const auto stallSystemService = [this] {
        m_bSystemServiceReads = false;
        const std::string strSocket = Qor_Engine::RuntimeEnv::path(Qor_Engine::SocketPath::FromMFCoreToPavoCore);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        ASSERT_LT(strSocket.size(), sizeof(addr.sun_path));
        std::memcpy(addr.sun_path, strSocket.c_str(), strSocket.size() + 1);
        const int iFd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(iFd, 0);
        const uint8_t au8Junk[16] = {};
        int iQueued = 0;
        while (iQueued < 100000 && ::sendto(iFd, au8Junk, sizeof(au8Junk), MSG_DONTWAIT,
                                            reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) > 0)
            ++iQueued;
        const int iErr = errno;
        ::close(iFd);
        ASSERT_EQ(iErr, EAGAIN) << "the system service's socket did not fill: " << std::strerror(iErr);
    };
    logAndSave([] {}, SIGTERM, stallSystemService, 10s);
    if (m_bNoQueues)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WIFEXITED(m_pProgram->status()) && WEXITSTATUS(m_pProgram->status()) == 0)
        << "wait status " << m_pProgram->status();
    EXPECT_NE(log().find("Failed to send datagram in PAVOCORE"), std::string::npos) << log();
    expectSavedWhole();
}

// Another writer fills the card to its last byte during a logged
// measurement: the program stops it for the full card, and its last rows,
// the checksum sections, the report and the result file go into the room it
// kept from the start, so that the measurement is saved whole; the card is
// emptied again afterwards, and the next measurement keeps its room again.
TEST_F(CEndToEndLoggingTest, ACardFilledByAnotherWriterStillTakesTheWholeMeasurement)
{
    namespace fs = std::filesystem;
    zeltest::CSmallFileSystem smallCard(m_CardFolder, 96u * 1024u * 1024u);
    if (smallCard.how() != "a small tmpfs")
        GTEST_SKIP() << "no file system of a given size can be mounted here";
    writeTone(m_CaptureFile, 60.0, 94.0, 0.02);
    m_strSettings = zeltest::writeProtectedSettings(m_Root, std::string(64, '1'), std::string(32, '2'));
    std::ofstream(m_strSettings, std::ios::app)
        << "result_file_key_block = " << std::string(64, '3') << "\nresult_file_fixed_bytes = 0102030405060708\n";
    m_SystemService.setProject("MyProject");
    startProgram();
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues; run again alone";
    ASSERT_TRUE(bOpen) << log();
    using Qor_Engine::CAutoSaveMode;
    using Qor_Engine::CRecordingInterval;
    ASSERT_TRUE(
        m_Display.set(WIRE_SLM_RECORDING_INTERVAL_UI, CRecordingInterval::m_u32IdTable[CRecordingInterval::SEC1]));
    ASSERT_TRUE(m_SystemService.set(WIRE_AUTO_SAVE_MODE, CAutoSaveMode::m_u32IdTable[CAutoSaveMode::ON]));
    pump(500ms);
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
        << log();
    const auto runningSince = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince >= 4s; }, 10s));

    // The other writer: as much as the card takes.
    const fs::path filler = m_CardFolder / "filler.bin";
    {
        std::ofstream out(filler, std::ios::binary);
        const std::string strBlock(1024 * 1024, 'x');
        while (out.write(strBlock.data(), static_cast<std::streamsize>(strBlock.size())))
        {
        }
    }
    ASSERT_GT(fs::file_size(filler), 0u);
    auto nextAsk = Clock::now();
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (Clock::now() >= nextAsk)
            {
                m_Display.request(WIRE_RUN_STATUS);
                nextAsk = Clock::now() + 1s;
            }
            return m_Display.runStatus() == RUN_STATUS_STOPPED;
        },
        kStopDeadline + 20s))
        << historyText(m_Display.runStatusHistory()) << "\n" << log();
    EXPECT_NE(log().find("Measurement stopped because of full disk"), std::string::npos) << log();
    // The stop's files are written once the program has told the display.
    pump(3s);
    fs::remove(filler);
    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();

    const std::vector<fs::path> folders = measurementFolders();
    ASSERT_EQ(folders.size(), 1u) << log();
    const std::string strName = folders[0].filename().string();
    const fs::path logFile = folders[0] / (strName + "_Log.txt");
    const fs::path reportFile = folders[0] / (strName + "_Report.txt");
    const fs::path resultFile = folders[0] / (strName + ".zel");
    for (const fs::path& file : {logFile, reportFile, resultFile})
        ASSERT_TRUE(fs::exists(file)) << file << " missing\n" << log();
    EXPECT_EQ(zeltest::verifyChecksum(logFile.string(), m_strSettings), "OK\n");
    EXPECT_EQ(zeltest::verifyChecksum(reportFile.string(), m_strSettings), "OK\n");
    const zeltest::SCommandResult integrity =
        zeltest::runShell("sqlite3 " + zeltest::shellQuoted(resultFile.string()) + " 'PRAGMA integrity_check'");
    EXPECT_EQ(integrity.strOutput, "ok\n");
    for (const auto& entry : fs::recursive_directory_iterator(m_CardFolder))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "a hidden file is left: " << entry.path();
}

// A power loss during a logged measurement (SIGKILL: no stop, no save)
// leaves its files hidden and its log without a checksum section. The next
// start finishes them from what was written: the log is sealed and shown
// with every row it had, and nothing of the measurement stays hidden.
TEST_F(CEndToEndLoggingTest, AMeasurementEndedByAPowerLossIsFinishedAtTheNextStart)
{
    namespace fs = std::filesystem;
    logAndSave([] {}, SIGKILL);
    if (m_bNoQueues)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    if (HasFatalFailure())
        return;
    const std::vector<fs::path> folders = measurementFolders();
    ASSERT_EQ(folders.size(), 1u) << log();
    const std::string strName = folders[0].filename().string();
    const fs::path hiddenLog = folders[0] / ("." + strName + "_Log.txt");
    const fs::path logFile = folders[0] / (strName + "_Log.txt");
    ASSERT_TRUE(fs::exists(hiddenLog)) << "what the power loss left";
    const std::vector<char> written = readBytes(hiddenLog);
    const std::string strWritten(written.begin(), written.end());
    ASSERT_EQ(strWritten.find("#CheckSum"), std::string::npos);

    // The system service's reports of the medium reach the new run; the
    // display gets nothing to do.
    startProgram();
    ASSERT_TRUE(pumpUntil([&] { return fs::exists(logFile); }, kDisplaysOpenDeadline)) << log();
    EXPECT_EQ(zeltest::verifyChecksum(logFile.string(), m_strSettings), "OK\n");
    const std::vector<char> finished = readBytes(logFile);
    const std::string strFinished(finished.begin(), finished.end());
    EXPECT_EQ(strFinished.substr(0, strWritten.size()), strWritten) << "every row as it was written";
    for (const auto& entry : fs::recursive_directory_iterator(m_CardFolder))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "a hidden file is left: " << entry.path();
    EXPECT_NE(log().find("ended without its stop"), std::string::npos) << log();
    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
}

namespace
{
// LAeq and LAE of a saved measurement's report (its result row " #01 ")
// and of its result file (the core's record, levels by their wire ids):
// "<LAeq> <LAE>" each, on two lines.
const char* const kLevelsOfReportAndResultFile = R"(
import sqlite3, struct, sys
report, zel, laeq_id, lae_id = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
lines = open(report, encoding='latin-1', newline='').read().split('\r\n')
rows = [l.split('\t') for l in lines if '\t #01 ' in l]
header = next(l for l in lines if len(l.split('\t')) == len(rows[0]) and 'LAeq' in l).split('\t')
names = [n.strip() for n in header]
value = lambda name: float(rows[0][names.index(name)].strip().replace(',', '.'))
print(len(rows), value('LAeq'), value('LAE'))
blob, = sqlite3.connect(zel).execute("SELECT data FROM SlmData").fetchone()
assert struct.unpack_from("<4sI", blob, 88) == (b"WBDT", 1176)
levels = dict(struct.unpack_from("<If", blob, 136 + 8 * m) for m in range(142))
print(levels[laeq_id], levels[lae_id])
)";

// The report's and the result file's levels: its rows, and the seconds the
// exposure stands for (LAE - LAeq = 10 lg(T / 1 s)).
struct SSavedLevels
{
    unsigned u32Rows = 0;
    double dReportLAeq = 0.0, dReportSeconds = 0.0, dFileLAeq = 0.0, dFileSeconds = 0.0;
};
SSavedLevels savedLevels(const std::filesystem::path& report, const std::filesystem::path& zel)
{
    using Qor_Engine::CSlmLevelType;
    const zeltest::SPythonResult levels = zeltest::runPythonScript(
        kLevelsOfReportAndResultFile, {report.string(), zel.string(),
                                       std::to_string(CSlmLevelType::m_u32IdTable[CSlmLevelType::LAEQ]),
                                       std::to_string(CSlmLevelType::m_u32IdTable[CSlmLevelType::LAE])});
    EXPECT_EQ(levels.iExitCode, 0) << levels.strOutput;
    SSavedLevels saved;
    double dReportLAE = 0.0, dFileLAE = 0.0;
    std::istringstream in(levels.strOutput);
    in >> saved.u32Rows >> saved.dReportLAeq >> dReportLAE >> saved.dFileLAeq >> dFileLAE;
    saved.dReportSeconds = std::pow(10.0, (dReportLAE - saved.dReportLAeq) / 10.0);
    saved.dFileSeconds = std::pow(10.0, (dFileLAE - saved.dFileLAeq) / 10.0);
    return saved;
}
}  // namespace

// The program keeps a running measurement's result so far every few
// seconds (3 s here through its runtime setting; 30 s by default). A power
// loss after ten seconds of the tone: the next start shows the report and
// the result file of the last kept result beside the sealed log. The
// report's checksum verifies, report and result file read the tone's LAeq,
// and their exposure stands for at least one period and at most what was
// measured.
TEST_F(CEndToEndLoggingTest, APowerLossLeavesTheReportAndResultFileOfTheMeasurementSoFarToTheNextStart)
{
    namespace fs = std::filesystem;
    m_ExtraEnvironment = {"ZEL_PROVISIONAL_RESULT_SECONDS=3"};
    logAndSave([] {}, SIGKILL);
    if (m_bNoQueues)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    if (HasFatalFailure())
        return;
    const std::vector<fs::path> folders = measurementFolders();
    ASSERT_EQ(folders.size(), 1u) << log();
    const std::string strName = folders[0].filename().string();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folders[0]))
        left.push_back(entry.path().filename().string());
    for (const std::string& strFile : {strName + "_Report.txt", strName + ".zel"})
    {
        ASSERT_TRUE(fs::exists(folders[0] / ("." + strFile)))
            << "what the power loss left: " << testing::PrintToString(left) << "\n" << log();
        ASSERT_FALSE(fs::exists(folders[0] / strFile)) << "never shown before the next start";
    }

    const fs::path logFile = folders[0] / (strName + "_Log.txt");
    const fs::path reportFile = folders[0] / (strName + "_Report.txt");
    const fs::path resultFile = folders[0] / (strName + ".zel");
    startProgram();
    ASSERT_TRUE(pumpUntil([&] { return fs::exists(logFile) && fs::exists(reportFile) && fs::exists(resultFile); },
                          kDisplaysOpenDeadline))
        << log();
    EXPECT_EQ(zeltest::verifyChecksum(logFile.string(), m_strSettings), "OK\n");
    EXPECT_EQ(zeltest::verifyChecksum(reportFile.string(), m_strSettings), "OK\n");
    const zeltest::SCommandResult integrity =
        zeltest::runShell("sqlite3 " + zeltest::shellQuoted(resultFile.string()) + " 'PRAGMA integrity_check'");
    EXPECT_EQ(integrity.strOutput, "ok\n");
    const SSavedLevels saved = savedLevels(reportFile, resultFile);
    EXPECT_EQ(saved.u32Rows, 1u);
    EXPECT_NEAR(saved.dReportLAeq, 94.0, 0.1);
    EXPECT_NEAR(saved.dFileLAeq, 94.0, 0.1);
    for (const double dSeconds : {saved.dReportSeconds, saved.dFileSeconds})
    {
        EXPECT_GE(dSeconds, 2.9);
        EXPECT_LE(dSeconds, 15.1);
    }
    // The report prints tenths of a decibel: 0.1 dB is 2.3 % of the seconds.
    EXPECT_NEAR(saved.dReportSeconds, saved.dFileSeconds, 0.03 * saved.dFileSeconds) << "one record";
    for (const auto& entry : fs::recursive_directory_iterator(m_CardFolder))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "a hidden file is left: " << entry.path();
    const std::string strLog = log();
    EXPECT_NE(strLog.find("ended without its stop"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find(reportFile.filename().string()), std::string::npos) << "named as finished\n" << strLog;
    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
}

// The same measurement stopped and saved while its result so far was kept:
// the saved report and result file are the stop's, with the whole
// measurement in them, and no stand-in is left beside them.
TEST_F(CEndToEndLoggingTest, AMeasurementThatKeptItsResultSoFarIsSavedWithTheResultOfItsStop)
{
    m_ExtraEnvironment = {"ZEL_PROVISIONAL_RESULT_SECONDS=3"};
    logAndSave([] {});
    if (m_bNoQueues)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    if (HasFatalFailure())
        return;
    expectSavedWhole();
    namespace fs = std::filesystem;
    fs::path reportFile, resultFile;
    for (const auto& entry : fs::recursive_directory_iterator(m_CardFolder))
    {
        const std::string strName = entry.path().filename().string();
        if (strName.ends_with("_SLM_0001.zel"))
            resultFile = entry.path();
        else if (strName.ends_with("_SLM_0001_Report.txt"))
            reportFile = entry.path();
        EXPECT_EQ(strName.find(".part"), std::string::npos) << entry.path();
    }
    ASSERT_FALSE(reportFile.empty());
    ASSERT_FALSE(resultFile.empty());
    const SSavedLevels saved = savedLevels(reportFile, resultFile);
    EXPECT_EQ(saved.u32Rows, 1u);
    EXPECT_NEAR(saved.dReportLAeq, 94.0, 0.1);
    EXPECT_NEAR(saved.dFileLAeq, 94.0, 0.1);
    // The stop ends on the whole second after ten seconds of running.
    EXPECT_GE(saved.dReportSeconds, 9.9);
    // The report prints tenths of a decibel: 0.1 dB is 2.3 % of the seconds.
    EXPECT_NEAR(saved.dReportSeconds, saved.dFileSeconds, 0.03 * saved.dFileSeconds) << "one record";
}

// The same measurement not kept at its stop (the save prompt answered
// "cancel"): nothing of it is left, the result so far it kept included.
TEST_F(CEndToEndLoggingTest, AMeasurementThatKeptItsResultSoFarAndIsNotKeptLeavesNothing)
{
    namespace fs = std::filesystem;
    m_ExtraEnvironment = {"ZEL_PROVISIONAL_RESULT_SECONDS=3"};
    writeTone(m_CaptureFile, 60.0, 94.0, 0.02);
    m_SystemService.setProject("MyProject");
    startProgram();
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();
    ASSERT_TRUE(
        m_Display.set(WIRE_SLM_RECORDING_INTERVAL_UI,
                      Qor_Engine::CRecordingInterval::m_u32IdTable[Qor_Engine::CRecordingInterval::SEC1]));
    pump(500ms);
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
        << historyText(m_Display.runStatusHistory()) << "\n"
        << log();
    const auto runningSince = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return Clock::now() - runningSince >= kRunningTime; }, kRunningTime + 5s));
    const auto hasMeasurementFile = [&] {
        for (const auto& entry : fs::recursive_directory_iterator(m_CardFolder))
            if (entry.is_regular_file() && entry.path().parent_path().filename().string().ends_with("_SLM_0001"))
                return true;
        return false;
    };
    const auto hasStandIn = [&] {
        for (const auto& entry : fs::recursive_directory_iterator(m_CardFolder))
            if (const std::string strName = entry.path().filename().string();
                strName.front() == '.' && strName.ends_with("_SLM_0001_Report.txt"))
                return true;
        return false;
    };
    ASSERT_TRUE(hasStandIn()) << "the report of the result so far while it runs\n" << log();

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
        << historyText(m_Display.runStatusHistory()) << "\n"
        << log();
    ASSERT_TRUE(m_Display.set(WIRE_SAVE_DIALOG_RESPONSE, POPUP_BUTTON_CANCEL));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() == RUN_STATUS_STOPPED && !hasMeasurementFile(); },
                          kStopDeadline))
        << historyText(m_Display.runStatusHistory()) << "\n"
        << log();
    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
    for (const auto& entry : fs::recursive_directory_iterator(m_CardFolder))
        EXPECT_FALSE(entry.path().string().find("_SLM_0001") != std::string::npos && entry.is_regular_file())
            << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Signals, CEndToEndStopSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT    ? "SIGINT"
                                                : info.param == SIGTERM ? "SIGTERM"
                                                                        : "SIGHUP");
                         });

// The same measurement under the noise-monitoring folder structure with the
// binary log beside the text log: its files lie under
// "NoiseMonitoring/YYYY/MM/" of the UTC date, and every block of the binary
// log holds the text log's row in tenths of a decibel.
TEST_F(CEndToEndLoggingTest, ANoiseMonitoringLogHoldsTheTextLogsRowsInItsBinaryBlocks)
{
    constexpr uint32_t WIRE_SLM_RECORDING_FOLDER_STRUCTURE = 360;
    constexpr uint32_t WIRE_SLM_RECORDING_LOGFILE_FORMAT = 481;
    namespace fs = std::filesystem;
    using Qor_Engine::CRecordingFolderStructure;
    using Qor_Engine::CRecordingLogFileFormat;
    logAndSave([&] {
        ASSERT_TRUE(
            m_Display.set(WIRE_SLM_RECORDING_FOLDER_STRUCTURE,
                          CRecordingFolderStructure::m_u32IdTable[CRecordingFolderStructure::NOISE_MONITORING]));
        ASSERT_TRUE(m_Display.set(WIRE_SLM_RECORDING_LOGFILE_FORMAT,
                                  CRecordingLogFileFormat::m_u32IdTable[CRecordingLogFileFormat::TEXT_TSV_BINARY]));
    });
    if (m_bNoQueues)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    if (HasFatalFailure())
        return;

    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char szMonth[32];
    std::snprintf(szMonth, sizeof(szMonth), "%04d/%02d", utc.tm_year + 1900, utc.tm_mon + 1);
    std::vector<fs::path> logs;
    std::vector<fs::path> binaries;
    std::string strAll;
    for (const auto& entry : fs::recursive_directory_iterator(m_CardFolder))
    {
        const std::string strPath = entry.path().string();
        strAll += fs::relative(entry.path(), m_CardFolder).string() + "\n";
        if (!entry.is_regular_file() ||
            strPath.find(std::string("/NoiseMonitoring/") + szMonth + "/") == std::string::npos)
            continue;
        const std::string strMeasurement = entry.path().parent_path().filename().string();
        if (entry.path().filename() == strMeasurement + "_Log.txt")
            logs.push_back(entry.path());
        else if (strPath.ends_with(".sld"))
            binaries.push_back(entry.path());
    }
    ASSERT_EQ(logs.size(), 1u) << strAll;
    ASSERT_EQ(binaries.size(), 1u) << strAll;
    EXPECT_EQ(zeltest::verifyChecksum(logs[0].string(), m_strSettings), "OK\n");

    // The text rows by column after date, time and timer; the blocks'
    // levels from offset 20 of each block, in the order of the signals.
    const zeltest::SPythonResult compared = zeltest::runPythonScript(R"(
import struct, sys
lines = open(sys.argv[1], encoding='latin-1', newline='').read().split('\r\n')
header = next(i for i, l in enumerate(lines) if l.startswith('\tDate'))
width = len(lines[header].split('\t'))
rows = []
for l in lines[header + 2:]:
    f = l.split('\t')
    if len(f) != width: break
    rows.append([x.strip() for x in f[4:]])
b = open(sys.argv[2], 'rb').read()
u32 = lambda o: struct.unpack_from('<I', b, o)[0]
assert b[2080:2084] == b'FACT' and b[4088:4092] == b'DATA'
size = struct.unpack_from('<H', b, 22)[0]
blocks, data, signals = u32(2088), u32(4092), u32(2096 + 40)
print('fact x size = data:', blocks * size == data, 'blocks = rows:', blocks == len(rows), 'signals in columns:', 0 < signals <= len(rows[0]))
worst = 0.0
for k, row in enumerate(rows[:blocks]):
    codes = struct.unpack_from('<%dH' % signals, b, 4096 + k * size + 20)
    for text, code in zip(row, codes):
        if text == '-.-':
            assert code == 0xFFFF, (k, text, code)
        else:
            worst = max(worst, abs(code / 10.0 - float(text.replace(',', '.'))))
print('within 0.1 dB:', worst <= 0.1 + 1e-9, len(rows), blocks)
)",
                                                                     {logs[0].string(), binaries[0].string()});
    ASSERT_EQ(compared.iExitCode, 0) << compared.strOutput;
    EXPECT_NE(compared.strOutput.find("fact x size = data: True blocks = rows: True signals in columns: True\n"),
              std::string::npos)
        << compared.strOutput;
    EXPECT_NE(compared.strOutput.find("within 0.1 dB: True"), std::string::npos) << compared.strOutput;
}

namespace
{
// A 10 Hz tone of 94 dB SPL (as the 1 kHz tone above, at the default
// sensitivity): one period of 9600 frames, ten blocks, repeated.
const char* const kTenHertzProgram = R"(
import math, struct, sys
path, seconds = sys.argv[1], float(sys.argv[2])
peak = 20e-6 * 10 ** (94 / 20) * 0.02 * math.sqrt(2)
period = bytearray()
for n in range(9600):
    v = peak * math.sin(2 * math.pi * 10 * n / 96000)
    for gain in (15.995581, 1.0, 0.06251727):
        period += struct.pack('<i', round(v / 17.89527 * gain * 2 ** 23) * 256)
    period += struct.pack('<i', 0)
with open(path, 'wb') as f:
    for _ in range(int(seconds * 10)):
        f.write(period)
)";

// The A-weighting of the analogue definition, in dB.
double aWeightingDb(double f)
{
    const double f2 = f * f;
    const double ra = 12194.0 * 12194.0 * f2 * f2 /
                      ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) *
                       (f2 + 12194.0 * 12194.0));
    return 20.0 * std::log10(ra) + 2.0;
}

// The last column ("Overload") of the result line in the broadband report of
// the measurement whose folder ends in the suffix given; "?" without one.
std::string reportOverloadColumn(const std::filesystem::path& card, const std::string& strSuffix)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(card))
    {
        if (!entry.is_regular_file() || !entry.path().string().ends_with(strSuffix + "_Report.txt"))
            continue;
        std::istringstream in(std::string(readBytes(entry.path()).data(), entry.file_size()));
        for (std::string strLine; std::getline(in, strLine);)
        {
            if (strLine.find("\t #01 ") == std::string::npos)
                continue;
            std::string strLast = strLine.substr(strLine.rfind('\t') + 1);
            // Padded with spaces; the report's lines end in CR LF.
            const std::size_t first = strLast.find_first_not_of(" \r");
            if (first == std::string::npos)
                return "";
            return strLast.substr(first, strLast.find_last_not_of(" \r") - first + 1);
        }
    }
    return "?";
}

std::size_t countOf(const std::string& strText, const std::string& strFragment)
{
    std::size_t n = 0;
    for (std::size_t i = strText.find(strFragment); i != std::string::npos; i = strText.find(strFragment, i + 1))
        ++n;
    return n;
}
}  // namespace

// The program is held (SIGSTOP) for longer than its capture buffer in a
// running measurement: the simulated card overruns, as a loaded machine
// makes it. The card's file loses no frames, so the level engine must see
// the tone go on without a seam: a block measured twice would put a step
// into the 10 Hz tone, whose clicks the A-weighting passes some 70 dB less
// attenuated than the tone, and LAeq - LZeq would no longer be the
// A-weighting at 10 Hz. The display hears of the overrun; LAeq and LZeq
// show a faulty result until the next measurement starts, the live LAF
// does not; the saved report marks the measurement's values out of range,
// and the stop logs the lost blocks.
TEST_F(CEndToEndMeasurementTest, AnOverrunMarksTheIntegratedValuesUntilTheNextMeasurementAndRepeatsNoBlock)
{
    using Qor_Engine::CSlmLevelType;
    constexpr uint32_t kWireNotifyAlsaOverrun = 303;
    const std::string kOverrunLine = "INPUT Buffer Overrun Occured";
    const double dExpectedAMinusZ = aWeightingDb(10.0);  // -70.4 dB
    zeltest::SPythonResult tone = zeltest::runPythonScript(kTenHertzProgram, {m_CaptureFile.string(), "90"});
    ASSERT_EQ(tone.iExitCode, 0) << tone.strOutput;
    unsigned u32OverrunNotices = 0;
    m_Display.onDatagram = [&](const SDatagram& d) {
        if (d.u32Wire == kWireNotifyAlsaOverrun)
            ++u32OverrunNotices;
    };
    startProgram();
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();
    ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_1_VISIBLE, 1));
    const CSlmLevelType::Enum kaPanels[3] = {CSlmLevelType::LAF, CSlmLevelType::LAEQ, CSlmLevelType::LZEQ};
    for (unsigned p = 0; p < 3; ++p)
        ASSERT_TRUE(m_Display.set(WIRE_SLM_PANEL_SIGNAL[p], wireOfLevel(kaPanels[p])));
    const auto aMinusZ = [&] { return m_Display.panel(1)->f32Value - m_Display.panel(2)->f32Value; };

    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
        << historyText(m_Display.runStatusHistory()) << "\n" << log();
    const auto runningSince = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return m_Display.panel(2) && m_Display.panel(2)->at > runningSince + 2s; }, 6s));
    EXPECT_NEAR(aMinusZ(), dExpectedAMinusZ, 0.5) << "LAeq - LZeq before the overrun";
    if (countOf(log(), kOverrunLine) == 0)
    {
        EXPECT_EQ(m_Display.panel(1)->au8Attr[2], kStateDefined) << "LAeq before the overrun";
    }

    // Held for 0.3 s; the capture buffer holds 40 ms.
    const unsigned u32NoticesBefore = u32OverrunNotices;
    m_pProgram->signal(SIGSTOP);
    pump(300ms);
    m_pProgram->signal(SIGCONT);
    ASSERT_TRUE(pumpUntil([&] { return u32OverrunNotices > u32NoticesBefore; }, 10s)) << log();
    const auto overrunAt = Clock::now();
    // Three seconds of the tone after it: a step's clicks would have shown.
    ASSERT_TRUE(pumpUntil([&] { return m_Display.panel(2) && m_Display.panel(2)->at > overrunAt + 3s; }, 8s));
    EXPECT_EQ(m_Display.panel(0)->au8Attr[2], kStateDefined) << "the live LAF";
    EXPECT_EQ(m_Display.panel(1)->au8Attr[2], kStateFault) << "LAeq after the overrun";
    EXPECT_EQ(m_Display.panel(2)->au8Attr[2], kStateFault) << "LZeq after the overrun";
    EXPECT_NEAR(aMinusZ(), dExpectedAMinusZ, 0.5)
        << "LAeq " << m_Display.panel(1)->f32Value << ", LZeq " << m_Display.panel(2)->f32Value;

    ASSERT_NO_FATAL_FAILURE(stopAndKeep());
    EXPECT_EQ(countOf(log(), "Audio lost in the measurement: "), 1u) << log();
    // The saved report: its values are marked out of range.
    EXPECT_EQ(reportOverloadColumn(m_CardFolder, "_SLM_0001"), "1");

    // The next measurement starts unmarked (unless the machine overran the
    // card on its own since).
    const std::size_t u32OverrunsBefore = countOf(log(), kOverrunLine);
    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); }, kRunningDeadline))
        << historyText(m_Display.runStatusHistory()) << "\n" << log();
    const auto restartedAt = Clock::now();
    ASSERT_TRUE(pumpUntil([&] { return m_Display.panel(2) && m_Display.panel(2)->at > restartedAt + 1500ms; }, 5s));
    if (countOf(log(), kOverrunLine) == u32OverrunsBefore)
    {
        EXPECT_EQ(m_Display.panel(1)->au8Attr[2], kStateDefined) << "LAeq of the new measurement";
        EXPECT_EQ(m_Display.panel(2)->au8Attr[2], kStateDefined) << "LZeq of the new measurement";
    }
    ASSERT_NO_FATAL_FAILURE(stopAndKeep());
    if (countOf(log(), kOverrunLine) == u32OverrunsBefore)
    {
        EXPECT_EQ(reportOverloadColumn(m_CardFolder, "_SLM_0002"), "") << "the new measurement's report";
    }

    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
}

// The audio clock synchronisation compares the card's audio time with the
// system time every 20 s of a running measurement: on the simulated card, fed
// with silence, the measurement runs a minute (three of its steps) without
// the restart a wrong comparison would ask for.
TEST_F(CEndToEndMeasurementTest, AMinuteOfMeasuringOnTheSimulatedCardBringsNoTimeShiftRestart)
{
    constexpr auto kMinute = 60s;
    constexpr uint32_t kWireAudioClockTimeShift = 620;
    // All zeros, and silence after its end.
    std::ofstream(m_CaptureFile, std::ios::binary) << std::string(96000 * 16, '\0');
    startProgram();
    ASSERT_TRUE(m_pProgram->isSpawned());
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();

    ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatus() && isRunning(*m_Display.runStatus()); },
                          kRunningDeadline))
        << historyText(m_Display.runStatusHistory()) << "\n" << log();
    const std::size_t uRunningAt = m_Display.runStatusHistory().size() - 1;
    const auto runningSince = Clock::now();

    // A restart would stop the run (and start it again) on the way.
    const auto stillRunning = [&] {
        const std::vector<uint32_t> history = m_Display.runStatusHistory();
        return std::all_of(history.begin() + static_cast<std::ptrdiff_t>(uRunningAt), history.end(),
                           [](uint32_t u32) { return isRunning(u32); });
    };
    pumpUntil([&] { return !stillRunning() || Clock::now() - runningSince >= kMinute; }, kMinute + 10s);
    ASSERT_FALSE(m_pProgram->hasExited()) << log();
    EXPECT_GE(Clock::now() - runningSince, kMinute);
    EXPECT_TRUE(stillRunning()) << historyText(m_Display.runStatusHistory()) << "\n" << log();
    const std::string strLog = log();
    EXPECT_EQ(strLog.find("time shift of"), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("Measure time is out of sync"), std::string::npos) << strLog;
    EXPECT_EQ(m_SystemService.count(kWireAudioClockTimeShift), 0u);

    ASSERT_TRUE(endProgram(SIGTERM, kStopDeadline)) << log();
    ASSERT_TRUE(WIFEXITED(m_pProgram->status())) << log();
    EXPECT_EQ(WEXITSTATUS(m_pProgram->status()), 0);
}
}  // namespace end_to_end_measurement_test
