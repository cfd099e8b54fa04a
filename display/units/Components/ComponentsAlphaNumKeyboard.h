#pragma once
// The letter keyboard of the text popups: digits, three letter rows in the
// English, German or French layout of the keyboard-layout setting, one-shot
// shift, caps lock (shift held a second), a symbol layout, backspace, space
// and an OK key. Keys type into the focused editor through the root.
//
// GUI thread only.

#include "Components/ComponentsKeyBoardKey.h"

#include <vector>

class EnumsE_POPUP_BUTTON;

class ComponentsAlphaNumKeyboard : public TemplatesAlphaNumKeyboard
{
    KIT_CLASS(ComponentsAlphaNumKeyboard, TemplatesAlphaNumKeyboard, "Components::AlphaNumKeyboard")
public:
    static constexpr int32_t DIGIT_COUNT = 10;
    static constexpr int32_t ROW_COUNT = 3;
    static constexpr int32_t KEY_HEIGHT = 56;
    static constexpr int32_t MAX_KEY_WIDTH = 47;
    static constexpr int32_t MODE_LOWER = 0;
    static constexpr int32_t MODE_UPPER = 1;
    static constexpr int32_t MODE_SYMBOLS = 2;

    ComponentsAlphaNumKeyboard();

    // A change of the kit's styles draws it again; a language change loads
    // the letter layout of the setting again.
    KitObject* HandleEvent(CoreEvent* pEvent) override;

    void OnSetOkButton(EnumsE_POPUP_BUTTON* pButton);
    void OnSetOkKeyEnabled(bool bEnabled);
    void OnSetShiftPressed(bool bPressed);
    void OnSetAltPressed(bool bPressed);
    // The layout of the keyboard-layout setting (any other value: English),
    // loaded in lower case.
    void updateLanguage();
    void loadLayoutFromString(const KitString& layout, int32_t iMode);

    void onPressTouch(KitObject* pSender);
    void onDragTouch(KitObject* pSender);
    void onHoldTouch(KitObject* pSender);
    void onReleaseTouch(KitObject* pSender);
    void activate(ComponentsKeyBoardKey* pKey);

    CoreSimpleTouchHandler TouchHandler;
    ComponentsKeyBoardKey DigitKeys[DIGIT_COUNT];
    ComponentsKeyBoardKeyImage ShiftKey;
    ComponentsKeyBoardKeyImage BackspaceKey;
    ComponentsKeyBoardKey ModeKey;
    ComponentsKeyBoardKey LeftCharKey;
    ComponentsKeyBoardKey SpaceKey;
    ComponentsKeyBoardKey RightCharKey;
    ComponentsKeyBoardKey OkKey;
    // The letter rows of the loaded layout.
    std::vector<KitRef<ComponentsKeyBoardKey>> RowKeys[ROW_COUNT];

    KitRef<EnumsE_POPUP_BUTTON> OkButton;
    bool OkKeyEnabled = true;
    bool ShiftPressed = false;
    bool AltPressed = false;
    bool capsLock = false;
    bool keyHeld = false;
    KitSlot OnOk;
    KitPoint maxKeySize{MAX_KEY_WIDTH, KEY_HEIGHT};
    KitString LowerLayout;
    KitString UpperLayout;
    ComponentsKeyPressTracker Tracker;

private:
    int32_t populateButtonRow(int32_t iRow, const KitString& text, int32_t y);
};
