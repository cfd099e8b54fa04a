// STAND-IN for the kernel-trace marker writer of the signal processing
// (SignalProcFTraceLogger) and the overrun recorder (XRunFTraceManager),
// which are not in the framework yet: nothing is traced. Replace the bodies
// with SignalProcFTraceLogger.Log, XRunFTraceManager.Enable and
// XRunFTraceManager.Gotcha when they land.

#include "DSP/Audio/AudioLinks.h"

namespace Qor_Engine::AudioTrace
{
int Marker(const char* pszFormat, ...)
{
    (void)pszFormat;
    return -2;
}

int EnableXRun()
{
    return 0;
}

int DumpXRun(int i32Count)
{
    (void)i32Count;
    return 0;
}
}  // namespace Qor_Engine::AudioTrace
