#include "threads/msgtrace/MsgTracing.h"

#include "ProgramProfile.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "threads/ThreadCommItf.h"
#include "threads/msgtrace/ThreadTraceData.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
std::atomic<CMsgTracing*> CMsgTracing::m_pActive{nullptr};

namespace
{
constexpr int32_t kTracerPriority = 3;
constexpr const char* kAutorunNotice = "AUTORUN IN PROGRESS - use command 's' to stop!\n";

using SF = MsgTraceSocket;

// The thread that receives for an id, for the queue status of the console.
CThreadCommBase* commOf(uint32_t u32Id)
{
    return ThreadCommItf::getThreadCommBaseByXId(static_cast<EThreadXID>(u32Id));
}

// The folder of an absolute path of the system, created with the mode when
// missing (its parents as RuntimeEnv creates them).
void ensureFolder(const std::string& strAbsFile, mode_t mode)
{
    const std::size_t slash = strAbsFile.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return;
    const std::string strAbsDir = strAbsFile.substr(0, slash);
    const std::string strDir = RuntimeEnv::pathForCreate(strAbsDir);
    ::mkdir(strDir.c_str(), mode);  // EEXIST is what it usually answers
}

}  // namespace

CMsgTracing::CMsgTracing(uint16_t u16ConsolePort, in_addr_t u32ConsoleAddr)
    : CThreadBase(static_cast<EThreadXID>(CThreadTraceData::tracerThread()), kTracerPriority, POLICY_RR),
      m_Queue(CThreadTraceData::m_ThreadInfoTable()[CThreadTraceData::tracerThread()].pszQueueName, TRACE_QUEUE_DEPTH),
      m_Console(&m_Queue, u16ConsolePort, u32ConsoleAddr)
{
    CMsgTracing* pNone = nullptr;
    m_pActive.compare_exchange_strong(pNone, this, std::memory_order_acq_rel);
}

CMsgTracing::~CMsgTracing()
{
    CMsgTracing* pThis = this;
    m_pActive.compare_exchange_strong(pThis, nullptr, std::memory_order_acq_rel);
    cancel(true);
    freeQueuedCopies();
    closeTraceFile();
}

in_addr_t CMsgTracing::consoleAddressFromEnvironment()
{
    // The console answers without authentication: anyone who can reach it
    // can read every traced message. Opening it beyond this host is a
    // deliberate setting.
    const std::string strAddr = RuntimeEnv::traceConsoleAddress();
    const char* psz = strAddr.c_str();
    if (strAddr.empty())
        return htonl(INADDR_LOOPBACK);
    in_addr addr{};
    if (::inet_pton(AF_INET, psz, &addr) != 1)
    {
        ZEL_LOG(WARNING, "ZEL_TRACE_CONSOLE_ADDR '%s' is no IPv4 address: the trace console stays on 127.0.0.1", psz);
        return htonl(INADDR_LOOPBACK);
    }
    return addr.s_addr;
}

const char* CMsgTracing::m_pszTracelogFilename()
{
    return programProfile().pszTraceLogFile;
}

bool CMsgTracing::isMsgTracingThread(uint32_t u32Id)
{
    return u32Id == CThreadTraceData::tracerThread() || u32Id == CThreadTraceData::consoleThread();
}

int CMsgTracing::createThread()
{
    const int iTracer = CThreadBase::createThread();
    const int iConsole = m_Console.createThread();
    return iTracer != 0 ? iTracer : iConsole;
}

void CMsgTracing::start()
{
    CThreadBase::start();
    m_Console.start();
    // Without a thread nobody would ever complete the configuration.
    std::unique_lock lock(m_CfgMutex);
    m_CfgCond.wait(lock, [this] { return m_bCfgComplete || !isCreated(); });
}

int CMsgTracing::cancel(bool bWait)
{
    m_Console.cancel(bWait);
    return CThreadBase::cancel(bWait);
}

void CMsgTracing::notifyCfgComplete()
{
    {
        std::lock_guard lock(m_CfgMutex);
        m_bCfgComplete = true;
    }
    m_CfgCond.notify_all();
}

