#include "process/ProgramInstance.h"

#include "DataBase/DamagedDatabase.h"
#include "ProgramProfile.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "threads/MsgQueue.h"
#include "threads/StdMsg.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mqueue.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// The folder of the lock files: emptied at every boot of the instrument, so
// a lock file never outlives the system that wrote its pid.
constexpr const char* kLockFolder = "/run/zel";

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

// The nearest folder of the path that exists, for telling which one could
// not be written.
std::string nearestExistingFolder(std::filesystem::path folder)
{
    std::error_code ec;
    while (!folder.empty() && !std::filesystem::exists(folder, ec) && folder.has_parent_path() &&
           folder.parent_path() != folder)
        folder = folder.parent_path();
    return folder.string();
}

// The pid that the holder of the lock wrote into it; 0 when unreadable.
long holderPid(int iFd)
{
    char acText[32] = {};
    const ssize_t n = ::pread(iFd, acText, sizeof(acText) - 1, 0);
    return n > 0 ? std::strtol(acText, nullptr, 10) : 0;
}

void writeOwnPid(int iFd)
{
    const std::string strPid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(iFd, 0) != 0 || ::pwrite(iFd, strPid.data(), strPid.size(), 0) < 0)
        ZEL_LOG(WARNING, "Cannot write the pid into %s: %s", CProgramInstance::lockPath().c_str(),
                std::strerror(errno));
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

std::string CProgramInstance::lockPath()
{
    return RuntimeEnv::path(std::string(kLockFolder) + RuntimeEnv::ipcName(programProfile().pszProgramName) +
                            ".lock");
}

CProgramInstance::CProgramInstance()
{
    const char* pszProgram = programProfile().pszProgramName;
    if (const std::string strError = RuntimeEnv::settingsError(); !strError.empty())
        refuse(BAD_SETTINGS_STATUS, std::string(pszProgram) + " cannot start: " + strError);

    const std::string strLock = lockPath();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(strLock).parent_path(), ec);
    // Close-on-exec: a helper program it starts must not keep the claim.
    const int iFd = ::open(strLock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (iFd < 0)
    {
        const int iErr = errno;
        const std::string strFolder = nearestExistingFolder(std::filesystem::path(strLock).parent_path());
        if (iErr == EROFS || iErr == EACCES || ::access(strFolder.c_str(), W_OK) != 0)
            refuse(NOT_STARTED_STATUS, std::string(pszProgram) + " cannot start: the folder " + strFolder +
                                           " is not writable (" + std::strerror(iErr) + ")");
        refuse(NOT_STARTED_STATUS,
               std::string(pszProgram) + " cannot start: cannot create " + strLock + ": " + std::strerror(iErr));
    }
    if (::flock(iFd, LOCK_EX | LOCK_NB) != 0)
    {
        const int iErr = errno;
        if (iErr == EWOULDBLOCK)
            refuse(NOT_STARTED_STATUS, std::string(pszProgram) + " already running with pid " +
                                           std::to_string(holderPid(iFd)) + " (lock " + strLock + ")");
        refuse(NOT_STARTED_STATUS,
               std::string(pszProgram) + " cannot start: cannot lock " + strLock + ": " + std::strerror(iErr));
    }
    // The descriptor stays open, and the lock with it, until the process ends.
    writeOwnPid(iFd);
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
    rlimit limit{};
    const unsigned long long u64Limit =
        getrlimit(RLIMIT_MSGQUEUE, &limit) == 0 ? static_cast<unsigned long long>(limit.rlim_cur) : 0;
    ZEL_LOG(CRIT,
            "%s cannot start without its message queues (%s). Its queues need about %llu bytes of the user's "
            "message-queue memory, whose limit is %llu bytes and is shared by every process of the user: raise it "
            "with 'ulimit -q <bytes>' (or the msgqueue line of /etc/security/limits.conf) or end other programs "
            "of the user",
            programProfile().pszProgramName, strQueues.c_str(), static_cast<unsigned long long>(queueBytesNeeded()),
            u64Limit);
    return false;
}
}  // namespace Qor_Engine
