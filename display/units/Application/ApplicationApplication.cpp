/*
 * Runs the root of the display: it builds the layers, routes keys and touches, and swaps the frame
 * that carries the current screen. Start-up puts a black overlay over everything until a screen is
 * known, and onUpAndRunning takes it off and starts the idle timing. Input passes a filter for
 * lock and dark display before it is dispatched, and ownership of the input, kept in the device as
 * InputControlState, gates most of the key, touch and backlight handling. Values from the
 * measurement program arrive through observed parameter objects, several of which are set back to
 * 99 so that a repeated value counts as new. One flag, m_bRebuild, forces a new frame even when
 * its class stays the same.
 */
#include "Application/ApplicationApplication.h"

#include "Application/ApplicationContentContainer.h"
#include "Components/ComponentsChart.h"
#include "Components/ComponentsScreenLock.h"
#include "Device/Device.h"
#include "Device/DeviceBuild.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Popups/PopupsPopupContainer.h"
#include "Popups/PopupsStatus.h"
#include "ShadowFrameBuffer.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

#include <iterator>

namespace
{
DeviceDeviceClass* device()
{
    return EwGetAutoObject(DeviceDevice);
}

struct SScreenKind
{
    int32_t Type;
    int32_t MeasFunction;
    int32_t SubMeasFunction;
};

// Looks the id up in a temporary enumeration object, so no shared screen object changes. If none
// can be created, type 9 falls into the default branch of containerClassOf and function 4 matches
// none of its cases.
SScreenKind screenKind(int32_t iScreen)
{
    const KitRef<EnumsE_SCREENS> screen = KitNew<EnumsE_SCREENS>();
    if (!screen)
        return {9, 4, 4};
    screen->OnSetID(iScreen);
    return {screen->OnGetScreenType(), screen->OnGetMeasFunction(), screen->OnGetSubMeasFunction()};
}

void consumeEnum(ParameterTypeEnum* pObject)
{
    ApplicationConsumeValue(pObject);
}
}  // namespace

KitObject* ApplicationApplication::HandleEvent(CoreEvent* pEvent)
{
    // The background colour is a variant that depends on the styles, so it is fetched again when
    // they change. The event still goes on to the base class.
    if (auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent); pStyles && pStyles->OldStyles != pStyles->NewStyles)
        Background->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    return CoreRoot::HandleEvent(pEvent);
}

void ApplicationApplication::onScreenFocusSelect(KitObject* /*pSender*/)
{
    // Screen, focus, select, popup: a popup asked for with a tab finds the
    // screen it belongs to in place.
    if (!applyScreenFocusSelect())
        return;
    applyReceivedPopup(device()->PopupSignal);
}

void ApplicationApplication::updateScreen(KitObject* /*pSender*/)
{
    if (ContentContainer)
        OnSetFocus(ContentContainer);
}

ApplicationSlaveView::ApplicationSlaveView()
{
    Handle = SlaveView_GetHandle();
}

void ApplicationSlaveView::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    if (!SlaveView_IsAlive())
        return;
    // Bounds are relative to the owner; adding the offset gives the position on the canvas, which
    // is what the clip rectangle is compared with.
    KitRect dst = Bounds;
    dst.Point1.X += offset.X;
    dst.Point1.Y += offset.Y;
    dst.Point2.X += offset.X;
    dst.Point2.Y += offset.Y;
    SlaveView_Draw(pCanvas, clip, dst, KitPoint{0, 0}, KitColors(KitColor::FromWord(0xFFFFFFFF)).WithOpacity(iOpacity), bBlend);
}

void ApplicationSlaveView::UpdateSlave(KitObject* /*pSender*/)
{
    // A slave that stopped keeps its last frame in the shared object: only
    // a redraw takes it off the screen.
    const bool bAlive = SlaveView_IsAlive();
    if (bAlive != ShownAlive)
    {
        ShownAlive = bAlive;
        InvalidateOwnArea();
    }
    if (!bAlive)
        return;
    // The area is relative to the view. With the view's corner at (100,20), an area of
    // (10,5)-(30,15) invalidates (110,25)-(130,35) in the owner. An empty area causes no redraw.
    const KitRect area = SlaveView_GetUpdateArea(nullptr);
    if (area.Point1.X < area.Point2.X && area.Point1.Y < area.Point2.Y && Owner())
        Owner()->InvalidateArea(EwNewRect(Bounds.Point1.X + area.Point1.X, Bounds.Point1.Y + area.Point1.Y, Bounds.Point1.X + area.Point2.X,
                                          Bounds.Point1.Y + area.Point2.Y));
}

