#pragma once
// The voice-note recorder (popup 169): record, play back and delete the
// note of a measurement, and its playback volume. The measurement program
// records and plays; the popup only toggles its requests and follows the
// state it reports (recording, playing, the note's length and whether a
// note exists). Only OK closes it, and only while nothing records or plays,
// so no recording is left running behind a closed popup.
//
// GUI thread only.

#include "Components/ComponentsCircleButton.h"
#include "Components/ComponentsSlider.h"
#include "Components/ComponentsTimerComponent.h"
#include "Popups/PopupsFrames.h"

// The volume moves in whole steps: a key step or a drag that moves less
// than one step still moves one, and every value lands on the step grid.
class PopupsSteppedSlider : public ComponentsSlider
{
    KIT_CLASS(PopupsSteppedSlider, ComponentsSlider, "Popups::SteppedSlider")
public:
    // The next value for a move from iFrom towards iTo, in steps of iStep.
    static int32_t Snapped(int32_t iFrom, int32_t iTo, int32_t iStep);
    void OnSetValue(int32_t iValue) override;
};

class PopupsVoiceNotesPopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsVoiceNotesPopup, PopupsMediumPopup, "Popups::VoiceNotesPopup")
public:
    static constexpr int32_t GAIN_STEP = 5;

    PopupsVoiceNotesPopup();
    ~PopupsVoiceNotesPopup() override;

    void onUpdatePopup(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;
    // Cancel, Escape and touches outside do nothing.
    void onCancel(KitObject* pSender) override;

    void on_rec_button(KitObject* pSender);
    void on_play_button(KitObject* pSender);
    void on_delete(KitObject* pSender);
    void update_ui(KitObject* pSender);

    ComponentsTimerWithStructuredTimeParameter TimeDisplay;
    ComponentsCircleButton RecordButton;
    ComponentsCircleButton PlayButton;
    ComponentsCircleButton DeleteButton;
    PopupsSteppedSlider VolumeSlider;
    ViewsImage SpeakerSmall;
    ViewsImage SpeakerLarge;
    bool OkEnabled = true;
};
