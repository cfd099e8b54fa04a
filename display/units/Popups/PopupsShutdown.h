#pragma once
// The choice between shutting the instrument down and restarting it, and the
// black screen that covers the display once the choice is made. Neither has
// a way back: after a choice the other buttons are disabled and the progress
// screen takes every touch and key until the system goes down.
//
// GUI thread only.

#include "Components/ComponentsBigIconButton.h"
#include "Popups/PopupsFrames.h"
#include "kit/Kit.h"

// The strip of the three big buttons' icons: shutdown, restart, cancel.

// Popup 88. Parameter4 of its data is the shutdown action.
class PopupsShutdown : public PopupsMediumPopup
{
    KIT_CLASS(PopupsShutdown, PopupsMediumPopup, "Popups::Shutdown")
public:
    static constexpr uint16_t SHUT_DOWN_IN_PROGRESS = 92;
    static constexpr uint16_t RESTART_IN_PROGRESS = 93;
    static constexpr int32_t ACTION_SHUT_DOWN = 0;
    static constexpr int32_t ACTION_REBOOT = 1;

    PopupsShutdown();

    void onShutdown(KitObject* pSender);
    void onRestart(KitObject* pSender);

    ViewsRectangle BlackBackdrop;
    ComponentsBigIconButton ShutdownButton;
    ComponentsBigIconButton RestartButton;
    ComponentsBigIconButton CancelButton;

private:
    // Asks for the progress screen and sets the action, publishing it again
    // when it already holds it, so that a repeated choice still reaches the
    // system service.
    void choose(uint16_t u16Progress, int32_t iAction);
};

// Popups 92 and 93: the text of the popup data in capitals on black.
class PopupsShutDown_Progress : public PopupsFullscreenPopup
{
    KIT_CLASS(PopupsShutDown_Progress, PopupsFullscreenPopup, "Popups::ShutDown_Progress")
public:
    PopupsShutDown_Progress();

    void onUpdatePopup(KitObject* pSender) override;
    void KeyWasPressed(KitObject* pSender);

    CoreSimpleTouchHandler TouchHandler;
    ViewsText Text;
    CoreKeyPressHandler KeyHandler;
};
