#pragma once
// The system service's popup queue (the framework's CPopupManager): one
// popup at a time over the system display's screen stack, the input taken
// for the system display while one is shown, and the handlers by which the
// displays open, answer and close popups and move the screen stack.

#include "Core/CoreParamHandler.h"
#include "ScreenFocus/PopupManager.h"

namespace Qor_Engine
{
// The open and close of GENERIC_CORE on top of the system display's stack,
// to every display.
class CUiPopupOs final : public CUiPopup
{
protected:
    void sendScreenFocusSelect(CUiPopupCommand::Enum eCommand) override;
};

class CPopupManagerOs final : public CPopupManager
{
public:
    explicit CPopupManagerOs(CUiPopup& uiPopup) : CPopupManager(uiPopup) {}

    // The owner's two members as the popup's emit and confirm (either may
    // be null); the instance number.
    template <class TOwner>
    uint32_t openPopup(CPopupWindow::Enum eWindow, void (TOwner::*pfnEmit)(),
                       void (TOwner::*pfnConfirm)(CPopupButton::Enum), TOwner& owner)
    {
        CEmit* pEmit = pfnEmit != nullptr ? new CTypedEmit<TOwner>(owner, pfnEmit) : nullptr;
        CConfirm* pConfirm = pfnConfirm != nullptr ? new CTypedConfirm<TOwner>(owner, pfnConfirm) : nullptr;
        return storePopup(eWindow, pEmit, pConfirm);
    }
    bool isPopupOpen() const { return isPopupCurrent(); }
    // No popup open and none waiting.
    bool areAllPopupsClosed() const { return !isPopupCurrent() && getQueuedCount() == 0; }

protected:
    // The input moves to the system display for the popup.
    void beforeFirstPopupOpens() override;
    // The input goes back when the system display's stack is at its bottom.
    void afterPopupAnswered() override;
};

// POPUP_OPEN: a display's set queues the test popup; its request gets the
// current popup. The service's own threads other than the core (the
// shipping mode) ask for a popup with the window as value, since the popup
// queue is the core thread's alone; it has no emit and no confirm.
class CPopupOpenHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::POPUP_OPEN); }
    void handleUiParam(CStdMsg& msg) override;
    void handleHardwareParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

private:
    void onTestPopupShown();
    void onTestPopupConfirmed(CPopupButton::Enum eButton);
};

// CONFIRM_POPUP: the button (low word) and the instance (high word).
class CPopupConfirmHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CONFIRM_POPUP); }
    void handleUiParam(CStdMsg& msg) override;
};

// POPUP_CLOSE: 0x7FFFFFFF empties everything.
class CPopupCloseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::POPUP_CLOSE); }
    void handleUiParam(CStdMsg& msg) override;
};

// SCREEN_FOCUS_SELECT: a display moves in the stack; the service's popup
// stays in front while it is open.
class CScreenFocusSelectHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SCREEN_FOCUS_SELECT); }
    void handleUiParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// SCREEN_HANDLING: back one layer or back to the bottom.
class CScreenStackBackHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SCREEN_HANDLING); }
    void handleUiParam(CStdMsg& msg) override;
};

extern CUiPopupOs UiPopup;
extern CPopupManagerOs PopupManager;
}  // namespace Qor_Engine
