#pragma once
// Value types of the kit: points, rectangles and colours. Part of the rte
// group; include "kit/rte/Rte.h".

#include <cstdint>

// Pixels, x to the right, y downwards.
struct KitPoint
{
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const KitPoint&, const KitPoint&) = default;
};

// Right and bottom edges exclusive: (10, 20)-(110, 70) covers 100 x 50 pixels.
struct KitRect
{
    KitPoint Point1;
    KitPoint Point2;
    friend bool operator==(const KitRect&, const KitRect&) = default;
};

// A colour; as one word it is 0xAABBGGRR (red in the lowest byte).
struct KitColor
{
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Alpha = 0;

    static constexpr KitColor FromWord(uint32_t u32Word) noexcept
    {
        return {static_cast<uint8_t>(u32Word), static_cast<uint8_t>(u32Word >> 8), static_cast<uint8_t>(u32Word >> 16),
                static_cast<uint8_t>(u32Word >> 24)};
    }
    constexpr uint32_t Word() const noexcept
    {
        return uint32_t(Red) | uint32_t(Green) << 8 | uint32_t(Blue) << 16 | uint32_t(Alpha) << 24;
    }
    friend bool operator==(const KitColor&, const KitColor&) = default;
};
