// ZelNonTA as a process under a private root whose board EEPROM says serial
// 42, level B3: the local display asks for the serial-number text.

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
#include <string>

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
        const auto end = std::chrono::steady_clock::now() + time;
        do
        {
            m_SystemService.pump(5ms);
            m_Display.pump(20ms);
        } while (std::chrono::steady_clock::now() < end);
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
    const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
    const std::string strCapture = (m_Root.path() / "capture.raw").string();
    m_pProgram = std::make_unique<CProgramProcess>(
        ZEL_NONTA_PATH, std::vector<std::string>{
                            "ZEL_ROOT=" + m_Root.path().string(),
                            "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix(),
                            std::string("ZEL_PORT_OFFSET=") + (pszOffset != nullptr ? pszOffset : "0"),
                            "ZEL_LOG_STDERR=1",
                            std::string("ALSA_CONFIG_PATH=") + ZEL_ALSA_SIM_CONF,
                            "ZEL_ALSA_CAPTURE=zelsim_capture:FILE=\"" + strCapture + "\"",
                            "ZEL_ALSA_VOICE=zelsim_capture",
                            "ZEL_ALSA_PLAYBACK=zelsim_playback",
                        });
    ASSERT_TRUE(m_pProgram->isSpawned());
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    while (!m_Display.isOpen() && std::chrono::steady_clock::now() < deadline && !m_pProgram->hasExited())
        pump(25ms);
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
        const auto answered = std::chrono::steady_clock::now() + 10s;
        while (!m_Display.last(u32Wire) && std::chrono::steady_clock::now() < answered)
            pump(25ms);
        const std::optional<std::vector<uint8_t>> text = m_Display.last(u32Wire);
        ASSERT_TRUE(text.has_value()) << m_pProgram->err();
        EXPECT_EQ(text->size(), 116u);
        EXPECT_STREQ(reinterpret_cast<const char*>(text->data()), c.pszText);
    }
    EXPECT_TRUE(std::filesystem::exists(m_Root / "/tmp/ZelEEprom.bin"));
    EXPECT_TRUE(std::filesystem::exists(m_Root / "/var/log/EEPromDataVALID.log"));
}
