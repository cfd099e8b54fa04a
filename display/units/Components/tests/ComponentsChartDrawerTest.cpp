// The drawers on PNG renders of a 576 x 200 area on black: PixelPerValue 1
// and MinValue 0, so a value v lies at y = 200 - v.
#include "ChartBench.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>

namespace components_chart_drawer_test
{
namespace
{
using namespace charttest;

const SRgb kBlack{};

using ComponentsChartDrawerTest = ChartBench;

TEST_F(ComponentsChartDrawerTest, BarsAreTwoPixelsEveryFourAndTheCursorBandIsHighlightedOverAFullHeightLine)
{
    std::vector<float> bars = Constant(144, 100);
    bars[7] = -50;  // below MinValue
    Receive(Spectrum(), SpectrumPayload(144, {bars}));
    auto* pDrawer = NewDrawer<ComponentsBarChartDrawer>(NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    const SRgb bar = ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars);
    const SRgb cursor = ColorOf(&UtilsColorsHelperClass::OnGetSignalAmber);

    Paint(pDrawer, 0, 0, 143, 10);
    for (int32_t k : {0, 1, 6, 8, 143})
    {
        SCOPED_TRACE(k);
        EXPECT_EQ(At(4 * k, 150), kBlack);
        EXPECT_EQ(At(4 * k + 1, 150), bar);
        EXPECT_EQ(At(4 * k + 2, 150), bar);
        EXPECT_EQ(At(4 * k + 3, 150), kBlack);
        // Up to the value, not above it.
        EXPECT_EQ(At(4 * k + 1, 100), bar);
        EXPECT_EQ(At(4 * k + 1, 99), kBlack);
    }
    EXPECT_FALSE(Inked(EwNewRect(28, 0, 32, 200)));
    EXPECT_EQ(pDrawer->getXPosFromIndex(0), 2);
    EXPECT_EQ(pDrawer->getXPosFromIndex(143), 574);
    // The cursor band: its bar and a line of the full height.
    EXPECT_EQ(At(41, 150), cursor);
    EXPECT_EQ(At(42, 150), cursor);
    EXPECT_EQ(At(41, 0), cursor);
    EXPECT_EQ(At(42, 199), cursor);
    EXPECT_EQ(At(43, 0), kBlack);
    EXPECT_EQ(At(40, 0), kBlack);

    // A band without value draws no bar, but its cursor line stays.
    bars[10] = kNaN;
    Receive(Spectrum(), SpectrumPayload(144, {bars}));
    Paint(pDrawer, 0, 0, 143, 10);
    EXPECT_EQ(At(41, 0), cursor);
    EXPECT_EQ(At(42, 150), cursor);
    EXPECT_EQ(At(45, 150), bar);
}

TEST_F(ComponentsChartDrawerTest, DashesAreThreePixelsAroundTheValueAndTheCursorsTakesTheCursorColour)
{
    Receive(Spectrum(), SpectrumPayload(144, {}, {Constant(144, 100)}));
    auto* pDrawer = NewDrawer<ComponentsDashChartDrawer>(NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    const SRgb dash = ColorOf(&UtilsColorsHelperClass::OnGetSignalAmber);
    const SRgb cursor = ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars);

    Paint(pDrawer, 1, 0, 143, 3);
    for (int32_t x : {5, 6})
    {
        EXPECT_EQ(At(x, 98), kBlack);
        EXPECT_EQ(At(x, 99), dash);
        EXPECT_EQ(At(x, 101), dash);
        EXPECT_EQ(At(x, 102), kBlack);
    }
    EXPECT_EQ(At(7, 100), kBlack);
    EXPECT_EQ(At(13, 100), cursor);
    EXPECT_EQ(At(14, 100), cursor);
    EXPECT_EQ(At(13, 50), kBlack);
    EXPECT_EQ(pDrawer->getXPosFromIndex(3), 14);
    // Nothing else in the cursor colour.
    EXPECT_EQ(At(17, 100), dash);
}

TEST_F(ComponentsChartDrawerTest, DenseSpectraKeepOnePixelBarsAndDashesInEachTwoPixelBand)
{
    // 121 bands of 1/12 octave in the 350 pixels of the level meter's chart:
    // bands of 2 pixels, too narrow for a bar 2 * (2 - 1) / 2 wide.
    Receive(Spectrum(), SpectrumPayload(144, {Constant(144, 100)}, {Constant(144, 100)}));
    auto* pProvider = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
    Owner()->DrawingSize = {350, 200};
    const struct
    {
        ComponentsChartDrawerInterface* Drawer;
        int32_t Series, Y;
    } aCases[] = {
        {NewDrawer<ComponentsBarChartDrawer>(pProvider), 0, 150},
        {NewDrawer<ComponentsDashChartDrawer>(pProvider), 1, 100},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Drawer->GetClass()->TypeName);
        Paint(c.Drawer, c.Series, 0, 120);
        for (int32_t k : {0, 1, 60, 119, 120})
        {
            SCOPED_TRACE(k);
            EXPECT_EQ(At(2 * k, c.Y), kBlack);
            EXPECT_NE(At(2 * k + 1, c.Y), kBlack);
        }
        EXPECT_FALSE(Inked(EwNewRect(242, 0, 350, 200))) << "past the last band";
    }
}

TEST_F(ComponentsChartDrawerTest, LinesLeaveGapsWhereValuesAreMissing)
{
    std::vector<float> line = Constant(21, 100);
    line[5] = kNaN;
    line[9] = kNaN;
    line[11] = kNaN;
    Receive(Spectrum(), SpectrumPayload(21, {}, {}, {line}));
    auto* pDrawer = NewDrawer<ComponentsLineChartDrawer>(NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    const SRgb ink = ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars);

    // 21 values on 576 pixels: slots of 27, points at 13 + 27k.
    Paint(pDrawer, 2, 0, 20, 2);
    EXPECT_EQ(pDrawer->getXPosFromIndex(4), 121);
    EXPECT_EQ(pDrawer->getXPosFromIndex(6), 175);
    EXPECT_EQ(At(100, 100), ink);
    for (int32_t x = 126; x < 170; x += 4)
        EXPECT_EQ(At(x, 100), kBlack) << x;
    EXPECT_EQ(At(180, 100), ink);
    // The one defined value between two gaps is a sub-path of one point.
    const KitPath& path = pDrawer->Path->Path();
    ASSERT_GE(path.SubPaths.size(), 4u);
    EXPECT_EQ(path.SubPaths[3].Points, (std::vector<float>{283, 100}));
    EXPECT_EQ(pDrawer->Path->GetNoOfEdges(3), 0);
    EXPECT_EQ(pDrawer->Path->GetNoOfEdges(4), 8);
    // The cursor: a bar of CursorWidth around the point, the full height.
    const SRgb cursor = ColorOf(&UtilsColorsHelperClass::OnGetSignalAmber);
    EXPECT_EQ(At(65, 0), cursor);
    EXPECT_EQ(At(68, 199), cursor);
    EXPECT_EQ(At(64, 0), kBlack);
    EXPECT_EQ(At(69, 0), kBlack);

    // From the right edge: index 0 in the rightmost slot.
    pDrawer->InvertDirection = true;
    Paint(pDrawer, 2, 0, 20);
    EXPECT_EQ(pDrawer->getXPosFromIndex(0), 536);
    EXPECT_EQ(pDrawer->getXPosFromIndex(6), 374);
    EXPECT_EQ(At(450, 100), ink);
    EXPECT_EQ(At(400, 100), kBlack);
}

TEST_F(ComponentsChartDrawerTest, DottedLinesDrawDashesAndGapsOfHalfTheLineWidthRunningOnAcrossPoints)
{
    Receive(Spectrum(), SpectrumPayload(144, {Constant(144, 100)}));
    auto* pDrawer = NewDrawer<ComponentsDottedLineChartDrawer>(NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    const SRgb ink = ColorOf(&UtilsColorsHelperClass::OnGetItemDisabledText);

    // Segments of 4 pixels from x = 2 + 4k: a 2-pixel dash, a 2-pixel gap.
    Paint(pDrawer, 0, 0, 143);
    for (int32_t x : {2, 3, 6, 7, 566, 567})
        EXPECT_EQ(At(x, 100), ink) << x;
    for (int32_t x : {4, 5, 8, 9, 568})
        EXPECT_EQ(At(x, 100), kBlack) << x;
    // LineWidth 4 across.
    EXPECT_EQ(At(2, 98), ink);
    EXPECT_EQ(At(2, 101), ink);
    EXPECT_EQ(At(2, 97), kBlack);
    EXPECT_EQ(At(2, 102), kBlack);
    // The last point's segment is never drawn.
    EXPECT_EQ(At(574, 100), kBlack);

    // Segments of 3 pixels hold one step each: the rhythm runs on, so every
    // second segment is a gap.
    Owner()->DrawingSize = {432, 200};
    Paint(pDrawer, 0, 0, 143);
    EXPECT_EQ(At(1, 100), ink);
    EXPECT_EQ(At(2, 100), ink);
    for (int32_t x : {3, 4, 5, 6})
        EXPECT_EQ(At(x, 100), kBlack) << x;
    EXPECT_EQ(At(7, 100), ink);

    // Segments of 1 pixel are too short for a dash.
    Owner()->DrawingSize = {144, 200};
    Paint(pDrawer, 0, 0, 143);
    EXPECT_FALSE(Inked(EwNewRect(0, 0, 144, 200)));

    // ... and leave the rhythm as it was. Narrower than the values, every
    // point sits at x = 0: upwards a segment of 3 (one dash, the rhythm now
    // in a gap), one of 1, one of 4 (a gap, then a dash).
    std::vector<float> rising(144, kNaN);
    rising[0] = 100;
    rising[1] = 103;
    rising[2] = 104;
    rising[3] = 108;
    Receive(Spectrum(), SpectrumPayload(144, {rising}));
    Owner()->DrawingSize = {100, 200};
    Paint(pDrawer, 0, 0, 143);
    EXPECT_EQ(At(0, 99), ink);
    EXPECT_EQ(At(0, 98), ink);
    EXPECT_EQ(At(0, 97), kBlack);
    EXPECT_EQ(At(0, 95), kBlack);
    EXPECT_EQ(At(0, 94), kBlack);
    EXPECT_EQ(At(0, 93), ink);
    EXPECT_EQ(At(0, 92), ink);
    EXPECT_EQ(At(0, 91), kBlack);

    // A line of no width has dashes of no length: nothing, and the walk
    // along a segment ends.
    pDrawer->LineWidth = 0;
    Paint(pDrawer, 0, 0, 143);
    EXPECT_FALSE(Inked(EwNewRect(0, 0, 100, 200)));
}

TEST_F(ComponentsChartDrawerTest, AreasArePolygonsOverTheRunsWhereBothBoundsAreDefined)
{
    std::vector<float> middle = Constant(21, 100);
    middle[5] = kNaN;
    Receive(Tolerance(), TolerancePayload(21, {Constant(21, 50)}, {middle}, {Constant(21, 150)}));
    auto* pDrawer =
        NewDrawer<ComponentsAreaWithRangesDrawer>(NewProvider<ComponentsSpectrumToleranceDataProvider>(Tolerance()));
    pDrawer->LowerAreaColor = UTILS_COLOR_REF(SignalRed);
    pDrawer->Color = UTILS_COLOR_REF(SignalGreen);
    const SRgb lower = ColorOf(&UtilsColorsHelperClass::OnGetSignalRed);
    const SRgb upper = ColorOf(&UtilsColorsHelperClass::OnGetSignalGreen);

    Paint(pDrawer, 0, 0, 20);
    EXPECT_EQ(At(60, 125), lower);
    EXPECT_EQ(At(60, 75), upper);
    EXPECT_EQ(At(300, 125), lower);
    EXPECT_EQ(At(300, 75), upper);
    EXPECT_FALSE(Inked(EwNewRect(122, 0, 175, 200)));
    EXPECT_FALSE(Inked(EwNewRect(0, 151, 576, 200)));
    EXPECT_FALSE(Inked(EwNewRect(0, 0, 576, 50)));
    // The upper band: polygons over 0..4 and 6..20, forward along the
    // middle, back along the upper bound.
    const KitPath& path = pDrawer->Path->Path();
    EXPECT_TRUE(path.SubPaths[0].Closed);
    EXPECT_TRUE(path.SubPaths[1].Closed);
    EXPECT_EQ(path.SubPaths[1].Points.front(), 175);
    EXPECT_TRUE(path.SubPaths[2].Points.empty());

    // A missing last value closes the polygon one index earlier, never on
    // the bottom edge.
    middle[5] = 100;
    middle[20] = kNaN;
    Receive(Tolerance(), TolerancePayload(21, {Constant(21, 50)}, {middle}, {Constant(21, 150)}));
    Paint(pDrawer, 0, 0, 20);
    EXPECT_EQ(At(520, 75), upper);
    EXPECT_EQ(At(148, 125), lower);
    EXPECT_FALSE(Inked(EwNewRect(527, 0, 576, 200)));
    EXPECT_FALSE(Inked(EwNewRect(0, 151, 576, 200)));

    // All values defined: one polygon of 2n vertices.
    middle[20] = 100;
    Receive(Tolerance(), TolerancePayload(21, {Constant(21, 50)}, {middle}, {Constant(21, 150)}));
    Paint(pDrawer, 0, 0, 20);
    EXPECT_EQ(pDrawer->Path->Path().SubPaths[0].Points.size(), 2u * 2 * 21);
    EXPECT_TRUE(pDrawer->Path->Path().SubPaths[1].Points.empty());
}

TEST_F(ComponentsChartDrawerTest, RangeLinesDrawAllThreeSeriesWhateverSeriesIsAsked)
{
    Receive(Spectrum(), SpectrumPayload(21, {Constant(21, 50)}, {Constant(21, 100)}, {Constant(21, 150)}));
    auto* pDrawer = NewDrawer<ComponentsLineWithRangesDrawer>(NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    pDrawer->Series0Color = UTILS_COLOR_REF(SignalRed);
    pDrawer->Series2Color = UTILS_COLOR_REF(SignalGreen);
    const SRgb s0 = ColorOf(&UtilsColorsHelperClass::OnGetSignalRed);
    const SRgb s1 = ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars);
    const SRgb s2 = ColorOf(&UtilsColorsHelperClass::OnGetSignalGreen);

    for (int32_t iSeries : {0, 1, 7})
    {
        SCOPED_TRACE(iSeries);
        Paint(pDrawer, iSeries, 0, 20);
        EXPECT_EQ(At(60, 150), s0);
        EXPECT_EQ(At(60, 100), s1);
        EXPECT_EQ(At(60, 50), s2);
        // Widths 2, 4 and 2.
        EXPECT_EQ(At(60, 152), kBlack);
        EXPECT_EQ(At(60, 101), s1);
        EXPECT_EQ(At(60, 102), kBlack);
    }

    // Only the middle line dotted: 2-pixel dashes from its first point.
    pDrawer->Series1Dotted = true;
    Paint(pDrawer, 1, 0, 20);
    EXPECT_EQ(At(13, 100), s1);
    EXPECT_EQ(At(14, 100), s1);
    EXPECT_EQ(At(15, 100), kBlack);
    EXPECT_EQ(At(16, 100), kBlack);
    EXPECT_EQ(At(17, 100), s1);
    EXPECT_EQ(At(15, 150), s0);
    EXPECT_EQ(At(15, 50), s2);

    // Half opacity of an opaque colour: alpha 127.
    pDrawer->Series1Dotted = false;
    pDrawer->Opacity = 0.5f;
    Paint(pDrawer, 1, 0, 20, -1, false);
    EXPECT_EQ(AlphaAt(60, 100), 127);
    EXPECT_EQ(AlphaAt(60, 150), 255);
    // Factors beyond 0..1 count as their bound.
    pDrawer->Opacity = 2.0f;
    Paint(pDrawer, 1, 0, 20, -1, false);
    EXPECT_EQ(AlphaAt(60, 100), 255);
    pDrawer->Opacity = -1.0f;
    Paint(pDrawer, 1, 0, 20, -1, false);
    EXPECT_EQ(AlphaAt(60, 100), 0);
}

TEST_F(ComponentsChartDrawerTest, MarkerBoxesSpanTheLimitsAndAMissingLimitLiesOnTheBottomEdge)
{
    std::vector<float> lower = Constant(144, 50), upper = Constant(144, 150);
    lower[3] = upper[3] = kNaN;
    lower[4] = kNaN;
    upper[5] = kNaN;
    Receive(Tolerance(), TolerancePayload(144, {lower}, {}, {upper}));
    auto* pDrawer =
        NewDrawer<ComponentsBarMarkersChart>(NewProvider<ComponentsSpectrumToleranceDataProvider>(Tolerance()));
    const SRgb box = ColorOf(&UtilsColorsHelperClass::OnGetColorItemDisabledBg);

    // Boxes of (576 - 143) / 144 = 3 pixels, 4 apart; the cursor is never
    // drawn.
    Paint(pDrawer, 1, 0, 143, 0);
    EXPECT_EQ(At(0, 100), box);
    EXPECT_EQ(At(2, 100), box);
    EXPECT_EQ(At(3, 100), kBlack);
    EXPECT_EQ(At(0, 50), box);
    EXPECT_EQ(At(0, 49), kBlack);
    EXPECT_EQ(At(0, 150), kBlack);
    EXPECT_EQ(At(0, 10), kBlack);
    EXPECT_EQ(pDrawer->getXPosFromIndex(1), 5);
    EXPECT_FALSE(Inked(EwNewRect(12, 0, 15, 200)));
    // Only the upper limit: from it down to the bottom edge.
    EXPECT_EQ(At(16, 50), box);
    EXPECT_EQ(At(16, 199), box);
    // Only the lower limit: from it up to the top edge.
    EXPECT_EQ(At(20, 149), box);
    EXPECT_EQ(At(20, 0), box);
    EXPECT_EQ(At(20, 150), kBlack);
}

TEST_F(ComponentsChartDrawerTest, TimeLinesSpreadTheirPointsOverTheWidth)
{
    std::vector<float> line = Constant(390, 100);
    line[100] = line[102] = kNaN;
    line[388] = kNaN;
    Receive(Timeline(), TimelinePayload(line, line));
    auto* pDrawer = NewDrawer<ComponentsTimelineChartDrawer>(NewProvider<ComponentsTimelineDataProvider>(Timeline()));
    const SRgb ink = ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars);

    Paint(pDrawer, 0, 0, 389);
    EXPECT_EQ(pDrawer->getXPosFromIndex(0), 1);
    // X(stop) = 577, one step of 2 beyond it.
    EXPECT_EQ(pDrawer->getXPosFromIndex(389), 578);
    const int32_t x101 = pDrawer->getXPosFromIndex(101);
    const KitPath& path = pDrawer->Path->Path();
    // Sub-paths count the gaps: 0..99, the lone point 101, 103..387, 389.
    EXPECT_EQ(path.SubPaths[1].Points,
              (std::vector<float>{static_cast<float>(x101 - 1), 100, static_cast<float>(x101 + 1), 100}));
    EXPECT_EQ(path.SubPaths[2].Points.size(), 2u * 285);
    EXPECT_EQ(path.SubPaths[3].Points, (std::vector<float>{578, 100}));
    EXPECT_EQ(At(x101, 100), ink);
    EXPECT_EQ(At(300, 100), ink);

    // From the right edge: index 0 two pixels inside it.
    pDrawer->InvertDirection = true;
    Paint(pDrawer, 0, 0, 389, 500);
    EXPECT_EQ(pDrawer->getXPosFromIndex(0), 574);
    EXPECT_LT(pDrawer->getXPosFromIndex(389), 0);
    EXPECT_EQ(At(560, 100), ink);
    // A cursor outside the range draws nothing.
    EXPECT_FALSE(Inked(EwNewRect(0, 0, 576, 90)));
}

TEST_F(ComponentsChartDrawerTest, NarrowAreasAndSingleValuesDrawNothing)
{
    Receive(Spectrum(), SpectrumPayload(144, {Constant(144, 100)}));
    auto* pProvider = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
    auto* pLine = NewDrawer<ComponentsLineChartDrawer>(pProvider);
    auto* pDotted = NewDrawer<ComponentsDottedLineChartDrawer>(pProvider);
    auto* pDash = NewDrawer<ComponentsDashChartDrawer>(pProvider);

    // 144 values on 30 pixels: the line keeps slots of 1, the others get 0.
    Owner()->DrawingSize = {30, 200};
    Paint(pLine, 0, 0, 143);
    EXPECT_EQ(pLine->getXPosFromIndex(1) - pLine->getXPosFromIndex(0), 1);
    for (ComponentsChartDrawerInterface* pDrawer :
         std::initializer_list<ComponentsChartDrawerInterface*>{pDotted, pDash})
    {
        Paint(pDrawer, 0, 0, 143);
        EXPECT_FALSE(Inked(EwNewRect(0, 0, 30, 200))) << pDrawer->GetClass()->TypeName;
    }

    // start = stop: nothing drawn, the table as the last draw left it.
    Owner()->DrawingSize = {576, 200};
    for (ComponentsChartDrawerInterface* pDrawer :
         std::initializer_list<ComponentsChartDrawerInterface*>{pLine, pDotted, pDash})
    {
        Paint(pDrawer, 0, 0, 143);
        const int32_t x5 = pDrawer->getXPosFromIndex(5);
        Paint(pDrawer, 0, 5, 5, 5);
        EXPECT_FALSE(Inked(EwNewRect(0, 0, 576, 200))) << pDrawer->GetClass()->TypeName;
        EXPECT_EQ(pDrawer->getXPosFromIndex(5), x5);
    }
}

TEST_F(ComponentsChartDrawerTest, ValuesOutOfAnyScaleStayInsideTheClip)
{
    const float aBad[] = {
        kNaN,         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 1e30f, -1e30f,
        2147483648.0f};
    constexpr int32_t kMargin = 10;
    const KitRect outside[] = {EwNewRect(0, 0, 596, kMargin), EwNewRect(0, 210, 596, 220),
                               EwNewRect(0, 0, kMargin, 220), EwNewRect(586, 0, 596, 220)};
    for (float fBad : aBad)
    {
        SCOPED_TRACE(fBad);
        std::vector<float> values(144);
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = i % 3 == 1 ? fBad : 20.0f + static_cast<float>(i);
        Receive(Spectrum(), SpectrumPayload(144, {values}, {values}, {values}));
        Receive(Tolerance(), TolerancePayload(144, {values}, {values}, {values}));
        std::vector<float> points(390);
        for (size_t i = 0; i < points.size(); ++i)
            points[i] = i % 3 == 1 ? fBad : 20.0f;
        Receive(Timeline(), TimelinePayload(points, points));
        auto* pSpectrum = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
        auto* pTolerance = NewProvider<ComponentsSpectrumToleranceDataProvider>(Tolerance());
        const std::array<ComponentsChartDrawerInterface*, 7> aDrawers = {
            NewDrawer<ComponentsBarChartDrawer>(pSpectrum),       NewDrawer<ComponentsDashChartDrawer>(pSpectrum),
            NewDrawer<ComponentsLineChartDrawer>(pSpectrum),      NewDrawer<ComponentsDottedLineChartDrawer>(pSpectrum),
            NewDrawer<ComponentsLineWithRangesDrawer>(pSpectrum), NewDrawer<ComponentsAreaWithRangesDrawer>(pTolerance),
            NewDrawer<ComponentsBarMarkersChart>(pTolerance)};
        for (ComponentsChartDrawerInterface* pDrawer : aDrawers)
        {
            // The provider is what the chart's reference gives.
            Owner()->Provider = EwCastObject<ComponentsBarMarkersChart>(pDrawer) ||
                                        EwCastObject<ComponentsAreaWithRangesDrawer>(pDrawer)
                                    ? static_cast<ComponentsChartDataProvider*>(pTolerance)
                                    : pSpectrum;
            SCOPED_TRACE(pDrawer->GetClass()->TypeName);
            // Up to the last band: the dotted line reads one past it.
            Paint(pDrawer, 0, 0, 143, 50, true, kMargin);
            for (const KitRect& area : outside)
                EXPECT_FALSE(Inked(area));
        }
        auto* pTime = NewDrawer<ComponentsTimelineChartDrawer>(NewProvider<ComponentsTimelineDataProvider>(Timeline()));
        Paint(pTime, 1, 0, 389, 50, true, kMargin);
        for (const KitRect& area : outside)
            EXPECT_FALSE(Inked(area));
    }
}

// Each drawer over a third-octave and a twelfth-octave spectrum with gaps
// and a cursor, for a person to look at.
TEST_F(ComponentsChartDrawerTest, Gallery)
{
    struct SResolution
    {
        const char* Name;
        int32_t Bands;
    };
    auto spectrum = [](int32_t iBands, float fOffset) {
        std::vector<float> v(static_cast<size_t>(iBands));
        for (int32_t i = 0; i < iBands; ++i)
            v[static_cast<size_t>(i)] =
                i % 9 == 4 ? kNaN : fOffset + 25.0f * std::sin(static_cast<float>(i) * 6.0f / iBands);
        return v;
    };
    const KitRect bounds = EwNewRect(8, 200, 472, 500);
    for (const SResolution& r : {SResolution{"third-octave", 31}, SResolution{"twelfth-octave", 121}})
    {
        Receive(Spectrum(), SpectrumPayload(static_cast<uint32_t>(r.Bands), {spectrum(r.Bands, 50)},
                                            {spectrum(r.Bands, 60)}, {spectrum(r.Bands, 55)}));
        Receive(Tolerance(), TolerancePayload(static_cast<uint32_t>(r.Bands), {spectrum(r.Bands, 35)},
                                              {spectrum(r.Bands, 55)}, {spectrum(r.Bands, 75)}));
        std::vector<float> points(390);
        for (size_t i = 0; i < points.size(); ++i)
            points[i] = i % 50 == 20 ? kNaN : 50.0f + 20.0f * std::sin(static_cast<float>(i) / 15.0f);
        Receive(Timeline(), TimelinePayload(points, points));
        auto* pSpectrum = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
        auto* pTolerance = NewProvider<ComponentsSpectrumToleranceDataProvider>(Tolerance());
        auto* pTimeline = NewProvider<ComponentsTimelineDataProvider>(Timeline());
        struct SDrawer
        {
            const char* Name;
            ComponentsChartDrawerInterface* Drawer;
            ComponentsChartDataProvider* Provider;
        };
        const SDrawer aDrawers[] = {
            {"BarChartDrawer", KitNew<ComponentsBarChartDrawer>(), pSpectrum},
            {"DashChartDrawer", KitNew<ComponentsDashChartDrawer>(), pSpectrum},
            {"LineChartDrawer", KitNew<ComponentsLineChartDrawer>(), pSpectrum},
            {"DottedLineChartDrawer", KitNew<ComponentsDottedLineChartDrawer>(), pSpectrum},
            {"LineWithRangesDrawer", KitNew<ComponentsLineWithRangesDrawer>(), pSpectrum},
            {"AreaWithRangesDrawer", KitNew<ComponentsAreaWithRangesDrawer>(), pTolerance},
            {"BarMarkersChart", KitNew<ComponentsBarMarkersChart>(), pTolerance},
            {"TimelineChartDrawer", KitNew<ComponentsTimelineChartDrawer>(), pTimeline},
        };
        for (const SDrawer& d : aDrawers)
        {
            SCOPED_TRACE(d.Name);
            const KitRef<CChartOwner> chart = KitNew<CChartOwner>();
            chart->OnSetBounds(bounds);
            chart->DrawingSize = KitRectSize(bounds);
            chart->PixelPerValue = 3.0f;
            chart->Provider = d.Provider;
            chart->Attach(d.Drawer);
            chart->Layers = {{d.Drawer, d.Provider == pSpectrum ? 0 : 1}};
            chart->Start = 0;
            chart->Stop = r.Bands - 1;
            chart->Cursor = r.Bands / 3;
            Container()->Add(chart, 0);
            const std::string strName = std::string(d.Name) + "-" + r.Name;
            Gallery(strName);
            EXPECT_TRUE(std::filesystem::exists(GalleryPath(strName)));
            bool bInk = false;
            for (int32_t y = bounds.Point1.Y; y < bounds.Point2.Y && !bInk; ++y)
                for (int32_t x = bounds.Point1.X; x < bounds.Point2.X && !bInk; ++x)
                    bInk = Rgb(x, y) != kBlack;
            EXPECT_TRUE(bInk);
            Container()->Remove(chart);
        }
    }
}
}  // namespace
}  // namespace components_chart_drawer_test
