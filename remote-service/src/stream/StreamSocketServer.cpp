#include "stream/StreamSocketServer.h"

#include "CParams.h"
#include "KoltThreadIds.h"
#include "KoltThreads.h"
#include "ZelLog.h"
#include "api/CmdParserErrNo.h"
#include "mirror/MirrorData.h"
#include "stream/StreamPackage.h"
#include "threads/StreamErrorPayload.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace Qor_Engine
{
namespace
{
// Texts of the error payloads; a text package holds "%u;%s" of at most 1022
// characters, a binary one the code and at most 1018 characters.
constexpr std::size_t MAX_BINARY_ERROR_TEXT = 1018;
constexpr std::size_t MAX_TEXT_ERROR_PAYLOAD = 1022;
constexpr std::size_t FORMATTED_ERROR_TEXT = 511;
constexpr std::size_t GREETING_BUFFER = 512;
constexpr std::size_t MIRROR_TEXT = 128;

bool isWhite(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

const char* channelName(uint32_t u32Channel)
{
    return u32Channel < CStreamingChannelId::ENUM_N ? CStreamingChannelId::m_pi8ReportTextTable[u32Channel]
                                                    : "unknown channel";
}
const char* socketName(uint32_t u32SocketId)
{
    return u32SocketId < CStreamingSocketId::ENUM_N ? CStreamingSocketId::m_pi8ReportTextTable[u32SocketId]
                                                    : "unknown socket";
}
}  // namespace

// ---- base ------------------------------------------------------------------

CStreamSocketSvrBase::CStreamSocketSvrBase(EThreadXID eId, uint16_t u16Port, uint32_t u32SocketId,
                                           uint32_t u32PackagingMode)
    : TCPSocket(eId, u16Port, true), m_u32SocketId(u32SocketId), m_u32PackagingMode(u32PackagingMode)
{
}

std::string CStreamSocketSvrBase::getStreamIdentificationString() const
{
    char szSerial[MIRROR_TEXT] = {};
    char szVersion[MIRROR_TEXT] = {};
    remoteMirrorData.getSerial(szSerial, sizeof(szSerial));
    remoteMirrorData.getVersion(szVersion, sizeof(szVersion));
    char szGreeting[GREETING_BUFFER];
    std::snprintf(szGreeting, sizeof(szGreeting), "Zel %s, %s, %s", getStreamName(), szSerial, szVersion);
    std::string strGreeting = szGreeting;
    // Cut before the line feed: the greeting stays one line.
    if (strGreeting.size() > GREETING_LENGTH - 1)
        strGreeting.resize(GREETING_LENGTH - 1);
    return strGreeting + '\n';
}

void CStreamSocketSvrBase::connected(const sockaddr& client)
{
    std::lock_guard lock(m_SendMutex);
    std::memcpy(&m_ClientAddr, &client, sizeof(m_ClientAddr));
    m_bSendFailed = false;
    m_u32Unsent = 0;
    m_bConnected = true;
}

ssize_t CStreamSocketSvrBase::base_send(const void* pData, std::size_t length)
{
    std::lock_guard lock(m_SendMutex);
    if (!m_bConnected)
    {
        // Not a broken connection: nothing for the caller to close.
        m_iLastSendError = ENOTCONN;
        return -1;
    }
    if (m_bSendFailed)
    {
        // The connection is going; its first failure was logged.
        ++m_u32Unsent;
        errno = m_iLastSendError.load();
        return -1;
    }
    // A package is written whole, also when the socket takes it in parts;
    // a client that takes nothing for the stall time is dropped there.
    const ssize_t n = sendAllToClient(pData, length);
    if (n < 0)
    {
        const int iErr = errno;
        m_iLastSendError = iErr;
        m_bSendFailed = true;
        ++m_u32Unsent;
        if (iErr != ETIMEDOUT)
            ZEL_LOG(ERROR, "Send to stream socket returns with error %d : %s", iErr, std::strerror(iErr));
        errno = iErr;
        return -1;
    }
    m_iLastSendError = 0;
    return n;
}

int CStreamSocketSvrBase::streamToClient(const void* pData, std::size_t length)
{
    if (base_send(pData, length) >= 0)
        return 0;
    const int iErr = m_iLastSendError.load();
    if (iErr == EPIPE || iErr == ECONNRESET || iErr == ETIMEDOUT)
    {
        onConnectionClosed();
        return -1;
    }
    return 0;
}

bool CStreamSocketSvrBase::markClosed()
{
    std::lock_guard lock(m_SendMutex);
    if (m_u32Unsent > 1)
        ZEL_LOG(WARNING, "Stream socket %s: %u packages not sent to the client that went", threadName(), m_u32Unsent);
    m_u32Unsent = 0;
    return m_bConnected.exchange(false);
}

void CStreamSocketSvrBase::sendError(bool bSystem, uint32_t u32Channel, uint32_t u32Code, const char* pszText)
{
    if (pszText == nullptr)
        pszText = "UNKNOWN ERROR";
    CStreamErrorPayload payload;
    std::size_t length = 0;
    if (m_u32PackagingMode == CStreamPackagingMode::BINARY)
    {
        length = payload.createBinaryErrorPayload(u32Code, pszText);
        if (length > sizeof(uint32_t) + MAX_BINARY_ERROR_TEXT)
            length = sizeof(uint32_t) + MAX_BINARY_ERROR_TEXT;
    }
    else
    {
        length = payload.createTextErrorPayload(u32Code, pszText);
        if (length > MAX_TEXT_ERROR_PAYLOAD)
            length = MAX_TEXT_ERROR_PAYLOAD;
    }
    CStreamPackage package(m_u32PackagingMode);
    if (bSystem)
        package.createErrorPackage(payload.payloadptr(), length);
    else
        package.createErrorPackage(payload.payloadptr(), length, u32Channel);
    base_send(package.dataptr(), package.datalen());
}

void CStreamSocketSvrBase::streamError(uint32_t u32Channel, uint32_t u32Code, const char* pszText)
{
    sendError(false, u32Channel, u32Code, pszText);
    ZEL_LOG(INFO, "Streaming error %u to channel %s: pkg = %s", u32Code, channelName(u32Channel),
            CStreamPackagingMode::m_pi8ReportTextTable[m_u32PackagingMode < CStreamPackagingMode::ENUM_N
                                                           ? m_u32PackagingMode
                                                           : 0]);
}

void CStreamSocketSvrBase::streamErrorF(uint32_t u32Channel, uint32_t u32Code, const char* pszFormat, ...)
{
    char szText[FORMATTED_ERROR_TEXT + 1];
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(szText, sizeof(szText), pszFormat, args);
    va_end(args);
    streamError(u32Channel, u32Code, szText);
}

void CStreamSocketSvrBase::streamSystemChannelError(uint32_t u32Code, const char* pszText)
{
    sendError(true, 0, u32Code, pszText);
}

void CStreamSocketSvrBase::handleReception(const sockaddr& client)
{
    {
        std::lock_guard lock(m_SendMutex);
        std::memcpy(&m_ClientAddr, &client, sizeof(m_ClientAddr));
    }
    handleCommand(line(), lineLength() < MAX_LINE ? lineLength() : MAX_LINE);
}

void CStreamSocketSvrBase::onConnectionClosed()
{
    markClosed();
}

// ---- server ----------------------------------------------------------------

CStreamSocketServer::CStreamSocketServer(EThreadXID eId, uint16_t u16Port, uint32_t u32SocketId,
                                         uint32_t u32PackagingMode, CStreamParserBase& parser)
    : CStreamSocketSvrBase(eId, u16Port, u32SocketId, u32PackagingMode), m_Parser(parser)
{
}

CStreamSocketServer::~CStreamSocketServer()
{
    cancel(true);
}

void CStreamSocketServer::onConnectionAccepted(const sockaddr& client)
{
    connected(client);
    ZEL_LOG(INFO, "Connection accepted (API: %s) %s", socketName(getSocketId()), ip4client(client).c_str());
    const std::string strGreeting = getStreamIdentificationString();
    base_send(strGreeting.data(), strGreeting.size());
}

void CStreamSocketServer::onConnectionClosed()
{
    // Once per connection: a send that found the client gone tells, and so
    // does the serving thread when it closes the connection.
    if (!markClosed())
        return;
    ZEL_LOG(INFO, "Connection closed (API: %s)", socketName(getSocketId()));
    // The stream core closes the channels of this server.
    CStdMsg msg(CParams::STREAMING_CONNECTION_CLOSED, getThreadXID(), static_cast<unsigned>(getSocketId()));
    ICommQSStreamCore()->send(msg);
}

void CStreamSocketServer::report(int32_t i32Channel, uint32_t u32Error)
{
    const char* pszText = CCmdParserErrNo::getErrorText(u32Error);
    if (i32Channel >= 0)
        streamError(static_cast<uint32_t>(i32Channel), u32Error, pszText);
    else
        streamSystemChannelError(u32Error, pszText);
}

uint32_t CStreamSocketServer::execute(CParserCmdTypes::SParsedData& parsed)
{
    // Before the first synchronisation nothing is known of ZelNonTA.
    if (!remoteMirrorData.isValid())
        return REMOTE_ERR_MIRROR_NOT_INITIALIZED;
    if (!remoteMirrorData.isProgramLostStateOk())
        return REMOTE_ERR_PROGRAM_LOST;
    sRemCmdCtlData ctl{};
    uint32_t u32Result = REMOTE_ERR_NONE;
    try
    {
        u32Result = m_Parser.callRemoteCommandHandler(parsed, getThreadXID(), ctl);
    }
    catch (const mirrordata_exception&)
    {
        return REMOTE_ERR_MIRROR_NOT_INITIALIZED;
    }
    catch (const std::exception& ex)
    {
        // One command must not cost the client its connection.
        ZEL_LOG(ERROR, "Exception in stream command %u: %s", parsed.u32CmdIndex, ex.what());
        return REMOTE_ERR_UNSPECIFIED;
    }
    if (u32Result == REMOTE_ERR_NONE && ctl.u8AnsweredLocally != 0 &&
        m_Parser.getCmdListItemData(parsed.u32CmdIndex) == CStreamParserBase::SYSTEM_ROW)
        streamSystemChannelError(0, "OK");
    return u32Result;
}

void CStreamSocketServer::handleCommand(const char* pLine, std::size_t length)
{
    if (length == 0)
        return;
    const char* pCursor = pLine;
    std::size_t uRemaining = length;
    const char* const pEnd = pLine + length;
    bool bFirst = true;
    for (;;)
    {
        // Where the command proper begins, for the channel of a failed one.
        const char* pCommand = pCursor;
        while (pCommand < pEnd && (*pCommand == ';' || isWhite(*pCommand)))
            ++pCommand;
        CParserCmdTypes::SParsedData parsed{};
        const uint32_t u32ParseErr = m_Parser.Parse(pCursor, uRemaining, bFirst, parsed.u32CmdIndex,
                                                    parsed.aParams, parsed.u32NumSuffixes, parsed.au32Suffixes);
        bFirst = false;
        if (u32ParseErr == CParserCmdTypes::ERR_NO_INPUT)
            break;
        if (u32ParseErr != CParserCmdTypes::ERR_NONE)
        {
            uint32_t u32Channel = 0;
            const bool bChannel = CStreamParserBase::commandStartsWithStreamingChannel(
                pCommand, static_cast<std::size_t>(pCursor - pCommand), u32Channel);
            report(bChannel ? static_cast<int32_t>(u32Channel) : CStreamParserBase::SYSTEM_ROW, u32ParseErr);
            continue;
        }
        parsed.u32ParamListType = m_Parser.getCommandParamListType(parsed.u32CmdIndex);
        parsed.u8Query = m_Parser.cmd_is_query(parsed.u32CmdIndex) ? 1 : 0;
        const uint32_t u32Result = execute(parsed);
        if (u32Result != REMOTE_ERR_NONE)
            report(m_Parser.getCmdListItemData(parsed.u32CmdIndex), u32Result);
    }
}

CBinaryStreamSocketServer::CBinaryStreamSocketServer(EThreadXID eId, uint16_t u16Port, uint32_t u32SocketId)
    : CStreamSocketServer(eId, u16Port, u32SocketId, CStreamPackagingMode::BINARY, m_OwnParser),
      m_OwnParser(u32SocketId)
{
}

CBinaryStreamSocketServer::~CBinaryStreamSocketServer()
{
    cancel(true);
}

CTextStreamSocketServer::CTextStreamSocketServer(EThreadXID eId, uint16_t u16Port, uint32_t u32SocketId)
    : CStreamSocketServer(eId, u16Port, u32SocketId, CStreamPackagingMode::ASCII_TEXT, m_OwnParser),
      m_OwnParser(u32SocketId)
{
}

CTextStreamSocketServer::~CTextStreamSocketServer()
{
    cancel(true);
}

// ---- controller ------------------------------------------------------------

StreamSvrCtrl::StreamSvrCtrl()
    : m_Data(BSTREAM1, DATA_PORT, CStreamingSocketId::SOCKET_A),
      m_Audio(BSTREAM2, AUDIO_PORT, CStreamingSocketId::SOCKET_B),
      m_Text(TSTREAM1, TEXT_PORT, CStreamingSocketId::SOCKET_C),
      m_SecondText(TSTREAM2, SECOND_TEXT_PORT, CStreamingSocketId::SOCKET_D)
{
}

int StreamSvrCtrl::createThread()
{
    int iResult = 0;
    for (TCPSocket* p : servers())
    {
        const int i = p->createThread();
        iResult = iResult != 0 ? iResult : i;
    }
    return iResult;
}

void StreamSvrCtrl::start()
{
    for (TCPSocket* p : servers())
        p->start();
}

int StreamSvrCtrl::terminate()
{
    int iResult = 0;
    for (TCPSocket* p : servers())
    {
        const int i = p->cancel(true);
        iResult = iResult != 0 ? iResult : i;
    }
    return iResult;
}
}  // namespace Qor_Engine