int CMsgTracing::send(const CTraceMsg& msg)
{
    const int iResult = m_Queue.send(msg);
    const int iErr = errno;
    const long lCount = m_Queue.getNumOfMsgs();
    if (iResult == 0)
    {
        int iMax = m_iMaxMsgs.load(std::memory_order_relaxed);
        while (lCount > iMax &&
               !m_iMaxMsgs.compare_exchange_weak(iMax, static_cast<int>(lCount), std::memory_order_relaxed))
        {
        }
        return 0;
    }
    m_iLostMsgs.fetch_add(1, std::memory_order_relaxed);
    notifyMessageLost();
    // The copy belongs to the record: with the record lost, nobody else
    // would ever free it.
    CTraceMsg lost = msg;
    lost.freeTracingPayloadDataBuffer();
    ZEL_LOG(ERROR, "Failed to send tracing message (cmd: 0x%08X): %s (#msgs: %li)", msg.m_u32Cmd, std::strerror(iErr),
            lCount);
    return iResult < 0 ? iResult : -1;
}

int CMsgTracing::getQueueInfo(QUEUE_INFO* pInfo)
{
    if (pInfo == nullptr)
        return -1;
    long lCapacity = 0;
    long lCurrent = 0;
    const int iResult = m_Queue.getMsgsInfo(lCapacity, lCurrent);
    if (iResult != 0)
        return iResult;
    pInfo->i32MsgsInQueue = static_cast<int32_t>(lCurrent);
    pInfo->i32QueueDepth = static_cast<int32_t>(lCapacity);
    pInfo->i32MaxMsgsSeen = m_iMaxMsgs.load(std::memory_order_relaxed);
    pInfo->i32LostMsgs = m_iLostMsgs.load(std::memory_order_relaxed);
    return 0;
}

void CMsgTracing::resetQueueCounters()
{
    m_iMaxMsgs = 0;
    m_iLostMsgs = 0;
}

int CMsgTracing::openTraceFile()
{
    ensureFolder(m_pszTracelogFilename(), 0750);
    const std::string strPath = RuntimeEnv::path(m_pszTracelogFilename());
    // Truncated: a shorter trace must not keep the tail of an older one.
    const int fd = ::open(strPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0640);
    if (fd < 0)
    {
        ZEL_LOG(ERROR, "Failed to open msg trace log file (autorun): %d!", errno);
        return -1;
    }
    ZEL_LOG(INFO, "Successfully opend msg trace log file (autorun): %s!", strPath.c_str());
    closeTraceFile();
    m_iTraceFd = fd;
    return fd;
}

void CMsgTracing::closeTraceFile()
{
    const int fd = m_iTraceFd.exchange(-1);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
    ::sync();
}

void CMsgTracing::enableTracing(bool bOn)
{
    m_Filter.setTracingOn(bOn);
    if (bOn)
        m_bPrevTimestamp = false;
    else
        closeTraceFile();
}

bool CMsgTracing::isAutorunInProgress() const
{
    return m_Filter.isTracingOn() && m_Filter.isAutorun() && m_iTraceFd >= 0;
}

int CMsgTracing::terminateTracing()
{
    if (nativeHandle() == 0)
        return m_Console.cancel(true);
    // A thread still at its start gate would never read the record.
    if (!isStarted() || send(CTraceMsg(CTraceMsg::CMD_TERMINATE)) != 0)
        return cancel(true);
    return join();
}

void CMsgTracing::freeQueuedCopies()
{
    // Every record left in the queue is this run's: the queue was drained
    // when it was opened.
    CTraceMsg msg;
    for (int i = 0; i < TRACE_QUEUE_DEPTH && m_Queue.receiveNB(msg) > 0; ++i)
        msg.freeTracingPayloadDataBuffer();
}

