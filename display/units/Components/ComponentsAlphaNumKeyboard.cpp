/*
 * Shows an on-screen keyboard with fixed digit and function keys and three character rows that are
 * rebuilt from a layout string. One touch handler covers the whole area; its slots feed Tracker,
 * which names the key concerned, and activate() decides what that key does. The shift and symbol
 * setters keep their two modes exclusive and reload the rows, so character key objects live only
 * until the next mode change. Typed characters and backspace leave through ComponentsTypeKey,
 * while the OK key posts the OnOk signal.
 */
#include "Components/ComponentsAlphaNumKeyboard.h"

#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Strings/Strings.h"
#include "Utils/UtilsColors.h"

#include <algorithm>
#include <string>

namespace
{
// Splits a layout string into five parts: the digits, three letter rows and the two characters
// beside the space key.
constexpr char16_t kRowSeparator = 0x25A0;
constexpr int32_t kWidth = 480;
constexpr int32_t kRowY[] = {61, 120, 179};

// An unknown layout number falls back to English. The strings are static because callers get a
// reference.
const KitString& layoutText(int32_t iLayout)
{
    static const KitString kEnglish(u"1234567890\u25A0qwertyuiop\u25A0asdfghjkl\u25A0zxcvbnm\u25A0,.");
    static const KitString kGerman(u"1234567890\u25A0qwertzuiop\u00FC\u25A0asdfghjkl\u00F6\u00E4\u25A0yxcvbnm\u25A0,.");
    static const KitString kFrench(u"1234567890\u25A0azertyuiop\u25A0qsdfghjklm\u25A0wxcvbn\u25A0,.");
    switch (iLayout)
    {
    case 1:
        return kGerman;
    case 2:
        return kFrench;
    default:
        return kEnglish;
    }
}

const KitString& symbolLayout()
{
    static const KitString kSymbols(u"1234567890\u25A0@#$&_-()[]\u25A0=%\"*'\\/!?+\u25A0\u00A3{}<>^\u00B4\u25A0\u00B0~");
    return kSymbols;
}

// These three characters get a % in front, so % becomes %%, to be shown as themselves instead of
// being read as formatting signs in a label.
KitString keyLabel(char16_t c)
{
    if (c == u'%' || c == u'^' || c == u'~')
        return KitString(std::u16string_view(std::u16string{u'%', c}));
    return KitString(std::u16string_view(std::u16string{c}));
}

// Switches both states together, since activate() ignores a key that lacks either one.
void show(CoreView& view, bool bOn)
{
    view.ChangeViewState(bOn ? KitViewStateVisible | KitViewStateEnabled : 0, bOn ? 0 : KitViewStateVisible | KitViewStateEnabled);
}
}  // namespace

