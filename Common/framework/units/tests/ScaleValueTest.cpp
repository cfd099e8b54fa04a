/*
 * Checks that a float splits into a value and a decimal prefix, and that the pair multiplies back
 * to the same float. Scaling is tested over positive, negative and zero inputs, then over inputs
 * that have no prefix, and last the way back is tested on records built by hand. Undefined results
 * are compared by their bits, because the undefined float is -0.0 and equals 0.0f in a float
 * comparison.
 */
#include "units/ScaleValue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace scale_value_test
{
namespace
{
using namespace Qor_Engine;

const float kUndefined = std::bit_cast<float>(FLOAT_UNDEF_BITS);

// One prefix step is a factor of 1000, so index n stands for 10^(3*(n-4)): index 3 is 0.001.
struct SScaleCase
{
    float f32In;
    float f32Value;  // expected, in the prefix's scale
    uint8_t u8Scale;  // 0 "p" .. 4 none .. 8 "T"
};

// Each prefix covers [1, 1000) of itself; the sign never moves a value to
// another prefix.
TEST(ScaleValueTest, ChoosesThePrefixByMagnitude)
{
    // Zero has no magnitude to choose by and takes the lowest prefix, index 0.
    const SScaleCase aCases[] = {
        {0.0316f, 31.6f, 3},      {-0.0316f, -31.6f, 3}, {1.0f, 1.0f, 4},        {999.0f, 999.0f, 4},
        {-999.0f, -999.0f, 4},    {1000.0f, 1.0f, 5},    {2.5e-7f, 250.0f, 1},   {-2.5e-7f, -250.0f, 1},
        {4.2e-11f, 42.0f, 0},     {7.0e8f, 700.0f, 6},   {1.5e14f, 150.0f, 8},   {-1.5e14f, -150.0f, 8},
        {0.0f, 0.0f, 0},
    };
    for (const SScaleCase& c : aCases)
    {
        SCOPED_TRACE(c.f32In);
        const CMeasVal::SData scaled = CScaleValue::getScaled(c.f32In);
        EXPECT_FLOAT_EQ(scaled.Value, c.f32Value);
        EXPECT_EQ(scaled.Attr.UnitScale, c.u8Scale);
        EXPECT_EQ(scaled.Attr.State, 1);
        EXPECT_EQ(scaled.Attr.RangeViolation, 0);
        EXPECT_EQ(scaled.Attr.LimitViolation, 0);
        // And back again.
        EXPECT_NEAR(CScaleValue::getLinear(&scaled), c.f32In, 1e-6f * std::fabs(c.f32In));
    }
}

TEST(ScaleValueTest, UnscalableValuesStayUndefined)
{
    // 1e15 would be 1000 of the largest prefix, just past its range; 1.5e14 still fits as 150.
    for (float f : {kUndefined, std::numeric_limits<float>::quiet_NaN(), 1e15f, -2e15f,
                    std::numeric_limits<float>::infinity()})
    {
        SCOPED_TRACE(f);
        const CMeasVal::SData scaled = CScaleValue::getScaled(f);
        EXPECT_EQ(std::bit_cast<uint32_t>(scaled.Value), FLOAT_UNDEF_BITS);
        EXPECT_EQ(scaled.Attr.UnitScale, 4);
        EXPECT_EQ(scaled.Attr.State, 0);
    }
}

TEST(ScaleValueTest, LinearValueOfAScaledRecord)
{
    // The last two attributes are State and UnitScale, so this record reads 50 * 0.001.
    const CMeasVal::SData milli{50.0f, {0, 0, 1, 3}};
    EXPECT_FLOAT_EQ(CScaleValue::getLinear(&milli), 0.05f);
    const CMeasVal::SData kilo{-2.0f, {0, 0, 1, 5}};
    EXPECT_FLOAT_EQ(CScaleValue::getLinear(&kilo), -2000.0f);

    const CMeasVal::SData undefinedValue{kUndefined, {0, 0, 1, 3}};
    EXPECT_EQ(std::bit_cast<uint32_t>(CScaleValue::getLinear(&undefinedValue)), FLOAT_UNDEF_BITS);
    // A prefix beyond the set has no factor.
    const CMeasVal::SData badScale{5.0f, {0, 0, 1, 9}};
    EXPECT_EQ(std::bit_cast<uint32_t>(CScaleValue::getLinear(&badScale)), FLOAT_UNDEF_BITS);
    EXPECT_EQ(std::bit_cast<uint32_t>(CScaleValue::getLinear(nullptr)), FLOAT_UNDEF_BITS);
}
}  // namespace
}  // namespace scale_value_test
