// How long the generic message window takes to appear: a 480 x 800 screen
// like the level meter's (a header, large value texts, bars and a tab row)
// under the popup layer, the window for "no storage device" opened from its
// row, bound, sized and centred, and the whole screen drawn by its root.
// Not a test: run it optimised, pinned to one core on a quiet machine, and
// take the median of repetitions. The window should be up within 15 ms.
//
//   cmake --build build --target zel_message_window_bench
//   taskset -c 2 build/bench-release/display/zel_message_window_bench --benchmark_repetitions=5

#include "Application/ApplicationPopupClasses.h"
#include "LevelMeterScreen.h"
#include "Popups/PopupsGenericCorePopup.h"
#include "Utils/UtilsPopup.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

namespace
{
using bench::addLevelMeterScreen;
using bench::kScreen;
constexpr int32_t kStorageMissingWindow = 12;

void BM_MessageWindowToFirstFrame(benchmark::State& state)
{
    KitHarness kit;
    const KitRef<CoreRoot> root = KitNew<CoreRoot>();
    root->Initialize(kScreen);

    PopupsPopupContainer* pLayer = addLevelMeterScreen(root);
    const KitRef<UtilsPopupManagerClass> manager = KitNew<UtilsPopupManagerClass>();
    manager->PopupContainer = pLayer;
    ApplicationPopupClassTable table{};
    table[1].Class = PopupsGenericCorePopup::Class();
    kit.Settle();

    KitBitmap* pBitmap = KitCreateBitmap(kScreen, 1);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    root->UpdateGE20(canvas);
    for (auto _ : state)
    {
        const KitRef<UtilsPopupData> data = ApplicationNewWindowData(kStorageMissingWindow, 1, table);
        if (!EwCastObject<PopupsGenericCorePopup>(manager->OpenPopup(data)))
        {
            state.SkipWithError("the window did not open");
            break;
        }
        kit.Settle();
        const KitRect drawn = root->UpdateGE20(canvas);
        if (!(drawn == KitRect{{0, 0}, kScreen}))
        {
            state.SkipWithError("the first frame did not cover the whole screen");
            break;
        }
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();

        state.PauseTiming();
        manager->ClosePopup(nullptr);
        kit.Settle();
        root->UpdateGE20(canvas);
        state.ResumeTiming();
    }
    canvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
}
BENCHMARK(BM_MessageWindowToFirstFrame)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
