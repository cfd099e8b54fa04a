#include "Application/ApplicationPavo.h"

#include "Application/ApplicationContentContainer.h"
#include "Application/ApplicationPopupClasses.h"
#include "Application/ApplicationStatusBar.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsScreenLock.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Popups/PopupsPopupContainer.h"
#include "Popups/PopupsStatus.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

#include <iterator>

namespace
{
constexpr int32_t kStartKey = 50;
constexpr int32_t kStopKey = 53;
constexpr int32_t kScreenShotChord = 85;
constexpr int32_t kRestartChord = 86;
constexpr int32_t kTabKey = 152;
constexpr int32_t kRestartHoldMs = 10000;
constexpr int32_t kLanguageCount = 7;   // English 0, German 1 .. Korean 6
constexpr int32_t kStatusBarHeight = 50;
constexpr uint16_t kGenericCorePopup = 1;
constexpr uint16_t kScreenLockPopup = 2;
constexpr uint16_t kScreenUnlockPopup = 3;
constexpr uint16_t kQuickMenuPopup = 41;
constexpr uint16_t kMainMenuPopup = 59;
constexpr uint16_t kWorkingMessagePopup = 89;
// The system display opens ids up to this one; its column has no popups
// beyond.
constexpr uint16_t kLastPopup = 148;
constexpr uint8_t kCommandOpen = 1;
constexpr uint8_t kCommandClose = 2;
constexpr int32_t kRunStateStop = 0;
constexpr int32_t kRunStateStart = 1;
// INPUT_CONTROL_STATUS OS: the system display has the screen and the keys.
constexpr uint32_t kInputControlOs = 1;
// The idle times of DISPLAY_OFF_TIME_VALUE, in ms; NEVER (6) has none.
constexpr int32_t kaiScreenOffMs[] = {5000, 30000, 60000, 300000, 600000, 3600000};
constexpr int32_t kDisplayOffNever = 6;
constexpr int32_t kStatusBarSelectLast = 9;
constexpr int32_t kScreenSelectFirst = 50;
constexpr int32_t kScreenSelectLast = 179;
constexpr int32_t kPopupSelectFirst = 180;
constexpr int32_t kPopupSelectLast = 254;

DeviceDeviceClass* device()
{
    return EwGetAutoObject(DeviceDevice);
}

// 99, the root's "not received" mark, written without sending or telling
// anyone: the next value from the system service is a change.
void consumeUint(ParameterTypeUint32* pObject)
{
    pObject->lockSending();
    pObject->lockLocalUpdate();
    pObject->OnSetValue(99);
    pObject->unlockLocalUpdate();
    pObject->unlockSending();
}

void requestByName(const char* pszName)
{
    if (const SParametersRow* pRow = ParametersRowByName(pszName))
        device()->ParamRequest(pRow->Pid);
}

int32_t screenType(int32_t iScreen)
{
    const KitRef<EnumsE_SCREENS> screen = KitNew<EnumsE_SCREENS>();
    if (!screen)
        return 9;
    screen->OnSetID(iScreen);
    return screen->OnGetScreenType();
}

ComponentsPushButton* newServiceButton(KitRect bounds, const char* pszLabel, KitSlot action)
{
    auto* pButton = KitNew<ComponentsPushButton>();
    pButton->OnSetBounds(bounds);
    pButton->OnSetLabel(KitString(pszLabel));
    pButton->OnActivate = action;
    pButton->OnSetVisible(false);
    pButton->OnSetEnabled(false);
    return pButton;
}

CoreKeyPressHandler* newKeyHandler(CoreGroup* pOwner, int32_t iFilter)
{
    auto* pHandler = KitNew<CoreKeyPressHandler>();
    pHandler->OnSetOwner(pOwner);
    pHandler->Filter = iFilter;
    return pHandler;
}
}  // namespace

