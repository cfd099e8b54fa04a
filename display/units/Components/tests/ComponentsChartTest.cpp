// The chart base, the band chart and the wideband chart on the widget
// bench: redraws seen as the root's area to redraw, geometry as pixels of
// renders.

#include "Components/ComponentsChart.h"
#include "ChartBench.h"
#include "Components/ComponentsChartLabels.h"
#include "Components/ComponentsMultiSpectrumChart.h"
#include "Components/ComponentsWidebandValuesChart.h"
#include "Configs/ConfigsStyles.h"
#include "Utils/UtilsPopup.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace components_chart_test
{
namespace
{
using namespace charttest;

// Value-initialised, so it reads as zero in each channel. The render tests take it for a pixel
// nothing has painted, so a test that compares with it must not add a background first.
const SRgb kBlack{};

// Counts the signals of a slot it is the target of.
class CSignals : public KitObject
{
    KIT_CLASS(CSignals, KitObject, "Test::Signals")
public:
    // The sender is ignored, so signals from several sources would add up in one count.
    void On(KitObject*) { ++Count; }
    // The slot points at this object, which must outlive whatever it is connected to; the fixture
    // therefore keeps it in m_Signals.
    KitSlot Slot() { return KitSlot(this, &CSignals::On); }
    int32_t Count = 0;
};

// A popup class the bench names as the cycle-positions popup.
class CCyclesPopup : public UtilsPopup
{
    KIT_CLASS(CCyclesPopup, UtilsPopup, "Test::CyclesPopup")
};

// A provider whose record claims one valid value more than its series hold.
class CClaimingProvider : public ComponentsSpectrumDataProvider
{
    KIT_CLASS(CClaimingProvider, ComponentsSpectrumDataProvider, "Test::ClaimingProvider")
public:
    // The series keep their real length and the count alone is one too high, so a chart that
    // trusted the count would read one entry past the end.
    int32_t NumValidValues() override { return GetNoOfData() + 1; }
};

// Tests build a chart with BandChart, change one thing, let it take effect with Settle or RunFor,
// then either ask Redrawn whether a redraw became due or call Render and read pixels. The three
// references keep the signal counter, the popup and the manager alive for the whole test.
class ComponentsChartTest : public ChartBench
{
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, so the bench exists for as long as the
        // manager is used.
        ChartBench::SetUp();
        m_Signals = KitNew<CSignals>();
        m_Manager = EwGetAutoObject(UtilsPopupManager_MF_TA);
    }
    void TearDown() override
    {
        // This class pointer is global and one test sets it. Left in place, it would make
        // CCyclesPopup the cycle-positions popup for the tests that run after it.
        ComponentsCyclesPositionsPopupClass = nullptr;
        m_Manager->OnSetcurrentPopup(nullptr);
        ChartBench::TearDown();
    }

    // Whether the root has anything to redraw; forgets it.
    bool Redrawn()
    {
        // Read before the update, because the update clears it. A second call straight after gives
        // false, so tests also call this as a plain statement to drop redraws caused by their own
        // setup.
        const bool bDue = Root()->DoesNeedUpdate();
        Root()->UpdateGE20(nullptr);
        return bDue;
    }
    // The measurement screens' popup manager with a popup of the class as
    // its current one; the popup itself is not shown, the charts only ask
    // the manager.
    void OpenPopup(const KitClass* pClass)
    {
        auto* pData = KitNew<UtilsPopupData>();
        pData->PopupClass = pClass;
        // The object is made from the class passed in, so the result is cast back. For a class not
        // derived from UtilsPopup the cast is null, and the assertion ends this helper before the
        // manager gets a popup.
        m_Popup = EwCastObject<UtilsPopup>(EwNewObjectIndirect(pClass, 0));
        ASSERT_NE(m_Popup, nullptr);
        m_Popup->OnSetPopupData(pData);
        m_Manager->OnSetcurrentPopup(m_Popup);
        // Whatever the change of popup itself makes due is worked off and forgotten here, so the
        // next Redrawn speaks for the step under test alone.
        Settle();
        Redrawn();
    }
    // The spectrum record with every bar and dash at the levels.
    void ReceiveLevels(float fBar, float fDash, float fWb1 = kNaN, float fWb2 = kNaN, uint32_t u32Valid = 144)
    {
        // Each wideband dash stands 30 above its bar: a bar of 50 gets a dash of 80. With the
        // default NaN the sum stays NaN, so neither bar nor dash has a value.
        Receive(Spectrum(), SpectrumPayload(u32Valid, {Constant(144, fBar), fWb1, fWb2},
                                            {Constant(144, fDash), fWb1 + 30, fWb2 + 30}));
    }
    // Sets everything a band chart needs to draw: style, both drawers, provider and a range of 0
    // to 100. In the usual bounds of 400 pixels height that makes 4 pixels per unit, the figure
    // behind the pixel rows in the tests. The closing Settle lets the scale be worked out before a
    // test reads it.
    ComponentsMultiSpectrumChart* BandChart(KitRect bounds, ComponentsChartDataProvider* pProvider)
    {
        auto* pChart = AddWidget<ComponentsMultiSpectrumChart>(bounds);
        pChart->OnSetAppearance(EwGetAutoObject(ConfigsBarDashChartSpectrumConfig));
        pChart->OnSetChartDrawer1(KitNew<ComponentsBarChartDrawer>());
        pChart->OnSetChartDrawer2(KitNew<ComponentsDashChartDrawer>());
        pChart->OnSetDataProvider(pProvider);
        pChart->OnSetMinValue(0.0f);
        pChart->OnSetMaxValue(100.0f);
        Settle();
        return pChart;
    }

    // Whether a pixel of the area in the last render is not black.
    bool Drawn(KitRect area) const
    {
        // Point2 is exclusive in both directions, so the rectangle of a chart can be passed as it
        // is, and an empty rectangle counts as not drawn.
        for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
            for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
                if (Rgb(x, y) != kBlack)
                    return true;
        return false;
    }

    KitRef<CSignals> m_Signals;
    KitRef<UtilsPopup> m_Popup;
    // The shared manager lives only while someone holds it.
    KitRef<UtilsPopupManagerClass> m_Manager;
};

TEST_F(ComponentsChartTest, UnderAPopupNotificationsWithin75MsGiveOneRedraw75MsAfterTheFirst)
{
    auto* pProvider = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
    BandChart(EwNewRect(0, 100, 480, 500), pProvider);
    OpenPopup(UtilsPopup::Class());

    // Time zero of the test. The times in the messages add up the RunFor calls: 40 + 30 = 70 ms is
    // still inside the wait and 10 ms more is past it.
    ReceiveLevels(50, 60);
    Settle();
    EXPECT_FALSE(Redrawn());
    RunFor(40);
    ReceiveLevels(55, 65);
    RunFor(30);
    EXPECT_FALSE(Redrawn()) << "70 ms after the first";
    RunFor(10);
    EXPECT_TRUE(Redrawn()) << "80 ms after the first";
    // Had the second notification at 40 ms started a wait of its own, a redraw would fall due at
    // 115 ms, inside these 100 ms. The one redraw has to cover both records.
    RunFor(100);
    EXPECT_FALSE(Redrawn()) << "the second notification did not wait again";
}

TEST_F(ComponentsChartTest, WithoutAPopupOrUnderTheCyclePositionsOneEachNotificationRedrawsInItsPass)
{
    auto* pProvider = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
    BandChart(EwNewRect(0, 100, 480, 500), pProvider);
    Redrawn();
    for (int32_t i = 0; i < 2; ++i)
    {
        // The level differs on each pass, 50 and then 51, so the second record is a real change
        // and not a repeat.
        ReceiveLevels(50.0f + static_cast<float>(i), 60);
        Settle();
        EXPECT_TRUE(Redrawn()) << i;
    }

    // The charts recognise this popup by its class, so the class has to be named before the
    // notification arrives. The same steps with a plain UtilsPopup would hold the redraw back for
    // 75 ms.
    ComponentsCyclesPositionsPopupClass = CCyclesPopup::Class();
    OpenPopup(CCyclesPopup::Class());
    ReceiveLevels(70, 60);
    Settle();
    EXPECT_TRUE(Redrawn());
}

TEST_F(ComponentsChartTest, AnotherProviderTakesTheObservationAlong)
{
    // Both providers are built on the same record, so receiving it could not tell them apart. The
    // test calls dataUpdated on one provider at a time instead.
    auto* pOld = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
    auto* pNew = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
    auto* pChart = BandChart(EwNewRect(0, 100, 480, 500), pOld);
    Redrawn();
    pChart->OnSetDataProvider(pNew);
    Settle();
    EXPECT_FALSE(Redrawn()) << "attaching alone does not redraw";
    pOld->dataUpdated(pOld);
    Settle();
    EXPECT_FALSE(Redrawn());
    pNew->dataUpdated(pNew);
    Settle();
    EXPECT_TRUE(Redrawn());
    // The drawers hold a provider of their own, so the chart has to hand the new one on; otherwise
    // it would observe one provider and draw from the other.
    EXPECT_EQ(pChart->ChartDrawer1->DataProvider.Get(), pNew);
}

TEST_F(ComponentsChartTest, TheBackgroundRedrawsAtOnceEvenUnderAPopup)
{
    auto* pChart = BandChart(EwNewRect(0, 100, 480, 500), NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    pChart->OnSetBackgroundDataProvider(NewProvider<ComponentsSpectrumToleranceDataProvider>(Tolerance()));
    OpenPopup(UtilsPopup::Class());
    Receive(Tolerance(), TolerancePayload(144, {Constant(144, 10)}, {}, {Constant(144, 20)}));
    // No RunFor follows, so a redraw held back by the 75 ms wait would not be due yet and the
    // check would fail.
    Settle();
    EXPECT_TRUE(Redrawn());
}

TEST_F(ComponentsChartTest, OnlyAChangedRangeRedraws)
{
    auto* pChart = BandChart(EwNewRect(0, 100, 480, 500), NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    Redrawn();
    // BandChart has already set these two values, so both calls repeat what the chart holds.
    pChart->OnSetMaxValue(100.0f);
    pChart->OnSetMinValue(0.0f);
    Settle();
    EXPECT_FALSE(Redrawn());
    pChart->OnSetMaxValue(120.0f);
    Settle();
    EXPECT_TRUE(Redrawn());
    // NaN compares unequal to itself, so a setter with a plain inequality test would see a change
    // on every call. The first call is a real change and its redraw is dropped; the second must
    // ask for nothing.
    pChart->OnSetMinValue(kNaN);
    Redrawn();
    pChart->OnSetMinValue(kNaN);
    EXPECT_FALSE(Redrawn()) << "NaN again is no change";
}

TEST_F(ComponentsChartTest, TheScaleIsTheHeightLessTwiceTheYPaddingOverTheRange)
{
    // Held for the whole test, since between two cases no chart refers to it. Unequal paddings, 3
    // and 10, show up a mix-up of the two axes.
    const KitRef<ConfigsChartConfig> padded = KitNew<ConfigsChartConfig>();
    padded->PaddingX = 3;
    padded->PaddingY = 10;
    enum EStyle
    {
        SPECTRUM,
        PADDED,
        DEFAULT
    };
    struct SCase
    {
        EStyle Style;
        float Min, Max;
        float PixelPerValue;
        KitPoint Origin, Size;
    };
    // For the bounds 10..490 by 100..500 the padded case gives the origin (10 + 3, 100 + 10), the
    // size 480 - 6 by 400 - 20, and 380 / 100 = 3.8 pixels per unit. A minimum above the maximum
    // turns the scale negative: 400 / (0 - 100) = -4.
    const SCase aCases[] = {
        {SPECTRUM, 0, 100, 4.0f, {15, 100}, {470, 400}},  {SPECTRUM, 20, 120, 4.0f, {15, 100}, {470, 400}},
        {SPECTRUM, 100, 0, -4.0f, {15, 100}, {470, 400}}, {PADDED, -50, 50, 3.8f, {13, 110}, {474, 380}},
        {DEFAULT, 0, 200, 2.0f, {10, 100}, {480, 400}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Min << ".." << c.Max << " py " << c.PixelPerValue);
        // Shared styles live while a widget holds them: asked for anew.
        ComponentsWidgetConfig* pStyle =
            c.Style == PADDED ? padded.get()
            : c.Style == SPECTRUM
                ? static_cast<ComponentsWidgetConfig*>(EwGetAutoObject(ConfigsBarDashChartSpectrumConfig))
                : EwGetAutoObject(ConfigsChartDefaultConfig);
        auto* pChart = AddWidget<ComponentsMultiSpectrumChart>(EwNewRect(10, 100, 490, 500));
        pChart->OnSetAppearance(pStyle);
        pChart->OnSetMinValue(c.Min);
        pChart->OnSetMaxValue(c.Max);
        Settle();
        EXPECT_FLOAT_EQ(pChart->PixelPerValue, c.PixelPerValue);
        EXPECT_EQ(pChart->DrawingOrigin, c.Origin);
        EXPECT_EQ(pChart->DrawingSize, c.Size);
        // An empty range keeps the scale it had.
        pChart->OnSetMaxValue(c.Min);
        Settle();
        // With both bounds equal the range is zero and cannot be divided by, so the last usable
        // scale has to stay.
        EXPECT_FLOAT_EQ(pChart->PixelPerValue, c.PixelPerValue);
        // Takes the chart out again so that each case starts from a container without the earlier
        // charts.
        Container()->Remove(pChart);
    }
}

TEST_F(ComponentsChartTest, AHeightAboveTheBottomReadsAsAValueInStepsOfTheResolution)
{
    // 4 pixels per unit, steps of 5 units: 20 pixels a step, halves up.
    auto* pChart = BandChart(EwNewRect(0, 100, 480, 500), NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    const struct
    {
        int32_t Pos;
        float Value;
    } aCases[] = {{0, 0}, {9, 0}, {10, 5}, {29, 5}, {30, 10}, {200, 50}, {400, 100}, {-10, 0}, {-11, -5}};
    // The position is divided by the step height and rounded with halves going up, also below
    // zero: 29 / 20 = 1.45 gives step 1 and value 5, -10 / 20 = -0.5 gives 0, and -11 / 20 = -0.55
    // gives step -1 and value -5.
    for (const auto& c : aCases)
        EXPECT_FLOAT_EQ(pChart->getValueFromPos(c.Pos), c.Value) << c.Pos;
    // Steps of 1 unit are 4 pixels high, so 9 / 4 = 2.25 reads as 2 and 10 / 4 = 2.5 reads as 3.
    pChart->OnSetMinResolution(1.0f);
    EXPECT_FLOAT_EQ(pChart->getValueFromPos(9), 2.0f);
    EXPECT_FLOAT_EQ(pChart->getValueFromPos(10), 3.0f);
}

TEST_F(ComponentsChartTest, BadRangesLeaveAFiniteScaleAndDrawWithoutHarm)
{
    ReceiveLevels(50, 60);
    auto* pChart = BandChart(EwNewRect(0, 100, 480, 500), NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    // In the third pair each bound is finite, but their difference of 6e38 is beyond the largest
    // float of about 3.4e38 and becomes infinite. One chart takes all pairs in turn, so a scale
    // spoilt by one of them would carry over to the next.
    const float aBad[][2] = {{kNaN, 100}, {0, kNaN}, {-3e38f, 3e38f}, {0, std::numeric_limits<float>::infinity()}};
    for (const auto& range : aBad)
    {
        SCOPED_TRACE(testing::Message() << range[0] << ".." << range[1]);
        pChart->OnSetMinValue(range[0]);
        pChart->OnSetMaxValue(range[1]);
        Settle();
        EXPECT_TRUE(std::isfinite(pChart->PixelPerValue));
        // Nothing is compared here; the case passes when drawing with this range returns.
        Render();
    }
}

TEST_F(ComponentsChartTest, BandsAreDrawnInTheWindowAndPositionsFollowTheLastDrawing)
{
    ReceiveLevels(50, 75);
    auto* pChart = BandChart(EwNewRect(0, 100, 480, 500), NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    // Before any drawing no index has a position.
    for (int32_t i : {9, 20, 32})
        EXPECT_LE(pChart->getXPosFromIndex(i), 0) << i;
    // Band 12 is the fourth of the window that starts at 9, so the marked band below is k = 3,
    // centred at 14 + 3 * 19 = 71.
    pChart->OnSetCursorPos(12);
    Render();
    // 24 bands of 19 pixels from x 5: band k centred at 14 + 19 k, its bar
    // 8 pixels either side (spacing 1 of the drawers), 0 to 50 from the
    // bottom at 4 pixels per unit.
    const SRgb bar = ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars);
    const SRgb amber = RgbOf(UtilsRgba(0xF4AC2FFF));
    // These hold only after Render, because the drawing is what gives the bands their positions.
    // The width of 470 between the paddings, divided by 24 bands, is cut to 19 pixels. The indices
    // 8 and 33, just outside the window, answer 0.
    EXPECT_EQ(pChart->getXPosFromIndex(9), 14);
    EXPECT_EQ(pChart->getXPosFromIndex(32), 14 + 23 * 19);
    EXPECT_EQ(pChart->getXPosFromIndex(33), 0);
    EXPECT_EQ(pChart->getXPosFromIndex(8), 0);
    EXPECT_EQ(Rgb(7, 450), bar);
    EXPECT_EQ(Rgb(20, 450), bar);
    // The top of a bar of 50 lies at 500 - 50 * 4 = 300. The rows on either side are tested, which
    // leaves room for the edge row itself.
    EXPECT_EQ(Rgb(7, 301), bar);
    EXPECT_EQ(Rgb(7, 299), kBlack);
    EXPECT_EQ(Rgb(4, 450), kBlack) << "the padding";
    // The dash of 75 around y 500 - 300, the cursor band's bar amber.
    EXPECT_EQ(Rgb(14, 200), amber);
    EXPECT_EQ(Rgb(14 + 3 * 19, 450), amber);
    // Row 110 stands for a level of 97.5, above both the bar and the dash, so only the cursor line
    // can colour it. The next band at the same row stays black.
    EXPECT_EQ(Rgb(14 + 3 * 19, 110), amber) << "the cursor line";
    EXPECT_EQ(Rgb(14 + 4 * 19, 110), kBlack);
    EXPECT_EQ(Rgb(14 + 3 * 19, 99), kBlack) << "nothing above the chart";
    EXPECT_EQ(Rgb(14 + 3 * 19, 500), kBlack) << "nor below it";
}

TEST_F(ComponentsChartTest, ACursorFarOutsideTheWindowMarksNoBand)
{
    // NaN dashes keep amber out of the picture, so an amber pixel could only come from a marked
    // band.
    ReceiveLevels(50, kNaN);
    auto* pChart = BandChart(EwNewRect(0, 100, 480, 500), NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    const SRgb bar = ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars);
    // 8 and 33 lie one step outside the window 9 to 32. The two extremes are there for the
    // arithmetic: INT_MIN less the start index 9 does not fit into an int32_t.
    for (int32_t iCursor : {INT_MIN, INT_MAX, 8, 33})
    {
        SCOPED_TRACE(iCursor);
        pChart->OnSetCursorPos(iCursor);
        Render();
        for (int32_t k = 0; k < 24; ++k)
            EXPECT_EQ(Rgb(14 + 19 * k, 450), bar) << k;
        EXPECT_EQ(Rgb(14, 110), kBlack);
    }
}

TEST_F(ComponentsChartTest, ACursorChangeRedrawsAndTheSamePositionDoesNot)
{
    auto* pChart = BandChart(EwNewRect(0, 100, 480, 500), NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    auto* pPosition = KitNew<ParameterTypeInt32>();
    const KitRef<ParameterTypeInt32> keep = pPosition;
    pChart->OnSetParameter(pPosition);
    Settle();
    Redrawn();
    // The value is set on the parameter and not on the chart, so this also covers the way from the
    // observed parameter to CursorPos, which takes until the next Settle.
    pPosition->OnSetValue(14);
    Settle();
    EXPECT_EQ(pChart->CursorPos, 14);
    EXPECT_TRUE(Redrawn());
    pChart->OnSetCursorPos(14);
    Settle();
    EXPECT_FALSE(Redrawn());
}

TEST_F(ComponentsChartTest, AWindowOfOneIndexDrawsOnlyTheChildrenAndPostsNothing)
{
    ReceiveLevels(50, 60);
    auto* pChart = BandChart(EwNewRect(0, 100, 480, 500), NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    // Connected before the window changes and before anything is drawn, so the two counted signals
    // are those of the setters: 9..32 to 20..32, then to 20..20.
    pChart->OnSetArrayFilled(m_Signals->Slot());
    pChart->OnSetStartIndex(20);
    pChart->OnSetStopIndex(20);
    EXPECT_EQ(m_Signals->Count, 2) << "each change at once";
    Render();
    Settle();
    EXPECT_EQ(m_Signals->Count, 2);
    // A single band over the 470 pixels from x 5 would be centred at 240, so a bar drawn after all
    // would show here.
    EXPECT_EQ(Rgb(240, 450), kBlack);
}

TEST_F(ComponentsChartTest, AChangedWindowSignalsAtOnceAndOnceMoreAfterTheNextDrawing)
{
    ReceiveLevels(50, 60);
    auto* pChart = BandChart(EwNewRect(0, 100, 480, 500), NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
    pChart->OnSetArrayFilled(m_Signals->Slot());
    pChart->OnSetStartIndex(10);
    EXPECT_EQ(m_Signals->Count, 1);
    Settle();
    EXPECT_EQ(m_Signals->Count, 1) << "nothing posted before the drawing";
    Render();
    // The second signal is posted during the drawing and delivered by this Settle; counting
    // straight after Render would be too early.
    Settle();
    EXPECT_EQ(m_Signals->Count, 2);
    Render();
    Settle();
    EXPECT_EQ(m_Signals->Count, 2) << "a drawing of the same window";
    // Setting the index it already has is no change, so neither the immediate signal nor a later
    // one may come.
    pChart->OnSetStartIndex(10);
    EXPECT_EQ(m_Signals->Count, 2);
}

TEST_F(ComponentsChartTest, ARecordClaimingMoreValuesThanItHoldsDrawsOnlyTheBackground)
{
    auto* pChart = BandChart(EwNewRect(0, 100, 480, 500), NewProvider<CClaimingProvider>(Spectrum()));
    pChart->OnSetBackgroundChartDrawer(KitNew<ComponentsBarChartDrawer>());
    pChart->OnSetBackgroundDataProvider(NewProvider<ComponentsSpectrumToleranceDataProvider>(Tolerance()));
    // No band has this index, so no cursor line or swapped colour disturbs the pixels read below.
    pChart->OnSetCursorPos(-1);
    ReceiveLevels(50, 60);
    Receive(Tolerance(), TolerancePayload(144, {Constant(144, 20)}, {}, {}));
    Settle();
    Render();
    // At 4 pixels per unit the background's bar of 20 ends at y 420. Row 350 would lie inside a
    // foreground bar of 50, which reaches up to 300, and row 260 is where a dash of 60 would be.
    EXPECT_EQ(Rgb(14, 450), ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars)) << "the background's bar of 20";
    EXPECT_EQ(Rgb(14, 350), kBlack) << "no bar of 50";
    EXPECT_EQ(Rgb(14, 260), kBlack) << "no dash";
}

TEST_F(ComponentsChartTest, SettingTheScaleFromOutsideHalts)
{
    auto* pChart = AddWidget<ComponentsMultiSpectrumChart>(EwNewRect(0, 100, 480, 500));
    // A death test runs its statement in a child process, so the chart here is untouched and can
    // serve the second check. The texts are matched against what the setter prints before it halts
    // and have to change along with it.
    EXPECT_DEATH(pChart->OnSetPixelPerValue(2.0f), "Cannot set PixelPerValue manually");
    EXPECT_DEATH(pChart->OnSetDrawingSize(KitPoint{1, 1}), "Cannot set BoundSize manually");
}

// The wideband chart as the spectrum views place it: 30 pixels wide.
class ComponentsWidebandChartTest : public ComponentsChartTest
{
protected:
    // The 30 pixels hold two bars of 12 with 6 between them, at x 100..111 and 118..129. They
    // start at the chart's own edge, although the same style gives the band chart a padding of 5
    // pixels.
    ComponentsWidebandValuesChart* Wideband(float fMin, float fMax)
    {
        auto* pChart = AddWidget<ComponentsWidebandValuesChart>(EwNewRect(100, 100, 130, 300));
        pChart->OnSetAppearance(EwGetAutoObject(ConfigsBarDashChartSpectrumConfig));
        pChart->OnSetDataProvider(NewProvider<ComponentsSpectrumDataProvider>(Spectrum()));
        pChart->OnSetMinValue(fMin);
        pChart->OnSetMaxValue(fMax);
        Settle();
        return pChart;
    }
};

TEST_F(ComponentsWidebandChartTest, BarsAndDashesStandSideBySideAndTheCursorMarksOne)
{
    // 200 pixels for 0..100: bars up to 50 end at y 200, dashes of 80
    // around y 140.
    ReceiveLevels(0, 0, 50, 50);
    auto* pChart = Wideband(0, 100);
    const SRgb bar = ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars);
    const SRgb amber = RgbOf(UtilsRgba(0xF4AC2FFF));
    struct SCase
    {
        int32_t Cursor;
        int32_t Selected;  // -1 none
    };
    // The wideband bars have negative cursor positions counted backwards: -1 is the left bar and
    // -2 the right one. Zero and above belong to bands and mark nothing here, and neither do the
    // two extremes.
    for (const SCase& c :
         {SCase{-2, 1}, SCase{-1, 0}, SCase{0, -1}, SCase{5, -1}, SCase{INT_MIN, -1}, SCase{INT_MAX, -1}})
    {
        SCOPED_TRACE(c.Cursor);
        pChart->OnSetCursorPos(c.Cursor);
        Render();
        const int32_t aLeft[2] = {100, 118};
        for (int32_t j = 0; j < 2; ++j)
        {
            SCOPED_TRACE(j);
            const int32_t x = aLeft[j];
            const bool bSelected = j == c.Selected;
            // Marking a bar swaps its two colours: the bar turns amber and its dash takes the bar
            // colour, so the two can still be told apart.
            EXPECT_EQ(Rgb(x, 250), bSelected ? amber : bar);
            EXPECT_EQ(Rgb(x + 11, 200), bSelected ? amber : bar);
            EXPECT_EQ(Rgb(x + 11, 199), kBlack);
            EXPECT_EQ(Rgb(x, 139), bSelected ? bar : amber) << "the dash";
            EXPECT_EQ(Rgb(x, 141), bSelected ? bar : amber);
            EXPECT_EQ(Rgb(x, 142), kBlack);
            // The cursor line at the bar's centre, over the whole height.
            EXPECT_EQ(Rgb(x + 5, 110), bSelected ? amber : kBlack);
            EXPECT_EQ(Rgb(x + 6, 110), bSelected ? amber : kBlack);
            EXPECT_EQ(Rgb(x + 7, 110), kBlack);
            EXPECT_EQ(Rgb(x + 4, 110), kBlack);
        }
        // Rows 99 and 300 are the first ones outside the chart, at the x of the left and of the
        // right cursor line.
        EXPECT_EQ(Rgb(105, 99), kBlack) << "the cursor line stays inside the chart";
        EXPECT_EQ(Rgb(123, 300), kBlack);
        EXPECT_EQ(Rgb(112, 250), kBlack) << "the spacing";
        EXPECT_EQ(Rgb(117, 250), kBlack);
    }
}

TEST_F(ComponentsWidebandChartTest, UndefinedAndOutOfRangeValuesDrawNoBar)
{
    // With the range 0 to 200 the first value is exactly the maximum, which already counts as out
    // of range; the 199 at the end of the test is still drawn.
    const float aNoBar[] = {200.0f, 1e30f, kNaN, ComponentsChartDataProvider::NO_VALUE};
    for (float f : aNoBar)
    {
        SCOPED_TRACE(f);
        // The right-hand pair is a plain 150 in each case, which shows that one unusable value
        // does not take its neighbour with it.
        Receive(Spectrum(), SpectrumPayload(144, {{}, f, 150}, {{}, f, 150}));
        auto* pChart = Wideband(0, 200);
        Render();
        EXPECT_FALSE(Drawn(EwNewRect(100, 100, 112, 300))) << "left: no bar, no dash";
        EXPECT_EQ(Rgb(118, 200), ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars)) << "right: 150 drawn";
        Container()->Remove(pChart);
    }
    Receive(Spectrum(), SpectrumPayload(144, {{}, 199.0f, 199.0f}));
    Wideband(0, 200);
    Render();
    // One pixel per unit puts the top of a bar of 199 at y 101, so row 102 is just inside it.
    EXPECT_EQ(Rgb(100, 102), ColorOf(&UtilsColorsHelperClass::OnGetColorRTABars)) << "just below 200";
}

TEST_F(ComponentsWidebandChartTest, BeforeARangeIsSetNothingIsDrawn)
{
    ReceiveLevels(0, 0, 50, 50);
    // Equal bounds stand for a range not set yet. The values received are valid, so an empty
    // picture is due to the range alone.
    Wideband(0, 0);
    Render();
    EXPECT_FALSE(Drawn(EwNewRect(100, 100, 130, 300)));
}

TEST_F(ComponentsChartTest, Gallery)
{
    // The screen's background, so that the labels' text shows.
    AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT))->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    // The bars swing between 30 and 80 and the dashes lie 8 above them, so every value stays
    // inside the range of 0 to 100.
    std::vector<float> bars(144), dashes(144);
    for (int32_t i = 0; i < 144; ++i)
    {
        bars[i] = 55.0f + 25.0f * std::sin(static_cast<float>(i) * 0.35f);
        dashes[i] = bars[i] + 8.0f;
    }
    Receive(Spectrum(), SpectrumPayload(144, {bars, 72, 68}, {dashes, 80, 76}));
    auto* pProvider = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
    auto* pChart = BandChart(EwNewRect(40, 100, 420, 500), pProvider);
    pChart->OnSetCursorPos(20);
    auto* pWideband = AddWidget<ComponentsWidebandValuesChart>(EwNewRect(430, 100, 460, 500));
    pWideband->OnSetAppearance(EwGetAutoObject(ConfigsBarDashChartSpectrumConfig));
    pWideband->OnSetDataProvider(pProvider);
    pWideband->OnSetMinValue(0);
    pWideband->OnSetMaxValue(100);
    pWideband->OnSetCursorPos(20);
    Settle();
    // The labels below are placed by getXPosFromIndex, which has no positions to give until the
    // chart has been drawn once.
    Render();
    static constexpr float kafHz[] = {31.5f, 63, 125, 250, 500, 1000, 2000, 4000};
    for (int32_t k = 0; k < 8; ++k)
    {
        auto* pX = AddWidget<ComponentsXLabel>(EwNewRect(0, 100, 60, 560));
        // Every third band from 9 to 30 gets a label, 60 pixels wide and centred on the band. The
        // bounds given when the label was created are only a start.
        const int32_t x = pChart->getXPosFromIndex(9 + 3 * k);
        pX->OnSetBounds(EwNewRect(x - 30, 100, x + 30, 560));
        pX->OnSetLabelVal(kafHz[k]);
    }
    for (int32_t iLevel = 0; iLevel <= 100; iLevel += 20)
    {
        // The band chart's scale worked backwards: level 0 lies at y 500 and level 100 at y 100.
        const int32_t y = 500 - 4 * iLevel;
        auto* pY = AddWidget<ComponentsYLabel>(EwNewRect(0, y - 15, 420, y + 15));
        pY->OnSetString(KitString(std::to_string(iLevel).c_str()));
    }
    // Labels behind the data, as the spectrum views stack them.
    Container()->RestackTop(pChart);
    Container()->RestackTop(pWideband);
    Settle();
    const KitPngImage plain = Gallery("MultiSpectrumChart-cursor-band");
    // Position -2 marks the right wideband bar and lies outside the band window, so the band chart
    // loses its marked band while the wideband chart gains one.
    pWideband->OnSetCursorPos(-2);
    pChart->OnSetCursorPos(-2);
    Settle();
    const KitPngImage wide = Gallery("MultiSpectrumChart-cursor-wideband");
    EXPECT_TRUE(Differs(plain, wide, EwNewRect(40, 100, 460, 500)));
}
}  // namespace
}  // namespace components_chart_test
