#pragma once
// A client of the streaming ports: reads the greeting and text packages as
// lines and binary packages as bytes.

#include <arpa/inet.h>
#include <chrono>
#include <cstdint>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zeltest
{
class CStreamClient
{
public:
    CStreamClient() = default;
    ~CStreamClient() { close(); }
    CStreamClient(const CStreamClient&) = delete;
    CStreamClient& operator=(const CStreamClient&) = delete;

    // Tries until the deadline: the server may not listen yet.
    bool connect(uint16_t u16Port, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        do
        {
            close();
            m_iSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_port = htons(u16Port);
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(m_iSocket, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < deadline);
        close();
        return false;
    }
    void close()
    {
        if (m_iSocket >= 0)
            ::close(m_iSocket);
        m_iSocket = -1;
        m_Pending.clear();
    }
    bool sendLine(const std::string& strLine)
    {
        const std::string str = strLine + "\n";
        return ::send(m_iSocket, str.data(), str.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(str.size());
    }

    // The next line without its line feed, or nothing within the time.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            for (std::size_t i = 0; i < m_Pending.size(); ++i)
            {
                if (m_Pending[i] != '\n')
                    continue;
                std::string strLine(m_Pending.begin(), m_Pending.begin() + static_cast<long>(i));
                m_Pending.erase(m_Pending.begin(), m_Pending.begin() + static_cast<long>(i) + 1);
                return strLine;
            }
            if (!fill(deadline))
                return std::nullopt;
        }
    }
    // Exactly n bytes, or nothing within the time.
    std::optional<std::vector<uint8_t>> readBytes(std::size_t n,
                                                  std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (m_Pending.size() < n)
            if (!fill(deadline))
                return std::nullopt;
        std::vector<uint8_t> out(m_Pending.begin(), m_Pending.begin() + static_cast<long>(n));
        m_Pending.erase(m_Pending.begin(), m_Pending.begin() + static_cast<long>(n));
        return out;
    }
    // One binary package: its 8-byte header and its payload.
    std::optional<std::vector<uint8_t>> readPackage(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::optional<std::vector<uint8_t>> header = readBytes(8, timeout);
        if (!header)
            return std::nullopt;
        const std::size_t length = (*header)[6] | (*header)[7] << 8;
        std::optional<std::vector<uint8_t>> payload = readBytes(length, timeout);
        if (!payload)
            return std::nullopt;
        header->insert(header->end(), payload->begin(), payload->end());
        return header;
    }

private:
    bool fill(std::chrono::steady_clock::time_point deadline)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd pfd = {m_iSocket, POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(left.count())) != 1)
            return false;
        uint8_t buf[4096];
        const ssize_t n = ::recv(m_iSocket, buf, sizeof(buf), 0);
        if (n <= 0)
            return false;
        m_Pending.insert(m_Pending.end(), buf, buf + n);
        return true;
    }

    int m_iSocket = -1;
    std::vector<uint8_t> m_Pending;
};
}  // namespace zeltest
