#pragma once
// The text keyboard popup: an edit line over the letter keyboard, rolled up
// from the bottom edge. It edits one string record in place: every valid
// entry is written into the record at once, sending held back by the popup,
// so OK publishes it and Cancel asks the service program for the old text
// again. The entry is valid when its length lies in the range and it holds
// none of the forbidden characters (all three from the popup data); while
// it is not, the line is red and OK does nothing.
//
// The three variants edit one string of the hidden-network record.
//
// Secrets (the Wi-Fi pass phrase, the web admin password) are never put
// into the edit line: it starts empty, so the stored value is neither drawn
// nor handed to the editor.
//
// GUI thread only.

#include "Components/ComponentsAlphaNumKeyboard.h"
#include "Popups/PopupsFrames.h"

class StructsS_STRING;
class StructsS_WIFI_HIDDEN_NETWORK;

class PopupsAlphaNumericalKeyboard : public PopupsRollUpPopup
{
    KIT_CLASS(PopupsAlphaNumericalKeyboard, PopupsRollUpPopup, "Popups::AlphaNumericalKeyboard")
public:
    // Where the panel begins; above it a tap cancels.
    static constexpr int32_t PANEL_TOP = 450;

    PopupsAlphaNumericalKeyboard();

    // The rule of the entry, apart from any popup.
    static bool IsValidText(const KitString& text, const KitString& forbidden, int32_t iMinLength, int32_t iMaxLength);

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void onUpdatePopup(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;
    void onCancel(KitObject* pSender) override;

    virtual void onEntryChange(KitObject* pSender);
    // Writes the entry into the record; sending stays held back.
    virtual void paramUpdate();

    void OnSetCharsFilter(const KitString& chars) { ForbiddenChars = chars; }
    bool isValidString(const KitString& text);
    bool IsValid() const { return m_bValid; }

    ComponentsAlphaNumKeyboard Keyboard;
    KitString ForbiddenChars;
    int32_t MinLength = 0;
    int32_t MaxLength = 255;

protected:
    // The text the edit line starts with.
    virtual KitString storedText();
    void showValidity();

    bool m_bValid = false;
};

// A variant names the field it edits.
class PopupsHiddenNetworkKeyboard : public PopupsAlphaNumericalKeyboard
{
    KIT_CLASS(PopupsHiddenNetworkKeyboard, PopupsAlphaNumericalKeyboard, "Popups::HiddenNetworkKeyboard")
public:
    void paramUpdate() override;

protected:
    KitString storedText() override;
    virtual StructsS_STRING* field(StructsS_WIFI_HIDDEN_NETWORK* pRecord) = 0;
    virtual void setField(StructsS_WIFI_HIDDEN_NETWORK* pRecord, StructsS_STRING* pString) = 0;
};

class PopupsAlphaNumericalKeyboard_HiddenSSID : public PopupsHiddenNetworkKeyboard
{
    KIT_CLASS(PopupsAlphaNumericalKeyboard_HiddenSSID, PopupsHiddenNetworkKeyboard,
              "Popups::AlphaNumericalKeyboard_HiddenSSID")
protected:
    StructsS_STRING* field(StructsS_WIFI_HIDDEN_NETWORK* pRecord) override;
    void setField(StructsS_WIFI_HIDDEN_NETWORK* pRecord, StructsS_STRING* pString) override;
};

class PopupsAlphaNumericalKeyboard_HiddenUsername : public PopupsHiddenNetworkKeyboard
{
    KIT_CLASS(PopupsAlphaNumericalKeyboard_HiddenUsername, PopupsHiddenNetworkKeyboard,
              "Popups::AlphaNumericalKeyboard_HiddenUsername")
protected:
    StructsS_STRING* field(StructsS_WIFI_HIDDEN_NETWORK* pRecord) override;
    void setField(StructsS_WIFI_HIDDEN_NETWORK* pRecord, StructsS_STRING* pString) override;
};

class PopupsAlphaNumericalKeyboard_HiddenPassword : public PopupsHiddenNetworkKeyboard
{
    KIT_CLASS(PopupsAlphaNumericalKeyboard_HiddenPassword, PopupsHiddenNetworkKeyboard,
              "Popups::AlphaNumericalKeyboard_HiddenPassword")
protected:
    StructsS_STRING* field(StructsS_WIFI_HIDDEN_NETWORK* pRecord) override;
    void setField(StructsS_WIFI_HIDDEN_NETWORK* pRecord, StructsS_STRING* pString) override;
};
