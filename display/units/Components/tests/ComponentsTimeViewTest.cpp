// The level meter's time history on the widget bench, bound as its screen
// binds it: the window of slots and the time labels for each zoom and
// resolution, the two touch areas, the overlay message, and where the
// curves' ink lies in renders.

#include "ChartBench.h"
#include "Components/ComponentsXTChartComponent.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace components_time_view_test
{
namespace
{
using namespace charttest;

// The fixture binds the chart to its parameters, feeds it payloads as if they had been received,
// and compares the chart's window, labels and pixels with what was sent. Slot 0 is the newest
// value and stands at the right edge; higher slots lie further left in the past. A test sends its
// parameters, settles, and draws before it looks at pixels, since the colour helpers read what the
// last draw left. Most expectations follow from 390 slots at full width.
constexpr int32_t kSlots = 390;

class ComponentsTimeViewTest : public ChartBench
{
protected:
    // The bench has to be set up first, as the widget and its parameters are created on it. The
    // last line sends a level range starting at 0, and it must come after the bindings because
    // Parameter3() reads the parameter from the view.
    void SetUp() override
    {
        ChartBench::SetUp();
        m_pView = AddWidget<ComponentsXTChartComponent>(EwNewRect(0, 0, 480, 450));
        Container()->ObtainFocus(m_pView);
        m_pView->OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
        m_pView->OnSetParameter2(EwGetAutoObject(ParametersSLM_XT_CHART_ZOOM_X_SCALE));
        m_pView->OnSetParameter3(EwGetAutoObject(ParametersSLM_XT_CHART_ZOOM_PAN_Y));
        m_pView->OnSetParameter4(Timeline());
        m_pView->OnSetParameter5(EwGetAutoObject(ParametersSLM_XT_CHART_RESOLUTION));
        m_pView->OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
        Settle();
        ReceiveAndSettle(Parameter3(), ZoomY(0.0f, 1));
    }
    ParameterParameter* Parameter2() const { return m_pView->Parameter2; }
    ParameterParameter* Parameter3() const { return m_pView->Parameter3; }
    ParameterParameter* Parameter5() const { return m_pView->Parameter5; }
    void DrawAll()
    {
        // Drawing can ask for another draw, so this repeats until nothing is pending. The limit of
        // three keeps a chart that invalidates itself on each draw from hanging the test.
        for (int32_t i = 0; i < 3 && Root()->DoesNeedUpdate(); ++i)
            DrawOnce();
    }
    // The row of a level on the chart.
    int32_t RowOf(float fLevel) const
    {
        const ComponentsMultiSpectrumChart& chart = m_pView->BandChart;
        // MinValue lies on the bottom edge, and a higher level gives a negative offset, which is
        // upwards on the screen. With a minimum of 0 and 3 pixels per unit, level 50 would lie 150
        // rows above the bottom.
        return chart.DrawingOrigin.Y + chart.DrawingSize.Y +
               static_cast<int32_t>((chart.MinValue - fLevel) * chart.PixelPerValue);
    }
    // The columns of the chart area where a row holds the colour.
    std::vector<int32_t> ColumnsOf(SRgb color, int32_t y) const
    {
        // The columns are collected from left to right, so front() is the leftmost and back() the
        // rightmost. Only exact matches count, which leaves out pixels blended with the
        // background.
        std::vector<int32_t> columns;
        const KitRect chart = m_pView->BandChart.Bounds;
        for (int32_t x = chart.Point1.X; x < chart.Point2.X; ++x)
            if (Rgb(x, y) == color)
                columns.push_back(x);
        return columns;
    }
    bool AnyInChart(SRgb color) const
    {
        const KitRect chart = m_pView->BandChart.Bounds;
        for (int32_t y = chart.Point1.Y; y < chart.Point2.Y; ++y)
            if (!ColumnsOf(color, y).empty())
                return true;
        return false;
    }
    // Red is the colour of the first curve and Blue that of the second. The tests tell the curves
    // apart by these alone.
    static SRgb Red() { return RgbOf(EwGetVariantOfColor(ResSignalRed)); }
    static SRgb Blue() { return ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars); }

    ComponentsXTChartComponent* m_pView = nullptr;
};

// The last visible slot is 390 divided by the width of a slot, less one: 390 / 5 - 1 = 77, 390 / 6
// - 1 = 64 and 390 / 2 - 1 = 194. The label values are the slot times the resolution: slot 20 is 2
// seconds back at 100 ms and 20 seconds back at one second, while slot 120 at one second is shown
// as 2 minutes.
TEST_F(ComponentsTimeViewTest, EachZoomAndResolutionGivesItsSlotsAndTimeLabels)
{
    struct SCase
    {
        uint32_t Resolution;   // 0 one second, 1 100 ms
        uint32_t Zoom;         // ZOOM_1 .. ZOOM_3
        int32_t Stop;
        std::vector<int32_t> Slots;    // of labels 4, 3, 2, 1
        std::vector<float> Values;     // the same order
        const char* Unit;
    };
    const SCase aCases[] = {
        {1, 2, 77, {0, 20, 40, 60}, {0, -2, -4, -6}, "sec"},
        {0, 2, 64, {0, 20, 40, 60}, {0, -20, -40, -60}, "sec"},
        {1, 0, 389, {0, 100, 200, 300}, {0, -10, -20, -30}, "sec"},
        {1, 1, 194, {0, 50, 100, 150}, {0, -5, -10, -15}, "sec"},
        {0, 0, 389, {0, 120, 240, 360}, {0, -2, -4, -6}, "min"},
        {0, 1, 194, {0, 60, 120, 180}, {0, -1, -2, -3}, "min"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "resolution " << c.Resolution << " zoom " << c.Zoom);
        ReceiveAndSettle(Parameter5(), le32(c.Resolution));
        ReceiveAndSettle(Parameter2(), le32(c.Zoom));
        ReceiveAndSettle(Timeline(), TimelinePayload(Constant(kSlots, 50.0f), Constant(kSlots, 60.0f)));
        DrawOnce();
        EXPECT_EQ(m_pView->BandChart.StartIndex, 0);
        EXPECT_EQ(m_pView->BandChart.StopIndex, c.Stop);
        EXPECT_TRUE(m_pView->XLabelsPlaced);
        for (int32_t k = 0; k < 4; ++k)
        {
            // The table lists the newest label first, while the array holds the oldest first, so
            // the index runs backwards.
            const ComponentsXLabel& label = m_pView->XLabels[3 - k];
            SCOPED_TRACE(testing::Message() << "label " << 4 - k);
            EXPECT_TRUE(label.HasState(KitViewStateVisible));
            // The label's centre has to meet its slot's column; comparing the left edge would
            // depend on how wide the label is.
            EXPECT_EQ((label.Bounds.Point1.X + label.Bounds.Point2.X) / 2,
                      m_pView->BandChart.getXPosFromIndex(c.Slots[static_cast<size_t>(k)]));
            EXPECT_EQ(label.LabelVal, c.Values[static_cast<size_t>(k)]);
        }
        EXPECT_EQ(m_pView->XLabels[0].Unit, KitString(c.Unit));
        EXPECT_EQ(m_pView->XLabels[3].String, KitString("0")) << "now, without a sign";
    }
}

TEST_F(ComponentsTimeViewTest, AResolutionChangeAloneReevaluatesTheWindow)
{
    ReceiveAndSettle(Parameter2(), le32(2));   // ZOOM_3
    // The zoom is sent once and not repeated, so the window must be worked out again from the
    // resolution alone. Going back to the first value shows that it works in both directions.
    for (const auto& [resolution, stop] : {std::pair<uint32_t, int32_t>{1, 77}, {0, 64}, {1, 77}})
    {
        SCOPED_TRACE(testing::Message() << "resolution " << resolution);
        ReceiveAndSettle(Parameter5(), le32(resolution));
        EXPECT_EQ(m_pView->BandChart.StopIndex, stop);
    }
}

TEST_F(ComponentsTimeViewTest, TheTimeScaleAreaCyclesTheZoomsAndPublishesEachStep)
{
    ReceiveAndSettle(Parameter2(), le32(0));
    const auto u32Pid = static_cast<uint32_t>(Parameter2()->Pid);
    // The expected zooms are 1, 2 and then 0 again, so the third tap wraps around. The stop of 64
    // at zoom 2 belongs to a resolution of one second, as this test sends none.
    for (const auto& [zoom, stop] : {std::pair<uint32_t, int32_t>{1, 194}, {2, 64}, {0, 389}})
    {
        SCOPED_TRACE(testing::Message() << "to zoom " << zoom);
        // Fetches and drops what was sent so far, so the comparison below sees just the messages
        // of this tap.
        Sent();
        Tap({200, 425});
        RunFor(200);
        // Exactly one message may go out per tap, carrying this parameter's id and the new zoom. A
        // second one would make the lists differ.
        EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{u32Pid, le32(zoom)}}));
        EXPECT_EQ(m_pView->BandChart.StopIndex, stop);
    }
}

