/*
 * Converts weather records in place, either swapping enumerated members between the program's enum
 * values and the ids of the exchanged form, or turning undefined floats into NaN. Every method
 * first has record() turn the raw pointer and size into a reference to its own SData. It then
 * converts its fields directly or passes nested records to the shared converter objects, so a call
 * on an outer record works its way down to single fields. The enum and float passes touch
 * different members and are called separately. The methods are const because they change the
 * caller's buffer, not the converter.
 */
#include "Payloads/WeatherRecords.h"

#include "ValueSets/Units.h"
#include "ValueSets/WeatherAccessoryIo.h"

namespace Qor_Engine
{
// A const object at namespace scope has internal linkage by default. The extern declarations in
// the header give these objects external linkage, so other source files can link to the same
// converters.
const CKoltWeatherLoopSyncData KoltWeatherLoopSyncData;
const CKoltWeatherScanReqData KoltWeatherScanReqData;
const CKoltWeatherStartData KoltWeatherStartData;
const CKoltWeatherSdi12InitData KoltWeatherSdi12InitData;
const CKoltWeatherSDI12AccessoryStart KoltWeatherSDI12AccessoryStart;
const CWeatherAccessoryScanData WeatherAccessoryScanData;
const CWeatherStationConnectionStatus WeatherStationConnectionStatus;
const CWeatherConnectionStatus WeatherConnectionStatus;
const CWeatherWindDataValues WeatherWindDataValues;
const CWeatherWindUnits WeatherWindUnits;
const CWeatherWindData WeatherWindData;
const CWeatherPtuDataValues WeatherPtuDataValues;
const CWeatherPtuUnits WeatherPtuUnits;
const CWeatherPtuData WeatherPtuData;
const CWeatherPrecipitationDataValues WeatherPrecipitationDataValues;
const CWeatherPrecipitationUnits WeatherPrecipitationUnits;
const CWeatherPrecipitationData WeatherPrecipitationData;
const CWeatherRainScoreDataValues WeatherRainScoreDataValues;
const CWeatherRainScoreUnits WeatherRainScoreUnits;
const CWeatherRainScoreData WeatherRainScoreData;
const CWeatherExtCapData WeatherExtCapData;
const CWeatherSensorDescr WeatherSensorDescr;
const CWeatherSensorDataUnits WeatherSensorDataUnits;
const CSensorWeatherData SensorWeatherData;
const CWeatherSensorListEntry WeatherSensorListEntry;
const CWeatherSensorsList WeatherSensorsList;
const CWeatherData WeatherData;
const CWeatherListAndData WeatherListAndData;
const CRecordingWeatherData RecordingWeatherData;

// Exchange and synchronisation.

void CKoltWeatherLoopSyncData::getIdFromEnum(void* pData, unsigned int size) const
{
    // The reference leads into the caller's buffer, so the converted values overwrite the
    // originals. A second call on the same buffer would take ids for enum values.
    SData& d = record(pData, size, "getIdFromEnum");
    // TransactionId is a plain number and is left alone; just the two 16-bit codes belong to a
    // value set.
    toWire(KoltWeatherSyncId, d.SyncId);
    toWire(KoltWeatherSyncOpCode, d.OpCode);
}
void CKoltWeatherLoopSyncData::getEnumFromId(void* pData, unsigned int size) const
{
    // Reverses getIdFromEnum on the same two members. Both methods have to name the same members,
    // otherwise a round trip would leave one of them in the exchanged form.
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(KoltWeatherSyncId, d.SyncId);
    fromWire(KoltWeatherSyncOpCode, d.OpCode);
}

void CKoltWeatherScanReqData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // The nested converter gets the size of its own 8-byte block. Passing on the outer size would
    // hand it 12 where its SData has 8.
    KoltWeatherLoopSyncData.getIdFromEnum(&d.Sync, sizeof(d.Sync));
    toWire(KoltWeatherScanAttrib, d.ScanAttrib);
}
void CKoltWeatherScanReqData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    KoltWeatherLoopSyncData.getEnumFromId(&d.Sync, sizeof(d.Sync));
    fromWire(KoltWeatherScanAttrib, d.ScanAttrib);
}
void CKoltWeatherScanReqData::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    // No member of the request is a float, so the reference is dropped and no value changes.
    record(pData, size, "convertFloatUndefToNan");
}

