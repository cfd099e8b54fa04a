/*
 * Builds the table that gives each popup id its class. FrontisChooseClasses stores the result in
 * ApplicationPopupClasses and has it checked together with kFrontisNoPopup before the root is
 * made. The id is the index, and each id from 0 to 171 falls into one of three groups: 156 get a
 * class, six are marked to open nothing silently, and the ten of kFrontisNoPopup stay untouched.
 * Giving one of those ten a class therefore means taking it out of that list too.
 */
#include "FrontisPopupTable.h"

#include "Popups/PopupsAlphaNumericalKeyboard.h"
#include "Popups/PopupsAutoSaveBase.h"
#include "Popups/PopupsAverageStipa.h"
#include "Popups/PopupsCyclesPositionsPopup.h"
#include "Popups/PopupsFileHistoryList.h"
#include "Popups/PopupsFileExplorer.h"
#include "Popups/PopupsFormatStorage.h"
#include "Popups/PopupsGenericCorePopup.h"
#include "Popups/PopupsIpAddressKeyboardString.h"
#include "Popups/PopupsKSetMeasurePopup.h"
#include "Popups/PopupsMessagePopup.h"
#include "Popups/PopupsMicCalDetailsSensor.h"
#include "Popups/PopupsNetwork.h"
#include "Popups/PopupsNXRStatus.h"
#include "Popups/PopupsNoiseImportPopup.h"
#include "Popups/PopupsNumericalFloatKeyboard.h"
#include "Popups/PopupsPanelSettingPopup.h"
#include "Popups/PopupsPercentileSignalSelector.h"
#include "Popups/PopupsProjectSelector.h"
#include "Popups/PopupsRT60SignalSettingPopup.h"
#include "Popups/PopupsRTASignalSettingPopup.h"
#include "Popups/PopupsRTA_Settings_Right.h"
#include "Popups/PopupsSIImportList.h"
#include "Popups/PopupsSI_TopMenu.h"
#include "Popups/PopupsSLMDurationPopups.h"
#include "Popups/PopupsSLMEventSignalPopup.h"
#include "Popups/PopupsSLMMarkerKeypad.h"
#include "Popups/PopupsService.h"
#include "Popups/PopupsShutdown.h"
#include "Popups/PopupsSignalSelectorRecording.h"
#include "Popups/PopupsStartPartitionPopup.h"
#include "Popups/PopupsStatus.h"
#include "Popups/PopupsStipaNoiseMeasurePopup.h"
#include "Popups/PopupsTimerSetPopup.h"
#include "Popups/PopupsTimerSpinnerPopup.h"
#include "Popups/PopupsVoiceNotesPopup.h"
#include "Popups/PopupsXTCHARTSignalSettingPopup.h"
#include "Popups/PopupsXZoom.h"
#include "Popups/PopupsYZoom.h"
#include "Popups/PopupsYZoomRightAligned.h"

