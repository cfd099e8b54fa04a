// The frequency weightings measured as an instrument would be: steady sines at
// the base-ten third-octave frequencies, 96 kHz sampling, output level against
// input level. Design goals come from the analytic weighting functions of
// IEC 61672-1 (normalised at 1 kHz); the acceptance limits are the standard's
// class 1 limits.

#include "DSP/Filters/WeightingFilters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace weighting_filters_test
{

using namespace Qor_Engine;

namespace
{
constexpr double FS = 96000.0;
constexpr unsigned N = 960;
constexpr double INF = std::numeric_limits<double>::infinity();

// IEC 61672-1 pole frequencies.
constexpr double F1 = 20.598997, F2 = 107.65265, F3 = 737.86223, F4 = 12194.217;

double cRaw(double f)
{
    const double f2 = f * f;
    return 20.0 * std::log10(F4 * F4 * f2 / ((f2 + F1 * F1) * (f2 + F4 * F4)));
}
double aRaw(double f)
{
    const double f2 = f * f;
    return 20.0 * std::log10(F4 * F4 * f2 * f2 /
                             ((f2 + F1 * F1) * std::sqrt(f2 + F2 * F2) * std::sqrt(f2 + F3 * F3) * (f2 + F4 * F4)));
}
double cGoal(double f) { return cRaw(f) - cRaw(1000.0); }
double aGoal(double f) { return aRaw(f) - aRaw(1000.0); }

// IEC 61672-1:2013, class 1 acceptance limits, by nominal third-octave
// frequency 10 Hz .. 20 kHz (exact frequency 1000 * 10^(n/10), n = -20 .. 13).
struct SLimit
{
    double fNominal;
    double plus;
    double minus;  // magnitude of the lower limit
};
const SLimit kaClass1[] = {
    {10, 3.5, INF},     {12.5, 3.0, INF},   {16, 2.5, 4.5},     {20, 2.5, 2.5},     {25, 2.5, 2.0},
    {31.5, 2.0, 2.0},   {40, 1.5, 1.5},     {50, 1.5, 1.5},     {63, 1.5, 1.5},     {80, 1.5, 1.5},
    {100, 1.5, 1.5},    {125, 1.5, 1.5},    {160, 1.5, 1.5},    {200, 1.5, 1.5},    {250, 1.4, 1.4},
    {315, 1.4, 1.4},    {400, 1.4, 1.4},    {500, 1.4, 1.4},    {630, 1.4, 1.4},    {800, 1.4, 1.4},
    {1000, 1.1, 1.1},   {1250, 1.4, 1.4},   {1600, 1.6, 1.6},   {2000, 1.6, 1.6},   {2500, 1.6, 1.6},
    {3150, 1.6, 1.6},   {4000, 1.6, 1.6},   {5000, 2.1, 2.1},   {6300, 2.1, 2.6},   {8000, 2.1, 3.1},
    {10000, 2.6, 3.6},  {12500, 3.0, 6.0},  {16000, 3.5, 17.0}, {20000, 4.0, INF},
};
static_assert(sizeof(kaClass1) / sizeof(kaClass1[0]) == 34);

double exactFrequency(unsigned index) { return 1000.0 * std::pow(10.0, (static_cast<double>(index) - 20.0) / 10.0); }

struct SLevels
{
    double z, c, a, zBandLimited;  // dB re the input
};

// Runs a steady sine through a fresh filter set for 2 s, then measures 1 s
// rounded to whole periods.
SLevels measure(double f, CMeasFunction::Enum eFunction = CMeasFunction::SLM)
{
    CWeightingFilters filters;
    filters.SetMeasFunction(eFunction);
    const unsigned nSettle = 200;
    const double period = FS / f;
    const std::size_t nMeasure = static_cast<std::size_t>(std::lround(std::floor(FS / period) * period));
    const unsigned nBlocks = nSettle + static_cast<unsigned>((nMeasure + N - 1) / N);
    double sIn = 0, sZ = 0, sC = 0, sA = 0, sL = 0;
    std::vector<float> block(N);
    std::size_t i = 0;
    const std::size_t iFrom = static_cast<std::size_t>(nSettle) * N;
    for (unsigned b = 0; b < nBlocks; ++b)
    {
        for (unsigned k = 0; k < N; ++k)
            block[k] = static_cast<float>(std::sin(2.0 * std::numbers::pi * f * static_cast<double>(i + k) / FS));
        const std::vector<float> in = block;
        filters.Filter(block.data(), N);
        const float* pZ = filters.GetWeightedSamples(CSlmSpectrumFwtw::Z_FAST, false);
        const float* pC = filters.GetWeightedSamples(CSlmSpectrumFwtw::C_FAST, false);
        const float* pA = filters.GetWeightedSamples(CSlmSpectrumFwtw::A_FAST, false);
        const float* pL = filters.GetWeightedSamples(CSlmSpectrumFwtw::Z_FAST, true);
        for (unsigned k = 0; k < N; ++k, ++i)
        {
            if (i < iFrom || i >= iFrom + nMeasure)
                continue;
            sIn += static_cast<double>(in[k]) * in[k];
            sZ += static_cast<double>(pZ[k]) * pZ[k];
            sC += static_cast<double>(pC[k]) * pC[k];
            sA += static_cast<double>(pA[k]) * pA[k];
            sL += static_cast<double>(pL[k]) * pL[k];
        }
    }
    auto dB = [sIn](double s) { return 10.0 * std::log10(s / sIn); };
    return {dB(sZ), dB(sC), dB(sA), dB(sL)};
}
}  // namespace

TEST(CWeightingFilters, AAndCMeetClass1AndTrackTheDesignGoalBelow5kHz)
{
    for (unsigned n = 0; n < 34; ++n)
    {
        const double f = exactFrequency(n);
        const SLimit& lim = kaClass1[n];
        SCOPED_TRACE(testing::Message() << "nominal " << lim.fNominal << " Hz");
        const SLevels l = measure(f);
        const double dC = l.c - cGoal(f);
        const double dA = l.a - aGoal(f);
        EXPECT_LE(dC, lim.plus);
        EXPECT_GE(dC, -lim.minus);
        EXPECT_LE(dA, lim.plus);
        EXPECT_GE(dA, -lim.minus);
        if (lim.fNominal <= 5000.0)
        {
            EXPECT_NEAR(dC, 0.0, 0.05);
            EXPECT_NEAR(dA, 0.0, 0.05);
        }
    }
}

// Z is the input less the DC high-pass; the band-limited Z adds only the
// 20-kHz low-pass.
TEST(CWeightingFilters, ZIsFlatAndTheBandLimitActsOnlyAtTheTop)
{
    for (unsigned n = 0; n < 34; ++n)
    {
        const double f = exactFrequency(n);
        SCOPED_TRACE(testing::Message() << "nominal " << kaClass1[n].fNominal << " Hz");
        const SLevels l = measure(f);
        EXPECT_NEAR(l.z, 0.0, 0.05);
        if (kaClass1[n].fNominal <= 16000.0)
            EXPECT_NEAR(l.zBandLimited, 0.0, 0.1);
        else
            EXPECT_NEAR(l.zBandLimited, 0.0, 0.6);
    }
    // Above the audio band the limit cuts in; plain Z keeps everything.
    const SLevels l = measure(40000.0);
    EXPECT_NEAR(l.z, 0.0, 0.05);
    EXPECT_LT(l.zBandLimited, -20.0);
}

TEST(CWeightingFilters, ReverberationTimeHighPassesAt20Hz)
{
    const SLevels l20 = measure(20.0, CMeasFunction::REVERBERATION_TIME);
    EXPECT_NEAR(l20.z, -3.0, 0.1);
    EXPECT_NEAR(measure(10.0, CMeasFunction::REVERBERATION_TIME).z, -12.3, 0.2);
    EXPECT_NEAR(measure(200.0, CMeasFunction::REVERBERATION_TIME).z, 0.0, 0.01);
    // Every other function keeps 20 Hz.
    EXPECT_NEAR(measure(20.0, CMeasFunction::STIPA).z, 0.0, 0.01);
}

TEST(CWeightingFilters, EachSpectrumTypeGetsItsWeighting)
{
    // At 50 Hz A lies about 30 dB below Z, C about 1.3 dB; at 40 kHz only the
    // band limit tells the two Z outputs apart.
    struct SCase
    {
        CSlmSpectrumFwtw::Enum eType;
        bool bBandLimited;
        double dB50;
        double dB40k;
    };
    const SCase kaCases[] = {
        {CSlmSpectrumFwtw::A_FAST, false, -30.2, -99}, {CSlmSpectrumFwtw::A_SLOW, true, -30.2, -99},
        {CSlmSpectrumFwtw::C_FAST, true, -1.3, -99},   {CSlmSpectrumFwtw::C_SLOW, false, -1.3, -99},
        {CSlmSpectrumFwtw::Z_FAST, false, 0.0, 0.0},   {CSlmSpectrumFwtw::Z_SLOW, true, 0.0, -99},
        {CSlmSpectrumFwtw::INV_FAST, false, 0.0, 0.0}, {CSlmSpectrumFwtw::INV_SLOW, true, 0.0, -99},
    };
    auto level = [](const CWeightingFilters& w, const SCase& c) {
        const float* p = w.GetWeightedSamples(c.eType, c.bBandLimited);
        double s = 0;
        for (unsigned k = 0; k < N; ++k)
            s += static_cast<double>(p[k]) * p[k];
        return 10.0 * std::log10(s / N / 0.5);
    };
    for (double f : {50.0, 40000.0})
    {
        CWeightingFilters w;
        std::vector<float> block(N);
        for (unsigned b = 0; b < 100; ++b)
        {
            for (unsigned k = 0; k < N; ++k)
                block[k] = static_cast<float>(std::sin(2.0 * std::numbers::pi * f * (b * N + k) / FS));
            w.Filter(block.data(), N);
        }
        for (const SCase& c : kaCases)
        {
            SCOPED_TRACE(testing::Message() << "type " << c.eType << (c.bBandLimited ? " limited" : "") << " at "
                                            << f << " Hz");
            const double want = f < 100.0 ? c.dB50 : c.dB40k;
            if (want < -90.0)
                EXPECT_LT(level(w, c), -20.0);
            else
                EXPECT_NEAR(level(w, c), want, 0.1);
        }
    }
}

// The weightings run all cascades in one loop; the outputs must be exactly
// those of the cascades run one after another, block after block, with both
// high-passes.
TEST(WeightingFilters, OneLoopGivesTheOutputsOfTheCascadesRunInTurn)
{
    using Dbl = CIIRFilterBase<double>;
    using Flt = CIIRFilterBase<float>;
    for (CMeasFunction::Enum eFunction : {CMeasFunction::SLM, CMeasFunction::REVERBERATION_TIME})
    {
        SCOPED_TRACE(testing::Message() << "function " << eFunction);
        CWeightingFilters filters;
        filters.SetMeasFunction(eFunction);
        TSosCascade<double, 1> hp(eFunction == CMeasFunction::SLM ? Dbl::m_HP3HzCoefs : Dbl::m_HP20HzCoefs,
                                  eFunction == CMeasFunction::SLM ? Dbl::m_HP3HzGain : Dbl::m_HP20HzGain);
        TSosCascade<double, 2> c(Dbl::m_CWeightingCoefs, Dbl::m_CWeightingGain);
        TSosCascade<double, 1> a(Dbl::m_AWeightingAddCoefs, Dbl::m_AWeightingAddGain);
        TSosCascade<float, 2> lp(Flt::m_LP20kHzCoefs, Flt::m_LP20kHzGain);
        uint32_t seed = 7;
        // Full blocks and short ones, around the passes that fill and drain
        // the lanes; each block continues the states of the one before.
        for (const unsigned n : {N, N, 7u, 6u, 1u, 13u, 5u, N})
        {
            SCOPED_TRACE(testing::Message() << n << " samples");
            std::vector<float> in(n), z(n), cOut(n), aOut(n), lpOut(n);
            for (float& x : in)
            {
                seed = seed * 1664525u + 1013904223u;
                x = static_cast<float>(seed >> 8) / 16777216.0f - 0.5f + 0.1f;  // with some DC
            }
            std::vector<float> block2 = in;
            filters.Filter(block2.data(), n);
            hp.Run(in.data(), z.data(), n);
            c.Run(z.data(), cOut.data(), n);
            a.Run(cOut.data(), aOut.data(), n);
            lp.Run(z.data(), lpOut.data(), n);
            auto output = [&](CSlmSpectrumFwtw::Enum e, bool bBandLimited) {
                const float* p = filters.GetWeightedSamples(e, bBandLimited);
                return std::vector<float>(p, p + n);
            };
            EXPECT_EQ(block2, z);
            EXPECT_EQ(output(CSlmSpectrumFwtw::Z_FAST, false), z);
            EXPECT_EQ(output(CSlmSpectrumFwtw::C_FAST, false), cOut);
            EXPECT_EQ(output(CSlmSpectrumFwtw::A_SLOW, false), aOut);
            EXPECT_EQ(output(CSlmSpectrumFwtw::Z_FAST, true), lpOut);
        }
    }
}
}  // namespace weighting_filters_test
