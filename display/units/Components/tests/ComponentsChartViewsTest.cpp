// The five spectrum views of the measurement functions on the widget bench,
// bound to the parameter objects their screens bind: frequency labels,
// level axes, overload indication and zoom popups from the view tree and
// the wire, the drawing order of the series from renders.

#include "ChartBench.h"
#include "Components/ComponentsL2SpectrumForSIComponent.h"
#include "Components/ComponentsRTSpectrumViewComponent.h"
#include "Components/ComponentsSIResultChartViewComponent.h"
#include "Components/ComponentsSLMSpectrumViewComponent.h"
#include "Components/ComponentsTimeSpectrumViewComponent.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Enums/EnumsRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace components_chart_views_test
{
namespace
{
using namespace charttest;

// Goes into level series to check that drawing copes with values that have no pixel position.
constexpr float kInf = std::numeric_limits<float>::infinity();
// The offset of RangeViolation in a results payload: after the count, the
// three series and the status block.
constexpr size_t kRangeViolationAt = 4 + 4 * (144 + 2) * 4;

// Nominal mid-band frequencies: third-octave band 9 is 50 Hz, octave band
// 3 is 63 Hz.
const std::vector<float> kThirds = {50,   63,   80,   100,  125,  160,  200,  250,  315,  400,  500,  630,
                                    800,  1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000};
// Octave bands 3 to 10, each twice the frequency of the one before except for the usual rounding
// from 63 to 125.
const std::vector<float> kOctaves = {63, 125, 250, 500, 1000, 2000, 4000, 8000};

// Valid for bands 9 to 32 only. A lower band would turn into a huge index, and the access is not
// range-checked. Band 15 gives entry 6, which is 200 Hz.
float Third(int32_t iBand)
{
    return kThirds[static_cast<size_t>(iBand - 9)];
}
// Valid for bands 3 to 10 only, unchecked like Third. Band 5 gives entry 2, which is 250 Hz.
float Octave(int32_t iBand)
{
    return kOctaves[static_cast<size_t>(iBand - 3)];
}

// Takes the payload by value and overwrites four bytes in the copy, so one payload can serve
// several violations. The offset is 4 + 4 * 146 * 4 = 2340, so the payload must have at least 2344
// bytes.
Bytes WithRangeViolation(Bytes bytes, uint32_t u32Violation)
{
    const Bytes word = le32(u32Violation);
    std::copy(word.begin(), word.end(), bytes.begin() + static_cast<std::ptrdiff_t>(kRangeViolationAt));
    return bytes;
}

// Every band of 0..143 at one level in each series.
Bytes Levels(float fBar, float fDash = kNaN, float fLine = kNaN, uint32_t u32Valid = 144)
{
    // The two wideband values of each series get the band level too. With the default NaN the
    // dashes and the line have no value, so a test that passes only a bar level sees bars alone.
    return SpectrumPayload(u32Valid, {Constant(144, fBar), fBar, fBar}, {Constant(144, fDash), fDash, fDash},
                           {Constant(144, fLine), fLine, fLine});
}

// Rows where every awkward float turns up: NaN, both infinities, the
// largest finite values, the providers' no-value answer.
std::vector<float> Awkward()
{
    // The row repeats every eight bands, so a band's index modulo 8 tells its value: band 0 is
    // NaN, band 5 is 2147483648. That number is one more than an int32_t can hold, which matters
    // wherever a level is turned into a pixel row.
    const float aValues[] = {kNaN, kInf, -kInf, 3.4e38f, -3.4e38f, 2147483648.0f, 40.0f, -0.0f};
    std::vector<float> rows;
    for (int32_t i = 0; i < 144; ++i)
        rows.push_back(aValues[i % 8]);
    return rows;
}

class ChartViewsTest : public ChartBench
{
protected:
    template <class T>
    T* AddView()
    {
        // Every view gets the same bounds, so of several views the one on top covers the rest.
        // Tests with more than one have to restack or hide them. The view also takes the focus.
        T* pView = AddWidget<T>(EwNewRect(0, 0, 480, 450));
        Container()->ObtainFocus(pView);
        return pView;
    }
    // On a known ground, so that blends can be worked out.
    void BlackGround()
    {
        // A new widget is put on top, where it would hide a view added before. It is therefore
        // taken out and put back behind everything, so this can be called before or after the view
        // is made.
        auto* pBackground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        pBackground->OnSetColor(UtilsRgba(0xFF000000));
        Container()->Remove(pBackground);
        Container()->AddBehind(pBackground, nullptr);
    }
    // LabelledLines runs from the top of the chart to the bottom. Reading it backwards gives the
    // lowest level first, the order in which the tests write their expected labels.
    static std::vector<std::string> LevelTexts(const ComponentsSpectrumViewComponent& view)
    {
        std::vector<std::string> texts;
        for (int32_t i = ComponentsSpectrumViewComponent::LABELLED_LINES - 1; i >= 0; --i)
            texts.push_back(view.LabelledLines[i].String.ToUtf8());
        return texts;
    }
    static int32_t CentreX(const CoreRectView& view) { return (view.Bounds.Point1.X + view.Bounds.Point2.X) / 2; }
    static int32_t CentreY(const CoreRectView& view) { return (view.Bounds.Point1.Y + view.Bounds.Point2.Y) / 2; }
    // The row of a level on the band chart.
    static int32_t RowOf(ComponentsMultiSpectrumChart& chart, float fLevel)
    {
        // Needs a scale that is already worked out. The product is negative for levels above the
        // minimum: with the bottom at 500, a minimum of 0 and 4 pixels per unit, a level of 50
        // gives 500 - 200 = 300.
        const int32_t iBottom = chart.DrawingOrigin.Y + chart.DrawingSize.Y;
        return iBottom + static_cast<int32_t>((chart.MinValue - fLevel) * chart.PixelPerValue);
    }
    // The frequency labels stand centred on their bands, with the numbers.
    static void ExpectLabels(ComponentsSpectrumViewComponent& view, const std::vector<int32_t>& bands,
                             float (*frequency)(int32_t))
    {
        // Call it after a drawing. Before that the chart has no band positions and the labels have
        // not been placed. The list of bands must not be longer than the view's row of labels.
        for (size_t k = 0; k < bands.size(); ++k)
        {
            SCOPED_TRACE(testing::Message() << "label " << k + 1 << " at band " << bands[k]);
            const ComponentsXLabel& label = view.XLabels[k];
            EXPECT_TRUE(label.HasState(KitViewStateVisible));
            // The label's position is compared with the chart's own answer and not with a fixed
            // pixel, so the check holds for every view's width and window.
            EXPECT_EQ(CentreX(label), view.BandChart.getXPosFromIndex(bands[k]));
            EXPECT_EQ(label.LabelVal, frequency(bands[k]));
        }
        EXPECT_EQ(view.XLabels[0].Unit, KitString("Hz"));
    }
    static bool Near(SRgb a, SRgb b, int32_t iTolerance = 2)
    {
        // Each channel is compared on its own, so a small rounding difference in blending passes
        // while a shift in a single channel does not.
        return std::abs(a.R - b.R) <= iTolerance && std::abs(a.G - b.G) <= iTolerance &&
               std::abs(a.B - b.B) <= iTolerance;
    }
};

// ---------------------------------------------------------------------------
// Level meter

class LevelMeterViewTest : public ChartViewsTest
{
protected:
    void SetUp() override
    {
        ChartViewsTest::SetUp();
        // The view is added first and its parameters are bound after it, each to the shared object
        // that the tests later receive into.
        m_pView = AddView<ComponentsSLMSpectrumViewComponent>();
        m_pView->OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
        m_pView->OnSetParameter1(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_MODE));
        m_pView->OnSetParameter2(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X));
        m_pView->OnSetParameter3(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y));
        m_pView->OnSetParameter4(Spectrum());
        m_pView->OnSetParameter5(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES));
        m_pView->OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
        Settle();
        // Sent after the binding has settled, so the level axis comes from a received record,
        // starting at 0. Tests that need another window or resolution receive it themselves.
        ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y), ZoomY(0.0f, 1));
    }
    // A plain pointer; the view stays in the container it was added to for the length of the test.
    ComponentsSLMSpectrumViewComponent* m_pView = nullptr;
};

