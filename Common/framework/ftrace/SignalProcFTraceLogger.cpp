/*
 * Defines the signal processing's shared marker logger, whose first Log opens the marker.
 */
#include "ftrace/SignalProcFTraceLogger.h"

namespace Qor_Engine
{
CSignalProcFTraceLogger SignalProcFTraceLogger;
}  // namespace Qor_Engine