TEST_F(ComponentsTimeViewTest, TheLevelAreaOpensItsZoomAndALockedConfigurationDisablesBoth)
{
    // The popup is compared as a whole list, so a tap that opened two popups would fail as well.
    EXPECT_EQ(PopupsOfTap({445, 200}), (std::vector<SPopupRequest>{{112, 1, 0}}));

    // With this bit in the global state a tap on either area shows a tooltip at the touched point
    // in place of its usual action.
    ReceiveGlobalState(0, 1u << 8);
    // Earlier tooltips are cleared, because the final check expects exactly two, in the order of
    // the taps.
    ClearTooltips();
    EXPECT_TRUE(PopupsOfTap({445, 200}).empty());
    Tap({200, 425});
    RunFor(200);
    EXPECT_TRUE(WithoutRequests(Sent()).empty()) << "the zoom stepped while locked";
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("Configuration locked"), {445, 200}},
                                                      {KitString("Configuration locked"), {200, 425}}}));
}

TEST_F(ComponentsTimeViewTest, TheLevelAxisFollowsItsZoomWithTheUnitOnTop)
{
    ReceiveAndSettle(Parameter3(), ZoomY(20.0f, 1));   // ZOOM_10
    // The range spans 100 units from the minimum sent, so 20 gives 20 to 120, and six labelled
    // lines divide it into steps of 20.
    EXPECT_EQ(m_pView->BandChart.MinValue, 20.0f);
    EXPECT_EQ(m_pView->BandChart.MaxValue, 120.0f);
    std::vector<std::string> texts;
    // Index 0 is the top line. Running from the last index down to 0 therefore lists the labels
    // from the bottom up, in rising order.
    for (int32_t i = ComponentsTimeViewComponent::LABELLED_LINES - 1; i >= 0; --i)
        texts.push_back(m_pView->LabelledLines[i].String.ToUtf8());
    EXPECT_EQ(texts, (std::vector<std::string>{"20", "40", "60", "80", "100", "120"}));
    EXPECT_EQ(m_pView->LabelledLines[0].Unit, KitString("dB"));
    // The numbers stand on the right of the lines, which reach w - 20.
    for (const ComponentsYLabel_FullLine& line : m_pView->LabelledLines)
    {
        EXPECT_TRUE(line.InvertDirection);
        EXPECT_EQ(line.Bounds.Point2.X, 460);
    }
}

