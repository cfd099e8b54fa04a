#pragma once
// Folder-private: the cairo side of the graphics files.

#include "kit/graphics/Graphics.h"

#include <cairo.h>

struct KitSurface
{
    cairo_surface_t* pCairo;
    int32_t iWidth;
    int32_t iHeight;
    bool bAlpha;
};

namespace kit_gfx
{
// A cairo context on a bitmap frame, clipped to clip and the frame; null
// when nothing of it can be drawn. The clip used goes to *pEffectiveClip.
cairo_t* Begin(KitBitmap* pDst, int32_t iFrame, const KitRect& clip, KitRect* pEffectiveClip);
void End(cairo_t* cr);
// The colours as cairo source: one colour, or a corner gradient over `over`.
void SetSource(cairo_t* cr, const KitColors& colors, const KitRect& over);
void SetOperator(cairo_t* cr, bool bBlend);
KitColor ColorAt(const KitColors& colors, const KitRect& rect, int32_t x, int32_t y);
}   // namespace kit_gfx
