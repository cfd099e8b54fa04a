// The set-up handshake of the signal processing with the core and the
// post-processing thread, the parameter requests and the dispatch's
// exceptions, through the running thread's queue.

#include "DSP/Thread/DspParamHandler.h"
#include "DSP/Thread/DspSetupCtrl.h"
#include "DSP/Thread/tests/DspThreadTestSupport.h"
#include "DspInit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace dsp_setup_handshake_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr unsigned kN = 960;
using ESetup = CDSPSetupCtrl::ESetup;

std::array<bool, 3> flags()
{
    return {DSPSetupCtrl.IsSetupInProgress(CDSPSetupCtrl::SETUP_DSP),
            DSPSetupCtrl.IsSetupInProgress(CDSPSetupCtrl::SETUP_POSTPROC),
            DSPSetupCtrl.IsSetupInProgress(CDSPSetupCtrl::SETUP_CORE)};
}

// The core's answer: one u32 per entry of the level meter's DSP list.
CStdMsg slmSetupWithValues(uint32_t (*fnValue)(unsigned))
{
    const hheapobj_t h = hheapobj_t::alloc(DSP_INIT_MAX_PARAMS * sizeof(uint32_t));
    auto* pu8 = static_cast<uint8_t*>(h.dataptr());
    for (unsigned i = 0; i < SlmDspInit.getNumOfParams(); ++i)
    {
        const uint32_t u32 = fnValue(i);
        std::memcpy(pu8 + i * sizeof(uint32_t), &u32, sizeof(u32));
    }
    CStdMsg msg(CParams::SLM_DSP_SETUP, MFCORE, h);
    msg.setClient(0);
    return msg;
}

class CDspSetupHandshakeTest : public CDspThreadTest
{
protected:
    void startRunning()
    {
        m_Sim.writeCapture(countingCapture(300 * kN));
        makeAudioStack();
        start();
        ASSERT_TRUE(waitForBlocks(1));
    }
    std::vector<SSent> fromDspToPostProc() { return m_PostProcQueue.takeAll(); }
};

TEST_F(CDspSetupHandshakeTest, ResultsStayOffUntilAllThreeSetUpsHaveFinished)
{
    // The first and the last entry of the list reach their handlers.
    const CParams::Enum eFirst = SlmDspInit.getParam(0);
    const CParams::Enum eLast = SlmDspInit.getParam(SlmDspInit.getNumOfParams() - 1);
    CDispatchRecorder first(m_pThread.get());
    CDispatchRecorder last(m_pThread.get());
    ASSERT_TRUE(m_pThread->GetDispatchTable().registerParam(eFirst, &first));
    ASSERT_TRUE(m_pThread->GetDispatchTable().registerParam(eLast, &last));
    ASSERT_NO_FATAL_FAILURE(startRunning());
    EXPECT_EQ(flags(), (std::array<bool, 3>{true, true, true}));

    // The core finished its part before the signal processing applied its
    // list: only the core's flag goes.
    send(CStdMsg(CParams::SYNC_SETUP_FINISHED, MFCORE, 1u));
    ASSERT_TRUE(pollUntil([] { return !DSPSetupCtrl.IsSetupInProgress(CDSPSetupCtrl::SETUP_CORE); }));
    EXPECT_EQ(flags(), (std::array<bool, 3>{true, true, false}));
    EXPECT_TRUE(DSPSetupCtrl.IsAnySetupInProgress());

    send(slmSetupWithValues([](unsigned i) { return i * 10u + 7u; }));
    ASSERT_TRUE(pollUntil([] { return !DSPSetupCtrl.IsSetupInProgress(CDSPSetupCtrl::SETUP_DSP); }));
    EXPECT_EQ(flags(), (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(DSPSetupCtrl.IsAnySetupInProgress());
    ASSERT_EQ(first.calls().size(), 1u);
    EXPECT_EQ(first.calls()[0].u32Value, 7u);
    ASSERT_EQ(last.calls().size(), 1u);
    EXPECT_EQ(last.calls()[0].u32Value, (SlmDspInit.getNumOfParams() - 1) * 10u + 7u);
    // Clearing its own flag told the post-processing thread.
    const std::vector<SSent> toPostProc = fromDspToPostProc();
    ASSERT_EQ(toPostProc.size(), 1u);
    EXPECT_EQ(toPostProc[0].u32Id, static_cast<uint32_t>(CParams::SYNC_SETUP_FINISHED));
    EXPECT_EQ(toPostProc[0].u32Source, static_cast<uint32_t>(DSP));
    EXPECT_EQ(toPostProc[0].low(), 1u);
    // No spectrum object yet to hand the cursor on.
    EXPECT_EQ(m_Log.count(CRIT, "Fatal - CCOM_Spectrum Obj Not assigned"), 1u);

    send(CStdMsg(CParams::SYNC_SETUP_FINISHED, POSTPROC, 1u));
    ASSERT_TRUE(pollUntil([] { return !DSPSetupCtrl.IsAnySetupInProgress(); }));
    EXPECT_EQ(flags(), (std::array<bool, 3>{false, false, false}));
}

TEST_F(CDspSetupHandshakeTest, ASetUpWithoutValuesStillEndsTheOwnSetUpOnce)
{
    ASSERT_NO_FATAL_FAILURE(startRunning());
    send(CStdMsg(CParams::RT60_DSP_SETUP, MFCORE, 0u));  // no payload
    ASSERT_TRUE(pollUntil([] { return !DSPSetupCtrl.IsSetupInProgress(CDSPSetupCtrl::SETUP_DSP); }));
    ASSERT_TRUE(pollUntil([&] { return m_Log.count("CCOM_Spectrum") == 1; }));
    EXPECT_EQ(fromDspToPostProc().size(), 1u);
    // Once clear, clearing again tells nobody.
    send(CStdMsg(CParams::STIPA_DSP_SETUP, MFCORE, 0u));
    ASSERT_TRUE(pollUntil([&] { return m_Log.count("CCOM_Spectrum") == 2; }));
    EXPECT_TRUE(fromDspToPostProc().empty());
    EXPECT_TRUE(DSPSetupCtrl.IsSetupInProgress(CDSPSetupCtrl::SETUP_POSTPROC));
}

TEST_F(CDspSetupHandshakeTest, TheSetUpIsAskedOfTheCore)
{
    DSPSetupCtrl.requestSetup(CParams::STIPA_DSP_SETUP);
    const std::vector<SSent> toCore = m_CoreQueue.takeAll();
    ASSERT_EQ(toCore.size(), 1u);
    EXPECT_EQ(toCore[0].u32Id, static_cast<uint32_t>(CParams::PARAM_REQUEST));
    EXPECT_EQ(toCore[0].u32Source, static_cast<uint32_t>(DSP));
    EXPECT_EQ(toCore[0].low(), static_cast<uint32_t>(CParams::STIPA_DSP_SETUP));
}

// A DSP handler that answers requests for its parameter (one that no DSP
// handler of the program claims).
class CAnsweringHandler final : public CDspParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::GLOBAL_STATE_SET_A); }
    void requestParam(unsigned u32ClientId) override { m_u32Client = u32ClientId; }
    std::atomic<unsigned> m_u32Client{0};
};

