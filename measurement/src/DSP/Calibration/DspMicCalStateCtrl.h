#pragma once
// The sequence of a microphone calibration with a calibrator in the signal
// processing: monitoring the live level while the calibration menu is open,
// then one-second attempts until the level is stable or ten attempts have
// passed, then the result. The core drives it with its calibration events;
// CMicCalibration steps it once per block after its own work for the
// current state. Signal-processing thread only.

#include "DSP/RunState/RunStateItf.h"
#include "ValueSets/SensorSystemSets.h"

#include <cstdint>

namespace Qor_Engine
{
class CDspMicCalStateCtrl
{
public:
    enum EState : uint32_t
    {
        IDLE = 0,
        MONITORING = 1,  // the live level goes to the displays
        PREPARE = 2,     // a new attempt: accumulators reset
        MEASURING = 3,   // one second of levels
        EVALUATE = 4,    // stable or not
        RESULT = 5,      // the sensitivity goes to the core
    };
    static constexpr uint32_t MAX_ATTEMPTS = 10;
    static constexpr uint64_t ATTEMPT_MS = 1000;

    void SetCoreEvent(COnCoreSensorCalstatEvent::Enum eEvent);
    void UpdateState();

    EState GetState() const { return m_eState; }
    uint32_t GetAttempts() const { return m_u32Attempts; }
    bool IsStable() const { return m_bStable; }
    void SetStable() { m_bStable = true; }
    // The clock of the attempts' deadline; nullptr gives the system's.
    void SetClock(CRunStateClock* pClock) { m_pClock = pClock; }

private:
    bool takeEvent(COnCoreSensorCalstatEvent::Enum eEvent);
    CRunStateClock& clock() const { return m_pClock != nullptr ? *m_pClock : SystemRunStateClock(); }

    CRunStateClock* m_pClock = nullptr;
    EState m_eState = IDLE;
    COnCoreSensorCalstatEvent::Enum m_ePendingEvent = COnCoreSensorCalstatEvent::MENU_CLOSED;
    bool m_bEventPending = false;
    uint32_t m_u32Attempts = 0;
    uint64_t m_u64DeadlineMs = 0;
    bool m_bStable = false;
};
extern CDspMicCalStateCtrl DSPMicCalState;
}  // namespace Qor_Engine
