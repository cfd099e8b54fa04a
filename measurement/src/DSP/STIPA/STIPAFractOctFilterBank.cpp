/*
 * Splits each 96 kHz block into octave bands by band passes and repeated halving, and measures the
 * mean square of each lattice it runs. A lattice needs SetResolution before Reset, because Reset
 * loads the row and settle time chosen there; the bank's constructor keeps that order. Until the
 * bank's own deadline Run drops its blocks. After that, filtered samples are written at once,
 * while a lattice's energy waits for that lattice's own deadline.
 */
#include "DSP/STIPA/STIPAFractOctFilterBank.h"

#include "DSP/SLM/Wideband.h"
#include "ZelLog.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// The clock is the wideband context's, so a context with a settable clock also controls the
// settling here.
uint64_t nowMs()
{
    return CSL_Wideband::Context().NowMs();
}
}  // namespace

// ---------------------------------------------------------------------------
// CSTIPAOctLattice

void CSTIPAOctLattice::SetResolution(unsigned u32Index)
{
    m_u32Index = std::min(u32Index, StipaDesign::LATTICES_N - 1);
    const double f64Base =
        SETTLE_CONSTANT_MS / std::pow(static_cast<double>(BW_INC_FACTOR), StipaDesign::LATTICES_N);
    // Lattice 0 gets 100 + 0.2, cut to 100 ms; lattice 11 gets 100 + 800 / 1.995, cut to 501 ms.
    m_u32SettleTimeMs = SETTLE_OFFSET_MS +
                        static_cast<uint32_t>(std::pow(static_cast<double>(BW_INC_FACTOR), m_u32Index) * f64Base);
}

void CSTIPAOctLattice::Reset(uint64_t u64NowMs)
{
    m_Lattice.Init(StipaDesign::LatticeCoefK(m_u32Index), StipaDesign::LatticeCoefV(m_u32Index));
    m_u64SettleDeadlineMs = u64NowMs + m_u32SettleTimeMs;
    m_bSettled = false;
    m_f32Eq_dt = CUndefFloat::VALUE;
}

void CSTIPAOctLattice::Run(const float* pf32Src, unsigned n, float* pf32Dst, uint64_t u64NowMs,
                           const CLatticeWavefront16::SBeside* pBeside)
{
    n = std::min(n, CNSamples::MAX_NSAMPLES);
    float f32Sum = 0.0f;
    // A halving that has input must run even if this lattice has no samples, or the next rate
    // would miss its signal.
    if (pBeside != nullptr && pBeside->n > 0)
        f32Sum = m_Lattice.Run(pf32Src, pf32Dst, n, *pBeside);
    else if (n > 0)
        f32Sum = m_Lattice.Run(pf32Src, pf32Dst, n);
    if (!m_bSettled)
    {
        // The block that reaches the deadline only sets the flag; the next non-empty block writes
        // the first energy.
        m_bSettled = u64NowMs >= m_u64SettleDeadlineMs;
        return;
    }
    // An empty block keeps the previous energy, which also avoids dividing by zero.
    if (n > 0)
        m_f32Eq_dt = f32Sum / static_cast<float>(n);
}

// ---------------------------------------------------------------------------
// CSTIPAFractOctFilterBank

CSTIPAFractOctFilterBank::CSTIPAFractOctFilterBank()
{
    for (unsigned i = 0; i < StipaDesign::LATTICES_N; ++i)
        m_STIPAOctLattice[i].SetResolution(i);
    Reset();
}

void CSTIPAFractOctFilterBank::Reset()
{
    // One clock reading serves the bank and its lattices, so their deadlines count from the same
    // instant.
    const uint64_t u64Now = nowMs();
    for (CSTIPAOctLattice& lattice : m_STIPAOctLattice)
        lattice.Reset(u64Now);
    for (CDecimationFilterLattice& stage : m_aDecimation)
        stage.Reset();
    m_FilteredSamples.fill(0.0f);
    m_FilteredSamplesCount.fill(0);
    m_u64SettleDeadlineMs = u64Now + READY_AFTER_RESET_MS;
    m_bSettled = false;
}

