// How long the chart drawers take for one frame: the bar and dash drawers
// together over a twelfth-octave spectrum (121 bands) on a 480 x 400 area,
// the two time lines of the level history (390 points), and the line and
// area drawers over the same spectrum. Not a test: run it optimised, pinned
// to one core on a quiet machine, and take the median of repetitions.
//
//   cmake --build build --target zel_chart_draw_bench
//   taskset -c 2 build/bench-release/display/zel_chart_draw_bench --benchmark_repetitions=5

#include "Components/ComponentsAreaWithRangesDrawer.h"
#include "Components/ComponentsBarChartDrawer.h"
#include "Components/ComponentsBarMarkersChart.h"
#include "Components/ComponentsChartDataProvider.h"
#include "Components/ComponentsDashChartDrawer.h"
#include "Components/ComponentsDottedLineChartDrawer.h"
#include "Components/ComponentsLineChartDrawer.h"
#include "Components/ComponentsLineWithRangesDrawer.h"
#include "Components/ComponentsSpectrumDataProvider.h"
#include "Components/ComponentsSpectrumToleranceDataProvider.h"
#include "Components/ComponentsTimelineChartDrawer.h"
#include "Components/ComponentsTimelineDataProvider.h"
#include "Structs/Structs.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// Times chart drawers by calling their Draw directly, with no root or view around them. Each
// benchmark fills a record with synthetic levels, hands it to a data provider, and puts that
// provider on a small chart object whose getters supply the drawers with scale, size and data.
// Signals left over from this setup are processed before the timed loop starts. Each timed pass
// then clears the bitmap and lets the drawers paint over one another in series order, so the
// clearing is part of the measured time.
constexpr KitPoint kArea{480, 400};
constexpr int32_t kBands = 121;
constexpr int32_t kPoints = 390;

// What a chart gives its drawers.
class CBenchChart : public KitObject
{
    KIT_CLASS(CBenchChart, KitObject, "Bench::Chart")
public:
    // With the minimum at 0, three pixels per unit put the highest level, 120, at 360 pixels,
    // which fits the 400-pixel height.
    float OnGetPixelPerValue() { return 3.0f; }
    KitPoint OnGetDrawingSize() { return kArea; }
    float OnGetMinValue() { return 0.0f; }
    KitObject* OnGetProvider() { return Provider; }
    // Holds the reference that keeps the provider alive, since the getter hands out a bare
    // pointer. Set it before the drawers draw.
    KitRef<KitObject> Provider;

    // Binds the drawer's properties to this chart's getters rather than to fixed values, so the
    // chart has to outlive any drawing done by the drawer.
    void Attach(ComponentsChartDrawerInterface* pDrawer)
    {
        pDrawer->PixelPerValue = KitPropRef<float>(this, &CBenchChart::OnGetPixelPerValue);
        pDrawer->DrawingSize = KitPropRef<KitPoint>(this, &CBenchChart::OnGetDrawingSize);
        pDrawer->MinValue = KitPropRef<float>(this, &CBenchChart::OnGetMinValue);
        pDrawer->DataProvider = KitPropRef<KitObject*>(this, &CBenchChart::OnGetProvider);
    }
};

// Levels between 20 and 120, a few bands without value.
float level(int32_t i)
{
    // The gaps fall on 5, 22, 39 and so on up to 107, seven of the 121 bands. Band 40 has a value,
    // about 32, right beside a gap.
    return i % 17 == 5 ? EwNewFloatNaN() : 70.0f + 50.0f * std::sin(static_cast<float>(i) * 0.1f);
}

StructsS_SPECTRUM_DATA* series()
{
    auto* pSeries = KitNew<StructsS_SPECTRUM_DATA>();
    // Fills 144 values although the spectrum benchmarks draw only indices 0 to 120.
    for (int32_t i = 0; i < 144; ++i)
        pSeries->SetFloatData(i, level(i));
    return pSeries;
}

struct SFrame
{
    SFrame()
    {
        pBitmap = KitCreateBitmap(kArea, 1);
        canvas = KitNew<GraphicsCanvas>();
        canvas->AttachBitmap(pBitmap);
        chart = KitNew<CBenchChart>();
    }
    ~SFrame()
    {
        // The canvas member is released only after this body has run, so it must let go of the
        // bitmap before the bitmap is freed.
        canvas->DetachBitmap();
        KitFreeBitmap(pBitmap);
    }
    void clear() { canvas->FillRectangle(clip, clip, KitColors(KitColor::FromWord(0xFF000000)), false); }

    KitBitmap* pBitmap;
    KitRef<GraphicsCanvas> canvas;
    KitRef<CBenchChart> chart;
    const KitRect clip = EwNewRect(0, 0, kArea.X, kArea.Y);
};

