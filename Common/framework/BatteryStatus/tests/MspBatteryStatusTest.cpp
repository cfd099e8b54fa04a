#include "BatteryStatus/MspBatteryStatus.h"
#include "StatusRecord.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace msp_battery_status_test
{

using namespace Qor_Engine;
using zeltest::CStatusRecord;

namespace
{
MspBatteryStatus decode(const CStatusRecord& record, uint32_t u32Valid = 1)
{
    const auto xchg = record.xchg(u32Valid);
    MspBatteryStatus status;
    EXPECT_TRUE(status.translateBatteryStatus(&xchg));
    return status;
}
}  // namespace

TEST(MspCrc, MatchesTheCatalogueValuesOfCcittFalse)
{
    struct SCase
    {
        std::string strData;
        uint16_t u16Crc;
    };
    std::string strAllBytes;
    for (int i = 0; i < 256; ++i)
        strAllBytes += static_cast<char>(i);
    const SCase aCases[] = {
        {"123456789", 0x29B1},  // the catalogue's check value
        {"", 0xFFFF},
        {"A", 0xB915},
        {strAllBytes, 0x3FBD},  // Python's binascii.crc_hqx(bytes(range(256)), 0xFFFF)
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.strData.size());
        EXPECT_EQ(compute_crc(reinterpret_cast<const uint8_t*>(c.strData.data()), c.strData.size()), c.u16Crc);
    }
}

TEST(MspCrc, AgreesWithTheBitwiseDefinitionAndLeavesZeroOverASealedRecord)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    for (unsigned uLength : {1u, 2u, 95u, 128u, 190u, 255u})
    {
        SCOPED_TRACE(uLength);
        std::vector<uint8_t> data(uLength + 2);
        for (unsigned i = 0; i < uLength; ++i)
            data[i] = static_cast<uint8_t>(byte(random));
        const uint16_t crc = compute_crc(data.data(), uLength);
        EXPECT_EQ(crc, zeltest::naiveCrcCcittFalse(data.data(), uLength));
        data[uLength] = static_cast<uint8_t>(crc >> 8);
        data[uLength + 1] = static_cast<uint8_t>(crc);
        EXPECT_EQ(compute_crc(data.data(), data.size()), 0);
        data[uLength / 2] ^= 0x10;
        EXPECT_NE(compute_crc(data.data(), data.size()), 0);
    }
}

