/*
 * Reads the system clock in milliseconds and derives the duration from the stop minus the stored
 * start, so the start has to be set first.
 */
#include "Core/SI/PartitionStartTime.h"

#include "ZelLog.h"

#include <chrono>

namespace Qor_Engine
{
CPartitionStartTime PartitionStartTime;

namespace
{
uint64_t nowMs()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}
}  // namespace

void CPartitionStartTime::setStartToNow()
{
    m_u64Start = nowMs() / 1000 * 1000;
}

void CPartitionStartTime::setStopToNow()
{
    setStop(nowMs());
}

void CPartitionStartTime::setStop(uint64_t u64StopMs)
{
    if (u64StopMs < m_u64Start)
    {
        ZEL_LOG(WARNING, "partition stop %llu ms lies before its start %llu ms: duration 0",
                static_cast<unsigned long long>(u64StopMs), static_cast<unsigned long long>(m_u64Start));
        m_u32Duration = 0;
        return;
    }
    const uint64_t u64Duration = u64StopMs - m_u64Start;
    // Holds the duration at the largest 32-bit value, about 49.7 days. A bare cast would wrap:
    // 0x100000005 ms would become 5.
    m_u32Duration = u64Duration > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(u64Duration);
}
}  // namespace Qor_Engine