CoreRoot* ApplicationPavo::Initialize(KitPoint size)
{
    CoreRoot::Initialize(size);
    Background = KitNew<ViewsRectangle>();
    Background->OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    Background->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    Add(Background, 0);
    initializeHandshake();
    device()->CurrentScreenSignal = KitSlot(this, &ApplicationPavo::updateCurrentScreenContainer);

    QMButton = newServiceButton(EwNewRect(420, 670, 470, 720), "QM", KitSlot(this, &ApplicationPavo::onQM));
    MMButton = newServiceButton(EwNewRect(420, 730, 470, 780), "MM", KitSlot(this, &ApplicationPavo::onMM));
    WMButton = newServiceButton(EwNewRect(420, 610, 470, 660), "WM", KitSlot(this, &ApplicationPavo::onWM));
    for (ComponentsPushButton* pButton : {QMButton.get(), MMButton.get(), WMButton.get()})
        Add(pButton, 0);

    StatusBar = KitNew<ApplicationStatusBar>();
    StatusBar->OnSetBounds(EwNewRect(0, 0, size.X, kStatusBarHeight));
    StatusBar->OnSetEnabled(false);
    Add(StatusBar, 0);
    // The menus open over the whole display, the status bar included.
    PopupContainer = KitNew<PopupsPopupContainer>();
    PopupContainer->OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    PopupContainer->OnSetEnabled(false);
    Add(PopupContainer, 0);
    PopupManager = EwGetAutoObject(UtilsPopupManager_PAVO);
    PopupManager->PopupContainer = PopupContainer;
    ScreenManager = EwGetAutoObject(UtilsScreenManager);

    FrameTimer = KitNew<CoreTimer>();
    FrameTimer->OnSetPeriod(kFramePeriodMs);
    FrameTimer->OnSetBegin(kFramePeriodMs);
    FrameTimer->OnTrigger = KitSlot(this, &ApplicationPavo::MakeFrame);
    ScreenShotTimer = KitNew<CoreTimer>();
    ScreenShotTimer->OnSetPeriod(0);
    ScreenShotTimer->OnSetBegin(kScreenShotDelayMs);
    ScreenShotTimer->OnTrigger = KitSlot(this, &ApplicationPavo::MakeScreenShot);
    ScreenOffTimer = KitNew<CoreTimer>();
    ScreenOffTimer->OnSetPeriod(0);
    ScreenOffTimer->OnTrigger = KitSlot(this, &ApplicationPavo::turnOffScreenOS);
    RestartTimer = KitNew<CoreTimer>();
    RestartTimer->OnSetPeriod(0);
    RestartTimer->OnSetBegin(kRestartHoldMs);
    RestartTimer->OnTrigger = KitSlot(this, &ApplicationPavo::OnKillUiTimer);

    ScreenShotKeyHandler = newKeyHandler(this, kScreenShotChord);
    ScreenShotKeyHandler->OnHold = KitSlot(this, &ApplicationPavo::onHoldUser0);
    // A short press of the next-screen key does nothing here: the system
    // screens have no tabs to walk.
    TabKeyHandler = newKeyHandler(this, kTabKey);
    TabKeyHandler->OnHold = KitSlot(this, &ApplicationPavo::onHoldTab);
    StartKeyHandler = newKeyHandler(this, kStartKey);
    StartKeyHandler->OnRelease = KitSlot(this, &ApplicationPavo::onPressStartStop);
    StopKeyHandler = newKeyHandler(this, kStopKey);
    StopKeyHandler->OnPress = KitSlot(this, &ApplicationPavo::onPressStartStop);
    RestartKeyHandler = newKeyHandler(this, kRestartChord);
    RestartKeyHandler->OnPress = RestartKeyHandler->OnRelease = KitSlot(this, &ApplicationPavo::OnTabEsc);

    InputControlStatus = EwGetAutoObject(ParametersINPUT_CONTROL_STATUS);
    ApplicationConsumeValue(InputControlStatus);
    ShutDownRequestValue = EwGetAutoObject(ParametersSYSTEM_SHUT_DOWN_REQUEST);
    consumeUint(ShutDownRequestValue);
    ShowWorkingMessage = EwGetAutoObject(ParametersSHOW_WORKING_MESSAGE);
    consumeUint(ShowWorkingMessage);
    HideWorkingMessage = EwGetAutoObject(ParametersHIDE_WORKING_MESSAGE);
    consumeUint(HideWorkingMessage);
    ScreenLockToggle = EwGetAutoObject(ParametersSCREEN_LOCK_TOGGLE);
    consumeUint(ScreenLockToggle);
    EwAttachObjObserver(KitSlot(this, &ApplicationPavo::onHoldTab), ScreenLockToggle, 0);
    BacklightOn = EwGetAutoObject(ParametersDISPLAY_BACKLIGHT_ON);
    ApplicationConsumeValue(BacklightOn);
    EwAttachObjObserver(KitSlot(this, &ApplicationPavo::updateDISPLAY_BACKLIGHT_ON), BacklightOn, 0);
    // Kept on until the system service says otherwise.
    DisplayOffTime = EwGetAutoObject(ParametersDISPLAY_OFF_TIME_VALUE);
    DisplayOffTime->lockSending();
    DisplayOffTime->lockLocalUpdate();
    DisplayOffTime->OnSetID(kDisplayOffNever);
    DisplayOffTime->unlockLocalUpdate();
    DisplayOffTime->unlockSending();
    Language = EwGetAutoObject(ParametersAPPERANCE_LANGUAGE);
    EwAttachObjObserver(KitSlot(this, &ApplicationPavo::onChangeLanguage), Language, 0);
    RunState = EwGetAutoObject(ParametersUI_RUNSTAT_EVENT);
    ScreenShot = EwGetAutoObject(ParametersSTORE_SCREEN_SHOT);
    UserInteraction = EwGetAutoObject(ParametersWAS_ANY_USER_INTERACTION);
    ApplicationConsumeValue(UserInteraction);
    // Held for the screens that read them; the root itself does not.
    NmAvailable = EwGetAutoObject(ParametersNM_AVAILABLE);
    FwVersion = EwGetAutoObject(ParametersFW_VERSION);
    WebsocketClientCount = EwGetAutoObject(ParametersWEBSOCKET_CLIENT_COUNT);
    return this;
}

