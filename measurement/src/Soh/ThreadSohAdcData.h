#pragma once
// The state-of-health thread: every 10 s it samples the board (DC-in voltage,
// CPU temperature), takes the position of its GPS reader, asks the system
// service for the clock source and sends the sample to the core thread
// (SOH_ADC_DATA_UPDATE), where the state-of-health record is kept.
//
// The board files live under the runtime root. Messages it sends carry
// SOHADC.

#include "Payloads/HealthBattery.h"
#include "Soh/GpsDataThread.h"
#include "threads/ThreadQueueDispatch.h"

#include <chrono>
#include <cstdint>

namespace Qor_Engine
{
class CPeriodicEvent;

class CThreadSohAdcData : public CThreadQueueDispatch
{
public:
    static constexpr int QUEUE_DEPTH = 24;
    static constexpr int32_t PRIORITY = 3;
    static constexpr unsigned SAMPLE_PERIOD_MS = 10000;

    static constexpr const char* m_pszVMonDcIn = "/sys/bus/iio/devices/iio:device1/in_voltage2_raw";
    static constexpr const char* m_pszCpuTemperature = "/sys/class/thermal/thermal_zone0/temp";
    static constexpr const char* m_pszCpuTripPoint = "/sys/class/thermal/thermal_zone0/trip_point_0_temp";
    static constexpr const char* m_pszLps25Failure = "/unpriv_shm/lps25_failure";
    static constexpr const char* m_pszLps25Temperature = "/unpriv_shm/lps25_temperature";

    // pTimers: the periodic-event thread that ticks the samples. The GPS
    // reader waits gpsRetryWait before each connection attempt.
    explicit CThreadSohAdcData(CPeriodicEvent* pTimers,
                               std::chrono::milliseconds gpsRetryWait = std::chrono::seconds(10));

    // The GPS reader's first, then this thread's.
    int createThread() override;
    // This thread's first; the GPS reader follows.
    int terminate() override;
    int cancel(bool bWait) override;

    // Readings, -0.0 when the file cannot be read.
    static float getVMonDcIn();
    static float getCpuTemperature();
    static float getCpuTemperatureThreshold();
    // The file's decimal value from its start; false when nothing was read.
    static bool readUIntFileValue(int fd, uint32_t& u32Value);

    void getGpsLocation(CStateOfHealthGpsLocData::SData& location);
    CGpsDataThread& gpsReader() { return m_Gps; }

protected:
    void _run() override;

private:
    void registerMessageHandlers();
    unsigned onMsgDataUpdateTimerTick();
    unsigned onMsgPressureAndTemperatureData(const CStdMsg& msg);
    unsigned onMsgSohPandTDataTimeoutTimerTick();

    void pollClockSource();
    void sensorReadStatusUpdate(bool bOk);
    void writeLPS25Failure();
    void writeLPS25Temperature();
    void removeLPS25Failure();

    CPeriodicEvent* m_pTimers;
    CGpsDataThread m_Gps;
    float m_f32AmbientTemperature = -0.0f;
    float m_f32AirPressure = -0.0f;
    bool m_bPandTHealthy = true;
};
}  // namespace Qor_Engine
