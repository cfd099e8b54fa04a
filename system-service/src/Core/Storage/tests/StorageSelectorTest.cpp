// The storage selector and the storage handlers: which medium is current,
// who is told, the error popups, free space, and formatting.

#include "Core/Popups/PopupsOs.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerOs.h"
#include "Core/Storage/StorageHandlers.h"
#include "Core/Storage/StorageSelector.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "GlobalStateBits.h"
#include "tests/TestRoot.h"

#include <cmath>
#include <filesystem>

namespace storage_selector_test
{
namespace
{
using namespace Qor_Engine;
using SItem = CStorageDeviceItem::SData;

constexpr uint32_t LOCAL = 0x10000;

SItem item(CStorageDeviceType::Enum eType, CDiskDeviceState::Enum eState, const char* pszNode, const char* pszMount,
           uint32_t u32No = 1)
{
    SItem i{};
    i.Type = eType;
    i.DeviceState = eState;
    i.DeviceNo = u32No;
    // 8 GiB with 2 GiB free, unless a test reports other sizes later.
    i.Capacity = 8.0f * 1024 * 1024 * 1024;
    i.FreeSpace = 2.0f * 1024 * 1024 * 1024;
    CStorageDeviceItem::setDevicePath(i, pszNode);
    CStorageDeviceItem::setMountPath(i, pszMount);
    return i;
}
// The three media most tests plug in. The names matter: the selector sorts by the last part of the
// mount path, so stick A goes before stick B.
const SItem kCard = item(CStorageDeviceType::SDCARD, CDiskDeviceState::NO_ERRORS, "/dev/mmcblk0p1", "/media/SdCard1");
const SItem kStickA = item(CStorageDeviceType::USB, CDiskDeviceState::NO_ERRORS, "/dev/sda1", "/media/UsbDrvA1");
const SItem kStickB = item(CStorageDeviceType::USB, CDiskDeviceState::NO_ERRORS, "/dev/sdb1", "/media/UsbDrvB1");

SItem itemOf(const zeltest::SSeenMsg& msg)
{
    SItem i{};
    // The bytes are copied into a real item instead of being cast in place. The payload must hold
    // at least one whole item.
    std::memcpy(&i, msg.payload.data(), sizeof(i));
    return i;
}
std::string textOf(const zeltest::SSeenMsg& msg)
{
    // Reads up to the first zero byte, so the payload must carry its terminator.
    return std::string(reinterpret_cast<const char*>(msg.payload.data()));
}

// Drives the selector as the block-device monitor and the displays do, with messages through the
// dispatcher, and reads what the receivers got. StorageSelector and PopupManager are globals that
// outlive a test, so both are emptied before and after each one.
class CStorageSelectorTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_Root / "/media/Configurations");
        PopupManager.cleanAllPopups();
        // An empty list is needed here; nullptr would leave the devices of the test before.
        StorageSelector.setStorageList(&m_Empty);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u);
        // Comes last because emptying the selector sends messages of its own, which a test would
        // otherwise count.
        clearAll();
    }
    void TearDown() override
    {
        // For a card that is still plugged in this is the pull-out, which reads the file switches
        // again. It therefore runs here, while m_Root still exists.
        StorageSelector.setStorageList(&m_Empty);
        PopupManager.cleanAllPopups();
    }
    // A report of the block-device monitor through its handler.
    void report(CParams::Enum eId, const SItem& i)
    {
        // The payload belongs to this function: it is allocated here and freed after the dispatch,
        // as the core thread does with its messages.
        const hheapobj_t h = hheapobj_t::alloc(sizeof(i));
        std::memcpy(h.dataptr(), &i, sizeof(i));
        CStdMsg msg(eId, UDEVMON, h);
        CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }
    void reportList(const std::vector<SItem>& items)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CStorageDeviceList::SData));
        auto* pList = static_cast<CStorageDeviceList::SData*>(h.dataptr());
        std::memset(pList, 0, sizeof(*pList));
        // The count is passed on as it is, while the loop below fills no more than MAX_DEVICES
        // entries.
        pList->NumOfDevices = static_cast<uint32_t>(items.size());
        for (std::size_t i = 0; i < items.size() && i < CStorageDeviceList::MAX_DEVICES; ++i)
            pList->Devices[i] = items[i];
        CStdMsg msg(CParams::STORAGE_DEVICE_STATE, UDEVMON, h);
        CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }
    std::string currentToMf()
    {
        const auto sent = toMf(CParams::STORAGE_DEVICE_CURRENT);
        // "(none)" means that no message was sent; an empty text means that an item without a
        // mount path was sent.
        return sent.empty() ? "(none)" : std::string(CStorageDeviceItem::mountPath(itemOf(sent.back())));
    }
    std::string popupName() const
    {
        char szName[116] = {};
        // The selector writes this value when a popup is shown, not when it is queued, so it names
        // the popup now on the screen.
        ParamData.getValue(CParams::STORAGE_NAME_FOR_POPUP, szName, sizeof(szName));
        return szName;
    }
    void confirmCurrentPopup(CPopupButton::Enum eButton)
    {
        // The popup instance goes into the upper 32 bits and the button into the lower ones:
        // instance 3 gives 0x300000000 plus the button. The cast must come before the shift, which
        // would otherwise be done in a narrower type.
        dispatch64(CParams::CONFIRM_POPUP, LOCALUI,
                   (static_cast<uint64_t>(PopupManager.getCurrentInstance()) << 32) | eButton, LOCAL);
    }

    zeltest::CTestRoot m_Root;
    CStorageDeviceList::SData m_Empty{};
};

