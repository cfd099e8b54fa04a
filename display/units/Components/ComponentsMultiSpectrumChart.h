#pragma once
// The band chart: hands a window of indices (StartIndex to StopIndex, both
// drawn) of up to three data series and one background series to its
// drawers, keeps the pixel scale they read, and tells its owner through
// ArrayFilled when the window changed, so that the owner re-places its axis
// labels from the positions of the next drawing. The spectrum views use it
// for bands, the time history for time slots.
//
// The drawers read the chart's scale, drawing size, minimum and provider
// through references bound here, never copies. Setting the scale or the
// drawing size from outside halts the program. Owners keep StopIndex below
// the drawers' 512 entries.
//
// GUI thread only.

#include "Components/ComponentsChart.h"

#include <cstdint>
#include <span>

class ComponentsChartDrawerInterface;
class ComponentsYLabel_FullLine;

class ComponentsMultiSpectrumChart : public ComponentsChart
{
    KIT_CLASS(ComponentsMultiSpectrumChart, ComponentsChart, "Components::MultiSpectrumChart")
public:
    ComponentsMultiSpectrumChart();

    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void UpdateLayout(KitPoint size) override;
    void OnSetAppearance(ComponentsWidgetConfig* pAppearance) override;
    // The cursor position (an int32 parameter); only a change redraws.
    void UpdateParameterData(KitObject* pSender) override;
    // Store and redraw when changed; the scale follows whenever the range
    // is not empty.
    void OnSetMaxValue(float fValue) override;
    void OnSetMinValue(float fValue) override;
    void OnSetDataProvider(ComponentsChartDataProvider* pProvider) override;

    void OnSetChartDrawer1(ComponentsChartDrawerInterface* pDrawer);
    void OnSetChartDrawer2(ComponentsChartDrawerInterface* pDrawer);
    void OnSetBackgroundChartDrawer(ComponentsChartDrawerInterface* pDrawer);
    // A change signals ArrayFilled at once and once more after the next
    // complete drawing.
    void OnSetStartIndex(int32_t iIndex);
    void OnSetStopIndex(int32_t iIndex);
    void OnSetCursorPos(int32_t iIndex);
    void OnSetArrayFilled(const KitSlot& slot) { ArrayFilled = slot; }

    float OnGetPixelPerValue() { return PixelPerValue; }
    KitPoint OnGetDrawingSize() { return DrawingSize; }
    // Both halt: the scale belongs to the chart.
    void OnSetPixelPerValue(float fValue);
    void OnSetDrawingSize(KitPoint size);

    // The x of an index in the parent's coordinates after the last drawing;
    // 0 outside the window, at most 0 before the first drawing.
    int32_t getXPosFromIndex(int32_t iIndex);
    // The value pos pixels above the area's bottom, in steps of
    // MinResolution.
    float getValueFromPos(int32_t iPos);
    // The numbers of a level axis's labelled grid lines, top one first, with
    // iDecimals decimals: the bottom one the minimum, each other one the
    // value at its middle, rounded to whole steps of MinResolution; none
    // while there is no scale (no style, or an empty range).
    void labelLevelLines(std::span<ComponentsYLabel_FullLine> lines, int32_t iDecimals);

    KitRef<ComponentsChartDrawerInterface> ChartDrawer1;
    KitRef<ComponentsChartDrawerInterface> ChartDrawer2;
    KitRef<ComponentsChartDrawerInterface> ChartDrawer3;
    KitRef<ComponentsChartDrawerInterface> BackgroundChartDrawer;
    KitSlot ArrayFilled;
    int32_t StartIndex = 9;
    int32_t StopIndex = 32;
    int32_t CursorPos = 0;
    float PixelPerValue = 0.0f;
    KitPoint DrawingSize;
    KitPoint DrawingOrigin;
    KitPoint LastDrawOffset;
    bool WindowChanged = false;

private:
    ComponentsChart* chart() { return this; }
    void updateScale();
    void bind(ComponentsChartDrawerInterface* pDrawer, bool bBackground);
    void setIndex(int32_t& iStored, int32_t iIndex);
};
