/*
 * Formats a parameter through the shared value helper and hands the result to a text view that
 * sets the number and its script part in two fonts. Each update writes the format string, lets the
 * view build its string and then posts a padding pass, which measures the finished text. The
 * cursor frequency viewer replaces the update handlers with updateLabel, which falls back to a
 * level name when there is no frequency to show. Script font and padding are changed through
 * setters that parse the text again.
 */
#include "Components/ComponentsValueViewer.h"

#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsConvert.h"
#include "Utils/UtilsMeasValueHelper.h"

namespace
{
int32_t heightOf(KitRect r) { return r.Point2.Y - r.Point1.Y; }
}  // namespace

ComponentsValueViewer::ComponentsValueViewer()
{
    OnSetBounds(EwNewRect(0, 0, 100, 20));
    Text.OnSetBounds(EwNewRect(0, 0, 260, 116));
    Text.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Text.OnSetFont(KitLoadFont(ResFontT4));
    Text.OnSetScriptFont(KitLoadFont(ResQOR_Sonderzeichen_Z4));
    Text.OnSetScriptPadding(0);
    Add(&Text, 0);
    OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
}

void ComponentsValueViewer::OnSetAlignment(int32_t iAlignment)
{
    if (iAlignment == Alignment)
        return;
    Alignment = iAlignment;
    Text.OnSetAlignment(iAlignment);
}

void ComponentsValueViewer::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    // The text keeps its top left corner and stretches to the new size.
    Text.OnSetBounds(KitRect{Text.Bounds.Point1, size});
    postOverloadPadding();
}

void ComponentsValueViewer::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    // Without a push button style as Appearance, the fonts and colours set so far stay in use.
    auto* pStyle = EwCastObject<ConfigsPushButtonConfigClass>(static_cast<KitObject*>(Appearance));
    if (!pStyle)
        return;
    Text.OnSetFont(pStyle->LabelFont);
    setScriptFont(pStyle->ScriptFont);
    Text.OnSetColor((u32State & KitViewStateEnabled) ? pStyle->TextColorDefault : pStyle->TextColorDisabled);
}

void ComponentsValueViewer::UpdateParameterData(KitObject* /*pSender*/)
{
    // Posted before the checks, so it also goes out when there is no parameter or its type is not
    // handled.
    postOnUpdate();
    if (!Parameter)
        return;
    UtilsMeasValueHelper* pHelper = EwGetAutoObject(UtilsValueHelper);
    // DisplayUnit wins over the parameter's own unit unless it is 0.
    const int32_t iUnit = DisplayUnit != 0 ? DisplayUnit : Parameter->GetUnit();
    KitString text;
    // The measured value is tried first and takes its digit count from the unit; a float parameter
    // leaves the scaling to the helper.
    if (EwCastObject<StructsS_MEAS_VAL>(Parameter.get()))
        text = pHelper->getValueFromMeasValue(Parameter, iUnit, EwGetAutoObject(UnitsUnits)->GetDigitsByUnit(iUnit),
                                              static_cast<int8_t>(Decimals), true);
    else if (EwCastObject<ParameterTypeFloat>(Parameter.get()))
        text = pHelper->GetValueFromFloatParameterWithAutoScale(Parameter, Decimals, iUnit);
    else
        return;
    Text.OnSetFormatString(text);
    Text.updateString(this);
    postOverloadPadding();
}

void ComponentsValueViewer::postOverloadPadding()
{
    // The padding depends on Text.String and on both fonts, so it is worked out after the running
    // update has finished with them.
    EwPostSignal(KitSlot(this, &ComponentsValueViewer::updateOverloadPadding), this);
}

