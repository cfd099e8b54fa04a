// ZelNonTA as a process on an instrument without a display, whose system
// service completes the start-up and then answers nothing: a daily
// measurement with power-save sleep, planned two hours ahead, still goes to
// sleep after its 60-s wait for the absence of user interaction.

#include "BuildPaths.h"
#include "CParams.h"
#include "DataBase/ParamDbInterface.h"
#include "Payloads/NoiseLocLiveData.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "ScopedTz.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/SensorSystemSets.h"
#include "tests/TestProcessRoot.h"
#include "testing/HexBytes.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace headless_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using Qor_Engine::CParams;
using zeltest::CProgramProcess;

class CHeadlessProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root / "/media/SdCard1");
        zeltest::createSimulatedSoundCard(m_Root);
        std::ofstream(m_Root.path() / "capture.raw", std::ios::binary)
            .write(std::string(96000 * 16 * 30, '\0').data(), 96000 * 16 * 30);
    }
    void TearDown() override
    {
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }
    // The settings the program finds at its start, in their wire form.
    void store(const std::vector<std::pair<CParams::Enum, uint32_t>>& aSettings)
    {
        const std::filesystem::path db = m_Root / "/root/ZelCore.sqlite3";
        std::filesystem::create_directories(db.parent_path());
        Qor_Engine::CParamDbInterface settings(db.c_str());
        for (const auto& [eId, u32Wire] : aSettings)
            ASSERT_TRUE(settings.SetParam(CParams::getMemIdFromEnum(eId), &u32Wire, sizeof(u32Wire)));
    }
    void pump(std::chrono::milliseconds time)
    {
        zeltest::pumpFor(time, [&] {
            m_SystemService.pump(20ms);
            // The noise-locator daemon says that no noise locator is there,
            // once the program listens; until then the start-up waits for it.
            if (!m_bNoiseLocatorAnswered)
                m_bNoiseLocatorAnswered =
                    m_NoiseLocator.send(CParams::m_u32IdTable[CParams::NOISELOC_IDENTIFICATION_RESPONSE],
                                        std::vector<uint8_t>(sizeof(Qor_Engine::CNoiseLocInformation::SData), 0));
        });
    }

    // The program on the simulated card, until the system service has seen
    // its start-up through.
    void launch()
    {
        m_pProgram = std::make_unique<CProgramProcess>(
            ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, m_Root.path() / "capture.raw"));
        ASSERT_TRUE(m_pProgram->isSpawned());
        zeltest::pumpUntil([&] { return m_SystemService.isSynced(); }, 40s, {m_pProgram.get()}, [&] { pump(25ms); });
        if (m_pProgram->err().find("Failed to create queue") != std::string::npos)
            GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other processes)";
        ASSERT_TRUE(m_SystemService.isSynced()) << m_pProgram->err();
    }
    // Pumps until the program's log holds the text after position from;
    // its position, or npos at the deadline.
    std::size_t pumpUntilLogged(const std::string& strText, std::size_t from, std::chrono::seconds deadline)
    {
        const auto end = std::chrono::steady_clock::now() + deadline;
        std::size_t at = std::string::npos;
        while ((at = m_pProgram->err().find(strText, from)) == std::string::npos &&
               std::chrono::steady_clock::now() < end && !m_pProgram->hasExited())
            pump(25ms);
        return at;
    }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    zeltest::CPairEnd m_NoiseLocator{Qor_Engine::SocketPath::FromZelDspToNoiseLocDeamon,
                                     Qor_Engine::SocketPath::FromNoiseLocDeamonToZelDsp};
    bool m_bNoiseLocatorAnswered = false;
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace

