#pragma once
// STAND-IN for the M8 one-wire thread, which the signal-processing thread
// starts and stops with it: a queue thread that takes and drops its messages
// (see StandIns/StandInThreads.h). Delete it when its thread lands.

#include "StandIns/StandInThreads.h"

namespace Qor_Engine
{
// Built on first use, by this unit.
CStandInQueueThread* M8OneWireThreadStandIn();
}  // namespace Qor_Engine
