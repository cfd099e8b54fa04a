#include "process/ProcessSignals.h"

#include "ZelLog.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <execinfo.h>
#include <sys/mman.h>
#include <system_error>
#include <ucontext.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// The code address at which the signal interrupted the program.
void* interruptedCodeAddress(void* pContext)
{
    if (pContext == nullptr)
        return nullptr;
    const auto* pUc = static_cast<const ucontext_t*>(pContext);
#if defined(__x86_64__)
    return reinterpret_cast<void*>(static_cast<uintptr_t>(pUc->uc_mcontext.gregs[REG_RIP]));
#elif defined(__i386__)
    return reinterpret_cast<void*>(static_cast<uintptr_t>(pUc->uc_mcontext.gregs[REG_EIP]));
#elif defined(__arm__)
    return reinterpret_cast<void*>(static_cast<uintptr_t>(pUc->uc_mcontext.arm_pc));
#elif defined(__aarch64__)
    return reinterpret_cast<void*>(static_cast<uintptr_t>(pUc->uc_mcontext.pc));
#else
    (void)pUc;
    return nullptr;
#endif
}

// backtrace_symbols() takes its result from malloc, and a handler that
// interrupted a thread inside malloc would wait for good. The symbol of a
// frame goes through this pipe instead (backtrace_symbols_fd allocates
// nothing), made while the program starts.
int g_aiSymbolPipe[2] = {-1, -1};

// The symbol text of one frame, or its bare address without the pipe.
void frameSymbol(void* pFrame, char* pszText, std::size_t size)
{
    if (g_aiSymbolPipe[0] >= 0)
    {
        ::backtrace_symbols_fd(&pFrame, 1, g_aiSymbolPipe[1]);
        const ssize_t n = ::read(g_aiSymbolPipe[0], pszText, size - 1);
        if (n > 0)
        {
            std::size_t uLen = static_cast<std::size_t>(n);
            while (uLen > 0 && pszText[uLen - 1] == '\n')
                --uLen;
            pszText[uLen] = '\0';
            return;
        }
    }
    std::snprintf(pszText, size, "[%p]", pFrame);
}

bool installHandler(int iSignal)
{
    struct sigaction action{};
    action.sa_sigaction = &crit_err_hdlr;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    return ::sigaction(iSignal, &action, nullptr) == 0;
}
}  // namespace

void crit_err_hdlr(int iSignal, siginfo_t* pInfo, void* pContext)
{
    ZEL_LOG(CRIT, "Received signal %d (%s) from address %p caller address %p", iSignal, strsignal(iSignal),
            pInfo != nullptr ? pInfo->si_addr : nullptr, interruptedCodeAddress(pContext));

    void* apFrames[CRASH_BACKTRACE_FRAMES];
    const int iFrames = ::backtrace(apFrames, CRASH_BACKTRACE_FRAMES);
    ZEL_LOG(CRIT, "%s backtrace returned %d frames", "crit_err_hdlr", iFrames);
    // Frame 0 is this handler.
    for (int i = 1; i < iFrames; ++i)
    {
        char szSymbol[512];
        frameSymbol(apFrames[i], szSymbol, sizeof(szSymbol));
        ZEL_LOG(CRIT, "[bt%02d]: %s", i, szSymbol);
    }
    ZEL_LOG(CRIT, "Backtrace ends");
    ::_exit(CRASH_EXIT_STATUS);
}

void installCrashHandlers()
{
    // The first backtrace() loads the unwinder; in a handler that load
    // could deadlock on the loader's lock, so it happens here.
    void* apWarmUp[1];
    ::backtrace(apWarmUp, 1);
    if (::pipe2(g_aiSymbolPipe, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        g_aiSymbolPipe[0] = g_aiSymbolPipe[1] = -1;
        ZEL_LOG(WARNING, "No pipe for crash backtraces (%s): frames are logged as addresses", std::strerror(errno));
    }

    if (!installHandler(SIGABRT))
        ZEL_LOG(ERROR, "Unable to activate handler for signal SIGABRT");
    if (!installHandler(SIGSEGV))
        ZEL_LOG(ERROR, "Unable to activate handler for signal SIGSEGV");
}

sigset_t stopSignalSet(std::initializer_list<int> aiExtra)
{
    sigset_t set;
    sigemptyset(&set);
    for (const int iSignal : kaStopSignals)
        sigaddset(&set, iSignal);
    for (const int iSignal : aiExtra)
        sigaddset(&set, iSignal);
    return set;
}

bool blockTermSignal()
{
    const sigset_t set = stopSignalSet();
    const int iErr = pthread_sigmask(SIG_BLOCK, &set, nullptr);
    if (iErr != 0)
    {
        ZEL_LOG(ERROR, "Unable to block the stop signals: %s", std::strerror(iErr));
        return false;
    }
    return true;
}

void lockMemory()
{
    if (::mlockall(MCL_CURRENT | MCL_FUTURE) == 0)
        return;
    const int iErr = errno;
    ZEL_LOG(iErr == EPERM || iErr == ENOMEM || iErr == EAGAIN ? WARNING : ERROR,
            "Locking the memory pages refused: %s; the program runs with pageable memory", std::strerror(iErr));
}

void CStopRequest::request()
{
    {
        std::lock_guard lock(m_Mutex);
        m_bStop = true;
    }
    m_Cond.notify_all();
}

bool CStopRequest::waitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_Mutex);
    return m_Cond.wait_for(lock, timeout, [this] { return m_bStop.load(); });
}

CTermSignalTask::~CTermSignalTask()
{
    release();
}

void CTermSignalTask::start(CStopRequest& stop)
{
    m_pStop = &stop;
    const int iErr = pthread_create(&m_Thread, nullptr, &CTermSignalTask::run, this);
    if (iErr != 0)
        throw std::system_error(iErr, std::generic_category(), "SIGTERM task");
    m_bStarted = true;
}

void* CTermSignalTask::run(void* pArg)
{
    auto* pTask = static_cast<CTermSignalTask*>(pArg);
    const sigset_t set = stopSignalSet();
    int iSignal = 0;
    while (sigwait(&set, &iSignal) != 0)
    {
    }
    pTask->m_bReceived = true;
    if (pTask->m_bReleasing)
        return nullptr;
    ZEL_LOG(INFO, "Received signal %d (%s): stopping the threads", iSignal, strsignal(iSignal));
    pTask->m_pStop->request();
    return nullptr;
}

void CTermSignalTask::release()
{
    if (!m_bStarted)
        return;
    m_bReleasing = true;
    if (!m_bReceived)
        pthread_kill(m_Thread, SIGTERM);
    pthread_join(m_Thread, nullptr);
    m_bStarted = false;
}
}  // namespace Qor_Engine
