/*
 * Gives the kit's views their state bits, geometry and redraw requests. A shape changes through
 * its setters, which ask the owner to repaint the box from GetExtent before and after the change;
 * ArrangeView and MoveView go through those setters too. initLayoutContext records the extent and
 * the owner's size as the reference of a layout, and ApplyLayout computes where a box goes when
 * its owner is resized. CoreView itself has an empty extent and draws nothing; the rectangle, quad
 * and line views supply the geometry.
 */
#include "kit/core/Core.h"

#include <algorithm>
#include <cstdlib>

// Category codes are tested before exact ones, so a filter of 145 asks for a character and does
// not match a key by number: Code 0 with CharCode 'a' passes it.
bool CoreKeyEvent::IsCode(int32_t iFilter) const
{
    switch (iFilter)
    {
    case KitKeyCategoryAnyKey:
        return true;
    case KitKeyCategoryCharacterKeys:
        return CharCode != 0;
    case KitKeyCategoryCursorKeys:
        // Relies on the four cursor codes being consecutive, 4 to 7.
        return Code >= KitKeyUp && Code <= KitKeyRight;
    default:
        return Code == iFilter;
    }
}

KitRect kit_core::ApplyLayout(uint32_t u32Layout, const KitRect& extent, KitPoint oldOwner, KitPoint newOwner)
{
    // One axis: edges a < b in an owner of old size os and new size ns.
    const auto axis = [](int32_t a, int32_t b, int32_t os, int32_t ns, bool bResize, bool bNear, bool bFar) {
        // Widened to 64 bits because v * ns can exceed 32; an old size of 0 has no proportion, so
        // v stays.
        const auto scale = [&](int32_t v) { return os > 0 ? static_cast<int32_t>(static_cast<int64_t>(v) * ns / os) : v; };
        const int32_t w = b - a;
        // Tied to both edges, the span stretches whatever bResize says: 10..90 in 100 becomes
        // 10..190 in 200.
        if (bNear && bFar)
            return std::pair{a, ns - (os - b)};
        // 10..40 in 100 grown to 200 becomes 10..80 with bResize and stays 10..40 without; max
        // keeps b from crossing a.
        if (bNear)
            return std::pair{a, bResize ? std::max(a, scale(b)) : a + w};
        if (bFar)
        {
            // The same 10..40 gets its far edge at 200 - 60 = 140: 20..140 with bResize, 110..140
            // without.
            const int32_t nb = ns - (os - b);
            return std::pair{bResize ? std::min(nb, scale(a)) : nb - w, nb};
        }
        if (bResize)
            return std::pair{scale(a), scale(b)};
        // Tied to no edge, the span keeps its width and its centre moves in proportion: 10..40 has
        // centre 25, which goes to 50, giving 35..65.
        const int32_t c = scale(a + w / 2);
        return std::pair{c - w / 2, c - w / 2 + w};
    };
    if (oldOwner == newOwner)
        return extent;
    const auto [x1, x2] = axis(extent.Point1.X, extent.Point2.X, oldOwner.X, newOwner.X, u32Layout & KitLayoutResizeHorz,
                               u32Layout & KitLayoutAlignToLeft, u32Layout & KitLayoutAlignToRight);
    const auto [y1, y2] = axis(extent.Point1.Y, extent.Point2.Y, oldOwner.Y, newOwner.Y, u32Layout & KitLayoutResizeVert,
                               u32Layout & KitLayoutAlignToTop, u32Layout & KitLayoutAlignToBottom);
    return KitRect{{x1, y1}, {x2, y2}};
}

void CoreView::initLayoutContext(KitRect ownerBounds, CoreOutline* /*pOutline*/)
{
    m_LayoutExtent = GetExtent();
    m_LayoutOwnerSize = KitRectSize(ownerBounds);
    m_bHasLayoutContext = true;
}

bool CoreView::IsShown()
{
    if (!HasState(KitViewStateVisible))
        return false;
    // Starts in the owner's coordinates. On one axis, an extent of 10..50 in an owner at 100..130
    // becomes 110..130 one level up.
    KitRect area = GetExtent();
    for (CoreGroup* pOwner = m_Owner; pOwner; pOwner = pOwner->Owner())
    {
        if (!pOwner->HasState(KitViewStateVisible) || pOwner->Opacity <= 0)
            return false;
        // Children lie in their owner's coordinates and are clipped to its box.
        area = KitIntersectRect(KitMoveRect(area, pOwner->Bounds.Point1), pOwner->Bounds);
        if (KitIsRectEmpty(area))
            return false;
        if (EwCastObject<CoreRoot>(pOwner))
            return true;
    }
    // The chain of owners ended without reaching a root.
    return false;
}

