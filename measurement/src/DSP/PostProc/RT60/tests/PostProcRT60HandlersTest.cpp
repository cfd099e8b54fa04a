// The reverberation-time handlers of the post-processing thread, through the
// thread's dispatch table as the core's messages reach them.

#include "Core/tests/CoreTestSupport.h"
#include "DSP/PostProc/PostProcParam.h"
#include "DSP/PostProc/PostProcThread.h"
#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/PostProc/RT60/PostProcRT60MSStateCtrl.h"
#include "DSP/PostProc/RT60/PostProcRT60ParamHandlers.h"
#include "DSP/PostProc/RT60/PostProcRT60RunStateCtrl.h"
#include "DSP/PostProc/RT60/RT60TimeResult.h"
#include "DSP/PostProc/SIUpdateEvent.h"
#include "DSP/PostProc/tests/PostProcTestSupport.h"
#include "Payloads/RemoteStreaming.h"

#include <gtest/gtest.h>

#include <memory>

namespace post_proc_rt60_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Gives the thread's constructor the calculation link it takes, with empty overrides, so the tests
// exercise the handlers without any link traffic.
class CNoCalcServer final : public CCalcServerLink
{
public:
    void EnableLink() override {}
    void Run() override {}
    void HandleSetup(const CStdMsg&) override {}
};

class CPostProcRT60HandlersTest : public CCoreTest
{
protected:
    // The thread is constructed while ZEL_IPC_PREFIX holds the prefix of the test's own root;
    // afterwards the process prefix is put back. Each setenv is followed by a reload(), because
    // RuntimeEnv has to read the environment again to see the change.
    CPostProcRT60HandlersTest()
    {
        setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
        RuntimeEnv::reload();
        m_pThread = std::make_unique<CThreadPostProcedures>(m_CalcServer);
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();
        // Has to come before the first dispatch(), which reaches the handlers through this table.
        m_pThread->initDispatchTable();
        resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_3);
        PostProcRT60RunStateCtrl.Reset();
        m_pTimeResult = std::make_unique<CRT60_TimeResult>(POSTPROC, &m_Analyser);
        // Most tests rely on REVERBERATION_TIME being the stored function. Such a message can
        // leave set-up flags raised, so the loop after it lowers all of them and a test begins as
        // if the set-up had ended.
        dispatch(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
        for (unsigned i = 0; i < CPostProcParam::SETUP_N; ++i)
            PostProcParam.SetSetupInProgress(static_cast<CPostProcParam::ESetup>(i), false);
        // Cleared last, so that exact counts such as size() == 1 cover only what the test itself
        // causes.
        m_Sent.clear();
        m_Log.clear();
    }
    // The series and run-state controls are global and outlive a test. They are brought back to
    // rest first, while the time result they are bound to still exists; only then are it and the
    // cycles removed.
    ~CPostProcRT60HandlersTest() override
    {
        PostProcRT60MSStateCtrl.PushEvent(CMeasurementSeriesStateEvent::SWITCHED_OFF);
        PostProcRT60MSStateCtrl.UpdateState();
        PostProcRT60RunStateCtrl.Reset();
        m_pTimeResult.reset();
        CRT60ResultsContainer::Clear();
        PostProcParam.SetMeasFunction(CMeasFunction::SLM);
    }

    // Runs the handler synchronously: its effects can be checked as soon as this returns. What a
    // handler merely queues for a state control still needs that control's UpdateState().
    void dispatch(CParams::Enum eId, uint32_t u32Value, uint32_t u32Client = 0)
    {
        CStdMsg msg(eId, MFCORE, u32Value);
        msg.setClient(u32Client);
        m_pThread->GetDispatchTable().handleParam(msg, "test");
    }
    // A read request is a PARAM_REQUEST message whose value is the id of the wanted parameter:
    // request(RT60_RESULT_TABLE, 3) asks for the table on behalf of client 3.
    void request(CParams::Enum eId, uint32_t u32Client) { dispatch(CParams::PARAM_REQUEST, eId, u32Client); }

