/*
 * Passes the restart asked for after a sensor was taken on to the autorun restart timer.
 */
#include "StandIns/SensorNeighbourStandIns.h"

#include "Core/Neighbours/RunStatusNeighbours.h"
#include "ZelLog.h"

namespace Qor_Engine::StandIn
{
CSensorRestartTimersStandIn SensorRestartTimers;

void CSensorRestartTimersStandIn::restartAfterSensorTaken()
{
    AutorunRestartTimer().start();
}
}  // namespace Qor_Engine::StandIn