// All three series carry the same levels. The return type is the provider base class, so
// drawSpectrum can take this function or toleranceProvider.
KitRef<ComponentsChartDataProvider> spectrumProvider()
{
    auto* pRecord = KitNew<StructsS_SPECTRUM_RESULTS>();
    pRecord->OnSetDataBar(series());
    pRecord->OnSetDataDash(series());
    pRecord->OnSetDataLine(series());
    pRecord->OnSetNumValidBands(kBands);
    KitRef<ComponentsChartDataProvider> provider = KitNew<ComponentsSpectrumDataProvider>();
    provider->OnSetData(pRecord);
    return provider;
}

KitRef<ComponentsChartDataProvider> toleranceProvider()
{
    auto* pRecord = KitNew<StructsS_SPECTRUM_TOLERANCE>();
    pRecord->OnSetLowerLimit(series());
    pRecord->OnSetMiddleLimit(series());
    pRecord->OnSetUpperLimit(series());
    KitRef<ComponentsChartDataProvider> provider = KitNew<ComponentsSpectrumToleranceDataProvider>();
    provider->OnSetData(pRecord);
    return provider;
}

// Each drawer over the spectrum on one frame, the cursor on band 40.
template <class... Drawers>
void drawSpectrum(benchmark::State& state, KitRef<ComponentsChartDataProvider> (*pfnProvider)())
{
    // Declared first and so destroyed last, after the drawers, the provider and the frame that
    // were made under it.
    KitHarness kit;
    SFrame frame;
    const KitRef<ComponentsChartDataProvider> provider = pfnProvider();
    frame.chart->Provider = provider.get();
    // The pack expands in template order, and that order fixes each drawer's series number: bars
    // get 0 and dashes 1 in BM_BarAndDashSpectrum.
    std::vector<KitRef<ComponentsChartDrawerInterface>> drawers = {KitNew<Drawers>()...};
    for (const auto& drawer : drawers)
        frame.chart->Attach(drawer);
    EwProcessSignals();
    for (auto _ : state)
    {
        frame.clear();
        // Restarts at 0 on every pass, so each drawer keeps its series number from frame to frame.
        int32_t iSeries = 0;
        for (const auto& drawer : drawers)
            drawer->Draw(iSeries++, 0, kBands - 1, frame.canvas, frame.clip, true, 40, KitPoint{});
        benchmark::ClobberMemory();
    }
}

void BM_BarAndDashSpectrum(benchmark::State& state)
{
    drawSpectrum<ComponentsBarChartDrawer, ComponentsDashChartDrawer>(state, spectrumProvider);
}
BENCHMARK(BM_BarAndDashSpectrum)->Unit(benchmark::kMillisecond);

void BM_LineSpectrum(benchmark::State& state)
{
    drawSpectrum<ComponentsLineChartDrawer>(state, spectrumProvider);
}
BENCHMARK(BM_LineSpectrum)->Unit(benchmark::kMillisecond);

void BM_AreaSpectrum(benchmark::State& state)
{
    drawSpectrum<ComponentsAreaWithRangesDrawer>(state, toleranceProvider);
}
BENCHMARK(BM_AreaSpectrum)->Unit(benchmark::kMillisecond);

void BM_TwoTimeLines(benchmark::State& state)
{
    KitHarness kit;
    SFrame frame;
    auto* pRecord = KitNew<StructsS_XT_CHART>();
    pRecord->OnSetLine1(KitNew<StructsS_XT_CHART_LINE>());
    pRecord->OnSetLine2(KitNew<StructsS_XT_CHART_LINE>());
    for (int32_t i = 0; i < kPoints; ++i)
    {
        pRecord->Line1->SetFloatData(i, level(i));
        pRecord->Line2->SetFloatData(i, level(i + 7) - 10.0f);
    }
    const KitRef<ComponentsChartDataProvider> provider = KitNew<ComponentsTimelineDataProvider>();
    provider->OnSetData(pRecord);
    frame.chart->Provider = provider.get();
    // As the level history has them: from the right edge, no cursor.
    const KitRef<ComponentsTimelineChartDrawer> aDrawers[] = {KitNew<ComponentsTimelineChartDrawer>(),
                                                              KitNew<ComponentsTimelineChartDrawer>()};
    for (const auto& drawer : aDrawers)
    {
        frame.chart->Attach(drawer);
        drawer->InvertDirection = true;
        drawer->ShowCursor = false;
    }
    EwProcessSignals();
    for (auto _ : state)
    {
        frame.clear();
        // The series number also picks the drawer, and the cursor index of -1 goes with the cursor
        // switched off above.
        for (int32_t iSeries = 0; iSeries < 2; ++iSeries)
            aDrawers[iSeries]->Draw(iSeries, 0, kPoints - 1, frame.canvas, frame.clip, true, -1, KitPoint{});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TwoTimeLines)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
