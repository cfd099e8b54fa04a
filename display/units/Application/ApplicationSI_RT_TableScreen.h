#pragma once
// The reverberation results of the sound-insulation T2 measurement (screen
// 25): the reverberation table in third octaves over the bands the rating
// uses, whatever resolution the reverberation function is set to. It dims
// only while nothing runs: a partition has no series of its own.
//
// GUI thread only.

#include "Application/ApplicationRT_TableScreen.h"

class ApplicationSI_RT_TableScreen : public ApplicationRT_TableScreen
{
    KIT_CLASS(ApplicationSI_RT_TableScreen, ApplicationRT_TableScreen, "Application::SI_RT_TableScreen")
public:
    ApplicationSI_RT_TableScreen();

protected:
    SUtilsBandRange bandRange(int32_t iResolution) override;
};