TEST(MspUnits, ConvertTheControllersRawValues)
{
    using S = MspBatteryStatus;
    // Temperature: (x * 1000 + 128) / 256, dividing toward zero.
    EXPECT_EQ(S::qoraudio_msp_tval_to_mdegc(256), 1000);
    EXPECT_EQ(S::qoraudio_msp_tval_to_mdegc(-256), -999);  // -999.5
    EXPECT_EQ(S::qoraudio_msp_tval_to_mdegc(1), 4);        // 4.4
    EXPECT_EQ(S::qoraudio_msp_tval_to_mdegc(6400), 25000);
    // Current: (x * 15625 + 50000) / 100000.
    EXPECT_EQ(S::qoraudio_msp_cval_to_mamp(100), 16);      // 16.125
    EXPECT_EQ(S::qoraudio_msp_cval_to_mamp(-100), -15);    // -15.125
    EXPECT_EQ(S::qoraudio_msp_cval_to_mamp(32767), 5120);  // 5120.21..., no overflow
    EXPECT_EQ(S::qoraudio_msp_cval_to_mamp(-32768), -5119);
    // Gauge voltage: (x * 5 + 32) >> 6; ADC voltage: (x * 8550 + 512) / 1023.
    EXPECT_EQ(S::qoraudio_msp_vval_to_mv(0xA000), 3200u);
    EXPECT_EQ(S::qoraudio_msp_vval_to_mv(0xFFFF), 5120u);
    EXPECT_EQ(S::qoraudio_msp_adc_to_voltage_mv(1023), 8550u);
    EXPECT_EQ(S::qoraudio_msp_adc_to_voltage_mv(512), 4279u);
    EXPECT_EQ(S::qoraudio_msp_adc_to_voltage_mv(0xFFFF), 547727u);
    // Time: x * 5625 ms.
    EXPECT_EQ(S::qoraudio_msp_time_to_mseconds(2), 11250u);
    EXPECT_EQ(S::qoraudio_msp_time_to_mseconds(0xFFFF), 368634375u);
    // Resistance: x * 1000 / 4096, half rounded up.
    EXPECT_EQ(S::qoraudio_msp_Resistance_to_mOhm(4096), 1000u);
    EXPECT_EQ(S::qoraudio_msp_Resistance_to_mOhm(2), 0u);     // 0.49
    EXPECT_EQ(S::qoraudio_msp_Resistance_to_mOhm(3), 1u);     // 0.73
    EXPECT_EQ(S::qoraudio_msp_Resistance_to_mOhm(4915), 1200u);  // 1199.95
    // Packed minimum (low byte) and maximum (high byte).
    EXPECT_EQ(S::qoraudio_msp_Vmaxmin_to_mv(0xD296, S::SELECT_MAX), 4200u);
    EXPECT_EQ(S::qoraudio_msp_Vmaxmin_to_mv(0xD296, S::SELECT_MIN), 3000u);
    EXPECT_EQ(S::qoraudio_msp_Tmaxmin_to_degc(0x2DF6, S::SELECT_MAX), 45);
    EXPECT_EQ(S::qoraudio_msp_Tmaxmin_to_degc(0x2DF6, S::SELECT_MIN), -10);
    EXPECT_EQ(S::qoraudio_msp_Imaxmin_to_mamp(0x80FF, S::SELECT_MAX), -5120);
    EXPECT_EQ(S::qoraudio_msp_Imaxmin_to_mamp(0x80FF, S::SELECT_MIN), -40);
}