void CKoltWeatherStartData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    KoltWeatherLoopSyncData.getIdFromEnum(&d.Sync, sizeof(d.Sync));
    // LogInterval is an enumerated choice here, unlike the LogIntervalMs members of other records,
    // which count milliseconds and must not go through a value set.
    toWire(SlmWeatherLogInterval, d.LogInterval);
    toWire(KoltWeatherScanAttrib, d.ScanAttrib);
}
void CKoltWeatherStartData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    KoltWeatherLoopSyncData.getEnumFromId(&d.Sync, sizeof(d.Sync));
    fromWire(SlmWeatherLogInterval, d.LogInterval);
    fromWire(KoltWeatherScanAttrib, d.ScanAttrib);
}
void CKoltWeatherStartData::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    // Sync block, log interval and scan attributes are all integers, so this pass has nothing to
    // replace.
    record(pData, size, "convertFloatUndefToNan");
}

void CKoltWeatherSdi12InitData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    toWire(KoltWeatherScanAttrib, d.ScanAttrib);
    // Flags are 32-bit members that go through the Boolean value set like other enumerations.
    // LogIntervalMs lies between the two converted words and keeps its value.
    toWire(Boolean, d.MeasurementStart);
}
void CKoltWeatherSdi12InitData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(KoltWeatherScanAttrib, d.ScanAttrib);
    fromWire(Boolean, d.MeasurementStart);
}

void CKoltWeatherSDI12AccessoryStart::getIdFromEnum(void* pData, unsigned int size) const
{
    // record() returns a reference, so the member can be converted straight from the call and the
    // change still reaches the buffer. LogIntervalMs in front of it is not touched.
    toWire(Boolean, record(pData, size, "getIdFromEnum").IntervalChanged);
}
void CKoltWeatherSDI12AccessoryStart::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(Boolean, record(pData, size, "getEnumFromId").IntervalChanged);
}

void CWeatherAccessoryScanData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    toWire(SlmWeatherLogInterval, d.LogInterval);
    toWire(M8DigiIoPin2, d.Pin2);
}
void CWeatherAccessoryScanData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(SlmWeatherLogInterval, d.LogInterval);
    fromWire(M8DigiIoPin2, d.Pin2);
}

void CWeatherStationConnectionStatus::getIdFromEnum(void* pData, unsigned int size) const
{
    // NumOfSensors, the other word of this record, is a count and stays as it is.
    toWire(WeatherSensorConnectionStatus, record(pData, size, "getIdFromEnum").Status);
}
void CWeatherStationConnectionStatus::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(WeatherSensorConnectionStatus, record(pData, size, "getEnumFromId").Status);
}

void CWeatherConnectionStatus::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // The 16 bytes are two nested records of 8 bytes, the sync block at 0 and the status at 8.
    // They do not overlap, so the order of the two calls does not affect the result.
    KoltWeatherLoopSyncData.getIdFromEnum(&d.Sync, sizeof(d.Sync));
    WeatherStationConnectionStatus.getIdFromEnum(&d.ConnectionStatus, sizeof(d.ConnectionStatus));
}
void CWeatherConnectionStatus::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    KoltWeatherLoopSyncData.getEnumFromId(&d.Sync, sizeof(d.Sync));
    WeatherStationConnectionStatus.getEnumFromId(&d.ConnectionStatus, sizeof(d.ConnectionStatus));
}
void CWeatherConnectionStatus::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    record(pData, size, "convertFloatUndefToNan");
}

// Value groups: the values carry the floats, the units the enumerated fields.

void CWeatherWindDataValues::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "convertFloatUndefToNan");
    // A delivered 0.0 differs from the marker -0.0 just in the sign bit, and it must stay a
    // number. The three directions are integers, which cannot hold NaN, so readers still have to
    // test them for DIRECTION_UNDEFINED after this pass.
    undefToNan(d.SpeedMin);
    undefToNan(d.SpeedAvg);
    undefToNan(d.SpeedMax);
}

void CWeatherWindUnits::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // Units are converted even if the matching value is undefined, because neither pass consults
    // the other.
    toWire(UnitSetWindSpeed, d.SpeedUnit);
    toWire(UnitSetWindDirection, d.DirectionUnit);
}
void CWeatherWindUnits::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(UnitSetWindSpeed, d.SpeedUnit);
    fromWire(UnitSetWindDirection, d.DirectionUnit);
}

void CWeatherWindData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // Values holds no enumerated member, so this pass goes to Units alone, at offset 24 of the 32
    // bytes.
    WeatherWindUnits.getIdFromEnum(&d.Units, sizeof(d.Units));
}
void CWeatherWindData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    WeatherWindUnits.getEnumFromId(&d.Units, sizeof(d.Units));
}
void CWeatherWindData::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "convertFloatUndefToNan");
    // Here the floats lie in Values and Units is skipped. As the two passes write to separate
    // members, running this one before or after the enum pass gives the same result.
    WeatherWindDataValues.convertFloatUndefToNan(&d.Values, sizeof(d.Values));
}

