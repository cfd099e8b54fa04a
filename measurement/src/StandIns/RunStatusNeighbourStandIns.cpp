#include "StandIns/RunStatusNeighbourStandIns.h"

#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CSlmAutoRunHandler StandIn::SlmAutoRunHandler;
CResumeMeasurementHandler StandIn::ResumeMeasurementHandler;
CLoadedMeasurementTime StandIn::LoadedMeasurementTime;
CConfigLoadStateHandler StandIn::ConfigLoadStateHandler;
CPartitionBtnPressedHandler StandIn::PartitionBtnPressedHandler;
CSiToggleLiveValuesVisibilityHandler StandIn::SiToggleLiveValuesVisibilityHandler;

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
