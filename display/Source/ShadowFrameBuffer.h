#pragma once
// The shared object "ShadowFrameBuffer" that the system display program draws
// into, and its control block SlaveInfo: the layout and the waits both sides
// share, then the master side (SlaveView.cpp): Frontis creates and sizes the
// object, shows the slave's committed frame in the root's slave view and
// hands the input over while that view is active. The slave side is
// SlaveDisplay.h.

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

// The object's size for frames of w x h pixels: the control block, then two
// frames of 4 bytes per pixel.
constexpr size_t ShadowFrameBuffer_Size(int32_t iWidth, int32_t iHeight)
{
    return static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight) * 8 + sizeof(SlaveInfo);
}

// Opens or creates the shared object (mode 0600), grows it to at least
// uSize bytes (never shrinking what the other program made) and maps its
// first uSize bytes; null when any of it fails, so that no word is ever
// touched beyond the object's end.
void* ShadowFrameBuffer_Map(size_t uSize);
// The control block alone; the keypad and touch set-up each map it so.
SlaveInfo* ShadowFrameBuffer_MapControlBlock();
// Opens or creates a named semaphore with mode 0660 and value 1.
sem_t* ShadowFrameBuffer_OpenSemaphore(const char* pszName);

// True when the slave's keep-alive is less than 3 s old.
bool SlaveInfo_IsAlive(const volatile SlaveInfo* pInfo);
// Seconds of the monotonic clock, the keep-alive's clock.
int64_t SlaveInfo_MonotonicSeconds();

// Waits up to iTimeoutMs for the semaphore. True when it was taken: the
// caller posts it (SemRelease) when done. After a time-out it prints the
// time-out line and answers whether the semaphore counts as this side's all
// the same (the board-support form decides: BspForm.h), so that posting it
// frees a semaphore whose holder is gone. Any other error ends the program
// (status 1).
bool SemTimedWait(sem_t* pSem, int32_t iTimeoutMs, const char* pszName);
// Posts a semaphore that was taken, never above 1.
void SemRelease(sem_t* pSem, bool bTaken);

struct SStamp
{
    int64_t Seconds = 0;
    int64_t Nanoseconds = 0;
};
SStamp GetTimeStamp(clockid_t clock);

// Master side.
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
// The control block of the slave view's mapping (null before initialisation).
volatile SlaveInfo* SlaveView_Info();
