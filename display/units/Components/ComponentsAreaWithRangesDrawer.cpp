#include "Components/ComponentsAreaWithRangesDrawer.h"

#include "Utils/UtilsColors.h"

#include <algorithm>
#include <utility>

ComponentsAreaWithRangesDrawer::ComponentsAreaWithRangesDrawer()
{
    Color = UTILS_COLOR_REF(ColorRTABars);
    CursorColor = UTILS_COLOR_REF(SignalAmber);
    LowerAreaColor = UTILS_COLOR_REF(ColorRTABars);
}

void ComponentsAreaWithRangesDrawer::Draw(int32_t, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas,
                                          KitRect clip, bool bBlend, int32_t iCursorIndex, KitPoint origin)
{
    KitPoint size;
    if (!drawable(iStartIndex, iStopIndex, size))
        return;
    DrawArea(0, 1, iStartIndex, iStopIndex, origin, pCanvas, clip, bBlend,
             withOpacity(LowerAreaColor.Get(), LowerAreaOpacity));
    DrawArea(1, 2, iStartIndex, iStopIndex, origin, pCanvas, clip, bBlend, withOpacity(Color.Get(), Opacity));
    if (ShowCursor && iCursorIndex >= iStartIndex && iCursorIndex <= iStopIndex)
        fillIfTall(pCanvas, clip, cursorBar(pointRect(iCursorIndex).Point1.X, CursorWidth, clip), CursorColor.Get(),
                   bBlend);
}

void ComponentsAreaWithRangesDrawer::DrawArea(int32_t iLowerSeries, int32_t iUpperSeries, int32_t iStartIndex,
                                              int32_t iStopIndex, KitPoint origin, GraphicsCanvas* pCanvas,
                                              KitRect clip, bool bBlend, KitColor color)
{
    KitPoint size;
    if (!drawable(iStartIndex, iStopIndex, size))
        return;
    const int32_t n = iStopIndex - iStartIndex + 1;
    const int32_t w = std::max(1, size.X / n);
    const int32_t iBottom = origin.Y + size.Y;
    for (int32_t k = 0; k < n; ++k)
    {
        const int32_t i = iStartIndex + k;
        const int32_t x = origin.X + w / 2 + k * w;
        pointRect(i) =
            EwNewRect(x, iBottom + dy(valueAt(iLowerSeries, i)), x + w, iBottom + dy(valueAt(iUpperSeries, i)));
    }
    Path = KitNew<GraphicsPath>();
    if (!Path)
        return;
    Path->SetMaxNoOfSubPaths(n);
    const int32_t iEdges = 2 * (iStopIndex - iStartIndex) + 1;
    int32_t iRunBefore = iStartIndex - 1;
    int32_t iSubPath = -1;
    bool bOpen = false;
    auto point = [this](int32_t i, bool bUpper) {
        const KitRect& r = pointRect(i);
        return std::pair<float, float>(static_cast<float>(r.Point1.X),
                                       static_cast<float>(bUpper ? r.Point2.Y : r.Point1.Y));
    };
    for (int32_t i = iStartIndex; i <= iStopIndex; ++i)
    {
        const bool bPresent = isDefined(valueAt(iLowerSeries, i)) && isDefined(valueAt(iUpperSeries, i));
        if (bPresent && !bOpen)
        {
            ++iSubPath;
            Path->InitSubPath(iSubPath, iEdges);
            const auto [x, y] = point(i, false);
            Path->Begin(iSubPath, x, y);
            bOpen = true;
        }
        else if (bPresent && i < iStopIndex)
        {
            const auto [x, y] = point(i, false);
            Path->AddLine(iSubPath, x, y);
        }
        else if (bOpen)
        {
            // The run ends: forward along the lower series to its last
            // index, back along the upper one.
            const int32_t iLast = bPresent ? iStopIndex : i - 1;
            const auto [xl, yl] = point(iLast, false);
            Path->AddLine(iSubPath, xl, yl);
            for (int32_t j = iLast; j > iRunBefore; --j)
            {
                const auto [x, y] = point(j, true);
                Path->AddLine(iSubPath, x, y);
            }
            Path->Close(iSubPath);
            if (!bPresent)
            {
                iRunBefore = i;
                bOpen = false;
            }
        }
        else
            iRunBefore = i;
    }
    pCanvas->FillPath(clip, Path, 0, 0, KitColors(color), bBlend, AntiAliased, KitFillRuleNonZero);
}

int32_t ComponentsAreaWithRangesDrawer::getXPosFromIndex(int32_t iIndex)
{
    return pointRect(iIndex).Point1.X;
}
