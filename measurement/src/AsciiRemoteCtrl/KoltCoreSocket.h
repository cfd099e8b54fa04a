#pragma once
// The link to the remote service's core: the start-up handshake
// (CORE_IS_STARTED out, REMOTE_HAS_STARTED in) and the weather transactions,
// which the filter turns into requests and back.
//
// Until the remote service has announced itself, weather messages of a
// recording that started are held (at most 128) and sent in order with the
// announcement, or released when the recording's weather file closes first.

#include "AsciiRemoteCtrl/KoltCoreCtrlFilter.h"
#include "pevent/Event.h"
#include "threads/sockets/CtrlSocketPairBase.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace Qor_Engine
{
class KoltCoreSocketPair : public CtrlSocketPairBase
{
public:
    KoltCoreSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath);

    bool isStartupNotificationSent() const { return m_bStartupNotificationSent.load(); }

    virtual int translateAndSend(CStdMsg& msg) = 0;
    virtual void notifyRemoteHasStarted() = 0;

protected:
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }

    std::atomic<bool> m_bStartupNotificationSent{false};
};

class CKoltCoreSocket final : public KoltCoreSocketPair
{
public:
    static constexpr std::size_t HOLD_QUEUE_MAX = 128;
    // The core acknowledges the announcement within this time.
    static constexpr long long CORE_ACK_WAIT_MS = 1000;
    // How long a held message waits for room in the remote service's queue.
    static constexpr int FLUSH_TRIES = 250;
    static constexpr int FLUSH_RETRY_MS = 2;

    explicit CKoltCoreSocket(EThreadXID xid);
    ~CKoltCoreSocket() override;

    // Any thread; the hold rule (see the file's head). 0 sent, held or
    // consumed; -1 refused or lost.
    int send(CStdMsg& msg) override;
    int translateAndSend(CStdMsg& msg) override;
    void notifyRemoteHasStarted() override;

    bool hasRemoteStarted() const;
    std::size_t heldMessages() const;
    CKoltCoreCtrlFilter& filter() { return m_Filter; }

private:
    enum EHoldQueueState : uint8_t
    {
        QUEUE_CLOSED = 0,
        QUEUE_OPEN = 1,
    };
    struct MSG_QUEUE_DATA
    {
        CStdMsg msg;
        CKoltCoreCtrlFilter::SSync sync;
    };

    void onRunBegin() override;
    void handleReception() override;
    bool receive(CStdMsg& msg);
    // Under m_HoldLock.
    int sendMessage(CStdMsg& msg, const CKoltCoreCtrlFilter::SSync& sync, bool bWaitForRoom);
    void clearMsgQueue();
    void notifyRemoteHasStartedToMfCore();

    CKoltCoreCtrlFilter m_Filter;
    // The sending threads and the receiving thread decide under this lock
    // whether a message is sent or held, so that one sent while the
    // announcement is handled is neither lost nor sent twice.
    mutable std::mutex m_HoldLock;
    bool m_bRemoteStarted = false;
    EHoldQueueState m_eHoldQueueState = QUEUE_CLOSED;
    std::deque<MSG_QUEUE_DATA> m_HoldQueue;
    CEvent m_CoreAck{false};
};

class CKoltCoreSocketCtrl final : public CThreadCtrlBase
{
public:
    CKoltCoreSocketCtrl();

    int createThread() override { return m_Socket.createThread(); }
    void start() override { m_Socket.start(); }
    int terminate() override { return m_Socket.cancel(true); }

    int sendMsgToKoltCore(CStdMsg& msg);
    CKoltCoreSocket* socket() { return &m_Socket; }

private:
    CKoltCoreSocket m_Socket;
};
}  // namespace Qor_Engine