// Follows one card and two sticks through plugging and pulling. The current item changes with the
// sticks, while the card item stays put.
TEST_F(CStorageSelectorTest, AStickGoesBeforeTheCardWhichStaysTheCardItem)
{
    // The card's report makes the selector look for file switches in this folder.
    std::filesystem::create_directories(m_Root / "/media/SdCard1");
    report(CParams::STORAGE_DEVICE_MOUNT, kCard);
    EXPECT_EQ(currentToMf(), "/media/SdCard1");
    EXPECT_EQ(toNwm(CParams::SD_CARD_AVAILABLE_EVENT).at(0).u32(), 1u);
    // The card's switches were read.
    EXPECT_EQ(toMf(CParams::FILE_SWITCH).size(), 1u);
    // From here on only messages caused by the sticks count, which the check for no card event
    // below depends on.
    clearAll();

    // B is reported before A, so A can become current only through the sorting by name.
    report(CParams::STORAGE_DEVICE_MOUNT, kStickB);
    report(CParams::STORAGE_DEVICE_MOUNT, kStickA);
    EXPECT_EQ(currentToMf(), "/media/UsbDrvA1");
    EXPECT_EQ(CStorageDeviceItem::mountPath(itemOf(toMf(CParams::STORAGE_DEVICE_SD_CARD).back())), "/media/SdCard1");
    EXPECT_EQ(CStorageDeviceItem::mountPath(itemOf(toNwm(CParams::STORAGE_DEVICE_CURRENT).back())), "/media/UsbDrvA1");
    EXPECT_TRUE(toNwm(CParams::SD_CARD_AVAILABLE_EVENT).empty());  // the card did not change
    EXPECT_EQ(textOf(toExplorer(CParams::STORAGE_MOUNT_PATH).back()), "/media/UsbDrvA1");
    EXPECT_EQ(textOf(toDisplays(CParams::SELECTED_DRIVE_NAME).back()), "UsbDrvA1");

    // Pulled: the next stick, then the card; the eject reaches the
    // measurement program after the new selection.
    clearAll();
    report(CParams::STORAGE_DEVICE_EJECT, kStickA);
    // All messages to the measurement program in the order sent. The new selection must come
    // before the eject, so that the program already knows the next medium when it hears of the
    // loss.
    const auto all = m_MfCore.taken();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all.back().u32Id, static_cast<uint32_t>(CParams::STORAGE_DEVICE_EJECT));
    EXPECT_EQ(currentToMf(), "/media/UsbDrvB1");
    // With both sticks gone the loop over the USB items finds nothing, and the choice made from
    // the cards stands.
    report(CParams::STORAGE_DEVICE_EJECT, kStickB);
    EXPECT_EQ(currentToMf(), "/media/SdCard1");
}

// A read-only card is neither usable nor incompatible, so both the current and the error item stay
// empty and the popup alone names the card.
TEST_F(CStorageSelectorTest, OnlyAReadOnlyCardShowsItsPopupAndNoCurrentMedium)
{
    reportList({item(CStorageDeviceType::SDCARD, CDiskDeviceState::READ_ONLY, "/dev/mmcblk0p1", "/media/SdCard1")});
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STORAGE_READ_ONLY);
    EXPECT_EQ(popupName(), "SdCard1");
    const SItem shown = itemOf(toDisplays(CParams::STORAGE_DEVICE_CURRENT).back());
    // 0 is the state of the empty item.
    EXPECT_EQ(shown.DeviceState, 0u);
    EXPECT_TRUE(CStorageDeviceItem::mountPath(shown).empty());
    // The empty item has no device path, which gives the dashes instead of a name.
    EXPECT_EQ(textOf(toDisplays(CParams::SELECTED_DRIVE_NAME).back()), "---");
    // Empty and not "(none)": the measurement program is told that there is no medium.
    EXPECT_EQ(currentToMf(), "");
    EXPECT_FALSE(StorageSelector.isStorageValid());
}

