#pragma once
// The reverberation time per band, in seconds: bars and dashes of the
// reverberation result record on a level axis of seconds with one decimal,
// no wideband chart (the band chart takes its room) and no marker boxes.
// Neither axis opens a popup on the result screen; the level axis would
// open the reverberation's level zoom as the live view does.
//
// GUI thread only.

#include "Components/ComponentsDashChartDrawer.h"
#include "Components/ComponentsRTSpectrumViewComponent.h"

class ComponentsTimeSpectrumViewComponent : public ComponentsRTSpectrumViewComponent
{
    KIT_CLASS(ComponentsTimeSpectrumViewComponent, ComponentsRTSpectrumViewComponent,
              "Components::TimeSpectrumViewComponent")
public:
    // The shortest axis: five steps of the 0.1 s resolution; a shorter one
    // shows 2 s.
    static constexpr float MIN_SPAN_STEPS = 5.0f;
    static constexpr float DEFAULT_TOP = 2.0f;

    ComponentsTimeSpectrumViewComponent();

    void UpdateLayout(KitPoint size) override;
    // The axis top in seconds from an unsigned parameter.
    void UpdateParameterData3(KitObject* pSender) override;
    // The base's rule with one decimal.
    void DrawYLabels(KitObject* pSender) override;

    ComponentsDashChartDrawer DashDrawer;
};
