// The spectrum view's chart area and its per-band status marks on the
// widget bench: layout from the view tree, the level axis from the records,
// bars and marks from renders.

#include "ChartBench.h"
#include "Components/ComponentsSpectrumViewComponent.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace components_spectrum_view_test
{
namespace
{
using namespace charttest;

// The smallest subclass a screen would make: bars and dashes of one
// provider, the five frequency labels at evenly spaced bands.
class CTestSpectrumView : public ComponentsSpectrumViewComponent
{
    KIT_CLASS(CTestSpectrumView, ComponentsSpectrumViewComponent, "Test::SpectrumView")
public:
    CTestSpectrumView()
    {
        BandChart.OnSetChartDrawer1(KitNew<ComponentsBarChartDrawer>());
        BandChart.OnSetChartDrawer2(KitNew<ComponentsDashChartDrawer>());
    }
    // Label k stands at band start + k * (stop - start) / (X_LABELS - 1). Over the window 0..120
    // the five labels take bands 0, 30, 60, 90 and 120, which is why a test looks for label 2 at
    // band 60. The base method runs last, when bounds and texts are already set.
    void DrawXLabels(KitObject* pSender) override
    {
        const int32_t iStart = BandChart.StartIndex, iStop = BandChart.StopIndex;
        for (int32_t k = 0; k < X_LABELS; ++k)
        {
            // Multiplying before dividing keeps the last label on the last band. Over 48..71 label
            // 4 gets 48 + 4 * 23 / 4 = 71; dividing first would give 48 + 4 * 5 = 68.
            const int32_t x = BandChart.getXPosFromIndex(iStart + k * (iStop - iStart) / (X_LABELS - 1));
            KitRect bounds = XLabels[k].Bounds;
            // The label becomes 100 pixels wide and centred on x. Its top and bottom are kept,
            // since the vertical place belongs to the view's layout.
            bounds = EwNewRect(x - 50, bounds.Point1.Y, x + 50, bounds.Point2.Y);
            XLabels[k].OnSetBounds(bounds);
            XLabels[k].OnSetString(EwNewStringInt(iStart + k, 0, 10));
        }
        ComponentsSpectrumViewComponent::DrawXLabels(pSender);
    }
    // The two overrides just count, so that a test can tell which touch area reacted and how
    // often.
    void onPressX(KitObject*) override { ++PressedX; }
    void onPressY(KitObject*) override { ++PressedY; }
    int32_t PressedX = 0;
    int32_t PressedY = 0;
};

// Twelfth-octave record: 121 valid bands, band i at 30 + (i % 12) * 5.
Bytes TwelfthOctave()
{
    // Bands 121 to 143 stay NaN, which marks them as having no value. The levels repeat every
    // twelve bands: band 48 has 30, band 53 has 55, and bands 59 and 71 have 85.
    std::vector<float> bars(144, kNaN);
    for (int32_t i = 0; i < 121; ++i)
        bars[i] = 30.0f + static_cast<float>(i % 12) * 5.0f;
    return SpectrumPayload(121, {bars, 60.0f, 70.0f}, {Constant(121, 90.0f), 65.0f, 75.0f});
}

// The results payload with the status codes written in.
Bytes WithStatus(Bytes bytes, const std::vector<std::pair<int32_t, uint32_t>>& codes)
{
    // The status block follows the count and the three series.
    const size_t uStatus = 4 + 3 * (144 + 2) * 4;
    // Each code overwrites the four bytes of its band, so the payload keeps its length. For band 3
    // the place is 4 + 3 * 146 * 4 + 12 = 1768. The copy checks no bounds, so an index has to lie
    // within the status block.
    for (const auto& [i, code] : codes)
    {
        const Bytes word = le32(code);
        std::copy(word.begin(), word.end(), bytes.begin() + static_cast<std::ptrdiff_t>(uStatus + 4 * i));
    }
    return bytes;
}

// Results and zoom records go in through the Receive helpers below, which settle before they
// return, so layout and axis properties can be read at once. Pixel probes additionally need a
// Render() first. The view and its provider are kept as plain pointers for the tests to look into.
class ComponentsSpectrumViewTest : public ChartBench
{
protected:
    // The bench is set up first, since the widget and the provider are made on it. The provider
    // and the parameters are bound before the focus is given, and the closing Settle() lets the
    // view take them over. The focus is what lets a test send keys to the view.
    void SetUp() override
    {
        ChartBench::SetUp();
        m_pView = AddWidget<CTestSpectrumView>(EwNewRect(0, 0, 480, 450));
        m_pProvider = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
        m_pView->OnSetDataProvider(m_pProvider);
        m_pView->OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
        m_pView->OnSetParameter1(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_MODE));
        m_pView->OnSetParameter2(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X));
        m_pView->OnSetParameter3(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y));
        m_pView->OnSetParameter4(Spectrum());
        m_pView->OnSetParameter5(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES));
        m_pView->OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
        Container()->ObtainFocus(m_pView);
        Settle();
    }
    void ReceiveZoomX(uint32_t u32Start, uint32_t u32Stop)
    {
        Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X), ZoomX(u32Start, u32Stop));
        Settle();
    }
    void ReceiveZoomY(float fStart, int32_t iResolution)
    {
        Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y), ZoomY(fStart, iResolution));
        Settle();
    }
    void ReceiveResults(const Bytes& payload)
    {
        Receive(Spectrum(), payload);
        Settle();
    }
    // The texts of the labelled lines from the bottom up.
    std::vector<std::string> LevelTexts() const
    {
        std::vector<std::string> texts;
        for (int32_t i = ComponentsSpectrumViewComponent::LABELLED_LINES - 1; i >= 0; --i)
            texts.push_back(m_pView->LabelledLines[i].String.ToUtf8());
        return texts;
    }
    // True when no label is hidden. A false result therefore means that at least one is hidden,
    // not that they all are.
    bool XLabelsVisible() const
    {
        for (const ComponentsXLabel& label : m_pView->XLabels)
            if (!label.HasState(KitViewStateVisible))
                return false;
        return true;
    }

    CTestSpectrumView* m_pView = nullptr;
    ComponentsSpectrumDataProvider* m_pProvider = nullptr;
};