ComponentsAlphaNumKeyboard::ComponentsAlphaNumKeyboard()
{
    OnSetBounds(EwNewRect(0, 0, kWidth, 300));

    TouchHandler.SetArea(EwNewRect(0, 0, kWidth, 300));
    TouchHandler.OnSetLayout(KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop | KitLayoutAlignToBottom);
    TouchHandler.MaxStrikeCount = 100;
    TouchHandler.OnPress = KitSlot(this, &ComponentsAlphaNumKeyboard::onPressTouch);
    TouchHandler.OnDrag = KitSlot(this, &ComponentsAlphaNumKeyboard::onDragTouch);
    TouchHandler.OnHold = KitSlot(this, &ComponentsAlphaNumKeyboard::onHoldTouch);
    TouchHandler.OnRelease = KitSlot(this, &ComponentsAlphaNumKeyboard::onReleaseTouch);
    Add(&TouchHandler, 0);

    const KitColor screenBg = EwGetVariantOfColor(ResColorScreenBg);
    const KitColor selectedBg = EwGetVariantOfColor(ResColorItemSelectedBg);
    for (int32_t i = 0; i < DIGIT_COUNT; ++i)
    {
        DigitKeys[i].OnSetBounds(EwNewRect(5 + MAX_KEY_WIDTH * i, 0, 52 + MAX_KEY_WIDTH * i, KEY_HEIGHT));
        DigitKeys[i].OnSetColor(selectedBg);
        Add(&DigitKeys[i], 0);
    }
    // The shift and backspace bounds are only a start: populateButtonRow() fits both keys to the
    // width of the last letter row.
    const struct
    {
        ComponentsKeyBoardKey* pKey;
        KitRect Bounds;
        KitColor Color;
    } aKeys[] = {
        {&ShiftKey, EwNewRect(5, 178, 69, 234), selectedBg},
        {&BackspaceKey, EwNewRect(410, 178, 475, 234), selectedBg},
        {&ModeKey, EwNewRect(5, 241, 70, 296), selectedBg},
        {&LeftCharKey, EwNewRect(76, 240, 123, 296), screenBg},
        {&SpaceKey, EwNewRect(128, 240, 306, 296), screenBg},
        {&RightCharKey, EwNewRect(311, 240, 358, 296), screenBg},
        {&OkKey, EwNewRect(363, 240, 475, 296), selectedBg},
    };
    for (const auto& k : aKeys)
    {
        k.pKey->OnSetBounds(k.Bounds);
        k.pKey->OnSetColor(k.Color);
        Add(k.pKey, 0);
    }
    ShiftKey.OnSetimage(KitLoadBitmap(ResourcesKeyIconsMedium));
    ShiftKey.OnSetframeNumber(2);
    BackspaceKey.OnSetimage(KitLoadBitmap(ResourcesKeyIconsMedium));
    BackspaceKey.OnSetframeNumber(11);
    OkKey.OnSetFont(KitLoadFont(ResFontH4));
    // Stays hidden until OnSetOkButton() brings a button whose ID is not 0.
    show(OkKey, false);

    updateLanguage();
}

// Every event still goes on to the base class, whose result is returned.
KitObject* ComponentsAlphaNumKeyboard::HandleEvent(CoreEvent* pEvent)
{
    if (EwCastObject<CoreStylesEvent>(pEvent))
        InvalidateViewState();
    else if (EwCastObject<CoreLanguageEvent>(pEvent))
        updateLanguage();
    return TemplatesAlphaNumKeyboard::HandleEvent(pEvent);
}

void ComponentsAlphaNumKeyboard::updateLanguage()
{
    LowerLayout = layoutText(EwGetAutoObject(ParametersKEYBOARD_LAYOUT)->OnGetID());
    // Digits and the separator have no upper case, so both strings split at the same places.
    UpperLayout = EwGetStringUpper(LowerLayout);
    loadLayoutFromString(LowerLayout, MODE_LOWER);
}

void ComponentsAlphaNumKeyboard::loadLayoutFromString(const KitString& layout, int32_t iMode)
{
    // The keys leave the view before the row drops its references to them.
    for (auto& row : RowKeys)
    {
        for (KitRef<ComponentsKeyBoardKey>& key : row)
            Remove(key);
        row.clear();
    }
    ModeKey.OnSetLabel(KitString(iMode == MODE_SYMBOLS ? "abc" : "!#/"));

    std::vector<KitString> parts;
    int32_t iStart = 0;
    // Running one step past the last character closes the final part, which has no separator
    // behind it. In the English layout the first separator is at index 10, so part 0 is Mid(0, 10)
    // and the next starts at 11. After four parts, further separators stay in the fifth.
    for (int32_t i = 0; i <= layout.Length(); ++i)
        if (i == layout.Length() || (layout[i] == kRowSeparator && parts.size() < 4))
        {
            parts.push_back(layout.Mid(iStart, i - iStart));
            iStart = i + 1;
        }
    // Pads a short layout with empty parts, so that the fixed indices below stay valid.
    parts.resize(5);
    for (int32_t i = 0; i < DIGIT_COUNT; ++i)
        DigitKeys[i].OnSetLabel(i < parts[0].Length() ? keyLabel(parts[0][i]) : KitString());
    for (int32_t iRow = 0; iRow < ROW_COUNT; ++iRow)
        populateButtonRow(iRow, parts[static_cast<size_t>(iRow) + 1], kRowY[iRow]);

    // Both characters must be there, otherwise both keys are left blank.
    const KitString& rest = parts[4];
    LeftCharKey.OnSetLabel(rest.Length() >= 2 ? keyLabel(rest[0]) : KitString());
    RightCharKey.OnSetLabel(rest.Length() >= 2 ? keyLabel(rest[1]) : KitString());
    // Set again on each load, so that a language change reaches this label too.
    OkKey.OnSetLabel(OkButton && OkButton->ID != 0 ? KitNew<EnumsE_POPUP_BUTTON>()->GetTextByEnum(OkButton->ID)
                                                   : StringsPOPUP_BUTTON_OK.Get());
    SpaceKey.OnSetLabel(KitString(" "));
}

