#pragma once
// What differs between the service programs that share the framework: thread
// table, payload-heap size, trace port and file names, settings database.
// Each program (and each test executable) links exactly one definition of
// programProfile(), kept with the program's own sources; the framework holds
// no program's table. The function must be usable during static
// initialisation, so the profiles are constants.

#include "threads/ThreadXID.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
struct SThreadInfo
{
    uint32_t u32Id;
    const char* pszName;
    const char* pszQueueName;  // nullptr: the thread has no queue
    // The trace console accepts the name: 0 not at all, 1 as a source, 2 as
    // a source and a destination.
    uint32_t u32TraceMode;
    // What the program's queue thread of the id passes to its queue-thread
    // constructor (always SCHED_RR). Depth 0: no queue thread opens the
    // queue (a thread without one, or a queue that another object owns).
    int32_t i32QueueDepth;
    int32_t i32QueuePriority;
    uint32_t u32QueueCpu;  // CThreadBase::EThreadCpuAssignment
};

struct SProgramProfile
{
    const char* pszProgramName;
    uint32_t u32HeapBlocks;           // 4096-byte blocks of the payload heap
    const SThreadInfo* pThreadInfo;   // dense, indexed by EThreadXID
    uint32_t u32ThreadCount;          // "UNKNOWN" is the last id
    uint16_t u16TraceConsolePort;     // before ZEL_PORT_OFFSET
    const char* pszTraceCfgFile;
    const char* pszTraceLogFile;
    const char* pszSettingsDatabase;  // nullptr: the program keeps none

    EThreadXID unknownThread() const { return static_cast<EThreadXID>(u32ThreadCount - 1); }
    // The id of a thread by its table name; unknownThread() when absent.
    EThreadXID threadByName(const char* pszName) const;
};

// A table is dense when row i holds thread id i; every program checks its
// own at compile time.
template <std::size_t N>
constexpr bool isDenseThreadTable(const SThreadInfo (&a)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (a[i].u32Id != i)
            return false;
    return true;
}

// Defined once per executable, next to the program's thread table.
const SProgramProfile& programProfile();
}  // namespace Qor_Engine