// No state is kept between calls: each caller gets a full table of its own by value. No id is
// written twice, so the groups may stand in any order; a second line for the same id would
// silently win over the first.
ApplicationPopupClassTable FrontisPopupClasses()
{
    // Ids of kFrontisNoPopup stay empty and trace "Unknown Popup".
    ApplicationPopupClassTable table{};
    // The system display's menus and ids of no popup: nothing, silently.
    for (size_t id : {0, 4, 5, 6, 41, 79})
        table[id] = SApplicationPopupRow{nullptr, true};
    // The popups built.
    table[1].Class = PopupsGenericCorePopup::Class();
    // Ids 2 and 3 share a class, as do other pairs and lists below; in this table only the id
    // tells such popups apart. These lines set Class alone, so the row's other member keeps the
    // value the table started with.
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
    // 154 is left out because it has a class of its own, set right after the loop; 151 to 155 must
    // not be turned into a range.
    for (size_t id : {151, 152, 153, 155})
        table[id].Class = PopupsSLMEvtShortTimeDuration::Class();
    table[154].Class = PopupsSLMEvtLongTimeDuration::Class();
    table[171].Class = PopupsTimerSpinnerPopup::Class();
    table[42].Class = PopupsTimerSetPopup::Class();
    // The keyboards.
    for (size_t id : {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 96, 105, 106, 107, 109, 116, 120, 121, 122, 123,
                      124, 125, 126, 127, 156, 157, 158, 159, 162})
        table[id].Class = PopupsNumericalFloatKeyboard::Class();
    // 33 stands between two keyboard lists and belongs to neither: 21 to 32 before it are float
    // keyboards, 34 and 35 after it alphanumeric ones.
    table[33].Class = PopupsNumericalMeasValKeyboard::Class();
    // 71 and 74 are keyboards although 70, 72 and 73 are auto-save popups, so the auto-save ids
    // cannot be filled by a range either.
    for (size_t id : {34, 35, 60, 71, 74, 83, 99, 133, 163, 164, 165, 166, 167, 168})
        table[id].Class = PopupsAlphaNumericalKeyboard::Class();
    table[62].Class = PopupsAlphaNumericalKeyboard_HiddenSSID::Class();
    table[63].Class = PopupsAlphaNumericalKeyboard_HiddenUsername::Class();
    table[64].Class = PopupsAlphaNumericalKeyboard_HiddenPassword::Class();
    // Both ends count, which makes eight ids. 147 and 148 after them are in kFrontisNoPopup, so
    // the loop must not run on to 149, the next id with a class.
    for (size_t id = 139; id <= 146; ++id)
        table[id].Class = PopupsIpAddressKeyboardString::Class();
    table[149].Class = PopupsNumericalStringKeyboard::Class();
    // Saving a result and starting a series.
    table[69].Class = PopupsAutoSaveOn::Class();
    table[70].Class = PopupsAutoSaveRepeated_Comment::Class();
    table[72].Class = PopupsAutoSaveRepeated_NoComment::Class();
    table[73].Class = PopupsAutoSaveOff::Class();
    table[87].Class = PopupsFileHistoryList::Class();
    table[90].Class = PopupsAutoSaveSeries::Class();
    table[169].Class = PopupsVoiceNotesPopup::Class();
    // Folders, ambient-noise files and imports.
    table[82].Class = PopupsProjectSelector::Class();
    table[134].Class = PopupsProjectSelector::Class();
    table[130].Class = PopupsNoiseExportPopup::Class();
    table[131].Class = PopupsNoiseImportPopup::Class();
    table[132].Class = PopupsNoiseFileHistoryList::Class();
    // The STIPA averaging and the ambient-noise measurement.
    table[119].Class = PopupsAverageStipa::Class();
    table[136].Class = PopupsStipaNoiseMeasurePopup::Class();
    table[117].Class = PopupsSIImportList::Class();
    table[118].Class = PopupsSIImportList::Class();
    // The reverberation time's popups.
    table[97].Class = PopupsRT60SignalSettingPopup::Class();
    // FrontisChooseClasses stores this same class in ComponentsCyclesPositionsPopupClass, so that
    // the charts go on drawing behind it. A different class here has to be changed there as well.
    for (size_t id : {100, 101, 102})
        table[id].Class = PopupsCyclesPositionsPopup::Class();
    table[111].Class = PopupsCycleDeletionPrompt::Class();
    table[91].Class = PopupsMeasSeriesAdd::Class();
    // The level meter's signal and spectrum settings.
    for (size_t id : {13, 14, 15, 16, 17})
        table[id].Class = PopupsPanelSettingPopup::Class();
    table[18].Class = PopupsRTASignalSettingPopup::Class();
    table[19].Class = PopupsRTA_Settings_Right::Class();
    table[40].Class = PopupsPercentileSignalSelector::Class();
    // Both ends count, which makes eleven ids. 59 has to stay out: it is in kFrontisNoPopup, and a
    // class in its row would contradict that list.
    for (size_t id = 48; id <= 58; ++id)
        table[id].Class = PopupsSignalSelectorRecording::Class();
    table[113].Class = PopupsXTCHARTSignalSettingPopup::Class();
    for (size_t id : {160, 161})
        table[id].Class = PopupsSLMEventSignalPopup::Class();
    table[170].Class = PopupsSLMMarkerKeypad::Class();
    // The chart zooms.
    table[66].Class = PopupsXZoom::Class();
    // 112 is not in this list although it is a vertical zoom too: it takes the right-aligned
    // class.
    for (size_t id : {67, 98, 110})
        table[id].Class = PopupsYZoom::Class();
    table[112].Class = PopupsYZoomRightAligned::Class();
    // The measurement explorer's entry popups.
    table[84].Class = PopupsFileMore::Class();
    table[85].Class = PopupsFileInfo::Class();
    table[86].Class = PopupsFileDeleteConfirm::Class();
    table[135].Class = PopupsFileDeleteProgress::Class();
    table[128].Class = PopupsMeasurementLoaded::Class();
    table[129].Class = PopupsMeasurementLoadedInfo::Class();
    table[80].Class = PopupsFormatStorage::Class();
    // Sound insulation.
    table[103].Class = PopupsSI_TopMenu::Class();
    table[104].Class = PopupsStartPartitionPopup::Class();
    table[114].Class = PopupsNXRStatus::Class();
    // The network settings.
    table[20].Class = PopupsWifiMore::Class();
    table[61].Class = PopupsAddHiddenNetwork::Class();
    table[95].Class = PopupsConnectedWifiMenu::Class();
    table[108].Class = PopupsDataUsagePopup::Class();
    table[137].Class = PopupsLANNetworkDetails::Class();
    table[138].Class = PopupsWLANNetworkDetails::Class();
    // The rows of kFrontisNoPopup are still as the empty table left them. That sets them apart
    // from the six silent ids, which have no class either but carry the flag set to true.
    return table;
}
