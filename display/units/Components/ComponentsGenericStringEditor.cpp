#include "Components/ComponentsGenericStringEditor.h"

#include "Configs/ConfigsStyles.h"
#include "Strings/Strings.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsMeasValueHelper.h"
#include "Utils/UtilsPopup.h"

namespace
{
ConfigsPushButtonConfigClass* pushButtonStyle(ComponentsWidgetConfig* pStyle)
{
    return EwCastObject<ConfigsPushButtonConfigClass>(pStyle);
}

void openPopup(int32_t iPopup)
{
    // 0 is the popup enumeration's DEFAULT: no popup.
    if (iPopup > 0 && iPopup <= 0xFFFF)
        EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(static_cast<uint16_t>(iPopup));
}

// The caption of a field-like button sits one step behind its icon and in
// front of the face, so that the face never covers the text.
void restackFieldParts(ComponentsPushButton* pButton)
{
    pButton->Restack(&pButton->IconImage, -1);
    pButton->Restack(&pButton->Caption, -1);
}

void insetCaption(ComponentsPushButton* pButton, int32_t iInset, KitPoint size, bool bFullHeight)
{
    const KitRect kept = pButton->Caption.Bounds;
    pButton->Caption.OnSetBounds(bFullHeight ? EwNewRect(iInset, 0, size.X - iInset, size.Y)
                                             : EwNewRect(iInset, kept.Point1.Y, size.X - iInset, kept.Point2.Y));
}
}  // namespace

// ComponentsGenericStringEditor

ComponentsGenericStringEditor::ComponentsGenericStringEditor()
{
    Caption.OnSetBounds(EwNewRect(20, 0, 145, 48));
    OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    // An overlong value scrolls; script markers show as typed.
    Caption.OnSetScrolling(true);
    Caption.OnSetSubscriptAccepted(false);
    restackFieldParts(this);
    OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
}

void ComponentsGenericStringEditor::OnSetReadOnly(bool bReadOnly)
{
    if (bReadOnly == ReadOnly)
        return;
    ReadOnly = bReadOnly;
    InvalidateViewState();
}

void ComponentsGenericStringEditor::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pText = EwCastObject<StructsS_STRING>(Parameter.get());
    if (!pText)
        return;
    OnSetLabel(pText->String);
    EwSignal(OnValueShown, this);
}

bool ComponentsGenericStringEditor::touchMayOpen()
{
    return TouchHandler.Inside && !TouchHandler.AutoDeflected && HasState(KitViewStateEnabled) && !ReadOnly;
}

void ComponentsGenericStringEditor::onReleaseTouch(KitObject* pSender)
{
    ComponentsPushButton::onReleaseTouch(pSender);
    if (longPressDone)
    {
        longPressDone = false;
        return;
    }
    if (touchMayOpen())
        openPopup(TapPopup);
}

void ComponentsGenericStringEditor::onLongPress(KitObject* pSender)
{
    ComponentsPushButton::onLongPress(pSender);
    if (!touchMayOpen())
        return;
    longPressDone = true;
    openPopup(LongPressPopup);
}

void ComponentsGenericStringEditor::UpdateViewState(uint32_t u32State)
{
    ComponentsPushButton::UpdateViewState(u32State);
    // The push button's look sets the outline each time, the face never.
    if (!ReadOnly)
    {
        Face.ChangeViewState(KitViewStateVisible, 0);
        return;
    }
    Face.ChangeViewState(0, KitViewStateVisible);
    Outline.OnSetVisible(false);
}

void ComponentsGenericStringEditor::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    insetCaption(this, CAPTION_INSET, size, false);
}

// ComponentsEditableTextFieldPassword

void ComponentsEditableTextFieldPassword::OnSetPasswordSetted(bool bSet)
{
    if (bSet == PasswordSetted)
        return;
    PasswordSetted = bSet;
    InvalidateViewState();
}

void ComponentsEditableTextFieldPassword::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    if (auto* pText = EwCastObject<StructsS_STRING>(Parameter.get()))
    {
        // The stored text goes no further than this test.
        const bool bSet = !pText->String.IsEmpty();
        OnSetPasswordSetted(bSet);
        OnSetLabel(bSet ? KitString(u"****") : StringsTXT_PASSWORD_SET.Get());
    }
    InvalidateViewState();
}

void ComponentsEditableTextFieldPassword::UpdateViewState(uint32_t u32State)
{
    ComponentsGenericStringEditor::UpdateViewState(u32State);
    ConfigsPushButtonConfigClass* pStyle = pushButtonStyle(Appearance);
    if (!pStyle)
        return;
    // An unset password stands out.
    Caption.OnSetColor(PasswordSetted ? pStyle->TextColorDefault : EwGetVariantOfColor(ResSignalRed));
}

// ComponentsGenericFloatParameterEditor

ComponentsGenericFloatParameterEditor::ComponentsGenericFloatParameterEditor()
{
    OnSetBounds(EwNewRect(0, 0, 180, 40));
    OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    restackFieldParts(this);
    OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
}

