/*
 * Lays a one-letter text over the top-right quarter of an icon. The letter is the short enum text
 * of the bound mode and is renewed with each parameter update, while a view-state update only
 * renews its colour.
 */
#include "Components/ComponentsCursorIndicator.h"

#include "Enums/Enums.h"
#include "Utils/UtilsColors.h"


namespace
{
constexpr int32_t kModeManual = 1;
}  // namespace

ComponentsCursorIndicator::ComponentsCursorIndicator()
{
    OnSetBounds(EwNewRect(0, 0, 40, 40));
    Icon.OnSetBounds(EwNewRect(0, 0, 40, 40));
    Icon.OnSetBitmap(KitLoadBitmap(ResIcon_CursorMode));
    // The icon's pixels are a placeholder of full coverage: tinted dark, so
    // that the white letter stands out as on the drawn icon.
    Icon.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Letter.OnSetBounds(EwNewRect(20, 0, 40, 20));
    Letter.OnSetFont(KitLoadFont(ResFontT7));
    Letter.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    Letter.OnSetFormatString(KitString("M"));
    Letter.updateString(this);
    Add(&Icon, 0);
    Add(&Letter, 0);
}

void ComponentsCursorIndicator::UpdateParameterData(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData(pSender);
    KitString text;
    // Without a usable mode, a new enum object serves just to look up the text of ID 1, so both
    // cases take the letter from the same class.
    if (auto* pMode = EwCastObject<EnumsE_CURSOR_MODE>(Parameter.get()))
        text = pMode->GetTextShortByEnum(pMode->ID);
    else
        text = KitNew<EnumsE_CURSOR_MODE>()->GetTextShortByEnum(kModeManual);
    Letter.OnSetFormatString(text);
    Letter.updateString(this);
}

void ComponentsCursorIndicator::UpdateLayout(KitPoint size)
{
    Icon.OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    // A size of 40 by 40 gives 20, 0, 40, 20, as in the constructor.
    Letter.OnSetBounds(EwNewRect(size.X / 2, 0, size.X, size.Y / 2));
}

void ComponentsCursorIndicator::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    Letter.OnSetColor(EwGetVariantOfColor(ResColorBarText));
}
