#include "Payloads/AccessoryIo.h"
#include "Payloads/tests/RemoteStreamingRecordChecks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace accessory_io_test
{

using namespace Qor_Engine;
using namespace zeltest;

// None of these records holds a float.
TEST(AccessoryIoRecords, ConvertersCheckTheSizeWhereTheyConvert)
{
    const SKindRow aRows[] = {
        {&AccessorySensorListEntry, "CAccessorySensorListEntry", 44, CHECKS, EMPTY},
        {&AccessoryDevicesList, "CAccessoryDevicesList", 356, CHECKS, CHECKS},
        {&AccessoryExplorerEntry, "CAccessoryExplorerEntry", 120, CHECKS, CHECKS},
        {&AccessoryExplorerEntriesList, "CAccessoryExplorerEntriesList", 1572, CHECKS, CHECKS},
        {&AccessoryExplorerListEntryAction, "CAccessoryExplorerListEntryAction", 8, CHECKS, EMPTY},
        {&AccessoryDetailedInfoRow, "CAccessoryDetailedInfoRow", 128, CHECKS, CHECKS},
        {&AccessoryDigiIoInputStatus, "CAccessoryDigiIoInputStatus", 4, CHECKS, EMPTY},
        {&AccessoryDetailedDeviceInfo, "CAccessoryDetailedDeviceInfo", 1552, CHECKS, CHECKS},
        {&AccessoryM8DigiInputStatus, "CAccessoryM8DigiInputStatus", 8, CHECKS, EMPTY},
        {&AccessoryM8DigiOutputStatus, "CAccessoryM8DigiOutputStatus", 8, CHECKS, EMPTY},
        {&M8DigiIoEvents, "CM8DigiIoEvents", 8, CHECKS, EMPTY},
        {&M8DigiIoLedActivation, "CM8DigiIoLedActivation", 4, CHECKS, EMPTY},
        {&M8DigiIoLedUpdateMask, "CM8DigiIoLedUpdateMask", 4, CHECKS, EMPTY},
        {&M8DigiIoLedOut, "CM8DigiIoLedOut", 8, CHECKS, CHECKS},
        {&PowerLedSetup, "CPowerLedSetup", 8, CHECKS, EMPTY},
    };
    for (const SKindRow& row : aRows)
    {
        expectConverterKinds(row);
        EXPECT_EQ(nanWords(*row.pType), std::set<std::size_t>{}) << row.pszClass;
    }
}

TEST(AccessoryIoRecords, EveryRecordHasItsWireForm)
{
    {
        SCOPED_TRACE("CAccessorySensorListEntry");
        CAccessorySensorListEntry::SData d{};
        d.DeviceType = 1;
        d.InterfaceType = 4;
        d.Device = 2;
        std::memcpy(d.Details, "K1234567", 8);
        expectWireForm(AccessorySensorListEntry, d, image(44, {
            {0, hex("01 00 00 00")},
            {4, hex("04 00 00 00")},
            {8, hex("02 00 00 00")},
            {12, hex("4b 31 32 33 34 35 36 37")}}));
    }
    {
        SCOPED_TRACE("CAccessoryDevicesList");
        CAccessoryDevicesList::SData d{};
        d.NumOfDevices = 8;
        d.Devices[0].DeviceType = 2;
        std::memcpy(d.Devices[0].Details, "GPS", 3);
        d.Devices[7].DeviceType = 5;
        d.Devices[7].Device = 6;
        std::memcpy(d.Devices[7].Details, "KT9 0815", 8);
        expectWireForm(AccessoryDevicesList, d, image(356, {
            {0, hex("08 00 00 00")},
            {4, hex("02 00 00 00")},
            {16, hex("47 50 53")},
            {312, hex("05 00 00 00")},
            {320, hex("06 00 00 00")},
            {324, hex("4b 54 39 20 30 38 31 35")}}));
    }
    {
        SCOPED_TRACE("CAccessoryExplorerEntry");
        CAccessoryExplorerEntry::SData d{};
        d.EntryType = 1;
        std::memcpy(d.ItemDetails.String, "Vaisala, V1, USB", 16);
        expectWireForm(AccessoryExplorerEntry, d, image(120, {
            {0, hex("01 00 00 00")},
            {4, hex("56 61 69 73 61 6c 61 2c 20 56 31 2c 20 55 53 42")}}));
    }
    {
        SCOPED_TRACE("CAccessoryExplorerEntriesList");
        CAccessoryExplorerEntriesList::SData d{};
        d.ListOfEntries[0].EntryType = 3;
        d.ListOfEntries[12].EntryType = 4;
        std::memcpy(d.ListOfEntries[12].ItemDetails.String, "SOH", 3);
        d.NumOfAllEntries = 14;
        d.ViewPanStart = 1;
        d.ViewPanStop = 13;
        expectWireForm(AccessoryExplorerEntriesList, d, image(1572, {
            {0, hex("03 00 00 00")},
            {1440, hex("04 00 00 00")},
            {1444, hex("53 4f 48")},
            {1560, hex("0e 00 00 00")},
            {1564, hex("01 00 00 00")},
            {1568, hex("0d 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CAccessoryExplorerListEntryAction");
        CAccessoryExplorerListEntryAction::SData d{};
        d.SelectedEntryIndex = 6;
        d.Action = 0;
        expectWireForm(AccessoryExplorerListEntryAction, d, image(8, {
            {0, hex("06 00 00 00")},
            {4, hex("00 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CAccessoryDetailedInfoRow");
        CAccessoryDetailedInfoRow::SData d{};
        d.ItemKey = 25;
        std::memcpy(d.ValueText.String, "12.5", 4);
        d.UnitMemberId = 38;
        d.UnitScaling = 3;
        expectWireForm(AccessoryDetailedInfoRow, d, image(128, {
            {0, hex("19 00 00 00")},
            {4, hex("31 32 2e 35")},
            {120, hex("26 00 00 00")},
            {124, hex("03 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CAccessoryDigiIoInputStatus");
        CAccessoryDigiIoInputStatus::SData d{};
        d.Input1 = 1;
        d.Input3 = 1;
        expectWireForm(AccessoryDigiIoInputStatus, d, image(4, {
            {0, hex("01")},
            {2, hex("01")}}));
    }
    {
        SCOPED_TRACE("CAccessoryDetailedDeviceInfo");
        CAccessoryDetailedDeviceInfo::SData d{};
        d.SelectedEntryIndex = 2;
        d.EntryType = 5;
        d.NumberOfRows = 3;
        d.InfoRows[0].ItemKey = 20;
        d.InfoRows[0].UnitScaling = 4;
        d.InfoRows[11].ItemKey = 24;
        d.InfoRows[11].UnitMemberId = 11;
        d.IOAdapterInputStatus.Input2 = 1;
        d.IOAdapterInputStatus.Input4 = 1;
        expectWireForm(AccessoryDetailedDeviceInfo, d, image(1552, {
            {0, hex("02 00 00 00")},
            {4, hex("05 00 00 00")},
            {8, hex("03 00 00 00")},
            {12, hex("14 00 00 00")},
            {136, hex("04 00 00 00")},
            {1420, hex("18 00 00 00")},
            {1540, hex("0b 00 00 00")},
            {1549, hex("01")},
            {1551, hex("01")}}));
    }
    {
        SCOPED_TRACE("CAccessoryM8DigiInputStatus");
        CAccessoryM8DigiInputStatus::SData d{};
        d.Inputs[0] = 1;
        d.Inputs[3] = 1;
        d.InputEvents[3] = 1;
        expectWireForm(AccessoryM8DigiInputStatus, d, image(8, {
            {0, hex("01")},
            {3, hex("01")},
            {7, hex("01")}}));
    }
    {
        SCOPED_TRACE("CAccessoryM8DigiOutputStatus");
        CAccessoryM8DigiOutputStatus::SData d{};
        d.Outputs[1] = 1;
        d.OutputsChanged[1] = 1;
        d.OutputsChanged[2] = 1;
        expectWireForm(AccessoryM8DigiOutputStatus, d, image(8, {
            {1, hex("01")},
            {5, hex("01")},
            {6, hex("01")}}));
    }
    {
        SCOPED_TRACE("CM8DigiIoEvents");
        CM8DigiIoEvents::SData d{};
        d.Pressed[0] = 1;
        d.Released[2] = 1;
        expectWireForm(M8DigiIoEvents, d, image(8, {
            {0, hex("01")},
            {6, hex("01")}}));
    }
    {
        SCOPED_TRACE("CM8DigiIoLedActivation");
        CM8DigiIoLedActivation::SData d{};
        d.On[3] = 1;
        expectWireForm(M8DigiIoLedActivation, d, image(4, {
            {3, hex("01")}}));
    }
    {
        SCOPED_TRACE("CM8DigiIoLedUpdateMask");
        CM8DigiIoLedUpdateMask::SData d{};
        d.Update[0] = 1;
        d.Update[3] = 1;
        expectWireForm(M8DigiIoLedUpdateMask, d, image(4, {
            {0, hex("01")},
            {3, hex("01")}}));
    }
    {
        SCOPED_TRACE("CM8DigiIoLedOut");
        CM8DigiIoLedOut::SData d{};
        d.Activation.On[1] = 1;
        d.UpdateMask.Update[1] = 1;
        expectWireForm(M8DigiIoLedOut, d, image(8, {
            {1, hex("01")},
            {5, hex("01")}}));
    }
    // The three power-LED set-ups of the system service, byte for byte.
    const struct
    {
        const char* pszName;
        const CPowerLedSetup::SData& setup;
        const char* pszBytes;
    } aLeds[] = {
        {"idle", CPowerLedSetup::IDLE, "02 ff 14 00 1e 01 00 00"},
        {"measuring", CPowerLedSetup::MEASURING, "02 ff 01 00 01 09 00 00"},
        {"popup", CPowerLedSetup::POPUP, "02 ff 00 01 00 02 00 00"},
    };
    for (const auto& led : aLeds)
    {
        SCOPED_TRACE(led.pszName);
        expectWireForm(PowerLedSetup, led.setup, hex(led.pszBytes));
    }
}

// The explorer's action set has one member: anything but 0 is an error.
TEST(AccessoryIoRecords, ExplorerActionOtherThanZeroFails)
{
    for (uint32_t u32Action : {1u, 2u, 0xFFFFFFFFu})
    {
        CAccessoryExplorerListEntryAction::SData d{3, u32Action};
        const Bytes before = bytesOf(d);
        EXPECT_EQ(errorOf([&] { AccessoryExplorerListEntryAction.getIdFromEnum(&d, sizeof(d)); }),
                  "CAccessoryExplorerEntryAction: EnumMember >= 1");
        EXPECT_EQ(errorOf([&] { AccessoryExplorerListEntryAction.getEnumFromId(&d, sizeof(d)); }),
                  "CAccessoryExplorerEntryAction: Id > 1");
        EXPECT_EQ(bytesOf(d), before);
    }
}

// All twelve rows convert whatever NumberOfRows says: the zero-filled rows
// behind the valid ones pass, garbage in the last one does not.
TEST(AccessoryIoRecords, DetailViewConvertsEveryRow)
{
    CAccessoryDetailedDeviceInfo::SData d{};
    d.EntryType = 2;
    d.NumberOfRows = 3;
    for (CAccessoryDetailedInfoRow::SData& row : d.InfoRows)
        row.UnitScaling = 4;
    d.InfoRows[0].ItemKey = 10;
    d.InfoRows[1].ItemKey = 11;
    d.InfoRows[2].ItemKey = 12;
    EXPECT_EQ(errorOf([&] { AccessoryDetailedDeviceInfo.getIdFromEnum(&d, sizeof(d)); }), "");

    d.InfoRows[11].UnitScaling = 9;
    EXPECT_EQ(errorOf([&] { AccessoryDetailedDeviceInfo.getIdFromEnum(&d, sizeof(d)); }), "CUnitScale: EnumMember >= 9");
    d.InfoRows[11].UnitScaling = 4;
    d.InfoRows[11].ItemKey = 26;
    EXPECT_EQ(errorOf([&] { AccessoryDetailedDeviceInfo.getEnumFromId(&d, sizeof(d)); }),
              "CAccessoryDetailedViewItem: Id > 26");

    CAccessoryM8DigiInputStatus::SData inputs{};
    inputs.InputEvents[3] = 2;
    EXPECT_EQ(errorOf([&] { AccessoryM8DigiInputStatus.getIdFromEnum(&inputs, sizeof(inputs)); }),
              "CBoolean: EnumMember >= 2");
    CPowerLedSetup::SData led = CPowerLedSetup::IDLE;
    led.State = 3;
    EXPECT_EQ(errorOf([&] { PowerLedSetup.getIdFromEnum(&led, sizeof(led)); }), "CPowerLedState: EnumMember >= 3");
}

TEST(AccessoryIoRecords, DevicesListKeepsAtMostEightAccessories)
{
    CAccessoryDevicesList::SData list{};
    for (uint32_t i = 0; i < 9; ++i)
    {
        CAccessorySensorListEntry::SData entry{};
        entry.DeviceType = 1;
        entry.Details[0] = static_cast<char>('A' + i);
        EXPECT_EQ(CAccessoryDevicesList::add(list, entry), i < 8) << "accessory " << i + 1;
    }
    EXPECT_EQ(list.NumOfDevices, 8u);
    EXPECT_EQ(list.Devices[0].Details[0], 'A');
    EXPECT_EQ(list.Devices[7].Details[0], 'H');

    // A count from elsewhere that claims more than the array holds adds nothing.
    CAccessoryDevicesList::SData strange{};
    strange.NumOfDevices = 1000;
    EXPECT_FALSE(CAccessoryDevicesList::add(strange, CAccessorySensorListEntry::SData{}));
    EXPECT_EQ(strange.NumOfDevices, 1000u);
}
}  // namespace accessory_io_test