void ApplicationSlaveView::Expand()
{
    // Activates only an inactive view, so a repeated hand-over of the input does not activate it
    // twice. Collapse mirrors this test.
    if (!SlaveView_IsActive())
        SlaveView_Activate();
    OnSetBounds(Owner() ? Owner()->Bounds : EwNewRect(0, 0, 480, 800));
    InvalidateOwnArea();
}

void ApplicationSlaveView::Collapse()
{
    if (SlaveView_IsActive())
        SlaveView_Deactivate();
    OnSetBounds(kSlaveStrip);
    InvalidateOwnArea();
}

namespace
{
constexpr int32_t kStartKey = 50;
constexpr int32_t kStopKey = 53;
constexpr int32_t kScreenShotChord = 85;
constexpr int32_t kRestartChord = 86;
constexpr int32_t kRestartHoldMs = 10000;
constexpr int32_t kLanguageCount = 7;   // English 0, German 1 .. Korean 6
constexpr uint32_t kExtendedPrecisionStyle = 8;
constexpr uint32_t kDecimalCommaStyle = 16;
constexpr int32_t kScreenFocusRepeatMs = 1000;
constexpr int32_t kTabKey = 152;
constexpr uint16_t kScreenLockPopup = 2;
constexpr uint16_t kScreenUnlockPopup = 3;
constexpr int32_t kRunStateStop = 0;
constexpr int32_t kRunStateStart = 1;
// The idle times of DISPLAY_OFF_TIME_VALUE, in ms; NEVER (6) has none.
constexpr int32_t kaiScreenOffMs[] = {5000, 30000, 60000, 300000, 600000, 3600000};
constexpr int32_t kDisplayOffNever = 6;
// INPUT_CONTROL_STATUS: the measurement display has the input.
constexpr uint32_t kInputControlMf = 0;

// 99, this root's "not received" mark, set without sending or telling
// anyone: the next value from the measurement program is a change.
void consumeUint(ParameterTypeUint32* pObject)
{
    // Both locks are set before the value and released in reverse order after it. Without them,
    // the mark itself would be sent out and would call the observers.
    pObject->lockSending();
    pObject->lockLocalUpdate();
    pObject->OnSetValue(99);
    pObject->unlockLocalUpdate();
    pObject->unlockSending();
}

// The input-control object of the enumerations once they have it; until
// then an untyped enumeration object on the parameter's id, held by the root.
ParameterTypeEnum* inputControlStatus()
{
    if (auto* pObject = EwCastObject<ParameterTypeEnum>(ParametersObjectByName("INPUT_CONTROL_STATUS")))
        return pObject;
    auto* pObject = KitNew<ParameterTypeEnum>();
    if (const SParametersRow* pRow = ParametersRowByName("INPUT_CONTROL_STATUS"))
        pObject->OnSetPid(pRow->Pid);
    return pObject;
}
}  // namespace

