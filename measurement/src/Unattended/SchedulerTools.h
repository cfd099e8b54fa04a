#pragma once
// Local times of day as UTC instants, for the daily measurement window and
// the CIC schedule. "Local" takes the UTC offset of now; the next day's
// instant moves by 23 h or 25 h across a summer/winter time change.
//
// All instants are seconds since 1970-01-01 UTC. The clock is the system's
// unless a test puts its own here.

#include <cstdint>

namespace Qor_Engine
{
class CSchedulerTools
{
public:
    static constexpr int64_t SECONDS_PER_DAY = 86400;

    // Milliseconds since 1970-01-01 UTC; nullptr gives the system clock back.
    using FnNowMs = int64_t (*)();
    static void setClock(FnNowMs pfnNowMs);
    static int64_t nowMs();
    static int64_t now() { return nowMs() / 1000; }

    // The instant of that local time of day today.
    static int64_t getTodaysUtcTime(uint32_t u32SecondsOfDay);
    static int64_t getSameTimeNextDay(int64_t i64Time);
    static uint32_t getSecondsSinceMidnightOfNow();
    static int64_t getUtcOfTodayMidnight();
    static int64_t getUtcOfNextMidnight();
};
}  // namespace Qor_Engine
