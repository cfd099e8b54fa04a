// The calculation server's state on the displays: ZelNonTA on the simulated
// card, ZelSimCalcServer as the server in a process of its own, the local
// display and the system service played beside them. What the display is
// sent of the server's state is recorded in the order it came.

#include "BuildPaths.h"
#include "CParams.h"
#include "ProgramProcess.h"
#include "SimPeers.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/MeasFunction.h"
#include "tests/SimulatedCardProcessTest.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace end_to_end_calc_server_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using Qor_Engine::CParams;
using zeltest::CProgramProcess;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kServerDeadline = 20s;
constexpr uint32_t kWireMeasFunction = 3;

uint32_t wireOf(CParams::Enum eParam)
{
    return CParams::m_u32IdTable[eParam];
}

class CEndToEndCalcServerTest : public zeltest::CSimulatedCardProcessTest
{
protected:
    void SetUp() override
    {
        CSimulatedCardProcessTest::SetUp();
        m_Display.onDatagram = [this](const SDatagram& d) {
            if (d.u32Wire == wireOf(CParams::DOTNETSVR_STATUS) && d.payload.size() == 4)
                m_au32ServerStatus.push_back(d.u32());
            else if (d.u32Wire == wireOf(CParams::DOTNETSVR_NXR_CALC_STATUS) && d.payload.size() == 4)
                m_au32CalcStatus.push_back(d.u32());
            else if (d.u32Wire == wireOf(CParams::DOTNETSVR_NXR_STATUS_STRING))
                m_astrText.emplace_back(reinterpret_cast<const char*>(d.payload.data()),
                                        strnlen(reinterpret_cast<const char*>(d.payload.data()), d.payload.size()));
        };
    }
    void TearDown() override
    {
        m_pServer.reset();
        CSimulatedCardProcessTest::TearDown();
    }

    std::vector<uint32_t> m_au32ServerStatus;
    std::vector<uint32_t> m_au32CalcStatus;
    std::vector<std::string> m_astrText;
    std::unique_ptr<CProgramProcess> m_pServer;
};
}  // namespace

// The server comes while the displays are open: they see it ready, then
// each state of a calculation that a new room volume asks for, and what a
// display asks of the server is answered by the server's own state.
TEST_F(CEndToEndCalcServerTest, TheDisplaysFollowTheServerAndAreAnsweredFromIt)
{
    using Qor_Engine::CDotNetSvrNXRCalcStatus;
    using Qor_Engine::CDotNetSvrStatus;
    ASSERT_EQ(zeltest::writeToneCapture(m_CaptureFile), "");
    startProgram();
    const bool bOpen = pumpUntil([&] { return m_Display.isOpen() && m_SystemService.isSynced(); },
                                 kDisplaysOpenDeadline);
    if (log().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << log();
    ASSERT_TRUE(m_SystemService.set(kWireMeasFunction,
                                    Qor_Engine::CMeasFunction::m_u32IdTable[Qor_Engine::CMeasFunction::SOUND_INSULATION]));
    pump(2s);

    m_pServer = std::make_unique<CProgramProcess>(
        ZEL_SIM_CALC_SERVER_PATH, std::vector<std::string>{"ZEL_ROOT=" + m_Root.path().string(),
                                                           "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix()});
    ASSERT_TRUE(m_pServer->isSpawned());
    ASSERT_TRUE(pumpUntil([&] { return !m_au32ServerStatus.empty(); }, kServerDeadline))
        << m_pServer->out() << log();
    EXPECT_EQ(m_au32ServerStatus, (std::vector<uint32_t>{CDotNetSvrStatus::m_u32IdTable[CDotNetSvrStatus::READY]}));

    // A new receiving-room volume (50 m³, a measured value) asks for a
    // calculation: the set-up, then the calculation, which the
    // post-processing reports once more when it is done.
    std::vector<uint8_t> volume(8, 0);
    const uint32_t u32Volume = std::bit_cast<uint32_t>(50.0f), u32Attr = 0x04010000;
    std::memcpy(volume.data(), &u32Volume, 4);
    std::memcpy(volume.data() + 4, &u32Attr, 4);
    ASSERT_TRUE(m_Display.set(wireOf(CParams::SI_RECEIVING_ROOM_VOLUME_UI), volume));
    const auto id = [](CDotNetSvrNXRCalcStatus::Enum e) { return CDotNetSvrNXRCalcStatus::m_u32IdTable[e]; };
    const std::vector<uint32_t> kaCalculation = {id(CDotNetSvrNXRCalcStatus::SETUP_OK),
                                                 id(CDotNetSvrNXRCalcStatus::CALC_OK),
                                                 id(CDotNetSvrNXRCalcStatus::CALC_OK)};
    ASSERT_TRUE(pumpUntil([&] { return m_au32CalcStatus.size() >= kaCalculation.size(); }, kServerDeadline))
        << m_pServer->out() << log();
    pump(500ms);
    EXPECT_EQ(m_au32CalcStatus, kaCalculation) << m_pServer->out();

    // The display asks: the post-processing asks the server, whose answers
    // reach the display.
    m_au32CalcStatus.clear();
    ASSERT_TRUE(m_Display.request(wireOf(CParams::DOTNETSVR_NXR_CALC_STATUS)));
    ASSERT_TRUE(pumpUntil([&] { return !m_au32CalcStatus.empty(); }, kServerDeadline)) << m_pServer->out() << log();
    EXPECT_EQ(m_au32CalcStatus, (std::vector<uint32_t>{id(CDotNetSvrNXRCalcStatus::CALC_OK)}));
    ASSERT_TRUE(m_Display.request(wireOf(CParams::DOTNETSVR_NXR_STATUS_STRING)));
    ASSERT_TRUE(pumpUntil([&] { return !m_astrText.empty(); }, kServerDeadline)) << m_pServer->out() << log();
    EXPECT_EQ(m_astrText, (std::vector<std::string>{"NXR: Calculation OK"}));
}
}  // namespace end_to_end_calc_server_test
