#pragma once
// STAND-INS for what the microphone state needs from parts of the core not
// built yet: the charge-injection check (its reference and verification are
// not kept) and the restart timers of unattended operation (the automatic
// restart's timer only).

#include "sensor/SensorNeighbours.h"

namespace Qor_Engine::StandIn
{
class CSensorCicStandIn final : public CSensorCicItf
{
public:
    void setReference(const CSensorCicReference::SData& reference) override;
    void readVerificationFromDatabase() override {}
    void resetForMissingSensor() override {}
};

class CSensorRestartTimersStandIn final : public CSensorRestartTimersItf
{
public:
    void restartAfterSensorTaken() override;
};


extern CSensorCicStandIn SensorCic;
extern CSensorRestartTimersStandIn SensorRestartTimers;
}  // namespace Qor_Engine::StandIn
