#pragma once
// The STIPA settings page: the edition of the method, the unit of the index
// and how long an ambient-noise measurement runs. Nothing here changes while
// a measurement runs; edition and unit stay also while a series is active.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsSeparationLine.h"

class ApplicationSTIPA_Settings : public ApplicationMeasFunctionSettingsOverview
{
    KIT_CLASS(ApplicationSTIPA_Settings, ApplicationMeasFunctionSettingsOverview, "Application::STIPA_Settings")
public:
    ApplicationSTIPA_Settings();

    // The texts again, after a change of language.
    void ReInit() override;

    ComponentsEntryTitle EditionLabel;
    ComponentsDropDownMenuEnum EditionMenu;
    ComponentsEntryTitle UnitLabel;
    ComponentsDropDownMenuEnum UnitMenu;
    ComponentsSeparationLine Line;
    ComponentsEntryTitle NoiseTimeLabel;
    ComponentsDropDownMenuEnum NoiseTimeMenu;

private:
    void setTexts();
};
