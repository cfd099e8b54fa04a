#pragma once
// The animated waiting indicator. ComponentsWatingDotParameter follows an
// EnumsE_OFF_ON parameter: shown and running while it is ON, hidden
// otherwise. ComponentsWatingDotProperty is switched by its owner through
// Animate instead.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

class ComponentsWatingDotParameter : public ComponentsGroup
{
    KIT_CLASS(ComponentsWatingDotParameter, ComponentsGroup, "Components::WatingDotParameter")
public:
    ComponentsWatingDotParameter();

    void UpdateLayout(KitPoint size) override;
    void UpdateParameterData(KitObject* pSender) override;

    ViewsImage Dot;
};

class ComponentsWatingDotProperty : public ComponentsWatingDotParameter
{
    KIT_CLASS(ComponentsWatingDotProperty, ComponentsWatingDotParameter, "Components::WatingDotProperty")
public:
    ComponentsWatingDotProperty();

    // Each stores a changed value only.
    void OnSetAnimate(bool bAnimate);
    void OnSetColor(KitColor color);

    bool Animate = false;
    KitColor Color;
};
