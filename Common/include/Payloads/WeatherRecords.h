/*
 * Defines the byte layout of the weather records and tells a visitor which of their members need
 * converting. Each class pairs a plain SData struct with a static fields() template that reports
 * enumerated members through member(), floats that may be undefined through undefined() and nested
 * records through record(). The first EConv argument goes with the enum conversion, the second
 * with the float conversion. Small value and unit records come first and are nested by value into
 * the station, list and reading records, so the order of declarations matters. The static_asserts
 * stop the compile when a change moves a member or alters a size.
 */
#pragma once
// Records of the weather-station accessory: the requests and answers that the
// measurement program exchanges with the remote service (which drives the
// stations), the value groups of one station with their units, the station
// list and a reading of all stations. A value a station has not delivered is
// -0.0, or 0x7FFFFFFF for the integer wind directions.

#include "PayloadStruct.h"
#include "Payloads/RecordingSetup.h"
#include "ValueSets/Units.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// Matches an answer of the remote service to its request: the service copies
// the request's 8 bytes unchanged into the front of its answer.
class CKoltWeatherLoopSyncData : public TFieldStruct<CKoltWeatherLoopSyncData, EConv::FIELDS, EConv::EMPTY>
{
public:
    // The text has to be kept equal to the class name by hand, as the compiler does not compare
    // the two.
    static constexpr const char* CLASS_NAME = "CKoltWeatherLoopSyncData";
    // Fixed-width members without virtual functions keep the struct standard-layout, which the
    // offsetof checks below rely on.
    struct SData
    {
        // A plain number that is absent from fields(), so conversion leaves it as the requester
        // wrote it.
        uint32_t TransactionId;
        uint16_t SyncId;  // CKoltWeatherSyncId
        uint16_t OpCode;  // CKoltWeatherSyncOpCode; 0 in a request
    };
    // Static and given the data as an argument, so it works on any buffer that holds an SData. The
    // reference is not const because the visitor may write through it. A member that is not named
    // here is never seen by the visitor.
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // These two codes are 16 bits wide while the enumerated members of the other records are
        // 32 bits, so the visitor's member() has to accept both.
        v.member(KoltWeatherSyncId, d.SyncId);
        v.member(KoltWeatherSyncOpCode, d.OpCode);
    }
};
// The declaration has to stand before the classes that nest this record. Their fields() templates
// name the object, and since it does not depend on the template parameter, the compiler looks it
// up where the template is defined.
extern const CKoltWeatherLoopSyncData KoltWeatherLoopSyncData;
// 4 + 2 + 2 = 8 bytes without a gap. A changed member type fails here at compile time instead of
// shifting the records that both sides exchange.
static_assert(sizeof(CKoltWeatherLoopSyncData::SData) == 8);
static_assert(offsetof(CKoltWeatherLoopSyncData::SData, SyncId) == 4);
static_assert(offsetof(CKoltWeatherLoopSyncData::SData, OpCode) == 6);

// Adds the scan attributes to the sync block. The second argument is FIELDS although neither part
// holds a float, so the float pass exists for this record but changes nothing.
class CKoltWeatherScanReqData : public TFieldStruct<CKoltWeatherScanReqData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CKoltWeatherScanReqData";
    struct SData
    {
        // Must stay the first member: an answer repeats the first 8 bytes of the request, and a
        // member placed in front would break the matching.
        CKoltWeatherLoopSyncData::SData Sync;
        uint32_t ScanAttrib;  // CKoltWeatherScanAttrib
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Hands the block to its own converter instead of naming its members again, so a new sync
        // code needs adding in one record and not in each request.
        v.record(KoltWeatherLoopSyncData, d.Sync);
        v.member(KoltWeatherScanAttrib, d.ScanAttrib);
    }
};
extern const CKoltWeatherScanReqData KoltWeatherScanReqData;
static_assert(sizeof(CKoltWeatherScanReqData::SData) == 12);
static_assert(offsetof(CKoltWeatherScanReqData::SData, ScanAttrib) == 8);

