// How long the level meter's report and logging page takes to draw: a full
// redraw of a 480 x 800 frame with the page showing every row it has
// (logging on, markers-only compressed audio, selected levels). Not a test:
// run it optimised, pinned to one core on a quiet machine, and take the
// median of repetitions.
//
//   cmake --build build --target zel_report_page_bench
//   taskset -c 2 build/bench-release/display/zel_report_page_bench --benchmark_repetitions=5

#include "Application/ApplicationSLM_Set_ReportRecording.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr KitPoint kFrame{480, 800};

// The value as if the measurement program had sent it: no publishing.
void hold(ParameterTypeEnum* pEnum, int32_t iId)
{
    pEnum->SetIDPure(iId);
    EwNotifyObjObservers(pEnum, 0);
}

struct SPage
{
    KitHarness Kit;
    KitRef<CoreRoot> Root;
    ApplicationSLM_Set_ReportRecording* Page = nullptr;

    SPage()
    {
        Root = KitNew<CoreRoot>();
        Root->Initialize(kFrame);
        auto* pBackground = KitNew<ViewsRectangle>();
        pBackground->OnSetBounds(KitRect{{0, 0}, kFrame});
        pBackground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        Root->Add(pBackground, 0);
        Page = KitNew<ApplicationSLM_Set_ReportRecording>();
        Page->OnSetBounds(EwNewRect(0, 110, 480, 700));
        Root->Add(Page, 0);
        hold(EwGetAutoObject(ParametersSLM_RECORDING_INTERVAL_UI), 1);
        hold(EwGetAutoObject(ParametersSLM_RECORDING_AUDIO_MODE), 3);
        hold(EwGetAutoObject(ParametersSLM_RECORDING_AUDIO_FORMAT), 2);
        hold(EwGetAutoObject(ParametersSLM_RECORDING_ALL_SIGNALS), 1);
        Kit.Settle();
    }
};

void BM_FullReportPageRedraw(benchmark::State& state)
{
    SPage page;
    if (!page.Page->RangeRow.HasState(KitViewStateVisible) || !page.Page->PreRecordingRow.HasState(KitViewStateVisible))
    {
        state.SkipWithError("the page does not show all its rows");
        return;
    }
    KitBitmap* pBitmap = KitCreateBitmap(kFrame, 1);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    page.Root->UpdateGE20(canvas);
    page.Kit.Settle();
    for (auto _ : state)
    {
        page.Root->InvalidateArea(KitRect{{0, 0}, kFrame});
        const KitRect drawn = page.Root->UpdateGE20(canvas);
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
    }
    canvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
}
BENCHMARK(BM_FullReportPageRedraw)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