// Centres the row and returns the y below it. An empty row returns early, which also avoids
// dividing by zero. Eleven keys, as in the German top row, get at most 480 / 11 = 43 pixels each,
// and half of what is left over goes to either side.
int32_t ComponentsAlphaNumKeyboard::populateButtonRow(int32_t iRow, const KitString& text, int32_t y)
{
    const int32_t n = text.Length();
    if (n == 0)
        return y + KEY_HEIGHT;
    const int32_t w = std::min(MAX_KEY_WIDTH, kWidth / n);
    const int32_t x0 = (kWidth - w * n) / 2;
    const KitColor screenBg = EwGetVariantOfColor(ResColorScreenBg);
    for (int32_t i = 0; i < n; ++i)
    {
        KitRef<ComponentsKeyBoardKey> key = KitNew<ComponentsKeyBoardKey>();
        key->OnSetEmbedded(true);
        key->OnSetLabel(keyLabel(text[i]));
        key->OnSetColor(screenBg);
        key->OnSetBounds(EwNewRect(x0 + i * w, y, x0 + (i + 1) * w, y + KEY_HEIGHT));
        Add(key, 0);
        RowKeys[iRow].push_back(key);
    }
    // Shift and backspace fill the space beside the last row, 6 pixels from its outer keys and 5
    // from the edges, so a shorter row makes them wider.
    if (iRow == ROW_COUNT - 1)
    {
        ShiftKey.OnSetBounds(EwNewRect(5, y, x0 - 6, y + KEY_HEIGHT));
        BackspaceKey.OnSetBounds(EwNewRect(x0 + n * w + 6, y, kWidth - 5, y + KEY_HEIGHT));
    }
    return y + KEY_HEIGHT;
}

// A null button or ID 0 hides the key; its label then falls back to the standard OK text.
void ComponentsAlphaNumKeyboard::OnSetOkButton(EnumsE_POPUP_BUTTON* pButton)
{
    OkButton = pButton;
    show(OkKey, pButton && pButton->ID != 0);
    OkKey.OnSetLabel(pButton && pButton->ID != 0 ? KitNew<EnumsE_POPUP_BUTTON>()->GetTextByEnum(pButton->ID)
                                                 : StringsPOPUP_BUTTON_OK.Get());
}

// Changes only the flag and the colour. The key still takes touches, and activate() drops them
// while the flag is off.
void ComponentsAlphaNumKeyboard::OnSetOkKeyEnabled(bool bEnabled)
{
    OkKeyEnabled = bEnabled;
    OkKey.OnSetColor(EwGetVariantOfColor(bEnabled ? ResColorItemSelectedBg : ResColorBtnDisabledBg));
}

void ComponentsAlphaNumKeyboard::OnSetShiftPressed(bool bPressed)
{
    if (bPressed == ShiftPressed)
        return;
    ShiftPressed = bPressed;
    // Cleared directly, because OnSetAltPressed(false) would load the lower-case rows on the way.
    if (bPressed)
        AltPressed = false;
    ShiftKey.OnSetHighlight(bPressed);
    if (bPressed)
        loadLayoutFromString(UpperLayout, MODE_UPPER);
    else
    {
        // Caps lock cannot outlast shift, whichever way shift is switched off.
        capsLock = false;
        ShiftKey.ShowPressed(false);
        loadLayoutFromString(LowerLayout, MODE_LOWER);
    }
}

