#pragma once
// The reverberation time over the bands of the last decay, with the
// settings bar that chooses what its bars and dashes show; dimmed as the
// result table is.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsMeasurementSettingsBar.h"
#include "Components/ComponentsTimeSpectrumViewComponent.h"

class ApplicationRT_TimeScreen : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(ApplicationRT_TimeScreen, ApplicationMeasFunctionContentScreen, "Application::RT_TimeScreen")
public:
    ApplicationRT_TimeScreen();

    ComponentsTimeSpectrumViewComponent TimeView;
    ComponentsRT_SettingsBar SettingsBar;
};