TEST_F(ComponentsTimeViewTest, AnOverlayMessageTakesThePlaceOfTheChartAndItsMiddleLines)
{
    ReceiveAndSettle(Timeline(), TimelinePayload(Constant(kSlots, 50.0f), Constant(kSlots, 30.0f)));
    DrawAll();
    // Confirms that the curve can be seen at first; otherwise its absence under the overlay would
    // prove nothing.
    ASSERT_TRUE(AnyInChart(Red()));
    // From the top: the labelled lines six and four steps above the bottom
    // and the plain one between them.
    const ComponentsYLabel* aUnder[] = {&m_pView->LabelledLines[2], &m_pView->PlainLines[2], &m_pView->LabelledLines[3]};

    m_pView->OnSetOverlayMessage(KitString("No data logged"));
    Settle();
    EXPECT_FALSE(m_pView->BandChart.HasState(KitViewStateVisible));
    EXPECT_TRUE(m_pView->Overlay.HasState(KitViewStateVisible));
    EXPECT_EQ(m_pView->Overlay.TextToShow, KitString("No data logged"));
    for (int32_t i = 0; i < ComponentsTimeViewComponent::LINES; ++i)
    {
        const ComponentsYLabel& line = m_pView->line(i);
        // The lines are compared by address, so line(i) has to return a reference to the same
        // objects that the two arrays hold. A copy would never match.
        const bool bUnder = &line == aUnder[0] || &line == aUnder[1] || &line == aUnder[2];
        EXPECT_EQ(line.VisibleLine, !bUnder) << "line " << i;
    }
    const KitRect overlay = m_pView->Overlay.Bounds;
    // The overlay covers the three hidden lines exactly, from the top of the first to the bottom
    // of the last.
    EXPECT_EQ(overlay.Point1.Y, aUnder[0]->Bounds.Point1.Y);
    EXPECT_EQ(overlay.Point2.Y, aUnder[2]->Bounds.Point2.Y);
    DrawAll();
    EXPECT_FALSE(AnyInChart(Red()));

    // The same text again changes nothing on screen.
    m_pView->OnSetOverlayMessage(KitString("No data logged"));
    // This holds because the draw above has used up the pending update. A setter that invalidated
    // the view without comparing the texts would make it fail.
    EXPECT_FALSE(Root()->DoesNeedUpdate());

    // An empty message ends the overlay, and the chart, its lines and its curve all have to come
    // back without new data being sent.
    m_pView->OnSetOverlayMessage(KitString());
    Settle();
    EXPECT_TRUE(m_pView->BandChart.HasState(KitViewStateVisible));
    EXPECT_FALSE(m_pView->Overlay.HasState(KitViewStateVisible));
    for (int32_t i = 0; i < ComponentsTimeViewComponent::LINES; ++i)
        EXPECT_TRUE(m_pView->line(i).VisibleLine) << "line " << i;
    DrawAll();
    EXPECT_TRUE(AnyInChart(Red()));
}

