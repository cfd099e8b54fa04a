#pragma once
// The displays as the rest of the program reaches them: the instrument's own
// display (client 0x10000) and the remote displays (any other client id; 0
// every display, -c every remote display but c). The display controller
// stands behind it; which object does is chosen where the program is wired
// together (Displays() there).
//
// Every operation consumes the message's payload.

namespace Qor_Engine
{
class CStdMsg;

class CDisplays
{
public:
    virtual ~CDisplays() = default;

    // Any thread but the signal processing's.
    virtual void sendToClient(CStdMsg& msg) = 0;
    virtual void sendToAllClients(CStdMsg& msg) = 0;
    // A message that came from one display goes to every other one.
    virtual void sendToAllExcept(CStdMsg& msg) = 0;

    // The signal-processing thread's send to every display: takes no lock
    // that another thread holds for long, throws nothing, logs nothing and
    // allocates nothing but the local display's copy of a payload from the
    // payload heap. A display that cannot take the message drops it; the
    // drop is counted and reported by the next send of another thread. 0
    // when every display that is open took it, -1 when one dropped it.
    virtual int sendToAllClientsOrDrop(CStdMsg& msg) noexcept = 0;
};
}  // namespace Qor_Engine