// Holds what a scan request holds plus a log interval. The interval comes first, so ScanAttrib
// lies at 12 here and at 8 in the scan request; past the sync block the two layouts cannot be read
// as each other.
class CKoltWeatherStartData : public TFieldStruct<CKoltWeatherStartData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CKoltWeatherStartData";
    struct SData
    {
        CKoltWeatherLoopSyncData::SData Sync;
        uint32_t LogInterval;  // CSlmWeatherLogInterval
        uint32_t ScanAttrib;   // CKoltWeatherScanAttrib
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(KoltWeatherLoopSyncData, d.Sync);
        v.member(SlmWeatherLogInterval, d.LogInterval);
        v.member(KoltWeatherScanAttrib, d.ScanAttrib);
    }
};
extern const CKoltWeatherStartData KoltWeatherStartData;
static_assert(sizeof(CKoltWeatherStartData::SData) == 16);
static_assert(offsetof(CKoltWeatherStartData::SData, LogInterval) == 8);
static_assert(offsetof(CKoltWeatherStartData::SData, ScanAttrib) == 12);

// Internal to the remote service: its weather manager to its SDI-12 thread.
class CKoltWeatherSdi12InitData : public TFieldStruct<CKoltWeatherSdi12InitData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CKoltWeatherSdi12InitData";
    struct SData
    {
        uint32_t ScanAttrib;        // CKoltWeatherScanAttrib
        // Milliseconds as a plain number, hence absent from fields(). The start request carries
        // its interval as an enumerated choice instead.
        uint32_t LogIntervalMs;
        uint32_t MeasurementStart;  // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(KoltWeatherScanAttrib, d.ScanAttrib);
        v.member(Boolean, d.MeasurementStart);
    }
};
extern const CKoltWeatherSdi12InitData KoltWeatherSdi12InitData;
static_assert(sizeof(CKoltWeatherSdi12InitData::SData) == 12);
static_assert(offsetof(CKoltWeatherSdi12InitData::SData, LogIntervalMs) == 4);
static_assert(offsetof(CKoltWeatherSdi12InitData::SData, MeasurementStart) == 8);

// Carries the interval in milliseconds with a flag, and the flag is the one member that gets
// converted. There is no sync block, so this record has no TransactionId to match it by.
class CKoltWeatherSDI12AccessoryStart : public TFieldStruct<CKoltWeatherSDI12AccessoryStart, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CKoltWeatherSDI12AccessoryStart";
    struct SData
    {
        uint32_t LogIntervalMs;
        uint32_t IntervalChanged;  // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.IntervalChanged);
    }
};
extern const CKoltWeatherSDI12AccessoryStart KoltWeatherSDI12AccessoryStart;
static_assert(sizeof(CKoltWeatherSDI12AccessoryStart::SData) == 8);
static_assert(offsetof(CKoltWeatherSDI12AccessoryStart::SData, IntervalChanged) == 4);

// Both members are enumerated, so the whole record changes form in a conversion.
// CRecordingWeatherStartData opens with the same two members in the same order.
class CWeatherAccessoryScanData : public TFieldStruct<CWeatherAccessoryScanData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherAccessoryScanData";
    struct SData
    {
        uint32_t LogInterval;  // CSlmWeatherLogInterval
        uint32_t Pin2;         // CM8DigiIoPin2
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(SlmWeatherLogInterval, d.LogInterval);
        v.member(M8DigiIoPin2, d.Pin2);
    }
};
extern const CWeatherAccessoryScanData WeatherAccessoryScanData;
static_assert(sizeof(CWeatherAccessoryScanData::SData) == 8);
static_assert(offsetof(CWeatherAccessoryScanData::SData, Pin2) == 4);

