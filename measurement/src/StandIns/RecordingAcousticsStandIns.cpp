#include "StandIns/RecordingAcousticsStandIns.h"

#include "ZelLog.h"

namespace Qor_Engine
{
CMeasSeriesButtonEventHandler StandIn::MeasSeriesButtonEventHandler;
CSaveButtonStatus StandIn::SaveButtonStatus;
CTopMenuSelectHandler StandIn::TopMenuSelectHandler;
CSiAverageManager StandIn::SiAverageManager;
CAudioClockTimeShiftHandler StandIn::AudioClockTimeShiftHandler;

void CMeasSeriesButtonEventHandler::openStartSeriesPopup()
{
    ZEL_LOG(DEBUG, "CMeasSeriesButtonEventHandler::openStartSeriesPopup stand-in");
}

void CMeasSeriesButtonEventHandler::triggerMeasSeriesFinish()
{
    ZEL_LOG(DEBUG, "CMeasSeriesButtonEventHandler::triggerMeasSeriesFinish stand-in");
}

void CMeasSeriesButtonEventHandler::resumeSlmSeries()
{
    ZEL_LOG(DEBUG, "CMeasSeriesButtonEventHandler::resumeSlmSeries stand-in");
}

void CMeasSeriesButtonEventHandler::resumeRt60Series()
{
    ZEL_LOG(DEBUG, "CMeasSeriesButtonEventHandler::resumeRt60Series stand-in");
}

void CSaveButtonStatus::setText(CSaveButtonState::Enum eState)
{
    ZEL_LOG(DEBUG, "CSaveButtonStatus::setText stand-in (%u)", static_cast<unsigned>(eState));
}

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
