/*
 * Wires three buttons and a volume slider to voice-note parameters. A button handler changes no
 * control itself: it sends a request, and the controls follow when a report changes and its
 * observer runs update_ui. That method alone derives the enabled states, the icons and OkEnabled,
 * which onOk checks before it lets the popup close. Constructor and destructor attach and detach
 * the same slot on the same reports.
 */
#include "Popups/PopupsVoiceNotesPopup.h"

#include "Components/ComponentsInteractiveList.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <algorithm>

namespace
{

// The three reports the controls follow.
ParameterParameter* const* reports()
{
    // Static, so the returned pointer stays valid after the call; the entries are looked up again
    // each time.
    static ParameterParameter* apReports[3];
    apReports[0] = EwGetAutoObject(ParametersVOICE_NOTE_REC);
    apReports[1] = EwGetAutoObject(ParametersVOICE_NOTE_PLAY);
    apReports[2] = EwGetAutoObject(ParametersVOICE_NOTE_TIMER);
    return apReports;
}

void toggle(EnumsE_OFF_ON* pRequest)
{
    // Flips the value the parameter holds now: 0 becomes 1, 1 becomes 0. The recording and
    // playback parameters are request and report in one.
    pRequest->OnSetID((pRequest->OnGetID() + 1) % 2);
}

void setUpIcon(ViewsImage& image, const KitRect& bounds, int32_t iFrame)
{
    image.OnSetBounds(bounds);
    image.OnSetBitmap(KitLoadBitmap(ResSpeakerIcons));
    image.OnSetFrameNumber(iFrame);
    image.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalBg));
}
}  // namespace

int32_t PopupsSteppedSlider::Snapped(int32_t iFrom, int32_t iTo, int32_t iStep)
{
    // A step of 0 or 1 needs no snapping, and leaving here also keeps the division below from
    // dividing by zero.
    if (iStep <= 1 || iTo == iFrom)
        return iTo;
    // A move shorter than a step is widened to one: with step 5, 50 towards 52 gives 55, and 50
    // towards 48 gives 45.
    if (iTo > iFrom && iTo < iFrom + iStep)
        return iFrom + iStep;
    if (iTo < iFrom && iTo > iFrom - iStep)
        return iFrom - iStep;
    // A move of a step or more goes to the nearest multiple: with step 5, 50 towards 57 gives 55,
    // towards 58 gives 60.
    return (iTo + iStep / 2) / iStep * iStep;
}

void PopupsSteppedSlider::OnSetValue(int32_t iValue)
{
    // Clamped after snapping, because the widened step can pass the end: with a maximum of 100,
    // 100 towards 102 snaps to 105 and comes back to 100.
    ComponentsSlider::OnSetValue(std::clamp(Snapped(Value, iValue, StepSize), minValue, maxValue));
}

PopupsVoiceNotesPopup::PopupsVoiceNotesPopup()
{
    Background.OnSetBounds(EwNewRect(40, 220, 440, 580));

    TimeDisplay.OnSetBounds(EwNewRect(174, 303, 304, 353));
    TimeDisplay.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    TimeDisplay.OnSetFont(KitLoadFont(ResFontT2));
    TimeDisplay.OnSetHideHours(true);
    TimeDisplay.OnSetParameter(EwGetAutoObject(ParametersVOICE_NOTE_TIMER));
    Add(&TimeDisplay, 0);

    RecordButton.OnSetBounds(EwNewRect(190, 353, 290, 453));
    RecordButton.OnSetAppearance(EwGetAutoObject(ConfigsSetMarkerButtonConfig));
    RecordButton.OnSetFrameFilled(true);
    RecordButton.OnSetIcon(KitLoadBitmap(ResMediaControl36p));
    RecordButton.OnSetIconColor(EwGetVariantOfColor(ResColorScreenBg));
    RecordButton.OnActivate = KitSlot(this, &PopupsVoiceNotesPopup::on_rec_button);
    PlayButton.OnSetBounds(EwNewRect(80, 373, 140, 433));
    PlayButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    PlayButton.OnSetIcon(KitLoadBitmap(ResMediaControl36p));
    PlayButton.OnSetFrameColor(UTILS_COLOR_REF(ColorBtnNormalBg));
    PlayButton.OnActivate = KitSlot(this, &PopupsVoiceNotesPopup::on_play_button);
    DeleteButton.OnSetBounds(EwNewRect(340, 373, 400, 433));
    DeleteButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    DeleteButton.OnSetIcon(KitLoadBitmap(ResDelete));
    DeleteButton.OnSetFrameColor(UTILS_COLOR_REF(ColorBtnNormalBg));
    DeleteButton.OnActivate = KitSlot(this, &PopupsVoiceNotesPopup::on_delete);
    for (ComponentsCircleButton* pButton : {&RecordButton, &PlayButton, &DeleteButton})
    {
        // Disabled until update_ui has read the reports for the first time.
        pButton->OnSetEnabled(false);
        Add(pButton, 0);
    }

    // Its parameter is no popup slot: each step goes out at once.
    VolumeSlider.OnSetBounds(EwNewRect(110, 453, 370, 503));
    VolumeSlider.OnSetmaxValue(100);
    VolumeSlider.OnSetStepSize(GAIN_STEP);
    VolumeSlider.OnSetParameter(EwGetAutoObject(ParametersVOICE_NOTE_PLAYBACK_GAIN));
    Add(&VolumeSlider, 0);
    setUpIcon(SpeakerSmall, EwNewRect(60, 453, 110, 503), 1);
    setUpIcon(SpeakerLarge, EwNewRect(370, 453, 420, 503), 2);
    Add(&SpeakerSmall, 0);
    Add(&SpeakerLarge, 0);

    ParameterParameter* const* apReports = reports();
    for (int32_t i = 0; i < 3; ++i)
        EwAttachObjObserver(KitSlot(this, &PopupsVoiceNotesPopup::update_ui), apReports[i], 0);
    // The first run must not wait for a report to change; posted, it comes after the constructor
    // has finished.
    EwPostSignal(KitSlot(this, &PopupsVoiceNotesPopup::update_ui), this);
}

