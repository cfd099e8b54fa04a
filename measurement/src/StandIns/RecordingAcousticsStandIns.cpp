#include "StandIns/RecordingAcousticsStandIns.h"

#include "ZelLog.h"

namespace Qor_Engine
{
CRt60ResultDataManager StandIn::Rt60ResultDataManager;
CStipaResultDataManager StandIn::StipaResultDataManager;
CStipaRecordingManager StandIn::StipaRecordingManager;
CTopMenuSelectHandler StandIn::TopMenuSelectHandler;
CSiAverageManager StandIn::SiAverageManager;
CAudioClockTimeShiftHandler StandIn::AudioClockTimeShiftHandler;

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


void CTopMenuSelectHandler::updateDsp()
{
    ZEL_LOG(DEBUG, "CTopMenuSelectHandler::updateDsp stand-in");
}

void CTopMenuSelectHandler::sendMeasurementSeriesEnable(bool bEnable)
{
    ZEL_LOG(DEBUG, "CTopMenuSelectHandler::sendMeasurementSeriesEnable stand-in (%d)", bEnable ? 1 : 0);
}
}  // namespace Qor_Engine