TEST(MspBatteryStatusDecode, ReadsEveryFieldOfANewestRecord)
{
    CStatusRecord record(192, 3, 160);
    record.u8(6, 0x85).u8(13, 0x42).u8(14, 1);
    record.u16(16, 0x0802).u16(20, 0x0880);                       // extra control status 0x08800802
    record.u8(18, 3).u8(19, 2);
    record.u8(22, 0x01).u8(26, 0x04).u8(31, 0x20).u8(114, 0x08);  // extra control status 2 0x08200401
    record.u8(24, 87).u8(25, 1).u8(28, 1).u8(29, 1).u8(30, 3);
    record.u8(32, 0x00).u8(33, 0x10).u8(34, 0x5A).u8(35, 0xA5);
    record.u16(36, 4915).u16(48, 2).u16(50, 0);
    record.u16(54, static_cast<uint16_t>(-100)).u16(78, 100);
    record.u16(60, 1023).u16(62, 512).u16(152, 0);
    record.u16(64, 0xA000).u16(76, 1).u16(66, static_cast<uint16_t>(-256));
    record.u8(74, 0x20);
    record.u16(80, 0x1234).u16(94, 0xABCD);
    record.u8(84, 0xF6).u8(85, 45).u8(86, 150).u8(87, 210).u8(88, 0xFB).u8(89, 50);
    record.u32(90, 0xDEADBEEF).u8(96, 0x01).u16(148, 0xA500);
    record.u8(157, 7).u8(158, 8).u8(159, 9).u32(160, 0x01020304).u32(164, 0x05060708);
    record.u16(4, 0x0404).u16(8, 0x0808).u16(56, 0x5656).u16(58, 0x5858).u16(68, 0x6868).u16(98, 0x9898);
    record.u16(136, 0x1360).u16(38, 0x1111);
    for (unsigned i = 0; i < 8; ++i)
        record.u16(120 + 2 * i, static_cast<uint16_t>(0x2000 + i));
    for (unsigned i = 0; i < 4; ++i)
        record.u16(104 + 2 * i, static_cast<uint16_t>(0x3000 + i));
    for (unsigned i = 0; i < 4; ++i)
        record.u16(140 + 2 * i, static_cast<uint16_t>(0x4000 + i));
    record.u8(12, 12).u8(15, 15).u8(115, 115).u8(155, 155).u32(100, 0x11223344).u32(116, 0x55667788);
    auto xchg = record.xchg();
    xchg.u32EventFlags = 0x10;
    xchg.u32DriverVersion = 7;
    xchg.au32DriverWord[0] = 10;
    xchg.au32DriverWord[1] = 20;
    xchg.au32DriverWord[2] = 30;

    MspBatteryStatus status;
    ASSERT_TRUE(status.translateBatteryStatus(&xchg));
    const MspBatteryStatus::SFields& f = status.fields();
    EXPECT_EQ(f.u32StatusValid, 1u);
    EXPECT_EQ(f.u32EventFlags, 0x10u);
    EXPECT_EQ(f.u32DriverVersion, 7u);
    EXPECT_EQ(f.u32StatusLength, 192u);
    EXPECT_EQ(f.au32DriverWord[1], 20u);
    EXPECT_EQ(f.u8BoardRevision, 'C');
    EXPECT_EQ(f.u8BattPackCode, 0x42);
    EXPECT_EQ(f.u32ExtraCtrlStatus, 0x08800802u);
    EXPECT_EQ(f.u32ExtraCtrlStatus2, 0x08200401u);
    EXPECT_EQ(f.u8StateOfCharge_pct, 87);
    EXPECT_EQ(f.u32CtrlValue30x64, 192u);
    EXPECT_EQ(f.au8ChargerReg[2], 0x5A);
    EXPECT_EQ(f.au8ChargerReg[3], 0xA5);
    EXPECT_EQ(f.u32CellResistance_mOhm, 1200u);
    EXPECT_EQ(f.au32GaugeTime_ms[0], 11250u);
    EXPECT_EQ(f.ai32Current_mA[0], -15);
    EXPECT_EQ(f.ai32Current_mA[1], 16);
    EXPECT_EQ(f.au32AdcVoltage_mV[0], 8550u);
    EXPECT_EQ(f.au32AdcVoltage_mV[1], 4279u);
    EXPECT_EQ(f.au32GaugeVoltage_mV[0], 3200u);
    EXPECT_EQ(f.au32GaugeVoltage_mV[1], 0u);
    EXPECT_EQ(f.i32BattTemperature_mdegC, -999);
    EXPECT_EQ(f.u32GaugeOpFlags, 0xABCD1234u);
    EXPECT_EQ(f.u32CtrlWord, 0xDEADBEEFu);
    EXPECT_EQ(f.u8ExtendedValue96, 1);
    EXPECT_EQ(f.u8Value157, 7);
    EXPECT_EQ(f.u8Value158, 8);
    EXPECT_EQ(f.u8Value159, 9);
    EXPECT_EQ(f.u32Value160, 0x01020304u);
    EXPECT_EQ(f.u32Value164, 0x05060708u);
    EXPECT_EQ(f.u16Raw4, 0x0404);
    EXPECT_EQ(f.u16Raw8, 0x0808);
    EXPECT_EQ(f.u16Raw56, 0x5656);
    EXPECT_EQ(f.u16Raw58, 0x5858);
    EXPECT_EQ(f.u16Raw68, 0x6868);
    EXPECT_EQ(f.u16Raw98, 0x9898);
    EXPECT_EQ(f.u16Raw136, 0x1360);
    const uint16_t au16ListA[9] = {0x1111, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007};
    const uint16_t au16ListB[9] = {0x3000, 0x3001, 0x3002, 0x3003, 0x4000, 0x4001, 0x4002, 0x4003, 0xA500};
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(f.au16RawListA[i], au16ListA[i]) << i;
        EXPECT_EQ(f.au16RawListB[i], au16ListB[i]) << i;
    }
    EXPECT_EQ(f.u8Raw12, 12);
    EXPECT_EQ(f.u8Raw15, 15);
    EXPECT_EQ(f.u8Raw115, 115);
    EXPECT_EQ(f.u8Raw155, 155);
    EXPECT_EQ(f.u32Raw100, 0x11223344u);
    EXPECT_EQ(f.u32Raw116, 0x55667788u);

    EXPECT_DOUBLE_EQ(status.getVEmptyVoltage(), 3.3);
    EXPECT_EQ(status.getUsbHostCurrentMode(), 2u);
    EXPECT_STREQ(status.getPowersourceText(), "usb host (audio through accessory)");
    EXPECT_STREQ(status.getChargingStatusText(), "charging");
    EXPECT_STREQ(status.getChargerStatusText(), "enabled");
    EXPECT_STREQ(status.getBattpackctrlstatusText(), "Attached");
    EXPECT_STREQ(status.getBatttemperaturestatusText(), "no Charge / T above max");
    EXPECT_STREQ(status.getBattvoltagestatusText(), "low Voltage");
    EXPECT_STREQ(status.getBattchargingcurrentcorrectionText(), "reduced to medium current");
    EXPECT_EQ(status.getMaxMinVoltageText(), " 4200mV /  3000mV");
    EXPECT_EQ(status.getMaxMinCurrentText(), " 2000mA /  -200mA");
    EXPECT_EQ(status.getMaxMinTemperatureText(), "   45°C /   -10°C");
    EXPECT_EQ(status.getExceptionflagsText(), "gaugeInitFailure|chargerReadFailure|watchdog");

    EXPECT_TRUE(status.isBatteryAttached());
    EXPECT_TRUE(status.isExtraCtrlStatusBitSet(MspBatteryStatus::EXTRA_CTRL_SHIPPING_MODE));
    EXPECT_FALSE(status.isExtraCtrlStatusBitSet(MspBatteryStatus::EXTRA_CTRL_USB_CHARGING_OK));
    EXPECT_TRUE(status.isBatteryPackProductionVersion());
    EXPECT_FALSE(status.isDebugBattPackProgCondCompEnabled());
    EXPECT_TRUE(status.isBatteryPackCodeNotSupported());
    EXPECT_TRUE(status.isPageLockOnPackCodeWriteEnabled());
    EXPECT_FALSE(status.isBatteryPackWriteCodeValid());
    EXPECT_TRUE(status.isExceptionFlagSet(MspBatteryStatus::EXCEPTION_WATCHDOG));
    EXPECT_FALSE(status.isExceptionFlagSet(MspBatteryStatus::EXCEPTION_TUSB_READ_FAILURE));
    EXPECT_TRUE(status.isCBoardOrNewer());
    EXPECT_FALSE(status.isPackCodeAdcValueSupported());
}

