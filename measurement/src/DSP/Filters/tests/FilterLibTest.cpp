// The filter kernels against naive references (plain convolution, zero
// stuffing, keeping every M-th sample) under different block splits, and the
// lattice recursion against the responses its coefficient tables are known
// to have.

#include "DSP/Filters/FilterLib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace filter_lib_test
{

using namespace Qor_Engine;

namespace
{
// A given seed yields the same sequence on each run, so a failing case can be repeated. Callers
// use different seeds for the taps and the signal, otherwise one would begin as a copy of the
// other.
std::vector<float> noise(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    std::vector<float> v(n);
    for (float& x : v)
        x = dist(gen);
    return v;
}

// y[n] = sum b[k] x[n-k], x before the start being 0.
std::vector<double> convolve(const std::vector<float>& x, const std::vector<float>& b)
{
    // Summing in double keeps the rounding of the reference far below the 2e-5 that the tests
    // grant the single-precision kernels.
    std::vector<double> y(x.size(), 0.0);
    for (std::size_t n = 0; n < x.size(); ++n)
        for (std::size_t k = 0; k < b.size() && k <= n; ++k)
            y[n] += static_cast<double>(b[k]) * x[n - k];
    return y;
}

// Block splits that cross the block size, split inside it and end odd.
const std::vector<std::vector<uint32_t>> kaSplits = {
    {960, 960, 960},
    {1, 959, 480, 480, 960},
    {7, 300, 653, 1920},
    {2880},
};

// The block size handed to the FIR init calls, and the chunk length in latticeGainDb. It is not
// the longest call made: several splits pass pieces of 1920 or 2880 samples, so the kernels have
// to cope with more than one block per call.
constexpr uint32_t BLOCK = 960;
}  // namespace

TEST(FilterLibFir, MatchesConvolutionWhateverTheBlockSplit)
{
    const std::vector<float> b = noise(37, 1);
    const std::vector<float> x = noise(2880, 2);
    const std::vector<double> yRef = convolve(x, b);
    for (const auto& split : kaSplits)
    {
        SCOPED_TRACE(testing::Message() << "first piece " << split[0]);
        std::vector<float> state(FilterLib::firStateSize(37, BLOCK));
        FilterLib::SFirInstance s;
        ASSERT_EQ(FilterLib::firInit(s, 37, b.data(), state.data(), BLOCK), FilterLib::OK);
        // The reference was computed from x, so y may be overwritten. Filtering in place shows
        // that no input sample is overwritten before its last use.
        std::vector<float> y = x;  // in place
        std::size_t pos = 0;
        for (uint32_t n : split)
        {
            FilterLib::fir(s, y.data() + pos, y.data() + pos, n);
            pos += n;
        }
        // One instance handles the whole split, so an error in the history carried between calls
        // shows up just after a piece boundary, such as sample 7 in the third split.
        for (std::size_t i = 0; i < x.size(); ++i)
            ASSERT_NEAR(y[i], yRef[i], 2e-5) << "sample " << i;
    }
}

// Each refused call spoils one argument and leaves the others valid: no taps, no coefficients, no
// state, a block of zero, then factors that do not divide evenly.
TEST(FilterLibFir, InitRefusesWhatCannotRun)
{
    float c = 1.0f;
    float st[BLOCK]{};
    FilterLib::SFirInstance s;
    EXPECT_EQ(FilterLib::firInit(s, 0, &c, st, BLOCK), FilterLib::ERR);
    EXPECT_EQ(FilterLib::firInit(s, 1, nullptr, st, BLOCK), FilterLib::ERR);
    EXPECT_EQ(FilterLib::firInit(s, 1, &c, nullptr, BLOCK), FilterLib::ERR);
    EXPECT_EQ(FilterLib::firInit(s, 1, &c, st, 0), FilterLib::ERR);

    FilterLib::SFirDecimateInstance d;
    EXPECT_EQ(FilterLib::firDecimateInit(d, 1, 7, &c, st, BLOCK), FilterLib::ERR);  // 960 % 7 != 0
    // Same arguments as the refused call except the factor: 960 / 4 = 240 whole outputs per block,
    // so this one has to pass.
    EXPECT_EQ(FilterLib::firDecimateInit(d, 1, 4, &c, st, BLOCK), FilterLib::OK);

    FilterLib::SFirInterpolateInstance p;
    float c6[6]{};
    float st2[BLOCK + 8]{};
    EXPECT_EQ(FilterLib::firInterpolateInit(p, 4, 6, c6, st2, BLOCK), FilterLib::ERR);  // 6 % 4 != 0
    // Six taps split evenly over a factor of 3, two for each output phase, which a factor of 4
    // cannot do.
    EXPECT_EQ(FilterLib::firInterpolateInit(p, 3, 6, c6, st2, BLOCK), FilterLib::OK);
}

TEST(FilterLibDecimate, KeepsEveryMthFilteredSampleFromTheFirstOn)
{
    for (uint32_t M : {2u, 4u, 8u})
    {
        // The tap count 3 * M + 1 (7, 13 or 25) is not a multiple of M, so the decimator may not
        // rely on one.
        const std::vector<float> b = noise(3 * M + 1, M);
        const std::vector<float> x = noise(2880, 10 + M);
        const std::vector<double> yFull = convolve(x, b);
        // Every piece is a multiple of 8 and so of each factor tested. That keeps pos / M exact
        // below and lets each call end on a whole output.
        for (const auto& split : {std::vector<uint32_t>{960, 960, 960}, std::vector<uint32_t>{2880},
                                  std::vector<uint32_t>{8, 472, 2400}})
        {
            SCOPED_TRACE(testing::Message() << "factor " << M << ", first piece " << split[0]);
            std::vector<float> state(FilterLib::firStateSize(3 * M + 1, BLOCK));
            FilterLib::SFirDecimateInstance s;
            ASSERT_EQ(FilterLib::firDecimateInit(s, 3 * M + 1, M, b.data(), state.data(), BLOCK), FilterLib::OK);
            std::vector<float> y(x.size() / M);
            std::size_t pos = 0;
            for (uint32_t n : split)
            {
                // Input advances by n and output by n / M. With M = 4 the pieces 8 and 472 bring
                // pos to 480, so the third call writes from output 120.
                FilterLib::firDecimate(s, x.data() + pos, y.data() + pos / M, n);
                pos += n;
            }
            // Output m has to equal full-rate sample m * M, which fixes the phase: the first input
            // of the stream gives output 0, and the phase must not slip between calls.
            for (std::size_t m = 0; m < y.size(); ++m)
                ASSERT_NEAR(y[m], yFull[m * M], 2e-5) << "output " << m;
        }
    }
}

TEST(FilterLibInterpolate, EqualsZeroStuffingThenFiltering)
{
    for (uint32_t L : {2u, 4u, 8u})
    {
        // Here the length has to be a multiple of L, since firInterpolateInit refuses others.
        const std::vector<float> b = noise(5 * L, L);
        const std::vector<float> x = noise(1500, 20 + L);
        // L - 1 zeros follow each input sample. The reference is not multiplied by L afterwards,
        // so the kernel must not make up the 1 / L loss in level either; that is left to the
        // coefficients.
        std::vector<float> stuffed(x.size() * L, 0.0f);
        for (std::size_t i = 0; i < x.size(); ++i)
            stuffed[i * L] = x[i];
        const std::vector<double> yRef = convolve(stuffed, b);
        // The piece of a single sample still has to give L outputs, with nearly all of its history
        // taken from the zero start.
        for (const auto& split : {std::vector<uint32_t>{960, 540}, std::vector<uint32_t>{1, 1499},
                                  std::vector<uint32_t>{1500}})
        {
            SCOPED_TRACE(testing::Message() << "factor " << L << ", first piece " << split[0]);
            std::vector<float> state(FilterLib::firInterpolateStateSize(5 * L, L, BLOCK));
            FilterLib::SFirInterpolateInstance s;
            ASSERT_EQ(FilterLib::firInterpolateInit(s, L, 5 * L, b.data(), state.data(), BLOCK), FilterLib::OK);
            std::vector<float> y(stuffed.size());
            std::size_t pos = 0;
            for (uint32_t n : split)
            {
                FilterLib::firInterpolate(s, x.data() + pos, y.data() + pos * L, n);
                pos += n;
            }
            for (std::size_t i = 0; i < y.size(); ++i)
                ASSERT_NEAR(y[i], yRef[i], 2e-5) << "output " << i;
        }
    }
}

namespace
{
// Gain in dB of a lattice filter for a steady sine at f (fs 96000), measured
// over whole periods once the filter has settled.
double latticeGainDb(uint32_t N, const float* k, const float* v, double f, double fs = 96000.0)
{
    // A lattice of N stages keeps N delay values, with no extra room per block as the FIR kernels
    // need.
    std::vector<float> state(N);
    FilterLib::SIirLatticeInstance s;
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns double.
    EXPECT_EQ(FilterLib::iirLatticeInit(s, N, k, v, state.data()), FilterLib::OK);
    const std::size_t nSettle = 48000;
    const double period = fs / f;
    // Whole periods keep a partial cycle from biasing the energy sums. At 15848.9 Hz, 7924 periods
    // fit in 48000 samples and span 47997.2, rounded to 47997. A frequency with a period above
    // 48000 samples (below 2 Hz at 96 kHz) would leave nothing to measure and give 0 / 0.
    const std::size_t nMeasure = static_cast<std::size_t>(std::lround(std::floor(48000.0 / period) * period));
    std::vector<float> x(nSettle + nMeasure);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * f * static_cast<double>(i) / fs));
    std::vector<float> y(x.size());
    // The filter runs from the very start in chunks of at most 960, the last one shorter, while s
    // carries the state across them.
    for (std::size_t pos = 0; pos < x.size(); pos += BLOCK)
    {
        const uint32_t n = static_cast<uint32_t>(std::min<std::size_t>(BLOCK, x.size() - pos));
        FilterLib::iirLattice(s, x.data() + pos, y.data() + pos, n);
    }
    double sx = 0, sy = 0;
    // The first 48000 outputs hold the start-up transient and are left out of both sums, so input
    // and output energy cover the same samples.
    for (std::size_t i = nSettle; i < x.size(); ++i)
    {
        sx += static_cast<double>(x[i]) * x[i];
        sy += static_cast<double>(y[i]) * y[i];
    }
    return 10.0 * std::log10(sy / sx);
}

