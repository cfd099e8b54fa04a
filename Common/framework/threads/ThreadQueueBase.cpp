#include "threads/ThreadQueueBase.h"

#include "ZelLog.h"
#include "threads/ThreadBaseData.h"
#include "threads/msgtrace/MsgTracingItf.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace Qor_Engine
{
namespace
{
constexpr EThreadXID kMainThread = static_cast<EThreadXID>(0);  // "MAIN" heads every thread table

// Hook points of the message tracer. The time stamp and the payload copy are
// taken before the send, because a successful send hands the payload to the
// receiver; the record is posted after it. While tracing is off they cost a
// clock read and one flag test.
struct STraceBeforeSend
{
    uint64_t u64Timestamp;
    hheapobj_t hPayloadCopy;
};
inline STraceBeforeSend msgTraceBeforeSend(const CStdMsg& msg)
{
    return {MsgTracingItf::GetTraceMsgTimeStamp(), MsgTracingItf::PreTraceMessagePEx(msg)};
}
inline void msgTraceAfterSend(const CStdMsg& msg, uint32_t u32Target, const STraceBeforeSend& before, int iResult,
                              long lDepth)
{
    MsgTracingItf::TraceMessagePEx(msg, u32Target, before.hPayloadCopy, iResult, lDepth, before.u64Timestamp);
}
}  // namespace

CThreadQueueBase::CThreadQueueBase(EThreadXID eId, int iQueueDepth, int32_t i32Priority, EThreadCpuAssignment eCpu)
    : CThreadQueueBase(eId, iQueueDepth, i32Priority, POLICY_RR, 0, 0, eCpu)
{
}

CThreadQueueBase::CThreadQueueBase(EThreadXID eId, int iQueueDepth, int32_t i32Priority, int32_t i32Policy,
                                   uint64_t u64RuntimeNs, uint64_t u64DeadlineNs, EThreadCpuAssignment eCpu)
    : CThreadCommBase(eId, i32Priority, i32Policy, u64RuntimeNs, u64DeadlineNs, eCpu),
      m_MsgQueue(CThreadBaseData::getQueueName(eId), iQueueDepth)
{
}

int CThreadQueueBase::send(CStdMsg& msg)
{
    const STraceBeforeSend before = msgTraceBeforeSend(msg);
    const int iResult = m_MsgQueue.send(msg);
    const int iErr = errno;
    const long lCount = m_MsgQueue.getNumOfMsgs();
    int32_t i32Max = m_i32MaxNumOfMsgs.load(std::memory_order_relaxed);
    while (lCount > i32Max &&
           !m_i32MaxNumOfMsgs.compare_exchange_weak(i32Max, static_cast<int32_t>(lCount), std::memory_order_relaxed))
    {
    }
    msgTraceAfterSend(msg, getThreadXID(), before, iResult, lCount);

    if (iResult == 0)
    {
        msg.payloadForwarded();
        return 0;
    }
    msg.freePayload();
    m_i32LostMsgs.fetch_add(1, std::memory_order_relaxed);
    notifyMessageLost();
    ZEL_LOG(ERROR, "Failed to send msg %u (%s) to %s queue from %s : %s (#msgs: %li)", msg.id(), paramNameOf(msg.id()),
            threadName(), threadNameOf(msg.source()), std::strerror(iErr), lCount);
    return iResult < 0 ? iResult : -1;
}

int CThreadQueueBase::terminate()
{
    if (nativeHandle() == 0)
        return 0;
    // A thread still waiting at its start gate would never read the command.
    if (!isStarted())
        return cancel(true);

    CStdMsg msg(TERMINATE_THREAD, kMainThread);
    if (send(msg) == 0)
        return join();
    // The loss is logged by send(); the thread is alive but its queue is full
    // (or was never created). Give it a while to make room.
    if (m_MsgQueue.sendWithin(msg, TERMINATE_ROOM_WAIT) == 0)
        return join();

    ZEL_LOG(CRIT, "Thread %s did not take TERMINATE_THREAD within %lld ms (#msgs: %li): cancelling it", threadName(),
            static_cast<long long>(TERMINATE_ROOM_WAIT.count()), m_MsgQueue.getNumOfMsgs());
    pthread_cancel(nativeHandle());
    const int iJoin = joinWithin(TERMINATE_CANCEL_WAIT);
    if (iJoin == ETIMEDOUT)
    {
        ZEL_LOG(CRIT, "Thread %s did not end within %lld ms of its cancellation: shutdown goes on without it",
                threadName(), static_cast<long long>(TERMINATE_CANCEL_WAIT.count()));
        abandonThread();
    }
    return iJoin;
}

void CThreadQueueBase::receiveNext(CStdMsg& msg, const char* pszReceiveError)
{
    bool bFailing = false;
    for (;;)
    {
        if (m_MsgQueue.receive(msg) > 0)
            return;
        const int iErr = errno;
        if (iErr == EINTR)
            continue;
        const zellog_level level = bFailing ? DEBUG : ERROR;
        if (pszReceiveError != nullptr)
            ZEL_LOG(level, "%s", pszReceiveError);
        else
            ZEL_LOG(level, "(%s): receive from queue failed: %s", threadName(), std::strerror(iErr));
        bFailing = true;
        const timespec retry = {0, 100 * 1000 * 1000};
        nanosleep(&retry, nullptr);
    }
}

int CThreadQueueBase::getQueueInfo(QUEUE_INFO* pInfo)
{
    if (pInfo == nullptr)
        return -1;
    long lDepth = 0;
    long lCount = 0;
    if (m_MsgQueue.getMsgsInfo(lDepth, lCount) != 0)
        return -1;
    pInfo->i32MsgsInQueue = static_cast<int32_t>(lCount);
    pInfo->i32QueueDepth = static_cast<int32_t>(lDepth);
    pInfo->i32MaxMsgsSeen = m_i32MaxNumOfMsgs.load(std::memory_order_relaxed);
    pInfo->i32LostMsgs = m_i32LostMsgs.load(std::memory_order_relaxed);
    return 0;
}
}  // namespace Qor_Engine
