// Times from outside (a card's files, a client's request) are added and
// subtracted without overflow: the result is the exact one where it fits
// and the nearest end of the range where it does not.

#include "recording/RecordingDateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zeltest
{
namespace
{
using Qor_Engine::msAfter;
using Qor_Engine::msBetween;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
__extension__ typedef __int128 Wide;

// The exact result in 128 bits, clamped to the 64-bit range.
int64_t clamped(Wide value)
{
    return value > kMax ? kMax : value < kMin ? kMin : static_cast<int64_t>(value);
}

TEST(RecordingDateTimeTest, DifferencesAndSumsOfTimesSaturate)
{
    const int64_t kJune3rd2024Noon = 1717416000000LL;
    const int64_t values[] = {0, 1, -1, 60000, kJune3rd2024Noon, -kJune3rd2024Noon, kMax, kMax - 49, kMin, kMin + 1};
    for (int64_t a : values)
        for (int64_t b : values)
        {
            SCOPED_TRACE(std::to_string(a) + ", " + std::to_string(b));
            EXPECT_EQ(msBetween(a, b), clamped(static_cast<Wide>(a) - b));
            EXPECT_EQ(msAfter(a, b), clamped(static_cast<Wide>(a) + b));
        }
}
}  // namespace
}  // namespace zeltest
