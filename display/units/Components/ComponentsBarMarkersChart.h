#pragma once
// Marker boxes between the limits of a tolerance record, behind the bars of
// a reverberation-time spectrum.
//
// GUI thread only.

#include "Components/ComponentsChartDrawerInterface.h"

// One box per band between series 0 and series 2 (the series argument is
// not looked at); an undefined limit lies on the bottom edge. No cursor.
class ComponentsBarMarkersChart : public ComponentsChartDrawerInterface
{
    KIT_CLASS(ComponentsBarMarkersChart, ComponentsChartDrawerInterface, "Components::BarMarkersChart")
public:
    ComponentsBarMarkersChart();
    void Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
              bool bBlend, int32_t iCursorIndex, KitPoint origin) override;
    int32_t getXPosFromIndex(int32_t iIndex) override;

    int32_t Spacing = 1;
};
