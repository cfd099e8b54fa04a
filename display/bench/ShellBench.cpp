// How long the measurement display's frame takes at 480 x 800: a change of
// screen that needs another frame (the level meter's first screen to the
// reverberation time's, and back) with the first full redraw after it, and
// a full redraw of the level meter's frame with its first screen. Not a
// test: run it optimised, pinned to one core on a quiet machine, and take
// the median of repetitions.
//
//   cmake --build build --target zel_shell_bench
//   taskset -c 2 build/bench-release/display/zel_shell_bench --benchmark_repetitions=5

#include "Application/ApplicationApplication.h"
#include "Application/ApplicationContentContainer.h"
#include "BenchRoot.h"
#include "BoardSupport.h"
#include "Device/Device.h"
#include "Frontis.h"
#include "Enums/Enums.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
constexpr KitPoint kScreen{480, 800};

// The root as Frontis wires it, past its starting overlay, showing screen 1.
struct SShell
{
    SBenchRoot Env;
    KitHarness Kit;
    KitRef<ApplicationApplication> Root;
    KitBitmap* Bitmap = nullptr;
    KitRef<GraphicsCanvas> Canvas;

    SShell()
    {
        EwBspTouchInit(kScreen.X, kScreen.Y, kScreen.X, kScreen.Y);
        // The program's own choice of screens and bars: the level meter's
        // real frame.
        FrontisChooseClasses();
        Root = KitNew<ApplicationApplication>();
        Root->Initialize(kScreen);
        Root->onUpAndRunning(nullptr);
        show(1);
        // Measured only what it claims to measure: the level meter's frame.
        if (!Root->ContentContainer || Root->ContentContainer->GetClass() != ApplicationContentContainerWithSLMControlBar::Class())
            std::abort();
        Bitmap = KitCreateBitmap(kScreen, 1);
        Canvas = KitNew<GraphicsCanvas>();
        Canvas->AttachBitmap(Bitmap);
        redraw();
    }
    ~SShell()
    {
        Canvas->DetachBitmap();
        KitFreeBitmap(Bitmap);
        EwGetAutoObject(UtilsScreenManager)->CloseScreen();
        EwBspTouchDone();
    }
    void show(uint8_t u8Screen)
    {
        EwGetAutoObject(DeviceDevice)->OnSetScreen(u8Screen);
        Kit.Settle();
    }
    KitRect redraw()
    {
        Root->InvalidateArea(KitRect{{0, 0}, kScreen});
        return Root->UpdateGE20(Canvas);
    }
};

void BM_FrameChangeWithFirstFullRedraw(benchmark::State& state)
{
    SShell shell;
    uint8_t u8Next = 10;
    for (auto _ : state)
    {
        shell.show(u8Next);
        const KitRect drawn = shell.redraw();
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
        u8Next = u8Next == 10 ? 1 : 10;
        // The frame left behind goes when the main loop reclaims memory.
        state.PauseTiming();
        EwReclaimMemory();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameChangeWithFirstFullRedraw)->Unit(benchmark::kMillisecond);

void BM_FullRedrawOfTheLevelMeterFrame(benchmark::State& state)
{
    SShell shell;
    for (auto _ : state)
    {
        const KitRect drawn = shell.redraw();
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRedrawOfTheLevelMeterFrame)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
