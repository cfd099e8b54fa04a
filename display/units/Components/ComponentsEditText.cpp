#include "Components/ComponentsEditText.h"

#include <algorithm>
#include <string>

namespace
{
constexpr char16_t kNoBreakSpace = 0x00A0;
constexpr char16_t kSoftHyphen = 0x00AD;
constexpr uint8_t kGlassAlpha = 204;

bool isFlowMark(char16_t c)
{
    return c == u'%' || c == u'^' || c == u'~' || c == kSoftHyphen;
}

std::u16string escaped(char16_t c)
{
    if (isFlowMark(c))
        return {u'%', c};
    return {c};
}

KitString fromU16(const std::u16string& text)
{
    return KitString(std::u16string_view(text));
}
}  // namespace

KitString ComponentsEditText::Encode(const KitString& text)
{
    std::u16string out;
    for (const char16_t c : text.View())
    {
        if (c == u' ')
        {
            out += kNoBreakSpace;
            out += u'^';
        }
        else
            out += escaped(c);
    }
    return fromU16(out);
}

KitString ComponentsEditText::Decode(const KitString& encoded)
{
    const std::u16string_view in = encoded.View();
    std::u16string out;
    for (size_t i = 0; i < in.size(); ++i)
    {
        if (in[i] == kNoBreakSpace && i + 1 < in.size() && in[i + 1] == u'^')
        {
            out += u' ';
            ++i;
        }
        else if (in[i] == u'%' && i + 1 < in.size())
            out += in[++i];
        else if (in[i] != u'%')
            out += in[i];
    }
    return fromU16(out);
}

ComponentsEditText::ComponentsEditText()
{
    OnSetBounds(EwNewRect(0, 0, 240, 40));
    Font = KitLoadFont(ResFontT6);

    // The kit's bool effect switches at half its cycle: one 1-s cycle shows
    // the caret 500 ms, then hides it 500 ms.
    CaretBlink.Value1 = true;
    CaretBlink.Value2 = false;
    CaretBlink.OnSetCycleDuration(2 * BLINK_MS);
    CaretBlink.OnSetInterCycleDelay(0);
    CaretBlink.Outlet = KitPropRef<bool>(this, &ComponentsEditText::OnGetCaretVisible, &ComponentsEditText::OnSetCaretVisible);

    const struct
    {
        CoreKeyPressHandler* pHandler;
        int32_t iFilter;
        void (ComponentsEditText::*press)(KitObject*);
        void (ComponentsEditText::*hold)(KitObject*);
    } aHandlers[] = {
        {&CursorKeyHandler, KitKeyCategoryCursorKeys, &ComponentsEditText::onCursorKey, &ComponentsEditText::onCursorKey},
        {&BackspaceKeyHandler, KitKeyBackspace, &ComponentsEditText::onBackspaceKey, &ComponentsEditText::onBackspaceKey},
        {&DeleteKeyHandler, KitKeyDelete, &ComponentsEditText::onDeleteKey, &ComponentsEditText::onDeleteKeyHold},
        {&NewlineKeyHandler, KitKeyEnter, &ComponentsEditText::onNewlineKey, &ComponentsEditText::onNewlineKey},
        {&CharacterKeyHandler, KitKeyCategoryCharacterKeys, &ComponentsEditText::onCharacterKey, &ComponentsEditText::onCharacterKey},
    };
    for (const auto& h : aHandlers)
    {
        h.pHandler->Filter = h.iFilter;
        h.pHandler->OnPress = KitSlot(this, h.press);
        h.pHandler->OnHold = KitSlot(this, h.hold);
        h.pHandler->OnSetOwner(this);
    }

    TouchHandler.MaxStrikeCount = 3;
    TouchHandler.SetArea(EwNewRect(0, 0, 240, 40));
    TouchHandler.OnPress = KitSlot(this, &ComponentsEditText::onPressTouch);
    TouchHandler.OnHold = KitSlot(this, &ComponentsEditText::onHoldTouch);
    TouchHandler.OnDrag = KitSlot(this, &ComponentsEditText::onDragTouch);
    TouchHandler.OnRelease = KitSlot(this, &ComponentsEditText::onReleaseTouch);
    Add(&TouchHandler, 0);

    TextView.OnSetBounds(EwNewRect(0, 0, 240, 40));
    TextView.OnSetAlignment(Alignment);
    TextView.OnSetColor(Color);
    TextView.OnSetFont(Font);
    TextView.OnUpdate = KitSlot(this, &ComponentsEditText::updateCaret);
    Add(&TextView, 0);

    Caret.OnSetWidth(2);
    Caret.OnSetColor(Color);
    Caret.ChangeViewState(0, KitViewStateVisible);
    Add(&Caret, 0);
}

