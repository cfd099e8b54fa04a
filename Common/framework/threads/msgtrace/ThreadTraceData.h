#pragma once
// The tracer's view of the program's thread table: the trace name of each
// thread, whether the console accepts it as a source or destination name,
// and which threads have a queue whose status the console can show. Built
// once from the program profile; constant afterwards.

#include "threads/ThreadXID.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Qor_Engine
{
struct SThreadTraceInfo
{
    uint32_t u32Id;
    const char* pszTraceName;
    // 0 no console name, 1 valid source name, 2 valid source and destination
    uint32_t u32TraceMode;
    const char* pszQueueName;  // nullptr: no queue
};

class CThreadTraceData
{
public:
    static constexpr const char* m_szUnknownThreadTraceName = "UNKNOWN";

    static std::span<const SThreadTraceInfo> m_ThreadInfoTable();
    static const char* getThreadTraceName(uint32_t u32Id);
    static uint32_t getThreadTraceMode(uint32_t u32Id);

    // The program's "UNKNOWN" id: in a filter it means any thread, as a
    // queue id none.
    static uint32_t anyThread();
    // The id one past "UNKNOWN": a name that is not valid.
    static uint32_t invalidThread() { return anyThread() + 1; }
    // The tracer's and the console's thread ids.
    static uint32_t tracerThread();
    static uint32_t consoleThread();
};

enum EDirection : uint32_t
{
    DIRECTION_SOURCE = 0,
    DIRECTION_DESTINATION = 1,
};

// The source and destination names that the console accepts.
class MsgTraceDirections
{
public:
    static void setupTracingDirections();

    // The names joined by "|", upper case, with "*" (any) last.
    static const std::string& m_strValidSources();
    static const std::string& m_strValidDestinations();
    static std::span<const uint32_t> m_eValidSources();
    static std::span<const uint32_t> m_eValidDestinations();
    static std::size_t m_numOfValidTraceSourceNames() { return m_eValidSources().size(); }
    static std::size_t m_numOfValidTraceDestinationNames() { return m_eValidDestinations().size(); }

    // The thread id of a name of the list, case-insensitive over the whole
    // length; "*" gives any; invalidThread() when nothing matches.
    static uint32_t translateDirection(uint32_t u32Direction, const char* pszText, std::size_t length);
    // The list's name of the id, "UNKNOWN" when it has none.
    static const char* getTraceName(uint32_t u32Direction, uint32_t u32Id);
};

// The queues whose status the console shows.
class MsgTraceQStatus
{
public:
    static void setupTracableQueueNames();

    static const std::string& m_strValidQueues();
    static std::span<const uint32_t> m_eValidQueues();
    static std::size_t m_numOfValidQueueNames() { return m_eValidQueues().size(); }

    // The thread id of a queue name, case-insensitive; anyThread() (none)
    // when nothing matches.
    static uint32_t translateQueueName(const char* pszText, std::size_t length);
    // The name, or an empty text.
    static const char* getQueueName(uint32_t u32Id);
    // The position in the list, or -1.
    static int findItemIndex(uint32_t u32Id);
};
}  // namespace Qor_Engine
