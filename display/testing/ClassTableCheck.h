#pragma once
// Checks of a display program's class choice against the screen and popup
// tables the program must follow, row by row, so that a missing or wrong
// row names its id.

#include "Application/ApplicationPopupClasses.h"
#include "Utils/UtilsScreen.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace displaytest
{
// Ids First..Last open Class; null: they open nothing.
struct SPopupClassRow
{
    int32_t First;
    int32_t Last;
    const char* Class;
};

struct SScreenClassRow
{
    int32_t Id;
    int32_t Type;   // the screen type of the id (0..3 measurement, 4, 5 system, 8 onboarding)
    const char* Class;
};

// Every screen id but 16 (no id) with its type and the class that shows it
// on the measurement display.
inline constexpr SScreenClassRow kScreenClassRows[] = {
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

// "PopupsFileMore" as the kit names it: "Popups::FileMore".
inline std::string KitTypeNameOf(std::string_view cppName)
{
    for (std::string_view unit : {"Application", "Popups"})
        if (cppName.starts_with(unit))
            return std::string(unit) + "::" + std::string(cppName.substr(unit.size()));
    return std::string(cppName);
}

inline std::string ClassNameOf(const KitClass* pClass)
{
    return pClass ? pClass->TypeName : "nothing";
}

inline void ExpectPopupClasses(const ApplicationPopupClassTable& table, std::span<const SPopupClassRow> rows)
{
    for (const SPopupClassRow& row : rows)
        for (int32_t iId = row.First; iId <= row.Last; ++iId)
            EXPECT_EQ(ClassNameOf(table[static_cast<size_t>(iId)].Class),
                      row.Class ? KitTypeNameOf(row.Class) : std::string("nothing"))
                << "popup " << iId;
}

// Ids of the types the program shows must open their class; the others
// none.
inline void ExpectScreenClasses(const UtilsScreenClassTable& table, std::span<const SScreenClassRow> rows,
                                bool (*pfnShows)(int32_t iType))
{
    for (const SScreenClassRow& row : rows)
    {
        const std::string expected = row.Class && pfnShows(row.Type) ? KitTypeNameOf(row.Class) : "nothing";
        EXPECT_EQ(ClassNameOf(table[static_cast<size_t>(row.Id)]), expected) << "screen " << row.Id;
    }
}
}  // namespace displaytest
