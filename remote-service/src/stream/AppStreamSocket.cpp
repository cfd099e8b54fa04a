/*
 * Passes received messages on to the stream core queue and sends outgoing ones to the app. A
 * failed receive is logged and dropped, so nothing is posted for it.
 */
#include "stream/AppStreamSocket.h"

#include "KoltThreadIds.h"
#include "KoltThreads.h"
#include "ZelLog.h"
#include "threads/sockets/SocketFileOwner.h"
#include "threads/sockets/SocketPaths.h"

namespace Qor_Engine
{
CAppStreamSocketPair::CAppStreamSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath)
    : CtrlSocketPairBase(xid, pszTxPath, pszRxPath)
{
    // Only the receive path's file is handed over, and only once the pair is ready.
    if (getState() == PAIR_READY)
        giveSocketFileToServiceUser(rxPath(), threadName());
}

CAppStreamSocketPair::~CAppStreamSocketPair()
{
    cancel(true);
}

void CAppStreamSocketPair::handleReception()
{
    // Declared outside the try so that both handlers can still free its payload.
    CStdMsg msg;
    try
    {
        if (!receive(msg))
            return;
    }
    catch (const udpsocket_exception& ex)
    {
        // The error code is looked up as a heap code only for HEAPOBJ_ERROR; other causes log an
        // empty text.
        const char* pszHeap =
            ex.cause() == udpsocket_exception::HEAPOBJ_ERROR ? hheapobj_t::excodeErrorText(ex.errorcode()) : "";
        ZEL_LOG(ERROR, "App Stream socket (%s) receive error: %s %s", threadName(), ex.what(), pszHeap);
        msg.freePayload();
        return;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "App Stream socket (%s) receive error: %s %s", threadName(), ex.what(), "");
        msg.freePayload();
        return;
    }
    // A refused post frees the payload and logs the loss.
    ICommQSStreamCore()->send(msg);
}

CAppStreamSocket::CAppStreamSocket()
    : CAppStreamSocketPair(RECSTRSOCK, SocketPath::FromRemStreamToRecording, SocketPath::FromRecordingToRemStream)
{
}

int CAppRecStreamSocketCtrl::sendMsgToApp(CStdMsg& msg)
{
    const int iResult = m_Socket.send(msg);
    // Freed even when the send failed, so the caller cannot retry with the same payload.
    msg.freePayload();
    return iResult;
}
}  // namespace Qor_Engine
