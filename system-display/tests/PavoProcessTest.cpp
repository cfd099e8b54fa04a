// Pavo as a process under a private root: its start-up steps and its end on
// the shared shutdown word, alone and beside the real PavoCore, whose
// first-start page it draws into the shared frame.
#include "BuildPaths.h"
#include "DatagramPeer.h"
#include "MeasurementSidePeer.h"
#include "ProgramProcess.h"
#include "PollUntil.h"
#include "ShadowFrameBuffer.h"
#include "TempRoot.h"
#include "fb/FrameBufferDevice.h"
#include "kit/testing/KitHarness.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <memory>
#include <mqueue.h>
#include <semaphore.h>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace pavo_process_test
{
namespace
{
using namespace std::chrono_literals;
using zeltest::CProgramProcess;

constexpr int32_t kWidth = 480;
constexpr int32_t kHeight = 800;
constexpr uint32_t kCoreIsStarted = 228;
constexpr uint32_t kOsCoreIsSynced = 244;
constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kInputControlStatus = 307;

class PavoProcessTest : public ::testing::Test
{
protected:
    void SetUp() override { std::filesystem::create_directories(m_Root.path() / "media/SdCard1"); }
    void TearDown() override
    {
        m_pPavo.reset();
        m_pFrontis.reset();
        m_pPavoCore.reset();
        if (m_pShared)
            ::munmap(m_pShared, ShadowFrameBuffer_Size(kWidth, kHeight));
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kSlaveSemName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kFrameSemName).c_str());
        // A killed program leaves its queues, which hold on to the user's
        // queue memory until they are removed.
        for (const char* pszQueue : {"/Socket_Messages_Pavo", "/Socket_Messages_Ui", "/qorQueuePavoCore", "/qorQueuePavoPeriodicEvent",
                                     "/qorQueueFileExpl", "/qorZelQMsgTraceOsCore"})
            ::mq_unlink(Qor_Engine::RuntimeEnv::ipcName(pszQueue).c_str());
    }

    std::vector<std::string> env(const std::string& strPrefix) const
    {
        const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
        return {"ZEL_ROOT=" + m_Root.path().string(), "ZEL_IPC_PREFIX=" + strPrefix,
                std::string("ZEL_PORT_OFFSET=") + (pszOffset != nullptr ? pszOffset : "0"), "ZEL_LOG_STDERR=1"};
    }
    void startPavo(const std::string& strPrefix)
    {
        m_pPavo = std::make_unique<CProgramProcess>(
            zeltest::SProgramStart{.strPath = ZEL_PAVO_PATH, .astrEnv = env(strPrefix), .astrDropPrefixes = {"ZEL_", "ALSA_"},
                                   .bOneStream = true});
        ASSERT_TRUE(m_pPavo->isSpawned());
    }
    void startPavo() { startPavo(m_Root.ipcPrefix()); }
    // PavoCore, once it listens for its system display and has opened its
    // displays. False after a failure, or after the test was skipped because
    // PavoCore got no message queues: the user's queue memory is shared by
    // every process.
    bool startPavoCore()
    {
        const bool bStarted = startAndSyncPavoCore();
        if (!bStarted && m_pPavoCore && m_pPavoCore->hasExited() &&
            m_pPavoCore->err().find("Failed to create queue") != std::string::npos)
        {
            // Marks the test skipped; the caller ends it on false.
            [] { GTEST_SKIP() << "PavoCore got no message queues (the user's queue memory is taken by other processes); run again alone"; }();
            return false;
        }
        EXPECT_TRUE(bStarted) << "PavoCore did not open its displays\n" << m_pPavoCore->err();
        return bStarted;
    }
    bool startAndSyncPavoCore()
    {
        // A file left by an earlier start is no sign of listening.
        const std::filesystem::path listening = m_Root / Qor_Engine::SocketPath::FromOSLocalUIToPavoCore;
        std::filesystem::remove(listening);
        m_pPavoCore = std::make_unique<CProgramProcess>(ZEL_PAVOCORE_PATH, env(m_Root.ipcPrefix()));
        const bool bListening = zeltest::pollUntil([&] { return std::filesystem::exists(listening) || m_pPavoCore->hasExited(); }, 20s) &&
                                std::filesystem::exists(listening);
        if (!bListening)
            return false;
        // PavoCore opens its displays once it is in step with the
        // measurement program, played here.
        const auto end = std::chrono::steady_clock::now() + 20s;
        bool bAsked = false;
        while (!bAsked && std::chrono::steady_clock::now() < end && !m_pPavoCore->hasExited())
        {
            m_MeasurementSide.sendU32(kCoreIsStarted, 0);
            const auto answerBy = std::chrono::steady_clock::now() + 1s;
            while (!bAsked && std::chrono::steady_clock::now() < answerBy)
                if (auto d = m_MeasurementSide.receive(50ms))
                    bAsked = d->u32Wire == kOsCoreIsSynced;
        }
        return bAsked && m_MeasurementSide.sendU32(kOsCoreIsSynced, 0);
    }
    static bool waitForOutput(CProgramProcess& program, const std::string& strText)
    {
        return zeltest::pollUntil([&] { return program.out().find(strText) != std::string::npos || program.hasExited(); }, 20s) &&
               program.out().find(strText) != std::string::npos;
    }
    // The shared object as Pavo sized it.
    SlaveInfo* shared()
    {
        if (!m_pShared)
            m_pShared = ShadowFrameBuffer_Map(ShadowFrameBuffer_Size(kWidth, kHeight));
        return static_cast<SlaveInfo*>(m_pShared);
    }
    // The pixel (0xAARRGGBB) of the frame Pavo committed last.
    uint32_t committed(int32_t x, int32_t y)
    {
        SlaveInfo* pInfo = shared();
        const uint32_t u32Frame = pInfo->CommittedFrame == 2 ? 1 : 0;
        const auto* pFrame = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pInfo) + sizeof(SlaveInfo)) +
                             static_cast<size_t>(u32Frame) * kWidth * kHeight;
        return pFrame[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
    }
    // Pixels of the title's plate that differ from the background: screen
    // 29 shows in the onboarding frame, its screens below the status strip.
    int titlePixels()
    {
        const uint32_t u32Background = committed(10, 600);
        int iInk = 0;
        for (int32_t y = 340; y < 440; ++y)
            for (int32_t x = 20; x < 460; ++x)
                iInk += committed(x, y) != u32Background;
        return iInk;
    }
    // Whether Pavo commits a frame with its title within 20 s. The frame is
    // read as Pavo goes on drawing, so the one read that saw the title
    // decides; a second read may meet the next frame half drawn.
    bool titleShows()
    {
        int iInk = 0;
        return zeltest::pollUntil([&] { return (iInk = titlePixels()) > 50 || m_pPavo->hasExited(); }, 20s) && iInk > 50;
    }
    // SIGTERM, and PavoCore's end within 20 s. The measurement program
    // reads what PavoCore sends it, as the program does: a side that did not
    // would leave PavoCore's core thread blocked in a send once the
    // system display's requests had filled the socket, and PavoCore could
    // not stop.
    bool pavoCoreEndsOnSigterm()
    {
        m_pPavoCore->signal(SIGTERM);
        return zeltest::pollUntil(
            [&] {
                while (m_MeasurementSide.receive(1ms))
                {
                }
                return m_pPavoCore->hasExited();
            },
            20s);
    }
    void endOnTheSharedShutdownWord()
    {
        shared()->GlobalShutdown = 1;
        ASSERT_TRUE(m_pPavo->waitForExit(10s)) << m_pPavo->out();
        ASSERT_TRUE(WIFEXITED(m_pPavo->status()));
        EXPECT_EQ(WEXITSTATUS(m_pPavo->status()), 187);
    }

    zeltest::CTempRoot m_Root;
    // The measurement program as PavoCore sees it: bound before PavoCore starts.
    zeltest::CPairEnd m_MeasurementSide{Qor_Engine::SocketPath::FromPavoCoreToMFCore, Qor_Engine::SocketPath::FromMFCoreToPavoCore};
    std::unique_ptr<CProgramProcess> m_pPavo;
    std::unique_ptr<CProgramProcess> m_pPavoCore;
    std::unique_ptr<CProgramProcess> m_pFrontis;
    void* m_pShared = nullptr;
};