TEST_F(CStorageSelectorTest, TwoErrorPopupsShowTheirOwnNamesInOrder)
{
    report(CParams::STORAGE_DEVICE_MOUNT,
           item(CStorageDeviceType::USB, CDiskDeviceState::INCOMPATIBLE, "/dev/sdc1", "/media/UsbDrvC1"));
    // While the first popup is open, the second name waits in the selector's queue and must not
    // overwrite the one on show.
    report(CParams::STORAGE_DEVICE_MOUNT,
           item(CStorageDeviceType::SDCARD, CDiskDeviceState::READ_ONLY, "/dev/mmcblk0p2", "/media/SdCard2", 2));
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STORAGE_INCOMPATIBLE);
    EXPECT_EQ(popupName(), "UsbDrvC1");
    // The incompatible stick is what the displays see while nothing is usable.
    EXPECT_EQ(textOf(toDisplays(CParams::SELECTED_DRIVE_NAME).back()), "UsbDrvC1");
    // Confirming the first popup brings up the second, and its callback takes the next name from
    // the queue.
    confirmCurrentPopup(CPopupButton::OK);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STORAGE_READ_ONLY);
    EXPECT_EQ(popupName(), "SdCard2");
}

TEST_F(CStorageSelectorTest, AListOfTwelveKeepsTheFirstTen)
{
    CStorageDeviceList::SData list{};
    // The count claims more entries than the array has, so reading all twelve would run past its
    // end.
    list.NumOfDevices = 12;
    for (uint32_t i = 0; i < CStorageDeviceList::MAX_DEVICES; ++i)
    {
        // For i = 2 this gives "/dev/sdc1" and "/media/UsbDrvC1", so each device differs in path
        // and name.
        const std::string strNode = std::string("/dev/sd") + static_cast<char>('a' + i) + "1";
        const std::string strMount = std::string("/media/UsbDrv") + static_cast<char>('A' + i) + "1";
        list.Devices[i] = item(CStorageDeviceType::USB, CDiskDeviceState::NO_ERRORS, strNode.c_str(), strMount.c_str());
    }
    StorageSelector.setStorageList(&list);
    EXPECT_EQ(StorageSelector.list().size(), 10u);
}

TEST(ByteUnitScalerTest, ScalesInStepsOf1024)
{
    struct SRow
    {
        float f32Bytes;
        float f32Value;
        uint32_t u32Scale;
    };
    const float fGiga = 1024.0f * 1024.0f * 1024.0f;
    // 1023 is the last value without a step and 1024 the first with one. The last row would need a
    // fifth step and shows that the scale stops at 8 while the value stays 2048.
    const SRow aRows[] = {
        {1023.0f, 1023.0f, 4}, {1024.0f, 1.0f, 5}, {15.9f * fGiga, 15.9f, 7}, {2048.0f * fGiga * 1024.0f, 2048.0f, 8},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.f32Bytes);
        const CByteUnitScaler scaled(row.f32Bytes);
        // The tolerance is relative, about 0.00016 for 15.9, because the repeated division works
        // in floats.
        EXPECT_NEAR(scaled.getValue(), row.f32Value, row.f32Value * 1e-5f);
        EXPECT_EQ(scaled.getScale(), row.u32Scale);
    }
}

