/*
 * Collects board readings on a timer tick and sends them to the core queue as one heap-allocated
 * sample. Pressure and ambient temperature arrive in their own messages and are cached in members,
 * so a sample carries the last received values, or -0.0 after a timeout. The tick, sensor and
 * timeout handlers are reached through the dispatch loop in _run(), which also brackets the GPS
 * reader's and the sample timer's working time. Sensor health is mirrored into two small files,
 * one marking a failure and one holding the rounded temperature.
 */
#include "Soh/ThreadSohAdcData.h"

#include "Core/ThreadAccessors.h"
#include "RuntimeEnv.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"
#include "threads/MsgPayloadHeap.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// -0.0: the reading is undefined.
constexpr float kUndefined = -0.0f;

// Opens and closes the file on every call, so no descriptor outlives a reading; u32Value keeps the
// caller's value on failure.
bool readUIntFile(const char* pszPath, uint32_t& u32Value)
{
    const int fd = ::open(RuntimeEnv::path(pszPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bRead = CThreadSohAdcData::readUIntFileValue(fd, u32Value);
    ::close(fd);
    return bRead;
}

// The kernel's thermal files hold thousandths of a degree: 45000 gives 45.0.
float readMilliDegrees(const char* pszPath)
{
    uint32_t u32Value = 0;
    return readUIntFile(pszPath, u32Value) ? static_cast<float>(u32Value) / 1000.0f : kUndefined;
}
}  // namespace

CThreadSohAdcData::CThreadSohAdcData(CPeriodicEvent* pTimers, std::chrono::milliseconds gpsRetryWait)
    : CThreadQueueDispatch(SOHADC, QUEUE_DEPTH, PRIORITY), m_pTimers(pTimers), m_Gps(gpsRetryWait)
{
    registerMessageHandlers();
}

void CThreadSohAdcData::registerMessageHandlers()
{
    registerFn(CParams::SOH_DATA_UPDATE_TICK, &CThreadSohAdcData::onMsgDataUpdateTimerTick);
    registerFn(CParams::SOH_PT_DATA_UPDATE, &CThreadSohAdcData::onMsgPressureAndTemperatureData);
    registerFn(CParams::SOH_PT_DATA_TIMEOUT_TICK, &CThreadSohAdcData::onMsgSohPandTDataTimeoutTimerTick);
}

// Both threads are created even if the first creation fails; the GPS reader's error takes
// precedence in the result.
int CThreadSohAdcData::createThread()
{
    const int iGps = m_Gps.createThread();
    const int iResult = CThreadQueueDispatch::createThread();
    return iGps != 0 ? iGps : iResult;
}

int CThreadSohAdcData::terminate()
{
    const int iResult = CThreadQueueDispatch::terminate();
    // The run's end has cancelled the reader already, unless the thread
    // never ran.
    const int iGps = m_Gps.cancel(true);
    return iResult != 0 ? iResult : iGps;
}

int CThreadSohAdcData::cancel(bool bWait)
{
    m_Gps.cancel(bWait);
    return CThreadQueueDispatch::cancel(bWait);
}

// A failure marker left by an earlier run is removed first, matching m_bPandTHealthy, which starts
// as true. On the way out the timer is removed before the wait for the GPS reader.
void CThreadSohAdcData::_run()
{
    removeLPS25Failure();
    m_Gps.start();
    if (m_pTimers != nullptr)
        m_pTimers->registerTimer(CParams::SOH_DATA_UPDATE_TICK, SAMPLE_PERIOD_MS, this, CPeriodicEvent::TIMER_PERIODIC);
    dispatchUntilTerminated();
    if (m_pTimers != nullptr)
        m_pTimers->removeTimer(CParams::SOH_DATA_UPDATE_TICK);
    m_Gps.cancel(true);
}

// Rewinding lets a caller read the same descriptor repeatedly. At most 256 bytes are read, which
// leaves room for the terminator, and strtoul stops at the first non-digit, so "80000\n" gives
// 80000. An empty file counts as a failure.
bool CThreadSohAdcData::readUIntFileValue(int fd, uint32_t& u32Value)
{
    char acText[257];
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    const ssize_t iRead = ::read(fd, acText, sizeof(acText) - 1);
    if (iRead <= 0)
        return false;
    acText[iRead] = '\0';
    u32Value = static_cast<uint32_t>(std::strtoul(acText, nullptr, 10));
    return true;
}

float CThreadSohAdcData::getVMonDcIn()
{
    // A 12-bit converter at 1.8 V full scale behind a 1:12 divider.
    uint32_t u32Raw = 0;
    // A raw value of 2048 gives 2048 * 1.8 * 12 / 4096 = 10.8 V. The product is formed in double,
    // so it cannot wrap as an integer.
    return readUIntFile(m_pszVMonDcIn, u32Raw) ? static_cast<float>(u32Raw * 1.8 * 12.0 / 4096.0) : kUndefined;
}

float CThreadSohAdcData::getCpuTemperature()
{
    return readMilliDegrees(m_pszCpuTemperature);
}

float CThreadSohAdcData::getCpuTemperatureThreshold()
{
    return readMilliDegrees(m_pszCpuTripPoint);
}

void CThreadSohAdcData::getGpsLocation(CStateOfHealthGpsLocData::SData& location)
{
    // Clearing first leaves FixStatus 0 when the reader has no data, distinct from 1, a reader
    // that reports no fix.
    location = CStateOfHealthGpsLocData::SData{};
    CGpsDataThread::GPS_DATA_t gps{};
    if (!m_Gps.getGpsData(gps))
        return;
    // Modes 0 and 1 become 1 and mode 3 stays 3; all others count as a 2D fix.
    location.FixStatus = gps.u32Mode <= 1 ? 1u : gps.u32Mode == 3 ? 3u : 2u;
    location.Latitude = gps.f64Latitude;
    location.Longitude = gps.f64Longitude;
}

unsigned CThreadSohAdcData::onMsgDataUpdateTimerTick()
{
    // Asked before the allocation, so a full heap does not cost the clock source query.
    pollClockSource();
    using SSample = CSohAdcData::SData;
    hheapobj_t h = hheapobj_t::alloc(sizeof(SSample));
    auto* pSample = static_cast<SSample*>(h.dataptr());
    // A full heap costs this sample, without a log line: the next comes in 10 s.
    if (pSample == nullptr)
        return 0;
    *pSample = SSample{};
    getGpsLocation(pSample->GpsLocation);
    pSample->VDcIn = getVMonDcIn();
    pSample->DeviceTemperature = m_f32AmbientTemperature;
    pSample->AirPressure = m_f32AirPressure;
    pSample->CpuTemperature = getCpuTemperature();
    CStdMsg msg(CParams::SOH_ADC_DATA_UPDATE, SOHADC, h);
    ICommQSCore()->send(msg);
    return 0;
}

void CThreadSohAdcData::pollClockSource()
{
    CStdMsg msg(CParams::PARAM_REQUEST, SOHADC, static_cast<unsigned>(CParams::SOH_CLOCK_SOURCE_STATUS));
    msg.setClient(0);
    ICommQSPavoCoreCtrl()->send(msg);
}

unsigned CThreadSohAdcData::onMsgPressureAndTemperatureData(const CStdMsg& msg)
{
    const auto* pData = static_cast<const CSohPandTData::SData*>(msg.hheapobj().dataptr());
    // A message without payload does not count as a sign of life: the timeout is not retriggered.
    if (pData == nullptr)
        return 0;
    m_f32AmbientTemperature = pData->Temperature;
    m_f32AirPressure = pData->Pressure;
    sensorReadStatusUpdate(true);
    return 0;
}

unsigned CThreadSohAdcData::onMsgSohPandTDataTimeoutTimerTick()
{
    sensorReadStatusUpdate(false);
    return 0;
}

// Logging and the marker file follow changes of health only, so m_bPandTHealthy must keep the
// previous state until the last line. Each success pushes the timeout back.
void CThreadSohAdcData::sensorReadStatusUpdate(bool bOk)
{
    if (bOk)
    {
        if (!m_bPandTHealthy)
        {
            ZEL_LOG(INFO, "SOH PT Sensor readout again with success! New data received.");
            removeLPS25Failure();
        }
        if (m_pTimers != nullptr)
            m_pTimers->retriggerTimer(CParams::SOH_PT_DATA_TIMEOUT_TICK);
    }
    else if (m_bPandTHealthy)
    {
        ZEL_LOG(ERROR, "SOH PT sensor readout timed out! No data received.");
        // Reset before the temperature file is written below, which therefore shows 0 after a
        // timeout, since -0.0 rounds to 0.
        m_f32AmbientTemperature = kUndefined;
        m_f32AirPressure = kUndefined;
        writeLPS25Failure();
    }
    writeLPS25Temperature();
    m_bPandTHealthy = bOk;
}

void CThreadSohAdcData::writeLPS25Failure()
{
    const int fd = ::open(RuntimeEnv::path(m_pszLps25Failure).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, "1", 1) != 1)
        ZEL_LOG(ERROR, "Failed to create LPS25 failure file.");
    if (fd >= 0)
        ::close(fd);
}

void CThreadSohAdcData::writeLPS25Temperature()
{
    // Whole degrees, halves rounded away from zero: 23.5 gives "24".
    const std::string strText = std::to_string(static_cast<int>(std::lround(m_f32AmbientTemperature)));
    const int fd =
        ::open(RuntimeEnv::path(m_pszLps25Temperature).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, strText.data(), strText.size()) != static_cast<ssize_t>(strText.size()))
        ZEL_LOG(ERROR, "Failed to write to LPS25 temperature file.");
    if (fd >= 0)
        ::close(fd);
}

void CThreadSohAdcData::removeLPS25Failure()
{
    // A marker that does not exist is the normal case at start and is not an error.
    if (::unlink(RuntimeEnv::path(m_pszLps25Failure).c_str()) != 0 && errno != ENOENT)
        ZEL_LOG(ERROR, "Failed to delete LPS25 failure file.");
}
}  // namespace Qor_Engine
