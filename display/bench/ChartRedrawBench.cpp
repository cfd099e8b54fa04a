// How long the band chart takes for a full redraw through the kit: a
// 480 x 400 chart with background markers, bars and dashes over the 121
// bands of a twelfth-octave record, the whole area invalidated and drawn by
// its root as a frame does. Not a test: run it optimised, pinned to one core
// on a quiet machine, and take the median of repetitions.
//
//   cmake --build build --target zel_chart_redraw_bench
//   taskset -c 2 build/bench-release/display/zel_chart_redraw_bench --benchmark_repetitions=5

#include "Components/ComponentsBarChartDrawer.h"
#include "Components/ComponentsBarMarkersChart.h"
#include "Components/ComponentsDashChartDrawer.h"
#include "Components/ComponentsMultiSpectrumChart.h"
#include "Components/ComponentsSpectrumDataProvider.h"
#include "Components/ComponentsSpectrumToleranceDataProvider.h"
#include "Configs/ConfigsStyles.h"
#include "Structs/Structs.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
constexpr KitPoint kArea{480, 400};
constexpr int32_t kBands = 121;

// Levels between 20 and 120, a few bands without value.
float level(int32_t i, float fShift)
{
    return i % 17 == 5 ? EwNewFloatNaN() : 70.0f + fShift + 50.0f * std::sin(static_cast<float>(i) * 0.1f);
}

StructsS_SPECTRUM_DATA* series(float fShift)
{
    auto* pSeries = KitNew<StructsS_SPECTRUM_DATA>();
    for (int32_t i = 0; i < 144; ++i)
        pSeries->SetFloatData(i, level(i, fShift));
    return pSeries;
}

void BM_FullBandChartRedraw(benchmark::State& state)
{
    KitHarness kit;
    const KitRef<CoreRoot> root = KitNew<CoreRoot>();
    root->Initialize(kArea);

    auto* pRecord = KitNew<StructsS_SPECTRUM_RESULTS>();
    pRecord->OnSetDataBar(series(0));
    pRecord->OnSetDataDash(series(5));
    pRecord->OnSetDataLine(series(0));
    pRecord->OnSetNumValidBands(kBands);
    const KitRef<ComponentsChartDataProvider> provider = KitNew<ComponentsSpectrumDataProvider>();
    provider->OnSetData(pRecord);
    auto* pLimits = KitNew<StructsS_SPECTRUM_TOLERANCE>();
    pLimits->OnSetLowerLimit(series(-10));
    pLimits->OnSetMiddleLimit(series(0));
    pLimits->OnSetUpperLimit(series(10));
    pLimits->OnSetNumValidBands(kBands);
    const KitRef<ComponentsChartDataProvider> background = KitNew<ComponentsSpectrumToleranceDataProvider>();
    background->OnSetData(pLimits);

    auto* pChart = KitNew<ComponentsMultiSpectrumChart>();
    pChart->OnSetBounds(KitRect{{0, 0}, kArea});
    pChart->OnSetAppearance(EwGetAutoObject(ConfigsBarDashChartSpectrumConfig));
    pChart->OnSetBackgroundChartDrawer(KitNew<ComponentsBarMarkersChart>());
    pChart->OnSetChartDrawer1(KitNew<ComponentsBarChartDrawer>());
    pChart->OnSetChartDrawer2(KitNew<ComponentsDashChartDrawer>());
    pChart->OnSetDataProvider(provider);
    pChart->OnSetBackgroundDataProvider(background);
    pChart->OnSetMinValue(0.0f);
    pChart->OnSetMaxValue(130.0f);
    pChart->OnSetStartIndex(0);
    pChart->OnSetStopIndex(kBands - 1);
    pChart->OnSetCursorPos(40);
    root->Add(pChart, 0);
    kit.Settle();

    KitBitmap* pBitmap = KitCreateBitmap(kArea, 1);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    for (auto _ : state)
    {
        pChart->updateChartArea(pChart);
        const KitRect drawn = root->UpdateGE20(canvas);
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
    }
    canvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
}
BENCHMARK(BM_FullBandChartRedraw)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