void CWeatherPtuDataValues::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "convertFloatUndefToNan");
    // The values are handled one by one, so a station that delivers the temperature alone ends
    // with a number there and NaN for humidity and pressure. Reserved is no float and is left out.
    undefToNan(d.Temperature);
    undefToNan(d.RelHumidity);
    undefToNan(d.AirPressure);
}

void CWeatherPtuUnits::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // Reserved, the fourth word, is left out in both directions, as it belongs to no value set. A
    // loop over all four words would push it through a conversion.
    toWire(UnitSetTemperature, d.TemperatureUnit);
    toWire(UnitSetRelHumidity, d.RelHumidityUnit);
    toWire(UnitSetAirPressure, d.AirPressureUnit);
}
void CWeatherPtuUnits::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(UnitSetTemperature, d.TemperatureUnit);
    fromWire(UnitSetRelHumidity, d.RelHumidityUnit);
    fromWire(UnitSetAirPressure, d.AirPressureUnit);
}

void CWeatherPtuData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    WeatherPtuUnits.getIdFromEnum(&d.Units, sizeof(d.Units));
}
void CWeatherPtuData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    WeatherPtuUnits.getEnumFromId(&d.Units, sizeof(d.Units));
}
void CWeatherPtuData::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "convertFloatUndefToNan");
    WeatherPtuDataValues.convertFloatUndefToNan(&d.Values, sizeof(d.Values));
}

void CWeatherPrecipitationDataValues::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "convertFloatUndefToNan");
    // Rain and hail are independent, so a missing hail value does not discard a delivered rain
    // value.
    undefToNan(d.RainIntensity);
    undefToNan(d.HailIntensity);
}

void CWeatherPrecipitationUnits::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // Rain and hail have value sets of their own, so set and member must stay paired here and in
    // getEnumFromId.
    toWire(UnitSetRainIntensity, d.RainIntensityUnit);
    toWire(UnitSetHailIntensity, d.HailIntensityUnit);
}
void CWeatherPrecipitationUnits::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(UnitSetRainIntensity, d.RainIntensityUnit);
    fromWire(UnitSetHailIntensity, d.HailIntensityUnit);
}

void CWeatherPrecipitationData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    WeatherPrecipitationUnits.getIdFromEnum(&d.Units, sizeof(d.Units));
}
void CWeatherPrecipitationData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    WeatherPrecipitationUnits.getEnumFromId(&d.Units, sizeof(d.Units));
}
void CWeatherPrecipitationData::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "convertFloatUndefToNan");
    WeatherPrecipitationDataValues.convertFloatUndefToNan(&d.Values, sizeof(d.Values));
}

void CWeatherRainScoreDataValues::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    undefToNan(record(pData, size, "convertFloatUndefToNan").RainScore);
}

void CWeatherRainScoreUnits::getIdFromEnum(void* pData, unsigned int size) const
{
    toWire(UnitSetRainScore, record(pData, size, "getIdFromEnum").RainScoreUnit);
}
void CWeatherRainScoreUnits::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(UnitSetRainScore, record(pData, size, "getEnumFromId").RainScoreUnit);
}

void CWeatherRainScoreData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // The split is 4 bytes of value and 4 bytes of unit, so this converts the second word of the
    // 8-byte record.
    WeatherRainScoreUnits.getIdFromEnum(&d.Units, sizeof(d.Units));
}
void CWeatherRainScoreData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    WeatherRainScoreUnits.getEnumFromId(&d.Units, sizeof(d.Units));
}
void CWeatherRainScoreData::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "convertFloatUndefToNan");
    WeatherRainScoreDataValues.convertFloatUndefToNan(&d.Values, sizeof(d.Values));
}

// One station.

void CWeatherExtCapData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // All four words are flags of the Boolean set. Code that tests them against enum values has to
    // do so before this call or after getEnumFromId.
    toWire(Boolean, d.HasPtu);
    toWire(Boolean, d.HasTemperature);
    toWire(Boolean, d.HasPrecipitation);
    toWire(Boolean, d.HasRainScore);
}
void CWeatherExtCapData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(Boolean, d.HasPtu);
    fromWire(Boolean, d.HasTemperature);
    fromWire(Boolean, d.HasPrecipitation);
    fromWire(Boolean, d.HasRainScore);
}

