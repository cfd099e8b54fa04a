/*
 * Turns the displays' popup messages into calls on the shared PopupManager, which holds the queue.
 * The three handlers keep no state of their own, so the instance number carried in a confirmation
 * is what ties an answer to its popup.
 */
#include "Core/Popups/PopupHandlers.h"

#include "Core/Popups/PopupManager.h"
#include "ZelLog.h"

namespace Qor_Engine
{
// In this order.
CPopupOpenHandler PopupOpenHandler;
CPopupConfirmHandler PopupConfirmHandler;
CPopupCloseHandler PopupCloseHandler;

void CPopupOpenHandler::handleUiParam(CStdMsg& /*msg*/)
{
    PopupManager.storePopup(static_cast<CPopupWindow::Enum>(0),
                            new CTypedEmit<CPopupOpenHandler>(*this, &CPopupOpenHandler::onTestPopupOpened),
                            new CTypedConfirm<CPopupOpenHandler>(*this, &CPopupOpenHandler::onTestPopupConfirmed));
}

void CPopupOpenHandler::handleUiRequest(CParams::Enum /*eId*/, uint32_t u32Client)
{
    PopupManager.sendCurrentPopupToClient(u32Client);
}

void CPopupOpenHandler::onTestPopupOpened()
{
    CZelLog::safe_printf("Test popup opened\n");
}

void CPopupOpenHandler::onTestPopupConfirmed(CPopupButton::Enum /*eButton*/)
{
    CZelLog::safe_printf("Test popup confirmed\n");
}

void CPopupConfirmHandler::handleUiParam(CStdMsg& msg)
{
    // The value 0x0000000100000003 splits into button 3 and instance 1; the narrowing cast drops
    // the high word before the enum cast.
    const uint64_t u64Value = msg.getUInt64();
    PopupManager.confirmCurrentPopup(static_cast<CPopupButton::Enum>(static_cast<uint32_t>(u64Value)),
                                     static_cast<uint32_t>(u64Value >> 32));
}

void CPopupCloseHandler::handleUiParam(CStdMsg& msg)
{
    if (msg.getUInt() == CPopupManager::CLOSE_ALL)
        PopupManager.cleanAllPopups();
}
}  // namespace Qor_Engine
