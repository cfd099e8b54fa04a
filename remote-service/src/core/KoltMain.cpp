/*
 * Takes the process from signal set-up to the last stop step. run prepares the signals and memory,
 * then hands the plan to runThreads, which carries out the create, start and stop steps on the
 * calling thread. The two sides meet in one CStopRequest: the signal task is given it and
 * runThreads waits on it. An exception is logged and ends in EXIT_FAILURE, and once the plan has
 * begun its remaining stop steps run first.
 */
#include "core/KoltMain.h"

#include "ZelLog.h"
#include "threads/NoExceptObj.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace Qor_Engine
{
namespace
{
void runSteps(const std::vector<CKoltMain::SStep>& aSteps, const char* pszVerb)
{
    for (const CKoltMain::SStep& step : aSteps)
    {
        ZEL_LOG(INFO, "%s %s", pszVerb, step.pszName);
        step.fnAction();
    }
}

void reportConstructionFailures()
{
    if (CNoExceptObj::getErrMsgsCount() == 0)
    {
        ZEL_LOG(INFO, "All tracked initializations successful");
        return;
    }
    ZEL_LOG(ERROR, "CNoExceptObj: Something went wrong");
    CNoExceptObj::logErrorMessages();
}
}  // namespace

void CKoltMain::reportUnhandledException(const char* pszText)
{
    if (pszText != nullptr)
    {
        std::fprintf(stderr, "unhandled exception in main: %s\n", pszText);
        ZEL_LOG(ERROR, "unhandled exception in main: %s", pszText);
    }
    else
    {
        std::fprintf(stderr, "unhandled unknown exception in main\n");
        ZEL_LOG(ERROR, "unhandled unknown exception in main");
    }
}

int CKoltMain::runThreads(const SPlan& plan, CStopRequest& stop, std::chrono::milliseconds pollInterval)
{
    // Index of the stop step in progress. It advances only after an action returns, so after an
    // exception it names the step that threw.
    std::size_t nStopped = 0;
    bool bStopping = false;
    try
    {
        runSteps(plan.aCreate, "Creating");
        reportConstructionFailures();
        runSteps(plan.aStart, "Starting");
        while (!stop.waitFor(pollInterval))
        {
        }
        // Set before the first stop action: only from here on does nStopped say which stop steps
        // must be left out later.
        bStopping = true;
        for (; nStopped < plan.aStop.size(); ++nStopped)
        {
            ZEL_LOG(INFO, "Stopping %s", plan.aStop[nStopped].pszName);
            plan.aStop[nStopped].fnAction();
        }
        ZEL_LOG(INFO, "All threads stopped");
        return 0;
    }
    catch (const std::exception& ex)
    {
        reportUnhandledException(ex.what());
    }
    catch (...)
    {
        reportUnhandledException(nullptr);
    }

    // Threads left running would keep the process alive, or die with it in
    // the middle of a send: stop them as a SIGTERM would. A stop that threw
    // is not tried again.
    const std::size_t nFirstToStop = bStopping ? nStopped + 1 : 0;
    // With the stop order C, A, B and a throw in A, nStopped is 1 and the loop resumes at index 2,
    // B. A throw while creating or starting begins at 0, so stop actions also run for threads that
    // were never created or started.
    for (std::size_t i = nFirstToStop; i < plan.aStop.size(); ++i)
    {
        ZEL_LOG(INFO, "Stopping %s", plan.aStop[i].pszName);
        // Each action has its own try block, so one failing stop does not keep the later ones from
        // running.
        try
        {
            plan.aStop[i].fnAction();
        }
        catch (const std::exception& ex)
        {
            ZEL_LOG(ERROR, "Stopping %s failed: %s", plan.aStop[i].pszName, ex.what());
        }
        catch (...)
        {
            ZEL_LOG(ERROR, "Stopping %s failed", plan.aStop[i].pszName);
        }
    }
    ZEL_LOG(ERROR, "Kolt ends after an unhandled exception; its threads are stopped");
    return EXIT_FAILURE;
}

int CKoltMain::run(const SPlan& plan)
{
    CStopRequest stop;
    CTermSignalTask signalTask;
    try
    {
        installCrashHandlers();
        // Comes before any thread is created: a new thread inherits the signal mask of its
        // creator.
        blockTermSignal();
        signalTask.start(stop);
        lockMemory();
    }
    catch (const std::exception& ex)
    {
        // No thread of the plan exists yet: nothing to stop.
        reportUnhandledException(ex.what());
        return EXIT_FAILURE;
    }
    catch (...)
    {
        reportUnhandledException(nullptr);
        return EXIT_FAILURE;
    }
    return runThreads(plan, stop);
}
}  // namespace Qor_Engine
