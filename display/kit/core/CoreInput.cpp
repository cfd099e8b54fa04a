/*
 * Turns key and cursor events into slot signals: key presses and holds, touches of a quadrangle,
 * drags that slide an offset, and wipes. A touch handler first accepts a finger in CursorHitTest;
 * that finger's events then reach HandleEvent, where Down and Hold tell press, move, hold and
 * release apart. State fields are set before a slot is signalled, so slots can read them from the
 * sender. The slide handler goes on working after the release: its timer moves the offset to a
 * snap target, and OnSetOffset passes each change to the bound outline.
 */
#include "kit/core/Core.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

CoreKeyPressHandler::CoreKeyPressHandler(CoreGroup* pOwner)
{
    if (pOwner)
        pOwner->AttachKeyHandler(this);
}

CoreKeyPressHandler::~CoreKeyPressHandler()
{
    if (m_Owner && !KitIsBeingReclaimed(m_Owner.get()))
        m_Owner->DetachKeyHandler(this);
}

void CoreKeyPressHandler::OnSetOwner(CoreGroup* pOwner)
{
    if (pOwner == m_Owner)
        return;
    // Detaching comes first because the handler has a single m_NextHandler link and so fits into
    // one group's chain at a time. A null pOwner just detaches.
    if (m_Owner)
        m_Owner->DetachKeyHandler(this);
    if (pOwner)
        pOwner->AttachKeyHandler(this);
}

bool CoreKeyPressHandler::HandleKey(CoreKeyEvent* pEvent)
{
    if (!Enabled || !pEvent || !pEvent->IsCode(Filter))
        return false;
    Code = pEvent->Code;
    CharCode = pEvent->CharCode;
    Repetition = pEvent->Repetition;
    if (pEvent->Down)
    {
        Down = true;
        EwSignal(Repetition == 0 ? OnPress : OnHold, this);
    }
    else
    {
        Down = false;
        EwSignal(OnRelease, this);
    }
    return true;
}

CoreSimpleTouchHandler::CoreSimpleTouchHandler()
{
    m_u32ViewState |= KitViewStateTouchable;
}

void CoreSimpleTouchHandler::OnSetEnabled(bool bEnabled)
{
    Enabled = bEnabled;
    ChangeViewState(bEnabled ? KitViewStateEnabled : 0, bEnabled ? 0 : KitViewStateEnabled);
}

void CoreSimpleTouchHandler::SetArea(KitRect area)
{
    // The corners run around the rectangle: {10,20}-{110,60} gives 10,20, then 110,20, then
    // 110,60, then 10,60.
    OnSetPoint1(area.Point1);
    OnSetPoint2(KitPoint{area.Point2.X, area.Point1.Y});
    OnSetPoint3(area.Point2);
    OnSetPoint4(KitPoint{area.Point1.X, area.Point2.Y});
}

bool CoreSimpleTouchHandler::CursorHitTest(KitRect area, int32_t iFinger, int32_t, CoreView* pDedicated, uint32_t u32RetargetReason,
                                           CoreCursorHit& hit)
{
    // It takes fingers that come down on it; a finger handed over by another
    // handler it does not take.
    if (!Enabled || u32RetargetReason != 0 || pDedicated == this || (LimitToFinger >= 0 && iFinger != LimitToFinger))
        return false;
    if (!Contains(area.Point1))
        return false;
    hit.View = this;
    hit.Deviation = 0;
    return true;
}

KitObject* CoreSimpleTouchHandler::HandleEvent(CoreEvent* pEvent)
{
    auto* pCursor = EwCastObject<CoreCursorEvent>(pEvent);
    if (!pCursor)
        return nullptr;
    KitRef<CoreSimpleTouchHandler> keep = this;   // a slot may drop the last reference
    CurrentPos = pCursor->CurrentPos;
    HoldPeriod = pCursor->HoldPeriod;
    if (pCursor->Down && !Down)
    {
        Down = true;
        Inside = true;
        AutoDeflected = false;
        Finger = pCursor->Finger;
        // Folds the root's open-ended tap count into 1 to MaxStrikeCount: with 2, the taps 1, 2,
        // 3, 4 count as 1, 2, 1, 2. A MaxStrikeCount of 0 or less works as 1, which also avoids a
        // division by zero.
        StrikeCount = (pCursor->StrikeCount - 1) % std::max(1, MaxStrikeCount) + 1;
        HittingPos = pCursor->HittingPos;
        EwSignal(OnPress, this);
        EwSignal(OnEnter, this);
    }
    else if (pCursor->Down && pCursor->Hold)
        EwSignal(OnHold, this);
    else if (pCursor->Down)
    {
        const bool bInside = Contains(CurrentPos);
        if (bInside != Inside)
        {
            Inside = bInside;
            EwSignal(bInside ? OnEnter : OnLeave, this);
        }
        EwSignal(OnDrag, this);
    }
    else if (Down)
    {
        Down = false;
        AutoDeflected = pCursor->AutoDeflected;
        // Inside tells where the finger was when it went up.
        Inside = !AutoDeflected && Contains(CurrentPos);
        EwSignal(OnRelease, this);
        // Closes the OnEnter of a finger that went up inside. One that went up outside or was
        // deflected gets OnRelease alone.
        if (Inside)
            EwSignal(OnLeave, this);
    }
    return this;
}

