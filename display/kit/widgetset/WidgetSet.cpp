/*
 * A slider and the configuration that several sliders may share. Configuration setters that see a
 * real change notify the observers, and a slider attached through OnSetAppearance then refreshes
 * its view state. Touches and cursor keys are turned into values that all pass through
 * OnSetCurrentValue, which limits them, writes them to Outlet and redraws. Changes of the outlet's
 * value come back through onOutlet. OnChange is signalled only for touches and keys, not when the
 * value is set by code or by the outlet.
 */
#include "kit/widgetset/WidgetSet.h"

#include <algorithm>

void WidgetSetWidgetConfig::onInvalidate(KitObject*)
{
    // The 0 must match the one the slider passes when it attaches and detaches its observer.
    EwNotifyObjObservers(this, 0);
}

void WidgetSetHorizontalSliderConfig::Changed()
{
    onInvalidate(this);
}

// As in the other setters here, an equal value returns early, so observers are not woken for
// nothing.
void WidgetSetHorizontalSliderConfig::OnSetKeyRepeatPeriod(int32_t iMs)
{
    if (iMs == KeyRepeatPeriod)
        return;
    KeyRepeatPeriod = iMs;
    Changed();
}

void WidgetSetHorizontalSliderConfig::OnSetKeyRepeatDelay(int32_t iMs)
{
    if (iMs == KeyRepeatDelay)
        return;
    KeyRepeatDelay = iMs;
    Changed();
}

void WidgetSetHorizontalSliderConfig::OnSetThumbUpdateAtTouch(bool bUpdate)
{
    if (bUpdate == ThumbUpdateAtTouch)
        return;
    ThumbUpdateAtTouch = bUpdate;
    Changed();
}

void WidgetSetHorizontalSliderConfig::OnSetThumbMarginLeft(int32_t iPixels)
{
    if (iPixels == ThumbMarginLeft)
        return;
    ThumbMarginLeft = iPixels;
    Changed();
}

void WidgetSetHorizontalSliderConfig::OnSetThumbMarginRight(int32_t iPixels)
{
    if (iPixels == ThumbMarginRight)
        return;
    ThumbMarginRight = iPixels;
    Changed();
}

namespace
{
// Compares and stores the three parts of a look together and tells whether anything differed. The
// caller thus sends one notification for a new look and none for the same one.
bool SetLook(WidgetSetHorizontalSliderConfig::SLook& look, ResourcesBitmap* pBitmap, int32_t iFrame, KitColor tint)
{
    if (look.Bitmap == pBitmap && look.Frame == iFrame && look.Tint == tint)
        return false;
    look.Bitmap = pBitmap;
    look.Frame = iFrame;
    look.Tint = tint;
    return true;
}
}   // namespace

// eState indexes the array directly, so it must be one of the states LookState can return.
void WidgetSetHorizontalSliderConfig::OnSetThumb(EState eState, ResourcesBitmap* pBitmap, int32_t iFrame, KitColor tint)
{
    if (SetLook(Thumb[eState], pBitmap, iFrame, tint))
        Changed();
}

void WidgetSetHorizontalSliderConfig::OnSetTrackLeft(EState eState, ResourcesBitmap* pBitmap, int32_t iFrame, KitColor tint)
{
    if (SetLook(TrackLeft[eState], pBitmap, iFrame, tint))
        Changed();
}

void WidgetSetHorizontalSliderConfig::OnSetTrackRight(EState eState, ResourcesBitmap* pBitmap, int32_t iFrame, KitColor tint)
{
    if (SetLook(TrackRight[eState], pBitmap, iFrame, tint))
        Changed();
}

void WidgetSetHorizontalSliderConfig::OnSetWidgetMinSize(KitPoint size)
{
    if (size == WidgetMinSize)
        return;
    WidgetMinSize = size;
    Changed();
}

