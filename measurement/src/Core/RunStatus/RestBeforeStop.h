#pragma once
// A stop signal (Ctrl-C, SIGTERM, the terminal closed) ends a running
// measurement as a stop from the display would before any thread stops:
// the measurement is stopped and saved without asking, its logs and report
// are closed with their checksum sections and the result file is written.
// Stopping the threads at once instead would leave only open logs behind.
//
// main asks the core thread, which owns the measurement state, with a
// message of its own and waits until the silent stop has finished; the core
// thread answers through a finishing step.

#include <chrono>
#include <cstdint>

namespace Qor_Engine
{
// Word 0 of the core thread's request; beside TERMINATE_THREAD, outside the
// parameter numbers, never sent over a socket.
constexpr uint32_t CORE_REST_BEFORE_STOP = 0xFF00CDC1;

class CRestBeforeStop
{
public:
    // main: sends the request to the core thread and waits until the
    // measurement is at rest. False after the time (the core thread never
    // ran, or the stop hung): the threads are stopped all the same.
    static bool bringToRest(std::chrono::milliseconds timeout);

    // Core thread: starts the silent stop with the answer as its finishing
    // step. A silent stop that runs already (a shutdown request) finishes
    // with its own step, and the answer follows once it is done.
    static void handleRequest();
    // Core thread: called whenever a silent stop may have advanced.
    static void onSilentStopAdvanced();
};
}  // namespace Qor_Engine
