#pragma once
// The control API server: TCP port 51300 on the loopback interface, one
// client at a time (listen backlog 1; a second client waits until the first
// has gone). Every non-empty line is parsed command by command, each command
// runs through its row of the command table, and the line is answered by
// exactly one reply line: the answers of its queries in command order, then
// a line feed. Errors never appear in a reply; they go into the error queue.

#include "api/KoltParser.h"
#include "threads/sockets/TcpSocket.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>
#include <sys/types.h>

namespace Qor_Engine
{
class CRemoteSocketServer : public TCPSocket
{
public:
    static constexpr uint16_t CONTROL_API_PORT = 51300;
    // Each text of the greeting is cut to this many characters.
    static constexpr std::size_t GREETING_TEXT_LENGTH = 127;
    static constexpr std::size_t GREETING_LENGTH = 255;

    // u16Port 0 lets the system choose (tests); otherwise shifted by
    // ZEL_PORT_OFFSET. Stops the program when the error table is out of order.
    CRemoteSocketServer(EThreadXID eId, uint16_t u16Port = CONTROL_API_PORT);

    // On the server's thread (KOLTREMOTE).
    void handleReception(const sockaddr& client) override;
    void handleBufferOverflowReception(const sockaddr& client, int iLength) override;
    void onConnectionAccepted(const sockaddr& client) override;
    void onConnectionClosed() override;

    // Runs the commands of one received line (without its line feed); the
    // finished reply is then in remoteOutputBuffer.
    void handleCommand(const char* pLine, std::size_t length);

    // Any thread: to the connected client, whole, without SIGPIPE. The bytes
    // sent, or -1 when no client is connected or the send failed. The first
    // failure of a connection is logged; the replies after it are only
    // counted, and the count is logged when the connection closes. A client
    // that takes nothing for TCPSocket's send stall time is dropped.
    ssize_t base_send(const sockaddr& address, const void* pData, std::size_t length);
    ssize_t Send(const sockaddr& address, const char* pszText);
    // To the client of the line being handled.
    ssize_t SendBackToClient(const char* pszText);
    // errno of the last failed send; 0 after a good one.
    int lastSendError() const { return m_iLastSendError.load(); }

    // Whether a command that failed to parse was a query, so that its empty
    // answer keeps the reply's fields in place: up to its first ";", a "?"
    // followed by white space, ";" or the end of the text.
    static bool parseForQuery(const char* pText, std::size_t length);

private:
    // A command that matches nothing below the command tree is tried from
    // the root, as a client writes it after a command of another subtree
    // ("MEAS:FUNC?;MEAS:FUNC?"). When it fails there too, the root's error
    // is returned and the line's parser and its tree stay untouched.
    uint32_t retryFromRoot(const char* pCommand, const char* pEnd, const char*& pCursor, std::size_t& uRemaining,
                           CParserCmdTypes::SParsedData& parsed);
    uint32_t executeCommand(CParserCmdTypes::SParsedData& parsed);

    CKoltParser m_Parser;
    CKoltParser m_RootParser;
    sockaddr_in m_ClientAddr{};
    std::atomic<int> m_iLastSendError{0};
    std::atomic<bool> m_bConnected{false};
    // Under the send lock: the connection's first send failed, and the
    // replies lost since.
    bool m_bSendFailed = false;
    unsigned m_u32Unsent = 0;
    std::recursive_mutex m_SendMutex;
};
}  // namespace Qor_Engine
