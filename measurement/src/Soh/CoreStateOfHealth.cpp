/*
 * Collects the last received health values in the global CoreStateOfHealth and builds a complete
 * record from them whenever one is due. Handlers for incoming parameters write into that object;
 * the minute tick, the periodic ticks and client requests read it through sendRecord and differ in
 * target and parameter id. A board sample also refreshes the GPS parameters and feeds the
 * over-temperature check. A noise-locator identification also drives the DSP flag, the streaming
 * and the connection status. There is no locking, so the code depends on running in one thread.
 */
#include "Soh/CoreStateOfHealth.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/StartupMeasResume.h"
#include "Core/ThreadAccessors.h"
#include "DefaultValue.h"
#include "RuntimeEnv.h"
#include "Soh/ThreadSohAdcData.h"
#include "Unattended/PowerSaveSleep.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/Units.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"
#include "time/SystemTime.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Qor_Engine
{
// Defined ahead of CoreStateOfHealth, whose m_Cic copies it on construction: objects in one source
// file are initialised in order of definition. The negative zeros mark undefined deviations.
const CCicSohResult::SData CCoreStateOfHealth::CicDefaultResult = {
    INT64_MAX, CCicResultStatus::NO_VERIFIVATION, -0.0f, -0.0f, CUnits::DB_RELATIVE};

CCoreStateOfHealth CoreStateOfHealth;
CCpuOverTemperature CpuOverTemperature;
CSohStreamDataTickHandler SohStreamDataTickHandlerObj;
CAutoRunFailIndicator AutoRunFailIndicator;

CBatteryStatusParamHandler BatteryStatusParamHandler;
CSohIMonPhanParamHandler SohIMonPhanParamHandler;
CSohAdcDataParamHandler SohAdcDataParamHandler;
CSohAccessoryDataTickHandler SohAccessoryDataTickHandler;
CSohTelemetryFeedHandler SohTelemetryFeedHandler;
CAsciiRemExtPowerSourceHandler AsciiRemExtPowerSourceHandler;
CSohWeatherStationCountParamHandler SohWeatherStationCountParamHandler;
CGpsStateHandler GpsStateHandler;
CSohClockSourceStatusHandler SohClockSourceStatusHandler;
CNoiseLocatorConnectionStatusHandler NoiseLocatorConnectionStatusHandler;
CSohNoiseLocatorStatusHandler SohNoiseLocatorStatusHandler;

namespace
{
// The record of the message's payload, when it has one of that size.
template <class TRecord>
const TRecord* recordOf(const CStdMsg& msg)
{
    // A payload larger than the record is accepted and its excess ignored; a shorter one gives
    // null, so callers do not read past its end. The pointer leads into the message's payload and
    // must not be used once that is gone.
    if (!msg.hasPayload())
        return nullptr;
    const hheapobj_t h = msg.hheapobj();
    if (h.dataptr() == nullptr || h.getAllocatedSize() < sizeof(TRecord))
        return nullptr;
    return static_cast<const TRecord*>(h.dataptr());
}

void sendRecord(CCoreOutbox::ETarget eTarget, CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = CoreStateOfHealth.newRecord();
    // A full heap costs this record, without a log line.
    if (h.dataptr() != nullptr)
        CoreOutbox.send(eTarget, eId, h, u32Client);
}
}  // namespace

// The record.
void CCoreStateOfHealth::setSample(const CSohAdcData::SData& sample)
{
    // Overwrites the five board readings together. Battery, phantom current, clock source and the
    // rest come in messages of their own and keep their values here.
    m_f32VDcIn = sample.VDcIn;
    m_Gps = sample.GpsLocation;
    m_f32DeviceTemperature = sample.DeviceTemperature;
    m_f32AirPressure = sample.AirPressure;
    m_f32CpuTemperature = sample.CpuTemperature;
}

void CCoreStateOfHealth::fillRecordingData(CRecordingStateOfHealthData::SData& record) const
{
    // Starts from an empty record, so a field that is not assigned below is zero and not left over
    // from the caller.
    record = CRecordingStateOfHealthData::SData{};
    record.Timestamp = static_cast<int64_t>(CSystemTime::nowSinceEpoch());
    record.TimeZone = ParamData.getValue(CParams::TIME_ZONE);
    record.Battery = m_Battery;
    const CRunStatus::Enum eRunStatus = RunStatusManager.getUiRunStatus();
    // The run status is the index into the table; ENUM_N or above would read past its end and is
    // reported as 0.
    record.RunStatus = eRunStatus < CRunStatus::ENUM_N ? CRunStatus::m_eMAP_SOHTable[eRunStatus] : 0u;
    record.WeatherStations = m_u32WeatherStations;
    // Negative zero means undefined, as in the start values of the float members; no storage
    // figure is kept in this object.
    record.FreeStorage = -0.0f;
    record.VDcIn = m_f32VDcIn;
    record.VDcInUnit = CUnits::VOLT_DC;
    record.IPhantom = m_f32IPhantom;
    record.IPhantomUnit = CUnits::AMPERE_DC;
    record.GpsLocation = m_Gps;
    record.DeviceTemperature = m_f32DeviceTemperature;
    record.DeviceTemperatureUnit = CUnits::DEG_CELSIUS;
    record.AirPressure = m_f32AirPressure;
    record.AirPressureUnit = CUnits::HECTO_PA;
    record.ClockSource = m_u32ClockSource;
    record.NoiseLocInfo = m_NoiseLocInfo;
    record.CpuTemperature = m_f32CpuTemperature;
    record.CpuTemperatureUnit = CUnits::DEG_CELSIUS;
    record.CicResult = m_Cic;
    // Set after the copy on purpose of order: whatever unit came in through setCicResult is
    // replaced, so the record carries DB_RELATIVE in each case.
    record.CicResult.Unit = CUnits::DB_RELATIVE;
}

uint32_t CCoreStateOfHealth::getUIGpsLocStatus() const
{
    // Caps the status for display: 0 and 1 pass through, while 2 and 3 both give 2.
    return m_Gps.FixStatus >= 2 ? 2u : m_Gps.FixStatus;
}

hheapobj_t CCoreStateOfHealth::newRecord() const
{
    using SRecord = CRecordingStateOfHealthData::SData;
    hheapobj_t h = hheapobj_t::alloc(sizeof(SRecord));
    auto* pRecord = static_cast<SRecord*>(h.dataptr());
    if (pRecord != nullptr)
    {
        // The assignment in fillRecordingData need not write padding bytes, so the whole block is
        // cleared first; otherwise old heap content could travel in them.
        std::memset(pRecord, 0, sizeof(SRecord));
        fillRecordingData(*pRecord);
    }
    return h;
}

// Over-temperature.
void CCpuOverTemperature::checkCPUTemperature(float f32Degrees)
{
    // A flag records that the threshold was read, because 0 is itself a possible result and would
    // otherwise cause a new read with each sample.
    if (!m_bTripPointRead)
    {
        m_f32TripPoint = CThreadSohAdcData::getCpuTemperatureThreshold();
        m_bTripPointRead = true;
    }
    // No trip point (or none readable): no check.
    if (!(m_f32TripPoint != 0.0f))
        return;
    // A single cooler sample ends the run. With a trip point of 90, the samples 91, 90, 89 count
    // 1, 2 and back to 0, and seven hot ones in a row are needed again.
    if (f32Degrees < m_f32TripPoint)
    {
        m_u32Count = 0;
        return;
    }
    // The increment comes before the comparison, so hot samples one to six return here and the
    // seventh goes on.
    if (++m_u32Count < SAMPLES_TO_COOL)
        return;
    ZEL_LOG(WARNING, "CPU temperature %.1f degrees is above the threshold of  %.1f degrees",
            static_cast<double>(f32Degrees), static_cast<double>(m_f32TripPoint));
    // The shutdown bit is published before the stop is requested, so users of the global state can
    // see why the measurement ends. The power-down is not called here but handed to SilentStop as
    // its callback.
    GlobalStateB.setBits(CGlobalStateSetB::SYSTEM_SHUTDOWN);
    GlobalStateB.publish();
    SilentStop.start(&CCpuOverTemperature::triggerOverTempCooling, CSilentStop::CIC_NO_AUTO_MEAS);
}

void CCpuOverTemperature::triggerOverTempCooling()
{
    PowerSaveSleep.shutdownForGivenTime(COOLING_S, CPowerDownReason::CPU_COOLING);
}

// The minute tick of the recording stream.
bool CSohStreamDataTickHandler::isStreamTick(uint32_t u32PackedTime)
{
    // The minute sits in bits 8 to 15. 0x0A1E3B and 0x0A1E05 both give 0x1E and make no tick;
    // 0x0A1F00 gives 0x1F and does. The test is for a difference, not an increase, so the step
    // from 59 to 0 counts too.
    const auto minuteOf = [](uint32_t u32Time) { return (u32Time >> 8) & 0xFFu; };
    if (m_bFirst)
    {
        // The first time only sets the baseline; without this, a stream begun in mid-minute would
        // get a record at once.
        m_bFirst = false;
        m_u32LastTime = u32PackedTime;
        return false;
    }
    if (minuteOf(u32PackedTime) == minuteOf(m_u32LastTime))
        return false;
    m_u32LastTime = u32PackedTime;
    return true;
}

void CSohStreamDataTickHandler::onStreamTick()
{
    sendRecord(CCoreOutbox::RECORDING_QUEUE, CParams::SOH_RECORDING_STREAM_DATA, 0);
}

// The autorun-failure marker.
void CAutoRunFailIndicator::create(const char* pszReason)
{
    const std::string strPath = RuntimeEnv::path(m_pszPath);
    // An earlier reason is truncated away. O_NOFOLLOW makes the open fail when the last part of
    // the path is a symbolic link, instead of writing to the link's target.
    const int fd = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
    {
        ZEL_LOG(ERROR, "Failed to create %s: %s", strPath.c_str(), std::strerror(errno));
        return;
    }
    // A null or empty reason still leaves an empty file, so the marker exists even when there is
    // no text. A write that fails or falls short is logged and the file is kept.
    const std::size_t uLength = pszReason != nullptr ? std::strlen(pszReason) : 0;
    if (uLength > 0 && ::write(fd, pszReason, uLength) != static_cast<ssize_t>(uLength))
        ZEL_LOG(ERROR, "Failed to write %s: %s", strPath.c_str(), std::strerror(errno));
    // The station's software outside the system reads it as its own user;
    // a desktop run may not hand the file over.
    if (::fchown(fd, FILE_OWNER, FILE_OWNER) != 0)
        ZEL_LOG(DEBUG, "cannot hand %s to user %u: %s", strPath.c_str(), FILE_OWNER, std::strerror(errno));
    ::close(fd);
}

// The result of unlink is ignored, so a call with no marker present changes nothing.
void CAutoRunFailIndicator::remove()
{
    ::unlink(RuntimeEnv::path(m_pszPath).c_str());
}

// Handlers.
void CBatteryStatusParamHandler::handlePavoCoreParam(CStdMsg& msg)
{
    // A missing or too short payload leaves the previous battery status in place.
    if (const auto* pBattery = recordOf<CBatteryStatus::SData>(msg))
        CoreStateOfHealth.setBattery(*pBattery);
}

void CSohIMonPhanParamHandler::handleHardwareParam(CStdMsg& msg)
{
    CoreStateOfHealth.setPhantomCurrent(msg.getFloat());
}

// The sample is stored first because getUIGpsLocStatus reads the stored position data. At the end,
// a CPU reading of 0 or with its sign bit set skips the temperature check, which leaves the count
// of hot samples as it was; the sign test is what excludes real negative values.
void CSohAdcDataParamHandler::handleSohAdcDataParam(CStdMsg& msg)
{
    const auto* pSample = recordOf<CSohAdcData::SData>(msg);
    if (pSample == nullptr)
        return;
    CoreStateOfHealth.setSample(*pSample);
    const uint32_t u32GpsState = CoreStateOfHealth.getUIGpsLocStatus();
    CStdMsg gpsState = CCoreOutbox::makeMsg(CParams::GPS_STATE, u32GpsState, CLIENT_ALL);
    storeMsgValue(gpsState);
    CoreOutbox.sendToPavoCore(gpsState);
    // Uses the same limit as getUIGpsLocStatus, so the position parameters hold a measured
    // position exactly when GPS_STATE is 2. Without a fix they return to their defaults, so an old
    // position does not linger.
    const bool bFix = pSample->GpsLocation.FixStatus >= 2;
    for (const auto& [eId, f64Position] : {std::pair{CParams::GPS_LATITUDE, pSample->GpsLocation.Latitude},
                                           std::pair{CParams::GPS_LONGITUDE, pSample->GpsLocation.Longitude}})
    {
        if (bFix)
            ParamData.setValue(eId, &f64Position, sizeof(f64Position));
        else
            ParamData.setValueToDefault(eId);
    }
    // 0 or undefined: the temperature could not be read.
    if (pSample->CpuTemperature != 0.0f && !std::signbit(pSample->CpuTemperature))
        CpuOverTemperature.checkCPUTemperature(pSample->CpuTemperature);
}

void CSohAccessoryDataTickHandler::handlePeriodicParam(CStdMsg& /*msg*/)
{
    sendRecord(CCoreOutbox::ACCESSORY_EXPLORER, CParams::SOH_ACCESSORY_VIEW_DATA, 0);
}

bool CSohTelemetryFeedHandler::registerObjectToDispatcher()
{
    // The tick is posted to the core queue under the id this handler registers for, so it comes
    // back as handlePeriodicParam on the core thread.
    coreTimers()->registerTimer(CParams::SOH_DATA_FOR_TELEMETRY_FEED, PERIOD_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_PERIODIC);
    return TSohHandlerFor::registerObjectToDispatcher();
}

void CSohTelemetryFeedHandler::handlePeriodicParam(CStdMsg& /*msg*/)
{
    sendRecord(0);
}

void CSohTelemetryFeedHandler::handlePavoCoreRequest(CParams::Enum /*eId*/, uint32_t u32Client)
{
    // Passes on the requesting client's id, where the periodic record goes out with client 0.
    sendRecord(u32Client);
}

void CSohTelemetryFeedHandler::sendRecord(uint32_t u32Client)
{
    // The qualification is needed: the member of the same name hides the free function, and its
    // single parameter does not fit this call.
    Qor_Engine::sendRecord(CCoreOutbox::PAVO_CORE, CParams::SOH_DATA_FOR_TELEMETRY_FEED, u32Client);
}

void CAsciiRemExtPowerSourceHandler::handleAsciiRemoteRequest(CParams::Enum eId)
{
    // Answers from the last stored battery status; before the first one arrives this is the
    // zero-initialised value.
    CoreOutbox.sendToAsciiRemote(eId, CoreStateOfHealth.getBattery().PowerSource);
}

void CAsciiRemExtPowerSourceHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    CoreOutbox.sendAsciiRemoteSetResponse(msg.getParam(), CRemoteResponseError::PARAMETER_NOT_AVAILABLE);
}

