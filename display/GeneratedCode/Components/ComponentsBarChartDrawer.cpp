#include "Components/ComponentsBarChartDrawer.h"

#include "Utils/UtilsColors.h"

ComponentsBarChartDrawer::ComponentsBarChartDrawer()
{
    Color = COMPONENTS_COLOR_REF(ColorRTABars);
    CursorColor = COMPONENTS_COLOR_REF(SignalAmber);
}

void ComponentsBarChartDrawer::Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas,
                                    KitRect clip, bool bBlend, int32_t iCursorIndex, KitPoint origin)
{
    KitPoint size;
    if (!drawable(iStartIndex, iStopIndex, size))
        return;
    const int32_t n = iStopIndex - iStartIndex + 1;
    const int32_t w = size.X / n;
    const int32_t h = (w - Spacing) / 2;
    const int32_t iBottom = origin.Y + size.Y;
    for (int32_t k = 0; k < n; ++k)
    {
        const int32_t i = iStartIndex + k;
        const float v = valueAt(iSeries, i);
        const int32_t x = origin.X + w / 2 + k * w;
        const int32_t y = isDefined(v) ? dy(v) : 0;
        pointRect(i) = EwNewRect(x - h, iBottom + y, x + h, iBottom);
    }
    const KitColor color = Color.Get(), cursorColor = CursorColor.Get();
    for (int32_t i = iStartIndex; i <= iStopIndex; ++i)
    {
        const KitRect& r = pointRect(i);
        KitColor fill = color;
        if (ShowCursor && i == iCursorIndex)
        {
            fill = cursorColor;
            const int32_t cx = centreOf(i);
            pCanvas->FillRectangle(clip, EwNewRect(cx - 1, clip.Point1.Y, cx + 1, clip.Point2.Y),
                                   KitColors(cursorColor), bBlend);
        }
        if (r.Point2.Y != r.Point1.Y)
            pCanvas->FillRectangle(clip, r, KitColors(fill), bBlend);
    }
}

int32_t ComponentsBarChartDrawer::getXPosFromIndex(int32_t iIndex)
{
    return centreOf(iIndex);
}
