/*
 * Builds the STIPA bar in its constructor, ties the views to shared parameter objects and then
 * reacts to three inputs: run state and overload, the device's toggle, and the frame's wish to
 * hide the buttons. The two parameter handlers only set a blink flag and the visibility at rest;
 * TimeCallback reads the flags on each toggle and does the blinking. Set-up and actions shared
 * with the level meter come from static helpers of ApplicationControlBarSLM. Button presses leave
 * as publishes or popup requests, and the bar keeps no measurement state beyond the last valid run
 * state and overload.
 */
#include "Application/ApplicationControlBarSTIPA.h"

#include "Application/ApplicationControlBarSLM.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

namespace
{
constexpr int32_t kLeftMiddle = KitTextAlignLeft | KitTextAlignVertCenter;   // 17

// Global-state conditions (bit n of the words as condition n * 4, +2
// disables instead of hiding, +1 holds while the bit is clear).
constexpr uint32_t kHiddenWhileSeries = 72;          // A18 set
constexpr uint32_t kDisabledWhileSeries = 74;        // A18 set
// The B bits are counted on after the 32 A bits, so B1 is bit 33: 33 * 4 = 132, and +2 to disable
// gives 134.
constexpr uint32_t kDisabledWhileRunning = 134;      // B1 set
constexpr uint32_t kHiddenWhileAutoSave = 136;       // B2 set
constexpr uint32_t kDisabledWhileAutoSave = 138;     // B2 set
constexpr uint32_t kDisabledWhileInvalid = 142;      // B3 set
constexpr int32_t kWarningFrame = 5;
constexpr int32_t kAveragingFrame = 0;

// The same numbers as in ApplicationControlBarSLM, which is not a base of this bar; the two sets
// have to change together.
constexpr int32_t RUN_RUNNING = 10;
constexpr int32_t RUN_PAUSE = 11;
constexpr int32_t RUN_RECORDING = 15;
constexpr int32_t RUN_EVENT = 16;
constexpr int32_t RUN_ARMED = 17;
constexpr int32_t kOverload = 1;
constexpr int32_t kTrue = 1;   // EnumsE_BOOLEAN

// Builds the reference anew on each call. Constructor and destructor both use it, so that attach
// and detach name the same property.
KitPropRef<bool> toggleRef()
{
    return KitPropRef<bool>(EwGetAutoObject(DeviceDevice), &DeviceDeviceClass::OnGetTimeDrivenToggle);
}
}  // namespace

