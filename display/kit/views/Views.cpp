/*
 * Draws the kit's shapes, bitmaps, warped content and paths, and handles their property changes. A
 * setter stores the new value and marks the view's area for redrawing; most return early when
 * nothing changed. Draw then moves the view's owner coordinates by the offset it is given, folds
 * the opacity into the colour and hands the result to the canvas, cut to the clip. The bitmap
 * views always blend, while the shapes and paths blend only when something can show through. The
 * warp views take their corners from four points, which RotateAndScale can compute from the
 * content's size.
 */
#include "kit/views/Views.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
KitColors Tinted(KitColor color, int32_t iOpacity)
{
    return KitColors(color).WithOpacity(iOpacity);
}

// Plain overwriting is allowed only when the caller does not ask for blending and both the colour
// and the opacity are at 255.
bool NeedsBlend(bool bBlend, KitColor color, int32_t iOpacity)
{
    return bBlend || color.Alpha < 255 || iOpacity < 255;
}

// Draws src rect of a frame into dst rect, scaled when the sizes differ.
void DrawPart(GraphicsCanvas* pCanvas, KitRect clip, KitBitmap* pBitmap, int32_t iFrame, KitRect src, KitRect dst, const KitColors& colors,
              bool bBlend)
{
    // An empty part is normal here: ViewsFrame passes some when the view is too small for a middle
    // row or column.
    if (KitIsRectEmpty(src) || KitIsRectEmpty(dst))
        return;
    // Equal sizes need no scaling, so the pixels are copied one to one.
    if (KitRectSize(src) == KitRectSize(dst))
    {
        pCanvas->CopyBitmap(clip, pBitmap, iFrame, dst, src.Point1, colors, bBlend);
        return;
    }
    // The corners run clockwise from the top left, the order in which WarpBitmap is given its
    // corners throughout this code.
    const float afX[4] = {float(dst.Point1.X), float(dst.Point2.X), float(dst.Point2.X), float(dst.Point1.X)};
    const float afY[4] = {float(dst.Point1.Y), float(dst.Point1.Y), float(dst.Point2.Y), float(dst.Point2.Y)};
    pCanvas->WarpBitmap(KitIntersectRect(clip, dst), pBitmap, iFrame, afX, afY, src, colors, bBlend, true);
}
}   // namespace

void ViewsRectangle::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    pCanvas->FillRectangle(clip, KitMoveRect(Bounds, offset), Tinted(Color, iOpacity), NeedsBlend(bBlend, Color, iOpacity));
}

void ViewsRectangle::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    InvalidateOwnArea();
}

void ViewsBorder::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    const KitRect r = KitMoveRect(Bounds, offset);
    // Limits the strips to half the bounds, rounded up. With bounds of 10 by 4 and Width 6, w is
    // min(6, 5, 2) = 2: the top and bottom strips meet and the side strips have no height left.
    const int32_t w = std::min({Width, (r.Point2.X - r.Point1.X + 1) / 2, (r.Point2.Y - r.Point1.Y + 1) / 2});
    if (w <= 0)
        return;
    const KitColors colors = Tinted(Color, iOpacity);
    const bool b = NeedsBlend(bBlend, Color, iOpacity);
    // The top and bottom strips take the corners and the side strips run between them, so a
    // translucent colour is not blended twice in the corners.
    pCanvas->FillRectangle(clip, KitRect{r.Point1, {r.Point2.X, r.Point1.Y + w}}, colors, b);
    pCanvas->FillRectangle(clip, KitRect{{r.Point1.X, r.Point2.Y - w}, r.Point2}, colors, b);
    pCanvas->FillRectangle(clip, KitRect{{r.Point1.X, r.Point1.Y + w}, {r.Point1.X + w, r.Point2.Y - w}}, colors, b);
    pCanvas->FillRectangle(clip, KitRect{{r.Point2.X - w, r.Point1.Y + w}, {r.Point2.X, r.Point2.Y - w}}, colors, b);
}

void ViewsBorder::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    InvalidateOwnArea();
}

