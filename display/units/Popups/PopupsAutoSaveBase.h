#pragma once
// The popups that ask how a finished measurement is kept, and the start of
// a measurement series. The measurement program opens them by id; they show
// the folder (Parameter) and the measurement name (Parameter1), let the user
// change folder, comment (Parameter2) and name prefix (Parameter4) where the
// mode allows it through the editor popups, and answer with the button
// pressed:
//
//   PopupsAutoSaveOn                   69  no buttons; answers 0, Cancel 1
//   PopupsAutoSaveRepeated_Comment     70  SAVE / CANCEL, comment, voice note
//   PopupsAutoSaveRepeated_NoComment   72  SAVE / CANCEL, voice note
//   PopupsAutoSaveOff                  73  SAVE / CANCEL, folder, comment,
//                                          prefix, history, voice note
//   PopupsAutoSaveSeries               90  OK / CANCEL, folder, prefix,
//                                          history; answers the series start
//
// Folder, name and comment are held back while the popup is open and go out
// before the answer; every press is answered, also one that repeats the
// last answer.
//
// GUI thread only.

#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Popups/PopupsFrames.h"

class EnumsE_POPUP_BUTTON;

class PopupsAutoSaveBase : public PopupsMediumPopup
{
    KIT_CLASS(PopupsAutoSaveBase, PopupsMediumPopup, "Popups::AutoSaveBase")
public:
    // Global-state conditions: the noise-monitoring folder (bit 13 of word
    // A) greys the folder editor; disabled audio recording (bit 23) hides
    // the voice-note button.
    static constexpr uint32_t NOISE_FOLDER_DISABLES = 54;
    static constexpr uint32_t NO_AUDIO_RECORDING_HIDES = 92;
    static constexpr uint16_t PROJECT_SELECTOR = 82;
    static constexpr uint16_t REPORT_COMMENT_EDITOR = 71;
    static constexpr uint16_t PREFIX_EDITOR = 74;
    static constexpr uint16_t FILE_HISTORY = 87;
    static constexpr uint16_t VOICE_NOTE_RECORDER = 169;

    PopupsAutoSaveBase();

    void onUpdatePopup(KitObject* pSender) override;
    // The panel keeps its own width: its history and voice-note buttons
    // reach to x 460, beyond the popups' usual margin of 40.
    void UpdateLayout(KitPoint size) override;

    void onHistory(KitObject* pSender);
    void onVoicenote(KitObject* pSender);

    ViewsText FolderTitle;
    ViewsText NameTitle;
    ComponentsGenericStringEditor FolderEditor;
    ComponentsDisplay_StringValue NameDisplay;
    // Only the classes that offer them add these.
    ComponentsGenericStringEditor PrefixEditor;
    ComponentsPushButton HistoryButton;
    ViewsText CommentTitle;
    ComponentsGenericStringEditor CommentEditor;
    ComponentsPushButton VoiceNoteButton;

protected:
    // Where each part lies; an empty rectangle leaves the part out.
    struct SLayout
    {
        KitRect Panel;
        KitRect FolderTitle;
        KitRect FolderEditor;
        KitRect NameTitle;
        KitRect NameDisplay;
        KitRect PrefixEditor;
        KitRect HistoryButton;
        KitRect CommentTitle;
        KitRect CommentEditor;
        KitRect VoiceNoteButton;
        bool FolderEditable;
    };
    explicit PopupsAutoSaveBase(const SLayout& layout);
    // Sets the answer, or publishes it again when it holds it already.
    static void answer(EnumsE_POPUP_BUTTON* pResponse, int32_t iButton);
    static int32_t buttonId(EnumsE_POPUP_BUTTON* pButton);

private:
    KitRect m_Panel;
    bool m_bComment = false;
    bool m_bPrefix = false;
};

class PopupsAutoSaveOn : public PopupsAutoSaveBase
{
    KIT_CLASS(PopupsAutoSaveOn, PopupsAutoSaveBase, "Popups::AutoSaveOn")
public:
    PopupsAutoSaveOn() = default;

    void onOkDelayed(KitObject* pSender) override;
    void onCancelDelayed(KitObject* pSender) override;

protected:
    explicit PopupsAutoSaveOn(const SLayout& layout) : PopupsAutoSaveBase(layout) {}
};

class PopupsAutoSaveRepeated_Comment : public PopupsAutoSaveOn
{
    KIT_CLASS(PopupsAutoSaveRepeated_Comment, PopupsAutoSaveOn, "Popups::AutoSaveRepeated_Comment")
public:
    PopupsAutoSaveRepeated_Comment();
};

class PopupsAutoSaveRepeated_NoComment : public PopupsAutoSaveOn
{
    KIT_CLASS(PopupsAutoSaveRepeated_NoComment, PopupsAutoSaveOn, "Popups::AutoSaveRepeated_NoComment")
public:
    PopupsAutoSaveRepeated_NoComment();
};

class PopupsAutoSaveOff : public PopupsAutoSaveOn
{
    KIT_CLASS(PopupsAutoSaveOff, PopupsAutoSaveOn, "Popups::AutoSaveOff")
public:
    PopupsAutoSaveOff();
};

class PopupsAutoSaveSeries : public PopupsAutoSaveBase
{
    KIT_CLASS(PopupsAutoSaveSeries, PopupsAutoSaveBase, "Popups::AutoSaveSeries")
public:
    PopupsAutoSaveSeries();

    void onOkDelayed(KitObject* pSender) override;
    void onCancelDelayed(KitObject* pSender) override;
};
