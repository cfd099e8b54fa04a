#pragma once
// The measurement microphone's threads as main sees them: the sensor data
// thread with the XLR plug and phantom detection threads that feed it.
// Created and started in that order; stopped by cancelling both detectors
// before the sensor data thread takes its TERMINATE_THREAD.

#include "sensor/ThreadSensorData.h"
#include "sensor/XlrDetection.h"

namespace Qor_Engine
{
class SensorItf final : public CThreadCtrlBase
{
public:
    struct SLinks
    {
        CPeriodicEvent* pTimers;         // the periodic-event thread
        CSensorHistoryLogItf* pHistory;  // the history files
    };
    explicit SensorItf(const SLinks& links);

    int createThread() override;
    void start() override;
    int terminate() override;

    ThreadSensorData* sensorDataThread() { return &m_SensorData; }

private:
    ThreadSensorData m_SensorData;
    ThrdXlrPlugDet m_XlrPlugDet;
    ThrdXlrPhanDet m_XlrPhanDet;
};
}  // namespace Qor_Engine
