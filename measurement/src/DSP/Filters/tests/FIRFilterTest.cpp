// Correction filters, their selection by the sensor settings, and the
// decimators and interpolators of the recording chain.

#include "DSP/Filters/FIRFilter.h"
#include "DSP/Filters/MultirateFIR.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

namespace fir_filter_test
{

using namespace Qor_Engine;

namespace
{
constexpr unsigned N = 960;

// Sends a unit impulse through one block, so element i of the result is tap i. The filter must
// have a cleared state, or remnants of earlier input would add to the taps. n may be at most N for
// real output; beyond that resize would pad with zeros.
std::vector<float> impulseResponse(CFIRFilter& filter, unsigned n)
{
    std::vector<float> v(N, 0.0f);
    v[0] = 1.0f;
    filter.Run(v.data(), N);
    v.resize(n);
    return v;
}

struct SSelectionCase
{
    CFIRFilterBase::EFIRFilterSelection eSel;
    unsigned taps;
    // False only skips the mirror check.
    bool bSymmetric;
    unsigned namedIndex;  // the tap the settings table names
    float namedValue;
};
// In the symmetric rows the named tap is the centre one, (taps - 1) / 2: 31 of 63, 42 of 85, 0 of
// 1. The two other rows peak elsewhere, one of them at its very first tap.
const SSelectionCase kaSelections[] = {
    {CFIRFilterBase::DIFF_FIELD_CORR_1_4, 5, true, 2, 1.0564384f},
    {CFIRFilterBase::DIFF_FIELD_CORR_1_2, 5, true, 2, 0.9073068f},
    {CFIRFilterBase::WIND_SHIELD_CORR_50, 7, true, 3, 1.0603858f},
    {CFIRFilterBase::WIND_SHIELD_CORR_90, 7, true, 3, 1.1423464f},
    {CFIRFilterBase::WEATHER_CORR_RV12_H, 63, true, 31, 1.805781f},
    {CFIRFilterBase::WEATHER_CORR_RV36_H, 50, false, 0, 1.299567f},
    {CFIRFilterBase::WEATHER_CORR_RV24_V, 85, true, 42, 1.773655f},
    {CFIRFilterBase::WEATHER_CORR_RV24_H, 63, true, 31, 1.975810f},
    {CFIRFilterBase::WEATHER_CORR_RV24_RS9_H, 64, false, 32, 1.825334f},
    {CFIRFilterBase::WEATHER_CORR_RV37_V, 1, true, 0, 1.0f},
};
}  // namespace

// The impulse response shows the taps in the order the filter applies them.
TEST(CFIRFilter, EachSelectionHasItsLengthShapeAndNamedTap)
{
    for (const SSelectionCase& c : kaSelections)
    {
        SCOPED_TRACE(testing::Message() << "selection " << c.eSel);
        // A new filter for each row, so the impulse meets an empty delay line.
        CFIRFilter filter(c.eSel);
        EXPECT_EQ(filter.GetNumTaps(), c.taps);
        const std::vector<float> h = impulseResponse(filter, N);
        EXPECT_FLOAT_EQ(h[c.namedIndex], c.namedValue);
        // The rest of the block must be exactly zero, which shows that the filter applies no more
        // taps than it reports.
        for (unsigned i = c.taps; i < N; ++i)
        {
            ASSERT_EQ(h[i], 0.0f) << "tap " << i;
        }
        if (c.bSymmetric)
        {
            for (unsigned i = 0; i < c.taps; ++i)
                ASSERT_EQ(h[i], h[c.taps - 1 - i]) << "tap " << i;
        }
        // The named tap is the largest one: the corrections are near-unity
        // pulses with a high-frequency lift around them.
        for (unsigned i = 0; i < c.taps; ++i)
            EXPECT_LE(h[i], h[c.namedIndex]);
        // A correction leaves low frequencies alone.
        const double dc = std::accumulate(h.begin(), h.end(), 0.0);
        // The sum of the taps is the gain at 0 Hz; 0.03 dB lets it differ from 1 by about 0.35 %.
        EXPECT_NEAR(20.0 * std::log10(dc), 0.0, 0.03);
    }
}

// The single tap of 1.0 must give back the exact bits, hence the comparison without tolerance.
// Samples up to 20 in magnitude would reveal clipping at full scale, and three blocks in a row
// would reveal anything carried over from one to the next.
TEST(CFIRFilter, SelectionNinePassesTheBlockUnchanged)
{
    CFIRFilter filter(CFIRFilterBase::WEATHER_CORR_RV37_V);
    std::mt19937 gen(3);
    std::uniform_real_distribution<float> dist(-20.0f, 20.0f);
    for (int block = 0; block < 3; ++block)
    {
        std::vector<float> v(N);
        for (float& x : v)
            x = dist(gen);
        const std::vector<float> orig = v;
        filter.Run(v.data(), N);
        EXPECT_EQ(v, orig);
    }
}

TEST(CFIRFilter, StateCarriesAcrossBlocksAndResetClearsIt)
{
    CFIRFilter filter(CFIRFilterBase::WIND_SHIELD_CORR_90);
    std::vector<float> v(N, 0.0f);
    // On the last sample only tap 0 falls into this block; next[k] then holds tap k + 1. So
    // next[2] is tap 3, the centre of the seven, and next[5] is tap 6, equal to tap 0 by symmetry.
    v[N - 1] = 1.0f;  // the impulse response spills into the next block
    filter.Run(v.data(), N);
    std::vector<float> next(N, 0.0f);
    filter.Run(next.data(), N);
    EXPECT_FLOAT_EQ(v[N - 1], -0.012957058f);
    EXPECT_FLOAT_EQ(next[0], -0.06269089f);
    EXPECT_FLOAT_EQ(next[2], 1.1423464f);
    EXPECT_FLOAT_EQ(next[5], -0.012957058f);

    // v still ends in the nonzero sample the first run left there, so this puts something into the
    // delay line for Reset to clear. Without the reset, the silent block that follows would begin
    // with its tail.
    filter.Run(v.data(), N);
    filter.Reset();
    std::fill(next.begin(), next.end(), 0.0f);
    filter.Run(next.data(), N);
    EXPECT_EQ(next, std::vector<float>(N, 0.0f));
}

TEST(CorrectionSelection, AccessoriesAndSoundFieldsPickTheirFilters)
{
    // The selection is the numeric value of the filter's EFIRFilterSelection, and -1 expects a
    // null pointer instead of a filter.
    struct SCase
    {
        CSensorAccessoryCorrections::Enum eAccessory;
        int selection;  // -1: uncorrected
    };
    const SCase kaCases[] = {
        {CSensorAccessoryCorrections::OFF, -1},
        {CSensorAccessoryCorrections::WINDSCREEN_90, 3},
        {CSensorAccessoryCorrections::WINDSCREEN_50, 2},
        {CSensorAccessoryCorrections::RV12_WEATHER_PROTECTION_H, 4},
        {CSensorAccessoryCorrections::RV12_WEATHER_PROTECTION_V, -1},
        {CSensorAccessoryCorrections::RV24_WEATHER_PROTECTION_H, 7},
        {CSensorAccessoryCorrections::RV24_WEATHER_PROTECTION_V, 6},
        {CSensorAccessoryCorrections::RV24_RS9_WEATHER_PROTECTION_H, 8},
        {CSensorAccessoryCorrections::RV36_WEATHER_PROTECTION_H, 5},
        {CSensorAccessoryCorrections::RV36_WEATHER_PROTECTION_V, -1},
        {CSensorAccessoryCorrections::RV37_WEATHER_PROTECTION_H, 5},
        {CSensorAccessoryCorrections::RV37_WEATHER_PROTECTION_V, 9},
    };
    CWeatherAndWindscreenFilters filters;
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "accessory " << c.eAccessory);
        CFIRFilter* pFilter = filters.GetFilter(c.eAccessory);
        if (c.selection < 0)
        {
            EXPECT_EQ(pFilter, nullptr);
            continue;
        }
        // Fatal, unlike the EXPECT checks, because the next line dereferences the pointer.
        ASSERT_NE(pFilter, nullptr);
        EXPECT_EQ(static_cast<int>(pFilter->GetSelection()), c.selection);
    }
    // RV37 on the ground is corrected by the very filter of RV36.
    EXPECT_EQ(filters.GetFilter(CSensorAccessoryCorrections::RV37_WEATHER_PROTECTION_H),
              filters.GetFilter(CSensorAccessoryCorrections::RV36_WEATHER_PROTECTION_H));
    EXPECT_EQ(filters.GetFilter(static_cast<CSensorAccessoryCorrections::Enum>(12)), nullptr);

    CSoundFieldFilters sound;
    EXPECT_EQ(sound.GetFilter(CSensorSoundFieldCorrections::OFF), nullptr);
    ASSERT_NE(sound.GetFilter(CSensorSoundFieldCorrections::K3XXX_DIFFUSE_FIELD_HALF), nullptr);
    ASSERT_NE(sound.GetFilter(CSensorSoundFieldCorrections::K7XXX_DIFFUSE_FIELD_QUARTER), nullptr);
    EXPECT_EQ(sound.GetFilter(CSensorSoundFieldCorrections::K3XXX_DIFFUSE_FIELD_HALF)->GetSelection(),
              CFIRFilterBase::DIFF_FIELD_CORR_1_2);
    EXPECT_EQ(sound.GetFilter(CSensorSoundFieldCorrections::K7XXX_DIFFUSE_FIELD_QUARTER)->GetSelection(),
              CFIRFilterBase::DIFF_FIELD_CORR_1_4);

    // Apply filters in place; "Free Field" leaves the block alone.
    std::vector<float> v(N, 0.0f);
    v[0] = 1.0f;
    // Must leave the impulse intact, since the next call filters the same buffer and reads it as
    // its input.
    sound.Apply(CSensorSoundFieldCorrections::OFF, v.data(), N);
    EXPECT_EQ(v[0], 1.0f);
    sound.Apply(CSensorSoundFieldCorrections::K3XXX_DIFFUSE_FIELD_HALF, v.data(), N);
    // The first two of five symmetric taps. With the centre tap from the settings table they add
    // up to nearly one: 2 * (-0.4238 + 0.4702) + 0.9073 = 1.0001.
    EXPECT_FLOAT_EQ(v[0], -0.4238261f);
    EXPECT_FLOAT_EQ(v[1], 0.4701575f);
}