TEST_F(LevelMeterViewTest, TheBandWindowIsLabelledAtFiveBandsWithThirdOctaveFrequencies)
{
    ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES), le32(2));   // OCT_1_3
    ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X), ZoomX(9, 32));
    ReceiveAndSettle(Spectrum(), Levels(50.0f, 60.0f));
    // The labels are placed after a drawing has given the bands their positions, so without this
    // the checks below would find them unplaced.
    DrawOnce();
    // Five labels spread evenly over the window, rounded to whole bands: a quarter of 32 - 9 is
    // 5.75, so 9, 14.75, 20.5, 26.25 and 32 become 9, 15, 21, 26 and 32.
    ExpectLabels(*m_pView, {9, 15, 21, 26, 32}, Third);
    EXPECT_EQ(m_pView->XLabels[4].ValueText.String, KitString("10k"));

    // The last label is cut before the "A" label; the others keep theirs.
    const ComponentsXLabel& last = m_pView->XLabels[4];
    // Makes sure the last label really reaches into the "A" label. Without an overlap there would
    // be nothing to cut and the next check would mean little.
    ASSERT_LT(m_pView->ALabel.Bounds.Point1.X, last.Bounds.Point2.X);
    EXPECT_EQ(last.LabelMaxWidth, m_pView->ALabel.Bounds.Point1.X - last.Bounds.Point1.X);
    // The full width: a label that does not run into the "A" label is not cut.
    EXPECT_EQ(m_pView->XLabels[3].LabelMaxWidth, 100);

    // A window past the bands is ignored: the labels stay where they are.
    ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X), ZoomX(100, 200));
    // There are 144 bands, 0 to 143, so a stop at 200 cannot be shown. Checking the index as well
    // shows that the request was dropped and not clipped to the last band.
    EXPECT_EQ(m_pView->BandChart.StopIndex, 32);
    ExpectLabels(*m_pView, {9, 15, 21, 26, 32}, Third);
}

TEST_F(LevelMeterViewTest, AnOverloadShowsUntilHalfASecondAfterTheLastOverloadedRecord)
{
    struct SCase
    {
        uint32_t Violation;
        bool Shown;
    };
    // In range and underload change nothing.
    for (const SCase& c : {SCase{0, false}, SCase{1, false}, SCase{2, true}})
    {
        SCOPED_TRACE(testing::Message() << "range violation " << c.Violation);
        ReceiveAndSettle(Spectrum(), WithRangeViolation(Levels(50.0f), c.Violation));
        EXPECT_EQ(m_pView->OverloadIndicator.HasState(KitViewStateVisible), c.Shown);
    }
    EXPECT_EQ(m_pView->OverloadIndicator.Label, KitString("!!!"));
    // Overloaded records every 100 ms for a second keep it up.
    for (int32_t i = 0; i < 10; ++i)
    {
        RunFor(100);
        ReceiveAndSettle(Spectrum(), WithRangeViolation(Levels(50.0f + static_cast<float>(i)), 2));
        ASSERT_TRUE(m_pView->OverloadIndicator.HasState(KitViewStateVisible)) << "record " << i;
    }
    // Records in range do not end it early.
    RunFor(200);
    ReceiveAndSettle(Spectrum(), WithRangeViolation(Levels(30.0f), 0));
    // 200 + 250 = 450 ms after the last overloaded record the indicator is still up, and 60 ms
    // later, at 510 ms, it is gone. The record in range at 200 ms neither ended the time nor
    // restarted it; a restart would have kept the indicator up until 700 ms.
    RunFor(250);
    EXPECT_TRUE(m_pView->OverloadIndicator.HasState(KitViewStateVisible));
    RunFor(60);
    EXPECT_FALSE(m_pView->OverloadIndicator.HasState(KitViewStateVisible));
}

TEST_F(LevelMeterViewTest, TheAxesOpenTheZoomPopupsAndLieBehindEverything)
{
    // The first point lies below the chart on the frequency axis, the second left of it on the
    // level axis. Each has to open its own popup, and exactly one.
    EXPECT_EQ(PopupsOfTap({200, 430}), (std::vector<SPopupRequest>{{66, 1, 0}}));
    EXPECT_EQ(PopupsOfTap({30, 200}), (std::vector<SPopupRequest>{{67, 1, 0}}));
    // Over the band chart nothing opens.
    EXPECT_TRUE(PopupsOfTap({200, 200}).empty());

    // Index 0 is the rearmost child. With the two touch areas at 0 and 1, everything else in the
    // view lies in front of them and is neither covered nor robbed of its touches.
    EXPECT_EQ(m_pView->GetIndexOfView(&m_pView->YTouchArea), 0);
    EXPECT_EQ(m_pView->GetIndexOfView(&m_pView->XTouchArea), 1);
    // The lower index is drawn first, so where the two charts meet the band chart lies over the
    // wideband chart.
    EXPECT_LT(m_pView->GetIndexOfView(&m_pView->WidebandChart), m_pView->GetIndexOfView(&m_pView->BandChart));
}