TEST_F(CDspSetupHandshakeTest, ARequestReachesTheHandlerOfItsParameterOrIsLogged)
{
    CAnsweringHandler answering;  // claims its parameter when the thread starts
    ASSERT_NO_FATAL_FAILURE(startRunning());
    CStdMsg request(CParams::PARAM_REQUEST, MFCORE, static_cast<unsigned>(CParams::GLOBAL_STATE_SET_A));
    request.setClient(0x10000);
    send(request);
    ASSERT_TRUE(pollUntil([&] { return answering.m_u32Client.load() == 0x10000u; }));

    CStdMsg orphan(CParams::PARAM_REQUEST, MFCORE, static_cast<unsigned>(CParams::RUN_STATUS));
    send(orphan);
    ASSERT_TRUE(pollUntil([&] {
        return m_Log.count(WARNING, "no DSP param request function for parameter RUN_STATUS available, "
                                    "parameter not registerd in dispatcher") == 1;
    }));
    EXPECT_TRUE(m_CoreQueue.takeAll().empty());  // and no answer
}

// Throws what it is told to: a std::exception or something else.
class CThrowingHandler final : public CParamHandlerBase
{
public:
    void handleParam(CStdMsg& msg) override
    {
        if (msg.getUInt() == 1)
            throw std::runtime_error("bad value");
        throw 42;
    }
};

TEST_F(CDspSetupHandshakeTest, AnExceptionOfAHandlerCostsOnlyItsMessage)
{
    CThrowingHandler throwing;
    ASSERT_TRUE(m_pThread->GetDispatchTable().registerParam(CParams::SYSTEM_SHUT_DOWN, &throwing));
    ASSERT_NO_FATAL_FAILURE(startRunning());
    send(CStdMsg(CParams::SYSTEM_SHUT_DOWN, MFCORE, 1u));
    send(CStdMsg(CParams::SYSTEM_SHUT_DOWN, MFCORE, 2u));
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(ERROR, "RunZelDSP") == 1; }));
    EXPECT_EQ(m_Log.count(ERROR, "unhandled MFCore Exception: bad value"), 1u);  // caught by the table
    EXPECT_EQ(m_Log.count(ERROR, "unhandled exception in ThrdSignalProc::RunZelDSP: unknown"), 1u);
    // The loop goes on block by block.
    const std::size_t u32Blocks = m_Recorder.blocks();
    EXPECT_TRUE(waitForBlocks(u32Blocks + 3));
}
}  // namespace
}  // namespace dsp_setup_handshake_test
