#include "sensor/SensorItf.h"

#include "onewire/CGPIO.h"
#include "sensor/PhantomPowerCtl.h"

namespace Qor_Engine
{
// Test points of the board for timing measurements with a probe: set up as
// outputs at start, driven by nobody.
CGPIO OFlagTP83(CGPIO::DBG_FLAG_0, CGPIO::OUTPUT);   // GPIO 41
CGPIO OFlagTP82(CGPIO::DBG_FLAG_1, CGPIO::OUTPUT);   // GPIO 36
CGPIO OFlagTP193(CGPIO::DBG_FLAG_3, CGPIO::OUTPUT);  // GPIO 37
CGPIO OFlagTP199(CGPIO::DBG_FLAG_4, CGPIO::OUTPUT);  // GPIO 34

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
