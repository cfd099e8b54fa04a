/*
 * Runs a slider whose bar stands for the window from Val1 to Val2 within Divisions and whose end
 * knobs change the zoom step CurrentSliderValue. onStartDrag selects the piece, step turns the
 * finger's travel into whole steps, changes the state and signals the owner, and UpdateSlider then
 * places bar and knobs again. m_LastPos moves on only after a step that counted, so small
 * movements add up. A knob drag changes the zoom step alone; Val1 and Val2 are left to the owner.
 */
#include "Components/ComponentsDoubleSlider_Vert.h"

#include "Utils/UtilsColors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
void moveTo(CoreGroup& view, KitPoint topLeft)
{
    const KitPoint size = KitRectSize(view.Bounds);
    view.OnSetBounds(KitRect{topLeft, {topLeft.X + size.X, topLeft.Y + size.Y}});
}
}  // namespace

ComponentsDoubleSlider_Vert::ComponentsDoubleSlider_Vert()
{
    OnSetBounds(EwNewRect(0, 0, 70, 650));
    TouchArea.OnPress = KitSlot(this, &ComponentsDoubleSlider_Vert::onStartDrag);
    TouchArea.OnDrag = KitSlot(this, &ComponentsDoubleSlider_Vert::onMoveFinger);
    TouchArea.OnRelease = KitSlot(this, &ComponentsDoubleSlider_Vert::onEndDrag);
    Add(&TouchArea, 0);
    Bar.OnSetBounds(EwNewRect(25, 282, 45, 492));
    Bar.OnSetEdgeRadius(24);
    Bar.OnSetColor(UTILS_COLOR_REF(ColorItemDisabledBg));
    Add(&Bar, 0);
    FirstKnob.OnSetBounds(EwNewRect(0, 477, 70, 567));
    FirstKnob.OnSetEdgeRadius(24);
    FirstKnob.OnSetColor(UTILS_COLOR_REF(ColorItemFocusedBg));
    Add(&FirstKnob, 0);
    SecondKnob.OnSetBounds(EwNewRect(0, 209, 70, 299));
    SecondKnob.OnSetEdgeRadius(24);
    SecondKnob.OnSetColor(UTILS_COLOR_REF(ColorItemFocusedBg));
    Add(&SecondKnob, 0);
}

int32_t ComponentsDoubleSlider_Vert::getPixelCursorExtension(int32_t n)
{
    // Straight-line interpolation: n = 0 gives the minimum length, n = zoomSteps() the maximum.
    // The product comes before the integer division, so that little is lost.
    return MinSliderLengthPixels + n * (MAX_BAR_LENGTH - MinSliderLengthPixels) / zoomSteps();
}

void ComponentsDoubleSlider_Vert::UpdateSlider()
{
    if (m_bHorizontal)
        EwThrow("to implement and check");
    const int32_t L = getPixelCursorExtension(CurrentSliderValue);
    const int32_t H = Bounds.Point2.Y - Bounds.Point1.Y;
    // Shares the free travel H - L in the ratio of the divisions before the window to those after
    // it. With H = 650, L = 250 and the window 20 to 40 of 100, that is 20 * 400 / 80 = 100; a
    // window at the end gives H - L. A window over the whole range has nothing on either side, and
    // the 1 then avoids a division by zero.
    const int32_t iTop = Val1 * (H - L) / std::max(Val1 + Divisions - Val2, 1);
    Bar.OnSetBounds(KitRect{{Bar.Bounds.Point1.X, iTop}, {Bar.Bounds.Point2.X, iTop + L}});
    moveTo(FirstKnob, {0, iTop});
    // The second knob ends where the bar ends, so both knobs lie inside the bar's length.
    moveTo(SecondKnob, {0, iTop + L - KNOB_LENGTH});
}

void ComponentsDoubleSlider_Vert::OnSetVal1(int32_t iValue)
{
    // Values outside 0 to Divisions are dropped, not clamped, so a larger Divisions has to be set
    // before the values that need it.
    if (iValue == Val1 || iValue < 0 || iValue > Divisions)
        return;
    Val1 = iValue;
    UpdateSlider();
}

void ComponentsDoubleSlider_Vert::OnSetVal2(int32_t iValue)
{
    if (iValue == Val2 || iValue < 0 || iValue > Divisions)
        return;
    Val2 = iValue;
    UpdateSlider();
}

