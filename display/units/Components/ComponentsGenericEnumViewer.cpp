#include "Components/ComponentsGenericEnumViewer.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsMeasValueHelper.h"

// The icon view.

ComponentsEnumIconView::ComponentsEnumIconView()
{
    OnSetBounds(EwNewRect(0, 0, 50, 50));
    Image.OnSetBounds(EwNewRect(0, 0, 50, 50));
    Image.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Image.OnSetBitmap(KitLoadBitmap(ResourcesDefaultBitmap));
    Add(&Image, 0);
}

void ComponentsEnumIconView::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Image.OnSetBounds(KitRect{Image.Bounds.Point1, size});
}

void ComponentsEnumIconView::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    Image.OnSetFrameNumber(pEnum ? pEnum->ID : 0);
}

void ComponentsEnumIconView::OnSetIconBitmap(ResourcesBitmap* pBitmap)
{
    if (pBitmap == IconBitmap.get())
        return;
    IconBitmap = pBitmap;
    Image.OnSetBitmap(pBitmap);
}

void ComponentsEnumIconView::OnSetIconColor(KitColor color)
{
    if (color == IconColor)
        return;
    IconColor = color;
    Image.OnSetColor(color);
}

// The enumeration viewer.

ComponentsGenericEnumViewer::ComponentsGenericEnumViewer()
{
    OnSetBounds(EwNewRect(0, 0, 180, 60));
    OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
}

void ComponentsGenericEnumViewer::updateLabel()
{
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    if (!pEnum)
        return;
    m_Text = ShowShortText ? pEnum->GetTextShortByEnum(pEnum->ID) : pEnum->GetTextByEnum(pEnum->ID);
    const int32_t iMark = HideTheSubscription ? m_Text.FindChar(SUBSCRIPT_MARK, 0) : -1;
    OnSetLabel(iMark >= 0 ? m_Text.Left(iMark) : m_Text);
}

void ComponentsGenericEnumViewer::ReInit()
{
    ComponentsPushButton::ReInit();
    updateLabel();
}

void ComponentsGenericEnumViewer::UpdateParameterData(KitObject* /*pSender*/)
{
    if (!Parameter)
        return;
    updateLabel();
    if (OnLabelUpdated)
        EwSignal(OnLabelUpdated, this);
}

void ComponentsGenericEnumViewer::OnSetHideTheSubscription(bool bHide)
{
    if (bHide == HideTheSubscription)
        return;
    HideTheSubscription = bHide;
    const int32_t iMark = m_Text.FindChar(SUBSCRIPT_MARK, 0);
    if (bHide && iMark >= 0)
        OnSetLabel(m_Text.Left(iMark));
    else
        UpdateParameterData(this);
}

// The float viewers.

ComponentsGenericFloatParameterViewer::ComponentsGenericFloatParameterViewer()
{
    OnSetBounds(EwNewRect(0, 0, 180, 60));
    OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    Caption.OnSetFormatString(KitString("99.9 dB"));
    Caption.OnSetScriptFont(KitLoadFont(ResFontT3));
}

void ComponentsGenericFloatParameterViewer::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    KitRect caption = Caption.Bounds;
    caption.Point2.X = size.X - MARGIN;
    Caption.OnSetBounds(caption);
    KitRect icon = IconImage.Bounds;
    icon.Point1.Y = Outline.Bounds.Point1.Y;
    icon.Point2.Y = Outline.Bounds.Point2.Y;
    IconImage.OnSetBounds(icon);
}

void ComponentsGenericFloatParameterViewer::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    UpdateLabel();
}

void ComponentsGenericFloatParameterViewer::UpdateParameterData1(KitObject* /*pSender*/)
{
    postOnUpdate();
    UpdateLabel();
}

void ComponentsGenericFloatParameterViewer::UpdateParameterData2(KitObject* /*pSender*/)
{
    postOnUpdate();
    UpdateLabel();
}

void ComponentsGenericFloatParameterViewer::UpdateLabel()
{
    UtilsMeasValueHelper* pHelper = EwGetAutoObject(UtilsValueHelper);
    if (Parameter1 || Parameter2)
    {
        OnSetLabel(pHelper->GetValueFromParameter_LevelType_Scale(Parameter,
                                                                  EwCastObject<EnumsE_SLM_LEVEL_TYPE>(Parameter2.get()),
                                                                  EwCastObject<EnumsE_UNIT_SCALE>(Parameter1.get())));
        return;
    }
    if (EwCastObject<StructsS_MEAS_VAL>(Parameter.get()))
    {
        UnitsCUnits* pUnits = EwGetAutoObject(UnitsUnits);
        const int32_t iUnit = Parameter->GetUnit();
        const int32_t iDecimals = Decimals < 1 ? pUnits->GetDecimalsByUnit(iUnit) : Decimals;
        const int32_t iDigits = Digits < 1 ? pUnits->GetDigitsByUnit(iUnit) : Digits;
        OnSetLabel(pHelper->getValueFromMeasValue(Parameter, 0, static_cast<int8_t>(iDigits),
                                                  static_cast<int8_t>(iDecimals), Decimals >= 1));
        return;
    }
    OnSetLabel(pHelper->GetValueFromFloatParameter(Parameter, false));
}

ComponentsGenericFloatParameterViewerWithTitle::ComponentsGenericFloatParameterViewerWithTitle()
{
    IconImage.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    Caption.OnSetBounds(EwNewRect(50, 0, 180, 60));
    OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    Title.OnSetBounds(EwNewRect(0, 0, 50, 50));
    Title.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    // The scheme's grey for secondary text: the fixed light grey stood at
    // 1.5:1 on the light scheme's field face.
    Title.OnSetColor(EwGetVariantOfColor(ResColorSubText));
    Title.OnSetFont(KitLoadFont(ResFontT8));
    Title.OnSetScriptFont(KitLoadFont(ResFontT6));
    Title.OnSetReplacement(KitPropRef<KitString>(static_cast<ComponentsPushButton*>(this),
                                                 &ComponentsPushButton::OnGetParamValue,
                                                 &ComponentsPushButton::OnSetParamValue));
    Add(&Title, 0);
}

void ComponentsGenericFloatParameterViewerWithTitle::UpdateLayout(KitPoint size)
{
    ComponentsGenericFloatParameterViewer::UpdateLayout(size);
    KitRect caption = Caption.Bounds;
    // An icon takes the title's place in front of the value; without
    // either the value starts at the margin.
    caption.Point1.X = TitleText.IsEmpty() && !Icon ? MARGIN : TITLED_LEFT;
    caption.Point2.X = size.X - MARGIN;
    Caption.OnSetBounds(caption);
    Title.OnSetBounds(EwNewRect(MARGIN, caption.Point1.Y, caption.Point1.X, caption.Point2.Y));
    IconImage.OnSetBounds(Title.Bounds);
}

void ComponentsGenericFloatParameterViewerWithTitle::ReInit()
{
    ComponentsGenericFloatParameterViewer::ReInit();
    Title.OnSetColor(EwGetVariantOfColor(ResColorSubText));
}

void ComponentsGenericFloatParameterViewerWithTitle::OnSetTitleText(const KitString& text)
{
    if (text == TitleText)
        return;
    TitleText = text;
    Title.OnSetFormatString(text);
    RequestUpdate(KitViewStatePendingLayout);
}
