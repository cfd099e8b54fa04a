// The label with the averaging bar and the entry texts: where the bar lies
// (widths from FreeType's own advances, pixels from renders), which font and
// colour the entries take from their styles and states.
#include "Components/ComponentsAverageTextView.h"
#include "Components/ComponentsEntry.h"
#include "Configs/ConfigsStyles.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace components_entry_test
{
namespace
{
using namespace displaytest;

// Both are ordinary characters, the grave and the acute accent. They stay in the text view's
// String even when they act as script marks; the tests below therefore expect them in it.
constexpr char16_t SUB = 0x0060;
constexpr char16_t SUPER = 0x00B4;
constexpr KitColor kAmber = KitColor::FromWord(0xFF2FACF4);
// The three colour bytes are equal and match GROUND, the value that Ink() is given as background
// for pictures on this grey.
constexpr KitColor kGrey = KitColor::FromWord(0xFF808080);

// Where the render differs from the background colour inside the area; an
// empty rectangle when nowhere.
KitRect Ink(const KitPngImage& image, KitRect area, SRgb background = {})
{
    // Starts inside out, so that the first pixel found sets both corners. A single pixel at (30,
    // 40) gives (30, 40) to (31, 41), as Point2 is exclusive. If no pixel is found, the start
    // value remains and is turned into an empty rectangle at the end.
    KitRect ink{{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}};
    for (int32_t y = std::max(0, area.Point1.Y); y < std::min(image.Height, area.Point2.Y); ++y)
        for (int32_t x = std::max(0, area.Point1.X); x < std::min(image.Width, area.Point2.X); ++x)
        {
            const uint8_t* p = image.At(x, y);
            // The channel that differs most decides, and it must differ by more than 80. On a
            // ground of 128 a value of 200 does not count and 210 does, so faint edges of smoothed
            // letters are left out, and measured widths can be a pixel off.
            if (std::max({std::abs(p[0] - background.R), std::abs(p[1] - background.G), std::abs(p[2] - background.B)}) > 80)
            {
                ink.Point1 = {std::min(ink.Point1.X, x), std::min(ink.Point1.Y, y)};
                ink.Point2 = {std::max(ink.Point2.X, x + 1), std::max(ink.Point2.Y, y + 1)};
            }
        }
    return ink.Point1.X == INT32_MAX ? KitRect{} : ink;
}

// Whether some pixel of the area shows exactly the colour (the full-coverage
// middle of a stroke).
bool Shows(const KitPngImage& image, KitRect area, SRgb rgb)
{
    // Unlike Ink(), this does not clip the area to the picture, so callers must pass one that lies
    // within it.
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
        {
            const uint8_t* p = image.At(x, y);
            if (SRgb{p[0], p[1], p[2]} == rgb)
                return true;
        }
    return false;
}

// The text view and the bar have bounds relative to their label. Adding the label's origin gives
// the coordinates of the picture: a local x of 10 in a label at x = 20 is column 30.
KitRect Moved(KitRect rect, KitPoint by)
{
    return KitMoveRect(rect, by);
}

class ComponentsAverageTextViewTest : public WidgetBench
{
protected:
    // The format comes last, when fonts and colour are in place. With bScriptFont false the label
    // gets no script font of its own, which the test of the fallback relies on.
    ComponentsAverageTextView* AddLabel(const std::u16string& format, bool bScriptFont = true)
    {
        auto* pLabel = AddWidget<ComponentsAverageTextView>(EwNewRect(20, 200, 260, 266));
        pLabel->OnSetFont(KitLoadFont(ResFontH4));
        if (bScriptFont)
            pLabel->OnSetScriptFont(KitLoadFont(ResFontT6));
        pLabel->OnSetColor(kAmber);
        pLabel->OnSetFormatString(KitString(format));
        Settle();
        return pLabel;
    }
    // Asks for the visible state instead of the bounds, which say nothing about whether the bar is
    // drawn.
    static bool BarShown(ComponentsAverageTextView* pLabel) { return pLabel->AverageBar.HasState(KitViewStateVisible); }
};

// The two markers around the A are taken out of the shown text and only set where the bar begins
// and ends.
TEST_F(ComponentsAverageTextViewTest, TheBarLiesOverTheMarkedTextOnly)
{
    auto* pLabel = AddLabel(u"L|A|");
    EXPECT_EQ(pLabel->TextView.String, KitString("LA"));
    ASSERT_TRUE(BarShown(pLabel));
    const KitPoint origin = pLabel->Bounds.Point1;
    const KitRect content = Moved(pLabel->TextView.GetContentArea(), origin);
    const KitRect bar = Moved(pLabel->AverageBar.Bounds, origin);
    // The bar starts where the pen stands after the L, so its left edge is the content's edge plus
    // the advance of that one letter.
    const int32_t xA = content.Point1.X + TextAdvance(ResFontH4, KitString("L"));
    EXPECT_EQ(bar.Point1.X, xA);
    EXPECT_EQ(bar.Point2.Y - bar.Point1.Y, 2);

    const KitPngImage& image = Gallery("ComponentsAverageTextView-bar");
    // As wide as the ink of A, which lies below the bar.
    const KitRect inkA = Ink(image, EwNewRect(xA, bar.Point2.Y + 1, content.Point2.X + 2, content.Point2.Y + 2));
    ASSERT_FALSE(KitIsRectEmpty(inkA));
    EXPECT_NEAR(bar.Point2.X - bar.Point1.X, inkA.Point2.X - inkA.Point1.X, 1);
    EXPECT_LT(bar.Point2.Y, inkA.Point1.Y);
    // In the text's colour, and nothing of it over the L.
    const int32_t y = bar.Point1.Y;
    EXPECT_EQ(Rgb((bar.Point1.X + bar.Point2.X) / 2, y), RgbOf(kAmber));
    EXPECT_EQ(Rgb((bar.Point1.X + bar.Point2.X) / 2, y + 1), RgbOf(kAmber));
    // The strip covers the bar's two rows from just before the L to one pixel before the A, so a
    // bar that started too early would leave ink in it.
    EXPECT_TRUE(KitIsRectEmpty(Ink(image, EwNewRect(content.Point1.X - 2, y, xA - 1, y + 2))));
}

TEST_F(ComponentsAverageTextViewTest, ABarAfterASubscriptIsMeasuredInTheScriptFont)
{
    // The bar markers lie inside the subscript. They are removed while the script marks stay, so
    // the label must find the A's place with both kinds of marks in the format.
    auto* pLabel = AddLabel(std::u16string(u"L") + SUB + u"|A|" + SUPER);
    EXPECT_EQ(pLabel->TextView.String, KitString(std::u16string(u"L") + SUB + u"A" + SUPER));
    EXPECT_TRUE(pLabel->TextView.HasScripts());
    ASSERT_TRUE(BarShown(pLabel));
    const KitPoint origin = pLabel->Bounds.Point1;
    const KitRect content = Moved(pLabel->TextView.GetContentArea(), origin);
    const KitRect bar = Moved(pLabel->AverageBar.Bounds, origin);
    const int32_t xA = content.Point1.X + TextAdvance(ResFontH4, KitString("L"));
    EXPECT_EQ(bar.Point1.X, xA);
    // The width is limited to the small letter's advance plus two pixels. Downwards the area goes
    // ten pixels past the label's lower edge at 266, so that the foot of the lowered letter is not
    // cut off.
    const KitRect inkA = Ink(Render(), EwNewRect(xA, bar.Point2.Y + 1, xA + TextAdvance(ResFontT6, KitString("A")) + 2, 266 + 10));
    ASSERT_FALSE(KitIsRectEmpty(inkA));
    EXPECT_NEAR(bar.Point2.X - bar.Point1.X, inkA.Point2.X - inkA.Point1.X, 1);
    // Narrower than the same letter in the text font.
    EXPECT_LT(bar.Point2.X - bar.Point1.X, KitLoadFont(ResFontH4)->GetTextExtent(KitString("A")).Point2.X -
                                                KitLoadFont(ResFontH4)->GetTextExtent(KitString("A")).Point1.X);
}

TEST_F(ComponentsAverageTextViewTest, MarkersThatMakeNoPairAndTextsSetDirectlyShowNoBar)
{
    // Format goes through the marker handling, String bypasses it. That is why "L|A" loses its
    // marker while "L|A|" set directly keeps both as plain characters.
    const struct
    {
        const char* Name;
        std::u16string Format;
        std::u16string String;   // set directly after the format, when any
        bool SubscriptAccepted;
        std::u16string Shown;
        bool Scripts;
    } aCases[] = {
        {"one marker", u"L|A", u"", true, u"LA", false},
        {"set directly", u"", u"L|A|", true, u"L|A|", false},
        {"scripts refused", std::u16string(u"L") + SUB + u"A" + SUPER, u"", false, std::u16string(u"L") + SUB + u"A" + SUPER, false},
        {"scripts accepted", std::u16string(u"L") + SUB + u"A" + SUPER, u"", true, std::u16string(u"L") + SUB + u"A" + SUPER, true},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        auto* pLabel = AddLabel(c.Format);
        // Comes after AddLabel() has settled, so the setting has to take effect on a text that is
        // already there.
        pLabel->OnSetSubscriptAccepted(c.SubscriptAccepted);
        if (!c.String.empty())
            pLabel->OnSetString(KitString(c.String));
        Settle();
        EXPECT_EQ(pLabel->TextView.String, KitString(c.Shown));
        EXPECT_EQ(pLabel->TextView.HasScripts(), c.Scripts);
        EXPECT_FALSE(BarShown(pLabel));
        // Every pass uses the same place, so the label is removed before the next one comes.
        Container()->Remove(pLabel);
    }
}

TEST_F(ComponentsAverageTextViewTest, WithoutItsOwnScriptFontTheBarTakesTheTextViewsOrNone)
{
    auto* pReference = AddLabel(u"L|A|");
    // Copied out before the label is removed; both labels below are placed at the same bounds, so
    // their bars can be compared directly.
    const KitRect expected = pReference->AverageBar.Bounds;
    Container()->Remove(pReference);

    // Created with an empty format so that the inner view's font can be set before there is a bar
    // to place.
    auto* pInner = AddLabel(u"", false);
    pInner->TextView.OnSetScriptFont(KitLoadFont(ResFontT6));
    pInner->OnSetFormatString(KitString(u"L|A|"));
    Settle();
    EXPECT_EQ(pInner->AverageBar.Bounds, expected);
    Container()->Remove(pInner);

    // No script font anywhere: no script metrics, the bar sits lower.
    auto* pNone = AddLabel(u"L|A|", false);
    ASSERT_TRUE(BarShown(pNone));
    // The left edge depends on the L in the text font alone, so it stays the same; only the height
    // of the bar uses the script font. A larger y is further down.
    EXPECT_EQ(pNone->AverageBar.Bounds.Point1.X, expected.Point1.X);
    EXPECT_GT(pNone->AverageBar.Bounds.Point1.Y, expected.Point1.Y);
    // A missing font leaves no bar and no crash.
    pNone->OnSetFont(nullptr);
    Settle();
    EXPECT_FALSE(BarShown(pNone));
}

class ComponentsEntryTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        // The styles are global and one test changes them, so they are remembered here and put
        // back in TearDown() for the tests that follow.
        m_u32Styles = KitGetStyles();
        // A grey ground, so that the dark scheme text shows.
        auto* pGround = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        pGround->OnSetColor(kGrey);
    }
    void TearDown() override
    {
        // Restored while the bench still stands, before the base class takes it down.
        KitSetStyles(m_u32Styles);
        WidgetBench::TearDown();
    }
    static constexpr SRgb GROUND{0x80, 0x80, 0x80};
    uint32_t m_u32Styles = 0;
};

