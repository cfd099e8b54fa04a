#pragma once
// The numeric keypad of the number and address keyboard popups: digits, the
// decimal separator of the current number format, backspace, a sign key and
// an OK key. Keys type into the focused editor through the root; OK posts
// OnOk and the sign key signals OnChangeSign, both set by the popup.
//
// GUI thread only.

#include "Components/ComponentsKeyBoardKey.h"

class EnumsE_POPUP_BUTTON;

class ComponentsNumKeyboard : public TemplatesNumKeyboard
{
    KIT_CLASS(ComponentsNumKeyboard, TemplatesNumKeyboard, "Components::NumKeyboard")
public:
    static constexpr int32_t DIGIT_COUNT = 10;

    ComponentsNumKeyboard();

    // A change of the kit's styles (the number format) draws it again.
    KitObject* HandleEvent(CoreEvent* pEvent) override;
    void UpdateViewState(uint32_t u32State) override;

    // A value 0 hides the OK key.
    void OnSetOkButton(EnumsE_POPUP_BUTTON* pButton);
    void OnSetOkKeyEnabled(bool bEnabled);
    // Without decimals the 0 key takes the decimal key's room, centred.
    void OnSetDecimalsAllowed(bool bAllowed);
    // Without a sign the OK key takes the sign key's room.
    void OnSetNegativeAllowed(bool bAllowed);

    void onPressTouch(KitObject* pSender);
    void onDragTouch(KitObject* pSender);
    void onHoldTouch(KitObject* pSender);
    void onReleaseTouch(KitObject* pSender);
    void activate(ComponentsKeyBoardKey* pKey);

    CoreSimpleTouchHandler TouchHandler;
    ComponentsKeyBoardKey DigitKeys[DIGIT_COUNT];   // 1 .. 9, 0
    ComponentsKeyBoardKey DecimalKey;
    ComponentsKeyBoardKeyImage BackspaceKey;
    ComponentsKeyBoardKey SignKey;
    ComponentsKeyBoardKey OkKey;

    KitRef<EnumsE_POPUP_BUTTON> OkButton;
    bool OkKeyEnabled = true;
    bool DecimalsAllowed = true;
    bool NegativeAllowed = true;
    KitSlot OnOk;
    KitSlot OnChangeSign;
    ComponentsKeyPressTracker Tracker;

private:
    void loadLayout();
};