void ComponentsDoubleSlider_Vert::OnSetDivisions(int32_t iValue)
{
    // At least 1, because step divides by Divisions.
    iValue = std::max(1, iValue);
    if (iValue == Divisions)
        return;
    Divisions = iValue;
    UpdateSlider();
}

void ComponentsDoubleSlider_Vert::OnSetCurrentSliderValue(int32_t iValue)
{
    if (iValue == CurrentSliderValue)
        return;
    CurrentSliderValue = iValue;
    UpdateSlider();
}

void ComponentsDoubleSlider_Vert::OnSetSliderLengthDivisions(int32_t iValue)
{
    if (iValue == SliderLengthDivisions)
        return;
    SliderLengthDivisions = iValue;
    UpdateSlider();
}

void ComponentsDoubleSlider_Vert::OnSetMinSliderLengthPixels(int32_t iValue)
{
    if (iValue == MinSliderLengthPixels)
        return;
    MinSliderLengthPixels = iValue;
    UpdateSlider();
}

void ComponentsDoubleSlider_Vert::OnSetAllowZoom(bool bAllow)
{
    if (bAllow == AllowZoom)
        return;
    AllowZoom = bAllow;
    // Hiding alone would leave the knobs' areas active; onStartDrag therefore tests AllowZoom as
    // well.
    FirstKnob.OnSetVisible(bAllow);
    SecondKnob.OnSetVisible(bAllow);
}

void ComponentsDoubleSlider_Vert::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const int32_t w = size.X, h = size.Y;
    TouchArea.SetArea(KitRect{{0, 0}, size});
    m_bHorizontal = w > h;
    if (!m_bHorizontal)
    {
        // The vertical extent is provisional, as UpdateSlider sets it at the end; the horizontal
        // extent and the radius remain. Half the thickness as radius makes the ends round.
        Bar.OnSetBounds(EwNewRect((w - BAR_THICKNESS) / 2, h / 3, (BAR_THICKNESS + w) / 2, 2 * h / 3));
        Bar.OnSetEdgeRadius((Bar.Bounds.Point2.X - Bar.Bounds.Point1.X) / 2);
        FirstKnob.OnSetBounds(EwNewRect(0, Bar.Bounds.Point1.Y, w, Bar.Bounds.Point1.Y + KNOB_LENGTH));
        SecondKnob.OnSetBounds(EwNewRect(0, Bar.Bounds.Point2.Y - KNOB_LENGTH, w, Bar.Bounds.Point2.Y));
    }
    else
    {
        Bar.OnSetBounds(EwNewRect(w / 3, (h - BAR_THICKNESS) / 2, 2 * w / 3, (BAR_THICKNESS + h) / 2));
        Bar.OnSetEdgeRadius((Bar.Bounds.Point2.Y - Bar.Bounds.Point1.Y) / 2);
        FirstKnob.OnSetBounds(EwNewRect(Bar.Bounds.Point1.X, 0, Bar.Bounds.Point1.X + KNOB_LENGTH, h));
        SecondKnob.OnSetBounds(EwNewRect(Bar.Bounds.Point2.X - KNOB_LENGTH, 0, Bar.Bounds.Point2.X, h));
    }
    UpdateSlider();
}

void ComponentsDoubleSlider_Vert::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    // The colours depend on m_ePressed, which is why the handlers invalidate the view state after
    // changing it.
    Bar.OnSetColor(m_ePressed == EPiece::Bar ? UTILS_COLOR_REF(ColorBtnFocusedBg) : UTILS_COLOR_REF(ColorItemDisabledBg));
    FirstKnob.OnSetColor(m_ePressed == EPiece::FirstKnob ? UTILS_COLOR_REF(ColorBtnFocusedBg) : UTILS_COLOR_REF(ColorItemFocusedBg));
    SecondKnob.OnSetColor(m_ePressed == EPiece::SecondKnob ? UTILS_COLOR_REF(ColorBtnFocusedBg) : UTILS_COLOR_REF(ColorItemFocusedBg));
}

