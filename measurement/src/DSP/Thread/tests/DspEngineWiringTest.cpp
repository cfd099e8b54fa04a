// The signal-processing thread with its own level engine: a measurement
// function and a run-state event from the core reach the engine through the
// thread's queue, and its results reach the displays without ever holding up
// the block loop.

#include "Core/ClientIds.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/SL.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Thread/DspEngineHandlers.h"
#include "DSP/Thread/tests/DspThreadTestSupport.h"
#include "RawPeer.h"
#include "UIController/UIController.h"
#include "threads/sockets/CtrlDatagramHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace dsp_engine_wiring_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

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

// The measurement time leaves the block loop for the core once a second of
// running, through the output the program wires to its timer; the core
// turns it into the record the control bars' time view shows.
TEST_F(CDspEngineWiringTest, TheMeasurementTimeReachesTheCoreEachSecondOfARun)
{
    buildStaticObjects();
    for (unsigned i = 0; i < CDSPSetupCtrl::SETUP_N; ++i)
        DSPSetupCtrl.SetSetupInProgress(static_cast<CDSPSetupCtrl::ESetup>(i), false);
    m_Sim.writeCapture(countingCapture(3000 * 960));
    makeAudioStack();
    start();
    send(CStdMsg(CParams::MEAS_FUNCTION, MFCORE, static_cast<unsigned>(CMeasFunction::SLM)));
    send(CStdMsg(CParams::CORE_RUNSTAT_EVENT, MFCORE, static_cast<unsigned>(COnCoreRunstatEvent::MEAS_START)));

    std::vector<uint32_t> au32Ms;
    ASSERT_TRUE(pollUntil(
        [&] {
            for (const SSent& s : m_CoreQueue.takeAll())
                if (s.u32Id == CParams::SLM_TIMER_VAL && s.u32Source == DSP)
                    au32Ms.push_back(s.low());
            return au32Ms.size() >= 3 && au32Ms.back() >= 2000;
        },
        20000ms))
        << "timer values seen: " << testing::PrintToString(au32Ms);
    // From the start's 0 on, whole seconds, one step at a time.
    const auto itFirstSecond = std::find(au32Ms.begin(), au32Ms.end(), 1000u);
    ASSERT_TRUE(itFirstSecond != au32Ms.begin() && itFirstSecond != au32Ms.end()) << testing::PrintToString(au32Ms);
    EXPECT_EQ(*std::prev(itFirstSecond), 0u);
    for (auto it = itFirstSecond; std::next(it) != au32Ms.end(); ++it)
        EXPECT_EQ(*std::next(it), *it + 1000u) << testing::PrintToString(au32Ms);
}

// The engine sends its panel values to the displays on every display update
// from the block loop. A display that stops reading fills its socket; from
// then on each value is a counted drop, the loop keeps its pace and logs
// nothing, and the core's next send to the displays reports the drops.
TEST_F(CDspEngineWiringTest, AFullDisplaySocketCostsCountedDropsNotTheBlockLoop)
{
    m_Links.releaseDisplays();
    CUIController& ui = *UICtrl();
    CRawPeer display(ui.localPair()->txPath());  // never reads
    ASSERT_TRUE(display.isBound());
    ui.localPair()->enableSending();
    ui.remotePair()->disableSending();  // no remote display in this test
    const uint32_t u32DroppedBefore = ui.localPair()->getDroppedCount();
    for (unsigned i = 0; i < CDSPSetupCtrl::SETUP_N; ++i)
        DSPSetupCtrl.SetSetupInProgress(static_cast<CDSPSetupCtrl::ESetup>(i), false);
    m_Log.clear();

    m_Sim.writeCapture(countingCapture(3000 * 960));
    makeAudioStack();
    start();
    ASSERT_TRUE(pollUntil([&] { return ui.localPair()->getDroppedCount() > u32DroppedBefore; }, 20000ms))
        << "no display value was dropped";
    const uint32_t u32Blocks = m_pThread->GetBlockCount();
    EXPECT_TRUE(pollUntil([&] { return m_pThread->GetBlockCount() >= u32Blocks + 20; }));
    EXPECT_TRUE(pollUntil([&] { return ui.localPair()->getDroppedCount() > u32DroppedBefore + 5; }));
    stop();
    ASSERT_TRUE(pollUntil([&] { return !m_pThread->isRunning(); }));
    EXPECT_EQ(m_Log.count("LOCALUI"), 0u);  // not a line from the block loop

    // What the display did get is the engine's.
    const auto first = display.receive(0ms);
    ASSERT_TRUE(first);
    ASSERT_GE(first->size(), CtrlDatagramHeader::SIZE);
    EXPECT_EQ(CtrlDatagramHeader::load(first->data()).u32ClientId, CLIENT_ID_LOCAL_UI);

    // The core's next message to the displays brings the report.
    const uint32_t u32Dropped = ui.localPair()->getDroppedCount() - u32DroppedBefore;
    CStdMsg msg(CParams::INPUT_CONTROL_STATUS, MFCORE, 1u);
    Displays().sendToAllClients(msg);
    EXPECT_EQ(m_Log.count(WARNING, "LOCALUI: " + std::to_string(u32Dropped) + " messages dropped since the last report"),
              1u);
}
}  // namespace
}  // namespace dsp_engine_wiring_test
