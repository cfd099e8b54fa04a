/*
 * Estimates how far the gain and DC offset of paths 0 and 2 drift from path 1, and applies
 * accepted estimates to turn converter samples into volts. Gain adaptation compares filtered mean
 * magnitudes, and its ratios then scale the DC comparison, so it has to run first in a block. Both
 * estimators need raw samples, because the correction overwrites the block in place. The delay
 * line supplies the block to be corrected, one block late. Smoothing comes last and relies on the
 * corrected end samples of the block before.
 */
#include "DSP/Ranging/RangingAdaptation.h"

#include "ZelLog.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Qor_Engine
{
using Ranging::NSAMPLES;

CRngGainDetector::CRngGainDetector()
    : m_HP100Hz(CIIRFilterBase<float>::m_HP100Hz2ndOrderCoefs, CIIRFilterBase<float>::m_HP100Hz2ndOrderGain)
{
}

// The filter runs even when the detector is disabled, so its state follows the signal and enabling
// it later brings no start-up transient into the sum.
void CRngGainDetector::Add(const float* pf32Samples, unsigned n)
{
    const unsigned N = n;
    if (!(N <= NSAMPLES))
    {
        ZEL_ASSERT(false, "N<=MAX_NSAMPLES");
        // m_af32Out holds one block, so a larger n would write past its end.
        n = NSAMPLES;
    }
    m_HP100Hz.Run(pf32Samples, m_af32Out.data(), n);
    if (!m_bEnable)
        return;
    float f32Sum = 0.0f;
    for (unsigned i = 0; i < n; ++i)
        f32Sum += std::fabs(m_af32Out[i]);
    m_f32Sum += f32Sum;
    m_u32NSum += n;
    ZEL_ASSERT(m_u32NSum <= NSAMPLES, "m_NSum <=RANGING_DECIMATION_FACTOR");
}

namespace
{
// Arithmetic on this GCC/Clang vector type works lane by lane, and single lanes can be indexed.
typedef float f32x4 __attribute__((vector_size(16)));
}  // namespace

void CRngGainDetector::AddThree(std::array<CRngGainDetector, 3>& aDetector,
                                const std::array<const float*, 3>& apSamples, unsigned n)
{
    if (!(n <= NSAMPLES))
    {
        ZEL_ASSERT(false, "N<=MAX_NSAMPLES");
        n = NSAMPLES;
    }
    // One section, the same coefficients in every lane; lane k is detector
    // k's state, in the order of operations of TSosCascade::Step.
    const TSosCoefs<float>& c = aDetector[0].m_HP100Hz.GetCoefs()[0];
    // Detector 0's coefficients and gain serve all three lanes, which holds because the
    // constructor gives every detector the same filter.
    const float g = aDetector[0].m_HP100Hz.GetGain();
    f32x4 w1{}, w2{};
    for (unsigned k = 0; k < 3; ++k)
    {
        const TSosState<float>& st = aDetector[k].m_HP100Hz.GetState()[0];
        w1[k] = st.w1;
        w2[k] = st.w2;
    }
    const f32x4 c0 = {c.c0, c.c0, c.c0, c.c0}, c1 = {c.c1, c.c1, c.c1, c.c1};
    const f32x4 c2 = {c.c2, c.c2, c.c2, c.c2}, c3 = {c.c3, c.c3, c.c3, c.c3};
    const f32x4 gain = {g, g, g, g};
    f32x4 sum{};
    // The restrict qualifiers promise that inputs and outputs do not overlap; a caller must not
    // pass a detector's own output buffer as a sample pointer.
    const float* __restrict p0 = apSamples[0];
    const float* __restrict p1 = apSamples[1];
    const float* __restrict p2 = apSamples[2];
    float* __restrict o0 = aDetector[0].m_af32Out.data();
    float* __restrict o1 = aDetector[1].m_af32Out.data();
    float* __restrict o2 = aDetector[2].m_af32Out.data();
    for (unsigned i = 0; i < n; ++i)
    {
        const f32x4 x = {p0[i], p1[i], p2[i], 0.0f};
        // w1 is the state one sample back and w2 two samples back. The grouping of the additions
        // decides the rounding, so rearranging the terms would break bit equality with Add.
        const f32x4 w = (x + c0 * w2) + c1 * w1;
        const f32x4 y = (w + c3 * w1 + c2 * w2) * gain;
        // w2 must take the old w1 before w1 is overwritten.
        w2 = w1;
        w1 = w;
        o0[i] = y[0], o1[i] = y[1], o2[i] = y[2];
        // Each lane adds its magnitudes in sample order, as Add does.
        sum += f32x4{std::fabs(y[0]), std::fabs(y[1]), std::fabs(y[2]), 0.0f};
    }
    for (unsigned k = 0; k < 3; ++k)
    {
        CRngGainDetector& d = aDetector[k];
        TSosState<float>& st = d.m_HP100Hz.GetState()[0];
        // The state is stored before the enable check, so a disabled detector's filter stays up to
        // date here as well.
        st.w1 = w1[k];
        st.w2 = w2[k];
        if (!d.m_bEnable)
            continue;
        // The block's sum enters the member in a single addition, as in Add; adding sample by
        // sample to a non-zero member could round differently.
        d.m_f32Sum += sum[k];
        d.m_u32NSum += n;
        ZEL_ASSERT(d.m_u32NSum <= NSAMPLES, "m_NSum <=RANGING_DECIMATION_FACTOR");
    }
}

// A disabled path has no samples and yields 0, which lies below both controllers' level thresholds
// and so leaves their gain alone.
float CRngGainDetector::GetMean() const { return m_u32NSum == 0 ? 0.0f : m_f32Sum / static_cast<float>(m_u32NSum); }

void CRngGainDetector::Clear()
{
    m_f32Sum = 0.0f;
    m_u32NSum = 0;
}

namespace
{
// Start values and limits of one controller. Gain means the path's level divided by path 1's
// level, and the threshold applies to the path's own level.
struct SControllerSetup
{
    float f32LevelThreshold;
    float f32Gain;
    float f32StepFactor;
    float f32PrevErrorFactor;
    float f32UpperBound;
    float f32LowerBound;
};
// The bounds lie about 0.15 dB around the nominal ratios of +-24.08 dB.
constexpr SControllerSetup kPath0 = {0.008f, 15.995581f, 2.0f, 2.2351742e-08f, 16.267506f, 15.723656f};
// The start gain is the reciprocal of path 0's: 1 / 15.995581 = 0.06251727.
constexpr SControllerSetup kPath2 = {0.00253f, 0.06251727f, 3.1697837e-05f, 3.5425094e-13f, 0.063580066f,
                                     0.061454475f};
}  // namespace

CRngGainController::CRngGainController(EControllerType eType) : m_eType(eType)
{
    const SControllerSetup& s = eType == PATH_2 ? kPath2 : kPath0;
    m_f32LevelThreshold = s.f32LevelThreshold;
    m_f32Gain = s.f32Gain;
    m_f32StepFactor = s.f32StepFactor;
    m_f32PrevErrorFactor = s.f32PrevErrorFactor;
    m_f32UpperBound = s.f32UpperBound;
    m_f32LowerBound = s.f32LowerBound;
}

bool CRngGainController::Run(float f32RefLevel, float f32Level)
{
    // The flag is refreshed even when the controller is disabled. CAudioInRanging reads it before
    // the next update, so it describes the previous block there.
    m_bLevelAboveThreshold = f32Level > m_f32LevelThreshold;
    if (!m_bLevelAboveThreshold || !m_bEnable)
        return m_bValid;
    // Dividing by the gain brings the level to path-1 units. For path 0, a level of 0.16 gives
    // 0.16 / 15.995581 = 0.0100028; against a reference of 0.0099 the error is about 0.000103, and
    // with step factor 2 the gain rises by about 0.0002.
    const float f32Error = f32Level / m_f32Gain - f32RefLevel;
    const float f32Candidate = m_f32Gain + f32Error * m_f32StepFactor + m_f32PrevErrorFactor * m_f32PrevError;
    // A candidate far off the nominal ratio comes from a disturbed block
    // (clipping, a path fault), not from drift: keep the last good gain.
    if (!(f32Candidate >= m_f32LowerBound && f32Candidate <= m_f32UpperBound))
    {
        // Written as a negated range test, the check also rejects a NaN candidate. The previous
        // error stays as it was, so a rejected block leaves no trace in the next update.
        m_bValid = false;
        return false;
    }
    m_f32Gain = f32Candidate;
    m_f32PrevError = f32Error;
    m_bValid = true;
    return true;
}

// Path 1's detector must stay enabled, since its count tells Run when a block is complete.
CRngGainAdaptation::CRngGainAdaptation() { m_aDetector[1].Enable(true); }

void CRngGainAdaptation::Enable(CRngGainController::EControllerType eType, bool bEnable)
{
    if (eType == CRngGainController::PATH_2)
    {
        m_aDetector[2].Enable(bEnable);
        m_Controller2.Enable(bEnable);
    }
    else
    {
        m_aDetector[0].Enable(bEnable);
        m_Controller0.Enable(bEnable);
    }
}

const CRngGainController& CRngGainAdaptation::GetController(CRngGainController::EControllerType eType) const
{
    return eType == CRngGainController::PATH_2 ? m_Controller2 : m_Controller0;
}

bool CRngGainAdaptation::Run(const float* pf32P0, const float* pf32P1, const float* pf32P2, unsigned n)
{
    CRngGainDetector::AddThree(m_aDetector, {pf32P0, pf32P1, pf32P2}, n);
    if (m_aDetector[1].GetCount() < NSAMPLES)
        return false;
    // The means have to be read before Clear resets the sums.
    const float f32Mean0 = m_aDetector[0].GetMean();
    const float f32Mean1 = m_aDetector[1].GetMean();
    const float f32Mean2 = m_aDetector[2].GetMean();
    for (CRngGainDetector& d : m_aDetector)
        d.Clear();
    m_bValid0 = m_Controller0.Run(f32Mean1, f32Mean0);
    m_bValid2 = m_Controller2.Run(f32Mean1, f32Mean2);
    return m_bValid0 && m_bValid2;
}

CRngDCAdaptation::CRngDCAdaptation() = default;

void CRngDCAdaptation::Enable(CRngGainController::EControllerType eType, bool bEnable)
{
    path(eType).bEnable = bEnable;
}

float CRngDCAdaptation::GetActDiffDC(unsigned eControllerType) const
{
    if (eControllerType == CRngGainController::PATH_2)
        return m_Path2.f32OutputDC;
    // PATH_2 has returned already, so any other unexpected value is logged and then falls through
    // to path 0.
    if (eControllerType != CRngGainController::PATH_0)
        ZEL_ASSERT(false, "0");
    return m_Path0.f32OutputDC;
}

void CRngDCAdaptation::add(SPath& p, const float* pf32Samples, unsigned n)
{
    // Double precision keeps a small offset from being lost among much larger samples.
    double f64Sum = 0.0;
    float f32Peak = p.Peak.f32Peak;
    for (unsigned i = 0; i < n; ++i)
    {
        f64Sum += pf32Samples[i];
        f32Peak = std::max(f32Peak, std::fabs(pf32Samples[i]));
    }
    p.DC.f64Sum += f64Sum;
    p.DC.u32Count += n;
    p.Peak.f32Peak = f32Peak;
    p.Peak.u32Count += n;
}

void CRngDCAdaptation::update(SPath& p, float f32Gain, double f64Mean1)
{
    const double f64Mean = p.DC.f64Sum / p.DC.u32Count;
    // The path's mean is brought to path-1 units, and path 1's own mean is subtracted so that DC
    // present in the input itself cancels out.
    const float f32Error = static_cast<float>(f64Mean / f32Gain - f64Mean1) - p.f32Estimate;
    // A block near full scale may hold clipped or non-linear samples; let it
    // move the estimate only a little.
    const float w = p.Peak.f32Peak >= 0.9f ? 0.1f : 1.0f - p.Peak.f32Peak;
    // The weight falls from 1 for silence to 0.1 at a peak of 0.9, where both branches meet. With
    // a peak of 0.3 and an error of 0.001, the estimate moves by 0.7 x 0.001 x 0.001 = 7e-7.
    const float f32Candidate = p.f32Estimate + w * STEP_FACTOR * f32Error;
    p.f32LastError = f32Error;
    // LIMIT corresponds to 0.1 V at the input (0.005588069 x 17.89527). Beyond it the last good
    // estimate and output stay in force.
    if (std::fabs(f32Candidate) <= LIMIT)
    {
        p.f32Estimate = f32Candidate;
        p.bValid = true;
        p.f32OutputDC = static_cast<float>(f32Candidate * Ranging::PATH1_FULL_SCALE_V);
    }
    else
    {
        p.bValid = false;
    }
}

bool CRngDCAdaptation::Run(const float* pf32P0, const float* pf32P1, const float* pf32P2, float f32Gain0,
                           float f32Gain2, unsigned n)
{
    double f64Sum1 = 0.0;
    for (unsigned i = 0; i < n; ++i)
        f64Sum1 += pf32P1[i];
    m_DC1.f64Sum += f64Sum1;
    m_DC1.u32Count += n;
    if (m_Path0.bEnable)
        add(m_Path0, pf32P0, n);
    if (m_Path2.bEnable)
        add(m_Path2, pf32P2, n);
    if (m_DC1.u32Count < NSAMPLES)
        return false;

    const double f64Mean1 = m_DC1.f64Sum / m_DC1.u32Count;
    m_DC1 = {};
    SPath* const apPath[2] = {&m_Path0, &m_Path2};
    const float af32Gain[2] = {f32Gain0, f32Gain2};
    for (unsigned k = 0; k < 2; ++k)
    {
        SPath& p = *apPath[k];
        // A path enabled in the middle of a block has no full block yet.
        if (p.bEnable && p.DC.u32Count != 0 && af32Gain[k] > 0.0f)
            update(p, af32Gain[k], f64Mean1);
        p.DC = {};
        p.Peak = {};
    }
    return m_Path0.bValid && m_Path2.bValid;
}

// The start factors are reciprocals of the controllers' start gains, so blocks are scaled properly
// before the first estimate is taken.
CRngGainAndDCCorrection::CRngGainAndDCCorrection(unsigned u32Path)
    : m_u32Path(u32Path), m_f32GainCorrection(u32Path == 0 ? 0.06251727f : u32Path == 2 ? 15.995581f : 1.0f)
{
}

void CRngGainAndDCCorrection::SetTakenDiffGainAndDC(float f32GainRatio, float f32DCVolts)
{
    // The negated comparison also turns away NaN and keeps the division below from meeting zero.
    if (m_u32Path == 1 || !(f32GainRatio > 0.0f))
        return;
    m_f32GainCorrection = 1.0f / f32GainRatio;
    m_f32DCCorrection = f32DCVolts;
}

void CRngGainAndDCCorrection::DoCorrection(float* pf32Block, unsigned n)
{
    // For path 0 the start factor is 0.06251727 x 17.89527 = 1.1188, so a sample of 0.5 becomes
    // about 0.559 V before the DC correction, which is already in volts.
    m_f32TotalFactor = m_u32Path == 1 ? Ranging::PATH1_FULL_SCALE_VF
                                      : static_cast<float>(m_f32GainCorrection * Ranging::PATH1_FULL_SCALE_V);
    const float f = m_f32TotalFactor;
    const float dc = m_f32DCCorrection;
    for (unsigned i = 0; i < n; ++i)
        pf32Block[i] = pf32Block[i] * f - dc;
}

// The length is capped because the buffer has room for two blocks of MAX_LENGTH.
CDelayLine::CDelayLine(unsigned u32Length) : m_u32Length(std::min(u32Length, MAX_LENGTH)) {}

float* CDelayLine::GetNextWriteBuffer()
{
    float* const p = m_af32Buffer.data() + m_u32NextWritePos;
    m_u32LastWritePos = m_u32NextWritePos;
    // With a length of 960 the position alternates between 0 and 960. The half handed out is the
    // one last returned as delayed, so a delayed block may be changed in place but is lost at this
    // call.
    m_u32NextWritePos = (m_u32NextWritePos + m_u32Length) % (2 * m_u32Length);
    m_u32ReadOffset = 0;
    return p;
}

bool CDelayLine::GetNextReadBuffer(float** ppf32Current, float** ppf32Delayed, unsigned n)
{
    const unsigned m_DelayLineSize = m_u32Length;
    const unsigned ReadSize = n;
    if (!(m_DelayLineSize >= ReadSize))
    {
        ZEL_ASSERT(false, "m_DelayLineSize>=ReadSize");
        return false;
    }
    if (ReadSize == 0 || !(m_DelayLineSize % ReadSize == 0))
    {
        ZEL_ASSERT(false, "m_DelayLineSize%ReadSize == 0");
        return false;
    }
    // Reading in parts is possible: with n = 480 two calls succeed and a third returns false,
    // leaving the caller's pointers untouched.
    if (m_u32ReadOffset + n > m_u32Length)
        return false;
    // The other half holds the previous block; after the very first write it is still all zeros,
    // so the output begins with one silent block.
    const unsigned u32DelayedPos = (m_u32LastWritePos + m_u32Length) % (2 * m_u32Length);
    *ppf32Current = m_af32Buffer.data() + m_u32LastWritePos + m_u32ReadOffset;
    *ppf32Delayed = m_af32Buffer.data() + u32DelayedPos + m_u32ReadOffset;
    m_u32ReadOffset += n;
    return true;
}

CRngTransitionSmoothing::CRngTransitionSmoothing() { GenerateExpTransition(); }

void CRngTransitionSmoothing::GenerateExpTransition(unsigned n)
{
    if (n != NSAMPLES)
        ZEL_ASSERT(false, "gNSamples()==MAX_NSAMPLES");
    // The curve lives in a block-sized array; a longer block cannot be
    // smoothed beyond it.
    m_u32NSamples = std::min(n, NSAMPLES);
    // The curve falls from 1 at i = 0 through 0.5 at i = 480 to almost 0 at i = 959.
    for (unsigned i = 0; i < m_u32NSamples; ++i)
        m_af32Curve[i] = static_cast<float>(0.5 + 0.5 * std::cos(i * std::numbers::pi / n));
}

// Must run before SetLastSamples stores this block's ends, because the step is measured at the end
// of the previous block.
void CRngTransitionSmoothing::DoTransition(unsigned u32NewPath, float* pf32Block)
{
    if (u32NewPath > 2)
        return;
    if (u32NewPath != m_u32PrevPath && !m_bFirstBlock)
    {
        // If the new path ended at 1.02 V and the old one at 1.00 V, the step is 0.02: the first
        // sample is lowered by 0.02, sample 480 by 0.01 and the last by next to nothing.
        m_f32Step = m_af32LastSample[u32NewPath] - m_af32LastSample[m_u32PrevPath];
        const float s = m_f32Step;
        for (unsigned i = 0; i < m_u32NSamples; ++i)
            pf32Block[i] -= s * m_af32Curve[i];
    }
    m_u32PrevPath = u32NewPath;
    m_bFirstBlock = false;
}

void CRngTransitionSmoothing::SetLastSamples(float f32Last0, float f32Last1, float f32Last2)
{
    m_af32LastSample = {f32Last0, f32Last1, f32Last2};
}
}  // namespace Qor_Engine
