#pragma once
// A display program's pair of local datagram sockets to its service program:
// a bound receive socket read by the thread "SOCKETRECEIVE", which hands each
// datagram to a callback, and an unbound send socket used under a lock.

#include <atomic>
#include <cstdint>
#include <pthread.h>
#include <sys/un.h>

using SocketReceiveCallback = void (*)(const uint8_t* pBytes, int32_t iLength);

struct sUDPSocketPair
{
    static constexpr int32_t BUFFER_SIZE = 4096;
    enum EState : int32_t
    {
        CREATED = 1,
        BOUND = 2,
        RECEIVING = 3,
    };

    int iRxSocket = -1;
    int iTxSocket = -1;
    sockaddr_un RxAddress{};
    sockaddr_un TxAddress{};
    std::atomic<int32_t> iState{0};
    uint8_t au8RxBuffer[BUFFER_SIZE] = {};
    pthread_mutex_t SendLock;
    bool bSendLockMade = false;
    pthread_t Thread{};
    bool bThreadStarted = false;
    bool bBound = false;  // the receive path's socket file is this pair's
    std::atomic<int32_t> iStop{0};
    int32_t iLastRxError = 0;
    std::atomic<SocketReceiveCallback> pfnRxCallback{nullptr};
};

// Paths are the system's ("/sockets_priv/..."), placed under the runtime
// root. Null when anything fails; the reason went out through perror.
sUDPSocketPair* SocketDriver_init(const char* pszSendPath, const char* pszReceivePath);
void SocketDriver_setRxCallback(sUDPSocketPair* pPair, SocketReceiveCallback pfnCallback);
// 1 all bytes sent, 0 a short send, -1 no pair, not receiving or an error.
int SocketDriver_send(sUDPSocketPair* pPair, const uint8_t* pBytes, int32_t iLength);
// Stops the receive thread, closes the sockets, removes the socket file it
// bound and clears *ppPair.
void SocketDriver_done(sUDPSocketPair** ppPair);
