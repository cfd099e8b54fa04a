#include "Core/SignalHandling.h"

#include "ZelLog.h"
#include "process/ProcessSignals.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr int kMaxFrames = 50;
constexpr unsigned kFaultHandlerSeconds = 5;

const char* signalName(int iSignal)
{
    switch (iSignal)
    {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    case SIGABRT:
        return "SIGABRT";
    case SIGSEGV:
        return "SIGSEGV";
    default:
        return "?";
    }
}

[[noreturn]] void abortProcess()
{
    // abort() unblocks SIGABRT for this thread and raises it here, so the
    // default action ends the process (with its core dump).
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void onFault(int iSignal, siginfo_t* /*pInfo*/, void* /*pContext*/)
{
    // Logging from a faulting thread may find a lock taken by the fault; if
    // it hangs, the alarm ends the process instead of leaving it stuck.
    alarm(kFaultHandlerSeconds);
    ZEL_LOG(ERROR, "Caught signal %d (%s)", iSignal, signalName(iSignal));
    CStopSignals::logBacktrace();
    abortProcess();
}
}  // namespace

void CStopSignals::blockStopSignals()
{
    const sigset_t set = stopSignalSet({SIGABRT});
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void CStopSignals::installFaultHandler()
{
    void* apFrame[1];
    backtrace(apFrame, 1);  // loads the unwinder now, not inside the handler

    struct sigaction action = {};
    action.sa_sigaction = &onFault;
    sigemptyset(&action.sa_mask);
    // A fault inside the handler ends the process with the default action.
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    if (sigaction(SIGSEGV, &action, nullptr) != 0)
        ZEL_LOG(ERROR, "could not install the SIGSEGV handler");
}

void CStopSignals::logBacktrace()
{
    void* apFrames[kMaxFrames];
    const int iFrames = backtrace(apFrames, kMaxFrames);
    char** ppszSymbols = backtrace_symbols(apFrames, iFrames);
    ZEL_LOG(ERROR, "<<<<< Backtrace >>>>>");
    for (int i = 0; i < iFrames; ++i)
        ZEL_LOG(ERROR, "[%02d] ==> %s", i, ppszSymbols != nullptr ? ppszSymbols[i] : "?");
    ZEL_LOG(ERROR, "<<<<< Backtrace ends >>>>>");
    std::free(ppszSymbols);
}

int CStopSignals::waitForSignal()
{
    const sigset_t set = stopSignalSet({SIGABRT, SIGSEGV});
    int iSignal = 0;
    while (sigwait(&set, &iSignal) != 0)
    {
    }
    {
        std::lock_guard lock(m_Mutex);
        m_bStop = true;
    }
    m_Cond.notify_all();
    if (iSignal == SIGABRT || iSignal == SIGSEGV)
    {
        ZEL_LOG(ERROR, "Caught signal %d (%s)", iSignal, signalName(iSignal));
        logBacktrace();
        abortProcess();
    }
    return iSignal;
}

void CStopSignals::launchWaitTask()
{
    m_Task = std::async(std::launch::async, [this] { return waitForSignal(); });
}

void CStopSignals::waitForStop()
{
    while (!m_bStop.load())
    {
        std::unique_lock lock(m_Mutex);
        m_Cond.wait_until(lock, std::chrono::system_clock::now() + std::chrono::seconds(10),
                          [this] { return m_bStop.load(); });
    }
}

int CStopSignals::waitTaskResult()
{
    return m_Task.valid() ? m_Task.get() : 0;
}
}  // namespace Qor_Engine