WidgetSetHorizontalSlider::WidgetSetHorizontalSlider() : m_Keys(this)
{
    m_Touch.OnPress = KitSlot(this, &WidgetSetHorizontalSlider::onPress);
    m_Touch.OnDrag = KitSlot(this, &WidgetSetHorizontalSlider::onDrag);
    m_Touch.OnRelease = KitSlot(this, &WidgetSetHorizontalSlider::onRelease);
    // The touch handler is a member added by address, so it lives exactly as long as the slider
    // and is not allocated on its own.
    Add(&m_Touch, 0);
    m_Keys.Filter = KitKeyCategoryCursorKeys;
    m_Keys.OnPress = KitSlot(this, &WidgetSetHorizontalSlider::onKey);
    // Press and hold share one slot, so each hold signal moves the value by a further step.
    m_Keys.OnHold = KitSlot(this, &WidgetSetHorizontalSlider::onKey);
}

WidgetSetHorizontalSlider::~WidgetSetHorizontalSlider()
{
    // Without this a configuration that outlives the slider would go on signalling a destroyed
    // object.
    if (Appearance)
        EwDetachObjObserver(KitSlot(this, &WidgetSetHorizontalSlider::onConfigChanged), Appearance, 0);
}

void WidgetSetHorizontalSlider::UpdateLayout(KitPoint size)
{
    // Covers the whole slider, so a touch on the track counts as well as one on the thumb.
    m_Touch.SetArea(KitRect{{0, 0}, size});
}

void WidgetSetHorizontalSlider::OnSetAppearance(WidgetSetHorizontalSliderConfig* pConfig)
{
    if (pConfig == Appearance)
        return;
    const KitSlot slot(this, &WidgetSetHorizontalSlider::onConfigChanged);
    // The old configuration must be left before the pointer is replaced, or the slider would go on
    // hearing from it. The slot has to be built from the same object and method as the one
    // attached.
    if (Appearance)
        EwDetachObjObserver(slot, Appearance, 0);
    Appearance = pConfig;
    if (pConfig)
        EwAttachObjObserver(slot, pConfig, 0);
    InvalidateViewState();
}

void WidgetSetHorizontalSlider::onConfigChanged(KitObject*)
{
    InvalidateViewState();
}