void ViewsBorder::OnSetWidth(int32_t iWidth)
{
    if (iWidth == Width)
        return;
    // A negative width is stored as 0, which Draw treats as no border.
    Width = std::max(iWidth, 0);
    InvalidateOwnArea();
}

// Widens the base extent by half the larger width, rounded up, plus one pixel for the half-pixel
// shift and the soft edges in Draw. Widths 3 and 1 give a margin of (3 + 1) / 2 + 1 = 3 on every
// side.
KitRect ViewsLine::GetExtent()
{
    const int32_t w = (std::max(Width1, Width2) + 1) / 2 + 1;
    const KitRect r = CoreLineView::GetExtent();
    return KitRect{{r.Point1.X - w, r.Point1.Y - w}, {r.Point2.X + w, r.Point2.Y + w}};
}

void ViewsLine::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    const double x1 = Point1.X + offset.X, y1 = Point1.Y + offset.Y, x2 = Point2.X + offset.X, y2 = Point2.Y + offset.Y;
    const double len = std::hypot(x2 - x1, y2 - y1);
    // Equal end points have no direction, and the division by len below would fail. A line with
    // just one end at width 0 is still drawn, tapering to a point.
    if (len <= 0 || (Width1 <= 0 && Width2 <= 0))
        return;
    // The line as a quadrangle: its ends Width1 and Width2 wide, centred on
    // the pixel rows and columns it covers.
    const double nx = -(y2 - y1) / len, ny = (x2 - x1) / len;
    const double h1 = Width1 / 2.0, h2 = Width2 / 2.0;
    // Across its run a line lies in the middle of its pixels: a level one
    // half a pixel down, an upright one half a pixel right.
    const double cx = 0.5 * (std::fabs(nx) > 0.5 ? 1 : 0), cy = 0.5 * (std::fabs(ny) > 0.5 ? 1 : 0);
    KitPath path;
    path.SubPaths.push_back(KitPath::SSubPath{{float(x1 + cx + nx * h1), float(y1 + cy + ny * h1), float(x2 + cx + nx * h2),
                                               float(y2 + cy + ny * h2), float(x2 + cx - nx * h2), float(y2 + cy - ny * h2),
                                               float(x1 + cx - nx * h1), float(y1 + cy - ny * h1)},
                                              4, true});
    // The path is already in canvas coordinates, so it is filled with an origin of 0, 0.
    KitFillPath(pCanvas->Bitmap(), 0, path, clip, 0, 0, Tinted(Color, iOpacity), NeedsBlend(bBlend, Color, iOpacity), true,
                KitFillRuleNonZero);
}

void ViewsLine::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    InvalidateOwnArea();
}

void ViewsLine::OnSetWidth(int32_t iWidth)
{
    OnSetWidth1(iWidth);
    OnSetWidth2(iWidth);
}

void ViewsLine::OnSetWidth1(int32_t iWidth)
{
    if (iWidth == Width1)
        return;
    // The extent depends on the width, so the area is marked both before and after the change:
    // once to erase the old line, once to draw the new one.
    InvalidateOwnArea();
    Width1 = iWidth;
    InvalidateOwnArea();
}

void ViewsLine::OnSetWidth2(int32_t iWidth)
{
    if (iWidth == Width2)
        return;
    InvalidateOwnArea();
    Width2 = iWidth;
    InvalidateOwnArea();
}

ViewsImage::ViewsImage()
{
    // Only a starting period: OnSetAnimated replaces it with the bitmap's frame delay before it
    // enables the timer.
    m_AnimationTimer.OnSetPeriod(100);
    m_AnimationTimer.OnTrigger = KitSlot(this, &ViewsImage::OnAnimationTick);
}