    // Declaration order matters: the capture and the clocks exist before the thread, and
    // m_CalcServer and m_Analyser precede the objects that are given a reference or pointer to
    // them, so they are also destroyed after them.
    CPostProcCapture m_Sent;
    CManualClocks m_Clocks;
    CNoCalcServer m_CalcServer;
    std::unique_ptr<CThreadPostProcedures> m_pThread;
    CRT60 m_Analyser;
    std::unique_ptr<CRT60_TimeResult> m_pTimeResult;
};

TEST_F(CPostProcRT60HandlersTest, MeasurementFunctionDrivesTheSetUpFlags)
{
    // A function without post-processing set-up ends it at once.
    dispatch(CParams::MEAS_FUNCTION, CMeasFunction::NOISE_CURVES);
    // Nothing is left in progress, the end of set-up is reported to the signal processing straight
    // from the handler, and the function stored by the fixture stays.
    EXPECT_FALSE(PostProcParam.IsAnySetupInProgress());
    ASSERT_EQ(m_Sent.of(CParams::SYNC_SETUP_FINISHED).size(), 1u);
    EXPECT_EQ(m_Sent.of(CParams::SYNC_SETUP_FINISHED)[0].eTo, ETo::DSP);
    EXPECT_EQ(PostProcParam.GetMeasFunction(), CMeasFunction::REVERBERATION_TIME) << "4 is not stored";

    // Sound insulation keeps the function it maps to, and its set-up follows.
    dispatch(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    // The stored value was REVERBERATION_TIME before as well, so it is the two raised flags that
    // show the message was taken up.
    EXPECT_EQ(PostProcParam.GetMeasFunction(), CMeasFunction::REVERBERATION_TIME);
    EXPECT_TRUE(PostProcParam.IsSetupInProgress(CPostProcParam::CORE_SETUP));
    EXPECT_TRUE(PostProcParam.IsSetupInProgress(CPostProcParam::DSP_SETUP));

    // A running measurement's run state goes back to STOPPED.
    PostProcRT60RunStateCtrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    PostProcRT60RunStateCtrl.UpdateState();
    // Makes sure that the measurement really left STOPPED; otherwise the check after the function
    // change would hold without the handler doing anything.
    ASSERT_NE(PostProcRT60RunStateCtrl.GetState(), CPostProcRT60RunStateCtrl::STOPPED);
    dispatch(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    // No UpdateState() lies between the message and this check: the handler itself resets the run
    // state.
    EXPECT_EQ(PostProcRT60RunStateCtrl.GetState(), CPostProcRT60RunStateCtrl::STOPPED);
    EXPECT_EQ(PostProcParam.GetMeasFunction(), CMeasFunction::SLM);
}

TEST_F(CPostProcRT60HandlersTest, RunStateEventOfAnotherFunctionIsDropped)
{
    dispatch(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    dispatch(CParams::CORE_RUNSTAT_EVENT, COnCoreRunstatEvent::MEAS_START);
    // This step would act on a pending start, so STOPPED after it shows that the handler passed
    // none on.
    PostProcRT60RunStateCtrl.UpdateState();
    EXPECT_EQ(PostProcRT60RunStateCtrl.GetState(), CPostProcRT60RunStateCtrl::STOPPED);
    dispatch(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
    // The same event under the matching function is the counter-check: one step now takes it to
    // WAIT_FOR_SETTLING_FINISH.
    dispatch(CParams::CORE_RUNSTAT_EVENT, COnCoreRunstatEvent::MEAS_START);
    PostProcRT60RunStateCtrl.UpdateState();
    EXPECT_EQ(PostProcRT60RunStateCtrl.GetState(), CPostProcRT60RunStateCtrl::WAIT_FOR_SETTLING_FINISH);
}

TEST_F(CPostProcRT60HandlersTest, ResolutionChangeResetsAnEnabledSeriesOnce)
{
    // Starts from octaves so that the later OCT_1_3 is a real change of value.
    dispatch(CParams::RT60_OCTAVE_RESOLUTION, CTwelfthSpectrumOctRes::OCT_1_1);
    dispatch(CParams::RT60_MEAS_SERIES_ENABLED, 1);
    // The series takes up the enabling only in its own update; without this pass the resolution
    // change would meet a disabled series.
    PostProcRT60MSStateCtrl.UpdateState();
    ASSERT_TRUE(PostProcRT60MSStateCtrl.IsSeriesEnabled());
    m_Sent.clear();
    dispatch(CParams::RT60_OCTAVE_RESOLUTION, CTwelfthSpectrumOctRes::OCT_1_3);
    EXPECT_EQ(m_Sent.of(CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS).size(), 1u) << "the series reset says so";
    EXPECT_EQ(PostProcParam.m_eRT60Resolution, CTwelfthSpectrumOctRes::OCT_1_3);
    dispatch(CParams::RT60_OCTAVE_RESOLUTION, CTwelfthSpectrumOctRes::OCT_1_3);
    // m_Sent is not cleared after the first change, so a total still at 1 means that the repeated
    // value added no message.
    EXPECT_EQ(m_Sent.of(CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS).size(), 1u) << "the same value resets nothing";
    // The parameter holds the new value at once, while the container takes a pending resolution
    // over only in this call.
    CRT60ResultsContainer::ApplyPendingResolution();  // as the next pass does
    EXPECT_EQ(CRT60ResultsContainer::m_Resolution, CTwelfthSpectrumOctRes::OCT_1_3) << "the cycles follow";
}

TEST_F(CPostProcRT60HandlersTest, LastPositionActionKeepsDiscardsOrDoesNothing)
{
    struct SCase
    {
        // The action sent for the last position: 0 keeps it, 1 discards it, 2 leaves the series
        // waiting in state 7 with the position still counted. After 0 or 1 the series goes on to
        // state 4.
        uint32_t u32Value;
        unsigned u32PositionsAfter;
    };
    for (const SCase& c : {SCase{0, 1}, SCase{1, 0}, SCase{2, 1}})
    {
        SCOPED_TRACE(c.u32Value);
        dispatch(CParams::RT60_MEAS_SERIES_ENABLED, 1);
        dispatch(CParams::RT60_MEAS_SERIES_ACTIVATE, 1);
        for (int i = 0; i < 2; ++i)
            PostProcRT60MSStateCtrl.UpdateState();
        // The start is pushed only after the passes above have taken up enabling and activation.
        PostProcRT60MSStateCtrl.PushEvent(CMeasurementSeriesStateEvent::MEAS_STARTED);
        for (int i = 0; i < 3; ++i)
            PostProcRT60MSStateCtrl.UpdateState();
        // State 7 is where the last-position action is accepted. A case that did not get here
        // would test nothing, hence the fatal check.
        ASSERT_EQ(PostProcRT60MSStateCtrl.getState(), 7u);
        dispatch(CParams::RT60_MEAS_SERIES_LAST_POSITION_ACTION, c.u32Value);
        for (int i = 0; i < 2; ++i)
            PostProcRT60MSStateCtrl.UpdateState();
        EXPECT_EQ(PostProcRT60MSStateCtrl.getPositions().getNPositions(), c.u32PositionsAfter);
        EXPECT_EQ(PostProcRT60MSStateCtrl.getState(), c.u32Value == 2 ? 7u : 4u);
        // Off again for the next case.
        for (int i = 0; i < 40 && PostProcRT60MSStateCtrl.getState() != 0; ++i)
        {
            // Read once per pass, so that one setting at most is sent for each update: 7 is left
            // by discarding, 4 by finishing, 2 by disabling, and other states just step on. After
            // action 2 the way down starts at 7, after 0 or 1 at 4.
            const uint32_t u32State = PostProcRT60MSStateCtrl.getState();
            if (u32State == 7)
                dispatch(CParams::RT60_MEAS_SERIES_LAST_POSITION_ACTION, 1);
            else if (u32State == 4)
                dispatch(CParams::RT60_MEAS_SERIES_FINISH, 1);
            else if (u32State == 2)
                dispatch(CParams::RT60_MEAS_SERIES_ENABLED, 0);
            PostProcRT60MSStateCtrl.UpdateState();
        }
        // The loop gives up after 40 passes, so a series that hangs fails here instead of blocking
        // the run or spoiling the next case.
        ASSERT_EQ(PostProcRT60MSStateCtrl.getState(), 0u);
    }
}

TEST_F(CPostProcRT60HandlersTest, ReadRequestsAreAnsweredToTheRequestingClient)
{
    request(CParams::RT60_RESULT_TABLE, 3);
    const auto table = m_Sent.of(CParams::RT60_RESULT_TABLE);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].eTo, ETo::DISPLAYS);
    EXPECT_EQ(table[0].u32Client, 3u);
    // No cycle exists yet: 36 is the length of the third-octave display vector, not a number of
    // measured bands.
    EXPECT_EQ(table[0].record<CRt60ResultTable::SData>().NumValidBands, 36u);

    CRT60ResultsContainer::CreateNewCycle(10000);
    request(CParams::RT60_NUM_OF_CYCLES, 5);
    request(CParams::RT60_ENABLE_DISABLE_POS_VALUES, 6);
    // Only the last message is examined, which allows for earlier ones that creating the cycle may
    // have sent.
    const auto cycles = m_Sent.of(CParams::RT60_NUM_OF_CYCLES);
    ASSERT_FALSE(cycles.empty());
    EXPECT_EQ(cycles.back().low(), 1u);
    EXPECT_EQ(cycles.back().u32Client, 5u);
    EXPECT_EQ(cycles.back().eTo, ETo::CORE);
    const auto enabled = m_Sent.of(CParams::RT60_ENABLE_DISABLE_POS_VALUES);
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_EQ(enabled[0].u32Client, 6u);

    // A parameter without a request function gets no answer, only a warning that names it.
    request(CParams::RT60_LEVEL_ZOOM_PAN_Y, 7);
    EXPECT_EQ(m_Log.count(WARNING, "no post processing param request function for parameter RT60_LEVEL_ZOOM_PAN_Y"), 1u);
}

TEST_F(CPostProcRT60HandlersTest, RemoteAverageWithoutTimeResultAnswersErrorFour)
{
    // Destroying the time result unbinds it from the handlers. The request must then still be
    // answered, as an error, so that the remote client is not left waiting.
    m_pTimeResult.reset();
    dispatch(CParams::RT60_REM_AVERAGE_REQUEST, CRT60TMeas::T20);
    EXPECT_EQ(m_Log.count(CRIT, "Fatal - CSL Obj Not assigned"), 1u);
    const auto answer = m_Sent.of(CParams::REMOTE_SET_RESPONSE);
    ASSERT_EQ(answer.size(), 1u);
    // The response packs two values: the low half names the refused parameter, the high half
    // carries the error code.
    EXPECT_EQ(answer[0].low(), static_cast<uint32_t>(CParams::RT60_REM_AVERAGE_REQUEST));
    EXPECT_EQ(answer[0].high(), 4u);

    m_pTimeResult = std::make_unique<CRT60_TimeResult>(POSTPROC, &m_Analyser);
    dispatch(CParams::RT60_REM_AVERAGE_REQUEST, CRT60TMeas::T20);
    // The capture still holds everything since the start of the test, so a count of 1 also shows
    // that the refused request sent no average.
    const auto average = m_Sent.of(CParams::RT60_REM_AVERAGE_RESPONSE);
    ASSERT_EQ(average.size(), 1u);
    EXPECT_EQ(average[0].record<CRt60RemoteResult::SData>().TMeas, static_cast<uint32_t>(CRT60TMeas::T20));
}

// Before any set-up has told the analyser its resolution there is no result:
// the request is refused at once, and no average leaves that names no
// resolution (the pair to the remote service drops such a record, and the
// client waited for its time-out).
TEST_F(CPostProcRT60HandlersTest, RemoteAverageBeforeTheAnalyserHasAResolutionAnswersErrorFourAtOnce)
{
    // -1 is the container's value for no resolution. The time result is bound here, unlike in the
    // test before, so the refusal comes from the resolution alone.
    CRT60ResultsContainer::m_Resolution = -1;
    dispatch(CParams::RT60_REM_AVERAGE_REQUEST, CRT60TMeas::T20);
    const auto answer = m_Sent.of(CParams::REMOTE_SET_RESPONSE);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].low(), static_cast<uint32_t>(CParams::RT60_REM_AVERAGE_REQUEST));
    EXPECT_EQ(answer[0].high(), static_cast<uint32_t>(CRemoteResponseError::PARAMETER_NOT_AVAILABLE));
    EXPECT_TRUE(m_Sent.of(CParams::RT60_REM_AVERAGE_RESPONSE).empty());

    // Once a set-up names the resolution, the averages go out with it.
    resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_1);
    // Drops the earlier refusal; without this the final check for no REMOTE_SET_RESPONSE would
    // fail.
    m_Sent.clear();
    dispatch(CParams::RT60_REM_AVERAGE_REQUEST, CRT60TMeas::T20);
    const auto average = m_Sent.of(CParams::RT60_REM_AVERAGE_RESPONSE);
    ASSERT_EQ(average.size(), 1u);
    EXPECT_EQ(average[0].record<CRt60RemoteResult::SData>().Resolution,
              static_cast<uint32_t>(CTwelfthSpectrumOctRes::OCT_1_1));
    EXPECT_TRUE(m_Sent.of(CParams::REMOTE_SET_RESPONSE).empty());
}

