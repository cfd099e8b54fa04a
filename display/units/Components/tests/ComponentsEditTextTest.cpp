// The text editor on the test clock, through the root: the stored text and
// its round trip, typing, backspace and delete, the length limit, alignment
// by length, cursor keys across rows, the caret's place and blinking on PNG
// renders, and the magnifying glass under a held finger.
#include "Components/ComponentsEditText.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>

namespace components_edit_text_test
{
namespace
{
using namespace displaytest;

class CChangeCounter : public KitObject
{
    KIT_CLASS(CChangeCounter, KitObject, "Test::EditChangeCounter")
public:
    void changed(KitObject*) { ++iChanges; }
    int32_t iChanges = 0;
};

class ComponentsEditTextTest : public WidgetBench
{
protected:
    static constexpr int32_t LEFT = 40;
    static constexpr int32_t TOP = 300;
    static constexpr KitPoint kInside{LEFT + 200, TOP + 20};

    // On a white ground, so that the black text and caret show.
    ComponentsEditText* addEditor(bool bFocus = true)
    {
        auto* pGround = AddWidget<ComponentsRoundedVectorRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        pGround->OnSetEdgeRadius(0);
        pGround->OnSetColor(KitPropRef<KitColor>(EwGetAutoObject(UtilsColors), &UtilsColorsHelperClass::OnGetColorScreenBg,
                                                 &UtilsColorsHelperClass::OnSetColorScreenBg));
        auto* pEditor = AddWidget<ComponentsEditText>(EwNewRect(LEFT, TOP, LEFT + 400, TOP + 40));
        Settle();
        if (bFocus)
        {
            Tap(kInside);
            Settle();
        }
        return pEditor;
    }
    void type(const std::u16string& text)
    {
        for (const char16_t c : text)
        {
            Key(0, c);
            Settle();
        }
    }
    static std::u16string text(ComponentsEditText* pEditor) { return std::u16string(pEditor->OnGetString().View()); }
    // Whether the caret's column shows black ink at the middle of the field.
    bool caretInkAt(int32_t x) { return Rgb(x, TOP + 20) == SRgb{0, 0, 0}; }
};

TEST_F(ComponentsEditTextTest, TextsSetComeBackUnchangedAndShowTheirCharacters)
{
    auto* pEditor = addEditor();
    const std::u16string longText(500, u'x');
    struct SCase
    {
        std::u16string Given;
        std::u16string Returned;
    };
    const SCase aCases[] = {
        {u"a b%", u"a b%"}, {u"{{", u"****"}, {u"name{{1}}", u"****"}, {u"50{", u"50{"}, {u"%", u"%"},
        {u"a^b~c\u00AD", u"a^b~c\u00AD"}, {u"100 %% ok", u"100 %% ok"}, {longText, longText},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(KitString(std::u16string_view(c.Given)).ToUtf8());
        pEditor->OnSetString(KitString(std::u16string_view(c.Given)));
        Settle();
        EXPECT_EQ(text(pEditor), c.Returned);
    }
    // Both characters of "a b%" are shown, the space as a no-break space.
    pEditor->OnSetString(KitString("a b%"));
    Settle();
    EXPECT_EQ(pEditor->TextView.GetNoOfRows(), 1);
    EXPECT_EQ(std::u16string(pEditor->TextView.GetRowString(0).View()), u"a\u00A0b%");

    // A typed caret sign is a character, not a break position.
    pEditor->OnSetString(KitString());
    type(u"a^b");
    EXPECT_EQ(text(pEditor), u"a^b");
    EXPECT_EQ(std::u16string(pEditor->TextView.GetRowString(0).View()), u"a^b");
}

TEST_F(ComponentsEditTextTest, BackspaceRemovesASpaceOrAnEscapedCharacterInOneStep)
{
    auto* pEditor = addEditor();
    struct SCase
    {
        std::u16string Set;
        std::u16string Typed;
        std::u16string After;
    };
    const SCase aCases[] = {
        {u"ab ", u"", u"ab"},  {u"50%", u"", u"50"}, {u"ab", u" ", u"ab"},   {u"x", u"~", u"x"},
        {u"", u"", u""},       {u"a", u"^", u"a"},   {u"ab", u"", u"a"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(KitString(std::u16string_view(c.Set + u"|" + c.Typed)).ToUtf8());
        pEditor->OnSetString(KitString(std::u16string_view(c.Set)));
        type(c.Typed);
        Key(KitKeyBackspace);
        Settle();
        EXPECT_EQ(text(pEditor), c.After);
        EXPECT_EQ(pEditor->caretIndex, pEditor->TextView.String.Length());
    }
}

TEST_F(ComponentsEditTextTest, DeleteRemovesAtTheCaretAndHoldingItClearsTheText)
{
    auto* pEditor = addEditor();
    pEditor->OnSetString(KitString("hello"));
    Settle();
    for (int32_t i = 0; i < 3; ++i)
        Key(KitKeyLeft);
    Settle();
    Key(KitKeyDelete);
    Settle();
    EXPECT_EQ(text(pEditor), u"helo");
    EXPECT_EQ(pEditor->caretIndex, 2);

    // An escaped character goes as one.
    pEditor->OnSetString(KitString("a%b"));
    Settle();
    Key(KitKeyLeft);
    Key(KitKeyLeft);
    Key(KitKeyDelete);
    Settle();
    EXPECT_EQ(text(pEditor), u"ab");

    pEditor->OnSetString(KitString("hello"));
    Settle();
    KeyDown(KitKeyDelete);
    KeyDown(KitKeyDelete);   // the key's auto-repeat
    KeyUp(KitKeyDelete);
    Settle();
    EXPECT_EQ(text(pEditor), u"");
}

TEST_F(ComponentsEditTextTest, TypingStopsAtNinetySixCharactersAndKeysNeedTheFocus)
{
    auto* pEditor = addEditor();
    KitRef<CChangeCounter> counter = KitNew<CChangeCounter>();
    pEditor->OnChange = KitSlot(counter.get(), &CChangeCounter::changed);
    pEditor->OnSetString(KitString());
    type(std::u16string(100, u'k'));
    EXPECT_EQ(text(pEditor), std::u16string(96, u'k'));
    EXPECT_EQ(counter->iChanges, 96);

    // A longer text set is kept whole; typing adds nothing to it.
    const std::u16string longText(500, u'y');
    pEditor->OnSetString(KitString(std::u16string_view(longText)));
    type(u"z");
    EXPECT_EQ(text(pEditor), longText);

    auto* pOther = AddWidget<ComponentsEditText>(EwNewRect(LEFT, TOP + 100, LEFT + 400, TOP + 140));
    pOther->OnSetString(KitString("idle"));
    Settle();
    pEditor->OnSetString(KitString("kept"));
    Root()->OnSetFocus(nullptr);
    Container()->OnSetFocus(nullptr);
    Settle();
    type(u"q");
    Key(KitKeyBackspace);
    Settle();
    EXPECT_EQ(text(pEditor), u"kept");
    EXPECT_EQ(text(pOther), u"idle");
}

TEST_F(ComponentsEditTextTest, ALongTextTurnsRightAlignedAndLeftAgainWhenShort)
{
    auto* pEditor = addEditor();
    EXPECT_EQ(pEditor->MaxWidth, 390);
    pEditor->OnSetString(KitString("short"));
    Settle();
    EXPECT_EQ(pEditor->TextView.Alignment, KitTextAlignLeft | KitTextAlignVertCenter);
    type(std::u16string(40, u'W'));
    EXPECT_EQ(pEditor->TextView.Alignment, KitTextAlignRight | KitTextAlignVertCenter);
    for (int32_t i = 0; i < 40; ++i)
        Key(KitKeyBackspace);
    Settle();
    EXPECT_EQ(text(pEditor), u"short");
    EXPECT_EQ(pEditor->TextView.Alignment, KitTextAlignLeft | KitTextAlignVertCenter);
}

TEST_F(ComponentsEditTextTest, CursorKeysCrossRowEnds)
{
    auto* pEditor = addEditor();
    pEditor->OnSetString(KitString());
    pEditor->OnSetMaxWidth(0);   // Enter breaks rows only then
    type(u"ab");
    Key(KitKeyEnter);
    type(u"cd");
    ASSERT_EQ(pEditor->TextView.GetNoOfRows(), 2);
    // Left to column 0 of row 2, then once more: the end of row 1.
    for (int32_t i = 0; i < 3; ++i)
        Key(KitKeyLeft);
    Settle();
    type(u"X");
    EXPECT_EQ(text(pEditor), u"abX\ncd");
    // Right at the end of row 1: the start of row 2.
    Key(KitKeyRight);
    Settle();
    type(u"Y");
    EXPECT_EQ(text(pEditor), u"abX\nYcd");
    // Up from row 2 lands in row 1.
    Key(KitKeyUp);
    Settle();
    EXPECT_LT(pEditor->caretIndex, 4);
}

TEST_F(ComponentsEditTextTest, TheCaretStandsBehindTheTextAndBlinksHalfASecond)
{
    auto* pEditor = addEditor();
    pEditor->OnSetString(KitString("Hello"));
    Settle();
    const int32_t x = LEFT + TextAdvance(ResFontT6, KitString("Hello"));
    EXPECT_NEAR(pEditor->Caret.Point1.X + LEFT, x, 1);
    Render();
    EXPECT_TRUE(caretInkAt(pEditor->Caret.Point1.X + LEFT));
    EXPECT_FALSE(caretInkAt(pEditor->Caret.Point1.X + LEFT + 4));

    // Visible now, hidden after 500 ms, visible again after 1000 ms.
    pEditor->CaretBlink.StartEffect();
    RunFor(100);
    Render();
    const int32_t caretX = pEditor->Caret.Point1.X + LEFT;
    EXPECT_TRUE(caretInkAt(caretX));
    RunFor(500);
    Render();
    EXPECT_FALSE(caretInkAt(caretX));
    // A move shows it at once.
    Key(KitKeyLeft);
    Settle();
    Render();
    const int32_t movedX = pEditor->Caret.Point1.X + LEFT;
    EXPECT_LT(movedX, caretX);
    EXPECT_TRUE(caretInkAt(movedX));
    RunFor(600);
    Render();
    EXPECT_FALSE(caretInkAt(movedX));
    RunFor(500);
    Render();
    EXPECT_TRUE(caretInkAt(movedX));
    Gallery("EditText-caret");

    // Without the focus no caret shows.
    Container()->OnSetFocus(nullptr);
    Settle();
    Render();
    EXPECT_FALSE(caretInkAt(movedX));
}

TEST_F(ComponentsEditTextTest, AHeldTouchShowsTheMagnifierAboveTheCaretUntilTheFingerLifts)
{
    auto* pEditor = addEditor();
    pEditor->OnSetString(KitString("magnify me"));
    Settle();
    Press(KitPoint{LEFT + 2, TOP + 20});
    RunFor(200);
    EXPECT_FALSE(pEditor->MagnifierShown());
    RunFor(200);
    ASSERT_TRUE(pEditor->MagnifierShown());
    EXPECT_TRUE(pEditor->Buffered);
    const int32_t caretTop = TOP + pEditor->Caret.Point1.Y;
    const int32_t caretX = LEFT + pEditor->Caret.Point1.X;
    const KitPngImage& image = Gallery("EditText-magnifier");
    // The glass's dark background right above the caret.
    const SRgb above = Rgb(caretX, caretTop - 5);
    EXPECT_LT(above.R, 100);
    (void)image;

    EXPECT_EQ(pEditor->caretIndex, 0);   // the press put it before the first letter

    // Sliding moves the caret, and the glass with it.
    const KitPoint glassAt = pEditor->Owner()->LastView()->GetExtent().Point1;
    MoveTo(KitPoint{LEFT + 300, TOP + 20});
    RunFor(100);
    EXPECT_EQ(pEditor->caretIndex, pEditor->TextView.String.Length());
    EXPECT_GT(pEditor->Owner()->LastView()->GetExtent().Point1.X, glassAt.X);

    Release();
    Settle();
    EXPECT_FALSE(pEditor->MagnifierShown());
    EXPECT_FALSE(pEditor->Buffered);
    Render();
    EXPECT_EQ(Rgb(caretX, caretTop - 5), RgbOf(EwGetVariantOfColor(ResColorScreenBg)));
}

TEST_F(ComponentsEditTextTest, TheNumericFieldKeepsItsTextFivePixelsIn)
{
    auto* pField = AddWidget<ComponentsEditableNumericalText>(EwNewRect(100, 100, 200, 130));
    Settle();
    EXPECT_EQ(pField->TextView.Bounds, EwNewRect(5, 0, 95, 30));
    EXPECT_EQ(pField->MaxWidth, 80);
    EXPECT_EQ(text(pField), u"");
}
}  // namespace
}  // namespace components_edit_text_test
