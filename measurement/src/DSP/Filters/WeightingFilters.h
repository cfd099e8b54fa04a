#pragma once
// The frequency weightings of the level computation: a DC-removing high-pass,
// then C, A and a 20-kHz band limit, each block into four output blocks.
//
// One object per level engine, signal-processing thread only. The outputs
// and all filter states are allocated at construction.

#include "DSP/Filters/IIRFilterBase.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/SpectrumSelections.h"

#include <array>

namespace Qor_Engine
{
class CWeightingFilters
{
public:
    static constexpr unsigned BLOCK_SIZE = 960;

    CWeightingFilters();

    // Reverberation time takes the 20-Hz high-pass, every other function the
    // 3-Hz one. A change restarts the high-pass that takes over.
    void SetMeasFunction(CMeasFunction::Enum eFunction);

    // High-passes the block in place (n at most 960) and fills the outputs:
    // Z = the high-passed block, C, A = C through the A section, and the
    // band-limited Z.
    void Filter(float* pf32Block, unsigned n = BLOCK_SIZE);

    // "LAF"/"LAS" the A output, "LCF"/"LCS" the C output, anything else the
    // band-limited Z output when bBandLimited is set, else the Z output.
    const float* GetWeightedSamples(CSlmSpectrumFwtw::Enum eWeighting, bool bBandLimited) const;

private:
    using Dbl = CIIRFilterBase<double>;
    using Flt = CIIRFilterBase<float>;

    bool m_bHP20Hz = false;
    TSosCascade<double, 1> m_HP3Hz;
    TSosCascade<double, 1> m_HP20Hz;
    TSosCascade<double, 2> m_CWeighting;
    TSosCascade<double, 1> m_AWeightingAdd;
    TSosCascade<float, 2> m_LP20kHz;
    std::array<float, BLOCK_SIZE> m_af32Z{};
    std::array<float, BLOCK_SIZE> m_af32C{};
    std::array<float, BLOCK_SIZE> m_af32A{};
    std::array<float, BLOCK_SIZE> m_af32ZBandLimited{};
    // C1's output, in double, until C2 takes it.
    std::array<double, BLOCK_SIZE> m_ad64C1{};
};
}  // namespace Qor_Engine
