/*
 * Moves messages between the remote-core socket pair and the remote core thread's queue. send
 * leaves ordinary messages to the base class and handles the ones that ask for silence itself,
 * while handleReception turns what arrives into a message and posts it.
 */
#include "core/RemCoreSocket.h"

#include "KoltThreadIds.h"
#include "KoltThreads.h"
#include "ZelLog.h"
#include "threads/sockets/SocketFileOwner.h"
#include "threads/sockets/SocketPaths.h"

namespace Qor_Engine
{
CRemCoreSocketPair::CRemCoreSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath)
    : CtrlSocketPairBase(xid, pszTxPath, pszRxPath)
{
    // The receiving path has a file to hand over only when the pair came up.
    if (getState() == PAIR_READY)
        giveSocketFileToServiceUser(rxPath(), threadName());
}

int CRemCoreSocketPair::send(CStdMsg& msg)
{
    if (!msg.hasSilentSendFailure())
        return CtrlSocketPairBase::send(msg);
    // sendBase has logged the failure at INFO already.
    int iResult = 0;
    // sendBase reports failure by throwing. Here that becomes -1, so the payload is freed on
    // success and failure alike.
    try
    {
        sendBase(msg);
    }
    catch (const udpsocket_exception&)
    {
        iResult = -1;
    }
    catch (const CDataTypeException&)
    {
        iResult = -1;
    }
    msg.freePayload();
    return iResult;
}

void CRemCoreSocketPair::handleReception()
{
    CStdMsg msg;
    try
    {
        receiveBase(msg);
    }
    catch (const udpsocket_exception& ex)
    {
        // The error code is a heap code only for this cause; for others the text stays empty.
        const char* pszHeap =
            ex.cause() == udpsocket_exception::HEAPOBJ_ERROR ? hheapobj_t::excodeErrorText(ex.errorcode()) : "";
        ZEL_LOG(ERROR, "Remote Core socket (%s) receive error: %s %s", threadName(), ex.what(), pszHeap);
        return;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "Remote Core socket (%s) receive error: %s %s", threadName(), ex.what(), "");
        return;
    }
    // A failed post frees the payload and logs the loss.
    ICommQSRemCore()->send(msg);
}

CRemCoreSocket::CRemCoreSocket()
    : CRemCoreSocketPair(REMCORSOCK, SocketPath::FromRemCoreToMfCore, SocketPath::FromMfCoreToRemCore)
{
}

int CRemCoreSocketCtrl::sendMsgToApp(CStdMsg& msg)
{
    const int iResult = m_Socket.send(msg);
    msg.freePayload();
    return iResult;
}
}  // namespace Qor_Engine
