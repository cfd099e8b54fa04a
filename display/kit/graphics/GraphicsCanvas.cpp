// Paths, the canvas and the viewport.

#include "kit/graphics/GraphicsInternal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Builds vector paths as point lists, hands them to cairo to be filled or stroked, forwards canvas
// calls to the drawing functions, and runs the two-frame viewport. A path is prepared in order:
// room for sub-paths, room for edges in each, a start point, then lines or arcs, and closing last;
// calls out of order are mostly ignored without an error. Drawing turns the stored points into one
// cairo path between kit_gfx::Begin and kit_gfx::End. For the display, EwBeginUpdate hands out the
// bitmap to draw on and EwEndUpdate presents it, sharing the Back index between them.
bool GraphicsPath::SetMaxNoOfSubPaths(int32_t iCount)
{
    if (iCount < 0)
        return false;
    // Sub-paths that remain keep their points; added ones have MaxEdges 0 and take no lines until
    // InitSubPath gives them room.
    m_Path.SubPaths.resize(static_cast<size_t>(iCount));
    return true;
}

bool GraphicsPath::InitSubPath(int32_t iSubPath, int32_t iMaxEdges)
{
    KitPath::SSubPath* pSub = Sub(iSubPath);
    if (!pSub || iMaxEdges < 0)
        return false;
    *pSub = KitPath::SSubPath{};
    pSub->MaxEdges = iMaxEdges;
    // A chain of n edges has n + 1 points of two floats each: 4 edges reserve 10 floats.
    pSub->Points.reserve(static_cast<size_t>(iMaxEdges + 1) * 2);
    return true;
}

// Shared index check of the editing methods. The pointer goes into the vector, so it must not be
// kept across SetMaxNoOfSubPaths, which can move the elements.
KitPath::SSubPath* GraphicsPath::Sub(int32_t iSubPath)
{
    if (iSubPath < 0 || iSubPath >= static_cast<int32_t>(m_Path.SubPaths.size()))
        return nullptr;
    return &m_Path.SubPaths[static_cast<size_t>(iSubPath)];
}

// Drops the points the sub-path had and reopens it, but leaves MaxEdges as it was.
void GraphicsPath::Begin(int32_t iSubPath, float x, float y)
{
    if (KitPath::SSubPath* pSub = Sub(iSubPath))
    {
        pSub->Points.assign({x, y});
        pSub->Closed = false;
    }
}

void GraphicsPath::AddLine(int32_t iSubPath, float x, float y)
{
    KitPath::SSubPath* pSub = Sub(iSubPath);
    // Edges beyond the room the sub-path was given are dropped.
    if (!pSub || pSub->Points.empty() || pSub->Closed || GetNoOfEdges(iSubPath) >= pSub->MaxEdges)
        return;
    pSub->Points.push_back(x);
    pSub->Points.push_back(y);
}

// Goes through Begin and AddLine, so their rules apply: a closed sub-path takes nothing. Joined to
// existing points, the arc uses iNoOfEdges + 1 edges of room, one of them the joining edge; with
// less room its last edges are dropped.
void GraphicsPath::AddArc(int32_t iSubPath, float cx, float cy, float rx, float ry, float fStartAngle, float fEndAngle, int32_t iNoOfEdges)
{
    KitPath::SSubPath* pSub = Sub(iSubPath);
    if (!pSub || iNoOfEdges <= 0)
        return;
    constexpr double kRad = std::numbers::pi / 180.0;
    // Inclusive end, as n edges need n + 1 points: 0 to 90 degrees in 2 edges gives points at 0,
    // 45 and 90.
    for (int32_t i = 0; i <= iNoOfEdges; ++i)
    {
        const double a = (fStartAngle + (fEndAngle - fStartAngle) * i / iNoOfEdges) * kRad;
        const auto x = static_cast<float>(cx + rx * std::cos(a));
        const auto y = static_cast<float>(cy + ry * std::sin(a));
        if (pSub->Points.empty())
            Begin(iSubPath, x, y);
        else
            AddLine(iSubPath, x, y);
    }
}

