// ZelNonTA as a process with a level-meter result left in its core database
// by an earlier run: the signal processing gets it back with its set-up, and
// the displays read its overload.

#include "BuildPaths.h"
#include "Core/Recording/SlmResultDataStorage.h"
#include "ProgramProcess.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace slm_result_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kAnswerDeadline = 10s;

class CSlmResultProcessTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    void start()
    {
        ASSERT_TRUE(m_SystemService.isBound());
        ASSERT_TRUE(m_Display.isBound());
        zeltest::createSimulatedSoundCard(m_Root);
        const std::filesystem::path capture = m_Root.path() / "capture.raw";
        std::ofstream(capture).close();
        m_pProgram =
            std::make_unique<CProgramProcess>(ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, capture));
        ASSERT_TRUE(m_pProgram->isSpawned());
        ASSERT_TRUE(pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline)) << m_pProgram->err();
    }

    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pProgram.get()}, [&] {
            m_SystemService.pump(5ms);
            m_Display.pump(20ms);
        });
    }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    std::filesystem::path m_CardFolder = m_Root / "/media/SdCard1";
    bool m_bFolder = std::filesystem::create_directories(m_CardFolder);
    CSystemServicePeer m_SystemService{m_CardFolder.string()};
    CLocalDisplayPeer m_Display;
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace

TEST_F(CSlmResultProcessTest, AStoredResultIsLoadedAtStart)
{
    // The earlier run's result, overloaded, in the core database of the root.
    auto pResult = std::make_unique<Qor_Engine::CSlmResult::SData>();
    std::memset(pResult.get(), 0, sizeof(*pResult));
    pResult->Setup.GeneralSetup.StartTime = 1714557600000LL;
    pResult->SpectrumData.RangeViolation = 2;
    pResult->WbData.Levels[Qor_Engine::CSlmLevelType::LAEQ] = 77.0f;
    std::filesystem::create_directories(m_Root / "/root");
    ASSERT_TRUE(Qor_Engine::CSlmResultDataStorage().write(*pResult));

    // The level meter's set-up request brings it back: read from the core
    // database and sent to the signal processing, before the displays open.
    start();
    // The displays may open before the program's last start-up lines have
    // come through its pipe.
    ASSERT_TRUE(pumpUntil(
        [&] { return m_pProgram->err().find("start-up synchronisation complete") != std::string::npos; }, 10s))
        << m_pProgram->err();
    const std::string strErr = m_pProgram->err();
    EXPECT_NE(strErr.find("Stored SLM result loaded and sent to the signal processing"), std::string::npos) << strErr;
    EXPECT_EQ(strErr.find("Loading SLM temp result failed"), std::string::npos) << strErr;
    EXPECT_LT(strErr.find("Stored SLM result loaded"), strErr.find("start-up synchronisation complete")) << strErr;

    // The overload of the loaded result is what a display asking now reads.
    const unsigned answers = m_Display.count(WIRE_MEASUREMENT_OVERLOAD);
    ASSERT_TRUE(m_Display.request(WIRE_MEASUREMENT_OVERLOAD));
    ASSERT_TRUE(pumpUntil([&] { return m_Display.count(WIRE_MEASUREMENT_OVERLOAD) > answers; }, kAnswerDeadline))
        << m_pProgram->err();
    const std::vector<uint8_t> overload = *m_Display.last(WIRE_MEASUREMENT_OVERLOAD);
    ASSERT_EQ(overload.size(), 4u);
    uint32_t u32Overload = 0;
    std::memcpy(&u32Overload, overload.data(), 4);
    EXPECT_EQ(u32Overload, 1u);
}
}  // namespace slm_result_process_test
