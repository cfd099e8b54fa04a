#pragma once
// Records of the instrument's state of health (supply, temperatures,
// pressure, position, charge-injection check, battery), the command to the
// battery manager and the local time of the next wake-up.

#include "PayloadStruct.h"
#include "Payloads/NoiseLocLiveData.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/TimeZones.h"
#include "ValueSets/Units.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// Zero-filled before the GPS thread is asked, so "no GPS data" reads as
// fix status 0 at latitude and longitude 0.
class CStateOfHealthGpsLocData : public TFieldStruct<CStateOfHealthGpsLocData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStateOfHealthGpsLocData";
    struct SData
    {
        uint32_t FixStatus;  // CGpsFixStatus
        uint32_t Padding;    // 0
        double Latitude;     // degrees
        double Longitude;    // degrees
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(GpsFixStatus, d.FixStatus);
    }
};
extern const CStateOfHealthGpsLocData StateOfHealthGpsLocData;
static_assert(sizeof(CStateOfHealthGpsLocData::SData) == 24);
static_assert(offsetof(CStateOfHealthGpsLocData::SData, Padding) == 4);
static_assert(offsetof(CStateOfHealthGpsLocData::SData, Latitude) == 8);
static_assert(offsetof(CStateOfHealthGpsLocData::SData, Longitude) == 16);

class CSohAdcData : public TFieldStruct<CSohAdcData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSohAdcData";
    struct SData
    {
        CStateOfHealthGpsLocData::SData GpsLocation;
        float VDcIn;              // volt
        float DeviceTemperature;  // degrees Celsius
        float AirPressure;        // hPa
        float CpuTemperature;     // degrees Celsius; 0: no reading
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(StateOfHealthGpsLocData, d.GpsLocation);
    }
};
extern const CSohAdcData SohAdcData;
static_assert(sizeof(CSohAdcData::SData) == 40);
static_assert(offsetof(CSohAdcData::SData, VDcIn) == 24);
static_assert(offsetof(CSohAdcData::SData, DeviceTemperature) == 28);
static_assert(offsetof(CSohAdcData::SData, AirPressure) == 32);
static_assert(offsetof(CSohAdcData::SData, CpuTemperature) == 36);

class CSohPandTData : public TPayloadStruct<CSohPandTData>
{
public:
    static constexpr const char* CLASS_NAME = "CSohPandTData";
    struct SData
    {
        float Temperature;  // degrees Celsius
        float Pressure;     // hPa
    };
};
extern const CSohPandTData SohPandTData;
static_assert(sizeof(CSohPandTData::SData) == 8);
static_assert(offsetof(CSohPandTData::SData, Pressure) == 4);

class CCicResult : public TPayloadStruct<CCicResult>
{
public:
    static constexpr const char* CLASS_NAME = "CCicResult";
    struct SData
    {
        float Level1;
        float Level2;
    };
};
extern const CCicResult CicResult;
static_assert(sizeof(CCicResult::SData) == 8);
static_assert(offsetof(CCicResult::SData, Level2) == 4);

class CCicSohResult : public TFieldStruct<CCicSohResult, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CCicSohResult";
    struct SData
    {
        int64_t Time;     // seconds since 1970 (not ms); 0x7FFFFFFFFFFFFFFF: no verification
        uint32_t Status;  // CCicResultStatus
        float Level;      // may be undefined
        float Deviation;  // may be undefined
        uint32_t Unit;    // CUnits, always DB_RELATIVE
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(CicResultStatus, d.Status);
        v.undefined(d.Level);
        v.undefined(d.Deviation);
        v.member(Units, d.Unit);
    }
};
extern const CCicSohResult CicSohResult;
static_assert(sizeof(CCicSohResult::SData) == 24);
static_assert(offsetof(CCicSohResult::SData, Status) == 8);
static_assert(offsetof(CCicSohResult::SData, Level) == 12);
static_assert(offsetof(CCicSohResult::SData, Deviation) == 16);
static_assert(offsetof(CCicSohResult::SData, Unit) == 20);

