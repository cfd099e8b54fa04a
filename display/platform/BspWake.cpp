#include "BoardSupport.h"
#include "BspForm.h"

#include <algorithm>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace
{
// The longest an idle reader sleeps without a look at the words: the slave's
// keep-alive runs out unannounced, and the reader wakes when it does; the
// limit bounds what a word written without SlaveInfo_SetActive waits for.
constexpr int32_t kIdleLookMaxMs = 1000;

int32_t msUntilKeepAliveRunsOut(uint32_t u32KeepAlive)
{
    return static_cast<int32_t>(std::min<int64_t>(SlaveInfo_MsUntilKeepAliveRunsOut(u32KeepAlive), kIdleLookMaxMs));
}

int wakeFd()
{
    static const int s_iFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    return s_iFd;
}
}  // namespace

void EwBspWakeGui()
{
    // write() is safe in a signal handler; a counter already raised stays so.
    const uint64_t u64One = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFd(), &u64One, sizeof(u64One));
}

void EwBspWakeClear()
{
    uint64_t u64Count = 0;
    [[maybe_unused]] const ssize_t n = ::read(wakeFd(), &u64Count, sizeof(u64Count));
}

bool EwBspWaitForWork(int iQueue, int32_t iTimeoutMs)
{
    pollfd aFds[2] = {{wakeFd(), POLLIN, 0}, {iQueue, POLLIN, 0}};
    const nfds_t uCount = iQueue >= 0 ? 2 : 1;
    // Interrupted (-1, EINTR) counts as woken: SIGTERM wants its pass at once.
    return ::poll(aFds, uCount, iTimeoutMs) != 0;
}

void BspForm_WaitWhileReaderIdles(const volatile SlaveInfo* pInfo, const std::atomic<uint32_t>& stop)
{
    while (stop.load() == 0)
    {
        // The word first: a change after this read ends the wait at once.
        const uint32_t u32Active = pInfo ? pInfo->Active : 0;
        const uint32_t u32KeepAlive = pInfo ? __atomic_load_n(&pInfo->KeepAlive, __ATOMIC_RELAXED) : 0;
        if (!BspForm_ReaderIdles(pInfo))
            return;
        SlaveInfo_WaitForActiveChange(pInfo, u32Active, msUntilKeepAliveRunsOut(u32KeepAlive));
    }
}
