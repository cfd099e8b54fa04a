/*
 * Runs a two-way datagram link over two Unix sockets, one bound to the RX path and one that sends
 * to the TX path. The constructor prepares both and marks the pair ready only after the bind. The
 * thread then loops in _run, where each _exec takes one datagram into the shared buffer, checks
 * its sender if asked to, and calls handleReception. Length and buffer are members that the next
 * datagram overwrites, so a handler must finish with them or copy them before it returns. The
 * destructor stops the thread before it closes the descriptors.
 */
#include "threads/sockets/UDPUnixSocketPair.h"

#include "RuntimeEnv.h"
#include "SanitizerQuirks.h"
#include "ZelLog.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr socklen_t kAddressLength = sizeof(sockaddr_un);
static_assert(kAddressLength == 110);
// 108 bytes hold a path of at most 107 characters and its terminator.
static_assert(sizeof(sockaddr_un::sun_path) == 108);

void unlinkIfPresent(const std::string& strPath)
{
    // lstat looks at the name itself, so a symbolic link whose target is gone is found and removed
    // too.
    struct stat st{};
    if (!strPath.empty() && ::lstat(strPath.c_str(), &st) == 0)
        ::unlink(strPath.c_str());
}
}  // namespace

bool UDPUnixSocketPair::fillAddress(SUnixAddress& addr, const std::string& strPath)
{
    static_assert(sizeof(SUnixAddress) == sizeof(sockaddr_un));
    static_assert(offsetof(SUnixAddress, szPath) == offsetof(sockaddr_un, sun_path));
    // The zeroes also terminate the path, since the copy below leaves the terminator out.
    std::memset(&addr, 0, sizeof(addr));
    addr.u16Family = AF_UNIX;
    // A cut path would name another file: refuse it rather than talk to it.
    if (strPath.size() > MAX_PATH_CHARS)
        return false;
    std::memcpy(addr.szPath, strPath.c_str(), strPath.size());
    return true;
}

UDPUnixSocketPair::UDPUnixSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath)
    : CThreadCommBase(xid, 3, POLICY_RR),
      m_strTxPath(RuntimeEnv::path(pszTxPath != nullptr ? pszTxPath : "")),
      m_strRxPath(RuntimeEnv::pathForCreate(pszRxPath != nullptr ? pszRxPath : ""))
{
    if (!fillAddress(m_TxAddr, m_strTxPath) || !fillAddress(m_RxAddr, m_strRxPath))
    {
        ZEL_LOG(ERROR, "UDPUnixSocketPair: socket path longer than %zu characters: %s / %s", MAX_PATH_CHARS,
                m_strTxPath.c_str(), m_strRxPath.c_str());
        setErrMsg("UDPUnixSocketPair: socket path too long");
        return;
    }

    // Neither bound nor connected here: each send names m_TxAddr, so the peer may start later, or
    // restart and bind its file anew, without this socket being replaced.
    m_iTxSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_iTxSocket < 0)
    {
        m_eState = PAIR_SOCKET_FAILED;
        setErrMsg("Error creating TX socket");
        return;
    }
    m_iRxSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_iRxSocket < 0)
    {
        m_eState = PAIR_SOCKET_FAILED;
        setErrMsg("Error creating RX socket");
        return;
    }

    // A socket file left by a crashed run makes bind() fail with EADDRINUSE
    // although nobody is listening on it.
    unlinkIfPresent(m_strRxPath);
    // bind() creates the file with the socket's mode less the umask; set the
    // mode before, so that there is no moment in which others could post, and
    // again after, so that the umask does not take the group's rights away.
    ::fchmod(m_iRxSocket, RX_SOCKET_MODE);
    const int iBind = ::bind(m_iRxSocket, reinterpret_cast<const sockaddr*>(&m_RxAddr), kAddressLength);
    if (iBind != 0)
    {
        const int iErr = errno;
        ZEL_LOG(ERROR, "Socket %s: cannot bind %s: %s", threadName(), m_strRxPath.c_str(), std::strerror(iErr));
        char szText[64];
        std::snprintf(szText, sizeof(szText), "UDPUnixSocketPair: rx socket bind error: %d", iBind);
        setErrMsg(szText);
        return;
    }
    if (::chmod(m_strRxPath.c_str(), RX_SOCKET_MODE) != 0)
        ZEL_LOG(ERROR, "Socket %s: cannot set the mode of %s: %s", threadName(), m_strRxPath.c_str(),
                std::strerror(errno));
    // Reached only with the RX file bound; a bad path, a failed socket or a failed bind returns
    // earlier. A failed chmod is logged but does not keep the pair from being ready.
    m_eState = PAIR_READY;
}