// Pavo beside Frontis on a file frame and the real PavoCore; the measurement
// program is played on both its links. What Frontis shows of the system
// display is what Pavo committed, pixel for pixel.
class PavoBesideFrontisTest : public PavoProcessTest
{
protected:
    void SetUp() override
    {
        PavoProcessTest::SetUp();
        std::filesystem::create_directories(m_Root.path() / "dev/input");
        ASSERT_TRUE(Qor_Engine::createFileFrame((m_Root.path() / "dev/fb0").string(), kWidth, kHeight, 32));
    }
    bool snapshot(KitPngImage& image, bool bSystemDisplay)
    {
        const std::string strPng = (m_Root.path() / (bSystemDisplay ? "pavo.png" : "frontis.png")).string();
        std::vector<std::string> args{strPng};
        if (bSystemDisplay)
            args.insert(args.begin(), "--system-display");
        CProgramProcess tool(ZEL_FRONTIS_SNAPSHOT_PATH, env(m_Root.ipcPrefix()), args);
        return tool.waitForExit(10s) && WIFEXITED(tool.status()) && WEXITSTATUS(tool.status()) == 0 && KitReadPng(strPng, image);
    }
    // Frontis's screen equals Pavo's committed frame, every pixel of the
    // rows from iFromRow on.
    bool frontisShowsPavo(int32_t iFromRow = 0)
    {
        KitPngImage frontis;
        KitPngImage pavo;
        if (!snapshot(pavo, true) || !snapshot(frontis, false) || frontis.Width != pavo.Width || frontis.Height != pavo.Height)
            return false;
        for (int32_t y = iFromRow; y < frontis.Height; ++y)
            for (int32_t x = 0; x < frontis.Width; ++x)
                if (std::memcmp(frontis.At(x, y), pavo.At(x, y), 3) != 0)
                    return false;
        return true;
    }
    std::string logs() const
    {
        return "Frontis:\n" + (m_pFrontis ? m_pFrontis->out() : std::string()) + "\nPavo:\n" + (m_pPavo ? m_pPavo->out() : std::string());
    }

