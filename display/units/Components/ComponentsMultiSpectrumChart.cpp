/*
 * Draws a window of spectrum values through exchangeable drawers, with an optional background
 * series and a cursor, and converts between pixels, indices and values for labels. Drawers hold
 * references to the chart's provider, scale and size, so updateScale has to run whenever range,
 * style or layout changes. Changes to the window or layout signal ArrayFilled, and Draw posts it
 * again after a window change, once the new window has been drawn.
 */
#include "Components/ComponentsMultiSpectrumChart.h"

#include "Components/ComponentsChartDataProvider.h"
#include "Components/ComponentsChartDrawerInterface.h"
#include "Components/ComponentsChartLabels.h"
#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"

#include <cmath>

ComponentsMultiSpectrumChart::ComponentsMultiSpectrumChart()
{
    OnSetAppearance(EwGetAutoObject(ConfigsChartDefaultConfig));
}

// Gives the drawer references instead of copies, so a later change of scale or minimum reaches it
// without binding again. The flag only selects which provider the drawer reads; scale, size and
// minimum are shared by background and series.
void ComponentsMultiSpectrumChart::bind(ComponentsChartDrawerInterface* pDrawer, bool bBackground)
{
    using Self = ComponentsMultiSpectrumChart;
    pDrawer->DataProvider = bBackground ? KitPropRef<KitObject*>(chart(), &ComponentsChart::OnGetBackgroundDataProvider)
                                        : KitPropRef<KitObject*>(chart(), &ComponentsChart::OnGetDataProvider);
    pDrawer->PixelPerValue = KitPropRef<float>(this, &Self::OnGetPixelPerValue, &Self::OnSetPixelPerValue);
    pDrawer->DrawingSize = KitPropRef<KitPoint>(this, &Self::OnGetDrawingSize, &Self::OnSetDrawingSize);
    pDrawer->MinValue = KitPropRef<float>(chart(), &ComponentsChart::OnGetMinValue);
}

void ComponentsMultiSpectrumChart::OnSetChartDrawer1(ComponentsChartDrawerInterface* pDrawer)
{
    if (pDrawer == ChartDrawer1.get())
        return;
    ChartDrawer1 = pDrawer;
    if (pDrawer)
        bind(pDrawer, false);
}

void ComponentsMultiSpectrumChart::OnSetChartDrawer2(ComponentsChartDrawerInterface* pDrawer)
{
    if (pDrawer == ChartDrawer2.get())
        return;
    ChartDrawer2 = pDrawer;
    if (pDrawer)
        bind(pDrawer, false);
}

void ComponentsMultiSpectrumChart::OnSetBackgroundChartDrawer(ComponentsChartDrawerInterface* pDrawer)
{
    if (pDrawer == BackgroundChartDrawer.get())
        return;
    BackgroundChartDrawer = pDrawer;
    if (pDrawer)
        bind(pDrawer, true);
}

void ComponentsMultiSpectrumChart::OnSetDataProvider(ComponentsChartDataProvider* pProvider)
{
    if (pProvider == DataProvider.get())
        return;
    ComponentsChart::OnSetDataProvider(pProvider);
    // The background drawer is left out because it reads the background provider, which does not
    // change here.
    for (ComponentsChartDrawerInterface* pDrawer : {ChartDrawer1.get(), ChartDrawer2.get(), ChartDrawer3.get()})
        if (pDrawer)
            pDrawer->DataProvider = KitPropRef<KitObject*>(chart(), &ComponentsChart::OnGetDataProvider);
}

// Listeners are told at once, but positions from getXPosFromIndex also depend on what Draw last
// did. WindowChanged therefore asks Draw to announce the window a second time.
void ComponentsMultiSpectrumChart::setIndex(int32_t& iStored, int32_t iIndex)
{
    if (iIndex == iStored)
        return;
    iStored = iIndex;
    EwSignal(ArrayFilled, this);
    WindowChanged = true;
}

void ComponentsMultiSpectrumChart::OnSetStartIndex(int32_t iIndex)
{
    setIndex(StartIndex, iIndex);
}

