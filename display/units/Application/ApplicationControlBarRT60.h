#pragma once
// The reverberation-time bar: the level meter's bar without what a decay
// measurement has no use for. Markers are set on the main screen instead,
// and a decay measurement runs no timer, so the marker button goes and the
// timer button and its mode icon stop acting; run state, pause, start and
// save and the overload stay the level meter's.
//
// GUI thread only.

#include "Application/ApplicationControlBarSLM.h"

class ApplicationControlBarRT60 : public ApplicationControlBarSLM
{
    KIT_CLASS(ApplicationControlBarRT60, ApplicationControlBarSLM, "Application::ControlBarRT60")
public:
    ApplicationControlBarRT60();
};