ComponentsEditText::~ComponentsEditText()
{
    CaretBlink.StopEffect();
    for (CoreKeyPressHandler* pHandler : {&CursorKeyHandler, &BackspaceKeyHandler, &DeleteKeyHandler, &NewlineKeyHandler, &CharacterKeyHandler})
        pHandler->OnSetOwner(nullptr);
}

KitRect ComponentsEditText::textViewBounds(KitPoint size)
{
    return KitRect{{0, 0}, size};
}

void ComponentsEditText::UpdateLayout(KitPoint size)
{
    TemplatesTextEditor::UpdateLayout(size);
    TextView.OnSetBounds(textViewBounds(size));
    TouchHandler.SetArea(KitRect{{0, 0}, size});
    MaxWidth = KitRectSize(TextView.Bounds).X - 10;
    updateTextAlignement();
}

void ComponentsEditText::UpdateViewState(uint32_t u32State)
{
    TemplatesTextEditor::UpdateViewState(u32State);
    if (u32State & KitViewStateFocused)
    {
        if (!CaretBlink.Enabled)
            CaretBlink.StartEffect();
    }
    else
    {
        CaretBlink.StopEffect();
        OnSetCaretVisible(false);
    }
}

void ComponentsEditText::OnSetCaretVisible(bool bVisible)
{
    Caret.ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
}

// Properties.

void ComponentsEditText::OnSetString(const KitString& text)
{
    const KitString shown = text.Find(KitString("{{")) >= 0 ? KitString("****") : text;
    TextView.OnSetString(Encode(shown));
    caretIndex = TextView.String.Length();
    modified = true;
    TextView.OnSetScrollOffset(KitPoint{});
    updateTextAlignement();
    EwPostSignal(KitSlot(this, &ComponentsEditText::updateCaret), this);
}

KitString ComponentsEditText::OnGetString()
{
    return Decode(TextView.String);
}

void ComponentsEditText::OnSetFont(ResourcesFont* pFont)
{
    Font = pFont;
    TextView.OnSetFont(pFont);
    modified = true;
    TextView.OnSetScrollOffset(KitPoint{});
}

void ComponentsEditText::OnSetColor(KitColor color)
{
    Color = color;
    TextView.OnSetColor(color);
    Caret.OnSetColor(color);
}

void ComponentsEditText::OnSetAlignment(int32_t iAlignment)
{
    if (iAlignment & KitTextAlignJustified)
        iAlignment = (iAlignment & ~(KitTextAlignJustified | KitTextAlignLeft)) | KitTextAlignLeft;
    Alignment = iAlignment;
    TextView.OnSetAlignment(iAlignment);
    modified = true;
    TextView.OnSetScrollOffset(KitPoint{});
}

// Keys.

void ComponentsEditText::edited()
{
    modified = true;
    if (OnChange)
        EwPostSignal(OnChange, this);
    updateTextAlignement();
}

void ComponentsEditText::onCharacterKey(KitObject* /*pSender*/)
{
    std::u16string text(TextView.String.View());
    if (static_cast<int32_t>(text.size()) >= maxLength || CharacterKeyHandler.CharCode == 0)
        return;
    const std::u16string key = escaped(CharacterKeyHandler.CharCode);
    const size_t at = static_cast<size_t>(std::clamp(caretIndex, 0, static_cast<int32_t>(text.size())));
    text.insert(at, key);
    caretIndex = static_cast<int32_t>(at + key.size());
    TextView.OnSetString(fromU16(text));
    edited();
}

void ComponentsEditText::onBackspaceKey(KitObject* /*pSender*/)
{
    std::u16string text(TextView.String.View());
    const int32_t at = std::clamp(caretIndex, 0, static_cast<int32_t>(text.size()));
    if (at == 0)
        return;
    const char16_t c = text[static_cast<size_t>(at - 1)];
    // A no-break-space pair or an escaped character goes in one step.
    const int32_t n = at > 1 && (c == u'^' || c == u'~' || c == u'%' || c == kSoftHyphen) ? 2 : 1;
    text.erase(static_cast<size_t>(at - n), static_cast<size_t>(n));
    caretIndex = at - n;
    TextView.OnSetString(fromU16(text));
    edited();
}

