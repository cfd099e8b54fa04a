// How long the measurement functions' chart views take to draw: a full
// redraw of the level meter's time history, 480 x 450, with 390 points in
// both curves (the widest zoom), and of the sound-insulation level view over
// 21 third-octave bands, its level line over the shaded reference band.
// Not a test: run it optimised, pinned to one core on a quiet machine, and
// take the median of repetitions.
//
//   cmake --build build --target zel_chart_views_bench
//   taskset -c 3 build/bench-release/display/zel_chart_views_bench --benchmark_repetitions=5

#include "Components/ComponentsL2SpectrumForSIComponent.h"
#include "Components/ComponentsXTChartComponent.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
constexpr KitPoint kArea{480, 450};
constexpr int32_t kSlots = 390;

// A root of the view's size holding one view, drawn onto a bitmap of its
// own; the first drawing places the labels.
template <class View>
struct SBench
{
    KitHarness Kit;
    KitRef<CoreRoot> Root;
    View* Widget = nullptr;
    KitBitmap* Bitmap = nullptr;
    KitRef<GraphicsCanvas> Canvas;

    SBench()
    {
        Root = KitNew<CoreRoot>();
        Root->Initialize(kArea);
        Widget = KitNew<View>();
        Widget->OnSetBounds(KitRect{{0, 0}, kArea});
        Root->Add(Widget, 0);
        Bitmap = KitCreateBitmap(kArea, 1);
        Canvas = KitNew<GraphicsCanvas>();
        Canvas->AttachBitmap(Bitmap);
    }
    ~SBench()
    {
        Canvas->DetachBitmap();
        KitFreeBitmap(Bitmap);
    }
    void Prepare()
    {
        Kit.Settle();
        Root->UpdateGE20(Canvas);
        Kit.Settle();
        Root->UpdateGE20(Canvas);
    }
    void Redraw(benchmark::State& state)
    {
        for (auto _ : state)
        {
            Widget->InvalidateArea(KitRect{{0, 0}, kArea});
            const KitRect drawn = Root->UpdateGE20(Canvas);
            benchmark::DoNotOptimize(drawn);
            benchmark::ClobberMemory();
        }
    }
};

void BM_TimeHistoryFullRedraw(benchmark::State& state)
{
    SBench<ComponentsXTChartComponent> bench;
    ComponentsXTChartComponent* pView = bench.Widget;
    auto* pScale = EwGetAutoObject(ParametersSLM_XT_CHART_ZOOM_X_SCALE);
    pScale->SetIDPure(0);   // ZOOM_1: every one of the 390 slots
    auto* pZoom = EwGetAutoObject(ParametersSLM_XT_CHART_ZOOM_PAN_Y);
    pZoom->lockSending();
    pZoom->OnSetStart(20.0f);
    pZoom->OnSetResolution(KitNew<EnumsE_ZOOM_RESOLUTION>());
    pZoom->Resolution->SetIDPure(1);   // 10 dB per division
    pZoom->unlockSending();
    StructsS_XT_CHART* pChart = EwGetAutoObject(ParametersSLM_XT_CHART_DATA);
    pChart->lockSending();
    auto* pLine1 = KitNew<StructsS_XT_CHART_LINE>();
    auto* pLine2 = KitNew<StructsS_XT_CHART_LINE>();
    for (int32_t i = 0; i < kSlots; ++i)
    {
        const auto t = static_cast<float>(i);
        pLine1->SetFloatData(i, 65.0f + 15.0f * std::sin(t * 0.05f) + 4.0f * std::sin(t * 0.9f));
        pLine2->SetFloatData(i, 60.0f + 10.0f * std::sin(t * 0.05f));
    }
    pChart->OnSetLine1(pLine1);
    pChart->OnSetLine2(pLine2);
    pChart->unlockSending();
    pView->OnSetParameter2(pScale);
    pView->OnSetParameter3(pZoom);
    pView->OnSetParameter4(pChart);
    pView->OnSetParameter5(EwGetAutoObject(ParametersSLM_XT_CHART_RESOLUTION));
    bench.Prepare();
    if (pView->BandChart.StopIndex != kSlots - 1 || pView->Curve2Drawer.getXPosFromIndex(kSlots - 1) <= 0)
        state.SkipWithError("the curves are not drawn over all 390 slots");
    bench.Redraw(state);
}
BENCHMARK(BM_TimeHistoryFullRedraw)->Unit(benchmark::kMillisecond);

void BM_InsulationLevelViewRedraw(benchmark::State& state)
{
    SBench<ComponentsL2SpectrumForSIComponent> bench;
    ComponentsL2SpectrumForSIComponent* pView = bench.Widget;
    StructsS_SPECTRUM_TOLERANCE* pReference = EwGetAutoObject(ParametersSI_B2_SPECTRUM_RESULTS);
    StructsS_SPECTRUM_RESULTS* pLevel = EwGetAutoObject(ParametersSLM_SPECTRUM_RESULT);
    pReference->lockSending();
    pLevel->lockSending();
    auto series = [](float fBase, float fSwing) {
        auto* pSeries = KitNew<StructsS_SPECTRUM_DATA>();
        for (int32_t i = 0; i < 144; ++i)
            pSeries->SetFloatData(i, fBase + fSwing * std::cos(static_cast<float>(i) * 0.3f));
        return pSeries;
    };
    pReference->OnSetLowerLimit(series(48.0f, 10.0f));
    pReference->OnSetMiddleLimit(series(60.0f, 10.0f));
    pReference->OnSetUpperLimit(series(68.0f, 10.0f));
    pReference->OnSetNumValidBands(144);
    pLevel->OnSetDataBar(series(55.0f, 12.0f));
    pLevel->OnSetDataDash(series(63.0f, 8.0f));
    pLevel->OnSetDataLine(series(40.0f, 5.0f));
    pLevel->OnSetNumValidBands(144);
    pReference->unlockSending();
    pLevel->unlockSending();
    pView->BandChart.OnSetMinValue(20.0f);
    pView->BandChart.OnSetMaxValue(120.0f);
    // Bands 9..29, the sound-insulation function's thirds.
    pView->BandChart.OnSetStartIndex(9);
    pView->BandChart.OnSetStopIndex(29);
    pView->OnSetParameter4(pLevel);
    bench.Prepare();
    if (pView->ReferenceDrawer.getXPosFromIndex(9) <= 0 || pView->LevelDrawer.getXPosFromIndex(29) <= 0)
        state.SkipWithError("the level and its reference are not drawn");
    bench.Redraw(state);
}
BENCHMARK(BM_InsulationLevelViewRedraw)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
