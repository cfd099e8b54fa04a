#include "Components/ComponentsZoomSlider_Hor.h"

#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <algorithm>
#include <cmath>

namespace
{
StructsS_SPECTRUM_ZOOM_X_RESPONSE* zoomRecord(ParameterParameter* pParameter)
{
    return EwCastObject<StructsS_SPECTRUM_ZOOM_X_RESPONSE>(pParameter);
}

// A knob value as a band index: the slider's float, truncated and kept
// within the bands, so that no value a record cannot hold is written.
uint32_t bandOf(float fValue)
{
    if (!(fValue >= 0.0f))
        return 0;
    return static_cast<uint32_t>(std::min(std::trunc(fValue), float(ComponentsZoomSlider_Hor::BAND_COUNT - 1)));
}
}  // namespace

ComponentsZoomSlider_Hor::ComponentsZoomSlider_Hor()
{
    OnSetBounds(EwNewRect(0, 0, 420, 90));
    Slider.OnSetBounds(EwNewRect(0, 0, 240, 60));
    Slider.OnSetMinValue(0);
    Slider.OnSetMaxValue(150);
    Slider.OnSetminDeltaPx(100);
    Slider.OnSetUpperValue(100);
    Slider.OnSetLowerValue(10);
    Slider.OnSetreleased(KitSlot(this, &ComponentsZoomSlider_Hor::onRelease));
    const KitSlot update(this, &ComponentsZoomSlider_Hor::UpdateValue);
    Slider.OnSetonDragSlotKnob1(update);
    Slider.OnSetonDragSlotKnob2(update);
    Slider.OnSetonDragSlotKnob3(update);
    Add(&Slider, 0);
}

void ComponentsZoomSlider_Hor::UpdateValue(KitObject* /*pSender*/)
{
    StructsS_SPECTRUM_ZOOM_X_RESPONSE* pZoom = zoomRecord(Parameter);
    if (!pZoom)
        return;
    const uint32_t s = bandOf(Slider.SettedValue1), e = bandOf(Slider.SettedValue2);
    if (s == pZoom->idxStart && e == pZoom->idxStop)
        return;
    // The chart follows each step; the measurement program hears of the
    // range once, when the finger is lifted.
    pZoom->lockSending();
    pZoom->OnSetidxStart(std::min(s, e));
    pZoom->OnSetidxStop(std::max(s, e));
}

void ComponentsZoomSlider_Hor::onRelease(KitObject* /*pSender*/)
{
    if (!Parameter)
        return;
    Parameter->unlockSending();
    SendValue(this);
}

void ComponentsZoomSlider_Hor::SendValue(KitObject* /*pSender*/)
{
    if (Parameter)
        Parameter->Publish();
}

void ComponentsZoomSlider_Hor::UpdateParameterData(KitObject* /*pSender*/)
{
    StructsS_SPECTRUM_ZOOM_X_RESPONSE* pZoom = zoomRecord(Parameter);
    if (!pZoom || Slider.TouchArea.Down)
        return;
    // Indices from the peer past the bands are no range: the knobs stay.
    if (pZoom->idxStart >= BAND_COUNT || pZoom->idxStop >= BAND_COUNT)
        return;
    const int32_t iStart = static_cast<int32_t>(pZoom->idxStart), iStop = static_cast<int32_t>(pZoom->idxStop);
    Slider.OnSetUpperValue(iStop);
    Slider.OnSetLowerValue(iStart);
    // A range equal to the stored values moves no knob, yet the knobs may
    // stand where another width or band count put them (the popup lays the
    // slider out and sets the band count after construction): place them.
    Slider.OnSetValue2CenterPos(Slider.ConvertValueToPosition(iStop));
    Slider.OnSetValue1CenterPos(Slider.ConvertValueToPosition(iStart));
}

void ComponentsZoomSlider_Hor::OnSetMaxValue(int32_t iValue)
{
    if (iValue == MaxValue)
        return;
    MaxValue = iValue;
    if (iValue != Slider.MaxValue)
        Slider.OnSetMaxValue(iValue);
}

void ComponentsZoomSlider_Hor::OnSetMinValue(int32_t iValue)
{
    if (iValue == MinValue)
        return;
    MinValue = iValue;
    if (iValue != Slider.MinValue)
        Slider.OnSetMinValue(iValue);
    EwTrace("%i", MinValue);
}

void ComponentsZoomSlider_Hor::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Slider.OnSetBounds(KitRect{Slider.Bounds.Point1, size});
}

ComponentsZoomLinear::ComponentsZoomLinear()
{
    OnSetBounds(EwNewRect(0, 0, 50, 460));
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    OuterBar.OnSetBounds(EwNewRect(0, 0, 80, 455));
    OuterBar.OnSetColor(
        KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorScreenText, &UtilsColorsHelperClass::OnSetColorScreenText));
    Add(&OuterBar, 0);
    InnerBar.OnSetBounds(EwNewRect(10, 10, 40, 450));
    InnerBar.OnSetEdgeRadius(0);
    InnerBar.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorBtnDisabledBg,
                                             &UtilsColorsHelperClass::OnSetColorBtnDisabledBg));
    Add(&InnerBar, 0);
}

void ComponentsZoomLinear::UpdateLayout(KitPoint size)
{
    ComponentsView::UpdateLayout(size);
    OuterBar.OnSetBounds(KitRect{OuterBar.Bounds.Point1, size});
    InnerBar.OnSetBounds(EwNewRect(12, 12, size.X - 12, size.Y - 12));
}
