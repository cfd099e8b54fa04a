#pragma once
// Records of the weather-station accessory: the requests and answers that the
// measurement program exchanges with the remote service (which drives the
// stations), the value groups of one station with their units, the station
// list and a reading of all stations. A value a station has not delivered is
// -0.0, or 0x7FFFFFFF for the integer wind directions.

#include "PayloadStruct.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// Matches an answer of the remote service to its request: the service copies
// the request's 8 bytes unchanged into the front of its answer.
class CKoltWeatherLoopSyncData : public TPayloadStruct<CKoltWeatherLoopSyncData>
{
public:
    static constexpr const char* CLASS_NAME = "CKoltWeatherLoopSyncData";
    struct SData
    {
        uint32_t TransactionId;
        uint16_t SyncId;  // CKoltWeatherSyncId
        uint16_t OpCode;  // CKoltWeatherSyncOpCode; 0 in a request
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CKoltWeatherLoopSyncData::SData) == 8);
static_assert(offsetof(CKoltWeatherLoopSyncData::SData, SyncId) == 4);
static_assert(offsetof(CKoltWeatherLoopSyncData::SData, OpCode) == 6);

class CKoltWeatherScanReqData : public TPayloadStruct<CKoltWeatherScanReqData>
{
public:
    static constexpr const char* CLASS_NAME = "CKoltWeatherScanReqData";
    struct SData
    {
        CKoltWeatherLoopSyncData::SData Sync;
        uint32_t ScanAttrib;  // CKoltWeatherScanAttrib
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CKoltWeatherScanReqData::SData) == 12);
static_assert(offsetof(CKoltWeatherScanReqData::SData, ScanAttrib) == 8);

class CKoltWeatherStartData : public TPayloadStruct<CKoltWeatherStartData>
{
public:
    static constexpr const char* CLASS_NAME = "CKoltWeatherStartData";
    struct SData
    {
        CKoltWeatherLoopSyncData::SData Sync;
        uint32_t LogInterval;  // CSlmWeatherLogInterval
        uint32_t ScanAttrib;   // CKoltWeatherScanAttrib
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CKoltWeatherStartData::SData) == 16);
static_assert(offsetof(CKoltWeatherStartData::SData, LogInterval) == 8);
static_assert(offsetof(CKoltWeatherStartData::SData, ScanAttrib) == 12);

// Internal to the remote service: its weather manager to its SDI-12 thread.
class CKoltWeatherSdi12InitData : public TPayloadStruct<CKoltWeatherSdi12InitData>
{
public:
    static constexpr const char* CLASS_NAME = "CKoltWeatherSdi12InitData";
    struct SData
    {
        uint32_t ScanAttrib;        // CKoltWeatherScanAttrib
        uint32_t LogIntervalMs;
        uint32_t MeasurementStart;  // CBoolean
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CKoltWeatherSdi12InitData::SData) == 12);
static_assert(offsetof(CKoltWeatherSdi12InitData::SData, LogIntervalMs) == 4);
static_assert(offsetof(CKoltWeatherSdi12InitData::SData, MeasurementStart) == 8);

class CKoltWeatherSDI12AccessoryStart : public TPayloadStruct<CKoltWeatherSDI12AccessoryStart>
{
public:
    static constexpr const char* CLASS_NAME = "CKoltWeatherSDI12AccessoryStart";
    struct SData
    {
        uint32_t LogIntervalMs;
        uint32_t IntervalChanged;  // CBoolean
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CKoltWeatherSDI12AccessoryStart::SData) == 8);
static_assert(offsetof(CKoltWeatherSDI12AccessoryStart::SData, IntervalChanged) == 4);

class CWeatherAccessoryScanData : public TPayloadStruct<CWeatherAccessoryScanData>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherAccessoryScanData";
    struct SData
    {
        uint32_t LogInterval;  // CSlmWeatherLogInterval
        uint32_t Pin2;         // CM8DigiIoPin2
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherAccessoryScanData::SData) == 8);
static_assert(offsetof(CWeatherAccessoryScanData::SData, Pin2) == 4);

class CWeatherStationConnectionStatus : public TPayloadStruct<CWeatherStationConnectionStatus>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherStationConnectionStatus";
    struct SData
    {
        uint32_t Status;  // CWeatherSensorConnectionStatus
        uint32_t NumOfSensors;
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherStationConnectionStatus::SData) == 8);
static_assert(offsetof(CWeatherStationConnectionStatus::SData, NumOfSensors) == 4);

class CWeatherConnectionStatus : public TPayloadStruct<CWeatherConnectionStatus>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherConnectionStatus";
    struct SData
    {
        CKoltWeatherLoopSyncData::SData Sync;
        CWeatherStationConnectionStatus::SData ConnectionStatus;
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherConnectionStatus::SData) == 16);
static_assert(offsetof(CWeatherConnectionStatus::SData, ConnectionStatus) == 8);