class CBatteryStatus : public TFieldStruct<CBatteryStatus, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CBatteryStatus";
    struct SData
    {
        uint32_t ChargingStatus;        // CChargingStatus
        uint32_t PowerSource;           // CPowerSource
        int32_t StateOfCharge;          // percent; negative when unknown
        uint32_t StateOfChargeInfo;     // CStateOfChargeInfo
        uint32_t TemperatureException;  // CBatteryTemperatureException
        uint32_t BatteryException;      // CBatteryExceptions
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(ChargingStatus, d.ChargingStatus);
        v.member(PowerSource, d.PowerSource);
        v.member(StateOfChargeInfo, d.StateOfChargeInfo);
        v.member(BatteryTemperatureException, d.TemperatureException);
        v.member(BatteryExceptions, d.BatteryException);
    }
};
extern const CBatteryStatus BatteryStatus;
static_assert(sizeof(CBatteryStatus::SData) == 24);
static_assert(offsetof(CBatteryStatus::SData, PowerSource) == 4);
static_assert(offsetof(CBatteryStatus::SData, StateOfCharge) == 8);
static_assert(offsetof(CBatteryStatus::SData, StateOfChargeInfo) == 12);
static_assert(offsetof(CBatteryStatus::SData, TemperatureException) == 16);
static_assert(offsetof(CBatteryStatus::SData, BatteryException) == 20);

// The one record of 6 bytes. It travels as the message's 64-bit value, so
// it must be widened through toValue64: copying 8 bytes from the record would
// carry whatever lies behind it in memory into the top two bytes.
class CBatteryManagerCommand : public TPayloadStruct<CBatteryManagerCommand>
{
public:
    static constexpr const char* CLASS_NAME = "CBatteryManagerCommand";
    static constexpr uint8_t COMMAND_SHIPPING_MODE = 3;
    struct SData
    {
        uint8_t Command;
        uint8_t Reserved;  // 0
        uint16_t Argument1;
        uint16_t Argument2;
    };
    // The record in the low six bytes, the top two bytes 0.
    static uint64_t toValue64(const SData& d);
    // The record from the low six bytes of a message value.
    static SData fromValue64(uint64_t u64Value);
};
extern const CBatteryManagerCommand BatteryManagerCommand;
static_assert(sizeof(CBatteryManagerCommand::SData) == 6);
static_assert(offsetof(CBatteryManagerCommand::SData, Reserved) == 1);
static_assert(offsetof(CBatteryManagerCommand::SData, Argument1) == 2);
static_assert(offsetof(CBatteryManagerCommand::SData, Argument2) == 4);

