/*
 * Connects storage messages to StorageSelector, which holds the list of media and the selection.
 * Reports from the block-device monitor and the measurement program update the selector, and
 * requests are answered from it with a freshly allocated item payload. Formatting runs through two
 * handlers and the root service: a display's trigger opens a confirmation, OK sends the command,
 * the root service's start message opens the working popup, and its result closes that and opens
 * the final one. DriveFormatHandler keeps the popup instance and the medium's name between these
 * steps.
 */
#include "Core/Storage/StorageHandlers.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/Storage/StorageSelector.h"

#include <algorithm>
#include <cstring>

namespace Qor_Engine
{
CStorageStatusHandler StorageStatusHandler;
CStorageMountHandler StorageMountHandler;
CStorageEjectHandler StorageEjectHandler;
CStorageInfoHandler StorageInfoHandler;
CDriveSpaceHandler DriveSpaceHandler;
CDriveNameHandler DriveNameHandler;
CDriveFormatHandler DriveFormatHandler;
CDriveFormatResultHandler DriveFormatResultHandler;
CDriveSoftResetHandler DriveSoftResetHandler;
// The template's member functions are defined in this file alone, so a handler for a further
// parameter has to be instantiated here as well.
CStorageDeviceHandler<CParams::STORAGE_DEVICE_CURRENT> StorageCurrentDeviceHandler;
CStorageDeviceHandler<CParams::STORAGE_DEVICE_SD_CARD> StorageSdCardDeviceHandler;

namespace
{
// The payload's data, read in place; nullptr without a payload.
template <class TData>
const TData* payloadOf(const CStdMsg& msg)
{
    if (!msg.hasPayload())
        return nullptr;
    const hheapobj_t h = msg.hheapobj();
    // A payload smaller than TData counts as none, because callers read the whole structure; a
    // larger one is accepted. The pointer returned outlives h, so use it only while the message
    // still holds its payload.
    if (h.dataptr() == nullptr || h.getAllocatedSize() < sizeof(TData))
        return nullptr;
    return static_cast<const TData*>(h.dataptr());
}

void setNameForPopup(const char* pszName, std::size_t length)
{
    // Zero-filled, with at most size - 1 bytes copied, so the text stays terminated. Were String
    // 64 bytes, a name of 70 would keep its first 63.
    CString::SData name{};
    std::memcpy(name.String, pszName, std::min(length, sizeof(name.String) - 1));
    ParamData.setValue(CParams::STORAGE_NAME_FOR_POPUP, static_cast<const void*>(&name));
}

// A new item payload holding the item; invalid when the heap has no room.
hheapobj_t itemPayload(const CStorageDeviceItem::SData& item)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(item));
    if (h.dataptr() != nullptr)
        std::memcpy(h.dataptr(), &item, sizeof(item));
    return h;
}

CStorageDeviceItem::SData itemFor(CParams::Enum eId, bool bForDisplay)
{
    // bForDisplay matters for the current device only; the SD card's item is the same for every
    // asker.
    return eId == CParams::STORAGE_DEVICE_SD_CARD ? StorageSelector.getSdCard()
                                                  : StorageSelector.getCurrent(bForDisplay);
}
}  // namespace

bool CStorageStatusHandler::registerObjectToDispatcher()
{
    // Loaded before registration, so the switches are in place when the first storage list is
    // dispatched here.
    StorageSelector.loadFileSwitches();
    return registerMyParam(CParams::STORAGE_DEVICE_STATE);
}

void CStorageStatusHandler::handleHardwareParam(CStdMsg& msg)
{
    if (const auto* pList = payloadOf<CStorageDeviceList::SData>(msg))
        StorageSelector.setStorageList(pList);
}

void CStorageMountHandler::handleHardwareParam(CStdMsg& msg)
{
    if (const auto* pItem = payloadOf<CStorageDeviceItem::SData>(msg))
        StorageSelector.addStorage(pItem);
}

void CStorageEjectHandler::handleHardwareParam(CStdMsg& msg)
{
    const auto* pItem = payloadOf<CStorageDeviceItem::SData>(msg);
    if (pItem == nullptr)
        return;
    // pItem points into the message's payload, so the removal reads it before the message is
    // passed on.
    StorageSelector.removeStorage(pItem);
    sendToMfCore(msg);
}