TEST_F(LevelMeterViewTest, BarsAndDashesTakeTheirColoursAndTheCursorBandSwapsThem)
{
    BlackGround();
    ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X), ZoomX(9, 32));
    // The cursor arrives through the bound parameter, as on the device, and not by setting the
    // chart directly.
    ReceiveAndSettle(EwGetAutoObject(ParametersCURSOR_POSITION), le32(20));
    ReceiveAndSettle(Spectrum(), Levels(50.0f, 70.0f));
    Render();
    ComponentsMultiSpectrumChart& chart = m_pView->BandChart;
    const SRgb bar = ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars);
    const SRgb amber = ColorOf(&UtilsColorsHelperClass::OnGetSignalAmber);
    // Read after Render, since positions come from the drawing. Band 12 stands for an ordinary
    // band and 20 for the marked one. Level 40 lies within the bar of 50, and level 70 is the
    // dash.
    const int32_t x = chart.getXPosFromIndex(12), xCursor = chart.getXPosFromIndex(20);
    EXPECT_EQ(Rgb(x, RowOf(chart, 40.0f)), bar);
    EXPECT_EQ(Rgb(x, RowOf(chart, 70.0f)), amber);
    EXPECT_EQ(Rgb(xCursor, RowOf(chart, 40.0f)), amber);
    EXPECT_EQ(Rgb(xCursor, RowOf(chart, 70.0f)), bar);
}

// ---------------------------------------------------------------------------
// Reverberation, live level

class ReverberationViewTest : public ChartViewsTest
{
protected:
    // Takes the base type because the decay-time view derives from the live-level view and is
    // bound in the same way, before its fixture replaces two of the parameters.
    void Bind(ComponentsRTSpectrumViewComponent* pView)
    {
        pView->OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
        pView->OnSetParameter2(EwGetAutoObject(ParametersRT60_ZOOM_PAN_X));
        pView->OnSetParameter3(EwGetAutoObject(ParametersRT60_LEVEL_ZOOM_PAN_Y));
        pView->OnSetParameter4(EwGetAutoObject(ParametersRT60_LEVEL_LIVE));
        pView->OnSetParameter5(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION));
        pView->OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
        pView->OnSetParameter7(EwGetAutoObject(ParametersRT60_INPUT_OVERLOAD_INDICATION));
        // The frequency axis starts out disabled in these tests; the one that needs it enables it
        // again.
        pView->OnSetXZoomEnabled(false);
    }
    // A helper and not part of SetUp, because the overload test has to put a state into the shared
    // parameter before any view exists.
    ComponentsRTSpectrumViewComponent* AddBound()
    {
        auto* pView = AddView<ComponentsRTSpectrumViewComponent>();
        Bind(pView);
        Settle();
        ReceiveAndSettle(EwGetAutoObject(ParametersRT60_LEVEL_ZOOM_PAN_Y), ZoomY(0.0f, 1));
        return pView;
    }
};

TEST_F(ReverberationViewTest, TheOverloadParameterIsClearedLocallyAndThenFollowsTheMeasurement)
{
    // Held, so that the object the view binds is the one received into.
    const KitRef<EnumsE_OFF_ON> pOverload = EwGetAutoObject(ParametersRT60_INPUT_OVERLOAD_INDICATION);
    Receive(pOverload, le32(1));   // left over from an earlier measurement
    Settle();
    // Called for its side effect: it empties the list of sent messages, so the list read after
    // AddBound holds only what the binding caused.
    Sent();
    auto* pView = AddBound();
    // Binding resets a left-over overload in the local object. The checks that follow make sure
    // this stays local: it is neither published nor followed by a request for the current state.
    EXPECT_EQ(pOverload->ID, 0);
    EXPECT_FALSE(pView->OverloadIndicator.HasState(KitViewStateVisible));
    const std::vector<SSent> sent = Sent();
    const auto u32Pid = static_cast<uint32_t>(pOverload->Pid);
    for (const SSent& s : WithoutRequests(sent))
        EXPECT_NE(s.Pid, u32Pid) << "the cleared state was published";
    const std::vector<uint32_t> requested = RequestedIds(sent);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), u32Pid), 0) << "the state was requested";

    ReceiveAndSettle(pOverload, le32(1));
    EXPECT_TRUE(pView->OverloadIndicator.HasState(KitViewStateVisible));
    // Twice the half second after which the level meter hides its indicator. Here the indicator
    // stays until the measurement itself sends 0.
    RunFor(1000);   // no timer ends it
    EXPECT_TRUE(pView->OverloadIndicator.HasState(KitViewStateVisible));
    ReceiveAndSettle(pOverload, le32(0));
    EXPECT_FALSE(pView->OverloadIndicator.HasState(KitViewStateVisible));

    // Another object bound later is not cleared; the view shows its state.
    auto* pOther = KitNew<EnumsE_OFF_ON>();
    // Set before the object is bound, so that a reset on binding, like the one the first object
    // went through, would show up as 0.
    pOther->OnSetID(1);
    pView->OnSetParameter7(pOther);
    Settle();
    EXPECT_EQ(pOther->ID, 1);
    EXPECT_TRUE(pView->OverloadIndicator.HasState(KitViewStateVisible));
    ReceiveAndSettle(pOverload, le32(0));
    EXPECT_TRUE(pView->OverloadIndicator.HasState(KitViewStateVisible)) << "the old object still drives it";
}

TEST_F(ReverberationViewTest, TheBandWindowFollowsTheResolutionAndTheSoundInsulationFunction)
{
    auto* pView = AddBound();
    auto* pResolution = EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION);
    auto* pLive = EwGetAutoObject(ParametersRT60_LEVEL_LIVE);
    ReceiveAndSettle(pResolution, le32(0));   // OCT_1_1
    ReceiveAndSettle(pLive, Levels(50.0f));
    // The window comes from the resolution alone, since no frequency window has been received:
    // bands 3 to 10 for octaves, and 9 to 32 for third octaves further down.
    EXPECT_EQ(pView->BandChart.StartIndex, 3);
    EXPECT_EQ(pView->BandChart.StopIndex, 10);
    DrawOnce();
    // The same even spread as for third octaves: a quarter of 10 - 3 is 1.75, so 3, 4.75, 6.5,
    // 8.25 and 10 become 3, 5, 7, 8 and 10.
    ExpectLabels(*pView, {3, 5, 7, 8, 10}, Octave);

    ReceiveAndSettle(pResolution, le32(1));   // OCT_1_3
    EXPECT_EQ(pView->BandChart.StartIndex, 9);
    EXPECT_EQ(pView->BandChart.StopIndex, 32);
    // A new window makes the old label positions invalid. They are placed again only after the
    // next drawing, which is why a record and a DrawOnce follow before the labels are checked.
    EXPECT_FALSE(pView->XLabelsPlaced);
    ReceiveAndSettle(pLive, Levels(52.0f));
    DrawOnce();
    ExpectLabels(*pView, {9, 15, 21, 26, 32}, Third);

    // While the function is sound insulation, whatever the resolution.
    const KitRef<EnumsE_MEAS_FUNCTION> function = EwGetAutoObject(ParametersMEAS_FUNCTION);
    ReceiveAndSettle(function, le32(1));
    // The resolution was 1 before the loop, so both passes bring a change, to 0 and back to 1, and
    // the window has to be chosen anew each time.
    for (uint32_t u32Resolution : {0u, 1u})
    {
        SCOPED_TRACE(testing::Message() << "resolution " << u32Resolution);
        ReceiveAndSettle(pResolution, le32(u32Resolution));
        EXPECT_EQ(pView->BandChart.StartIndex, 9);
        EXPECT_EQ(pView->BandChart.StopIndex, 29);
    }
}

