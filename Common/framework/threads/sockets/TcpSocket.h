#pragma once
// A TCP listener thread that serves one client at a time and cuts the
// client's byte stream into lines at each line feed. A derived class decides
// what a line means (handleReception).
//
// A line longer than the input buffer is dropped whole, up to and including
// its line feed, and reported once: executing its tail as a line of its own
// would run whatever a client puts after 16 KiB of padding. Clients that
// come while one is served wait in the kernel's queue for their greeting; a
// client that sent part of a line and then nothing for the stall time is
// closed, so that it cannot keep the others out for good. A client that reads
// nothing is closed the same way once its socket has taken no byte of a send
// for the send stall time: every thread that sends to it would wait with it,
// and with them whatever else they serve.

#include "threads/ThreadBase.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/types.h>

namespace Qor_Engine
{
class TCPSocket : public CThreadBase
{
public:
    static constexpr std::size_t INPUT_BUFFER_SIZE = 16384;
    // Connections the kernel completes and holds while one client is served:
    // beyond the queue, a client's handshake may complete without the server
    // ever seeing it, and that client would wait for its greeting for ever.
    static constexpr int LISTEN_BACKLOG = 8;
    static constexpr std::chrono::milliseconds STALLED_LINE_TIMEOUT{60000};
    static constexpr std::chrono::milliseconds STALLED_SEND_TIMEOUT{2000};

    // u16Port is the system's port (shifted by ZEL_PORT_OFFSET here); 0 lets
    // the system choose one. bLoopbackOnly binds 127.0.0.1, else any address.
    TCPSocket(EThreadXID eId, uint16_t u16Port, bool bLoopbackOnly);
    // Stops the thread before the buffers it uses go away.
    ~TCPSocket() override;

    // A complete line is in the line buffer, terminated, without its line
    // feed (a carriage return before it stays). On the socket's thread.
    virtual void handleReception(const sockaddr& client);
    // The input buffer filled up without a line feed; its content is dropped,
    // and so is the rest of that line. Once per overlong line.
    virtual void handleBufferOverflowReception(const sockaddr& client, int iLength);
    virtual void onConnectionAccepted(const sockaddr& client);
    virtual void onConnectionClosed();

    // Any thread. The result of sendto on the client socket.
    ssize_t sendToClient(const sockaddr& address, const void* pData, std::size_t length, int iFlags);
    // Any thread, one at a time: the whole buffer to the client, waiting
    // while its socket takes bytes. A client whose socket takes none for the
    // send stall time is shut down both ways (the serving thread then closes
    // it and reports the close), logged once with the number of clients
    // dropped so far, and -1 returned with errno ETIMEDOUT. The bytes sent,
    // or -1 with the errno of a failed send.
    ssize_t sendAllToClient(const void* pData, std::size_t length);
    // "%s:%u" of an IPv4 address and port.
    static std::string ip4client(const sockaddr& address);
    // Shuts the client connection down both ways; -1 when there is none.
    int closeConnection();

    int state() const { return m_iState; }
    // The bound port, 0 when not bound.
    uint16_t localPort() const;
    // Clients are accepted (the thread has reached its listen).
    bool isListening() const { return m_bListening.load(); }
    // How long a client may hold part of a line without sending more before
    // it is closed; an idle client without a partial line keeps its
    // connection. Any thread.
    void setStalledLineTimeout(std::chrono::milliseconds timeout) { m_StalledMs = timeout.count(); }
    void setStalledSendTimeout(std::chrono::milliseconds timeout) { m_StalledSendMs = timeout.count(); }
    // Clients dropped because they read nothing, since the start.
    unsigned droppedClients() const { return m_u32Dropped.load(); }

protected:
    void _run() override;

    // Valid in handleReception.
    const char* line() const { return m_szLine; }
    std::size_t lineLength() const { return m_LineLength; }

private:
    void serveConnection();
    // False when a client within a line sent nothing for the stall time.
    bool waitForClientBytes();
    void closeClient();

    int m_iSocket = -1;
    int m_iState;
    std::atomic<bool> m_bListening{false};
    sockaddr_in m_ListenAddr{};
    std::atomic<int> m_iClientSocket{-1};
    sockaddr_in m_ClientAddr{};
    std::mutex m_Mutex;  // construction and destruction only
    // Held by every other thread's use of the client descriptor and by its
    // close: a close between a sender's load and its send would let the
    // send reach whatever file the descriptor's number is given to next.
    std::mutex m_ClientLock;
    char m_InputBuffer[INPUT_BUFFER_SIZE];
    std::size_t m_Held = 0;  // bytes of the input buffer not yet part of a line
    bool m_bDropping = false;  // within a line that overflowed the buffer
    std::atomic<long long> m_StalledMs{STALLED_LINE_TIMEOUT.count()};
    std::atomic<long long> m_StalledSendMs{STALLED_SEND_TIMEOUT.count()};
    std::atomic<unsigned> m_u32Dropped{0};
    std::size_t m_LineLength = 0;
    char m_szLine[INPUT_BUFFER_SIZE + 1];
};
}  // namespace Qor_Engine