// The octave band at 15848.9 Hz for 96000 Hz, as the fractional-octave
// tables store it.
const float kaOctK[8] = {0.14059986f, -0.26329222f, 0.59321690f, -0.51607752f,
                         0.81663835f, -0.47710648f, 0.90575850f, -0.64263074f};
// One more value than kaOctK: a lattice of N stages takes N reflection coefficients and N + 1
// ladder taps, here 8 and 9, and 9 and 10 for the low-pass.
const float kaOctV[9] = {-0.021828225f, -0.034466080f, 0.064589955f,   0.10781724f,  -0.045086257f,
                         -0.089739889f, -0.0062270639f, 0.023842389f, 0.0080351299f};
// The decimation low-pass of the fractional-octave cascade.
const float kaDecK[9] = {-0.049630202f, 0.23634475f, -0.49696034f, 0.67090452f, -0.74538314f,
                         0.79703170f,   -0.73890346f, 0.93299216f, -0.49119353f};
const float kaDecV[10] = {-0.0019195175f, -0.016338032f, -0.0018993159f, 0.084335737f, 0.15572549f,
                          0.14067070f,    0.075623907f,  0.025566520f,   0.0053874101f, 0.00055862294f};
}  // namespace

TEST(FilterLibLattice, OctaveBandHasUnityGainAtMidBandAndHalfPowerAtItsEdges)
{
    const double fm = 1000.0 * std::pow(10.0, 0.3 * 4);  // 15848.9 Hz
    // Half an octave in the base-ten system, a ratio of 1.4125, which puts the band edges at 11220
    // Hz and 22387 Hz.
    const double edge = std::pow(10.0, 0.3 / 2);
    EXPECT_NEAR(latticeGainDb(8, kaOctK, kaOctV, fm), 0.0, 0.02);
    EXPECT_NEAR(latticeGainDb(8, kaOctK, kaOctV, fm / edge), -3.01, 0.05);
    EXPECT_NEAR(latticeGainDb(8, kaOctK, kaOctV, fm * edge), -3.01, 0.05);
    // About three octaves below mid-band, so only the stop-band attenuation is left.
    EXPECT_LT(latticeGainDb(8, kaOctK, kaOctV, 2000.0), -40.0);
}

