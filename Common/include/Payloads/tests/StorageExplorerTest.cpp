/*
 * Checks the storage and file explorer records byte by byte: converter kinds and sizes, the words
 * that may become NaN, the wire image of each record, the limits of the path and count helpers,
 * and the errors for numbers outside a set. Outgoing conversion is getIdFromEnum, incoming
 * conversion is getEnumFromId. Where the two number a set differently, as for the measuring
 * function, the images show the id and not the member. Each test builds its own records, so the
 * order of the tests does not matter.
 */
#include "Payloads/StorageExplorer.h"
#include "Payloads/tests/RemoteStreamingRecordChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace storage_explorer_test
{

using namespace Qor_Engine;
using namespace zeltest;

// The first kind is that of the enumeration conversion, the second that of the NaN pass.
// CCurrentStorageInfo consists of two floats, hence EMPTY and CHECKS.
TEST(StorageExplorerRecords, ConvertersCheckTheSizeWhereTheyConvert)
{
    // CHECKS does not promise that bytes change: CProjectEntryList has it in both columns, yet the
    // next test expects no NaN word in it.
    const SKindRow aRows[] = {
        {&StorageDeviceItem, "CStorageDeviceItem", 88, CHECKS, CHECKS},
        {&StorageDeviceList, "CStorageDeviceList", 884, CHECKS, CHECKS},
        {&CurrentStorageInfo, "CCurrentStorageInfo", 8, EMPTY, CHECKS},
        {&DriveSpace, "CDriveSpace", 12, CHECKS, CHECKS},
        {&ExplorerEntrys, "CExplorerEntrys", 240, CHECKS, CHECKS},
        {&ExplorerEntryList, "CExplorerEntryList", 3256, CHECKS, CHECKS},
        {&ExplorerEntryActionStruct, "CExplorerEntryActionStruct", 8, CHECKS, EMPTY},
        {&ExplorerMeasInfo, "CExplorerMeasInfo", 484, CHECKS, CHECKS},
        {&ExplorerDeletedInfo, "CExplorerDeletedInfo", 240, CHECKS, CHECKS},
        {&ExplorerLoadToMfAction, "CExplorerLoadToMfAction", 240, CHECKS, CHECKS},
        {&LoadSuccessInfo, "CLoadSuccessInfo", 236, CHECKS, CHECKS},
        {&ConfigEntry, "CConfigEntry", 120, CHECKS, CHECKS},
        {&ConfigEntryList, "CConfigEntryList", 1216, CHECKS, CHECKS},
        {&ConfigLoadData, "CConfigLoadData", 124, CHECKS, CHECKS},
        {&ConfigLoadResponse, "CConfigLoadResponse", 128, CHECKS, CHECKS},
        {&ConfigurationLoadStartParam, "CConfigurationLoadStartParam", 8, CHECKS, EMPTY},
        {&MeasConfiguration, "CMeasConfiguration", 124, CHECKS, CHECKS},
        {&MeasConfigFavourites, "CMeasConfigFavourites", 1240, CHECKS, CHECKS},
        {&ProjectEntry, "CProjectEntry", 116, CHECKS, CHECKS},
        {&ProjectEntryList, "CProjectEntryList", 1180, CHECKS, CHECKS},
        {&FileHistoryEntry, "CFileHistoryEntry", 116, CHECKS, CHECKS},
        {&FileHistoryEntryList, "CFileHistoryEntryList", 1164, CHECKS, CHECKS},
        {&CurrentMeasFolder, "CCurrentMeasFolder", 232, CHECKS, EMPTY},
        {&PushServiceFileNotify, "CPushServiceFileNotify", 1024, EMPTY, EMPTY},
    };
    for (const SKindRow& row : aRows)
        expectConverterKinds(row);
}

// Capacities and free space only; texts, counts and indexes are never touched.
TEST(StorageExplorerRecords, OnlyCapacityAndFreeSpaceBecomeNan)
{
    // Builds the expected offsets for all ten slots: four bytes of count, 88 per device, then
    // capacity and free space from 12 on. Slot 0 gives 16 and 20, slot 9 gives 808 and 812.
    std::set<std::size_t> allDevices;
    for (std::size_t k = 0; k < 10; ++k)
        allDevices.merge(floats({{4 + 88 * k + 12, 2}}));
    // Pairs a converter with the complete set of byte offsets that may turn into NaN; an empty set
    // says that the record passes unchanged.
    struct SRow
    {
        const CDataTypeBase* pType;
        const char* pszClass;
        std::set<std::size_t> offsets;
    };
    const SRow aRows[] = {
        {&StorageDeviceItem, "CStorageDeviceItem", {12, 16}},
        {&StorageDeviceList, "CStorageDeviceList", allDevices},
        {&CurrentStorageInfo, "CCurrentStorageInfo", {0, 4}},
        {&DriveSpace, "CDriveSpace", {4, 8}},
        {&ExplorerEntryList, "CExplorerEntryList", {}},
        {&ExplorerMeasInfo, "CExplorerMeasInfo", {}},
        {&ConfigLoadResponse, "CConfigLoadResponse", {}},
        {&ProjectEntryList, "CProjectEntryList", {}},
        {&CurrentMeasFolder, "CCurrentMeasFolder", {}},
        {&PushServiceFileNotify, "CPushServiceFileNotify", {}},
    };
    // Comparing whole sets catches a word converted by mistake as well as one that was missed.
    for (const SRow& row : aRows)
        EXPECT_EQ(nanWords(*row.pType), row.offsets) << row.pszClass;
}

// Each block starts from a zeroed record, sets some fields and lists their bytes, low byte first.
// The texts are copied without a terminator, because the zeroed array already supplies it. Fields
// at the far end of an array are set on purpose: their offsets prove the element size and the
// count of slots.
TEST(StorageExplorerRecords, EveryRecordHasItsWireForm)
{
    {
        SCOPED_TRACE("CStorageDeviceItem");
        CStorageDeviceItem::SData d{};
        d.Type = 2;
        // 7 is the last device state, as the set ends at 8.
        d.DeviceState = 7;
        d.DeviceNo = 1;
        // As a float this is 0x50EDC900, so the low byte 00 comes first and 50 last.
        d.Capacity = 31914983424.0f;
        // Negative zero equals zero in a float comparison; the sign bit, 80 in the last byte,
        // shows that the bits themselves are carried over.
        d.FreeSpace = -0.0f;
        std::memcpy(d.DevicePath, "/dev/mmcblk1p1", 14);
        std::memcpy(d.MountPath, "/media/SdCard1", 14);
        expectWireForm(StorageDeviceItem, d, image(88, {
            {0, hex("02 00 00 00")},
            {4, hex("07 00 00 00")},
            {8, hex("01 00 00 00")},
            {12, hex("00 c9 ed 50")},
            {16, hex("00 00 00 80")},
            {20, hex("2f 64 65 76 2f 6d 6d 63 62 6c 6b 31 70 31")},
            {36, hex("2f 6d 65 64 69 61 2f 53 64 43 61 72 64 31")}}));
    }
    {
        SCOPED_TRACE("CStorageDeviceList");
        CStorageDeviceList::SData d{};
        // Two devices are announced, yet slot 9 is filled as well: slots beyond the count still
        // travel. That slot starts at 4 + 9 * 88 = 796, so its state is at 800 and its free space
        // at 812.
        d.NumOfDevices = 2;
        d.Devices[0].Type = 2;
        std::memcpy(d.Devices[0].MountPath, "/media/SdCard1", 14);
        d.Devices[1].Type = 1;
        d.Devices[1].DeviceState = 1;
        d.Devices[1].DeviceNo = 2;
        d.Devices[9].DeviceState = 5;
        d.Devices[9].FreeSpace = 1024.0f;
        expectWireForm(StorageDeviceList, d, image(884, {
            {0, hex("02 00 00 00")},
            {4, hex("02 00 00 00")},
            {40, hex("2f 6d 65 64 69 61 2f 53 64 43 61 72 64 31")},
            {92, hex("01 00 00 00")},
            {96, hex("01 00 00 00")},
            {100, hex("02 00 00 00")},
            {800, hex("05 00 00 00")},
            {812, hex("00 00 80 44")}}));
    }
    {
        SCOPED_TRACE("CCurrentStorageInfo");
        CCurrentStorageInfo::SData d{};
        // Powers of two leave the mantissa empty: 2^32 is 0x4F800000 and 2^30 is 0x4E800000, so
        // the two fields cannot be swapped unnoticed.
        d.Capacity = 4294967296.0f;
        d.FreeSpace = 1073741824.0f;
        expectWireForm(CurrentStorageInfo, d, image(8, {
            {0, hex("00 00 80 4f")},
            {4, hex("00 00 80 4e")}}));
    }
    {
        SCOPED_TRACE("CDriveSpace");
        CDriveSpace::SData d{};
        // Scale comes before the two floats, so capacity moves to 4 and free space to 8, unlike in
        // CCurrentStorageInfo, where they are at 0 and 4.
        d.Scale = 7;
        d.Capacity = 29.75f;
        d.FreeSpace = 42.5f;
        expectWireForm(DriveSpace, d, image(12, {
            {0, hex("07 00 00 00")},
            {4, hex("00 00 ee 41")},
            {8, hex("00 00 2a 42")}}));
    }
    {
        SCOPED_TRACE("CExplorerEntrys");
        CExplorerEntrys::SData d{};
        // Two words and two 116-byte texts make up the 240 bytes, which puts the subtitle at 8 +
        // 116 = 124.
        d.EntryType = 8;
        d.Resumable = 1;
        std::memcpy(d.Name.String, "Meas_0001", 9);
        std::memcpy(d.SubTitle.String, "2024-05-01", 10);
        expectWireForm(ExplorerEntrys, d, image(240, {
            {0, hex("08 00 00 00")},
            {4, hex("01 00 00 00")},
            {8, hex("4d 65 61 73 5f 30 30 30 31")},
            {124, hex("32 30 32 34 2d 30 35 2d 30 31")}}));
    }
    {
        SCOPED_TRACE("CExplorerEntryList");
        CExplorerEntryList::SData d{};
        d.ListOfEntries[0].EntryType = 2;
        std::memcpy(d.ListOfEntries[0].Name.String, "..", 2);
        // Entry 12 is the last of 13 slots. It starts at 12 * 240 = 2880 with its subtitle at 2880
        // + 124 = 3004, and the fields of the list itself begin at 3120.
        d.ListOfEntries[12].EntryType = 7;
        std::memcpy(d.ListOfEntries[12].SubTitle.String, "sub", 3);
        d.NumOfAllEntries = 40;
        d.ViewPanStart = 27;
        d.ViewPanStop = 39;
        d.SortedBy = 2;
        std::memcpy(d.ActualPath.String, "/media/SdCard1/B7R-00042_Projects", 33);
        // A negative value must survive as four bytes of ff; it lies at 3252, directly behind the
        // 116-byte path that starts at 3136.
        d.ProgressBarValue = -1;
        expectWireForm(ExplorerEntryList, d, image(3256, {
            {0, hex("02 00 00 00")},
            {8, hex("2e 2e")},
            {2880, hex("07 00 00 00")},
            {3004, hex("73 75 62")},
            {3120, hex("28 00 00 00")},
            {3124, hex("1b 00 00 00")},
            {3128, hex("27 00 00 00")},
            {3132, hex("02 00 00 00")},
            {3136, hex("2f 6d 65 64 69 61 2f 53 64 43 61 72 64 31 2f 42 37 52 2d 30 30 30 34 32 5f 50 72 6f 6a 65 63 74 73")},
            {3252, hex("ff ff ff ff")}}));
    }
    {
        SCOPED_TRACE("CExplorerEntryActionStruct");
        CExplorerEntryActionStruct::SData d{};
        d.SelectedEntryIndex = 12;
        d.Action = 7;
        expectWireForm(ExplorerEntryActionStruct, d, image(8, {
            {0, hex("0c 00 00 00")},
            {4, hex("07 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CExplorerMeasInfo");
        CExplorerMeasInfo::SData d{};
        // Four texts follow the type at steps of 116, from 4 to 352, so the closing words start at
        // 468. Three of these are set to 1 alike, but each has its own place in the image.
        d.Type = 5;
        std::memcpy(d.Name.String, "RT_0003", 7);
        std::memcpy(d.SubTitle.String, "Hall", 4);
        std::memcpy(d.Info.String, "3 positions", 11);
        std::memcpy(d.LastChanged.String, "2024-05-01T12:34:56", 19);
        d.ListIndex = 3;
        d.Resumable = 1;
        d.ShowProgressBar = 1;
        d.UseRestrictedDelete = 1;
        expectWireForm(ExplorerMeasInfo, d, image(484, {
            {0, hex("05 00 00 00")},
            {4, hex("52 54 5f 30 30 30 33")},
            {120, hex("48 61 6c 6c")},
            {236, hex("33 20 70 6f 73 69 74 69 6f 6e 73")},
            {352, hex("32 30 32 34 2d 30 35 2d 30 31 54 31 32 3a 33 34 3a 35 36")},
            {468, hex("03 00 00 00")},
            {472, hex("01 00 00 00")},
            {476, hex("01 00 00 00")},
            {480, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CExplorerDeletedInfo");
        CExplorerDeletedInfo::SData d{};
        // The two texts lie between the type and the closing word: 4, then 120, then 236 for
        // OperationDone.
        d.Type = 4;
        std::memcpy(d.Name.String, "a.wav", 5);
        std::memcpy(d.Info.String, "deleted", 7);
        d.OperationDone = 1;
        expectWireForm(ExplorerDeletedInfo, d, image(240, {
            {0, hex("04 00 00 00")},
            {4, hex("61 2e 77 61 76")},
            {120, hex("64 65 6c 65 74 65 64")},
            {236, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CExplorerLoadToMfAction");
        CExplorerLoadToMfAction::SData d{};
        // Action and EntryType are neighbouring words, so they get different numbers; with equal
        // ones a swap would go unseen.
        d.Action = 4;
        d.EntryType = 7;
        std::memcpy(d.Name.String, "SLM_0007", 8);
        std::memcpy(d.SubTitle.String, "/media/SdCard1/P", 16);
        expectWireForm(ExplorerLoadToMfAction, d, image(240, {
            {0, hex("04 00 00 00")},
            {4, hex("07 00 00 00")},
            {8, hex("53 4c 4d 5f 30 30 30 37")},
            {124, hex("2f 6d 65 64 69 61 2f 53 64 43 61 72 64 31 2f 50")}}));
    }
    {
        SCOPED_TRACE("CLoadSuccessInfo");
        CLoadSuccessInfo::SData d{};
        d.Type = 6;
        std::memcpy(d.Name.String, "SI_Meas", 7);
        std::memcpy(d.SubTitle.String, "2024_05_01", 10);
        expectWireForm(LoadSuccessInfo, d, image(236, {
            {0, hex("06 00 00 00")},
            {4, hex("53 49 5f 4d 65 61 73")},
            {120, hex("32 30 32 34 5f 30 35 5f 30 31")}}));
    }
    {
        SCOPED_TRACE("CConfigEntry");
        CConfigEntry::SData d{};
        std::memcpy(d.Name.String, "nc.zelcfg", 9);
        // Member 4 of the measuring function is id 5 on the wire, so the image shows 05 where the
        // record holds 4.
        d.MeasFunction = 4;
        expectWireForm(ConfigEntry, d, image(120, {
            {0, hex("6e 63 2e 7a 65 6c 63 66 67")},
            {116, hex("05 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CConfigEntryList");
        CConfigEntryList::SData d{};
        // Member 3 keeps its number while member 4 in the last slot becomes 5. The two slots
        // together show that the renumbering reaches the end of the list and leaves lower members
        // alone. Slot 9 starts at 9 * 120 = 1080, its function at 1196.
        d.ListOfEntries[0].MeasFunction = 3;
        std::memcpy(d.ListOfEntries[9].Name.String, "last", 4);
        d.ListOfEntries[9].MeasFunction = 4;
        d.NumOfAllEntries = 11;
        d.ViewPanStart = 1;
        d.ViewPanStop = 10;
        // Active is also 4 but goes out as 4: the renumbering belongs to the measuring function,
        // not to the number.
        d.Active = 4;
        expectWireForm(ConfigEntryList, d, image(1216, {
            {116, hex("03 00 00 00")},
            {1080, hex("6c 61 73 74")},
            {1196, hex("05 00 00 00")},
            {1200, hex("0b 00 00 00")},
            {1204, hex("01 00 00 00")},
            {1208, hex("0a 00 00 00")},
            {1212, hex("04 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CConfigLoadData");
        CConfigLoadData::SData d{};
        std::memcpy(d.Name.String, "default.zelcfg", 14);
        d.Source = 1;
        d.Backup = 1;
        expectWireForm(ConfigLoadData, d, image(124, {
            {0, hex("64 65 66 61 75 6c 74 2e 7a 65 6c 63 66 67")},
            {116, hex("01 00 00 00")},
            {120, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CConfigLoadResponse");
        CConfigLoadResponse::SData d{};
        // The parameter goes out as id 0x0131, which is 305, low byte first. It must be one that
        // may be sent to the UI; StrangersAreRefused shows one that may not.
        d.Response.Param = CParams::EXPLORER_CONFIG_LOAD;
        d.Response.Error = 17;
        std::memcpy(d.ErrorText.String, "line 3", 6);
        d.Source = 1;
        expectWireForm(ConfigLoadResponse, d, image(128, {
            {0, hex("31 01 00 00")},
            {4, hex("11 00 00 00")},
            {8, hex("6c 69 6e 65 20 33")},
            {124, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CConfigurationLoadStartParam");
        CConfigurationLoadStartParam::SData d{};
        // SetupMode and Source take two bytes each, so the function starts at 4 and the record
        // needs just 8 bytes. 2 is the last set-up mode, as 3 is refused below.
        d.SetupMode = 2;
        d.Source = 1;
        d.MeasFunction = 4;
        expectWireForm(ConfigurationLoadStartParam, d, image(8, {
            {0, hex("02 00")},
            {2, hex("01 00")},
            {4, hex("05 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CMeasConfiguration");
        CMeasConfiguration::SData d{};
        d.MeasFunction = 4;
        std::memcpy(d.Name.String, "fav", 3);
        // All bits set must come through unchanged, so Reserved is carried as it is and not
        // checked against a set.
        d.Reserved = 0xFFFFFFFF;
        expectWireForm(MeasConfiguration, d, image(124, {
            {0, hex("05 00 00 00")},
            {4, hex("66 61 76")},
            {120, hex("ff ff ff ff")}}));
    }
    {
        SCOPED_TRACE("CMeasConfigFavourites");
        CMeasConfigFavourites::SData d{};
        d.Favourites[0].MeasFunction = 2;
        // The last favourite starts at 9 * 124 = 1116. Here the function comes before the name,
        // the reverse of CConfigEntry, so the name follows at 1120.
        d.Favourites[9].MeasFunction = 4;
        std::memcpy(d.Favourites[9].Name.String, "z", 1);
        expectWireForm(MeasConfigFavourites, d, image(1240, {
            {0, hex("02 00 00 00")},
            {1116, hex("05 00 00 00")},
            {1120, hex("7a")}}));
    }
    {
        SCOPED_TRACE("CProjectEntry");
        CProjectEntry::SData d{};
        std::memcpy(d.Name.String, "B7R-00042_Projects", 18);
        expectWireForm(ProjectEntry, d, image(116, {
            {0, hex("42 37 52 2d 30 30 30 34 32 5f 50 72 6f 6a 65 63 74 73")}}));
    }
    {
        SCOPED_TRACE("CProjectEntryList");
        CProjectEntryList::SData d{};
        std::memcpy(d.ListOfEntries[0].Name.String, "A", 1);
        // The third slot lies at 2 * 116 = 232, since an entry is nothing but its 116-byte name.
        std::memcpy(d.ListOfEntries[2].Name.String, "C", 1);
        d.NumOfAllEntries = 3;
        d.ViewPanStart = 0;
        d.ViewPanStop = 2;
        // The index is signed on the record side: -1 travels as ff ff ff ff.
        d.SelectedItem = -1;
        d.HasBeenRequested = 1;
        expectWireForm(ProjectEntryList, d, image(1180, {
            {0, hex("41")},
            {232, hex("43")},
            {1160, hex("03 00 00 00")},
            {1164, hex("00 00 00 00")},
            {1168, hex("02 00 00 00")},
            {1172, hex("ff ff ff ff")},
            {1176, hex("01 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CFileHistoryEntry");
        CFileHistoryEntry::SData d{};
        std::memcpy(d.Name.String, "Meas_0001", 9);
        expectWireForm(FileHistoryEntry, d, image(116, {
            {0, hex("4d 65 61 73 5f 30 30 30 31")}}));
    }
    {
        SCOPED_TRACE("CFileHistoryEntryList");
        CFileHistoryEntryList::SData d{};
        // The tenth name starts at 9 * 116 = 1044, and the count follows the slots at 1160.
        std::memcpy(d.ListOfEntries[9].Name.String, "old", 3);
        d.NumOfAllEntries = 10;
        expectWireForm(FileHistoryEntryList, d, image(1164, {
            {1044, hex("6f 6c 64")},
            {1160, hex("0a 00 00 00")}}));
    }
    {
        SCOPED_TRACE("CCurrentMeasFolder");
        CCurrentMeasFolder::SData d{};
        std::memcpy(d.MeasName.String, "Meas_0002", 9);
        std::memcpy(d.NamePrefix.String, "Meas", 4);
        expectWireForm(CurrentMeasFolder, d, image(232, {
            {0, hex("4d 65 61 73 5f 30 30 30 32")},
            {116, hex("4d 65 61 73")}}));
    }
    {
        SCOPED_TRACE("CPushServiceFileNotify");
        CPushServiceFileNotify::SData d{};
        // The path has 36 characters in a field of 1024 bytes that makes up the entire record.
        std::memcpy(d.Path, "/media/SdCard1/NoiseMonitoring/a.wav", 36);
        expectWireForm(PushServiceFileNotify, d, image(1024, {
            {0, hex("2f 6d 65 64 69 61 2f 53 64 43 61 72 64 31 2f 4e 6f 69 73 65 4d 6f 6e 69 74 6f 72 69 6e 67 2f 61 2e 77 61 76")}}));
    }
}

// numOfDevices limits the count of a record to the ten slots that exist, so a loop that uses it
// cannot run past Devices.
TEST(StorageExplorerRecords, DeviceListOfTwelveIsReadAsTen)
{
    struct SRow
    {
        uint32_t u32Count;
        unsigned int taken;
    };
    // Covers both sides of the limit: 10 stays 10 and 11 becomes 10. The largest 32-bit number
    // must also give 10, which it would not if it were taken for -1.
    const SRow aRows[] = {{0, 0}, {3, 3}, {10, 10}, {11, 10}, {12, 10}, {0xFFFFFFFFu, 10}};
    for (const SRow& r : aRows)
    {
        CStorageDeviceList::SData d{};
        d.NumOfDevices = r.u32Count;
        EXPECT_EQ(CStorageDeviceList::numOfDevices(d), r.taken) << r.u32Count;
    }
}

// The paths are filled so that a reader always meets a terminator inside
// the field: a path that does not fit is cut one character short of the
// array, and the writer says so.
TEST(StorageExplorerRecords, DeviceAndMountPathsAreAlwaysTerminated)
{
    struct SRow
    {
        std::size_t length;
        bool bFits;
    };
    // The field has 16 bytes, so 15 characters fit beside the terminator. 16 is the first length
    // that is cut, and 0 must still write a terminator.
    const SRow aDevice[] = {{0, true}, {15, true}, {16, false}, {40, false}};
    for (const SRow& r : aDevice)
    {
        SCOPED_TRACE("device path of " + std::to_string(r.length));
        CStorageDeviceItem::SData d{};
        // Filling the record with x instead of zeros makes sure that a terminator found later was
        // written by the setter and not left over.
        std::memset(&d, 'x', sizeof(d));
        const std::string strPath(r.length, 'd');
        EXPECT_EQ(CStorageDeviceItem::setDevicePath(d, strPath), r.bFits);
        EXPECT_EQ(CStorageDeviceItem::devicePath(d), strPath.substr(0, 15));
        // The terminator belongs directly behind the text: at index 0 for an empty path, at 15 for
        // a path of 15 characters or more.
        EXPECT_EQ(d.DevicePath[std::min<std::size_t>(r.length, 15)], '\0');
        EXPECT_EQ(d.MountPath[0], 'x');  // the next field is untouched
    }
    // The mount path has 52 bytes, so 51 characters fit and 52 are cut to 51.
    const SRow aMount[] = {{14, true}, {51, true}, {52, false}, {200, false}};
    for (const SRow& r : aMount)
    {
        SCOPED_TRACE("mount path of " + std::to_string(r.length));
        CStorageDeviceItem::SData d{};
        std::memset(&d, 'x', sizeof(d));
        const std::string strPath(r.length, 'm');
        EXPECT_EQ(CStorageDeviceItem::setMountPath(d, strPath), r.bFits);
        EXPECT_EQ(CStorageDeviceItem::mountPath(d), strPath.substr(0, 51));
        EXPECT_EQ(d.MountPath[std::min<std::size_t>(r.length, 51)], '\0');
        // The last byte of the device path lies right before the mount path; it must keep its x,
        // so the setter writes nothing ahead of its field.
        EXPECT_EQ(d.DevicePath[15], 'x');
    }

    // A record from a peer that filled both arrays without a terminator: each
    // reader stops at the end of its own field.
    CStorageDeviceItem::SData peer{};
    // Both arrays are full and adjacent, so a reader that searched for a terminator without a
    // bound would run from the D characters into the M characters.
    std::memset(peer.DevicePath, 'D', sizeof(peer.DevicePath));
    std::memset(peer.MountPath, 'M', sizeof(peer.MountPath));
    EXPECT_EQ(CStorageDeviceItem::devicePath(peer), std::string(16, 'D'));
    EXPECT_EQ(CStorageDeviceItem::mountPath(peer), std::string(52, 'M'));
}

// Unlike the device and mount paths, a push path that is too long is not shortened: the setter
// returns false and leaves the record as it was.
TEST(StorageExplorerRecords, PushPathMustFitWhole)
{
    CPushServiceFileNotify::SData d{};
    // 1023 characters and the terminator fill the 1024 bytes exactly.
    const std::string strLongest(1023, 'p');
    EXPECT_TRUE(CPushServiceFileNotify::setPath(d, strLongest));
    EXPECT_EQ(CPushServiceFileNotify::path(d), strLongest);
    EXPECT_EQ(d.Path[1023], '\0');

    // The record already holds a valid path, so a refusal that cleared or partly overwrote it
    // would be noticed.
    CPushServiceFileNotify::SData before{};
    CPushServiceFileNotify::setPath(before, "/media/SdCard1/a.wav");
    // 1024 is the first length without room for the terminator; 5000 is far beyond the field.
    for (std::size_t length : {1024u, 5000u})
    {
        CPushServiceFileNotify::SData refused = before;
        EXPECT_FALSE(CPushServiceFileNotify::setPath(refused, std::string(length, 'q'))) << length;
        // Compares all bytes, since comparing the text alone would miss changes behind its
        // terminator.
        EXPECT_EQ(bytesOf(refused), bytesOf(before));
    }
}

TEST(StorageExplorerRecords, StrangersAreRefused)
{
    CConfigurationLoadStartParam::SData start{};
    // The set-up modes end at 2, so 3 is the first number refused on the way out.
    start.SetupMode = 3;
    EXPECT_EQ(errorOf([&] { ConfigurationLoadStartParam.getIdFromEnum(&start, sizeof(start)); }),
              "CConfigLoadSetupMode: EnumMember >= 3");
    // Wire id 4 is the displays' global-settings id: it arrives as 5, beyond the members.
    CConfigEntry::SData entry{};
    entry.MeasFunction = 4;
    // The incoming conversion accepts the id and stores 5, one past the last member. The error
    // comes when the same entry is sent out again, so code between the two steps must expect a 5
    // here.
    ConfigEntry.getEnumFromId(&entry, sizeof(entry));
    EXPECT_EQ(entry.MeasFunction, 5u);
    EXPECT_EQ(errorOf([&] { ConfigEntry.getIdFromEnum(&entry, sizeof(entry)); }), "CMeasFunction: EnumMember >= 5");

    CStorageDeviceList::SData list{};
    list.NumOfDevices = 1;
    // Slot 9 is checked although the count is 1: a stale number in an unused slot is enough to
    // make the whole list fail.
    list.Devices[9].DeviceState = 8;
    EXPECT_EQ(errorOf([&] { StorageDeviceList.getIdFromEnum(&list, sizeof(list)); }), "CDiskDeviceState: EnumMember >= 8");
    CExplorerEntryList::SData explorer{};
    explorer.SortedBy = 4;
    // This number is refused on the way in, unlike the measuring function above, which is let in
    // and fails later.
    EXPECT_EQ(errorOf([&] { ExplorerEntryList.getEnumFromId(&explorer, sizeof(explorer)); }),
              "CExplorerEntrySortType: Id > 4");
    CConfigLoadResponse::SData response{};
    // The check concerns the parameter inside the nested response: this one exists in CParams but
    // may not be sent to the UI, so the outgoing conversion fails.
    response.Response.Param = CParams::SENSOR_OPERATION_RESPONSE;
    EXPECT_EQ(errorOf([&] { ConfigLoadResponse.getIdFromEnum(&response, sizeof(response)); }),
              "SENSOR_OPERATION_RESPONSE is not allowed to send to UI");
}
}  // namespace storage_explorer_test
