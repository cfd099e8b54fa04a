#pragma once
// Hand-made TEDS pages for the tests, written field by field at the bit
// positions of the memory layout (least significant bit first), with no help
// from the coder under test.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zeltest
{
inline void putBits(uint8_t* pu8Page, unsigned uPos, unsigned uWidth, uint64_t u64Value)
{
    for (unsigned i = 0; i < uWidth; ++i)
    {
        const unsigned uBit = uPos + i;
        if ((u64Value >> i) & 1u)
            pu8Page[uBit / 8] |= static_cast<uint8_t>(1u << (uBit % 8));
        else
            pu8Page[uBit / 8] &= static_cast<uint8_t>(~(1u << (uBit % 8)));
    }
}

inline uint64_t getBits(const uint8_t* pu8Page, unsigned uPos, unsigned uWidth)
{
    uint64_t u64 = 0;
    for (unsigned i = 0; i < uWidth; ++i)
        u64 |= static_cast<uint64_t>((pu8Page[(uPos + i) / 8] >> ((uPos + i) % 8)) & 1u) << i;
    return u64;
}

// The fields of page 0, as the memory layout lists them.
struct SPage0Fields
{
    uint32_t u32Manufacturer = 95;
    uint32_t u32Model = 4201;
    uint32_t u32VersionLetter = 2;  // Chr5 'B'
    uint32_t u32VersionNumber = 7;
    uint32_t u32Serial = 123456;
    uint32_t u32Selector = 0;
    uint32_t u32TemplateId = 27;
    uint32_t u32SensitivityCode = 42590;  // 0.05 V/Pa
    uint32_t u32SecondCode = 10;
    uint32_t u32Phantom = 0;
    uint32_t u32Reserved2 = 0;
    uint32_t u32Flag = 1;
    uint32_t u32Days = 9560;  // 2024-03-05
    uint32_t au32Initials[3] = {11, 1, 1};  // "KA", capsule 'A'
    uint32_t u32Period = 365;
    uint32_t u32Status = 'G';
};

inline std::vector<uint8_t> page0(const SPage0Fields& f)
{
    std::vector<uint8_t> page(32, 0);
    uint8_t* p = page.data();
    putBits(p, 0, 14, f.u32Manufacturer);
    putBits(p, 14, 15, f.u32Model);
    putBits(p, 29, 5, f.u32VersionLetter);
    putBits(p, 34, 6, f.u32VersionNumber);
    putBits(p, 40, 24, f.u32Serial);
    putBits(p, 64, 2, f.u32Selector);
    putBits(p, 66, 8, f.u32TemplateId);
    putBits(p, 75, 16, f.u32SensitivityCode);
    putBits(p, 91, 8, f.u32SecondCode);
    putBits(p, 99, 2, f.u32Phantom);
    putBits(p, 101, 2, f.u32Reserved2);
    putBits(p, 103, 1, f.u32Flag);
    putBits(p, 104, 16, f.u32Days);
    putBits(p, 120, 5, f.au32Initials[0]);
    putBits(p, 125, 5, f.au32Initials[1]);
    putBits(p, 130, 5, f.au32Initials[2]);
    putBits(p, 135, 12, f.u32Period);
    putBits(p, 147, 11, f.u32Status);
    return page;
}

inline void putU32(uint8_t* p, uint32_t u)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(u >> (8 * i));
}
inline void putF32(uint8_t* p, float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof(u));
    putU32(p, u);
}

// Page 1 with a user calibration.
inline std::vector<uint8_t> page1(uint8_t u8Marker, uint8_t u8Status, float f32MvPerPa, uint32_t u32PackedDate)
{
    std::vector<uint8_t> page(32, 0);
    page[0] = u8Marker;
    putU32(&page[1], 0xCAFEF00Du);
    page[5] = u8Status;
    putF32(&page[6], f32MvPerPa);
    putU32(&page[10], u32PackedDate);
    page[14] = 0x5A;
    return page;
}

// Page 2 with a CIC reference.
inline std::vector<uint8_t> page2(uint8_t u8Marker, uint64_t u64Seconds, float f32L1, float f32L2)
{
    std::vector<uint8_t> page(32, 0);
    page[0] = u8Marker;
    putU32(&page[1], static_cast<uint32_t>(u64Seconds));
    page[5] = static_cast<uint8_t>(u64Seconds >> 32);
    putF32(&page[6], f32L1);
    putF32(&page[10], f32L2);
    return page;
}

// The code of a ConRelRes value, from the IEEE 1451.4 definition.
inline uint32_t conRelResCode(double f64Value, double f64Start, double f64TolerancePercent)
{
    return static_cast<uint32_t>(
        std::lround(std::log(f64Value / f64Start) / std::log(1.0 + 2.0 * f64TolerancePercent / 100.0)));
}
}  // namespace zeltest
