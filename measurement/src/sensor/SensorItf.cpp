#include "sensor/SensorItf.h"

#include "sensor/PhantomPowerCtl.h"

namespace Qor_Engine
{
SensorItf::SensorItf(const SLinks& links)
    : m_SensorData({links.pTimers, links.pHistory, &m_XlrPhanDet}), m_XlrPlugDet(&m_SensorData),
      m_XlrPhanDet(&m_SensorData)
{
    // Phantom power is off from the start until the sensor asks for it.
    PhantomPowerCtl::m_ctrl_gpio();
}

int SensorItf::createThread()
{
    const int iSensorData = m_SensorData.createThread();
    const int iPlug = m_XlrPlugDet.createThread();  // waits up to 8 s for the plug's input device
    const int iPhantom = m_XlrPhanDet.createThread();
    return iSensorData != 0 ? iSensorData : (iPlug != 0 ? iPlug : iPhantom);
}

void SensorItf::start()
{
    m_SensorData.start();
    m_XlrPlugDet.start();
    m_XlrPhanDet.start();
}

int SensorItf::terminate()
{
    const int iPlug = m_XlrPlugDet.cancel(true);
    const int iPhantom = m_XlrPhanDet.cancel(true);
    const int iSensorData = m_SensorData.terminate();
    return iPlug != 0 ? iPlug : (iPhantom != 0 ? iPhantom : iSensorData);
}
}  // namespace Qor_Engine
