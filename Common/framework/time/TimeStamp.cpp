/*
 * Reads the real-time or the monotonic clock through one checked helper and scales the result to
 * whole units, rounding to the nearest. After a failed read the unit getters work on a zero time
 * and so give 0, provided the assertion returns.
 */
#include "TimeStamp.h"

#include "ZelLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
namespace
{
timespec readClock(clockid_t clock)
{
    timespec ts{};
    if (::clock_gettime(clock, &ts) != 0)
    {
        // Fetched before logging, since the logging calls may themselves change errno.
        const char* pszError = std::strerror(errno);
        ZEL_LOG(CRIT, "System Time Read invalid, errno = %s", pszError);
        std::fprintf(stderr, "System Time Read invalid : %s\n", pszError);
        ZEL_ASSERT(0);
        return timespec{};
    }
    return ts;
}

// The unit count must divide 1000000000 evenly. With 1000 units, 1 s and 999600000 ns give 1000 +
// 1000 = 2000, so rounding up carries into the next second.
uint64_t roundedTo(const timespec& ts, uint64_t u64UnitsPerSecond)
{
    const uint64_t u64NsPerUnit = 1000000000ull / u64UnitsPerSecond;
    return static_cast<uint64_t>(ts.tv_sec) * u64UnitsPerSecond +
           (static_cast<uint64_t>(ts.tv_nsec) + u64NsPerUnit / 2) / u64NsPerUnit;
}
}  // namespace

timespec CTimeStamp::GetTimeStampEP()
{
    return readClock(CLOCK_REALTIME);
}

timespec CTimeStamp::GetTimeStampMonotonic()
{
    return readClock(CLOCK_MONOTONIC);
}

uint64_t CTimeStamp::GetUpTimeInUs()
{
    return roundedTo(GetTimeStampMonotonic(), 1000000);
}

uint64_t CTimeStamp::GetUpTimeInMs()
{
    return roundedTo(GetTimeStampMonotonic(), 1000);
}

uint64_t CTimeStamp::GetUpTimeInSec()
{
    return roundedTo(GetTimeStampMonotonic(), 1);
}

uint64_t CTimeStamp::GetEPTimeInMs()
{
    return roundedTo(GetTimeStampEP(), 1000);
}

uint64_t CTimeStamp::GetEPTimeInSec()
{
    return roundedTo(GetTimeStampEP(), 1);
}
}  // namespace Qor_Engine