void CWeatherSensorDescr::getIdFromEnum(void* pData, unsigned int size) const
{
    // Address keeps its number in both directions, since it is no enumerated value.
    toWire(WeatherSensorInterface, record(pData, size, "getIdFromEnum").Interface);
}
void CWeatherSensorDescr::getEnumFromId(void* pData, unsigned int size) const
{
    fromWire(WeatherSensorInterface, record(pData, size, "getEnumFromId").Interface);
}

void CWeatherSensorDataUnits::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // The same unit converters serve the readings, so a unit has the same id in the station list
    // and in a reading. The four parts cover 8 + 16 + 8 + 4 = 36 bytes.
    WeatherWindUnits.getIdFromEnum(&d.Wind, sizeof(d.Wind));
    WeatherPtuUnits.getIdFromEnum(&d.Ptu, sizeof(d.Ptu));
    WeatherPrecipitationUnits.getIdFromEnum(&d.Precipitation, sizeof(d.Precipitation));
    WeatherRainScoreUnits.getIdFromEnum(&d.RainScore, sizeof(d.RainScore));
}
void CWeatherSensorDataUnits::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    WeatherWindUnits.getEnumFromId(&d.Wind, sizeof(d.Wind));
    WeatherPtuUnits.getEnumFromId(&d.Ptu, sizeof(d.Ptu));
    WeatherPrecipitationUnits.getEnumFromId(&d.Precipitation, sizeof(d.Precipitation));
    WeatherRainScoreUnits.getEnumFromId(&d.RainScore, sizeof(d.RainScore));
}
void CWeatherSensorDataUnits::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    // This record holds units without values, so there is no float to replace. The call still
    // comes once per list entry, from CWeatherSensorListEntry.
    record(pData, size, "convertFloatUndefToNan");
}

void CSensorWeatherData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // The capability flags are not consulted: the units of a group that the station lacks are
    // converted as well, so they have to be initialised too.
    WeatherSensorDescr.getIdFromEnum(&d.Descr, sizeof(d.Descr));
    WeatherWindData.getIdFromEnum(&d.Wind, sizeof(d.Wind));
    WeatherPtuData.getIdFromEnum(&d.Ptu, sizeof(d.Ptu));
    WeatherPrecipitationData.getIdFromEnum(&d.Precipitation, sizeof(d.Precipitation));
    WeatherRainScoreData.getIdFromEnum(&d.RainScore, sizeof(d.RainScore));
    WeatherExtCapData.getIdFromEnum(&d.ExtCap, sizeof(d.ExtCap));
}
void CSensorWeatherData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    WeatherSensorDescr.getEnumFromId(&d.Descr, sizeof(d.Descr));
    WeatherWindData.getEnumFromId(&d.Wind, sizeof(d.Wind));
    WeatherPtuData.getEnumFromId(&d.Ptu, sizeof(d.Ptu));
    WeatherPrecipitationData.getEnumFromId(&d.Precipitation, sizeof(d.Precipitation));
    WeatherRainScoreData.getEnumFromId(&d.RainScore, sizeof(d.RainScore));
    WeatherExtCapData.getEnumFromId(&d.ExtCap, sizeof(d.ExtCap));
}
// The description and the capabilities hold no floats.
void CSensorWeatherData::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "convertFloatUndefToNan");
    // The flags in ExtCap play no part here either; the marker in the value itself decides, not
    // the announced capabilities.
    WeatherWindData.convertFloatUndefToNan(&d.Wind, sizeof(d.Wind));
    WeatherPtuData.convertFloatUndefToNan(&d.Ptu, sizeof(d.Ptu));
    WeatherPrecipitationData.convertFloatUndefToNan(&d.Precipitation, sizeof(d.Precipitation));
    WeatherRainScoreData.convertFloatUndefToNan(&d.RainScore, sizeof(d.RainScore));
}

// Lists and readings: every entry of the array, whatever the count says.

void CWeatherSensorListEntry::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // SensorType is the one member converted directly, the rest goes through nested converters.
    // SerialNumber is text and is left alone.
    toWire(WeatherSensorType, d.SensorType);
    WeatherSensorDescr.getIdFromEnum(&d.Descr, sizeof(d.Descr));
    WeatherSensorDataUnits.getIdFromEnum(&d.Units, sizeof(d.Units));
    WeatherExtCapData.getIdFromEnum(&d.ExtCap, sizeof(d.ExtCap));
}
void CWeatherSensorListEntry::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    fromWire(WeatherSensorType, d.SensorType);
    WeatherSensorDescr.getEnumFromId(&d.Descr, sizeof(d.Descr));
    WeatherSensorDataUnits.getEnumFromId(&d.Units, sizeof(d.Units));
    WeatherExtCapData.getEnumFromId(&d.ExtCap, sizeof(d.ExtCap));
}
void CWeatherSensorListEntry::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "convertFloatUndefToNan");
    // The units hold no floats, so a list entry comes out of this pass unchanged.
    WeatherSensorDataUnits.convertFloatUndefToNan(&d.Units, sizeof(d.Units));
}

