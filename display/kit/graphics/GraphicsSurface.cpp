// Surfaces, bitmaps, rectangles, fills, copies and warps.

#include "kit/graphics/GraphicsInternal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Keeps pixel surfaces and the bitmaps made of them, and fills, copies and warps rectangles on
// them. A surface wraps a cairo image, either 32-bit premultiplied ARGB or 8-bit alpha, and a
// bitmap is a list of such surfaces of one size. Fills and warps draw through a cairo context that
// Begin opens and End closes, while EwCopyBitmap works on the pixel rows directly. Direct access
// therefore has to flush cairo before touching the memory and mark the surface dirty after
// writing. Rectangles are half-open: Point2 lies just outside.
KitSurface* KitCreateSurface(int32_t iWidth, int32_t iHeight)
{
    if (iWidth <= 0 || iHeight <= 0)
        return nullptr;
    cairo_surface_t* pCairo = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iWidth, iHeight);
    // Cairo reports failure through the status of an error surface, not through null, and that
    // surface is still released.
    if (cairo_surface_status(pCairo) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(pCairo);
        return nullptr;
    }
    return new KitSurface{pCairo, iWidth, iHeight, false};
}

// One byte of coverage per pixel instead of four of colour. The bAlpha flag set here is what
// EwCopyBitmap uses to choose its pixel step, so it must match the cairo format.
KitSurface* KitCreateAlphaSurface(int32_t iWidth, int32_t iHeight)
{
    if (iWidth <= 0 || iHeight <= 0)
        return nullptr;
    cairo_surface_t* pCairo = cairo_image_surface_create(CAIRO_FORMAT_A8, iWidth, iHeight);
    if (cairo_surface_status(pCairo) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(pCairo);
        return nullptr;
    }
    return new KitSurface{pCairo, iWidth, iHeight, true};
}

// Wraps the caller's memory without copying, so the memory must outlive the surface and stays the
// caller's to free. iPitch is the distance between rows in bytes: at least four per pixel, so 640
// for a width of 160, and a multiple of 4 as cairo requires.
KitSurface* KitCreateConstSurface(int32_t iWidth, int32_t iHeight, void* pMemory, int32_t iPitch)
{
    if (iWidth <= 0 || iHeight <= 0 || !pMemory || iPitch < iWidth * 4 || iPitch % 4 != 0)
        return nullptr;
    cairo_surface_t* pCairo =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(pMemory), CAIRO_FORMAT_ARGB32, iWidth, iHeight, iPitch);
    if (cairo_surface_status(pCairo) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(pCairo);
        return nullptr;
    }
    return new KitSurface{pCairo, iWidth, iHeight, false};
}

void KitFreeSurface(KitSurface* pSurface)
{
    if (!pSurface)
        return;
    cairo_surface_destroy(pSurface->pCairo);
    delete pSurface;
}

KitPoint KitGetSurfaceSize(const KitSurface* pSurface)
{
    return pSurface ? KitPoint{pSurface->iWidth, pSurface->iHeight} : KitPoint{};
}

// Start of row y in memory, or null outside the surface. The flush brings pending cairo drawing
// into the memory first. After writing through the pointer, call KitMarkSurfaceDirty, or cairo may
// go on using what it knew before.
uint8_t* KitGetSurfaceRow(KitSurface* pSurface, int32_t y)
{
    if (!pSurface || y < 0 || y >= pSurface->iHeight)
        return nullptr;
    cairo_surface_flush(pSurface->pCairo);
    // Rows are stepped by cairo's stride, not the width, because rows can be padded: an alpha
    // surface 5 wide has a stride of 8, so row 2 starts at byte 16.
    return cairo_image_surface_get_data(pSurface->pCairo) + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(pSurface->pCairo);
}

void KitMarkSurfaceDirty(KitSurface* pSurface)
{
    if (pSurface)
        cairo_surface_mark_dirty(pSurface->pCairo);
}

bool KitIsAlphaSurface(const KitSurface* pSurface)
{
    return pSurface && pSurface->bAlpha;
}

