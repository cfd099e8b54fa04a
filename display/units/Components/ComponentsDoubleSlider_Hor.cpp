/*
 * Turns finger drags on two knobs and the bar between them into a pair of range values. A press
 * selects the piece in m_ePressed; each drag moves it through updateHooks and the centre setters,
 * and UpdateValues reads both values back from the knobs' bounds before the piece's drag slot
 * fires. In the other direction, the owner's LowerValue and UpperValue become centres and pass
 * through the same setters. Positions are held twice, as bounds and as stored centres, so a change
 * to one has to reach the other.
 */
#include "Components/ComponentsDoubleSlider_Hor.h"

#include "Utils/UtilsColors.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace
{
// An owner setting the slot it already set changes nothing.
void setSlot(KitSlot& stored, const KitSlot& slot)
{
    if (!(stored == slot))
        stored = slot;
}
}  // namespace

ComponentsDoubleSlider_Hor::ComponentsDoubleSlider_Hor()
{
    OnSetBounds(EwNewRect(0, 0, 480, 90));
    TouchArea.OnPress = KitSlot(this, &ComponentsDoubleSlider_Hor::getPressedKnob);
    TouchArea.OnDrag = KitSlot(this, &ComponentsDoubleSlider_Hor::onMoveFinger);
    TouchArea.OnRelease = KitSlot(this, &ComponentsDoubleSlider_Hor::onRelease);
    Add(&TouchArea, 0);
    Bar.OnSetBounds(EwNewRect(140, 30, 330, 66));
    Bar.OnSetColor(UTILS_COLOR_REF(ColorItemDisabledBg));
    Add(&Bar, 0);
    LeftKnob.OnSetBounds(EwNewRect(110, 0, 160, 90));
    LeftKnob.OnSetEdgeRadius(24);
    LeftKnob.OnSetColor(UTILS_COLOR_REF(ColorItemFocusedBg));
    Add(&LeftKnob, 0);
    RightKnob.OnSetBounds(EwNewRect(310, 0, 360, 90));
    RightKnob.OnSetEdgeRadius(24);
    RightKnob.OnSetColor(UTILS_COLOR_REF(ColorItemFocusedBg));
    Add(&RightKnob, 0);
}

float ComponentsDoubleSlider_Hor::getFactor()
{
    // A knob's centre runs from half a knob to the width less half a knob. A width of 480 with
    // 50-pixel knobs leaves 430 pixels, about 0.35 values per pixel for the range 0 to 150.
    const int32_t iTravel = width() - knobWidth();
    // A slider no wider than a knob has no travel; the factor is then 0.
    if (iTravel <= 0)
        return 0.0f;
    return static_cast<float>(MaxValue - MinValue) / static_cast<float>(iTravel);
}

// Both conversions multiply before they divide, in double: through the
// float factor, the knob at the right end gave MaxValue - 1 for some widths.
int32_t ComponentsDoubleSlider_Hor::ConvertPositionToValue(int32_t iPosition)
{
    const int32_t iTravel = width() - knobWidth();
    if (iTravel <= 0)
        return MinValue;
    // With width 480, knobs of 50 and the range 0 to 150, centre 25 gives 0, 240 gives 215 * 150 /
    // 430 = 75 and 455 gives exactly 150.
    const double dPixels = static_cast<double>(iPosition) - static_cast<double>(knobWidth()) / 2.0;
    const double dValue = std::floor(dPixels * (static_cast<double>(MaxValue) - MinValue) / iTravel);
    // The clamp protects the cast only; a position outside the knobs' travel gives a value outside
    // MinValue to MaxValue.
    return static_cast<int32_t>(std::clamp(MinValue + dValue, double(INT32_MIN), double(INT32_MAX)));
}

