/*
 * Shows the name of the requested popup id, centred in a medium frame, and looks it up again on
 * every update; without popup data the text already shown stays.
 */
#include "Popups/PopupsStandIn.h"

#include "Enums/Enums.h"
#include "Utils/UtilsColors.h"

PopupsPopupStandIn::PopupsPopupStandIn()
{
    Background.OnSetBounds(EwNewRect(40, 280, 440, 530));
    Name.OnSetBounds(EwNewRect(60, 373, 420, 460));
    Name.OnSetWrapText(true);
    Name.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Name.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Name.OnSetFont(KitLoadFont(ResFontT3));
    Add(&Name, 0);
}

void PopupsPopupStandIn::onUpdatePopup(KitObject* pSender)
{
    PopupsMediumPopup::onUpdatePopup(pSender);
    UtilsPopupData* pData = PopupData;
    if (!pData)
        return;
    KitRef<EnumsE_POPUPS> popups = KitNew<EnumsE_POPUPS>();
    Name.OnSetString(popups->GetEnumName(pData->PopupId));
}
