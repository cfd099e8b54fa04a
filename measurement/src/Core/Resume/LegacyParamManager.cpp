/*
 * Collects parameters in a duplicate-free list in order of arrival and lets each one's handler
 * convert it. At start-up processLoad() has to run before removeParamsFromDatabase(), which takes
 * the values to delete from the same list and then empties it.
 */
#include "Core/Resume/LegacyParamManager.h"

#include "Core/CoreParamHandler.h"
#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

#include <algorithm>

namespace Qor_Engine
{
constinit CLegacyParamManager LegacyParamManagerObj;

void CLegacyParamManager::addPending(CParams::Enum eId)
{
    if (isPending(eId) || m_u32PendingCount >= m_aePending.size())
        return;
    m_aePending[m_u32PendingCount++] = eId;
}

bool CLegacyParamManager::isPending(CParams::Enum eId) const
{
    const auto end = m_aePending.begin() + m_u32PendingCount;
    return std::find(m_aePending.begin(), end, eId) != end;
}

void CLegacyParamManager::processLoad()
{
    // The count is read anew in each pass, so a parameter that a handler lists meanwhile is
    // converted too.
    for (uint32_t u = 0; u < m_u32PendingCount; ++u)
    {
        const CParams::Enum eId = m_aePending[u];
        // A missing handler and one of another type both end in the warning.
        if (auto* pHandler = dynamic_cast<CCoreParamHandler*>(m_pTable->getObj(eId)); pHandler != nullptr)
            pHandler->handleLegacyLoad(eId);
        else
            ZEL_LOG(WARNING, "%s id not implemented for parameter %s", "handleLegacyLoad",
                    CParams::m_pi8ParamNameTable[eId]);
    }
    // At start-up the list still names the stored values to delete.
    if (m_bStartupDone)
        m_u32PendingCount = 0;
}

void CLegacyParamManager::removeParamsFromDatabase()
{
    for (uint32_t u = 0; u < m_u32PendingCount; ++u)
        if (m_aePending[u] < CParams::RMBR_N)
            ParamData.at(m_aePending[u]).deleteValue();
    m_u32PendingCount = 0;
    m_bStartupDone = true;
}
}  // namespace Qor_Engine
