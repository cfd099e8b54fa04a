// How long the sound-insulation rating screen takes to draw: a full redraw
// at 480 x 800 with the rating, all eight adaptation terms, the separator
// and the room rows of an airborne partition, and a new rating record
// refilling it (no drawing). Not a test: run it optimised, pinned to one
// core on a quiet machine, and take the median of repetitions. The aim is
// under 8 ms a redraw.
//
//   cmake --build build --target zel_si_rating_table_bench
//   taskset -c 2 build/bench-release/display/zel_si_rating_table_bench --benchmark_repetitions=5

#include "Application/ApplicationSI_TableResultScreen.h"
#include "BenchRoot.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr KitPoint kScreen{480, 800};
constexpr int32_t kTerms = 8;

void putLe32(std::vector<uint8_t>& bytes, size_t offset, uint32_t u32)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(u32 >> (8 * i));
}

// A rating as the measurement program sends it: the 12-byte header, then
// the record.
std::vector<uint8_t> ratingDatagram(int32_t iPid, int32_t iBase)
{
    std::vector<uint8_t> bytes(12 + 300, 0);
    putLe32(bytes, 8, static_cast<uint32_t>(iPid));
    const std::string title = "R'w (C;Ctr)";
    const std::string value = std::to_string(iBase) + " (-1;-4) dB";
    std::copy(title.begin(), title.end(), bytes.begin() + 12);
    std::copy(value.begin(), value.end(), bytes.begin() + 12 + 116);
    for (int32_t i = 0; i < kTerms; ++i)
    {
        putLe32(bytes, 12 + 232 + 4 * static_cast<size_t>(i), static_cast<uint32_t>(i + 1));
        putLe32(bytes, 12 + 264 + 4 * static_cast<size_t>(i), static_cast<uint32_t>(iBase - 60 + i));
    }
    putLe32(bytes, 12 + 296, kTerms);
    return bytes;
}

struct SRatingScreen
{
    SBenchRoot Env;
    KitHarness Kit;
    KitRef<CoreRoot> Root;
    KitRef<ApplicationSI_TableResultScreen> Screen;
    KitRef<StructsS_SI_RATING_RESULT> Record;
    KitBitmap* Bitmap = nullptr;
    KitRef<GraphicsCanvas> Canvas;
    int32_t Base = 52;

    SRatingScreen()
    {
        EwGetAutoObject(ParametersSI_PARTITION_TYPE)->SetIDPure(0);
        Record = EwGetAutoObject(ParametersSI_RATING_RESULT);
        Root = KitNew<CoreRoot>();
        Root->Initialize(kScreen);
        Screen = KitNew<ApplicationSI_TableResultScreen>();
        Screen->OnSetBounds(EwNewRect(0, 150, 480, 710));
        Root->Add(Screen, 0);
        refill();
        // Measured only what it claims to measure: all eight terms.
        if (Screen->Table.RowCount != kTerms)
            std::abort();
        Bitmap = KitCreateBitmap(kScreen, 1);
        Canvas = KitNew<GraphicsCanvas>();
        Canvas->AttachBitmap(Bitmap);
        Root->UpdateGE20(Canvas);
        Kit.Settle();
    }
    ~SRatingScreen()
    {
        Canvas->DetachBitmap();
        KitFreeBitmap(Bitmap);
    }
    void refill()
    {
        const std::vector<uint8_t> bytes = ratingDatagram(Record->Pid, Base);
        const SParamData handle{const_cast<uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size())};
        ParameterParameter__Update(Record, &handle);
        Kit.Settle();
        Base = Base == 52 ? 53 : 52;
    }
};

void BM_FullRatingTableRedraw(benchmark::State& state)
{
    SRatingScreen screen;
    for (auto _ : state)
    {
        screen.Root->InvalidateArea(KitRect{{0, 0}, kScreen});
        const KitRect drawn = screen.Root->UpdateGE20(screen.Canvas);
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRatingTableRedraw)->Unit(benchmark::kMillisecond);

void BM_OneRatingRecordFilled(benchmark::State& state)
{
    SRatingScreen screen;
    for (auto _ : state)
        screen.refill();
}
BENCHMARK(BM_OneRatingRecordFilled)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
