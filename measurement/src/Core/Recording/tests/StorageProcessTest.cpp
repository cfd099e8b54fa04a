// ZelNonTA as a process with the system service and the local display played
// on their socket pairs: a start is refused without a medium or without room
// on it, and the recording thread reports the medium's size and free space
// to the system service. The medium's free space comes from a description
// beside its folder under the test's root.

#include "BuildPaths.h"
#include "ProgramProcess.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace storage_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kAnswerDeadline = 10s;
constexpr auto kStorageInfoDeadline = 25s;  // the space query runs every 10 s

// Popup windows 17 (start refused, no medium) and 18 (start refused, medium
// full) on the wire.
constexpr uint32_t WIRE_POPUP_STORAGE_MISSING = 12;
constexpr uint32_t WIRE_POPUP_STORAGE_FULL = 13;

class CStorageProcessTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    // The system service announces a card in the folder, or none.
    void start(bool bCard)
    {
        m_pSystemService = std::make_unique<CSystemServicePeer>(bCard ? m_CardFolder.string() : std::string());
        ASSERT_TRUE(m_pSystemService->isBound());
        ASSERT_TRUE(m_Display.isBound());
        // The simulated sound card, silent: the displays open once the
        // signal processing is set up.
        zeltest::createSimulatedSoundCard(m_Root);
        const std::filesystem::path capture = m_Root.path() / "capture.raw";
        std::ofstream(capture).close();
        m_pProgram =
            std::make_unique<CProgramProcess>(ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, capture));
        ASSERT_TRUE(m_pProgram->isSpawned());
        ASSERT_TRUE(pumpUntil([&] { return m_Display.isOpen(); }, kDisplaysOpenDeadline)) << m_pProgram->err();
    }

    void describeCard(const std::string& strDescription)
    {
        std::ofstream(m_CardFolder.string() + ".space") << strDescription;
    }

    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pProgram.get()}, [&] {
            m_pSystemService->pump(5ms);
            m_Display.pump(20ms);
        });
    }

    // A start from the display; the popup it brought and the run status
    // afterwards.
    void startRefusedWith(uint32_t u32Window)
    {
        ASSERT_TRUE(m_Display.set(WIRE_UI_RUNSTAT_EVENT, RUNSTAT_START));
        const std::string strRefused = "refused to start measurement: no storage available";
        ASSERT_TRUE(pumpUntil([&] { return m_pProgram->err().find(strRefused) != std::string::npos; }, kAnswerDeadline))
            << m_pProgram->err();
        // The display asks for the popup its screen focus announced, and for
        // the run status, which has stayed "Stopped".
        m_Display.request(WIRE_POPUP_OPEN);
        ASSERT_TRUE(pumpUntil([&] { return m_Display.popup().has_value(); }, kAnswerDeadline)) << m_pProgram->err();
        EXPECT_EQ(m_Display.popup()->u32Window, u32Window);
        m_Display.request(WIRE_RUN_STATUS);
        const std::size_t statusCount = m_Display.runStatusHistory().size();
        ASSERT_TRUE(pumpUntil([&] { return m_Display.runStatusHistory().size() > statusCount; }, kAnswerDeadline));
        for (uint32_t u32Status : m_Display.runStatusHistory())
            EXPECT_EQ(runStatusText(u32Status), "Stopped");
    }

    zeltest::CQueueQuotaLock m_QueueQuota;
    zeltest::CTempRoot m_Root;
    std::filesystem::path m_CardFolder = m_Root / "/media/SdCard1";
    bool m_bFolder = std::filesystem::create_directories(m_CardFolder);
    CLocalDisplayPeer m_Display;
    std::unique_ptr<CSystemServicePeer> m_pSystemService;
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace

TEST_F(CStorageProcessTest, ACardWithFortyMebibytesFreeRefusesTheStartAndItsSpaceIsReported)
{
    describeCard("total 1073741824\nfree 41943040\n");
    start(true);
    startRefusedWith(WIRE_POPUP_STORAGE_FULL);

    // Every 10 s the recording thread tells the system service the card's
    // size and free space; 0 and 0 once they cannot be read.
    ASSERT_TRUE(pumpUntil([&] { return !m_pSystemService->storageInfos().empty(); }, kStorageInfoDeadline))
        << m_pProgram->err();
    EXPECT_EQ(m_pSystemService->storageInfos().back().f32Capacity, 1073741824.0f);
    EXPECT_EQ(m_pSystemService->storageInfos().back().f32Free, 41943040.0f);
    describeCard("fail\n");
    const std::size_t reports = m_pSystemService->storageInfos().size();
    ASSERT_TRUE(pumpUntil([&] { return m_pSystemService->storageInfos().size() > reports; }, kStorageInfoDeadline));
    EXPECT_EQ(m_pSystemService->storageInfos().back().f32Capacity, 0.0f);
    EXPECT_EQ(m_pSystemService->storageInfos().back().f32Free, 0.0f);
}

TEST_F(CStorageProcessTest, WithoutACardTheStartIsRefusedForTheMissingMedium)
{
    start(false);
    startRefusedWith(WIRE_POPUP_STORAGE_MISSING);
}
}  // namespace storage_process_test