CoreRoot* CoreView::GetRoot()
{
    return m_Owner ? m_Owner->GetRoot() : nullptr;
}

void CoreView::Draw(GraphicsCanvas*, KitRect, KitPoint, int32_t, bool)
{
}

KitObject* CoreView::HandleEvent(CoreEvent*)
{
    return nullptr;
}

bool CoreView::CursorHitTest(KitRect, int32_t, int32_t, CoreView*, uint32_t, CoreCursorHit&)
{
    return false;
}

KitPoint CoreView::ArrangeView(KitRect, int32_t)
{
    return KitPoint{};
}

void CoreView::MoveView(KitPoint, bool)
{
}

KitRect CoreView::GetExtent()
{
    return KitRect{};
}

void CoreView::ChangeViewState(uint32_t u32Set, uint32_t u32Clear)
{
    const uint32_t u32Old = m_u32ViewState;
    // Clearing comes first, so a bit in both masks ends up set. The bits change even without an
    // owner; the requests below need one.
    m_u32ViewState = (m_u32ViewState & ~u32Clear) | u32Set;
    const uint32_t u32Changed = u32Old ^ m_u32ViewState;
    if (!m_Owner || !u32Changed)
        return;
    // Hiding, showing or re-enabling changes what is drawn and arranged.
    if (u32Changed & (KitViewStateVisible | KitViewStateEnabled | KitViewStateSelected | KitViewStateFocused))
    {
        // InvalidateOwnArea would not do here: when the view hides, its visible bit is already
        // gone and nothing would ask to repaint the old spot.
        if (u32Changed & KitViewStateVisible)
            m_Owner->InvalidateArea(GetExtent());
        m_Owner->RequestUpdate(0);
    }
    if (u32Changed & (KitViewStateVisible | KitViewStateEmbedded))
        m_Owner->RequestUpdate(KitViewStatePendingLayout);
}

void CoreView::OnSetLayout(uint32_t u32Layout)
{
    Layout = u32Layout;
}

void CoreView::InvalidateOwnArea()
{
    if (m_Owner && HasState(KitViewStateVisible))
        m_Owner->InvalidateArea(GetExtent());
}

void CoreRectView::initLayoutContext(KitRect ownerBounds, CoreOutline* pOutline)
{
    CoreView::initLayoutContext(ownerBounds, pOutline);
}

// Takes the top left corner from bounds and keeps the view's own size, which it returns.
KitPoint CoreRectView::ArrangeView(KitRect bounds, int32_t /*iFormation*/)
{
    const KitPoint size = KitRectSize(Bounds);
    OnSetBounds(KitRect{bounds.Point1, {bounds.Point1.X + size.X, bounds.Point1.Y + size.Y}});
    return size;
}

void CoreRectView::MoveView(KitPoint offset, bool /*bFastMove*/)
{
    OnSetBounds(KitMoveRect(Bounds, offset));
}

KitRect CoreRectView::GetExtent()
{
    return Bounds;
}

void CoreRectView::OnSetBounds(KitRect bounds)
{
    if (bounds == Bounds)
        return;
    // The first request covers the old box, the second the new one; without the first, a moved
    // view's old place would not be repainted.
    InvalidateOwnArea();
    Bounds = bounds;
    InvalidateOwnArea();
    // A size set from outside becomes the new reference of the layout.
    if (!m_bInLayout)
        m_bHasLayoutContext = false;
}

void CoreQuadView::initLayoutContext(KitRect ownerBounds, CoreOutline* pOutline)
{
    CoreView::initLayoutContext(ownerBounds, pOutline);
}

KitPoint CoreQuadView::ArrangeView(KitRect bounds, int32_t /*iFormation*/)
{
    const KitRect extent = GetExtent();
    MoveView(KitPoint{bounds.Point1.X - extent.Point1.X, bounds.Point1.Y - extent.Point1.Y}, false);
    return KitRectSize(extent);
}

