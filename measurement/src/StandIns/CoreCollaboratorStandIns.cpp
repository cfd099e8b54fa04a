#include "StandIns/CoreCollaboratorStandIns.h"

#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

#include <algorithm>

namespace Qor_Engine
{
CConfigurationLoadStatus StandIn::ConfigurationLoadStatus;
CAsciiRemConfigLoadStartHandler StandIn::AsciiRemConfigLoadStartHandler;
CAsciiRemConfigLoadFinishedHandler StandIn::AsciiRemConfigLoadFinishedHandler;
constinit CLegacyParamManager StandIn::LegacyParamManager;

void CAsciiRemConfigLoadStartHandler::resetAllScopesToDefault()
{
    ZEL_LOG(DEBUG, "configuration load stand-in: reset all scopes to default");
}

void CAsciiRemConfigLoadFinishedHandler::doFinishing()
{
    ZEL_LOG(DEBUG, "configuration load stand-in: finishing");
    StandIn::ConfigurationLoadStatus.m_iLoading = 0;
    ConfigLimitDataManager().updateFromConfig();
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
}  // namespace Qor_Engine
