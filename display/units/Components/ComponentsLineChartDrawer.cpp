/*
 * Draws one series in two passes: it first stores a horizontal segment for each index in the point
 * rects, then strokes the runs through them and paints the cursor bar on top. The x lookup reads
 * the same rects, so it reflects the latest drawing.
 */
#include "Components/ComponentsLineChartDrawer.h"

#include "Utils/UtilsColors.h"

#include <algorithm>

ComponentsLineChartDrawer::ComponentsLineChartDrawer()
{
    Color = UTILS_COLOR_REF(ColorRTABars);
    CursorColor = UTILS_COLOR_REF(SignalAmber);
}

void ComponentsLineChartDrawer::Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas,
                                     KitRect clip, bool bBlend, int32_t iCursorIndex, KitPoint origin)
{
    KitPoint size;
    if (!drawable(iStartIndex, iStopIndex, size))
        return;
    const int32_t n = iStopIndex - iStartIndex + 1;
    // Whole pixels per value, at least 1: 320 pixels for 31 values give 10, with points from x 5
    // to 305 when not inverted.
    const int32_t w = std::max(1, size.X / n);
    const int32_t iBottom = origin.Y + size.Y;
    for (int32_t k = 0; k < n; ++k)
    {
        const int32_t i = iStartIndex + k;
        const int32_t y = iBottom + dy(valueAt(iSeries, i));
        if (!InvertDirection)
        {
            const int32_t x = origin.X + w / 2 + k * w;
            pointRect(i) = EwNewRect(x, y, x + w, y);
        }
        else
        {
            const int32_t x = origin.X + size.X - k * w - w / 2;
            pointRect(i) = EwNewRect(x - w, y, x, y);
        }
    }
    Path = KitNew<GraphicsPath>();
    if (!Path)
        return;
    // Stays all zero unless the cursor is shown and lies within the drawn range, so no rect that
    // this pass left unplaced is read.
    KitRect cursor{};
    if (ShowCursor && iCursorIndex >= iStartIndex && iCursorIndex <= iStopIndex)
        cursor = cursorBar(pointRect(iCursorIndex).Point1.X, CursorWidth, clip);
    strokeRuns(Path, this, iSeries, iStartIndex, iStopIndex, pCanvas, clip, bBlend, Color.Get(), LineWidth,
               AntiAliased);
    fillIfTall(pCanvas, clip, cursor, CursorColor.Get(), bBlend);
}

int32_t ComponentsLineChartDrawer::getXPosFromIndex(int32_t iIndex)
{
    return pointRect(iIndex).Point1.X;
}