void CMsgTracing::_run()
{
    ZEL_LOG(INFO, "Message Tracing is running");
    m_Filter.loadConfiguration();
    if (m_Filter.isAutorun())
    {
        if (openTraceFile() < 0)
        {
            m_Filter.setAutorun(false);
            m_Filter.setTracingOn(false);
        }
        else
        {
            m_Filter.setTracingOn(true);
        }
    }
    if (m_Filter.isTracingOn())
    {
        m_bPrevTimestamp = false;
        ZEL_LOG(INFO, "Message Tracing: Now enabled by Autorun");
    }
    else
    {
        closeTraceFile();
    }
    ZEL_LOG(INFO, "Message Tracing startup complete");
    notifyCfgComplete();

    CTraceMsg msg;
    for (;;)
    {
        if (m_Queue.receive(msg) <= 0)
        {
            // Without a queue nothing can ever arrive: wait for the
            // cancellation instead of spinning.
            if (!m_Queue.isOpen())
                for (;;)
                    ::pause();
            continue;
        }
        switch (msg.m_u32Cmd)
        {
        case CTraceMsg::CMD_TRACE:
            handleTrace(msg);
            break;
        case CTraceMsg::CMD_START_STOP:
            enableTracing(msg.m_u32Handle == 1);
            break;
        case CTraceMsg::CMD_CONSOLE_REQUEST:
            handleConsoleRequest(msg);
            break;
        case CTraceMsg::CMD_TERMINATE:
            m_Console.cancel(true);
            return;
        default:
            break;
        }
    }
}

void CMsgTracing::handleTrace(CTraceMsg& msg)
{
    if (m_Filter.isTracingOn() && m_Filter.ispassed(msg))
    {
        const uint64_t u64Previous = m_bPrevTimestamp ? m_u64PrevTimestamp : msg.m_u64Timestamp;
        m_bPrevTimestamp = true;
        const std::string strText =
            msg.traceprint(u64Previous, m_Filter.isShowPayload() && m_Filter.isExtendedPayloadSize());
        if (m_Filter.isAutorun())
        {
            if (const int fd = m_iTraceFd.load(); fd >= 0)
            {
                const ssize_t n = ::write(fd, strText.data(), strText.size());
                if (n != static_cast<ssize_t>(strText.size()))
                    ZEL_LOG(ERROR, "Failed to write complete trace log to file: %d!", static_cast<int>(n));
            }
        }
        else
        {
            m_Console.SendBackToClient(strText);
        }
        m_u64PrevTimestamp = msg.m_u64Timestamp;
    }
    msg.freeTracingPayloadDataBuffer();
}

void CMsgTracing::answer(const CTraceMsg& request, const std::string& strText)
{
    sockaddr_in addr{};
    if (MsgTraceSocket::requesterOf(request, addr))
        m_Console.Send(addr, strText);
    else
        m_Console.SendBackToClient(strText);
}

void CMsgTracing::handleConsoleRequest(const CTraceMsg& msg)
{
    const uint32_t u32Kind = msg.m_u32Handle & 0xFFFF;
    const uint32_t u32Index = msg.m_u32Handle >> 16;
    switch (u32Kind)
    {
    case SF::REQ_LIST: {
        std::string str = m_Filter.listParam(u32Index == SF::NO_INDEX ? -1 : static_cast<int>(u32Index));
        if (isAutorunInProgress())
            str += kAutorunNotice;
        answer(msg, str);
        break;
    }
    case SF::REQ_FILTER: {
        bool bAnswer = true;
        const std::string str = handleFilterRequest(msg, bAnswer);
        if (bAnswer)
            answer(msg, str);
        break;
    }
    case SF::REQ_QUEUE:
        answer(msg, queueStatus(msg));
        break;
    default:
        break;
    }
}