KitObject* ApplicationPavo::HandleEvent(CoreEvent* pEvent)
{
    if (auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent); pStyles && pStyles->OldStyles != pStyles->NewStyles)
        Background->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    return CoreRoot::HandleEvent(pEvent);
}

KitObject* ApplicationPavo::DispatchEvent(CoreEvent* pEvent)
{
    if (KitObject* pTaken = ApplicationHandshakeRoot::DispatchEvent(pEvent))
        return pTaken;
    CoreView* pFocus = Focus();
    if (!EwCastObject<CoreKeyEvent>(pEvent) || !ContentContainer || FindCurrentDialog() ||
        (pFocus && pFocus != StatusBar.get()))
        return nullptr;
    if (!ContentContainer->HasState(KitViewStateVisible | KitViewStateEnabled))
        return nullptr;
    return ContentContainer->DispatchEvent(pEvent);
}

void ApplicationPavo::requestOwnFirst()
{
    StatusBar->OnSetEnabled(false);
    if (StatusBar->Next() != PopupContainer.get())
    {
        Remove(StatusBar);
        AddBehind(StatusBar, PopupContainer);
    }
    UtilsPopupManagerClass* pPopups = PopupManager;
    // Each close takes the top one; a popup that would not go must not
    // hold the loop.
    for (int i = 0; i < 64 && pPopups->IsPopupOpen(); ++i)
        pPopups->ClosePopup(nullptr);
    FwVersion->String = KitString();
    if (!m_bObserving)
    {
        m_bObserving = true;
        EwAttachObjObserver(KitSlot(this, &ApplicationPavo::setScreenOffTime), DisplayOffTime, 0);
        EwAttachObjObserver(KitSlot(this, &ApplicationPavo::OnChangeControlInput), InputControlStatus, 0);
        EwAttachObjObserver(KitSlot(this, &ApplicationPavo::ShutDownRequest), ShutDownRequestValue, 0);
        EwAttachObjObserver(KitSlot(this, &ApplicationPavo::onShowWorkingMessage), ShowWorkingMessage, 0);
        EwAttachObjObserver(KitSlot(this, &ApplicationPavo::onHideWorkingMessage), HideWorkingMessage, 0);
    }
    requestByName("FW_VERSION");
    requestByName("WEBSOCKET_CLIENT_COUNT");
    requestByName("INPUT_CONTROL_STATUS");
}

