// Every test process of the measurement program gets a private root folder
// and IPC prefix before its first static constructor runs: the program's
// globals read the settings database and open queues while they are built,
// and must not touch the machine's own, nor another test process's.

#include "TestProcessRoot.h"

#include "ProgramProfile.h"
#include "QueueQuotaGate.h"

#include "threads/ThreadBaseData.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <fcntl.h>
#include <mqueue.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace
{
char g_szRoot[256];
char g_szIpcPrefix[64];

void removeRootAndQueues()
{
    std::error_code ec;
    std::filesystem::remove_all(g_szRoot, ec);
    // The program's objects remove the queues they created; one that an
    // earlier process of the same id left behind was taken over instead.
    zeltest::removeProgramQueues(g_szIpcPrefix);
}

// Queue memory is counted per user across all processes; test processes
// that run side by side, each with the program's queues, need more than the
// default allows. Raised where the process may; otherwise left as it is.
void raiseQueueMemoryLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_MSGQUEUE, &limit) != 0)
        return;
    rlimit raised = {RLIM_INFINITY, RLIM_INFINITY};
    if (setrlimit(RLIMIT_MSGQUEUE, &raised) == 0)
        return;
    raised = {limit.rlim_max, limit.rlim_max};
    setrlimit(RLIMIT_MSGQUEUE, &raised);
}

// Priority 101: before every static constructor without a priority.
__attribute__((constructor(101))) void setUpProcessRoot()
{
    raiseQueueMemoryLimit();
    const char* pszTmp = std::getenv("TMPDIR");
    std::snprintf(g_szRoot, sizeof(g_szRoot), "%s/zelmeas.XXXXXX", pszTmp != nullptr ? pszTmp : "/tmp");
    if (mkdtemp(g_szRoot) == nullptr)
        return;
    // A death test re-runs this executable as a child that may die without
    // running atexit: it takes its parent's queue names, so the parent, which
    // ends normally, removes whatever the child created.
    int iOwner = static_cast<int>(getpid());
    if (const char* pszOwner = std::getenv("ZEL_TEST_QUEUE_OWNER"); pszOwner != nullptr)
    {
        const int iInherited = std::atoi(pszOwner);
        if (iInherited > 0 && iInherited != iOwner && kill(iInherited, 0) == 0)
            iOwner = iInherited;
    }
    std::snprintf(g_szIpcPrefix, sizeof(g_szIpcPrefix), "ztm%d_", iOwner);
    setenv("ZEL_TEST_QUEUE_OWNER", std::to_string(iOwner).c_str(), 1);
    setenv("ZEL_ROOT", g_szRoot, 1);
    setenv("ZEL_IPC_PREFIX", g_szIpcPrefix, 1);
    std::atexit(&removeRootAndQueues);  // after the globals are gone
}
}  // namespace

namespace zeltest
{
const char* processRoot()
{
    return g_szRoot;
}

const char* processIpcPrefix()
{
    return g_szIpcPrefix;
}

void removeProgramQueues(const char* pszIpcPrefix)
{
    for (const Qor_Engine::SThreadInfo& thread : Qor_Engine::CThreadBaseData::threadInfoTable())
        if (thread.pszQueueName != nullptr)
            mq_unlink((std::string("/") + pszIpcPrefix + thread.pszQueueName).c_str());
    // The board EEPROM's lock outlives the program by design; not a test's.
    sem_unlink((std::string("/") + pszIpcPrefix + "ZelEEpromLock").c_str());
    // The prefix's instance lock, which a killed program leaves as well.
    shm_unlink((std::string("/") + pszIpcPrefix + Qor_Engine::programProfile().pszProgramName + ".lock").c_str());
}

void restoreProcessRoot()
{
    setenv("ZEL_ROOT", g_szRoot, 1);
    setenv("ZEL_IPC_PREFIX", g_szIpcPrefix, 1);
    Qor_Engine::RuntimeEnv::reload();
}

CQueueQuotaLock::CQueueQuotaLock(std::chrono::milliseconds wait)
{
    // Going on without it would run this test beside others that hold
    // program queues: it would fail for want of queues, not for what it
    // tests.
    std::string strWhy;
    if (!holdQueueQuotaSlot(wait, &strWhy))
        throw std::runtime_error(strWhy);
}
}  // namespace zeltest