// Creates the layers from back to front and then the handlers, timers and parameter observers. The
// overlay is added last, so it covers all that was added before it.
CoreRoot* ApplicationApplication::Initialize(KitPoint size)
{
    CoreRoot::Initialize(size);
    Background = KitNew<ViewsRectangle>();
    Background->OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    Background->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    Add(Background, 0);
    initializeHandshake();
    // The frames go behind the popup container, and the system display's
    // strip, expanded, covers both.
    PopupContainer = KitNew<PopupsPopupContainer>();
    PopupContainer->OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    PopupContainer->OnSetEnabled(false);
    Add(PopupContainer, 0);
    SlaveView = KitNew<ApplicationSlaveView>();
    SlaveView->OnSetBounds(kSlaveStrip);
    Add(SlaveView, 0);
    InputControlStatus = inputControlStatus();
    // Marked as not received before the observer is attached, so a value left in the object is not
    // taken for a message and the first one received is a change.
    consumeEnum(InputControlStatus);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onInputControlStatus), InputControlStatus, 0);

    PopupManager = EwGetAutoObject(UtilsPopupManager_MF_TA);
    PopupManager->PopupContainer = PopupContainer;
    ScreenManager = EwGetAutoObject(UtilsScreenManager);
    // The strip where the system display's status bar shows, right of its
    // clock's corner: a wipe there asks for the quick menu.
    QuickMenuStrip = KitNew<CoreWipeTouchHandler>();
    QuickMenuStrip->OnSetBounds(EwNewRect(45, 0, size.X, 40));
    QuickMenuStrip->OnLeft = QuickMenuStrip->OnRight = QuickMenuStrip->OnDown =
        KitSlot(this, &ApplicationApplication::openQuickMenu);
    // Behind the popup container but in front of the frames, which updateContentContainer also
    // inserts directly behind that container.
    AddBehind(QuickMenuStrip, PopupContainer);
    UserInteraction = EwGetAutoObject(ParametersWAS_ANY_USER_INTERACTION);
    consumeEnum(UserInteraction);
    LoadedMeasurement = EwGetAutoObject(ParametersLOADED_MEASUREMENT_PATH);
    MeasFunction = EwGetAutoObject(ParametersMEAS_FUNCTION);
    consumeEnum(MeasFunction);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onMeasFunctionChanged), MeasFunction, 0);

    StartKeyHandler = KitNew<CoreKeyPressHandler>();
    StartKeyHandler->OnSetOwner(this);
    StartKeyHandler->Filter = kStartKey;
    // Starting acts on the release of its key, whereas stopping below acts on the press, without
    // waiting for the finger to lift.
    StartKeyHandler->OnRelease = KitSlot(this, &ApplicationApplication::onStartKey);
    StopKeyHandler = KitNew<CoreKeyPressHandler>();
    StopKeyHandler->OnSetOwner(this);
    StopKeyHandler->Filter = kStopKey;
    StopKeyHandler->OnPress = KitSlot(this, &ApplicationApplication::onStopKey);

    ScreenShotKeyHandler = KitNew<CoreKeyPressHandler>();
    ScreenShotKeyHandler->OnSetOwner(this);
    ScreenShotKeyHandler->Filter = kScreenShotChord;
    ScreenShotKeyHandler->OnHold = KitSlot(this, &ApplicationApplication::RequestScreenShot);
    RestartKeyHandler = KitNew<CoreKeyPressHandler>();
    RestartKeyHandler->OnSetOwner(this);
    RestartKeyHandler->Filter = kRestartChord;
    RestartKeyHandler->OnPress = KitSlot(this, &ApplicationApplication::onRestartChord);
    RestartKeyHandler->OnRelease = KitSlot(this, &ApplicationApplication::onRestartChord);
    RestartTimer = KitNew<CoreTimer>();
    // Period 0 with a begin time makes the timer fire once, 10 s after it is enabled, and not
    // repeat.
    RestartTimer->OnSetPeriod(0);
    RestartTimer->OnSetBegin(kRestartHoldMs);
    RestartTimer->OnTrigger = KitSlot(this, &ApplicationApplication::OnKillUiTimer);

    TabKeyHandler = KitNew<CoreKeyPressHandler>();
    TabKeyHandler->OnSetOwner(this);
    TabKeyHandler->Filter = kTabKey;
    TabKeyHandler->OnHold = KitSlot(this, &ApplicationApplication::onHoldTab);
    TabKeyHandler->OnRelease = KitSlot(this, &ApplicationApplication::onTabReleased);
    ScreenLockToggle = EwGetAutoObject(ParametersSCREEN_LOCK_TOGGLE);
    consumeUint(ScreenLockToggle);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onHoldTab), ScreenLockToggle, 0);

    ShowWorkingMessage = EwGetAutoObject(ParametersSHOW_WORKING_MESSAGE);
    consumeUint(ShowWorkingMessage);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onShowWorkingMessage), ShowWorkingMessage, 0);
    HideWorkingMessage = EwGetAutoObject(ParametersHIDE_WORKING_MESSAGE);
    consumeUint(HideWorkingMessage);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onHideWorkingMessage), HideWorkingMessage, 0);

    SynchronisingTimer = KitNew<CoreTimer>();
    SynchronisingTimer->OnSetPeriod(kScreenFocusRepeatMs);
    SynchronisingTimer->OnTrigger = KitSlot(this, &ApplicationApplication::repeatScreenFocusRequest);

    ScreenOffTimer = KitNew<CoreTimer>();
    ScreenOffTimer->OnSetPeriod(0);
    ScreenOffTimer->OnTrigger = KitSlot(this, &ApplicationApplication::turnOffScreen);
    // Kept on until the measurement program says otherwise.
    DisplayOffTime = EwGetAutoObject(ParametersDISPLAY_OFF_TIME_VALUE);
    // The preset goes in under both locks and before the observer is attached, so it is neither
    // sent nor handled as a received setting.
    DisplayOffTime->lockSending();
    DisplayOffTime->lockLocalUpdate();
    DisplayOffTime->OnSetID(kDisplayOffNever);
    DisplayOffTime->unlockLocalUpdate();
    DisplayOffTime->unlockSending();
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::setScreenOffTime), DisplayOffTime, 0);
    RunState = EwGetAutoObject(ParametersUI_RUNSTAT_EVENT);
    ScreenShot = EwGetAutoObject(ParametersSTORE_SCREEN_SHOT);
    Language = EwGetAutoObject(ParametersAPPERANCE_LANGUAGE);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onChangeLanguage), Language, 0);
    ExtendedPrecision = EwGetAutoObject(ParametersSLM_EXTENDED_PRECISION);
    consumeEnum(ExtendedPrecision);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onChangeExtendedPrecision), ExtendedPrecision, 0);
    DecimalSeparator = EwGetAutoObject(ParametersDECIMAL_SEPARATOR);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onChangeDecimalSeperator), DecimalSeparator, 0);
    BacklightOn = EwGetAutoObject(ParametersDISPLAY_BACKLIGHT_ON);
    consumeEnum(BacklightOn);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::updateBacklightOn), BacklightOn, 0);

    // Black until the measurement program names a screen: the frame would
    // otherwise show without a screen.
    StartingOverlay = KitNew<PopupsStartingMessageOverlay>();
    StartingOverlay->OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    showStartingOverlay();
    return this;
}

