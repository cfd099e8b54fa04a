#pragma once
// One dash per value: the second series of a level spectrum, over its bars.
//
// GUI thread only.

#include "Components/ComponentsChartDrawerInterface.h"

// One short horizontal dash per value; the cursor's dash in the cursor
// colour.
class ComponentsDashChartDrawer : public ComponentsChartDrawerInterface
{
    KIT_CLASS(ComponentsDashChartDrawer, ComponentsChartDrawerInterface, "Components::DashChartDrawer")
public:
    ComponentsDashChartDrawer();
    void Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
              bool bBlend, int32_t iCursorIndex, KitPoint origin) override;
    int32_t getXPosFromIndex(int32_t iIndex) override;

    int32_t Spacing = 1;
    int32_t DashHeight = 3;
};
