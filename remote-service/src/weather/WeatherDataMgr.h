#pragma once
// The one object through which the weather thread reaches the stations: at
// most one Vaisala transmitter and one DLG anemometer on USB, and the SDI-12
// bus behind its own thread. It sets them up for a logging interval, builds
// the merged sensor list (USB first, then SDI-12) and fills one weather
// record per request. Everything here runs on the weather thread.

#include "Payloads/WeatherRecords.h"
#include "threads/StdMsg.h"
#include "weather/IntermediateTimer.h"
#include "weather/Sdi12Thread.h"
#include "weather/UsbLcjCapteursDlg.h"
#include "weather/UsbVaisala.h"
#include "weather/WeatherWaits.h"

#include <cstdint>

namespace Qor_Engine
{
class ZeWeatherDataMgr
{
public:
    // The anemometer is read this often between requests for long intervals.
    static constexpr uint32_t INTERMEDIATE_PERIOD_S = 180;

    // pWeatherThread: the target of the intermediate timer; eWeatherId the
    // sender of the manager's messages.
    ZeWeatherDataMgr(CThreadCommBase* pWeatherThread, EThreadXID eWeatherId);

    // Before the threads start.
    void setWaits(const SWeatherWaits& waits);

    // The SDI-12 bus (waiting for its thread), then the USB stations.
    void initialize(uint32_t u32IntervalMs, uint32_t u32ScanAttrib, bool bWeatherStart);
    // Zeroed, then Vaisala, DLG and the SDI-12 sensors that are set up.
    void getSensorsList(CWeatherSensorsList::SData& list);
    // One record for the listed sensors, in list order.
    void getWeatherData(const CWeatherSensorsList::SData& list, CWeatherData::SData& record, int64_t i64Timestamp,
                        bool bDefaultsOnly);
    void onAccessoryMeasurementOpen(uint32_t u32IntervalMs, const CWeatherSensorsList::SData& list);
    // Both timers stop.
    void onMeasurementClosed();
    // One intermediate readout of the anemometer.
    void onIntermediateTimerNotify(const CStdMsg& msg);
    void closePorts();
    uint32_t intervalMs() const { return m_u32IntervalMs; }

    // The SDI-12 thread and the intermediate timer.
    int createThread();
    void start();
    int cancel(bool bWait);
    int terminate();
    // Any thread, ahead of the stop: no wait for the SDI-12 thread holds the
    // stop up.
    void stopWaiting() { m_Sdi12Thread.stopWaiting(); }
    // TERMINATE_THREAD to the intermediate timer and the SDI-12 thread, each
    // joined before the next.
    void sendKillMessage();

private:
    // The anemometer's part of a measurement start.
    void startDlgMeasurement();

    CZeSdi12Thread m_Sdi12Thread;
    ZeUsbVaisala m_UsbVaisala;
    ZeUsbLcjCapteursDlg m_UsbDlg;
    CIntermediateTimer m_IntermediateTimer;
    uint32_t m_u32IntervalMs = 60000;
};
}  // namespace Qor_Engine
