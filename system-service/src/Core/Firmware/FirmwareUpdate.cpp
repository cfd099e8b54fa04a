/*
 * Runs the firmware update from the core thread's side: it keeps the update status, derives from
 * it what the displays show, and passes the install command on. A press or a forced update sets
 * the status to installing and goes to the measurement program; its answer opens a blocking popup
 * and sends the command to the root service. Messages on battery, measurement and service state
 * have the ready status worked out again. Separate handlers serve the new version's text, the
 * update lock, and update packages on a card with an unsuitable format.
 */
#include "Core/Firmware/FirmwareUpdate.h"

#include "Core/Display/DisplayManager.h"
#include "Core/FileSwitch/FileSwitchManagerOs.h"
#include "Core/Firmware/Versions.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/Network/NetworkHandlers.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/StartupSync/StartupHandshake.h"
#include "Core/Storage/CardFileSystem.h"
#include "RuntimeEnv.h"
#include "ScreenFocus/BlockingPopup.h"
#include "ZelLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <glob.h>
#include <unistd.h>

namespace Qor_Engine
{
CFirmwareUpdateStatusHandler FirmwareUpdateStatusHandler;
CFirmwareUpdateStatusUiHandler FirmwareUpdateStatusUiHandler;
CFirmwareUpdateButtonStatusHandler FirmwareUpdateButtonStatusHandler;
CFirmwareUpdateButtonDisableHandler FirmwareUpdateButtonDisableHandler;
CUpdateButtonPressedHandler UpdateButtonPressedHandler;
CFirmwareUpdateProgressHandler FirmwareUpdateProgressHandler;
CFirmwareUpdateNewVersionHandler FirmwareUpdateNewVersionHandler;
CHandleBatteryStatusParam HandleBatteryStatusParam;
CFwUpdateLockHandler FwUpdateLockHandler;
CSimulateTaHandler SimulateTaHandler;
CSDCardBadFormatForUpdatetHandler SDCardBadFormatForUpdatetHandler;

namespace
{
using S = CFirmwareUpdateStatus;
using B = CFirmwareUpdateButtonStatus;

// The table below is read by status number, so its rows must stay in the order of the enum. A new
// status needs its row at the same position; a row left out at the end would be filled with zeros,
// which means button 0 and not disabled.
struct SStatusShown
{
    B::Enum eButton;
    bool bDisabled;
};
// By status member: the button and whether it is disabled.
constexpr SStatusShown kaShown[S::ENUM_N] = {
    {B::INVISIBLE, true},        {B::INVISIBLE, true},  {B::DOWNLOAD, false},  {B::CANCEL_DOWNLOAD, false},
    {B::CANCEL_DOWNLOAD, false}, {B::INSTALL_NOW, false}, {B::INSTALL_NOW, true}, {B::INVISIBLE, true},
    {B::OK, false},              {B::INSTALL_NOW, true}, {B::OK, false},       {B::INVISIBLE, true},
    {B::OK, false},              {B::INVISIBLE, true},
};

constexpr const char* kCardRoot = "/media/SdCard1";
constexpr long kFatMagic = 0x4D44;

bool isRootServiceUp()
{
    return HostServiceStartedHandler.isRootServiceUp();
}

bool isMeasurementRunning()
{
    return CGlobalStateB::isStateActive(CGlobalStateSetB::MEAS_RUNNING);
}

// A text message of the parameter holding the text, cut to 114 characters.
void sendText(CParams::Enum eId, const std::string& strText, uint32_t u32Client, void (*pfnSend)(CStdMsg&))
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    // Without memory for the payload no message is sent at all.
    if (h.dataptr() == nullptr)
        return;
    std::memset(h.dataptr(), 0, sizeof(CString::SData));
    std::memcpy(h.dataptr(), strText.data(), std::min<std::size_t>(strText.size(), 114));
    CStdMsg msg = CCoreParamHandler::makeMsg(eId, h, u32Client);
    pfnSend(msg);
}

std::string storedText(CParams::Enum eId)
{
    CString::SData text{};
    ParamData.getValue(eId, &text, sizeof(text));
    // The length is bounded by the field, so a text that fills it without a terminator is still
    // read correctly.
    return std::string(text.String, strnlen(text.String, sizeof(text.String)));
}
}  // namespace

