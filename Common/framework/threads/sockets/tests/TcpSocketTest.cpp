#include "LogCapture.h"
#include "TestProgramIds.h"
#include "threads/sockets/TcpSocket.h"
#include "PollUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tcp_socket_test
{

using namespace Qor_Engine;

namespace
{
// Records what the listener hands to a derived class.
class CLineRecorder : public TCPSocket
{
public:
    CLineRecorder(uint16_t u16Port, bool bLoopbackOnly, bool bEcho = false)
        : TCPSocket(PEER, u16Port, bLoopbackOnly), m_bEcho(bEcho)
    {
        EXPECT_EQ(createThread(), 0);
        start();
        if (state() == 3)  // bound
        {
            EXPECT_TRUE(zeltest::pollUntil([this] { return isListening(); }));
        }
    }
    ~CLineRecorder() override { terminate(); }

    void handleReception(const sockaddr& client) override
    {
        std::lock_guard lock(m_Lock);
        // The length must agree with the terminator.
        EXPECT_EQ(std::string(line()).size(), lineLength());
        m_astrLines.emplace_back(line(), lineLength());
        if (m_bEcho)
        {
            const std::string strReply = std::string(line()) + "@" + ip4client(client) + "\n";
            sendToClient(client, strReply.data(), strReply.size(), 0);
        }
    }
    void handleBufferOverflowReception(const sockaddr&, int iLength) override
    {
        std::lock_guard lock(m_Lock);
        m_aiOverflows.push_back(iLength);
    }
    void onConnectionAccepted(const sockaddr&) override { ++m_iAccepted; }
    void onConnectionClosed() override { ++m_iClosed; }

    std::vector<std::string> lines()
    {
        std::lock_guard lock(m_Lock);
        return m_astrLines;
    }
    std::vector<int> overflows()
    {
        std::lock_guard lock(m_Lock);
        return m_aiOverflows;
    }
    std::atomic<int> m_iAccepted{0};
    std::atomic<int> m_iClosed{0};

private:
    bool m_bEcho;
    std::mutex m_Lock;
    std::vector<std::string> m_astrLines;
    std::vector<int> m_aiOverflows;
};

// A client connection; -1 when the connection was refused.
int connectTo(const char* pszAddr, uint16_t u16Port)
{
    const int iSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(u16Port);
    ::inet_pton(AF_INET, pszAddr, &addr.sin_addr);
    if (::connect(iSocket, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0)
    {
        ::close(iSocket);
        return -1;
    }
    const int iOn = 1;  // each send its own segment, as far as the stack allows
    ::setsockopt(iSocket, IPPROTO_TCP, TCP_NODELAY, &iOn, sizeof(iOn));
    return iSocket;
}

void sendAll(int iSocket, const std::string& str)
{
    std::size_t done = 0;
    while (done < str.size())
    {
        const ssize_t n = ::send(iSocket, str.data() + done, str.size() - done, 0);
        ASSERT_GT(n, 0);
        done += static_cast<std::size_t>(n);
    }
}

// Reads until a line feed or the peer's end; with a receive time-out so a
// missing answer fails the test instead of hanging it.
std::string readLine(int iSocket)
{
    timeval tv{5, 0};
    ::setsockopt(iSocket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    std::string str;
    char c = 0;
    while (::recv(iSocket, &c, 1, 0) == 1 && c != '\n')
        str += c;
    return str;
}

// A fresh server and client: the segments sent, then the lines the server
// handed on and how many buffer overflows it reported.
void expectLines(const std::vector<std::string>& astrSegments, const std::vector<std::string>& astrLines,
                 std::size_t uOverflows)
{
    CLineRecorder server(0, true);
    const int iClient = connectTo("127.0.0.1", server.localPort());
    ASSERT_GE(iClient, 0);
    for (const std::string& str : astrSegments)
        sendAll(iClient, str);
    EXPECT_TRUE(zeltest::pollUntil([&] { return server.lines().size() >= astrLines.size(); }));
    ::close(iClient);
    EXPECT_TRUE(zeltest::pollUntil([&] { return server.m_iClosed.load() == 1; }));
    EXPECT_EQ(server.lines(), astrLines);
    EXPECT_EQ(server.overflows(), std::vector<int>(uOverflows, CLineRecorder::INPUT_BUFFER_SIZE));
}
}  // namespace

TEST(TCPSocket, CutsTheStreamIntoLinesWhateverTheSegments)
{
    struct SCase
    {
        const char* pszName;
        std::vector<std::string> astrSegments;
        std::vector<std::string> astrLines;
    };
    const std::vector<SCase> aCases = {
        {"line split over two sends", {"A", "B\nC\n"}, {"AB", "C"}},
        {"two lines in one send", {"AB\nC\n"}, {"AB", "C"}},
        {"byte by byte", {"A", "B", "\n", "C", "\n"}, {"AB", "C"}},
        {"carriage return stays, empty line kept", {"x\r\n\nlast"}, {"x\r", ""}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        expectLines(c.astrSegments, c.astrLines, 0);
    }
}

// Nothing of a line longer than the buffer is handed on: its tail would run
// as a line of its own. The line ends at its line feed, whatever the sends.
TEST(TCPSocket, ALineLongerThanTheBufferIsDroppedWholeAndToldOnce)
{
    struct SCase
    {
        const char* pszName;
        std::vector<std::string> astrSegments;
        std::vector<std::string> astrLines;
        std::size_t uOverflows;
    };
    const std::string strFits(16383, 'f');
    const std::vector<SCase> aCases = {
        {"the longest line that fits", {strFits + "\nnext\n"}, {strFits, "next"}, 0},
        {"one byte more", {std::string(16384, 'x') + "MEAS:DECI EXT\nnext\n"}, {"next"}, 1},
        {"a megabyte in pieces", {std::string(400000, 'a'), std::string(400000, 'b'), std::string(248576, 'c') + "\n",
                                  "next\n"},
         {"next"}, 1},
        {"line feed in the same send as the overflow", {std::string(20000, 'z') + "\nafter\n"}, {"after"}, 1},
        {"two overlong lines", {std::string(16384, 'p') + "\n" + std::string(16385, 'q') + "\nlast\n"}, {"last"}, 2},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        expectLines(c.astrSegments, c.astrLines, c.uOverflows);
    }
}

// One client at a time, but every one that came meanwhile is greeted in turn.
TEST(TCPSocket, TenClientsAtOnceAreEachGreetedInTurn)
{
    class CGreeter : public TCPSocket
    {
    public:
        CGreeter() : TCPSocket(PEER, 0, true)
        {
            EXPECT_EQ(createThread(), 0);
            start();
            EXPECT_TRUE(zeltest::pollUntil([this] { return isListening(); }));
        }
        ~CGreeter() override { terminate(); }
        void onConnectionAccepted(const sockaddr& client) override { sendToClient(client, "hello\n", 6, 0); }
        void handleReception(const sockaddr&) override { closeConnection(); }
    } server;

    std::vector<int> aiClients;
    for (int i = 0; i < 10; ++i)
    {
        aiClients.push_back(connectTo("127.0.0.1", server.localPort()));
        ASSERT_GE(aiClients.back(), 0) << i;
    }
    for (std::size_t i = 0; i < aiClients.size(); ++i)
    {
        EXPECT_EQ(readLine(aiClients[i]), "hello") << "client " << i;
        sendAll(aiClients[i], "bye\n");
    }
    for (const int iClient : aiClients)
        ::close(iClient);
}

TEST(TCPSocket, AClientStalledWithinALineIsClosedAndAnIdleOneStays)
{
    zeltest::CLogCapture log;
    CLineRecorder server(0, true);
    server.setStalledLineTimeout(std::chrono::milliseconds(300));

    const int iIdle = connectTo("127.0.0.1", server.localPort());
    ASSERT_GE(iIdle, 0);
    sendAll(iIdle, "whole\n");
    ASSERT_TRUE(zeltest::pollUntil([&] { return server.lines().size() == 1; }));
    // Silence after a whole line for twice the stall time-out: a server that
    // timed an idle client as well would have closed it by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(server.m_iClosed.load(), 0);
    sendAll(iIdle, "still here\n");
    ASSERT_TRUE(zeltest::pollUntil([&] { return server.lines().size() == 2; }));

    // Part of a line, then silence; the next client is served after it.
    sendAll(iIdle, "half a li");
    const int iNext = connectTo("127.0.0.1", server.localPort());
    ASSERT_GE(iNext, 0);
    ASSERT_TRUE(zeltest::pollUntil([&] { return server.m_iClosed.load() == 1; }, std::chrono::seconds(5)));
    EXPECT_EQ(log.count(NOTICE, "sent part of a line, then nothing for 300 ms: closed"), 1u);
    char c = 0;
    EXPECT_EQ(::recv(iIdle, &c, 1, 0), 0) << "the stalled client's connection is closed";
    sendAll(iNext, "served\n");
    ASSERT_TRUE(zeltest::pollUntil([&] { return server.lines().size() == 3; }));
    EXPECT_EQ(server.lines().back(), "served");
    ::close(iIdle);
    ::close(iNext);
}

TEST(TCPSocket, BaseClassLogsWhatNobodyHandles)
{
    zeltest::CLogCapture log;
    class CBare : public TCPSocket
    {
    public:
        CBare() : TCPSocket(PEER, 0, true)
        {
            createThread();
            start();
        }
        ~CBare() override { terminate(); }
    } server;
    ASSERT_TRUE(zeltest::pollUntil([&] { return server.isListening(); }));
    const int iClient = connectTo("127.0.0.1", server.localPort());
    ASSERT_GE(iClient, 0);
    sendAll(iClient, "line\n" + std::string(16384, 'z'));
    EXPECT_TRUE(zeltest::pollUntil([&] {
        return log.count(CRIT, "Need to override TCPSocket::handleReception()!") == 1 &&
               log.count(CRIT, "] Size of read input exceeds size of input buffer (16384): Data lost") == 1;
    }));
    ::close(iClient);
}

TEST(TCPSocket, NextClientDoesNotInheritAPartialLine)
{
    CLineRecorder server(0, true);
    const int iFirst = connectTo("127.0.0.1", server.localPort());
    ASSERT_GE(iFirst, 0);
    // The second waits in the backlog until the first has gone.
    const int iSecond = connectTo("127.0.0.1", server.localPort());
    ASSERT_GE(iSecond, 0);
    sendAll(iSecond, "second\n");
    sendAll(iFirst, "partial");
    ASSERT_TRUE(zeltest::pollUntil([&] { return server.m_iAccepted.load() == 1; }));
    EXPECT_TRUE(server.lines().empty());

    ::close(iFirst);
    ASSERT_TRUE(zeltest::pollUntil([&] { return server.lines().size() == 1; }));
    EXPECT_EQ(server.lines(), std::vector<std::string>{"second"});
    EXPECT_EQ(server.m_iAccepted.load(), 2);
    EXPECT_EQ(server.m_iClosed.load(), 1);
    ::close(iSecond);
}

TEST(TCPSocket, AnswersItsClientAndClosesTheConnection)
{
    CLineRecorder server(0, true, true);
    EXPECT_EQ(server.closeConnection(), -1);  // nobody connected yet
    const int iClient = connectTo("127.0.0.1", server.localPort());
    ASSERT_GE(iClient, 0);
    sockaddr_in mine{};
    socklen_t len = sizeof(mine);
    ::getsockname(iClient, reinterpret_cast<sockaddr*>(&mine), &len);

    sendAll(iClient, "ping\n");
    EXPECT_EQ(readLine(iClient), "ping@127.0.0.1:" + std::to_string(ntohs(mine.sin_port)));

    ASSERT_TRUE(zeltest::pollUntil([&] { return server.m_iAccepted.load() == 1; }));
    EXPECT_EQ(server.closeConnection(), 0);
    char c = 0;
    EXPECT_EQ(::recv(iClient, &c, 1, 0), 0);  // the server's end
    EXPECT_TRUE(zeltest::pollUntil([&] { return server.m_iClosed.load() == 1; }));
    ::close(iClient);
}

TEST(TCPSocket, LoopbackOnlyListenerRefusesOtherAddresses)
{
    // 127.0.0.2 reaches this host too, but is not the address bound.
    CLineRecorder loopback(0, true);
    EXPECT_EQ(connectTo("127.0.0.2", loopback.localPort()), -1);
    const int iOk = connectTo("127.0.0.1", loopback.localPort());
    EXPECT_GE(iOk, 0);
    ::close(iOk);

    CLineRecorder any(0, false);
    const int iOther = connectTo("127.0.0.2", any.localPort());
    EXPECT_GE(iOther, 0);
    ::close(iOther);
}

TEST(TCPSocket, BindFailureIsRecordedAndTheThreadStaysStoppable)
{
    CNoExceptObj::clearErrMsgs();
    CLineRecorder first(0, true);  // listening: the port cannot be bound again
    {
        zeltest::CLogCapture log;
        CLineRecorder second(first.localPort(), true);
        EXPECT_EQ(second.localPort(), 0);
        EXPECT_FALSE(second.isListening());
        EXPECT_EQ(CNoExceptObj::getErrMsgsCount(), 1u);
        CNoExceptObj::logErrorMessages();
        EXPECT_EQ(log.count(DEBUG, "TCPSocket: socket bind error: 98 - Address already in use"), 1u);
    }  // its destructor must not hang on the idle thread
    CNoExceptObj::clearErrMsgs();
}

// Cancelled inside its handler, in the middle of a connection, the thread
// logs its end and closes the client's connection on the way out. Under
// AddressSanitizer the cancellation unwinds the handler's frame, with its
// buffer, before the log line is formatted on the same stack: what the
// unwound frames leave must not be taken for an overflow.
TEST(TCPSocket, CancelledInsideItsHandlerItLogsItsEndAndClosesTheConnection)
{
    class CBlockingHandler : public TCPSocket
    {
    public:
        CBlockingHandler() : TCPSocket(PEER, 0, true)
        {
            createThread();
            start();
        }
        ~CBlockingHandler() override { terminate(); }
        void handleReception(const sockaddr&) override { m_strNeverSeen = answerAfterWaiting(64); }
        // Frames with buffers all the way down to the wait.
        std::string answerAfterWaiting(int iDepth)
        {
            char acPart[96];
            std::snprintf(acPart, sizeof(acPart), "%d %.80s", iDepth, line());
            if (iDepth > 0)
                return answerAfterWaiting(iDepth - 1) + acPart;
            m_bInHandler = true;
            ::poll(nullptr, 0, -1);  // a cancellation point, and only that
            return acPart;
        }
        std::atomic<bool> m_bInHandler{false};
        std::string m_strNeverSeen;
    };
    zeltest::CLogCapture log;
    int iClient = -1;
    {
        CBlockingHandler server;
        ASSERT_TRUE(zeltest::pollUntil([&] { return server.isListening(); }));
        iClient = connectTo("127.0.0.1", server.localPort());
        ASSERT_GE(iClient, 0);
        sendAll(iClient, "first\n");
        ASSERT_TRUE(zeltest::pollUntil([&] { return server.m_bInHandler.load(); }));
    }
    EXPECT_EQ(log.count(INFO, "caught termination request"), 1u);
    char c = 0;
    EXPECT_EQ(::recv(iClient, &c, 1, 0), 0) << "the connection is closed";
    ::close(iClient);
}

TEST(TCPSocketThreadSafety, AClientsCloseWaitsForTheSendInProgressAndLaterSendsFail)
{
    // Another thread sends all along while clients come and go: the serving
    // thread's close of each client must not fall between a send's look at
    // the descriptor and its use, or the bytes could reach whatever file the
    // number is given to next. The gap is a few instructions wide: it takes
    // many clients for ThreadSanitizer to see a send in it.
    CLineRecorder server(0, true);
    std::atomic<bool> bStop{false};
    std::atomic<int> iSent{0};
    std::thread sender([&] {
        const std::string strLine = "tick\n";
        while (!bStop.load())
            if (server.sendAllToClient(strLine.data(), strLine.size()) > 0)
                ++iSent;
    });
    constexpr int kiClients = 1500;
    for (int i = 0; i < kiClients; ++i)
    {
        const int iClient = connectTo("127.0.0.1", server.localPort());
        ASSERT_GE(iClient, 0);
        EXPECT_EQ(readLine(iClient), "tick");
        ::close(iClient);
        ASSERT_TRUE(zeltest::pollUntil([&] { return server.m_iClosed.load() == i + 1; }));
    }
    bStop = true;
    sender.join();
    EXPECT_GE(iSent.load(), kiClients);
    EXPECT_EQ(server.m_iAccepted.load(), kiClients);
    // Nobody connected: a send fails instead of reaching a reused number.
    EXPECT_EQ(server.sendAllToClient("x\n", 2), -1);
}
}  // namespace tcp_socket_test
