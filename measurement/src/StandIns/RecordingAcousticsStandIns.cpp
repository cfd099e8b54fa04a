#include "StandIns/RecordingAcousticsStandIns.h"

#include "ZelLog.h"

namespace Qor_Engine
{
CSlmResultDataManager StandIn::SlmResultDataManager;
CRt60ResultDataManager StandIn::Rt60ResultDataManager;
CStipaResultDataManager StandIn::StipaResultDataManager;
CStipaRecordingManager StandIn::StipaRecordingManager;
CMeasSeriesButtonEventHandler StandIn::MeasSeriesButtonEventHandler;
CSaveButtonStatus StandIn::SaveButtonStatus;
CTopMenuSelectHandler StandIn::TopMenuSelectHandler;
CSiAverageManager StandIn::SiAverageManager;

void CSiAverageManager::loadFromStorage()
{
    ZEL_LOG(DEBUG, "CSiAverageManager::loadFromStorage stand-in");
}

void CMeasSeriesButtonEventHandler::openStartSeriesPopup()
{
    ZEL_LOG(DEBUG, "CMeasSeriesButtonEventHandler::openStartSeriesPopup stand-in");
}

void CMeasSeriesButtonEventHandler::triggerMeasSeriesFinish()
{
    ZEL_LOG(DEBUG, "CMeasSeriesButtonEventHandler::triggerMeasSeriesFinish stand-in");
}

void CSlmResultDataManager::loadSeries()
{
    ZEL_LOG(DEBUG, "CSlmResultDataManager::loadSeries stand-in");
}

void CSlmResultDataManager::loadResult()
{
    ZEL_LOG(DEBUG, "CSlmResultDataManager::loadResult stand-in");
}

void CSlmResultDataManager::resetResult()
{
    ZEL_LOG(DEBUG, "CSlmResultDataManager::resetResult stand-in");
}

void CRt60ResultDataManager::resetResult()
{
    ZEL_LOG(DEBUG, "CRt60ResultDataManager::resetResult stand-in");
}

void CRt60ResultDataManager::loadSeries()
{
    ZEL_LOG(DEBUG, "CRt60ResultDataManager::loadSeries stand-in");
}

void CRt60ResultDataManager::loadResult()
{
    ZEL_LOG(DEBUG, "CRt60ResultDataManager::loadResult stand-in");
}

void CStipaResultDataManager::loadResult()
{
    ZEL_LOG(DEBUG, "CStipaResultDataManager::loadResult stand-in");
}

void CStipaRecordingManager::setupDsp()
{
    ZEL_LOG(DEBUG, "CStipaRecordingManager::setupDsp stand-in");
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

void CTopMenuSelectHandler::sendMeasurementSeriesEnable(bool bEnable)
{
    ZEL_LOG(DEBUG, "CTopMenuSelectHandler::sendMeasurementSeriesEnable stand-in (%d)", bEnable ? 1 : 0);
}
}  // namespace Qor_Engine