int32_t ComponentsDoubleSlider_Hor::ConvertValueToPosition(int32_t iValue)
{
    const int32_t iHalf = static_cast<int32_t>(std::lround(knobWidth() * 0.5));
    // Subtracted in double, because the span between two distant int32 limits may not fit an
    // int32.
    const double dSpan = static_cast<double>(MaxValue) - MinValue;
    // An empty range or a slider without travel puts the knob at the left end instead of dividing
    // by zero.
    if (dSpan == 0.0 || width() - knobWidth() <= 0)
        return iHalf;
    // In the same 480-pixel slider 75 becomes 215 + 25 = 240, and 10 becomes 28.67, cut to 28, +
    // 25 = 53.
    const double dPixels = (static_cast<double>(iValue) - MinValue) * (width() - knobWidth()) / dSpan;
    // An owner's value far outside the range must not overflow the cast.
    return static_cast<int32_t>(std::clamp(std::trunc(dPixels), -1.0e6, 1.0e6)) + iHalf;
}

// Takes the left edge, not the centre, so callers subtract half a knob. Width and height are kept.
void ComponentsDoubleSlider_Hor::moveKnob(ComponentsRoundedVectorRectangle& knob, int32_t iLeft)
{
    const KitRect r = knob.Bounds;
    knob.OnSetBounds(KitRect{{iLeft, r.Point1.Y}, {iLeft + (r.Point2.X - r.Point1.X), r.Point2.Y}});
}

void ComponentsDoubleSlider_Hor::setBarEnds(int32_t iLeft, int32_t iRight)
{
    Bar.OnSetBounds(KitRect{{iLeft, Bar.Bounds.Point1.Y}, {iRight, Bar.Bounds.Point2.Y}});
}

// The stored centres start apart from the knobs (50 and 200 against knobs
// at 110 and 310), so an equal centre is no change only while the knob
// stands there too.
void ComponentsDoubleSlider_Hor::OnSetValue1CenterPos(int32_t x)
{
    if (x == Value1CenterPos && (m_ePressed == EPiece::Bar || LeftKnob.Bounds.Point1.X + knobWidth() / 2 == x))
        return;
    Value1CenterPos = x;
    const int32_t k = knobWidth() / 2;
    // While the bar is held, OnSetCenterPosMiddle has already placed both knobs. Checking one of
    // them against the other's old centre would change their distance, so only the stored centre
    // and the bar's end are taken over.
    if (m_ePressed != EPiece::Bar)
    {
        // The wall is tested first, then the gap: with the right centre at 200 and a gap of 100, a
        // request for 180 ends at 100.
        if (x - k < 0)
            Value1CenterPos = k;
        else if (Value2CenterPos - x < minDeltaPx)
            Value1CenterPos = Value2CenterPos - minDeltaPx;
        moveKnob(LeftKnob, Value1CenterPos - k);
    }
    setBarEnds(Value1CenterPos, Bar.Bounds.Point2.X);
}

void ComponentsDoubleSlider_Hor::OnSetValue2CenterPos(int32_t x)
{
    if (x == Value2CenterPos && (m_ePressed == EPiece::Bar || RightKnob.Bounds.Point1.X + knobWidth() / 2 == x))
        return;
    Value2CenterPos = x;
    const int32_t k = knobWidth() / 2;
    if (m_ePressed != EPiece::Bar)
    {
        // The mirror image of the left knob: at width 480 with knobs of 50 the centre stops at
        // 455, otherwise at least minDeltaPx to the right of the left centre.
        if (x + k > width())
            Value2CenterPos = width() - k;
        else if (x - Value1CenterPos < minDeltaPx)
            Value2CenterPos = Value1CenterPos + minDeltaPx;
        moveKnob(RightKnob, Value2CenterPos - k);
    }
    setBarEnds(Bar.Bounds.Point1.X, Value2CenterPos);
}

void ComponentsDoubleSlider_Hor::OnSetCenterPosMiddle(int32_t x)
{
    if (x == CenterPosMiddle)
        return;
    // Keeps the requested x even where a wall stops the pair.
    CenterPosMiddle = x;
    // The bar's length is read before anything moves, because the setters at the end change the
    // bar. For B = 200, K = 50 and W = 480, x = 240 puts the centres at 140 and 340.
    const int32_t B = Bar.Bounds.Point2.X - Bar.Bounds.Point1.X, b = B / 2;
    const int32_t K = knobWidth(), k = K / 2, W = width();
    if (x - b - k >= 0 && x + b + k <= W)
    {
        moveKnob(LeftKnob, x - b - k);
        moveKnob(RightKnob, x + b - k);
    }
    else if (x - b - k < 0)
    {
        // Left wall: with the same numbers x = 100 would put the left edge at -25, so the centres
        // become 25 and 225.
        moveKnob(LeftKnob, 0);
        moveKnob(RightKnob, B);   // centre: the left knob's centre + B
    }
    else
    {
        // Right wall: x = 450 gives the centres 255 and 455.
        moveKnob(RightKnob, W - K);
        moveKnob(LeftKnob, (W - K + k) - B - k);   // centre: the right one's - B
    }
    // Centres are read back from the bounds, so they and the bar's ends match what the walls
    // allowed.
    OnSetValue1CenterPos(LeftKnob.Bounds.Point1.X + k);
    OnSetValue2CenterPos(RightKnob.Bounds.Point1.X + k);
}