CoreSlideTouchHandler::CoreSlideTouchHandler()
{
    m_u32ViewState |= KitViewStateTouchable;
    m_SnapTimer = KitNew<CoreTimer>();
    if (m_SnapTimer)
    {
        m_SnapTimer->OnSetPeriod(15);
        m_SnapTimer->OnTrigger = KitSlot(this, &CoreSlideTouchHandler::OnSnapTick);
    }
}

CoreSlideTouchHandler::~CoreSlideTouchHandler() = default;

void CoreSlideTouchHandler::OnSetEnabled(bool bEnabled)
{
    Enabled = bEnabled;
    ChangeViewState(bEnabled ? KitViewStateEnabled : 0, bEnabled ? 0 : KitViewStateEnabled);
}

bool CoreSlideTouchHandler::CursorHitTest(KitRect area, int32_t, int32_t, CoreView* pDedicated, uint32_t u32RetargetReason,
                                          CoreCursorHit& hit)
{
    if (!Enabled || pDedicated == this || !KitIsPointInRect(Bounds, area.Point1))
        return false;
    // A first touch has reason 0 and needs no direction; a retargeted one must wipe along an axis
    // this handler slides on. With only SlideVert set, a left wipe is refused.
    const uint32_t u32Takes = (SlideHorz ? KitRetargetWipeLeft | KitRetargetWipeRight : 0u) | (SlideVert ? KitRetargetWipeUp | KitRetargetWipeDown : 0u);
    if (u32RetargetReason != 0 && !(u32RetargetReason & u32Takes))
        return false;
    hit.View = this;
    hit.Deviation = 0;
    return true;
}

void CoreSlideTouchHandler::OnSetOffset(KitPoint offset)
{
    // std::clamp needs a lower bound not above the upper one, so MinOffset wins when the limits
    // cross.
    offset.X = std::clamp(offset.X, MinOffset.X, std::max(MinOffset.X, MaxOffset.X));
    offset.Y = std::clamp(offset.Y, MinOffset.Y, std::max(MinOffset.Y, MaxOffset.Y));
    if (offset == Offset)
        return;
    // The outline has already moved its views when OnSlide runs, so a slot sees the new positions.
    Offset = offset;
    if (m_Outline)
        m_Outline->OnSetScrollOffset(offset);
    EwSignal(OnSlide, this);
}

void CoreSlideTouchHandler::StopSliding()
{
    m_bAnimating = false;
    if (m_SnapTimer)
        m_SnapTimer->OnSetEnabled(false);
}

void CoreSlideTouchHandler::SnapTo(KitPoint target)
{
    m_From = Offset;
    m_To = target;
    const double dDistance = std::hypot(double(target.X - Offset.X), double(target.Y - Offset.Y));
    const double dSpeed = SpeedLimit > 0 ? SpeedLimit : 1000.0;
    // 300 px at 1000 px per second take 300 ms. The floor of 15 keeps the divisor in OnSnapTick
    // above zero.
    m_iSnapDuration = std::max(15, static_cast<int32_t>(dDistance / dSpeed * 1000.0));
    m_u32SnapStart = KitGetTicks();
    m_bAnimating = true;
    if (m_SnapTimer)
        m_SnapTimer->StartTimer();
}

