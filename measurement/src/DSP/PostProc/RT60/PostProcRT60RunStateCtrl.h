#pragma once
// The run state of a reverberation-time measurement on the post-processing
// side. It follows the core's and the signal processing's run-state events,
// runs once the signal processing has settled, and when the measurement
// ends it waits until every decay has been evaluated, then reports to the
// core: the set-up, one line per cycle (newest number first), the average,
// and the end (or abort) to the signal processing.
//
// At most one core and one DSP event wait: a newer one replaces the older.
// Post-processing thread only; one step per pass while reverberation time
// is the measurement function.

#include "DSP/RunState/RunStateItf.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <cstdint>

namespace Qor_Engine
{
class CRT60_TimeResult;
class CPostProcRT60MSStateCtrl;

class CPostProcRT60RunStateCtrl
{
public:
    enum EState : uint32_t
    {
        STOPPED = 0,
        WAIT_FOR_SETTLING_FINISH = 1,
        MEAS_READY_TO_RUN = 2,
        RUNNING = 3,
        PAUSED = 4,
        PREPARE_FINISH = 5,
        SEND_REPORT_START = 6,
        SEND_REPORT = 7,
        SEND_REPORT_AVERAGE = 8,
        SEND_REPORT_END = 9,
        SEND_REPORT_ABORT = 10,
        STATES_N = 11,
    };
    static const char* const m_DbgTextTable[STATES_N];

    explicit CPostProcRT60RunStateCtrl(CPostProcRT60MSStateCtrl& series);

    void SetCoreEvent(COnCoreRunstatEvent::Enum eEvent);
    void SetDSPEvent(COnDspRunstatEvent::Enum eEvent);
    void UpdateState();
    // Back to STOPPED from any state, the waiting events dropped.
    void Reset();

    void SendPostProcEventToDSP(COnRt60PostProcRunstatEvent::Enum eEvent);
    void SendReportAbortToCore();
    // RT60_REPORT_SETUP with the start and the duration; false without a payload buffer.
    bool SendReportSetupToCore();
    void GetLastPositionTimeAndOV(SPositionParam* pParam) const;
    static uint64_t GetUTCTimeStampInMs();

    void SetTimeResult(CRT60_TimeResult* pTimeResult) { m_pTimeResult = pTimeResult; }
    EState GetState() const { return m_eState; }
    EState GetPreviousState() const { return m_ePreviousState; }
    uint64_t GetMeasStart() const { return m_u64MeasStart; }
    uint64_t GetMeasEnd() const { return m_u64MeasEnd; }

private:
    bool takeCore(COnCoreRunstatEvent::Enum eEvent);
    bool takeDsp(COnDspRunstatEvent::Enum eEvent);

    EState m_eState = STOPPED;
    EState m_ePreviousState = STOPPED;
    COnCoreRunstatEvent::Enum m_eCoreEvent = COnCoreRunstatEvent::MEAS_STOP;
    bool m_bCoreEventPending = false;
    COnDspRunstatEvent::Enum m_eDspEvent = COnDspRunstatEvent::MEAS_STOPPED;
    bool m_bDspEventPending = false;
    uint32_t m_u32ReportCountdown = 0;
    bool m_bLastReportSent = false;
    uint64_t m_u64MeasStart = 0;
    uint64_t m_u64MeasEnd = 0;
    CPostProcRT60MSStateCtrl& m_Series;
    CRT60_TimeResult* m_pTimeResult = nullptr;
    bool m_bDropLastCycle = false;
};

extern CPostProcRT60RunStateCtrl PostProcRT60RunStateCtrl;
}  // namespace Qor_Engine
