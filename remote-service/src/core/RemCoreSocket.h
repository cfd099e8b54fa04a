#pragma once
// The remote-core pair to ZelNonTA: start-up handshake and weather messages.
// Sends to SocketPath::FromRemCoreToMfCore, binds
// SocketPath::FromMfCoreToRemCore; what arrives goes to the remote core
// thread's queue.

#include "threads/sockets/CtrlSocketPairBase.h"

namespace Qor_Engine
{
class CRemCoreSocketPair : public CtrlSocketPairBase
{
public:
    CRemCoreSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath);

    // A message that asks for silence (the start-up announcement, sent
    // whether or not ZelNonTA is there yet) is logged only at INFO when it
    // cannot be sent; any other as every pair does.
    int send(CStdMsg& msg) override;

protected:
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    void handleReception() override;
};

class CRemCoreSocket final : public CRemCoreSocketPair
{
public:
    CRemCoreSocket();
};

class CRemCoreSocketCtrl : public CThreadCtrlBase
{
public:
    int createThread() override { return m_Socket.createThread(); }
    void start() override { m_Socket.start(); }
    // Cancels the socket thread.
    int terminate() override { return m_Socket.cancel(true); }
    // The send's result; the payload is freed in every case.
    int sendMsgToApp(CStdMsg& msg);
    CRemCoreSocket& socket() { return m_Socket; }

private:
    CRemCoreSocket m_Socket;
};
}  // namespace Qor_Engine
