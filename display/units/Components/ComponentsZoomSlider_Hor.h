#pragma once
// The pieces of the spectrum x-zoom popup.
//
// ComponentsZoomSlider_Hor: a range slider bound to a spectrum's zoom
// record (StructsS_SPECTRUM_ZOOM_X_RESPONSE). Dragging a knob writes the
// band range into the record at once, so the chart follows, but sends
// nothing; lifting the finger sends the record once. A record received
// while a finger is down does not move the knobs.
//
// ComponentsZoomLinear: the frame beside it, a bar with an inset bar.
//
// GUI thread only.

#include "Components/ComponentsDoubleSlider_Hor.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsView.h"

class ComponentsZoomSlider_Hor : public ComponentsGroup
{
    KIT_CLASS(ComponentsZoomSlider_Hor, ComponentsGroup, "Components::ZoomSlider_Hor")
public:
    // The bands of a spectrum record; indices past them name no band.
    static constexpr uint32_t BAND_COUNT = 144;

    ComponentsZoomSlider_Hor();

    void UpdateLayout(KitPoint size) override;
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetMaxValue(int32_t iValue);
    void OnSetMinValue(int32_t iValue);
    // The inner slider's drag slots: the knob values into the record.
    void UpdateValue(KitObject* pSender);
    // The inner slider's release: sends the record once.
    void onRelease(KitObject* pSender);
    void SendValue(KitObject* pSender);

    ComponentsDoubleSlider_Hor Slider;
    int32_t MaxValue = 0;
    int32_t MinValue = 0;
};

class ComponentsZoomLinear : public ComponentsView
{
    KIT_CLASS(ComponentsZoomLinear, ComponentsView, "Components::ZoomLinear")
public:
    ComponentsZoomLinear();
    void UpdateLayout(KitPoint size) override;

    ComponentsRoundedVectorRectangle OuterBar;
    ComponentsRoundedVectorRectangle InnerBar;
};
