#include "FrontisPopupTable.h"

#include "Popups/PopupsFileExplorer.h"
#include "Popups/PopupsGenericCorePopup.h"
#include "Popups/PopupsKSetMeasurePopup.h"
#include "Popups/PopupsMessagePopup.h"
#include "Popups/PopupsMicCalDetailsSensor.h"
#include "Popups/PopupsSLMDurationPopups.h"
#include "Popups/PopupsService.h"
#include "Popups/PopupsShutdown.h"
#include "Popups/PopupsStatus.h"
#include "Popups/PopupsTimerSpinnerPopup.h"

ApplicationPopupClassTable FrontisPopupClasses(const KitClass* pStandIn)
{
    ApplicationPopupClassTable table{};
    // Stand-ins: every id that has a popup of its own in this display and
    // whose class is not built yet, up to the last id. Ids of no popup here
    // (7, 8, 36, 37, 39, 59, 68, 94, 147, 148) stay empty and trace.
    for (size_t id = 9; id < table.size(); ++id)
        table[id].Class = pStandIn;
    for (size_t id : {36, 37, 39, 59, 68, 94, 147, 148})
        table[id].Class = nullptr;
    // The system display's menus and ids of no popup: nothing, silently.
    for (size_t id : {0, 4, 5, 6, 41, 79})
        table[id] = SApplicationPopupRow{nullptr, true};
    // The popups built.
    table[1].Class = PopupsGenericCorePopup::Class();
    table[2].Class = PopupsBitmapPopup_Timeout::Class();
    table[3].Class = PopupsBitmapPopup_Timeout::Class();
    table[9].Class = PopupsMessagePopupViewAlert::Class();
    table[10].Class = PopupsMessagePopupViewInfo::Class();
    for (size_t id : {43, 44, 45, 46, 47, 81})
        table[id].Class = PopupsGenericMessagePopup::Class();
    table[38].Class = PopupsMicCalDetailsSensor::Class();
    table[65].Class = PopupsDebug::Class();
    table[88].Class = PopupsShutdown::Class();
    table[89].Class = PopupsWorkingMessage::Class();
    table[92].Class = PopupsShutDown_Progress::Class();
    table[93].Class = PopupsShutDown_Progress::Class();
    table[115].Class = PopupsFWLockConfirmation::Class();
    // The level meter's duration and progress popups.
    for (size_t id : {11, 12})
        table[id].Class = PopupsKSetMeasurePopup::Class();
    for (size_t id : {75, 76, 77, 78})
        table[id].Class = PopupsSLMGlidingEQ::Class();
    table[150].Class = PopupsSLMEvtPreRec::Class();
    for (size_t id : {151, 152, 153, 155})
        table[id].Class = PopupsSLMEvtShortTimeDuration::Class();
    table[154].Class = PopupsSLMEvtLongTimeDuration::Class();
    table[171].Class = PopupsTimerSpinnerPopup::Class();
    // The measurement explorer's entry popups.
    table[84].Class = PopupsFileMore::Class();
    table[85].Class = PopupsFileInfo::Class();
    table[86].Class = PopupsFileDeleteConfirm::Class();
    table[135].Class = PopupsFileDeleteProgress::Class();
    table[128].Class = PopupsMeasurementLoaded::Class();
    table[129].Class = PopupsMeasurementLoadedInfo::Class();
    return table;
}
