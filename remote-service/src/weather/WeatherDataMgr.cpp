/*
 * Sets up, lists and reads the two USB stations directly and passes the SDI-12 share of the work
 * to that bus's own thread. A USB port is closed again after each setup or readout. A record
 * follows the sensor list passed in: its leading USB entries are filled here, and the SDI-12
 * thread gets the index of the next free one. The stored interval goes into each record and tells
 * a measurement open whether the stations need another setup. A timer adds anemometer readouts
 * between requests when the driver asks for them.
 */
#include "weather/WeatherDataMgr.h"

#include "KoltThreadIds.h"
#include "ZelLog.h"

#include <algorithm>

namespace Qor_Engine
{
ZeWeatherDataMgr::ZeWeatherDataMgr(CThreadCommBase* pWeatherThread, EThreadXID eWeatherId)
    : m_Sdi12Thread(eWeatherId), m_IntermediateTimer(WEATHITMR, pWeatherThread, eWeatherId)
{
}

void ZeWeatherDataMgr::setWaits(const SWeatherWaits& waits)
{
    m_Sdi12Thread.setWaits(waits);
    m_IntermediateTimer.setTickLength(waits.timerTick);
}

int ZeWeatherDataMgr::createThread()
{
    // Both threads are created even if the first one fails; the caller gets a single code, the
    // SDI-12 one when both are nonzero.
    const int iSdi12 = m_Sdi12Thread.createThread();
    const int iTimer = m_IntermediateTimer.createThread();
    return iSdi12 != 0 ? iSdi12 : iTimer;
}

void ZeWeatherDataMgr::start()
{
    m_Sdi12Thread.start();
    m_IntermediateTimer.start();
}

int ZeWeatherDataMgr::cancel(bool bWait)
{
    const int iSdi12 = m_Sdi12Thread.cancel(bWait);
    const int iTimer = m_IntermediateTimer.cancel(bWait);
    return iSdi12 != 0 ? iSdi12 : iTimer;
}

int ZeWeatherDataMgr::terminate()
{
    // The timer goes first, the reverse of the start order, and its code wins when both are
    // nonzero.
    const int iTimer = m_IntermediateTimer.terminate();
    const int iSdi12 = m_Sdi12Thread.terminate();
    return iTimer != 0 ? iTimer : iSdi12;
}

void ZeWeatherDataMgr::sendKillMessage()
{
    terminate();
}

void ZeWeatherDataMgr::startDlgMeasurement()
{
    m_UsbDlg.onMeasStartReset();
    if (m_UsbDlg.isIntermediateReadoutRequired())
        m_IntermediateTimer.startTimer(INTERMEDIATE_PERIOD_S);
}

void ZeWeatherDataMgr::initialize(uint32_t u32IntervalMs, uint32_t u32ScanAttrib, bool bWeatherStart)
{
    m_u32IntervalMs = u32IntervalMs;
    m_Sdi12Thread.initializeSDI12(u32IntervalMs, u32ScanAttrib, bWeatherStart);

    if (m_UsbVaisala.openPort())
    {
        m_UsbVaisala.clear(ZeSerialPort::CLEAR_BOTH);
        m_UsbVaisala.initialSetup(u32IntervalMs);
        m_UsbVaisala.closePort();
    }

    // Ends a timer left from an earlier measurement. It runs again only if the DLG port opens, the
    // call is a weather start and the driver asks for intermediate readouts.
    m_IntermediateTimer.stopTimer();
    if (m_UsbDlg.openPort())
    {
        m_UsbDlg.clear(ZeSerialPort::CLEAR_BOTH);
        m_UsbDlg.initialSetup(u32IntervalMs);
        m_UsbDlg.closePort();
        if (bWeatherStart)
            startDlgMeasurement();
    }
}

void ZeWeatherDataMgr::getSensorsList(CWeatherSensorsList::SData& list)
{
    list = {};
    unsigned uCount = 0;
    if (m_UsbVaisala.isSensorAvailable())
        m_UsbVaisala.getSensorListData(list.Sensors[uCount++]);
    if (m_UsbDlg.isSensorAvailable())
        m_UsbDlg.getSensorListData(list.Sensors[uCount++]);
    // uCount is the first free slot, so the SDI-12 sensors can follow the USB ones without a gap;
    // the number returned is stored as the total of the list.
    list.NumOfSensors = m_Sdi12Thread.getSensorsList(list, uCount);
}

void ZeWeatherDataMgr::getWeatherData(const CWeatherSensorsList::SData& list, CWeatherData::SData& record,
                                      int64_t i64Timestamp, bool bDefaultsOnly)
{
    record = {};
    record.Timestamp = i64Timestamp;
    record.LogIntervalMs = m_u32IntervalMs;
    // The count comes from the caller's list, so it is capped to the array size before it limits
    // an index.
    const unsigned uListed = std::min(list.NumOfSensors, CWeatherSensorsList::MAX_SENSORS);
    unsigned uEntries = 0;
    unsigned uAnswered = 0;
    for (; uEntries < uListed; ++uEntries)
    {
        const CWeatherSensorListEntry::SData& listed = list.Sensors[uEntries];
        // USB entries lead the list, so the first other interface ends the loop and leaves
        // uEntries at the first slot for SDI-12.
        if (listed.Descr.Interface != CWeatherSensorInterface::USB)
            break;
        CSensorWeatherData::SData& entry = record.Sensors[uEntries];
        const bool bDlg = listed.SensorType == CWeatherSensorType::LCJ_CAPTEURS_DLG ||
                          listed.SensorType == CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN;
        ZeUsbSensorBase* pSensor = nullptr;
        if (listed.SensorType == CWeatherSensorType::VAISALA)
            pSensor = &m_UsbVaisala;
        else if (bDlg)
            pSensor = &m_UsbDlg;

        bool bAnswered = false;
        // A USB entry of another type has no driver here: its values stay zeroed, it counts as
        // unanswered and it still takes its slot.
        if (pSensor != nullptr && pSensor->reopenPort())
        {
            if (bDefaultsOnly)
            {
                pSensor->getDefaultWeatherData(entry);
                entry.ExtCap = listed.ExtCap;
                bAnswered = true;
            }
            else
            {
                // Any result but QUERY_NO_ANSWER counts as an answer.
                bAnswered = pSensor->queryWeatherData(entry) != ZeSensorBase::QUERY_NO_ANSWER;
            }
        }
        if (!bAnswered)
        {
            // Gone or silent: undefined values, and the list's capabilities so
            // that the record still tells what the sensor would deliver.
            if (pSensor != nullptr)
                pSensor->getDefaultWeatherData(entry);
            entry.ExtCap = listed.ExtCap;
        }
        uAnswered += bAnswered ? 1 : 0;
        entry.Descr = {CWeatherSensorInterface::USB, 0};
        if (pSensor != nullptr)
            pSensor->closePort();
        // Also reached when the station was silent or only defaults were wanted.
        if (bDlg && m_UsbDlg.isIntermediateReadoutRequired())
            m_IntermediateTimer.startTimer(INTERMEDIATE_PERIOD_S);
    }
    record.NumOfEntries = uEntries;
    // Two USB stations listed and one of them silent give 2 entries and 1 valid. Both counts are
    // set before the SDI-12 thread gets the record, with uEntries as its starting index.
    record.NumOfValid = uAnswered;
    m_Sdi12Thread.getWeatherData(record, uEntries, bDefaultsOnly);
}

void ZeWeatherDataMgr::onAccessoryMeasurementOpen(uint32_t u32IntervalMs, const CWeatherSensorsList::SData& list)
{
    // Compared before the stored interval is overwritten, or no change would ever be seen.
    const bool bChanged = u32IntervalMs != m_u32IntervalMs;
    m_u32IntervalMs = u32IntervalMs;
    const unsigned uListed = std::min(list.NumOfSensors, CWeatherSensorsList::MAX_SENSORS);
    unsigned uUsb = 0;
    for (; uUsb < uListed && list.Sensors[uUsb].Descr.Interface == CWeatherSensorInterface::USB; ++uUsb)
    {
        switch (list.Sensors[uUsb].SensorType)
        {
        case CWeatherSensorType::VAISALA:
            // An unchanged interval leaves the Vaisala's settings as they are.
            if (bChanged && m_UsbVaisala.reopenPort())
            {
                m_UsbVaisala.clear(ZeSerialPort::CLEAR_BOTH);
                m_UsbVaisala.reinitSetup(u32IntervalMs);
                m_UsbVaisala.closePort();
            }
            break;
        case CWeatherSensorType::LCJ_CAPTEURS_DLG:
        // Runs even when the interval is unchanged, since the anemometer's state is reset at each
        // measurement start.
        case CWeatherSensorType::LCJ_CAPTEURS_DLG_RAIN: startDlgMeasurement(); break;
        default: break;
        }
    }
    // Entries beyond the USB ones mean that SDI-12 sensors are listed; without them the bus thread
    // is not called.
    if (uListed > uUsb)
        m_Sdi12Thread.accessoryStartSDI12(u32IntervalMs, bChanged);
}

void ZeWeatherDataMgr::onMeasurementClosed()
{
    m_IntermediateTimer.stopTimer();
    m_Sdi12Thread.onMeasurementClosed();
}

void ZeWeatherDataMgr::onIntermediateTimerNotify(const CStdMsg& /*msg*/)
{
    // The port is closed between readouts and has to be reopened; on failure this one readout is
    // skipped and the timer is left alone.
    if (!m_UsbDlg.reopenPort())
    {
        ZEL_LOG(ERROR, "Intermediate weather sensor read: Failed to open USB port");
        return;
    }
    m_UsbDlg.intermediateQueryWeatherData();
    m_UsbDlg.closePort();
}

void ZeWeatherDataMgr::closePorts()
{
    m_UsbVaisala.closePort();
    m_UsbDlg.closePort();
}
}  // namespace Qor_Engine
