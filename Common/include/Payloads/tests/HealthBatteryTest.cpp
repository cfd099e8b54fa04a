#include "Payloads/HealthBattery.h"
#include "Payloads/tests/RemoteStreamingRecordChecks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

namespace health_battery_test
{

using namespace Qor_Engine;
using namespace zeltest;

TEST(HealthBatteryRecords, ConvertersCheckTheSizeWhereTheyConvert)
{
    const SKindRow aRows[] = {
        {&StateOfHealthGpsLocData, "CStateOfHealthGpsLocData", 24, CHECKS, EMPTY},
        {&SohAdcData, "CSohAdcData", 40, CHECKS, EMPTY},
        {&SohPandTData, "CSohPandTData", 8, EMPTY, EMPTY},
        {&CicResult, "CCicResult", 8, EMPTY, EMPTY},
        {&CicSohResult, "CCicSohResult", 24, CHECKS, CHECKS},
        {&BatteryStatus, "CBatteryStatus", 24, CHECKS, EMPTY},
        {&BatteryManagerCommand, "CBatteryManagerCommand", 6, EMPTY, EMPTY},
        {&RtcLocalWakeUpTime, "CRtcLocalWakeUpTime", 28, CHECKS, EMPTY},
        {&RecordingStateOfHealthData, "CRecordingStateOfHealthData", 384, CHECKS, CHECKS},
    };
    for (const SKindRow& row : aRows)
        expectConverterKinds(row);
}

TEST(HealthBatteryRecords, OnlyTheDeclaredFloatsBecomeNan)
{
    struct SRow
    {
        const CDataTypeBase* pType;
        const char* pszClass;
        std::set<std::size_t> offsets;
    };
    const SRow aRows[] = {
        // The position is double and never converted; the readings of the
        // state-of-health thread never leave the program.
        {&StateOfHealthGpsLocData, "CStateOfHealthGpsLocData", {}},
        {&SohAdcData, "CSohAdcData", {}},
        {&SohPandTData, "CSohPandTData", {}},
        {&CicResult, "CCicResult", {}},
        {&CicSohResult, "CCicSohResult", {12, 16}},
        {&BatteryStatus, "CBatteryStatus", {}},
        // Its own readings and those of the nested charge-injection result;
        // never the double position.
        {&RecordingStateOfHealthData, "CRecordingStateOfHealthData", {44, 48, 56, 88, 96, 352, 372, 376}},
    };
    for (const SRow& row : aRows)
        EXPECT_EQ(nanWords(*row.pType), row.offsets) << row.pszClass;
}

TEST(HealthBatteryRecords, EveryRecordHasItsWireForm)
{
    {
        SCOPED_TRACE("CStateOfHealthGpsLocData");
        CStateOfHealthGpsLocData::SData d{};
        d.FixStatus = 3;
        d.Latitude = 47.3769;
        d.Longitude = -8.5417;
        expectWireForm(StateOfHealthGpsLocData, d, image(24, {
            {0, hex("03 00 00 00")},
            {8, hex("63 ee 5a 42 3e b0 47 40")},
            {16, hex("85 7c d0 b3 59 15 21 c0")}}));
    }
    {
        SCOPED_TRACE("CSohAdcData");
        CSohAdcData::SData d{};
        d.GpsLocation.FixStatus = 2;
        d.GpsLocation.Latitude = -33.8688;
        d.GpsLocation.Longitude = 151.2093;
        d.VDcIn = 12.25f;
        d.DeviceTemperature = 31.5f;
        d.AirPressure = 1013.25f;
        d.CpuTemperature = -0.0f;
        expectWireForm(SohAdcData, d, image(40, {
            {0, hex("02 00 00 00")},
            {8, hex("e5 61 a1 d6 34 ef 40 c0")},
            {16, hex("b1 e1 e9 95 b2 e6 62 40")},
            {24, hex("00 00 44 41")},
            {28, hex("00 00 fc 41")},
            {32, hex("00 50 7d 44")},
            {36, hex("00 00 00 80")}}));
    }
    {
        SCOPED_TRACE("CSohPandTData");
        CSohPandTData::SData d{};
        d.Temperature = -12.5f;
        d.Pressure = 987.5f;
        expectWireForm(SohPandTData, d, image(8, {
            {0, hex("00 00 48 c1")},
            {4, hex("00 e0 76 44")}}));
    }
    {
        SCOPED_TRACE("CCicResult");
        CCicResult::SData d{};
        d.Level1 = 94.0f;
        d.Level2 = -0.0f;
        expectWireForm(CicResult, d, image(8, {
            {0, hex("00 00 bc 42")},
            {4, hex("00 00 00 80")}}));
    }
    {
        SCOPED_TRACE("CCicSohResult");
        CCicSohResult::SData d{};
        d.Time = INT64_MAX;
        d.Status = 4;
        d.Level = 93.75f;
        d.Deviation = -0.25f;
        d.Unit = 5;
        expectWireForm(CicSohResult, d, image(24, {
            {0, hex("ff ff ff ff ff ff ff 7f")},
            {8, hex("04 00 00 00")},
            {12, hex("00 80 bb 42")},
            {16, hex("00 00 80 be")},
            {20, hex("05 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CBatteryStatus");
        CBatteryStatus::SData d{};
        d.ChargingStatus = 5;
        d.PowerSource = 2;
        d.StateOfCharge = -1;
        d.StateOfChargeInfo = 2;
        d.TemperatureException = 4;
        d.BatteryException = 7;
        expectWireForm(BatteryStatus, d, image(24, {
            {0, hex("05 00 00 00")},
            {4, hex("02 00 00 00")},
            {8, hex("ff ff ff ff")},
            {12, hex("02 00 00 00")},
            {16, hex("04 00 00 00")},
            {20, hex("07 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CBatteryManagerCommand");
        CBatteryManagerCommand::SData d{};
        d.Command = 3;
        d.Argument1 = 1;
        d.Argument2 = 48879;
        expectWireForm(BatteryManagerCommand, d, image(6, {
            {0, hex("03")},
            {2, hex("01 00")},
            {4, hex("ef be")}}));
    }
    {
        SCOPED_TRACE("CRtcLocalWakeUpTime");
        CRtcLocalWakeUpTime::SData d{};
        d.Year = 2025;
        d.Month = 12;
        d.Day = 31;
        d.Hour = 23;
        d.Minute = 59;
        d.Second = 58;
        d.Reason = 12;
        expectWireForm(RtcLocalWakeUpTime, d, image(28, {
            {0, hex("e9 07 00 00")},
            {4, hex("0c 00 00 00")},
            {8, hex("1f 00 00 00")},
            {12, hex("17 00 00 00")},
            {16, hex("3b 00 00 00")},
            {20, hex("3a 00 00 00")},
            {24, hex("0c 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CRecordingStateOfHealthData");
        CRecordingStateOfHealthData::SData d{};
        d.Timestamp = INT64_C(1700000000123);
        d.TimeZone = 100;
        d.Battery.ChargingStatus = 1;
        d.Battery.PowerSource = 2;
        d.Battery.StateOfCharge = -1;
        d.RunStatus = 6;
        d.WeatherStations = 2;
        d.FreeStorage = 1500000000.0f;
        d.VDcIn = 12.25f;
        d.VDcInUnit = 39;
        d.IPhantom = -0.0f;
        d.IPhantomUnit = 40;
        d.GpsLocation.FixStatus = 1;
        d.DeviceTemperature = 35.5f;
        d.DeviceTemperatureUnit = 13;
        d.AirPressure = 1013.0f;
        d.AirPressureUnit = 32;
        d.ClockSource = 2;
        d.NoiseLocInfo.Type = 1;
        std::memcpy(d.NoiseLocInfo.SerialNumber.String, "KT9-1", 5);
        d.NoiseLocInfo.RunStatus = 2;
        d.CpuTemperature = 61.0f;
        d.CpuTemperatureUnit = 13;
        d.CicResult.Time = INT64_MAX;
        d.CicResult.Status = 4;
        d.CicResult.Unit = 5;
        expectWireForm(RecordingStateOfHealthData, d, image(384, {
            {0, hex("7b 68 e5 cf 8b 01 00 00")},
            {8, hex("64 00 00 00")},
            {12, hex("01 00 00 00")},
            {16, hex("02 00 00 00")},
            {20, hex("ff ff ff ff")},
            {36, hex("06 00 00 00")},
            {40, hex("02 00 00 00")},
            {44, hex("5e d0 b2 4e")},
            {48, hex("00 00 44 41")},
            {52, hex("26 00 00 00")},
            {56, hex("00 00 00 80")},
            {60, hex("27 00 00 00")},
            {64, hex("01 00 00 00")},
            {88, hex("00 00 0e 42")},
            {92, hex("0b 00 00 00")},
            {96, hex("00 40 7d 44")},
            {100, hex("1f 00 00 00")},
            {104, hex("02 00 00 00")},
            {112, hex("01 00 00 00")},
            {232, hex("4b 54 39 2d 31")},
            {348, hex("02 00 00 00")},
            {352, hex("00 00 74 42")},
            {356, hex("0b 00 00 00")},
            {360, hex("ff ff ff ff ff ff ff 7f")},
            {368, hex("04 00 00 00")},
            {380, hex("05 00 00 00")}}));
    }

}

// Units travel as their wire ids, which differ from the members from
// member 6 on: V DC 39 -> 38, A DC 40 -> 39.
TEST(HealthBatteryRecords, CicUnitAndStatusConvertAndRefuseStrangers)
{
    CCicSohResult::SData d{};
    d.Status = 9;
    d.Unit = 39;
    CCicSohResult::SData wire = d;
    CicSohResult.getIdFromEnum(&wire, sizeof(wire));
    EXPECT_EQ(wire.Status, 9u);
    EXPECT_EQ(wire.Unit, 38u);
    CicSohResult.getEnumFromId(&wire, sizeof(wire));
    EXPECT_EQ(wire.Unit, 39u);

    d.Status = 10;
    EXPECT_EQ(errorOf([&] { CicSohResult.getIdFromEnum(&d, sizeof(d)); }), "CCicResultStatus: EnumMember >= 10");
    CBatteryStatus::SData battery{};
    battery.BatteryException = 8;
    EXPECT_EQ(errorOf([&] { BatteryStatus.getIdFromEnum(&battery, sizeof(battery)); }),
              "CBatteryExceptions: EnumMember >= 8");
    CRtcLocalWakeUpTime::SData wake{};
    wake.Reason = 13;
    EXPECT_EQ(errorOf([&] { RtcLocalWakeUpTime.getEnumFromId(&wake, sizeof(wake)); }), "CPowerDownReason: Id > 13");
    CStateOfHealthGpsLocData::SData gps{};
    gps.FixStatus = 4;
    EXPECT_EQ(errorOf([&] { StateOfHealthGpsLocData.getIdFromEnum(&gps, sizeof(gps)); }),
              "CGpsFixStatus: EnumMember >= 4");
}

// The six record bytes fill the low end of the message value; the top two
// bytes are 0 even when the bytes behind the record in memory are not.
TEST(HealthBatteryRecords, BatteryManagerCommandTravelsAsA64BitValueWithItsTopBytesZero)
{
    struct SRow
    {
        uint8_t u8Command;
        uint16_t u16Argument1;
        uint16_t u16Argument2;
    };
    const SRow aRows[] = {
        {CBatteryManagerCommand::COMMAND_SHIPPING_MODE, 1, 0},  // the shipping-mode request
        {0xAB, 0x1234, 0xBEEF},
        {0xFF, 0xFFFF, 0xFFFF},
    };
    for (const SRow& r : aRows)
    {
        alignas(8) uint8_t au8Memory[8];
        std::memset(au8Memory, 0xFF, sizeof(au8Memory));
        auto* pCommand = new (au8Memory) CBatteryManagerCommand::SData{};
        pCommand->Command = r.u8Command;
        pCommand->Argument1 = r.u16Argument1;
        pCommand->Argument2 = r.u16Argument2;

        const uint64_t u64Expected = uint64_t{r.u8Command} | (uint64_t{r.u16Argument1} << 16) |
                                     (uint64_t{r.u16Argument2} << 32);
        const uint64_t u64Value = CBatteryManagerCommand::toValue64(*pCommand);
        EXPECT_EQ(u64Value, u64Expected);
        EXPECT_EQ(u64Value >> 48, 0u);

        // Whatever a sender left in the top bytes, only the record comes back.
        const CBatteryManagerCommand::SData back =
            CBatteryManagerCommand::fromValue64(u64Expected | 0xA5A5000000000000ull);
        EXPECT_EQ(back.Command, r.u8Command);
        EXPECT_EQ(back.Reserved, 0);
        EXPECT_EQ(back.Argument1, r.u16Argument1);
        EXPECT_EQ(back.Argument2, r.u16Argument2);
    }
}
}  // namespace health_battery_test
