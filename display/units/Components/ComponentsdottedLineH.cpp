/*
 * Fits one wallpaper view to the group's size and hands colour changes on to it. OnSetColor
 * compares with the stored Color first, so setting the same colour again does nothing.
 */
#include "Components/ComponentsdottedLineH.h"

#include "Utils/UtilsColors.h"

ComponentsdottedLineH::ComponentsdottedLineH()
{
    OnSetBounds(EwNewRect(0, 0, 350, 10));
    Dots.OnSetBounds(EwNewRect(0, 0, 350, 40));
    Dots.OnSetBitmap(KitLoadBitmap(ResDottedLineH_Small));
    Dots.OnSetColor(EwGetVariantOfColor(ResColorItemDisabledBg));
    Color = EwGetVariantOfColor(ResColorBtnDisabledBg);
    Add(&Dots, 0);
}

void ComponentsdottedLineH::UpdateLayout(KitPoint size)
{
    Dots.OnSetBounds(KitRect{Dots.Bounds.Point1, size});
}

void ComponentsdottedLineH::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    Dots.OnSetColor(color);
}