// Works out the frame's size first, then its position, then adds the scroll offset. The result may
// reach outside the bounds; Draw does the cutting.
KitRect ViewsImage::GetContentArea()
{
    if (!Bitmap)
        return KitRect{};
    KitPoint size = Bitmap->FrameSize;
    const KitPoint box = KitRectSize(Bounds);
    if ((Alignment & (KitImageScaleToFit | KitImageScaleToFill)) && size.X > 0 && size.Y > 0)
    {
        const double sx = double(box.X) / size.X, sy = double(box.Y) / size.Y;
        // Fit takes the smaller factor, fill the larger, and fit wins when both bits are set. A
        // 100 by 50 frame in a 200 by 200 box has factors 2 and 4: fit gives 200 by 100, fill
        // gives 400 by 200.
        const double s = Alignment & KitImageScaleToFit ? std::min(sx, sy) : std::max(sx, sy);
        size = KitPoint{static_cast<int32_t>(size.X * s), static_cast<int32_t>(size.Y * s)};
    }
    KitPoint at = Bounds.Point1;
    // Right is tested before left, and with neither bit the frame is centred, whether or not the
    // centre bit is set. A frame larger than the box then sticks out on both sides: 400 in 200
    // starts 100 left of the bounds. The vertical bits work the same way.
    if (Alignment & KitTextAlignRight)
        at.X = Bounds.Point2.X - size.X;
    else if (!(Alignment & KitTextAlignLeft))
        at.X = Bounds.Point1.X + (box.X - size.X) / 2;
    if (Alignment & KitTextAlignBottom)
        at.Y = Bounds.Point2.Y - size.Y;
    else if (!(Alignment & KitTextAlignTop))
        at.Y = Bounds.Point1.Y + (box.Y - size.Y) / 2;
    return KitMoveRect(KitRect{at, {at.X + size.X, at.Y + size.Y}}, ScrollOffset);
}

void ViewsImage::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    if (!Bitmap || !Bitmap->Handle())
        return;
    const KitRect area = KitMoveRect(GetContentArea(), offset);
    // Scaling to fill, scrolling or a large frame can push the content past the bounds, so the
    // clip is narrowed to them.
    const KitRect inside = KitIntersectRect(clip, KitMoveRect(Bounds, offset));
    const KitRect src{{0, 0}, Bitmap->FrameSize};
    DrawPart(pCanvas, inside, Bitmap->Handle(), FrameNumber, src, area, Tinted(Color, iOpacity), true);
    (void)bBlend;   // bitmaps carry coverage: always blended
}

void ViewsImage::OnSetBitmap(ResourcesBitmap* pBitmap)
{
    if (pBitmap == Bitmap)
        return;
    InvalidateOwnArea();
    Bitmap = pBitmap;
    // The timer's period and whether it runs at all depend on the bitmap, so the animation is
    // stopped and set up again for the new one.
    if (Animated)
    {
        OnSetAnimated(false);
        OnSetAnimated(true);
    }
}

void ViewsImage::OnSetFrameNumber(int32_t iFrame)
{
    if (iFrame == FrameNumber)
        return;
    FrameNumber = iFrame;
    InvalidateOwnArea();
}

void ViewsImage::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    InvalidateOwnArea();
}

void ViewsImage::OnSetAlignment(int32_t iAlignment)
{
    if (iAlignment == Alignment)
        return;
    InvalidateOwnArea();
    Alignment = iAlignment;
}

void ViewsImage::OnSetScrollOffset(KitPoint offset)
{
    if (offset == ScrollOffset)
        return;
    // Marking the area once is enough, as Draw keeps the content inside the bounds before and
    // after the move.
    ScrollOffset = offset;
    InvalidateOwnArea();
}

void ViewsImage::OnSetAnimated(bool bAnimated)
{
    // The wish is kept even when the bitmap is absent or has nothing to animate, so that
    // OnSetBitmap can start the timer once a suitable bitmap arrives.
    Animated = bAnimated;
    const int32_t iDelay = Bitmap ? Bitmap->FrameDelay : 0;
    // A delay above 0 also proves that Bitmap is set, which makes the access to NoOfFrames valid.
    if (bAnimated && iDelay > 0 && Bitmap->NoOfFrames > 1)
    {
        m_AnimationTimer.OnSetPeriod(iDelay);
        m_AnimationTimer.OnSetEnabled(true);
    }
    else
        m_AnimationTimer.OnSetEnabled(false);
}

void ViewsImage::OnAnimationTick(KitObject*)
{
    // Wraps after the last frame: with 4 frames, 3 is followed by 0. The check keeps the remainder
    // from dividing by zero.
    if (Bitmap && Bitmap->NoOfFrames > 0)
        OnSetFrameNumber((FrameNumber + 1) % Bitmap->NoOfFrames);
}