// Starting is derived from who owns the overlay, not from a flag, so adding or removing the
// overlay is itself the state change.
bool ApplicationApplication::IsStarting() const
{
    return StartingOverlay && StartingOverlay->Owner() == this;
}

void ApplicationApplication::showStartingOverlay()
{
    if (!StartingOverlay || IsStarting())
        return;
    Add(StartingOverlay, 0);
}

// Ends the starting state, at first start and again after requestOwnFirst. The screen is applied
// while the overlay still covers it, so its construction is not seen.
void ApplicationApplication::onUpAndRunning(KitObject* pSender)
{
    onScreenFocusSelect(pSender);
    SynchronisingTimer->OnSetEnabled(false);
    // This method can run again after the measurement program restarts; the flag keeps the two
    // observers from being attached a second time.
    if (!m_bRunningObserved)
    {
        m_bRunningObserved = true;
        EwAttachObjObserver(KitSlot(this, &ApplicationApplication::ReplyToUserInteractionReq), UserInteraction, 0);
        EwAttachObjObserver(KitSlot(this, &ApplicationApplication::MeasurementJustLoaded), LoadedMeasurement, 0);
    }
    // Answers a request that came in before the observer was attached.
    ReplyToUserInteractionReq(this);
    if (IsStarting())
        Remove(StartingOverlay);
    // Must follow the removal of the overlay: while IsStarting is true, setScreenOffTime leaves
    // the timer disabled.
    setScreenOffTime(nullptr);
    // Posted after the observer is in place, so the answer reaches MeasurementJustLoaded.
    EwPostSignal(KitSlot(static_cast<ParameterParameter*>(LoadedMeasurement.get()), &ParameterParameter::delayedParamRequest), this);
}

void ApplicationApplication::ReplyToUserInteractionReq(KitObject* pSender)
{
    answerUserInteraction(pSender, UserInteraction);
}

void ApplicationApplication::MeasurementJustLoaded(KitObject* /*pSender*/)
{
    constexpr uint16_t kLoadMeasurementSuccessPopup = 128;
    // A missing type or type 0 means no measurement is loaded, and no success popup opens.
    if (LoadedMeasurement->Type && LoadedMeasurement->Type->ID != 0)
        EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kLoadMeasurementSuccessPopup);
}

void ApplicationApplication::openQuickMenu(KitObject* /*pSender*/)
{
    EwGetAutoObject(ParametersOPEN_QUICK_MENU)->Publish();
}

bool ApplicationApplication::hasInput() const
{
    return EwGetAutoObject(DeviceDevice)->InputControlState == kInputControlMf;
}

// Restarts the idle time from its beginning, or leaves the timer off. Setting 2 gives 60000 ms;
// setting 6 lies past the six entries of the table, as does any unknown value, and the display
// stays on.
void ApplicationApplication::setScreenOffTime(KitObject* /*pSender*/)
{
    const int32_t iValue = DisplayOffTime->ID;
    const bool bTimed = iValue >= 0 && iValue < static_cast<int32_t>(std::size(kaiScreenOffMs));
    ScreenOffTimer->OnSetEnabled(false);
    if (!bTimed || IsStarting() || !hasInput())
        return;
    ScreenOffTimer->OnSetBegin(kaiScreenOffMs[iValue]);
    ScreenOffTimer->OnSetEnabled(true);
}

// Called for input and when the input comes back to this display: lights the display and counts
// the idle time anew. While the system display has the input, both are left alone.
void ApplicationApplication::retriggerScreenTimer()
{
    if (!hasInput())
        return;
    EwGetAutoObject(DeviceDevice)->BacklightStateSet(true, false);
    setScreenOffTime(nullptr);
}