TEST(FilterLibLattice, DecimationLowPassHasItsKnownResponse)
{
    struct SPoint
    {
        double fRel;  // of the input rate
        double dB;
        double tol;
    };
    // The tolerance widens where the curve is steep: between 0.192 and 0.20 the gain falls by more
    // than 7 dB, so a small shift in frequency costs tenths of a dB.
    const SPoint kaPoints[] = {
        {0.05, 0.0, 0.01}, {0.17, 0.0, 0.01}, {0.185, -0.3, 0.05}, {0.192, -3.0, 0.15}, {0.20, -10.3, 0.2},
        {0.25, -54.6, 0.5},
    };
    for (const SPoint& p : kaPoints)
    {
        SCOPED_TRACE(testing::Message() << p.fRel << " fs");
        EXPECT_NEAR(latticeGainDb(9, kaDecK, kaDecV, p.fRel * 96000.0), p.dB, p.tol);
    }
}

TEST(FilterLibLattice, InPlaceAndSplitBlocksGiveTheSameOutput)
{
    const std::vector<float> x = noise(2000, 5);
    // Neither array is initialised here, so equal outputs depend on iirLatticeInit setting the
    // delay line.
    float st1[9], st2[9];
    FilterLib::SIirLatticeInstance a, b;
    ASSERT_EQ(FilterLib::iirLatticeInit(a, 9, kaDecK, kaDecV, st1), FilterLib::OK);
    ASSERT_EQ(FilterLib::iirLatticeInit(b, 9, kaDecK, kaDecV, st2), FilterLib::OK);
    std::vector<float> yWhole(x.size());
    FilterLib::iirLattice(a, x.data(), yWhole.data(), 2000);
    std::vector<float> y = x;
    // Three samples and then 1997, in place, against 2000 in one call to a separate buffer. The
    // recursion goes sample by sample, so the results are compared for exact equality, not within
    // a tolerance.
    FilterLib::iirLattice(b, y.data(), y.data(), 3);
    FilterLib::iirLattice(b, y.data() + 3, y.data() + 3, 1997);
    for (std::size_t i = 0; i < y.size(); ++i)
        ASSERT_EQ(y[i], yWhole[i]) << i;
    EXPECT_EQ(FilterLib::iirLatticeInit(a, 0, kaDecK, kaDecV, st1), FilterLib::ERR);
}