// Cuts the frame and the view into three columns and three rows each and draws matching cells.
// Corner cells have equal source and target sizes, so DrawPart copies them unscaled.
void ViewsFrame::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool)
{
    if (!Bitmap || !Bitmap->Handle())
        return;
    const KitPoint fs = Bitmap->FrameSize;
    const KitRect r = KitMoveRect(Bounds, offset);
    const KitRect inside = KitIntersectRect(clip, r);
    // Corners of a third of the frame each, not more than half the view.
    const int32_t cw = std::min(fs.X / 3, (r.Point2.X - r.Point1.X) / 2), ch = std::min(fs.Y / 3, (r.Point2.Y - r.Point1.Y) / 2);
    const int32_t sx[4] = {0, cw, fs.X - cw, fs.X}, sy[4] = {0, ch, fs.Y - ch, fs.Y};
    const int32_t dx[4] = {r.Point1.X, r.Point1.X + cw, r.Point2.X - cw, r.Point2.X};
    const int32_t dy[4] = {r.Point1.Y, r.Point1.Y + ch, r.Point2.Y - ch, r.Point2.Y};
    const KitColors colors = Tinted(Color, iOpacity);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
        {
            // Which part: interior, or the edge (corners go with their edges).
            const bool bInterior = i == 1 && j == 1;
            // A corner belongs to two edges and appears when either is on: Edges = 1 draws the
            // whole left column, both its corners included.
            const bool bShown = bInterior ? (Edges & 16) : ((i == 0 && (Edges & 1)) || (j == 0 && (Edges & 2)) || (i == 2 && (Edges & 4)) || (j == 2 && (Edges & 8)));
            if (bShown)
                DrawPart(pCanvas, inside, Bitmap->Handle(), FrameNumber, KitRect{{sx[i], sy[j]}, {sx[i + 1], sy[j + 1]}},
                         KitRect{{dx[i], dy[j]}, {dx[i + 1], dy[j + 1]}}, colors, true);
        }
}

void ViewsFrame::OnSetBitmap(ResourcesBitmap* pBitmap)
{
    if (pBitmap == Bitmap)
        return;
    Bitmap = pBitmap;
    InvalidateOwnArea();
}

void ViewsFrame::OnSetFrameNumber(int32_t iFrame)
{
    if (iFrame == FrameNumber)
        return;
    FrameNumber = iFrame;
    InvalidateOwnArea();
}

void ViewsFrame::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    InvalidateOwnArea();
}

void ViewsFrame::OnSetEdges(int32_t iEdges)
{
    if (iEdges == Edges)
        return;
    Edges = iEdges;
    InvalidateOwnArea();
}

void ViewsWallpaper::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool)
{
    // A frame without width or height would keep the loops below from ever advancing.
    if (!Bitmap || !Bitmap->Handle() || Bitmap->FrameSize.X <= 0 || Bitmap->FrameSize.Y <= 0)
        return;
    const KitRect r = KitMoveRect(Bounds, offset);
    const KitRect inside = KitIntersectRect(clip, r);
    const KitPoint fs = Bitmap->FrameSize;
    // Tiles start at the top left of the bounds, and the clip cuts the last ones. A 40 pixel frame
    // in 100 pixels is placed at 0, 40 and 80, with the last tile half shown.
    for (int32_t y = r.Point1.Y; y < r.Point2.Y; y += fs.Y)
        for (int32_t x = r.Point1.X; x < r.Point2.X; x += fs.X)
            pCanvas->CopyBitmap(inside, Bitmap->Handle(), FrameNumber, KitRect{{x, y}, {x + fs.X, y + fs.Y}}, KitPoint{}, Tinted(Color, iOpacity),
                                true);
}

void ViewsWallpaper::OnSetBitmap(ResourcesBitmap* pBitmap)
{
    if (pBitmap == Bitmap)
        return;
    Bitmap = pBitmap;
    InvalidateOwnArea();
}

void ViewsWallpaper::OnSetFrameNumber(int32_t iFrame)
{
    if (iFrame == FrameNumber)
        return;
    FrameNumber = iFrame;
    InvalidateOwnArea();
}

