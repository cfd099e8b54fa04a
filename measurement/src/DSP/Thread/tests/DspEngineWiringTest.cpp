// The signal-processing thread with its own level engine: a measurement
// function and a run-state event from the core reach the engine through the
// thread's queue.

#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/SL.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Thread/DspEngineHandlers.h"
#include "DSP/Thread/tests/DspThreadTestSupport.h"

#include <gtest/gtest.h>

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
class CDspEngineWiringTest : public CDspThreadTest
{
protected:
    CDspEngineWiringTest() { m_pThread->SetBlockProcessing(nullptr); }
    ~CDspEngineWiringTest() override
    {
        stop();
        DSPSLMRunState.Reset();
    }

    // Messages from DSP to the core with this id, collected until one
    // satisfies the condition or the time is up.
    bool coreGets(CParams::Enum eId, bool (*fCondition)(uint32_t))
    {
        return pollUntil([&] {
            for (const SSent& s : m_CoreQueue.takeAll())
                if (s.u32Id == eId && s.u32Source == DSP && fCondition(s.low()))
                    return true;
            return false;
        });
    }
};

TEST_F(CDspEngineWiringTest, FunctionAndStartFromTheCoreReachTheThreadsOwnEngine)
{
    m_Sim.writeCapture(countingCapture(400 * 960));
    makeAudioStack();
    start();
    ASSERT_TRUE(pollUntil([&] { return m_pThread->GetBlockCount() >= 2; }));
    EXPECT_NE(m_pThread->GetLevelEngine(), nullptr);
    EXPECT_EQ(GetSLRef(), m_pThread->GetLevelEngine());
    EXPECT_EQ(m_pThread->GetDispatchTable().getObj(CParams::MEAS_FUNCTION), &DspMeasFunction);
    EXPECT_EQ(m_pThread->GetDispatchTable().getObj(CParams::CORE_RUNSTAT_EVENT), &PhDspRunStatus);

    // The level meter asks the core for its set-up.
    send(CStdMsg(CParams::MEAS_FUNCTION, MFCORE, static_cast<unsigned>(CMeasFunction::SLM)));
    EXPECT_TRUE(coreGets(CParams::PARAM_REQUEST, [](uint32_t v) { return v == CParams::SLM_DSP_SETUP; }));

    // A start runs the settling countdown (events 0 .. 8), which only the
    // engine's block drives.
    send(CStdMsg(CParams::CORE_RUNSTAT_EVENT, MFCORE, static_cast<unsigned>(COnCoreRunstatEvent::MEAS_START)));
    EXPECT_TRUE(coreGets(CParams::DSP_RUNSTAT_EVENT, [](uint32_t v) { return v <= 8u; }));

    stop();
    ASSERT_TRUE(pollUntil([&] { return !m_pThread->isRunning(); }));
    EXPECT_EQ(m_pThread->GetLevelEngine(), nullptr);
    EXPECT_EQ(GetSLRef(), nullptr);
}
}  // namespace
