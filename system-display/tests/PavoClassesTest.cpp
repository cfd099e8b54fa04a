// Pavo's whole choice of classes, as the program makes it at its start:
// the system screens and every popup id up to its last against the class
// the system display must open for it.
#include "Application/ApplicationPopupClasses.h"
#include "ClassTableCheck.h"
#include "Pavo.h"
#include "PavoPopupTable.h"
#include "Utils/UtilsScreen.h"

#include <gtest/gtest.h>

namespace
{
using namespace displaytest;

// Only the system screens, their pages and onboarding open here: the id
// of a measurement screen leaves the system display without a container.
const SScreenClassRow kScreens[] = {
    {1, 0, "ApplicationSLM_NumericalContenScreen"},
    {2, 1, "ApplicationSLM_RTAContentScreen"},
    {3, 2, "ApplicationSLM_SettingsScreen"},
    {4, 3, "ApplicationSLM_Set_ReportRecording"},
    {5, 3, "ApplicationSLM_Set_Gliding_EQ"},
    {6, 3, "ApplicationSLM_Set_Level_Stat"},
    {7, 3, "ApplicationSLM_Set_K_Set"},
    {8, 3, "ApplicationSLM_Set_Layout"},
    {9, 4, "ApplicationGeneral_MicCalibViewer"},
    {10, 0, "ApplicationRT_Main_Screen"},
    {11, 4, "ApplicationGeneral_Overview"},
    {12, 5, "ApplicationGeneral_NetworkManagerMenu"},
    {13, 5, "ApplicationWifiSettingsScreen"},
    {14, 5, "ApplicationBattManagementScreen"},
    {15, 5, "ApplicationSettings_General"},
    {17, 5, "ApplicationAboutThisSettingsScreen"},
    {18, 1, "ApplicationRT_TimeScreen"},
    {19, 2, "ApplicationRT_Settings"},
    {20, 4, "ApplicationMeasurementExplorer"},
    {21, 1, "ApplicationRT_TableScreen"},
    {22, 0, "ApplicationSI_SLM_LineScreen"},
    {23, 1, "ApplicationSI_RT_BarScreen"},
    {24, 1, "ApplicationSI_RT_TimeScreen"},
    {25, 1, "ApplicationSI_RT_TableScreen"},
    {26, 1, "ApplicationSI_TableResultScreen"},
    {27, 1, "ApplicationSI_ChartResultScreen"},
    {28, 2, "ApplicationSI_SettingsScreen"},
    {29, 8, "ApplicationOnboardScreen"},
    {30, 2, "ApplicationSI_SettingsScreen"},
    {31, 2, "ApplicationSI_SettingsScreen"},
    {32, 1, "ApplicationSLM_XTContentScreen"},
    {33, 1, "ApplicationSTIPA_NumericalContenScreen"},
    {34, 1, "ApplicationSTIPA_MFTableContentScreen"},
    {35, 1, "ApplicationSTIPA_AmbientNoiseContentScreen"},
    {36, 2, "ApplicationSTIPA_Settings"},
    {37, 3, "ApplicationSLM_Set_Markers"},
    {38, 3, "ApplicationSLM_Set_Mark_Manual"},
    {39, 3, "ApplicationSLM_Set_Mark_Thresh"},
    {40, 3, "ApplicationSLM_Set_Mark_Period"},
    {41, 5, "ApplicationAccessoriesList"},
    {42, 5, "ApplicationAccessoryDetail"},
    {43, 3, "ApplicationSLM_CIC_Settings"},
    {44, 5, "ApplicationAccessoryDigitalIO"},
};

bool pavoShows(int32_t iType)
{
    return iType == 4 || iType == 5 || iType == 8;
}

// Every popup id up to the system display's last; a null class opens
// nothing.
const SPopupClassRow kPopups[] = {
    {0, 0, nullptr},
    {1, 1, "PopupsGenericCorePopup"},
    {2, 3, "PopupsBitmapPopup_Timeout"},
    {4, 19, nullptr},
    {20, 20, "PopupsWifiMore"},
    {21, 31, nullptr},
    {32, 32, "PopupsNumericalFloatKeyboard"},
    {33, 33, nullptr},
    {34, 35, "PopupsAlphaNumericalKeyboard"},
    {36, 36, "PopupsMessagePopupViewError"},
    {37, 40, nullptr},
    {41, 41, "PopupsQuickMenu"},
    {42, 45, nullptr},
    {46, 46, "PopupsGenericMessagePopup"},
    {47, 58, nullptr},
    {59, 59, "PopupsMainMenu"},
    {60, 60, "PopupsAlphaNumericalKeyboard"},
    {61, 61, "PopupsAddHiddenNetwork"},
    {62, 62, "PopupsAlphaNumericalKeyboard_HiddenSSID"},
    {63, 63, "PopupsAlphaNumericalKeyboard_HiddenUsername"},
    {64, 64, "PopupsAlphaNumericalKeyboard_HiddenPassword"},
    {65, 65, "PopupsDebug"},
    {66, 73, nullptr},
    {74, 74, "PopupsAlphaNumericalKeyboard"},
    {75, 78, nullptr},
    {79, 79, "PopupsFontPopup"},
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
    {90, 91, nullptr},
    {92, 93, "PopupsShutDown_Progress"},
    {94, 94, nullptr},
    {95, 95, "PopupsConnectedWifiMenu"},
    {96, 98, nullptr},
    {99, 99, "PopupsAlphaNumericalKeyboard"},
    {100, 107, nullptr},
    {108, 108, "PopupsDataUsagePopup"},
    {109, 114, nullptr},
    {115, 115, "PopupsFWLockConfirmation"},
    {116, 132, nullptr},
    {133, 133, "PopupsAlphaNumericalKeyboard"},
    {134, 134, nullptr},
    {135, 135, "PopupsFileDeleteProgress"},
    {136, 136, nullptr},
    {137, 137, "PopupsLANNetworkDetails"},
    {138, 138, "PopupsWLANNetworkDetails"},
    {139, 146, "PopupsIpAddressKeyboardString"},
    {147, 147, "PopupsMessagePopupViewInfo"},
    {148, 148, "PopupsMicLockConfirmation"}
};

TEST(PavoClassesTest, EverySystemScreenAndPopupIdOpensItsClass)
{
    ASSERT_TRUE(PavoChooseClasses());
    ExpectScreenClasses(UtilsScreenClasses, kScreens, pavoShows);
    ExpectPopupClasses(ApplicationPopupClasses, kPopups);
    EXPECT_TRUE(ApplicationPopupClasses[0].Silent);
}

TEST(PavoClassesTest, APopupRowLeftOutIsNamed)
{
    ApplicationPopupClassTable table = PavoPopupClasses();
    EXPECT_EQ(ApplicationFirstPopupWithoutClass(table, kPavoNoPopup, kPavoLastPopup + 1), -1);
    for (size_t id : {32, 80, 148})
    {
        SCOPED_TRACE(id);
        ApplicationPopupClassTable missing = table;
        missing[id] = {};
        EXPECT_EQ(ApplicationFirstPopupWithoutClass(missing, kPavoNoPopup, kPavoLastPopup + 1), static_cast<int32_t>(id));
    }
}
}  // namespace