void ApplicationApplication::turnOffScreen(KitObject* /*pSender*/)
{
    if (hasInput())
        EwGetAutoObject(DeviceDevice)->BacklightStateSet(false, false);
}

void ApplicationApplication::updateBacklightOn(KitObject* /*pSender*/)
{
    const int32_t iValue = BacklightOn->ID;
    if (iValue != 99 && hasInput())
    {
        EwGetAutoObject(DeviceDevice)->BacklightStateSet(iValue == 1, true);
        setScreenOffTime(nullptr);
    }
    // Set back to 99 even when the value was not applied, so the next message is a change although
    // it may carry the same value. A request that comes while the input is elsewhere is thereby
    // dropped, not kept for later.
    consumeEnum(BacklightOn);
}

namespace
{
void setStyleBit(uint32_t u32Bit, bool bSet)
{
    // The two style bits share one word, so the other bits are read and kept. With 8 and 16 both
    // set, the word holds 24; clearing 8 leaves 16 and the decimal comma stays.
    const uint32_t u32Styles = KitGetStyles();
    KitSetStyles(bSet ? (u32Styles | u32Bit) : (u32Styles & ~u32Bit));
}
}  // namespace

void ApplicationApplication::onChangeLanguage(KitObject* /*pSender*/)
{
    const int32_t iLanguage = Language->ID;
    // Ids 1 to 6 pass and everything else becomes English: 6 selects Korean, while 7, 99 and
    // negative values give 0.
    KitSetLanguage(iLanguage > 0 && iLanguage < kLanguageCount ? iLanguage : 0);
}

void ApplicationApplication::onChangeExtendedPrecision(KitObject* /*pSender*/)
{
    setStyleBit(kExtendedPrecisionStyle, ExtendedPrecision->ID == 1);
}

void ApplicationApplication::onChangeDecimalSeperator(KitObject* /*pSender*/)
{
    setStyleBit(kDecimalCommaStyle, DecimalSeparator->ID == 1);
}

// Fires each second while synchronising, until onUpAndRunning stops the timer, so a request sent
// before the measurement program was listening is made up for.
void ApplicationApplication::repeatScreenFocusRequest(KitObject* /*pSender*/)
{
    EwGetAutoObject(DeviceDevice)->ParamRequest(ScreenFocusSelect->Pid);
}

// Serves two sources, told apart by the sender: the held key and the lock parameter. Only the key
// path sets m_bTabHeld, since only there a key release follows that onTabReleased has to swallow.
void ApplicationApplication::onHoldTab(KitObject* pSender)
{
    if (pSender == ScreenLockToggle.get())
    {
        if (ScreenLockToggle->Value == 99)
            return;
        consumeUint(ScreenLockToggle);
    }
    // Held, the key repeats every 750 ms: one toggle per hold.
    else if (TabKeyHandler->Repetition != 1)
        return;
    else
        m_bTabHeld = true;
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    // The new state is the opposite of the current one, so key and parameter can be mixed: a lock
    // by key can be undone by the parameter.
    const bool bLock = !pDevice->isTouchScreenLocked();
    pDevice->TouchScreenLock(bLock);
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(bLock ? kScreenLockPopup : kScreenUnlockPopup);
}

void ApplicationApplication::onTabReleased(KitObject* /*pSender*/)
{
    // The release that ends a hold changes no screen.
    if (m_bTabHeld)
    {
        m_bTabHeld = false;
        return;
    }
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    if (pDevice->isTouchScreenLocked())
    {
        ShowLockedScreen();
        return;
    }
    auto* pFrame = EwCastObject<ApplicationContentContainerDefault>(ContentContainer.get());
    if (PopupManager->IsPopupOpen() || !pFrame)
        return;
    // The tab bar's own provider comes first, so the key steps through the tabs the user sees; the
    // lookup by screen serves a frame whose tab bar has none.
    KitRef<DeviceMenuProvider> provider = pFrame->TabBar.TopMenuProvider;
    if (!provider)
        provider = EwGetAutoObject(DeviceMeasFunctionHelper)->GetMenuProvider(pDevice->Screen);
    if (!provider)
        return;
    const SScreenKind own = screenKind(pDevice->Screen);
    const int32_t iEntries = provider->GetNumbersOfEntries();
    int32_t iSelected = -1;
    for (int32_t i = 0; i < iEntries && iSelected < 0; ++i)
    {
        // OnSetID chooses the entry that the provider's getters then describe, so it has to come
        // before each group of reads.
        provider->OnSetID(i);
        if (provider->OnGetScreen() == pDevice->Screen)
            iSelected = i;
    }
    // Cyclically after the selected tab; back at it, nothing changes.
    for (int32_t iStep = 1; iStep < iEntries; ++iStep)
    {
        // With 4 entries and tab 2 selected, the steps try 3, 0 and 1. If the screen is not among
        // the entries, iSelected is -1 and the first try is entry 0; adding iEntries keeps the
        // index from going negative.
        provider->OnSetID((iSelected + iStep + iEntries) % iEntries);
        if (provider->OnGetDisable() != 0)
            continue;
        const int32_t iScreen = provider->OnGetScreen();
        const SScreenKind entry = screenKind(iScreen);
        // Accepts a tab only if it is a type 0 or 1 screen of the running measurement function and
        // shares the sub-function of the present screen, so the key does not lead out of the
        // measurement.
        if (entry.MeasFunction == MeasFunction->ID && (entry.Type == 0 || entry.Type == 1) &&
            entry.SubMeasFunction == own.SubMeasFunction)
        {
            pDevice->OnSetScreen(static_cast<uint8_t>(iScreen));
            return;
        }
    }
}

