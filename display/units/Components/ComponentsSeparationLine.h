#pragma once
// A horizontal line through the middle of the widget, between groups of
// settings rows.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

class ComponentsSeparationLine : public ComponentsGroup
{
    KIT_CLASS(ComponentsSeparationLine, ComponentsGroup, "Components::SeparationLine")
public:
    ComponentsSeparationLine();

    void UpdateLayout(KitPoint size) override;

    void OnSetWidth(int32_t iWidth);
    void OnSetColor(KitColor color);

    ViewsLine Line;
    int32_t Width = 1;
    KitColor Color;
};
