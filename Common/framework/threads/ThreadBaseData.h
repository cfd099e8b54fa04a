#pragma once
// The thread table of the running program as the threads see it: the name
// and the queue name of every thread id. The rows themselves are the
// program profile's (ProgramProfile.h), so each program keeps its one table.
//
// The measurement program's queue threads also take their queue depth,
// priority and processor core from here (m_MfQueueSetupTable).

#include "ProgramProfile.h"
#include "threads/ThreadBase.h"
#include "threads/ThreadXID.h"

#include <array>
#include <cstdint>
#include <span>

namespace Qor_Engine
{
class CThreadBaseData
{
public:
    static constexpr const char* m_szUnknownThreadName = "UNKNOWN";
    static constexpr const char* m_szNoneParamName = "---";

    // The running program's rows, indexed by thread id; "UNKNOWN" is the last.
    static std::span<const SThreadInfo> threadInfoTable();

    // The table's name; "UNKNOWN" for an id beyond the table.
    static const char* getThreadName(EThreadXID eId);
    // The table's queue name without the leading "/"; nullptr for a thread
    // without a queue and for an id beyond the table.
    static const char* getQueueName(EThreadXID eId);
    // The parameter's name; "---" from 1094 on.
    static const char* getParamName(unsigned u32Id);

    // What a queue thread of the measurement program passes to its
    // queue-thread constructor (always SCHED_RR). Depth 0: the id has no
    // queue thread of its own.
    struct SQueueSetup
    {
        int32_t i32Depth;
        int32_t i32Priority;
        CThreadBase::EThreadCpuAssignment eCpu;
    };
    static constexpr uint32_t MF_THREAD_COUNT = 31;
    static const std::array<SQueueSetup, MF_THREAD_COUNT> m_MfQueueSetupTable;
};
}  // namespace Qor_Engine