bool KitWriteSurfacePng(KitSurface* pSurface, const char* pszPath)
{
    if (!pSurface || !pszPath)
        return false;
    cairo_surface_flush(pSurface->pCairo);
    return cairo_surface_write_to_png(pSurface->pCairo, pszPath) == CAIRO_STATUS_SUCCESS;
}

// Makes a bitmap of iNoOfFrames separate surfaces of the same size, or null when a size or the
// count is not positive or a frame cannot be made.
KitBitmap* KitCreateBitmap(KitPoint frameSize, int32_t iNoOfFrames, bool bAlphaOnly)
{
    if (frameSize.X <= 0 || frameSize.Y <= 0 || iNoOfFrames <= 0)
        return nullptr;
    auto* pBitmap = new KitBitmap;
    pBitmap->FrameSize = frameSize;
    pBitmap->NoOfFrames = iNoOfFrames;
    for (int32_t i = 0; i < iNoOfFrames; ++i)
    {
        KitSurface* pFrame = bAlphaOnly ? KitCreateAlphaSurface(frameSize.X, frameSize.Y) : KitCreateSurface(frameSize.X, frameSize.Y);
        if (!pFrame)
        {
            // Frees the frames made so far along with the bitmap, as Frames holds only those that
            // succeeded.
            KitFreeBitmap(pBitmap);
            return nullptr;
        }
        pBitmap->Frames.push_back(pFrame);
    }
    return pBitmap;
}

// A one-frame bitmap that borrows the surface. KitFreeBitmap leaves the surface alone, so the
// caller frees it, after the bitmap.
KitBitmap* KitCreateBitmapOver(KitSurface* pSurface)
{
    if (!pSurface)
        return nullptr;
    auto* pBitmap = new KitBitmap;
    pBitmap->FrameSize = KitGetSurfaceSize(pSurface);
    pBitmap->NoOfFrames = 1;
    pBitmap->Frames.push_back(pSurface);
    pBitmap->OwnsFrames = false;
    return pBitmap;
}

void KitFreeBitmap(KitBitmap* pBitmap)
{
    if (!pBitmap)
        return;
    if (pBitmap->OwnsFrames)
        for (KitSurface* pFrame : pBitmap->Frames)
            KitFreeSurface(pFrame);
    delete pBitmap;
}

KitSurface* KitGetFrame(const KitBitmap* pBitmap, int32_t iFrame)
{
    if (!pBitmap || iFrame < 0 || iFrame >= static_cast<int32_t>(pBitmap->Frames.size()))
        return nullptr;
    return pBitmap->Frames[static_cast<size_t>(iFrame)];
}

KitRect EwNewRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return KitRect{{x1, y1}, {x2, y2}};
}

KitRect EwSetRectPoint2(KitRect rect, KitPoint point2)
{
    rect.Point2 = point2;
    return rect;
}

// Inverted rectangles count as empty too, which KitIntersectRect relies on to recognise areas that
// do not meet.
bool KitIsRectEmpty(const KitRect& rect)
{
    return rect.Point1.X >= rect.Point2.X || rect.Point1.Y >= rect.Point2.Y;
}

KitRect KitIntersectRect(const KitRect& a, const KitRect& b)
{
    KitRect r{{std::max(a.Point1.X, b.Point1.X), std::max(a.Point1.Y, b.Point1.Y)},
              {std::min(a.Point2.X, b.Point2.X), std::min(a.Point2.Y, b.Point2.Y)}};
    // Areas that do not meet come out inverted, such as x from 20 to 10, and are replaced by the
    // default rectangle so that callers get no negative sizes.
    return KitIsRectEmpty(r) ? KitRect{} : r;
}

KitRect KitUnionRect(const KitRect& a, const KitRect& b)
{
    // An empty side is ignored rather than merged. This lets KitFontTextExtent start from a
    // default rectangle without pulling the origin into the result.
    if (KitIsRectEmpty(a))
        return b;
    if (KitIsRectEmpty(b))
        return a;
    return KitRect{{std::min(a.Point1.X, b.Point1.X), std::min(a.Point1.Y, b.Point1.Y)},
                   {std::max(a.Point2.X, b.Point2.X), std::max(a.Point2.Y, b.Point2.Y)}};
}

