#pragma once
// A polyline of short dashes: the reference curve beside a result.
//
// GUI thread only.

#include "Components/ComponentsChartDrawerInterface.h"

// The same polyline as a chain of short dashes.
class ComponentsDottedLineChartDrawer : public ComponentsChartDrawerInterface
{
    KIT_CLASS(ComponentsDottedLineChartDrawer, ComponentsChartDrawerInterface, "Components::DottedLineChartDrawer")
public:
    ComponentsDottedLineChartDrawer();
    void Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
              bool bBlend, int32_t iCursorIndex, KitPoint origin) override;
    int32_t getXPosFromIndex(int32_t iIndex) override;

    KitRef<ResourcesBitmap> DotBitmap = KitLoadBitmap(ResDashForDottedLine);
    int32_t LineWidth = 4;
    int32_t CursorWidth = 4;
    bool AntiAliased = false;
};
