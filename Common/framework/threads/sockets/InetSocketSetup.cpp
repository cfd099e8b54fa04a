/*
 * Builds an IPv4 address, binds a new socket to it and reads back the port in effect. The address
 * from makeAddress() goes into createAndBind(), which answers twice, by descriptor and by
 * *piState. A thread left without a bound socket can park in idleUntilCancelled().
 */
#include "threads/sockets/InetSocketSetup.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "threads/NoExceptObj.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace Qor_Engine::InetSocketSetup
{
sockaddr_in makeAddress(uint16_t u16Port, bool bLoopbackOnly)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(u16Port == 0 ? 0 : RuntimeEnv::port(u16Port));
    addr.sin_addr.s_addr = htonl(bLoopbackOnly ? INADDR_LOOPBACK : INADDR_ANY);
    return addr;
}

// A failed bind still returns the open descriptor, with *piState left at SOCKET_NOT_READY, so
// callers must test the state as well as the sign; closing the socket is left to them.
int createAndBind(int iType, const sockaddr_in& addr, const char* pszClass, bool bLogCreate, int* piState)
{
    *piState = SOCKET_NOT_READY;
    const int iSocket = ::socket(AF_INET, iType, 0);
    if (iSocket < 0)
    {
        *piState = SOCKET_NOT_CREATED;
        if (bLogCreate)
            ZEL_LOG(ERROR, "Error creating socket");
        else
            CNoExceptObj::setErrMsg("Error creating socket");
        return -1;
    }
    if (iType == SOCK_STREAM)
    {
        // A listener restarted while its last connection lingers in
        // TIME_WAIT would otherwise be refused its own port for a minute.
        const int iOn = 1;
        ::setsockopt(iSocket, SOL_SOCKET, SO_REUSEADDR, &iOn, sizeof(iOn));
    }
    if (::bind(iSocket, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0)
    {
        // Saved first, because later library calls may overwrite errno.
        const int iErr = errno;
        char szText[160];
        std::snprintf(szText, sizeof(szText), "%s: socket bind error: %d - %.94s", pszClass, iErr,
                      std::strerror(iErr));
        CNoExceptObj::setErrMsg(szText);
        return iSocket;
    }
    // Asks the socket, since for port 0 addr still holds 0 after the system has picked one.
    ZEL_LOG(INFO, "%s: initialized (port: %d)", pszClass, static_cast<int>(boundPort(iSocket)));
    *piState = SOCKET_BOUND;
    return iSocket;
}

uint16_t boundPort(int iSocket)
{
    sockaddr_in addr{};
    socklen_t len = sizeof(addr);
    if (iSocket < 0 || ::getsockname(iSocket, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return 0;
    return ntohs(addr.sin_port);
}

void idleUntilCancelled()
{
    // pause() returns once a signal handler has run, hence the loop.
    for (;;)
        ::pause();  // a cancellation point
}
}  // namespace Qor_Engine::InetSocketSetup
