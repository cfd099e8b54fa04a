#pragma once
// The displays' side of the popup queue: they ask for the current popup's
// window and instance (POPUP_OPEN), answer it with the pressed button
// (CONFIRM_POPUP) and may clear every popup (POPUP_CLOSE).

#include "Core/CoreParamHandler.h"
#include "ValueSets/ScreenSelections.h"

namespace Qor_Engine
{
// POPUP_OPEN.
class CPopupOpenHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::POPUP_OPEN); }
    // A display's set queues a test popup (window 0).
    void handleUiParam(CStdMsg& msg) override;
    // A display that starts asks for the popup being shown.
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

private:
    void onTestPopupOpened();
    void onTestPopupConfirmed(CPopupButton::Enum eButton);
};

// CONFIRM_POPUP: low word the button, high word the instance it answers.
class CPopupConfirmHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CONFIRM_POPUP); }
    void handleUiParam(CStdMsg& msg) override;
};

// POPUP_CLOSE: only the value that closes every popup does anything.
class CPopupCloseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::POPUP_CLOSE); }
    void handleUiParam(CStdMsg& msg) override;
};

extern CPopupOpenHandler PopupOpenHandler;
extern CPopupConfirmHandler PopupConfirmHandler;
extern CPopupCloseHandler PopupCloseHandler;
}  // namespace Qor_Engine
