/*
 * Forwards the audio code's trace calls to the kernel-trace logger and the overrun recorder.
 */
#include "DSP/Audio/AudioLinks.h"

#include "ftrace/FTraceManager.h"
#include "ftrace/SignalProcFTraceLogger.h"
#include "ftrace/XRunFTraceManager.h"

#include <cstdarg>
#include <cstdio>

namespace Qor_Engine::AudioTrace
{
int Marker(const char* pszFormat, ...)
{
    char szText[CFTraceLogger::LOG_BUFFER_SIZE];
    va_list args;
    va_start(args, pszFormat);
    // Text longer than the buffer is cut, not overrun.
    std::vsnprintf(szText, sizeof(szText), pszFormat, args);
    va_end(args);
    // Passed through "%s" so a percent sign in the finished text is not read as a format.
    return SignalProcFTraceLogger.Log("%s", szText);
}

int EnableXRun()
{
    // The switch is the program's consent to drive the kernel tracer.
    CFTraceManager::OptIn();
    return XRunFTraceManager.Enable();
}

int DumpXRun(int i32Count)
{
    return XRunFTraceManager.Gotcha(i32Count);
}
}  // namespace Qor_Engine::AudioTrace
