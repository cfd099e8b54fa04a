#pragma once
// Folder-private: the construction steps that the TCP listener and the UDP
// receiver share.

#include <cstdint>
#include <netinet/in.h>

namespace Qor_Engine::InetSocketSetup
{
enum ESocketState : int
{
    SOCKET_NOT_READY = 1,
    SOCKET_BOUND = 3,
    SOCKET_NOT_CREATED = 4,
};

// The listening address: 127.0.0.1 or any address. The port goes through
// RuntimeEnv::port, except 0, which lets the system choose a free one.
sockaddr_in makeAddress(uint16_t u16Port, bool bLoopbackOnly);

// Creates and binds an AF_INET socket of the type. Failures are recorded for
// the construction report (a failed creation also logged when bLogCreate);
// pszClass names the class in the texts. Returns the descriptor, -1 when no
// socket could be created; *piState tells whether it is bound.
int createAndBind(int iType, const sockaddr_in& addr, const char* pszClass, bool bLogCreate, int* piState);

// The port that the socket is bound to, 0 when unknown.
uint16_t boundPort(int iSocket);

// Blocks the calling thread for good (until it is cancelled): the body of a
// socket thread whose socket could not be set up, so that it neither spins
// on a dead descriptor nor floods the journal.
[[noreturn]] void idleUntilCancelled();
}  // namespace Qor_Engine::InetSocketSetup
