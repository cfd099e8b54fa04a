#pragma once
// The upright zoom-and-scroll bar of a chart's value axis, in whole steps.
// The axis is Divisions steps long; the bar shows the visible window, Val1
// to Val2 counted from the top, and its length the zoom step
// (CurrentSliderValue of SliderLengthDivisions). Dragging the bar scrolls
// the window; dragging a knob changes the zoom step. The owner sets the
// properties, assigns the three slots and reads the values back.
//
// Only the upright layout exists: laid out wider than tall, the program
// halts.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsRoundedVectorRectangle.h"

class ComponentsDoubleSlider_Vert : public ComponentsGroup
{
    KIT_CLASS(ComponentsDoubleSlider_Vert, ComponentsGroup, "Components::DoubleSlider_Vert")
public:
    static constexpr int32_t MAX_BAR_LENGTH = 300;
    static constexpr int32_t BAR_THICKNESS = 30;
    static constexpr int32_t KNOB_LENGTH = 48;

    enum class EPiece
    {
        None,
        FirstKnob,
        SecondKnob,
        Bar
    };

    ComponentsDoubleSlider_Vert();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    // Each stores a changed value and places the bar again. Val1 and Val2
    // outside 0 .. Divisions are ignored; Divisions is kept at 1 or more.
    void OnSetVal1(int32_t iValue);
    void OnSetVal2(int32_t iValue);
    void OnSetDivisions(int32_t iValue);
    void OnSetCurrentSliderValue(int32_t iValue);
    void OnSetSliderLengthDivisions(int32_t iValue);
    void OnSetMinSliderLengthPixels(int32_t iValue);
    // Shows or hides the knobs; hidden knobs take no press.
    void OnSetAllowZoom(bool bAllow);

    // The bar length at zoom step n.
    int32_t getPixelCursorExtension(int32_t n);
    void UpdateSlider();

    EPiece PressedPiece() const { return m_ePressed; }

    CoreSimpleTouchHandler TouchArea;
    ComponentsRoundedVectorRectangle Bar;
    ComponentsRoundedVectorRectangle FirstKnob;
    ComponentsRoundedVectorRectangle SecondKnob;

    int32_t Divisions = 10;
    int32_t Val1 = 3;
    int32_t Val2 = 6;
    int32_t SliderLengthDivisions = 4;
    int32_t CurrentSliderValue = 0;
    int32_t MinSliderLengthPixels = 150;
    bool AllowZoom = true;
    KitSlot OnDragEnd;
    KitSlot OnWindowMoved;
    KitSlot OnZoomChanged;

private:
    void onStartDrag(KitObject* pSender);
    void onMoveFinger(KitObject* pSender);
    void onEndDrag(KitObject* pSender);
    // One drag step from the remembered finger position; true when it
    // changed the window or the zoom step.
    bool step();
    int32_t axis(KitPoint p) const { return m_bHorizontal ? p.X : p.Y; }
    // Zero zoom steps would divide by zero; they are taken as one.
    int32_t zoomSteps() const { return SliderLengthDivisions < 1 ? 1 : SliderLengthDivisions; }

    bool m_bHorizontal = false;
    EPiece m_ePressed = EPiece::None;
    KitPoint m_LastPos;
};
