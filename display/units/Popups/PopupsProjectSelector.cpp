/*
 * Connects a paged list and an add button to the popup's slots: Parameter5 feeds the rows,
 * Parameter4 the start index, and a tapped row leaves its index in Parameter2 before OK is posted.
 */
#include "Popups/PopupsProjectSelector.h"

#include "Components/ComponentsFileExplorerItem.h"
#include "Components/ComponentsInteractiveList.h"
#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"

PopupsProjectSelector::PopupsProjectSelector()
{
    Background.OnSetBounds(EwNewRect(40, 112, 440, 682));
    List.OnSetBounds(EwNewRect(40, 255, 440, 682));
    List.OnSetItemClass(ComponentsProjectItem::Class());
    List.OnSetItemHeight(ITEM_HEIGHT);
    List.OnSetpageLength(PAGE_LENGTH);
    List.OnActivate = KitSlot(this, &PopupsProjectSelector::onEntryActivate);
    Add(&List, 0);
    // The button ends at y 252, three pixels above the list that starts at 255.
    NewProjectButton.OnSetBounds(EwNewRect(381, 202, 431, 252));
    NewProjectButton.OnSetAppearance(EwGetAutoObject(ConfigsListIconButtonConfig));
    NewProjectButton.OnSetIcon(KitLoadBitmap(ResAddButton));
    NewProjectButton.OnActivate = KitSlot(this, &PopupsProjectSelector::onNewProject);
    Add(&NewProjectButton, 0);
}

void PopupsProjectSelector::UpdateParameterData4(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData4(pSender);
    // The start index stays unlocked: the list's page requests go out.
    List.OnSetParameter1(Parameter4);
}

void PopupsProjectSelector::UpdateParameterData5(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData5(pSender);
    List.OnSetParameter(Parameter5);
}

void PopupsProjectSelector::onEntryActivate(KitObject* pItem)
{
    auto* pRow = EwCastObject<ComponentsListItemBase>(pItem);
    auto* pSelected = EwCastObject<ParameterTypeUint32>(Parameter2.get());
    // A negative index must not get further: the cast below would turn -1 into 4294967295.
    if (!pRow || !pSelected || pRow->ItemIndex < 0)
        return;
    pSelected->OnSetValue(static_cast<uint32_t>(pRow->ItemIndex));
    // Posted rather than called, so onOk runs after this handler has returned, with the index
    // already stored.
    EwPostSignal(KitSlot(static_cast<UtilsPopup*>(this), &UtilsPopup::onOk), this);
}

void PopupsProjectSelector::onNewProject(KitObject*)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(PROJECT_NEW);
}
