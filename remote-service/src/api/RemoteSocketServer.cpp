#include "api/RemoteSocketServer.h"

#include "ZelLog.h"
#include "api/CmdParserErrNo.h"
#include "api/OutputBuffer.h"
#include "api/RemCmdApiHandlers.h"
#include "api/RemoteCmdGuard.h"
#include "api/RemoteErrorQueue.h"
#include "links/AnswerSyncs.h"
#include "mirror/MirrorData.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Qor_Engine
{
namespace
{
bool isWhiteSpace(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}
}  // namespace

CRemoteSocketServer::CRemoteSocketServer(EThreadXID eId, uint16_t u16Port) : TCPSocket(eId, u16Port, true)
{
    if (!CCmdParserErrNo::validateOrderOfErrorCodes()) {
        ZEL_LOG(CRIT, "Assertion failed: CCmdParserErrNo::validateOrderOfErrorCodes()");
        std::abort();
    }
    kolt_errorqueue.enableAddErrorTextsToList(false);
}

bool CRemoteSocketServer::parseForQuery(const char* pText, std::size_t length)
{
    for (std::size_t i = 0; i < length && pText[i] != '\0' && pText[i] != ';'; ++i) {
        if (pText[i] != '?') {
            continue;
        }
        const std::size_t next = i + 1;
        // A carriage return counts like the blank: a line ended by CR LF is
        // one ended by LF.
        if (next == length || pText[next] == '\0' || pText[next] == ';' || isWhiteSpace(pText[next])) {
            return true;
        }
    }
    return false;
}

uint32_t CRemoteSocketServer::executeCommand(CParserCmdTypes::SParsedData& parsed)
{
    sRemCmdCtlData ctl{};
    uint32_t u32Result = REMOTE_ERR_NONE;
    try {
        {
            // No configuration load runs while a command and its answer wait do.
            std::lock_guard lock(RemoteCmdGuard::m_CfgLoadLock);
            resetRemoteWaitForResponseFromCore();
            u32Result = m_Parser.callRemoteCommandHandler(parsed, getThreadXID(), ctl);
            // A handler that failed has sent nothing: there is no answer to
            // wait for, and its own error is the one to report.
            if (u32Result == REMOTE_ERR_NONE && ctl.u8AnsweredLocally == 0) {
                u32Result = remoteWaitForResponseFromCore(ctl.i64AnswerTimeoutMs);
            }
        }
        if (u32Result == REMOTE_ERR_NONE && ctl.u32PostExecCode != CRemCmdPostExecHandlers::POST_EXEC_NONE) {
            u32Result = CRemCmdPostExecHandlers::run(ctl.u32PostExecCode, parsed, getThreadXID());
        }
    } catch (const mirrordata_exception&) {
        u32Result = REMOTE_ERR_MIRROR_NOT_INITIALIZED;
    } catch (const std::exception& ex) {
        // One command must not cost the client its connection.
        ZEL_LOG(ERROR, "Exception in control API command %u: %s", parsed.u32CmdIndex, ex.what());
        u32Result = REMOTE_ERR_UNSPECIFIED;
    }
    return u32Result;
}

uint32_t CRemoteSocketServer::retryFromRoot(const char* pCommand, const char* pEnd, const char*& pCursor,
                                             std::size_t& uRemaining, CParserCmdTypes::SParsedData& parsed)
{
    // A command with ":" or "*" in front was matched from the root already.
    if (pCommand < pEnd && (*pCommand == ':' || *pCommand == '*')) {
        return CParserCmdTypes::ERR_KEYWORD;
    }
    // Tried with a parser of its own, so that a command that fails here too
    // leaves the line's command tree as it was.
    const char* pRootCursor = pCommand;
    std::size_t uRootRemaining = static_cast<std::size_t>(pEnd - pCommand);
    CParserCmdTypes::SParsedData root{};
    const uint32_t u32RootErr = m_RootParser.Parse(pRootCursor, uRootRemaining, true, root.u32CmdIndex,
                                                   root.aParams, root.u32NumSuffixes, root.au32Suffixes);
    if (u32RootErr != CParserCmdTypes::ERR_NONE) {
        // Keywords that match from the root make its error the telling one.
        return u32RootErr;
    }
    // Found from the root: the line's parser takes it the same way, which
    // makes it the command tree for the commands behind it.
    pCursor = pCommand;
    uRemaining = static_cast<std::size_t>(pEnd - pCommand);
    parsed = CParserCmdTypes::SParsedData{};
    return m_Parser.Parse(pCursor, uRemaining, true, parsed.u32CmdIndex, parsed.aParams, parsed.u32NumSuffixes,
                          parsed.au32Suffixes);
}

void CRemoteSocketServer::handleCommand(const char* pLine, std::size_t length)
{
    remoteOutputBuffer.clear();
    if (!remoteMirrorData.isProgramLostStateOk()) {
        kolt_errorqueue.push(REMOTE_ERR_PROGRAM_LOST);
    }
    const char* pCursor = pLine;
    std::size_t uRemaining = length;
    bool bFirst = true;
    for (;;) {
        // Where the command proper begins, for parseForQuery.
        const char* pCommand = pCursor;
        const char* const pEnd = pLine + length;
        while (pCommand < pEnd && (*pCommand == ';' || isWhiteSpace(*pCommand))) {
            ++pCommand;
        }
        CParserCmdTypes::SParsedData parsed{};
        uint32_t u32ParseErr = m_Parser.Parse(pCursor, uRemaining, bFirst, parsed.u32CmdIndex, parsed.aParams,
                                              parsed.u32NumSuffixes, parsed.au32Suffixes);
        if (u32ParseErr == CParserCmdTypes::ERR_KEYWORD && !bFirst) {
            u32ParseErr = retryFromRoot(pCommand, pEnd, pCursor, uRemaining, parsed);
        }
        bFirst = false;
        if (u32ParseErr == CParserCmdTypes::ERR_NO_INPUT) {
            break;
        }
        if (u32ParseErr != CParserCmdTypes::ERR_NONE) {
            kolt_errorqueue.push(u32ParseErr);
            if (parseForQuery(pCommand, static_cast<std::size_t>(pEnd - pCommand))) {
                remoteOutputBuffer.pushErrorResponse();
            }
            continue;
        }
        parsed.u32ParamListType = m_Parser.getCommandParamListType(parsed.u32CmdIndex);
        parsed.u8Query = m_Parser.cmd_is_query(parsed.u32CmdIndex) ? 1 : 0;
        const uint32_t u32Result = executeCommand(parsed);
        if (u32Result != REMOTE_ERR_NONE) {
            kolt_errorqueue.push(u32Result);
            if (parsed.u8Query != 0) {
                remoteOutputBuffer.pushErrorResponse();
            }
        }
    }
    remoteOutputBuffer.finalize();
}

void CRemoteSocketServer::handleReception(const sockaddr& client)
{
    if (lineLength() == 0) {
        return;
    }
    std::memcpy(&m_ClientAddr, &client, sizeof(m_ClientAddr));
    handleCommand(line(), lineLength());
    const std::string strReply = remoteOutputBuffer.c_str();
    base_send(client, strReply.data(), strReply.size());
}

void CRemoteSocketServer::handleBufferOverflowReception(const sockaddr& client, int iLength)
{
    TCPSocket::handleBufferOverflowReception(client, iLength);
    kolt_errorqueue.push(REMOTE_ERR_INPUT_OVERFLOW);
}

void CRemoteSocketServer::onConnectionAccepted(const sockaddr& client)
{
    {
        std::lock_guard lock(m_SendMutex);
        std::memcpy(&m_ClientAddr, &client, sizeof(m_ClientAddr));
        m_bSendFailed = false;
        m_u32Unsent = 0;
        m_bConnected = true;
    }
    ZEL_LOG(INFO, "Connection accepted (Control API) %s", ip4client(client).c_str());
    char szSerial[GREETING_TEXT_LENGTH + 1];
    char szVersion[GREETING_TEXT_LENGTH + 1];
    remoteMirrorData.getSerial(szSerial, sizeof(szSerial));
    remoteMirrorData.getVersion(szVersion, sizeof(szVersion));
    std::string strGreeting = std::string("Zel Control API, ") + szSerial + ", " + szVersion;
    // Cut before the line feed, so that the greeting stays one line.
    if (strGreeting.size() > GREETING_LENGTH - 1) {
        strGreeting.resize(GREETING_LENGTH - 1);
    }
    strGreeting += '\n';
    base_send(client, strGreeting.data(), strGreeting.size());
}

void CRemoteSocketServer::onConnectionClosed()
{
    {
        std::lock_guard lock(m_SendMutex);
        m_bConnected = false;
        // The lines the client had sent before it went are answered into
        // nothing: one line for all of them.
        if (m_u32Unsent > 1)
            ZEL_LOG(WARNING, "Control API: %u replies not sent to the client that went", m_u32Unsent);
        m_u32Unsent = 0;
    }
    // Texts are each client's own choice; the errors stay for the next one.
    kolt_errorqueue.enableAddErrorTextsToList(false);
    ZEL_LOG(INFO, "Connection closed (Control API)");
}

ssize_t CRemoteSocketServer::base_send(const sockaddr& address, const void* pData, std::size_t length)
{
    (void)address;  // the connected client's; the one connection has no other
    std::lock_guard lock(m_SendMutex);
    if (!m_bConnected) {
        return -1;
    }
    if (m_bSendFailed) {
        // The connection is going; its first failure was logged.
        ++m_u32Unsent;
        errno = m_iLastSendError.load();
        return -1;
    }
    // The whole reply, however many sends the socket takes; a client that
    // reads nothing is dropped after the stall time.
    const ssize_t n = sendAllToClient(pData, length);
    if (n < 0) {
        const int iErr = errno;
        m_iLastSendError = iErr;
        m_bSendFailed = true;
        ++m_u32Unsent;
        if (iErr != ETIMEDOUT) {
            ZEL_LOG(ERROR, "Send to ascii remote client returns with error %d : %s", iErr, std::strerror(iErr));
        }
        errno = iErr;
        return -1;
    }
    m_iLastSendError = 0;
    return n;
}

ssize_t CRemoteSocketServer::Send(const sockaddr& address, const char* pszText)
{
    return base_send(address, pszText, pszText != nullptr ? std::strlen(pszText) : 0);
}

ssize_t CRemoteSocketServer::SendBackToClient(const char* pszText)
{
    return Send(reinterpret_cast<const sockaddr&>(m_ClientAddr), pszText);
}
}  // namespace Qor_Engine
