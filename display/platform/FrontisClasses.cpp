// The classes Frontis shows, chosen in one place: apart from the program's
// board support and loop, so that tests can build every screen and popup of
// the program as it does.
#include "Frontis.h"
#include "FrontisPopupTable.h"
#include "Application/ApplicationAboutThisSettingsScreen.h"
#include "Application/ApplicationAccessoryScreens.h"
#include "Application/ApplicationApplication.h"
#include "Application/ApplicationBattManagementScreen.h"
#include "Application/ApplicationContentContainer.h"
#include "Application/ApplicationControlBarRT60.h"
#include "Application/ApplicationControlBarSLM.h"
#include "Application/ApplicationControlBarSTIPA.h"
#include "Application/ApplicationControlBarSoundInsulation.h"
#include "Application/ApplicationGeneral_MicCalibViewer.h"
#include "Application/ApplicationGeneral_NetworkManagerMenu.h"
#include "Application/ApplicationGeneral_Overview.h"
#include "Application/ApplicationMeasurementExplorer.h"
#include "Application/ApplicationOnboardScreen.h"
#include "Application/ApplicationRT_Main_Screen.h"
#include "Application/ApplicationRT_Settings.h"
#include "Application/ApplicationRT_TableScreen.h"
#include "Application/ApplicationRT_TimeScreen.h"
#include "Application/ApplicationSI_ChartResultScreen.h"
#include "Application/ApplicationSI_RT_BarScreen.h"
#include "Application/ApplicationSI_RT_TableScreen.h"
#include "Application/ApplicationSI_RT_TimeScreen.h"
#include "Application/ApplicationSI_SLM_LineScreen.h"
#include "Application/ApplicationSI_SettingsScreen.h"
#include "Application/ApplicationSI_TableResultScreen.h"
#include "Application/ApplicationSLM_CIC_Settings.h"
#include "Application/ApplicationSLM_NumericalContenScreen.h"
#include "Application/ApplicationSLM_RTAContentScreen.h"
#include "Application/ApplicationSLM_Set_Averages.h"
#include "Application/ApplicationSLM_Set_K_Set.h"
#include "Application/ApplicationSLM_Set_MarkerPages.h"
#include "Application/ApplicationSLM_Set_ReportRecording.h"
#include "Application/ApplicationSLM_SettingsScreen.h"
#include "Application/ApplicationSLM_XTContentScreen.h"
#include "Application/ApplicationSTIPA_AmbientNoiseContentScreen.h"
#include "Application/ApplicationSTIPA_MFTableContentScreen.h"
#include "Application/ApplicationSTIPA_NumericalContenScreen.h"
#include "Application/ApplicationSTIPA_Settings.h"
#include "Application/ApplicationSettings_General.h"
#include "Application/ApplicationWifiSettingsScreen.h"
#include "Components/ComponentsChart.h"
#include "Components/ComponentsGroup.h"
#include "Enums/Enums.h"
#include "FWTWSelector/FWTWSelector.h"
#include "LevelSelector/LevelSelector.h"
#include "Menus/Menus.h"
#include "Popups/PopupsCyclesPositionsPopup.h"
#include "Popups/PopupsStatus.h"
#include "ReadingSelector/ReadingSelector.h"
#include "Utils/UtilsGlobalStateDescription.h"
#include "WB_PERCENTILESelector/WB_PERCENTILESelector.h"

#include <cstdio>

