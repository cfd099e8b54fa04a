// How long the STIPA level meter of the signal-processing thread takes for
// one 10 ms block while a measurement runs: the octave filter bank, the
// seven bands' envelopes and demodulation, the band and wideband levels and
// the result cycle (a result payload every 50th block). Not a test: run it
// on a quiet machine.
//
//   zel_stipa_bench [Google Benchmark options]
//
// The messages go to an output that frees them, so the figure is the
// thread's own work.

#include "DSP/Filters/FloatMode.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/Wideband.h"
#include "DSP/STIPA/STIPASLM.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "DSP/Thread/DspOutputs.h"
#include "ThreadIdsMeasurement.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
using namespace Qor_Engine;

class CDropAll final : public CDspOutputs
{
public:
    void sendToAllClients(CStdMsg& msg) override { msg.freePayload(); }
    void sendToCore(CStdMsg& msg) override { msg.freePayload(); }
    void sendToPostProc(CStdMsg& msg) override { msg.freePayload(); }
    void sendToSystemService(CStdMsg& msg) override { msg.freePayload(); }
};

// A measurement that runs, on a clock of one block period per block.
class CRunningContext final : public CWidebandContext
{
public:
    uint32_t GetRunState() const override { return CDspRunStateCtrl::RUNNING; }
    bool IsLoggingOn() const override { return false; }
    float GetLoggingIntervalMs() const override { return 1000.0f; }
    uint64_t NowMs() const override { return m_u64Ms; }
    uint64_t m_u64Ms = 1000000;
};

class CTimes final : public CStipaRunTimes
{
public:
    uint64_t StartTimeMs() const override { return 1700000000000; }
    uint32_t CountedBlocks() const override { return m_u32Blocks; }
    uint32_t m_u32Blocks = 0;
};

// One second of seven carriers at the octave centres, modulated at the
// bands' frequencies, played round.
std::vector<float> makeAudio()
{
    constexpr double kaCentre[] = {8000, 4000, 2000, 1000, 500, 250, 125};
    constexpr double kaFm[] = {2.5, 0.8, 1.25, 2.0, 0.63, 1.0, 1.6};
    std::vector<float> v(96000);
    for (std::size_t i = 0; i < v.size(); ++i)
    {
        const double t = static_cast<double>(i) / 96000.0;
        double x = 0.0;
        for (unsigned b = 0; b < 7; ++b)
        {
            const double I = 0.5 * (1.0 + 0.55 * std::sin(2.0 * std::numbers::pi * kaFm[b] * t) -
                                    0.55 * std::sin(2.0 * std::numbers::pi * 5.0 * kaFm[b] * t));
            x += std::sqrt(2.0 * std::max(I, 0.0)) * std::sin(2.0 * std::numbers::pi * kaCentre[b] * t);
        }
        v[i] = static_cast<float>(0.05 * x);
    }
    return v;
}

void BM_STIPALevelMeterBlock(benchmark::State& state)
{
    DspFloatMode::FlushSubnormals();  // as on the signal-processing thread
    CNSamples::SetNSamples(CNSamples::MAX_NSAMPLES);
    STIPAParam.SetMeasureMode(0);
    CRunningContext context;
    CSL_Wideband::SetContext(&context);
    CDropAll out;
    CTimes times;
    CCom_Spectrum spectrum(DSP);
    spectrum.SetOutputs(&out);
    CSTIPASLM stipa(spectrum, DSP, {&out, &times});
    const std::vector<float> audio = makeAudio();
    const unsigned u32Blocks = static_cast<unsigned>(audio.size() / CNSamples::MAX_NSAMPLES);
    // Past the bank's start-up wait, so that every timed block filters.
    for (unsigned i = 0; i < 20; ++i, context.m_u64Ms += 10)
        stipa.run(audio.data(), audio.data(), CMeasAttr::SData{0, 0, 1, 4});
    unsigned u32Block = 0;
    for (auto _ : state)
    {
        const float* pBlock = &audio[static_cast<std::size_t>(u32Block++ % u32Blocks) * CNSamples::MAX_NSAMPLES];
        const CMeasAttr::SData attr{0, 0, 1, 4};
        stipa.run(pBlock, pBlock, attr);
        ++times.m_u32Blocks;
        stipa.SendStipaResults(attr);
        context.m_u64Ms += 10;
        // A whole measurement is 16 s; start again before the bands finish,
        // so that every block demodulates.
        if (times.m_u32Blocks == 1500)
        {
            stipa.Reset();
            times.m_u32Blocks = 0;
        }
        benchmark::DoNotOptimize(pBlock);
    }
    CSL_Wideband::SetContext(nullptr);
    // The real-time factor: seconds of audio per second of CPU.
    state.counters["rtf"] = benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_STIPALevelMeterBlock);
}  // namespace

BENCHMARK_MAIN();
