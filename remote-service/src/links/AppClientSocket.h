#pragma once
// The two socket pairs that carry the control API's traffic to ZelNonTA, and
// their controller:
//   data     sends to "/sockets_unpriv/FromKoltToMFCore",    binds "/sockets_unpriv/FromMFCoreToKolt"
//   control  sends to "/sockets_unpriv/FromKoltCtlToMFCore", binds "/sockets_unpriv/FromMFCoreToKoltCtl"
// A command sends on the data pair from the server's thread and waits on
// koltsync; the data pair's thread hands each answer to the answer handlers
// and, when they say the command is complete, sets koltsync. The control pair
// does the same for the mirror queries with koltctrlsync.

#include "StandIns/KoltStandIns.h"
#include "mirror/MirrorData.h"
#include "mirror/RemCtrlResponseHandlers.h"
#include "mirror/ThrdCtrlWorker.h"
#include "threads/sockets/CtrlSocketPairBase.h"

namespace Qor_Engine
{
class CAppClientSocketPair : public CtrlSocketPairBase
{
public:
    CAppClientSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath);
    // The receiving thread uses the handler table: it stops first.
    ~CAppClientSocketPair() override;

protected:
    // The remote service's client ids are ZelNonTA's as they are.
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    void handleReception() override;

private:
    CRemoteResponseHandlersStandIn m_ResponseHandlers;
};

class CAppClientSocket final : public CAppClientSocketPair
{
public:
    CAppClientSocket();
};

class CAppClientCtrlSocketPair : public CtrlSocketPairBase
{
public:
    CAppClientCtrlSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath);
    ~CAppClientCtrlSocketPair() override;

protected:
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    void handleReception() override;

private:
    CRemCtrlResponseHandlers m_ResponseHandlers{remoteMirrorData};
};

class CAppClientCtlSocket final : public CAppClientCtrlSocketPair
{
public:
    CAppClientCtlSocket();
};

class CAppClientSocketCtrl : public CThreadCtrlBase
{
public:
    // Builds the data socket, the control socket and the control worker, in
    // this order.
    CAppClientSocketCtrl();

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
    CAppClientCtlSocket& controlSocket() { return m_CtlSocket; }
    CThreadCommBase& worker() { return m_Worker; }

private:
    void initialUpdate();

    CAppClientSocket m_DataSocket;
    CAppClientCtlSocket m_CtlSocket;
    CThrdCtrlWorker m_Worker;
};
}  // namespace Qor_Engine
