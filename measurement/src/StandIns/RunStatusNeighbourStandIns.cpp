#include "StandIns/RunStatusNeighbourStandIns.h"

#include "ZelLog.h"

namespace Qor_Engine
{
CSaveDialog StandIn::SaveDialog;
CDailyMeasManager StandIn::DailyMeasManager;
CUserInteractionWatchDog StandIn::UserInteractionWatchDog;
CAutorunRestartTimer StandIn::AutorunRestartTimer;
CAutorunFailIndicator StandIn::AutorunFailIndicator;
CCicAutoMeasOnHandler StandIn::CicAutoMeasOnHandler;
CCicMeasControl StandIn::CicMeasControl;
CCicScheduler StandIn::CicScheduler;
CSplitTimeUiViewHandler StandIn::SplitTimeUiViewHandler;
CAudioFileSetupHandler StandIn::AudioFileSetupHandler;
CM8DigitalIoHandler StandIn::M8DigitalIoHandler;
CPartitionBtnPressedHandler StandIn::PartitionBtnPressedHandler;
CSiToggleLiveValuesVisibilityHandler StandIn::SiToggleLiveValuesVisibilityHandler;
CStipaAveragingHandler StandIn::StipaAveragingHandler;

bool CSaveDialog::m_bAutoSaveRequest = false;
bool CSaveDialog::m_bRemote = false;
bool CSaveDialog::m_bStayOpen = false;
bool CDailyMeasManager::m_bEnabled = false;
bool CDailyMeasManager::m_bStarted = false;
bool CUserInteractionWatchDog::m_bActive = false;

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

void CDailyMeasManager::disable(void (*pfnDone)())
{
    ZEL_LOG(DEBUG, "CDailyMeasManager::disable stand-in");
    if (pfnDone != nullptr)
        pfnDone();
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

void CCicScheduler::start()
{
    ZEL_LOG(DEBUG, "CicScheduler.start stand-in");
}

void CCicScheduler::stop()
{
    ZEL_LOG(DEBUG, "CicScheduler.stop stand-in");
}

void CCicScheduler::startVerification(void (*pfnDone)())
{
    ZEL_LOG(DEBUG, "CicScheduler.startVerification stand-in");
    if (pfnDone != nullptr)
        pfnDone();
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

void CM8DigitalIoHandler::handleMeasStop()
{
    ZEL_LOG(DEBUG, "CM8DigitalIoHandler::handleMeasStop stand-in");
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

void CCicScheduler::reschedule()
{
    ZEL_LOG(DEBUG, "CCicScheduler::reschedule stand-in");
}
}  // namespace Qor_Engine
