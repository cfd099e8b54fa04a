/*
 * Passes what the weather service sends over a local socket pair on to the core queue, and gives
 * the receiving socket's file to the service user once the pair is ready.
 */
#include "WeatherSensorController/WeatherSensorController.h"

#include "Core/ThreadAccessors.h"
#include "ThreadIdsMeasurement.h"
#include "threads/sockets/SocketFileOwner.h"
#include "threads/sockets/SocketPaths.h"

namespace Qor_Engine
{
CWeatherSensorCtrlSocketPair::CWeatherSensorCtrlSocketPair()
    : CtrlSocketPairBase(WEATHER, SocketPath::FromMFCoreToWeatherSensor, SocketPath::FromWeatherSensorToMFCore)
{
    // The service outside the system runs unprivileged.
    if (getState() == PAIR_READY)
        giveSocketFileToServiceUser(rxPath(), threadName());
}

void CWeatherSensorCtrlSocketPair::handleReception()
{
    // The core queue must exist before the first reception, because its pointer is dereferenced
    // here.
    forwardToCore(*ICommQSCore(), "WeatherSensorCtrl", "WeatherSensorCtrlSocketPair");
}
}  // namespace Qor_Engine
