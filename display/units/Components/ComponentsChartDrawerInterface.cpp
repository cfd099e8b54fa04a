/*
 * Shared geometry and stroking for the chart drawers: values become pixel offsets, offsets become
 * entries of PointRects, and the stroking helpers read those entries back. A derived Draw is
 * expected to check drawable first, then place its entries, then stroke or fill, because
 * strokeRuns and drawDashes take positions from PointRects and ask the provider only whether a
 * value is defined. The references to the chart are verified once, after construction, by
 * deferredInit.
 */
#include "Components/ComponentsChartDrawerInterface.h"

#include "Components/ComponentsChartDataProvider.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsConvert.h"

#include <algorithm>
#include <cmath>

ComponentsChartDrawerInterface::ComponentsChartDrawerInterface()
{
    // The references can only be set once the constructor has returned, so their check waits for
    // the idle signal.
    EwIdleSignal(KitSlot(this, &ComponentsChartDrawerInterface::deferredInit), this);
}

void ComponentsChartDrawerInterface::Draw(int32_t, int32_t, int32_t, GraphicsCanvas*, KitRect, bool, int32_t, KitPoint)
{
    EwThrow("implement the draw method in the derived chartdrawer class");
}

int32_t ComponentsChartDrawerInterface::getXPosFromIndex(int32_t)
{
    EwThrow("implement the getXPosFromIndex in the derived class");
}

void ComponentsChartDrawerInterface::deferredInit(KitObject*)
{
    if (!DataProvider)
        EwThrow("Please attach the spectrum data to this drawer");
    if (!PixelPerValue || !DrawingSize || !MinValue)
        EwThrow("Please attach all the needed reference variables to this drawer");
}

bool ComponentsChartDrawerInterface::drawable(int32_t iStartIndex, int32_t iStopIndex, KitPoint& size) const
{
    // One value (start equal to stop) is not enough to draw. On false, size is left untouched.
    if (iStopIndex <= iStartIndex || !DrawingSize)
        return false;
    size = DrawingSize.Get();
    return true;
}

int32_t ComponentsChartDrawerInterface::dy(float fValue) const
{
    // With MinValue 20, 2 pixels per value and a value of 50 the result is -60, which is 60 pixels
    // above the bottom edge.
    const double dOffset = (static_cast<double>(MinValue.Get()) - fValue) * PixelPerValue.Get();
    // NaN has to leave before the cast: clamp would let it through, and converting it to an
    // integer is undefined.
    if (std::isnan(dOffset))
        return 0;
    // Clamping in double comes first because a value such as 2^31 times the zoom does not fit
    // int32. At 2 pixels per value it ends at -4194304.
    return static_cast<int32_t>(std::clamp(dOffset, -static_cast<double>(MAX_OFFSET), static_cast<double>(MAX_OFFSET)));
}

float ComponentsChartDrawerInterface::valueAt(int32_t iSeries, int32_t iIndex) const
{
    auto* pProvider = EwCastObject<ComponentsChartDataProvider>(DataProvider.Get());
    return pProvider ? pProvider->GetFloatData(iSeries, iIndex) : ComponentsChartDataProvider::NO_VALUE;
}

bool ComponentsChartDrawerInterface::isDefined(float fValue)
{
    return EwGetAutoObject(UtilsConvert)->isFloatValueDefined(fValue);
}

KitRect ComponentsChartDrawerInterface::cursorBar(int32_t x, int32_t iWidth, KitRect clip)
{
    // A width of 4 at x = 100 spans 98 to 102, and so does a width of 5.
    return EwNewRect(x - iWidth / 2, clip.Point1.Y, x + iWidth / 2, clip.Point2.Y);
}

void ComponentsChartDrawerInterface::fillIfTall(GraphicsCanvas* pCanvas, KitRect clip, KitRect rect, KitColor color,
                                                bool bBlend)
{
    // Rectangles of zero or negative height are dropped here, so callers may pass spans whose ends
    // coincide or are swapped.
    if (rect.Point2.Y - rect.Point1.Y > 0)
        pCanvas->FillRectangle(clip, rect, KitColors(color), bBlend);
}