void ApplicationPavo::onUpAndRunning(KitObject* pSender)
{
    onScreenFocusSelect(pSender);
    if (!m_bRunningObserved)
    {
        m_bRunningObserved = true;
        EwAttachObjObserver(KitSlot(this, &ApplicationPavo::ReplyToUserInteractionReq), UserInteraction, 0);
    }
    ReplyToUserInteractionReq(this);
    setScreenOffTime(nullptr);
}

void ApplicationPavo::onScreenFocusSelect(KitObject* /*pSender*/)
{
    // Screen 0 is an ordinary id here (no screen after onboarding).
    if (!applyScreenFocusSelect())
        return;
    // The system service echoes every record to every display.
    applyReceivedPopup(KitSlot(this, &ApplicationPavo::updatePopup));
}

void ApplicationPavo::updateScreen(KitObject* /*pSender*/)
{
    if (ContentContainer)
        OnSetFocus(StatusBar);
}

void ApplicationPavo::updateCurrentScreenContainer(KitObject* /*pSender*/)
{
    const int32_t iScreen = device()->CurrentScreen;
    const int32_t iType = screenType(iScreen);
    const bool bSettings = iType == 4 || iType == 5;
    StatusBar->OnSetEnabled(bSettings);
    if (bSettings)
        updateContentContainer(ApplicationContentContainerSettings::Class());
    else if (iType == 8)
        updateContentContainer(ApplicationContentContainerOnboard::Class());
    else
    {
        removeContentContainer();
        return;
    }
    if (ContentContainer)
        ContentContainer->OpenContent(iScreen);
}

void ApplicationPavo::removeContentContainer()
{
    UtilsScreenManagerClass* pScreens = ScreenManager;
    pScreens->CloseScreen();
    pScreens->ScreenContainer = nullptr;
    if (!ContentContainer)
        return;
    ContentContainer->OnSetOnSelect(KitSlot());
    Remove(ContentContainer);
    ContentContainer = nullptr;
}

void ApplicationPavo::updateContentContainer(const KitClass* pClass)
{
    if (ContentContainer && ContentContainer->GetClass() == pClass)
        return;
    auto* pContainer = EwCastObject<ApplicationContentContainer>(EwNewObjectIndirect(pClass, 0));
    if (!pContainer)
        return;
    removeContentContainer();
    ContentContainer = pContainer;
    pContainer->OnSetBounds(EwNewRect(0, 0, Bounds.Point2.X - Bounds.Point1.X, Bounds.Point2.Y - Bounds.Point1.Y));
    AddBehind(pContainer, StatusBar);
    ScreenManager->ScreenContainer = &pContainer->ScreenContainer;
    OnSetFocus(StatusBar);
}