TEST_F(CPostProcRT60HandlersTest, ViewSettingsRaiseTheirUpdateEvents)
{
    // Both event objects are global and the fixture's own messages may have raised flags, so they
    // start cleared.
    RT60UpdateEvent.ClearAll();
    SIUpdateEvent.ClearAll();
    dispatch(CParams::RT60_TABLE_VISIBLE, 0);
    EXPECT_FALSE(PostProcParam.m_bTableVisible);
    // Take() also clears the flag, so each such check leaves it lowered for the messages that
    // follow.
    EXPECT_TRUE(RT60UpdateEvent.Take(CRT60UpdateEvent::TABLE));
    dispatch(CParams::RT60_TABLE_VISIBLE, 1);
    dispatch(CParams::CURSOR_POSITION, 5);
    EXPECT_EQ(PostProcParam.m_u32CursorPosition, 5u);
    EXPECT_TRUE(RT60UpdateEvent.Take(CRT60UpdateEvent::CURSOR));
    // Moving the cursor makes only the cursor values stale; the time view need not be sent again.
    EXPECT_FALSE(RT60UpdateEvent.IsRaised(CRT60UpdateEvent::TIME_RESULT));
    // The sound-insulation spectra follow the cursor; its rating does not.
    EXPECT_TRUE(SIUpdateEvent.Take(CSIUpdateEvent::CURSOR_SPECTRUM));
    EXPECT_TRUE(SIUpdateEvent.Take(CSIUpdateEvent::SPECTRUM));
    EXPECT_FALSE(SIUpdateEvent.IsRaised(CSIUpdateEvent::RATING));
    EXPECT_FALSE(SIUpdateEvent.IsRaised(CSIUpdateEvent::CALCULATION));
    dispatch(CParams::RT60_T_MEAS_BAR, CRT60TMeas::EDT);
    EXPECT_EQ(PostProcParam.m_eBar, CRT60TMeas::EDT);
    EXPECT_TRUE(RT60UpdateEvent.Take(CRT60UpdateEvent::TIME_RESULT));
    // PostProcParam is global too: the cursor is put back so that later tests do not inherit 5.
    PostProcParam.m_u32CursorPosition = 1;
}
}  // namespace
}  // namespace post_proc_rt60_handlers_test