void ComponentsAlphaNumKeyboard::OnSetAltPressed(bool bPressed)
{
    if (bPressed == AltPressed)
        return;
    AltPressed = bPressed;
    // Entering symbols with shift on switches shift off, which loads the lower-case rows, so the
    // symbols must be loaded after this call. On leaving symbols the call changes nothing.
    OnSetShiftPressed(ShiftPressed && !bPressed);
    if (bPressed)
        loadLayoutFromString(symbolLayout(), MODE_SYMBOLS);
    else
        loadLayoutFromString(LowerLayout, MODE_LOWER);
}

void ComponentsAlphaNumKeyboard::activate(ComponentsKeyBoardKey* pKey)
{
    if (!pKey || !pKey->HasState(KitViewStateVisible) || !pKey->HasState(KitViewStateEnabled))
        return;
    if (pKey == &OkKey)
    {
        // Without a receiver, or while OK is disabled, the tap is swallowed.
        if (OkKeyEnabled && OnOk)
            EwPostSignal(OnOk, this);
        return;
    }
    if (pKey == &ShiftKey)
    {
        OnSetShiftPressed(!ShiftPressed);
        return;
    }
    if (pKey == &ModeKey)
    {
        OnSetAltPressed(!AltPressed);
        return;
    }
    if (pKey == &BackspaceKey)
    {
        ComponentsTypeKey(this, KitKeyBackspace, 0);
        return;
    }
    // The key as pressed: a shifted letter goes in upper case.
    const char16_t c = pKey->Character();
    if (!c)
        return;
    // Shift lasts for one character unless caps lock is on. Switching it off rebuilds the rows and
    // removes the pressed key, so the character has to be read before this and pKey left alone
    // after it.
    if (!capsLock)
        OnSetShiftPressed(false);
    ComponentsTypeKey(this, 0, c);
}

void ComponentsAlphaNumKeyboard::onPressTouch(KitObject* /*pSender*/)
{
    // Unhooked until the release, so that a further press signal during the same touch cannot
    // restart the tracker.
    TouchHandler.OnPress = KitSlot();
    Tracker.Press(this, TouchHandler.CurrentPos);
}

void ComponentsAlphaNumKeyboard::onDragTouch(KitObject* /*pSender*/)
{
    Tracker.Drag(this, TouchHandler.CurrentPos);
}

void ComponentsAlphaNumKeyboard::onHoldTouch(KitObject* /*pSender*/)
{
    // Null means that no key is due at this hold signal. A key other than shift acts each time it
    // is returned here, which makes it repeat.
    ComponentsKeyBoardKey* pKey = Tracker.Hold(TouchHandler.HoldPeriod);
    if (!pKey)
        return;
    if (pKey == &ShiftKey)
    {
        // Caps lock, set once; the release leaves it.
        if (!keyHeld)
        {
            // Shift may already be on, in which case this call does nothing; caps lock is
            // therefore set separately.
            OnSetShiftPressed(true);
            capsLock = true;
        }
    }
    else
        activate(pKey);
    keyHeld = true;
}

void ComponentsAlphaNumKeyboard::onReleaseTouch(KitObject* /*pSender*/)
{
    // The reference keeps the key alive while activate() may rebuild the rows and drop it.
    KitRef<ComponentsKeyBoardKey> key = Tracker.Release();
    // Releasing a held shift must not toggle it, or the caps lock just set would end at once.
    if (!(key.get() == &ShiftKey && keyHeld))
        activate(key);
    keyHeld = false;
    TouchHandler.OnPress = KitSlot(this, &ComponentsAlphaNumKeyboard::onPressTouch);
}
