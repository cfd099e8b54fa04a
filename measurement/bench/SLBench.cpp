// How long the level engine takes for one 10 ms block of 960 samples at
// 96 kHz with the default settings, on pink-ish noise with a 1 kHz tone,
// while a measurement runs. Prints the CPU time per block and the real-time
// factor (block period / CPU time). Not a test: run it on a quiet machine.
//
//   zel_sl_bench [seconds of audio, default 60]

#include "DSP/SLM/SL.h"
#include "DSP/SLM/SlmLevelResults.h"
#include "threads/ThreadIdsMeasurement.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numbers>
#include <random>
#include <vector>

namespace
{
using namespace Qor_Engine;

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

// White noise through Paul Kellet's economy pink filter, plus a 1 kHz tone;
// the level printed at the end tells where it lies.
std::vector<float> makeAudio(unsigned u32Blocks)
{
    std::vector<float> v(static_cast<std::size_t>(u32Blocks) * CNSamples::MAX_NSAMPLES);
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
        v[i] = 0.25f * (b0 + b1 + b2 + w * 0.1848f) + static_cast<float>(0.02 * std::sin(2.0 * std::numbers::pi * 1000.0 * t));
    }
    return v;
}

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
}  // namespace

int main(int argc, char** argv)
{
    const double f64Seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const unsigned u32Blocks = static_cast<unsigned>(f64Seconds * 100.0);
    if (u32Blocks == 0)
    {
        std::fprintf(stderr, "usage: %s [seconds of audio > 0]\n", argv[0]);
        return 2;
    }
    constexpr unsigned kAudioBlocks = 500;  // 5 s of audio, played round
    const std::vector<float> audio = makeAudio(kAudioBlocks);

    CBlockClock clock;
    CDiscard discard;
    CNoSetup noSetup;
    DSPSLMRunState.setSink(discard);
    DSPSLMRunState.setClock(clock);
    CSL engine(DSP, {&discard, &noSetup, &clock});
    CBackErase::Init();

    auto runBlocks = [&](unsigned n, unsigned& u32Next) {
        for (unsigned i = 0; i < n; ++i)
        {
            CMeasAttr::SData attr{0, 0, 1, 4};
            engine.RunSL(&audio[static_cast<std::size_t>(u32Next % kAudioBlocks) * CNSamples::MAX_NSAMPLES], attr);
            clock.step();
            ++u32Next;
        }
    };
    unsigned u32Next = 0;
    // Settle the filters and start: the timed blocks run a measurement.
    runBlocks(1000, u32Next);
    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    while (DSPSLMRunState.getState() != CDspRunStateCtrl::RUNNING && u32Next < 5000)
        runBlocks(1, u32Next);

    const double f64Start = cpuSeconds();
    runBlocks(u32Blocks, u32Next);
    const double f64Cpu = cpuSeconds() - f64Start;

    const double f64PerBlockUs = f64Cpu / u32Blocks * 1e6;
    const float f32Laeq = *GetLevelGetter(CSlmLevelType::LAEQ)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE);
    std::printf("blocks: %u (%.1f s of audio, measurement %s)\n", u32Blocks, u32Blocks / 100.0,
                DSPSLMRunState.getState() == CDspRunStateCtrl::RUNNING ? "running" : "NOT running");
    std::printf("CPU time per 10 ms block: %.1f us\n", f64PerBlockUs);
    std::printf("real-time factor: %.0f\n", 10000.0 / f64PerBlockUs);
    std::printf("LAeq: %.1f dB SPL\n", 10.0 * std::log10(f32Laeq / (0.02 * 0.02)) + 93.9794);
    return 0;
}