void ComponentsDoubleSlider_Hor::updateHooks(EPiece ePiece)
{
    // The finger's absolute x becomes the new centre, so a piece gripped off-centre moves its
    // middle under the finger with the first drag.
    const int32_t x = TouchArea.CurrentPos.X;
    switch (ePiece)
    {
    case EPiece::LeftKnob:
        if (x != Value1CenterPos)
            OnSetValue1CenterPos(x);
        break;
    case EPiece::RightKnob:
        if (x != Value2CenterPos)
            OnSetValue2CenterPos(x);
        break;
    case EPiece::Bar:
        if (x != CenterPosMiddle)
            OnSetCenterPosMiddle(x);
        break;
    case EPiece::None:
        break;
    }
}

void ComponentsDoubleSlider_Hor::UpdateValues()
{
    // Comes first, so that the values below are those after walls and gap were applied. Outside a
    // drag it does nothing, and the knobs are only evaluated again where they stand.
    updateHooks(m_ePressed);
    const int32_t k = knobWidth() / 2;
    OnSetSettedValue1(static_cast<float>(ConvertPositionToValue(LeftKnob.Bounds.Point1.X + k)));
    OnSetSettedValue2(static_cast<float>(ConvertPositionToValue(RightKnob.Bounds.Point1.X + k)));
}

void ComponentsDoubleSlider_Hor::OnSetMinValue(int32_t iValue)
{
    if (iValue == MinValue)
        return;
    // A new range does not move the knobs, it only changes what their positions mean; an owner
    // therefore sets the range before the values.
    MinValue = iValue;
    UpdateValues();
}

void ComponentsDoubleSlider_Hor::OnSetMaxValue(int32_t iValue)
{
    if (iValue == MaxValue)
        return;
    MaxValue = iValue;
    UpdateValues();
}

void ComponentsDoubleSlider_Hor::OnSetminDeltaPx(int32_t iValue)
{
    if (iValue == minDeltaPx)
        return;
    minDeltaPx = iValue;
    UpdateValues();
}

void ComponentsDoubleSlider_Hor::OnSetLowerValue(int32_t iValue)
{
    // A value ignored during a touch is not stored either, so sending it again after the release
    // counts as a change.
    if (iValue == LowerValue || TouchArea.Down)
        return;
    LowerValue = iValue;
    // The setter holds this knob against the other one's present centre. At width 480 and with the
    // right centre at 200, the value 80 asks for 254 but gets 100; to move both values up, set the
    // upper one first.
    const int32_t x = ConvertValueToPosition(iValue);
    if (x != Value1CenterPos)
        OnSetValue1CenterPos(x);
}

void ComponentsDoubleSlider_Hor::OnSetUpperValue(int32_t iValue)
{
    if (iValue == UpperValue || TouchArea.Down)
        return;
    UpperValue = iValue;
    const int32_t x = ConvertValueToPosition(iValue);
    if (x != Value2CenterPos)
        OnSetValue2CenterPos(x);
}

void ComponentsDoubleSlider_Hor::OnSetSettedValue1(float fValue)
{
    if (fValue != SettedValue1)
        SettedValue1 = fValue;
}

void ComponentsDoubleSlider_Hor::OnSetSettedValue2(float fValue)
{
    if (fValue != SettedValue2)
        SettedValue2 = fValue;
}

void ComponentsDoubleSlider_Hor::OnSetreleased(const KitSlot& slot)
{
    setSlot(released, slot);
}

void ComponentsDoubleSlider_Hor::OnSetonDragSlotKnob1(const KitSlot& slot)
{
    setSlot(onDragSlotKnob1, slot);
}

