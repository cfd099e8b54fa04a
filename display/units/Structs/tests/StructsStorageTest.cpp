// Storage, explorer and list records, and the list form that every paged
// list shares: what a received list holds row by row, what a row past the
// block reads as, and what the display sends.
#include "DisplayLinkFixture.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "StructsTestSupport.h"
#include "kit/testing/KitHarness.h"

#include "Payloads/SiRecords.h"
#include "Payloads/StorageExplorer.h"
#include "Payloads/TextTimeNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>

namespace structs_storage_test
{
namespace
{
using namespace Qor_Engine;
using structstest::Bytes;

// The absolute entry number goes into the name, so a row read at the wrong offset shows up as a
// wrong text and not just as some valid entry.
std::string entryName(int32_t iEntry)
{
    return "entry " + std::to_string(iEntry);
}

// Reads the name through a member pointer, so one helper serves the four entry classes. A wrong
// class or a missing name record gives "(none)", which differs from the empty text, so neither can
// pass for an empty row.
template <class TEntry>
KitString nameOf(KitObject* pObject, const KitRef<StructsS_STRING> TEntry::*pName)
{
    auto* pEntry = EwCastObject<TEntry>(pObject);
    EXPECT_NE(pEntry, nullptr);
    if (pEntry == nullptr || !(pEntry->*pName))
        return KitString("(none)");
    return (pEntry->*pName)->String;
}

// Row r of a list built here holds entry start + r, named after it.
struct SListCase
{
    const char* pszList;
    // Makes the record when called, not when the table is set up, so each record is created after
    // the fixture's harness exists.
    std::function<ParameterParameter*()> record;
    std::function<Bytes(uint32_t u32All, int32_t iStart, int32_t iStop)> service;
    std::function<KitString(KitObject*)> name;
    // Rows in the block, which is also what the list reports as its number of rows however few of
    // them are filled.
    int32_t iCapacity;
    // The total the service reports, which can exceed both the window and the block: the explorer
    // case holds 13 of 40.
    uint32_t u32All;
    int32_t iStart;  // the first entry held
    int32_t iStop;   // the last entry held
};

// The numbers closing each case are capacity, total, first and last entry. Explorer is a full
// window that does not start at 0, Wi-Fi fills 15 of its 30 rows, the import window starts at 1,
// and file history has no window. The test of rows past the block uses kaLists[0] and counts on
// its 13 rows, so explorer has to stay first.
const SListCase kaLists[] = {
    {"explorer", [] { return KitNew<StructsS_EXPLORER_ENTRIES_LIST>(); },
     [](uint32_t u32All, int32_t iStart, int32_t iStop) {
         // The zeroed structure leaves rows behind iStop with empty names. The window may not be
         // longer than ListOfEntries, since i - iStart indexes it directly: entries 13 to 25 go to
         // rows 0 to 12.
         CExplorerEntryList::SData d{};
         for (int32_t i = iStart; i <= iStop; ++i)
             structstest::text(d.ListOfEntries[i - iStart].Name.String, entryName(i));
         d.NumOfAllEntries = u32All;
         d.ViewPanStart = iStart;
         d.ViewPanStop = iStop;
         return structstest::bytesOf(d);
     },
     [](KitObject* p) { return nameOf(p, &StructsS_EXPLORER_ENTRY::Name); }, 13, 40, 13, 25},
    {"Wi-Fi", [] { return KitNew<StructsS_WIFI_ENTRIES_LIST>(); },
     [](uint32_t u32All, int32_t iStart, int32_t iStop) {
         CWifiEntriesList::SData d{};
         for (int32_t i = iStart; i <= iStop; ++i)
             structstest::text(d.ListOfEntries[i - iStart].SSID.String, entryName(i));
         d.NumOfAllEntries = u32All;
         d.ViewPanStart = iStart;
         d.ViewPanStop = iStop;
         return structstest::bytesOf(d);
     },
     [](KitObject* p) { return nameOf(p, &StructsS_WIFI_ACCESS_POINT_ITEM::SSID); }, 30, 45, 30, 44},
    {"sound-insulation import", [] { return KitNew<StructsS_SI_IMPORT_EXPLORER_LIST>(); },
     [](uint32_t u32All, int32_t iStart, int32_t iStop) {
         CSiImportExplorerList::SData d{};
         for (int32_t i = iStart; i <= iStop; ++i)
             structstest::text(d.ListOfEntries[i - iStart].Name.String, entryName(i));
         d.NumOfAllEntries = u32All;
         d.ViewPanStart = iStart;
         d.ViewPanStop = iStop;
         return structstest::bytesOf(d);
     },
     [](KitObject* p) { return nameOf(p, &StructsS_SI_IMPORT_ENTRY::Name); }, 13, 14, 1, 13},
    // No window: entry i in row i.
    {"file history", [] { return KitNew<StructsS_FILE_HISTORY_ENTRIES_LIST>(); },
     [](uint32_t u32All, int32_t iStart, int32_t iStop) {
         // The total is sent but no window, so iStart has to be 0 here: the test asks for row
         // iItem - iStart, which matches row i only then.
         CFileHistoryEntryList::SData d{};
         for (int32_t i = iStart; i <= iStop; ++i)
             structstest::text(d.ListOfEntries[i].Name.String, entryName(i));
         d.NumOfAllEntries = u32All;
         return structstest::bytesOf(d);
     },
     [](KitObject* p) { return nameOf(p, &StructsS_FILE_HISTORY_ENTRY::Name); }, 10, 3, 0, 2},
};

class StructsListTest : public ::testing::Test
{
protected:
    KitHarness m_Kit;
};

TEST_F(StructsListTest, ARowHoldsTheEntryOfItsPlaceInTheWindow)
{
    for (const SListCase& c : kaLists)
    {
        SCOPED_TRACE(c.pszList);
        // Holds the record for the whole pass; pList below is a plain pointer to the same object.
        const KitRef<ParameterParameter> list = c.record();
        auto* pList = EwCastObject<ParameterTypeDataProvider>(list);
        ASSERT_TRUE(structstest::applyReceived(list, c.service(c.u32All, c.iStart, c.iStop)));
        // The capacity, not the entries held or the total.
        EXPECT_EQ(pList->GetNoOfData(), c.iCapacity);
        for (int32_t iItem = c.iStart; iItem <= c.iStop; ++iItem)
        {
            // Rows count from the window's start: for the explorer case item 13 is row 0 and item
            // 25 is row 12.
            const KitRef<KitObject> entry = pList->GetObjectData(iItem - c.iStart);
            EXPECT_EQ(c.name(entry), KitString(entryName(iItem).c_str())) << "item " << iItem;
        }
        // Each call makes an entry of its own.
        const KitRef<KitObject> first = pList->GetObjectData(0);
        // first is still held during the second call, so the second entry cannot be given its
        // address by chance.
        EXPECT_NE(first.get(), pList->GetObjectData(0));
    }
}

TEST_F(StructsListTest, ARowPastTheBlockReadsAsAnEmptyEntryWhateverTheWindowSays)
{
    const KitRef<StructsS_EXPLORER_ENTRIES_LIST> list = KitNew<StructsS_EXPLORER_ENTRIES_LIST>();
    // The peer claims to hold entries 0 to 1000 in a block of 13.
    Bytes payload = kaLists[0].service(2000, 0, 12);
    const Bytes stop = displaytest::le32(1000);
    // The offset is 13 rows of 240 bytes, 3120, plus 8. It is a fixed number, so a change to the
    // entry or to the fields in front of ViewPanStop moves it.
    std::copy(stop.begin(), stop.end(), payload.begin() + 3128);  // ViewPanStop
    ASSERT_TRUE(structstest::applyReceived(list, payload));
    // Proves that the patched bytes really were ViewPanStop. With the old value 12 the loop below
    // would end before it reached a row past the block.
    ASSERT_EQ(list->ViewPanStop, 1000);
    // Reads past the block print an error. They are captured here and looked at once, at the end.
    testing::internal::CaptureStdout();
    for (int32_t iItem = list->ViewPanStart; iItem <= list->ViewPanStop; ++iItem)
    {
        const KitRef<KitObject> entry = list->GetObjectData(iItem - list->ViewPanStart);
        // Rows 0 to 12 lie in the block and keep their names; rows 13 to 1000 exist only by the
        // window's claim and must read as empty.
        if (iItem < 13)
            EXPECT_EQ(kaLists[0].name(entry), KitString(entryName(iItem).c_str()));
        else
            ASSERT_EQ(kaLists[0].name(entry), KitString()) << "item " << iItem;
    }
    // 17895698 x 240 is 2^32 + 224: wrapped, it would be a row inside.
    for (const int32_t iRow : {13, -1, INT32_MAX, INT32_MIN, 17895698})
    {
        SCOPED_TRACE(iRow);
        // Even a row that does not exist gives an entry with its nested records in place: the
        // enumerations have ID -1 and the texts are empty, so whoever shows a row need not handle
        // a missing entry.
        const KitRef<StructsS_EXPLORER_ENTRY> entry = EwCastObject<StructsS_EXPLORER_ENTRY>(list->GetObjectData(iRow));
        ASSERT_NE(entry.get(), nullptr);
        ASSERT_NE(entry->EntryType.get(), nullptr);
        ASSERT_NE(entry->Resumable.get(), nullptr);
        EXPECT_EQ(entry->EntryType->ID, -1);
        EXPECT_EQ(entry->Resumable->ID, -1);
        EXPECT_EQ(entry->Name->String, KitString());
        EXPECT_EQ(entry->SubTitle->String, KitString());
    }
    // Looks for one such line and not for the whole output, because the many refused reads above
    // print it again and again.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ERROR: Invalid data size ! Size: 4\n"), std::string::npos);
}

TEST_F(StructsListTest, AListReceivedTwiceReplacesItsBlockAndTellsTwice)
{
    const KitRef<StructsS_CONFIG_ENTRIES_LIST> list = KitNew<StructsS_CONFIG_ENTRIES_LIST>();
    const KitRef<structstest::CWatcher> watcher = KitNew<structstest::CWatcher>();
    watcher->watch(list);
    const Bytes payload = structstest::serviceBytes(ConfigEntryList);
    // Taken before the first message, so the first pass also checks that receiving replaces the
    // block the new record started with.
    const SParamData* pFirst = list->ListOfEntries.get();
    for (int iTime = 1; iTime <= 2; ++iTime)
    {
        SCOPED_TRACE(iTime);
        ASSERT_TRUE(structstest::applyReceived(list, payload));
        // The count is read only after the harness has settled, so that notifications still
        // pending are delivered first.
        m_Kit.Settle();
        // Both messages carry the same bytes, so only the address can show that the block was
        // replaced and not written over.
        EXPECT_NE(list->ListOfEntries.get(), pFirst);
        pFirst = list->ListOfEntries.get();
        // The second message changes nothing in the content and must still notify: the count is 1
        // after the first pass and 2 after the second.
        EXPECT_EQ(watcher->iCount, iTime);
        EXPECT_EQ(structstest::payloadOf(list), payload);
    }
}

TEST_F(StructsListTest, ANewStorageRecordHoldsNotDefinedUntilItsFirstMessage)
{
    const KitRef<StructsS_STORAGE_DEVICE_ITEM> item = KitNew<StructsS_STORAGE_DEVICE_ITEM>();
    const KitRef<StructsS_DRIVE_SPACE> space = KitNew<StructsS_DRIVE_SPACE>();
    // NaN compares unequal to everything, itself included, so this needs isnan and not EXPECT_EQ.
    EXPECT_TRUE(std::isnan(item->Capacity) && std::isnan(item->FreeSpace));
    EXPECT_TRUE(std::isnan(space->Capacity) && std::isnan(space->FreeSpace));

    CStorageDeviceItem::SData dItem{};
    dItem.Capacity = 32.0e9f;  // bytes
    dItem.FreeSpace = 8.0e9f;
    ASSERT_TRUE(structstest::applyReceived(item, structstest::bytesOf(dItem)));
    EXPECT_EQ(item->Capacity, 32.0e9f);
    EXPECT_EQ(item->FreeSpace, 8.0e9f);
    CDriveSpace::SData dSpace{};
    dSpace.Scale = 7;  // giga
    dSpace.Capacity = 29.8f;
    dSpace.FreeSpace = 25.0f;  // percent free
    ASSERT_TRUE(structstest::applyReceived(space, structstest::bytesOf(dSpace)));
    EXPECT_EQ(space->Capacity, 29.8f);
    EXPECT_EQ(space->FreeSpace, 25.0f);
    // bytesOf converts nothing, so the 7 set above travels as the wire id and comes back as the ID
    // of the nested record.
    EXPECT_EQ(space->Scale->ID, 7);
}

// The service side copies the paths with strncpy: a path that fills its
// field has no terminator, and the bytes behind it are the next field's.
TEST_F(StructsListTest, AStoragePathThatFillsItsFieldIsReadNoFurther)
{
    CStorageDeviceItem::SData d{};
    // Fills all 16 bytes, and the next line all 52 of the mount path, so neither field contains a
    // zero. Different letters make a read that runs on into the neighbour visible.
    std::memset(d.DevicePath, 'd', sizeof(d.DevicePath));
    std::memset(d.MountPath, 'm', sizeof(d.MountPath));
    const KitRef<StructsS_STORAGE_DEVICE_ITEM> item = KitNew<StructsS_STORAGE_DEVICE_ITEM>();
    ASSERT_TRUE(structstest::applyReceived(item, structstest::bytesOf(d)));
    EXPECT_EQ(item->OnGetDevicePathText(), KitString(std::string(16, 'd').c_str()));
    EXPECT_EQ(item->OnGetMountPathText(), KitString(std::string(52, 'm').c_str()));

    structstest::text(d.DevicePath, "/dev/mmcblk0p1");
    structstest::text(d.MountPath, "/media/SdCard1");
    // The path has 14 characters, so byte 14 is its terminator and byte 15 lies behind it. A value
    // there must not change the text but must still appear as a row.
    d.DevicePath[15] = static_cast<char>(0xC3);
    ASSERT_TRUE(structstest::applyReceived(item, structstest::bytesOf(d)));
    EXPECT_EQ(item->OnGetDevicePathText(), KitString("/dev/mmcblk0p1"));
    EXPECT_EQ(item->OnGetMountPathText(), KitString("/media/SdCard1"));
    // The rows are DevicePath's bytes, signed.
    EXPECT_EQ(item->GetNoOfData(), 16);
    EXPECT_EQ(item->GetInt32Data(0), '/');
    EXPECT_EQ(item->GetInt32Data(14), 0);
    // 0xC3 is 195, which as a signed byte is 195 - 256 = -61.
    EXPECT_EQ(item->GetInt32Data(15), -61);
    testing::internal::CaptureStdout();
    // Rows 16 and 20 are past DevicePath though still inside the payload, so the limit tested is
    // the field's and not the block's. Each refused read gives 0 and prints one line, hence three
    // lines for three calls.
    EXPECT_EQ(item->GetInt32Data(16), 0);
    EXPECT_EQ(item->GetInt32Data(20), 0);
    EXPECT_EQ(item->GetInt32Data(-1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: Invalid data size ! Size: 1\n"
                                                      "ERROR: Invalid data size ! Size: 1\n"
                                                      "ERROR: Invalid data size ! Size: 1\n");
}

class StructsStorageLinkTest : public displaytest::DisplayLinkFixture
{
};

// A screen composes an action with sending locked: one user action is one
// message.
TEST_F(StructsStorageLinkTest, AnExplorerActionComposedWithSendingLockedIsOneMessage)
{
    const KitRef<StructsS_EXPLORER_ENTRY_ACTION> action = EwGetAutoObject(ParametersFILE_EXPLORER_ACTION);
    ready();
    // Without the lock a setter sends at once, and the index would go out in a message of its own
    // before the action is set.
    action->lockSending();
    action->OnSetSelectedEntryIndex(27);
    const KitRef<EnumsE_EXPLORER_ENTRY_ACTION> what = KitNew<EnumsE_EXPLORER_ENTRY_ACTION>();
    what->OnSetID(3);
    action->OnSetAction(what);
    // Both values are set by now, yet nothing may have left while the lock holds.
    EXPECT_TRUE(sent().empty());
    action->unlockSending();
    action->Publish();
    // One message with both fields, each a 32-bit little-endian number: index 27, then action 3.
    EXPECT_EQ(sent(), (std::vector<Bytes>{displaytest::message(259, Bytes{27, 0, 0, 0, 3, 0, 0, 0})}));
}
}  // namespace
}  // namespace structs_storage_test
