/*
 * Builds the level meter's bar and keeps it in step with the run state, the overload value and the
 * global state words. Parameter updates only work out which parts blink and set their resting
 * look; TimeCallback, driven by the device's shared toggle, then flips just those parts. Button
 * presses publish parameters or open popups and leave the run state alone, so the bar changes when
 * the answer comes back through RUN_STATUS. Which buttons are hidden or disabled is left to the
 * condition numbers given to them.
 */
#include "Application/ApplicationControlBarSLM.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMarkers.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

namespace
{
constexpr int32_t kLeftMiddle = KitTextAlignLeft | KitTextAlignVertCenter;   // 17
constexpr int32_t kCentred = KitTextAlignHorzCenter | KitTextAlignVertCenter; // 18

// Global-state conditions (bit n of the words as condition n * 4, +2
// disables instead of hiding, +1 holds while the bit is clear).
constexpr uint32_t kHiddenWhileSeries = 72;          // A18 set
// Worked out: bit 18 gives 18 * 4 = 72, and +1 makes it hold while the bit is clear. The B words
// count on from 32, so B1 is bit 33 and 33 * 4 + 2 = 134 disables while it is set.
constexpr uint32_t kHiddenWithoutSeries = 73;        // A18 clear
constexpr uint32_t kDisabledWhileSeries = 74;        // A18 set
constexpr uint32_t kDisabledWithoutSeries = 75;      // A18 clear
constexpr uint32_t kDisabledWhileRunning = 134;      // B1 set
constexpr uint32_t kHiddenWhileAutoSave = 136;       // B2 set
constexpr uint32_t kDisabledWhileAutoSave = 138;     // B2 set
constexpr uint32_t kDisabledWhileInvalid = 142;      // B3 set
constexpr uint32_t kHiddenWithoutMarkers = 189;      // B15 clear
constexpr uint32_t kDisabledWithoutMarkers = 191;    // B15 clear
// A plain mask tested against GlobalStateA, not a condition number; it must not be put into a
// GlobalState field.
constexpr uint32_t kSeriesActiveBit = 1u << 16;      // A16

KitPropRef<bool> toggleRef()
{
    return KitPropRef<bool>(EwGetAutoObject(DeviceDevice), &DeviceDeviceClass::OnGetTimeDrivenToggle);
}
}  // namespace

void ApplicationControlBarSLM::setUpTimeView(ComponentsTimerWithStructuredTimeParameter& view, KitRect bounds)
{
    view.OnSetBounds(bounds);
    view.OnSetLayout(20);
    view.OnSetAppearance(EwGetAutoObject(ConfigsTimerConfig));
    view.OnSetParameter(EwGetAutoObject(ParametersSLM_UI_TIMER_VAL));
    // "00:00:00" in the style's 28 px face is 126 px wide here; centred in
    // the view's 96 px it loses the seconds' last digit, so the running time
    // never shows. 20 px is the largest face whose six digits and two colons
    // fit.
    view.OnSetFont(KitLoadFont(ResFontT7));
}

void ApplicationControlBarSLM::setUpOverloadViewer(ComponentsGenericEnumViewer& viewer, KitRect bounds)
{
    viewer.OnSetBounds(bounds);
    // Hidden until an overload value arrives; UpdateParameterData2 decides from then on.
    viewer.OnSetVisible(false);
    viewer.OnSetLabel(KitString("OVR"));
    viewer.OnSetAlignment(kCentred);
    viewer.OnSetTextDirectionVertical(true);
    viewer.OnSetAppearance(EwGetAutoObject(ConfigsButtonConfig_OVR));
}

// Both buttons fill the same rectangle and read the same two parameters. They can share the place
// because A18 parts them: the series button is hidden while it is clear, the save button while it
// is set. The save button's conditions are set by the caller, the series button's here.
void ApplicationControlBarSLM::setUpSeriesAndSave(ComponentsEnumButton& series, ComponentsEnumButton& save, KitRect bounds)
{
    for (ComponentsEnumButton* pButton : {&series, &save})
    {
        pButton->OnSetBounds(bounds);
        pButton->OnSetAlignment(kCentred);
        pButton->OnSetAppearance(EwGetAutoObject(ConfigsStartActionButtonInHeaderConfig));
        pButton->OnSetParameter(EwGetAutoObject(ParametersSAVE_BUTTON_STATE));
        pButton->OnSetParameter1(EwGetAutoObject(ParametersSAVE_BUTTON_SUBTITLE_STATE));
    }
    // Hiding and disabling are separate conditions, so A18 is named twice: once to take the button
    // away, once to stop it acting.
    series.GlobalState0 = kDisabledWithoutSeries;
    series.GlobalState1 = kDisabledWhileRunning;
    series.GlobalState2 = kHiddenWithoutSeries;
    save.OnSetIcon(KitLoadBitmap(ResSaveButtonIcons));
    save.IconMask = 3;   // the save icon for SAVE and SAVE_DATA_AVAILABLE
}

