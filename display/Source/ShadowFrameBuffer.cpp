#include "ShadowFrameBuffer.h"

#include "RuntimeEnv.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

int openObject()
{
    return ::shm_open(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

// Grows the object to at least uSize bytes; another program's larger object
// stays as it is.
bool ensureSize(int iFd, size_t uSize)
{
    struct stat st{};
    if (::fstat(iFd, &st) != 0)
        return false;
    return static_cast<size_t>(st.st_size) >= uSize || ::ftruncate(iFd, static_cast<off_t>(uSize)) == 0;
}

sem_t* openSemaphore(const char* pszName)
{
    // The mode must reach the file as given: the slave runs as another user
    // of the same group.
    const mode_t oldMask = ::umask(0);
    sem_t* pSem = ::sem_open(Qor_Engine::RuntimeEnv::ipcName(pszName).c_str(), O_CREAT, 0660, 1);
    ::umask(oldMask);
    return pSem;
}
}  // namespace

SStamp GetTimeStamp(clockid_t clock)
{
    timespec ts{};
    if (::clock_gettime(clock, &ts) != 0)
        return {};
    return {ts.tv_sec, ts.tv_nsec};
}

int64_t SlaveInfo_MonotonicSeconds()
{
    return GetTimeStamp(CLOCK_MONOTONIC).Seconds;
}

bool SlaveInfo_IsAlive(const volatile SlaveInfo* pInfo)
{
    if (!pInfo)
        return false;
    const auto iKeepAlive = static_cast<int32_t>(pInfo->KeepAlive);
    return iKeepAlive > 0 && SlaveInfo_MonotonicSeconds() - iKeepAlive <= 2;
}

SlaveInfo* ShadowFrameBuffer_MapControlBlock()
{
    const int iFd = openObject();
    if (iFd < 0)
        return nullptr;
    void* p = MAP_FAILED;
    if (ensureSize(iFd, sizeof(SlaveInfo)))
        p = ::mmap(nullptr, sizeof(SlaveInfo), PROT_READ | PROT_WRITE, MAP_SHARED, iFd, 0);
    ::close(iFd);
    return p == MAP_FAILED ? nullptr : static_cast<SlaveInfo*>(p);
}

bool SemTimedWait(sem_t* pSem, int32_t iTimeoutMs, const char* pszName)
{
    if (pSem == SEM_FAILED || pSem == nullptr)
        return false;
    const SStamp start = GetTimeStamp(CLOCK_MONOTONIC);
    SStamp deadline = GetTimeStamp(CLOCK_REALTIME);
    deadline.Seconds += iTimeoutMs / 1000;
    deadline.Nanoseconds += static_cast<int64_t>(iTimeoutMs % 1000) * 1000000;
    if (deadline.Nanoseconds >= 1000000000)
    {
        deadline.Seconds += 1;
        deadline.Nanoseconds -= 1000000000;
    }
    const timespec ts{static_cast<time_t>(deadline.Seconds), static_cast<long>(deadline.Nanoseconds)};
    int iResult = 0;
    while ((iResult = ::sem_timedwait(pSem, &ts)) != 0 && errno == EINTR)
    {
    }
    if (iResult == 0)
        return true;
    const int iError = errno;
    const SStamp end = GetTimeStamp(CLOCK_MONOTONIC);
    const int64_t iMs = (end.Seconds - start.Seconds) * 1000 + (end.Nanoseconds - start.Nanoseconds) / 1000000;
    std::printf("%s timeout occurred! after %d ms. Error code: %d, %s \n", pszName, static_cast<int>(iMs), iError, std::strerror(iError));
    std::fflush(stdout);
    if (iError != ETIMEDOUT)
        std::exit(1);
    // Held past the limit: by a slave that ended while holding it, the
    // semaphore is ours to give back; by a live one, it stays with it.
    return !SlaveInfo_IsAlive(g_Master.Info);
}

void SemRelease(sem_t* pSem, bool bTaken)
{
    if (!bTaken || pSem == SEM_FAILED || pSem == nullptr)
        return;
    int iValue = 0;
    if (::sem_getvalue(pSem, &iValue) == 0 && iValue >= 1)
        return;
    ::sem_post(pSem);
}

void SlaveView_Initialize(int32_t iWidth, int32_t iHeight)
{
    const int iFd = openObject();
    if (iFd < 0)
    {
        std::printf("Error: failed to open Shadow Frame Buffer device.\n");
        return;
    }
    const size_t uFrame = static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight) * 4;
    const size_t uSize = uFrame * 2 + sizeof(SlaveInfo);
    void* p = MAP_FAILED;
    if (ensureSize(iFd, uSize))
        p = ::mmap(nullptr, uSize, PROT_READ | PROT_WRITE, MAP_SHARED, iFd, 0);
    ::close(iFd);
    if (p == MAP_FAILED)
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
    g_Master.SlaveSem = openSemaphore(kSlaveSemName);
    g_Master.FrameSem = openSemaphore(kFrameSemName);
    g_Master.Info->KeepAlive = 0;
    g_Master.Info->Active = 0;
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

void SlaveView_Activate()
{
    if (g_Master.Info)
        g_Master.Info->Active = 1;
}

void SlaveView_Deactivate()
{
    if (g_Master.Info)
        g_Master.Info->Active = 0;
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