void ComponentsMultiSpectrumChart::OnSetStopIndex(int32_t iIndex)
{
    setIndex(StopIndex, iIndex);
}

// The cursor does not affect the window or the scale, so a redraw is enough and ArrayFilled is not
// signalled.
void ComponentsMultiSpectrumChart::OnSetCursorPos(int32_t iIndex)
{
    if (iIndex == CursorPos)
        return;
    CursorPos = iIndex;
    updateChartArea(this);
}

void ComponentsMultiSpectrumChart::UpdateParameterData(KitObject*)
{
    if (auto* pPosition = EwCastObject<ParameterTypeInt32>(Parameter.get()))
        OnSetCursorPos(pPosition->Value);
}

void ComponentsMultiSpectrumChart::OnSetMaxValue(float fValue)
{
    ComponentsChart::OnSetMaxValue(fValue);
    // Equal limits would divide by zero in updateScale, so the previous scale stays until the
    // limits differ. This lets minimum and maximum be set one after the other, even if they match
    // for a moment.
    if (MaxValue != MinValue)
        updateScale();
}

void ComponentsMultiSpectrumChart::OnSetMinValue(float fValue)
{
    ComponentsChart::OnSetMinValue(fValue);
    if (MaxValue != MinValue)
        updateScale();
}

void ComponentsMultiSpectrumChart::OnSetAppearance(ComponentsWidgetConfig* pAppearance)
{
    ComponentsChart::OnSetAppearance(pAppearance);
    if (MaxValue != MinValue)
        updateScale();
}

// The scale is derived in updateScale alone, so a write through a drawer's reference ends in an
// exception.
void ComponentsMultiSpectrumChart::OnSetPixelPerValue(float)
{
    EwThrow("Cannot set PixelPerValue manually");
}

void ComponentsMultiSpectrumChart::OnSetDrawingSize(KitPoint)
{
    EwThrow("Cannot set BoundSize manually");
}

// Takes the padding off both sides and spreads the value range over the height that is left. With
// a height of 200, PaddingY 10 and values from 0 to 90, the scale is 180 / 90 = 2 pixels per unit.
void ComponentsMultiSpectrumChart::updateScale()
{
    DrawingOrigin = Bounds.Point1;
    DrawingSize = KitRectSize(Bounds);
    // Cleared first, so that without a chart style the scale is 0 and not one left from an earlier
    // style.
    PixelPerValue = 0.0f;
    auto* pStyle = EwCastObject<ConfigsChartConfig>(Appearance.get());
    if (!pStyle)
        return;
    const int32_t px = pStyle->PaddingX, py = pStyle->PaddingY;
    DrawingOrigin = KitPoint{DrawingOrigin.X + px, DrawingOrigin.Y + py};
    DrawingSize = KitPoint{DrawingSize.X - 2 * px, DrawingSize.Y - 2 * py};
    // A NaN or infinite range leaves no scale: the drawers would turn it
    // into offsets that mean nothing.
    const float fScale = static_cast<float>(DrawingSize.Y) / (MaxValue - MinValue);
    PixelPerValue = std::isfinite(fScale) ? fScale : 0.0f;
}

void ComponentsMultiSpectrumChart::UpdateLayout(KitPoint size)
{
    ComponentsChart::UpdateLayout(size);
    if (MaxValue != MinValue)
        updateScale();
    EwSignal(ArrayFilled, this);
}