namespace
{
// The delay is counted in samples at rate fs and may be fractional, as a symmetric filter with an
// even number of taps delays by a half-integer: 68 taps give 33.5.
std::vector<float> sine(double f, double fs, std::size_t n, double delay = 0.0)
{
    std::vector<float> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * f * (static_cast<double>(i) - delay) / fs));
    return v;
}

// Mean square in dB relative to 1, so a sine of amplitude 1 reads about -3 dB. The caller
// subtracts two such levels, which cancels the reference.
double rmsDb(const float* p, std::size_t n)
{
    double s = 0;
    for (std::size_t i = 0; i < n; ++i)
        s += static_cast<double>(p[i]) * p[i];
    return 10.0 * std::log10(s / static_cast<double>(n));
}
}  // namespace

// The lower rate's samples must be the tone itself, delayed by the filter's
// half length: a wrong phase or a dropped sample would show as an error.
TEST(CDecimationFilterFIR, TurnsBlocksIntoTheToneAtTheLowerRate)
{
    using E = CDecimationFilterFIR;
    for (E::EFilterSelection eSel : {E::DEC_1_TO_2, E::DEC_1_TO_4, E::DEC_1_TO_8})
    {
        E dec(eSel);
        const unsigned M = dec.GetFactor();
        SCOPED_TRACE(testing::Message() << "factor " << M);
        const std::vector<float> x = sine(1000.0, 96000.0, 10 * N);
        std::vector<float> y(10 * N / M);
        for (unsigned b = 0; b < 10; ++b)
            EXPECT_EQ(dec.Run(x.data() + b * N, y.data() + b * N / M, N), N / M);
        // Counted in input samples at 96 kHz: 33 for 67 taps, 66.5 for 134 and 137 for 275.
        const double delay = (dec.GetNumTaps() - 1) / 2.0;
        // Starts after two input blocks, when the initial zeros have left even the 275-tap delay
        // line. Output m belongs to input sample m * M, the first of its group of M, so a
        // decimator that kept another sample of the group would fail here.
        for (std::size_t m = 2 * N / M; m < y.size(); ++m)
        {
            const double ideal = std::sin(2.0 * std::numbers::pi * 1000.0 * (m * M - delay) / 96000.0);
            ASSERT_NEAR(y[m], ideal, 2e-3) << "output " << m;
        }
    }
}