    displaytest::CMeasurementSide m_FrontisPeer;
};

TEST_F(PavoProcessTest, StartsInOrderRunsOnWithoutItsServiceAndEndsOnTheSharedShutdownWord)
{
    startPavo();
    ASSERT_TRUE(waitForOutput(*m_pPavo, "Surface rotation")) << m_pPavo->out();
    // Alive: the loop keeps the keep-alive word, with no service program.
    ASSERT_TRUE(zeltest::pollUntil([&] { return shared()->KeepAlive != 0; }, 10s));
    EXPECT_FALSE(m_pPavo->hasExited());
    EXPECT_EQ(shared()->Width, 480u);
    EXPECT_EQ(shared()->Height, 800u);

    // Each step in its turn and confirmed; the board support's own lines
    // (missing input devices, the mapping) may come between a label and
    // its result. The input threads print their missing devices whenever
    // they get to it, inside a later step's line as well: the steps are
    // read without those lines.
    std::string strOut = m_pPavo->out();
    for (const char* pszMissing : {"Error: failed to open KeyPad input device", "Error: failed to open touch input device"})
        if (const size_t u = strOut.find(pszMissing); u != std::string::npos)
            if (const size_t uEnd = strOut.find(".\n", u); uEnd != std::string::npos)
                strOut.erase(u, uEnd + 2 - u);
    size_t uAt = 0;
    for (const char* psz : {"Initialize Display...                        ", "[OK]\n", "Initialize Touch Driver...                   ",
                            "[OK]\n", "Initialize KeyPad...                          ", "[OK]\n",
                            "Initialize Memory Manager...                 [OK]\n", "Initialize Graphics Engine...                [OK]\n",
                            "Create Embedded Wizard Root Object...        [OK]\n", "Create Embedded Wizard Viewport...           [OK]\n",
                            "Init Message Queue...", "[OK]\n",
                            "Starting Embedded Wizard main loop - press <p> to shutdown application...\n",
                            "MemoryPool size                              8388608 bytes\n"})
    {
        const size_t uFound = strOut.find(psz, uAt);
        ASSERT_NE(uFound, std::string::npos) << "\"" << psz << "\" after offset " << uAt << " in\n" << strOut;
        uAt = uFound + std::string(psz).size();
    }
    EXPECT_EQ(strOut.find("[failed]"), std::string::npos) << strOut;

    endOnTheSharedShutdownWord();
    const std::string strEnd = m_pPavo->out();
    size_t uEnd = strEnd.find("Surface rotation");
    for (const char* psz : {"Shutting down Application...                 [OK]\n", "Deinitialize Graphics Engine...              [OK]\n",
                            "Deinitialize Touch Driver...                 [OK]\n", "Deinitialize KeyPad...                 [OK]\n"})
    {
        const size_t uFound = strEnd.find(psz, uEnd);
        ASSERT_NE(uFound, std::string::npos) << psz << "\n" << strEnd;
        uEnd = uFound;
    }
}

