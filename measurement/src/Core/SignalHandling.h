#pragma once
// The stop and fault signals of the measurement program.
//
// The stop signals (SIGTERM, SIGINT, SIGHUP) and SIGABRT are blocked before
// any thread exists, so they reach only the signal-wait task, which
// sigwait()s for them (and for a SIGSEGV that another process sends): a stop
// signal leads to the ordered stop, SIGABRT and SIGSEGV log a backtrace and
// abort.
//
// A segmentation fault of the program itself is raised in the faulting
// thread and cannot wait for the task: the kernel delivers it at once, and
// to a thread that blocks it, with the default action only. So SIGSEGV stays
// unblocked and has a handler that logs the signal and the faulting thread's
// backtrace and aborts.

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

namespace Qor_Engine
{
class CStopSignals
{
public:
    // For the calling thread and every thread it creates later.
    static void blockStopSignals();
    // The SIGSEGV handler; also loads what backtrace() needs, so that the
    // handler does not have to.
    static void installFaultHandler();
    // ERROR "<<<<< Backtrace >>>>>", "[%02d] ==> %s" per frame (at most 50),
    // "<<<<< Backtrace ends >>>>>", for the calling thread.
    static void logBacktrace();

    // Starts the signal-wait task on a thread of its own.
    void launchWaitTask();
    // Returns once a stop signal arrived; never waits more than 10 s at a time
    // without looking at the stop flag again.
    void waitForStop();
    bool isStopRequested() const { return m_bStop.load(); }
    // The stop signal that the task received; after waitForStop.
    int waitTaskResult();

private:
    int waitForSignal();

    std::atomic<bool> m_bStop{false};
    std::mutex m_Mutex;
    std::condition_variable m_Cond;
    std::future<int> m_Task;
};
}  // namespace Qor_Engine
