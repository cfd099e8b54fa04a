#pragma once
// Power-save sleep between two daily measurement windows: the instrument
// shuts down and the real-time clock wakes it 180 s before the next start.
// The system service programs the clock and powers down when it receives
// RTC_LOCAL_WAKE_UP_TIME. User interaction holds the sleep back until 60 s
// without interaction have passed again.
//
// Core thread only.

#include "ValueSets/SensorSystemSets.h"

#include <cstdint>

namespace Qor_Engine
{
class CPowerSaveSleep
{
public:
    // Less time than this between the planned sleep and the wake-up is not
    // worth a shutdown.
    static constexpr int64_t MIN_SLEEP_S = 600;
    // The wake-up comes this long before the next start.
    static constexpr int64_t WAKE_UP_LEAD_S = 180;
    static constexpr uint32_t BLOCK_WAIT_S = 60;
    static constexpr uint32_t UPDATE_WAIT_S = 600;

    // True (and the wake-up time taken) when now + delay leaves at least
    // 600 s before the wake-up.
    bool isEnoughTimeForSleep(int64_t i64Wake);
    // Plans the sleep until the next start: after the delay, or at once.
    void schedule(int64_t i64Wake);
    // The sleep is due (also SLM_DAILY_MEAS_POWER_SAVE_TRIGGER): 1 when the
    // shutdown was sent.
    uint32_t startNow();
    // RTC_LOCAL_WAKE_UP_TIME for the local time of t to the system service,
    // and the displays hear nothing more: 1, or 0 without a payload buffer.
    uint32_t shutDownUntil(int64_t i64Time, CPowerDownReason::Enum eReason);
    // A shutdown for that many seconds from now, once per program run.
    uint32_t shutdownForGivenTime(uint32_t u32Seconds, CPowerDownReason::Enum eReason);
    // User interaction: no sleep until 60 s without interaction (counting
    // from u32Elapsed) have passed.
    void block(uint32_t u32Elapsed);
    void resume();
    void disable();
    // A firmware update waits 600 s for its install before the sleep.
    void setUpdateInProgress();

    void setDelay(uint32_t u32Seconds) { m_u32Delay = u32Seconds; }
    uint32_t getDelay() const { return m_u32Delay; }
    void clearPlannedSleepTime() { m_i64PlannedSleepTime = 0; }
    int64_t getWakeUpTime() const { return m_i64WakeUpTime; }
    int64_t getPlannedSleepTime() const { return m_i64PlannedSleepTime; }
    bool isBlocked() const { return m_bBlocked; }
    bool isStarted() const { return m_bStarted; }
    uint32_t getWatchdogId() const { return m_u32WatchdogId; }

    // Tests: as after a program start.
    void reset();

private:
    static void onUiInteractionDetected();
    static void unblock();
    void stopWait();

    int64_t m_i64WakeUpTime = 0;
    int64_t m_i64PlannedSleepTime = 0;
    uint32_t m_u32Delay = 0;
    uint32_t m_u32WatchdogId = 0;
    bool m_bBlocked = false;
    bool m_bStarted = false;
};
extern CPowerSaveSleep PowerSaveSleep;
// A timed shutdown has been sent.
extern bool ShutDownDone;
}  // namespace Qor_Engine