TEST_F(ComponentsSpectrumViewTest, TheChartsAxesAndTouchAreasKeepTheirMarginsAtAnySize)
{
    struct SCase
    {
        KitPoint Size;
    };
    for (const SCase& c : {SCase{{480, 450}}, SCase{{400, 300}}})
    {
        SCOPED_TRACE(testing::Message() << c.Size.X << " x " << c.Size.Y);
        m_pView->OnSetBounds(EwNewRect(0, 0, c.Size.X, c.Size.Y));
        Settle();
        const int32_t w = c.Size.X, h = c.Size.Y;
        EXPECT_EQ(m_pView->BandChart.Bounds, EwNewRect(70, 40, w - 60, h - 50));
        EXPECT_EQ(m_pView->WidebandChart.Bounds, EwNewRect(w - 50, 40, w - 20, h - 50));
        EXPECT_EQ(m_pView->StatusBar.Bounds.Point1.X, 70);
        EXPECT_EQ(m_pView->StatusBar.Bounds.Point2.X, w - 60);
        EXPECT_EQ(m_pView->YTouchArea.Bounds, EwNewRect(0, 0, 70, h));
        EXPECT_EQ(m_pView->XTouchArea.Bounds, EwNewRect(70, h - 50, w, h));
        // The bottom grid line is centred on the chart's bottom edge, the top
        // one on its top edge; the ticks start at the bottom edge.
        const ComponentsYLabel_FullLine& bottom = m_pView->LabelledLines[5];
        const ComponentsYLabel_FullLine& top = m_pView->LabelledLines[0];
        EXPECT_EQ((bottom.Bounds.Point1.Y + bottom.Bounds.Point2.Y) / 2, h - 50);
        // The chart is h - 90 high and divided into ten equal steps of whole pixels. A height that
        // is no multiple of ten would put the top line below the chart's top edge. The two sizes
        // give 360 and 210, steps of 36 and 21, so the line falls on y 40 both times.
        EXPECT_EQ((top.Bounds.Point1.Y + top.Bounds.Point2.Y) / 2, h - 50 - 10 * ((h - 90) / 10));
        for (const ComponentsXLabel& label : m_pView->XLabels)
            EXPECT_EQ(label.Bounds.Point2.Y - label.TickYPadding, h - 50);
        EXPECT_EQ(m_pView->ALabel.Bounds.Point1.X, w - 50);
    }
}

