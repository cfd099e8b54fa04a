/*
 * Links the view tree to its surroundings: keys and finger positions enter through the Drive
 * methods, and frames leave through UpdateGE20. A finger that lands on a view belongs to that
 * view, its grabber, until it goes up, is retargeted or is deflected; SendCursor delivers its
 * events in the view's own coordinates. Invalidated areas gather in m_Dirty, and pending updates
 * run before a frame is drawn. An outline arranges the sibling views that follow it and keeps its
 * scroll offset in step with a slide handler.
 */
#include "kit/core/Core.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
// Live roots, weakly: a root leaves when it is destroyed.
std::vector<CoreRoot*>& Roots()
{
    // Allocated once and not freed, so a root destroyed during program exit still finds the list
    // to leave.
    static auto* s_p = new std::vector<CoreRoot*>;
    return *s_p;
}

constexpr int32_t kFingers = 10;
constexpr uint32_t kHoldPeriodMs = 50;
// Taps closer in time and place count as one multiple tap.
constexpr uint32_t kStrikeWindowMs = 300;
constexpr int32_t kStrikeDistance = 16;

// Every root hears of a language change as a language event.
void BroadcastLanguage(int32_t iOld, int32_t iNew)
{
    KitRef<CoreLanguageEvent> event = KitNew<CoreLanguageEvent>();
    if (!event)
        return;
    event->Time = KitGetTicks();
    event->OldLanguage = iOld;
    event->NewLanguage = iNew;
    CoreRoot::BroadcastToAllRoots(event);
}
}   // namespace

CoreRoot::CoreRoot()
{
    m_u32ViewState |= KitViewStateFocused;
    Roots().push_back(this);
    KitSetLanguageListener(&BroadcastLanguage);
    m_HoldTimer = KitNew<CoreTimer>();
    if (m_HoldTimer)
    {
        m_HoldTimer->OnSetPeriod(static_cast<int32_t>(kHoldPeriodMs));
        m_HoldTimer->OnTrigger = KitSlot(this, &CoreRoot::OnHoldTimer);
    }
}

CoreRoot::~CoreRoot()
{
    auto& roots = Roots();
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
}

void CoreRoot::BroadcastToAllRoots(CoreEvent* pEvent)
{
    // Works on a copy, because a root created while the event is handled adds itself to the list
    // and could invalidate the loop's iterators.
    const std::vector<CoreRoot*> roots = Roots();
    for (CoreRoot* pRoot : roots)
        pRoot->BroadcastEvent(pEvent);
}

KitPoint CoreRoot::OwnerOrigin(CoreView* pView)
{
    KitPoint origin;
    // Sums the corners of the owners below the root: a view in a group at {10,20}, itself in a
    // group at {100,50}, gets {110,70}. The root's own position stays out, and a null view gives
    // {0,0}.
    for (CoreGroup* p = pView ? pView->Owner() : nullptr; p && !EwCastObject<CoreRoot>(p); p = p->Owner())
    {
        origin.X += p->Bounds.Point1.X;
        origin.Y += p->Bounds.Point1.Y;
    }
    return origin;
}

CoreRoot* CoreRoot::Initialize(KitPoint size)
{
    OnSetBounds(KitRect{{0, 0}, size});
    InvalidateArea(KitRect{{0, 0}, size});
    UpdateFocusStates();
    return this;
}

void CoreRoot::InvalidateArea(KitRect area)
{
    // The dirty area is one rectangle, clipped to the root: two small changes in opposite corners
    // make everything between them dirty too.
    m_Dirty = KitUnionRect(m_Dirty, KitIntersectRect(area, KitRect{{0, 0}, KitRectSize(Bounds)}));
}

bool CoreRoot::DoesNeedUpdate()
{
    // Layouts may change views whose own updates then become due.
    for (int i = 0; i < 16 && m_bPending; ++i)
    {
        // Cleared before the run, so a request made during it brings another pass. The limit of 16
        // passes keeps layouts that trigger each other from looping forever; what is left waits
        // for the next call.
        m_bPending = false;
        RunPendingUpdates();
    }
    return !KitIsRectEmpty(m_Dirty);
}

