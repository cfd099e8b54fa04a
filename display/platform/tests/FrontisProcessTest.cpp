// Frontis as a process under a private root, on a file frame.
#include "BuildPaths.h"
#include "FirstFrame.h"
#include "PollUntil.h"
#include "ProgramProcess.h"
#include "RawPeer.h"
#include "RuntimeEnv.h"
#include "ShadowFrameBuffer.h"
#include "TempRoot.h"
#include "fb/FrameBufferDevice.h"
#include "kit/testing/KitHarness.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <mqueue.h>
#include <semaphore.h>
#include <sstream>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace frontis_process_test
{
namespace
{
using namespace std::chrono_literals;

class FrontisProcessTest : public ::testing::Test
{
protected:
    void SetUp() override { std::filesystem::create_directories(m_Root.path() / "dev"); }
    void TearDown() override
    {
        // What the program leaves in the shared name space of the machine.
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kSlaveSemName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kFrameSemName).c_str());
        // A killed Frontis leaves its receive queue, which holds on to the
        // user's queue memory until it is removed.
        ::mq_unlink(Qor_Engine::RuntimeEnv::ipcName("/Socket_Messages_Ui").c_str());
    }

    std::string framePath() const { return (m_Root.path() / "dev/fb0").string(); }

    std::unique_ptr<zeltest::CProgramProcess> start()
    {
        return std::make_unique<zeltest::CProgramProcess>(
            ZEL_FRONTIS_PATH, std::vector<std::string>{"ZEL_ROOT=" + m_Root.path().string(), "ZEL_IPC_PREFIX=" + m_Root.ipcPrefix()});
    }
    // On another root or IPC prefix than the test's, or with a queue memory
    // of its own.
    std::unique_ptr<zeltest::CProgramProcess> start(const std::filesystem::path& root, const std::string& strPrefix,
                                                    std::optional<rlim_t> queueMemoryLimit = {},
                                                    std::optional<std::size_t> outReaderGoesAfter = {})
    {
        return std::make_unique<zeltest::CProgramProcess>(
            zeltest::SProgramStart{.strPath = ZEL_FRONTIS_PATH,
                                   .astrEnv = {"ZEL_ROOT=" + root.string(), "ZEL_IPC_PREFIX=" + strPrefix},
                                   .astrDropPrefixes = {"ZEL_", "ALSA_"},
                                   .bOneStream = true,
                                   .queueMemoryLimit = queueMemoryLimit,
                                   .outReaderGoesAfter = outReaderGoesAfter});
    }

    // Waits until the program prints its report's closing line.
    static bool waitForOutput(zeltest::CProgramProcess& program, const std::string& strText)
    {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline)
        {
            if (program.out().find(strText) != std::string::npos)
                return true;
            if (program.hasExited())
                return program.out().find(strText) != std::string::npos;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    zeltest::CTempRoot m_Root;
};

TEST_F(FrontisProcessTest, StartsHeadlessShowsTheStartingOverlayAndEndsOnTheSharedShutdownWord)
{
    ASSERT_TRUE(Qor_Engine::createFileFrame(framePath(), 480, 800, 32));
    auto program = start();
    ASSERT_TRUE(program->isSpawned());
    ASSERT_TRUE(waitForOutput(*program, "Surface rotation")) << program->out();
    ASSERT_TRUE(displaytest::waitForFirstFrame(*program, framePath())) << program->out();
    const std::string strAll = program->out();
    // The input threads print their missing devices whenever they get to it,
    // between a label and its result as well: the steps are read without them.
    std::string strOut = strAll;
    for (const std::string& strLine :
         {std::string("Error: failed to open KeyPad input device.\n"),
          "Error: failed to open touch input device " + (m_Root.path() / "dev/input/event2").string() + ".\n"})
        if (const auto u = strOut.find(strLine); u != std::string::npos)
            strOut.erase(u, strLine.size());

    for (const char* psz : {"Initialize KeyPad...                        [OK]\n", "Initialize Touch Driver...                   [OK]\n",
                            "Initialize Display...                        [OK]\n",
                            "Initialize Memory Manager...                 [OK]\n", "Initialize Graphics Engine...                [OK]\n",
                            "Create Embedded Wizard Root Object...        [OK]\n", "Create Embedded Wizard Viewport...           [OK]\n",
                            "Starting Embedded Wizard main loop - press <p> to shutdown application...\n",
                            "Color format                                 RGBA8888\n",
                            "MemoryPool size                              8388608 bytes\n",
                            "Framebuffer size                             480 x 800\n"})
        EXPECT_NE(strOut.find(psz), std::string::npos) << psz << "\n" << strOut;
    // Without input devices the touch step still ends well.
    EXPECT_NE(strAll.find("Error: failed to open touch input device"), std::string::npos);
    EXPECT_NE(strOut.find("[OK]\nInitialize Memory Manager"), std::string::npos);
    EXPECT_NE(strOut.find("[OK]\nInitialize Display"), std::string::npos);

    // The shared object and its control block.
    const std::string strShm = "/dev/shm/" + Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).substr(1);
    struct stat st{};
    ASSERT_EQ(::stat(strShm.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 3072056);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    SlaveInfo* pInfo = ShadowFrameBuffer_MapControlBlock();
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->KeepAlive, 0u);
    EXPECT_EQ(pInfo->Active, 0u);
    EXPECT_EQ(pInfo->ScreenLock, 0u);
    EXPECT_EQ(pInfo->Backlight, 1u);
    for (const char* pszSem : {kSlaveSemName, kFrameSemName})
    {
        const std::string strSem = "/dev/shm/sem." + Qor_Engine::RuntimeEnv::ipcName(pszSem).substr(1);
        ASSERT_EQ(::stat(strSem.c_str(), &st), 0) << strSem;
        EXPECT_EQ(st.st_mode & 0777, 0660u);
        sem_t* pSem = ::sem_open(Qor_Engine::RuntimeEnv::ipcName(pszSem).c_str(), 0);
        ASSERT_NE(pSem, SEM_FAILED);
        int iValue = -1;
        ::sem_getvalue(pSem, &iValue);
        EXPECT_EQ(iValue, 1);
        ::sem_close(pSem);
    }

    // The snapshot can be taken while the loop runs.
    const std::string strPng = (m_Root.path() / "shot.png").string();
    zeltest::CProgramProcess snapshot(ZEL_FRONTIS_SNAPSHOT_PATH, {"ZEL_ROOT=" + m_Root.path().string()}, {strPng});
    ASSERT_TRUE(snapshot.waitForExit(10s));
    ASSERT_EQ(snapshot.status(), 0) << snapshot.err();
    EXPECT_FALSE(program->hasExited());

    pInfo->GlobalShutdown = 1;
    ASSERT_TRUE(program->waitForExit(10s));
    ASSERT_TRUE(WIFEXITED(program->status()));
    EXPECT_EQ(WEXITSTATUS(program->status()), 187);
    const std::string strEnd = program->out();
    const auto uShut = strEnd.find("Shutting down Application...");
    const auto uGfx = strEnd.find("Deinitialize Graphics Engine...");
    const auto uTouch = strEnd.find("Deinitialize Touch Driver...");
    const auto uKeys = strEnd.find("Deinitialize KeyPad...                 [OK]\n");
    ASSERT_NE(uKeys, std::string::npos) << strEnd;
    EXPECT_LT(uShut, uGfx);
    EXPECT_LT(uGfx, uTouch);
    EXPECT_LT(uTouch, uKeys);
    ::munmap(pInfo, sizeof(SlaveInfo));
}