TEST_F(ComponentsSpectrumViewTest, TheLevelRangeAndLabelsFollowTheZoomRecord)
{
    struct SCase
    {
        int32_t Resolution;
        float Max;
        std::vector<std::string> Labels;
    };
    // The range begins at the record's start of 20 and its length follows from the resolution:
    // 100, 25 or 200. The labels divide it into fifths, so a length of 25 gives steps of 5 and a
    // length of 200 gives steps of 40.
    const SCase aCases[] = {
        {1, 120.0f, {"20", "40", "60", "80", "100", "120"}},    // ZOOM_10
        {3, 45.0f, {"20", "25", "30", "35", "40", "45"}},       // ZOOM_2z5
        {0, 220.0f, {"20", "60", "100", "140", "180", "220"}},  // ZOOM_20
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "resolution " << c.Resolution);
        ReceiveZoomY(20.0f, c.Resolution);
        // The limits are whole numbers that a float holds exactly, so comparing for equality is
        // sound here and needs no tolerance.
        EXPECT_EQ(m_pView->BandChart.MinValue, 20.0f);
        EXPECT_EQ(m_pView->BandChart.MaxValue, c.Max);
        EXPECT_EQ(m_pView->WidebandChart.MinValue, 20.0f);
        EXPECT_EQ(m_pView->WidebandChart.MaxValue, c.Max);
        EXPECT_EQ(LevelTexts(), c.Labels);
    }
    ReceiveResults(TwelfthOctave());
    EXPECT_EQ(m_pView->LabelledLines[0].Unit, EwGetAutoObject(UnitsUnits)->GetTextByUnit(Spectrum()->GetUnit()));

    // Without a resolution the record is not a level range.
    auto* pZoom = EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y);
    // The last case left the range at 20..220. A view that took over the new start of 50 without a
    // resolution would show it in the limits checked below.
    pZoom->OnSetResolution(nullptr);
    pZoom->OnSetStart(50.0f);
    Settle();
    EXPECT_EQ(m_pView->BandChart.MinValue, 20.0f);
    EXPECT_EQ(m_pView->BandChart.MaxValue, 220.0f);
}

TEST_F(ComponentsSpectrumViewTest, EachLevelNumberIsCentredOnItsGridLine)
{
    // On white, where the screen text shows.
    auto* pBackground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
    pBackground->OnSetColor(UtilsRgba(0xFFFFFFFF));
    // Added last, the rectangle would cover the view. It is taken out and put back behind the
    // other views, so that the white lies beneath what is probed.
    Container()->Remove(pBackground);
    Container()->AddBehind(pBackground, nullptr);
    ReceiveZoomY(20.0f, 1);
    Render();
    const SRgb white{255, 255, 255};
    for (int32_t i = 1; i < ComponentsSpectrumViewComponent::LABELLED_LINES; ++i)
    {
        const KitRect bounds = m_pView->LabelledLines[i].Bounds;
        // The grid line's rows, where no number stands.
        int32_t iLineFirst = -1, iLineLast = -1;
        // Column 300 lies inside the chart, which spans x 70 to 420, and so well to the right of
        // the numbers.
        for (int32_t y = bounds.Point1.Y; y < bounds.Point2.Y; ++y)
            if (Rgb(300, y) != white)
            {
                if (iLineFirst < 0)
                    iLineFirst = y;
                iLineLast = y;
            }
        ASSERT_GE(iLineFirst, 0) << "no grid line";
        const double fLine = (iLineFirst + iLineLast) / 2.0;
        SCOPED_TRACE(testing::Message() << "line " << i << " at y " << fLine);
        // The middle of a line with an even number of rows is a half: rows 399 and 400 give 399.5,
        // cut to 399 for the loop. The exact middle stays in fLine for the comparison. The
        // neighbouring labelled lines are 360 / 5 = 72 rows away, far beyond the 20 searched.
        const int32_t iLine = static_cast<int32_t>(fLine);
        int32_t iFirst = -1, iLast = -1;
        // The rows a number can take; the neighbouring grid lines lie outside.
        for (int32_t y = iLine - 20; y <= iLine + 20; ++y)
            for (int32_t x = bounds.Point1.X; x < bounds.Point1.X + 40; ++x)
                if (Rgb(x, y) != white)
                {
                    if (iFirst < 0)
                        iFirst = y;
                    iLast = y;
                }
        ASSERT_GE(iFirst, 0) << "no number";
        // Digits have no descenders, and the level label centres its text
        // box, not the ink: the ink stands 1.5 pixels high. A line off by a
        // grid step, or a label off its line, is far outside.
        EXPECT_NEAR((iFirst + iLast) / 2.0, fLine, 2.0);
    }
}

