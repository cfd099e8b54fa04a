#pragma once
// The settings overview of the sound-insulation function (screens 28, 30
// and 31): the partition as the measurement program set it up, read-only
// here, and what the user may change between measurements: the duration,
// the reverberation evaluation and the minimum trigger level. The rows of
// the facade method and the impact source show only where the partition
// has them.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsSeparationLine.h"

class ApplicationSI_SettingsScreen : public ApplicationMeasFunctionSettingsOverview
{
    KIT_CLASS(ApplicationSI_SettingsScreen, ApplicationMeasFunctionSettingsOverview, "Application::SI_SettingsScreen")
public:
    static constexpr uint16_t TRIGGER_LEVEL_KEYBOARD = 109;
    // Standard, type, source positions, method, impact source, duration,
    // reverberation evaluation.
    static constexpr int32_t MENU_ROWS = 7;
    enum ERow
    {
        STANDARD,
        TYPE,
        POSITIONS,
        METHOD,
        IMPACT_SOURCE,
        DURATION,
        REVERBERATION
    };

    ApplicationSI_SettingsScreen();
    ~ApplicationSI_SettingsScreen() override;

    void ReInit() override;
    void UpdateFieldsVisibility(KitObject* pSender);
    void onEditTriggerLevel(KitObject* pSender);

    ComponentsOutline Body;
    ComponentsEntry Labels[MENU_ROWS];
    ComponentsDropDownMenuEnum Menus[MENU_ROWS];
    ComponentsSeparationLine PartitionLine;
    ComponentsSeparationLine SetUpLine;
    ComponentsEntry TriggerLabel;
    ComponentsGenericFloatParameterViewer TriggerLevel;

    // Held: the kit reclaims a parameter object nothing refers to, and its
    // observers with it.
    KitRef<ParameterParameter> Observed[3];

private:
    void setLabels();
};
