#pragma once
// The dotted horizontal line of the chart axis labels: a tiled bitmap. A kit
// group, not a widget: no parameters, no style, no conditions.
//
// GUI thread only.

#include "kit/Kit.h"

class ComponentsdottedLineH : public CoreGroup
{
    KIT_CLASS(ComponentsdottedLineH, CoreGroup, "Components::dottedLineH")
public:
    ComponentsdottedLineH();

    // The dots end at the size; they keep their origin. The group's own
    // layout does not run.
    void UpdateLayout(KitPoint size) override;

    void OnSetColor(KitColor color);

    ViewsWallpaper Dots;
    KitColor Color;
};
