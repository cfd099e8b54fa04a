/*
 * Shows an animated image while something is on and hides it otherwise, driven either by a
 * parameter's ID or by direct calls from the owner.
 */
#include "Components/ComponentsWatingDot.h"

#include "Enums/Enums.h"
#include "Utils/UtilsColors.h"

ComponentsWatingDotParameter::ComponentsWatingDotParameter()
{
    OnSetBounds(EwNewRect(0, 0, 80, 60));
    Dot.OnSetBounds(EwNewRect(0, 0, 50, 50));
    Dot.OnSetBitmap(KitLoadBitmap(ResWaitDot));
    Dot.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Dot.OnSetAnimated(true);
    Dot.ChangeViewState(0, KitViewStateVisible);
    Add(&Dot, 0);
}

void ComponentsWatingDotParameter::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    KitRect bounds = Dot.Bounds;
    // Only the far corner follows the size; the near corner stays where it was.
    bounds.Point2 = size;
    Dot.OnSetBounds(bounds);
}

void ComponentsWatingDotParameter::UpdateParameterData(KitObject* /*pSender*/)
{
    // Hidden first, so a missing parameter or one of another type leaves the dot hidden.
    Dot.ChangeViewState(0, KitViewStateVisible);
    auto* pOnOff = EwCastObject<EnumsE_OFF_ON>(Parameter.get());
    if (!pOnOff)
        return;
    const bool bOn = pOnOff->ID == 1;
    Dot.ChangeViewState(bOn ? KitViewStateVisible : 0, bOn ? 0 : KitViewStateVisible);
    Dot.OnSetAnimated(bOn);
}

ComponentsWatingDotProperty::ComponentsWatingDotProperty()
{
    // Runs after the base constructor, which hid the dot, and shows it again.
    Dot.OnSetFrameNumber(3);
    Dot.ChangeViewState(KitViewStateVisible, 0);
    // Takes over the colour set by the base, so OnSetColor() compares with what is really shown.
    Color = Dot.Color;
}

void ComponentsWatingDotProperty::OnSetAnimate(bool bAnimate)
{
    if (bAnimate == Animate)
        return;
    Animate = bAnimate;
    Dot.ChangeViewState(bAnimate ? KitViewStateVisible : 0, bAnimate ? 0 : KitViewStateVisible);
    Dot.OnSetAnimated(bAnimate);
}

void ComponentsWatingDotProperty::OnSetColor(KitColor color)
{
    if (color == Color)
        return;
    Color = color;
    Dot.OnSetColor(color);
}