ApplicationControlBarSTIPA::ApplicationControlBarSTIPA()
{
    OnSetBounds(EwNewRect(0, 0, 480, 170));

    RatingBar.OnSetBounds(EwNewRect(0, 0, 480, RATING_HEIGHT));
    RatingBar.OnSetParameter(EwGetAutoObject(ParametersSTIPA_RATING));
    RatingBar.OnSetParameter1(EwGetAutoObject(ParametersSTIPA_VALUE));
    Add(&RatingBar, 0);

    // Starts where the rating strip ends, at row 80, and fills the bar down to 170.
    Background.OnSetBounds(EwNewRect(0, RATING_HEIGHT, 480, 170));
    Background.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
    Add(&Background, 0);

    ApplicationControlBarSLM::setUpTimeView(TimeView, EwNewRect(20, 120, 116, 160));
    Add(&TimeView, 0);

    RunStatusViewer.OnSetBounds(EwNewRect(20, 90, 150, 130));
    RunStatusViewer.OnSetAlignment(kLeftMiddle);
    RunStatusViewer.OnSetAppearance(EwGetAutoObject(ConfigsHighlightButtonConfig));
    RunStatusViewer.OnSetParameter(EwGetAutoObject(ParametersRUN_STATUS));
    Add(&RunStatusViewer, 0);

    ApplicationControlBarSLM::setUpOverloadViewer(OverloadViewer, EwNewRect(313, 80, 333, 170));
    Add(&OverloadViewer, 0);

    ApplicationControlBarSLM::setUpSeriesAndSave(SeriesButton, SaveButton, EwNewRect(175, 98, 305, 153));
    SeriesButton.OnActivate = KitSlot(this, &ApplicationControlBarSTIPA::onStartMesSeriesButtonPressed);
    Add(&SeriesButton, 0);

    // setUpSeriesAndSave leaves these to the bar. B2 and A18 are each tested twice, once to
    // disable (138 and 74) and once to hide (136 and 72); the disabling ones stand in the earlier
    // slots, and slot order decides which reason the button names.
    SaveButton.GlobalState0 = kDisabledWhileAutoSave;
    SaveButton.GlobalState1 = kDisabledWhileInvalid;
    SaveButton.GlobalState2 = kDisabledWhileSeries;
    SaveButton.GlobalState3 = kHiddenWhileAutoSave;
    SaveButton.GlobalState4 = kHiddenWhileSeries;
    SaveButton.GlobalState5 = kDisabledWhileRunning;
    SaveButton.OnActivate = KitSlot(this, &ApplicationControlBarSTIPA::onSave);
    Add(&SaveButton, 0);

    // Shown by nobody yet; a tap on it does nothing.
    WarningButton.OnSetBounds(EwNewRect(340, 101, 399, 149));
    WarningButton.OnSetIcon(KitLoadBitmap(ResourcesSymbolIconsLarge));
    WarningButton.OnSetIconFrameNumber(kWarningFrame);
    WarningButton.OnSetIconColor(EwGetVariantOfColor(ResSignalAmber));
    WarningButton.OnSetVisible(false);
    Add(&WarningButton, 0);

    AverageButton.OnSetBounds(EwNewRect(410, 98, 465, 153));
    AverageButton.OnSetAppearance(EwGetAutoObject(ConfigsStartActionButtonInHeaderConfig));
    AverageButton.OnSetIcon(KitLoadBitmap(ResSTIPAIcons36));
    AverageButton.OnSetIconFrameNumber(kAveragingFrame);
    AverageButton.GlobalState0 = kDisabledWhileRunning;
    AverageButton.OnActivate = KitSlot(this, &ApplicationControlBarSTIPA::averagePressed);
    Add(&AverageButton, 0);

    // RunStatusViewer is bound to this same RUN_STATUS object. The bar listens as well because it
    // has to work out the blinking.
    OnSetParameter1(EwGetAutoObject(ParametersRUN_STATUS));
    OnSetParameter2(EwGetAutoObject(ParametersMEASUREMENT_OVERLOAD));
    EwAttachRefObserver(KitSlot(this, &ApplicationControlBarSTIPA::TimeCallback), toggleRef());
}

ApplicationControlBarSTIPA::~ApplicationControlBarSTIPA()
{
    // Slot and reference must match those of the constructor; left attached, the toggle would go
    // on calling a destroyed bar.
    EwDetachRefObserver(KitSlot(this, &ApplicationControlBarSTIPA::TimeCallback), toggleRef());
}

void ApplicationControlBarSTIPA::UpdateViewState(uint32_t u32State)
{
    ApplicationControlBar::UpdateViewState(u32State);
    // The colour set in the constructor is that moment's variant; fetching it again here follows a
    // later change.
    Background.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
}

void ApplicationControlBarSTIPA::UpdateParameterData1(KitObject* /*pSender*/)
{
    auto* pStatus = EwCastObject<EnumsE_RUN_STATUS>(Parameter1.get());
    if (!pStatus)
        return;
    const int32_t s = pStatus->ID;
    if (!pStatus->HoldsMember(s))
    {
        EwTrace("%s%i%s", "ControlBarSTIPA: RUN_STATUS ", s, " is no run state, kept the last one");
        // Puts the last member back into the shared object itself, not only into the bar, and then
        // refreshes the label from it. With 10 held and a non-member arriving, the ID returns to
        // 10 and StatusBlinking stays true. Before a first member has arrived the value written is
        // 0.
        pStatus->SetIDPure(m_iRunStatus);
        RunStatusViewer.updateLabel();
        postOnUpdate();
        return;
    }
    m_iRunStatus = s;
    StatusBlinking = s == RUN_RUNNING || s == RUN_PAUSE || s == RUN_RECORDING || s == RUN_EVENT || s == RUN_ARMED;
    // The last toggle may have left the view hidden, and without the flag no further toggle would
    // bring it back.
    if (!StatusBlinking)
        RunStatusViewer.OnSetVisible(true);
    postOnUpdate();
}

