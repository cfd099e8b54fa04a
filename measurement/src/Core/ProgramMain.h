#pragma once
// How the measurement program comes up and goes down: the creation of every
// thread, the start and stop orders, and the body of main.

#include <span>

namespace Qor_Engine
{
// One step of the start or the stop: a name for the log (none for a step
// that logs for itself) and its action.
struct SLifecycleStep
{
    const char* pszName;
    void (*pfnAction)();
};

// Creates every thread; a created thread waits until it is started.
void createStaticThreads();
// Message tracing, the sensor interface, then the program's threads in the
// order that lets each find its peers running.
std::span<const SLifecycleStep> startSteps();
// The ordered stop; the display controller and the periodic events are last.
std::span<const SLifecycleStep> stopSteps();
void startStaticThreads();
void stopStaticThreads();

// Logs "All tracked initializations successful", or "CNoExceptObj: Something
// went wrong" with every collected construction error.
void reportConstructionResult();

// The whole of main: returns 0 after a SIGTERM and the ordered stop.
int runZelNonTA();
}  // namespace Qor_Engine
