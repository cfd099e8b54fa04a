#include "threads/sockets/TcpSocket.h"

#include "SanitizerQuirks.h"
#include "ZelLog.h"
#include "threads/msgtrace/MsgTracingItf.h"
#include "threads/sockets/InetSocketSetup.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cxxabi.h>
#include <cstdint>
#include <exception>
#include <poll.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr int32_t kSocketThreadPriority = 3;
}  // namespace

TCPSocket::TCPSocket(EThreadXID eId, uint16_t u16Port, bool bLoopbackOnly)
    : CThreadBase(eId, kSocketThreadPriority, POLICY_RR), m_iState(InetSocketSetup::SOCKET_NOT_READY)
{
    std::lock_guard lock(m_Mutex);
    m_ListenAddr = InetSocketSetup::makeAddress(u16Port, bLoopbackOnly);
    m_iSocket = InetSocketSetup::createAndBind(SOCK_STREAM, m_ListenAddr, "TCPSocket", true, &m_iState);
}

TCPSocket::~TCPSocket()
{
    cancel(true);
    closeClient();
    std::lock_guard lock(m_Mutex);
    if (m_iSocket >= 0)
        ::close(m_iSocket);
    m_iSocket = -1;
}

uint16_t TCPSocket::localPort() const
{
    return m_iState == InetSocketSetup::SOCKET_BOUND ? InetSocketSetup::boundPort(m_iSocket) : 0;
}

void TCPSocket::handleReception(const sockaddr& /*client*/)
{
    ZEL_LOG(CRIT, "Need to override TCPSocket::handleReception()!");
}

void TCPSocket::handleBufferOverflowReception(const sockaddr& /*client*/, int iLength)
{
    ZEL_LOG(CRIT, "[%012lld] Size of read input exceeds size of input buffer (%d): Data lost",
            static_cast<long long>(MsgTracingItf::GetTraceMsgTimeStamp()), iLength);
}

void TCPSocket::onConnectionAccepted(const sockaddr& /*client*/) {}

void TCPSocket::onConnectionClosed() {}

ssize_t TCPSocket::sendToClient(const sockaddr& address, const void* pData, std::size_t length, int iFlags)
{
    // A client that went away is an error of this send, not the end of the
    // program, whatever the caller asked for.
    std::lock_guard lock(m_ClientLock);
    return ::sendto(m_iClientSocket.load(), pData, length, iFlags | MSG_NOSIGNAL, &address, sizeof(sockaddr_in));
}

