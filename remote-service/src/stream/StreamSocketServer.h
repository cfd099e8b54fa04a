#pragma once
// The streaming API: four TCP servers on the loopback interface, one client
// each (listen backlog 1: a second client waits until the first has gone).
//   BSTREAM1  51310  socket A  binary  "Streaming API Binary"
//   BSTREAM2  51311  socket B  binary  "Streaming API Binary"
//   TSTREAM1  51312  socket C  text    "Streaming API Text"
//   TSTREAM2  51313  socket D  text    "Streaming API Text"
// A server greets its client, runs each received line command by command
// and reports every failure as an error package on the command's channel (or
// the system channel). Stream data is written by the stream core through the
// same object; every write holds the server's send lock for a whole package.

#include "links/StreamClientItf.h"
#include "stream/StreamParser.h"
#include "threads/sockets/TcpSocket.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>

namespace Qor_Engine
{
class CStreamSocketSvrBase : public TCPSocket, public CStreamClientItf
{
public:
    static constexpr std::size_t GREETING_LENGTH = 255;
    static constexpr std::size_t MAX_LINE = TCPSocket::INPUT_BUFFER_SIZE - 1;

    // u16Port 0 lets the system choose (tests); otherwise shifted by
    // ZEL_PORT_OFFSET.
    CStreamSocketSvrBase(EThreadXID eId, uint16_t u16Port, uint32_t u32SocketId, uint32_t u32PackagingMode);

    uint32_t getSocketId() const override { return m_u32SocketId; }
    uint32_t getPackagingMode() const override { return m_u32PackagingMode; }
    virtual const char* getStreamName() const = 0;
    // "Zel <stream name>, <serial number>, <firmware version>\n", at most 255
    // characters, from the mirror.
    std::string getStreamIdentificationString() const;

    int streamToClient(const void* pData, std::size_t length) override;
    void streamError(uint32_t u32Channel, uint32_t u32Code, const char* pszText) override;
    // The formatted text (at most 511 characters) to the client of the last line.
    void streamErrorF(uint32_t u32Channel, uint32_t u32Code, const char* pszFormat, ...)
        __attribute__((format(printf, 4, 5)));
    void streamSystemChannelError(uint32_t u32Code, const char* pszText);
    int closeConnection() override { return TCPSocket::closeConnection(); }

    // Any thread: the whole package, without SIGPIPE. The bytes sent, or -1
    // when no client is connected or the send failed (its errno kept). After
    // a failure, logged once, the connection's later packages are only
    // counted, and the count is logged when it closes; a client that takes
    // nothing for TCPSocket's send stall time is dropped.
    ssize_t base_send(const void* pData, std::size_t length);
    int lastSendError() const { return m_iLastSendError.load(); }

    void handleReception(const sockaddr& client) override;
    void onConnectionClosed() override;
    // Runs one received line without its line feed.
    virtual void handleCommand(const char* pLine, std::size_t length) = 0;

protected:
    void connected(const sockaddr& client);
    // Ends the connection's sends; whether it was connected until now.
    bool markClosed();
    void sendError(bool bSystem, uint32_t u32Channel, uint32_t u32Code, const char* pszText);

private:
    const uint32_t m_u32SocketId;
    const uint32_t m_u32PackagingMode;
    std::atomic<int> m_iLastSendError{0};
    std::atomic<bool> m_bConnected{false};
    // Under the send lock: the connection's first send failed, and the
    // packages lost since.
    bool m_bSendFailed = false;
    unsigned m_u32Unsent = 0;
    sockaddr_in m_ClientAddr{};
    std::recursive_mutex m_SendMutex;
};

class CStreamSocketServer : public CStreamSocketSvrBase
{
public:
    // The parser is the derived server's member; it outlives the thread.
    CStreamSocketServer(EThreadXID eId, uint16_t u16Port, uint32_t u32SocketId, uint32_t u32PackagingMode,
                        CStreamParserBase& parser);
    // Stops the thread before the derived server's parser goes.
    ~CStreamSocketServer() override;

    void onConnectionAccepted(const sockaddr& client) override;
    void onConnectionClosed() override;
    void handleCommand(const char* pLine, std::size_t length) override;

private:
    uint32_t execute(CParserCmdTypes::SParsedData& parsed);
    void report(int32_t i32Channel, uint32_t u32Error);

    CStreamParserBase& m_Parser;
};

class CBinaryStreamSocketServer final : public CStreamSocketServer
{
public:
    CBinaryStreamSocketServer(EThreadXID eId, uint16_t u16Port, uint32_t u32SocketId);
    ~CBinaryStreamSocketServer() override;
    const char* getStreamName() const override { return "Streaming API Binary"; }

private:
    CStreamParser m_OwnParser;
};

class CTextStreamSocketServer final : public CStreamSocketServer
{
public:
    CTextStreamSocketServer(EThreadXID eId, uint16_t u16Port, uint32_t u32SocketId);
    ~CTextStreamSocketServer() override;
    const char* getStreamName() const override { return "Streaming API Text"; }

private:
    CTextStreamParser m_OwnParser;
};

class StreamSvrCtrl final : public CThreadCtrlBase
{
public:
    static constexpr uint16_t DATA_PORT = 51310;
    static constexpr uint16_t AUDIO_PORT = 51311;
    static constexpr uint16_t TEXT_PORT = 51312;
    static constexpr uint16_t SECOND_TEXT_PORT = 51313;

    StreamSvrCtrl();
    // Data, audio, text, second text, in this order.
    int createThread() override;
    void start() override;
    // Cancels and joins each thread.
    int terminate() override;

    CStreamSocketSvrBase& dataServer() { return m_Data; }
    CStreamSocketSvrBase& audioServer() { return m_Audio; }
    CStreamSocketSvrBase& textServer() { return m_Text; }
    CStreamSocketSvrBase& secondTextServer() { return m_SecondText; }

private:
    std::array<TCPSocket*, 4> servers() { return {&m_Data, &m_Audio, &m_Text, &m_SecondText}; }

    CBinaryStreamSocketServer m_Data;
    CBinaryStreamSocketServer m_Audio;
    CTextStreamSocketServer m_Text;
    CTextStreamSocketServer m_SecondText;
};
}  // namespace Qor_Engine
