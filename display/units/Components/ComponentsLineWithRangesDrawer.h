#pragma once
// A series with the band around it as three lines. Like the area drawer
// (ComponentsAreaWithRangesDrawer) it ignores the series number it is
// called with and draws its provider's three series: lower bound 0, middle
// 1, upper bound 2. Opacity factors scale the alpha of a colour (0..1,
// truncated: 0.5 of 255 is 127).
//
// GUI thread only.

#include "Components/ComponentsChartDrawerInterface.h"

// Three lines, each solid or dotted, with its own colour, opacity and
// width; later series paint over earlier ones.
class ComponentsLineWithRangesDrawer : public ComponentsChartDrawerInterface
{
    KIT_CLASS(ComponentsLineWithRangesDrawer, ComponentsChartDrawerInterface, "Components::LineWithRangesDrawer")
public:
    ComponentsLineWithRangesDrawer();
    void Draw(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, GraphicsCanvas* pCanvas, KitRect clip,
              bool bBlend, int32_t iCursorIndex, KitPoint origin) override;
    int32_t getXPosFromIndex(int32_t iIndex) override;
    // One series; rewrites PointRects.
    void Drawline(int32_t iSeries, int32_t iStartIndex, int32_t iStopIndex, KitPoint origin, bool bDotted,
                  GraphicsCanvas* pCanvas, KitRect clip, bool bBlend, KitColor color, int32_t iWidth);

    KitRef<GraphicsPath> Path;
    KitPropRef<KitColor> Series2Color;
    KitPropRef<KitColor> Series0Color;
    KitRef<ResourcesBitmap> DotBitmap = KitLoadBitmap(ResDashForDottedLine);
    int32_t LineWidth = 4;
    int32_t CursorWidth = 4;
    int32_t Series2Width = 2;
    int32_t Series0Width = 2;
    float Opacity = 1.0f;
    float Series2Opacity = 1.0f;
    float Series0Opacity = 1.0f;
    bool Series0Dotted = false;
    bool Series2Dotted = false;
    bool Series1Dotted = false;
    bool AntiAliased = false;
};
