// The slave side of the shared frame in process: display start, the updates
// through the kit viewport's hook, the dirty rectangle and the semaphores,
// with the master played through a second mapping of the shared objects.
#include "FakeInputDevices.h"
#include "PollUntil.h"
#include "SlaveDisplay.h"
#include "TempRoot.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace slave_display_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::removeSharedObjects;

constexpr int32_t kWidth = 480;
constexpr int32_t kHeight = 800;
constexpr size_t kPixels = static_cast<size_t>(kWidth) * kHeight;
constexpr size_t kObjectSize = 3072056;

std::string shmFile()
{
    return "/dev/shm/" + Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).substr(1);
}

std::string semFile(const char* pszName)
{
    return "/dev/shm/sem." + Qor_Engine::RuntimeEnv::ipcName(pszName).substr(1);
}

// True while the thread sits in a futex wait: the system call it is in.
bool waitsInFutex(pid_t tid)
{
    std::ifstream syscall("/proc/self/task/" + std::to_string(tid) + "/syscall");
    long lNumber = -1;
    return static_cast<bool>(syscall >> lNumber) && lNumber == SYS_futex;
}

int semValue(const char* pszName)
{
    sem_t* pSem = ::sem_open(Qor_Engine::RuntimeEnv::ipcName(pszName).c_str(), 0);
    if (pSem == SEM_FAILED)
        return -1;
    int iValue = -1;
    ::sem_getvalue(pSem, &iValue);
    ::sem_close(pSem);
    return iValue;
}

class SlaveDisplayTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        EwDoneViewport(m_pViewport);
        if (m_pMaster)
            ::munmap(m_pMaster, kObjectSize);
        removeSharedObjects();
    }

    // The master's mapping of the whole object.
    void mapAsMaster()
    {
        m_pMaster = static_cast<uint8_t*>(ShadowFrameBuffer_Map(kObjectSize));
        ASSERT_NE(m_pMaster, nullptr);
    }
    bool start()
    {
        m_Info = DisplayInfo{};
        m_Info.DisplayWidth = kWidth;
        m_Info.DisplayHeight = kHeight;
        if (!EwBspDisplayInit(&m_Info))
            return false;
        m_pViewport = EwInitViewport(KitPoint{kWidth, kHeight}, EwNewRect(0, 0, kWidth, kHeight), 0, 255, m_Info.FrameBuffer,
                                     m_Info.DoubleBuffer, nullptr, &GfxEndUpdate);
        if (!m_pMaster)
            mapAsMaster();
        return m_pViewport != nullptr;
    }
    SlaveInfo* info() const { return reinterpret_cast<SlaveInfo*>(m_pMaster); }
    // Frame 1 or 2 as the master sees it.
    uint32_t* frame(int32_t iFrame) const
    {
        return reinterpret_cast<uint32_t*>(m_pMaster + sizeof(SlaveInfo)) + (iFrame == 2 ? kPixels : 0);
    }
    std::vector<uint32_t> copyOf(int32_t iFrame) const { return {frame(iFrame), frame(iFrame) + kPixels}; }
    uint32_t* offScreen() const { return reinterpret_cast<uint32_t*>(KitGetSurfaceRow(m_pViewport->OffScreen, 0)); }
    KitRect dirty() const
    {
        return EwNewRect(static_cast<int32_t>(info()->DirtyX1), static_cast<int32_t>(info()->DirtyY1), static_cast<int32_t>(info()->DirtyX2),
                         static_cast<int32_t>(info()->DirtyY2));
    }
    // One update of the area: the kit draws into the off-screen surface and
    // ends the update with the area it drew.
    void update(KitRect area, uint32_t u32Word)
    {
        KitBitmap* pBitmap = EwBeginUpdate(m_pViewport);
        ASSERT_NE(pBitmap, nullptr);
        KitFillRectangle(pBitmap, 0, area, area, KitColors(KitColor::FromWord(u32Word)), false);
        EwEndUpdate(m_pViewport, area);
    }

    zeltest::CTempRoot m_Root;
    KitHarness m_Kit;
    DisplayInfo m_Info;
    KitViewport* m_pViewport = nullptr;
    uint8_t* m_pMaster = nullptr;
};

