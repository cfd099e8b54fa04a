/*
 * Hands out one shared queue thread, constructed on the first call.
 */
#include "DSP/StandIns/SignalProcStandIn.h"

namespace Qor_Engine
{
CStandInQueueThread* M8OneWireThreadStandIn()
{
    static CStandInQueueThread threadM8OneWire(M8ONEWIRE);
    return &threadM8OneWire;
}
}  // namespace Qor_Engine
