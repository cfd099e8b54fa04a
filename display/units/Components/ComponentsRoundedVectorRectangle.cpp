/*
 * Draws one closed path through either a fill view or a stroke view. UpdateLayout builds the path
 * from size, radius, corner bits and line width, while drawRectangle decides which view holds it
 * and passes on colour and line width. The alpha factor is applied in UpdateViewState, so the
 * setters that touch the colour end in a view-state update.
 */
#include "Components/ComponentsRoundedVectorRectangle.h"

#include "Utils/UtilsColors.h"

#include <algorithm>

ComponentsRoundedVectorRectangle::ComponentsRoundedVectorRectangle()
{
    OnSetBounds(EwNewRect(0, 0, 200, 100));
    Add(&FillView, 0);
    // Replaced by Width as soon as drawRectangle draws an outline.
    StrokeView.OnSetWidth(16.0f);
    Add(&StrokeView, 0);
    Path.SetMaxNoOfSubPaths(1);
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    Color = KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorScreenBg, &UtilsColorsHelperClass::OnSetColorScreenBg);
    // Hands over the path while it is still empty; its corners come with the first layout.
    drawRectangle();
}

void ComponentsRoundedVectorRectangle::OnSetColor(const KitPropRef<KitColor>& color)
{
    if (color == Color)
        return;
    Color = color;
    drawRectangle();
}

void ComponentsRoundedVectorRectangle::OnSetEdgeRadius(int32_t iRadius)
{
    if (iRadius == EdgeRadius)
        return;
    EdgeRadius = iRadius;
    // The radius is part of the path's geometry, so a layout is needed and a redraw alone would
    // show the old corners.
    RequestUpdate(KitViewStatePendingLayout);
}

void ComponentsRoundedVectorRectangle::OnSetEdges(int32_t iEdges)
{
    if (iEdges == Edges)
        return;
    Edges = iEdges;
    // There is no owner until the widget is added to a group, and a hidden widget needs no
    // repaint.
    if (Owner() && HasState(KitViewStateVisible))
        Owner()->InvalidateArea(Bounds);
}

void ComponentsRoundedVectorRectangle::OnSetWidth(int32_t iWidth)
{
    if (iWidth == Width)
        return;
    Width = iWidth;
    drawRectangle();
}

void ComponentsRoundedVectorRectangle::OnSetColorAlphaFactor(float fFactor)
{
    // NaN is kept out as well: it compares false both ways.
    fFactor = fFactor >= 0.0f ? std::min(fFactor, 1.0f) : 0.0f;
    // Compared after the clamp, so 1.5 changes nothing when the factor is already 1.0.
    if (fFactor == ColorAlphaFactor)
        return;
    ColorAlphaFactor = fFactor;
    InvalidateViewState();
}

void ComponentsRoundedVectorRectangle::OnSetFilled(bool bFilled)
{
    if (bFilled == Filled)
        return;
    Filled = bFilled;
    drawRectangle();
}

void ComponentsRoundedVectorRectangle::drawRectangle()
{
    const KitColor color = Color.Get();
    if (Filled)
    {
        FillView.OnSetPath(&Path);
        FillView.OnSetColor(color);
        // The view not in use gives up the path, or fill and outline would both be drawn.
        StrokeView.OnSetPath(nullptr);
    }
    else
    {
        FillView.OnSetPath(nullptr);
        StrokeView.OnSetPath(&Path);
        StrokeView.OnSetWidth(static_cast<float>(Width));
        StrokeView.OnSetColor(color);
    }
    // The alpha factor goes on again at the view-state update.
    InvalidateViewState();
}

void ComponentsRoundedVectorRectangle::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const KitRect area{{0, 0}, size};
    FillView.OnSetBounds(area);
    StrokeView.OnSetBounds(area);

    const float w = static_cast<float>(size.X);
    const float h = static_cast<float>(size.Y);
    const float r = static_cast<float>(EdgeRadius);
    // Integer division: a width of 5 gives an inset of 2. Filled shapes use the inset too.
    const float d = static_cast<float>(Width / 2);
    struct SCorner
    {
        int32_t Bit;
        float RoundX, RoundY, SquareX, SquareY, From, To;
    };
    // Clockwise from the top left, since the path joins the corners in this order. At 200 by 100
    // with radius 8 and width 4, the first arc has its centre at 10, 10 and runs from 2, 10 to 10,
    // 2; the next is centred at 190, 10.
    const SCorner corners[] = {
        {EDGE_TOP_LEFT, r + d, r + d, d, d, -180.0f, -90.0f},
        {EDGE_TOP_RIGHT, w - r - d, r + d, w - d, d, -90.0f, 0.0f},
        {EDGE_BOTTOM_RIGHT, w - r - d, h - r - d, w - d, h - d, 0.0f, 90.0f},
        {EDGE_BOTTOM_LEFT, r + d, h - r - d, d, h - d, 90.0f, 180.0f},
    };
    // Four arcs of 20 edges take 80 of the 100, which leaves room for the straight edges between
    // them.
    Path.InitSubPath(0, 100);
    bool bFirst = true;
    for (const SCorner& c : corners)
    {
        if (Edges & c.Bit)
        {
            if (bFirst)
                Path.Begin(0, c.RoundX - r, c.RoundY);   // where the top-left arc starts
            Path.AddArc(0, c.RoundX, c.RoundY, r, r, c.From, c.To, ARC_EDGES);
        }
        else if (bFirst)
            Path.Begin(0, c.SquareX, c.SquareY);
        else
            Path.AddLine(0, c.SquareX, c.SquareY);
        // Only the first corner opens the sub-path, whether round or square; the later ones
        // continue from the point reached.
        bFirst = false;
    }
    Path.Close(0);
    // The views hold the same path object: setting it again redraws them.
    if (Filled)
        FillView.OnSetPath(&Path);
    else
        StrokeView.OnSetPath(&Path);
}

void ComponentsRoundedVectorRectangle::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    KitColor color = Color.Get();
    // Scales the colour's own alpha and drops the fraction: 255 at a factor of 0.5 gives 127. The
    // colour is read anew each time, so the factor does not build up over repeated updates.
    color.Alpha = static_cast<uint8_t>(static_cast<int32_t>(static_cast<float>(color.Alpha) * ColorAlphaFactor) & 0xFF);
    FillView.OnSetColor(color);
    StrokeView.OnSetColor(color);
}
