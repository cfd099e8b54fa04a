#pragma once
// The SDI-12 thread (SDI12ITF): all traffic on the SDI-12 bus, so that a
// slow transmitter never holds the weather thread up longer than agreed.
// The weather thread calls the public operations; each posts a message to
// this thread and waits a bounded time for its event. With a short logging
// interval the thread polls the bus on its own timer (SDI12ATMR) and a
// weather request takes the last polled values without bus traffic.
//
// The sensor objects belong to this thread alone. What the weather thread
// reads of them (list entries, default readings, the latest reading) is
// copied under m_DataLock after every scan, set-up and query.

#include "Payloads/WeatherRecords.h"
#include "pevent/Event.h"
#include "threads/ThreadQueueDispatch.h"
#include "weather/IntermediateTimer.h"
#include "weather/Sdi12Mgr.h"
#include "weather/Sdi12Port.h"
#include "weather/WeatherWaits.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace Qor_Engine
{
// The readings of the SDI-12 sensors, in address order.
struct CSdi12WeatherData
{
    CSensorWeatherData::SData aEntries[ZeSdi12Mgr::ADDRESS_N];
    uint32_t u32NumOfValid;    // entries whose sensor answered
    uint32_t u32NumOfEntries;
};

class CZeSdi12Thread : public CThreadQueueDispatch
{
public:
    static constexpr int QUEUE_DEPTH = 128;
    static constexpr int32_t PRIORITY = 3;
    static constexpr long long SETUP_WAIT_MS = 30000;
    static constexpr long long QUERY_WAIT_MS = 2500;
    static constexpr uint32_t POLLING_PERIOD_S = 3;
    // Intervals up to this are served from the polled values.
    static constexpr uint32_t POLLED_INTERVAL_MAX_MS = 4999;

    // eServedId: the weather thread, the sender of the requests.
    explicit CZeSdi12Thread(EThreadXID eServedId);
    ~CZeSdi12Thread() override;

    // Also for the polling timer.
    int createThread() override;
    void start() override;
    int terminate() override;
    int cancel(bool bWait) override;
    // Any thread, ahead of the stop: the waits of this thread (power-up) and
    // of its caller (set-up, query) end at once, so that both threads read
    // their stop commands within bounded time.
    void stopWaiting();

    // Before start.
    void setWaits(const SWeatherWaits& waits);

    // On the weather thread. Scan (unless the scan attribute leaves SDI-12
    // off) and set-up, waiting up to SETUP_WAIT_MS.
    void initializeSDI12(uint32_t u32IntervalMs, uint32_t u32ScanAttrib, bool bWeatherStart);
    // Set-up for a measurement an accessory started, waiting up to SETUP_WAIT_MS.
    void accessoryStartSDI12(uint32_t u32IntervalMs, bool bIntervalChanged);
    // Appends the SDI-12 readings to the record from the index and adds to
    // its counts; a synchronous query waits up to QUERY_WAIT_MS.
    void getWeatherData(CWeatherData::SData& record, unsigned uFirstIndex, bool bDefaultsOnly);
    // Appends one list entry per sensor (while the port is open); the new count.
    unsigned getSensorsList(CWeatherSensorsList::SData& list, unsigned uFirstIndex);
    void onMeasurementClosed();

protected:
    void _run() override;

private:
    void registerMessageHandlers();
    unsigned onInit(const CStdMsg& msg);
    unsigned onAccessorySetup(const CStdMsg& msg);
    unsigned onQueryData(const CStdMsg& msg);
    unsigned onTimerNotify(const CStdMsg& msg);

    // This thread: every sensor once into the buffer.
    void queryWeatherData(CSdi12WeatherData& data, bool bDefaultsOnly);
    // This thread: list entries and default readings for the weather thread;
    // with bResetLatest the latest reading becomes the defaults too.
    void publishSensors(bool bResetLatest);
    void startPollingIfDue(bool bWeatherStart);

    EThreadXID m_eServedId;
    ZeSdi12 m_Port;
    ZeSdi12Mgr m_Mgr;
    std::atomic<uint32_t> m_u32PollingIntervalMs{60000};

    std::atomic<bool> m_bStopping{false};
    // Whether the poll timer runs: its notifications already in this
    // thread's queue when it stopped (a poll that took longer than the
    // period leaves some) poll nothing more.
    std::atomic<bool> m_bPolling{false};
    CEvent m_InitDone{false};
    CEvent m_AccessoryDone{false};
    CEvent m_DataReady{false};

    std::mutex m_DataLock;
    CSdi12WeatherData m_LatestData{};   // guarded
    CSdi12WeatherData m_DefaultData{};  // guarded
    CWeatherSensorListEntry::SData m_aListEntries[ZeSdi12Mgr::ADDRESS_N]{};  // guarded
    unsigned m_uListEntries = 0;        // guarded

    CSdi12WeatherData m_LocalCopy{};  // the weather thread's

    CIntermediateTimer m_PollTimer;
};
}  // namespace Qor_Engine
