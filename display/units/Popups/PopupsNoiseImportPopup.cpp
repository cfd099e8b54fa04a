/*
 * Builds the noise export popup and the two noise list popups, and turns taps into parameter
 * messages. The list popups share a base that binds Parameter4 and Parameter5 to the list and
 * routes row taps to a virtual handler. An import pick publishes the row's index through
 * Parameter2 and leaves the popup open. A history pick writes the name to
 * ParametersSTIPA_AMBIENT_NOISE_FILENAME and then posts the popup's own OK.
 */
#include "Popups/PopupsNoiseImportPopup.h"

#include "Components/ComponentsFileExplorerItem.h"
#include "Configs/ConfigsStyles.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

namespace
{

void setUpTitle(ViewsText& title, const KitRect& bounds, const char* pszText)
{
    title.OnSetBounds(bounds);
    title.OnSetString(KitString(pszText));
    title.OnSetFont(KitLoadFont(ResFontT6));
    title.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    title.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
}

// The name of a noise list's row; empty for a row without an entry.
KitString entryName(KitObject* pItem)
{
    // Each step is checked before the next, so a sender that is no list row, a parameter of
    // another type and an entry without a name all give an empty string.
    auto* pRow = EwCastObject<ComponentsListItemBase>(pItem);
    auto* pEntry = pRow ? EwCastObject<StructsS_STIPA_AMBIENT_NOISE_ENTRY>(pRow->Parameter.get()) : nullptr;
    return pEntry && pEntry->Name ? pEntry->Name->String : KitString();
}
}  // namespace

PopupsNoiseExportPopup::PopupsNoiseExportPopup()
{
    Background.OnSetBounds(EwNewRect(40, 242, 440, 502));
    setUpTitle(NameTitle, EwNewRect(60, 340, 420, 371), "Name");
    Add(&NameTitle, 0);
    NameEditor.OnSetBounds(EwNewRect(60, 381, 380, 421));
    NameEditor.OnSetAppearance(EwGetAutoObject(ConfigsProjectEditTextConfig));
    NameEditor.TapPopup = NOISE_FILE_NAME_SETTER;
    Add(&NameEditor, 0);
    HistoryButton.OnSetBounds(EwNewRect(380, 376, 440, 426));
    HistoryButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    HistoryButton.OnSetIcon(KitLoadBitmap(ResSaveDialogIcons));
    HistoryButton.OnSetIconFrameNumber(0);
    HistoryButton.OnActivate = KitSlot(this, &PopupsNoiseExportPopup::onHistory);
    Add(&HistoryButton, 0);
}

void PopupsNoiseExportPopup::onUpdatePopup(KitObject* pSender)
{
    PopupsMediumPopup::onUpdatePopup(pSender);
    NameEditor.OnSetParameter(Parameter4);
}

void PopupsNoiseExportPopup::onHistory(KitObject*)
{
    // The export popup is not closed here; the picked name comes back through the file name
    // parameter, not through a return value.
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(NOISE_HISTORY);
}

void PopupsNoiseExportPopup::onOkDelayed(KitObject*)
{
    // The measurement program writes the file under the name it holds.
    EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_EXPORT_CONFIRM)->Publish();
}

// The list gets no bounds here, because each derived constructor sets its own. With 360 px in the
// import popup, five rows of 70 px fit fully, so a page of 10 covers about two views.
PopupsNoiseListPopup::PopupsNoiseListPopup()
{
    List.OnSetItemClass(ComponentsNoiseHistoryItem::Class());
    List.OnSetItemHeight(ITEM_HEIGHT);
    List.OnSetpageLength(PAGE_LENGTH);
    List.OnActivate = KitSlot(this, &PopupsNoiseListPopup::onEntryActivate);
    Add(&List, 0);
}

void PopupsNoiseListPopup::UpdateParameterData4(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData4(pSender);
    // The numbers do not match: the popup's Parameter4 is the list's Parameter1, and Parameter5 is
    // the list's main parameter.
    List.OnSetParameter1(Parameter4);
}

void PopupsNoiseListPopup::UpdateParameterData5(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData5(pSender);
    List.OnSetParameter(Parameter5);
}

// Empty so that the slot bound in the constructor has a target; the call is virtual and reaches
// the derived handler.
void PopupsNoiseListPopup::onEntryActivate(KitObject*) {}

PopupsNoiseImportPopup::PopupsNoiseImportPopup()
{
    Background.OnSetBounds(EwNewRect(40, 112, 440, 680));
    setUpTitle(FolderTitle, EwNewRect(60, 210, 420, 230), "Folder:");
    Add(&FolderTitle, 0);
    FolderEditor.OnSetBounds(EwNewRect(60, 240, 420, 280));
    FolderEditor.OnSetAppearance(EwGetAutoObject(ConfigsProjectEditTextConfig));
    FolderEditor.OnSetLabel(KitString("My Project"));
    FolderEditor.TapPopup = FOLDER_SELECTOR;
    FolderEditor.GlobalState0 = NOISE_FOLDER_DISABLES;
    FolderEditor.OnSetParameter(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_IMPORT_FOLDER));
    Add(&FolderEditor, 0);
    setUpTitle(SourceTitle, EwNewRect(60, 290, 420, 310), "Source of data:");
    Add(&SourceTitle, 0);
    List.OnSetBounds(EwNewRect(40, 320, 440, 680));
}

void PopupsNoiseImportPopup::onOk(KitObject*) {}

void PopupsNoiseImportPopup::onEntryActivate(KitObject* pItem)
{
    auto* pRow = EwCastObject<ComponentsListItemBase>(pItem);
    auto* pSelected = EwCastObject<ParameterTypeUint32>(Parameter2.get());
    // A negative index must stop here, since the cast below would turn -1 into 4294967295.
    if (!pRow || !pSelected || pRow->ItemIndex < 0)
        return;
    // One message per pick, also for the file picked before.
    pSelected->OnSetValue(static_cast<uint32_t>(pRow->ItemIndex));
    // The value is set before sending is unlocked, so only the explicit Publish sends it. Locking
    // again keeps later changes held back.
    pSelected->unlockSending();
    pSelected->Publish();
    pSelected->lockSending();
}

PopupsNoiseFileHistoryList::PopupsNoiseFileHistoryList()
{
    Background.OnSetBounds(EwNewRect(40, 219, 440, 659));
    List.OnSetBounds(EwNewRect(40, 303, 440, 659));
}

void PopupsNoiseFileHistoryList::onEntryActivate(KitObject* pItem)
{
    if (!EwCastObject<ComponentsListItemBase>(pItem))
        return;
    StructsS_STRING* pName = EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_FILENAME);
    const KitString name = entryName(pItem);
    if (pName->String == name)
        pName->Publish();
    else
        pName->OnSetString(name);
    // Posted rather than called, so the popup closes after the list has finished handling the tap.
    EwPostSignal(KitSlot(static_cast<UtilsPopup*>(this), &UtilsPopup::onOk), this);
}
