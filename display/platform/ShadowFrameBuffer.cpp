#include "ShadowFrameBuffer.h"

#include "BspForm.h"
#include "RuntimeEnv.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cstdint>
#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Grows the object to at least uSize bytes; another program's larger object
// stays as it is. One call that only ever extends: a look at the size and a
// truncation after it would cut the object that the other display program
// grew between the two, under the pixels it has already mapped.
bool ensureSize(int iFd, size_t uSize)
{
    return ::posix_fallocate(iFd, 0, static_cast<off_t>(uSize)) == 0;
}
}  // namespace

void* ShadowFrameBuffer_Map(size_t uSize)
{
    const int iFd = ::shm_open(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (iFd < 0)
        return nullptr;
    void* p = MAP_FAILED;
    if (ensureSize(iFd, uSize))
        p = ::mmap(nullptr, uSize, PROT_READ | PROT_WRITE, MAP_SHARED, iFd, 0);
    ::close(iFd);
    return p == MAP_FAILED ? nullptr : p;
}

SlaveInfo* ShadowFrameBuffer_MapControlBlock()
{
    return static_cast<SlaveInfo*>(ShadowFrameBuffer_Map(sizeof(SlaveInfo)));
}

sem_t* ShadowFrameBuffer_OpenSemaphore(const char* pszName)
{
    // The mode must reach the file as given: the other program runs as
    // another user of the same group.
    const mode_t oldMask = ::umask(0);
    sem_t* pSem = ::sem_open(Qor_Engine::RuntimeEnv::ipcName(pszName).c_str(), O_CREAT, 0660, 1);
    ::umask(oldMask);
    return pSem;
}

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
    // Another process writes the word while this reads it: one atomic load.
    return pInfo && SlaveInfo_KeepAliveIsFresh(__atomic_load_n(&pInfo->KeepAlive, __ATOMIC_RELAXED), SlaveInfo_MonotonicSeconds());
}

void SlaveInfo_SetActive(volatile SlaveInfo* pInfo, uint32_t u32Active)
{
    if (!pInfo)
        return;
    pInfo->Active = u32Active;
    SlaveInfo_WakeActiveWaiters(pInfo);
}

namespace
{
// Not the private form: the words are shared with the other program, whose
// mapping lies at another address. A word that already changed, a wake-up
// or the time-out all return; the caller looks again.
void futexWait(const volatile uint32_t* pWord, uint32_t u32Seen, int32_t iTimeoutMs)
{
    const timespec ts{static_cast<time_t>(iTimeoutMs / 1000), static_cast<long>(iTimeoutMs % 1000) * 1000000L};
    ::syscall(SYS_futex, const_cast<const uint32_t*>(pWord), FUTEX_WAIT, u32Seen, iTimeoutMs < 0 ? nullptr : &ts, nullptr, 0);
}

void futexWakeAll(const volatile uint32_t* pWord)
{
    ::syscall(SYS_futex, const_cast<const uint32_t*>(pWord), FUTEX_WAKE, INT32_MAX, nullptr, nullptr, 0);
}
}  // namespace

void SlaveInfo_WaitForActiveChange(const volatile SlaveInfo* pInfo, uint32_t u32Seen, int32_t iTimeoutMs)
{
    if (pInfo)
        futexWait(&pInfo->Active, u32Seen, iTimeoutMs);
}

void SlaveInfo_WakeActiveWaiters(const volatile SlaveInfo* pInfo)
{
    if (pInfo)
        futexWakeAll(&pInfo->Active);
}

void SlaveInfo_AnnounceNews(const volatile SlaveInfo* pInfo)
{
    if (pInfo)
        futexWakeAll(&pInfo->DirtyX2);
}

void SlaveInfo_WaitForNews(const volatile SlaveInfo* pInfo, uint32_t u32Seen, int32_t iTimeoutMs)
{
    if (pInfo)
        futexWait(&pInfo->DirtyX2, u32Seen, iTimeoutMs);
}

void SlaveInfo_AnnounceKeepAlive(const volatile SlaveInfo* pInfo)
{
    if (!pInfo)
        return;
    futexWakeAll(&pInfo->KeepAlive);
    futexWakeAll(&pInfo->DirtyX2);
}

void SlaveInfo_WaitForKeepAlive(const volatile SlaveInfo* pInfo, uint32_t u32Seen, int32_t iTimeoutMs)
{
    if (pInfo)
        futexWait(&pInfo->KeepAlive, u32Seen, iTimeoutMs);
}

int64_t SlaveInfo_MsUntilKeepAliveRunsOut(uint32_t u32KeepAlive)
{
    // It counts while less than 3 s old, in whole seconds of the monotonic
    // clock.
    const SStamp now = GetTimeStamp(CLOCK_MONOTONIC);
    const int64_t i64NowMs = now.Seconds * 1000 + now.Nanoseconds / 1000000;
    const int64_t i64Ms = (static_cast<int64_t>(static_cast<int32_t>(u32KeepAlive)) + 3) * 1000 - i64NowMs;
    return i64Ms < 1 ? 1 : i64Ms;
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
    return BspForm_OwnsTimedOutSemaphore();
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
