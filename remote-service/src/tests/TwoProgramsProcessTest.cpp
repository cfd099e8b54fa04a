// ZelNonTA and the remote service Kolt as real processes under one root, the
// system service and the local display played on their pairs: the start-up
// handshake of the remote-core link in either start order, Kolt's mirror
// filled over the control pair (read by a plain TCP client of the control
// API), a restart of ZelNonTA, a measurement started, read and stopped over
// the control API, and both ended by SIGTERM.
//
// The measured input is the simulated card's tone generator: 1 kHz at
// 94.0 dB SPL for the default sensitivity of 0.02 V/Pa. A-weighting is 0 dB
// at 1 kHz (IEC 61672-1), so LAeq reads 94.0 dB.

#include "BuildPaths.h"
#include "DatabaseLockedElsewhere.h"
#include "ProgramProcess.h"
#include "SimPeers.h"
#include "TcpClient.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/ScreenSelections.h"
#include "stream/tests/StreamTestSupport.h"
#include "TempRoot.h"
#include "tests/KoltRun.h"
#include "weather/tests/DlgFrames.h"
#include "weather/tests/FakeStations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace two_programs_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kHandshakeDeadline = 20s;
// The core's answer to Kolt's start, which ends the handshake: logged
// whether it came within the start-up's wait or, on a busy machine, after it.
constexpr const char* kHandshakeDone = "Response from MF core: KOLT has started notification acknowledged";


class CRemoteServiceProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root / "/media/SdCard1");
        std::filesystem::create_directories(m_Root / "/dev/snd");
        for (const char* pszNode : {"controlC0", "pcmC0D0c", "pcmC0D2p", "pcmC0D3c"})
            std::ofstream(m_Root / (std::string("/dev/snd/") + pszNode)).put('\0');
        // Silence is enough: nothing is measured here.
        std::ofstream(m_Root.path() / "capture.raw", std::ios::binary)
            .write(std::string(96000 * 16, '\0').data(), 96000 * 16);
        const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
        m_strOffset = pszOffset != nullptr ? pszOffset : "0";
    }
    void TearDown() override
    {
        // Kolt's run removes its queues; ZelNonTA removes its own when it ends,
        // which may take it longer than the launcher's default.
        m_pKolt.reset();
        if (m_pMf)
            m_pMf->end(20s);
        m_pMf.reset();
    }

    std::vector<std::string> environment() const
    {
        return {
            "ZEL_ROOT=" + m_Root.path().string(),
            "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix(),
            "ZEL_PORT_OFFSET=" + m_strOffset,
            "ZEL_LOG_STDERR=1",
            std::string("ALSA_CONFIG_PATH=") + ZEL_ALSA_SIM_CONF,
            "ZEL_ALSA_CAPTURE=zelsim_capture:FILE=\"" + (m_Root.path() / m_strCapture).string() + "\"",
            "ZEL_ALSA_VOICE=zelsim_capture",
            "ZEL_ALSA_PLAYBACK=zelsim_playback",
        };
    }
    void startMeasurementProgram()
    {
        m_pDisplay.reset();
        m_pSystemService.reset();
        m_pSystemService = std::make_unique<CSystemServicePeer>((m_Root / "/media/SdCard1").string());
        m_pDisplay = std::make_unique<CLocalDisplayPeer>();
        ASSERT_TRUE(m_pSystemService->isBound() && m_pDisplay->isBound());
        m_pMf = std::make_unique<CProgramProcess>(ZEL_NONTA_PATH, environment());
        ASSERT_TRUE(m_pMf->isSpawned());
    }
    // Under this test's root and prefix, on a control port of its own.
    void startKolt()
    {
        m_pKolt = std::make_unique<zeltest::CKoltRun>();
        ASSERT_TRUE(m_pKolt->started());
    }
    uint16_t controlPort() const { return m_pKolt->controlPort(); }

    // Plays the system service and the display while waiting.
    void pumpPeers()
    {
        if (!m_pSystemService)
        {
            std::this_thread::sleep_for(25ms);
            return;
        }
        m_pSystemService->pump(5ms);
        m_pDisplay->pump(20ms);
    }
    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pMf.get()}, [&] { pumpPeers(); });
    }
    std::size_t countIn(const std::string& strLog, const std::string& strText) const
    {
        std::size_t n = 0;
        for (std::size_t pos = strLog.find(strText); pos != std::string::npos; pos = strLog.find(strText, pos + 1))
            ++n;
        return n;
    }
    std::string mfLog() const { return m_pMf ? m_pMf->err() : std::string(); }
    std::string koltLog() const { return m_pKolt ? m_pKolt->log() : std::string(); }
    std::string logs() const { return "ZelNonTA:\n" + mfLog() + "\nKolt:\n" + koltLog(); }

    bool queuesMissing() const { return countIn(logs(), "Failed to create queue") > 0; }

    // The mirror is filled once the function reads without an error.
    bool mirrorFilled(zeltest::CTcpClient& client)
    {
        return pumpUntil([&] { return client.query("MEAS:FUNC?;SYST:ERR?") == "SLM;0"; }, kHandshakeDeadline);
    }
    // Kolt first and a control client it greeted, then ZelNonTA until the two
    // have shaken hands and the mirror holds its values. A failure fails the
    // test, a machine without queue memory skips it.
    void startKoltThenTheMeasurementProgram(zeltest::CTcpClient& client)
    {
        startKolt();
        ASSERT_TRUE(client.connect(controlPort())) << logs();
        ASSERT_TRUE(client.readLine().has_value());
        startMeasurementProgram();
        const bool bHandshake = pumpUntil([&] { return countIn(mfLog(), kHandshakeDone) >= 1; }, kDisplaysOpenDeadline);
        SKIP_WITHOUT_QUEUES(queuesMissing());
        ASSERT_TRUE(bHandshake) << logs();
        ASSERT_TRUE(mirrorFilled(client)) << logs();
    }
    // A line and its reply, the peers played while Kolt waits for ZelNonTA.
    std::optional<std::string> ask(zeltest::CTcpClient& client, const std::string& strLine)
    {
        if (!client.sendLine(strLine))
            return std::nullopt;
        std::optional<std::string> reply;
        pumpUntil([&] { return (reply = client.readLine(std::chrono::milliseconds(10))).has_value(); }, 60s);
        return reply;
    }
    bool endedWithZero(CProgramProcess& process)
    {
        return zeltest::stopWhilePumping(process, SIGTERM, 20s, [&] { pumpPeers(); }) &&
               WIFEXITED(process.status()) && WEXITSTATUS(process.status()) == 0;
    }

    zeltest::CTempRoot m_Root;
    std::string m_strOffset;
    std::string m_strCapture = "capture.raw";
    // Bound before each start of the program, so that nothing it sends is lost.
    std::unique_ptr<CSystemServicePeer> m_pSystemService;
    std::unique_ptr<CLocalDisplayPeer> m_pDisplay;
    std::unique_ptr<CProgramProcess> m_pMf;
    std::unique_ptr<zeltest::CKoltRun> m_pKolt;
};


