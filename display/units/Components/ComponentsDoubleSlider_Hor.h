#pragma once
// A horizontal range slider: two knobs dragged pixel by pixel and the bar
// between their centres, dragged as a whole. Knob centres turn into two
// values between MinValue and MaxValue; the owner sets LowerValue and
// UpperValue, reads SettedValue1 and SettedValue2 and publishes at
// `released`.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsRoundedVectorRectangle.h"

class ComponentsDoubleSlider_Hor : public ComponentsGroup
{
    KIT_CLASS(ComponentsDoubleSlider_Hor, ComponentsGroup, "Components::DoubleSlider_Hor")
public:
    enum class EPiece
    {
        None,
        LeftKnob,
        RightKnob,
        Bar
    };

    ComponentsDoubleSlider_Hor();

    void UpdateLayout(KitPoint size) override;

    void OnSetMinValue(int32_t iValue);
    void OnSetMaxValue(int32_t iValue);
    void OnSetminDeltaPx(int32_t iValue);
    // Ignored while a finger is down, so that the owner cannot move a knob
    // under it.
    void OnSetLowerValue(int32_t iValue);
    void OnSetUpperValue(int32_t iValue);
    void OnSetSettedValue1(float fValue);
    void OnSetSettedValue2(float fValue);
    void OnSetValue1CenterPos(int32_t x);
    void OnSetValue2CenterPos(int32_t x);
    void OnSetCenterPosMiddle(int32_t x);
    void OnSetreleased(const KitSlot& slot);
    void OnSetonDragSlotKnob1(const KitSlot& slot);
    void OnSetonDragSlotKnob2(const KitSlot& slot);
    void OnSetonDragSlotKnob3(const KitSlot& slot);

    // Values per pixel of knob travel.
    float getFactor();
    int32_t ConvertPositionToValue(int32_t iPosition);
    int32_t ConvertValueToPosition(int32_t iValue);
    void UpdateValues();
    void updateHooks(EPiece ePiece);

    EPiece PressedPiece() const { return m_ePressed; }

    CoreSimpleTouchHandler TouchArea;
    ComponentsRoundedVectorRectangle Bar;
    ComponentsRoundedVectorRectangle LeftKnob;
    ComponentsRoundedVectorRectangle RightKnob;

    int32_t MinValue = 0;
    int32_t MaxValue = 150;
    int32_t minDeltaPx = 100;
    int32_t LowerValue = 10;
    int32_t UpperValue = 80;
    float SettedValue1 = 0.0f;
    float SettedValue2 = 0.0f;
    int32_t Value1CenterPos = 50;
    int32_t Value2CenterPos = 200;
    int32_t CenterPosMiddle = 0;
    KitSlot released;
    KitSlot onDragSlotKnob1;
    KitSlot onDragSlotKnob2;
    KitSlot onDragSlotKnob3;

private:
    void getPressedKnob(KitObject* pSender);
    void onMoveFinger(KitObject* pSender);
    void onRelease(KitObject* pSender);
    int32_t width() const { return Bounds.Point2.X - Bounds.Point1.X; }
    int32_t knobWidth() const { return LeftKnob.Bounds.Point2.X - LeftKnob.Bounds.Point1.X; }
    static void moveKnob(ComponentsRoundedVectorRectangle& knob, int32_t iLeft);
    void setBarEnds(int32_t iLeft, int32_t iRight);
    void colour(EPiece ePiece, bool bPressed);

    EPiece m_ePressed = EPiece::None;
    bool m_bMoved = false;
};