// Can be used alone or nested behind the sync block in CWeatherConnectionStatus.
class CWeatherStationConnectionStatus : public TFieldStruct<CWeatherStationConnectionStatus, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherStationConnectionStatus";
    struct SData
    {
        uint32_t Status;  // CWeatherSensorConnectionStatus
        // A count, not an enumerated value, so it is not passed to the visitor.
        uint32_t NumOfSensors;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(WeatherSensorConnectionStatus, d.Status);
    }
};
extern const CWeatherStationConnectionStatus WeatherStationConnectionStatus;
static_assert(sizeof(CWeatherStationConnectionStatus::SData) == 8);
static_assert(offsetof(CWeatherStationConnectionStatus::SData, NumOfSensors) == 4);

// Starts with the sync block, so an answer can be matched to its request before the status at
// offset 8 is read.
class CWeatherConnectionStatus : public TFieldStruct<CWeatherConnectionStatus, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherConnectionStatus";
    struct SData
    {
        CKoltWeatherLoopSyncData::SData Sync;
        CWeatherStationConnectionStatus::SData ConnectionStatus;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(KoltWeatherLoopSyncData, d.Sync);
        v.record(WeatherStationConnectionStatus, d.ConnectionStatus);
    }
};
extern const CWeatherConnectionStatus WeatherConnectionStatus;
static_assert(sizeof(CWeatherConnectionStatus::SData) == 16);
static_assert(offsetof(CWeatherConnectionStatus::SData, ConnectionStatus) == 8);

// Minimum, average and maximum: the value-type letters "n", "m" and "x" of
// the stations' messages.
class CWeatherWindDataValues : public TFieldStruct<CWeatherWindDataValues, EConv::EMPTY, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherWindDataValues";
    // The largest int32_t value, 2147483647, far above any direction in whole degrees. Test for it
    // before calculating: adding 180 to it would overflow the signed type, which is undefined
    // behaviour.
    static constexpr int32_t DIRECTION_UNDEFINED = 0x7FFFFFFF;
    struct SData
    {
        // The marker -0.0 compares equal to 0.0, so a comparison with zero cannot tell calm air
        // from a missing value. Test the sign bit, or run the float pass and test for NaN.
        float SpeedMin;
        float SpeedAvg;
        float SpeedMax;
        int32_t DirectionMin;  // whole degrees
        int32_t DirectionAvg;
        int32_t DirectionMax;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Names the floats alone. The directions are left out because an integer cannot hold NaN;
        // they keep DIRECTION_UNDEFINED.
        v.undefined(d.SpeedMin);
        v.undefined(d.SpeedAvg);
        v.undefined(d.SpeedMax);
    }
};
extern const CWeatherWindDataValues WeatherWindDataValues;
static_assert(sizeof(CWeatherWindDataValues::SData) == 24);
static_assert(offsetof(CWeatherWindDataValues::SData, SpeedAvg) == 4);
static_assert(offsetof(CWeatherWindDataValues::SData, SpeedMax) == 8);
static_assert(offsetof(CWeatherWindDataValues::SData, DirectionMin) == 12);
static_assert(offsetof(CWeatherWindDataValues::SData, DirectionAvg) == 16);
static_assert(offsetof(CWeatherWindDataValues::SData, DirectionMax) == 20);

// Units are separate from the values, so the station list can carry them without a reading,
// through CWeatherSensorDataUnits.
class CWeatherWindUnits : public TFieldStruct<CWeatherWindUnits, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherWindUnits";
    struct SData
    {
        uint32_t SpeedUnit;      // CUnitSetWindSpeed
        uint32_t DirectionUnit;  // CUnitSetWindDirection: one member
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(UnitSetWindSpeed, d.SpeedUnit);
        v.member(UnitSetWindDirection, d.DirectionUnit);
    }
};
extern const CWeatherWindUnits WeatherWindUnits;
static_assert(sizeof(CWeatherWindUnits::SData) == 8);
static_assert(offsetof(CWeatherWindUnits::SData, DirectionUnit) == 4);