TEST(MspBatteryStatusDecode, ComparesFirmwareVersionsAsMajorMinorPairs)
{
    struct SCase
    {
        uint8_t u8Major, u8Minor;
        unsigned uMajor, uMinor;
        bool bExpected;
    };
    const SCase aCases[] = {
        {3, 60, 3, 60, true},   {3, 59, 3, 60, false}, {4, 10, 3, 60, true},  {4, 0, 3, 159, true},
        {2, 99, 3, 0, false},   {3, 0, 3, 0, true},    {10, 0, 3, 159, true}, {3, 159, 3, 160, false},
        {3, 200, 4, 0, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << int(c.u8Major) << "." << int(c.u8Minor) << " >= " << c.uMajor << "."
                                        << c.uMinor);
        EXPECT_EQ(decode(CStatusRecord(192, c.u8Major, c.u8Minor)).isMspVersionGreaterOrEqual(c.uMajor, c.uMinor),
                  c.bExpected);
    }
}

TEST(MspBatteryStatusDecode, FieldsOfNewerRecordsNeedBothLengthAndFirmware)
{
    struct SCase
    {
        unsigned uLength;
        uint8_t u8Major, u8Minor;
        uint32_t u32ExtraCtrl2;   // byte 114 = 0x80 joins from 160 bytes and 3.60
        uint32_t u32GaugeFlags;   // u16 at 94 = 0x00AA joins from 160 bytes and 3.76
        uint8_t u8Value157;       // from 192 bytes and 3.159
        uint8_t u8Value158;       // from 192 bytes and 3.132
        uint8_t u8Value159;       // from 192 bytes
    };
    const SCase aCases[] = {
        {160, 3, 59, 0x000000FFu, 0x00001234u, 0, 0, 0},
        {160, 3, 60, 0x800000FFu, 0x00001234u, 0, 0, 0},
        {128, 3, 60, 0x000000FFu, 0x00001234u, 0, 0, 0},
        {160, 3, 76, 0x800000FFu, 0x00AA1234u, 0, 0, 0},
        {160, 4, 10, 0x800000FFu, 0x00AA1234u, 0, 0, 0},  // 4.10 is newer than 3.60 and 3.76
        {192, 3, 131, 0x800000FFu, 0x00AA1234u, 0, 0, 9},
        {192, 3, 132, 0x800000FFu, 0x00AA1234u, 0, 8, 9},
        {192, 3, 159, 0x800000FFu, 0x00AA1234u, 7, 8, 9},
        {192, 4, 0, 0x800000FFu, 0x00AA1234u, 7, 8, 9},
        {160, 4, 0, 0x800000FFu, 0x00AA1234u, 0, 0, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.uLength << " bytes, " << int(c.u8Major) << "." << int(c.u8Minor));
        CStatusRecord record(c.uLength, c.u8Major, c.u8Minor);
        record.u8(22, 0xFF).u8(114, 0x80).u16(80, 0x1234).u16(94, 0x00AA).u8(157, 7).u8(158, 8).u8(159, 9);
        const MspBatteryStatus status = decode(record);
        EXPECT_EQ(status.fields().u32ExtraCtrlStatus2, c.u32ExtraCtrl2);
        EXPECT_EQ(status.fields().u32GaugeOpFlags, c.u32GaugeFlags);
        EXPECT_EQ(status.fields().u8Value157, c.u8Value157);
        EXPECT_EQ(status.fields().u8Value158, c.u8Value158);
        EXPECT_EQ(status.fields().u8Value159, c.u8Value159);
        EXPECT_EQ(status.isExtStatusFlagsByte8Available(), c.u32ExtraCtrl2 >> 24 != 0);
    }
}

