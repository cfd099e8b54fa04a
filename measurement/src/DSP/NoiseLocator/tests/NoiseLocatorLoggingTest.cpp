// The level meter's logging lines carry the noise locator's last record:
// the real level engine with the program's noise-locator stage, a result
// left in the program's hand-over queue as the daemon's link leaves it.

#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/SL.h"
#include "DSP/Time/TimeControl.h"
#include "Payloads/NoiseLocLiveData.h"
#include "Payloads/SlmResults.h"
#include "ThreadIdsMeasurement.h"
#include "threads/MsgQueue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace noise_locator_logging_test
{

using namespace Qor_Engine;

namespace
{
// Time moves only when the test adds to it, and both readings move together, so the run does not
// depend on the machine's speed.
class CClock final : public CRunStateClock
{
public:
    uint64_t monotonicMs() override { return m_u64Mono; }
    uint64_t epochMs() override { return 1700000000000ull + m_u64Mono; }
    uint64_t m_u64Mono = 5000000;
};
// Reports no pending set-up, so the engine is never held back by one.
class CNoSetup final : public CDspSetupGate
{
public:
    bool isSetupPending() const override { return false; }
};
// The logging lines that reach the core.
class CLines final : public CWidebandOutput, public CDspMsgSink
{
public:
    void sendToAllClients(CStdMsg& msg) override { msg.freePayload(); }
    void sendToCore(CStdMsg& msg) override { keep(msg); }
    void send(CStdMsg& msg) override { keep(msg); }
    std::vector<CRecordingSlmWbData::SData> m_aLines;

private:
    // Messages of other kinds are dropped, but their payloads are freed here too, as this is their
    // last receiver. A line is copied out before its payload goes.
    void keep(CStdMsg& msg)
    {
        if (msg.getParam() == CParams::SLM_RECORDING_WB_DATA && msg.hasPayload() && msg.hheapobj().dataptr())
        {
            CRecordingSlmWbData::SData line{};
            std::memcpy(&line, msg.hheapobj().dataptr(), sizeof(line));
            m_aLines.push_back(line);
        }
        msg.freePayload();
    }
};

TEST(NoiseLocatorLogging, LinesCarryTheLastRecordOfTheLocator)
{
    CNSamples::SetNSamples(CNSamples::MAX_NSAMPLES);
    SLMParam.SetMeasFunction(CMeasFunction::SLM);
    // The parameters are shared by the whole test program, so the old value is put back at the
    // end.
    const uint32_t u32SavedLogging = SLMParam.m_u32LoggingOn;
    CClock clock;
    CNoSetup noSetup;
    CLines out;
    DSPSLMRunState.setSink(out);
    DSPSLMRunState.setClock(clock);
    DSPSLMRunState.Reset();
    TimeControl.getRecording().SetIntervalMs(1000.0f);
    auto pEngine = std::make_unique<CSL>(DSP, SSLLinks{&out, &noSetup, &clock});
    SLMParam.m_u32LoggingOn = 1;
    // Must follow the setting of the 1000 ms logging interval, from which the polling interval is
    // derived: 0.8 of it, 800 ms.
    pEngine->UpdateNoiseLocatorPollingInterval();
    pEngine->SetNoiseLocatorEnabled(COffOn::ON);

    CMsgQueue* pQueue = NoiseLocatorHandOverQueue();
    ASSERT_NE(pQueue, nullptr);
    // The queue belongs to the program, not to this test; anything left in it could replace the
    // record posted below.
    pQueue->flush();
    CNoiseLocResults::SData result = NoiseLocatorDefaultMsgPayload::m_defaultResults;
    result.ErrorCode = 0;
    result.Broadband.Lp = 72.25f;
    result.Broadband.Li = 70.5f;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(result));
    std::memcpy(h.dataptr(), &result, sizeof(result));
    CStdMsg msg(CParams::NOISELOC_RESULTS, NOISELOC, h);
    ASSERT_EQ(pQueue->send(msg), 0);
    msg.payloadForwarded();

    std::vector<float> block(CNSamples::MAX_NSAMPLES);
    auto run = [&](unsigned n) {
        for (unsigned b = 0; b < n; ++b)
        {
            for (unsigned i = 0; i < block.size(); ++i)
                block[i] = static_cast<float>(0.02 * std::sin(0.0654 * i));
            CMeasAttr::SData attr{0, 0, 1, 4};
            pEngine->RunSL(block.data(), attr);
            // Each block advances the clock by 10 ms, in step with the audio it stands for.
            clock.m_u64Mono += 10;
        }
    };
    // 3 s of blocks cover several polls of 800 ms, so the record is already held before the
    // measurement starts.
    run(300);
    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    // Starting takes a number of blocks; the limit of 3000, or 30 s on the test's clock, keeps a
    // start that never completes from looping forever.
    for (unsigned i = 0; i < 3000 && DSPSLMRunState.getState() != CDspRunStateCtrl::RUNNING; ++i)
        run(1);
    ASSERT_EQ(DSPSLMRunState.getState(), CDspRunStateCtrl::RUNNING);
    // 2.5 s hold two full logging intervals of 1 s, so lines must have come.
    run(250);
    ASSERT_FALSE(out.m_aLines.empty());
    const CNoiseLocResults::SData& logged = out.m_aLines.back().NoiseLocResults;
    // Comparing bytes also covers the undefined values, whose sign bit a float comparison would
    // overlook.
    EXPECT_EQ(std::memcmp(&logged, &result, sizeof(result)), 0) << "the 132 bytes of the last record";

    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
    run(100);
    // The engine goes first because it is linked to the local sink, gate and clock. The run state
    // outlives the test, so it gets the program's sink and clock back before the local ones
    // disappear.
    pEngine.reset();
    DSPSLMRunState.Reset();
    DSPSLMRunState.setSink(DspToCore());
    DSPSLMRunState.setClock(SystemRunStateClock());
    SLMParam.m_u32LoggingOn = u32SavedLogging;
}
}  // namespace
}  // namespace noise_locator_logging_test