// Minimum, average and maximum: the value-type letters "n", "m" and "x" of
// the stations' messages.
class CWeatherWindDataValues : public TPayloadStruct<CWeatherWindDataValues>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherWindDataValues";
    static constexpr int32_t DIRECTION_UNDEFINED = 0x7FFFFFFF;
    struct SData
    {
        float SpeedMin;
        float SpeedAvg;
        float SpeedMax;
        int32_t DirectionMin;  // whole degrees
        int32_t DirectionAvg;
        int32_t DirectionMax;
    };
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherWindDataValues::SData) == 24);
static_assert(offsetof(CWeatherWindDataValues::SData, SpeedAvg) == 4);
static_assert(offsetof(CWeatherWindDataValues::SData, SpeedMax) == 8);
static_assert(offsetof(CWeatherWindDataValues::SData, DirectionMin) == 12);
static_assert(offsetof(CWeatherWindDataValues::SData, DirectionAvg) == 16);
static_assert(offsetof(CWeatherWindDataValues::SData, DirectionMax) == 20);

class CWeatherWindUnits : public TPayloadStruct<CWeatherWindUnits>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherWindUnits";
    struct SData
    {
        uint32_t SpeedUnit;      // CUnitSetWindSpeed
        uint32_t DirectionUnit;  // CUnitSetWindDirection: one member
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherWindUnits::SData) == 8);
static_assert(offsetof(CWeatherWindUnits::SData, DirectionUnit) == 4);

class CWeatherWindData : public TPayloadStruct<CWeatherWindData>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherWindData";
    struct SData
    {
        CWeatherWindDataValues::SData Values;
        CWeatherWindUnits::SData Units;
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherWindData::SData) == 32);
static_assert(offsetof(CWeatherWindData::SData, Units) == 24);

class CWeatherPtuDataValues : public TPayloadStruct<CWeatherPtuDataValues>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherPtuDataValues";
    struct SData
    {
        float Temperature;
        float RelHumidity;
        float AirPressure;
        uint32_t Reserved;  // never written
    };
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherPtuDataValues::SData) == 16);
static_assert(offsetof(CWeatherPtuDataValues::SData, RelHumidity) == 4);
static_assert(offsetof(CWeatherPtuDataValues::SData, AirPressure) == 8);
static_assert(offsetof(CWeatherPtuDataValues::SData, Reserved) == 12);

class CWeatherPtuUnits : public TPayloadStruct<CWeatherPtuUnits>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherPtuUnits";
    struct SData
    {
        uint32_t TemperatureUnit;  // CUnitSetTemperature
        uint32_t RelHumidityUnit;  // CUnitSetRelHumidity: one member
        uint32_t AirPressureUnit;  // CUnitSetAirPressure: one member
        uint32_t Reserved;         // never written, never converted
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherPtuUnits::SData) == 16);
static_assert(offsetof(CWeatherPtuUnits::SData, RelHumidityUnit) == 4);
static_assert(offsetof(CWeatherPtuUnits::SData, AirPressureUnit) == 8);
static_assert(offsetof(CWeatherPtuUnits::SData, Reserved) == 12);

class CWeatherPtuData : public TPayloadStruct<CWeatherPtuData>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherPtuData";
    struct SData
    {
        CWeatherPtuDataValues::SData Values;
        CWeatherPtuUnits::SData Units;
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherPtuData::SData) == 32);
static_assert(offsetof(CWeatherPtuData::SData, Units) == 16);

class CWeatherPrecipitationDataValues : public TPayloadStruct<CWeatherPrecipitationDataValues>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherPrecipitationDataValues";
    struct SData
    {
        float RainIntensity;
        float HailIntensity;
    };
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherPrecipitationDataValues::SData) == 8);
static_assert(offsetof(CWeatherPrecipitationDataValues::SData, HailIntensity) == 4);

class CWeatherPrecipitationUnits : public TPayloadStruct<CWeatherPrecipitationUnits>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherPrecipitationUnits";
    struct SData
    {
        uint32_t RainIntensityUnit;  // CUnitSetRainIntensity
        uint32_t HailIntensityUnit;  // CUnitSetHailIntensity
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherPrecipitationUnits::SData) == 8);
static_assert(offsetof(CWeatherPrecipitationUnits::SData, HailIntensityUnit) == 4);

class CWeatherPrecipitationData : public TPayloadStruct<CWeatherPrecipitationData>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherPrecipitationData";
    struct SData
    {
        CWeatherPrecipitationDataValues::SData Values;
        CWeatherPrecipitationUnits::SData Units;
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherPrecipitationData::SData) == 16);
static_assert(offsetof(CWeatherPrecipitationData::SData, Units) == 8);

