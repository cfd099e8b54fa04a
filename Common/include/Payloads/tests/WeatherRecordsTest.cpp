/*
 * Pins the weather records from the small unit and value blocks up to the recording records that
 * contain them. The large records are built by nesting, so an offset deep inside one is the sum of
 * the offsets on the way down, and a change to a small block moves the bytes of its containers.
 * The tests cover converter kinds and sizes, which floats may become NaN, one byte image per
 * record, and the refusal of enum values outside their sets. Two gap markers matter throughout:
 * -0.0 for a float and 0x7FFFFFFF for an integer direction.
 */
#include "Payloads/WeatherRecords.h"
#include "Payloads/tests/RemoteStreamingRecordChecks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace weather_records_test
{

using namespace Qor_Engine;
using namespace zeltest;

// The number is the record size, and the two kinds stand for the enum conversion and the float
// conversion. Value blocks are EMPTY, CHECKS and flat unit blocks CHECKS, EMPTY; a record
// embedding both needs both. A container such as WeatherSensorDataUnits has CHECKS twice without
// holding a float. The two recording records have no float conversion, although
// RecordingWeatherData contains readings.
TEST(WeatherRecords, ConvertersCheckTheSizeWhereTheyConvert)
{
    const SKindRow aRows[] = {
        {&KoltWeatherLoopSyncData, "CKoltWeatherLoopSyncData", 8, CHECKS, EMPTY},
        {&KoltWeatherScanReqData, "CKoltWeatherScanReqData", 12, CHECKS, CHECKS},
        {&KoltWeatherStartData, "CKoltWeatherStartData", 16, CHECKS, CHECKS},
        {&KoltWeatherSdi12InitData, "CKoltWeatherSdi12InitData", 12, CHECKS, EMPTY},
        {&KoltWeatherSDI12AccessoryStart, "CKoltWeatherSDI12AccessoryStart", 8, CHECKS, EMPTY},
        {&WeatherAccessoryScanData, "CWeatherAccessoryScanData", 8, CHECKS, EMPTY},
        {&WeatherStationConnectionStatus, "CWeatherStationConnectionStatus", 8, CHECKS, EMPTY},
        {&WeatherConnectionStatus, "CWeatherConnectionStatus", 16, CHECKS, CHECKS},
        {&WeatherWindDataValues, "CWeatherWindDataValues", 24, EMPTY, CHECKS},
        {&WeatherWindUnits, "CWeatherWindUnits", 8, CHECKS, EMPTY},
        {&WeatherWindData, "CWeatherWindData", 32, CHECKS, CHECKS},
        {&WeatherPtuDataValues, "CWeatherPtuDataValues", 16, EMPTY, CHECKS},
        {&WeatherPtuUnits, "CWeatherPtuUnits", 16, CHECKS, EMPTY},
        {&WeatherPtuData, "CWeatherPtuData", 32, CHECKS, CHECKS},
        {&WeatherPrecipitationDataValues, "CWeatherPrecipitationDataValues", 8, EMPTY, CHECKS},
        {&WeatherPrecipitationUnits, "CWeatherPrecipitationUnits", 8, CHECKS, EMPTY},
        {&WeatherPrecipitationData, "CWeatherPrecipitationData", 16, CHECKS, CHECKS},
        {&WeatherRainScoreDataValues, "CWeatherRainScoreDataValues", 4, EMPTY, CHECKS},
        {&WeatherRainScoreUnits, "CWeatherRainScoreUnits", 4, CHECKS, EMPTY},
        {&WeatherRainScoreData, "CWeatherRainScoreData", 8, CHECKS, CHECKS},
        {&WeatherExtCapData, "CWeatherExtCapData", 16, CHECKS, EMPTY},
        {&WeatherSensorDescr, "CWeatherSensorDescr", 8, CHECKS, EMPTY},
        {&WeatherSensorDataUnits, "CWeatherSensorDataUnits", 36, CHECKS, CHECKS},
        {&SensorWeatherData, "CSensorWeatherData", 112, CHECKS, CHECKS},
        {&WeatherSensorListEntry, "CWeatherSensorListEntry", 96, CHECKS, CHECKS},
        {&WeatherSensorsList, "CWeatherSensorsList", 488, CHECKS, CHECKS},
        {&WeatherData, "CWeatherData", 584, CHECKS, CHECKS},
        {&WeatherListAndData, "CWeatherListAndData", 1080, CHECKS, CHECKS},
        {&RecordingWeatherData, "CRecordingWeatherData", 1096, CHECKS, EMPTY},
        {&RecordingWeatherStartData, "CRecordingWeatherStartData", 2568, CHECKS, EMPTY},
    };
    for (const SKindRow& row : aRows)
        expectConverterKinds(row);
}

// Speeds, temperature, humidity, pressure, intensities and the rain score;
// never the integer directions, units, counts or texts.
TEST(WeatherRecords, OnlyTheValueFloatsBecomeNan)
{
    // The float words of one station reading, from its offset on.
    const auto station = [](std::size_t base) {
        // Each pair is a start offset and a number of consecutive float words: three wind speeds
        // at 8, temperature, humidity and pressure at 40, two intensities at 72 and the rain score
        // at 88. The words between them are directions, units and a reserved word, which have to
        // stay as they are.
        return floats({{base + 8, 3}, {base + 40, 3}, {base + 72, 2}, {base + 88, 1}});
    };
    std::set<std::size_t> allStations;
    // A WeatherData holds five readings of 112 bytes behind a head of 20 bytes, so they start at
    // 20, 132, 244, 356 and 468. The offsets do not depend on how many entries are marked as used.
    for (std::size_t k = 0; k < 5; ++k)
        allStations.merge(station(20 + 112 * k));
    std::set<std::size_t> allStationsBehindList;
    // In the combined record the same block lies behind 8 bytes of sync data and the 488 bytes of
    // the sensor list, hence 496. Its first reading starts at 516 and its first float at 524.
    for (std::size_t k = 0; k < 5; ++k)
        allStationsBehindList.merge(station(496 + 20 + 112 * k));

    // The class name is carried along only to label a failure, as the sets of offsets alone do not
    // tell which record went wrong.
    struct SRow
    {
        const CDataTypeBase* pType;
        const char* pszClass;
        std::set<std::size_t> offsets;
    };
    const SRow aRows[] = {
        {&WeatherWindDataValues, "CWeatherWindDataValues", floats({{0, 3}})},
        {&WeatherWindData, "CWeatherWindData", floats({{0, 3}})},
        {&WeatherPtuDataValues, "CWeatherPtuDataValues", floats({{0, 3}})},
        {&WeatherPtuData, "CWeatherPtuData", floats({{0, 3}})},
        {&WeatherPrecipitationDataValues, "CWeatherPrecipitationDataValues", floats({{0, 2}})},
        {&WeatherPrecipitationData, "CWeatherPrecipitationData", floats({{0, 2}})},
        {&WeatherRainScoreDataValues, "CWeatherRainScoreDataValues", {0}},
        {&WeatherRainScoreData, "CWeatherRainScoreData", {0}},
        {&SensorWeatherData, "CSensorWeatherData", station(0)},
        {&WeatherSensorListEntry, "CWeatherSensorListEntry", {}},
        {&WeatherSensorsList, "CWeatherSensorsList", {}},
        {&WeatherData, "CWeatherData", allStations},
        {&WeatherListAndData, "CWeatherListAndData", allStationsBehindList},
        {&RecordingWeatherData, "CRecordingWeatherData", {}},  // never leaves the program
        {&RecordingWeatherStartData, "CRecordingWeatherStartData", {}},
        {&WeatherConnectionStatus, "CWeatherConnectionStatus", {}},
        {&WeatherSensorDataUnits, "CWeatherSensorDataUnits", {}},
    };
    for (const SRow& row : aRows)
        EXPECT_EQ(nanWords(*row.pType), row.offsets) << row.pszClass;
}

// One block per record, smallest first, each setting a few members to distinct values and naming
// the bytes where they must appear. The records are zeroed beforehand, so members not mentioned
// stay zero. A new member needs its own value and offset here, and the containers' images have to
// be moved along with it.
TEST(WeatherRecords, EveryRecordHasItsWireForm)
{
    {
        // The trace adds the record's name to failures reported inside the helper, which would
        // otherwise look alike for each block.
        SCOPED_TRACE("CKoltWeatherLoopSyncData");
        CKoltWeatherLoopSyncData::SData d{};
        // The transaction id is a plain 32-bit number, and this value near the top shows that it
        // is not range-checked. Sync id and op code are 16 bits each and share the next word, at 4
        // and 6.
        d.TransactionId = 0xFFFFFFFE;
        d.SyncId = 12;
        d.OpCode = 1;
        expectWireForm(KoltWeatherLoopSyncData, d, image(8, {
            {0, hex("fe ff ff ff")},
            {4, hex("0c 00")},
            {6, hex("01 00")}}));
    }
    {
        SCOPED_TRACE("CKoltWeatherScanReqData");
        CKoltWeatherScanReqData::SData d{};
        // The sync data is embedded at the front and takes 8 bytes, so the record's own word
        // starts at 8.
        d.Sync.TransactionId = 7;
        d.Sync.SyncId = 7;
        d.ScanAttrib = 1;
        expectWireForm(KoltWeatherScanReqData, d, image(12, {
            {0, hex("07 00 00 00")},
            {4, hex("07 00")},
            {8, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CKoltWeatherStartData");
        CKoltWeatherStartData::SData d{};
        d.Sync.TransactionId = 8;
        d.Sync.SyncId = 1;
        // This interval is a member of an enum set, not a time: 10 is the last one accepted, and
        // 11 is refused in a later test.
        d.LogInterval = 10;
        d.ScanAttrib = 1;
        expectWireForm(KoltWeatherStartData, d, image(16, {
            {0, hex("08 00 00 00")},
            {4, hex("01 00")},
            {8, hex("0a 00 00 00")},
            {12, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CKoltWeatherSdi12InitData");
        CKoltWeatherSdi12InitData::SData d{};
        d.ScanAttrib = 1;
        // Here the interval is a plain number of milliseconds: 60000 = 0xEA60, stored as 60 ea 00
        // 00.
        d.LogIntervalMs = 60000;
        d.MeasurementStart = 1;
        expectWireForm(KoltWeatherSdi12InitData, d, image(12, {
            {0, hex("01 00 00 00")},
            {4, hex("60 ea 00 00")},
            {8, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CKoltWeatherSDI12AccessoryStart");
        CKoltWeatherSDI12AccessoryStart::SData d{};
        // 0x36EE80 is 3600000 ms, one hour.
        d.LogIntervalMs = 0x36EE80;
        d.IntervalChanged = 1;
        expectWireForm(KoltWeatherSDI12AccessoryStart, d, image(8, {
            {0, hex("80 ee 36 00")},
            {4, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherAccessoryScanData");
        CWeatherAccessoryScanData::SData d{};
        d.LogInterval = 6;
        d.Pin2 = 1;
        expectWireForm(WeatherAccessoryScanData, d, image(8, {
            {0, hex("06 00 00 00")},
            {4, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherStationConnectionStatus");
        CWeatherStationConnectionStatus::SData d{};
        d.Status = 2;
        d.NumOfSensors = 5;
        expectWireForm(WeatherStationConnectionStatus, d, image(8, {
            {0, hex("02 00 00 00")},
            {4, hex("05 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherConnectionStatus");
        CWeatherConnectionStatus::SData d{};
        // Four different byte values make the little-endian order visible. The status pair follows
        // the 8 bytes of sync data, at 8 and 12.
        d.Sync.TransactionId = 0x12345678;
        d.Sync.SyncId = 6;
        d.Sync.OpCode = 1;
        d.ConnectionStatus.Status = 1;
        d.ConnectionStatus.NumOfSensors = 3;
        expectWireForm(WeatherConnectionStatus, d, image(16, {
            {0, hex("78 56 34 12")},
            {4, hex("06 00")},
            {6, hex("01 00")},
            {8, hex("01 00 00 00")},
            {12, hex("03 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherWindDataValues");
        CWeatherWindDataValues::SData d{};
        d.SpeedMin = 0.5f;
        d.SpeedAvg = 3.25f;
        // The undefined speed keeps its sign bit, 00 00 00 80: this image is taken without the
        // float conversion, so no NaN appears in it.
        d.SpeedMax = -0.0f;
        // Directions are signed integers. -10 is stored as f6 ff ff ff, and the largest value,
        // which marks an undefined direction, is an ordinary number at this level.
        d.DirectionMin = -10;
        d.DirectionAvg = 270;
        d.DirectionMax = 2147483647;
        expectWireForm(WeatherWindDataValues, d, image(24, {
            {0, hex("00 00 00 3f")},
            {4, hex("00 00 50 40")},
            {8, hex("00 00 00 80")},
            {12, hex("f6 ff ff ff")},
            {16, hex("0e 01 00 00")},
            {20, hex("ff ff ff 7f")}}));
    }
    {
        SCOPED_TRACE("CWeatherWindUnits");
        CWeatherWindUnits::SData d{};
        d.SpeedUnit = 1;
        // Zero is the only direction unit there is, so this word can carry no other value.
        d.DirectionUnit = 0;
        expectWireForm(WeatherWindUnits, d, image(8, {
            {0, hex("01 00 00 00")},
            {4, hex("00 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherWindData");
        CWeatherWindData::SData d{};
        // The six values take 24 bytes and the units follow at 24. The average speed is the second
        // float, at 4, and the average direction the fifth word, at 16.
        d.Values.SpeedAvg = 7.5f;
        d.Values.DirectionAvg = 45;
        d.Units.SpeedUnit = 1;
        expectWireForm(WeatherWindData, d, image(32, {
            {4, hex("00 00 f0 40")},
            {16, hex("2d 00 00 00")},
            {24, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherPtuDataValues");
        CWeatherPtuDataValues::SData d{};
        // Three floats are set, but the record is 16 bytes long: a fourth word at 12 stays zero
        // and keeps the units that follow in a PtuData at 16.
        d.Temperature = -5.5f;
        d.RelHumidity = 81.0f;
        d.AirPressure = 1013.25f;
        expectWireForm(WeatherPtuDataValues, d, image(16, {
            {0, hex("00 00 b0 c0")},
            {4, hex("00 00 a2 42")},
            {8, hex("00 50 7d 44")}}));
    }
    {
        SCOPED_TRACE("CWeatherPtuUnits");
        CWeatherPtuUnits::SData d{};
        d.TemperatureUnit = 1;
        d.RelHumidityUnit = 0;
        d.AirPressureUnit = 0;
        // The reserved word is copied as it stands. This pattern would be refused if the word were
        // converted as a unit.
        d.Reserved = 0xA5A5A5A5;
        expectWireForm(WeatherPtuUnits, d, image(16, {
            {0, hex("01 00 00 00")},
            {4, hex("00 00 00 00")},
            {8, hex("00 00 00 00")},
            {12, hex("a5 a5 a5 a5")}}));
    }
    {
        SCOPED_TRACE("CWeatherPtuData");
        CWeatherPtuData::SData d{};
        d.Values.AirPressure = 990.5f;
        d.Units.TemperatureUnit = 1;
        // Four different bytes show that the reserved word also passes through the container
        // unchanged, at 16 + 12 = 28.
        d.Units.Reserved = 0x1020304;
        expectWireForm(WeatherPtuData, d, image(32, {
            {8, hex("00 a0 77 44")},
            {16, hex("01 00 00 00")},
            {28, hex("04 03 02 01")}}));
    }
    {
        SCOPED_TRACE("CWeatherPrecipitationDataValues");
        CWeatherPrecipitationDataValues::SData d{};
        d.RainIntensity = 2.5f;
        d.HailIntensity = 12.0f;
        expectWireForm(WeatherPrecipitationDataValues, d, image(8, {
            {0, hex("00 00 20 40")},
            {4, hex("00 00 40 41")}}));
    }
    {
        SCOPED_TRACE("CWeatherPrecipitationUnits");
        CWeatherPrecipitationUnits::SData d{};
        d.RainIntensityUnit = 1;
        d.HailIntensityUnit = 1;
        expectWireForm(WeatherPrecipitationUnits, d, image(8, {
            {0, hex("01 00 00 00")},
            {4, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherPrecipitationData");
        CWeatherPrecipitationData::SData d{};
        // Only the second value and the second unit are set, so mixing up rain and hail would move
        // both words: the value belongs at 4 and its unit at 8 + 4 = 12.
        d.Values.HailIntensity = 1.5f;
        d.Units.HailIntensityUnit = 1;
        expectWireForm(WeatherPrecipitationData, d, image(16, {
            {4, hex("00 00 c0 3f")},
            {12, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherRainScoreDataValues");
        CWeatherRainScoreDataValues::SData d{};
        d.RainScore = 3.0f;
        expectWireForm(WeatherRainScoreDataValues, d, image(4, {
            {0, hex("00 00 40 40")}}));
    }
    {
        SCOPED_TRACE("CWeatherRainScoreUnits");
        CWeatherRainScoreUnits::SData d{};
        d.RainScoreUnit = 1;
        expectWireForm(WeatherRainScoreUnits, d, image(4, {
            {0, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherRainScoreData");
        CWeatherRainScoreData::SData d{};
        d.Values.RainScore = 0.25f;
        d.Units.RainScoreUnit = 1;
        expectWireForm(WeatherRainScoreData, d, image(8, {
            {0, hex("00 00 80 3e")},
            {4, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherExtCapData");
        CWeatherExtCapData::SData d{};
        d.HasPtu = 1;
        // The one cleared flag between set ones fixes the order of the four words; temperature is
        // the second, at 4.
        d.HasTemperature = 0;
        d.HasPrecipitation = 1;
        d.HasRainScore = 1;
        expectWireForm(WeatherExtCapData, d, image(16, {
            {0, hex("01 00 00 00")},
            {4, hex("00 00 00 00")},
            {8, hex("01 00 00 00")},
            {12, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherSensorDescr");
        CWeatherSensorDescr::SData d{};
        d.Interface = 1;
        d.Address = 1;
        expectWireForm(WeatherSensorDescr, d, image(8, {
            {0, hex("01 00 00 00")},
            {4, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherSensorDataUnits");
        CWeatherSensorDataUnits::SData d{};
        // The four unit blocks follow one another without their values: wind at 0, pressure,
        // temperature and humidity at 8, precipitation at 24 and rain score at 32.
        d.Wind.SpeedUnit = 1;
        d.Ptu.TemperatureUnit = 1;
        d.Precipitation.RainIntensityUnit = 1;
        d.Precipitation.HailIntensityUnit = 1;
        d.RainScore.RainScoreUnit = 1;
        expectWireForm(WeatherSensorDataUnits, d, image(36, {
            {0, hex("01 00 00 00")},
            {8, hex("01 00 00 00")},
            {24, hex("01 00 00 00")},
            {28, hex("01 00 00 00")},
            {32, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CSensorWeatherData");
        CSensorWeatherData::SData d{};
        // The reading's blocks start at 0 for the description, 8 for wind, 40 for temperature,
        // humidity and pressure, 72 for precipitation, 88 for the rain score and 96 for the
        // capabilities. Within a block the units follow the values. The last direction is thus at
        // 8 + 20 = 28, where 359 = 0x167 is stored as 67 01 00 00, and the hail unit at 72 + 8 + 4
        // = 84.
        d.Descr.Interface = 1;
        d.Descr.Address = 1;
        d.Wind.Values.SpeedMin = 1.0f;
        d.Wind.Values.DirectionMax = 359;
        d.Wind.Units.SpeedUnit = 1;
        d.Ptu.Values.Temperature = 21.5f;
        d.Ptu.Units.TemperatureUnit = 1;
        d.Precipitation.Values.RainIntensity = 4.0f;
        d.Precipitation.Units.HailIntensityUnit = 1;
        d.RainScore.Values.RainScore = 2.0f;
        d.RainScore.Units.RainScoreUnit = 1;
        d.ExtCap.HasPtu = 1;
        d.ExtCap.HasRainScore = 1;
        expectWireForm(SensorWeatherData, d, image(112, {
            {0, hex("01 00 00 00")},
            {4, hex("01 00 00 00")},
            {8, hex("00 00 80 3f")},
            {28, hex("67 01 00 00")},
            {32, hex("01 00 00 00")},
            {40, hex("00 00 ac 41")},
            {56, hex("01 00 00 00")},
            {72, hex("00 00 80 40")},
            {84, hex("01 00 00 00")},
            {88, hex("00 00 00 40")},
            {92, hex("01 00 00 00")},
            {96, hex("01 00 00 00")},
            {108, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherSensorListEntry");
        CWeatherSensorListEntry::SData d{};
        // The list entry has the units but no values. They start at 12, so the rain score unit is
        // at 12 + 32 = 44; the capabilities follow at 48 and the serial number at 64.
        d.SensorType = 4;
        d.Descr.Interface = 1;
        d.Descr.Address = 1;
        d.Units.Wind.SpeedUnit = 1;
        d.Units.RainScore.RainScoreUnit = 1;
        d.ExtCap.HasPtu = 1;
        d.ExtCap.HasRainScore = 1;
        // Only the eight characters are copied. The zeroed record supplies the terminator behind
        // them.
        std::memcpy(d.SerialNumber, "K1234567", 8);
        expectWireForm(WeatherSensorListEntry, d, image(96, {
            {0, hex("04 00 00 00")},
            {4, hex("01 00 00 00")},
            {8, hex("01 00 00 00")},
            {12, hex("01 00 00 00")},
            {44, hex("01 00 00 00")},
            {48, hex("01 00 00 00")},
            {60, hex("01 00 00 00")},
            {64, hex("4b 31 32 33 34 35 36 37")}}));
    }
    {
        SCOPED_TRACE("CWeatherSensorsList");
        CWeatherSensorsList::SData d{};
        // The entries start at 8, not at 4, and are 96 bytes apart: entry 1 is at 104 and entry 4
        // at 392. Entry 4 lies beyond the count of 2 and still appears in the image, since the
        // record travels at its full size.
        d.NumOfSensors = 2;
        d.Sensors[0].SensorType = 1;
        std::memcpy(d.Sensors[0].SerialNumber, "V0001", 5);
        d.Sensors[1].SensorType = 2;
        d.Sensors[1].Descr.Interface = 1;
        d.Sensors[4].Units.Wind.SpeedUnit = 1;
        std::memcpy(d.Sensors[4].SerialNumber, "LAST", 4);
        expectWireForm(WeatherSensorsList, d, image(488, {
            {0, hex("02 00 00 00")},
            {8, hex("01 00 00 00")},
            {72, hex("56 30 30 30 31")},
            {104, hex("02 00 00 00")},
            {108, hex("01 00 00 00")},
            {404, hex("01 00 00 00")},
            {456, hex("4c 41 53 54")}}));
    }
    {
        SCOPED_TRACE("CWeatherData");
        CWeatherData::SData d{};
        // The time stamp needs more than 32 bits, 0x1CBE991A14, so a stamp cut to one word would
        // lose the fifth byte.
        d.Timestamp = INT64_C(123456789012);
        d.NumOfEntries = 2;
        d.NumOfValid = 1;
        d.LogIntervalMs = 60000;
        d.Sensors[0].Descr.Interface = 1;
        d.Sensors[0].Wind.Values.SpeedAvg = 5.5f;
        // The last reading starts at 20 + 4 * 112 = 468, which puts its rain score unit at 468 +
        // 92 = 560 and its rain score flag at 468 + 108 = 576. The readings end at 580, and the
        // size is rounded up to 584, a multiple of the 8-byte time stamp.
        d.Sensors[4].RainScore.Units.RainScoreUnit = 1;
        d.Sensors[4].ExtCap.HasRainScore = 1;
        expectWireForm(WeatherData, d, image(584, {
            {0, hex("14 1a 99 be 1c 00 00 00")},
            {8, hex("02 00 00 00")},
            {12, hex("01 00 00 00")},
            {16, hex("60 ea 00 00")},
            {20, hex("01 00 00 00")},
            {32, hex("00 00 b0 40")},
            {560, hex("01 00 00 00")},
            {576, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CWeatherListAndData");
        CWeatherListAndData::SData d{};
        // Three records in a row: sync data at 0, the sensor list at 8 and the weather data at
        // 496. The humidity of reading 0 is therefore at 496 + 20 + 40 + 4 = 560.
        d.Sync.TransactionId = 41;
        d.Sync.SyncId = 10;
        d.SensorsList.NumOfSensors = 1;
        d.SensorsList.Sensors[0].SensorType = 3;
        d.WeatherData.Timestamp = INT64_C(987654321);
        d.WeatherData.NumOfEntries = 1;
        d.WeatherData.Sensors[0].Ptu.Values.RelHumidity = 55.0f;
        // The address is a plain number and not an enum member, so 9 passes unchanged.
        d.WeatherData.Sensors[4].Descr.Address = 9;
        expectWireForm(WeatherListAndData, d, image(1080, {
            {0, hex("29 00 00 00")},
            {4, hex("0a 00")},
            {8, hex("01 00 00 00")},
            {16, hex("03 00 00 00")},
            {496, hex("b1 68 de 3a 00 00 00 00")},
            {504, hex("01 00 00 00")},
            {560, hex("00 00 5c 42")},
            {968, hex("09 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CRecordingWeatherData");
        CRecordingWeatherData::SData d{};
        // Three words of its own come first, but the embedded record starts at 16, not at 12,
        // because its 64-bit time stamp needs 8-byte alignment. The offsets of the embedded record
        // are thus shifted by 16: the last sensor type is at 16 + 8 + 392 = 416.
        d.ElapsedMs = 0x36EE80;
        d.TimerValue = 1200;
        d.LogIntervalMs = 1000;
        d.ListAndData.Sync.SyncId = 2;
        d.ListAndData.SensorsList.Sensors[4].SensorType = 4;
        d.ListAndData.WeatherData.LogIntervalMs = 1000;
        expectWireForm(RecordingWeatherData, d, image(1096, {
            {0, hex("80 ee 36 00")},
            {4, hex("b0 04 00 00")},
            {8, hex("e8 03 00 00")},
            {20, hex("02 00")},
            {416, hex("04 00 00 00")},
            {528, hex("e8 03 00 00")}}));
    }
    {
        SCOPED_TRACE("CRecordingWeatherStartData");
        CRecordingWeatherStartData::SData d{};
        d.LogInterval = 10;
        d.Pin2 = 1;
        d.SlmSetup.WeatherInterval = 10;
        // Signal members and wire ids differ: member 12 is sent as 0x86 = 134, while member 6
        // stays 6. The first and last entries of the array are set, at 1920 and 1920 + 141 * 4 =
        // 2484.
        d.SlmSetup.Signals[0] = 12;
        d.SlmSetup.Signals[141] = 6;
        d.SlmSetup.KSetValueStatus = 0;  // CLEARED, whose wire id is 2
        expectWireForm(RecordingWeatherStartData, d, image(2568, {
            {0, hex("0a 00 00 00")},
            {4, hex("01 00 00 00")},
            {1848, hex("0a 00 00 00")},
            {1920, hex("86 00 00 00")},
            {2484, hex("06 00 00 00")},
            {2496, hex("02 00 00 00")}}));
    }

}

// The wind direction has a single unit, degrees: any other value is an error
// in both directions, also deep inside a list behind its valid entries.
TEST(WeatherRecords, WindDirectionUnitOtherThanZeroFails)
{
    CWeatherWindUnits::SData units{};
    units.SpeedUnit = 1;
    units.DirectionUnit = 1;
    EXPECT_EQ(errorOf([&] { WeatherWindUnits.getIdFromEnum(&units, sizeof(units)); }),
              "CUnitSetWindDirection: EnumMember >= 1");
    // The speed before it is converted already; the direction stays.
    EXPECT_EQ(units.DirectionUnit, 1u);
    // Zero is accepted for the speed unit, so the error on the way back comes from the direction
    // again, which still holds 1 after the failed call.
    units.SpeedUnit = 0;
    EXPECT_EQ(errorOf([&] { WeatherWindUnits.getEnumFromId(&units, sizeof(units)); }), "CUnitSetWindDirection: Id > 1");

    // The untouched list converts without an error first, which shows that the later failure is
    // due to the one changed unit. That unit is in entry 4 although the count is 2: unused entries
    // are checked as well.
    CWeatherSensorsList::SData list{};
    list.NumOfSensors = 2;
    EXPECT_EQ(errorOf([&] { WeatherSensorsList.getIdFromEnum(&list, sizeof(list)); }), "");
    list.Sensors[4].Units.Wind.DirectionUnit = 7;
    EXPECT_EQ(errorOf([&] { WeatherSensorsList.getIdFromEnum(&list, sizeof(list)); }),
              "CUnitSetWindDirection: EnumMember >= 1");

    // The same check reaches through two levels of nesting on the way in, even with the number of
    // entries at zero.
    CWeatherListAndData::SData answer{};
    answer.WeatherData.Sensors[3].Wind.Units.DirectionUnit = 1;
    EXPECT_EQ(errorOf([&] { WeatherListAndData.getEnumFromId(&answer, sizeof(answer)); }),
              "CUnitSetWindDirection: Id > 1");
}

// Each record holds exactly one bad value, the first one past its set, and is otherwise zero, so
// the error text identifies the set that refused it.
TEST(WeatherRecords, OtherSetsRefuseStrangers)
{
    struct SRow
    {
        const char* pszWhat;
        // The conversion is stored as a callable and runs only inside errorOf in the loop below.
        // The lambdas capture the records by reference, so these must be declared before the table
        // and live as long as it does.
        std::function<void()> convert;
        const char* pszError;
    };
    CKoltWeatherLoopSyncData::SData sync{};
    sync.SyncId = 13;
    CWeatherPtuUnits::SData ptu{};
    ptu.RelHumidityUnit = 1;
    CKoltWeatherStartData::SData start{};
    // This record is tested on the way in, so the value counts as a wire id and the message speaks
    // of an Id.
    start.LogInterval = 11;
    CWeatherSensorListEntry::SData entry{};
    entry.SensorType = 5;
    CSensorWeatherData::SData reading{};
    reading.ExtCap.HasPrecipitation = 2;
    const SRow aRows[] = {
        {"sync id", [&] { KoltWeatherLoopSyncData.getIdFromEnum(&sync, sizeof(sync)); }, "CKoltWeatherSyncId: EnumMember >= 13"},
        {"humidity unit", [&] { WeatherPtuUnits.getIdFromEnum(&ptu, sizeof(ptu)); }, "CUnitSetRelHumidity: EnumMember >= 1"},
        {"log interval", [&] { KoltWeatherStartData.getEnumFromId(&start, sizeof(start)); }, "CSlmWeatherLogInterval: Id > 11"},
        {"sensor type", [&] { WeatherSensorListEntry.getIdFromEnum(&entry, sizeof(entry)); }, "CWeatherSensorType: EnumMember >= 5"},
        {"capability", [&] { SensorWeatherData.getIdFromEnum(&reading, sizeof(reading)); }, "CBoolean: EnumMember >= 2"},
    };
    for (const SRow& row : aRows)
        EXPECT_EQ(errorOf(row.convert), row.pszError) << row.pszWhat;
}

// A station that did not answer keeps its preset: on a converting channel
// its undefined floats read NaN, its directions keep 0x7FFFFFFF and its units
// and capabilities stay as configured.
TEST(WeatherRecords, UndefinedReadingKeepsItsMarkersOnTheWay)
{
    CSensorWeatherData::SData d{};
    d.Descr.Interface = 1;
    // -0.0 and +0.0 compare equal, so the marker can be recognised only by its sign bit. The
    // directions are integers and need a marker of their own.
    d.Wind.Values = {-0.0f, -0.0f, -0.0f, CWeatherWindDataValues::DIRECTION_UNDEFINED,
                     CWeatherWindDataValues::DIRECTION_UNDEFINED, CWeatherWindDataValues::DIRECTION_UNDEFINED};
    d.Wind.Units.SpeedUnit = 1;
    d.Ptu.Values = {-0.0f, -0.0f, -0.0f, 0};
    d.Precipitation.Values = {-0.0f, 0.0f};  // +0.0 is a reading, not a gap
    d.RainScore.Values.RainScore = -0.0f;
    d.ExtCap.HasPtu = 1;

    // The order is that of a channel: enum members become ids, then the gaps become NaN. The enum
    // step has to leave the -0.0 markers alone, or the second step would not find them.
    SensorWeatherData.getIdFromEnum(&d, sizeof(d));
    SensorWeatherData.convertFloatUndefToNan(&d, sizeof(d));
    const Bytes nan = hex("ff ff ff 7f");
    // The whole record is compared, so bytes not listed must be zero. That covers the hail
    // intensity at 76, which stays +0.0, and the fourth word of the temperature block at 52. The
    // directions at 20 to 28 equal the NaN word without having been converted, since the marker
    // 0x7FFFFFFF has the same bytes.
    EXPECT_EQ(dump(bytesOf(d)), dump(image(112, {{0, hex("01 00 00 00")},
                                                 {8, nan}, {12, nan}, {16, nan},
                                                 {20, nan}, {24, nan}, {28, nan},  // 0x7FFFFFFF, same bytes
                                                 {32, hex("01 00 00 00")},
                                                 {40, nan}, {44, nan}, {48, nan},
                                                 {72, nan},
                                                 {88, nan},
                                                 {96, hex("01 00 00 00")}})));
}
}  // namespace weather_records_test
