#pragma once
// The root of the measurement display: black with "Working" until the
// measurement program has named its first screen, then that screen in the
// frame its type and function call for; the keys, the screen lock and the
// backlight; and the slave view that shows the system display program,
// handed the screen and the input by INPUT_CONTROL_STATUS.

#include "Application/ApplicationHandshakeRoot.h"
#include "kit/Kit.h"

class ApplicationContentContainer;
class ComponentsScreenLock;
class StructsS_POPUP_WINDOW;
class ParameterTypeEnum;
class PopupsPopupContainer;
class PopupsStartingMessageOverlay;
class StructsS_LOAD_SUCCESS_INFO;
class UtilsPopupManagerClass;
class UtilsScreenManagerClass;

// Collapsed, the strip at the top where the system display's status bar
// shows; expanded, the whole screen, while the system display has the input.
inline constexpr KitRect kSlaveStrip{{0, 0}, {480, 40}};

class ApplicationSlaveView : public CoreRectView
{
    KIT_CLASS(ApplicationSlaveView, CoreRectView, "Application::SlaveView")
public:
    ApplicationSlaveView();
    // The slave's frame, while the slave is alive.
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    // Takes the slave's changed area while it is alive, and redraws the view
    // when the slave comes or goes. The main loop calls it when the slave
    // announced news (SlaveView_TakeNews): a still system display costs no
    // look at all.
    void UpdateSlave(KitObject* pSender);
    // Hands the input to the slave and covers the whole screen.
    void Expand();
    // Takes the input back and shrinks to the strip.
    void Collapse();

    void* Handle = nullptr;
    bool ShownAlive = false;
};

class ApplicationApplication : public ApplicationHandshakeRoot
{
    KIT_CLASS(ApplicationApplication, ApplicationHandshakeRoot, "Application::Application")
public:
    CoreRoot* Initialize(KitPoint size) override;
    // A change of the kit's styles recolours the background.
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    // Every screen-focus record the measurement program sends is applied:
    // screen, focus, select, popup.
    void onScreenFocusSelect(KitObject* pSender) override;
    // The screen was named again: its frame takes the focus.
    void updateScreen(KitObject* pSender) override;
    // Another screen is shown: the frame its type and function call for,
    // and the screen in it.
    void updateCurrentScreenContainer(KitObject* pSender) override;
    // The select value reaches the tab bar (10..19), the screen (50..179)
    // or the popup (180..254).
    void updateSelect(KitObject* pSender) override;
    // Popups (ApplicationApplicationPopups.cpp): the popup record's id and
    // command from the device, dispatched over the popup table; popup 1 asks
    // POPUP_OPEN for the message window and opens it when answered.
    void updatePopup(KitObject* pSender) override;
    void onPOPUP_OPEN(KitObject* pSender);
    KitRef<StructsS_POPUP_WINDOW> PopupOpen;
    uint32_t PopupWindowInstance = 0;
    bool AwaitingPopupWindow = false;

    KitRef<ViewsRectangle> Background;

    // INPUT_CONTROL_STATUS: 1 gives the screen and the input to the system
    // display, any other value takes them back.
    void onInputControlStatus(KitObject* pSender);
    // The first screen-focus answer: the overlay goes.
    void onUpAndRunning(KitObject* pSender) override;
    // Start key released, stop key pressed: UI_RUNSTAT_EVENT START or STOP,
    // published even when it already holds that value. Nothing while a
    // popup is open, unless it is the cycle-positions popup.
    void onStartKey(KitObject* pSender);
    void onStopKey(KitObject* pSender);
    // Whether the overlay covers the root.
    bool IsStarting() const;