CFirmwareUpdateStatus::Enum CFirmwareUpdateStatusHandler::storedStatus()
{
    const uint32_t u32Status = ParamData.getUint32Value(CParams::FW_UPDATE_STATUS);
    // A stored number outside the enum counts as offline. Callers pass the result on to
    // updateUpdateStatus(), which uses it as a table index.
    return u32Status < S::ENUM_N ? static_cast<S::Enum>(u32Status) : S::OFFLINE;
}

// Finds out which of the three ready states applies at this moment. Power is checked first, so
// with a low battery and a running measurement the battery is reported.
CFirmwareUpdateStatus::Enum CFirmwareUpdateStatusHandler::readyStatusNow()
{
    if (!HandleBatteryStatusParam.isPowerSupplyValidForFwUpdate())
        return S::READY_TO_INSTALL_BATTERY_LOW;
    if (isMeasurementRunning())
        return S::READY_TO_INSTALL_RUNNING;
    return S::READY_TO_INSTALL;
}

// Stores the status together with the three values derived from it, then sends those three to the
// displays unless bSilent is set. The status must be below ENUM_N because it indexes two tables.
// It is taken as given; the choice between the ready states is made by handleUpdateStatus().
void CFirmwareUpdateStatusHandler::updateUpdateStatus(CFirmwareUpdateStatus::Enum eStatus, bool bSilent)
{
    ParamData.setValue(CParams::FW_UPDATE_STATUS, static_cast<uint32_t>(eStatus));
    uint32_t u32Ui = CFirmwareUpdateStatus::m_eFwUpdateStatusUITable[eStatus];
    // While the root service is down or NM_NOT_AVAILABLE is set, the displays see offline or
    // starting instead. The real status is stored all the same, so a later call can show it again
    // from storedStatus().
    if (!isRootServiceUp() || CGlobalStateB::isStateActive(CGlobalStateSetB::NM_NOT_AVAILABLE))
        u32Ui = NwmAvailableHandler.isNwmAbsent() ? CFirmwareUpdateStatusUI::OFFLINE : CFirmwareUpdateStatusUI::IS_STARTING;
    ParamData.setValue(CParams::FW_UPDATE_STATUS_UI, u32Ui);
    const SStatusShown& shown = kaShown[eStatus];
    ParamData.setValue(CParams::FW_UPDATE_BUTTON_STATUS, static_cast<uint32_t>(shown.eButton));
    ParamData.setValue(CParams::FW_UPDATE_BUTTON_DISABLE, shown.bDisabled ? 1u : 0u);
    if (bSilent)
        return;
    sendToAllUis(CParams::FW_UPDATE_STATUS_UI, u32Ui);
    sendToAllUis(CParams::FW_UPDATE_BUTTON_STATUS, shown.eButton);
    sendToAllUis(CParams::FW_UPDATE_BUTTON_DISABLE, shown.bDisabled ? 1u : 0u);
}

void CFirmwareUpdateStatusHandler::handleUpdateStatus(CFirmwareUpdateStatus::Enum eStatus, bool bSilent)
{
    // A plain "ready" is narrowed down to the state that applies now; for example, during a
    // measurement it becomes READY_TO_INSTALL_RUNNING. Other states pass through unchanged.
    if (eStatus == S::READY_TO_INSTALL)
        eStatus = readyStatusNow();
    updateUpdateStatus(eStatus, bSilent);
}

// Moves between the three ready states when power or measurement changes. Any other status is left
// alone, so a battery message during an installation cannot turn INSTALLING back into a ready
// state. The displays hear of it only on a real change, not with each battery message.
void CFirmwareUpdateStatusHandler::onUpdatedExternalStatus()
{
    const S::Enum eStored = storedStatus();
    if (eStored != S::READY_TO_INSTALL && eStored != S::READY_TO_INSTALL_RUNNING &&
        eStored != S::READY_TO_INSTALL_BATTERY_LOW)
        return;
    const S::Enum eNow = readyStatusNow();
    if (eNow != eStored)
        updateUpdateStatus(eNow, false);
}

void CFirmwareUpdateStatusHandler::handleNwmParam(CStdMsg& msg)
{
    const uint32_t u32Status = msg.getUInt();
    if (u32Status < S::ENUM_N)
        handleUpdateStatus(static_cast<S::Enum>(u32Status), false);
}