// The focused look serves as the mark of an active series. It is read from the device's state
// word, so it has to be called again whenever the global state changes.
void ApplicationControlBarSLM::showSeriesActive(ComponentsEnumButton& series)
{
    series.OnSetFocused((EwGetAutoObject(DeviceDevice)->GlobalStateA & kSeriesActiveBit) != 0);
}

void ApplicationControlBarSLM::publishSave()
{
    // Published without setting a value: the message itself is the press, so repeated presses each
    // go out.
    EwGetAutoObject(ParametersSAVE_BUTTON_PRESSED)->Publish();
}

void ApplicationControlBarSLM::publishSeriesPress()
{
    EwGetAutoObject(ParametersMEAS_SERIES_BTN_PRESS_EVT)->Publish();
}

ApplicationControlBarSLM::ApplicationControlBarSLM()
{
    OnSetBounds(EwNewRect(0, 0, 480, 90));

    Background.OnSetBounds(EwNewRect(0, 0, 480, 90));
    Background.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
    Add(&Background, 0);

    setUpTimeView(TimeView, EwNewRect(20, 40, 116, 80));
    Add(&TimeView, 0);

    StatusOutline.OnSetBounds(EwNewRect(20, 10, 175, 50));
    StatusOutline.OnSetFormation(3);
    Add(&StatusOutline, 0);

    // The scheduler's states only; no bitmap of its own yet, so it shows as
    // an empty place the status text moves beside.
    ScheduleIcon.OnSetBounds(EwNewRect(20, 10, 44, 50));
    ScheduleIcon.OnSetAlignment(kLeftMiddle);
    // Starts embedded but not visible; UpdateParameterData1 changes only the visible bit, and the
    // embedding stays.
    ScheduleIcon.ChangeViewState(KitViewStateEmbedded, KitViewStateVisible);
    Add(&ScheduleIcon, 0);

    RunStatusViewer.OnSetBounds(EwNewRect(44, 10, 179, 50));
    RunStatusViewer.OnSetEmbedded(true);
    RunStatusViewer.OnSetAlignment(kLeftMiddle);
    RunStatusViewer.OnSetAppearance(EwGetAutoObject(ConfigsHighlightButtonConfig));
    RunStatusViewer.OnSetParameter(EwGetAutoObject(ParametersRUN_STATUS));
    Add(&RunStatusViewer, 0);

    PauseButton.OnSetBounds(EwNewRect(400, 15, 460, 75));
    PauseButton.OnSetAppearance(EwGetAutoObject(ConfigsPauseButtonConfig));
    PauseButton.OnSetIcon(KitLoadBitmap(ResPauseButton));
    PauseButton.OnSetIconFrameNumber(0);
    PauseButton.OnActivate = KitSlot(this, &ApplicationControlBarSLM::onPause);
    Add(&PauseButton, 0);

    // The viewer reads "OVR" whatever the enumeration's own text; the bar
    // shows and hides it by the overload value.
    setUpOverloadViewer(OverloadViewer, EwNewRect(313, 0, 333, 90));
    Add(&OverloadViewer, 0);

    MarkerButton.OnSetBounds(EwNewRect(340, 15, 400, 75));
    MarkerButton.OnSetAppearance(EwGetAutoObject(ConfigsSetMarkerButtonConfig));
    MarkerButton.OnSetIcon(KitLoadBitmap(ResPauseButton));
    // Pause and marker share one bitmap, frame 0 for pause and frame 1 for the marker.
    MarkerButton.OnSetIconFrameNumber(1);
    // The marker can be used only with A18 clear and B15 set; either one failing both hides and
    // disables it.
    MarkerButton.GlobalState0 = kHiddenWhileSeries;
    MarkerButton.GlobalState1 = kDisabledWhileSeries;
    MarkerButton.GlobalState2 = kHiddenWithoutMarkers;
    MarkerButton.GlobalState3 = kDisabledWithoutMarkers;
    MarkerButton.OnActivate = KitSlot(this, &ApplicationControlBarSLM::onMarkerPopup);
    Add(&MarkerButton, 0);

    TimerButton.OnSetBounds(EwNewRect(0, 0, 140, 90));
    TimerButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    TimerButton.OnActivate = KitSlot(this, &ApplicationControlBarSLM::onTimerSet);
    // Over the time, the status and the mode icon: a tap there sets the
    // timer.
    Add(&TimerButton, 0);
    setUpSeriesAndSave(SeriesButton, SaveButton, EwNewRect(175, 18, 305, 73));
    SeriesButton.OnActivate = KitSlot(this, &ApplicationControlBarSLM::onStartMesSeriesButtonPressed);
    Add(&SeriesButton, 0);

    // Shown only while A18 and B2 are both clear. B3 and B1 disable the button but leave it in
    // view.
    SaveButton.GlobalState0 = kDisabledWhileAutoSave;
    SaveButton.GlobalState1 = kDisabledWhileSeries;
    SaveButton.GlobalState2 = kHiddenWhileAutoSave;
    SaveButton.GlobalState3 = kHiddenWhileSeries;
    SaveButton.GlobalState4 = kDisabledWhileInvalid;
    SaveButton.GlobalState5 = kDisabledWhileRunning;
    SaveButton.OnActivate = KitSlot(this, &ApplicationControlBarSLM::onSave);
    Add(&SaveButton, 0);

    TimerModeIcon.OnSetBounds(EwNewRect(120, 45, 150, 75));
    TimerModeIcon.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    TimerModeIcon.OnSetIconColor(EwGetVariantOfColor(ResColorBarText));
    TimerModeIcon.Image.OnSetBitmap(KitLoadBitmap(ResTimerModeIcon));
    TimerModeIcon.OnSetParameter(EwGetAutoObject(ParametersSLM_TIMER_MODE));
    Add(&TimerModeIcon, 0);

    // Parameter1 is what UpdateParameterData1 reads, Parameter2 what UpdateParameterData2 reads;
    // exchanged, both casts would fail and the bar would stop following either value.
    OnSetParameter1(EwGetAutoObject(ParametersRUN_STATUS));
    OnSetParameter2(EwGetAutoObject(ParametersMEASUREMENT_OVERLOAD));
    EwAttachRefObserver(KitSlot(this, &ApplicationControlBarSLM::TimeCallback), toggleRef());
}