class CWeatherRainScoreDataValues : public TPayloadStruct<CWeatherRainScoreDataValues>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherRainScoreDataValues";
    struct SData
    {
        float RainScore;
    };
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherRainScoreDataValues::SData) == 4);

class CWeatherRainScoreUnits : public TPayloadStruct<CWeatherRainScoreUnits>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherRainScoreUnits";
    struct SData
    {
        uint32_t RainScoreUnit;  // CUnitSetRainScore
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherRainScoreUnits::SData) == 4);

class CWeatherRainScoreData : public TPayloadStruct<CWeatherRainScoreData>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherRainScoreData";
    struct SData
    {
        CWeatherRainScoreDataValues::SData Values;
        CWeatherRainScoreUnits::SData Units;
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherRainScoreData::SData) == 8);
static_assert(offsetof(CWeatherRainScoreData::SData, Units) == 4);

// The optional groups of a station; the wind values are always there.
class CWeatherExtCapData : public TPayloadStruct<CWeatherExtCapData>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherExtCapData";
    struct SData
    {
        uint32_t HasPtu;            // CBoolean
        uint32_t HasTemperature;    // CBoolean: the temperature alone
        uint32_t HasPrecipitation;  // CBoolean
        uint32_t HasRainScore;      // CBoolean
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherExtCapData::SData) == 16);
static_assert(offsetof(CWeatherExtCapData::SData, HasTemperature) == 4);
static_assert(offsetof(CWeatherExtCapData::SData, HasPrecipitation) == 8);
static_assert(offsetof(CWeatherExtCapData::SData, HasRainScore) == 12);

class CWeatherSensorDescr : public TPayloadStruct<CWeatherSensorDescr>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherSensorDescr";
    struct SData
    {
        uint32_t Interface;  // CWeatherSensorInterface
        uint32_t Address;    // SDI-12 address; 0 for a USB station
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherSensorDescr::SData) == 8);
static_assert(offsetof(CWeatherSensorDescr::SData, Address) == 4);

class CWeatherSensorDataUnits : public TPayloadStruct<CWeatherSensorDataUnits>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherSensorDataUnits";
    struct SData
    {
        CWeatherWindUnits::SData Wind;
        CWeatherPtuUnits::SData Ptu;
        CWeatherPrecipitationUnits::SData Precipitation;
        CWeatherRainScoreUnits::SData RainScore;
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherSensorDataUnits::SData) == 36);
static_assert(offsetof(CWeatherSensorDataUnits::SData, Ptu) == 8);
static_assert(offsetof(CWeatherSensorDataUnits::SData, Precipitation) == 24);
static_assert(offsetof(CWeatherSensorDataUnits::SData, RainScore) == 32);

// The reading of one station.
class CSensorWeatherData : public TPayloadStruct<CSensorWeatherData>
{
public:
    static constexpr const char* CLASS_NAME = "CSensorWeatherData";
    struct SData
    {
        CWeatherSensorDescr::SData Descr;
        CWeatherWindData::SData Wind;
        CWeatherPtuData::SData Ptu;
        CWeatherPrecipitationData::SData Precipitation;
        CWeatherRainScoreData::SData RainScore;
        CWeatherExtCapData::SData ExtCap;
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CSensorWeatherData::SData) == 112);
static_assert(offsetof(CSensorWeatherData::SData, Wind) == 8);
static_assert(offsetof(CSensorWeatherData::SData, Ptu) == 40);
static_assert(offsetof(CSensorWeatherData::SData, Precipitation) == 72);
static_assert(offsetof(CSensorWeatherData::SData, RainScore) == 88);
static_assert(offsetof(CSensorWeatherData::SData, ExtCap) == 96);

class CWeatherSensorListEntry : public TPayloadStruct<CWeatherSensorListEntry>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherSensorListEntry";
    struct SData
    {
        uint32_t SensorType;  // CWeatherSensorType
        CWeatherSensorDescr::SData Descr;
        CWeatherSensorDataUnits::SData Units;
        CWeatherExtCapData::SData ExtCap;
        char SerialNumber[32];  // at most 31 characters
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherSensorListEntry::SData) == 96);
static_assert(offsetof(CWeatherSensorListEntry::SData, Descr) == 4);
static_assert(offsetof(CWeatherSensorListEntry::SData, Units) == 12);
static_assert(offsetof(CWeatherSensorListEntry::SData, ExtCap) == 48);
static_assert(offsetof(CWeatherSensorListEntry::SData, SerialNumber) == 64);

// USB stations first, then SDI-12 stations; zero-filled before it is built.
class CWeatherSensorsList : public TPayloadStruct<CWeatherSensorsList>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherSensorsList";
    static constexpr unsigned int MAX_SENSORS = 5;
    struct SData
    {
        uint32_t NumOfSensors;
        uint32_t Padding;
        CWeatherSensorListEntry::SData Sensors[MAX_SENSORS];
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherSensorsList::SData) == 488);
static_assert(offsetof(CWeatherSensorsList::SData, Padding) == 4);
static_assert(offsetof(CWeatherSensorsList::SData, Sensors) == 8);

