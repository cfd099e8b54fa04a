/*
 * Keeps one TCP connection and a buffer of bytes that have arrived but were not yet handed out.
 * Line and byte reads both take from the front of that buffer and call fill() for more until their
 * deadline passes, so a caller can read a text line and then the binary data behind it without
 * losing what came in the same segment. Connecting again or closing empties the buffer.
 */
#pragma once
// A plain TCP client of a program's text and stream interfaces (the control
// API, the stream ports): connects to the loopback address, sends text, reads
// lines and, for binary packages, bytes.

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
class CTcpClient
{
public:
    CTcpClient() = default;
    ~CTcpClient() { close(); }
    CTcpClient(const CTcpClient&) = delete;
    CTcpClient& operator=(const CTcpClient&) = delete;

    // Tries until the deadline: the server may not listen yet.
    bool connect(uint16_t u16Port, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        do
        {
            // Each attempt starts with a fresh socket, since one whose connect failed is not
            // reliably reusable. The loop tests the deadline last, so even a zero timeout makes
            // one attempt.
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
        // Leftover bytes of the old connection must not be read as the start of the next one's
        // data.
        m_strPending.clear();
    }

    bool send(const std::string& strData)
    {
        std::size_t sent = 0;
        while (sent < strData.size())
        {
            // The kernel may accept only part of the data, so the loop goes on from the sent
            // count. MSG_NOSIGNAL turns a connection closed by the peer into an error return;
            // SIGPIPE would end the test process.
            const ssize_t n = ::send(m_iSocket, strData.data() + sent, strData.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    bool sendLine(const std::string& strLine) { return send(strLine + "\n"); }

    // The next line without its line feed, or nothing within the time.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            const std::size_t lf = m_strPending.find('\n');
            if (lf != std::string::npos)
            {
                // With "OK\nab" pending, lf is 2: "OK" is returned and "ab" stays for the next
                // read.
                std::string strLine = m_strPending.substr(0, lf);
                m_strPending.erase(0, lf + 1);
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
        // On a time-out the bytes gathered so far stay pending, and a later read gets them.
        while (m_strPending.size() < n)
            if (!fill(deadline))
                return std::nullopt;
        std::vector<uint8_t> out(m_strPending.begin(), m_strPending.begin() + static_cast<long>(n));
        m_strPending.erase(0, n);
        return out;
    }

    // A command line and its reply line.
    std::optional<std::string> query(const std::string& strLine)
    {
        if (!sendLine(strLine))
            return std::nullopt;
        return readLine();
    }

private:
    bool fill(std::chrono::steady_clock::time_point deadline)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The cast cuts fractions, so 0.7 ms left counts as 0 and ends the wait. A negative value
        // must not reach poll, which would then wait without limit.
        if (left.count() <= 0)
            return false;
        pollfd pfd = {m_iSocket, POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(left.count())) != 1)
            return false;
        char acBuf[4096];
        const ssize_t n = ::recv(m_iSocket, acBuf, sizeof(acBuf), 0);
        // Zero means that the peer has closed its side, which callers see just like a time-out.
        if (n <= 0)
            return false;
        m_strPending.append(acBuf, static_cast<std::size_t>(n));
        return true;
    }

    int m_iSocket = -1;
    std::string m_strPending;
};
}  // namespace zeltest
