#include "TestProcessRoot.h"

#include "ProgramProfile.h"
#include "RuntimeEnv.h"
#include "threads/ThreadBaseData.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mqueue.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
char g_szRoot[256];
char g_szIpcPrefix[64];

void removeRootAndQueues()
{
    std::error_code ec;
    std::filesystem::remove_all(g_szRoot, ec);
    zeltest::removeProgramQueues(g_szIpcPrefix);
}

// Queue memory is counted per user across all processes; raised where the
// process may, otherwise left as it is.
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
    std::snprintf(g_szRoot, sizeof(g_szRoot), "%s/zeltestproc.XXXXXX", pszTmp != nullptr ? pszTmp : "/tmp");
    if (mkdtemp(g_szRoot) == nullptr)
    {
        // Without a root of its own the process would use the machine's.
        std::fprintf(stderr, "cannot make a private root under %s\n", pszTmp != nullptr ? pszTmp : "/tmp");
        std::_Exit(2);
    }
    // A death test re-runs this executable as a child that may die without
    // running atexit: it takes its parent's IPC names, so the parent, which
    // ends normally, removes whatever the child created.
    int iOwner = static_cast<int>(getpid());
    if (const char* pszOwner = std::getenv("ZEL_TEST_QUEUE_OWNER"); pszOwner != nullptr)
    {
        const int iInherited = std::atoi(pszOwner);
        if (iInherited > 0 && iInherited != iOwner && kill(iInherited, 0) == 0)
            iOwner = iInherited;
    }
    std::snprintf(g_szIpcPrefix, sizeof(g_szIpcPrefix), "ztp%d_", iOwner);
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
    // The prefix's instance lock, which such a program leaves as well.
    shm_unlink((std::string("/") + pszIpcPrefix + Qor_Engine::programProfile().pszProgramName + ".lock").c_str());
    // A program's named semaphores may outlive it by design (a lock shared
    // with later runs); under a test's prefix they are the test's, and
    // without a prefix they are the machine's. The C library keeps
    // "/<name>" as /dev/shm/sem.<name>.
    if (*pszIpcPrefix == '\0')
        return;
    const std::string strPrefix = std::string("sem.") + pszIpcPrefix;
    std::error_code ec;
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator("/dev/shm", ec))
    {
        const std::string strName = e.path().filename().string();
        if (!strName.starts_with(strPrefix))
            continue;
        // Appended rather than concatenated: GCC 12's Release build reads
        // "/" + substr as an overlapping copy (-Werror=restrict).
        std::string strSem(1, '/');
        strSem.append(strName, 4, std::string::npos);
        sem_unlink(strSem.c_str());
    }
}

void restoreProcessRoot()
{
    setenv("ZEL_ROOT", g_szRoot, 1);
    setenv("ZEL_IPC_PREFIX", g_szIpcPrefix, 1);
    Qor_Engine::RuntimeEnv::reload();
}
}  // namespace zeltest
