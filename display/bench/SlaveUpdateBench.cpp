// How long the system display's end of a full-screen update takes: the copy
// of all 480 x 800 pixels from the off-screen surface into the frame that is
// committed, the commit, and both semaphores (nobody else holds them). Not a
// test: run it pinned to one core on a quiet machine.
//
//   taskset -c 2 zel_slave_update_bench [Google Benchmark options]

#include "BenchRoot.h"
#include "SlaveDisplay.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
void BM_FullScreenUpdate(benchmark::State& state)
{
    SBenchRoot root;
    DisplayInfo info;
    info.DisplayWidth = 480;
    info.DisplayHeight = 800;
    if (!EwBspDisplayInit(&info))
        std::abort();
    KitViewport* pViewport =
        EwInitViewport(KitPoint{480, 800}, EwNewRect(0, 0, 480, 800), 0, 255, info.FrameBuffer, info.DoubleBuffer, nullptr, &GfxEndUpdate);
    if (!pViewport)
        std::abort();
    for (auto _ : state)
    {
        GfxEndUpdate(pViewport, 0, 0, 480, 800);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 480 * 800 * 4);
    EwDoneViewport(pViewport);
}
BENCHMARK(BM_FullScreenUpdate)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
