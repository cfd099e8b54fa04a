#pragma once
// The socket pairs to the displays: UISocketPair to the instrument's own
// display, UISocketPairRemote to the remote displays.
//
// A display pair stays closed until the core has synchronised with the
// system service and the signal processing has its set-up: until then
// received messages are dropped, and only silent messages leave. The first
// message that leaves opens sending for good.
//
// The remote displays sit behind a slower link: they acknowledge every
// datagram, and while more than 14 are on air a message that is not forced
// to the displays is skipped rather than queued behind the others.

#include "threads/sockets/CtrlSocketPairBase.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Qor_Engine
{
class UISocketPair : public CtrlSocketPairBase
{
public:
    UISocketPair();
    // The receiving thread reads this pair's flags: stop it first.
    ~UISocketPair() override { cancel(true); }

    // For the display controller on any thread but the signal
    // processing's: the caller keeps the payload. 0 sent, -1 pair not ready
    // or send error (logged), -2 sending not enabled yet.
    virtual int sendKeepingPayload(const CStdMsg& msg);
    // For the display controller on the signal-processing thread: as
    // sendKeepingPayload, but a message that cannot leave is dropped, counted
    // and reported later (reportDrops), without a lock, a log line or an
    // exception.
    int sendOrDrop(const CStdMsg& msg) noexcept override;
    // For a thread that addresses the pair by thread id: consumes the payload.
    int send(CStdMsg& msg) override;

    void enableReception() { m_bReceptionEnabled.store(true); }
    bool isReceptionEnabled() const { return m_bReceptionEnabled.load(); }
    void enableSending() { m_bSendingEnabled.store(true); }
    // Only at system shutdown: from then on only silent messages leave.
    void disableSending() { m_bSendingEnabled.store(false); }
    bool isSendingEnabled() const { return m_bSendingEnabled.load(); }

    // How long a send to the instrument's own display waits for room in its
    // socket while it reads; once it has not, sends do not wait until one
    // goes through again (the signal processing's sends never wait). A
    // socket queues only a few datagrams, and a display busy building a
    // screen (or on a loaded processor) reads none for tens of milliseconds:
    // a shorter wait lost the values of a function switch or a load.
    static constexpr std::chrono::milliseconds ROOM_WAIT{250};
    static constexpr std::chrono::microseconds STALLED_ROOM_WAIT{0};

protected:
    UISocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath);

    void handleReception() override;
    unsigned externalToLocalClientId(unsigned u32ClientId) override;
    void convertPayloadFloatUndefToNan(const CDataTypeBase* pType, void* pData, unsigned u32Size) override;

    // The received datagram to the core queue, unless reception is closed.
    void receiveToCore();

private:
    std::atomic<bool> m_bReceptionEnabled{false};
    std::atomic<bool> m_bSendingEnabled{false};
    // The first failed send since the last success has been logged.
    std::atomic<bool> m_bSendErrorTold{false};
};

class UISocketPairRemote final : public UISocketPair
{
public:
    // First word of the remote display's control datagrams.
    static constexpr uint32_t ACK_WORD = 0x5A5A5A5A;
    static constexpr uint32_t RESET_WORD = 0x69696969;
    // A message that is not forced is skipped while more than this many are
    // on air.
    static constexpr int32_t MAX_ON_AIR = 14;

    UISocketPairRemote();
    ~UISocketPairRemote() override { cancel(true); }

    int sendKeepingPayload(const CStdMsg& msg) override;
    int sendOrDrop(const CStdMsg& msg) noexcept override;
    int send(CStdMsg& msg) override;

    int32_t getOnAir() const { return m_i32OnAir.load(); }

private:
    void handleReception() override;
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    bool isSkipped(const CStdMsg& msg) const;

    // Written by the receiving thread (acknowledgements) and the sending one.
    std::atomic<int32_t> m_i32OnAir{0};
};
}  // namespace Qor_Engine
