/*
 * Shows one measured value with its unit, beside a button that opens the panel's settings.
 * OnSetPanelParameter binds the value, the signal and the signal's unit set. The signal's handler
 * sets the button label and passes its unit set on, the unit set's handler stores unit text and
 * decimals, and the value's handler formats the number with those decimals and fetches prefix and
 * limit colour. The size classes at the end adjust bounds, fonts and layout, and the small one
 * also the decimals.
 */
#include "Components/ComponentsDisplay_MeasValue.h"

#include "Configs/ConfigsPresets.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsMeasValueHelper.h"
#include "Utils/UtilsPopup.h"

#include <cmath>

namespace
{
// The settings popups of panels 0 to 4 are consecutive popup ids.
constexpr uint16_t kPanelSettingsPopup0 = 13;
constexpr int32_t kPanelCount = 5;
// The significant digits a panel shows at most.
constexpr int8_t kValueDigits = 10;
// The largest ten-digit integer is 9999999999, so 1e10 is the first magnitude that needs eleven
// digits.
constexpr float kFirstValueBeyondTheDigits = 1e10f;
constexpr int32_t kButtonMargin = 10;
// MIDDLE and BIG keep their button as high as a SMALL panel.
constexpr int32_t kLargeButtonBottom = 112;

// Moves the lower edge alone. The layouts use it after the base layout has run, to override that
// one edge.
void setBottom(CoreRectView& view, int32_t iBottom)
{
    KitRect bounds = view.Bounds;
    bounds.Point2.Y = iBottom;
    view.OnSetBounds(bounds);
}
}  // namespace

ComponentsDisplay_MeasValue::ComponentsDisplay_MeasValue()
{
    OnSetBounds(EwNewRect(0, 0, 480, 112));
    Background.OnSetBounds(EwNewRect(0, 0, 480, 120));
    Background.OnSetColor(KitColor::FromWord(0x00FFFFFF));
    Add(&Background, 0);

    ValueText.OnSetBounds(EwNewRect(179, 0, 404, 112));
    ValueText.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    ValueText.OnSetFont(KitLoadFont(ResFontZ3));
    ValueText.OnSetScriptFont(KitLoadFont(ResQOR_Sonderzeichen_Z5));
    ValueText.OnSetScriptPadding(5);
    ValueText.OnSetFormatString(KitString(u"\u0060<\u00B4-99.9"));
    ValueText.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Add(&ValueText, 0);

    UnitText.OnSetBounds(EwNewRect(404, 0, 469, 86));
    UnitText.OnSetPadding(5);
    UnitText.OnSetAlignment(KitTextAlignRight | KitTextAlignBottom);
    UnitText.OnSetFont(KitLoadFont(ResFontT2));
    UnitText.OnSetScriptFont(KitLoadFont(ResFontT5));
    UnitText.OnSetFormatString(KitString("dBV"));
    UnitText.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Add(&UnitText, 0);

    SettingsButton.OnSetBounds(EwNewRect(20, 0, 202, 112));
    SettingsButton.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    SettingsButton.OnSetLabel(KitString(u"L\u0060AFT5eq\u00B4-L\u0060Aeq"));
    // Disabled while a configuration is active (bit 8 of word B).
    SettingsButton.GlobalState0 = 162;
    SettingsButton.OnActivate = KitSlot(this, &ComponentsDisplay_MeasValue::onPressSettings);
    Add(&SettingsButton, 0);
    Init();
}

void ComponentsDisplay_MeasValue::Init()
{
    SettingsButton.Caption.OnSetWrapText(true);
}

void ComponentsDisplay_MeasValue::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Background.OnSetBounds(KitRect{Background.Bounds.Point1, size});
    // Left and right edges stay as the size's constructor chose them. In a panel 112 high the
    // button spans 10 to 102.
    KitRect button = SettingsButton.Bounds;
    button.Point1.Y = kButtonMargin;
    SettingsButton.OnSetBounds(button);
    setBottom(SettingsButton, size.Y - kButtonMargin);
}

void ComponentsDisplay_MeasValue::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    // The limit colour comes back with the next value.
    const KitColor text = EwGetVariantOfColor(ResColorScreenText);
    ValueText.OnSetColor(text);
    UnitText.OnSetColor(text);
}

