/*
 * Receives ZelNonTA's answers on two socket pairs, hands them to the answer handlers and wakes the
 * command or query that waits. On the data pair an answer must first claim koltsync's open round,
 * and the tag it gets completes that round; on the control pair the handlers' verdict alone sets
 * koltctrlsync. The controller starts and stops both pairs together with the worker, and its send
 * methods free the payload after the send.
 */
#include "links/AppClientSocket.h"

#include "KoltThreadIds.h"
#include "ZelLog.h"
#include "links/AnswerSyncs.h"
#include "threads/sockets/SocketFileOwner.h"
#include "threads/sockets/SocketPaths.h"

namespace Qor_Engine
{
namespace
{
// The datagram just received as a message; false (logged with pszFormat:
// thread name, error text, heap error text) when it cannot be one.
bool receiveAnswer(CtrlSocketPairBase& pair, CStdMsg& msg, const char* pszFormat)
{
    try
    {
        return pair.receiveBase(msg);
    }
    catch (const udpsocket_exception& ex)
    {
        // Only a HEAPOBJ_ERROR carries an error code that can be looked up as heap error text;
        // other causes log an empty third text.
        const char* pszHeap =
            ex.cause() == udpsocket_exception::HEAPOBJ_ERROR ? hheapobj_t::excodeErrorText(ex.errorcode()) : "";
        ZEL_LOG(ERROR, pszFormat, pair.threadName(), ex.what(), pszHeap);
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, pszFormat, pair.threadName(), ex.what(), "");
    }
    msg.freePayload();
    return false;
}

// Only a pair that reached PAIR_READY has its receiving path handed to the service user.
void ownBoundSocket(UDPUnixSocketPair& pair)
{
    if (pair.getState() == UDPUnixSocketPair::PAIR_READY)
        giveSocketFileToServiceUser(pair.rxPath(), pair.threadName());
}
}  // namespace

CAppClientSocketPair::CAppClientSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath,
                                           CResponseHandlerBase& handlers)
    : CtrlSocketPairBase(xid, pszTxPath, pszRxPath), m_ResponseHandlers(handlers)
{
    ownBoundSocket(*this);
}

CAppClientSocketPair::~CAppClientSocketPair()
{
    // Stopping must happen in this destructor: once it has finished, handleReception no longer
    // resolves to this class and the handler reference is gone, while the thread could still be
    // receiving.
    terminate();
}

void CAppClientSocketPair::handleReception()
{
    CStdMsg msg;
    if (!receiveAnswer(*this, msg, "Ascii Remote socket (%s) receive error: %s %s"))
        return;
    if (m_ResponseHandlers.answersNoCommand(msg))
    {
        // bComplete is required by the call but not evaluated here: such a message neither claims
        // nor completes koltsync, so a command waiting at that moment goes on waiting for its own
        // answer.
        bool bComplete = false;
        m_ResponseHandlers.dispatchMessage(msg, getThreadXID(), bComplete);
        msg.freePayload();
        return;
    }
    // Decided before the handlers see the answer: a late answer must not
    // reach the reply of the command that waits now.
    const CRemoteSync::Tag tag = koltsync.claimAnswer(getMsgParamName(msg.id()));
    // Without a tag the message is dropped before any handler sees it, and only its payload is
    // freed. With a tag, an answer the handlers do not call complete leaves the waiting command
    // blocked until a later one completes the round or its time runs out.
    if (tag != CRemoteSync::NO_TAG)
    {
        bool bComplete = false;
        const unsigned u32Error = m_ResponseHandlers.dispatchMessage(msg, getThreadXID(), bComplete);
        if (bComplete)
            koltsync.complete(tag, u32Error);
    }
    msg.freePayload();
}

CAppClientSocket::CAppClientSocket(CResponseHandlerBase& handlers)
    : CAppClientSocketPair(MFCORESOCK, SocketPath::FromKoltToMFCore, SocketPath::FromMFCoreToKolt, handlers)
{
}

CAppClientCtrlSocketPair::CAppClientCtrlSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath,
                                                   CResponseHandlerBase& handlers)
    : CtrlSocketPairBase(xid, pszTxPath, pszRxPath), m_ResponseHandlers(handlers)
{
    ownBoundSocket(*this);
}

CAppClientCtrlSocketPair::~CAppClientCtrlSocketPair()
{
    terminate();
}

void CAppClientCtrlSocketPair::handleReception()
{
    CStdMsg msg;
    if (!receiveAnswer(*this, msg, "Ascii Remote control socket (%s) receive error: %s %s"))
        return;
    // ZelNonTA also sends here on its own (mirror updates, its start), so an
    // answer without a waiting query is normal on this pair.
    bool bComplete = false;
    // No round is claimed here, unlike on the data pair: each message received goes to the
    // handlers, and bComplete alone decides whether koltctrlsync is set.
    const unsigned u32Error = m_ResponseHandlers.dispatchMessage(msg, getThreadXID(), bComplete);
    if (bComplete)
        koltctrlsync.set(u32Error);
    msg.freePayload();
}

CAppClientCtlSocket::CAppClientCtlSocket(CResponseHandlerBase& handlers)
    : CAppClientCtrlSocketPair(MFCCTLSOCK, SocketPath::FromKoltCtlToMFCore, SocketPath::FromMFCoreToKoltCtl, handlers)
{
}

CAppClientSocketCtrl::CAppClientSocketCtrl(CResponseHandlerBase& dataHandlers, CResponseHandlerBase& ctlHandlers,
                                           CThreadCommBase& worker)
    : m_DataSocket(dataHandlers), m_CtlSocket(ctlHandlers), m_Worker(worker)
{
}

int CAppClientSocketCtrl::createThread()
{
    // All three creations are tried even after a failure, and the first non-zero result in the
    // order worker, data, control is returned: 0, 0 and 11 give 11, while 5, 0 and 11 give 5.
    int iResult = m_Worker.createThread();
    const int iData = m_DataSocket.createThread();
    const int iCtl = m_CtlSocket.createThread();
    if (iResult == 0)
        iResult = iData != 0 ? iData : iCtl;
    return iResult;
}

void CAppClientSocketCtrl::start()
{
    m_Worker.start();
    m_DataSocket.start();
    m_CtlSocket.start();
    // Queued last, when the threads of both sockets have been started to receive what the
    // synchronisation brings in.
    initialUpdate();
}

void CAppClientSocketCtrl::initialUpdate()
{
    CStdMsg msg(CParams::KOLT_MIRROR_DATA_SYNC, MAIN);
    sendMsgToWorker(msg);
}

int CAppClientSocketCtrl::terminate()
{
    // The worker ends while both sockets still run. A failing step does not stop the later ones;
    // the first non-zero result is the one reported.
    const int iWorker = m_Worker.terminate();
    const int iData = m_DataSocket.cancel(true);
    const int iCtl = m_CtlSocket.cancel(true);
    return iWorker != 0 ? iWorker : (iData != 0 ? iData : iCtl);
}

int CAppClientSocketCtrl::sendMsgToApp(CStdMsg& msg)
{
    const int iResult = m_DataSocket.send(msg);
    msg.freePayload();
    return iResult;
}

int CAppClientSocketCtrl::sendCtlMsgToApp(CStdMsg& msg)
{
    const int iResult = m_CtlSocket.send(msg);
    msg.freePayload();
    return iResult;
}

int CAppClientSocketCtrl::sendMsgToWorker(CStdMsg& msg)
{
    const int iResult = m_Worker.send(msg);
    msg.freePayload();
    return iResult;
}
}  // namespace Qor_Engine
