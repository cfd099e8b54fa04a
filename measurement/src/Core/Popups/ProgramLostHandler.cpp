/*
 * Reacts to a reported program state by stopping the measurement and then queueing a popup, whose
 * confirmation sends a shutdown request to the system service. The stored PROGRAM_LOST value is
 * the shared state: each step reads it afresh instead of carrying it along, so a state cleared in
 * between ends the sequence.
 */
#include "Core/Popups/ProgramLostHandler.h"

#include "Core/CoreOutbox.h"
#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CProgramLostHandler ProgramLostHandler;

void CProgramLostHandler::handlePavoCoreParam(CStdMsg& msg)
{
    // Stored first, because isLost and isOverlayAltered read the stored value, not the message.
    storeMsgValue(msg);
    if (isLost() || isOverlayAltered())
        SilentStop.start(&CProgramLostHandler::showPopup, CSilentStop::CIC_NORMAL);
}

bool CProgramLostHandler::isLost()
{
    return getValue(CParams::PROGRAM_LOST) == CProgramLostState::PROGRAM_LOST;
}

bool CProgramLostHandler::isOverlayAltered()
{
    return getValue(CParams::PROGRAM_LOST) == CProgramLostState::OVERLAY_ALTERED;
}

void CProgramLostHandler::showPopup()
{
    CPopupWindow::Enum eWindow;
    if (ProgramLostHandler.isLost())
        eWindow = CPopupWindow::PROGRAM_LOST;
    else if (ProgramLostHandler.isOverlayAltered())
        eWindow = CPopupWindow::OVERLAY_DELETED;
    else
        return;
    PopupManager.storePopup(eWindow, nullptr,
                            new CTypedConfirm<CProgramLostHandler>(ProgramLostHandler, &CProgramLostHandler::onConfirm));
}

void CProgramLostHandler::onConfirm(CPopupButton::Enum /*eButton*/)
{
    // The state may have been cleared while the popup waited.
    uint32_t u32Action;
    // State 1 (lost) sends action 0, state 2 (overlay altered) sends action 1.
    if (isLost())
        u32Action = 0;
    else if (isOverlayAltered())
        u32Action = 1;
    else
        return;
    CStdMsg msg(CParams::RSVC_SYSTEM_SHUTDOWN, MFCORE, u32Action);
    msg.setClient(CLIENT_ALL);
    CoreOutbox.sendToRootService(msg);
}
}  // namespace Qor_Engine
