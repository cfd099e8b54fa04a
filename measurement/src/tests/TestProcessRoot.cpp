// Every test process of the measurement program gets a private root folder
// and IPC prefix before its first static constructor runs: the program's
// globals read the settings database and open queues while they are built,
// and must not touch the machine's own, nor another test process's.

#include "TestProcessRoot.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
char g_szRoot[256];
char g_szIpcPrefix[64];

void removeRoot()
{
    std::error_code ec;
    std::filesystem::remove_all(g_szRoot, ec);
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
    std::snprintf(g_szIpcPrefix, sizeof(g_szIpcPrefix), "ztm%d_", static_cast<int>(getpid()));
    setenv("ZEL_ROOT", g_szRoot, 1);
    setenv("ZEL_IPC_PREFIX", g_szIpcPrefix, 1);
    std::atexit(&removeRoot);  // after the globals are gone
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

void restoreProcessRoot()
{
    setenv("ZEL_ROOT", g_szRoot, 1);
    setenv("ZEL_IPC_PREFIX", g_szIpcPrefix, 1);
    Qor_Engine::RuntimeEnv::reload();
}
}  // namespace zeltest
