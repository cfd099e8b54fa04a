#include "StandIns/RunStatusNeighbourStandIns.h"

#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CSaveDialog StandIn::SaveDialog;
CSlmAutoRunHandler StandIn::SlmAutoRunHandler;
CSplitTimeUiViewHandler StandIn::SplitTimeUiViewHandler;
CAudioFileSetupHandler StandIn::AudioFileSetupHandler;
CSplitTimeHandler StandIn::SplitTimeHandler;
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

void CPartitionBtnPressedHandler::triggerPartitionFinish()
{
    ZEL_LOG(DEBUG, "CPartitionBtnPressedHandler::triggerPartitionFinish stand-in");
}

void CSiToggleLiveValuesVisibilityHandler::sendSpectrumAndUpdateDspWithLiveStatus()
{
    ZEL_LOG(DEBUG, "CSiToggleLiveValuesVisibilityHandler::sendSpectrumAndUpdateDspWithLiveStatus stand-in");
}

}  // namespace Qor_Engine
