/*
 * Runs the SDI-12 bus on a thread of its own and hands the results to the weather thread. A
 * request resets its event, posts a message and waits for the handler to set the event; the
 * handler does the bus work, copies its results under m_DataLock and sets the event last. Readings
 * reach the weather thread in two ways, chosen by the logging interval: short intervals take the
 * last polled values, longer ones post a query and wait for it. Handlers run one after another on
 * this thread, so they use the port and the manager without a lock.
 */
#include "weather/Sdi12Thread.h"

#include "KoltThreadIds.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "ZelLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <time.h>

namespace Qor_Engine
{
// m_Port is declared before m_Mgr, so it exists when the manager is given it and outlives it. The
// timer is declared last and so is destroyed first.
CZeSdi12Thread::CZeSdi12Thread(EThreadXID eServedId)
    : CThreadQueueDispatch(SDI12ITF, QUEUE_DEPTH, PRIORITY, POLICY_OTHER, CPU_ASSIGN_NONE), m_eServedId(eServedId),
      m_Mgr(m_Port), m_PollTimer(SDI12ATMR, this, SDI12ITF)
{
    registerMessageHandlers();
}

CZeSdi12Thread::~CZeSdi12Thread()
{
    // Ends both threads while the members they use still exist. A virtual call made from the base
    // destructor would no longer reach this class's terminate, and the timer would be left out.
    terminate();
}

void CZeSdi12Thread::registerMessageHandlers()
{
    registerFn(CParams::KOLT_WEATHER_SDI12_INIT, &CZeSdi12Thread::onInit);
    registerFn(CParams::KOLT_WEATHER_SDI12_ACCESSORY_SETUP, &CZeSdi12Thread::onAccessorySetup);
    registerFn(CParams::KOLT_WEATHER_SDI12_QUERY_DATA, &CZeSdi12Thread::onQueryData);
    registerFn(CParams::KOLT_WEATHER_INTERMEDIATE_TIMER_NOTIFY, &CZeSdi12Thread::onTimerNotify);
}

int CZeSdi12Thread::createThread()
{
    // Both threads are created whatever the first result is; the first error is the one returned,
    // so 0 and 11 give 11.
    const int iResult = CThreadQueueDispatch::createThread();
    const int iTimer = m_PollTimer.createThread();
    return iResult != 0 ? iResult : iTimer;
}

void CZeSdi12Thread::start()
{
    CThreadQueueDispatch::start();
    m_PollTimer.start();
}

int CZeSdi12Thread::terminate()
{
    // The run loop ends the timer itself; this covers a thread that never ran.
    const int iResult = CThreadQueueDispatch::terminate();
    m_PollTimer.terminate();
    return iResult;
}

int CZeSdi12Thread::cancel(bool bWait)
{
    const int iResult = CThreadQueueDispatch::cancel(bWait);
    m_PollTimer.cancel(bWait);
    return iResult;
}

void CZeSdi12Thread::stopWaiting()
{
    // First the mark, then the events: a wait that begins after the mark is
    // skipped, one already begun is woken.
    m_bStopping = true;
    // m_bStopping is not set back anywhere in this class: later requests are still posted, but
    // their senders no longer wait.
    m_Port.stopWaiting();
    m_InitDone.set();
    m_AccessoryDone.set();
    m_DataReady.set();
}

void CZeSdi12Thread::setWaits(const SWeatherWaits& waits)
{
    m_Port.setPowerUpWait(waits.sdi12PowerUp);
    m_PollTimer.setTickLength(waits.timerTick);
}

void CZeSdi12Thread::_run()
{
    dispatchUntilTerminated("Weather SDI-12 ITF thread message queue receive error");
    m_PollTimer.terminate();
}

void CZeSdi12Thread::initializeSDI12(uint32_t u32IntervalMs, uint32_t u32ScanAttrib, bool bWeatherStart)
{
    int iErr = 0;
    const hheapobj_t hPayload = hheapobj_t::alloc(sizeof(CKoltWeatherSdi12InitData::SData), &iErr);
    if (hPayload == hheapobj_t(INVALID_PAYLOAD_HEAPOBJECT))
    {
        ZEL_LOG(ERROR, "Failed to alloc memory for KOLT_WEATHER_SDI12_INIT data (exept %i)", iErr);
        return;
    }
    CKoltWeatherSdi12InitData::SData init{};
    init.ScanAttrib = u32ScanAttrib;
    init.LogIntervalMs = u32IntervalMs;
    init.MeasurementStart = bWeatherStart ? 1 : 0;
    std::memcpy(hPayload.dataptr(), &init, sizeof(init));

    // Reset before the send, since the handler may finish before the wait begins. A reset after
    // the send could wipe out that signal and cost the full SETUP_WAIT_MS.
    m_InitDone.reset();
    CStdMsg msg(CParams::KOLT_WEATHER_SDI12_INIT, m_eServedId, hPayload);
    if (send(msg) < 0)
    {
        ZEL_LOG(ERROR, "Failed to send KOLT_WEATHER_SDI12_INIT to child");
        return;
    }
    // Read after the reset on purpose. If stopWaiting came earlier, the reset may have erased its
    // signal, but the mark is seen here; if it comes later, its signal ends the wait.
    if (!m_bStopping)
        m_InitDone.wait(SETUP_WAIT_MS);
}

void CZeSdi12Thread::accessoryStartSDI12(uint32_t u32IntervalMs, bool bIntervalChanged)
{
    CKoltWeatherSDI12AccessoryStart::SData setup{u32IntervalMs, bIntervalChanged ? 1u : 0u};
    m_AccessoryDone.reset();
    CStdMsg msg(CParams::KOLT_WEATHER_SDI12_ACCESSORY_SETUP, m_eServedId);
    // The two set-up values travel inside the message's 64-bit value, so unlike the init request
    // this one needs no heap payload.
    msg.setValue64ByRef(&setup);
    if (send(msg) < 0)
    {
        ZEL_LOG(ERROR, "Failed to send KOLT_WEATHER_SDI12_ACCESSORY_SETUP to child");
        return;
    }
    if (!m_bStopping)
        m_AccessoryDone.wait(SETUP_WAIT_MS);
}

void CZeSdi12Thread::getWeatherData(CWeatherData::SData& record, unsigned uFirstIndex, bool bDefaultsOnly)
{
    {
        // The default readings hold one entry per sensor, so a count of 0 means there are no
        // sensors, and the record stays untouched without a message being sent.
        std::lock_guard lock(m_DataLock);
        if (m_DefaultData.u32NumOfEntries == 0)
            return;
    }
    // An interval of 4999 ms is served from the copy, 5000 ms by a query. Until the first poll
    // after a scan the latest reading equals the defaults, because onInit publishes it that way.
    if (m_u32PollingIntervalMs.load() <= POLLED_INTERVAL_MAX_MS)
    {
        std::lock_guard lock(m_DataLock);
        m_LocalCopy = bDefaultsOnly ? m_DefaultData : m_LatestData;
    }
    else
    {
        m_DataReady.reset();
        // A query for defaults comes back through m_LatestData as well, which is why both kinds
        // are read from there below.
        CStdMsg msg(CParams::KOLT_WEATHER_SDI12_QUERY_DATA, m_eServedId, bDefaultsOnly ? 1u : 0u);
        if (send(msg) < 0)
        {
            ZEL_LOG(ERROR, "failed to get synchronous sdi-12 weather data: return undef");
            std::lock_guard lock(m_DataLock);
            m_LocalCopy = m_DefaultData;
        }
        else
        {
            // A late answer only updates the latest reading, for the next request.
            if (!m_bStopping)
                m_DataReady.wait(QUERY_WAIT_MS);
            // After a timeout this takes the reading stored before; the caller is not told the
            // difference.
            std::lock_guard lock(m_DataLock);
            m_LocalCopy = m_LatestData;
        }
    }

    // Tested before subtracting, as an index past the end would wrap to a huge unsigned room.
    const unsigned uRoom = uFirstIndex < CWeatherSensorsList::MAX_SENSORS ? CWeatherSensorsList::MAX_SENSORS - uFirstIndex : 0;
    const unsigned uEntries = std::min(m_LocalCopy.u32NumOfEntries, uRoom);
    for (unsigned i = 0; i < uEntries; ++i)
        record.Sensors[uFirstIndex + i] = m_LocalCopy.aEntries[i];
    record.NumOfEntries += uEntries;
    // Capped so that the valid count cannot exceed the entries added: five readings with four
    // valid and room for two add 2 and 2.
    record.NumOfValid += std::min(m_LocalCopy.u32NumOfValid, uEntries);
}

unsigned CZeSdi12Thread::getSensorsList(CWeatherSensorsList::SData& list, unsigned uFirstIndex)
{
    // Entries beyond MAX_SENSORS are dropped. The result is the next free index, equal to
    // uFirstIndex when nothing was added.
    std::lock_guard lock(m_DataLock);
    unsigned uIndex = uFirstIndex;
    for (unsigned i = 0; i < m_uListEntries && uIndex < CWeatherSensorsList::MAX_SENSORS; ++i)
        list.Sensors[uIndex++] = m_aListEntries[i];
    return uIndex;
}

void CZeSdi12Thread::onMeasurementClosed()
{
    // The flag goes first, so a notification sent between these two lines already finds polling
    // off. A poll that is under way is not waited for.
    m_bPolling = false;
    m_PollTimer.stopTimer();
}

void CZeSdi12Thread::startPollingIfDue(bool bWeatherStart)
{
    if (m_u32PollingIntervalMs.load() <= POLLED_INTERVAL_MAX_MS && bWeatherStart && m_Mgr.getSensorCount() > 0)
    {
        // Set before the timer starts, otherwise onTimerNotify could discard the first
        // notification.
        m_bPolling = true;
        m_PollTimer.startTimer(POLLING_PERIOD_S);
    }
}

void CZeSdi12Thread::publishSensors(bool bResetLatest)
{
    CSdi12WeatherData defaults{};
    CWeatherSensorListEntry::SData aEntries[ZeSdi12Mgr::ADDRESS_N]{};
    unsigned uEntries = 0;
    // With a closed port the counts stay 0 and an empty list is published, which makes
    // getWeatherData return early.
    if (m_Port.isOpen())
    {
        // The position of the walk is kept in the manager, so no second walk may begin inside this
        // loop.
        for (int iAddress = m_Mgr.getFirstSensor(); iAddress >= 0; iAddress = m_Mgr.getNextSensor())
        {
            const unsigned uAddress = static_cast<unsigned>(iAddress);
            m_Mgr.getSensorListData(uAddress, aEntries[uEntries]);
            m_Mgr.queryWeatherData(uAddress, defaults.aEntries[uEntries], true);
            ++uEntries;
        }
    }
    // Default readings count as answered, as a query for defaults does.
    defaults.u32NumOfEntries = defaults.u32NumOfValid = uEntries;

    // The records are built in locals and the lock is taken for the copying alone, so the weather
    // thread is held up briefly at most.
    std::lock_guard lock(m_DataLock);
    std::copy(std::begin(aEntries), std::end(aEntries), std::begin(m_aListEntries));
    m_uListEntries = uEntries;
    m_DefaultData = defaults;
    // After a scan the old reading may belong to other sensors and is replaced; an accessory
    // set-up keeps it.
    if (bResetLatest)
        m_LatestData = defaults;
}

unsigned CZeSdi12Thread::onInit(const CStdMsg& msg)
{
    const void* pPayload = msg.hasPayload() ? msg.hheapobj().dataptr() : nullptr;
    // The size is tested too, so that the copy below cannot read past the payload.
    if (pPayload == nullptr || msg.hheapobj().getAllocatedSize() < sizeof(CKoltWeatherSdi12InitData::SData))
    {
        ZEL_LOG(CRIT, "Failed to get payload data pointer for KOLT_WEATHER_SDI12_INIT");
        return 0;
    }
    CKoltWeatherSdi12InitData::SData init{};
    std::memcpy(&init, pPayload, sizeof(init));

    // Polling ends before the port and the sensor list change. It starts again below if the new
    // interval calls for it.
    m_bPolling = false;
    m_PollTimer.stopTimer();
    m_u32PollingIntervalMs.store(init.LogIntervalMs);
    if (init.ScanAttrib == CKoltWeatherScanAttrib::SPDIF)
    {
        // This attribute leaves SDI-12 off: the port is closed and the sensors dropped, so
        // publishSensors finds nothing and hands out an empty list.
        m_Port.closePort();
        m_Mgr.removeAllSensors();
    }
    else
    {
        // Power comes first, because a transmitter without it could not answer the scan.
        m_Port.powerupSdi12();
        m_Port.enableBlockingRead(true);
        if (!m_Port.openPort())
        {
            const int iErr = m_Port.lastError();
            ZEL_LOG(ERROR, "Weather sensor scan: Failed to open SDI-12 port %s (%d : %s)", ZeSdi12::m_weather_port_name,
                    iErr, std::strerror(iErr));
            m_Mgr.removeAllSensors();
        }
        else
        {
            // Bytes left over in the buffers could otherwise be taken for the answer to the first
            // scan command.
            m_Port.clear(ZeSerialPort::CLEAR_BOTH);
            m_Mgr.scanAllSensors(init.LogIntervalMs);
        }
    }
    // Starting the timer ahead of publishSensors is harmless: its notification is handled on this
    // thread, after this handler has returned, so a polled reading cannot be overwritten by the
    // defaults.
    startPollingIfDue(init.MeasurementStart == 1);
    publishSensors(true);
    // Last, so that the released weather thread finds the new list and defaults in place.
    m_InitDone.set();
    return 0;
}

unsigned CZeSdi12Thread::onAccessorySetup(const CStdMsg& msg)
{
    CKoltWeatherSDI12AccessoryStart::SData setup{};
    msg.getValue64(&setup);
    m_u32PollingIntervalMs.store(setup.LogIntervalMs);
    // With an unchanged interval the sensors keep their set-up, and the bus is left alone.
    if (setup.IntervalChanged == 1)
    {
        // An open port is used as it is; one that is closed is opened again.
        if (!m_Port.isOpen() && !m_Port.openPort())
        {
            const int iErr = m_Port.lastError();
            ZEL_LOG(ERROR, "Weather sensor scan: Failed to open SDI-12 port for sensor re-init %s (%d : %s)",
                    ZeSdi12::m_weather_port_name, iErr, std::strerror(iErr));
        }
        else
        {
            m_Port.clear(ZeSerialPort::CLEAR_BOTH);
            m_Mgr.initialSensorsSetup(setup.LogIntervalMs);
        }
    }
    startPollingIfDue(true);
    publishSensors(false);
    m_AccessoryDone.set();
    return 0;
}

void CZeSdi12Thread::queryWeatherData(CSdi12WeatherData& data, bool bDefaultsOnly)
{
    data = {};
    // The buffer stays empty, and the callers store it as the latest reading, so the next record
    // gets no SDI-12 entries from it.
    if (!m_Port.isOpen())
    {
        ZEL_LOG(ERROR, "Unexpected sdi-12 weather data query with closed itf!");
        return;
    }
    for (int iAddress = m_Mgr.getFirstSensor(); iAddress >= 0 && data.u32NumOfEntries < ZeSdi12Mgr::ADDRESS_N;
         iAddress = m_Mgr.getNextSensor())
    {
        const ZeSensorBase::EQueryDataResult eResult = m_Mgr.queryWeatherData(
            static_cast<unsigned>(iAddress), data.aEntries[data.u32NumOfEntries], bDefaultsOnly);
        // A silent sensor still takes its entry, which keeps the readings in step with the sensor
        // list. Incomplete and default readings count as valid: three sensors with one silent give
        // 3 entries and 2 valid.
        ++data.u32NumOfEntries;
        if (eResult != ZeSensorBase::QUERY_NO_ANSWER)
            ++data.u32NumOfValid;
    }
}

unsigned CZeSdi12Thread::onQueryData(const CStdMsg& msg)
{
    CSdi12WeatherData data{};
    // The slow bus traffic runs without the lock, into a local buffer. The event follows the copy,
    // so the waiting thread reads this result and not the one before.
    queryWeatherData(data, msg.getUInt() != 0);
    {
        std::lock_guard lock(m_DataLock);
        m_LatestData = data;
    }
    m_DataReady.set();
    return 0;
}

unsigned CZeSdi12Thread::onTimerNotify(const CStdMsg& /*msg*/)
{
    if (!m_bPolling)
        return 0;
    CSdi12WeatherData data{};
    queryWeatherData(data, false);
    std::lock_guard lock(m_DataLock);
    m_LatestData = data;
    return 0;
}
}  // namespace Qor_Engine