// The slave sets the size when its display starts, whoever made the object
// and however: what the master set stays.
TEST_F(SlaveDisplayTest, DisplayStartSizesTheObjectAndKeepsWhatTheMasterSet)
{
    enum class EBefore
    {
        Nothing,
        EmptyObject,   // opened and never sized, as a program that died between the two leaves it
        Master,
    };
    const std::pair<const char*, EBefore> aCases[] = {
        {"no object yet", EBefore::Nothing}, {"an empty object", EBefore::EmptyObject}, {"the master running", EBefore::Master}};
    for (const auto& [pszName, eBefore] : aCases)
    {
        SCOPED_TRACE(pszName);
        removeSharedObjects();
        if (eBefore == EBefore::EmptyObject)
        {
            const int iFd = ::shm_open(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str(), O_RDWR | O_CREAT, 0600);
            ASSERT_GE(iFd, 0);
            ::close(iFd);
        }
        if (eBefore == EBefore::Master)
        {
            mapAsMaster();
            SlaveInfo_SetActive(info(), 1);
            info()->ScreenLock = 1;
            info()->Backlight = 1;
            info()->CommittedFrame = 2;
            frame(1)[7] = 0xFF123456;
            frame(2)[kPixels - 1] = 0xFF654321;
        }
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(start());
        EXPECT_EQ(::testing::internal::GetCapturedStdout().rfind("Shared Memory mapped address: ", 0), 0u);
        struct stat st{};
        ASSERT_EQ(::stat(shmFile().c_str(), &st), 0);
        EXPECT_EQ(static_cast<size_t>(st.st_size), kObjectSize);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(info()->Width, 480u);
        EXPECT_EQ(info()->Height, 800u);
        for (const char* pszSem : {kSlaveSemName, kFrameSemName})
        {
            ASSERT_EQ(::stat(semFile(pszSem).c_str(), &st), 0) << pszSem;
            EXPECT_EQ(st.st_mode & 0777, 0660u);
            EXPECT_EQ(semValue(pszSem), 1);
        }
        if (eBefore == EBefore::Master)
        {
            EXPECT_EQ(info()->Active, 1u);
            EXPECT_EQ(info()->ScreenLock, 1u);
            EXPECT_EQ(info()->Backlight, 1u);
            EXPECT_EQ(info()->CommittedFrame, 2u);
            EXPECT_EQ(frame(1)[7], 0xFF123456u);
            EXPECT_EQ(frame(2)[kPixels - 1], 0xFF654321u);
        }
        // The description: both frames of the object, 480 x 800, normal mode.
        EXPECT_EQ(m_Info.BufferWidth, 480);
        EXPECT_EQ(m_Info.BufferHeight, 800);
        EXPECT_EQ(m_Info.UpdateMode, 0);
        static_cast<uint32_t*>(m_Info.FrameBuffer)[0] = 0xFF0000AA;
        static_cast<uint32_t*>(m_Info.DoubleBuffer)[0] = 0xFF0000BB;
        EXPECT_EQ(frame(1)[0], 0xFF0000AAu);
        EXPECT_EQ(frame(2)[0], 0xFF0000BBu);
        EwDoneViewport(m_pViewport);
        m_pViewport = nullptr;
        ::munmap(m_pMaster, kObjectSize);
        m_pMaster = nullptr;
    }
}

TEST_F(SlaveDisplayTest, AnObjectThatCannotBeOpenedFailsTheStart)
{
    // A directory in the object's place: it cannot be opened as one.
    std::filesystem::create_directory(shmFile());
    ::testing::internal::CaptureStdout();
    m_Info.DisplayWidth = kWidth;
    m_Info.DisplayHeight = kHeight;
    EXPECT_FALSE(EwBspDisplayInit(&m_Info));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error: failed to open Shadow Frame Buffer device.\n");
    std::filesystem::remove(shmFile());
}

