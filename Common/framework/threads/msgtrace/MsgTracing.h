#pragma once
// The message tracer of a service program: a thread that receives a record
// of every message that any thread posts to a queue or sends to another
// program, filters the records, formats the passing ones and sends each line
// to the trace console client or, in autorun mode, writes it to the trace
// log file. The console thread (MsgTraceSocket) takes the commands.

#include "threads/MsgQueue.h"
#include "threads/ThreadBase.h"
#include "threads/msgtrace/MsgTraceFilter.h"
#include "threads/msgtrace/MsgTraceSocket.h"
#include "threads/msgtrace/TraceQueue.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>
#include <string>

namespace Qor_Engine
{
class CMsgTracing : public CThreadBase, public CLostMessagesMarker
{
public:
    static constexpr int TRACE_QUEUE_DEPTH = 128;

    // u16ConsolePort: the system's console port (0: any free one, for
    // tests); u32ConsoleAddr: the console's address, network byte order.
    // The first tracer built (and alive) is the one the senders feed.
    CMsgTracing(uint16_t u16ConsolePort, in_addr_t u32ConsoleAddr);
    // Stops both threads, closes the log file; copies still queued are freed.
    ~CMsgTracing() override;

    // The tracer thread, then the console thread.
    int createThread() override;
    // Starts both; returns once the tracer has read its configuration and
    // dealt with autorun.
    void start() override;
    // Both threads.
    int cancel(bool bWait) override;

    // Posts without waiting; negative when the record is lost (its copy is
    // then freed, the loss counted, marked and logged).
    int send(const CTraceMsg& msg);
    // {records now, capacity, highest seen, lost}; -1 for nullptr.
    int getQueueInfo(QUEUE_INFO* pInfo);
    void resetQueueCounters();
    void notifyCfgComplete();

    // Tracer thread.
    int openTraceFile();
    void closeTraceFile();
    void enableTracing(bool bOn);
    bool isAutorunInProgress() const;

    // Posts the terminate record and joins the tracer; the tracer stops the
    // console. Cancels both when the record cannot be posted.
    int terminateTracing();

    CMsgTraceFilter& filter() { return m_Filter; }
    const CMsgTraceFilter& filter() const { return m_Filter; }
    MsgTraceSocket& console() { return m_Console; }
    CTraceQueue& queue() { return m_Queue; }

    // The tracer that the senders' hooks feed; nullptr when there is none.
    // Lock-free: read by every sender.
    static CMsgTracing* active() { return m_pActive.load(std::memory_order_acquire); }
    static bool isMsgTracingThread(uint32_t u32Id);
    // The console's address: 127.0.0.1 unless ZEL_TRACE_CONSOLE_ADDR names
    // another IPv4 address (0.0.0.0: every interface). Network byte order.
    static in_addr_t consoleAddressFromEnvironment();
    // The program's trace log file, before RuntimeEnv::path.
    static const char* m_pszTracelogFilename();

protected:
    void _run() override;

private:
    void handleTrace(CTraceMsg& msg);
    void handleConsoleRequest(const CTraceMsg& msg);
    std::string handleFilterRequest(const CTraceMsg& msg, bool& bAnswer);
    std::string queueStatus(const CTraceMsg& msg);
    void answer(const CTraceMsg& request, const std::string& strText);
    void freeQueuedCopies();

    static std::atomic<CMsgTracing*> m_pActive;

    CMsgTraceFilter m_Filter;
    CTraceQueue m_Queue;
    MsgTraceSocket m_Console;
    // Written by the tracer thread only; atomic so that any thread may ask
    // isAutorunInProgress().
    std::atomic<int> m_iTraceFd{-1};
    bool m_bPrevTimestamp = false;
    uint64_t m_u64PrevTimestamp = 0;
    std::mutex m_CfgMutex;
    std::condition_variable m_CfgCond;
    bool m_bCfgComplete = false;
    std::atomic<int> m_iMaxMsgs{0};
    std::atomic<int> m_iLostMsgs{0};
};

// The program's tracer, built on first use with the program's console port
// and address (loopback unless ZEL_TRACE_CONSOLE_ADDR names another one).
CMsgTracing& MsgTracing();
// Called while the program creates its threads.
int createMessageTracing();
// Called before any other thread starts, so an autorun trace covers the
// program's whole start.
void startMessageTracing();
// Called after every other thread has stopped.
int terminateMessageTracing();
bool isMessageTracingThread(uint32_t u32Id);
}  // namespace Qor_Engine
