#pragma once
// The trace-marker channel: each Log() becomes one marker line in the
// kernel trace, next to the events it explains.
//
// Marker lines come from several threads (signal processing, audio input,
// post-processing); each is one write to the marker, and the first Log of
// any of them opens it.

#include "ftrace/FTraceManager.h"

#include <atomic>

namespace Qor_Engine
{
class CFTraceLogger : public CFTraceManager
{
public:
    static constexpr unsigned LOG_BUFFER_SIZE = 256;  // at most 255 characters a marker

    CFTraceLogger() = default;
    ~CFTraceLogger() override;

    // Opens the trace marker; when that succeeded, switches on the event
    // "printk" and the tracer. The descriptor, or the negative errno of the
    // failed open (the marker then stays closed and the next Log tries
    // again).
    virtual int Init();
    // One marker line, cut at 255 characters. 0, or -2 (nothing written)
    // when the trace marker cannot be opened.
    virtual int Log(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

protected:
    std::atomic<int> m_i32TraceMarkerFd{-1};
};
}  // namespace Qor_Engine
