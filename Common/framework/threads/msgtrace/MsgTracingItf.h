#pragma once
// What the senders of a service program see of the message tracer: the
// trace time stamp and the hooks around every queue post and datagram send.
//
// A sender calls, in this order: GetTraceMsgTimeStamp, PreTraceMessagePEx,
// its send, TraceMessagePEx. While tracing is off each hook costs one flag
// test; while it is on, a 64-byte record is posted without waiting, and all
// formatting and filtering happen in the tracer thread.

#include "threads/MsgPayloadHeap.h"

#include <cstdint>

namespace Qor_Engine
{
class CStdMsg;

class MsgTracingItf
{
public:
    // Microseconds of the monotonic clock; the time base of every trace line
    // and of the log lines that refer to a trace.
    static uint64_t GetTraceMsgTimeStamp();

    // Before the send, because a successful send hands the payload to the
    // receiver: a copy of the payload's start (secrets masked) when tracing
    // is on, a copy is needed and the message carries a heap payload; else
    // -1.
    static hheapobj_t PreTraceMessagePEx(const CStdMsg& msg);
    // After the send: posts the record of the message, its target, the copy,
    // the send result and the queue depth (CTraceMsg::NOT_GIVEN for none).
    // With tracing off returns 0 and frees the copy; else the post's result.
    static int TraceMessagePEx(const CStdMsg& msg, uint32_t u32Target, hheapobj_t hCopy, int iResult, long lDepth,
                               uint64_t u64Timestamp);
    // As TraceMessagePEx, taking the copy itself after the send.
    static int TraceMessageP(const CStdMsg& msg, uint32_t u32Target, int iResult, long lDepth, uint64_t u64Timestamp);
    // As TraceMessageP with the current time and neither result nor depth.
    static int TraceMessage(const CStdMsg& msg, uint32_t u32Target);
};
}  // namespace Qor_Engine
