// How long the microphone calibration adds to one 960-sample block of the
// signal-processing thread while a calibration measures: band-pass, mean
// square, time weighting and the attempt's accumulation. Not a test: run it
// on a quiet machine.
//
//   zel_mic_calibration_bench [Google Benchmark options]

#include "DSP/Calibration/MicCalibration.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
using namespace Qor_Engine;

class CClock final : public CRunStateClock
{
public:
    uint64_t m_u64Ms = 0;
    uint64_t monotonicMs() override { return m_u64Ms; }
    uint64_t epochMs() override { return m_u64Ms; }
};
class COutput final : public CWidebandOutput
{
public:
    void sendToAllClients(CStdMsg& msg) override { msg.freePayload(); }
    void sendToCore(CStdMsg& msg) override { msg.freePayload(); }
};
class CIdentityUnits final : public CWidebandUnits
{
public:
    int convertValueInplace(CParams::Enum, float*) override { return 0; }
    Qor_Engine::CUnits::Enum GetCurrentUnit(CParams::Enum) const override { return Qor_Engine::CUnits::Enum{}; }
};

void BM_CalibrationBlock(benchmark::State& state)
{
    CClock clock;
    COutput output;
    CIdentityUnits units;
    CDspMicCalStateCtrl ctrl;
    ctrl.SetClock(&clock);
    float f32Level = 94.0f;
    CMicCalibration cal({&output, &units, &ctrl, &f32Level});
    std::vector<float> block(960);
    for (unsigned i = 0; i < block.size(); ++i)
        block[i] = 0.07f * std::sin(2.0f * std::numbers::pi_v<float> * 1000.0f * static_cast<float>(i) / 96000.0f);
    ctrl.SetCoreEvent(COnCoreSensorCalstatEvent::MENU_OPENED);
    CMeasAttr::SData attr{};
    for (auto _ : state)
    {
        // Keep the sequence measuring: a new attempt whenever one ended.
        if (ctrl.GetState() == CDspMicCalStateCtrl::MONITORING)
            ctrl.SetCoreEvent(COnCoreSensorCalstatEvent::MEAS_RUNNING);
        cal.AudioDataFilterAndStore(block.data(), attr);
        cal.Run();
        clock.m_u64Ms += 10;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalibrationBlock);
}  // namespace

BENCHMARK_MAIN();