TEST_F(ComponentsSpectrumViewTest, ABandWindowPastTheBandsKeepsTheCurrentOne)
{
    // A valid window comes first and differs from the refused ones at both ends, so a refused
    // window that got through even in part would be noticed.
    ReceiveZoomX(10, 130);
    EXPECT_EQ(m_pView->BandChart.StartIndex, 10);
    EXPECT_EQ(m_pView->BandChart.StopIndex, 130);
    // The last band index is 143, so 144 is the first value too large, tried once as the stop and
    // once as the start. The two big numbers are negative when read as signed, where a test
    // against the upper limit alone would let them pass.
    for (const auto& [start, stop] :
         {std::pair<uint32_t, uint32_t>{0, 144}, {144, 100}, {0xFFFFFFFFu, 20}, {5, 0x80000000u}})
    {
        SCOPED_TRACE(testing::Message() << start << ".." << stop);
        ReceiveZoomX(start, stop);
        EXPECT_EQ(m_pView->BandChart.StartIndex, 10);
        EXPECT_EQ(m_pView->BandChart.StopIndex, 130);
    }
    // A reversed window is passed on; it draws no data and no marks.
    ReceiveZoomX(100, 20);
    ReceiveResults(TwelfthOctave());
    EXPECT_EQ(m_pView->BandChart.StartIndex, 100);
    EXPECT_EQ(m_pView->BandChart.StopIndex, 20);
    EXPECT_EQ(m_pView->StatusBar.AbsoluteXPositions, (KitPoint{0, 0}));
    // Nothing is compared after this. Drawing with the reversed window simply has to come to its
    // end.
    Render();
}

TEST_F(ComponentsSpectrumViewTest, FrequencyLabelsShowOnceTheChartWasDrawnAndStayUntilTheResolutionChanges)
{
    ReceiveZoomY(0.0f, 1);
    ReceiveZoomX(0, 120);
    ReceiveResults(TwelfthOctave());
    EXPECT_FALSE(XLabelsVisible()) << "not drawn yet";
    EXPECT_FALSE(m_pView->XLabelsPlaced);
    Render();
    Settle();  // the band chart's signal after its first drawing
    EXPECT_TRUE(XLabelsVisible());
    EXPECT_TRUE(m_pView->XLabelsPlaced);
    // Label 2 of five over the window 0..120 belongs to band 60, so its middle has to be that
    // band's x.
    const KitRect placed = m_pView->XLabels[2].Bounds;
    EXPECT_EQ((placed.Point1.X + placed.Point2.X) / 2, m_pView->BandChart.getXPosFromIndex(60));

    // Later records, and a resolution change alone, leave them.
    m_pView->XLabels[2].OnSetBounds(KitMoveRect(placed, {7, 0}));
    // The label was shifted by 7 pixels as a marker. DrawXLabels would set its bounds afresh, so a
    // label still shifted shows that it did not run. The status code makes this record differ from
    // the one before it.
    ReceiveResults(WithStatus(TwelfthOctave(), {{3, 2}}));
    EXPECT_EQ(m_pView->XLabels[2].Bounds, KitMoveRect(placed, {7, 0}));
    auto* pResolution = EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES);
    // The id sent is always another than the one in force, so the resolution does change, whatever
    // it was before.
    Receive(pResolution, le32(pResolution->ID == 0 ? 1 : 0));
    Settle();
    EXPECT_EQ(m_pView->XLabels[2].Bounds, KitMoveRect(placed, {7, 0}));
    // Results that arrive after the resolution has changed place the labels again, and the marker
    // shift is gone. The change of resolution and the next record are both needed for this.
    ReceiveResults(WithStatus(TwelfthOctave(), {{3, 3}}));
    EXPECT_EQ(m_pView->XLabels[2].Bounds, placed);
}

