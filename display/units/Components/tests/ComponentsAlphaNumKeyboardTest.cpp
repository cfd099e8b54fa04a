// The letter keyboard on the test clock: key taps are touches through the
// root at the keys' rectangles, and what they type arrives in a focused text
// field. The layouts of the keyboard-layout setting, shift and caps lock,
// the symbol layout, the hold repeat, and the looks on PNG renders.
#include "Components/ComponentsAlphaNumKeyboard.h"
#include "Components/ComponentsEditText.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>

namespace components_alpha_num_keyboard_test
{
namespace
{
using namespace displaytest;

// Types on the keyboard by touch and reads the result back from an edit field, so a case covers
// the whole way from a key's rectangle to the text. SetUp taps the editor for focus first;
// addKeyboard then picks the layout and puts the keyboard below it. tapKey turns a key's bounds
// into a touch on the root. letter and rowText read the row keys as they are at the call, so shift
// or mode must be tapped before the expected character is looked up.
class ComponentsAlphaNumKeyboardTest : public WidgetBench
{
protected:
    // The keyboard's top edge on the root. Key bounds count from the keyboard's own corner, so
    // centre adds this to y; x needs no offset because the keyboard starts at 0.
    static constexpr int32_t TOP = 450;

    void SetUp() override
    {
        WidgetBench::SetUp();
        m_pEditor = AddWidget<ComponentsEditText>(EwNewRect(40, 100, 440, 140));
        Settle();
        // The middle of the editor, which spans 40..440 by 100..140. Without this tap it has no
        // focus and typed characters would not arrive in it.
        Tap(KitPoint{240, 120});
        Settle();
        m_Kit.Advance(1000);
    }
    void TearDown() override
    {
        // Puts back layout 0, the default of addKeyboard, while the bench is still up.
        EwGetAutoObject(ParametersKEYBOARD_LAYOUT)->OnSetID(0);
        WidgetBench::TearDown();
    }
    ComponentsAlphaNumKeyboard* addKeyboard(int32_t iLayout = 0)
    {
        // Set before the keyboard is created, so that it starts out with the rows of this layout.
        EwGetAutoObject(ParametersKEYBOARD_LAYOUT)->OnSetID(iLayout);
        auto* pKeyboard = AddWidget<ComponentsAlphaNumKeyboard>(EwNewRect(0, TOP, 480, TOP + 300));
        Settle();
        return pKeyboard;
    }
    static KitPoint centre(const ComponentsKeyBoardKey& key)
    {
        const KitRect r = key.Bounds;
        // For example, a key from y = 61 to 101 is touched at 450 + 81 = 531.
        return KitPoint{(r.Point1.X + r.Point2.X) / 2, TOP + (r.Point1.Y + r.Point2.Y) / 2};
    }
    void tapKey(const ComponentsKeyBoardKey& key, uint32_t u32HoldMs = 0)
    {
        Tap(centre(key), u32HoldMs);
        Settle();
        // Moves the clock on a second, so that the next tap is well apart from this one.
        m_Kit.Advance(1000);
    }
    // The row key of the current layout that shows the character.
    ComponentsKeyBoardKey* letter(ComponentsAlphaNumKeyboard* pKeyboard, char16_t c)
    {
        // Searches the letter rows alone; space, digits and the two character keys beside them are
        // separate members. The match is exact, so with shift on the search must be for u'A', not
        // u'a'.
        for (auto& row : pKeyboard->RowKeys)
            for (auto& key : row)
                if (key->Character() == c)
                    return key.get();
        // A miss fails the test without ending it. The space key stands in, so that callers can
        // dereference the result.
        ADD_FAILURE() << "no key " << static_cast<int>(c);
        return &pKeyboard->SpaceKey;
    }
    static std::u16string rowText(ComponentsAlphaNumKeyboard* pKeyboard, int32_t iRow)
    {
        std::u16string out;
        for (auto& key : pKeyboard->RowKeys[iRow])
            out += key->Character();
        return out;
    }
    std::u16string typed() { return std::u16string(m_pEditor->OnGetString().View()); }

