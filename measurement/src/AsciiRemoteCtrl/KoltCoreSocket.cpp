/*
 * Carries weather messages between the core and the remote service over a socket pair and bridges
 * the time until that service announces itself. Outgoing messages pass the filter first; before
 * the announcement they are held from a weather start until the file is closed, and otherwise
 * dropped. The announcement flushes the held messages in order and is passed to the core, whose
 * acknowledgement comes back through send. m_HoldLock guards the started flag, the queue and its
 * state, and is taken before the filter's mutex.
 */
#include "AsciiRemoteCtrl/KoltCoreSocket.h"

#include "Core/ThreadAccessors.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/sockets/SocketFileOwner.h"
#include "threads/sockets/SocketPaths.h"

#include <chrono>
#include <thread>

namespace Qor_Engine
{
namespace
{
using P = CParams;
using S = CKoltWeatherSyncId;
}  // namespace

KoltCoreSocketPair::KoltCoreSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath)
    : CtrlSocketPairBase(xid, pszTxPath, pszRxPath)
{
    // The sending threads (core, recording) must not wait for the remote
    // service.
    m_bNonBlockingSend = true;
    // Only a pair that was set up has a receiving socket file to hand over.
    if (getState() == PAIR_READY)
        giveSocketFileToServiceUser(rxPath(), threadName());
}

CKoltCoreSocket::CKoltCoreSocket(EThreadXID xid)
    : KoltCoreSocketPair(xid, SocketPath::FromMfCoreToRemCore, SocketPath::FromRemCoreToMfCore),
      m_Filter(xid, *this)
{
    // The acknowledgement starts out as given; only notifyRemoteHasStartedToMfCore resets it and
    // waits for a new one.
    m_CoreAck.set();
}

CKoltCoreSocket::~CKoltCoreSocket()
{
    // Cancelled before the lock is taken, because the socket's own thread needs m_HoldLock in
    // notifyRemoteHasStarted to get on. The payloads parked in the filter are freed later by the
    // filter's destructor.
    cancel(true);
    std::lock_guard lock(m_HoldLock);
    for (MSG_QUEUE_DATA& held : m_HoldQueue)
        held.msg.freePayload();
    m_HoldQueue.clear();
}

bool CKoltCoreSocket::hasRemoteStarted() const
{
    std::lock_guard lock(m_HoldLock);
    return m_bRemoteStarted;
}

std::size_t CKoltCoreSocket::heldMessages() const
{
    std::lock_guard lock(m_HoldLock);
    return m_HoldQueue.size();
}

void CKoltCoreSocket::onRunBegin()
{
    // The remote service may not run yet: its announcement follows its start.
    CStdMsg msg(P::CORE_IS_STARTED, getThreadXID(), 0u);
    // A failure is expected here and both exceptions are swallowed: the thread carries on, and
    // only the flag and the log record the result.
    msg.setSilentSendFailure();
    bool bSent = false;
    try
    {
        sendBase(msg);
        bSent = true;
    }
    catch (const udpsocket_exception&)
    {
    }
    catch (const CDataTypeException&)
    {
    }
    m_bStartupNotificationSent.store(bSent);
    ZEL_LOG(INFO, "KOLT core socket startup notification to KOLT core %s",
            bSent ? "successfully sent" : "silently failed");
}

bool CKoltCoreSocket::receive(CStdMsg& msg)
{
    try
    {
        return receiveBase(msg);
    }
    catch (const udpsocket_exception& ex)
    {
        ZEL_LOG(ERROR, "Kolt Core socket (%s) receive error: %s %s", threadName(), ex.what(),
                ex.cause() == udpsocket_exception::HEAPOBJ_ERROR ? hheapobj_t::excodeErrorText(ex.errorcode()) : "");
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "Kolt Core socket (%s) receive error: %s %s", threadName(), ex.what(), "");
    }
    // After an exception the message may already hold a payload, which nobody would free since the
    // caller drops the message on false.
    msg.freePayload();
    return false;
}

void CKoltCoreSocket::handleReception()
{
    CStdMsg msg;
    if (!receive(msg))
        return;
    // Taken out before the filter, which has no handler for this parameter and would refuse it.
    if (msg.getParam() == P::REMOTE_HAS_STARTED)
    {
        notifyRemoteHasStarted();
        return;
    }
    translateAndSend(msg);
}

