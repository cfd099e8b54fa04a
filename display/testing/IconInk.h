#pragma once
// The ink an icon adds to a render: the share of an area's pixels that
// differ between a render with the icon and one of the same views without
// it. 0 is nothing drawn; near 1 is a block that fills the area, as a
// missing picture was.

#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace displaytest
{
inline double addedInk(const KitPngImage& with, const KitPngImage& without, KitRect area)
{
    if (with.Width != without.Width || with.Height != without.Height)
        return 0.0;
    int32_t iInk = 0;
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            iInk += std::memcmp(with.At(x, y), without.At(x, y), 3) != 0;
    return static_cast<double>(iInk) / ((area.Point2.X - area.Point1.X) * (area.Point2.Y - area.Point1.Y));
}

// An icon's ink lies between these shares of its area: a glyph, neither
// nothing nor a block.
inline constexpr double kLeastIconInk = 0.02;
inline constexpr double kMostIconInk = 0.8;

// For EXPECT_TRUE: the share is a glyph's.
inline ::testing::AssertionResult looksLikeAnIcon(double fShare)
{
    if (fShare <= kLeastIconInk)
        return ::testing::AssertionFailure() << "nothing drawn (ink share " << fShare << ")";
    if (fShare >= kMostIconInk)
        return ::testing::AssertionFailure() << "a block (ink share " << fShare << ")";
    return ::testing::AssertionSuccess();
}
}  // namespace displaytest
