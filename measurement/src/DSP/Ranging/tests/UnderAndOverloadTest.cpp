/*
 * Checks the under-range and overload limits that CUnderAndOverload derives from a sensor model
 * and a microphone sensitivity, and the one-second hold that CULHold adds to the under-range
 * state. Expected limits are either recomputed from the same inputs or read back from the object,
 * and levels scaled around them are then fed in. Each test builds its own objects, so no state
 * passes from one to the next. Time is passed in as plain milliseconds, so the hold is tested
 * without a clock.
 */
#include "DSP/Ranging/UnderAndOverload.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>

namespace under_and_overload_test
{

using namespace Qor_Engine;

namespace
{
// The bit pattern is negative zero, which compares equal to 0.0f. Code under test can tell "no
// value" from silence only by the bits or the sign, never by ==.
const float kUndef = std::bit_cast<float>(0x80000000u);

// Instrument noise (V^2) and the linear-range penalty per microphone class.
constexpr double kaInstrumentNoise[3] = {2.4025e-12, 1.7956e-12, 4.41e-12};
// Indexed by microphone class, whereas the noise array above is indexed by weighting: 0 for A, 1
// for C, 2 for Z.
constexpr double kaPenalty[3] = {4.946176, 4.946176, 3.470769};

SSensorRangeModel model(uint32_t u32Class, float f32Overload)
{
    // The three entries of each array differ, so a limit built with the wrong weighting misses its
    // expected value.
    SSensorRangeModel m;
    m.af32MicNoisePa = {2.0e-5f, 2.5e-5f, 4.0e-5f};
    m.af32PreampNoiseV = {1.5e-6f, 2.0e-6f, 3.0e-6f};
    m.f32Overload = f32Overload;
    m.u32MicClass = u32Class;
    return m;
}
}  // namespace

TEST(CUnderAndOverload, LimitsFollowTheSensorModelAndSensitivity)
{
    for (uint32_t u32Class : {0u, 1u, 2u})
    {
        // Two sensitivities show that only the microphone noise, given in pascals, scales with S;
        // the preamplifier noise is already in volts.
        for (double S : {0.05, 0.0125})
        {
            SCOPED_TRACE(testing::Message() << "class " << u32Class << " S " << S);
            CUnderAndOverload ul;
            const SSensorRangeModel m = model(u32Class, 10.0f);
            ul.UpdateLimits(m, CMicSensitivity(S));
            struct SCase
            {
                CSlmLevelType::Enum eType;
                unsigned w;
                double factor;
            };
            const SCase kaCases[] = {
                {CSlmLevelType::LAEQ, 0, 1.0},        {CSlmLevelType::LAF, 0, 1.0},
                {CSlmLevelType::LCEQ, 1, 1.0},        {CSlmLevelType::LZS, 2, 1.0},
                {CSlmLevelType::LAPEAKMAX, 0, 25.0},  {CSlmLevelType::LCPEAKMAX, 1, 25.0},
                {CSlmLevelType::LZPEAK, 2, 25.0},
            };
            for (const SCase& c : kaCases)
            {
                const double pre = m.af32PreampNoiseV[c.w];
                const double mic = m.af32MicNoisePa[c.w] * S;
                // Noise powers add as squares. Class 0, S 0.05, weighting A: 2.25e-12 + 1e-12 +
                // 2.4025e-12 = 5.6525e-12, times 4.946176 gives about 2.796e-11; the peak types
                // expect 25 times that.
                const double want = (pre * pre + mic * mic + kaInstrumentNoise[c.w]) * kaPenalty[u32Class] * c.factor;
                // The tolerance is relative because the limits lie near 1e-11, where a usual
                // absolute tolerance would accept even zero.
                EXPECT_NEAR(ul.GetULLimitSqr(c.eType), want, want * 1e-6) << "level type " << c.eType;
            }
            EXPECT_EQ(ul.GetULLimitSqr(CSlmLevelType::K1), 0.0f);
            EXPECT_FLOAT_EQ(ul.GetOverloadLimit(), 10.0f);
        }
    }
}

TEST(CUnderAndOverload, PercentilesTakeTheWeightingOfTheirSource)
{
    CUnderAndOverload ul;
    ul.UpdateLimits(model(1, 10.0f), CMicSensitivity(0.05));
    using P = CSlmWBPercentileSourceSelection;
    const struct
    {
        P::Enum eSource;
        CSlmLevelType::Enum eSame;
    } kaCases[] = {
        {P::A_FAST, CSlmLevelType::LAEQ}, {P::A_EQ, CSlmLevelType::LAEQ}, {P::C_FAST, CSlmLevelType::LCEQ},
        {P::C_EQ, CSlmLevelType::LCEQ},   {P::Z_FAST, CSlmLevelType::LZEQ}, {P::Z_EQ, CSlmLevelType::LZEQ},
    };
    for (const auto& c : kaCases)
    {
        // Limits are not updated again inside the loop, so changing the source alone must switch
        // the percentile limits.
        ul.SetPercentileSource(c.eSource);
        EXPECT_EQ(ul.GetULLimitSqr(CSlmLevelType::PERZ1), ul.GetULLimitSqr(c.eSame)) << "source " << c.eSource;
        EXPECT_EQ(ul.GetULLimitSqr(CSlmLevelType::PERZ7), ul.GetULLimitSqr(c.eSame)) << "source " << c.eSource;
    }
    // The three weightings differ, so a wrong pick shows.
    EXPECT_NE(ul.GetULLimitSqr(CSlmLevelType::LAEQ), ul.GetULLimitSqr(CSlmLevelType::LCEQ));
    EXPECT_NE(ul.GetULLimitSqr(CSlmLevelType::LCEQ), ul.GetULLimitSqr(CSlmLevelType::LZEQ));
}

TEST(CUnderAndOverload, NegativeOverloadIsALevelInDecibelsSPL)
{
    for (double S : {0.05, 0.003})
    {
        SCOPED_TRACE(testing::Message() << "S " << S);
        CUnderAndOverload ul;
        ul.UpdateLimits(model(2, -146.0f), CMicSensitivity(S));
        // 146 dB is 20e-6 x 10^7.3, about 399 Pa, which gives about 19.95 V at S 0.05 and 1.2 V at
        // S 0.003.
        const double want = 20e-6 * std::pow(10.0, 146.0 / 20.0) * S;  // Pa x V/Pa
        EXPECT_NEAR(ul.GetOverloadLimit(), want, want * 1e-5);
    }
    // Before the first sensor is known nothing counts as overload.
    CUnderAndOverload fresh;
    EXPECT_GT(fresh.GetOverloadLimit(), 1e30f);
    EXPECT_EQ(fresh.GetULLimitSqr(CSlmLevelType::LAEQ), 0.0f);
}

TEST(CUnderAndOverload, RecordFlagsTheSixLevelsBelowTheirLimits)
{
    CUnderAndOverload ul;
    ul.UpdateLimits(model(0, 10.0f), CMicSensitivity(0.05));
    const float la = ul.GetULLimitSqr(CSlmLevelType::LAEQ);
    const float lc = ul.GetULLimitSqr(CSlmLevelType::LCEQ);
    const float lzpk = ul.GetULLimitSqr(CSlmLevelType::LZPEAKMAX);
    // Stands in for the level computation. The default branch fails the test, so a request for any
    // type beyond these six is noticed.
    auto level = [&](CSlmLevelType::Enum e) -> float {
        switch (e)
        {
        case CSlmLevelType::LAEQ:
            return la * 0.5f;  // below
        case CSlmLevelType::LCEQ:
            return lc * 2.0f;  // above
        case CSlmLevelType::LZEQ:
            return kUndef;  // no value
        case CSlmLevelType::LAPEAKMAX:
            return 0.0f;  // silence is below
        case CSlmLevelType::LCPEAKMAX:
            // Far above its limit, so flag 4 in the result can come only from the value set
            // beforehand.
            return 1.0f;
        case CSlmLevelType::LZPEAKMAX:
            return lzpk * 0.99f;
        default:
            ADD_FAILURE() << "asked for level type " << e;
            return 0.0f;
        }
    };
    CRecordingSlmWbData::SData rec;
    std::memset(&rec, 0, sizeof(rec));
    rec.RangeViolations[4] = 1;  // set earlier: stays set
    ul.GetAllRecordAndReportUnderloads(&rec, level);
    // In the order of the cases above: below, above, no value, silence, kept from earlier, just
    // below.
    const uint32_t kaWant[6] = {1, 0, 0, 1, 1, 1};
    for (unsigned i = 0; i < 6; ++i)
        EXPECT_EQ(rec.RangeViolations[i], kaWant[i]) << "flag " << i;
}

TEST(CULHold, UnderRangeShowsForAtLeastOneSecondAfterTheLevelRises)
{
    CUnderAndOverload ul;
    ul.UpdateLimits(model(0, 10.0f), CMicSensitivity(0.05));
    const float below = ul.GetULLimitSqr(CSlmLevelType::LAEQ) * 0.5f;
    const float above = ul.GetULLimitSqr(CSlmLevelType::LAEQ) * 2.0f;

    struct SStep
    {
        uint64_t ms;
        float level;
        bool bWant;
    };
    // A single dip: the second runs from the first value above. Then a long
    // stretch under range, left by an undefined value: no value is not under
    // range either.
    const SStep kaSteps[] = {
        {10000, above, false}, {10100, below, true},  {10200, above, true},  {11199, above, true},
        {11200, above, false}, {12000, below, true},  {14000, below, true},  {16000, below, true},
        {16500, above, true},  {17499, above, true},  {17500, above, false}, {17510, 0.0f, true},
        {17520, kUndef, true}, {18519, above, true}, {18520, above, false},
    };
    // One hold object takes the steps in time order, because the result depends on earlier calls.
    // The undefined value at 17520 ends the under-range stretch and starts the second, so 18519
    // still shows it and 18520 does not.
    CULHold hold(ul);
    for (const SStep& s : kaSteps)
        EXPECT_EQ(hold.IsUnderload(s.level, CSlmLevelType::LAEQ, s.ms), s.bWant) << "at " << s.ms << " ms";
}

TEST(CULHold, UndefinedLevelNeverCountsAsUnderRange)
{
    CUnderAndOverload ul;
    ul.UpdateLimits(model(0, 10.0f), CMicSensitivity(0.05));
    CULHold hold(ul);
    // Times start at 0, so a fresh hold must not take its initial state for a dip that has just
    // ended.
    for (uint64_t ms = 0; ms < 30; ms += 10)
        EXPECT_FALSE(hold.IsUnderload(kUndef, CSlmLevelType::LAEQ, ms));
    EXPECT_FALSE(ul.IsUnderRange(kUndef, CSlmLevelType::LZPEAKMAX));
    // The same hold must react to a real zero right after the undefined values, although both
    // compare equal as floats.
    EXPECT_TRUE(hold.IsUnderload(0.0f, CSlmLevelType::LAEQ, 30));
    // Level types without a limit are never under range.
    CULHold other(ul);
    EXPECT_FALSE(other.IsUnderload(0.0f, CSlmLevelType::K1, 30));
}
}  // namespace under_and_overload_test
