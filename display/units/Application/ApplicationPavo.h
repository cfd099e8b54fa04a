#pragma once
// The root of the system display: its status bar on top of the settings and
// onboarding screens, the quick menu and the main menu over the whole
// display, the keys and the backlight while the system display has the
// input, and the screenshot and frame-sequence requests to the system
// service. It renders into the shared frame the measurement display shows.
//
// Compiled into both display programs; only the system display creates it.
// GUI thread only.

#include "Application/ApplicationHandshakeRoot.h"
#include "kit/Kit.h"

class ApplicationContentContainer;
class ApplicationStatusBar;
class ComponentsPushButton;
class ComponentsScreenLock;
class ParameterTypeEnum;
class PopupsPopupContainer;
class StructsS_POPUP_WINDOW;
class StructsS_STRING;
class UtilsPopupManagerClass;
class UtilsScreenManagerClass;

class ApplicationPavo : public ApplicationHandshakeRoot
{
    KIT_CLASS(ApplicationPavo, ApplicationHandshakeRoot, "Application::Pavo")
public:
    static constexpr int32_t kScreenShotDelayMs = 200;
    static constexpr int32_t kFramePeriodMs = 250;
    static constexpr uint8_t kBoardingSetupScreen = 29;
    static constexpr uint16_t kShutDownPopup = 88;

    CoreRoot* Initialize(KitPoint size) override;
    KitObject* HandleEvent(CoreEvent* pEvent) override;
    // The status bar holds the focus but takes no key: while it does, and no
    // popup is up, a key nobody took goes on to the frame, whose back key
    // and screens' keys would otherwise never fire.
    KitObject* DispatchEvent(CoreEvent* pEvent) override;

    // Screen, focus, select, popup of every record the system service sends.
    void onScreenFocusSelect(KitObject* pSender) override;
    void onUpAndRunning(KitObject* pSender) override;
    void updateScreen(KitObject* pSender) override;
    // The settings frame (types 4, 5) with the status bar enabled, the
    // onboarding frame (type 8), or no frame and a disabled status bar.
    void updateCurrentScreenContainer(KitObject* pSender) override;
    // 1..9 the status bar, 50..179 the screen, 180..254 the popup.
    void updateSelect(KitObject* pSender) override;
    // The popup record dispatched over the system display's popup table;
    // popup 1 asks POPUP_OPEN for the message window first.
    void updatePopup(KitObject* pSender) override;
    void onPOPUP_OPEN(KitObject* pSender);

    bool DriveKeyboardHitting(int32_t iCode, char16_t charCode, bool bDown) override;
    bool DriveMultiTouchHitting(bool bDown, int32_t iFinger, KitPoint pos) override;

    // INPUT_CONTROL_STATUS: the system display owns the backlight only while
    // it is 1, the opposite of the measurement display.
    void OnChangeControlInput(KitObject* pSender);
    void setScreenOffTime(KitObject* pSender);
    void turnOffScreenOS(KitObject* pSender);
    void updateDISPLAY_BACKLIGHT_ON(KitObject* pSender);
    void retriggerScreenTimer();

    // Start released, stop pressed: UI_RUNSTAT_EVENT, even when it holds the
    // value; nothing under a popup or on the onboarding set-up screen.
    void onPressStartStop(KitObject* pSender);
    // Key 152 held, or SCREEN_LOCK_TOGGLE: the lock toggles, with its popup.
    void onHoldTab(KitObject* pSender);
    // SYSTEM_SHUT_DOWN_REQUEST: the shutdown popup, or only the lock mark
    // while locked.
    void ShutDownRequest(KitObject* pSender);
    void onShowWorkingMessage(KitObject* pSender);
    void onHideWorkingMessage(KitObject* pSender);
    void ReplyToUserInteractionReq(KitObject* pSender);
    void onChangeLanguage(KitObject* pSender);
    void ShowLockedScreen();

    // The screenshot chord held (85), or the quick menu's entry: 200 ms
    // later STORE_SCREEN_SHOT goes out, so that a menu closed just before
    // is no longer on the screen.
    void RequestScreenShot(KitObject* pSender);
    void onHoldUser0(KitObject* pSender);
    void MakeScreenShot(KitObject* pSender);
    // The frame-sequence recorder: STORE_SCREEN_SHOT 1 every 250 ms.
    void startVideo(KitObject* pSender);
    void StopVideo(KitObject* pSender);
    void MakeFrame(KitObject* pSender);

    // The restart chord (86) held for ten seconds: "Restarting UI..." and
    // the global shutdown.
    void OnTabEsc(KitObject* pSender);
    void OnKillUiTimer(KitObject* pSender);

    // The hidden service buttons.
    void onQM(KitObject* pSender);
    void onMM(KitObject* pSender);
    void onWM(KitObject* pSender);

    KitRef<ViewsRectangle> Background;
    KitRef<PopupsPopupContainer> PopupContainer;
    KitRef<ApplicationStatusBar> StatusBar;
    KitRef<ApplicationContentContainer> ContentContainer;
    KitRef<UtilsPopupManagerClass> PopupManager;
    KitRef<UtilsScreenManagerClass> ScreenManager;
    KitRef<ComponentsScreenLock> LockedScreen;
    KitRef<ComponentsPushButton> QMButton;
    KitRef<ComponentsPushButton> MMButton;
    KitRef<ComponentsPushButton> WMButton;

    KitRef<CoreTimer> FrameTimer;
    KitRef<CoreTimer> ScreenShotTimer;
    KitRef<CoreTimer> ScreenOffTimer;
    KitRef<CoreTimer> RestartTimer;
    KitRef<CoreKeyPressHandler> ScreenShotKeyHandler;
    KitRef<CoreKeyPressHandler> TabKeyHandler;
    KitRef<CoreKeyPressHandler> StartKeyHandler;
    KitRef<CoreKeyPressHandler> StopKeyHandler;
    KitRef<CoreKeyPressHandler> RestartKeyHandler;

    KitRef<ParameterTypeEnum> InputControlStatus;
    KitRef<ParameterTypeUint32> ShutDownRequestValue;
    KitRef<ParameterTypeUint32> ShowWorkingMessage;
    KitRef<ParameterTypeUint32> HideWorkingMessage;
    KitRef<ParameterTypeUint32> ScreenLockToggle;
    KitRef<ParameterTypeUint32> ScreenShot;
    KitRef<ParameterTypeUint32> WebsocketClientCount;
    KitRef<ParameterTypeEnum> BacklightOn;
    KitRef<ParameterTypeEnum> DisplayOffTime;
    KitRef<ParameterTypeEnum> RunState;
    KitRef<ParameterTypeEnum> Language;
    KitRef<ParameterTypeEnum> UserInteraction;
    KitRef<ParameterTypeEnum> NmAvailable;
    KitRef<StructsS_STRING> FwVersion;
    KitRef<StructsS_POPUP_WINDOW> PopupOpen;
    uint32_t PopupWindowInstance = 0;
    bool AwaitingPopupWindow = false;
    // The frame-sequence recorder runs.
    bool Video = false;

protected:
    void requestOwnFirst() override;

private:
    bool ownsBacklight() const;
    void updateContentContainer(const KitClass* pClass);
    void removeContentContainer();
    bool consumedBeforeDispatch(bool bDown, int32_t iKey);

    int32_t m_iWakingKey = 0;
    bool m_bObserving = false;
    bool m_bRunningObserved = false;
};
