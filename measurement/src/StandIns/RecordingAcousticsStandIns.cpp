#include "StandIns/RecordingAcousticsStandIns.h"

#include "ZelLog.h"

namespace Qor_Engine
{
CTopMenuSelectHandler StandIn::TopMenuSelectHandler;
CSiAverageManager StandIn::SiAverageManager;
CAudioClockTimeShiftHandler StandIn::AudioClockTimeShiftHandler;


void CTopMenuSelectHandler::updateDsp()
{
    ZEL_LOG(DEBUG, "CTopMenuSelectHandler::updateDsp stand-in");
}

void CTopMenuSelectHandler::takeSelectionOver()
{
    ZEL_LOG(DEBUG, "CTopMenuSelectHandler::takeSelectionOver stand-in");
}

void CTopMenuSelectHandler::sendMeasurementSeriesEnable(bool bEnable)
{
    ZEL_LOG(DEBUG, "CTopMenuSelectHandler::sendMeasurementSeriesEnable stand-in (%d)", bEnable ? 1 : 0);
}
}  // namespace Qor_Engine