void ComponentsDisplay_MeasValue::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    UtilsMeasValueHelper* pHelper = EwGetAutoObject(UtilsValueHelper);
    KitString value =
        pHelper->getValueFromMeasValue_NoUnit(Parameter, kValueDigits, static_cast<int8_t>(Decimals), true);
    // Another kind of object was bound: the helper has said so in its trace;
    // the panel keeps what it showed.
    auto* pRecord = EwCastObject<StructsS_MEAS_VAL>(Parameter.get());
    if (!pRecord)
        return;
    // Ten significant digits hold no value of more integer digits: such a
    // value (a broken record, 1e30 dB) reads as not defined, as an infinite
    // one does, and never as a row of digits wider than any panel.
    if (std::isfinite(pRecord->Value) && std::fabs(pRecord->Value) >= kFirstValueBeyondTheDigits)
    {
        value = pHelper->getNotDefinedStringFloat(static_cast<int8_t>(Decimals));
        // The replacement is a new string, so the record's range violation is applied to it here;
        // a record without Attr has none to apply.
        if (pRecord->Attr)
            value = pHelper->RangeViolationCheck(value, pRecord->Attr->RangeViolation);
    }
    ValueText.OnSetFormatString(value);
    // The prefix comes from the same record as the number, so scale and digits belong together.
    OnSetUnitStringPrefix(pHelper->getUnitScaleString(Parameter));
    const KitColor color = pHelper->getLimitColor(Parameter);
    ValueText.OnSetColor(color);
    UnitText.OnSetColor(color);
}

void ComponentsDisplay_MeasValue::UpdateParameterData1(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pLevel = EwCastObject<EnumsE_SLM_LEVEL_TYPE>(Parameter1.get());
    if (!pLevel)
        return;
    SettingsButton.OnSetLabel(pLevel->GetTextByEnum(pLevel->ID));
    SettingsButton.OnSetlastSelectedNode(pLevel->GetMenuBranchByEnum(pLevel->ID));
    // The unit set follows the signal: binding it as Parameter2 lets UpdateParameterData2 fetch
    // the unit text and decimals that belong to the new level.
    OnSetParameter2(pLevel->OnGetUnitSet());
}

void ComponentsDisplay_MeasValue::UpdateParameterData2(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pUnitSet = EwCastObject<ParameterTypeUnitSet>(Parameter2.get());
    if (!pUnitSet)
        return;
    UnitsCUnits* pUnits = EwGetAutoObject(UnitsUnits);
    const int32_t iUnit = pUnitSet->OnGetUnit();
    OnSetUnitString(pUnits->GetTextByUnit(iUnit));
    // Only stored here: the number on display is not formatted again, and the new decimals count
    // from the next value update.
    Decimals = pUnits->GetDecimalsByUnit(iUnit);
}

void ComponentsDisplay_MeasValue::OnSetParameter4(ParameterParameter* pParameter)
{
    // Goes to the button alone; the panel does not bind it for itself.
    SettingsButton.OnSetParameter4(pParameter);
}

void ComponentsDisplay_MeasValue::OnSetUnitString(const KitString& unit)
{
    if (unit == UnitString)
        return;
    UnitString = unit;
    showUnit();
}

void ComponentsDisplay_MeasValue::OnSetUnitStringPrefix(const KitString& prefix)
{
    if (prefix == UnitStringPrefix)
        return;
    UnitStringPrefix = prefix;
    showUnit();
}

void ComponentsDisplay_MeasValue::showUnit()
{
    // Unit texts start with the space that separates them from a number;
    // beside its prefix, and alone under the value, the unit needs none.
    KitString text = UnitStringPrefix + UnitString;
    // Example: prefix "m" and unit " V" join to "m V" with the space at 1. Left(1) gives "m",
    // Mid(2, 1) gives "V", and the result is "mV". With an empty prefix the space is at 0 and the
    // text is just "V". Only the first space goes; later ones inside a unit stay.
    const int32_t iSpace = text.FindChar(u' ', 0);
    if (iSpace >= 0)
        text = text.Left(iSpace) + text.Mid(iSpace + 1, text.Length() - iSpace - 1);
    UnitText.OnSetFormatString(text);
}

void ComponentsDisplay_MeasValue::OnSetPanelParameter(EnumsE_SLM_PANEL* pPanel)
{
    if (pPanel == PanelParameter.get())
        return;
    PanelParameter = pPanel;
    // A null panel only drops the reference; the parameters and the index bound before stay as
    // they are.
    if (!pPanel)
        return;
    OnSetParameter(pPanel->OnGetValueParam());
    EnumsE_SLM_LEVEL_TYPE* pSignal = pPanel->OnGetSignalParam();
    OnSetParameter1(pSignal);
    // A panel without a signal unbinds the unit set as well, so that of an earlier panel does not
    // stay bound.
    OnSetParameter2(pSignal ? pSignal->OnGetUnitSet() : nullptr);
    PanelIndex = pPanel->ID;
}

void ComponentsDisplay_MeasValue::onPressSettings(KitObject* /*pSender*/)
{
    // Panels 0 to 4 map to the ids 13 to 17, for example 2 to 15. The check keeps any other index,
    // which would give an id outside that block, from opening a popup.
    if (PanelIndex < 0 || PanelIndex >= kPanelCount)
        return;
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(static_cast<uint16_t>(kPanelSettingsPopup0 + PanelIndex));
}

// The sizes.

ComponentsDisplay_MeasValue_SMALL::ComponentsDisplay_MeasValue_SMALL()
{
    OnSetBounds(ConfigsPanelSizeSmall);
    ValueText.OnSetBounds(EwNewRect(170, 0, 395, 112));
    UnitText.OnSetBounds(EwNewRect(394, 0, 460, 93));
    UnitText.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    SettingsButton.OnSetAppearance(EwGetAutoObject(ConfigsPanelSettingsButtonConfig));
}