KitColor ComponentsChartDrawerInterface::withOpacity(KitColor color, float fOpacity)
{
    // The clamp keeps the product within 0..255, so the cast to uint8_t cannot overflow: alpha 200
    // at 0.5 gives 100.
    const float fAlpha = static_cast<float>(color.Alpha) * std::clamp(fOpacity, 0.0f, 1.0f);
    color.Alpha = static_cast<uint8_t>(fAlpha);
    return color;
}

void ComponentsChartDrawerInterface::strokeRuns(GraphicsPath* pPath, ComponentsChartDrawerInterface* pDrawer,
                                                int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex,
                                                GraphicsCanvas* pCanvas, KitRect clip, bool bBlend, KitColor color,
                                                int32_t iWidth, bool bAntiAliased)
{
    // n bounds both the number of runs and the points in one run, so the path has room however the
    // undefined values fall.
    const int32_t n = iStopIndex - iStartIndex + 1;
    pPath->SetMaxNoOfSubPaths(n);
    int32_t iSubPath = 0;
    bool bOpen = false;
    for (int32_t i = iStartIndex; i <= iStopIndex; ++i)
    {
        const KitRect& r = pDrawer->pointRect(i);
        if (!isDefined(pDrawer->valueAt(iSeries, i)))
        {
            // Closing the run makes the next defined value begin a new sub-path. Values 1, 2, NaN,
            // 4 give sub-path 1 with one line and sub-path 2 with only its starting point.
            bOpen = false;
            continue;
        }
        const auto x = static_cast<float>(r.Point1.X), y = static_cast<float>(r.Point1.Y);
        if (!bOpen)
        {
            ++iSubPath;
            pPath->InitSubPath(iSubPath, n);
            pPath->Begin(iSubPath, x, y);
            bOpen = true;
        }
        else
            pPath->AddLine(iSubPath, x, y);
    }
    if (pCanvas)
        pCanvas->StrokePath(clip, pPath, 0, 0, static_cast<float>(iWidth), KitColors(color), bBlend, bAntiAliased,
                            KitJoinRound, KitCapRound, KitCapFlat, 0);
}

void ComponentsChartDrawerInterface::placeSegments(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex,
                                                   KitPoint origin, KitPoint size, int32_t iWidth)
{
    const int32_t iBottom = origin.Y + size.Y;
    for (int32_t i = iStartIndex; i <= iStopIndex; ++i)
    {
        // Points sit at the centres of their columns: with origin.X 10 and a width of 20, x runs
        // 20, 40, 60.
        const int32_t x = origin.X + iWidth / 2 + (i - iStartIndex) * iWidth;
        // The entry of the stop index also asks for the value after it. drawDashes draws no
        // segment from that index, so there only its starting point matters. An undefined value is
        // placed on the bottom edge, and drawDashes skips the segments touching it.
        pointRect(i) =
            EwNewRect(x, iBottom + dy(valueAt(iSeries, i)), x + iWidth, iBottom + dy(valueAt(iSeries, i + 1)));
    }
}

