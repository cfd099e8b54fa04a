#pragma once
// The sound-insulation result per third-octave band: the result as a solid
// line (series 0) and the second curve dotted (series 1) on a level axis of
// 12 divisions of 5 dB, 13 grid lines of which seven are labelled. No
// wideband chart; the band chart reaches 20 pixels from the right edge.
// The zoom record is held at 5 dB per division here, locally.
//
// GUI thread only.

#include "Components/ComponentsDottedLineChartDrawer.h"
#include "Components/ComponentsLineChartDrawer.h"
#include "Components/ComponentsSpectrumDataProvider.h"
#include "Components/ComponentsSpectrumViewComponent.h"

class ComponentsSIResultChartViewComponent : public ComponentsSpectrumViewComponent
{
    KIT_CLASS(ComponentsSIResultChartViewComponent, ComponentsSpectrumViewComponent,
              "Components::SIResultChartViewComponent")
public:
    // EnumsE_POPUPS Y_ZOOM_SI_RESULT.
    static constexpr uint16_t POPUP_Y_ZOOM_SI_RESULT = 110;
    static constexpr int32_t DIVISIONS = 12;
    // dB per division, EnumsE_ZOOM_RESOLUTION ZOOM_5.
    static constexpr float DB_PER_DIVISION = 5.0f;
    static constexpr int32_t ZOOM_5 = 2;

    ComponentsSIResultChartViewComponent();

    void UpdateLayout(KitPoint size) override;
    // Rewrites the record's resolution to ZOOM_5 without publishing or
    // telling it, then spans Start to Start + 60.
    void UpdateParameterData3(KitObject* pSender) override;
    void UpdateParameterData5(KitObject* pSender) override;
    void OnSetParameter7(ParameterParameter* pParameter) override;
    void UpdateParameterData7(KitObject* pSender) override;
    void DrawYLabels(KitObject* pSender) override;
    void DrawXLabels(KitObject* pSender) override;
    void onPressY(KitObject* pSender) override;

    void FillLabelIXdxValues();

    // The two lines that make 13: the upper half of the axis.
    ComponentsYLabel AddedPlainLine;
    ComponentsYLabel_FullLine AddedLabelledLine;
    ComponentsLineChartDrawer LineDrawer;
    ComponentsDottedLineChartDrawer DottedDrawer;
    ComponentsSpectrumDataProvider SpectrumProvider;
    // An id of EnumsE_RT60_SPECTRUM_OCTRES: 0 octaves, else thirds.
    uint32_t OctaveResolution = 0;
    int32_t LabelIXdx[X_LABELS] = {};
};
