/*
 * Runs a pair of Unix datagram sockets, one bound to a local path and drained by its own thread,
 * one that sends to a peer's path, and rations the log lines about refused datagrams.
 * SocketDriver_init builds the pair step by step, and release takes down whatever part exists,
 * both after a failed step and at the end. The receive thread hands each non-empty datagram to the
 * callback. Separately, a CApplyingDatagram scope gathers the first refusal reason on its thread
 * and passes it to one shared counter, which writes at most one line per interval, apart from a
 * flush.
 */
#include "SocketDriver.h"

#include "RuntimeEnv.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{
// The board passes 110 for both addresses; the path part is cut at 104.
constexpr socklen_t kAddressLength = 110;
constexpr size_t kMaxPathLength = 104;
// The socket calls read this many bytes from a sockaddr_un, so a larger value would run past the
// structure.
static_assert(kAddressLength <= sizeof(sockaddr_un));
// Owner and group, as the service programs' bound sockets.
constexpr mode_t kRxSocketMode = 0660;
// A burst (all requests at start-up) waits for the measurement program to
// take what its socket holds; one that stops reading costs the GUI this
// much per message, not a hang. Without the program a send fails at once.
constexpr timeval kSendTimeout{0, 50000};

// False leaves errno set, because fail prints it through perror. A path of 104 bytes is still
// taken, one of 105 is not.
bool fillAddress(sockaddr_un& address, const std::string& strPath)
{
    address.sun_family = AF_UNIX;
    if (strPath.size() > kMaxPathLength)
    {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, strPath.data(), strPath.size());
    return true;
}

void* receiveThread(void* pArg)
{
    auto* pPair = static_cast<sUDPSocketPair*>(pArg);
    pPair->iState = sUDPSocketPair::RECEIVING;
    while (pPair->iStop.load() == 0)
    {
        // Returns at the latest after the 250 ms time-out, so a stop is seen.
        const ssize_t n = ::recvfrom(pPair->iRxSocket, pPair->au8RxBuffer, sizeof(pPair->au8RxBuffer), 0, nullptr, nullptr);
        // A time-out or error gives -1 and an empty datagram 0, so the callback only sees lengths
        // of 1 and up.
        if (n <= 0)
            continue;
        pPair->iLastRxError = 0;
        // Loaded once, so a callback cleared between the test and the call cannot turn into a call
        // through null. It runs on this thread, and the next receive overwrites the buffer:
        // whatever it wants to keep must be copied.
        if (const SocketReceiveCallback pfn = pPair->pfnRxCallback.load())
            pfn(pPair->au8RxBuffer, static_cast<int32_t>(n));
    }
    pPair->iStop = 0;
    return nullptr;
}

void release(sUDPSocketPair* pPair)
{
    // The thread goes first, as it still uses the receive socket and the buffer inside the pair.
    if (pPair->bThreadStarted)
    {
        pPair->iStop = 1;
        ::pthread_join(pPair->Thread, nullptr);
    }
    if (pPair->iTxSocket >= 0)
        ::close(pPair->iTxSocket);
    if (pPair->iRxSocket >= 0)
        ::close(pPair->iRxSocket);
    // Left behind, the file would look like a display that listens.
    if (pPair->bBound)
        ::unlink(pPair->RxAddress.sun_path);
    if (pPair->bSendLockMade)
        ::pthread_mutex_destroy(&pPair->SendLock);
    delete pPair;
}

sUDPSocketPair* fail(sUDPSocketPair* pPair, const char* pszText)
{
    // Printed before the clean-up, whose own calls may change errno.
    std::perror(pszText);
    release(pPair);
    return nullptr;
}
}  // namespace