TEST_F(ComponentsTimeViewTest, TheCurvesRunFromNowAtTheRightEdgeIntoThePast)
{
    // Only the ten newest slots have a level.
    std::vector<float> newest(kSlots, kNaN);
    // The other slots stay NaN, which draws nothing, so any red on this row comes from the ten
    // newest values.
    for (int32_t i = 0; i < 10; ++i)
        newest[static_cast<size_t>(i)] = 50.0f;
    ReceiveAndSettle(Parameter2(), le32(0));
    ReceiveAndSettle(Timeline(), TimelinePayload(newest, {}));
    DrawAll();
    const ComponentsMultiSpectrumChart& chart = m_pView->BandChart;
    const int32_t iRight = chart.DrawingOrigin.X + chart.DrawingSize.X;
    EXPECT_EQ(m_pView->BandChart.getXPosFromIndex(0), iRight - 2);
    std::vector<int32_t> columns = ColumnsOf(Red(), RowOf(50.0f));
    ASSERT_FALSE(columns.empty());
    // The ten slots must end up within the last twenty columns, and the next check wants them to
    // reach almost to the edge. A history drawn from the left would fail both.
    EXPECT_GE(columns.front(), iRight - 20);
    EXPECT_GE(columns.back(), iRight - 4);

    // A full history reaches the left edge.
    ReceiveAndSettle(Timeline(), TimelinePayload(Constant(kSlots, 50.0f), Constant(kSlots, 30.0f)));
    DrawAll();
    columns = ColumnsOf(Red(), RowOf(50.0f));
    ASSERT_FALSE(columns.empty());
    // The same row now has to be red almost from the left edge, with four columns of tolerance.
    EXPECT_LE(columns.front(), chart.DrawingOrigin.X + 4);
    EXPECT_FALSE(ColumnsOf(Blue(), RowOf(30.0f)).empty()) << "the second curve";
}