TEST_F(ComponentsSpectrumViewTest, ABarReachesTheRowOfItsLevel)
{
    ReceiveZoomY(0.0f, 1);  // 0..100 over 360 rows
    // 24 bands of 14 pixels: bars wide enough to probe.
    ReceiveZoomX(48, 71);
    // Band 100 lies outside the window 48..71, which keeps the cursor away from the bars that are
    // probed.
    Receive(EwGetAutoObject(ParametersCURSOR_POSITION), le32(100));
    ReceiveResults(TwelfthOctave());
    Render();
    const SRgb bar = ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars);
    for (int32_t i : {48, 53, 59, 71})
    {
        SCOPED_TRACE(testing::Message() << "band " << i);
        const float fLevel = 30.0f + static_cast<float>(i % 12) * 5.0f;
        const int32_t x = m_pView->BandChart.getXPosFromIndex(i);
        ASSERT_GT(x, 70);
        // The chart's bottom edge is at y 400 and one unit takes 360 / 100 = 3.6 rows. Level 55 is
        // 198 rows high and starts at y 202. The probes keep one row below and two rows above that
        // edge, so a rounding by one row does not decide the result.
        const int32_t iTop = 400 - static_cast<int32_t>(fLevel * 3.6f);
        EXPECT_EQ(Rgb(x, iTop + 1), bar);
        EXPECT_NE(Rgb(x, iTop - 2), bar);
        EXPECT_EQ(Rgb(x, 398), bar);
    }
}

TEST_F(ComponentsSpectrumViewTest, TheTouchAreasOpenTheZoomsUnlessLockedOrDisabled)
{
    // A tap activates once the button's shortest pressed look is over.
    for (KitPoint at : {KitPoint{200, 430}, KitPoint{30, 200}})
    {
        // With the view at 480 x 450 the first point lies in the strip below the chart, from y 400
        // down, and the second in the strip to its left, up to x 70.
        Tap(at);
        RunFor(200);
    }
    EXPECT_EQ(m_pView->PressedX, 1);
    EXPECT_EQ(m_pView->PressedY, 1);

    // With this state set the taps leave the counters alone and bring up a tooltip at the touched
    // point instead. The tooltips are cleared first, so that the list holds those of the two taps
    // below.
    ReceiveGlobalState(0, 1u << 8);
    ClearTooltips();
    for (KitPoint at : {KitPoint{200, 430}, KitPoint{30, 200}})
    {
        Tap(at);
        RunFor(200);
    }
    EXPECT_EQ(m_pView->PressedX, 1);
    EXPECT_EQ(m_pView->PressedY, 1);
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("Configuration locked"), {200, 430}},
                                                      {KitString("Configuration locked"), {30, 200}}}));

    ReceiveGlobalState(0, 0);
    // The lock is lifted before the X zoom alone is switched off. The Y counter going to 2 shows
    // both that the lock is gone and that the switch does not touch the other area.
    m_pView->OnSetXZoomEnabled(false);
    Settle();
    for (KitPoint at : {KitPoint{200, 430}, KitPoint{30, 200}})
    {
        Tap(at);
        RunFor(200);
    }
    EXPECT_EQ(m_pView->PressedX, 1);
    EXPECT_EQ(m_pView->PressedY, 2);
}