ApplicationControlBarSLM::~ApplicationControlBarSLM()
{
    // The toggle belongs to the device object, which does not belong to the bar, so the slot has
    // to be withdrawn before the bar goes.
    EwDetachRefObserver(KitSlot(this, &ApplicationControlBarSLM::TimeCallback), toggleRef());
}

void ApplicationControlBarSLM::UpdateViewState(uint32_t u32State)
{
    ApplicationControlBar::UpdateViewState(u32State);
    // The colour set in the constructor is a value looked up once; looking it up again here lets
    // the background follow a change of colour variant.
    Background.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
}

void ApplicationControlBarSLM::UpdateParameterData1(KitObject* /*pSender*/)
{
    auto* pStatus = EwCastObject<EnumsE_RUN_STATUS>(Parameter1.get());
    if (!pStatus)
        return;
    const int32_t s = pStatus->ID;
    // A value outside the enumeration must not reach the blink flags below; the parameter is put
    // back to the last accepted state and the flags stay as they were.
    if (!pStatus->HoldsMember(s))
    {
        EwTrace("%s%i%s", "ControlBarSLM: RUN_STATUS ", s, " is no run state, kept the last one");
        // The viewer shows the held value too: back to the last member.
        pStatus->SetIDPure(m_iRunStatus);
        RunStatusViewer.updateLabel();
        postOnUpdate();
        return;
    }
    m_iRunStatus = s;

    StatusBlinking = s == RUN_RUNNING || s == RUN_PAUSE || s == RUN_RECORDING || s == RUN_EVENT || s == RUN_ARMED ||
                     s == RUN_SCHEDULER_RUNNING || s == RUN_SCHEDULER_RECORDING;
    // When blinking ends, the last toggle may have left the text hidden, so it is shown again
    // here. The pause and marker rings below need the same.
    if (!StatusBlinking)
        RunStatusViewer.OnSetVisible(true);
    // RUN_PAUSE blinks both the status text and this ring, RUN_FREEZE the ring alone, with the
    // text steady.
    PauseBlinking = s == RUN_PAUSE || s == RUN_FREEZE;
    if (!PauseBlinking)
        PauseButton.OnSetRingVisible(true);
    MarkerBlinking = s == RUN_EVENT;
    if (!MarkerBlinking)
        MarkerButton.OnSetRingVisible(true);
    // A pending schedule shows the icon with steady text; once it is running or recording, the
    // text blinks beside the icon.
    const bool bScheduled = s == RUN_SCHEDULER_PENDING || s == RUN_SCHEDULER_RUNNING || s == RUN_SCHEDULER_RECORDING;
    ScheduleIcon.ChangeViewState(bScheduled ? KitViewStateVisible : 0, bScheduled ? 0 : KitViewStateVisible);
    postOnUpdate();
}

