/*
 * Finds how deeply the intensity of each octave band is modulated at two frequencies. Samples are
 * squared and low-passed into an envelope, which two demodulators multiply with their oscillators
 * and CSTIPARTFResults sums, with snapshots at whole modulation periods. Each band steps on its
 * own from waiting through the two halves to complete as its sample count grows, and
 * CSTIPAOctaveBands feeds the bands and merges their states and results. Filtering goes on when
 * summing stops, so the envelope state stays continuous across blocks.
 */
#include "DSP/STIPA/STIPAOctaveBands.h"

#include "ZelLog.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Qor_Engine
{
namespace
{
// The measurement time of a band in ms: its samples at its rate.
uint32_t bandTimeMs(const CSTIPARTFResults& r, unsigned u32Band)
{
    // Adding 0.5 before the cast rounds to the nearest millisecond.
    const double f64Rate = CSTIPABandDescr::Get(u32Band).f32SampleRateHz;
    return static_cast<uint32_t>(static_cast<double>(r.GetTotalSamples()) * 1000.0 / f64Rate + 0.5);
}

// Temporary results objects supply the sample counts, so no band has to exist when this
// initialises the static m_STIPAMeasurementTime_ms.
uint32_t longestMeasurementTimeMs()
{
    uint32_t u32Longest = 0;
    for (unsigned b = 0; b < STIPA_OCTAVE_BANDS; ++b)
        u32Longest = std::max(u32Longest, bandTimeMs(CSTIPARTFResults(b), b));
    return u32Longest;
}
}  // namespace

// ---------------------------------------------------------------------------
// COscillator

const float* COscillator::BuildSineTable()
{
    // One sine cycle, built on the first call and then shared by the oscillators, which keep a
    // pointer to it.
    static const std::array<float, TABLE_SIZE> s_aTable = [] {
        std::array<float, TABLE_SIZE> a{};
        for (unsigned k = 0; k < TABLE_SIZE; ++k)
            a[k] = static_cast<float>(std::sin(2.0 * std::numbers::pi * k / TABLE_SIZE));
        return a;
    }();
    return s_aTable.data();
}

// The increment is in table steps per sample: after rate / frequency samples the steps add up to
// TABLE_SIZE, one full cycle.
COscillator::COscillator(float f32FrequencyHz, float f32SampleRateHz)
    : m_pBaseSineWave(BuildSineTable()),
      m_f32Frequency(f32FrequencyHz),
      m_f32SampleRate(f32SampleRateHz),
      m_f32Increment(f32FrequencyHz * static_cast<float>(TABLE_SIZE) / f32SampleRateHz)
{
}

// ---------------------------------------------------------------------------
// CSTIPARTFResults

unsigned CSTIPARTFResults::calcHalfPeriods(float f32FmHz)
{
    // Float on purpose: 6 / 0.8f is 7.5 in float, so 0.8 Hz takes 6 periods.
    const float f32Periods = std::round(f32FmHz * 7.5f);
    unsigned n = static_cast<unsigned>(f32Periods);
    // Rounding may end below 7.5 s, and then one period is added: 1.25 Hz gives 9.375, rounded to
    // 9, which lasts only 7.2 s, so 10 periods or 8 s are used.
    if (static_cast<float>(n) / f32FmHz < 7.5f)
        ++n;
    return n;
}

CSTIPARTFResults::CSTIPARTFResults(unsigned u32Band) : m_u32Band(u32Band)
{
    const CSTIPABandDescr::SBand& band = CSTIPABandDescr::Get(u32Band);
    // Doubling makes the period count even, so each half holds whole periods of f32Fm1Hz. For 1.25
    // Hz at 48 kHz this gives 20 periods and 20 * 48000 / 1.25 = 768000 samples.
    m_u32TotalPeriods = 2 * calcHalfPeriods(band.f32Fm1Hz);
    const auto u32PeriodsAtRate = static_cast<uint32_t>(static_cast<float>(m_u32TotalPeriods) * band.f32SampleRateHz);
    m_u32TotalSamples = static_cast<uint32_t>(static_cast<float>(u32PeriodsAtRate) / band.f32Fm1Hz);
    Reset();
}

void CSTIPARTFResults::Reset()
{
    m_Running = {};
    m_Snapshot = {};
    m_FirstHalf = {};
    m_Latched = {};
    m_u32PeriodCounter = 1;
    // The first latch comes after one period: 768000 / 20 = 38400 samples in the 1.25 Hz example.
    m_u32NextLatch = m_u32TotalSamples / m_u32TotalPeriods;
}

void CSTIPARTFResults::AccumulatePeriodic(const CDemodulator::SDemodulationResults& d1,
                                          const CDemodulator::SDemodulationResults& d2)
{
    // Both demodulators are fed the same envelope sample, so one intensity sum serves as the mean
    // for both frequencies.
    m_Running.f64SumI += d1.f32Intensity;
    m_Running.f64SumICos1 += d1.f32IntensityCos;
    m_Running.f64SumICos2 += d2.f32IntensityCos;
    m_Running.f64SumISin1 += d1.f32IntensitySin;
    m_Running.f64SumISin2 += d2.f32IntensitySin;
    ++m_Running.u32Count;
    if (m_Running.u32Count >= m_u32NextLatch)
    {
        // The snapshot covers whole periods of the first modulation frequency; a part period would
        // leave a remainder of the oscillation in the sums.
        m_Snapshot = m_Running;
        ++m_u32PeriodCounter;
        // Multiplying before dividing keeps the rounding from adding up: 100 samples in 3 periods
        // latch at 33, 66 and 100.
        m_u32NextLatch = m_u32TotalSamples * m_u32PeriodCounter / m_u32TotalPeriods;
    }
}

void CSTIPARTFResults::evaluate(const SSTIPARTFResults& r, float& f32Mf1, float& f32Mf2)
{
    // Both results stay 0 when nothing was summed or the mean intensity is 0, which avoids a
    // division by zero.
    f32Mf1 = 0.0f;
    f32Mf2 = 0.0f;
    if (r.u32Count == 0)
        return;
    const double c = r.u32Count;
    const double f64Mean = r.f64SumI / c;
    if (f64Mean == 0.0)
        return;
    // For an intensity 1 + d cos(wt) the mean of its product with the cosine is d / 2, so the
    // factor 2 restores d. The root of both squares makes the result independent of phase, and
    // dividing by TEST_SIGNAL_DEPTH gives 1 when d equals that depth.
    const auto ratio = [&](double f64Sin, double f64Cos) {
        const double s = f64Sin / c;
        const double k = f64Cos / c;
        return static_cast<float>(2.0 * std::sqrt(s * s + k * k) / f64Mean / TEST_SIGNAL_DEPTH);
    };
    f32Mf1 = ratio(r.f64SumISin1, r.f64SumICos1);
    f32Mf2 = ratio(r.f64SumISin2, r.f64SumICos2);
}

void CSTIPARTFResults::getBandResults(EStipaEvalState eState, float& f32Mf1, float& f32Mf2) const
{
    switch (eState)
    {
    // A waiting band reports from m_FirstHalf, the listed later states from m_Latched; after Reset
    // both are empty and give 0.
    case STIPA_EVAL_WAITING:
        evaluate(m_FirstHalf, f32Mf1, f32Mf2);
        break;
    case STIPA_EVAL_FIRST_HALF:
    case STIPA_EVAL_SECOND_HALF:
    case STIPA_EVAL_COMPLETE:
    case STIPA_EVAL_SECOND_HALF_SENT:
    case STIPA_EVAL_FINISHED:
        evaluate(m_Latched, f32Mf1, f32Mf2);
        break;
    default:
        f32Mf1 = 0.0f;
        f32Mf2 = 0.0f;
        break;
    }
}

// ---------------------------------------------------------------------------
// CSTIPAOctaveBand

CSTIPAOctaveBand::CSTIPAOctaveBand(unsigned u32Band)
    : m_u32Band(u32Band),
      m_Demod1(CSTIPABandDescr::Get(u32Band).f32Fm1Hz, CSTIPABandDescr::Get(u32Band).f32SampleRateHz),
      m_Demod2(CSTIPABandDescr::Get(u32Band).f32Fm2Hz, CSTIPABandDescr::Get(u32Band).f32SampleRateHz),
      m_Results(u32Band),
      m_Envelope(StipaDesign::EnvelopeFilter(u32Band))
{
}

// The envelope filter's state is kept, so the low pass does not have to settle again for a new
// measurement.
void CSTIPAOctaveBand::Reset()
{
    SetState(STIPA_EVAL_WAITING);
    m_Demod1.GetOscillator().Reset();
    m_Demod2.GetOscillator().Reset();
    m_Results.Reset();
}

// Call this after the sample has been accumulated. The period count is even, so the latch at half
// the periods falls exactly on u32Total >> 1, and the snapshot already covers the first half when
// it is reached.
void CSTIPAOctaveBand::updateState()
{
    const uint32_t u32Count = m_Results.GetCount();
    const uint32_t u32Total = m_Results.GetTotalSamples();
    switch (GetState())
    {
    case STIPA_EVAL_WAITING:
        // The first summed sample both starts the first half and counts in it, hence the fall
        // through.
        SetState(STIPA_EVAL_FIRST_HALF);
        [[fallthrough]];
    case STIPA_EVAL_FIRST_HALF:
        if (u32Count >= (u32Total >> 1))
        {
            m_Results.LatchFirstHalf();
            SetState(STIPA_EVAL_SECOND_HALF);
        }
        break;
    case STIPA_EVAL_SECOND_HALF:
        if (u32Count >= u32Total)
            SetState(STIPA_EVAL_COMPLETE);
        break;
    // From complete on, only SetState or Reset from outside moves the band.
    default:
        break;
    }
}

namespace
{
// The envelope low pass of SECTIONS sections, its state in locals while a
// block runs, so that the recursion stays in registers.
template <unsigned SECTIONS>
class TEnvelope
{
public:
    // The state array holds the two delays of section s at 2s and 2s + 1; store writes them back
    // in the same order, and without it the block's filter history would be lost.
    TEnvelope(const StipaDesign::SEnvelopeFilter& filter, const float* pState)
        : m_pCoef(filter.af32Coefs),
          m_f32Gain(filter.f32Gain)
    {
        for (unsigned s = 0; s < SECTIONS; ++s)
        {
            m_w1[s] = pState[2 * s];
            m_w2[s] = pState[2 * s + 1];
        }
    }
    void store(float* pState) const
    {
        for (unsigned s = 0; s < SECTIONS; ++s)
        {
            pState[2 * s] = m_w1[s];
            pState[2 * s + 1] = m_w2[s];
        }
    }
    // The envelope of the band's next sample.
    float next(float f32Sample)
    {
        float x = f32Sample * f32Sample;
        for (unsigned s = 0; s < SECTIONS; ++s)
        {
            const float* c = &m_pCoef[s * StipaDesign::SECTION_COEFS];
            // The stored coefficients are already negated, so both feedback terms are added. The
            // numerator is 1, 2, 1, and the sections' b0 factors follow once at the end as the
            // gain.
            const float w = x + c[1] * m_w1[s] + c[0] * m_w2[s];
            x = w + c[3] * m_w1[s] + c[2] * m_w2[s];
            // The older delay must be moved first, or both would hold the new value.
            m_w2[s] = m_w1[s];
            m_w1[s] = w;
        }
        return x * m_f32Gain;
    }

private:
    const float* m_pCoef;
    float m_f32Gain;
    // The table also instantiates zero sections, and an array of length 0 is not allowed.
    float m_w1[SECTIONS > 0 ? SECTIONS : 1];
    float m_w2[SECTIONS > 0 ? SECTIONS : 1];
};
}  // namespace

// Entry s runs a band of s sections.
template <unsigned... S>
struct TAcquireTable
{
    using Fn = void (CSTIPAOctaveBand::*)(const float*, unsigned, bool);
    static constexpr Fn kaFn[] = {&CSTIPAOctaveBand::acquire<S>...};
};

// Works in two ways with the same sums: long runs without checks between the decision points, and
// single samples at them. Each sample passes through nextI once and in order, because nextI
// advances both the index and the filter state.
template <unsigned SECTIONS>
void CSTIPAOctaveBand::acquire(const float* pf32Samples, unsigned n, bool bAccumulate)
{
    TEnvelope<SECTIONS> envelope(m_Envelope, m_af32State.data());
    unsigned i = 0;  // samples filtered so far
    const auto nextI = [&] {
        const float f32I = envelope.next(pf32Samples[i]);
        m_af32Envelope[i++] = f32I;
        return f32I;
    };
    while (bAccumulate && i < n)
    {
        const EStipaEvalState eState = GetState();
        if (eState == STIPA_EVAL_COMPLETE || eState == STIPA_EVAL_SECOND_HALF_SENT)
            break;
        // A run up to the next sample that latches or may change the state
        // takes no decision per sample.
        const uint32_t u32Count = m_Results.GetCount();
        uint32_t u32Run = std::min<uint32_t>(n - i, m_Results.SamplesBeforeLatch());
        // Runs stop one sample short of the boundary, so the sample that reaches it takes the
        // single path and updateState sees it. With a half of 384000 and 383990 summed, a run
        // takes at most 9. The comparison with count + 1 also keeps the unsigned subtraction from
        // wrapping.
        const uint32_t u32Half = m_Results.GetTotalSamples() >> 1;
        if (eState == STIPA_EVAL_WAITING)
            u32Run = 0;
        else if (eState == STIPA_EVAL_FIRST_HALF)
            u32Run = std::min(u32Run, u32Half > u32Count + 1 ? u32Half - u32Count - 1 : 0);
        else if (eState == STIPA_EVAL_SECOND_HALF)
        {
            const uint32_t u32Total = m_Results.GetTotalSamples();
            u32Run = std::min(u32Run, u32Total > u32Count + 1 ? u32Total - u32Count - 1 : 0);
        }
        if (u32Run > 0)
        {
            m_Results.AccumulateRun(u32Run, nextI, m_Demod1, m_Demod2);
            continue;
        }
        const float f32I = nextI();
        // Accumulate before updateState, which decides by the count including this sample.
        m_Results.AccumulatePeriodic(m_Demod1.Demodulate(f32I), m_Demod2.Demodulate(f32I));
        updateState();
    }
    // The rest of the block is only filtered: nothing is summed, or the
    // measurement is complete.
    while (i < n)
        nextI();
    envelope.store(m_af32State.data());
}

namespace
{
// Used only inside decltype, to turn the integer sequence into template arguments; the + 1 below
// makes entries for 0 to 7 sections.
template <unsigned... S>
constexpr auto acquireTable(std::integer_sequence<unsigned, S...>)
{
    return TAcquireTable<S...>{};
}
using AcquireTable =
    decltype(acquireTable(std::make_integer_sequence<unsigned, StipaDesign::MAX_ENVELOPE_SECTIONS + 1>{}));
}  // namespace

void CSTIPAOctaveBand::AcquireAndDemodulate(const float* pf32Samples, unsigned u32Count, bool bAccumulate)
{
    // Samples beyond the envelope buffer are ignored, and the section count is held to the last
    // table entry.
    const unsigned n = std::min<unsigned>(u32Count, static_cast<unsigned>(m_af32Envelope.size()));
    const unsigned u32Sections = std::min(m_Envelope.u32Sections, StipaDesign::MAX_ENVELOPE_SECTIONS);
    (this->*AcquireTable::kaFn[u32Sections])(pf32Samples, n, bAccumulate);
}

// ---------------------------------------------------------------------------
// CSTIPAOctaveBands

uint32_t CSTIPAOctaveBands::m_STIPAMeasurementTime_ms = longestMeasurementTimeMs();

// The longest band is found by comparing rounded times; with the strict comparison the first of
// equal bands wins. The pointer refers into this object's own array.
CSTIPAOctaveBands::CSTIPAOctaveBands()
    : m_aBands{CSTIPAOctaveBand(0), CSTIPAOctaveBand(1), CSTIPAOctaveBand(2), CSTIPAOctaveBand(3),
               CSTIPAOctaveBand(4), CSTIPAOctaveBand(5), CSTIPAOctaveBand(6)},
      m_pLongestBand(&m_aBands[0])
{
    uint32_t u32Longest = 0;
    for (const CSTIPAOctaveBand& band : m_aBands)
    {
        const uint32_t u32Ms = bandTimeMs(band.GetResults(), band.GetBand());
        if (u32Ms > u32Longest)
        {
            u32Longest = u32Ms;
            m_pLongestBand = &band;
        }
    }
    Reset();
}

void CSTIPAOctaveBands::AcquireAndDemodulate(const float* pf32FilteredSamples, const unsigned* pu32Counts,
                                             bool bAccumulate)
{
    for (unsigned b = 0; b < STIPA_OCTAVE_BANDS; ++b)
        m_aBands[b].AcquireAndDemodulate(pf32FilteredSamples + CSTIPABandDescr::SliceOffset(b), pu32Counts[b],
                                         bAccumulate);
}

void CSTIPAOctaveBands::Reset()
{
    for (CSTIPAOctaveBand& band : m_aBands)
        band.Reset();
}

// When the bands differ, the result is one step below the most advanced band, not the lowest
// state: with some bands in the second half and one complete, it is the second half. This relies
// on the states being numbered consecutively in the order of the measurement.
EStipaEvalState CSTIPAOctaveBands::GetOverallState() const
{
    int iLowest = m_aBands[0].GetState();
    int iHighest = iLowest;
    for (const CSTIPAOctaveBand& band : m_aBands)
    {
        iLowest = std::min<int>(iLowest, band.GetState());
        iHighest = std::max<int>(iHighest, band.GetState());
    }
    return static_cast<EStipaEvalState>(iLowest == iHighest ? iHighest : iHighest - 1);
}

// Sets the states without looking at the sample counts or clearing any sums.
void CSTIPAOctaveBands::SetAllStates(EStipaEvalState eState)
{
    for (CSTIPAOctaveBand& band : m_aBands)
        band.SetState(eState);
}

void CSTIPAOctaveBands::LatchRTFResults()
{
    for (CSTIPAOctaveBand& band : m_aBands)
        band.GetResults().Latch();
}

void CSTIPAOctaveBands::GetMFTableModResults(CStipaMfTable::SData* pTable, EStipaEvalState eEvalState)
{
    // Latching comes first, since most states are evaluated from the latched sums.
    LatchRTFResults();
    for (unsigned b = 0; b < STIPA_OCTAVE_BANDS; ++b)
    {
        // The table runs in the opposite direction to the bands: band 0 (8 kHz) goes to column 6,
        // band 6 (125 Hz) to column 0.
        const unsigned j = STIPA_OCTAVE_BANDS - 1 - b;
        m_aBands[b].GetResults().getBandResults(eEvalState, pTable->MF1[j], pTable->MF2[j]);
        pTable->Status[j] = CResultErrorState::OK;
    }
}
}  // namespace Qor_Engine