void ApplicationPavo::updateSelect(KitObject* /*pSender*/)
{
    const int32_t iSelect = device()->Select;
    if (iSelect == 0)
        return;
    if (iSelect <= kStatusBarSelectLast)
    {
        OnSetFocus(StatusBar);
        return;
    }
    if (iSelect >= kPopupSelectFirst && iSelect <= kPopupSelectLast)
    {
        if (UtilsPopup* pPopup = PopupManager->GetCurrentPopup())
            pPopup->OnSetSelect(iSelect);
        else
            EwTrace("Expecting an Opened Popup, but no Popup is opened");
        return;
    }
    if (iSelect >= kScreenSelectFirst && iSelect <= kScreenSelectLast)
        if (UtilsScreenView* pScreen = ScreenManager->GetCurrentScreen())
        {
            pScreen->OnSetSelect(iSelect);
            return;
        }
    EwTrace("Could not find a corresponding View Value for ID: %i", iSelect);
}

void ApplicationPavo::updatePopup(KitObject* /*pSender*/)
{
    DeviceDeviceClass* pDevice = device();
    const uint16_t u16Id = pDevice->PopupID;
    const uint8_t u8Command = pDevice->PopupCommand;
    UtilsPopupManagerClass* pManager = PopupManager;
    const UtilsPopupData* pCurrent = pManager->GetCurrentPopupData();
    if (u8Command == kCommandOpen && pCurrent && pCurrent->PopupId == u16Id)
        return;
    pManager->Stacking = true;
    if (u16Id != 0 && u8Command == kCommandOpen)
    {
        if (u16Id == kGenericCorePopup && ApplicationPopupClasses[kGenericCorePopup].Class)
        {
            // One window per request: the observer goes with the answer.
            PopupOpen = EwGetAutoObject(ParametersPOPUP_OPEN);
            if (!AwaitingPopupWindow)
                EwAttachObjObserver(KitSlot(this, &ApplicationPavo::onPOPUP_OPEN), PopupOpen, 0);
            AwaitingPopupWindow = true;
            pDevice->ParamRequest(PopupOpen->Pid);
        }
        else if (u16Id > kLastPopup)
        {
            KitRef<EnumsE_POPUPS> popup = KitNew<EnumsE_POPUPS>();
            EwTrace("%s %s %i", "Unknown Popup", popup->GetEnumName(u16Id), u16Id);
        }
        else if (UtilsPopupData* pData = ApplicationNewPopupData(u16Id, pDevice->Focus, ApplicationPopupClasses))
        {
            pManager->Stacking = !ApplicationPopupReplaces(u16Id);
            pManager->OpenPopup(pData);
        }
        // An id that opened nothing must not take the keys from the screen.
        focusOpenPopup(pManager, PopupContainer);
        return;
    }
    if (u8Command == kCommandClose)
        closeTopPopup(u16Id, pManager, PopupContainer);
}

void ApplicationPavo::onPOPUP_OPEN(KitObject* /*pSender*/)
{
    StructsS_POPUP_WINDOW* pRecord = PopupOpen;
    if (!pRecord || !AwaitingPopupWindow)
        return;
    EwDetachObjObserver(KitSlot(this, &ApplicationPavo::onPOPUP_OPEN), pRecord, 0);
    AwaitingPopupWindow = false;
    openPopupWindow(pRecord, PopupManager, PopupContainer, PopupWindowInstance);
}

bool ApplicationPavo::ownsBacklight() const
{
    return device()->InputControlState == kInputControlOs;
}

void ApplicationPavo::OnChangeControlInput(KitObject* /*pSender*/)
{
    const int32_t iState = InputControlStatus->ID;
    // 99 is the root's own "not received" mark: nobody handed the input on.
    if (iState == 99)
        return;
    device()->InputControlState = static_cast<uint32_t>(iState);
    ApplicationConsumeValue(InputControlStatus);
    if (ownsBacklight() && device()->isBacklightOn())
        setScreenOffTime(nullptr);
    else
        ScreenOffTimer->OnSetEnabled(false);
}

void ApplicationPavo::setScreenOffTime(KitObject* /*pSender*/)
{
    const int32_t iValue = DisplayOffTime->ID;
    const bool bTimed = iValue >= 0 && iValue < static_cast<int32_t>(std::size(kaiScreenOffMs));
    ScreenOffTimer->OnSetEnabled(false);
    if (!bTimed || !ownsBacklight() || !device()->DeviceReady)
        return;
    ScreenOffTimer->OnSetBegin(kaiScreenOffMs[iValue]);
    ScreenOffTimer->OnSetEnabled(true);
}

