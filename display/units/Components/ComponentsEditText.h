#pragma once
// The single text field of the keyboard popups. It shows its text in a kit
// text view, keeps a caret that blinks while it has the focus, takes keys
// from the on-screen keyboards and the keypad (characters, cursor keys,
// backspace, delete, Enter), places the caret under the finger and shows a
// magnifying glass above the caret while a touch is held.
//
// The text is kept as the text view's flow parser reads it: '%', '^', '~'
// and the soft hyphen get a '%' in front, and a space of a text given
// through OnSetString becomes a no-break space and a break position, so the
// text wraps at its spaces; a typed space stays a plain space. OnGetString
// gives the plain text back. The popup reads it when the user confirms; the
// editor never touches a parameter.
//
// GUI thread only.

#include "kit/Kit.h"

#include <cstdint>

class ComponentsEditText : public TemplatesTextEditor
{
    KIT_CLASS(ComponentsEditText, TemplatesTextEditor, "Components::EditText")
public:
    static constexpr int32_t MAX_LENGTH = 96;
    // The magnifier shows after a touch held this long.
    static constexpr int32_t MAGNIFIER_HOLD_MS = 300;
    static constexpr int32_t BLINK_MS = 500;

    ComponentsEditText();
    ~ComponentsEditText() override;

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    // A text holding "{{" shows as "****".
    void OnSetString(const KitString& text);
    KitString OnGetString();
    void OnSetFont(ResourcesFont* pFont);
    void OnSetColor(KitColor color);
    // Justified text is not edited: it becomes left-aligned.
    void OnSetAlignment(int32_t iAlignment);
    void OnSetMaxWidth(int32_t iWidth) { MaxWidth = iWidth; }

    // The text as stored, escaped.
    static KitString Encode(const KitString& text);
    static KitString Decode(const KitString& encoded);

    void onCharacterKey(KitObject* pSender);
    void onBackspaceKey(KitObject* pSender);
    void onDeleteKey(KitObject* pSender);
    void onDeleteKeyHold(KitObject* pSender);
    void onNewlineKey(KitObject* pSender);
    void onCursorKey(KitObject* pSender);
    void onPressTouch(KitObject* pSender);
    void onHoldTouch(KitObject* pSender);
    void onDragTouch(KitObject* pSender);
    void onReleaseTouch(KitObject* pSender);
    void updateCaret(KitObject* pSender);
    void updateMagnifyingView(KitObject* pSender);
    void updateTextAlignement();

    bool OnGetCaretVisible() { return Caret.HasState(KitViewStateVisible); }
    void OnSetCaretVisible(bool bVisible);
    bool MagnifierShown() const { return m_Glass != nullptr; }

    EffectsBoolEffect CaretBlink;
    CoreKeyPressHandler CursorKeyHandler;
    CoreKeyPressHandler BackspaceKeyHandler;
    CoreKeyPressHandler DeleteKeyHandler;
    CoreKeyPressHandler NewlineKeyHandler;
    CoreKeyPressHandler CharacterKeyHandler;
    CoreSimpleTouchHandler TouchHandler;
    ViewsText TextView;
    ViewsLine Caret;

    KitRef<ResourcesFont> Font;
    KitColor Color = KitColor::FromWord(0xFF000000);
    int32_t Alignment = KitTextAlignLeft | KitTextAlignVertCenter;
    int32_t MaxWidth = 0;
    int32_t caretIndex = 0;
    KitSlot OnChange;
    int32_t maxLength = MAX_LENGTH;
    KitColor magnifierColor = KitColor::FromWord(0xCC000000);
    bool modified = false;

protected:
    // Where the text view lies; the numeric field keeps a margin.
    virtual KitRect textViewBounds(KitPoint size);

private:
    void edited();
    void moveCaretTo(KitPoint position);
    void removeMagnifier();

    KitRef<ViewsRectangle> m_GlassBackground;
    KitRef<ViewsWarpGroup> m_Glass;
    // The magnified part of the editor, in its own coordinates.
    KitRect m_Source;
};

// The editor of numeric fields: narrower, the text 5 pixels in from both
// sides.
class ComponentsEditableNumericalText : public ComponentsEditText
{
    KIT_CLASS(ComponentsEditableNumericalText, ComponentsEditText, "Components::EditableNumericalText")
public:
    ComponentsEditableNumericalText();

protected:
    KitRect textViewBounds(KitPoint size) override;
};
