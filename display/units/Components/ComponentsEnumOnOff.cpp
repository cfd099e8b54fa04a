#include "Components/ComponentsEnumOnOff.h"

#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"

void ComponentsEnumOnOff::OnSetEnabled(bool bEnabled)
{
    ComponentsPushButton::OnSetEnabled(bEnabled);
    if (!bEnabled)
        OnSetSelected(false);
}

void ComponentsEnumOnOff::UpdateParameterData(KitObject* /*pSender*/)
{
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        OnSetSelected(pEnum->ID != 0);
}

void ComponentsEnumOnOff::onActivateFunction(KitObject* /*pSender*/)
{
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get()))
        pEnum->OnSetID(Selected ? 0 : 1);
}

void ComponentsEnumOnOff::UpdateViewState(uint32_t u32State)
{
    ComponentsPushButton::UpdateViewState(u32State);
    auto* pStyle = EwCastObject<ConfigsEnumSelectedItemConfigClass>(Appearance.get());
    if (!pStyle)
        return;
    const SConfigsButtonLook look = !(u32State & KitViewStateEnabled) ? pStyle->DisabledLook()
                                    : Selected                        ? pStyle->PressedLook()
                                                                      : pStyle->DefaultLook();
    Face.OnSetBitmap(look.pFace);
    Face.OnSetFrameNumber(look.iFrame);
    Face.OnSetColor(look.Tint);
    Caption.OnSetColor(look.Text);
    IconImage.OnSetColor(look.Text);
}

// The check box.

ComponentsCheckboxSelector::ComponentsCheckboxSelector()
{
    OnSetLabel(KitString("test"));
    OnSetIcon(KitLoadBitmap(ResCheckBox36));
    OnSetAppearance(EwGetAutoObject(ConfigsCheckboxButton));
}

void ComponentsCheckboxSelector::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    if (Label.IsEmpty())
        return;
    const KitRect icon = IconImage.Bounds;
    IconImage.OnSetBounds(
        EwNewRect(ICON_GAP, icon.Point1.Y, ICON_GAP + (icon.Point2.X - icon.Point1.X), icon.Point2.Y));
    const KitRect caption = Caption.Bounds;
    const int32_t x = IconImage.Bounds.Point2.X + ICON_GAP;
    Caption.OnSetBounds(EwNewRect(x, caption.Point1.Y, x + (caption.Point2.X - caption.Point1.X), caption.Point2.Y));
    Caption.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
}

void ComponentsCheckboxSelector::UpdateViewState(uint32_t u32State)
{
    // The push button's look is replaced: the box is the icon, not the face.
    ComponentsTouchControl::UpdateViewState(u32State);
    auto* pStyle = EwCastObject<ConfigsCheckboxButtonClass>(Appearance.get());
    if (!pStyle)
        return;
    if (pStyle->LabelFont && pStyle->LabelFont.get() != captionFont())
    {
        setCaptionFont(pStyle->LabelFont);
        RequestUpdate(KitViewStatePendingLayout);
    }
    Caption.OnSetScriptFont(pStyle->ScriptFont);
    KitColor tint;
    KitColor text;
    if (Selected)
    {
        IconImage.OnSetBitmap(pStyle->FacePressed);
        IconImage.OnSetFrameNumber(pStyle->FaceFramePressed);
        tint = pStyle->FaceTintPressed;
        text = pStyle->TextColorPressed;
    }
    else
    {
        IconImage.OnSetBitmap(pStyle->FaceDefault);
        IconImage.OnSetFrameNumber(pStyle->FaceFrameDefault);
        tint = pStyle->OnGetFaceTintDefault();
        text = pStyle->TextColorDefault;
    }
    if (!(u32State & KitViewStateEnabled))
    {
        tint = pStyle->OnGetFaceTintDisabled();
        text = pStyle->TextColorDisabled;
    }
    IconImage.OnSetColor(tint);
    Caption.OnSetColor(text);
}
