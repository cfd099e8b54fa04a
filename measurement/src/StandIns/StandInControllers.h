#pragma once
// STAND-INS for the controllers and threads of the measurement program that
// are not built yet (see StandInThreads.h). They carry the real
// thread ids, queues and create/start/terminate orders so that the program
// starts and stops as it will with the real ones.

#include "StandIns/StandInThreads.h"

namespace Qor_Engine
{
// The state-of-health ADC thread, which creates and starts the GPS reader.
class CThreadSohAdcDataStandIn : public CStandInQueueThread
{
public:
    CThreadSohAdcDataStandIn();
    int createThread() override;
    void start() override;
    int terminate() override;

private:
    CStandInEventThread m_GpsReader;
};

// The message tracer: trace thread and its console socket thread. Its real
// queue belongs to the tracer, so the stand-in opens none.
}  // namespace Qor_Engine
