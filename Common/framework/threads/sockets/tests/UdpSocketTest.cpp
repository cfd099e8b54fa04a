#include "LogCapture.h"
#include "TestProgramIds.h"
#include "threads/sockets/UdpSocket.h"
#include "PollUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace udp_socket_test
{

using namespace Qor_Engine;

namespace
{
class CDatagramRecorder : public UDPSocket
{
public:
    CDatagramRecorder(uint16_t u16Port, in_addr_t u32Bind = htonl(INADDR_ANY))
        : UDPSocket(PEER, u16Port, u32Bind)
    {
        EXPECT_EQ(createThread(), 0);
        start();
    }
    ~CDatagramRecorder() override { terminate(); }

    void handleReception(const sockaddr& sender) override
    {
        const std::string str(receiveBuffer(), receivedLength());
        {
            std::lock_guard lock(m_Lock);
            m_astrReceived.push_back(str);
        }
        const std::string strReply = "re:" + str;
        sendToClient(sender, strReply.data(), strReply.size());
    }
    std::vector<std::string> received()
    {
        std::lock_guard lock(m_Lock);
        return m_astrReceived;
    }

private:
    std::mutex m_Lock;
    std::vector<std::string> m_astrReceived;
};

struct SClient
{
    int iSocket = ::socket(AF_INET, SOCK_DGRAM, 0);
    SClient()
    {
        timeval tv{5, 0};
        ::setsockopt(iSocket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    }
    ~SClient() { ::close(iSocket); }
    void sendTo(const char* pszAddr, uint16_t u16Port, const std::string& str) const
    {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(u16Port);
        ::inet_pton(AF_INET, pszAddr, &addr.sin_addr);
        ::sendto(iSocket, str.data(), str.size(), 0, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    }
    std::string receive() const
    {
        char buf[2048];
        const ssize_t n = ::recv(iSocket, buf, sizeof(buf), 0);
        return n < 0 ? std::string("<nothing>") : std::string(buf, static_cast<std::size_t>(n));
    }
};
}  // namespace

TEST(UDPSocket, HandsEachDatagramOnAndAnswersItsSender)
{
    CDatagramRecorder server(0);
    SClient client;
    client.sendTo("127.0.0.1", server.localPort(), "one");
    EXPECT_EQ(client.receive(), "re:one");
    // The receive buffer holds 1024 bytes; a longer datagram is cut there.
    client.sendTo("127.0.0.1", server.localPort(), std::string(1500, 'L'));
    EXPECT_EQ(client.receive(), "re:" + std::string(1024, 'L'));
    EXPECT_EQ(server.received().size(), 2u);
}

TEST(UDPSocket, EmptyDatagramIsAFailureAndTheNextOneIsServed)
{
    zeltest::CLogCapture log;
    CDatagramRecorder server(0);
    SClient client;
    client.sendTo("127.0.0.1", server.localPort(), "");
    client.sendTo("127.0.0.1", server.localPort(), "after");
    EXPECT_EQ(client.receive(), "re:after");
    EXPECT_EQ(server.received(), std::vector<std::string>{"after"});
    EXPECT_EQ(log.count(CRIT, "Thread PEER: failed to receive packet: 0"), 1u);
    EXPECT_EQ(log.count(ERROR, "Socket PEER: exception : Thread PEER failed to receive packet (0)"), 1u);
}

TEST(UDPSocket, BaseClassLogsWhatNobodyHandles)
{
    zeltest::CLogCapture log;
    class CBare : public UDPSocket
    {
    public:
        CBare() : UDPSocket(PEER, 0)
        {
            createThread();
            start();
        }
        ~CBare() override { terminate(); }
    } server;
    SClient client;
    client.sendTo("127.0.0.1", server.localPort(), "x");
    EXPECT_TRUE(
        zeltest::pollUntil([&] { return log.count(CRIT, "Need to override UDPSocket::handleReception()!") == 1; }));
    EXPECT_EQ(log.count(INFO, "UDP Socket listener thread PEER is running"), 1u);
}

TEST(UDPSocket, BoundToLoopbackHearsNothingElse)
{
    CDatagramRecorder server(0, htonl(INADDR_LOOPBACK));
    SClient client;
    // Datagrams on one host arrive in order: had the first been heard, it
    // would be answered first.
    client.sendTo("127.0.0.2", server.localPort(), "elsewhere");
    client.sendTo("127.0.0.1", server.localPort(), "here");
    EXPECT_EQ(client.receive(), "re:here");
    EXPECT_EQ(server.received(), std::vector<std::string>{"here"});
}

TEST(UDPSocket, BindFailureIsRecorded)
{
    CNoExceptObj::clearErrMsgs();
    CDatagramRecorder first(0);
    {
        zeltest::CLogCapture log;
        CDatagramRecorder second(first.localPort());
        EXPECT_EQ(second.localPort(), 0);
        EXPECT_EQ(CNoExceptObj::getErrMsgsCount(), 1u);
        CNoExceptObj::logErrorMessages();
        EXPECT_EQ(log.count(DEBUG, "UDPSocket: socket bind error: 98 - Address already in use"), 1u);
    }
    CNoExceptObj::clearErrMsgs();
}
}  // namespace udp_socket_test
