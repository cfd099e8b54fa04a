// The axis labels on the widget bench, over the screen's white background
// so that their dark text shows in the renders.

#include "Components/ComponentsChartLabels.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

namespace components_chart_labels_test
{
namespace
{
using namespace displaytest;

// Fixture for tests that check label geometry and text directly, then check rendered pixels
// against a white backdrop. Each test adds its labels after SetUp has placed the backdrop, calls
// Settle before it reads bounds and Render before it reads pixels. The style bits are saved and
// put back around every test, because some tests change them.
class ComponentsChartLabelsTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_u32Styles = KitGetStyles();
        AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT))->OnSetColor(kWhite);
    }
    void TearDown() override
    {
        // KitSetStyles acts outside this object, so without this a test that switched the decimal
        // comma or the colour scheme would leave its setting to the tests after it.
        KitSetStyles(m_u32Styles);
        WidgetBench::TearDown();
    }
    // Takes screen coordinates, with Point2 exclusive, and stops at the first pixel that differs
    // from white. Any colour counts, a tick or a line as well as text, so the areas passed in must
    // leave those out. An empty area yields false.
    bool Inked(KitRect area) const
    {
        for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
            for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
                if (Rgb(x, y) != RgbOf(kWhite))
                    return true;
        return false;
    }
    static constexpr KitColor kWhite = UtilsRgba(0xFFFFFFFF);
    uint32_t m_u32Styles = 0;
};

TEST_F(ComponentsChartLabelsTest, XLabelsShowThousandsWithK)
{
    struct SCase
    {
        float Value;
        const char* Text;
    };
    // From 1000 up the value is divided by 1000 and gets a k: 1250 gives 1.25k. Smaller values
    // stay as they are, and no trailing zeros appear, so 16000 reads 16k.
    const SCase aCases[] = {{1250, "1.25k"}, {31.5f, "31.5"}, {16000, "16k"}, {12.5f, "12.5"},
                            {8, "8"},        {1000, "1k"},    {0, "0"}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Text);
        // A new label each time: the first value after construction always
        // shows, 0 included.
        auto* pLabel = AddWidget<ComponentsXLabel>(EwNewRect(0, 0, 100, 430));
        pLabel->OnSetLabelVal(c.Value);
        EXPECT_EQ(pLabel->String, KitString(c.Text));
        EXPECT_EQ(pLabel->ValueText.String, KitString(c.Text));
        // Every label in the loop uses the same bounds, so the old one is taken out before the
        // next is added.
        Container()->Remove(pLabel);
    }
}

TEST_F(ComponentsChartLabelsTest, AnEqualValueLeavesTheText)
{
    auto* pLabel = AddWidget<ComponentsXLabel>(EwNewRect(0, 0, 100, 430));
    pLabel->OnSetLabelVal(500);
    // Setting the text directly leaves the remembered value at 500. The next call with 500
    // therefore changes nothing, while 630 differs and replaces the text.
    pLabel->OnSetString(KitString("own"));
    pLabel->OnSetLabelVal(500);
    EXPECT_EQ(pLabel->String, KitString("own"));
    pLabel->OnSetLabelVal(630);
    EXPECT_EQ(pLabel->String, KitString("630"));
}

TEST_F(ComponentsChartLabelsTest, TheTickStandsAboveTheCentredNumber)
{
    auto* pLabel = AddWidget<ComponentsXLabel>(EwNewRect(100, 0, 160, 430));
    pLabel->OnSetLabelVal(125);
    Settle();
    // The width is measured with the label's font, so the expected bounds hold no fixed text
    // width. With an advance of 20 the number would run from x 20 to 40 in the 60-wide label.
    const int32_t a = TextAdvance(ResFontT6, KitString("125"));
    // The tick from 30 above the bottom, 10 long, at the middle.
    EXPECT_EQ(pLabel->Tick.Point1, (KitPoint{30, 400}));
    // Bounds are relative to the label: 430 - 30 = 400 for the top and 410 for the end, at x 60 /
    // 2 = 30. The pixel checks below add the label's left edge of 100.
    EXPECT_EQ(pLabel->Tick.Point2, (KitPoint{30, 410}));
    EXPECT_EQ(pLabel->ValueText.Bounds, EwNewRect((60 - a) / 2, 411, (60 - a) / 2 + a, 430));
    Render();
    const SRgb tick = RgbOf(EwGetVariantOfColor(ResColorBtnDisabledBg));
    // Ten pixels down from y 400 at the label's middle, x 130.
    for (int32_t y : {400, 405, 409})
        EXPECT_EQ(Rgb(130, y), tick) << y;
    EXPECT_EQ(Rgb(130, 399), RgbOf(kWhite));
    // The end point is exclusive: row 409 is the last one inked and row 410 stays white, just
    // above the number's top at 411.
    EXPECT_EQ(Rgb(130, 410), RgbOf(kWhite));
    EXPECT_EQ(Rgb(128, 405), RgbOf(kWhite));
    EXPECT_EQ(Rgb(132, 405), RgbOf(kWhite));
    EXPECT_TRUE(Inked(EwNewRect(100 + (60 - a) / 2, 411, 100 + (60 - a) / 2 + a, 430)));
}

