#pragma once
// Bars of a spectrum: the level meter's and the reverberation time's.
//
// GUI thread only.

#include "Components/ComponentsChartDrawerInterface.h"

// One bar per band from the bottom edge up to the value; the cursor band in
// the cursor colour over a 2-pixel full-height line.
class ComponentsBarChartDrawer : public ComponentsChartDrawerInterface
{
    KIT_CLASS(ComponentsBarChartDrawer, ComponentsChartDrawerInterface, "Components::BarChartDrawer")
public:
    ComponentsBarChartDrawer();
    void Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
              bool bBlend, int32_t iCursorIndex, KitPoint origin) override;
    int32_t getXPosFromIndex(int32_t iIndex) override;

    int32_t Spacing = 1;
};
