#pragma once
// The record that travels through the tracer's queue: a traced message with
// its target, send result, queue depth and time stamp, or a command to the
// tracer thread (start or stop, console request, terminate).

#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CTraceMsg
{
public:
    static constexpr uint32_t CMD_START_STOP = 0xFF00AA01;
    static constexpr uint32_t CMD_TRACE = 0xFF00AA02;
    static constexpr uint32_t CMD_CONSOLE_REQUEST = 0xFF00AA03;
    static constexpr uint32_t CMD_TERMINATE = TERMINATE_THREAD;
    // Send result and queue depth: not given.
    static constexpr int32_t NOT_GIVEN = static_cast<int32_t>(0x80000000);
    static constexpr std::size_t SIZE = 64;

    CTraceMsg() = default;
    explicit CTraceMsg(uint32_t u32Cmd) : m_u32Cmd(u32Cmd) {}

    // Microseconds of the monotonic clock.
    static uint64_t getTimestamp();

    // The six words of the message.
    void setMessage(const CStdMsg& msg);
    // Stores a trace copy of h (none for 0 or -1), secrets masked by the
    // parameter id already stored.
    void setTracingPayloadDataBuffer(hheapobj_t h);
    // A trace copy of h, or -1. Unmasked: see maskSecretPayload.
    static hheapobj_t getPreTracingPayloadDataBuffer(hheapobj_t h);
    // Frees the stored copy of a traced message, if any.
    void freeTracingPayloadDataBuffer();
    // Overwrites the bytes of a trace copy that hold a secret of the
    // parameter (a pass phrase, a password or its hash), so that neither the
    // dump nor a data filter can reveal them.
    static void maskSecretPayload(uint32_t u32ParamId, hheapobj_t hCopy);

    // The 64-bit value that a data filter compares: the first 8 data bytes
    // of the copy when the message carried a heap payload (0 without a
    // copy), else message words 4 and 5 (word 5 high).
    uint64_t tracingPayloadData() const;
    // The wire id of the parameter, -1 when it has none or is no parameter.
    static int32_t natpid2intpid(uint32_t u32Id);
    // The trace line, followed by the payload dump when there is a copy.
    std::string traceprint(uint64_t u64Previous, bool bExtended) const;

    // A zeroed record holds no copy either.
    bool hasPayloadCopy() const
    {
        return m_u32Cmd == CMD_TRACE && m_u32Handle != INVALID_PAYLOAD_HEAPOBJECT && m_u32Handle != 0;
    }

    // Fields in their wire order. Words of the message, or of a console
    // request as the console defines them.
    uint64_t m_u64Timestamp = 0;
    uint32_t m_u32Value0 = 0;  // message word 4
    uint32_t m_u32Value1 = 0;  // message word 5
    uint64_t m_u64Data = 0;    // data value of a filter request
    uint32_t m_u32Cmd = 0;
    uint32_t m_u32Target = 0;  // receiving thread, or the destination of a filter request
    uint32_t m_u32Id = 0;      // message word 0, or the pid / queue id of a request
    uint32_t m_u32Ctrl = 0;    // message word 1, or the flags of a request
    uint32_t m_u32Source = 0;  // message word 2, or the source of a filter request
    uint32_t m_u32Client = 0;  // message word 3
    // Payload copy; 1 or 0 in a start or stop; (index << 16) | kind in a
    // console request.
    uint32_t m_u32Handle = 0;
    int32_t m_i32Result = 0;
    int32_t m_i32Depth = 0;
    uint32_t m_u32Reserved = 0;
};
static_assert(sizeof(CTraceMsg) == CTraceMsg::SIZE);
static_assert(offsetof(CTraceMsg, m_u32Value0) == 8 && offsetof(CTraceMsg, m_u64Data) == 16);
static_assert(offsetof(CTraceMsg, m_u32Cmd) == 24 && offsetof(CTraceMsg, m_u32Target) == 28);
static_assert(offsetof(CTraceMsg, m_u32Id) == 32 && offsetof(CTraceMsg, m_u32Client) == 44);
static_assert(offsetof(CTraceMsg, m_u32Handle) == 48 && offsetof(CTraceMsg, m_i32Depth) == 56);
}  // namespace Qor_Engine
