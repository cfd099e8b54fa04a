// How long one frame of the popup shadow's fade takes: a 480 x 800 screen
// like the level meter's (a header, large value texts, bars and a tab row)
// under the popup layer, the shadow at a new alpha and a medium popup's
// panel in front, the whole screen invalidated and drawn by its root. Not a
// test: run it optimised, pinned to one core on a quiet machine, and take
// the median of repetitions.
//
//   cmake --build build --target zel_shadow_fade_bench
//   taskset -c 2 build/bench-release/display/zel_shadow_fade_bench --benchmark_repetitions=5

#include "LevelMeterScreen.h"
#include "Popups/PopupsFrames.h"
#include "Utils/UtilsPopup.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

namespace
{
using bench::addLevelMeterScreen;
using bench::kScreen;

void BM_ShadowFadeFrame(benchmark::State& state)
{
    KitHarness kit;
    const KitRef<CoreRoot> root = KitNew<CoreRoot>();
    root->Initialize(kScreen);

    PopupsPopupContainer* pLayer = addLevelMeterScreen(root);
    const KitRef<UtilsPopupManagerClass> manager = KitNew<UtilsPopupManagerClass>();
    manager->PopupContainer = pLayer;
    const KitRef<UtilsPopupData> data = KitNew<UtilsPopupData>();
    data->PopupClass = PopupsMediumPopup::Class();
    data->Caption = KitString("Settings");
    manager->OpenPopup(data);
    kit.Settle();

    KitBitmap* pBitmap = KitCreateBitmap(kScreen, 1);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    uint8_t u8Alpha = 0;
    for (auto _ : state)
    {
        // Each frame of the fade sets the shadow's colour anew.
        u8Alpha = static_cast<uint8_t>(u8Alpha >= 204 ? 1 : u8Alpha + 7);
        pLayer->Shadow.OnSetColor(KitColor{0, 0, 0, u8Alpha});
        root->InvalidateArea(KitRect{{0, 0}, kScreen});
        const KitRect drawn = root->UpdateGE20(canvas);
        if (!(drawn == KitRect{{0, 0}, kScreen}))
        {
            state.SkipWithError("the frame did not cover the whole screen");
            break;
        }
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
    }
    canvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
}
BENCHMARK(BM_ShadowFadeFrame)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
