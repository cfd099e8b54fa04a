#pragma once
// The date and time columns of the measurement files: "YYYY-MM-DD" and
// "hh:mm:ss" of a time in milliseconds since 1970, in UTC or local time.

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>

namespace Qor_Engine
{
// Each buffer holds at least 16 characters.
inline void recordingDateTime(int64_t i64Ms, bool bUtc, char* pszDate, char* pszTime)
{
    const time_t t = static_cast<time_t>(i64Ms / 1000);
    tm bt{};
    if (bUtc)
        gmtime_r(&t, &bt);
    else
        localtime_r(&t, &bt);
    std::snprintf(pszDate, 16, "%04u-%02u-%02u", static_cast<unsigned>(bt.tm_year + 1900) % 10000,
                  static_cast<unsigned>(bt.tm_mon + 1) % 100, static_cast<unsigned>(bt.tm_mday) % 100);
    std::snprintf(pszTime, 16, "%02u:%02u:%02u", static_cast<unsigned>(bt.tm_hour) % 100,
                  static_cast<unsigned>(bt.tm_min) % 100, static_cast<unsigned>(bt.tm_sec) % 100);
}

// The times of a stored file and of a client's request come from outside:
// their differences and sums saturate instead of overflowing, so that a
// damaged header gives some time rather than undefined arithmetic.
inline int64_t msBetween(int64_t i64Later, int64_t i64Earlier)
{
    int64_t i64 = 0;
    if (__builtin_sub_overflow(i64Later, i64Earlier, &i64))
        return i64Later < i64Earlier ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return i64;
}

inline int64_t msAfter(int64_t i64Time, int64_t i64Offset)
{
    int64_t i64 = 0;
    if (__builtin_add_overflow(i64Time, i64Offset, &i64))
        return i64Offset < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return i64;
}
}  // namespace Qor_Engine
