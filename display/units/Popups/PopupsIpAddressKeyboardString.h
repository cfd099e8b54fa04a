#pragma once
// The address keyboard popup: an IPv4 address typed on the numeric keypad
// into a string record, four numbers 0..255 joined by the separator (".",
// or "," while the display writes decimal commas: the keypad's decimal key
// types it). A valid entry is written back without leading zeros and goes
// into the record at once, sending held back as in every keyboard popup.
//
// GUI thread only.

#include "Components/ComponentsNumKeyboard.h"
#include "Popups/PopupsFrames.h"

class PopupsIpAddressKeyboardString : public PopupsRollUpPopup
{
    KIT_CLASS(PopupsIpAddressKeyboardString, PopupsRollUpPopup, "Popups::IpAddressKeyboardString")
public:
    static constexpr int32_t PANEL_TOP = 450;
    // A number that was not read; above any octet.
    static constexpr int32_t NOT_READ = 666;

    PopupsIpAddressKeyboardString();

    // Whether the text is an address with this separator; when it is, the
    // normalised form is written to *pNormalised (when given).
    static bool IsValidAddress(const KitString& text, char16_t separator, KitString* pNormalised);
    static char16_t Separator();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void onUpdatePopup(KitObject* pSender) override;
    void UpdateParameterData(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;

    void onEntryChange(KitObject* pSender);
    void paramUpdate();
    bool isValidString(const KitString& text);
    bool IsValid() const { return m_bValid; }

    ComponentsNumKeyboard Keyboard;
    int32_t Octets[4] = {NOT_READ, NOT_READ, NOT_READ, NOT_READ};

private:
    void showValidity();
    bool m_bValid = false;
};
