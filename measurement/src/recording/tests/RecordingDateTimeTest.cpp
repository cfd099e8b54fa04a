// Times from outside (a card's files, a client's request) are added and
// subtracted without overflow: the result is the exact one where it fits
// and the nearest end of the range where it does not.

#include "recording/RecordingDateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zeltest
{
namespace recording_date_time_test
{
namespace
{
using Qor_Engine::msAfter;
using Qor_Engine::msBetween;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
// The exact result in two's complement over two 64-bit words: the board's
// 32-bit ARM has no 128-bit integer.
struct Wide
{
    int64_t i64High;
    uint64_t u64Low;

    explicit Wide(int64_t i64) : i64High(i64 < 0 ? -1 : 0), u64Low(static_cast<uint64_t>(i64)) {}
    Wide(int64_t i64H, uint64_t u64L) : i64High(i64H), u64Low(u64L) {}

    Wide operator+(const Wide& other) const
    {
        const uint64_t u64 = u64Low + other.u64Low;
        const uint64_t u64Carry = u64 < u64Low ? 1 : 0;
        return {static_cast<int64_t>(static_cast<uint64_t>(i64High) + static_cast<uint64_t>(other.i64High) + u64Carry),
                u64};
    }
    Wide operator-(const Wide& other) const
    {
        const uint64_t u64Low2 = ~other.u64Low + 1;
        const uint64_t u64High2 = ~static_cast<uint64_t>(other.i64High) + (u64Low2 == 0 ? 1 : 0);
        return *this + Wide(static_cast<int64_t>(u64High2), u64Low2);
    }
};

// The exact result clamped to the 64-bit range.
int64_t clamped(const Wide& value)
{
    constexpr uint64_t kSign = uint64_t{1} << 63;
    if (value.i64High > 0 || (value.i64High == 0 && value.u64Low >= kSign))
        return kMax;
    if (value.i64High < -1 || (value.i64High == -1 && value.u64Low < kSign))
        return kMin;
    return static_cast<int64_t>(value.u64Low);
}

TEST(RecordingDateTimeTest, DifferencesAndSumsOfTimesSaturate)
{
    const int64_t kJune3rd2024Noon = 1717416000000LL;
    const int64_t values[] = {0, 1, -1, 60000, kJune3rd2024Noon, -kJune3rd2024Noon, kMax, kMax - 49, kMin, kMin + 1};
    for (int64_t a : values)
        for (int64_t b : values)
        {
            SCOPED_TRACE(std::to_string(a) + ", " + std::to_string(b));
            EXPECT_EQ(msBetween(a, b), clamped(Wide(a) - Wide(b)));
            EXPECT_EQ(msAfter(a, b), clamped(Wide(a) + Wide(b)));
        }
}
}  // namespace
}  // namespace recording_date_time_test
}  // namespace zeltest
