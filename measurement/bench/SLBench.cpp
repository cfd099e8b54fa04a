// How long the level engine takes for one 10 ms block of 960 samples at
// 96 kHz with the default settings and the spectrum shown, on pink-ish noise
// with a 1 kHz tone, while a measurement runs; at third and at twelfth
// octave. Prints the median CPU time per block of five runs, the real-time
// factor (block period / CPU time) and the split by stage: the frequency
// weightings, the wideband levels, the fractional-octave bank, and the rest
// (the spectrum levels, run state, displays). Not a test: run it on a quiet
// machine.
//
//   zel_sl_bench [seconds of audio per run, default 20]

#include "DSP/Filters/WeightingFilters.h"
#include "DSP/SLM/SL.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/SLM/SlmLevelResults.h"
#include "ThreadIdsMeasurement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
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

constexpr unsigned AUDIO_BLOCKS = 500;  // 5 s of audio, played round
constexpr unsigned RUNS = 5;

// White noise through Paul Kellet's economy pink filter, plus a 1 kHz tone;
// the level printed at the end tells where it lies.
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

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Median over the runs of the CPU time per block, in microseconds.
double medianUs(unsigned u32Blocks, const std::function<void(unsigned)>& block)
{
    std::array<double, RUNS> aUs{};
    unsigned u32Next = 0;
    for (double& us : aUs)
    {
        const double f64Start = cpuSeconds();
        for (unsigned i = 0; i < u32Blocks; ++i)
            block(u32Next++);
        us = (cpuSeconds() - f64Start) / u32Blocks * 1e6;
    }
    std::sort(aUs.begin(), aUs.end());
    return aUs[RUNS / 2];
}

struct SSplit
{
    double f64EngineUs;
    double f64WeightingUs;
    double f64WidebandUs;
    double f64BankUs;
};

void print(const char* pszName, const SSplit& s)
{
    const double f64RestUs = s.f64EngineUs - s.f64WeightingUs - s.f64WidebandUs - s.f64BankUs;
    std::printf("%s: %.1f us per block, real-time factor %.0f\n", pszName, s.f64EngineUs, 10000.0 / s.f64EngineUs);
    std::printf("  weightings %.1f us, wideband levels %.1f us, bank %.1f us (%.0f%%), rest %.1f us\n",
                s.f64WeightingUs, s.f64WidebandUs, s.f64BankUs, 100.0 * s.f64BankUs / s.f64EngineUs, f64RestUs);
    std::printf("  wideband levels and bank together: real-time factor %.0f\n",
                10000.0 / (s.f64WidebandUs + s.f64BankUs));
}
}  // namespace

int main(int argc, char** argv)
{
    const double f64Seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
    const unsigned u32Blocks = static_cast<unsigned>(f64Seconds * 100.0);
    if (u32Blocks == 0)
    {
        std::fprintf(stderr, "usage: %s [seconds of audio > 0]\n", argv[0]);
        return 2;
    }
    const std::vector<float> audio = makeAudio();
    auto blockOf = [&](unsigned i) { return &audio[static_cast<std::size_t>(i % AUDIO_BLOCKS) * CNSamples::MAX_NSAMPLES]; };

    CBlockClock clock;
    CDiscard discard;
    SLMParam.m_bSpectrumVisible = true;
    CNoSetup noSetup;
    DSPSLMRunState.setSink(discard);
    DSPSLMRunState.setClock(clock);
    CSL engine(DSP, {&discard, &noSetup, &clock});
    CBackErase::Init();

    auto engineBlock = [&](unsigned i) {
        CMeasAttr::SData attr{0, 0, 1, 4};
        engine.RunSL(blockOf(i), attr);
        clock.step();
    };
    unsigned u32Next = 0;
    // Settle the filters and start: the timed blocks run a measurement.
    for (unsigned i = 0; i < 1000; ++i)
        engineBlock(u32Next++);
    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    while (DSPSLMRunState.getState() != CDspRunStateCtrl::RUNNING && u32Next < 5000)
        engineBlock(u32Next++);

    // The stages alone, on the same audio and the engine's own objects.
    CWeightingFilters weighting;
    std::vector<float> work(CNSamples::MAX_NSAMPLES);
    auto weightingBlock = [&](unsigned i) {
        std::copy_n(blockOf(i), work.size(), work.begin());
        weighting.Filter(work.data());
    };
    CSL_WbACZ& wideband = engine.GetWideband();
    auto widebandBlock = [&](unsigned i) {
        const float* p = blockOf(i);
        wideband.Run(p, p, p, CMeasAttr::SData{0, 0, 1, 4});
    };
    CFractOctFilterBank& bank = engine.GetFilterBank().GetFilterBank();
    auto bankBlock = [&](unsigned i) { bank.Run(blockOf(i)); };

    auto split = [&]() {
        SSplit s{};
        s.f64EngineUs = medianUs(u32Blocks, engineBlock);
        s.f64WeightingUs = medianUs(u32Blocks, weightingBlock);
        s.f64WidebandUs = medianUs(u32Blocks, widebandBlock);
        s.f64BankUs = medianUs(u32Blocks, bankBlock);
        return s;
    };
    const SSplit third = split();

    engine.GetFilterBank().SetSpectrumResolution(CTwelfthSpectrumOctRes::OCT_1_12, false);
    for (unsigned i = 0; i < 1200; ++i)  // the lowest twelfth-octave bands settle after 9 s
        engineBlock(u32Next++);
    const SSplit twelfth = split();

    const float f32Laeq = *GetLevelGetter(CSlmLevelType::LAEQ)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE);
    std::printf("%u blocks (%.1f s of audio) per run, median of %u runs, measurement %s\n", u32Blocks,
                u32Blocks / 100.0, RUNS, DSPSLMRunState.getState() == CDspRunStateCtrl::RUNNING ? "running" : "NOT running");
    print("third octave", third);
    print("twelfth octave", twelfth);
    std::printf("LAeq: %.1f dB SPL\n", 10.0 * std::log10(f32Laeq / (0.02 * 0.02)) + 93.9794);
    return 0;
}