KitRect KitMoveRect(const KitRect& rect, KitPoint offset)
{
    return KitRect{{rect.Point1.X + offset.X, rect.Point1.Y + offset.Y}, {rect.Point2.X + offset.X, rect.Point2.Y + offset.Y}};
}

bool KitIsPointInRect(const KitRect& rect, KitPoint point)
{
    // Right and bottom edges are outside, so two rectangles that share an edge never both hold the
    // same point.
    return point.X >= rect.Point1.X && point.X < rect.Point2.X && point.Y >= rect.Point1.Y && point.Y < rect.Point2.Y;
}

KitPoint KitRectSize(const KitRect& rect)
{
    return KitPoint{rect.Point2.X - rect.Point1.X, rect.Point2.Y - rect.Point1.Y};
}

// Scales the corner alphas and leaves red, green and blue as they are, since these colours are not
// premultiplied. The division rounds to nearest: alpha 200 at opacity 128 gives (25600 + 127) /
// 255 = 100. Values outside 0 to 255 are clamped.
KitColors KitColors::WithOpacity(int32_t iOpacity) const
{
    KitColors out = *this;
    iOpacity = std::clamp(iOpacity, 0, 255);
    if (iOpacity < 255)
        for (KitColor& c : out.Corner)
            c.Alpha = static_cast<uint8_t>((c.Alpha * iOpacity + 127) / 255);
    return out;
}

