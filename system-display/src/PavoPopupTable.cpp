/*
 * Builds the popup table by id: the row index is the popup id, and the row's Class is what opens
 * for it. The table starts value-initialised, then single ids, lists and one range are filled in.
 * No id is assigned twice, so the order of the assignments does not matter. Together with
 * kPavoNoPopup the rows set here cover 0 to 148 exactly once, so an id that gains a class here has
 * to leave that list.
 */
#include "PavoPopupTable.h"

#include "Popups/PopupsAlphaNumericalKeyboard.h"
#include "Popups/PopupsFileExplorer.h"
#include "Popups/PopupsFileHistoryList.h"
#include "Popups/PopupsFormatStorage.h"
#include "Popups/PopupsGenericCorePopup.h"
#include "Popups/PopupsIpAddressKeyboardString.h"
#include "Popups/PopupsMenus.h"
#include "Popups/PopupsMessagePopup.h"
#include "Popups/PopupsNetwork.h"
#include "Popups/PopupsNumericalFloatKeyboard.h"
#include "Popups/PopupsProjectSelector.h"
#include "Popups/PopupsService.h"
#include "Popups/PopupsShutdown.h"
#include "Popups/PopupsStatus.h"

// Returned by value and built anew on each call, so a caller may change its copy without touching
// another's.
ApplicationPopupClassTable PavoPopupClasses()
{
    // Every id of kPavoNoPopup belongs to a measurement screen and traces
    // "Unknown Popup" here.
    ApplicationPopupClassTable table{};
    // The popups of the system screens, as in Frontis.
    for (size_t id : {34, 35, 60, 74, 83, 99, 133})
        table[id].Class = PopupsAlphaNumericalKeyboard::Class();
    // These three ids are kept out of the list above because each has a keyboard class of its own.
    table[62].Class = PopupsAlphaNumericalKeyboard_HiddenSSID::Class();
    table[63].Class = PopupsAlphaNumericalKeyboard_HiddenUsername::Class();
    table[64].Class = PopupsAlphaNumericalKeyboard_HiddenPassword::Class();
    // The calibration page's level and the storage format.
    table[32].Class = PopupsNumericalFloatKeyboard::Class();
    table[80].Class = PopupsFormatStorage::Class();
    // Both ends count: 139 to 146 are eight ids sharing one class.
    for (size_t id = 139; id <= 146; ++id)
        table[id].Class = PopupsIpAddressKeyboardString::Class();
    table[82].Class = PopupsProjectSelector::Class();
    table[84].Class = PopupsFileMore::Class();
    table[85].Class = PopupsFileInfo::Class();
    table[86].Class = PopupsFileDeleteConfirm::Class();
    table[87].Class = PopupsFileHistoryList::Class();
    table[135].Class = PopupsFileDeleteProgress::Class();
    // Id 0 has no class either, but its second member is true, which sets it apart from the rows
    // left untouched; it is therefore not in kPavoNoPopup.
    table[0] = SApplicationPopupRow{nullptr, true};
    table[1].Class = PopupsGenericCorePopup::Class();
    // Ids 2 and 3 share a class, as do 46 and 81, and 92 and 93.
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
    // The network settings.
    table[20].Class = PopupsWifiMore::Class();
    table[61].Class = PopupsAddHiddenNetwork::Class();
    table[95].Class = PopupsConnectedWifiMenu::Class();
    table[108].Class = PopupsDataUsagePopup::Class();
    table[137].Class = PopupsLANNetworkDetails::Class();
    table[138].Class = PopupsWLANNetworkDetails::Class();
    return table;
}
