/*
 * Keeps the reported devices in one list and derives three items from it: the current medium, the
 * SD card and the item that explains an error. A change of the list ends in select(), which picks
 * all three afresh and then tells the receivers. The name for an error popup waits in a queue of
 * its own, because the popup can come up after its device has left the list. Texts and items
 * travel in heap payloads, and a message whose payload cannot be allocated is dropped.
 */
#include "Core/Storage/StorageSelector.h"

#include "Core/CoreParamHandler.h"
#include "Core/FileSwitch/FileSwitchManagerOs.h"
#include "Core/Firmware/FirmwareUpdate.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerOs.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <sys/stat.h>

namespace Qor_Engine
{
CStorageSelector StorageSelector;

namespace
{
// As a float this pattern is negative zero. It compares equal to 0.0f, so only the bits tell an
// undefined size from a size of zero.
constexpr uint32_t kUndefinedFloatBits = 0x80000000;
constexpr std::size_t kMaxDriveNameChars = 10;

enum ETarget
{
    TO_UI,
    TO_ALL_UIS,
    TO_MF,
    TO_NWM,
};

bool isUsable(const CStorageDeviceItem::SData& item)
{
    return item.DeviceState == CDiskDeviceState::NO_ERRORS;
}

std::string nameFromMountPath(const CStorageDeviceItem::SData& item)
{
    const std::string strMount(CStorageDeviceItem::mountPath(item));
    // "/media/UsbDrvA1" gives "UsbDrvA1"; a path without a slash is returned whole.
    const std::size_t slash = strMount.rfind('/');
    return slash == std::string::npos ? strMount : strMount.substr(slash + 1);
}

// A 116-byte text in a new payload; nullptr-free when the heap has room.
hheapobj_t textPayload(const std::string& strText)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    if (h.dataptr() == nullptr)
        return h;
    std::memset(h.dataptr(), 0, sizeof(CString::SData));
    // One byte less than the block is the most that is copied, so the zero fill leaves a
    // terminator: of a 200-character text the first 115 arrive.
    std::memcpy(h.dataptr(), strText.data(), std::min(strText.size(), sizeof(CString::SData) - 1));
    return h;
}
}  // namespace

CByteUnitScaler::CByteUnitScaler(float f32Bytes) : m_f32Value(f32Bytes)
{
    float f32Threshold = 1024.0f;
    // The threshold grows while f32Bytes stays as it was. 15.9 GiB passes three thresholds and
    // ends as 15.9 at scale 7. The scale stops at TERA, so 2048 TiB stays 2048 at scale 8.
    while (m_u32Scale < SCALE_TERA && f32Bytes >= f32Threshold)
    {
        m_f32Value /= 1024.0f;
        f32Threshold *= 1024.0f;
        ++m_u32Scale;
    }
}

CStorageSelector::CStorageSelector() : m_Current(emptyItem()), m_SdCard(emptyItem()), m_Error(emptyItem()) {}

CStorageSelector::SItem CStorageSelector::emptyItem()
{
    // The zeroed DeviceState is what select() compares with UNKNOWN to see that no error item has
    // been picked yet.
    SItem item{};
    item.Capacity = std::bit_cast<float>(kUndefinedFloatBits);
    item.FreeSpace = std::bit_cast<float>(kUndefinedFloatBits);
    return item;
}

void CStorageSelector::sendItem(CParams::Enum eId, const SItem& item, int iTo, unsigned int u32Client)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(SItem));
    if (h.dataptr() == nullptr)
        return;
    std::memcpy(h.dataptr(), &item, sizeof(item));
    CStdMsg msg = CCoreParamHandler::makeMsg(eId, h, u32Client);
    switch (iTo)
    {
    case TO_UI: CCoreParamHandler::sendToUi(msg); break;
    case TO_ALL_UIS: CCoreParamHandler::sendToAllUis(msg); break;
    case TO_MF: CCoreParamHandler::sendToMfCore(msg); break;
    // TO_NWM has no case of its own and is served here.
    default: CCoreParamHandler::sendToNwm(msg); break;
    }
}

void CStorageSelector::setStorageList(const CStorageDeviceList::SData* pList)
{
    // A null list keeps the devices and the selection, while an empty list clears both.
    if (pList == nullptr)
        return;
    m_aList.clear();
    // A report that claims 12 devices yields 10 here, which keeps the index inside Devices.
    const unsigned int u32Count = CStorageDeviceList::numOfDevices(*pList);
    for (unsigned int i = 0; i < u32Count; ++i)
    {
        m_aList.push_back(pList->Devices[i]);
        checkForErrorPopup(pList->Devices[i]);
    }
    select();
}

