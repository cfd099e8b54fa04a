/*
 * Connects the popup queue with the displays' screen stack and with the input control. Messages
 * from displays and other threads open, confirm or close popups through PopupManager, which shows
 * them through UiPopup as a layer on ScreenFocusSelectManagerOs. Each change of the stack is also
 * sent to all displays. Input goes to the system display before the first popup opens and can
 * return to the measurement side once popups are answered or the stack is back at its bottom.
 */
#include "Core/Popups/PopupsOs.h"

#include "Core/ScreenFocus/InputControl.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerOs.h"

#include "ZelLog.h"
#include "threads/ThreadBase.h"

#include <cstdio>

namespace Qor_Engine
{
CUiPopupOs UiPopup;
// Holds on to UiPopup, which is therefore defined before it: objects in one source file are
// constructed in order of definition.
CPopupManagerOs PopupManager(UiPopup);
CPopupOpenHandler PopupOpenHandler;
CPopupConfirmHandler PopupConfirmHandler;
CPopupCloseHandler PopupCloseHandler;
CScreenFocusSelectHandler ScreenFocusSelectHandler;
CScreenStackBackHandler ScreenStackBackHandler;

namespace
{
using SData = CScreenFocusSelectManager::SData;

// The new top layer after a popup layer went: the popup under it shows again.
void reopenPopupOnTop()
{
    SData top = ScreenFocusSelectManagerOs.getTopLayer();
    if (top.Popup.ID == 0)
        return;
    top.Popup.Command = CScreenFocusSelectManager::POPUP_OPEN;
    CScreenFocusSelectManagerOs::sendToAllDisplays(top);
}
}  // namespace

void CUiPopupOs::sendScreenFocusSelect(CUiPopupCommand::Enum eCommand)
{
    // Starts from the current top layer, so the screen underneath stays as it is and only the
    // popup fields change.
    SData data = ScreenFocusSelectManagerOs.getTopLayer();
    data.Popup.ID = POPUP_ID_GENERIC;
    data.Popup.Command = static_cast<uint8_t>(eCommand);
    CScreenFocusSelectManagerOs::sendToAllDisplays(data);
    ScreenFocusSelectManagerOs.setAndTrigger(&data);
    // Closing may uncover a layer with a popup of its own, which the displays have to be told to
    // open again.
    if (eCommand == CUiPopupCommand::CLOSE)
        reopenPopupOnTop();
}

void CPopupManagerOs::beforeFirstPopupOpens()
{
    if (InputControlStatusHandler.isOnMf())
        InputControlStatusHandler.set(CInputControlStatus::OS);
}

void CPopupManagerOs::afterPopupAnswered()
{
    InputControlStatusHandler.setToMf();
}

void CPopupOpenHandler::handleUiParam(CStdMsg&)
{
    PopupManager.openPopup(static_cast<CPopupWindow::Enum>(0), &CPopupOpenHandler::onTestPopupShown,
                           &CPopupOpenHandler::onTestPopupConfirmed, *this);
}

void CPopupOpenHandler::handleHardwareParam(CStdMsg& msg)
{
    const uint32_t u32Window = msg.getUInt();
    // Checked before the cast, as the number comes from another thread and may lie outside the
    // enum.
    if (u32Window >= CPopupWindow::ENUM_N)
    {
        ZEL_LOG(ERROR, "popup %u asked for by %s is no popup window", u32Window, CThreadBase::threadNameOf(msg.source()));
        return;
    }
    PopupManager.storePopup(static_cast<CPopupWindow::Enum>(u32Window), nullptr, nullptr);
}

void CPopupOpenHandler::onTestPopupShown()
{
    std::printf("Test popup opened\n");
}

void CPopupOpenHandler::onTestPopupConfirmed(CPopupButton::Enum)
{
    std::printf("Test popup confirmed\n");
}

void CPopupOpenHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    PopupManager.sendCurrentPopupToClient(u32Client);
}

void CPopupConfirmHandler::handleUiParam(CStdMsg& msg)
{
    // The low word comes first: (7 << 32) | OK arrives as OK in word 0 and instance 7 in word 1.
    uint32_t au32Words[2] = {};
    msg.getValue64(au32Words);
    PopupManager.confirmCurrentPopup(static_cast<CPopupButton::Enum>(au32Words[0]), au32Words[1]);
}

void CPopupCloseHandler::handleUiParam(CStdMsg& msg)
{
    if (msg.getUInt() == CPopupManager::CLOSE_ALL)
        PopupManager.cleanAllPopups();
}

void CScreenFocusSelectHandler::handleUiParam(CStdMsg& msg)
{
    SData data{};
    msg.getValue64(&data);
    // Worked out before the popup fields are rewritten below.
    const bool bClosesGeneric =
        data.Popup.ID == CUiPopup::POPUP_ID_GENERIC && data.Popup.Command == CScreenFocusSelectManager::POPUP_CLOSE;
    // While the service's popup is open, a move to another popup or to none, and an attempt to
    // close the generic one, all become "generic popup open".
    if (PopupManager.isPopupOpen() && (data.Popup.ID != CUiPopup::POPUP_ID_GENERIC || bClosesGeneric))
    {
        // The service's popup stays in front of whatever the display did;
        // only the service closes it.
        data.Popup.ID = CUiPopup::POPUP_ID_GENERIC;
        data.Popup.Command = CScreenFocusSelectManager::POPUP_OPEN;
    }
    else if (!PopupManager.isPopupOpen() && data.Popup.ID == CUiPopup::POPUP_ID_GENERIC)
    {
        // A display still showing the generic popup after it was closed is told to close it.
        data.Popup.Command = CScreenFocusSelectManager::POPUP_CLOSE;
    }
    const bool bRemoved = ScreenFocusSelectManagerOs.setAndTrigger(&data);
    CScreenFocusSelectManagerOs::sendToAllDisplays(data);
    // When a layer was taken away, the displays also need the one now on top, with its popup, if
    // any, opened again.
    if (bRemoved)
    {
        data = ScreenFocusSelectManagerOs.getTopLayer();
        if (data.Popup.ID != 0)
            data.Popup.Command = CScreenFocusSelectManager::POPUP_OPEN;
        CScreenFocusSelectManagerOs::sendToAllDisplays(data);
    }
    // Input goes back only if all three hold: a popup that is still waiting would need it again at
    // once.
    if (ScreenFocusSelectManagerOs.isStackAtBottom() && data.Screen == 0 && PopupManager.areAllPopupsClosed())
        InputControlStatusHandler.set(CInputControlStatus::MF);
}

void CScreenFocusSelectHandler::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    ScreenFocusSelectManagerOs.initializeClient(u32Client);
}

void CScreenStackBackHandler::handleUiParam(CStdMsg& msg)
{
    ScreenFocusSelectManagerOs.goBack(static_cast<CScreenHandling::Enum>(msg.getUInt()));
    // Follows the step back, because input is returned only when the stack has reached its bottom.
    InputControlStatusHandler.setToMf();
}
}  // namespace Qor_Engine