sUDPSocketPair* SocketDriver_init(const char* pszSendPath, const char* pszReceivePath)
{
    auto* pPair = new (std::nothrow) sUDPSocketPair;
    if (!pPair)
    {
        std::perror("Cannot allocate struct sUDPSocketPair ");
        return nullptr;
    }
    pPair->iState = sUDPSocketPair::CREATED;
    const std::string strRxPath = Qor_Engine::RuntimeEnv::pathForCreate(pszReceivePath ? pszReceivePath : "");
    const std::string strTxPath = Qor_Engine::RuntimeEnv::path(pszSendPath ? pszSendPath : "");
    if (!fillAddress(pPair->RxAddress, strRxPath) || !fillAddress(pPair->TxAddress, strTxPath))
        return fail(pPair, "Error binding socket");

    pPair->iRxSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    pPair->iTxSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (pPair->iRxSocket < 0 || pPair->iTxSocket < 0)
        return fail(pPair, "Error setting socket timeout");

    const int iReuse = 1;
    const timeval timeout{0, 250000};
    if (::setsockopt(pPair->iRxSocket, SOL_SOCKET, SO_REUSEADDR, &iReuse, sizeof(iReuse)) != 0 ||
        ::setsockopt(pPair->iRxSocket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout)) != 0 ||
        ::setsockopt(pPair->iTxSocket, SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof(kSendTimeout)) != 0)
        return fail(pPair, "Error setting socket timeout");

    // A socket file left by an earlier run makes bind() fail although nobody
    // is behind it.
    if (::unlink(strRxPath.c_str()) != 0)
        std::perror("The Socket did not exist");
    // The mode before bind, so there is no moment in which others may post;
    // and after, because bind applies the umask.
    ::fchmod(pPair->iRxSocket, kRxSocketMode);
    if (::bind(pPair->iRxSocket, reinterpret_cast<const sockaddr*>(&pPair->RxAddress), kAddressLength) != 0)
        return fail(pPair, "Error binding socket");
    // Only from here on does release remove the socket file; after a failed bind it leaves the
    // path alone.
    pPair->bBound = true;
    ::chmod(strRxPath.c_str(), kRxSocketMode);

    if (::pthread_mutex_init(&pPair->SendLock, nullptr) != 0)
        return fail(pPair, "Error creating mutex");
    pPair->bSendLockMade = true;

    // Set before the thread starts: written later, it could overwrite the thread's RECEIVING, and
    // the wait below would time out.
    pPair->iState = sUDPSocketPair::BOUND;
    pPair->pfnRxCallback = nullptr;
    pPair->iStop = 0;
    if (const int iErr = ::pthread_create(&pPair->Thread, nullptr, &receiveThread, pPair); iErr != 0)
    {
        // The pthread calls return their error instead of setting errno, which perror in fail
        // reads.
        errno = iErr;
        return fail(pPair, "Error creating socket receive tread");
    }
    // Set before the renaming, so that a failure there still makes release stop and join the
    // running thread.
    pPair->bThreadStarted = true;
    if (const int iErr = ::pthread_setname_np(pPair->Thread, "SOCKETRECEIVE"); iErr != 0)
    {
        errno = iErr;
        return fail(pPair, "Error Thread could not be renamed");
    }
    // The first look costs no sleep; after it come up to 999 sleeps of 100 us, so the thread gets
    // roughly 0.1 s to report.
    for (int i = 0; i < 1000 && pPair->iState.load() != sUDPSocketPair::RECEIVING; ++i)
        if (i > 0)
            ::usleep(100);
    if (pPair->iState.load() != sUDPSocketPair::RECEIVING)
    {
        errno = ETIMEDOUT;
        return fail(pPair, "Timeout starting receiver thread");
    }
    return pPair;
}

// May be called while the thread runs. Until a callback is set, or after null, datagrams are read
// and dropped. A call already under way can still finish with the old callback.
void SocketDriver_setRxCallback(sUDPSocketPair* pPair, SocketReceiveCallback pfnCallback)
{
    if (pPair)
        pPair->pfnRxCallback = pfnCallback;
}

// Gives 1 when the whole message went out, 0 for a part of it and -1 for none. The lock is held
// during the send, so waits add up: with a full peer socket, the third of three simultaneous
// senders may wait about 150 ms.
int SocketDriver_send(sUDPSocketPair* pPair, const uint8_t* pBytes, int32_t iLength)
{
    if (pPair == nullptr || pPair->iState.load() != sUDPSocketPair::RECEIVING || iLength < 0)
        return -1;
    ::pthread_mutex_lock(&pPair->SendLock);
    const ssize_t n = ::sendto(pPair->iTxSocket, pBytes, static_cast<size_t>(iLength), MSG_NOSIGNAL,
                               reinterpret_cast<const sockaddr*>(&pPair->TxAddress), kAddressLength);
    ::pthread_mutex_unlock(&pPair->SendLock);
    if (n < 0)
        return -1;
    return n == iLength ? 1 : 0;
}