TEST_F(CRemoteServiceProcessTest, MeasurementProgramFirstThenKoltAndARestartOfTheMeasurementProgram)
{
    startMeasurementProgram();
    const bool bOpen = pumpUntil([&] { return m_pDisplay->isOpen(); }, kDisplaysOpenDeadline);
    SKIP_WITHOUT_QUEUES(queuesMissing());
    ASSERT_TRUE(bOpen) << logs();
    startKolt();
    // Kolt announces itself at its start; ZelNonTA's core acknowledges.
    const bool bHandshake = pumpUntil([&] { return countIn(mfLog(), kHandshakeDone) >= 1; }, kHandshakeDeadline);
    SKIP_WITHOUT_QUEUES(queuesMissing());
    ASSERT_TRUE(bHandshake) << logs();
    EXPECT_GE(countIn(mfLog(), "Kolt Core socket got a remote has started notification with 0 enqueued messages"), 1u);
    // No measurement runs: the stations were scanned.
    EXPECT_TRUE(pumpUntil([&] { return countIn(koltLog(), "No weather sensor found") >= 1; }, kHandshakeDeadline))
        << logs();

    zeltest::CTcpClient client;
    ASSERT_TRUE(client.connect(controlPort())) << logs();
    ASSERT_TRUE(client.readLine().has_value());
    ASSERT_TRUE(mirrorFilled(client)) << logs();

    // ZelNonTA again: it announces its start, Kolt answers and synchronises.
    ASSERT_TRUE(endedWithZero(*m_pMf)) << logs();
    startMeasurementProgram();
    const bool bAgain = pumpUntil([&] { return countIn(mfLog(), kHandshakeDone) >= 1; }, kDisplaysOpenDeadline);
    SKIP_WITHOUT_QUEUES(queuesMissing());
    ASSERT_TRUE(bAgain) << logs();
    ASSERT_TRUE(mirrorFilled(client)) << logs();

    EXPECT_TRUE(m_pKolt->end()) << logs();
    EXPECT_TRUE(endedWithZero(*m_pMf)) << logs();
}

