#pragma once
// A thread that owns a POSIX message queue. Any thread may send to it; a
// send never blocks, and a message that does not fit is lost: its payload is
// freed, the loss counted, logged and marked in the shared marker file.

#include "threads/MsgQueue.h"
#include "threads/ThreadBase.h"

#include <atomic>
#include <chrono>

namespace Qor_Engine
{
class CThreadQueueBase : public CThreadCommBase, public CLostMessagesMarker
{
public:
    // Round-robin with the given priority. The queue is the one the thread
    // table names for the id.
    CThreadQueueBase(EThreadXID eId, int iQueueDepth, int32_t i32Priority, EThreadCpuAssignment eCpu = CPU_ASSIGN_NONE);
    CThreadQueueBase(EThreadXID eId, int iQueueDepth, int32_t i32Priority, int32_t i32Policy, uint64_t u64RuntimeNs,
                     uint64_t u64DeadlineNs, EThreadCpuAssignment eCpu);

    // The receiver owns the payload after a successful send; after a failed
    // one the payload is already freed. 0, or negative when lost.
    int send(CStdMsg& msg) override;

    // Sends TERMINATE_THREAD to the thread's own queue and joins it. When the
    // command cannot be queued (queue full or never created), it waits a
    // bounded time for room, then logs CRIT and cancels the thread, so that
    // a stuck thread cannot hold up the program's shutdown.
    int terminate() override;

    long getNumOfMsgQueueEntries() override { return m_MsgQueue.getNumOfMsgs(); }
    int getQueueInfo(QUEUE_INFO* pInfo) override;
    void resetMaxNumOfMsgs() override { m_i32MaxNumOfMsgs = 0; }
    void resetLostMsgsCnt() override { m_i32LostMsgs = 0; }
    int getMaxNumOfMsgs() override { return m_i32MaxNumOfMsgs.load(std::memory_order_relaxed); }

    // Bounds of terminate() for a thread that does not take its command.
    static constexpr std::chrono::milliseconds TERMINATE_ROOM_WAIT{2000};
    static constexpr std::chrono::milliseconds TERMINATE_CANCEL_WAIT{2000};

protected:
    // The run loop's wait: blocks for the next message of the thread's own
    // queue and returns only with one. A message is a receive of at least
    // one byte (CMsgQueue::receive answers the 24 bytes or -1); anything else
    // is a failure: an interrupted receive is repeated at once, a failing
    // queue (one that never opened fails at once, every time) is logged at
    // ERROR, then at DEBUG while it keeps failing, and tried again every
    // 100 ms. That sleep is a cancellation point, so terminate() can still
    // end the thread. pszReceiveError: the thread's own ERROR text; without
    // one the line names the thread and the error.
    void receiveNext(CStdMsg& msg, const char* pszReceiveError = nullptr);

    // Read by the thread's own run loop (receiveNext, receiveNB).
    CMsgQueue m_MsgQueue;

private:
    // Plain statistics written by any sending thread; relaxed atomics keep
    // them lock-free and well defined.
    std::atomic<int32_t> m_i32MaxNumOfMsgs{0};
    std::atomic<int32_t> m_i32LostMsgs{0};
};
}  // namespace Qor_Engine
