#include "InstanceLock.h"

#include "RuntimeEnv.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// The folder of the root's lock files: emptied at every boot of the
// instrument, so a lock file never outlives the system that wrote its pid.
constexpr const char* kLockFolder = "/run/zel";
constexpr mode_t kLockMode = 0600;
// Opening the prefix's object again after a copy that was ending removed
// its name: at most this often.
constexpr int kPrefixAttempts = 3;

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
    // Only a help for the message of a refused copy: a failure costs nothing.
    const std::string strPid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(iFd, 0) == 0)
        (void)!::pwrite(iFd, strPid.data(), strPid.size(), 0);
}

// Locks the open object without waiting: empty, or why not.
std::string lockOrRefusal(int iFd, const std::string& strLock)
{
    if (::flock(iFd, LOCK_EX | LOCK_NB) == 0)
        return {};
    const int iErr = errno;
    if (iErr == EWOULDBLOCK)
        return "already running with pid " + std::to_string(holderPid(iFd)) + " (lock " + strLock + ")";
    return "cannot start: cannot lock " + strLock + ": " + std::strerror(iErr);
}

// Whether the locked object is still the one of that name.
bool isNamed(int iFd, const std::string& strName)
{
    const int iNamed = ::shm_open(strName.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (iNamed < 0)
        return false;
    struct stat locked{};
    struct stat named{};
    const bool bSame = ::fstat(iFd, &locked) == 0 && ::fstat(iNamed, &named) == 0 && locked.st_dev == named.st_dev &&
                       locked.st_ino == named.st_ino;
    ::close(iNamed);
    return bSame;
}

void closeFd(int& iFd)
{
    if (iFd >= 0)
        ::close(iFd);
    iFd = -1;
}
}  // namespace

std::string CInstanceLock::rootLockPath(const char* pszProgram)
{
    return RuntimeEnv::path(std::string(kLockFolder) + "/" + pszProgram + ".lock");
}

std::string CInstanceLock::prefixLockName(const char* pszProgram)
{
    return RuntimeEnv::ipcName(std::string(pszProgram) + ".lock");
}

CInstanceLock::~CInstanceLock()
{
    // The name goes while the lock is still held: a copy that opened it
    // just before finds its object unnamed and opens the name again.
    if (m_iPrefixFd >= 0)
        ::shm_unlink(m_strPrefixName.c_str());
    closeFd(m_iPrefixFd);
    closeFd(m_iRootFd);
}

std::string CInstanceLock::claim(const char* pszProgram)
{
    const std::string strLock = rootLockPath(pszProgram);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(strLock).parent_path(), ec);
    // Close-on-exec: a helper program it starts must not keep the claim.
    int iRoot = ::open(strLock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kLockMode);
    if (iRoot < 0)
    {
        const int iErr = errno;
        const std::string strFolder = nearestExistingFolder(std::filesystem::path(strLock).parent_path());
        if (iErr == EROFS || iErr == EACCES || ::access(strFolder.c_str(), W_OK) != 0)
            return "cannot start: the folder " + strFolder + " is not writable (" + std::strerror(iErr) + ")";
        return "cannot start: cannot create " + strLock + ": " + std::strerror(iErr);
    }
    // A file left by an earlier version keeps the mode it was made with.
    (void)::fchmod(iRoot, kLockMode);
    if (std::string strRefusal = lockOrRefusal(iRoot, strLock); !strRefusal.empty())
    {
        closeFd(iRoot);
        return strRefusal;
    }

    const std::string strName = prefixLockName(pszProgram);
    int iPrefix = -1;
    for (int iAttempt = 0; iAttempt < kPrefixAttempts && iPrefix < 0; ++iAttempt)
    {
        iPrefix = ::shm_open(strName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockMode);
        if (iPrefix < 0)
        {
            const std::string strRefusal = "cannot start: cannot create " + strName + ": " + std::strerror(errno);
            closeFd(iRoot);
            return strRefusal;
        }
        if (std::string strRefusal = lockOrRefusal(iPrefix, strName); !strRefusal.empty())
        {
            closeFd(iPrefix);
            closeFd(iRoot);
            return strRefusal;
        }
        if (!isNamed(iPrefix, strName))
            closeFd(iPrefix);
    }
    if (iPrefix < 0)
    {
        closeFd(iRoot);
        return "cannot start: cannot lock " + strName + ": its name keeps going";
    }
    (void)::fchmod(iPrefix, kLockMode);
    writeOwnPid(iRoot);
    writeOwnPid(iPrefix);
    m_iRootFd = iRoot;
    m_iPrefixFd = iPrefix;
    m_strPrefixName = strName;
    return {};
}
}  // namespace Qor_Engine
