/*
 * Draws one series as a polyline in two passes. The first pass turns each index into a stored
 * rect, and the second joins the rects of defined values into sub-paths, broken at each undefined
 * value. The stored rects also serve getXPosFromIndex, so its answers depend on an earlier Draw.
 */
#include "Components/ComponentsTimelineChartDrawer.h"

#include "Utils/UtilsColors.h"

#include <algorithm>

ComponentsTimelineChartDrawer::ComponentsTimelineChartDrawer()
{
    Color = UTILS_COLOR_REF(ColorRTABars);
    CursorColor = UTILS_COLOR_REF(SignalAmber);
}

void ComponentsTimelineChartDrawer::Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex,
                                         GraphicsCanvas* pCanvas, KitRect clip, bool bBlend, int32_t iCursorIndex,
                                         KitPoint origin)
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
        // Multiplied in 64 bits, so that width times index cannot overflow. A width of 300 over
        // indices 0 to 3 gives X = 1, 101, 201, 301 and widths w of 1, 100, 100, 100.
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
            // Mirrored from the right edge; Point1.X remains the left side of the rect, which the
            // second pass reads.
            const int32_t x = origin.X + size.X - X - w / 2;
            pointRect(i) = EwNewRect(x - w, y, x, y);
        }
    }
    Path = KitNew<GraphicsPath>();
    if (!Path)
        return;
    // The sub-path number grows only at an undefined value, so one per point is enough.
    Path->SetMaxNoOfSubPaths(n);
    KitRect cursor{};
    int32_t iSubPath = 0;
    bool bOpen = false;
    for (int32_t i = iStartIndex; i <= iStopIndex; ++i)
    {
        const KitRect& r = pointRect(i);
        // Taken before the test for a defined value, so the cursor also shows at a gap.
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
        // A run of one point has no line to stroke, so it gets a short one. For defined,
        // undefined, defined, defined, sub-path 0 is this stroke and sub-path 1 joins the last
        // two.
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
    pCanvas->StrokePath(clip, Path, 0, 0, static_cast<float>(LineWidth), KitColors(Color.Get()), bBlend, AntiAliased,
                        KitJoinRound, KitCapRound, KitCapFlat, 0);
    // Filled after the curve, so the cursor lies over it.
    fillIfTall(pCanvas, clip, cursor, CursorColor.Get(), bBlend);
}

int32_t ComponentsTimelineChartDrawer::getXPosFromIndex(int32_t iIndex)
{
    return pointRect(iIndex).Point1.X;
}
