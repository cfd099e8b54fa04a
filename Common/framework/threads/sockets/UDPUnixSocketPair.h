#pragma once
// One side of a link between two programs: a local datagram socket bound to
// this side's receive path and a second one that sends to the peer's path.
// The pair's own thread only receives; sending runs on the caller's thread,
// and any number of threads may send at once without a lock: each datagram
// leaves in one sendto() from a buffer of its sender.
//
// Path names say who binds them: "FromAToB" is bound by B, and A sends to it.

#include "threads/ThreadBase.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include <sys/types.h>

namespace Qor_Engine
{
class UDPUnixSocketPair : public CThreadCommBase
{
public:
    enum EPairState : uint32_t
    {
        PAIR_NOT_READY = 1,      // constructed, bind failed, or destroyed
        PAIR_READY = 3,          // both sockets made and the receive path bound
        PAIR_SOCKET_FAILED = 4,  // a socket could not be created
    };
    static constexpr std::size_t BUFFER_SIZE = 4096;
    // Of the 108 characters of a socket address; a longer path is refused.
    static constexpr std::size_t MAX_PATH_CHARS = 104;
    // Mode of the receive socket file: only the owner and its group, the
    // service programs of the system, may post into it.
    static constexpr unsigned RX_SOCKET_MODE = 0660;

    // Both paths are system paths ("/sockets_priv/..."), placed through
    // RuntimeEnv. A failure is recorded (CNoExceptObj) and leaves the pair
    // unable to send.
    UDPUnixSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath);
    // Stops the receiving thread first. A derived pair whose handleReception
    // uses its own members must stop it in its own destructor (terminate()).
    ~UDPUnixSocketPair() override;

    // sendto() on the transmit socket to the peer's path; its result. Any
    // thread.
    ssize_t send_socket(const void* pData, std::size_t length, int iFlags);

    // One receive into the receive buffer; handleReception() for a datagram.
    // The pair's thread calls it in a loop; the owner of a pair with a
    // non-blocking receive calls it instead. The received length, 0 after a
    // standard exception of handleReception (logged), or negative.
    virtual int _exec();

    // The longest a send without MSG_DONTWAIT waits for room in the peer's
    // socket before it fails as a full one (EAGAIN); zero waits for good,
    // as a new pair does. Any thread.
    bool setSendTimeout(std::chrono::microseconds wait);

    // Any thread; takes no lock.
    EPairState getState() const { return m_eState.load(std::memory_order_acquire); }
    const std::string& txPath() const { return m_strTxPath; }
    const std::string& rxPath() const { return m_strRxPath; }

protected:
    void _run() override;
    // What to do with the datagram in m_au8RxBuffer (m_iRxLength bytes).
    virtual void handleReception();
    // At the start of the pair's thread.
    virtual void onRunBegin() {}

    // From here on only the listed users' datagrams are taken: the kernel
    // tells the sender's credentials of each (SO_PASSCRED), which no peer
    // can forge; a datagram from anybody else, or without credentials, is
    // dropped with a WARNING naming the user id. Before the thread starts.
    void acceptSendersOnly(std::vector<uint32_t> au32AllowedUids);
    // Whether the last received datagram came from an accepted sender.
    bool isSenderAccepted(uint32_t u32Uid) const;

    // Set by the constructor and the destructor; read by every sender.
    std::atomic<EPairState> m_eState{PAIR_NOT_READY};
    // Used by the receiving thread only.
    alignas(8) uint8_t m_au8RxBuffer[BUFFER_SIZE];
    ssize_t m_iRxLength = 0;
    int m_iRxFlags = 0;  // MSG_DONTWAIT for a pair that its owner polls

private:
    // The layout of struct sockaddr_un, without its system header.
    struct SUnixAddress
    {
        uint16_t u16Family;
        char szPath[108];
    };
    static bool fillAddress(SUnixAddress& addr, const std::string& strPath);
    // recvmsg with the sender's credentials; -1 with errno, or the length.
    ssize_t receiveWithCredentials(uint32_t& u32Uid, bool& bHasCredentials);

    std::string m_strTxPath;
    std::string m_strRxPath;
    SUnixAddress m_TxAddr{};
    SUnixAddress m_RxAddr{};
    int m_iTxSocket = -1;
    int m_iRxSocket = -1;
    bool m_bCheckSenders = false;
    std::vector<uint32_t> m_au32AllowedUids;
    uint32_t m_u32LastRefusedUid = 0xFFFFFFFFu;  // repeats of one sender log at DEBUG
};
}  // namespace Qor_Engine