TEST_F(ReverberationViewTest, TheMarkerBoxesLieBehindTheBars)
{
    BlackGround();
    auto* pView = AddBound();
    ReceiveAndSettle(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION), le32(0));
    // The box spans 30 to 80 and the bar of 60 ends inside it. That leaves a stretch where both
    // overlap and one where only the box can be seen.
    Receive(EwGetAutoObject(ParametersRT60_LEVEL_MARKER),
            TolerancePayload(144, {Constant(144, 30.0f)}, {Constant(144, 50.0f)}, {Constant(144, 80.0f)}));
    ReceiveAndSettle(EwGetAutoObject(ParametersRT60_LEVEL_LIVE), Levels(60.0f));
    Render();
    ComponentsMultiSpectrumChart& chart = pView->BandChart;
    const SRgb bar = RgbOf(pView->BarDrawer.Color.Get());
    const SRgb marker = RgbOf(pView->MarkersDrawer.Color.Get());
    // If the two colours were alike, the pixel checks below could not tell which of them lies in
    // front.
    ASSERT_NE(bar, marker);
    for (int32_t iBand : {4, 9})
    {
        SCOPED_TRACE(testing::Message() << "band " << iBand);
        const int32_t x = chart.getXPosFromIndex(iBand);
        // Level 40 lies in both the bar and the box, so the colour found here tells the drawing
        // order. Level 70 is above the bar but still in the box, and level 87 is above both.
        EXPECT_EQ(Rgb(x, RowOf(chart, 40.0f)), bar) << "the bar covers the box";
        EXPECT_EQ(Rgb(x, RowOf(chart, 70.0f)), marker) << "the box above the bar";
        EXPECT_EQ(Rgb(x, RowOf(chart, 87.0f)), (SRgb{0, 0, 0}));
    }
}

TEST_F(ReverberationViewTest, OnlyTheLevelAxisOpensAPopup)
{
    auto* pView = AddBound();
    // Even enabled, the frequency axis has nothing to open.
    pView->OnSetXZoomEnabled(true);
    // The switch has taken effect before the tap, so the missing popup is due to the view having
    // none for this axis and not to a disabled touch area.
    Settle();
    EXPECT_TRUE(PopupsOfTap({200, 430}).empty());
    EXPECT_EQ(PopupsOfTap({30, 200}), (std::vector<SPopupRequest>{{98, 1, 0}}));
}

// ---------------------------------------------------------------------------
// Reverberation, decay time

class DecayTimeViewTest : public ReverberationViewTest
{
protected:
    void SetUp() override
    {
        ReverberationViewTest::SetUp();
        m_pView = AddView<ComponentsTimeSpectrumViewComponent>();
        // Binds the live-level set first. Parameters 3 and 4 are replaced right after with the
        // decay-time zoom and result, so those two calls must stay below this one.
        Bind(m_pView);
        m_pView->OnSetParameter3(EwGetAutoObject(ParametersRT60_TIME_ZOOM_PAN_Y));
        m_pView->OnSetParameter4(EwGetAutoObject(ParametersRT60_TIME_RESULT));
        // Together with the frequency axis disabled in Bind, this leaves the view without an axis
        // that reacts to a tap.
        m_pView->OnSetYZoomEnabled(false);
        Settle();
    }
    ComponentsTimeSpectrumViewComponent* m_pView = nullptr;
};

TEST_F(DecayTimeViewTest, TheAxisSpansTheZoomInSecondsWithOneDecimal)
{
    struct SCase
    {
        uint32_t Zoom;
        float Max;
        std::vector<std::string> Labels;
    };
    // The axis runs from 0 to the zoom in seconds and has six labels, so a zoom of 3 gives steps
    // of 3 / 5 = 0.6. A zoom of 0 would be an empty axis and is shown as 2 seconds.
    const SCase aCases[] = {
        {0, 2.0f, {"0.0", "0.4", "0.8", "1.2", "1.6", "2.0"}},   // below the shortest span
        {3, 3.0f, {"0.0", "0.6", "1.2", "1.8", "2.4", "3.0"}},
        {1, 1.0f, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
    };
    auto* pZoom = EwGetAutoObject(ParametersRT60_TIME_ZOOM_PAN_Y);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "zoom " << c.Zoom);
        ReceiveAndSettle(pZoom, le32(c.Zoom));
        EXPECT_EQ(m_pView->BandChart.MinValue, 0.0f);
        EXPECT_EQ(m_pView->BandChart.MaxValue, c.Max);
        EXPECT_EQ(LevelTexts(*m_pView), c.Labels);
    }

    // The largest zoom still gives an axis: finite numbers rising upwards.
    ReceiveAndSettle(pZoom, le32(0xFFFFFFFFu));
    // The largest uint32_t, 4294967295, has no exact float and rounds up to the next power of two.
    EXPECT_EQ(m_pView->BandChart.MaxValue, 4294967296.0f);
    EXPECT_GT(m_pView->BandChart.PixelPerValue, 0.0f);
    // Starts below zero so that the first label, 0, passes the rising check like the others.
    double fPrevious = -1.0;
    for (const std::string& text : LevelTexts(*m_pView))
    {
        SCOPED_TRACE(text);
        // std::stod throws when the text does not start with a number, so a label that is not one
        // fails the test here.
        const double fValue = std::stod(text);
        EXPECT_TRUE(std::isfinite(fValue));
        EXPECT_GT(fValue, fPrevious);
        fPrevious = fValue;
    }
    // Only has to return: the huge span makes the scale tiny, and drawing must cope with that.
    Render();
}