void ApplicationPavo::retriggerScreenTimer()
{
    if (!ownsBacklight())
        return;
    device()->BacklightStateSet(true, false);
    setScreenOffTime(nullptr);
}

void ApplicationPavo::turnOffScreenOS(KitObject* /*pSender*/)
{
    if (ownsBacklight())
        device()->BacklightStateSet(false, false);
}

void ApplicationPavo::updateDISPLAY_BACKLIGHT_ON(KitObject* /*pSender*/)
{
    const int32_t iValue = BacklightOn->ID;
    if (iValue != 99 && ownsBacklight())
    {
        device()->BacklightStateSet(iValue == 1, true);
        setScreenOffTime(nullptr);
    }
    ApplicationConsumeValue(BacklightOn);
}

void ApplicationPavo::ShowLockedScreen()
{
    if (!device()->isBacklightOn())
        return;
    if (!LockedScreen)
    {
        LockedScreen = KitNew<ComponentsScreenLock>();
        LockedScreen->OnSetBounds(EwNewRect(0, 0, Bounds.Point2.X - Bounds.Point1.X, Bounds.Point2.Y - Bounds.Point1.Y));
    }
    if (LockedScreen->Owner() != this)
        Add(LockedScreen, 0);
    LockedScreen->TriggerAnimation(this);
}

bool ApplicationPavo::consumedBeforeDispatch(bool bDown, int32_t iKey)
{
    DeviceDeviceClass* pDevice = device();
    // Locked, only the next-screen key, which unlocks, gets through.
    if (iKey != kTabKey && pDevice->isTouchScreenLocked())
    {
        if (bDown)
            ShowLockedScreen();
        return true;
    }
    const bool bWasOn = pDevice->isBacklightOn();
    retriggerScreenTimer();
    // The key that woke the display, and its release, do nothing else.
    if (!bWasOn && ownsBacklight())
    {
        m_iWakingKey = bDown ? iKey : 0;
        return true;
    }
    if (!bDown && iKey == m_iWakingKey)
    {
        m_iWakingKey = 0;
        return true;
    }
    return false;
}

bool ApplicationPavo::DriveKeyboardHitting(int32_t iCode, char16_t charCode, bool bDown)
{
    if (consumedBeforeDispatch(bDown, iCode))
        return true;
    const bool bTaken = CoreRoot::DriveKeyboardHitting(iCode, charCode, bDown);
    if (bTaken)
        device()->OnSetUserInteracted(true);
    return bTaken;
}

bool ApplicationPavo::DriveMultiTouchHitting(bool bDown, int32_t iFinger, KitPoint pos)
{
    // A touch is no key: no key of its own to pass a lock.
    if (consumedBeforeDispatch(bDown, -1))
        return true;
    const bool bTaken = CoreRoot::DriveMultiTouchHitting(bDown, iFinger, pos);
    if (bTaken)
        device()->OnSetUserInteracted(true);
    return bTaken;
}

void ApplicationPavo::onPressStartStop(KitObject* pSender)
{
    if (PopupManager->IsPopupOpen() || device()->CurrentScreen == kBoardingSetupScreen)
        return;
    const int32_t iRunState = pSender == StopKeyHandler.get() ? kRunStateStop : kRunStateStart;
    ParameterTypeEnum* pRunState = RunState;
    // A second start while the first is held must still reach the
    // measurement program: it may have refused the first.
    if (pRunState->ID == iRunState)
        pRunState->Publish();
    else
        pRunState->OnSetID(iRunState);
}

