// The marked-up text view: placeholder, script segments and their rows,
// ellipses, the marquee, measuring another text, and what it survives.
// Widths come from FreeType's own advances (WidgetBench::TextAdvance),
// positions from the pixels of renders.
#include "Components/ComponentsTextView.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace components_text_view_test
{
namespace
{
using namespace displaytest;

// Each test puts a view on the widget bench, sets its fonts, markers and string, lets it settle,
// and then checks either the laid-out rows or the pixels of a render. Segments and Shown turn a
// row into plain data for comparison, while Ink finds the box that drawn glyphs occupy. Expected
// values are computed from font metrics and advances, so they follow a change of font resource.
// Tests that loop over a table remove the view at the end of each case, because a view left behind
// would add its ink to the next render.
constexpr char16_t SUB = 0x0060;
// The two markers move the text one level down or up, so each one also closes what the other
// opened. In x, SUB, 2, SUPER, y the first marker starts a subscript and the second returns to the
// normal level; m, SUPER, 3, SUB works the same way round for a superscript.
constexpr char16_t SUPER = 0x00B4;

// A string property of another object, as a label follows it.
class CSource : public KitObject
{
    KIT_CLASS(CSource, KitObject, "Test::Source")
public:
    // The getter and setter have the signatures that KitPropRef binds to, which lets Ref() hand
    // out this property without the view knowing the class.
    KitString OnGetValue() { return Value; }
    // Storing the value tells nobody. A test has to call EwNotifyRefObservers afterwards, which is
    // what lets it separate a change of the value from the news of that change.
    void OnSetValue(KitString value) { Value = value; }
    KitPropRef<KitString> Ref() { return KitPropRef<KitString>(this, &CSource::OnGetValue, &CSource::OnSetValue); }
    KitString Value;
};

// Where the render has ink (anything brighter than the black of no view)
// inside the area; an empty rectangle when there is none.
KitRect Ink(const KitPngImage& image, KitRect area)
{
    // The box starts inside out, with the largest minimum and the smallest maximum, so the first
    // bright pixel sets all four sides without a special case.
    KitRect ink{{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}};
    // The area is clipped to the image here, so callers may pass a rectangle that reaches past the
    // render's edges.
    for (int32_t y = std::max(0, area.Point1.Y); y < std::min(image.Height, area.Point2.Y); ++y)
        for (int32_t x = std::max(0, area.Point1.X); x < std::min(image.Width, area.Point2.X); ++x)
        {
            const uint8_t* p = image.At(x, y);
            // The brightest channel decides, so coloured text counts as ink too. Faint
            // anti-aliased edge pixels of 80 or less are ignored, which is why position checks
            // elsewhere allow a pixel of tolerance.
            if (std::max({p[0], p[1], p[2]}) > 80)
            {
                ink.Point1 = {std::min(ink.Point1.X, x), std::min(ink.Point1.Y, y)};
                // The far corner is exclusive: a single bright pixel at (5, 7) gives the box (5,
                // 7) to (6, 8), which is one wide and one high and not empty.
                ink.Point2 = {std::max(ink.Point2.X, x + 1), std::max(ink.Point2.Y, y + 1)};
            }
        }
    // Testing one coordinate is enough, because a bright pixel sets all of them together. Without
    // this line a blank area would return the inside-out start values.
    return ink.Point1.X == INT32_MAX ? KitRect{} : ink;
}

// A row as (kind, shown text) pairs, the zero-width marks left out.
std::vector<std::pair<int32_t, std::u16string>> Segments(const ComponentsTextView::Row& row)
{
    std::vector<std::pair<int32_t, std::u16string>> segments;
    for (const auto& segment : row)
    {
        std::u16string text;
        // The view's rows can hold U+FEFF characters that draw nothing. Dropping them lets the
        // expected segments be written as the reader sees them.
        for (const char16_t ch : segment.Text.View())
            if (ch != 0xFEFF)
                text.push_back(ch);
        segments.emplace_back(segment.Kind, text);
    }
    return segments;
}

// Joins the segments of a row without regard to their kind, for tests that care about where a row
// breaks and not about which font a part uses.
std::u16string Shown(const ComponentsTextView::Row& row)
{
    std::u16string text;
    for (const auto& [iKind, part] : Segments(row))
        text += part;
    return text;
}

class ComponentsTextViewTest : public WidgetBench
{
protected:
    // Pass false for bScriptFont to get a view without a script font. The text is aligned to the
    // top left so that the first row starts at the corner of the content area, which the position
    // tests rely on. The string is set last and the view is settled, so its rows can be read as
    // soon as this returns.
    ComponentsTextView* AddText(KitRect bounds, const std::u16string& text, bool bScriptFont = true)
    {
        auto* pView = AddWidget<ComponentsTextView>(bounds);
        pView->OnSetFont(KitLoadFont(ResFontT3));
        if (bScriptFont)
            pView->OnSetScriptFont(KitLoadFont(ResFontT6));
        pView->OnSetAlignment(KitTextAlignLeft | KitTextAlignTop);
        pView->OnSetString(KitString(text));
        Settle();
        return pView;
    }
    static int32_t Adv(const KitFontResource& font, const std::u16string& text) { return TextAdvance(font, KitString(text)); }
};

// Covers the life of a followed property: no reference yet, a reference with a value, a changed
// value, an empty value, and a reference taken away again.
TEST_F(ComponentsTextViewTest, ThePlaceholderFollowsTheReplacementProperty)
{
    auto* pView = AddText(EwNewRect(0, 0, 300, 40), u"");
    pView->OnSetFormatString(KitString(u"L\u00A7"));
    Settle();
    // With no reference set, the placeholder is replaced by nothing, so only the text around it
    // remains.
    EXPECT_EQ(pView->String, KitString("L"));

    const KitRef<CSource> source = KitNew<CSource>();
    source->Value = KitString("Aeq");
    pView->OnSetReplacement(source->Ref());
    Settle();
    EXPECT_EQ(pView->String, KitString("LAeq"));
    // This render is taken while the view still shows LAeq. It is the reference for the check
    // below that the new value reaches the screen and not just the String field.
    const KitPngImage before = Render();

    // The owner only tells that the property changed.
    source->Value = KitString("AFmax");
    EwNotifyRefObservers(source->Ref());
    Pass();
    EXPECT_EQ(pView->String, KitString("LAFmax"));
    EXPECT_TRUE(Differs(before, Render(), EwNewRect(0, 0, 300, 40)));

    // A value that reads as nothing counts as empty; a reference no longer
    // followed changes nothing.
    source->Value = KitString();
    EwNotifyRefObservers(source->Ref());
    Settle();
    EXPECT_EQ(pView->String, KitString("L"));
    // An empty reference detaches the view. The notification that follows for "Z" must therefore
    // leave the string at "L"; a view still registered with the source would show "LZ".
    pView->OnSetReplacement(KitPropRef<KitString>());
    source->Value = KitString("Z");
    EwNotifyRefObservers(source->Ref());
    Settle();
    EXPECT_EQ(pView->String, KitString("L"));

    // Without a placeholder the format string shows as it is.
    pView->ReplacePlaceholder = KitString();
    // The placeholder was assigned straight to its field, which triggers no update, so the string
    // has to be rebuilt by hand before it is checked.
    pView->updateString(nullptr);
    EXPECT_EQ(pView->String, KitString(u"L\u00A7"));
}

// Kind 1 is normal text, 2 a subscript and 3 a superscript. Markers at the end of the text leave
// no empty segment behind, and a script that is still open at the end runs to the last character,
// spaces included.
TEST_F(ComponentsTextViewTest, MarkersMakeSegmentsOnlyWithAScriptFont)
{
    using Segs = std::vector<std::pair<int32_t, std::u16string>>;
    const struct
    {
        std::u16string Text;
        bool ScriptFont;
        bool EmptyMarkers;
        Segs Segments;   // none: the kit lays the text out with the markers
    } aCases[] = {
        {std::u16string(u"x") + SUB + u"2" + SUPER + u"y", true, false, {{1, u"x"}, {2, u"2"}, {1, u"y"}}},
        {std::u16string(u"m") + SUPER + u"3" + SUB, true, false, {{1, u"m"}, {3, u"3"}}},
        {std::u16string(u"a") + SUB + u"bc d", true, false, {{1, u"a"}, {2, u"bc d"}}},   // never closed
        {std::u16string(u"x") + SUB + u"2" + SUPER + u"y", false, false, {}},
        {std::u16string(u"x") + SUB + u"2" + SUPER + u"y", true, true, {}},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(KitString(c.Text).ToUtf8());
        auto* pView = AddWidget<ComponentsTextView>(EwNewRect(0, 0, 400, 60));
        pView->OnSetFont(KitLoadFont(ResFontT3));
        if (c.ScriptFont)
            pView->OnSetScriptFont(KitLoadFont(ResFontT6));
        // Both marker fields are emptied before the string is set, so the layout of this text has
        // no marker to look for even though a script font is present.
        if (c.EmptyMarkers)
            pView->SubscriptMarker = pView->SuperscriptMarker = KitString();
        pView->OnSetString(KitString(c.Text));
        Settle();
        if (c.Segments.empty())
        {
            EXPECT_FALSE(pView->HasScripts());
            // The row must still contain the marker characters: without scripts they are ordinary
            // text and may not be swallowed.
            EXPECT_EQ(pView->GetRowString(0), KitString(c.Text));
        }
        else
        {
            EXPECT_TRUE(pView->HasScripts());
            ASSERT_EQ(pView->Rows().size(), 1u);
            // The comparison covers kind, text and order at once, so a segment split in two would
            // fail even if the row looked the same.
            EXPECT_EQ(Segments(pView->Rows()[0]), c.Segments);
        }
        Container()->Remove(pView);
    }
}

// Compares the marked-up text with three plain texts placed by hand. If the segments' fonts,
// advances and baselines are right, the two renders are identical.
TEST_F(ComponentsTextViewTest, EachSegmentIsDrawnInItsFontWhereTheAdvancesPutIt)
{
    const KitRect bounds = EwNewRect(20, 30, 400, 100);
    auto* pView = AddText(bounds, std::u16string(u"x") + SUB + u"2" + SUPER + u"y");
    const KitRect content = pView->GetContentArea();
    // A top-aligned row has its baseline one ascent below the top of the content area. All
    // segments are placed from this line, so fonts of different height still stand on a common
    // base.
    const int32_t iBaseline = content.Point1.Y + KitLoadFont(ResFontT3)->Ascent;
    const int32_t xX = content.Point1.X;
    // Each segment starts where the advance of the one before ends: "2" after the width of "x" in
    // the main font, "y" after the width of "2" in the smaller script font. The markers take no
    // width.
    const int32_t x2 = xX + Adv(ResFontT3, u"x");
    const int32_t xY = x2 + Adv(ResFontT6, u"2");
    const struct
    {
        const char* Text;
        int32_t Left;
        int32_t Baseline;
        const KitFontResource& Font;
    } aSegments[] = {
        {"x", xX, iBaseline, ResFontT3},
        {"2", x2, iBaseline + 5, ResFontT6},
        {"y", xY, iBaseline, ResFontT3},
    };
    const KitPngImage marked = Render();
    Container()->Remove(pView);

    // Each segment alone, as plain text at the place computed for it.
    std::vector<ViewsText*> apAlone;
    for (const auto& segment : aSegments)
    {
        ResourcesFont* pFont = KitLoadFont(segment.Font);
        // The box top is the baseline minus this font's own ascent, which puts the baseline of a
        // top-aligned row exactly where the table wants it. The subscript's baseline lies 5 pixels
        // lower than that of its neighbours.
        auto* pText = AddWidget<ViewsText>(EwNewRect(segment.Left, segment.Baseline - pFont->Ascent, 470, 200));
        pText->OnSetFont(pFont);
        pText->OnSetAlignment(KitTextAlignLeft | KitTextAlignTop);
        pText->OnSetString(KitString(segment.Text));
        apAlone.push_back(pText);
    }
    Settle();
    for (size_t i = 0; i < apAlone.size(); ++i)
    {
        SCOPED_TRACE(aSegments[i].Text);
        // The first argument sets state flags and the second clears them, so one text is shown and
        // the other two are hidden in each round.
        for (size_t j = 0; j < apAlone.size(); ++j)
            apAlone[j]->ChangeViewState(i == j ? KitViewStateVisible : 0, i == j ? 0 : KitViewStateVisible);
        const KitRect alone = Ink(Render(), bounds);
        ASSERT_FALSE(KitIsRectEmpty(alone));
        // The marked-up text has ink there, and only there among the
        // segment's columns.
        const KitRect found = Ink(marked, EwNewRect(alone.Point1.X + 1, 0, alone.Point2.X - 1, 200));
        ResourcesFont* pFont = KitLoadFont(aSegments[i].Font);
        EXPECT_GE(found.Point1.Y, aSegments[i].Baseline - pFont->Ascent - 1);
        EXPECT_LE(found.Point2.Y, aSegments[i].Baseline + pFont->Descent + 1);
        EXPECT_NEAR(found.Point1.Y, alone.Point1.Y, 1);
        EXPECT_NEAR(found.Point2.Y, alone.Point2.Y, 1);
    }
    for (ViewsText* pText : apAlone)
        pText->ChangeViewState(KitViewStateVisible, 0);
    // All three together are the marked-up text, pixel for pixel.
    EXPECT_FALSE(Differs(marked, Render(), bounds));
}

// A subscript reaches lower and a superscript higher than the normal text, so a row may need extra
// room below, above or both. The test measures the distance between the same letter in two rows
// for each combination.
TEST_F(ComponentsTextViewTest, ARowPaysOnlyForTheScriptKindsTheTextHolds)
{
    // The script font is the larger one here, so that the two extras differ.
    ResourcesFont* pFont = KitLoadFont(ResFontT6);
    ResourcesFont* pScript = KitLoadFont(ResFontT3);
    // The extra is how far the shifted script font sticks out past the normal one, and nothing if
    // it does not. With a script descent of 8 and a normal descent of 4, for instance, it would be
    // 8 + 5 - 4 = 9.
    const int32_t iSubExtra = std::max(0, pScript->Descent + 5 - pFont->Descent);
    const int32_t iSuperExtra = std::max(0, pScript->Ascent + 5 - pFont->Ascent);
    // If both extras were equal, a view that mixed up the two kinds would still pass, so the fonts
    // are required to tell them apart.
    ASSERT_NE(iSubExtra, iSuperExtra);
    const int32_t iPlain = pFont->Ascent + pFont->Descent + pFont->Leading;
    // Each script is closed again, so that both can follow one another in the third case and the
    // line break stands in normal text.
    const std::u16string sub = std::u16string(1, SUB) + u"1" + SUPER;
    const std::u16string super = std::u16string(1, SUPER) + u"1" + SUB;
    const struct
    {
        std::u16string Text;
        int32_t Pitch;
    } aCases[] = {
        {u"m" + super + u"\nm", iPlain + iSuperExtra},
        {u"m" + sub + u"\nm", iPlain + iSubExtra},
        {u"m" + super + sub + u"\nm", iPlain + iSubExtra + iSuperExtra},
        {u"m\nm", iPlain},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(KitString(c.Text).ToUtf8());
        auto* pView = AddWidget<ComponentsTextView>(EwNewRect(0, 0, 200, 300));
        pView->OnSetFont(pFont);
        pView->OnSetScriptFont(pScript);
        pView->OnSetAlignment(KitTextAlignLeft | KitTextAlignTop);
        pView->OnSetString(KitString(c.Text));
        Settle();
        // The search is limited to the columns of the leading "m". The small digit behind it sits
        // higher or lower and would otherwise set the top of the first row's ink.
        const int32_t iRight = pView->GetContentArea().Point1.X + TextAdvance(ResFontT6, KitString("m"));
        const KitPngImage& image = Render();
        const KitRect first = Ink(image, EwNewRect(0, 0, iRight, pView->GetContentArea().Point1.Y + iPlain - 1));
        // The second search starts just below the first letter's ink, so what it finds must belong
        // to the second row.
        const KitRect second = Ink(image, EwNewRect(0, first.Point2.Y + 1, iRight, 300));
        ASSERT_FALSE(KitIsRectEmpty(first));
        ASSERT_FALSE(KitIsRectEmpty(second));
        // Both boxes are tops of the same letter in the same font, so their distance is the row
        // pitch. The second row holds no script in any case, yet the expected pitch depends on
        // what the whole text contains.
        EXPECT_EQ(second.Point1.Y - first.Point1.Y, c.Pitch);
        Container()->Remove(pView);
    }
}

TEST_F(ComponentsTextViewTest, ASymbolWrapsTogetherWithItsIndex)
{
    // A plain space, and the escaped one that the widgets set (a no-break
    // space and a break mark).
    const struct
    {
        const char* Name;
        std::u16string Space;
        std::u16string FirstRow;
    } aCases[] = {
        {"plain", u" ", u"level "},
        {"escaped", u"\u00A0^", u"level\u00A0"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        const std::u16string text = u"level" + c.Space + u"L" + SUB + u"Aeq" + SUPER + c.Space + u"ok";
        auto* pView = AddText(EwNewRect(0, 0, 400, 200), text);
        // Room for "level L" and a little of the index only.
        pView->OnSetWrapText(true);
        // The width lets "L" fit on the first row but not its whole index. A break taken at the
        // last fitting character would leave "L" or "LA" behind; the expected break is at the
        // space before them.
        pView->OnSetWrapWidth(Adv(ResFontT3, u"level L") + Adv(ResFontT6, u"A"));
        Settle();
        const auto& rows = pView->Rows();
        ASSERT_GE(rows.size(), 2u);
        // The space stays at the end of the row it follows. In the escaped case the break mark
        // itself is gone from the shown text and only the no-break space is left.
        EXPECT_EQ(Shown(rows[0]), c.FirstRow);
        const auto second = Segments(rows[1]);
        // Only the first two segments are checked, since whether "ok" follows on this row or wraps
        // to a third depends on the font's widths.
        ASSERT_GE(second.size(), 2u);
        EXPECT_EQ(second[0], (std::pair<int32_t, std::u16string>{1, u"L"}));
        EXPECT_EQ(second[1], (std::pair<int32_t, std::u16string>{2, u"Aeq"}));
        Container()->Remove(pView);
    }
}

// A row filled to the last pixel takes nothing more: what follows starts
// the next row instead of running past the wrap width.
TEST_F(ComponentsTextViewTest, AFullRowTakesNoMore)
{
    auto* pView = AddText(EwNewRect(0, 0, 400, 200), std::u16string(u"aa") + SUB + u"1" + SUPER + u"b");
    // This is exactly the width of "aa" with its index, so not a single pixel is left over for
    // "b".
    const int32_t iWidth = Adv(ResFontT3, u"aa") + Adv(ResFontT6, u"1");
    pView->OnSetWrapText(true);
    pView->OnSetWrapWidth(iWidth);
    Settle();
    const auto& rows = pView->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Shown(rows[0]), u"aa1");
    EXPECT_EQ(Shown(rows[1]), u"b");
    // Comparing the advances catches a row that has the right text but is measured wider than the
    // limit.
    for (const auto& row : rows)
        EXPECT_LE(pView->getTextAdvance(row), iWidth);
}

TEST_F(ComponentsTextViewTest, RowsThatDoNotFitEndInAnEllipsisByTheVerticalAlignment)
{
    // Three words with an index each, one word per row; a box of one row.
    const std::u16string text = std::u16string(u"aa") + SUB + u"1" + SUPER + u" bb" + SUB + u"2" + SUPER + u" cc" + SUB + u"3" + SUPER;
    ResourcesFont* pFont = KitLoadFont(ResFontT3);
    ResourcesFont* pScript = KitLoadFont(ResFontT6);
    // One word with its index fits, and so does the start of the next word but not all of it. That
    // gives one word per row and leaves room for an ellipsis beside it.
    const int32_t iWidth = Adv(ResFontT3, u"aa") + Adv(ResFontT6, u"1") + Adv(ResFontT3, u" b");
    const int32_t iSubExtra = std::max(0, pScript->Descent + 5 - pFont->Descent);
    // The height is that of one row including the extra for subscripts. Leaving iSubExtra out
    // would make the box too low for even one full row.
    const int32_t iHeight = pFont->Ascent + pFont->Descent + pFont->Leading + iSubExtra;
    const KitRect box = EwNewRect(40, 100, 40 + iWidth, 100 + iHeight);
    const std::u16string ellipsis(1, 0x2026);
    const struct
    {
        const char* Name;
        int32_t Vertical;
        std::u16string Starts;
        std::u16string Ends;
        // Top alignment keeps the beginning of the text, bottom alignment the end, and centring
        // the middle with an ellipsis on both sides. Holds names a letter of the word that has to
        // survive.
        std::u16string Holds;
    } aCases[] = {
        {"top", KitTextAlignTop, u"a", ellipsis, u"a"},
        {"bottom", KitTextAlignBottom, ellipsis, u"3", u"c"},
        {"centre", KitTextAlignVertCenter, ellipsis, ellipsis, u"b"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        auto* pView = AddText(box, text);
        pView->OnSetAlignment(KitTextAlignLeft | c.Vertical);
        pView->OnSetWrapText(true);
        Settle();
        // The three rows are confirmed first, so the single row seen later is the work of the
        // ellipsis and not of a text that fitted anyway.
        ASSERT_EQ(pView->Rows().size(), 3u);
        pView->OnSetEllipsis(true);
        Settle();
        ASSERT_EQ(pView->Rows().size(), 1u);
        const std::u16string shown = Shown(pView->Rows()[0]);
        EXPECT_EQ(shown.substr(0, c.Starts.size()), c.Starts) << KitString(shown).ToUtf8();
        EXPECT_EQ(shown.substr(shown.size() - c.Ends.size()), c.Ends) << KitString(shown).ToUtf8();
        EXPECT_NE(shown.find(c.Holds), std::u16string::npos) << KitString(shown).ToUtf8();
        EXPECT_LE(pView->getTextAdvance(pView->Rows()[0]), iWidth);
        const KitPngImage& image = Gallery(std::string("ComponentsTextView-ellipsis-") + c.Name);
        const KitRect ink = Ink(image, EwNewRect(0, 0, WIDTH, 400));
        ASSERT_FALSE(KitIsRectEmpty(ink));
        // The intersection equals the ink only if the ink lies completely inside the box.
        EXPECT_TRUE(KitIntersectRect(ink, box) == ink) << "ink outside the box";
        Container()->Remove(pView);
    }
}

TEST_F(ComponentsTextViewTest, AWideSingleRowScrollsAfterTheDelayAndStopsWhenItFits)
{
    auto* pView = AddText(EwNewRect(10, 10, 110, 50), u"a row far wider than its view");
    pView->OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    pView->OnSetScrolling(true);
    Settle();
    // Scrolling text starts at the left.
    EXPECT_EQ(pView->Alignment, KitTextAlignLeft | KitTextAlignVertCenter);
    const KitRect start = Ink(Render(), EwNewRect(10, 10, 110, 50));
    // Stops 10 ms short of the two-second delay, so the text must not have moved yet.
    RunFor(1990, 5);
    EXPECT_EQ(pView->ScrollOffset.X, 0);
    RunFor(160, 5);   // 2150 ms: ten steps of 15 ms
    // The scroll moves one pixel per step: 2150 - 2000 = 150 ms is ten steps of 15 ms, and a
    // negative offset shifts the text to the left.
    EXPECT_EQ(pView->ScrollOffset.X, -10);
    EXPECT_NE(Ink(Render(), EwNewRect(10, 10, 110, 50)), start);
    // Half-way through the cycle the end of the text has come into view;
    // then it moves back.
    const int32_t iHidden = Adv(ResFontT3, u"a row far wider than its view") - 100;
    // Ten steps have already run, hence the 150 ms taken off. A text with 160 hidden pixels would
    // need 15 * 160 - 150 = 2250 ms more. The text must hide at least 10 pixels, or the difference
    // turns negative and the cast makes it a huge time.
    RunFor(static_cast<uint32_t>(15 * iHidden - 150), 5);
    EXPECT_EQ(pView->ScrollOffset.X, -iHidden);
    Gallery("ComponentsTextView-marquee");
    RunFor(150, 5);
    // Ten steps later the offset is ten pixels back towards the start, so the scroll reverses at
    // the end instead of jumping.
    EXPECT_EQ(pView->ScrollOffset.X, -iHidden + 10);

    // Short enough again: still, and centred as before.
    pView->OnSetString(KitString("fits"));
    Settle();
    // The alignment asked for must be remembered while scrolling replaces it with left, or it
    // could not come back here.
    EXPECT_EQ(pView->Alignment, KitTextAlignHorzCenter | KitTextAlignVertCenter);
    EXPECT_EQ(pView->ScrollOffset.X, 0);
    RunFor(3000, 50);
    EXPECT_EQ(pView->ScrollOffset.X, 0);
}

// A scroll that is not seen runs no timer: the main loop would wake every
// 15 ms on a screen that shows nothing new.
TEST_F(ComponentsTextViewTest, AWideRowScrollsOnlyWhileItIsShownAndStartsAgainWhenItIsDrawn)
{
    const auto scrollTimers = [](ComponentsTextView* pView) {
        // Counts the running timers that belong to this view's scroll effect. Timers of other
        // objects on the bench are left out, so they cannot disturb the result.
        int32_t iCount = 0;
        for (const CoreTimer* pTimer : EwRunningTimers())
            iCount += pTimer->OnTrigger.Object() == &pView->scrollEffect ? 1 : 0;
        return iCount;
    };
    const struct
    {
        const char* Name;
        // Each case brings a pair of functions that hide and show the view by the same means, so
        // one sequence below serves them all.
        void (*Hide)(CoreGroup* pOwner, ComponentsTextView* pView);
        void (*Show)(CoreGroup* pOwner, ComponentsTextView* pView);
    } aCases[] = {
        {"the view hidden", [](CoreGroup*, ComponentsTextView* p) { p->ChangeViewState(0, KitViewStateVisible); },
         [](CoreGroup*, ComponentsTextView* p) { p->ChangeViewState(KitViewStateVisible, 0); }},
        {"its owner hidden", [](CoreGroup* g, ComponentsTextView*) { g->OnSetVisible(false); },
         [](CoreGroup* g, ComponentsTextView*) { g->OnSetVisible(true); }},
        {"its owner transparent", [](CoreGroup* g, ComponentsTextView*) { g->OnSetOpacity(0); },
         [](CoreGroup* g, ComponentsTextView*) { g->OnSetOpacity(255); }},
        {"outside its owner's box", [](CoreGroup*, ComponentsTextView* p) { p->OnSetBounds(EwNewRect(310, 10, 410, 50)); },
         [](CoreGroup*, ComponentsTextView* p) { p->OnSetBounds(EwNewRect(10, 10, 110, 50)); }},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        auto* pOwner = AddWidget<CoreGroup>(EwNewRect(0, 0, 300, 100));
        auto* pView = AddWidget<ComponentsTextView>(EwNewRect(10, 10, 110, 50), pOwner);
        pView->OnSetFont(KitLoadFont(ResFontT3));
        pView->OnSetString(KitString("a row far wider than its view"));
        c.Hide(pOwner, pView);
        pView->OnSetScrolling(true);
        Settle();
        // The wait is longer than the two-second delay, so a scroll that had started unseen would
        // show both a timer and an offset.
        RunFor(3000, 50);
        EXPECT_EQ(scrollTimers(pView), 0) << "not shown from the start";
        EXPECT_EQ(pView->ScrollOffset.X, 0);

        // Shown and drawn: the scroll starts with its delay.
        c.Show(pOwner, pView);
        // Making the view visible is not enough to start the scroll; it has to be drawn, so the
        // render must come before the wait.
        Render();
        Settle();
        RunFor(2150, 5);
        EXPECT_EQ(pView->ScrollOffset.X, -10);
        EXPECT_EQ(scrollTimers(pView), 1);

        // Gone while it scrolls: it stops at the next step, at its start.
        c.Hide(pOwner, pView);
        // 100 ms covers several steps of 15 ms, which gives the effect time to notice that its
        // view is gone.
        RunFor(100, 5);
        EXPECT_EQ(scrollTimers(pView), 0) << "hidden while scrolling";
        EXPECT_EQ(pView->ScrollOffset.X, 0);
        // The owner is removed rather than the view, which takes both off the bench before the
        // next case.
        Container()->Remove(pOwner);
        Settle();
    }
}

// The first text is too wide but wraps, the second fits on its row. Neither may start the scroll
// or have its alignment changed, even after the delay has long passed.
TEST_F(ComponentsTextViewTest, WrappedOrFittingTextNeverScrolls)
{
    const struct
    {
        const char* Text;
        bool Wrap;
    } aCases[] = {{"a row far wider than its view", true}, {"fits", false}};
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Text);
        auto* pView = AddText(EwNewRect(10, 10, 110, 200), std::u16string(KitString(c.Text).View()));
        pView->OnSetWrapText(c.Wrap);
        pView->OnSetScrolling(true);
        Settle();
        RunFor(3000, 50);
        EXPECT_EQ(pView->ScrollOffset.X, 0);
        EXPECT_EQ(pView->Alignment, KitTextAlignLeft | KitTextAlignTop);
        Container()->Remove(pView);
    }
}

TEST_F(ComponentsTextViewTest, MeasuringAnotherTextLeavesTheShownOne)
{
    const std::u16string text = std::u16string(u"L") + SUB + u"Aeq" + SUPER;
    auto* pView = AddText(EwNewRect(0, 0, 400, 60), text);
    const KitRect area = pView->GetStringContentArea(KitString(u"wider text"));
    EXPECT_EQ(area.Point2.X - area.Point1.X, Adv(ResFontT3, u"wider text"));
    // Markers in the measured text count as markers: "m" and "L" are measured in the main font,
    // "Aeq" in the script font, and the markers add nothing.
    const KitRect scripted = pView->GetStringContentArea(KitString(u"m") + KitString(text));
    EXPECT_EQ(scripted.Point2.X - scripted.Point1.X, Adv(ResFontT3, u"mL") + Adv(ResFontT6, u"Aeq"));
    EXPECT_EQ(pView->String, KitString(text));
    // The string is checked again after settling, because a layout that was merely postponed could
    // still bring the measured text to the screen.
    Settle();
    EXPECT_EQ(pView->String, KitString(text));
    EXPECT_TRUE(pView->HasScripts());
}

// Runs difficult texts with wrapping, ellipsis and scrolling all switched on. Apart from the long
// text, a case passes if layout, measuring and drawing come through without a fault.
TEST_F(ComponentsTextViewTest, BadInputStillGivesALayout)
{
    std::u16string longText;
    // The conditions are tried in order: index 7 is a space, 11 a SUB, 13 a SUPER, and 77, a
    // multiple of both 7 and 11, is a space again. The markers therefore fall at irregular places,
    // often without a partner.
    for (int32_t i = 0; i < 2000; ++i)
        longText.push_back(i % 7 == 0 ? u' ' : i % 11 == 0 ? SUB : i % 13 == 0 ? SUPER : static_cast<char16_t>(u'a' + i % 26));
    // The first operand is a string on purpose, since adding two char16_t values would give a
    // number and not a text.
    const std::u16string markersOnly = std::u16string(1, SUB) + SUPER + SUB + SUPER + SUPER;
    const struct
    {
        const char* Name;
        std::u16string Text;
        bool Font;
    } aCases[] = {
        {"2000 characters", longText, true},
        {"markers only", markersOnly, true},
        {"no font", std::u16string(u"x") + SUB + u"2", false},
        {"escapes at the end", std::u16string(u"%") + SUB + u"%", true},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        auto* pView = AddWidget<ComponentsTextView>(EwNewRect(0, 0, 200, 100));
        pView->OnSetScriptFont(KitLoadFont(ResFontT6));
        if (c.Font)
            pView->OnSetFont(KitLoadFont(ResFontT3));
        pView->OnSetWrapText(true);
        pView->OnSetEllipsis(true);
        pView->OnSetScrolling(true);
        pView->OnSetString(KitString(c.Text));
        Settle();
        pView->GetContentArea();
        Render();
        // The long text is the only one that surely has to leave rows behind. It is picked by its
        // length, so a new long case with a font is checked as well.
        if (c.Font && c.Text.size() > 100)
        {
            EXPECT_GE(pView->Rows().size(), 1u);
        }
        Container()->Remove(pView);
    }
}

TEST_F(ComponentsTextViewTest, Gallery)
{
    // Shows a subscript and a superscript on one row, with normal text after the first and nothing
    // after the second.
    auto* pView = AddText(EwNewRect(20, 20, 460, 120), std::u16string(u"L") + SUB + u"Aeq" + SUPER + u" = 54 dB, 10" + SUPER + u"-3" + SUB);
    pView->OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    Settle();
    Gallery("ComponentsTextView-scripts");
    EXPECT_FALSE(KitIsRectEmpty(Ink(Render(), EwNewRect(20, 20, 460, 120))));
}
}  // namespace
}  // namespace components_text_view_test