void CWeatherSensorsList::getIdFromEnum(void* pData, unsigned int size) const
{
    // The loop variable must be a reference; with a copy, the conversion would be lost. With
    // NumOfSensors at 2, the other three entries are converted as well, so they must hold
    // initialised data, which the zero fill of the list provides.
    for (CWeatherSensorListEntry::SData& e : record(pData, size, "getIdFromEnum").Sensors)
        WeatherSensorListEntry.getIdFromEnum(&e, sizeof(e));
}
void CWeatherSensorsList::getEnumFromId(void* pData, unsigned int size) const
{
    // The loop ends with the array itself, so a received NumOfSensors above 5 has no influence
    // here. Code that indexes by the count has to keep to MAX_SENSORS itself.
    for (CWeatherSensorListEntry::SData& e : record(pData, size, "getEnumFromId").Sensors)
        WeatherSensorListEntry.getEnumFromId(&e, sizeof(e));
}
void CWeatherSensorsList::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    for (CWeatherSensorListEntry::SData& e : record(pData, size, "convertFloatUndefToNan").Sensors)
        WeatherSensorListEntry.convertFloatUndefToNan(&e, sizeof(e));
}

void CWeatherData::getIdFromEnum(void* pData, unsigned int size) const
{
    // The reference from record() leads into the caller's buffer, so Sensors stays valid for the
    // whole loop. Timestamp, the two counts and the interval are plain numbers and keep their
    // values.
    for (CSensorWeatherData::SData& e : record(pData, size, "getIdFromEnum").Sensors)
        SensorWeatherData.getIdFromEnum(&e, sizeof(e));
}
void CWeatherData::getEnumFromId(void* pData, unsigned int size) const
{
    for (CSensorWeatherData::SData& e : record(pData, size, "getEnumFromId").Sensors)
        SensorWeatherData.getEnumFromId(&e, sizeof(e));
}
void CWeatherData::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    // NumOfValid is not read, so entries whose station did not answer are converted too, and their
    // undefined floats become NaN like the others.
    for (CSensorWeatherData::SData& e : record(pData, size, "convertFloatUndefToNan").Sensors)
        SensorWeatherData.convertFloatUndefToNan(&e, sizeof(e));
}

void CWeatherListAndData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    KoltWeatherLoopSyncData.getIdFromEnum(&d.Sync, sizeof(d.Sync));
    WeatherSensorsList.getIdFromEnum(&d.SensorsList, sizeof(d.SensorsList));
    // WeatherData is the converter object of the namespace, while d.WeatherData is the nested
    // record. Members of SData are not in scope in this method, so the names do not clash.
    WeatherData.getIdFromEnum(&d.WeatherData, sizeof(d.WeatherData));
}
void CWeatherListAndData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    KoltWeatherLoopSyncData.getEnumFromId(&d.Sync, sizeof(d.Sync));
    WeatherSensorsList.getEnumFromId(&d.SensorsList, sizeof(d.SensorsList));
    WeatherData.getEnumFromId(&d.WeatherData, sizeof(d.WeatherData));
}
void CWeatherListAndData::convertFloatUndefToNan(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "convertFloatUndefToNan");
    // The sync block has no floats and is skipped. The list holds none either, so this call
    // changes no value; the replacements come from the reading converted next.
    WeatherSensorsList.convertFloatUndefToNan(&d.SensorsList, sizeof(d.SensorsList));
    WeatherData.convertFloatUndefToNan(&d.WeatherData, sizeof(d.WeatherData));
}

void CRecordingWeatherData::getIdFromEnum(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getIdFromEnum");
    // The three leading words and Padding are plain numbers, so everything to convert sits in
    // ListAndData from offset 16. This one call reaches the sync block, five list entries and five
    // station readings.
    WeatherListAndData.getIdFromEnum(&d.ListAndData, sizeof(d.ListAndData));
}
void CRecordingWeatherData::getEnumFromId(void* pData, unsigned int size) const
{
    SData& d = record(pData, size, "getEnumFromId");
    // Descends in the same order as the opposite direction: sync block, station list, then the
    // reading with the groups of each station.
    WeatherListAndData.getEnumFromId(&d.ListAndData, sizeof(d.ListAndData));
}
}  // namespace Qor_Engine
