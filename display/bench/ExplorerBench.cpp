// How long the measurement explorer takes to draw: a full redraw of the
// 480 x 800 frame with a full page of 13 entries under the path bar. The
// page must stay under 8 ms. Not a test: run it optimised, pinned to one
// core on a quiet machine, and take the median of repetitions.
//
//   cmake --build build --target zel_explorer_bench
//   taskset -c 2 build/bench-release/display/zel_explorer_bench --benchmark_repetitions=5

#include "Application/ApplicationMeasurementExplorer.h"
#include "BenchRecords.h"
#include "BenchRoot.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr KitPoint kArea{480, 800};
constexpr int32_t kEntries = 13;

// The datagram of a full page: 13 level-meter measurements of 200 with two
// lines each, a path and a running operation.
std::vector<uint8_t> fullPage()
{
    std::vector<uint8_t> bytes;
    put32(bytes, 0);
    put32(bytes, 0);
    put32(bytes, 258);
    for (int32_t i = 0; i < kEntries; ++i)
    {
        put32(bytes, 7);
        put32(bytes, i % 3 == 0 ? 1 : 0);
        putText(bytes, "Meas_" + std::to_string(1000 + i));
        putText(bytes, "2026-12-29 14:" + std::to_string(10 + i));
    }
    put32(bytes, 200);
    put32(bytes, 0);
    put32(bytes, kEntries - 1);
    put32(bytes, 0);
    putText(bytes, "/Measurements/Projects/Concert hall/Balcony");
    put32(bytes, 40);
    return bytes;
}

void BM_FullExplorerRedraw(benchmark::State& state)
{
    SBenchRoot env;
    KitHarness kit;
    const KitRef<CoreRoot> root = KitNew<CoreRoot>();
    root->Initialize(kArea);
    const KitRef<StructsS_EXPLORER_ENTRIES_LIST> content = EwGetAutoObject(ParametersFILE_EXPLORER_CONTENT);
    auto* pScreen = KitNew<ApplicationMeasurementExplorer>();
    pScreen->OnSetBounds(KitRect{{0, 0}, {480, 700}});
    root->Add(pScreen, 0);
    kit.Settle();
    std::vector<uint8_t> page = fullPage();
    const SParamData handle{page.data(), static_cast<int32_t>(page.size())};
    ParameterParameter__Update(content, &handle);
    kit.Settle();
    if (pScreen->EntryList.OnGetNumOfAllEntries() != 200 || !pScreen->EntryList.CachedEntry(kEntries - 1))
    {
        state.SkipWithError("the page did not reach the list");
        return;
    }

    KitBitmap* pBitmap = KitCreateBitmap(kArea, 1);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    root->UpdateGE20(canvas);
    kit.Settle();
    for (auto _ : state)
    {
        root->InvalidateArea(KitRect{{0, 0}, kArea});
        const KitRect drawn = root->UpdateGE20(canvas);
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
    }
    canvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
}
BENCHMARK(BM_FullExplorerRedraw)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