float CSTIPAFractOctFilterBank::GetLatticeEnergy(unsigned u32Lattice) const
{
    return u32Lattice < StipaDesign::LATTICES_N ? m_STIPAOctLattice[u32Lattice].GetEnergy() : CUndefFloat::VALUE;
}

void CSTIPAFractOctFilterBank::Run(const float* pf32Samples)
{
    const unsigned n = m_gNSamples;
    ZEL_ASSERT(n % 2 == 0, "NSamples%2==0");
    const uint64_t u64Now = nowMs();
    if (!m_bSettled)
    {
        // The block that reaches the deadline is dropped too, so the filters start from cleared
        // state with the block after it.
        m_bSettled = u64Now >= m_u64SettleDeadlineMs;
        return;
    }

    // A slice that gets fewer samples than it holds then ends in zeros, not in the last block's
    // output.
    m_FilteredSamples.fill(0.0f);
    // The halving of the lattice's input, to run beside the lattice.
    const auto halving = [this](unsigned u32Stage, const float* pf32Src, unsigned u32Count, float* pf32Front,
                                float* pf32Dst) {
        CDecimationFilterLattice& stage = m_aDecimation[u32Stage];
        const CDecimationFilterLattice::SInput in = stage.TakeInput(pf32Src, u32Count, pf32Front);
        const FilterLib::SIirLatticeInstance& lattice = stage.GetLattice();
        return CLatticeWavefront16::SBeside{lattice.pf32K, lattice.pf32V, lattice.pf32State,
                                            in.pf32In,     in.u32Count,   pf32Dst};
    };
    static_assert(FractOct::N_DECIMATOR_STAGES == CLatticeWavefront16::SBeside::STAGES);

    // The input block has no room in front; its length is even, so the first
    // halving never carries.
    float* pf32Halved = &m_aaHalved[0][HALVED_FRONT];
    CLatticeWavefront16::SBeside half = halving(0, pf32Samples, n, nullptr, pf32Halved);
    m_STIPAOctLattice[0].Run(pf32Samples, n, m_af32TopOctave.data(), u64Now, &half);
    unsigned u32Count = half.n / 2;
    for (unsigned b = 0; b < STIPA_OCTAVE_BANDS; ++b)
    {
        const unsigned u32Size = CSTIPABandDescr::m_STIPABandDescrTable[b].u32SamplesPerBlock;
        // Only the lattice is limited to the slice size; the halving below still takes the full
        // count, so the lower bands lose nothing.
        const unsigned u32Used = std::min(u32Count, u32Size);
        float* pf32Slice = &m_FilteredSamples[CSTIPABandDescr::SliceOffset(b)];
        m_FilteredSamplesCount[b] = u32Used;
        // The halving after the last band would feed nothing.
        if (b + 1 == STIPA_OCTAVE_BANDS)
        {
            m_STIPAOctLattice[b + 1].Run(pf32Halved, u32Used, pf32Slice, u64Now);
            break;
        }
        // Band b reads buffer b % 2 and its halving writes the other one, because both run in the
        // same loop and the source must stay intact.
        float* pf32Next = &m_aaHalved[(b + 1) % 2][HALVED_FRONT];
        half = halving(b + 1, pf32Halved, u32Count, pf32Halved - HALVED_FRONT, pf32Next);
        m_STIPAOctLattice[b + 1].Run(pf32Halved, u32Used, pf32Slice, u64Now, &half);
        // The next buffer is filled by the Run above, so count and pointer move on only now. From
        // 15 samples the stage passes on 14 and 7 come out; in the next block the carried sample
        // makes 16, and 8 come out.
        u32Count = half.n / 2;
        pf32Halved = pf32Next;
    }
}
}  // namespace Qor_Engine
