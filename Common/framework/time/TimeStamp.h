#pragma once
// The real-time and the monotonic clock as plain numbers.

#include <cstdint>
#include <ctime>

namespace Qor_Engine
{
class CTimeStamp
{
public:
    // A failed read gives zero, is logged at CRIT and raises an assertion.
    static timespec GetTimeStampEP();
    static timespec GetTimeStampMonotonic();

    // Monotonic clock, rounded to the nearest unit.
    static uint64_t GetUpTimeInUs();
    static uint64_t GetUpTimeInMs();
    static uint64_t GetUpTimeInSec();

    // Real-time clock since 1970-01-01 UTC, rounded to the nearest unit.
    static uint64_t GetEPTimeInMs();
    static uint64_t GetEPTimeInSec();
};
}  // namespace Qor_Engine
