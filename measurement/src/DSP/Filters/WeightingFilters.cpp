#include "DSP/Filters/WeightingFilters.h"

#include "ZelLog.h"

#include <algorithm>

namespace Qor_Engine
{
CWeightingFilters::CWeightingFilters()
    : m_HP3Hz(Dbl::m_HP3HzCoefs, Dbl::m_HP3HzGain), m_HP20Hz(Dbl::m_HP20HzCoefs, Dbl::m_HP20HzGain),
      m_CWeighting(Dbl::m_CWeightingCoefs, Dbl::m_CWeightingGain),
      m_AWeightingAdd(Dbl::m_AWeightingAddCoefs, Dbl::m_AWeightingAddGain),
      m_LP20kHz(Flt::m_LP20kHzCoefs, Flt::m_LP20kHzGain)
{
}

void CWeightingFilters::SetMeasFunction(CMeasFunction::Enum eFunction)
{
    const bool bHP20Hz = eFunction == CMeasFunction::REVERBERATION_TIME;
    if (bHP20Hz == m_bHP20Hz)
        return;
    m_bHP20Hz = bHP20Hz;
    // The state left from the last time this high-pass ran belongs to a
    // signal long gone.
    if (m_bHP20Hz)
        m_HP20Hz.Reset();
    else
        m_HP3Hz.Reset();
}

void CWeightingFilters::Filter(float* pf32Block, unsigned n)
{
    if (n > BLOCK_SIZE)
    {
        __dbg_ZelAssert("NSamples<=MAX_NSAMPLES", ZEL_CODE_FILE, ZEL_CODE_LINE);
        n = BLOCK_SIZE;
    }
    if (m_bHP20Hz)
        m_HP20Hz.Run(pf32Block, pf32Block, n);
    else
        m_HP3Hz.Run(pf32Block, pf32Block, n);
    std::copy_n(pf32Block, n, m_af32Z.data());
    m_CWeighting.Run(pf32Block, m_af32C.data(), n);
    m_AWeightingAdd.Run(m_af32C.data(), m_af32A.data(), n);
    m_LP20kHz.Run(pf32Block, m_af32ZBandLimited.data(), n);
}

const float* CWeightingFilters::GetWeightedSamples(CSlmSpectrumFwtw::Enum eWeighting, bool bBandLimited) const
{
    switch (eWeighting)
    {
    case CSlmSpectrumFwtw::A_FAST:
    case CSlmSpectrumFwtw::A_SLOW:
        return m_af32A.data();
    case CSlmSpectrumFwtw::C_FAST:
    case CSlmSpectrumFwtw::C_SLOW:
        return m_af32C.data();
    default:
        return bBandLimited ? m_af32ZBandLimited.data() : m_af32Z.data();
    }
}
}  // namespace Qor_Engine