// Adds an edge back to the start unless the last point already lies there. Needs at least two
// points.
void GraphicsPath::Close(int32_t iSubPath)
{
    KitPath::SSubPath* pSub = Sub(iSubPath);
    if (!pSub || pSub->Points.size() < 4)
        return;
    const size_t n = pSub->Points.size();
    // Must come before Closed is set, since AddLine refuses closed sub-paths. If there is no room
    // left the edge is dropped here, but AddToCairo still closes the outline.
    if (pSub->Points[0] != pSub->Points[n - 2] || pSub->Points[1] != pSub->Points[n - 1])
        AddLine(iSubPath, pSub->Points[0], pSub->Points[1]);
    pSub->Closed = true;
}

int32_t GraphicsPath::GetNoOfEdges(int32_t iSubPath) const
{
    if (iSubPath < 0 || iSubPath >= static_cast<int32_t>(m_Path.SubPaths.size()))
        return 0;
    // Points are stored as x, y pairs, so 10 floats are 5 points and 4 edges; a lone start point
    // counts as 0 edges.
    const size_t n = m_Path.SubPaths[static_cast<size_t>(iSubPath)].Points.size() / 2;
    return n == 0 ? 0 : static_cast<int32_t>(n - 1);
}

// Keeps the sub-paths and their MaxEdges, so the path can be filled again from Begin without a new
// InitSubPath.
void GraphicsPath::Clear()
{
    for (KitPath::SSubPath& sub : m_Path.SubPaths)
    {
        sub.Points.clear();
        sub.Closed = false;
    }
}

namespace
{
// The whole-pixel rectangle around all points after the offset, over which the colours are laid.
KitRect PathBounds(const KitPath& path, float dx, float dy)
{
    float x1 = 1e9f, y1 = 1e9f, x2 = -1e9f, y2 = -1e9f;
    for (const auto& sub : path.SubPaths)
        for (size_t i = 0; i + 1 < sub.Points.size(); i += 2)
        {
            x1 = std::min(x1, sub.Points[i]);
            x2 = std::max(x2, sub.Points[i]);
            y1 = std::min(y1, sub.Points[i + 1]);
            y2 = std::max(y2, sub.Points[i + 1]);
        }
    // The start values are still crossed when no point was seen, so an empty path gives an empty
    // rectangle.
    if (x1 > x2)
        return KitRect{};
    // Rounds outwards and adds one for the exclusive edge: x from 10.2 to 20.5 with an offset of
    // 0.5 gives 10 to 22.
    return KitRect{{static_cast<int32_t>(std::floor(x1 + dx)), static_cast<int32_t>(std::floor(y1 + dy))},
                   {static_cast<int32_t>(std::ceil(x2 + dx)) + 1, static_cast<int32_t>(std::ceil(y2 + dy)) + 1}};
}

void AddToCairo(cairo_t* cr, const KitPath::SSubPath& sub)
{
    // Fewer than two points make no edge, so a sub-path that was only begun leaves no mark.
    if (sub.Points.size() < 4)
        return;
    cairo_move_to(cr, sub.Points[0], sub.Points[1]);
    for (size_t i = 2; i + 1 < sub.Points.size(); i += 2)
        cairo_line_to(cr, sub.Points[i], sub.Points[i + 1]);
    if (sub.Closed)
        cairo_close_path(cr);
}

// An end cap drawn by hand where the two ends of a sub-path differ: cairo
// has one cap style per stroke.
void AddCap(cairo_t* cr, float px, float py, float fromX, float fromY, float fWidth, int32_t iCap)
{
    // The direction runs from the neighbouring point to the end point, so the cap points away from
    // the line. Coinciding points have no direction and get no cap.
    const double dx = px - fromX, dy = py - fromY;
    const double len = std::hypot(dx, dy);
    if (len <= 0 || iCap == KitCapFlat)
        return;
    const double ux = dx / len, uy = dy / len, h = fWidth / 2.0;
    if (iCap == KitCapRound)
    {
        // Without a new sub-path cairo would join the circle to the current point by a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, px, py, h, 0, 2 * std::numbers::pi);
    }
    else
    {
        // A box half a line width deep beyond the end. For width 10 and a line from (0, 50) to
        // (100, 50) its corners are (100, 55), (105, 55), (105, 45) and (100, 45).
        cairo_move_to(cr, px - uy * h, py + ux * h);
        cairo_line_to(cr, px - uy * h + ux * h, py + ux * h + uy * h);
        cairo_line_to(cr, px + uy * h + ux * h, py - ux * h + uy * h);
        cairo_line_to(cr, px + uy * h, py - ux * h);
        cairo_close_path(cr);
    }
}
}   // namespace

