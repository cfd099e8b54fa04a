#pragma once
// The level meter's spectrum screen: the fractional-octave spectrum with its
// cursor and zoom, and the settings bar below it; dimmed as the numerical
// screen is.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsMeasurementSettingsBar.h"
#include "Components/ComponentsSLMSpectrumViewComponent.h"

class ApplicationSLM_RTAContentScreen : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(ApplicationSLM_RTAContentScreen, ApplicationMeasFunctionContentScreen, "Application::SLM_RTAContentScreen")
public:
    ApplicationSLM_RTAContentScreen();

    ComponentsSLMSpectrumViewComponent SpectrumView;
    ComponentsSLM_SettingsBar SettingsBar;
};
