#pragma once
// A curve of the level-versus-time history.
//
// GUI thread only.

#include "Components/ComponentsChartDrawerInterface.h"

// A level-versus-time polyline, its points spread proportionally over the
// width: X(i) = width * (i - start) / (stop - start) + 1. A defined point
// between undefined ones is a 2-pixel horizontal stroke.
class ComponentsTimelineChartDrawer : public ComponentsChartDrawerInterface
{
    KIT_CLASS(ComponentsTimelineChartDrawer, ComponentsChartDrawerInterface, "Components::TimelineChartDrawer")
public:
    ComponentsTimelineChartDrawer();
    void Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
              bool bBlend, int32_t iCursorIndex, KitPoint origin) override;
    int32_t getXPosFromIndex(int32_t iIndex) override;

    KitRef<GraphicsPath> Path;
    int32_t LineWidth = 4;
    int32_t CursorWidth = 4;
    bool AntiAliased = false;
    // The history runs from the right edge to the left.
    bool InvertDirection = false;
};