TEST_F(PavoProcessTest, ASharedFrameThatCannotBeOpenedFailsTheDisplayStep)
{
    // Short enough for the instance lock's name, too long for the shared
    // frame's (names of the shared name space end at 255 bytes).
    const std::string strPrefix = m_Root.ipcPrefix() + std::string(243 - m_Root.ipcPrefix().size(), 'p');
    ASSERT_LE(strPrefix.size() + std::string("Pavo.lock").size(), 255u);
    ASSERT_GT(strPrefix.size() + std::string(kShadowFrameBufferName).size(), 255u);
    startPavo(strPrefix);
    ASSERT_TRUE(m_pPavo->waitForExit(20s)) << m_pPavo->out();
    ASSERT_TRUE(WIFEXITED(m_pPavo->status()));
    EXPECT_EQ(WEXITSTATUS(m_pPavo->status()), 1) << m_pPavo->out();
    EXPECT_NE(m_pPavo->out().find("Error: failed to open Shadow Frame Buffer device.\n"), std::string::npos) << m_pPavo->out();
    EXPECT_NE(m_pPavo->out().find("[failed]\n"), std::string::npos) << m_pPavo->out();
    EXPECT_EQ(m_pPavo->out().find("Starting Embedded Wizard main loop"), std::string::npos);
}