// Alone, Frontis never hears of a screen: the snapshot shows the opaque
// black of the starting overlay.
TEST_F(FrontisProcessTest, SnapshotShowsTheStartingOverlay)
{
    ASSERT_TRUE(Qor_Engine::createFileFrame(framePath(), 480, 800, 32));
    auto program = start();
    ASSERT_TRUE(waitForOutput(*program, "Surface rotation")) << program->out();
    ASSERT_TRUE(displaytest::waitForFirstFrame(*program, framePath())) << program->out();
    const std::string strPng = (m_Root.path() / "shot.png").string();
    zeltest::CProgramProcess snapshot(ZEL_FRONTIS_SNAPSHOT_PATH, {"ZEL_ROOT=" + m_Root.path().string()}, {strPng});
    ASSERT_TRUE(snapshot.waitForExit(10s));
    ASSERT_EQ(snapshot.status(), 0) << snapshot.err();
    KitPngImage image;
    ASSERT_TRUE(KitReadPng(strPng, image));
    EXPECT_EQ(image.Width, 480);
    EXPECT_EQ(image.Height, 800);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{479, 799}})
    {
        const uint8_t* p = image.At(x, y);
        EXPECT_EQ(p[0], 0x00);
        EXPECT_EQ(p[1], 0x00);
        EXPECT_EQ(p[2], 0x00);
        EXPECT_EQ(p[3], 0xFF);
    }
    program->signal(SIGKILL);
}

