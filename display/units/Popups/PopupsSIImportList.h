#pragma once
// The import of an earlier room measurement into a sound-insulation
// measurement (popups 117 source room, 118 receiving room): the stored
// measurements of a project (Parameter, paged through Parameter1). Picking
// one offers, in a drop-down, what it holds that can be imported; picking an
// action closes the popup and then sends the entry's index with the action
// (Parameter2).
//
// The measurement codes come from the peer: only codes 0..31 count, any
// other adds nothing, so no code shifts beyond the mask.
//
// GUI thread only.

#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsList.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Popups/PopupsFrames.h"

class PopupsSIImportList : public PopupsMediumPopup
{
    KIT_CLASS(PopupsSIImportList, PopupsMediumPopup, "Popups::SIImportList")
public:
    static constexpr int32_t ITEM_HEIGHT = 70;
    static constexpr int32_t PAGE_LENGTH = 13;
    static constexpr int32_t ACTION_COUNT = 4;
    // No action: the menu does not open.
    static constexpr int32_t NOTHING_OFFERED = -1;

    PopupsSIImportList();

    // The actions hidden (bit i hides member i) for an entry holding the
    // measurements of the two codes, or NOTHING_OFFERED.
    static int32_t HiddenActions(int32_t iCodeA, int32_t iCodeB);

    void UpdateParameterData(KitObject* pSender) override;
    // The start index stays unlocked: the list's page requests go out.
    void UpdateParameterData1(KitObject* pSender) override;
    void onEntryActivate(KitObject* pItem);
    void onActionChange(KitObject* pSender);
    void delayedPublishing(KitObject* pSender);

    ComponentsDropDownMenuEnum ActionMenu;
    ComponentsList List;
    ViewsText EmptyText;
    KitRef<EnumsE_SI_IMPORT_ACTION> Action;

private:
    KitRef<ComponentsListItemBase> m_Item;
};
