#include "QueueQuotaGate.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mqueue.h>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace zeltest
{
namespace
{
std::mutex g_Lock;
int g_iSlotFd = -1;

// A death test of the "threadsafe" style runs in a child started afresh from
// the test executable while its parent waits, slot and all: the child runs
// on the parent's slot.
bool isDeathTestChild()
{
    std::FILE* pFile = std::fopen("/proc/self/cmdline", "rb");
    if (pFile == nullptr)
        return false;
    std::string strCmdline;
    char acBuf[4096];
    for (std::size_t n; (n = std::fread(acBuf, 1, sizeof(acBuf), pFile)) > 0;)
        strCmdline.append(acBuf, n);
    std::fclose(pFile);
    return strCmdline.find("--gtest_internal_run_death_test") != std::string::npos;
}

// The process id the holder wrote into the slot's file; empty when none.
std::string slotHolder(int iFd)
{
    char acBuf[32];
    const ssize_t n = ::pread(iFd, acBuf, sizeof(acBuf), 0);
    return n > 0 ? std::string(acBuf, static_cast<std::size_t>(n)) : std::string();
}
}  // namespace

std::string queueQuotaSlotPath()
{
    return (std::filesystem::temp_directory_path() / "zel-queue-quota.lock").string();
}

bool holdsQueueQuotaSlot()
{
    std::lock_guard lock(g_Lock);
    return g_iSlotFd >= 0;
}

bool queueSlotTestsSkip()
{
#ifdef ZEL_QUEUE_SLOT_TESTS_SKIP
    return true;
#else
    return false;
#endif
}

void skipTestThatNeedsQueueSlot(const std::string& strWhat)
{
    if (!queueSlotTestsSkip())
        return;
    static const bool bDeathTestChild = isDeathTestChild();
    if (bDeathTestChild)
        return;
    // Whatever the test has written so far goes out before the line that
    // says why it stops. No destructor or exit handler runs after it: no
    // half-built test state is torn down or reported, and the test's
    // temporary files stay (the CI's run gives them a folder of its own).
    std::fflush(nullptr);
    std::fprintf(stderr,
                 "skipped in the sanitizer build: this test %s; tests that need the queue-quota slot run one at a "
                 "time, in the plain build only\n",
                 strWhat.c_str());
    std::fflush(stderr);
    std::_Exit(QUEUE_SLOT_SKIP_CODE);
}

bool holdQueueQuotaSlot(std::chrono::milliseconds wait, std::string* pstrWhy)
{
    skipTestThatNeedsQueueSlot("takes the queue-quota slot for the queues it opens");
    std::lock_guard lock(g_Lock);
    static const bool bDeathTestChild = isDeathTestChild();
    if (g_iSlotFd >= 0 || bDeathTestChild)
        return true;
    const std::string strPath = queueQuotaSlotPath();
    // Close-on-exec: a started program must not keep the slot after the test
    // that holds it has gone.
    const int iFd = ::open(strPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (iFd < 0)
    {
        if (pstrWhy != nullptr)
            *pstrWhy = "the queue-quota slot " + strPath + " cannot be opened: " + std::strerror(errno);
        return false;
    }
    // The wait is per holder: while the slot passes from test to test, a
    // waiter is not stuck, however many long tests run before it; only one
    // holder that keeps the slot for the whole wait is.
    auto end = std::chrono::steady_clock::now() + wait;
    std::string strHolder = slotHolder(iFd);
    while (::flock(iFd, LOCK_EX | LOCK_NB) != 0)
    {
        const int iErr = errno;
        if (std::string strNow = slotHolder(iFd); strNow != strHolder)
        {
            strHolder = std::move(strNow);
            end = std::chrono::steady_clock::now() + wait;
        }
        if ((iErr != EWOULDBLOCK && iErr != EINTR) || std::chrono::steady_clock::now() >= end)
        {
            ::close(iFd);
            if (pstrWhy != nullptr)
                *pstrWhy = iErr != EWOULDBLOCK && iErr != EINTR
                               ? "the queue-quota slot " + strPath + " cannot be taken: " + std::strerror(iErr)
                               : "another test process has held the queue-quota slot " + strPath + " for " +
                                     std::to_string(wait.count()) + " ms";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Who holds it, for the waiters.
    const std::string strPid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(iFd, 0) != 0 || ::pwrite(iFd, strPid.data(), strPid.size(), 0) < 0)
        std::fprintf(stderr, "the queue-quota slot %s does not take its holder: %s\n", strPath.c_str(),
                     std::strerror(errno));
    g_iSlotFd = iFd;  // held until the process ends
    return true;
}
}  // namespace zeltest

namespace
{
// Below the tests' time-out, so that a test that waited in vain still fails
// with its own message rather than the runner's.
void takeSlotBeforeOpening(const char* pszName)
{
    zeltest::skipTestThatNeedsQueueSlot(std::string("opens the message queue ") + pszName);
    std::string strWhy;
    if (!zeltest::holdQueueQuotaSlot(std::chrono::minutes(5), &strWhy))
        std::fprintf(stderr, "opening %s without a queue-quota slot: %s\n", pszName, strWhy.c_str());
}
}  // namespace

extern "C" {
mqd_t __real_mq_open(const char* pszName, int iFlags, ...);
mqd_t __real___mq_open_2(const char* pszName, int iFlags);

// The fortified mqueue.h sends two-argument calls here.
mqd_t __wrap___mq_open_2(const char* pszName, int iFlags)
{
    takeSlotBeforeOpening(pszName);
    return __real___mq_open_2(pszName, iFlags);
}

mqd_t __wrap_mq_open(const char* pszName, int iFlags, ...)
{
    takeSlotBeforeOpening(pszName);
    if ((iFlags & O_CREAT) == 0)
        return __real_mq_open(pszName, iFlags);
    va_list args;
    va_start(args, iFlags);
    const auto mode = static_cast<mode_t>(va_arg(args, unsigned int));
    auto* pAttr = va_arg(args, mq_attr*);
    va_end(args);
    return __real_mq_open(pszName, iFlags, mode, pAttr);
}
}