TEST_F(CStorageSelectorTest, FreeSpaceReachesTheDisplaysAndTheNetworkManagerWhenItIsThere)
{
    report(CParams::STORAGE_DEVICE_MOUNT, kStickA);
    // The displays must get the drive space in both rounds; only the copy for the network manager
    // depends on the state bit.
    for (const bool bNwmAway : {false, true})
    {
        SCOPED_TRACE(bNwmAway);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, bNwmAway ? CGlobalStateSetB::NM_NOT_AVAILABLE : 0u);
        clearAll();
        const CCurrentStorageInfo::SData info = {16.0f * 1024 * 1024 * 1024, 4.0f * 1024 * 1024 * 1024};
        uint64_t u64Value = 0;
        // The two floats travel inside the message's 64-bit value, so the structure must not grow
        // beyond eight bytes.
        std::memcpy(&u64Value, &info, sizeof(info));
        dispatch64(CParams::CURRENT_STORAGE_INFO, MFCORECTL, u64Value);
        const auto space = toDisplays(CParams::SELECTED_DRIVE_SPACE);
        ASSERT_EQ(space.size(), 1u);
        CDriveSpace::SData drive{};
        std::memcpy(&drive, space[0].payload.data(), sizeof(drive));
        // 16 GiB takes three steps from scale 4 to 7, and 4 of 16 GiB is 25 percent.
        EXPECT_EQ(drive.Scale, 7u);
        EXPECT_FLOAT_EQ(drive.Capacity, 16.0f);
        EXPECT_FLOAT_EQ(drive.FreeSpace, 25.0f);
        EXPECT_EQ(toNwm(CParams::CURRENT_STORAGE_INFO).size(), bNwmAway ? 0u : 1u);
    }
}

// Plays both sides of formatting: the display that asks and confirms, and the root service that
// reports start and result.
TEST_F(CStorageSelectorTest, FormattingAsksFirstAndNamesTheDriveItFormatted)
{
    report(CParams::STORAGE_DEVICE_MOUNT, kStickA);
    clearAll();
    // Cancelled: nothing goes to the root service.
    dispatch(CParams::STORAGE_FORMAT_TRIGGER, LOCALUI, 1, LOCAL);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STORAGE_FORMAT_CONFIRM);
    EXPECT_EQ(popupName(), "UsbDrvA1");
    confirmCurrentPopup(CPopupButton::CANCEL);
    // Asking alone must send nothing; the command may leave only after OK.
    EXPECT_TRUE(toRoot(CParams::STORAGE_FORMAT_COMMAND).empty());

    dispatch(CParams::STORAGE_FORMAT_TRIGGER, LOCALUI, 1, LOCAL);
    confirmCurrentPopup(CPopupButton::OK);
    const auto command = toRoot(CParams::STORAGE_FORMAT_COMMAND);
    ASSERT_EQ(command.size(), 1u);
    // Checked before itemOf() copies an item out of the payload.
    ASSERT_GE(command[0].payload.size(), 88u);
    EXPECT_EQ(CStorageDeviceItem::mountPath(itemOf(command[0])), "/media/UsbDrvA1");

    // The root service starts; meanwhile another medium becomes current.
    dispatch(CParams::STORAGE_FORMAT_TRIGGER, ROOTSVC, 1);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STORAGE_FORMAT_WORKING);
    // The current medium changes from A to B during the work. The result popup must still say
    // "UsbDrvA1", so the name cannot be taken from the selector when the result arrives.
    report(CParams::STORAGE_DEVICE_EJECT, kStickA);
    report(CParams::STORAGE_DEVICE_MOUNT, kStickB);
    dispatch(CParams::STORAGE_FORMAT_RESULT, ROOTSVC, 0);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STORAGE_FORMAT_FAILED);
    EXPECT_EQ(popupName(), "UsbDrvA1");
    // The failure popup is closed first, so that the next result can show its own: 0 means failed
    // and 1 means done.
    confirmCurrentPopup(CPopupButton::OK);
    dispatch(CParams::STORAGE_FORMAT_RESULT, ROOTSVC, 1);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STORAGE_FORMAT_DONE);
}

// The card is the only medium, so it answers as current item, as card item and by its drive name.
TEST_F(CStorageSelectorTest, StorageRequestsAreAnsweredToTheAsker)
{
    report(CParams::STORAGE_DEVICE_MOUNT, kCard);
    // Drops what the mount itself sent, so the first message found below is the answer to a
    // request.
    clearAll();
    request(CParams::STORAGE_DEVICE_CURRENT, MFCORECTL, 0);
    request(CParams::STORAGE_DEVICE_SD_CARD, REMOTEUI, 4);
    request(CParams::SELECTED_DRIVE_NAME, LOCALUI, LOCAL);
    EXPECT_EQ(CStorageDeviceItem::mountPath(itemOf(toMf(CParams::STORAGE_DEVICE_CURRENT).at(0))), "/media/SdCard1");
    const auto card = toDisplays(CParams::STORAGE_DEVICE_SD_CARD);
    ASSERT_EQ(card.size(), 1u);
    // The answer must carry the client number of the request, so that it reaches the display that
    // asked.
    EXPECT_EQ(card[0].u32Client, 4u);
    EXPECT_EQ(textOf(toDisplays(CParams::SELECTED_DRIVE_NAME).at(0)), "SdCard1");
}
}  // namespace
}  // namespace storage_selector_test