TEST(MspBatteryStatusDecode, AvailabilityPredicatesFollowTheirThresholds)
{
    using S = MspBatteryStatus;
    struct SCase
    {
        const char* pszName;
        bool (S::*pfn)() const;
        unsigned uLength;  // least length; 0: any
        uint8_t u8Major, u8Minor;
    };
    const SCase aCases[] = {
        {"CurrentGaugeDataSaveIntervalCnt", &S::isCurrentGaugeDataSaveIntervalCntValid, 160, 3, 30},
        {"ModelConfigRegData", &S::isModelConfigRegDataValid, 160, 3, 45},
        {"ChargerReg4Status", &S::isChargerReg4StatusValid, 160, 3, 48},
        {"GaugeVEmptyRegData", &S::isGaugeVEmptyRegDataValid, 160, 3, 51},
        {"LastReadIOPortData", &S::isLastReadIOPortDataAvailable, 160, 3, 54},
        {"ExtStatusFlagsByte8", &S::isExtStatusFlagsByte8Available, 160, 3, 60},
        {"LargeGaugeOperationFlagset", &S::isLargeGaugeOperationFlagsetAvailable, 160, 3, 76},
        {"ExtraVerboseStatusOutput", &S::isExtraVerboseStatusOutputAllowed, 160, 3, 80},
        {"ChargerReg00Status", &S::isChargerReg00StatusValid, 160, 3, 86},
        {"ModifiedGaugeOpFlagset", &S::isModifiedGaugeOpFlagset, 160, 3, 96},
        {"GaugeInitPackAndVoltage", &S::isGaugeInitPackAndVoltageAvailable, 0, 3, 104},
        {"ImprovedBatteryPackCodeProgramming", &S::isImprovedBatteryPackCodeProgrammingSupported, 0, 3, 115},
        {"ExtraStat3WdtRstBit", &S::bIsExtraStat3WdtRstBitAvailable, 192, 3, 119},
        {"SomPwrDownData", &S::bIsSomPwrDownDataAvailable, 192, 3, 119},
        {"DeadBattActivationData", &S::isDeadBattActivationDataAvailable, 192, 3, 132},
        {"StandardStatusConfigIndex", &S::isStandardStatusConfigIndexAvailable, 192, 3, 133},
        {"WeakPowerSupplyCtrlStatus", &S::isWeakPowerSupplyCtrlStatusAvailable, 192, 3, 147},
        {"SomPowerSupplyInhibitPulse", &S::isSomPowerSupplyInhibitPulseAvailable, 192, 3, 159},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const unsigned uLength = c.uLength == 0 ? 96 : c.uLength;
        const uint8_t u8Below = static_cast<uint8_t>(c.u8Minor - 1);
        EXPECT_TRUE((decode(CStatusRecord(uLength, c.u8Major, c.u8Minor)).*c.pfn)());
        EXPECT_TRUE((decode(CStatusRecord(uLength, 4, 0)).*c.pfn)());
        EXPECT_FALSE((decode(CStatusRecord(uLength, c.u8Major, u8Below)).*c.pfn)());
        EXPECT_FALSE((decode(CStatusRecord(uLength, 2, 200)).*c.pfn)());
        if (c.uLength != 0)
        {
            const unsigned uShorter = c.uLength == 192 ? 160 : 128;
            EXPECT_FALSE((decode(CStatusRecord(uShorter, 4, 0)).*c.pfn)());
        }
    }
    EXPECT_TRUE(decode(CStatusRecord(96, 3, 102)).isLastDetectedPackCodeValueExisting());
    EXPECT_FALSE(decode(CStatusRecord(96, 3, 103)).isLastDetectedPackCodeValueExisting());
    EXPECT_FALSE(decode(CStatusRecord(96, 4, 0)).isLastDetectedPackCodeValueExisting());
}

