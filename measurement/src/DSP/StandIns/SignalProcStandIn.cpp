#include "DSP/StandIns/SignalProcStandIn.h"

namespace Qor_Engine
{
CStandInQueueThread* M8OneWireThreadStandIn()
{
    static CStandInQueueThread threadM8OneWire(M8ONEWIRE);
    return &threadM8OneWire;
}

CStandInQueueThread* DspWorkerThreadStandIn()
{
    static CStandInQueueThread ThrdDSPWorker(DSPWORKER);
    return &ThrdDSPWorker;
}

CThrdSignalProcStandIn::CThrdSignalProcStandIn() : CStandInQueueThread(DSP) {}

int CThrdSignalProcStandIn::createThread()
{
    const int iM8 = M8OneWireThreadStandIn()->createThread();
    const int iDsp = CStandInQueueThread::createThread();
    const int iWorker = DspWorkerThreadStandIn()->createThread();
    return iM8 != 0 ? iM8 : (iDsp != 0 ? iDsp : iWorker);
}

void CThrdSignalProcStandIn::start()
{
    M8OneWireThreadStandIn()->start();
    DspWorkerThreadStandIn()->start();
    CStandInQueueThread::start();
}

int CThrdSignalProcStandIn::terminate()
{
    const int iM8 = M8OneWireThreadStandIn()->terminate();
    const int iWorker = DspWorkerThreadStandIn()->terminate();
    const int iDsp = CStandInQueueThread::terminate();
    return iM8 != 0 ? iM8 : (iWorker != 0 ? iWorker : iDsp);
}
}  // namespace Qor_Engine