void ComponentsValueViewer::updateOverloadPadding(KitObject* /*pSender*/)
{
    if (!Parameter)
        return;
    UtilsMeasValueHelper* pHelper = EwGetAutoObject(UtilsValueHelper);
    // Only a measured value can be in overload or underload; a float parameter ends up with
    // PADDING_IN_RANGE.
    const bool bMeasVal = EwCastObject<StructsS_MEAS_VAL>(Parameter.get()) != nullptr;
    if (bMeasVal && pHelper->IsOverloadRangeViolation(Parameter))
    {
        // The mark's "!" stands on the number's baseline row, not in the
        // script's own: lift it by half the difference of the heights.
        const int32_t iText = Text.Font ? heightOf(Text.Font->GetTextExtent(Text.String)) : 0;
        const int32_t iMark = Text.ScriptFont ? heightOf(Text.ScriptFont->GetTextExtent(KitString("!"))) : 0;
        // A number 40 high and a mark 20 high give -2 - 20 / 2 = -12. A font that is not set
        // counts as height 0.
        setScriptPadding(-2 - (iText - iMark) / 2);
    }
    else if (bMeasVal && pHelper->IsUnderloadRangeViolation(Parameter))
        setScriptPadding(PADDING_UNDERLOAD);
    else
        setScriptPadding(PADDING_IN_RANGE);
}

void ComponentsValueViewer::setScriptPadding(int32_t iPadding)
{
    // Besides saving work, the comparison spares the text a new parse on every value, since the
    // padding pass runs after each one.
    if (iPadding == Text.ScriptPadding)
        return;
    Text.OnSetScriptPadding(iPadding);
    Text.forceReparse();
}

void ComponentsValueViewer::setScriptFont(ResourcesFont* pFont)
{
    if (pFont == Text.ScriptFont.get())
        return;
    Text.OnSetScriptFont(pFont);
    Text.forceReparse();
}

ComponentsValueViewerForCursorFrequency::ComponentsValueViewerForCursorFrequency()
{
    Text.OnSetScriptPadding(10);
    Decimals = 1;
    Text.OnSetScriptFont(KitLoadFont(ResQOR_Sonderzeichen_Z4));
}

void ComponentsValueViewerForCursorFrequency::UpdateParameterData(KitObject* /*pSender*/)
{
    if (Parameter)
        updateLabel();
}

void ComponentsValueViewerForCursorFrequency::UpdateParameterData1(KitObject* /*pSender*/)
{
    // A change of either parameter leads to the same full rebuild, because the text depends on
    // both: the frequency decides whether the level name is used at all.
    updateLabel();
}

void ComponentsValueViewerForCursorFrequency::updateLabel()
{
    auto* pRecord = EwCastObject<StructsS_MEAS_VAL>(Parameter.get());
    if (!pRecord)
        return;
    // The number's own padding and font are set on each pass, since an earlier pass may have left
    // those of a level name.
    setScriptPadding(0);
    setScriptFont(KitLoadFont(ResFontT9));
    UnitsCUnits* pUnits = EwGetAutoObject(UnitsUnits);
    const int32_t iUnit = Parameter->GetUnit();
    Text.OnSetFormatString(EwGetAutoObject(UtilsValueHelper)
                               ->getValueFromMeasValue(Parameter, 0, pUnits->GetDigitsByUnit(iUnit),
                                                       pUnits->GetDecimalsByUnit(iUnit), false));
    Text.updateString(this);
    postOverloadPadding();
    // A defined frequency is final. Otherwise the text written above is replaced by the level
    // name, but only if there is one: with ID 12 (LABEL_EMPTY) or no enumeration in Parameter1,
    // the helper's text for the undefined value stays.
    if (EwGetAutoObject(UtilsConvert)->isFloatValueDefined(pRecord->Value))
        return;
    auto* pLabel = EwCastObject<ParameterTypeEnum>(Parameter1.get());
    if (!pLabel || pLabel->ID == LABEL_EMPTY)
        return;
    setScriptPadding(PADDING_IN_RANGE);
    setScriptFont(KitLoadFont(ResFontT6));
    Text.OnSetFormatString(pLabel->GetTextByEnum(pLabel->ID));
    Text.updateString(this);
}
