#pragma once
// A solid polyline through a series: the sound-insulation result curve.
//
// GUI thread only.

#include "Components/ComponentsChartDrawerInterface.h"

// A solid polyline through the values; gaps where values are undefined.
class ComponentsLineChartDrawer : public ComponentsChartDrawerInterface
{
    KIT_CLASS(ComponentsLineChartDrawer, ComponentsChartDrawerInterface, "Components::LineChartDrawer")
public:
    ComponentsLineChartDrawer();
    void Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
              bool bBlend, int32_t iCursorIndex, KitPoint origin) override;
    int32_t getXPosFromIndex(int32_t iIndex) override;

    KitRef<GraphicsPath> Path;
    int32_t LineWidth = 4;
    int32_t CursorWidth = 4;
    bool InvertDirection = false;
    bool AntiAliased = false;
};
