/*
 * Checks two in-place rounding functions and the fade table against values worked out by hand.
 * dBRoundVectorInPlace rounds the level of a squared quantity in decibels and converts back, while
 * VectorRoundInplace rounds the value itself; both take a scale, and both must pass the undefined
 * marker through bit for bit. The fade tests tie the step through one shared table to the
 * requested time and sampling rate, then check the shape of that table.
 */
#include "DSP/Filters/DSPMathPrecision.h"
#include "DSP/Filters/FadeInOut.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace rounding_and_fade_test
{

using namespace Qor_Engine;

namespace
{
// This bit pattern is negative zero, which compares equal to 0.0f. Only a comparison of the bits
// can tell whether the marker survived.
const float kUndef = std::bit_cast<float>(0x80000000u);
}

TEST(dBRoundVectorInPlace, RoundsTheLevelOfEachSquareToTheDecimals)
{
    struct SCase
    {
        float in;
        DSPMathPrecision::EPrecision p;
        float scale;
        double wantDb;  // 10 lg(out scale^2)
    };
    // With scale 2 the input 2.0 stands for 2 * 4 = 8, or 9.0309 dB. That rounds to 9.0, and the
    // stored result is 10^0.9 / 4 = 1.9858, so the scale is taken out again.
    const SCase kaCases[] = {
        {2.0f, DSPMathPrecision::PREC_1, 1.0f, 3.0},      // 3.0103 dB
        {2.0f, DSPMathPrecision::PREC_0, 1.0f, 3.0},
        {2.0f, DSPMathPrecision::PREC_2, 1.0f, 3.01},
        {2.0f, DSPMathPrecision::PREC_1, 2.0f, 9.0},      // 9.0309 dB with the scale
        {1.1912420f, DSPMathPrecision::PREC_1, 1.0f, 0.8},  // 0.76 dB
        {0.8394599f, DSPMathPrecision::PREC_1, 1.0f, -0.8},  // -0.76 dB
        {1e-9f, DSPMathPrecision::PREC_1, 1.0f, -90.0},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.in << " precision " << c.p << " scale " << c.scale);
        float v = c.in;
        dBRoundVectorInPlace(&v, 1, c.p, c.scale);
        EXPECT_NEAR(10.0 * std::log10(static_cast<double>(v) * c.scale * c.scale), c.wantDb, 1e-5);
    }
    // 3.0103 dB becomes 3.0 dB, and 10^0.3 = 1.9952623.
    float v = 2.0f;
    dBRoundVectorInPlace(&v, 1, DSPMathPrecision::PREC_1, 1.0f);
    EXPECT_FLOAT_EQ(v, 1.9952623f);
}

TEST(dBRoundVectorInPlace, LeavesUndefinedValuesAndRoundsTheRestOfTheVector)
{
    // Zero has no logarithm and has to stay zero. The last element shows that the loop goes on
    // past both special values.
    float v[4] = {2.0f, kUndef, 0.0f, 2.0f};
    dBRoundVectorInPlace(v, 4, DSPMathPrecision::PREC_1, 1.0f);
    EXPECT_FLOAT_EQ(v[0], 1.9952623f);
    EXPECT_EQ(std::bit_cast<uint32_t>(v[1]), 0x80000000u);
    EXPECT_EQ(v[2], 0.0f);
    EXPECT_FLOAT_EQ(v[3], 1.9952623f);
}

TEST(VectorRoundInplace, RoundsHalfAwayFromZeroInTheScaledUnit)
{
    struct SCase
    {
        float in;
        float scale;
        DSPMathPrecision::EPrecision p;
        float want;
    };
    // 1.25 and 2.5 are exact in binary, so they are true ties; rounding half to even would give
    // 1.2 and 2. In the scaled case 0.125 * 2 = 0.25 rounds to 0.3, and dividing by 2 gives 0.15.
    const SCase kaCases[] = {
        {1.25f, 1.0f, DSPMathPrecision::PREC_1, 1.3f},   {-1.25f, 1.0f, DSPMathPrecision::PREC_1, -1.3f},
        {2.5f, 1.0f, DSPMathPrecision::PREC_0, 3.0f},    {-2.5f, 1.0f, DSPMathPrecision::PREC_0, -3.0f},
        {1.005f, 1.0f, DSPMathPrecision::PREC_2, 1.0f},  // 1.005f lies below 1.005
        {0.125f, 2.0f, DSPMathPrecision::PREC_1, 0.15f}, // 2.5 tenths of the half unit
        {123.456f, 1.0f, DSPMathPrecision::PREC_2, 123.46f},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.in << " scale " << c.scale << " precision " << c.p);
        float v[2] = {c.in, kUndef};
        VectorRoundInplace(v, 2, c.scale, c.p);
        EXPECT_FLOAT_EQ(v[0], c.want);
        EXPECT_EQ(std::bit_cast<uint32_t>(v[1]), 0x80000000u);
    }
}

TEST(CFadeInOut, StepMakesTheFadeLastItsTime)
{
    struct SCase
    {
        float ms;
        float rate;
        float durationMs;
        unsigned step;
    };
    // The duration is that of the 9600 entries played one per sample: 100 ms at 96 kHz, 200 ms at
    // 48 kHz. The step is this duration over the requested time, truncated but at least 1, so 30
    // ms gets step 3 and really lasts 33.3 ms.
    const SCase kaCases[] = {
        {50.0f, 96000.0f, 100.0f, 2}, {10.0f, 96000.0f, 100.0f, 10}, {100.0f, 48000.0f, 200.0f, 2},
        {30.0f, 96000.0f, 100.0f, 3},  // 3.33 truncated
        {500.0f, 96000.0f, 100.0f, 1},  // longer than the table: one entry per sample
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.ms << " ms at " << c.rate);
        CFadeInOut fade(CFadeInOut::FADE_IN, c.ms, c.rate);
        EXPECT_FLOAT_EQ(fade.GetTableDurationMs(), c.durationMs);
        EXPECT_EQ(fade.GetTableStep(), c.step);
        EXPECT_EQ(fade.GetFadeType(), CFadeInOut::FADE_IN);
    }
    // A time of zero has no usable quotient; the step must still come out as 1.
    CFadeInOut bad(CFadeInOut::FADE_OUT, 0.0f, 96000.0f);
    EXPECT_EQ(bad.GetTableStep(), 1u);
}

TEST(CFadeInOut, TableIsARaisedCosineFromZeroTowardsOne)
{
    // Entry i is (1 - cos(pi * i / 9600)) / 2, so 4800 is the midpoint and the value 1 would fall
    // at index 9600, just past the end.
    const float* t = CFadeInOut::CosFadeInTable();
    EXPECT_EQ(t[0], 0.0f);
    EXPECT_FLOAT_EQ(t[2400], 0.14644661f);  // (1 - cos(pi/4)) / 2
    EXPECT_FLOAT_EQ(t[4800], 0.5f);
    EXPECT_FLOAT_EQ(t[7200], 0.85355339f);
    // Floats just below 1 lie about 6e-8 apart, so this entry may round to exactly 1.0.
    EXPECT_LE(t[9599], 1.0f);  // 1 - 2.7e-8 in single precision
    EXPECT_GT(t[9599], 0.9999999f);
    // Equal neighbours are allowed because near the ends the curve moves by amounts close to
    // single-precision rounding.
    for (unsigned i = 1; i < CFadeInOut::TABLE_SIZE; ++i)
        ASSERT_GE(t[i], t[i - 1]) << i;
}
}  // namespace rounding_and_fade_test