void ViewsWallpaper::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    InvalidateOwnArea();
}

// Without an override the content has no size, and RotateAndScale puts all four points on the same
// spot.
KitPoint ViewsWarpView::ContentSize()
{
    return KitPoint{};
}

// Computes the four points once, from the content's size at the time of the call. A later change
// of bitmap, group or SourceAnchor does not move them, so call it again after such a change.
void ViewsWarpView::RotateAndScale(KitPoint dstPos, float fAngle, float fScaleX, float fScaleY)
{
    const KitPoint size = ContentSize();
    const double a = fAngle * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    // A corner (x, y) relative to the anchor, scaled, turned counter-clockwise
    // on the screen (y grows downwards) and placed at dstPos.
    const auto place = [&](int32_t x, int32_t y) {
        const double px = (x - SourceAnchor.X) * fScaleX, py = (y - SourceAnchor.Y) * fScaleY;
        // Turning 90 degrees about anchor (0, 0) at scale 1 with dstPos (100, 100), corner (20, 0)
        // goes to (100, 80): upwards on the screen. Rounding to the nearest pixel avoids the bias
        // that truncation would bring.
        return KitPoint{dstPos.X + static_cast<int32_t>(std::lround(px * c + py * s)), dstPos.Y + static_cast<int32_t>(std::lround(-px * s + py * c))};
    };
    // The points go clockwise from the content's top left; Draw relies on this order to match them
    // with the source's corners.
    OnSetPoint1(place(0, 0));
    OnSetPoint2(place(size.X, 0));
    OnSetPoint3(place(size.X, size.Y));
    OnSetPoint4(place(0, size.Y));
}

KitPoint ViewsWarpImage::ContentSize()
{
    return Bitmap ? Bitmap->FrameSize : KitPoint{};
}

void ViewsWarpImage::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool)
{
    if (!Bitmap || !Bitmap->Handle())
        return;
    const KitPoint aP[4] = {Point1, Point2, Point3, Point4};
    float afX[4], afY[4];
    for (int i = 0; i < 4; ++i)
    {
        afX[i] = static_cast<float>(aP[i].X + offset.X);
        afY[i] = static_cast<float>(aP[i].Y + offset.Y);
    }
    pCanvas->WarpBitmap(clip, Bitmap->Handle(), FrameNumber, afX, afY, KitRect{{0, 0}, Bitmap->FrameSize}, Tinted(Color, iOpacity), true, Quality);
}

void ViewsWarpImage::OnSetBitmap(ResourcesBitmap* pBitmap)
{
    if (pBitmap == Bitmap)
        return;
    Bitmap = pBitmap;
    InvalidateOwnArea();
}

void ViewsWarpImage::OnSetFrameNumber(int32_t iFrame)
{
    if (iFrame == FrameNumber)
        return;
    FrameNumber = iFrame;
    InvalidateOwnArea();
}

void ViewsWarpImage::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    InvalidateOwnArea();
}

ViewsWarpGroup::~ViewsWarpGroup()
{
    // The view owns this buffer through a raw pointer, so it has to be released by hand.
    KitFreeBitmap(m_pBuffer);
}

KitPoint ViewsWarpGroup::ContentSize()
{
    if (!Group)
        return KitPoint{};
    // The size serves both RotateAndScale and the buffer in Draw, so the warp's corners and the
    // picture stay in proportion.
    return KitIsRectEmpty(SourceArea) ? KitRectSize(Group->Bounds) : KitRectSize(SourceArea);
}

void ViewsWarpGroup::OnSetGroup(CoreGroup* pGroup)
{
    if (pGroup == Group)
        return;
    Group = pGroup;
    InvalidateOwnArea();
}

