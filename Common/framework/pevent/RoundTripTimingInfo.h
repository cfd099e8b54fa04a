#pragma once
// Time stamps of one message round trip, for measuring how long the
// answers of another thread or program take.

#include <cstdint>
#include <cstring>

namespace Qor_Engine
{
struct CRoundTripTimingInfo
{
    static constexpr unsigned TIMESTAMP_N = 16;

    uint32_t u32Count;
    uint64_t au64Timestamps[TIMESTAMP_N];  // monotonic microseconds

    void Init()
    {
        u32Count = 0;
        ClearTimestamps();
    }
    void ClearTimestamps() { std::memset(au64Timestamps, 0, sizeof(au64Timestamps)); }
};
static_assert(sizeof(CRoundTripTimingInfo::au64Timestamps) == 128);
}  // namespace Qor_Engine
