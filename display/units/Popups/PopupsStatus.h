#pragma once
// Popups that tell the user the instrument is busy or in a state: the
// working message, the starting overlay, the screen-lock indicator, the
// bubble that says why a control is greyed, and the offline screen. Each
// blocks the input that would otherwise dismiss it.
//
// GUI thread only.

#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Device/Device.h"
#include "Popups/PopupsFrames.h"
#include "kit/Kit.h"

// Popup 89: the service program is busy. Only the service program closes it,
// or the user by holding Escape for ten seconds.
class PopupsWorkingMessage : public PopupsMediumPopup
{
    KIT_CLASS(PopupsWorkingMessage, PopupsMediumPopup, "Popups::WorkingMessage")
public:
    static constexpr int32_t ESCAPE_HOLD_MS = 10000;

    PopupsWorkingMessage();

    void initSlot(KitObject* pSender) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateViewState(uint32_t u32State) override;
    void ReInit() override;
    void onCancel(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;

    void EscPressed(KitObject* pSender);
    void EscReleased(KitObject* pSender);
    void ClosePopup(KitObject* pSender);
    KitColor OnGetPanelColor() { return KitColor{255, 255, 255, 255}; }

    ViewsRectangle DimLayer;
    ViewsText Text;
    CoreTimer EscapeHoldTimer;
};

// Laid over the whole root while the display program starts: not a managed
// popup, and its text is the root's, not the parameter's.
class PopupsStartingMessageOverlay : public PopupsWorkingMessage
{
    KIT_CLASS(PopupsStartingMessageOverlay, PopupsWorkingMessage, "Popups::StartingMessageOverlay")
public:
    PopupsStartingMessageOverlay();

    void UpdateParameterData(KitObject* pSender) override;
    void OnSetText(const KitString& text);
};

// Popups 2 and 3: the lock symbol fades in and the popup asks to be closed
// after the data's timeout.
class PopupsBitmapPopup_Timeout : public PopupsMediumPopup
{
    KIT_CLASS(PopupsBitmapPopup_Timeout, PopupsMediumPopup, "Popups::BitmapPopup_Timeout")
public:
    PopupsBitmapPopup_Timeout();

    void onUpdatePopup(KitObject* pSender) override;
    void ClosePopup(KitObject* pSender);
    KitColor OnGetImageColor() { return Image.Color; }
    void OnSetImageColor(KitColor color) { Image.OnSetColor(color); }

    ViewsImage Image;
    EffectsColorEffect ImageFade;
    CoreTimer CloseTimer;
};

// The amber bubble beside the finger that says why a control is greyed. It
// takes itself away when its fade ends or when the next finger goes down,
// without taking that touch.
class PopupsBlockingTooltip : public DeviceTooltip
{
    KIT_CLASS(PopupsBlockingTooltip, DeviceTooltip, "Popups::BlockingTooltip")
public:
    static constexpr int32_t FINGER_DISTANCE = 50;
    static constexpr int32_t PADDING = 10;
    static constexpr int32_t FADE_MS = 2000;
    static constexpr int32_t FADE_STEPS = 1000;
    static constexpr double FADE_EXPONENT = 20.0;

    PopupsBlockingTooltip();

    void OnSetTooltipMessage(const KitString& text) override;
    void OnSetTouchPosition(KitPoint position) override;
    KitObject* HandleEvent(CoreEvent* pEvent) override;
    bool CursorHitTest(KitRect area, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated,
                       uint32_t u32RetargetReason, CoreCursorHit& hit) override;

    void moveTooltip(KitObject* pSender);
    void OnSetAlpha(int32_t iAlpha);
    int32_t OnGetAlpha() { return Alpha; }
    KitColor OnGetBubbleColor();
    int32_t OnGetFadeStep() { return m_iFadeStep; }
    void OnSetFadeStep(int32_t iStep);
    void onCancel(KitObject* pSender);

    CoreSimpleTouchHandler TouchHandler;
    ComponentsRoundedVectorRectangle Bubble;
    ViewsText Text;
    ViewsImage LockSymbol;
    EffectsInt32Effect Fade;
    KitPoint TouchPosition{-1, -1};
    int32_t Alpha = 255;

private:
    int32_t m_iFadeStep = 0;
};

// Shown while the instrument is offline; nothing the user does removes it.
class PopupsNoConnection : public PopupsFullscreenPopup
{
    KIT_CLASS(PopupsNoConnection, PopupsFullscreenPopup, "Popups::NoConnection")
public:
    PopupsNoConnection();

    void KeyWasPressed(KitObject* pSender);

    ViewsText Text;
    CoreKeyPressHandler KeyHandler;
};
