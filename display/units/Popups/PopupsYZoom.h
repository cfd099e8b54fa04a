#pragma once
// The level zoom of a chart (popups 67, 98, 110): the window of levels
// shown, from Start over L divisions of the resolution (10 labels, 12 for
// the sound-insulation result), as a bar on a double slider. Dragging the
// bar pans in whole steps (the larger of 5 dB and the resolution), its
// ends or the resolution button change the resolution. Parameter is the
// zoom record, held back while a drag lasts and published when it ends;
// Parameter1 is the chart's data, whose unit gives the axis range and the
// label texts. The sound-insulation result pans only, between -20 and
// 120 dB.
//
// GUI thread only.

#include "Components/ComponentsDoubleSlider_Vert.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsZoomSlider_Hor.h"
#include "Popups/PopupsFrames.h"

class StructsS_SPECTRUM_ZOOM_Y_RESPONSE;

class PopupsYZoom : public PopupsRollUpPopup
{
    KIT_CLASS(PopupsYZoom, PopupsRollUpPopup, "Popups::YZoom")
public:
    static constexpr int32_t RESOLUTIONS = 4;   // 20, 10, 5 and 2.5 dB per division
    static constexpr int32_t MIN_STEP = 5;
    static constexpr int32_t SI_RESULT_POPUP = 110;
    static constexpr int32_t XT_CHART_POPUP = 112;
    static constexpr float SI_MIN = -20.0f;
    static constexpr float SI_MAX = 120.0f;

    PopupsYZoom();

    void onUpdatePopup(KitObject* pSender) override;
    void UpdateParameterData(KitObject* pSender) override;
    // Places the window of S and r on the slider, inside the axis; the start
    // it then has.
    float setValuesAndReturnAdaptedStart(float fStart, float fResolution);
    // The handles moved: the start follows, the record changes locally.
    void setValuesLocally(KitObject* pSender);
    // The end of a drag: the record goes out once.
    void sendValue(KitObject* pSender);
    // A new knob length, from a knob or the button (sender).
    void onResolutionChange(KitObject* pSender);
    void resolutionToggle(KitObject* pSender);

    ComponentsZoomLinear ZoomGraphic;
    ComponentsDoubleSlider_Vert Slider;
    ComponentsPushButton LowerLabel;
    ComponentsPushButton UpperLabel;
    ComponentsPushButton ResolutionButton;
    int32_t Step = MIN_STEP;
    float AxisMin = 0.0f;
    float AxisMax = 0.0f;
    int32_t Labels = 10;

protected:
    // The x positions mirrored for the right-aligned form.
    virtual void placeControls(int32_t iWidth);

private:
    StructsS_SPECTRUM_ZOOM_Y_RESPONSE* record();
    void updateAxis();
    void showLabels(float fStart, float fResolution);
    void setStartAndResolution(float fStart, int32_t iResolution);
};