// Shows the lock hint, creating it at first use. It is added only when this root does not own it
// yet, while the animation starts anew at each call. On a dark display nothing is shown.
void ApplicationApplication::ShowLockedScreen()
{
    if (!EwGetAutoObject(DeviceDevice)->isBacklightOn())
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

void ApplicationApplication::onMeasFunctionChanged(KitObject* /*pSender*/)
{
    const int32_t iFunction = MeasFunction->ID;
    // The screen row names its own function when it is built: that is no
    // change of function.
    if (iFunction == 99 || iFunction == screenKind(device()->CurrentScreen).MeasFunction)
        return;
    // Frames of two functions can have the same class, for example the default one, so the flag
    // makes updateContentContainer build a new frame regardless. The screen itself is requested
    // again and comes back through the usual path.
    m_bRebuild = true;
    device()->ParamRequest(ScreenFocusSelect->Pid);
}

void ApplicationApplication::onShowWorkingMessage(KitObject* /*pSender*/)
{
    followWorkingMessage(ShowWorkingMessage, true);
}

void ApplicationApplication::onHideWorkingMessage(KitObject* /*pSender*/)
{
    followWorkingMessage(HideWorkingMessage, false);
}

void ApplicationApplication::RequestScreenShot(KitObject* /*pSender*/)
{
    // Held, the chord repeats every 750 ms: one shot per hold.
    if (!hasInput() || ScreenShotKeyHandler->Repetition != 1)
        return;
    // Flips between 0 and 1 so that each shot changes the value: the setting 1 goes to 0 and any
    // other value goes to 1.
    ScreenShot->OnSetValue(ScreenShot->Value == 1 ? 0 : 1);
}

// Bound to both press and release. Disabling first means a release within the 10 s cancels the
// restart and a new press starts the full time again.
void ApplicationApplication::onRestartChord(KitObject* /*pSender*/)
{
    RestartTimer->OnSetEnabled(false);
    if (RestartKeyHandler->Down)
        RestartTimer->OnSetEnabled(true);
}

void ApplicationApplication::OnKillUiTimer(KitObject* /*pSender*/)
{
    // A new overlay: the start-up one may be shown already.
    auto* pOverlay = KitNew<PopupsStartingMessageOverlay>();
    pOverlay->OnSetBounds(EwNewRect(0, 0, Bounds.Point2.X - Bounds.Point1.X, Bounds.Point2.Y - Bounds.Point1.Y));
    pOverlay->OnSetText(KitString("Restarting UI..."));
    Add(pOverlay, 0);
    // Posted: the overlay is drawn before the loops end.
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    EwPostSignal(KitSlot(pDevice, &DeviceDeviceClass::GlobalShutdown), this);
}

// Decides whether an event ends here, in a fixed order: lock, then dark display, then the release
// belonging to a waking press. A locked event returns before the idle timer is touched, so it does
// not light the display.
bool ApplicationApplication::consumedBeforeDispatch(bool bDown, int32_t iKey)
{
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    // Locked, only the next-screen key, which unlocks, gets through.
    if (iKey != kTabKey && pDevice->isTouchScreenLocked())
    {
        if (bDown)
            ShowLockedScreen();
        return true;
    }
    // Read before the retrigger, which lights the display; read after it, the waking key could no
    // longer be recognised.
    const bool bWasOn = pDevice->isBacklightOn();
    retriggerScreenTimer();
    // The key that woke the display, and its release, do nothing else.
    if (!bWasOn)
    {
        // Remembers a waking press so its release is swallowed too: if key 53 wakes the display,
        // its release arrives with the display lit and would otherwise be dispatched. A waking
        // release has no second half, so 0 is stored. A touch is remembered as -1.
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

bool ApplicationApplication::DriveKeyboardHitting(int32_t iCode, char16_t charCode, bool bDown)
{
    // The system display reads the keys itself while it has the input.
    if (!hasInput())
        return CoreRoot::DriveKeyboardHitting(iCode, charCode, bDown);
    if (consumedBeforeDispatch(bDown, iCode))
        return true;
    const bool bTaken = CoreRoot::DriveKeyboardHitting(iCode, charCode, bDown);
    // Only input that some handler took counts as user interaction; a touch on an empty place does
    // not.
    if (bTaken)
        EwGetAutoObject(DeviceDevice)->OnSetUserInteracted(true);
    return bTaken;
}

bool ApplicationApplication::DriveMultiTouchHitting(bool bDown, int32_t iFinger, KitPoint pos)
{
    if (!hasInput())
        return CoreRoot::DriveMultiTouchHitting(bDown, iFinger, pos);
    // A touch is no key: no key of its own to pass a lock.
    if (consumedBeforeDispatch(bDown, -1))
        return true;
    const bool bTaken = CoreRoot::DriveMultiTouchHitting(bDown, iFinger, pos);
    if (bTaken)
        EwGetAutoObject(DeviceDevice)->OnSetUserInteracted(true);
    return bTaken;
}

void ApplicationApplication::onStartKey(KitObject* /*pSender*/)
{
    pressStartStop(kRunStateStart);
}

void ApplicationApplication::onStopKey(KitObject* /*pSender*/)
{
    pressStartStop(kRunStateStop);
}

// An open popup blocks both keys, except one of the cycles and positions class. If that class is
// not set or the popup has no data, the key is blocked as well.
void ApplicationApplication::pressStartStop(int32_t iRunState)
{
    UtilsPopupManagerClass* pPopups = PopupManager;
    if (pPopups->IsPopupOpen())
    {
        const UtilsPopupData* pData = pPopups->GetCurrentPopupData();
        if (!ComponentsCyclesPositionsPopupClass || !pData || pData->PopupClass != ComponentsCyclesPositionsPopupClass)
            return;
    }
    ParameterTypeEnum* pRunState = RunState;
    // A second start while the first is held must still reach the
    // measurement program: it may have refused the first.
    if (pRunState->ID == iRunState)
        pRunState->Publish();
    else
        pRunState->OnSetID(iRunState);
}

// Returns the display to its starting state and asks for its values again. The overlay goes on
// first, so closing the popups is not seen; onUpAndRunning later ends this state and stops the
// timer started here.
void ApplicationApplication::requestOwnFirst()
{
    showStartingOverlay();
    SynchronisingTimer->StartTimer();
    // Applied again even when the restarted program reports the held value.
    consumeEnum(ExtendedPrecision);
    consumeEnum(MeasFunction);
    UtilsPopupManagerClass* pPopups = PopupManager;
    // Each close takes the top one; a popup that would not go must not
    // hold the loop.
    for (int i = 0; i < 64 && pPopups->IsPopupOpen(); ++i)
        pPopups->ClosePopup(nullptr);
    if (const SParametersRow* pRow = ParametersRowByName("INPUT_CONTROL_STATUS"))
        EwGetAutoObject(DeviceDevice)->ParamRequest(pRow->Pid);
}

void ApplicationApplication::onInputControlStatus(KitObject* /*pSender*/)
{
    const int32_t iState = InputControlStatus->ID;
    // 99 is this root's own "not received" mark: nobody handed the input on.
    if (iState == 99)
        return;
    // Stored before anything else, because retriggerScreenTimer below asks hasInput, which reads
    // this field; with the old value it would return at once when the input comes back.
    EwGetAutoObject(DeviceDevice)->InputControlState = static_cast<uint32_t>(iState);
    if (iState == 1)
    {
        SlaveView->Expand();
        // The idle time belongs to the display that has the input, so the timer must not darken
        // the screen while the system display is in use.
        ScreenOffTimer->OnSetEnabled(false);
        QuickMenuStrip->Enabled = false;
    }
    else
    {
        SlaveView->Collapse();
        retriggerScreenTimer();
        QuickMenuStrip->Enabled = true;
    }
    consumeEnum(InputControlStatus);
}

namespace
{
constexpr int32_t kTabBarSelectFirst = 10;
constexpr int32_t kTabBarSelectLast = 19;
constexpr int32_t kScreenSelectFirst = 50;
constexpr int32_t kScreenSelectLast = 179;
constexpr int32_t kPopupSelectFirst = 180;
constexpr int32_t kPopupSelectLast = 254;

// The frame a screen id calls for; null: the present one stays.
const KitClass* containerClassOf(const SScreenKind& kind, bool& bFresh)
{
    bFresh = false;
    switch (kind.Type)
    {
    case 0:
    case 1:
        switch (kind.MeasFunction)
        {
        case 0: return ApplicationContentContainerWithSLMControlBar::Class();
        case 1: return ApplicationContentContainerWithSIControlbar::Class();
        case 2: return ApplicationContentContainerWithRT60ControlBar::Class();
        case 3: return ApplicationContentContainerWithSTIPAControlBar::Class();
        default: return nullptr;
        }
    case 2:
        // The sound-insulation overview always gets a newly built frame of
        // its function.
        if (kind.MeasFunction == 1)
        {
            bFresh = true;
            return ApplicationContentContainerWithSIControlbar::Class();
        }
        return ApplicationContentContainerDefault::Class();
    case 3: return ApplicationContentContainerMeasFunctionSettings::Class();
    case 4:
    case 5: return ApplicationContentContainerSettings::Class();
    case 8: return ApplicationContentContainerOnboard::Class();
    default: return ApplicationContentContainerDefault::Class();
    }
}
}  // namespace

// Makes sure the right frame is in place and then opens the screen in it. A null class keeps the
// present frame; if there is none yet, nothing can be opened and the call ends with a trace.
void ApplicationApplication::updateCurrentScreenContainer(KitObject* /*pSender*/)
{
    const int32_t iScreen = device()->CurrentScreen;
    bool bFresh = false;
    const KitClass* pClass = containerClassOf(screenKind(iScreen), bFresh);
    if (bFresh)
        m_bRebuild = true;
    if (pClass)
        updateContentContainer(pClass);
    if (!ContentContainer)
    {
        EwTrace("ERROR: ContentContainer is null.");
        return;
    }
    ContentContainer->OpenContent(iScreen);
}

void ApplicationApplication::updateContentContainer(const KitClass* pClass)
{
    if (ContentContainer && ContentContainer->GetClass() == pClass && !m_bRebuild)
        return;
    auto* pContainer = EwCastObject<ApplicationContentContainer>(EwNewObjectIndirect(pClass, 0));
    if (!pContainer)
        return;
    // Cleared only once a new frame exists, so a failed creation keeps both the old frame and the
    // wish for a new one.
    m_bRebuild = false;
    UtilsScreenManagerClass* pScreens = ScreenManager;
    // The screen goes with its frame.
    pScreens->CloseScreen();
    if (ContentContainer)
    {
        // The outgoing frame loses its select slot before it is removed, so it can no longer
        // report selections to its receiver.
        ContentContainer->OnSetOnSelect(KitSlot());
        Remove(ContentContainer);
    }
    ContentContainer = pContainer;
    pContainer->OnSetBounds(EwNewRect(0, 0, 480, 800));
    AddBehind(pContainer, PopupContainer);
    // The screen manager holds a plain pointer into the frame; left on the old frame, it would
    // open the next screen in a container that is no longer shown.
    pScreens->ScreenContainer = &pContainer->ScreenContainer;
    OnSetFocus(pContainer);
}

// Splits one number range among three receivers: 10 to 19 for the tab bar, 50 to 179 for the
// current screen and 180 to 254 for the open popup. Values outside these ranges, and values whose
// receiver is not there, end in a trace.
void ApplicationApplication::updateSelect(KitObject* /*pSender*/)
{
    const int32_t iSelect = device()->Select;
    // 0 selects nothing.
    if (iSelect == 0)
        return;
    if (iSelect >= kPopupSelectFirst && iSelect <= kPopupSelectLast)
    {
        if (UtilsPopup* pPopup = PopupManager->GetCurrentPopup())
            pPopup->OnSetSelect(iSelect);
        else
            EwTrace("Expecting an Opened Popup, but no Popup is opened");
        return;
    }
    if (iSelect >= kScreenSelectFirst && iSelect <= kScreenSelectLast)
    {
        if (UtilsScreenView* pScreen = EwGetAutoObject(UtilsScreenManager)->GetCurrentScreen())
        {
            pScreen->OnSetSelect(iSelect);
            return;
        }
    }
    else if (iSelect >= kTabBarSelectFirst && iSelect <= kTabBarSelectLast)
    {
        if (auto* pFrame = EwCastObject<ApplicationContentContainerDefault>(ContentContainer.get()))
        {
            // The tab bar counts its tabs from the first value.
            pFrame->TabBar.OnSetSelectedItem(iSelect - kTabBarSelectFirst);
            return;
        }
    }
    EwTrace("Could not find a corresponding View Value for ID: %i", iSelect);
}
