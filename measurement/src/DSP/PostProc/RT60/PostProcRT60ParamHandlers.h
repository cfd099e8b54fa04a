#pragma once
// The post-processing handlers of the reverberation-time parameters: view
// settings forwarded by the core, run-state events of the core and the
// signal processing, decays from the analyser, series commands and read
// requests. Each turns its message into a call on the parameter store, the
// run-state control, the series control or the time result, and raises the
// update events of its parameter where the table of update events lists it.
//
// One global object per class, built in the order below (their order of
// registration). Post-processing thread only.

#include "DSP/PostProc/PostProcParamHandler.h"
#include "DSP/Series/MSStateCtrl.h"

namespace Qor_Engine
{
class CRT60_TimeResult;

// The time result the handlers act on; bound by the time result while it exists.
void SetRT60TimeResultRef2PostProcRT60ParamHandler(CRT60_TimeResult* pTimeResult);
// True when bound; else CRIT "Fatal - CSL Obj Not assigned" with the caller, and an assertion report.
bool IsRT60TimeParentValid(const char* pszFile, int iLine, const char* pszFunction);
CRT60_TimeResult* RT60TimeParent();

// A handler whose message does one thing.
template <void (*fnAction)(CStdMsg&), CParams::Enum... eIds>
class TPostProcAction : public TPostProcHandlerFor<eIds...>
{
public:
    void handleParam(CStdMsg& msg) override { fnAction(msg); }
};

// A handler that only queues one series event.
template <CMeasurementSeriesStateEvent::Enum eEvent, CParams::Enum eId>
class TPostProcSeriesEvent : public TPostProcHandlerFor<eId>
{
public:
    void handleParam(CStdMsg& msg) override;
};

namespace PostProcRT60
{
void measFunction(CStdMsg& msg);
void spectrumOctRes(CStdMsg& msg);
void coreRunStatEvent(CStdMsg& msg);
void dspRunStatEvent(CStdMsg& msg);
void timeVisible(CStdMsg& msg);
void tableVisible(CStdMsg& msg);
void decayBuffer(CStdMsg& msg);
void dumpLiveBuffers(CStdMsg& msg);
void cursorPosition(CStdMsg& msg);
void numOfCycles(CStdMsg& msg);
void notExpected(CStdMsg& msg);
void cycleIncr(CStdMsg& msg);
void cycleDeletion(CStdMsg& msg);
void resultSelect(CStdMsg& msg);
void tMeasDash(CStdMsg& msg);
void tMeasBar(CStdMsg& msg);
void remoteAverage(CStdMsg& msg);
void seriesEnabled(CStdMsg& msg);
void lastPositionAction(CStdMsg& msg);
void positionIncr(CStdMsg& msg);
void visiblePosition(CStdMsg& msg);
void repPosition(CStdMsg& msg);
void enableDisablePosition(CStdMsg& msg);
void nothing(CStdMsg& msg);
}  // namespace PostProcRT60


class CPostProcRT60MeasFunction final : public TPostProcAction<PostProcRT60::measFunction, CParams::MEAS_FUNCTION>
{
public:
    // The run state goes back to STOPPED unless it is there.
    static void StopRunStates();
};
class CPostProcRT60SpecturmOctRes final
    : public TPostProcAction<PostProcRT60::spectrumOctRes, CParams::SLM_SPECTRUM_OCTRES, CParams::RT60_OCTAVE_RESOLUTION,
                             CParams::SI_OCTAVE_RESOLUTION> {};
class CPostProcRT60CoreRunStatEvent final : public TPostProcAction<PostProcRT60::coreRunStatEvent, CParams::CORE_RUNSTAT_EVENT> {};
class CPostProcRT60DSPRunStatEvent final : public TPostProcAction<PostProcRT60::dspRunStatEvent, CParams::DSP_RUNSTAT_EVENT> {};
class CPostProcRT60TimeVisible final : public TPostProcAction<PostProcRT60::timeVisible, CParams::RT60_TIME_VISIBLE> {};
class CPostProcRT60TableVisible final : public TPostProcAction<PostProcRT60::tableVisible, CParams::RT60_TABLE_VISIBLE> {};
class CPostProcOnRT60DecayBuffer final : public TPostProcAction<PostProcRT60::decayBuffer, CParams::RT60_DECAY_BUFFER> {};
class CPostProcOnDumpLiveBuffers final : public TPostProcAction<PostProcRT60::dumpLiveBuffers, CParams::STORE_SCREEN_SHOT_INTERNAL> {};
class CPostProcCursorPosition final : public TPostProcAction<PostProcRT60::cursorPosition, CParams::CURSOR_POSITION> {};
class CPostProcRT60NumOfCycles final : public TPostProcAction<PostProcRT60::numOfCycles, CParams::RT60_NUM_OF_CYCLES>
{
public:
    void requestParam(unsigned u32ClientId) override;
};
class CPostProcRT60VisibleCycle final : public TPostProcAction<PostProcRT60::notExpected, CParams::RT60_VISIBLE_CYCLE>
{
public:
    void requestParam(unsigned u32ClientId) override;
};
class CPostProcRT60CycleIncr final : public TPostProcAction<PostProcRT60::cycleIncr, CParams::RT60_CYCLE_INCR> {};
class CPostProcRT60CycleDeletion final : public TPostProcAction<PostProcRT60::cycleDeletion, CParams::RT60_CYCLE_DELETION> {};
class CPostProcRT60ResultSelect final
    : public TPostProcAction<PostProcRT60::resultSelect, CParams::RT60_RESULT_SELECT_EDT, CParams::RT60_RESULT_SELECT_T15,
                             CParams::RT60_RESULT_SELECT_T20, CParams::RT60_RESULT_SELECT_T30> {};
class CPostProcRT60TMeasDash final : public TPostProcAction<PostProcRT60::tMeasDash, CParams::RT60_T_MEAS_DASH> {};
class CPostProcRT60TMeasBar final : public TPostProcAction<PostProcRT60::tMeasBar, CParams::RT60_T_MEAS_BAR> {};
class CPostProcRT60ResultTable final : public TPostProcAction<PostProcRT60::notExpected, CParams::RT60_RESULT_TABLE>
{
public:
    void requestParam(unsigned u32ClientId) override;
};
class CPostProcRT60RemoteAverageResults final : public TPostProcAction<PostProcRT60::remoteAverage, CParams::RT60_REM_AVERAGE_REQUEST> {};
class CPostProcRT60MeasSeriesEnabled final : public TPostProcAction<PostProcRT60::seriesEnabled, CParams::RT60_MEAS_SERIES_ENABLED> {};
class CPostProcRT60MeasSeriesReset final : public TPostProcSeriesEvent<CMeasurementSeriesStateEvent::RESET, CParams::RT60_MEAS_SERIES_RESET> {};
class CPostProcRT60MeasSeriesLoadStart final : public TPostProcSeriesEvent<CMeasurementSeriesStateEvent::LOAD_START, CParams::RT60_MEAS_SERIES_LOAD_START> {};
class CPostProcRT60MeasSeriesLoadEnd final : public TPostProcSeriesEvent<CMeasurementSeriesStateEvent::LOAD_END, CParams::RT60_MEAS_SERIES_LOAD_END> {};
class CPostProcRT60MeasSeriesLoadAbort final : public TPostProcSeriesEvent<CMeasurementSeriesStateEvent::LOAD_ABORT, CParams::RT60_REPORT_ABORT> {};
class CPostProcRT60MeasSeriesActivate final : public TPostProcSeriesEvent<CMeasurementSeriesStateEvent::ACTIVATE, CParams::RT60_MEAS_SERIES_ACTIVATE> {};
class CPostProcRT60MeasSeriesLastCycleAction final
    : public TPostProcAction<PostProcRT60::lastPositionAction, CParams::RT60_MEAS_SERIES_LAST_POSITION_ACTION> {};
class CPostProcRT60MeasSeriesFinish final : public TPostProcSeriesEvent<CMeasurementSeriesStateEvent::FINISH, CParams::RT60_MEAS_SERIES_FINISH> {};
class CPostProcRT60MeasSeriesCycleIncr final : public TPostProcAction<PostProcRT60::positionIncr, CParams::RT60_MEAS_SERIES_POSITION_INCR> {};
class CPostProcRT60MeasSeriesVisiblePosSet final
    : public TPostProcAction<PostProcRT60::visiblePosition, CParams::RT60_MEAS_SERIES_VISIBLE_POSITION> {};
class CPostProcRT60MeasSeriesRepPosition final
    : public TPostProcAction<PostProcRT60::repPosition, CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE, CParams::RT60_MEAS_SERIES_REP_POSITION> {};
class CPostProcRT60EnableDisablePosition final
    : public TPostProcAction<PostProcRT60::enableDisablePosition, CParams::RT60_ENABLE_DISABLE_POS_VALUES>
{
public:
    void requestParam(unsigned u32ClientId) override;
};
class CPostProcRT60Unused final
    : public TPostProcAction<PostProcRT60::nothing, CParams::SOUND_INSULATION_ACTIVE, CParams::RT60_LIVE_VISIBLE,
                             CParams::RT60_REPORT_CYCLE, CParams::UNITS_DB> {};

extern CPostProcRT60MeasFunction PostProcRT60MeasFunction;
}  // namespace Qor_Engine