void ApplicationPavo::onHoldTab(KitObject* pSender)
{
    if (pSender == ScreenLockToggle.get())
    {
        if (ScreenLockToggle->Value == 99)
            return;
        consumeUint(ScreenLockToggle);
    }
    // Held, the key repeats: one toggle per hold.
    else if (TabKeyHandler->Repetition != 1)
        return;
    DeviceDeviceClass* pDevice = device();
    const bool bLock = !pDevice->isTouchScreenLocked();
    pDevice->TouchScreenLock(bLock);
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(bLock ? kScreenLockPopup : kScreenUnlockPopup);
}

void ApplicationPavo::ShutDownRequest(KitObject* /*pSender*/)
{
    if (ShutDownRequestValue->Value == 99)
        return;
    consumeUint(ShutDownRequestValue);
    if (device()->isTouchScreenLocked())
        ShowLockedScreen();
    else
        EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kShutDownPopup);
}

void ApplicationPavo::onShowWorkingMessage(KitObject* /*pSender*/)
{
    followWorkingMessage(ShowWorkingMessage, true);
}

void ApplicationPavo::onHideWorkingMessage(KitObject* /*pSender*/)
{
    followWorkingMessage(HideWorkingMessage, false);
}

void ApplicationPavo::ReplyToUserInteractionReq(KitObject* pSender)
{
    answerUserInteraction(pSender, UserInteraction);
}

void ApplicationPavo::onChangeLanguage(KitObject* /*pSender*/)
{
    const int32_t iLanguage = Language->ID;
    KitSetLanguage(iLanguage > 0 && iLanguage < kLanguageCount ? iLanguage : 0);
}

void ApplicationPavo::onHoldUser0(KitObject* pSender)
{
    // Held, the chord repeats: one shot per hold.
    if (ScreenShotKeyHandler->Repetition == 1)
        RequestScreenShot(pSender);
}

void ApplicationPavo::RequestScreenShot(KitObject* /*pSender*/)
{
    ScreenShotTimer->OnSetEnabled(true);
}

void ApplicationPavo::MakeScreenShot(KitObject* /*pSender*/)
{
    // 0 and 1 alternate on the wire; the 99 left behind makes the next
    // request a change even when the system service kept the last value.
    ScreenShot->OnSetValue(ScreenShot->Value == 0 ? 1 : 0);
    ScreenShotTimer->OnSetEnabled(false);
    consumeUint(ScreenShot);
}

void ApplicationPavo::startVideo(KitObject* /*pSender*/)
{
    Video = true;
    FrameTimer->OnSetEnabled(true);
}

void ApplicationPavo::StopVideo(KitObject* /*pSender*/)
{
    Video = false;
}

void ApplicationPavo::MakeFrame(KitObject* /*pSender*/)
{
    if (ScreenShot->Value == 1)
        ScreenShot->Publish();
    else
        ScreenShot->OnSetValue(1);
    if (!Video)
        FrameTimer->OnSetEnabled(false);
}

void ApplicationPavo::OnTabEsc(KitObject* /*pSender*/)
{
    RestartTimer->OnSetEnabled(false);
    if (RestartKeyHandler->Down)
        RestartTimer->OnSetEnabled(true);
}

void ApplicationPavo::OnKillUiTimer(KitObject* /*pSender*/)
{
    auto* pOverlay = KitNew<PopupsStartingMessageOverlay>();
    pOverlay->OnSetBounds(EwNewRect(0, 0, Bounds.Point2.X - Bounds.Point1.X, Bounds.Point2.Y - Bounds.Point1.Y));
    pOverlay->OnSetText(KitString("Restarting UI..."));
    Add(pOverlay, 0);
    // Posted: the overlay is drawn before the loops end.
    DeviceDeviceClass* pDevice = device();
    EwPostSignal(KitSlot(pDevice, &DeviceDeviceClass::GlobalShutdown), this);
}

void ApplicationPavo::onQM(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kQuickMenuPopup);
}

void ApplicationPavo::onMM(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kMainMenuPopup);
}

void ApplicationPavo::onWM(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kWorkingMessagePopup);
}