TEST_F(ComponentsChartLabelsTest, ATextWiderThanTheMaximumIsCentredAsIfItWereThatWide)
{
    auto* pLabel = AddWidget<ComponentsXLabel>(EwNewRect(100, 0, 200, 430));
    pLabel->OnSetLabelMaxWidth(20);
    pLabel->OnSetString(KitString("1234567"));
    Settle();
    const int32_t a = TextAdvance(ResFontT6, KitString("1234567"));
    // The text must be wider than 40 for the checks to tell the cases apart: centred by its real
    // width it would start left of 30, but centred as 20 wide it starts at (100 - 20) / 2 = 40.
    ASSERT_GT(a, 40);
    EXPECT_EQ(pLabel->ValueText.Bounds.Point1.X, 40);
    EXPECT_EQ(pLabel->ValueText.Bounds.Point2.X, 40 + a);
    Render();
    EXPECT_FALSE(Inked(EwNewRect(100, 411, 140, 430))) << "nothing left of the centred maximum";
    EXPECT_TRUE(Inked(EwNewRect(160, 411, 200, 430))) << "overflowing to the right";
}

TEST_F(ComponentsChartLabelsTest, AUnitFollowsTheNumberOnce)
{
    auto* pLabel = AddWidget<ComponentsXLabel>(EwNewRect(0, 0, 100, 430));
    pLabel->OnSetString(KitString("50"));
    pLabel->OnSetUnit(KitString("Hz"));
    Settle();
    // The unit is appended to the number's own text, so the measured width covers both. UnitText
    // still gets a place one pixel further right, but nothing may be inked there.
    EXPECT_EQ(pLabel->ValueText.String, KitString("50Hz"));
    EXPECT_EQ(pLabel->ValueText.Bounds.Point2.X - pLabel->ValueText.Bounds.Point1.X,
              TextAdvance(ResFontT6, KitString("50Hz")));
    EXPECT_EQ(pLabel->UnitText.Bounds.Point1.X, pLabel->ValueText.Bounds.Point2.X + 1);
    Render();
    EXPECT_FALSE(Inked(EwNewRect(pLabel->UnitText.Bounds.Point1.X, 411, 100, 430))) << "the unit drawn a second time";
    pLabel->OnSetUnit(KitString());
    // An empty unit brings back the bare number, so the appended Hz must not have become part of
    // the stored text.
    EXPECT_EQ(pLabel->ValueText.String, KitString("50"));
}

TEST_F(ComponentsChartLabelsTest, AYLabelPutsItsTwoPixelLineThroughTheMiddle)
{
    const SRgb line = RgbOf(EwGetVariantOfColor(ResColorDisabledText));
    const SRgb white = RgbOf(kWhite);
    auto* pLabel = AddWidget<ComponentsYLabel>(EwNewRect(0, 100, 250, 161));
    pLabel->OnSetString(KitString("80"));
    Settle();
    Render();
    // A dotted line: along rows 129 and 130 its dashes, above and below
    // nothing, from x 50 to the right edge.
    const auto dashes = [&](int32_t y, int32_t iFrom, int32_t iTo) {
        int32_t n = 0;
        for (int32_t x = iFrom; x < iTo; ++x)
            n += Rgb(x, y) == line;
        return n;
    };
    for (int32_t y : {129, 130})
    {
        // Of the 200 columns from x 50 to 250, more than 66 but fewer than 200 must have the
        // line's colour, which leaves the exact dash pattern open.
        EXPECT_GT(dashes(y, 50, 250), 200 / 3) << y;
        EXPECT_LT(dashes(y, 50, 250), 200) << "dashes, not a bar " << y;
        EXPECT_GT(dashes(y, 238, 250), 0) << "up to the edge " << y;
    }
    EXPECT_EQ(dashes(128, 0, 250) + dashes(131, 0, 250), 0);
    // The number column ends at x 40 and the line starts at 50, so x 45 lies between them.
    EXPECT_EQ(Rgb(45, 129), white) << "the gap";
    EXPECT_TRUE(Inked(EwNewRect(0, 100, 40, 161))) << "the number on the left";

    pLabel->OnSetInvertDirection(true);
    Settle();
    Render();
    EXPECT_EQ(Rgb(0, 129), line);
    EXPECT_GT(dashes(130, 188, 200), 0) << "up to the number";
    EXPECT_EQ(Rgb(200, 129), white);
    // Inverted, the layout is mirrored: the line covers x 0 to 200, a gap of 10 follows, and the
    // 40-wide number ends at the right edge, 250.
    EXPECT_EQ(pLabel->ValueText.Bounds, EwNewRect(210, 0, 250, 61));
    // The area stops before row 128 because the line now crosses the old number column at rows 129
    // and 130.
    EXPECT_FALSE(Inked(EwNewRect(0, 100, 40, 128)));
    EXPECT_TRUE(Inked(EwNewRect(210, 100, 250, 161))) << "the number on the right";

    pLabel->OnSetVisibleLine(false);
    Settle();
    Render();
    EXPECT_EQ(Rgb(100, 129), white);
}