// Each update commits the frame not committed before, brings it level with
// the off-screen image over the previous and the current area, and reports
// the current area alone. Before each row the whole off-screen surface takes
// a new colour, so a frame shows exactly which pixels were copied into it.
TEST_F(SlaveDisplayTest, UpdatesCommitTheFramesInTurnAndReportOnlyTheirArea)
{
    ASSERT_TRUE(start());
    struct SRow
    {
        const char* Name;
        KitRect Area;
        bool bMasterResetsFirst;
        uint32_t u32Committed;   // word 8 after the update
        KitRect Copied;          // into that frame
        KitRect Dirty;           // words 2 to 5 after the update
    };
    const SRow aRows[] = {
        {"first: frame 2, from the origin", EwNewRect(100, 100, 150, 120), false, 2, EwNewRect(0, 0, 150, 120), EwNewRect(100, 100, 150, 120)},
        {"second: frame 1, both areas", EwNewRect(200, 300, 210, 310), false, 1, EwNewRect(100, 100, 210, 310), EwNewRect(100, 100, 210, 310)},
        {"after the master's reset", EwNewRect(5, 6, 12, 14), true, 2, EwNewRect(5, 6, 210, 310), EwNewRect(5, 6, 12, 14)},
        {"reaching past the frame", EwNewRect(470, 790, 490, 820), false, 1, EwNewRect(5, 6, 480, 800), EwNewRect(5, 6, 480, 800)},
    };
    std::vector<uint32_t> aFrames[2] = {copyOf(1), copyOf(2)};
    uint32_t u32Colour = 0xFF000010;
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        if (row.bMasterResetsFirst)
            info()->DirtyX1 = info()->DirtyY1 = info()->DirtyX2 = info()->DirtyY2 = 0;
        u32Colour += 0x10;
        std::fill(offScreen(), offScreen() + kPixels, u32Colour);
        EwEndUpdate(m_pViewport, row.Area);
        EXPECT_EQ(info()->CommittedFrame, row.u32Committed);
        EXPECT_EQ(dirty(), row.Dirty);
        std::vector<uint32_t>& want = aFrames[row.u32Committed - 1];
        for (int32_t y = row.Copied.Point1.Y; y < row.Copied.Point2.Y; ++y)
            std::fill(&want[static_cast<size_t>(y) * kWidth + static_cast<size_t>(row.Copied.Point1.X)],
                      &want[static_cast<size_t>(y) * kWidth + static_cast<size_t>(row.Copied.Point2.X)], u32Colour);
        EXPECT_TRUE(copyOf(1) == aFrames[0]);
        EXPECT_TRUE(copyOf(2) == aFrames[1]);
    }
}