void ComponentsMultiSpectrumChart::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity,
                                        bool bBlend)
{
    ComponentsChart::Draw(pCanvas, clip, offset, iOpacity, bBlend);
    // Stored ahead of the early returns, so getXPosFromIndex works with the current offset even
    // when nothing gets drawn.
    LastDrawOffset = offset;
    if (StopIndex - StartIndex <= 0)
        return;
    // The drawers stay inside the chart, as the kit keeps a group's
    // children inside it: the cursor line runs over the clip's height.
    const KitRect area = KitIntersectRect(clip, KitMoveRect(Bounds, offset));
    if (KitIsRectEmpty(area))
        return;
    clip = area;
    const bool bBlended = bBlend && HasState(KitViewStateAlphaBlended);
    const KitPoint origin{DrawingOrigin.X + offset.X, DrawingOrigin.Y + offset.Y};
    // Drawn before the series so that they lie on top of it. It depends only on its own provider,
    // so it appears without series data too.
    if (BackgroundChartDrawer && BackgroundDataProvider)
        BackgroundChartDrawer->Draw(0, StartIndex, StopIndex, pCanvas, clip, bBlended, CursorPos, origin);
    if (DataProvider)
    {
        // A record that claims more values than its series hold, or none.
        if (DataProvider->GetNoOfData() < DataProvider->NumValidValues())
            return;
        int32_t iSeries = 0;
        for (ComponentsChartDrawerInterface* pDrawer : {ChartDrawer1.get(), ChartDrawer2.get(), ChartDrawer3.get()})
        {
            if (pDrawer)
                pDrawer->Draw(iSeries, StartIndex, StopIndex, pCanvas, clip, bBlended, CursorPos, origin);
            // Counts slots, not drawers: with ChartDrawer2 empty, ChartDrawer3 still draws series
            // 2.
            ++iSeries;
        }
    }
    // Reached only when no early return was taken, so the flag survives a skipped drawing and the
    // announcement follows with the next complete one. Posting keeps the listeners out of the
    // drawing pass.
    if (WindowChanged)
    {
        WindowChanged = false;
        EwPostSignal(ArrayFilled, this);
    }
}

// Gives the position relative to the chart by taking off the offset of the last drawing. The first
// drawer with a positive result wins; otherwise the last one's result is returned, or 0 without
// drawers. Both window ends are valid, and an index outside them gives 0.
int32_t ComponentsMultiSpectrumChart::getXPosFromIndex(int32_t iIndex)
{
    if (iIndex < StartIndex || iIndex > StopIndex)
        return 0;
    int32_t iResult = 0;
    for (ComponentsChartDrawerInterface* pDrawer :
         {ChartDrawer1.get(), ChartDrawer2.get(), ChartDrawer3.get(), BackgroundChartDrawer.get()})
    {
        if (!pDrawer)
            continue;
        iResult = pDrawer->getXPosFromIndex(iIndex) - LastDrawOffset.X;
        if (iResult > 0)
            return iResult;
    }
    return iResult;
}

// Rounds to the nearest multiple of MinResolution above MinValue, with iPos counted in pixels from
// the minimum. With MinValue 20, MinResolution 0.5 and 4 pixels per unit, a step is 2 pixels, so
// iPos 7 gives 3.5 steps, rounded to 4, and the value 22.
float ComponentsMultiSpectrumChart::getValueFromPos(int32_t iPos)
{
    const float fSteps = static_cast<float>(iPos) / (MinResolution * PixelPerValue);
    return MinValue + MinResolution * std::floor(fSteps + 0.5f);
}

// The last line is labelled with MinValue wherever it lies; the others get the value at their
// middle, measured up from the chart's bottom edge. With the bottom at 200, a line at 100, 2
// pixels per unit, MinResolution 1 and MinValue 0, the label is 50.
void ComponentsMultiSpectrumChart::labelLevelLines(std::span<ComponentsYLabel_FullLine> lines, int32_t iDecimals)
{
    if (lines.empty())
        return;
    lines.back().OnSetString(EwNewStringFloat(MinValue, 0, iDecimals));
    const float fUnit = MinResolution * PixelPerValue;
    const int32_t iBottom = Bounds.Point2.Y;
    for (ComponentsYLabel_FullLine& grid : lines.first(lines.size() - 1))
    {
        const int32_t y = (grid.Bounds.Point1.Y + grid.Bounds.Point2.Y) / 2;
        // A scale of 0 or below yields NAN, which the next step turns into an empty label in place
        // of a meaningless number.
        const float fSteps = fUnit > 0.0f ? std::round(static_cast<float>(iBottom - y) / fUnit) : NAN;
        grid.OnSetString(std::isfinite(fSteps) ? EwNewStringFloat(MinValue + MinResolution * fSteps, 0, iDecimals)
                                               : KitString());
    }
}