void CStorageSelector::addStorage(const SItem* pItem)
{
    // An item with a device path of two characters or fewer is not stored, but the selection still
    // runs and is sent again.
    if (pItem != nullptr && CStorageDeviceItem::devicePath(*pItem).size() > 2)
    {
        m_aList.push_back(*pItem);
        checkForErrorPopup(*pItem);
    }
    select();
}

void CStorageSelector::removeStorage(const SItem* pItem)
{
    if (pItem != nullptr)
    {
        const std::string_view strPath = CStorageDeviceItem::devicePath(*pItem);
        // Path and device number decide; state and mount path may differ from the stored item. All
        // matches go, so a device reported twice is gone after one call. pItem must not point into
        // m_aList, because it is read while the elements move.
        std::erase_if(m_aList, [&](const SItem& item) {
            return CStorageDeviceItem::devicePath(item) == strPath && item.DeviceNo == pItem->DeviceNo;
        });
    }
    select();
}

void CStorageSelector::select()
{
    // Must be read before m_SdCard is emptied below, or a pulled card would go unnoticed.
    const bool bSdCardBefore = isSDcardMounted();
    m_Error = emptyItem();
    m_Current = m_Error;
    m_SdCard = m_Error;
    // Sorting by name makes the choice independent of the order of plugging: "UsbDrvA1" wins over
    // "UsbDrvB1" even when it came later.
    std::stable_sort(m_aList.begin(), m_aList.end(),
                     [](const SItem& a, const SItem& b) { return nameFromMountPath(a) < nameFromMountPath(b); });
    for (const SItem& item : m_aList)
    {
        if (item.Type != CStorageDeviceType::SDCARD)
            continue;
        // The first incompatible item is kept. A read-only one never gets here, so it has a popup
        // but no error item.
        if (m_Error.DeviceState == CDiskDeviceState::UNKNOWN && item.DeviceState == CDiskDeviceState::INCOMPATIBLE)
            m_Error = item;
        if (isUsable(item))
        {
            m_Current = item;
            m_SdCard = item;
            break;
        }
    }
    // Runs after the cards so that a usable stick replaces m_Current, while m_SdCard keeps the
    // card.
    for (const SItem& item : m_aList)
    {
        if (item.Type != CStorageDeviceType::USB)
            continue;
        if (m_Error.DeviceState == CDiskDeviceState::UNKNOWN && item.DeviceState == CDiskDeviceState::INCOMPATIBLE)
            m_Error = item;
        if (isUsable(item))
        {
            m_Current = item;
            break;
        }
    }
    const bool bSdCardNow = isSDcardMounted();

    // Sent without a current medium too; the text is then empty.
    const hheapobj_t hPath = textPayload(std::string(CStorageDeviceItem::mountPath(m_Current)));
    if (hPath.dataptr() != nullptr)
    {
        CStdMsg msg = CCoreParamHandler::makeMsg(CParams::STORAGE_MOUNT_PATH, hPath, CCoreParamHandler::CLIENT_ALL);
        CCoreParamHandler::sendToFileExplorer(msg);
    }
    // This also sends the current item to all displays, so the lines below serve the other
    // receivers only.
    sendFreeSpaceToUi(0);
    sendDriveNameToUi(0);
    sendItem(CParams::STORAGE_DEVICE_SD_CARD, m_SdCard, TO_MF, 0);
    sendItem(CParams::STORAGE_DEVICE_CURRENT, m_Current, TO_MF, 0);
    sendItem(CParams::STORAGE_DEVICE_CURRENT, m_Current, TO_NWM, 0);

    // Only a change of the card counts; plugging a stick does not read the file switches again.
    if (bSdCardBefore != bSdCardNow)
    {
        ZEL_LOG(INFO, "SD Card is %s", bSdCardNow ? "plugged in" : "pulled out");
        readFileSwitches(std::string(CStorageDeviceItem::mountPath(m_SdCard)).c_str());
        CCoreParamHandler::sendToNwm(CParams::SD_CARD_AVAILABLE_EVENT, bSdCardNow ? 1u : 0u);
        ScreenFocusSelectManagerOs.handleProductionMode();
        if (bSdCardNow)
            SDCardBadFormatForUpdatetHandler.checkForUpdatePackages();
    }
}

CStorageSelector::SItem CStorageSelector::getCurrent(bool bForDisplay) const
{
    // m_Current is either usable or the empty item, so m_Error steps in exactly when nothing was
    // selected.
    return bForDisplay && !isUsable(m_Current) ? m_Error : m_Current;
}