TEST_F(DecayTimeViewTest, TheChartTakesTheWidebandRoomAndNeitherAxisReacts)
{
    EXPECT_FALSE(m_pView->WidebandChart.HasState(KitViewStateVisible));
    EXPECT_FALSE(m_pView->ALabel.HasState(KitViewStateVisible));
    EXPECT_FALSE(m_pView->ZLabel.HasState(KitViewStateVisible));
    EXPECT_EQ(m_pView->BandChart.Bounds, EwNewRect(70, 40, 460, 400));
    EXPECT_EQ(m_pView->StatusBar.Bounds.Point2.X, 460);
    // Without a background provider the marker boxes of the live-level view, from which this one
    // derives, have no data here.
    EXPECT_EQ(m_pView->BackgroundDataProvider.get(), nullptr);

    // The last band's bar and dash stand where the wideband bars were.
    BlackGround();
    ReceiveAndSettle(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION), le32(1));
    // Gives an axis of 0 to 2 seconds, so the bar of 1.0 and the dash of 1.5 both lie inside the
    // chart.
    ReceiveAndSettle(EwGetAutoObject(ParametersRT60_TIME_ZOOM_PAN_Y), le32(2));
    ReceiveAndSettle(EwGetAutoObject(ParametersRT60_TIME_RESULT), Levels(1.0f, 1.5f));
    Render();
    ComponentsMultiSpectrumChart& chart = m_pView->BandChart;
    // Band 32 is the last one of the third-octave window, so it shows how far to the right the
    // chart really draws.
    const int32_t x = chart.getXPosFromIndex(32);
    // Past the right edge of the base's band chart.
    EXPECT_GT(x, 420);
    EXPECT_EQ(Rgb(x, RowOf(chart, 0.5f)), RgbOf(m_pView->BarDrawer.Color.Get()));
    EXPECT_EQ(Rgb(x, RowOf(chart, 1.5f)), RgbOf(m_pView->DashDrawer.Color.Get()));

    // Both axes are tapped at the points that open popups in the other views.
    EXPECT_TRUE(PopupsOfTap({200, 430}).empty());
    EXPECT_TRUE(PopupsOfTap({30, 200}).empty());
}

// ---------------------------------------------------------------------------
// Sound insulation, result

class InsulationResultViewTest : public ChartViewsTest
{
protected:
    void SetUp() override
    {
        ChartViewsTest::SetUp();
        m_pView = AddView<ComponentsSIResultChartViewComponent>();
        // What the result screen binds: a fixed window and resolution of
        // its own.
        m_Window = KitNew<StructsS_SPECTRUM_ZOOM_X_RESPONSE>();
        // Bands 9 to 29. The window and the resolution are objects of this fixture and not shared
        // ones, so no received record can change them, and the references keep them alive.
        m_Window->OnSetidxStart(9);
        m_Window->OnSetidxStop(29);
        m_Resolution = KitNew<EnumsE_RT60_SPECTRUM_OCTRES>();
        m_Resolution->OnSetID(1);
        m_pView->OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
        m_pView->OnSetParameter2(m_Window);
        m_pView->OnSetParameter3(EwGetAutoObject(ParametersSI_RESULT_ZOOM_PAN_Y));
        m_pView->OnSetParameter4(EwGetAutoObject(ParametersSI_SPECTRUM_RESULT));
        m_pView->OnSetParameter5(m_Resolution);
        m_pView->OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
        // No level zoom is received here; the tests send their own, since the handling of that
        // record is one of the things they check.
        Settle();
    }
    ComponentsSIResultChartViewComponent* m_pView = nullptr;
    KitRef<StructsS_SPECTRUM_ZOOM_X_RESPONSE> m_Window;
    KitRef<EnumsE_RT60_SPECTRUM_OCTRES> m_Resolution;
};

TEST_F(InsulationResultViewTest, TheZoomIsHeldAtFiveDecibelsPerDivisionWithoutSendingIt)
{
    auto* pZoom = EwGetAutoObject(ParametersSI_RESULT_ZOOM_PAN_Y);
    const auto u32Pid = static_cast<uint32_t>(pZoom->Pid);
    // Drops what the setup sent, so the check at the end sees only messages caused by the view's
    // change to the zoom.
    Sent();
    ReceiveAndSettle(pZoom, ZoomY(0.0f, 1));   // ZOOM_10
    ASSERT_NE(pZoom->Resolution.get(), nullptr);
    EXPECT_EQ(pZoom->Resolution->ID, 2);
    // Twelve divisions of 5 dB above the start of 0 give the 60. The resolution received was 1,
    // and the view replaced it with 2 in the received object itself.
    EXPECT_EQ(m_pView->BandChart.MinValue, 0.0f);
    EXPECT_EQ(m_pView->BandChart.MaxValue, 60.0f);
    std::vector<std::string> labels = LevelTexts(*m_pView);
    // LevelTexts covers the six lines every view has, here 0 to 40 and 60. The extra line of this
    // view carries the 50 and belongs just before the topmost label.
    labels.insert(labels.end() - 1, m_pView->AddedLabelledLine.String.ToUtf8());
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60"}));

    // A record without a resolution gets one.
    pZoom->lockSending();
    // Sending is locked around these two setters, because a message from the test itself would
    // carry the same id and look like the view sending the zoom back.
    pZoom->OnSetResolution(nullptr);
    pZoom->OnSetStart(20.0f);
    pZoom->unlockSending();
    Settle();
    ASSERT_NE(pZoom->Resolution.get(), nullptr);
    EXPECT_EQ(pZoom->Resolution->ID, 2);
    // The new start counts as well as the resolution: 20 + 60 = 80.
    EXPECT_EQ(m_pView->BandChart.MaxValue, 80.0f);
    for (const SSent& s : WithoutRequests(Sent()))
        EXPECT_NE(s.Pid, u32Pid) << "the rewritten zoom was sent back";
}

TEST_F(InsulationResultViewTest, ThirteenGridLinesSpanTheChartInTwelveEqualSteps)
{
    ReceiveAndSettle(EwGetAutoObject(ParametersSI_RESULT_ZOOM_PAN_Y), ZoomY(0.0f, 2));
    // The lines come from four members of the view. Collected in one list and sorted, their
    // centres show the spacing of the whole grid, whichever member a line belongs to.
    std::vector<int32_t> centres;
    for (const ComponentsYLabel_FullLine& line : m_pView->LabelledLines)
        centres.push_back(CentreY(line));
    for (const ComponentsYLabel& line : m_pView->PlainLines)
        centres.push_back(CentreY(line));
    centres.push_back(CentreY(m_pView->AddedLabelledLine));
    centres.push_back(CentreY(m_pView->AddedPlainLine));
    std::sort(centres.begin(), centres.end());
    const KitRect chart = m_pView->BandChart.Bounds;
    EXPECT_EQ(chart, EwNewRect(70, 40, 460, 400));
    EXPECT_EQ(centres.front(), chart.Point1.Y);
    EXPECT_EQ(centres.back(), chart.Point2.Y);
    // The chart is 360 pixels high, so twelve steps take 30 pixels each. With the first and last
    // centre on the chart's edges, equal steps of 30 also fix the number of lines at thirteen.
    for (size_t i = 1; i < centres.size(); ++i)
        EXPECT_EQ(centres[i] - centres[i - 1], 30) << "between lines " << i - 1 << " and " << i;
    // Every second one, from the bottom, is labelled; the added labelled
    // line lies two steps under the top.
    EXPECT_EQ(CentreY(m_pView->AddedLabelledLine), chart.Point1.Y + 60);
    // Ends 5 pixels past the chart's right edge at 460.
    EXPECT_EQ(m_pView->AddedLabelledLine.Bounds.Point2.X, 465);
}

