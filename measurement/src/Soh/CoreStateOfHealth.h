#pragma once
// The core's picture of the instrument's condition for noise-monitoring
// stations: the last known battery status, phantom current, board readings,
// position, clock source, weather-station count, noise-locator identification
// and CIC result, turned into the 384-byte state-of-health record for the
// recording thread (each minute), the accessory view (every 20 s) and the
// system service (every 5 minutes and on request). The noise-locator status,
// the CPU over-temperature shutdown and the autorun-failure marker live here
// too.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/MeasFunctionTimeNeighbours.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Payloads/HealthBattery.h"
#include "Payloads/NoiseLocLiveData.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/PowerSensorNetwork.h"

#include <cstdint>

namespace Qor_Engine
{
class CCoreStateOfHealth
{
public:
    // No CIC verification yet: undefined time, "NoVerification", undefined deviations.
    static const CCicSohResult::SData CicDefaultResult;

    // Time, time zone, run state and units now; the rest as last received.
    void fillRecordingData(CRecordingStateOfHealthData::SData& record) const;
    // GPS_STATE of the GPS status: 0 no GPS, 1 no fix, 2 a fix.
    uint32_t getUIGpsLocStatus() const;
    // A record in a new payload, invalid when the heap is full.
    hheapobj_t newRecord() const;

    void setBattery(const CBatteryStatus::SData& battery) { m_Battery = battery; }
    const CBatteryStatus::SData& getBattery() const { return m_Battery; }
    void setPhantomCurrent(float f32Amperes) { m_f32IPhantom = f32Amperes; }
    void setSample(const CSohAdcData::SData& sample);
    void setWeatherStations(uint32_t u32Count) { m_u32WeatherStations = u32Count; }
    void setClockSource(uint32_t u32Source) { m_u32ClockSource = u32Source; }
    void setNoiseLocInfo(const CNoiseLocInformation::SData& info) { m_NoiseLocInfo = info; }
    const CNoiseLocInformation::SData& getNoiseLocInfo() const { return m_NoiseLocInfo; }
    void setCicResult(const CCicSohResult::SData& cic) { m_Cic = cic; }

    // Tests: the values of a program start.
    void reset() { *this = CCoreStateOfHealth{}; }

private:
    CBatteryStatus::SData m_Battery{};
    uint32_t m_u32WeatherStations = 0;
    float m_f32VDcIn = -0.0f;
    float m_f32IPhantom = -0.0f;
    CStateOfHealthGpsLocData::SData m_Gps{};
    float m_f32DeviceTemperature = -0.0f;
    float m_f32AirPressure = -0.0f;
    uint32_t m_u32ClockSource = 0;
    CNoiseLocInformation::SData m_NoiseLocInfo = NoiseLocatorDefaultMsgPayload::m_defaultIdentification;
    float m_f32CpuTemperature = -0.0f;
    CCicSohResult::SData m_Cic = CicDefaultResult;
};
extern CCoreStateOfHealth CoreStateOfHealth;

// Seven samples in a row at or above the CPU's trip point stop the
// measurement and switch the instrument off for 1800 s to cool down. It runs
// where the samples arrive, on the core thread, whose state the reaction
// changes; the trip point is read once, at the first sample.
class CCpuOverTemperature
{
public:
    static constexpr uint32_t SAMPLES_TO_COOL = 7;
    static constexpr uint32_t COOLING_S = 1800;

    void checkCPUTemperature(float f32Degrees);
    static void triggerOverTempCooling();
    // Tests: the trip point is read again.
    void reset() { *this = CCpuOverTemperature{}; }

private:
    float m_f32TripPoint = 0.0f;
    bool m_bTripPointRead = false;
    uint32_t m_u32Count = 0;
};
extern CCpuOverTemperature CpuOverTemperature;

class CSohStreamDataTickHandler final : public CSohStreamDataTickItf
{
public:
    // The first call only remembers the packed time; later calls are true
    // when its minute byte differs from the remembered one, which they then
    // remember.
    bool isStreamTick(uint32_t u32PackedTime) override;
    // A record to the recording thread.
    void onStreamTick() override;
    void reset() { *this = CSohStreamDataTickHandler{}; }

private:
    uint32_t m_u32LastTime = 0;
    bool m_bFirst = true;
};
extern CSohStreamDataTickHandler SohStreamDataTickHandlerObj;

// "/unpriv_shm/AutoRunFail.txt" tells the outside that an autorun
// measurement could not start, and why.
class CAutoRunFailIndicator final : public CAutorunFailIndicatorItf
{
public:
    static constexpr const char* m_pszPath = "/unpriv_shm/AutoRunFail.txt";
    static constexpr uint32_t FILE_OWNER = 165536;