TEST_F(ComponentsEntryTest, ADisabledEntryIsGreyAndEnabledAgainTakesTheScreenText)
{
    auto* pEntry = AddWidget<ComponentsEntry>(EwNewRect(20, 100, 320, 160));
    pEntry->OnSetTextToShow(KitString("Entry text"));
    Settle();
    const KitRect area = EwNewRect(20, 100, 320, 160);
    const SRgb text = RgbOf(EwGetVariantOfColor(ResColorScreenText));
    const SRgb disabled = RgbOf(KitColor::FromWord(0xFFC7C7C7));
    // If both colours were the same, the checks for the shown and the not shown colour would
    // contradict each other.
    ASSERT_NE(text, disabled);
    const struct
    {
        const char* State;
        bool Enabled;
        SRgb Shown;
        SRgb NotShown;
    } aSteps[] = {
        {"enabled", true, text, disabled},
        {"disabled", false, disabled, text},
        {"enabled", true, text, disabled},
    };
    for (const auto& step : aSteps)
    {
        SCOPED_TRACE(step.State);
        pEntry->OnSetEnabled(step.Enabled);
        Settle();
        const KitPngImage& image = Gallery(std::string("ComponentsEntry-") + step.State);
        // Both checks use exact colours: the expected one must appear in the picture and the other
        // must be nowhere in the entry's area.
        EXPECT_TRUE(Shows(image, area, step.Shown));
        EXPECT_FALSE(Shows(image, area, step.NotShown));
    }
}

