#include "ShadowFrameBuffer.h"

#include "BoardSupport.h"
#include "BspForm.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <thread>

namespace
{
constexpr int32_t kWaitMs = 5000;

struct SMaster
{
    uint8_t* Mapping = nullptr;
    volatile SlaveInfo* Info = nullptr;
    int32_t Width = 0;
    int32_t Height = 0;
    KitSurface* Surfaces[2] = {nullptr, nullptr};
    KitBitmap* Bitmaps[2] = {nullptr, nullptr};
    sem_t* SlaveSem = SEM_FAILED;
    sem_t* FrameSem = SEM_FAILED;
};
SMaster g_Master;

// The watch over the slave's news and its hand-over to the GUI thread.
struct SWatch
{
    // A program that ends by exit() (a failed semaphore wait ends it with
    // status 1) leaves the thread to the end of the process instead of
    // aborting in its destruction.
    ~SWatch()
    {
        if (Thread.joinable())
            Thread.detach();
    }
    std::thread Thread;
    std::atomic<uint32_t> Stop{0};
    std::atomic<uint32_t> Running{0};
    std::atomic<uint32_t> News{0};
};
SWatch g_Watch;

// News for the GUI thread: an area the slave reported while it lives, and
// the slave coming or going. Between them it sleeps on the dirty x2 word
// until a live slave announces an area or a keep-alive second, or until its
// keep-alive runs out, which nobody announces; for an absent slave it sleeps
// on the keep-alive word, which the slave's return changes. It reads the
// words, never writes them.
void watchSlave(const volatile SlaveInfo* pInfo)
{
    bool bAnnouncedAlive = false;
    while (g_Watch.Stop.load(std::memory_order_acquire) == 0)
    {
        const uint32_t u32DirtyX2 = __atomic_load_n(&pInfo->DirtyX2, __ATOMIC_RELAXED);
        const uint32_t u32KeepAlive = __atomic_load_n(&pInfo->KeepAlive, __ATOMIC_RELAXED);
        const bool bAlive = SlaveInfo_KeepAliveIsFresh(u32KeepAlive, SlaveInfo_MonotonicSeconds());
        if (bAlive != bAnnouncedAlive || (bAlive && u32DirtyX2 != 0))
        {
            bAnnouncedAlive = bAlive;
            g_Watch.News.store(1, std::memory_order_release);
            EwBspWakeGui();
        }
        // An area told of is not told again: the GUI thread has it in hand,
        // and the slave announces the next one, whatever the word holds by
        // then. A keep-alive ahead of this clock counts as fresh: the wait
        // of a live slave lasts at most the 3 s of a fresh one.
        if (bAlive)
            SlaveInfo_WaitForNews(pInfo, u32DirtyX2,
                                  static_cast<int32_t>(std::min<int64_t>(SlaveInfo_MsUntilKeepAliveRunsOut(u32KeepAlive), 3000)));
        else
            SlaveInfo_WaitForKeepAlive(pInfo, u32KeepAlive, -1);
    }
    g_Watch.Running.store(0, std::memory_order_release);
}
}  // namespace

// The master form: the readers pause while a live slave is shown, and the
// GUI gets nothing while the slave is alive and active.
bool BspForm_ReaderIdles(const volatile SlaveInfo* pInfo)
{
    return SlaveInfo_IsAlive(pInfo) && pInfo->Active == 1;
}

bool BspForm_GuiTakesInput(const volatile SlaveInfo* pInfo)
{
    return !(pInfo && pInfo->Active != 0 && SlaveInfo_IsAlive(pInfo));
}

bool BspForm_OwnsTimedOutSemaphore()
{
    // Held past the limit: by a slave that ended while holding it, the
    // semaphore is ours to give back; by a live one, it stays with it.
    return !SlaveInfo_IsAlive(g_Master.Info);
}