void ComponentsGenericFloatParameterEditor::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    // Not a float, or NaN: the not-defined text. Through the label, which
    // the caption composes its text from.
    OnSetLabel(EwGetAutoObject(UtilsValueHelper)->GetValueFromFloatParameter(Parameter, false));
}

void ComponentsGenericFloatParameterEditor::UpdateViewState(uint32_t u32State)
{
    ComponentsPushButton::UpdateViewState(u32State);
    ConfigsPushButtonConfigClass* pStyle = pushButtonStyle(Appearance);
    if (!pStyle)
        return;
    Caption.OnSetColor((u32State & KitViewStateEnabled) ? pStyle->TextColorDefault : pStyle->TextColorDisabled);
}

void ComponentsGenericFloatParameterEditor::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    insetCaption(this, CAPTION_INSET, size, true);
}

// ComponentsGenericMeasValEditor

ComponentsGenericMeasValEditor::ComponentsGenericMeasValEditor()
{
    OnSetBounds(EwNewRect(0, 0, 180, 50));
    OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    setCaptionFont(KitLoadFont(ResFontT5));
    restackFieldParts(this);
    OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
}

void ComponentsGenericMeasValEditor::OnSetDisplayUnit(bool bDisplayUnit)
{
    if (bDisplayUnit == DisplayUnit)
        return;
    DisplayUnit = bDisplayUnit;
    EwPostSignal(KitSlot(static_cast<ComponentsGroup*>(this), &ComponentsGroup::UpdateParameterData), this);
}

void ComponentsGenericMeasValEditor::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    const int32_t iUnit = Parameter ? Parameter->GetUnit() : 0;
    UnitsCUnits* pUnits = EwGetAutoObject(UnitsUnits);
    const int8_t i8Digits = pUnits->GetDigitsByUnit(iUnit);
    const int8_t i8Decimals = pUnits->GetDecimalsByUnit(iUnit);
    UtilsMeasValueHelper* pHelper = EwGetAutoObject(UtilsValueHelper);
    // The helpers give the not-defined text (and a trace) for an object
    // that is no measured value.
    OnSetLabel(DisplayUnit ? pHelper->getValueFromMeasValue(Parameter, iUnit, i8Digits, i8Decimals, true)
                           : pHelper->getValueFromMeasValue_NoUnit(Parameter, i8Digits, i8Decimals, true));
}

void ComponentsGenericMeasValEditor::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    insetCaption(this, CAPTION_INSET, size, true);
}

// ComponentsHyperLinkOpenPopup

ComponentsHyperLinkOpenPopup::ComponentsHyperLinkOpenPopup()
{
    OnSetBounds(EwNewRect(0, 0, 90, 50));

    BottomLine.OnSetPoint1(KitPoint{0, 40});
    BottomLine.OnSetPoint2(KitPoint{90, 40});
    BottomLine.OnSetWidth(1);
    BottomLine.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Add(&BottomLine, 0);

    Button.OnSetBounds(EwNewRect(0, 0, 90, 50));
    Button.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    Button.OnSetAlignment(Alignment);
    Button.OnActivate = KitSlot(this, &ComponentsHyperLinkOpenPopup::onPress);
    Add(&Button, 0);
}

void ComponentsHyperLinkOpenPopup::OnSetTextToShow(const KitString& text)
{
    if (text == TextToShow)
        return;
    TextToShow = text;
    Button.OnSetLabel(text);
}

void ComponentsHyperLinkOpenPopup::OnSetAlignment(int32_t iAlignment)
{
    if (iAlignment == Alignment)
        return;
    Alignment = iAlignment;
    Button.OnSetAlignment(iAlignment);
}

void ComponentsHyperLinkOpenPopup::OnSetShowBottomLine(bool bShow)
{
    if (bShow == ShowBottomLine)
        return;
    ShowBottomLine = bShow;
    if (bShow)
        BottomLine.ChangeViewState(KitViewStateVisible, 0);
    else
        BottomLine.ChangeViewState(0, KitViewStateVisible);
}

void ComponentsHyperLinkOpenPopup::OnSetTextVertical(bool bVertical)
{
    if (bVertical == TextVertical)
        return;
    TextVertical = bVertical;
    Button.OnSetTextDirectionVertical(bVertical);
}

void ComponentsHyperLinkOpenPopup::onPress(KitObject* /*pSender*/)
{
    openPopup(LinkPopup);
}

void ComponentsHyperLinkOpenPopup::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Button.OnSetBounds(KitRect{{0, 0}, size});
    BottomLine.OnSetPoint2(KitPoint{size.X, BottomLine.Point2.Y});
}

void ComponentsHyperLinkOpenPopup::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    const bool bEnabled = (u32State & KitViewStateEnabled) != 0;
    Button.OnSetEnabled(bEnabled);
    auto* pStyle = EwCastObject<ConfigsHyperlinkButtonConfigClass>(Appearance.get());
    if (pStyle)
        BottomLine.OnSetColor(bEnabled ? pStyle->TextColorDefault : pStyle->TextColorDisabled);
}
