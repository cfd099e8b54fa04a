#pragma once
// STAND-INS for what the microphone state needs from parts of the core not
// built yet: the restart timers of unattended operation (the automatic
// restart's timer only).

#include "sensor/SensorNeighbours.h"

namespace Qor_Engine::StandIn
{
class CSensorRestartTimersStandIn final : public CSensorRestartTimersItf
{
public:
    void restartAfterSensorTaken() override;
};


extern CSensorRestartTimersStandIn SensorRestartTimers;
}  // namespace Qor_Engine::StandIn
