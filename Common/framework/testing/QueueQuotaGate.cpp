#include "QueueQuotaGate.h"

#include "BuildPaths.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mqueue.h>
#include <mutex>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace zeltest
{
namespace
{
std::mutex g_Lock;
int g_iSlotFd = -1;

// Names the slot's user to a death test's child, which runs on its
// parent's slot, and to the programs the test starts (QueueCharge.c). Not
// a ZEL_ name: the launcher keeps the system's own settings from the
// programs, this is none of them.
constexpr const char* kszSlotUserVariable = "ZELTEST_QUEUE_SLOT_USER";

// Set by a test process once it has a queue namespace of its own: the death
// tests' children and the programs it starts inherit the mark and stay in
// that namespace, where the test's queues are.
constexpr const char* kszNamespaceMark = "ZELTEST_QUEUE_NAMESPACE";

// Far above the users a system hands out, so that no real user's queues
// count against a slot.
constexpr uid_t kSlotUserBase = 1'900'000'000;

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

// True where this process may change its real user (CAP_SETUID).
bool maySwitchUser()
{
    std::ifstream status("/proc/self/status");
    for (std::string strLine; std::getline(status, strLine);)
        if (strLine.rfind("CapEff:", 0) == 0)
            return (std::stoull(strLine.substr(7), nullptr, 16) & (1ULL << 7)) != 0;
    return false;
}

// The process id the holder wrote into the slot's file; empty when none.
std::string slotHolder(int iFd)
{
    char acBuf[32];
    const ssize_t n = ::pread(iFd, acBuf, sizeof(acBuf), 0);
    return n > 0 ? std::string(acBuf, static_cast<std::size_t>(n)) : std::string();
}

std::string readLimit(const char* pszName)
{
    std::ifstream file(std::string("/proc/sys/fs/mqueue/") + pszName);
    std::string str;
    file >> str;
    return str;
}

// Before any thread exists (a namespace change holds for the calling thread
// only) and before every static constructor that might open a queue.
__attribute__((constructor(101))) void enterQueueNamespaceOfOwn()
{
    if (std::getenv(kszNamespaceMark) != nullptr)
        return;
    // A new namespace starts at the kernel's small defaults; the tests need
    // the limits the machine was set up with (deep queues).
    static constexpr const char* kapszLimits[] = {"msg_max", "msgsize_max", "msg_default", "msgsize_default",
                                                  "queues_max"};
    std::string astrLimits[std::size(kapszLimits)];
    for (std::size_t i = 0; i < std::size(kapszLimits); ++i)
        astrLimits[i] = readLimit(kapszLimits[i]);
    // Not allowed for an ordinary user: the user's one namespace serves, and
    // its one slot keeps the test processes apart.
    if (::unshare(CLONE_NEWIPC) != 0)
        return;
    // msg_max first: the defaults may not exceed it.
    for (std::size_t i = 0; i < std::size(kapszLimits); ++i)
        if (!astrLimits[i].empty())
            std::ofstream(std::string("/proc/sys/fs/mqueue/") + kapszLimits[i]) << astrLimits[i] << '\n';
    ::setenv(kszNamespaceMark, "1", 1);
    // Where the queue file system is mounted, it would still show the
    // machine's queues: this process sees its own there instead.
    struct stat st{};
    if (::stat("/dev/mqueue", &st) == 0 && S_ISDIR(st.st_mode) && ::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
        (void)::mount("mqueue", "/dev/mqueue", "mqueue", 0, nullptr);
}

// Takes slot k without waiting; the lock file's descriptor, or -1.
int tryTakeSlot(std::size_t k, std::string* pstrWhy, int* piErr)
{
    const std::string strPath = queueQuotaSlotPath(k);
    // Close-on-exec: a started program must not keep the slot after the test
    // that holds it has gone.
    const int iFd = ::open(strPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (iFd < 0)
    {
        *piErr = errno;
        if (pstrWhy != nullptr)
            *pstrWhy = "the queue-quota slot " + strPath + " cannot be opened: " + std::strerror(errno);
        return -1;
    }
    // Other users' test runs share the files.
    (void)::fchmod(iFd, 0666);
    if (::flock(iFd, LOCK_EX | LOCK_NB) == 0)
        return iFd;
    *piErr = errno;
    if (*piErr != EWOULDBLOCK && *piErr != EINTR && pstrWhy != nullptr)
        *pstrWhy = "the queue-quota slot " + strPath + " cannot be taken: " + std::strerror(*piErr);
    ::close(iFd);
    return -1;
}

// Who holds each slot now, for telling a stuck holder from a moving turn.
std::string holders()
{
    std::string str;
    for (std::size_t k = 0; k < queueQuotaSlotCount(); ++k)
    {
        const int iFd = ::open(queueQuotaSlotPath(k).c_str(), O_RDONLY | O_CLOEXEC);
        if (iFd >= 0)
        {
            str += slotHolder(iFd);
            ::close(iFd);
        }
        str += ';';
    }
    return str;
}
}  // namespace

std::size_t queueQuotaSlotCount()
{
    // The test script starts two tests per core, since process tests spend
    // most of their time waiting on real time: a slot for each of them, and
    // room for a developer's higher -j. Slot users cost nothing.
    static const std::size_t nSlots =
        maySwitchUser() ? 4 * std::max<std::size_t>(1, std::thread::hardware_concurrency()) : 1;
    return nSlots;
}

std::string queueQuotaSlotPath(std::size_t k)
{
    const std::string strName = k == 0 ? "zel-queue-quota.lock" : "zel-queue-quota-" + std::to_string(k) + ".lock";
    return (std::filesystem::temp_directory_path() / strName).string();
}

uid_t queueQuotaSlotUser(std::size_t k)
{
    return kSlotUserBase + static_cast<uid_t>(k);
}

uid_t queueQuotaUser()
{
    if (const char* psz = std::getenv(kszSlotUserVariable); psz != nullptr && *psz != '\0')
        return static_cast<uid_t>(std::strtoul(psz, nullptr, 10));
    return ::getuid();
}

int chargeToUser(uid_t uid)
{
    // The raw call changes the calling thread alone, where the library's
    // would change every thread of the process.
    return static_cast<int>(::syscall(SYS_setresuid, uid, static_cast<uid_t>(-1), static_cast<uid_t>(-1)));
}

bool holdsQueueQuotaSlot()
{
    std::lock_guard lock(g_Lock);
    return g_iSlotFd >= 0;
}

bool holdQueueQuotaSlot(std::chrono::milliseconds wait, std::string* pstrWhy)
{
    std::lock_guard lock(g_Lock);
    static const bool bDeathTestChild = isDeathTestChild();
    if (g_iSlotFd >= 0 || bDeathTestChild)
        return true;
    const std::size_t nSlots = queueQuotaSlotCount();
    // The wait is per holder: while the slots pass from test to test, a
    // waiter is not stuck, however many long tests run before it; only
    // holders that keep every slot for the whole wait are.
    auto end = std::chrono::steady_clock::now() + wait;
    std::string strHolders = holders();
    for (;;)
    {
        for (std::size_t k = 0; k < nSlots; ++k)
        {
            int iErr = 0;
            const int iFd = tryTakeSlot(k, pstrWhy, &iErr);
            if (iFd < 0 && iErr != EWOULDBLOCK && iErr != EINTR)
                return false;
            if (iFd < 0)
                continue;
            // Who holds it, for the waiters.
            const std::string strPid = std::to_string(::getpid()) + "\n";
            if (::ftruncate(iFd, 0) != 0 || ::pwrite(iFd, strPid.data(), strPid.size(), 0) < 0)
                std::fprintf(stderr, "the queue-quota slot %s does not take its holder: %s\n",
                             queueQuotaSlotPath(k).c_str(), std::strerror(errno));
            if (nSlots > 1)
            {
                ::setenv(kszSlotUserVariable, std::to_string(queueQuotaSlotUser(k)).c_str(), 1);
                // Every program started from here on makes its queues as
                // the slot's user too (QueueCharge.c).
                std::string strPreload = ZEL_QUEUE_CHARGE_LIBRARY;
                if (const char* psz = std::getenv("LD_PRELOAD"); psz != nullptr && *psz != '\0')
                    strPreload += std::string(":") + psz;
                ::setenv("LD_PRELOAD", strPreload.c_str(), 1);
            }
            g_iSlotFd = iFd;  // held until the process ends
            return true;
        }
        if (std::string strNow = holders(); strNow != strHolders)
        {
            strHolders = std::move(strNow);
            end = std::chrono::steady_clock::now() + wait;
        }
        if (std::chrono::steady_clock::now() >= end)
        {
            if (pstrWhy != nullptr)
                *pstrWhy = "other test processes have held every queue-quota slot (" + std::to_string(nSlots) +
                           ", " + queueQuotaSlotPath(0) + " ...) for " + std::to_string(wait.count()) + " ms";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
}  // namespace zeltest

namespace
{
// Below the tests' time-out, so that a test that waited in vain still fails
// with its own message rather than the runner's.
void takeSlotBeforeOpening(const char* pszName)
{
    std::string strWhy;
    if (!zeltest::holdQueueQuotaSlot(std::chrono::minutes(5), &strWhy))
        std::fprintf(stderr, "opening %s without a queue-quota slot: %s\n", pszName, strWhy.c_str());
}

// The kernel charges a new queue to the real user of the thread that makes
// it, and gives the memory back to that user when the queue goes. So the
// thread opens as the slot's user and at once goes back: the process keeps
// its real user everywhere else, and a shell it starts does not drop the
// rights it runs with (as a shell does where real and effective user
// differ).
class CChargedToSlotUser
{
public:
    CChargedToSlotUser()
        : m_Uid(::getuid())
    {
        const uid_t uidSlot = zeltest::queueQuotaUser();
        m_bSwitched = uidSlot != m_Uid && zeltest::chargeToUser(uidSlot) == 0;
    }
    ~CChargedToSlotUser()
    {
        if (m_bSwitched && zeltest::chargeToUser(m_Uid) != 0)
            std::fprintf(stderr, "the real user %u does not come back after opening a queue: %s\n", m_Uid,
                         std::strerror(errno));
    }
    CChargedToSlotUser(const CChargedToSlotUser&) = delete;
    CChargedToSlotUser& operator=(const CChargedToSlotUser&) = delete;

private:
    uid_t m_Uid;
    bool m_bSwitched = false;
};
}  // namespace

extern "C" {
mqd_t __real_mq_open(const char* pszName, int iFlags, ...);
mqd_t __real___mq_open_2(const char* pszName, int iFlags);

// The fortified mqueue.h sends two-argument calls here.
mqd_t __wrap___mq_open_2(const char* pszName, int iFlags)
{
    takeSlotBeforeOpening(pszName);
    const CChargedToSlotUser charged;
    return __real___mq_open_2(pszName, iFlags);
}

mqd_t __wrap_mq_open(const char* pszName, int iFlags, ...)
{
    takeSlotBeforeOpening(pszName);
    const CChargedToSlotUser charged;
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
