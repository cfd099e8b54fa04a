// How long the spectrum view takes: a full redraw of its 480 x 450 area
// (bars, dashes, wideband bars, axis labels, status marks) over a
// twelfth-octave record of 121 bands, and the handling of one results
// record (status marks and provider notification, no drawing). Not a test:
// run it optimised, pinned to one core on a quiet machine, and take the
// median of repetitions.
//
//   cmake --build build --target zel_spectrum_view_bench
//   taskset -c 2 build/bench-release/display/zel_spectrum_view_bench --benchmark_repetitions=5

#include "Components/ComponentsBarChartDrawer.h"
#include "Components/ComponentsDashChartDrawer.h"
#include "Components/ComponentsSpectrumDataProvider.h"
#include "Components/ComponentsSpectrumViewComponent.h"
#include "Structs/Structs.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
constexpr KitPoint kArea{480, 450};
constexpr int32_t kBands = 121;

// A view as the level-meter screen makes it: bars and dashes, five labels
// at evenly spaced bands.
class CBenchSpectrumView : public ComponentsSpectrumViewComponent
{
    KIT_CLASS(CBenchSpectrumView, ComponentsSpectrumViewComponent, "Bench::SpectrumView")
public:
    CBenchSpectrumView()
    {
        BandChart.OnSetChartDrawer1(KitNew<ComponentsBarChartDrawer>());
        BandChart.OnSetChartDrawer2(KitNew<ComponentsDashChartDrawer>());
    }
    void DrawXLabels(KitObject* pSender) override
    {
        const int32_t iStart = BandChart.StartIndex, iStop = BandChart.StopIndex;
        for (int32_t k = 0; k < X_LABELS; ++k)
        {
            const int32_t x = BandChart.getXPosFromIndex(iStart + k * (iStop - iStart) / (X_LABELS - 1));
            const KitRect bounds = XLabels[k].Bounds;
            XLabels[k].OnSetBounds(EwNewRect(x - 50, bounds.Point1.Y, x + 50, bounds.Point2.Y));
            XLabels[k].OnSetLabelVal(static_cast<float>(iStart + k));
        }
        ComponentsSpectrumViewComponent::DrawXLabels(pSender);
    }
};

float level(int32_t i, float fShift)
{
    return 70.0f + fShift + 40.0f * std::sin(static_cast<float>(i) * 0.1f);
}

StructsS_SPECTRUM_DATA* series(float fShift)
{
    auto* pSeries = KitNew<StructsS_SPECTRUM_DATA>();
    for (int32_t i = 0; i < 144; ++i)
        pSeries->SetFloatData(i, i < kBands ? level(i, fShift) : EwNewFloatNaN());
    pSeries->OnSetWb1(60.0f + fShift);
    pSeries->OnSetWb2(70.0f + fShift);
    return pSeries;
}

struct SView
{
    KitHarness Kit;
    KitRef<CoreRoot> Root;
    KitRef<StructsS_SPECTRUM_RESULTS> Record;
    KitRef<ComponentsChartDataProvider> Provider;
    CBenchSpectrumView* View = nullptr;

    SView()
    {
        Root = KitNew<CoreRoot>();
        Root->Initialize(kArea);
        Record = KitNew<StructsS_SPECTRUM_RESULTS>();
        Record->OnSetDataBar(series(0));
        Record->OnSetDataDash(series(8));
        Record->OnSetDataLine(series(0));
        Record->OnSetNumValidBands(kBands);
        Record->OnSetTopStatus(KitNew<StructsS_SPECTRUM_STATUS>());
        for (int32_t i = 0; i < kBands; ++i)
            Record->TopStatus->SetInt32Data(i, i % 7 == 3 ? 12 : 2);
        Provider = KitNew<ComponentsSpectrumDataProvider>();
        View = KitNew<CBenchSpectrumView>();
        View->OnSetBounds(KitRect{{0, 0}, kArea});
        View->OnSetDataProvider(Provider);
        View->BandChart.OnSetMinValue(20.0f);
        View->BandChart.OnSetMaxValue(120.0f);
        View->BandChart.OnSetStartIndex(0);
        View->BandChart.OnSetStopIndex(kBands - 1);
        View->OnSetParameter4(Record);
        Root->Add(View, 0);
        Kit.Settle();
    }
};

void BM_FullSpectrumViewRedraw(benchmark::State& state)
{
    SView view;
    KitBitmap* pBitmap = KitCreateBitmap(kArea, 1);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    // The first drawing places the frequency labels and status marks.
    view.Root->UpdateGE20(canvas);
    view.Kit.Settle();
    for (auto _ : state)
    {
        view.View->InvalidateArea(KitRect{{0, 0}, kArea});
        const KitRect drawn = view.Root->UpdateGE20(canvas);
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
    }
    canvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
}
BENCHMARK(BM_FullSpectrumViewRedraw)->Unit(benchmark::kMillisecond);

void BM_OneResultsRecord(benchmark::State& state)
{
    SView view;
    KitBitmap* pBitmap = KitCreateBitmap(kArea, 1);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    view.Root->UpdateGE20(canvas);
    view.Kit.Settle();
    int32_t iRecord = 0;
    for (auto _ : state)
    {
        // A measurement cycle: one band's status changes, the record is
        // told as its arrival tells it.
        view.Record->TopStatus->SetInt32Data(iRecord % kBands, (iRecord & 1) ? 12 : 2);
        EwNotifyObjObservers(view.Record, 0);
        view.Kit.Settle();
        ++iRecord;
    }
    canvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
}
BENCHMARK(BM_OneResultsRecord)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
