#pragma once
// The reverberation measurement's live level: a bar per band of the live
// level record over the marker boxes of the decay's level markers, the
// band window of the octave resolution (or of the sound-insulation bands
// while that function runs), "!!!" while the input overload parameter is
// ON, and the level zoom popup. The frequency axis opens nothing.
//
// GUI thread only.

#include "Components/ComponentsBarChartDrawer.h"
#include "Components/ComponentsBarMarkersChart.h"
#include "Components/ComponentsSpectrumDataProvider.h"
#include "Components/ComponentsSpectrumToleranceDataProvider.h"
#include "Components/ComponentsSpectrumViewComponent.h"

class ComponentsRTSpectrumViewComponent : public ComponentsSpectrumViewComponent
{
    KIT_CLASS(ComponentsRTSpectrumViewComponent, ComponentsSpectrumViewComponent,
              "Components::RTSpectrumViewComponent")
public:
    // EnumsE_POPUPS Y_ZOOM_RT60.
    static constexpr uint16_t POPUP_Y_ZOOM_RT60 = 98;

    ComponentsRTSpectrumViewComponent();

    // The window of the resolution; the labels are placed anew.
    void UpdateParameterData5(KitObject* pSender) override;
    // The first on/off parameter bound is cleared to OFF without
    // publishing it, and none is requested.
    void OnSetParameter7(ParameterParameter* pParameter) override;
    void UpdateParameterData7(KitObject* pSender) override;
    void DrawXLabels(KitObject* pSender) override;
    void onPressY(KitObject* pSender) override;

    void FillLabelIXdxValues();

    ComponentsBarChartDrawer BarDrawer;
    ComponentsBarMarkersChart MarkersDrawer;
    ComponentsSpectrumToleranceDataProvider MarkerProvider;
    ComponentsSpectrumDataProvider SpectrumProvider;
    // An id of EnumsE_RT60_SPECTRUM_OCTRES: 0 octaves, else thirds.
    uint32_t OctaveResolution = 0;
    int32_t LabelIXdx[X_LABELS] = {};
};
