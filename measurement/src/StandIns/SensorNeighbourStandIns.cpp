#include "StandIns/SensorNeighbourStandIns.h"

#include "Core/Neighbours/RunStatusNeighbours.h"
#include "ZelLog.h"

namespace Qor_Engine::StandIn
{
CSensorCicStandIn SensorCic;
CSensorRestartTimersStandIn SensorRestartTimers;

void CSensorCicStandIn::setReference(const CSensorCicReference::SData& reference)
{
    ZEL_LOG(DEBUG, "CIC stand-in: sensor reference of %lld s not kept", static_cast<long long>(reference.RefTime));
}

void CSensorRestartTimersStandIn::restartAfterSensorTaken()
{
    AutorunRestartTimer().start();
}
}  // namespace Qor_Engine::StandIn
