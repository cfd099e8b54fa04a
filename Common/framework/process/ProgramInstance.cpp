#include "process/ProgramInstance.h"

#include "DataBase/DamagedDatabase.h"
#include "InstanceLock.h"
#include "ProgramProfile.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "process/ProcessSignals.h"
#include "threads/MsgQueue.h"
#include "threads/StdMsg.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mqueue.h>
#include <string>
#include <sys/resource.h>

namespace Qor_Engine
{
namespace
{
CInstanceLock& instanceLock()
{
    static CInstanceLock s_Lock;
    return s_Lock;
}

// Standard error as well as the log: a refused start is read in the terminal
// that started the program, where the journal may not be shown.
[[noreturn]] void refuse(int iStatus, const std::string& strText)
{
    // The log copies its record to standard error itself when the journal
    // did not take it or the environment asks for it.
    if (ZEL_LOG(CRIT, "%s", strText.c_str()) >= 0 && !RuntimeEnv::logToStderr())
        std::fprintf(stderr, "%s\n", strText.c_str());
    std::fflush(nullptr);
    // No destructor runs: nothing of the program exists yet that it could
    // tidy, and the other copy's files must stay as they are.
    std::_Exit(iStatus);
}

// The queues of the thread table that a run ended by SIGKILL left behind.
// Only the holder of the lock may do this: the queues of a running copy are
// in use.
void removeLeftQueues()
{
    const SProgramProfile& profile = programProfile();
    unsigned uRemoved = 0;
    for (uint32_t u = 0; u < profile.u32ThreadCount; ++u)
    {
        const char* pszQueue = profile.pThreadInfo[u].pszQueueName;
        if (pszQueue != nullptr && ::mq_unlink(RuntimeEnv::ipcName(pszQueue).c_str()) == 0)
            ++uRemoved;
    }
    if (uRemoved > 0)
        ZEL_LOG(NOTICE, "Removed %u message queues left by an earlier run of %s", uRemoved, profile.pszProgramName);
}

// Every part of the program reads and writes its settings from its start
// on, each on its own connection: a database that another process holds or
// that is no file at all would fail them one by one, the core among them,
// and leave a process that runs but answers nothing.
void claimSettingsDatabase()
{
    const SProgramProfile& profile = programProfile();
    if (profile.pszSettingsDatabase == nullptr)
        return;
    const std::string strFile = RuntimeEnv::pathForCreate(profile.pszSettingsDatabase);
    std::string strWhy = settingsDatabaseUnusable(strFile, std::chrono::milliseconds(0));
    if (strWhy.rfind("is locked", 0) == 0)
    {
        ZEL_LOG(WARNING, "Settings database %s is locked by another process: waiting up to %lld s", strFile.c_str(),
                static_cast<long long>(CProgramInstance::SETTINGS_LOCK_WAIT.count()));
        strWhy = settingsDatabaseUnusable(strFile, CProgramInstance::SETTINGS_LOCK_WAIT);
    }
    if (!strWhy.empty())
        refuse(CProgramInstance::NOT_STARTED_STATUS,
               std::string(profile.pszProgramName) + " cannot start: the settings database " + strFile + " " + strWhy);
}
}  // namespace

CProgramInstance::CProgramInstance()
{
    // A stop signal that comes while the program is still being built
    // would end it half-made at once (queues, sockets and lock files left
    // behind). Blocked here, before anything else of the program runs, it
    // waits for the program's signal task, which stops it in order; every
    // thread made later inherits the mask.
    const sigset_t stopSignals = stopSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Every log line may go to standard error, the refusals below too: a
    // reader of it that went away (a closed terminal, an ended pipe) must
    // not end the program without its ordered stop.
    ::signal(SIGPIPE, SIG_IGN);
    const char* pszProgram = programProfile().pszProgramName;
    if (const std::string strError = RuntimeEnv::settingsError(); !strError.empty())
        refuse(BAD_SETTINGS_STATUS, std::string(pszProgram) + " cannot start: " + strError);
    // Held until the process ends, with the static object.
    if (const std::string strRefusal = instanceLock().claim(pszProgram); !strRefusal.empty())
        refuse(NOT_STARTED_STATUS, std::string(pszProgram) + " " + strRefusal);
    removeLeftQueues();
    claimSettingsDatabase();
}

uint64_t CProgramInstance::queueBytesNeeded()
{
    const SProgramProfile& profile = programProfile();
    uint64_t u64Bytes = 0;
    for (uint32_t u = 0; u < profile.u32ThreadCount; ++u)
        if (profile.pThreadInfo[u].i32QueueDepth > 0)
            u64Bytes += queueMemoryBytes(profile.pThreadInfo[u].i32QueueDepth, CStdMsg::SIZE);
    return u64Bytes;
}

bool CProgramInstance::everyQueueOpen()
{
    const std::vector<std::string> astrFailed = failedQueues();
    if (astrFailed.empty())
        return true;
    std::string strQueues;
    for (const std::string& strFailed : astrFailed)
        strQueues += (strQueues.empty() ? "" : "; ") + strFailed;
    if (queueCountUsedUp())
    {
        long lQueuesMax = 0;
        if (FILE* pFile = std::fopen("/proc/sys/fs/mqueue/queues_max", "r"))
        {
            if (std::fscanf(pFile, "%ld", &lQueuesMax) != 1)
                lQueuesMax = 0;
            std::fclose(pFile);
        }
        ZEL_LOG(CRIT,
                "%s cannot start without its message queues (%s). The machine's count of message queues is used "
                "up: every user's queues together may number %ld (fs.mqueue.queues_max): raise it with 'sysctl "
                "-w fs.mqueue.queues_max=<count>' as root or end programs that hold queues",
                programProfile().pszProgramName, strQueues.c_str(), lQueuesMax);
        return false;
    }
    rlimit limit{};
    const unsigned long long u64Limit =
        getrlimit(RLIMIT_MSGQUEUE, &limit) == 0 ? static_cast<unsigned long long>(limit.rlim_cur) : 0;
    ZEL_LOG(CRIT,
            "%s cannot start without its message queues (%s). Its queues need about %llu bytes of the user's "
            "message-queue memory, whose limit is %llu bytes and is shared by every process of the user: raise it "
            "with 'ulimit -q <bytes>' (or the msgqueue line of /etc/security/limits.conf) or end other programs "
            "of the user",
            programProfile().pszProgramName, strQueues.c_str(),
            // A program whose queues are not all in its thread table (Kolt)
            // has asked for them by now.
            static_cast<unsigned long long>(std::max(queueBytesNeeded(), askedQueueBytes())), u64Limit);
    return false;
}
}  // namespace Qor_Engine
