#include "threads/msgtrace/MsgTracingItf.h"

#include "ZelLog.h"
#include "threads/StdMsg.h"
#include "threads/msgtrace/MsgTracing.h"
#include "threads/msgtrace/ThreadTraceData.h"

#include <ctime>

namespace Qor_Engine
{
namespace
{
// The tracer when tracing is on, else nullptr: the only cost of a hook while
// tracing is off.
CMsgTracing* tracingOn()
{
    CMsgTracing* pTracer = CMsgTracing::active();
    return pTracer != nullptr && pTracer->filter().isTracingOn() ? pTracer : nullptr;
}

int postRecord(CMsgTracing& tracer, const CStdMsg& msg, uint32_t u32Target, hheapobj_t hCopy, int iResult,
               long lDepth, uint64_t u64Timestamp)
{
    // The sender MAIN (0) is a valid source; ids from UNKNOWN on are not.
    ZEL_ASSERT(msg.source() < CThreadTraceData::anyThread(),
               "tmsg.source() < static_cast<uint32_t>(treadxidLastEntry) && "
               "tmsg.source() >= static_cast<uint32_t>(threadxidBaseId)");
    CTraceMsg rec(CTraceMsg::CMD_TRACE);
    rec.setMessage(msg);
    rec.m_u64Timestamp = u64Timestamp;
    rec.m_u32Target = u32Target;
    rec.m_u32Handle = hCopy;
    rec.m_i32Result = iResult;
    rec.m_i32Depth = lDepth == CTraceMsg::NOT_GIVEN ? CTraceMsg::NOT_GIVEN : static_cast<int32_t>(lDepth);
    return tracer.send(rec);
}

hheapobj_t takeCopy(CMsgTracing& tracer, const CStdMsg& msg)
{
    if (!tracer.filter().isPayloadCopyNeeded() || !msg.hasPayload())
        return hheapobj_t();
    const hheapobj_t hCopy = CTraceMsg::getPreTracingPayloadDataBuffer(msg.hheapobj());
    CTraceMsg::maskSecretPayload(msg.id(), hCopy);
    return hCopy;
}
}  // namespace

uint64_t MsgTracingItf::GetTraceMsgTimeStamp()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

hheapobj_t MsgTracingItf::PreTraceMessagePEx(const CStdMsg& msg)
{
    CMsgTracing* pTracer = tracingOn();
    return pTracer != nullptr ? takeCopy(*pTracer, msg) : hheapobj_t();
}

int MsgTracingItf::TraceMessagePEx(const CStdMsg& msg, uint32_t u32Target, hheapobj_t hCopy, int iResult,
                                   long lDepth, uint64_t u64Timestamp)
{
    CMsgTracing* pTracer = tracingOn();
    if (pTracer == nullptr)
    {
        hCopy.free();
        return 0;
    }
    return postRecord(*pTracer, msg, u32Target, hCopy, iResult, lDepth, u64Timestamp);
}

int MsgTracingItf::TraceMessageP(const CStdMsg& msg, uint32_t u32Target, int iResult, long lDepth,
                                 uint64_t u64Timestamp)
{
    CMsgTracing* pTracer = tracingOn();
    if (pTracer == nullptr)
        return 0;
    return postRecord(*pTracer, msg, u32Target, takeCopy(*pTracer, msg), iResult, lDepth, u64Timestamp);
}

int MsgTracingItf::TraceMessage(const CStdMsg& msg, uint32_t u32Target)
{
    return TraceMessageP(msg, u32Target, CTraceMsg::NOT_GIVEN, CTraceMsg::NOT_GIVEN, GetTraceMsgTimeStamp());
}
}  // namespace Qor_Engine
