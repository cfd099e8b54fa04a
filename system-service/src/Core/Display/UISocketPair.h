#pragma once
// One link of the system service to a display: the local system display
// (LOCALUI) or the remote system user interface (REMOTEUI).
//
// Both directions start closed. Received datagrams reach the core only once
// the measurement program has confirmed the start-up synchronisation; until
// a display shows it is there, only silent messages leave, and the first
// datagram that reaches it opens sending for good.

#include "threads/sockets/CtrlSocketPairBase.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Qor_Engine
{
class UISocketPair : public CtrlSocketPairBase
{
public:
    enum eSocketClient : uint32_t
    {
        LOCAL = 0,
        REMOTE = 1,
    };
    // First words of the remote side's flow-control datagrams; this service
    // does no flow control and drops them.
    static constexpr uint32_t ACK_WORD = 0x5A5A5A5A;
    static constexpr uint32_t RESET_WORD = 0x69696969;

    explicit UISocketPair(eSocketClient eClient);
    ~UISocketPair() override;

    // For the controller: one datagram; the caller keeps the payload.
    // Errors are logged and swallowed.
    void Send(const CStdMsg& msg);
    // For a thread that addresses the link by its id: consumes the payload.
    // 0 sent, -1 not allowed yet or lost.
    int send(CStdMsg& msg) override;

    bool isSendingAllowed(const CStdMsg& msg) const;
    // How long a send to the system display waits for room in its socket
    // while it reads; once it has not, sends do not wait until one goes
    // through again. A socket queues only a few datagrams, and a display
    // busy building a page (or on a loaded processor) reads none for tens
    // of milliseconds.
    static constexpr std::chrono::milliseconds ROOM_WAIT{250};
    static constexpr std::chrono::microseconds STALLED_ROOM_WAIT{0};
    void enableReceptionOfMessages(bool bEnable) { m_bReceptionEnabled.store(bEnable); }
    void enableSendingOfMessages(bool bEnable) { m_bSendingEnabled.store(bEnable); }
    bool isReceptionEnabled() const { return m_bReceptionEnabled.load(); }
    bool isSendingEnabled() const { return m_bSendingEnabled.load(); }
    eSocketClient client() const { return m_eClient; }

protected:
    void handleReception() override;
    unsigned externalToLocalClientId(unsigned u32ClientId) override;
    void convertPayloadFloatUndefToNan(const CDataTypeBase* pType, void* pData, unsigned u32Size) override;

private:
    // The datagram as a message; false (logged) when it is none.
    bool receive(CStdMsg& msg);
    void sendToCore(CStdMsg& msg);

    const eSocketClient m_eClient;
    std::atomic<bool> m_bReceptionEnabled{false};
    std::atomic<bool> m_bSendingEnabled{false};
};
}  // namespace Qor_Engine
