/*
 * Gives each object one Unix datagram socket, bound only when a path is passed, so that a test can
 * trade whole datagrams with a program by file name. Construction claims the path, sending and
 * receiving share the one descriptor, and destruction closes it and removes the socket file that
 * was bound.
 */
#pragma once
// A bare datagram socket bound at a real path: the peer program of a socket
// pair, as a test plays it.

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace zeltest
{
using Bytes = std::vector<uint8_t>;

class CRawPeer
{
public:
    // strBindPath empty: an unbound socket that only sends.
    explicit CRawPeer(const std::string& strBindPath = "")
    {
        m_iSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (strBindPath.empty())
            return;
        const sockaddr_un addr = address(strBindPath);
        std::error_code ec;
        // A folder that cannot be made throws nothing here; the bind below then fails and
        // isBound() reports it.
        std::filesystem::create_directories(std::filesystem::path(strBindPath).parent_path(), ec);
        ::unlink(strBindPath.c_str());
        // Bind creates the socket file and fails with EADDRINUSE if the name exists, hence the
        // unlink just before.
        m_bBound = ::bind(m_iSocket, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0;
        m_strPath = strBindPath;
    }
    ~CRawPeer()
    {
        ::close(m_iSocket);
        if (m_bBound)
            ::unlink(m_strPath.c_str());
    }
    CRawPeer(const CRawPeer&) = delete;
    CRawPeer& operator=(const CRawPeer&) = delete;

    bool isBound() const { return m_bBound; }

    bool sendTo(const std::string& strPath, const Bytes& data)
    {
        const sockaddr_un addr = address(strPath);
        return ::sendto(m_iSocket, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&addr),
                        sizeof(addr)) == static_cast<ssize_t>(data.size());
    }

    // The next datagram, or nothing within the time.
    std::optional<Bytes> receive(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        pollfd pfd = {m_iSocket, POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(timeout.count())) != 1)
            return std::nullopt;
        Bytes data(8192);
        const ssize_t n = ::recv(m_iSocket, data.data(), data.size(), 0);
        if (n < 0)
            return std::nullopt;
        // An empty datagram has n = 0 and yields an empty vector, which is distinct from nullopt.
        data.resize(static_cast<std::size_t>(n));
        return data;
    }

private:
    static sockaddr_un address(const std::string& strPath)
    {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // Copying at most size - 1 bytes into the zeroed struct keeps the path terminated.
        std::strncpy(addr.sun_path, strPath.c_str(), sizeof(addr.sun_path) - 1);
        return addr;
    }

    int m_iSocket = -1;
    bool m_bBound = false;
    std::string m_strPath;
};
}  // namespace zeltest