// A change of styles reloads the value font, because the number's height may differ under the new
// style. The unit's position depends on that height, so its update is posted to run after this
// event instead of inside it. The event goes on to the base class in either case.
KitObject* ComponentsDisplay_MeasValue_SMALL::HandleEvent(CoreEvent* pEvent)
{
    if (auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent); pStyles && pStyles->OldStyles != pStyles->NewStyles)
    {
        ValueText.OnSetFont(KitLoadFont(ResFontZ3));
        EwPostSignal(KitSlot(this, &ComponentsDisplay_MeasValue_SMALL::updateUnitHeight), this);
    }
    return ComponentsDisplay_MeasValue::HandleEvent(pEvent);
}

void ComponentsDisplay_MeasValue_SMALL::UpdateLayout(KitPoint size)
{
    ComponentsDisplay_MeasValue::UpdateLayout(size);
    // The unit gets the full panel height and is centred in it, until updateUnitHeight sets
    // another bottom.
    setBottom(UnitText, size.Y);
}

void ComponentsDisplay_MeasValue_SMALL::UpdateParameterData(KitObject* pSender)
{
    // Has to come before the base call, which formats with Decimals. A positive number such as 2
    // becomes -1, while zero stays. The test is repeated for each value because
    // UpdateParameterData2 can store a positive number again.
    if (Decimals > 0)
        Decimals = -1;
    ComponentsDisplay_MeasValue::UpdateParameterData(pSender);
}

void ComponentsDisplay_MeasValue_SMALL::updateUnitHeight(KitObject* /*pSender*/)
{
    // Both fonts are needed for measuring; without one the unit keeps its bottom edge.
    if (!ValueText.Font || !UnitText.Font)
        return;
    const int32_t iHeight = Bounds.Point2.Y - Bounds.Point1.Y;
    const KitRect extent = ValueText.Font->GetTextExtent(ValueText.String);
    const int32_t iText = extent.Point2.Y - extent.Point1.Y;
    // The number is centred vertically, so its lower edge lies half the spare height above the
    // panel's bottom; the unit font's descent is added to that. Example: height 112, text height
    // 60 and descent 8 give 112 - 26 + 8 = 94.
    setBottom(UnitText, iHeight - (iHeight - iText) / 2 + UnitText.Font->Descent);
}

ComponentsDisplay_MeasValue_MIDDLE::ComponentsDisplay_MeasValue_MIDDLE()
{
    OnSetBounds(ConfigsPanelSizeMiddle);
    ValueText.OnSetBounds(EwNewRect(0, 30, 460, 336));
    ValueText.OnSetFont(KitLoadFont(ResFontZ2));
    ValueText.OnSetScriptFont(KitLoadFont(ResQOR_Sonderzeichen_Z3));
    ValueText.OnSetScriptPadding(0);
    UnitText.OnSetBounds(EwNewRect(240, 245, 460, 290));
    SettingsButton.OnSetBounds(EwNewRect(20, 0, 320, 112));
    SettingsButton.OnSetAppearance(EwGetAutoObject(ConfigsPanelSettingsButtonConfig));
}

void ComponentsDisplay_MeasValue_MIDDLE::UpdateLayout(KitPoint size)
{
    ComponentsDisplay_MeasValue::UpdateLayout(size);
    // Has to follow the base layout, which sets the bottom from the panel height. The button then
    // spans 10 to 112 whatever that height is.
    setBottom(SettingsButton, kLargeButtonBottom);
}

ComponentsDisplay_MeasValue_BIG::ComponentsDisplay_MeasValue_BIG()
{
    OnSetBounds(ConfigsPanelSizeMiddleBig);
    ValueText.OnSetBounds(EwNewRect(0, 0, 460, 560));
    ValueText.OnSetFont(KitLoadFont(ResFontZ1));
    ValueText.OnSetScriptFont(KitLoadFont(ResQOR_Sonderzeichen_Z3));
    ValueText.OnSetFormatString(KitString("-999.9"));
    UnitText.OnSetBounds(EwNewRect(177, 367, 460, 412));
    SettingsButton.OnSetBounds(EwNewRect(20, 0, 320, 112));
    SettingsButton.OnSetAppearance(EwGetAutoObject(ConfigsPanelSettingsButtonConfig));
}

void ComponentsDisplay_MeasValue_BIG::UpdateLayout(KitPoint size)
{
    ComponentsDisplay_MeasValue::UpdateLayout(size);
    // Without this, a panel 560 high would stretch its button down to 550.
    setBottom(SettingsButton, kLargeButtonBottom);
}

ComponentsDisplay_MeasValue_STIPA::ComponentsDisplay_MeasValue_STIPA()
{
    // The empty slot replaces the onPressSettings slot that the base constructor has set, so
    // activating the button does not open a settings popup through this panel.
    SettingsButton.OnActivate = KitSlot();
}