TEST(CDecimationFilterFIR, RemovesWhatWouldAliasAndPassesDC)
{
    using E = CDecimationFilterFIR;
    for (E::EFilterSelection eSel : {E::DEC_1_TO_2, E::DEC_1_TO_4, E::DEC_1_TO_8})
    {
        E dec(eSel);
        const unsigned M = dec.GetFactor();
        SCOPED_TRACE(testing::Message() << "factor " << M);
        // A quarter above the new Nyquist frequency.
        const std::vector<float> x = sine(1.25 * 48000.0 / M, 96000.0, 10 * N);
        // Without the low-pass the tone would fold back into the band at full level: by 2, 30 kHz
        // sampled at 48 kHz appears at 18 kHz; by 8, 7.5 kHz at 12 kHz appears at 4.5 kHz.
        std::vector<float> y(10 * N / M);
        for (unsigned b = 0; b < 10; ++b)
            dec.Run(x.data() + b * N, y.data() + b * N / M, N);
        // Only the second half of the output counts, to keep the switch-on transient out of the
        // level. The RMS takes in any frequency, so a folded tone cannot hide; -60 dB is a
        // thousandth of the input amplitude.
        EXPECT_LT(rmsDb(y.data() + 5 * N / M, 5 * N / M) - rmsDb(x.data(), x.size()), -60.0);

        dec.Reset();
        std::vector<float> dc(N, 0.25f);
        std::vector<float> out(N / M);
        dec.Run(dc.data(), out.data(), N);
        // The first run fills the delay line with the constant; this one overwrites out with
        // values that are settled from the first sample on, as 960 samples exceed the longest
        // filter.
        dec.Run(dc.data(), out.data(), N);
        for (float v : out)
            ASSERT_NEAR(v, 0.25f, 1e-5f);
    }
}