namespace kit_gfx
{
// A context returned from here must go to End, also on early exits; after null there is nothing to
// end. *pEffectiveClip is written only on success.
cairo_t* Begin(KitBitmap* pDst, int32_t iFrame, const KitRect& clip, KitRect* pEffectiveClip)
{
    KitSurface* pSurface = KitGetFrame(pDst, iFrame);
    if (!pSurface)
        return nullptr;
    const KitRect bounds{{0, 0}, {pSurface->iWidth, pSurface->iHeight}};
    const KitRect area = KitIntersectRect(clip, bounds);
    if (KitIsRectEmpty(area))
        return nullptr;
    if (pEffectiveClip)
        *pEffectiveClip = area;
    cairo_t* cr = cairo_create(pSurface->pCairo);
    // The edges lie on whole pixels, so the clip has no soft border. cairo_clip also clears the
    // path, so callers start with an empty one.
    cairo_rectangle(cr, area.Point1.X, area.Point1.Y, area.Point2.X - area.Point1.X, area.Point2.Y - area.Point1.Y);
    cairo_clip(cr);
    return cr;
}

void End(cairo_t* cr)
{
    // The target has to be fetched before the context is destroyed. It stays valid because the
    // KitSurface holds its own reference, and the flush puts the drawing into the pixel memory.
    cairo_surface_t* pTarget = cairo_get_target(cr);
    cairo_destroy(cr);
    cairo_surface_flush(pTarget);
}

void SetSource(cairo_t* cr, const KitColors& colors, const KitRect& over)
{
    const auto component = [](uint8_t v) { return v / 255.0; };
    if (colors.IsSolid())
    {
        const KitColor& c = colors.Corner[0];
        cairo_set_source_rgba(cr, component(c.Red), component(c.Green), component(c.Blue), component(c.Alpha));
        return;
    }
    // The patch runs clockwise from the top left, so Corner holds top left, top right, bottom
    // right and bottom left in that order. ColorAt uses the same order.
    cairo_pattern_t* pMesh = cairo_pattern_create_mesh();
    cairo_mesh_pattern_begin_patch(pMesh);
    cairo_mesh_pattern_move_to(pMesh, over.Point1.X, over.Point1.Y);
    cairo_mesh_pattern_line_to(pMesh, over.Point2.X, over.Point1.Y);
    cairo_mesh_pattern_line_to(pMesh, over.Point2.X, over.Point2.Y);
    cairo_mesh_pattern_line_to(pMesh, over.Point1.X, over.Point2.Y);
    for (unsigned i = 0; i < 4; ++i)
    {
        const KitColor& c = colors.Corner[i];
        cairo_mesh_pattern_set_corner_color_rgba(pMesh, i, component(c.Red), component(c.Green), component(c.Blue), component(c.Alpha));
    }
    cairo_mesh_pattern_end_patch(pMesh);
    cairo_set_source(cr, pMesh);
    // The context keeps its own reference to the pattern, so ours can go.
    cairo_pattern_destroy(pMesh);
}

// Without blending the source replaces the target, alpha included, so a transparent colour clears
// pixels.
void SetOperator(cairo_t* cr, bool bBlend)
{
    cairo_set_operator(cr, bBlend ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
}

// The colour at (x, y) of the corner gradient over rect, bilinear.
KitColor ColorAt(const KitColors& colors, const KitRect& rect, int32_t x, int32_t y)
{
    if (colors.IsSolid())
        return colors.Corner[0];
    // One less than the width, so that the last pixel gets the corner's exact colour: in a width
    // of 5, offset 4 gives u = 1. The lower limit of 1 avoids dividing by zero for a single
    // column.
    const double w = std::max(1, rect.Point2.X - rect.Point1.X - 1);
    const double h = std::max(1, rect.Point2.Y - rect.Point1.Y - 1);
    const double u = std::clamp((x - rect.Point1.X) / w, 0.0, 1.0);
    const double v = std::clamp((y - rect.Point1.Y) / h, 0.0, 1.0);
    const auto mix = [&](uint8_t tl, uint8_t tr, uint8_t br, uint8_t bl) {
        // Mixes along the top and bottom edges first, then between them. Corners 0, 200, 100, 0 at
        // the middle give 100 on top, 50 below and 75 as the result.
        const double top = tl + (tr - tl) * u;
        const double bottom = bl + (br - bl) * u;
        return static_cast<uint8_t>(std::lround(top + (bottom - top) * v));
    };
    const KitColor* c = colors.Corner;
    return KitColor{mix(c[0].Red, c[1].Red, c[2].Red, c[3].Red), mix(c[0].Green, c[1].Green, c[2].Green, c[3].Green),
                    mix(c[0].Blue, c[1].Blue, c[2].Blue, c[3].Blue), mix(c[0].Alpha, c[1].Alpha, c[2].Alpha, c[3].Alpha)};
}
}   // namespace kit_gfx

void KitFillRectangle(KitBitmap* pDst, int32_t iFrame, KitRect clip, KitRect rect, const KitColors& colors, bool bBlend)
{
    KitRect area;
    cairo_t* cr = kit_gfx::Begin(pDst, iFrame, KitIntersectRect(clip, rect), &area);
    if (!cr)
        return;
    kit_gfx::SetOperator(cr, bBlend);
    // Spread over rect, not over the clipped area, so the gradient does not shift when only a part
    // is redrawn.
    kit_gfx::SetSource(cr, colors, rect);
    cairo_rectangle(cr, area.Point1.X, area.Point1.Y, area.Point2.X - area.Point1.X, area.Point2.Y - area.Point1.Y);
    cairo_fill(cr);
    kit_gfx::End(cr);
}

namespace
{
// a * b / 255 rounded to nearest without a division, for a and b up to 255. 128 * 128 gives 64,
// and multiplying by 255 returns the other value unchanged.
inline uint32_t Mul255(uint32_t a, uint32_t b)
{
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Source pixel as premultiplied ARGB, modulated by a colour.
inline uint32_t Modulate(uint32_t argb, const KitColor& c)
{
    // The source channels already carry their own alpha, so they need only the tint's channel and
    // the tint's alpha. Opaque white tinted by white at alpha 128 becomes 0x80808080.
    const uint32_t a = Mul255(argb >> 24, c.Alpha);
    const uint32_t r = Mul255(Mul255((argb >> 16) & 0xFF, c.Red), c.Alpha);
    const uint32_t g = Mul255(Mul255((argb >> 8) & 0xFF, c.Green), c.Alpha);
    const uint32_t b = Mul255(Mul255(argb & 0xFF, c.Blue), c.Alpha);
    return a << 24 | r << 16 | g << 8 | b;
}

// Premultiplied source over destination, byte by byte, alpha included. 0x80808080 over 0xFF000000
// leaves 127/255 of the destination and gives 0xFF808080. The limit of 255 keeps a rounding excess
// from carrying into the next channel.
inline uint32_t Over(uint32_t src, uint32_t dst)
{
    const uint32_t inv = 255 - (src >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const uint32_t v = std::min<uint32_t>(255, ((src >> shift) & 0xFF) + Mul255((dst >> shift) & 0xFF, inv));
        out |= v << shift;
    }
    return out;
}
}   // namespace

// Copies pixels one to one, without scaling, with srcPos landing on the top left of dstRect. For
// dstRect (30, 40)-(130, 100) and srcPos (50, 7) the shift is (20, -33), so target pixel (30, 40)
// reads source pixel (50, 7).
void EwCopyBitmap(KitBitmap* pDst, int32_t iDstFrame, KitBitmap* pSrc, int32_t iSrcFrame, KitRect clip, KitRect dstRect, KitPoint srcPos,
                  const KitColors& colors, bool bBlend)
{
    KitSurface* pTo = KitGetFrame(pDst, iDstFrame);
    KitSurface* pFrom = KitGetFrame(pSrc, iSrcFrame);
    if (!pTo || !pFrom)
        return;
    // The part of dstRect that is inside the clip, the destination and,
    // moved back by the offset, inside the source.
    const KitPoint shift{srcPos.X - dstRect.Point1.X, srcPos.Y - dstRect.Point1.Y};
    KitRect area = KitIntersectRect(KitIntersectRect(clip, dstRect), KitRect{{0, 0}, {pTo->iWidth, pTo->iHeight}});
    // After this step x and y index the target, and x and y plus the shift index the source,
    // without leaving either. The loops below check no further bounds.
    area = KitIntersectRect(area, KitMoveRect(KitRect{{0, 0}, {pFrom->iWidth, pFrom->iHeight}}, KitPoint{-shift.X, -shift.Y}));
    if (KitIsRectEmpty(area))
        return;
    cairo_surface_flush(pTo->pCairo);
    cairo_surface_flush(pFrom->pCairo);
    // Opaque white changes no channel when multiplied, so tinting can be skipped between two
    // colour surfaces. Alpha surfaces have another pixel size and always take the loop below.
    const bool bPlain = !pTo->bAlpha && !pFrom->bAlpha && colors.IsSolid() && colors.Corner[0].Word() == 0xFFFFFFFF;
    const size_t uBytes = static_cast<size_t>(area.Point2.X - area.Point1.X) * (pTo->bAlpha ? 1 : 4);
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
    {
        uint8_t* pDstRow = KitGetSurfaceRow(pTo, y);
        const uint8_t* pSrcRow = KitGetSurfaceRow(pFrom, y + shift.Y);
        if (bPlain && !bBlend)
        {
            std::memcpy(pDstRow + static_cast<size_t>(area.Point1.X) * 4, pSrcRow + static_cast<size_t>(area.Point1.X + shift.X) * 4, uBytes);
            continue;
        }
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
        {
            const int32_t sx = x + shift.X;
            uint32_t src;
            if (pFrom->bAlpha)
            {
                // Coverage becomes premultiplied white of that alpha, 0x80 giving 0x80808080, so
                // that the tint below colours the shape.
                const uint32_t a = pSrcRow[sx];
                src = a << 24 | a << 16 | a << 8 | a;
            }
            else
                std::memcpy(&src, pSrcRow + static_cast<size_t>(sx) * 4, 4);
            if (!bPlain)
                src = Modulate(src, kit_gfx::ColorAt(colors, dstRect, x, y));
            if (pTo->bAlpha)
            {
                const uint32_t a = src >> 24;
                // Only alpha is kept. Blending 100 over 50 gives 100 + 50 * 155 / 255 = 130.
                pDstRow[x] = static_cast<uint8_t>(bBlend ? std::min<uint32_t>(255, a + Mul255(pDstRow[x], 255 - a)) : a);
                continue;
            }
            uint32_t dst;
            std::memcpy(&dst, pDstRow + static_cast<size_t>(x) * 4, 4);
            const uint32_t out = bBlend ? Over(src, dst) : src;
            std::memcpy(pDstRow + static_cast<size_t>(x) * 4, &out, 4);
        }
    }
    // The rows were written behind cairo's back, so cairo has to be told which area changed.
    cairo_surface_mark_dirty_rectangle(pTo->pCairo, area.Point1.X, area.Point1.Y, area.Point2.X - area.Point1.X, area.Point2.Y - area.Point1.Y);
}

// Draws srcRect onto the parallelogram given by the destination points, ordered clockwise from the
// top left of the source; point 2 is not read. clip is applied before the transform, so it is in
// destination pixels.
void KitWarpBitmap(KitBitmap* pDst, int32_t iDstFrame, KitBitmap* pSrc, int32_t iSrcFrame, KitRect clip, const float afDstX[4],
                   const float afDstY[4], KitRect srcRect, const KitColors& colors, bool bBlend, bool bFilter)
{
    KitSurface* pFrom = KitGetFrame(pSrc, iSrcFrame);
    if (!pFrom || KitIsRectEmpty(srcRect))
        return;
    cairo_t* cr = kit_gfx::Begin(pDst, iDstFrame, clip, nullptr);
    if (!cr)
        return;
    const double sw = srcRect.Point2.X - srcRect.Point1.X;
    const double sh = srcRect.Point2.Y - srcRect.Point1.Y;
    // The affine map that takes the source rectangle's corners 1, 2 and 4 to
    // the destination points; a non-parallelogram quad follows its first
    // three corners.
    cairo_matrix_t m;
    // For a 20 by 10 source with points (50, 50), (50, 70), (40, 70) and (40, 50) this gives x' =
    // 50 - y and y' = 50 + x, a quarter turn.
    cairo_matrix_init(&m, (afDstX[1] - afDstX[0]) / sw, (afDstY[1] - afDstY[0]) / sw, (afDstX[3] - afDstX[0]) / sh,
                      (afDstY[3] - afDstY[0]) / sh, afDstX[0], afDstY[0]);
    // Points on one line give a matrix without an inverse, which would put the context into an
    // error state, so nothing is drawn. The test runs on a copy because inverting overwrites its
    // argument.
    cairo_matrix_t probe = m;
    if (cairo_matrix_invert(&probe) != CAIRO_STATUS_SUCCESS)
    {
        kit_gfx::End(cr);
        return;
    }
    cairo_transform(cr, &m);
    kit_gfx::SetOperator(cr, bBlend);
    // Tinting and alpha sources go through a modulated copy of the area;
    // the warp takes the first corner's colour.
    KitBitmap* pTinted = nullptr;
    cairo_surface_t* pSource = pFrom->pCairo;
    KitPoint origin = srcRect.Point1;
    if (pFrom->bAlpha || colors.Corner[0].Word() != 0xFFFFFFFF)
    {
        pTinted = KitCreateBitmap(KitRectSize(srcRect), 1);
        if (!pTinted)
        {
            kit_gfx::End(cr);
            return;
        }
        // Copied without blending, so the frame holds exactly the tinted pixels; bBlend takes
        // effect once, in the fill below.
        EwCopyBitmap(pTinted, 0, pSrc, iSrcFrame, KitRect{{0, 0}, KitRectSize(srcRect)}, KitRect{{0, 0}, KitRectSize(srcRect)}, srcRect.Point1,
                     KitColors(colors.Corner[0]), false);
        pSource = pTinted->Frames[0]->pCairo;
        origin = KitPoint{0, 0};
    }
    // Puts the corner of srcRect at the origin, which the matrix maps to destination point 0.
    cairo_set_source_surface(cr, pSource, -origin.X, -origin.Y);
    cairo_pattern_set_filter(cairo_get_source(cr), bFilter ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // Repeats the edge pixels outwards. Otherwise bilinear filtering would mix in transparency
    // along the border of the image.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, sw, sh);
    cairo_fill(cr);
    kit_gfx::End(cr);
    // Null when no tinted copy was needed, which KitFreeBitmap accepts.
    KitFreeBitmap(pTinted);
}
