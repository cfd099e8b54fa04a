#include "Core/ScreenFocus/ScreenFocusHandlers.h"

#include "Core/Popups/PopupManager.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "ScreenFocus/BlockingPopup.h"

namespace Qor_Engine
{
// In this order.
CScreenFocusSelectHandler ScreenFocusSelectHandler;
CScreenStackBackHandler ScreenStackBackHandler;

bool CScreenFocusSelectHandler::registerObjectToDispatcher()
{
    ScreenFocusSelectManagerMf.initScreen();
    return registerMyParam(CParams::SCREEN_FOCUS_SELECT);
}

void CScreenFocusSelectHandler::handleUiRequest(CParams::Enum /*eId*/, uint32_t u32Client)
{
    ScreenFocusSelectManagerMf.initializeClient(u32Client);
    BlockingPopup.updateUiAtStartup(u32Client);
}

void CScreenFocusSelectHandler::handleUiParam(CStdMsg& msg)
{
    using M = CScreenFocusSelectManager;
    M::SData data{};
    msg.getValue64(&data);
    if (PopupManager.isPopupCurrent())
    {
        if (data.Popup.ID != 0 && data.Popup.ID != CUiPopupMf::POPUP_ID_MF)
        {
            data.Popup.ID = CUiPopupMf::POPUP_ID_MF;
            data.Popup.Command = M::POPUP_OPEN;
        }
    }
    else if (data.Popup.ID == CUiPopupMf::POPUP_ID_MF)
    {
        data.Popup.Command = M::POPUP_CLOSE;
    }
    ScreenFocusSelectManagerMf.distribute(data);
    if (data.Popup.Command == M::POPUP_CLOSE)
        ScreenFocusSelectManagerMf.initializeClient(0);
}

void CScreenStackBackHandler::handleUiParam(CStdMsg& msg)
{
    ScreenFocusSelectManagerMf.goBack(static_cast<CScreenHandling::Enum>(msg.getUInt()));
}
}  // namespace Qor_Engine
