#include "StandIns/RunStatusNeighbourStandIns.h"

#include "ZelLog.h"

namespace Qor_Engine
{
CSaveDialog StandIn::SaveDialog;
CSlmAutoRunHandler StandIn::SlmAutoRunHandler;
CCicAutoMeasOnHandler StandIn::CicAutoMeasOnHandler;
CCicMeasControl StandIn::CicMeasControl;
CCicScheduler StandIn::CicScheduler;
CSplitTimeUiViewHandler StandIn::SplitTimeUiViewHandler;
CAudioFileSetupHandler StandIn::AudioFileSetupHandler;
CResumeMeasurementHandler StandIn::ResumeMeasurementHandler;
CLoadedMeasurementTime StandIn::LoadedMeasurementTime;
CConfigLoadStateHandler StandIn::ConfigLoadStateHandler;
CPartitionBtnPressedHandler StandIn::PartitionBtnPressedHandler;
CSiToggleLiveValuesVisibilityHandler StandIn::SiToggleLiveValuesVisibilityHandler;

bool CSaveDialog::m_bAutoSaveRequest = false;
bool CSaveDialog::m_bRemote = false;
bool CSaveDialog::m_bStayOpen = false;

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

void CPartitionBtnPressedHandler::openStartPartitionPopup()
{
    ZEL_LOG(DEBUG, "CPartitionBtnPressedHandler::openStartPartitionPopup stand-in");
}

void CPartitionBtnPressedHandler::markPartitionToEnd()
{
    ZEL_LOG(DEBUG, "CPartitionBtnPressedHandler::markPartitionToEnd stand-in");
}

void CPartitionBtnPressedHandler::triggerPartitionFinish()
{
    ZEL_LOG(DEBUG, "CPartitionBtnPressedHandler::triggerPartitionFinish stand-in");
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
