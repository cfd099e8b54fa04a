/*
 * Edits an IPv4 address as text and lets only a well-formed one reach the record. Opening the
 * popup, a differing value from the record and a change of the edit line lead to onEntryChange,
 * which checks the text, shows the result and, on success, normalises the text and writes it to
 * the parameter. IsValidAddress parses with octet() and keeps no state; m_bValid carries its last
 * result to showValidity and onOk.
 */
#include "Popups/PopupsIpAddressKeyboardString.h"

#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsMeasValueHelper.h"

#include <algorithm>

namespace
{
// The decimal digits of text[from, to); NOT_READ for none, for any other
// character and for more than three digits.
int32_t octet(const KitString& text, int32_t iFrom, int32_t iTo)
{
    // Empty parts fail here, so "1..2.3" is no address. The limit of three digits also keeps
    // iValue at 999 or less.
    if (iTo <= iFrom || iTo - iFrom > 3)
        return PopupsIpAddressKeyboardString::NOT_READ;
    int32_t iValue = 0;
    for (int32_t i = iFrom; i < iTo; ++i)
    {
        const char16_t c = text[i];
        if (c < u'0' || c > u'9')
            return PopupsIpAddressKeyboardString::NOT_READ;
        iValue = iValue * 10 + (c - u'0');
    }
    return iValue;
}
}  // namespace

PopupsIpAddressKeyboardString::PopupsIpAddressKeyboardString()
{
    Background.OnSetBounds(EwNewRect(0, PANEL_TOP, 480, 800));
    Background.OnSetBackgroundColor(UTILS_COLOR_REF(ColorTopBar));
    EditLine.OnSetBounds(EwNewRect(20, PANEL_TOP, 460, 500));
    EditLine.OnChange = KitSlot(this, &PopupsIpAddressKeyboardString::onEntryChange);
    // One line: Enter confirms the popup instead of breaking the line.
    EditLine.NewlineKeyHandler.OnSetOwner(nullptr);
    Keyboard.OnSetBounds(EwNewRect(0, 500, 480, 800));
    Keyboard.OnOk = KitSlot(this, &PopupsIpAddressKeyboardString::onOk);
    Keyboard.OnSetNegativeAllowed(false);
    Add(&Keyboard, 0);
    m_bEditsPending = true;
}

char16_t PopupsIpAddressKeyboardString::Separator()
{
    return (KitGetStyles() & UtilsMeasValueHelper::STYLE_DECIMAL_COMMA) ? u',' : u'.';
}

bool PopupsIpAddressKeyboardString::IsValidAddress(const KitString& text, char16_t separator, KitString* pNormalised)
{
    int32_t aiAt[3];
    int32_t iFrom = 0;
    for (int32_t& iAt : aiAt)
    {
        iAt = text.FindChar(separator, iFrom);
        if (iAt < 0)
            return false;
        iFrom = iAt + 1;
    }
    // The last part runs to the end of the text, so a surplus separator lands in it: for
    // "1.2.3.4.5" it is "4.5", which octet() refuses at the dot.
    const int32_t aiOctet[4] = {octet(text, 0, aiAt[0]), octet(text, aiAt[0] + 1, aiAt[1]),
                                octet(text, aiAt[1] + 1, aiAt[2]), octet(text, aiAt[2] + 1, text.Length())};
    // One comparison rejects both 256 to 999 and unread parts, because NOT_READ is above 255.
    for (int32_t iOctet : aiOctet)
        if (iOctet > 255)
            return false;
    if (pNormalised)
    {
        const KitString sep(std::u16string_view(&separator, 1));
        KitString out;
        for (int32_t i = 0; i < 4; ++i)
            out = out + (i ? sep : KitString()) + EwNewStringInt(aiOctet[i], 0, 10);
        *pNormalised = out;
    }
    return true;
}

bool PopupsIpAddressKeyboardString::isValidString(const KitString& text)
{
    return IsValidAddress(text, Separator(), nullptr);
}

void PopupsIpAddressKeyboardString::UpdateLayout(KitPoint size)
{
    PopupsRollUpPopup::UpdateLayout(size);
    OutsideTouchHandler.SetArea(EwNewRect(0, 0, size.X, PANEL_TOP));
}

void PopupsIpAddressKeyboardString::UpdateViewState(uint32_t u32State)
{
    PopupsRollUpPopup::UpdateViewState(u32State);
    // Runs after the base class, so that the colour for the current validity is the last one set.
    showValidity();
}

void PopupsIpAddressKeyboardString::showValidity()
{
    EditLine.OnSetColor(EwGetVariantOfColor(m_bValid ? ResColorWHITE : ResSignalRed));
    Keyboard.OnSetOkKeyEnabled(m_bValid);
}

void PopupsIpAddressKeyboardString::onUpdatePopup(KitObject* pSender)
{
    PopupsRollUpPopup::onUpdatePopup(pSender);
    UtilsPopupData* pData = PopupData;
    if (!pData)
        return;
    if (auto* pString = EwCastObject<StructsS_STRING>(Parameter.get()))
        EditLine.OnSetString(pString->String);
    // The popup's button goes to the keypad's OK key, so the panel's own two are cleared.
    Background.OnSetButton1(nullptr);
    Background.OnSetButton2(nullptr);
    Keyboard.OnSetOkButton(pData->Button1);
    OnSetFocus(&EditLine);
    m_bEditsPending = true;
    // Checks the loaded text at once; m_bValid would otherwise still describe the previous entry.
    onEntryChange(this);
}

void PopupsIpAddressKeyboardString::UpdateParameterData(KitObject* pSender)
{
    PopupsRollUpPopup::UpdateParameterData(pSender);
    auto* pString = EwCastObject<StructsS_STRING>(Parameter.get());
    // Equal text is left alone, which spares the caret when the record only holds what paramUpdate
    // wrote.
    if (!pString || pString->String == EditLine.OnGetString())
        return;
    EditLine.OnSetString(pString->String);
    onEntryChange(this);
}

void PopupsIpAddressKeyboardString::onEntryChange(KitObject*)
{
    const KitString text = EditLine.OnGetString();
    KitString normalised;
    m_bValid = IsValidAddress(text, Separator(), &normalised);
    showValidity();
    // While the entry is invalid the record keeps the value it had.
    if (!m_bValid)
        return;
    if (!(normalised == text))
    {
        const int32_t iFromEnd = text.Length() - EditLine.caretIndex;
        EditLine.OnSetString(normalised);
        EditLine.caretIndex = std::max(0, normalised.Length() - iFromEnd);
    }
    // Locked before the write, so that the record changes while sending is already held back.
    if (Parameter)
        Parameter->lockSending();
    paramUpdate();
}

void PopupsIpAddressKeyboardString::paramUpdate()
{
    if (auto* pString = EwCastObject<StructsS_STRING>(Parameter.get()))
        pString->OnSetString(EditLine.OnGetString());
}

void PopupsIpAddressKeyboardString::onOk(KitObject* pSender)
{
    if (m_bValid)
        PopupsRollUpPopup::onOk(pSender);
}
