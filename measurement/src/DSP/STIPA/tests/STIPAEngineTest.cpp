// The STIPA analysis inside the level engine: the synthetic test signal as
// capture words through the input ranging and the engine's weighting, a
// measurement started through the run-state control, and the results read
// from the post-processing thread's queue, where the engine's wiring sends
// them.

#include "Core/tests/CoreTestSupport.h"
#include "DSP/Ranging/AudioInRanging.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/SL.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/STIPA/STIPASLM.h"
#include "DSP/STIPA/tests/StipaTestSignal.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace stipa_engine_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// One block is 960 samples, which is 10 ms at 96 kHz; CBlockClock::step() advances by the same 10
// ms, so the two have to change together.
constexpr unsigned N = 960;
// Path 0's gain correction and path 1's full scale: the volts of a raw
// converter value on each path.
constexpr double GAIN_CORR_0 = 0.06251727;
constexpr double GAIN_CORR_2 = 15.995581;
constexpr double FULL_SCALE = 17.89526855354599;

// Turns a fraction of full scale into a left-justified 24-bit word. The clamp comes before the
// cast because converting an out-of-range double to int32_t is undefined. Clearing the low byte
// rounds downwards: 1.0 clamps to 2147483647 and becomes 2147483392, while 0.5 stays 1073741824.
int32_t toWord(double x)
{
    const double w = std::min(std::max(std::round(x * 2147483648.0), -2147483648.0), 2147483647.0);
    return static_cast<int32_t>(w) & ~int32_t{0xFF};
}

// Time moves only when the test calls step(), so the length of a measurement depends on the number
// of blocks played and not on how fast the test runs.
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

// One object serves as both the wideband output and the run-state sink. Each message's payload is
// released here because nothing else will consume it.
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

class CSTIPAEngineTest : public CCoreTest
{
protected:
    CSTIPAEngineTest()
    {
        CNSamples::SetNSamples(N);
        // Saved before the override, so that the destructor can put back the function that was set
        // before the test.
        m_eSavedFunction = SLMParam.m_eMeasFunction;
        SLMParam.SetMeasFunction(CMeasFunction::STIPA);
        STIPAParam.SetMeasureMode(0);
        DSPSLMRunState.setSink(m_Discard);
        DSPSLMRunState.setClock(m_Clock);
        // Reset only after the sink and clock are in place, so that it already works with the
        // test's own objects.
        DSPSLMRunState.Reset();
        watchQueue(m_CoreQueue);
        watchQueue(m_PostProcQueue);
    }
    ~CSTIPAEngineTest() override
    {
        SLMParam.SetMeasFunction(m_eSavedFunction);
        DSPSLMRunState.Reset();
        // The run-state control outlives the fixture, so it must let go of m_Discard and m_Clock
        // before these members are destroyed.
        DSPSLMRunState.setSink(DspToCore());
        DSPSLMRunState.setClock(SystemRunStateClock());
    }

    // The comma expression calls both queue accessors and yields true. Members are initialised in
    // declaration order, so this one has to stay above the two readers that name the queues.
    bool m_bQueuesBuilt = (ICommQSCore(), ICommQSPostProcedures(), true);
    CQueueReader m_CoreQueue{"/qorQueueMfCore"};
    CQueueReader m_PostProcQueue{"/qorQueuePostProc"};
    CBlockClock m_Clock;
    CDiscard m_Discard;
    CNoSetup m_NoSetup;
    CMeasFunction::Enum m_eSavedFunction = CMeasFunction::SLM;
};
}  // namespace

TEST_F(CSTIPAEngineTest, SyntheticSignalThroughRangingAndWeightingGivesFullModulation)
{
    CUnderAndOverload limits;
    CAudioInRanging ranging(limits);
    CSL engine(DSP, {&m_Discard, &m_NoSetup, &m_Clock});
    CStipaTestSignal signal(1.0, 0.05);
    std::vector<float> volts(N);
    std::vector<SSent> aPost;

    // Plays one block: the same volts go to all three paths, each divided by the volts that are
    // full scale there. A sample of 0.1 V becomes about 0.0894 on path 0, 0.00559 on path 1 and
    // 0.00035 on path 2.
    auto block = [&] {
        signal.fill(volts.data(), N);
        for (unsigned i = 0; i < N; ++i)
        {
            ranging.GetChannelBuffer(0)[i] = toWord(volts[i] / (GAIN_CORR_0 * FULL_SCALE));
            ranging.GetChannelBuffer(1)[i] = toWord(volts[i] / FULL_SCALE);
            ranging.GetChannelBuffer(2)[i] = toWord(volts[i] / (GAIN_CORR_2 * FULL_SCALE));
        }
        CMeasAttr::SData attr{};
        engine.RunSL(ranging.Run(&attr), attr);
        m_Clock.step();
    };
    // Moves what has arrived into aPost and searches all of it, so once the finished result was
    // seen, later calls return true even with an empty queue. The core queue is emptied on the way
    // to keep it from filling up.
    auto finished = [&] {
        for (SSent& s : m_PostProcQueue.takeAll())
            aPost.push_back(std::move(s));
        m_CoreQueue.drain();
        for (const SSent& s : aPost)
            if (s.u32Id == CParams::STIPA_FINISHED_MEAS_RESULT)
                return true;
        return false;
    };

    // 3 s of signal before the start, so that ranging and filters are already running on it.
    for (unsigned i = 0; i < 300; ++i)
        block();
    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    unsigned u32Blocks = 0;
    // The start event takes effect over the following blocks; the limit of 2000 blocks, 20 s,
    // keeps a start that never happens from looping forever.
    while (DSPSLMRunState.getState() != CDspRunStateCtrl::RUNNING && u32Blocks < 2000)
    {
        block();
        ++u32Blocks;
    }
    ASSERT_EQ(DSPSLMRunState.getState(), CDspRunStateCtrl::RUNNING);
    // 1700 blocks are 17 s, one more than the 16 s measurement needs. The queue is polled every 50
    // blocks, and the assertion below polls once more for what came after the last poll.
    for (unsigned i = 0; i < 1700 && !(i % 50 == 0 && finished()); ++i)
        block();
    ASSERT_TRUE(finished());

    unsigned u32Intermediate = 0;
    for (const SSent& s : aPost)
    {
        EXPECT_EQ(s.u32Source, DSP);
        u32Intermediate += s.u32Id == CParams::STIPA_MEAS_RESULT ? 1u : 0u;
        if (s.u32Id != CParams::STIPA_FINISHED_MEAS_RESULT)
            continue;
        CStipaMeasResult::SData r{};
        ASSERT_EQ(s.au8Payload.size() >= sizeof(r), true);
        // Copied out because the payload is a plain byte buffer with no alignment promised for the
        // record; the size check above has to come first.
        std::memcpy(&r, s.au8Payload.data(), sizeof(r));
        EXPECT_GE(r.ElapsedMs, 16000u);
        for (unsigned j = 0; j < STIPA_OCTAVE_BANDS; ++j)
        {
            EXPECT_NEAR(r.MfTable.MF1[j], 1.0, 0.02) << j;
            EXPECT_NEAR(r.MfTable.MF2[j], 1.0, 0.02) << j;
        }
    }
    // Half-second ticks over 16 s give about 30 intermediate results, so 25 leaves some slack.
    EXPECT_GE(u32Intermediate, 25u);
    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
    // A few more blocks let the engine act on the stop before the queue is emptied for the next
    // test.
    for (unsigned i = 0; i < 5; ++i)
        block();
    m_PostProcQueue.drain();
}
}  // namespace stipa_engine_test
