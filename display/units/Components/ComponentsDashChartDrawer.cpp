/*
 * Draws a small filled rectangle at the height of each value in an index range. Draw stops unless
 * drawable accepts the range and supplies the size; placeBands then computes the rectangles, which
 * the loop reads back through pointRect.
 */
#include "Components/ComponentsDashChartDrawer.h"

#include "Utils/UtilsColors.h"

#include <algorithm>

ComponentsDashChartDrawer::ComponentsDashChartDrawer()
{
    Color = UTILS_COLOR_REF(SignalAmber);
    CursorColor = UTILS_COLOR_REF(ColorRTABars);
}

void ComponentsDashChartDrawer::Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas,
                                     KitRect clip, bool bBlend, int32_t iCursorIndex, KitPoint origin)
{
    KitPoint size;
    if (!drawable(iStartIndex, iStopIndex, size))
        return;
    placeBands(iSeries, iStartIndex, iStopIndex, origin, size, Spacing, [this](float v) {
        // With a DashHeight of 3 the half is 1, so the dash runs from dy - 1 to dy + 2. An
        // undefined value gets two equal edges, which the loop skips.
        const int32_t y1 = dy(v) - DashHeight / 2;
        return std::pair{y1, isDefined(v) ? y1 + DashHeight : y1};
    });
    const KitColor color = Color.Get(), cursorColor = CursorColor.Get();
    for (int32_t i = iStartIndex; i <= iStopIndex; ++i)
    {
        const KitRect& r = pointRect(i);
        if (r.Point2.Y != r.Point1.Y)
            pCanvas->FillRectangle(clip, r, KitColors(ShowCursor && i == iCursorIndex ? cursorColor : color), bBlend);
    }
}

int32_t ComponentsDashChartDrawer::getXPosFromIndex(int32_t iIndex)
{
    return centreOf(iIndex);
}