void KitFillPath(KitBitmap* pDst, int32_t iFrame, const KitPath& path, KitRect clip, float fOffsetX, float fOffsetY, const KitColors& colors,
                 bool bBlend, bool bAntiAliased, int32_t iFillRule)
{
    cairo_t* cr = kit_gfx::Begin(pDst, iFrame, clip, nullptr);
    if (!cr)
        return;
    kit_gfx::SetOperator(cr, bBlend);
    // Set before the translation: cairo fixes a source to the coordinates valid at that time, and
    // PathBounds already includes the offset. Set afterwards, a gradient would be shifted twice.
    kit_gfx::SetSource(cr, colors, PathBounds(path, fOffsetX, fOffsetY));
    cairo_set_antialias(cr, bAntiAliased ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, iFillRule == KitFillRuleEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_translate(cr, fOffsetX, fOffsetY);
    // All sub-paths go into one fill, so the fill rule can make an inner one a hole in an outer
    // one. Open ones are closed by cairo_fill.
    for (const auto& sub : path.SubPaths)
        AddToCairo(cr, sub);
    cairo_fill(cr);
    kit_gfx::End(cr);
}

void KitStrokePath(KitBitmap* pDst, int32_t iFrame, const KitPath& path, KitRect clip, float fOffsetX, float fOffsetY, float fWidth,
                   const KitColors& colors, bool bBlend, bool bAntiAliased, int32_t iJoin, int32_t iStartCap, int32_t iEndCap, float fMiterLimit)
{
    if (fWidth <= 0)
        return;
    cairo_t* cr = kit_gfx::Begin(pDst, iFrame, clip, nullptr);
    if (!cr)
        return;
    kit_gfx::SetOperator(cr, bBlend);
    kit_gfx::SetSource(cr, colors, PathBounds(path, fOffsetX, fOffsetY));
    cairo_set_antialias(cr, bAntiAliased ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, fOffsetX, fOffsetY);
    cairo_set_line_width(cr, fWidth);
    cairo_set_line_join(cr, iJoin == KitJoinRound ? CAIRO_LINE_JOIN_ROUND : iJoin == KitJoinBevel ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_MITER);
    // A smaller limit is raised to 1, so 0 acts as 1.
    cairo_set_miter_limit(cr, std::max(1.0f, fMiterLimit));
    const bool bSameCaps = iStartCap == iEndCap;
    // With differing ends cairo draws flat ones, and the caps are added in a second step below.
    cairo_set_line_cap(cr, !bSameCaps                ? CAIRO_LINE_CAP_BUTT
                           : iStartCap == KitCapRound  ? CAIRO_LINE_CAP_ROUND
                           : iStartCap == KitCapSquare ? CAIRO_LINE_CAP_SQUARE
                                                       : CAIRO_LINE_CAP_BUTT);
    // With SOURCE every sub-path is one stroke, so overlapping caps and
    // edges do not wipe each other.
    for (const auto& sub : path.SubPaths)
        AddToCairo(cr, sub);
    cairo_stroke(cr);
    if (!bSameCaps)
    {
        // cairo_stroke has emptied the current path, so the fill below takes in the caps alone.
        for (const auto& sub : path.SubPaths)
        {
            const size_t n = sub.Points.size();
            if (sub.Closed || n < 4)
                continue;
            // Each end is passed with its inner neighbour; for a single edge the two calls use the
            // same two points in swapped roles.
            AddCap(cr, sub.Points[0], sub.Points[1], sub.Points[2], sub.Points[3], fWidth, iStartCap);
            AddCap(cr, sub.Points[n - 2], sub.Points[n - 1], sub.Points[n - 4], sub.Points[n - 3], fWidth, iEndCap);
        }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
    }
    kit_gfx::End(cr);
}

// Replaces the previous attachment without freeing it; the bitmap has to outlive its use here.
void GraphicsCanvas::AttachBitmap(KitBitmap* pBitmap)
{
    m_pBitmap = pBitmap;
}

void GraphicsCanvas::DetachBitmap()
{
    m_pBitmap = nullptr;
}

// Like the other canvas operations it draws on frame 0 of the attached bitmap and passes the clip
// on in the order the free function expects.
void GraphicsCanvas::FillRectangle(KitRect clip, KitRect rect, const KitColors& colors, bool bBlend)
{
    KitFillRectangle(m_pBitmap, 0, clip, rect, colors, bBlend);
}

void GraphicsCanvas::DrawText(KitRect clip, KitFont* pFont, const KitString& text, int32_t iStart, int32_t iCount, KitRect dstRect,
                              KitPoint srcPos, const KitColors& colors, bool bBlend)
{
    KitDrawText(m_pBitmap, 0, pFont, text, iStart, iCount, clip, dstRect, srcPos, colors, bBlend);
}

void GraphicsCanvas::CopyBitmap(KitRect clip, KitBitmap* pSrc, int32_t iSrcFrame, KitRect dstRect, KitPoint srcPos, const KitColors& colors,
                                bool bBlend)
{
    EwCopyBitmap(m_pBitmap, 0, pSrc, iSrcFrame, clip, dstRect, srcPos, colors, bBlend);
}

void GraphicsCanvas::WarpBitmap(KitRect clip, KitBitmap* pSrc, int32_t iSrcFrame, const float afDstX[4], const float afDstY[4], KitRect srcRect,
                                const KitColors& colors, bool bBlend, bool bFilter)
{
    KitWarpBitmap(m_pBitmap, 0, pSrc, iSrcFrame, clip, afDstX, afDstY, srcRect, colors, bBlend, bFilter);
}

// A null path draws nothing.
void GraphicsCanvas::FillPath(KitRect clip, GraphicsPath* pPath, float fOffsetX, float fOffsetY, const KitColors& colors, bool bBlend,
                              bool bAntiAliased, int32_t iFillRule)
{
    if (pPath)
        KitFillPath(m_pBitmap, 0, pPath->Path(), clip, fOffsetX, fOffsetY, colors, bBlend, bAntiAliased, iFillRule);
}

void GraphicsCanvas::StrokePath(KitRect clip, GraphicsPath* pPath, float fOffsetX, float fOffsetY, float fWidth, const KitColors& colors,
                                bool bBlend, bool bAntiAliased, int32_t iJoin, int32_t iStartCap, int32_t iEndCap, float fMiterLimit)
{
    if (pPath)
        KitStrokePath(m_pBitmap, 0, pPath->Path(), clip, fOffsetX, fOffsetY, fWidth, colors, bBlend, bAntiAliased, iJoin, iStartCap, iEndCap,
                      fMiterLimit);
}

KitViewport* EwInitViewport(KitPoint size, KitRect geometry, int32_t iOrientation, int32_t iOpacity, void* pFrameBuffer, void* pDoubleBuffer,
                            void* /*pDisplayContext*/, KitViewportUpdateHook pfnUpdateHook)
{
    // The frames take the size of the geometry, not of the size argument, which is just stored.
    const KitPoint frame = KitRectSize(geometry);
    if (!pFrameBuffer || !pDoubleBuffer || frame.X <= 0 || frame.Y <= 0)
        return nullptr;
    auto* pViewport = new KitViewport;
    pViewport->Size = size;
    pViewport->Geometry = geometry;
    pViewport->Orientation = iOrientation;
    pViewport->Opacity = iOpacity;
    void* apFrames[2] = {pFrameBuffer, pDoubleBuffer};
    for (int i = 0; i < 2; ++i)
    {
        pViewport->FrameAddress[i] = apFrames[i];
        // Rows are expected without padding: 4 bytes per pixel, so a frame 480 wide has a pitch of
        // 1920.
        pViewport->Surfaces[i] = KitCreateConstSurface(frame.X, frame.Y, apFrames[i], frame.X * 4);
        pViewport->Bitmaps[i] = KitCreateBitmapOver(pViewport->Surfaces[i]);
        if (!pViewport->Bitmaps[i])
        {
            EwDoneViewport(pViewport);
            return nullptr;
        }
    }
    if (pfnUpdateHook)
    {
        pViewport->UpdateHook = pfnUpdateHook;
        pViewport->OffScreen = KitCreateSurface(frame.X, frame.Y);
        pViewport->OffScreenBitmap = pViewport->OffScreen ? KitCreateBitmapOver(pViewport->OffScreen) : nullptr;
        // Covers both failures, as the bitmap is also null when the surface could not be created.
        if (!pViewport->OffScreenBitmap)
        {
            EwDoneViewport(pViewport);
            return nullptr;
        }
    }
    // The display shows the first frame until the first commit.
    pViewport->Back = 1;
    return pViewport;
}

// Waits before handing out the bitmap. Back changes in EwEndUpdate, so without a hook a repeated
// call returns the same frame.
KitBitmap* EwBeginUpdate(KitViewport* pViewport)
{
    if (!pViewport)
        return nullptr;
    EwBspDisplayWaitForCompletion();
    return pViewport->UpdateHook ? pViewport->OffScreenBitmap : pViewport->Bitmaps[pViewport->Back];
}

// rect must cover everything drawn since EwBeginUpdate: without a hook only that area reaches the
// other frame, and a change outside it would show in every second picture.
void EwEndUpdate(KitViewport* pViewport, KitRect rect)
{
    if (!pViewport)
        return;
    if (pViewport->UpdateHook)
    {
        // The hook takes a position and a size: corners (10, 20) and (110, 70) become 10, 20, 100,
        // 50. Back is left alone on this way.
        pViewport->UpdateHook(pViewport, rect.Point1.X, rect.Point1.Y, rect.Point2.X - rect.Point1.X, rect.Point2.Y - rect.Point1.Y);
        return;
    }
    const int32_t iDrawn = pViewport->Back;
    EwBspDisplayCommitBuffer(pViewport->FrameAddress[iDrawn]);
    const int32_t iOther = 1 - iDrawn;
    // Opaque white without blending replaces the pixels unchanged, at the same position in both
    // frames.
    EwCopyBitmap(pViewport->Bitmaps[iOther], 0, pViewport->Bitmaps[iDrawn], 0, rect, rect, rect.Point1, KitColors(), false);
    pViewport->Back = iOther;
}

// Also clears up after a failed EwInitViewport, when some members are still null. The bitmaps do
// not own their surfaces, so both are freed, bitmap first; the frame memory stays with the caller.
void EwDoneViewport(KitViewport* pViewport)
{
    if (!pViewport)
        return;
    for (int i = 0; i < 2; ++i)
    {
        KitFreeBitmap(pViewport->Bitmaps[i]);
        KitFreeSurface(pViewport->Surfaces[i]);
    }
    KitFreeBitmap(pViewport->OffScreenBitmap);
    KitFreeSurface(pViewport->OffScreen);
    delete pViewport;
}