void WidgetSetHorizontalSlider::OnSetCurrentValue(int32_t iValue)
{
    // MinValue may be the larger of the two, and std::clamp needs its limits in order. With
    // MinValue 100 and MaxValue 0, a value of 120 becomes 100.
    iValue = std::clamp(iValue, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
    if (iValue == CurrentValue)
        return;
    // Stored before the outlet is written. If that write comes back through onOutlet, the value is
    // already equal and the round ends there.
    CurrentValue = iValue;
    EwOnSetInt32(Outlet, iValue);
    InvalidateArea(KitRect{{0, 0}, KitRectSize(Bounds)});
}

void WidgetSetHorizontalSlider::OnSetMinValue(int32_t iValue)
{
    MinValue = iValue;
    // Brings the current value into the new range: at 80, a maximum of 50 makes it 50, and the
    // outlet gets it too. The redraw below is needed even if the value stays, because the thumb's
    // place depends on the range.
    OnSetCurrentValue(CurrentValue);
    InvalidateArea(KitRect{{0, 0}, KitRectSize(Bounds)});
}

void WidgetSetHorizontalSlider::OnSetMaxValue(int32_t iValue)
{
    MaxValue = iValue;
    OnSetCurrentValue(CurrentValue);
    InvalidateArea(KitRect{{0, 0}, KitRectSize(Bounds)});
}

void WidgetSetHorizontalSlider::OnSetStepSize(int32_t iStep)
{
    StepSize = iStep;
}

int32_t WidgetSetHorizontalSlider::Snapped(int32_t iValue) const
{
    const int32_t iLow = std::min(MinValue, MaxValue), iHigh = std::max(MinValue, MaxValue);
    iValue = std::clamp(iValue, iLow, iHigh);
    // Covers a step of zero or less as well, which must not reach the division below.
    if (StepSize <= 1)
        return iValue;
    // Steps count from the low end of the range, not from zero, and half a step is added to round
    // to the nearest: with low 5 and step 10, 17 gives (12 + 5) / 10 = 1 step, so 15. The 64 bits
    // keep the difference of two far apart values from overflowing.
    const int64_t iSteps = (static_cast<int64_t>(iValue) - iLow + StepSize / 2) / StepSize;
    int64_t iSnapped = iLow + iSteps * StepSize;
    // The top of a range that is no whole number of steps stays reachable.
    if (iSnapped > iHigh)
        iSnapped -= StepSize;
    return static_cast<int32_t>(iSnapped);
}

void WidgetSetHorizontalSlider::OnSetOutlet(const KitPropRef<int32_t>& outlet)
{
    if (outlet == Outlet)
        return;
    const KitSlot slot(this, &WidgetSetHorizontalSlider::onOutlet);
    if (Outlet)
        EwDetachRefObserver(slot, Outlet);
    Outlet = outlet;
    if (outlet)
    {
        EwAttachRefObserver(slot, outlet);
        // The first value is fetched by a posted signal and not inside this setter. The outlet may
        // be cleared before it arrives, so onOutlet tests it again.
        EwPostSignal(slot, this);
    }
}

void WidgetSetHorizontalSlider::onOutlet(KitObject*)
{
    if (Outlet)
        OnSetCurrentValue(EwOnGetInt32(Outlet));
}

// Places the thumb relative to the slider's own corner. Without a bitmap it is a square as high as
// the slider. In a slider 200 wide with a thumb of 20 and margins of 5, the thumb can travel 170,
// so 50 out of 0..100 puts it at 5 + 85 = 90.
KitRect WidgetSetHorizontalSlider::ThumbArea()
{
    const int32_t w = Bounds.Point2.X - Bounds.Point1.X, h = Bounds.Point2.Y - Bounds.Point1.Y;
    const auto& look = Appearance ? Appearance->Thumb[LookState()] : WidgetSetHorizontalSliderConfig::SLook{};
    const KitPoint size = look.Bitmap ? look.Bitmap->FrameSize : KitPoint{h, h};
    const int32_t iLeft = Appearance ? Appearance->ThumbMarginLeft : 0, iRight = Appearance ? Appearance->ThumbMarginRight : 0;
    const int32_t iRange = std::max(0, w - size.X - iLeft - iRight);
    const int32_t iSpan = MaxValue - MinValue;
    // An empty range leaves the thumb at the left margin and avoids dividing by zero. In a
    // reversed range both differences are negative, so their quotient still grows from left to
    // right.
    const int32_t x = iLeft + (iSpan != 0 ? static_cast<int32_t>(static_cast<int64_t>(CurrentValue - MinValue) * iRange / iSpan) : 0);
    const int32_t y = (h - size.Y) / 2;
    return KitRect{{x, y}, {x + size.X, y + size.Y}};
}

// The order is the priority: a disabled slider looks disabled even while touched, and a touch
// hides the focus.
WidgetSetHorizontalSliderConfig::EState WidgetSetHorizontalSlider::LookState()
{
    if (!HasState(KitViewStateEnabled))
        return WidgetSetHorizontalSliderConfig::Disabled;
    if (m_Touch.Down)
        return WidgetSetHorizontalSliderConfig::Active;
    if (HasState(KitViewStateFocused))
        return WidgetSetHorizontalSliderConfig::Focused;
    return WidgetSetHorizontalSliderConfig::Default;
}

void WidgetSetHorizontalSlider::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    const KitRect r = KitMoveRect(Bounds, offset);
    const KitRect inside = KitIntersectRect(clip, r);
    const KitRect thumb = KitMoveRect(ThumbArea(), r.Point1);
    // Both track parts end under the middle of the thumb. The thumb is drawn after them and covers
    // the joint.
    const int32_t xMid = (thumb.Point1.X + thumb.Point2.X) / 2;
    const auto state = LookState();
    const auto drawLook = [&](const WidgetSetHorizontalSliderConfig::SLook& look, KitRect where) {
        if (KitIsRectEmpty(where))
            return;
        const KitColors colors = KitColors(look.Tint).WithOpacity(iOpacity);
        // A look without a usable bitmap is drawn as a plain rectangle in its tint.
        if (!look.Bitmap || !look.Bitmap->Handle())
        {
            pCanvas->FillRectangle(inside, where, colors, true);
            return;
        }
        const KitPoint fs = look.Bitmap->FrameSize;
        // The corners run clockwise from the top left, so the whole frame is stretched over the
        // target without turning.
        const float afX[4] = {float(where.Point1.X), float(where.Point2.X), float(where.Point2.X), float(where.Point1.X)};
        const float afY[4] = {float(where.Point1.Y), float(where.Point1.Y), float(where.Point2.Y), float(where.Point2.Y)};
        pCanvas->WarpBitmap(KitIntersectRect(inside, where), look.Bitmap->Handle(), look.Frame, afX, afY, KitRect{{0, 0}, fs}, colors, true, true);
    };
    if (Appearance)
    {
        const auto trackHeight = [&](const WidgetSetHorizontalSliderConfig::SLook& look) {
            return look.Bitmap ? look.Bitmap->FrameSize.Y : 4;
        };
        const int32_t hl = trackHeight(Appearance->TrackLeft[state]), hr = trackHeight(Appearance->TrackRight[state]);
        const int32_t yMid = (r.Point1.Y + r.Point2.Y) / 2;
        // Adding the full height to the top edge keeps odd heights whole: 5 runs from yMid - 2 to
        // yMid + 3.
        drawLook(Appearance->TrackLeft[state], KitRect{{r.Point1.X, yMid - hl / 2}, {xMid, yMid - hl / 2 + hl}});
        drawLook(Appearance->TrackRight[state], KitRect{{xMid, yMid - hr / 2}, {r.Point2.X, yMid - hr / 2 + hr}});
        drawLook(Appearance->Thumb[state], thumb);
    }
    CoreGroup::Draw(pCanvas, clip, offset, iOpacity, bBlend);
}