TEST_F(InsulationResultViewTest, BandsNineToTwentyNineAreLabelledAtFiveThirds)
{
    ReceiveAndSettle(EwGetAutoObject(ParametersSI_RESULT_ZOOM_PAN_Y), ZoomY(0.0f, 2));
    // Received before DrawOnce so that the drawing has bands to place and the labels positions to
    // follow.
    ReceiveAndSettle(EwGetAutoObject(ParametersSI_SPECTRUM_RESULT), Levels(30.0f, 40.0f));
    DrawOnce();
    EXPECT_EQ(m_pView->BandChart.StartIndex, 9);
    EXPECT_EQ(m_pView->BandChart.StopIndex, 29);
    // The window of 21 bands divides evenly, 20 / 4 = 5, so no label position needs rounding here.
    ExpectLabels(*m_pView, {9, 14, 19, 24, 29}, Third);
    EXPECT_FALSE(m_pView->WidebandChart.HasState(KitViewStateVisible));
}

TEST_F(InsulationResultViewTest, OnlyTheLevelAxisOpensAPopup)
{
    EXPECT_TRUE(PopupsOfTap({200, 430}).empty());
    // A popup of its own, not the one the level meter opens from the same place, since this view
    // binds another zoom.
    EXPECT_EQ(PopupsOfTap({30, 200}), (std::vector<SPopupRequest>{{110, 1, 0}}));
}

// ---------------------------------------------------------------------------
// Sound insulation, live level

class InsulationLevelViewTest : public ChartViewsTest
{
protected:
    void SetUp() override
    {
        ChartViewsTest::SetUp();
        // Black first and the view after it, so the shades of the reference lie on a known colour.
        BlackGround();
        m_pView = AddView<ComponentsL2SpectrumForSIComponent>();
        m_pView->OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
        m_pView->OnSetParameter1(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_MODE));
        m_pView->OnSetParameter2(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X));
        m_pView->OnSetParameter3(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y));
        m_pView->OnSetParameter4(Spectrum());
        m_pView->OnSetParameter5(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES));
        m_pView->OnSetParameter6(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT));
        // Disabled here as on the screen; the test of the axes enables it again to show that the
        // touch area still works.
        m_pView->OnSetXZoomEnabled(false);
        Settle();
        ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES), le32(2));
        ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X), ZoomX(9, 29));
        ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y), ZoomY(0.0f, 1));
        // The reference band: 30 to 50 for its lower part and 50 to 70 for its upper part. The
        // levels of 40 and 60 received next each fall in the middle of one of them.
        Receive(EwGetAutoObject(ParametersSI_B2_SPECTRUM_RESULTS),
                TolerancePayload(144, {Constant(144, 30.0f)}, {Constant(144, 50.0f)}, {Constant(144, 70.0f)}));
        // Series 0 in the lower part of the band, series 1 in the upper.
        ReceiveAndSettle(Spectrum(), Levels(40.0f, 60.0f));
    }
    ComponentsL2SpectrumForSIComponent* m_pView = nullptr;
};

TEST_F(InsulationLevelViewTest, TheReferenceBandIsShadedAndTheLevelDrawnOverIt)
{
    const KitPngImage& image = Render();
    ComponentsMultiSpectrumChart& chart = m_pView->BandChart;
    const KitColor green = EwGetVariantOfColor(ResSignalGreen);
    const int32_t x = chart.getXPosFromIndex(15);
    // A position of 0 would mean that the band was not drawn. Past 70 it lies inside the chart,
    // and the pixels below are worth reading.
    ASSERT_GT(x, 70);
    // The chart is not an alpha-blended view: the shade reaches the frame
    // with its opacity as alpha.
    struct SCase
    {
        float Level;
        int32_t Alpha;
    };
    // Two levels in each part, chosen away from the lines at 40 and 60. Alpha 204 is 0.8 of 255
    // and 127 is half of it, rounded down, so the lower part is the denser one.
    for (const SCase& c : {SCase{35.0f, 204}, SCase{45.0f, 204}, SCase{55.0f, 127}, SCase{67.0f, 127}})
    {
        SCOPED_TRACE(testing::Message() << "level " << c.Level);
        const int32_t y = RowOf(chart, c.Level);
        EXPECT_TRUE(Near(Rgb(x, y), RgbOf(green), 1));
        EXPECT_NEAR(image.At(x, y)[3], c.Alpha, 1);
    }
    // Above the upper limit of 70 there is no shade, so the black ground shows.
    EXPECT_EQ(Rgb(x, RowOf(chart, 87.0f)), (SRgb{0, 0, 0}));
    EXPECT_EQ(Rgb(x, RowOf(chart, 40.0f)), RgbOf(EwGetVariantOfColor(ResSignalRed)));
    EXPECT_EQ(Rgb(x, RowOf(chart, 60.0f)), ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars));
}

TEST_F(InsulationLevelViewTest, ThePositionLineGreysAtOnceAndOnlyAChangeRedraws)
{
    ComponentsMultiSpectrumChart& chart = m_pView->BandChart;
    // Drawn until the labels' placement after the first drawing is on
    // screen too.
    auto drawAll = [&] {
        // Ends as soon as nothing is due any more. The limit of three keeps a view that asks for a
        // redraw on every drawing from looping here forever; the assertion after the call then
        // fails instead.
        for (int32_t i = 0; i < 3 && Root()->DoesNeedUpdate(); ++i)
        {
            Render();
            Settle();
        }
    };
    Render();
    Settle();
    const int32_t x = chart.getXPosFromIndex(15), y = RowOf(chart, 60.0f);
    struct SCase
    {
        bool Enabled;
        // A pointer to a member function, so each case names the colour to look up and ColorOf
        // calls it on the colour helper.
        KitColor (UtilsColorsHelperClass::*Color)();
    };
    // The line starts out enabled, so disabling it comes first; in this order both cases are real
    // changes.
    for (const SCase& c : {SCase{false, &UtilsColorsHelperClass::OnGetColorBtnDisabledBg},
                           SCase{true, &UtilsColorsHelperClass::OnGetColorRTABars}})
    {
        SCOPED_TRACE(testing::Message() << "enabled " << c.Enabled);
        drawAll();
        // With nothing left to redraw, the flag checked after the setter can only come from the
        // setter.
        ASSERT_FALSE(Root()->DoesNeedUpdate());
        m_pView->OnSetEnablePositionLine(c.Enabled);
        // No Settle before this check: the setter has to ask for the redraw itself and not leave
        // it to a later pass.
        EXPECT_TRUE(Root()->DoesNeedUpdate()) << "no redraw asked for";
        Render();
        EXPECT_EQ(Rgb(x, y), ColorOf(c.Color));
        // The level itself stays red.
        EXPECT_EQ(Rgb(x, RowOf(chart, 40.0f)), RgbOf(EwGetVariantOfColor(ResSignalRed)));
        drawAll();
        // The value it already has; the drawing before has cleared the flag, so it must stay
        // clear.
        m_pView->OnSetEnablePositionLine(c.Enabled);
        EXPECT_FALSE(Root()->DoesNeedUpdate()) << "the same value redrew";
    }
}