UDPUnixSocketPair::~UDPUnixSocketPair()
{
    // The thread blocks in recvfrom on the socket closed below.
    cancel(true);
    m_eState = PAIR_NOT_READY;
    if (m_iTxSocket >= 0)
        ::close(m_iTxSocket);
    if (m_iRxSocket >= 0)
        ::close(m_iRxSocket);
    m_iTxSocket = -1;
    m_iRxSocket = -1;
    // Closing a bound Unix socket leaves its file behind, so it is removed separately.
    unlinkIfPresent(m_strRxPath);
}

ssize_t UDPUnixSocketPair::send_socket(const void* pData, std::size_t length, int iFlags)
{
    // MSG_NOSIGNAL: a peer that went away is an error here, not the end of
    // the program.
    return ::sendto(m_iTxSocket, pData, length, iFlags | MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&m_TxAddr),
                    kAddressLength);
}

bool UDPUnixSocketPair::setSendTimeout(std::chrono::microseconds wait)
{
    // A negative wait counts as 0, which SO_SNDTIMEO takes as no time limit. 2500000 microseconds
    // become 2 s and 500000 us below.
    const long long llUs = wait.count() < 0 ? 0 : static_cast<long long>(wait.count());
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(llUs / 1000000);
    tv.tv_usec = static_cast<suseconds_t>(llUs % 1000000);
    return ::setsockopt(m_iTxSocket, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv)) == 0;
}

void UDPUnixSocketPair::handleReception()
{
    ZEL_LOG(CRIT, "Need to override UDPUnixSocketPair::handleReception()!");
}

void UDPUnixSocketPair::acceptSendersOnly(std::vector<uint32_t> au32AllowedUids)
{
    // Takes no lock, although the receiving thread reads this list: call it before the thread
    // starts.
    m_au32AllowedUids = std::move(au32AllowedUids);
    const int iOn = 1;
    if (m_iRxSocket >= 0 && ::setsockopt(m_iRxSocket, SOL_SOCKET, SO_PASSCRED, &iOn, sizeof(iOn)) != 0)
        ZEL_LOG(ERROR, "Socket %s: cannot ask for the senders' credentials: %s", threadName(), std::strerror(errno));
    // Without credentials nothing is accepted: the check is on either way.
    m_bCheckSenders = true;
}

bool UDPUnixSocketPair::isSenderAccepted(uint32_t u32Uid) const
{
    // An empty list refuses everyone, and uid 0 needs an entry like any other.
    return std::find(m_au32AllowedUids.begin(), m_au32AllowedUids.end(), u32Uid) != m_au32AllowedUids.end();
}

ssize_t UDPUnixSocketPair::receiveWithCredentials(uint32_t& u32Uid, bool& bHasCredentials)
{
    iovec io{m_au8RxBuffer, sizeof(m_au8RxBuffer)};
    // CMSG_SPACE counts the header and padding as well as the ucred; the alignment is needed
    // because the CMSG macros read headers straight from this array.
    alignas(cmsghdr) char acControl[CMSG_SPACE(sizeof(ucred))];
    msghdr hdr{};
    hdr.msg_iov = &io;
    hdr.msg_iovlen = 1;
    hdr.msg_control = acControl;
    hdr.msg_controllen = sizeof(acControl);
    const ssize_t iLength = ::recvmsg(m_iRxSocket, &hdr, m_iRxFlags);
    bHasCredentials = false;
    if (iLength < 0)
        return iLength;
    // The kernel adds the credentials once SO_PASSCRED is set. If none are found, u32Uid keeps the
    // caller's value, so the flag must be looked at before the uid.
    for (cmsghdr* pC = CMSG_FIRSTHDR(&hdr); pC != nullptr; pC = CMSG_NXTHDR(&hdr, pC))
    {
        if (pC->cmsg_level == SOL_SOCKET && pC->cmsg_type == SCM_CREDENTIALS)
        {
            ucred cred{};
            std::memcpy(&cred, CMSG_DATA(pC), sizeof(cred));
            u32Uid = static_cast<uint32_t>(cred.uid);
            bHasCredentials = true;
        }
    }
    return iLength;
}