// An empty update commits nothing and never waits: with both semaphores held
// by the master it returns at once and leaves them held.
TEST_F(SlaveDisplayTest, AnUpdateWithoutAreaTakesNoSemaphoreAndChangesNothing)
{
    ASSERT_TRUE(start());
    update(EwNewRect(10, 10, 40, 40), 0xFF00FF00);
    const uint32_t u32Committed = info()->CommittedFrame;
    const KitRect before = dirty();
    const std::vector<uint32_t> frame1 = copyOf(1), frame2 = copyOf(2);
    sem_t* apSems[] = {::sem_open(Qor_Engine::RuntimeEnv::ipcName(kSlaveSemName).c_str(), 0),
                       ::sem_open(Qor_Engine::RuntimeEnv::ipcName(kFrameSemName).c_str(), 0)};
    for (sem_t* pSem : apSems)
        ASSERT_EQ(::sem_trywait(pSem), 0);
    for (const KitRect& area : {EwNewRect(50, 50, 50, 90), EwNewRect(50, 50, 90, 50), EwNewRect(90, 90, 50, 50)})
    {
        const auto start = std::chrono::steady_clock::now();
        update(area, 0xFFFF00FF);
        // A wait for a semaphore would take its second; half of it leaves a
        // busy machine room.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    }
    EXPECT_EQ(info()->CommittedFrame, u32Committed);
    EXPECT_EQ(dirty(), before);
    EXPECT_TRUE(copyOf(1) == frame1);
    EXPECT_TRUE(copyOf(2) == frame2);
    EXPECT_EQ(semValue(kSlaveSemName), 0);
    EXPECT_EQ(semValue(kFrameSemName), 0);
    for (sem_t* pSem : apSems)
    {
        ::sem_post(pSem);
        ::sem_close(pSem);
    }
}

// Whatever the kit draws and reports, the committed frame is the off-screen
// image, pixel for pixel, after every update.
TEST_F(SlaveDisplayTest, TheCommittedFrameIsTheOffScreenImageAfterEveryUpdate)
{
    ASSERT_TRUE(start());
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int32_t> x(-20, kWidth + 20), y(-20, kHeight + 20), size(1, 300);
    for (int i = 0; i < 200; ++i)
    {
        const int32_t x1 = x(random), y1 = y(random);
        const KitRect area = EwNewRect(x1, y1, x1 + size(random), y1 + size(random) / (i % 7 == 0 ? 1 : 10) + 1);
        update(area, 0xFF000000u | static_cast<uint32_t>(random() & 0xFFFFFF));
        const uint32_t* pCommitted = frame(static_cast<int32_t>(info()->CommittedFrame));
        ASSERT_EQ(std::memcmp(pCommitted, offScreen(), kPixels * 4), 0) << "update " << i;
        // The master takes the area now and then.
        if (i % 5 == 0)
            info()->DirtyX1 = info()->DirtyY1 = info()->DirtyX2 = info()->DirtyY2 = 0;
    }
}

// The dirty words are the master's as much as the slave's: whatever they
// hold, the slave's union stays within the frame.
TEST_F(SlaveDisplayTest, DirtyWordsFromTheMasterAreReadWithinTheFrame)
{
    ASSERT_TRUE(start());
    struct SCase
    {
        uint32_t au32Words[4];
        KitRect Want;   // after an update of (10, 10, 15, 15)
    };
    const SCase aCases[] = {
        {{2, 3, 99999, 5}, EwNewRect(2, 3, 480, 15)},
        {{0xFFFFFFFF, 3, 0x7FFFFFFF, 0xFFFFFFFF}, EwNewRect(10, 10, 15, 15)},   // empty within the frame
        {{0x80000000u, 0x80000000u, 20, 20}, EwNewRect(10, 10, 15, 15)},          // unsigned: no corner at -2^31
    };
    for (const SCase& c : aCases)
    {
        info()->DirtyX1 = c.au32Words[0];
        info()->DirtyY1 = c.au32Words[1];
        info()->DirtyX2 = c.au32Words[2];
        info()->DirtyY2 = c.au32Words[3];
        update(EwNewRect(10, 10, 15, 15), 0xFF112233);
        EXPECT_EQ(dirty(), c.Want) << c.au32Words[0] << " " << c.au32Words[1] << " " << c.au32Words[2] << " " << c.au32Words[3];
    }
}

// A master that was killed while it held a semaphore holds up the slave's
// next wait for 1 s; then the slave goes on, and the semaphore is free
// again, at 1, never above.
TEST_F(SlaveDisplayTest, ASemaphoreADeadMasterHeldHoldsOneWaitForASecond)
{
    ASSERT_TRUE(start());
    for (const auto& [pszSem, pszLine] : {std::pair{kFrameSemName, "PAVO FB Sem timeout occurred! after "},
                                          std::pair{kSlaveSemName, "PAVO Slave Sem timeout occurred! after "}})
    {
        SCOPED_TRACE(pszSem);
        sem_t* pSem = ::sem_open(Qor_Engine::RuntimeEnv::ipcName(pszSem).c_str(), 0);
        ASSERT_NE(pSem, SEM_FAILED);
        int aiPipe[2];
        ASSERT_EQ(::pipe(aiPipe), 0);
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            ::sem_wait(pSem);
            const char c = 'x';
            (void)!::write(aiPipe[1], &c, 1);
            ::pause();
            ::_exit(0);
        }
        ASSERT_GT(pid, 0);
        char c = 0;
        ASSERT_EQ(::read(aiPipe[0], &c, 1), 1);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(aiPipe[0]);
        ::close(aiPipe[1]);
        ASSERT_EQ(semValue(pszSem), 0);

        ::testing::internal::CaptureStdout();
        auto start = std::chrono::steady_clock::now();
        update(EwNewRect(0, 0, 10, 10), 0xFF445566);
        const auto held = std::chrono::steady_clock::now() - start;
        const std::string strOut = ::testing::internal::GetCapturedStdout();
        EXPECT_GE(held, 950ms);
        EXPECT_LT(held, 2s);
        EXPECT_EQ(strOut.rfind(pszLine, 0), 0u) << strOut;
        EXPECT_NE(strOut.find("Connection timed out"), std::string::npos) << strOut;
        EXPECT_EQ(semValue(pszSem), 1);

        start = std::chrono::steady_clock::now();
        update(EwNewRect(0, 0, 10, 10), 0xFF778899);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
        EXPECT_EQ(semValue(pszSem), 1);
        ::sem_close(pSem);
    }
}