// Each part takes part in one pass, Values in the float pass and Units in the enum pass. That is
// why both arguments are FIELDS here while each part has one EMPTY.
class CWeatherWindData : public TFieldStruct<CWeatherWindData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherWindData";
    struct SData
    {
        CWeatherWindDataValues::SData Values;
        CWeatherWindUnits::SData Units;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(WeatherWindDataValues, d.Values);
        v.record(WeatherWindUnits, d.Units);
    }
};
extern const CWeatherWindData WeatherWindData;
// 24 bytes of values + 8 bytes of units = 32.
static_assert(sizeof(CWeatherWindData::SData) == 32);
static_assert(offsetof(CWeatherWindData::SData, Units) == 24);

// Three floats and a spare word. One value can be undefined while the others are delivered, for
// example with a station that measures the temperature alone.
class CWeatherPtuDataValues : public TFieldStruct<CWeatherPtuDataValues, EConv::EMPTY, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherPtuDataValues";
    struct SData
    {
        float Temperature;
        float RelHumidity;
        float AirPressure;
        // It still counts in the layout: without it the values would take 12 bytes and Units in
        // CWeatherPtuData would move from 16 to 12.
        uint32_t Reserved;  // never written
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Temperature);
        v.undefined(d.RelHumidity);
        v.undefined(d.AirPressure);
    }
};
extern const CWeatherPtuDataValues WeatherPtuDataValues;
static_assert(sizeof(CWeatherPtuDataValues::SData) == 16);
static_assert(offsetof(CWeatherPtuDataValues::SData, RelHumidity) == 4);
static_assert(offsetof(CWeatherPtuDataValues::SData, AirPressure) == 8);
static_assert(offsetof(CWeatherPtuDataValues::SData, Reserved) == 12);

// Each unit lies at the same offset as its value in CWeatherPtuDataValues: temperature at 0,
// humidity at 4, pressure at 8, the spare word at 12.
class CWeatherPtuUnits : public TFieldStruct<CWeatherPtuUnits, EConv::FIELDS, EConv::EMPTY>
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
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Reserved is not reported, since there is no value set in which the visitor could look it
        // up.
        v.member(UnitSetTemperature, d.TemperatureUnit);
        v.member(UnitSetRelHumidity, d.RelHumidityUnit);
        v.member(UnitSetAirPressure, d.AirPressureUnit);
    }
};
extern const CWeatherPtuUnits WeatherPtuUnits;
static_assert(sizeof(CWeatherPtuUnits::SData) == 16);
static_assert(offsetof(CWeatherPtuUnits::SData, RelHumidityUnit) == 4);
static_assert(offsetof(CWeatherPtuUnits::SData, AirPressureUnit) == 8);
static_assert(offsetof(CWeatherPtuUnits::SData, Reserved) == 12);

// Takes 16 + 16 = 32 bytes in each reading, even for a station that delivers none of these values.
class CWeatherPtuData : public TFieldStruct<CWeatherPtuData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherPtuData";
    struct SData
    {
        CWeatherPtuDataValues::SData Values;
        CWeatherPtuUnits::SData Units;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(WeatherPtuDataValues, d.Values);
        v.record(WeatherPtuUnits, d.Units);
    }
};
extern const CWeatherPtuData WeatherPtuData;
static_assert(sizeof(CWeatherPtuData::SData) == 32);
static_assert(offsetof(CWeatherPtuData::SData, Units) == 16);

// The two intensities can be undefined independently of each other. A dry period is a delivered
// 0.0 and not the marker.
class CWeatherPrecipitationDataValues : public TFieldStruct<CWeatherPrecipitationDataValues, EConv::EMPTY, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherPrecipitationDataValues";
    struct SData
    {
        float RainIntensity;
        float HailIntensity;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.RainIntensity);
        v.undefined(d.HailIntensity);
    }
};
extern const CWeatherPrecipitationDataValues WeatherPrecipitationDataValues;
static_assert(sizeof(CWeatherPrecipitationDataValues::SData) == 8);
static_assert(offsetof(CWeatherPrecipitationDataValues::SData, HailIntensity) == 4);

