#pragma once
// The display controller of the system service: one socket pair to the
// local system display and one to the remote system user interface. It
// turns the core thread's messages into datagrams for the right display.
// main drives the two links as the threads LOCALUI and REMOTEUI.

#include "Core/Display/DisplayLinks.h"
#include "Core/Display/UISocketPair.h"
#include "threads/ThreadBase.h"

namespace Qor_Engine
{
class CUIController final : public CDisplayLinks
{
public:
    CUIController() = default;
    ~CUIController() override;

    int createThreads();
    void start();
    void cancel();

    void sendToClient(CStdMsg& msg) override;
    void sendToAllClients(CStdMsg& msg) override;
    void sendToAllExcept(CStdMsg& msg) override;
    void enableReceiving() override;
    void enableLocalSending() override { m_LocalPair.enableSendingOfMessages(true); }
    void enableRemoteSending() override { m_RemotePair.enableSendingOfMessages(true); }

    UISocketPair* localPair() { return &m_LocalPair; }
    UISocketPair* remotePair() { return &m_RemotePair; }

private:
    // Delivers by client id; the caller keeps the payload.
    void doSendToGUI(CStdMsg& msg);

    UISocketPair m_LocalPair{UISocketPair::LOCAL};
    UISocketPair m_RemotePair{UISocketPair::REMOTE};
};
}  // namespace Qor_Engine