void ComponentsEditText::onDeleteKey(KitObject* /*pSender*/)
{
    std::u16string text(TextView.String.View());
    const int32_t len = static_cast<int32_t>(text.size());
    if (caretIndex < 0 || caretIndex >= len - 1)
        return;
    const char16_t c = text[static_cast<size_t>(caretIndex)];
    const size_t n = c == kNoBreakSpace || c == u'%' ? 2 : 1;
    text.erase(static_cast<size_t>(caretIndex), n);
    TextView.OnSetString(fromU16(text));
    edited();
}

void ComponentsEditText::onDeleteKeyHold(KitObject* /*pSender*/)
{
    OnSetString(KitString());
}

void ComponentsEditText::onNewlineKey(KitObject* /*pSender*/)
{
    if (MaxWidth > 0)
        return;
    std::u16string text(TextView.String.View());
    const size_t at = static_cast<size_t>(std::clamp(caretIndex, 0, static_cast<int32_t>(text.size())));
    text.insert(at, 1, u'\n');
    caretIndex = static_cast<int32_t>(at + 1);
    TextView.OnSetString(fromU16(text));
    modified = true;
    if (OnChange)
        EwPostSignal(OnChange, this);
}

void ComponentsEditText::onCursorKey(KitObject* /*pSender*/)
{
    if (!Font)
        return;
    const KitPoint rc = TextView.StringIndex2RowCol(caretIndex);
    int32_t iCol = rc.X;
    int32_t iRow = rc.Y;
    const int32_t iRows = TextView.GetNoOfRows();
    const int32_t iPitch = Font->Ascent + Font->Descent + Font->Leading;
    switch (CursorKeyHandler.Code)
    {
    case KitKeyLeft:
        if (iCol > 0)
            --iCol;
        else if (iRow > 0)
            iCol = TextView.GetRowString(--iRow).Length();
        break;
    case KitKeyRight:
        if (iCol < TextView.GetRowString(iRow).Length())
            ++iCol;
        else if (iRow + 1 < iRows)
            ++iRow, iCol = 0;
        break;
    case KitKeyUp:
    case KitKeyDown:
    {
        KitPoint at = TextView.RowCol2Position(iRow, iCol);
        at.Y += CursorKeyHandler.Code == KitKeyUp ? -iPitch : iPitch;
        if (at.Y < TextView.RowCol2Position(0, 0).Y)
            return;
        const KitPoint target = TextView.Position2RowCol(at);
        iCol = target.X;
        iRow = target.Y;
        break;
    }
    default:
        return;
    }
    const int32_t iIndex = TextView.RowCol2StringIndex(iRow, iCol);
    if (iIndex == caretIndex)
        return;
    caretIndex = iIndex;
    modified = true;
    EwPostSignal(KitSlot(this, &ComponentsEditText::updateCaret), this);
}

void ComponentsEditText::updateTextAlignement()
{
    if (MaxWidth <= 0 || !Font)
        return;
    const int32_t iAdvance = Font->GetTextAdvance(OnGetString());
    TextView.OnSetAlignment(iAdvance > MaxWidth ? KitTextAlignRight | KitTextAlignVertCenter : KitTextAlignLeft | KitTextAlignVertCenter);
}

// Caret.

void ComponentsEditText::updateCaret(KitObject* /*pSender*/)
{
    if (!Font)
        return;
    const KitPoint size = KitRectSize(Bounds);
    int32_t x = 1;
    int32_t y = (size.Y - (Font->Ascent + Font->Descent)) / 2 + Font->Ascent;
    if (!TextView.String.IsEmpty() && TextView.GetNoOfRows() > 0)
    {
        const KitPoint rc = TextView.StringIndex2RowCol(caretIndex);
        const KitPoint at = TextView.RowCol2Position(rc.Y, rc.X);
        x = std::max(at.X, 1);
        // The kit gives the row's top; the caret stands on its baseline.
        y = at.Y + Font->Ascent;
    }
    Caret.OnSetPoint1(KitPoint{x, y - Font->Ascent});
    Caret.OnSetPoint2(KitPoint{x, y + Font->Descent});
    // Shown at once after each move.
    if (CaretBlink.Enabled)
        CaretBlink.StartEffect();
    if (MagnifierShown())
        updateMagnifyingView(this);
}

// Touch.