int CKoltCoreSocket::translateAndSend(CStdMsg& msg)
{
    CStdMsg out;
    // A false result also covers answers that are complete but of no interest to the core, so -1
    // does not necessarily mean an error.
    if (!m_Filter.popAndTranslate(msg, out))
    {
        msg.freePayload();
        out.freePayload();
        return -1;
    }
    out.setSource(getThreadXID());
    // Freed only now because the filter's handlers read the answer from this payload. What out
    // carries is a separate block.
    msg.freePayload();
    if (ICommQSCore()->send(out) != 0)
    {
        out.freePayload();
        return -1;
    }
    return 0;
}

void CKoltCoreSocket::notifyRemoteHasStarted()
{
    {
        std::lock_guard lock(m_HoldLock);
        ZEL_LOG(INFO, "Kolt Core socket got a remote has started notification with %u enqueued messages",
                static_cast<unsigned>(m_HoldQueue.size()));
        // A repeated announcement finds the flag set and skips the flush, but the core is still
        // notified again below.
        if (!m_bRemoteStarted)
        {
            // Under the lock: a message sent meanwhile waits for the flush,
            // then goes straight out behind the held ones.
            m_bRemoteStarted = true;
            while (!m_HoldQueue.empty())
            {
                MSG_QUEUE_DATA& held = m_HoldQueue.front();
                ZEL_LOG(INFO, "CKoltCoreSocket: Transfer enqueued message now to KOLT CORE: %s",
                        CKoltCoreCtrlFilter::getParamName(held.msg.id()));
                // sendMessage frees the request and, on failure, its transaction too, so the entry
                // can be removed whatever the result. One failed message does not stop the rest.
                sendMessage(held.msg, held.sync, true);
                m_HoldQueue.pop_front();
            }
            m_eHoldQueueState = QUEUE_CLOSED;
        }
    }
    m_Filter.notifyRemoteHasStarted();
    // Called after m_HoldLock is released: the wait inside can be long, and other threads must be
    // able to send meanwhile.
    notifyRemoteHasStartedToMfCore();
}

void CKoltCoreSocket::notifyRemoteHasStartedToMfCore()
{
    ZEL_LOG(INFO, "Has started notification from KOLT Core received, notify MF core");
    // Must come before the send: the core may answer at once, and a reset after that would wipe
    // out its acknowledgement and force the full timeout.
    m_CoreAck.reset();
    CStdMsg msg(P::REMOTE_HAS_STARTED, getThreadXID(), 0u);
    if (ICommQSCore()->send(msg) != 0)
        msg.freePayload();
    // Nothing else is read meanwhile: the core answers this first.
    if (m_CoreAck.wait(CORE_ACK_WAIT_MS))
        ZEL_LOG(INFO, "Response from MF Core reeceived: startup sync finished successfully");
    else
        ZEL_LOG(INFO, "Waiting for response from MF Core timed out: forced finish of startup sync");
}

int CKoltCoreSocket::sendMessage(CStdMsg& msg, const CKoltCoreCtrlFilter::SSync& sync, bool bWaitForRoom)
{
    // The held messages leave in one burst, faster than the remote service's
    // socket queue may take them: they wait for room a while.
    for (int iTry = 0; bWaitForRoom && iTry < FLUSH_TRIES; ++iTry)
    {
        // Only a lack of room is worth another try; any other cause leaves the loop. Either way
        // sendBase below makes the last attempt and decides the result. While held messages are
        // flushed, the sleeps happen under m_HoldLock, so senders wait too.
        const int iCause = trySend(msg);
        if (iCause == udpsocket_exception::NO_EXCEPTION)
        {
            msg.freePayload();
            return 0;
        }
        if (iCause != udpsocket_exception::RESOURCE_UNAVAILABLE)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(FLUSH_RETRY_MS));
    }
    int iResult = 0;
    try
    {
        sendBase(msg);
    }
    catch (const udpsocket_exception&)
    {
        iResult = -1;
    }
    catch (const CDataTypeException&)
    {
        iResult = -1;
    }
    if (iResult != 0)
    {
        ZEL_LOG(ERROR, "Send to Kolt Core socket failed: %s", CKoltCoreCtrlFilter::getParamName(msg.id()));
        // Two payloads are involved: this releases the sender's one parked in the transaction,
        // while the line below frees the request's own.
        m_Filter.onMsgSendFailure(sync);
    }
    msg.freePayload();
    return iResult;
}

