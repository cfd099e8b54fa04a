#pragma once
// When the running sound-insulation partition started and when it stopped,
// in ms since 1970-01-01 UTC. The partition control sets the start, the
// final report the stop. Core thread only.

#include <cstdint>

namespace Qor_Engine
{
class CSiPartitionTimes
{
public:
    void setStart(int64_t i64Ms) { m_i64Start = i64Ms; }
    void setStop(int64_t i64Ms) { m_i64Stop = i64Ms; }
    void setStopToNow();
    int64_t start() const { return m_i64Start; }
    int64_t stop() const { return m_i64Stop; }
    // Stop minus start; a stop before the start (the clock was set back)
    // gives 0, never a negative duration in an unsigned word.
    uint32_t durationMs() const;

private:
    int64_t m_i64Start = 0;
    int64_t m_i64Stop = 0;
};

extern CSiPartitionTimes SiPartitionTimes;
}  // namespace Qor_Engine
