#pragma once
// STAND-IN for the signal-processing thread and the two threads it starts
// and stops with it, the M8 one-wire thread and the DSP worker: queue threads
// that take and drop their messages (see StandIns/StandInThreads.h). Delete
// it when the signal-processing thread lands.

#include "StandIns/StandInThreads.h"

namespace Qor_Engine
{
// The DSP queue thread; as the signal-processing controller it also creates,
// starts and terminates the M8 one-wire thread and the DSP worker.
class CThrdSignalProcStandIn : public CStandInQueueThread
{
public:
    CThrdSignalProcStandIn();
    // M8 one-wire, DSP, DSP worker.
    int createThread() override;
    // M8 one-wire, DSP worker, DSP.
    void start() override;
    // M8 one-wire, DSP worker, DSP.
    int terminate() override;
};

// Built on first use, each by this unit.
CStandInQueueThread* M8OneWireThreadStandIn();
CStandInQueueThread* DspWorkerThreadStandIn();
}  // namespace Qor_Engine