TEST_F(CRemoteServiceProcessTest, KoltFirstThenTheMeasurementProgram)
{
    startKolt();
    zeltest::CTcpClient client;
    ASSERT_TRUE(client.connect(controlPort())) << logs();
    ASSERT_TRUE(client.readLine().has_value());

    startMeasurementProgram();
    // ZelNonTA's announcement is answered by Kolt's start-up message.
    const bool bHandshake = pumpUntil([&] { return countIn(mfLog(), kHandshakeDone) >= 1; }, kDisplaysOpenDeadline);
    SKIP_WITHOUT_QUEUES(queuesMissing());
    ASSERT_TRUE(bHandshake) << logs();
    ASSERT_TRUE(mirrorFilled(client)) << logs();

    EXPECT_TRUE(endedWithZero(*m_pMf)) << logs();
    EXPECT_TRUE(m_pKolt->end()) << logs();
}

// A remote client measures: INIT START from the control port reaches
// ZelNonTA's run status, the levels come back as reply text, INIT STOP ends
// the measurement. The tone plays for as long as the program reads it.
TEST_F(CRemoteServiceProcessTest, AToneIsMeasuredThroughTheControlApi)
{
    m_strCapture = "capture.fifo";
    const std::filesystem::path fifo = m_Root.path() / m_strCapture;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CProgramProcess tone(ZEL_SIM_TONE_PATH, {}, {"-l", "94.0", "-s", "0.02", "--loop", fifo.string()});
    ASSERT_TRUE(tone.isSpawned());

    zeltest::CTcpClient client;
    startKoltThenTheMeasurementProgram(client);
    if (HasFatalFailure() || IsSkipped())
        return;

    // ZelNonTA answers the start once its signal processing has settled and
    // acknowledged it: the client sees the measurement running at once; the
    // settling before it shows on the local display.
    EXPECT_EQ(ask(client, "INIT START"), "") << logs();
    EXPECT_EQ(ask(client, "SYST:ERR?"), "0");
    EXPECT_EQ(ask(client, "INIT:STAT?"), "RUNNING");
    const std::vector<uint32_t> history = m_pDisplay->runStatusHistory();
    const auto running = std::find_if(history.begin(), history.end(), isRunning);
    ASSERT_NE(running, history.end()) << logs();
    EXPECT_TRUE(std::any_of(history.begin(), running, isSettling)) << "no settling before the measurement ran";

    // The levels of a snapshot taken two seconds into the run.
    const auto runningSince = Clock::now();
    pumpUntil([&] { return Clock::now() - runningSince > 2s; }, 5s);
    EXPECT_EQ(ask(client, "MEAS:INIT"), "");
    const std::optional<std::string> laeq = ask(client, "MEAS:SLM:123? LAEQ");
    ASSERT_TRUE(laeq.has_value()) << logs();
    const std::size_t unit = laeq->find(" dB, OK");
    ASSERT_NE(unit, std::string::npos) << *laeq;
    EXPECT_EQ(unit + 7, laeq->size()) << *laeq;
    EXPECT_NEAR(std::stod(laeq->substr(0, unit)), 94.0, 0.1) << *laeq;
    EXPECT_EQ(laeq->substr(laeq->find('.')).size(), std::string(".0 dB, OK").size()) << "one decimal";

    const std::optional<std::string> two = ask(client, "MEAS:SLM:123? LAEQ,LCEQ");
    ASSERT_TRUE(two.has_value());
    const std::size_t semicolon = two->find(';');
    ASSERT_NE(semicolon, std::string::npos) << *two;
    EXPECT_EQ(two->find(';', semicolon + 1), std::string::npos) << *two;
    for (const std::string& strField : {two->substr(0, semicolon), two->substr(semicolon + 1)})
    {
        SCOPED_TRACE(strField);
        EXPECT_NE(strField.find(" dB, "), std::string::npos);
        // A 1 kHz tone: C-weighting is 0 dB there too.
        EXPECT_NEAR(std::stod(strField), 94.0, 0.2);
    }
    EXPECT_EQ(ask(client, "SYST:ERR?"), "0");

    // The level meter runs: no reverberation time to ask for.
    ask(client, "MEAS:RT60? T20");
    EXPECT_EQ(ask(client, "SYST:ERR?"), "1047");

    EXPECT_EQ(ask(client, "INIT STOP"), "");
    const bool bStopped = pumpUntil(
        [&] {
            // The stop asks the local display whether to keep the measurement.
            if (m_pDisplay->runStatus() == RUN_STATUS_SAVING)
                m_pDisplay->set(WIRE_SAVE_DIALOG_RESPONSE, POPUP_BUTTON_SAVE);
            return ask(client, "INIT:STAT?") == "STOPPED";
        },
        20s);
    EXPECT_TRUE(bStopped) << logs();

    EXPECT_TRUE(m_pKolt->end()) << logs();
    EXPECT_TRUE(endedWithZero(*m_pMf)) << logs();
    m_pMf.reset();
}

