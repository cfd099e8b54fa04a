#pragma once
// The two socket pairs that carry the control API's traffic to ZelNonTA, and
// their controller:
//   data     sends to SocketPath::FromKoltToMFCore,    binds SocketPath::FromMFCoreToKolt
//   control  sends to SocketPath::FromKoltCtlToMFCore, binds SocketPath::FromMFCoreToKoltCtl
// A command sends on the data pair from the server's thread and waits on
// koltsync; the data pair's thread hands each answer to the answer handlers
// and, when they say the command is complete, sets koltsync. The control pair
// does the same for the mirror queries with koltctrlsync.
//
// The answer handlers and the control worker belong to the layers above (the
// mirror, the control API): the program hands them in when it builds the
// controller, and they outlive it.

#include "links/ResponseHandlerBase.h"
#include "threads/sockets/CtrlSocketPairBase.h"

namespace Qor_Engine
{
class CAppClientSocketPair : public CtrlSocketPairBase
{
public:
    CAppClientSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath,
                         CResponseHandlerBase& handlers);
    // The receiving thread uses the handler table: it stops first.
    ~CAppClientSocketPair() override;

    // The table the pair hands its answers to (the control API tells it what
    // a coming answer is to look like).
    CResponseHandlerBase& responseHandlers() { return m_ResponseHandlers; }

protected:
    // The remote service's client ids are ZelNonTA's as they are.
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    void handleReception() override;

private:
    CResponseHandlerBase& m_ResponseHandlers;
};

class CAppClientSocket final : public CAppClientSocketPair
{
public:
    explicit CAppClientSocket(CResponseHandlerBase& handlers);
};

class CAppClientCtrlSocketPair : public CtrlSocketPairBase
{
public:
    CAppClientCtrlSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath,
                             CResponseHandlerBase& handlers);
    ~CAppClientCtrlSocketPair() override;

protected:
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    void handleReception() override;

private:
    CResponseHandlerBase& m_ResponseHandlers;
};

class CAppClientCtlSocket final : public CAppClientCtrlSocketPair
{
public:
    explicit CAppClientCtlSocket(CResponseHandlerBase& handlers);
};

class CAppClientSocketCtrl : public CThreadCtrlBase
{
public:
    // Builds the data socket and the control socket, in this order, on the
    // answer handlers given; the control worker is built by the program.
    CAppClientSocketCtrl(CResponseHandlerBase& dataHandlers, CResponseHandlerBase& ctlHandlers,
                         CThreadCommBase& worker);

    // The worker, the data socket, the control socket.
    int createThread() override;
    // The same order, then the worker's first mirror synchronisation.
    void start() override;
    // TERMINATE_THREAD to the worker and join it, then cancel the data and
    // the control socket threads.
    int terminate() override;

    // Each returns the send's result (negative when the message was lost);
    // the payload is freed or handed on in every case.
    int sendMsgToApp(CStdMsg& msg);
    int sendCtlMsgToApp(CStdMsg& msg);
    int sendMsgToWorker(CStdMsg& msg);

    CAppClientSocket& dataSocket() { return m_DataSocket; }
    CResponseHandlerBase& dataHandlers() { return m_DataSocket.responseHandlers(); }
    CAppClientCtlSocket& controlSocket() { return m_CtlSocket; }
    CThreadCommBase& worker() { return m_Worker; }

private:
    void initialUpdate();

    CAppClientSocket m_DataSocket;
    CAppClientCtlSocket m_CtlSocket;
    CThreadCommBase& m_Worker;
};
}  // namespace Qor_Engine
