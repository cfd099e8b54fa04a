#pragma once
// The recording-stream pair to ZelNonTA's recording thread: stream requests,
// stops, closes and acknowledgements go out to
// SocketPath::FromRemStreamToRecording; data blocks and channel closes come
// back on SocketPath::FromRecordingToRemStream (bound here, given to the
// unprivileged services' user) and go to the stream core's queue.

#include "threads/sockets/CtrlSocketPairBase.h"

namespace Qor_Engine
{
class CAppStreamSocketPair : public CtrlSocketPairBase
{
public:
    CAppStreamSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath);
    // The receiving thread stops first.
    ~CAppStreamSocketPair() override;

    // One datagram into a message; true on success.
    bool receive(CStdMsg& msg) { return receiveBase(msg); }

protected:
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    void handleReception() override;
};

class CAppStreamSocket final : public CAppStreamSocketPair
{
public:
    CAppStreamSocket();
};

class CAppRecStreamSocketCtrl final : public CThreadCtrlBase
{
public:
    int createThread() override { return m_Socket.createThread(); }
    void start() override { m_Socket.start(); }
    // Cancels the socket thread and joins it.
    int terminate() override { return m_Socket.cancel(true); }
    // The send's result; the payload is freed in every case.
    int sendMsgToApp(CStdMsg& msg);
    CAppStreamSocket& socket() { return m_Socket; }

private:
    CAppStreamSocket m_Socket;
};
}  // namespace Qor_Engine
