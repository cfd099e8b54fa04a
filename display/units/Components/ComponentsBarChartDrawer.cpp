#include "Components/ComponentsBarChartDrawer.h"

#include "Utils/UtilsColors.h"

ComponentsBarChartDrawer::ComponentsBarChartDrawer()
{
    Color = UTILS_COLOR_REF(ColorRTABars);
    CursorColor = UTILS_COLOR_REF(SignalAmber);
}

void ComponentsBarChartDrawer::Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas,
                                    KitRect clip, bool bBlend, int32_t iCursorIndex, KitPoint origin)
{
    KitPoint size;
    if (!drawable(iStartIndex, iStopIndex, size))
        return;
    placeBands(iSeries, iStartIndex, iStopIndex, origin, size, Spacing, [this](float v) {
        return std::pair{isDefined(v) ? dy(v) : 0, 0};
    });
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
