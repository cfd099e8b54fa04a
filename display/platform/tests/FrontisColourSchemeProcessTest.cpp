// Frontis as a process under a private root, on a file frame, linked to a
// measurement program that this test plays: the screen follows the colour
// scheme the measurement program reports, as the snapshot tool shows it.
#include "Application/ApplicationApplication.h"
#include "BuildPaths.h"
#include "MeasurementSidePeer.h"
#include "PollUntil.h"
#include "ProgramProcess.h"
#include "ShadowFrameBuffer.h"
#include "TempRoot.h"
#include "fb/FrameBufferDevice.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <mqueue.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/wait.h>

namespace frontis_colour_scheme_process_test
{
namespace
{
using namespace std::chrono_literals;
using zeltest::CProgramProcess;

constexpr uint32_t kCoreIsStarted = 228;
constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kColorScheme = 223;

struct SRgb
{
    uint8_t R, G, B;
    bool operator==(const SRgb&) const = default;
};

SRgb rgbAt(const KitPngImage& image, int32_t x, int32_t y)
{
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

class FrontisColourSchemeProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root.path() / "dev");
        ASSERT_TRUE(Qor_Engine::createFileFrame((m_Root.path() / "dev/fb0").string(), 480, 800, 32));
    }
    void TearDown() override
    {
        if (m_pFrontis)
            m_pFrontis->signal(SIGKILL);
        m_pFrontis.reset();
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kSlaveSemName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kFrameSemName).c_str());
        // A killed Frontis leaves its receive queue, which holds on to the
        // user's queue memory until it is removed.
        ::mq_unlink(Qor_Engine::RuntimeEnv::ipcName("/Socket_Messages_Ui").c_str());
    }

    bool snapshot(KitPngImage& image) const
    {
        const std::string strPng = (m_Root.path() / "shot.png").string();
        CProgramProcess tool(ZEL_FRONTIS_SNAPSHOT_PATH, {"ZEL_ROOT=" + m_Root.path().string()}, {strPng});
        return tool.waitForExit(10s) && WIFEXITED(tool.status()) && WEXITSTATUS(tool.status()) == 0 &&
               KitReadPng(strPng, image);
    }
    // Polls the snapshot until the screen area shows the background and the
    // frame's status strip its colour; the last snapshot stays in m_Shot.
    bool waitForScheme(SRgb background, SRgb strip)
    {
        return zeltest::pollUntil(
            [&] {
                return snapshot(m_Shot) && rgbAt(m_Shot, 240, 300) == background && rgbAt(m_Shot, 5, 300) == background &&
                       rgbAt(m_Shot, 0, 0) == strip && rgbAt(m_Shot, 479, 20) == strip;
            },
            10s);
    }
    std::string shown() const
    {
        const SRgb c = rgbAt(m_Shot, 240, 300);
        const SRgb s = rgbAt(m_Shot, 0, 0);
        return "screen " + std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + ", strip " +
               std::to_string(s.R) + "," + std::to_string(s.G) + "," + std::to_string(s.B) +
               "\nFrontis:\n" + (m_pFrontis ? m_pFrontis->out() : std::string());
    }

    zeltest::CTempRoot m_Root;
    displaytest::CMeasurementSide m_MeasurementSide;
    std::unique_ptr<CProgramProcess> m_pFrontis;
    KitPngImage m_Shot;
};

TEST_F(FrontisColourSchemeProcessTest, TheScreenFollowsTheReportedScheme)
{
    m_pFrontis = std::make_unique<CProgramProcess>(
        ZEL_FRONTIS_PATH,
        std::vector<std::string>{"ZEL_ROOT=" + m_Root.path().string(), "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix()});
    ASSERT_TRUE(zeltest::pollUntil(
        [&] { return m_pFrontis->out().find("Surface rotation") != std::string::npos || m_pFrontis->hasExited(); },
        20s));
    ASSERT_FALSE(m_pFrontis->hasExited()) << m_pFrontis->out();

    // The handshake and the level meter's first screen in its frame, white
    // with a blue strip until a scheme is reported.
    ASSERT_TRUE(m_MeasurementSide.sendValue(kCoreIsStarted, 0));
    ASSERT_TRUE(m_MeasurementSide.send(kScreenFocusSelect, {1, 0, 0, 0, 0, 0, 0, 0}));
    constexpr SRgb kWhite{0xFF, 0xFF, 0xFF};
    constexpr SRgb kLightStrip{0x00, 0x60, 0xA9};
    ASSERT_TRUE(waitForScheme(kWhite, kLightStrip)) << shown();

    const std::pair<uint32_t, std::pair<SRgb, SRgb>> aSchemes[] = {
        {1, {{0x03, 0x4D, 0x86}, {0x01, 0x70, 0xB4}}},  // BLUE_DARK
        {0, {{0x1C, 0x1C, 0x1C}, {0x5B, 0x5B, 0x5B}}},  // BLACK_DARK
        {2, {kWhite, kLightStrip}},                    // BLUE_LIGHT
    };
    for (const auto& [u32Scheme, colours] : aSchemes)
    {
        SCOPED_TRACE(u32Scheme);
        ASSERT_TRUE(m_MeasurementSide.sendValue(kColorScheme, u32Scheme));
        EXPECT_TRUE(waitForScheme(colours.first, colours.second)) << shown();
    }
    EXPECT_FALSE(m_pFrontis->hasExited());
}
}  // namespace
}  // namespace frontis_colour_scheme_process_test
