#pragma once
// The life of the Kolt process: signal handling, then its threads created,
// started, run until SIGTERM and stopped, each in the program's own order.
// main supplies the order (its global objects); the sequence is here.

#include "core/ProcessSignals.h"

#include <chrono>
#include <functional>
#include <vector>

namespace Qor_Engine
{
class CKoltMain
{
public:
    struct SStep
    {
        const char* pszName;
        std::function<void()> fnAction;
    };
    // Message tracing first in aCreate and aStart, last in aStop.
    struct SPlan
    {
        std::vector<SStep> aCreate;
        std::vector<SStep> aStart;
        std::vector<SStep> aStop;
    };
    // main looks at the stop request at least this often.
    static constexpr std::chrono::milliseconds STOP_POLL_INTERVAL{10000};

    // The whole process: crash handlers, SIGTERM blocked and its task
    // started, memory locked, then runThreads. The exit status.
    static int run(const SPlan& plan);

    // Creates the threads, reports the construction failures, starts the
    // threads, waits for the stop request and stops the threads. 0 after a
    // normal stop. An exception stops every thread not stopped yet, in the
    // stop order, and gives EXIT_FAILURE.
    static int runThreads(const SPlan& plan, CStopRequest& stop,
                          std::chrono::milliseconds pollInterval = STOP_POLL_INTERVAL);

private:
    static void reportUnhandledException(const char* pszText);
};
}  // namespace Qor_Engine
