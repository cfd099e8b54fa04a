/*
 * Turns a chown of a socket file into a yes or no and sorts failures by errno: a refused
 * permission is expected and soon goes quiet, while any other error is logged on each call.
 */
#include "threads/sockets/SocketFileOwner.h"

#include "ZelLog.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace Qor_Engine
{
bool giveSocketFileToServiceUser(const std::string& strPath, const char* pszSocket)
{
    if (::chown(strPath.c_str(), SERVICE_SOCKET_OWNER_ID, SERVICE_SOCKET_OWNER_ID) == 0)
        return true;
    // Saved first, because the logging calls may change errno.
    const int iErr = errno;
    if (iErr == EPERM)
    {
        // Every socket of the program meets the same refusal; once is enough.
        static std::atomic<bool> s_bWarned{false};
        // exchange reads and sets in one step, so of two threads refused together only one warns.
        const bool bFirst = !s_bWarned.exchange(true);
        ZEL_LOG(bFirst ? WARNING : DEBUG,
                "Socket %s: no permission to give %s to user and group %u; it keeps its owner, and peers of other "
                "users cannot post into it",
                pszSocket, strPath.c_str(), static_cast<unsigned>(SERVICE_SOCKET_OWNER_ID));
        return false;
    }
    ZEL_LOG(ERROR, "Socket %s: cannot give %s to user and group %u: %s", pszSocket, strPath.c_str(),
            static_cast<unsigned>(SERVICE_SOCKET_OWNER_ID), std::strerror(iErr));
    return false;
}
}  // namespace Qor_Engine