void ComponentsDoubleSlider_Vert::onStartDrag(KitObject* /*pSender*/)
{
    m_LastPos = TouchArea.HittingPos;
    const int32_t a = axis(m_LastPos);
    const int32_t iBarFrom = m_bHorizontal ? Bar.Bounds.Point1.X : Bar.Bounds.Point1.Y;
    const int32_t iBarTo = m_bHorizontal ? Bar.Bounds.Point2.X : Bar.Bounds.Point2.Y;
    // Knobs are tested before the bar because they lie over its ends. The bar is tested along the
    // main axis only, so a press beside the narrow strip still takes it, and with zoom off so does
    // a press where the knobs would be.
    if (AllowZoom && KitIsPointInRect(SecondKnob.Bounds, m_LastPos))
        m_ePressed = EPiece::SecondKnob;
    else if (AllowZoom && KitIsPointInRect(FirstKnob.Bounds, m_LastPos))
        m_ePressed = EPiece::FirstKnob;
    else if (iBarFrom <= a && a <= iBarTo)
        m_ePressed = EPiece::Bar;
    else
        m_ePressed = EPiece::None;
    InvalidateViewState();
}

bool ComponentsDoubleSlider_Vert::step()
{
    const int32_t d = axis(TouchArea.CurrentPos) - axis(m_LastPos);
    if (m_ePressed == EPiece::Bar)
    {
        const int32_t iLength = m_bHorizontal ? Bounds.Point2.X - Bounds.Point1.X : Bounds.Point2.Y - Bounds.Point1.Y;
        // For a length of 650, a bar of 250 and 100 divisions, T is 525 and a step 5 pixels; a
        // movement of 13 pixels then rounds to 3 divisions.
        const int32_t T = iLength - getPixelCursorExtension(CurrentSliderValue) / 2;
        // A step under a pixel would divide by zero: one pixel is the least.
        const int32_t iStep = std::max(1, T / Divisions);
        if (std::abs(d) < iStep)
            return false;
        const int32_t iSteps = static_cast<int32_t>(std::lround(static_cast<double>(d) / iStep));
        // The window's width has to survive a stop at either limit. Window 20 to 40 of 100 moved
        // by 70 gives 90 to 100, corrected to 80 to 100; moved by -30 it gives 0 to 10, corrected
        // to 0 to 20.
        const int32_t w0 = Val2 - Val1;
        Val2 = std::min(Val2 + iSteps, Divisions);
        Val1 = std::max(Val1 + iSteps, 0);
        if (Val2 == Divisions)
            Val1 = Val2 - w0;
        if (Val1 == 0)
            Val2 = w0;
        // Val1 and Val2 are final here. Pushing against a limit also ends in true, so m_LastPos
        // follows the finger and turning back takes effect without first undoing the excess.
        EwSignal(OnWindowMoved, this);
        return true;
    }
    if (m_ePressed != EPiece::FirstKnob && m_ePressed != EPiece::SecondKnob)
        return false;
    // Pixels per zoom step, at least one since it is a divisor below.
    const int32_t S = std::max(1, (MAX_BAR_LENGTH - MinSliderLengthPixels) / zoomSteps());
    if (std::abs(d) < S)
        return false;
    const int32_t n = static_cast<int32_t>(std::lround(static_cast<double>(d) / S));
    // Away from the bar's middle lengthens it.
    const int32_t iNew = m_ePressed == EPiece::FirstKnob ? CurrentSliderValue - n : CurrentSliderValue + n;
    // A movement beyond the range is refused as a whole, not cut to the limit: from 2, three steps
    // down leave 2.
    if (iNew < 0 || iNew > SliderLengthDivisions || iNew == CurrentSliderValue)
        return false;
    // Written directly rather than through the setter, so the slider is placed once, by
    // onMoveFinger after this returns.
    CurrentSliderValue = iNew;
    EwSignal(OnZoomChanged, this);
    return true;
}

void ComponentsDoubleSlider_Vert::onMoveFinger(KitObject* /*pSender*/)
{
    if (m_ePressed == EPiece::None)
        return;
    if (!step())
        return;
    m_LastPos = TouchArea.CurrentPos;
    UpdateSlider();
}

void ComponentsDoubleSlider_Vert::onEndDrag(KitObject* /*pSender*/)
{
    if (m_ePressed == EPiece::None)
        return;
    // Applies the travel since the last counted step, so a window or zoom signal can still come
    // before OnDragEnd. m_ePressed must still be set here, or onMoveFinger would return at once.
    onMoveFinger(this);
    EwSignal(OnDragEnd, this);
    m_ePressed = EPiece::None;
    InvalidateViewState();
}
