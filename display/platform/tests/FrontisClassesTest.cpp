// Frontis's whole choice of classes, as the program makes it at its start:
// every screen id and every popup id against the class the display must
// open for it.
#include "Application/ApplicationPopupClasses.h"
#include "ClassTableCheck.h"
#include "Frontis.h"
#include "FrontisPopupTable.h"
#include "Utils/UtilsScreen.h"

#include <gtest/gtest.h>

namespace frontis_classes_test
{
namespace
{
using namespace displaytest;

// Every popup id; a null class opens nothing.
const SPopupClassRow kPopups[] = {
    {0, 0, nullptr},
    {1, 1, "PopupsGenericCorePopup"},
    {2, 3, "PopupsBitmapPopup_Timeout"},
    {4, 8, nullptr},
    {9, 9, "PopupsMessagePopupViewAlert"},
    {10, 10, "PopupsMessagePopupViewInfo"},
    {11, 12, "PopupsKSetMeasurePopup"},
    {13, 17, "PopupsPanelSettingPopup"},
    {18, 18, "PopupsRTASignalSettingPopup"},
    {19, 19, "PopupsRTA_Settings_Right"},
    {20, 20, "PopupsWifiMore"},
    {21, 32, "PopupsNumericalFloatKeyboard"},
    {33, 33, "PopupsNumericalMeasValKeyboard"},
    {34, 35, "PopupsAlphaNumericalKeyboard"},
    {36, 37, nullptr},
    {38, 38, "PopupsMicCalDetailsSensor"},
    {39, 39, nullptr},
    {40, 40, "PopupsPercentileSignalSelector"},
    {41, 41, nullptr},
    {42, 42, "PopupsTimerSetPopup"},
    {43, 47, "PopupsGenericMessagePopup"},
    {48, 58, "PopupsSignalSelectorRecording"},
    {59, 59, nullptr},
    {60, 60, "PopupsAlphaNumericalKeyboard"},
    {61, 61, "PopupsAddHiddenNetwork"},
    {62, 62, "PopupsAlphaNumericalKeyboard_HiddenSSID"},
    {63, 63, "PopupsAlphaNumericalKeyboard_HiddenUsername"},
    {64, 64, "PopupsAlphaNumericalKeyboard_HiddenPassword"},
    {65, 65, "PopupsDebug"},
    {66, 66, "PopupsXZoom"},
    {67, 67, "PopupsYZoom"},
    {68, 68, nullptr},
    {69, 69, "PopupsAutoSaveOn"},
    {70, 70, "PopupsAutoSaveRepeated_Comment"},
    {71, 71, "PopupsAlphaNumericalKeyboard"},
    {72, 72, "PopupsAutoSaveRepeated_NoComment"},
    {73, 73, "PopupsAutoSaveOff"},
    {74, 74, "PopupsAlphaNumericalKeyboard"},
    {75, 78, "PopupsSLMGlidingEQ"},
    {79, 79, nullptr},
    {80, 80, "PopupsFormatStorage"},
    {81, 81, "PopupsGenericMessagePopup"},
    {82, 82, "PopupsProjectSelector"},
    {83, 83, "PopupsAlphaNumericalKeyboard"},
    {84, 84, "PopupsFileMore"},
    {85, 85, "PopupsFileInfo"},
    {86, 86, "PopupsFileDeleteConfirm"},
    {87, 87, "PopupsFileHistoryList"},
    {88, 88, "PopupsShutdown"},
    {89, 89, "PopupsWorkingMessage"},
    {90, 90, "PopupsAutoSaveSeries"},
    {91, 91, "PopupsMeasSeriesAdd"},
    {92, 93, "PopupsShutDown_Progress"},
    {94, 94, nullptr},
    {95, 95, "PopupsConnectedWifiMenu"},
    {96, 96, "PopupsNumericalFloatKeyboard"},
    {97, 97, "PopupsRT60SignalSettingPopup"},
    {98, 98, "PopupsYZoom"},
    {99, 99, "PopupsAlphaNumericalKeyboard"},
    {100, 102, "PopupsCyclesPositionsPopup"},
    {103, 103, "PopupsSI_TopMenu"},
    {104, 104, "PopupsStartPartitionPopup"},
    {105, 107, "PopupsNumericalFloatKeyboard"},
    {108, 108, "PopupsDataUsagePopup"},
    {109, 109, "PopupsNumericalFloatKeyboard"},
    {110, 110, "PopupsYZoom"},
    {111, 111, "PopupsCycleDeletionPrompt"},
    {112, 112, "PopupsYZoomRightAligned"},
    {113, 113, "PopupsXTCHARTSignalSettingPopup"},
    {114, 114, "PopupsNXRStatus"},
    {115, 115, "PopupsFWLockConfirmation"},
    {116, 116, "PopupsNumericalFloatKeyboard"},
    {117, 118, "PopupsSIImportList"},
    {119, 119, "PopupsAverageStipa"},
    {120, 127, "PopupsNumericalFloatKeyboard"},
    {128, 128, "PopupsMeasurementLoaded"},
    {129, 129, "PopupsMeasurementLoadedInfo"},
    {130, 130, "PopupsNoiseExportPopup"},
    {131, 131, "PopupsNoiseImportPopup"},
    {132, 132, "PopupsNoiseFileHistoryList"},
    {133, 133, "PopupsAlphaNumericalKeyboard"},
    {134, 134, "PopupsProjectSelector"},
    {135, 135, "PopupsFileDeleteProgress"},
    {136, 136, "PopupsStipaNoiseMeasurePopup"},
    {137, 137, "PopupsLANNetworkDetails"},
    {138, 138, "PopupsWLANNetworkDetails"},
    {139, 146, "PopupsIpAddressKeyboardString"},
    {147, 148, nullptr},
    {149, 149, "PopupsNumericalStringKeyboard"},
    {150, 150, "PopupsSLMEvtPreRec"},
    {151, 153, "PopupsSLMEvtShortTimeDuration"},
    {154, 154, "PopupsSLMEvtLongTimeDuration"},
    {155, 155, "PopupsSLMEvtShortTimeDuration"},
    {156, 159, "PopupsNumericalFloatKeyboard"},
    {160, 161, "PopupsSLMEventSignalPopup"},
    {162, 162, "PopupsNumericalFloatKeyboard"},
    {163, 168, "PopupsAlphaNumericalKeyboard"},
    {169, 169, "PopupsVoiceNotesPopup"},
    {170, 170, "PopupsSLMMarkerKeypad"},
    {171, 171, "PopupsTimerSpinnerPopup"}
};

// Two views of the same choice are compared here. The tables the program fills for itself are held
// against rows written out by hand, and then the popups without a class are split into those
// marked Silent and those that are not. The expected rows are kept apart from the program's own
// table on purpose: a change of class has to be made in both places, or this test fails.
TEST(FrontisClassesTest, EveryScreenAndPopupIdOpensItsClass)
{
    // Must come first, since the checks below read the global tables as this call leaves them.
    // ASSERT ends the test on failure, so an unfinished choice does not show up as a long list of
    // wrong classes.
    ASSERT_TRUE(FrontisChooseClasses());
    // The predicate answers true for whatever id it gets, so no screen is singled out here.
    ExpectScreenClasses(UtilsScreenClasses, kScreenClassRows, [](int32_t) { return true; });
    // Each row holds the first and last id of a range, both included: {21, 32} stands for twelve
    // popups. The rows adjoin without a gap from 0 to 171, so a new popup id needs a row of its
    // own or a wider range.
    ExpectPopupClasses(ApplicationPopupClasses, kPopups);
    // The ids that open nothing: the silent ones and those that trace.
    for (size_t id : {0, 4, 5, 6, 41, 79})
        EXPECT_TRUE(ApplicationPopupClasses[id].Silent) << "popup " << id;
    // An id may not be both in this list and marked Silent. Popup 7, for example, has a null class
    // in kPopups but is not among the silent ids above.
    for (uint16_t id : kFrontisNoPopup)
        EXPECT_FALSE(ApplicationPopupClasses[id].Silent) << "popup " << id;
}

// Tests the completeness check itself: first that it accepts the full table, then that it reports
// the right id when one row is emptied.
TEST(FrontisClassesTest, APopupRowLeftOutIsNamedAndAnIdThatOpensNothingIsNot)
{
    ApplicationPopupClassTable table = FrontisPopupClasses();
    // -1 means that no id is missing. Ids such as 4 and 36 have no class in kPopups, and still
    // must not be reported.
    EXPECT_EQ(ApplicationFirstPopupWithoutClass(table, kFrontisNoPopup), -1);
    // 1 is the lowest id with a class and 171 the highest, so a search that starts late or stops
    // early is noticed; 84 lies between them. Id 0 would not do, as it opens nothing even in the
    // full table.
    for (size_t id : {1, 84, 171})
    {
        SCOPED_TRACE(id);
        // A new copy for each round, because the check returns the first missing id: with row 1
        // still empty, the round for 84 would get 1.
        ApplicationPopupClassTable missing = table;
        missing[id] = {};
        // The cast matches the signed result, which has to be able to hold -1.
        EXPECT_EQ(ApplicationFirstPopupWithoutClass(missing, kFrontisNoPopup), static_cast<int32_t>(id));
    }
}
}  // namespace
}  // namespace frontis_classes_test