std::string CStorageSelector::getDriveName(const SItem& item)
{
    if (CStorageDeviceItem::devicePath(item).empty())
        return "---";
    // The folder name is cut to ten characters: "LongDriveName" becomes "LongDriveN". A device
    // without a mount path gets a name by its type.
    if (!CStorageDeviceItem::mountPath(item).empty())
        return nameFromMountPath(item).substr(0, kMaxDriveNameChars);
    return item.Type == CStorageDeviceType::SDCARD ? "SdCard" : "UsbDrv";
}

std::string CStorageSelector::getDriveName() const
{
    return getDriveName(m_Current.DeviceState != CDiskDeviceState::UNKNOWN ? m_Current : m_Error);
}

void CStorageSelector::updateFreeSpace(const CCurrentStorageInfo::SData& info)
{
    // Only m_Current changes. The list entry keeps the reported sizes, and the next select() takes
    // those again.
    m_Current.Capacity = info.Capacity;
    m_Current.FreeSpace = info.FreeSpace;
    sendFreeSpaceToUi(0);
}

void CStorageSelector::sendFreeSpaceToUi(unsigned int u32Client)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CDriveSpace::SData));
    if (h.dataptr() != nullptr)
    {
        CDriveSpace::SData space{};
        // FreeSpace goes out as a percentage here: 4 GiB free of 16 GiB is sent as capacity 16,
        // scale 7 and free space 25.
        if (!CStorageDeviceItem::mountPath(m_Current).empty())
        {
            const CByteUnitScaler scaled(m_Current.Capacity);
            space.Capacity = scaled.getValue();
            space.Scale = scaled.getScale();
            // A capacity of 0 gives a share that is not a number; it goes as it is.
            space.FreeSpace = m_Current.FreeSpace / m_Current.Capacity * 100.0f;
        }
        else
        {
            space.Capacity = m_Current.Capacity;
            space.FreeSpace = m_Current.FreeSpace;
            space.Scale = CByteUnitScaler::SCALE_X1;
        }
        std::memcpy(h.dataptr(), &space, sizeof(space));
        CStdMsg msg = CCoreParamHandler::makeMsg(CParams::SELECTED_DRIVE_SPACE, h, u32Client);
        CCoreParamHandler::sendToUi(msg);
    }
    sendItem(CParams::STORAGE_DEVICE_CURRENT, getCurrent(true), TO_ALL_UIS, 0);
}

void CStorageSelector::sendDriveNameToUi(unsigned int u32Client)
{
    const hheapobj_t h = textPayload(getDriveName());
    if (h.dataptr() == nullptr)
        return;
    CStdMsg msg = CCoreParamHandler::makeMsg(CParams::SELECTED_DRIVE_NAME, h, u32Client);
    CCoreParamHandler::sendToUi(msg);
}

void CStorageSelector::checkForErrorPopup(const SItem& item)
{
    CPopupWindow::Enum eWindow;
    if (item.DeviceState == CDiskDeviceState::READ_ONLY)
        eWindow = CPopupWindow::STORAGE_READ_ONLY;
    else if (item.DeviceState == CDiskDeviceState::INCOMPATIBLE)
        eWindow = CPopupWindow::STORAGE_INCOMPATIBLE;
    else
        return;
    // Queued before the popup is opened, because opening can show it at once and
    // onErrorPopupShown() then takes the name.
    m_astrPopupNames.push_back(getDriveName(item));
    PopupManager.openPopup(eWindow, &CStorageSelector::onErrorPopupShown, &CStorageSelector::onErrorPopupAnswered,
                           *this);
}

void CStorageSelector::onErrorPopupShown()
{
    if (m_astrPopupNames.empty())
        return;
    CString::SData name{};
    std::memcpy(name.String, m_astrPopupNames.front().data(),
                std::min(m_astrPopupNames.front().size(), sizeof(name.String) - 1));
    // One name is used up per popup shown, so names and popups must keep the same order.
    m_astrPopupNames.pop_front();
    ParamData.setValue(CParams::STORAGE_NAME_FOR_POPUP, static_cast<const void*>(&name));
}

void CStorageSelector::onErrorPopupAnswered(CPopupButton::Enum) {}

void CStorageSelector::loadFileSwitches()
{
    struct stat st{};
    if (::stat(RuntimeEnv::path("/media/SdCard1").c_str(), &st) == 0)
        readFileSwitches("/media/SdCard1");
}

void CStorageSelector::readFileSwitches(const char* pszPath)
{
    FileSwitchManagerOs.reset();
    FileSwitchManagerOs.findAndSetFileSwitches(CFileSwitchManagerOs::CONFIGURATION_FOLDER);
    // Both folders are searched before the switches are distributed, so the receivers get the
    // combined result.
    FileSwitchManagerOs.findAndSetFileSwitches(pszPath);
    FileSwitchManagerOs.distributeFileSwitches();
}
}  // namespace Qor_Engine