// The caller must hold m_HoldLock. Each held message has an open transaction, which has to be
// released along with it because no answer will ever come.
void CKoltCoreSocket::clearMsgQueue()
{
    for (MSG_QUEUE_DATA& held : m_HoldQueue)
    {
        m_Filter.onMsgSendFailure(held.sync);
        held.msg.freePayload();
    }
    m_HoldQueue.clear();
}

int CKoltCoreSocket::send(CStdMsg& msg)
{
    const P::Enum eId = msg.getParam();
    // Handled before m_HoldLock is taken, so the acknowledgement gets through even while another
    // sender holds the lock.
    if (eId == P::REMOTE_HAS_STARTED_MFCORE_RESP)
    {
        ZEL_LOG(INFO, "Response from MF core: KOLT has started notification acknowledged");
        m_CoreAck.set();
        msg.freePayload();
        return 0;
    }
    // Goes out untranslated and without a transaction, whether or not the remote service has
    // started. A failure is only logged; the result is 0 either way.
    if (eId == P::WEATHER_DEBUG_CMD)
    {
        try
        {
            sendBase(msg);
        }
        catch (const std::exception&)
        {
            ZEL_LOG(ERROR, "Failed to send WEATHER_DEBUG_CMD to KOLT core");
        }
        msg.freePayload();
        return 0;
    }

    const uint32_t u32SyncId = m_Filter.getSyncId(eId);
    // Held to the end, so that the state check, the transaction and the queueing are one step.
    // Otherwise a message could slip between the flush and the started flag and be left in the
    // queue.
    std::lock_guard lock(m_HoldLock);
    // A full hold queue refuses before a transaction is opened: one would
    // take the place of the oldest held one, the weather start, whose record
    // would be lost with it.
    if (!m_bRemoteStarted && m_eHoldQueueState == QUEUE_OPEN && u32SyncId != S::RECORDING_CLOSE_FILE &&
        m_HoldQueue.size() >= HOLD_QUEUE_MAX)
    {
        ZEL_LOG(ERROR, "Too many messages to KOLT CORE pushed, remote core started notification still not received - "
                       "message lost");
        msg.freePayload();
        return -1;
    }
    CStdMsg out;
    CKoltCoreCtrlFilter::SSync sync{};
    if (!m_Filter.pushAndTranslate(msg, out, sync))
    {
        msg.freePayload();
        return -1;
    }
    if (m_bRemoteStarted)
        return sendMessage(out, sync, false);

    // While the queue is closed, only a weather start opens it. A connection-status request
    // arriving before that gets a transaction, falls through to the end and is dropped with -1.
    if (m_eHoldQueueState == QUEUE_CLOSED && sync.SyncId == S::RECORDING_START)
    {
        m_eHoldQueueState = QUEUE_OPEN;
        ZEL_LOG(INFO, "Queue Status: WEATHER START notification enables now the output queue to enqueue all messages");
    }
    else if (m_eHoldQueueState == QUEUE_OPEN && sync.SyncId == S::RECORDING_CLOSE_FILE)
    {
        m_eHoldQueueState = QUEUE_CLOSED;
        ZEL_LOG(INFO, "Remote core started notification not received until measurement stopped - now clearing all "
                      "enqueued messages");
        // The close-file message itself is not in the queue. As the state is now closed, it
        // reaches the drop at the end, which releases its own transaction.
        clearMsgQueue();
    }
    if (m_eHoldQueueState == QUEUE_OPEN)
    {
        m_HoldQueue.emplace_back();
        // The held copy takes over the request's payload, so out is not freed on this path. The
        // sync record is kept beside it so that a later failure can find the transaction.
        out.plaincopy(m_HoldQueue.back().msg);
        m_HoldQueue.back().sync = sync;
        ZEL_LOG(INFO, "Enqueue message to KOLT CORE: %s - will be sent when remote core has started is received",
                CKoltCoreCtrlFilter::getParamName(out.id()));
        return 0;
    }
    // Dropped: the remote service is not there and nothing holds it.
    m_Filter.onMsgSendFailure(sync);
    out.freePayload();
    return -1;
}

CKoltCoreSocketCtrl::CKoltCoreSocketCtrl() : m_Socket(REMCORSOCK) {}

int CKoltCoreSocketCtrl::sendMsgToKoltCore(CStdMsg& msg)
{
    const int iResult = m_Socket.send(msg);
    // Callers need not free anything, whatever the result. This relies on the filter having marked
    // a payload that went into a transaction as forwarded.
    msg.freePayload();
    return iResult;
}
}  // namespace Qor_Engine
