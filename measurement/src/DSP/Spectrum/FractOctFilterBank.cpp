/*
 * Splits each block of samples into fractional-octave bands and keeps a time-weighted and a plain
 * mean square per band. CFractOctFilterBank::Run goes through the groups from the highest rate
 * down: the lane sets filter the block, each band's energy goes to RunEnergy, and decimate halves
 * the rate for the next group. SetResolution must have set the shared coefficients and packed the
 * lanes before a block can run. The band objects and their result arrays are static, so all banks
 * write to the same ones, and building or resetting one bank resets the bands for the others too.
 */
#include "DSP/Spectrum/FractOctFilterBank.h"

#include "DSP/SLM/Wideband.h"
#include "ZelLog.h"

#include <algorithm>
#include <cmath>

namespace Qor_Engine
{
namespace
{
uint64_t nowMs()
{
    return CSL_Wideband::Context().NowMs();
}
}  // namespace

// One element more than a block, so a carried sample can sit directly in front of the samples.
float CTempBuffer::TempData[1 + CNSamples::MAX_NSAMPLES] = {};

// ---------------------------------------------------------------------------
// CFractOctLattice

float CFractOctLattice::m_f32live[FractOct::MAX_BANDS] = {};
float CFractOctLattice::m_f32Eq_dt[FractOct::MAX_BANDS] = {};
// Smoothed mean square, no root is taken. It goes on changing while the live value is held.
float CFractOctLattice::m_RMSWeighted[FractOct::MAX_BANDS] = {};
// Gives each band object its index in order of construction. The band arrays have MAX_BANDS
// entries, so no more objects than that may be built.
unsigned CFractOctLattice::m_BandCounter = 0;
CTwelfthSpectrumOctRes::Enum CFractOctLattice::m_Resolution = CTwelfthSpectrumOctRes::OCT_1_12;
const float* CFractOctLattice::m_pfLatticeCoef_K = nullptr;
const float* CFractOctLattice::m_pfLatticeCoef_V = nullptr;
float CFractOctLattice::m_f32BWIncFact = 1.0f;
float CFractOctLattice::m_f32SettleTimeBase = 0.0f;
uint32_t CFractOctLattice::m_SettleTimeAbsOffset = 0;
float CFractOctLattice::m_af32Out[CNSamples::MAX_NSAMPLES] = {};

CFractOctLattice::CFractOctLattice() : m_u32Band(m_BandCounter++)
{
    // Built before main: the clock may not be there yet, so the settle
    // deadline waits for the first reset.
    SetResolution(CTwelfthSpectrumOctRes::OCT_1_12);
    computeSettleTime();
    initLattice();
    m_f32live[m_u32Band] = CUndefFloat::VALUE;
    m_f32Eq_dt[m_u32Band] = CUndefFloat::VALUE;
    m_RMSWeighted[m_u32Band] = CUndefFloat::VALUE;
}

// The wait grows by the bandwidth factor with each lower band. In third octaves, band 0 waits 100
// + 0 = 100 ms and band 35 waits 100 + 2000 / 1.259 = 1688 ms.
void CFractOctLattice::computeSettleTime()
{
    const unsigned u32Bands = FractOct::Resolution(m_Resolution).u32Bands;
    ZEL_ASSERT(m_u32Band < u32Bands, "m_Band < TwelfthSpectrumOctRes.getNumBands(m_Resolution)");
    m_u32SettleTimeMs = m_SettleTimeAbsOffset +
                        static_cast<uint32_t>(std::pow(static_cast<double>(m_f32BWIncFact), m_u32Band) *
                                              static_cast<double>(m_f32SettleTimeBase));
}

void CFractOctLattice::initLattice()
{
    // A band beyond the resolution's count keeps a harmless last row; it
    // is never run.
    const unsigned u32Row = std::min(m_u32Band, FractOct::Resolution(m_Resolution).u32Bands - 1);
    FilterLib::iirLatticeInit(m_Lattice, FractOct::N_BAND_STAGES, m_pfLatticeCoef_K + u32Row * FractOct::N_BAND_K,
                              m_pfLatticeCoef_V + u32Row * FractOct::N_BAND_V, m_af32State);
}

// Changes the settings for all bands at once, but a band keeps its old filter and settle time
// until its UpdateSetting runs.
void CFractOctLattice::SetResolution(CTwelfthSpectrumOctRes::Enum eRes)
{
    const FractOct::SResolution& res = FractOct::Resolution(eRes);
    m_Resolution = eRes < CTwelfthSpectrumOctRes::ENUM_N ? eRes : CTwelfthSpectrumOctRes::OCT_1_12;
    m_pfLatticeCoef_K = FractOct::CoefK(m_Resolution);
    m_pfLatticeCoef_V = FractOct::CoefV(m_Resolution);
    m_f32BWIncFact = res.f32BandwidthFactor;
    // Dividing by the factor to the power of the band count scales the series so that the lowest
    // band ends one factor below the settle constant.
    m_f32SettleTimeBase =
        res.f32SettleConstantMs / static_cast<float>(std::pow(static_cast<double>(res.f32BandwidthFactor), res.u32Bands));
    m_SettleTimeAbsOffset = res.u32SettleOffsetMs;
}

void CFractOctLattice::UpdateSetting()
{
    // Has to come before Reset, which adds the new settle time to the clock.
    computeSettleTime();
    Reset();
}

void CFractOctLattice::Reset()
{
    initLattice();
    m_u64SettleDeadlineMs = nowMs() + m_u32SettleTimeMs;
    m_bSettled = false;
    m_f32LastMeanSquare = 0.0f;
    m_f32live[m_u32Band] = CUndefFloat::VALUE;
    m_f32Eq_dt[m_u32Band] = CUndefFloat::VALUE;
    m_RMSWeighted[m_u32Band] = CUndefFloat::VALUE;
}

// The average built with the old constant is dropped and builds up again from zero. The filter
// state, the settling and the live value are left alone.
void CFractOctLattice::SetTimeWeightCoef(float f32Coef)
{
    m_f32TimeWeightCoef = f32Coef;
    m_RMSWeighted[m_u32Band] = CUndefFloat::VALUE;
}

// Filters with the band's own lattice instead of a lane, then joins the common path in RunEnergy.
// The output buffer is shared by all bands and holds only the last one run.
void CFractOctLattice::Run(const float* pf32Src, unsigned n)
{
    ZEL_ASSERT(n <= MAX_NSAMPLES, "NSamples<=gNSamples()");
    n = std::min(n, MAX_NSAMPLES);
    float f32Sum = 0.0f;
    if (n > 0)
    {
        FilterLib::iirLattice(m_Lattice, pf32Src, m_af32Out, n);
        for (unsigned i = 0; i < n; ++i)
            f32Sum += m_af32Out[i] * m_af32Out[i];
    }
    RunEnergy(f32Sum, n);
}

void CFractOctLattice::RunEnergy(float f32SumSquares, unsigned n)
{
    if (!m_bSettled)
    {
        // The block that finds the deadline passed is still discarded; values appear from the next
        // one on.
        m_bSettled = nowMs() >= m_u64SettleDeadlineMs;
        return;
    }
    // Low stages can get no sample in a block: a stage fed one sample per block puts one out only
    // every second block. The last mean square then stands in, so the time weighting keeps its
    // pace.
    const float f32Ms = (n > 0) ? f32SumSquares / static_cast<float>(n) : m_f32LastMeanSquare;
    m_f32LastMeanSquare = f32Ms;
    // An undefined energy is -0.0 and so counts as zero here.
    const float f32W = f32Ms + (m_RMSWeighted[m_u32Band] - f32Ms) * m_f32TimeWeightCoef;
    m_RMSWeighted[m_u32Band] = f32W;
    // Pause and freeze hold only the live value. The average runs on, so the display resumes at
    // the current level.
    const uint32_t u32State = CSL_Wideband::Context().GetRunState();
    if (u32State != WB_STATE_PAUSED && u32State != WB_STATE_FREEZE)
        m_f32live[m_u32Band] = f32W;
    m_f32Eq_dt[m_u32Band] = f32Ms;
}

// ---------------------------------------------------------------------------
// CDecimationFilterLattice

CDecimationFilterLattice::CDecimationFilterLattice()
{
    FilterLib::iirLatticeInit(m_Lattice, FractOct::N_DECIMATOR_STAGES, FractOct::DecimatorCoef_K,
                              FractOct::DecimatorCoef_V, m_af32State);
}

// A carried sample survives the reset and is the first input of the next run.
void CDecimationFilterLattice::Reset()
{
    std::fill(std::begin(m_af32State), std::end(m_af32State), 0.0f);
}

// Hands out an even number of samples and keeps an odd last one for the next call. Two blocks of 5
// give 4 and then 6 samples. pf32Front must be the element directly before pf32Src, because both
// are read as one run.
CDecimationFilterLattice::SInput CDecimationFilterLattice::TakeInput(const float* pf32Src, unsigned n,
                                                                     float* pf32Front)
{
    n = std::min(n, CNSamples::MAX_NSAMPLES);
    const float* pf32In = pf32Src;
    unsigned m = n;
    if (m_bCarry)
    {
        ZEL_ASSERT(pf32Front != nullptr, "pSrc == GetTmpBufferReservated()");
        if (pf32Front != nullptr)
        {
            *pf32Front = m_f32Carry;
            pf32In = pf32Front;
            ++m;
        }
        m_bCarry = false;
    }
    if (m % 2 != 0)
    {
        m_f32Carry = pf32In[m - 1];
        m_bCarry = true;
        --m;
    }
    return {pf32In, m};
}

void CDecimationFilterLattice::Run(const float* pf32Src, unsigned n, float* pf32Dst, unsigned* pOutCount)
{
    // Only the work buffer has room for the carried sample in front.
    const SInput in = TakeInput(pf32Src, n, pf32Src == GetTmpBuffer() ? GetTmpBufferReservated() : nullptr);
    const unsigned u32Out = in.u32Count / 2;
    if (in.u32Count >= 2)
    {
        // Every sample passes the low pass, and only then is every second output kept. The
        // separate buffer allows pf32Dst to be the input buffer.
        FilterLib::iirLattice(m_Lattice, in.pf32In, m_f32TmpDst, in.u32Count);
        for (unsigned i = 0; i < u32Out; ++i)
            pf32Dst[i] = m_f32TmpDst[2 * i];
    }
    *pOutCount = u32Out;
}

// ---------------------------------------------------------------------------
// CFractOctFilterBank

CFractOctLattice CFractOctFilterBank::m_FractOctBand[FractOct::MAX_BANDS];

CFractOctFilterBank::CFractOctFilterBank()
{
    SetResolution(CTwelfthSpectrumOctRes::OCT_1_3);
    SetTimeWeight(0);
    ResetOnAnalogHWChange(READY_AFTER_CONSTRUCTION_MS);
}

void CFractOctFilterBank::SetResolution(CTwelfthSpectrumOctRes::Enum eRes)
{
    const FractOct::SResolution& res = FractOct::Resolution(eRes);
    m_eResolution = eRes < CTwelfthSpectrumOctRes::ENUM_N ? eRes : CTwelfthSpectrumOctRes::OCT_1_12;
    m_u32Bands = res.u32Bands;
    m_u32BandsPerOctave = res.u32BandsPerOctave;
    m_u32BandsAtFullRate = res.u32BandsAtFullRate;
    // The class-wide settings must be in place before UpdateSetting reads them.
    CFractOctLattice::SetResolution(m_eResolution);
    for (unsigned b = 0; b < m_u32Bands; ++b)
        m_FractOctBand[b].UpdateSetting();
    buildLanes();
    // Bands the previous resolution did not use may hold an outdated coefficient, so all bands get
    // the weighting again.
    SetTimeWeight(m_u32TimeWeight);
}

// Packs the filters into sets of four lanes, group by group. In third octaves, group 0 holds the
// decimator with bands 0 and 1, groups 1 to 7 the decimator with three bands each, and the last
// group bands 23 to 35 in four sets.
void CFractOctFilterBank::buildLanes()
{
    const float* pf32K = FractOct::CoefK(m_eResolution);
    const float* pf32V = FractOct::CoefV(m_eResolution);
    unsigned u32Set = 0;
    unsigned b = 0;
    auto newSet = [&](bool bDecimator) -> unsigned {
        ZEL_ASSERT(u32Set < MAX_LANE_SETS, "0");
        const unsigned i = std::min(u32Set++, MAX_LANE_SETS - 1);
        m_aLanes[i].clear();
        m_aLaneSet[i] = {{NO_BAND, NO_BAND, NO_BAND, NO_BAND}, bDecimator};
        if (bDecimator)
            m_aLanes[i].setLane(0, FractOct::N_DECIMATOR_STAGES, FractOct::DecimatorCoef_K, FractOct::DecimatorCoef_V);
        return i;
    };
    for (unsigned g = 0; g < N_GROUPS; ++g)
    {
        const bool bDecimator = g < FractOct::N_DECIMATION_STAGES;
        // The last group asks for all bands; u32End cuts that to those still left.
        const unsigned u32GroupBands = g == 0 ? m_u32BandsAtFullRate
                                       : bDecimator ? m_u32BandsPerOctave
                                                    : m_u32Bands;
        const unsigned u32End = std::min(b + u32GroupBands, m_u32Bands);
        m_aGroup[g].u32First = u32Set;
        // The decimator takes lane 0 of the group's first set.
        unsigned u32Lane = FractOct::LANES;
        unsigned i = 0;
        if (bDecimator)
        {
            i = newSet(true);
            u32Lane = 1;
        }
        for (; b < u32End; ++b, ++u32Lane)
        {
            // Without a decimator the lane count starts at LANES, so the first band opens a set.
            if (u32Lane == FractOct::LANES)
            {
                i = newSet(false);
                u32Lane = 0;
            }
            m_aLanes[i].setLane(u32Lane, FractOct::N_BAND_STAGES, pf32K + b * FractOct::N_BAND_K,
                                pf32V + b * FractOct::N_BAND_V);
            m_aLaneSet[i].ai32Band[u32Lane] = static_cast<int>(b);
        }
        m_aGroup[g].u32Count = u32Set - m_aGroup[g].u32First;
    }
    // Carried samples belong to the signal of the old filters, so pairing starts anew.
    for (SCarry& carry : m_aCarry)
        carry = {};
}

void CFractOctFilterBank::clearLaneStates()
{
    for (unsigned g = 0; g < N_GROUPS; ++g)
        for (unsigned i = m_aGroup[g].u32First; i < m_aGroup[g].u32First + m_aGroup[g].u32Count; ++i)
            m_aLanes[i].clearState();
    // A sample carried over stays and meets the cleared low pass, as it would
    // have in the next block: its output is formed again from a zero state.
    for (unsigned s = 0; s < FractOct::N_DECIMATION_STAGES; ++s)
    {
        SCarry& carry = m_aCarry[s];
        if (!carry.bPending)
            continue;
        float af32State[FractOct::N_DECIMATOR_STAGES];
        FilterLib::SIirLatticeInstance lattice;
        FilterLib::iirLatticeInit(lattice, FractOct::N_DECIMATOR_STAGES, FractOct::DecimatorCoef_K,
                                  FractOct::DecimatorCoef_V, af32State);
        FilterLib::iirLattice(lattice, &carry.f32Sample, &carry.f32Output, 1);
        FractOct::SLatticeLanes& lanes = m_aLanes[m_aGroup[s].u32First];
        // The decimator sits in lane 0 of its group's first set. Its state must be the one after
        // the carried sample, as decimate puts out the stored result without filtering that sample
        // again.
        for (unsigned j = 0; j < FractOct::N_DECIMATOR_STAGES; ++j)
            lanes.d[j][0] = af32State[j];
    }
}

// 0 and values above 6 give 0.125 s, 1 gives 1 s and 6 gives 0.025 s. At 100 blocks per second,
// for example, 0.125 s makes the coefficient exp(-1 / 12.5) = 0.92.
void CFractOctFilterBank::SetTimeWeight(uint32_t u32TimeWeight)
{
    float f32TauS = 0.125f;
    if (u32TimeWeight == 1)
        f32TauS = 1.0f;
    else if (u32TimeWeight == 6)
        f32TauS = 0.025f;
    else if (u32TimeWeight >= 2 && u32TimeWeight <= 5)
    {
        ZEL_ASSERT(false, "0");
        f32TauS = 0.0f;
    }
    m_u32TimeWeight = u32TimeWeight;
    // tau = 0 gives exp(-inf) = 0: no smoothing.
    const float f32Coef = (f32TauS > 0.0f) ? std::exp(-1.0f / (f32TauS * CNSamples::m_gFreqPerBlock)) : 0.0f;
    for (unsigned b = 0; b < m_u32Bands; ++b)
        m_FractOctBand[b].SetTimeWeightCoef(f32Coef);
}

// Until the deadline, Run drops whole blocks before any filter sees them.
void CFractOctFilterBank::ResetOnAnalogHWChange(uint32_t u32Ms)
{
    m_u64ReadyDeadlineMs = nowMs() + u32Ms;
    m_bReady = false;
    ResetFilterbank();
}

// Keeps the ready deadline, so a wait in progress is not cut short. If it has passed, only the
// next block is dropped.
void CFractOctFilterBank::ResetFractOctFilter()
{
    m_bReady = false;
    ResetFilterbank();
}

// States and bands are reset together, because the settle times count from cleared filters.
void CFractOctFilterBank::ResetFilterbank()
{
    clearLaneStates();
    for (unsigned b = 0; b < m_u32Bands; ++b)
        m_FractOctBand[b].Reset();
}

uint32_t CFractOctFilterBank::GetActualSettlingTimeMs() const
{
    uint64_t u64LastBand = 0;
    for (unsigned b = 0; b < m_u32Bands; ++b)
        u64LastBand = std::max(u64LastBand, m_FractOctBand[b].GetSettleDeadlineMs());
    const uint64_t u64Until = std::max(m_u64ReadyDeadlineMs, u64LastBand + 1000);
    const uint64_t u64Now = nowMs();
    // Compared before subtracting, since the unsigned difference would wrap once the time has
    // passed.
    return u64Until > u64Now ? static_cast<uint32_t>(u64Until - u64Now) : 0;
}

// Keeps every second low-pass output across block borders. A block of 5 gives outputs 0 and 2 and
// carries 4; the next block of 5 gives the carried one, then its own 1 and 3.
void CFractOctFilterBank::decimate(unsigned u32Stage, const float* pf32Src, unsigned n, unsigned* pOutCount)
{
    SCarry& carry = m_aCarry[u32Stage];
    float* const pf32Dst = GetTmpBuffer();
    const float* const pf32Y = m_af32DecimatorOut;
    unsigned i = 0;
    unsigned o = 0;
    // An empty block leaves the carried sample waiting.
    if (carry.bPending && n > 0)
    {
        // The first sample completes the pair of the carried one.
        pf32Dst[o++] = carry.f32Output;
        carry.bPending = false;
        i = 1;
    }
    // An odd sample left at the end waits for its partner; it is read before
    // the work buffer it may sit in is overwritten.
    const bool bOddEnd = i < n && (n - i) % 2 != 0;
    if (bOddEnd)
    {
        carry.bPending = true;
        carry.f32Sample = pf32Src[n - 1];
        carry.f32Output = pf32Y[n - 1];
    }
    for (; i + 1 < n; i += 2)
        pf32Dst[o++] = pf32Y[i];
    *pOutCount = o;
}

void CFractOctFilterBank::Run(const float* pf32Samples)
{
    if (!m_bReady)
    {
        m_bReady = nowMs() >= m_u64ReadyDeadlineMs;
        return;
    }
    unsigned n = m_gNSamples;
    ZEL_ASSERT(n % 2 == 0, "NSamples%2==0");
    const float* pf32Src = pf32Samples;
    for (unsigned g = 0; g < N_GROUPS; ++g)
    {
        const SGroup& group = m_aGroup[g];
        for (unsigned i = group.u32First; i < group.u32First + group.u32Count; ++i)
        {
            const SLaneSet& set = m_aLaneSet[i];
            // A set with the decimator runs nine stages and also leaves the low-pass output for
            // decimate.
            const FractOct::f32x4 sums =
                set.bDecimator ? FractOct::runLanes9(m_aLanes[i], pf32Src, n, m_af32DecimatorOut)
                               : FractOct::runLanes8(m_aLanes[i], pf32Src, n, nullptr);
            // The decimator's lane and unused lanes hold NO_BAND and are skipped.
            for (unsigned l = 0; l < FractOct::LANES; ++l)
                if (set.ai32Band[l] != NO_BAND)
                    m_FractOctBand[set.ai32Band[l]].RunEnergy(sums[l], n);
        }
        if (g < FractOct::N_DECIMATION_STAGES)
        {
            // Must follow all sets of the group: from the second group on, their input is the work
            // buffer overwritten here.
            decimate(g, pf32Src, n, &n);
            pf32Src = GetTmpBuffer();
        }
    }
}
}  // namespace Qor_Engine