// A lab script drives the live control API as docs/control-api.md shows:
// PyVISA's pure-Python backend on the socket resource, the greeting read
// first, then a query per line and the error queue.
TEST_F(CRemoteServiceProcessTest, APyVisaScriptReadsTheGreetingFirstThenEachAnswerOnItsLine)
{
    startKolt();
    startMeasurementProgram();
    const bool bHandshake = pumpUntil([&] { return countIn(mfLog(), kHandshakeDone) >= 1; }, kDisplaysOpenDeadline);
    SKIP_WITHOUT_QUEUES(queuesMissing());
    ASSERT_TRUE(bHandshake) << logs();
    {
        zeltest::CTcpClient client;
        ASSERT_TRUE(client.connect(controlPort())) << logs();
        ASSERT_TRUE(client.readLine().has_value());
        ASSERT_TRUE(mirrorFilled(client)) << logs();
    }
    const std::string strScript = R"(
import sys
import time
import pyvisa
rm = pyvisa.ResourceManager("@py")
meter = rm.open_resource("TCPIP0::127.0.0.1::%s::SOCKET" % sys.argv[1],
                         read_termination="\n", write_termination="\n", timeout=20000)
print("greeting:", meter.read())
print("idn:", meter.query("*IDN?"))
# As a lab script waits for an instrument that is still starting: the
# control API answers 401 while it takes the measurement program's values
# over again after that program's start.
for attempt in range(60):
    function = meter.query("MEAS:FUNC?;SYST:ERR?")
    if not function.endswith(";401"):
        break
    time.sleep(0.5)
print("function:", function)
# A snapshot that a loaded processor took longer than the wait to answer
# is asked for again (300).
for attempt in range(3):
    meter.write("MEAS:INIT")
    init = meter.read()
    errors = meter.query("SYST:ERR?")
    if errors != "300":
        break
print("init:", repr(init))
print("errors:", errors)
meter.close()
)";
    CProgramProcess script({.strPath = "/usr/bin/python3",
                            .bOneStream = true,
                            .astrArgs = {"-c", strScript, std::to_string(controlPort())}});
    ASSERT_TRUE(script.isSpawned());
    ASSERT_TRUE(pumpUntil([&] { return script.hasExited(); }, 60s)) << script.out();
    ASSERT_TRUE(script.waitForExit(5s));
    const std::string strOut = script.out();
    ASSERT_TRUE(WIFEXITED(script.status()) && WEXITSTATUS(script.status()) == 0) << strOut;
    EXPECT_EQ(countIn(strOut, "greeting: Zel Control API, "), 1u) << strOut;
    // One line late would show the greeting's text as the first answer.
    const std::size_t idn = strOut.find("idn: ");
    ASSERT_NE(idn, std::string::npos) << strOut;
    EXPECT_EQ(strOut.find("Control API", idn), std::string::npos) << strOut;
    EXPECT_EQ(countIn(strOut, "function: SLM;0\n"), 1u) << strOut;
    EXPECT_EQ(countIn(strOut, "init: ''\n"), 1u) << strOut;
    EXPECT_EQ(countIn(strOut, "errors: 0\n"), 1u) << strOut;

    EXPECT_TRUE(m_pKolt->end()) << logs();
    EXPECT_TRUE(endedWithZero(*m_pMf)) << logs();
}

