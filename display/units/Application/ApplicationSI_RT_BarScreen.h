#pragma once
// The live reverberation bars of the sound-insulation T2 measurement
// (screen 23): the reverberation screen in third octaves, whatever
// resolution the reverberation function is set to, and over the bands the
// chart chooses itself.
//
// GUI thread only.

#include "Application/ApplicationRT_Main_Screen.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"

class ApplicationSI_RT_BarScreen : public ApplicationRT_Main_Screen
{
    KIT_CLASS(ApplicationSI_RT_BarScreen, ApplicationRT_Main_Screen, "Application::SI_RT_BarScreen")
public:
    ApplicationSI_RT_BarScreen();

    KitRef<EnumsE_RT60_SPECTRUM_OCTRES> Resolution;
};
