/*
 * Gives a push button a rounded outline that can be hollow, filled or hidden. The setters store a
 * changed value and pass it to Outline at once, except the frame colour, which goes through
 * InvalidateViewState and is applied in UpdateViewState. Both overrides call the base class first
 * and then set their own bounds, visibility and colours, so that these are the last to be applied.
 */
#include "Components/ComponentsCircleButton.h"

#include "Utils/UtilsColors.h"

#include <algorithm>

ComponentsCircleButton::ComponentsCircleButton()
{
    Face.ChangeViewState(0, KitViewStateVisible);
    Face.OnSetBounds(EwNewRect(0, 0, 140, 42));
    Outline.OnSetVisible(true);
    Outline.OnSetWidth(5);
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    Outline.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorWHITE, &UtilsColorsHelperClass::OnSetColorWHITE));
    FrameColor = KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetTextColorOnDarkBG,
                                      &UtilsColorsHelperClass::OnSetTextColorOnDarkBG);
}

void ComponentsCircleButton::OnSetFrameColor(const KitPropRef<KitColor>& color)
{
    if (color == FrameColor)
        return;
    FrameColor = color;
    InvalidateViewState();
}

void ComponentsCircleButton::OnSetFrameFilled(bool bFilled)
{
    if (bFilled == FrameFilled)
        return;
    FrameFilled = bFilled;
    Outline.OnSetFilled(bFilled);
}

void ComponentsCircleButton::OnSetRingVisible(bool bVisible)
{
    if (bVisible == RingVisible)
        return;
    RingVisible = bVisible;
    Outline.OnSetVisible(bVisible);
}

void ComponentsCircleButton::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    const KitRect outline = EwNewRect(INSET, INSET, size.X - INSET, size.Y - INSET);
    Outline.OnSetBounds(outline);
    const KitPoint s = KitRectSize(outline);
    // A button of 140 x 42 gets an outline of 130 x 32 and a radius of 32 / 2 - 1 = 15.
    Outline.OnSetEdgeRadius(std::min(s.X, s.Y) / 2 - 1);
}

void ComponentsCircleButton::UpdateViewState(uint32_t u32State)
{
    ComponentsPushButton::UpdateViewState(u32State);
    Outline.OnSetVisible(RingVisible);
    Face.ChangeViewState(0, KitViewStateVisible);
    if (u32State & KitViewStateEnabled)
    {
        Outline.OnSetColor(FrameColor);
        // A filled button has FrameColor behind the icon, so the icon needs IconColor to stand
        // out; an outlined one shares the ring's colour.
        IconImage.OnSetColor(FrameFilled ? IconColor : FrameColor.Get());
    }
    else
    {
        UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
        Outline.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorBtnDisabledBg,
                                                &UtilsColorsHelperClass::OnSetColorBtnDisabledBg));
        IconImage.OnSetColor(FrameFilled ? IconColor : pColors->OnGetColorBtnDisabledBg());
    }
}
