#pragma once
// The spectrum's band zoom (popup 66), over the chart without dimming it:
// a range slider on the zoom record (Parameter) over the bands of the
// spectrum result (Parameter1), and the mid-band frequencies of the first
// and the last band shown. The record is not held back: each range the
// knobs pass goes out at once, so the measurement program zooms along with
// the finger. A touch beside the slider closes the popup.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsZoomSlider_Hor.h"
#include "Popups/PopupsFrames.h"

class PopupsXZoom : public PopupsRollUpPopup
{
    KIT_CLASS(PopupsXZoom, PopupsRollUpPopup, "Popups::XZoom")
public:
    PopupsXZoom();

    void onUpdatePopup(KitObject* pSender) override;
    // The labels; the record goes out as the slider sends it.
    void UpdateParameterData(KitObject* pSender) override;
    // The band count of the result sets the slider's range.
    void UpdateParameterData1(KitObject* pSender) override;

    // "800 Hz", "1.25 kHz": three significant digits, at most two decimals.
    static KitString FrequencyText(float fHz);
    // The inner slider's drag slots: the slider writes the range, held back
    // as it holds it for a chart that sends at the release; here it goes out.
    void onRangeDragged(KitObject* pSender);

    ComponentsZoomLinear ZoomGraphic;
    ComponentsZoomSlider_Hor Slider;
    ComponentsPushButton LowerLabel;
    ComponentsPushButton UpperLabel;
    int32_t BandCount = 0;
};
