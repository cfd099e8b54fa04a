#pragma once
// Two of the level meter's settings pages of values that each open their
// own editing popup: the four averaging times of the gliding equivalent
// levels (screen 5) and the seven percentiles with the level they are taken
// from (screen 6).
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsEnumButton.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsMenuBranchDisplay.h"
#include "Components/ComponentsSeparationLine.h"

#include <array>
#include <cstdint>

class ApplicationSLM_Set_Gliding_EQ : public ApplicationMeasFunctionContentScreenSettings
{
    KIT_CLASS(ApplicationSLM_Set_Gliding_EQ, ApplicationMeasFunctionContentScreenSettings, "Application::SLM_Set_Gliding_EQ")
public:
    static constexpr int32_t TIMES = 4;
    static constexpr uint16_t SET_EQ_T_VALUES_TO_DEFAULT = 47;
    static constexpr uint16_t GLIDING_EQ_T1 = 75;

    ApplicationSLM_Set_Gliding_EQ();
    void ReInit() override;

    void onEQ_T1(KitObject* pSender);
    void onEQ_T2(KitObject* pSender);
    void onEQ_T3(KitObject* pSender);
    void onEQ_T4(KitObject* pSender);

    ComponentsHyperLinkOpenPopup ResetLink;
    ComponentsSeparationLine Line;
    std::array<ComponentsEntry, TIMES> Titles;
    std::array<ComponentsMenuExpanderTitle, TIMES> Values;

private:
    void setTitles();
};

class ApplicationSLM_Set_Level_Stat : public ApplicationMeasFunctionContentScreenSettings
{
    KIT_CLASS(ApplicationSLM_Set_Level_Stat, ApplicationMeasFunctionContentScreenSettings, "Application::SLM_Set_Level_Stat")
public:
    static constexpr int32_t PERCENTILES = 7;
    static constexpr uint16_t PERCENTILE_SETTER_1 = 25;
    static constexpr uint16_t PERCENTILE_SIGNAL_SELECTION = 40;
    static constexpr uint16_t PERCENTILE_VALUES_TO_DEFAULT = 43;

    ApplicationSLM_Set_Level_Stat();
    void ReInit() override;

    void onChangePercentileSource(KitObject* pSender);
    // Opens the keyboard of the editor that was pressed.
    void PercentileSetter(KitObject* pSender);

    ComponentsEntry BroadbandTitle;
    ComponentsHyperLinkOpenPopup ResetLink;
    ComponentsSeparationLine UpperLine;
    ComponentsEntry SourceTitle;
    ComponentsEnumButton Source;
    ComponentsSeparationLine LowerLine;
    std::array<ComponentsEntry, PERCENTILES> Titles;
    std::array<ComponentsGenericFloatParameterEditor, PERCENTILES> Editors;

private:
    void setTitles();
};
