// ZelNonTA as a process with a frame buffer under its root: a screenshot the
// local display asks for on a general screen lands as a PNG in the card's
// general screenshot folder, named without a sub-index, with the frame
// buffer's pixels, and its success
// goes to the system service, which shows it on the displays.

#include "BuildPaths.h"
#include "ProgramProcess.h"
#include "PythonOracle.h"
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

namespace screenshot_process_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine::SimPeers;
using zeltest::CProgramProcess;

constexpr auto kDisplaysOpenDeadline = 40s;
constexpr auto kScreenshotDeadline = 30s;

constexpr uint32_t WIRE_STORE_SCREEN_SHOT = 180;
constexpr uint32_t WIRE_STORE_SCREEN_SHOT_SUCCESS = 345;

class CScreenshotProcessTest : public ::testing::Test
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

    // A 32-bit frame buffer of 4 x 2 pixels, red in bits 16..23, green in
    // 8..15 and blue in 0..7, its first two pixels given.
    void frameBuffer(uint32_t u32First, uint32_t u32Second)
    {
        std::filesystem::create_directories(m_Root / "/dev");
        std::vector<uint32_t> au32Pixels(8, 0);
        au32Pixels[0] = u32First;
        au32Pixels[1] = u32Second;
        std::ofstream(m_Root / "/dev/fb0", std::ios::binary)
            .write(reinterpret_cast<const char*>(au32Pixels.data()), 32);
        std::ofstream(m_Root / "/dev/fb0.info") << "xres 4\nyres 2\nbpp 32\nline 16\n"
                                                << "red 16 8\ngreen 8 8\nblue 0 8\n";
    }

    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pProgram.get()}, [&] {
            m_SystemService.pump(5ms);
            m_Display.pump(20ms);
        });
    }

    std::vector<std::filesystem::path> screenshots() const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_CardFolder))
            if (entry.path().extension() == ".png")
                found.push_back(entry.path());
        return found;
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

TEST_F(CScreenshotProcessTest, AGeneralScreenshotIsAPngOfTheFrameBuffer)
{
    frameBuffer(0x00FF8040, 0x000000FF);
    start();
    if (HasFatalFailure())
        return;

    // The card may not be known yet when the display first asks: a refused
    // screenshot answers false and is asked for again.
    bool bSuccess = false;
    const auto end = Clock::now() + kScreenshotDeadline;
    while (!bSuccess && Clock::now() < end)
    {
        const unsigned answers = m_SystemService.count(WIRE_STORE_SCREEN_SHOT_SUCCESS);
        ASSERT_TRUE(m_Display.set(WIRE_STORE_SCREEN_SHOT, 1));
        ASSERT_TRUE(pumpUntil([&] { return m_SystemService.count(WIRE_STORE_SCREEN_SHOT_SUCCESS) > answers; }, 10s))
            << m_pProgram->err();
        const std::vector<uint8_t> answer = *m_SystemService.last(WIRE_STORE_SCREEN_SHOT_SUCCESS);
        ASSERT_EQ(answer.size(), 4u);
        uint32_t u32Answer = 0;
        std::memcpy(&u32Answer, answer.data(), 4);
        bSuccess = u32Answer == 1;
        if (!bSuccess)
            m_SystemService.pump(500ms);
    }
    ASSERT_TRUE(bSuccess) << m_pProgram->err();
    // The system service also hears of the request itself, to show it.
    EXPECT_GE(m_SystemService.count(WIRE_STORE_SCREEN_SHOT), 1u);

    const std::vector<std::filesystem::path> shots = screenshots();
    ASSERT_EQ(shots.size(), 1u) << m_pProgram->err();
    // The measurement name of the moment with the name part and no sub-index.
    const std::string strName = shots[0].filename().string();
    EXPECT_TRUE(strName.ends_with("_SLM_0001_screenshot.png")) << strName;
    EXPECT_EQ(shots[0].parent_path().filename(), "#General_Screenshots");

    const zeltest::SPythonResult decoded = zeltest::runPythonScript(R"(
import struct, sys, zlib
b = open(sys.argv[1], "rb").read()
assert b[:8] == b"\x89PNG\r\n\x1a\n"
pos, idat, ihdr = 8, b"", None
while pos < len(b):
    n, = struct.unpack(">I", b[pos:pos + 4]); t = b[pos + 4:pos + 8]; d = b[pos + 8:pos + 8 + n]
    if t == b"IHDR": ihdr = struct.unpack(">IIBB", d[:10])
    if t == b"IDAT": idat += d
    pos += 12 + n
raw = zlib.decompress(idat)
assert raw[0] == 0, "the first row is not filtered"
print(ihdr, list(raw[1:7]))
)",
                                                                    {shots[0].string()});
    EXPECT_EQ(decoded.iExitCode, 0) << decoded.strOutput;
    EXPECT_EQ(decoded.strOutput, "(4, 2, 8, 2) [255, 128, 64, 0, 0, 255]\n");
}
}  // namespace screenshot_process_test
