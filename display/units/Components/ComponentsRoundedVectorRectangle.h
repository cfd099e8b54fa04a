#pragma once
// A rectangle with individually rounded corners, drawn as a vector path,
// filled or outlined, in a colour read through a property reference (so it
// follows the colour scheme) with an extra alpha factor. The face, outline
// or background of buttons, list items, sliders, badges, tooltips and
// popups.
//
// The path is built at layout: one sub-path of the four corners, top left,
// top right, bottom right, bottom left, a round corner an arc of 20 edges.
// An outline keeps its line inside the widget: the corners sit half the
// line width in. A square corner is the single point where its two edges
// meet, so outlined square corners keep both edges straight.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

class ComponentsRoundedVectorRectangle : public ComponentsGroup
{
    KIT_CLASS(ComponentsRoundedVectorRectangle, ComponentsGroup, "Components::RoundedVectorRectangle")
public:
    // Corner bits of Edges: a set bit makes that corner round.
    static constexpr int32_t EDGE_BOTTOM_LEFT = 0x01;
    static constexpr int32_t EDGE_TOP_LEFT = 0x02;
    static constexpr int32_t EDGE_TOP_RIGHT = 0x04;
    static constexpr int32_t EDGE_BOTTOM_RIGHT = 0x08;
    static constexpr int32_t ARC_EDGES = 20;

    ComponentsRoundedVectorRectangle();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    void OnSetColor(const KitPropRef<KitColor>& color);
    void OnSetEdgeRadius(int32_t iRadius);
    // The new corners show at the next layout.
    void OnSetEdges(int32_t iEdges);
    void OnSetWidth(int32_t iWidth);
    // Kept to 0.0 .. 1.0.
    void OnSetColorAlphaFactor(float fFactor);
    void OnSetFilled(bool bFilled);
    KitPropRef<KitColor> OnGetColor() const { return Color; }
    int32_t OnGetEdgeRadius() const { return EdgeRadius; }
    int32_t OnGetEdges() const { return Edges; }
    int32_t OnGetWidth() const { return Width; }
    float OnGetColorAlphaFactor() const { return ColorAlphaFactor; }
    bool OnGetFilled() const { return Filled; }

    // Hands the path to the view that draws it, in the colour as read now.
    void drawRectangle();

    ViewsFillPath FillView;
    ViewsStrokePath StrokeView;
    GraphicsPath Path;

private:
    KitPropRef<KitColor> Color;
    int32_t EdgeRadius = 8;
    int32_t Edges = EDGE_BOTTOM_LEFT | EDGE_TOP_LEFT | EDGE_TOP_RIGHT | EDGE_BOTTOM_RIGHT;
    int32_t Width = 0;
    float ColorAlphaFactor = 1.0f;
    bool Filled = true;
};
