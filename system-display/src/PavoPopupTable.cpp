#include "PavoPopupTable.h"

#include "Popups/PopupsGenericCorePopup.h"
#include "Popups/PopupsMenus.h"
#include "Popups/PopupsMessagePopup.h"
#include "Popups/PopupsService.h"
#include "Popups/PopupsShutdown.h"
#include "Popups/PopupsStatus.h"

ApplicationPopupClassTable PavoPopupClasses(const KitClass* pStandIn)
{
    ApplicationPopupClassTable table{};
    // Every other id belongs to a measurement screen and traces "Unknown
    // Popup" here.
    for (size_t id : {20, 32, 34, 35, 60, 61, 62, 63, 64, 74, 80, 82, 83, 84, 85, 86, 87, 95, 99, 108, 133, 135, 137, 138})
        table[id].Class = pStandIn;
    for (size_t id = 139; id <= 146; ++id)
        table[id].Class = pStandIn;
    table[0] = SApplicationPopupRow{nullptr, true};
    table[1].Class = PopupsGenericCorePopup::Class();
    table[2].Class = PopupsBitmapPopup_Timeout::Class();
    table[3].Class = PopupsBitmapPopup_Timeout::Class();
    table[36].Class = PopupsMessagePopupViewError::Class();
    table[41].Class = PopupsQuickMenu::Class();
    table[46].Class = PopupsGenericMessagePopup::Class();
    table[59].Class = PopupsMainMenu::Class();
    table[65].Class = PopupsDebug::Class();
    table[79].Class = PopupsFontPopup::Class();
    table[81].Class = PopupsGenericMessagePopup::Class();
    table[88].Class = PopupsShutdown::Class();
    table[89].Class = PopupsWorkingMessage::Class();
    table[92].Class = PopupsShutDown_Progress::Class();
    table[93].Class = PopupsShutDown_Progress::Class();
    table[115].Class = PopupsFWLockConfirmation::Class();
    table[147].Class = PopupsMessagePopupViewInfo::Class();
    table[148].Class = PopupsMicLockConfirmation::Class();
    return table;
}