void CAsciiRemExtPowerSourceHandler::handleUiParam(CStdMsg& msg)
{
    m_RemoteResponseError = CRemoteResponseError::PARAMETER_NOT_AVAILABLE;
    // Packs the parameter id into the low 32 bits and the error into the high 32. An id of 0x10
    // with an error value of 3 would give 0x0000000300000010. The cast has to precede the shift,
    // since shifting a 32-bit value by 32 is undefined.
    const uint64_t u64Answer = static_cast<uint64_t>(msg.getParam()) |
                               (static_cast<uint64_t>(CRemoteResponseError::PARAMETER_NOT_AVAILABLE) << 32);
    CoreOutbox.sendToUi(CParams::REMOTE_SET_RESPONSE, u64Answer, msg.getClient());
}

void CSohWeatherStationCountParamHandler::handleKoltRemoteCoreParam(CStdMsg& msg)
{
    CoreStateOfHealth.setWeatherStations(msg.getUInt());
}

void CSohClockSourceStatusHandler::handlePavoCoreParam(CStdMsg& msg)
{
    CoreStateOfHealth.setClockSource(msg.getUInt());
}

void CNoiseLocatorConnectionStatusHandler::setConnectionStatus(COffOn::Enum eStatus)
{
    m_eStatus = eStatus;
    CoreOutbox.sendToPavoCore(CParams::NOISELOC_CONNECTION_STATUS, eStatus);
}

