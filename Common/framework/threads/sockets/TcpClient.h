#pragma once
// The client end of a TCP connection to a local service (the GPS daemon, say):
// connect, send, receive, close. Blocking, no thread of its own; the calls
// that wait (connect, send, receive) are cancellation points, so the thread
// that owns the client can be cancelled while it waits.

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

namespace Qor_Engine
{
class CTcpClient
{
public:
    CTcpClient() = default;
    ~CTcpClient() { close(); }
    CTcpClient(const CTcpClient&) = delete;
    CTcpClient& operator=(const CTcpClient&) = delete;

    // pszAddress is an IPv4 address in dotted form; u16Port the system's
    // port, shifted by ZEL_PORT_OFFSET here. False (and closed) when the
    // connection could not be made; the caller decides whether that is worth
    // a log line.
    bool connect(const char* pszAddress, uint16_t u16Port);
    // Every byte of the data; false when closed or the write failed.
    bool send(const void* pData, std::size_t length);
    // The bytes received, 0 when the peer closed the connection, -1 on an
    // error or while closed. An interrupted call is repeated.
    ssize_t receive(void* pBuffer, std::size_t size);
    void close();
    bool isOpen() const { return m_iSocket >= 0; }

private:
    int m_iSocket = -1;
};
}  // namespace Qor_Engine
