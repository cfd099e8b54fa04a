// The audio output's work per block in the signal-processing thread: the
// playback path of one block (high-pass, gain, fade, peak clip) and the
// conversion of its 960 samples into the device's stereo words. The device
// itself is left out (a name that does not open, so its failure is logged
// once per set-up): its write waits for the card's clock, which would be all
// the figure shows. Not a test: run it on a quiet machine.
//
//   zel_audio_out_bench [Google Benchmark options]

#include "DSP/Audio/AudioOutput.h"
#include "DSP/Audio/DDAudioOut.h"
#include "RuntimeEnv.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{
using namespace Qor_Engine;

constexpr unsigned N = CDDaudioOut::FRAMES_PER_WRITE;

std::array<float, CNSamples::MAX_NSAMPLES> signalBlock()
{
    std::array<float, CNSamples::MAX_NSAMPLES> af32{};
    for (unsigned i = 0; i < N; ++i)
        af32[i] = 0.9f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 1000.0 * i / 96000.0));
    return af32;
}

// A playback path whose device does not open: the block is computed in full
// and nothing is written.
struct SOutput
{
    explicit SOutput(CAnlgOutXlrinFilter::Enum eFilter)
    {
        ::setenv("ZEL_ALSA_PLAYBACK", "zel_bench_no_device", 1);
        RuntimeEnv::reload();
        out.device().SetOpenTimeout(std::chrono::milliseconds(0));
        CAudioOutParam::SSource source;
        source.eFilter = eFilter;
        source.f32Gain = 0.5f;
        source.f32PeakLevelFactor = std::pow(10.0f, -18.0f / 20.0f);  // 6 dBu balanced: the clip works
        out.SetParams(source);
        out.Prepare();
        out.SendSamples(block.data(), CAudioOutFade::FADE_IN);
    }
    ~SOutput() { out.Close(); }
    CAudioOut out;
    std::array<float, CNSamples::MAX_NSAMPLES> block = signalBlock();
};

void BM_PlaybackBlock(benchmark::State& state)
{
    SOutput s(static_cast<CAnlgOutXlrinFilter::Enum>(state.range(0)));
    for (auto _ : state)
    {
        s.out.SendSamples(s.block.data(), CAudioOutFade::NONE);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlaybackBlock)
    ->Arg(CAnlgOutXlrinFilter::OFF)
    ->Arg(CAnlgOutXlrinFilter::HIGH_PASS_20HZ)
    ->Arg(CAnlgOutXlrinFilter::HIGH_PASS_100HZ);

void BM_FadedBlock(benchmark::State& state)
{
    SOutput s(CAnlgOutXlrinFilter::OFF);
    for (auto _ : state)
    {
        s.out.SendSamples(s.block.data(), CAudioOutFade::FADE_OUT);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FadedBlock);

// What the device write adds before the call into the driver.
void BM_BlockToDeviceWords(benchmark::State& state)
{
    const std::array<float, CNSamples::MAX_NSAMPLES> block = signalBlock();
    std::array<int32_t, 2 * N> ai32Frames{};
    for (auto _ : state)
    {
        for (unsigned i = 0; i < N; ++i)
            CDDaudioOut::toFrame(block[i], CAnlgOutInterfaceType::BALANCED, &ai32Frames[std::size_t(i) * 2]);
        benchmark::DoNotOptimize(ai32Frames.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BlockToDeviceWords);
}  // namespace

BENCHMARK_MAIN();
