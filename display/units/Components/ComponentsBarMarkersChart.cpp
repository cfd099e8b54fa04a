#include "Components/ComponentsBarMarkersChart.h"

#include "Utils/UtilsColors.h"

#include <algorithm>

ComponentsBarMarkersChart::ComponentsBarMarkersChart()
{
    Color = UTILS_COLOR_REF(ColorItemDisabledBg);
    CursorColor = UTILS_COLOR_REF(ColorTransparent);
    ShowCursor = false;
}

void ComponentsBarMarkersChart::Draw(int32_t, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas,
                                     KitRect clip, bool bBlend, int32_t, KitPoint origin)
{
    KitPoint size;
    if (!drawable(iStartIndex, iStopIndex, size))
        return;
    const int32_t n = iStopIndex - iStartIndex + 1;
    const int32_t w = (size.X - Spacing * (n - 1)) / n;
    const int32_t iBottom = origin.Y + size.Y;
    for (int32_t k = 0; k < n; ++k)
    {
        const int32_t i = iStartIndex + k;
        const float fLower = valueAt(0, i), fUpper = valueAt(2, i);
        const int32_t y0 = isDefined(fLower) ? dy(fLower) : 0;
        // A missing upper limit is open upwards: the box runs from the lower
        // one to the top edge. Bottom edge, as for a missing lower limit,
        // would turn it upside down, and an inverted box paints nothing.
        int32_t y2 = isDefined(fUpper) ? dy(fUpper) : 0;
        if (!isDefined(fUpper) && isDefined(fLower))
            y2 = -size.Y;
        const int32_t x = origin.X + k * (w + Spacing) + Spacing / 2;
        pointRect(i) = EwNewRect(x, iBottom + y2, x + w, iBottom + y0);
    }
    const KitColor color = Color.Get();
    for (int32_t i = iStartIndex; i <= iStopIndex; ++i)
    {
        const KitRect& r = pointRect(i);
        if (r.Point2.Y != r.Point1.Y)
            pCanvas->FillRectangle(clip, r, KitColors(color), bBlend);
    }
}

int32_t ComponentsBarMarkersChart::getXPosFromIndex(int32_t iIndex)
{
    return centreOf(iIndex);
}
