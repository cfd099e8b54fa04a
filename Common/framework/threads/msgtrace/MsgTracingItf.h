#pragma once
// What the senders of a service program see of the message tracer: the
// trace time stamp and the hooks around every queue post and datagram send.

#include <cstdint>

namespace Qor_Engine
{
class MsgTracingItf
{
public:
    // Microseconds of the monotonic clock; the time base of every trace line
    // and of the log lines that refer to a trace.
    static uint64_t GetTraceMsgTimeStamp();
};
}  // namespace Qor_Engine
