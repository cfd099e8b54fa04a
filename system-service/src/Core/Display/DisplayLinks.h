#pragma once
// The displays of the system service as its handlers reach them: the local
// system display (client 0x10000) and the remote system user interface (any
// other client id; 0 every display; a negated id every remote client but
// that one). The display controller stands behind it; the program's wiring
// file chooses the object (UICtrl()).
//
// Core thread only. Every send consumes the message's payload.

namespace Qor_Engine
{
class CStdMsg;

class CDisplayLinks
{
public:
    virtual ~CDisplayLinks() = default;

    // To the client the message names (0: every display).
    virtual void sendToClient(CStdMsg& msg) = 0;
    // To every display (the client id becomes 0).
    virtual void sendToAllClients(CStdMsg& msg) = 0;
    // To every display but the client the message names.
    virtual void sendToAllExcept(CStdMsg& msg) = 0;

    // Datagrams from both displays reach the core from now on.
    virtual void enableReceiving() = 0;
    virtual void enableLocalSending() = 0;
    virtual void enableRemoteSending() = 0;
};
}  // namespace Qor_Engine
