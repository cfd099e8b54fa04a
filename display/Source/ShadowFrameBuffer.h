#pragma once
// The shared object "ShadowFrameBuffer" that the system display program draws
// into, and its control block SlaveInfo, master side: Frontis creates and
// sizes the object, shows the slave's committed frame in the root's slave
// view and hands the input over while that view is active.

#include "kit/Kit.h"

#include <cstddef>
#include <cstdint>
#include <semaphore.h>

// Fourteen 32-bit words, shared word by word with another process.
struct SlaveInfo
{
    uint32_t KeepAlive;        // slave's monotonic seconds, 0 = never
    uint32_t Active;           // 1: the slave owns keys and touch
    uint32_t DirtyX1;          // changed area, under "/SEM"
    uint32_t DirtyY1;
    uint32_t DirtyX2;          // exclusive
    uint32_t DirtyY2;          // exclusive
    uint32_t Width;            // the slave's frame size
    uint32_t Height;
    uint32_t CommittedFrame;   // 1 or 2, under "/SEMFB"
    uint32_t Reserved9;
    uint32_t Reserved10;
    uint32_t ScreenLock;       // 1: touch screen and keys locked
    uint32_t Backlight;        // 1: on
    uint32_t GlobalShutdown;   // 1: both display programs end
};
static_assert(sizeof(SlaveInfo) == 56);
static_assert(offsetof(SlaveInfo, DirtyX1) == 8 && offsetof(SlaveInfo, CommittedFrame) == 32);
static_assert(offsetof(SlaveInfo, ScreenLock) == 44 && offsetof(SlaveInfo, GlobalShutdown) == 52);

inline constexpr const char* kShadowFrameBufferName = "ShadowFrameBuffer";
inline constexpr const char* kSlaveSemName = "/SEM";
inline constexpr const char* kFrameSemName = "/SEMFB";

// Opens or creates the shared object (mode 0600) with at least the control
// block's 56 bytes, never shrinking it, and maps the control block; null on
// failure. The keypad and touch set-up each map it so.
SlaveInfo* ShadowFrameBuffer_MapControlBlock();

// True when the slave's keep-alive is less than 3 s old.
bool SlaveInfo_IsAlive(const volatile SlaveInfo* pInfo);
// Seconds of the monotonic clock, the keep-alive's clock.
int64_t SlaveInfo_MonotonicSeconds();

void SlaveView_Initialize(int32_t iWidth, int32_t iHeight);
void SlaveView_Deinitialize();
void* SlaveView_GetHandle();
bool SlaveView_IsAlive();
int32_t SlaveView_IsActive();
void SlaveView_Activate();
void SlaveView_Deactivate();
// The area the slave changed since the last call, clamped to the frame;
// empty when nothing changed.
KitRect SlaveView_GetUpdateArea(KitRect* pRect);
// Copies the area of the committed frame into the canvas.
void SlaveView_Draw(GraphicsCanvas* pDestination, KitRect clip, KitRect dstRect, KitPoint srcPos, const KitColors& colors, bool bBlend);

// Waits up to iTimeoutMs for the semaphore. True when it was taken: the
// caller posts it (SemRelease) when done. After a time-out it prints the
// time-out line and answers false, unless the holder is a slave that is no
// longer alive: then the semaphore counts as taken by this side, so that
// posting it restores it once. Any other error ends the program (status 1).
bool SemTimedWait(sem_t* pSem, int32_t iTimeoutMs, const char* pszName);
// Posts a semaphore that was taken, never above 1.
void SemRelease(sem_t* pSem, bool bTaken);

struct SStamp
{
    int64_t Seconds = 0;
    int64_t Nanoseconds = 0;
};
SStamp GetTimeStamp(clockid_t clock);

// The control block of the slave view's mapping (null before initialisation).
volatile SlaveInfo* SlaveView_Info();
