/*
 * Runs number entry in an edit line over a keypad and writes valid entries straight into the bound
 * parameter. Changes go through onEntryChange, which stores the verdict of the virtual
 * isValidEntry in m_bValid, shows it in the text colour and the OK key, and calls paramUpdate only
 * for a valid text. Opening the popup fills the line from the parameter and leaves the first check
 * to an idle signal. The string variant swaps in its own check and write but keeps that path.
 */
#include "Popups/PopupsNumericalFloatKeyboard.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsConvert.h"
#include "Utils/UtilsMeasValueHelper.h"

#include <algorithm>
#include <cmath>

namespace
{
float readNumber(const KitString& text)
{
    // NaN as the fallback keeps unreadable text apart from a typed 0.
    return EwGetAutoObject(UtilsConvert)->StringToFloat(text, std::nanf(""));
}

UnitsCUnits* units()
{
    return EwGetAutoObject(UnitsUnits);
}
}  // namespace

PopupsNumericalFloatKeyboard::PopupsNumericalFloatKeyboard()
{
    Background.OnSetBounds(EwNewRect(0, PANEL_TOP, 480, 800));
    Background.OnSetBackgroundColor(UTILS_COLOR_REF(ColorTopBar));
    EditLine.OnSetBounds(EwNewRect(20, PANEL_TOP, 460, 500));
    EditLine.OnChange = KitSlot(this, &PopupsNumericalFloatKeyboard::onEntryChange);
    // One line: Enter confirms the popup instead of breaking the line.
    EditLine.NewlineKeyHandler.OnSetOwner(nullptr);
    Keyboard.OnSetBounds(EwNewRect(0, 500, 480, 800));
    Keyboard.OnOk = KitSlot(this, &PopupsNumericalFloatKeyboard::onOk);
    Keyboard.OnChangeSign = KitSlot(this, &PopupsNumericalFloatKeyboard::negateNumber);
    Add(&Keyboard, 0);
    // paramUpdate changes the parameter while the user types, so Cancel has something to restore.
    m_bEditsPending = true;
}

bool PopupsNumericalFloatKeyboard::IsValidNumber(const KitString& text, float fMin, float fMax)
{
    const float f = readNumber(text);
    return !std::isnan(f) && fMin <= f && f <= fMax;
}

KitString PopupsNumericalFloatKeyboard::NegatedText(const KitString& text, int32_t* piCaretShift)
{
    float f = readNumber(text);
    if (std::isnan(f))
        f = 0.0f;
    *piCaretShift = 0;
    // The shift doubles as the result flag. "-3.5" becomes "3.5" with -1 and "3.5" becomes "-3.5"
    // with 1, while "0" or unreadable text stays as it is with 0.
    if (f < 0.0f)
    {
        *piCaretShift = -1;
        // Relies on the minus sign being the first character.
        return text.Mid(1, text.Length() - 1);
    }
    if (f > 0.0f)
    {
        *piCaretShift = 1;
        return KitString("-") + text;
    }
    return text;
}

void PopupsNumericalFloatKeyboard::UpdateLayout(KitPoint size)
{
    PopupsRollUpPopup::UpdateLayout(size);
    OutsideTouchHandler.SetArea(EwNewRect(0, 0, size.X, PANEL_TOP));
}

void PopupsNumericalFloatKeyboard::UpdateViewState(uint32_t u32State)
{
    PopupsRollUpPopup::UpdateViewState(u32State);
    // Runs after the base so that the validity colour and the OK key state are applied last.
    showValidity();
}

void PopupsNumericalFloatKeyboard::showValidity()
{
    EditLine.OnSetColor(EwGetVariantOfColor(m_bValid ? ResColorWHITE : ResSignalRed));
    Keyboard.OnSetOkKeyEnabled(m_bValid);
}

int32_t PopupsNumericalFloatKeyboard::rangeUnit()
{
    ParameterParameter* pParameter = Parameter;
    if (!pParameter)
        return 0;
    auto* pLevelType = EwCastObject<EnumsE_SLM_LEVEL_TYPE>(Parameter2.get());
    // A plain float without a unit of its own takes the unit from the level type in Parameter2.
    // Parameter1 only has to be present. In the other cases the parameter's own unit counts.
    if (Parameter1 && pLevelType && EwCastObject<ParameterTypeFloat>(pParameter) && !pParameter->ParamUnit)
    {
        ParameterTypeUnitSet* pUnitSet = pLevelType->OnGetUnitSet();
        return pUnitSet ? pUnitSet->OnGetUnit() : 0;
    }
    return pParameter->GetUnit();
}

