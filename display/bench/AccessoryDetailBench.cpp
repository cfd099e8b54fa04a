// How long the accessory detail page takes to draw: a full redraw of the
// 480 x 800 frame with a noise locator's twelve rows and its compass. The
// page must stay under 8 ms. Not a test: run it optimised, pinned to one
// core on a quiet machine, and take the median of repetitions.
//
//   cmake --build build --target zel_accessory_detail_bench
//   taskset -c 2 build/bench-release/display/zel_accessory_detail_bench --benchmark_repetitions=5

#include "Application/ApplicationAccessoryScreens.h"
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
constexpr uint32_t kRows = 12;
constexpr int32_t kNoiseLocator = 5;

// The datagram of a noise locator's detail: the identity rows, then azimuth, elevation and
// both levels, with units on the measured rows.
std::vector<uint8_t> locatorDetail()
{
    const struct
    {
        uint32_t Key;
        const char* Value;
        uint32_t Unit;
    } aRows[kRows] = {
        {0, "Acoustic Systems", 0}, {18, "RI1", 0},       {1, "RI1-004711", 0},   {19, "2.4.17", 0},
        {2, "USB", 0},              {15, "34.5", 11},     {24, "51.0", 11},       {13, "11.9", 38},
        {20, "137.4", 30},          {21, "-12.6", 30},    {22, "68.3", 24},       {23, "71.8", 24},
    };
    // The datagram's head: client, sequence, ACCESSORY_EXPLORER_DETAILED_INFO.
    std::vector<uint8_t> bytes;
    put32(bytes, 0);
    put32(bytes, 0);
    put32(bytes, 721);
    put32(bytes, 0);
    put32(bytes, kNoiseLocator);
    put32(bytes, kRows);
    for (const auto& row : aRows)
    {
        put32(bytes, row.Key);
        putText(bytes, row.Value);
        put32(bytes, row.Unit);
        put32(bytes, 4);
    }
    put32(bytes, 0);
    return bytes;
}

void BM_FullAccessoryDetailRedraw(benchmark::State& state)
{
    SBenchRoot env;
    KitHarness kit;
    const KitRef<CoreRoot> root = KitNew<CoreRoot>();
    root->Initialize(kArea);
    const KitRef<StructsS_ACCESSORY_DETAILED_DEVICE_INFO> detail = EwGetAutoObject(ParametersACCESSORY_EXPLORER_DETAILED_INFO);
    auto* pScreen = KitNew<ApplicationAccessoryDetail>();
    pScreen->OnSetBounds(KitRect{{0, 0}, {480, 700}});
    root->Add(pScreen, 0);
    kit.Settle();
    std::vector<uint8_t> record = locatorDetail();
    const SParamData handle{record.data(), static_cast<int32_t>(record.size())};
    ParameterParameter__Update(detail, &handle);
    kit.Settle();
    if (pScreen->Table.RowCount != static_cast<int32_t>(kRows) || !pScreen->Compass.HasState(KitViewStateVisible))
    {
        state.SkipWithError("the detail did not reach the page");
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
BENCHMARK(BM_FullAccessoryDetailRedraw)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