void CFirmwareUpdateStatusHandler::handleRootServiceParam(CStdMsg& msg)
{
    const uint32_t u32Status = msg.getUInt();
    // Checked before anything else, since the number indexes the report texts and the tables in
    // updateUpdateStatus().
    if (u32Status >= S::ENUM_N)
        return;
    const auto eStatus = static_cast<S::Enum>(u32Status);
    // With these two the installation does not go on, so the popup opened by handleMfCoreParam()
    // has to go. INSTALLING leaves it open.
    if (eStatus == S::PACKAGE_CORRUPTED || eStatus == S::FW_UPDATE_IS_LOCKED)
    {
        ZEL_LOG(INFO, "%s status from root service!", CFirmwareUpdateStatus::m_pi8ReportTextTable[eStatus]);
        UpdateButtonPressedHandler.closeBlockingPopup();
    }
    else if (eStatus != S::INSTALLING)
    {
        UpdateButtonPressedHandler.closeBlockingPopup();
        ZEL_LOG(ERROR, "Rejected upd_status from root service: %s!", CFirmwareUpdateStatus::m_pi8ReportTextTable[eStatus]);
    }
    updateUpdateStatus(eStatus, false);
}

void CFirmwareUpdateStatusHandler::handleUiRequest(CParams::Enum, uint32_t)
{
    ZEL_LOG(ERROR, "Unexpected ui request of non-ui fw update status!");
}

void CFirmwareUpdateStatusHandler::handleNwmRequest(CParams::Enum eId)
{
    sendToNwm(eId, ParamData.getUint32Value(eId));
}

// Fills in the derived parameters from the stored status without sending anything.
void FirmwareUpdateStatusNotify::doInitialSetup()
{
    CFirmwareUpdateStatusHandler::updateUpdateStatus(CFirmwareUpdateStatusHandler::storedStatus(), true);
}
void FirmwareUpdateStatusNotify::rootServiceWasGoingUp()
{
    CFirmwareUpdateStatusHandler::handleUpdateStatus(CFirmwareUpdateStatusHandler::storedStatus(), false);
}
// The argument is not needed because updateUpdateStatus() reads the availability itself. The state
// bit and the NWM handler must therefore be up to date before this is called.
void FirmwareUpdateStatusNotify::onNwmAvailabilityChanged(bool)
{
    CFirmwareUpdateStatusHandler::handleUpdateStatus(CFirmwareUpdateStatusHandler::storedStatus(), false);
}
void FirmwareUpdateStatusNotify::onMeasurementTerminated()
{
    CFirmwareUpdateStatusHandler::onUpdatedExternalStatus();
}
void FirmwareUpdateStatusNotify::onBatteryStatusChange()
{
    CFirmwareUpdateStatusHandler::onUpdatedExternalStatus();
}

void CFirmwareUpdateButtonStatusHandler::handleNwmRequest(CParams::Enum eId)
{
    sendToNwm(eId, ParamData.getUint32Value(eId));
}

// Checks a forced start. If the root service is down it returns false and leaves the status
// untouched; if power or a measurement stands in the way, it also stores and shows that reason.
// pszWho appears in the log text.
bool CUpdateButtonPressedHandler::mayInstallNow(const char* pszWho)
{
    if (!isRootServiceUp())
    {
        ZEL_LOG(ERROR, "Root service not running: install_now rejected!");
        return false;
    }
    const S::Enum eNow = CFirmwareUpdateStatusHandler::readyStatusNow();
    if (eNow != S::READY_TO_INSTALL)
    {
        ZEL_LOG(WARNING, "Firmware update %s not started: %s", pszWho, CFirmwareUpdateStatus::m_pi8ReportTextTable[eNow]);
        CFirmwareUpdateStatusHandler::updateUpdateStatus(eNow, false);
        return false;
    }
    return true;
}

void CUpdateButtonPressedHandler::handleUiParam(CStdMsg& msg)
{
    // Only "install now" in the ready state starts an installation here. Every other press, such
    // as one on the download button, belongs to the NWM and is passed on to it.
    if (CFirmwareUpdateStatusHandler::storedStatus() != S::READY_TO_INSTALL || msg.getUInt() != B::INSTALL_NOW)
    {
        if (CFirmwareUpdateStatusHandler::storedStatus() == S::READY_TO_INSTALL)
            ZEL_LOG(ERROR, "Unexpected button status (%u) instead of install_now!", msg.getUInt());
        sendToNwm(msg);
        return;
    }
    if (!isRootServiceUp())
    {
        ZEL_LOG(ERROR, "Root service not running: install_now rejected!");
        return;
    }
    // Set before the command goes out: a second press then no longer finds READY_TO_INSTALL and
    // cannot start the installation twice.
    CFirmwareUpdateStatusHandler::updateUpdateStatus(S::INSTALLING, false);
    sendToMfCore(msg);
    ZEL_LOG(INFO, "Firmware update started - user pressed update button!");
}

