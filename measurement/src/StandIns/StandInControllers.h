#pragma once
// STAND-INS for the controllers and threads of the measurement program that
// are not built yet (see StandInThreads.h). They carry the real
// thread ids, queues and create/start/terminate orders so that the program
// starts and stops as it will with the real ones.

#include "StandIns/StandInThreads.h"

namespace Qor_Engine
{
// The message tracer: trace thread and its console socket thread. Its real
// queue belongs to the tracer, so the stand-in opens none.
}  // namespace Qor_Engine