// The system's string tables hold English only; this constant has a second
// language as a translated table would.
const KitStringConstant kTwoLanguages{{u"Serial Number", u"Seriennummer"}};

TEST_F(ComponentsEntryTest, ALabelFromAStringConstantFollowsTheLanguagePlainTextStays)
{
    auto* pLabel = AddWidget<ComponentsEntry>(EwNewRect(20, 100, 320, 160));
    pLabel->OnSetTextToShow(kTwoLanguages);
    auto* pPlain = AddWidget<ComponentsEntry>(EwNewRect(20, 200, 320, 260));
    // The constant is set first on purpose: the plain text after it must also end the link to the
    // language, or the next change would overwrite "Bootloader".
    pPlain->OnSetTextToShow(kTwoLanguages);
    pPlain->OnSetTextToShow(KitString("Bootloader"));
    Settle();
    // The second language comes first and index 0 last, so the test leaves the global language at
    // English.
    for (const auto& [iLanguage, pszShown] : {std::pair{1, "Seriennummer"}, std::pair{0, "Serial Number"}})
    {
        SCOPED_TRACE(iLanguage);
        KitSetLanguage(iLanguage);
        Settle();
        // The property and the text view are checked separately, as a change could reach one and
        // not the other.
        EXPECT_EQ(pLabel->TextToShow.ToUtf8(), pszShown);
        EXPECT_EQ(pLabel->TextView.String.ToUtf8(), pszShown);
        EXPECT_EQ(pPlain->TextToShow.ToUtf8(), "Bootloader");
    }
}