ssize_t TCPSocket::sendAllToClient(const void* pData, std::size_t length)
{
    std::lock_guard lock(m_ClientLock);
    const int iClient = m_iClientSocket.load();
    const auto* p = static_cast<const uint8_t*>(pData);
    std::size_t sent = 0;
    while (sent < length)
    {
        const ssize_t n = ::send(iClient, p + sent, length - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
        {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
        // Full: wait for room, as long as the client takes something.
        pollfd pfd = {iClient, POLLOUT, 0};
        const long long llTimeout = m_StalledSendMs.load();
        int iReady = 0;
        do
            iReady = ::poll(&pfd, 1, static_cast<int>(std::min<long long>(llTimeout, INT32_MAX)));
        while (iReady < 0 && errno == EINTR);
        if (iReady > 0)
            continue;  // room, or an error that the next send reports
        if (iReady < 0)
            return -1;
        const unsigned u32Dropped = ++m_u32Dropped;
        ZEL_LOG(WARNING, "Socket %s: client %s took nothing of a send for %lld ms: dropped (%u so far)", threadName(),
                ip4client(reinterpret_cast<const sockaddr&>(m_ClientAddr)).c_str(), llTimeout, u32Dropped);
        ::shutdown(iClient, SHUT_RDWR);
        errno = ETIMEDOUT;
        return -1;
    }
    return static_cast<ssize_t>(sent);
}

std::string TCPSocket::ip4client(const sockaddr& address)
{
    const auto& in = reinterpret_cast<const sockaddr_in&>(address);
    char szAddr[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &in.sin_addr, szAddr, sizeof(szAddr));
    char szText[INET_ADDRSTRLEN + 8];
    std::snprintf(szText, sizeof(szText), "%s:%u", szAddr, static_cast<unsigned>(ntohs(in.sin_port)));
    return szText;
}

int TCPSocket::closeConnection()
{
    std::lock_guard lock(m_ClientLock);
    const int iClient = m_iClientSocket.load();
    if (iClient < 0)
        return -1;
    return ::shutdown(iClient, SHUT_RDWR);
}

void TCPSocket::closeClient()
{
    // Only the serving thread closes the descriptor (the destructor once it
    // has stopped), so it may shut it down without the lock: a sender that
    // waits for room wakes at once instead of holding the close up for its
    // stall time.
    const int iShut = m_iClientSocket.load();
    if (iShut >= 0)
        ::shutdown(iShut, SHUT_RDWR);
    std::lock_guard lock(m_ClientLock);
    const int iClient = m_iClientSocket.exchange(-1);
    if (iClient >= 0)
        ::close(iClient);
}

void TCPSocket::_run()
{
    if (m_iState != InetSocketSetup::SOCKET_BOUND || ::listen(m_iSocket, LISTEN_BACKLOG) != 0)
    {
        ZEL_LOG(ERROR, "Socket %s: no usable listening socket (port %u); the thread stays idle", threadName(),
                static_cast<unsigned>(ntohs(m_ListenAddr.sin_port)));
        InetSocketSetup::idleUntilCancelled();
    }
    m_bListening = true;
    for (;;)
    {
        socklen_t len = sizeof(m_ClientAddr);
        const int iClient = ::accept(m_iSocket, reinterpret_cast<sockaddr*>(&m_ClientAddr), &len);
        if (iClient < 0)
        {
            // A shortage of descriptors would otherwise spin a real-time
            // thread; the pause is a cancellation point as well.
            if (errno != EINTR && errno != ECONNABORTED)
                ::usleep(100000);
            continue;
        }
        m_iClientSocket = iClient;
        // A partial line of the previous client is not this client's.
        m_Held = 0;
        m_bDropping = false;
        try
        {
            onConnectionAccepted(reinterpret_cast<const sockaddr&>(m_ClientAddr));
            serveConnection();
        }
        catch (abi::__forced_unwind&)
        {
            forgetCancelledFrames();
            ZEL_LOG(INFO, "Socket %s: caught termination request", threadName());
            closeClient();
            throw;
        }
        catch (const std::exception& ex)
        {
            ZEL_LOG(ERROR, "Socket %s: exception : %s", threadName(), ex.what());
        }
        catch (...)
        {
            ZEL_LOG(ERROR, "Socket %s: unknown exception", threadName());
            closeClient();
            throw;
        }
        closeClient();
        onConnectionClosed();
    }
}

bool TCPSocket::waitForClientBytes()
{
    // Only a client within a line is timed: an idle one may stay.
    if (m_Held == 0 && !m_bDropping)
        return true;
    for (;;)
    {
        pollfd pfd = {m_iClientSocket.load(), POLLIN, 0};
        const long long llTimeout = m_StalledMs.load();
        const int iReady = ::poll(&pfd, 1, static_cast<int>(std::min<long long>(llTimeout, INT32_MAX)));
        if (iReady > 0)
            return true;
        if (iReady < 0 && errno == EINTR)
            continue;
        if (iReady < 0)
            return true;  // recv tells what is wrong with the socket
        ZEL_LOG(NOTICE, "Socket %s: client %s sent part of a line, then nothing for %lld ms: closed", threadName(),
                ip4client(reinterpret_cast<const sockaddr&>(m_ClientAddr)).c_str(), llTimeout);
        return false;
    }
}

void TCPSocket::serveConnection()
{
    const sockaddr& client = reinterpret_cast<const sockaddr&>(m_ClientAddr);
    for (;;)
    {
        if (!waitForClientBytes())
            return;
        const ssize_t n = ::recv(m_iClientSocket.load(), m_InputBuffer + m_Held, INPUT_BUFFER_SIZE - m_Held, 0);
        if (n < 0)
        {
            if (errno == EBADF)
                return;
            continue;
        }
        if (n == 0)
            return;

        // Only the new bytes can hold a line feed: the held ones were searched.
        std::size_t scanFrom = m_Held;
        m_Held += static_cast<std::size_t>(n);
        if (m_bDropping)
        {
            // The rest of an overlong line goes, up to and including its line feed.
            const void* pLf = std::memchr(m_InputBuffer, '\n', m_Held);
            if (pLf == nullptr)
            {
                m_Held = 0;
                continue;
            }
            const std::size_t dropped = static_cast<std::size_t>(static_cast<const char*>(pLf) - m_InputBuffer) + 1;
            m_Held -= dropped;
            std::memmove(m_InputBuffer, m_InputBuffer + dropped, m_Held);
            m_bDropping = false;
            scanFrom = 0;
        }
        for (;;)
        {
            const void* pLf = std::memchr(m_InputBuffer + scanFrom, '\n', m_Held - scanFrom);
            if (pLf == nullptr)
                break;
            const std::size_t lineLen = static_cast<std::size_t>(static_cast<const char*>(pLf) - m_InputBuffer);
            std::memcpy(m_szLine, m_InputBuffer, lineLen);
            m_szLine[lineLen] = '\0';
            m_LineLength = lineLen;
            m_Held -= lineLen + 1;
            std::memmove(m_InputBuffer, m_InputBuffer + lineLen + 1, m_Held);
            handleReception(client);
            scanFrom = 0;
        }
        if (m_Held == INPUT_BUFFER_SIZE)
        {
            handleBufferOverflowReception(client, static_cast<int>(m_Held));
            m_Held = 0;
            m_bDropping = true;
        }
    }
}
}  // namespace Qor_Engine
