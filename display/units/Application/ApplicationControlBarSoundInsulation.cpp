/*
 * Turns the level meter's bar into the sound-insulation one: the base has built its views by the
 * time this constructor runs, which then silences the ones not wanted, moves others and adds
 * start, warning and live views. Afterwards the frame's setters switch views on and off, while
 * parameter updates bring run state and calculation status. Both sides meet in
 * MeasureButtonsVisible and WarningButtonEnabled, which the update handlers read. A setter that
 * changes one of these therefore calls the base setter first and then runs the handler again by
 * hand.
 */
#include "Application/ApplicationControlBarSoundInsulation.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

namespace
{
constexpr int32_t kCentred = KitTextAlignHorzCenter | KitTextAlignVertCenter;   // 18
constexpr int32_t kTopCentred = KitTextAlignHorzCenter | KitTextAlignTop;       // 10
constexpr uint32_t kDisabledWhileRunning = 134;                                  // B1 set
constexpr int32_t kWarningFrame = 5;
}  // namespace

ApplicationControlBarSoundInsulation::ApplicationControlBarSoundInsulation()
{
    // The level meter's own buttons; the global-state conditions only ever
    // hide or disable further, so they stay away whatever the words say.
    for (ComponentsPushButton* pButton : {static_cast<ComponentsPushButton*>(&MarkerButton),
                                          static_cast<ComponentsPushButton*>(&SeriesButton),
                                          static_cast<ComponentsPushButton*>(&SaveButton)})
    {
        pButton->OnSetVisible(false);
        pButton->OnSetEnabled(false);
        // An empty slot takes the place of the level meter's handler, so the hidden button has
        // nothing left to call.
        pButton->OnActivate = KitSlot();
    }
    // Nothing opens the level meter's timer popup here.
    TimerButton.OnSetEnabled(false);

    StatusOutline.OnSetBounds(EwNewRect(20, 10, 150, 50));
    // Fits the gap between the status outline, which ends at 150, and the start button, which
    // begins at 175.
    OverloadViewer.OnSetBounds(EwNewRect(155, 0, 170, 90));

    StartButton.OnSetBounds(EwNewRect(175, 18, 305, 73));
    StartButton.OnSetAlignment(kCentred);
    StartButton.OnSetFocused(true);
    StartButton.OnSetAppearance(EwGetAutoObject(ConfigsStartActionButtonInHeaderConfig));
    // Label state and subtitle come from the save button's parameters, but the action is the
    // partition event below.
    StartButton.OnSetParameter(EwGetAutoObject(ParametersSAVE_BUTTON_STATE));
    StartButton.OnSetParameter1(EwGetAutoObject(ParametersSAVE_BUTTON_SUBTITLE_STATE));
    StartButton.GlobalState0 = kDisabledWhileRunning;
    StartButton.OnActivate = KitSlot(this, &ApplicationControlBarSoundInsulation::onStartPartition);
    Add(&StartButton, 0);

    WarningButton.OnSetBounds(EwNewRect(400, 15, 460, 75));
    WarningButton.OnSetVisible(false);
    // No style: a style would paint a face and take the icon's colour.
    WarningButton.OnSetAppearance(nullptr);
    WarningButton.OnSetIcon(KitLoadBitmap(ResourcesSymbolIconsLarge));
    WarningButton.OnSetIconFrameNumber(kWarningFrame);
    WarningButton.OnSetIconColor(EwGetVariantOfColor(ResSignalAmber));
    WarningButton.OnActivate = KitSlot(this, &ApplicationControlBarSoundInsulation::warningPressed);
    Add(&WarningButton, 0);

    LiveSwitch.OnSetBounds(EwNewRect(310, 0, 405, 60));
    LiveSwitch.OnSetVisible(false);
    LiveSwitch.OnSetAppearance(EwGetAutoObject(ConfigsToggleItemOnDarkBg));
    LiveSwitch.OnSetParameter(EwGetAutoObject(ParametersSI_TOGGLE_LIVE_VALUES_VISIBILITY));
    Add(&LiveSwitch, 0);

    // Reaches 15 rows into the switch above it, which ends at 60, and is added after it so that
    // the text lies in front.
    LiveTitle.OnSetBounds(EwNewRect(310, 45, 405, 90));
    LiveTitle.OnSetVisible(false);
    LiveTitle.OnSetTitle(KitString("LIVE"));
    LiveTitle.OnSetAlignment(kTopCentred);
    LiveTitle.OnSetDefaultColor(UTILS_COLOR_REF(TextColorOnDarkBG));
    LiveTitle.OnSetFont(KitLoadFont(ResFontT3));
    Add(&LiveTitle, 0);

    // The frame's defaults until it tells otherwise: no live switch, no
    // warning.
    LiveSwitchEnabled = false;
    WarningButtonEnabled = false;
    // Bound after WarningButton and its flag are set, since UpdateParameterData3 reads the flag
    // and changes the button.
    OnSetParameter3(EwGetAutoObject(ParametersDOTNETSVR_NXR_CALC_STATUS));
}

