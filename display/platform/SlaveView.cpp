#include "ShadowFrameBuffer.h"

#include "BspForm.h"

#include <cinttypes>
#include <cstdio>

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
        p->DirtyX2 = 0;
        p->DirtyY2 = 0;
        SemRelease(g_Master.SlaveSem, bTaken);
    }
    if (pRect)
        *pRect = rect;
    return rect;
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
