// The master side of the shadow frame buffer against a slave played by the
// test.
#include "BoardSupport.h"
#include "ShadowFrameBuffer.h"
#include "TempRoot.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <semaphore.h>
#include <sys/mman.h>

namespace slave_view_test
{
namespace
{
constexpr int32_t kWidth = 40;
constexpr int32_t kHeight = 30;

class SlaveViewTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pRoot = new zeltest::CTempRoot;
        SlaveView_Initialize(kWidth, kHeight);
    }
    static void TearDownTestSuite()
    {
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kSlaveSemName).c_str());
        ::sem_unlink(Qor_Engine::RuntimeEnv::ipcName(kFrameSemName).c_str());
        delete s_pRoot;
    }
    void SetUp() override
    {
        m_pSem = ::sem_open(Qor_Engine::RuntimeEnv::ipcName(kSlaveSemName).c_str(), 0);
        ASSERT_NE(m_pSem, SEM_FAILED);
        SlaveView_Info()->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds());
    }
    void TearDown() override { ::sem_close(m_pSem); }

    // What the slave does after drawing an area.
    void slaveReports(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2)
    {
        ::sem_wait(m_pSem);
        volatile SlaveInfo* p = SlaveView_Info();
        const bool bEmpty = p->DirtyX2 == 0 && p->DirtyY2 == 0;
        p->DirtyX1 = bEmpty ? x1 : std::min<uint32_t>(uint32_t{p->DirtyX1}, x1);
        p->DirtyY1 = bEmpty ? y1 : std::min<uint32_t>(uint32_t{p->DirtyY1}, y1);
        // The word the master's watch reads outside the semaphore: whole.
        __atomic_store_n(&p->DirtyX2, std::max<uint32_t>(uint32_t{p->DirtyX2}, x2), __ATOMIC_RELAXED);
        p->DirtyY2 = std::max<uint32_t>(uint32_t{p->DirtyY2}, y2);
        ::sem_post(m_pSem);
    }
    // And tells the master of it.
    void slaveAnnounces(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2)
    {
        slaveReports(x1, y1, x2, y2);
        SlaveInfo_AnnounceNews(SlaveView_Info());
    }
    static void keepAlive(int64_t i64AgoSeconds)
    {
        __atomic_store_n(&SlaveView_Info()->KeepAlive, static_cast<uint32_t>(SlaveInfo_MonotonicSeconds() - i64AgoSeconds), __ATOMIC_RELAXED);
    }
    // Waits for the GUI thread's wake-up and takes it.
    static bool guiWoken(std::chrono::milliseconds within)
    {
        const bool bWoken = EwBspWaitForWork(-1, static_cast<int32_t>(within.count()));
        EwBspWakeClear();
        return bWoken;
    }
    int semValue() const
    {
        int i = -1;
        ::sem_getvalue(m_pSem, &i);
        return i;
    }

    static zeltest::CTempRoot* s_pRoot;
    sem_t* m_pSem = SEM_FAILED;
};
zeltest::CTempRoot* SlaveViewTest::s_pRoot = nullptr;

TEST_F(SlaveViewTest, TakesTheUnionOfTheSlavesAreasOnceAndClampsThem)
{
    slaveReports(2, 3, 10, 8);
    slaveReports(5, 1, 20, 6);
    EXPECT_EQ(SlaveView_GetUpdateArea(nullptr), EwNewRect(2, 1, 20, 8));
    EXPECT_EQ(SlaveView_GetUpdateArea(nullptr), KitRect{});
    // Words from another process never reach past the frame.
    slaveReports(30, 20, 0xFFFFFFF0u, 1000);
    EXPECT_EQ(SlaveView_GetUpdateArea(nullptr), EwNewRect(30, 20, kWidth, kHeight));
    EXPECT_EQ(semValue(), 1);
}

TEST_F(SlaveViewTest, DrawsFromTheCommittedFramePixelExact)
{
    KitHarness kit;
    auto* pFrames = static_cast<uint8_t*>(SlaveView_GetHandle());
    ASSERT_NE(pFrames, nullptr);
    auto* pFrame1 = reinterpret_cast<uint32_t*>(pFrames);
    auto* pFrame2 = pFrame1 + kWidth * kHeight;
    for (int32_t i = 0; i < kWidth * kHeight; ++i)
    {
        pFrame1[i] = 0xFF000000u | static_cast<uint32_t>(i);
        pFrame2[i] = 0xFF800000u | static_cast<uint32_t>(i * 7);
    }
    KitSurface* pTarget = KitCreateSurface(kWidth, kHeight);
    KitBitmap* pBitmap = KitCreateBitmapOver(pTarget);
    auto* pCanvas = KitNew<GraphicsCanvas>();
    pCanvas->AttachBitmap(pBitmap);
    const KitRect all = EwNewRect(0, 0, kWidth, kHeight);
    auto pixelsAre = [&](const uint32_t* pWant) {
        for (int32_t y = 0; y < kHeight; ++y)
            if (std::memcmp(KitGetSurfaceRow(pTarget, y), pWant + y * kWidth, kWidth * 4) != 0)
                return false;
        return true;
    };
    SlaveView_Info()->CommittedFrame = 1;
    SlaveView_Draw(pCanvas, all, all, KitPoint{}, KitColors(), false);
    EXPECT_TRUE(pixelsAre(pFrame1));
    SlaveView_Info()->CommittedFrame = 2;
    SlaveView_Draw(pCanvas, all, all, KitPoint{}, KitColors(), false);
    EXPECT_TRUE(pixelsAre(pFrame2));
    pCanvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
    KitFreeSurface(pTarget);
}

