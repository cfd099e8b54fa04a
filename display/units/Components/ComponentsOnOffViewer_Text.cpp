#include "Components/ComponentsOnOffViewer_Text.h"

#include "Components/ComponentsGenericToggleButton.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"

namespace
{
KitPropRef<KitColor> signalColor(bool bOn)
{
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    if (bOn)
        return KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetSignalBlue,
                                    &UtilsColorsHelperClass::OnSetSignalBlue);
    return KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetSignalAmber,
                                &UtilsColorsHelperClass::OnSetSignalAmber);
}
}  // namespace

ComponentsOnOffViewer_Text::ComponentsOnOffViewer_Text()
{
    OnSetBounds(EwNewRect(0, 0, 100, 30));
    Add(&Pill, 0);
    Text.OnSetWrapText(true);
    Text.OnSetFont(KitLoadFont(ResFontT5));
    Add(&Text, 0);
    Font = KitLoadFont(ResFontH1);
    // Only a viewer.
    OnSetEnabled(false);
}

bool ComponentsOnOffViewer_Text::ShownOn(uint32_t u32Mask, int32_t iValue)
{
    // A shift by 32 or more, or by a negative count, is no bit of the mask.
    return iValue >= 0 && iValue < 32 && ((u32Mask >> iValue) & 1u) != 0;
}

void ComponentsOnOffViewer_Text::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    Text.OnSetBounds(KitRect{Text.Bounds.Point1, {Text.Bounds.Point1.X + w, Text.Bounds.Point1.Y + h}});
    const KitRect pill = EwNewRect(0, (h - PillHeight) / 2, w, (h + PillHeight) / 2);
    Pill.OnSetBounds(pill);
    Pill.OnSetEdgeRadius((pill.Point2.Y - pill.Point1.Y) / 2);
}

void ComponentsOnOffViewer_Text::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    EwSignal(KitSlot(this, &ComponentsOnOffViewer_Text::UpdateParameterData), this);
}

void ComponentsOnOffViewer_Text::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    if (!pEnum)
        return;
    Text.OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    if (ComponentsGenericToggleButton::OnOffParameter(pEnum))
    {
        const bool bOn = pEnum->ID != 0;
        Text.OnSetFormatString(bOn ? OnText : OffText);
        Pill.OnSetColor(signalColor(bOn));
    }
    else
    {
        Text.OnSetFormatString(pEnum->GetValueAsString());
        Pill.OnSetColor(signalColor(ShownOn(EnumValuesToShowOn, pEnum->ID)));
    }
    if (OnValueShown)
        EwPostSignal(OnValueShown, this);
}

void ComponentsOnOffViewer_Text::OnSetOffText(const KitString& text)
{
    if (text != OffText)
        OffText = text;
}

void ComponentsOnOffViewer_Text::OnSetOnText(const KitString& text)
{
    if (text != OnText)
        OnText = text;
}

void ComponentsOnOffViewer_Text::OnSetFont(ResourcesFont* pFont)
{
    if (pFont == Font.get())
        return;
    Font = pFont;
    Text.OnSetFont(pFont);
}

void ComponentsOnOffViewer_Text::OnSetEnumValuesToShowOn(uint32_t u32Mask)
{
    if (u32Mask == EnumValuesToShowOn)
        return;
    EnumValuesToShowOn = u32Mask;
    UpdateParameterData(this);
}
