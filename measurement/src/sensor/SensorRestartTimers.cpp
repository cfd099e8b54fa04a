#include "sensor/SensorRestartTimers.h"

namespace Qor_Engine
{
void CSensorRestartTimers::restartAfterSensorTaken()
{
    if (m_Daily.isStarted())
        m_Daily.startRestartTimer();
    else
        m_Autorun.start();
}
}  // namespace Qor_Engine