class CWeatherPrecipitationUnits : public TFieldStruct<CWeatherPrecipitationUnits, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherPrecipitationUnits";
    struct SData
    {
        uint32_t RainIntensityUnit;  // CUnitSetRainIntensity
        uint32_t HailIntensityUnit;  // CUnitSetHailIntensity
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(UnitSetRainIntensity, d.RainIntensityUnit);
        v.member(UnitSetHailIntensity, d.HailIntensityUnit);
    }
};
extern const CWeatherPrecipitationUnits WeatherPrecipitationUnits;
static_assert(sizeof(CWeatherPrecipitationUnits::SData) == 8);
static_assert(offsetof(CWeatherPrecipitationUnits::SData, HailIntensityUnit) == 4);

// 8 bytes of values, then 8 bytes of units. Rain and hail can have different units, so a reader
// must take the unit word that belongs to the value.
class CWeatherPrecipitationData : public TFieldStruct<CWeatherPrecipitationData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherPrecipitationData";
    struct SData
    {
        CWeatherPrecipitationDataValues::SData Values;
        CWeatherPrecipitationUnits::SData Units;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(WeatherPrecipitationDataValues, d.Values);
        v.record(WeatherPrecipitationUnits, d.Units);
    }
};
extern const CWeatherPrecipitationData WeatherPrecipitationData;
static_assert(sizeof(CWeatherPrecipitationData::SData) == 16);
static_assert(offsetof(CWeatherPrecipitationData::SData, Units) == 8);

// A single float with the same split into values and units as the larger groups, so it nests and
// converts in the same way.
class CWeatherRainScoreDataValues : public TFieldStruct<CWeatherRainScoreDataValues, EConv::EMPTY, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherRainScoreDataValues";
    struct SData
    {
        float RainScore;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.RainScore);
    }
};
extern const CWeatherRainScoreDataValues WeatherRainScoreDataValues;
static_assert(sizeof(CWeatherRainScoreDataValues::SData) == 4);

class CWeatherRainScoreUnits : public TFieldStruct<CWeatherRainScoreUnits, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherRainScoreUnits";
    struct SData
    {
        uint32_t RainScoreUnit;  // CUnitSetRainScore
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(UnitSetRainScore, d.RainScoreUnit);
    }
};
extern const CWeatherRainScoreUnits WeatherRainScoreUnits;
static_assert(sizeof(CWeatherRainScoreUnits::SData) == 4);

// One value and its unit, 4 + 4 = 8 bytes, the smallest of the groups in a reading.
class CWeatherRainScoreData : public TFieldStruct<CWeatherRainScoreData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherRainScoreData";
    struct SData
    {
        CWeatherRainScoreDataValues::SData Values;
        CWeatherRainScoreUnits::SData Units;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(WeatherRainScoreDataValues, d.Values);
        v.record(WeatherRainScoreUnits, d.Units);
    }
};
extern const CWeatherRainScoreData WeatherRainScoreData;
static_assert(sizeof(CWeatherRainScoreData::SData) == 8);
static_assert(offsetof(CWeatherRainScoreData::SData, Units) == 4);

// The optional groups of a station; the wind values are always there.
class CWeatherExtCapData : public TFieldStruct<CWeatherExtCapData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherExtCapData";
    struct SData
    {
        // The flags tell which groups a station can deliver. Whether a particular value arrived is
        // told by the undefined marker in the value itself, so a reader may need both.
        uint32_t HasPtu;            // CBoolean
        // The temperature has no group of its own; it lies in the Temperature member of the PTU
        // values, next to humidity and pressure.
        uint32_t HasTemperature;    // CBoolean: the temperature alone
        uint32_t HasPrecipitation;  // CBoolean
        uint32_t HasRainScore;      // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.HasPtu);
        v.member(Boolean, d.HasTemperature);
        v.member(Boolean, d.HasPrecipitation);
        v.member(Boolean, d.HasRainScore);
    }
};
extern const CWeatherExtCapData WeatherExtCapData;
static_assert(sizeof(CWeatherExtCapData::SData) == 16);
static_assert(offsetof(CWeatherExtCapData::SData, HasTemperature) == 4);
static_assert(offsetof(CWeatherExtCapData::SData, HasPrecipitation) == 8);
static_assert(offsetof(CWeatherExtCapData::SData, HasRainScore) == 12);