KitRect CoreRoot::UpdateGE20(GraphicsCanvas* pCanvas)
{
    DoesNeedUpdate();
    const KitRect area = KitIntersectRect(m_Dirty, KitRect{{0, 0}, KitRectSize(Bounds)});
    // Emptied before drawing, so an area invalidated while the views draw is kept for the next
    // frame.
    m_Dirty = KitRect{};
    if (KitIsRectEmpty(area) || !pCanvas)
        return KitRect{};
    // The frame is opaque: what no view covers is black.
    pCanvas->FillRectangle(area, area, KitColors(KitColor::FromWord(0xFF000000)), false);
    DrawChildren(pCanvas, area, Bounds.Point1, Opacity, true);
    return area;
}

bool CoreRoot::DriveKeyboardHitting(int32_t iCode, char16_t charCode, bool bDown)
{
    KitRef<CoreKeyEvent> event = KitNew<CoreKeyEvent>();
    if (!event)
        return false;
    event->Time = KitGetTicks();
    event->Code = iCode;
    event->CharCode = charCode;
    event->Down = bDown;
    auto* pTaker = static_cast<CoreKeyPressHandler*>(m_KeyTaker.get());
    // One key is tracked at a time. For A down, A down, A down, A up, Repetition runs 0, 1, 2 on
    // the downs; pressing B in between makes B the held key, and A's release is then dispatched as
    // usual.
    const bool bHeldKey = m_bKeyHeld && iCode == m_iKeyDown && charCode == m_KeyDownChar;
    if (bDown)
    {
        if (bHeldKey)
        {
            // The same key again before its release: a hold.
            event->Repetition = ++m_iKeyRepetition;
            // The holds go straight to the handler that took the press, even if the focus has
            // moved since. If it is disabled or declines, the event takes the normal way.
            if (pTaker && pTaker->Enabled && pTaker->HandleKey(event))
                return true;
            return DispatchEvent(event) != nullptr;
        }
        m_bKeyHeld = true;
        m_iKeyDown = iCode;
        m_KeyDownChar = charCode;
        m_iKeyRepetition = 0;
        KitObject* pTaken = DispatchEvent(event);
        // If something other than a key handler took the press, the cast leaves no taker and later
        // holds are dispatched anew. As only this cast result is stored, the static_cast above is
        // valid.
        m_KeyTaker = EwCastObject<CoreKeyPressHandler>(pTaken);
        return pTaken != nullptr;
    }
    bool bTaken = false;
    if (pTaker && bHeldKey && pTaker->Enabled)
        bTaken = pTaker->HandleKey(event);
    else
        bTaken = DispatchEvent(event) != nullptr;
    // The held key is forgotten after its release even if nobody took it, so its next press starts
    // again at Repetition 0.
    if (bHeldKey)
    {
        m_bKeyHeld = false;
        m_KeyTaker = nullptr;
    }
    return bTaken;
}

CoreView* CoreRoot::GetGrabbedView(int32_t iFinger) const
{
    return iFinger >= 0 && iFinger < kFingers ? m_aFingers[iFinger].Grabber.get() : nullptr;
}

void CoreRoot::SendCursor(int32_t iFinger, CoreView* pTo, bool bDown, bool bHold, bool bDeflected)
{
    if (!pTo)
        return;
    SFinger& f = m_aFingers[iFinger];
    KitRef<CoreCursorEvent> event = KitNew<CoreCursorEvent>();
    if (!event)
        return;
    // Fingers are kept in root coordinates and converted for each event: with an origin of
    // {110,70}, a finger at {130,100} reaches the view as {20,30}. iFinger indexes the array
    // unchecked, so callers must pass a valid one.
    const KitPoint origin = OwnerOrigin(pTo);
    event->Time = KitGetTicks();
    event->Down = bDown;
    event->Hold = bHold;
    event->Finger = iFinger;
    event->CurrentPos = KitPoint{f.CurrentPos.X - origin.X, f.CurrentPos.Y - origin.Y};
    event->HittingPos = KitPoint{f.HittingPos.X - origin.X, f.HittingPos.Y - origin.Y};
    event->StrikeCount = f.iStrikeCount;
    event->HoldPeriod = static_cast<int32_t>(event->Time - f.u32DownTime);
    event->AutoDeflected = bDeflected;
    pTo->HandleEvent(event);
}

void CoreRoot::SendGrab(CoreView* pHandler, int32_t iFinger, bool bDown)
{
    KitRef<CoreCursorGrabEvent> event = KitNew<CoreCursorGrabEvent>();
    if (!event)
        return;
    event->Time = KitGetTicks();
    event->Down = bDown;
    event->Finger = iFinger;
    event->Target = pHandler;
    // Tells the owners, nearest first and up to the root, but not the handler itself.
    for (CoreGroup* p = pHandler->Owner(); p; p = p->Owner())
        p->HandleEvent(event);
}

