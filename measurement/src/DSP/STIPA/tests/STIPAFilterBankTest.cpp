// The filters and constants of the speech-intelligibility analysis against
// scipy's Butterworth designs and the band table: the octave band passes as
// the lattice kernel runs them, the envelope low passes, the measurement
// lengths and the sine table's wrap-around.

#include "DSP/Filters/FilterLib.h"
#include "DSP/STIPA/STIPAFilterDesign.h"
#include "DSP/STIPA/STIPAFractOctFilterBank.h"
#include "DSP/STIPA/STIPAOctaveBands.h"
#include "DSP/SLM/tests/WidebandTestTools.h"
#include "PythonOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <sstream>
#include <vector>

namespace stipa_filter_bank_test
{

using namespace Qor_Engine;

namespace
{
constexpr double PI = std::numbers::pi;

// Debian's interpreter, where python3-scipy is installed.
std::vector<std::string> scipy(const std::string& strProgram)
{
    // Error output is merged into the captured text, so a Python traceback shows up in the failure
    // message. A warning would also add lines, which the callers catch by asserting the line count
    // before they parse.
    const zeltest::SCommandResult r =
        zeltest::runShell("/usr/bin/python3 -c " + zeltest::shellQuoted(strProgram) + " 2>&1");
    EXPECT_EQ(r.iExitCode, 0) << r.strOutput;
    return zeltest::splitLines(r.strOutput);
}

// The steady-state gain in dB of lattice i for a tone, through the kernel.
double measuredGainDb(unsigned u32Lattice, double f64Hz)
{
    // Feeds a unit sine, then correlates the settled output with sine and cosine. Taking the
    // magnitude of both sums makes the result independent of the filter's phase shift. With unity
    // gain and no shift, a is about 4096 and b about 0, so 2 * 4096 / 8192 = 1, which is 0 dB.
    FilterLib::SIirLatticeInstance s;
    float af32State[StipaDesign::LATTICE_ORDER] = {};
    EXPECT_EQ(FilterLib::iirLatticeInit(s, StipaDesign::LATTICE_ORDER, StipaDesign::LatticeCoefK(u32Lattice),
                                        StipaDesign::LatticeCoefV(u32Lattice), af32State),
              FilterLib::OK);
    // Each lattice runs at its own decimated rate, so the tone has to be generated at that rate
    // for f64Hz to be the true frequency.
    const double f64Fs = StipaDesign::LatticeRateHz(u32Lattice);
    // Lengths are in samples, not seconds: the pass bands scale with the rate, so one settling
    // length suits every lattice. The measuring window spans more than 900 periods even at the
    // lower band edge, so a partial period at its end hardly matters against the 0.05 dB
    // tolerance.
    constexpr unsigned SETTLE = 16384;
    constexpr unsigned MEASURE = 8192;
    std::vector<float> x(SETTLE + MEASURE), y(SETTLE + MEASURE);
    for (unsigned n = 0; n < x.size(); ++n)
        x[n] = static_cast<float>(std::sin(2.0 * PI * f64Hz * n / f64Fs));
    FilterLib::iirLattice(s, x.data(), y.data(), static_cast<uint32_t>(x.size()));
    double a = 0.0, b = 0.0;
    for (unsigned n = SETTLE; n < x.size(); ++n)
    {
        // n counts from the start of the input, not of the window, to keep the reference in step
        // with the tone that was fed.
        a += y[n] * std::sin(2.0 * PI * f64Hz * n / f64Fs);
        b += y[n] * std::cos(2.0 * PI * f64Hz * n / f64Fs);
    }
    return 20.0 * std::log10(2.0 * std::hypot(a, b) / MEASURE);
}
}  // namespace

// Lattices 0..7 are scipy's butter(8, [fm 10^-0.15, fm 10^0.15], 'bandpass')
// at their rate: within 0.05 dB from edge to edge, -3.01 dB at the edges and
// 0 dB in the middle.
TEST(STIPAFilters, OctaveLatticesAreTheButterworthBandPasses)
{
    // Each output line is the lattice index and 12 pairs of frequency and gain: lower edge,
    // centre, upper edge, then nine points inside the band. The checks below rely on this order.
    // For i = 4 the centre is 1000 Hz at a rate of 6000 Hz, with edges near 707.9 and 1412.5 Hz.
    const std::vector<std::string> lines = scipy(R"PY(
import numpy as np
from scipy import signal
for i in range(8):
    fm = 1000.0 * 10 ** (0.3 * (4 - i)); fs = 96000.0 / 2 ** i
    lo, hi = fm * 10 ** -0.15, fm * 10 ** 0.15
    sos = signal.butter(8, [lo, hi], 'bandpass', fs=fs, output='sos')
    f = np.concatenate(([lo, fm, hi], np.geomspace(lo * 1.02, hi / 1.02, 9)))
    w, h = signal.sosfreqz(sos, worN=f, fs=fs)
    print(i, ' '.join('%.9g %.9g' % (a, b) for a, b in zip(f, 20 * np.log10(np.abs(h)))))
)PY");
    ASSERT_EQ(lines.size(), 8u);
    for (const std::string& strLine : lines)
    {
        std::istringstream in(strLine);
        unsigned i = 0;
        in >> i;
        SCOPED_TRACE(i);
        // The centres are the exact powers of ten, not the nominal values: lattice 7 sits at
        // 125.89 Hz, not at 125 Hz.
        EXPECT_NEAR(StipaDesign::LatticeCenterHz(i), 1000.0 * std::pow(10.0, 0.3 * (4.0 - i)), 1e-9);
        for (unsigned k = 0; k < 12; ++k)
        {
            double f64Hz = 0.0, f64Db = 0.0;
            in >> f64Hz >> f64Db;
            SCOPED_TRACE(f64Hz);
            const double f64Got = measuredGainDb(i, f64Hz);
            EXPECT_NEAR(f64Got, f64Db, 0.05);
            // Edges and centre are also checked against fixed values, independent of what scipy
            // printed; -3.01 dB is half the power.
            if (k == 0 || k == 2)
            {
                EXPECT_NEAR(f64Got, -3.01, 0.05);
            }
            if (k == 1)
            {
                EXPECT_NEAR(f64Got, 0.0, 0.05);
            }
        }
    }
}

// The envelope low passes: butter(N, 100) at the band's rate with N 2, 2, 2,
// 4, 4, 8, 14, the gains the product of scipy's section gains.
TEST(STIPAFilters, EnvelopeLowPassesAreTheButterworthLowPasses)
{
    // Each line gives the order, the overall gain and the response in dB at six frequencies. The
    // gain is the product of the leading numerator coefficients, since the sections compared below
    // have a leading 1 and one common gain.
    const std::vector<std::string> lines = scipy(R"PY(
import numpy as np
from scipy import signal
for fs, n in [(48000, 2), (24000, 2), (12000, 2), (6000, 4), (3000, 4), (1500, 8), (750, 14)]:
    sos = signal.butter(n, 100.0, fs=fs, output='sos')
    f = np.array([0.5, 12.5, 50.0, 100.0, 150.0, 250.0])
    w, h = signal.sosfreqz(sos, worN=f, fs=fs)
    print(n, '%.9g' % np.prod(sos[:, 0]), ' '.join('%.9g' % v for v in 20 * np.log10(np.abs(h))))
)PY");
    ASSERT_EQ(lines.size(), STIPA_OCTAVE_BANDS);
    // The gains as the analysis documents them.
    constexpr double kaf64Gain[STIPA_OCTAVE_BANDS] = {4.24433674e-05, 1.68223705e-04, 6.60779071e-04,
                                                       6.57854298e-06, 9.27646179e-05, 1.40954171e-06,
                                                       2.45065507e-07};
    // Has to list the same frequencies in the same order as f in the script, because the printed
    // gains are read by position.
    constexpr double kaf64Hz[] = {0.5, 12.5, 50.0, 100.0, 150.0, 250.0};
    for (unsigned b = 0; b < STIPA_OCTAVE_BANDS; ++b)
    {
        SCOPED_TRACE(b);
        std::istringstream in(lines[b]);
        unsigned n = 0;
        double f64Gain = 0.0;
        in >> n >> f64Gain;
        const StipaDesign::SEnvelopeFilter& f = StipaDesign::EnvelopeFilter(b);
        EXPECT_EQ(StipaDesign::EnvelopeOrder(b), n);
        // A second-order section holds two poles, so order 14 takes 7 sections.
        EXPECT_EQ(f.u32Sections, n / 2);
        // Compared as a ratio because the gains lie between about 1e-7 and 1e-4, where an absolute
        // tolerance would say little.
        EXPECT_NEAR(f.f32Gain / f64Gain, 1.0, 1e-5);
        EXPECT_NEAR(f.f32Gain / kaf64Gain[b], 1.0, 1e-6);
        const double f64Fs = CSTIPABandDescr::Get(b).f32SampleRateHz;
        // Starts above the radius of any stable pole, so the first section passes the comparison.
        double f64PrevPoleRadius = 2.0;
        for (unsigned s = 0; s < f.u32Sections; ++s)
        {
            // A section is stored as {-a2, -a1, b2, b1} with b0 = 1. The numerator 1, 2, 1 is a
            // double zero at half the sample rate. For a complex pole pair a2 is the squared
            // radius, so c[0] = -0.81 would mean a radius of 0.9.
            const float* c = &f.af32Coefs[s * StipaDesign::SECTION_COEFS];
            EXPECT_EQ(c[2], 1.0f);
            EXPECT_EQ(c[3], 2.0f);
            // Decreasing Q: the pole pairs move away from the unit circle.
            const double f64Radius = std::sqrt(-static_cast<double>(c[0]));
            EXPECT_LT(f64Radius, f64PrevPoleRadius);
            f64PrevPoleRadius = f64Radius;
        }
        for (double f64Hz : kaf64Hz)
        {
            double f64Db = 0.0;
            in >> f64Db;
            // z to the power -1 on the unit circle; the response is the common gain, applied once,
            // times the quotient of every section.
            const std::complex<double> z1 = std::polar(1.0, -2.0 * PI * f64Hz / f64Fs);
            std::complex<double> h = f.f32Gain;
            for (unsigned s = 0; s < f.u32Sections; ++s)
            {
                const float* c = &f.af32Coefs[s * StipaDesign::SECTION_COEFS];
                h *= (1.0 + static_cast<double>(c[3]) * z1 + static_cast<double>(c[2]) * z1 * z1) /
                     (1.0 - static_cast<double>(c[1]) * z1 - static_cast<double>(c[0]) * z1 * z1);
            }
            // Deep in the stop band the relative error of float coefficients grows and the exact
            // level matters little, so the tolerance widens below -60 dB. The filter of order 14
            // is about 165 dB down at 250 Hz.
            EXPECT_NEAR(20.0 * std::log10(std::abs(h)), f64Db, f64Db > -60.0 ? 0.01 : 0.5) << f64Hz;
        }
    }
}

// A band's envelope of a steady signal is its intensity: the cascade with its
// gain passes 0 Hz at 1.
TEST(STIPAFilters, EnvelopeOfASteadySignalIsItsIntensity)
{
    for (unsigned b = 0; b < STIPA_OCTAVE_BANDS; ++b)
    {
        SCOPED_TRACE(b);
        CSTIPAOctaveBand band(b);
        const std::vector<float> x(CSTIPABandDescr::Get(b).u32SamplesPerBlock, 0.3f);
        // The low passes start from rest, so many blocks are played before the last envelope
        // sample is read. The input of 0.3 is squared to 0.09. With the last argument false the
        // band only filters, which is why it must still be waiting afterwards.
        for (unsigned k = 0; k < 400; ++k)
            band.AcquireAndDemodulate(x.data(), static_cast<unsigned>(x.size()), false);
        EXPECT_NEAR(band.GetEnvelope()[x.size() - 1], 0.09f, 0.09f * 1e-3f);
        EXPECT_EQ(band.GetState(), STIPA_EVAL_WAITING);
    }
}

TEST(STIPAConstants, BandTableAndMeasurementLengths)
{
    struct SRow
    {
        float f32Centre, f32Rate, f32Fm1, f32Fm2, f32ThresholdDb;
        uint32_t u32Decimation, u32Count, u32Samples, u32Offset, u32S;
    };
    // The last column is the length of a measurement in samples, a whole number of fm1 periods in
    // two equal halves. Band 1: 2 * 6 periods at 0.8 Hz are 15 s, times 24000 Hz = 360000. Band 4:
    // 10 periods at 0.63 Hz come to 47619.05 samples, cut to 47619. The 125 Hz band gets only 7.5
    // samples per 10 ms, so its slice of 15 covers two blocks.
    constexpr SRow kaRows[STIPA_OCTAVE_BANDS] = {
        {8000, 48000, 2.5f, 12.5f, 12.0f, 1, 1, 480, 0, 729600},
        {4000, 24000, 0.8f, 4.0f, 8.0f, 2, 1, 240, 480, 360000},
        {2000, 12000, 1.25f, 6.25f, 7.5f, 4, 1, 120, 720, 192000},
        {1000, 6000, 2.0f, 10.0f, 6.5f, 8, 1, 60, 840, 90000},
        {500, 3000, 0.63f, 3.15f, 12.0f, 16, 1, 30, 900, 47619},
        {250, 1500, 1.0f, 5.0f, 27.0f, 32, 1, 15, 930, 24000},
        {125, 750, 1.6f, 8.0f, 46.0f, 64, 2, 15, 945, 11250},
    };
    unsigned u32Total = 0;
    for (unsigned b = 0; b < STIPA_OCTAVE_BANDS; ++b)
    {
        SCOPED_TRACE(b);
        const SRow& r = kaRows[b];
        const CSTIPABandDescr::SBand& d = CSTIPABandDescr::Get(b);
        EXPECT_EQ(d.f32CenterHz, r.f32Centre);
        EXPECT_EQ(d.f32SampleRateHz, r.f32Rate);
        EXPECT_EQ(d.f32Fm1Hz, r.f32Fm1);
        EXPECT_EQ(d.f32Fm2Hz, r.f32Fm2);
        // The descriptor holds the threshold as a power ratio and the rows hold it in dB; 46 dB is
        // a ratio of about 39811.
        EXPECT_NEAR(10.0 * std::log10(d.f32ReceptionThreshold), r.f32ThresholdDb, 1e-5);
        EXPECT_EQ(d.u32Decimation, r.u32Decimation);
        EXPECT_EQ(d.u32Count, r.u32Count);
        EXPECT_EQ(d.u32SamplesPerBlock, r.u32Samples);
        EXPECT_EQ(CSTIPABandDescr::SliceOffset(b), r.u32Offset);
        EXPECT_EQ(CSTIPARTFResults(b).GetTotalSamples(), r.u32S);
        // The first latch point is one period of fm1.
        EXPECT_EQ(CSTIPARTFResults(b).GetNextLatch(), r.u32S / CSTIPARTFResults(b).GetTotalPeriods());
        u32Total += d.u32SamplesPerBlock;
    }
    // The slices lie end to end and fill the buffer exactly: 480 + 240 + 120 + 60 + 30 + 15 + 15 =
    // 960.
    EXPECT_EQ(u32Total, CSTIPABandDescr::FILTERED_SAMPLES_N);
    EXPECT_EQ(CSTIPAOctaveBands::m_STIPAMeasurementTime_ms, 16000u);
    const CSTIPAOctaveBands bands;
    // Bands 2 and 5 both last 16 s (192000 / 12000 and 24000 / 1500); on this tie the lower index
    // is expected.
    EXPECT_EQ(bands.GetLongestBand().GetBand(), 2u);
}

TEST(STIPAConstants, WholePeriodsLastAtLeastSevenAndAHalfSeconds)
{
    struct SCase
    {
        float f32Fm;
        unsigned u32Periods;
    };
    // 6 / 0.8 is exactly 7.5, 9 / 1.25 only 7.2.
    constexpr SCase kaCases[] = {{0.8f, 6}, {1.25f, 10}, {2.5f, 19}, {0.63f, 5}, {1.0f, 8}, {1.6f, 12}, {2.0f, 15}};
    // The expected count is the smallest whole number of periods lasting 7.5 s: 2.5 Hz needs
    // 18.75, so 19. The exact cases are the delicate ones: 0.8f lies slightly above 0.8, so 7.5 *
    // 0.8f in double is just over 6, and plain rounding up would give 7.
    for (const SCase& c : kaCases)
        EXPECT_EQ(CSTIPARTFResults::calcHalfPeriods(c.f32Fm), c.u32Periods) << c.f32Fm;
}

TEST(STIPAConstants, SineTableWrapsAtItsEnd)
{
    const float* pTable = COscillator::BuildSineTable();
    EXPECT_EQ(pTable[0], 0.0f);
    EXPECT_NEAR(pTable[COscillator::QUARTER], 1.0f, 1e-7f);
    EXPECT_NEAR(pTable[12345], std::sin(2.0 * PI * 12345 / 32768.0), 1e-7);
    // The phase is rounded to the nearest of the 32768 entries. From 32767.5 on that is index
    // 32768, one past the cycle, which has to read entry 0, with the cosine a quarter cycle
    // further on.
    for (float f32Phase : {32767.5f, 32767.75f, 32767.99f})
    {
        COscillator osc(1.0f, 750.0f);
        osc.SetPhase(f32Phase);
        const COscillator::STrigonometrics t = osc.Next();
        EXPECT_EQ(t.f32Sine, pTable[0]) << f32Phase;
        EXPECT_EQ(t.f32Cosine, pTable[COscillator::QUARTER]) << f32Phase;
        // Next() also advances the phase, which must come back into the table's range after
        // passing the end.
        EXPECT_GE(osc.GetPhase(), 0.0f);
        EXPECT_LT(osc.GetPhase(), 32768.0f);
    }
    COscillator osc(1.0f, 750.0f);
    // Just below the rounding point: 32767.4 still reads the last entry.
    osc.SetPhase(32767.4f);
    EXPECT_EQ(osc.Next().f32Sine, pTable[32767]);
}

// Overall state: equal states give that state, mixed ones the highest - 1.
TEST(STIPAConstants, OverallStateOfTheBands)
{
    CSTIPAOctaveBands bands;
    EXPECT_EQ(bands.GetOverallState(), STIPA_EVAL_WAITING);
    bands.SetAllStates(STIPA_EVAL_SECOND_HALF);
    EXPECT_EQ(bands.GetOverallState(), STIPA_EVAL_SECOND_HALF);
    // One band behind the others: the highest state is the second half, and one less is the first
    // half.
    bands.GetBand(4).SetState(STIPA_EVAL_FIRST_HALF);
    EXPECT_EQ(bands.GetOverallState(), STIPA_EVAL_FIRST_HALF);
    bands.SetAllStates(STIPA_EVAL_FIRST_HALF);
    // One band ahead: the result is one below complete, so the second half is reported although no
    // band is in it.
    bands.GetBand(6).SetState(STIPA_EVAL_COMPLETE);
    EXPECT_EQ(bands.GetOverallState(), STIPA_EVAL_SECOND_HALF);
    // A band without samples yields ratios 0.
    CStipaMfTable::SData table{};
    // With nothing summed, a ratio would be 0 / 0; the comparisons with 0 would also fail on a
    // NaN.
    bands.GetMFTableModResults(&table, STIPA_EVAL_SECOND_HALF);
    for (unsigned j = 0; j < STIPA_OCTAVE_BANDS; ++j)
    {
        EXPECT_EQ(table.MF1[j], 0.0f);
        EXPECT_EQ(table.MF2[j], 0.0f);
        EXPECT_EQ(table.Status[j], CResultErrorState::OK);
    }
}

// A band's sums, whole-period snapshots, first-half record and states are
// those of its envelope taken one sample at a time through the
// demodulators and AccumulatePeriodic, however the blocks fall on the
// latches and the half (block lengths prime to the period), through the end
// of the measurement, after which nothing more is summed; and the envelope
// is the one the band gives when it only filters.
TEST(STIPAFilters, BandSumsAreThoseOfOneSampleAtATime)
{
    struct SCase
    {
        unsigned u32Band;
        std::vector<unsigned> blocks;  // lengths, played round
    };
    const SCase cases[] = {
        {6, {7, 8}},        // the bank's own split at 125 Hz
        {5, {15, 1, 29}},   // single samples between long blocks
        {3, {60, 61, 0}},   // an empty block
    };
    // A fixed seed gives the same samples on every run, so a failure can be repeated.
    std::mt19937 rng(122);
    std::uniform_real_distribution<float> amplitude(0.05f, 0.6f);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "band " << c.u32Band);
        CSTIPAOctaveBand band(c.u32Band);
        band.Reset();
        // A second band with its own filter state gets the same input but never sums, which shows
        // that demodulating leaves the envelope unchanged.
        CSTIPAOctaveBand filterOnly(c.u32Band);
        const CSTIPABandDescr::SBand& descr = CSTIPABandDescr::Get(c.u32Band);
        // The reference has its own demodulators, advanced once per envelope sample, so their
        // phase has to stay in step with the band's.
        CDemodulator demod1(descr.f32Fm1Hz, descr.f32SampleRateHz);
        CDemodulator demod2(descr.f32Fm2Hz, descr.f32SampleRateHz);
        CSTIPARTFResults reference(c.u32Band);
        bool bHalfLatched = false;
        const uint32_t u32Total = reference.GetTotalSamples();
        uint32_t u32Fed = 0;
        // Goes 200 samples past the end, so that a band that kept summing after completion would
        // differ from the reference.
        for (size_t k = 0; u32Fed < u32Total + 200; ++k)
        {
            const unsigned n = c.blocks[k % c.blocks.size()];
            std::vector<float> x(n);
            for (float& f : x)
                f = amplitude(rng);
            band.AcquireAndDemodulate(x.data(), n, true);
            filterOnly.AcquireAndDemodulate(x.data(), n, false);
            u32Fed += n;
            // Exact equality is intended here and for the sums below: both sides have to do the
            // same arithmetic in the same order, so any tolerance would hide a change.
            for (unsigned i = 0; i < n; ++i)
                ASSERT_EQ(band.GetEnvelope()[i], filterOnly.GetEnvelope()[i]) << "block " << k << " sample " << i;
            for (unsigned i = 0; i < n && reference.GetCount() < u32Total; ++i)
            {
                // The reference takes the band's own envelope, so differences found below come
                // from demodulating and summing, not from the filters.
                const float f32I = band.GetEnvelope()[i];
                reference.AccumulatePeriodic(demod1.Demodulate(f32I), demod2.Demodulate(f32I));
                // The half is latched once, right after the sample that reaches it has been
                // summed. In band 6 that is sample 5625 of 11250, which can fall in the middle of
                // a block.
                if (!bHalfLatched && reference.GetCount() >= (u32Total >> 1))
                {
                    reference.LatchFirstHalf();
                    bHalfLatched = true;
                }
            }
            const CSTIPARTFResults& got = band.GetResults();
            ASSERT_EQ(got.GetCount(), reference.GetCount()) << "block " << k;
            // Complete is tested first, because the half stays latched once the measurement has
            // ended.
            const EStipaEvalState eExpected = reference.GetCount() >= u32Total ? STIPA_EVAL_COMPLETE
                                              : bHalfLatched                    ? STIPA_EVAL_SECOND_HALF
                                                                                : STIPA_EVAL_FIRST_HALF;
            // A band leaves the waiting state with its first samples; a later empty block must not
            // change its state.
            ASSERT_EQ(band.GetState(), n > 0 || k > 0 ? eExpected : STIPA_EVAL_WAITING) << "block " << k;
            // The snapshot holds the sums up to the last whole period, so it stays the same over
            // many blocks while GetCount() keeps rising.
            const SSTIPARTFResults& a = got.GetSnapshot();
            const SSTIPARTFResults& e = reference.GetSnapshot();
            ASSERT_EQ(a.u32Count, e.u32Count) << "block " << k;
            ASSERT_EQ(a.f64SumI, e.f64SumI) << "block " << k;
            ASSERT_EQ(a.f64SumICos1, e.f64SumICos1) << "block " << k;
            ASSERT_EQ(a.f64SumICos2, e.f64SumICos2) << "block " << k;
            ASSERT_EQ(a.f64SumISin1, e.f64SumISin1) << "block " << k;
            ASSERT_EQ(a.f64SumISin2, e.f64SumISin2) << "block " << k;
            ASSERT_EQ(got.GetPeriodCounter(), reference.GetPeriodCounter()) << "block " << k;
        }
        // The first-half record: the ratios read in the waiting state.
        float f32Mf1 = 0.0f, f32Mf2 = 0.0f, f32RefMf1 = 1.0f, f32RefMf2 = 1.0f;
        // The two pairs start at different values, 0 and 1, so a call that left its outputs
        // untouched would show up as a mismatch.
        band.GetResults().getBandResults(STIPA_EVAL_WAITING, f32Mf1, f32Mf2);
        reference.getBandResults(STIPA_EVAL_WAITING, f32RefMf1, f32RefMf2);
        EXPECT_EQ(f32Mf1, f32RefMf1);
        EXPECT_EQ(f32Mf2, f32RefMf2);
        // Makes sure that the equality above was not merely between two zeros.
        EXPECT_GT(f32RefMf1, 0.0f);
        EXPECT_EQ(band.GetState(), STIPA_EVAL_COMPLETE);
    }
}
}  // namespace stipa_filter_bank_test