// Picks classes only; no screen or popup is opened here. Each table is assigned as a whole or
// cleared first, so a second call ends in the same wiring. The tables come first and the
// completeness check last, because the check is handed only the id lists and has to find the
// tables filled.
bool FrontisChooseClasses()
{
    // The device shows the popups unit's bubble when a greyed control is
    // touched; the device itself does not name that unit. The units below
    // the screens name neither the menus, the reason texts nor the selector
    // trees: they are handed down here.
    DeviceTooltipClass = PopupsBlockingTooltip::Class();
    // The whole set comes from one function of the menus unit, so a new top menu is added there
    // and needs no line here.
    EnumsTopMenuProviderClasses = MenusTopMenuClasses();
    // 0 closes the screen, 16 is no screen, 45 has none, 46 and 47 open
    // nothing.
    UtilsScreenClasses = {};
    // The index is the screen id, so the order of these lines is free: they stand by measurement
    // function, which is why 32 follows 2 and 8 follows 3. An id without a line stays null after
    // the clearing above, and every id in kFrontisScreens, 1 to 44 except 16, needs a class.
    UtilsScreenClasses[1] = ApplicationSLM_NumericalContenScreen::Class();
    UtilsScreenClasses[2] = ApplicationSLM_RTAContentScreen::Class();
    UtilsScreenClasses[32] = ApplicationSLM_XTContentScreen::Class();
    UtilsScreenClasses[3] = ApplicationSLM_SettingsScreen::Class();
    UtilsScreenClasses[8] = ApplicationSLM_Set_Layout::Class();
    UtilsScreenClasses[37] = ApplicationSLM_Set_Markers::Class();
    UtilsScreenClasses[7] = ApplicationSLM_Set_K_Set::Class();
    UtilsScreenClasses[4] = ApplicationSLM_Set_ReportRecording::Class();
    UtilsScreenClasses[38] = ApplicationSLM_Set_Mark_Manual::Class();
    UtilsScreenClasses[39] = ApplicationSLM_Set_Mark_Thresh::Class();
    UtilsScreenClasses[40] = ApplicationSLM_Set_Mark_Period::Class();
    UtilsScreenClasses[43] = ApplicationSLM_CIC_Settings::Class();
    UtilsScreenClasses[5] = ApplicationSLM_Set_Gliding_EQ::Class();
    UtilsScreenClasses[6] = ApplicationSLM_Set_Level_Stat::Class();
    // The ids of the RT screens are not one run: 20, between 19 and 21, is the measurement
    // explorer and is set further down.
    UtilsScreenClasses[10] = ApplicationRT_Main_Screen::Class();
    UtilsScreenClasses[18] = ApplicationRT_TimeScreen::Class();
    UtilsScreenClasses[19] = ApplicationRT_Settings::Class();
    UtilsScreenClasses[21] = ApplicationRT_TableScreen::Class();
    UtilsScreenClasses[33] = ApplicationSTIPA_NumericalContenScreen::Class();
    UtilsScreenClasses[34] = ApplicationSTIPA_MFTableContentScreen::Class();
    UtilsScreenClasses[35] = ApplicationSTIPA_AmbientNoiseContentScreen::Class();
    UtilsScreenClasses[36] = ApplicationSTIPA_Settings::Class();
    UtilsScreenClasses[11] = ApplicationGeneral_Overview::Class();
    UtilsScreenClasses[15] = ApplicationSettings_General::Class();
    UtilsScreenClasses[17] = ApplicationAboutThisSettingsScreen::Class();
    UtilsScreenClasses[14] = ApplicationBattManagementScreen::Class();
    UtilsScreenClasses[41] = ApplicationAccessoriesList::Class();
    UtilsScreenClasses[42] = ApplicationAccessoryDetail::Class();
    UtilsScreenClasses[44] = ApplicationAccessoryDigitalIO::Class();
    UtilsScreenClasses[12] = ApplicationGeneral_NetworkManagerMenu::Class();
    UtilsScreenClasses[13] = ApplicationWifiSettingsScreen::Class();
    UtilsScreenClasses[9] = ApplicationGeneral_MicCalibViewer::Class();
    UtilsScreenClasses[20] = ApplicationMeasurementExplorer::Class();
    UtilsScreenClasses[29] = ApplicationOnboardScreen::Class();
    UtilsScreenClasses[22] = ApplicationSI_SLM_LineScreen::Class();
    UtilsScreenClasses[23] = ApplicationSI_RT_BarScreen::Class();
    UtilsScreenClasses[24] = ApplicationSI_RT_TimeScreen::Class();
    UtilsScreenClasses[25] = ApplicationSI_RT_TableScreen::Class();
    UtilsScreenClasses[26] = ApplicationSI_TableResultScreen::Class();
    UtilsScreenClasses[27] = ApplicationSI_ChartResultScreen::Class();
    // Three ids share one settings class. They are listed instead of counted from 28 to 31 because
    // 29 already belongs to the onboard screen. A plain range would overwrite it, and a search for
    // empty slots would not notice, since the slot would still be filled.
    for (size_t id : {28, 30, 31})
        UtilsScreenClasses[id] = ApplicationSI_SettingsScreen::Class();
    // Designated initialisers have to follow the order in which the struct declares its members,
    // so a new bar goes in at the matching place. A bar left out here stays empty and is caught by
    // the test at the end, provided that test names it too.
    ApplicationControlBarClasses = {.SLM = ApplicationControlBarSLM::Class(),
                                    .RT60 = ApplicationControlBarRT60::Class(),
                                    .SoundInsulation = ApplicationControlBarSoundInsulation::Class(),
                                    .STIPA = ApplicationControlBarSTIPA::Class()};
    // Only the addresses of the four branch functions are stored; none of them is called here.
    EnumsMenuBranches = {&LevelSelectorBranchByEnum, &FWTWSelectorBranchByEnum, &ReadingSelectorBranchByEnum,
                         &WB_PERCENTILESelectorBranchByEnum};
    // Again a function address, so a reason is worked out when it is asked for and not fixed at
    // start-up.
    ComponentsDisabledReason = &UtilsDisabledReason;
    // The call builds the table afresh and the result replaces the old one in full. It has to be
    // in place before the check below, where kFrontisNoPopup names the ids that may stay without a
    // class.
    ApplicationPopupClasses = FrontisPopupClasses();
    // The steppers leave the charts drawing behind them.
    ComponentsCyclesPositionsPopupClass = PopupsCyclesPositionsPopup::Class();

    // A row forgotten here would only show as a screen or popup that never
    // opens, far from its cause.
    bool bComplete = ApplicationEveryClassIsWired("Frontis", kFrontisScreens, kFrontisNoPopup);
    // The control bars have no screen or popup id, so the lists given to the check above cannot
    // cover them and they are tested one by one. A further bar needs its own term in the
    // condition.
    const SApplicationControlBarClasses& bars = ApplicationControlBarClasses;
    if (!bars.SLM || !bars.RT60 || !bars.SoundInsulation || !bars.STIPA)
    {
        std::fprintf(stderr, "Frontis: a measurement function has no control bar class\n");
        // The flag is only ever lowered here, so a complete set of bars cannot hide a screen or
        // popup found missing before.
        bComplete = false;
    }
    // Both checks have run by now even when the first one failed, so a single start reports gaps
    // of either sort.
    return bComplete;
}