TEST_F(InsulationLevelViewTest, OverloadAndAxesAreTheLevelMetersOnes)
{
    ReceiveAndSettle(Spectrum(), WithRangeViolation(Levels(40.0f, 60.0f), 2));
    EXPECT_TRUE(m_pView->OverloadIndicator.HasState(KitViewStateVisible));
    // Either side of the half second: 480 ms after the record the indicator is still up, and at
    // 520 ms it is gone.
    RunFor(480);
    EXPECT_TRUE(m_pView->OverloadIndicator.HasState(KitViewStateVisible));
    RunFor(40);
    EXPECT_FALSE(m_pView->OverloadIndicator.HasState(KitViewStateVisible));

    EXPECT_EQ(PopupsOfTap({30, 200}), (std::vector<SPopupRequest>{{67, 1, 0}}));
    EXPECT_TRUE(PopupsOfTap({200, 430}).empty()) << "the screen disables the frequency axis";
    // Enabling the axis brings back the level meter's popup, so the switch only turns the touch
    // area off and does not remove it.
    m_pView->OnSetXZoomEnabled(true);
    Settle();
    EXPECT_EQ(PopupsOfTap({200, 430}), (std::vector<SPopupRequest>{{66, 1, 0}}));
    EXPECT_EQ(m_pView->GetIndexOfView(&m_pView->YTouchArea), 0);
    EXPECT_EQ(m_pView->GetIndexOfView(&m_pView->XTouchArea), 1);
}

// ---------------------------------------------------------------------------
// All five

TEST_F(ChartViewsTest, NaNAndInfiniteValuesInAnySeriesDrawWithoutFault)
{
    auto* pLevel = AddView<ComponentsSLMSpectrumViewComponent>();
    auto* pLive = AddView<ComponentsRTSpectrumViewComponent>();
    auto* pDecay = AddView<ComponentsTimeSpectrumViewComponent>();
    auto* pResult = AddView<ComponentsSIResultChartViewComponent>();
    auto* pReference = AddView<ComponentsL2SpectrumForSIComponent>();
    for (ComponentsSpectrumViewComponent* pView :
         std::initializer_list<ComponentsSpectrumViewComponent*>{pLevel, pLive, pDecay, pResult, pReference})
    {
        // The window is opened to all 144 bands so that every value of the awkward rows reaches
        // the drawers, on a finite range of 0 to 100 that leaves the values as the only odd input.
        pView->BandChart.OnSetStartIndex(0);
        pView->BandChart.OnSetStopIndex(143);
        pView->BandChart.OnSetMinValue(0.0f);
        pView->BandChart.OnSetMaxValue(100.0f);
    }
    const std::vector<float> rows = Awkward();
    // The six wideband values are awkward too, so the wideband charts go through the same
    // conversions as the bands.
    const Bytes spectrum =
        SpectrumPayload(144, {rows, kInf, kNaN}, {rows, -kInf, 3.4e38f}, {rows, kNaN, -3.4e38f});
    const Bytes tolerance = TolerancePayload(144, {rows}, {rows}, {rows});
    // The list type is spelt out because the objects have different classes, from which no common
    // element type could be deduced.
    for (ParameterParameter* pRecord :
         std::initializer_list<ParameterParameter*>{Spectrum(), EwGetAutoObject(ParametersRT60_LEVEL_LIVE),
                                                    EwGetAutoObject(ParametersRT60_TIME_RESULT),
                                                    EwGetAutoObject(ParametersSI_SPECTRUM_RESULT)})
        Receive(pRecord, spectrum);
    Receive(EwGetAutoObject(ParametersRT60_LEVEL_MARKER), tolerance);
    Receive(EwGetAutoObject(ParametersSI_B2_SPECTRUM_RESULTS), tolerance);
    Settle();
    // Each view alone on top, drawn, and again with the cursor on every
    // kind of value.
    for (ComponentsSpectrumViewComponent* pView :
         std::initializer_list<ComponentsSpectrumViewComponent*>{pLevel, pLive, pDecay, pResult, pReference})
    {
        // All five views share the same bounds, so the one under test has to be brought in front
        // of the others.
        Container()->RestackTop(pView);
        // These bands hold NaN, plus infinity, minus infinity and 2147483648, and -2 marks the
        // right wideband bar, whose value is NaN. Marking a band adds the cursor drawing to each
        // of them.
        for (int32_t iCursor : {0, 1, 2, 5, -2})
        {
            pView->BandChart.OnSetCursorPos(iCursor);
            // There is nothing to compare; the test passes when every drawing returns.
            DrawOnce();
        }
    }
}