void ApplicationControlBarSLM::UpdateParameterData2(KitObject* /*pSender*/)
{
    auto* pOverload = EwCastObject<EnumsE_MEASUREMENT_OVERLOAD>(Parameter2.get());
    if (!pOverload)
        return;
    if (!pOverload->HoldsMember())
    {
        EwTrace("%s%i%s", "ControlBarSLM: MEASUREMENT_OVERLOAD ", pOverload->ID, " is no overload value, kept the last one");
        pOverload->SetIDPure(m_iOverload);
        postOnUpdate();
        return;
    }
    m_iOverload = pOverload->ID;
    // Only the value 1 counts as an overload. Its resting look is hidden, unlike the status
    // text's, and it appears at once instead of waiting for the next toggle.
    OverloadBlinking = m_iOverload == 1;
    OverloadViewer.OnSetVisible(OverloadBlinking);
    postOnUpdate();
}

void ApplicationControlBarSLM::onGlobalStateEvent(KitObject* pSender)
{
    ApplicationControlBar::onGlobalStateEvent(pSender);
    // Runs after the base has handled the event, and sets only the focused look; hiding and
    // disabling come from the button's own conditions.
    showSeriesActive(SeriesButton);
}

void ApplicationControlBarSLM::TimeCallback(KitObject* /*pSender*/)
{
    // One toggle value serves all the parts, so they blink in phase. Parts whose flag is off are
    // left untouched and keep the look set by the parameter updates.
    const bool bToggle = EwGetAutoObject(DeviceDevice)->TimeDrivenToggle;
    if (PauseBlinking)
        PauseButton.OnSetRingVisible(bToggle);
    if (StatusBlinking)
        RunStatusViewer.OnSetVisible(bToggle);
    if (OverloadBlinking)
        OverloadViewer.OnSetVisible(bToggle);
    if (MarkerBlinking)
        MarkerButton.OnSetRingVisible(bToggle);
}

void ApplicationControlBarSLM::onPause(KitObject* /*pSender*/)
{
    EnumsE_ON_UI_RUNSTAT_EVENT* pEvent = EwGetAutoObject(ParametersUI_RUNSTAT_EVENT);
    // The wish follows from the reported state, not from earlier presses: in RUN_RUNNING a press
    // asks for PAUSE_START, and once RUN_PAUSE is reported the next asks for PAUSE_STOP. If the
    // state has not moved, the second press wants PAUSE_START again and takes the Publish branch
    // below.
    const int32_t s = EwGetAutoObject(ParametersRUN_STATUS)->ID;
    int32_t iWanted = PAUSE_STOP;
    if (s != RUN_PAUSE && s != RUN_FREEZE)
    {
        // Immediate feedback for the press. The ring returns with the next run state that is not a
        // pause or freeze, or blinks with the toggle in one that is.
        PauseButton.OnSetRingVisible(false);
        iWanted = PAUSE_START;
    }
    // A press the measurement program did not take must be askable again:
    // an unchanged value is published all the same, as the start key does.
    if (pEvent->ID == iWanted)
        pEvent->Publish();
    else
        pEvent->OnSetID(iWanted);
}

void ApplicationControlBarSLM::onMarkerPopup(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(MARKER_KEYPAD_POPUP);
}

void ApplicationControlBarSLM::onSave(KitObject* /*pSender*/)
{
    // The measurement state is not checked here; the conditions on SaveButton decide when it can
    // be pressed.
    publishSave();
}

void ApplicationControlBarSLM::onStartMesSeriesButtonPressed(KitObject* /*pSender*/)
{
    // The button's look is not changed here; it turns focused only when A16 is set and the global
    // state event arrives.
    publishSeriesPress();
}

void ApplicationControlBarSLM::onTimerSet(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(SET_TIMER);
}
