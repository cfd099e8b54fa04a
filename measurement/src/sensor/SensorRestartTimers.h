#pragma once
// After a sensor is taken over, unattended operation may start measuring
// again: the daily measurement's restart timer while a daily schedule has
// its start time, else the automatic restart's.
//
// Core thread only.

#include "Core/Neighbours/RunStatusNeighbours.h"
#include "sensor/SensorNeighbours.h"

namespace Qor_Engine
{
class CSensorRestartTimers final : public CSensorRestartTimersItf
{
public:
    CSensorRestartTimers(CDailyMeasManagerItf& daily, CAutorunRestartTimerItf& autorun)
        : m_Daily(daily), m_Autorun(autorun)
    {
    }
    void restartAfterSensorTaken() override;

private:
    CDailyMeasManagerItf& m_Daily;
    CAutorunRestartTimerItf& m_Autorun;
};
}  // namespace Qor_Engine
