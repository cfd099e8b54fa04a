/*
 * Keeps one descriptor, with -1 for closed: connect replaces it, send and receive refuse to work
 * without it, and close resets it, so closing twice does no harm.
 */
#include "threads/sockets/TcpClient.h"

#include "RuntimeEnv.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Qor_Engine
{
bool CTcpClient::connect(const char* pszAddress, uint16_t u16Port)
{
    // Lets go of an earlier connection, so that a reconnect leaks no descriptor.
    close();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(RuntimeEnv::port(u16Port));
    // Takes numeric addresses only; a host name such as "localhost" fails here, before a socket
    // exists.
    if (::inet_pton(AF_INET, pszAddress, &addr.sin_addr) != 1)
        return false;
    m_iSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_iSocket < 0)
        return false;
    if (::connect(m_iSocket, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0)
    {
        close();
        return false;
    }
    return true;
}

bool CTcpClient::send(const void* pData, std::size_t length)
{
    const auto* pu8 = static_cast<const uint8_t*>(pData);
    while (length > 0)
    {
        if (m_iSocket < 0)
            return false;
        // No SIGPIPE for a peer that went away: the caller hears of it here.
        const ssize_t iSent = ::send(m_iSocket, pu8, length, MSG_NOSIGNAL);
        if (iSent < 0 && errno == EINTR)
            continue;
        if (iSent <= 0)
            return false;
        // The kernel may take just a part: of 1000 bytes with 600 taken, the next round sends the
        // remaining 400.
        pu8 += iSent;
        length -= static_cast<std::size_t>(iSent);
    }
    return true;
}

ssize_t CTcpClient::receive(void* pBuffer, std::size_t size)
{
    for (;;)
    {
        if (m_iSocket < 0)
            return -1;
        const ssize_t iReceived = ::recv(m_iSocket, pBuffer, size, 0);
        if (iReceived < 0 && errno == EINTR)
            continue;
        return iReceived;
    }
}

void CTcpClient::close()
{
    if (m_iSocket >= 0)
        ::close(m_iSocket);
    m_iSocket = -1;
}
}  // namespace Qor_Engine
