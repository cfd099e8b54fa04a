#pragma once
// The socket pair to the measurement program (MFCORECTL) and its controller.

#include "SocketCtl/PeerSocketPair.h"

namespace Qor_Engine
{
class CMfCoreCtrlSocketPair final : public CPeerSocketPair
{
public:
    CMfCoreCtrlSocketPair();

    // For direct use: one datagram, the caller keeps the payload; errors are
    // logged (socket and data-type errors also on standard error).
    void Send(const CStdMsg& msg);
};

class CMfCoreController
{
public:
    CMfCoreController() = default;
    ~CMfCoreController() { cancel(); }

    int createThreads() { return m_Pair.createThread(); }
    void start() { m_Pair.start(); }
    void cancel() { m_Pair.cancel(true); }

    // Send, then free the payload.
    void doSendToPavoCore(CStdMsg& msg);
    void sendToClient(CStdMsg& msg) { doSendToPavoCore(msg); }

    CMfCoreCtrlSocketPair& pair() { return m_Pair; }

private:
    CMfCoreCtrlSocketPair m_Pair;
};
}  // namespace Qor_Engine
