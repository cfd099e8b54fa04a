// ZelNonTA as a process under a private root whose board EEPROM says serial
// 42, level B3: the local display asks for the serial-number text.

#include "BuildPaths.h"
#include "CParams.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace identity_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

class CIdentityProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root / "/media/SdCard1");
        zeltest::createSimulatedSoundCard(m_Root);
        // Silence on the simulated card.
        std::ofstream(m_Root.path() / "capture.raw", std::ios::binary)
            .write(std::string(96000 * 16 * 30, '\0').data(), 96000 * 16 * 30);
        const std::filesystem::path nvmem = m_Root / "/sys/bus/nvmem/devices/1-00500/nvmem";
        std::filesystem::create_directories(nvmem.parent_path());
        zeltest::runPython("import hashlib, struct\n"
                           "img = bytearray(b'\\xff' * 32768)\n"
                           "img[0:64] = b'XH00' + struct.pack('<I', 1) + bytes(16) + struct.pack('<I', 192) + bytes(36)\n"
                           "img[64:128] = b'XI00' + struct.pack('<III', 0, 0, 42) + b'B3\\0\\0' + bytes(44)\n"
                           "img[128:192] = b'XF00' + bytes(60)\n"
                           "img[8:24] = hashlib.md5(bytes(img[24:192])).digest()\n"
                           "open(r'" + nvmem.string() + "', 'wb').write(img)\n");
    }
    void TearDown() override
    {
        m_pProgram.reset();
        zeltest::removeProgramQueues(m_Root.ipcPrefix().c_str());
    }

    void pump(std::chrono::milliseconds time)
    {
        zeltest::pumpFor(time, [&] {
            m_SystemService.pump(5ms);
            m_Display.pump(20ms);
        });
    }

    zeltest::CQueueQuotaLock m_QueueQuota;  // the program's queues take the user's queue memory
    zeltest::CTempRoot m_Root;
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    CLocalDisplayPeer m_Display;
    std::unique_ptr<CProgramProcess> m_pProgram;
};
}  // namespace

TEST_F(CIdentityProcessTest, TheDisplayGetsTheSerialTextFromTheBoard)
{
    ASSERT_TRUE(m_SystemService.isBound());
    ASSERT_TRUE(m_Display.isBound());
    m_pProgram = std::make_unique<CProgramProcess>(
        ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, m_Root.path() / "capture.raw"));
    ASSERT_TRUE(m_pProgram->isSpawned());
    zeltest::pumpUntil([&] { return m_Display.isOpen(); }, 40s, {m_pProgram.get()}, [&] { pump(25ms); });
    if (m_pProgram->err().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other processes)";
    ASSERT_TRUE(m_Display.isOpen()) << m_pProgram->err();

    struct SCase
    {
        Qor_Engine::CParams::Enum eParam;
        const char* pszText;
    };
    for (const SCase& c : {SCase{Qor_Engine::CParams::SERIAL_NO_STRING, "B7R-00042-B3"},
                           SCase{Qor_Engine::CParams::PROJECTS_FOLDER, "B7R-00042_Projects"}})
    {
        SCOPED_TRACE(c.pszText);
        const uint32_t u32Wire = Qor_Engine::CParams::m_u32IdTable[c.eParam];
        ASSERT_TRUE(m_Display.set(WIRE_PARAM_REQUEST, u32Wire));
        zeltest::pumpUntil([&] { return m_Display.last(u32Wire).has_value(); }, 10s, {}, [&] { pump(25ms); });
        const std::optional<std::vector<uint8_t>> text = m_Display.last(u32Wire);
        ASSERT_TRUE(text.has_value()) << m_pProgram->err();
        EXPECT_EQ(text->size(), 116u);
        EXPECT_STREQ(reinterpret_cast<const char*>(text->data()), c.pszText);
    }
    EXPECT_TRUE(std::filesystem::exists(m_Root / "/tmp/ZelEEprom.bin"));
    EXPECT_TRUE(std::filesystem::exists(m_Root / "/var/log/EEPromDataVALID.log"));
}

// A board without a readable EEPROM (a desktop run): the texts take their
// placeholders, and the missing serial number is one error of the run, not
// one per request of every peer.
TEST_F(CIdentityProcessTest, AMissingSerialNumberIsOneErrorOfTheRun)
{
    std::filesystem::remove(m_Root / "/sys/bus/nvmem/devices/1-00500/nvmem");
    ASSERT_TRUE(m_SystemService.isBound());
    ASSERT_TRUE(m_Display.isBound());
    m_pProgram = std::make_unique<CProgramProcess>(
        ZEL_NONTA_PATH, zeltest::simulatedCardEnvironment(m_Root, m_Root.path() / "capture.raw"));
    ASSERT_TRUE(m_pProgram->isSpawned());
    zeltest::pumpUntil([&] { return m_Display.isOpen(); }, 40s, {m_pProgram.get()}, [&] { pump(25ms); });
    if (m_pProgram->err().find("Failed to create queue") != std::string::npos)
        GTEST_SKIP() << "the program got no message queues (the user's queue memory is taken by other processes)";
    ASSERT_TRUE(m_Display.isOpen()) << m_pProgram->err();

    for (int iRound = 0; iRound < 3; ++iRound)
    {
        for (const auto& [eParam, pszText] : {std::pair{Qor_Engine::CParams::SERIAL_NO_STRING, "B7R-XXXXX-XX"},
                                              std::pair{Qor_Engine::CParams::PROJECTS_FOLDER, "B7R-XXXXX_Projects"}})
        {
            SCOPED_TRACE(pszText);
            const uint32_t u32Wire = Qor_Engine::CParams::m_u32IdTable[eParam];
            const unsigned uBefore = m_Display.count(u32Wire);
            ASSERT_TRUE(m_Display.set(WIRE_PARAM_REQUEST, u32Wire));
            zeltest::pumpUntil([&] { return m_Display.count(u32Wire) > uBefore; }, 10s, {}, [&] { pump(25ms); });
            const std::optional<std::vector<uint8_t>> text = m_Display.last(u32Wire);
            ASSERT_TRUE(text.has_value()) << m_pProgram->err();
            EXPECT_STREQ(reinterpret_cast<const char*>(text->data()), pszText);
        }
    }
    std::size_t nErrors = 0;
    std::istringstream lines(m_pProgram->err());
    for (std::string strLine; std::getline(lines, strLine);)
        nErrors += strLine.find("[ERROR]") != std::string::npos &&
                   strLine.find("Invalid serial number") != std::string::npos;
    EXPECT_EQ(nErrors, 1u) << m_pProgram->err();
}
}  // namespace identity_process_test