void CoreQuadView::MoveView(KitPoint offset, bool /*bFastMove*/)
{
    const auto move = [&](KitPoint p) { return KitPoint{p.X + offset.X, p.Y + offset.Y}; };
    SetPoints({move(Point1), move(Point2), move(Point3), move(Point4)});
}

KitRect CoreQuadView::GetExtent()
{
    const int32_t x1 = std::min({Point1.X, Point2.X, Point3.X, Point4.X});
    const int32_t y1 = std::min({Point1.Y, Point2.Y, Point3.Y, Point4.Y});
    const int32_t x2 = std::max({Point1.X, Point2.X, Point3.X, Point4.X});
    const int32_t y2 = std::max({Point1.Y, Point2.Y, Point3.Y, Point4.Y});
    return KitRect{{x1, y1}, {x2, y2}};
}

void CoreQuadView::SetPoints(const KitPoint (&apPoints)[4])
{
    OnSetPoint1(apPoints[0]);
    OnSetPoint2(apPoints[1]);
    OnSetPoint3(apPoints[2]);
    OnSetPoint4(apPoints[3]);
}

void CoreQuadView::OnSetPoint1(KitPoint p)
{
    if (p == Point1)
        return;
    InvalidateOwnArea();
    Point1 = p;
    InvalidateOwnArea();
}

void CoreQuadView::OnSetPoint2(KitPoint p)
{
    if (p == Point2)
        return;
    InvalidateOwnArea();
    Point2 = p;
    InvalidateOwnArea();
}

void CoreQuadView::OnSetPoint3(KitPoint p)
{
    if (p == Point3)
        return;
    InvalidateOwnArea();
    Point3 = p;
    InvalidateOwnArea();
}

void CoreQuadView::OnSetPoint4(KitPoint p)
{
    if (p == Point4)
        return;
    InvalidateOwnArea();
    Point4 = p;
    InvalidateOwnArea();
}

bool CoreQuadView::Contains(KitPoint p) const
{
    // Crossing count of a ray to the right, at the pixel's centre.
    const KitPoint aPoints[4] = {Point1, Point2, Point3, Point4};
    // At the centre py ends in .5 and cannot equal a corner's y, so a ray does not pass through a
    // corner.
    const double px = p.X + 0.5, py = p.Y + 0.5;
    bool bInside = false;
    for (int i = 0, j = 3; i < 4; j = i++)
    {
        const double xi = aPoints[i].X, yi = aPoints[i].Y, xj = aPoints[j].X, yj = aPoints[j].Y;
        // The first test also drops horizontal edges, so yj - yi is not 0 in the division. In the
        // square 0..10, pixel (9, 9) crosses the right edge once and is inside; (10, 9) crosses
        // none.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            bInside = !bInside;
    }
    return bInside;
}

void CoreLineView::initLayoutContext(KitRect ownerBounds, CoreOutline* pOutline)
{
    CoreView::initLayoutContext(ownerBounds, pOutline);
}

KitPoint CoreLineView::ArrangeView(KitRect bounds, int32_t /*iFormation*/)
{
    const KitRect extent = GetExtent();
    MoveView(KitPoint{bounds.Point1.X - extent.Point1.X, bounds.Point1.Y - extent.Point1.Y}, false);
    return KitRectSize(extent);
}

void CoreLineView::MoveView(KitPoint offset, bool /*bFastMove*/)
{
    OnSetPoint1(KitPoint{Point1.X + offset.X, Point1.Y + offset.Y});
    OnSetPoint2(KitPoint{Point2.X + offset.X, Point2.Y + offset.Y});
}

KitRect CoreLineView::GetExtent()
{
    // The + 1 makes the far corner exclusive: a vertical line from (3, 5) to (3, 20) gets the box
    // (3, 5) to (4, 21) instead of one without width.
    return KitRect{{std::min(Point1.X, Point2.X), std::min(Point1.Y, Point2.Y)},
                   {std::max(Point1.X, Point2.X) + 1, std::max(Point1.Y, Point2.Y) + 1}};
}

void CoreLineView::OnSetPoint1(KitPoint p)
{
    if (p == Point1)
        return;
    InvalidateOwnArea();
    Point1 = p;
    InvalidateOwnArea();
}

void CoreLineView::OnSetPoint2(KitPoint p)
{
    if (p == Point2)
        return;
    InvalidateOwnArea();
    Point2 = p;
    InvalidateOwnArea();
}