// A reading of all stations, in the order of the station list.
class CWeatherData : public TPayloadStruct<CWeatherData>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherData";
    struct SData
    {
        int64_t Timestamp;  // the remote service's monotonic clock, microseconds
        uint32_t NumOfEntries;
        uint32_t NumOfValid;  // entries whose station answered
        uint32_t LogIntervalMs;
        CSensorWeatherData::SData Sensors[CWeatherSensorsList::MAX_SENSORS];
        uint32_t Padding;
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherData::SData) == 584);
static_assert(offsetof(CWeatherData::SData, NumOfEntries) == 8);
static_assert(offsetof(CWeatherData::SData, NumOfValid) == 12);
static_assert(offsetof(CWeatherData::SData, LogIntervalMs) == 16);
static_assert(offsetof(CWeatherData::SData, Sensors) == 20);
static_assert(offsetof(CWeatherData::SData, Padding) == 580);

class CWeatherListAndData : public TPayloadStruct<CWeatherListAndData>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherListAndData";
    struct SData
    {
        CKoltWeatherLoopSyncData::SData Sync;  // copied from the request
        CWeatherSensorsList::SData SensorsList;
        CWeatherData::SData WeatherData;
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
    void convertFloatUndefToNan(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CWeatherListAndData::SData) == 1080);
static_assert(offsetof(CWeatherListAndData::SData, SensorsList) == 8);
static_assert(offsetof(CWeatherListAndData::SData, WeatherData) == 496);

// Never leaves the measurement program: the level meter's request with the
// remote service's answer copied behind its first three words.
class CRecordingWeatherData : public TPayloadStruct<CRecordingWeatherData>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingWeatherData";
    struct SData
    {
        uint32_t ElapsedMs;   // measurement time of the reading
        uint32_t TimerValue;  // the level meter timer, ms
        uint32_t LogIntervalMs;
        uint32_t Padding;
        CWeatherListAndData::SData ListAndData;
    };
    void getIdFromEnum(void* pData, unsigned int size) const override;
    void getEnumFromId(void* pData, unsigned int size) const override;
};
static_assert(sizeof(CRecordingWeatherData::SData) == 1096);
static_assert(offsetof(CRecordingWeatherData::SData, TimerValue) == 4);
static_assert(offsetof(CRecordingWeatherData::SData, LogIntervalMs) == 8);
static_assert(offsetof(CRecordingWeatherData::SData, Padding) == 12);
static_assert(offsetof(CRecordingWeatherData::SData, ListAndData) == 16);

extern const CKoltWeatherLoopSyncData KoltWeatherLoopSyncData;
extern const CKoltWeatherScanReqData KoltWeatherScanReqData;
extern const CKoltWeatherStartData KoltWeatherStartData;
extern const CKoltWeatherSdi12InitData KoltWeatherSdi12InitData;
extern const CKoltWeatherSDI12AccessoryStart KoltWeatherSDI12AccessoryStart;
extern const CWeatherAccessoryScanData WeatherAccessoryScanData;
extern const CWeatherStationConnectionStatus WeatherStationConnectionStatus;
extern const CWeatherConnectionStatus WeatherConnectionStatus;
extern const CWeatherWindDataValues WeatherWindDataValues;
extern const CWeatherWindUnits WeatherWindUnits;
extern const CWeatherWindData WeatherWindData;
extern const CWeatherPtuDataValues WeatherPtuDataValues;
extern const CWeatherPtuUnits WeatherPtuUnits;
extern const CWeatherPtuData WeatherPtuData;
extern const CWeatherPrecipitationDataValues WeatherPrecipitationDataValues;
extern const CWeatherPrecipitationUnits WeatherPrecipitationUnits;
extern const CWeatherPrecipitationData WeatherPrecipitationData;
extern const CWeatherRainScoreDataValues WeatherRainScoreDataValues;
extern const CWeatherRainScoreUnits WeatherRainScoreUnits;
extern const CWeatherRainScoreData WeatherRainScoreData;
extern const CWeatherExtCapData WeatherExtCapData;
extern const CWeatherSensorDescr WeatherSensorDescr;
extern const CWeatherSensorDataUnits WeatherSensorDataUnits;
extern const CSensorWeatherData SensorWeatherData;
extern const CWeatherSensorListEntry WeatherSensorListEntry;
extern const CWeatherSensorsList WeatherSensorsList;
extern const CWeatherData WeatherData;
extern const CWeatherListAndData WeatherListAndData;
extern const CRecordingWeatherData RecordingWeatherData;
}  // namespace Qor_Engine