TEST_F(FrontisProcessTest, SigtermEndsTheLoopAndPutsTheLinkBack)
{
    ASSERT_TRUE(Qor_Engine::createFileFrame(framePath(), 480, 800, 32));
    auto program = start();
    ASSERT_TRUE(waitForOutput(*program, "Surface rotation")) << program->out();
    const std::string strQueue = Qor_Engine::RuntimeEnv::ipcName("/Socket_Messages_Ui");
    const mqd_t mqd = ::mq_open(strQueue.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_NE(mqd, static_cast<mqd_t>(-1));
    ::mq_close(mqd);
    program->signal(SIGTERM);
    ASSERT_TRUE(program->waitForExit(10s));
    ASSERT_TRUE(WIFEXITED(program->status()));
    EXPECT_EQ(WEXITSTATUS(program->status()), 187);
    EXPECT_NE(program->out().find("Deinitialize KeyPad..."), std::string::npos);
    EXPECT_EQ(::mq_open(strQueue.c_str(), O_RDONLY | O_CLOEXEC), static_cast<mqd_t>(-1));
    EXPECT_EQ(errno, ENOENT);
}

// A flood of datagrams that Frontis must refuse (each too short for its id,
// and each forced, so that none is dropped unseen behind the backlog):
// every one is counted and told, but in a line an interval, not a line
// each.
TEST_F(FrontisProcessTest, AFloodOfRefusedDatagramsIsToldInALineAnIntervalNotOneEach)
{
    ASSERT_TRUE(Qor_Engine::createFileFrame(framePath(), 480, 800, 32));
    auto program = start(m_Root.path(), m_Root.ipcPrefix());
    ASSERT_TRUE(waitForOutput(*program, "Surface rotation")) << program->out();
    zeltest::CRawPeer measurement;
    const std::string strDisplay = Qor_Engine::RuntimeEnv::path(Qor_Engine::SocketPath::FromMFCoreToLocalUi);
    constexpr int kBad = 20000;
    const zeltest::Bytes bad = {0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0};  // client, forced, 3 bytes of an id
    for (int i = 0; i < kBad; ++i)
        ASSERT_TRUE(measurement.sendTo(strDisplay, bad)) << i;
    // Its end tells what is left, once its loop has taken what its receive
    // queue holds; the few still in its socket then are never looked at.
    // A datagram socket's queue, one in the receive thread's hand and one
    // on its way to the receive queue when the stop comes.
    constexpr int kUnread = 12;
    const std::string strQueue = Qor_Engine::RuntimeEnv::ipcName("/Socket_Messages_Ui");
    const mqd_t mqd = ::mq_open(strQueue.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_NE(mqd, static_cast<mqd_t>(-1));
    const bool bTaken = zeltest::pollUntil(
        [&] {
            mq_attr attr{};
            return ::mq_getattr(mqd, &attr) == 0 && attr.mq_curmsgs == 0;
        },
        20s);
    ::mq_close(mqd);
    ASSERT_TRUE(bTaken);
    program->signal(SIGTERM);
    ASSERT_TRUE(program->waitForExit(20s));

    std::istringstream out(program->out());
    int iLines = 0;
    long lTold = 0;
    for (std::string strLine; std::getline(out, strLine);)
    {
        unsigned uCount = 0;
        if (std::sscanf(strLine.c_str(), "%u datagrams refused since the last report", &uCount) == 1)
        {
            ++iLines;
            lTold += uCount;
        }
        else if (strLine.find("Invalid data size") != std::string::npos ||
                 strLine.find("mq_send Error") != std::string::npos)
        {
            ++iLines;
            ++lTold;
        }
    }
    EXPECT_LE(lTold, kBad);
    EXPECT_GE(lTold, kBad - kUnread);
    // The flood takes a few seconds: a line at its start, one an interval,
    // one at the end.
    EXPECT_LE(iLines, 6) << program->out().substr(0, 2000);
}

TEST_F(FrontisProcessTest, SixteenBitFrameFailsTheDisplayStep)
{
    ASSERT_TRUE(Qor_Engine::createFileFrame(framePath(), 480, 800, 16));
    auto program = start();
    ASSERT_TRUE(program->waitForExit(20s));
    ASSERT_TRUE(WIFEXITED(program->status()));
    EXPECT_EQ(WEXITSTATUS(program->status()), 1);
    EXPECT_NE(program->out().find("EwBspDisplayInit: Color format of Graphics Engine does not fit to framebuffer![failed]\n"), std::string::npos)
        << program->out();
}

TEST_F(FrontisProcessTest, NothingIsCreatedWhereTheDeviceIsMissing)
{
    auto program = start();
    ASSERT_TRUE(program->waitForExit(20s));
    EXPECT_EQ(WEXITSTATUS(program->status()), 1);
    EXPECT_NE(program->out().find("EwBspDisplayInit: failed to open framebuffer device.\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(framePath()));
}
// One display per root and per IPC prefix: a second copy would unlink the
// first one's receive queue and bind its socket path.
TEST_F(FrontisProcessTest, ASecondCopyOnTheSameRootOrPrefixDoesNotStart)
{
    ASSERT_TRUE(Qor_Engine::createFileFrame(framePath(), 480, 800, 32));
    auto first = start();
    ASSERT_TRUE(waitForOutput(*first, "Surface rotation")) << first->out();
    // A root and a prefix of their own beside the test's.
    const std::filesystem::path otherRoot = m_Root.path() / "other";
    const std::string strOtherPrefix = m_Root.ipcPrefix() + "other_";
    std::filesystem::create_directories(otherRoot / "dev");
    ASSERT_TRUE(Qor_Engine::createFileFrame((otherRoot / "dev/fb0").string(), 480, 800, 32));
    struct SCase
    {
        const char* pszWhat;
        std::filesystem::path root;
        std::string strPrefix;
        std::string strLock;
    };
    const SCase aCases[] = {
        {"same root, other prefix", m_Root.path(), strOtherPrefix, (m_Root.path() / "run/zel/Frontis.lock").string()},
        {"other root, same prefix", otherRoot, m_Root.ipcPrefix(), "/" + m_Root.ipcPrefix() + "Frontis.lock"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        auto second = start(c.root, c.strPrefix);
        ASSERT_TRUE(second->waitForExit(20s)) << second->out();
        ASSERT_TRUE(WIFEXITED(second->status()));
        EXPECT_EQ(WEXITSTATUS(second->status()), 1);
        EXPECT_NE(second->out().find("Frontis already running with pid " + std::to_string(first->pid()) + " (lock " +
                                     c.strLock + ")"),
                  std::string::npos)
            << second->out();
        EXPECT_EQ(second->out().find("Init Message Queue"), std::string::npos) << second->out();
    }
    // The first one's queue is still there, and it ends as it should.
    const mqd_t mqd = ::mq_open(Qor_Engine::RuntimeEnv::ipcName("/Socket_Messages_Ui").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_NE(mqd, static_cast<mqd_t>(-1));
    ::mq_close(mqd);
    first->signal(SIGTERM);
    ASSERT_TRUE(first->waitForExit(10s));
    EXPECT_EQ(WEXITSTATUS(first->status()), 187);
}

// Without its receive queue or its socket the display would show its first
// screen and never hear from the measurement program: it says which and
// ends.
TEST_F(FrontisProcessTest, WithoutItsQueueOrItsSocketItDoesNotStart)
{
    ASSERT_TRUE(Qor_Engine::createFileFrame(framePath(), 480, 800, 32));
    struct SCase
    {
        const char* pszWhat;
        bool bSocketFolderIsAFile;
        std::optional<rlim_t> queueMemoryLimit;
        const char* pszWhich;  // the line before the refusal
    };
    const SCase aCases[] = {
        {"no queue memory", false, rlim_t{64}, "Message Queue Error Receiver"},
        {"no socket folder", true, std::nullopt, "Error binding socket"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        const std::filesystem::path folder = m_Root.path() / "sockets_priv";
        std::filesystem::remove_all(folder);
        if (c.bSocketFolderIsAFile)
            std::ofstream(folder) << "not a folder";
        auto program = start(m_Root.path(), m_Root.ipcPrefix(), c.queueMemoryLimit);
        ASSERT_TRUE(program->waitForExit(20s)) << program->out();
        ASSERT_TRUE(WIFEXITED(program->status()));
        EXPECT_EQ(WEXITSTATUS(program->status()), 1);
        const std::string strOut = program->out();
        const std::size_t which = strOut.find(c.pszWhich);
        const std::size_t refusal =
            strOut.find("Frontis cannot start without its receive queue and its link to the measurement program");
        EXPECT_NE(which, std::string::npos) << strOut;
        EXPECT_NE(refusal, std::string::npos) << strOut;
        EXPECT_LT(which, refusal) << strOut;
        EXPECT_EQ(strOut.find("Starting Embedded Wizard main loop"), std::string::npos) << strOut;
    }
    std::filesystem::remove_all(m_Root.path() / "sockets_priv");
}
// The display reports its steps on standard output: when the reader goes
// away (the terminal closed), the next line must not end it outright with
// SIGPIPE, without its teardown.
TEST_F(FrontisProcessTest, AReaderOfItsOutputThatGoesAwayEndsNothing)
{
    ASSERT_TRUE(Qor_Engine::createFileFrame(framePath(), 480, 800, 32));
    auto program = start(m_Root.path(), m_Root.ipcPrefix(), std::nullopt, 1);
    // Its receive queue comes after the first lines.
    const std::string strQueue = Qor_Engine::RuntimeEnv::ipcName("/Socket_Messages_Ui");
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    mqd_t mqd = static_cast<mqd_t>(-1);
    while (mqd == static_cast<mqd_t>(-1) && !program->hasExited() && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(20ms);
        mqd = ::mq_open(strQueue.c_str(), O_RDONLY | O_CLOEXEC);
    }
    ASSERT_NE(mqd, static_cast<mqd_t>(-1)) << (program->hasExited() && WIFSIGNALED(program->status())
                                                   ? "ended by signal " + std::to_string(WTERMSIG(program->status()))
                                                   : std::string("no queue"));
    ::mq_close(mqd);
    // The system information is printed before the first frame: once that is
    // drawn, or the program has ended, it has written to the reader that left.
    // What ended it is told below.
    displaytest::waitForFirstFrame(*program, framePath());
    program->signal(SIGTERM);
    ASSERT_TRUE(program->waitForExit(10s));
    ASSERT_TRUE(WIFEXITED(program->status())) << "ended by signal " << WTERMSIG(program->status());
    EXPECT_EQ(WEXITSTATUS(program->status()), 187);
}
}  // namespace
}  // namespace frontis_process_test