// Describes how a station is reached. USB stations share the address 0, so two of them look the
// same here; the list entry adds the serial number.
class CWeatherSensorDescr : public TFieldStruct<CWeatherSensorDescr, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherSensorDescr";
    struct SData
    {
        uint32_t Interface;  // CWeatherSensorInterface
        uint32_t Address;    // SDI-12 address; 0 for a USB station
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Address is left out, since it is a number and has no value set.
        v.member(WeatherSensorInterface, d.Interface);
    }
};
extern const CWeatherSensorDescr WeatherSensorDescr;
static_assert(sizeof(CWeatherSensorDescr::SData) == 8);
static_assert(offsetof(CWeatherSensorDescr::SData, Address) == 4);

// The four unit records in the same order as the groups in CSensorWeatherData, but without the
// values between them. The offsets therefore differ: the rain score unit is at 32 here and at 88 +
// 4 = 92 in a reading.
class CWeatherSensorDataUnits : public TFieldStruct<CWeatherSensorDataUnits, EConv::FIELDS, EConv::FIELDS>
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
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(WeatherWindUnits, d.Wind);
        v.record(WeatherPtuUnits, d.Ptu);
        v.record(WeatherPrecipitationUnits, d.Precipitation);
        v.record(WeatherRainScoreUnits, d.RainScore);
    }
};
extern const CWeatherSensorDataUnits WeatherSensorDataUnits;
// 8 + 16 + 8 + 4 = 36 bytes.
static_assert(sizeof(CWeatherSensorDataUnits::SData) == 36);
static_assert(offsetof(CWeatherSensorDataUnits::SData, Ptu) == 8);
static_assert(offsetof(CWeatherSensorDataUnits::SData, Precipitation) == 24);
static_assert(offsetof(CWeatherSensorDataUnits::SData, RainScore) == 32);

// The reading of one station.
class CSensorWeatherData : public TFieldStruct<CSensorWeatherData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CSensorWeatherData";
    struct SData
    {
        // Ties the reading to its station; the list entry carries the same kind of description.
        CWeatherSensorDescr::SData Descr;
        CWeatherWindData::SData Wind;
        CWeatherPtuData::SData Ptu;
        CWeatherPrecipitationData::SData Precipitation;
        CWeatherRainScoreData::SData RainScore;
        // Repeats the flags kept in the list entry, so a reading can be interpreted without the
        // list at hand.
        CWeatherExtCapData::SData ExtCap;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(WeatherSensorDescr, d.Descr);
        v.record(WeatherWindData, d.Wind);
        v.record(WeatherPtuData, d.Ptu);
        v.record(WeatherPrecipitationData, d.Precipitation);
        v.record(WeatherRainScoreData, d.RainScore);
        v.record(WeatherExtCapData, d.ExtCap);
    }
};
extern const CSensorWeatherData SensorWeatherData;
// The offsets add up without gaps: 8 + 32 = 40, 40 + 32 = 72, 72 + 16 = 88, 88 + 8 = 96 and 96 +
// 16 = 112. In an array, one station follows the other every 112 bytes.
static_assert(sizeof(CSensorWeatherData::SData) == 112);
static_assert(offsetof(CSensorWeatherData::SData, Wind) == 8);
static_assert(offsetof(CSensorWeatherData::SData, Ptu) == 40);
static_assert(offsetof(CSensorWeatherData::SData, Precipitation) == 72);
static_assert(offsetof(CSensorWeatherData::SData, RainScore) == 88);
static_assert(offsetof(CSensorWeatherData::SData, ExtCap) == 96);

