/*
 * Keeps a file of real blocks on the medium and deletes it when free space runs short. The stored
 * mount path doubles as the state: it is set once the file is complete and cleared when the file
 * is removed, and the other methods test it first. Low space is noticed only when releaseIfLow is
 * called, so a writer has to call it repeatedly.
 */
#include "recording/CardReserve.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Qor_Engine
{
namespace
{
std::string reservePath(const std::string& strMountPath)
{
    return RuntimeEnv::path(strMountPath + CCardReserve::FOLDER + CCardReserve::FILE_NAME);
}

// The blocks themselves, not a sparse file: a file system that cannot
// allocate ahead (FAT without fallocate) gets zeros written.
bool allocate(int fd, uint64_t u64Bytes)
{
    if (::posix_fallocate(fd, 0, static_cast<off_t>(u64Bytes)) == 0)
        return true;
    // Chunks of 64 KiB make up the 8 MiB in 128 full writes. A short write just takes more rounds.
    const std::vector<char> zeros(64 * 1024, 0);
    for (uint64_t u64Done = 0; u64Done < u64Bytes;)
    {
        const ssize_t n = ::write(fd, zeros.data(), zeros.size());
        if (n <= 0)
            return false;
        u64Done += static_cast<uint64_t>(n);
    }
    return true;
}
}  // namespace

bool CCardReserve::hold(const std::string& strMountPath)
{
    // A second call while a reserve is held changes nothing and reports true, even for another
    // path.
    if (isHeld() || strMountPath.empty())
        return isHeld();
    const std::string strFolder = RuntimeEnv::path(strMountPath + FOLDER);
    ::mkdir(strFolder.c_str(), 0755);
    const std::string strFile = reservePath(strMountPath);
    // O_TRUNC takes over a file left by an earlier run, and O_NOFOLLOW refuses a symbolic link in
    // its place.
    const int fd = ::open(strFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        ZEL_LOG(WARNING, "No room kept for the measurement's last files on %s: %d", strMountPath.c_str(), errno);
        ::rmdir(strFolder.c_str());
        return false;
    }
    // The fsync brings out write errors that would otherwise surface only after the reserve was
    // reported as held.
    const bool bOk = allocate(fd, RESERVE_BYTES) && ::fsync(fd) == 0;
    ::close(fd);
    if (!bOk)
    {
        ZEL_LOG(WARNING, "No room kept for the measurement's last files on %s: the medium is full", strMountPath.c_str());
        removeLeftover(strMountPath);
        return false;
    }
    m_strMountPath = strMountPath;
    return true;
}

void CCardReserve::release()
{
    if (!isHeld())
        return;
    // The path is needed to find the file, so it is cleared only after the removal.
    removeLeftover(m_strMountPath);
    m_strMountPath.clear();
}

void CCardReserve::removeLeftover(const std::string& strMountPath)
{
    if (strMountPath.empty())
        return;
    ::unlink(reservePath(strMountPath).c_str());
    ::rmdir(RuntimeEnv::path(strMountPath + FOLDER).c_str());
}

bool CCardReserve::releaseIfLow()
{
    if (!isHeld())
        return false;
    const RuntimeEnv::SSpaceInfo space = RuntimeEnv::space(m_strMountPath);
    // When the free space cannot be read, the reserve stays; a failed query does not count as a
    // full medium.
    if (!space.bOk || space.u64Available >= LOW_BYTES)
        return false;
    ZEL_LOG(WARNING, "%s is full: the room kept for the measurement's last files is given to them",
            m_strMountPath.c_str());
    release();
    return true;
}
}  // namespace Qor_Engine