void CUpdateButtonPressedHandler::handleNwmParam(CStdMsg& msg)
{
    // A forced update meets the same conditions as a press.
    if (!mayInstallNow("forced by data base"))
    {
        // With the service down mayInstallNow() has sent nothing, so the displays get the stored
        // status again here. For the other refusals it has already updated them.
        if (!isRootServiceUp())
            CFirmwareUpdateStatusHandler::updateUpdateStatus(CFirmwareUpdateStatusHandler::storedStatus(), false);
        return;
    }
    CFirmwareUpdateStatusHandler::updateUpdateStatus(S::INSTALLING, false);
    ZEL_LOG(INFO, "Firmware update started - forced by data base!");
    sendToMfCore(msg);
}

// Second stage of the start, once the measurement program has answered. The popup's number is kept
// for closeBlockingPopup(), and the message is reused with its value set to INSTALL_NOW, whatever
// value the answer carried.
void CUpdateButtonPressedHandler::handleMfCoreParam(CStdMsg& msg)
{
    ZEL_LOG(INFO, "got Firmware update response from MF core");
    m_u32PopupId = BlockingPopup.open(CWorkingMessage::PREPARING_INSTALLATION);
    msg.setUInt(B::INSTALL_NOW);
    sendToRootService(msg);
}

// May be called at any time: with no popup open it does nothing, and clearing the number keeps a
// popup from being closed twice.
void CUpdateButtonPressedHandler::closeBlockingPopup()
{
    if (m_u32PopupId == CBlockingPopup::NO_POPUP_ID)
        return;
    BlockingPopup.close(m_u32PopupId);
    m_u32PopupId = CBlockingPopup::NO_POPUP_ID;
}

void CFirmwareUpdateNewVersionHandler::handleNwmParam(CStdMsg& msg)
{
    // The text is stored as received and shortened only for sending, so the NWM can still request
    // the full version.
    ParamData.storeParam(msg);
    std::string strText = storedText(CParams::FW_UPDATE_NEW_FW_VERSION);
    if (!FileSwitchManagerOs.isOn(CFileSwitchManager::FS_DEBUG))
        strText = CFwVersionHandler::releaseText(strText);
    sendText(CParams::FW_UPDATE_NEW_FW_VERSION, strText, CLIENT_ALL, &CCoreParamHandler::sendToAllUis);
}

void CFirmwareUpdateNewVersionHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    sendText(eId, CFwVersionHandler::releaseText(storedText(eId)), u32Client, &CCoreParamHandler::sendToUi);
}

void CFirmwareUpdateNewVersionHandler::handleNwmRequest(CParams::Enum eId)
{
    sendText(eId, storedText(eId), CLIENT_ALL, &CCoreParamHandler::sendToNwm);
}

// Power source 1 or 2 is enough at any charge. Otherwise the charge must be above 9: 9 refuses the
// update and 10 allows it.
bool CHandleBatteryStatusParam::isPowerSupplyValidForFwUpdate() const
{
    return m_Status.PowerSource == 1 || m_Status.PowerSource == 2 || m_Status.StateOfCharge > 9;
}

void CHandleBatteryStatusParam::handleHardwareParam(CStdMsg& msg)
{
    // A message without a payload leaves the last known status in place, though the message itself
    // is still passed on below.
    if (msg.hasPayload() && msg.hheapobj().dataptr() != nullptr)
        std::memcpy(&m_Status, msg.hheapobj().dataptr(), sizeof(m_Status));
    // The measurement program gets a copy, so that changing the client does not alter the message
    // that goes to the displays afterwards.
    CStdMsg toMf;
    if (toMf.copy(msg))
    {
        toMf.setClient(CLIENT_ALL);
        sendToMfCore(toMf);
    }
    sendToAllUis(msg);
    // Must follow the update of m_Status, because the ready state is worked out from it.
    FirmwareUpdateStatusNotify::onBatteryStatusChange();
}

void CHandleBatteryStatusParam::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(m_Status));
    if (h.dataptr() == nullptr)
        return;
    std::memcpy(h.dataptr(), &m_Status, sizeof(m_Status));
    sendToUi(eId, h, u32Client);
}

