#pragma once
// The thread table of the running program as the threads see it: the name,
// the queue name and the queue set-up of every thread id. The rows themselves
// are the program profile's (ProgramProfile.h), so each program keeps its one
// table.

#include "ProgramProfile.h"
#include "threads/ThreadBase.h"
#include "threads/ThreadXID.h"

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

    // What the program's queue thread of the id passes to its queue-thread
    // constructor (always SCHED_RR). Depth 0: the id has no queue thread of
    // its own, as has an id beyond the table.
    struct SQueueSetup
    {
        int32_t i32Depth;
        int32_t i32Priority;
        CThreadBase::EThreadCpuAssignment eCpu;
    };
    static SQueueSetup queueSetup(EThreadXID eId);
};
}  // namespace Qor_Engine