// What is known of a station apart from its readings: type, connection, units, capabilities and
// serial number. It has no floats, so the float pass leaves it as it is.
class CWeatherSensorListEntry : public TFieldStruct<CWeatherSensorListEntry, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherSensorListEntry";
    struct SData
    {
        uint32_t SensorType;  // CWeatherSensorType
        CWeatherSensorDescr::SData Descr;
        CWeatherSensorDataUnits::SData Units;
        CWeatherExtCapData::SData ExtCap;
        // The last byte is left for the terminating zero. Being text, the member is absent from
        // fields().
        char SerialNumber[32];  // at most 31 characters
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(WeatherSensorType, d.SensorType);
        v.record(WeatherSensorDescr, d.Descr);
        v.record(WeatherSensorDataUnits, d.Units);
        v.record(WeatherExtCapData, d.ExtCap);
    }
};
extern const CWeatherSensorListEntry WeatherSensorListEntry;
// 4 + 8 + 36 + 16 + 32 = 96 bytes.
static_assert(sizeof(CWeatherSensorListEntry::SData) == 96);
static_assert(offsetof(CWeatherSensorListEntry::SData, Descr) == 4);
static_assert(offsetof(CWeatherSensorListEntry::SData, Units) == 12);
static_assert(offsetof(CWeatherSensorListEntry::SData, ExtCap) == 48);
static_assert(offsetof(CWeatherSensorListEntry::SData, SerialNumber) == 64);

// USB stations first, then SDI-12 stations; zero-filled before it is built.
class CWeatherSensorsList : public TFieldStruct<CWeatherSensorsList, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherSensorsList";
    // Also sizes the array in CWeatherData, so list and reading hold equally many stations.
    // Raising it to 6 would add 96 bytes to the list and 112 to the reading; the checks here and
    // in the records that nest them would have to follow, and both sides of the exchange must use
    // the same value.
    static constexpr unsigned int MAX_SENSORS = 5;
    struct SData
    {
        uint32_t NumOfSensors;
        // Keeps Sensors at offset 8. Without this word the array would start at 4 and the list
        // would take 4 + 5 * 96 = 484 bytes.
        uint32_t Padding;
        CWeatherSensorListEntry::SData Sensors[MAX_SENSORS];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Passes the whole array, so the visitor's record() has to accept an array as well as a
        // single record. NumOfSensors is not considered.
        v.record(WeatherSensorListEntry, d.Sensors);
    }
};
extern const CWeatherSensorsList WeatherSensorsList;
static_assert(sizeof(CWeatherSensorsList::SData) == 488);
static_assert(offsetof(CWeatherSensorsList::SData, Padding) == 4);
static_assert(offsetof(CWeatherSensorsList::SData, Sensors) == 8);

// A reading of all stations, in the order of the station list.
class CWeatherData : public TFieldStruct<CWeatherData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherData";
    struct SData
    {
        // Suits intervals, not times of day: two readings whose values differ by 2500000 are 2.5
        // seconds apart. As the one 8-byte member it also sets the alignment of the records that
        // contain it.
        int64_t Timestamp;  // the remote service's monotonic clock, microseconds
        uint32_t NumOfEntries;
        // Can be lower than NumOfEntries, because a silent station keeps its place in the array.
        // Three stations with one not answering give 3 entries and 2 valid ones, so this count
        // must not be used as a loop limit.
        uint32_t NumOfValid;  // entries whose station answered
        uint32_t LogIntervalMs;
        CSensorWeatherData::SData Sensors[CWeatherSensorsList::MAX_SENSORS];
        // Fills the struct from 580 to 584, a multiple of the 8 bytes that int64_t may need.
        // Otherwise the compiler could add nameless bytes here.
        uint32_t Padding;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(SensorWeatherData, d.Sensors);
    }
};
extern const CWeatherData WeatherData;
static_assert(sizeof(CWeatherData::SData) == 584);
static_assert(offsetof(CWeatherData::SData, NumOfEntries) == 8);
static_assert(offsetof(CWeatherData::SData, NumOfValid) == 12);
static_assert(offsetof(CWeatherData::SData, LogIntervalMs) == 16);
// The station records need an alignment of 4 only, so the array can follow the three words
// directly: 8 + 3 * 4 = 20. It ends at 20 + 5 * 112 = 580.
static_assert(offsetof(CWeatherData::SData, Sensors) == 20);
static_assert(offsetof(CWeatherData::SData, Padding) == 580);