    ComponentsEditText* m_pEditor = nullptr;
};

TEST_F(ComponentsAlphaNumKeyboardTest, TheLayoutSettingPicksTheLetterRows)
{
    struct SCase
    {
        int32_t Layout;
        // Row1 and Row3 count from one: they are compared with RowKeys[0] and RowKeys[2].
        std::u16string Row1;
        std::u16string Row3;
    };
    // Layout 1 swaps y and z and has an eleventh letter in its first row, layout 2 has six letters
    // in its third, and 7 gives the same rows as 0.
    const SCase aCases[] = {
        {0, u"qwertyuiop", u"zxcvbnm"},
        {1, u"qwertzuiop\u00FC", u"yxcvbnm"},
        {2, u"azertyuiop", u"wxcvbn"},
        {7, u"qwertyuiop", u"zxcvbnm"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Layout);
        auto* pKeyboard = addKeyboard(c.Layout);
        EXPECT_EQ(rowText(pKeyboard, 0), c.Row1);
        EXPECT_EQ(rowText(pKeyboard, 2), c.Row3);
        // The next keyboard goes into the same rectangle, so this one has to leave first.
        Container()->Remove(pKeyboard);
        Settle();
    }
}

TEST_F(ComponentsAlphaNumKeyboardTest, ElevenLettersGetNarrowerKeysAndEveryRowIsCentred)
{
    auto* pKeyboard = addKeyboard(1);
    Gallery("AlphaNumKeyboard-german");
    for (int32_t iRow = 0; iRow < ComponentsAlphaNumKeyboard::ROW_COUNT; ++iRow)
    {
        SCOPED_TRACE(iRow);
        const auto& row = pKeyboard->RowKeys[iRow];
        ASSERT_FALSE(row.empty());
        // Eleven keys of 47 would need 517 of the 480 pixels; at 43 they take 473, and ten at 47
        // take 470.
        const int32_t expectedWidth = row.size() == 11 ? 43 : 47;
        // Carries the right edge of one key to the next as its expected left edge: the keys touch
        // without a gap.
        int32_t x = row.front()->Bounds.Point1.X;
        for (const auto& key : row)
        {
            EXPECT_EQ(KitRectSize(key->Bounds).X, expectedWidth);
            EXPECT_EQ(key->Bounds.Point1.X, x);
            x = key->Bounds.Point2.X;
            // The label's ink inside its key.
            const KitRect ink = key->Label.GetContentArea();
            EXPECT_GE(ink.Point1.X, 1);
            EXPECT_LE(ink.Point2.X, expectedWidth - 1);
        }
        const int32_t left = row.front()->Bounds.Point1.X;
        // x is now the row's right end, so 480 - x is the right margin. Eleven keys leave 7
        // pixels, which split into 3 and 4, hence the tolerance of 1.
        EXPECT_NEAR(left, 480 - x, 1);
    }
    // The rows below one another; shift and backspace beside the last.
    EXPECT_EQ(pKeyboard->RowKeys[0].front()->Bounds.Point1.Y, 61);
    EXPECT_EQ(pKeyboard->ShiftKey.Bounds.Point2.X, pKeyboard->RowKeys[2].front()->Bounds.Point1.X - 6);
    EXPECT_EQ(pKeyboard->BackspaceKey.Bounds.Point1.X, pKeyboard->RowKeys[2].back()->Bounds.Point2.X + 6);

    tapKey(*letter(pKeyboard, u'z'));
    tapKey(*letter(pKeyboard, u'\u00FC'));
    EXPECT_EQ(typed(), u"z\u00FC");
}

TEST_F(ComponentsAlphaNumKeyboardTest, ShiftTypesOneCapitalAndAHeldShiftLocksCapitals)
{
    auto* pKeyboard = addKeyboard();
    tapKey(pKeyboard->ShiftKey);
    EXPECT_TRUE(pKeyboard->ShiftPressed);
    EXPECT_EQ(rowText(pKeyboard, 0), u"QWERTYUIOP");
    Gallery("AlphaNumKeyboard-upper");
    tapKey(*letter(pKeyboard, u'A'));
    EXPECT_EQ(typed(), u"A");
    EXPECT_FALSE(pKeyboard->ShiftPressed);
    EXPECT_EQ(rowText(pKeyboard, 0), u"qwertyuiop");

    // Held for 1100 ms instead of tapped, shift stays on after a letter; a later short tap
    // releases it.
    tapKey(pKeyboard->ShiftKey, 1100);
    EXPECT_TRUE(pKeyboard->capsLock);
    tapKey(*letter(pKeyboard, u'A'));
    tapKey(*letter(pKeyboard, u'B'));
    EXPECT_EQ(typed(), u"AAB");
    EXPECT_TRUE(pKeyboard->ShiftPressed);
    tapKey(pKeyboard->ShiftKey);
    EXPECT_FALSE(pKeyboard->ShiftPressed);
    tapKey(*letter(pKeyboard, u'c'));
    EXPECT_EQ(typed(), u"AABc");

    tapKey(pKeyboard->BackspaceKey);
    tapKey(pKeyboard->SpaceKey);
    // The index is not the digit: DigitKeys[9] types 0.
    tapKey(pKeyboard->DigitKeys[9]);
    EXPECT_EQ(typed(), u"AAB 0");
}

TEST_F(ComponentsAlphaNumKeyboardTest, TheSymbolLayoutTypesItsCharactersUnescaped)
{
    auto* pKeyboard = addKeyboard();
    tapKey(pKeyboard->ModeKey);
    EXPECT_TRUE(pKeyboard->AltPressed);
    // Has %, a double quote and a backslash, which formatting or escaping would alter on the way
    // to the label.
    EXPECT_EQ(rowText(pKeyboard, 1), u"=%\"*'\\/!?+");
    Gallery("AlphaNumKeyboard-symbols");
    tapKey(pKeyboard->LeftCharKey);
    tapKey(pKeyboard->RightCharKey);
    tapKey(*letter(pKeyboard, u'^'));
    tapKey(*letter(pKeyboard, u'%'));
    EXPECT_EQ(typed(), u"\u00B0~^%");
    tapKey(pKeyboard->ModeKey);
    EXPECT_EQ(rowText(pKeyboard, 0), u"qwertyuiop");
    // The same key typed the degree sign in the symbol layout; back among the letters it types a
    // comma.
    tapKey(pKeyboard->LeftCharKey);
    EXPECT_EQ(typed(), u"\u00B0~^%,");
}

TEST_F(ComponentsAlphaNumKeyboardTest, AHeldLetterRepeatsAfterASecondAndOnceMoreAtTheRelease)
{
    auto* pKeyboard = addKeyboard();
    Press(centre(*letter(pKeyboard, u'k')));
    // Still short of the second: the press alone types nothing.
    RunFor(900);
    EXPECT_EQ(typed(), u"");
    RunFor(700);
    // How many repeats fit into 1600 ms is left open, at least one. The release must add exactly
    // one more: 3 while held become 4.
    const size_t held = typed().size();
    EXPECT_GE(held, 1u);
    Release();
    Settle();
    EXPECT_EQ(typed(), std::u16string(held + 1, u'k'));
}

TEST_F(ComponentsAlphaNumKeyboardTest, OkShowsOnceSetAndDoesNothingWhileDisabled)
{
    auto* pKeyboard = addKeyboard();
    struct CCounter : KitObject
    {
        int32_t iOk = 0;
        void ok(KitObject*) { ++iOk; }
    };
    KitRef<CCounter> counter = KitNew<CCounter>();
    pKeyboard->OnOk = KitSlot(counter.get(), &CCounter::ok);
    EXPECT_FALSE(pKeyboard->OkKey.HasState(KitViewStateVisible));
    KitRef<EnumsE_POPUP_BUTTON> save = KitNew<EnumsE_POPUP_BUTTON>();
    save->OnSetID(5);
    pKeyboard->OnSetOkButton(save);
    Settle();
    EXPECT_TRUE(pKeyboard->OkKey.HasState(KitViewStateVisible));
    tapKey(pKeyboard->OkKey);
    EXPECT_EQ(counter->iOk, 1);
    // The key is tapped again at the same place, and the count has to stay at 1.
    pKeyboard->OnSetOkKeyEnabled(false);
    tapKey(pKeyboard->OkKey);
    EXPECT_EQ(counter->iOk, 1);
    EXPECT_EQ(typed(), u"");
    Gallery("AlphaNumKeyboard-english");
}

TEST_F(ComponentsAlphaNumKeyboardTest, FrenchLayoutGallery)
{
    addKeyboard(2);
    Gallery("AlphaNumKeyboard-french");
}
}  // namespace
}  // namespace components_alpha_num_keyboard_test
