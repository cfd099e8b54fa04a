#include "Components/ComponentsBarChartDrawer.h"

#include "Utils/UtilsColors.h"

ComponentsBarChartDrawer::ComponentsBarChartDrawer()
{
    Color = COMPONENTS_COLOR_REF(ColorRTABars);
    CursorColor = COMPONENTS_COLOR_REF(SignalAmber);
}

void ComponentsBarChartDrawer::Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
                                    bool bBlend, int32_t iCursorIndex, KitPoint origin)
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
            pCanvas->FillRectangle(clip, EwNewRect(cx - 1, clip.Point1.Y, cx + 1, clip.Point2.Y), KitColors(cursorColor), bBlend);
        }
        if (r.Point2.Y != r.Point1.Y)
            pCanvas->FillRectangle(clip, r, KitColors(fill), bBlend);
    }
}

int32_t ComponentsBarChartDrawer::getXPosFromIndex(int32_t iIndex)
{
    return centreOf(iIndex);
}

ComponentsBarMarkersChart::ComponentsBarMarkersChart()
{
    Color = COMPONENTS_COLOR_REF(ColorItemDisabledBg);
    CursorColor = COMPONENTS_COLOR_REF(ColorTransparent);
    ShowCursor = false;
}

void ComponentsBarMarkersChart::Draw(int32_t, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip, bool bBlend,
                                     int32_t, KitPoint origin)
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
        const int32_t y2 = isDefined(fUpper) ? dy(fUpper) : 0;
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

ComponentsTimelineChartDrawer::ComponentsTimelineChartDrawer()
{
    Color = COMPONENTS_COLOR_REF(ColorRTABars);
    CursorColor = COMPONENTS_COLOR_REF(SignalAmber);
}

void ComponentsTimelineChartDrawer::Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
                                         bool bBlend, int32_t iCursorIndex, KitPoint origin)
{
    KitPoint size;
    if (!drawable(iStartIndex, iStopIndex, size))
        return;
    const int32_t n = iStopIndex - iStartIndex + 1;
    const int64_t c = iStopIndex - iStartIndex;
    const int32_t iBottom = origin.Y + size.Y;
    int32_t iPrevX = 0;
    for (int32_t i = iStartIndex; i <= iStopIndex; ++i)
    {
        const auto X = static_cast<int32_t>(static_cast<int64_t>(size.X) * (i - iStartIndex) / c + 1);
        const int32_t w = X - iPrevX;
        iPrevX = X;
        const int32_t y = iBottom + dy(valueAt(iSeries, i));
        if (!InvertDirection)
        {
            const int32_t x = origin.X + X + w / 2;
            pointRect(i) = EwNewRect(x, y, x + w, y);
        }
        else
        {
            const int32_t x = origin.X + size.X - X - w / 2;
            pointRect(i) = EwNewRect(x - w, y, x, y);
        }
    }
    Path = KitNew<GraphicsPath>();
    if (!Path)
        return;
    Path->SetMaxNoOfSubPaths(n);
    KitRect cursor{};
    int32_t iSubPath = 0;
    bool bOpen = false;
    for (int32_t i = iStartIndex; i <= iStopIndex; ++i)
    {
        const KitRect& r = pointRect(i);
        if (ShowCursor && i == iCursorIndex)
            cursor = cursorBar(r.Point1.X, CursorWidth, clip);
        if (!isDefined(valueAt(iSeries, i)))
        {
            bOpen = false;
            ++iSubPath;
            continue;
        }
        const auto x = static_cast<float>(r.Point1.X), y = static_cast<float>(r.Point1.Y);
        if (bOpen)
        {
            Path->AddLine(iSubPath, x, y);
            continue;
        }
        Path->InitSubPath(iSubPath, iStopIndex - i + 1);
        if (i < iStopIndex && !isDefined(valueAt(iSeries, i + 1)))
        {
            Path->Begin(iSubPath, x - 1, y);
            Path->AddLine(iSubPath, x + 1, y);
        }
        else
        {
            Path->Begin(iSubPath, x, y);
            bOpen = true;
        }
    }
    pCanvas->StrokePath(clip, Path, 0, 0, static_cast<float>(LineWidth), KitColors(Color.Get()), bBlend, AntiAliased, KitJoinRound,
                        KitCapRound, KitCapFlat, 0);
    fillIfTall(pCanvas, clip, cursor, CursorColor.Get(), bBlend);
}

int32_t ComponentsTimelineChartDrawer::getXPosFromIndex(int32_t iIndex)
{
    return pointRect(iIndex).Point1.X;
}
