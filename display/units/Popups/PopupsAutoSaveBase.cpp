/*
 * Builds the popups that show a measurement's folder and name and send a button id back as the
 * answer. One constructor takes a layout, creates the parts whose rectangles are filled in and
 * leaves out the rest, so the derived classes differ mainly in their rectangles and in the
 * parameter they answer through. When the popup data changes, onUpdatePopup binds the parameters
 * to the editors. The delayed OK and Cancel handlers then take the ids from PopupData and pass
 * them to answer().
 */
#include "Popups/PopupsAutoSaveBase.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"

namespace
{
// PopupsAutoSaveOn sends this id on Cancel in any case, PopupsAutoSaveSeries only when there is no
// popup data.
constexpr int32_t BUTTON_CANCEL = 1;

constexpr KitRect kNone{};

// A rectangle without positive width and height counts as absent, which is how kNone switches a
// part off.
bool given(const KitRect& r)
{
    return r.Point2.X > r.Point1.X && r.Point2.Y > r.Point1.Y;
}

void setUpTitle(ViewsText& title, const KitRect& bounds, const char* pszText)
{
    title.OnSetBounds(bounds);
    title.OnSetString(KitString(pszText));
    title.OnSetFont(KitLoadFont(ResFontT6));
    title.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    title.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
}

void setUpEditor(ComponentsGenericStringEditor& editor, const KitRect& bounds, int32_t iPopup)
{
    editor.OnSetBounds(bounds);
    editor.OnSetAppearance(EwGetAutoObject(ConfigsProjectEditTextConfig));
    editor.TapPopup = iPopup;
}

void setUpIconButton(ComponentsPushButton& button, const KitRect& bounds, int32_t iFrame)
{
    button.OnSetBounds(bounds);
    button.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    button.OnSetIcon(KitLoadBitmap(ResSaveDialogIcons));
    button.OnSetIconFrameNumber(iFrame);
}

UtilsPopupManagerHelperClass* popups()
{
    return EwGetAutoObject(UtilsPopupManagerHelper);
}
}  // namespace

// The smallest variant, which PopupsAutoSaveOn's default constructor also uses: a folder that
// cannot be edited and a name, without prefix, history, comment or voice note.
PopupsAutoSaveBase::PopupsAutoSaveBase()
    : PopupsAutoSaveBase(SLayout{EwNewRect(20, 243, 460, 558), EwNewRect(40, 346, 400, 377), EwNewRect(40, 380, 440, 420),
                                 EwNewRect(40, 446, 400, 477), EwNewRect(40, 477, 440, 522), kNone, kNone, kNone, kNone,
                                 kNone, false})
{
}

// The layout itself is not stored. The panel rectangle is kept for UpdateLayout and the two flags
// for onUpdatePopup, which has to know later which editors exist.
PopupsAutoSaveBase::PopupsAutoSaveBase(const SLayout& layout)
    : m_Panel(layout.Panel), m_bComment(given(layout.CommentEditor)), m_bPrefix(given(layout.PrefixEditor))
{
    Background.OnSetBounds(layout.Panel);
    setUpTitle(FolderTitle, layout.FolderTitle, "Folder");
    setUpTitle(NameTitle, layout.NameTitle, "Name");
    Add(&FolderTitle, 0);
    Add(&NameTitle, 0);
    setUpEditor(FolderEditor, layout.FolderEditor, PROJECT_SELECTOR);
    FolderEditor.OnSetLabel(KitString("My Project"));
    // An editable folder is governed by a global-state condition; a fixed one is simply disabled
    // and gets no condition.
    if (layout.FolderEditable)
        FolderEditor.GlobalState0 = NOISE_FOLDER_DISABLES;
    else
        FolderEditor.OnSetEnabled(false);
    Add(&FolderEditor, 0);
    NameDisplay.OnSetBounds(layout.NameDisplay);
    Add(&NameDisplay, 0);
    if (m_bPrefix)
    {
        setUpEditor(PrefixEditor, layout.PrefixEditor, PREFIX_EDITOR);
        Add(&PrefixEditor, 0);
    }
    // History and voice note need no flag like m_bPrefix, because no parameter is bound to them
    // later.
    if (given(layout.HistoryButton))
    {
        setUpIconButton(HistoryButton, layout.HistoryButton, 0);
        HistoryButton.OnActivate = KitSlot(this, &PopupsAutoSaveBase::onHistory);
        Add(&HistoryButton, 0);
    }
    if (m_bComment)
    {
        setUpTitle(CommentTitle, layout.CommentTitle, "Comment");
        Add(&CommentTitle, 0);
        setUpEditor(CommentEditor, layout.CommentEditor, REPORT_COMMENT_EDITOR);
        Add(&CommentEditor, 0);
    }
    if (given(layout.VoiceNoteButton))
    {
        setUpIconButton(VoiceNoteButton, layout.VoiceNoteButton, 1);
        VoiceNoteButton.GlobalState0 = NO_AUDIO_RECORDING_HIDES;
        VoiceNoteButton.OnActivate = KitSlot(this, &PopupsAutoSaveBase::onVoicenote);
        Add(&VoiceNoteButton, 0);
    }
}

void PopupsAutoSaveBase::onUpdatePopup(KitObject* pSender)
{
    PopupsMediumPopup::onUpdatePopup(pSender);
    FolderEditor.OnSetParameter(Parameter);
    NameDisplay.OnSetParameter(Parameter1);
    // Comment and prefix get their parameters only if the constructor set them up and added them.
    if (m_bComment)
        CommentEditor.OnSetParameter(Parameter2);
    if (m_bPrefix)
        PrefixEditor.OnSetParameter(Parameter4);
}

