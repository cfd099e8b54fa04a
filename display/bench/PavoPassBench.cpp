// How long one pass of Pavo's main loop takes when its whole screen changed:
// the root redrawn into the off-screen surface under the drawing lock, the
// full frame copied into the shared frame and committed; no message waits.
// Not a test: run it pinned to one core on a quiet
// machine.
//
//   taskset -c 2 zel_pavo_pass_bench [Google Benchmark options]

#include "BenchRoot.h"
#include "Pavo.h"
#include "SlaveDisplay.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// Started once for every run of the benchmark function; its lines would mix
// with the figures.
bool startOnce()
{
    static SBenchRoot s_Root;
    static const bool s_bStarted = [] {
        std::fflush(stdout);
        const int iOut = ::dup(STDOUT_FILENO);
        const int iNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(iNull, STDOUT_FILENO);
        const bool bOk = EwInit();
        std::fflush(stdout);
        ::dup2(iOut, STDOUT_FILENO);
        ::close(iNull);
        ::close(iOut);
        return bOk;
    }();
    return s_bStarted;
}

// A change of the whole screen as a message would make it: a signal that
// the pass runs, which then redraws.
class CWholeScreenChange : public KitObject
{
    KIT_CLASS(CWholeScreenChange, KitObject, "Bench::WholeScreenChange")
public:
    void Change(KitObject*) { RootObject->InvalidateArea(EwNewRect(0, 0, 480, 800)); }
};

void BM_FullScreenPass(benchmark::State& state)
{
    if (!startOnce())
        std::abort();
    const KitRef<CWholeScreenChange> change = KitNew<CWholeScreenChange>();
    for (auto _ : state)
    {
        EwPostSignal(KitSlot(change.get(), &CWholeScreenChange::Change), change.get());
        if (EwProcess() != 1)
            std::abort();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullScreenPass)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
