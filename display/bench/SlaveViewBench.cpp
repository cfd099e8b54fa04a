// How long Frontis takes to draw a whole frame of the system display into
// its screen: the slave view's copy of the committed 480 x 800 frame under
// "/SEMFB", as the root's slave view draws it (opaque, not blended). Not a
// test: run it pinned to one core on a quiet machine.
//
//   taskset -c 2 zel_slave_view_bench [Google Benchmark options]

#include "BenchRoot.h"
#include "kit/testing/KitHarness.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
void BM_FullFrameSlaveViewDraw(benchmark::State& state)
{
    SBenchRoot root;
    KitHarness kit;
    SlaveView_Initialize(480, 800);
    if (!SlaveView_Info())
        std::abort();
    SlaveView_Info()->CommittedFrame = 1;
    KitSurface* pScreen = KitCreateSurface(480, 800);
    KitBitmap* pBitmap = KitCreateBitmapOver(pScreen);
    const KitRef<GraphicsCanvas> canvas = KitNew<GraphicsCanvas>();
    canvas->AttachBitmap(pBitmap);
    const KitRect all = EwNewRect(0, 0, 480, 800);
    for (auto _ : state)
    {
        SlaveView_Draw(canvas.get(), all, all, KitPoint{0, 0}, KitColors(KitColor::FromWord(0xFFFFFFFF)), false);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 480 * 800 * 4);
    canvas->DetachBitmap();
    KitFreeBitmap(pBitmap);
    KitFreeSurface(pScreen);
}
BENCHMARK(BM_FullFrameSlaveViewDraw)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
