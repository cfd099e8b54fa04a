/*
 * Takes the process from its preparation to its exit status. run() sets up signals and memory and
 * hands the table to runThreads(), which creates the chosen rows, starts them and then waits on
 * the stop request. Each finished step is noted in one SProgress, and stopAll() works backwards
 * from that record. The normal end and the exception path share stopAll(), so both undo only what
 * was really begun.
 */
#include "Main/PavoCoreMain.h"

#include "ZelLog.h"
#include "threads/NoExceptObj.h"
#include "threads/ThreadBaseData.h"
#include "threads/msgtrace/MsgTracing.h"

#include <cstdio>
#include <exception>

namespace Qor_Engine
{
namespace
{
const char* traceNameOf(EThreadXID eXid)
{
    return CThreadBaseData::getThreadName(eXid);
}

// What runThreads has done so far, so that an exception stops exactly that.
struct SProgress
{
    const CPavoCoreMain::STracing& tracing;
    bool bTracingCreated = false;
    bool bTracingStarted = false;
    std::vector<CPavoCoreMain::SThreadInfo> aCreated;
};

void stopAll(SProgress& progress)
{
    std::printf("Stopping Threads\n");
    for (auto it = progress.aCreated.rbegin(); it != progress.aCreated.rend(); ++it)
    {
        std::printf("* %s\n", traceNameOf(it->eXid));
        // Rows are only known to be CThreadCtrlBase. One that is not a CThreadBase, such as a
        // controller owning several threads, gives nullptr here and is simply terminated.
        auto* pThread = dynamic_cast<CThreadBase*>(it->pThread);
        // A thread still waiting at its start gate would never see its stop.
        if (pThread != nullptr && pThread->isCreated() && !pThread->isStarted())
            pThread->start();
        it->pThread->terminate();
    }
    // Emptied before tracing is touched: if a tracing step throws, runThreads() calls stopAll()
    // again, which then finds no rows to stop twice.
    progress.aCreated.clear();
    if (progress.bTracingCreated)
    {
        // Reached when creating a row threw before tracing was started; it is started first so
        // that it can end, like the threads above.
        if (!progress.bTracingStarted)
            progress.tracing.pfnStart();
        progress.tracing.pfnTerminate();
    }
    progress.bTracingCreated = false;
    std::fflush(stdout);
}

void reportUnhandled(const char* pszText)
{
    if (pszText != nullptr)
    {
        std::printf("unhandled exception in main: %s\n", pszText);
        ZEL_LOG(ERROR, "unhandled exception in main: %s", pszText);
    }
    else
    {
        std::printf("unhandled exception in main\n");
        ZEL_LOG(ERROR, "unhandled exception in main");
    }
}
}  // namespace

// Keeps the table's order, which becomes the order of creating and starting and, reversed, of
// stopping.
std::vector<CPavoCoreMain::SThreadInfo> CPavoCoreMain::getThreads(std::span<const SThreadInfo> aTable)
{
    std::vector<SThreadInfo> aThreads;
    for (const SThreadInfo& row : aTable)
        if (row.pThread != nullptr && row.bEnabled)
            aThreads.push_back(row);
    return aThreads;
}

void CPavoCoreMain::checkCInitErros()
{
    if (CNoExceptObj::getErrMsgsCount() == 0)
    {
        std::printf("All tracked initializations successful\n");
        ZEL_LOG(INFO, "All tracked initializations successful");
        return;
    }
    std::printf("Something went wrong\n");
    ZEL_LOG(ERROR, "CNoExceptObj: Something went wrong");
    CNoExceptObj::logErrorMessages();
}

const CPavoCoreMain::STracing& CPavoCoreMain::messageTracing()
{
    static constexpr STracing s_Tracing = {&createMessageTracing, &startMessageTracing, &terminateMessageTracing};
    return s_Tracing;
}

int CPavoCoreMain::runThreads(std::span<const SThreadInfo> aTable, CStopRequest& stop,
                              std::chrono::milliseconds pollInterval, const STracing& tracing)
{
    SProgress progress{tracing};
    try
    {
        const std::vector<SThreadInfo> aThreads = getThreads(aTable);
        std::printf("Creating Threads\n");
        tracing.pfnCreate();
        // Set only after pfnCreate() has returned, so tracing whose creation threw is not
        // terminated.
        progress.bTracingCreated = true;
        for (const SThreadInfo& row : aThreads)
        {
            std::printf("* %s\n", traceNameOf(row.eXid));
            // Recorded before createThread(), unlike tracing: a row whose creation throws is still
            // terminated by stopAll().
            progress.aCreated.push_back(row);
            row.pThread->createThread();
        }
        std::printf("Starting Threads\n");
        tracing.pfnStart();
        progress.bTracingStarted = true;
        std::printf("* MSGTRACE\n");
        for (const SThreadInfo& row : aThreads)
        {
            std::printf("* %s\n", traceNameOf(row.eXid));
            row.pThread->start();
        }
        std::fflush(stdout);
        // waitFor() gives false when the interval passes without a request, and the loop simply
        // waits again.
        while (!stop.waitFor(pollInterval))
        {
        }
        stopAll(progress);
        return 0;
    }
    catch (const std::exception& ex)
    {
        reportUnhandled(ex.what());
    }
    catch (...)
    {
        reportUnhandled(nullptr);
    }
    // Whatever was started is stopped in order before the process ends, so
    // that no thread runs on into the exit.
    try
    {
        // Has its own try block so that a second exception cannot escape and status 1 is still
        // returned.
        stopAll(progress);
    }
    catch (...)
    {
        ZEL_LOG(ERROR, "unhandled exception while stopping the threads");
    }
    return 1;
}

int CPavoCoreMain::run(std::span<const SThreadInfo> aTable)
{
    ZEL_LOG(INFO, "!!!Hello World from PavoCore!!!");
    installCrashHandlers();
    // New threads inherit the signal mask of their creator, so SIGTERM has to be blocked before
    // the first thread exists; otherwise it could be delivered to one of them.
    blockTermSignal();
    // Declared before termTask, and so destroyed after it, because the task is given a reference
    // to it.
    CStopRequest stop;
    CTermSignalTask termTask;
    try
    {
        termTask.start(stop);
    }
    catch (const std::exception& ex)
    {
        reportUnhandled(ex.what());
        return 1;
    }
    checkCInitErros();
    lockMemory();
    return runThreads(aTable, stop);
}
}  // namespace Qor_Engine