bool CoreRoot::DriveMultiTouchHitting(bool bDown, int32_t iFinger, KitPoint pos)
{
    if (iFinger < 0 || iFinger >= kFingers)
        return false;
    SFinger& f = m_aFingers[iFinger];
    const uint32_t u32Now = KitGetTicks();
    if (!bDown)
    {
        // This reference keeps the handler alive for SendGrab even if a slot run by the release
        // lets go of it.
        KitRef<CoreView> grabber = f.Grabber;
        if (!grabber)
            return false;
        f.CurrentPos = pos;
        SendCursor(iFinger, grabber, false, false, false);
        f.Grabber = nullptr;
        // Set only for a finger that had a grabber, so a tap that hit nothing does not start a
        // multiple tap.
        f.u32LastRelease = u32Now;
        f.LastReleasePos = pos;
        SendGrab(grabber, iFinger, false);
        bool bAnyDown = false;
        for (const SFinger& other : m_aFingers)
            bAnyDown = bAnyDown || other.Grabber;
        if (!bAnyDown && m_HoldTimer)
            m_HoldTimer->OnSetEnabled(false);
        return true;
    }
    if (f.Grabber)
        return false;   // already down
    // Time runs from the last release to this touch. After a release at {50,50}, a touch 200 ms
    // later at {60,55} counts as a second tap; one at {66,50} is 16 px away and starts again at 1.
    const bool bRepeated = u32Now - f.u32LastRelease < kStrikeWindowMs && std::abs(pos.X - f.LastReleasePos.X) < kStrikeDistance &&
                           std::abs(pos.Y - f.LastReleasePos.Y) < kStrikeDistance;
    f.iStrikeCount = bRepeated ? f.iStrikeCount + 1 : 1;
    CoreCursorHit hit;
    if (!CursorHitTest(KitRect{pos, {pos.X + 1, pos.Y + 1}}, iFinger, f.iStrikeCount, nullptr, 0, hit) || !hit.View)
        return false;
    // The finger's record is complete before any event goes out, so handlers that ask for the
    // grabbed view during the press get the right answer.
    f.Grabber = hit.View;
    f.HittingPos = pos;
    f.CurrentPos = pos;
    f.u32DownTime = u32Now;
    f.u32LastHold = u32Now;
    SendGrab(hit.View, iFinger, true);
    SendCursor(iFinger, hit.View, true, false, false);
    // One timer serves all fingers. It starts with the first and is stopped by the release that
    // leaves no finger down.
    if (m_HoldTimer && !m_HoldTimer->Enabled)
        m_HoldTimer->OnSetEnabled(true);
    return true;
}

bool CoreRoot::DriveMultiTouchMovement(int32_t iFinger, KitPoint pos)
{
    if (iFinger < 0 || iFinger >= kFingers || !m_aFingers[iFinger].Grabber)
        return false;
    SFinger& f = m_aFingers[iFinger];
    if (pos == f.CurrentPos)
        return false;
    f.CurrentPos = pos;
    SendCursor(iFinger, f.Grabber, true, false, false);
    // A drag far enough in a direction the handler gives away goes to a
    // handler below that takes that direction.
    auto* pSimple = EwCastObject<CoreSimpleTouchHandler>(f.Grabber.get());
    if (pSimple && pSimple->RetargetCondition)
    {
        // The longer axis decides, and reaching RetargetOffset is enough: with 16, dx = -16 and dy
        // = 4 give a wipe to the left. The finger changes hands only if RetargetCondition includes
        // that direction.
        const int32_t dx = pos.X - f.HittingPos.X, dy = pos.Y - f.HittingPos.Y, d = pSimple->RetargetOffset;
        uint32_t u32Reason = 0;
        if (std::abs(dx) >= std::abs(dy))
            u32Reason = dx <= -d ? KitRetargetWipeLeft : dx >= d ? KitRetargetWipeRight : 0;
        else
            u32Reason = dy <= -d ? KitRetargetWipeUp : dy >= d ? KitRetargetWipeDown : 0;
        if (u32Reason & pSimple->RetargetCondition)
            RetargetCursor(iFinger, u32Reason);
    }
    return true;
}

