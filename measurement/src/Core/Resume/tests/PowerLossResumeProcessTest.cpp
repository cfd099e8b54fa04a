// A power loss from the outside: ZelNonTA measuring on the simulated sound
// card with an SD card present is killed (SIGKILL: nothing is saved, no
// handler runs) and started again under the same root. The persisted
// trigger brings the measurement back by itself once the program is ready
// (the noise-locator daemon's answer is the last it waits for), with the
// "starting" working message on the display; a measurement that is then
// stopped clears the trigger. Without the daemon the program says that
// nothing will start by itself. The trigger is read from the settings
// database by Python's sqlite3, not through the program.

#include "BuildPaths.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "ValueSets/ScreenSelections.h"
#include "Payloads/NoiseLocLiveData.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace power_loss_resume_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

constexpr uint32_t WIRE_SHOW_WORKING_MESSAGE = 337;
constexpr uint32_t WIRE_WORKING_MESSAGE_TEXT = 339;
// Memory id of TRIGGER_POWER_LOSS_MEAS_RESUME in "core_settings".
constexpr int kTriggerMemId = 64;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kRunningDeadline = 40s;
constexpr auto kStopDeadline = 20s;

std::string historyText(const std::vector<uint32_t>& history)
{
    std::ostringstream out;
    for (uint32_t u32 : history)
        out << u32 << " (" << runStatusText(u32) << ") ";
    return out.str();
}

class CPowerLossResumeProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_CaptureFile = zeltest::createSimulatedCardRoot(m_Root);
        // Each run reads the capture from its start.
        ASSERT_EQ(zeltest::writeToneCapture(m_CaptureFile), "");
    }

    void TearDown() override
    {
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    // Each run gets a display of its own, which asks for the start anew.
    void startProgram()
    {
        m_pProgram.reset();
        m_Display.reset();
        m_Display.emplace();
        ASSERT_TRUE(m_Display->isBound());
        m_pProgram =
            std::make_unique<CProgramProcess>(ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, m_CaptureFile));
        ASSERT_TRUE(m_pProgram->isSpawned());
    }

    void pumpPeers()
    {
        m_SystemService.pump(5ms);
        if (m_NoiseLocator)
            m_NoiseLocator->pump(1ms);
        m_Display->pump(20ms);
    }
    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pProgram.get()}, [&] { pumpPeers(); });
    }

    bool waitForDisplays()
    {
        const bool bOpen = pumpUntil([&] { return m_Display->isOpen(); }, kDisplaysOpenDeadline);
        if (log().find("Failed to create queue") != std::string::npos)
            m_bNoQueues = true;
        return bOpen;
    }

    bool isRunningNow() const { return m_Display->runStatus() && isRunning(*m_Display->runStatus()); }

    // The persisted trigger, -1 while the row is not there.
    int storedTrigger() const
    {
        const zeltest::SPythonResult r = zeltest::runPythonScript(R"(
import sqlite3, struct, sys
try:
    db = sqlite3.connect('file:' + sys.argv[1] + '?mode=ro', uri=True)
    row = db.execute('SELECT data FROM core_settings WHERE memid = ?', (int(sys.argv[2]),)).fetchone()
    print(struct.unpack('<I', row[0][:4])[0] if row else -1)
except sqlite3.Error:
    print(-1)
)",
                                                                  {(m_Root / "/root/ZelCore.sqlite3").string(),
                                                                   std::to_string(kTriggerMemId)});
        return r.iExitCode == 0 ? std::stoi(r.strOutput) : -2;
    }

    std::string log() const { return zeltest::logOf(m_pProgram); }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    std::filesystem::path m_CaptureFile;
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    std::optional<CLocalDisplayPeer> m_Display;
    std::optional<CNoiseLocatorDaemonPeer> m_NoiseLocator;
    std::unique_ptr<CProgramProcess> m_pProgram;
    bool m_bNoQueues = false;
};
}  // namespace

