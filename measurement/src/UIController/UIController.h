#pragma once
// The display controller: the measurement program's link to its displays
// through one socket pair each to the instrument's own display and to the
// remote displays (see CDisplays for the sends).
//
// The sends of other threads report, at most once per interval, what the
// signal-processing thread's sends dropped.

#include "UIController/Displays.h"
#include "UIController/UISocketPair.h"
#include "threads/ThreadBase.h"

namespace Qor_Engine
{
class CUIController : public CThreadCtrlBase, public CDisplays
{
public:
    CUIController() = default;

    void sendToClient(CStdMsg& msg) override;
    void sendToAllClients(CStdMsg& msg) override;
    void sendToAllExcept(CStdMsg& msg) override;
    int sendToAllClientsOrDrop(CStdMsg& msg) noexcept override;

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
    // How a message leaves a pair: on any thread but the signal
    // processing's, or on it.
    enum class EWay
    {
        REPORTED,
        DROPPED_QUIETLY,
    };
    static int sendVia(UISocketPair& pair, const CStdMsg& msg, EWay eWay);
    // Delivers by client id; the caller keeps the payload. 0, or -1 when a
    // pair did not send it.
    int doSendToGUI(CStdMsg& msg, EWay eWay);
    // The drops of the signal-processing thread's sends, once per interval.
    void reportDrops();

    UISocketPair m_LocalPair;
    UISocketPairRemote m_RemotePair;
};
}  // namespace Qor_Engine