bool CoreRoot::RetargetCursor(int32_t iFinger, uint32_t u32Reason)
{
    if (iFinger < 0 || iFinger >= kFingers || !m_aFingers[iFinger].Grabber)
        return false;
    SFinger& f = m_aFingers[iFinger];
    KitRef<CoreView> old = f.Grabber;
    CoreCursorHit hit;
    // The search starts where the finger first touched, since the drag may have left the new
    // handler's area by now. Passing the old handler lets hit tests skip it; if no other view
    // takes the finger, nothing changes.
    const KitPoint at = f.HittingPos;
    if (!CursorHitTest(KitRect{at, {at.X + 1, at.Y + 1}}, iFinger, f.iStrikeCount, old, u32Reason, hit) || !hit.View || hit.View == old)
        return false;
    // The old handler sees its finger go, deflected; the new one sees it
    // come down where it first touched and move to where it is now.
    const KitPoint now = f.CurrentPos;
    SendCursor(iFinger, old, false, false, true);
    SendGrab(old, iFinger, false);
    f.Grabber = hit.View;
    // The first event must carry the hitting position: a slide handler records its start offset on
    // a drag of zero. For a finger already 30 px to the left, the second event then brings the
    // full drag of -30. The down time is kept, so HoldPeriod counts from the first touch.
    f.CurrentPos = at;
    SendGrab(hit.View, iFinger, true);
    SendCursor(iFinger, hit.View, true, false, false);
    f.CurrentPos = now;
    SendCursor(iFinger, hit.View, true, false, false);
    return true;
}

void CoreRoot::DeflectCursors(const std::function<bool(CoreView*)>& bTaken)
{
    for (int32_t i = 0; i < kFingers; ++i)
    {
        SFinger& f = m_aFingers[i];
        KitRef<CoreView> grabber = f.Grabber;
        if (!grabber || !bTaken(grabber))
            continue;
        // Gone before the handler hears of it: its slots may touch again.
        f.Grabber = nullptr;
        // The handler gets a release marked as deflected. The last release time and place stay as
        // they were, so a deflected touch opens no new multiple-tap window.
        SendCursor(i, grabber, false, false, true);
        SendGrab(grabber, i, false);
    }
}

bool CoreRoot::LiesInside(const CoreView* pView, const CoreView* pGroup)
{
    // The walk starts at the view itself, so a group lies inside itself.
    for (const CoreView* p = pView; p; p = p->Owner())
        if (p == pGroup)
            return true;
    return false;
}

bool CoreRoot::LiesBehind(const CoreView* pView, const CoreView* pLayer)
{
    if (!pView || !pLayer || LiesInside(pView, pLayer))
        return false;
    // Where the two branches meet, the one nearer the front draws later.
    for (const CoreView* a = pView; a && a->Owner(); a = a->Owner())
        for (const CoreView* l = pLayer; l && l->Owner(); l = l->Owner())
            if (l->Owner() == a->Owner())
            {
                // Both branches are now siblings under their nearest common owner. If a comes
                // before l, the view is drawn first and lies behind; if l is not found further on,
                // it does not. Views without a common owner give false.
                for (const CoreView* p = a->Next(); p; p = p->Next())
                    if (p == l)
                        return true;
                return false;
            }
    return false;
}

void CoreRoot::OnHoldTimer(KitObject*)
{
    // Repeats the last position for each finger that is down, so a handler hears of a finger that
    // does not move.
    for (int32_t i = 0; i < kFingers; ++i)
        if (m_aFingers[i].Grabber)
            SendCursor(i, m_aFingers[i].Grabber, true, true, false);
}

CoreOutline::~CoreOutline() = default;

// An outline paints nothing; it only places other views.
void CoreOutline::Draw(GraphicsCanvas*, KitRect, KitPoint, int32_t, bool)
{
}

void CoreOutline::OnSetBounds(KitRect bounds)
{
    if (bounds == Bounds)
        return;
    CoreRectView::OnSetBounds(bounds);
    RequestArrange();
}

void CoreOutline::RequestArrange()
{
    // The work is left to the owner's update, so several changed properties need not each arrange
    // the views. An outline without an owner has nothing to arrange.
    if (Owner())
        Owner()->RequestUpdate(KitViewStatePendingArrange);
}

void CoreOutline::OnSetFormation(int32_t iFormation)
{
    if (iFormation == Formation)
        return;
    Formation = iFormation;
    RequestArrange();
}

void CoreOutline::OnSetSpaceHorz(int32_t iSpace)
{
    if (iSpace == SpaceHorz)
        return;
    SpaceHorz = iSpace;
    RequestArrange();
}

