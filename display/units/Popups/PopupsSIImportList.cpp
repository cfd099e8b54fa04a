/*
 * Turns a tapped row into a short action menu and the chosen action into one published record.
 * onEntryActivate remembers the row and masks the menu by the entry's two codes; onActionChange
 * fills Parameter2 from that row, cancels the popup and queues delayedPublishing, which sends the
 * record. Without a remembered row onActionChange does nothing.
 */
#include "Popups/PopupsSIImportList.h"

#include "Components/ComponentsFileExplorerItem.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <algorithm>

namespace
{
uint32_t bitOf(int32_t iCode)
{
    return iCode >= 0 && iCode < 32 ? 1u << iCode : 0u;
}

constexpr uint32_t L1 = 1u << 1;
constexpr uint32_t B2 = 1u << 2;
constexpr uint32_t T2 = 1u << 3;
}  // namespace

PopupsSIImportList::PopupsSIImportList() : Action(KitNew<EnumsE_SI_IMPORT_ACTION>())
{
    Background.OnSetBounds(EwNewRect(40, 112, 440, 682));
    ActionMenu.OnSetBounds(EwNewRect(40, 200, 440, 250));
    ActionMenu.OnSetListTitle(KitString("Import"));
    ActionMenu.OnSetParameter(Action);
    ActionMenu.OnSetonContentChanged(KitSlot(this, &PopupsSIImportList::onActionChange));
    ActionMenu.ChangeViewState(0, KitViewStateVisible);
    Add(&ActionMenu, 0);
    List.OnSetBounds(EwNewRect(40, 200, 440, 682));
    List.OnSetItemClass(ComponentsSIImportListItem::Class());
    List.OnSetItemHeight(ITEM_HEIGHT);
    List.OnSetpageLength(PAGE_LENGTH);
    List.OnActivate = KitSlot(this, &PopupsSIImportList::onEntryActivate);
    Add(&List, 0);
    EmptyText.OnSetBounds(EwNewRect(60, 220, 420, 400));
    EmptyText.OnSetString(KitString("Nothing to import from this project yet."));
    EmptyText.OnSetWrapText(true);
    EmptyText.OnSetFont(KitLoadFont(ResFontH4));
    // A note to read, not a disabled row: the disabled rows' grey stood at
    // 1.3 to 2.6:1 on the panels, the secondary text grey at 4.5:1 or more.
    EmptyText.OnSetColor(EwGetVariantOfColor(ResColorSubText));
    EmptyText.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignTop);
    EmptyText.ChangeViewState(0, KitViewStateVisible);
    Add(&EmptyText, 0);
}

int32_t PopupsSIImportList::HiddenActions(int32_t iCodeA, int32_t iCodeB)
{
    // Two codes set at most two bits, and L1 is tested first, so it wins over a second code. Codes
    // 2 and 3 give 4 | 8 = 12, which hides only action 0; code 2 alone gives 4 and returns 13
    // (binary 1101), leaving action 1.
    const uint32_t m = bitOf(iCodeA) | bitOf(iCodeB);
    if (m & L1)
        return 14;   // only "Import L1"
    if (m == (B2 | T2))
        return 1;    // B2, T2 and both
    if (m & B2)
        return 13;
    if (m & T2)
        return 11;
    return NOTHING_OFFERED;
}

void PopupsSIImportList::UpdateParameterData(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData(pSender);
    List.OnSetParameter(Parameter);
    auto* pContent = EwCastObject<StructsS_SI_IMPORT_EXPLORER_LIST>(Parameter.get());
    // The note needs a list that has arrived and counts zero entries; while the content is absent
    // or of another type it stays hidden.
    const bool bEmpty = pContent && pContent->NumOfAllEntries == 0;
    EmptyText.ChangeViewState(bEmpty ? KitViewStateVisible : 0, bEmpty ? 0 : KitViewStateVisible);
}

void PopupsSIImportList::UpdateParameterData1(KitObject*)
{
    List.OnSetParameter1(Parameter1);
}

void PopupsSIImportList::onEntryActivate(KitObject* pItem)
{
    auto* pRow = EwCastObject<ComponentsListItemBase>(pItem);
    auto* pEntry = pRow ? EwCastObject<StructsS_SI_IMPORT_ENTRY>(pRow->Parameter.get()) : nullptr;
    if (!pEntry)
        return;
    m_Item = pRow;
    const int32_t iHidden = HiddenActions(pEntry->GetInt32Data(0), pEntry->GetInt32Data(1));
    // Cleared before the early return, so the mask of an earlier entry does not stay behind.
    Action->OnSetManualHideByID(0);
    if (iHidden == NOTHING_OFFERED)
        return;
    Action->OnSetManualHideByID(static_cast<uint32_t>(iHidden));
    // onActionChange ignores -1, and from -1 even the same action as last time is a change of
    // value.
    Action->OnSetID(-1);
    EwPostSignal(KitSlot(static_cast<ComponentsDropDownMenuBase*>(&ActionMenu), &ComponentsDropDownMenuBase::openMenu),
                 this);
}

void PopupsSIImportList::onActionChange(KitObject*)
{
    auto* pRecord = EwCastObject<StructsS_SI_IMPORT_ACTION_DATA>(Parameter2.get());
    const int32_t iAction = Action->OnGetID();
    if (!m_Item || !pRecord || iAction < 0 || iAction >= ACTION_COUNT)
        return;
    // Index and action are written under the lock, so no record goes out with the new index and
    // the old action.
    pRecord->lockSending();
    // Raised to 0 before the cast, where -1 would wrap to 4294967295.
    pRecord->OnSetSelectedEntryIndex(static_cast<uint32_t>(std::max(m_Item->ItemIndex, 0)));
    if (!pRecord->Action)
        pRecord->OnSetAction(KitNew<EnumsE_SI_IMPORT_ACTION>());
    pRecord->Action->OnSetID(iAction);
    pRecord->unlockSending();
    onCancel(this);
    EwIdleSignal(KitSlot(this, &PopupsSIImportList::delayedPublishing), this);
}

void PopupsSIImportList::delayedPublishing(KitObject*)
{
    // The record's own change notice locked it again behind the cancel.
    if (!Parameter2)
        return;
    Parameter2->unlockSending();
    Parameter2->Publish();
}
