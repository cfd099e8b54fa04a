#pragma once
// The reverberation time's settings page: which evaluations are measured
// and shown, the band resolution, the level that starts a decay, audio
// recording and the measurement series. Nothing here changes while a
// measurement runs; what the current configuration does not offer the
// global state hides.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsEnumOnOff.h"
#include "Components/ComponentsGenericToggleButton.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsSeparationLine.h"

class ApplicationRT_Settings : public ApplicationMeasFunctionSettingsOverview
{
    KIT_CLASS(ApplicationRT_Settings, ApplicationMeasFunctionSettingsOverview, "Application::RT_Settings")
public:
    // EnumsE_POPUPS MIN_TRIGGER_LEVEL_SET_RT60: the numeric keyboard.
    static constexpr uint16_t TRIGGER_LEVEL_POPUP = 96;

    ApplicationRT_Settings();

    // The texts again, after a change of language.
    void __ReInit();
    void ReInit() override;
    void onEditTriggerLevel(KitObject* pSender);

    ComponentsEntryTitle ResultsTitle;
    ComponentsCheckboxSelector T30Check;
    ComponentsCheckboxSelector T20Check;
    ComponentsCheckboxSelector T15Check;
    ComponentsCheckboxSelector EDTCheck;
    ComponentsSeparationLine ResultsLine;
    ComponentsEntryTitle ResolutionLabel;
    ComponentsDropDownMenuEnum ResolutionMenu;
    ComponentsEntryTitle TriggerLevelLabel;
    ComponentsPushButton TriggerLevelButton;
    ComponentsSeparationLine TriggerLine;
    ComponentsEntryTitle AudioLabel;
    ComponentsDropDownMenuEnum AudioMenu;
    ComponentsSeparationLine AudioLine;
    ComponentsGenericToggleButtonForParameter SeriesSwitch;
};