void CoreOutline::OnSetSpaceVert(int32_t iSpace)
{
    if (iSpace == SpaceVert)
        return;
    SpaceVert = iSpace;
    RequestArrange();
}

void CoreOutline::OnSetScrollOffset(KitPoint offset)
{
    if (offset == ScrollOffset)
        return;
    // Scrolling arranges at once instead of waiting for an update, so the views keep up with the
    // finger. The slide handler's Offset is not written here: when the handler calls, it has
    // already set it.
    ScrollOffset = offset;
    Arrange();
}

void CoreOutline::OnSetSlideHandler(CoreSlideTouchHandler* pHandler)
{
    if (pHandler == SlideHandler)
        return;
    // The old handler may have been bound to another outline since; that link must stay.
    if (SlideHandler && SlideHandler->m_Outline == this)
        SlideHandler->m_Outline = nullptr;
    SlideHandler = pHandler;
    if (pHandler)
    {
        pHandler->m_Outline = this;
        // The handler takes over the present scroll position, so its first drag does not make the
        // content jump. It is written directly, without signalling OnSlide.
        pHandler->Offset = ScrollOffset;
    }
    RequestArrange();
}

CoreView* CoreOutline::FindNextView(CoreView* pView, uint32_t u32Filter) const
{
    // A null pView starts right after the outline. The search ends at the next outline, so each
    // one looks after the siblings between itself and the next.
    for (CoreView* p = pView ? pView->Next() : Next(); p && !EwCastObject<CoreOutline>(p); p = p->Next())
        if (p->HasState(KitViewStateEmbedded | u32Filter))
            return p;
    return nullptr;
}

KitRect CoreOutline::GetContentArea() const
{
    return m_Content;
}

void CoreOutline::Arrange()
{
    if (!Owner())
        return;
    // The views it arranges, with their sizes.
    std::vector<std::pair<CoreView*, KitPoint>> views;
    for (CoreView* p = FindNextView(nullptr, KitViewStateVisible); p; p = FindNextView(p, KitViewStateVisible))
        views.emplace_back(p, KitRectSize(p->GetExtent()));
    const KitPoint size = KitRectSize(Bounds);
    const bool bRows = Formation >= 5 && Formation <= 8;      // wrap into rows
    const bool bColumns = Formation >= 9 && Formation <= 12;  // wrap into columns
    // Positions relative to the outline's top-left corner, unscrolled.
    std::vector<KitPoint> at(views.size());
    // Formations 1 to 4 make one line: downwards, upwards, to the right, to the left. A formation
    // outside 1 to 12 leaves every position at 0,0.
    if (Formation >= 1 && Formation <= 4)
    {
        int32_t iPos = 0;
        for (size_t i = 0; i < views.size(); ++i)
        {
            const KitPoint s = views[i].second;
            switch (Formation)
            {
            case 1:
                at[i] = KitPoint{0, iPos};
                iPos += s.Y + SpaceVert;
                break;
            case 2:
                // Counting from the bottom, the view's own height must be added first. In a height
                // of 100 with SpaceVert 5, views 30 and 20 high start at 70 and 45.
                iPos += s.Y;
                at[i] = KitPoint{0, size.Y - iPos};
                iPos += SpaceVert;
                break;
            case 3:
                at[i] = KitPoint{iPos, 0};
                iPos += s.X + SpaceHorz;
                break;
            default:
                iPos += s.X;
                at[i] = KitPoint{size.X - iPos, 0};
                iPos += SpaceHorz;
                break;
            }
        }
    }
    else if (bRows || bColumns)
    {
        // Along: within a row (or column); across: from row to row.
        const bool bFromFar = Formation == 6 || Formation == 8 || Formation == 10 || Formation == 12;
        const bool bBackwards = Formation == 7 || Formation == 8 || Formation == 11 || Formation == 12;
        const int32_t iLimit = bRows ? size.X : size.Y;
        const int32_t iAlongSpace = bRows ? SpaceHorz : SpaceVert;
        const int32_t iAcrossSpace = bRows ? SpaceVert : SpaceHorz;
        int32_t iAlong = 0, iAcross = 0, iLineThickness = 0;
        for (size_t i = 0; i < views.size(); ++i)
        {
            const int32_t iLen = bRows ? views[i].second.X : views[i].second.Y;
            const int32_t iThick = bRows ? views[i].second.Y : views[i].second.X;
            // In formation 5 with width 100 and SpaceHorz 10, three views of 40 x 20 start at 0,
            // 50 and, as 100 + 40 exceeds 100, at 0 in the next row. The test for iAlong > 0 keeps
            // a view longer than the line from leaving an empty line before it.
            if (iAlong > 0 && iAlong + iLen > iLimit)
            {
                iAcross += iLineThickness + iAcrossSpace;
                iAlong = 0;
                iLineThickness = 0;
            }
            // Counts from the far edge when reversed: in formation 6 with width 100, a first view
            // 40 wide starts at 60. In the same way c stacks the lines from the opposite side.
            const int32_t a = bFromFar ? iLimit - iAlong - iLen : iAlong;
            const int32_t c = bBackwards ? (bRows ? size.Y : size.X) - iAcross - iThick : iAcross;
            at[i] = bRows ? KitPoint{a, c} : KitPoint{c, a};
            iAlong += iLen + iAlongSpace;
            iLineThickness = std::max(iLineThickness, iThick);
        }
    }
    m_Content = KitRect{};
    for (size_t i = 0; i < views.size(); ++i)
    {
        const KitPoint pos{Bounds.Point1.X + at[i].X, Bounds.Point1.Y + at[i].Y};
        // The content area leaves ScrollOffset out, so scrolling does not shift it; only the
        // rectangle given to ArrangeView is scrolled.
        m_Content = KitUnionRect(m_Content, KitRect{pos, {pos.X + views[i].second.X, pos.Y + views[i].second.Y}});
        views[i].first->m_bInLayout = true;
        views[i].first->ArrangeView(KitRect{{pos.X + ScrollOffset.X, pos.Y + ScrollOffset.Y}, {pos.X + ScrollOffset.X + views[i].second.X,
                                                                                                  pos.Y + ScrollOffset.Y + views[i].second.Y}},
                                    Formation);
        views[i].first->m_bInLayout = false;
    }
    if (SlideHandler)
    {
        // The content may scroll until its far end meets the outline's.
        const KitPoint content = KitRectSize(m_Content);
        // In formation 1, content 500 high in an outline of 200 can scroll down to -300. Content
        // that fits gives 0 for both limits, so it cannot be dragged.
        SlideHandler->MinOffset = KitPoint{std::min(0, size.X - content.X), std::min(0, size.Y - content.Y)};
        SlideHandler->MaxOffset = KitPoint{0, 0};
    }
}

