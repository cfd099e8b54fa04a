#include "StandIns/RunStatusNeighbourStandIns.h"

#include "ZelLog.h"

namespace Qor_Engine
{
CSaveDialog StandIn::SaveDialog;
CDailyMeasManager StandIn::DailyMeasManager;
CAutorunRestartTimer StandIn::AutorunRestartTimer;
CSlmAutoRunHandler StandIn::SlmAutoRunHandler;
CAutorunFailIndicator StandIn::AutorunFailIndicator;
CCicAutoMeasOnHandler StandIn::CicAutoMeasOnHandler;
CCicMeasControl StandIn::CicMeasControl;
CCicScheduler StandIn::CicScheduler;
CSplitTimeUiViewHandler StandIn::SplitTimeUiViewHandler;
CAudioFileSetupHandler StandIn::AudioFileSetupHandler;
CM8DigitalIoHandler StandIn::M8DigitalIoHandler;
CResumeMeasurementHandler StandIn::ResumeMeasurementHandler;
CConfigLoadStateHandler StandIn::ConfigLoadStateHandler;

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

void CSaveDialog::openDiskMissingPartitionPopup()
{
    ZEL_LOG(DEBUG, "CSaveDialog::openDiskMissingPartitionPopup stand-in");
    PopupManager.storePopup(CPopupWindow::STORAGE_MISSING_PROJECT_START, nullptr, nullptr);
}

void CCicScheduler::reschedule()
{
    ZEL_LOG(DEBUG, "CCicScheduler::reschedule stand-in");
}
}  // namespace Qor_Engine
