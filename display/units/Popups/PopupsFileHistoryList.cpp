#include "Popups/PopupsFileHistoryList.h"

#include "Components/ComponentsFileExplorerItem.h"
#include "Structs/Structs.h"

PopupsFileHistoryList::PopupsFileHistoryList()
{
    Background.OnSetBounds(EwNewRect(40, 219, 440, 659));
    List.OnSetBounds(EwNewRect(40, 303, 440, 659));
    List.OnSetItemClass(ComponentsFileHistoryItem::Class());
    List.OnSetItemHeight(ITEM_HEIGHT);
    List.OnSetpageLength(PAGE_LENGTH);
    List.OnActivate = KitSlot(this, &PopupsFileHistoryList::onEntryActivate);
    Add(&List, 0);
}

void PopupsFileHistoryList::UpdateParameterData(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData(pSender);
    List.OnSetParameter(Parameter);
}

void PopupsFileHistoryList::onEntryActivate(KitObject* pItem)
{
    auto* pRow = EwCastObject<ComponentsListItemBase>(pItem);
    auto* pEntry = pRow ? EwCastObject<StructsS_FILE_HISTORY_ENTRY>(pRow->Parameter.get()) : nullptr;
    auto* pPrefix = EwCastObject<StructsS_STRING>(Parameter4.get());
    if (!pEntry || !pPrefix)
        return;
    const KitString name = pEntry->Name ? pEntry->Name->String : KitString();
    if (pPrefix->String == name)
        pPrefix->Publish();
    else
        pPrefix->OnSetString(name);
    EwPostSignal(KitSlot(static_cast<UtilsPopup*>(this), &UtilsPopup::onOk), this);
    EwTrace("%s%i", "History item Selected Index: ", pRow->ItemIndex);
}
