#pragma once
// The process-wide signal handling of a service program: SIGABRT and SIGSEGV
// end the program with a backtrace in the log; SIGTERM is received by one
// task only, which asks main to stop the threads. SIGINT (Ctrl-C in the
// program's terminal) and SIGHUP (the terminal closed) mean the same as
// SIGTERM: left at their default they would end the program on the spot,
// without the ordered stop, and leave its queues behind.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <initializer_list>
#include <mutex>
#include <pthread.h>

namespace Qor_Engine
{
// Logs the signal, where it came from and a backtrace of at most 50 frames,
// then ends the process with exit status 1.
void crit_err_hdlr(int iSignal, siginfo_t* pInfo, void* pContext);
constexpr int CRASH_BACKTRACE_FRAMES = 50;
constexpr int CRASH_EXIT_STATUS = 1;

// Installs crit_err_hdlr for SIGABRT and SIGSEGV; a failure is logged and
// start-up goes on.
void installCrashHandlers();

// The signals that ask for the ordered stop.
inline constexpr int kaStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The stop signals as a set, with the extra signals given.
sigset_t stopSignalSet(std::initializer_list<int> aiExtra = {});

// Blocks the stop signals in the calling thread; threads created afterwards
// inherit the mask. False (logged) when it failed.
bool blockTermSignal();

// Locks all current and future pages. A system that does not permit it
// gets one WARNING and the program runs unlocked.
void lockMemory();

// What main waits for: set once by the SIGTERM task (or by anyone who wants
// the program to end).
class CStopRequest
{
public:
    void request();
    bool isRequested() const { return m_bStop.load(); }
    // True as soon as the stop is requested, false after the time.
    bool waitFor(std::chrono::milliseconds timeout);

private:
    std::atomic<bool> m_bStop{false};
    std::mutex m_Mutex;
    std::condition_variable m_Cond;
};

// The task that waits for a stop signal with sigwait. Start it after
// blockTermSignal, from the thread that blocked it.
class CTermSignalTask
{
public:
    CTermSignalTask() = default;
    // Ends the task (see release) and joins it.
    ~CTermSignalTask();
    CTermSignalTask(const CTermSignalTask&) = delete;
    CTermSignalTask& operator=(const CTermSignalTask&) = delete;

    // Throws std::system_error when the thread cannot be created.
    void start(CStopRequest& stop);
    // A task still waiting gets SIGTERM directed at it alone, so that it
    // ends without signalling anyone else.
    void release();

private:
    static void* run(void* pArg);

    CStopRequest* m_pStop = nullptr;
    pthread_t m_Thread{};
    bool m_bStarted = false;
    std::atomic<bool> m_bReceived{false};
    std::atomic<bool> m_bReleasing{false};
};
}  // namespace Qor_Engine
