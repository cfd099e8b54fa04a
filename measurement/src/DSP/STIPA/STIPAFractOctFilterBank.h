#pragma once
// The decimating octave filter bank of the speech-intelligibility analysis:
// twelve order-16 lattice-ladder band passes, lattice i at 96000 / 2^i Hz.
// Per block, lattice 0 filters the 96 kHz input (the 16 kHz octave, only its
// energy is used); then the signal is halved to 48 kHz and, for the seven
// analysis bands b = 0 (8 kHz) .. 6 (125 Hz), lattice b + 1 filters the
// current signal into band b's slice of the filtered-sample buffer before
// the signal is halved again. At 10 ms blocks the slices get 480, 240, 120,
// 60, 30, 15 and 7 or 8 samples.
//
// Each halving reads the samples that the lattice of its rate reads, and
// runs in that lattice's loop: the two recursions overlap instead of one
// waiting for the other. A halving keeps the odd sample of a block for the
// next.
//
// Signal-processing thread only; every buffer is a member, so a block
// allocates nothing.

#include "DSP/Filters/FilterLib.h"
#include "DSP/Filters/LatticeWavefront.h"
#include "DSP/PostProc/STIPA/STIPABandDescr.h"
#include "DSP/SLM/LevelBlocks.h"
#include "DSP/STIPA/STIPAFilterDesign.h"
#include "DSP/Spectrum/FractOctFilterBank.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CSTIPAOctLattice : public CNELib
{
public:
    // Settle times: offset + 1.995^i * 800 / 1.995^12 ms for lattice i.
    static constexpr float BW_INC_FACTOR = 1.995f;
    static constexpr uint32_t SETTLE_OFFSET_MS = 100;
    static constexpr float SETTLE_CONSTANT_MS = 800.0f;

    CSTIPAOctLattice() = default;
    CSTIPAOctLattice(const CSTIPAOctLattice&) = delete;
    CSTIPAOctLattice& operator=(const CSTIPAOctLattice&) = delete;

    // The lattice's coefficient row and settle time.
    void SetResolution(unsigned u32Index);
    // Cleared state, a new settle deadline, undefined energy.
    void Reset(uint64_t u64NowMs);
    // n samples at the lattice's rate into dst; the block's mean square
    // becomes the lattice's energy once the lattice has settled. With
    // pBeside, that filter runs in the same loop (CLatticeWavefront16).
    void Run(const float* pf32Src, unsigned n, float* pf32Dst, uint64_t u64NowMs,
             const CLatticeWavefront16::SBeside* pBeside = nullptr);

    unsigned GetIndex() const { return m_u32Index; }
    float GetEnergy() const { return m_f32Eq_dt; }
    uint32_t GetSettleTimeMs() const { return m_u32SettleTimeMs; }
    uint64_t GetSettleDeadlineMs() const { return m_u64SettleDeadlineMs; }
    bool IsSettled() const { return m_bSettled; }

private:
    unsigned m_u32Index = 0;
    static_assert(StipaDesign::LATTICE_ORDER == CLatticeWavefront16::STAGES);
    CLatticeWavefront16 m_Lattice;
    uint32_t m_u32SettleTimeMs = 0;
    uint64_t m_u64SettleDeadlineMs = 0;
    bool m_bSettled = false;
    float m_f32Eq_dt = -0.0f;
};

class CSTIPAFractOctFilterBank : public CNSamples
{
public:
    static constexpr uint32_t READY_AFTER_RESET_MS = 100;
    // The halving stages: 96 to 48 kHz, then one after each band but the last.
    static constexpr unsigned DECIMATION_STAGES = STIPA_OCTAVE_BANDS;

    CSTIPAFractOctFilterBank();
    CSTIPAFractOctFilterBank(const CSTIPAFractOctFilterBank&) = delete;
    CSTIPAFractOctFilterBank& operator=(const CSTIPAFractOctFilterBank&) = delete;

    // One Z-weighted block of m_gNSamples samples at 96 kHz.
    void Run(const float* pf32Samples);
    // Every lattice and halving stage cleared, the settle deadlines renewed.
    void Reset();

    bool IsSettled() const { return m_bSettled; }
    uint64_t GetSettleDeadlineMs() const { return m_u64SettleDeadlineMs; }
    const float* GetFilteredSamples(unsigned u32Band) const
    {
        return &m_FilteredSamples[CSTIPABandDescr::SliceOffset(u32Band)];
    }
    const float* GetAllFilteredSamples() const { return m_FilteredSamples.data(); }
    const unsigned* GetFilteredSamplesCount() const { return m_FilteredSamplesCount.data(); }
    // The block energy of lattice 0..11 (undefined until it settled).
    float GetLatticeEnergy(unsigned u32Lattice) const;
    const CSTIPAOctLattice& GetLattice(unsigned u32Lattice) const { return m_STIPAOctLattice[u32Lattice]; }

private:
    std::array<CSTIPAOctLattice, StipaDesign::LATTICES_N> m_STIPAOctLattice;
    std::array<CDecimationFilterLattice, DECIMATION_STAGES> m_aDecimation;
    std::array<float, CSTIPABandDescr::FILTERED_SAMPLES_N> m_FilteredSamples{};
    std::array<unsigned, STIPA_OCTAVE_BANDS> m_FilteredSamplesCount{};
    // Lattice 0's output: only its energy is kept.
    std::array<float, CNSamples::MAX_NSAMPLES> m_af32TopOctave{};
    // The halved signals, by turns: each with room in front for the sample
    // its halving carried from the last block.
    static constexpr unsigned HALVED_FRONT = 1;
    std::array<std::array<float, HALVED_FRONT + CNSamples::MAX_NSAMPLES / 2>, 2> m_aaHalved{};
    uint64_t m_u64SettleDeadlineMs = 0;
    bool m_bSettled = false;
};
}  // namespace Qor_Engine
