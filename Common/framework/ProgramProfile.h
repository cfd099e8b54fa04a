#pragma once
// What differs between the three service programs that share the framework:
// thread table, payload-heap size, trace port and file names. Each program
// (and each test executable) links exactly one definition of programProfile(),
// normally a one-liner returning one of the profiles below. The function must
// be usable during static initialisation, so the profiles are constants.

#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
struct SThreadInfo
{
    uint32_t u32Id;
    const char* pszName;
    const char* pszQueueName;  // nullptr: the thread has no queue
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

    EThreadXID unknownThread() const { return static_cast<EThreadXID>(u32ThreadCount - 1); }
    // The id of a thread by its table name; unknownThread() when absent.
    EThreadXID threadByName(const char* pszName) const;
};

extern const SProgramProfile g_MeasurementProfile;
extern const SProgramProfile g_SystemServiceProfile;
extern const SProgramProfile g_RemoteServiceProfile;

// Defined once per executable.
const SProgramProfile& programProfile();
}  // namespace Qor_Engine
