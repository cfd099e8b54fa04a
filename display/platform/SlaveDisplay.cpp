#include "SlaveDisplay.h"

#include "BspForm.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace
{
// The slave waits less than the master (5 s): it does not watch the master,
// and a master that ended while holding a semaphore must not hold up the
// system screens for long.
constexpr int32_t kWaitMs = 1000;

struct SSlave
{
    volatile SlaveInfo* Info = nullptr;
    int32_t Width = 0;
    int32_t Height = 0;
    uint8_t* Frames[2] = {nullptr, nullptr};
    sem_t* SlaveSem = SEM_FAILED;
    sem_t* FrameSem = SEM_FAILED;
    bool FrameSemTaken = false;
    KitRect Previous{};   // the last update's area
};
SSlave g_Slave;

int32_t clamp(int64_t i, int32_t iMax)
{
    return static_cast<int32_t>(std::clamp<int64_t>(i, 0, iMax));
}
}  // namespace

// The slave form: the readers pause while the master shows its own screen to
// a live slave, and the GUI gets input only while the slave is alive and
// shown. A semaphore wait that timed out counts as taken: the slave cannot
// tell a master that ended from one that is slow, and giving back never
// lifts the value above 1.
bool BspForm_ReaderIdles(const volatile SlaveInfo* pInfo)
{
    return SlaveInfo_IsAlive(pInfo) && pInfo->Active == 0;
}

bool BspForm_GuiTakesInput(const volatile SlaveInfo* pInfo)
{
    return SlaveInfo_IsAlive(pInfo) && pInfo->Active == 1;
}

bool BspForm_OwnsTimedOutSemaphore()
{
    return true;
}

bool EwBspDisplayInit(DisplayInfo* pInfo)
{
    const int32_t iWidth = pInfo->DisplayWidth;
    const int32_t iHeight = pInfo->DisplayHeight;
    auto* pMapping = iWidth > 0 && iHeight > 0 ? static_cast<uint8_t*>(ShadowFrameBuffer_Map(ShadowFrameBuffer_Size(iWidth, iHeight))) : nullptr;
    if (!pMapping)
    {
        std::printf("Error: failed to open Shadow Frame Buffer device.\n");
        return false;
    }
    g_Slave.Info = reinterpret_cast<volatile SlaveInfo*>(pMapping);
    g_Slave.Width = iWidth;
    g_Slave.Height = iHeight;
    g_Slave.Frames[0] = pMapping + sizeof(SlaveInfo);
    g_Slave.Frames[1] = g_Slave.Frames[0] + static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight) * 4;
    g_Slave.Previous = KitRect{};
    std::printf("Shared Memory mapped address: %p\n", static_cast<void*>(g_Slave.Frames[0]));
    g_Slave.SlaveSem = ShadowFrameBuffer_OpenSemaphore(kSlaveSemName);
    g_Slave.FrameSem = ShadowFrameBuffer_OpenSemaphore(kFrameSemName);
    g_Slave.Info->Width = static_cast<uint32_t>(iWidth);
    g_Slave.Info->Height = static_cast<uint32_t>(iHeight);
    pInfo->FrameBuffer = g_Slave.Frames[0];
    pInfo->DoubleBuffer = g_Slave.Frames[1];
    pInfo->BufferWidth = iWidth;
    pInfo->BufferHeight = iHeight;
    pInfo->UpdateMode = 0;
    pInfo->Context = nullptr;
    return true;
}

void EwBspDisplayDone()
{
    // The mapping and the semaphores stay until the process ends.
}

void EwBspDisplayWaitForCompletion()
{
    // No vertical sync: the master shows the frame when it copies it.
}

void EwBspDisplayCommitBuffer(void* pBuffer)
{
    if (g_Slave.Info)
        g_Slave.Info->CommittedFrame = pBuffer == g_Slave.Frames[1] ? 2 : 1;
}

