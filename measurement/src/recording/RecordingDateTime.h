#pragma once
// The date and time columns of the measurement files: "YYYY-MM-DD" and
// "hh:mm:ss" of a time in milliseconds since 1970, in UTC or local time.

#include <cstdint>
#include <cstdio>
#include <ctime>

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
}  // namespace Qor_Engine
