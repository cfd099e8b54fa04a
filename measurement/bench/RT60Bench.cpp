// How long the reverberation-time analyser takes for one input (one spectrum
// result, 100 per second) in the signal-processing thread, with every band
// cycling through background, excitation and decay. Not a test: run it on a
// quiet machine.
//
//   zel_rt60_bench [Google Benchmark options]
//
// The broadband peak stays below the trigger level, so no decay is handed
// to the post-processing thread (that path runs once per excitation and
// band); the detection itself runs through all its states.

#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
using namespace Qor_Engine;

// 50 s of inputs: 10 s of background at 20 dB, 2 s of noise at 80 dB, a
// decay of 60 dB/s and the background again; a little ripple per band.
std::vector<std::array<float, 36>> interruptedNoise()
{
    std::vector<std::array<float, 36>> inputs(5000);
    for (int t = 0; t < 5000; ++t)
    {
        float f32Db = 20.0f;
        if (t >= 1000 && t < 1200)
            f32Db = 80.0f;
        else if (t >= 1200)
            f32Db = std::max(20.0f, 80.0f - 0.6f * static_cast<float>(t - 1199));
        for (int b = 0; b < 36; ++b)
            inputs[t][b] = std::pow(10.0f, (f32Db + 0.5f * std::sin(0.37f * static_cast<float>(t + 7 * b))) / 10.0f);
    }
    return inputs;
}

void runAnalyser(benchmark::State& state, CTwelfthSpectrumOctRes::Enum eResolution)
{
    const std::vector<std::array<float, 36>> inputs = interruptedNoise();
    CRT60 rt60;
    RT60BandsContainer.SetResolution(eResolution);
    RT60BandsContainer.SetSelectedRange(CRT60TMeas::T20);
    rt60.SetStartStopStatus(CRT60::RT60_START, 1000);
    CMeasAttr::SData attr{};
    std::size_t i = 0;
    for (auto _ : state)
    {
        std::array<float, 36> levels = inputs[i];
        rt60.AddSample(levels.data(), attr, 0.01f, levels[20]);
        benchmark::DoNotOptimize(levels);
        if (++i == inputs.size())
            i = 0;
    }
    rt60.SetStartStopStatus(CRT60::RT60_STOP, 0);
    state.SetItemsProcessed(state.iterations());
    state.counters["bands"] = RT60BandsContainer.GetBandCount() + 1;
}

void BM_RT60InputThirdOctaves(benchmark::State& state)
{
    runAnalyser(state, CTwelfthSpectrumOctRes::OCT_1_3);
}
BENCHMARK(BM_RT60InputThirdOctaves);

void BM_RT60InputOctaves(benchmark::State& state)
{
    runAnalyser(state, CTwelfthSpectrumOctRes::OCT_1_1);
}
BENCHMARK(BM_RT60InputOctaves);

// A hand-over's pool work: a fresh live buffer taken and, later, given back.
void BM_RT60DecayBufferTakeAndGiveBack(benchmark::State& state)
{
    CRT60BandDecayBufferPool& pool = CRT60ResultsContainer::m_BandDecayBufferPool;
    for (auto _ : state)
    {
        CRT60BandDecayBuffer* pBuffer = pool.GetItem(CRT60BandDecayBuffer::OWNER_REALTIME);
        benchmark::DoNotOptimize(pBuffer);
        pool.ReleaseItem(pBuffer, false);
    }
}
BENCHMARK(BM_RT60DecayBufferTakeAndGiveBack);
}  // namespace

BENCHMARK_MAIN();
