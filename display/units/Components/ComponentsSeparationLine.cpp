/*
 * Keeps one line view across the width of the group and passes width and colour on to it, holding
 * a copy of both to skip unchanged values.
 */
#include "Components/ComponentsSeparationLine.h"

#include "Utils/UtilsColors.h"

ComponentsSeparationLine::ComponentsSeparationLine()
{
    OnSetBounds(EwNewRect(0, 0, 340, 30));
    Color = EwGetVariantOfColor(ResColorBtnDisabledBg);
    Line.OnSetColor(Color);
    Line.OnSetWidth(Width);
    Add(&Line, 0);
}

void ComponentsSeparationLine::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    // The halving drops a remainder: heights 30 and 31 both put the line at 15.
    Line.OnSetPoint1(KitPoint{0, size.Y / 2});
    Line.OnSetPoint2(KitPoint{size.X, size.Y / 2});
}

void ComponentsSeparationLine::OnSetWidth(int32_t iWidth)
{
    if (iWidth == Width)
        return;
    Width = iWidth;
    Line.OnSetWidth(iWidth);
}

void ComponentsSeparationLine::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    Line.OnSetColor(color);
}