TEST_F(ChartViewsTest, Gallery)
{
    struct SShot
    {
        const char* Name;
        ComponentsSpectrumViewComponent* View;
    };
    std::vector<SShot> shots;
    std::vector<float> bars(144, kNaN), dashes(144, kNaN), line(144, kNaN);
    for (int32_t i = 0; i < 144; ++i)
    {
        bars[i] = 55.0f + 20.0f * std::sin(static_cast<float>(i) * 0.4f);
        dashes[i] = bars[i] + 8.0f;
        line[i] = bars[i] - 10.0f;
    }
    const Bytes levels = SpectrumPayload(144, {bars, 72.0f, 78.0f}, {dashes, 80.0f, 85.0f}, {line, 60.0f, 65.0f});
    // On white, where the screen texts show; one view at a time.
    auto* pGround = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
    pGround->OnSetColor(UtilsRgba(0xFFFFFFFF));
    // Grows with every view shown. The lambda below holds it by reference and hides the earlier
    // views through it, so it has to be declared first.
    std::vector<ComponentsSpectrumViewComponent*> views;
    auto show = [&](ComponentsSpectrumViewComponent* pView, ParameterParameter* pRecord, const Bytes& payload) {
        for (ComponentsSpectrumViewComponent* pOther : views)
            pOther->OnSetVisible(pOther == pView);
        // Views come back for a second shot, as the level meter does, and must not be entered
        // twice.
        if (std::find(views.begin(), views.end(), pView) == views.end())
            views.push_back(pView);
        Container()->RestackTop(pView);
        ReceiveAndSettle(pRecord, payload);
        // The drawing gives the bands their positions, which the labels need. The record then
        // arrives once more, so the view handles it with the positions known before the picture is
        // taken.
        DrawOnce();
        ReceiveAndSettle(pRecord, payload);
    };

    auto* pLevel = AddView<ComponentsSLMSpectrumViewComponent>();
    pLevel->OnSetParameter2(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X));
    pLevel->OnSetParameter3(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y));
    pLevel->OnSetParameter4(Spectrum());
    pLevel->OnSetParameter5(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES));
    Settle();
    ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y), ZoomY(20.0f, 1));
    ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES), le32(2));
    ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X), ZoomX(9, 40));
    show(pLevel, Spectrum(), levels);
    const KitPngImage thirds = Gallery("SLMSpectrumView-thirds");
    ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES), le32(4));
    ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X), ZoomX(48, 71));
    // The violation goes into a copy of the payload, so the levels used for the later shots stay
    // in range.
    show(pLevel, Spectrum(), WithRangeViolation(levels, 2));
    const KitPngImage twelfths = Gallery("SLMSpectrumView-twelfths-overload");
    EXPECT_TRUE(Differs(thirds, twelfths, EwNewRect(147, 148, 353, 235)));

    auto* pLive = AddView<ComponentsRTSpectrumViewComponent>();
    pLive->OnSetParameter3(EwGetAutoObject(ParametersRT60_LEVEL_ZOOM_PAN_Y));
    pLive->OnSetParameter5(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION));
    pLive->OnSetParameter4(EwGetAutoObject(ParametersRT60_LEVEL_LIVE));
    pLive->OnSetParameter7(EwGetAutoObject(ParametersRT60_INPUT_OVERLOAD_INDICATION));
    Settle();
    ReceiveAndSettle(EwGetAutoObject(ParametersRT60_LEVEL_ZOOM_PAN_Y), ZoomY(0.0f, 1));
    ReceiveAndSettle(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION), le32(1));
    std::vector<float> lower(144), upper(144);
    for (int32_t i = 0; i < 144; ++i)
    {
        // A repeating pattern of five bands: the lower limit runs from 35 to 43 and the upper one
        // from 65 to 73, with the middle of 50 between them, so neighbouring boxes differ in
        // position.
        lower[i] = 35.0f + static_cast<float>(i % 5) * 2.0f;
        upper[i] = lower[i] + 30.0f;
    }
    Receive(EwGetAutoObject(ParametersRT60_LEVEL_MARKER), TolerancePayload(144, {lower}, {Constant(144, 50)}, {upper}));
    show(pLive, EwGetAutoObject(ParametersRT60_LEVEL_LIVE), levels);
    Gallery("RTSpectrumView-markers");
    // This view takes the overload from its own parameter and not from the spectrum record, so the
    // same levels can stay on screen.
    ReceiveAndSettle(EwGetAutoObject(ParametersRT60_INPUT_OVERLOAD_INDICATION), le32(1));
    Gallery("RTSpectrumView-overload");

    auto* pDecay = AddView<ComponentsTimeSpectrumViewComponent>();
    pDecay->OnSetParameter3(EwGetAutoObject(ParametersRT60_TIME_ZOOM_PAN_Y));
    pDecay->OnSetParameter5(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION));
    pDecay->OnSetParameter4(EwGetAutoObject(ParametersRT60_TIME_RESULT));
    Settle();
    ReceiveAndSettle(EwGetAutoObject(ParametersRT60_TIME_ZOOM_PAN_Y), le32(3));
    std::vector<float> decays(144), edt(144);
    for (int32_t i = 0; i < 144; ++i)
    {
        // Falls from 2.4 to 0.79 seconds over 24 bands and then starts again, so within the window
        // 9 to 32 the picture has a jump between bands 23 and 24. The second series lies 0.3
        // below, and both fit the axis of 3 seconds.
        decays[i] = 2.4f - 0.07f * static_cast<float>(i % 24);
        edt[i] = decays[i] - 0.3f;
    }
    show(pDecay, EwGetAutoObject(ParametersRT60_TIME_RESULT), SpectrumPayload(144, {decays}, {edt}));
    Gallery("TimeSpectrumView-decays");

    auto* pResult = AddView<ComponentsSIResultChartViewComponent>();
    auto* pWindow = KitNew<StructsS_SPECTRUM_ZOOM_X_RESPONSE>();
    pWindow->OnSetidxStart(9);
    pWindow->OnSetidxStop(29);
    auto* pThirds = KitNew<EnumsE_RT60_SPECTRUM_OCTRES>();
    pThirds->OnSetID(1);
    pResult->OnSetParameter2(pWindow);
    pResult->OnSetParameter3(EwGetAutoObject(ParametersSI_RESULT_ZOOM_PAN_Y));
    pResult->OnSetParameter4(EwGetAutoObject(ParametersSI_SPECTRUM_RESULT));
    pResult->OnSetParameter5(pThirds);
    Settle();
    ReceiveAndSettle(EwGetAutoObject(ParametersSI_RESULT_ZOOM_PAN_Y), ZoomY(10.0f, 2));
    std::vector<float> result(144, kNaN), reference(144, kNaN);
    // Only the window's bands get values; the others stay NaN, as for bands without a result.
    for (int32_t i = 9; i <= 29; ++i)
    {
        // Adding NaN makes band 17 undefined and leaves a gap in the result while the reference
        // runs on. The rest rises from 25 to 57, inside the axis of 10 to 70.
        result[i] = 25.0f + 1.6f * static_cast<float>(i - 9) + (i == 17 ? kNaN : 0.0f);
        reference[i] = 33.0f + 1.2f * static_cast<float>(i - 9);
    }
    show(pResult, EwGetAutoObject(ParametersSI_SPECTRUM_RESULT), SpectrumPayload(144, {result}, {reference}));
    Gallery("SIResultChartView-reference");

    auto* pReference = AddView<ComponentsL2SpectrumForSIComponent>();
    pReference->OnSetParameter2(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X));
    pReference->OnSetParameter3(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_Y));
    pReference->OnSetParameter4(Spectrum());
    pReference->OnSetParameter5(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES));
    Settle();
    ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES), le32(2));
    ReceiveAndSettle(EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X), ZoomX(9, 29));
    std::vector<float> low(144), mid(144), high(144);
    for (int32_t i = 0; i < 144; ++i)
    {
        // The middle swings between 50 and 70, with 12 below it to the lower limit and 8 above it
        // to the upper one, so the two shaded parts differ in height.
        mid[i] = 60.0f + 10.0f * std::cos(static_cast<float>(i) * 0.3f);
        low[i] = mid[i] - 12.0f;
        high[i] = mid[i] + 8.0f;
    }
    Receive(EwGetAutoObject(ParametersSI_B2_SPECTRUM_RESULTS), TolerancePayload(144, {low}, {mid}, {high}));
    show(pReference, Spectrum(), levels);
    const KitPngImage shaded = Gallery("L2SpectrumForSI-reference");
    // Nothing else changes between the two shots, so a difference inside the chart comes from the
    // greyed position line.
    pReference->OnSetEnablePositionLine(false);
    Settle();
    const KitPngImage greyed = Gallery("L2SpectrumForSI-greyed");
    EXPECT_TRUE(Differs(shaded, greyed, pReference->BandChart.Bounds));
}
}  // namespace
}  // namespace components_chart_views_test
