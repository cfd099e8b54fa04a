#pragma once
// A UDP receiver thread: one datagram at a time from any sender. A derived
// class decides what a datagram means (handleReception).

#include "threads/ThreadBase.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>

namespace Qor_Engine
{
class UDPSocket : public CThreadBase
{
public:
    static constexpr std::size_t RECEIVE_BUFFER_SIZE = 1024;

    // u16Port is the system's port (shifted by ZEL_PORT_OFFSET here); 0 lets
    // the system choose one. Bound to any address.
    UDPSocket(EThreadXID eId, uint16_t u16Port);
    // As above, bound to the given IPv4 address (network byte order).
    UDPSocket(EThreadXID eId, uint16_t u16Port, in_addr_t u32BindAddr);
    // Stops the thread before the buffers it uses go away.
    ~UDPSocket() override;

    // A datagram of receivedLength() bytes is in the receive buffer. On the
    // socket's thread.
    virtual void handleReception(const sockaddr& sender);

    // Any thread. The result of sendto.
    ssize_t sendToClient(const sockaddr& address, const void* pData, std::size_t length);

    int state() const { return m_iState; }
    // The bound port, 0 when not bound.
    uint16_t localPort() const;

protected:
    void _run() override;

    const char* receiveBuffer() const { return m_ReceiveBuffer; }
    std::size_t receivedLength() const { return m_ReceivedLength; }

private:
    void receiveOne();

    int m_iSocket = -1;
    int m_iState;
    sockaddr_in m_LocalAddr{};
    std::mutex m_Mutex;  // construction and destruction only
    char m_ReceiveBuffer[RECEIVE_BUFFER_SIZE];
    std::size_t m_ReceivedLength = 0;
};
}  // namespace Qor_Engine
