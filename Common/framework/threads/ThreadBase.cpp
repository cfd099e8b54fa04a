#include "threads/ThreadBase.h"

#include "ZelLog.h"
#include "threads/DeadlineSched.h"
#include "threads/ThreadBaseData.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <exception>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// Refusals that come from the rights or the machine the program runs on, not
// from a fault of the program: a desktop or CI has no real-time rights, a
// container may offer fewer cores.
bool isRefusedBySystem(int iErr)
{
    return iErr == EPERM || iErr == EACCES;
}

// A machine that refuses real-time scheduling refuses it to every thread:
// one WARNING tells the user, the other threads' refusals are DEBUG.
zellog_level refusalLevel()
{
    static std::atomic<bool> s_bWarned{false};
    return s_bWarned.exchange(true) ? DEBUG : WARNING;
}

void recordError(int iErr)
{
    CNoExceptObj::setErrMsg(std::strerror(iErr));
}

// Clears the running flag however the body ends, cancellation included.
struct SRunningFlag
{
    std::atomic<bool>& bRunning;
    explicit SRunningFlag(std::atomic<bool>& b) : bRunning(b) { bRunning = true; }
    ~SRunningFlag() { bRunning = false; }
};
}  // namespace

CThreadBase::CThreadBase(EThreadXID eId, int32_t i32Priority, int32_t i32Policy, uint64_t u64RuntimeNs,
                         uint64_t u64DeadlineNs, EThreadCpuAssignment eCpu)
    : m_i32Priority(i32Priority),
      m_i32Policy(i32Policy),
      m_u64RuntimeNs(u64RuntimeNs),
      m_u64DeadlineNs(u64DeadlineNs),
      m_eCpu(eCpu),
      m_eId(eId)
{
}

CThreadBase::~CThreadBase()
{
    join();
}

const char* CThreadBase::threadNameOf(uint32_t u32Id)
{
    return CThreadBaseData::getThreadName(static_cast<EThreadXID>(u32Id));
}

const char* CThreadBase::paramNameOf(uint32_t u32Id)
{
    return CThreadBaseData::getParamName(u32Id);
}

const char* CThreadBase::threadName() const
{
    return threadNameOf(m_eId);
}

bool CThreadBase::isStarted() const
{
    std::lock_guard lock(m_GateMutex);
    return m_bStarted;
}

int CThreadBase::createThread()
{
    pthread_attr_t attr;
    pthread_attr_t* pAttr = &attr;
    if (pthread_attr_init(&attr) != 0)
    {
        ZEL_LOG(ERROR, "failed to init attr");
        setErrMsg("failed to init attr");
        pAttr = nullptr;
    }
    else if (pthread_attr_setstacksize(&attr, stack_size()) != 0)
    {
        ZEL_LOG(ERROR, "failed to set stack size");
        setErrMsg("failed to set stack size");
        pthread_attr_destroy(&attr);
        pAttr = nullptr;
    }

    const int iCreate = pthread_create(&m_Thread, pAttr, &CThreadBase::startRoutine, this);
    if (pAttr != nullptr)
        pthread_attr_destroy(pAttr);
    if (iCreate != 0)
    {
        m_Thread = 0;
        ZEL_LOG(ERROR, "%s", std::strerror(iCreate));
        recordError(iCreate);
        return iCreate;
    }
    m_bCreated = true;

    int iPolicyNow = 0;
    sched_param param{};
    const int iGet = pthread_getschedparam(m_Thread, &iPolicyNow, &param);
    if (iGet != 0)
        recordError(iGet);

    if (m_i32Policy == POLICY_RR)
        m_i32Priority = std::max<int32_t>(m_i32Priority, 1);
    if (m_i32Policy != POLICY_OTHER && m_i32Policy != POLICY_DEADLINE &&
        (iGet != 0 || iPolicyNow != m_i32Policy || param.sched_priority != m_i32Priority))
    {
        param.sched_priority = m_i32Priority;
        const int iSet = pthread_setschedparam(m_Thread, m_i32Policy, &param);
        if (isRefusedBySystem(iSet))
        {
            ZEL_LOG(refusalLevel(),
                    "Thread %s: real-time scheduling (policy %d, priority %d) refused: %s; runs without it (as do "
                    "the program's other threads)",
                    threadName(), m_i32Policy, m_i32Priority, std::strerror(iSet));
        }
        else if (iSet != 0)
        {
            ZEL_LOG(ERROR, "pthread_setschedparam failed: policy = %d, priority = %d, err = %d - %s\n", m_i32Policy,
                    m_i32Priority, iSet, std::strerror(iSet));
            recordError(iSet);
        }
    }

    // The kernel keeps 15 characters of a thread name.
    char szName[16];
    std::snprintf(szName, sizeof(szName), "%s", threadName());
    pthread_setname_np(m_Thread, szName);

    if (m_eCpu == CPU_ASSIGN_CORE0 || m_eCpu == CPU_ASSIGN_CORE1)
    {
        const int iCore = m_eCpu == CPU_ASSIGN_CORE0 ? 0 : 1;
        cpu_set_t cpus;
        CPU_ZERO(&cpus);
        CPU_SET(iCore, &cpus);
        const int iSet = pthread_setaffinity_np(m_Thread, sizeof(cpus), &cpus);
        // EINVAL: the core is not there or not offered to this process.
        if (isRefusedBySystem(iSet) || iSet == EINVAL)
        {
            ZEL_LOG(WARNING, "Thread %s: pinning to core %d refused: %s; runs on any core", threadName(), iCore,
                    std::strerror(iSet));
        }
        else if (iSet != 0)
        {
            ZEL_LOG(ERROR, "pthread_setaffinity_np failed: err = %d - %s", iSet, std::strerror(iSet));
            recordError(iSet);
            ZEL_ASSERT(0);
        }
        else
        {
            CPU_ZERO(&cpus);
            const int iGetAff = pthread_getaffinity_np(m_Thread, sizeof(cpus), &cpus);
            if (iGetAff != 0)
            {
                ZEL_LOG(ERROR, "pthread_getaffinity_np failed: err = %d - %s", iGetAff, std::strerror(iGetAff));
                recordError(iGetAff);
                ZEL_ASSERT(0);
            }
        }
    }
    return 0;
}

