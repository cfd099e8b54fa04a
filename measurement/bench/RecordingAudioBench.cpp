// The audio recording's work per block in the signal-processing thread: a
// continuous recording's data message, an event recording streaming through
// its 30-s pre-recording ring, and one round of the stop drain (50 data
// messages). The messages are built on the program's payload heap and freed
// at once, as the core thread would. Not a test: run it on a quiet machine.
//
//   zel_recording_audio_bench [Google Benchmark options]

#include "DSP/Audio/RecordingAudio.h"
#include "DSP/SLM/SLMParam.h"
#include "threads/StdMsg.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace
{
using namespace Qor_Engine;
using Slm = CDspRunStateCtrl;

class CBenchLinks final : public CRecordingAudioLinks
{
public:
    SSlmRunState slmRunState() override { return state; }
    SRT60RunState rt60RunState() override { return {CDspRT60RunStateCtrl::STOPPED, CDspRT60RunStateCtrl::STOPPED}; }
    bool takeMarkerStart() override { return std::exchange(bStart, false); }
    bool takeMarkerStop() override { return false; }
    uint32_t audioSplitIntervalSeconds() override { return 3600; }
    hheapobj_t allocPayload(unsigned u32Size, int* piErr) override { return hheapobj_t::alloc(u32Size, piErr); }
    int sendToCore(CStdMsg& msg) override
    {
        msg.freePayload();
        return 0;
    }
    SSlmRunState state{Slm::STOPPED, Slm::STOPPED};
    bool bStart = false;
};

struct SSetup
{
    explicit SSetup(CRecordingAudioMode::Enum eMode)
    {
        SLMParam.m_eMeasFunction = CMeasFunction::SLM;
        SLMParam.m_eRecordingAudioMode = eMode;
        SetRecordingAudioLinks(&links);
        for (unsigned i = 0; i < CNSamples::MAX_NSAMPLES; ++i)
            af32Block[i] = static_cast<float>(i % 100) * 0.01f;
    }
    ~SSetup() { SetRecordingAudioLinks(nullptr); }
    void block(Slm::EState eNow, Slm::EState eAtEntry)
    {
        links.state = {eNow, eAtEntry};
        ctrl->Update(af32Block.data(), CNSamples::MAX_NSAMPLES);
    }
    CBenchLinks links;
    std::unique_ptr<CRecordingAudioCtrl> ctrl = std::make_unique<CRecordingAudioCtrl>();
    std::array<float, CNSamples::MAX_NSAMPLES> af32Block{};
};

void BM_ContinuousBlock(benchmark::State& state)
{
    SSetup s(CRecordingAudioMode::ON);
    s.block(Slm::RUNNING, Slm::SETTLED);
    for (auto _ : state)
        s.block(Slm::RUNNING, Slm::RUNNING);
}
BENCHMARK(BM_ContinuousBlock);

void BM_EventStreamingBlock(benchmark::State& state)
{
    SSetup s(CRecordingAudioMode::EVENTS);
    s.ctrl->SetRecAudioCircularBufferLength(30000);
    s.block(Slm::RUNNING, Slm::SETTLED);
    for (int i = 0; i < 3100; ++i)
        s.block(Slm::RUNNING, Slm::RUNNING);
    s.links.bStart = true;
    s.block(Slm::RUNNING, Slm::RUNNING);
    s.block(Slm::RUNNING, Slm::RUNNING);
    for (auto _ : state)
        s.block(Slm::RUNNING, Slm::RUNNING);
}
BENCHMARK(BM_EventStreamingBlock);

// One block of the drain: 50 data messages out of the 30-s ring.
void BM_DrainRound(benchmark::State& state)
{
    SSetup s(CRecordingAudioMode::EVENTS);
    s.ctrl->SetRecAudioCircularBufferLength(30000);
    for (auto _ : state)
    {
        state.PauseTiming();
        s.block(Slm::STOPPED, Slm::STOPPED);
        s.block(Slm::RUNNING, Slm::SETTLED);
        for (int i = 0; i < 3001; ++i)
            s.block(Slm::RUNNING, Slm::RUNNING);
        s.links.bStart = true;
        s.block(Slm::RUNNING, Slm::RUNNING);
        s.block(Slm::RUNNING, Slm::RUNNING);
        s.block(Slm::STOP_MEASURMENT, Slm::RUNNING);
        s.block(Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED, Slm::STOP_MEASURMENT);
        state.ResumeTiming();
        s.block(Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED, Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED);
        state.PauseTiming();
        // The other 59 rounds, each acknowledged at once.
        for (uint32_t k = 1; k < 200 && !SLMParam.m_bEventAudioRecordingFinished; ++k)
        {
            s.ctrl->SetRecDataWrittenAck(50 * k);
            s.block(Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED, Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED);
            s.block(Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED, Slm::WAIT_FOR_RECORDING_AUDIO_FINISHED);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DrainRound)->Iterations(50);
}  // namespace

BENCHMARK_MAIN();