// On a fresh root PavoCore asks its system display for the first-start page:
// the handshake is done when its title is in the committed frame.
TEST_F(PavoProcessTest, DrawsTheScreenPavoCoreAsksForWhicheverStartsFirst)
{
    for (const bool bPavoFirst : {true, false})
    {
        SCOPED_TRACE(bPavoFirst ? "Pavo first" : "PavoCore first");
        if (bPavoFirst)
        {
            startPavo();
            ASSERT_TRUE(waitForOutput(*m_pPavo, "Surface rotation")) << m_pPavo->out();
            ASSERT_TRUE(zeltest::pollUntil([&] { return shared()->CommittedFrame != 0; }, 10s));
            // Nothing asked for yet: no title.
            EXPECT_EQ(titlePixels(), 0);
            if (!startPavoCore())
                return;
        }
        else
        {
            if (!startPavoCore())
                return;
            startPavo();
        }
        ASSERT_TRUE(waitForOutput(*m_pPavo, "Surface rotation")) << m_pPavo->out();
        EXPECT_TRUE(titleShows()) << m_pPavo->out() << "\n" << m_pPavoCore->err();
        // Below the title the background is untouched.
        EXPECT_EQ(committed(240, 500), committed(10, 600));

        endOnTheSharedShutdownWord();
        ASSERT_TRUE(pavoCoreEndsOnSigterm()) << m_pPavoCore->err();
        ASSERT_TRUE(WIFEXITED(m_pPavoCore->status()));
        EXPECT_EQ(WEXITSTATUS(m_pPavoCore->status()), 0);
        TearDown();
        m_pShared = nullptr;
    }
}
TEST_F(PavoBesideFrontisTest, FrontisShowsPavosFrameWhileHandedTheScreenAndHidesItWhenPavoStops)
{
    if (!startPavoCore())
        return;
    m_pFrontis = std::make_unique<CProgramProcess>(
        zeltest::SProgramStart{.strPath = ZEL_FRONTIS_PATH, .astrEnv = env(m_Root.ipcPrefix()), .astrDropPrefixes = {"ZEL_", "ALSA_"},
                               .bOneStream = true});
    ASSERT_TRUE(waitForOutput(*m_pFrontis, "Surface rotation")) << logs();
    ASSERT_TRUE(m_FrontisPeer.sendValue(kCoreIsStarted, 0));
    ASSERT_TRUE(m_FrontisPeer.send(kScreenFocusSelect, {1, 0, 0, 0, 0, 0, 0, 0}));
    startPavo();
    ASSERT_TRUE(waitForOutput(*m_pPavo, "Surface rotation")) << logs();
    ASSERT_TRUE(titleShows()) << logs();

    // The system service hands the screen over for its first-start page (the
    // measurement program passes that on to Frontis).
    ASSERT_TRUE(m_FrontisPeer.sendValue(kInputControlStatus, 1));
    ASSERT_TRUE(zeltest::pollUntil([&] { return frontisShowsPavo(); }, 10s)) << logs();

    // Taken back: Frontis's own screen below the strip, within 2 s.
    ASSERT_TRUE(m_FrontisPeer.sendValue(kInputControlStatus, 0));
    EXPECT_TRUE(zeltest::pollUntil([&] { return !frontisShowsPavo(40); }, 2s)) << logs();

    // Shown again, then stopped: gone from Frontis's screen 3 s after its
    // last keep-alive, give or take the keep-alive's second and a snapshot.
    ASSERT_TRUE(m_FrontisPeer.sendValue(kInputControlStatus, 1));
    ASSERT_TRUE(zeltest::pollUntil([&] { return frontisShowsPavo(); }, 10s)) << logs();
    m_pPavo->signal(SIGSTOP);
    EXPECT_TRUE(zeltest::pollUntil([&] { return !frontisShowsPavo(); }, 4s)) << logs();
    m_pPavo->signal(SIGCONT);

    // The shared shutdown word ends both display programs; SIGTERM the
    // service program.
    endOnTheSharedShutdownWord();
    ASSERT_TRUE(m_pFrontis->waitForExit(10s)) << logs();
    ASSERT_TRUE(WIFEXITED(m_pFrontis->status()));
    EXPECT_EQ(WEXITSTATUS(m_pFrontis->status()), 187);
    ASSERT_TRUE(pavoCoreEndsOnSigterm()) << m_pPavoCore->err();
    ASSERT_TRUE(WIFEXITED(m_pPavoCore->status()));
    EXPECT_EQ(WEXITSTATUS(m_pPavoCore->status()), 0);
}
}  // namespace
}  // namespace pavo_process_test
