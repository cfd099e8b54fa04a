// The providers between the chart records and the drawers: what each
// answers with and without a record, clearing, attaching, and the misuse
// that halts.
#include "ChartBench.h"

#include <gtest/gtest.h>

#include <functional>

namespace components_chart_data_provider_test
{
namespace
{
using namespace charttest;

// Sends spectrum, tolerance and time-chart payloads into their records and reads them back through
// the attached providers. A provider keeps no copy: what is received after attaching shows through
// it without attaching again. Two answers stand for a missing number. kNoValue means the question
// has no place in the record, or there is no record; NaN means the place exists but is undefined.
// The misuse cases run apart from the fixture, since they end their process.
constexpr float kNoValue = 2147483648.0f;

class CCounter : public KitObject
{
    KIT_CLASS(CCounter, KitObject, "Test::ProviderCounter")
public:
    // Ignores the sender: the count tells how often observers were told, not by whom.
    void Run(KitObject*) { ++iRuns; }
    int32_t iRuns = 0;
};

using ComponentsChartDataProviderTest = ChartBench;

TEST_F(ComponentsChartDataProviderTest, ProvidersWithoutRecordHaveNothingToGive)
{
    const KitRef<ComponentsChartDataProvider> aProviders[] = {KitNew<ComponentsSpectrumDataProvider>(),
                                                              KitNew<ComponentsSpectrumToleranceDataProvider>(),
                                                              KitNew<ComponentsTimelineDataProvider>()};
    for (const auto& provider : aProviders)
    {
        SCOPED_TRACE(provider->GetClass()->TypeName);
        // Without a record the size is -1 but the valid count 0, so a caller cannot test both for
        // absence in the same way.
        EXPECT_EQ(provider->GetNoOfData(), -1);
        EXPECT_EQ(provider->NumValidValues(), 0);
        EXPECT_EQ(provider->GetFloatData(0, 0), kNoValue);
    }
    // The time-line provider is left out on purpose: it has no wideband values and halts on GetWb,
    // as the misuse cases below show.
    EXPECT_EQ(aProviders[0]->GetWb(0, 0), kNoValue);
    EXPECT_EQ(aProviders[1]->GetWb(0, 0), kNoValue);
}

TEST_F(ComponentsChartDataProviderTest, EachProviderAnswersFromItsRecordsSeries)
{
    // A spectrum or tolerance payload takes the valid count, then three series, given as their
    // values and two wideband values. Rows that are not given arrive as NaN.
    Receive(Spectrum(), SpectrumPayload(31, {{1, 2}, 10, 11}, {{3, 4}, 20, 21}, {{5, 6}, 30, 31}));
    Receive(Tolerance(), TolerancePayload(121, {{7}, 40, 41}, {{8}, 50, 51}, {{9}, 60, 61}));
    Receive(Timeline(), TimelinePayload({70, 71}, {80, 81}));
    auto* pSpectrum = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
    auto* pTolerance = NewProvider<ComponentsSpectrumToleranceDataProvider>(Tolerance());
    auto* pTimeline = NewProvider<ComponentsTimelineDataProvider>(Timeline());

    struct SCase
    {
        ComponentsChartDataProvider* Provider;
        int32_t Series;
        int32_t Index;
        float Expected;
    };
    // Spectrum and tolerance have three series of 144 rows, the time chart two of 390. Index 143
    // is thus a real but undefined row and gives NaN, while 144, series 3 and negative numbers
    // give kNoValue.
    const SCase aCases[] = {
        {pSpectrum, 0, 1, 2},          {pSpectrum, 1, 0, 3},          {pSpectrum, 2, 1, 6},
        {pSpectrum, 0, 143, kNaN},     {pSpectrum, 0, 144, kNoValue}, {pSpectrum, 3, 0, kNoValue},
        {pSpectrum, -1, 0, kNoValue},  {pSpectrum, 0, -1, kNoValue},  {pTolerance, 0, 0, 7},
        {pTolerance, 1, 0, 8},         {pTolerance, 2, 0, 9},         {pTolerance, 2, 144, kNoValue},
        {pTimeline, 0, 1, 71},         {pTimeline, 1, 0, 80},         {pTimeline, 1, 389, kNaN},
        {pTimeline, 0, 390, kNoValue}, {pTimeline, 2, 0, kNoValue},
    };
    for (const SCase& c : aCases)
    {
        const float f = c.Provider->GetFloatData(c.Series, c.Index);
        // NaN is not equal even to itself, so EXPECT_EQ could never pass for it.
        if (std::isnan(c.Expected))
            EXPECT_TRUE(std::isnan(f)) << c.Provider->GetClass()->TypeName << " " << c.Series << "/" << c.Index;
        else
            EXPECT_EQ(f, c.Expected) << c.Provider->GetClass()->TypeName << " " << c.Series << "/" << c.Index;
    }

    // The size is that of the record, 144 however few bands are valid. The time chart has no
    // separate valid count and gives 390 for both.
    EXPECT_EQ(pSpectrum->GetNoOfData(), 144);
    EXPECT_EQ(pSpectrum->NumValidValues(), 31);
    EXPECT_EQ(pTolerance->GetNoOfData(), 144);
    EXPECT_EQ(pTolerance->NumValidValues(), 121);
    EXPECT_EQ(pTimeline->GetNoOfData(), 390);
    EXPECT_EQ(pTimeline->NumValidValues(), 390);

    // Any non-zero "which" is the second wideband value.
    EXPECT_EQ(pSpectrum->GetWb(1, 5), 21);
    EXPECT_EQ(pSpectrum->GetWb(2, 0), 30);
    EXPECT_EQ(pSpectrum->GetWb(3, 0), kNoValue);
    // A tolerance band has its wideband values only on the middle limit,
    // asked for as series 0.
    EXPECT_EQ(pTolerance->GetWb(0, 0), 50);
    EXPECT_EQ(pTolerance->GetWb(0, 1), 51);
    EXPECT_EQ(pTolerance->GetWb(1, 0), kNoValue);
}

TEST_F(ComponentsChartDataProviderTest, AValidBandCountBeyondTheRowsIsNone)
{
    auto* pSpectrum = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
    auto* pTolerance = NewProvider<ComponentsSpectrumToleranceDataProvider>(Tolerance());
    // 144 is the highest count taken as it is. 145 becomes 0 and is not cut to 144, and so do
    // 0xFFFFFFFF and 0x80000000, which would be negative as int32_t.
    for (const auto& [u32Sent, iValid] :
         {std::pair<uint32_t, int32_t>{144, 144}, {0, 0}, {145, 0}, {0xFFFFFFFF, 0}, {0x80000000, 0}})
    {
        Receive(Spectrum(), SpectrumPayload(u32Sent, {}));
        Receive(Tolerance(), TolerancePayload(u32Sent, {}, {}, {}));
        EXPECT_EQ(pSpectrum->NumValidValues(), iValid) << u32Sent;
        EXPECT_EQ(pTolerance->NumValidValues(), iValid) << u32Sent;
    }
}

TEST_F(ComponentsChartDataProviderTest, ATimeChartAnswersOnlyWithBothLines)
{
    // Built by hand to get a record with one line, so that the answers before and after the second
    // line arrives can be compared.
    const KitRef<StructsS_XT_CHART> record = KitNew<StructsS_XT_CHART>();
    record->OnSetLine1(KitNew<StructsS_XT_CHART_LINE>());
    record->Line1->SetFloatData(0, 12.5f);
    auto* pTimeline = NewProvider<ComponentsTimelineDataProvider>(record);
    EXPECT_EQ(pTimeline->GetFloatData(0, 0), kNoValue);
    // The size does not depend on the lines: 390 even while no value can be read.
    EXPECT_EQ(pTimeline->GetNoOfData(), 390);
    // Clearing needs both lines as well.
    pTimeline->ResetData();
    // The value survives, so an incomplete record is not cleared by half.
    EXPECT_EQ(record->Line1->GetFloatData(0), 12.5f);
    // Added to the record after attaching; the provider finds it without a new OnSetData.
    record->OnSetLine2(KitNew<StructsS_XT_CHART_LINE>());
    EXPECT_EQ(pTimeline->GetFloatData(0, 0), 12.5f);
}

TEST_F(ComponentsChartDataProviderTest, ClearingMakesTheRowsUndefinedKeepsTheRestAndSendsNothing)
{
    // Defined numbers in all rows, so that a NaN found later can come only from the clearing.
    Receive(Spectrum(),
            SpectrumPayload(31, {Constant(144, 1), 10, 11}, {Constant(144, 2), 20, 21}, {Constant(144, 3), 30, 31}));
    Receive(Tolerance(),
            TolerancePayload(121, {Constant(144, 4), 40, 41}, {Constant(144, 5), 50, 51}, {Constant(144, 6), 60, 61}));
    Receive(Timeline(), TimelinePayload(Constant(390, 7), Constant(390, 8)));
    auto* pSpectrum = NewProvider<ComponentsSpectrumDataProvider>(Spectrum());
    auto* pTolerance = NewProvider<ComponentsSpectrumToleranceDataProvider>(Tolerance());
    auto* pTimeline = NewProvider<ComponentsTimelineDataProvider>(Timeline());
    Settle();
    // Throws away the messages sent so far, which leaves those of the clearing for the check
    // below.
    Sent();

    for (ComponentsChartDataProvider* p :
         std::initializer_list<ComponentsChartDataProvider*>{pSpectrum, pTolerance, pTimeline})
        p->ResetData();
    Settle();
    EXPECT_EQ(WithoutRequests(Sent()), std::vector<SSent>{});

    // The first, a middle and the last row stand for the whole series.
    for (int32_t iSeries = 0; iSeries < 3; ++iSeries)
        for (int32_t i : {0, 77, 143})
        {
            EXPECT_TRUE(std::isnan(pSpectrum->GetFloatData(iSeries, i))) << iSeries << "/" << i;
            EXPECT_TRUE(std::isnan(pTolerance->GetFloatData(iSeries, i))) << iSeries << "/" << i;
        }
    for (int32_t iSeries = 0; iSeries < 2; ++iSeries)
        for (int32_t i : {0, 389})
            EXPECT_TRUE(std::isnan(pTimeline->GetFloatData(iSeries, i))) << iSeries << "/" << i;
    // The wideband values and the valid counts are outside the rows and keep what was received:
    // clearing a spectrum of 31 bands leaves 31 undefined bands, not 0.
    EXPECT_EQ(pSpectrum->GetWb(0, 0), 10);
    EXPECT_EQ(pSpectrum->GetWb(2, 1), 31);
    EXPECT_EQ(pTolerance->GetWb(0, 1), 51);
    EXPECT_EQ(Spectrum()->NumValidBands, 31u);
    EXPECT_EQ(Tolerance()->NumValidBands, 121u);
    // Sending must not stay locked after the clearing, or later changes to the record would be
    // held back.
    EXPECT_FALSE(Spectrum()->SendingLocked);
    EXPECT_EQ(Timeline()->DataAreValid->ID, 1);
}

TEST_F(ComponentsChartDataProviderTest, TheProviderTellsItsObserversOnAttachingAndOnEveryUpdate)
{
    const KitRef<ComponentsSpectrumDataProvider> provider = KitNew<ComponentsSpectrumDataProvider>();
    const KitRef<CCounter> counter = KitNew<CCounter>();
    // Attached before there is any data, so that the first OnSetData is counted too.
    EwAttachObjObserver(KitSlot(counter.get(), &CCounter::Run), provider, 0);

    provider->OnSetData(Spectrum());
    // Observers are told when signals are processed, not inside OnSetData, so the count is read
    // after Settle.
    Settle();
    EXPECT_EQ(counter->iRuns, 1);
    // The same record again is no change, and the count stays at 1.
    provider->OnSetData(Spectrum());
    Settle();
    EXPECT_EQ(counter->iRuns, 1);

    // This goes to the record, not to the provider, which passes the update on to its own
    // observers.
    Receive(Spectrum(), SpectrumPayload(12, {{1}}));
    Settle();
    EXPECT_EQ(counter->iRuns, 2);
    EXPECT_EQ(provider->NumValidValues(), 12);
}

TEST(ComponentsChartHaltTest, MisuseHaltsWithItsText)
{
    // Makes the child process run the test again from its start instead of going on from a fork,
    // which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // There is no fixture here, so the test brings up the kit itself; the cases create kit objects
    // and process signals.
    KitHarness kit;
    const char* const kAbstract = "implement the logic in a specialized derived ChartDataProvider class";
    struct SCase
    {
        const char* Name;
        // Wrapped in a function so that it runs inside the child process: the halt ends that
        // process and the loop goes on with the next case.
        std::function<void()> Misuse;
        // Used as a regular expression, which is why brackets and dots in the texts below are
        // escaped and the source line is matched by [0-9]+.
        std::string Text;
    };
    const SCase aCases[] = {
        {"time chart on a spectrum provider",
         [] { KitNew<ComponentsSpectrumDataProvider>()->OnSetData(KitNew<StructsS_XT_CHART>()); },
         "wrong data attached to the provider"},
        {"null on a tolerance provider", [] { KitNew<ComponentsSpectrumToleranceDataProvider>()->OnSetData(nullptr); },
         "wrong data attached to the provider"},
        {"base GetFloatData", [] { KitNew<ComponentsChartDataProvider>()->GetFloatData(0, 0); }, kAbstract},
        {"base GetNoOfData", [] { KitNew<ComponentsChartDataProvider>()->GetNoOfData(); }, kAbstract},
        {"base NumValidValues", [] { KitNew<ComponentsChartDataProvider>()->NumValidValues(); }, kAbstract},
        {"base GetWb", [] { KitNew<ComponentsChartDataProvider>()->GetWb(0, 0); }, kAbstract},
        {"base ResetData", [] { KitNew<ComponentsChartDataProvider>()->ResetData(); }, kAbstract},
        {"time-line GetWb", [] { KitNew<ComponentsTimelineDataProvider>()->GetWb(0, 0); }, kAbstract},
        {"base Draw",
         [] { KitNew<ComponentsChartDrawerInterface>()->Draw(0, 0, 1, nullptr, KitRect{}, true, -1, KitPoint{}); },
         "implement the draw method in the derived chartdrawer class"},
        {"base getXPosFromIndex", [] { KitNew<ComponentsChartDrawerInterface>()->getXPosFromIndex(0); },
         "implement the getXPosFromIndex in the derived class"},
        {"drawer never attached",
         [] {
             // Creating the drawer does not halt; the missing reference is noticed when signals
             // are processed.
             KitNew<ComponentsBarChartDrawer>();
             EwProcessSignals();
         },
         "Please attach the spectrum data to this drawer"},
        {"drawer without the chart's references",
         [] {
             // Gets a data provider but none of the chart's other references, which takes it past
             // the message of the case above to the next one.
             auto* pDrawer = KitNew<ComponentsLineChartDrawer>();
             ComponentsChartDataProvider* pProvider = KitNew<ComponentsSpectrumDataProvider>();
             pDrawer->DataProvider = KitPropRef<KitObject*>(pProvider, &ComponentsChartDataProvider::OnGetData,
                                                            &ComponentsChartDataProvider::OnSetData);
             EwProcessSignals();
         },
         "Please attach all the needed reference variables to this drawer"},
        {"index 512", [] { KitNew<ComponentsDashChartDrawer>()->getXPosFromIndex(512); },
         "\\[FATAL ERROR in .*ComponentsChartDrawerInterface\\.h:[0-9]+\\] Array index 512 out of bounds 512"},
        {"drawing up to index 512",
         [] {
             // Attached completely, so that the halt comes from the index table. It has 512
             // places, 0..511, and a stop of 512 reaches one beyond them.
             auto* pDrawer = KitNew<ComponentsLineChartDrawer>();
             KitNew<CChartOwner>()->Attach(pDrawer);
             pDrawer->Draw(0, 0, 512, nullptr, EwNewRect(0, 0, 576, 200), true, -1, KitPoint{});
         },
         "\\[FATAL ERROR in .*ComponentsChartDrawerInterface\\.h:[0-9]+\\] Array index 512 out of bounds 512"},
    };
    // The child must exit with code 1 and print the case's text at a line's end, with the panic
    // line somewhere after it.
    for (const SCase& c : aCases)
        EXPECT_EXIT(c.Misuse(), ::testing::ExitedWithCode(1), c.Text + "\n(.|\n)*PANIC: System halted") << c.Name;
}
}  // namespace
}  // namespace components_chart_data_provider_test
