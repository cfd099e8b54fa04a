#include "StandIns/RunStatusNeighbourStandIns.h"

#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CSaveDialog StandIn::SaveDialog;
CDailyMeasManager StandIn::DailyMeasManager;
CAutorunRestartTimer StandIn::AutorunRestartTimer;
CSlmAutoRunHandler StandIn::SlmAutoRunHandler;
CAutorunFailIndicator StandIn::AutorunFailIndicator;
CSplitTimeUiViewHandler StandIn::SplitTimeUiViewHandler;
CAudioFileSetupHandler StandIn::AudioFileSetupHandler;
CSplitTimeHandler StandIn::SplitTimeHandler;
CResumeMeasurementHandler StandIn::ResumeMeasurementHandler;
CConfigLoadStateHandler StandIn::ConfigLoadStateHandler;
CPartitionBtnPressedHandler StandIn::PartitionBtnPressedHandler;
CSiToggleLiveValuesVisibilityHandler StandIn::SiToggleLiveValuesVisibilityHandler;
CStipaAveragingHandler StandIn::StipaAveragingHandler;

bool CSaveDialog::m_bAutoSaveRequest = false;
bool CSaveDialog::m_bRemote = false;
bool CSaveDialog::m_bStayOpen = false;
bool CDailyMeasManager::m_bEnabled = false;

bool CSaveDialog::openAtMeasStop(CRunStatusManager::EDiskStatus eDiskStatus)
{
    ZEL_LOG(DEBUG, "CSaveDialog::openAtMeasStop stand-in (disk status %u)", static_cast<unsigned>(eDiskStatus));
    if (m_bStayOpen)
        return true;
    RunStatusManager.handleSavingFinished();
    return false;
}

void CSaveDialog::setFileClosed()
{
    ZEL_LOG(DEBUG, "CSaveDialog::setFileClosed stand-in");
}

bool CSaveDialog::handleRemoteReset()
{
    ZEL_LOG(DEBUG, "CSaveDialog::handleRemoteReset stand-in");
    return false;
}

void CSaveDialog::notifyMeasSeriesLastCycleActionToDsp(uint32_t u32Action)
{
    ZEL_LOG(DEBUG, "CSaveDialog::notifyMeasSeriesLastCycleActionToDsp stand-in (%u)", u32Action);
}

void CDailyMeasManager::showStartForbiddenPopup()
{
    ZEL_LOG(DEBUG, "CDailyMeasManager::showStartForbiddenPopup stand-in");
}

void CDailyMeasManager::startRestartTimer()
{
    ZEL_LOG(DEBUG, "CDailyMeasManager::startRestartTimer stand-in");
}

void CDailyMeasManager::deactivateRestartTimer()
{
    ZEL_LOG(DEBUG, "CDailyMeasManager::deactivateRestartTimer stand-in");
}

void CDailyMeasManager::initMeasurementStart(uint32_t u32StartSource)
{
    ZEL_LOG(DEBUG, "CDailyMeasManager::initMeasurementStart stand-in (%u)", static_cast<unsigned>(u32StartSource));
}

void CAutorunRestartTimer::start()
{
    ZEL_LOG(DEBUG, "AutorunRestartTimer.start stand-in");
}

void CAutorunRestartTimer::deactivate()
{
    ZEL_LOG(DEBUG, "AutorunRestartTimer.deactivate stand-in");
}

void CAutorunFailIndicator::create(const char* pszReason)
{
    ZEL_LOG(DEBUG, "CAutorunFailIndicator::create stand-in (%s)", pszReason);
}

void CAutorunFailIndicator::remove()
{
    ZEL_LOG(DEBUG, "CAutorunFailIndicator::remove stand-in");
}

void CSplitTimeUiViewHandler::updateAtMeasStart()
{
    ZEL_LOG(DEBUG, "CSplitTimeUiViewHandler::updateAtMeasStart stand-in");
}

void CSplitTimeUiViewHandler::updateAtMeasStop()
{
    ZEL_LOG(DEBUG, "CSplitTimeUiViewHandler::updateAtMeasStop stand-in");
}

void CAudioFileSetupHandler::resetFileIndex()
{
    ZEL_LOG(DEBUG, "CAudioFileSetupHandler::resetFileIndex stand-in");
}

int32_t CSplitTimeHandler::getValue(CParams::Enum)
{
    if (ParamData.getValue(CParams::SLM_RECORDING_FOLDER_STRUCTURE) != 0)
        return 0;
    return static_cast<int32_t>(ParamData.getValue(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT));
}

void CPartitionBtnPressedHandler::openStartPartitionPopup()
{
    ZEL_LOG(DEBUG, "CPartitionBtnPressedHandler::openStartPartitionPopup stand-in");
}

void CPartitionBtnPressedHandler::markPartitionToEnd()
{
    ZEL_LOG(DEBUG, "CPartitionBtnPressedHandler::markPartitionToEnd stand-in");
}

void CSiToggleLiveValuesVisibilityHandler::sendSpectrumAndUpdateDspWithLiveStatus()
{
    ZEL_LOG(DEBUG, "CSiToggleLiveValuesVisibilityHandler::sendSpectrumAndUpdateDspWithLiveStatus stand-in");
}

}  // namespace Qor_Engine