// The nine-stage filter has a path of its own; a ten-stage filter whose first
// stage has k = 0 and adds nothing (v10 = 0) is the same filter through the
// general one, to the last bit, output and delay line alike.
TEST(FilterLibLattice, NineStagePathMatchesTheGeneralOne)
{
    const std::vector<float> x = noise(1500, 7);
    // The nine reflection coefficients go to indices 1 to 9 and the ten ladder taps to 0 to 9. The
    // extra stage is therefore k[0] at the front of one table and v[10] at the back of the other,
    // both left at zero.
    float af32K10[10] = {0.0f};
    float af32V10[11] = {};
    std::copy(std::begin(kaDecK), std::end(kaDecK), af32K10 + 1);
    std::copy(std::begin(kaDecV), std::end(kaDecV), af32V10);
    float st9[9], st10[10];
    FilterLib::SIirLatticeInstance nine, ten;
    ASSERT_EQ(FilterLib::iirLatticeInit(nine, 9, kaDecK, kaDecV, st9), FilterLib::OK);
    ASSERT_EQ(FilterLib::iirLatticeInit(ten, 10, af32K10, af32V10, st10), FilterLib::OK);
    std::vector<float> y9(x.size()), y10(x.size());
    // Piece lengths run 1, 4, 13, 40, 121, 364, 392, 476, 27 and then 82, cut to the 62 samples
    // left. The + 1 keeps n from becoming 0, which would stall the loop.
    for (std::size_t i0 = 0, n = 1; i0 < x.size(); i0 += n, n = n * 3 % 701 + 1)
    {
        const auto u32N = static_cast<uint32_t>(std::min(n, x.size() - i0));
        FilterLib::iirLattice(nine, x.data() + i0, y9.data() + i0, u32N);
        FilterLib::iirLattice(ten, x.data() + i0, y10.data() + i0, u32N);
        // st10[0] belongs to the added stage, hence the shift by one. Checking after each piece
        // finds a divergence near the call that caused it, even if the outputs still agree.
        for (unsigned j = 0; j < 9; ++j)
            ASSERT_EQ(st9[j], st10[j + 1]) << "delay value " << j << " after sample " << i0 + u32N;
    }
    for (std::size_t i = 0; i < x.size(); ++i)
        ASSERT_EQ(y9[i], y10[i]) << i;
}

TEST(CNELib, ReportsTheLibraryReady)
{
    // LibInitOK is a static member and is asked through the class while this instance is alive.
    CNELib lib;
    EXPECT_TRUE(CNELib::LibInitOK());
}
}  // namespace filter_lib_test
