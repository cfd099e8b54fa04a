#pragma once
// The thread classes of the service programs. Thread objects are globals
// built before main; main creates every thread (each then waits at its start
// gate), reports the collected construction failures, and starts them in
// the program's own order.

#include "threads/NoExceptObj.h"
#include "threads/StdMsg.h"
#include "threads/ThreadXID.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <pthread.h>

namespace Qor_Engine
{
// What main sees of every thread and of every socket pair.
class CThreadCtrlBase : public CNoExceptObj
{
public:
    // 0, or the error of pthread_create.
    virtual int createThread() = 0;
    virtual void start() = 0;
    // 0, or the error of the join.
    virtual int terminate() = 0;
};

class CThreadBase : public CThreadCtrlBase
{
public:
    enum EThreadCpuAssignment : uint32_t
    {
        CPU_ASSIGN_NONE = 0,
        CPU_ASSIGN_CORE0 = 1,
        CPU_ASSIGN_CORE1 = 2,
    };

    struct QUEUE_INFO
    {
        int32_t i32MsgsInQueue;
        int32_t i32QueueDepth;
        int32_t i32MaxMsgsSeen;   // after a send
        int32_t i32LostMsgs;
    };

    static constexpr int32_t POLICY_OTHER = 0;     // SCHED_OTHER: i32Priority is the nice level
    static constexpr int32_t POLICY_RR = 2;        // SCHED_RR: i32Priority is the real-time priority
    static constexpr int32_t POLICY_DEADLINE = 6;  // SCHED_DEADLINE: runtime and deadline in ns
    // Threads that are not in the thread table; they name themselves.
    static constexpr EThreadXID NO_THREAD_XID = static_cast<EThreadXID>(0xFFFFFFFF);

    CThreadBase(EThreadXID eId, int32_t i32Priority, int32_t i32Policy, uint64_t u64RuntimeNs = 0,
                uint64_t u64DeadlineNs = 0, EThreadCpuAssignment eCpu = CPU_ASSIGN_NONE);
    // Joins the thread if there is one: stop it first (terminate).
    ~CThreadBase() override;

    // Creates the thread, which waits at the start gate; applies policy,
    // priority, name and CPU. A setting that the system refuses (no real-time
    // rights, no such core) is logged as one WARNING and the thread runs
    // without it.
    int createThread() override;
    // Opens the start gate. Once per thread.
    void start() override;
    int terminate() override { return cancel(true); }

    // pthread_cancel; with bWait, joins and answers the join's result.
    virtual int cancel(bool bWait);
    virtual int join();

protected:
    // The thread body.
    virtual void _run() = 0;

public:
    virtual std::size_t stack_size() const { return 65536; }
    // The thread table's name of the id; "UNKNOWN" for ids outside it.
    virtual const char* threadName() const;

    EThreadXID getThreadXID() const { return m_eId; }
    int32_t getPriority() const { return m_i32Priority; }
    int32_t getPolicy() const { return m_i32Policy; }
    bool isCreated() const { return m_bCreated.load(); }
    bool isStarted() const;
    bool isRunning() const { return m_bRunning.load(); }

    // Shorthands of CThreadBaseData::getThreadName and getParamName.
    static const char* threadNameOf(uint32_t u32Id);
    static const char* paramNameOf(uint32_t u32Id);

protected:
    // The thread handle; 0 when there is none.
    pthread_t nativeHandle() const { return m_Thread; }
    // As join, but gives up after the time: ETIMEDOUT, and the thread is
    // still there.
    int joinWithin(std::chrono::milliseconds timeout);
    // Forget the thread without joining it, for a thread that will not end.
    void abandonThread();

private:
    static void* startRoutine(void* pArg);
    void _runBase();
    void applyStartNice();

    // Start gate.
    mutable std::mutex m_GateMutex;
    std::condition_variable m_GateCond;
    bool m_bStarted = false;

    pthread_t m_Thread = 0;
    std::atomic<bool> m_bCreated{false};
    std::atomic<bool> m_bRunning{false};
    int32_t m_i32Priority;
    int32_t m_i32Policy;
    uint64_t m_u64RuntimeNs;
    uint64_t m_u64DeadlineNs;
    EThreadCpuAssignment m_eCpu;
    EThreadXID m_eId;
};

// A thread that accepts standard messages: a queue thread or a socket pair.
class CThreadCommBase : public CThreadBase
{
public:
    using CThreadBase::CThreadBase;

    // 0 when the message was taken, negative when it was lost. Never blocks.
    virtual int send(CStdMsg& msg) = 0;
    // Statistics of the thread's queue; -1 for a thread without one.
    virtual long getNumOfMsgQueueEntries() { return -1; }
    virtual int getQueueInfo(QUEUE_INFO* pInfo)
    {
        (void)pInfo;
        return -1;
    }
    virtual void resetMaxNumOfMsgs() {}
    virtual void resetLostMsgsCnt() {}
    virtual int getMaxNumOfMsgs() { return -1; }
};
}  // namespace Qor_Engine