TEST_F(ComponentsSpectrumViewTest, RightPublishesACursorStepAndResetDataEmptiesBothProviders)
{
    Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_MODE), le32(1));
    Settle();
    Sent();
    Key(KitKeyRight);
    Settle();
    const auto* pIncrement = EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT);
    // What is published is a step of 1 on the increment parameter, not a new cursor position.
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{static_cast<uint32_t>(pIncrement->Pid), le32(1)}}));

    ReceiveResults(TwelfthOctave());
    Receive(Tolerance(), TolerancePayload(144, {Constant(144, 10)}, {Constant(144, 20)}, {Constant(144, 30)}));
    auto* pBackground = NewProvider<ComponentsSpectrumToleranceDataProvider>(Tolerance());
    m_pView->OnSetBackgroundDataProvider(pBackground);
    Settle();
    // Both records carry a number for band 5, 55 in the results, so NaN afterwards can be put down
    // to the reset.
    m_pView->ResetData();
    EXPECT_TRUE(std::isnan(m_pProvider->GetFloatData(0, 5)));
    EXPECT_TRUE(std::isnan(pBackground->GetFloatData(0, 5)));
}

TEST_F(ComponentsSpectrumViewTest, Gallery)
{
    // Two octaves of twelfths, so that bars and status marks have room.
    ReceiveZoomY(20.0f, 1);
    ReceiveZoomX(48, 71);
    Receive(EwGetAutoObject(ParametersCURSOR_POSITION), le32(60));
    const std::vector<std::pair<int32_t, uint32_t>> codes = {{50, 1}, {52, 2}, {55, 12}, {58, 5}, {63, 13}, {66, 3}};
    ReceiveResults(WithStatus(TwelfthOctave(), codes));
    // The frequency labels appear only after the chart was drawn once, so the view is drawn and
    // settled before the picture is taken. Without this the ASSERT below would end the test.
    Render();
    Settle();
    ReceiveResults(WithStatus(TwelfthOctave(), codes));
    ASSERT_TRUE(XLabelsVisible());
    const KitPngImage plain = Gallery("SpectrumView-twelfths");
    // The marks stand over their bands, above the chart.
    const int32_t x = m_pView->BandChart.getXPosFromIndex(55);
    EXPECT_EQ(Rgb(x, 2 + 35 - 12), RgbOf(EwGetVariantOfColor(ResSignalRed)));
    m_pView->OverloadIndicator.OnSetVisible(true);
    Settle();
    const KitPngImage overload = Gallery("SpectrumView-overload");
    EXPECT_TRUE(Differs(plain, overload, EwNewRect(147, 148, 353, 235)));
}

// The status marks alone, over a window of bands at known x.
class ComponentsToplineStatusBarTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_pBar = AddWidget<ComponentsToplineStatusBar>(EwNewRect(70, 2, 436, 35));
        m_pStatus = KitNew<StructsS_SPECTRUM_STATUS>();
    }
    // The point is no place here but a pair: X is the display x of the first band and Y that of
    // the last. The spacing is their distance divided by stop - start, so 0..10 over 100..400
    // gives 30.
    void Show(int32_t iStart, int32_t iStop, KitPoint x)
    {
        m_pBar->OnSetStartIndex(iStart);
        m_pBar->OnSetStopIndex(iStop);
        m_pBar->OnSetAbsoluteXPositions(x);
        Settle();
    }
    // The codes go into the one record the fixture keeps, so entries from an earlier call in the
    // same test stay set.
    void Codes(const std::vector<std::pair<int32_t, int32_t>>& codes)
    {
        for (const auto& [i, code] : codes)
            m_pStatus->SetInt32Data(i, code);
        m_pBar->OnSetStatusResult(m_pStatus);
        Settle();
    }

    ComponentsToplineStatusBar* m_pBar = nullptr;
    KitRef<StructsS_SPECTRUM_STATUS> m_pStatus;
};

TEST_F(ComponentsToplineStatusBarTest, LabelSizeFollowsTheSpacingAndNarrowWindowsShowNone)
{
    struct SCase
    {
        int32_t Start, Stop;
        KitPoint X;
        int32_t Size;  // 0: no labels
    };
    const SCase aCases[] = {
        {0, 10, {100, 400}, 20},  // spacing 30
        {0, 10, {100, 220}, 14},  // spacing 12
        {0, 10, {100, 199}, 0},   // spacing 9.9
        {5, 5, {100, 400}, 0},    // one band
    };
    // The codes are set once, as the loop changes nothing but the window. Band 5 lies in each of
    // the four windows, the one that is a single band included, so a label absent there is due to
    // the spacing.
    Codes({{5, 5}, {6, 5}});
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Start << ".." << c.Stop << " over " << c.X.X << ".." << c.X.Y);
        m_pBar->RemoveAll();  // what an earlier case left
        Show(c.Start, c.Stop, c.X);
        ViewsWarpImage* pLabel = m_pBar->LabelAt(5);
        if (c.Size == 0)
        {
            // Two outcomes count as no label: none was made, or one is still kept but no longer
            // belongs to a view.
            EXPECT_TRUE(pLabel == nullptr || pLabel->Owner() == nullptr);
            continue;
        }
        EXPECT_EQ(m_pBar->LabelSize, c.Size);
        ASSERT_NE(pLabel, nullptr);
        EXPECT_EQ(pLabel->Owner(), m_pBar);
        // Scaled to the label size from the bitmap's frame.
        EXPECT_EQ(pLabel->Point3.X - pLabel->Point1.X, c.Size);
    }
}