// The noise locator.
bool CSohNoiseLocatorStatusHandler::isConnected(const CNoiseLocInformation::SData& info)
{
    return info.ErrorCode == CNoiseLocErrorCode::OK && info.Type != 0;
}

void CSohNoiseLocatorStatusHandler::handleNoiseLocParam(CStdMsg& msg)
{
    const auto* pInfo = recordOf<CNoiseLocInformation::SData>(msg);
    if (pInfo == nullptr)
        return;
    // Copied out of the payload, so the calls below work on a value that does not depend on the
    // message.
    const CNoiseLocInformation::SData info = *pInfo;
    updateDspActiveState(info);
    CoreStateOfHealth.setNoiseLocInfo(info);
    NoiseLocatorConnectionStatusHandler.setConnectionStatus(isConnected(info) ? COffOn::ON : COffOn::OFF);
    // Told last, when the stored identification and the connection status are up to date. It is
    // told for a response without a usable locator too, so the start-up does not depend on one
    // being connected.
    StartupMeasResumeManager.setNoiseLocatorInitialized();
}

// Acts on changes. A locator that appears with run status 0 is started and the DSP told ON; the
// same one reported again as streaming causes no message. When it is lost, the DSP gets OFF once,
// and a stop is sent if the report still says streaming.
void CSohNoiseLocatorStatusHandler::updateDspActiveState(const CNoiseLocInformation::SData& info)
{
    static constexpr uint32_t STREAMING = 1;
    if (isConnected(info))
    {
        // Independent of the DSP state: a locator that reports idle again while the DSP is already
        // ON is started anew.
        if (info.RunStatus == 0)
            startNoiseLocStreaming();
        if (m_eDspState != COffOn::ON)
            activeStateNotifyDsp(COffOn::ON);
        m_eDspState = COffOn::ON;
        return;
    }
    if (m_eDspState == COffOn::ON)
        activeStateNotifyDsp(COffOn::OFF);
    m_eDspState = COffOn::OFF;
    if (info.RunStatus == STREAMING)
        stopNoiseLocStreaming();
}

