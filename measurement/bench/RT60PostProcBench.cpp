// How long the post-processing thread takes to evaluate one handed-over
// decay (three backward passes over four ranges, then the choice of method),
// and how long the signal-processing thread's check of the analyser's pools
// takes. Not a test: run it on a quiet machine.
//
//   zel_rt60_postproc_bench [Google Benchmark options]

#include "DSP/PostProc/RT60/Analyzer/RT60BandPostProcessing.h"
#include "DSP/PostProc/RT60/Analyzer/RT60Parameters.h"
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace
{
using namespace Qor_Engine;

class CBand final : public CRT60BandIdentity
{
public:
    int GetBandID() const override { return 10; }
    bool IsWideband() const override { return false; }
    int GetBandCount() const override { return 24; }
    const CRT60BandParameters& GetParameters() const override { return CRT60ParametersModel::RT60TerzBandParameters[10]; }
};

// 1 s at 80 dB, a decay of T seconds to 20 dB, then the floor: state.range(0) samples.
void fill(CRT60BandDecayBuffer& buffer, const CBand& band, int i32Samples, float f32T)
{
    buffer.SetOwner(CRT60BandDecayBuffer::OWNER_REALTIME);
    buffer.Clear();
    buffer.SetBand(band);
    CRT60DecayEvalInfo& info = buffer.EvalInfo();
    for (int k = 0; k < i32Samples; ++k)
    {
        const float f32Db = k < 100 ? 80.0f : std::max(20.0f, 80.0f - 60.0f * static_cast<float>(k - 100) / (100.0f * f32T));
        info.m_f32DelayedLevel = f32Db + 0.2f * std::sin(0.7f * static_cast<float>(k));
        info.m_f32FilteredLevel = f32Db;
        info.m_f32DelayedLinearLevel = std::pow(10.0f, info.m_f32DelayedLevel / 10.0f);
        buffer.AddSample(0);
    }
    info.m_f32FloorLevel = 20.0f;
    info.m_i64DecayIndex = i32Samples - 1;
    for (float& f : info.m_af32ExcitationLevel)
        f = 80.0f;
    info.m_f32DetectionDecayTime = f32T;
    buffer.SetOwner(CRT60BandDecayBuffer::OWNER_POSTPROC);
}

void evaluateDecay(benchmark::State& state)
{
    const auto i32Samples = static_cast<int>(state.range(0));
    const float f32T = static_cast<float>(i32Samples - 400) / 100.0f;
    CBand band;
    CRT60BandDecayBuffer* pBuffer = CRT60ResultsContainer::m_BandDecayBufferPool.GetItem(CRT60BandDecayBuffer::OWNER_POSTPROC);
    CRT60BandPostProcessing stage;
    for (auto _ : state)
    {
        state.PauseTiming();
        fill(*pBuffer, band, i32Samples, f32T);
        state.ResumeTiming();
        stage.PostProcess(pBuffer);
        benchmark::DoNotOptimize(pBuffer->EvalInfo().m_aResults);
    }
    CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(pBuffer, false);
}
BENCHMARK(evaluateDecay)->Arg(500)->Arg(2400)->Arg(12000)->Unit(benchmark::kMicrosecond);

void runStateException(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CRT60ResultsContainer::GetRT60RunStateException());
}
BENCHMARK(runStateException);
}  // namespace

BENCHMARK_MAIN();
