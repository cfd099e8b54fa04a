#pragma once
// The reverberation decay of the sound-insulation T2 measurement (screen
// 24): the reverberation screen in third octaves over the bands the chart
// chooses itself, with no choices in its settings bar. It dims only while
// nothing runs: a partition has no series of its own.
//
// GUI thread only.

#include "Application/ApplicationRT_TimeScreen.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"

class ApplicationSI_RT_TimeScreen : public ApplicationRT_TimeScreen
{
    KIT_CLASS(ApplicationSI_RT_TimeScreen, ApplicationRT_TimeScreen, "Application::SI_RT_TimeScreen")
public:
    ApplicationSI_RT_TimeScreen();

    KitRef<EnumsE_RT60_SPECTRUM_OCTRES> Resolution;
};
