#pragma once
// The number keyboard popups: an edit line over the numeric keypad, rolled
// up from the bottom edge, editing one parameter object in place (sending
// held back by the popup: OK publishes, Cancel asks for the old value
// again).
//
//   PopupsNumericalFloatKeyboard    a float, valid inside its unit's range
//   PopupsNumericalMeasValKeyboard  the same for a measured-value record
//   PopupsNumericalStringKeyboard   a string of digits, at least one
//
// GUI thread only.

#include "Components/ComponentsNumKeyboard.h"
#include "Popups/PopupsFrames.h"

class PopupsNumericalFloatKeyboard : public PopupsRollUpPopup
{
    KIT_CLASS(PopupsNumericalFloatKeyboard, PopupsRollUpPopup, "Popups::NumericalFloatKeyboard")
public:
    static constexpr int32_t PANEL_TOP = 450;

    PopupsNumericalFloatKeyboard();

    // A number typed with either decimal separator inside [min, max]; NaN
    // (nothing readable) is never valid.
    static bool IsValidNumber(const KitString& text, float fMin, float fMax);
    // The sign key's rule: the new text and how far the caret moves.
    static KitString NegatedText(const KitString& text, int32_t* piCaretShift);

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void onUpdatePopup(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;

    virtual void onEntryChange(KitObject* pSender);
    virtual void paramUpdate();
    virtual bool isValidEntry(const KitString& text);
    void negateNumber(KitObject* pSender);
    bool IsValid() const { return m_bValid; }

    ComponentsNumKeyboard Keyboard;

protected:
    // The unit whose range applies (a unit of UnitsCUnits).
    int32_t rangeUnit();
    void showValidity();
    void validateLater();

    bool m_bValid = false;
};

class PopupsNumericalMeasValKeyboard : public PopupsNumericalFloatKeyboard
{
    KIT_CLASS(PopupsNumericalMeasValKeyboard, PopupsNumericalFloatKeyboard, "Popups::NumericalMeasValKeyboard")
};

class PopupsNumericalStringKeyboard : public PopupsNumericalFloatKeyboard
{
    KIT_CLASS(PopupsNumericalStringKeyboard, PopupsNumericalFloatKeyboard, "Popups::NumericalStringKeyboard")
public:
    PopupsNumericalStringKeyboard();

    void onUpdatePopup(KitObject* pSender) override;
    void UpdateParameterData(KitObject* pSender) override;
    // What was typed is dropped: the next opening starts empty.
    void onCancel(KitObject* pSender) override;
    void paramUpdate() override;
    bool isValidEntry(const KitString& text) override;
};