int UDPUnixSocketPair::_exec()
{
    try
    {
        ssize_t iLength = -1;
        if (m_bCheckSenders)
        {
            // Remains when no credentials arrive; the log then shows uid 4294967295.
            uint32_t u32Uid = 0xFFFFFFFFu;
            bool bHasCredentials = false;
            iLength = receiveWithCredentials(u32Uid, bHasCredentials);
            if (iLength > 0 && (!bHasCredentials || !isSenderAccepted(u32Uid)))
            {
                // Once per sender at WARNING: a process that keeps trying
                // must not fill the journal.
                ZEL_LOG(u32Uid == m_u32LastRefusedUid ? DEBUG : WARNING,
                        "Socket %s: datagram from uid %u dropped: not an allowed peer", threadName(),
                        bHasCredentials ? u32Uid : 0xFFFFFFFFu);
                // Remembers one uid only: after some other uid, refusals of 1001, 1001 and 1002
                // log WARNING, DEBUG and WARNING.
                m_u32LastRefusedUid = u32Uid;
                m_iRxLength = 0;
                return 0;
            }
        }
        else
        {
            alignas(sockaddr_storage) char acFrom[128];
            static_assert(sizeof(sockaddr_storage) == sizeof(acFrom));
            socklen_t fromLength = sizeof(acFrom);
            iLength = ::recvfrom(m_iRxSocket, m_au8RxBuffer, sizeof(m_au8RxBuffer), m_iRxFlags,
                                 reinterpret_cast<sockaddr*>(acFrom), &fromLength);
        }
        // Set before the handler runs, because handleReception has no parameters to receive the
        // length through.
        m_iRxLength = iLength;
        if (iLength > 0)
        {
            handleReception();
            return static_cast<int>(iLength);
        }
        // With MSG_DONTWAIT an empty queue also gives -1, which is normal and not worth an ERROR.
        if (iLength < 0 && (m_iRxFlags & MSG_DONTWAIT) == 0)
            ZEL_LOG(ERROR, "Socket %s: error : %d", threadName(), errno);
        return static_cast<int>(iLength);
    }
    catch (abi::__forced_unwind&)
    {
        // A handler that swallowed the forced unwind would make glibc abort the program; this
        // clause also keeps cancellation out of the catch-all below.
        throw;  // cancellation: _run logs it
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Socket %s: exception : %s", threadName(), ex.what());
        // A handler that throws a standard exception loses its own datagram, and the loop goes on
        // with the next.
        return 0;
    }
    catch (...)
    {
        ZEL_LOG(ERROR, "Socket %s: unknown exception", threadName());
        throw;
    }
}

void UDPUnixSocketPair::_run()
{
    try
    {
        // Runs once, on this thread and outside the inner try: an exception here ends the thread,
        // while a standard one from a datagram does not.
        onRunBegin();
        if (m_iRxSocket < 0)
        {
            // Nothing can ever arrive; wait to be cancelled instead of failing
            // the receive in a loop.
            ZEL_LOG(ERROR, "Socket %s: no receive socket, the pair receives nothing", threadName());
            // pause returns after a signal handler has run, hence the loop; it is also a
            // cancellation point.
            for (;;)
                ::pause();
        }
        for (;;)
        {
            try
            {
                // The result is not needed here: errors have been logged inside, and the loop ends
                // only by cancellation or a non-standard exception.
                _exec();
            }
            catch (const std::exception& ex)
            {
                ZEL_LOG(ERROR, "Socket %s: exception : %s", threadName(), ex.what());
            }
        }
    }
    catch (abi::__forced_unwind&)
    {
        forgetCancelledFrames();
        ZEL_LOG(INFO, "Socket %s: caught termination request", threadName());
        throw;
    }
    catch (const std::exception&)
    {
        throw;  // only onRunBegin gets here; the thread base logs it
    }
    catch (...)
    {
        ZEL_LOG(ERROR, "Socket %s: unknown exception", threadName());
        throw;
    }
}
}  // namespace Qor_Engine
