/*
 * Holds the one shared pair of partition times and turns it into a duration limited to 32 bits.
 */
#include "Core/SI/SiPartitionTimes.h"

#include <chrono>

namespace Qor_Engine
{
CSiPartitionTimes SiPartitionTimes;

void CSiPartitionTimes::setStopToNow()
{
    m_i64Stop = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
}

uint32_t CSiPartitionTimes::durationMs() const
{
    if (m_i64Stop <= m_i64Start)
        return 0;
    const int64_t i64Duration = m_i64Stop - m_i64Start;
    // Beyond about 49.7 days the largest word is returned instead of wrapping round.
    return i64Duration > 0xFFFFFFFFll ? 0xFFFFFFFFu : static_cast<uint32_t>(i64Duration);
}
}  // namespace Qor_Engine