void CHandleBatteryStatusParam::handleMfCoreRequest(CParams::Enum eId, uint32_t)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(m_Status));
    if (h.dataptr() == nullptr)
        return;
    std::memcpy(h.dataptr(), &m_Status, sizeof(m_Status));
    sendToMfCore(eId, h, CLIENT_ALL);
}

void CFwUpdateLockHandler::handleUiParam(CStdMsg& msg)
{
    if (SimulateTaHandler.isActive())
    {
        // During the simulation any value a display sends counts as locking, and nothing reaches
        // the root service.
        m_u32Simulated = CFwUpdateLockStatus::LOCKED;
        return;
    }
    sendToRootService(msg);
}

void CFwUpdateLockHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    if (SimulateTaHandler.isActive())
    {
        sendToUi(eId, m_u32Simulated, u32Client);
        return;
    }
    // A request outside the simulation resets the simulated state, so the next simulation starts
    // as lockable again.
    m_u32Simulated = CFwUpdateLockStatus::LOCKABLE;
    // The root service is asked for the parameter by its number; the client goes along with the
    // request.
    sendToRootService(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
}

// Looks for update packages on a card that is not FAT and offers the first one for deletion in a
// popup. One package is handled at a time; onConfirmed() calls this again for the next.
void CSDCardBadFormatForUpdatetHandler::checkForUpdatePackages()
{
    ZEL_LOG(INFO, "Checking for update packages\n");
    long lFsType = 0;
    // A card whose file system cannot be determined is skipped just like a FAT card.
    if (!cardFileSystemType(kCardRoot, lFsType) || lFsType == kFatMagic)
        return;
    const std::string strPattern = RuntimeEnv::path(std::string(kCardRoot) + "/ZEL_PKG-*.zip");
    glob_t found{};
    const int iResult = ::glob(strPattern.c_str(), GLOB_TILDE, nullptr, &found);
    if (iResult != 0)
    {
        if (iResult != GLOB_NOMATCH)
            std::fprintf(stderr, "glob() failed with return_value %d\n", iResult);
        globfree(&found);
        return;
    }
    // Copied before globfree(), which releases the list of paths. glob() sorts its results, so
    // this is the first name in sort order.
    std::string strFirst = found.gl_pathv[0];
    globfree(&found);
    const std::size_t slash = strFirst.find_last_of("/\\");
    const std::string strName = slash == std::string::npos ? strFirst : strFirst.substr(slash + 1);
    // The popup for this package has been requested before, so a repeated check does not open it
    // again.
    if (strName == std::string(m_Name.String, strnlen(m_Name.String, sizeof(m_Name.String))))
        return;
    m_Name = {};
    // Leaves room for the terminator, which comes from the cleared field.
    std::memcpy(m_Name.String, strName.data(), std::min(strName.size(), sizeof(m_Name.String) - 1));
    ZEL_LOG(INFO, "Found update package '%s', showing popup\n", m_Name.String);
    PopupManager.openPopup(CPopupWindow::SDCARD_BAD_FORMAT_FOR_UPDATE, &CSDCardBadFormatForUpdatetHandler::onShown,
                           &CSDCardBadFormatForUpdatetHandler::onConfirmed, *this);
}

// Deletes the package named in the popup and looks for another. With packages 1 and 2 on the card,
// confirming 1 brings up the popup for 2.
void CSDCardBadFormatForUpdatetHandler::onConfirmed(CPopupButton::Enum)
{
    const std::string strPath = std::string(kCardRoot) + "/" + m_Name.String;
    // If the deletion fails the name is kept. The check below then finds the same package, sees
    // that the name is unchanged and stops, instead of opening the popup again and again.
    if (::unlink(RuntimeEnv::path(strPath).c_str()) == 0)
        m_Name = {};
    ZEL_LOG(INFO, "Closing popup, deleting package '%s'\n", strPath.c_str());
    checkForUpdatePackages();
}

void CSDCardBadFormatForUpdatetHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    if (h.dataptr() == nullptr)
        return;
    // The rest of the payload is zeroed first, so no old memory content goes out behind the name.
    // Once the last package has been deleted the answer is an empty text.
    std::memset(h.dataptr(), 0, sizeof(CString::SData));
    std::memcpy(h.dataptr(), &m_Name, sizeof(m_Name));
    sendToUi(eId, h, u32Client);
    ZEL_LOG(INFO, "Received request for SDCARD_BAD_FORMAT_FOR_UPDATE, responded with '%s'\n", m_Name.String);
}
}  // namespace Qor_Engine