// Waits for the receive thread, up to one receive time-out plus a running callback. The pair is
// deleted, so no other thread may use it any more; the caller's pointer becomes null, which makes
// a second call harmless.
void SocketDriver_done(sUDPSocketPair** ppPair)
{
    if (ppPair == nullptr || *ppPair == nullptr)
        return;
    sUDPSocketPair* pPair = *ppPair;
    ::pthread_mutex_lock(&pPair->SendLock);
    pPair->iStop = 1;
    if (pPair->bThreadStarted)
        ::pthread_join(pPair->Thread, nullptr);
    // This flag and the -1 descriptors below keep release from joining or closing a second time;
    // it still removes the file, destroys the lock and frees the pair.
    pPair->bThreadStarted = false;
    ::close(pPair->iTxSocket);
    ::close(pPair->iRxSocket);
    pPair->iTxSocket = pPair->iRxSocket = -1;
    pPair->iState = sUDPSocketPair::CREATED;
    ::pthread_mutex_unlock(&pPair->SendLock);
    release(pPair);
    *ppPair = nullptr;
}

// The first refusal is written at once, later ones when the interval has passed. With an interval
// of 10 s and refusals at 0, 3 and 6 s, the first appears in full and the other two wait for one
// summary counting 2.
void CRefusedDatagrams::note(const char* pszWhy, Clock::time_point now)
{
    const std::lock_guard lock(m_Lock);
    ++m_u32Refused;
    ++m_u32Unwritten;
    std::snprintf(m_szLast, sizeof(m_szLast), "%s", pszWhy != nullptr ? pszWhy : "");
    if (!m_bWritten || now - m_LastLine >= m_Interval)
        write(now);
}

// Brings out held-back refusals once the interval is over, even if no further datagram is refused.
void CRefusedDatagrams::report(Clock::time_point now)
{
    const std::lock_guard lock(m_Lock);
    if (m_u32Unwritten == 0 || (m_bWritten && now - m_LastLine < m_Interval))
        return;
    write(now);
}

void CRefusedDatagrams::flush()
{
    const std::lock_guard lock(m_Lock);
    if (m_u32Unwritten != 0)
        write(Clock::now());
}

// The caller holds m_Lock. A single waiting refusal is printed as its own text, several as a count
// with the last reason.
void CRefusedDatagrams::write(Clock::time_point now)
{
    if (m_u32Unwritten == 1)
    {
        std::fputs(m_szLast, stdout);
    }
    else
    {
        // The reason without its line end, in the summary's brackets.
        const size_t uLength = std::strcspn(m_szLast, "\n");
        std::printf("%u datagrams refused since the last report (last: %.*s)\n", m_u32Unwritten,
                    static_cast<int>(uLength), m_szLast);
    }
    std::fflush(stdout);
    m_u32Unwritten = 0;
    m_bWritten = true;
    m_LastLine = now;
}

namespace
{
// The applying thread's datagram in progress: inside a scope, and its
// first reason for a refusal.
thread_local bool t_bApplying = false;
// Per thread, so a refusal on another thread never lands in this datagram's reason.
thread_local bool t_bRefused = false;
thread_local char t_szReason[CRefusedDatagrams::TEXT_SIZE];
}  // namespace

CRefusedDatagrams& SocketDriver_refusals()
{
    static CRefusedDatagrams refusals;
    return refusals;
}

// Outside a scope the text is printed directly and not counted. Inside one, only the first reason
// is kept, so a datagram refused at several places counts once.
void SocketDriver_refuse(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    if (!t_bApplying)
    {
        std::vprintf(pszFormat, args);
    }
    else if (!t_bRefused)
    {
        std::vsnprintf(t_szReason, sizeof(t_szReason), pszFormat, args);
        t_bRefused = true;
    }
    va_end(args);
}

// Scopes must not be nested on a thread: an inner one would clear the outer's reason and end its
// gathering.
CApplyingDatagram::CApplyingDatagram()
{
    t_bApplying = true;
    t_bRefused = false;
}

CApplyingDatagram::~CApplyingDatagram()
{
    t_bApplying = false;
    // An accepted datagram also gives the counter its chance to write what it held back.
    if (t_bRefused)
        SocketDriver_refusals().note(t_szReason);
    else
        SocketDriver_refusals().report();
}