TEST_F(CPowerLossResumeProcessTest, AKilledMeasurementStartsAgainByItselfAndItsStopClearsTheTrigger)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const bool bOpen = waitForDisplays();
    if (m_bNoQueues)
        GTEST_SKIP() << "the program got no message queues; run again alone";
    ASSERT_TRUE(bOpen) << log();
    EXPECT_NE(storedTrigger(), 1);
    // No daemon to answer: one line says why nothing would start by itself.
    const std::string strNoDaemon = "noise-locator daemon not reached: the noise locator never reports ready";
    ASSERT_TRUE(pumpUntil([&] { return log().find(strNoDaemon) != std::string::npos; }, 10s)) << log();
    EXPECT_EQ(log().find(strNoDaemon), log().rfind(strNoDaemon)) << log();
    // A measurement the user starts does not wait for it.
    ASSERT_TRUE(m_Display->set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
    ASSERT_TRUE(pumpUntil([&] { return isRunningNow(); }, kRunningDeadline))
        << historyText(m_Display->runStatusHistory()) << "\n" << log();
    ASSERT_TRUE(pumpUntil([&] { return storedTrigger() == 1; }, 10s)) << "the running measurement never set the trigger";

    m_pProgram->signal(SIGKILL);
    ASSERT_TRUE(m_pProgram->waitForExit(kStopDeadline));
    zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    ASSERT_EQ(storedTrigger(), 1);

    // Started again with the daemon: nobody asks for a measurement, yet one
    // runs.
    static_assert(sizeof(Qor_Engine::CNoiseLocInformation::SData) == CNoiseLocatorDaemonPeer::IDENTIFICATION_SIZE);
    m_NoiseLocator.emplace();
    ASSERT_TRUE(m_NoiseLocator->isBound());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(waitForDisplays()) << log();
    ASSERT_TRUE(pumpUntil([&] { return isRunningNow(); }, kRunningDeadline))
        << "no resume: " << historyText(m_Display->runStatusHistory()) << "\n" << log();
    EXPECT_TRUE(m_NoiseLocator->hasAnswered());
    EXPECT_EQ(log().find(strNoDaemon), std::string::npos) << log();
    EXPECT_NE(log().find("start measurement to resume after power loss"), std::string::npos) << log();
    // The starting message was shown while the program got ready.
    EXPECT_GE(m_Display->count(WIRE_SHOW_WORKING_MESSAGE), 1u);
    const auto text = m_Display->last(WIRE_WORKING_MESSAGE_TEXT);
    ASSERT_TRUE(text && text->size() >= 4);
    uint32_t u32Text = 0;
    std::memcpy(&u32Text, text->data(), 4);
    EXPECT_EQ(u32Text, Qor_Engine::CWorkingMessage::m_u32IdTable[Qor_Engine::CWorkingMessage::STARTING_MEASUREMENT]);

    // The user stops and keeps it: nothing is left to resume.
    ASSERT_TRUE(m_Display->set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_STOP));
    auto nextAsk = Clock::now() + 1s;
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (Clock::now() >= nextAsk)
            {
                m_Display->request(WIRE_RUN_STATUS);
                nextAsk = Clock::now() + 1s;
            }
            return m_Display->runStatus() == RUN_STATUS_SAVING || m_Display->runStatus() == RUN_STATUS_STOPPED;
        },
        kStopDeadline))
        << historyText(m_Display->runStatusHistory()) << "\n" << log();
    if (m_Display->runStatus() == RUN_STATUS_SAVING)
    {
        ASSERT_TRUE(m_Display->set(WIRE_SAVE_DIALOG_RESPONSE, POPUP_BUTTON_SAVE));
    }
    ASSERT_TRUE(pumpUntil([&] { return m_Display->runStatus() == RUN_STATUS_STOPPED; }, kStopDeadline))
        << historyText(m_Display->runStatusHistory()) << "\n" << log();
    ASSERT_TRUE(pumpUntil([&] { return storedTrigger() == 0; }, 10s)) << "the trigger outlived the stop";

    // Its peers keep reading on its way out: a pair to the system service
    // that waits for room would hold the exit.
    ASSERT_TRUE(zeltest::stopWhilePumping(*m_pProgram, SIGTERM, kStopDeadline, [&] { pumpPeers(); })) << log();
}
}  // namespace power_loss_resume_process_test
