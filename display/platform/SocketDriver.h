#pragma once
// A display program's pair of local datagram sockets to its service program:
// a bound receive socket read by the thread "SOCKETRECEIVE", which hands each
// datagram to a callback, and an unbound send socket used under a lock.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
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

// Datagrams of the service program that the display refuses (too short, an
// id it has no parameter for, a size its parameter does not have). A flood
// of them must not become a flood of lines: each refused datagram is
// counted, the first after a quiet interval is written as it is, and the
// others are summed up in at most one line per interval. Any thread.
class CRefusedDatagrams
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds REPORT_INTERVAL{10};
    static constexpr int32_t TEXT_SIZE = 160;

    explicit CRefusedDatagrams(Clock::duration interval = REPORT_INTERVAL) : m_Interval(interval) {}

    // One refused datagram and why (one line, with its line end).
    void note(const char* pszWhy, Clock::time_point now = Clock::now());
    // Writes the refusals not written yet, once the interval since the last
    // line is over; nothing while there are none.
    void report(Clock::time_point now = Clock::now());
    // Writes them whatever the interval (the link closes).
    void flush();
    uint32_t refused() const { return m_u32Refused.load(); }

private:
    void write(Clock::time_point now);

    const Clock::duration m_Interval;
    std::mutex m_Lock;
    std::atomic<uint32_t> m_u32Refused{0};
    uint32_t m_u32Unwritten = 0;
    bool m_bWritten = false;
    Clock::time_point m_LastLine{};
    char m_szLast[TEXT_SIZE] = {};
};

// The link's refusals, and the scope in which a received datagram is
// applied: within it, SocketDriver_refuse() notes the datagram as refused
// (its first reason); elsewhere, as for a call of the wire-form code that
// no datagram made, it writes the line at once. The scope's end counts the
// datagram once, whatever number of reasons it had.
CRefusedDatagrams& SocketDriver_refusals();
void SocketDriver_refuse(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
class CApplyingDatagram
{
public:
    CApplyingDatagram();
    ~CApplyingDatagram();
    CApplyingDatagram(const CApplyingDatagram&) = delete;
    CApplyingDatagram& operator=(const CApplyingDatagram&) = delete;
};