// Delivers the list together with a reading. Both arrays have the same order, so equal indexes
// mean the same station, and units or serial number can be taken from the list.
class CWeatherListAndData : public TFieldStruct<CWeatherListAndData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CWeatherListAndData";
    struct SData
    {
        CKoltWeatherLoopSyncData::SData Sync;  // copied from the request
        CWeatherSensorsList::SData SensorsList;
        // Has the same name as the converter object. In fields() the bare name means the converter
        // and d.WeatherData the data.
        CWeatherData::SData WeatherData;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(KoltWeatherLoopSyncData, d.Sync);
        v.record(WeatherSensorsList, d.SensorsList);
        v.record(WeatherData, d.WeatherData);
    }
};
extern const CWeatherListAndData WeatherListAndData;
static_assert(sizeof(CWeatherListAndData::SData) == 1080);
static_assert(offsetof(CWeatherListAndData::SData, SensorsList) == 8);
// 8 + 488 = 496 is a multiple of 8, so Timestamp is aligned without a gap. The total is 496 + 584
// = 1080.
static_assert(offsetof(CWeatherListAndData::SData, WeatherData) == 496);

// Never leaves the measurement program: the level meter's request with the
// remote service's answer copied behind its first three words.
class CRecordingWeatherData : public TFieldStruct<CRecordingWeatherData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingWeatherData";
    struct SData
    {
        uint32_t ElapsedMs;   // measurement time of the reading
        uint32_t TimerValue;  // the level meter timer, ms
        uint32_t LogIntervalMs;
        // Completes the three words to 16 bytes, so the nested record starts at a multiple of 8 as
        // its Timestamp may need.
        uint32_t Padding;
        // Holds the answer complete with its sync block. The first station's reading thus starts
        // at 16 + 496 + 20 = 532 bytes from the beginning of this record.
        CWeatherListAndData::SData ListAndData;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The second argument of this class is EMPTY, so the record takes part in the enum pass
        // alone. The float pass belongs to the nested CWeatherListAndData, which declares FIELDS
        // for it.
        v.record(WeatherListAndData, d.ListAndData);
    }
};
extern const CRecordingWeatherData RecordingWeatherData;
static_assert(sizeof(CRecordingWeatherData::SData) == 1096);
static_assert(offsetof(CRecordingWeatherData::SData, TimerValue) == 4);
static_assert(offsetof(CRecordingWeatherData::SData, LogIntervalMs) == 8);
static_assert(offsetof(CRecordingWeatherData::SData, Padding) == 12);
static_assert(offsetof(CRecordingWeatherData::SData, ListAndData) == 16);

// Never leaves the measurement program: starts or resumes the weather
// recording of a level-meter measurement.
class CRecordingWeatherStartData : public TFieldStruct<CRecordingWeatherStartData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingWeatherStartData";
    struct SData
    {
        uint32_t LogInterval;  // CSlmWeatherLogInterval
        uint32_t Pin2;         // CM8DigiIoPin2
        // Nested by value, so its size counts here: from offset 8 to the end are 2568 - 8 = 2560
        // bytes. A change to the setup record that alters its size also shows up in the size check
        // below.
        CRecordingSlmSetup::SData SlmSetup;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(SlmWeatherLogInterval, d.LogInterval);
        v.member(M8DigiIoPin2, d.Pin2);
        // The setup converts its own members through its own converter, so this list needs no
        // change when enumerated members are added there.
        v.record(RecordingSlmSetup, d.SlmSetup);
    }
};
extern const CRecordingWeatherStartData RecordingWeatherStartData;
static_assert(sizeof(CRecordingWeatherStartData::SData) == 2568);
static_assert(offsetof(CRecordingWeatherStartData::SData, Pin2) == 4);
static_assert(offsetof(CRecordingWeatherStartData::SData, SlmSetup) == 8);
}  // namespace Qor_Engine