// A card with 40 MiB free (a start needs 50): the start over the control API
// is refused as a start without a card is, not as an error of the
// instrument's own memory.
TEST_F(CRemoteServiceProcessTest, AStartOnAFullCardIsRefusedNotAMemoryError)
{
    std::ofstream(m_Root / "/media/SdCard1.space") << "total 1073741824\nfree 41943040\n";
    zeltest::CTcpClient client;
    startKoltThenTheMeasurementProgram(client);
    if (HasFatalFailure() || IsSkipped())
        return;

    EXPECT_EQ(ask(client, "INIT START"), "") << logs();
    EXPECT_EQ(ask(client, "SYST:ERR?"), "1005") << logs();
    EXPECT_EQ(ask(client, "INIT:STAT?"), "STOPPED");
    EXPECT_TRUE(m_pKolt->end()) << logs();
    EXPECT_TRUE(endedWithZero(*m_pMf)) << logs();
    m_pMf.reset();
}

// The card fills up while a logged measurement runs: ZelNonTA stops it and
// saves it, the local display shows that the card is full, and the remote
// client, which started it and sees only the run status, finds the reason in
// its error queue: the file-write error, once.
TEST_F(CRemoteServiceProcessTest, AMeasurementStoppedForAFullCardIsNamedInTheErrorQueue)
{
    constexpr uint32_t WIRE_SLM_RECORDING_INTERVAL_UI = 214;
    constexpr uint32_t WIRE_AUTO_SAVE_MODE = 233;
    using Qor_Engine::CAutoSaveMode;
    using Qor_Engine::CPopupWindow;
    using Qor_Engine::CRecordingInterval;
    const uint32_t kLogEachSecond = CRecordingInterval::m_u32IdTable[CRecordingInterval::SEC1];
    const uint32_t kAutoSaveOn = CAutoSaveMode::m_u32IdTable[CAutoSaveMode::ON];
    const uint32_t kStorageFullAtStop = CPopupWindow::m_u32IdTable[CPopupWindow::STORAGE_FULL_MEAS_STOP];
    m_strCapture = "capture.fifo";
    const std::filesystem::path fifo = m_Root.path() / m_strCapture;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CProgramProcess tone(ZEL_SIM_TONE_PATH, {}, {"-l", "94.0", "-s", "0.02", "--loop", fifo.string()});
    ASSERT_TRUE(tone.isSpawned());
    zeltest::CTcpClient client;
    startKoltThenTheMeasurementProgram(client);
    if (HasFatalFailure() || IsSkipped())
        return;
    ASSERT_TRUE(m_pDisplay->set(WIRE_SLM_RECORDING_INTERVAL_UI, kLogEachSecond));
    ASSERT_TRUE(m_pSystemService->set(WIRE_AUTO_SAVE_MODE, kAutoSaveOn));

    EXPECT_EQ(ask(client, "INIT START"), "") << logs();
    EXPECT_EQ(ask(client, "INIT:STAT?"), "RUNNING") << logs();
    const auto runningSince = Clock::now();
    pumpUntil([&] { return Clock::now() - runningSince > 3s; }, 5s);
    EXPECT_EQ(ask(client, "SYST:ERR?"), "0");

    // Another writer leaves 10 MiB of the card.
    std::ofstream(m_Root / "/media/SdCard1.space") << "total 1073741824\nfree 10485760\n";
    bool bPopup = false;
    const bool bStopped = pumpUntil(
        [&] {
            if (!bPopup)
            {
                m_pDisplay->request(WIRE_POPUP_OPEN);
                bPopup = m_pDisplay->popup() && m_pDisplay->popup()->u32Window == kStorageFullAtStop;
            }
            return bPopup && ask(client, "INIT:STAT?") == "STOPPED";
        },
        30s);
    ASSERT_TRUE(bStopped) << "storage-full popup " << bPopup << "\n" << logs();
    EXPECT_NE(countIn(mfLog(), "Measurement stopped because of full disk"), 0u) << logs();
    EXPECT_EQ(ask(client, "SYST:ERR?"), "587") << logs();
    EXPECT_EQ(ask(client, "SYST:ERR?"), "0");

    EXPECT_TRUE(m_pKolt->end()) << logs();
    EXPECT_TRUE(endedWithZero(*m_pMf)) << logs();
    m_pMf.reset();
}

