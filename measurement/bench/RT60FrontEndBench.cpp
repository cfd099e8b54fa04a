// How long the reverberation-time front end of the signal-processing thread
// takes for one 10 ms block: the filter bank, the wideband and band levels,
// the block peak, the analyser's input and the displays' share (live record
// every 9th block, cursor value, overload). Not a test: run it on a quiet
// machine.
//
//   zel_rt60_frontend_bench [Google Benchmark options]
//
// The displays' messages go to an output that frees them, so the figure is
// the thread's own work.

#include "DSP/Filters/FloatMode.h"
#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/RT60/RT60Spectrum.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "DSP/Thread/DspOutputs.h"
#include "ThreadIdsMeasurement.h"

#include <benchmark/benchmark.h>

#include <cmath>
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

// The real-time factor: seconds of audio per second of CPU.
void perBlock(benchmark::State& state)
{
    state.counters["rtf"] = benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate);
    state.SetItemsProcessed(state.iterations());
}

void runFrontEnd(benchmark::State& state, CTwelfthSpectrumOctRes::Enum eResolution, bool bVisible)
{
    DspFloatMode::FlushSubnormals();  // as on the signal-processing thread
    CNSamples::SetNSamples(CNSamples::MAX_NSAMPLES);
    SLMParam.SetMeasFunction(CMeasFunction::REVERBERATION_TIME);
    SLMParam.m_bRT60LiveVisible = bVisible;
    CDropAll out;
    CCom_Spectrum bank(DSP);
    bank.SetOutputs(&out);
    bank.SetSpectrumResolution(eResolution, true);
    CRT60_Spectrum frontEnd(DSP, bank);
    frontEnd.SetRT60StartStopState(CRT60::RT60_START, 1000);
    // Pink-ish noise of a few bands: enough to keep the bank and the
    // analyser busy; the level stays below the trigger. Made once, a second
    // played round, so that the loop times the front end, not the sines.
    constexpr unsigned BLOCKS = 100;
    std::vector<float> audio(static_cast<std::size_t>(BLOCKS) * CNSamples::MAX_NSAMPLES);
    for (unsigned i = 0; i < audio.size(); ++i)
        audio[i] = 0.01f * (std::sin(0.0131f * i) + 0.5f * std::sin(0.173f * i) + 0.25f * std::sin(1.37f * i));
    unsigned u32Block = 0;
    CMeasAttr::SData attr{};
    for (auto _ : state)
    {
        const float* pBlock = &audio[static_cast<std::size_t>(u32Block++ % BLOCKS) * CNSamples::MAX_NSAMPLES];
        frontEnd.run(pBlock, pBlock, pBlock, attr);
        frontEnd.SendResultsToUI(attr);
        benchmark::DoNotOptimize(pBlock);
    }
    perBlock(state);
    frontEnd.SetRT60StartStopState(CRT60::RT60_STOP);
}

void BM_RT60FrontEndBlockThirdOctavesVisible(benchmark::State& state)
{
    runFrontEnd(state, CTwelfthSpectrumOctRes::OCT_1_3, true);
}
BENCHMARK(BM_RT60FrontEndBlockThirdOctavesVisible);

void BM_RT60FrontEndBlockOctavesHidden(benchmark::State& state)
{
    runFrontEnd(state, CTwelfthSpectrumOctRes::OCT_1_1, false);
}
BENCHMARK(BM_RT60FrontEndBlockOctavesHidden);
}  // namespace

BENCHMARK_MAIN();