PopupsVoiceNotesPopup::~PopupsVoiceNotesPopup()
{
    // A slot left attached would be called on a destroyed popup.
    ParameterParameter* const* apReports = reports();
    for (int32_t i = 0; i < 3; ++i)
        EwDetachObjObserver(KitSlot(this, &PopupsVoiceNotesPopup::update_ui), apReports[i], 0);
}

// With a note present, recording leaves only the record button enabled and playing only the play
// button, so the running action can still be stopped. When idle, all three are enabled; without a
// note, only recording is.
void PopupsVoiceNotesPopup::update_ui(KitObject*)
{
    const bool bRecording = EwGetAutoObject(ParametersVOICE_NOTE_REC)->OnGetID() == 1;
    const bool bPlaying = EwGetAutoObject(ParametersVOICE_NOTE_PLAY)->OnGetID() == 1;
    const bool bNote = EwGetAutoObject(ParametersVOICE_NOTE_TIMER)->Defined != 0;
    RecordButton.OnSetFrameColor(bRecording ? UTILS_COLOR_REF(ColorBtnNormalBg) : UTILS_COLOR_REF(SignalRed));
    RecordButton.OnSetIconFrameNumber(bRecording ? 2 : 3);
    RecordButton.OnSetEnabled(!bPlaying);
    PlayButton.OnSetIconFrameNumber(bPlaying ? 2 : 0);
    PlayButton.OnSetEnabled(!bRecording && bNote);
    DeleteButton.OnSetEnabled(!bPlaying && !bRecording && bNote);
    // Kept as a flag besides the button's state, so onOk also refuses an OK that does not come
    // from that button.
    OkEnabled = !bRecording && !bPlaying;
    Background.RightButton.OnSetEnabled(OkEnabled);
}

void PopupsVoiceNotesPopup::on_rec_button(KitObject*)
{
    toggle(EwGetAutoObject(ParametersVOICE_NOTE_REC));
}

void PopupsVoiceNotesPopup::on_play_button(KitObject*)
{
    toggle(EwGetAutoObject(ParametersVOICE_NOTE_PLAY));
}

void PopupsVoiceNotesPopup::on_delete(KitObject*)
{
    // Publishing is the whole request, no value is set; the buttons change once the timer report
    // no longer has Defined set.
    EwGetAutoObject(ParametersVOICE_NOTE_DELETE)->Publish();
}

void PopupsVoiceNotesPopup::onUpdatePopup(KitObject* pSender)
{
    PopupsMediumPopup::onUpdatePopup(pSender);
    // The frame has just set up its OK button.
    update_ui(this);
}

void PopupsVoiceNotesPopup::onOk(KitObject* pSender)
{
    if (OkEnabled)
        PopupsMediumPopup::onOk(pSender);
}

void PopupsVoiceNotesPopup::onCancel(KitObject*) {}
