#pragma once
// A wall clock the tests of the DSP time set by hand; the time zone comes
// from the shared ScopedTz.h.

#include "ScopedTz.h"

#include <ctime>

namespace zeltest
{
// A wall clock the test sets.
struct CFakeWallClock
{
    static inline timespec m_Now{};
    static timespec now() { return m_Now; }
    static void set(long long i64Seconds, long i64Nanoseconds = 0)
    {
        m_Now.tv_sec = static_cast<time_t>(i64Seconds);
        m_Now.tv_nsec = i64Nanoseconds;
    }
};
}  // namespace zeltest