TEST_F(SlaveViewTest, AWaitTimesOutAndRestoresOnlyASemaphoreADeadSlaveHeld)
{
    ASSERT_EQ(::sem_wait(m_pSem), 0);   // the slave holds "/SEM" and lives on
    std::atomic<bool> bStop{false};
    std::thread slave([&] {
        while (!bStop)
        {
            // The slave's store, as its process makes it: one atomic word.
            __atomic_store_n(&SlaveView_Info()->KeepAlive, static_cast<uint32_t>(SlaveInfo_MonotonicSeconds()), __ATOMIC_RELAXED);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    ::testing::internal::CaptureStdout();
    SlaveView_GetUpdateArea(nullptr);
    const std::string strLine = ::testing::internal::GetCapturedStdout();
    bStop = true;
    slave.join();
    EXPECT_EQ(strLine.rfind("TA Slave Sem timeout occurred! after 5", 0), 0u) << strLine;
    EXPECT_EQ(semValue(), 0);   // still the live slave's

    SlaveView_Info()->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds() - 3);
    ::testing::internal::CaptureStdout();
    SlaveView_GetUpdateArea(nullptr);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(semValue(), 1);   // given back once
    SlaveView_GetUpdateArea(nullptr);
    EXPECT_EQ(semValue(), 1);   // and never above 1
}

// The watch that stands for a look on a timer: Frontis's GUI thread hears of
// each area the slave announces, and of the slave coming and going, and of
// nothing else. Half a live slave's keep-alive (1 s of its 2 to 3) bounds
// "at once": a watch that missed the announcement would wake only when the
// keep-alive runs out.
TEST_F(SlaveViewTest, TheWatchWakesTheGuiForEachAnnouncedAreaAndForTheSlaveComingAndGoing)
{
    using namespace std::chrono_literals;
    SlaveView_GetUpdateArea(nullptr);
    EwBspWakeClear();
    SlaveView_TakeNews();
    keepAlive(0);
    SlaveView_StartWatch();
    ASSERT_TRUE(guiWoken(5s)) << "the live slave, once seen";
    EXPECT_TRUE(SlaveView_TakeNews());
    EXPECT_FALSE(guiWoken(300ms)) << "a still slave wakes nobody";
    EXPECT_FALSE(SlaveView_TakeNews());

    // Frames one after the other, each taken before the next.
    const KitRect aAreas[] = {EwNewRect(2, 3, 10, 8), EwNewRect(0, 0, kWidth, 1), EwNewRect(2, 3, 10, 8)};
    for (const KitRect& area : aAreas)
    {
        keepAlive(0);
        const auto start = std::chrono::steady_clock::now();
        slaveAnnounces(area.Point1.X, area.Point1.Y, area.Point2.X, area.Point2.Y);
        ASSERT_TRUE(guiWoken(5s));
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
        EXPECT_TRUE(SlaveView_TakeNews());
        EXPECT_EQ(SlaveView_GetUpdateArea(nullptr), area);
    }
    // A second frame before the first is taken: both in the one area.
    keepAlive(0);
    slaveAnnounces(2, 3, 10, 8);
    ASSERT_TRUE(guiWoken(5s));
    slaveAnnounces(5, 1, 20, 6);
    EXPECT_TRUE(SlaveView_TakeNews());
    EXPECT_EQ(SlaveView_GetUpdateArea(nullptr), EwNewRect(2, 1, 20, 8));

    // Gone: nobody announces that, the keep-alive's age tells it. (The
    // second frame's announcement may wake the GUI once more first.)
    keepAlive(0);
    SlaveInfo_AnnounceKeepAlive(SlaveView_Info());
    bool bTold = false;
    while (!bTold && guiWoken(5s))
        bTold = SlaveView_TakeNews() && !SlaveView_IsAlive();
    EXPECT_TRUE(bTold) << "not told when the keep-alive ran out";
    // Back: its first keep-alive is announced. The watch waits on that word
    // for an absent slave, so the return counts even when it comes between
    // the watch's look and its wait, as it may right after the watch woke
    // the GUI.
    const auto back = std::chrono::steady_clock::now();
    keepAlive(0);
    SlaveInfo_AnnounceKeepAlive(SlaveView_Info());
    ASSERT_TRUE(guiWoken(5s));
    EXPECT_LT(std::chrono::steady_clock::now() - back, 1s);
    EXPECT_TRUE(SlaveView_TakeNews());

    // It ends while it waits without a limit for an absent slave.
    keepAlive(3);
    SlaveInfo_AnnounceKeepAlive(SlaveView_Info());
    ASSERT_TRUE(guiWoken(5s));
    SlaveView_StopWatch();
    SlaveView_TakeNews();
}
}  // namespace
}  // namespace slave_view_test