void CoreOutline::EnsureVisible(CoreView* pView, bool bFullyVisible, bool bAnimate)
{
    if (!pView || pView->Owner() != Owner())
        return;
    const KitRect extent = KitMoveRect(pView->GetExtent(), KitPoint{-ScrollOffset.X, -ScrollOffset.Y});   // unscrolled
    KitPoint target = ScrollOffset;
    const auto fit = [&](int32_t a, int32_t b, int32_t lo, int32_t hi, int32_t cur) {
        // Keep [a, b) + cur inside [lo, hi); a partly visible view is enough
        // unless bFullyVisible.
        const int32_t sa = a + cur, sb = b + cur;
        // For a view at 250 to 300 in an area from 0 to 200, the result is 200 - 300 = -100, the
        // shortest move that shows it. Without bFullyVisible a partly visible view stays put, but
        // one wholly outside is still brought in completely.
        if (bFullyVisible ? sa < lo : sb <= lo)
            return lo - a;
        if (bFullyVisible ? sb > hi : sa >= hi)
            return hi - b;
        return cur;
    };
    target.X = fit(extent.Point1.X, extent.Point2.X, Bounds.Point1.X, Bounds.Point2.X, ScrollOffset.X);
    target.Y = fit(extent.Point1.Y, extent.Point2.Y, Bounds.Point1.Y, Bounds.Point2.Y, ScrollOffset.Y);
    if (target == ScrollOffset)
        return;
    // The snap scrolls the outline step by step through the handler's OnSetOffset.
    if (bAnimate && SlideHandler)
        SlideHandler->SnapTo(target);
    else
    {
        OnSetScrollOffset(target);
        // Copied by hand, since OnSetScrollOffset does not tell the handler; otherwise the next
        // drag would start from the old offset.
        if (SlideHandler)
            SlideHandler->Offset = target;
    }
}

bool CoreOutline::IsScrollEffectActive() const
{
    // True during a snap, not while a finger drags: IsSliding reports the animation, and the
    // handler's Sliding flag the finger.
    return SlideHandler && SlideHandler->IsSliding();
}