// The base has to run first: it works out StatusBlinking from the run state, and the lines after
// it overrule the result while the measurement views are hidden. The other way round the base
// could set the flag again.
void ApplicationControlBarSoundInsulation::UpdateParameterData1(KitObject* pSender)
{
    ApplicationControlBarSLM::UpdateParameterData1(pSender);
    if (MeasureButtonsVisible)
        return;
    // A blinking status would come back with the next toggle.
    StatusBlinking = false;
    RunStatusViewer.OnSetVisible(false);
}

void ApplicationControlBarSoundInsulation::UpdateParameterData3(KitObject* /*pSender*/)
{
    auto* pStatus = EwCastObject<EnumsE_DOTNETSVR_NXR_CALC_STATUS>(Parameter3.get());
    if (!pStatus)
        return;
    const int32_t s = pStatus->ID;
    // States 4, 5 and 7 are errors and show red, 6 is a warning and shows amber. With
    // WarningButtonEnabled true, 5 gives a red button; with it false, the same 5 gives none.
    const bool bError = s == CALC_ERR_SETUP || s == CALC_ERR_CALC || s == CALC_ERROR;
    // Any state that is neither an error nor a warning, members or not,
    // has nothing to warn of.
    const bool bShown = WarningButtonEnabled && (bError || s == CALC_WARNING);
    // The colour is touched only when the button is about to show; a hidden one keeps its last
    // colour.
    if (bShown)
        WarningButton.OnSetIconColor(EwGetVariantOfColor(bError ? ResSignalRed : ResSignalAmber));
    WarningButton.OnSetVisible(bShown);
    WarningButton.OnSetEnabled(bShown);
    postOnUpdate();
}

void ApplicationControlBarSoundInsulation::OnSetTimerModeEnabled(bool bEnabled)
{
    if (bEnabled == TimerModeEnabled)
        return;
    ApplicationControlBarSLM::OnSetTimerModeEnabled(bEnabled);
    // Without timer mode the icon is unbound from the parameter as well as hidden.
    TimerModeIcon.OnSetParameter(bEnabled ? static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_TIMER_MODE))
                                          : nullptr);
    // Needs both flags, as does the matching line in OnSetMeasureButtonsVisible, so the result is
    // the same whichever setter the frame calls last.
    TimerModeIcon.OnSetVisible(bEnabled && MeasureButtonsVisible);
    TimerModeIcon.OnSetEnabled(bEnabled);
}

void ApplicationControlBarSoundInsulation::OnSetLiveSwitchEnabled(bool bEnabled)
{
    if (bEnabled == LiveSwitchEnabled)
        return;
    ApplicationControlBarSLM::OnSetLiveSwitchEnabled(bEnabled);
    LiveTitle.OnSetVisible(bEnabled);
    LiveSwitch.OnSetVisible(bEnabled);
    LiveSwitch.OnSetEnabled(bEnabled);
}

void ApplicationControlBarSoundInsulation::OnSetPauseButtonEnabled(bool bEnabled)
{
    if (bEnabled == PauseButtonEnabled)
        return;
    ApplicationControlBarSLM::OnSetPauseButtonEnabled(bEnabled);
    PauseButton.OnSetVisible(bEnabled);
    PauseButton.OnSetEnabled(bEnabled);
}

void ApplicationControlBarSoundInsulation::OnSetMeasureButtonsVisible(bool bVisible)
{
    if (bVisible == MeasureButtonsVisible)
        return;
    ApplicationControlBarSLM::OnSetMeasureButtonsVisible(bVisible);
    TimeView.OnSetVisible(bVisible);
    TimerModeIcon.OnSetVisible(bVisible && TimerModeEnabled);
    // Sets the plain visibility first. StatusBlinking was cleared while the views were away, so
    // showing them also needs the run state evaluated anew.
    RunStatusViewer.OnSetVisible(bVisible);
    // The run state again: it hides the status or brings back its blink.
    UpdateParameterData1(nullptr);
}

void ApplicationControlBarSoundInsulation::OnSetWarningButtonEnabled(bool bEnabled)
{
    if (bEnabled == WarningButtonEnabled)
        return;
    ApplicationControlBarSLM::OnSetWarningButtonEnabled(bEnabled);
    // The handler joins the new flag with the state still held in Parameter3, so an error reported
    // while the button was not allowed appears as soon as it is.
    UpdateParameterData3(nullptr);
}

// One event serves both the start and the end of a partition; the bar itself does not remember
// which is due.
void ApplicationControlBarSoundInsulation::onStartPartition(KitObject* /*pSender*/)
{
    // An event: the value carries no meaning, it must reach the program on
    // every press.
    EwGetAutoObject(ParametersSI_PARTITION_BUTTON_PRESSED)->Publish();
}

void ApplicationControlBarSoundInsulation::warningPressed(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(NXR_STATUS_POPUP);
}