void ComponentsDoubleSlider_Hor::OnSetonDragSlotKnob2(const KitSlot& slot)
{
    setSlot(onDragSlotKnob2, slot);
}

void ComponentsDoubleSlider_Hor::OnSetonDragSlotKnob3(const KitSlot& slot)
{
    setSlot(onDragSlotKnob3, slot);
}

void ComponentsDoubleSlider_Hor::colour(EPiece ePiece, bool bPressed)
{
    // None recolours nothing, so onRelease can call this without a check.
    switch (ePiece)
    {
    case EPiece::LeftKnob:
        LeftKnob.OnSetColor(bPressed ? UTILS_COLOR_REF(ColorBtnFocusedBg) : UTILS_COLOR_REF(ColorItemFocusedBg));
        break;
    case EPiece::RightKnob:
        RightKnob.OnSetColor(bPressed ? UTILS_COLOR_REF(ColorBtnFocusedBg) : UTILS_COLOR_REF(ColorItemFocusedBg));
        break;
    case EPiece::Bar:
        Bar.OnSetColor(bPressed ? UTILS_COLOR_REF(ColorBtnFocusedBg) : UTILS_COLOR_REF(ColorItemDisabledBg));
        break;
    case EPiece::None:
        break;
    }
}

void ComponentsDoubleSlider_Hor::getPressedKnob(KitObject* /*pSender*/)
{
    const int32_t x = TouchArea.HittingPos.X;
    const KitRect l = LeftKnob.Bounds, r = RightKnob.Bounds;
    // Only x decides, and the order settles shared edges: with knobs at 110 to 160 and 310 to 360,
    // x = 160 takes the left knob and x = 310 the bar.
    if (l.Point1.X <= x && x <= l.Point2.X)
        m_ePressed = EPiece::LeftKnob;
    else if (l.Point2.X <= x && x <= r.Point1.X)
        m_ePressed = EPiece::Bar;
    else if (r.Point1.X <= x && x <= r.Point2.X)
        m_ePressed = EPiece::RightKnob;
    else
        return;
    colour(m_ePressed, true);
}

void ComponentsDoubleSlider_Hor::onMoveFinger(KitObject* /*pSender*/)
{
    // Set before the test for a piece, so a drag that began beside all pieces also ends with
    // `released`.
    m_bMoved = true;
    if (m_ePressed == EPiece::None)
        return;
    // Must precede the signals, whose receivers read SettedValue1 and SettedValue2.
    UpdateValues();
    switch (m_ePressed)
    {
    case EPiece::LeftKnob:
        EwSignal(onDragSlotKnob1, this);
        break;
    case EPiece::RightKnob:
        EwSignal(onDragSlotKnob2, this);
        break;
    case EPiece::Bar:
        EwSignal(onDragSlotKnob3, this);
        break;
    case EPiece::None:
        break;
    }
}

void ComponentsDoubleSlider_Hor::onRelease(KitObject* /*pSender*/)
{
    // Needs m_ePressed, so the colour is reset before the piece is forgotten.
    colour(m_ePressed, false);
    m_ePressed = EPiece::None;
    // A tap without a drag changed nothing and is not reported.
    if (!m_bMoved)
        return;
    m_bMoved = false;
    EwSignal(released, this);
}

void ComponentsDoubleSlider_Hor::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    TouchArea.SetArea(KitRect{{0, 0}, size});
    // Only the lower edges follow the height; horizontal positions stay, whatever the new width.
    LeftKnob.OnSetBounds(KitRect{LeftKnob.Bounds.Point1, {LeftKnob.Bounds.Point2.X, size.Y}});
    RightKnob.OnSetBounds(KitRect{RightKnob.Bounds.Point1, {RightKnob.Bounds.Point2.X, size.Y}});
    const int32_t yMid = (LeftKnob.Bounds.Point1.Y + LeftKnob.Bounds.Point2.Y) / 2;
    // The bar is 30 pixels high about the knobs' middle: a height of 90 gives 30 to 60.
    Bar.OnSetBounds(KitRect{{Bar.Bounds.Point1.X, yMid - 15}, {Bar.Bounds.Point2.X, yMid + 15}});
}