void ApplicationControlBarSTIPA::UpdateParameterData2(KitObject* /*pSender*/)
{
    auto* pOverload = EwCastObject<EnumsE_MEASUREMENT_OVERLOAD>(Parameter2.get());
    if (!pOverload)
        return;
    if (!pOverload->HoldsMember())
    {
        EwTrace("%s%i%s", "ControlBarSTIPA: MEASUREMENT_OVERLOAD ", pOverload->ID, " is no overload value, kept the last one");
        pOverload->SetIDPure(m_iOverload);
        postOnUpdate();
        return;
    }
    m_iOverload = pOverload->ID;
    // The overload view rests hidden, unlike the run state: 1 shows it at once and lets it blink,
    // another member clears the flag and hides it.
    OverloadBlinking = m_iOverload == kOverload;
    OverloadViewer.OnSetVisible(OverloadBlinking);
    postOnUpdate();
}

void ApplicationControlBarSTIPA::onGlobalStateEvent(KitObject* pSender)
{
    ApplicationControlBar::onGlobalStateEvent(pSender);
    ApplicationControlBarSLM::showSeriesActive(SeriesButton);
}

void ApplicationControlBarSTIPA::OnSetControlButtonsVisible(bool bVisible)
{
    ApplicationControlBar::OnSetControlButtonsVisible(bVisible);
    OnSetHideCtrlButtons(!bVisible);
}

void ApplicationControlBarSTIPA::OnSetHideCtrlButtons(bool bHide)
{
    // Visibility is written only on a real change. The flag starts false, so a first call with
    // false touches no button.
    if (bHide == HideCtrlButtons)
        return;
    HideCtrlButtons = bHide;
    // The buttons' own conditions still decide which of save and series
    // start shows once they are back.
    for (ComponentsGroup* pButton : {static_cast<ComponentsGroup*>(&AverageButton), static_cast<ComponentsGroup*>(&SaveButton),
                                     static_cast<ComponentsGroup*>(&SeriesButton)})
        pButton->OnSetVisible(!bHide);
}

void ApplicationControlBarSTIPA::averagePressed(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(AVERAGING_POPUP);
    // TRUE on every press, held or not: the measurement program starts a
    // new averaging each time the popup opens.
    EnumsE_BOOLEAN* pActive = EwGetAutoObject(ParametersSTIPA_MEAS_AVRG_ACTIVE);
    // Under the lock OnSetID only stores TRUE; the Publish after it sends. A press therefore sends
    // once, whether the value changed or not.
    pActive->lockSending();
    pActive->OnSetID(kTrue);
    pActive->unlockSending();
    pActive->Publish();
}

// The level meter's save and series actions: one event each.
void ApplicationControlBarSTIPA::onSave(KitObject* /*pSender*/)
{
    ApplicationControlBarSLM::publishSave();
}

void ApplicationControlBarSTIPA::onStartMesSeriesButtonPressed(KitObject* /*pSender*/)
{
    ApplicationControlBarSLM::publishSeriesPress();
}

void ApplicationControlBarSTIPA::TimeCallback(KitObject* /*pSender*/)
{
    // Read once for both views, so that status and overload blink in step.
    const bool bToggle = EwGetAutoObject(DeviceDevice)->TimeDrivenToggle;
    if (StatusBlinking)
        RunStatusViewer.OnSetVisible(bToggle);
    if (OverloadBlinking)
        OverloadViewer.OnSetVisible(bToggle);
}
