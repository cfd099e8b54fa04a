// How long one frame of a level-zoom drag takes over the spectrum: the
// finger moves the zoom's bar by one step, the popup places the window and
// changes its record, the spectrum view and the popup are drawn again, the
// whole 480 x 800 screen by its root. Not a test: run it optimised, pinned
// to one core on a quiet machine, and take the median of repetitions. A
// frame should take under 8 ms.
//
//   cmake --build build --target zel_y_zoom_drag_bench
//   taskset -c 2 build/bench-release/display/zel_y_zoom_drag_bench --benchmark_repetitions=5

#include "Application/ApplicationPopupClasses.h"
#include "Components/ComponentsBarChartDrawer.h"
#include "Components/ComponentsDashChartDrawer.h"
#include "Components/ComponentsSpectrumDataProvider.h"
#include "Components/ComponentsSpectrumViewComponent.h"
#include "Popups/PopupsPopupContainer.h"
#include "Popups/PopupsYZoom.h"
#include "Structs/Structs.h"
#include "Utils/UtilsPopup.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
constexpr KitPoint kScreen{480, 800};
constexpr KitRect kSpectrum{{0, 100}, {480, 550}};
constexpr int32_t kBands = 121;
constexpr uint16_t kSpectrumZoom = 67;

StructsS_SPECTRUM_DATA* series(float fShift)
{
    auto* pSeries = KitNew<StructsS_SPECTRUM_DATA>();
    for (int32_t i = 0; i < 144; ++i)
        pSeries->SetFloatData(i, i < kBands ? 70.0f + fShift + 40.0f * std::sin(static_cast<float>(i) * 0.1f) : EwNewFloatNaN());
    pSeries->OnSetWb1(60.0f + fShift);
    pSeries->OnSetWb2(70.0f + fShift);
    return pSeries;
}

void BM_YZoomDragFrame(benchmark::State& state)
{
    KitHarness kit;
    const KitRef<CoreRoot> root = KitNew<CoreRoot>();
    root->Initialize(kScreen);
    auto* pScreen = KitNew<ViewsRectangle>();
    pScreen->OnSetBounds(KitRect{{0, 0}, kScreen});
    pScreen->OnSetColor(KitColor{255, 255, 255, 255});
    root->Add(pScreen, 0);

    const KitRef<StructsS_SPECTRUM_RESULTS> record = KitNew<StructsS_SPECTRUM_RESULTS>();
    record->OnSetDataBar(series(0));
    record->OnSetDataDash(series(8));
    record->OnSetDataLine(series(0));
    record->OnSetNumValidBands(kBands);
    record->OnSetTopStatus(KitNew<StructsS_SPECTRUM_STATUS>());
    auto* pView = KitNew<ComponentsSpectrumViewComponent>();
    pView->BandChart.OnSetChartDrawer1(KitNew<ComponentsBarChartDrawer>());
    pView->BandChart.OnSetChartDrawer2(KitNew<ComponentsDashChartDrawer>());
    pView->OnSetBounds(kSpectrum);
    pView->OnSetDataProvider(KitNew<ComponentsSpectrumDataProvider>());
    pView->BandChart.OnSetMinValue(20.0f);
    pView->BandChart.OnSetMaxValue(120.0f);
    pView->BandChart.OnSetStartIndex(0);
    pView->BandChart.OnSetStopIndex(kBands - 1);
    pView->OnSetParameter4(record);
    root->Add(pView, 0);

    auto* pLayer = KitNew<PopupsPopupContainer>();
    pLayer->OnSetBounds(KitRect{{0, 0}, kScreen});
    root->Add(pLayer, 0);
    const KitRef<UtilsPopupManagerClass> manager = KitNew<UtilsPopupManagerClass>();
    manager->PopupContainer = pLayer;
    ApplicationPopupClassTable table{};
    table[kSpectrumZoom].Class = PopupsYZoom::Class();
    const KitRef<UtilsPopupData> data = ApplicationNewPopupData(kSpectrumZoom, 0, table);
    const KitRef<PopupsYZoom> popup = EwCastObject<PopupsYZoom>(manager->OpenPopup(data));
    kit.Settle();
    kit.RunFor(300, 10);
    if (!popup)
    {
        state.SkipWithError("the zoom did not open");
        return;
    }

    KitBitmap* pBitmap = KitCreateBitmap(kScreen, 1);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    root->UpdateGE20(canvas);
    kit.Settle();

    // The finger on the bar, then up and down by a few steps of it.
    const KitRect bar = popup->Slider.Bar.Bounds;
    const KitPoint at{popup->Slider.Bounds.Point1.X + (bar.Point1.X + bar.Point2.X) / 2,
                      popup->Slider.Bounds.Point1.Y + (bar.Point1.Y + bar.Point2.Y) / 2};
    root->DriveMultiTouchHitting(true, 0, at);
    kit.Settle();
    const int32_t iStep = 40;
    int32_t iFrame = 0;
    int32_t iOffset = 0;
    int32_t iMoves = 0;
    auto* pZoom = EwCastObject<StructsS_SPECTRUM_ZOOM_Y_RESPONSE>(popup->Parameter.get());
    float fLast = pZoom ? pZoom->Start : 0.0f;
    for (auto _ : state)
    {
        iOffset += (iFrame++ / 4) % 2 == 0 ? iStep : -iStep;
        root->DriveMultiTouchMovement(0, KitPoint{at.X, at.Y + iOffset});
        kit.Settle();
        // The chart follows the window; here it is drawn whole.
        pView->InvalidateArea(KitRect{{0, 0}, KitRectSize(kSpectrum)});
        const KitRect drawn = root->UpdateGE20(canvas);
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
        if (pZoom && pZoom->Start != fLast)
        {
            fLast = pZoom->Start;
            ++iMoves;
        }
    }
    // A drag that moves nothing measures nothing.
    state.counters["window moved per frame"] = static_cast<double>(iMoves) / static_cast<double>(iFrame > 0 ? iFrame : 1);
    root->DriveMultiTouchHitting(false, 0, at);
    kit.Settle();
    canvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
}
BENCHMARK(BM_YZoomDragFrame)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