TEST_F(ComponentsChartLabelsTest, TheDecimalCommaStyleShowsAComma)
{
    auto* pLabel = AddWidget<ComponentsYLabel>(EwNewRect(0, 100, 250, 160));
    pLabel->OnSetString(KitString("2.5"));
    EXPECT_EQ(pLabel->ValueText.String, KitString("2.5"));
    KitSetStyles(16);
    // The text is set after the style changes, so the comma is applied while this new string is
    // being formatted.
    pLabel->OnSetString(KitString("-7.5"));
    EXPECT_EQ(pLabel->ValueText.String, KitString("-7,5"));
}
// The lowest level a zoomed spectrum axis shows, "-100", keeps its minus in
// the 40-pixel number column: the text fits, and the column's first pixels,
// where the right-aligned minus begins, are inked.
TEST_F(ComponentsChartLabelsTest, TheLowestLevelKeepsItsMinusInTheNumberColumn)
{
    auto* pLabel = AddWidget<ComponentsYLabel_FullLine>(EwNewRect(0, 100, 250, 160));
    pLabel->OnSetString(KitString("-100"));
    Settle();
    const KitRect column = pLabel->ValueText.Bounds;
    // The start of the minus is worked out from this column below, so a different width ends the
    // test here.
    ASSERT_EQ(column.Point2.X - column.Point1.X, 40);
    const int32_t iAdvance = TextAdvance(ResFontT6, KitString("-100"));
    EXPECT_LE(iAdvance, 40);
    Render();
    // Right alignment puts the start at the column's right edge less the advance: an advance of 32
    // would start at x 8. The label's left edge is 0, so this is also the screen x.
    const int32_t iStart = column.Point2.X - iAdvance;
    EXPECT_TRUE(Inked(EwNewRect(iStart, 100, iStart + TextAdvance(ResFontT6, KitString("-")), 160))) << "the minus";
}

TEST_F(ComponentsChartLabelsTest, AFullLineLabelDrawsASolidLineAndItsUnitUnderTheNumber)
{
    const SRgb line = RgbOf(EwGetVariantOfColor(ResColorDisabledText));
    const SRgb white = RgbOf(kWhite);
    auto* pLabel = AddWidget<ComponentsYLabel_FullLine>(EwNewRect(0, 100, 250, 160));
    EXPECT_EQ(pLabel->ValueText.String, KitString());
    pLabel->OnSetString(KitString("1.5"));
    pLabel->OnSetUnit(KitString("dB"));
    Settle();
    EXPECT_EQ(pLabel->UnitText.String, KitString("dB"));
    EXPECT_EQ(pLabel->UnitText.Bounds, EwNewRect(0, 40, 40, 60));
    // The solid line is drawn without GridLine, which stays hidden in this kind of label.
    EXPECT_FALSE(pLabel->GridLine.HasState(KitViewStateVisible));
    Render();
    // Solid from the line area's left end to its right end, at y 30.
    for (int32_t x : {51, 57, 150, 248})
        EXPECT_EQ(Rgb(x, 130), line) << x;
    // Rows 127 and 133 lie three pixels either side of row 130 and bound the line's thickness.
    EXPECT_EQ(Rgb(150, 127), white);
    EXPECT_EQ(Rgb(150, 133), white);
    EXPECT_TRUE(Inked(EwNewRect(0, 140, 40, 160))) << "the unit";

    pLabel->OnSetVisibleLine(false);
    Settle();
    Render();
    EXPECT_EQ(Rgb(150, 130), white);
}
TEST_F(ComponentsChartLabelsTest, TheColoursFollowTheColourScheme)
{
    auto* pX = AddWidget<ComponentsXLabel>(EwNewRect(0, 0, 100, 430));
    auto* pY = AddWidget<ComponentsYLabel>(EwNewRect(100, 0, 350, 60));
    Settle();
    // The light scheme, then the dark one (style 1): text black, then white.
    KitSetStyles(KitGetStyles() & ~3u);
    Settle();
    EXPECT_EQ(pX->ValueText.Color, UtilsRgba(0x000000FF));
    EXPECT_EQ(pX->Tick.Color, UtilsRgba(0xA2A2A2FF));
    EXPECT_EQ(pY->ValueText.Color, UtilsRgba(0x000000FF));
    // Clearing the two low bits before setting 1 replaces the scheme and keeps the other styles:
    // 18 becomes 16, then 17. Both labels already exist, so they must recolour themselves.
    KitSetStyles((KitGetStyles() & ~3u) | 1u);
    Settle();
    EXPECT_EQ(pX->ValueText.Color, UtilsRgba(0xFFFFFFFF));
    EXPECT_EQ(pX->UnitText.Color, UtilsRgba(0xFFFFFFFF));
    EXPECT_EQ(pX->Tick.Color, UtilsRgba(0xA7A7A7FF));
    EXPECT_EQ(pY->ValueText.Color, UtilsRgba(0xFFFFFFFF));
}
}  // namespace
}  // namespace components_chart_labels_test