TEST_F(ComponentsEntryTest, AnEntrysOwnFontOutlastsAStyleChange)
{
    auto* pOwn = AddWidget<ComponentsEntry>(EwNewRect(20, 100, 320, 160));
    auto* pStyled = AddWidget<ComponentsEntry>(EwNewRect(20, 200, 320, 260));
    pOwn->OnSetFont(KitLoadFont(ResFontH2));
    Settle();
    const KitColor before = pStyled->TextView.Color;
    // Flipping the lowest bit gives different styles whatever was set before. TearDown() puts them
    // back.
    KitSetStyles(KitGetStyles() ^ 1);
    Settle();
    // Fetched after the change, so that the comparisons below use the values of the new styles.
    ConfigsEntryConfigClass* pStyle = EwGetAutoObject(ConfigsEntryConfig);
    // The change reached both: the styled one has the new scheme's colour.
    EXPECT_NE(pStyled->TextView.Color, before);
    EXPECT_EQ(pStyled->TextView.Color, pStyle->TextColorDefault);
    EXPECT_EQ(pOwn->TextView.Font, KitLoadFont(ResFontH2));
    EXPECT_EQ(pStyled->TextView.Font, pStyle->LabelFont);
    EXPECT_EQ(pStyled->TextView.ScriptFont, pStyle->ScriptFont);
    // Without a font of its own again, the style's applies.
    pOwn->OnSetFont(nullptr);
    Settle();
    EXPECT_EQ(pOwn->TextView.Font, pStyle->LabelFont);
}