TEST(MspBatteryStatusDecode, ExtendedValueOfAnOlderRecordKeepsTheLastOne)
{
    MspBatteryStatus status;
    const auto newer = CStatusRecord(192, 3, 147).u8(96, 0x01).xchg();
    const auto older = CStatusRecord(160, 3, 147).u8(96, 0x00).xchg();
    status.translateBatteryStatus(&newer);
    EXPECT_EQ(status.fields().u8ExtendedValue96, 1);
    status.translateBatteryStatus(&older);
    EXPECT_EQ(status.fields().u8ExtendedValue96, 1);
    EXPECT_FALSE(status.isWeakPowerSupplyCtrlStatusAvailable());
}

TEST(MspBatteryStatusDecode, TrueConfigIndexFallsBackToTheProductionPackBit)
{
    struct SCase
    {
        unsigned uLength;
        uint8_t u8Minor;
        uint8_t u8Index;
        bool bProductionBit;
        unsigned uExpected;
    };
    const SCase aCases[] = {
        {160, 100, 0, true, 1}, {160, 100, 0, false, 0}, {160, 100, 5, false, 5},
        {192, 133, 0, true, 0},  // the record's own index counts from 192 bytes and 3.133
        {192, 132, 0, true, 1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.uLength << " 3." << int(c.u8Minor) << " index " << int(c.u8Index));
        CStatusRecord record(c.uLength, 3, c.u8Minor);
        record.u8(7, c.u8Index).u16(20, c.bProductionBit ? 0x0800 : 0);
        EXPECT_EQ(decode(record).getTrueFwConfigIndex(), c.uExpected);
    }
}