void CStorageInfoHandler::handleMfCoreParam(CStdMsg& msg)
{
    CCurrentStorageInfo::SData info{};
    msg.getValue64(&info);
    StorageSelector.updateFreeSpace(info);
    // The selector has taken the new free space by now; this state only decides whether the
    // network manager hears of it.
    if (!CGlobalStateB::isStateActive(CGlobalStateSetB::NM_NOT_AVAILABLE))
        sendToNwm(msg);
}

void CDriveSpaceHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    StorageSelector.sendFreeSpaceToUi(u32Client);
}

void CDriveNameHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    StorageSelector.sendDriveNameToUi(u32Client);
}

void CDriveFormatHandler::setFormattedName(const std::string& strName)
{
    m_FormattedName = {};
    std::memcpy(m_FormattedName.String, strName.data(), std::min(strName.size(), sizeof(m_FormattedName.String) - 1));
}

void CDriveFormatHandler::showCurrentDriveName()
{
    const std::string strName = StorageSelector.getDriveName();
    setNameForPopup(strName.data(), strName.size());
}

void CDriveFormatHandler::handleUiParam(CStdMsg&)
{
    PopupManager.openPopup(CPopupWindow::STORAGE_FORMAT_CONFIRM, &CDriveFormatHandler::showCurrentDriveName,
                           &CDriveFormatHandler::onConfirmAnswered, *this);
}

void CDriveFormatHandler::onConfirmAnswered(CPopupButton::Enum eButton)
{
    // Any other button ends the sequence here, with nothing sent and the stored name unchanged.
    if (eButton != CPopupButton::OK)
        return;
    const hheapobj_t h = itemPayload(StorageSelector.getCurrent(true));
    if (h.dataptr() == nullptr)
        return;
    // The name is kept before the command goes out, since the selection may change while
    // formatting runs and the result popup should still name the medium that was formatted.
    setFormattedName(StorageSelector.getDriveName());
    sendToRootService(CParams::STORAGE_FORMAT_COMMAND, h);
}

void CDriveFormatHandler::handleRootServiceParam(CStdMsg&)
{
    // The instance is kept so that the result handler can close this popup, which has no action of
    // its own when answered.
    m_u32WorkingInstance = PopupManager.openPopup(CPopupWindow::STORAGE_FORMAT_WORKING,
                                                  &CDriveFormatHandler::showCurrentDriveName,
                                                  &CDriveFormatHandler::onWorkingAnswered, *this);
}

void CDriveFormatResultHandler::showFormattedName()
{
    const CString::SData& name = DriveFormatHandler.getFormattedName();
    setNameForPopup(name.String, strnlen(name.String, sizeof(name.String)));
}

void CDriveFormatResultHandler::handleRootServiceParam(CStdMsg& msg)
{
    PopupManager.closePopup(DriveFormatHandler.getWorkingInstance());
    // Only 1 counts as success: a result of 0 or 2 both open the failure popup.
    const CPopupWindow::Enum eWindow =
        msg.getUInt() == 1 ? CPopupWindow::STORAGE_FORMAT_DONE : CPopupWindow::STORAGE_FORMAT_FAILED;
    PopupManager.openPopup(eWindow, &CDriveFormatResultHandler::showFormattedName,
                           &CDriveFormatResultHandler::onAnswered, *this);
}

template <CParams::Enum eParam>
void CStorageDeviceHandler<eParam>::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // When the heap has no room the request goes unanswered, rather than answered with an empty
    // item.
    const hheapobj_t h = itemPayload(itemFor(eId, true));
    if (h.dataptr() != nullptr)
        sendToUi(eId, h, u32Client);
}

template <CParams::Enum eParam>
void CStorageDeviceHandler<eParam>::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = itemPayload(itemFor(eId, false));
    if (h.dataptr() == nullptr)
        return;
    // The asker's client id travels with the answer; the network manager's variant below has none
    // to carry.
    CStdMsg msg = makeMsg(eId, h, u32Client);
    sendToMfCore(msg);
}

template <CParams::Enum eParam>
void CStorageDeviceHandler<eParam>::handleNwmRequest(CParams::Enum eId)
{
    const hheapobj_t h = itemPayload(itemFor(eId, false));
    if (h.dataptr() != nullptr)
        sendToNwm(eId, h);
}
}  // namespace Qor_Engine
