#pragma once
// Pixel probes of the display programs' frames as the end-to-end tests read
// them from PNG snapshots: whether two points have one colour, whether a
// point is white, and which columns of an area carry ink.

#include "kit/testing/KitHarness.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace displaytest
{
inline bool same(const KitPngImage& image, KitPoint a, KitPoint b)
{
    return std::memcmp(image.At(a.X, a.Y), image.At(b.X, b.Y), 3) == 0;
}

inline bool white(const KitPngImage& image, KitPoint at)
{
    const uint8_t* p = image.At(at.X, at.Y);
    return p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF;
}

// The first and last column inside the area whose pixels differ from the
// background point's, or {-1, -1}.
inline std::pair<int32_t, int32_t> inkColumns(const KitPngImage& image, KitRect area, KitPoint background)
{
    int32_t iFirst = -1;
    int32_t iLast = -1;
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            if (!same(image, {x, y}, background))
            {
                iFirst = iFirst < 0 ? x : std::min(iFirst, x);
                iLast = std::max(iLast, x);
            }
    return {iFirst, iLast};
}
}  // namespace displaytest
