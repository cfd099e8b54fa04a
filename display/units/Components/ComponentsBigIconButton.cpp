#include "Components/ComponentsBigIconButton.h"

#include "Configs/ConfigsStyles.h"

ComponentsBigIconButton::ComponentsBigIconButton()
{
    OnSetBounds(EwNewRect(0, 0, 200, 200));
    Face.ChangeViewState(0, KitViewStateVisible);
    OnSetLabel(KitString("Text"));
    Outline.OnSetEdgeRadius(8);
    Outline.OnSetWidth(5);
    // In front of the icon and the caption.
    RestackTop(&Outline);
    setCaptionFont(KitLoadFont(ResFontH3));
}

void ComponentsBigIconButton::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    if (Label.IsEmpty() || !Icon)
    {
        Outline.OnSetBounds(EwNewRect(0, 0, w, h));
        IconImage.OnSetBounds(EwNewRect(0, 0, w, h));
        Caption.OnSetBounds(EwNewRect(0, 0, w, h));
    }
    else
    {
        const KitRect square = EwNewRect((w - SQUARE) / 2, 0, (w + SQUARE) / 2, SQUARE);
        Outline.OnSetBounds(square);
        const KitPoint icon = Icon->FrameSize;
        const int32_t cx = (square.Point1.X + square.Point2.X) / 2;
        const int32_t cy = (square.Point1.Y + square.Point2.Y) / 2;
        IconImage.OnSetBounds(EwNewRect(cx - icon.X / 2, cy - icon.Y / 2, cx + icon.X / 2, cy + icon.Y / 2));
        const int32_t top = square.Point2.Y + CAPTION_GAP;
        ResourcesFont* pFont = captionFont();
        Caption.OnSetBounds(EwNewRect(0, top, w, top + (pFont ? pFont->Ascent + pFont->Descent : 0)));
    }
    TouchHandler.SetArea(EwNewRect(0, 0, w, h));
}

void ComponentsBigIconButton::UpdateViewState(uint32_t u32State)
{
    ComponentsPushButton::UpdateViewState(u32State);
    auto* pStyle = EwCastObject<ConfigsPushButtonConfigClass>(Appearance.get());
    if (!pStyle)
        return;
    if (u32State & KitViewStateEnabled)
        Outline.OnSetColor(KitPropRef<KitColor>(pStyle, &ConfigsPushButtonConfigClass::OnGetFaceTintDefault,
                                                &ConfigsPushButtonConfigClass::OnSetFaceTintDefault));
    else
        Outline.OnSetColor(KitPropRef<KitColor>(pStyle, &ConfigsPushButtonConfigClass::OnGetFaceTintDisabled,
                                                &ConfigsPushButtonConfigClass::OnSetFaceTintDisabled));
    Outline.OnSetVisible(true);
}
