#pragma once
// The life of the PavoCore process: signal handling, construction errors,
// memory locking, then its threads created, started, run until SIGTERM and
// stopped in reverse order, each from the program's start-up table. The
// table's objects are the program's (main.cpp); the sequence is here.

#include "ThreadIdsSystemService.h"
#include "process/ProcessSignals.h"
#include "threads/ThreadBase.h"

#include <chrono>
#include <span>
#include <vector>

namespace Qor_Engine
{
class CPavoCoreMain
{
public:
    // One row of the start-up table.
    struct SThreadInfo
    {
        EThreadXID eXid;
        CThreadCtrlBase* pThread;  // nullptr: no object
        bool bEnabled;             // started by main
    };
    // Message tracing's three steps; the program's own unless a test hands
    // in others.
    struct STracing
    {
        int (*pfnCreate)();
        void (*pfnStart)();
        int (*pfnTerminate)();
    };
    static const STracing& messageTracing();

    // main looks at the stop request at least this often.
    static constexpr std::chrono::milliseconds STOP_POLL_INTERVAL{10000};

    // The rows, in id order, whose object is set and that are enabled.
    static std::vector<SThreadInfo> getThreads(std::span<const SThreadInfo> aTable);

    // Reports the construction errors collected by CNoExceptObj: standard
    // output and the log.
    static void checkCInitErros();

    // The whole process: crash handlers, SIGTERM blocked and its task
    // started, the construction report, memory locked, then runThreads.
    // The exit status.
    static int run(std::span<const SThreadInfo> aTable);

    // Creates and starts the enabled threads (message tracing first), waits
    // for the stop request and stops them in reverse, then message tracing.
    // 0 after that. An exception stops whatever was started, in the same
    // order, and gives 1.
    static int runThreads(std::span<const SThreadInfo> aTable, CStopRequest& stop,
                          std::chrono::milliseconds pollInterval = STOP_POLL_INTERVAL,
                          const STracing& tracing = messageTracing());
};
}  // namespace Qor_Engine