void CoreSlideTouchHandler::OnSnapTick(KitObject*)
{
    if (!m_bAnimating)
        return;
    // Progress follows the clock, not the number of ticks, so late ticks do not lengthen the snap.
    const float p = std::min(1.0f, static_cast<float>(KitGetTicks() - m_u32SnapStart) / static_cast<float>(m_iSnapDuration));
    const float e = 1.0f - (1.0f - p) * (1.0f - p);   // slows down towards the end
    // At half the time p is 0.5 and e is 0.75: a snap from 0 to -200 stands at -150.
    OnSetOffset(KitPoint{m_From.X + static_cast<int32_t>(std::lround((m_To.X - m_From.X) * e)),
                         m_From.Y + static_cast<int32_t>(std::lround((m_To.Y - m_From.Y) * e))});
    if (p >= 1.0f)
    {
        StopSliding();
        EwSignal(OnEnd, this);
    }
}

KitObject* CoreSlideTouchHandler::HandleEvent(CoreEvent* pEvent)
{
    auto* pCursor = EwCastObject<CoreCursorEvent>(pEvent);
    if (!pCursor || pCursor->Hold)
        return pCursor ? this : nullptr;
    KitRef<CoreSlideTouchHandler> keep = this;
    // A locked axis counts as 0, so a finger moving only along it starts no slide.
    const KitPoint drag{SlideHorz ? pCursor->CurrentPos.X - pCursor->HittingPos.X : 0,
                        SlideVert ? pCursor->CurrentPos.Y - pCursor->HittingPos.Y : 0};
    if (pCursor->Down && !Sliding && drag == KitPoint{})
    {
        // The finger came down: a running snap stops where it is.
        StopSliding();
        // Later events add the whole drag to this offset. A finger that overshoots a limit
        // therefore moves the content again only after coming back to where the limit was reached.
        m_StartOffset = Offset;
        return this;
    }
    if (pCursor->Down)
    {
        if (!Sliding)
        {
            Sliding = true;
            EwSignal(OnStart, this);
        }
        OnSetOffset(KitPoint{m_StartOffset.X + drag.X, m_StartOffset.Y + drag.Y});
        return this;
    }
    if (!Sliding)
        return this;
    Sliding = false;
    // Snap to the step in the direction of the drag; a drag shorter than
    // ResetSpace goes back.
    KitPoint target = Offset;
    // With start 0, step 100 and ResetSpace 30, an offset of -130 gives floor(-1.3) = -2 and snaps
    // to -200, 130 snaps to 200, and -20 returns to 0.
    const auto snap = [&](int32_t cur, int32_t start, int32_t step) {
        if (step <= 0)
            return cur;
        const int32_t d = cur - start;
        if (std::abs(d) < ResetSpace)
            return start;
        const double q = static_cast<double>(cur) / step;
        return static_cast<int32_t>((d < 0 ? std::floor(q) : std::ceil(q)) * step);
    };
    target.X = std::clamp(snap(Offset.X, m_StartOffset.X, SnapNext.X), MinOffset.X, std::max(MinOffset.X, MaxOffset.X));
    target.Y = std::clamp(snap(Offset.Y, m_StartOffset.Y, SnapNext.Y), MinOffset.Y, std::max(MinOffset.Y, MaxOffset.Y));
    // With no way left to go OnEnd comes at once; otherwise OnSnapTick signals it on arrival.
    if (target == Offset)
        EwSignal(OnEnd, this);
    else
        SnapTo(target);
    return this;
}

bool CoreWipeTouchHandler::CursorHitTest(KitRect area, int32_t, int32_t, CoreView* pDedicated, uint32_t u32RetargetReason,
                                         CoreCursorHit& hit)
{
    if (!Enabled || pDedicated == this || !KitIsPointInRect(Bounds, area.Point1))
        return false;
    (void)u32RetargetReason;   // any wipe direction
    hit.View = this;
    hit.Deviation = 0;
    return true;
}

KitObject* CoreWipeTouchHandler::HandleEvent(CoreEvent* pEvent)
{
    auto* pCursor = EwCastObject<CoreCursorEvent>(pEvent);
    if (!pCursor)
        return nullptr;
    HittingPos = pCursor->HittingPos;
    CurrentPos = pCursor->CurrentPos;
    if (pCursor->Down)
        return this;
    // Only the start and end points count, not the path between them. With MinDistance 50, dx =
    // -60 and dy = 20 signal OnLeft; equal distances count as horizontal.
    const int32_t dx = CurrentPos.X - HittingPos.X, dy = CurrentPos.Y - HittingPos.Y;
    if (std::max(std::abs(dx), std::abs(dy)) < MinDistance)
        return this;
    if (std::abs(dx) >= std::abs(dy))
        EwSignal(dx < 0 ? OnLeft : OnRight, this);
    else
        EwSignal(dy < 0 ? OnUp : OnDown, this);
    return this;
}