std::string CMsgTracing::handleFilterRequest(const CTraceMsg& msg, bool& bAnswer)
{
    bAnswer = true;
    if (isAutorunInProgress())
        return "REJECTED! (autorun in progress)\n";

    const uint32_t u32Flags = msg.m_u32Ctrl;
    uint32_t u32Index = msg.m_u32Handle >> 16;
    if ((u32Flags & SF::FF_SAVE) != 0)
        return u32Index == SF::NO_INDEX && m_Filter.saveConfiguration() ? "OK!\n" : "FAILED!\n";
    if ((u32Flags & SF::FF_RESET) != 0)
    {
        bAnswer = false;
        if (u32Index == SF::NO_INDEX)
        {
            m_Filter.clear();
            enableTracing(false);
        }
        else
        {
            m_Filter.clear(u32Index);
        }
        return std::string();
    }
    if (u32Index == SF::NO_INDEX)
    {
        u32Index = m_Filter.findFreeIndex();
        if (u32Index == CMsgTraceFilter::NO_INDEX)
            return "REJECTED!\n";
    }

    unsigned uApplied = 0;
    unsigned uFailed = 0;
    auto apply = [&](bool bOk) { ++(bOk ? uApplied : uFailed); };
    if ((u32Flags & SF::FF_PID) != 0)
    {
        apply((u32Flags & SF::FF_ALL_PIDS) != 0 ? m_Filter.setPidTraceAll(u32Index)
                                                 : m_Filter.setPid(u32Index, msg.m_u32Id));
    }
    if ((u32Flags & SF::FF_SOURCE) != 0)
        apply(m_Filter.setSource(u32Index, msg.m_u32Source));
    if ((u32Flags & SF::FF_DESTINATION) != 0)
        apply(m_Filter.setDestination(u32Index, msg.m_u32Target));
    if ((u32Flags & SF::FF_ENABLE_GIVEN) != 0)
        apply(m_Filter.setEnabled(u32Index, (u32Flags & SF::FF_ENABLE) != 0));
    const bool bPayloadOn = (u32Flags & SF::FF_PAYLOAD_ON) != 0;
    const bool bPayloadOff = (u32Flags & SF::FF_PAYLOAD_OFF) != 0;
    if (bPayloadOn && bPayloadOff)
    {
        apply(false);
    }
    else if (bPayloadOn || bPayloadOff)
    {
        m_Filter.setShowPayload(bPayloadOn, (u32Flags & SF::FF_PAYLOAD_EXTENDED) != 0);
        apply(true);
    }
    const bool bAutorunOn = (u32Flags & SF::FF_AUTORUN_ON) != 0;
    const bool bAutorunOff = (u32Flags & SF::FF_AUTORUN_OFF) != 0;
    if (bAutorunOn && bAutorunOff)
    {
        apply(false);
    }
    else if (bAutorunOn || bAutorunOff)
    {
        m_Filter.setAutorun(bAutorunOn);
        apply(true);
    }
    if ((u32Flags & (SF::FF_DATA32 | SF::FF_DATA64)) != 0)
    {
        apply(m_Filter.setPayloadDataEnabled(u32Index, msg.m_u64Data, (u32Flags & SF::FF_DATA64) != 0,
                                             (u32Flags & SF::FF_DATA_HEX) != 0));
    }
    else if ((u32Flags & SF::FF_DATA_OFF) != 0)
    {
        apply(m_Filter.setPayloadDataDisabled(u32Index));
    }
    return uApplied > 0 && uFailed == 0 ? "OK!\n" : "FAILED!\n";
}

std::string CMsgTracing::queueStatus(const CTraceMsg& msg)
{
    const uint32_t u32Id = msg.m_u32Id;
    if (MsgTraceQStatus::findItemIndex(u32Id) < 0)
        return "Unknown Queue\n";
    std::string str = std::string("Queue ") + MsgTraceQStatus::getQueueName(u32Id) + ":\n";
    const bool bSelf = u32Id == CThreadTraceData::tracerThread();
    CThreadCommBase* pComm = bSelf ? nullptr : commOf(u32Id);
    if (msg.m_u32Ctrl == SF::QUEUE_RESET)
    {
        if (bSelf)
        {
            resetQueueCounters();
        }
        else if (pComm != nullptr)
        {
            pComm->resetMaxNumOfMsgs();
            pComm->resetLostMsgsCnt();
        }
        return str;
    }
    QUEUE_INFO info{};
    const int iResult = bSelf ? getQueueInfo(&info) : pComm != nullptr ? pComm->getQueueInfo(&info) : -1;
    if (iResult != 0)
        return str + "???\n";
    char sz[128];
    std::snprintf(sz, sizeof(sz), "   count = %li, max count = %li, max = %li, lost = %li\n",
                  static_cast<long>(info.i32MsgsInQueue), static_cast<long>(info.i32MaxMsgsSeen),
                  static_cast<long>(info.i32QueueDepth), static_cast<long>(info.i32LostMsgs));
    return str + sz;
}

CMsgTracing& MsgTracing()
{
    static CMsgTracing tracer(programProfile().u16TraceConsolePort, CMsgTracing::consoleAddressFromEnvironment());
    return tracer;
}

int createMessageTracing()
{
    return MsgTracing().createThread();
}

void startMessageTracing()
{
    MsgTracing().start();
}

int terminateMessageTracing()
{
    return MsgTracing().terminateTracing();
}

bool isMessageTracingThread(uint32_t u32Id)
{
    return CMsgTracing::isMsgTracingThread(u32Id);
}
}  // namespace Qor_Engine