TEST_F(ComponentsEntryTest, TheTitlesTopPaddingKeepsItsTextInTheLowerPart)
{
    // The title spans y = 300 to 360. With a padding of 20 its ink must begin at 300 + 20 = 320 or
    // lower; without padding it must begin above that, which shows that the padding makes the
    // difference.
    const struct
    {
        int32_t Padding;
        bool InLowerPart;
    } aCases[] = {{0, false}, {20, true}};
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Padding);
        auto* pTitle = AddWidget<ComponentsEntryTitle>(EwNewRect(20, 300, 330, 360));
        pTitle->OnSetTitle(KitString("Title"));
        pTitle->OnSetTextPaddingFromTop(c.Padding);
        Settle();
        // The area is taller than the title, from 250 to 420, so that text spilling over its edges
        // is found too. The grey ground has to be named as background, or all of it would count as
        // ink.
        const KitRect ink = Ink(Render(), EwNewRect(0, 250, WIDTH, 420), GROUND);
        ASSERT_FALSE(KitIsRectEmpty(ink));
        EXPECT_EQ(ink.Point1.Y >= 320, c.InLowerPart);
        EXPECT_LE(ink.Point2.Y, 360);
        Container()->Remove(pTitle);
    }
}

TEST_F(ComponentsEntryTest, ATitleTakesItsColourThroughTheReferenceUntilDisabled)
{
    auto* pTitle = AddWidget<ComponentsEntryTitleWithLine>(EwNewRect(0, 300, 460, 360));
    pTitle->OnSetTitle(KitString("Title"));
    // The title gets a reference to the colour property, not a colour value, and has to read the
    // amber through it.
    pTitle->OnSetDefaultColor(KitPropRef<KitColor>(EwGetAutoObject(UtilsColors), &UtilsColorsHelperClass::OnGetSignalAmber,
                                                   &UtilsColorsHelperClass::OnSetSignalAmber));
    Settle();
    // Starts ten pixels below the title's top, which keeps the line out of the search for the
    // text's colour.
    const KitRect text = EwNewRect(0, 310, 460, 360);
    const SRgb line = RgbOf(EwGetVariantOfColor(ResColorDisabledText));
    const KitPngImage& image = Gallery("ComponentsEntryTitleWithLine-enabled");
    EXPECT_TRUE(Shows(image, text, RgbOf(EwGetVariantOfColor(ResSignalAmber))));
    // The line runs along the top over the whole width.
    EXPECT_EQ(Rgb(0, 301), line);
    EXPECT_EQ(Rgb(459, 301), line);
    EXPECT_EQ(Rgb(230, 303), GROUND);

    pTitle->OnSetEnabled(false);
    Settle();
    const KitPngImage& disabled = Render();
    // The disabled colour takes precedence over the reference, which is still set: no amber pixel
    // may remain.
    EXPECT_TRUE(Shows(disabled, text, RgbOf(KitColor::FromWord(0xFFC7C7C7))));
    EXPECT_FALSE(Shows(disabled, text, RgbOf(EwGetVariantOfColor(ResSignalAmber))));
}
}  // namespace
}  // namespace components_entry_test