void ComponentsChartDrawerInterface::drawDashes(ResourcesBitmap* pDotBitmap, int32_t iSeries, int32_t iStartIndex,
                                                int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
                                                KitColor color, int32_t iLineWidth, bool bAntiAliased)
{
    KitBitmap* pDot = pDotBitmap ? pDotBitmap->Handle() : nullptr;
    // A dash of no length would never end the walk along a segment.
    if (!pDot || iLineWidth <= 0 || KitIsRectEmpty(clip))
        return;
    const KitPoint dotSize = pDot->FrameSize;
    const double dRatio = static_cast<double>(dotSize.Y) / dotSize.X;
    const double d = dRatio * iLineWidth;
    const double dHalf = iLineWidth / 2.0;
    const bool bBlend = color.Word() != 0;
    const KitColors colors(color);
    const KitRect source = EwNewRect(0, 0, dotSize.X, dotSize.Y);
    bool bDraw = true;
    for (int32_t i = iStartIndex; i <= iStopIndex; ++i)
    {
        if (i == iStopIndex || !isDefined(valueAt(iSeries, i)) || !isDefined(valueAt(iSeries, i + 1)))
        {
            // After a gap in the data the rhythm starts afresh with a dash.
            bDraw = true;
            continue;
        }
        const KitRect& r = pointRect(i);
        const double ax = r.Point1.X, ay = r.Point1.Y;
        const double dx = r.Point2.X - ax, dyv = r.Point2.Y - ay;
        const double L = std::hypot(dx, dyv);
        // A segment this short draws nothing and leaves the phase as it was for the next one.
        if (L <= d / 2)
            continue;
        // The walk takes J steps: it stops once d * (j + 0.5) reaches L.
        auto steps = static_cast<int64_t>(std::max(1.0, std::ceil(L / d - 0.5)));
        // The two loops correct a rounding error in the estimate, leaving the smallest count of at
        // least 1 with d * (steps + 0.5) >= L. For d = 12 and L = 50 that is 4, since 54 reaches
        // 50 and 42 does not.
        while (d * (static_cast<double>(steps) + 0.5) < L)
            ++steps;
        while (steps > 1 && d * (static_cast<double>(steps) - 0.5) >= L)
            --steps;
        // (ex, ey) is the unit direction; (uy, -ux) is half the line width at right angles to it.
        const double ex = dx / L, ey = dyv / L;
        const double ux = ex * dHalf, uy = ey * dHalf;
        // Only the steps whose dashes can reach the clip are drawn; the
        // others only turn the rhythm, which follows from their count. A
        // segment towards a saturated value is millions of pixels long.
        double tLo = 0, tHi = static_cast<double>(steps) * d;
        // The clip is widened by half the line width and a pixel, so that a dash whose axis runs
        // just outside but whose edge reaches in is kept.
        const double aLo[2] = {clip.Point1.X - dHalf - 1, clip.Point1.Y - dHalf - 1};
        const double aHi[2] = {clip.Point2.X + dHalf + 1, clip.Point2.Y + dHalf + 1};
        const double aStart[2] = {ax, ay}, aDir[2] = {ex, ey};
        bool bVisible = true;
        // tLo..tHi is the stretch of the segment, in pixels from its start, that lies inside the
        // widened clip. Each axis narrows it, and an empty stretch means nothing is visible.
        for (int axis = 0; axis < 2 && bVisible; ++axis)
        {
            // Parallel to this axis's limits the position never changes, so it is tested directly
            // instead of dividing by zero.
            if (aDir[axis] == 0)
            {
                bVisible = aStart[axis] >= aLo[axis] && aStart[axis] <= aHi[axis];
                continue;
            }
            double t1 = (aLo[axis] - aStart[axis]) / aDir[axis], t2 = (aHi[axis] - aStart[axis]) / aDir[axis];
            if (t1 > t2)
                std::swap(t1, t2);
            tLo = std::max(tLo, t1);
            tHi = std::min(tHi, t2);
            bVisible = tLo <= tHi;
        }
        if (bVisible)
        {
            // Step j covers d * (j - 1) to d * j. The range takes one extra step at each end
            // against rounding: with d = 12 and tLo = 100, which lies in step 9, it begins at 8.
            const int64_t jFirst = std::max<int64_t>(1, static_cast<int64_t>(std::floor(tLo / d)));
            const int64_t jLast = std::min<int64_t>(steps, static_cast<int64_t>(std::ceil(tHi / d)) + 1);
            for (int64_t j = jFirst; j <= jLast; ++j)
            {
                // The phase of step j: the one at the segment's start,
                // turned once per step before it.
                if (bDraw != ((j - 1) % 2 == 1))
                {
                    const double t0 = d * static_cast<double>(j - 1), t1 = d * static_cast<double>(j);
                    const double Ax = ax + ex * t0, Ay = ay + ey * t0, Ex = ax + ex * t1, Ey = ay + ey * t1;
                    // The corners go round the dash in the order of the source's corners, so the
                    // bitmap's top edge lies across the line at the start and its height runs
                    // along it.
                    const float afX[4] = {static_cast<float>(Ax + uy), static_cast<float>(Ax - uy),
                                          static_cast<float>(Ex - uy), static_cast<float>(Ex + uy)};
                    const float afY[4] = {static_cast<float>(Ay - ux), static_cast<float>(Ay + ux),
                                          static_cast<float>(Ey + ux), static_cast<float>(Ey - ux)};
                    pCanvas->WarpBitmap(clip, pDot, 0, afX, afY, source, colors, bBlend, bAntiAliased);
                }
            }
        }
        // An odd count ends on the phase it began with, so the next segment must start with the
        // opposite one: 5 steps draw 1, 3 and 5, then a gap follows. This also holds for segments
        // outside the clip.
        if (steps % 2 == 1)
            bDraw = !bDraw;
    }
}
