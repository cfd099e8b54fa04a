#pragma once
// The shared object "ShadowFrameBuffer" that the system display program draws
// into, and its control block SlaveInfo: the layout and the waits both sides
// share, then the master side (SlaveView.cpp): Frontis creates and sizes the
// object, shows the slave's committed frame in the root's slave view and
// hands the input over while that view is active. The slave side is
// SlaveDisplay.h.

#include "SlaveInfo.h"
#include "kit/Kit.h"

#include <cstddef>
#include <cstdint>
#include <semaphore.h>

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
// The active word (word 1) written by the master, with a wake-up for the
// readers of either program that wait on it (a futex on the shared word).
void SlaveInfo_SetActive(volatile SlaveInfo* pInfo, uint32_t u32Active);
// Waits up to iTimeoutMs while the active word still holds u32Seen; a change
// through SlaveInfo_SetActive, or SlaveInfo_WakeActiveWaiters, ends it at
// once. The limit bounds what a change of the slave's keep-alive waits for,
// which nobody announces.
void SlaveInfo_WaitForActiveChange(const volatile SlaveInfo* pInfo, uint32_t u32Seen, int32_t iTimeoutMs);
void SlaveInfo_WakeActiveWaiters(const volatile SlaveInfo* pInfo);
// The slave's news, announced on the dirty x2 word (word 4), which is not 0
// exactly while a changed area waits for the master: the slave announces
// each area it unites into the rectangle and each new keep-alive second.
// One futex wake-up on the shared word; nobody waiting costs the call alone.
void SlaveInfo_AnnounceNews(const volatile SlaveInfo* pInfo);
// Waits while word 4 still holds u32Seen, until an announcement or after
// iTimeoutMs (negative: no limit). The caller looks at the words again.
void SlaveInfo_WaitForNews(const volatile SlaveInfo* pInfo, uint32_t u32Seen, int32_t iTimeoutMs);
// A new keep-alive second: news on word 4, and a wake-up on the keep-alive
// word itself for a master that waits for an absent slave to come back. That
// wait compares the second it saw: a return between its look and its wait
// ends it at once, where word 4, which a return leaves alone, would sleep
// through it.
void SlaveInfo_AnnounceKeepAlive(const volatile SlaveInfo* pInfo);
// Waits while the keep-alive word still holds u32Seen, until a new second is
// announced or after iTimeoutMs (negative: no limit).
void SlaveInfo_WaitForKeepAlive(const volatile SlaveInfo* pInfo, uint32_t u32Seen, int32_t iTimeoutMs);
// Milliseconds, at least 1, until a keep-alive read now stops counting.
int64_t SlaveInfo_MsUntilKeepAliveRunsOut(uint32_t u32KeepAlive);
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
// The watch over the slave's news (a thread): each announced area, and the
// slave coming or going, wakes the GUI thread once (EwBspWakeGui) and is
// taken there with SlaveView_TakeNews, so that a still system display costs
// the master nothing. Started after SlaveView_Initialize; a second start,
// or a start without the object, does nothing.
void SlaveView_StartWatch();
void SlaveView_StopWatch();
// True once after the watch saw news: the slave view then takes the area.
bool SlaveView_TakeNews();
// Copies the area of the committed frame into the canvas.
void SlaveView_Draw(GraphicsCanvas* pDestination, KitRect clip, KitRect dstRect, KitPoint srcPos, const KitColors& colors, bool bBlend);
// The control block of the slave view's mapping (null before initialisation).
volatile SlaveInfo* SlaveView_Info();
