/*
 * Stores which level type each display panel shows. Each handler object carries a panel index,
 * which picks both the parameter it claims and the entry of SLMParam.m_aPanels it writes.
 */
#include "DSP/Thread/DspPanelHandlers.h"

#include "DSP/SLM/SLMParam.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/SpectrumSelections.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

namespace Qor_Engine
{
// Indices count from 0, while the log counts from 1. The class has no default constructor, so a
// larger PANELS_N needs more entries here.
CDspSLMPanelSignal DspSLMPanelSignal[CWidebandPanel::PANELS_N] = {
    CDspSLMPanelSignal(0), CDspSLMPanelSignal(1), CDspSLMPanelSignal(2), CDspSLMPanelSignal(3),
    CDspSLMPanelSignal(4)};

bool CDspSLMPanelSignal::registerObjectToDispatcher()
{
    return registerMyParam(CSlmPanel::m_eSignalParamTable[m_u32Panel]);
}

void CDspSLMPanelSignal::handleParam(CStdMsg& msg)
{
    const uint32_t u32Type = msg.getUInt();
    // A member beyond the set would index the level-type tables out of range.
    if (u32Type >= CSlmLevelType::ENUM_N)
    {
        ZEL_LOG(ERROR, "panel %u: level type %u is no member of CSlmLevelType", m_u32Panel + 1, u32Type);
        return;
    }
    SLMParam.m_aPanels[m_u32Panel].setSignal(static_cast<CSlmLevelType::Enum>(u32Type));
}
}  // namespace Qor_Engine
