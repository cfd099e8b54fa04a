#pragma once
// STAND-IN for the two threads that the signal-processing thread starts and
// stops with it, the M8 one-wire thread and the DSP worker: queue threads
// that take and drop their messages (see StandIns/StandInThreads.h). Delete
// each when its thread lands.

#include "StandIns/StandInThreads.h"

namespace Qor_Engine
{
// Built on first use, each by this unit.
CStandInQueueThread* M8OneWireThreadStandIn();
CStandInQueueThread* DspWorkerThreadStandIn();
}  // namespace Qor_Engine
