/*
 * Lets the user edit one string on a letter keyboard and keeps the record in step with the edit
 * line. onUpdatePopup takes the limits and the starting text from the popup data; after that each
 * change runs through onEntryChange, which judges the text and passes it to paramUpdate only if it
 * is valid. m_bValid carries that verdict to showValidity, for the colour and the OK key, and to
 * onOk. The hidden-network variants replace storedText and paramUpdate, so the same path edits one
 * field of a larger record.
 */
#include "Popups/PopupsAlphaNumericalKeyboard.h"

#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <algorithm>

namespace
{
// The secrets whose stored value the edit line never shows.
bool isSecret(ParameterParameter* pParameter)
{
    // The objects themselves are compared, not their contents, and no parameter at all counts as
    // no secret. The question may create the two objects, since they come into being at their
    // first access.
    return pParameter && (pParameter == EwGetAutoObject(ParametersNM_WIFI_PSK) ||
                          pParameter == EwGetAutoObject(ParametersWEB_ADMIN_PWD_HASH));
}
}  // namespace

PopupsAlphaNumericalKeyboard::PopupsAlphaNumericalKeyboard()
{
    Background.OnSetBounds(EwNewRect(0, PANEL_TOP, 480, 800));
    Background.OnSetBackgroundColor(UTILS_COLOR_REF(ColorTopBar));
    EditLine.OnSetBounds(EwNewRect(0, PANEL_TOP, 480, 500));
    EditLine.OnChange = KitSlot(this, &PopupsAlphaNumericalKeyboard::onEntryChange);
    // One line: Enter confirms the popup instead of breaking the line.
    EditLine.NewlineKeyHandler.OnSetOwner(nullptr);
    Keyboard.OnSetBounds(EwNewRect(0, 500, 480, 800));
    Keyboard.OnOk = KitSlot(this, &PopupsAlphaNumericalKeyboard::onOk);
    Add(&Keyboard, 0);
    m_bEditsPending = true;
}

bool PopupsAlphaNumericalKeyboard::IsValidText(const KitString& text, const KitString& forbidden, int32_t iMinLength,
                                               int32_t iMaxLength)
{
    // Both limits are inclusive, and an empty text is valid when the minimum is 0. With "/"
    // forbidden and a range of 1 to 10, "ab" passes, while "a/b" has a good length but fails
    // because the character is found at position 1.
    const int32_t n = text.Length();
    if (n < iMinLength || n > iMaxLength)
        return false;
    for (int32_t i = 0; i < forbidden.Length(); ++i)
        if (text.FindChar(forbidden[i], 0) >= 0)
            return false;
    return true;
}

bool PopupsAlphaNumericalKeyboard::isValidString(const KitString& text)
{
    return IsValidText(text, ForbiddenChars, MinLength, MaxLength);
}

void PopupsAlphaNumericalKeyboard::UpdateLayout(KitPoint size)
{
    PopupsRollUpPopup::UpdateLayout(size);
    // Only the strip above the panel takes outside touches, so a tap on the edit line or between
    // keys does not cancel.
    OutsideTouchHandler.SetArea(EwNewRect(0, 0, size.X, PANEL_TOP));
}

void PopupsAlphaNumericalKeyboard::UpdateViewState(uint32_t u32State)
{
    PopupsRollUpPopup::UpdateViewState(u32State);
    showValidity();
}

void PopupsAlphaNumericalKeyboard::showValidity()
{
    EditLine.OnSetColor(EwGetVariantOfColor(m_bValid ? ResColorWHITE : ResSignalRed));
    Keyboard.OnSetOkKeyEnabled(m_bValid);
}

KitString PopupsAlphaNumericalKeyboard::storedText()
{
    auto* pString = EwCastObject<StructsS_STRING>(Parameter.get());
    if (!pString || isSecret(pString))
        return KitString();
    const KitString text = pString->String;
    // A stored text that begins with two opening braces is not offered for editing either. The
    // length is tested first so that both characters exist; a single brace, as in "{a", is shown
    // as it stands.
    if (text.Length() >= 2 && text[0] == u'{' && text[1] == u'{')
        return KitString();
    return text;
}