TEST_F(SlaveDisplayTest, TheKeepAliveIsTheMonotonicSecond)
{
    ASSERT_TRUE(start());
    const int64_t iBefore = SlaveInfo_MonotonicSeconds();
    EwBspKeepAlive();
    const int64_t iAfter = SlaveInfo_MonotonicSeconds();
    EXPECT_GE(static_cast<int64_t>(info()->KeepAlive), iBefore);
    EXPECT_LE(static_cast<int64_t>(info()->KeepAlive), iAfter);
    EXPECT_TRUE(SlaveInfo_IsAlive(info()));
}

// The master copies only when told. Each update wakes whoever waits on the
// dirty x2 word, even when the word keeps its value (the new area lies
// within the one not yet taken), and so does each new keep-alive second.
// A master that counted the slave as gone waits on the keep-alive word,
// which the new second wakes too. The wait is on the master's mapping, at
// another address, as in the other program.
TEST_F(SlaveDisplayTest, AnUpdateAndANewKeepAliveSecondWakeTheMastersWait)
{
    ASSERT_TRUE(start());
    update(EwNewRect(0, 0, 480, 40), 0xFF0000FF);
    const auto waitForNews = [&] {
        SlaveInfo_WaitForNews(info(), __atomic_load_n(&info()->DirtyX2, __ATOMIC_RELAXED), 10000);
    };
    const auto newSecond = [&] {
        __atomic_store_n(&info()->KeepAlive, 0u, __ATOMIC_RELAXED);
        EwBspKeepAlive();
    };
    struct SCase
    {
        const char* Name;
        std::function<void()> Wait;
        std::function<void()> Step;
    };
    const SCase aCases[] = {
        {"an update within the area not yet taken", waitForNews, [&] { update(EwNewRect(10, 10, 20, 20), 0xFF00FF00); }},
        {"a new keep-alive second", waitForNews, newSecond},
        {"a new keep-alive second, to a master that counts the slave as gone",
         [&] { SlaveInfo_WaitForKeepAlive(info(), __atomic_load_n(&info()->KeepAlive, __ATOMIC_RELAXED), 10000); },
         newSecond},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        const uint32_t u32X2 = __atomic_load_n(&info()->DirtyX2, __ATOMIC_RELAXED);
        std::atomic<pid_t> tid{0};
        std::atomic<bool> bWoken{false};
        std::thread master([&] {
            tid = ::gettid();
            c.Wait();
            bWoken = true;
        });
        const bool bAsleep = zeltest::pollUntil([&] { return tid != 0 && waitsInFutex(tid); });
        c.Step();
        EXPECT_TRUE(zeltest::pollUntil([&] { return bWoken.load(); }, 5s));
        master.join();
        EXPECT_TRUE(bAsleep);
        EXPECT_EQ(__atomic_load_n(&info()->DirtyX2, __ATOMIC_RELAXED), u32X2);
    }
}
}  // namespace
}  // namespace slave_display_test
