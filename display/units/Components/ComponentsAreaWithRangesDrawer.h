#pragma once
// The bands between the three series of a provider (0 lower bound, 1
// middle, 2 upper bound), filled, whatever series number is asked for.
// Opacity factors scale the alpha of a colour (0..1, truncated).
//
// GUI thread only.

#include "Components/ComponentsChartDrawerInterface.h"

// The band between series 0 and 1 and the band between 1 and 2, filled;
// a polygon per run of indices where both of its series are defined.
class ComponentsAreaWithRangesDrawer : public ComponentsChartDrawerInterface
{
    KIT_CLASS(ComponentsAreaWithRangesDrawer, ComponentsChartDrawerInterface, "Components::AreaWithRangesDrawer")
public:
    ComponentsAreaWithRangesDrawer();
    void Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
              bool bBlend, int32_t iCursorIndex, KitPoint origin) override;
    int32_t getXPosFromIndex(int32_t iIndex) override;
    void DrawArea(int32_t iLowerSeries, int32_t iUpperSeries, int32_t iStartIndex, int32_t iStopIndex, KitPoint origin,
                  GraphicsCanvas* pCanvas, KitRect clip, bool bBlend, KitColor color);

    KitRef<GraphicsPath> Path;
    KitPropRef<KitColor> LowerAreaColor;
    float Opacity = 1.0f;
    float LowerAreaOpacity = 1.0f;
    int32_t CursorWidth = 4;
    bool AntiAliased = false;
};
