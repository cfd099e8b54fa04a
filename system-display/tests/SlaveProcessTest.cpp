// The slave platform against the real master, as processes under one private
// root: Frontis on a file frame, linked to a measurement program that this
// test plays, and the test slave drawing into the shared frame. The input
// control status decides whose screen shows and who takes the keys.
#include "BuildPaths.h"
#include "MeasurementSidePeer.h"
#include "PollUntil.h"
#include "ProgramProcess.h"
#include "RawPeer.h"
#include "ShadowFrameBuffer.h"
#include "SlaveDisplay.h"
#include "TempRoot.h"
#include "fb/FrameBufferDevice.h"
#include "kit/testing/KitHarness.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <linux/input.h>
#include <mqueue.h>
#include <semaphore.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace slave_process_test
{
namespace
{
using namespace std::chrono_literals;
using zeltest::CProgramProcess;
namespace SocketPath = Qor_Engine::SocketPath;

constexpr uint32_t kCoreIsStarted = 228;
constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kInputControlStatus = 307;

struct SRgb
{
    uint8_t R, G, B;
    bool operator==(const SRgb&) const = default;
};
constexpr SRgb kRed{0xFF, 0, 0};
constexpr SRgb kBlue{0, 0, 0xFF};
constexpr SRgb kGreen{0, 0xFF, 0};
constexpr SRgb kYellow{0xFF, 0xFF, 0};

// A pixel the snapshot must show (or must not, bIs false).
struct SProbe
{
    int32_t X, Y;
    SRgb Colour;
    bool bIs = true;
};

class SlaveProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root.path() / "dev/input");
        ASSERT_TRUE(Qor_Engine::createFileFrame((m_Root.path() / "dev/fb0").string(), 480, 800, 32));
        // The keypad both programs read: a pipe, held open at both ends here.
        const std::string strKeypad = (m_Root.path() / "dev/input/event0").string();
        ASSERT_EQ(::mkfifo(strKeypad.c_str(), 0600), 0);
        m_iKeypadReader = ::open(strKeypad.c_str(), O_RDONLY | O_NONBLOCK);
        m_iKeypadWriter = ::open(strKeypad.c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(m_iKeypadWriter, 0);
    }
    void TearDown() override
    {
        m_pSlave.reset();
        m_pFrontis.reset();
        ::close(m_iKeypadReader);
        ::close(m_iKeypadWriter);
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kSlaveSemName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kFrameSemName).c_str());
        ::mq_unlink(Qor_Engine::RuntimeEnv::ipcName("/Socket_Messages_Ui").c_str());
    }

    std::unique_ptr<CProgramProcess> start(const char* pszPath, const std::vector<std::string>& args, const char* pszReady)
    {
        auto pProgram = std::make_unique<CProgramProcess>(
            pszPath, std::vector<std::string>{"ZEL_ROOT=" + m_Root.path().string(), "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix()}, args);
        EXPECT_TRUE(waitForOutput(*pProgram, pszReady)) << pszPath << ":\n" << pProgram->out();
        return pProgram;
    }
    static bool waitForOutput(CProgramProcess& program, const std::string& strText, std::chrono::milliseconds deadline = 20s)
    {
        return zeltest::pollUntil([&] { return program.out().find(strText) != std::string::npos || program.hasExited(); }, deadline) &&
               program.out().find(strText) != std::string::npos;
    }
    void press(uint16_t u16Code, int32_t iValue) const
    {
        input_event e{};
        e.type = EV_KEY;
        e.code = u16Code;
        e.value = iValue;
        ASSERT_EQ(::write(m_iKeypadWriter, &e, sizeof(e)), static_cast<ssize_t>(sizeof(e)));
    }
    // Bytes of the keypad that no program has read yet.
    int keypadUnread() const
    {
        int iBytes = -1;
        ::ioctl(m_iKeypadReader, FIONREAD, &iBytes);
        return iBytes;
    }
    // Frontis's screen as the snapshot tool writes it.
    bool snapshot(KitPngImage& image) const
    {
        const std::string strPng = (m_Root.path() / "shot.png").string();
        CProgramProcess tool(ZEL_FRONTIS_SNAPSHOT_PATH, {"ZEL_ROOT=" + m_Root.path().string()}, {strPng});
        return tool.waitForExit(10s) && WIFEXITED(tool.status()) && WEXITSTATUS(tool.status()) == 0 && KitReadPng(strPng, image);
    }
    static bool holds(const KitPngImage& image, const std::vector<SProbe>& probes)
    {
        for (const SProbe& p : probes)
        {
            const uint8_t* pPixel = image.At(p.X, p.Y);
            if ((SRgb{pPixel[0], pPixel[1], pPixel[2]} == p.Colour) != p.bIs)
                return false;
        }
        return true;
    }
    // Polls the snapshot until every probe holds.
    bool waitForScreen(const std::vector<SProbe>& probes, std::chrono::milliseconds deadline = 10s) const
    {
        return zeltest::pollUntil(
            [&] {
                KitPngImage image;
                return snapshot(image) && holds(image, probes);
            },
            deadline);
    }
    std::string logs() const
    {
        return "Frontis:\n" + (m_pFrontis ? m_pFrontis->out() : std::string()) + "\nslave:\n" + (m_pSlave ? m_pSlave->out() : std::string());
    }

    zeltest::CTempRoot m_Root;
    displaytest::CMeasurementSide m_MeasurementSide;
    int m_iKeypadReader = -1;
    int m_iKeypadWriter = -1;
    std::unique_ptr<CProgramProcess> m_pFrontis;
    std::unique_ptr<CProgramProcess> m_pSlave;
};

TEST_F(SlaveProcessTest, TheSlavesFrameAndTheKeysGoWhereTheInputControlSays)
{
    m_pFrontis = start(ZEL_FRONTIS_PATH, {}, "Surface rotation");
    ASSERT_FALSE(m_pFrontis->hasExited()) << logs();
    // The handshake, then the level meter's first screen.
    ASSERT_TRUE(m_MeasurementSide.sendValue(kCoreIsStarted, 0));
    ASSERT_TRUE(m_MeasurementSide.send(kScreenFocusSelect, {1, 0, 0, 0, 0, 0, 0, 0}));
    m_pSlave = start(ZEL_PAVO_TEST_SLAVE_PATH, {"0,0,480,800,FF0000", "10,10,20,20,0000FF"}, "ready\n");
    ASSERT_FALSE(m_pSlave->hasExited()) << logs();

    // Shown: red over the whole screen, the blue square at (10, 10).
    ASSERT_TRUE(m_MeasurementSide.sendValue(kInputControlStatus, 1));
    const std::vector<SProbe> slaveScreen{{0, 0, kRed},    {479, 0, kRed},   {0, 799, kRed},   {479, 799, kRed},  {240, 400, kRed},
                                          {10, 10, kBlue}, {29, 10, kBlue},  {10, 29, kBlue},  {29, 29, kBlue},   {9, 9, kRed},
                                          {30, 30, kRed},  {30, 10, kRed},   {10, 30, kRed}};
    ASSERT_TRUE(waitForScreen(slaveScreen)) << logs();

    // A key goes to the slave.
    press(9, 1);
    ASSERT_TRUE(waitForOutput(*m_pSlave, "key 9 down\n", 5s)) << logs();
    press(9, 0);
    ASSERT_TRUE(waitForOutput(*m_pSlave, "key 9 up\n", 5s)) << logs();

    // Taken back: Frontis's own screen below the strip that shows the
    // system display's top rows; Frontis's keypad takes the next key.
    ASSERT_TRUE(m_MeasurementSide.sendValue(kInputControlStatus, 0));
    ASSERT_TRUE(waitForScreen({{240, 400, kRed, false}, {479, 799, kRed, false}, {5, 5, kRed}, {15, 15, kBlue}})) << logs();
    const size_t uSlaveSaid = m_pSlave->out().size();
    press(8, 1);
    press(8, 0);
    EXPECT_TRUE(zeltest::pollUntil([&] { return keypadUnread() == 0; }, 2s)) << keypadUnread();
    std::this_thread::sleep_for(200ms);   // what the slave would print by now
    EXPECT_EQ(m_pSlave->out().substr(uSlaveSaid), "");

    // Shown again, then stopped: 3 s after its last keep-alive Frontis
    // hides it, and shows it again once it runs.
    ASSERT_TRUE(m_MeasurementSide.sendValue(kInputControlStatus, 1));
    ASSERT_TRUE(waitForScreen(slaveScreen)) << logs();
    m_pSlave->signal(SIGSTOP);
    const auto stopped = std::chrono::steady_clock::now();
    ASSERT_TRUE(waitForScreen({{240, 400, kRed, false}, {15, 15, kBlue, false}})) << logs();
    EXPECT_GE(std::chrono::steady_clock::now() - stopped, 2s);
    m_pSlave->signal(SIGCONT);
    ASSERT_TRUE(waitForScreen(slaveScreen)) << logs();

    // The shared shutdown word ends both.
    SlaveInfo* pInfo = ShadowFrameBuffer_MapControlBlock();
    ASSERT_NE(pInfo, nullptr);
    pInfo->GlobalShutdown = 1;
    ASSERT_TRUE(m_pSlave->waitForExit(10s));
    EXPECT_EQ(m_pSlave->status(), 0);
    ASSERT_TRUE(m_pFrontis->waitForExit(10s));
    ASSERT_TRUE(WIFEXITED(m_pFrontis->status()));
    EXPECT_EQ(WEXITSTATUS(m_pFrontis->status()), 187);
    ::munmap(pInfo, sizeof(SlaveInfo));
}

// Frontis copies the system display's frame when that program announces it,
// and looks at nothing in between: each frame, and two drawn one right after
// the other, is on Frontis's screen before the keep-alive written with it
// runs out. A frame Frontis was not told of would show only then, and not at
// all, as the slave counts as gone by that time. The first frame also waits
// for Frontis to take the slave's screen at all (its start, the input's
// switch), which a loaded machine may stretch past one keep-alive: only the
// frames after it are held to theirs. This process is the slave, through the
// system display's own board support.
TEST_F(SlaveProcessTest, EachAnnouncedFrameOfTheSlaveReachesFrontisBeforeItsKeepAliveRunsOut)
{
    m_pFrontis = start(ZEL_FRONTIS_PATH, {}, "Surface rotation");
    ASSERT_FALSE(m_pFrontis->hasExited()) << logs();
    ASSERT_TRUE(m_MeasurementSide.sendValue(kCoreIsStarted, 0));
    ASSERT_TRUE(m_MeasurementSide.send(kScreenFocusSelect, {1, 0, 0, 0, 0, 0, 0, 0}));
    KitHarness kit;
    DisplayInfo info;
    info.DisplayWidth = 480;
    info.DisplayHeight = 800;
    ::testing::internal::CaptureStdout();
    const bool bStarted = EwBspDisplayInit(&info);
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(bStarted);
    KitViewport* pViewport = EwInitViewport(KitPoint{480, 800}, EwNewRect(0, 0, 480, 800), 0, 255, info.FrameBuffer, info.DoubleBuffer,
                                            nullptr, &GfxEndUpdate);
    ASSERT_NE(pViewport, nullptr);
    const auto draw = [&](KitRect area, KitColor colour) {
        KitBitmap* pBitmap = EwBeginUpdate(pViewport);
        KitFillRectangle(pBitmap, 0, area, area, KitColors(colour), false);
        EwEndUpdate(pViewport, area);
    };
    SlaveInfo* pInfo = ShadowFrameBuffer_MapControlBlock();
    ASSERT_NE(pInfo, nullptr);
    ASSERT_TRUE(m_MeasurementSide.sendValue(kInputControlStatus, 1));

    struct SStep
    {
        const char* Name;
        std::vector<std::pair<KitRect, KitColor>> Frames;
        std::vector<SProbe> Probes;
    };
    const SStep aSteps[] = {
        {"the whole screen", {{EwNewRect(0, 0, 480, 800), KitColor{0xFF, 0, 0, 0xFF}}}, {{0, 0, kRed}, {240, 400, kRed}, {479, 799, kRed}}},
        {"a square", {{EwNewRect(10, 10, 30, 30), KitColor{0, 0, 0xFF, 0xFF}}}, {{10, 10, kBlue}, {29, 29, kBlue}, {30, 30, kRed}}},
        {"two frames in a row",
         {{EwNewRect(100, 500, 200, 600), KitColor{0, 0xFF, 0, 0xFF}}, {EwNewRect(300, 100, 320, 120), KitColor{0xFF, 0xFF, 0, 0xFF}}},
         {{150, 550, kGreen}, {310, 110, kYellow}, {15, 15, kBlue}, {240, 400, kRed}}},
        {"the whole screen again", {{EwNewRect(0, 0, 480, 800), KitColor{0, 0xFF, 0, 0xFF}}},
         {{0, 0, kGreen}, {15, 15, kGreen}, {240, 400, kGreen}, {479, 799, kGreen}}},
    };
    bool bFrontisShowsTheSlave = false;
    for (const SStep& step : aSteps)
    {
        SCOPED_TRACE(step.Name);
        EwBspKeepAlive();
        const int64_t i64RunsOutMs = SlaveInfo_MsUntilKeepAliveRunsOut(__atomic_load_n(&pInfo->KeepAlive, __ATOMIC_RELAXED));
        const auto drawn = std::chrono::steady_clock::now();
        for (const auto& [area, colour] : step.Frames)
            draw(area, colour);
        if (!bFrontisShowsTheSlave)
        {
            ASSERT_TRUE(waitForScreen(step.Probes)) << logs();
            bFrontisShowsTheSlave = true;
            continue;
        }
        ASSERT_TRUE(waitForScreen(step.Probes, std::chrono::milliseconds(i64RunsOutMs))) << logs();
        EXPECT_LT(std::chrono::steady_clock::now() - drawn, std::chrono::milliseconds(i64RunsOutMs));
    }
    EwDoneViewport(pViewport);
    ::munmap(pInfo, sizeof(SlaveInfo));
}
}  // namespace
}  // namespace slave_process_test