// The whole state of health: logged into the state-of-health stream, shown in
// the accessory explorer and sent to the remote service and, unchanged through
// the system service, to the network manager. Each value travels with its
// unit as a CUnits member.
class CRecordingStateOfHealthData
    : public TFieldStruct<CRecordingStateOfHealthData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingStateOfHealthData";
    struct SData
    {
        int64_t Timestamp;  // ms since 1970 UTC
        uint32_t TimeZone;  // CTimeZone
        CBatteryStatus::SData Battery;
        uint32_t RunStatus;  // CRunStatusSoh
        uint32_t WeatherStations;
        float FreeStorage;               // may be undefined
        float VDcIn;                     // may be undefined
        uint32_t VDcInUnit;              // CUnits, VOLT_DC
        float IPhantom;                  // may be undefined
        uint32_t IPhantomUnit;           // CUnits, AMPERE_DC
        CStateOfHealthGpsLocData::SData GpsLocation;
        float DeviceTemperature;         // may be undefined
        uint32_t DeviceTemperatureUnit;  // CUnits, DEG_CELSIUS
        float AirPressure;               // may be undefined
        uint32_t AirPressureUnit;        // CUnits, HECTO_PA
        uint32_t ClockSource;            // CSohClockSource
        CNoiseLocInformation::SData NoiseLocInfo;
        float CpuTemperature;            // may be undefined
        uint32_t CpuTemperatureUnit;     // CUnits, DEG_CELSIUS
        CCicSohResult::SData CicResult;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(TimeZone, d.TimeZone);
        v.record(BatteryStatus, d.Battery);
        v.member(RunStatusSoh, d.RunStatus);
        v.undefined(d.FreeStorage);
        v.undefined(d.VDcIn);
        v.member(Units, d.VDcInUnit);
        v.undefined(d.IPhantom);
        v.member(Units, d.IPhantomUnit);
        v.record(StateOfHealthGpsLocData, d.GpsLocation);
        v.undefined(d.DeviceTemperature);
        v.member(Units, d.DeviceTemperatureUnit);
        v.undefined(d.AirPressure);
        v.member(Units, d.AirPressureUnit);
        v.member(SohClockSource, d.ClockSource);
        v.record(NoiseLocInformation, d.NoiseLocInfo);
        v.undefined(d.CpuTemperature);
        v.member(Units, d.CpuTemperatureUnit);
        v.record(CicSohResult, d.CicResult);
    }
};
extern const CRecordingStateOfHealthData RecordingStateOfHealthData;
static_assert(sizeof(CRecordingStateOfHealthData::SData) == 384);
static_assert(offsetof(CRecordingStateOfHealthData::SData, TimeZone) == 8);
static_assert(offsetof(CRecordingStateOfHealthData::SData, Battery) == 12);
static_assert(offsetof(CRecordingStateOfHealthData::SData, RunStatus) == 36);
static_assert(offsetof(CRecordingStateOfHealthData::SData, WeatherStations) == 40);
static_assert(offsetof(CRecordingStateOfHealthData::SData, FreeStorage) == 44);
static_assert(offsetof(CRecordingStateOfHealthData::SData, VDcIn) == 48);
static_assert(offsetof(CRecordingStateOfHealthData::SData, VDcInUnit) == 52);
static_assert(offsetof(CRecordingStateOfHealthData::SData, IPhantom) == 56);
static_assert(offsetof(CRecordingStateOfHealthData::SData, IPhantomUnit) == 60);
static_assert(offsetof(CRecordingStateOfHealthData::SData, GpsLocation) == 64);
static_assert(offsetof(CRecordingStateOfHealthData::SData, DeviceTemperature) == 88);
static_assert(offsetof(CRecordingStateOfHealthData::SData, DeviceTemperatureUnit) == 92);
static_assert(offsetof(CRecordingStateOfHealthData::SData, AirPressure) == 96);
static_assert(offsetof(CRecordingStateOfHealthData::SData, AirPressureUnit) == 100);
static_assert(offsetof(CRecordingStateOfHealthData::SData, ClockSource) == 104);
static_assert(offsetof(CRecordingStateOfHealthData::SData, NoiseLocInfo) == 108);
static_assert(offsetof(CRecordingStateOfHealthData::SData, CpuTemperature) == 352);
static_assert(offsetof(CRecordingStateOfHealthData::SData, CpuTemperatureUnit) == 356);
static_assert(offsetof(CRecordingStateOfHealthData::SData, CicResult) == 360);

// The next wake-up in local calendar time, not a time stamp.
class CRtcLocalWakeUpTime : public TFieldStruct<CRtcLocalWakeUpTime, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRtcLocalWakeUpTime";
    struct SData
    {
        uint32_t Year;
        uint32_t Month;   // 1 to 12
        uint32_t Day;     // 1 to 31
        uint32_t Hour;    // 0 to 23
        uint32_t Minute;  // 0 to 59
        uint32_t Second;  // 0 to 59
        uint32_t Reason;  // CPowerDownReason
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(PowerDownReason, d.Reason);
    }
};
extern const CRtcLocalWakeUpTime RtcLocalWakeUpTime;
static_assert(sizeof(CRtcLocalWakeUpTime::SData) == 28);
static_assert(offsetof(CRtcLocalWakeUpTime::SData, Month) == 4);
static_assert(offsetof(CRtcLocalWakeUpTime::SData, Day) == 8);
static_assert(offsetof(CRtcLocalWakeUpTime::SData, Hour) == 12);
static_assert(offsetof(CRtcLocalWakeUpTime::SData, Minute) == 16);
static_assert(offsetof(CRtcLocalWakeUpTime::SData, Second) == 20);
static_assert(offsetof(CRtcLocalWakeUpTime::SData, Reason) == 24);
}  // namespace Qor_Engine