void ComponentsEditText::moveCaretTo(KitPoint position)
{
    // The handler gives the finger in the editor's own coordinates.
    const KitPoint rc = TextView.Position2RowCol(position);
    const int32_t iIndex = TextView.String.IsEmpty() ? 0 : TextView.RowCol2StringIndex(rc.Y, rc.X);
    if (iIndex == caretIndex)
        return;
    caretIndex = iIndex;
    EwPostSignal(KitSlot(this, &ComponentsEditText::updateCaret), this);
}

void ComponentsEditText::onPressTouch(KitObject* /*pSender*/)
{
    if (!HasState(KitViewStateFocused) && Owner())
        Owner()->ObtainFocus(this);
    moveCaretTo(TouchHandler.CurrentPos);
}

void ComponentsEditText::onHoldTouch(KitObject* pSender)
{
    if (MagnifierShown())
    {
        onDragTouch(pSender);
        return;
    }
    if (TouchHandler.HoldPeriod < MAGNIFIER_HOLD_MS || !Owner() || !Font)
        return;
    OnSetBuffered(true);
    const KitPoint size = KitRectSize(Bounds);
    const int32_t h = std::min(Font->Ascent + Font->Descent, size.Y);
    const int32_t w = std::min(3 * h, size.X);
    m_Source = EwNewRect(0, 0, w, h);
    m_Glass = KitNew<ViewsWarpGroup>();
    m_Glass->Quality = true;
    m_Glass->Opacity = 200;
    m_Glass->OnSetGroup(this);
    m_GlassBackground = KitNew<ViewsRectangle>();
    KitColor glassColor = magnifierColor;
    glassColor.Alpha = kGlassAlpha;
    m_GlassBackground->OnSetColor(glassColor);
    Owner()->Add(m_GlassBackground, 0);
    Owner()->Add(m_Glass, 0);
    EwPostSignal(KitSlot(this, &ComponentsEditText::updateMagnifyingView), this);
}

void ComponentsEditText::onDragTouch(KitObject* /*pSender*/)
{
    if (MagnifierShown())
        moveCaretTo(TouchHandler.CurrentPos);
}

void ComponentsEditText::onReleaseTouch(KitObject* /*pSender*/)
{
    removeMagnifier();
}

void ComponentsEditText::removeMagnifier()
{
    if (!MagnifierShown())
        return;
    if (CoreGroup* pOwner = m_Glass->Owner())
    {
        pOwner->Remove(m_Glass);
        pOwner->Remove(m_GlassBackground);
    }
    m_Glass = nullptr;
    m_GlassBackground = nullptr;
    OnSetBuffered(false);
}

void ComponentsEditText::updateMagnifyingView(KitObject* /*pSender*/)
{
    if (!MagnifierShown())
        return;
    const KitPoint size = KitRectSize(Bounds);
    const int32_t w = KitRectSize(m_Source).X;
    const int32_t h = KitRectSize(m_Source).Y;
    const int32_t iCaretX = Caret.Point1.X;
    const int32_t iCaretTop = Caret.Point1.Y;
    const int32_t iLeft = std::max(0, std::min(iCaretX - w / 2, size.X - w));
    m_Source = EwNewRect(iLeft, iCaretTop, iLeft + w, iCaretTop + h);
    m_Glass->SourceArea = m_Source;
    // The enlarged caret right above the real one, the glass's bottom on the
    // caret's top.
    const KitPoint at{Bounds.Point1.X + iCaretX - 2 * (iCaretX - iLeft), Bounds.Point1.Y + iCaretTop - 2 * h};
    m_Glass->OnSetPoint1(at);
    m_Glass->OnSetPoint2(KitPoint{at.X + 2 * w, at.Y});
    m_Glass->OnSetPoint3(KitPoint{at.X + 2 * w, at.Y + 2 * h});
    m_Glass->OnSetPoint4(KitPoint{at.X, at.Y + 2 * h});
    m_GlassBackground->OnSetBounds(EwNewRect(at.X - 10, at.Y - 10, at.X + 2 * w + 10, at.Y + 2 * h + 10));
}

ComponentsEditableNumericalText::ComponentsEditableNumericalText()
{
    OnSetBounds(EwNewRect(0, 0, 100, 30));
    TextView.OnSetBounds(EwNewRect(10, 0, 240, 40));
    OnSetString(KitString());
}

KitRect ComponentsEditableNumericalText::textViewBounds(KitPoint size)
{
    return EwNewRect(5, 0, size.X - 5, size.Y);
}
