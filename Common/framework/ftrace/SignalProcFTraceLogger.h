#pragma once
// The signal processing's marker channel into the kernel trace.

#include "ftrace/FTraceLogger.h"

namespace Qor_Engine
{
class CSignalProcFTraceLogger : public CFTraceLogger
{
};

// The measurement program's logger.
extern CSignalProcFTraceLogger SignalProcFTraceLogger;
}  // namespace Qor_Engine