TEST_F(ComponentsTimeViewTest, BadInputDrawsNothingWrongAndDoesNotFault)
{
    // A record without its second line: neither curve.
    ReceiveAndSettle(Timeline(), TimelinePayload(Constant(kSlots, 50.0f), Constant(kSlots, 30.0f)));
    Timeline()->lockSending();
    // Only the second line is taken away and the first still holds its levels, yet neither curve
    // may be drawn. The change is made on the parameter itself, between lockSending and
    // unlockSending, instead of arriving as a payload.
    Timeline()->OnSetLine2(nullptr);
    Timeline()->unlockSending();
    Settle();
    DrawAll();
    EXPECT_FALSE(AnyInChart(Red()));
    EXPECT_FALSE(AnyInChart(Blue()));

    // A scale that is no zoom: one slot per step.
    ReceiveAndSettle(Parameter2(), le32(2));
    // A valid zoom is sent just before, so the window is narrow when the unknown value arrives. A
    // view that simply ignored the 7 would keep that narrow window and not reach slot 389.
    ReceiveAndSettle(Parameter2(), le32(7));
    EXPECT_EQ(m_pView->SlotsPerStep, 1);
    EXPECT_EQ(m_pView->BandChart.StopIndex, 389);

    // Every awkward float in both curves, at every zoom.
    const float aValues[] = {kNaN, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             3.4e38f, -3.4e38f, 2147483648.0f, 40.0f};
    // The seven values repeat over all slots, so each awkward one has the ordinary 40 on one side
    // of the cycle. 2147483648 is one more than an int32_t can hold, and converting it, an
    // infinity or NaN to that type is undefined in C++, so the chart has to deal with them before
    // it computes rows.
    std::vector<float> awkward;
    for (int32_t i = 0; i < kSlots; ++i)
        awkward.push_back(aValues[i % 7]);
    ReceiveAndSettle(Timeline(), TimelinePayload(awkward, awkward));
    for (uint32_t u32Zoom : {0u, 1u, 2u})
    {
        ReceiveAndSettle(Parameter2(), le32(u32Zoom));
        // Nothing is compared here; the case passes if every zoom can be drawn.
        DrawAll();
    }
}

TEST_F(ComponentsTimeViewTest, Gallery)
{
    auto* pGround = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
    pGround->OnSetColor(UtilsRgba(0xFFFFFFFF));
    // AddWidget has put the white ground in front of the chart. It is taken out and added again at
    // the very back, or it would cover everything.
    Container()->Remove(pGround);
    Container()->AddBehind(pGround, nullptr);
    ReceiveAndSettle(Parameter3(), ZoomY(20.0f, 1));
    ReceiveAndSettle(Parameter5(), le32(1));
    ReceiveAndSettle(Parameter2(), le32(0));
    std::vector<float> fast(kSlots), slow(kSlots);
    for (int32_t i = 0; i < kSlots; ++i)
    {
        // The first curve stays between 46 and 84 and the second between 50 and 70, so both lie
        // well inside the range of 20 to 120 set above.
        fast[static_cast<size_t>(i)] = 65.0f + 15.0f * std::sin(static_cast<float>(i) * 0.05f) +
                                       4.0f * std::sin(static_cast<float>(i) * 0.9f);
        slow[static_cast<size_t>(i)] = 60.0f + 10.0f * std::sin(static_cast<float>(i) * 0.05f);
    }
    // Gaps where logging paused, and a lone point between two.
    for (int32_t i = 120; i < 150; ++i)
        fast[static_cast<size_t>(i)] = slow[static_cast<size_t>(i)] = kNaN;
    // Slots 200 and 202 are empty, which leaves 201 without a neighbour to be joined to. It shows
    // how a single point is drawn.
    fast[200] = slow[200] = kNaN;
    fast[202] = slow[202] = kNaN;
    ReceiveAndSettle(Timeline(), TimelinePayload(fast, slow));
    DrawAll();
    const KitPngImage history = Gallery("XTChart-history-gaps");
    m_pView->OnSetOverlayMessage(KitString("Data logging is off"));
    Settle();
    const KitPngImage overlay = Gallery("XTChart-overlay");
    // Only the overlay's own area is compared, since that is where the message has to replace the
    // curves.
    EXPECT_TRUE(Differs(history, overlay, m_pView->Overlay.Bounds));
}
}  // namespace
}  // namespace components_time_view_test
