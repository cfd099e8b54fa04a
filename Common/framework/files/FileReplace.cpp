/*
 * Carries one replacement through open, any number of writes and commit, in that order. The open
 * descriptor and the temporary name are the whole state of a running replacement. A step that
 * fails leaves through fail(), which keeps the errno and drops both; the destructor drops them too
 * when commit was not reached. After a failure a new open starts over.
 */
#include "files/FileReplace.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// Another writer of the same folder (another thread, a leftover of a crash)
// may hold a name: O_EXCL finds out, and the next name is tried.
constexpr int kNameTries = 64;

std::string tempSuffix()
{
    static std::atomic<unsigned> counter{0};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Process id, clock and counter are mixed so that processes and calls get different names; six
    // base-36 digits of the sum are written lowest first, so 37 would give "110000".
    unsigned long long value = static_cast<unsigned long long>(::getpid()) * 1000003u +
                               static_cast<unsigned long long>(
                                   std::chrono::steady_clock::now().time_since_epoch().count()) +
                               counter.fetch_add(1) * 7919u;
    std::string str;
    for (int i = 0; i < 6; ++i)
    {
        str += kDigits[value % 36];
        value /= 36;
    }
    return str;
}
}  // namespace

CFileReplace::CFileReplace(int iFolderFd, std::string strName, const char* pszTempStem)
    : m_iFolderFd(iFolderFd), m_strName(std::move(strName)), m_strTempStem(pszTempStem != nullptr ? pszTempStem : ".")
{
}

CFileReplace::~CFileReplace()
{
    giveUp();
}

bool CFileReplace::fail()
{
    // errno is taken before giveUp(), whose close and unlink may overwrite it. EIO replaces a 0,
    // so that error() is not 0 after a failure.
    m_iErr = errno != 0 ? errno : EIO;
    giveUp();
    return false;
}

void CFileReplace::giveUp()
{
    if (m_iFd >= 0)
    {
        ::close(m_iFd);
        m_iFd = -1;
    }
    if (!m_strTemp.empty())
    {
        ::unlinkat(m_iFolderFd, m_strTemp.c_str(), 0);
        m_strTemp.clear();
    }
}

bool CFileReplace::open(mode_t mode)
{
    giveUp();
    m_iErr = 0;
    for (int i = 0; i < kNameTries; ++i)
    {
        const std::string strTemp = m_strTempStem + tempSuffix();
        m_iFd = ::openat(m_iFolderFd, strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (m_iFd >= 0)
        {
            // Set only once this object has created the file, so giveUp() cannot remove a file
            // that another writer holds under that name.
            m_strTemp = strTemp;
            break;
        }
        if (errno != EEXIST)
        {
            return fail();
        }
    }
    if (m_iFd < 0)
    {
        // All the names tried were taken, and errno is still EEXIST.
        return fail();
    }
    // The mode as asked, whatever the process's umask.
    if (::fchmod(m_iFd, mode) != 0)
    {
        return fail();
    }
    return true;
}

bool CFileReplace::write(const void* pData, std::size_t length)
{
    if (m_iFd < 0)
    {
        errno = EBADF;
        return fail();
    }
    const char* p = static_cast<const char*>(pData);
    while (length > 0)
    {
        const ssize_t n = ::write(m_iFd, p, length);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n <= 0)
        {
            if (n == 0)
            {
                errno = ENOSPC;
            }
            return fail();
        }
        // The system may take only part of the bytes; the loop goes on behind them.
        p += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

bool CFileReplace::commit()
{
    if (m_iFd < 0)
    {
        errno = EBADF;
        return fail();
    }
    // The content has to be on storage before the rename, or a power cut could leave the name on
    // an incomplete file.
    if (::fsync(m_iFd) != 0)
    {
        return fail();
    }
    const int iFd = m_iFd;
    // Forgotten before the close, so that fail() does not close the same number twice; by then it
    // could belong to another file.
    m_iFd = -1;
    if (::close(iFd) != 0)
    {
        return fail();
    }
    if (::renameat(m_iFolderFd, m_strTemp.c_str(), m_iFolderFd, m_strName.c_str()) != 0)
    {
        return fail();
    }
    // The temporary name is gone now; clearing it keeps the destructor from unlinking it.
    m_strTemp.clear();
    // The rename itself lives in the folder.
    ::fsync(m_iFolderFd);
    return true;
}
}  // namespace Qor_Engine
