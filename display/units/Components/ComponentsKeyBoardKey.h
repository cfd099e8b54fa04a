#pragma once
// The keys of the on-screen keyboards: a framed label, or a framed icon. The
// keys take no touch themselves: the keyboard's one touch handler finds the
// key under the finger (ComponentsKeyPressTracker) and types its character
// into the focused editor through the root, as a hardware keyboard would.
//
// GUI thread only.

#include "kit/Kit.h"

#include <cstdint>

class ComponentsKeyBoardKey : public CoreGroup
{
    KIT_CLASS(ComponentsKeyBoardKey, CoreGroup, "Components::KeyBoardKey")
public:
    ComponentsKeyBoardKey();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    // The slot of the method table.
    virtual void OnSetColor(KitColor color);
    void OnSetFont(ResourcesFont* pFont);
    void OnSetLabel(const KitString& label) { Label.OnSetString(label); }
    // The character the key types: the label's first, or the second behind
    // an escape; 0 for none.
    char16_t Character() const;
    // The frame in the pressed colour, or back in the key's own.
    void ShowPressed(bool bPressed);

    ViewsFrame Frame;
    ViewsText Label;
    KitColor Color;
    KitRef<ResourcesFont> Font;
};

class ComponentsKeyBoardKeyImage : public ComponentsKeyBoardKey
{
    KIT_CLASS(ComponentsKeyBoardKeyImage, ComponentsKeyBoardKey, "Components::KeyBoardKeyImage")
public:
    ComponentsKeyBoardKeyImage();

    void UpdateLayout(KitPoint size) override;

    // Shows the icon instead of the label.
    void OnSetimage(ResourcesBitmap* pBitmap);
    void OnSetframeNumber(int32_t iFrame);
    void OnSetHighlight(bool bHighlight);

    ViewsBorder Border;
    ViewsImage Image;
    bool Highlight = false;
};

// The press cycle shared by the keyboards: the key under the finger is the
// pressed key; sliding onto another key moves the press there and ends the
// auto-repeat for this touch.
class ComponentsKeyPressTracker
{
public:
    static constexpr int32_t REPEAT_AFTER_MS = 1000;

    // The key at the position (the keyboard's coordinates), null for none.
    static ComponentsKeyBoardKey* KeyAt(CoreGroup* pKeyboard, KitPoint position);
    void Press(CoreGroup* pKeyboard, KitPoint position);
    void Drag(CoreGroup* pKeyboard, KitPoint position);
    // The key to activate now, null when the hold is not yet long enough or
    // the repeat was ended.
    ComponentsKeyBoardKey* Hold(int32_t iHeldMs);
    // The key to activate at the release; the press ends.
    KitRef<ComponentsKeyBoardKey> Release();

    KitRef<ComponentsKeyBoardKey> pressedKey;
    bool RepeatEnded = false;
};

// Types a character, or sends a key without one, as a press and a release
// through the view's root.
void ComponentsTypeKey(CoreView* pView, int32_t iCode, char16_t character);
