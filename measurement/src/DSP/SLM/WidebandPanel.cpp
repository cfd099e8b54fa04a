/*
 * Binds a panel to its parameters and keeps its level type, unit set and under-range hold in step
 * when the signal changes.
 */
#include "DSP/SLM/WidebandPanel.h"

#include "DefaultValue.h"
#include "ValueSets/SpectrumSelections.h"
#include "ZelLog.h"

namespace Qor_Engine
{
void CWidebandPanel::initDefault(unsigned u32Panel)
{
    ZEL_ASSERT(u32Panel < PANELS_N);
    if (u32Panel >= PANELS_N)
        return;
    m_eSignalParam = CSlmPanel::m_eSignalParamTable[u32Panel];
    m_eValueParam = CSlmPanel::m_eValueParamTable[u32Panel];
    const unsigned u32Default = CDefaultValue::get(m_eSignalParam);
    // A default outside the enumeration would index past the unit-set table in the next statement,
    // hence the fallback.
    m_eLevelType = (u32Default < CSlmLevelType::ENUM_N) ? static_cast<CSlmLevelType::Enum>(u32Default)
                                                        : CSlmLevelType::DEFAULT;
    m_eUnitSet = CSlmLevelType::m_eUnitSetTable[m_eLevelType];
    m_ULHold.emplace();
}

void CWidebandPanel::setSignal(CSlmLevelType::Enum eType)
{
    ZEL_ASSERT(eType < CSlmLevelType::ENUM_N);
    if (eType >= CSlmLevelType::ENUM_N)
        return;
    // Setting the same type again keeps a running hold.
    if (eType != m_eLevelType)
        m_ULHold.emplace();
    m_eLevelType = eType;
    m_eUnitSet = CSlmLevelType::m_eUnitSetTable[eType];
}
}  // namespace Qor_Engine
