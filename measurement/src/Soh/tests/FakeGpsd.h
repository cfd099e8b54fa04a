#pragma once
// A fake GPS daemon for the tests: a plain TCP server on 127.0.0.1 at the
// port the program reaches as 2947. It binds a free port first and sets
// ZEL_PORT_OFFSET so that 2947 lands on it (the offset of the test root may
// put 2947 on a port below 1024 or one in use). It records what a client
// sends and sends the lines the test gives it.

#include "RuntimeEnv.h"
#include "testing/PollUntil.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zeltest
{
class CFakeGpsd
{
public:
    static constexpr uint16_t GPSD_PORT = 2947;
    static constexpr int kLowestPort = 10000;
    static constexpr int kHighestPort = GPSD_PORT + (65535 - 51313);

    CFakeGpsd()
    {
        m_iListen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_iListen < 0)
            return;
        // A port below the kernel's ephemeral range, at an offset that keeps
        // the system's own servers (50400 to 51313) on ports as well: a
        // program refuses to start on an offset that does not.
        for (int i = 0; i < 200 && m_u16Port == 0; ++i)
        {
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const uint16_t u16Try = static_cast<uint16_t>(kLowestPort + std::rand() % (kHighestPort - kLowestPort));
            addr.sin_port = htons(u16Try);
            if (::bind(m_iListen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0)
                m_u16Port = u16Try;
        }
        if (m_u16Port == 0 || ::listen(m_iListen, 4) != 0)
        {
            m_u16Port = 0;
            return;
        }
        ::setenv("ZEL_PORT_OFFSET", std::to_string(static_cast<int>(m_u16Port) - GPSD_PORT).c_str(), 1);
        Qor_Engine::RuntimeEnv::reload();
        m_Thread = std::thread([this] { serve(); });
    }
    ~CFakeGpsd()
    {
        m_bStop = true;
        if (m_Thread.joinable())
            m_Thread.join();
        dropClient();
        if (m_iListen >= 0)
            ::close(m_iListen);
    }
    CFakeGpsd(const CFakeGpsd&) = delete;
    CFakeGpsd& operator=(const CFakeGpsd&) = delete;

    bool isListening() const { return m_u16Port != 0; }
    uint16_t port() const { return m_u16Port; }
    // Connection attempts so far, refused ones included.
    int accepted() const { return m_iAccepted.load(); }
    bool hasClient() const { return m_iClient.load() >= 0; }
    // Everything the clients sent, in order.
    std::string received() const
    {
        std::lock_guard lock(m_Lock);
        return m_strReceived;
    }
    void clearReceived()
    {
        std::lock_guard lock(m_Lock);
        m_strReceived.clear();
    }
    // To the connected client; false without one.
    bool sendLine(const std::string& strLine)
    {
        const std::string strData = strLine + "\n";
        std::lock_guard lock(m_ClientLock);
        const int iClient = m_iClient.load();
        return iClient >= 0 && ::send(iClient, strData.data(), strData.size(), MSG_NOSIGNAL) ==
                                   static_cast<ssize_t>(strData.size());
    }
    // The daemon goes away: the connection closes.
    void dropClient()
    {
        std::lock_guard lock(m_ClientLock);
        const int iClient = m_iClient.exchange(-1);
        if (iClient >= 0)
            ::close(iClient);
    }
    // No more connections are taken: the daemon is gone for good.
    void stopListening() { m_bRefuse = true; }

private:
    void serve()
    {
        while (!m_bStop)
        {
            pollfd afd[2] = {{m_iListen, POLLIN, 0}, {m_iClient.load(), POLLIN, 0}};
            if (::poll(afd, afd[1].fd >= 0 ? 2 : 1, 20) <= 0)
                continue;
            if ((afd[0].revents & POLLIN) != 0)
            {
                const int iNew = ::accept4(m_iListen, nullptr, nullptr, SOCK_CLOEXEC);
                if (iNew >= 0)
                    ++m_iAccepted;
                if (iNew >= 0 && m_bRefuse)
                    ::close(iNew);
                else if (iNew >= 0)
                {
                    dropClient();
                    m_iClient = iNew;
                }
            }
            if (afd[1].fd >= 0 && (afd[1].revents & (POLLIN | POLLHUP)) != 0)
            {
                char acBuf[1024];
                ssize_t iRead = -1;
                {
                    // The test may have dropped the client since the poll.
                    std::lock_guard lock(m_ClientLock);
                    if (m_iClient.load() == afd[1].fd)
                        iRead = ::recv(afd[1].fd, acBuf, sizeof(acBuf), MSG_DONTWAIT);
                }
                if (iRead > 0)
                {
                    std::lock_guard lock(m_Lock);
                    m_strReceived.append(acBuf, static_cast<std::size_t>(iRead));
                }
                else if (iRead == 0)
                    dropClient();
            }
        }
    }

    int m_iListen = -1;
    uint16_t m_u16Port = 0;
    std::atomic<int> m_iClient{-1};
    std::atomic<int> m_iAccepted{0};
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRefuse{false};
    mutable std::mutex m_Lock;
    std::string m_strReceived;
    // Held by every use of the client descriptor and by its close, which the
    // test may do from its own thread.
    std::mutex m_ClientLock;
    std::thread m_Thread;
};
}  // namespace zeltest
