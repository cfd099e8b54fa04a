#pragma once
// When a sound-insulation partition started and how
// long it ran: the start in ms since 1970-01-01 UTC (whole seconds), the
// duration in ms once it stopped. Core thread only.

#include <cstdint>

namespace Qor_Engine
{
class CPartitionStartTime
{
public:
    void setStartToNow();
    // The duration up to now. A stop before the start (the clock was set
    // back) stores 0, never a negative duration in an unsigned word.
    void setStopToNow();
    void set(uint64_t u64StartMs) { m_u64Start = u64StartMs; }
    uint64_t get() const { return m_u64Start; }
    uint32_t getTimeSinceStart() const { return m_u32Duration; }
    void clear() { *this = CPartitionStartTime(); }
    // The duration between the start and the given stop (ms since 1970).
    void setStop(uint64_t u64StopMs);

private:
    uint64_t m_u64Start = 0;
    uint32_t m_u32Duration = 0;
};

extern CPartitionStartTime PartitionStartTime;
}  // namespace Qor_Engine