TEST(CDecimationFilterFIR, ByFourTurns960SamplesInto240)
{
    CDecimationFilterFIR dec(CDecimationFilterFIR::DEC_1_TO_4);
    std::vector<float> x(N, 1.0f);
    // A marker the filter cannot produce here: output 239 belongs to input 956, well past the 134
    // taps, so it lies near 1.
    std::vector<float> y(N, -7.0f);
    EXPECT_EQ(dec.Run(x.data(), y.data(), N), 240u);
    EXPECT_NE(y[239], -7.0f);
    EXPECT_EQ(y[240], -7.0f);  // nothing written beyond the output
}

TEST(CInterpolationFilterFIR, TurnsBlocksIntoTheToneAtTheHigherRate)
{
    using E = CInterpolationFilterFIR;
    for (E::EInterpolFilterSelection eSel : {E::INTERPOL_2_TO_1, E::INTERPOL_4_TO_1, E::INTERPOL_8_TO_1})
    {
        E itp(eSel);
        const unsigned L = itp.GetFactor();
        SCOPED_TRACE(testing::Message() << "factor " << L);
        const double fsLow = 96000.0 / L;
        const std::vector<float> x = sine(1000.0, fsLow, 4 * N);
        std::vector<float> y(4 * N * L);
        for (unsigned b = 0; b < 4; ++b)
            EXPECT_EQ(itp.Run(x.data() + b * N, y.data() + b * N * L, N), N * L);
        // The taps run at the output rate, so the delay is in 96-kHz samples: 33.5, 67.5 and 131.5
        // for the three factors. The unit amplitude also checks that the filter's gain makes up
        // for the inserted zeros.
        const std::vector<float> ideal = sine(1000.0, 96000.0, y.size(), (itp.GetNumTaps() - 1) / 2.0);
        // One input block is skipped, far more than the 33 or 34 input samples the filters reach
        // back.
        for (std::size_t i = N * L; i < y.size(); ++i)
            ASSERT_NEAR(y[i], ideal[i], 2e-3) << "output " << i;
    }
}

TEST(CResamplingTables, LengthsSymmetryAndGainsAtZeroHertz)
{
    struct SCase
    {
        const float* p;
        unsigned taps;
        // The gain at 0 Hz: 1 for decimation, the factor for interpolation, where only one in
        // every factor samples fed to the low-pass is nonzero.
        double sum;
    };
    const SCase kaCases[] = {
        {CDecimationFilterFIR::m_pFIRWAVEDec1To2Coef, 67, 1.0},
        {CDecimationFilterFIR::m_pFIRWAVEDec1To4Coef, 134, 1.0},
        {CDecimationFilterFIR::m_pFIRWAVEDec1To8Coef, 275, 1.0},
        {CInterpolationFilterFIR::m_pFIRInterpol2To1Coef, 68, 2.0},
        {CInterpolationFilterFIR::m_pFIRInterpol4To1Coef, 136, 4.0},
        {CInterpolationFilterFIR::m_pFIRInterpol8To1Coef, 264, 8.0},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.taps << " taps");
        EXPECT_NEAR(std::accumulate(c.p, c.p + c.taps, 0.0), c.sum, 1e-5);
        for (unsigned i = 0; i < c.taps; ++i)
        {
            // Exact mirror symmetry gives every frequency the same delay of (taps - 1) / 2, which
            // the tone tests above rely on.
            ASSERT_EQ(c.p[i], c.p[c.taps - 1 - i]) << "tap " << i;
        }
    }
}
}  // namespace fir_filter_test