// Another process holds the settings database while a setting is changed
// over the control API: the change is in force at once, the reply says the
// store refused it for now, and it is written when the lock ends, so that
// the next start of the program has it.
TEST_F(CRemoteServiceProcessTest, ASettingChangedWhileTheDatabaseIsLockedIsKeptAndWrittenLater)
{
    zeltest::CTcpClient client;
    startKoltThenTheMeasurementProgram(client);
    if (HasFatalFailure() || IsSkipped())
        return;
    const std::optional<std::string> before = ask(client, "MEAS:RT60:TRIG:LEV:MIN?");
    ASSERT_TRUE(before.has_value());
    std::optional<std::string> changed;
    {
        zeltest::CDatabaseLockedElsewhere lock((m_Root / "/root/ZelCore.sqlite3").string());
        ASSERT_TRUE(lock.isLocked());
        EXPECT_EQ(ask(client, "MEAS:RT60:TRIG:LEV:MIN 31.5"), "") << logs();
        EXPECT_EQ(ask(client, "SYST:ERR?"), "1006") << logs();
        changed = ask(client, "MEAS:RT60:TRIG:LEV:MIN?");
        ASSERT_TRUE(changed.has_value());
        EXPECT_NE(*changed, *before) << "the change is in force";
    }
    const std::string strWritten = "Parameter RT60_MINIMUM_TRIGGER_LEVEL written to core database after all";
    EXPECT_TRUE(pumpUntil([&] { return countIn(mfLog(), strWritten) == 1; }, 20s)) << logs();

    // The next start reads it from the database.
    EXPECT_TRUE(endedWithZero(*m_pMf)) << logs();
    startMeasurementProgram();
    ASSERT_TRUE(pumpUntil([&] { return countIn(mfLog(), kHandshakeDone) >= 1; }, kDisplaysOpenDeadline)) << logs();
    EXPECT_TRUE(pumpUntil([&] { return ask(client, "MEAS:RT60:TRIG:LEV:MIN?") == changed; }, 20s)) << logs();
    EXPECT_TRUE(m_pKolt->end()) << logs();
    EXPECT_TRUE(endedWithZero(*m_pMf)) << logs();
    m_pMf.reset();
}

// The streaming link of the two programs: a live SPLLOG request on the
// binary port reaches ZelNonTA's recording thread, whose answer comes back
// through Kolt's stream core as packages. No noise-monitoring log is being
// written, so the recording thread answers that it has no data.
TEST_F(CRemoteServiceProcessTest, ALiveSplLogRequestIsAnsweredByTheMeasurementProgram)
{
    zeltest::CTcpClient control;
    startKoltThenTheMeasurementProgram(control);
    if (HasFatalFailure() || IsSkipped())
        return;

    zeltest::CStreamClient binary;
    ASSERT_TRUE(binary.connect(m_pKolt->streamPort(0))) << logs();
    ASSERT_EQ(binary.readLine().value_or("").rfind("Zel Streaming API Binary, ", 0), 0u);
    // A request while Kolt synchronises its mirror again (a busy machine
    // can cost it an answer) is refused with 401 "Access to uninitialized
    // mirror data"; it is asked again once the mirror is whole.
    const auto asked = [&] { return countIn(mfLog(), "Streaming query for") >= 1; };
    for (std::size_t uTry = 0; uTry < 5 && !asked(); ++uTry)
    {
        ASSERT_TRUE(binary.sendLine("SPLLOG:LIVE LAEQ"));
        pumpUntil([&] { return asked() || countIn(koltLog(), "Streaming error 401") > uTry; }, 20s);
        if (!asked())
        {
            ASSERT_TRUE(binary.readPackage(5s).has_value()) << logs();
            ASSERT_TRUE(mirrorFilled(control)) << logs();
        }
    }
    ASSERT_TRUE(asked()) << logs();

    // Error package on channel 1 (SPLLOG): the code, then its text.
    const std::optional<std::vector<uint8_t>> error = binary.readPackage(20s);
    ASSERT_TRUE(error.has_value()) << logs();
    ASSERT_GE(error->size(), 12u);
    EXPECT_EQ(std::vector<uint8_t>(error->begin(), error->begin() + 6), (std::vector<uint8_t>{0x5A, 0x45, 8, 0, 1, 1}));
    EXPECT_EQ(std::size_t((*error)[6] | (*error)[7] << 8), error->size() - 8);
    EXPECT_EQ((*error)[8] | (*error)[9] << 8 | (*error)[10] << 16 | (*error)[11] << 24, 10000);
    EXPECT_EQ(std::string(error->begin() + 12, error->end()).rfind("NO DATA FOUND ERROR ", 0), 0u);
    // An error before the stream began closes the channel in Kolt at once:
    // the recording thread's own close finds it closed, and no End of Stream
    // follows. The channel is free again: the next request is answered the
    // same way, not with 9001 for a channel still open.
    ASSERT_TRUE(binary.sendLine("SPLLOG:LIVE LAEQ"));
    const std::optional<std::vector<uint8_t>> again = binary.readPackage(20s);
    ASSERT_TRUE(again.has_value()) << logs();
    ASSERT_GE(again->size(), 12u);
    EXPECT_EQ((*again)[5], 1);
    EXPECT_EQ((*again)[8] | (*again)[9] << 8 | (*again)[10] << 16 | (*again)[11] << 24, 10000);
    EXPECT_TRUE(pumpUntil([&] { return countIn(mfLog(), "Streaming query for") == 2; }, 10s)) << logs();

    EXPECT_TRUE(m_pKolt->end()) << logs();
    EXPECT_TRUE(endedWithZero(*m_pMf)) << logs();
    m_pMf.reset();
}
}  // namespace

