/*
 * Binds an IPv4 datagram socket during construction and serves it from a round-robin thread. _run
 * calls receiveOne in a loop, which fills the single receive buffer and then runs handleReception
 * on the same thread, so a handler may use its datagram only until it returns. Failed receives
 * become exceptions that the loop logs before it carries on. Replies leave through the same
 * descriptor and so carry the bound port as their source.
 */
#include "threads/sockets/UdpSocket.h"

#include "SanitizerQuirks.h"
#include "ZelLog.h"
#include "threads/sockets/InetSocketSetup.h"

#include <cerrno>
#include <cxxabi.h>
#include <exception>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr int32_t kSocketThreadPriority = 3;
}  // namespace

UDPSocket::UDPSocket(EThreadXID eId, uint16_t u16Port) : UDPSocket(eId, u16Port, htonl(INADDR_ANY)) {}

UDPSocket::UDPSocket(EThreadXID eId, uint16_t u16Port, in_addr_t u32BindAddr)
    : CThreadBase(eId, kSocketThreadPriority, POLICY_RR), m_iState(InetSocketSetup::SOCKET_NOT_READY)
{
    std::lock_guard lock(m_Mutex);
    m_LocalAddr = InetSocketSetup::makeAddress(u16Port, false);
    // Only the address is replaced; the port stays as makeAddress set it.
    m_LocalAddr.sin_addr.s_addr = u32BindAddr;
    m_iSocket = InetSocketSetup::createAndBind(SOCK_DGRAM, m_LocalAddr, "UDPSocket", false, &m_iState);
}

UDPSocket::~UDPSocket()
{
    // The thread has to end before the close, or its recvfrom could hit a descriptor number
    // already given to another file. Members of a derived class are gone by now, so one whose
    // handler uses them must stop the thread in its own destructor.
    cancel(true);
    std::lock_guard lock(m_Mutex);
    if (m_iSocket >= 0)
        ::close(m_iSocket);
    m_iSocket = -1;
}

uint16_t UDPSocket::localPort() const
{
    return m_iState == InetSocketSetup::SOCKET_BOUND ? InetSocketSetup::boundPort(m_iSocket) : 0;
}

void UDPSocket::handleReception(const sockaddr& /*sender*/)
{
    ZEL_LOG(CRIT, "Need to override UDPSocket::handleReception()!");
}

ssize_t UDPSocket::sendToClient(const sockaddr& address, const void* pData, std::size_t length)
{
    // The length is that of an IPv4 address, so the reference must be to a sockaddr_in, as the
    // sender passed to handleReception is.
    return ::sendto(m_iSocket, pData, length, MSG_NOSIGNAL, &address, sizeof(sockaddr_in));
}

void UDPSocket::_run()
{
    ZEL_LOG(INFO, "UDP Socket listener thread %s is running\n", threadName());
    if (m_iState != InetSocketSetup::SOCKET_BOUND)
    {
        ZEL_LOG(ERROR, "Socket %s: no usable socket (port %u); the thread stays idle", threadName(),
                static_cast<unsigned>(ntohs(m_LocalAddr.sin_port)));
        InetSocketSetup::idleUntilCancelled();
    }
    for (;;)
    {
        try
        {
            receiveOne();
        }
        catch (abi::__forced_unwind&)
        {
            // Comes before the log call, which reuses the stack the unwinding has just left.
            forgetCancelledFrames();
            ZEL_LOG(INFO, "Socket %s: caught termination request", threadName());
            // glibc aborts the process when a cancellation is caught and not rethrown.
            throw;
        }
        catch (const std::exception& ex)
        {
            ZEL_LOG(ERROR, "Socket %s: exception : %s", threadName(), ex.what());
        }
        catch (...)
        {
            ZEL_LOG(ERROR, "Socket %s: unknown exception", threadName());
            throw;
        }
    }
}

void UDPSocket::receiveOne()
{
    sockaddr_in sender{};
    socklen_t len = sizeof(sender);
    // A longer datagram is cut: of 1500 bytes, 1024 arrive and the rest is lost. No terminator is
    // added, so handlers must go by receivedLength().
    const ssize_t n =
        ::recvfrom(m_iSocket, m_ReceiveBuffer, sizeof(m_ReceiveBuffer), 0, reinterpret_cast<sockaddr*>(&sender), &len);
    if (n < 1)
    {
        // An empty datagram counts as a failure too; errno is then that of
        // an earlier call.
        const int iErr = n < 0 ? errno : 0;
        ZEL_LOG(CRIT, "Thread %s: failed to receive packet: %d\n", threadName(), iErr);
        throw std::runtime_error(std::string("Thread ") + threadName() + " failed to receive packet (" +
                                 std::to_string(iErr) + ")");
    }
    m_ReceivedLength = static_cast<std::size_t>(n);
    handleReception(reinterpret_cast<const sockaddr&>(sender));
}
}  // namespace Qor_Engine
