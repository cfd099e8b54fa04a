/*
 * Draws three series one after another through Drawline, which strokes a solid path or lays
 * dashes, then paints the cursor bar over them. All three share one set of point rects, so each
 * line overwrites the positions of the one before.
 */
#include "Components/ComponentsLineWithRangesDrawer.h"

#include "Utils/UtilsColors.h"

#include <algorithm>

ComponentsLineWithRangesDrawer::ComponentsLineWithRangesDrawer()
{
    Color = UTILS_COLOR_REF(ColorRTABars);
    CursorColor = UTILS_COLOR_REF(SignalAmber);
    Series2Color = UTILS_COLOR_REF(ColorRTABars);
    Series0Color = UTILS_COLOR_REF(ColorRTABars);
}

void ComponentsLineWithRangesDrawer::Draw(int32_t, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas,
                                          KitRect clip, bool bBlend, int32_t iCursorIndex, KitPoint origin)
{
    KitPoint size;
    if (!drawable(iStartIndex, iStopIndex, size))
        return;
    const KitColor color0 = withOpacity(Series0Color.Get(), Series0Opacity);
    const KitColor color1 = withOpacity(Color.Get(), Opacity);
    const KitColor color2 = withOpacity(Series2Color.Get(), Series2Opacity);
    Drawline(0, iStartIndex, iStopIndex, origin, Series0Dotted, pCanvas, clip, bBlend, color0, Series0Width);
    Drawline(1, iStartIndex, iStopIndex, origin, Series1Dotted, pCanvas, clip, bBlend, color1, LineWidth);
    Drawline(2, iStartIndex, iStopIndex, origin, Series2Dotted, pCanvas, clip, bBlend, color2, Series2Width);
    // The rects now hold series 2, the last one drawn. The bar takes only their x.
    if (ShowCursor && iCursorIndex >= iStartIndex && iCursorIndex <= iStopIndex)
        fillIfTall(pCanvas, clip, cursorBar(pointRect(iCursorIndex).Point1.X, CursorWidth, clip), CursorColor.Get(),
                   bBlend);
}

void ComponentsLineWithRangesDrawer::Drawline(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, KitPoint origin,
                                              bool bDotted, GraphicsCanvas* pCanvas, KitRect clip, bool bBlend,
                                              KitColor color, int32_t iWidth)
{
    KitPoint size;
    if (!drawable(iStartIndex, iStopIndex, size))
        return;
    const int32_t n = iStopIndex - iStartIndex + 1;
    // The integer division drops the remainder: 480 pixels for 32 values give steps of 15, with
    // solid points from x 7 to 472.
    const int32_t w = std::max(1, size.X / n);
    if (bDotted)
    {
        // The dashes are drawn from the segments placed here, so this call must come first. This
        // branch needs no path.
        placeSegments(iSeries, iStartIndex, iStopIndex, origin, size, w);
        drawDashes(DotBitmap, iSeries, iStartIndex, iStopIndex, pCanvas, clip, color, iWidth, AntiAliased);
        return;
    }
    const int32_t iBottom = origin.Y + size.Y;
    for (int32_t k = 0; k < n; ++k)
    {
        const int32_t i = iStartIndex + k;
        const int32_t x = origin.X + w / 2 + k * w;
        const int32_t y = iBottom + dy(valueAt(iSeries, i));
        pointRect(i) = EwNewRect(x, y, x + w, y);
    }
    // A new path for each solid line, so nothing of the previous series is carried over. If none
    // can be created, only this line is missing; the other series and the cursor are still drawn.
    Path = KitNew<GraphicsPath>();
    if (Path)
        strokeRuns(Path, this, iSeries, iStartIndex, iStopIndex, pCanvas, clip, bBlend, color, iWidth, AntiAliased);
}

int32_t ComponentsLineWithRangesDrawer::getXPosFromIndex(int32_t iIndex)
{
    // Valid for indices placed by the last Draw; a new range or origin moves the result only after
    // the next one.
    return pointRect(iIndex).Point1.X;
}
