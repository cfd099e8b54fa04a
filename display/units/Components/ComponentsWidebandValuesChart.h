#pragma once
// The narrow chart beside the band chart of the spectrum views: the two
// wideband values of series 0 as bars and those of series 1 as short dashes,
// side by side, the one under the cursor marked. Its colours come from a
// bar-dash chart style; without one, or without a provider, it draws only
// its children. A cursor change shows with the next redraw, which the next
// record brings.
//
// GUI thread only.

#include "Components/ComponentsChart.h"

#include <cstdint>

class ComponentsWidebandValuesChart : public ComponentsChart
{
    KIT_CLASS(ComponentsWidebandValuesChart, ComponentsChart, "Components::WidebandValuesChart")
public:
    // A wideband value from here on is none.
    static constexpr float NO_BAR_FROM = 200.0f;

    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    // The cursor position (an int32 parameter); stored only.
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetCursorPos(int32_t iPosition) { CursorPos = iPosition; }

    // Pixels between the two bars and between the two dashes.
    int32_t Spacing = 6;
    int32_t DashHeight = 3;
    bool ShowCursor = true;
    // The band chart's cursor: -1 - j selects wideband value j.
    int32_t CursorPos = 0;
    // The geometry of the last drawing, in canvas coordinates.
    float PixelScale = 0.0f;
    KitRect BarRects[2] = {};
    KitRect DashRects[2] = {};
};
