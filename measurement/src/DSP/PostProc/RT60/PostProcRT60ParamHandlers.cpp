/*
 * Turns parameter messages into actions on the post-processing side of the reverberation-time
 * measurement. A handler object receives a message and calls its function in PostProcRT60, which
 * changes the parameter store, run state, series or time result and then, for view parameters,
 * raises the update event. That order matters, as whoever reacts to the event should find the new
 * value. Series commands such as reset or finish are pushed as events to the series control
 * instead of being carried out here. The handlers share one pointer to the time result, which may
 * be null, so they test it before use. Read requests are answered to the client that asked.
 */
#include "DSP/PostProc/RT60/PostProcRT60ParamHandlers.h"

#include "DSP/PostProc/PostProcOutputs.h"
#include "DSP/PostProc/PostProcParam.h"
#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"
#include "DSP/PostProc/RT60/PostProcRT60MSStateCtrl.h"
#include "DSP/PostProc/RT60/PostProcRT60RunStateCtrl.h"
#include "DSP/PostProc/RT60/RT60CycleCount.h"
#include "DSP/PostProc/RT60/RT60TimeResult.h"
#include "DSP/PostProc/SIUpdateEvent.h"
#include "ThreadIdsMeasurement.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <cstdint>

namespace Qor_Engine
{
namespace
{
// Shared by the handlers below and null while no time result is bound. It is not owned here:
// nothing in these functions deletes it.
CRT60_TimeResult* g_pRT60TimeParent = nullptr;

// A macro rather than a plain call, so that file, line and function in the log are those of the
// handler that found no time result.
#define RT60_TIME_PARENT_VALID() IsRT60TimeParentValid(__FILE__, __LINE__, __func__)

// Uses the message's own parameter as the event, so a handler registered for several parameters
// raises the one that arrived.
void raise(const CStdMsg& msg)
{
    RT60UpdateEvent.RaiseEvents(msg.getParam());
}

// Sends one value to the core, addressed to the given client; the requestParam methods pass on the
// id of the client that asked.
void answerCore(CParams::Enum eId, unsigned u32Value, unsigned u32Client)
{
    CStdMsg msg(eId, POSTPROC, u32Value);
    msg.setClient(u32Client);
    PostProcOutputs().sendToCore(msg);
}
}  // namespace

// Passing null unbinds the time result; later messages then take the unbound branch of their
// handler.
void SetRT60TimeResultRef2PostProcRT60ParamHandler(CRT60_TimeResult* pTimeResult)
{
    g_pRT60TimeParent = pTimeResult;
}

CRT60_TimeResult* RT60TimeParent()
{
    return g_pRT60TimeParent;
}

bool IsRT60TimeParentValid(const char* pszFile, int iLine, const char* pszFunction)
{
    if (g_pRT60TimeParent != nullptr)
        return true;
    ZEL_LOG(CRIT, "Fatal - CSL Obj Not assigned (%s:%d %s)", pszFile, iLine, pszFunction);
    ZEL_ASSERT(g_pRT60TimeParent != nullptr);
    return false;
}

// The message value is ignored, as the event is fixed by the template argument. The body is in
// this source file, not in the header, so a new series event handler needs its object defined
// below for this code to be instantiated.
template <CMeasurementSeriesStateEvent::Enum eEvent, CParams::Enum eId>
void TPostProcSeriesEvent<eEvent, eId>::handleParam(CStdMsg& msg)
{
    (void)msg;
    PostProcRT60MSStateCtrl.PushEvent(eEvent);
}

// The objects, in their registration order.
CPostProcRT60MeasFunction PostProcRT60MeasFunction;
// Objects in one source file are constructed from top to bottom, so moving a definition changes
// the order of registration.
CPostProcRT60SpecturmOctRes PostProcRT60SpecturmOctRes;
CPostProcRT60CoreRunStatEvent PostProcRT60CoreRunStatEvent;
CPostProcRT60DSPRunStatEvent PostProcRT60DSPRunStatEvent;
CPostProcRT60TimeVisible PostProcRT60TimeVisible;
CPostProcRT60TableVisible PostProcRT60TableVisible;
CPostProcOnRT60DecayBuffer PostProcOnRT60DecayBuffer;
CPostProcOnDumpLiveBuffers PostProcOnDumpLiveBuffers;
CPostProcCursorPosition PostProcCursorPosition;
CPostProcRT60NumOfCycles PostProcRT60NumOfCycles;
CPostProcRT60VisibleCycle PostProcRT60VisibleCycle;
CPostProcRT60CycleIncr PostProcRT60CycleIncr;
CPostProcRT60CycleDeletion PostProcRT60CycleDeletion;
CPostProcRT60ResultSelect PostProcRT60ResultSelect;
CPostProcRT60TMeasDash PostProcRT60TMeasDash;
CPostProcRT60TMeasBar PostProcRT60TMeasBar;
CPostProcRT60ResultTable PostProcRT60ResultTable;
CPostProcRT60RemoteAverageResults PostProcRT60RemoteAverageResults;
CPostProcRT60MeasSeriesEnabled PostProcRT60MeasSeriesEnabled;
CPostProcRT60MeasSeriesReset PostProcRT60MeasSeriesReset;
CPostProcRT60MeasSeriesLoadStart PostProcRT60MeasSeriesLoadStart;
CPostProcRT60MeasSeriesLoadEnd PostProcRT60MeasSeriesLoadEnd;
CPostProcRT60MeasSeriesLoadAbort PostProcRT60MeasSeriesLoadAbort;
CPostProcRT60MeasSeriesActivate PostProcRT60MeasSeriesActivate;
CPostProcRT60MeasSeriesLastCycleAction PostProcRT60MeasSeriesLastCycleAction;
CPostProcRT60MeasSeriesFinish PostProcRT60MeasSeriesFinish;
CPostProcRT60MeasSeriesCycleIncr PostProcRT60MeasSeriesCycleIncr;
CPostProcRT60MeasSeriesVisiblePosSet PostProcRT60MeasSeriesVisiblePosSet;
CPostProcRT60MeasSeriesRepPosition PostProcRT60MeasSeriesRepPosition;
CPostProcRT60EnableDisablePosition PostProcRT60EnableDisablePosition;
// Accepts four parameters that need no work here; its action is empty.
CPostProcRT60Unused PostProcRT60Unused;

// Static, so that measFunction can call it without a handler object.
void CPostProcRT60MeasFunction::StopRunStates()
{
    if (PostProcRT60RunStateCtrl.GetState() != CPostProcRT60RunStateCtrl::STOPPED)
        PostProcRT60RunStateCtrl.Reset();
}

namespace PostProcRT60
{
void measFunction(CStdMsg& msg)
{
    const auto eFunction = static_cast<CMeasFunction::Enum>(msg.getUInt());
    // The run state is stopped before the new function is stored, so the old measurement does not
    // run on under the new function.
    CPostProcRT60MeasFunction::StopRunStates();
    // Marks every set-up as in progress first. The early exit for functions above STIPA then
    // clears three of the marks again, while the other paths leave them set.
    for (unsigned i = 0; i < CPostProcParam::SETUP_N; ++i)
        PostProcParam.SetSetupInProgress(static_cast<CPostProcParam::ESetup>(i), true);
    if (eFunction > CMeasFunction::STIPA)
    {
        // No post-processing set-up follows for this function.
        PostProcParam.SetSetupInProgress(CPostProcParam::DSP_SETUP, false);
        PostProcParam.SetSetupInProgress(CPostProcParam::POSTPROC_SETUP, false);
        PostProcParam.SetSetupInProgress(CPostProcParam::CORE_SETUP, false);
        return;
    }
    if (eFunction == CMeasFunction::SOUND_INSULATION)
        return;  // sound insulation keeps the function it maps to
    PostProcParam.SetMeasFunction(eFunction);
    // Tests the pointer directly instead of using the macro, so changing the function with no time
    // result bound is not reported as an error.
    if (eFunction == CMeasFunction::REVERBERATION_TIME && g_pRT60TimeParent != nullptr)
        g_pRT60TimeParent->ResetZoomY(CRT60_TimeZoomY::RESET_FULL);
}

// Serves three resolution parameters, but the results container follows just
// RT60_OCTAVE_RESOLUTION, and just for values up to OCT_1_3.
void spectrumOctRes(CStdMsg& msg)
{
    const auto eResolution = static_cast<CTwelfthSpectrumOctRes::Enum>(msg.getUInt());
    // An enabled series is reset at once, not through a queued event, so the reset is done before
    // the time result gets the new resolution. Receiving the stored resolution again leaves the
    // series as it is.
    if (PostProcRT60MSStateCtrl.IsSeriesEnabled() && eResolution != PostProcParam.m_eRT60Resolution)
        PostProcRT60MSStateCtrl.Reset();
    if (RT60_TIME_PARENT_VALID())
        g_pRT60TimeParent->SetRT60Resolution(eResolution);
    // The cycles follow the reverberation-time setting too, so that results
    // are kept whichever side of the analyser learns of a change first; the
    // change takes effect between two passes.
    if (msg.getParam() == CParams::RT60_OCTAVE_RESOLUTION && eResolution <= CTwelfthSpectrumOctRes::OCT_1_3)
        CRT60ResultsContainer::SetResolution(eResolution);
}

void coreRunStatEvent(CStdMsg& msg)
{
    // Run-state events belong to the reverberation-time function; under another function the event
    // is reported by the assertion and dropped.
    if (PostProcParam.GetMeasFunction() != CMeasFunction::REVERBERATION_TIME)
    {
        ZEL_ASSERT(PostProcParam.GetMeasFunction() == CMeasFunction::REVERBERATION_TIME);
        return;
    }
    PostProcRT60RunStateCtrl.SetCoreEvent(static_cast<COnCoreRunstatEvent::Enum>(msg.getUInt()));
}

void dspRunStatEvent(CStdMsg& msg)
{
    // Same guard as for the core's events; the two sources feed separate inputs of the run-state
    // control.
    if (PostProcParam.GetMeasFunction() != CMeasFunction::REVERBERATION_TIME)
    {
        ZEL_ASSERT(PostProcParam.GetMeasFunction() == CMeasFunction::REVERBERATION_TIME);
        return;
    }
    PostProcRT60RunStateCtrl.SetDSPEvent(static_cast<COnDspRunstatEvent::Enum>(msg.getUInt()));
}

void timeVisible(CStdMsg& msg)
{
    // The value 1 means visible and any other value hidden. It is stored before the event is
    // raised.
    PostProcParam.m_bTimeVisible = msg.getUInt() == 1;
    raise(msg);
    // The value is tested first, so hiding the view neither needs a time result nor logs its
    // absence. With a series enabled the zoom is reset with RESET_FORCE_SEND instead of
    // RESET_FULL.
    if (msg.getUInt() == 1 && RT60_TIME_PARENT_VALID())
        g_pRT60TimeParent->ResetZoomY(PostProcRT60MSStateCtrl.IsSeriesEnabled() ? CRT60_TimeZoomY::RESET_FORCE_SEND
                                                                                : CRT60_TimeZoomY::RESET_FULL);
}

void tableVisible(CStdMsg& msg)
{
    PostProcParam.m_bTableVisible = msg.getUInt() == 1;
    raise(msg);
}

void decayBuffer(CStdMsg& msg)
{
    // The buffer's address is the value (the low word on a 32-bit target).
    auto* pBuffer = reinterpret_cast<CRT60BandDecayBuffer*>(static_cast<uintptr_t>(msg.getUInt64()));
    // The message hands over a pool buffer. With a time result bound, the buffer is passed on to
    // it; otherwise it has to be released here, or the pool would lose the item. A null buffer is
    // not released.
    if (RT60_TIME_PARENT_VALID())
        g_pRT60TimeParent->ProcessRT60Decay(pBuffer);
    else if (pBuffer != nullptr)
        CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(pBuffer, true);  // still the pool's
}

void dumpLiveBuffers(CStdMsg& msg)
{
    (void)msg;
    // Live buffers are dumped just while the analyser's status is something other than RT60_STOP.
    if (RT60_TIME_PARENT_VALID() && CRT60::m_StartStopStatus.load() != CRT60::RT60_STOP)
        RT60BandsContainer.DumpLiveDecayBuffers();
}

void cursorPosition(CStdMsg& msg)
{
    PostProcParam.m_u32CursorPosition = msg.getUInt();
    raise(msg);
    // The sound-insulation spectra show the cursor's band too.
    SIUpdateEvent.RaiseEvents(msg.getParam());
}

void numOfCycles(CStdMsg& msg)
{
    ZEL_ASSERT(false);  // the count is this thread's own: nobody is expected to set it
    RT60CycleCount.SetMaxCycles(msg.getUInt());
}

void notExpected(CStdMsg& msg)
{
    (void)msg;
    ZEL_ASSERT(false);  // only read requests are expected for this parameter
}

void cycleIncr(CStdMsg& msg)
{
    // The step is signed and is applied before the event is raised, so readers of the event see
    // the new cycle.
    RT60CycleCount.VisibleCycleDecInc(msg.getSInt());
    raise(msg);
}

void cycleDeletion(CStdMsg& msg)
{
    if (RT60_TIME_PARENT_VALID())
        g_pRT60TimeParent->DeleteResultCycle(msg.getSInt());
    // Raised even when no time result was bound and nothing was deleted.
    raise(msg);
}

void resultSelect(CStdMsg& msg)
{
    // The parameter id selects which result is meant and the value switches it: 1 is on, anything
    // else off.
    CRT60TMeas::Enum eResult = CRT60TMeas::OFF;
    switch (msg.getParam())
    {
    case CParams::RT60_RESULT_SELECT_EDT: eResult = CRT60TMeas::EDT; break;
    case CParams::RT60_RESULT_SELECT_T15: eResult = CRT60TMeas::T15; break;
    case CParams::RT60_RESULT_SELECT_T20: eResult = CRT60TMeas::T20; break;
    // Covers RT60_RESULT_SELECT_T30, the one remaining parameter this handler is registered for.
    default: eResult = CRT60TMeas::T30; break;
    }
    PostProcParam.SetRT60ResultSelect(eResult, msg.getUInt() == 1 ? COffOn::ON : COffOn::OFF);
    raise(msg);
}

void tMeasDash(CStdMsg& msg)
{
    PostProcParam.m_eDash = static_cast<CRT60TMeas::Enum>(msg.getUInt());
    raise(msg);
}

void tMeasBar(CStdMsg& msg)
{
    PostProcParam.m_eBar = static_cast<CRT60TMeas::Enum>(msg.getUInt());
    raise(msg);
}

void remoteAverage(CStdMsg& msg)
{
    if (RT60_TIME_PARENT_VALID())
    {
        // The time result sends the answer itself, so the error answer below must not follow.
        g_pRT60TimeParent->SendRemoteTimeResults(static_cast<CRT60TMeas::Enum>(msg.getUInt()));
        return;
    }
    // Without a time result the request still gets a response. The lower 32 bits hold the
    // parameter asked for and the upper 32 bits the error: parameter 5 with error 2 would give
    // 0x0000000200000005.
    const uint64_t u64Answer = static_cast<uint64_t>(CParams::RT60_REM_AVERAGE_REQUEST) |
                               (static_cast<uint64_t>(CRemoteResponseError::PARAMETER_NOT_AVAILABLE) << 32);
    CStdMsg answer(CParams::REMOTE_SET_RESPONSE, POSTPROC, u64Answer);
    answer.setClient(0);
    PostProcOutputs().sendToCore(answer);
}

void seriesEnabled(CStdMsg& msg)
{
    // Any value other than 1 switches the series off.
    PostProcRT60MSStateCtrl.PushEvent(msg.getUInt() == 1 ? CMeasurementSeriesStateEvent::SWITCHED_ON
                                                         : CMeasurementSeriesStateEvent::SWITCHED_OFF);
}

void lastPositionAction(CStdMsg& msg)
{
    // 0 keeps the last position and 1 repeats it; other values queue no event.
    if (msg.getUInt() == 0)
        PostProcRT60MSStateCtrl.PushEvent(CMeasurementSeriesStateEvent::LAST_POSITION_KEEP);
    else if (msg.getUInt() == 1)
        PostProcRT60MSStateCtrl.PushEvent(CMeasurementSeriesStateEvent::LAST_POSITION_REPEAT);
}

void positionIncr(CStdMsg& msg)
{
    PostProcRT60MSStateCtrl.getPositions().IncVisiblePosition(msg.getSInt());
    // Sends the new position and counts to the core, which must follow the step above.
    PostProcRT60MSStateCtrl.UpdateUI();
    raise(msg);
}

void visiblePosition(CStdMsg& msg)
{
    CMSPosition& positions = PostProcRT60MSStateCtrl.getPositions();
    // The position is set through a relative step, computed in signed 64 bits so that going back
    // works: from 5 to 2 gives -3, from 2 to 5 gives 3.
    const long long i64Step = static_cast<long long>(msg.getUInt()) - positions.getVisiblePosition();
    // Choosing a single position ends the show-all view; otherwise UpdateUI would go on reporting
    // ALL_POSITIONS.
    positions.setShowAll(false);
    positions.IncVisiblePosition(static_cast<int>(i64Step));
    // Has to come before UpdateUI, so that the position sent is the one left after the limits were
    // applied.
    positions.CheckLimits();
    PostProcRT60MSStateCtrl.UpdateUI();
    // Raises the increment's event, not this message's own, so setting a position triggers the
    // same updates as stepping to it.
    RT60UpdateEvent.RaiseEvents(CParams::RT60_MEAS_SERIES_POSITION_INCR);
}

void repPosition(CStdMsg& msg)
{
    if (msg.getParam() != CParams::RT60_MEAS_SERIES_REP_POSITION)
        return;  // the average line is the series' own
    // A message without payload gives null, which is reported by the assertion and then skipped.
    auto* pData = static_cast<CRt60MeasSeriesPosition::SData*>(msg.hasPayload() ? msg.hheapobj().dataptr() : nullptr);
    ZEL_ASSERT(pData != nullptr);
    if (pData != nullptr && RT60_TIME_PARENT_VALID())
        g_pRT60TimeParent->LoadMSRT60Position(pData);
}

void enableDisablePosition(CStdMsg& msg)
{
    // The value 1 enables the position and any other value disables it; the time result then
    // recalculates the average.
    if (RT60_TIME_PARENT_VALID())
        g_pRT60TimeParent->MSCalcAvgOnMSPositionEnableDisableEvent(msg.getUInt() == 1);
}

void nothing(CStdMsg& msg)
{
    (void)msg;
}
}  // namespace PostProcRT60

void CPostProcRT60NumOfCycles::requestParam(unsigned u32ClientId)
{
    answerCore(CParams::RT60_NUM_OF_CYCLES, RT60CycleCount.GetNumberOfCycles(), u32ClientId);
}

void CPostProcRT60VisibleCycle::requestParam(unsigned u32ClientId)
{
    answerCore(CParams::RT60_VISIBLE_CYCLE, RT60CycleCount.GetVisibleCycle(), u32ClientId);
}

void CPostProcRT60ResultTable::requestParam(unsigned u32ClientId)
{
    // The client id goes along because the time result sends the table itself. With none bound,
    // the failure is logged and no answer is sent.
    if (RT60_TIME_PARENT_VALID())
        g_pRT60TimeParent->SendTimeResultTableToUI(u32ClientId);
}

// Reads the same position and flag that UpdateUI sends, but addresses them to the requesting
// client. Although the values come from the series control, no answer is given while no time
// result is bound.
void CPostProcRT60EnableDisablePosition::requestParam(unsigned u32ClientId)
{
    if (!RT60_TIME_PARENT_VALID())
        return;
    const CMSPosition& positions = PostProcRT60MSStateCtrl.getPositions();
    const unsigned u32Visible = positions.isShowAll() ? CMSPosition::ALL_POSITIONS : positions.getVisiblePosition();
    answerCore(CParams::RT60_ENABLE_DISABLE_POS_VALUES, positions.IsPositionEnabled(u32Visible) ? 1u : 0u, u32ClientId);
}
}  // namespace Qor_Engine
