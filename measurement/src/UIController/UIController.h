#pragma once
// The display controller: the measurement program's link to its displays,
// the instrument's own display (client 0x10000) and the remote displays
// (any other client id; 0 every display, -c every remote display but c).
//
// Every send operation consumes the message's payload.

#include "UIController/UISocketPair.h"
#include "threads/ThreadBase.h"

namespace Qor_Engine
{
class CUIController : public CThreadCtrlBase
{
public:
    CUIController() = default;

    void sendToClient(CStdMsg& msg);
    void sendToAllClients(CStdMsg& msg);
    // A message that came from one display goes to every other one.
    void sendToAllExcept(CStdMsg& msg);

    // Local pair first, then the remote pair.
    int createThread() override;
    void start() override;
    int terminate() override;

    UISocketPair* localPair() { return &m_LocalPair; }
    UISocketPairRemote* remotePair() { return &m_RemotePair; }

    // The displays open once the start-up synchronisation is complete.
    void enableReception();
    // At system shutdown.
    void disableSending();

private:
    // Delivers by client id; the caller keeps the payload.
    void doSendToGUI(CStdMsg& msg);

    UISocketPair m_LocalPair;
    UISocketPairRemote m_RemotePair;
};
}  // namespace Qor_Engine