void PopupsNumericalFloatKeyboard::onUpdatePopup(KitObject* pSender)
{
    PopupsRollUpPopup::onUpdatePopup(pSender);
    UtilsPopupData* pData = PopupData;
    if (!pData)
        return;
    UtilsMeasValueHelper* pHelper = EwGetAutoObject(UtilsValueHelper);
    // Must be tested before the general branch, which would accept a measured-value record too.
    if (auto* pMeasVal = EwCastObject<StructsS_MEAS_VAL>(Parameter.get()))
    {
        const int32_t iUnit = pMeasVal->GetUnit();
        EditLine.OnSetString(pHelper->getValueFromMeasValue_NoUnit(pMeasVal, units()->GetDigitsByUnit(iUnit),
                                                                   units()->GetDecimalsByUnit(iUnit), false));
        // The measured-value records follow the sign of their unit.
        Keyboard.OnSetNegativeAllowed(units()->GetSignedByUnit(iUnit));
    }
    else if (Parameter)
    {
        EditLine.OnSetString(pHelper->GetValueFromFloatParameter(Parameter, true));
        Keyboard.OnSetNegativeAllowed(units()->GetSignedByUnit(rangeUnit()));
    }
    // The OK button sits in the keypad, so the panel shows none of its own.
    Background.OnSetButton1(nullptr);
    Background.OnSetButton2(nullptr);
    Keyboard.OnSetOkButton(pData->Button1);
    OnSetFocus(&EditLine);
    validateLater();
}

void PopupsNumericalFloatKeyboard::validateLater()
{
    // Deferred because PopupsNumericalStringKeyboard replaces the text after the base's
    // onUpdatePopup has returned; the idle check then sees the final text.
    EwIdleSignal(KitSlot(this, &PopupsNumericalFloatKeyboard::onEntryChange), this);
}

bool PopupsNumericalFloatKeyboard::isValidEntry(const KitString& text)
{
    const int32_t iUnit = rangeUnit();
    return IsValidNumber(text, units()->GetValMinByUnit(iUnit), units()->GetValMaxByUnit(iUnit));
}

void PopupsNumericalFloatKeyboard::onEntryChange(KitObject*)
{
    // The flag is set first because showValidity and onOk read it. An invalid text leaves the last
    // valid value in the parameter: with a range of 0 to 100, typing 500 digit by digit leaves 50
    // there and OK disabled.
    m_bValid = isValidEntry(EditLine.OnGetString());
    showValidity();
    if (m_bValid)
        paramUpdate();
}

void PopupsNumericalFloatKeyboard::paramUpdate()
{
    const float f = readNumber(EditLine.OnGetString());
    if (std::isnan(f))
        return;
    if (auto* pFloat = EwCastObject<ParameterTypeFloat>(Parameter.get()))
        pFloat->OnSetValue(f);
    else if (auto* pMeasVal = EwCastObject<StructsS_MEAS_VAL>(Parameter.get()))
        pMeasVal->OnSetValue(f);
}

void PopupsNumericalFloatKeyboard::negateNumber(KitObject*)
{
    int32_t iShift = 0;
    // Read before the new text is set, so the shift applies to the position the user saw.
    const int32_t iCaret = EditLine.caretIndex;
    const KitString text = NegatedText(EditLine.OnGetString(), &iShift);
    if (iShift == 0)
        return;
    EditLine.OnSetString(text);
    // With the caret in front of the minus sign, 0 - 1 would give -1, hence the lower bound.
    EditLine.caretIndex = std::max(0, iCaret + iShift);
    onEntryChange(this);
}

void PopupsNumericalFloatKeyboard::onOk(KitObject* pSender)
{
    // Enter can also confirm the popup, so disabling the OK key alone would not hold back an
    // invalid entry.
    if (m_bValid)
        PopupsRollUpPopup::onOk(pSender);
}

PopupsNumericalStringKeyboard::PopupsNumericalStringKeyboard()
{
    Keyboard.OnSetDecimalsAllowed(false);
    m_bEditsPending = false;
}

void PopupsNumericalStringKeyboard::onUpdatePopup(KitObject* pSender)
{
    PopupsNumericalFloatKeyboard::onUpdatePopup(pSender);
    // Replaces the text the base has just set with the string as it is, so leading zeros stay.
    if (auto* pString = EwCastObject<StructsS_STRING>(Parameter.get()))
        EditLine.OnSetString(pString->String);
    // Nothing to restore: Cancel drops the typed digits instead.
    m_bEditsPending = false;
}

void PopupsNumericalStringKeyboard::UpdateParameterData(KitObject* pSender)
{
    PopupsNumericalFloatKeyboard::UpdateParameterData(pSender);
    auto* pString = EwCastObject<StructsS_STRING>(Parameter.get());
    // Typing writes the parameter through paramUpdate. When that change is reported back, the
    // texts are equal, and returning here avoids setting the line and validating again.
    if (!pString || pString->String == EditLine.OnGetString())
        return;
    EditLine.OnSetString(pString->String);
    onEntryChange(this);
}

void PopupsNumericalStringKeyboard::onCancel(KitObject* pSender)
{
    // The digits of a password must not wait here for the next opening.
    if (auto* pString = EwCastObject<StructsS_STRING>(Parameter.get()))
        pString->OnSetString(KitString());
    EditLine.OnSetString(KitString());
    // Comes last, when the parameter and the line are both empty already.
    PopupsNumericalFloatKeyboard::onCancel(pSender);
}

bool PopupsNumericalStringKeyboard::isValidEntry(const KitString& text)
{
    // No unit range applies to a digit string: "0" is valid and only the empty text is refused.
    return text.Length() >= 1;
}

void PopupsNumericalStringKeyboard::paramUpdate()
{
    // Copied as text and not through readNumber, which would reduce "0042" to 42.
    if (auto* pString = EwCastObject<StructsS_STRING>(Parameter.get()))
        pString->OnSetString(EditLine.OnGetString());
}