void PopupsAlphaNumericalKeyboard::onUpdatePopup(KitObject* pSender)
{
    PopupsRollUpPopup::onUpdatePopup(pSender);
    // Without popup data there are no limits to apply, and the line and the keyboard stay as they
    // were.
    UtilsPopupData* pData = PopupData;
    if (!pData)
        return;
    Background.OnSetButton1(nullptr);
    Background.OnSetButton2(nullptr);
    // The confirming button sits on the keyboard, so the background's two buttons are cleared and
    // Button1 goes there.
    Keyboard.OnSetOkButton(pData->Button1);
    OnSetCharsFilter(pData->Text);
    // The limits are put in order so that the range is never empty: a minimum of -1 becomes 0, and
    // a minimum of 8 with a maximum of 4 gives 8 for both.
    MinLength = std::max<int32_t>(0, pData->MinTextLength);
    MaxLength = std::max(MinLength, pData->MaxTextLength);
    // One character more than allowed fits, so that a text too long shows
    // red instead of being cut silently to a valid one.
    EditLine.maxLength = std::min(ComponentsEditText::MAX_LENGTH, MaxLength + 1);
    KitString text = storedText();
    // With a maximum of 10, a stored text of 15 characters is cut to 11. That is still too long,
    // so the line starts red and the cut text is not written to the record.
    if (text.Length() > EditLine.maxLength)
        text = text.Left(EditLine.maxLength);
    EditLine.OnSetString(text);
    OnSetFocus(&EditLine);
    m_bEditsPending = true;
    // Called directly, so that the starting text is judged by the new limits whether or not
    // setting it reported a change.
    onEntryChange(this);
}

void PopupsAlphaNumericalKeyboard::onEntryChange(KitObject*)
{
    m_bValid = isValidString(EditLine.OnGetString());
    showValidity();
    // While the entry is invalid the record keeps the last valid text.
    if (m_bValid)
        paramUpdate();
}

void PopupsAlphaNumericalKeyboard::paramUpdate()
{
    if (auto* pString = EwCastObject<StructsS_STRING>(Parameter.get()))
        pString->OnSetString(EditLine.OnGetString());
}

void PopupsAlphaNumericalKeyboard::onOk(KitObject* pSender)
{
    // Disabling the OK key does not cover the Enter key, which confirms as well, so validity is
    // checked here again.
    if (m_bValid)
        PopupsRollUpPopup::onOk(pSender);
}

// Publish sends without a change of value, which makes the parameter serve as a command. If
// Parameter1 is no access point, only the base class's cancel runs.
void PopupsAlphaNumericalKeyboard::onCancel(KitObject* pSender)
{
    // The pass phrase of a chosen network: the service program stops trying
    // to join it.
    if (EwCastObject<StructsS_WIFI_ACCESS_POINT_ITEM>(Parameter1.get()))
        EwGetAutoObject(ParametersNM_WIFI_STOP_AUTH_TRY)->Publish();
    // The typed text goes back to the stored one, and nothing stays held.
    PopupsRollUpPopup::onCancel(pSender);
}

KitString PopupsHiddenNetworkKeyboard::storedText()
{
    auto* pRecord = EwCastObject<StructsS_WIFI_HIDDEN_NETWORK>(Parameter.get());
    StructsS_STRING* pField = pRecord ? field(pRecord) : nullptr;
    // A missing record and a missing field both give an empty line.
    return pField ? pField->String : KitString();
}

void PopupsHiddenNetworkKeyboard::paramUpdate()
{
    auto* pRecord = EwCastObject<StructsS_WIFI_HIDDEN_NETWORK>(Parameter.get());
    if (!pRecord)
        return;
    // The field gets a new string object instead of a change inside the old one, so the change
    // goes through the record's own setter. The new object has no pid, so setting its text sends
    // nothing by itself.
    KitRef<StructsS_STRING> pString = KitNew<StructsS_STRING>();
    pString->OnSetString(EditLine.OnGetString());
    setField(pRecord, pString);
}

// The variants differ only in this pair: storedText reads through field, and paramUpdate writes
// through setField.
StructsS_STRING* PopupsAlphaNumericalKeyboard_HiddenSSID::field(StructsS_WIFI_HIDDEN_NETWORK* pRecord)
{
    return pRecord->SSID;
}
void PopupsAlphaNumericalKeyboard_HiddenSSID::setField(StructsS_WIFI_HIDDEN_NETWORK* pRecord, StructsS_STRING* pString)
{
    pRecord->OnSetSSID(pString);
}
StructsS_STRING* PopupsAlphaNumericalKeyboard_HiddenUsername::field(StructsS_WIFI_HIDDEN_NETWORK* pRecord)
{
    return pRecord->USERNAME;
}
void PopupsAlphaNumericalKeyboard_HiddenUsername::setField(StructsS_WIFI_HIDDEN_NETWORK* pRecord,
                                                           StructsS_STRING* pString)
{
    pRecord->OnSetUSERNAME(pString);
}
StructsS_STRING* PopupsAlphaNumericalKeyboard_HiddenPassword::field(StructsS_WIFI_HIDDEN_NETWORK* pRecord)
{
    return pRecord->PASSWORD;
}
void PopupsAlphaNumericalKeyboard_HiddenPassword::setField(StructsS_WIFI_HIDDEN_NETWORK* pRecord,
                                                           StructsS_STRING* pString)
{
    pRecord->OnSetPASSWORD(pString);
}
