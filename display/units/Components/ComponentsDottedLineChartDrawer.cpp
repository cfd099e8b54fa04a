/*
 * Draws a stretch of one series as dashes, with an optional cursor bar on top, using the placing,
 * dashing and filling helpers of its base class.
 */
#include "Components/ComponentsDottedLineChartDrawer.h"

#include "Utils/UtilsColors.h"

#include <algorithm>

ComponentsDottedLineChartDrawer::ComponentsDottedLineChartDrawer()
{
    Color = UTILS_COLOR_REF(ItemDisabledText);
    CursorColor = UTILS_COLOR_REF(SignalAmber);
}

void ComponentsDottedLineChartDrawer::Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex,
                                           GraphicsCanvas* pCanvas, KitRect clip, bool bBlend, int32_t iCursorIndex,
                                           KitPoint origin)
{
    KitPoint size;
    if (!drawable(iStartIndex, iStopIndex, size))
        return;
    // Both ends count, hence the + 1: indices 10 to 19 are ten points, and a width of 205 gives 20
    // pixels each, the remainder dropped.
    const int32_t n = iStopIndex - iStartIndex + 1;
    placeSegments(iSeries, iStartIndex, iStopIndex, origin, size, size.X / n);
    // Stays empty unless the cursor is switched on and its index lies in the drawn range.
    KitRect cursor{};
    if (ShowCursor && iCursorIndex >= iStartIndex && iCursorIndex <= iStopIndex)
        cursor = cursorBar(pointRect(iCursorIndex).Point1.X, CursorWidth, clip);
    drawDashes(DotBitmap, iSeries, iStartIndex, iStopIndex, pCanvas, clip, Color.Get(), LineWidth, AntiAliased);
    fillIfTall(pCanvas, clip, cursor, CursorColor.Get(), bBlend);
}

int32_t ComponentsDottedLineChartDrawer::getXPosFromIndex(int32_t iIndex)
{
    return pointRect(iIndex).Point1.X;
}