    // Every key restarts the idle time and, while this display has the
    // input, switches the backlight on; a key that woke the display does
    // nothing else.
    bool DriveKeyboardHitting(int32_t iCode, char16_t charCode, bool bDown) override;
    // Touches as keys, but locked, none gets through.
    bool DriveMultiTouchHitting(bool bDown, int32_t iFinger, KitPoint pos) override;
    // DISPLAY_OFF_TIME_VALUE: the idle time before the backlight goes off;
    // NEVER and unknown values keep it on.
    void setScreenOffTime(KitObject* pSender);
    // The idle time ran out: the backlight goes off, published, while this
    // display has the input.
    void turnOffScreen(KitObject* pSender);
    // DISPLAY_BACKLIGHT_ON from the measurement program: applied without
    // publishing it back, while this display has the input.
    void updateBacklightOn(KitObject* pSender);
    void retriggerScreenTimer();
    // Keys 6 and 7 held together (85): STORE_SCREEN_SHOT toggles between 0
    // and 1, and the measurement program writes the file; not while the
    // system display has the input.
    void RequestScreenShot(KitObject* pSender);
    // Keys 150 and 152 together (86) for ten seconds: "Restarting UI..."
    // and the global-shutdown word, which ends both display programs.
    void onRestartChord(KitObject* pSender);
    void OnKillUiTimer(KitObject* pSender);
    // While synchronising, SCREEN_FOCUS_SELECT is asked for again every
    // second: with its answer lost the overlay would otherwise stay up.
    void repeatScreenFocusRequest(KitObject* pSender);
    // The next-screen key (152) held, or SCREEN_LOCK_TOGGLE from the
    // measurement program: the touch screen and the keys lock, with the
    // lock popup (2), or unlock, with the unlock popup (3).
    void onHoldTab(KitObject* pSender);
    // Its release: after a hold, nothing; else the next tab of the
    // function whose screen is enabled and in the same row.
    void onTabReleased(KitObject* pSender);
    // MEAS_FUNCTION changed: the next screen gets a new frame, even of the
    // same class, and the screen is asked for again.
    void onMeasFunctionChanged(KitObject* pSender);
    // The lock mark over everything, while the backlight is on.
    void ShowLockedScreen();
    // WAS_ANY_USER_INTERACTION asked: 1 when a key or touch was taken since
    // the last answer, else 0, published each time.
    void ReplyToUserInteractionReq(KitObject* pSender);
    // LOADED_MEASUREMENT_PATH names an entry: the load-success popup (128).
    void MeasurementJustLoaded(KitObject* pSender);
    // A wipe over the top strip: OPEN_QUICK_MENU, published each time.
    void openQuickMenu(KitObject* pSender);
    // Every value of SHOW_WORKING_MESSAGE opens the working message (popup
    // 89), every value of HIDE_WORKING_MESSAGE closes it.
    void onShowWorkingMessage(KitObject* pSender);
    void onHideWorkingMessage(KitObject* pSender);
    // APPERANCE_LANGUAGE 1..6: the kit's language of that number; English
    // (0) for anything else.
    void onChangeLanguage(KitObject* pSender);
    // SLM_EXTENDED_PRECISION 1 sets style bit 8 (one more decimal), and
    // DECIMAL_SEPARATOR 1 style bit 16 (the comma); other values clear them.
    void onChangeExtendedPrecision(KitObject* pSender);
    void onChangeDecimalSeperator(KitObject* pSender);

    KitRef<ApplicationSlaveView> SlaveView;
    KitRef<ParameterTypeEnum> InputControlStatus;
    // The popup manager's container: above the screen, below the overlay.
    KitRef<PopupsPopupContainer> PopupContainer;
    // Held: an auto object nobody refers to is discarded with its container.
    KitRef<UtilsPopupManagerClass> PopupManager;
    KitRef<UtilsScreenManagerClass> ScreenManager;
    KitRef<PopupsStartingMessageOverlay> StartingOverlay;
    KitRef<CoreKeyPressHandler> StartKeyHandler;
    KitRef<CoreKeyPressHandler> StopKeyHandler;
    KitRef<CoreKeyPressHandler> ScreenShotKeyHandler;
    KitRef<CoreKeyPressHandler> RestartKeyHandler;
    KitRef<CoreTimer> RestartTimer;
    KitRef<CoreKeyPressHandler> TabKeyHandler;
    KitRef<ParameterTypeUint32> ScreenLockToggle;
    KitRef<ParameterTypeUint32> ShowWorkingMessage;
    KitRef<ParameterTypeUint32> HideWorkingMessage;
    KitRef<CoreTimer> ScreenOffTimer;
    KitRef<CoreTimer> SynchronisingTimer;
    KitRef<ParameterTypeEnum> DisplayOffTime;
    KitRef<ParameterTypeEnum> BacklightOn;
    // Held, so that their values outlive a reclaim of unused objects.
    KitRef<ParameterTypeEnum> RunState;
    KitRef<ParameterTypeUint32> ScreenShot;
    KitRef<ParameterTypeEnum> Language;
    KitRef<ParameterTypeEnum> ExtendedPrecision;
    KitRef<ParameterTypeEnum> DecimalSeparator;
    KitRef<ParameterTypeEnum> MeasFunction;
    // The frame of the screen shown, right behind the popup container.
    KitRef<ApplicationContentContainer> ContentContainer;
    KitRef<ComponentsScreenLock> LockedScreen;
    KitRef<ParameterTypeEnum> UserInteraction;
    KitRef<StructsS_LOAD_SUCCESS_INFO> LoadedMeasurement;
    KitRef<CoreWipeTouchHandler> QuickMenuStrip;

protected:
    // The measurement program (re)started: the overlay is shown again and
    // every popup closed, before the parameters are asked for.
    void requestOwnFirst() override;

private:
    void showStartingOverlay();
    void pressStartStop(int32_t iRunState);
    bool hasInput() const;
    void updateContentContainer(const KitClass* pClass);
    // Whether the key or touch goes no further: locked, or only waking.
    bool consumedBeforeDispatch(bool bDown, int32_t iKey);

    // The key whose press only woke the display, until its release.
    int32_t m_iWakingKey = 0;
    // The next-screen key is down after its hold locked or unlocked.
    bool m_bTabHeld = false;
    // The next container is built even when its class is the present one.
    bool m_bRebuild = false;
    // The observers that start once the first screen is named.
    bool m_bRunningObserved = false;
};