TEST_F(ComponentsToplineStatusBarTest, EachCodeHasItsColourAndPlace)
{
    Show(0, 10, {80, 380});  // spacing 30, labels of 20
    struct SCase
    {
        int32_t Index;
        uint32_t Code;
        KitColor Color;
    };
    const SCase aCases[] = {
        {1, 1, EwGetVariantOfColor(ResColorDisabledText)}, {2, 2, EwGetVariantOfColor(ResColorScreenText)},
        {3, 3, EwGetVariantOfColor(ResColorScreenText)},   {4, 12, EwGetVariantOfColor(ResSignalRed)},
        {5, 14, EwGetVariantOfColor(ResSignalRed)},        {6, 4, EwGetVariantOfColor(ResSignalAmber)},
        {7, 0x10D, EwGetVariantOfColor(ResSignalRed)},  // low byte 13
    };
    std::vector<std::pair<int32_t, int32_t>> codes;
    for (const SCase& c : aCases)
        codes.push_back({c.Index, static_cast<int32_t>(c.Code)});
    Codes(codes);
    Render();
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "band " << c.Index << " code " << c.Code);
        ViewsWarpImage* pLabel = m_pBar->LabelAt(c.Index);
        ASSERT_NE(pLabel, nullptr);
        // The low byte of the code picks the frame of the bitmap, so 0x10D shows frame 13 and its
        // higher bits have no effect on it.
        EXPECT_EQ(pLabel->FrameNumber, static_cast<int32_t>(c.Code & 0xFF));
        EXPECT_EQ(pLabel->Color, c.Color);
        // x = (i - start) * spacing + x1 - left - size / 2 - 1, in the bar.
        const int32_t x = c.Index * 30 + 80 - 70 - 10 - 1;
        // The bar is 35 - 2 = 33 rows high, and a label of 20 starting at 13 ends on its bottom
        // edge. For band 1 x is 29, so on the display the label runs from 99 to 119 around the
        // band's x of 110.
        const int32_t y = 35 - 20 - 2;
        EXPECT_EQ(pLabel->Point1, (KitPoint{x, y}));
        // The label's place is relative to the bar, so the bar's origin (70, 2) is added to find
        // its pixels on the display.
        EXPECT_TRUE(ShowsColour(EwNewRect(70 + x, 2 + y, 70 + x + 20, 2 + y + 20), RgbOf(c.Color)));
    }
    Gallery("ToplineStatusBar-mixed");
}

TEST_F(ComponentsToplineStatusBarTest, CodesPastTheBandsAreIgnored)
{
    // 1430 / 143 is a spacing of exactly 10, at which labels still appear, while 9.9 in the size
    // test shows none.
    Show(0, 143, {0, 1430});
    // A status record never holds more than 144 rows; the bar reads no
    // more than that even when asked to.
    Codes({{143, 12}});
    EXPECT_EQ(m_pBar->LabelAt(143)->FrameNumber, 12);
    EXPECT_EQ(m_pBar->LabelAt(144), nullptr);
    // An index past the end, a negative one and a null record have no visible result to compare;
    // the calls just have to return.
    m_pBar->RedrawLabelAtIndex(144);
    m_pBar->RedrawLabelAtIndex(-1);
    m_pBar->OnSetStatusResult(nullptr);
    Settle();
}
}  // namespace
}  // namespace components_spectrum_view_test