void WidgetSetHorizontalSlider::SetFromTouch(int32_t x)
{
    const KitRect thumb = ThumbArea();
    const int32_t w = Bounds.Point2.X - Bounds.Point1.X;
    const int32_t iLeft = Appearance ? Appearance->ThumbMarginLeft : 0, iRight = Appearance ? Appearance->ThumbMarginRight : 0;
    // The reverse of ThumbArea, with the same margins, so that the thumb's middle lands under the
    // touch: in the example there, x 100 gives 100 - 5 - 10 = 85, and 85 * 100 / 170 = 50. The
    // range is at least 1 here because it is the divisor. Touches beyond the ends give values
    // outside the range, which Snapped limits.
    const int32_t iRange = std::max(1, w - (thumb.Point2.X - thumb.Point1.X) - iLeft - iRight);
    const int32_t iPos = x - iLeft - (thumb.Point2.X - thumb.Point1.X) / 2;
    const int32_t iValue = MinValue + static_cast<int32_t>(static_cast<int64_t>(iPos) * (MaxValue - MinValue) / iRange);
    const int32_t iOld = CurrentValue;
    OnSetCurrentValue(Snapped(iValue));
    // Moving the finger within one step leaves the value alone and sends no signal.
    if (CurrentValue != iOld)
        EwSignal(OnChange, this);
}

void WidgetSetHorizontalSlider::onPress(KitObject*)
{
    m_iDragStartValue = CurrentValue;
    m_iDragStartX = m_Touch.HittingPos.X;
    // Comes before any change of the value, so a listener sees OnStart ahead of the first
    // OnChange. Without ThumbUpdateAtTouch the press leaves the value as it is, and the first drag
    // moves it.
    EwSignal(OnStart, this);
    if (Appearance && Appearance->ThumbUpdateAtTouch)
        SetFromTouch(m_Touch.HittingPos.X - Bounds.Point1.X);
    InvalidateViewState();
}

void WidgetSetHorizontalSlider::onDrag(KitObject*)
{
    SetFromTouch(m_Touch.CurrentPos.X - Bounds.Point1.X);
}

void WidgetSetHorizontalSlider::onRelease(KitObject*)
{
    EwSignal(OnEnd, this);
    InvalidateViewState();
}

void WidgetSetHorizontalSlider::Step(int32_t iDelta)
{
    const int32_t iOld = CurrentValue;
    // Limited to the range but not snapped: from 7, a step of 5 gives 12. At the end of the range
    // the value stays and no OnChange follows.
    OnSetCurrentValue(CurrentValue + iDelta);
    if (CurrentValue != iOld)
        EwSignal(OnChange, this);
}

void WidgetSetHorizontalSlider::onKey(KitObject*)
{
    // A step size of zero or less still moves the value by one per key.
    const int32_t iStep = std::max(StepSize, 1);
    if (m_Keys.Code == KitKeyLeft)
        Step(-iStep);
    else if (m_Keys.Code == KitKeyRight)
        Step(iStep);
}
