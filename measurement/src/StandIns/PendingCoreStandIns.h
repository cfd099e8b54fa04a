#pragma once
// STAND-IN bodies of the run-status manager, the silent stop, the start time
// and the measurement screens' focus manager, whose headers are in place but
// whose own work has not landed yet: no measurement runs (unless a test says
// so), a silent stop finishes at once, the screen stack only keeps its
// layers. Delete each body here when its class lands.

#include <atomic>

namespace Qor_Engine
{
// What isMeasurementRunning() answers until the manager lands.
extern std::atomic<bool> g_bPendingStandInMeasurementRunning;
}  // namespace Qor_Engine
