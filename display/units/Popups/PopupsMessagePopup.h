#pragma once
// The display's own message popups: a text, an optional icon, OK and maybe
// Cancel. The variants differ in the icon and the panel's size; the
// confirmation questions set or trigger their one parameter on OK, the two
// lock confirmations lock for good. OK and Cancel follow the popup protocol
// of the frames (the values are published after the close request).
//
// GUI thread only.

#include "Components/ComponentsTextView.h"
#include "Popups/PopupsFrames.h"
#include "kit/Kit.h"

class PopupsMessagePopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsMessagePopup, PopupsMediumPopup, "Popups::MessagePopup")
public:
    PopupsMessagePopup();

    void onUpdatePopup(KitObject* pSender) override;
    void UpdateViewState(uint32_t u32State) override;

    ComponentsTextView Text;
    ViewsImage Icon;

protected:
    void placeIcon(KitRect bounds, int32_t iFrame, KitColor color);
};

// An amber warning sign (popup 9, battery low).
class PopupsMessagePopupViewAlert : public PopupsMessagePopup
{
    KIT_CLASS(PopupsMessagePopupViewAlert, PopupsMessagePopup, "Popups::MessagePopupViewAlert")
};

// A smaller panel without icon; a text parameter, where bound, is the text.
class PopupsMessagePopupViewInfo : public PopupsMessagePopup
{
    KIT_CLASS(PopupsMessagePopupViewInfo, PopupsMessagePopup, "Popups::MessagePopupViewInfo")
public:
    PopupsMessagePopupViewInfo();

    void UpdateParameterData(KitObject* pSender) override;
};

class PopupsMessagePopupViewError : public PopupsMessagePopup
{
    KIT_CLASS(PopupsMessagePopupViewError, PopupsMessagePopup, "Popups::MessagePopupViewError")
public:
    PopupsMessagePopupViewError();
};

class PopupsMessagePopupViewAsk : public PopupsMessagePopup
{
    KIT_CLASS(PopupsMessagePopupViewAsk, PopupsMessagePopup, "Popups::MessagePopupViewAsk")
public:
    PopupsMessagePopupViewAsk();
};

// A question whose OK sets an on/off parameter to ON, or sends a counter
// parameter again as the event it stands for (popups 43 to 47, 81).
class PopupsGenericMessagePopup : public PopupsMessagePopupViewAsk
{
    KIT_CLASS(PopupsGenericMessagePopup, PopupsMessagePopupViewAsk, "Popups::GenericMessagePopup")
public:
    PopupsGenericMessagePopup();

    void Init(KitObject* pSender);
    void onOkDelayed(KitObject* pSender) override;
};

// Firmware updates locked for good (popup 115): OK sets LOCKED.
class PopupsFWLockConfirmation : public PopupsMessagePopup
{
    KIT_CLASS(PopupsFWLockConfirmation, PopupsMessagePopup, "Popups::FWLockConfirmation")
public:
    static constexpr int32_t LOCKED = 1;

    void onOkDelayed(KitObject* pSender) override;
};

// Sensor adjustments locked for good (popup 148 of the system display): OK
// sends DISABLE_SENSOR_ADJUSTMENT as the event.
class PopupsMicLockConfirmation : public PopupsMessagePopup
{
    KIT_CLASS(PopupsMicLockConfirmation, PopupsMessagePopup, "Popups::MicLockConfirmation")
public:
    void onOkDelayed(KitObject* pSender) override;
};