TEST(MspBatteryStatusDecode, BuiltInTestConfigurationCarriesItsTestData)
{
    CStatusRecord record(192, 3, 160);
    record.u8(7, 254).u32(90, 0x11111111).u32(168, 0xCAFEF00D);
    const char szText[] = "built-in test of the charger path, all stages!!";  // 47 characters
    static_assert(sizeof(szText) == 48);
    for (unsigned i = 0; i < 47; ++i)
        record.u8(16 + i, static_cast<uint8_t>(szText[i]));
    record.u8(63, 'X');  // replaced by the terminator
    record.u16(66, static_cast<uint16_t>(-1)).u16(68, 2);
    for (unsigned i = 0; i < 32; ++i)
        record.u16(72 + 2 * i, static_cast<uint16_t>(0x0100 * i + 0x0F));

    MspBatteryStatus status = decode(record);
    const MspBatteryStatus::CBltStatusData& blt = status.getBltStatusData();
    EXPECT_STREQ(blt.m_szText, szText);
    EXPECT_STREQ(blt.getResultText(), "indeterminate");
    EXPECT_STREQ(blt.getProgressText(), "finished");
    EXPECT_EQ(status.fields().u32CtrlWord, 0xCAFEF00Du);

    std::string strExpected;
    for (unsigned i = 0; i < 32; ++i)
    {
        char sz[8];
        std::snprintf(sz, sizeof(sz), "%04X ", 0x0100 * i + 0x0F);
        strExpected += (i % 4 == 0 ? "# " : "") + std::string(sz) + (i % 4 == 3 ? "\n" : "");
    }
    char szDump[512];
    EXPECT_EQ(blt.getTestDataDump(szDump, sizeof(szDump), "# ", 2), static_cast<int>(strExpected.size() + 1));
    EXPECT_EQ(szDump, strExpected);

    // The next ordinary record clears the test data.
    const auto plain = CStatusRecord(192, 3, 160).u32(90, 0x11111111).xchg();
    status.translateBatteryStatus(&plain);
    EXPECT_STREQ(status.getBltStatusData().m_szText, "");
    EXPECT_STREQ(status.getBltStatusData().getResultText(), "failed");
    EXPECT_EQ(status.fields().u32CtrlWord, 0x11111111u);
}

TEST(MspHexWords, FourWordsPerPrefixedLineCutWhereTheOutputEnds)
{
    const uint16_t au16Words[] = {0x0001, 0xABCD, 0xFFFF, 0x0010, 0x2222};
    struct SCase
    {
        unsigned uSize;
        const char* pszExpected;
        int iResult;
    };
    const SCase aCases[] = {
        {100, "> 0001 ABCD FFFF 0010 \n> 2222 \n", 32},
        {8, "> 0001 ", 8},
        {10, "> 0001 AB", 10},
        {1, "", 1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.uSize);
        char sz[128];
        std::memset(sz, '@', sizeof(sz));
        EXPECT_EQ(str4hex16(au16Words, 5, sz, c.uSize, "> ", 2), c.iResult);
        EXPECT_STREQ(sz, c.pszExpected);
        EXPECT_EQ(sz[c.uSize], '@');  // nothing beyond the given size
    }
    char c = '@';
    EXPECT_EQ(str4hex16(au16Words, 5, &c, 0, "> ", 2), 0);
    EXPECT_EQ(c, '@');
}