void SlaveView_Initialize(int32_t iWidth, int32_t iHeight)
{
    const size_t uFrame = static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight) * 4;
    void* p = ShadowFrameBuffer_Map(ShadowFrameBuffer_Size(iWidth, iHeight));
    if (!p)
    {
        std::printf("Error: failed to open Shadow Frame Buffer device.\n");
        return;
    }
    g_Master.Mapping = static_cast<uint8_t*>(p);
    g_Master.Info = reinterpret_cast<volatile SlaveInfo*>(p);
    g_Master.Width = iWidth;
    g_Master.Height = iHeight;
    uint8_t* apFrames[2] = {g_Master.Mapping + sizeof(SlaveInfo), g_Master.Mapping + sizeof(SlaveInfo) + uFrame};
    std::printf("Shared Memory mapped address: %p\n", static_cast<void*>(apFrames[0]));
    for (int i = 0; i < 2; ++i)
    {
        g_Master.Surfaces[i] = KitCreateConstSurface(iWidth, iHeight, apFrames[i], iWidth * 4);
        g_Master.Bitmaps[i] = g_Master.Surfaces[i] ? KitCreateBitmapOver(g_Master.Surfaces[i]) : nullptr;
    }
    std::printf("Surface1 = %" PRIuPTR ", Surface2 = %" PRIuPTR " \n", reinterpret_cast<uintptr_t>(g_Master.Surfaces[0]),
                reinterpret_cast<uintptr_t>(g_Master.Surfaces[1]));
    g_Master.SlaveSem = ShadowFrameBuffer_OpenSemaphore(kSlaveSemName);
    g_Master.FrameSem = ShadowFrameBuffer_OpenSemaphore(kFrameSemName);
    g_Master.Info->KeepAlive = 0;
    SlaveInfo_SetActive(g_Master.Info, 0);
    g_Master.Info->ScreenLock = 0;
    g_Master.Info->Backlight = 1;
}

void SlaveView_Deinitialize()
{
    // The mapping and the semaphores stay until the process ends.
}

void* SlaveView_GetHandle()
{
    return g_Master.Mapping ? g_Master.Mapping + sizeof(SlaveInfo) : nullptr;
}

volatile SlaveInfo* SlaveView_Info()
{
    return g_Master.Info;
}

bool SlaveView_IsAlive()
{
    return SlaveInfo_IsAlive(g_Master.Info);
}

int32_t SlaveView_IsActive()
{
    return g_Master.Info ? static_cast<int32_t>(g_Master.Info->Active) : 0;
}

// The readers of both programs that wait for the word hear of the change at
// once.
void SlaveView_Activate()
{
    SlaveInfo_SetActive(g_Master.Info, 1);
}

void SlaveView_Deactivate()
{
    SlaveInfo_SetActive(g_Master.Info, 0);
}

KitRect SlaveView_GetUpdateArea(KitRect* pRect)
{
    KitRect rect{};
    if (g_Master.Info)
    {
        const bool bTaken = SemTimedWait(g_Master.SlaveSem, kWaitMs, "TA Slave Sem");
        volatile SlaveInfo* p = g_Master.Info;
        // The words come from another process: nothing outside the frame.
        auto clamp = [](uint32_t u, int32_t iMax) { return static_cast<int32_t>(u > static_cast<uint32_t>(iMax) ? iMax : u); };
        rect = EwNewRect(clamp(p->DirtyX1, g_Master.Width), clamp(p->DirtyY1, g_Master.Height), clamp(p->DirtyX2, g_Master.Width),
                         clamp(p->DirtyY2, g_Master.Height));
        if (rect.Point1.X >= rect.Point2.X || rect.Point1.Y >= rect.Point2.Y)
            rect = KitRect{};
        p->DirtyX1 = 0;
        p->DirtyY1 = 0;
        // The watch reads this word outside the semaphore.
        __atomic_store_n(&p->DirtyX2, 0u, __ATOMIC_RELAXED);
        p->DirtyY2 = 0;
        SemRelease(g_Master.SlaveSem, bTaken);
    }
    if (pRect)
        *pRect = rect;
    return rect;
}

void SlaveView_StartWatch()
{
    if (!g_Master.Info || g_Watch.Thread.joinable())
        return;
    g_Watch.Stop.store(0);
    g_Watch.Running.store(1);
    g_Watch.Thread = std::thread(watchSlave, g_Master.Info);
}

void SlaveView_StopWatch()
{
    if (!g_Watch.Thread.joinable())
        return;
    g_Watch.Stop.store(1, std::memory_order_release);
    // A wake-up between the watch's look at the flag and its wait would be
    // lost, and a wait for an absent slave has no limit: woken until it
    // has ended.
    while (g_Watch.Running.load(std::memory_order_acquire) != 0)
    {
        SlaveInfo_AnnounceKeepAlive(g_Master.Info);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    g_Watch.Thread.join();
}

bool SlaveView_TakeNews()
{
    return g_Watch.News.exchange(0, std::memory_order_acquire) != 0;
}

void SlaveView_Draw(GraphicsCanvas* pDestination, KitRect clip, KitRect dstRect, KitPoint srcPos, const KitColors& colors, bool bBlend)
{
    if (!g_Master.Info || !pDestination)
        return;
    const bool bTaken = SemTimedWait(g_Master.FrameSem, kWaitMs, "TA FB Sem");
    KitBitmap* pFrame = g_Master.Info->CommittedFrame == 1 ? g_Master.Bitmaps[0] : g_Master.Bitmaps[1];
    if (pFrame)
        pDestination->CopyBitmap(clip, pFrame, 0, dstRect, srcPos, colors, bBlend);
    SemRelease(g_Master.FrameSem, bTaken);
}
