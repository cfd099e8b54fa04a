/*
 * Pins down the byte layout and the conversions of the sensor, microphone-service and EEPROM
 * records. The tests hand filled SData structs or table rows to record descriptors such as
 * SensorData. Two of them sweep tables, one for the kind of each converter and one for the words
 * that turn into NaN. Another fills the records one by one and compares them with hand-written
 * little-endian images, and the last feeds values just past an enumeration and compares the error
 * text. The tests share no state and can run in any order, but they repeat sizes and offsets, so a
 * layout change has to be made in several places.
 */
#include "Payloads/SensorEeprom.h"
#include "Payloads/tests/RemoteStreamingRecordChecks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace sensor_eeprom_test
{

using namespace Qor_Engine;
using namespace zeltest;

// Each row gives a descriptor, its class name, the record size in bytes and the expected kinds of
// two converters. CHECKS stands for a converter that verifies the size, EMPTY for one that has
// nothing to do.
TEST(SensorEepromRecords, ConvertersCheckTheSizeWhereTheyConvert)
{
    // The sizes must agree with the images further down, for example 72 for CSensorData.
    // CSensorUsrCalibData and CEepromReadRequest are EMPTY twice, so no size check is expected of
    // them. The second column is CHECKS just for the two records that the next test expects to
    // yield NaN, so both tables change together.
    const SKindRow aRows[] = {
        {&SensorCicReference, "CSensorCicReference", 16, CHECKS, EMPTY},
        {&SensorData, "CSensorData", 72, CHECKS, EMPTY},
        {&SensorUsrCalibData, "CSensorUsrCalibData", 16, EMPTY, EMPTY},
        {&SensorNewSensitivity, "CSensorNewSensitivity", 8, CHECKS, EMPTY},
        {&SensorCalibHistoryData, "CSensorCalibHistoryData", 48, CHECKS, EMPTY},
        {&SensorCicHistoryData, "CSensorCicHistoryData", 56, CHECKS, EMPTY},
        {&VmdMicsvcMicInfoData, "CVmdMicsvcMicInfoData", 12, CHECKS, EMPTY},
        {&VmdMicsvcCapsuleXchgData, "CVmdMicsvcCapsuleXchgData", 32, CHECKS, CHECKS},
        {&VmdMicsvcTedsLightData, "CVmdMicsvcTedsLightData", 20, CHECKS, CHECKS},
        {&VmdMicsvcAdapterSerialData, "CVmdMicsvcAdapterSerialData", 12, CHECKS, EMPTY},
        {&VmdPageRequest, "CVmdPageRequest", 8, CHECKS, EMPTY},
        {&VmdPageData, "CVmdPageData", 44, CHECKS, EMPTY},
        {&EepromReadRequest, "CEepromReadRequest", 8, EMPTY, EMPTY},
        {&EepromWriteResponse, "CEepromWriteResponse", 8, CHECKS, EMPTY},
        {&EepromData, "CEepromData", 72, CHECKS, EMPTY},
    };
    for (const SKindRow& row : aRows)
        expectConverterKinds(row);
}

// Only the two microphone-service sensitivities reach a display or remote
// client as NaN; the sensor's own records never leave the program.
TEST(SensorEepromRecords, OnlyTheMicrophoneServiceSensitivitiesBecomeNan)
{
    // A local type is enough because the expectation here is a set of offsets, which SKindRow has
    // no place for.
    struct SRow
    {
        const CDataTypeBase* pType;
        const char* pszClass;
        // Byte offsets from the start of the record, not field indexes.
        std::set<std::size_t> offsets;
    };
    // An empty set is a real expectation: it fails as soon as one word of that record turns into
    // NaN. The 8 and the 4 are the offsets of Sensitivity in the two records, as their wire images
    // below show. If a field is inserted before Sensitivity, both places have to follow.
    const SRow aRows[] = {
        {&SensorCicReference, "CSensorCicReference", {}},
        {&SensorData, "CSensorData", {}},
        {&SensorUsrCalibData, "CSensorUsrCalibData", {}},
        {&SensorNewSensitivity, "CSensorNewSensitivity", {}},
        {&SensorCalibHistoryData, "CSensorCalibHistoryData", {}},
        {&SensorCicHistoryData, "CSensorCicHistoryData", {}},
        {&VmdMicsvcCapsuleXchgData, "CVmdMicsvcCapsuleXchgData", {8}},
        {&VmdMicsvcTedsLightData, "CVmdMicsvcTedsLightData", {4}},
        {&VmdPageData, "CVmdPageData", {}},
        {&EepromData, "CEepromData", {}},
    };
    // Comparing whole sets catches a word that wrongly becomes NaN as well as one that no longer
    // does. The class name is streamed because the loop would otherwise not tell which row failed.
    for (const SRow& row : aRows)
        EXPECT_EQ(nanWords(*row.pType), row.offsets) << row.pszClass;
}

// Every block starts from a value-initialised struct, sets fields to recognisable values and lists
// the expected bytes by offset. The number given to image is the full record size, so growth of a
// record shows up even when the listed fields keep their places. SCOPED_TRACE names the record in
// a failure, and the braces end that trace before the next record begins.
TEST(SensorEepromRecords, EveryRecordHasItsWireForm)
{
    {
        SCOPED_TRACE("CSensorData");
        CSensorData::SData d{};
        // The low byte comes first: 1600000000000 is 0x01748 76E8000 without the gap, which gives
        // 00 80 6e 87 74 01 and two zero bytes.
        d.FactoryCalTime = INT64_C(1600000000000);
        d.UserCalTime = INT64_C(1700000000000);
        d.FactorySensitivity = 0.05f;
        d.UserSensitivity = 0.0512f;
        d.ManufacturerId = 65;
        d.ModelNumber = 4189;
        // 0x1E240 is 123456 and has different bytes in each used position, so a swapped byte order
        // would show as something other than 40 e2 01 00.
        d.SerialNumber = 0x1E240;
        d.SensitivitySource = 161;
        d.FactorySource = 1;
        d.PhantomPower = 1;
        d.SensorDetected = 1;
        // RefTime is a 64-bit value and starts at 56, a multiple of 8, although the last word
        // before it ends at 52. Moving fields in front of the nested reference can therefore shift
        // it by more than their own size.
        d.CicReference.RefTime = INT64_C(1650000000);
        d.CicReference.RefLevel1 = 94.0f;
        // Negative zero differs from zero only in the sign bit, so the image expects 00 00 00 80.
        // A comparison of floats would accept either zero, a comparison of bytes does not.
        d.CicReference.RefLevel2 = -0.0f;
        expectWireForm(SensorData, d, image(72, {
            {0, hex("00 80 6e 87 74 01 00 00")},
            {8, hex("00 68 e5 cf 8b 01 00 00")},
            {16, hex("cd cc 4c 3d")},
            {20, hex("17 b7 51 3d")},
            {24, hex("41 00 00 00")},
            {28, hex("5d 10 00 00")},
            {32, hex("40 e2 01 00")},
            {36, hex("a1 00 00 00")},
            {40, hex("01 00 00 00")},
            {44, hex("01 00 00 00")},
            {48, hex("01 00 00 00")},
            {56, hex("80 00 59 62 00 00 00 00")},
            {64, hex("00 00 bc 42")},
            {68, hex("00 00 00 80")}}));
    }
    {
        SCOPED_TRACE("CSensorUsrCalibData");
        CSensorUsrCalibData::SData d{};
        d.CalTime = INT64_C(1700000000000);
        d.Sensitivity = 0.0498f;
        // 161 is 0xa1 and keeps its number on the wire. It sits at offset 12, right behind the
        // four bytes of the sensitivity.
        d.SourceId = 161;
        expectWireForm(SensorUsrCalibData, d, image(16, {
            {0, hex("00 68 e5 cf 8b 01 00 00")},
            {8, hex("16 fb 4b 3d")},
            {12, hex("a1")}}));
    }
    {
        SCOPED_TRACE("CSensorNewSensitivity");
        CSensorNewSensitivity::SData d{};
        d.Sensitivity = -0.0f;
        d.Status = 3;
        expectWireForm(SensorNewSensitivity, d, image(8, {
            {0, hex("00 00 00 80")},
            {4, hex("03 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CSensorCalibHistoryData");
        CSensorCalibHistoryData::SData d{};
        d.Time = INT64_C(1700000000000);
        // 200 needs the full low byte (c8), so a value above 127 is shown to pass without sign
        // extension into the next three bytes.
        d.TimeZone = 200;
        d.Operator = 7;
        d.ModelNumber = 4189;
        d.ManufacturerId = 65;
        d.SerialNumber = 0x1E240;
        d.Sensitivity = 0.0501f;
        // A negative fraction checks sign and exponent together: -0.25 is 0xBE800000, stored as 00
        // 00 80 be.
        d.Deviation = -0.25f;
        d.CalType = 1;
        d.VmdPresent = 1;
        d.CalibratorLevel = 114.0f;
        expectWireForm(SensorCalibHistoryData, d, image(48, {
            {0, hex("00 68 e5 cf 8b 01 00 00")},
            {8, hex("c8 00 00 00")},
            {12, hex("07 00 00 00")},
            {16, hex("5d 10 00 00")},
            {20, hex("41 00 00 00")},
            {24, hex("40 e2 01 00")},
            {28, hex("a8 35 4d 3d")},
            {32, hex("00 00 80 be")},
            {36, hex("01 00 00 00")},
            {40, hex("01 00 00 00")},
            {44, hex("00 00 e4 42")}}));
    }
    {
        SCOPED_TRACE("CSensorCicHistoryData");
        CSensorCicHistoryData::SData d{};
        d.LogTime = INT64_C(1700000000000);
        d.RefTime = INT64_C(1650000000000);
        // 373 is 0x175 and spills into the second byte, 75 01, which a field narrowed to one byte
        // could not hold.
        d.TimeZone = 373;
        d.ModelNumber = 4189;
        d.ManufacturerId = 65;
        d.SerialNumber = 0x1E240;
        d.Action = 1;
        d.Level = 93.5f;
        d.Deviation = 0.5f;
        d.RefLevel1 = 94.0f;
        d.RefLevel2 = 84.0f;
        d.Status = 9;
        expectWireForm(SensorCicHistoryData, d, image(56, {
            {0, hex("00 68 e5 cf 8b 01 00 00")},
            {8, hex("00 f4 a9 2b 80 01 00 00")},
            {16, hex("75 01 00 00")},
            {20, hex("5d 10 00 00")},
            {24, hex("41 00 00 00")},
            {28, hex("40 e2 01 00")},
            {32, hex("01 00 00 00")},
            {36, hex("00 00 bb 42")},
            {40, hex("00 00 00 3f")},
            {44, hex("00 00 bc 42")},
            {48, hex("00 00 a8 42")},
            {52, hex("09 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CVmdMicsvcMicInfoData");
        CVmdMicsvcMicInfoData::SData d{};
        d.SerialNumber = 0x1E240;
        d.ModelNumber = 4189;
        d.CapsuleXchgStatus = 2;
        expectWireForm(VmdMicsvcMicInfoData, d, image(12, {
            {0, hex("40 e2 01 00")},
            {4, hex("5d 10 00 00")},
            {8, hex("02 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CVmdMicsvcCapsuleXchgData");
        CVmdMicsvcCapsuleXchgData::SData d{};
        d.MicModelNumber = 4189;
        d.CapsuleModelNumber = 16383;
        d.Sensitivity = 0.05f;
        // The date is packed: two bytes for the year (2024 is 0x07E8), then one each for month and
        // day. Together they fill offsets 12 to 15, so the serial number starts at 16 with no gap.
        d.CalYear = 2024;
        d.CalMonth = 12;
        d.CalDay = 31;
        // The sixteen characters fill the record to its end at 32 and leave no room for a
        // terminating zero. That is why memcpy with a fixed length is used, as a string copy would
        // write a seventeenth byte.
        std::memcpy(d.CapsuleSerialNumber, "ABCDEFGHIJKLMNOP", 16);
        expectWireForm(VmdMicsvcCapsuleXchgData, d, image(32, {
            {0, hex("5d 10 00 00")},
            {4, hex("ff 3f 00 00")},
            {8, hex("cd cc 4c 3d")},
            {12, hex("e8 07")},
            {14, hex("0c")},
            {15, hex("1f")},
            {16, hex("41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50")}}));
    }
    {
        SCOPED_TRACE("CVmdMicsvcTedsLightData");
        CVmdMicsvcTedsLightData::SData d{};
        d.ModelNumber = 4189;
        d.Sensitivity = 0.05f;
        d.CalYear = 2023;
        d.CalMonth = 6;
        d.CalDay = 15;
        // Just the two letters are copied, without a terminator. They occupy 12 and 13, while the
        // four-byte visibility word starts at 16.
        std::memcpy(d.Initials, "JD", 2);
        d.CalDateVisibility = 1;
        expectWireForm(VmdMicsvcTedsLightData, d, image(20, {
            {0, hex("5d 10 00 00")},
            {4, hex("cd cc 4c 3d")},
            {8, hex("e7 07")},
            {10, hex("06")},
            {11, hex("0f")},
            {12, hex("4a 44")},
            {16, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CVmdMicsvcAdapterSerialData");
        CVmdMicsvcAdapterSerialData::SData d{};
        d.AdapterModelNumber = 16383;
        // All 24 low bits are set, and the fourth byte must still come out as 00.
        d.AdapterSerialNumber = 0xFFFFFF;
        d.SerialWrite = 1;
        expectWireForm(VmdMicsvcAdapterSerialData, d, image(12, {
            {0, hex("ff 3f 00 00")},
            {4, hex("ff ff ff 00")},
            {8, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CVmdPageRequest");
        CVmdPageRequest::SData d{};
        d.Device = 1;
        d.PageIndex = 0;
        expectWireForm(VmdPageRequest, d, image(8, {
            {0, hex("01 00 00 00")},
            {4, hex("00 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CVmdPageData");
        CVmdPageData::SData d{};
        d.Result = 8;
        d.Device = 1;
        d.PageIndex = 3;
        // Consecutive values from a0 to bf make a shifted or reordered byte visible. The 32 bytes
        // start at 12 and end exactly at the record size of 44.
        for (std::size_t i = 0; i < 32; ++i)
            d.PageData[i] = static_cast<uint8_t>(0xA0 + i);
        expectWireForm(VmdPageData, d, image(44, {
            {0, hex("08 00 00 00")},
            {4, hex("01 00 00 00")},
            {8, hex("03 00 00 00")},
            {12, hex("a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af b0 b1 b2 b3 b4 b5 b6 b7 b8 b9 ba bb bc bd be bf")}}));
    }
    {
        SCOPED_TRACE("CEepromReadRequest");
        CEepromReadRequest::SData d{};
        // Both request words pass as plain numbers, in line with the EMPTY converters in the first
        // table. Only the byte order of the machine shapes their image.
        d.Request[0] = 0xDEADBEEF;
        d.Request[1] = 0x1020304;
        expectWireForm(EepromReadRequest, d, image(8, {
            {0, hex("ef be ad de")},
            {4, hex("04 03 02 01")}}));
    }
    {
        SCOPED_TRACE("CEepromWriteResponse");
        CEepromWriteResponse::SData d{};
        d.Request = 0xCAFE0001;
        d.Response = 7;
        expectWireForm(EepromWriteResponse, d, image(8, {
            {0, hex("01 00 fe ca")},
            {4, hex("07 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CEepromData");
        CEepromData::SData d{};
        d.Request = 0xCAFE0002;
        d.Response = 5;
        // Data counts up from 00 and the digest from f0, so the two ranges cannot be confused. The
        // digest has to start at 56, which is 8 plus 48, and ends at 72.
        for (std::size_t i = 0; i < 48; ++i)
            d.EepromData[i] = static_cast<uint8_t>(i);
        for (std::size_t i = 0; i < 16; ++i)
            d.Digest[i] = static_cast<uint8_t>(0xF0 + i);
        expectWireForm(EepromData, d, image(72, {
            {0, hex("02 00 fe ca")},
            {4, hex("05 00 00 00")},
            {8, hex("00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f 20 21 22 23 24 25 26 27 28 29 2a 2b 2c 2d 2e 2f")},
            {56, hex("f0 f1 f2 f3 f4 f5 f6 f7 f8 f9 fa fb fc fd fe ff")}}));
    }
}

// errorOf runs the call and yields the text of the error, which is compared in full. The number in
// these texts is the first refused value: 2 itself is rejected with "Id > 2".
TEST(SensorEepromRecords, ValuesBeyondTheirSetsAreRefused)
{
    // The calibration-date visibility has two members: 2 is neither.
    CVmdMicsvcTedsLightData::SData teds{};
    // A non-zero field next to the bad one gives the comparison with the earlier bytes something
    // to notice. After a refusal in either direction the record must be unchanged.
    teds.ModelNumber = 4189;
    teds.CalDateVisibility = 2;
    const Bytes before = bytesOf(teds);
    EXPECT_EQ(errorOf([&] { VmdMicsvcTedsLightData.getIdFromEnum(&teds, sizeof(teds)); }),
              "CSensorTedsLightCaldateVisibility: EnumMember >= 2");
    EXPECT_EQ(errorOf([&] { VmdMicsvcTedsLightData.getEnumFromId(&teds, sizeof(teds)); }),
              "CSensorTedsLightCaldateVisibility: Id > 2");
    EXPECT_EQ(bytesOf(teds), before);

    // The first field converts, the error names the set of the second.
    CSensorCicHistoryData::SData cic{};
    // 12 is a valid time zone, so the conversion gets past it and stops at Action, where only 0
    // and 1 are members.
    cic.TimeZone = 12;
    cic.Action = 2;
    EXPECT_EQ(errorOf([&] { SensorCicHistoryData.getIdFromEnum(&cic, sizeof(cic)); }),
              "CSensorCicAction: EnumMember >= 2");

    CVmdPageData::SData page{};
    // The tested values sit exactly on the limit, here 59, so a bound that is off by one is
    // noticed.
    page.Result = 59;
    EXPECT_EQ(errorOf([&] { VmdPageData.getIdFromEnum(&page, sizeof(page)); }), "CRemoteResponseError: EnumMember >= 59");
    CEepromData::SData eeprom{};
    eeprom.Response = 8;
    EXPECT_EQ(errorOf([&] { EepromData.getEnumFromId(&eeprom, sizeof(eeprom)); }), "CEepromActionResponse: Id > 8");
    CSensorData::SData sensor{};
    sensor.SensorDetected = 2;
    EXPECT_EQ(errorOf([&] { SensorData.getIdFromEnum(&sensor, sizeof(sensor)); }), "CBoolean: EnumMember >= 2");
}
}  // namespace sensor_eeprom_test