TEST_F(CHeadlessProcessTest, ADailyMeasurementGoesToSleepAfterItsWaitWithoutAnybodyToAnswer)
{
    ASSERT_TRUE(m_SystemService.isBound());
    // The window starts in two hours, local time.
    const time_t tStart = std::time(nullptr) + 2 * 3600;
    std::tm local{};
    ::localtime_r(&tStart, &local);
    const uint32_t u32On = Qor_Engine::CSlmSchedulerMode::m_u32IdTable[Qor_Engine::CSlmSchedulerMode::DAILY];
    store({{CParams::SLM_DAILY_MEAS_ON, u32On},
           {CParams::SLM_DAILY_MEAS_POWER_SAVE, Qor_Engine::COffOn::m_u32IdTable[Qor_Engine::COffOn::ON]},
           {CParams::SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES, 0},
           {CParams::SLM_DAILY_MEAS_START_HOUR, static_cast<uint32_t>(local.tm_hour)},
           {CParams::SLM_DAILY_MEAS_START_MINUTE, static_cast<uint32_t>(local.tm_min)},
           {CParams::SLM_DAILY_MEAS_END_HOUR, static_cast<uint32_t>((local.tm_hour + 1) % 24)},
           {CParams::SLM_DAILY_MEAS_END_MINUTE, static_cast<uint32_t>(local.tm_min)}});

    launch();
    if (IsSkipped() || HasFatalFailure())
        return;

    // The system service hears the interaction questions and answers none.
    const uint32_t u32Asked = CParams::m_u32IdTable[CParams::WAS_ANY_USER_INTERACTION];
    const uint32_t u32Wake = CParams::m_u32IdTable[CParams::RTC_LOCAL_WAKE_UP_TIME];
    zeltest::pumpUntil([&] { return m_SystemService.count(u32Asked) > 0; }, 20s, {}, [&] { pump(25ms); });
    ASSERT_GT(m_SystemService.count(u32Asked), 0u) << m_pProgram->err();
    const auto firstAsked = std::chrono::steady_clock::now();
    zeltest::pumpUntil([&] { return m_SystemService.last(u32Wake).has_value(); }, 90s, {m_pProgram.get()},
                       [&] { pump(25ms); });
    const auto waited = std::chrono::steady_clock::now() - firstAsked;
    const auto record = m_SystemService.last(u32Wake);
    ASSERT_TRUE(record.has_value()) << m_pProgram->err();
    // 60 s of questions without an answer, judged at the next one.
    EXPECT_GT(waited, 55s);
    EXPECT_LT(waited, 70s);
    // Woken three minutes before the start, for the power-save sleep.
    const time_t tWake = tStart - local.tm_sec - 180;
    std::tm wake{};
    ::localtime_r(&tWake, &wake);
    EXPECT_EQ(zeltest::runPython("import struct\nprint(struct.unpack('<7I', bytes.fromhex('" +
                                 zeltest::toHex(*record) + "')))\n"),
              "(" + std::to_string(wake.tm_year + 1900) + ", " + std::to_string(wake.tm_mon + 1) + ", " +
                  std::to_string(wake.tm_mday) + ", " + std::to_string(wake.tm_hour) + ", " +
                  std::to_string(wake.tm_min) + ", 0, " +
                  std::to_string(Qor_Engine::CPowerDownReason::m_u32IdTable[Qor_Engine::CPowerDownReason::POWER_SAVING_SLEEP]) +
                  ")\n");
}

TEST_F(CHeadlessProcessTest, TheDetectionWaitAfterAWindowEndsEndsAtItsTimeOutWithoutAnybodyToAnswer)
{
    ASSERT_TRUE(m_SystemService.isBound());
    // A window that began an hour ago and ends at a minute of local time
    // half a minute from now, with one minute of power-save delay after it:
    // the delay is the time-out of a detection wait, which without any
    // answer can only end by its time-out. It then holds the sleep back as
    // an interaction would. The program's local time is a zone whose
    // offset puts that minute there (its start-up needs less), so that the
    // test does not wait for a minute of the clock to come round.
    const time_t tNow = std::time(nullptr);
    constexpr time_t kToTheEnd = 30;
    const time_t tLocalShift = (60 - (tNow + kToTheEnd) % 60) % 60;
    const std::string strZone = "ZEL-0:00:" + std::to_string(tLocalShift);
    const zeltest::CScopedTz zone(strZone.c_str());
    std::tm now{};
    ::localtime_r(&tNow, &now);
    // Today's window, so never before the local midnight.
    const time_t tMidnight = tNow - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
    const time_t tBegan = std::max(tNow - 3600, tMidnight);
    const time_t tEnd = tNow + kToTheEnd;
    std::tm began{};
    std::tm end{};
    ::localtime_r(&tBegan, &began);
    ::localtime_r(&tEnd, &end);
    const uint32_t u32On = Qor_Engine::CSlmSchedulerMode::m_u32IdTable[Qor_Engine::CSlmSchedulerMode::DAILY];
    store({{CParams::SLM_DAILY_MEAS_ON, u32On},
           {CParams::SLM_DAILY_MEAS_POWER_SAVE, Qor_Engine::COffOn::m_u32IdTable[Qor_Engine::COffOn::ON]},
           {CParams::SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES, 1},
           {CParams::SLM_DAILY_MEAS_START_HOUR, static_cast<uint32_t>(began.tm_hour)},
           {CParams::SLM_DAILY_MEAS_START_MINUTE, static_cast<uint32_t>(began.tm_min)},
           {CParams::SLM_DAILY_MEAS_END_HOUR, static_cast<uint32_t>(end.tm_hour)},
           {CParams::SLM_DAILY_MEAS_END_MINUTE, static_cast<uint32_t>(end.tm_min)}});
    launch();
    if (IsSkipped() || HasFatalFailure())
        return;

    const std::size_t scheduled = pumpUntilLogged("Schedule shutdown in 60 seconds", 0, 240s);
    ASSERT_NE(scheduled, std::string::npos) << m_pProgram->err();
    const auto waitBegan = std::chrono::steady_clock::now();
    const std::size_t ended = pumpUntilLogged("power save sleep is blocked because of local interaction", scheduled, 90s);
    ASSERT_NE(ended, std::string::npos) << m_pProgram->err();
    const auto waited = std::chrono::steady_clock::now() - waitBegan;
    // 60 s without an answer, judged at the next question.
    EXPECT_GT(waited, 55s);
    EXPECT_LT(waited, 70s);
    // The sleep itself came at the end of the delay, from its own timer.
    EXPECT_TRUE(m_SystemService.last(CParams::m_u32IdTable[CParams::RTC_LOCAL_WAKE_UP_TIME]).has_value())
        << m_pProgram->err();
}
}  // namespace headless_process_test
