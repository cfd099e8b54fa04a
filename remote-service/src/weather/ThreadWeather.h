#pragma once
// The weather thread (WEATHER): answers every weather request of the
// measurement program that the remote core thread forwards, with the
// stations reached through its data manager. Each request gets one answer,
// sent back to the remote core thread after the scan or query it asked for.

#include "Payloads/WeatherRecords.h"
#include "threads/ThreadQueueDispatch.h"
#include "weather/WeatherDataMgr.h"
#include "weather/WeatherWaits.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CThreadWeather : public CThreadQueueDispatch
{
public:
    static constexpr int QUEUE_DEPTH = 256;
    static constexpr int32_t PRIORITY = 3;
    static constexpr uint32_t INITIAL_SCAN_INTERVAL_MS = 60000;

    CThreadWeather();
    // Stops the thread and the manager's threads before the members go.
    ~CThreadWeather() override;

    // This thread, then the manager's.
    int createThread() override;
    void start() override;
    int terminate() override;
    int cancel(bool bWait) override;

    // Before start: shorter waits for tests and desktop runs.
    void setWaits(const SWeatherWaits& waits) { m_Mgr.setWaits(waits); }

    // "No weather sensor found", or "Weather sensor list:" and a line per sensor.
    static std::string sensorListText(const CWeatherSensorsList::SData& list);

protected:
    void _run() override;

private:
    void registerMessageHandlers();
    unsigned onStartRequest(const CStdMsg& msg);
    unsigned onDataRequest(const CStdMsg& msg);
    unsigned onLoopCommand(const CStdMsg& msg);
    unsigned onConnectionStatusRequest(const CStdMsg& msg);
    unsigned onInitialScanRequest(const CStdMsg& msg);
    unsigned onAccessoryScanRequest(const CStdMsg& msg);
    unsigned onAccessoryPostScanDataRequest(const CStdMsg& msg);
    unsigned onAccessoryMeasurementOpen(const CStdMsg& msg);
    unsigned onIntermediateTimerNotify(const CStdMsg& msg);
    unsigned onDebugCommand();

    // A scan: the list cleared, the manager initialised, the new list read,
    // logged and the connection status set from it.
    void scan(uint32_t u32IntervalMs, uint32_t u32ScanAttrib, bool bWeatherStart);
    // A CWeatherListAndData answer; pszNoBuffer is logged when the heap has no buffer.
    void answerWeatherData(CParams::Enum eAnswer, const CKoltWeatherLoopSyncData::SData& sync,
                           const char* pszNoBuffer);
    void answerConnectionStatus(CParams::Enum eAnswer, const CKoltWeatherLoopSyncData::SData& sync,
                                const char* pszNoBuffer);
    void answerValue(CParams::Enum eAnswer, const CStdMsg& request);
    int sendToRemoteCore(CStdMsg& msg);

    ZeWeatherDataMgr m_Mgr;
    // The list of the last scan, and what the last scan or data answer found.
    CWeatherSensorsList::SData m_SensorList{};
    CWeatherStationConnectionStatus::SData m_ConnectionStatus{};
};
}  // namespace Qor_Engine
