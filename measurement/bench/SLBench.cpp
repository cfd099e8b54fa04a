// How long the level meter takes for one 10 ms block of 960 samples at
// 96 kHz, on pink-ish noise with a 1 kHz tone, while a measurement runs with
// the default settings and the spectrum shown: the whole level engine at
// third and at twelfth octave, and its stages alone on the engine's own
// objects -- the weighting chain, the wideband levels, the
// fractional-octave bank -- and the input ranging of the three paths; the
// whole engine also on digital silence after sound and on noise 120 dB below
// full scale, which must cost no more than sound. Each
// benchmark's "rtf" counter is its real-time factor (seconds of audio per
// second of CPU). At the end a table splits the engine's block by stage, from
// the medians when repetitions are asked for. Not a test: run it on a quiet
// machine, pinned to one core (see README.md).
//
//   zel_sl_bench [Google Benchmark options]

#include "DSP/Filters/FloatMode.h"
#include "DSP/Filters/WeightingFilters.h"
#include "DSP/Ranging/AudioInRanging.h"
#include "DSP/Ranging/RangingAdaptation.h"
#include "DSP/SLM/SL.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/SLM/SlmLevelResults.h"
#include "ThreadIdsMeasurement.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace
{
using namespace Qor_Engine;

constexpr double BLOCK_SECONDS = 0.01;
constexpr unsigned AUDIO_BLOCKS = 500;  // 5 s of audio, played round

// The measurement runs on audio time: each block moves the clock one period.
class CBlockClock final : public CRunStateClock
{
public:
    uint64_t monotonicMs() override { return m_u64Mono; }
    uint64_t epochMs() override { return m_u64Epoch; }
    void step() { m_u64Mono += 10, m_u64Epoch += 10; }

private:
    uint64_t m_u64Mono = 1000000;
    uint64_t m_u64Epoch = 1700000000000;
};

// Results go nowhere: the bench measures the computation, not the queues.
class CDiscard final : public CWidebandOutput, public CDspMsgSink
{
public:
    void sendToAllClients(CStdMsg& msg) override { msg.freePayload(); }
    void sendToCore(CStdMsg& msg) override { msg.freePayload(); }
    void send(CStdMsg& msg) override { msg.freePayload(); }
};

class CNoSetup final : public CDspSetupGate
{
public:
    bool isSetupPending() const override { return false; }
};

// White noise through Paul Kellet's economy pink filter, plus a 1 kHz tone.
std::vector<float> makeAudio()
{
    std::vector<float> v(static_cast<std::size_t>(AUDIO_BLOCKS) * CNSamples::MAX_NSAMPLES);
    std::mt19937 gen(1);
    std::normal_distribution<float> white(0.0f, 0.05f);
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;
    for (std::size_t i = 0; i < v.size(); ++i)
    {
        const float w = white(gen);
        b0 = 0.99765f * b0 + w * 0.0990460f;
        b1 = 0.96300f * b1 + w * 0.2965164f;
        b2 = 0.57000f * b2 + w * 1.0526913f;
        const double t = static_cast<double>(i) / 96000.0;
        v[i] = 0.25f * (b0 + b1 + b2 + w * 0.1848f) +
               static_cast<float>(0.02 * std::sin(2.0 * std::numbers::pi * 1000.0 * t));
    }
    return v;
}

// A quiet input: white noise at -120 dB re the input's full scale (17.9 V).
std::vector<float> makeQuietAudio()
{
    std::vector<float> v(static_cast<std::size_t>(AUDIO_BLOCKS) * CNSamples::MAX_NSAMPLES);
    std::mt19937 gen(2);
    std::normal_distribution<float> white(0.0f, 17.9e-6f);
    for (float& f : v)
        f = white(gen);
    return v;
}

enum class EInput
{
    SOUND,    // the pink noise with its tone
    SILENCE,  // digital silence after sound: a muted input, an unplugged microphone
    QUIET,    // noise 120 dB below full scale
};

// One level engine for all benchmarks, running a measurement; the
// resolution is switched (and the bank settled) when a benchmark asks for
// another.
class CBench
{
public:
    CBench() : m_Audio(makeAudio()), m_Quiet(makeQuietAudio()), m_Silence(CNSamples::MAX_NSAMPLES, 0.0f)
    {
        // The run state reports and reads its clock through these before
        // the engine is built on them.
        DSPSLMRunState.setSink(m_Discard);
        DSPSLMRunState.setClock(m_Clock);
        m_pEngine = std::make_unique<CSL>(DSP, SSLLinks{&m_Discard, &m_NoSetup, &m_Clock});
        CBackErase::Init();
        for (unsigned i = 0; i < 1000; ++i)  // the filters settle
            engineBlock();
        DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
        for (unsigned i = 0; i < 4000 && DSPSLMRunState.getState() != CDspRunStateCtrl::RUNNING; ++i)
            engineBlock();
    }

    static CBench& get()
    {
        static std::unique_ptr<CBench> s_pBench;
        if (!s_pBench)
        {
            SLMParam.m_bSpectrumVisible = true;
            s_pBench.reset(new CBench);
        }
        return *s_pBench;
    }

    const float* block()
    {
        const std::size_t u32At = static_cast<std::size_t>(m_u32Next++ % AUDIO_BLOCKS) * CNSamples::MAX_NSAMPLES;
        switch (m_eInput)
        {
        case EInput::SILENCE:
            return m_Silence.data();
        case EInput::QUIET:
            return &m_Quiet[u32At];
        case EInput::SOUND:
            break;
        }
        return &m_Audio[u32At];
    }
    void engineBlock()
    {
        CMeasAttr::SData attr{0, 0, 1, 4};
        m_pEngine->RunSL(block(), attr);
        m_Clock.step();
    }
    // The following blocks come from the input; a change first plays 30 s
    // of it, so that the filter states have gone where that input takes them
    // (after sound, silence leaves them decaying towards the smallest floats).
    void input(EInput eInput)
    {
        if (eInput == m_eInput)
            return;
        m_eInput = eInput;
        for (unsigned i = 0; i < 3000; ++i)
            engineBlock();
    }
    void resolution(CTwelfthSpectrumOctRes::Enum eResolution)
    {
        if (eResolution == m_eResolution)
            return;
        m_eResolution = eResolution;
        m_pEngine->GetFilterBank().SetSpectrumResolution(eResolution, false);
        for (unsigned i = 0; i < 1200; ++i)  // the lowest twelfth-octave bands settle after 9 s
            engineBlock();
    }
    bool running() const { return DSPSLMRunState.getState() == CDspRunStateCtrl::RUNNING; }
    CSL& engine() { return *m_pEngine; }

private:
    std::vector<float> m_Audio;
    std::vector<float> m_Quiet;
    std::vector<float> m_Silence;
    EInput m_eInput = EInput::SOUND;
    CBlockClock m_Clock;
    CDiscard m_Discard;
    CNoSetup m_NoSetup;
    std::unique_ptr<CSL> m_pEngine;
    unsigned m_u32Next = 0;
    CTwelfthSpectrumOctRes::Enum m_eResolution = CTwelfthSpectrumOctRes::OCT_1_3;
};

void perBlock(benchmark::State& state)
{
    state.counters["rtf"] = benchmark::Counter(BLOCK_SECONDS, benchmark::Counter::kIsIterationInvariantRate);
}

CTwelfthSpectrumOctRes::Enum resolutionOf(const benchmark::State& state)
{
    return state.range(0) == 12 ? CTwelfthSpectrumOctRes::OCT_1_12 : CTwelfthSpectrumOctRes::OCT_1_3;
}

// The whole block: weightings, wideband levels, bank, spectrum levels, run
// state, displays.
void runEngine(benchmark::State& state, EInput eInput)
{
    CBench& b = CBench::get();
    b.resolution(resolutionOf(state));
    b.input(eInput);
    if (!b.running())
        state.SkipWithError("the measurement does not run");
    for (auto _ : state)
        b.engineBlock();
    perBlock(state);
    b.input(EInput::SOUND);
}

void BM_Engine(benchmark::State& state)
{
    runEngine(state, EInput::SOUND);
}
BENCHMARK(BM_Engine)->Arg(3)->Arg(12)->Unit(benchmark::kMicrosecond);

// The same block on digital silence after sound, and on noise 120 dB below
// full scale: the filters must cost what they cost on sound.
void BM_EngineSilence(benchmark::State& state)
{
    runEngine(state, EInput::SILENCE);
}
BENCHMARK(BM_EngineSilence)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_EngineQuiet(benchmark::State& state)
{
    runEngine(state, EInput::QUIET);
}
BENCHMARK(BM_EngineQuiet)->Arg(3)->Unit(benchmark::kMicrosecond);

// The frequency weightings: high-pass, C, A, band-limited Z.
void BM_WeightingChain(benchmark::State& state)
{
    CBench& b = CBench::get();
    CWeightingFilters weighting;
    std::vector<float> work(CNSamples::MAX_NSAMPLES);
    for (auto _ : state)
    {
        std::copy_n(b.block(), work.size(), work.begin());
        weighting.Filter(work.data());
        benchmark::DoNotOptimize(work.data());
    }
    perBlock(state);
}
BENCHMARK(BM_WeightingChain)->Unit(benchmark::kMicrosecond);

// The wideband levels of A, C and Z: sums, peaks, time weightings, holds,
// accumulators, on the engine's own object.
void BM_WidebandLevels(benchmark::State& state)
{
    CBench& b = CBench::get();
    CSL_WbACZ& wideband = b.engine().GetWideband();
    for (auto _ : state)
    {
        const float* p = b.block();
        wideband.Run(p, p, p, CMeasAttr::SData{0, 0, 1, 4});
    }
    perBlock(state);
}
BENCHMARK(BM_WidebandLevels)->Unit(benchmark::kMicrosecond);

// The wideband chain of one measurement input: weightings, then the levels
// of their outputs.
void BM_WidebandChain(benchmark::State& state)
{
    CBench& b = CBench::get();
    CSL_WbACZ& wideband = b.engine().GetWideband();
    CWeightingFilters weighting;
    std::vector<float> work(CNSamples::MAX_NSAMPLES);
    for (auto _ : state)
    {
        std::copy_n(b.block(), work.size(), work.begin());
        weighting.Filter(work.data());
        wideband.Run(weighting.GetWeightedSamples(CSlmSpectrumFwtw::A_FAST, false),
                     weighting.GetWeightedSamples(CSlmSpectrumFwtw::C_FAST, false), work.data(),
                     CMeasAttr::SData{0, 0, 1, 4});
    }
    perBlock(state);
}
BENCHMARK(BM_WidebandChain)->Unit(benchmark::kMicrosecond);

// The fractional-octave bank alone, on the engine's own bank.
void BM_Bank(benchmark::State& state)
{
    CBench& b = CBench::get();
    b.resolution(resolutionOf(state));
    CFractOctFilterBank& bank = b.engine().GetFilterBank().GetFilterBank();
    for (auto _ : state)
        bank.Run(b.block());
    perBlock(state);
}
BENCHMARK(BM_Bank)->Arg(3)->Arg(12)->Unit(benchmark::kMicrosecond);

// The charge-injection capture's block while it settles and integrates
// (the third-octave bands of the engine's bank), a new request taken up as
// soon as a report is out.
void BM_CicCapture(benchmark::State& state)
{
    CBench& b = CBench::get();
    b.resolution(CTwelfthSpectrumOctRes::OCT_1_3);
    // The capture runs only while the meter is stopped.
    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
    for (unsigned i = 0; i < 4000 && DSPSLMRunState.getState() != CDspRunStateCtrl::STOPPED; ++i)
        b.engineBlock();
    CDspCICStateCtrl& cic = b.engine().GetSpectrum().GetCIC();
    b.engine().GetFilterBank().Run(b.block());
    const float* pf32Live = CCom_Spectrum::GetLiveBands();
    unsigned u32Captures = 0;
    for (auto _ : state)
    {
        if (cic.GetState() == CDspCICStateCtrl::IDLE && !cic.IsRequestPending())
        {
            cic.SetCoreEvent(COnCoreCICStatEvent::START, CCicValueRequest::AT_START);
            ++u32Captures;
        }
        cic.Run(pf32Live, CMeasAttr::SData{});
        benchmark::DoNotOptimize(cic.GetState());
    }
    state.counters["captures"] = u32Captures;
    perBlock(state);
    // Running again for the benchmarks after this one.
    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    for (unsigned i = 0; i < 4000 && DSPSLMRunState.getState() != CDspRunStateCtrl::RUNNING; ++i)
        b.engineBlock();
}
BENCHMARK(BM_CicCapture)->Unit(benchmark::kMicrosecond);

// The input ranging: the gain detectors' 100 Hz high-passes of the three
// paths alone, and the whole ranging of a block of capture words.
void BM_RangingHighPasses(benchmark::State& state)
{
    CBench& b = CBench::get();
    CRngGainAdaptation adaptation;
    adaptation.Enable(CRngGainController::PATH_0, true);
    adaptation.Enable(CRngGainController::PATH_2, true);
    for (auto _ : state)
    {
        const float* p = b.block();
        benchmark::DoNotOptimize(adaptation.Run(p, p, p));
    }
    perBlock(state);
}
BENCHMARK(BM_RangingHighPasses)->Unit(benchmark::kMicrosecond);

void BM_Ranging(benchmark::State& state)
{
    CBench& b = CBench::get();
    const auto pRanging = std::make_unique<CAudioInRanging>();
    for (auto _ : state)
    {
        // Path 1 at the block's level, path 0 24 dB hotter (clipping now and
        // then, so the path choice has work), path 2 24 dB quieter.
        const float* p = b.block();
        constexpr float kaScale[3] = {16.0f * 2.0e9f / 17.9f, 2.0e9f / 17.9f, 2.0e9f / 16.0f / 17.9f};
        for (unsigned k = 0; k < CAudioInRanging::PATHS; ++k)
        {
            int32_t* pWords = pRanging->GetChannelBuffer(k);
            for (unsigned i = 0; i < CNSamples::MAX_NSAMPLES; ++i)
            {
                const float x = std::clamp(p[i] * kaScale[k], -2.1e9f, 2.1e9f);
                pWords[i] = static_cast<int32_t>(x) & ~int32_t{0xFF};
            }
        }
        CMeasAttr::SData attr{};
        benchmark::DoNotOptimize(pRanging->Run(&attr));
    }
    perBlock(state);
}
BENCHMARK(BM_Ranging)->Unit(benchmark::kMicrosecond);

// Collects the CPU time per block of each benchmark (the median when there
// are repetitions) and prints the engine's split after the console output.
class CSplitReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
        {
            if (r.error_occurred)
                continue;
            const bool bMedian = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Iteration || bMedian)
            {
                const std::string name = r.run_name.str();
                if (bMedian || m_Us.find(name) == m_Us.end() || !m_abMedian[name])
                    m_Us[name] = r.GetAdjustedCPUTime();
                m_abMedian[name] = m_abMedian[name] || bMedian;
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nEngine block split (us of CPU per 10 ms block, real-time factor)\n");
        std::printf("%-15s %10s %10s %10s %10s %10s %8s\n", "resolution", "engine", "weighting", "wideband",
                    "bank", "rest", "rtf");
        for (const char* pszArg : {"3", "12"})
        {
            const double e = us("BM_Engine/" + std::string(pszArg));
            const double w = us("BM_WeightingChain");
            const double l = us("BM_WidebandLevels");
            const double k = us("BM_Bank/" + std::string(pszArg));
            if (e <= 0.0)
                continue;
            std::printf("1/%-13s %10.2f %10.2f %10.2f %10.2f %10.2f %8.0f\n", pszArg, e, w, l, k, e - w - l - k,
                        BLOCK_SECONDS * 1e6 / e);
        }
        const double e3 = us("BM_Engine/3");
        for (const char* pszName : {"BM_EngineSilence/3", "BM_EngineQuiet/3"})
        {
            const double x = us(pszName);
            if (x > 0.0 && e3 > 0.0)
                std::printf("%s: %.2f us, real-time factor %.0f, %.2f x the block of sound\n", pszName, x,
                            BLOCK_SECONDS * 1e6 / x, x / e3);
        }
        const double c = us("BM_WidebandChain");
        if (c > 0.0)
            std::printf("wideband chain of one input: %.2f us, real-time factor %.0f\n", c, BLOCK_SECONDS * 1e6 / c);
        const double r = us("BM_RangingHighPasses");
        if (r > 0.0)
            std::printf("ranging high-passes of three paths: %.2f us, real-time factor %.0f\n", r,
                        BLOCK_SECONDS * 1e6 / r);
    }

private:
    // The benchmarks report in microseconds (Unit below).
    double us(const std::string& name) const
    {
        const auto it = m_Us.find(name);
        return it == m_Us.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> m_Us;
    std::map<std::string, bool> m_abMedian;
};
}  // namespace

int main(int argc, char** argv)
{
    // As on the signal-processing thread.
    DspFloatMode::FlushSubnormals();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CSplitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