void PopupsAutoSaveBase::onHistory(KitObject*)
{
    popups()->OpenPopupByID(FILE_HISTORY);
}

void PopupsAutoSaveBase::UpdateLayout(KitPoint size)
{
    // The base must run first: its vertical placement is kept, and only the left and right edges
    // are put back from m_Panel, for example to x 20 and 460.
    PopupsMediumPopup::UpdateLayout(size);
    const KitRect bounds = Background.Bounds;
    Background.OnSetBounds(EwNewRect(m_Panel.Point1.X, bounds.Point1.Y, m_Panel.Point2.X, bounds.Point2.Y));
}

void PopupsAutoSaveBase::onVoicenote(KitObject*)
{
    popups()->OpenPopupByID(VOICE_NOTE_RECORDER);
}

void PopupsAutoSaveBase::answer(EnumsE_POPUP_BUTTON* pResponse, int32_t iButton)
{
    // The measurement program acts on every press, so an unchanged answer
    // goes out again.
    if (pResponse->OnGetID() == iButton)
        pResponse->Publish();
    else
        pResponse->OnSetID(iButton);
}

// A missing button reads as id 0.
int32_t PopupsAutoSaveBase::buttonId(EnumsE_POPUP_BUTTON* pButton)
{
    return pButton ? pButton->OnGetID() : 0;
}

// Answers with the first button's id, or 0 when the popup carries no data or no such button.
void PopupsAutoSaveOn::onOkDelayed(KitObject*)
{
    UtilsPopupData* pData = PopupData;
    answer(EwGetAutoObject(ParametersSAVE_DIALOG_RESPONSE), pData ? buttonId(pData->Button1) : 0);
}

// Does not look at Button2, so Cancel gives the same answer for popups with and without buttons.
void PopupsAutoSaveOn::onCancelDelayed(KitObject*)
{
    answer(EwGetAutoObject(ParametersSAVE_DIALOG_RESPONSE), BUTTON_CANCEL);
}

// The comment editor ends at x 400, where the voice-note button on the same row begins.
PopupsAutoSaveRepeated_Comment::PopupsAutoSaveRepeated_Comment()
    : PopupsAutoSaveOn(SLayout{EwNewRect(20, 164, 460, 634), EwNewRect(40, 267, 400, 298), EwNewRect(40, 298, 440, 343),
                               EwNewRect(40, 367, 400, 398), EwNewRect(40, 398, 440, 443), kNone, kNone,
                               EwNewRect(40, 467, 370, 497), EwNewRect(40, 505, 400, 545), EwNewRect(400, 500, 460, 550),
                               false})
{
}

// The name display ends at x 400 instead of 440 to leave room for the voice-note button beside it.
PopupsAutoSaveRepeated_NoComment::PopupsAutoSaveRepeated_NoComment()
    : PopupsAutoSaveOn(SLayout{EwNewRect(20, 220, 460, 580), EwNewRect(40, 323, 400, 354), EwNewRect(40, 354, 440, 399),
                               EwNewRect(40, 423, 400, 454), EwNewRect(40, 454, 400, 499), kNone, kNone, kNone, kNone,
                               EwNewRect(400, 451, 460, 501), false})
{
}

// Uses every part of the layout. The prefix editor (y 388 to 428) sits between the name title and
// the name display, which moves down to y 433.
PopupsAutoSaveOff::PopupsAutoSaveOff()
    : PopupsAutoSaveOn(SLayout{EwNewRect(20, 140, 460, 660), EwNewRect(40, 243, 400, 274), EwNewRect(40, 284, 440, 324),
                               EwNewRect(40, 343, 400, 374), EwNewRect(40, 433, 400, 478), EwNewRect(40, 388, 400, 428),
                               EwNewRect(400, 383, 460, 433), EwNewRect(40, 491, 400, 521), EwNewRect(40, 532, 400, 572),
                               EwNewRect(400, 527, 460, 577), true})
{
}

// Derives from the base and not from PopupsAutoSaveOn, since its answer goes to the series start
// parameter.
PopupsAutoSaveSeries::PopupsAutoSaveSeries()
    : PopupsAutoSaveBase(SLayout{EwNewRect(20, 206, 460, 595), EwNewRect(40, 298, 400, 329), EwNewRect(40, 339, 440, 379),
                                 EwNewRect(40, 398, 400, 429), EwNewRect(40, 484, 400, 529), EwNewRect(40, 439, 400, 479),
                                 EwNewRect(400, 434, 460, 484), kNone, kNone, kNone, true})
{
}

void PopupsAutoSaveSeries::onOkDelayed(KitObject*)
{
    UtilsPopupData* pData = PopupData;
    answer(EwGetAutoObject(ParametersMEAS_SERIES_START_RESPONSE), pData ? buttonId(pData->Button1) : 0);
}

void PopupsAutoSaveSeries::onCancelDelayed(KitObject*)
{
    UtilsPopupData* pData = PopupData;
    // Unlike PopupsAutoSaveOn, Cancel here takes the id from the popup's second button.
    answer(EwGetAutoObject(ParametersMEAS_SERIES_START_RESPONSE), pData ? buttonId(pData->Button2) : BUTTON_CANCEL);
}