    void create(const char* pszReason) override;
    void remove() override;
};
extern CAutoRunFailIndicator AutoRunFailIndicator;

// Handlers.
template <CParams::Enum... eIds>
class TSohHandlerFor : public CCoreParamHandler
{
    static constexpr CParams::Enum kaeIds[] = {eIds...};

public:
    bool registerObjectToDispatcher() override { return registerMyParams(kaeIds); }
};

class CBatteryStatusParamHandler final : public TSohHandlerFor<CParams::BATT_STATUS>
{
public:
    void handlePavoCoreParam(CStdMsg& msg) override;
};
class CSohIMonPhanParamHandler final : public TSohHandlerFor<CParams::SOH_IMON_PHAN>
{
public:
    void handleHardwareParam(CStdMsg& msg) override;
};
class CSohAdcDataParamHandler final : public TSohHandlerFor<CParams::SOH_ADC_DATA_UPDATE>
{
public:
    void handleSohAdcDataParam(CStdMsg& msg) override;
};
class CSohAccessoryDataTickHandler final : public TSohHandlerFor<CParams::SOH_ACCESSORY_DATA_UPDATE_TICK>
{
public:
    void handlePeriodicParam(CStdMsg& msg) override;
};
class CSohTelemetryFeedHandler final : public TSohHandlerFor<CParams::SOH_DATA_FOR_TELEMETRY_FEED>
{
public:
    static constexpr unsigned PERIOD_MS = 300000;
    // Also starts the 5-minute timer.
    bool registerObjectToDispatcher() override;
    void handlePeriodicParam(CStdMsg& msg) override;
    void handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client) override;

private:
    static void sendRecord(uint32_t u32Client);
};
class CAsciiRemExtPowerSourceHandler final : public TSohHandlerFor<CParams::REMOTE_EXTERNAL_POWER_SOURCE>
{
public:
    void handleAsciiRemoteRequest(CParams::Enum eId) override;
    void handleAsciiRemoteParam(CStdMsg& msg) override;
    void handleUiParam(CStdMsg& msg) override;
};
class CSohWeatherStationCountParamHandler final : public TSohHandlerFor<CParams::SOH_WEATHER_STATION_COUNT>
{
public:
    void handleKoltRemoteCoreParam(CStdMsg& msg) override;
};
class CGpsStateHandler final : public TSohHandlerFor<CParams::GPS_STATE>
{
};
class CSohClockSourceStatusHandler final : public TSohHandlerFor<CParams::SOH_CLOCK_SOURCE_STATUS>
{
public:
    void handlePavoCoreParam(CStdMsg& msg) override;
};
// The status is not kept in the parameter memory: the handler keeps it.
class CNoiseLocatorConnectionStatusHandler final : public TSohHandlerFor<CParams::NOISELOC_CONNECTION_STATUS>
{
public:
    void setConnectionStatus(COffOn::Enum eStatus);
    uint32_t getValue(CParams::Enum) override { return m_eStatus; }

private:
    COffOn::Enum m_eStatus = COffOn::OFF;
};

// NOISELOC_IDENTIFICATION_RESPONSE: whether a noise locator is there, and
// its streaming follows the logging interval.
class CSohNoiseLocatorStatusHandler final : public TSohHandlerFor<CParams::NOISELOC_IDENTIFICATION_RESPONSE>
{
public:
    void handleNoiseLocParam(CStdMsg& msg) override;
    // SLM_RECORDING_INTERVAL was set, or a configuration finished loading.
    void onLogIntervalChanged();
    void startNoiseLocStreaming();
    static void stopNoiseLocStreaming();
    void activeStateNotifyDsp(COffOn::Enum eState);
    // 1 for a logging interval of at least 1000 ms, else 0.
    static uint32_t getNoiseLocIntervalForCurrentLogInterval();
    void updateDspActiveState(const CNoiseLocInformation::SData& info);
    static bool isConnected(const CNoiseLocInformation::SData& info);
    void reset();

private:
    COffOn::Enum m_eDspState = COffOn::OFF;
    uint32_t m_u32Interval = 1;
};

extern CBatteryStatusParamHandler BatteryStatusParamHandler;
extern CSohIMonPhanParamHandler SohIMonPhanParamHandler;
extern CSohAdcDataParamHandler SohAdcDataParamHandler;
extern CSohAccessoryDataTickHandler SohAccessoryDataTickHandler;
extern CSohTelemetryFeedHandler SohTelemetryFeedHandler;
extern CAsciiRemExtPowerSourceHandler AsciiRemExtPowerSourceHandler;
extern CSohWeatherStationCountParamHandler SohWeatherStationCountParamHandler;
extern CGpsStateHandler GpsStateHandler;
extern CSohClockSourceStatusHandler SohClockSourceStatusHandler;
extern CNoiseLocatorConnectionStatusHandler NoiseLocatorConnectionStatusHandler;
extern CSohNoiseLocatorStatusHandler SohNoiseLocatorStatusHandler;
}  // namespace Qor_Engine