void CThreadBase::start()
{
    {
        std::lock_guard lock(m_GateMutex);
        m_bStarted = true;
    }
    m_GateCond.notify_all();
}

int CThreadBase::cancel(bool bWait)
{
    if (m_Thread == 0)
        return 0;
    const int iCancel = pthread_cancel(m_Thread);
    // ESRCH: the body has already ended by itself (older C libraries say so
    // for a thread that is not joined yet); the join still has to reap it.
    if ((iCancel == 0 || iCancel == ESRCH) && bWait)
        return join();
    return 0;
}

int CThreadBase::join()
{
    if (m_Thread == 0)
        return 0;
    const int iJoin = pthread_join(m_Thread, nullptr);
    m_Thread = 0;
    return iJoin;
}

int CThreadBase::joinWithin(std::chrono::milliseconds timeout)
{
    if (m_Thread == 0)
        return 0;
    timespec deadline{};
    clock_gettime(CLOCK_REALTIME, &deadline);
    const long long llNs = static_cast<long long>(deadline.tv_nsec) + (timeout.count() % 1000) * 1000000LL;
    deadline.tv_sec += static_cast<time_t>(timeout.count() / 1000 + llNs / 1000000000LL);
    deadline.tv_nsec = static_cast<long>(llNs % 1000000000LL);
    const int iJoin = pthread_timedjoin_np(m_Thread, nullptr, &deadline);
    if (iJoin != ETIMEDOUT)
        m_Thread = 0;
    return iJoin;
}

void CThreadBase::abandonThread()
{
    if (m_Thread == 0)
        return;
    pthread_detach(m_Thread);
    m_Thread = 0;
}

void* CThreadBase::startRoutine(void* pArg)
{
    static_cast<CThreadBase*>(pArg)->_runBase();
    return nullptr;
}

void CThreadBase::applyStartNice()
{
    // A nice level belongs to one kernel task, so the thread sets its own.
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), m_i32Priority) == 0)
        return;
    const int iErr = errno;
    if (isRefusedBySystem(iErr))
    {
        ZEL_LOG(refusalLevel(), "Thread %s: nice level %d refused: %s; runs at the default level", threadName(),
                m_i32Priority, std::strerror(iErr));
        return;
    }
    ZEL_LOG(ERROR, "Error setting 'nice' level: level = %d, err = %d - %s\n", m_i32Priority, iErr,
            std::strerror(iErr));
}

void CThreadBase::_runBase()
{
    if (m_i32Policy == POLICY_DEADLINE)
    {
        const int iErr = DeadlineSched::applyToCallingThread(m_u64RuntimeNs, m_u64DeadlineNs);
        if (isRefusedBySystem(iErr))
        {
            ZEL_LOG(refusalLevel(),
                    "Thread %s: deadline scheduling (runtime %llu ns, deadline %llu ns) refused: %s; runs without it "
                    "(as do the program's other threads)",
                    threadName(), static_cast<unsigned long long>(m_u64RuntimeNs),
                    static_cast<unsigned long long>(m_u64DeadlineNs), std::strerror(iErr));
        }
        else if (iErr != 0)
        {
            ZEL_LOG(ERROR, "failure: sched set attributes returned with error: err = %d - %s", iErr,
                    std::strerror(iErr));
        }
    }

    {
        std::unique_lock lock(m_GateMutex);
        m_GateCond.wait(lock, [this] { return m_bStarted; });
    }
    SRunningFlag running(m_bRunning);
    if (m_i32Policy == POLICY_OTHER && m_i32Priority != 0)
        applyStartNice();

    try
    {
        _run();
    }
    catch (abi::__forced_unwind&)
    {
        throw;  // cancellation: the thread must unwind to its end
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Unhandled exception in thread %s: %s", threadName(), ex.what());
    }
    catch (...)
    {
        ZEL_LOG(ERROR, "Unhandled non-standard exception in thread %s", threadName());
        throw;
    }
}
}  // namespace Qor_Engine
