#pragma once
// A TCP client that never reads what it is sent, as a hostile or hung client
// would: its receive buffer is a few kilobytes, so that what a server sends
// it soon fills both ends. It sends without waiting for the server to read.

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace zeltest
{
class CNonReadingClient
{
public:
    CNonReadingClient() = default;
    ~CNonReadingClient() { close(); }
    CNonReadingClient(const CNonReadingClient&) = delete;
    CNonReadingClient& operator=(const CNonReadingClient&) = delete;

    // Tries until the deadline: the server may not listen yet.
    bool connect(uint16_t u16Port, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        do
        {
            close();
            m_iSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // Before the connection, so that the window it offers is small.
            const int iBytes = 4096;
            ::setsockopt(m_iSocket, SOL_SOCKET, SO_RCVBUF, &iBytes, sizeof(iBytes));
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_port = htons(u16Port);
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(m_iSocket, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0)
                return true;
            ::usleep(10000);
        } while (std::chrono::steady_clock::now() < deadline);
        close();
        return false;
    }

    // The line again and again, for as long as the time lasts or until the
    // connection fails; the number of whole lines the socket took.
    std::size_t flood(const std::string& strLine, std::chrono::milliseconds time)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        std::size_t uLines = 0;
        std::size_t uOffset = 0;
        while (std::chrono::steady_clock::now() < end)
        {
            const ssize_t n = ::send(m_iSocket, strLine.data() + uOffset, strLine.size() - uOffset,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
            {
                uOffset += static_cast<std::size_t>(n);
                if (uOffset == strLine.size())
                {
                    uOffset = 0;
                    ++uLines;
                }
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                break;
            pollfd pfd = {m_iSocket, POLLOUT, 0};
            ::poll(&pfd, 1, 50);
        }
        return uLines;
    }

    void close()
    {
        if (m_iSocket >= 0)
            ::close(m_iSocket);
        m_iSocket = -1;
    }

private:
    int m_iSocket = -1;
};
}  // namespace zeltest
