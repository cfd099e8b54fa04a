#include "StandIns/CoreCollaboratorStandIns.h"

#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

#include <algorithm>

namespace Qor_Engine
{
CConfigurationLoadStatus ConfigurationLoadStatus;
CConfigLimitDataManager ConfigLimitDataManager;
constinit CLegacyParamManager LegacyParamManager;

void CAsciiRemConfigLoadStartHandler::resetAllScopesToDefault()
{
    ZEL_LOG(DEBUG, "configuration load stand-in: reset all scopes to default");
}

void CAsciiRemConfigLoadFinishedHandler::doFinishing()
{
    ZEL_LOG(DEBUG, "configuration load stand-in: finishing");
    ConfigurationLoadStatus.m_iLoading = 0;
}

void CLegacyParamManager::addPending(CParams::Enum eId)
{
    if (isPending(eId) || m_u32PendingCount >= m_aePending.size())
        return;
    m_aePending[m_u32PendingCount++] = eId;
}

bool CLegacyParamManager::isPending(CParams::Enum eId) const
{
    return std::find(m_aePending.begin(), m_aePending.begin() + m_u32PendingCount, eId) !=
           m_aePending.begin() + m_u32PendingCount;
}

void CAsciiRemConfigLoadFinishedHandler::onMeasFcnChangeFinished()
{
    ZEL_LOG(DEBUG, "CAsciiRemConfigLoadFinishedHandler::onMeasFcnChangeFinished stand-in");
}

void CTaManager::setLed()
{
    ZEL_LOG(DEBUG, "CTaManager::setLed stand-in");
}
}  // namespace Qor_Engine

namespace Qor_Engine::FileSwitchStandIn
{
bool isOn(uint32_t u32Bit)
{
    return u32Bit < 32 && (ParamData.getValue(CParams::FILE_SWITCH) & (1u << u32Bit)) != 0;
}
}  // namespace Qor_Engine::FileSwitchStandIn
