#pragma once
// Drawers of chart data. A chart hands each of its series to a drawer, which
// turns the values between two indices into pixels and remembers, per
// index, where it put them (PointRects), so that the chart's labels and
// cursor find the x of an index afterwards.
//
// The geometry all drawers share: n = stop - start + 1 values; fewer than
// two, or no drawing size, draw nothing and keep PointRects. The area's
// bottom-left corner is B = (origin.x, origin.y + DrawingSize.y), and a
// value v lies dy(v) pixels from B's y (negative is up). Only NaN is an
// undefined value; the provider's 2^31 no-value answer is an ordinary
// large number here, so callers keep their indices inside the count.
//
// The chart references (PixelPerValue, DrawingSize, MinValue,
// DataProvider) and the colour references are read anew on every Draw,
// never kept, so a change of zoom or colour scheme reaches the next frame.
// Misuse halts the program (EwThrow, KIT_CHECKED_INDEX).
//
// GUI thread only.

#include "kit/Kit.h"

#include <algorithm>
#include <cstdint>
#include <utility>

class ComponentsChartDataProvider;

class ComponentsChartDrawerInterface : public KitObject
{
    KIT_CLASS(ComponentsChartDrawerInterface, KitObject, "Components::ChartDrawerInterface")
public:
    static constexpr int32_t MAX_POINTS = 512;
    // Where dy(v) saturates: far outside any drawing area, yet every sum
    // with the area's coordinates stays inside int32 and inside what the
    // rasteriser represents exactly (24.8 fixed point).
    static constexpr int32_t MAX_OFFSET = 1 << 22;

    ComponentsChartDrawerInterface();

    // The slots of the method table, in order.
    // Draws the series for start..stop inclusive; origin is the top-left
    // corner of the drawing area in canvas coordinates.
    virtual void Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
                      bool bBlend, int32_t iCursorIndex, KitPoint origin);
    // The x the last Draw gave to the index.
    virtual int32_t getXPosFromIndex(int32_t iIndex);

    // Runs once after the constructing code (an idle signal): a drawer must
    // have been attached to its chart by then.
    void deferredInit(KitObject* pSender);

    KitPropRef<KitColor> Color;
    KitPropRef<KitColor> CursorColor;
    KitPropRef<float> PixelPerValue;
    KitPropRef<KitPoint> DrawingSize;
    KitPropRef<float> MinValue;
    KitPropRef<KitObject*> DataProvider;
    KitRect PointRects[MAX_POINTS] = {};
    bool ShowCursor = true;

protected:
    // The entry of an index; an index outside the table halts.
    KitRect& pointRect(int32_t iIndex) { return PointRects[KIT_CHECKED_INDEX(iIndex, MAX_POINTS)]; }
    // The drawing size when start..stop holds two values or more and the
    // size reference is set; else nothing is to be drawn.
    bool drawable(int32_t iStartIndex, int32_t iStopIndex, KitPoint& size) const;
    // trunc((MinValue - v) * PixelPerValue), saturated at ±MAX_OFFSET, NaN
    // giving 0.
    int32_t dy(float fValue) const;
    float valueAt(int32_t iSeries, int32_t iIndex) const;
    static bool isDefined(float fValue);
    int32_t centreOf(int32_t iIndex)
    {
        const KitRect& r = pointRect(iIndex);
        return (r.Point1.X + r.Point2.X) / 2;
    }

    // The bands of a bar-like drawer: n = stop - start + 1 bands of
    // w = size.x / n pixels, the k-th centred at origin.x + w/2 + k*w and
    // (w - spacing)/2 wide on each side. PointRects of index i become
    // (centre - half, B.y + y1, centre + half, B.y + y2), where (y1, y2) is
    // what spans(value of i) gives. A band of one or two pixels would give
    // a half-width of 0 and a bar nobody sees (121 bands of 1/12 octave in
    // 350 pixels): its bar is the one pixel right of the centre.
    template <class Spans>
    void placeBands(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, KitPoint origin, KitPoint size,
                    int32_t iSpacing, Spans spans)
    {
        const int32_t n = iStopIndex - iStartIndex + 1;
        const int32_t w = size.X / n;
        const int32_t h = std::max((w - iSpacing) / 2, 0);
        const int32_t iRight = h > 0 ? h : std::min(w, 1);
        const int32_t iBottom = origin.Y + size.Y;
        for (int32_t k = 0; k < n; ++k)
        {
            const int32_t i = iStartIndex + k;
            const int32_t x = origin.X + w / 2 + k * w;
            const auto [y1, y2] = spans(valueAt(iSeries, i));
            pointRect(i) = EwNewRect(x - h, iBottom + y1, x + iRight, iBottom + y2);
        }
    }

    // Full clip height around x, halves truncated.
    static KitRect cursorBar(int32_t x, int32_t iWidth, KitRect clip);
    static void fillIfTall(GraphicsCanvas* pCanvas, KitRect clip, KitRect rect, KitColor color, bool bBlend);
    // The colour with its alpha scaled by a factor of 0..1, truncated.
    static KitColor withOpacity(KitColor color, float fOpacity);

    // The polyline of a series through x1, y1 of the entries start..stop: a
    // sub-path per run of defined values (numbered from 1),
    // stroked with round joins and caps.
    static void strokeRuns(GraphicsPath* pPath, ComponentsChartDrawerInterface* pDrawer, int32_t iSeries,
                           int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip, bool bBlend,
                           KitColor color, int32_t iWidth, bool bAntiAliased);
    // The dotted form: segments of entry i run from (x1, y1) to (x2, y2),
    // dashes of the dot bitmap's proportions along them, the dash rhythm
    // running on across segments. PointRects must hold the segments already.
    void drawDashes(ResourcesBitmap* pDotBitmap, int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex,
                    GraphicsCanvas* pCanvas, KitRect clip, KitColor color, int32_t iLineWidth, bool bAntiAliased);
    // Fills PointRects for the dotted form: P.x = origin.x + w/2 + k*w,
    // (P.x, B.y + dy(v_i), P.x + w, B.y + dy(v_i+1)).
    void placeSegments(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, KitPoint origin, KitPoint size,
                       int32_t iWidth);
};