void CSohNoiseLocatorStatusHandler::activeStateNotifyDsp(COffOn::Enum eState)
{
    CoreOutbox.sendToDspBypassChecks(CParams::NOISELOC_ACTIVE, eState);
}

uint32_t CSohNoiseLocatorStatusHandler::getNoiseLocIntervalForCurrentLogInterval()
{
    return ParamData.getValue(CParams::SLM_RECORDING_INTERVAL) >= 1000 ? 1u : 0u;
}

void CSohNoiseLocatorStatusHandler::startNoiseLocStreaming()
{
    // Remembered so that onLogIntervalChanged can tell whether a new logging interval needs a
    // restart.
    m_u32Interval = getNoiseLocIntervalForCurrentLogInterval();
    CoreOutbox.send(CCoreOutbox::NOISE_LOC, CParams::NOISELOC_COMM_START, m_u32Interval);
}

void CSohNoiseLocatorStatusHandler::stopNoiseLocStreaming()
{
    CoreOutbox.send(CCoreOutbox::NOISE_LOC, CParams::NOISELOC_COMM_STOP, 0u);
}

void CSohNoiseLocatorStatusHandler::onLogIntervalChanged()
{
    if (!isConnected(CoreStateOfHealth.getNoiseLocInfo()))
        return;
    // Only crossing the 1000 ms limit matters: from 1000 to 2000 both give 1 and the stream runs
    // on, from 1000 to 100 the value becomes 0 and it is restarted.
    if (getNoiseLocIntervalForCurrentLogInterval() == m_u32Interval)
        return;
    // The interval travels with the start message, so a new value takes a stop followed by a
    // start.
    stopNoiseLocStreaming();
    startNoiseLocStreaming();
    if (m_eDspState != COffOn::ON)
        activeStateNotifyDsp(COffOn::ON);
    m_eDspState = COffOn::ON;
}

void CSohNoiseLocatorStatusHandler::reset()
{
    // Restores the members' initial values without sending anything to the DSP or the locator.
    m_eDspState = COffOn::OFF;
    m_u32Interval = 1;
}
}  // namespace Qor_Engine