// With a Vaisala and a DLG anemometer on USB and a WXT530 at SDI-12 address
// 0, the initial scan that Kolt runs after its start-up handshake finds the
// three, and ZelNonTA's remote-core link posts the count as the state of
// health's weather-station count.
TEST_F(CRemoteServiceProcessTest, TheInitialScanAfterTheHandshakeCountsThreeWeatherStations)
{
    std::filesystem::create_directories(m_Root / "/sys/class/gpio/gpio137");
    std::ofstream(m_Root / "/sys/class/gpio/gpio137/direction") << "out\n";
    std::ofstream(m_Root / "/sys/class/gpio/gpio137/value") << "0\n";
    std::ofstream(m_Root / "/sys/class/gpio/export");
    zeltest::CFakeVaisala vaisala;
    vaisala.station().linkAs("/dev_passthrough/ttyUSB0_Vaisala_WXT536");
    zeltest::CFakeDlg dlg{"DLG-RAIN V2.1"};
    dlg.station().linkAs("/dev_passthrough/ttyUSB1_LCJCapteurs_A1B2C3");
    dlg.setStandingFrame(zeltest::dlgFrame({{0x00, 0x2B, 0x0A}}));
    zeltest::CFakeSdi12Bus bus;
    bus.setDevice(0, zeltest::fakeWxt530());

    startMeasurementProgram();
    const bool bOpen = pumpUntil([&] { return m_pDisplay->isOpen(); }, kDisplaysOpenDeadline);
    SKIP_WITHOUT_QUEUES(queuesMissing());
    ASSERT_TRUE(bOpen) << logs();
    startKolt();
    // The SDI-12 bus needs its 10 s after the power comes on.
    const bool bCounted = pumpUntil(
        [&] { return countIn(mfLog(), "Weather sensor connection status changed to Connected (sensors: 3)") >= 1; },
        kHandshakeDeadline + 30s);
    SKIP_WITHOUT_QUEUES(queuesMissing());
    EXPECT_TRUE(bCounted) << logs();
    EXPECT_EQ(countIn(koltLog(), "Weather sensor list:"), 1u) << logs();
    EXPECT_EQ(countIn(koltLog(), "\nUSB: Vaisala, SNo. V4130012"), 1u) << logs();
    EXPECT_EQ(countIn(koltLog(), "\nUSB: LCJ Capteurs DLG RAIN, SNo. A1B2C3"), 1u) << logs();
    EXPECT_EQ(countIn(koltLog(), "\nSDI-12 A0: Vaisala, SNo. K1230012"), 1u) << logs();

    EXPECT_TRUE(m_pKolt->end()) << logs();
    EXPECT_TRUE(endedWithZero(*m_pMf)) << logs();
}
}  // namespace two_programs_process_test
