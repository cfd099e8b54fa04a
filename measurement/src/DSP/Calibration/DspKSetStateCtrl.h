#pragma once
// The sequence of a K-set measurement in the signal processing: the core
// starts or stops it, the K-set computation steps it once per block after
// its own work for the current state, and the progress bar counts its time.
// Signal-processing thread only.

#include "DSP/Calibration/DSPProgressBar.h"

#include <cstdint>

namespace Qor_Engine
{
class CDspKSetStateCtrl
{
public:
    enum EState : uint32_t
    {
        IDLE = 0,
        START = 1,       // the computation resets its accumulators
        MEASURING = 2,   // it accumulates and shows the progress
        FINISHED = 3,    // it sends its result
        CLOSING = 4,     // it sends progress 0
    };
    enum ECoreEvent : uint32_t
    {
        EVENT_STOP = 0,
        EVENT_START = 1,
    };

    void SetCoreEvent(ECoreEvent eEvent);
    void UpdateState();
    // An overloaded block ends the measurement at the next step.
    void SetFinishedEarly() { m_bFinishedEarly = true; }

    EState GetState() const { return m_eState; }
    CDSPProgressBar& GetProgressBar() { return m_ProgressBar; }
    const CDSPProgressBar& GetProgressBar() const { return m_ProgressBar; }

    // Seconds of each CKSetMeasTime member.
    static float MeasTimeMs(uint32_t u32MeasTime);

private:
    bool takeEvent(ECoreEvent eEvent);

    CDSPProgressBar m_ProgressBar;
    EState m_eState = IDLE;
    ECoreEvent m_ePendingEvent = EVENT_STOP;
    bool m_bEventPending = false;
    bool m_bFinishedEarly = false;
};
extern CDspKSetStateCtrl DSPKSetState;
}  // namespace Qor_Engine