void EwBspSetUpdateArea(int32_t x, int32_t y, int32_t iWidth, int32_t iHeight)
{
    if (!g_Slave.Info)
        return;
    const bool bTaken = SemTimedWait(g_Slave.SlaveSem, kWaitMs, "PAVO Slave Sem");
    volatile SlaveInfo* p = g_Slave.Info;
    // The words are the master's to reset: they are read back within the
    // frame, like everything another process may have written.
    const KitRect dirty = EwNewRect(clamp(p->DirtyX1, g_Slave.Width), clamp(p->DirtyY1, g_Slave.Height), clamp(p->DirtyX2, g_Slave.Width),
                                    clamp(p->DirtyY2, g_Slave.Height));
    const KitRect area = EwNewRect(clamp(x, g_Slave.Width), clamp(y, g_Slave.Height), clamp(int64_t{x} + iWidth, g_Slave.Width),
                                   clamp(int64_t{y} + iHeight, g_Slave.Height));
    const KitRect result = KitUnionRect(dirty, area);
    p->DirtyX1 = static_cast<uint32_t>(result.Point1.X);
    p->DirtyY1 = static_cast<uint32_t>(result.Point1.Y);
    // The master's watch reads this word outside the semaphore.
    __atomic_store_n(&p->DirtyX2, static_cast<uint32_t>(result.Point2.X), __ATOMIC_RELAXED);
    p->DirtyY2 = static_cast<uint32_t>(result.Point2.Y);
    SemRelease(g_Slave.SlaveSem, bTaken);
    // The master copies only when told: it does not look on its own.
    SlaveInfo_AnnounceNews(p);
}

void EwBspSyncDrawing(int32_t iLock)
{
    if (iLock == 1)
    {
        g_Slave.FrameSemTaken = SemTimedWait(g_Slave.FrameSem, kWaitMs, "PAVO FB Sem");
        return;
    }
    SemRelease(g_Slave.FrameSem, g_Slave.FrameSemTaken);
    g_Slave.FrameSemTaken = false;
}

void EwBspKeepAlive()
{
    const auto u32Now = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds());
    // One word, which the master's threads load as such.
    if (g_Slave.Info && __atomic_load_n(&g_Slave.Info->KeepAlive, __ATOMIC_RELAXED) != u32Now)
    {
        __atomic_store_n(&g_Slave.Info->KeepAlive, u32Now, __ATOMIC_RELAXED);
        // A master that counted this program as gone, or that started
        // after it and cleared the word, shows it again at once.
        SlaveInfo_AnnounceKeepAlive(g_Slave.Info);
    }
}

void GfxEndUpdate(KitViewport* pViewport, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight)
{
    if (iWidth <= 0 || iHeight <= 0 || !pViewport || !pViewport->OffScreen)
        return;
    EwBspSyncDrawing(1);
    // The frame committed now is the one the master does not show.
    std::swap(pViewport->FrameAddress[0], pViewport->FrameAddress[1]);
    std::swap(pViewport->Surfaces[0], pViewport->Surfaces[1]);
    std::swap(pViewport->Bitmaps[0], pViewport->Bitmaps[1]);

    // That frame last took the picture two updates ago: the previous area
    // and this one bring it level with the off-screen image.
    const KitPoint size = KitGetSurfaceSize(pViewport->OffScreen);
    const KitRect previous = g_Slave.Previous;
    const int32_t iLeft = clamp(std::min(previous.Point1.X, x), size.X);
    const int32_t iTop = clamp(std::min(previous.Point1.Y, y), size.Y);
    const int32_t iRight = clamp(std::max<int64_t>(previous.Point2.X, int64_t{x} + iWidth), size.X);
    const int32_t iBottom = clamp(std::max<int64_t>(previous.Point2.Y, int64_t{y} + iHeight), size.Y);
    g_Slave.Previous = EwNewRect(x, y, x + iWidth, y + iHeight);
    if (iLeft < iRight)
        for (int32_t iRow = iTop; iRow < iBottom; ++iRow)
            std::memcpy(KitGetSurfaceRow(pViewport->Surfaces[0], iRow) + static_cast<size_t>(iLeft) * 4,
                        KitGetSurfaceRow(pViewport->OffScreen, iRow) + static_cast<size_t>(iLeft) * 4, static_cast<size_t>(iRight - iLeft) * 4);

    EwBspDisplayCommitBuffer(pViewport->FrameAddress[0]);
    EwBspSetUpdateArea(x, y, iWidth, iHeight);
    EwBspSyncDrawing(0);
}