TEST(MspBatteryStatusTexts, MapEveryValueAndTheRestToUnknown)
{
    MspBatteryStatus status;
    MspBatteryStatus::SFields& f = status.fields();
    struct SSource
    {
        uint8_t u8Source, u8Usb;
        const char* pszText;
    };
    for (const SSource& c : {SSource{0, 0x30, "no input"}, SSource{2, 0x00, "wall adapter"},
                             SSource{1, 0x00, "usb host (default)"}, SSource{1, 0x10, "usb host (medium)"},
                             SSource{1, 0xE0, "usb host (audio through accessory)"},
                             SSource{1, 0x3F, "usb host (high)"}, SSource{3, 0x00, "unknown"}})
    {
        f.u8PowerSource = c.u8Source;
        f.u8UsbStatus = c.u8Usb;
        EXPECT_STREQ(status.getPowersourceText(), c.pszText);
    }

    const char* const apszCharging[] = {"not charging", "charging", "termination done", "termination in progress",
                                        "unknown"};
    for (uint8_t u = 0; u < 5; ++u)
    {
        f.u8ChargingStatus = u;
        f.au8ChargerReg[0] = 0xF7;  // every bit but dynamic power management
        EXPECT_STREQ(status.getChargingStatusText(), apszCharging[u]);
        f.au8ChargerReg[0] = 0x08;
        EXPECT_STREQ(status.getChargingStatusText(), "DPM (dynamic power management)");
    }
    for (const auto& [u8Reg, pszText] : {std::pair<uint8_t, const char*>{0x00, "disabled"}, {0xCF, "disabled"},
                                         {0x10, "enabled"}, {0x20, "enabled"}, {0x30, "enabled"}})
    {
        f.au8ChargerReg[1] = u8Reg;
        EXPECT_STREQ(status.getChargerStatusText(), pszText);
    }
    for (const auto& [u32Status, pszText] :
         {std::pair<uint32_t, const char*>{0, "Data Not Ready (initial)"}, {1, "Attached"}, {255, "Battery Removed"},
          {0xFFFF, "Failed to read battery status"}, {2, "unknown"}})
    {
        f.u32BattPackCtrlStatus = u32Status;
        EXPECT_STREQ(status.getBattpackctrlstatusText(), pszText);
    }
    const char* const apszTemperature[] = {"invalid",
                                           "normal",
                                           "no Charge / T below min",
                                           "no Charge / T above max",
                                           "no Discharge / T below min",
                                           "no Discharge / T above max",
                                           "unknown"};
    for (uint8_t u = 0; u < 7; ++u)
    {
        f.u8BattTemperatureStatus = u;
        EXPECT_STREQ(status.getBatttemperaturestatusText(), apszTemperature[u]);
    }
    const char* const apszVoltage[] = {"invalid", "normal", "low Voltage", "emergency low voltage", "unknown"};
    for (uint8_t u = 0; u < 5; ++u)
    {
        f.u8BattVoltageStatus = u;
        EXPECT_STREQ(status.getBattvoltagestatusText(), apszVoltage[u]);
    }
    const char* const apszCorrection[] = {"fast charging allowed", "reduced to medium current",
                                          "reduced to low current", "unknown"};
    for (uint8_t u = 0; u < 4; ++u)
    {
        f.u8ChargingCurrentCorrection = u;
        EXPECT_STREQ(status.getBattchargingcurrentcorrectionText(), apszCorrection[u]);
    }
    for (const auto& [u8Flags, pszText] :
         {std::pair<uint8_t, const char*>{0x00, "none"}, {0x85, "gaugeInitFailure|chargerReadFailure|watchdog"},
          {0x0A, "ioPortInitFailure|tusbReadFailure"}, {0x80, "watchdog"}})
    {
        f.u8ExceptionFlags = u8Flags;
        EXPECT_EQ(status.getExceptionflagsText(), pszText);
    }
}

TEST(MspBatteryStatusTexts, LimitsAndPackCodeChecksNeedAnAttachedBattery)
{
    struct SCase
    {
        uint8_t u8CtrlStatus;
        uint8_t u8PackCode;
        bool bNotProgrammed, bReadFailure;
        const char* pszVoltage;
    };
    const SCase aCases[] = {
        {1, 253, true, false, " 4200mV /  3000mV"},
        {1, 254, false, true, " 4200mV /  3000mV"},
        {1, 12, false, false, " 4200mV /  3000mV"},
        {255, 253, false, false, "n/a"},
        {0, 254, false, false, "n/a"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << int(c.u8CtrlStatus) << " code " << int(c.u8PackCode));
        CStatusRecord record(160, 3, 60);
        record.u8(14, c.u8CtrlStatus).u8(13, c.u8PackCode).u8(86, 150).u8(87, 210).u8(26, 0x04);
        const MspBatteryStatus status = decode(record);
        EXPECT_EQ(status.isBatteryPackCodeNotProgrammed(), c.bNotProgrammed);
        EXPECT_EQ(status.isBatteryPackCodeReadFailure(), c.bReadFailure);
        EXPECT_EQ(status.isBatteryPackCodeNotSupported(), c.u8CtrlStatus == 1);
        EXPECT_EQ(status.getMaxMinVoltageText(), c.pszVoltage);
        if (c.u8CtrlStatus != 1)
        {
            EXPECT_EQ(status.getMaxMinCurrentText(), "n/a");
            EXPECT_EQ(status.getMaxMinTemperatureText(), "n/a");
        }
    }
}
}  // namespace msp_battery_status_test
