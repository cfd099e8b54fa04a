// Frontis and ZelNonTA as real processes under one private root: the
// measurement program on the simulated sound card, the system service played
// by this test, Frontis on a file frame. The handshake must complete
// whichever program starts first; the screen then shows the level meter's
// frame around the screen the measurement program answered.
#include "Application/ApplicationApplication.h"
#include "BuildPaths.h"
#include "FakeInputDevices.h"
#include "FirstFrame.h"
#include "FreeTypeAdvance.h"
#include "ProgramProcess.h"
#include "ShadowFrameBuffer.h"
#include "SimPeers.h"
#include "TempRoot.h"
#include "fb/FrameBufferDevice.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <mqueue.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/wait.h>

namespace frontis_handshake_process_test
{
namespace
{
using namespace std::chrono_literals;
using Qor_Engine::SimPeers::Clock;
using Qor_Engine::SimPeers::CSystemServicePeer;
using zeltest::CProgramProcess;

// Start-up waits of the measurement program's signal processing included.
constexpr auto kHandshakeDeadline = 60s;

// The light scheme's colours (the measurement program reports none here).
constexpr uint32_t kMenuTopBar = 0x034D86;   // control bar and the tabs' band
constexpr uint32_t kStatusBar = 0x0060A9;    // the system display's strip
// The control bar's run-status text, left-aligned on the bar's colour.
constexpr KitRect kTitlePlate{{44, 720}, {179, 760}};
constexpr uint32_t kPlate = kMenuTopBar;

uint32_t rgbOf(const Qor_Engine::SShownFrame& frame, int32_t x, int32_t y)
{
    const uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * frame.uWidth + static_cast<size_t>(x)) * 4];
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

// Whether the frame shows the level meter's frame: the bands at their
// places, away from what the bars hold (the run state in the control bar's
// middle, the key's icon at its right).
bool showsTheFrame(const Qor_Engine::SShownFrame& frame)
{
    for (int32_t x : {0, 60, 380, 479})
    {
        for (int32_t y : {710, 755, 799})
            if (rgbOf(frame, x, y) != kMenuTopBar)
                return false;
        for (int32_t y : {90, 94})
            if (rgbOf(frame, x, y) != kMenuTopBar)
                return false;
    }
    for (int32_t x : {0, 100, 300, 479})
        for (int32_t y : {0, 20, 39})
            if (rgbOf(frame, x, y) != kStatusBar)
                return false;
    return true;
}

// Columns of the run-status area that are not the bar.
struct SInk
{
    int32_t iFirst = -1;
    int32_t iLast = -1;
};
SInk titleInk(const Qor_Engine::SShownFrame& frame)
{
    SInk ink;
    for (int32_t y = kTitlePlate.Point1.Y; y < kTitlePlate.Point2.Y; ++y)
        for (int32_t x = kTitlePlate.Point1.X; x < kTitlePlate.Point2.X; ++x)
            if (rgbOf(frame, x, y) != kPlate)
            {
                ink.iFirst = ink.iFirst < 0 ? x : std::min(ink.iFirst, x);
                ink.iLast = std::max(ink.iLast, x);
            }
    return ink;
}

// The keypad Frontis reads, a pipe under the test's root.
class CKeypadPipe : public displaytest::CFakeDevice
{
public:
    explicit CKeypadPipe(const zeltest::CTempRoot& root) : CFakeDevice(root, "/dev/input/event0") {}
    // Held as a finger holds it, as the input tool does: the keypad's reader
    // drops a press released within its chord window, and the main loop
    // looks at the held key once a pass. The hold is the input itself.
    void tap(uint16_t u16Code) const
    {
        write({event(EV_KEY, u16Code, 1)});
        std::this_thread::sleep_for(std::chrono::milliseconds(kTapMs));
        write({event(EV_KEY, u16Code, 0)});
    }
    static constexpr int kTapMs = 150;
};

// The control bar's rows as shown: the run state is all it draws.
std::vector<uint32_t> controlBar(const Qor_Engine::SShownFrame& frame)
{
    std::vector<uint32_t> pixels;
    for (int32_t y = 710; y < 800; ++y)
        for (int32_t x = 0; x < 480; ++x)
            pixels.push_back(rgbOf(frame, x, y));
    return pixels;
}

class FrontisHandshakeProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root / "/dev/snd");
        for (const char* pszNode : {"controlC0", "pcmC0D0c", "pcmC0D2p", "pcmC0D3c"})
            std::ofstream(m_Root / (std::string("/dev/snd/") + pszNode)).put('\0');
        std::filesystem::create_directories(m_Root / "/media/SdCard1");
        ASSERT_TRUE(Qor_Engine::createFileFrame(framePath(), 480, 800, 32));
        ASSERT_TRUE(m_SystemService.isBound());
    }
    void TearDown() override
    {
        m_pFrontis.reset();
        m_pMeasurement.reset();
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kSlaveSemName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kFrameSemName).c_str());
        // A killed Frontis leaves its receive queue, which holds on to the
        // user's queue memory until it is removed.
        ::mq_unlink(Qor_Engine::RuntimeEnv::ipcName("/Socket_Messages_Ui").c_str());
    }

    std::string framePath() const { return (m_Root / "/dev/fb0").string(); }

    void startMeasurement()
    {
        m_pMeasurement = std::make_unique<CProgramProcess>(
            ZEL_NONTA_PATH, std::vector<std::string>{
                                "ZEL_ROOT=" + m_Root.path().string(), "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix(),
                                std::string("ZEL_PORT_OFFSET=") + std::getenv("ZEL_PORT_OFFSET"), "ZEL_LOG_STDERR=1",
                                std::string("ALSA_CONFIG_PATH=") + ZEL_ALSA_SIM_CONF,
                                "ZEL_ALSA_CAPTURE=zelsim_capture:FILE=\"/dev/zero\"", "ZEL_ALSA_VOICE=zelsim_capture",
                                "ZEL_ALSA_PLAYBACK=zelsim_playback"});
        ASSERT_TRUE(m_pMeasurement->isSpawned());
    }
    void startFrontis()
    {
        m_pFrontis = std::make_unique<CProgramProcess>(
            ZEL_FRONTIS_PATH,
            std::vector<std::string>{"ZEL_ROOT=" + m_Root.path().string(), "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix()});
        ASSERT_TRUE(m_pFrontis->isSpawned());
        ASSERT_TRUE(pumpUntil([&] { return m_pFrontis->out().find("Surface rotation") != std::string::npos; }, 20s))
            << m_pFrontis->out();
    }
    // Plays the system service until the condition holds, a program ended or
    // the deadline passed.
    template <class Pred>
    bool pumpUntil(Pred done, Clock::duration deadline)
    {
        return zeltest::pumpUntil(done, deadline, {m_pMeasurement.get(), m_pFrontis.get()},
                                  [&] { m_SystemService.pump(20ms); });
    }
    std::optional<SInk> shownTitle()
    {
        Qor_Engine::SShownFrame frame;
        std::string strError;
        if (!Qor_Engine::readShownFrame(framePath(), frame, strError) || frame.rgba.empty())
            return std::nullopt;
        // While the black starting overlay is up there is no frame to see.
        if (!showsTheFrame(frame))
            return std::nullopt;
        const SInk ink = titleInk(frame);
        return ink.iFirst >= 0 ? std::optional<SInk>(ink) : std::nullopt;
    }
    // The probe points of the frame last shown, for a failure's message.
    std::string shownProbes() const
    {
        Qor_Engine::SShownFrame frame;
        std::string strError;
        if (!Qor_Engine::readShownFrame(framePath(), frame, strError) || frame.rgba.empty())
            return "no frame: " + strError;
        std::string strOut = "shown:";
        char sz[48];
        for (const KitPoint p : {KitPoint{0, 0}, KitPoint{300, 20}, KitPoint{240, 92}, KitPoint{100, 755}, KitPoint{479, 799}, KitPoint{30, 430}, KitPoint{240, 300}, KitPoint{0, 90}, KitPoint{479, 94}, KitPoint{0, 710}})
        {
            std::snprintf(sz, sizeof sz, " (%d, %d) #%06X", p.X, p.Y, rgbOf(frame, p.X, p.Y));
            strOut += sz;
        }
        return strOut + "\n";
    }
    std::string logs() const
    {
        return shownProbes() + "Frontis:\n" + (m_pFrontis ? m_pFrontis->out() : std::string()) + "\nZelNonTA:\n" +
               (m_pMeasurement ? m_pMeasurement->err() : std::string());
    }

    // The user's queue memory is shared by every process on the machine; a
    // measurement program without its queues cannot take part at all.
    bool measurementLacksQueues() const
    {
        return m_pMeasurement && m_pMeasurement->err().find("Failed to create queue") != std::string::npos;
    }

    void expectTheLevelMetersFirstScreenAndEnd()
    {
        const bool bShown = pumpUntil([&] { return shownTitle().has_value(); }, kHandshakeDeadline);
        if (!bShown && measurementLacksQueues())
            GTEST_SKIP() << "the measurement program got no message queues (the user's queue memory is taken by "
                            "other processes); run again alone";
        ASSERT_TRUE(bShown) << logs();
        // The level meter's bar under its first screen says "READY", inked
        // inside its advance.
        const int32_t iAdvance = displaytest::freeTypeAdvance(ResFontT5, "READY");
        ASSERT_GT(iAdvance, 0);
        // The first frame with ink may be caught before the whole title is
        // in, or while the bar still shows its layout from before the
        // measurement program's first values (a time and buttons, no READY).
        std::optional<SInk> shown;
        const auto readsReady = [&] {
            shown = shownTitle();
            return shown && shown->iLast - shown->iFirst > iAdvance / 2 && shown->iLast - shown->iFirst <= iAdvance + 2;
        };
        const bool bReady = pumpUntil(readsReady, 10s);
        ASSERT_TRUE(shown.has_value()) << "no run state\n" << logs();
        ASSERT_TRUE(bReady) << "no READY: ink from " << shown->iFirst << " to " << shown->iLast << ", READY's advance "
                            << iAdvance << "\n" << logs();
        const SInk ink = *shown;

        // The snapshot tool shows the same.
        const std::string strPng = (m_Root.path() / "shot.png").string();
        CProgramProcess snapshot(ZEL_FRONTIS_SNAPSHOT_PATH, {"ZEL_ROOT=" + m_Root.path().string()}, {strPng});
        ASSERT_TRUE(snapshot.waitForExit(10s));
        ASSERT_EQ(snapshot.status(), 0) << snapshot.err();
        KitPngImage image;
        ASSERT_TRUE(KitReadPng(strPng, image));
        const uint8_t* pInk = nullptr;
        for (int32_t x = ink.iFirst; x <= ink.iLast && !pInk; ++x)
            for (int32_t y = kTitlePlate.Point1.Y; y < kTitlePlate.Point2.Y && !pInk; ++y)
                if (image.At(x, y)[0] > 0x80)
                    pInk = image.At(x, y);
        EXPECT_NE(pInk, nullptr);

        // The start key, released, starts a measurement: the control bar
        // changes, its title to the run state.
        const auto bar = [&] {
            Qor_Engine::SShownFrame frame;
            std::string strError;
            return Qor_Engine::readShownFrame(framePath(), frame, strError) && !frame.rgba.empty() && showsTheFrame(frame)
                       ? controlBar(frame)
                       : std::vector<uint32_t>{};
        };
        const std::vector<uint32_t> idle = bar();
        ASSERT_FALSE(idle.empty());
        m_Keypad.tap(50);
        EXPECT_TRUE(pumpUntil(
            [&] {
                const auto now = bar();
                return !now.empty() && now != idle && !readsReady();
            },
            30s))
            << "no run state after the start key\n" << logs();
        // The stop key stops it: the run state reads READY again. Only the
        // title is looked at: the rest of the bar, captured just after READY
        // first showed, may still have been waiting for a value then.
        m_Keypad.tap(53);
        EXPECT_TRUE(pumpUntil(readsReady, 30s)) << "still running after the stop key\n" << logs();

        // The global-shutdown word ends Frontis, SIGTERM the measurement program.
        SlaveInfo* pInfo = ShadowFrameBuffer_MapControlBlock();
        ASSERT_NE(pInfo, nullptr);
        pInfo->GlobalShutdown = 1;
        ASSERT_TRUE(m_pFrontis->waitForExit(10s));
        EXPECT_TRUE(WIFEXITED(m_pFrontis->status()));
        EXPECT_EQ(WEXITSTATUS(m_pFrontis->status()), 187);
        ::munmap(pInfo, sizeof(SlaveInfo));
        m_pMeasurement->signal(SIGTERM);
        ASSERT_TRUE(m_pMeasurement->waitForExit(20s));
        EXPECT_TRUE(WIFEXITED(m_pMeasurement->status()));
        EXPECT_EQ(WEXITSTATUS(m_pMeasurement->status()), 0) << m_pMeasurement->err();
    }

    zeltest::CTempRoot m_Root;
    CKeypadPipe m_Keypad{m_Root};
    // Bound before the measurement program starts, so nothing it sends is lost.
    CSystemServicePeer m_SystemService{(m_Root / "/media/SdCard1").string()};
    std::unique_ptr<CProgramProcess> m_pMeasurement;
    std::unique_ptr<CProgramProcess> m_pFrontis;
};

TEST_F(FrontisHandshakeProcessTest, FrontisFirst)
{
    startFrontis();
    // Nothing to show before the measurement program answers.
    ASSERT_TRUE(displaytest::waitForFirstFrame(*m_pFrontis, framePath())) << m_pFrontis->out();
    EXPECT_FALSE(shownTitle().has_value());
    // The starting overlay, black from corner to corner.
    Qor_Engine::SShownFrame frame;
    std::string strError;
    ASSERT_TRUE(Qor_Engine::readShownFrame(framePath(), frame, strError)) << strError;
    EXPECT_EQ(rgbOf(frame, 0, 0), 0u);
    EXPECT_EQ(rgbOf(frame, 479, 799), 0u);
    startMeasurement();
    expectTheLevelMetersFirstScreenAndEnd();
}

TEST_F(FrontisHandshakeProcessTest, MeasurementProgramFirst)
{
    startMeasurement();
    // Its displays open before Frontis exists: its announcement reaches
    // nobody, and Frontis must ask again once linked.
    const bool bOpen = pumpUntil([&] { return m_pMeasurement->err().find("displays open") != std::string::npos; }, kHandshakeDeadline);
    if (!bOpen && measurementLacksQueues())
        GTEST_SKIP() << "the measurement program got no message queues (the user's queue memory is taken by other "
                        "processes); run again alone";
    ASSERT_TRUE(bOpen) << logs();
    startFrontis();
    expectTheLevelMetersFirstScreenAndEnd();
}
}  // namespace
}  // namespace frontis_handshake_process_test
