// How long one frame of the quick menu's roll-down takes in Pavo: a pass of
// its main loop in which the 300 ms slide moves on, the root is redrawn
// under the drawing lock and the changed area is copied into the shared
// frame and committed. The loop's clock is the benchmark's, a frame every
// 16 ms; when the menu is down it is closed and rolled down again, outside
// the timing. Not a test: run it pinned to one core on a quiet machine.
//
//   taskset -c 2 zel_quick_menu_bench [Google Benchmark options]

#include "BenchRoot.h"
#include "Pavo.h"
#include "Utils/UtilsPopup.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr uint16_t kQuickMenu = 41;
constexpr uint32_t kFrameMs = 16;
constexpr uint32_t kRollDownMs = 300;

uint32_t g_u32Ticks = 1000;

uint32_t benchTicks()
{
    return g_u32Ticks;
}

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
        KitSetTickSource(&benchTicks);
        // An idle pass would sleep on the benchmark's time.
        PavoSetSleep([](int32_t) {});
        const bool bOk = EwInit();
        std::fflush(stdout);
        ::dup2(iOut, STDOUT_FILENO);
        ::close(iNull);
        ::close(iOut);
        return bOk;
    }();
    return s_bStarted;
}

// Passes on the loop's clock until the time has gone by.
void runFor(uint32_t u32Ms)
{
    for (uint32_t t = 0; t < u32Ms; t += kFrameMs)
    {
        g_u32Ticks += kFrameMs;
        if (EwProcess() != 1)
            std::abort();
    }
}

void rollDownAgain()
{
    UtilsPopupManagerHelperClass* pPopups = EwGetAutoObject(UtilsPopupManagerHelper);
    pPopups->ClosePopupbyID(kQuickMenu);
    runFor(200);
    pPopups->OpenPopupByID(kQuickMenu);
    if (EwProcess() != 1)
        std::abort();
    // A figure without the menu would measure an idle pass.
    const UtilsPopupData* pOpen = EwGetAutoObject(UtilsPopupManager_PAVO)->GetCurrentPopupData();
    if (!pOpen || pOpen->PopupId != kQuickMenu)
        std::abort();
}

void BM_QuickMenuRollDownFrame(benchmark::State& state)
{
    if (!startOnce())
        std::abort();
    rollDownAgain();
    uint32_t u32Rolled = 0;
    for (auto _ : state)
    {
        g_u32Ticks += kFrameMs;
        if (EwProcess() != 1)
            std::abort();
        benchmark::ClobberMemory();
        u32Rolled += kFrameMs;
        if (u32Rolled >= kRollDownMs)
        {
            state.PauseTiming();
            rollDownAgain();
            u32Rolled = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_QuickMenuRollDownFrame)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