// Works in two steps: the group is drawn flat into a private buffer, then the buffer is warped
// into the quadrangle. The buffer is kept between calls, but its content is drawn anew each time.
void ViewsWarpGroup::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool)
{
    const KitPoint size = ContentSize();
    if (!Group || size.X <= 0 || size.Y <= 0)
        return;
    if (!m_pBuffer || m_pBuffer->FrameSize != size)
    {
        KitFreeBitmap(m_pBuffer);
        // The member is overwritten straight after the old buffer is freed, even when creation
        // fails, so no stale pointer remains for the next Draw or the destructor.
        m_pBuffer = KitCreateBitmap(size, 1);
        if (!m_pBuffer)
            return;
    }
    // The group drawn at its own origin into the buffer.
    KitFillRectangle(m_pBuffer, 0, KitRect{{0, 0}, size}, KitRect{{0, 0}, size}, KitColors(KitColor{}), false);
    KitRef<GraphicsCanvas> buffer = KitNew<GraphicsCanvas>();
    if (!buffer)
        return;
    buffer->AttachBitmap(m_pBuffer);
    const KitPoint source = KitIsRectEmpty(SourceArea) ? KitPoint{} : SourceArea.Point1;
    // The offset brings the shown part to the buffer's origin. For a group at (50, 40) with a
    // SourceArea starting at (10, 0) it is (-60, -40). The group is drawn at full opacity, as
    // fading comes with the warp and so applies to the finished picture, not to each overlapping
    // child.
    Group->Draw(buffer, KitRect{{0, 0}, size}, KitPoint{-Group->Bounds.Point1.X - source.X, -Group->Bounds.Point1.Y - source.Y}, 255, true);
    buffer->DetachBitmap();
    const KitPoint aP[4] = {Point1, Point2, Point3, Point4};
    float afX[4], afY[4];
    for (int i = 0; i < 4; ++i)
    {
        afX[i] = static_cast<float>(aP[i].X + offset.X);
        afY[i] = static_cast<float>(aP[i].Y + offset.Y);
    }
    // The two opacities multiply on a scale of 255: 128 and 128 give 64.
    pCanvas->WarpBitmap(clip, m_pBuffer, 0, afX, afY, KitRect{{0, 0}, size}, KitColors().WithOpacity(iOpacity * Opacity / 255), true,
                        Quality);
}

void ViewsFillPath::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    if (!Path)
        return;
    const KitRect r = KitMoveRect(Bounds, offset);
    // Anti-aliased edges cover pixels only in part, so they need blending even with an opaque
    // colour.
    pCanvas->FillPath(KitIntersectRect(clip, r), Path, float(r.Point1.X + Offset.X), float(r.Point1.Y + Offset.Y), Tinted(Color, iOpacity),
                      NeedsBlend(bBlend, Color, iOpacity) || AntiAliased, AntiAliased, FillRule);
}

void ViewsFillPath::OnSetPath(GraphicsPath* pPath)
{
    // No test for an unchanged path, so setting the same object again after editing it still
    // causes a redraw.
    Path = pPath;
    InvalidateOwnArea();
}

void ViewsFillPath::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    InvalidateOwnArea();
}

void ViewsFillPath::OnSetOffset(KitPoint offset)
{
    if (offset == Offset)
        return;
    Offset = offset;
    InvalidateOwnArea();
}

void ViewsStrokePath::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    if (!Path)
        return;
    const KitRect r = KitMoveRect(Bounds, offset);
    pCanvas->StrokePath(KitIntersectRect(clip, r), Path, float(r.Point1.X + Offset.X), float(r.Point1.Y + Offset.Y), Width, Tinted(Color, iOpacity),
                        NeedsBlend(bBlend, Color, iOpacity) || AntiAliased, AntiAliased, JoinPoints, StartCap, EndCap, MiterLimit);
}

void ViewsStrokePath::OnSetPath(GraphicsPath* pPath)
{
    Path = pPath;
    InvalidateOwnArea();
}

void ViewsStrokePath::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    InvalidateOwnArea();
}

void ViewsStrokePath::OnSetWidth(float fWidth)
{
    if (fWidth == Width)
        return;
    // Unlike ViewsLine, one marking is enough: the bounds limit the stroke and do not change with
    // its width.
    Width = fWidth;
    InvalidateOwnArea();
}

void ViewsStrokePath::OnSetOffset(KitPoint offset)
{
    if (offset == Offset)
        return;
    Offset = offset;
    InvalidateOwnArea();
}
