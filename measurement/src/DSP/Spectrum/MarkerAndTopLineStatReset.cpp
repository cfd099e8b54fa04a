/*
 * Holds a static list of the live objects, which enter it on construction and leave it on
 * destruction, and treats them as one group. One static call gives the level-meter objects a new
 * band count, the other resets those that belong to the active measurement function.
 */
#include "DSP/Spectrum/MarkerAndTopLineStatReset.h"

#include "DSP/SLM/SLMParam.h"

#include <algorithm>

namespace Qor_Engine
{
TBlockRegistry<CMarkerAndTopLineStatReset, CMarkerAndTopLineStatReset::MAXOBJECTS>
    CMarkerAndTopLineStatReset::m_Registry;

CMarkerAndTopLineStatReset::CMarkerAndTopLineStatReset(uint32_t u32MaxBands, uint32_t u32Bands, bool bResetWithRT60,
                                                       bool bResetWithSLM)
    : m_u32MaxBands(u32MaxBands),
      m_u32nBands(std::min(u32Bands, u32MaxBands)),
      m_bResetWithRT60(bResetWithRT60),
      m_bResetWithSLM(bResetWithSLM)
{
    // The object is listed before its derived part exists, so ResetObjects() must not run
    // meanwhile: Reset() is still pure virtual then.
    m_Registry.add(this, "m_nObjects<MAXOBJECTS");
}

CMarkerAndTopLineStatReset::~CMarkerAndTopLineStatReset()
{
    // The object itself leaves, wherever it stands in the list.
    m_Registry.remove(this, "m_nObjects != 0");
}

void CMarkerAndTopLineStatReset::setnBands(uint32_t n)
{
    for (unsigned i = 0; i < m_Registry.count(); ++i)
    {
        CMarkerAndTopLineStatReset* p = m_Registry.at(i);
        // Objects for the reverberation time alone keep the band count they were built with.
        if (p->m_bResetWithSLM)
            p->m_u32nBands = std::min(n, p->m_u32MaxBands);
    }
}

void CMarkerAndTopLineStatReset::ResetObjects()
{
    const CMeasFunction::Enum eFunction = SLMParam.GetMeasFunction();
    for (unsigned i = 0; i < m_Registry.count(); ++i)
    {
        CMarkerAndTopLineStatReset* p = m_Registry.at(i);
        if ((eFunction == CMeasFunction::REVERBERATION_TIME && p->m_bResetWithRT60) ||
            (eFunction == CMeasFunction::SLM && p->m_bResetWithSLM))
            p->Reset();
    }
}
}  // namespace Qor_Engine
